# Shared by the commands at the top of the project, which source it from there.

lesson_packages="g++ cmake make libsdl2-dev libx11-dev"
test_packages="$lesson_packages libgtest-dev libgmock-dev libpng-dev libxtst-dev xvfb x11-xkb-utils"
# The benchmark measures the lessons under a window manager too, and listens to their tones.
bench_packages="$test_packages openbox pulseaudio pulseaudio-utils"

# Installs those of the named Debian packages that are missing, as root or through sudo. A user who
# can do neither is told what to install and the command ends; the missing ones of the packages
# that ./test will need are named there too, so that one install as root serves both:
# install_packages "PACKAGE..." ["PACKAGE THAT ./test WILL NEED..."]
install_packages() {
  local needed
  read -ra needed <<<"$1"
  if ! command -v apt-get >/dev/null; then
    [ -d build ] || echo "This needs your system's equivalents of these Debian packages: ${needed[*]}" >&2
    return
  fi
  local missing sudo=() log
  read -ra missing <<<"$(missing_packages "${needed[@]}")"
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" != 0 ]; then
    may_use_sudo || ask_for_root "${missing[*]}" "${2:-}"
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  # Asked first, so that a password prompt is not lost in the log.
  [ ${#sudo[@]} = 0 ] || sudo -v || ask_for_root "${missing[*]}" "${2:-}"
  log=$(mktemp "${TMPDIR:-/tmp}/lessons-install-XXXXXX.log")
  # apt writes its progress as lines of its own among what it and dpkg say; the rest goes to the
  # log. One unreachable source must not stop an install that the others can serve.
  if ! {
    "${sudo[@]}" apt-get update -qq || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
      --no-install-recommends -o APT::Status-Fd=1 "${missing[@]}"
  } 2>&1 | show_install_progress "$log"; then
    echo "The install failed. It ended with" >&2
    tail -n 5 "$log" | sed 's/^/  /' >&2
    echo "and its whole log is $(quoted "$log")" >&2
    exit 1
  fi
  rm -f "$log"
}

# Writes those of the named packages that are not installed, on one line.
missing_packages() {
  local package missing=()
  for package; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  echo "${missing[*]}"
}

# Shows that apt is at work, from the progress lines that it writes among its output: on a terminal
# in one line that it updates, elsewhere in a line as it starts downloading and installing. All
# other lines go to the log: show_install_progress LOG
show_install_progress() {
  local line percent phase shown="updating the package lists"
  show_install_phase "$shown"
  while IFS= read -r line; do
    case $line in
      dlstatus:*) phase=downloading ;;
      pmstatus:*) phase=installing ;;
      *)
        printf '%s\n' "$line" >>"$1"
        continue
        ;;
    esac
    if [ -t 2 ]; then
      IFS=: read -r _ _ percent _ <<<"$line"
      phase+=" ${percent%%.*}%"
    fi
    [ "$phase" = "$shown" ] || show_install_phase "$phase"
    shown=$phase
  done
  [ ! -t 2 ] || printf '\n' >&2
}

# One line of that, or its update on a terminal.
show_install_phase() {
  if [ -t 2 ]; then
    printf '\r  %-30s' "$1" >&2
  else
    printf '  %s\n' "$1" >&2
  fi
}

