#pragma once
#include <memory>
#include <string>
#include "HostOptions.h"
#include "core/Application.h"

namespace host {

// The application the host runs: the game's, the built-in demo scene, or a
// named built-in game scene.
std::unique_ptr<engine::Application> makeApplication(const HostOptions& options, std::string* description);

}  // namespace host
