# The lines of a host run's log that say what a player sees is not what the
# data should give: a file, frame, texture or constant missing, a stand-in
# drawn in place of a figure, a layout finding ("layout: " lines). A run
# whose log holds one shows a screen with something missing or misplaced.

# What each such line holds, as the engine and the game log them (regular
# expressions, one a line's kind).
set(TV2_MISSING_DATA_LINES
  "cannot bind archive" "is in no bound archive" "no sprite frame" "is missing. read as" "no cue sheet at"
  "is missing from the archives" "a picture of the button" "a picture is missing" "pictures are missing"
  "no cached control" "cannot load" "no texture" "is missing: left out" "missing from the layouts"
  "is missing or its name refused" "not found. drawing plain dots" "not found fukidasi")
set(TV2_STAND_IN_LINES "a stand-in shows")
# A layout finding's line starts with its level and the host's road tag.
set(TV2_LAYOUT_LINES "(\\[[DIWE]\\] )?(road: )?layout: ")

# The finding lines of the log, each indented on a line of its own, into out.
function(log_findings out log)
  set(found "")
  set(found_lines "")
  # A line's semicolons would split it in the list of lines found.
  string(REPLACE ";" "," log "\n${log}")
  foreach(kind IN LISTS TV2_MISSING_DATA_LINES TV2_STAND_IN_LINES)
    string(REGEX MATCHALL "[^\n]*${kind}[^\n]*" lines "${log}")
    list(APPEND found_lines ${lines})
  endforeach()
  string(REGEX MATCHALL "\n${TV2_LAYOUT_LINES}[^\n]*" lines "${log}")
  list(APPEND found_lines ${lines})
  foreach(line IN LISTS found_lines)
    string(STRIP "${line}" line)
    string(APPEND found "  ${line}\n")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Fails naming every finding line of the log.
function(expect_no_log_findings what log)
  log_findings(found "${log}")
  if(found)
    message(FATAL_ERROR "${what}: its log says something is missing, stands in or is misplaced:\n${found}")
  endif()
endfunction()
