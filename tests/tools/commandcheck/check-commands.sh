#!/usr/bin/env bash
# The command check: every command that the scripts, CI and the tests of a
# tree call is listed in its scripts/commands, and every package named there
# is one scripts/deps installs (or "minbase", a minimal Debian's own).
#
#   check-commands.sh ROOT [--installed]
#
# --installed also asks that each listed command be found on this machine.
# Shell files are read, not run: the first word of each simple command (after
# assignments, keywords and wrappers such as exec, nice or timeout), the first
# word of each command substitution, a script's interpreter; in CMake files,
# find_program's names and the literal programs execute_process runs.
# Builtins, the file's own functions and paths (project scripts, built
# programs) are not commands to install.
set -euo pipefail
root=${1:?usage: check-commands.sh ROOT [--installed]}
installed=0
[[ ${2:-} == --installed ]] && installed=1
list=$root/scripts/commands
deps=$root/scripts/deps
[[ -f $list ]] || { echo "no command list $list" >&2; exit 2; }
[[ -f $deps ]] || { echo "no $deps" >&2; exit 2; }

# The packages scripts/deps installs: the words of its PACKAGES=( ... ) array.
packages=" $(sed -n '/^PACKAGES=(/,/^)/p' "$deps" | sed 's/#.*//; s/PACKAGES=(//; s/)//' | tr -s ' \n' ' ') "
declare -A listed=()
failed=0
while read -r cmd pkg _; do
  [[ -z $cmd || $cmd == \#* ]] && continue
  listed[$cmd]=1
  if [[ -z ${pkg:-} ]]; then
    echo "scripts/commands: $cmd names no package" >&2
    failed=1
  elif [[ $pkg != minbase && $pkg != - && $packages != *" $pkg "* ]]; then
    echo "scripts/commands: $cmd comes from $pkg, which scripts/deps does not install" >&2
    failed=1
  fi
  if ((installed)) && [[ $pkg != - ]] && ! type -P "$cmd" >/dev/null; then
    echo "scripts/commands: $cmd ($pkg) is not on this machine" >&2
    failed=1
  fi
done <"$list"

# The files read: the scripts, CI's run, the tests' shell and CMake files.
files=()
for f in "$root"/scripts/* "$root"/.ci/*; do
  [[ -f $f && $f != "$list" ]] && files+=("$f")
done
while IFS= read -r f; do files+=("$f"); done < <(
  find "$root/tests" "$root/cmake" -type f \( -name '*.sh' -o -name '*.cmake' -o -name CMakeLists.txt \) \
    -not -path '*/fixtures/*' 2>/dev/null | sort)

# One line per command called: "file:line: command".
found=$(awk -f "$(dirname "$0")/commands.awk" "${files[@]}" | sort -u)

missing=()
while IFS= read -r entry; do
  [[ -z $entry ]] && continue
  cmd=${entry##*: }
  [[ -n ${listed[$cmd]:-} ]] && continue
  missing+=("$entry")
done <<<"$found"
if ((${#missing[@]})); then
  echo "commands called but not in scripts/commands (add each with its package, and the package to scripts/deps):" >&2
  printf '  %s\n' "${missing[@]#"$root"/}" >&2
  failed=1
fi
((failed == 0)) || exit 1
count=$(sort -u <<<"$(sed 's/.*: //' <<<"$found")" | grep -c . || true)
echo "commands: every one of the $count commands called is listed, and every listed package installed"
