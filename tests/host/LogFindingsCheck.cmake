# The finding lines are found as the host writes them (its level, its tag)
# and nothing is found in a run that logs none.
include("${CMAKE_CURRENT_LIST_DIR}/LogFindings.cmake")

set(clean "[I] road: scene id entered: 12100\n[I] road: shot 15_scene_12100.png\n")
log_findings(found "${clean}")
if(found)
  message(FATAL_ERROR "a clean log gave findings:\n${found}")
endif()

foreach(line
    "[I] road: layout: scene 12100 (15_scene_12100.png): texts overlap: StringLabel \"a\" [0,0 9x9] and StringLabel \"b\" [1,1 9x9]"
    "layout: screenshot items.png: cut by the screen's edge: StringLabel \"X1\" [-8,0 20x9]"
    "[W] engine: a stand-in shows for figure 8205"
    "[E] engine: no texture at ui/x.png")
  log_findings(found "${clean}${line}\n")
  string(FIND "${found}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the finding \"${line}\" was not found:\n${found}")
  endif()
endforeach()
