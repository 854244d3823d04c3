#!/usr/bin/env bash
# The set-up of the commands at the top of the project, on a machine whose apt-get, dpkg-query,
# sudo, su, id, chown and cmake are stand-ins: what a user is told, what is run for them, and what
# the commands that they are told to type lead to.
set -uo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0 passes=0
my_uid=$(id -u)
unshare=$(command -v unshare)
mount=$(command -v mount)
# Root without the power to override the modes of files, as a user is.
unprivileged=("$(command -v setpriv)" --inh-caps=-dac_override,-dac_read_search \
  --bounding-set=-dac_override,-dac_read_search)
# Whether the folders that a user cannot write can be tried here.
can_be_a_user() { [ "$my_uid" != 0 ] || "${unprivileged[@]}" true 2>/dev/null; }

# The stand-ins record each call in $work/calls. Only these and the tools that the set-up uses are
# on the PATH, so that a sudo of the machine's own is never found.
mkdir "$work/bin"
for tool in bash cat chmod cp cut dirname env find findmnt grep mkdir mktemp mv paste realpath rm \
  sed seq stat tail tr; do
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
stand_in ctest ''
# The password database knows the user's home as PASSWD_HOME, where that is set.
stand_in getent '[ "$1" = passwd ] && [ -n "${PASSWD_HOME:-}" ] || exit 2
echo "student:x:$2:$2::$PASSWD_HOME:/bin/bash"'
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
# sudo_stand_in EXIT-CODE-OF-sudo-v. Asked without a password, it says what sudo says to a user whom
# SUDO_LETS_IN says it lets in (yes, the default), does not (no), or lets in without a password.
sudo_stand_in() {
  stand_in sudo '[ "$1" = -v ] && exit '"$1"'
if [ "$1" = -n ]; then
  case ${SUDO_LETS_IN:-yes} in
    yes) echo "sudo: a password is required" >&2 ;;
    no) echo "Sorry, user student may not run sudo on host." >&2 ;;
    *) exit 0 ;;
  esac
  exit 1
fi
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
# and the calls in $calls. BEFORE is code run in the copy first. With ON_TERMINAL set, the output
# goes to a terminal. With IN_NAMESPACE set, the code runs in a mount namespace of its own, as root
# there; with READ_ONLY set too, the copy is mounted read-only in it. With UNPRIVILEGED set, root
# runs the code as a user would, without the power to write where the modes do not let it. With
# NO_HOME set, HOME is not. The files and folders that the copy holds then are in $work/made.
outcome() {
  name=$1
  dir=$work/${3:-project}
  chmod -R u+w "$dir" 2>/dev/null
  rm -rf "$work/project" "$dir" "$work/calls" "$work/tmp"
  mkdir -p "$dir/scripts" "$dir/bench" "$dir/lessons" "$work/tmp"
  cp "$project/scripts/setup.sh" "$dir/scripts/"
  cp "$project/run" "$project/test" "$project/screens" "$dir/"
  cp "$project/bench/run" "$dir/bench/"
  cp "$project/lessons/CMakeLists.txt" "$dir/lessons/"
  (cd "$dir" && eval "${BEFORE:-}")
  (cd "$dir" && find . | sort >"$work/made")
  in_folder "$dir" "$2"
}

# in_folder FOLDER SHELL-CODE: the same in a folder as it stands.
in_folder() {
  : >"$work/calls"
  local shell=("$BASH" -c "set -euo pipefail; source scripts/setup.sh; $2" ./run)
  if [ -n "${READ_ONLY:-}" ]; then
    shell=("$BASH" -c "$mount --bind . . && $mount -o remount,ro,bind . && cd . && exec \"\$@\"" - \
      "${shell[@]}")
  fi
  [ -z "${IN_NAMESPACE:-}" ] || shell=("$unshare" -rm "${shell[@]}")
  [ -z "${UNPRIVILEGED:-}" ] || [ "$my_uid" != 0 ] || shell=("${unprivileged[@]}" "${shell[@]}")
  printf '%q ' cd "$1" >"$work/drive"
  printf '&& exec env %s PATH=%q TMPDIR=%q FAKE_UID=%q ' "$(home_setting)" "$work/bin" \
    "${TMPDIR_SEEN:-$work/tmp}" "${FAKE_UID:-1000}" >>"$work/drive"
  printf '%q ' "${shell[@]}" >>"$work/drive"
  if [ -n "${ON_TERMINAL:-}" ]; then
    out=$(script -qec "$BASH $work/drive" /dev/null | tr -d '\r' | cat -A)
  else
    out=$("$BASH" "$work/drive" 2>&1)
  fi
  code=$?
  calls=$(cat "$work/calls")
}

