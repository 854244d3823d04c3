# Shared by the commands at the top of the project, which source it from there.

lesson_packages="g++ cmake make libsdl2-dev libx11-dev"
test_packages="$lesson_packages libgtest-dev libgmock-dev libpng-dev libxtst-dev xvfb x11-xkb-utils"
# The benchmark measures the lessons under a window manager too.
bench_packages="$test_packages openbox"

# Installs those of the named Debian packages that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    [ -d build ] || echo "This needs your system's equivalents of these Debian packages: $*" >&2
    return
  fi
  local package missing=() sudo=()
  for package; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  # One unreachable source must not stop an install that the others can serve.
  "${sudo[@]}" apt-get update -qq || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  cmake -S . -B "$folder" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF \
    -DCMAKE_TARGET_MESSAGES=OFF "$@" >/dev/null
  cmake --build "$folder" --target "$target" --parallel "$(nproc)"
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
