/*
 * Turns anchor numbers into anchor points and applies a builder's settings to a finished node. A
 * null node is left alone, so the result of a failed create can be passed in.
 */
#include "ui/NodeBuilder.h"

#include "common/Coord.h"
#include "ui/GameButton.h"
#include "ui/NumberBadgeSprite.h"

using engine::Vec2;

Vec2 GetAnchorPoint(AnchorType type) {
    switch (type) {
        case 0: return Vec2(0, 1);
        case 1: return Vec2(0, 0.5f);
        case 2: return Vec2(0, 0);
        case 3: return Vec2(0.5f, 1);
        case 5: return Vec2(0.5f, 0);
        case 6: return Vec2(1, 1);
        case 7: return Vec2(1, 0.5f);
        case 8: return Vec2(1, 0);
        default: return Vec2(0.5f, 0.5f);
    }
}

template <class T>
void NodeBuilder<T>::apply(T* node) const {
    if (!node) return;
    if (!name.empty()) node->setName(name);
    if (parent) parent->addChild(node, z);
    node->setAnchorPoint(anchor);
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    if (setSize) node->setContentSize(size);
    if (rawPosition) {
        node->setPosition(Vec2(x, -y));
    } else {
        node->setPosition(Coord::UItoCCS(Vec2(x, y)));
    }
}

// The body of apply is visible only here, so a builder for another node type needs its own line or
// it will not link.
template struct NodeBuilder<GameButton>;
template struct NodeBuilder<UI::NumberBadgeSprite>;

void initializeButton(const NodeBuilder<GameButton>& builder, GameButton* button) { builder.apply(button); }

