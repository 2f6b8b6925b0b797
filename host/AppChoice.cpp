#include "AppChoice.h"

#include "DemoApplication.h"
#include "scene/AppDelegate.h"

namespace host {

std::unique_ptr<engine::Application> makeApplication(bool demo, std::string* description) {
    if (demo) {
        if (description) *description = "built-in demo scene";
        return std::make_unique<DemoApplication>();
    }
    if (description) *description = "game application";
    return std::make_unique<AppDelegate>();
}

}  // namespace host
