#pragma once

class GameSprite;
class StringLabelList;

// The player's achievement point balance as the administration's
// sub-headers show it: the balance right-aligned to an edge, its picture and
// label before it.
struct AchievePointReadout {
    static constexpr int LAYER = 71;
    static constexpr float BOX_Y = 220;
    static constexpr float BOX_W = 117;
    static constexpr float BOX_H = 18;
    static constexpr float RIGHT = 430;
    static constexpr float GAP = 3;
    static constexpr float PICTURE = 16;
    static constexpr float LABEL_Y = 214;

    // The parts as drawn, for the callers' tests.
    StringLabelList* balance = nullptr;
    GameSprite* picture = nullptr;
    GameSprite* label = nullptr;
    float textWidth = 0;

    // Draws on the top layer with the balance ending at right, after the
    // sub-header's text is set.
    static AchievePointReadout draw(float right = RIGHT);
};
