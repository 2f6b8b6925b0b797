# scripts/run typed in a directory outside the tree: a relative screenshot,
# shot directory and taps file are read from that directory, and nothing is
# written into the tree.
#   -DHOST=<talvessa2> -DSOURCE=<repository> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
set(here "${WORK}/typed/here")
file(MAKE_DIRECTORY "${here}/taps")
# Leaks are checked at exit, the GL driver's own suppressed (RunHost.cmake).
set(ENV{ASAN_OPTIONS} "detect_leaks=1:intercept_tls_get_addr=0")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/../lsan.supp")
set(ENV{TV2_ENGINE_WRITABLE_DIR} "${WORK}/data/")
set(ENV{TV2_HOST_DEMO_DIR} "${SOURCE}/demo")
set(ENV{TV2_RUN_HOST} "${HOST}")
# A tap well after the home screen stands, on nothing: the file only has to be found.
file(WRITE "${here}/taps/mine.txt" "1000:320,600@5\n")
set(name "relative-shot-${CMAKE_CURRENT_LIST_LINE}.png")
execute_process(COMMAND "${SOURCE}/scripts/run" --scene 1000 --frames 10 --width 90 --height 160
                        --screenshot "${name}" --scene-shots shots --taps taps/mine.txt
                WORKING_DIRECTORY "${here}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "scripts/run from ${here} exited ${code}:\n${out}\n${err}")
endif()
if(NOT EXISTS "${here}/${name}")
  message(FATAL_ERROR "the relative screenshot is not where the command was typed (${here}):\n${out}\n${err}")
endif()
if(EXISTS "${SOURCE}/${name}")
  file(REMOVE "${SOURCE}/${name}")
  message(FATAL_ERROR "the relative screenshot went into the tree")
endif()
file(GLOB shots "${here}/shots/*.png")
if(NOT shots)
  message(FATAL_ERROR "the relative shot directory holds no shot:\n${out}\n${err}")
endif()
# A taps file that cannot be read, typed from outside the tree with no shot
# directory made yet: the host's own line and exit 2, then the summary.
execute_process(COMMAND "${SOURCE}/scripts/run" --scene 1000 --taps taps/none.txt --scene-shots never
                WORKING_DIRECTORY "${here}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "\n$" "" last "${out}")
string(REGEX MATCH "[^\n]*$" last "${last}")
if(NOT code EQUAL 2 OR NOT "${out}${err}" MATCHES "taps/none.txt: cannot be read"
   OR NOT last MATCHES "^scripts/run: the run failed \\(exit 2\\): option --taps: [^;]*taps/none.txt: cannot be read[^;]*; 0 frame\\(s\\); 0 shot\\(s\\) written in ${here}/never$")
  message(FATAL_ERROR "an unreadable taps file from ${here} (exit ${code}) does not end with the summary: \"${last}\"\n${out}\n${err}")
endif()