# What has env set HOME to $work/home, or leave it unset where NO_HOME is set.
home_setting() { [ -n "${NO_HOME:-}" ] && echo "-u HOME" || printf 'HOME=%q' "$work/home"; }

# The usage line of a command, less its name.
usage_of() {
  case $1 in
    ./run) echo "[LESSON]" ;;
    ./test*) echo "[CTEST OPTION...]" ;;
    ./screens*) echo "LESSON [right|mistaken|random] [SEED from 0 to 2147483647]" ;;
    bench/run) echo "[BUILD_FOLDER]" ;;
  esac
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
# Whether the set-up did no more than look: no install, no build and no change of user.
only_looked() { ! grep -qvE '^((id|dpkg-query|getent) |$)' <<<"$calls"; }
# Whether the command made nothing in the copy, nor took anything away.
made_nothing() { (cd "$dir" && find . | sort | cmp -s - "$work/made"); }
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
  (cd "$work" && exec env $(home_setting) PATH="$work/bin" "$BASH" -c "$advice") \
    >/dev/null 2>&1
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
# Nor is a user whom sudo does not let in asked for a password that would do nothing.
SUDO_LETS_IN=no outcome "a user whom sudo does not let in" 'install_packages "g++" "g++ xvfb"'
expect '[ $code = 1 ] && says "su -c '"'"'apt-get update" && ! says "Installing"'
expect '! grep -qE "^sudo (-v|apt-get)" <<<"$calls"'

sudo_stand_in 0
SUDO_LETS_IN=without-password outcome "a user whom sudo lets in without a password" \
  'install_packages "g++"'
expect '[ $code = 0 ] && grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get install" <<<"$calls"'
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
# command to mend it is run as the user would type it, in a path with a blank and a quote: through
# sudo by a user whom it lets in, and otherwise as root through su.
while read -r lets_in form; do
  if [ "$lets_in" = missing ]; then rm -f "$work/bin/sudo"; else sudo_stand_in 0; fi
  SUDO_LETS_IN=$lets_in FAKE_UID=4242 outcome "a build folder of another user's, sudo: $lets_in" \
    'mkdir -p build/x; ./run tally01' "my lesson's"
  expect '[ $code = 1 ] && says "build/ holds files of " && ! says "Building"'
  expect '! grep -q "^cmake" <<<"$calls"'
  expect 'grep -q "^  $form " <<<"$out"'
  run_advice "Make them yours as root, and then run ./run again:"
  mended="chown [-R] [student:] [$work/my lesson's/build]"
  expect 'grep -qxF -- "$mended" <<<"$calls"'
done <<'END'
yes sudo
missing su
no su
END
if [ "$my_uid" = 0 ]; then
  mkdir -p "$work/build" && touch "$work/build/install_manifest.txt"
  chown -R 4242 "$work/build" && command chown 0 "$work/build/install_manifest.txt"
  FAKE_UID=4242 outcome "a build folder of the user's, installed from by root" \
    'mv ../build .; require_own_folder build; echo went on'
  expect 'says "went on"'
fi
FAKE_UID=0 outcome "a build folder of another user's, to root" 'mkdir -p build; require_own_folder build; echo went on'
expect 'says "went on"'

