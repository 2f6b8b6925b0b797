/*
 * Moves, removes and finds nodes by walking the child lists of the tree. The searches compare
 * pointers, and a root is never matched against itself, only the nodes below it. Null arguments
 * end a call early without touching the tree.
 */
#include "ui/NodeUtils.h"

#include "base/Ref.h"
#include "core/Node.h"

using engine::Node;

namespace ccsutil {
namespace node {

void addOtherChild(Node* parent, Node* child, int z) {
    if (!parent || !child || child->getParent() == parent) return;
    // Leaving the old parent drops its reference; this one keeps the child alive until the new
    // parent has it.
    engine::RefPtr<Node> keep(child);
    if (child->getParent()) child->removeFromParentAndCleanup(true);
    parent->addChild(child, z);
}

void addOtherChild(Node* parent, Node* child) {
    if (!child) return;
    addOtherChild(parent, child, child->getLocalZOrder());
}

bool removeChildren(Node* root, Node* target, bool cleanup) {
    if (!root || !target) return false;
    for (Node* child : root->getChildren()) {
        if (child == target) {
            // Removal changes the list being walked, so the loop must end here.
            root->removeChild(target, cleanup);
            return true;
        }
        // A node's whole subtree before its next sibling.
        if (removeChildren(child, target, cleanup)) return true;
    }
    return false;
}

bool removeChildByZOrder(Node* node, int z, bool cleanup) {
    if (!node) return true;
    bool removed = true;
    while (removed) {
        removed = false;
        for (Node* child : node->getChildren()) {
            if (child->getLocalZOrder() != z) continue;
            node->removeChild(child, cleanup);
            removed = true;
            // The list has changed, so the walk starts over; three matches take four passes, the
            // last finding none.
            break;
        }
    }
    return true;
}

bool containsChild(const Node* node, const Node* child) {
    if (!node || !child) return false;
    for (const Node* c : node->getChildren()) {
        if (c == child) return true;
    }
    return false;
}

bool containsChildren(const Node* node, const Node* target) {
    if (!node || !target) return false;
    for (const Node* c : node->getChildren()) {
        if (c == target || containsChildren(c, target)) return true;
    }
    return false;
}

engine::Vec2 computeLocalPosition(const Node* node, const engine::Vec2& worldPoint) {
    return node ? node->convertToNodeSpace(worldPoint) : worldPoint;
}

engine::Vec2 computeAnchorOffset(const engine::Vec2& a, const engine::Vec2& b, const engine::Size& size) {
    // From the centre (0.5, 0.5) to the top left (0, 1) at size 100 by 40 the shift is (-50, 20).
    return engine::Vec2((a.x - b.x) * size.width, (a.y - b.y) * size.height);
}

}  // namespace node
}  // namespace ccsutil
