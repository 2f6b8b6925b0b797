#pragma once
#include "base/Types.h"

namespace engine {
class Node;
}

namespace ALayoutSystem {

// A placement cursor over an owner node (engine orientation, y up): items
// go in one column or flow in rows. A screen class may inherit it.
class CContainer {
public:
    enum eTraitsType { COLUMN = 0, ROWS = 1 };

    CContainer() = default;
    explicit CContainer(eTraitsType traits) : _traits(traits) {}
    virtual ~CContainer() = default;
    virtual void Build() {}

    // Remembers the owner (not owned); the cursor goes to its top.
    void SetOwner(engine::Node* owner);
    // Past an item of that size.
    void PointUpdate(const engine::Size& size);
    void AddReferencePoint(const engine::Vec2& v) { _point += v; }
    // Down by the header height the user state keeps.
    void AddHeaderPoint();

    eTraitsType getTraits() const { return _traits; }
    engine::Node* getOwner() const { return _owner; }
    const engine::Vec2& getPoint() const { return _point; }

private:
    eTraitsType _traits = COLUMN;
    engine::Node* _owner = nullptr;
    engine::Vec2 _point;
};

}  // namespace ALayoutSystem