# A checkout that cannot be written: one line that says so and what to do, before any install, also
# where another user built in it. The copy that it asks for is made as typed, beside a ~/lessons
# that is taken, and leaves the build folder behind, whose cache names the old path; ./run then
# builds there.
if "$unshare" -rm true 2>/dev/null; then
  for command in ./run ./test "./screens tally01" bench/run; do
    IN_NAMESPACE=1 READ_ONLY=1 outcome "$command in a read-only checkout" "$command" "my lesson's"
    expect '[ $code = 1 ] && [ "$(lines)" = 1 ] && says "cannot write there" && ! says "Installing"'
    expect only_looked
  done
  rm -rf "$work/home" && mkdir -p "$work/home/lessons" && touch "$work/home/lessons/another checkout"
  # To user 0 the checkout is their own, but a read-only mount cannot be made writable.
  for uid in 1000 0; do
    BEFORE='mkdir build && echo CMAKE_CACHEFILE_DIR:INTERNAL=/elsewhere/build >build/CMakeCache.txt' \
      FAKE_UID=$uid IN_NAMESPACE=1 READ_ONLY=1 \
      outcome "a read-only checkout that another built in, to user $uid" ./run "my lesson's"
    expect '[ $code = 1 ] && [ "$(lines)" = 1 ] && says "cannot write there. Copy the folder"'
    expect 'only_looked && says " $work/home/lessons-2 && "'
  done
  run_advice "for instance:"
  expect '[ "$(ls "$work/home/lessons")" = "another checkout" ]'
  expect '[ -f "$work/home/lessons-2/run" ] && [ ! -e "$work/home/lessons-2/build" ]'
  in_folder "$work/home/lessons-2" './run tally01'
  expect 'says "Building tally01" && grep -q "^cmake -S . -B build" <<<"$calls"'
  # Without HOME, the copy goes to the home that the password database gives, written out, for a
  # shell without HOME finds a home of its own for "~", if any. Where that home is missing, the
  # user is told what to do but given no command that would fail.
  rm -rf "$work/home" "$work/passwd home" && mkdir -p "$work/passwd home/lessons"
  NO_HOME=1 PASSWD_HOME="$work/passwd home" IN_NAMESPACE=1 READ_ONLY=1 \
    outcome "a read-only checkout, without HOME" ./run "my lesson's"
  expect '[ $code = 1 ] && [ "$(lines)" = 1 ] && only_looked'
  expect "says \" '$work/passwd home/lessons-2' && \""
  NO_HOME=1 run_advice "for instance:"
  expect '[ -z "$(ls "$work/passwd home/lessons")" ] && [ -f "$work/passwd home/lessons-2/run" ]'
  NO_HOME=1 in_folder "$work/passwd home/lessons-2" './run tally01'
  expect 'says "Building tally01"'
  for home in "$work/nowhere" ""; do
    PASSWD_HOME=$home NO_HOME=1 IN_NAMESPACE=1 READ_ONLY=1 \
      outcome "a read-only checkout, without HOME, the home '$home'" ./run "my lesson's"
    expect '[ $code = 1 ] && says "cannot write there. Copy the folder, without its build/, to a"'
    expect '[ "$(lines)" = 1 ] && ! says "cp " && ! says "~"'
  done
else
  echo "Skipped the read-only checkout: no mount namespace can be made here."
fi

# A checkout that its modes keep from being written: the user's own is made writable, and another's
# is copied, and the copy made writable, for cp keeps the modes. Either way ./run then builds.
if can_be_a_user; then
  while IFS='#' read -r uid told advice folder; do
    rm -rf "$work/home" && mkdir "$work/home"
    BEFORE='mkdir build && chmod -R a-w .' UNPRIVILEGED=1 FAKE_UID=$uid \
      outcome "a checkout without write permission, to user $uid" ./run "my lesson's"
    expect '[ $code = 1 ] && [ "$(lines)" = 1 ] && says "cannot write there. " && says "$told $advice"'
    expect only_looked
    run_advice "$told"
    expect '[ -z "$(find "$folder" ! -perm -u+w)" ]'
    UNPRIVILEGED=1 FAKE_UID=$uid in_folder "$folder" './run tally01'
    expect 'says "Building tally01" && grep -q "^cmake -S . -B build" <<<"$calls"'
  done <<END
$my_uid#Make it writable:#chmod -R u+w '$work/my lesson'\''s'#$work/my lesson's
4242#for instance:#cp -r '$work/my lesson'\''s' $work/home/lessons && chmod -R u+w $work/home/lessons#$work/home/lessons
END
  UNPRIVILEGED=1 FAKE_UID=$my_uid outcome "a build folder of the user's without write permission" \
    'mkdir build; chmod a-w build; ./run' "my lesson's"
  expect '[ $code = 1 ] && [ "$(lines)" = 1 ] && says "cannot write there"'
  run_advice "Make it writable:"
  expect '[ -z "$(find "$work/my lesson'"'"'s/build" ! -perm -u+w)" ]'
else
  echo "Skipped the checkouts without write permission: root cannot put off its powers here."
fi

# Arguments that a command cannot use: what is wrong, the usage, exit 2, and nothing started or
# made.
while IFS='#' read -r command first usage; do
  outcome "$command" "$command"
  expect '[ $code = 2 ] && [ "$(sed -n 1p <<<"$out")" = "$first" ]'
  expect '[ "$(sed -n 2p <<<"$out")" = "$usage" ] && [ -z "$calls" ] && made_nothing'
