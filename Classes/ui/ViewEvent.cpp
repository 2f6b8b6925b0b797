/*
 * Fills a new event and autoreleases it, so a caller that keeps it must retain it.
 */
#include "ui/ViewEvent.h"

ViewEvent* ViewEvent::create(const std::string& eventName, engine::Node* target, const std::string& params) {
    auto* event = new ViewEvent();
    event->_eventName = eventName;
    event->_target = target;
    event->_params = params;
    event->autorelease();
    return event;
}
