#include "ui/TouchComponent.h"

#include "core/Director.h"
#include "core/EventDispatcher.h"

void TouchComponent::cancelAll() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CANCEL_EVENT);
}
