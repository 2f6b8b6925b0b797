#pragma once
#include <memory>
#include <string>
#include "core/Application.h"

namespace host {

// The application the host runs. The only place that picks it: the game's
// application class goes here once it exists.
std::unique_ptr<engine::Application> makeApplication(std::string* description);

}  // namespace host
