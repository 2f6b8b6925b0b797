/*
 * Creates autoreleased components through init(), with an update that does nothing.
 */
#include "core/Component.h"

#include "base/CreateHelpers.h"

namespace engine {

Component* Component::create() {
    auto* c = new Component();
    return autoreleasedIf(c, c->init());
}

void Component::update(float) {}

}  // namespace engine
