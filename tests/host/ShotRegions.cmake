# What a player must see on a host shot, from the pixels of named regions in
# UI units of the design view the last run logged (HOST_LOG); REGION is the
# region tool (tests/host/ShotRegion.cpp).

# The design view of the last run: "design resolution WxH".
function(shot_design out_w out_h)
  string(REGEX MATCHALL "design resolution [0-9]+x[0-9]+" designs "${HOST_LOG}")
  if(NOT designs)
    message(FATAL_ERROR "the run logged no design resolution:\n${HOST_LOG}")
  endif()
  list(GET designs -1 design)
  string(REGEX MATCH "([0-9]+)x([0-9]+)" _ "${design}")
  set(${out_w} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${out_h} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

function(run_region_tool what shot)
  if(NOT REGION)
    message(FATAL_ERROR "no region tool given (-DREGION=...)")
  endif()
  expect_png("${shot}")
  shot_design(w h)
  execute_process(COMMAND "${REGION}" "${shot}" ${w} ${h} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} (${shot}, region ${ARGN} of the ${w}x${h} view): ${out}${err}")
  endif()
endfunction()

# The region (x y w h) stands apart from the background region (bx by bw bh):
# something is drawn there.
function(expect_region_differs what shot x y w h bx by bw bh)
  run_region_tool("${what}" "${shot}" differs ${x} ${y} ${w} ${h} ${bx} ${by} ${bw} ${bh})
endfunction()

# The region (x y w h) is no one flat colour: a button or picture, not a
# blank place.
function(expect_region_filled what shot x y w h)
  run_region_tool("${what}" "${shot}" filled ${x} ${y} ${w} ${h})
endfunction()
