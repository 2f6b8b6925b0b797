# tv2_glob_sources(<out-var> <dir>...) collects the .cpp/.c files below each dir.
function(tv2_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# tv2_test_suite(<name> DIR <dir> LIBS <libs...>) builds one GoogleTest executable
# from every .cpp below DIR and registers its cases with CTest.
function(tv2_test_suite name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # tv2_suites builds every suite and what they link, nothing else.
  add_dependencies(tv2_suites ${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  # Test commands (and discovery) run through the launcher that repeats a run
  # only when the leak checker itself crashed at exit.
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/rerun-on-sanitizer-fault.sh")
  # A test that forgets its own writable directory still never writes into
  # the user's data directory: the default one points into the build tree.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
    ENVIRONMENT "TV2_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}/tests;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/default-data/${name}")
  # The whole suite once more in one process in file order, and once in a
  # shuffled order: a case that leans on what another left behind, or that
  # leaves something behind, fails in one of them. The seed is fixed so a
  # failure replays.
  add_test(NAME InOrder.${name} COMMAND ${name})
  add_test(NAME Shuffled.${name} COMMAND ${name} --gtest_shuffle --gtest_random_seed=2417)
  foreach(run InOrder Shuffled)
    string(TOLOWER ${run} dir)
    set_tests_properties(${run}.${name} PROPERTIES TIMEOUT 600
      ENVIRONMENT "TV2_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}/tests;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/default-data/${dir}_${name}")
  endforeach()
endfunction()
