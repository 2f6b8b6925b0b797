#pragma once
#include "base/Types.h"

namespace engine {
class Node;
}

// Moving, finding and removing nodes in the tree.
namespace ccsutil {
namespace node {

// Moves child under parent at local z (the child's current z in the short
// form), stopping its actions on the way; the position is not adjusted.
void addOtherChild(engine::Node* parent, engine::Node* child, int z);
void addOtherChild(engine::Node* parent, engine::Node* child);
// Depth first: the first node whose children include target removes it.
bool removeChildren(engine::Node* root, engine::Node* target, bool cleanup);
// Every direct child at local z; always true.
bool removeChildByZOrder(engine::Node* node, int z, bool cleanup);
bool containsChild(const engine::Node* node, const engine::Node* child);
bool containsChildren(const engine::Node* node, const engine::Node* target);
engine::Vec2 computeLocalPosition(const engine::Node* node, const engine::Vec2& worldPoint);
// The shift that keeps a node's placement when its anchor changes from b to a.
engine::Vec2 computeAnchorOffset(const engine::Vec2& a, const engine::Vec2& b, const engine::Size& size);

// The same operations under their class name.
struct impl {
    static void addOtherChild(engine::Node* parent, engine::Node* child, int z) { node::addOtherChild(parent, child, z); }
    static void addOtherChild(engine::Node* parent, engine::Node* child) { node::addOtherChild(parent, child); }
    static bool removeChildren(engine::Node* root, engine::Node* target, bool cleanup) {
        return node::removeChildren(root, target, cleanup);
    }
    static bool removeChildByZOrder(engine::Node* n, int z, bool cleanup) { return node::removeChildByZOrder(n, z, cleanup); }
    static bool containsChild(const engine::Node* n, const engine::Node* child) { return node::containsChild(n, child); }
    static bool containsChildren(const engine::Node* n, const engine::Node* target) {
        return node::containsChildren(n, target);
    }
};

}  // namespace node
}  // namespace ccsutil
