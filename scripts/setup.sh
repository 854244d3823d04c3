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
    command -v sudo >/dev/null || ask_for_root "${missing[*]}" "${2:-}"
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
  require_own_folder "$1"
  local folder=$1
  while [ ! -e "$folder" ]; do
    folder=$(dirname -- "$folder")
  done
  [ ! -w "$folder" ] || return 0
  folder=$(absolute "$folder")
  printf '%s cannot build in %s: you cannot write there. ' "$(quoted "$0")" "$(quoted "$folder")" >&2
  if [ ! -w . ]; then
    echo "Copy the folder to one of yours and work there, for instance:" \
      "cp -r $(quoted "$PWD") ~/lessons && cd ~/lessons" >&2
  elif [ "$(stat -c %u "$folder")" = "$(id -u)" ]; then
    echo "Make it writable: chmod -R u+w $(quoted "$folder")" >&2
  else
    echo "Build in a folder of yours." >&2
  fi
  exit 1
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
    if command -v sudo >/dev/null; then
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

# Ends the command, with the list of lessons, unless the name is one of them.
require_lesson() {
  if ! grep -qxF -- "$1" <<<"$(lessons)"; then
    echo "There is no lesson '$1'. The lessons are:" >&2
    lessons | sed 's/^/  /' >&2
    exit 2
  fi
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  ctest --test-dir "$@" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
