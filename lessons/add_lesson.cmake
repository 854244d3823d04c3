# add_lesson(<family>/<name> [runtime version])
#
# Makes the program bin/<name> from the lesson's folder and its family's shared/ folder. The main
# block is <Name>Main. The library <name>_lesson holds all but the host, for the tests to link too.
function(add_lesson folder)
  cmake_path(GET folder FILENAME name)
  cmake_path(GET folder PARENT_PATH family)
  set(version common)
  if(ARGN)
    set(version ${ARGN})
  endif()

  string(SUBSTRING ${name} 0 1 initial)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${initial} initial)
  set(main_block ${initial}${rest}Main)
  configure_file(program.cpp.in ${name}_program.cpp)

  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name}_lesson OBJECT ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${name}_program.cpp)
  file(GLOB shared CONFIGURE_DEPENDS ${family}/shared/*.cpp)
  if(shared)
    if(NOT TARGET ${family}_shared)
      add_library(${family}_shared STATIC ${shared})
      target_link_libraries(${family}_shared PUBLIC toolkit)
    endif()
    target_link_libraries(${name}_lesson PUBLIC ${family}_shared)
  endif()
  target_link_libraries(${name}_lesson PUBLIC toolkit runtime_${version})
  set_target_properties(${name}_lesson PROPERTIES LESSON_FOLDER ${folder})

  add_executable(${name})
  target_link_libraries(${name} PRIVATE lesson_main ${name}_lesson sdl_host)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  install(TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY LESSONS ${name})
endfunction()

add_library(lesson_main OBJECT main.cpp)
