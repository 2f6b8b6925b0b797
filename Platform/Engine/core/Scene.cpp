#include "core/Scene.h"

#include "core/Director.h"

namespace engine {

Scene::Scene() {
    // Position names the bottom-left corner; rotation/scale about the middle.
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Scene* Scene::create() {
    auto* s = new Scene();
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scene* Scene::createWithSize(const Size& size) {
    auto* s = new Scene();
    if (!s->initWithSize(size)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Scene::init() { return initWithSize(Director::getInstance()->getWinSize()); }

bool Scene::initWithSize(const Size& size) {
    setContentSize(size);
    return true;
}

}  // namespace engine
