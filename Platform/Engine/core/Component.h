#pragma once
#include <string>
#include "base/Ref.h"

namespace engine {

class Node;

// Named behaviour attached to a node. While the owner is on stage
// (running) the component's update(dt) runs once per frame; it is told when it
// is added to or removed from its owner and when the owner enters or leaves.
class Component : public Ref {
public:
    static Component* create();
    virtual bool init() { return true; }

    const std::string& getName() const { return _name; }
    // Change the name before adding: the owner finds components by name.
    void setName(const std::string& name) { _name = name; }
    // Not retained: the owner holds the component.
    Node* getOwner() const { return _owner; }
    void setOwner(Node* owner) { _owner = owner; }
    bool isEnabled() const { return _enabled; }
    // A disabled component is not updated.
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

    virtual void update(float dt);
    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void onEnter() {}
    virtual void onExit() {}

protected:
    Component() = default;

    std::string _name;
    Node* _owner = nullptr;
    bool _enabled = true;
};

}  // namespace engine
