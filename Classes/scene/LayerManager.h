#pragma once
#include <cstddef>

#include "base/RefVector.h"
#include "scene/GameLayer.h"

// The numbered layers (0 to count - 1) that every screen attaches, z-order
// equal to the number: 1 background, 2 to 70 work layers, 71 sub-header,
// 88 download progress, 89 connecting animation, 90 system dialogs, 92
// header, 94 footer, 102 header window, 103 side pop-ups, 104 scene
// transitions, 105 status bar, 106 web view. This form creates and hands out
// the layers and resets their scroll state; attaching them to scenes, masks
// and fades come with the screens that use them.
class LayerManager {
public:
    static constexpr int LAYER_COUNT = 107;
    static constexpr int LAYER_SCENE_TRANSITION = 104;
    static constexpr int LAYER_STATUS_BAR = 105;

    static LayerManager* getInstance();

    // Creates count layers numbered 0 to count - 1 (again: a fresh set).
    // Every layer but the status bar's is offset to centre the 640-wide UI.
    void init(int count);
    // The layer, or null for a number outside the set.
    GameLayer* get(int id) const;
    GameLayer* getIf(int id) const { return get(id); }
    // The layer; std::out_of_range for a number outside the set.
    GameLayer* getLayer(int id) const;
    size_t getCount() const { return _layers.size(); }

    // Every layer back to no scroll (called on every scene switch).
    void resetScrollState();

    // (screen width - 640) / 2, towards zero.
    float getOffsetX() const;
    // The canvas is as tall as the screen, so 0.
    float getOffsetY() const;

private:
    LayerManager() = default;
    engine::RefVector<GameLayer> _layers;
};
