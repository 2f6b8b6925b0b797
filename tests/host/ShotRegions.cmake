# What a player must see on a host shot, from the pixels of named regions in
# UI units of the design view the last run logged (HOST_LOG); REGION is the
# region tool (tests/host/ShotRegion.cpp).

# The design view of the last run: "design resolution WxH"; a run whose
# screens change their view names the shots' one in SHOT_VIEW ("W H").
function(shot_design out_w out_h)
  if(SHOT_VIEW)
    list(GET SHOT_VIEW 0 w)
    list(GET SHOT_VIEW 1 h)
    set(${out_w} ${w} PARENT_SCOPE)
    set(${out_h} ${h} PARENT_SCOPE)
    return()
  endif()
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

# Every pixel of the region (x y w h) is brighter than every pixel of the
# other region (bx by bw bh): shading that falls off from a lit centre.
function(expect_region_brighter what shot x y w h bx by bw bh)
  run_region_tool("${what}" "${shot}" brighter ${x} ${y} ${w} ${h} ${bx} ${by} ${bw} ${bh})
endfunction()

# The region (x y w h) is no one flat colour: a button or picture, not a
# blank place.
function(expect_region_filled what shot x y w h)
  run_region_tool("${what}" "${shot}" filled ${x} ${y} ${w} ${h})
endfunction()

# The region (x y w h) shows text: light strokes on a darker ground.
function(expect_region_text what shot x y w h)
  run_region_tool("${what}" "${shot}" text ${x} ${y} ${w} ${h})
endfunction()

# The region (x y w h) is lit: nearly none of it the bare frame's black.
function(expect_region_lit what shot x y w h)
  run_region_tool("${what}" "${shot}" lit ${x} ${y} ${w} ${h})
endfunction()

# The region (x y w h) is nearly all light: a flash over the picture.
function(expect_region_white what shot x y w h)
  run_region_tool("${what}" "${shot}" white ${x} ${y} ${w} ${h})
endfunction()

# The region (x y w h) is mostly bright colour: a picture, not a grey ground.
function(expect_region_colour what shot x y w h)
  run_region_tool("${what}" "${shot}" colour ${x} ${y} ${w} ${h})
endfunction()

# The region (x y w h) is mostly dark: a greyed or empty place, not a lit picture.
function(expect_region_dark what shot x y w h)
  expect_png("${shot}")
  shot_design(w_ h_)
  execute_process(COMMAND "${REGION}" "${shot}" ${w_} ${h_} lit ${x} ${y} ${w} ${h} RESULT_VARIABLE code
                  OUTPUT_QUIET ERROR_QUIET)
  if(code EQUAL 0)
    message(FATAL_ERROR "${what} (${shot}, region ${x} ${y} ${w} ${h}): it is lit")
  endif()
endfunction()

# The check of the given kind (and its numbers) does not hold in the region:
# what must be absent, as a second star beside a rarity-1 item's one.
function(expect_region_not kind what shot)
  if(NOT REGION)
    message(FATAL_ERROR "no region tool given (-DREGION=...)")
  endif()
  expect_png("${shot}")
  shot_design(w h)
  execute_process(COMMAND "${REGION}" "${shot}" ${w} ${h} ${kind} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "${what} (${shot}, region ${kind} ${ARGN} of the ${w}x${h} view, exit ${code}): ${out}${err}")
  endif()
endfunction()

# At least percent % of the region (x y w h) differs from the same region of
# the other shot: what the field shows beyond its bare background.
function(expect_region_apart what shot x y w h other percent)
  run_region_tool("${what}" "${shot}" apart ${x} ${y} ${w} ${h} "${other}" ${percent})
endfunction()

# The region (x y w h) shows the picture file stretched over it the right
# way round, not its mirror image: a card's face read as printed.
function(expect_region_upright what shot x y w h picture)
  run_region_tool("${what}" "${shot}" upright ${x} ${y} ${w} ${h} "${picture}")
endfunction()
