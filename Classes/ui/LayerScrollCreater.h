#pragma once
#include "base/Types.h"
#include "ui/LayerManager.h"

class GameLayer;

// Makes a layer scroll inside a rectangle with a scroll bar on a second
// layer, optionally with shadows or dialog lines at the clip's edges.
// Rectangles are in UI units.
class LayerScrollCreater {
public:
    struct Type {
        enum Kind { NO_SHADOW = 0, TOP_SHADOW = 1, TOP_AND_BOTTOM_SHADOW = 2 };
        int kind = NO_SHADOW;
    };
    static constexpr const char* SHADOW_TOP_FRAME = "scrollarea_shadow_top.png";
    static constexpr const char* SHADOW_BOTTOM_FRAME = "scrollarea_shadow_bottom.png";
    static constexpr const char* DIALOG_LINE_IMAGE = "image/ui/window/common_window_line_middle.png";

    LayerScrollCreater() = delete;

    // Content that fits the bar rectangle gets no scroll bar, clip or area;
    // a clip rectangle it fits clears the layer's clip first.
    static void CreateScroll(GameLayer* layer, GameLayer* barLayer, const engine::Rect& scrollRect,
                             const engine::Rect& barRect, const engine::Rect& clipRect, int contentHeight);
    static void CreateLayerScroll(GameLayer* layer, GameLayer* barLayer, const engine::Rect& scrollRect,
                                  const engine::Rect& barRect, const engine::Rect& clipRect, int contentHeight,
                                  const Type& type);
    static void CreateDialogLayerScroll(GameLayer* layer, GameLayer* barLayer, const engine::Rect& scrollRect,
                                        const engine::Rect& barRect, const engine::Rect& clipRect, int contentHeight);
};

// A stand-alone vertical scroll area: set the fields, then setup().
class CSetVScrollLayer {
public:
    CSetVScrollLayer();

    void setup();

    bool drawBackground = true;
    engine::Color3B backgroundColour = engine::Color3B(0, 0, 0);
    uint8_t backgroundAlpha = 128;
    engine::Rect area = engine::Rect(20, 250, 600, 300);
    float contentHeight = 450;  // the area height times 1.5
    int layerId = LayerManager::LAYER_WORK_FIRST;
    int scrollBarLayerId = LayerManager::LAYER_WORK_FIRST + 1;
};
