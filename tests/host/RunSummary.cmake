# scripts/run's own lines around the host's: the shots' directory first, and
# one summary line last (the road done or where it stopped, the frames, the
# shots written and their directory).
#   -DHOST=<talvessa2> -DSOURCE=<repository> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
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
