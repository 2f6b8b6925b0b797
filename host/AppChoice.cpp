#include "AppChoice.h"

#include "DemoApplication.h"

namespace host {

std::unique_ptr<engine::Application> makeApplication(std::string* description) {
    if (description) *description = "built-in demo scene: the game application is not linked yet";
    return std::make_unique<DemoApplication>();
}

}  // namespace host
