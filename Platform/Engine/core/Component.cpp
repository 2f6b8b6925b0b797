#include "core/Component.h"

namespace engine {

Component* Component::create() {
    auto* c = new Component();
    if (!c->init()) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

void Component::update(float) {}

}  // namespace engine
