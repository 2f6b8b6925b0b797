#!/usr/bin/env bash
# Runs the command check on small trees written here: a tree whose scripts
# call only listed commands passes; a command called but not listed, in a
# script, in a command substitution, behind a wrapper or run by a CMake file,
# fails naming it; a listed command whose package scripts/deps does not
# install fails naming the package.
set -uo pipefail
check=$(cd "$(dirname "$0")" && pwd)/check-commands.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tree() {  # tree NAME: a fresh tree with the list and deps below
  local dir=$work/$1
  mkdir -p "$dir/scripts" "$dir/tests" "$dir/.ci"
  cat >"$dir/scripts/deps" <<'DEPS'
#!/usr/bin/env bash
PACKAGES=(
  cmake
  git
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W "$p" >/dev/null 2>&1 || missing+=("$p")
done
DEPS
  cat >"$dir/scripts/commands" <<'LIST'
# command package
bash       minbase
cat        minbase
dirname    minbase
grep       minbase
sed        minbase
dpkg-query minbase
apt-get    minbase
nice       minbase
cmake      cmake
git        git
sudo       -
LIST
  echo "$dir"
}

expect() {  # expect WHAT STATUS PATTERN DIR
  local what=$1 status=$2 pattern=$3 dir=$4 out rc
  out=$(bash "$check" "$dir" 2>&1)
  rc=$?
  if [[ $rc -ne $status ]] || ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL: $what: exit $rc (wanted $status), output:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

# Builtins, keywords, functions, assignments, project paths and variables
# are not commands; wrappers hand on to the command they run.
clean=$(tree clean)
cat >"$clean/scripts/run" <<'RUN'
#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.." 2>/dev/null || true
usage() { sed -n '2,3p' "$0"; }
args=(--frames 30 --tap 1,2)
for a in "$@"; do
  case "$a" in
    -h|--help) usage; exit 0 ;;
    *[!0-9]*) args+=("$a") ;;
  esac
done
((${#args[@]} > 1)) && echo "many"
SUDO=""
[[ -n ${X:-} ]] && SUDO="sudo"
$SUDO apt-get install -y cmake
DEBIAN_FRONTEND=noninteractive nice -n 5 git status | grep -q clean || true
scripts/deps
build/host/prog --help | grep -c x
while IFS= read -r line; do echo "$line"; done < <(cat /dev/null)
exec cmake --version
RUN
expect "listed commands only" 0 "every one of the [0-9]+ commands" "$clean"

unlisted=$(tree unlisted)
printf '#!/usr/bin/env bash\nn=$(frobnicate --count | sed s/x//)\n' >"$unlisted/scripts/run"
expect "a command substitution's unlisted command" 1 "scripts/run:2: frobnicate" "$unlisted"

wrapped=$(tree wrapped)
printf '#!/usr/bin/env bash\nexec nice -n 10 strace -f true\n' >"$wrapped/.ci/run"
expect "an unlisted command behind wrappers" 1 "\.ci/run:2: strace" "$wrapped"

interp=$(tree interp)
printf '#!/usr/bin/env python3\nprint(1)\n' >"$interp/scripts/table"
expect "an unlisted interpreter" 1 "scripts/table:1: python3" "$interp"

fromcmake=$(tree fromcmake)
cat >"$fromcmake/tests/Check.cmake" <<'CMAKE'
find_program(TIME_TOOL time PATHS /usr/bin NO_DEFAULT_PATH)
execute_process(COMMAND "${HOST}" --x)
execute_process(COMMAND xmllint --noout a.xml
                RESULT_VARIABLE code)
CMAKE
expect "programs a CMake file looks for and runs" 1 "Check.cmake:1: time" "$fromcmake"
expect "the literal program execute_process runs" 1 "Check.cmake:3: xmllint" "$fromcmake"

unpackaged=$(tree unpackaged)
echo "jq         jq" >>"$unpackaged/scripts/commands"
expect "a listed command from a package not installed" 1 "jq comes from jq, which scripts/deps does not install" "$unpackaged"

((failures == 0)) || exit 1
echo "command check: every case as expected"
