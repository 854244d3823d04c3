#!/usr/bin/env bash
# The set-up of the commands at the top of the project, on a machine whose apt-get, dpkg-query,
# sudo, su, id, chown and cmake are stand-ins: what a user is told, and what is run for them.
set -uo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 passes=0
my_uid=$(id -u)
unshare=$(command -v unshare)
mount=$(command -v mount)

# The stand-ins record each call in $work/calls. Only these and the tools that the set-up uses are
# on the PATH, so that a sudo of the machine's own is never found.
mkdir "$work/bin"
for tool in bash cat chmod cp dirname env find grep mkdir mktemp mv paste realpath rm sed seq stat tail tr; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
stand_in() {
  printf '#!%s\necho "%s $*" >>"%s/calls"\n%s\n' "$BASH" "$1" "$work" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
stand_in dpkg-query '[ "$4" != "${INSTALLED:-}" ] || echo installed'
stand_in id '[ "$1" = -un ] && echo student || echo "$FAKE_UID"'
stand_in nproc 'echo 4'
stand_in cmake ''
# apt writes its progress to the descriptor that APT::Status-Fd names, among dpkg's lines.
stand_in apt-get '[ "$1" = install ] || exit 0
fd=
for word; do [[ $word != APT::Status-Fd=* ]] || fd=${word#*=}; done
for i in $(seq 950); do
  if [ -n "$fd" ] && [ $((i % 100)) = 0 ]; then
    [ $i -le 400 ] && echo "dlstatus:$i:$((i / 4)).5:Retrieving file $i" >&$fd ||
      echo "pmstatus:package$i:$((i / 10)).25:Unpacking package$i" >&$fd
  fi
  echo "Unpacking package $i ..."
done
[ -z "${APT_FAILS:-}" ] || { echo "E: Unable to locate package libsdl2-dev"; exit 100; }'
sudo_stand_in() {
  stand_in sudo '[ "$1" = -v ] && exit '"$1"'
[ "$1" = -u ] && exit 0
exec "$@"'
}
# Each of its words in brackets, so that a path cut in two shows.
printf '#!%s\nprintf "chown" >>"%s/calls"; printf " [%%s]" "$@" >>"%s/calls"; echo >>"%s/calls"\n' \
  "$BASH" "$work" "$work" "$work" >"$work/bin/chown"
chmod +x "$work/bin/chown"
stand_in su '[ "$1" = -c ] && exec "$BASH" -c "$2"'

# outcome NAME SHELL-CODE [FOLDER]: runs the code in a shell that has sourced the set-up, in a copy
# of the project's commands in $work/FOLDER, and leaves its exit code in $code, its output in $out
# and the calls in $calls. With ON_TERMINAL set, the output goes to a terminal. With IN_NAMESPACE set,
# the code runs in a mount namespace of its own, as root there; with READ_ONLY set too, the copy is
# mounted read-only in it.
outcome() {
  name=$1
  dir=$work/${3:-project}
  rm -rf "$work/project" "$dir" "$work/calls" "$work/tmp"
  mkdir -p "$dir/scripts" "$dir/bench" "$dir/lessons" "$work/tmp"
  cp "$project/scripts/setup.sh" "$dir/scripts/"
  cp "$project/run" "$project/test" "$project/screens" "$dir/"
  cp "$project/bench/run" "$dir/bench/"
  cp "$project/lessons/CMakeLists.txt" "$dir/lessons/"
  touch "$work/calls"
  local shell=("$BASH" -c "set -euo pipefail; source scripts/setup.sh; $2" ./run)
  if [ -n "${READ_ONLY:-}" ]; then
    shell=("$BASH" -c "$mount --bind . . && $mount -o remount,ro,bind . && cd . && exec \"\$@\"" - \
      "${shell[@]}")
  fi
  [ -z "${IN_NAMESPACE:-}" ] || shell=("$unshare" -rm "${shell[@]}")
  printf '%q ' cd "$dir" >"$work/drive"
  printf '&& exec env PATH=%q TMPDIR=%q FAKE_UID=%q HOME=%q ' "$work/bin" "${TMPDIR_SEEN:-$work/tmp}" \
    "${FAKE_UID:-1000}" "$work/home" >>"$work/drive"
  printf '%q ' "${shell[@]}" >>"$work/drive"
  if [ -n "${ON_TERMINAL:-}" ]; then
    out=$(script -qec "$BASH $work/drive" /dev/null | tr -d '\r' | cat -A)
  else
    out=$("$BASH" "$work/drive" 2>&1)
  fi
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
# Runs the command that the output shows after the text given, on its line or else on the next, as
# the user would type it.
run_advice() {
  local line advice= found=
  while IFS= read -r line; do
    if [ -n "$found" ]; then
      advice=${line#  }
      break
    elif [[ $line = *"$1"* ]]; then
      advice=${line#*"$1"}
      advice=${advice# }
      [ -z "$advice" ] || break
      found=1
    fi
  done <<<"$out"
  : >"$work/calls"
  (cd "$work" && PATH=$work/bin HOME=$work/home "$BASH" -c "$advice") >/dev/null 2>&1
  calls=$(cat "$work/calls")
}

rm -f "$work/bin/sudo"
outcome "a user without sudo" 'install_packages "g++ libsdl2-dev" "g++ libsdl2-dev libgtest-dev xvfb"'
expect '[ $code = 1 ]'
expect 'says "./run needs these Debian packages, which are not installed:"'
expect 'says "and ./test will need these too:" && says "  libgtest-dev xvfb"'
expect '! says "not found"'
expect '! grep -q apt-get <<<"$calls"'
run_advice "Install them as root, and then run ./run again:"
expect 'grep -qx "apt-get install --no-install-recommends g++ libsdl2-dev libgtest-dev xvfb" <<<"$calls"'

INSTALLED=xvfb outcome "a user without sudo, who has some of the packages for ./test" \
  'install_packages "g++" "g++ libgtest-dev xvfb"'
expect 'says "  libgtest-dev" && ! says "xvfb"'
outcome "a user without sudo, at ./test" 'install_packages "g++ libgtest-dev"'
expect 'says "  g++ libgtest-dev" && ! says "./test will need"'

sudo_stand_in 1
outcome "a user whom sudo refuses" 'install_packages "g++ libsdl2-dev" "g++ libsdl2-dev xvfb"'
expect '[ $code = 1 ]'
expect "says \"su -c 'apt-get update && apt-get install --no-install-recommends g++ libsdl2-dev xvfb'\""
expect '! grep -q apt-get <<<"$calls"'

sudo_stand_in 0
outcome "a user with sudo" 'install_packages "g++ libsdl2-dev" "g++ libsdl2-dev xvfb"; echo went on'
expect '[ $code = 0 ]'
expect 'grep -qx "apt-get install -y -qq --no-install-recommends -o APT::Status-Fd=1 g++ libsdl2-dev" <<<"$calls"'
expect 'says "Installing g++ libsdl2-dev" && says "went on"'
expect '[ "$out" = "$(printf "%s\n" "Installing g++ libsdl2-dev" "  updating the package lists" \
  "  downloading" "  installing" "went on")" ]'
expect '[ -z "$(ls "$work/tmp")" ]'

if command -v script >/dev/null; then
  ON_TERMINAL=1 outcome "a user with sudo, on a terminal" 'install_packages "g++"; echo went on'
  # One line, updated as apt goes on, and ended before what follows.
  expect '[ "$(lines)" = 3 ] && says "  updating the package lists" && says "  downloading 25%" \
    && says "  installing 90%" && says "went on$"'
fi

rm -f "$work/bin/sudo"
mkdir "$work/a tmp's"
APT_FAILS=1 FAKE_UID=0 TMPDIR_SEEN="$work/a tmp's" outcome "root, when the install fails" \
  'install_packages "g++ libsdl2-dev"'
expect '[ $code = 1 ] && [ "$(lines)" -le 12 ]'
expect 'says "  E: Unable to locate package libsdl2-dev"'
log=$(sed -n 's/.*its whole log is //p' <<<"$out")
expect '"$BASH" -c "grep -q \"Unpacking package 950\" $log"'
expect '! grep -q sudo <<<"$calls"'

sudo_stand_in 0
FAKE_UID=0 SUDO_USER=student SUDO_UID=$my_uid outcome "root through sudo" \
  'leave_sudo ./run tally01; echo stayed root'
expect 'grep -qxE "sudo -u student -- env (XDG_RUNTIME_DIR=[^ ]* )?./run tally01" <<<"$calls"'
expect '! says "stayed root"'
FAKE_UID=0 SUDO_USER=student SUDO_UID=4242 outcome "root through sudo, in a checkout of root's" \
  'leave_sudo ./run tally01; echo stayed root'
expect 'says "stayed root" && ! grep -q sudo <<<"$calls"'
FAKE_UID=0 SUDO_USER= outcome "root itself" 'leave_sudo ./run tally01; echo stayed root'
expect 'says "stayed root" && ! grep -q sudo <<<"$calls"'
FAKE_UID=0 SUDO_USER=student SUDO_UID=$my_uid outcome "bench/run through sudo" 'bench/run'
expect "grep -qE '^sudo -u student -- env (XDG_RUNTIME_DIR=[^ ]* )?bench/run $work/project/build$' <<<\"\$calls\""
expect '! grep -q "^cmake" <<<"$calls"'

# Whether the user's runtime folder is passed on is seen where the test can make one: on a /run of
# its own, in a mount namespace, where the test is root and the copy is root's.
if "$unshare" -rm true 2>/dev/null; then
  IN_NAMESPACE=1 SUDO_USER=student SUDO_UID=0 FAKE_UID=0 outcome "root through sudo, the user logged in" \
    "$mount -t tmpfs none /run; mkdir -p /run/user/0; leave_sudo ./run tally01"
  expect 'grep -qx "sudo -u student -- env XDG_RUNTIME_DIR=/run/user/0 ./run tally01" <<<"$calls"'
  IN_NAMESPACE=1 SUDO_USER=student SUDO_UID=0 FAKE_UID=0 outcome "root through sudo, the user not logged in" \
    "$mount -t tmpfs none /run; leave_sudo ./run tally01"
  expect 'grep -qx "sudo -u student -- env ./run tally01" <<<"$calls"'
else
  echo "Skipped the user's runtime folder: no mount namespace can be made here."
fi

# Every file here is the real user's, so to a user of another id they are someone else's. The
# command to mend it is run as the user would type it, in a path with a blank and a quote.
for with in sudo su; do
  if [ $with = sudo ]; then sudo_stand_in 0; else rm -f "$work/bin/sudo"; fi
  FAKE_UID=4242 outcome "a build folder of another user's, mended with $with" \
    'mkdir -p build/x; ./run tally01' "my lesson's"
  expect '[ $code = 1 ] && says "build/ holds files of " && ! says "Building"'
  expect '! grep -q "^cmake" <<<"$calls"'
  run_advice "Make them yours as root, and then run ./run again:"
  mended="chown [-R] [student:] [$work/my lesson's/build]"
  expect 'grep -qxF -- "$mended" <<<"$calls"'
done
if [ "$my_uid" = 0 ]; then
  mkdir -p "$work/build" && touch "$work/build/install_manifest.txt"
  chown -R 4242 "$work/build" && command chown 0 "$work/build/install_manifest.txt"
  FAKE_UID=4242 outcome "a build folder of the user's, installed from by root" \
    'mv ../build .; require_own_folder build; echo went on'
  expect 'says "went on"'
fi
FAKE_UID=0 outcome "a build folder of another user's, to root" 'mkdir -p build; require_own_folder build; echo went on'
expect 'says "went on"'

# A checkout that cannot be written: one line that says so and what to do, before any install.
if "$unshare" -rm true 2>/dev/null; then
  for command in ./run ./test "./screens tally01" bench/run; do
    IN_NAMESPACE=1 READ_ONLY=1 outcome "$command in a read-only checkout" "$command" "my lesson's"
    expect '[ $code = 1 ] && [ "$(lines)" = 1 ] && says "cannot write there" && ! says "Installing"'
    expect '[ -z "$calls" ]'
  done
  mkdir -p "$work/home"
  run_advice "for instance:"
  expect '[ -f "$work/home/lessons/run" ]'
else
  echo "Skipped the read-only checkout: no mount namespace can be made here."
fi
if [ "$my_uid" != 0 ]; then
  outcome "./run in a checkout without write permission" 'chmod a-w .; ./run' "my lesson's"
  chmod u+w "$work/my lesson's"
  expect '[ $code = 1 ] && [ "$(lines)" = 1 ] && says "cannot write there" && [ -z "$calls" ]'
  FAKE_UID=$my_uid outcome "./run with a build folder of the user's without write permission" \
    'mkdir build; chmod a-w build; ./run' "my lesson's"
  expect '[ $code = 1 ] && [ "$(lines)" = 1 ] && says "cannot write there"'
  run_advice "Make it writable:"
  expect '[ -w "$work/my lesson'"'"'s/build" ]'
fi

# What make says of a build with rule messages, a warning among them.
cat >"$work/build_says" <<'END'
printf '%s\n' "[  2%] Building CXX object a.o" "[ 40%] Building CXX object b.o" \
  "[ 30%] Building CXX object c.o" "c.cpp:1:1: warning: something" "[100%] Linking CXX executable x"
END
outcome "the build's progress, not on a terminal" '$BASH ../build_says | show_progress'
expect '[ "$out" = "c.cpp:1:1: warning: something" ]'
if command -v script >/dev/null; then
  ON_TERMINAL=1 outcome "the build's progress, on a terminal" '$BASH ../build_says | show_progress'
  expect 'says "   2% built   40% built$" && says "c.cpp:1:1: warning: something$"'
  expect 'says " 100% built$"'
fi

code=0 name="./screens without a lesson" calls=
out=$("$project/screens" 2>&1) || code=$?
expect '[ $code = 2 ] && says "usage: ./screens LESSON [right|mistaken|random] [SEED]"'

echo "$passes passed, $failures failed"
[ $failures = 0 ]
