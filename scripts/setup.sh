# Shared by the commands at the top of the project, which source it from there.

lesson_packages="g++ cmake make libsdl2-dev libx11-dev"
test_packages="$lesson_packages libgtest-dev libgmock-dev libpng-dev libxtst-dev xvfb x11-xkb-utils"
# The benchmark measures the lessons under a window manager too, and listens to their tones.
bench_packages="$test_packages openbox pulseaudio pulseaudio-utils"

# Installs those of the named Debian packages that are missing, as root or through sudo. A user who
# can do neither is told what to install, and the command ends.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    [ -d build ] || echo "This needs your system's equivalents of these Debian packages: $*" >&2
    return
  fi
  local package missing=() sudo=() log
  for package; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || ask_for_root "${missing[@]}"
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  # Asked first, so that a password prompt is not lost in the log.
  [ ${#sudo[@]} = 0 ] || sudo -v || ask_for_root "${missing[@]}"
  log=$(mktemp "${TMPDIR:-/tmp}/lessons-install-XXXXXX.log")
  # One unreachable source must not stop an install that the others can serve.
  if ! {
    "${sudo[@]}" apt-get update -qq || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}"
  } >"$log" 2>&1; then
    echo "The install failed. It ended with" >&2
    tail -n 5 "$log" | sed 's/^/  /' >&2
    echo "and its whole log is $log" >&2
    exit 1
  fi
  rm -f "$log"
}

# Ends the command with what to install as root, for a user who cannot.
ask_for_root() {
  {
    echo "$0 needs these Debian packages, which are not installed:"
    echo "  $*"
    echo "Install them as root, and then run $0 again:"
    echo "  su -c 'apt-get update && apt-get install --no-install-recommends $*'"
  } >&2
  exit 1
}

# When the command was started through sudo, does the rest of it as the user who started it, so
# that what it builds stays theirs: leave_sudo COMMAND [ARGUMENT...]
leave_sudo() {
  if [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    exec sudo -u "$SUDO_USER" -- "$@"
  fi
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  require_own_folder "$folder"
  cmake -S . -B "$folder" --log-level=WARNING -DCMAKE_RULE_MESSAGES=ON \
    -DCMAKE_TARGET_MESSAGES=ON "$@" >/dev/null
  cmake --build "$folder" --target "$target" --parallel "$(nproc)" 2>&1 | show_progress
}

# Ends the command if the folder holds files that are not the user's, as a build run as root
# leaves, for CMake would fail on each of them. The list that an install by root leaves does not
# count: no build writes it.
require_own_folder() {
  [ -d "$1" ] && [ "$(id -u)" != 0 ] || return 0
  local owner me
  owner=$(find "$1" ! -uid "$(id -u)" ! -name install_manifest.txt -printf '%u\n' -quit 2>/dev/null)
  [ -n "$owner" ] || return 0
  me=$(id -un)
  {
    echo "$1/ holds files of $owner's, left by a build that $owner ran, and you cannot build there."
    echo "Make them yours as root, and then run $0 again:"
    if command -v sudo >/dev/null; then
      echo "  sudo chown -R $me: $1"
    else
      echo "  su -c 'chown -R $me: $PWD/$1'"
    fi
  } >&2
  exit 1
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
