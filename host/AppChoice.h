#pragma once
#include <memory>
#include <string>
#include "HostOptions.h"
#include "core/Application.h"

namespace host {

// The named scene the game runs to: the unit comment scene over the home screen.
constexpr const char* UNIT_COMMENT_SCENE = "unit-comment";

// The application the host runs: the game's, the built-in demo scene, or a
// named built-in game scene.
std::unique_ptr<engine::Application> makeApplication(const HostOptions& options, std::string* description);
// Whether the run is the game's own, along its start-up road: the default
// run, a scene id, or a named scene that opens over the home screen.
bool runsGameRoad(const HostOptions& options);

}  // namespace host
