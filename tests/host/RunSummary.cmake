# scripts/run's own lines around the host's: the shots' directory first, and
# one summary line last (the road done or where it stopped, the frames, the
# shots written and their directory).
#   -DHOST=<talvessa2> -DSOURCE=<repository> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Leaks are checked at exit, the GL driver's own suppressed (RunHost.cmake).
set(ENV{ASAN_OPTIONS} "detect_leaks=1:intercept_tls_get_addr=0")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/../lsan.supp")
set(ENV{TV2_ENGINE_WRITABLE_DIR} "${WORK}/data/")
set(ENV{TV2_HOST_DEMO_DIR} "${SOURCE}/demo")
set(ENV{TV2_RUN_HOST} "${HOST}")

function(run_script expected)
  execute_process(COMMAND "${SOURCE}/scripts/run" ${ARGN} WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected)
    message(FATAL_ERROR "scripts/run ${ARGN} exited ${code}, not ${expected}:\n${out}\n${err}")
  endif()
  string(REGEX REPLACE "\n$" "" out "${out}")
  string(REGEX MATCH "^[^\n]*" first "${out}")
  string(REGEX MATCH "[^\n]*$" last "${out}")
  set(FIRST "${first}" PARENT_SCOPE)
  set(LAST "${last}" PARENT_SCOPE)
  set(OUT "${out}\n${err}" PARENT_SCOPE)
endfunction()

# To the unit box and its frames: the road is done.
run_script(0 --scene 2100 --frames 20 --width 90 --height 160 --scene-shots shots)
if(NOT FIRST STREQUAL "screenshots of each screen: ${WORK}/shots")
  message(FATAL_ERROR "the first line does not name the shots' directory: \"${FIRST}\"\n${OUT}")
endif()
file(GLOB pngs "${WORK}/shots/*.png")
list(LENGTH pngs count)
if(count EQUAL 0 OR NOT LAST MATCHES "^scripts/run: the road is done; ([0-9]+) frame\\(s\\); ${count} shot\\(s\\) written in ${WORK}/shots$"
   OR CMAKE_MATCH_1 LESS 20)
  message(FATAL_ERROR "the last line does not sum the run up (${count} shots): \"${LAST}\"\n${OUT}")
endif()
# Ten frames do not reach home: the summary says where the road stopped.
run_script(1 --frames 10 --no-render)
if(NOT LAST MATCHES "^scripts/run: the road stopped before the home screen: the frame cap ended the run after 10 frames \\(screen [0-9]+, scene id -?[0-9]+\\); 10 frame\\(s\\)$")
  message(FATAL_ERROR "the last line does not say where the road stopped: \"${LAST}\"\n${OUT}")
endif()
# A scene id no screen has: the host refuses it before its first frame,
# with one line naming the id, and the summary says so with its exit 2.
string(TIMESTAMP before "%s")
run_script(2 --scene 4101 --frames 900 --width 90 --height 160 --scene-shots shots-refused)
string(TIMESTAMP after "%s")
math(EXPR took "${after} - ${before}")
# Its launch only: well within the seconds the road home would take here.
if(took GREATER 10)
  message(FATAL_ERROR "the refused id took ${took} s:\n${OUT}")
endif()
string(REPLACE ";" "," plain "${OUT}")
string(REGEX MATCHALL "[^\n]*scene id 4101[^\n]*" named "${plain}")
list(FILTER named EXCLUDE REGEX "^scripts/run: ")
list(LENGTH named lines)
if(NOT lines EQUAL 1 OR NOT named MATCHES "scene id 4101: the scene factory builds no screen for it")
  message(FATAL_ERROR "the host does not name the id in one line (${lines}): ${named}\n${OUT}")
endif()
if(OUT MATCHES "scene id entered")
  message(FATAL_ERROR "the host walked the road before refusing 4101:\n${OUT}")
endif()
if(NOT LAST MATCHES "^scripts/run: the run failed \\(exit 2\\): scene id 4101: the scene factory builds no screen for it; 0 frame\\(s\\); 0 shot\\(s\\) written in ${WORK}/shots-refused$")
  message(FATAL_ERROR "the last line does not sum the refused id up: \"${LAST}\"\n${OUT}")
endif()
# An unknown option: one line, exit 2, the summary last.
run_script(2 --scene 2100 --fraems 20)
string(REPLACE ";" "," plain "${OUT}")
string(REGEX MATCHALL "[^\n]*--fraems[^\n]*" named "${plain}")
list(FILTER named EXCLUDE REGEX "^scripts/run: ")
list(LENGTH named lines)
if(NOT lines EQUAL 1 OR NOT LAST MATCHES "^scripts/run: the run failed \\(exit 2\\): unknown option '--fraems'")
  message(FATAL_ERROR "an unknown option does not end in one line and the summary: \"${LAST}\"\n${OUT}")
endif()
# The host typed alone walks to home whatever its count: the unit menu's
# walk included, it stops at home after the summon, exit 0.
execute_process(COMMAND "${HOST}" --no-render RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT "${out}${err}" MATCHES "the home scene runs: the road is done after")
  message(FATAL_ERROR "the host alone did not walk to home (exit ${code}):\n${out}\n${err}")
endif()
