#pragma once
#include "nodes/ClippingNode.h"

// The engine's clipping node, passing its opacity to its direct children
// (not further down), as the game's clipped panels expect.
class GameClippingNode : public engine::ClippingNode {
public:
    // Null when the engine's initialisation fails.
    static GameClippingNode* create();
    void setOpacity(uint8_t opacity) override;

private:
    GameClippingNode() = default;
};
