#pragma once
#include <vector>

#include "scene/SceneUtils.h"

// The rows of every screen reachable by id, ascending by id; read through
// SceneUtils.
const std::vector<SceneEntry>& sceneTable();
