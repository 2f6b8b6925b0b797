/*
 * Chooses the application from the host options, testing the named scenes before the demo flag, so
 * a known scene name wins over it.
 */
#include "AppChoice.h"

#include "DemoApplication.h"
#include "EffectsDemo.h"
#include "app/AppDelegate.h"

namespace host {

std::unique_ptr<engine::Application> makeApplication(const HostOptions& options, std::string* description) {
    if (options.scene == EffectsDemoApplication::SCENE) {
        if (description) *description = "effects demo: polyline-links";
        return std::make_unique<EffectsDemoApplication>();
    }
    if (options.scene == UNIT_COMMENT_SCENE) {
        if (description) *description = "game application, then the unit comment scene over home";
        return std::make_unique<AppDelegate>();
    }
    if (options.demo) {
        if (description) *description = "built-in demo scene";
        return std::make_unique<DemoApplication>();
    }
    if (description) *description = "game application";
    return std::make_unique<AppDelegate>();
}

// Only an empty scene name or the unit comment scene counts; another name, or the demo flag, gives
// false.
bool runsGameRoad(const HostOptions& options) {
    return !options.demo && (options.scene.empty() || options.scene == UNIT_COMMENT_SCENE);
}

}  // namespace host
