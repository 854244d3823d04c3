#!/usr/bin/env bash
# The set-up of the commands at the top of the project, on a machine whose apt-get, dpkg-query,
# sudo and id are stand-ins: what a user is told, and what is run for them.
set -uo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 passes=0

# The stand-ins record each call in $work/calls. Only these and the tools that the set-up uses are
# on the PATH, so that a sudo of the machine's own is never found.
mkdir "$work/bin"
for tool in cat env find grep mkdir mktemp mv paste rm sed seq tail tr; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
stand_in() {
  printf '#!%s\necho "%s $*" >>"%s/calls"\n%s\n' "$BASH" "$1" "$work" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
stand_in dpkg-query 'exit 1'
stand_in id '[ "$1" = -un ] && echo student || echo "$FAKE_UID"'
stand_in apt-get '[ "$1" = install ] || exit 0
for i in $(seq 950); do echo "Unpacking package $i ..."; done
[ -z "${APT_FAILS:-}" ] || { echo "E: Unable to locate package libsdl2-dev"; exit 100; }'
sudo_stand_in() {
  stand_in sudo '[ "$1" = -v ] && exit '"$1"'
[ "$1" = -u ] && exit 0
exec "$@"'
}

# outcome NAME SHELL-CODE: runs the code in a shell that has sourced the set-up, in a copy of the
# project's scripts, and leaves its exit code in $code, its output in $out and the calls in $calls.
outcome() {
  name=$1
  rm -rf "$work/project" "$work/calls" "$work/tmp"
  mkdir -p "$work/project/scripts" "$work/tmp"
  cp "$project/scripts/setup.sh" "$work/project/scripts/"
  touch "$work/calls"
  out=$(cd "$work/project" && PATH=$work/bin TMPDIR=$work/tmp FAKE_UID=${FAKE_UID:-1000} \
    "$BASH" -c "set -euo pipefail; source scripts/setup.sh; $2" ./run 2>&1)
  code=$?
  calls=$(cat "$work/calls")
}

expect() {
  if eval "$1"; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAILED, %s: %s\n  exit code %s; output:\n%s\n  calls:\n%s\n' \
      "$name" "$1" "$code" "$out" "$calls"
  fi
}
says() { grep -qF -- "$1" <<<"$out"; }
lines() { [ -z "$out" ] && echo 0 || wc -l <<<"$out"; }

rm -f "$work/bin/sudo"
outcome "a user without sudo" 'install_packages g++ libsdl2-dev'
expect '[ $code = 1 ]'
expect 'says "./run needs these Debian packages, which are not installed:"'
expect "says \"su -c 'apt-get update && apt-get install --no-install-recommends g++ libsdl2-dev'\""
expect '! says "not found"'
expect '! grep -q apt-get <<<"$calls"'

sudo_stand_in 1
outcome "a user whom sudo refuses" 'install_packages g++ libsdl2-dev'
expect '[ $code = 1 ]'
expect "says \"su -c 'apt-get update && apt-get install --no-install-recommends g++ libsdl2-dev'\""
expect '! grep -q apt-get <<<"$calls"'

sudo_stand_in 0
outcome "a user with sudo" 'install_packages g++ libsdl2-dev; echo went on'
expect '[ $code = 0 ]'
expect 'grep -qx "apt-get install -y -qq --no-install-recommends g++ libsdl2-dev" <<<"$calls"'
expect '[ "$(lines)" -le 3 ] && says "Installing g++ libsdl2-dev" && says "went on"'
expect '[ -z "$(ls "$work/tmp")" ]'

rm -f "$work/bin/sudo"
APT_FAILS=1 FAKE_UID=0 outcome "root, when the install fails" 'install_packages g++ libsdl2-dev'
log=$(sed -n 's/.*its whole log is //p' <<<"$out")
expect '[ $code = 1 ] && [ "$(lines)" -le 10 ]'
expect 'says "  E: Unable to locate package libsdl2-dev"'
expect '[ -f "$log" ] && grep -q "Unpacking package 950" "$log"'
expect '! grep -q sudo <<<"$calls"'

sudo_stand_in 0
FAKE_UID=0 SUDO_USER=student outcome "root through sudo" 'leave_sudo ./run tally01; echo stayed root'
expect 'grep -qx "sudo -u student -- ./run tally01" <<<"$calls" && ! says "stayed root"'
FAKE_UID=0 SUDO_USER= outcome "root itself" 'leave_sudo ./run tally01; echo stayed root'
expect 'says "stayed root" && ! grep -q sudo <<<"$calls"'

# Every file here is the real user's, so to a user of another id they are someone else's.
FAKE_UID=4242 outcome "a build folder of another user's" 'mkdir -p build/x; build build all'
expect '[ $code = 1 ] && says "build/ holds files of " && says "sudo chown -R student: build"'
if [ "$(id -u)" = 0 ]; then
  mkdir -p "$work/build" && touch "$work/build/install_manifest.txt"
  chown -R 4242 "$work/build" && chown 0 "$work/build/install_manifest.txt"
  FAKE_UID=4242 outcome "a build folder of the user's, installed from by root" \
    'mv ../build .; require_own_folder build; echo went on'
  expect 'says "went on"'
fi
FAKE_UID=0 outcome "a build folder of another user's, to root" 'mkdir -p build; require_own_folder build; echo went on'
expect 'says "went on"'

# What make says of a build with rule messages, a warning among them.
cat >"$work/build_says" <<'END'
printf '%s\n' "[  2%] Building CXX object a.o" "[ 40%] Building CXX object b.o" \
  "[ 30%] Building CXX object c.o" "c.cpp:1:1: warning: something" "[100%] Linking CXX executable x"
END
outcome "the build's progress, not on a terminal" '$BASH ../build_says | show_progress'
expect '[ "$out" = "c.cpp:1:1: warning: something" ]'
if command -v script >/dev/null; then
  name="the build's progress, on a terminal" code=0 calls=
  out=$(cd "$work/project" && script -qec "$BASH -c 'source scripts/setup.sh; \
    $BASH ../build_says | show_progress'" /dev/null | tr -d '\r' | cat -A)
  expect 'says "   2% built   40% built$" && says "c.cpp:1:1: warning: something$"'
  expect 'says " 100% built$"'
fi

code=0 name="./screens without a lesson" calls=
out=$("$project/screens" 2>&1) || code=$?
expect '[ $code = 2 ] && says "usage: ./screens LESSON [right|mistaken|random] [SEED]"'

echo "$passes passed, $failures failed"
[ $failures = 0 ]
