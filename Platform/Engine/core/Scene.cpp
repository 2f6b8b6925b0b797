/*
 * Builds a scene node whose size comes from the caller or from the director's window.
 */
#include "core/Scene.h"

#include "base/CreateHelpers.h"
#include "core/Director.h"

namespace engine {

Scene::Scene() {
    // Position names the bottom-left corner; rotation/scale about the middle.
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Scene* Scene::create() {
    auto* s = new Scene();
    return autoreleasedIf(s, s->init());
}

Scene* Scene::createWithSize(const Size& size) {
    auto* s = new Scene();
    return autoreleasedIf(s, s->initWithSize(size));
}

// Goes through the virtual initWithSize(), so a subclass overriding that one sees both ways of
// creation.
bool Scene::init() { return initWithSize(Director::getInstance()->getWinSize()); }

bool Scene::initWithSize(const Size& size) {
    setContentSize(size);
    return true;
}

}  // namespace engine
