#pragma once
#include "scene/UnitListBaseScene.h"

// The unit list of the evolution (scene id 2400): units without a class-up
// record are greyed out and ignore taps; a tap on another opens its
// evolution detail page. The list keeps its scroll position under 2400.
class UnitEvoScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 2400;

    static UnitEvoScene* create() { return new UnitEvoScene(); }
    UnitEvoScene();

    // Whether the unit has a class-up record.
    static bool canEvolve(const UserUnitInfo* unit);

    void touchUnitThum(int index) override;
    bool getMaskVisibleFlg(UserUnitInfo* unit) override { return !canEvolve(unit); }
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
};
