# Runs the host executable the way a person would and checks what it leaves.
#   -DHOST=<talvessa2> -DREGION=<tv2shotregion> -DWORK=<dir> -DMODE=screenshot|shots|badargs|game|layers|controls|thumbnails|gauges|story|unitviews|summonerviews|views|unitconfirm|road|roadshots|roadstory|scene2100|battlepanels|scene2000|unitfusion|storymenu|unitdetail|scenetaps|scenemission|battleshot|battlemenu|missionmemory|gameovershot|bonusroad|scene2600|cutinarrange|itemunique|fusionitems|arenarecords|unitcomment|rankingroad|timeattackroad|friendroad|scene4000|scene9000|xqbsword|xqbrush|xqbrhythm|xqbrepeat|scene9500|scene7000|scene7200|scene7500|scene7800|scene5000|scene5020|scene5400|scene24040|scene24010|unitevodetail|scene5010|scene5100|scene5500|scene7110|itembox|unitevoroad|scene21010|scene24050|scene4302|scene5420|scene5410|xqbbarred|scene21340|scene31010|scene21200|unitsell|scene4220|scene4301|itemdeck|scene30000|scene30500|scene8000|scene8610|scene8700|defence|descriptionpage|unitpage|armspage|cardpieces|story_puzzle|unitdict|dimention|scene8300|scene8620|scene30100|scene8400|recipeitem|reciperoad|scene8630|recipesphere|scene8650|recipearms|shop|scene7900|scene30400|scene30410|scene30420|scene30430|librarystory|libraryreplay|scene30111|scene30112|scene30600|xqbpreview|armsdict|itemdict|roadwhole|roadlose|roadrepeat|trade|effectssimple|effectssprite|effectsline|effectslaser|effectsquad|effectstrail|effectsemitters|effectspolygon|effectsring|effectsaxistrail|effectscrosstrail|effectsmodel|effectsmass|effectspolylineaxis|effectspolylinepath|effectspolylinelinks|battlemarks|scene8410|roadshort (-DMISSION=<id>) [-DDEMO=<demo dir>]
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Leaks are checked at exit, as in the suites: a run must free what its
# screens made. The GL driver's own leaks are suppressed by the suites' list;
# intercept_tls_get_addr=0 for the same reason as in
# tests/rerun-on-sanitizer-fault.sh (the checker's tracer and the driver's TLS).
set(tv2_asan_options "detect_leaks=1:intercept_tls_get_addr=0")
set(ENV{ASAN_OPTIONS} "${tv2_asan_options}")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/../lsan.supp")
set(ENV{TV2_ENGINE_WRITABLE_DIR} "${WORK}/data/")
if(DEMO)
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/ShotRegions.cmake")

# The runs whose standing screens the layout check finds clear: a "layout:"
# line fails them. The others log their findings until they are mended.
set(tv2_layout_clean_modes scene4000 scene4301 scene5000 scene5100 scene5400 scene5410 scene7000 scene7110 scene7200
    scene7800 scene7900 scene8000 scene8400 scene30100 scene30410 scene30420 scene30430 scene30500 scene24010
    recipeitem reciperoad cardbattle unitdict armsdict quelhun laboratory road960)

function(run_host expected_code)
  execute_process(COMMAND "${HOST}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "talvessa2 ${ARGN}: exit ${code}, expected ${expected_code}\n${out}\n${err}")
  endif()
  # A request the demo server does not know fails the check: every screen a
  # run reaches has its answer in the demo data.
  string(REGEX MATCH "demo game server: unknown request [^\n]*" unknown "${out}${err}")
  if(unknown)
    message(FATAL_ERROR "talvessa2 ${ARGN}: ${unknown}\n${out}\n${err}")
  endif()
  string(REGEX MATCHALL "layout: [^\n]*" findings "${out}${err}")
  if(findings)
    string(REPLACE ";" "\n" findings "${findings}")
    list(FIND tv2_layout_clean_modes "${MODE}" clean)
    if(NOT clean EQUAL -1)
      message(FATAL_ERROR "talvessa2 ${ARGN}: a standing screen is collided, cut or empty:\n${findings}")
    endif()
    message(STATUS "talvessa2 ${ARGN}: layout findings:\n${findings}")
  endif()
  # Weighed above: the checks below read what the run says without them,
  # and expect_no_layout_finding reads them alone.
  set(HOST_LAYOUT "${findings}" PARENT_SCOPE)
  string(REGEX REPLACE "[^\n]*layout: [^\n]*\n" "" log "${out}${err}")
  set(HOST_LOG "${log}" PARENT_SCOPE)
endfunction()

function(expect_png path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "no PNG written at ${path}")
  endif()
  file(READ "${path}" head LIMIT 8 HEX)
  if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${path} is not a PNG (starts ${head})")
  endif()
endfunction()

function(expect_log text)
  string(FIND "${HOST_LOG}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "host log lacks \"${text}\":\n${HOST_LOG}")
  endif()
endfunction()

# The layout check said nothing of the screen (its scene id) on the run.
function(expect_no_layout_finding what id)
  string(REGEX MATCH "layout: scene ${id} \\([^\n]*" found "${HOST_LAYOUT}")
  if(found)
    message(FATAL_ERROR "${what}: the layout check found ${found}")
  endif()
endfunction()

# Fails naming the first of the texts (ARGN) the log holds: each is how the
# engine or the game says a file, frame or sound is missing.
function(expect_nothing_missing what log)
  # The layout check's lines name the pictures they weigh, missing or not.
  string(REGEX REPLACE "layout: [^\n]*" "" log "${log}")
  foreach(missing IN LISTS ARGN)
    string(FIND "${log}" "${missing}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "${what} (\"${missing}\"):\n${log}")
    endif()
  endforeach()
endfunction()

# Each text of ARGN logged after the one before it.
function(expect_in_order what)
  set(rest "${HOST_LOG}")
  foreach(step IN LISTS ARGN)
    string(FIND "${rest}" "${step}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${what}: \"${step}\" not logged after the previous step:\n${HOST_LOG}")
    endif()
    math(EXPR from "${found} + 1")
    string(SUBSTRING "${rest}" ${from} -1 rest)
  endforeach()
endfunction()

# Each scene id of ARGN entered after the one before it.
function(expect_screens_in_order what)
  set(steps "")
  foreach(id IN LISTS ARGN)
    list(APPEND steps "scene id entered: ${id}\n")
  endforeach()
  expect_in_order("${what}" ${steps})
endfunction()

# The road's shot of each moment of ARGN ("ID_MOMENT"), taken into dir.
function(expect_moment_shots dir)
  foreach(moment IN LISTS ARGN)
    string(REGEX MATCH "shows its [a-z0-9]+: shot ([0-9]+)_scene_${moment}.png\n" shot "${HOST_LOG}")
    if(NOT shot)
      message(FATAL_ERROR "no shot of ${moment} was taken:\n${HOST_LOG}")
    endif()
    expect_png("${dir}/${CMAKE_MATCH_1}_scene_${moment}.png")
  endforeach()
endfunction()

if(MODE STREQUAL "screenshot")
  run_host(0 --demo --frames 5 --width 360 --height 640 --screenshot "${WORK}/shot.png")
  expect_png("${WORK}/shot.png")
  expect_log("ran 5 frames")
  # The engine demo in the frame's own 360x640 pixels: its title, the
  # spinning disc, the star and the selected cell of the strip below.
  set(SHOT_VIEW 360 640)
  expect_region_text("the demo's title is not drawn" "${WORK}/shot.png" 95 35 170 40)
  expect_region_colour("the disc is not drawn" "${WORK}/shot.png" 145 140 70 70)
  expect_region_colour("the star is not drawn" "${WORK}/shot.png" 150 400 60 50)
  expect_region_colour("the strip's selected cell is not drawn" "${WORK}/shot.png" 30 545 75 60)
elseif(MODE STREQUAL "shots")
  run_host(0 --demo --frames 6 --width 180 --height 320 --shot-every 3 "${WORK}/shots")
  file(GLOB shots "${WORK}/shots/*.png")
  list(LENGTH shots count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "expected 2 shots for 6 frames every 3, found ${count}: ${shots}")
  endif()
  foreach(s IN LISTS shots)
    expect_png("${s}")
  endforeach()
elseif(MODE STREQUAL "game")
  # Ten frames cannot reach the home screen: the run says where it stopped and fails.
  run_host(1 --frames 10 --no-render)
  expect_log("the road stopped before the home screen: the frame cap ended the run after 10 frames")
  expect_log("Talvessa2")
  expect_log("StartupScene")
  # Registered by objects nothing else refers to: the linker keeps them only
  # through the launch.
  expect_log("console topics: ECHO FILE HELLO HELP HIGH_AND_LOW NODE SPRITE TEXTURE VIRTUAL_FILE")
  expect_log("scene ids registered: 1 7 10 11 15 17 20 21 22 30 31 32 33 34 35 36 37 50 51 52 53 100 101 102 103 104 140 141 142 143 144 145 1000 1900 2000 2005 2010 2100 2200 2310 2320 2330 2340 2400 2410 2420 2430 2500 2510 2600 2610 2612 2900 3000 3001 3300 3310 3320 3330 3340 3400 3410 4000 4100 4110 4120 4220 4301 4302 5000 5001 5010 5011 5020 5100 5110 5400 5401 5410 5420 5500 5510 7000 7100 7110 7120 7130 7200 7300 7302 7400 7420 7500 7510 7800 7900 8000 8200 8220 8300 8400 8410 8510 8610 8620 8630 8631 8650 8700 9000 9001 9500 9501 10000 10010 10020 10040 10050 10080 10100 11000 11001 11010 11100 11200 11300 11400 11500 11600 11700 11800 11900 12000 12010 12011 12100 12101 12111 13000 13001 13010 13020 13200 14000 14001 14002 14005 14007 15000 15100 15200 15300 16500 16504 16505 16507 16508 21010 21110 21200 21210 21211 21300 21310 21320 21330 21331 21340 21402 21403 21404 24000 24010 24040 24050 30000 30100 30110 30111 30112 30113 30120 30130 30400 30410 30420 30430 30440 30500 30600 30601 30602 30603 30700 31010 31011 31020 31030 31040 32000 32001 32002 33000 33100 33200 33300 35000 35010 35020 41000 41100 50000 50010 50110 50200 50210 50220 50221 50230 50300 50330 50400 50410 50500 80020\n")
elseif(MODE STREQUAL "layers")
  # The unit box's clipped, scrolling grid (units of the 640x1136 view): a
  # drag up over it carries the rows up, so the grid shows other cells than
  # at its entry, while the category tabs above it and the footer below stay
  # as they were: the clip keeps the list inside its window.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 2100 --frames 60 --width 360 --height 640 --screenshot "${WORK}/still.png")
  expect_screens_in_order("the road to the unit box" 1000 2100)
  file(REMOVE_RECURSE "${WORK}/scroll")
  run_host(0 --scene 2100 --taps "${DEMO}/taps/unit-box-scroll.taps" --until-done --frames 3000 --width 360
           --height 640 --scene-shots "${WORK}/scroll")
  expect_in_order("the drag over the grid" "scene id entered: 2100\n" "road: drag at UI (320, 700), frame 60 of scene id 2100"
    "the run ends on scene id 2100\n")
  file(GLOB shot "${WORK}/scroll/*_scene_2100.png")
  expect_region_apart("the grid did not scroll" "${shot}" 32 395 560 500 "${WORK}/still.png" 50)
  expect_region_not(apart "the list is drawn over the category tabs" "${shot}" 20 320 580 40 "${WORK}/still.png" 1)
  expect_region_not(apart "the list is drawn over the footer" "${shot}" 0 955 640 90 "${WORK}/still.png" 5)
  unset(SHOT_VIEW)
  expect_nothing_missing("the unit box lacks something in the demo data" "${HOST_LOG}"
    "no image" "is in no bound archive" "no sprite frame named" "cannot bind archive")
elseif(MODE STREQUAL "controls")
  # The toolkit's controls as the repetition options (12100) show them,
  # before and after the player's touches (units of the 640x1136 view):
  # the switch's lit half moves from OFF to ON, the count slider's knob
  # dragged right leaves its bar filled, and the helper radio group's mark
  # moves from the first choice to the second.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 12100 --frames 200 --width 360 --height 640 --screenshot "${WORK}/before.png")
  expect_screens_in_order("the road to the repetition options" 1000 12100)
  set(first_log "${HOST_LOG}")
  file(REMOVE_RECURSE "${WORK}/after")
  run_host(0 --scene 12100 --taps "${DEMO}/taps/repeat-options-controls.taps" --until-done --frames 3000 --width 360
           --height 640 --scene-shots "${WORK}/after")
  expect_in_order("the touches" "scene id entered: 12100\n" "road: tap at UI (217, 428), frame 60 of scene id 12100"
    "road: drag at UI (156, 609), frame 80 of scene id 12100" "road: tap at UI (44, 765), frame 120 of scene id 12100"
    "the run ends on scene id 12100\n")
  file(GLOB after "${WORK}/after/*_scene_12100.png")
  set(before "${WORK}/before.png")
  # Each control's region lit in colour on one shot and not on the other.
  foreach(control "the switch's ON half;156 500 123 33;${after};${before}"
                  "the switch's OFF half;336 500 123 33;${before};${after}"
                  "the count slider's bar;165 688 240 12;${after};${before}"
                  "the first helper choice's mark;30 790 40 30;${before};${after}"
                  "the second helper choice's mark;30 840 40 30;${after};${before}")
    list(GET control 0 what)
    list(GET control 1 region)
    list(GET control 2 lit)
    list(GET control 3 unlit)
    separate_arguments(region)
    expect_region_colour("${what} is not lit where it should be" "${lit}" ${region})
    expect_region_not(colour "${what} is lit where it should not be" "${unlit}" ${region})
  endforeach()
  unset(SHOT_VIEW)
  foreach(log IN ITEMS "${first_log}" "${HOST_LOG}")
    expect_nothing_missing("the repetition options lack something in the demo data" "${log}"
      "no image" "is in no bound archive" "no sprite frame named" "cannot bind archive" "cannot load" "no cached control")
  endforeach()
elseif(MODE STREQUAL "thumbnails")
  # The thumbnails as the boxes show them (units of the 640x1136 view): the
  # unit box's first row of unit thumbnails in their element frames, apart
  # from the grid's ground, with the first one's level under its picture;
  # the item box's first row of item thumbnails in their frames, with the
  # first one's count, name and rarity star.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 2100 --frames 60 --width 360 --height 640 --screenshot "${WORK}/units.png")
  expect_screens_in_order("the road to the unit box" 1000 2100)
  set(units_log "${HOST_LOG}")
  foreach(x 32 151 270 389 510)
    expect_region_differs("a unit thumbnail of the box's first row is not drawn" "${WORK}/units.png" ${x} 395 90 85
      14 400 12 200)
  endforeach()
  expect_region_text("the first unit's level is not shown" "${WORK}/units.png" 50 470 60 20)
  run_host(0 --scene 8220 --frames 60 --width 360 --height 640 --screenshot "${WORK}/items.png")
  expect_screens_in_order("the road to the item box" 1000 8220)
  foreach(x 30 148 266 384 502)
    expect_region_filled("an item thumbnail of the box's first row is blank" "${WORK}/items.png" ${x} 466 100 100)
  endforeach()
  expect_region_text("the first item's count is not shown" "${WORK}/items.png" 84 464 44 26)
  expect_region_text("the first item's name is not shown" "${WORK}/items.png" 44 570 88 22)
  expect_region_colour("the first item's rarity star is not drawn" "${WORK}/items.png" 76 558 8 7)
  unset(SHOT_VIEW)
  foreach(log IN ITEMS "${units_log}" "${HOST_LOG}")
    expect_nothing_missing("the boxes' thumbnails lack something in the demo data" "${log}"
      "no image" "is in no bound archive" "no sprite frame" "cannot bind archive" "cannot load" "no texture"
      "drawItemThumbnail" "drawUnitThumbnail")
  endforeach()
elseif(MODE STREQUAL "gauges")
  # The party-combo gauges as the combo road shows them: mission 9021's
  # battle gauge fills over the first turn, so a touch on its core opens the
  # combo choice (10010, its rows of combos), and combo 2's game stands the
  # sword gauge in its frame over the dimmed field (units of the 640x1136
  # view).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_FRAME_CLOCK} "1767225600000")
  set(ENV{TV2_HOST_BATTLE_SEED} "9021")
  file(REMOVE_RECURSE "${WORK}/gauges")
  run_host(0 --scene 10000 --mission 9021 --taps "${DEMO}/taps/xqb-sword.txt" --autoplay win --frames 2400
           --width 360 --height 640 --scene-shots "${WORK}/gauges")
  expect_screens_in_order("the combo road" 1000 10000 10010 10000 -1)
  expect_moment_shots("${WORK}/gauges" "-1_play")
  set(SHOT_VIEW 640 1136)
  file(GLOB shot "${WORK}/gauges/*_scene_10010.png")
  expect_region_filled("the combo choice lists no combo" "${shot}" 40 250 400 40)
  file(GLOB shot "${WORK}/gauges/*_scene_-1_play.png")
  expect_region_colour("the sword gauge is not drawn" "${shot}" 280 500 80 360)
  expect_region_differs("the sword gauge stands not apart from the field" "${shot}" 280 500 80 360 40 300 100 100)
  unset(SHOT_VIEW)
  unset(ENV{TV2_HOST_FRAME_CLOCK})
  unset(ENV{TV2_HOST_BATTLE_SEED})
  expect_nothing_missing("the gauges lack something in the demo data" "${HOST_LOG}"
    "no image" "is in no bound archive" "no sprite frame" "cannot bind archive" "cannot load")
elseif(MODE STREQUAL "story")
  # The demo story (script_story.csv) as the login plays it when the user
  # info names its scenario: the reader taps at each wait and takes the
  # second answer, and the story goes home. Each wait's moment is shot 30
  # frames in, before the tap. Regions in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "story-login")
  run_host(0 --scene 1000 --until-done --width 360 --height 640 --scene-shots "${WORK}/waits")
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
  expect_log("on to the story of scenario 3001")
  expect_in_order("the story" "scene id entered: 20\n" "scene entered: BaseEventScene\n"
    "scene id -1 shows its wait9: shot " "line of Rina: \"" "balloon of RINA open: face picture shown, feed arrow shown"
    "line of Mira: \"" "scene id -1 shows its choice12: shot " "taps answer 2 of 2 at" "the stage darkened"
    "line of Mira: \"West it is. Slow and safe.\"" "scene id entered: 1000\n")
  string(FIND "${HOST_LOG}" "East it is" east)
  if(NOT east EQUAL -1)
    message(FATAL_ERROR "the first answer's line was played too:\n${HOST_LOG}")
  endif()
  expect_nothing_missing("the story lacks its archive" "${HOST_LOG}"
    "story.cpk\": cannot" "image/story/story_bg.jpg\" is in no bound archive"
    "image/ui/script/script.plist\" is in no bound archive" "script_story.csv\" is in no bound archive")
  expect_moment_shots("${WORK}/waits" -1_wait9 -1_wait10 -1_wait11 -1_choice12 -1_wait19)
  set(SHOT_VIEW 640 1136)
  # The first wait: Rina stands apart from the sky, the MENU button is drawn,
  # no line yet; then Rina's line in her balloon.
  file(GLOB first "${WORK}/waits/*_scene_-1_wait9.png")
  expect_region_differs("Rina does not stand on the stage" "${first}" 80 520 220 280 80 200 440 150)
  expect_region_filled("the MENU button is blank" "${first}" 545 130 55 50)
  expect_region_not(filled "a line shows before the first one is said" "${first}" 225 928 270 30)
  file(GLOB line "${WORK}/waits/*_scene_-1_wait10.png")
  expect_region_filled("Rina's line is not in her balloon" "${line}" 225 928 270 30)
  # The choice: its title over the darkened stage and both answers.
  file(GLOB choice "${WORK}/waits/*_scene_-1_choice12.png")
  expect_region_text("the choice's title is not drawn" "${choice}" 150 600 340 60)
  expect_region_filled("the first answer's word is not drawn" "${choice}" 285 808 70 28)
  expect_region_filled("the second answer's word is not drawn" "${choice}" 285 898 70 28)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "unitviews")
  # The unit views as the evolution detail page shows them, opened from the
  # evolution list (units of the 640x1136 view): each side's figure on its
  # circle apart from the field beside it, its rarity stars and its name
  # (Rina before, Rina+ after).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2400 --taps "${DEMO}/taps/unit-evo-detail.taps" --frames 220 --width 360 --height 640
           --screenshot "${WORK}/evo.png")
  expect_screens_in_order("the evolution list to its detail page" 2400 2410)
  expect_log("running scene: UnitEvoDetailScene")
  set(shot "${WORK}/evo.png")
  set(SHOT_VIEW 640 1136)
  foreach(side "before;95;119;140" "after;455;450;474")
    list(GET side 0 which)
    list(GET side 1 figure_x)
    list(GET side 2 stars_x)
    list(GET side 3 name_x)
    expect_region_differs("the figure ${which} evolution is not drawn" "${shot}" ${figure_x} 380 55 90 240 380 40 30)
    expect_region_differs("the stars ${which} evolution are not drawn" "${shot}" ${stars_x} 499 60 22 260 499 60 22)
    expect_region_text("the name ${which} evolution is not drawn" "${shot}" ${name_x} 524 48 22)
  endforeach()
  unset(SHOT_VIEW)
  expect_nothing_missing("the unit views lack something in the demo data" "${HOST_LOG}"
    "no image" "is in no bound archive" "no sprite frame" "cannot bind archive" "cannot load")
elseif(MODE STREQUAL "summonerviews")
  # The summoner views as the summoner screens show them (units of the
  # 640x1136 view). The arms equipment (21010): the hero's illustration
  # standing by its point, his figure on its circle apart from the ground
  # beside it, his face in the summoner row. The arms skill learning list
  # (24040): the summoner row's face, the EP held, the learning rows with
  # their names, costs, descriptions and price buttons; the first price
  # (100) lit, the third (600, more than the 450 EP held) greyed.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 21010 --frames 60 --width 360 --height 640 --screenshot "${WORK}/equip.png")
  expect_screens_in_order("the road to the arms equipment" 1000 21010)
  set(shot "${WORK}/equip.png")
  expect_region_filled("the hero's illustration is not drawn" "${shot}" 430 460 180 120)
  expect_region_differs("the hero's figure is not drawn" "${shot}" 80 495 80 25 190 495 60 25)
  expect_region_filled("the summoner row shows no face" "${shot}" 280 350 70 60)
  set(equip_log "${HOST_LOG}")
  run_host(0 --scene 24040 --frames 120 --width 360 --height 640 --screenshot "${WORK}/learn.png")
  expect_screens_in_order("the road to the learning list" 1000 24040)
  set(shot "${WORK}/learn.png")
  expect_region_filled("the summoner row shows no face" "${shot}" 285 345 60 60)
  expect_region_text("the EP held is not drawn" "${shot}" 388 305 44 28)
  expect_region_text("the first learning row's name is not drawn" "${shot}" 60 470 200 30)
  expect_region_text("the first learning row's cost is not drawn" "${shot}" 415 472 80 26)
  expect_region_text("the first learning row's description is not drawn" "${shot}" 25 515 200 26)
  expect_region_filled("the first learning row's button is not drawn" "${shot}" 514 468 40 40)
  expect_region_lit("the first learning row's price is not lit" "${shot}" 522 514 56 26)
  expect_region_not(lit "the third learning row's price is lit beyond the EP held" "${shot}" 522 762 56 26)
  unset(SHOT_VIEW)
  foreach(log IN ITEMS "${equip_log}" "${HOST_LOG}")
    expect_nothing_missing("the summoner screens lack something in the demo data" "${log}"
      "no image" "is in no bound archive" "no sprite frame" "cannot bind archive" "cannot load" "ERROR[MSTDATA]")
  endforeach()
elseif(MODE STREQUAL "views")
  # The status and page views as the game's screens show them (units of the
  # 640x1136 view). The arms equipment's status panel: with the worn arms its
  # figures stand in plain light digits; a tap on the second arms previews
  # it, and the panel shows the previewed arms' name and figures against the
  # worn one's, a higher attack in colour. The follower list's page control
  # under its rows: the page box with its number and the arrows either side.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 21010 --frames 60 --width 360 --height 640 --screenshot "${WORK}/worn.png")
  expect_screens_in_order("the road to the arms equipment" 1000 21010)
  expect_region_text("the status panel shows no arms name" "${WORK}/worn.png" 66 580 130 20)
  expect_region_not(colour "the worn arms' attack is compared with itself" "${WORK}/worn.png" 98 656 22 13)
  file(REMOVE_RECURSE "${WORK}/preview")
  run_host(0 --scene 21010 --taps "${DEMO}/taps/arms-preview.taps" --until-done --frames 3000 --width 360 --height 640
           --scene-shots "${WORK}/preview")
  expect_in_order("the preview" "scene id entered: 21010\n" "road: tap at UI (195, 687), frame 30 of scene id 21010"
    "chosen 800005 (worn 800001)" "the run ends on scene id 21010\n")
  file(GLOB shot "${WORK}/preview/*_scene_21010.png")
  expect_region_apart("the status panel does not name the previewed arms" "${shot}" 66 580 130 20 "${WORK}/worn.png" 5)
  expect_region_apart("the status panel's figures are the worn arms'" "${shot}" 96 624 30 50 "${WORK}/worn.png" 20)
  expect_region_colour("the previewed arms' higher attack is not shown in colour" "${shot}" 98 656 22 13)
  set(preview_log "${HOST_LOG}")
  run_host(0 --scene 5400 --frames 90 --width 360 --height 640 --screenshot "${WORK}/followers.png")
  expect_screens_in_order("the road to the follower list" 1000 5400)
  expect_region_filled("the pager's page box is not drawn" "${WORK}/followers.png" 270 885 100 47)
  expect_region_text("the pager's page count is not drawn" "${WORK}/followers.png" 370 900 40 30)
  expect_region_filled("the pager's first-page arrow is not drawn" "${WORK}/followers.png" 10 885 58 47)
  expect_region_filled("the pager's last-page arrow is not drawn" "${WORK}/followers.png" 580 885 56 47)
  unset(SHOT_VIEW)
  foreach(log IN ITEMS "${preview_log}" "${HOST_LOG}")
    expect_nothing_missing("the views lack something in the demo data" "${log}"
      "no image" "is in no bound archive" "no sprite frame" "cannot bind archive" "cannot load")
  endforeach()
elseif(MODE STREQUAL "road")
  # A fresh storage directory; the servers answer from the demo data.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  # Frames run as fast as the host can go while the servers answer on their
  # own threads, so a loaded machine spends more frames waiting: the cap is
  # far above the road's length, which ends the run at the home scene. The
  # frame is 1136 pixels high, so the launch gives it the 640x1136 canvas
  # the summon screens stand on (as a 1080x1920 phone, the host's default).
  run_host(0 --frames 30000 --width 640 --height 1136 --scene-shots "${WORK}/screens")
  expect_log("design resolution 640x1136, show all (window 640x1136), aspect type 3")
  expect_log("demo game server on http://127.0.0.1:")
  expect_log("game.server_url -> http://127.0.0.1:")
  expect_log("game.resource_url -> http://127.0.0.1:")
  expect_log("Java side: the demo account starts the store")
  # The screens in their order (the title tapped; connect scenes between; the
  # download screen over the initialisation, then over the login; from home
  # the unit menu, its unit list and back twice; then the summon top, its
  # friend summon's banner to the gacha top, a draw confirmed, its sending,
  # the gate and the result (screens without an id of their own), the new
  # gacha top and back twice), one shot each.
  set(at 0)
  foreach(id 1 7 30 15 17 15 20 17 20 1000 2000 2100 2000 1000 4000 4100 6 4100 4110 -1 4100 4000 1000)
    string(SUBSTRING "${HOST_LOG}" ${at} -1 rest)
    string(FIND "${rest}" "scene id entered: ${id}\n" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "scene ${id} not entered after the previous screen:\n${HOST_LOG}")
    endif()
    math(EXPR at "${at} + ${found} + 1")
    file(GLOB shot "${WORK}/screens/*_scene_${id}.png")
    list(GET shot 0 first)
    expect_png("${first}")
  endforeach()
  foreach(state 1 2 4 5 6 7 8 12 14 15 16 17 19)
    expect_log("login state ${state}\n")
  endforeach()
  # The draw leg: the panel's summon button (above the footer, so the tap
  # is the panel's and not the shop's), yes, the draw sent, the gate opened
  # by a touch, the new unit's presentation, the result's next button.
  expect_in_order("the draw" "tap on the draw panel's summon button" "scene id entered: 6\n"
          "tap on the confirmation's yes button" "request a6KFWm8d" "scene id entered: 4110\n"
          "scene entered: SummonsGachaAnimeScene" "shows its gate: shot " "tap on the gate"
          "scene entered: SummonGachaResultScene" "scene entered: SummonGachaUnitGetScene"
          "tap on the new unit's presentation" "shows its detail: shot " "tap on the unit detail's back button"
          "scene id entered: 4100\n" "tap on the back button" "scene id entered: 4000\n")
  expect_moment_shots("${WORK}/screens" -1_gate -1_detail)
  # The summon's yes/no question: between its two buttons and right of NO
  # the window's own ground shows, as in its margin left of YES.
  set(SHOT_VIEW 640 1136)
  file(GLOB confirm "${WORK}/screens/*_scene_6.png")
  expect_region_not(differs "the confirmation's YES and NO meet" "${confirm}" 312 640 18 60 74 640 18 60)
  expect_region_not(differs "the confirmation's NO passes its window's edge" "${confirm}" 548 640 16 60 74 640 18 60)
  expect_region_text("the confirmation shows no YES" "${confirm}" 150 645 100 50)
  expect_region_text("the confirmation shows no NO" "${confirm}" 390 645 100 50)
  unset(SHOT_VIEW)
  # What the player sees on home, the unit menu and the unit list, in units
  # of the 640x1136 view.
  file(GLOB home "${WORK}/screens/*_scene_1000.png")
  list(GET home 0 home)
  expect_region_filled("home's header is blank" "${home}" 10 42 620 100)
  # The fame count stands in its own place right of the title's box, not
  # over the title: the box's end beyond the title's text is bare.
  expect_region_text("home's header shows no fame count beside the title" "${home}" 270 86 16 24)
  expect_region_not(filled "something stands over the end of home's title box" "${home}" 259 86 9 26)
  expect_region_filled("home's banner is blank" "${home}" 40 192 560 90)
  expect_region_filled("home's QUEST item is blank" "${home}" 250 617 140 60)
  # The reel's side items stand inside the screen: the edge columns beside
  # ARENA and GATE are the ground, as below them.
  expect_region_not(differs "home's ARENA runs past the left edge" "${home}" 0 600 6 10 0 700 6 10)
  expect_region_not(differs "home's GATE runs past the right edge" "${home}" 634 600 6 10 634 700 6 10)
  expect_no_layout_finding("home" 1000)
  # The footer's summon badge stands on the GACHA button's corner, red as the
  # item badge's ground, and leaves the label's middle to the label.
  expect_region_not(differs "the summon badge is not on the GACHA button's corner" "${home}" 503 1046 6 12 449 482 6 12)
  expect_region_differs("the summon badge covers the GACHA label" "${home}" 459 1070 6 20 449 482 6 12)
  expect_region_colour("home's party frames are not drawn" "${home}" 30 742 580 95)
  file(GLOB menu "${WORK}/screens/*_scene_2000.png")
  list(GET menu 0 menu)
  expect_region_filled("the unit menu's BACK button is blank" "${menu}" 8 170 100 50)
  expect_region_colour("the unit menu's deck is not drawn" "${menu}" 75 332 400 80)
  expect_region_filled("the unit menu's UNIT LIST button is blank" "${menu}" 40 672 275 90)
  expect_region_filled("the unit menu's PARTY button is blank" "${menu}" 340 672 280 90)
  file(GLOB units "${WORK}/screens/*_scene_2100.png")
  expect_region_text("the unit list's title is not drawn" "${units}" 115 172 240 50)
  expect_region_filled("the unit list's SORT button is blank" "${units}" 555 182 80 70)
  expect_region_colour("the unit list's first thumbnail is not drawn" "${units}" 30 307 95 90)
  expect_region_filled("the footer's HOME button is blank" "${units}" 5 1040 100 90)
  # The summon top: the friend summon's and the hero shop's banners from the
  # top of the list (256, plus the frame's upper margin), the friend
  # summon's badge (nine draws of 950 friend points at 100) at its lower
  # right; the gacha top: its background, the draw panel's title and its
  # summon button, above the footer.
  file(GLOB summons "${WORK}/screens/*_scene_4000.png")
  list(GET summons 0 summon)
  expect_region_colour("the friend summon's banner is not drawn" "${summon}" 40 276 560 180)
  expect_region_colour("the hero shop's banner is not drawn" "${summon}" 40 516 560 180)
  expect_region_colour("the friend summon's badge is not drawn" "${summon}" 584 380 24 24)
  file(GLOB gacha "${WORK}/screens/*_scene_4100.png")
  list(GET gacha 0 gacha)
  # The picture's name in its middle, the picture above the draw panel.
  expect_region_filled("the friend summon's background is not drawn" "${gacha}" 200 265 240 40)
  expect_region_filled("the draw panel's title is not drawn" "${gacha}" 200 693 240 30)
  expect_region_filled("the draw panel's summon button is not drawn" "${gacha}" 230 925 260 65)
  # The need and own counts (100 and 950) start right of their friend-point
  # icons: their last digits reach past where a count centred on its place
  # would end, under the icon.
  expect_region_text("the need count does not start right of its icon" "${gacha}" 200 878 14 22)
  expect_region_text("the own count does not start right of its icon" "${gacha}" 520 878 14 22)
  # The gate in the unit's colour over its fog; the one draw the panel asks
  # (100 of the 950 friend points) gives one unit, whose detail page follows
  # its presentation: its BACK button, its figure and its tabs.
  file(GLOB gate "${WORK}/screens/*_scene_-1_gate.png")
  expect_region_differs("the gate is not drawn" "${gate}" 215 480 210 175 20 900 120 120)
  expect_region_differs("the gate's fog is not drawn" "${gate}" 190 735 260 65 20 900 120 120)
  file(GLOB detail "${WORK}/screens/*_scene_-1_detail.png")
  expect_region_filled("the drawn unit's BACK button is not drawn" "${detail}" 8 172 105 52)
  expect_region_colour("the drawn unit's figure is not drawn" "${detail}" 330 310 150 270)
  expect_region_filled("the drawn unit's tabs are not drawn" "${detail}" 22 618 596 40)
  expect_log("request a6KFWm8d")
  expect_nothing_missing("the one draw showed a result list" "${HOST_LOG}" "shows its thumbnails: shot ")
  foreach(pair "1000 3" "2000 2" "4000 2" "4100 3")
    separate_arguments(pair)
    list(GET pair 0 id)
    list(GET pair 1 times)
    file(GLOB shots "${WORK}/screens/*_scene_${id}.png")
    list(LENGTH shots count)
    if(NOT count EQUAL times)
      message(FATAL_ERROR "scene ${id} was shown ${times} times but has ${count} shot(s): ${shots}")
    endif()
  endforeach()
  expect_log("the home scene runs: the road is done")
  # No scenario is pending: the login goes home without a story.
  string(FIND "${HOST_LOG}" "scene entered: BaseEventScene" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the default road played a story:\n${HOST_LOG}")
  endif()
  # The login loads every registered table from the demo's master files.
  expect_log("master load: 123 tables loaded\n")
  # The demo data answers every file the road asks for.
  expect_nothing_missing("the road asked the demo data for something it lacks" "${HOST_LOG}"
    "is in no bound archive" "no sprite frame named" "cannot bind archive" "no sound configuration"
    "no cue sheet at" "ss: no animation")
  # A second start over the same storage finds every file: no download screen.
  # Its 9:16 frame below 1136 pixels gets the 640x960 canvas, where the draw
  # panel comes up with the footer: the walk draws there too.
  run_host(0 --frames 30000 --width 180 --height 320 --no-render)
  expect_log("scene id entered: 1000")
  string(FIND "${HOST_LOG}" "scene id entered: 17" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the second start showed the download screen again:\n${HOST_LOG}")
  endif()
  expect_in_order("the walk on the short canvas" "scene id entered: 4100\n"
          "tap on the draw panel's summon button" "request a6KFWm8d" "scene id entered: 4000\n"
          "the home scene runs: the road is done")
  # A settings value wins over the demo servers.
  set(ENV{TV2_GAME_SERVER_URL} "http://127.0.0.1:9/tv2/app/")
  run_host(1 --frames 2 --no-render)
  expect_log("game.server_url stays http://127.0.0.1:9/tv2/app/ (given by the settings)")
  unset(ENV{TV2_GAME_SERVER_URL})
  run_host(1 --frames 2 --no-render --no-servers)
  string(FIND "${HOST_LOG}" "demo game server" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "--no-servers started the demo servers:\n${HOST_LOG}")
  endif()
  # Without the servers the screens still have the demo's pictures and sounds.
  expect_log("game.archive_dir -> ${DEMO}/base")
  expect_log("game.resource_dir -> ${DEMO}/assets")
  string(FIND "${HOST_LOG}" "cannot bind archive" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "--no-servers lost the demo archives:\n${HOST_LOG}")
  endif()
elseif(MODE STREQUAL "roadshots")
  # Each screen's file is, byte for byte as a plain frame shot of that very
  # frame (a shot of every frame is written beside), the frame the road says
  # the screen stood on, or for a screen that never stood the frame of its
  # last refresh (its first frame, then every SHOT_EVERY frames of its
  # scene). The connect and step screens' own shots are asked for too.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(every 15)
  run_host(0 --frames 30000 --width 180 --height 320 --scene-shots "${WORK}/screens" --all-shots --shot-every 1 "${WORK}/frames")
  string(REGEX MATCHALL "road: frame [0-9]+: scene id entered: -?[0-9]+" screens "${HOST_LOG}")
  string(REGEX MATCHALL "host: frame [0-9]+: scene entered" scenes "${HOST_LOG}")
  string(REGEX MATCH "the road is done after ([0-9]+) frames" done "${HOST_LOG}")
  if(NOT done)
    message(FATAL_ERROR "the road did not get home:\n${HOST_LOG}")
  endif()
  math(EXPR end "${CMAKE_MATCH_1} + 1")
  set(starts)
  foreach(line IN LISTS scenes)
    string(REGEX MATCH "frame ([0-9]+):" _ "${line}")
    list(APPEND starts ${CMAKE_MATCH_1})
  endforeach()
  list(LENGTH screens count)
  file(GLOB written "${WORK}/screens/*.png")
  list(LENGTH written files)
  # The draw's moments (its gate, the new unit, its detail) beside their screens' own.
  set(own ${written})
  list(FILTER own INCLUDE REGEX "_scene_-?[0-9]+\\.png$")
  list(LENGTH own shown)
  if(NOT shown EQUAL count)
    message(FATAL_ERROR "${count} screens entered but ${shown} screen shots written: ${written}")
  endif()
  expect_log("screen shots: ")
  expect_log(" frames read, ${files} files written")
  set(k 0)
  foreach(line IN LISTS screens)
    math(EXPR k "${k} + 1")
    string(REGEX MATCH "frame ([0-9]+): scene id entered: (-?[0-9]+)" _ "${line}")
    set(from ${CMAKE_MATCH_1})
    set(id ${CMAKE_MATCH_2})
    # The screen runs until the next one is entered (or the run ends).
    set(until ${end})
    if(k LESS count)
      list(GET screens ${k} next)
      string(REGEX MATCH "frame ([0-9]+):" _ "${next}")
      set(until ${CMAKE_MATCH_1})
    endif()
    # The last frame of the screen the road refreshed its shot on: frames
    # count from the latest scene entered, as the road counts them.
    set(last "")
    math(EXPR stop "${until} - 1")
    foreach(f RANGE ${from} ${stop})
      set(since 0)
      foreach(s IN LISTS starts)
        if(s LESS_EQUAL f)
          set(since ${s})
        endif()
      endforeach()
      math(EXPR n "${f} - ${since} + 1")
      math(EXPR r "${n} % ${every}")
      if(n EQUAL 1 OR r EQUAL 0)
        set(last ${f})
      endif()
    endforeach()
    if(k LESS 10)
      set(name "0${k}_scene_${id}.png")
    else()
      set(name "${k}_scene_${id}.png")
    endif()
    set(shot "${WORK}/screens/${name}")
    # Its last standing: a screen touched and waiting again is shot again.
    string(REGEX MATCHALL "road: frame [0-9]+: scene id [-0-9]+ stands( again)?: shot ${name}\n" stood "${HOST_LOG}")
    if(stood)
      list(GET stood -1 stood)
      string(REGEX MATCH "frame ([0-9]+):" _ "${stood}")
      set(last ${CMAKE_MATCH_1})
      if(last LESS from OR last GREATER stop)
        message(FATAL_ERROR "${name} stood at frame ${last}, outside its screen's frames ${from} to ${stop}")
      endif()
    endif()
    string(LENGTH "${last}" digits)
    math(EXPR pad "6 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    set(frame "${WORK}/frames/frame_${zeros}${last}.png")
    expect_png("${shot}")
    expect_png("${frame}")
    file(SHA256 "${shot}" a)
    file(SHA256 "${frame}" b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "${shot} (screen ${k}, frames ${from} to ${stop}) is not frame ${last} as shot plainly")
    endif()
  endforeach()
  # The logos, the title and home stand before they are left: their shots
  # are taken then, not as they fade out.
  foreach(id 1 7 30 1000)
    string(FIND "${HOST_LOG}" ": scene id ${id} stands: shot " found)
    if(found EQUAL -1)
      message(FATAL_ERROR "scene id ${id} was never shot standing:\n${HOST_LOG}")
    endif()
  endforeach()
elseif(MODE STREQUAL "roadstory")
  # The login's user info names a scenario to play: the login plays its
  # story (the demo script, tapped through) and the story goes home.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "story-login")
  run_host(0 --frames 30000 --width 180 --height 320 --no-render)
  expect_log("demo game server: 1 request id(s) answered from")
  expect_log("on to the story of scenario 3001")
  expect_in_order("the login's story" "scene id entered: 20\n" "scene entered: BaseEventScene\n"
          "waits for a tap at command 9" "taps answer 2 of 2" "line of Mira: \"West it is" "scene id entered: 1000\n")
  # Its player holds no friend points: the walk leaves the gacha top undrawn.
  expect_in_order("the walk without friend points" "scene id entered: 4100\n"
          "the walk leaves out the draw: the panel can draw nothing" "scene id entered: 4000\n")
  expect_log("the home scene runs: the road is done")
  expect_nothing_missing("the login's story lacks its script" "${HOST_LOG}"
    "script_story.csv\" is in no bound archive" "cannot bind archive")
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
elseif(MODE STREQUAL "badargs")
  run_host(2 --frames abc)
  run_host(2 --no-such-option)
  run_host(2 --frames)
  run_host(2 --demo --scene-shots "${WORK}/x")
  run_host(2 --scene effects-polyline-links --scene-shots "${WORK}/x")
  run_host(2 --scene no-such-scene)
  run_host(2 --demo --scene effects-polyline-links)
  run_host(2 --no-render --scene-shots "${WORK}/x")
  # A scene id no screen has: refused before the road's first frame, by one line naming it.
  run_host(2 --scene 4101 --frames 900 --no-render)
  expect_log("scene id 4101: the scene factory builds no screen for it")
  string(FIND "${HOST_LOG}" "scene id entered" walked)
  if(NOT walked EQUAL -1)
    message(FATAL_ERROR "the host walked the road before refusing scene id 4101:\n${HOST_LOG}")
  endif()
elseif(MODE STREQUAL "scene2100")
  # The road to the home screen, then the unit box by its scene id; frames
  # count from its entry. Then once more with a tap on its sort button.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2100 --frames 30 --width 180 --height 320 --screenshot "${WORK}/box.png")
  expect_png("${WORK}/box.png")
  expect_log("changing to scene id 2100")
  expect_log("scene id entered: 2100\n")
  expect_log("scene id 2100 ran 30 frames")
  # The demo player's units, decks and summoners draw whole: every
  # thumbnail, frame, star and badge is in the demo data.
  expect_nothing_missing("the unit box lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no arms image" "has no row; cell")
  run_host(0 --scene 2100 --frames 60 --width 180 --height 320 --tap 594,220@20 --screenshot "${WORK}/sort.png")
  expect_png("${WORK}/sort.png")
  expect_log("tap at UI (594, 220), frame 20 of scene id 2100")
  expect_log("scene id entered: 2010\n")
  # Regions in units of the 640x960 view the window shows.
  expect_region_filled("the sort dialog's tabs are not drawn" "${WORK}/sort.png" 282 275 318 40)
  expect_region_filled("the sort page's DECIDE button is not drawn above the footer" "${WORK}/sort.png" 190 770 260 64)
  # The filter tab, tapped: the filter page with its first row of buttons.
  file(WRITE "${WORK}/filter.txt" "2100:594,220@20\n2010:516,295@10\n")
  run_host(0 --scene 2100 --frames 60 --width 180 --height 320 --taps "${WORK}/filter.txt" --screenshot "${WORK}/filter.png")
  expect_log("tap at UI (516, 295), frame 10 of scene id 2010")
  expect_log("SortFilterBase: the filter page shown")
  expect_region_filled("the filter page's first row is not drawn" "${WORK}/filter.png" 60 385 520 50)
elseif(MODE STREQUAL "scenetaps")
  # The unit box's sort button tapped from a taps file, counted from the
  # box's entry: the sort dialog opens.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  # Then a long press on the dialog's header strip, counted from its entry,
  # opens the header's window, and a flick lands on that.
  file(WRITE "${WORK}/taps.txt" "# the sort button\n\n2100:594,220@20\n2010:320,20@3~4\n190:320,400>0,30@5\n")
  run_host(0 --scene 2100 --frames 60 --width 180 --height 320 --taps "${WORK}/taps.txt")
  expect_log("tap at UI (594, 220), frame 20 of scene id 2100")
  expect_log("scene id entered: 2010\n")
  expect_log("long press at UI (320, 20), frame 3 of scene id 2010")
  expect_log("scene id entered: 190\n")
  expect_log("flick at UI (320, 400), frame 5 of scene id 190")
  # A bad line stops the run before it starts, naming the file and the line.
  file(WRITE "${WORK}/bad.txt" "2100:594,220@20\n2100:594@x\n")
  run_host(2 --scene 2100 --taps "${WORK}/bad.txt")
  expect_log("${WORK}/bad.txt:2: ")
elseif(MODE STREQUAL "questmap")
  # The world select straight from home: the gate, the band with the demo
  # world's plate and the vision behind it in its shot; with the taps, the
  # warp to the area map (its panorama and two plates in its shot), the dive
  # into the first area and that area's story.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 15000 --frames 200 --width 180 --height 320 --scene-shots "${WORK}/gate")
  expect_log("scene id entered: 15000\n")
  file(GLOB gate_shots "${WORK}/gate/*_scene_15000.png")
  list(LENGTH gate_shots gate_count)
  if(NOT gate_count EQUAL 1)
    message(FATAL_ERROR "one shot of the world select expected, found: ${gate_shots}\n${HOST_LOG}")
  endif()
  expect_nothing_missing("the world select lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "ERROR[NULLANIME]"
    "has no vision picture (\"world_aldea_vision.png\")")
  run_host(0 --scene 15000 --frames 700 --width 180 --height 320 --taps "${DEMO}/taps/to-area.txt"
           --scene-shots "${WORK}/road")
  expect_log("scene id entered: 15100\n")
  expect_log("scene id entered: 15200\n")
  expect_log("scene id entered: 310\n")
  # The area map's plates before the tap and the story's line once shown
  # have shots of their own: the screens' last refreshes fall in the dive
  # and the story's fade.
  expect_log("scene id 15100 shows its plates: shot ")
  expect_log("scene id 310 shows its talk: shot ")
  foreach(shot_name 15000 15100_plates 310_talk)
    file(GLOB shot "${WORK}/road/*_scene_${shot_name}.png")
    if(NOT shot)
      message(FATAL_ERROR "no shot ${shot_name}:\n${HOST_LOG}")
    endif()
    list(GET shot 0 first)
    expect_png("${first}")
  endforeach()
  expect_nothing_missing("the area map lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control" "ERROR[NULLANIME]" "cannot be shown: left out" "no plate picture")
  # Regions in units of the 640x1136 view: the world select's BACK button,
  # title, world plate and destination button; the area map's two plates;
  # the story's balloon, speaker face and menu button.
  set(SHOT_VIEW 640 1136)
  list(GET gate_shots 0 gate)
  expect_region_filled("the world select's BACK button is blank" "${gate}" 8 262 100 50)
  expect_region_text("the world select's title is not drawn" "${gate}" 115 262 230 45)
  expect_region_colour("the world's plate is not drawn" "${gate}" 160 320 340 130)
  expect_region_filled("the destination button is blank" "${gate}" 110 760 380 95)
  file(GLOB plates "${WORK}/road/*_scene_15100_plates.png")
  expect_region_filled("the area map's first plate is blank" "${plates}" 175 345 280 180)
  expect_region_colour("the area map's second plate is not drawn" "${plates}" 180 570 270 170)
  file(GLOB talk "${WORK}/road/*_scene_310_talk.png")
  expect_region_filled("the story's balloon is blank" "${talk}" 30 870 580 95)
  expect_region_colour("the speaker's face is not drawn" "${talk}" 40 875 90 85)
  expect_region_filled("the story's menu button is blank" "${talk}" 545 125 55 55)
  # The line wraps inside the balloon: the gap between the face and the text
  # is the balloon's bare ground, and right of the balloon the bare screen.
  expect_region_not(filled "the story's line runs under the face" "${talk}" 141 880 16 70)
  expect_region_not(filled "the story's line runs past the balloon" "${talk}" 628 880 12 70)
  expect_region_filled("the story's line is not shown" "${talk}" 165 895 400 70)
elseif(MODE STREQUAL "scenemission")
  # The last mission and its dungeon are set and the mission start is
  # answered by the demo server before the change to the scene.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2000 --frames 5 --no-render --mission 9001)
  expect_log("last mission 9001, dungeon 901\n")
  expect_log("mission 9001 started: 2 wave(s)\n")
  string(FIND "${HOST_LOG}" "last mission 9001" set_at)
  string(FIND "${HOST_LOG}" "scene id entered: 2000" entered_at)
  if(set_at GREATER entered_at)
    message(FATAL_ERROR "the last mission was set after the scene was entered:\n${HOST_LOG}")
  endif()
  # The battle host enters the hero's first deck, as the mission start's
  # reply names its kind; the taps file's one touch switches auto battle on
  # and the party clears both waves (a box in the first, the boss in the
  # second) through the phases of a cleared mission to the results.
  run_host(0 --scene 10000 --frames 2400 --no-render --mission 9001 --taps "${DEMO}/taps/mission-9001.txt")
  expect_log("scene entered: MissionScene")
  expect_log("PlayerParty: entry: party 1 of 5 unit(s) from deck kind 1, number 0\n")
  expect_log("road: tap at UI (575, 88), frame 150 of scene id 10000\n")
  expect_log("MissionScene: mission 9001 ends with result 2 after phases 1 2 6 7 8 9 10 11 12 13 14 15 16 27 28 31 32 35 29 30 36 37 38 1 2 6 7 8 9 12 16 1 24 25 26\n")
  expect_log("scene id entered: 11000\n")
  expect_nothing_missing("the battle was lost" "${HOST_LOG}" "MissionGameOverScene" "no deck of kind")
elseif(MODE STREQUAL "battleshot")
  # The demo mission once more with the screens' shots: the battle's last
  # frame (the field, the six player panels, the enemy status panel) and a
  # shot of its own once the wave 2 banner stands fully in. The battle must
  # go the same road as without shots.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/battle")
  run_host(0 --scene 10000 --mission 9001 --taps "${DEMO}/taps/mission-9001.txt" --frames 1100
           --width 360 --height 640 --scene-shots "${WORK}/battle")
  string(REGEX MATCH "shows its wave2: shot ([0-9][0-9])_scene_10000_wave2.png\n" banner "${HOST_LOG}")
  if(NOT banner)
    message(FATAL_ERROR "no shot of the wave 2 banner was taken:\n${HOST_LOG}")
  endif()
  set(n "${CMAKE_MATCH_1}")
  expect_png("${WORK}/battle/${n}_scene_10000.png")
  expect_png("${WORK}/battle/${n}_scene_10000_wave2.png")
  file(GLOB waves "${WORK}/battle/*_wave*.png")
  list(LENGTH waves count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "one banner shows in mission 9001 (wave 2's), found ${count} shots: ${waves}")
  endif()
  expect_log("PlayerParty: entry: party 1 of 5 unit(s) from deck kind 1, number 0\n")
  # Every fighter, the party's and 9001's monsters, comes with its figure
  # files and stands on the field as its figure where the footer's shot is
  # taken (wave 1, the player's first order): no stand-in is drawn or logged.
  set(footer "${WORK}/battle/${n}_scene_10000_footer.png")
  # The ground shades with height: the background is the empty field between
  # the sides at the fighter's height.
  foreach(fighter "enemy 1;104 243 32 48" "enemy 2;104 333 32 48" "enemy 3;104 424 32 48"
                  "Sol;403 273 32 48" "Rina+;504 364 32 48" "Rina++;504 454 32 48")
    list(GET fighter 0 who)
    list(GET fighter 1 region)
    separate_arguments(region)
    list(GET region 1 y)
    expect_region_differs("no figure stands where ${who} does" "${footer}" ${region} 213 ${y} 140 48)
  endforeach()
  # Each figure stands as its parts (head, body, legs and arm), on the
  # middle of Rina's body and of the hero's; that no stand-in shows in their
  # place the log says.
  foreach(fighter "Rina;484 310 28 56" "Demo;388 388 24 50")
    list(GET fighter 0 who)
    list(GET fighter 1 region)
    separate_arguments(region)
    list(GET region 1 y)
    expect_region_differs("${who}'s figure is not drawn where ${who} stands" "${footer}" ${region} 213 ${y} 140 60)
    if(HOST_LOG MATCHES "figure \"${who}\" has no file")
      message(FATAL_ERROR "${who}'s figure has its files, yet a stand-in shows:\n${HOST_LOG}")
    endif()
  endforeach()
  expect_nothing_missing("the battle lacks something in the demo data" "${HOST_LOG}"
    "no image" "no sprite frame" "cannot be loaded" "cannot bind archive" "no cached control"
    "\"font/" "\"text/" "MissionGameOverScene" "has no file: a stand-in shows")
elseif(MODE STREQUAL "battlemenu")
  # The demo mission's footer and top buttons stand drawn once the player's
  # turn waits for an order (each box's points drawn over the ground beside
  # it), and a tap on the menu button opens the battle menu over the battle.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/battle")
  run_host(0 --scene 10000 --mission 9001 --taps "${DEMO}/taps/mission-9001-menu.txt" --frames 330
           --width 360 --height 640 --scene-shots "${WORK}/battle")
  string(REGEX MATCH "shows its footer: shot ([0-9][0-9])_scene_10000_footer.png\n" footer "${HOST_LOG}")
  if(NOT footer)
    message(FATAL_ERROR "no shot of the battle's footer was taken:\n${HOST_LOG}")
  endif()
  expect_png("${WORK}/battle/${CMAKE_MATCH_1}_scene_10000_footer.png")
  foreach(box btn_pos1 btn_pos2 btn_pos4 btn_pos5 turn_btn auto_btn)
    string(REGEX MATCH "battle footer: box ${box}: ([0-9]+) of ([0-9]+) points drawn" drawn "${HOST_LOG}")
    if(NOT drawn)
      message(FATAL_ERROR "the footer's box ${box} was not looked at:\n${HOST_LOG}")
    endif()
    # A drawn button covers most of its box; a bare box shows the ground.
    math(EXPR half "${CMAKE_MATCH_2} / 2")
    if(NOT CMAKE_MATCH_1 GREATER half)
      message(FATAL_ERROR "the button at box ${box} is not drawn (${drawn})")
    endif()
  endforeach()
  expect_log("road: tap at UI (572, 639), frame 200 of scene id 10000\n")
  # The menu's help, and from it the element chart, each by a tap.
  expect_in_order("the menu button" "shows its footer: shot " "road: tap at UI (572, 639)" "scene id entered: 14000\n"
          "road: tap at UI (590, 87)" "scene id entered: 14001\n" "road: tap at UI (320, 342)" "scene id entered: 14007\n")
  # Regions in units of the 640x1136 view: the menu's title, its buttons
  # apart from the dimmed battle and the auto settings' QB button; the
  # help's two entries apart from the dimmed battle.
  set(SHOT_VIEW 640 1136)
  file(GLOB menu "${WORK}/battle/*_scene_14000.png")
  expect_region_text("the battle menu's title is not drawn" "${menu}" 125 140 255 45)
  expect_region_differs("the FORMATION button is not drawn" "${menu}" 42 395 275 72 360 500 230 60)
  expect_region_differs("the GIVE UP button is not drawn" "${menu}" 328 395 265 72 360 500 230 60)
  expect_region_differs("the BATTLE LOG button is not drawn" "${menu}" 42 495 275 72 360 500 230 60)
  expect_region_colour("the auto settings' QB button is not drawn" "${menu}" 65 722 92 92)
  file(GLOB help "${WORK}/battle/*_scene_14001.png")
  expect_region_differs("the help's ELEMENTS entry is not drawn" "${help}" 112 392 415 75 40 590 560 80)
  expect_region_differs("the help's BAD STATES entry is not drawn" "${help}" 112 478 415 72 40 590 560 80)
  unset(SHOT_VIEW)
  # The battle and its menu draw whole (the chart's own pictures are not yet
  # in the demo data).
  string(FIND "${HOST_LOG}" "scene id entered: 14007" chart_at)
  string(SUBSTRING "${HOST_LOG}" 0 ${chart_at} before_chart)
  expect_nothing_missing("the battle's buttons lack something in the demo data" "${before_chart}"
    "no image" "no sprite frame" "cannot be loaded" "cannot bind archive" "\"font/" "MissionGameOverScene")
  # The menu's give-up and battle log entries, each by a tap.
  foreach(entry "460:342:14002" "180:442:14005")
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 x)
    list(GET parts 1 y)
    list(GET parts 2 id)
    file(WRITE "${WORK}/menu-${id}.txt" "10000:572,639@200\n14000:${x},${y}@30\n")
    run_host(0 --scene 10000 --mission 9001 --taps "${WORK}/menu-${id}.txt" --frames 260 --width 360 --height 640)
    expect_in_order("the menu's entry ${id}" "scene id entered: 14000\n" "road: tap at UI (${x}, ${y})"
            "scene id entered: ${id}\n")
  endforeach()
elseif(MODE STREQUAL "statussheet")
  # A long press on the demo mission's leader opens her status sheet over the
  # battle, a flick scrolls its rows, the back button closes it, and a long
  # press on the first imp opens the enemy's. Regions in units of the 640x960
  # design; the window's own ground beside the rows is the background.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/sheet")
  run_host(0 --scene 10000 --mission 9001 --taps "${DEMO}/taps/status-sheet.txt" --frames 480
           --width 360 --height 640 --scene-shots "${WORK}/sheet")
  expect_in_order("the status sheets" "road: long press at UI (520, 290)" "scene id entered: 10060\n"
          "shows its player: shot " "road: tap at UI (61, 68)" "scene id entered: 10000\n"
          "road: long press at UI (120, 266)" "scene id entered: 10060\n" "shows its enemy: shot ")
  file(GLOB player "${WORK}/sheet/*_scene_10060_player.png")
  file(GLOB enemy "${WORK}/sheet/*_scene_10060_enemy.png")
  string(REGEX MATCH "([0-9][0-9])_scene_10060_player.png" _ "${player}")
  set(scrolled "${WORK}/sheet/${CMAKE_MATCH_1}_scene_10060.png")
  set(ground 450 850 100 20)
  expect_region_differs("the sheet's window is not drawn" "${player}" 20 536 600 414 213 250 100 100)
  expect_region_filled("the left arrow is not drawn" "${player}" 0 700 30 60)
  expect_region_filled("the right arrow is not drawn" "${player}" 610 700 30 60)
  expect_region_colour("the leader's thumbnail is not drawn" "${player}" 60 564 76 76)
  expect_region_differs("the leader's element is not drawn" "${player}" 150 562 40 20 300 640 100 10)
  expect_region_text("the leader's name is not drawn" "${player}" 470 592 110 32)
  expect_region_differs("the HP parameter is not drawn" "${player}" 60 712 200 26 ${ground})
  expect_region_differs("the ATK parameter is not drawn" "${player}" 330 712 200 26 ${ground})
  expect_region_text("the first sphere row is not drawn" "${player}" 150 848 200 24)
  expect_region_differs("the sphere row's source label is not drawn" "${player}" 40 848 40 20 ${ground})
  expect_region_colour("the sphere row's icon is not drawn" "${player}" 92 850 30 30)
  expect_region_differs("the turning cursor is not over the leader" "${player}" 470 250 100 100 213 250 100 100)
  expect_region_differs("the first imp has no HP gauge" "${player}" 68 296 100 10 213 296 100 10)
  expect_region_text("the leader skill's row is not drawn" "${scrolled}" 150 700 200 24)
  expect_region_differs("the leader skill's source label is not drawn" "${scrolled}" 40 695 40 18 ${ground})
  expect_region_text("the imp's name is not drawn" "${enemy}" 250 592 200 32)
  expect_region_text("the imp's raising section has no row" "${enemy}" 150 704 200 24)
  expect_nothing_missing("the status sheet lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no control" "\"font/" "MissionGameOverScene")
elseif(MODE STREQUAL "cutinarrange")
  # The battle menu's formation button opens the arrangement over the battle;
  # one tap on the first unit's panel lays the selection frame and the swap
  # mark over it while the other positions keep their finger guides.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 10000 --mission 9001 --taps "${DEMO}/taps/cutin-arrange.txt" --frames 320
           --width 360 --height 640 --scene-shots "${WORK}/arrange" --shot-every 10 "${WORK}/frames")
  expect_in_order("the arrangement" "scene id entered: 14000\n" "road: tap at UI (180, 342)"
          "scene id entered: 10050\n" "road: tap at UI (158, 728), frame 30 of scene id 10050")
  file(GLOB frames "${WORK}/frames/*.png")
  if(NOT frames)
    message(FATAL_ERROR "no frame shots were written")
  endif()
  # Regions in units of the 640x1136 view (the canvas 88 down).
  set(SHOT_VIEW 640 1136)
  file(GLOB arrange "${WORK}/arrange/*_scene_10050.png")
  expect_region_filled("the swap mark is not drawn beside the frame" "${arrange}" 110 814 44 44)
  expect_region_differs("the selection frame does not cover the first panel" "${arrange}"
    60 790 200 50 60 882 200 50)
  expect_region_filled("the second position's finger guide is not drawn" "${arrange}" 24 820 28 28)
  # The operation label stands whole on the item row the layout names, the
  # row dimmed under it against the battle before the arrangement.
  file(GLOB battles "${WORK}/arrange/*_scene_10000.png")
  list(SORT battles)
  list(GET battles 0 battle)
  expect_region_apart("the item row is not dimmed under the label" "${arrange}" 170 646 300 22 "${battle}" 60)
  expect_region_differs("the operation label is not drawn on the item row" "${arrange}"
    170 646 300 22 20 646 120 22)
  unset(SHOT_VIEW)
  expect_nothing_missing("the arrangement lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame 'battle_" "no sprite frame 'c_label_yellow30" "MissionGameOverScene")
elseif(MODE STREQUAL "itemunique")
  # The demo mission's item target choice and unique-skill choice, each
  # opened by the road's taps: the potion's information window over the
  # dimmed field with the finger guides of the units that may take it, then
  # Rina's unique skills, the one beyond her points covered.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/shots")
  run_host(0 --scene 10000 --mission 9001 --taps "${DEMO}/taps/item-unique.txt" --frames 1330
           --width 360 --height 640 --scene-shots "${WORK}/shots")
  expect_in_order("the item and unique-skill choices" "road: tap at UI (49, 569), frame 185 of scene id 10000"
          "scene id entered: 10110\n" "road: tap at UI (158, 728), frame 60 of scene id 10110"
          "road: tap at UI (158, 820), frame 90 of scene id 10110" "scene id entered: 10000\n"
          "road: flick at UI (158, 728), frame 240 of scene id 10000" "scene id entered: 10120\n"
          "road: tap at UI (320, 900), frame 60 of scene id 10120" "scene id entered: 10000\n")
  # Regions in units of the 640x1136 view (the layouts' 640x960 frame 88 lower).
  set(SHOT_VIEW 640 1136)
  file(GLOB items "${WORK}/shots/*_scene_10110.png")
  list(GET items 0 item)
  expect_region_filled("the item's picture is not drawn" "${item}" 40 172 100 100)
  expect_region_text("the item's name is not drawn" "${item}" 160 172 300 36)
  expect_region_text("the count carried is not drawn" "${item}" 540 216 60 36)
  expect_region_text("the item's explanation is not drawn" "${item}" 40 294 560 64)
  expect_region_differs("the field is not dimmed under the window" "${item}" 40 400 560 120 40 190 560 60)
  expect_region_filled("Rina+'s finger guide is not shown" "${item}" 38 924 40 40)
  # The prompt stands whole on the item row, the item slots dimmed under it
  # as the field is.
  file(GLOB entries "${WORK}/shots/*_scene_10000.png")
  list(SORT entries)
  list(GET entries 0 entry)
  expect_region_apart("the item slots are not dimmed" "${item}" 250 610 220 90 "${entry}" 60)
  expect_region_differs("the prompt is not drawn on the item row" "${item}" 48 646 180 22 250 646 180 22)
  file(GLOB uniques "${WORK}/shots/*_scene_10120.png")
  list(GET uniques 0 unique)
  expect_region_filled("the unique skills' title is not drawn" "${unique}" 160 150 320 40)
  expect_region_text("the first skill's name is not drawn" "${unique}" 36 224 200 32)
  expect_region_text("the first skill's cost is not drawn" "${unique}" 590 226 30 28)
  expect_region_differs("the first line's icon is not drawn" "${unique}" 44 275 18 18 240 300 200 8)
  expect_region_text("the second skill's line is not drawn" "${unique}" 76 380 300 30)
  expect_region_differs("the third window is not covered" "${unique}" 100 500 400 60 100 300 400 14)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "missionmemory")
  # The demo mission drawn for 1,500 frames at the host's full size: the
  # headless frame end waits for the frame before it, so the driver holds no
  # queue of unwaited frames and memory stays flat. The peak resident memory
  # of each run is /usr/bin/time's. A release host stays under 700 MB (about
  # 80 MB of it without drawing); under the sanitizers the same run needs
  # some 560 MB before it draws anything, so there what the drawn frames add
  # to the undrawn run stays under 620 MB, the same bound. Without the wait
  # the drawn frames add gigabytes.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  # The sanitizer's own keep of freed memory is held small.
  set(ENV{ASAN_OPTIONS} "${tv2_asan_options}:quarantine_size_mb=16")
  find_program(TIME_TOOL time PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT TIME_TOOL)
    message(FATAL_ERROR "/usr/bin/time is needed to watch the run's peak memory")
  endif()
  function(peak_of_run result_var)
    file(REMOVE_RECURSE "${WORK}/data")
    execute_process(COMMAND "${TIME_TOOL}" -f "peak resident kB %M" "${HOST}" --scene 10000 --mission 9001
                            --taps "${DEMO}/taps/mission-9001.txt" --frames 1500 ${ARGN}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "the mission run ${ARGN}: exit ${code}\n${out}\n${err}")
    endif()
    string(REGEX MATCH "peak resident kB ([0-9]+)" peak "${err}")
    if(NOT peak)
      message(FATAL_ERROR "no peak memory reported:\n${err}")
    endif()
    string(FIND "${out}${err}" "scene entered: MissionScene" entered)
    if(entered EQUAL -1)
      message(FATAL_ERROR "the mission run ${ARGN} never reached the battle:\n${out}${err}")
    endif()
    set(${result_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endfunction()
  peak_of_run(undrawn_kb --no-render)
  peak_of_run(drawn_kb)
  math(EXPR drawn_mb "${drawn_kb} / 1024")
  math(EXPR added_mb "(${drawn_kb} - ${undrawn_kb}) / 1024")
  message(STATUS "mission run of 1500 frames: peak ${drawn_mb} MB drawn, ${added_mb} MB more than undrawn")
  if(SANITIZED)
    if(added_mb GREATER 620)
      message(FATAL_ERROR "the drawn mission run of 1500 frames added ${added_mb} MB to the undrawn run, more than 620 MB")
    endif()
  elseif(drawn_mb GREATER 700)
    message(FATAL_ERROR "the drawn mission run of 1500 frames peaked at ${drawn_mb} MB, more than 700 MB")
  endif()
elseif(MODE STREQUAL "gameovershot")
  # The demo mission 9002 is lost (one titan no party outlasts): the
  # game-over screen dims the battle and, once its animation is over, offers
  # the continue with the rewards so far and the premium currency held: the
  # screen's own shot shows it standing, the offer's shot the offer.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/gameover")
  run_host(0 --scene 10000 --mission 9002 --taps "${DEMO}/taps/mission-9002.txt" --frames 3200
           --width 360 --height 640 --scene-shots "${WORK}/gameover")
  expect_log("scene id entered: 10020\n")
  expect_log("MissionGameOver: offer: \"CONTINUE\", rewards 0 unit(s) 0 item(s) 0 zod, 3000 premium currency, yes shown, no shown\n")
  file(GLOB shots "${WORK}/gameover/*_scene_10020.png")
  list(LENGTH shots count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "one shot of the game-over screen, found ${count}: ${shots}")
  endif()
  expect_png("${shots}")
  expect_moment_shots("${WORK}/gameover" 10020_offer)
  file(GLOB shots "${WORK}/gameover/*_scene_10020_offer.png")
  expect_nothing_missing("the game-over screen lacks something in the demo data" "${HOST_LOG}"
    "no image" "no sprite frame" "cannot be loaded" "cannot bind archive" "no cached control"
    "\"layout/" "\"text/")
  # Regions in units of the 640x1136 view: the offer's title and question,
  # and its YES and NO buttons.
  set(SHOT_VIEW 640 1136)
  expect_region_text("the offer's title is not drawn" "${shots}" 235 428 170 42)
  expect_region_text("the offer's question is not drawn" "${shots}" 70 505 500 40)
  expect_region_colour("the YES button is not drawn" "${shots}" 65 672 270 75)
  expect_region_colour("the NO button is not drawn" "${shots}" 345 672 270 75)
elseif(MODE STREQUAL "battlepanels")
  # The demo mission's battle at the player's first order: the strip of
  # player unit panels under the field (the leader's panel with her name,
  # the sixth slot's empty frame) and the party's XQB gauge between the
  # columns, in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/panels")
  run_host(0 --scene 10000 --mission 9001 --frames 200 --width 360 --height 640 --scene-shots "${WORK}/panels")
  expect_screens_in_order("the road to the battle" 1000 10000)
  string(REGEX MATCH "shows its footer: shot ([0-9][0-9])_scene_10000_footer.png\n" footer "${HOST_LOG}")
  if(NOT footer)
    message(FATAL_ERROR "no shot of the player's first order was taken:\n${HOST_LOG}")
  endif()
  set(shot "${WORK}/panels/${CMAKE_MATCH_1}_scene_10000_footer.png")
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the first unit's panel is blank" "${shot}" 10 775 290 75)
  expect_region_text("the first unit's panel has no name" "${shot}" 100 780 120 30)
  expect_region_text("the sixth, empty slot's frame has no label" "${shot}" 370 990 220 40)
  expect_region_colour("the XQB gauge's button is not drawn" "${shot}" 292 695 74 74)
  unset(SHOT_VIEW)
  expect_nothing_missing("the battle panels lack something in the demo data" "${HOST_LOG}"
    "no image" "is in no bound archive" "no sprite frame" "cannot bind archive" "cannot load")
elseif(MODE STREQUAL "unitconfirm")
  # The fusion's confirmation from the base choice: two materials chosen,
  # FUSE, its question answered YES, then the confirmation screen; every
  # picture and text it draws is in the demo data. (The sale's confirmation
  # is checked on the unit sale's road.)
  file(REMOVE_RECURSE "${WORK}/confirm")
  run_host(0 --scene 2310 --taps "${DEMO}/taps/unit-fusion-confirm.taps" --frames 500 --width 180 --height 320
           --scene-shots "${WORK}/confirm")
  expect_screens_in_order("the fusion's confirmation road" 2310 2320 6 2320 2005)
  # FUSE keeps to the bottom: its tap, written from the bottom, lands 236
  # above it (the 320-high frame gets the 640x960 design).
  expect_log("tap at UI (540, 724), frame 140 of scene id 2320")
  expect_log("running scene: UnitListConfirmScene")
  file(GLOB shot "${WORK}/confirm/*_scene_2005.png")
  # Regions in units of the 640x1136 view: the first thumbnail of the
  # materials' row, the FUSE and RETURN buttons under it.
  set(SHOT_VIEW 640 1136)
  expect_region_colour("the first thumbnail is not drawn" "${shot}" 75 660 55 50)
  expect_region_colour("the FUSE button is not drawn" "${shot}" 110 840 220 50)
  expect_region_colour("the RETURN button is not drawn" "${shot}" 350 840 210 50)
  unset(SHOT_VIEW)
  expect_nothing_missing("the confirmation lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "UnitListConfirm.csv\" is in no bound archive" "UnitListConfThum.csv\" is in no bound archive"
    "UnitListConfMix.csv\" is in no bound archive" "cannot bind archive" "no cached control")
elseif(MODE STREQUAL "scenearena")
  # The road home, then the arena by its name: the entry keeps the arena
  # decks the demo's user info holds and goes on through the step scene (the deck
  # save answered by the demo server) to the arena top, which reads the
  # demo's season, standing and orbs from its own request.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene arena --frames 240 --width 180 --height 320 --screenshot "${WORK}/arena.png")
  expect_png("${WORK}/arena.png")
  expect_log("scene id entered: 50010\n")
  expect_log("scene id entered: 50000\n")
  expect_log("arena top: season 2027-03-05 18:30:00 to 2027-04-02 12:00:00, 1250 ABP, ranking 38, 12 wins in 20, 4 of 5 orbs")
  # Regions in units of the 640x1136 view: the PARTY button, the arena
  # deck's thumbnails, the season's panel and the FIGHT and SPHERES buttons.
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the arena top's PARTY button is blank" "${WORK}/arena.png" 475 328 145 48)
  expect_region_colour("the arena deck's thumbnails are not drawn" "${WORK}/arena.png" 75 400 385 95)
  expect_region_filled("the season's panel is blank" "${WORK}/arena.png" 20 600 600 210)
  expect_region_colour("the FIGHT button is not drawn" "${WORK}/arena.png" 215 828 200 80)
  expect_region_colour("the SPHERES button is not drawn" "${WORK}/arena.png" 435 828 195 80)
  expect_nothing_missing("the arena top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no button frames")
elseif(MODE STREQUAL "arenarun")
  # A whole arena run from its router over the demo's five-battle replies:
  # the taps press each battle button, switch each battle's auto on, close
  # each judgement's ABP window, continue through the confirm dialog and
  # finally leave through the final result and its drop step. Battle 1 (both
  # sides strong in HP, even in attack) runs to its turn limit and is judged
  # for the player; the later opponents fall quickly.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/arena")
  # The cap leaves room for replies that take longer on a loaded machine.
  run_host(0 --scene arena-run --taps "${DEMO}/taps/arena-run.txt" --frames 26000 --width 180 --height 320
           --scene-shots "${WORK}/arena")
  expect_log("demo game server: 11 request id(s) answered from")
  # Each screen after the one before it.
  set(road 50500)
  foreach(battle 1 2 3 4 5)
    list(APPEND road 50230 50200 50210 50220 50300)
  endforeach()
  list(APPEND road 50330 11200 50000)
  expect_screens_in_order("the arena run" ${road})
  foreach(request zu6ifpy0 oQNtKU51)
    string(REGEX MATCHALL "HttpConnector: request ${request}\n" sent "${HOST_LOG}")
    list(LENGTH sent count)
    if(NOT count EQUAL 5)
      message(FATAL_ERROR "the run sent ${request} ${count} times, not once a battle:\n${HOST_LOG}")
    endif()
  endforeach()
  expect_log("HttpConnector: request 3CG2JQxw\n")
  expect_log("ArenaBattle: battle 1: half-turn 19\n")
  # Battle 1's turn limit: turn end, judgement, result, leaving.
  expect_log("ArenaBattle: battle 1: phase 15\n")
  expect_log("ArenaBattle: battle 1: phase 17\n")
  expect_log("ArenaBattle: battle 5: phase 22\n")
  expect_moment_shots("${WORK}/arena" 50230_versus 50210_summon 50210_round 50210_judgement 50300_count
                      50300_buttons 50330_lines)
  # Regions in units of the 640x1136 view: the versus screen's VS plate and
  # BATTLE button; the battle result's banner and OK button.
  set(SHOT_VIEW 640 1136)
  file(GLOB versus "${WORK}/arena/*_scene_50230_versus.png")
  list(GET versus 0 versus)
  expect_region_filled("the versus plate is blank" "${versus}" 45 475 550 185)
  expect_region_colour("the BATTLE button is not drawn" "${versus}" 215 972 210 78)
  file(GLOB buttons "${WORK}/arena/*_scene_50300_buttons.png")
  list(GET buttons 0 buttons)
  expect_region_filled("the battle result's banner is blank" "${buttons}" 125 90 390 65)
  expect_region_colour("the battle result's OK button is not drawn" "${buttons}" 222 652 200 75)
  expect_nothing_missing("the arena run lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no button frames"
    "HTTP status 404" "scene id entered: 50221" "runtime error")
elseif(MODE STREQUAL "scene1000")
  # Home by its id from the road's home: home entered from home. It keeps
  # its MENU button, and its reel's front item and party frames stand above
  # the footer.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 1000 --frames 60 --width 180 --height 320 --screenshot "${WORK}/home.png")
  expect_in_order("home from home" "arrived at the home scene" "home reached, changing to scene id 1000"
                  "arrived at the home scene")
  expect_region_filled("home from home lost its MENU button" "${WORK}/home.png" 24 494 56 56)
  expect_region_filled("the reel's front item is not above the footer" "${WORK}/home.png" 240 620 160 60)
  expect_region_filled("the party frames are not above the footer" "${WORK}/home.png" 30 750 580 80)
elseif(MODE STREQUAL "scene4000")
  # The summon top by its id: the open page's friend summon and hero shop
  # banners and the friend summon's badge, in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 4000 --frames 60 --width 180 --height 320 --screenshot "${WORK}/summon.png")
  expect_log("home reached, changing to scene id 4000")
  expect_log("scene entered: SummonsTopScene")
  set(SHOT_VIEW 640 1136)
  expect_region_colour("the friend summon's banner is not drawn" "${WORK}/summon.png" 40 364 560 180)
  expect_region_colour("the hero shop's banner is not drawn" "${WORK}/summon.png" 40 604 560 180)
  expect_region_colour("the friend summon's badge is not drawn" "${WORK}/summon.png" 584 468 24 24)
  # The demo is English: the host reports an English device unless told.
  expect_log("the screens' texts: English (device language 0)")
  set(ENV{TV2_ENGINE_DEVICE_LANGUAGE} 9)
  run_host(0 --scene 4000 --frames 30 --width 180 --height 320 --no-render)
  unset(ENV{TV2_ENGINE_DEVICE_LANGUAGE})
  expect_log("the screens' texts: Japanese (device language 9)")
  expect_nothing_missing("the summon top lacks something in the demo data" "${HOST_LOG}"
    "summon_banner_gacha.png\" is in no bound archive" "summon_banner_shop.png\" is in no bound archive"
    "cannot bind archive" "runtime error")
elseif(MODE STREQUAL "scene4220")
  # The summon top, then a tap on the hero shop's banner: the unit shop of
  # 45 offers on pages of 20, each row with its thumbnail, name, price and
  # check box, the bar with its count, diamonds needed and summon button, the
  # page control and the ticket button; in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 4000 --frames 150 --width 360 --height 640 --tap 320,694@40 --screenshot "${WORK}/shop.png")
  expect_png("${WORK}/shop.png")
  expect_log("scene entered: SummonsTopScene")
  expect_log("SceneID[4220]")
  expect_log("request X91hHsGZ")
  set(SHOT_VIEW 640 1136)
  set(shot "${WORK}/shop.png")
  # The list stands 88 below the 960-tall layout's place in this view.
  expect_log("unit shop: item 13, 45 offers, 20 row(s) on page 1 of 3, 0 chosen, summon off, 3 ticket(s)")
  expect_region_colour("the first row's thumbnail is not drawn" "${shot}" 70 375 80 80)
  expect_region_text("the first row's name is not drawn" "${shot}" 130 360 80 30)
  expect_region_text("the first row's price is not drawn" "${shot}" 540 415 80 35)
  expect_region_colour("the second row's thumbnail is not drawn" "${shot}" 70 493 80 80)
  expect_region_text("the second row's discounted price is not drawn" "${shot}" 540 510 80 60)
  expect_region_filled("the ticket button is not drawn" "${shot}" 470 264 80 60)
  expect_region_colour("the ticket badge is not drawn" "${shot}" 515 255 24 24)
  expect_nothing_missing("the unit shop lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "runtime error")
elseif(MODE STREQUAL "scene4301")
  # The unit set shop by its id: the open sets' banners, highest priority first.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 4301 --frames 60 --width 360 --height 640 --screenshot "${WORK}/sets.png")
  expect_png("${WORK}/sets.png")
  expect_log("scene entered: SummonSetListScene")
  set(SHOT_VIEW 640 1136)
  expect_region_colour("the first set's banner is not drawn" "${WORK}/sets.png" 50 370 540 160)
  expect_region_colour("the second set's banner is not drawn" "${WORK}/sets.png" 50 590 540 160)
  expect_nothing_missing("the set shop lacks something in the demo data" "${HOST_LOG}"
    "summon_set_banner_11.png\" is in no bound archive" "summon_set_banner_14.png\" is in no bound archive"
    "cannot bind archive" "runtime error")
elseif(MODE STREQUAL "devconsole")
  # The remote developer console over the developer menu, on a free port of
  # 127.0.0.1 the log names: a framing client gets the menu's node tree.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_DEVTOOLS_CONSOLE_PORT} 0)
  file(REMOVE "${WORK}/tree.txt")
  execute_process(COMMAND "${HOST}" --scene 1900 --dev-console --frames 20000 --no-render
                  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/DevConsoleClient.sh" "${WORK}/tree.txt"
                  RESULTS_VARIABLE codes OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(HOST_LOG "${out}${err}")
  if(NOT codes STREQUAL "0;0")
    message(FATAL_ERROR "the host and the client ended with ${codes}:\n${HOST_LOG}")
  endif()
  expect_log("developer console listening on 127.0.0.1:")
  # file(READ) drops the carriage returns; the suites check the framing itself.
  file(READ "${WORK}/tree.txt" tree)
  foreach(part "*2\n+RES NODE 1\n*" " 0 0 '' GameScene 1900 'DummyHomeScene'\n" " GameLayer 2\n"
               " StringLabelList '")
    string(FIND "${tree}" "${part}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the node tree lacks \"${part}\":\n${tree}")
    endif()
  endforeach()
elseif(MODE STREQUAL "engineconsole")
  # The engine console on standard input over the developer menu: the
  # game's commands answer on standard output, and a typed tap on the log
  # box opens the developer log's window over the menu.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(WRITE "${WORK}/typed.txt" "hello\nsceneid\ntap 100\ntap 140 460\n")
  execute_process(COMMAND "${HOST}" --scene 1900 --engine-console --frames 120 --screenshot "${WORK}/log.png"
                  INPUT_FILE "${WORK}/typed.txt" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(HOST_LOG "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the host ended with ${code}:\n${HOST_LOG}")
  endif()
  expect_log("engine console reading standard input on DummyHomeScene")
  # The answers share standard output with the log's lines.
  expect_log("Yo!! hello!!\n")
  expect_log("MySceneID is 1900\n")
  expect_log("Argument is missing. need 2 Arguments.")
  expect_log("scene entered: LogUtilsDrawScene")
  expect_region_filled("the developer menu's boxes are not drawn above the window" "${WORK}/log.png" 80 30 400 110)
  # The window's plain ground covers the menu's boxes below the top row.
  execute_process(COMMAND "${REGION}" "${WORK}/log.png" 640 1136 filled 100 300 440 400 RESULT_VARIABLE covered
                  OUTPUT_QUIET ERROR_QUIET)
  if(covered EQUAL 0)
    message(FATAL_ERROR "the log window does not cover the menu (${WORK}/log.png, region 100 300 440 400)")
  endif()
elseif(MODE STREQUAL "scene2000")
  # The road to the home screen, then the unit menu: the active deck's page
  # with its leader skill window opened by its button, the unit tab; then
  # the summoner tab by a tap.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2000 --frames 60 --width 180 --height 320 --tap 590,446@25 --screenshot "${WORK}/menu.png")
  expect_png("${WORK}/menu.png")
  expect_log("scene id entered: 2000\n")
  expect_log("tab unit shown")
  expect_log("leader skill window of deck 0 open")
  expect_nothing_missing("the unit menu lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control"
    "drawSummonerUnitThumbnail")
  # The hero stands in the deck page's last frame in the picture of its arms,
  # the other members in theirs.
  expect_region_filled("the deck page's summoner frame is empty" "${WORK}/menu.png" 495 350 50 40)
  expect_region_filled("the deck page's first frame is empty" "${WORK}/menu.png" 30 350 50 40)
  run_host(0 --scene 2000 --frames 40 --width 180 --height 320 --tap 470,618@20 --screenshot "${WORK}/summoner.png")
  expect_png("${WORK}/summoner.png")
  expect_log("tab summoner shown")
elseif(MODE STREQUAL "unitfusion")
  # From the fusion base choice its first unit as the base, then in the
  # material list the ALL tab and two free units: both chosen with their
  # numbered badges, where the same row's unchosen units show their cards.
  run_host(0 --scene 2310 --taps "${DEMO}/taps/unit-fusion.taps" --frames 300 --width 180 --height 320
           --screenshot "${WORK}/fusion.png")
  expect_png("${WORK}/fusion.png")
  expect_in_order("the fusion road" "scene id entered: 2310\n" "tap at UI (80, 350), frame 60 of scene id 2310"
    "scene id entered: 2320\n" "tap at UI (199, 589), frame 90 of scene id 2320"
    "tap at UI (320, 589), frame 110 of scene id 2320")
  expect_log("running scene: UnitMixMaterialSelectScene")
  set(SHOT_VIEW 640 1136)
  # Row three of the grid: a chosen unit's card gives way to its dark cell
  # with the badge, the unchosen fourth keeps its card.
  expect_region_dark("the first material is not chosen" "${WORK}/fusion.png" 160 655 80 40)
  expect_region_dark("the second material is not chosen" "${WORK}/fusion.png" 280 655 80 40)
  expect_region_colour("the unchosen unit's card is not drawn" "${WORK}/fusion.png" 400 655 80 40)
  unset(SHOT_VIEW)
  expect_nothing_missing("the fusion material list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "UnitMixBase.csv\" is in no bound archive" "UnitMix.csv\" is in no bound archive"
    "UnitMixUnitInfo.csv\" is in no bound archive"
    "cannot bind archive" "no cached control")
elseif(MODE STREQUAL "unitevodetail")
  # An evolution refused on its detail page: the first Rina of the
  # evolution list, below her maximum level, tapped. Both sides' labels and
  # figures, the refusal label, the material thumbnails, the Zod owned and
  # the (masked) Evolve button, in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/evo")
  run_host(0 --scene 2400 --taps "${DEMO}/taps/unit-evo-detail.taps" --frames 220 --width 360 --height 640
           --scene-shots "${WORK}/evo")
  expect_screens_in_order("the evolution list to the detail page" 2400 2410)
  expect_log("running scene: UnitEvoDetailScene")
  file(GLOB shot "${WORK}/evo/*_scene_2410.png")
  set(SHOT_VIEW 640 1136)
  expect_region_colour("the BEFORE label is not drawn" "${shot}" 44 340 110 25)
  expect_region_colour("the AFTER label is not drawn" "${shot}" 382 340 110 25)
  expect_region_colour("the figure before evolution is not drawn" "${shot}" 95 380 60 90)
  expect_region_colour("the figure after evolution is not drawn" "${shot}" 455 380 55 90)
  expect_region_colour("the refusal label is not drawn" "${shot}" 180 550 280 28)
  expect_region_filled("the first material's thumbnail is blank" "${shot}" 40 650 80 80)
  expect_region_filled("the second material's thumbnail is blank" "${shot}" 135 650 80 80)
  expect_region_text("the Zod owned is not drawn" "${shot}" 215 835 60 35)
  expect_region_filled("the Evolve button is blank" "${shot}" 190 885 260 55)
  unset(SHOT_VIEW)
  expect_nothing_missing("the evolution detail page lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no item row")
elseif(MODE STREQUAL "itembox")
  # The item box over the demo player's four items: the tab window with the
  # consumables tab selected, the grid's frames with their counts, names and
  # rarity stars, the sell and sort buttons and the counter "n/capacity".
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8220 --frames 60 --width 360 --height 640 --screenshot "${WORK}/box.png")
  expect_png("${WORK}/box.png")
  expect_log("scene id entered: 8220\n")
  expect_nothing_missing("the item box lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "drawItemThumbnail")
  expect_region_text("the selected consumables tab's label is not shown" "${WORK}/box.png" 40 405 160 30)
  expect_region_filled("the first cell's frame is empty" "${WORK}/box.png" 30 466 100 100)
  expect_region_filled("the fourth cell's frame is empty" "${WORK}/box.png" 378 466 100 100)
  expect_region_text("the first cell's count is not shown" "${WORK}/box.png" 84 464 44 26)
  # A name stands in its cell's strip under the thumbnail and its stars,
  # above the next row's frames.
  expect_region_text("the first cell's name is not shown" "${WORK}/box.png" 44 570 88 22)
  expect_region_text("the sixth cell's name (second row) is not shown" "${WORK}/box.png" 44 700 88 22)
  expect_region_filled("the first cell's rarity star is not drawn" "${WORK}/box.png" 66 550 28 18)
  expect_region_text("the sell button's label is not shown" "${WORK}/box.png" 470 285 80 40)
  expect_region_text("the sort button's label is not shown" "${WORK}/box.png" 562 285 74 40)
  expect_region_text("the counter n/capacity is not shown" "${WORK}/box.png" 385 305 52 26)
  # Rarity by stars: the potion (rarity 1) one star and no second beside it,
  # the elixir (cell 8, rarity 6) six, its outermost two drawn.
  expect_region_colour("the potion's one star is not drawn" "${WORK}/box.png" 76 558 8 7)
  expect_region_not(colour "the potion shows a second star" "${WORK}/box.png" 88 558 9 7)
  expect_region_colour("the elixir's first of six stars is not drawn" "${WORK}/box.png" 272 687 9 7)
  expect_region_colour("the elixir's sixth star is not drawn" "${WORK}/box.png" 343 687 9 7)
  # The stack of 1000 reads "X999+": its digits reach far left over the
  # thumbnail, where a short count ("X3" of cell 9) leaves the picture bare.
  expect_region_differs("the count of 1000 does not read X999+" "${WORK}/box.png" 284 606 40 10 400 606 40 10)
  expect_region_not(differs "a short count reaches as far left as X999+" "${WORK}/box.png" 400 606 40 10 168 606 36 10)
  # A tap on the first cell: the item pop-up over the dimmed box with the
  # potion's thumbnail, name, effect and explanation.
  run_host(0 --scene 8220 --taps "${DEMO}/taps/item-detail.txt" --frames 160 --width 180 --height 320
           --screenshot "${WORK}/popup.png")
  expect_log("running scene: ItemDetailScene")
  expect_nothing_missing("the item pop-up lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "drawItemThumbnail")
  expect_region_filled("the pop-up's thumbnail is blank" "${WORK}/popup.png" 72 450 94 88)
  expect_region_text("the item's name is not shown" "${WORK}/popup.png" 180 450 110 40)
  expect_region_text("the effect text is not shown" "${WORK}/popup.png" 68 605 150 40)
  expect_region_text("the explanation is not shown" "${WORK}/popup.png" 68 682 420 40)
  unset(SHOT_VIEW)
  # The sphere choice over the demo player's seven spheres: the ring (second
  # row) marked a favourite wears the mark on its thumbnail, the plain one
  # not; the third row, the Ward Stone no unit wears, its picture, name and
  # equip button.
  run_host(0 --scene 2510 --frames 90 --width 360 --height 640 --screenshot "${WORK}/spheres.png")
  expect_log("running scene: UnitEqpSphereSelectScene")
  set(SHOT_VIEW 640 1136)
  expect_nothing_missing("the sphere choice lacks its favourite mark" "${HOST_LOG}" "star_favorite.png")
  expect_region_colour("the favourite ring sphere shows no favourite mark" "${WORK}/spheres.png" 104 576 14 14)
  expect_region_not(colour "the plain sphere, no favourite, shows the mark" "${WORK}/spheres.png" 104 448 14 14)
  expect_region_colour("the Ward Stone's picture is not shown" "${WORK}/spheres.png" 30 650 90 70)
  expect_region_text("the Ward Stone's name is not shown" "${WORK}/spheres.png" 185 648 140 32)
  expect_region_text("the Ward Stone's equip button is not shown" "${WORK}/spheres.png" 505 700 110 36)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "unitsell")
  # The demo unit sale from the box: the sale button, the first tab, the two
  # Relics chosen, the confirmation screen, the sale, its result notice and
  # back through the step scene, which sends the one sale request.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2100 --taps "${DEMO}/taps/unit-sell.txt" --frames 400 --width 720 --height 1280
           --scene-shots "${WORK}/sell")
  expect_screens_in_order("the sale road" 2100 2200 2005 2200 5 2200 4 2000)
  expect_log("UnitSellScene: sold 2 units for 1800 Zod")
  expect_log("HttpConnector: request Ri3uTq9b")
  expect_nothing_missing("the unit sale lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  file(GLOB sales "${WORK}/sell/*_scene_2200.png")
  list(SORT sales)
  # As the sale button is touched: the frame's count and Zod, the choice's
  # badges, greyed party members and favourite, a unit that may be sold in
  # colour.
  expect_moment_shots("${WORK}/sell" 2200_sale)
  file(GLOB shot "${WORK}/sell/*_scene_2200_sale.png")
  expect_region_text("the number chosen is not drawn" "${shot}" 110 956 44 22)
  expect_region_text("the sale's Zod is not drawn" "${shot}" 96 990 58 22)
  expect_region_differs("the count caption is not drawn" "${shot}" 16 956 70 22 16 1014 70 8)
  expect_region_differs("the first badge is not drawn" "${shot}" 393 903 16 22 460 903 16 22)
  expect_region_differs("the second badge is not drawn" "${shot}" 513 903 16 22 580 903 16 22)
  expect_region_dark("a party member is not greyed" "${shot}" 45 320 70 60)
  expect_region_dark("the favourite is not greyed" "${shot}" 280 670 60 40)
  expect_region_colour("a unit that may be sold is greyed" "${shot}" 45 680 70 50)
  expect_region_filled("the sell button is not drawn" "${shot}" 380 960 200 56)
  file(GLOB shot "${WORK}/sell/*_scene_2005.png")
  # The confirmation screen: the chosen units, the count and Zod, its SELL.
  expect_region_colour("the confirmation's first unit is not drawn" "${shot}" 75 490 60 50)
  expect_region_text("the confirmation's Zod is not drawn" "${shot}" 488 636 64 26)
  expect_region_filled("the confirmation's SELL is not drawn" "${shot}" 80 690 240 60)
  file(GLOB shot "${WORK}/sell/*_scene_5.png")
  expect_region_text("the result notice's text is not drawn" "${shot}" 74 562 200 32)
  expect_region_filled("the result notice's OK is not drawn" "${shot}" 300 650 120 50)
  list(GET sales -1 shot)
  expect_region_text("the header's Zod after the sale is not drawn" "${shot}" 575 88 50 22)
elseif(MODE STREQUAL "itemdeck")
  # The battle item decks over the demo player's consumables: the first deck's
  # page with its four items and their counts and the free slot, the name
  # plate with the pen, five position marks (the first lit), both arrows, the
  # choice arrow over the free slot, and the grid with the remove cell first,
  # the deck's items greyed, the others with their counts, the item that may
  # not be carried greyed.
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8200 --frames 90 --width 360 --height 640 --screenshot "${WORK}/decks.png")
  expect_png("${WORK}/decks.png")
  expect_log("scene id entered: 8200\n")
  expect_log("ItemEditTopScene: item decks of function type 1, active deck 0, slot 4 chosen, 10 grid entries\n")
  expect_nothing_missing("the item decks lack something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "drawItemThumbnail")
  expect_region_colour("the first slot's item is not drawn" "${WORK}/decks.png" 44 470 72 66)
  expect_region_text("the first slot's count is not drawn" "${WORK}/decks.png" 84 455 40 22)
  expect_region_dark("the free slot is not empty" "${WORK}/decks.png" 524 470 72 66)
  expect_region_filled("the free slot's frame is not drawn" "${WORK}/decks.png" 510 455 100 100)
  expect_region_text("the deck's name is not on its plate" "${WORK}/decks.png" 36 368 120 30)
  expect_region_filled("the pen is not drawn" "${WORK}/decks.png" 330 370 36 36)
  foreach(k RANGE 4)
    math(EXPR mark_x "244 + 30 * ${k}")
    expect_region_filled("position mark ${k} is not drawn" "${WORK}/decks.png" ${mark_x} 582 24 24)
  endforeach()
  expect_region_colour("the first deck's mark is not lit" "${WORK}/decks.png" 250 586 12 12)
  expect_region_not(colour "the second deck's mark is lit" "${WORK}/decks.png" 280 586 12 12)
  expect_region_filled("the left arrow is not drawn" "${WORK}/decks.png" 0 458 34 46)
  expect_region_filled("the right arrow is not drawn" "${WORK}/decks.png" 606 458 34 46)
  expect_region_colour("the choice arrow is not over the free slot" "${WORK}/decks.png" 554 436 14 10)
  expect_region_not(colour "the choice arrow is over the first slot" "${WORK}/decks.png" 74 436 14 10)
  expect_region_text("the remove cell is not first" "${WORK}/decks.png" 40 685 80 30)
  expect_region_dark("the deck's potion is not greyed" "${WORK}/decks.png" 150 660 90 90)
  expect_region_colour("a free item's cell is greyed" "${WORK}/decks.png" 44 790 72 60)
  expect_region_text("a free item's count is not drawn" "${WORK}/decks.png" 70 784 54 22)
  expect_region_dark("the item that may not be carried is not greyed" "${WORK}/decks.png" 500 790 88 88)
  # Slot 1 chosen, the Antidote put there in place of the plume, then a drag
  # to deck 1, which becomes the active deck with its mark lit.
  run_host(0 --scene 8200 --taps "${DEMO}/taps/item-deck.taps" --frames 220 --width 360 --height 640
           --screenshot "${WORK}/swiped.png")
  expect_png("${WORK}/swiped.png")
  expect_in_order("the put and the swipe" "road: tap at UI (200, 414), frame 90 of scene id 8200"
    "ItemEditTopScene: item deck 0 now holds \"0:1,1:106,2:3,3:4\", slot 4 chosen"
    "road: drag at UI (500, 414), frame 120 of scene id 8200" "ItemEditTopScene: active item deck 1, slot 0 chosen")
  expect_region_colour("the second deck's mark is not lit" "${WORK}/swiped.png" 280 586 12 12)
  expect_region_not(colour "the first deck's mark is still lit" "${WORK}/swiped.png" 250 586 12 12)
  expect_region_text("the second deck's name is not on the plate" "${WORK}/swiped.png" 36 368 120 30)
  expect_region_dark("the second deck's first slot is not free" "${WORK}/swiped.png" 44 470 72 66)
  expect_region_colour("the choice arrow is not over the first slot" "${WORK}/swiped.png" 74 436 14 10)
  expect_region_not(colour "the choice arrow is still over the last slot" "${WORK}/swiped.png" 554 436 14 10)
  # With the demo's Warden Grove (901) as the last dungeon the decks stand on
  # its area's map, dimmed: the strip left of the position marks is no
  # longer the standard background of the first run, and it is dark.
  run_host(0 --scene 8200 --dungeon 901 --frames 90 --width 360 --height 640 --screenshot "${WORK}/map.png")
  expect_png("${WORK}/map.png")
  expect_log("road: last dungeon 901\n")
  expect_log("ItemEditTopScene: item decks of function type 1, active deck 0, slot 4 chosen, 10 grid entries\n")
  expect_nothing_missing("the item decks' map lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_apart("the last dungeon's map is not the background" "${WORK}/map.png" 0 600 230 36 "${WORK}/decks.png" 80)
  expect_region_dark("the map is not dimmed" "${WORK}/map.png" 0 600 230 36)
  expect_region_colour("the first slot's item is not drawn over the map" "${WORK}/map.png" 44 470 72 66)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "unitevoroad")
  # The demo evolution from the evolution list: Rina at her maximum level
  # tapped, Evolve touched, the request, the play and back to the list. The
  # run ends before the list's tap comes round again.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2400 --taps "${DEMO}/taps/unit-evo.txt" --frames 920 --width 360 --height 640
           --scene-shots "${WORK}/evo")
  expect_screens_in_order("the evolution road" 2400 2410 2420 2430 2400)
  expect_moment_shots("${WORK}/evo" 2400_list 2430_circle -1_presentation -1_detail)
  file(GLOB shot "${WORK}/evo/*_scene_2400_list.png")
  # A unit without a class-up step greyed, one with a step in colour, the
  # evolvable sign on the unit at its maximum level (its neighbour has none).
  expect_region_dark("Rina++ is not greyed" "${shot}" 285 320 70 60)
  expect_region_colour("Rina is greyed" "${shot}" 45 320 70 60)
  expect_region_differs("the evolvable sign is not drawn" "${shot}" 172 658 56 22 39 658 56 22)
  file(GLOB shot "${WORK}/evo/*_scene_2410.png")
  # Both materials owned (neither greyed), the Zod needed, Evolve not masked.
  expect_region_colour("the Sol material is greyed" "${shot}" 45 572 70 65)
  expect_region_colour("the Berry material is greyed" "${shot}" 140 572 70 65)
  expect_region_text("the Zod owned is not drawn" "${shot}" 220 748 55 30)
  expect_region_differs("the Zod needed is not drawn" "${shot}" 510 748 50 30 590 748 40 30)
  expect_region_colour("the Evolve button is masked" "${shot}" 200 795 240 50)
  file(GLOB shot "${WORK}/evo/*_scene_2430_circle.png")
  expect_region_colour("the figure before evolution is not drawn" "${shot}" 300 625 50 100)
  expect_region_differs("the magic circle is not drawn" "${shot}" 125 590 120 100 36 765 70 70)
  file(GLOB shot "${WORK}/evo/*_scene_-1_presentation.png")
  expect_region_colour("the presentation's stars are not drawn" "${shot}" 190 200 260 50)
  expect_region_text("the presentation's name row is not drawn" "${shot}" 300 276 70 28)
  expect_region_differs("the evolution caption is not drawn" "${shot}" 240 508 160 30 430 445 90 40)
  expect_region_colour("the evolved unit's picture is not drawn" "${shot}" 210 590 220 200)
  file(GLOB shot "${WORK}/evo/*_scene_-1_detail.png")
  expect_region_text("the detail page's name is not drawn" "${shot}" 195 178 75 30)
  expect_region_text("the detail page's level 1/80 is not drawn" "${shot}" 165 250 80 32)
  expect_region_colour("the detail page's picture is not drawn" "${shot}" 320 420 160 150)
  expect_region_text("the header's Zod is not drawn" "${shot}" 580 80 50 30)
  # The list entered again: its last frame.
  file(GLOB lists "${WORK}/evo/*_scene_2400.png")
  list(SORT lists)
  list(LENGTH lists list_count)
  if(NOT list_count EQUAL 2)
    message(FATAL_ERROR "two shots of the evolution list expected, found: ${lists}\n${HOST_LOG}")
  endif()
  list(GET lists 1 shot)
  expect_region_colour("the evolved Rina+ is not in the list" "${shot}" 160 790 70 60)
  # The header (its Zod lowered) and the footer the play hid are back.
  expect_region_text("the list's header has no Zod" "${shot}" 580 80 50 30)
  expect_region_colour("the list's footer is not back" "${shot}" 20 880 200 60)
  expect_nothing_missing("the evolution road lacks something in the demo data" "${HOST_LOG}"
    "is in no bound archive" "cannot bind archive" "no cached control")
  # Refused by a server message of command 2: its notice, OK, back to the
  # list, and no play.
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "unit-evo-refused")
  file(WRITE "${WORK}/refused.txt" "2400:199,711@100\n2410:320,817@60\n5:320,670@60\n")
  run_host(0 --scene 2400 --taps "${WORK}/refused.txt" --frames 360 --width 180 --height 320)
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
  expect_log("request id(s) answered from")
  expect_screens_in_order("the refused evolution" 2400 2410 2420 5 2400)
  string(FIND "${HOST_LOG}" "scene id entered: 2430" played)
  if(NOT played EQUAL -1)
    message(FATAL_ERROR "a refused evolution played:\n${HOST_LOG}")
  endif()
elseif(MODE STREQUAL "fusionitems")
  # From the base choice, the first unit as the base; in the material list
  # the ITEM tab and the stack of 1,200: the count popup over the dimmed
  # list with its thumbnail, owned count, name, slider and box, the reach
  # preview and its two buttons.
  run_host(0 --scene 2310 --taps "${DEMO}/taps/fusion-items.txt" --frames 1500 --width 180 --height 320
           --screenshot "${WORK}/popup.png")
  expect_png("${WORK}/popup.png")
  expect_log("running scene: UnitMixItemSelectScene")
  expect_region_filled("the item thumbnail is blank" "${WORK}/popup.png" 45 175 110 110)
  expect_region_text("the owned count 999+ is not shown" "${WORK}/popup.png" 295 180 70 36)
  expect_region_text("the item name is not shown" "${WORK}/popup.png" 165 222 110 32)
  expect_region_filled("the slider is blank" "${WORK}/popup.png" 20 395 580 60)
  expect_region_filled("the count box is blank" "${WORK}/popup.png" 265 335 110 70)
  expect_region_filled("the target's thumbnail in the preview is blank" "${WORK}/popup.png" 65 535 90 90)
  expect_region_filled("the exp bar is blank" "${WORK}/popup.png" 165 540 140 24)
  expect_region_text("the reached level is not shown" "${WORK}/popup.png" 210 562 40 30)
  expect_region_text("the gained exp row is not shown" "${WORK}/popup.png" 110 643 180 30)
  expect_region_text("the Zod row is not shown" "${WORK}/popup.png" 245 670 160 32)
  expect_region_filled("the DECIDE button is blank" "${WORK}/popup.png" 50 760 280 85)
  expect_region_filled("the RETURN button is blank" "${WORK}/popup.png" 350 760 280 85)
  expect_nothing_missing("the count popup lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "UnitMixBase.csv\" is in no bound archive" "UnitMixItemNumSelect.csv\" is in no bound archive"
    "UnitListConfMix.csv\" is in no bound archive" "cannot bind archive" "no cached control" "no control")
elseif(MODE STREQUAL "storymenu")
  # A script replayed from the library, its menu button tapped 60 frames in:
  # the menu's title, the LOG and BEGIN items, the SKIP and RETURN buttons
  # over the dimmed stage, and the story held under it (no way back to the
  # list before the run ends).
  file(REMOVE_RECURSE "${WORK}/storymenu")
  run_host(0 --scene 30410 --taps "${DEMO}/taps/story-menu.taps" --frames 400 --width 180 --height 320
           --scene-shots "${WORK}/storymenu")
  expect_screens_in_order("the road to the story" 30410 310)
  expect_log("tap at UI (572, 67), frame 60 of scene id 310")
  expect_log("running scene: AreaEventScene")
  string(FIND "${HOST_LOG}" "scene id entered: 310\n" story_at)
  string(SUBSTRING "${HOST_LOG}" ${story_at} -1 after_story)
  if(after_story MATCHES "scene id entered: 30410")
    message(FATAL_ERROR "the story went on under its menu and left for the list:\n${HOST_LOG}")
  endif()
  file(GLOB shot "${WORK}/storymenu/*_scene_310.png")
  # Regions in units of the 640x1136 view.
  set(SHOT_VIEW 640 1136)
  expect_region_text("the menu's title is not drawn" "${shot}" 230 310 180 40)
  expect_region_colour("the LOG item is not drawn" "${shot}" 240 400 150 130)
  expect_region_filled("the BEGIN item is blank" "${shot}" 90 600 170 120)
  expect_region_colour("the SKIP button is not drawn" "${shot}" 90 795 240 60)
  expect_region_colour("the RETURN button is not drawn" "${shot}" 380 795 230 60)
  unset(SHOT_VIEW)
  expect_nothing_missing("the story menu lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no image")
elseif(MODE STREQUAL "spherechoice")
  # From home the sphere equipment unit list, then the sphere choice of its
  # first unit; every picture, layout and text is in the demo data.
  run_host(0 --scene 2500 --taps "${DEMO}/taps/sphere-choice.taps" --frames 200 --width 180 --height 320
           --screenshot "${WORK}/spheres.png")
  expect_png("${WORK}/spheres.png")
  expect_in_order("the sphere road" "scene id entered: 2500\n" "tap at UI (80, 350), frame 60 of scene id 2500"
    "scene id entered: 2510\n")
  expect_log("running scene: UnitEqpSphereSelectScene")
  # Units of the 640x1136 view: the first row's picture and wearer, the
  # third row's equip button, the remove button.
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the first sphere's picture is blank" "${WORK}/spheres.png" 30 385 90 80)
  expect_region_filled("the first sphere's wearer is blank" "${WORK}/spheres.png" 520 385 80 80)
  expect_region_colour("the third sphere's equip button is not drawn" "${WORK}/spheres.png" 508 700 100 36)
  expect_region_filled("the remove button is blank" "${WORK}/spheres.png" 560 270 76 76)
  unset(SHOT_VIEW)
  expect_nothing_missing("the sphere choice lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
elseif(MODE STREQUAL "unitfusionplay")
  # The fusion the game's way: the base choice's first unit (Rina, level 1)
  # fused with two materials, FUSE on the confirmation, the demo reply, then
  # the result (2330) read at each wait: the level-up to 2, the status rise
  # panel at level 3, the final panel; its last tap goes back to the base
  # choice.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2310 --taps "${DEMO}/taps/unit-fusion-play.taps" --until-done --width 640 --height 1136
           --scene-shots "${WORK}/fusionplay")
  expect_screens_in_order("the fusion's road to its result and back" 2310 2320 6 2320 2005 2340 2330 2310)
  expect_in_order("the result's waits, each tapped" "request Mw08CIg2"
    "scene id 2330 shows its levelup2: shot " "tap at UI (320, 300), frame 280 of scene id 2330\n"
    "scene id 2330 shows its rise: shot " "tap at UI (320, 300), frame 360 of scene id 2330\n"
    "scene id 2330 shows its next: shot " "tap at UI (320, 300), frame 400 of scene id 2330\n"
    "scene id entered: 2310\n" "every touch has played and scene id 2310 stands")
  # The base choice finds its own layout; the result is checked from its
  # entry to its leaving.
  expect_nothing_missing("the fusion base choice lacks its layout in the demo data" "${HOST_LOG}"
    "UnitMixBase.csv\" is in no bound archive")
  string(FIND "${HOST_LOG}" "scene id entered: 2330" at)
  string(SUBSTRING "${HOST_LOG}" ${at} -1 result_log)
  string(FIND "${result_log}" "scene id entered: 2310" end)
  string(SUBSTRING "${result_log}" 0 ${end} result_log)
  expect_nothing_missing("the fusion result lacks something in the demo data" "${result_log}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no layout entry")
  expect_moment_shots("${WORK}/fusionplay" "2330_levelup2" "2330_rise" "2330_next")
  file(GLOB levelup "${WORK}/fusionplay/*_scene_2330_levelup2.png")
  file(GLOB rise "${WORK}/fusionplay/*_scene_2330_rise.png")
  file(GLOB next "${WORK}/fusionplay/*_scene_2330_next.png")
  # At the frame scripts/run shows (640x1136): the unit's name, the LEVEL UP
  # banner between it and the panel and gone on the rise panel, the blue
  # after-level, the fusion's exp bar, her illustration, her comment, the
  # SKIP button; the unit's exp bar empty at level 2 and refilled at 3; at
  # the end the level figure moved on and the button turned to NEXT.
  set(SHOT_VIEW 640 1136)
  expect_region_text("the fused unit's name is not drawn" "${levelup}" 290 102 120 36)
  expect_region_filled("the LEVEL UP banner is not drawn" "${levelup}" 222 150 196 40)
  expect_region_apart("the LEVEL UP banner stays past the level-up" "${rise}" 222 150 196 40 "${levelup}" 10)
  # The banner stands off the level row: between the rise arrow and the
  # after-level the row is the bare window.
  expect_region_not(filled "the LEVEL UP banner stands over the level row" "${levelup}" 296 224 100 20)
  expect_region_filled("the after-level is not drawn" "${levelup}" 425 225 70 25)
  expect_region_colour("the fusion's exp bar is not drawn" "${levelup}" 40 570 560 18)
  # (Her illustration shows below the panel's window, which covers its top.)
  expect_region_differs("the unit's illustration is not drawn" "${levelup}" 470 630 165 85 20 880 150 60)
  expect_region_filled("the unit's comment is not drawn" "${levelup}" 200 820 240 26)
  expect_region_colour("the SKIP button is not drawn" "${levelup}" 225 1005 195 75)
  expect_region_not(colour "the unit's exp bar is full at level 2" "${levelup}" 45 514 280 22)
  expect_region_colour("the unit's exp bar is not refilled at level 3" "${rise}" 45 514 280 22)
  # (The level's first digit: the rest of "N/100" stays.)
  expect_region_apart("the level figure does not move on to 3" "${next}" 186 226 18 22 "${levelup}" 5)
  expect_region_apart("the SKIP button does not turn to NEXT" "${next}" 260 1015 125 50 "${levelup}" 5)
  # The status rows stand on the panel's window, down to its bottom edge
  # (below where the screen's background picture ends, black before).
  expect_region_differs("the panel's window is not under the status rows" "${next}" 300 592 140 24 20 880 150 60)
  # The figures end at their column's right edge, clear of the rise arrows
  # beside them: the gap between figure and arrow is the bare window.
  expect_region_not(filled "the level figure runs under its rise arrow" "${rise}" 251 222 8 22)
  expect_region_not(filled "the SP figure runs under its rise arrow" "${rise}" 251 458 8 22)
  # The level's rise arrow points right: drawn, with its glyph's top right and
  # middle left bare (a hollow box there is a letter the picture lacks).
  expect_region_filled("the level's rise arrow is not drawn" "${rise}" 262 222 20 18)
  expect_region_not(filled "the level's rise arrow is a box, not an arrow" "${rise}" 272 223 5 4)
  expect_region_not(filled "the level's rise arrow is a box, not an arrow" "${rise}" 266 230 3 3)
  # The rest figure ends at its control's right edge on the window, and the
  # illustration's name does not show through the panel beside it.
  expect_region_text("the rest figure is not drawn" "${next}" 575 540 26 22)
  expect_region_not(filled "the illustration shows through the panel" "${next}" 545 548 30 20)
  # The comment's dark line stands on its balloon's light ground, above and
  # below it too, and the balloon's tail narrows to a point over the frame.
  expect_region_white("the comment's balloon is not light above its line" "${next}" 110 812 420 8)
  expect_region_white("the comment's balloon is not light below its line" "${next}" 110 846 420 8)
  expect_region_differs("the comment balloon's tail is not drawn" "${next}" 455 800 8 6 20 880 150 60)
  expect_region_not(white "the comment balloon's tail is a box, not a point" "${next}" 447 800 5 4)
  expect_region_not(white "the comment balloon's tail is a box, not a point" "${next}" 466 800 5 4)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "unitdetail")
  # The road home, the unit box, a tap on its first unit: her detail page (a
  # step screen, scene id -1) with the box's units as its slide list; then a
  # flick of 150 units to the left pages on to another unit of the box.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2100 --taps "${DEMO}/taps/unit-detail.taps" --until-done --width 360 --height 640
           --scene-shots "${WORK}/detail")
  expect_screens_in_order("the unit box to the unit's page" 2100 -1)
  expect_in_order("the page, the flick, the next page" "scene entered: UnitDetailScene\n"
    "scene id -1 shows its detail: shot " "flick at UI (480, 400), frame 90 of scene id -1\n"
    "scene entered: UnitDetailStepScene\n" "scene entered: UnitDetailScene\n"
    "every touch has played and scene id -1 stands")
  expect_nothing_missing("the unit detail lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no layout entry")
  # The first page (units of the 640x1136 view): the BACK and FAV buttons,
  # the unit's illustration, the BONUS button and the ATTACK tab.
  expect_moment_shots("${WORK}/detail" "-1_detail")
  file(GLOB page "${WORK}/detail/*_scene_-1_detail.png")
  string(REPLACE "_detail.png" ".png" next "${page}")
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the BACK button is blank" "${page}" 8 262 100 48)
  expect_region_filled("the FAV button is blank" "${page}" 555 270 80 70)
  expect_region_colour("the unit's illustration is not drawn" "${page}" 370 440 220 200)
  expect_region_filled("the BONUS button is blank" "${page}" 30 615 185 55)
  expect_region_filled("the ATTACK tab is blank" "${page}" 30 705 180 40)
  # The page the flick went to (the screen's last frame): another unit's
  # level over the same page.
  expect_region_filled("the next page's BONUS button is blank" "${next}" 30 615 185 55)
  expect_region_apart("the flick did not page on to another unit" "${next}" 130 335 100 40 "${page}" 5)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "descriptionpage")
  # The library's description page of the demo unit Rina from the unit
  # dictionary's grid, in effect mode by its animation button: the normal
  # attack's whole cycle (the idle moment once she is home beside the dummy),
  # then the QB's cut-in. The run ends once the QB's cycle is over. Regions
  # in units of the 640x1136 view (the 640x960 canvas's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7300 --taps "${DEMO}/taps/description-page.taps" --until-done --width 360 --height 640
           --scene-shots "${WORK}/page")
  expect_screens_in_order("the dictionary to the page" 7300 7302)
  expect_in_order("the attack, its idle moment, the QB, its cut-in"
    "tap at UI (530, 725), frame 120 of scene id 7302" "scene id 7302 shows its idle: shot "
    "tap at UI (530, 825), frame 230 of scene id 7302" "scene id 7302 shows its cutin: shot "
    "every touch has played and scene id 7302 stands")
  expect_nothing_missing("effect mode lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "cannot be loaded"
    "cannot load texture")
  expect_moment_shots("${WORK}/page" 7302_idle 7302_cutin)
  file(GLOB idle "${WORK}/page/*_scene_7302_idle.png")
  file(GLOB cutin "${WORK}/page/*_scene_7302_cutin.png")
  set(SHOT_VIEW 640 1136)
  expect_region_differs("the dummy is not drawn" "${idle}" 120 588 50 90 20 588 50 90)
  expect_region_filled("the attack button is blank" "${idle}" 466 778 128 70)
  expect_region_text("the QB's name is not on the effect panel" "${idle}" 50 893 300 40)
  expect_region_filled("the QB button is blank" "${idle}" 466 878 128 70)
  expect_region_apart("the cut-in picture has not slid in" "${cutin}" 20 500 160 120 "${idle}" 50)
  expect_region_apart("the cut-in's element band is not drawn" "${cutin}" 0 828 640 60 "${idle}" 50)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "unitpage")
  # The library's unit page of the demo unit Rina from the unit dictionary's
  # grid, then her full illustration by its button: a tap for her first
  # comment and a drag of the picture. Regions in units of the 640x1136 view
  # (the 640x960 canvas's y plus the tall frame's 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7300 --taps "${DEMO}/taps/unit-page.taps" --until-done --width 360 --height 640
           --scene-shots "${WORK}/page")
  expect_screens_in_order("the dictionary, the page, the illustration" 7300 7302 2913)
  expect_in_order("the illustration's touches" "scene entered: UnitDetailImageScene\n"
    "tap at UI (320, 700), frame 120 of scene id 2913" "drag at UI (320, 600), frame 140 of scene id 2913"
    "every touch has played and scene id 2913 stands")
  expect_nothing_missing("the unit page lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "cannot be loaded"
    "cannot load texture")
  set(SHOT_VIEW 640 1136)
  file(GLOB shot "${WORK}/page/*_scene_7302.png")
  expect_png("${shot}")
  # Number, name and stars on the sub-header's plate, her series picture,
  # the party-combo button, her figure on the stage, the story tab and story.
  expect_region_text("the sub-header's name is not drawn on its plate" "${shot}" 210 268 150 30)
  expect_region_colour("the sub-header's stars are not drawn on its plate" "${shot}" 205 304 56 20)
  expect_region_differs("the series picture is not drawn" "${shot}" 40 350 160 60 220 350 100 60)
  expect_region_filled("the party-combo button is blank" "${shot}" 548 350 88 96)
  expect_region_differs("the unit's figure is not on the stage" "${shot}" 270 570 60 90 60 538 60 90)
  expect_region_text("the story tab's label is not drawn" "${shot}" 30 700 190 44)
  expect_region_text("the story is not in the window" "${shot}" 40 770 260 36)
  # The illustration's last frame: its title, back and reset buttons, the
  # picture where the drag left it, no page under it.
  file(GLOB image "${WORK}/page/*_scene_2913.png")
  expect_png("${image}")
  expect_region_text("the illustration's title is not drawn" "${image}" 125 138 140 40)
  expect_region_filled("the back button is blank" "${image}" 5 124 110 60)
  expect_region_filled("the reset button is blank" "${image}" 548 128 88 90)
  expect_region_differs("the illustration is not drawn" "${image}" 385 925 50 60 100 788 50 60)
  expect_region_not(filled "the description page shows under its illustration" "${image}" 20 688 600 40)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "unitdict")
  # The unit dictionary over the demo masters and switch 50 (bits 0, 2, 8 to
  # 11): Rina obtained in the first cell, the second (Rina+) secret, the
  # number plates under the library number sort and the sort button; then
  # dialog 2010's filter page by taps, and Rina's page opened from the grid.
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 7300 --frames 90 --width 360 --height 640 --screenshot "${WORK}/grid.png")
  expect_png("${WORK}/grid.png")
  expect_log("scene id entered: 7300\n")
  expect_nothing_missing("the unit dictionary lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_filled("Rina's thumbnail is not shown in the first cell" "${WORK}/grid.png" 44 392 86 80)
  expect_region_differs("Rina's cell looks like the secret cell beside it" "${WORK}/grid.png" 44 392 86 80 158 392 86 80)
  expect_region_filled("the second cell's secret mark is not shown" "${WORK}/grid.png" 158 392 86 80)
  expect_region_filled("Rina++'s thumbnail is not shown in the third cell" "${WORK}/grid.png" 274 392 86 80)
  expect_region_text("the first cell's number plate is not shown" "${WORK}/grid.png" 70 474 50 22)
  expect_region_text("the sort button's label is not shown" "${WORK}/grid.png" 556 280 76 50)
  expect_region_filled("the grid's fourth row is not drawn" "${WORK}/grid.png" 44 762 86 80)
  run_host(0 --scene 7300 --taps "${DEMO}/taps/unit-dict-sort.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/dialog.png")
  expect_log("scene id entered: 2010\n")
  expect_nothing_missing("the unit dictionary's dialog lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no cached control")
  expect_region_filled("the element buttons are not shown" "${WORK}/dialog.png" 50 470 460 60)
  expect_region_text("the rarity buttons are not shown" "${WORK}/dialog.png" 50 565 500 40)
  expect_region_text("the obtained buttons are not shown" "${WORK}/dialog.png" 50 795 250 40)
  expect_region_text("the decide button's label is not shown" "${WORK}/dialog.png" 200 860 240 60)
  run_host(0 --scene 7300 --taps "${DEMO}/taps/unit-dict-page.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/page.png")
  expect_log("scene id entered: 7302\n")
  # On the sub-header's plate (175 to 243 of the 640x960 canvas, 88 lower in this view).
  expect_region_text("the unit page's sub-header has no name on its plate" "${WORK}/page.png" 210 268 150 30)
  expect_region_colour("the unit page's sub-header has no stars on its plate" "${WORK}/page.png" 205 304 56 20)
  expect_region_text("the unit page's story tab is not shown" "${WORK}/page.png" 30 700 190 44)
  expect_region_text("the unit page's story is not shown" "${WORK}/page.png" 30 760 300 40)
elseif(MODE STREQUAL "armsdict")
  # The arms dictionary over the demo masters and switch 51 (bits 0 to 2):
  # the Hero Sword (bit 55) secret in the first cell, the heroine's Staff
  # secret while she is not open, the Hero Spear and Bow shown, the Blade
  # (bit 3) secret; the title and the number plates; then dialog 2010's
  # filter page by taps, and the Spear's page opened from the grid.
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30700 --frames 90 --width 360 --height 640 --screenshot "${WORK}/grid.png")
  expect_png("${WORK}/grid.png")
  expect_log("scene id entered: 30700\n")
  expect_nothing_missing("the arms dictionary lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "cannot load texture")
  expect_region_text("the title is not shown" "${WORK}/grid.png" 120 268 200 32)
  expect_region_filled("the first cell's secret mark is not shown" "${WORK}/grid.png" 44 392 86 80)
  expect_region_filled("the Spear's thumbnail is not shown in the third cell" "${WORK}/grid.png" 274 392 86 80)
  expect_region_differs("the Spear's cell looks like the heroine's secret cell" "${WORK}/grid.png" 274 392 86 80 158 392 86 80)
  expect_region_differs("the Bow's cell looks like the Blade's secret cell" "${WORK}/grid.png" 390 392 86 80 506 392 86 80)
  expect_region_text("the first cell's number plate is not shown" "${WORK}/grid.png" 70 474 50 22)
  expect_region_filled("the grid's second row is not drawn" "${WORK}/grid.png" 44 514 86 80)
  run_host(0 --scene 30700 --taps "${DEMO}/taps/arms-dict-sort.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/dialog.png")
  expect_log("scene id entered: 2010\n")
  expect_nothing_missing("the arms dictionary's dialog lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no cached control")
  expect_region_filled("the element buttons are not shown" "${WORK}/dialog.png" 50 478 450 48)
  expect_region_text("the rarity buttons are not shown" "${WORK}/dialog.png" 50 570 500 36)
  expect_region_text("the hero and heroine buttons are not shown" "${WORK}/dialog.png" 50 646 250 36)
  expect_region_text("the obtained buttons are not shown" "${WORK}/dialog.png" 50 720 250 36)
  expect_region_text("the decide button's label is not shown" "${WORK}/dialog.png" 200 860 240 60)
  run_host(0 --scene 30700 --taps "${DEMO}/taps/arms-dict-page.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/page.png")
  expect_log("scene id entered: 30701\n")
  expect_region_text("the arms page's sub-header has no name on its plate" "${WORK}/page.png" 210 268 150 30)
  expect_region_colour("the arms page's sub-header has no stars on its plate" "${WORK}/page.png" 205 304 56 20)
  expect_region_text("the arms page's story tab is not shown" "${WORK}/page.png" 30 704 180 40)
  expect_region_filled("the summoner is not on the arms page's stage" "${WORK}/page.png" 280 590 80 90)
elseif(MODE STREQUAL "itemdict")
  # The item dictionary over the demo masters and switches 52, 56 and 57:
  # two secret element items, then the Smoke Ball, Berry and Guild Pass shown
  # with their short names; its dialog 2010's filter page and the Smoke Ball's
  # pop-up by taps. Then the sphere dictionary over switch 55: the Vigour
  # shown, the Lucky Charm secret, the Ring's pop-up and dialog 7435's
  # rarity, kind and obtained buttons.
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 7400 --frames 90 --width 360 --height 640 --screenshot "${WORK}/items.png")
  expect_png("${WORK}/items.png")
  expect_log("scene id entered: 7400\n")
  expect_nothing_missing("the item dictionary lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "cannot load texture")
  set(shot "${WORK}/items.png")
  expect_region_text("the title is not shown" "${shot}" 120 268 200 32)
  expect_region_filled("the first cell's secret mark is not shown" "${shot}" 44 394 86 80)
  expect_region_filled("the Smoke Ball's thumbnail is not shown in the third cell" "${shot}" 274 394 86 80)
  expect_region_differs("the Smoke Ball's cell looks like the secret first cell" "${shot}" 274 394 86 80 44 394 86 80)
  expect_region_text("the Smoke Ball's short name is not shown" "${shot}" 270 494 96 24)
  expect_region_not(text "the secret first cell has a name" "${shot}" 40 494 96 24)
  expect_region_filled("the grid's second row is not drawn" "${shot}" 44 534 86 80)
  expect_region_text("the sort button's label is not shown" "${shot}" 556 280 76 50)
  run_host(0 --scene 7400 --taps "${DEMO}/taps/item-dict-sort.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/items-dialog.png")
  expect_log("scene id entered: 2010\n")
  expect_nothing_missing("the item dictionary's dialog lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no cached control")
  expect_region_text("the rarity buttons are not shown" "${WORK}/items-dialog.png" 50 478 500 34)
  expect_region_text("the obtained buttons are not shown" "${WORK}/items-dialog.png" 50 562 250 34)
  expect_region_text("the decide button's label is not shown" "${WORK}/items-dialog.png" 200 860 240 60)
  run_host(0 --scene 7400 --taps "${DEMO}/taps/item-dict-page.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/items-page.png")
  expect_log("scene id entered: 8500\n")
  expect_region_text("the pop-up has no name" "${WORK}/items-page.png" 186 452 200 40)
  expect_region_filled("the pop-up has no thumbnail" "${WORK}/items-page.png" 76 456 90 86)
  run_host(0 --scene 7420 --frames 90 --width 360 --height 640 --screenshot "${WORK}/spheres.png")
  expect_log("scene id entered: 7420\n")
  expect_nothing_missing("the sphere dictionary lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "cannot load texture")
  set(shot "${WORK}/spheres.png")
  expect_region_text("the title is not shown" "${shot}" 120 268 200 32)
  expect_region_filled("the Vigour's thumbnail is not shown in the first cell" "${shot}" 44 394 86 80)
  expect_region_differs("the Vigour's cell looks like the secret second cell" "${shot}" 44 394 86 80 160 394 86 80)
  expect_region_text("the Vigour's short name is not shown" "${shot}" 40 494 96 24)
  expect_region_not(text "the secret second cell has a name" "${shot}" 156 494 96 24)
  expect_region_filled("the grid's third row is not drawn" "${shot}" 44 674 86 80)
  run_host(0 --scene 7420 --taps "${DEMO}/taps/sphere-dict-sort.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/spheres-dialog.png")
  expect_log("scene id entered: 7435\n")
  expect_nothing_missing("the sphere dictionary's dialog lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no cached control")
  expect_region_text("the rarity buttons are not shown" "${WORK}/spheres-dialog.png" 50 478 500 34)
  expect_region_text("the kind buttons' third row is not shown" "${WORK}/spheres-dialog.png" 50 654 390 34)
  expect_region_text("the obtained buttons are not shown" "${WORK}/spheres-dialog.png" 50 737 250 34)
  run_host(0 --scene 7420 --taps "${DEMO}/taps/sphere-dict-page.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/spheres-page.png")
  expect_log("scene id entered: 8500\n")
  expect_region_text("the sphere pop-up has no name" "${WORK}/spheres-page.png" 186 452 200 40)
  expect_region_text("the sphere pop-up has no explanation" "${WORK}/spheres-page.png" 66 605 200 34)
elseif(MODE STREQUAL "armspage")
  # The library's arms page of the Hero Sword, opened from the arms
  # dictionary's grid: the player's summoner holding it on the stage, the
  # sub-header's name and stars, the story tab alone with its story, and the
  # motion button (units of the 640x1136 view).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 30700 --taps "${DEMO}/taps/arms-page.taps" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/arms.png")
  expect_screens_in_order("the dictionary to the arms page" 30700 30701)
  expect_log("running scene: ArmDescriptionScene")
  expect_nothing_missing("the arms page lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "cannot be loaded"
    "cannot load texture")
  set(shot "${WORK}/arms.png")
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the summoner is not on the stage" "${shot}" 280 590 80 90)
  expect_region_text("the sub-header's name is not drawn on its plate" "${shot}" 210 268 150 30)
  expect_region_colour("the sub-header has no stars on its plate" "${shot}" 205 304 56 20)
  expect_region_text("the story tab's label is not drawn" "${shot}" 30 704 180 40)
  expect_region_not(filled "the arms page shows a words tab" "${shot}" 248 710 160 30)
  expect_region_text("the story is not in the window" "${shot}" 40 765 300 40)
  expect_region_filled("the motion button is not drawn" "${shot}" 548 578 88 96)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "missiondecks")
  # Demo mission 9003's mission check reached from home: its party strip
  # (UI units of the 640x1136 view) with the first of the ten temporary
  # decks named "Main", its five members (the guest Grey fourth) and the
  # empty helper slot, and both arrows.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/decks")
  run_host(0 --scene 12000 --mission 9003 --frames 120 --width 360 --height 640 --scene-shots "${WORK}/decks")
  expect_screens_in_order("the road to the mission check" 1000 12000)
  expect_log("mission 9003 started")
  expect_log("running scene: MissionCheckScene")
  expect_nothing_missing("the party strip lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "UIPartsPartyDeck.csv\" is in no bound archive" "cannot bind archive" "cannot be loaded")
  file(GLOB shot "${WORK}/decks/*_scene_12000.png")
  set(SHOT_VIEW 640 1136)
  expect_region_text("the deck's name is not drawn" "${shot}" 200 330 150 35)
  foreach(x 34 132 230 328 426 524)
    expect_region_filled("the deck's icon at x ${x} is blank" "${shot}" ${x} 394 96 96)
  endforeach()
  # The fourth slot is the mission's guest Grey, not a card as dark as the
  # empty helper slot's with a GUEST tag.
  expect_region_differs("the guest Grey is not in the fourth slot" "${shot}" 350 402 50 8 545 405 40 8)
  expect_region_filled("the left arrow is not drawn" "${shot}" 0 452 22 40)
  expect_region_filled("the right arrow is not drawn" "${shot}" 618 452 22 40)
  unset(SHOT_VIEW)
elseif(MODE MATCHES "^effects(simple|sprite|line|laser|quad|trail|emitters|polygon|ring|model|mass|axistrail|crosstrail|polylineaxis|polylinepath|polylinelinks)$")
  # The effects engine's demo packages (demo/base/src/effect, in the effect
  # archive) played by the developer menu's effect viewer at the canvas
  # centre (320, 568 on the 640x1136 view, UI units), on its moment shot 90
  # frames into the effect (demo/taps/effect-<kind>.taps choose the row);
  # effects-polyline-links, whose binders follow two moving host points the
  # viewer does not give, is still the host's own scene over a dark fill.
  # effects-simple a fountain of textured dots rising from the centre;
  # effects-sprite sprites stepping through their red, green and blue frames
  # on the same path; effects-line a fan of lines flying out; effects-laser
  # one beam standing on the centre (568 +- 280); effects-quad a flip-book
  # quad on the centre and a ring of small camera-facing quads turning round
  # it; effects-trail a band fading to its tail behind a unit flying a figure
  # eight about the centre (the short green bands on the turning arm are not
  # checked: their angle at the shot varies from run to run); effects-emitters
  # a sphere, a box and a cone of points side by side (at x 120, 320 and 520)
  # spraying particles from their vertices along their normals;
  # effects-polygon three polygons stacked on the centre line, a hexagon
  # across X (top), a pentagon across Y and a triangle across Z (bottom),
  # their corner counts easing between 3 and 12; effects-ring two tilted
  # rings left and right of the centre, the current revision's with a centre
  # line fading to its edges, the older revision's in one colour, both facing
  # the viewer; effects-model a cube half morphed into a pyramid (x 170) and a
  # built-in sphere (x 470) brighter at its centre than at its rim, both
  # turning, with bare ground between them; effects-mass a fountain of
  # flip-book quads thrown up from below the centre (y 828) under a rain of
  # lines falling from the top, a burst of laser sparks at (150, 508) and a
  # ring of polyline streaks at (490, 508), all mass items; effects-axis-trail
  # a blade-like arc of a one-axis trail sweeping round the centre, its head
  # below it at frame 90, fading through gold to a clear tail on the left;
  # effects-cross-trail a ribbon of two crossed strips on a spiral in a plane
  # tilted towards the viewer, its head right of the centre below it and its
  # middle bare; effects-polyline-axis three whips turning with their units at
  # x 128, 320 and 512, upright at frame 90, each curled behind its anchor by
  # its own point model; effects-polyline-path a comet at the diamond's left
  # corner (x 142, y 338) trailing the band of its path, and below a ribbon
  # looping round x 320, y 730; effects-polyline-links at frame 90 the sender
  # square at x 170, y 260 and the receiver at x 500, y 436 joined by the
  # shaking beam, and the chain from the centre up to the receiver and down
  # to its unit 250 below. Far corners and the bottom keep the background;
  # the bare regions near the top lie below the viewer's buttons (y 128 to 186).
  set(kind "${CMAKE_MATCH_1}")
  set(missing "did not load" "is in no bound archive" "cannot bind archive" "cannot be loaded" "cannot load"
    "cannot read" "refused effect" "did not start")
  set(bg 20 980 120 100)
  # A kind of two words is one word in the mode, hyphened in the scene and
  # the taps file and with an underscore in the package.
  set(scene "${kind}")
  if(kind MATCHES "^(axis|cross)trail$")
    set(scene "${CMAKE_MATCH_1}-trail")
  elseif(kind MATCHES "^polyline(axis|path|links)$")
    set(scene "polyline-${CMAKE_MATCH_1}")
  endif()
  if(kind STREQUAL "polylinelinks")
    # Not in the viewer yet: the host's own scene.
    string(REPLACE "-" "_" package "${scene}")
    run_host(0 --scene effects-${scene} --frames 90 --width 360 --height 640 --screenshot "${WORK}/${kind}.png")
    expect_nothing_missing("the effect demo lacks something in the demo data" "${HOST_LOG}" ${missing})
    expect_log("effects-demo: fx_${package}.vfxb plays at (320, 568), scale 1.00\n")
    set(shot "${WORK}/${kind}.png")
  else()
    # The viewer's row of each package: its effect id and taps file.
    set(ids simple 1 sprite 2 line 3 laser 4 quad 5 trail 6 emitters 7 polygon 8 ring 9 model 10 polylineaxis 12
      polylinepath 13 mass 14 axistrail 15 crosstrail 16)
    list(FIND ids "${kind}" at)
    math(EXPR at "${at} + 1")
    list(GET ids ${at} id)
    # A data directory of the run's own: the demo's masters as they are now.
    # Regions in units of the 640x1136 view (the layout's y plus 88).
    set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
    set(SHOT_VIEW 640 1136)
    function(run_viewer dir)
      file(REMOVE_RECURSE "${WORK}/data" "${dir}")
      file(MAKE_DIRECTORY "${WORK}/data")
      set(ENV{XDG_DATA_HOME} "${WORK}/data")
      run_host(0 ${ARGN} --scene 1900 --taps "${DEMO}/taps/effect-${scene}.taps" --frames 400
        --width 360 --height 640 --scene-shots "${dir}")
      file(GLOB found "${dir}/*_scene_-1_effect.png")
      if(NOT found)
        message(FATAL_ERROR "no shot of the viewer's effect 90 frames in:\n${HOST_LOG}")
      endif()
      set(HOST_LOG "${HOST_LOG}" PARENT_SCOPE)
      set(shot "${found}" PARENT_SCOPE)
    endfunction()
    run_viewer("${WORK}/${kind}")
    expect_nothing_missing("the effect viewer lacks something in the demo data" "${HOST_LOG}" ${missing})
    expect_log("scene entered: EditorEffectPlayScene")
    expect_log("EditorPlay: effect ${id} plays: 1 effect node(s)\n")
  endif()
  if(kind STREQUAL "simple")
    expect_region_differs("the fountain's dots are not drawn" "${shot}" 290 300 60 240 ${bg})
    # The host fixes the effects engine's seed (host.effects_seed, 1 by
    # default): a second run draws the same fountain, another seed another.
    expect_log("the effects engine's fixed seed is 1\n")
    set(first_log "${HOST_LOG}")
    set(first "${shot}")
    run_viewer("${WORK}/again")
    expect_region_not(apart "two runs of one seed draw different fountains" "${first}" 0 200 640 900 "${shot}" 1)
    file(WRITE "${WORK}/seed.txt" "host.effects_seed = 99\n")
    run_viewer("${WORK}/seed99" --settings "${WORK}/seed.txt")
    expect_log("the effects engine's fixed seed is 99\n")
    expect_region_apart("another seed draws the same fountain" "${first}" 0 200 640 900 "${shot}" 1)
    set(shot "${first}")
    set(HOST_LOG "${first_log}")
  elseif(kind STREQUAL "sprite")
    expect_region_differs("the sprites are not drawn" "${shot}" 290 400 60 160 ${bg})
  elseif(kind STREQUAL "line")
    expect_region_differs("the fan of lines is not drawn" "${shot}" 260 440 120 120 ${bg})
  elseif(kind STREQUAL "ring")
    expect_region_differs("the left ring (current revision) is not drawn" "${shot}" 180 530 30 60 ${bg})
    expect_region_differs("the right ring (older revision) is not drawn" "${shot}" 428 520 28 50 ${bg})
    expect_region_not(differs "the left ring's hole is not bare" "${shot}" 230 560 18 18 ${bg})
  elseif(kind STREQUAL "crosstrail")
    expect_region_differs("the ribbon's head is not drawn" "${shot}" 385 660 50 40 ${bg})
    expect_region_differs("the ribbon's middle is not drawn" "${shot}" 170 650 80 40 ${bg})
    expect_region_not(differs "the spiral's middle is not bare" "${shot}" 130 490 220 100 ${bg})
  elseif(kind STREQUAL "axistrail")
    expect_region_differs("the arc's head is not drawn" "${shot}" 270 820 40 70 ${bg})
    expect_region_differs("the arc's middle is not drawn" "${shot}" 150 800 60 60 ${bg})
    expect_region_not(differs "the arc is lit away from its path" "${shot}" 100 200 440 280 ${bg})
  elseif(kind STREQUAL "polylineaxis")
    expect_region_differs("the softness whip is not drawn" "${shot}" 70 470 100 120 ${bg})
    expect_region_differs("the second softness whip is not drawn" "${shot}" 270 470 100 120 ${bg})
    expect_region_differs("the spring whip is not drawn" "${shot}" 460 470 100 120 ${bg})
    expect_region_differs("the whips curl alike" "${shot}" 70 470 100 120 270 470 100 120)
    expect_region_not(differs "the whips reach far above their anchors" "${shot}" 40 200 560 220 ${bg})
  elseif(kind STREQUAL "polylinepath")
    expect_region_differs("the comet is not drawn" "${shot}" 110 300 70 70 ${bg})
    expect_region_differs("the comet's band is not drawn" "${shot}" 290 420 60 50 ${bg})
    expect_region_differs("the ribbon's left side is not drawn" "${shot}" 170 680 40 100 ${bg})
    expect_region_differs("the ribbon's right side is not drawn" "${shot}" 430 690 40 80 ${bg})
    expect_region_not(differs "the ribbon's loop is filled" "${shot}" 290 690 60 60 ${bg})
    expect_region_not(differs "the band reaches the top left" "${shot}" 40 200 100 60 ${bg})
  elseif(kind STREQUAL "polylinelinks")
    expect_region_differs("the beam near the sender is not drawn" "${shot}" 232 284 40 40 ${bg})
    expect_region_differs("the beam's middle is not drawn" "${shot}" 315 328 40 40 ${bg})
    expect_region_differs("the chain from the centre is not drawn" "${shot}" 390 482 40 40 ${bg})
    expect_region_differs("the chain below the receiver is not drawn" "${shot}" 485 540 30 40 ${bg})
    expect_region_not(differs "the beam runs above the sender" "${shot}" 160 120 400 80 ${bg})
    expect_region_not(differs "the lower left is lit" "${shot}" 40 760 240 260 ${bg})
  elseif(kind STREQUAL "trail")
    expect_region_differs("the band's head is not drawn" "${shot}" 20 510 60 60 ${bg})
    expect_region_differs("the band's middle is not drawn" "${shot}" 330 600 60 60 ${bg})
    expect_region_not(differs "the band is lit away from its path" "${shot}" 180 200 350 150 ${bg})
  elseif(kind STREQUAL "polygon")
    expect_region_differs("the X axis's hexagon is not drawn" "${shot}" 290 310 60 60 ${bg})
    expect_region_differs("the Y axis's pentagon is not drawn" "${shot}" 290 540 60 60 ${bg})
    expect_region_differs("the Z axis's triangle is not drawn" "${shot}" 300 790 40 30 ${bg})
    expect_region_not(differs "the triangle is not narrow at its top" "${shot}" 230 735 50 20 ${bg})
    expect_region_not(differs "the polygons run into each other" "${shot}" 200 440 240 40 ${bg})
  elseif(kind STREQUAL "quad")
    expect_region_differs("the flip-book quad is not drawn" "${shot}" 290 538 60 60 ${bg})
    expect_region_differs("the ring's upper quads are not drawn" "${shot}" 100 380 440 80 ${bg})
    expect_region_differs("the ring's lower quads are not drawn" "${shot}" 100 700 440 80 ${bg})
  elseif(kind STREQUAL "mass")
    expect_region_differs("the fountain's quads are not drawn" "${shot}" 290 650 60 120 ${bg})
    expect_region_filled("the fountain's middle is blank" "${shot}" 230 560 180 120)
    expect_region_differs("the rain's lines are not drawn on the left" "${shot}" 20 180 200 200 ${bg})
    expect_region_differs("the rain's lines are not drawn on the right" "${shot}" 420 180 200 200 ${bg})
    expect_region_differs("the laser sparks are not drawn" "${shot}" 120 510 60 50 ${bg})
    expect_region_differs("the polyline streaks are not drawn" "${shot}" 430 510 120 70 ${bg})
    expect_region_differs("the sparks and the streaks look alike" "${shot}" 120 510 60 50 460 510 60 50)
  elseif(kind STREQUAL "emitters")
    expect_region_filled("the sphere's particles are not drawn" "${shot}" 50 496 142 145)
    expect_region_filled("the box's particles are not drawn" "${shot}" 258 503 122 130)
    expect_region_filled("the cone's particles are not drawn" "${shot}" 430 513 180 70)
    expect_region_differs("the sphere stands out of nothing" "${shot}" 50 496 142 145 ${bg})
    expect_region_differs("the cone stands out of nothing" "${shot}" 430 513 180 70 ${bg})
    # Each particle flies off its point along the point's normal: the
    # sprays reach past the outermost points (the sphere's top and bottom
    # rows at y 500 and 636, the box's faces at 513 and 623, the cone's
    # widest ring left and right of x 432 to 608).
    expect_region_differs("no particle leaves the sphere's top" "${shot}" 100 466 40 24 ${bg})
    expect_region_differs("no particle leaves the sphere's bottom" "${shot}" 100 640 40 22 ${bg})
    expect_region_differs("no particle leaves the box's top" "${shot}" 290 486 60 22 ${bg})
    expect_region_differs("no particle leaves the box's bottom" "${shot}" 290 628 60 22 ${bg})
    expect_region_differs("no particle leaves the cone's left side" "${shot}" 410 540 20 30 ${bg})
    expect_region_differs("no particle leaves the cone's right side" "${shot}" 610 540 20 30 ${bg})
  elseif(kind STREQUAL "model")
    # Lit, not black: the unlit meshes take their vertex colours, darkened
    # by the falloff the more a face turns from the eye.
    expect_region_lit("the morphing model is drawn black" "${shot}" 110 540 80 70)
    expect_region_lit("the built-in mesh is drawn black" "${shot}" 420 530 90 80)
    expect_region_filled("the built-in mesh's faces are not shaded apart" "${shot}" 420 530 90 80)
    # The sphere (centre 469 569, radius about 68) faces the eye at its
    # centre; the falloff darkens it towards the silhouette on both sides.
    expect_region_brighter("the sphere's rim is not darker than its centre" "${shot}" 459 559 20 20 523 560 8 16)
    expect_region_brighter("the sphere's rim is not darker than its centre" "${shot}" 459 559 20 20 410 560 8 16)
    expect_region_differs("the morphing model stands out of nothing" "${shot}" 110 540 80 70 ${bg})
    expect_region_differs("the built-in mesh stands out of nothing" "${shot}" 420 530 90 80 ${bg})
    expect_region_differs("the two models look alike" "${shot}" 110 540 80 70 420 530 90 80)
    expect_region_not(differs "the ground between the models is lit" "${shot}" 250 480 120 180 ${bg})
  else()
    expect_region_colour("the laser's beam is not drawn" "${shot}" 312 320 16 480)
    expect_region_not(differs "the laser is wider than its width" "${shot}" 420 320 60 480 ${bg})
  endif()
  expect_region_not(differs "a far corner does not keep the background" "${shot}" 500 960 120 120 ${bg})
  expect_region_not(differs "the bottom does not keep the background" "${shot}" 200 900 240 120 ${bg})
elseif(MODE STREQUAL "cardpieces")
  # The card arena's pieces in the seeded card battle against the computer
  # (the taps are the 640x960 design's points, which this frame size gives):
  # its first QB cut-in 6 frames into its slide, then its first round
  # decided, both hands, both panels and the two field cards with their
  # result labels. Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_RANDOM_SEED} "218")
  run_host(0 --scene 32002 --taps "${DEMO}/taps/card-battle.taps" --until-done --width 640 --height 960
           --scene-shots "${WORK}/cards")
  unset(ENV{TV2_HOST_RANDOM_SEED})
  expect_nothing_missing("the card arena's pieces lack something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "cannot be loaded" "cannot load" "cannot read"
    "has no pictures" "is missing" "could not be made")
  expect_in_order("the cut-in, then the first round's result" "scene id 32002 shows its cutin: shot "
    "CardArena: round 0: " "scene id 32002 shows its round: shot " "battle result after 5 round(s): ")
  expect_moment_shots("${WORK}/cards" 32002_cutin 32002_round)
  file(GLOB cutin "${WORK}/cards/*_scene_32002_cutin.png")
  file(GLOB round "${WORK}/cards/*_scene_32002_round.png")
  set(SHOT_VIEW 640 960)
  expect_region_colour("the cut-in's card is not sliding in" "${cutin}" 100 210 90 220)
  expect_region_text("the cut-in's skill name is not sliding in" "${cutin}" 555 495 80 40)
  expect_region_apart("the cut-in is still on the round's result" "${round}" 100 210 90 220 "${cutin}" 50)
  expect_region_apart("the computer's card shows no result label" "${round}" 270 300 90 30 "${cutin}" 20)
  expect_region_apart("the player's card shows no result label" "${round}" 270 650 90 30 "${cutin}" 20)
  expect_region_filled("the computer's hand is not drawn" "${round}" 10 10 80 110)
  expect_region_colour("the player's hand is not face up" "${round}" 5 840 190 110)
  expect_region_text("the computer's panel has no name" "${round}" 0 205 160 30)
  expect_region_text("the player's panel has no name" "${round}" 0 765 120 30)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "story_puzzle")
  # The puzzle story as the login plays it when the user info names its
  # scenario (puzzle-login/), in UI units of the 640x1136 view: each
  # CALL_MGAME00 pushes its gimmick's puzzle over the story (the sliding
  # board 41000, then the code pad 41100), the branch its outcome takes says
  # a line of its own, and the story goes home. Won: the board solved by two
  # drags, the pad's first code; lost: the board's 30 seconds run out, a
  # wrong code shows the miss picture and the pad is given up from its menu.
  # The taps are points of the 640x960 canvas, which the 640x1136 one holds
  # at the same places.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "puzzle-login")
  set(missing "no sprite frame" "is in no bound archive" "cannot bind archive" "cannot be loaded" "cannot load"
      "cannot read" "cannot be installed" "no mini-game" "no \"")
  function(shot_of dir name out)
    file(GLOB found "${dir}/*_scene_${name}.png")
    if(NOT found)
      message(FATAL_ERROR "no shot of ${name} in ${dir}:\n${HOST_LOG}")
    endif()
    list(GET found -1 found)
    set(${out} "${found}" PARENT_SCOPE)
  endfunction()
  file(REMOVE_RECURSE "${WORK}/win")
  run_host(0 --scene 1000 --taps "${DEMO}/taps/puzzle-win.txt" --until-done --frames 30000 --width 640 --height 1136
           --scene-shots "${WORK}/win")
  expect_nothing_missing("the story's puzzles lack something in the demo data" "${HOST_LOG}" ${missing})
  expect_in_order("the won story" "on to the story of scenario 3002" "scene entered: BaseEventScene\n"
    "line of Rina: \"The mural is in pieces.\"" "scene id entered: 41000\n"
    "drag at UI (320, 762), frame 60 of scene id 41000" "drag at UI (520, 762), frame 80 of scene id 41000"
    "tap at UI (320, 582), frame 300 of scene id 41000" "scene id entered: -1\n"
    "line of Rina: \"Branch slide clear: the mural is whole.\"" "scene id entered: 41100\n"
    "tap at UI (125, 571), frame 90 of scene id 41100" "scene id entered: -1\n"
    "line of Rina: \"Branch code clear: the door opens.\"" "scene id entered: 1000\n"
    "the road is done" "the run ends on scene id 1000\n")
  # The board as the drags left it: whole, the seventh piece home in the
  # cell that was blank, under its timer, instruction, menu and reset.
  shot_of("${WORK}/win" 41000 board)
  expect_region_colour("the solved board's seventh piece is not home" "${board}" 40 682 160 160)
  expect_region_colour("the first piece is not drawn" "${board}" 30 272 180 180)
  expect_region_text("the timer is not drawn" "${board}" 460 116 160 32)
  expect_region_text("the instruction window shows no text" "${board}" 60 168 520 60)
  expect_region_filled("the menu button is blank" "${board}" 40 886 64 62)
  expect_region_text("the reset button shows no label" "${board}" 420 896 160 44)
  # The pad under its clear picture, each sign on its button.
  shot_of("${WORK}/win" 41100 pad)
  expect_region_colour("the pad's clear picture is not shown" "${pad}" 200 282 240 60)
  foreach(at "70;404" "445;404" "70;755" "445;755")
    list(GET at 0 x)
    list(GET at 1 y)
    expect_region_text("the pad's button at ${x},${y} shows no sign" "${pad}" ${x} ${y} 110 100)
  endforeach()
  expect_region_text("the delete button shows no label" "${pad}" 420 896 160 44)
  # The branch's line in its balloon, 30 frames into its wait.
  shot_of("${WORK}/win" -1_wait11 branch)
  expect_region_filled("the slide's branch says nothing" "${branch}" 145 835 430 70)

  file(REMOVE_RECURSE "${WORK}/lose")
  run_host(0 --scene 1000 --taps "${DEMO}/taps/puzzle-lose.txt" --until-done --frames 30000 --width 640 --height 1136
           --scene-shots "${WORK}/lose")
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
  expect_nothing_missing("the story's puzzles lack something in the demo data" "${HOST_LOG}" ${missing})
  expect_in_order("the lost story" "on to the story of scenario 3002" "scene id entered: 41000\n"
    "tap at UI (320, 600), frame 2000 of scene id 41000"
    "line of Rina: \"Branch slide time up: the pieces fell.\"" "scene id entered: 41100\n"
    "tap at UI (500, 571), frame 90 of scene id 41100" "scene id entered: 40020\n" "scene id entered: 6\n"
    "line of Rina: \"Branch code given up: the door stays shut.\"" "scene id entered: 1000\n"
    "the run ends on scene id 1000\n")
  # The board left alone: its blank cell still dark.
  shot_of("${WORK}/lose" 41000 board)
  expect_region_not(colour "the untouched board's blank cell shows a piece" "${board}" 40 682 160 160)
  # The wrong code's miss picture over the pad, then the menu's give-up.
  shot_of("${WORK}/lose" 41100 pad)
  expect_region_colour("the wrong code's miss picture is not shown" "${pad}" 200 282 240 60)
  shot_of("${WORK}/lose" 40020 menu)
  expect_region_colour("the menu's give-up button is not drawn" "${menu}" 190 712 190 60)
  expect_region_text("the menu's give-up button shows no label" "${menu}" 200 720 170 44)

  # The same loss in a 360x640 frame, which gets the 640x960 canvas: the
  # pad's menu and delete buttons stand on it, the menu opens and gives up.
  file(REMOVE_RECURSE "${WORK}/short")
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "puzzle-login")
  run_host(0 --scene 1000 --taps "${DEMO}/taps/puzzle-lose.txt" --until-done --frames 30000 --width 360 --height 640
           --scene-shots "${WORK}/short")
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
  expect_log("design resolution 640x960")
  expect_in_order("the lost story on the 640x960 canvas" "scene id entered: 41100\n"
    "tap at UI (72, 918), frame 260 of scene id 41100" "scene id entered: 40020\n" "scene id entered: 6\n"
    "line of Rina: \"Branch code given up: the door stays shut.\"" "scene id entered: 1000\n"
    "the run ends on scene id 1000\n")
  shot_of("${WORK}/short" 41100 pad)
  expect_region_filled("the pad's menu button is not on the 640x960 canvas" "${pad}" 40 886 64 62)
  expect_region_text("the pad's delete button shows no label on the 640x960 canvas" "${pad}" 420 896 160 44)
  shot_of("${WORK}/short" 41000 board)
  expect_region_filled("the board's menu button is not on the 640x960 canvas" "${board}" 40 886 64 62)
  expect_region_text("the board's reset button shows no label on the 640x960 canvas" "${board}" 420 896 160 44)
  shot_of("${WORK}/short" 40020 menu)
  expect_region_colour("the menu's give-up button is not drawn on the 640x960 canvas" "${menu}" 190 712 190 60)
elseif(MODE STREQUAL "resultroad")
  # The result road: the dimension mission 20101 won in auto battle, then its
  # result chain over the demo server's mission end (a rank-up, the challenge
  # with the hidden reward cleared, two items, a sphere and a new unit) step
  # by step to the home screen, with the shots of the challenges, the
  # presentation of the new unit and the drop grids.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 10000 --mission 20101 --taps "${DEMO}/taps/mission-20101.txt" --frames 4500
           --width 180 --height 320 --scene-shots "${WORK}/road")
  expect_log("MissionScene: mission 20101 ends with result 2")
  # Each screen after the one before it, from the battle on.
  expect_screens_in_order("the result road" 10000 11000 4 11001 11010 11100 11300 11200 11700 4 1000)
  expect_moment_shots("${WORK}/road" 11010_counted 11100_levelled 11300_challenges -1_presentation 11200_drops)
  # The mission's name at its font size on the start step; the drop grids'
  # first cells with their pictures and the potion's count below its cell
  # (the layouts' y plus the tall frame's upper margin of 88), in units of
  # the 640x1136 view the result steps are drawn in.
  set(SHOT_VIEW 640 1136)
  file(GLOB start "${WORK}/road/*_scene_11001.png")
  list(GET start -1 start)
  expect_region_text("the mission's name" "${start}" 40 298 560 40)
  # The reward step counted: the RESULT banner, the Zod's count at the
  # right of its row, the NEXT button; the units' step levelled: the first
  # unit's thumbnail and the NEXT button.
  file(GLOB counted "${WORK}/road/*_scene_11010_counted.png")
  expect_region_text("the reward step's RESULT banner" "${counted}" 220 225 200 50)
  expect_region_text("the reward step's counted Zod" "${counted}" 500 380 110 45)
  expect_region_filled("the reward step's NEXT button" "${counted}" 200 955 240 60)
  file(GLOB levelled "${WORK}/road/*_scene_11100_levelled.png")
  expect_region_colour("the first unit's thumbnail on the units' step" "${levelled}" 15 370 80 80)
  expect_region_filled("the units' step's NEXT button" "${levelled}" 200 955 240 60)
  file(GLOB drops "${WORK}/road/*_scene_11200_drops.png")
  expect_region_colour("the potion's picture (above its name)" "${drops}" 45 398 90 34)
  expect_region_text("the potion's count" "${drops}" 90 492 50 30)
  expect_region_colour("the ring's picture (above its name)" "${drops}" 160 398 90 34)
  expect_region_colour("the new unit's thumbnail" "${drops}" 45 708 90 90)
  # The new unit's illustration stands on its foot point (320, 870), above it.
  file(GLOB presented "${WORK}/road/*_scene_-1_presentation.png")
  expect_region_colour("the new unit's illustration above its foot point" "${presented}" 240 680 100 60)
  expect_nothing_missing("the result road lacks something in the demo data" "${HOST_LOG}"
    "MissionResultRequirement.csv\" is in no bound archive" "MissionResultDrop.csv\" is in no bound archive"
    ".ssbp\" is in no bound archive" "cannot bind archive" "no cached control" "runtime error" "refused: line")
  # The clear pays what its reward step counted (ZOD 600 on 777): home's
  # header shows the balance the end's reply carries.
  expect_in_order("the clear's pay" "demo game server: mission end cleared: pays 600 Zod and 120 EP, balance 1377 Zod"
    "scene id entered: 11010\n" "the run ends with the header showing 1377 Zod")
elseif(MODE STREQUAL "bonusroad")
  # The bonus road: the demo mission 9005 won in auto battle for the first
  # time, its start and end answered from demo/replies/mission-9005, the
  # bonus step after the start step with its banner, then its four rows of
  # the clear bonus credited one by one (the new unit presented on the way)
  # and the reward step after it.
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 10000 --mission 9005 --taps "${DEMO}/taps/mission-9005.txt" --frames 4500
           --width 180 --height 320 --scene-shots "${WORK}/road")
  expect_log("answered from ${DEMO}/replies/mission-9005 instead")
  expect_log("MissionScene: mission 9005 ends with result 2")
  expect_screens_in_order("the bonus road" 10000 11000 4 11001 11400 11010)
  expect_log("MissionResultBonus: 4 bonus rows of 4 rewards")
  expect_moment_shots("${WORK}/road" 11400_banner 11400_rows -1_presentation)
  # In units of the 640x1136 view, the layouts' y plus the frame's upper
  # margin of 88: the banner in the middle of the empty list; then each row
  # (120 apart) with its thumbnail, the set's name and its amount at the
  # right, and the Next button below the list.
  set(SHOT_VIEW 640 1136)
  file(GLOB banner "${WORK}/road/*_scene_11400_banner.png")
  expect_region_differs("the BONUS banner" "${banner}" 200 455 240 50 200 620 240 50)
  file(GLOB rows "${WORK}/road/*_scene_11400_rows.png")
  foreach(n 0 1 2 3)
    math(EXPR thumb "376 + 120 * ${n}")
    math(EXPR name "374 + 120 * ${n}")
    math(EXPR amount "428 + 120 * ${n}")
    expect_region_filled("row ${n}'s thumbnail" "${rows}" 42 ${thumb} 74 74)
    expect_region_text("row ${n}'s reward set name" "${rows}" 140 ${name} 200 30)
    expect_region_text("row ${n}'s amount" "${rows}" 510 ${amount} 95 28)
  endforeach()
  expect_region_colour("the premium currency's icon" "${rows}" 50 384 58 58)
  expect_region_filled("the Next button" "${rows}" 200 958 240 60)
  expect_nothing_missing("the bonus road lacks something in the demo data" "${HOST_LOG}"
    "MissionResultBonus.csv\" is in no bound archive" "no animation bonus/anime" ".ssbp\" is in no bound archive"
    "cannot bind archive" "no cached control" "runtime error" "refused: line")
elseif(MODE STREQUAL "rankingroad")
  # The ranking road: the score mission 9031 (clear type 11) won in auto
  # battle, its start and end answered from demo/replies/mission-9031; the
  # run records counted and shown at a touch, then the score with its new
  # best, the ranking risen to 38 and the hunter points, both animations
  # played at the touch; then the challenges and on.
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 10000 --mission 9031 --taps "${DEMO}/taps/mission-9031.txt" --frames 6000
           --width 180 --height 320 --scene-shots "${WORK}/road")
  expect_log("answered from ${DEMO}/replies/mission-9031 instead")
  expect_log("MissionScene: mission 9031 ends with result 2")
  expect_screens_in_order("the ranking road" 10000 11000 4 11001 11800 11900 11300 11700)
  expect_moment_shots("${WORK}/road" 11800_records 11900_scores)
  # In units of the 640x1136 view, the layouts' y plus the frame's upper
  # margin of 88: the eight records 80 apart, each caption (coloured letters)
  # at the left and its number (white digits) at the right.
  set(SHOT_VIEW 640 1136)
  file(GLOB records "${WORK}/road/*_scene_11800_records.png")
  foreach(n RANGE 7)
    math(EXPR y "328 + 80 * ${n}")
    expect_region_filled("record ${n}'s caption" "${records}" 40 ${y} 300 36)
    expect_region_text("record ${n}'s number" "${records}" 440 ${y} 160 36)
  endforeach()
  file(GLOB scores "${WORK}/road/*_scene_11900_scores.png")
  expect_region_filled("the score's caption" "${scores}" 40 328 300 36)
  expect_region_text("the score" "${scores}" 440 328 160 36)
  expect_region_filled("the best score's caption" "${scores}" 40 388 300 36)
  expect_region_text("the best score" "${scores}" 440 388 160 36)
  expect_region_filled("the ranking's caption" "${scores}" 40 478 200 36)
  expect_region_text("the ranking's place" "${scores}" 240 528 160 48)
  expect_region_filled("the place's caption" "${scores}" 440 538 120 36)
  expect_region_text("the hunter points gained" "${scores}" 440 648 160 36)
  expect_region_text("the hunter points' total" "${scores}" 440 708 160 36)
  # The record-update banner beside the best score and the rank-up burst
  # beside the ranking, each still in.
  expect_region_colour("the record-update animation" "${scores}" 450 262 160 40)
  expect_region_colour("the rank-up animation" "${scores}" 340 450 160 40)
  expect_nothing_missing("the ranking road lacks something in the demo data" "${HOST_LOG}"
    "MissionResultQuelhunAchieve.csv\" is in no bound archive" "MissionResultQuelhunScore.csv\" is in no bound archive"
    "no sprite frame 'c_label_orange26" "no sprite frame 'c_label_lab" "no sprite frame 'c_label_green26"
    "no animation lab_" ".ssbp\" is in no bound archive" "cannot bind archive" "no cached control" "runtime error")
elseif(MODE STREQUAL "timeattackroad")
  # The time attack road: mission 9032 (clear type 12) goes from the start
  # step straight to its score step: the clear time and the best time, the
  # ranking risen (its animation played at the touch) and the hunter points.
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 10000 --mission 9032 --taps "${DEMO}/taps/mission-9032.txt" --frames 6000
           --width 180 --height 320 --scene-shots "${WORK}/road")
  expect_log("MissionScene: mission 9032 ends with result 2")
  expect_in_order("the time attack road" "scene id entered: 11001\n" "scene id entered: 11900\n"
    "scene id entered: 11300\n")
  string(FIND "${HOST_LOG}" "scene id entered: 11800\n" records)
  if(NOT records EQUAL -1)
    message(FATAL_ERROR "a time attack showed the run records:\n${HOST_LOG}")
  endif()
  expect_moment_shots("${WORK}/road" 11900_scores)
  set(SHOT_VIEW 640 1136)
  file(GLOB scores "${WORK}/road/*_scene_11900_scores.png")
  expect_region_filled("the clear time's caption" "${scores}" 40 328 300 36)
  expect_region_text("the clear time" "${scores}" 440 328 160 36)
  expect_region_filled("the best time's caption" "${scores}" 40 388 300 36)
  expect_region_text("the best time" "${scores}" 440 388 160 36)
  expect_region_text("the ranking's place" "${scores}" 240 528 160 48)
  expect_region_colour("the rank-up animation" "${scores}" 340 450 160 40)
  expect_nothing_missing("the time attack road lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame 'c_label_orange26" "no animation lab_" "cannot bind archive" "no cached control" "runtime error")
elseif(MODE STREQUAL "friendroad")
  # The friend request road: mission 9001 fought with the helper of Dara
  # (friend type 0); the result start looks her up, the offer shows her
  # profile card with her three helper units and the follow and next
  # buttons; the follow is sent, its finish notice opens only after the
  # reply, its OK goes on, and the helper list is fetched again on the way.
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 10000 --mission 9001 --taps "${DEMO}/taps/mission-9001-friend.txt" --frames 9000
           --width 180 --height 320 --scene-shots "${WORK}/road")
  expect_log("mission 9001 is fought with the helper of friend 40813377 (friend type 0)")
  expect_screens_in_order("the friend request road" 10000 11000 4 11001 11010 11100 11500 5 11500 4 11700)
  expect_in_order("the follow" "road: tap at UI (175, 890), frame 60 of scene id 11500\n"
    "HttpConnector: request WUNi08YL\n" "scene entered: NoticeScene\n" "HttpConnector: request c8g1VnqQ\n")
  expect_moment_shots("${WORK}/road" 11500_card)
  # In units of the 640x1136 view: the layouts' y plus the offset of 64 and
  # the frame's upper margin of 88; the helper units from the helper block's
  # corner (20, 582).
  set(SHOT_VIEW 640 1136)
  file(GLOB cards "${WORK}/road/*_scene_11500_card.png")
  list(GET cards 0 card)
  expect_region_colour("the owner's face" "${card}" 45 409 100 100)
  expect_region_text("the owner's name" "${card}" 170 404 300 32)
  foreach(x 195 335 475)
    expect_region_colour("a helper unit at ${x}" "${card}" ${x} 713 100 100)
  endforeach()
  expect_region_filled("the follow button" "${card}" 60 942 230 56)
  expect_region_filled("the next button" "${card}" 350 942 230 56)
  expect_region_differs("the follow button's label" "${card}" 110 948 130 44 60 1040 130 30)
  expect_nothing_missing("the friend request road lacks something in the demo data" "${HOST_LOG}"
    "PlayerInfo_Common.csv\" is in no bound archive" "FriendDetail.csv\" is in no bound archive"
    "PlayerReinInfo.csv\" is in no bound archive" "no sprite frame 'btn_middle_label_makefollow.png'"
    "no friend record of the helper's kind" "cannot bind archive" "no cached control" "runtime error")
elseif(MODE STREQUAL "defencefairy")
  # The fairy road: mission 9014's battle script hands the enemy the fairy
  # game at the first turn change, played by the scripted players on a fixed
  # clock and battle seed. The winner touches every fairy and scores 100;
  # its shot shows a fairy and a decoy over the meadow under the time gauge.
  # The loser touches only the decoys and scores 0, without the perfect run.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_FRAME_CLOCK} 1767225600000)
  set(ENV{TV2_HOST_BATTLE_SEED} 176)
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 10000 --mission 9014 --autoplay win --taps "${DEMO}/taps/mission-9001.txt" --frames 2200
           --width 360 --height 640 --scene-shots "${WORK}/road")
  expect_log("answered from ${DEMO}/replies/mission-9014 instead")
  expect_log("scene entered: BattledefActionFairyScene")
  string(REGEX MATCH "the fairy game scored 100 with the perfect effect; its enemy [^\n]* received 100" scored "${HOST_LOG}")
  if(NOT scored)
    message(FATAL_ERROR "the winning fairy game did not score a perfect 100:\n${HOST_LOG}")
  endif()
  expect_nothing_missing("the fairy road lacks something in the demo data" "${HOST_LOG}"
    "defence_fairy.ssbp\" is in no bound archive" "battle script name refused" "runtime error")
  string(REGEX MATCH "shows a fairy at \\(([0-9]+), ([0-9]+)\\) and a decoy at \\(([0-9]+), ([0-9]+)\\)" shown "${HOST_LOG}")
  if(NOT shown)
    message(FATAL_ERROR "no shot of a fairy and a decoy in play:\n${HOST_LOG}")
  endif()
  # In units of the 640x1136 view: the UI y plus 88.
  math(EXPR fx "${CMAKE_MATCH_1} - 25")
  math(EXPR fy "${CMAKE_MATCH_2} + 88 - 25")
  math(EXPR dx "${CMAKE_MATCH_3} - 25")
  math(EXPR dy "${CMAKE_MATCH_4} + 88 - 25")
  set(SHOT_VIEW 640 1136)
  file(GLOB figures "${WORK}/road/*_scene_-1_figures.png")
  expect_region_colour("the fairy" "${figures}" ${fx} ${fy} 50 50)
  expect_region_colour("the decoy" "${figures}" ${dx} ${dy} 50 50)
  expect_region_differs("the decoy against the fairy" "${figures}" ${dx} ${dy} 50 50 ${fx} ${fy} 50 50)
  expect_region_colour("the time gauge's fill" "${figures}" 70 154 100 12)
  run_host(0 --no-render --scene 10000 --mission 9014 --autoplay lose --taps "${DEMO}/taps/mission-9001.txt"
           --frames 2200)
  expect_log("the fairy game scored 0 without the perfect effect; its enemy")
  expect_log(" received 0\n")
  expect_nothing_missing("the losing fairy game shows the perfect run" "${HOST_LOG}"
    "with the perfect effect")
elseif(MODE STREQUAL "defencethunder")
  # The thunder road: mission 9015's battle script hands the enemy the
  # thunder game at the first turn change. The winner drags the object clear
  # of every bolt and scores 100; the loser holds it still under the bolts
  # aimed at it, and the shot of its first hit shows the object, a bolt and
  # the damage burst.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_FRAME_CLOCK} 1767225600000)
  set(ENV{TV2_HOST_BATTLE_SEED} 176)
  run_host(0 --no-render --scene 10000 --mission 9015 --autoplay win --taps "${DEMO}/taps/mission-9001.txt"
           --frames 2200)
  expect_log("answered from ${DEMO}/replies/mission-9015 instead")
  expect_log("scene entered: BattledefActionThunderScene")
  string(REGEX MATCH "the thunder game scored 100 with the perfect effect; its enemy [^\n]* received 100" scored "${HOST_LOG}")
  if(NOT scored)
    message(FATAL_ERROR "the winning thunder game did not score a perfect 100:\n${HOST_LOG}")
  endif()
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 10000 --mission 9015 --autoplay lose --taps "${DEMO}/taps/mission-9001.txt" --frames 2200
           --width 360 --height 640 --scene-shots "${WORK}/road")
  string(REGEX MATCH "the thunder game scored ([0-9]+) without the perfect effect; its enemy [^\n]* received ([0-9]+)" scored "${HOST_LOG}")
  if(NOT scored OR NOT CMAKE_MATCH_2 LESS 100)
    message(FATAL_ERROR "the still object was not hit:\n${HOST_LOG}")
  endif()
  expect_nothing_missing("the losing thunder game shows the perfect run" "${HOST_LOG}"
    "with the perfect effect" "defence_thunder.ssbp\" is in no bound archive" "runtime error")
  string(REGEX MATCH "shows its object at \\(([0-9]+), ([0-9]+)\\) hit, a bolt from x ([0-9]+)" shown "${HOST_LOG}")
  if(NOT shown)
    message(FATAL_ERROR "no shot of the object hit:\n${HOST_LOG}")
  endif()
  math(EXPR ox "${CMAKE_MATCH_1} - 20")
  math(EXPR oy "${CMAKE_MATCH_2} + 88 - 20")
  math(EXPR edge "${CMAKE_MATCH_1} + 40")
  math(EXPR bx "${CMAKE_MATCH_3} - 4")
  set(SHOT_VIEW 640 1136)
  file(GLOB damage "${WORK}/road/*_scene_-1_damage.png")
  expect_region_colour("the damage burst over the object" "${damage}" ${ox} ${oy} 40 40)
  expect_region_colour("the object beside its burst" "${damage}" ${edge} ${oy} 14 40)
  expect_region_differs("the burst against the object" "${damage}" ${ox} ${oy} 40 40 ${edge} ${oy} 14 40)
  expect_region_colour("the bolt at its start" "${damage}" ${bx} 98 8 60)
elseif(MODE STREQUAL "xqbroad")
  # The party-combo road: mission 9021's first turn by hand, then on the
  # second, its gauge full, the touch on the gauge opens the combo choice
  # over the battle; combo 1 picked (its members' panels lit with their
  # cursors, the others masked, the burst text at the gauge's core) and
  # confirmed on the gauge; then its cut-in's front and back groups play.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/road" "${WORK}/frames")
  run_host(0 --scene 10000 --mission 9021 --taps "${DEMO}/taps/xqb-combo.txt" --frames 1700
           --width 180 --height 320 --scene-shots "${WORK}/road" --shot-every 10 "${WORK}/frames")
  file(GLOB every "${WORK}/frames/*.png")
  list(LENGTH every count)
  if(count LESS 200)
    message(FATAL_ERROR "only ${count} frames of the combo road were shot every 10 frames")
  endif()
  expect_log("answered from ${DEMO}/replies/mission-9021 instead")
  expect_log("scene entered: BattleXQBSelectScene")
  expect_log("scene entered: BattleXQBCutinScene")
  # The cut-in ends once its effects have (the frame sprite played once among
  # them) and the combo's members are in their combo action on the field.
  expect_screens_in_order("the combo road" 10000 10010 10000 10080 10000)
  expect_moment_shots("${WORK}/road" "10000_combo" "10000_strike" "10080_flash")
  # Combo 1's unit scripts: its members run to the focused enemy and strike.
  expect_in_order("the combo's strikes" "scene id entered: 10080\n" "scene id entered: 10000\n"
          "a combo member strikes on the field" "shows its strike: shot ")
  # In units of the 640x1136 view: the layouts' y plus 88.
  set(SHOT_VIEW 640 1136)
  file(GLOB choice "${WORK}/road/*_scene_10010.png")
  expect_region_filled("the back button" "${choice}" 20 112 112 64)
  expect_region_filled("the title" "${choice}" 180 150 280 36)
  expect_region_filled("combo 1's row" "${choice}" 30 268 560 80)
  expect_region_differs("combo 1's row over the dimmed field" "${choice}" 30 268 560 80 30 480 560 80)
  expect_region_filled("the burst text at the gauge's core" "${choice}" 230 715 190 50)
  expect_region_differs("a member's panel against a masked one" "${choice}" 20 776 280 80 20 870 280 80)
  file(GLOB cutin "${WORK}/road/*_scene_10080.png")
  expect_region_colour("the front group's band" "${cutin}" 40 400 560 60)
  expect_region_colour("the back group's glow" "${cutin}" 40 640 560 60)
  # Every kind of effect its groups name plays: the burst's effects-engine
  # package, the flash's frame sprites, the band's and the glow's animations.
  expect_log("the cut-in plays 1 effects-engine node(s), 1 frame sprite(s) and 2 sprite animation(s)")
  # The cut-in's frame-sprite flash (downloaded with the login) over the field's middle.
  file(GLOB flash "${WORK}/road/*_scene_10080_flash.png")
  expect_region_white("the cut-in's flash" "${flash}" 200 480 240 60)
  file(GLOB combo "${WORK}/road/*_scene_10000_combo.png")
  expect_region_filled("the field with the combo under way" "${combo}" 40 300 560 300)
  expect_nothing_missing("the combo road lacks something in the demo data" "${HOST_LOG}"
    "BattleXQBSelect.csv\" is in no bound archive" ".ssbp\" is in no bound archive" "no cached control"
    "runtime error")
elseif(MODE STREQUAL "xqbbarred")
  # The barred member: mission 9022's reaper acts first among the enemies
  # and fells Rina, the party's unit of most HP; the full gauge then opens the
  # combo choice, where her combos' entries carry her badge under their dim.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/road")
  # A fixed battle seed: the enemies' other strikes and every hit's roll the same each run.
  file(WRITE "${WORK}/settings.txt" "host.battle_seed = 7\n")
  run_host(0 --settings "${WORK}/settings.txt" --scene 10000 --mission 9022 --taps "${DEMO}/taps/xqb-barred.txt" --frames 1400
           --width 360 --height 640 --scene-shots "${WORK}/road")
  expect_log("answered from ${DEMO}/replies/mission-9022 instead")
  expect_screens_in_order("the barred member's road" 10000 10010)
  expect_log("combo 1: member 10011 cannot take part; its entry is barred")
  expect_log("combo 2: member 10011 cannot take part; its entry is barred")
  # In units of the 640x1136 view: the layouts' y plus 88.
  set(SHOT_VIEW 640 1136)
  file(GLOB choice "${WORK}/road/*_scene_10010.png")
  expect_region_filled("combo 1's row under its dim" "${choice}" 30 268 560 80)
  expect_region_filled("Rina's badge on combo 1's member plates" "${choice}" 18 357 44 41)
  expect_region_filled("Rina's badge on combo 2's member plates" "${choice}" 18 517 44 41)
  # Combo 3, without her, stays lit: its text reads and its row is bright
  # (combo 4 is below the list's clip, its members' frames making the rows taller).
  expect_region_text("combo 3's text" "${choice}" 80 638 380 26)
  expect_region_colour("combo 3's row" "${choice}" 30 583 560 50)
  # The dim darkens combos 1 and 2: their text no longer reads as light
  # strokes and their row no longer as bright colour.
  foreach(check "text 80 318 380 26" "colour 30 268 560 50" "text 80 478 380 26" "colour 30 428 560 50")
    separate_arguments(args UNIX_COMMAND "${check}")
    execute_process(COMMAND "${REGION}" "${choice}" 640 1136 ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(code EQUAL 0)
      message(FATAL_ERROR "a barred combo's row is not dimmed (${check}): ${out}${err}")
    endif()
  endforeach()
  expect_nothing_missing("the barred member's road lacks something in the demo data" "${HOST_LOG}"
    "BattleXQBSelect.csv\" is in no bound archive" "no cached control" "runtime error")
elseif(MODE MATCHES "^xqb(sword|rush|rhythm)$")
  # A party-combo game on the combo road, played by the scripted player to
  # win and to lose: combo 2's sword gauge, combo 3's tap rush, combo 4's
  # rhythm game. Each run logs the game's grade and the level it leaves in
  # the combo's two members as its cut-in starts them; the shots show the
  # game as its touches open, its judge word, and the field 30 frames into
  # the combo's action.
  set(game "${CMAKE_MATCH_1}")
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_FRAME_CLOCK} "1767225600000")
  set(ENV{TV2_HOST_BATTLE_SEED} "9021")
  # The combo, the level a win leaves (the rhythm game writes ceil(sum / 3)
  # of its three track grades), the judge word's top and the play's region.
  if(game STREQUAL "sword")
    set(combo 2)
    set(win_level 4)
    set(word_y 612)
    set(play_what "the sword frame and its gauge")
    set(play_region 280 500 80 360)
  elseif(game STREQUAL "rush")
    set(combo 3)
    set(win_level 4)
    set(word_y 662)
    set(play_what "the rush time bar")
    set(play_region 100 215 440 20)
  else()
    set(combo 4)
    set(win_level 3)
    set(word_y 612)
    set(play_what "the three tracks' notes bar")
    set(play_region 100 530 440 100)
  endif()
  set(SHOT_VIEW 640 1136)
  foreach(play win lose)
    if(play STREQUAL "win")
      set(grade FANTASTIC)
      set(level ${win_level})
    else()
      set(grade MISS)
      set(level 1)
    endif()
    file(REMOVE_RECURSE "${WORK}/${play}" "${WORK}/${play}-frames" "${WORK}/data")
    run_host(0 --scene 10000 --mission 9021 --taps "${DEMO}/taps/xqb-${game}.txt" --autoplay ${play} --frames 2400
             --width 180 --height 320 --scene-shots "${WORK}/${play}" --shot-every 20 "${WORK}/${play}-frames")
    file(GLOB every "${WORK}/${play}-frames/*.png")
    list(LENGTH every count)
    if(count LESS 100)
      message(FATAL_ERROR "only ${count} frames of the ${game} run (${play}) were shot every 20 frames")
    endif()
    expect_log("the clock is fixed at 1767225600000 ms")
    expect_log("the battle random's fixed seed is 9021")
    expect_screens_in_order("the ${game} road" 10000 10010 10000 -1 10000 10080 10000)
    expect_log("the ${game} game of combo ${combo} graded ${grade}\n")
    expect_log("the cut-in of combo ${combo} starts its members at skill level ${level},${level}\n")
    expect_moment_shots("${WORK}/${play}" "-1_play" "-1_judge" "10000_combo")
    file(GLOB shot "${WORK}/${play}/*_scene_-1_play.png")
    expect_region_colour("${play_what} (${play})" "${shot}" ${play_region})
    file(GLOB shot "${WORK}/${play}/*_scene_-1_judge.png")
    expect_region_text("the judge word ${grade}" "${shot}" 230 ${word_y} 180 44)
    if(play STREQUAL "win")
      # FANTASTIC on its gold plate; MISS's is grey.
      expect_region_colour("the judge word ${grade}'s plate" "${shot}" 230 ${word_y} 180 44)
    endif()
    file(GLOB shot "${WORK}/${play}/*_scene_10000_combo.png")
    expect_region_filled("the field with the combo under way (${play})" "${shot}" 40 300 560 300)
    expect_nothing_missing("the ${game} road lacks something in the demo data" "${HOST_LOG}"
      "xqbaction/XQBAction" ".ssbp\" is in no bound archive" "no cached control" "runtime error")
  endforeach()
elseif(MODE STREQUAL "xqbrepeat")
  # Two runs with the same options (the frame clock and the seed fixed):
  # from the battle's start on, the same lines at the same frames of the
  # battle and the same shots, byte for byte. (The road to the battle talks
  # to the demo servers on threads, so the battle starts a few frames apart.)
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_FRAME_CLOCK} "1767225600000")
  set(ENV{TV2_HOST_BATTLE_SEED} "9021")
  foreach(n 1 2)
    # Each from a fresh player, as the first: the same screens on the way.
    file(REMOVE_RECURSE "${WORK}/run${n}" "${WORK}/data")
    run_host(0 --scene 10000 --mission 9021 --taps "${DEMO}/taps/xqb-sword.txt" --autoplay win --frames 2400
             --width 180 --height 320 --scene-shots "${WORK}/run${n}")
    string(REGEX MATCH "road: frame ([0-9]+): scene id entered: 10000\n" entered "${HOST_LOG}")
    if(NOT entered)
      message(FATAL_ERROR "run ${n} never entered the battle:\n${HOST_LOG}")
    endif()
    set(start ${CMAKE_MATCH_1})
    string(FIND "${HOST_LOG}" "${entered}" at)
    string(SUBSTRING "${HOST_LOG}" ${at} -1 battle)
    string(REGEX MATCHALL "\\[I\\] (road|host): frame [0-9]+: [^\n]*" lines "${battle}")
    set(relative "")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "frame ([0-9]+): (.*)$" parts "${line}")
      math(EXPR into "${CMAKE_MATCH_1} - ${start}")
      string(APPEND relative "${into}: ${CMAKE_MATCH_2}\n")
    endforeach()
    set(lines${n} "${relative}")
    string(FIND "${relative}" "graded FANTASTIC" graded)
    if(graded EQUAL -1)
      message(FATAL_ERROR "run ${n} logged no grade:\n${relative}")
    endif()
    file(GLOB shots${n} RELATIVE "${WORK}/run${n}" "${WORK}/run${n}/*_scene_100[0-9]0.png"
         "${WORK}/run${n}/*_scene_100[0-9]0_*.png" "${WORK}/run${n}/*_scene_-1_*.png")
  endforeach()
  if(NOT lines1 STREQUAL lines2)
    message(FATAL_ERROR "the battle's lines differ between the runs:\n--- first\n${lines1}--- second\n${lines2}")
  endif()
  if(NOT shots1 STREQUAL shots2)
    message(FATAL_ERROR "the battle's shots differ in name: ${shots1} against ${shots2}")
  endif()
  list(LENGTH shots1 count)
  if(count LESS 8)
    message(FATAL_ERROR "only ${count} battle shots: ${shots1}")
  endif()
  foreach(shot IN LISTS shots1)
    file(SHA256 "${WORK}/run1/${shot}" first)
    file(SHA256 "${WORK}/run2/${shot}" second)
    if(NOT first STREQUAL second)
      message(FATAL_ERROR "${shot} differs between two runs with the same options")
    endif()
  endforeach()
elseif(MODE STREQUAL "questroad")
  # The quest road from the mission list of the demo dungeon 901: the list's
  # shot, then one tap on the second plate (Titan's Hollow, 9002) walks the
  # helper choice, the mission check and the start to the battle host.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 15300 --dungeon 901 --frames 400 --width 360 --height 640
           --taps "${DEMO}/taps/quest-road-from-list.txt" --scene-shots "${WORK}/road")
  expect_log("last dungeon 901\n")
  expect_log("road: tap at UI (320, 460), frame 60 of scene id 15300\n")
  set(at -1)
  foreach(id 15300 13000 12000 12010 10000)
    string(FIND "${HOST_LOG}" "scene id entered: ${id}\n" found)
    if(found EQUAL -1 OR NOT found GREATER at)
      message(FATAL_ERROR "the road did not enter ${id} after the screens before it:\n${HOST_LOG}")
    endif()
    set(at ${found})
  endforeach()
  # The list's own shot once its plates stand still.
  string(REGEX MATCH "shows its list: shot ([0-9][0-9])_scene_15300_list.png\n" shown "${HOST_LOG}")
  if(NOT shown)
    message(FATAL_ERROR "no shot of the standing mission list was taken:\n${HOST_LOG}")
  endif()
  expect_png("${WORK}/road/${CMAKE_MATCH_1}_scene_15300_list.png")
  # The helper list's own shot once its plates stand, then the tap on the
  # first helper that leads on to the mission check.
  string(REGEX MATCH "shows its helpers: shot ([0-9][0-9])_scene_13000_helpers.png\n" helpers "${HOST_LOG}")
  if(NOT helpers)
    message(FATAL_ERROR "no shot of the standing helper list was taken:\n${HOST_LOG}")
  endif()
  expect_png("${WORK}/road/${CMAKE_MATCH_1}_scene_13000_helpers.png")
  # Regions in units of the 640x1136 view: the list's BACK button, the
  # dungeon's title and both plates with their names; the helper list's
  # SORT button, first helper's thumbnail and name, and the two buttons
  # below the list.
  set(SHOT_VIEW 640 1136)
  file(GLOB list "${WORK}/road/*_scene_15300_list.png")
  expect_region_filled("the mission list's BACK button is blank" "${list}" 10 265 100 50)
  expect_region_text("the dungeon's title is not drawn" "${list}" 125 268 250 45)
  expect_region_filled("the first mission's plate is blank" "${list}" 25 340 590 130)
  expect_region_text("the first mission's name is not drawn" "${list}" 38 345 180 40)
  # The second plate from its frame's top: the third mission (9001, cleared)
  # has no NEW mark over its lower edge.
  expect_region_filled("the second mission's plate is blank" "${list}" 25 480 590 100)
  expect_region_text("the second mission's name is not drawn" "${list}" 38 493 180 40)
  file(GLOB helpers "${WORK}/road/*_scene_13000_helpers.png")
  expect_region_filled("the helper list's SORT button is blank" "${helpers}" 562 268 70 80)
  expect_region_colour("the first helper's thumbnail is not drawn" "${helpers}" 40 368 90 95)
  expect_region_text("the first helper's name is not drawn" "${helpers}" 205 358 80 35)
  expect_region_colour("the NO HELPER button is not drawn" "${helpers}" 45 850 270 75)
  expect_region_colour("the OWN UNIT button is not drawn" "${helpers}" 335 850 275 75)
  expect_log("road: tap at UI (320, 330), frame 45 of scene id 13000\n")
  expect_nothing_missing("the mission list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "cannot bind archive" "no cached control" "MissionSelect.csv\" is in no bound archive"
    "lacks its item rectangles" "MissionGameOverScene")
elseif(MODE STREQUAL "questdungeon")
  # The forest's dungeon map after its opening story, on a fresh store so
  # the new dungeon's appearance plays: a shot once the route's arrows are
  # in and one once Warden Grove has appeared.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 15000 --frames 700 --width 180 --height 320 --taps "${DEMO}/taps/to-dungeon.txt"
           --scene-shots "${WORK}/dungeon")
  string(FIND "${HOST_LOG}" "scene id entered: 310\n" story_at)
  string(FIND "${HOST_LOG}" "scene id entered: 15200\n" map_at REVERSE)
  if(story_at EQUAL -1 OR NOT map_at GREATER story_at)
    message(FATAL_ERROR "the story did not hand back to the dungeon map:\n${HOST_LOG}")
  endif()
  foreach(moment route revealed)
    string(REGEX MATCH "scene id 15200 shows its ${moment}: shot ([0-9][0-9])_scene_15200_${moment}.png\n" shown
           "${HOST_LOG}")
    if(NOT shown)
      message(FATAL_ERROR "no shot of the dungeon map's ${moment} was taken:\n${HOST_LOG}")
    endif()
    expect_png("${WORK}/dungeon/${CMAKE_MATCH_1}_scene_15200_${moment}.png")
  endforeach()
  # Regions in units of the 640x1136 view: the route's arrows stand apart
  # from the map; once revealed, the BACK button, the first dungeon's plate
  # and Warden Grove's plate.
  set(SHOT_VIEW 640 1136)
  file(GLOB route "${WORK}/dungeon/*_scene_15200_route.png")
  expect_region_differs("the route's arrows are not drawn" "${route}" 195 695 90 70 450 520 150 100)
  file(GLOB revealed "${WORK}/dungeon/*_scene_15200_revealed.png")
  expect_region_filled("the dungeon map's BACK button is blank" "${revealed}" 8 135 100 48)
  expect_region_filled("the first dungeon's plate is blank" "${revealed}" 80 350 235 75)
  expect_region_filled("Warden Grove's plate is blank" "${revealed}" 325 935 230 70)
  expect_nothing_missing("the dungeon map lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "ERROR[NULLANIME]" "has no map picture" "no animation add_dungeon")
elseif(MODE STREQUAL "questroadfull")
  # The whole quest road from the world select: the forest's dungeon map, a
  # tap on Warden Grove once it has appeared, its mission list and on to the
  # battle as from the list.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 15000 --frames 1000 --width 360 --height 640 --taps "${DEMO}/taps/quest-road.txt"
           --scene-shots "${WORK}/road")
  expect_log("road: tap at UI (440, 880), frame 90 of scene id 15200\n")
  expect_screens_in_order("the quest road" 15000 15100 15200 310 15200 15300 13000 12000 12010 10000)
  foreach(shot_name 15200_revealed 15300_list)
    file(GLOB shot "${WORK}/road/*_scene_${shot_name}.png")
    if(NOT shot)
      message(FATAL_ERROR "no shot ${shot_name}:\n${HOST_LOG}")
    endif()
    list(GET shot 0 first)
    expect_png("${first}")
  endforeach()
  # Units of the 640x1136 view: Warden Grove's plate the tap lands on, and
  # the mission list it opens with the dungeon's title and both missions.
  set(SHOT_VIEW 640 1136)
  file(GLOB revealed "${WORK}/road/*_scene_15200_revealed.png")
  expect_region_filled("Warden Grove's plate is blank" "${revealed}" 325 935 230 70)
  file(GLOB list "${WORK}/road/*_scene_15300_list.png")
  expect_region_text("the dungeon's title is not drawn" "${list}" 125 268 250 45)
  expect_region_text("the first mission's name is not drawn" "${list}" 38 345 180 40)
  expect_region_text("the second mission's name is not drawn" "${list}" 38 493 180 40)
  # The mission check before its start tap: the party strip's deck, the item
  # deck's name and slots, the challenge and boost captions, the cost plate
  # and the start button (the layout's y plus the view's 88-unit margin).
  file(GLOB checks "${WORK}/road/*_scene_12000.png")
  list(SORT checks)
  list(GET checks 0 check)
  expect_region_filled("the party strip's deck is blank" "${check}" 40 390 560 160)
  expect_region_text("the item deck's name is not drawn" "${check}" 20 592 200 36)
  expect_region_filled("the item deck's slots are blank" "${check}" 30 640 580 110)
  expect_region_filled("the challenge panel's caption is not drawn" "${check}" 16 800 200 30)
  expect_region_filled("the boost items' caption is not drawn" "${check}" 456 786 160 24)
  expect_region_text("the cost plate is not drawn" "${check}" 448 876 176 32)
  expect_region_text("the start button's caption is not drawn" "${check}" 470 990 145 52)
elseif(MODE STREQUAL "missioncheck")
  # The mission check of Warden's Gate (9001), cleared once and repeatable:
  # the party strip with its deck name and arrows, the item deck with its
  # page dots and name, the challenge panel, the boost rows, the cost plate,
  # the start and repeat buttons; then the repeat button's tap opens the
  # repetition options with their title. Regions in units of the 640x1136
  # view (the layout's y plus the view's 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/check")
  run_host(0 --scene 12000 --mission 9001 --frames 400 --width 360 --height 640
           --taps "${DEMO}/taps/mission-check-repeat.txt" --scene-shots "${WORK}/check")
  expect_screens_in_order("the repeat button's way" 1000 12000 12100)
  set(SHOT_VIEW 640 1136)
  file(GLOB checks "${WORK}/check/*_scene_12000.png")
  list(SORT checks)
  list(GET checks 0 check)
  expect_png("${check}")
  expect_region_text("the mission's name is not the sub-header" "${check}" 120 270 280 50)
  expect_region_filled("the party strip's deck is blank" "${check}" 40 390 560 160)
  # The arrows stand at the strips' edges; their wider touch areas are not drawn.
  expect_region_filled("the strip's left arrow is not drawn" "${check}" 0 458 30 28)
  expect_region_not(white "the strip's left arrow's touch area is a white block" "${check}" 36 458 10 28)
  expect_region_text("the item deck's name is not drawn" "${check}" 20 592 200 36)
  expect_region_filled("the item deck's slots are blank" "${check}" 30 640 580 110)
  expect_region_colour("the item deck's first page dot is not lit" "${check}" 380 604 16 16)
  # Each slot's name stays inside its slot: the ground shows between them.
  expect_region_text("the first item's name is not drawn" "${check}" 40 745 80 20)
  foreach(gap_x 130 254 372)
    expect_region_not(filled "the item names run into each other at x ${gap_x}" "${check}" ${gap_x} 741 12 7)
  endforeach()
  expect_region_filled("the item deck's left arrow is not drawn" "${check}" 0 690 30 30)
  expect_region_filled("the item deck's right arrow is not drawn" "${check}" 610 690 30 30)
  expect_region_not(white "the item deck's left arrow's touch area is a white block" "${check}" 36 690 10 30)
  expect_region_not(white "the item deck's right arrow's touch area is a white block" "${check}" 594 690 10 30)
  expect_region_text("the challenges are not listed" "${check}" 50 834 260 30)
  expect_region_filled("the boost item's row is blank" "${check}" 456 826 170 40)
  # The boost row's check box stands whole inside the screen: its right rim shows.
  expect_region_filled("the boost item's check box passes the screen's edge" "${check}" 620 818 12 28)
  expect_region_text("the cost plate is not drawn" "${check}" 448 876 176 32)
  expect_region_text("the start button's caption is not drawn" "${check}" 470 990 145 52)
  expect_region_colour("the repeat button is not drawn" "${check}" 484 946 116 42)
  # The rows stand apart, top to bottom, and all inside the 640x960 screen:
  # bare ground between the party strip and the item deck's name row, and
  # between the item deck and the challenge panel; the footer (boost box,
  # cost plate, repeat and start buttons) in the column right of the panel,
  # bare ground between them over the panel's whole height. The window cuts
  # the drawing off at the screen's bottom (design y 960), so what ends
  # inside it is read above that line: the panel's bottom rim drawn, and
  # under it and under the start button the ground as at the screen's edge.
  expect_region_not(filled "the party strip runs into the item deck's name row" "${check}" 0 580 640 10)
  expect_region_not(filled "the item deck runs into the challenge panel" "${check}" 0 775 640 4)
  expect_region_filled("the challenge panel is not drawn" "${check}" 6 780 435 260)
  expect_region_filled("the challenge panel's right rim is not drawn" "${check}" 436 780 5 260)
  expect_region_not(filled "the footer lies over the challenge panel" "${check}" 442 780 5 260)
  expect_region_filled("the boost box is not drawn" "${check}" 448 780 188 92)
  expect_region_filled("the challenge panel's bottom rim is not drawn" "${check}" 6 1030 435 10)
  expect_region_not(differs "the challenge panel runs to the screen's bottom" "${check}" 6 1041 435 6 0 1041 4 6)
  expect_region_not(differs "the footer runs to the screen's bottom" "${check}" 448 1043 188 4 636 1043 4 4)
  expect_nothing_missing("the mission check lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control")
  file(GLOB options "${WORK}/check/*_scene_12100.png")
  list(GET options 0 option)
  expect_png("${option}")
  expect_region_text("the options' title is not drawn" "${option}" 120 270 280 50)
  # On a 640x1136 screen (its own design, the layout's y as it is) the rows
  # stand as apart: the footer's column beside the panel, the ground below
  # both bare down to the screen's bottom.
  file(REMOVE_RECURSE "${WORK}/tall")
  run_host(0 --scene 12000 --mission 9001 --frames 160 --width 640 --height 1136 --scene-shots "${WORK}/tall")
  set(SHOT_VIEW 640 1136)
  file(GLOB talls "${WORK}/tall/*_scene_12000.png")
  list(GET talls 0 tall)
  expect_region_not(filled "the party strip runs into the item deck's name row (1136 high)" "${tall}" 0 492 640 10)
  expect_region_not(filled "the item deck runs into the challenge panel (1136 high)" "${tall}" 0 687 640 4)
  expect_region_filled("the challenge panel is not drawn (1136 high)" "${tall}" 6 692 435 260)
  expect_region_not(filled "the footer lies over the challenge panel (1136 high)" "${tall}" 442 692 5 260)
  expect_region_text("the cost plate is not drawn (1136 high)" "${tall}" 448 788 176 32)
  expect_region_colour("the repeat button is not drawn (1136 high)" "${tall}" 484 858 116 42)
  expect_region_text("the start button's caption is not drawn (1136 high)" "${tall}" 470 902 145 52)
  expect_region_not(filled "something is drawn below the rows (1136 high)" "${tall}" 0 960 640 176)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "autoparty")
  # The mission check of First Verse (22101), a story mission played with its
  # one temporary party: the automatic party button stands below the
  # sub-header beside the deck's name, and its tap fills the empty story deck
  # from the player's party on the next frame. Regions in units of the
  # 640x1136 view (the layout's y plus the view's 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/check" "${WORK}/frames")
  run_host(0 --scene 12000 --mission 22101 --frames 160 --width 360 --height 640
           --taps "${DEMO}/taps/auto-party.txt" --scene-shots "${WORK}/check" --shot-every 10 "${WORK}/frames")
  expect_in_order("the automatic party" "scene id entered: 12000\n" "road: tap at UI (73, 264), frame 60 of scene id 12000"
          "MissionCheck: mission 22101: the automatic party built for deck ")
  set(SHOT_VIEW 640 1136)
  file(GLOB checks "${WORK}/check/*_scene_12000.png")
  list(GET checks 0 check)
  expect_region_colour("the automatic party button is not drawn" "${check}" 10 334 126 36)
  expect_region_text("the deck's name is not drawn below the sub-header" "${check}" 220 339 200 30)
  file(GLOB frames "${WORK}/frames/*.png")
  list(SORT frames)
  list(GET frames -1 last)
  expect_region_colour("the automatic party put no unit in the deck" "${last}" 22 404 80 80)
  unset(SHOT_VIEW)
  expect_nothing_missing("the automatic party lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control")
elseif(MODE STREQUAL "dualparty")
  # The two-party edit of Twin Wardens (9004): party 1 on the demo player's
  # first deck, party 2 on its first temporary deck keeping only the unit of
  # Rina's series its frame fixes (Rina+, also in party 1's deck). Regions
  # in units of the 640x1136 view (the layout's y plus the 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 2612 --mission 9004 --frames 300 --width 360 --height 640 --screenshot "${WORK}/dual.png")
  expect_log("DualPartyEdit: party 2, deck 10: 1 member(s)\n")
  expect_png("${WORK}/dual.png")
  set(SHOT_VIEW 640 1136)
  expect_region_text("the title is not the sub-header" "${WORK}/dual.png" 120 270 220 40)
  expect_region_text("party 1's deck name is not drawn" "${WORK}/dual.png" 180 334 240 30)
  expect_region_filled("party 1's unit icons are blank" "${WORK}/dual.png" 40 396 470 100)
  expect_region_filled("party 1's disabled edit button is not drawn" "${WORK}/dual.png" 504 336 110 28)
  expect_region_text("the next button's caption is not drawn" "${WORK}/dual.png" 380 652 230 46)
  expect_region_text("party 2's deck name is not drawn" "${WORK}/dual.png" 180 728 240 30)
  expect_region_filled("party 2's disabled edit button is not drawn" "${WORK}/dual.png" 504 730 110 26)
  expect_region_filled("party 2's fixed unit is blank" "${WORK}/dual.png" 140 800 80 80)
  expect_nothing_missing("the two-party edit lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control")
  # Next finds the Rina+ both parties hold: its icon is masked, notice 0 says why.
  file(REMOVE_RECURSE "${WORK}/next")
  run_host(0 --scene 2612 --mission 9004 --frames 200 --width 360 --height 640
           --taps "${DEMO}/taps/two-party-shared.txt" --scene-shots "${WORK}/next")
  expect_screens_in_order("the next button's refusal" 1000 2612 5)
  file(GLOB notices "${WORK}/next/*_scene_5.png")
  list(GET notices 0 notice)
  expect_png("${notice}")
  expect_region_text("the shared unit's notice text is not drawn" "${notice}" 70 622 440 78)
  expect_region_text("the notice's OK button is not drawn" "${notice}" 230 750 250 64)
  # Under the notice's dimming: the masked Rina+ is one flat black, Rina++ beside it still a picture.
  expect_region_not(filled "party 1's Rina+ is not masked" "${notice}" 140 410 80 80)
  expect_region_filled("party 1's Rina++ beside it is masked too" "${notice}" 240 410 80 80)
elseif(MODE STREQUAL "repeatoptions")
  # The automatic repetition options (12100): the reset and save-slot
  # buttons, the four tabs and the basic tab's switch, count slider and
  # helper radio group; with the town open (town-open/), the sale tab's
  # first condition button opens the unit filter window; and the five save
  # slots (12101) with their names, pens, save and load buttons. Regions in
  # units of the 640x1136 view (the layout's y plus the 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 12100 --frames 200 --width 360 --height 640 --screenshot "${WORK}/options.png")
  expect_nothing_missing("the options lack something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control")
  expect_region_text("the options' title is not the sub-header" "${WORK}/options.png" 120 270 280 50)
  expect_region_filled("the save-slot button is not drawn" "${WORK}/options.png" 464 258 80 80)
  expect_region_filled("the reset button is not drawn" "${WORK}/options.png" 548 258 80 80)
  expect_region_text("the selected basic tab has no lit label" "${WORK}/options.png" 10 360 150 40)
  foreach(x 165 320 475)
    expect_region_filled("the tab at ${x} is not drawn" "${WORK}/options.png" ${x} 360 150 64)
  endforeach()
  expect_region_text("the switch's on half is not drawn" "${WORK}/options.png" 156 496 150 50)
  expect_region_text("the switch's off half is not drawn" "${WORK}/options.png" 336 496 150 50)
  expect_region_filled("the count slider is not drawn" "${WORK}/options.png" 20 650 600 80)
  expect_region_text("the helper radio group's texts are not drawn" "${WORK}/options.png" 90 778 400 150)
  expect_region_filled("the helper radio group's marks are not drawn" "${WORK}/options.png" 20 778 60 150)
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "town-open")
  run_host(0 --scene 12100 --frames 200 --width 360 --height 640
           --taps "${DEMO}/taps/repeat-options-sale.txt" --screenshot "${WORK}/sale.png")
  expect_nothing_missing("the unit filter window lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control")
  expect_region_text("the unit filter window's sub-header is not drawn" "${WORK}/sale.png" 120 270 280 50)
  expect_region_filled("the element filters are not drawn" "${WORK}/sale.png" 20 492 600 60)
  expect_region_filled("the rarity filters are not drawn" "${WORK}/sale.png" 20 576 600 50)
  expect_region_filled("the unit type filters are not drawn" "${WORK}/sale.png" 20 660 600 50)
  run_host(0 --scene 12101 --frames 200 --width 360 --height 640 --screenshot "${WORK}/slots.png")
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
  expect_nothing_missing("the save slots lack something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control")
  expect_region_text("the save slots' title is not the sub-header" "${WORK}/slots.png" 120 270 280 50)
  foreach(slot 0 1 2 3 4)
    math(EXPR y "348 + 122 * ${slot}")
    math(EXPR name_y "${y} + 28")
    math(EXPR pen_y "${y} + 32")
    math(EXPR button_y "${y} + 8")
    expect_region_text("slot ${slot}'s name is not drawn" "${WORK}/slots.png" 50 ${name_y} 200 40)
    expect_region_filled("slot ${slot}'s pen is not drawn" "${WORK}/slots.png" 392 ${pen_y} 32 32)
    expect_region_text("slot ${slot}'s save button is not drawn" "${WORK}/slots.png" 424 ${button_y} 96 96)
    expect_region_text("slot ${slot}'s load button is not drawn" "${WORK}/slots.png" 522 ${button_y} 96 96)
  endforeach()
elseif(MODE STREQUAL "devmenu")
  # The developer menu (1900): its 26 boxes in rows of four, each a white or
  # coloured box with its black label, the toggles and samples above the
  # footer; a tap on the "LOG" box pushes the log window over it. Regions in units of the
  # 640x1136 view (the menu's UI y plus the 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 1900 --frames 60 --width 360 --height 640 --screenshot "${WORK}/devmenu.png")
  expect_log("scene entered: DummyHomeScene")
  foreach(slot RANGE 0 25)
    math(EXPR x "100 + 100 * (${slot} % 4)")
    math(EXPR y "108 + 100 * (${slot} / 4)")
    expect_region_filled("the menu's box ${slot} is not drawn with its label" "${WORK}/devmenu.png" ${x} ${y} 80 80)
  endforeach()
  expect_region_colour("the sound test box is not light blue" "${WORK}/devmenu.png" 300 308 80 80)
  # The two toggles in the last row's free places, the bitmap-font and
  # masking samples in the band below the grid, bare ground between them
  # and the footer, which starts at the view's y 938.
  expect_region_filled("the monkey-tap toggle is not drawn" "${WORK}/devmenu.png" 300 708 80 80)
  expect_region_filled("the master-selection box is not drawn" "${WORK}/devmenu.png" 400 708 80 80)
  expect_region_text("the bitmap-font sample is not drawn" "${WORK}/devmenu.png" 0 808 440 60)
  expect_region_text("the masking sample is not drawn" "${WORK}/devmenu.png" 0 878 560 40)
  expect_region_not(filled "the menu reaches down to the footer" "${WORK}/devmenu.png" 0 922 640 12)
  expect_region_filled("the footer is not drawn" "${WORK}/devmenu.png" 0 950 640 80)
  run_host(0 --scene 1900 --frames 90 --width 360 --height 640 --tap 140,460@30 --screenshot "${WORK}/log.png")
  expect_log("scene entered: LogUtilsDrawScene")
  expect_region_differs("the log window is not drawn" "${WORK}/log.png" 20 400 600 400 0 100 40 60)
  expect_region_not(filled "the log window does not cover the LOG box" "${WORK}/log.png" 100 508 80 80)
  expect_region_filled("the menu's first row is not left above the window" "${WORK}/log.png" 100 108 80 80)
  # The effect viewer's box opens the editors' top with its six rows; its
  # "Effect" row asks the demo server for the current effects and lists
  # them, one row each under the controls.
  run_host(0 --scene 1900 --frames 120 --width 360 --height 640 --tap 440,560@30 --screenshot "${WORK}/editor.png")
  expect_log("scene entered: EditorTopScene")
  foreach(row RANGE 0 5)
    math(EXPR y "138 + 100 * ${row}")
    expect_region_text("the editors' top row ${row} has no label" "${WORK}/editor.png" 0 ${y} 320 100)
  endforeach()
  run_host(0 --scene 1900 --frames 150 --width 360 --height 640 --tap 440,560@30 --tap 300,100@90
           --screenshot "${WORK}/effects.png")
  expect_log("scene entered: EditorEffectListScene")
  # Asked of the demo server first; its reply's effect 102 replaces the master's.
  expect_log("HttpConnector: request xc2FQ7CK")
  expect_nothing_missing("the effect list lacks something in the demo data" "${HOST_LOG}" "no sprite frame")
  expect_region_filled("the previous-page arrow is not drawn" "${WORK}/effects.png" 408 138 32 32)
  expect_region_filled("the next-page arrow is not drawn" "${WORK}/effects.png" 552 138 32 32)
  expect_region_text("the effect list's first row has no label" "${WORK}/effects.png" 0 188 400 100)
  expect_region_text("the effect list's page label is not drawn" "${WORK}/effects.png" 440 130 120 40)
  # The "Monster" row: monsters come only with replies, so its three rows
  # are the demo server's answer to its request.
  run_host(0 --scene 1900 --frames 150 --width 360 --height 640 --tap 440,560@30 --tap 300,400@90
           --screenshot "${WORK}/monsters.png")
  expect_log("scene entered: EditorMonsterListScene")
  foreach(row RANGE 0 2)
    math(EXPR y "188 + 100 * ${row}")
    expect_region_text("the monster list's row ${row} has no label" "${WORK}/monsters.png" 0 ${y} 400 100)
  endforeach()
  expect_region_not(text "the monster list shows a fourth row" "${WORK}/monsters.png" 0 488 400 100)
elseif(MODE STREQUAL "devscreens")
  # The developer menu's test screens, each reached by its box: the sound
  # test's top and its effect list (a row plays its cue), both script lists
  # (the second read from the demo's list file), the gauge test, the
  # timing-game launcher, the unit illustrations and the adjuster after one
  # tap of its left arrow, the sprite-animation and transparent-pixel tests.
  # Regions in units of the 640x1136 view (UI y plus the 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 1900 --frames 90 --width 360 --height 640 --tap 340,260@30 --screenshot "${WORK}/sound.png")
  expect_log("scene entered: SoundTestTopScene")
  foreach(y 388 498)
    expect_region_white("a box of the sound test is not drawn" "${WORK}/sound.png" 300 ${y} 300 100)
    math(EXPR label_y "${y} + 30")
    expect_region_filled("a box of the sound test has no label" "${WORK}/sound.png" 20 ${label_y} 160 40)
  endforeach()
  run_host(0 --scene 1900 --frames 130 --width 360 --height 640 --tap 340,260@30 --tap 300,340@60 --tap 300,350@100
           --tap 300,405@115 --screenshot "${WORK}/se.png")
  expect_log("scene entered: SoundTestSeScene")
  expect_log("SoundTest: SE cue 7\n")
  expect_nothing_missing("a touch between two rows played a cue" "${HOST_LOG}" "SoundTest: SE cue 8")
  foreach(y 388 498)
    expect_region_white("a row of the effect list is not drawn" "${WORK}/se.png" 300 ${y} 300 100)
    math(EXPR label_y "${y} + 30")
    expect_region_filled("a row of the effect list has no label" "${WORK}/se.png" 20 ${label_y} 40 40)
  endforeach()
  run_host(0 --scene 1900 --frames 90 --width 360 --height 640 --tap 340,60@30 --screenshot "${WORK}/script.png")
  expect_log("scene entered: CDebScriptListScene")
  expect_region_text("the transition button's label is not drawn" "${WORK}/script.png" 30 298 350 52)
  expect_region_text("the Diag entry is not drawn" "${WORK}/script.png" 30 398 580 56)
  expect_region_text("the first scenario's entry is not drawn" "${WORK}/script.png" 30 458 580 56)
  run_host(0 --scene 1900 --frames 90 --width 360 --height 640 --tap 340,460@30 --screenshot "${WORK}/script2.png")
  expect_log("scene entered: CDebScriptListScene2")
  expect_region_filled("the first attribute button is not drawn" "${WORK}/script2.png" 50 288 120 42)
  expect_region_colour("the combination button is not yellow" "${WORK}/script2.png" 20 348 120 42)
  expect_region_text("the list file's first entry is not drawn" "${WORK}/script2.png" 20 478 400 60)
  run_host(0 --scene 1900 --frames 90 --width 360 --height 640 --tap 440,60@30 --screenshot "${WORK}/gauge.png")
  expect_log("scene entered: XqbUiTestScene")
  foreach(y 188 388 588)
    expect_region_colour("a red button of the gauge test is not drawn" "${WORK}/gauge.png" 10 ${y} 100 100)
  endforeach()
  expect_region_differs("the party-combo gauge is not drawn" "${WORK}/gauge.png" 280 88 80 240 150 88 100 80)
  run_host(0 --scene 1900 --frames 90 --width 360 --height 640 --tap 140,260@30 --screenshot "${WORK}/launcher.png")
  expect_log("scene entered: DebugXQBActionScene")
  expect_region_colour("the first game box is not yellow" "${WORK}/launcher.png" 100 308 100 100)
  expect_region_filled("the first animation box has no label" "${WORK}/launcher.png" 100 428 100 100)
  expect_region_filled("the last animation box has no label" "${WORK}/launcher.png" 220 668 100 100)
  run_host(0 --scene 1900 --frames 150 --width 360 --height 640 --tap 340,560@30 --tap 300,150@70 --tap 56,910@110
           --screenshot "${WORK}/adjust.png")
  expect_log("scene entered: DebugUnitIllustListScene")
  expect_log("scene entered: DebugUnitIllustAdjustScene")
  expect_region_colour("the unit's illustration is not placed" "${WORK}/adjust.png" 380 460 150 150)
  expect_region_filled("the up arrow is not drawn" "${WORK}/adjust.png" 96 888 80 80)
  expect_region_text("the offset is not shown" "${WORK}/adjust.png" 430 995 200 45)
  run_host(0 --scene 1900 --frames 70 --width 360 --height 640 --tap 140,60@30 --screenshot "${WORK}/dot.png")
  expect_log("scene entered: UnitAnimeDummyScene")
  expect_region_text("the sprite-animation test's title is not drawn" "${WORK}/dot.png" 130 270 240 50)
  run_host(0 --scene 1900 --frames 90 --width 360 --height 640 --tap 340,160@30 --screenshot "${WORK}/touch.png")
  expect_log("scene entered: UnitDetailDummyScene")
  expect_region_colour("the waving unit picture is not drawn" "${WORK}/touch.png" 350 600 200 200)
elseif(MODE STREQUAL "editorplay")
  # The editors' previews from the developer menu: the effect viewer's first
  # row (fx simple) playing at the canvas centre under its four buttons, the
  # first group's two effects, the unit list's first unit beside its copy in the preview battle with the
  # six buttons, its name and its commands, and the monster list's imp with
  # its doubled place and no mirror button, and the first combo's members
  # whose "発動" shows its cut-in. A data directory of the run's
  # own: the demo's masters as they are now. Regions in units of the
  # 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  foreach(kind effect group unit monster combo)
    file(REMOVE_RECURSE "${WORK}/data")
    file(MAKE_DIRECTORY "${WORK}/data")
    set(ENV{XDG_DATA_HOME} "${WORK}/data")
    if(kind STREQUAL "effect")
      set(row 100)
    elseif(kind STREQUAL "group")
      set(row 200)
    elseif(kind STREQUAL "unit")
      set(row 300)
    elseif(kind STREQUAL "monster")
      set(row 400)
    else()
      set(row 500)
    endif()
    set(shot "${WORK}/${kind}.png")
    set(start "")
    if(kind STREQUAL "combo")
      # "発動" on the first combo, Twin Flame.
      set(start --tap 100,770@250)
    endif()
    run_host(0 --scene 1900 --frames 300 --width 360 --height 640 --tap 440,560@30 --tap 100,${row}@60
             --tap 100,150@150 ${start} --screenshot "${shot}")
    if(kind STREQUAL "effect")
      expect_log("scene entered: EditorEffectPlayScene")
      expect_log("EditorPlay: effect 1 plays: 1 effect node(s)")
      # Four buttons 140 wide in one row from x 16, 172, 328 and 484 (y 128
      # to 170), each with its label, the gaps between them and the right
      # edge bare.
      foreach(x 16 172 328 484)
        math(EXPR inside "${x} + 4")
        math(EXPR label_x "${x} + 40")
        expect_region_differs("the effect preview's button at ${x} is not drawn" "${shot}" ${inside} 132 132 34
          20 800 120 120)
        expect_region_text("the effect preview's button at ${x} has no label" "${shot}" ${label_x} 136 60 28)
      endforeach()
      expect_region_not(differs "the back and play buttons touch" "${shot}" 158 132 12 34 20 800 120 120)
      expect_region_not(differs "the update and reload buttons touch" "${shot}" 470 132 12 34 20 800 120 120)
      expect_region_not(differs "the reload button runs to the right edge" "${shot}" 627 132 13 34 20 800 120 120)
      expect_region_differs("no effect plays at the canvas centre" "${shot}" 220 300 200 340 20 800 120 120)
    elseif(kind STREQUAL "group")
      # The fountain in the square round the centre, the ring below it.
      expect_log("EditorPlay: effect group 21 plays: 2 effect node(s)")
      expect_region_differs("the group's ring is not drawn" "${shot}" 160 500 320 140 20 800 120 120)
    elseif(kind STREQUAL "combo")
      # Its members stand, its name shows, and "発動" pushes the combo's cut-in.
      expect_log("scene entered: EditorXQBPlayScene")
      expect_log("scene entered: BattleXQBCutinScene")
      expect_log("the cut-in of combo 1 starts its members")
      expect_region_text("the combo preview's name is not shown" "${shot}" 160 746 320 34)
      expect_region_text("the combo preview's start command has no label" "${shot}" 80 830 170 60)
    else()
      if(kind STREQUAL "unit")
        expect_log("scene entered: EditorPlayerUnitPlayScene")
        set(buttons 2 132 262 392 522)
      else()
        expect_log("scene entered: EditorMonsterUnitPlayScene")
        set(buttons 2 132 262 392)
        expect_region_not(filled "the monster preview shows a mirror button" "${shot}" 530 722 100 36)
        # The imp's nine commands: two pages, so both page arrows.
        expect_region_filled("the monster preview's previous-page arrow is not drawn" "${shot}" 0 330 40 40)
        expect_region_filled("the monster preview's next-page arrow is not drawn" "${shot}" 288 330 40 40)
        expect_region_text("the monster preview's second command has no label" "${shot}" 330 830 220 60)
      endif()
      foreach(x ${buttons})
        expect_region_filled("the ${kind} preview's button at ${x} is not drawn" "${shot}" ${x} 722 120 36)
      endforeach()
      expect_region_filled("the ${kind} preview's back button is not drawn" "${shot}" 262 140 120 36)
      expect_region_text("the ${kind} preview's name is not shown" "${shot}" 160 746 320 34)
      expect_region_filled("the ${kind} preview's attack command is not drawn" "${shot}" 20 810 300 100)
      expect_region_text("the ${kind} preview's attack command has no label" "${shot}" 80 830 170 60)
      expect_region_differs("the ${kind} preview has no figure at (128, 480)" "${shot}" 72 510 110 110
                            250 250 110 110)
      expect_region_differs("the ${kind} preview has no figure at (464, 380)" "${shot}" 410 410 110 110
                            250 250 110 110)
    endif()
    expect_nothing_missing("the ${kind} preview lacks something in the demo data" "${HOST_LOG}" "no cached control")
  endforeach()
  unset(ENV{XDG_DATA_HOME})
elseif(MODE STREQUAL "dualroad")
  # The two-party road from the mission list of dungeon 901: Twin Wardens'
  # plate (9004), the two-party edit's Next, the mission check's start and
  # the battle. The user info of two-party/ has the demo player on its
  # second deck, whose Rina+ is not the one the second party keeps.
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "two-party")
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 15300 --mission 9004 --frames 500 --width 360 --height 640
           --taps "${DEMO}/taps/two-party.txt" --scene-shots "${WORK}/road")
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
  expect_log("road: tap at UI (320, 711), frame 110 of scene id 15300\n")
  expect_log("DualPartyEdit: party 2, deck 10: 1 member(s)\n")
  expect_screens_in_order("the two-party road" 1000 15300 2612 12000 12010 10000)
  expect_nothing_missing("the two-party road lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control")
  # The edit as the next button was tapped: party 1 on its second deck,
  # nothing masked, party 2's Rina+ drawn. Regions in units of the
  # 640x1136 view (the layout's y plus the 88-unit margin).
  set(SHOT_VIEW 640 1136)
  file(GLOB edits "${WORK}/road/*_scene_2612.png")
  list(GET edits 0 edit)
  expect_png("${edit}")
  expect_region_text("the title is not the sub-header" "${edit}" 120 270 220 40)
  expect_region_text("party 1's deck name is not drawn" "${edit}" 180 334 240 30)
  expect_region_filled("party 1's Rina+ is masked or blank" "${edit}" 140 410 80 80)
  expect_region_filled("party 2's fixed unit is blank" "${edit}" 140 800 80 80)
  expect_region_text("the next button's caption is not drawn" "${edit}" 380 652 230 46)
  file(GLOB checks "${WORK}/road/*_scene_12000.png")
  list(GET checks 0 check)
  expect_png("${check}")
  expect_region_text("the mission check's title is not the mission's name" "${check}" 120 270 280 50)
elseif(MODE STREQUAL "quelhun")
  # The Quelhun top while the mode runs: the title, the held period, the
  # ranking button and the rows of 9201 (a score, rank 12) and 9202 (a time,
  # ranked past 999999), 9299 the masters lack left out; then the first
  # plate's tap opens the mode's helper list, and its first helper the
  # mode's mission check. Regions in units of the 640x1136 view (the
  # layout's y plus the view's 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 35000 --frames 300 --width 360 --height 640 --screenshot "${WORK}/top.png")
  expect_log("QuelhunList: mission 9299 unknown: no row\n")
  expect_log("QuelhunList: 2 row(s) of 3 listed mission(s)\n")
  set(SHOT_VIEW 640 1136)
  expect_png("${WORK}/top.png")
  expect_region_text("the mode's title is not the sub-header" "${WORK}/top.png" 125 268 250 40)
  expect_region_text("the held period is not drawn" "${WORK}/top.png" 345 275 165 50)
  expect_region_filled("the ranking button is blank" "${WORK}/top.png" 532 250 84 76)
  expect_region_text("the first mission's name is not drawn" "${WORK}/top.png" 38 360 250 36)
  expect_region_text("the first row's rank is not drawn" "${WORK}/top.png" 200 450 66 34)
  expect_region_text("the first row's score is not drawn" "${WORK}/top.png" 410 450 120 34)
  expect_region_text("the second mission's name is not drawn" "${WORK}/top.png" 38 510 250 36)
  expect_region_text("the second row's capped rank is not drawn" "${WORK}/top.png" 150 600 116 34)
  expect_region_text("the second row's time is not drawn" "${WORK}/top.png" 400 600 130 34)
  expect_nothing_missing("the Quelhun top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control" "is in no bound archive" "the scene must load the part's layout")
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 35000 --frames 400 --width 360 --height 640
           --taps "${DEMO}/taps/quelhun.txt" --scene-shots "${WORK}/road")
  expect_screens_in_order("the Quelhun road" 35000 35010 35020)
  file(GLOB checks "${WORK}/road/*_scene_35020.png")
  list(GET checks 0 check)
  expect_png("${check}")
  expect_region_text("the check's mission name is not the sub-header" "${check}" 120 270 280 50)
  expect_region_filled("the check's party strip is blank" "${check}" 40 394 560 200)
  expect_log("QuelhunMissionCheck: the laboratory's background\n")
elseif(MODE STREQUAL "laboratory")
  # The laboratory top: the navigator below her balloon, the Quelhun hunt's
  # banner (display type 6) with its mark and the orb count 4/5, the
  # study's banner below; then a tap on the study's banner opens its mission
  # list with the plates of 9301 and 9302. Regions in units of the 640x1136
  # view (the layout's y plus the view's 88-unit margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 33000 --frames 200 --width 360 --height 640 --screenshot "${WORK}/top.png")
  expect_log("LaboratoryTop: 2 banner(s), the orb count on the Quelhun banner\n")
  set(SHOT_VIEW 640 1136)
  expect_png("${WORK}/top.png")
  expect_region_text("the laboratory's title is not the sub-header" "${WORK}/top.png" 120 268 140 40)
  expect_region_text("the Quelhun banner's picture is not drawn" "${WORK}/top.png" 150 390 320 50)
  expect_region_filled("the Quelhun banner's mark is not drawn" "${WORK}/top.png" 490 370 100 100)
  expect_region_text("the orb count is not drawn" "${WORK}/top.png" 290 452 70 40)
  expect_region_text("the study's banner is not drawn" "${WORK}/top.png" 150 570 320 50)
  # (A dark line on the balloon's light ground.)
  expect_region_filled("the navigator's balloon is not drawn" "${WORK}/top.png" 50 800 520 40)
  expect_region_filled("the navigator's picture is not drawn" "${WORK}/top.png" 390 900 220 60)
  expect_nothing_missing("the laboratory top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control" "is in no bound archive" "no banners")
  file(REMOVE_RECURSE "${WORK}/road")
  run_host(0 --scene 33000 --frames 300 --width 360 --height 640
           --taps "${DEMO}/taps/lab.txt" --scene-shots "${WORK}/road")
  expect_screens_in_order("the study's banner" 33000 33100)
  expect_log("LaboratoryMissionSelect: dungeon 302: 2 plate(s)\n")
  file(GLOB lists "${WORK}/road/*_scene_33100.png")
  list(GET lists -1 list)
  expect_png("${list}")
  expect_region_text("the study's name is not the sub-header" "${list}" 120 268 250 40)
  expect_region_text("the first mission's name is not drawn" "${list}" 38 340 240 36)
  expect_region_text("the second mission's name is not drawn" "${list}" 38 488 240 36)
  expect_nothing_missing("the laboratory's mission list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no cached control" "is in no bound archive" "response code")
elseif(MODE STREQUAL "scene13200")
  # The built-in sample of a mission's achievement list over its mask: the
  # first-clear row and the three achievement rows, each with its yellow and
  # light blue squares and its one-diamond reward.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 13200 --frames 120 --width 360 --height 640 --screenshot "${WORK}/list.png")
  set(SHOT_VIEW 640 1136)
  expect_png("${WORK}/list.png")
  expect_region_text("the first-clear caption is not drawn" "${WORK}/list.png" 240 366 160 24)
  foreach(y 398 548 658 768)
    expect_region_colour("a row's yellow square is not drawn" "${WORK}/list.png" 34 ${y} 70 70)
    expect_region_colour("a row's light blue square is not drawn" "${WORK}/list.png" 524 ${y} 70 70)
  endforeach()
  foreach(y 462 612 722 832)
    expect_region_text("a row's reward is not drawn" "${WORK}/list.png" 410 ${y} 110 32)
  endforeach()
elseif(MODE STREQUAL "resumeroad")
  # A battle of Warden's Gate (9001) cut off in its second wave: the run
  # ends there, its suspended battle stored. The next start over the same
  # storage finds the mission still running on the server (the user info of
  # resume-login): the login asks to resume it, Yes goes through the mission
  # restart to the battle host, which fights on in wave 2. The clock and the
  # battle's seed are fixed, so the fight is cut off at the same place and
  # resumes the same way on every run, however loaded the machine.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_FRAME_CLOCK} "1767225600000")
  set(ENV{TV2_HOST_BATTLE_SEED} "9001")
  run_host(0 --scene 10000 --mission 9001 --taps "${DEMO}/taps/mission-9001.txt" --frames 1100 --no-render)
  expect_log("mission 9001 started: 2 wave(s)\n")
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "resume-login")
  file(REMOVE_RECURSE "${WORK}/resume")
  run_host(0 --scene 10000 --taps "${DEMO}/taps/resume-9001.txt" --frames 140 --width 360 --height 640
           --scene-shots "${WORK}/resume" --screenshot "${WORK}/battle.png")
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
  expect_log("demo game server: 2 request id(s) answered from")
  expect_log("LoginScene: confirm 4: a suspended mission\n")
  expect_screens_in_order("the resume road" 20 6 12011 10000)
  expect_log("MissionRestart: mission 9001 resumes\n")
  expect_log("MissionScene: mission 9001 resumes in wave 2\n")
  expect_log("scene id 10000 entered before home, on the game's own way\n")
  string(FIND "${HOST_LOG}" "scene id entered: 1000\n" home)
  if(NOT home EQUAL -1)
    message(FATAL_ERROR "the resume went home before the battle:\n${HOST_LOG}")
  endif()
  # Units of the 640x1136 view: the dialog's title and both buttons, then
  # the battle's second wave: the warden's name and gauge and the enemies.
  set(SHOT_VIEW 640 1136)
  file(GLOB dialogs "${WORK}/resume/*_scene_6.png")
  list(SORT dialogs)
  list(GET dialogs 0 dialog)
  expect_png("${dialog}")
  expect_region_text("the resume dialog's title is not drawn" "${dialog}" 70 595 160 45)
  expect_region_text("the resume dialog's text is not drawn" "${dialog}" 70 660 480 45)
  expect_region_colour("the yes button is not drawn" "${dialog}" 110 785 220 70)
  expect_region_colour("the no button is not drawn" "${dialog}" 350 785 240 70)
  expect_png("${WORK}/battle.png")
  expect_region_text("the warden's name is not drawn" "${WORK}/battle.png" 150 165 90 32)
  expect_region_colour("the warden's gauge is not drawn" "${WORK}/battle.png" 160 200 190 12)
  expect_region_filled("no enemy stands on the field" "${WORK}/battle.png" 185 315 70 80)
  unset(ENV{TV2_HOST_FRAME_CLOCK})
  unset(ENV{TV2_HOST_BATTLE_SEED})
elseif(MODE STREQUAL "arenarecords")
  # The road to the arena top, then its records button: the records page's
  # window, the arena type's heading, the row of display order 1 (its
  # picture and the 5000000000 of the demo's arena wins, drawn whole) above
  # the row of order 3 (its picture and no value). Regions in units of the
  # 640x1136 view (the page's y plus the 88 units of the tall frame's upper margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/records")
  run_host(0 --scene arena --frames 400 --width 360 --height 640 --taps "${DEMO}/taps/arena-records.txt"
           --scene-shots "${WORK}/records")
  expect_log("tap at UI (58, 788), frame 60 of scene id 50000")
  expect_screens_in_order("the records from the arena top" 50000 50110)
  file(GLOB records "${WORK}/records/*_scene_50110.png")
  if(NOT records)
    message(FATAL_ERROR "no shot of the records page:\n${HOST_LOG}")
  endif()
  list(GET records 0 records)
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the records window's frame is not drawn" "${records}" 30 351 580 30)
  expect_region_filled("the heading picture is not drawn" "${records}" 150 366 340 30)
  expect_region_filled("the first row's picture is not drawn" "${records}" 82 416 200 20)
  expect_region_text("the first row's value is not drawn" "${records}" 420 414 128 24)
  expect_region_filled("the second row's picture is not drawn" "${records}" 82 446 200 20)
  expect_nothing_missing("the records page lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
elseif(MODE STREQUAL "unitcomment")
  # The road home, then the unit comment scene of the demo unit over it as a
  # mission result: once the flash has faded, the unit's result panel (its
  # illustration and name) stands over the hidden home screen. Regions in
  # units of the 640x1136 view (with the 88 units of the tall frame's upper margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene unit-comment --width 360 --height 640 --screenshot "${WORK}/comment.png")
  expect_log("the comment scene of unit 900001 (unit 10011) pushed over home")
  expect_log("result panel shown, taps taken")
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the unit's illustration is not drawn" "${WORK}/comment.png" 320 770 200 150)
  expect_region_text("the unit's name is not drawn" "${WORK}/comment.png" 285 930 70 36)
  expect_region_differs("the white flash still covers the screen" "${WORK}/comment.png" 320 770 200 150 20 300 200 150)
elseif(MODE STREQUAL "scene9000")
  # The road home, then the present box by its scene id: the demo mails'
  # rows (icon, title, sending date and mark), the receive-all and delete
  # buttons beside the sub-header; with a tap on the first row its detail
  # dialog over the box, with its title, contents and receive button.
  # Regions in units of the 640x1136 view (the layout's y plus the 88 units
  # of the tall frame's upper margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 9000 --frames 120 --width 360 --height 640 --screenshot "${WORK}/box.png")
  expect_png("${WORK}/box.png")
  expect_log("HttpConnector: request 37xKewBa")
  expect_log("scene id entered: 9000\n")
  expect_nothing_missing("the present box lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the first mail's icon is not drawn" "${WORK}/box.png" 32 380 96 96)
  expect_region_text("the first mail's title is not drawn" "${WORK}/box.png" 146 382 300 40)
  expect_region_text("the first mail's sending date is not drawn" "${WORK}/box.png" 300 434 176 30)
  expect_region_filled("the first mail's mark is not drawn" "${WORK}/box.png" 496 388 108 40)
  expect_region_filled("the fourth mail's icon is not drawn" "${WORK}/box.png" 32 770 96 96)
  expect_region_filled("the receive-all button is not drawn" "${WORK}/box.png" 464 258 80 80)
  run_host(0 --scene 9000 --frames 120 --width 360 --height 640 --tap 300,340@60 --screenshot "${WORK}/detail.png")
  expect_png("${WORK}/detail.png")
  expect_log("tap at UI (300, 340), frame 60 of scene id 9000")
  expect_log("scene id entered: 9001\n")
  expect_nothing_missing("the present detail lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
  # Two contents grow the dialog by one content's height, half of it upwards.
  expect_region_text("the mail's title is not drawn" "${WORK}/detail.png" 200 300 240 44)
  expect_region_filled("the first content's thumbnail is not drawn" "${WORK}/detail.png" 70 528 80 80)
  expect_region_text("the first content's name is not drawn" "${WORK}/detail.png" 170 548 200 40)
  expect_region_text("the second content's name is not drawn" "${WORK}/detail.png" 170 648 200 40)
  expect_region_filled("the receive button is not drawn" "${WORK}/detail.png" 330 764 280 84)
  expect_region_filled("the return button is not drawn" "${WORK}/detail.png" 30 764 280 84)
  # Home's present button opens the box; its back button, with no back scene
  # set, goes home again through the step scene.
  file(WRITE "${WORK}/taps.txt" "1000:516,522@40\n9000:60,200@80\n")
  run_host(0 --scene 1000 --frames 300 --width 360 --height 640 --taps "${WORK}/taps.txt")
  expect_log("tap at UI (516, 522), frame 40 of scene id 1000")
  string(FIND "${HOST_LOG}" "tap at UI (60, 200), frame 80 of scene id 9000" back_at)
  if(back_at EQUAL -1)
    message(FATAL_ERROR "the present box's back button was not tapped:\n${HOST_LOG}")
  endif()
  string(SUBSTRING "${HOST_LOG}" ${back_at} -1 after_back)
  string(FIND "${after_back}" "scene id entered: 1000\n" home_at)
  string(FIND "${after_back}" "scene id entered: 30\n" title_at)
  if(home_at EQUAL -1 OR NOT title_at EQUAL -1)
    message(FATAL_ERROR "back from the present box did not go home:\n${after_back}")
  endif()
  # The first mail received from its detail, then back home, which sends the
  # receipt: its unit comes with the reply (the demo's 30 units and the new
  # one) and the mail is received (four of the six left unreceived).
  file(WRITE "${WORK}/receive.txt" "9000:300,340@60\n9001:470,718@60\n9001:170,718@150\n9000:60,200@100\n")
  run_host(0 --scene 9000 --taps "${WORK}/receive.txt" --frames 600 --width 360 --height 640)
  expect_in_order("the present received" "tap at UI (470, 718), frame 60 of scene id 9001" "request YLGBH73e"
    "demo game server: presents received: 999999500 Zod, 5 free gems, 1 new unit(s)"
    "the player's stores: 31 unit(s), 4 of 6 mail(s) unreceived, 999999500 Zod")
  # Receive-all: every mail that fits is received, its gems to the header's
  # 3050, while the 1,000 Zod past the limit stays and the notice says so.
  file(WRITE "${WORK}/all.txt" "9000:504,210@60\n")
  run_host(0 --scene 9000 --taps "${WORK}/all.txt" --frames 300 --width 360 --height 640 --screenshot "${WORK}/all.png")
  expect_in_order("the presents received" "request YLGBH73e"
    "demo game server: presents received: 999999500 Zod, 55 free gems, 1 new unit(s)" "scene entered: NoticeScene"
    "the player's stores: 31 unit(s), 2 of 6 mail(s) unreceived, 999999500 Zod")
  set(SHOT_VIEW 640 1136)
  expect_region_text("the over-limit notice shows no text" "${WORK}/all.png" 60 640 520 80)
  unset(SHOT_VIEW)
  # The server failing the receipt: receive-all asks OK or RETURN; RETURN
  # shows the box again, unmasked, every present still in it, and its back
  # button then goes home.
  set(ENV{TV2_SERVER_FAIL} "YLGBH73e")
  file(WRITE "${WORK}/failed.txt" "9000:504,210@60\n6:441,720@40\n")
  run_host(0 --scene 9000 --frames 300 --width 360 --height 640 --taps "${WORK}/failed.txt" --screenshot "${WORK}/failed.png")
  expect_in_order("the failed receipt's way on" "request YLGBH73e" "scene entered: ConfirmScene" "tap at UI (441, 720)"
                  "scene entered: MailListScene")
  set(SHOT_VIEW 640 1136)
  expect_region_colour("the box stays masked after the failure" "${WORK}/failed.png" 32 380 96 96)
  expect_region_text("the first present left the box" "${WORK}/failed.png" 146 382 300 40)
  expect_region_filled("the fourth present left the box" "${WORK}/failed.png" 32 770 96 96)
  file(WRITE "${WORK}/failedback.txt" "9000:504,210@60\n6:441,720@40\n9000:60,200@120\n")
  run_host(0 --scene 9000 --frames 420 --width 360 --height 640 --taps "${WORK}/failedback.txt")
  unset(ENV{TV2_SERVER_FAIL})
  expect_in_order("back after the failed receipt" "tap at UI (441, 720)" "scene entered: MailListScene"
                  "tap at UI (60, 200)" "scene id entered: 1000\n")
elseif(MODE STREQUAL "homeshot")
  # Home as the road first reaches it, on the small 9:16 frame: the carousel
  # shows a banner of the demo notices, the message board the announcement's
  # text, the background fills the screen under the board, the back unit
  # (the hero) stands below it, and the home's music plays. Regions in units of the 640x1136 view
  # (the layout's y plus the 88 units of the tall frame's upper margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --frames 30000 --width 360 --height 640 --scene-shots "${WORK}/screens")
  file(GLOB homes "${WORK}/screens/*_scene_1000.png")
  if(NOT homes)
    message(FATAL_ERROR "no shot of home:\n${HOST_LOG}")
  endif()
  list(GET homes 0 home)
  expect_png("${home}")
  expect_region_filled("the banner carousel (below the header)" "${home}" 40 280 560 110)
  expect_region_text("the message board's announcement" "${home}" 36 440 568 108)
  expect_region_lit("the background under the board" "${home}" 100 575 300 65)
  expect_region_lit("the back unit's picture" "${home}" 160 700 120 60)
  expect_nothing_missing("home lacks its music or sounds in the demo data" "${HOST_LOG}"
    "refused a name that is empty" "no cue sheet at")
  expect_log("HttpConnector: request 68pTQAJv")
elseif(MODE STREQUAL "scene9500")
  # The road to home, then the notice list by its id, the clock at the demo's
  # 2026-12-30: the events tab is shown (its event under way is new); each
  # tab's plate, the events and information tabs' new marks and the unread
  # badges of the information and important tabs; the events tab's three
  # sections (under way, scheduled, past) with a row each. Regions in units
  # of the 640x960 view the window shows.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(WRITE "${WORK}/clock.txt" "host.frame_clock = 1798632000000\n")
  run_host(0 --settings "${WORK}/clock.txt" --scene 9500 --frames 90 --width 360 --height 640
           --screenshot "${WORK}/info.png")
  expect_png("${WORK}/info.png")
  expect_log("scene id entered: 9500\n")
  expect_log("InformationListScene: notices: 5 new, 3 past, 1 under way, 1 scheduled; tab 0 shown, unread 1 1 2")
  expect_nothing_missing("the notice list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no cached control")
  expect_region_filled("the events tab's plate is not drawn" "${WORK}/info.png" 24 272 120 30)
  expect_region_filled("the information tab's plate is not drawn" "${WORK}/info.png" 236 272 120 30)
  expect_region_filled("the important tab's plate is not drawn" "${WORK}/info.png" 436 272 120 30)
  expect_region_colour("the events tab's new mark is not drawn" "${WORK}/info.png" 166 252 24 16)
  expect_region_colour("the information tab's unread badge is not drawn" "${WORK}/info.png" 398 252 24 24)
  expect_region_colour("the important tab's unread badge is not drawn" "${WORK}/info.png" 598 252 24 24)
  expect_region_filled("the section under way's header is not drawn" "${WORK}/info.png" 60 330 200 24)
  expect_region_text("the event under way's caption is not drawn" "${WORK}/info.png" 114 371 380 36)
  expect_region_filled("the scheduled section's header is not drawn" "${WORK}/info.png" 60 485 200 24)
  expect_region_filled("the past section's header is not drawn" "${WORK}/info.png" 60 640 200 24)
  # Back from the list opened from home: the visit's seen marks are reported
  # on the way and home is reached.
  run_host(0 --settings "${WORK}/clock.txt" --scene 9500 --frames 300 --width 360 --height 640 --tap 62,196@90)
  expect_in_order("back from the notice list" "scene id entered: 9500" "tap at UI (62, 196), frame 90 of scene id 9500"
                  "HttpConnector: request cuKwx5rF" "scene id entered: 1000")
elseif(MODE STREQUAL "scene7000")
  # The road to home, then the main menu by its id: its eight square buttons,
  # the contact button on its red plate. Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7000 --frames 60 --width 360 --height 640 --screenshot "${WORK}/menu.png")
  expect_png("${WORK}/menu.png")
  expect_log("scene id entered: 7000\n")
  expect_nothing_missing("the main menu lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames")
  foreach(at "30 270" "230 270" "430 270" "30 464" "230 464" "430 464" "30 658" "230 658")
    string(REPLACE " " ";" at "${at}")
    list(GET at 0 x)
    list(GET at 1 y)
    math(EXPR lx "${x} + 20")
    math(EXPR ly "${y} + 60")
    expect_region_text("the menu button at ${x},${y} or its label is not drawn" "${WORK}/menu.png" ${lx} ${ly} 140 60)
  endforeach()
  expect_region_colour("the contact button's red plate is not drawn" "${WORK}/menu.png" 240 670 160 40)
elseif(MODE STREQUAL "scene5000")
  # The road to home, then the friend top by its id: the friends, followers
  # and player search buttons with their labels (the invitation's flag is off
  # in the demo). Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 5000 --frames 60 --width 360 --height 640 --screenshot "${WORK}/friends.png")
  expect_png("${WORK}/friends.png")
  expect_log("scene id entered: 5000\n")
  expect_nothing_missing("the friend top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames")
  foreach(y 300 430 560)
    math(EXPR ly "${y} + 25")
    expect_region_text("the friend top's button at ${y} or its label is not drawn" "${WORK}/friends.png" 200 ${ly} 240 50)
  endforeach()
elseif(MODE STREQUAL "scene5020")
  # The road to home, then the friend list by its id: Mira, the favourite,
  # first with her star, then the mutual friends by the default key, Pell's
  # long comment running, Sela new with her rank 1000 shown capped. Rows 150 apart from 240. Regions in units
  # of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 5020 --frames 90 --width 360 --height 640 --screenshot "${WORK}/friends.png")
  expect_png("${WORK}/friends.png")
  expect_log("scene id entered: 5020\n")
  expect_nothing_missing("the friend list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames")
  foreach(y 240 390 540)
    math(EXPR thumb "${y} + 30")
    math(EXPR name "${y} + 40")
    math(EXPR rank "${y} + 10")
    math(EXPR date "${y} + 76")
    math(EXPR comment "${y} + 110")
    expect_region_colour("the friend row at ${y} has no face icon" "${WORK}/friends.png" 44 ${thumb} 80 80)
    expect_region_text("the friend row at ${y} has no name" "${WORK}/friends.png" 150 ${name} 120 26)
    expect_region_text("the friend row at ${y} has no rank" "${WORK}/friends.png" 236 ${rank} 44 24)
    expect_region_filled("the friend row at ${y} has no friend mark" "${WORK}/friends.png" 480 ${rank} 110 22)
    expect_region_filled("the friend row at ${y} has no last login" "${WORK}/friends.png" 470 ${date} 120 22)
    expect_region_text("the friend row at ${y} has no comment" "${WORK}/friends.png" 130 ${comment} 200 24)
  endforeach()
  expect_region_colour("the favourite has no star" "${WORK}/friends.png" 128 284 20 20)
  expect_region_filled("the new friend has no new mark" "${WORK}/friends.png" 24 694 56 22)
  expect_region_text("the capped rank is not drawn" "${WORK}/friends.png" 236 700 44 24)
  # Pell's comment is wider than its column: it runs, and fills the column to
  # its clipped end, which no comment that fits reaches.
  expect_region_text("the running comment does not reach the column's end" "${WORK}/friends.png" 420 500 160 24)
elseif(MODE STREQUAL "scene5010")
  # The road to home, the friend list, then a tap on Mira's row: the friend
  # search answers with her, and her detail shows her profile card with the
  # favourite's star, her three helper units, her comment and the unfollow and
  # favourite buttons. Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 5020 --frames 240 --width 360 --height 640 --tap 350,300@90 --screenshot "${WORK}/detail.png")
  expect_png("${WORK}/detail.png")
  expect_in_order("the friend detail" "scene id entered: 5020\n" "tap at UI (350, 300), frame 90 of scene id 5020"
                  "HttpConnector: request umNt8M7i" "scene id entered: 5010\n")
  expect_nothing_missing("the friend detail lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames" "no cached control")
  expect_region_colour("the player's face is not drawn" "${WORK}/detail.png" 45 257 100 100)
  expect_region_colour("the favourite's star is not drawn" "${WORK}/detail.png" 172 257 16 16)
  expect_region_text("the player's name is not drawn" "${WORK}/detail.png" 200 254 120 28)
  expect_region_text("the player's friend id is not drawn" "${WORK}/detail.png" 390 289 150 28)
  foreach(x 195 335 475)
    expect_region_colour("the helper unit at ${x} is not drawn" "${WORK}/detail.png" ${x} 561 100 100)
  endforeach()
  # The comment is dark-edged light text on the light balloon.
  expect_region_differs("the player's comment is not drawn" "${WORK}/detail.png" 30 704 180 20 400 704 180 20)
  expect_region_filled("the unfollow button is not drawn" "${WORK}/detail.png" 60 792 200 50)
  expect_region_filled("the favourite button is not drawn" "${WORK}/detail.png" 350 792 200 50)
elseif(MODE STREQUAL "scene7100")
  # The road to home, then the player info by its id: the player's own card
  # with its face, name and friend id, the helper block, and the six buttons
  # under the comment box; a tap on the appearance button opens the
  # appearance change. Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7100 --frames 120 --width 360 --height 640 --screenshot "${WORK}/info.png")
  expect_log("scene id entered: 7100\n")
  # The card's rank and title captions sit on the quest and arena sheets of
  # this demo, which the player info does not load.
  string(REGEX REPLACE "[^\n]*no sprite frame (txt_rank|title_icon)\\.png[^\n]*\n" "" info_log "${HOST_LOG}")
  expect_nothing_missing("the player info lacks something in the demo data" "${info_log}"
    "no sprite frame" "is in no bound archive" "no button frames" "no cached control")
  expect_region_colour("the player's face is not drawn" "${WORK}/info.png" 45 257 100 100)
  expect_region_text("the player's name is not drawn" "${WORK}/info.png" 175 254 120 28)
  expect_region_text("the player's friend id is not drawn" "${WORK}/info.png" 390 289 150 28)
  foreach(x 30 242 454)
    foreach(y 745 797)
      expect_region_filled("the button at ${x}, ${y} is not drawn" "${WORK}/info.png" ${x} ${y} 156 50)
      math(EXPR lx "${x} + 30")
      math(EXPR ly "${y} + 14")
      expect_region_text("the button at ${x}, ${y} has no label" "${WORK}/info.png" ${lx} ${ly} 96 24)
    endforeach()
  endforeach()
  # The appearance change stands on the tall view: the hero's picture and
  # figure, the sex and hairstyle boxes with the demo's own look (male,
  # hairstyle b) lit and the others greyed.
  run_host(0 --scene 7100 --frames 240 --tap 320,825@150 --width 640 --height 1136 --screenshot "${WORK}/appearance.png")
  expect_in_order("the appearance button" "scene id entered: 7100\n" "tap at UI (320, 825), frame 150 of scene id 7100"
                  "scene entered: SummonerAppearanceChangeScene")
  string(REGEX REPLACE "[^\n]*no sprite frame (txt_rank|title_icon)\\.png[^\n]*\n" "" look_log "${HOST_LOG}")
  expect_nothing_missing("the appearance change lacks something in the demo data" "${look_log}"
    "no sprite frame" "is in no bound archive")
  expect_region_colour("the hero's picture is not drawn" "${WORK}/appearance.png" 420 360 200 300)
  expect_region_colour("the hero's figure is not drawn" "${WORK}/appearance.png" 130 450 50 105)
  expect_region_filled("the sex box has no caption" "${WORK}/appearance.png" 130 812 70 26)
  expect_region_filled("the hairstyle box has no caption" "${WORK}/appearance.png" 370 812 120 26)
  expect_region_colour("the chosen sex is not lit" "${WORK}/appearance.png" 82 846 46 30)
  expect_region_colour("the chosen hairstyle is not lit" "${WORK}/appearance.png" 392 846 46 30)
  expect_region_not(colour "the other sex is not greyed" "${WORK}/appearance.png" 172 846 46 30)
  expect_region_not(colour "the other hairstyle is not greyed" "${WORK}/appearance.png" 302 846 30 30)
  # On the 640x960 design the footer makes way and the choices and buttons
  # come up 120 until DECIDE fits: hairstyle C, then DECIDE and yes on the
  # confirmation send the new look.
  # Each tap counts from the entry of the screen it touches (the appearance
  # change has no id of its own), so a slow change cannot eat them.
  file(WRITE "${WORK}/decide.txt" "7100:320,825@150\n-1:520,760@50\n-1:349,912@80\n6:238,672@40\n")
  run_host(0 --scene 7100 --taps "${WORK}/decide.txt" --frames 400 --width 360 --height 640)
  expect_in_order("the appearance's decide button" "scene entered: SummonerAppearanceChangeScene"
                  "tap at UI (349, 912)" "scene entered: ConfirmScene" "tap at UI (238, 672)" "request SmAu8Q5I")
  # The server keeps the look sent (hairstyle c) and the stores hold it.
  expect_in_order("the look kept" "request SmAu8Q5I" "demo game server: look kept: sex 1, hairstyle 3"
                  "the player's stores: ")
  expect_log(", look sex 1 hairstyle 3,")
  # The server failing the new look: the connection error asks OK or RETURN;
  # RETURN shows the screen again, unmasked, with the look it had (male,
  # hairstyle b lit, the chosen c greyed again), and BACK then leaves it.
  set(ENV{TV2_SERVER_FAIL} "SmAu8Q5I")
  file(WRITE "${WORK}/failed.txt" "7100:320,825@150\n-1:520,760@50\n-1:349,912@80\n6:238,672@40\n6:441,720@90\n")
  run_host(0 --scene 7100 --taps "${WORK}/failed.txt" --frames 480 --width 360 --height 640 --screenshot "${WORK}/failed.png")
  expect_in_order("the failed look's way on" "request SmAu8Q5I" "scene entered: ConfirmScene" "tap at UI (441, 720)"
                  "scene entered: SummonerAppearanceChangeScene")
  expect_region_colour("the screen stays masked after the failure" "${WORK}/failed.png" 420 360 200 300)
  expect_region_colour("the old hairstyle is not lit again" "${WORK}/failed.png" 392 726 46 30)
  expect_region_not(colour "the hairstyle the server never stored is still lit" "${WORK}/failed.png" 482 726 46 30)
  expect_region_colour("the sex is not the old one" "${WORK}/failed.png" 82 726 46 30)
  file(WRITE "${WORK}/failedback.txt"
       "7100:320,825@150\n-1:520,760@50\n-1:349,912@80\n6:238,672@40\n6:441,720@90\n-1:59,196@120\n")
  run_host(0 --scene 7100 --taps "${WORK}/failedback.txt" --frames 640 --width 360 --height 640)
  unset(ENV{TV2_SERVER_FAIL})
  expect_in_order("back after the failed look" "tap at UI (441, 720)" "scene entered: SummonerAppearanceChangeScene"
                  "tap at UI (59, 196)" "scene id entered: 7100\n")
elseif(MODE STREQUAL "scene7120")
  # The road to home, then the title builder by its id: the player's title
  # in its colour over the remaining count, the two tabs, the unlocked words
  # three to a row and the delete and reset buttons; a tap on the sort button
  # opens the title sort dialog with its two keys. Regions in units of the
  # 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7120 --frames 120 --width 360 --height 640 --screenshot "${WORK}/title.png")
  expect_log("scene id entered: 7120\n")
  # The title box's plate and the buttons' strip sit on sheets of this demo
  # that the title builder does not load.
  string(REGEX REPLACE "[^\n]*no sprite frame '(list_plate1|function_plate)\\.png'[^\n]*\n" "" title_log "${HOST_LOG}")
  expect_nothing_missing("the title builder lacks something in the demo data" "${title_log}"
    "no sprite frame" "is in no bound archive" "no button frames" "no cached control")
  expect_region_filled("the title is not drawn" "${WORK}/title.png" 40 262 260 40)
  expect_region_text("the word tab has no label" "${WORK}/title.png" 40 338 180 36)
  expect_region_text("the colour tab has no label" "${WORK}/title.png" 330 338 180 36)
  foreach(x 40 234 428)
    foreach(y 400 468 536)
      expect_region_text("the word at ${x}, ${y} is not drawn" "${WORK}/title.png" ${x} ${y} 170 56)
    endforeach()
  endforeach()
  expect_region_text("the delete button has no label" "${WORK}/title.png" 60 755 230 50)
  expect_region_text("the reset button has no label" "${WORK}/title.png" 350 755 230 50)
  run_host(0 --scene 7120 --frames 200 --tap 590,210@60 --width 360 --height 640 --screenshot "${WORK}/sort.png")
  expect_in_order("the title sort" "scene id entered: 7120\n" "tap at UI (590, 210), frame 60 of scene id 7120"
                  "scene id entered: 37\n")
  expect_region_text("the sort keys are not shown" "${WORK}/sort.png" 60 370 380 60)
  expect_region_filled("the sort dialog's decide button is not drawn" "${WORK}/sort.png" 190 770 260 64)
elseif(MODE STREQUAL "scene7130")
  # The road to home, then the profile icon choice by its id: the player's
  # card header, the unit and arms tabs and the unit grid, the demo's four
  # collected units in colour and the others as secret cells; a tap on the
  # first unit takes it as the icon and goes back to the player info.
  # Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7130 --frames 120 --width 360 --height 640 --screenshot "${WORK}/icon.png")
  expect_log("scene id entered: 7130\n")
  # The card's captions sit on sheets of this demo the screen does not load.
  string(REGEX REPLACE "[^\n]*no sprite frame '?(txt_rank|title_icon|c_label_yellow20_id|c_label_orange17_followernumber)\\.png[^\n]*\n"
         "" icon_log "${HOST_LOG}")
  expect_nothing_missing("the profile icon choice lacks something in the demo data" "${icon_log}"
    "no sprite frame" "is in no bound archive" "no button frames" "no cached control")
  expect_region_colour("the player's face is not drawn" "${WORK}/icon.png" 45 257 100 100)
  expect_region_text("the player's name is not drawn" "${WORK}/icon.png" 175 254 120 28)
  expect_region_text("the unit tab has no label" "${WORK}/icon.png" 30 462 120 36)
  # Switch 50 collects No. 1, 3, 10 and 11: the first row holds three of
  # them between two secret cells, the third row only secret cells.
  foreach(x 34 266 498)
    expect_region_colour("the collected unit at ${x} is not drawn" "${WORK}/icon.png" ${x} 519 100 80)
  endforeach()
  foreach(x 150 382)
    expect_region_not(colour "the secret cell at ${x} of the first row is in colour" "${WORK}/icon.png" ${x} 519 100 80)
  endforeach()
  foreach(x 34 150 266 382 498)
    expect_region_not(colour "the secret cell at ${x} is in colour" "${WORK}/icon.png" ${x} 759 100 80)
  endforeach()
  run_host(0 --scene 7130 --frames 200 --tap 88,564@90 --width 360 --height 640)
  expect_in_order("the icon choice" "scene id entered: 7130\n" "tap at UI (88, 564), frame 90 of scene id 7130"
                  "scene id entered: 7100\n")
  # The grid scrolls inside its frame: drags bring the last icon, No. 49
  # in the fourth column of the tenth row, above the footer, with nothing
  # after it.
  file(WRITE "${WORK}/drag.txt" "7130:320,760>0,-300@60~20\n7130:320,760>0,-300@90~20\n7130:320,760>0,-300@120~20\n")
  run_host(0 --scene 7130 --taps "${WORK}/drag.txt" --frames 200 --width 360 --height 640 --screenshot "${WORK}/end.png")
  expect_in_order("the drags over the grid" "scene id entered: 7130\n" "drag at UI (320, 760), frame 120")
  expect_region_filled("the last icon is not drawn" "${WORK}/end.png" 392 747 80 70)
  expect_region_not(filled "a cell follows the last icon" "${WORK}/end.png" 508 747 80 70)
elseif(MODE STREQUAL "scene5100")
  # The road to home, then the player search by its id: the title, the demo
  # player's own friend id in its frame, the empty id box and the search and
  # random search buttons. Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 5100 --frames 90 --width 360 --height 640 --screenshot "${WORK}/search.png")
  expect_png("${WORK}/search.png")
  expect_log("scene id entered: 5100\n")
  expect_nothing_missing("the player search lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames" "no cached control")
  expect_region_text("the search title is not drawn" "${WORK}/search.png" 130 184 230 30)
  expect_region_text("the own friend id is not drawn" "${WORK}/search.png" 200 322 240 30)
  expect_region_lit("the id box is not drawn" "${WORK}/search.png" 140 456 360 48)
  expect_region_filled("the search button is not drawn" "${WORK}/search.png" 200 550 240 60)
  expect_region_filled("the random search button is not drawn" "${WORK}/search.png" 200 770 240 60)
elseif(MODE STREQUAL "scene4302")
  # The road to home, then the party combo list of the demo's Rina (unit
  # 10011) built with her id and base layer 2: the title, a drawn row per
  # combo of her line in table order (Blade Chorus names her and her
  # evolution), each with its name, explanation lines and members' framed
  # thumbnails; drags bring the last row, Seven Stars, above the footer with
  # its members, the unit she lacks dimmed; a combo of her evolutions only
  # (Triple Cadence) says she takes no part, where a row naming her says
  # nothing; a tap on her thumbnail opens her page. Regions in units of the
  # 640x960 view, laid over the Japanese texts (a Japanese device).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_ENGINE_DEVICE_LANGUAGE} 9)
  run_host(0 --scene 4302 --scene-values 10011,2 --frames 90 --width 360 --height 640 --screenshot "${WORK}/xqb.png")
  expect_png("${WORK}/xqb.png")
  expect_log("scene entered: CatalogXqbListScene\n")
  expect_nothing_missing("the combo list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames" "no cached control")
  set(shot "${WORK}/xqb.png")
  expect_region_text("the list has no title" "${shot}" 130 180 240 40)
  foreach(y 348 507)
    math(EXPR ey "${y} + 46")
    math(EXPR thumb "${y} + 88")
    expect_region_text("the row at ${y} has no combo name" "${shot}" 20 ${y} 170 32)
    expect_region_text("the row at ${y} has no explanation line" "${shot}" 62 ${ey} 300 26)
    expect_region_colour("the row at ${y} has no Rina" "${shot}" 20 ${thumb} 70 34)
  endforeach()
  expect_region_colour("Blade Chorus has no second member" "${shot}" 108 595 70 34)
  # Scrolled to its end: the last row's name, explanation and members stand
  # above the footer, Rina and Sol in colour and unit 10020, which she
  # lacks, dimmed.
  file(WRITE "${WORK}/drag.txt" "4302:320,750>0,-400@40~20\n4302:320,750>0,-400@70~20\n"
       "4302:320,750>0,-400@100~20\n4302:320,750>0,-400@130~20\n")
  run_host(0 --scene 4302 --scene-values 10011,2 --taps "${WORK}/drag.txt" --frames 220 --width 360 --height 640
           --screenshot "${WORK}/end.png")
  expect_in_order("the drags over the list" "scene entered: CatalogXqbListScene\n" "drag at UI (320, 750), frame 130")
  set(shot "${WORK}/end.png")
  expect_region_text("the last row has no combo name" "${shot}" 20 698 170 32)
  expect_region_text("the last row has no explanation line" "${shot}" 62 742 300 26)
  expect_region_colour("the last row has no Rina" "${shot}" 20 788 70 34)
  expect_region_colour("the last row has no Sol" "${shot}" 372 788 70 34)
  expect_region_not(colour "the unit Rina lacks looks owned" "${shot}" 282 788 70 34)
  # Back up a little from the end: Triple Cadence's notice stands where a
  # cost gauge would, against the bare row of the first shot; Sword Vow,
  # which names her, has none.
  file(APPEND "${WORK}/drag.txt" "4302:320,500>0,120@160~20\n")
  run_host(0 --scene 4302 --scene-values 10011,2 --taps "${WORK}/drag.txt" --frames 260 --width 360 --height 640
           --screenshot "${WORK}/back.png")
  expect_in_order("the drag back" "drag at UI (320, 750), frame 130" "drag at UI (320, 500), frame 160")
  expect_region_apart("Triple Cadence does not say she takes no part" "${WORK}/back.png" 470 460 150 16
    "${WORK}/xqb.png" 30)
  expect_region_not(apart "Sword Vow says she takes no part" "${WORK}/back.png" 470 620 150 16 "${WORK}/xqb.png" 30)
  run_host(0 --scene 4302 --scene-values 10011,2 --tap 55,452@30 --frames 60 --width 360 --height 640)
  expect_in_order("a tap on Rina" "scene entered: CatalogXqbListScene\n" "tap at UI (55, 452)"
    "scene entered: UnitDescriptionScene\n")
elseif(MODE STREQUAL "scene5420")
  # The road to home, the follower list, then a tap on Cora's row (a
  # follower not followed back): her card with face, name, friend id and
  # follow date, and the follow button. Once more with the follow tapped
  # (demo/taps/follower-follow.txt): the follow goes out and the screen is
  # back on the follower list. Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 5400 --tap 320,600@60 --frames 250 --width 360 --height 640 --screenshot "${WORK}/detail.png")
  expect_in_order("the follower detail" "tap at UI (320, 600)" "HttpConnector: request umNt8M7i"
    "scene entered: FollowerDetailScene\n")
  expect_nothing_missing("the follower detail lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames")
  set(shot "${WORK}/detail.png")
  expect_region_colour("the follower has no face" "${shot}" 55 270 80 80)
  expect_region_text("the follower has no name" "${shot}" 165 240 100 30)
  expect_region_text("the follower has no friend id" "${shot}" 375 280 100 34)
  expect_region_text("the follower has no follow date" "${shot}" 485 326 110 28)
  expect_region_filled("there is no follow button" "${shot}" 200 795 170 50)
  run_host(0 --scene 5400 --taps "${DEMO}/taps/follower-follow.txt" --frames 700 --width 360 --height 640)
  expect_in_order("the follow" "scene entered: FollowerDetailScene\n" "tap at UI (284, 822)"
    "HttpConnector: request WUNi08YL" "scene entered: FollowerListScene\n")
elseif(MODE STREQUAL "scene5410")
  # The road to home, then the follow's connect screen by its id: the notice
  # that the follow was taken, then its OK leads to the follower list.
  # Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 5410 --frames 60 --width 360 --height 640 --screenshot "${WORK}/finish.png")
  expect_in_order("the follow's notice" "scene id entered: 5410\n" "scene entered: NoticeScene\n")
  set(shot "${WORK}/finish.png")
  expect_region_text("the notice has no text" "${shot}" 70 560 240 40)
  expect_region_text("the notice has no OK button" "${shot}" 300 650 110 50)
  run_host(0 --scene 5410 --tap 360,674@30 --frames 120 --width 360 --height 640)
  expect_in_order("the follow's notice closed" "scene entered: NoticeScene\n" "tap at UI (360, 674)"
    "scene entered: FollowerListScene\n")
elseif(MODE STREQUAL "scene5500")
  # The road to home, then the random search by its id: the demo server's
  # suggested players as rows (Quill, the latest login, first), then a tap on
  # her row opens her profile with its helper unit and the follow button.
  # Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 5500 --frames 120 --width 360 --height 640 --screenshot "${WORK}/random.png")
  expect_png("${WORK}/random.png")
  expect_in_order("the random search" "HttpConnector: request 9IEKJeo3" "scene id entered: 5500\n")
  expect_nothing_missing("the random search lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames" "no cached control")
  foreach(y 240 390 540)
    math(EXPR thumb "${y} + 30")
    math(EXPR name "${y} + 40")
    math(EXPR date "${y} + 76")
    expect_region_colour("the suggestion at ${y} has no face icon" "${WORK}/random.png" 44 ${thumb} 80 80)
    expect_region_text("the suggestion at ${y} has no name" "${WORK}/random.png" 150 ${name} 120 26)
    expect_region_filled("the suggestion at ${y} has no last login" "${WORK}/random.png" 470 ${date} 120 22)
  endforeach()
  expect_region_text("the first suggestion's comment is not drawn" "${WORK}/random.png" 150 350 300 24)
  run_host(0 --scene 5500 --frames 200 --width 360 --height 640 --tap 320,300@60 --screenshot "${WORK}/profile.png")
  expect_png("${WORK}/profile.png")
  expect_in_order("the suggested player's profile" "tap at UI (320, 300), frame 60 of scene id 5500"
                  "HttpConnector: request umNt8M7i" "scene id entered: 5510\n")
  expect_nothing_missing("the suggested player's profile lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames" "no cached control")
  expect_region_colour("the player's face is not drawn" "${WORK}/profile.png" 45 257 100 100)
  expect_region_text("the player's name is not drawn" "${WORK}/profile.png" 175 254 120 28)
  expect_region_colour("the helper unit is not drawn" "${WORK}/profile.png" 195 561 100 100)
  expect_region_filled("the follow button is not drawn" "${WORK}/profile.png" 200 792 240 50)
elseif(MODE STREQUAL "scene24040")
  # The road home, then the arms skill learning list by its scene id: the
  # hero's face in the summoner row, the learn rows with their names, prices
  # and learn buttons, and the EP held in the sub-header; with a tap on the
  # first row's learn button the confirmation over the list, with its title,
  # the skill's name, the price and its yes button.
  # Regions in units of the 640x1136 view (the layout's y plus the 88 units
  # of the tall frame's upper margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 24040 --frames 120 --width 360 --height 640 --screenshot "${WORK}/learn.png")
  expect_png("${WORK}/learn.png")
  expect_log("HttpConnector: request Bs8ioE3S")
  expect_log("scene id entered: 24040\n")
  expect_nothing_missing("the learning list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
  set(SHOT_VIEW 640 1136)
  expect_region_filled("the hero's face is not drawn" "${WORK}/learn.png" 285 345 60 60)
  expect_region_text("the EP held is not drawn" "${WORK}/learn.png" 388 305 44 28)
  expect_region_text("the first skill's name is not drawn" "${WORK}/learn.png" 60 470 200 30)
  expect_region_text("the first skill's price is not drawn" "${WORK}/learn.png" 522 514 56 26)
  expect_region_filled("the first learn button is not drawn" "${WORK}/learn.png" 514 468 40 40)
  expect_region_text("the fourth skill's name is not drawn" "${WORK}/learn.png" 60 842 200 30)
  run_host(0 --scene 24040 --frames 120 --width 360 --height 640 --tap 558,424@60 --screenshot "${WORK}/confirm.png")
  expect_png("${WORK}/confirm.png")
  expect_log("tap at UI (558, 424), frame 60 of scene id 24040")
  expect_log("scene entered: ArmsSkillLearnConfirmScene")
  expect_nothing_missing("the learning confirmation lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
  expect_region_text("the confirmation's title is not drawn" "${WORK}/confirm.png" 220 304 200 36)
  expect_region_text("the skill's name is not drawn" "${WORK}/confirm.png" 250 526 140 28)
  expect_region_text("the price is not drawn" "${WORK}/confirm.png" 232 718 64 28)
  expect_region_text("the yes button is not drawn" "${WORK}/confirm.png" 180 774 110 44)
elseif(MODE STREQUAL "scene5400")
  # The road to home, then the follower list by its id: the demo server's page
  # of followers, two new, every third a mutual friend, each with its follow
  # date, Bram's long comment running, and the page control. Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 5400 --frames 90 --width 360 --height 640 --screenshot "${WORK}/followers.png")
  expect_png("${WORK}/followers.png")
  expect_log("scene id entered: 5400\n")
  expect_nothing_missing("the follower list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no button frames")
  foreach(y 240 390 540)
    math(EXPR thumb "${y} + 30")
    math(EXPR name "${y} + 40")
    math(EXPR rank "${y} + 10")
    math(EXPR date "${y} + 76")
    expect_region_colour("the follower row at ${y} has no face icon" "${WORK}/followers.png" 44 ${thumb} 80 80)
    expect_region_text("the follower row at ${y} has no name" "${WORK}/followers.png" 130 ${name} 120 26)
    expect_region_text("the follower row at ${y} has no rank" "${WORK}/followers.png" 236 ${rank} 44 24)
    expect_region_text("the follower row at ${y} has no follow date" "${WORK}/followers.png" 470 ${date} 120 22)
  endforeach()
  expect_region_filled("the mutual follower has no friend mark" "${WORK}/followers.png" 480 250 110 22)
  expect_region_filled("the new follower has no new mark" "${WORK}/followers.png" 24 244 56 22)
  expect_region_text("the running comment is not drawn" "${WORK}/followers.png" 330 500 250 24)
  # The page control under the rows: page 1 of 25 followers at 20 a page
  # ("1" in its box, "/2"), the forward arrows on.
  expect_region_filled("the pager's page box is not drawn" "${WORK}/followers.png" 264 794 112 56)
  expect_region_text("the pager's page count is not drawn" "${WORK}/followers.png" 376 810 40 30)
  expect_region_colour("the pager's forward arrow is not drawn" "${WORK}/followers.png" 466 800 32 40)
elseif(MODE STREQUAL "scene7200")
  # The road to home, then the official links by their id: the banner table's
  # four official links of the Android device (the spring event's schedule is
  # closed; the recommended apps' rows are not listed here) as their pictures
  # from the archive, 128 apart, and nothing below them. Regions in units of
  # the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7200 --frames 60 --width 360 --height 640 --screenshot "${WORK}/links.png")
  expect_png("${WORK}/links.png")
  expect_log("scene id entered: 7200\n")
  expect_nothing_missing("the official links lack a picture in the demo data" "${HOST_LOG}"
    "is missing or its name refused" "no sprite frame")
  foreach(y 275 403 531 659)
    expect_region_colour("the link picture at ${y} is not drawn" "${WORK}/links.png" 60 ${y} 520 50)
  endforeach()
  # Nothing but home's ground there: no part of it stands apart from the
  # ground's strip beside it.
  expect_region_not(differs "a recommended app's banner is among the official links" "${WORK}/links.png"
    60 785 520 50 0 785 40 50)
elseif(MODE STREQUAL "scene7110")
  # The road to home, then the records page by its id: the trophy tables come
  # with the login's master download and the player's archive and grades with
  # the page's player update. Fortune first (display order): Zod earned at
  # grade 3 (its plate) with 3,210,987,654 in full, Karma at grade 1; then
  # Adventure: the login days at grade 2, the old tower's secret with no grade
  # (no plate) and no statistic ("0"). Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7110 --frames 60 --width 360 --height 640 --screenshot "${WORK}/records.png")
  expect_png("${WORK}/records.png")
  expect_log("scene id entered: 7110\n")
  expect_log("master load: 123 tables loaded\n")
  expect_nothing_missing("the records page lacks a picture in the demo data" "${HOST_LOG}"
    "no sprite frame" "is missing")
  # The group headings are gold: apart from the frame's empty ground below the list.
  foreach(y 255 354 477)
    expect_region_differs("the group heading at ${y} is not drawn" "${WORK}/records.png" 270 ${y} 100 24
      200 620 240 100)
  endforeach()
  foreach(y 270 314 393 437)
    expect_region_text("the trophy name at ${y} is not drawn" "${WORK}/records.png" 120 ${y} 120 44)
  endforeach()
  expect_region_colour("the grade-3 plate is not drawn" "${WORK}/records.png" 40 278 60 28)
  expect_region_colour("the grade-1 plate is not drawn" "${WORK}/records.png" 40 322 60 28)
  expect_region_colour("the grade-2 plate is not drawn" "${WORK}/records.png" 40 401 60 28)
  # The ten digits of the Zod total reach the cell's left part; the three of
  # the login days do not.
  expect_region_text("the Zod total is not shown in full" "${WORK}/records.png" 470 270 50 44)
  expect_region_text("the Zod total's last digits are not drawn" "${WORK}/records.png" 540 270 60 44)
  shot_design(design_w design_h)
  foreach(check "colour 40 445 60 28 the trophy without a grade has a plate"
                "text 470 393 50 44 the login days' short value reaches the cell's left part")
    separate_arguments(check)
    list(SUBLIST check 0 5 region)
    list(SUBLIST check 5 -1 words)
    string(REPLACE ";" " " words "${words}")
    execute_process(COMMAND "${REGION}" "${WORK}/records.png" ${design_w} ${design_h} ${region}
                    RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
    if(code EQUAL 0)
      message(FATAL_ERROR "${words} (${WORK}/records.png, region ${region})")
    endif()
  endforeach()
  expect_region_text("the unknown statistic shows no 0" "${WORK}/records.png" 560 437 40 44)
elseif(MODE STREQUAL "scene7500")
  # The road to home, then the settings page by its id: the sound window with
  # its caption, text and the two volume sliders at the default 7, the game
  # window's caption and its QB cut-in row with the first choice shown chosen
  # and the others' labels, the page's scroll bar (the three windows are
  # taller than the scroll area). Regions in units of the 640x960 view, laid
  # over the Japanese texts (a Japanese device): the English ones wrap longer.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_ENGINE_DEVICE_LANGUAGE} 9)
  run_host(0 --scene 7500 --frames 60 --width 360 --height 640 --screenshot "${WORK}/settings.png")
  expect_png("${WORK}/settings.png")
  expect_log("scene id entered: 7500\n")
  expect_nothing_missing("the settings page lacks a picture in the demo data" "${HOST_LOG}"
    "no sprite frame" "is missing")
  expect_region_text("the sound window's caption is not drawn" "${WORK}/settings.png" 240 245 160 42)
  expect_region_text("the music slider's caption is not drawn" "${WORK}/settings.png" 40 366 80 40)
  expect_region_colour("the music slider's fill is not drawn" "${WORK}/settings.png" 120 426 200 12)
  expect_region_colour("the music slider's knob is not drawn" "${WORK}/settings.png" 368 418 32 32)
  expect_region_text("the game window's caption is not drawn" "${WORK}/settings.png" 260 579 120 40)
  expect_region_filled("the chosen QB cut-in plate is not drawn" "${WORK}/settings.png" 235 724 110 34)
  expect_region_text("the QB cut-in's last choice has no label" "${WORK}/settings.png" 500 724 80 32)
  expect_region_filled("the page's scroll bar is not drawn" "${WORK}/settings.png" 616 230 20 100)
elseif(MODE STREQUAL "scene7800")
  # The road to home, then the recommended apps by their id: the two app
  # rows of the Android device (the iOS row and the official links left out)
  # as their pictures from the archive, 128 apart from the layout's base
  # frame, and nothing below them. Regions in units of the 640x960 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --scene 7800 --frames 60 --width 360 --height 640 --screenshot "${WORK}/apps.png")
  expect_png("${WORK}/apps.png")
  expect_log("scene id entered: 7800\n")
  expect_nothing_missing("the recommended apps lack a picture in the demo data" "${HOST_LOG}"
    "is missing or its name refused" "no sprite frame")
  foreach(y 285 413)
    expect_region_colour("the app link picture at ${y} is not drawn" "${WORK}/apps.png" 60 ${y} 520 50)
  endforeach()
  # Nothing but home's ground there: no part of it stands apart from the
  # ground's strip beside it.
  expect_region_not(differs "an official link's banner is among the recommended apps" "${WORK}/apps.png"
    60 541 520 50 0 541 40 50)
  expect_region_text("the page's title is not drawn" "${WORK}/apps.png" 120 178 200 40)
elseif(MODE STREQUAL "scene24010")
  # The road home, then the partner screen: the hero's partner (its picture,
  # its figure, its status panel), the two skill tabs and the first tab's
  # list, the training button; then a tap on that button opens the growth
  # screen with the partner's figure, its affinity panel and the food window
  # with both foods' thumbnails and counts. The frame is 1136 pixels high, so
  # the launch gives it the 640x1136 canvas the screens are placed on (a shorter 9:16
  # frame gets the 640x960 one, where the food window lies under the footer);
  # regions in units of that view. The growth screen stands the summoner's
  # dot (the hero in arms image set 1, the look the demo player wears) left
  # of the partner's.
  # The partners come with the user info of partner/ (a partner joins its
  # summoner's battles, so the other roads go without).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "partner")
  run_host(0 --scene 24010 --frames 60 --width 640 --height 1136 --screenshot "${WORK}/partner.png")
  expect_log("design resolution 640x1136, show all (window 640x1136), aspect type 3")
  expect_log("scene id entered: 24010\n")
  expect_log("demo game server: 1 request id(s) answered from")
  expect_log("partner of summoner 1: pet 10 at level 2")
  expect_log("partner skills: 2")
  expect_nothing_missing("the partner screen lacks something in the demo data" "${HOST_LOG}"
    "partner.plist\" is in no bound archive" "no sprite frame 'partner_" "no sprite frame 'tab_two"
    "no sprite frame 'btn_short_" "partner_ills_full_10.png" "partner_anime_10.png" "partner_10_cg")
  expect_region_filled("the partner's picture is not drawn" "${WORK}/partner.png" 440 480 150 40)
  # The figure's head stands above its circle, over the background.
  expect_region_differs("the partner's figure is not drawn" "${WORK}/partner.png" 80 384 90 18 220 384 40 18)
  expect_region_text("the status panel shows no name" "${WORK}/partner.png" 48 470 120 26)
  expect_region_text("the status panel shows no level" "${WORK}/partner.png" 120 496 80 24)
  expect_region_text("the first tab's label is not shown" "${WORK}/partner.png" 80 592 160 36)
  expect_region_text("the first skill's name is not listed" "${WORK}/partner.png" 20 660 200 30)
  expect_region_text("the second skill's description is not listed" "${WORK}/partner.png" 60 748 400 32)
  expect_region_filled("the training button is not drawn" "${WORK}/partner.png" 500 524 130 50)
  run_host(0 --scene 24010 --frames 90 --tap 580,545@30 --width 640 --height 1136 --screenshot "${WORK}/growth.png")
  expect_log("scene id entered: 24000\n")
  expect_log("partner growth: pet 10 at level 2, 2 food(s)")
  expect_nothing_missing("the growth screen lacks something in the demo data" "${HOST_LOG}"
    "partner_anime_10.png" "partner_10_cg" "item_thum_100" "hero_m_anime.png" "summoner_cg")
  # Both figures stand over the bare frame below the background picture,
  # the summoner's left of the partner's, the frame bare between them.
  expect_region_differs("the summoner's dot is not drawn" "${WORK}/growth.png" 170 600 90 70 300 600 80 70)
  expect_region_differs("the partner's figure is not drawn" "${WORK}/growth.png" 410 600 90 70 300 600 80 70)
  expect_region_text("the growth panel shows no name" "${WORK}/growth.png" 84 692 200 30)
  expect_region_filled("the growth panel's gauge is not drawn" "${WORK}/growth.png" 94 764 464 14)
  expect_region_filled("the food window's title is not shown" "${WORK}/growth.png" 180 808 280 30)
  expect_region_colour("the first food's thumbnail is not shown" "${WORK}/growth.png" 96 870 78 78)
  expect_region_colour("the second food's thumbnail is not shown" "${WORK}/growth.png" 220 870 78 78)
  # Each food's count ("X" and the number held) stands over its thumbnail's
  # top right, against the picture's own colour lower down.
  expect_region_differs("the first food's count is not seen" "${WORK}/growth.png" 134 866 40 14 96 884 24 8)
  expect_region_differs("the second food's count is not seen" "${WORK}/growth.png" 274 868 26 12 222 884 24 8)
  # A berry fed and back: the partner screen sends the feeding at once and
  # redraws the partner from the reply, which the server's ledger made: one
  # berry fewer, level 3 and the affinity stopped at that last level's 60
  # (the growth screen alone counts 70).
  file(WRITE "${WORK}/feed.txt" "24010:580,545@30\n24000:136,908@40\n24000:60,198@150\n")
  run_host(0 --scene 24010 --taps "${WORK}/feed.txt" --frames 450 --width 640 --height 1136)
  expect_in_order("the partner fed" "partner growth: pet 10 at level 2, 2 food(s)"
    "tap at UI (136, 908), frame 40 of scene id 24000" "request 0yIhxv8P"
    "demo game server: pet 10 fed: level 3, affinity 60" "partner of summoner 1: pet 10 at level 3"
    "the player's stores: ")
  expect_log("partner pet 10 at level 3 with 60 affinity, 11 of food 1001\n")
  # Two berries thrown change the berries' count and the affinity level ...
  file(WRITE "${WORK}/fed.txt" "24010:580,545@30\n24000:135,909@30\n24000:135,909@40\n")
  run_host(0 --scene 24010 --frames 200 --taps "${WORK}/fed.txt" --width 640 --height 1136 --screenshot "${WORK}/fed.png")
  expect_region_apart("the thrown berries left the count as it was" "${WORK}/fed.png" 134 866 40 14 "${WORK}/growth.png" 5)
  expect_region_apart("the berries raised no level" "${WORK}/fed.png" 180 732 70 22 "${WORK}/growth.png" 2)
  # ... but with the server failing the feeding, the way back from the
  # connection error (RETURN) shows the partner screen again, whose training
  # button opens the growth screen with the berries and the level as they
  # were before the feeding.
  set(ENV{TV2_SERVER_FAIL} "0yIhxv8P")
  file(WRITE "${WORK}/failed.txt"
       "24010:580,545@30\n24000:135,909@30\n24000:135,909@40\n24000:60,198@120\n6:441,720@40\n24010:580,545@150\n")
  run_host(0 --scene 24010 --frames 560 --taps "${WORK}/failed.txt" --width 640 --height 1136 --screenshot "${WORK}/failed.png")
  unset(ENV{TV2_SERVER_FAIL})
  expect_in_order("the failed feeding's way back" "request 0yIhxv8P" "scene entered: ConfirmScene" "tap at UI (441, 720)"
                  "scene entered: SummonerTameSelectScene" "tap at UI (580, 545), frame 150 of scene id 24010"
                  "scene id entered: 24000\n")
  expect_region_not(apart "the berries the server never took are still off the stack" "${WORK}/failed.png"
    134 866 40 14 "${WORK}/growth.png" 5)
  expect_region_not(apart "the level the server never stored is still shown" "${WORK}/failed.png"
    180 732 70 22 "${WORK}/growth.png" 2)
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
elseif(MODE STREQUAL "scene30000")
  # The road home, then the town top: the town's background with a name plate
  # per open facility of town 1 in its order, the fountain (199, a facility of
  # no type) among them, and the new mark on the plates with unseen entries:
  # the workshop (an unseen sphere recipe), the library (a released story not
  # read), the market (an unseen trade good) and the shop (an unseen gem shop
  # good); never on the storehouse, the game hall or the fountain.
  # Then a tap on the fountain does nothing and a tap on the workshop opens
  # the factory menu.
  # Regions in units of the 640x1136 view (the master's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30000 --frames 90 --width 360 --height 640 --screenshot "${WORK}/town.png")
  expect_png("${WORK}/town.png")
  expect_log("scene id entered: 30000\n")
  expect_log("town 1: 7 facilities, 7 plates, 4 new icons")
  expect_nothing_missing("the town top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
  expect_region_text("the workshop's name is not shown" "${WORK}/town.png" 90 372 140 32)
  expect_region_text("the fountain's name is not shown" "${WORK}/town.png" 250 482 140 32)
  expect_region_text("the storehouse's name is not shown" "${WORK}/town.png" 410 372 140 32)
  expect_region_text("the market's name is not shown" "${WORK}/town.png" 90 812 140 32)
  expect_region_text("the game hall's name is not shown" "${WORK}/town.png" 410 812 140 32)
  expect_region_lit("the town's background is not drawn" "${WORK}/town.png" 300 700 40 40)
  # The new mark stands over a plate's top left corner; the storehouse's
  # corner is the bare plate.
  expect_region_differs("the workshop shows no new mark" "${WORK}/town.png" 56 356 30 20 376 356 30 20)
  expect_region_differs("the library shows no new mark" "${WORK}/town.png" 56 576 30 20 376 356 30 20)
  expect_region_differs("the market shows no new mark" "${WORK}/town.png" 56 796 30 20 376 356 30 20)
  expect_region_not(differs "the fountain shows a new mark" "${WORK}/town.png" 216 466 30 20 376 356 30 20)
  expect_region_differs("the shop shows no new mark" "${WORK}/town.png" 376 576 30 20 376 356 30 20)
  expect_region_not(differs "the game hall shows a new mark" "${WORK}/town.png" 376 796 30 20 376 356 30 20)
  file(WRITE "${WORK}/taps.txt" "30000:320,410@30\n30000:160,300@60\n")
  run_host(0 --scene 30000 --frames 200 --width 180 --height 320 --no-render --taps "${WORK}/taps.txt")
  expect_in_order("the town's taps" "scene id entered: 30000\n" "tap at UI (320, 410)" "tap at UI (160, 300)"
                  "scene id entered: 30500\n")
  # The footer's shop button opens the shop top.
  run_host(0 --scene 30000 --tap 370,900@60 --frames 200 --width 360 --height 640)
  expect_in_order("the footer's shop button" "scene id entered: 30000\n" "tap at UI (370, 900)"
                  "scene id entered: 3000\n")
elseif(MODE STREQUAL "shop")
  # The shop top: the three large buttons with their labels, the navigator's
  # balloon, and the new mark at the gem shop's corner alone (the hero's Ring
  # and the heroine's Spirit Orb are unseen; every Zod good is seen). Then the
  # gem shop of the hero: his three goods by display order with their prices,
  # thumbnails, names and counts, the Ring's new mark; the Zod shop's two with
  # the 999+ of the Spirit held. A tap on each shop button opens its list.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 3000 --frames 90 --width 360 --height 640 --screenshot "${WORK}/shop.png")
  expect_log("scene id entered: 3000\n")
  expect_log("navigator 1, balloon on, new icons on the gem shop on and the Zod shop off")
  expect_nothing_missing("the shop top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the gem shop's label is not shown" "${WORK}/shop.png" 400 410 160 40)
  expect_region_text("the Zod shop's label is not shown" "${WORK}/shop.png" 400 530 160 40)
  expect_region_text("the extensions' label is not shown" "${WORK}/shop.png" 400 650 160 40)
  # (A dark line on the balloon's light ground.)
  expect_region_filled("the navigator's balloon is not shown" "${WORK}/shop.png" 50 805 300 30)
  expect_region_differs("the gem shop shows no new mark" "${WORK}/shop.png" 332 355 60 24 332 475 60 24)
  run_host(0 --scene 3400 --frames 90 --width 360 --height 640 --screenshot "${WORK}/gems.png")
  expect_log("scene id entered: 3400\n")
  expect_log("shop 90: 3 row(s), fits")
  expect_nothing_missing("the gem shop lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no explanation row"
    "is not in the icon table")
  expect_region_text("the first good's name is not shown" "${WORK}/gems.png" 160 392 200 36)
  expect_region_text("the first good's price is not shown" "${WORK}/gems.png" 192 356 60 30)
  expect_region_lit("the second good's thumbnail is not drawn" "${WORK}/gems.png" 50 540 80 70)
  expect_region_colour("the Ore Crate's thumbnail is empty" "${WORK}/gems.png" 55 385 70 60)
  expect_region_text("the second good's count is not shown" "${WORK}/gems.png" 570 560 34 26)
  expect_region_differs("the Ring shows no new mark" "${WORK}/gems.png" 12 638 60 24 12 478 60 24)
  run_host(0 --scene 3410 --frames 90 --width 360 --height 640 --screenshot "${WORK}/zod.png")
  expect_log("scene id entered: 3410\n")
  expect_log("shop 30: 2 row(s), fits")
  expect_region_text("the Spirit's name is not shown" "${WORK}/zod.png" 160 392 200 36)
  expect_region_text("the Spirit's 999+ is not shown" "${WORK}/zod.png" 540 400 66 28)
  expect_region_colour("the Spirit's thumbnail is empty" "${WORK}/zod.png" 55 385 70 60)
  expect_region_lit("the Ether's thumbnail is not drawn" "${WORK}/zod.png" 50 540 80 70)
  foreach(tap IN ITEMS "480,340:3400" "480,460:3410")
    string(REPLACE ":" ";" parts "${tap}")
    list(GET parts 0 at)
    list(GET parts 1 target)
    file(WRITE "${WORK}/taps.txt" "3000:${at}@60\n")
    run_host(0 --scene 3000 --frames 150 --width 180 --height 320 --taps "${WORK}/taps.txt")
    expect_in_order("the shop button's tap" "scene id entered: 3000\n" "tap at UI" "scene id entered: ${target}\n")
  endforeach()
  # The Zod shop's purchase (taps/shop-purchase.txt): the Ether's row opens
  # the pop-up with its price and buttons; BUY, then yes, sends one exchange,
  # and the result shows the good with its count over the pop-up.
  file(STRINGS "${DEMO}/taps/shop-purchase.txt" lines REGEX "^[0-9]")
  list(GET lines 0 first)
  file(WRITE "${WORK}/taps.txt" "${first}\n")
  run_host(0 --scene 3410 --frames 120 --width 360 --height 640 --taps "${WORK}/taps.txt"
           --screenshot "${WORK}/popup.png")
  expect_log("scene id entered: 3411\n")
  expect_log("good 3: at most 2, held 1")
  expect_nothing_missing("the purchase pop-up lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the pop-up's price is not shown" "${WORK}/popup.png" 365 730 60 32)
  expect_region_text("the pop-up's BUY is not shown" "${WORK}/popup.png" 400 860 110 36)
  expect_region_text("the pop-up's good is not named" "${WORK}/popup.png" 70 405 200 40)
  # The taps wait for the screens they touch; the run ends once the last
  # one's screen stands (however late the demo server's reply comes on a
  # loaded machine), and the result, which stays until its OK, is what the last frame shows.
  run_host(0 --scene 3410 --until-done --width 360 --height 640 --taps "${DEMO}/taps/shop-purchase.txt"
           --screenshot "${WORK}/bought.png")
  expect_in_order("the purchase" "scene id entered: 3411\n" "scene id entered: 6\n" "request K9uptv50"
                  "scene entered: ShopItemResultScene")
  expect_nothing_missing("the purchase result lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_lit("the result's thumbnail is not drawn" "${WORK}/bought.png" 240 630 70 70)
  expect_region_text("the result's message is not shown" "${WORK}/bought.png" 320 660 100 30)
  expect_region_text("the result's OK is not shown" "${WORK}/bought.png" 320 750 60 36)
  # The result's OK by a finger (the purchase's taps and one on the OK of the
  # screen without an id): result and pop-up close onto the list, which shows
  # its rows again; its row buys a second time, and that OK closes too.
  file(READ "${DEMO}/taps/shop-purchase.txt" taps)
  # Each line played on the first two entries of its screen ('*2'), so the
  # second purchase goes the way of the first, and the run ends once the
  # list stands after it.
  string(REGEX REPLACE "(^|\n)([0-9]+:[0-9,]+@[0-9]+)" "\\1\\2*2" taps "${taps}")
  if(NOT taps MATCHES "\n3410:[0-9,]+@[0-9]+\\*2")
    message(FATAL_ERROR "shop-purchase.txt has no line of the list (3410) to mark for two entries")
  endif()
  file(WRITE "${WORK}/ok-taps.txt" "${taps}-1:320,680@30*2\n")
  file(REMOVE_RECURSE "${WORK}/okshots")
  run_host(0 --scene 3410 --until-done --width 180 --height 320 --taps "${WORK}/ok-taps.txt"
           --scene-shots "${WORK}/okshots")
  expect_in_order("two purchases, each closed by a tap on the OK"
                  "request K9uptv50" "scene entered: ShopItemResultScene" "tap at UI (320, 680)"
                  "scene id entered: 3410\n" "request K9uptv50" "scene entered: ShopItemResultScene"
                  "tap at UI (320, 680)" "scene id entered: 3410\n")
  file(GLOB lists "${WORK}/okshots/*_scene_3410.png")
  list(SORT lists)
  list(LENGTH lists count)
  if(count LESS 2)
    message(FATAL_ERROR "no shot of the list after the OK in ${WORK}/okshots: ${lists}")
  endif()
  list(GET lists 1 again)
  expect_region_text("the list's rows are not shown after the OK" "${again}" 160 392 200 36)
  expect_region_lit("the Ether's thumbnail is not drawn after the OK" "${again}" 50 540 80 70)
  # The gem shop's purchase (taps/gem-purchase.txt): the Potion Pack's
  # pop-up, BUY and yes send one shop use of type 2, which the demo server
  # answers with the gem shop's own reply: the result shows the pack (and
  # the header's gems 2950 where they read 3000). With the gem-refused
  # replies the server refuses it: its message shows over the pop-up, no
  # result comes, and the gems stay.
  run_host(0 --scene 3400 --until-done --width 360 --height 640 --taps "${DEMO}/taps/gem-purchase.txt"
           --screenshot "${WORK}/gembought.png")
  expect_log("shop uses by type: 1 gem shop reply(ies) of ${DEMO}/replies")
  expect_in_order("the gem purchase" "scene id entered: 3401\n" "scene id entered: 6\n" "request xe8tiSf4"
                  "scene entered: ShopItemResultScene")
  expect_region_lit("the gem result's thumbnail is not drawn" "${WORK}/gembought.png" 200 630 70 70)
  expect_region_text("the gem result's message is not shown" "${WORK}/gembought.png" 320 660 100 30)
  set(ENV{TV2_HOST_DEMO_EXTRA_REPLIES} "gem-refused")
  run_host(0 --scene 3400 --until-done --width 360 --height 640 --taps "${DEMO}/taps/gem-purchase.txt"
           --screenshot "${WORK}/gemrefused.png")
  unset(ENV{TV2_HOST_DEMO_EXTRA_REPLIES})
  expect_log("shop uses by type: 1 gem shop reply(ies) of ${DEMO}/gem-refused")
  expect_in_order("the refused gem purchase" "scene id entered: 3401\n" "request xe8tiSf4"
                  "scene id entered: 3401\n" "scene entered: NoticeScene")
  string(FIND "${HOST_LOG}" "ShopItemResultScene" result)
  if(NOT result EQUAL -1)
    message(FATAL_ERROR "a refused gem purchase showed its result:\n${HOST_LOG}")
  endif()
  expect_region_text("the refusal's message is not shown" "${WORK}/gemrefused.png" 70 650 400 34)
  expect_region_filled("the refusal's OK is not drawn" "${WORK}/gemrefused.png" 240 730 200 50)
  # The gem shop's Ore Crate counts its purchases: 4 of its 10 bought, so the
  # pop-up's slider goes to 6.
  file(WRITE "${WORK}/taps.txt" "3400:320,320@40\n")
  run_host(0 --scene 3400 --frames 120 --width 180 --height 320 --taps "${WORK}/taps.txt")
  expect_log("good 4: at most 6, held 0")
  # The box extensions: the top's five buttons, then each kind's screen with
  # its capacity, the room the player's team level leaves, the gem row of one
  # step (5 slots for 10 gems) and the EXTEND button.
  run_host(0 --scene 3001 --frames 90 --width 360 --height 640 --screenshot "${WORK}/ext.png")
  expect_log("scene id entered: 3001\n")
  expect_nothing_missing("the extension top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the unit box button's label is not shown" "${WORK}/ext.png" 250 360 140 34)
  expect_region_text("the friends button's label is not shown" "${WORK}/ext.png" 250 840 140 34)
  foreach(kind IN ITEMS "3300:10:81:200" "3310:20" "3320:60:51:50" "3330:11:131:300" "3340:21")
    string(REPLACE ":" ";" parts "${kind}")
    list(GET parts 0 id)
    list(GET parts 1 code)
    run_host(0 --scene ${id} --frames 90 --width 360 --height 640 --screenshot "${WORK}/ext${id}.png")
    expect_log("scene id entered: ${id}\n")
    expect_log("kind ${code}: capacity ")
    list(LENGTH parts n)
    if(n GREATER 2)
      list(GET parts 2 capacity)
      list(GET parts 3 room)
      expect_log("kind ${code}: capacity ${capacity}, room ${room}, open")
    endif()
    expect_nothing_missing("extension ${id} lacks something in the demo data" "${HOST_LOG}"
      "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
    expect_region_text("extension ${id}'s gem row is not shown" "${WORK}/ext${id}.png" 370 672 44 32)
    expect_region_text("extension ${id}'s EXTEND is not shown" "${WORK}/ext${id}.png" 250 800 140 34)
    expect_region_text("extension ${id}'s capacity is not shown" "${WORK}/ext${id}.png" 530 428 56 30)
  endforeach()
  run_host(0 --scene 3300 --until-done --width 360 --height 640 --taps "${DEMO}/taps/shop-extension.txt"
           --scene-shots "${WORK}/extended")
  # The unit box's capacity grows by the step bought once the reply is in:
  # its extension opened again shows it.
  expect_in_order("the extension's purchase" "kind 10: capacity 81, room 200, open" "scene id entered: 3300\n"
                  "scene id entered: 6\n" "request xe8tiSf4" "box extended, 2990 gems left" "scene entered: NoticeScene"
                  "scene id entered: 3001\n" "kind 10: capacity 86, room 195, open" "scene id entered: 3300\n")
  file(GLOB notice "${WORK}/extended/*_scene_5.png")
  list(GET notice 0 notice)
  expect_region_text("the completion notice is not shown" "${notice}" 60 650 300 40)
elseif(MODE STREQUAL "dimention")
  # The dimension gate's top: the two tabs of the demo's worlds with their
  # labels, the key area's banner with its new badge and key count; a tap on
  # that banner opens its mission list with the two plates and the key
  # counter; the story tab, its banner and its chapter open the chapter list
  # and the condition window with its title, description, condition caption
  # and text, the two series icons and the two buttons.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 16500 --frames 90 --width 360 --height 640 --screenshot "${WORK}/top.png")
  expect_log("scene id entered: 16500\n")
  expect_nothing_missing("the dimension top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "lacks its rectangles")
  expect_region_filled("the event tab is not drawn" "${WORK}/top.png" 30 340 190 44)
  expect_region_text("the event tab's label is not drawn" "${WORK}/top.png" 40 346 170 34)
  expect_region_filled("the story tab is not drawn" "${WORK}/top.png" 240 340 190 44)
  # The story tab's label is drawn in its unselected grey: it differs from the tab beside it.
  expect_region_differs("the story tab's label is not drawn" "${WORK}/top.png" 300 350 60 26 236 350 60 26)
  expect_region_filled("the key area's banner is not drawn" "${WORK}/top.png" 60 420 520 130)
  expect_region_text("the key area's banner has no new badge" "${WORK}/top.png" 52 412 64 30)
  expect_region_text("the key area's banner shows no key count" "${WORK}/top.png" 480 518 90 24)
  run_host(0 --scene 16500 --frames 200 --width 360 --height 640 --taps "${DEMO}/taps/dimention-key.txt"
           --scene-shots "${WORK}/key")
  expect_in_order("the key area's road" "scene id entered: 16500\n" "scene id entered: 16504\n")
  file(GLOB list "${WORK}/key/*_scene_16504.png")
  expect_region_text("the first mission plate has no name" "${list}" 34 340 200 40)
  expect_region_text("the second mission plate has no name" "${list}" 34 488 200 40)
  expect_region_text("the key counter is not shown" "${list}" 320 302 130 34)
  run_host(0 --scene 16500 --frames 260 --width 360 --height 640 --taps "${DEMO}/taps/dimention-story.txt"
           --scene-shots "${WORK}/story")
  expect_in_order("the story's road" "scene id entered: 16500\n" "scene id entered: 16505\n"
                  "scene id entered: 16506\n")
  expect_nothing_missing("the chapter window lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "cannot bind archive" "no cached control" "has no condition window")
  file(GLOB chapters "${WORK}/story/*_scene_16505.png")
  expect_region_filled("the chapter's banner is not drawn" "${chapters}" 60 360 520 130)
  expect_region_filled("the chapter's lock is not drawn" "${chapters}" 52 352 40 44)
  file(GLOB window "${WORK}/story/*_scene_16506.png")
  expect_region_text("the chapter's title is not drawn" "${window}" 80 300 480 80)
  expect_region_text("the chapter's description is not drawn" "${window}" 80 410 480 50)
  expect_region_differs("the condition caption is not drawn" "${window}" 90 564 170 22 400 564 170 22)
  expect_region_text("the condition text is not drawn" "${window}" 60 606 520 32)
  expect_region_filled("the first series icon is not drawn" "${window}" 210 650 100 100)
  expect_region_colour("the first series icon shows no unit" "${window}" 224 676 84 70)
  # The second series is not met: its icon is the mask, one shade over the window.
  expect_region_differs("the second series icon is not drawn" "${window}" 326 650 100 100 480 650 100 100)
  expect_region_differs("the two series icons look the same" "${window}" 210 650 100 100 326 650 100 100)
  # The demo's chapter is locked (Sol is not met): its OK is drawn disabled, unlike return.
  expect_region_not(text "the locked chapter's OK button is not disabled" "${window}" 60 850 240 70)
  expect_region_differs("the OK button is not drawn" "${window}" 60 850 240 70 60 930 240 6)
  expect_region_text("the return button's label is not drawn" "${window}" 340 850 240 70)
elseif(MODE STREQUAL "scene30600")
  # The library's combo list over the demo masters and switches 50 and 51
  # (Rina, Rina++ and the Hero Sword registered): the title, the sort button,
  # the first four rows by library number with their names, explanation
  # lines and member thumbnails, Sol and Rina+ dimmed; then the sort dialog's
  # member count filters by taps. Regions in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30600 --frames 90 --width 360 --height 640 --screenshot "${WORK}/list.png")
  expect_log("scene id entered: 30600\n")
  expect_nothing_missing("the combo list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "'btn_square_sub" "is in no bound archive" "cannot bind archive" "no cached control")
  set(shot "${WORK}/list.png")
  expect_region_text("the list has no title" "${shot}" 124 262 150 40)
  expect_region_text("the sort button's label is not shown" "${shot}" 556 284 80 44)
  foreach(row 0 1 2)
    math(EXPR y "436 + 159 * ${row}")
    math(EXPR ey "${y} + 46")
    math(EXPR ty "${y} + 86")
    expect_region_text("row ${row} has no combo name" "${shot}" 20 ${y} 160 34)
    expect_region_text("row ${row} has no explanation line" "${shot}" 62 ${ey} 300 26)
    expect_region_filled("row ${row} has no first member" "${shot}" 16 ${ty} 92 38)
  endforeach()
  expect_region_text("the fourth row has no combo name" "${shot}" 20 913 160 28)
  # Rina and Rina++ are registered, Rina+ is not.
  expect_region_colour("Rina is not shown in the first row" "${shot}" 20 524 84 34)
  expect_region_dark("Rina+ is not dimmed in the second row" "${shot}" 116 683 84 34)
  expect_region_lit("Rina++ is dimmed in the third row" "${shot}" 116 842 84 34)
  run_host(0 --scene 30600 --taps "${DEMO}/taps/xqb-dict-sort.txt" --frames 300 --width 360 --height 640
           --screenshot "${WORK}/dialog.png")
  expect_log("scene id entered: 2010\n")
  expect_nothing_missing("the combo list's dialog lacks something in the demo data" "${HOST_LOG}"
    "'sort_btn_" "'filter_label_" "no sprite frame" "is in no bound archive" "no cached control")
  expect_region_filled("the member count caption is not shown" "${WORK}/dialog.png" 120 446 110 24)
  foreach(i 0 1 2 3 4)
    math(EXPR x "52 + 100 * ${i}")
    expect_region_text("member count button ${i} is not shown" "${WORK}/dialog.png" ${x} 478 96 32)
  endforeach()
  expect_region_text("the decide button's label is not shown" "${WORK}/dialog.png" 200 862 240 60)
  # Decided by member count, descending: the list comes back drawn whole,
  # each row in its window below the one before, members framed and dimmed.
  run_host(0 --scene 30600 --taps "${DEMO}/taps/xqb-dict-decide.txt" --frames 335 --width 360 --height 640
           --screenshot "${WORK}/sorted.png")
  expect_screens_in_order("the list's way through its dialog" 30600 2010 30600)
  expect_nothing_missing("the redrawn combo list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no cached control")
  set(shot "${WORK}/sorted.png")
  expect_region_text("the redrawn first row has no name" "${shot}" 20 436 160 34)
  expect_region_colour("Rina is not shown in the redrawn first row" "${shot}" 20 524 84 34)
  expect_region_dark("Rina+ is not dimmed in the redrawn first row" "${shot}" 116 524 84 34)
  # The seven-member combo's last members run on to the clip's edge.
  expect_region_filled("the seven-member row lacks its sixth member" "${shot}" 500 524 90 34)
  expect_region_text("the redrawn second row has no name" "${shot}" 20 594 160 30)
  expect_region_colour("the redrawn second row has no first member" "${shot}" 20 730 84 34)
  expect_region_text("the redrawn third row has no name" "${shot}" 20 800 160 30)
elseif(MODE STREQUAL "xqbpreview")
  # The library's combo preview: from the combo list, Sword Vow (all members
  # registered) opens its page (30601) with name, explanation and play
  # button above the demo field, its members at their dots and the training
  # dummy facing them; the play button plays the cut-in, then the combo on
  # the field with the button dimmed and the sub-header away; once the
  # members are home and every effect gone the page is as before.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30600 --taps "${DEMO}/taps/xqb-preview.txt" --frames 229 --width 360 --height 640
           --scene-shots "${WORK}/playing" --screenshot "${WORK}/playing.png")
  expect_screens_in_order("the preview's way in" 30600 30601 -1 30601)
  expect_log("the cut-in of combo 8 starts its members")
  expect_nothing_missing("the preview lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "no cached control" "runtime error")
  file(GLOB pages "${WORK}/playing/*_scene_30601.png")
  list(SORT pages)
  list(LENGTH pages count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "expected the preview shot before and after the cut-in, got: ${pages}")
  endif()
  list(GET pages 0 page)
  # The page's shot shows it standing; the run's last frame, 30 frames
  # into the play, the play.
  set(playing "${WORK}/playing.png")
  expect_region_text("the sub-header's title is not shown" "${page}" 125 266 280 44)
  expect_region_text("the combo's name is not shown" "${page}" 50 793 300 40)
  expect_region_text("the explanation is not shown" "${page}" 44 878 300 36)
  expect_region_text("the play button's label is not shown" "${page}" 470 782 120 60)
  expect_region_colour("the training dummy is not on the field" "${page}" 130 650 80 80)
  expect_region_colour("Rina is not at her place" "${page}" 450 530 40 60)
  expect_region_dark("the field before the dummy is not empty" "${page}" 195 580 45 36)
  # Playing: Rina has run to the dummy; the button and the sub-header are away.
  expect_region_colour("Rina has not run to the dummy" "${playing}" 195 580 45 36)
  expect_region_not(text "the play button is not dimmed while playing" "${playing}" 470 782 120 60)
  expect_region_not(text "the sub-header shows while playing" "${playing}" 125 266 280 44)
  # Long after: the play is over, the page as it was.
  run_host(0 --scene 30600 --taps "${DEMO}/taps/xqb-preview.txt" --frames 420 --width 360 --height 640
           --screenshot "${WORK}/after.png")
  set(after "${WORK}/after.png")
  expect_region_text("the play button is not back after the play" "${after}" 470 782 120 60)
  expect_region_text("the sub-header is not back after the play" "${after}" 125 266 280 44)
  expect_region_colour("Rina is not home after the play" "${after}" 450 530 40 60)
  expect_region_dark("Rina stayed at the dummy" "${after}" 195 580 45 36)
elseif(MODE STREQUAL "scene30500")
  # The factory menu of the hero's home: the smith's picture, his balloon
  # under it, the three crafting buttons with their labels and marks, and the
  # new mark at the corners of the item and sphere buttons (an unseen item
  # recipe and an unseen sphere recipe; the arms recipes are all seen).
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30500 --frames 90 --width 360 --height 640 --screenshot "${WORK}/factory.png")
  expect_log("scene id entered: 30500\n")
  expect_nothing_missing("the factory menu lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_colour("the navigator's picture is not drawn" "${WORK}/factory.png" 40 420 200 100)
  expect_region_text("the navigator's picture is not the smith's" "${WORK}/factory.png" 80 560 140 50)
  # (A dark line on the balloon's light ground.)
  expect_region_filled("the balloon's text is not shown" "${WORK}/factory.png" 60 862 300 32)
  foreach(row 0 1 2)
    math(EXPR y "410 + 120 * ${row}")
    math(EXPR iy "414 + 120 * ${row}")
    expect_region_text("button ${row}'s label is not shown" "${WORK}/factory.png" 420 ${y} 120 36)
    expect_region_differs("button ${row}'s mark is not drawn" "${WORK}/factory.png" 370 ${iy} 18 28 392 ${iy} 18 28)
  endforeach()
  expect_region_differs("the sphere button shows no new mark" "${WORK}/factory.png" 330 474 8 20 330 454 8 20)
  expect_region_differs("the item button shows no new mark" "${WORK}/factory.png" 330 354 8 20 330 334 8 20)
  expect_region_not(differs "the arms button shows a new mark" "${WORK}/factory.png" 330 594 8 20 330 574 8 20)
elseif(MODE STREQUAL "scene30400")
  # The library top: the librarian's picture over the library's own dark
  # background, her balloon, the four large buttons with their marks and
  # labels, and the new mark at the corner of the story button alone (story
  # 13 is released and unread).
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30400 --frames 90 --width 360 --height 640 --screenshot "${WORK}/library.png")
  expect_log("scene id entered: 30400\n")
  expect_nothing_missing("the library top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the navigator's picture is not the librarian's" "${WORK}/library.png" 60 560 180 50)
  # (A dark line on the balloon's light ground.)
  expect_region_filled("the balloon's text is not shown" "${WORK}/library.png" 60 826 300 26)
  # The library's background is dark blue where the home's is lit green.
  expect_region_dark("the background is not the library's" "${WORK}/library.png" 292 390 40 30)
  expect_region_differs("the background is not drawn" "${WORK}/library.png" 292 390 40 30 0 1110 40 20)
  foreach(row 0 1 2 3)
    math(EXPR y "410 + 120 * ${row}")
    math(EXPR iy "414 + 120 * ${row}")
    math(EXPR ny "474 + 120 * (${row} - 1)")
    math(EXPR by "454 + 120 * (${row} - 1)")
    expect_region_text("button ${row}'s label is not shown" "${WORK}/library.png" 420 ${y} 110 36)
    expect_region_differs("button ${row}'s mark is not drawn" "${WORK}/library.png" 370 ${iy} 18 28 392 ${iy} 18 28)
    if(row EQUAL 1)
      expect_region_differs("the story button shows no new mark" "${WORK}/library.png" 330 ${ny} 8 20 330 ${by} 8 20)
    else()
      expect_region_not(differs "button ${row} shows a new mark" "${WORK}/library.png" 330 ${ny} 8 20 330 ${by} 8 20)
    endif()
  endforeach()
elseif(MODE STREQUAL "scene30430")
  # The story list's top level: the one category above released stories,
  # its banner (in the "library" group's package, which the list binds) with
  # the new mark of its unread story 13; the malformed pair
  # of categories each other's parent is walked once and lists nothing here.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30430 --frames 90 --width 360 --height 640 --screenshot "${WORK}/stories.png")
  expect_log("scene id entered: 30430\n")
  expect_nothing_missing("the story list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the category's banner is not shown" "${WORK}/stories.png" 140 435 360 36)
  expect_region_differs("the category shows no new mark" "${WORK}/stories.png" 10 354 60 24 10 560 60 24)
  expect_region_not(text "a second row is listed" "${WORK}/stories.png" 140 600 360 36)
elseif(MODE STREQUAL "librarystory")
  # A story's parchment page from the story list by taps: the category, then
  # its unread story The night market, whose read report goes out at once;
  # the parchment unrolled under its roll with the default emblem and the
  # story's text on it.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30430 --taps "${DEMO}/taps/library-story.txt" --frames 240 --width 360 --height 640
           --screenshot "${WORK}/page.png")
  expect_log("scene id entered: 30440\n")
  expect_log("request udmD4IZ9\n")
  expect_nothing_missing("the story page lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "has no record")
  expect_region_differs("the parchment is not unrolled" "${WORK}/page.png" 40 760 560 120 40 360 560 40)
  expect_region_filled("the story's text is not on the parchment" "${WORK}/page.png" 60 540 520 140)
  expect_region_filled("the parchment has no emblem" "${WORK}/page.png" 296 470 48 48)
  expect_region_not(filled "the parchment below the text is not blank" "${WORK}/page.png" 40 780 560 80)
elseif(MODE STREQUAL "libraryreplay")
  # A script replayed from the script list by taps: Main story, Chapter 1,
  # then Leaving home (lib_5001), played by the area event scene; when it
  # ends the list opens again at Chapter 1, its two scripts listed under the
  # header and over the footer that the story had hidden.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30410 --taps "${DEMO}/taps/library-replay.txt" --frames 700 --width 360 --height 640
           --screenshot "${WORK}/replayed.png")
  expect_in_order("the replay does not come back to the list" "scene id entered: 30410\n"
    "scene id entered: 310\n" "line of Rina: \"The first morning. I remember it well.\"" "scene id entered: 30410\n")
  expect_nothing_missing("the replay lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "script name refused")
  expect_region_text("the list is not at Chapter 1" "${WORK}/replayed.png" 120 268 180 40)
  expect_region_text("the first script's title is not shown" "${WORK}/replayed.png" 40 368 200 30)
  expect_region_text("the second script's title is not shown" "${WORK}/replayed.png" 40 498 200 30)
  expect_region_filled("the first script has no read mark" "${WORK}/replayed.png" 540 418 40 40)
  expect_region_filled("the header is not shown again" "${WORK}/replayed.png" 20 110 600 120)
  expect_region_filled("the footer is not shown again" "${WORK}/replayed.png" 0 960 640 80)
elseif(MODE STREQUAL "scene30410")
  # The script list's top level over the library's background: the one
  # category of the demo ("Main story") on its plate, and no second row.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30410 --frames 90 --width 360 --height 640 --screenshot "${WORK}/scripts.png")
  expect_log("scene id entered: 30410\n")
  expect_nothing_missing("the script list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_filled("the category's plate is not drawn" "${WORK}/scripts.png" 24 362 590 110)
  expect_region_text("the category's title is not shown" "${WORK}/scripts.png" 40 368 200 30)
  expect_region_not(text "a second row is listed" "${WORK}/scripts.png" 40 498 200 30)
elseif(MODE STREQUAL "scene30420")
  # The dictionary top: its title and the five labelled dictionary buttons
  # over the library's background.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30420 --frames 90 --width 360 --height 640 --screenshot "${WORK}/dictionaries.png")
  expect_log("scene id entered: 30420\n")
  expect_nothing_missing("the dictionary top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the sub-header's title is not shown" "${WORK}/dictionaries.png" 120 270 80 40)
  foreach(row 0 1 2 3 4)
    math(EXPR y "328 + 120 * ${row}")
    math(EXPR ty "360 + 120 * ${row}")
    expect_region_filled("dictionary button ${row} is not drawn" "${WORK}/dictionaries.png" 184 ${y} 272 92)
    expect_region_text("dictionary button ${row} has no label" "${WORK}/dictionaries.png" 250 ${ty} 140 36)
  endforeach()
elseif(MODE STREQUAL "scene7900")
  # The sound room: the three unlocked demo tracks by display order, each row
  # with its name, description and play button; the locked tracks and the
  # one of display order 0 make no fourth row.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 7900 --frames 90 --width 360 --height 640 --screenshot "${WORK}/soundroom.png")
  expect_log("scene id entered: 7900\n")
  expect_nothing_missing("the sound room lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  foreach(row 0 1 2)
    math(EXPR ny "346 + 120 * ${row}")
    math(EXPR dy "394 + 120 * ${row}")
    math(EXPR by "347 + 120 * ${row}")
    expect_region_text("track ${row}'s name is not shown" "${WORK}/soundroom.png" 110 ${ny} 120 32)
    expect_region_text("track ${row}'s description is not shown" "${WORK}/soundroom.png" 110 ${dy} 160 32)
    expect_region_filled("track ${row}'s play button is not drawn" "${WORK}/soundroom.png" 512 ${by} 92 92)
  endforeach()
  expect_region_not(text "a locked or hidden track is listed" "${WORK}/soundroom.png" 110 706 120 32)
  # A tap on the first row's play button plays its track: the row's mark
  # becomes the playing animation of library_music.ssbp and its button the
  # stop button; the other rows stay idle.
  run_host(0 --scene 7900 --tap 558,305@60 --frames 100 --width 360 --height 640 --screenshot "${WORK}/playing.png")
  expect_log("tap at UI (558, 305)")
  expect_nothing_missing("the playing mark lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "NULLANIME" "no project")
  expect_region_apart("the first row shows no playing mark" "${WORK}/playing.png" 36 363 60 60 "${WORK}/soundroom.png" 30)
  expect_region_apart("the first row's button is not the stop button" "${WORK}/playing.png" 528 378 60 30
    "${WORK}/soundroom.png" 10)
  expect_region_not(apart "the second row is not idle" "${WORK}/playing.png" 36 483 60 60 "${WORK}/soundroom.png" 5)
elseif(MODE STREQUAL "scene8000")
  # The storage top of the hero's home: the keeper's picture with her sign
  # directly below it, her balloon, and the four large buttons, each with its
  # mark and its label.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8000 --frames 90 --width 360 --height 640 --screenshot "${WORK}/storage.png")
  expect_log("scene id entered: 8000\n")
  expect_nothing_missing("the storage top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the keeper's picture is not drawn" "${WORK}/storage.png" 70 540 150 40)
  expect_region_text("the keeper's sign is not drawn below her" "${WORK}/storage.png" 60 750 180 36)
  # (A dark line on the balloon's light ground.)
  expect_region_filled("the balloon's text is not shown" "${WORK}/storage.png" 60 862 300 32)
  foreach(row 0 1 2 3)
    math(EXPR y "420 + 120 * ${row}")
    math(EXPR iy "414 + 120 * ${row}")
    expect_region_text("button ${row}'s label is not shown" "${WORK}/storage.png" 420 ${y} 110 28)
    expect_region_differs("button ${row}'s mark is not drawn" "${WORK}/storage.png" 370 ${iy} 18 28 392 ${iy} 18 28)
  endforeach()
elseif(MODE STREQUAL "scene8700")
  # The key items of the hero: the 1,200 Old Keys as one cell reading X999+
  # and the Guild Pass, in the store's order; the heroine's map is not
  # listed; no counter in the sub-header. A tap on the first cell opens the
  # item pop-up.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8700 --frames 90 --width 360 --height 640 --screenshot "${WORK}/keys.png")
  expect_log("scene id entered: 8700\n")
  expect_nothing_missing("the key items lack something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "drawItemThumbnail")
  expect_region_colour("the first cell's thumbnail is not shown" "${WORK}/keys.png" 40 440 80 60)
  expect_region_colour("the second cell's thumbnail is not shown" "${WORK}/keys.png" 156 440 80 60)
  expect_region_not(colour "a third cell is listed" "${WORK}/keys.png" 278 440 80 60)
  # Each name in the strip under its thumbnail.
  expect_region_text("the first cell's name is not shown" "${WORK}/keys.png" 50 522 70 24)
  expect_region_text("the second cell's name is not shown" "${WORK}/keys.png" 166 522 70 24)
  # X999+ reaches far left over the thumbnail; the pass's X1 leaves it bare.
  expect_region_text("the stack of 1200 does not read X999+" "${WORK}/keys.png" 36 416 50 16)
  expect_region_not(text "a count of one reaches as far left as X999+" "${WORK}/keys.png" 152 416 50 16)
  expect_region_not(text "the sub-header shows a counter" "${WORK}/keys.png" 385 305 52 26)
  file(WRITE "${WORK}/taps.txt" "8700:80,400@90\n")
  run_host(0 --scene 8700 --taps "${WORK}/taps.txt" --frames 160 --width 180 --height 320
           --screenshot "${WORK}/popup.png")
  expect_log("running scene: ItemDetailScene")
  expect_region_text("the key's name is not shown in the pop-up" "${WORK}/popup.png" 180 450 110 40)
elseif(MODE STREQUAL "scene8400")
  # The item recipe list: the hero's four offered item recipes in rows, the
  # Elixir's (of its two recipes the every-summoner one, the heroine's own
  # left out while she has not met the hero) unseen with its "new" mark and
  # held 1000 times ("999+"), the Gold Idol short of its ingot (the grey mask
  # and its label), the Antidote craftable (its picture unmasked), each row
  # its name, description and the count held (the Antidote 7). Entering
  # reports the Elixir recipe's switch as seen, queued for the step scene.
  # Regions in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8400 --frames 90 --width 360 --height 640 --screenshot "${WORK}/recipes.png")
  expect_log("scene id entered: 8400\n")
  expect_log("CreateList: scene 8400: 4 recipe(s) offered (3 16 12 10), 1 of them unseen\n")
  expect_nothing_missing("the item recipe list lacks something in the demo data" "${HOST_LOG}"
    "is in no bound archive" "cannot bind archive" "no cached control" "drawItemThumbnail" "no animation")
  expect_region_text("the list's title is not shown" "${WORK}/recipes.png" 124 270 200 36)
  # The mark's letters stand out left of the Elixir row's frame; the seen Gold Idol's row has none there.
  expect_region_text("the Elixir's new mark is not shown" "${WORK}/recipes.png" 10 500 24 22)
  expect_region_not(text "the Gold Idol's row shows a new mark" "${WORK}/recipes.png" 10 632 24 22)
  expect_region_text("the Elixir's name is not shown" "${WORK}/recipes.png" 150 528 110 28)
  expect_region_text("the Elixir's count is not 999+" "${WORK}/recipes.png" 540 610 70 24)
  expect_region_colour("the Gold Idol shows no shortage label" "${WORK}/recipes.png" 40 704 88 22)
  expect_region_text("the Antidote's name is not shown" "${WORK}/recipes.png" 150 792 110 28)
  expect_region_text("the Antidote's description is not shown" "${WORK}/recipes.png" 150 830 110 24)
  expect_region_colour("the Antidote's picture is not shown" "${WORK}/recipes.png" 44 808 80 60)
  expect_region_text("the Antidote's count is not shown" "${WORK}/recipes.png" 560 876 44 24)
elseif(MODE STREQUAL "recipeitem")
  # The item recipe list's Antidote opened and crafted three times
  # (demo/taps/recipe-item.taps): the crafting window over the list with its
  # title, the product now held 10, the material rows (the Luck Charms used
  # up), the count slider and the return button; the shot comes 13 frames
  # after the craft, while its burst (item_composition) lights the picture.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8400 --frames 90 --width 360 --height 640 --taps "${DEMO}/taps/recipe-item.taps"
           --screenshot "${WORK}/craft.png")
  expect_log("scene id entered: 8410\n")
  expect_log("running scene: ItemCreateDetailScene")
  expect_nothing_missing("the crafting window lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no animation")
  expect_region_white("the craft's burst does not light the product's picture" "${WORK}/craft.png" 70 330 60 60)
  expect_region_text("the window's title is not shown" "${WORK}/craft.png" 240 268 160 32)
  expect_region_text("the product's new count is not shown" "${WORK}/craft.png" 440 368 80 30)
  expect_region_text("the first material's name is not shown" "${WORK}/craft.png" 116 458 110 28)
  expect_region_filled("the count slider is not drawn" "${WORK}/craft.png" 107 750 420 40)
  expect_region_filled("the return button is not drawn" "${WORK}/craft.png" 50 845 250 70)
elseif(MODE STREQUAL "reciperoad")
  # From the town top to a craft and back against the demo game server
  # (demo/taps/recipe-road.taps): the workshop, the factory menu, the item
  # list, the Antidote's window, three crafted, the return button, the list's
  # back button; the step scene then sends the list's seen report (the
  # Elixir recipe's switch 125) and one item craft report (recipe 10, 3
  # made), and the factory menu shows again with the Zod paid (777 - 3 x 200).
  # Regions in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 30000 --frames 440 --width 360 --height 640 --taps "${DEMO}/taps/recipe-road.taps"
           --screenshot "${WORK}/road.png")
  expect_screens_in_order("the recipe road" 30000 30500 8400 8410 8400 4 30500)
  # Each report as sent and then as the server read it, before the menu shows again.
  expect_in_order("the list's reports" "scene id entered: 8410\n" "HttpConnector: request udmD4IZ9\n"
                  "demo game server: udmD4IZ9 switches reported seen: W2unS5Yt=125\n"
                  "HttpConnector: request cU5i9BmL\n"
                  "demo game server: cU5i9BmL craft reported: 4HqhTf3a=10 wJsB35iH=3\n"
                  "scene id entered: 30500\n")
  foreach(request udmD4IZ9 cU5i9BmL)
    string(REGEX MATCHALL "HttpConnector: request ${request}\n" sent "${HOST_LOG}")
    list(LENGTH sent count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "the road sent ${request} ${count} times, not once:\n${HOST_LOG}")
    endif()
  endforeach()
  string(FIND "${HOST_LOG}" "craft reported: 4HqhTf3a=10 wJsB35iH=3\n" first)
  string(FIND "${HOST_LOG}" "craft reported:" any REVERSE)
  if(NOT first EQUAL any)
    message(FATAL_ERROR "the craft report holds more than recipe 10's three:\n${HOST_LOG}")
  endif()
  expect_nothing_missing("the recipe road lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no animation")
  expect_region_text("the factory menu's item button is not shown again" "${WORK}/road.png" 420 410 120 36)
elseif(MODE STREQUAL "scene8630")
  # The sphere recipe list: the Star Shard's row (its picture, sphere-type icon
  # and name) and the sort button beside the sub-header.
  # Regions in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8630 --frames 90 --width 360 --height 640 --screenshot "${WORK}/spheres.png")
  expect_log("scene id entered: 8630\n")
  expect_nothing_missing("the sphere recipe list lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the list's title is not shown" "${WORK}/spheres.png" 124 270 200 36)
  expect_region_filled("the sort button is not drawn" "${WORK}/spheres.png" 556 268 70 80)
  expect_region_colour("the Star Shard's picture is not shown" "${WORK}/spheres.png" 44 410 80 80)
  expect_region_text("the Star Shard's name is not shown" "${WORK}/spheres.png" 180 394 120 28)
elseif(MODE STREQUAL "recipesphere")
  # The Star Shard's sphere crafting window (demo/taps/recipe-sphere.taps),
  # a sphere formed: its title, the Zod needed (the two cost entries, 500)
  # and held (777 less the 500 paid), the form button drawn (now disabled)
  # and the form's burst (sufia_composition) over the picture 27 frames on.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8630 --frames 90 --width 360 --height 640 --taps "${DEMO}/taps/recipe-sphere.taps"
           --screenshot "${WORK}/form.png")
  expect_log("running scene: SphereCreateDetailScene")
  expect_nothing_missing("the sphere crafting window lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "no animation")
  expect_region_white("the form's burst does not light the sphere's picture" "${WORK}/form.png" 75 400 50 40)
  expect_region_text("the window's title is not shown" "${WORK}/form.png" 240 322 160 32)
  expect_region_text("the Zod needed is not shown" "${WORK}/form.png" 236 678 180 28)
  expect_region_text("the Zod held is not shown" "${WORK}/form.png" 84 716 180 28)
  expect_region_filled("the form button is not drawn" "${WORK}/form.png" 346 790 260 70)
elseif(MODE STREQUAL "scene8650")
  # The arms recipe list: the Hero Spear's row with its picture, name, the
  # four level-one stats and the hero's framed picture (the hero wears arms),
  # and the sort button.
  # Regions in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8650 --frames 90 --width 360 --height 640 --screenshot "${WORK}/arms.png")
  expect_log("scene id entered: 8650\n")
  expect_nothing_missing("the arms recipe list lacks something in the demo data" "${HOST_LOG}"
    "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the list's title is not shown" "${WORK}/arms.png" 124 270 200 36)
  expect_region_filled("the sort button is not drawn" "${WORK}/arms.png" 556 268 70 80)
  expect_region_text("the Hero Spear's name is not shown" "${WORK}/arms.png" 150 396 120 28)
  expect_region_text("the stats are not shown" "${WORK}/arms.png" 150 432 260 50)
  expect_region_colour("the hero's picture is not shown" "${WORK}/arms.png" 536 444 90 36)
elseif(MODE STREQUAL "recipearms")
  # The Hero Spear forged from the arms recipe list against the demo game
  # server (demo/taps/recipe-arms.taps): the confirmation's Yes sends one
  # arms craft at once, the server's reply (the new spear, two Berries and
  # 500 Zod taken) refreshes the window and the finish notice names the spear.
  # Regions in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8650 --frames 160 --width 360 --height 640 --taps "${DEMO}/taps/recipe-arms.taps"
           --screenshot "${WORK}/forged.png")
  expect_in_order("the arms craft" "scene id entered: 21110\n" "scene id entered: 6\n"
                  "HttpConnector: request 2Y1QDBAF\n" "scene entered: NoticeScene")
  string(REGEX MATCHALL "HttpConnector: request 2Y1QDBAF\n" sent "${HOST_LOG}")
  list(LENGTH sent count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the craft sent 2Y1QDBAF ${count} times, not once:\n${HOST_LOG}")
  endif()
  expect_nothing_missing("the arms crafting window lacks something in the demo data" "${HOST_LOG}"
    "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the finish notice is not shown" "${WORK}/forged.png" 60 650 320 36)
elseif(MODE STREQUAL "scene8610")
  # The sphere box over the demo player's seven spheres by the type sort: the
  # plain sphere (type 0, no rarity) and the ring (type 2, rarity 3, a
  # favourite), both worn by the first unit, then the Ward Stone (type 5),
  # the Old Relic (type 8) and three Fury Stones (type 13), two of them on
  # the second row; each cell its picture, the worn ones their equip mark,
  # the ring its favourite mark, the rare ones their stars and short names;
  # the counter "7/capacity", the sell and sort buttons.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8610 --frames 90 --width 360 --height 640 --screenshot "${WORK}/spheres.png")
  expect_log("scene id entered: 8610\n")
  expect_nothing_missing("the sphere box lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control" "drawItemThumbnail")
  expect_region_text("the title is not shown" "${WORK}/spheres.png" 120 270 200 40)
  # The plain sphere's picture is grey: drawn over the empty grid's ground.
  expect_region_differs("the plain sphere's picture is not shown" "${WORK}/spheres.png" 40 440 60 40 40 620 60 40)
  expect_region_text("the plain sphere's picture is not its own" "${WORK}/spheres.png" 40 450 80 30)
  expect_region_colour("the ring's picture is not shown" "${WORK}/spheres.png" 156 440 60 40)
  expect_region_differs("the plain sphere shows no equip mark" "${WORK}/spheres.png" 112 455 26 16 70 470 26 16)
  expect_region_differs("the ring shows no equip mark" "${WORK}/spheres.png" 228 455 26 16 190 470 26 16)
  expect_region_differs("the ring shows no favourite mark" "${WORK}/spheres.png" 224 484 14 12 190 470 14 12)
  expect_region_colour("the ring's rarity stars are not drawn" "${WORK}/spheres.png" 180 505 30 10)
  expect_region_not(colour "the plain sphere shows stars" "${WORK}/spheres.png" 64 505 30 10)
  expect_region_text("the ring's short name is not shown" "${WORK}/spheres.png" 170 514 50 26)
  expect_region_colour("the Ward Stone's picture is not shown" "${WORK}/spheres.png" 272 440 60 40)
  expect_region_colour("the Ward Stone's rarity stars are not drawn" "${WORK}/spheres.png" 296 505 30 10)
  expect_region_text("the Ward Stone's short name is not shown" "${WORK}/spheres.png" 286 514 50 26)
  expect_region_colour("the Old Relic's picture is not shown" "${WORK}/spheres.png" 388 440 60 40)
  expect_region_colour("the second row's first Fury Stone is not shown" "${WORK}/spheres.png" 40 568 60 40)
  expect_region_colour("the second row's second Fury Stone is not shown" "${WORK}/spheres.png" 156 568 60 40)
  expect_region_not(differs "an eighth sphere is drawn" "${WORK}/spheres.png" 272 568 60 40 272 760 60 40)
  expect_region_text("the counter is not shown" "${WORK}/spheres.png" 385 308 50 26)
  expect_region_text("the sell button's label is not shown" "${WORK}/spheres.png" 475 290 70 32)
  expect_region_text("the sort button's label is not shown" "${WORK}/spheres.png" 560 290 70 32)
elseif(MODE STREQUAL "cardbattle")
  # One card battle against the computer with the engine random fixed: four
  # seconds in, both hands lie face down, the computer's short of the card
  # the player's tap removed; five rounds are played through the taps, and
  # the last shot shows the ten field cards with their result labels under
  # the result panel before the result's touch leaves for the card arena top.
  # Regions in units of the 640x1136 view (the design's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  file(REMOVE_RECURSE "${WORK}/battle")
  file(WRITE "${WORK}/seed.txt" "host.random_seed = 218\n")
  run_host(0 --settings "${WORK}/seed.txt" --scene 32002 --taps "${DEMO}/taps/card-battle.taps" --frames 2281
           --width 360 --height 640 --shot-every 60 "${WORK}/battle")
  expect_nothing_missing("the card battle lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "could not be made")
  expect_log("the engine random's fixed seed is 218\n")
  expect_log("discards: the player's element ")
  expect_in_order("the five rounds" "CardArena: round 0: " "CardArena: round 1: " "CardArena: round 2: "
                  "CardArena: round 3: " "CardArena: round 4: " "battle result after 5 round(s): "
                  "the result touched: back to the card arena top")
  string(REGEX MATCH "frame ([0-9]+): scene id entered: 32002" _ "${HOST_LOG}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "the battle scene was not entered:\n${HOST_LOG}")
  endif()
  # The first shot from four seconds after the entry.
  math(EXPR four "((${CMAKE_MATCH_1} + 240 + 59) / 60) * 60")
  string(LENGTH "${four}" digits)
  math(EXPR pad "6 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(early "${WORK}/battle/frame_${zeros}${four}.png")
  expect_png("${early}")
  expect_region_filled("the computer's hand is not drawn" "${early}" 0 100 180 100)
  expect_region_filled("the player's hand is not drawn" "${early}" 0 930 520 100)
  expect_region_not(colour "the computer's hand shows a face" "${early}" 0 100 180 100)
  expect_region_text("the player's panel shows no points" "${early}" 0 855 110 24)
  file(GLOB shots "${WORK}/battle/frame_*.png")
  list(SORT shots)
  list(GET shots -1 last)
  expect_region_colour("the result panel is not drawn" "${last}" 130 520 380 100)
  expect_region_colour("the computer's field cards are not drawn" "${last}" 0 360 540 70)
  expect_region_colour("the player's field cards are not drawn" "${last}" 0 640 540 70)
  expect_region_differs("the computer's first field card shows no result label" "${last}" 0 430 98 18 0 370 98 18)
  expect_region_differs("the player's first field card shows no result label" "${last}" 0 710 98 18 0 650 98 18)
  # The returned field cards read as printed, not mirrored (the seed's second
  # and third rounds: fire and water for the player, fire and dark for the
  # computer).
  set(faces "${DEMO}/base/src/image/ui/gamecenter")
  expect_region_upright("the player's second field card is mirrored" "${last}" 108 638 100 140 "${faces}/card01.jpg")
  expect_region_upright("the player's third field card is mirrored" "${last}" 220 638 100 140 "${faces}/card02.jpg")
  expect_region_upright("the computer's second field card is mirrored" "${last}" 108 358 100 140 "${faces}/card01.jpg")
  expect_region_upright("the computer's third field card is mirrored" "${last}" 220 358 100 140 "${faces}/card06.jpg")
  # Each panel's points stand on their own row under the name.
  expect_region_text("the player's panel shows no name" "${last}" 0 852 110 24)
  expect_region_differs("the player's points are not under the name" "${last}" 0 888 110 20 400 1100 40 20)
  expect_region_not(text "the player's name runs into the points" "${last}" 0 888 110 20)
  expect_region_text("the computer's panel shows no name" "${last}" 0 292 110 24)
  expect_region_differs("the computer's points are not under the name" "${last}" 0 328 110 20 400 1100 40 20)
  expect_region_not(text "the computer's name runs into the points" "${last}" 0 328 110 20)
elseif(MODE STREQUAL "scene8300")
  # The item sell list over the demo player's items: the tab window, the grid
  # with the unsellable potion greyed and the Smelling Salts (third row,
  # third cell, 100 Zod) in colour, the list and sort buttons; the selection
  # mode by a long press with the Salts and the Antidote numbered 1 and 2;
  # the Salts' sell pop-up with its name, slider, gain and sell button.
  # A data directory of the run's own: no master copy of another run is read.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  foreach(shot list select popup)
    file(REMOVE_RECURSE "${WORK}/data")
    file(MAKE_DIRECTORY "${WORK}/data")
    set(ENV{XDG_DATA_HOME} "${WORK}/data")
    if(shot STREQUAL "list")
      run_host(0 --scene 8300 --frames 60 --width 360 --height 640 --screenshot "${WORK}/list.png")
      expect_log("scene id entered: 8300\n")
    elseif(shot STREQUAL "select")
      # The 360x640 screen cuts off the rows where the sell frame sits; 720x1280 shows it.
      run_host(0 --scene 8300 --taps "${DEMO}/taps/item-sell-select.txt" --frames 240 --width 720 --height 1280
               --screenshot "${WORK}/select.png")
    else()
      run_host(0 --scene 8300 --taps "${DEMO}/taps/item-sell-popup.txt" --frames 240 --width 360 --height 640
               --screenshot "${WORK}/popup.png")
    endif()
    expect_nothing_missing("the item sale lacks something in the demo data" "${HOST_LOG}"
      "no sprite frame" "cannot bind archive" "no cached control" "drawItemThumbnail")
  endforeach()
  expect_region_text("the title is not shown" "${WORK}/list.png" 120 270 200 40)
  expect_region_text("the list button's label is not shown" "${WORK}/list.png" 470 285 80 40)
  expect_region_text("the sort button's label is not shown" "${WORK}/list.png" 562 285 74 40)
  expect_region_dark("the unsellable potion is not greyed" "${WORK}/list.png" 40 476 80 80)
  # A grey-out dims the cell; the picture under it still shows.
  expect_region_filled("the grey-out hides the potion's picture" "${WORK}/list.png" 46 500 68 30)
  expect_region_colour("the Smelling Salts are greyed" "${WORK}/list.png" 280 745 60 40)
  expect_log("running scene: ItemSellDetailScene")
  expect_region_text("the item's name is not shown" "${WORK}/popup.png" 200 326 180 34)
  expect_region_colour("the slider's knob is not drawn" "${WORK}/popup.png" 112 640 44 40)
  expect_region_text("the gain is not shown" "${WORK}/popup.png" 318 736 60 32)
  expect_region_filled("the sell button is not drawn" "${WORK}/popup.png" 70 825 250 60)
  # The selection shot in pixels of its 720x1280 screen: the badges 1 and 2
  # on the Salts and the Antidote, the frame's count "2/99", Zod and buttons.
  set(SHOT_VIEW 720 1280)
  expect_region_colour("the first badge is not drawn" "${WORK}/select.png" 386 710 22 22)
  expect_region_colour("the second badge is not drawn" "${WORK}/select.png" 256 710 22 22)
  expect_region_text("the number chosen is not drawn" "${WORK}/select.png" 108 1072 66 26)
  expect_region_text("the sale's Zod is not drawn" "${WORK}/select.png" 108 1110 66 28)
  expect_region_text("the clear button's label is not drawn" "${WORK}/select.png" 190 1085 200 50)
  expect_region_filled("the sell button is not drawn" "${WORK}/select.png" 420 1075 280 70)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "scene8620")
  # The sphere sell list over the demo player's seven spheres: the favourite
  # worn ones and the unsellable Old Relic masked, the Ward Stone in colour,
  # the list button; the select mode by a long press with two Fury Stones
  # numbered 1 and 2; a Fury Stone's sell pop-up with its skill lines, its
  # Zod and the sell button.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  foreach(shot list select popup)
    file(REMOVE_RECURSE "${WORK}/data")
    file(MAKE_DIRECTORY "${WORK}/data")
    set(ENV{XDG_DATA_HOME} "${WORK}/data")
    if(shot STREQUAL "list")
      run_host(0 --scene 8620 --frames 90 --width 360 --height 640 --screenshot "${WORK}/list.png")
      expect_log("scene id entered: 8620\n")
    elseif(shot STREQUAL "select")
      # The 360x640 screen cuts off the rows where the sell frame sits; 720x1280 shows it.
      run_host(0 --scene 8620 --taps "${DEMO}/taps/sphere-sell-select.txt" --frames 240 --width 720 --height 1280
               --screenshot "${WORK}/select.png")
    else()
      run_host(0 --scene 8620 --taps "${DEMO}/taps/sphere-sell-popup.txt" --frames 240 --width 360 --height 640
               --screenshot "${WORK}/popup.png")
    endif()
    expect_nothing_missing("the sphere sale lacks something in the demo data" "${HOST_LOG}"
      "no sprite frame" "cannot bind archive" "no cached control" "drawItemThumbnail")
  endforeach()
  expect_region_text("the title is not shown" "${WORK}/list.png" 120 270 200 40)
  expect_region_text("the list button's label is not shown" "${WORK}/list.png" 470 285 80 40)
  expect_region_colour("the Ward Stone's picture is not shown" "${WORK}/list.png" 272 440 60 40)
  expect_region_dark("the unsellable Old Relic is not masked" "${WORK}/list.png" 388 430 70 60)
  expect_region_dark("the favourite worn ring is not masked" "${WORK}/list.png" 156 430 70 60)
  expect_log("running scene: SphereSellDetailScene")
  expect_region_text("the sphere's skill lines are not shown" "${WORK}/popup.png" 70 546 220 32)
  expect_region_text("the sphere's Zod is not shown" "${WORK}/popup.png" 318 706 60 32)
  expect_region_filled("the sell button is not drawn" "${WORK}/popup.png" 70 795 250 60)
  # The selection shot in pixels of its 720x1280 screen: the badges on two
  # Fury Stones, the frame's count, Zod and sell button.
  set(SHOT_VIEW 720 1280)
  expect_region_colour("the first badge is not drawn" "${WORK}/select.png" 647 362 22 22)
  expect_region_colour("the second badge is not drawn" "${WORK}/select.png" 124 508 22 22)
  expect_region_text("the number chosen is not drawn" "${WORK}/select.png" 108 1072 40 26)
  expect_region_text("the sale's Zod is not drawn" "${WORK}/select.png" 108 1110 66 28)
  expect_region_filled("the sell button is not drawn" "${WORK}/select.png" 420 1075 280 70)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "scene30111")
  # The unit dedication over the demo player's units with point rows: the
  # party units masked, the information frame and the readout; two Rinas
  # chosen with their numbers, 2 chosen and 60 points; the deliver button's
  # list confirmation with the two and 60 over the mask.
  # In pixels of a 720x1280 screen, where the frame is in view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  foreach(shot list select confirm)
    file(REMOVE_RECURSE "${WORK}/data")
    file(MAKE_DIRECTORY "${WORK}/data")
    set(ENV{XDG_DATA_HOME} "${WORK}/data")
    if(shot STREQUAL "list")
      run_host(0 --scene 30111 --frames 120 --width 720 --height 1280 --screenshot "${WORK}/list.png")
      expect_log("scene id entered: 30111\n")
    else()
      run_host(0 --scene 30111 --taps "${DEMO}/taps/dedicate-unit-${shot}.txt" --frames 240 --width 720
               --height 1280 --screenshot "${WORK}/${shot}.png")
    endif()
    expect_nothing_missing("the unit dedication lacks something in the demo data" "${HOST_LOG}"
      "no sprite frame" "cannot bind archive" "no cached control")
  endforeach()
  expect_log("running scene: UnitListConfirmScene")
  set(SHOT_VIEW 720 1280)
  expect_region_text("the title is not shown" "${WORK}/list.png" 140 200 210 40)
  expect_region_text("the readout's balance is not shown" "${WORK}/list.png" 336 243 30 22)
  expect_region_dark("a party unit is not masked" "${WORK}/list.png" 40 370 96 60)
  expect_region_filled("the frame's captions are not shown" "${WORK}/list.png" 28 1070 90 80)
  expect_region_text("the dedicated and limit are not shown" "${WORK}/list.png" 112 1126 84 24)
  expect_region_filled("the deliver button is not drawn" "${WORK}/list.png" 412 1072 300 80)
  expect_region_filled("the first number is not drawn" "${WORK}/select.png" 305 612 22 26)
  expect_region_filled("the second number is not drawn" "${WORK}/select.png" 440 612 22 26)
  expect_region_text("the chosen count is not drawn" "${WORK}/select.png" 160 1070 24 24)
  expect_region_text("the points are not drawn" "${WORK}/select.png" 146 1096 38 24)
  expect_region_colour("the chosen units are not listed" "${WORK}/confirm.png" 76 540 206 92)
  expect_region_text("the confirmation's points are not shown" "${WORK}/confirm.png" 566 718 36 32)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "scene30112")
  # The sphere dedication over the demo player's spheres: the refused ones
  # masked, the information frame (chosen, points, dedicated "/" limit) and
  # the readout; two Fury Stones chosen with badges 1 and 2 and their 12
  # points; the deliver button's list confirmation with the two and 12.
  # In pixels of a 720x1280 screen, where the frame is in view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  foreach(shot list select confirm)
    file(REMOVE_RECURSE "${WORK}/data")
    file(MAKE_DIRECTORY "${WORK}/data")
    set(ENV{XDG_DATA_HOME} "${WORK}/data")
    if(shot STREQUAL "list")
      run_host(0 --scene 30112 --frames 120 --width 720 --height 1280 --screenshot "${WORK}/list.png")
      expect_log("scene id entered: 30112\n")
    else()
      run_host(0 --scene 30112 --taps "${DEMO}/taps/dedicate-sphere-${shot}.txt" --frames 240 --width 720
               --height 1280 --screenshot "${WORK}/${shot}.png")
    endif()
    expect_nothing_missing("the sphere dedication lacks something in the demo data" "${HOST_LOG}"
      "no sprite frame" "cannot bind archive" "no cached control" "drawItemThumbnail")
  endforeach()
  expect_log("running scene: UnitListConfirmScene")
  set(SHOT_VIEW 720 1280)
  expect_region_text("the title is not shown" "${WORK}/list.png" 140 200 210 40)
  expect_region_text("the readout's balance is not shown" "${WORK}/list.png" 328 243 40 22)
  expect_region_dark("the unsellable Old Relic is not masked" "${WORK}/list.png" 430 378 100 100)
  expect_region_filled("the frame's captions are not shown" "${WORK}/list.png" 28 1070 90 80)
  expect_region_text("the dedicated and limit are not shown" "${WORK}/list.png" 112 1126 84 24)
  expect_region_filled("the deliver button is not drawn" "${WORK}/list.png" 412 1072 300 80)
  expect_region_colour("the first badge is not drawn" "${WORK}/select.png" 645 360 26 26)
  expect_region_colour("the second badge is not drawn" "${WORK}/select.png" 124 506 26 26)
  expect_region_text("the chosen count is not drawn" "${WORK}/select.png" 160 1070 24 24)
  expect_region_text("the points are not drawn" "${WORK}/select.png" 146 1096 38 24)
  expect_region_colour("the chosen spheres are not listed" "${WORK}/confirm.png" 76 540 206 92)
  expect_region_text("the confirmation's points are not shown" "${WORK}/confirm.png" 566 718 36 32)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "scene30100")
  # The administration over the demo data: the top with the clerk, her
  # balloon and three buttons, the trade button marked new (a type-33 good
  # unseen); the dedication menu's three buttons and its point readout; the
  # Zod dedication's picture, slider (100 to 700 Zod of the demo's 777),
  # limit "10/50", points line and button; the records' two headings, the
  # battles' label and its value 4294967296 in full, the quests' label
  # without one.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  foreach(scene 30100 30110 30113 30130)
    file(REMOVE_RECURSE "${WORK}/data")
    file(MAKE_DIRECTORY "${WORK}/data")
    set(ENV{XDG_DATA_HOME} "${WORK}/data")
    run_host(0 --scene ${scene} --frames 90 --width 360 --height 640 --screenshot "${WORK}/${scene}.png")
    expect_log("scene id entered: ${scene}\n")
    expect_nothing_missing("the administration lacks something in the demo data" "${HOST_LOG}"
      "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  endforeach()
  expect_region_text("the clerk is not drawn" "${WORK}/30100.png" 80 538 145 44)
  # (A dark line on the balloon's light ground.)
  expect_region_filled("the balloon has no text" "${WORK}/30100.png" 60 860 400 34)
  expect_region_text("the dedication button's label is not drawn" "${WORK}/30100.png" 380 400 200 60)
  expect_region_text("the trade button's label is not drawn" "${WORK}/30100.png" 380 520 200 60)
  expect_region_text("the records button's label is not drawn" "${WORK}/30100.png" 380 755 200 60)
  expect_region_text("the trade button's new mark is not drawn" "${WORK}/30100.png" 332 474 60 24)
  expect_region_text("the Zod button's label is not drawn" "${WORK}/30110.png" 380 400 200 60)
  expect_region_text("the unit button's label is not drawn" "${WORK}/30110.png" 380 520 200 60)
  expect_region_text("the sphere button's label is not drawn" "${WORK}/30110.png" 380 640 200 60)
  expect_region_text("the point readout is not drawn" "${WORK}/30110.png" 340 298 96 30)
  expect_region_colour("the Zod picture is not drawn" "${WORK}/30113.png" 70 385 70 70)
  expect_region_colour("the slider's knob is not drawn" "${WORK}/30113.png" 112 620 44 40)
  expect_region_text("the limit is not drawn" "${WORK}/30113.png" 280 720 80 34)
  expect_region_text("the points line is not drawn" "${WORK}/30113.png" 225 764 205 30)
  expect_region_filled("the delivery button is not drawn" "${WORK}/30113.png" 190 815 260 85)
  expect_region_colour("the town heading is not drawn" "${WORK}/30130.png" 130 366 380 34)
  expect_region_colour("the battle heading is not drawn" "${WORK}/30130.png" 130 455 380 34)
  expect_region_colour("the battles' label is not drawn" "${WORK}/30130.png" 85 505 200 22)
  expect_region_text("the battles' value is not drawn" "${WORK}/30130.png" 525 500 30 30)
  expect_region_text("the battles' value is not shown in full" "${WORK}/30130.png" 410 500 40 30)
  expect_region_not(text "the quests record shows a value" "${WORK}/30130.png" 525 532 30 28)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "trade")
  # The trade list over the demo data: the four tabs, the units tab's rows
  # (Arlo with its icon, name, price, stock, count-down, time text and new
  # mark; Rina greyed, sold out until her counter resets) and the point
  # readout. taps/trade.taps opens the items tab and the Potions' dialog: its
  # slider, price and balance lines and buttons. trade-exchange.taps trades:
  # one exchange, the success notice, and the list and dialog again with what
  # the reply left (1499 left, 460 points). trade-refused.taps: Arlo's trade
  # refused by the server, no success.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  set(missing "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  run_host(0 --scene 30120 --frames 90 --width 360 --height 640 --screenshot "${WORK}/list.png")
  expect_log("scene id entered: 30120\n")
  expect_log("category 1: 2 row(s), 1 greyed, 1 new")
  expect_nothing_missing("the trade list lacks something in the demo data" "${HOST_LOG}" ${missing})
  foreach(x 20 170 320 470)
    expect_region_filled("the tab at ${x} is not drawn" "${WORK}/list.png" ${x} 334 150 52)
  endforeach()
  expect_region_lit("Arlo's icon is not drawn" "${WORK}/list.png" 44 434 92 92)
  expect_region_text("Arlo's name is not shown" "${WORK}/list.png" 160 426 200 30)
  expect_region_text("Arlo's price is not shown" "${WORK}/list.png" 540 428 60 28)
  expect_region_text("Arlo's stock is not shown" "${WORK}/list.png" 160 470 160 28)
  expect_region_text("Arlo's count-down is not shown" "${WORK}/list.png" 380 504 140 24)
  expect_region_text("Arlo's time text is not shown" "${WORK}/list.png" 160 532 160 24)
  expect_region_differs("Arlo shows no new mark" "${WORK}/list.png" 12 386 60 30 568 386 60 30)
  expect_region_dark("Rina's row is not greyed" "${WORK}/list.png" 30 582 580 130)
  expect_region_text("the point readout is not drawn" "${WORK}/list.png" 340 298 96 30)
  run_host(0 --scene 30120 --frames 200 --width 360 --height 640 --taps "${DEMO}/taps/trade.taps"
           --scene-shots "${WORK}/dialog")
  expect_in_order("the dialog" "scene id entered: 30120\n" "category 3: 2 row(s), 0 greyed, 0 new"
                  "good 24: rest 1500, balance 480, price 20, at most 24" "scene id entered: 30121\n")
  expect_nothing_missing("the trade dialog lacks something in the demo data" "${HOST_LOG}" ${missing})
  file(GLOB dialog "${WORK}/dialog/*_scene_30121.png")
  expect_region_lit("the dialog's reward is not drawn" "${dialog}" 74 342 92 92)
  expect_region_text("the dialog's name is not shown" "${dialog}" 190 338 200 36)
  expect_region_colour("the slider's knob is not drawn" "${dialog}" 110 650 44 40)
  expect_region_text("the price line is not shown" "${dialog}" 380 732 160 34)
  expect_region_text("the balance line is not shown" "${dialog}" 120 770 160 34)
  expect_region_filled("the exchange button is not drawn" "${dialog}" 320 820 270 80)
  expect_region_filled("the return button is not drawn" "${dialog}" 48 820 270 80)
  run_host(0 --scene 30120 --frames 330 --width 360 --height 640 --taps "${DEMO}/taps/trade-exchange.taps"
           --scene-shots "${WORK}/exchange")
  expect_in_order("the trade" "scene id entered: 30121\n" "scene id entered: 6\n" "request K9uptv50"
                  "good 24: 1 traded" "scene entered: NoticeScene" "scene id entered: 30120\n"
                  "good 24: rest 1499, balance 460, price 20, at most 23")
  file(GLOB success "${WORK}/exchange/*_scene_5.png")
  list(GET success 0 success)
  expect_region_text("the success notice is not shown" "${success}" 60 650 300 40)
  run_host(0 --scene 30120 --frames 200 --width 360 --height 640 --taps "${DEMO}/taps/trade-refused.taps"
           --screenshot "${WORK}/refused.png")
  expect_in_order("the refused trade" "good 20: rest 3, balance 480, price 100, at most 3" "request K9uptv50"
                  "good 20: the trade was refused" "scene entered: NoticeScene")
  string(FIND "${HOST_LOG}" "good 20: 1 traded" traded)
  if(NOT traded EQUAL -1)
    message(FATAL_ERROR "a refused trade was taken for a success:\n${HOST_LOG}")
  endif()
  expect_region_text("the refusal is not shown" "${WORK}/refused.png" 60 650 400 40)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "gamecenter")
  # The road home, then the game-center menu: the demo navigator's own
  # background, picture and balloon, and the four game buttons with their
  # names.
  # Then the card arena top: its five labelled buttons over the game
  # center's background.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 32000 --frames 90 --width 360 --height 640 --screenshot "${WORK}/menu.png")
  expect_png("${WORK}/menu.png")
  expect_log("scene id entered: 32000\n")
  expect_nothing_missing("the game-center menu lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
  foreach(row "1;338" "2;468" "3;598" "4;728")
    list(GET row 0 n)
    list(GET row 1 y)
    expect_region_filled("game button ${n} is not drawn" "${WORK}/menu.png" 350 ${y} 260 90)
    expect_region_text("game button ${n} has no name" "${WORK}/menu.png" 400 ${y} 160 90)
  endforeach()
  expect_region_filled("the navigator's picture is not drawn" "${WORK}/menu.png" 20 340 220 400)
  expect_region_differs("the background is not the navigator's own" "${WORK}/menu.png" 300 900 40 40 20 340 220 400)
  expect_region_lit("the background is not drawn" "${WORK}/menu.png" 280 880 40 40)
  # (A dark line on the balloon's light ground.)
  expect_region_filled("the navigator's balloon has no text" "${WORK}/menu.png" 50 818 300 44)
  run_host(0 --scene 32001 --frames 90 --width 360 --height 640 --screenshot "${WORK}/cardarena.png")
  expect_png("${WORK}/cardarena.png")
  expect_log("scene id entered: 32001\n")
  expect_nothing_missing("the card arena top lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
  foreach(row "1;328" "2;448" "3;568" "4;688" "5;808")
    list(GET row 0 n)
    list(GET row 1 y)
    expect_region_filled("card arena button ${n} is not drawn" "${WORK}/cardarena.png" 190 ${y} 260 90)
    expect_region_text("card arena button ${n} has no label" "${WORK}/cardarena.png" 220 ${y} 200 90)
  endforeach()
  # The game center's background under the buttons, down to the footer.
  expect_region_lit("the card arena top has no background" "${WORK}/cardarena.png" 20 700 140 200)
  expect_region_lit("the card arena top has no background" "${WORK}/cardarena.png" 500 880 100 40)
  # The sort button opens the dialog (8645) and its filter tab shows the
  # three groups: five rarity buttons, eleven sphere types four to a row (the
  # third row's fourth place empty) and the favourite pair, each under its
  # caption.
  run_host(0 --scene 8610 --taps "${DEMO}/taps/sphere-filter.txt" --frames 160 --width 360 --height 640
           --screenshot "${WORK}/filter.png")
  expect_log("scene id entered: 8645\n")
  expect_log("the filter page shown")
  expect_nothing_missing("the sphere filter lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_differs("the rarity caption is not shown" "${WORK}/filter.png" 90 448 140 22 400 448 140 22)
  expect_region_text("the first rarity button's label is not shown" "${WORK}/filter.png" 60 483 80 30)
  expect_region_text("the fifth rarity button's label is not shown" "${WORK}/filter.png" 476 483 80 30)
  expect_region_differs("the sphere type caption is not shown" "${WORK}/filter.png" 90 548 140 22 400 548 140 22)
  expect_region_text("the first type button's label is not shown" "${WORK}/filter.png" 55 583 114 30)
  expect_region_text("the fourth type button's label is not shown" "${WORK}/filter.png" 457 583 114 30)
  expect_region_text("the last type button's label is not shown" "${WORK}/filter.png" 323 663 114 30)
  expect_region_not(text "a twelfth type button is drawn" "${WORK}/filter.png" 457 663 114 30)
  expect_region_differs("the favourite caption is not shown" "${WORK}/filter.png" 90 708 140 22 400 708 140 22)
  expect_region_text("the favourite button's label is not shown" "${WORK}/filter.png" 55 743 114 30)
  expect_region_text("the not-favourite button's label is not shown" "${WORK}/filter.png" 189 743 114 30)
elseif(MODE STREQUAL "scene31010")
  # The road home, then the achievement books' top: a button per kind with a
  # visible book (the demo's Heroes and Daily, then Records and Events), the
  # Records button's badge of two waiting rewards and its name plate. A tap
  # on Records opens its book list (first steps with its banner, badge, new
  # mark and progress 3/4); a tap on that banner its challenge list, whose
  # first visit plays the completion animation over the dimmed rows. The
  # same device again: the list without the animation, and a tap on the
  # second row opens that challenge's detail, its progress in full and its
  # two rewards. Then receive-all sends the book's receipt.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  file(WRITE "${WORK}/taps.txt" "31010:400,340@40\n31011:80,350@40\n")
  run_host(0 --scene 31010 --frames 150 --width 360 --height 640 --taps "${WORK}/taps.txt"
           --scene-shots "${WORK}/screens")
  expect_in_order("the books' road" "scene id entered: 31010\n" "scene id entered: 31011\n"
                  "book 1001: completion animation book_complete_record/anime played and recorded, account backed up"
                  "scene id entered: 31020\n")
  expect_nothing_missing("the book screens lack something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "ss: project")
  file(GLOB top "${WORK}/screens/*_scene_31010.png")
  file(GLOB select "${WORK}/screens/*_scene_31011.png")
  file(GLOB list "${WORK}/screens/*_scene_31020.png")
  expect_region_filled("the Records button is not drawn" "${top}" 330 370 130 80)
  expect_region_filled("the Records badge is not drawn" "${top}" 440 358 26 26)
  expect_region_text("the Records name is not drawn" "${top}" 330 500 130 30)
  expect_region_text("the Heroes name is not drawn" "${top}" 22 500 130 30)
  expect_region_filled("the first book's banner is not drawn" "${select}" 14 400 140 110)
  expect_region_filled("the first book's badge is not drawn" "${select}" 122 370 28 28)
  expect_region_filled("the first book's new mark is not drawn" "${select}" 14 364 44 20)
  expect_region_text("the first book's name is not drawn" "${select}" 14 534 140 26)
  expect_region_text("the first book's progress is not drawn" "${select}" 40 564 90 20)
  expect_region_filled("the completion seal's rim is not drawn over the rows" "${list}" 455 560 40 60)
  expect_region_filled("the first challenge's state icon is not drawn under the mask" "${list}" 36 400 70 60)
  file(REMOVE_RECURSE "${WORK}/screens")
  file(WRITE "${WORK}/taps2.txt" "31010:400,340@40\n31011:80,350@40\n31020:300,440@40\n")
  run_host(0 --scene 31010 --frames 150 --width 360 --height 640 --taps "${WORK}/taps2.txt"
           --scene-shots "${WORK}/screens")
  expect_log("scene id entered: 31030\n")
  string(FIND "${HOST_LOG}" "completion animation" again)
  if(NOT again EQUAL -1)
    message(FATAL_ERROR "the completion animation played a second time:\n${HOST_LOG}")
  endif()
  expect_nothing_missing("the challenge detail lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive")
  file(GLOB detail "${WORK}/screens/*_scene_31030.png")
  expect_region_text("the second challenge's title is not drawn" "${detail}" 70 352 300 36)
  expect_region_text("the progress is not drawn" "${detail}" 200 528 370 24)
  expect_region_filled("the first reward's thumbnail is not drawn" "${detail}" 70 608 80 80)
  expect_region_text("the first reward's name is not drawn" "${detail}" 170 628 200 40)
  expect_region_filled("the receive button is not drawn" "${detail}" 330 828 250 84)
  expect_region_filled("the return button is not drawn" "${detail}" 60 828 250 84)
  file(WRITE "${WORK}/taps3.txt" "31010:400,340@40\n31011:80,350@40\n31020:590,210@40\n")
  run_host(0 --scene 31010 --frames 150 --width 360 --height 640 --taps "${WORK}/taps3.txt")
  expect_in_order("receive-all" "tap at UI (590, 210), frame 40 of scene id 31020"
                  "SceneID[31040]" "HttpConnector: request qG40K83L" "scene id entered: 31040\n")
elseif(MODE STREQUAL "scene21010")
  # The road home, then the arms equipment: the hero's picture, figure on its
  # circle and status panel against the worn arms, the summoner row, the
  # sale and sort buttons and the grid of the hero's 14 arms with the worn
  # one first under the cursor. A tap on the sort button opens the arms sort
  # dialog; a tap on the second arms moves the cursor there and previews it.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 21010 --frames 60 --width 360 --height 640 --screenshot "${WORK}/equip.png")
  expect_log("scene id entered: 21010\n")
  expect_log("summoner 1: 14 arms drawn from 0, filter off")
  # "unit_num" counts the hero's arms against the limit.
  expect_log("arms count shown: 14/131")
  expect_region_text("the arms count is not shown" "${WORK}/equip.png" 28 678 180 20)
  expect_nothing_missing("the arms equipment lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive")
  expect_region_filled("the hero's picture is not drawn" "${WORK}/equip.png" 430 460 180 120)
  # The figure over its circle: its middle, where the circle does not reach,
  # against the ground beside it.
  expect_region_differs("the hero's figure is not drawn" "${WORK}/equip.png" 80 495 80 25 190 495 60 25)
  expect_region_text("the status panel shows no arms name" "${WORK}/equip.png" 66 580 130 20)
  expect_region_text("the status panel shows no level" "${WORK}/equip.png" 36 600 60 24)
  expect_region_filled("the summoner row shows no face" "${WORK}/equip.png" 280 350 70 60)
  expect_region_text("the sort button has no label" "${WORK}/equip.png" 556 280 80 40)
  expect_region_text("the sale button has no label" "${WORK}/equip.png" 472 280 80 40)
  expect_region_text("the sub-header counter is not shown" "${WORK}/equip.png" 330 330 120 30)
  foreach(x 35 154 273 392 511)
    expect_region_filled("the grid's first row lacks the arms at ${x}" "${WORK}/equip.png" ${x} 734 80 80)
  endforeach()
  expect_region_colour("the worn arms first shows no worn label" "${WORK}/equip.png" 106 759 30 18)
  # The cursor over the first cell's middle less 4, 34 above it.
  expect_log("cursor over 800001 at (72, 602)")
  run_host(0 --scene 21010 --frames 120 --tap 590,215@20 --width 360 --height 640 --screenshot "${WORK}/sort.png")
  expect_log("scene entered: SummonerArmSortScene")
  expect_region_text("the sort dialog's keys are not shown" "${WORK}/sort.png" 60 610 540 60)
  run_host(0 --scene 21010 --frames 60 --tap 195,687@30 --width 360 --height 640 --screenshot "${WORK}/preview.png")
  expect_log("chosen 800005 (worn 800001)")
  expect_log("cursor over 800005 at (191, 602)")
  expect_region_lit("the previewed arms' picture is not drawn" "${WORK}/preview.png" 360 400 180 120)
  expect_region_text("the status panel shows no previewed arms" "${WORK}/preview.png" 66 580 130 20)
elseif(MODE STREQUAL "scene21200")
  # The road home, then the arms evolution list: the hero's 14 arms with the
  # bows, which have no evolution recipe, greyed and the spears and swords
  # bright. A tap on a spear (three recipes) opens the target choice with
  # the arms above the branch lines and three targets with their Choice
  # buttons. Then the fusion's base choice: only the bow at its level cap
  # with its QB skill at the cap is greyed; a tap on the sword opens its
  # material list.
  # A greyed thumbnail's name no longer reads as light text on its ground.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 21200 --frames 60 --width 360 --height 640 --screenshot "${WORK}/evo.png")
  expect_log("scene id entered: 21200\n")
  expect_log("summoner 1: 14 arms drawn from 0, filter off")
  string(REGEX REPLACE "[^\n]*\"hero_m2[^\n]*\n" "" evo_log "${HOST_LOG}")
  expect_nothing_missing("the arms evolution list lacks something in the demo data" "${evo_log}"
    "no sprite frame" "is in no bound archive")
  expect_region_text("the sub-header shows no title" "${WORK}/evo.png" 120 262 200 40)
  foreach(x 154 273 392 511)
    expect_region_text("the spear at ${x} is greyed" "${WORK}/evo.png" ${x} 734 80 80)
  endforeach()
  foreach(x 154 273 392)
    expect_region_not(text "the bow at ${x} is not greyed" "${WORK}/evo.png" ${x} 853 80 80)
  endforeach()
  expect_region_text("the sword at its level cap is greyed" "${WORK}/evo.png" 511 853 80 80)
  run_host(0 --scene 21200 --frames 120 --tap 86,785@30 --width 360 --height 640 --screenshot "${WORK}/branch.png")
  expect_log("scene entered: SummonerArmEvoBranchScene")
  expect_log("arms 800009: 3 targets")
  expect_log("panel 20: arms 104 at (240, 330)")
  expect_log("panel 32: arms 101 at (440, 600)")
  string(REGEX REPLACE "[^\n]*\"hero_m2[^\n]*\n" "" branch_log "${HOST_LOG}")
  expect_nothing_missing("the target choice lacks something in the demo data" "${branch_log}"
    "no sprite frame" "is in no bound archive")
  expect_region_colour("the arms shows no BEFORE label" "${WORK}/branch.png" 152 354 120 30)
  expect_region_filled("the arms' figure is not drawn" "${WORK}/branch.png" 240 418 160 120)
  expect_region_differs("the branch lines are not drawn" "${WORK}/branch.png" 110 560 20 100 150 600 20 20)
  foreach(x 20 230 440)
    expect_region_filled("the target at ${x} shows no figure" "${WORK}/branch.png" ${x} 688 160 120)
    expect_region_text("the target at ${x} has no Choice button" "${WORK}/branch.png" ${x} 840 150 60)
  endforeach()
  # The sword (two targets) and its first target's Choice: the detail of the
  # Spear with Rina and element item 2 as materials, the item short, and the
  # recipe's 3000 Zod against the player's 777.
  run_host(0 --scene 21200 --frames 200 --tap 86,697@30 --tap 150,785@110 --width 360 --height 640
    --screenshot "${WORK}/detail.png")
  expect_log("arms 800001: 2 targets")
  expect_log("scene entered: SummonerArmEvoDetailScene")
  expect_region_text("the detail names no materials' shortage" "${WORK}/detail.png" 178 551 293 27)
  expect_region_filled("the detail shows no unit material" "${WORK}/detail.png" 36 649 88 88)
  expect_region_filled("the detail shows no Zod needed" "${WORK}/detail.png" 500 836 80 28)
  run_host(0 --scene 21310 --frames 60 --width 360 --height 640 --screenshot "${WORK}/mix.png")
  expect_log("scene id entered: 21310\n")
  expect_region_text("the fusion sub-header shows no title" "${WORK}/mix.png" 120 262 200 40)
  foreach(x 154 273)
    expect_region_text("the growing bow at ${x} is greyed" "${WORK}/mix.png" ${x} 853 80 80)
  endforeach()
  expect_region_not(text "the bow at its caps is not greyed" "${WORK}/mix.png" 392 853 80 80)
  # A tap on the worn sword, which can still grow: the arms' material list.
  run_host(0 --scene 21310 --frames 150 --tap 86,697@30 --width 360 --height 640 --screenshot "${WORK}/materials.png")
  expect_log("scene entered: SummonerArmMixMaterialListScene")
  expect_region_text("the material list shows no title" "${WORK}/materials.png" 120 262 200 40)
  expect_region_text("the material list shows no tabs" "${WORK}/materials.png" 20 322 520 36)
elseif(MODE STREQUAL "scene24050")
  # The arms skill equipment: the top list of the hero's 14 arms; a tap on
  # the second (800005, its two slots used at its cost cap) opens the skill
  # choice with the arms' slot panel, the learned skills as rows and numbered
  # badges on the two set ones, each showing the arms in place of its button.
  # The wide list shows each arms' slots lit for its skills and its cost over
  # its cap; a tap on its second row opens the equipment detail with the held
  # EP, the arms' slots and cost and a set or release button per skill.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  set(missing_texts "no sprite frame" "is in no bound archive" "no cached control")
  run_host(0 --scene 24050 --frames 60 --width 360 --height 640 --screenshot "${WORK}/top.png")
  expect_log("scene id entered: 24050\n")
  expect_log("summoner 1: 14 arms drawn from 0, filter off")
  string(REGEX REPLACE "[^\n]*\"hero_m2[^\n]*\n" "" top_log "${HOST_LOG}")
  expect_nothing_missing("the arms skill top list lacks something in the demo data" "${top_log}" ${missing_texts})
  expect_region_text("the top list shows no title" "${WORK}/top.png" 120 270 200 40)
  foreach(x 35 154 273 392 511)
    expect_region_filled("the top list's first row lacks the arms at ${x}" "${WORK}/top.png" ${x} 734 80 80)
  endforeach()
  run_host(0 --scene 24050 --frames 90 --tap 195,687@30 --width 360 --height 640 --screenshot "${WORK}/choice.png")
  expect_log("skill choice for 800005")
  expect_log("5 skills listed for 800005")
  expect_log("scene entered: ArmsSkillEquipSelectScene")
  string(REGEX REPLACE "[^\n]*\"hero_m2[^\n]*\n" "" choice_log "${HOST_LOG}")
  expect_nothing_missing("the skill choice lacks something in the demo data" "${choice_log}" ${missing_texts})
  expect_region_filled("the slot panel shows no arms" "${WORK}/choice.png" 30 360 80 80)
  expect_region_text("the slot panel shows no cost" "${WORK}/choice.png" 500 416 110 30)
  expect_region_text("the first row shows no skill name" "${WORK}/choice.png" 60 510 200 30)
  # The set skills, second and third in cost order, numbered 1 and 2.
  foreach(y 629 755)
    expect_region_colour("a set skill's row has no badge at ${y}" "${WORK}/choice.png" 578 ${y} 24 24)
    expect_region_filled("a set skill's row shows no arms at ${y}" "${WORK}/choice.png" 520 ${y} 50 80)
  endforeach()
  expect_region_filled("the unset skill's row has no set button" "${WORK}/choice.png" 520 520 80 70)
  run_host(0 --scene 21404 --frames 60 --width 360 --height 640 --screenshot "${WORK}/wide.png")
  expect_log("scene entered: SummonerArmSkillEquipListWideScene")
  expect_log("wide rows: 14 of 14 arms drawn from 0")
  string(REGEX REPLACE "[^\n]*\"hero_m2[^\n]*\n" "" wide_log "${HOST_LOG}")
  expect_nothing_missing("the wide list lacks something in the demo data" "${wide_log}" ${missing_texts})
  expect_region_text("the first row shows no name" "${WORK}/wide.png" 140 714 200 24)
  expect_region_filled("the first row shows no thumbnail" "${WORK}/wide.png" 36 716 80 80)
  # 800001: three slots, none used; 800005: two slots, both used, 5/5.
  expect_region_dark("the first row's first slot is lit" "${WORK}/wide.png" 244 748 34 34)
  foreach(x 244 304)
    expect_region_colour("the second row's slot at ${x} is not lit" "${WORK}/wide.png" ${x} 866 34 34)
  endforeach()
  expect_region_text("the first row shows no cost" "${WORK}/wide.png" 500 776 90 28)
  expect_region_text("the second row shows no cost" "${WORK}/wide.png" 500 894 90 28)
  run_host(0 --scene 21404 --frames 90 --tap 300,784@30 --width 360 --height 640 --screenshot "${WORK}/detail.png")
  expect_log("equipment detail for 800005")
  expect_log("800005: 5 learned, 2 to learn, 2 set, EP 450")
  string(REGEX REPLACE "[^\n]*\"hero_m2[^\n]*\n" "" detail_log "${HOST_LOG}")
  expect_nothing_missing("the equipment detail lacks something in the demo data" "${detail_log}" ${missing_texts})
  expect_region_text("the held EP is not shown" "${WORK}/detail.png" 480 278 120 32)
  foreach(x 244 304)
    expect_region_colour("the detail's slot at ${x} is not lit" "${WORK}/detail.png" ${x} 380 34 34)
  endforeach()
  expect_region_text("the detail shows no cost" "${WORK}/detail.png" 500 408 90 28)
  expect_region_text("the first skill has no set button" "${WORK}/detail.png" 496 548 96 70)
  expect_region_text("the second skill has no release button" "${WORK}/detail.png" 496 708 96 70)
  expect_region_filled("the first skill shows no icon" "${WORK}/detail.png" 34 528 48 48)
elseif(MODE STREQUAL "scene21340")
  # The road home, then the arms sale: select all picks the hero's ten arms
  # that may be sold under their badges, the worn one (first) and the rest
  # that cannot be sold greyed, the sale window counting them with its
  # button on. Then the sale's road: the rarity question, the list
  # confirmation, the result with the Zod it brought and the list without
  # the sold arms, where a tap on one that cannot be sold shows its refusal.
  # Regions in units of the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 21340 --frames 60 --tap 120,390@20 --width 360 --height 640 --screenshot "${WORK}/sale.png")
  expect_log("scene id entered: 21340\n")
  expect_log("summoner 1: 14 arms drawn from 0, filter off")
  expect_log("all selected: 10 arms")
  expect_nothing_missing("the arms sale lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive")
  # The worn arms greyed against its neighbour's ground; two sellable
  # neighbours alike.
  expect_region_differs("the worn arms is not greyed" "${WORK}/sale.png" 40 552 60 12 159 552 60 12)
  expect_region_not(differs "a sellable arms is greyed" "${WORK}/sale.png" 159 552 60 12 278 552 60 12)
  expect_region_colour("the second arms has no badge" "${WORK}/sale.png" 236 538 20 20)
  expect_region_colour("the fourth arms has no badge" "${WORK}/sale.png" 355 538 20 20)
  expect_region_not(colour "the worn arms has a badge" "${WORK}/sale.png" 117 538 20 20)
  expect_region_text("the select-all button has no label" "${WORK}/sale.png" 20 450 200 60)
  expect_region_text("the clear button has no label" "${WORK}/sale.png" 230 450 200 60)
  expect_region_text("the equip button has no label" "${WORK}/sale.png" 472 280 80 40)
  expect_region_text("the sort button has no label" "${WORK}/sale.png" 556 280 80 40)
  expect_region_text("the sale window shows no count" "${WORK}/sale.png" 600 876 34 16)
  expect_region_text("the sale window shows no Zod" "${WORK}/sale.png" 580 902 54 16)
  expect_region_colour("the sale button is off with arms picked" "${WORK}/sale.png" 240 870 250 60)
  run_host(0 --scene 21340 --taps "${DEMO}/taps/arms-sale.txt" --frames 195 --width 360 --height 640
           --scene-shots "${WORK}/sale")
  expect_screens_in_order("the sale road" 21340 6 21340 2005 21340 5 21340 5)
  expect_log("sold 10 arms for 12000 Zod")
  expect_log("summoner 1: 4 arms drawn from 0, filter off")
  file(GLOB shot "${WORK}/sale/*_scene_6.png")
  expect_region_text("the rarity question shows no text" "${shot}" 80 620 480 40)
  file(GLOB shot "${WORK}/sale/*_scene_2005.png")
  expect_region_text("the list confirmation has no title" "${shot}" 200 410 240 34)
  expect_region_differs("the list confirmation shows no arms" "${shot}" 70 505 90 90 70 880 60 20)
  expect_region_text("the list confirmation shows no count" "${shot}" 220 775 50 30)
  expect_region_text("the list confirmation shows no Zod" "${shot}" 470 775 80 30)
  file(GLOB notices "${WORK}/sale/*_scene_5.png")
  list(SORT notices)
  list(LENGTH notices notice_count)
  if(NOT notice_count EQUAL 2)
    message(FATAL_ERROR "the result and a refusal expected, found: ${notices}\n${HOST_LOG}")
  endif()
  foreach(shot IN LISTS notices)
    expect_region_text("a notice of the sale shows no text" "${shot}" 70 650 400 30)
  endforeach()
  file(GLOB lists "${WORK}/sale/*_scene_21340.png")
  list(SORT lists)
  list(GET lists -1 shot)
  expect_region_text("the list's header has no Zod" "${shot}" 560 130 70 30)
  expect_region_not(colour "the sale button is on with nothing picked" "${shot}" 240 870 250 60)
elseif(MODE STREQUAL "scene2600")
  # The road home, then the party editor: the active deck's formation with
  # the demo units standing as their figures, their
  # status plates with the leader label, the name plate and pen inside the
  # leader-skill window, the page dots, the arrows and the two buttons. Then a
  # tap on slot 1's circle opens the member choice with its remove button,
  # and the arena editor shows an arena deck. Regions in units of the
  # 640x1136 view (the layout's y plus the 88 units of the tall frame's upper margin).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 2600 --frames 60 --width 180 --height 320 --screenshot "${WORK}/party.png")
  expect_log("scene id entered: 2600\n")
  expect_log("party editor: deck kind 1, active deck 0")
  # Slot 1's Rina+ (900002) and the hero stand as their figures, from the
  # demo's unit and summoner files.
  string(FIND "${HOST_LOG}" "figure \"unit_anime_0_1_900002\" has no file" standin)
  if(NOT standin EQUAL -1)
    message(FATAL_ERROR "slot 1's figure has its files, yet a stand-in shows:\n${HOST_LOG}")
  endif()
  expect_nothing_missing("the party editor lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "cannot bind archive" "no button frames" "no formation animation" "no cached control")
  expect_region_differs("the formation shows no members" "${WORK}/party.png" 150 508 100 80 300 1000 40 40)
  expect_region_filled("slot 1's figure is not drawn" "${WORK}/party.png" 178 526 44 60)
  expect_region_text("the first status plate is blank" "${WORK}/party.png" 10 618 204 78)
  expect_region_filled("the leader label is not drawn" "${WORK}/party.png" 156 598 56 20)
  expect_region_text("the name plate shows no name" "${WORK}/party.png" 40 792 200 38)
  expect_region_filled("the name plate's pen is not drawn" "${WORK}/party.png" 346 794 32 32)
  expect_region_filled("the leader skill's name is not shown" "${WORK}/party.png" 170 838 300 28)
  expect_region_text("the leader skill's description is not shown" "${WORK}/party.png" 70 874 300 26)
  expect_region_filled("the page dots are not drawn" "${WORK}/party.png" 100 350 440 16)
  expect_region_filled("the left arrow is not drawn" "${WORK}/party.png" 0 468 30 60)
  expect_region_filled("the right arrow is not drawn" "${WORK}/party.png" 610 468 30 60)
  expect_region_filled("the leader button is not drawn" "${WORK}/party.png" 464 258 90 90)
  expect_region_filled("the position button is not drawn" "${WORK}/party.png" 548 258 88 90)
  run_host(0 --scene 2600 --frames 90 --width 180 --height 320 --tap 200,465@30 --screenshot "${WORK}/select.png")
  expect_log("tap at UI (200, 465), frame 30 of scene id 2600")
  expect_log("scene id entered: 2610\n")
  expect_nothing_missing("the member choice lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "no remove button frames")
  expect_region_filled("the remove button is not drawn in the first cell" "${WORK}/select.png" 40 395 80 80)
  run_host(0 --scene 50400 --frames 60 --width 180 --height 320 --screenshot "${WORK}/arena.png")
  expect_log("scene id entered: 50400\n")
  expect_log("party editor: deck kind 3, active deck 0")
  expect_region_text("the arena deck's name plate shows no name" "${WORK}/arena.png" 40 792 200 38)
  expect_region_filled("slot 1's stand-in is not drawn on the arena deck" "${WORK}/arena.png" 178 526 44 60)
  expect_region_text("the arena deck's first status plate is blank" "${WORK}/arena.png" 10 618 204 78)
elseif(MODE STREQUAL "defence")
  # A defence game the battle script starts at the imp's first action, played
  # by the scripted player to a win and to a loss (-DMISSION=ID). Each
  # mission's game, its parameters and the score its win must reach; the
  # power tug's drain takes its last step on the frame the eight seconds run
  # out, so a player tapping every frame ends one step below the top.
  set(DEFENCE_9011 card "0" 100)
  set(DEFENCE_9012 snake "3" 100)
  set(DEFENCE_9013 power "50" 99)
  if(NOT DEFINED DEFENCE_${MISSION})
    message(FATAL_ERROR "no defence mission ${MISSION}")
  endif()
  list(GET DEFENCE_${MISSION} 0 kind)
  list(GET DEFENCE_${MISSION} 1 params)
  list(GET DEFENCE_${MISSION} 2 best)
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  # A fixed clock (so the card shuffle's calendar second too) and battle seed.
  file(WRITE "${WORK}/settings.txt" "host.frame_clock = 1767225600000\nhost.battle_seed = 7\n")
  # The game's and the battle script's lines of a run without their frame
  # numbers (the road home takes its own number of frames).
  function(defence_lines out)
    string(REGEX MATCHALL "road: frame [0-9]+: (the [a-z]+ game|battle script event) [^\n]*" lines "${HOST_LOG}")
    set(plain "")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^road: frame [0-9]+: " "" line "${line}")
      list(APPEND plain "${line}")
    endforeach()
    set(${out} "${plain}" PARENT_SCOPE)
  endfunction()
  set(SHOT_VIEW 640 1136)
  foreach(play win lose)
    file(REMOVE_RECURSE "${WORK}/${play}" "${WORK}/data")
    run_host(0 --settings "${WORK}/settings.txt" --scene 10000 --mission ${MISSION} --taps "${DEMO}/taps/defence.txt"
             --autoplay ${play} --frames 1800 --width 180 --height 320 --scene-shots "${WORK}/${play}")
    expect_log("answered from ${DEMO}/replies/mission-${MISSION} instead")
    expect_in_order("the ${kind} game of the imp's first action"
      "battle script event 1 from command" "the ${kind} game started on Imp (parameters \"${params}\")"
      "the ${kind} game scored" "scene id entered: 10000\n")
    expect_nothing_missing("the ${kind} game lacks something in the demo data" "${HOST_LOG}"
      "no sprite frame" "no animation" ".ssbp\" is in no bound archive" "num64_font" "cannot bind archive"
      "runtime error")
    string(REGEX MATCH "the ${kind} game scored ([0-9]+) (with|without) the perfect effect; its enemy Imp received ([0-9]+)"
           scored "${HOST_LOG}")
    if(NOT scored)
      message(FATAL_ERROR "${MISSION} ${play}: no score logged:\n${HOST_LOG}")
    endif()
    set(score ${CMAKE_MATCH_1})
    set(perfect ${CMAKE_MATCH_2})
    if(NOT CMAKE_MATCH_3 EQUAL score)
      message(FATAL_ERROR "${MISSION} ${play}: the game scored ${score}, its enemy received ${CMAKE_MATCH_3}")
    endif()
    # The end text asks for regular event 8 from its threshold on: the
    # battle's second script event.
    string(FIND "${HOST_LOG}" "battle script event 2 from command" second)
    if(play STREQUAL "win")
      set(win_score ${score})
      if(NOT score EQUAL best)
        message(FATAL_ERROR "${MISSION}: the win scored ${score}, not ${best}:\n${HOST_LOG}")
      endif()
      if(best EQUAL 100 AND NOT perfect STREQUAL "with")
        message(FATAL_ERROR "${MISSION}: the perfect win showed no perfect effect")
      endif()
      if(second EQUAL -1)
        message(FATAL_ERROR "${MISSION}: the win's score started no event of the end text:\n${HOST_LOG}")
      endif()
      defence_lines(win_lines)
    else()
      if(NOT score LESS win_score OR NOT perfect STREQUAL "without")
        message(FATAL_ERROR "${MISSION}: the loss scored ${score} ${perfect} the perfect effect (the win ${win_score})")
      endif()
      if(NOT second EQUAL -1)
        message(FATAL_ERROR "${MISSION}: the loss's score ${score} started the end text's event")
      endif()
    endif()
    file(GLOB shots "${WORK}/${play}/*_scene_*.png")
    # In units of the 640x1136 view: the game canvas's y plus 88.
    if(kind STREQUAL "card")
      expect_moment_shots("${WORK}/${play}" 10200_faces)
      file(GLOB faces "${WORK}/${play}/*_scene_10200_faces.png")
      string(REGEX MATCH "deals its hits to \\(([0-9]+), ([0-9]+)\\) \\(([0-9]+), ([0-9]+)\\) \\(([0-9]+), ([0-9]+)\\)"
             hits "${HOST_LOG}")
      set(hit_cells ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6})
      string(REGEX MATCH "game opened \\(([0-9]+), ([0-9]+)\\) \\(([0-9]+), ([0-9]+)\\) \\(([0-9]+), ([0-9]+)\\)"
             opened "${HOST_LOG}")
      set(open_cells ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6})
      if(NOT hits OR NOT opened)
        message(FATAL_ERROR "${MISSION} ${play}: the deal or the opened cards not logged:\n${HOST_LOG}")
      endif()
      if(play STREQUAL "win" AND NOT open_cells STREQUAL hit_cells)
        message(FATAL_ERROR "${MISSION}: the win opened ${open_cells}, the hits lie at ${hit_cells}")
      endif()
      list(GET hit_cells 0 hx)
      list(GET hit_cells 1 hy)
      math(EXPR hx "${hx} - 50")
      math(EXPR hy "${hy} + 88 - 70")
      foreach(i 0 2 4)
        math(EXPR j "${i} + 1")
        list(GET open_cells ${i} x)
        list(GET open_cells ${j} y)
        math(EXPR x "${x} - 50")
        math(EXPR y "${y} + 88 - 70")
        if(play STREQUAL "win")
          expect_region_colour("an opened hit face at (${x}, ${y})" "${faces}" ${x} ${y} 100 140)
        else()
          # An opened miss face against a hit card still face down.
          expect_region_differs("an opened miss face at (${x}, ${y})" "${faces}" ${x} ${y} 100 140 ${hx} ${hy} 100 140)
        endif()
      endforeach()
      if(play STREQUAL "lose")
        expect_region_colour("a hit card's back" "${faces}" ${hx} ${hy} 100 140)
      endif()
    elseif(kind STREQUAL "power")
      expect_moment_shots("${WORK}/${play}" 10202_tug)
      file(GLOB tug "${WORK}/${play}/*_scene_10202_tug.png")
      expect_region_filled("the gauge's frame" "${tug}" 0 630 640 100)
      expect_region_text("the touch prompt" "${tug}" 170 803 300 60)
      if(play STREQUAL "win")
        expect_region_colour("the gauge's left part, pushed to the top" "${tug}" 40 634 560 20)
      else()
        # Drained below half: the right part holds the gauge's left side.
        expect_region_colour("the drained gauge's right part" "${tug}" 40 634 200 20)
        expect_region_differs("the drained gauge's right part against its left part" "${tug}" 40 634 200 20
                              520 634 80 20)
      endif()
    elseif(kind STREQUAL "snake")
      if(play STREQUAL "win")
        expect_moment_shots("${WORK}/${play}" 10201_slash)
        file(GLOB slash "${WORK}/${play}/*_scene_10201_slash.png")
        # The slash the shot shows: the last one logged before it.
        string(FIND "${HOST_LOG}" "shows its slash" at)
        string(SUBSTRING "${HOST_LOG}" 0 ${at} before)
        string(REGEX MATCHALL "slashes \\(-?[0-9]+, -?[0-9]+\\) to \\(-?[0-9]+, -?[0-9]+\\)" cuts "${before}")
        list(GET cuts -1 cut)
        string(REGEX MATCH "\\((-?[0-9]+), (-?[0-9]+)\\) to \\((-?[0-9]+), (-?[0-9]+)\\)" _ "${cut}")
        math(EXPR mx "(${CMAKE_MATCH_1} + ${CMAKE_MATCH_3}) / 2 - 20")
        math(EXPR my "(${CMAKE_MATCH_2} + ${CMAKE_MATCH_4}) / 2 + 88 - 12")
        if(mx LESS 0)
          set(mx 0)
        endif()
        expect_region_filled("the slash at (${mx}, ${my})" "${slash}" ${mx} ${my} 40 24)
      else()
        string(FIND "${HOST_LOG}" "the snake game slashes" any)
        if(NOT any EQUAL -1)
          message(FATAL_ERROR "${MISSION}: the losing player slashed")
        endif()
      endif()
    endif()
  endforeach()
  # The same options log the same lines.
  file(REMOVE_RECURSE "${WORK}/again" "${WORK}/data")
  run_host(0 --settings "${WORK}/settings.txt" --scene 10000 --mission ${MISSION} --taps "${DEMO}/taps/defence.txt"
           --autoplay win --frames 1800 --width 180 --height 320 --scene-shots "${WORK}/again")
  defence_lines(again_lines)
  if(NOT again_lines STREQUAL win_lines)
    message(FATAL_ERROR "${MISSION}: a second win logged\n${again_lines}\nnot\n${win_lines}")
  endif()
  if(kind STREQUAL "card")
    # Another calendar second deals the hits to other cells (two seconds on:
    # the next second's deal may fall on the same three cells, as it does
    # over the demo data whose battles drop crystals).
    string(REGEX MATCH "deals its hits to [^\n]*" first_deal "${HOST_LOG}")
    file(WRITE "${WORK}/later.txt" "host.frame_clock = 1767225602000\nhost.battle_seed = 7\n")
    file(REMOVE_RECURSE "${WORK}/later" "${WORK}/data")
    run_host(0 --settings "${WORK}/later.txt" --scene 10000 --mission ${MISSION} --taps "${DEMO}/taps/defence.txt"
             --autoplay win --frames 1800 --width 180 --height 320 --no-render)
    expect_log("the card game's calendar second is fixed at 1767225602")
    string(REGEX MATCH "deals its hits to [^\n]*" later_deal "${HOST_LOG}")
    if(NOT later_deal OR later_deal STREQUAL first_deal)
      message(FATAL_ERROR "${MISSION}: a second later the game still ${first_deal}:\n${HOST_LOG}")
    endif()
    expect_log("the card game scored 100 with the perfect effect")
  endif()
elseif(MODE STREQUAL "roadwhole")
  # The whole road of scripts/run on a fresh store: title, download, login,
  # home, the unit menu and the summon, home's quest button through the
  # quest road to Warden's Gate (9001), its three waves under auto battle,
  # the result chain and home again; then the same road again on that store,
  # without the download screen. At 640x1136 the launch gives the road the
  # 640x1136 canvas of scripts/run's 1080x1920 frame, where the summon draws.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --whole-road --frames 30000 --width 640 --height 1136 --scene-shots "${WORK}/run1")
  set(road 1000 2000 2100 2000 1000 15000 15100 15200 15300 13000 12000 10000
      11000 11001 11010 11100 11300 11200 11700 1000)
  expect_screens_in_order("the whole road" 1 7 30 15 17 20 ${road})
  expect_log("the whole road: 20 touch(es) from ")
  expect_log("MissionCheck: mission 9001: start request sent")
  # The helper chosen on the helper list, Mira's unit 10012 (user unit 710001),
  # stands in the party on the field, marked as the helper.
  string(REGEX MATCH "the party stands on the field: [^\n]*" party "${HOST_LOG}")
  string(FIND "${party}" "unit 10012 (user unit F_710001, the helper)" helper)
  if(helper EQUAL -1)
    message(FATAL_ERROR "the helper chosen is not in the party on the field (\"${party}\"):\n${HOST_LOG}")
  endif()
  expect_log("MissionScene: mission 9001 ends with result 2")
  expect_log("the whole road is back home")
  expect_log("the home scene runs: the road is done after ")
  # The battle's end brought its Zod (777 and the 450 won) to home's header;
  # the forest's story, its switch reported and kept, plays at the first
  # entry of the forest's map only.
  expect_log("home's header shows 1227 Zod")
  expect_log("demo game server: 1 reported switch(es) kept on")
  string(REGEX MATCHALL "scene id entered: 310\n" stories "${HOST_LOG}")
  list(LENGTH stories story_count)
  if(NOT story_count EQUAL 1)
    message(FATAL_ERROR "the forest's story played ${story_count} time(s) on the road:\n${HOST_LOG}")
  endif()
  # The waves after the first have their banners; the third is the warden's.
  expect_moment_shots("${WORK}/run1" 11300_challenges 11200_drops 10000_wave1 10000_damage 10000_boss)
  # The road's screens stand clear: nothing collided, cut or empty on them,
  # nor on the draw's pages, the battle's cut-ins and the result steps.
  foreach(id 17 1000 2000 2100 4000 4100 6 -1 15000 15100 15200 15300 13000 12000 12010 10000 10040 11000 11001
          11010 11100 11300 11200 11700)
    expect_no_layout_finding("the whole road" ${id})
  endforeach()
  # The square buttons at the sub-header's right end inside the screen (the
  # last column beside SORT is the ground), and the world's gate below the
  # title plate (the plate's last rows over the dark ground, not the gate).
  set(SHOT_VIEW 640 1136)
  file(GLOB box "${WORK}/run1/*_scene_2100.png")
  list(GET box 0 box)
  expect_region_differs("the unit box's SORT runs past the right edge" "${box}" 600 184 10 8 634 184 6 8)
  file(GLOB helpers "${WORK}/run1/*_scene_13000.png")
  expect_region_differs("the helper list's SORT runs past the right edge" "${helpers}" 600 184 10 8 634 184 6 8)
  expect_region_differs("the helper list's UPDATE runs into SORT" "${helpers}" 500 184 20 8 545 184 2 8)
  unset(SHOT_VIEW)
  # The forest's story: the fast-forward toggle fits the 132 its row leaves
  # at the right, 32 from the edge, its label whole; beyond it the bare
  # screen. Regions in units of the 640x1136 view.
  set(SHOT_VIEW 640 1136)
  file(GLOB talk "${WORK}/run1/*_scene_310_talk.png")
  expect_region_text("the story's FAST is not shown" "${talk}" 500 1086 90 28)
  expect_region_not(filled "the story's FAST runs past its place" "${talk}" 614 1070 26 60)
  unset(SHOT_VIEW)
  # The fighters stand on the field: in each wave's banner shot, the first
  # damage number's and the boss's entry, the field (in units of the
  # 640x1136 view) differs from the same frame's bare field, drawn the frame
  # after without the figures' layers, in at least 3% of its pixels; the
  # boss's figure stands where its wave places it.
  set(SHOT_VIEW 640 1136)
  foreach(moment wave1 wave2 wave3 damage boss)
    file(GLOB shot "${WORK}/run1/*_scene_10000_${moment}.png")
    file(GLOB bare "${WORK}/run1/*_scene_10000_${moment}_bare.png")
    if(NOT bare)
      message(FATAL_ERROR "no bare field of ${moment} was shot:\n${HOST_LOG}")
    endif()
    expect_region_apart("the field of ${moment} shows no figures" "${shot}" 0 130 640 560 "${bare}" 3)
  endforeach()
  expect_region_apart("the boss's figure is not on the field" "${shot}" 30 370 150 150 "${bare}" 30)
  # The monsters fight back: the first unit skill's cut-in comes over the
  # battle (its plate where the bare field of the first wave shows sky and
  # grass), and a party unit falls, its HP run out on its panel.
  expect_moment_shots("${WORK}/run1" 10040_qb 10000_fall)
  file(GLOB qb "${WORK}/run1/*_scene_10040_qb.png")
  file(GLOB field "${WORK}/run1/*_scene_10000_wave1_bare.png")
  expect_region_apart("the skill cut-in's plate is not over the battle" "${qb}" 0 270 220 290 "${field}" 50)
  expect_log("a party unit has fallen: unit ")
  string(REGEX MATCHALL "the field shows [0-9]+ from monster [0-9]+ on unit [0-9]+" taken "${HOST_LOG}")
  list(LENGTH taken taken_count)
  if(taken_count LESS 6)
    message(FATAL_ERROR "the monsters hit the party ${taken_count} time(s):\n${HOST_LOG}")
  endif()
  unset(SHOT_VIEW)
  # The result's battle totals are the battle's: the sparks and criticals the
  # battle log counted by its end, as the reward step starts.
  string(REGEX MATCHALL "the battle log counts [0-9]+ spark\\(s\\) and [0-9]+ critical\\(s\\)\n" during "${HOST_LOG}")
  set(last "the battle log counts 0 spark(s) and 0 critical(s)\n")
  if(during)
    list(GET during -1 last)
  endif()
  string(REPLACE "\n" " as the reward step starts\n" at_reward "${last}")
  expect_log("${at_reward}")
  expect_log("the battle showed ")
  foreach(wave 2 3)
    string(REGEX MATCH "shows its wave${wave}: shot ([0-9]+)_scene_10000_wave${wave}.png\n" banner "${HOST_LOG}")
    if(NOT banner)
      message(FATAL_ERROR "no shot of the wave ${wave} banner was taken:\n${HOST_LOG}")
    endif()
    expect_png("${WORK}/run1/${CMAKE_MATCH_1}_scene_10000_wave${wave}.png")
  endforeach()
  # The mission check's start (12010) leaves its picture too, as the README's road table says.
  foreach(id 1 7 30 15 17 20 ${road} 12010)
    file(GLOB shot "${WORK}/run1/*_scene_${id}.png")
    if(NOT shot)
      message(FATAL_ERROR "no shot of scene ${id}:\n${HOST_LOG}")
    endif()
  endforeach()
  # Every piece of data the road reads is in the demo: an archive, a file of
  # one (a layout, a figure), a sprite frame, a master constant, a cue sheet.
  set(road_data_missing "cannot bind archive" "is in no bound archive" "no sprite frame" "is missing; read as"
      "no cue sheet at" "has no file: a stand-in shows" "no texture" "is missing from the archives"
      "a picture of the button" "a picture is missing" "no cached control")
  expect_nothing_missing("the whole road lacks something in the demo data" "${HOST_LOG}"
    ${road_data_missing} "runtime error" "refused: line" "MissionGameOverScene")
  # The result's challenge list (the layout's y plus the view's 88-unit
  # margin): the mission's name above the list shows whole (the list's top
  # edge stays below it), the caption, each row's plate and unlit star stand
  # on the ground.
  set(SHOT_VIEW 640 1136)
  file(GLOB challenges "${WORK}/run1/*_scene_11300_challenges.png")
  expect_region_text("the challenge list's edge covers the mission's name" "${challenges}" 220 322 200 6)
  expect_region_differs("the challenge list's caption is not drawn" "${challenges}" 40 346 110 20 150 788 300 40)
  expect_region_differs("the challenge row's plate is not drawn" "${challenges}" 150 428 300 40 150 788 300 40)
  expect_region_differs("the challenge row's star is not drawn" "${challenges}" 44 400 30 26 150 788 300 40)
  foreach(frame c_label_orange24_challenge.png list_plate_s1.png result_star1.png common_frame_small.png)
    string(FIND "${HOST_LOG}" "no sprite frame '${frame}'" lacking)
    if(NOT lacking EQUAL -1)
      message(FATAL_ERROR "the challenge list lacks ${frame}:\n${HOST_LOG}")
    endif()
  endforeach()
  unset(SHOT_VIEW)
  run_host(0 --whole-road --frames 30000 --width 640 --height 1136)
  expect_nothing_missing("the second whole road lacks something in the demo data" "${HOST_LOG}" ${road_data_missing})
  expect_screens_in_order("the second whole road" 1 7 30 15 20 ${road})
  string(FIND "${HOST_LOG}" "scene id entered: 17\n" download)
  if(NOT download EQUAL -1)
    message(FATAL_ERROR "the second run showed the download screen again:\n${HOST_LOG}")
  endif()
  expect_log("the whole road is back home")
elseif(MODE STREQUAL "roadrepeat")
  # scripts/run's default road twice, each on a fresh store and with no
  # clock or seed named: the whole road fixes its own, so both runs walk
  # the same screens, fight the same battle (every number on the field),
  # count the same totals and take the same battle and result moment shots. The
  # frames the network waits take are their own, so frame numbers are left
  # out of the comparison.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  foreach(n 1 2)
    file(REMOVE_RECURSE "${WORK}/data")
    run_host(0 --whole-road --frames 30000 --width 640 --height 1136 --scene-shots "${WORK}/run${n}")
    expect_log("the whole road is repeatable: host.frame_clock = ")
    expect_log("the battle random's fixed seed is ")
    expect_log("the whole road is back home")
    # From home's first entry on: the road's own lines of the screens, the
    # moments shot, the numbers the field showed and the battle's totals.
    string(FIND "${HOST_LOG}" "scene id entered: 1000\n" home)
    string(SUBSTRING "${HOST_LOG}" ${home} -1 from_home)
    string(REGEX MATCHALL "(scene id entered|shows its|the field shows|the battle log counts|the battle showed|ends with result)[^\n]*"
           lines "${from_home}")
    string(REGEX MATCHALL "the field shows [0-9]+ from unit [0-9]+ on monster [0-9]+" hits "${from_home}")
    list(LENGTH hits hit_count)
    if(hit_count LESS 10)
      message(FATAL_ERROR "run ${n}: the battle showed ${hit_count} number(s):\n${HOST_LOG}")
    endif()
    set(lines${n} "${lines}")
    # The battle's and the result's moments: a screen's own last shot
    # depends on when the network let it go.
    file(GLOB shots${n} RELATIVE "${WORK}/run${n}" "${WORK}/run${n}/*_scene_10000_*.png" "${WORK}/run${n}/*_scene_11*_*.png")
  endforeach()
  if(NOT lines1 STREQUAL lines2)
    string(REPLACE ";" "\n" one "${lines1}")
    string(REPLACE ";" "\n" two "${lines2}")
    message(FATAL_ERROR "the second run of the road logged\n${two}\nnot\n${one}")
  endif()
  list(LENGTH shots1 shot_count)
  if(NOT shots1 STREQUAL shots2 OR shot_count LESS 10)
    message(FATAL_ERROR "the runs took other battle and result shots:\n${shots1}\n${shots2}")
  endif()
  foreach(shot IN LISTS shots1)
    file(SHA256 "${WORK}/run1/${shot}" one)
    file(SHA256 "${WORK}/run2/${shot}" two)
    if(NOT one STREQUAL two)
      message(FATAL_ERROR "${shot} differs between the two runs of the road")
    endif()
  endforeach()
elseif(MODE STREQUAL "road960")
  # The whole road on the short 640x960 design: the same screens in order,
  # each standing clear (a layout finding fails it: tv2_layout_clean_modes).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --whole-road --frames 30000 --width 640 --height 960 --scene-shots "${WORK}/run")
  expect_screens_in_order("the whole road at 960" 1 7 30 15 20 1000 2000 2100 2000 1000 15000 15100 15200 15300
                          13000 12000 10000 11000 11001 11010 11100 11300 11200 11700 1000)
  expect_log("the home scene runs: the road is done after ")
elseif(MODE STREQUAL "roadlose")
  # The whole road with a party that loses: Titan's Hollow (9002) in place of
  # Warden's Gate, the game over, its offer answered with no and the give-up
  # confirmed, the give-up's result and home, where the run exits 0.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --whole-road --taps "${DEMO}/taps/road-lose.txt" --frames 30000 --width 640 --height 1136
           --scene-shots "${WORK}/lose")
  expect_log("MissionCheck: mission 9002: start request sent")
  expect_screens_in_order("the lost road" 1000 15000 15300 13000 12000 10000 10020 6 11000 11700 1000)
  expect_in_order("the loss said" "scene id entered: 10020\n" "the party lost: the game over scene ends the battle"
    "tap on the confirmation's yes button" "the whole road is back home" "the home scene runs: the road is done")
  file(GLOB over "${WORK}/lose/*_scene_10020.png")
  if(NOT over)
    message(FATAL_ERROR "no shot of the game over screen:\n${HOST_LOG}")
  endif()
  # The Titan's figure (twice an imp's size) stands where its wave places it
  # once it has walked in, against the same frame without the figures.
  expect_moment_shots("${WORK}/lose" 10000_wave1)
  file(GLOB titan "${WORK}/lose/*_scene_10000_wave1.png")
  file(GLOB bare "${WORK}/lose/*_scene_10000_wave1_bare.png")
  set(SHOT_VIEW 640 1136)
  expect_region_apart("the Titan's figure is not on the field" "${titan}" 60 330 200 200 "${bare}" 50)
  unset(SHOT_VIEW)
  expect_nothing_missing("a fighter of the lost road shows a stand-in" "${HOST_LOG}" "has no file: a stand-in shows")
  # A given-up fight pays nothing: home's header keeps the 777 Zod it had.
  expect_in_order("the give-up's pay" "demo game server: mission end not cleared (end state 3): pays nothing, balance 777 Zod"
    "home's header shows 777 Zod" "the player's stores: ")
elseif(MODE STREQUAL "battlemarks")
  # The demo mission's marks on the field, each by its touch once the party
  # waits for its first order: the monsters stand as their figures; a tap on
  # the first imp turns the lock mark over its head; a finger resting on the leader's panel shows the flick guide
  # (GUARD down, ALT left: her QB is not yet full); the auto-battle switch
  # slides the auto option panel in. Regions in units of the 640x1136 view,
  # each against the shot before the mark stood.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  file(REMOVE_RECURSE "${WORK}/marks")
  run_host(0 --scene 10000 --mission 9001 --taps "${DEMO}/taps/battle-marks.txt" --frames 420
           --width 360 --height 640 --scene-shots "${WORK}/marks")
  expect_in_order("the battle marks" "shows its footer: shot " "road: tap at UI (120, 266)"
          "battle marks: the lock mark stands at UI (120, 262)" "shows its lock: shot "
          "road: long press at UI (150, 728)" "battle marks: the flick guide plays ga/anime at UI (150, 328)"
          "shows its flick: shot " "road: tap at UI (575, 88)" "battle marks: the auto option panel stands at UI y 0"
          "shows its autopanel: shot ")
  foreach(moment footer lock flick autopanel)
    file(GLOB ${moment} "${WORK}/marks/*_scene_10000_${moment}.png")
    if(NOT ${moment})
      message(FATAL_ERROR "no shot of the battle's ${moment} was taken:\n${HOST_LOG}")
    endif()
  endforeach()
  set(SHOT_VIEW 640 1136)
  # Each monster's figure against the empty field between the sides at its height.
  foreach(fighter "ImpA;104 331" "Wisp;104 421" "ImpB;104 512")
    list(GET fighter 0 who)
    list(GET fighter 1 place)
    separate_arguments(place)
    list(GET place 1 y)
    expect_region_differs("${who}'s figure is not on the field" "${footer}" ${place} 32 48 213 ${y} 140 48)
  endforeach()
  # The mark's left rim beside the imp's head.
  expect_region_apart("the lock mark is not drawn over the locked imp" "${lock}" 80 310 16 58 "${footer}" 20)
  expect_region_apart("the flick guide's GUARD is not drawn" "${flick}" 104 480 92 32 "${lock}" 50)
  expect_region_text("the flick guide's GUARD has no label" "${flick}" 104 480 92 32)
  expect_region_apart("the flick guide's ALT is not drawn" "${flick}" 0 400 64 32 "${lock}" 50)
  # Each option's icon below the caption, over the plate's dark ground.
  foreach(option "QB;95" "SQB;282" "BOX;469")
    list(GET option 0 what)
    list(GET option 1 x)
    expect_region_colour("the auto option panel's ${what} button is not drawn" "${autopanel}" ${x} 1012 76 32)
  endforeach()
  expect_region_text("the auto option panel's caption is not drawn" "${autopanel}" 150 983 250 24)
  unset(SHOT_VIEW)
  expect_nothing_missing("the battle's marks lack something in the demo data" "${HOST_LOG}"
    "no image" "no sprite frame" "cannot be loaded" "NULLANIME" "MissionGameOverScene" "has no file: a stand-in shows")
elseif(MODE STREQUAL "scene8410")
  # The item crafting window opened by its id with the values the item
  # recipe list pushes it with (the Antidote's recipe 10, base layer 73, back
  # to the list): its title, the product's name and count, the first
  # material's name, the count slider and both buttons. Regions in units of
  # the 640x1136 view (the layout's y plus 88).
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 8410 --scene-values 10,73,8400 --frames 60 --width 360 --height 640
           --screenshot "${WORK}/craft.png")
  expect_png("${WORK}/craft.png")
  expect_log("scene id entered: 8410\n")
  expect_log("running scene: ItemCreateDetailScene")
  expect_nothing_missing("the crafting window lacks something in the demo data" "${HOST_LOG}"
    "no sprite frame" "is in no bound archive" "cannot bind archive" "no cached control")
  expect_region_text("the window's title is not shown" "${WORK}/craft.png" 240 268 160 32)
  expect_region_text("the product's name is not shown" "${WORK}/craft.png" 150 300 140 36)
  expect_region_text("the product's count is not shown" "${WORK}/craft.png" 440 368 80 30)
  expect_region_text("the first material's name is not shown" "${WORK}/craft.png" 116 458 110 28)
  expect_region_filled("the count slider is not drawn" "${WORK}/craft.png" 107 750 420 40)
  expect_region_filled("the return button is not drawn" "${WORK}/craft.png" 50 845 250 70)
  expect_region_filled("the create button is not drawn" "${WORK}/craft.png" 340 845 250 70)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "worldselectback")
  # The world select left by its back button, which stands over the gate
  # part's top: the step scene on the way home shows the world's vision with
  # its name, no warp opened by the same tap over it. Regions in units of
  # the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(0 --scene 15000 --tap 61,198@30 --until-done --frames 3000 --width 640 --height 1136 --all-shots
           --scene-shots "${WORK}/shots")
  expect_in_order("the way back home" "scene id entered: 15000\n" "tap at UI (61, 198)" "scene id entered: 4\n"
          "scene id entered: 1000\n")
  file(GLOB steps "${WORK}/shots/*_scene_4.png")
  list(GET steps -1 step)
  expect_region_text("the world's name is not shown on the way back" "${step}" 260 405 120 30)
  expect_region_colour("the world's vision is covered on the way back" "${step}" 285 445 70 40)
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "loginloading")
  # The login's loading plate fades in below its emblem, not over it: among
  # the frames of the login that leads to the download screen, the plate's
  # LOADING shows in its place under the emblem (the emblem stands on the
  # canvas middle, 568). Regions in units of the 640x1136 view.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  set(SHOT_VIEW 640 1136)
  run_host(1 --frames 700 --width 640 --height 1136 --shot-every 2 "${WORK}/frames")
  string(REGEX MATCHALL "host: frame [0-9]+: scene entered: [A-Za-z]+" entries "${HOST_LOG}")
  set(from "")
  set(until "")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "frame ([0-9]+): scene entered: ([A-Za-z]+)" _ "${entry}")
    if(CMAKE_MATCH_2 STREQUAL "LoginScene")
      set(from ${CMAKE_MATCH_1})
    elseif(CMAKE_MATCH_2 STREQUAL "InitialDownloadScene" AND from)
      set(until ${CMAKE_MATCH_1})
      break()
    endif()
  endforeach()
  if(NOT until)
    message(FATAL_ERROR "no login led to the download screen:\n${HOST_LOG}")
  endif()
  set(shown 0)
  foreach(frame RANGE ${from} ${until})
    string(LENGTH "${frame}" digits)
    math(EXPR pad "6 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    set(shot "${WORK}/frames/frame_${zeros}${frame}.png")
    if(NOT EXISTS "${shot}")
      continue()
    endif()
    execute_process(COMMAND "${REGION}" "${shot}" 640 1136 text 240 606 160 36 RESULT_VARIABLE code
                    OUTPUT_QUIET ERROR_QUIET)
    if(code EQUAL 0)
      set(shown 1)
      break()
    endif()
  endforeach()
  if(NOT shown)
    message(FATAL_ERROR "the login's LOADING never shows below its emblem (frames ${from} to ${until})")
  endif()
  unset(SHOT_VIEW)
elseif(MODE STREQUAL "roadshort")
  # The walk to home in a 9:16 frame below 1136 pixels high, which gets the
  # 640x960 canvas: the draw panel comes up with the footer, so its summon
  # button stands above it and the walk draws there as on the tall canvas.
  set(ENV{TV2_HOST_DEMO_DIR} "${DEMO}")
  run_host(0 --frames 30000 --width 360 --height 640 --scene-shots "${WORK}/screens")
  expect_log("design resolution 640x960")
  expect_nothing_missing("the walk left out a step of the short canvas" "${HOST_LOG}" "the walk skips ")
  expect_in_order("the draw on the short canvas" "scene id entered: 4100\n" "tap on the draw panel's summon button"
          "scene id entered: 6\n" "tap on the confirmation's yes button" "request a6KFWm8d"
          "scene id entered: 4110\n" "scene entered: SummonsGachaAnimeScene" "shows its gate: shot " "tap on the gate"
          "scene entered: SummonGachaUnitGetScene" "shows its presentation: shot " "tap on the new unit's presentation"
          "shows its detail: shot " "tap on the unit detail's back button" "scene id entered: 4100\n"
          "scene id entered: 4000\n" "the home scene runs: the road is done")
  expect_moment_shots("${WORK}/screens" -1_gate -1_presentation -1_detail)
  # In units of the 640x960 view: the summon button above the footer, the
  # gate over its black, the new unit with its name plate, its detail page.
  file(GLOB gacha "${WORK}/screens/*_scene_4100.png")
  list(GET gacha 0 gacha)
  expect_region_filled("the draw panel's summon button is not drawn" "${gacha}" 230 749 260 65)
  expect_region_text("the draw panel's summon button shows no label" "${gacha}" 250 760 220 45)
  file(GLOB gate "${WORK}/screens/*_scene_-1_gate.png")
  expect_region_differs("the gate is not drawn" "${gate}" 215 480 210 175 20 100 120 120)
  file(GLOB presented "${WORK}/screens/*_scene_-1_presentation.png")
  expect_region_colour("the new unit is not presented" "${presented}" 220 600 200 200)
  expect_region_filled("the new unit's name plate is not drawn" "${presented}" 180 272 280 36)
  file(GLOB detail "${WORK}/screens/*_scene_-1_detail.png")
  expect_region_filled("the drawn unit's BACK button is not drawn" "${detail}" 8 172 105 52)
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
