#pragma once
#include <string>

#include "base/Ref.h"

namespace engine {
class Node;
}

// One touch target of a view: the node whose box is tested, the view event
// sent when it is hit and the text the event carries. The target is not
// retained; the view that registered it keeps it alive.
class ViewEvent : public engine::Ref {
public:
    // Handed to the deferred release.
    static ViewEvent* create(const std::string& eventName, engine::Node* target, const std::string& params = "");

    virtual engine::Node* getTarget() const { return _target; }
    virtual void setTarget(engine::Node* target) { _target = target; }
    virtual const std::string& getEventName() const { return _eventName; }
    virtual void setEventName(const std::string& name) { _eventName = name; }
    virtual const std::string& getParams() const { return _params; }
    virtual void setParams(const std::string& params) { _params = params; }

protected:
    ViewEvent() = default;

private:
    engine::Node* _target = nullptr;
    std::string _eventName;
    std::string _params;
};
