#pragma once
#include "scene/GameScene.h"

class UnitMst;

// The presentation of a unit obtained by a unit shop summon or as the
// tutorial's first unit, pushed over the summon animation (no scene id).
// After its start it clears the scene-transition layer, which holds the
// summon's white skip fade or the tutorial's black cover. While it shows,
// the caller's work layer (layer offset - 1) and the header are hidden; its
// own layers are offset + 2 to offset + 9. The first touch only marks the
// skip; a later touch, or the Next button, leaves it by an animated pop.
// Least form: keeps the unit and the layer offset, clears that layer, hides
// and shows the layers and leaves; not yet the flash, circle, caption,
// stars, name plate, comment and Next button of the common obtained
// presentation.
class SummonSelectUnitGetScene : public GameScene {
public:
    static constexpr int SUB_HEADER_LAYER = 71;

    static SummonSelectUnitGetScene* create() { return new SummonSelectUnitGetScene(); }
    SummonSelectUnitGetScene();

    // Keeps both; the unit's master record, or null.
    UnitMst* setParams(int unitID, int layerOffset);
    int getUnitID() const { return _unitID; }
    int getLayerOffset() const { return _layerOffset; }
    UnitMst* getUnitMst() const { return _unit; }
    bool isSkip() const { return _skip; }

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    void initSubHeader() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Leaves (the Next button and the later touches); once.
    void changeNextScene();

private:
    int _unitID = 0;
    int _layerOffset = 0;
    UnitMst* _unit = nullptr;  // not owned: the master table holds it
    bool _skip = false;
    bool _left = false;
};
