# Reads shell and CMake files and prints "file:line: command" for each
# command they call (see check-commands.sh).
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
function note(word) {
  if (word == "" || word in builtin || word in keyword || word in fn) return
  program(word)
}
# A program named outside a shell (a CMake file, a script's first line):
# no builtins or keywords there.
function program(word) {
  if (word ~ /^[$"\x27\-0-9]/ || word ~ /[\/=<>*?\[\]$"\x27\\]/) return
  print FILENAME ":" FNR ": " word
}
# Reads one command line: every simple command in it, and every command
# substitution inside, innermost first.
function line_commands(s,    n, parts, i, words, w, k, m, inner, at, len) {
  while (match(s, /\$\([^()]*\)/)) {
    at = RSTART
    len = RLENGTH
    inner = substr(s, at + 2, len - 3)
    s = substr(s, 1, at - 1) "$V" substr(s, at + len)
    line_commands(inner)
  }
  gsub(/"[^"]*"/, "\"\"", s)
  gsub(/\(\([^()]*\)\)/, " ", s)
  gsub(/[A-Za-z_][A-Za-z_0-9]*\+?=\([^()]*\)/, " ", s)
  sub(/(^|[ \t])#.*/, "", s)
  gsub(/&&|\|\||[;|&(){}`!]/, "\n", s)
  n = split(s, parts, "\n")
  for (i = 1; i <= n; ++i) {
    m = split(trim(parts[i]), words, /[ \t]+/)
    k = 1
    while (k <= m && words[k] ~ /^[A-Za-z_][A-Za-z_0-9]*(\[[^]]*\])?\+?=/) ++k
    if (k > m) continue
    w = words[k]
    if (w == "for" || w == "case" || w == "select" || w == "function") continue
    while (k <= m && (w in keyword)) { ++k; w = words[k] }
    while (k <= m && (w in wrapper)) {
      if (!(w in builtin)) note(w)
      ++k
      while (k <= m && (words[k] ~ /^-/ || words[k] ~ /^[0-9.]+[smhd]?$/)) ++k
      w = words[k]
    }
    if (k > m) continue
    if (w ~ /^"?\$[A-Za-z_]/ && k < m && words[k + 1] ~ /^[A-Za-z][A-Za-z0-9._+-]*$/) w = words[k + 1]
    note(w)
  }
}
BEGIN {
  split("alias bg bind break builtin caller cd command compgen complete continue declare dirs disown echo enable eval exec exit export false fc fg getopts hash help history jobs kill let local logout mapfile popd printf pushd pwd read readarray readonly return set shift shopt source suspend test times trap true type typeset ulimit umask unalias unset wait . : [ [[ ]]", b, " ")
  for (i in b) builtin[b[i]] = 1
  split("if then else elif fi do done while until in esac time coproc ]] !", k, " ")
  for (i in k) keyword[k[i]] = 1
  split("exec command nice timeout sudo env", v, " ")
  for (i in v) wrapper[v[i]] = 1
}
FNR == 1 {
  shell = 0
  inlist = 0
  heredoc = ""
  cmake = FILENAME ~ /(\.cmake|CMakeLists\.txt)$/
  for (f in fn) delete fn[f]
  if ($0 ~ /^#!/) {
    interp = $0
    sub(/^#![ \t]*/, "", interp)
    if (interp ~ /^\/usr\/bin\/env[ \t]/) sub(/^\/usr\/bin\/env[ \t]+/, "", interp)
    sub(/[ \t].*/, "", interp)
    sub(/.*\//, "", interp)
    program(interp)
    shell = interp == "bash" || interp == "sh"
  }
  # A whole shell file read once ahead for its functions.
  if (shell) {
    while ((getline l < FILENAME) > 0)
      if (match(l, /^[ \t]*(function[ \t]+)?[A-Za-z_][A-Za-z_0-9-]*[ \t]*\(\)/)) {
        name = substr(l, RSTART, RLENGTH)
        sub(/^[ \t]*(function[ \t]+)?/, "", name)
        sub(/[ \t]*\(\)$/, "", name)
        fn[name] = 1
      }
    close(FILENAME)
  }
  if (FILENAME ~ /\.sh$/) shell = 1
}
# A here-document's lines are data, up to its end word.
shell && heredoc != "" {
  l = $0
  sub(/^\t+/, "", l)
  if (l == heredoc) heredoc = ""
  next
}
# A list assignment over several lines holds words, not commands.
shell && inlist {
  if ($0 ~ /^[^#]*\)/) inlist = 0
  next
}
shell && FNR > 1 {
  s = $0
  if (s ~ /^[ \t]*[A-Za-z_][A-Za-z_0-9]*\+?=\([^)]*$/) { inlist = 1; next }
  if (match(s, /<<-?[ \t]*[\x27"]?[A-Za-z_][A-Za-z_0-9]*/) && substr(s, RSTART + 2, 1) != "<") {
    heredoc = substr(s, RSTART + 2, RLENGTH - 2)
    gsub(/[-\x27" \t]/, "", heredoc)
  }
  gsub(/\x27[^\x27]*\x27/, "\x27\x27", s)
  gsub(/\$\{[^}]*\}/, "$V", s)
  line_commands(s)
}
cmake {
  s = $0
  sub(/(^|[ \t])#.*/, "", s)
  if (match(s, /find_program\([ \t]*[A-Za-z_0-9]+[ \t]+(NAMES[ \t]+)?[A-Za-z0-9._+-]+/)) {
    w = substr(s, RSTART, RLENGTH)
    sub(/.*[ \t]/, "", w)
    program(w)
  }
  if (s ~ /execute_process\(/) inexec = 1
  if (inexec) {
    t = s
    while (match(t, /COMMAND[ \t]+"?[A-Za-z][A-Za-z0-9._+-]*"?([ \t)]|$)/)) {
      w = substr(t, RSTART + 7, RLENGTH - 7)
      gsub(/[ \t")]/, "", w)
      program(w)
      t = substr(t, RSTART + RLENGTH)
    }
    if (s ~ /\)[ \t]*$/ && s !~ /\([^)]*$/) inexec = 0
  }
}
