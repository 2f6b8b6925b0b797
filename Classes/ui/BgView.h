#pragma once
#include <vector>

#include "base/Ref.h"
#include "core/Node.h"
#include "nodes/Sprite.h"

// A screen background: its picture with the effect players it started, on a
// layer, with the placements a screen may give its effects.
// Least form: keeps the layer, the background id, the placements, timers
// and a picture handed in by its maker; not yet the picture and effects
// read from the battle-background and background tables.
class BgView : public engine::Node {
public:
    struct Placement {
        int layer = 0;
        int z = 0;
    };
    static constexpr int kPlacementCount = 4;

    BgView() { engine::Node::init(); }
    using engine::Node::init;
    // Keeps the layer and background id, then builds the view.
    virtual bool init(int layer, int bgId);
    // Least form: builds nothing (no table gives a picture yet).
    virtual void createView() {}

    int getLayer() const { return _layer; }
    int getBgId() const { return _bgId; }
    int getEffectBaseLayer() const { return _layer - 2; }
    void setDefaultLayer(int layer) { _layer = layer; }
    int getEffectLayerOverride() const { return _effectLayerOverride; }
    void setEffectLayerOverride(int layer) { _effectLayerOverride = layer; }
    bool isUseCustomEffectLayers() const { return _useCustomEffectLayers; }
    void setUseCustomEffectLayers(bool on) { _useCustomEffectLayers = on; }
    const Placement& getPlacement(int index) const { return _placements[clampIndex(index)]; }
    void setPlacement(int index, int layer, int z) { _placements[clampIndex(index)] = Placement{layer, z}; }
    int getBgEffectOnTimer() const { return _bgEffectOnTimer; }
    int getBgEffectOffTimer() const { return _bgEffectOffTimer; }
    void setBgEffectOnTimer(int frames) { _bgEffectOnTimer = frames; }
    void setBgEffectOffTimer(int frames) { _bgEffectOffTimer = frames; }

    engine::Sprite* getImage() const { return _image.get(); }
    void setImage(engine::Sprite* image) { _image = image; }
    const std::vector<engine::RefPtr<engine::Node>>& getEffectPlayers() const { return _effectPlayers; }
    void addEffectPlayer(engine::Node* player) { _effectPlayers.emplace_back(player); }

private:
    static int clampIndex(int index) { return index < 0 ? 0 : (index >= kPlacementCount ? kPlacementCount - 1 : index); }

    engine::RefPtr<engine::Sprite> _image;
    std::vector<engine::RefPtr<engine::Node>> _effectPlayers;
    int _layer = 0;
    int _effectLayerOverride = -1;
    int _bgId = 0;
    int _bgEffectOnTimer = -1;
    int _bgEffectOffTimer = -1;
    bool _useCustomEffectLayers = false;
    Placement _placements[kPlacementCount];
};