done <<'END'
./run tally01 tally02#./run starts one lesson, and was given 2 names.#usage: ./run [LESSON]
./run ''#There is no lesson ''.#usage: ./run [LESSON]
./run $'tally01\nx'#There is no lesson $'tally01\nx'.#usage: ./run [LESSON]
./run $'tally01\ntally02'#There is no lesson $'tally01\ntally02'.#usage: ./run [LESSON]
./run tally#There is no lesson 'tally'.#usage: ./run [LESSON]
./screens $'tally01\nx' right 1#There is no lesson $'tally01\nx'.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./screens tally01 right 1 extra#./screens takes at most three words, and was given 4.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./screens tally01 wrong 1#The student is right, mistaken or random, not wrong.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./screens tally01 random 4294967296#The seed 4294967296 is not a whole number from 0 to 2147483647.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./screens tally01 random 2147483648#The seed 2147483648 is not a whole number from 0 to 2147483647.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./screens tally01 random 18446744073709551617#The seed 18446744073709551617 is not a whole number from 0 to 2147483647.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./screens tally01 random -1#The seed -1 is not a whole number from 0 to 2147483647.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./screens tally01 ''#The student is right, mistaken or random, not ''.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./screens tally01 right ''#The seed '' is not a whole number from 0 to 2147483647.#usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]
./test foo#./test takes ctest's options, and 'foo' is not one.#usage: ./test [CTEST OPTION...]
./test -R judging ''#./test takes ctest's options, and '' is not one.#usage: ./test [CTEST OPTION...]
./test -V -R#The option -R wants a value after it.#usage: ./test [CTEST OPTION...]
./test -j ''#The option -j wants a value after it.#usage: ./test [CTEST OPTION...]
./test --test-dir elsewhere#'--test-dir' is not one of ctest's options that ./test passes on.#usage: ./test [CTEST OPTION...]
./test '-R x'#'-R x' is not one of ctest's options that ./test passes on.#usage: ./test [CTEST OPTION...]
./test -R=#'-R=' is not one of ctest's options that ./test passes on.#usage: ./test [CTEST OPTION...]
bench/run one two#bench/run builds in one folder, and was given 2 names.#usage: bench/run [BUILD_FOLDER]
bench/run ''#The name of the build folder is empty.#usage: bench/run [BUILD_FOLDER]
bench/run -x#bench/run has no option '-x'; a folder of that name is ./-x.#usage: bench/run [BUILD_FOLDER]
END
# -h and --help show the usage, and start and make nothing.
for command in ./run ./test "./test -R judging" ./screens "./screens tally01" bench/run; do
  for option in -h --help; do
    outcome "$command $option" "$command $option"
    expect '[ $code = 0 ] && [ "$(sed -n 1p <<<"$out")" = "usage: ${command%% *} $(usage_of "$command")" ]'
    expect '[ -z "$calls" ] && made_nothing'
  done
done
# ctest's options reach ctest after those of ./test, so that they have the last word, and a word
# that follows one of them as its value is taken as that.
while IFS='#' read -r options; do
  FAKE_UID=0 outcome "./test $options" "./test $options"
  expect '[ $code = 0 ] && grep -qx -- "ctest --test-dir build .* --no-tests=error $options" <<<"$calls"'
done <<'END'
-R judging
-j 8 --output-on-failure -E Screens
-j3 -V --repeat until-fail:2 -L foo
-R -V
END
# The largest seed is played, and one with leading zeros is played as the same number.
while read -r seed played; do
  BEFORE='mkdir -p build/tests/lessons && printf "#!%s\necho played \"\$*\"\n" "$BASH" \
    >build/tests/lessons/tally01_screens && chmod +x build/tests/lessons/tally01_screens' \
    FAKE_UID=0 outcome "./screens with the seed $seed" "./screens tally01 mistaken $seed"
  expect 'grep -qx "cmake --build build --target tally01_screens --parallel 4" <<<"$calls"'
  expect '[ $code = 0 ] && says "played build/screens/tally01-mistaken-$played mistaken $played"'
done <<'END'
2147483647 2147483647
007 7
END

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
expect '[ $code = 2 ] && says "usage: ./screens LESSON [right|mistaken|random] [SEED from 0 to 2147483647]"'

echo "$passes passed, $failures failed"
[ $failures = 0 ]
