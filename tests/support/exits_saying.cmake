# Runs a program and passes where it ends with the exit code given and its output, standard error
# with it, matches the pattern; for CTest's PASS_REGULAR_EXPRESSION sets the exit code aside:
# cmake -DEXIT=CODE -DPATTERN=REGEX -P exits_saying.cmake -- PROGRAM [ARGUMENT...]
set(command)
set(afterDashes OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(afterDashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(afterDashes ON)
  endif()
endforeach()

execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
message("${said}")
if(NOT code STREQUAL EXIT)
  message(FATAL_ERROR "The exit code was ${code}, not ${EXIT}.")
elseif(NOT said MATCHES "${PATTERN}")
  message(FATAL_ERROR "What it said does not match ${PATTERN}.")
endif()
