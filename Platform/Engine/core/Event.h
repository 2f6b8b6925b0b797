#pragma once
#include <string>
#include <vector>
#include "base/Ref.h"

namespace engine {

class Node;
class Touch;

// Something handed to the listeners of an EventDispatcher. Events are plain
// values for the length of one dispatch; they may live on the stack.
class Event : public Ref {
public:
    enum class Type { TOUCH, CUSTOM, UNKNOWN };

    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }

    // Listeners still waiting for this event do not get it.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the scene-graph listener now handling the event (nullptr for
    // fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

// One touch phase for one or several touches at once.
class EventTouch : public Event {
public:
    static constexpr int MAX_TOUCHES = 15;
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _eventCode; }
    void setEventCode(EventCode code) { _eventCode = code; }
    // Not retained: the touches belong to the one who dispatches.
    const std::vector<Touch*>& getTouches() const { return _touches; }
    void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

private:
    EventCode _eventCode = EventCode::BEGAN;
    std::vector<Touch*> _touches;
};

// An event known by name, carrying an opaque pointer chosen by the sender.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _eventName(eventName) {}
    const std::string& getEventName() const { return _eventName; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _eventName;
    void* _userData = nullptr;
};

}  // namespace engine
