#pragma once
#include <functional>
#include <string>
#include <vector>

#include "SpriteStudio/Player.h"
#include "base/Ref.h"
#include "ui/BaseView.h"
#include "ui/GameSprite.h"

class EffectMst;

// A screen background on a layer: the picture of its battle-background or
// background row and, while the player's background-effect option is on,
// the sprite animations its effect list names, with on and off timers that
// show or hide them a number of frames later.
//
// Playing an effect's sounds, starting its player and the process-wide
// player list sit above the toolkit; the launch installs them
// (setEffectHooks). Without them no sound plays and no effect starts.
class BgView : public BaseView {
public:
    // An effect's layer and z by the kind its list entry gives: kinds 0, 2
    // and 3 have their own placement, every other kind the last one.
    struct Placement {
        int layer = 0;
        int z = 0;
    };
    static constexpr int kPlacementCount = 4;

    struct EffectHooks {
        // The row's sounds, from now.
        std::function<void(const EffectMst*)> playSound;
        // A sprite animation from its "project,animation" text at UI (x, y),
        // in the process-wide list; null when it cannot start.
        std::function<ss::Player*(const std::string& fileText, float x, float y, int layer, int z)> start;
        // Every player of the process-wide list one step of 1.
        std::function<void()> stepAll;
        // The player leaves the process-wide list.
        std::function<void(ss::Player*)> release;
    };
    static void setEffectHooks(EffectHooks hooks);

    static BgView* create(int layer, int bgId);
    ~BgView() override;

    using BaseView::init;
    // Keeps the layer and background id, then builds the view.
    virtual bool init(int layer, int bgId);
    // The picture and, with the option on, the effects of the row of bgId.
    virtual void createView();
    // The base's long-press count, then the players' fade and the timers.
    void update(float dt) override;

    int getLayer() const { return _layer; }
    int getLayerID() override { return _layer; }
    int getBgId() const { return _bgId; }
    int getEffectBaseLayer() const { return _layer - 2; }
    void setDefaultLayer(int layer) { _layer = layer; }
    int getEffectLayerOverride() const { return _effectLayerOverride; }
    void setEffectLayerOverride(int layer) { _effectLayerOverride = layer; }
    bool isUseCustomEffectLayers() const { return _useCustomEffectLayers; }
    void setUseCustomEffectLayers(bool on) { _useCustomEffectLayers = on; }
    const Placement& getPlacement(int index) const { return _placements[clampIndex(index)]; }
    void setPlacement(int index, int layer, int z) { _placements[clampIndex(index)] = Placement{layer, z}; }
    // The layer and z an effect of the kind goes to.
    Placement placementFor(int kind) const;
    int getBgEffectOnTimer() const { return _bgEffectOnTimer; }
    int getBgEffectOffTimer() const { return _bgEffectOffTimer; }
    // Frames before the players are shown (or hidden); -1 idle. A timer of n
    // acts on the (n + 1)th frame.
    void setBgEffectOnTimer(int frames) { _bgEffectOnTimer = frames; }
    void setBgEffectOffTimer(int frames) { _bgEffectOffTimer = frames; }

    GameSprite* getImage() const { return _image.get(); }
    void setImage(GameSprite* image) { _image = image; }
    const std::vector<engine::RefPtr<ss::Player>>& getEffectPlayers() const { return _effectPlayers; }

protected:
    BgView() = default;

private:
    static int clampIndex(int index) { return index < 0 ? 0 : (index >= kPlacementCount ? kPlacementCount - 1 : index); }
    void startEffects(const std::string& effectList, float x, float y);
    // Counts the timer down; true on the frame it acts.
    static bool tick(int& timer);
    void setPlayersVisible(bool visible);

    engine::RefPtr<GameSprite> _image;
    std::vector<engine::RefPtr<ss::Player>> _effectPlayers;
    int _layer = 0;
    int _effectLayerOverride = -1;
    int _bgId = 0;
    int _bgEffectOnTimer = -1;
    int _bgEffectOffTimer = -1;
    bool _useCustomEffectLayers = false;
    Placement _placements[kPlacementCount];
};
