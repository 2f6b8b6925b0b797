#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

class ArmsMst;
class UnitMst;

// The base of the XQB catalogue lists: four layers from its use layer L
// (base L, list L + 1, controls L + 2, top L + 3); a screen it pushes gets
// L + 4.
// Least form: the layers and the way back; not yet the combo rows, their
// members, taps, sort and filter.
class XqbListScene : public GameScene {
public:
    static constexpr int BACK_SCENE_ID = 30420;
    static constexpr int LAYER_COUNT = 4;

    explicit XqbListScene(int sceneId);

    virtual void setUseLayer(int layer);
    int getUseLayer() const { return _baseLayer; }
    int getTopLayer() const { return _baseLayer + LAYER_COUNT - 1; }

    bool isCheckConnectResult() const override { return false; }
    void onSceneVisible() override;
    // A list pushed over a page pops itself.
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

private:
    int _baseLayer = 2;
};

// The combos that name one unit (scene id 30602), pushed over a unit's
// page; it pops itself on back.
class XqbUnitListScene : public XqbListScene {
public:
    static constexpr int SCENE_ID = 30602;
    XqbUnitListScene();
    void setParam(UnitMst* unit) { _unit = unit; }
    UnitMst* getUnit() const { return _unit.get(); }

private:
    engine::RefPtr<UnitMst> _unit;
};

// The combos that name one arms (scene id 30603), pushed over its page; it
// pops itself on back.
class XqbArmsListScene : public XqbListScene {
public:
    static constexpr int SCENE_ID = 30603;
    XqbArmsListScene();
    void setParam(ArmsMst* arms) { _arms = arms; }
    ArmsMst* getArms() const { return _arms.get(); }

private:
    engine::RefPtr<ArmsMst> _arms;
};
