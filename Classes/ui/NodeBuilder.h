#pragma once
#include <string>

#include "base/Types.h"
#include "core/Node.h"

namespace UI {
class NumberBadgeSprite;
}
class GameButton;

// Where a node is held: 0 top left, 1 middle left, 2 bottom left, 3 top
// centre, 5 bottom centre, 6 top right, 7 middle right, 8 bottom right;
// every other value the centre.
using AnchorType = int;
engine::Vec2 GetAnchorPoint(AnchorType type);

// The settings one node is built with, then applied in one go: name when
// given, parent at the z-order, anchor, scale, size when asked, and the
// position (engine (x, -y) when raw, else UI (x, y)).
template <class T>
struct NodeBuilder {
    engine::Size size;
    engine::Vec2 anchor;
    float scaleX = 1;
    float scaleY = 1;
    int z = 0;
    engine::Node* parent = nullptr;
    std::string name;
    bool rawPosition = false;
    float x = 0;
    float y = 0;
    bool setSize = false;

    // Applies the settings to a node made elsewhere.
    void apply(T* node) const;
};

template <class T>
NodeBuilder<T> CreateNode(engine::Node* parent, float x, float y, AnchorType anchorType) {
    NodeBuilder<T> builder;
    builder.parent = parent;
    builder.x = x;
    builder.y = y;
    builder.anchor = GetAnchorPoint(anchorType);
    return builder;
}

// Builds a footer button the builder describes.
void initializeButton(const NodeBuilder<GameButton>& builder, GameButton* button);
// A new badge (number 0) the builder describes.
