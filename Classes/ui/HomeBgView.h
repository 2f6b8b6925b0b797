#pragma once
#include <string>

#include "core/Node.h"

// The home screen's background on a layer of its own, named after its
// background id so a second set-up of the same id changes nothing.
// Least form: a node that marks the layer and keeps its background id now;
// not yet the background picture, its effects and the mask of BgView.
class HomeBgView : public engine::Node {
public:
    static constexpr const char* LAYER_NAME_PREFIX = "homebgview_";

    static HomeBgView* create(int layer, int bgId);
    // 0 (nothing changes) when the layer already shows bgId; otherwise the
    // layer is cleared, its slides turned off, a view added and the layer
    // named; 1.
    static int SetupBGToLayer(int bgId, int layer);
    // The current home's background. Least form: 0 and the layer as it is
    // (the screen's base picture stays); not yet the home background
    // mission and its background id.
    static int SetupBGToLayerFromHomeType(int /*layer*/) { return 0; }

    int getBgId() const { return _bgId; }
    int getLayerID() const { return _layer; }

private:
    HomeBgView(int layer, int bgId) : _layer(layer), _bgId(bgId) {}
    int _layer;
    int _bgId;
};
