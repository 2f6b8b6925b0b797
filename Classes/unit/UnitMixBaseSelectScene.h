#pragma once
#include "scene/UnitListBaseScene.h"

// The choice of the unit to raise by fusion (scene id 2310): units that can
// gain nothing more, and units of a material kind, are greyed out and
// ignore taps; a tap on another makes it the base and opens its material
// list.
class UnitMixBaseSelectScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 2310;
    static constexpr int MATERIAL_SCENE_ID = 2320;
    static constexpr const char* LAYOUT_BASE = "layout/unit/UnitMixBase.csv";

    static UnitMixBaseSelectScene* create() { return new UnitMixBaseSelectScene(); }
    UnitMixBaseSelectScene();

    // Whether the unit may be a base.
    static bool selectCheck(const UserUnitInfo* unit);

    void touchUnitThum(int index) override;
    bool getMaskVisibleFlg(UserUnitInfo* unit) override { return !selectCheck(unit); }
    void initialize() override;
    void initSubHeader() override;
    void onSceneInvisible() override;
};
