#pragma once
#include <memory>
#include <string>
#include "core/Application.h"

namespace host {

// The application the host runs: the game's, or the built-in demo scene.
std::unique_ptr<engine::Application> makeApplication(bool demo, std::string* description);

}  // namespace host