# Ends the command with what to install as root, for a user who cannot, and with those of the
# packages that ./test will need that are missing too: ask_for_root "PACKAGE..." ["PACKAGE..."]
ask_for_root() {
  local package later=()
  for package in $(missing_packages ${2:-}); do
    [[ " $1 " = *" $package "* ]] || later+=("$package")
  done
  {
    echo "$(quoted "$0") needs these Debian packages, which are not installed:"
    echo "  $1"
    if [ ${#later[@]} -gt 0 ]; then
      echo "and ./test will need these too:"
      echo "  ${later[*]}"
    fi
    echo "Install them as root, and then run $(quoted "$0") again:"
    echo "  su -c 'apt-get update && apt-get install --no-install-recommends $1${later[*]:+ ${later[*]}}'"
  } >&2
  exit 1
}

# Whether the user may use sudo, as far as can be told without asking for a password that they may
# not have: without one, sudo -v still says whether it would let them in at all.
may_use_sudo() {
  command -v sudo >/dev/null || return 1
  local says
  says=$(LC_ALL=C sudo -n -v 2>&1) || [[ $says = *"password is required"* ]]
}

# The opening of each command: ends it, saying what to do, unless the user can build in the folder
# and the packages are there or can be installed; then, where it was started through sudo, goes on
# as the user who started it:
# set_up FOLDER "PACKAGE..." "PACKAGE THAT ./test WILL NEED..." COMMAND [ARGUMENT...]
set_up() {
  require_build_folder "$1"
  install_packages "$2" "$3"
  shift 3
  leave_sudo "$@"
}

# When the command was started through sudo, does the rest of it as the user who started it, so
# that what it builds stays theirs: leave_sudo COMMAND [ARGUMENT...]. That is only where the
# checkout is that user's, for from a root shell that sudo opened it may be root's, in a folder
# that the user cannot even enter.
leave_sudo() {
  [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] || return 0
  [ "$(stat -c %u .)" = "${SUDO_UID:-}" ] || return 0
  # sudo drops the user's runtime folder, and a lesson needs it to find the user's sound server.
  local runtime=/run/user/$SUDO_UID environment=()
  if [ -d "$runtime" ] && [ "$(stat -c %u "$runtime")" = "$SUDO_UID" ]; then
    environment=("XDG_RUNTIME_DIR=$runtime")
  fi
  exec sudo -u "$SUDO_USER" -- env "${environment[@]}" "$@"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  require_build_folder "$folder"
  cmake -S . -B "$folder" --log-level=WARNING -DCMAKE_RULE_MESSAGES=ON \
    -DCMAKE_TARGET_MESSAGES=ON "$@" >/dev/null
  cmake --build "$folder" --target "$target" --parallel "$(nproc)" 2>&1 | show_progress
}

# Ends the command, saying what to do, unless the user can build in the folder: its files must be
# theirs and they must be able to write it, or the folder that is to hold it.
require_build_folder() {
  local nearest=$1
  while [ ! -e "$nearest" ]; do
    nearest=$(dirname -- "$nearest")
  done
  # Where the checkout cannot be written either, that is what to mend, whoever built in it.
  [ -w "$nearest" ] || [ -w . ] || cannot_write "$nearest" "$PWD"
  require_own_folder "$1"
  [ -w "$nearest" ] || cannot_write "$nearest" "$(absolute "$nearest")"
}

# Ends the command where the user cannot write in the folder, with what to do about the second
# folder, which holds it: cannot_write FOLDER FOLDER-TO-MEND. A folder of the user's own is made
# writable; a checkout that cannot be, such as one on a read-only mount, is copied to a free one.
cannot_write() {
  printf '%s cannot build in %s: you cannot write there. ' "$(quoted "$0")" \
    "$(quoted "$(absolute "$1")")" >&2
  local folder=$2 home copy
  if [ "$(stat -c %u "$folder")" = "$(id -u)" ] && ! on_read_only_mount "$folder"; then
    echo "Make it writable: chmod -R u+w $(quoted "$folder")" >&2
  elif [ "$folder" != "$PWD" ]; then
    echo "Build in a folder of yours." >&2
  elif home=$(writable_home); then
    # The copy leaves build/ behind, for CMake's cache there names the old path, and is made
    # writable, for cp keeps the modes of what it copies. Its path is written out, for a shell
    # that has no HOME finds the home in its own way, or not at all.
    copy=$home/$(free_folder "$home" lessons)
    echo "Copy the folder to one of yours and work there, for instance:" \
      "cp -r $(quoted "$PWD") $(quoted "$copy") && chmod -R u+w $(quoted "$copy") &&" \
      "rm -rf $(quoted "$copy/build") && cd $(quoted "$copy")" >&2
  else
    echo "Copy the folder, without its build/, to a folder that you can write, and work there." >&2
  fi
  exit 1
}

# Whether the folder is on a file system that is mounted read-only, which not even root can write.
on_read_only_mount() {
  [[ ,$(findmnt -n -o OPTIONS -T "$1" 2>/dev/null), = *,ro,* ]]
}

# Writes the user's home folder from the root, where it is one that they can write; else fails.
# That is HOME, or where it is not set or empty, the home that the password database gives.
writable_home() {
  local home=${HOME:-}
  [ -n "$home" ] || home=$(getent passwd "$(id -u)" 2>/dev/null | cut -d: -f6)
  [[ $home = /* ]] && [ -d "$home" ] && [ -w "$home" ] || return 1
  echo "$home"
}

# The name, or else the name with the first number from 2 that makes it, of no file or folder in
# the folder yet, so that a copy there never lands inside something else: free_folder FOLDER NAME
free_folder() {
  local name=$2 number=1
  while [ -e "$1/$name" ] || [ -L "$1/$name" ]; do
    number=$((number + 1))
    name=$2-$number
  done
  echo "$name"
}

# Ends the command if the folder holds files that are not the user's, as a build run as root
# leaves, for CMake would fail on each of them. The list that an install by root leaves does not
# count: no build writes it.
require_own_folder() {
  [ -d "$1" ] && [ "$(id -u)" != 0 ] || return 0
  local owner me folder
  owner=$(find "$1" ! -uid "$(id -u)" ! -name install_manifest.txt -printf '%u\n' -quit 2>/dev/null)
  [ -n "$owner" ] || return 0
  me=$(id -un)
  folder=$(absolute "$1")
  {
    echo "$1/ holds files of $owner's, left by a build that $owner ran, and you cannot build there."
    echo "Make them yours as root, and then run $(quoted "$0") again:"
    if may_use_sudo; then
      echo "  sudo chown -R $(quoted "$me"): $(quoted "$folder")"
    else
      echo "  su -c $(quoted "chown -R $(double_quoted "$me"): $(double_quoted "$folder")")"
    fi
  } >&2
  exit 1
}

# The folder's path from the root.
absolute() {
  if [[ $1 = /* ]]; then
    echo "$1"
  elif [ "$1" = . ]; then
    echo "$PWD"
  else
    echo "$PWD/$1"
  fi
}

# The word as a shell reads it back, for a command that the user is asked to type: as it stands
# where it is plain, otherwise in single quotes.
quoted() {
  if [[ $1 =~ ^[[:alnum:]_@%+=:,./-]+$ ]]; then
    printf '%s' "$1"
  else
    printf "'%s'" "${1//\'/\'\\\'\'}"
  fi
}

# The same in double quotes, for a word inside a command that is itself quoted, as su -c takes it.
double_quoted() {
  local word=$1
  if [[ $word =~ ^[[:alnum:]_@%+=:,./-]+$ ]]; then
    printf '%s' "$word"
    return
  fi
  word=${word//\\/\\\\}
  word=${word//\"/\\\"}
  word=${word//\$/\\\$}
  word=${word//\`/\\\`}
  printf '"%s"' "$word"
}

# Passes on what the build says, but shows its progress in one line of a terminal instead of a line
# for every file.
show_progress() {
  local line highest=0 shown=
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      # Files built side by side can report their share out of order.
      [ "${BASH_REMATCH[1]}" -le "$highest" ] && [ -n "$shown" ] && continue
      [ "${BASH_REMATCH[1]}" -lt "$highest" ] || highest=${BASH_REMATCH[1]}
      if [ -t 2 ]; then
        printf '\r  %3d%% built' "$highest" >&2
        shown=1
      fi
    else
      [ -z "$shown" ] || printf '\n' >&2
      shown=
      printf '%s\n' "$line" >&2
    fi
  done
  [ -z "$shown" ] || printf '\n' >&2
}

# The lessons in the order of study.
lessons() {
  sed -n 's|^add_lesson([^/]*/\([[:alnum:]]*\).*|\1|p' lessons/CMakeLists.txt
}

# One line that names the lessons, for a message.
lessons_line() {
  echo "The lessons are: $(lessons | paste -sd " ")"
}

# Ends the command, with the usage and the list of lessons, unless the name is one of them:
# require_lesson NAME USAGE
require_lesson() {
  local lesson
  while IFS= read -r lesson; do
    [ "$lesson" != "$1" ] || return 0
  done <<<"$(lessons)"
  refuse "There is no lesson $(shown "$1")." "$2" "$(lessons_line)"
}

# The word in quotes, for a message; one with a newline or the like inside as the shell writes it,
# on one line.
shown() {
  if [[ $1 = *[[:cntrl:]]* ]]; then
    printf %q "$1"
  else
    printf "'%s'" "$1"
  fi
}

# Ends the command as one that was given what it cannot use: what is wrong, the usage, and whatever
# else helps: refuse "WHAT IS WRONG" USAGE [LINE...]
refuse() {
  printf '%s\n' "$@" >&2
  exit 2
}

# Whether one of the words asks for the usage, as -h and --help do.
asks_for_usage() {
  local word
  for word; do
    [[ $word != -h && $word != --help ]] || return 0
  done
  return 1
}

# Ends the command with its usage, as asked for: show_usage USAGE [LINE...]
show_usage() {
  printf '%s\n' "$@"
  exit 0
}

# The options of ctest's that ./test passes on, those that choose, run and show the tests; one
# whose value follows it as the next word ends in "=" here.
ctest_options=" -R= --tests-regex= -E= --exclude-regex= -L= --label-regex= -LE= --label-exclude= \
-I= --tests-information= -U --union --rerun-failed -FA= --fixture-exclude-any= \
-FS= --fixture-exclude-setup= -FC= --fixture-exclude-cleanup= -C= --build-config= \
-j= --parallel= --test-load= --repeat= --repeat-until-fail= --timeout= --stop-time= \
--stop-on-failure --schedule-random --resource-spec-file= -F -N --show-only -V --verbose \
-VV --extra-verbose --debug --progress --output-on-failure -Q --quiet -O= --output-log= \
--output-junit= --test-output-size-passed= --test-output-size-failed= \
--test-output-truncation= --max-width= --print-labels --no-label-summary --no-subproject-summary "

# Ends the command, with the usage, unless each word is one of those options or the value that
# follows one of them: require_ctest_options USAGE [WORD...]
require_ctest_options() {
  local usage=$1 option
  shift
  while [ $# -gt 0 ]; do
    option=$1
    shift
    # ctest also takes these three written as one word. Any other option is looked up in the list
    # only when it is made of letters, digits and dashes, which cannot match across its entries.
    if [[ $option =~ ^(-j[0-9]+|--show-only=.+|--no-tests=(error|ignore))$ ]]; then
      continue
    elif [[ $option =~ ^-[-[:alnum:]]+$ && $ctest_options = *" $option "* ]]; then
      continue
    elif [[ $option =~ ^-[-[:alnum:]]+$ && $ctest_options = *" $option= "* ]]; then
      [ $# -gt 0 ] && [ -n "$1" ] || refuse "The option $option wants a value after it." "$usage"
      shift
    elif [[ $option = -* ]]; then
      refuse "$(shown "$option") is not one of ctest's options that ./test passes on." "$usage"
    else
      refuse "./test takes ctest's options, and $(shown "$option") is not one." "$usage"
    fi
  done
}

# run_tests FOLDER [CTEST OPTION...]: the options given come last, so that they have the last word.
run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
