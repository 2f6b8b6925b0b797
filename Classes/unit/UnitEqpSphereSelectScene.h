#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class UserUnitInfo;

// The sphere choice of one unit (scene id 2510), pushed over a unit list or
// the unit detail page: which unit, whose spheres (function type), on which
// layers, and the slot chosen on the detail page.
// Least form: the parameters and the way back only; not yet the sphere list,
// its rows, the equip rules, the badges, the sort, filter and search.
class UnitEqpSphereSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2510;

    static UnitEqpSphereSelectScene* create() { return new UnitEqpSphereSelectScene(); }
    UnitEqpSphereSelectScene();

    // An empty id leaves the scene without a unit; layers base + 1 to base + 4.
    void setParam(const std::string& userUnitId, int layerBase, int functionType);
    // The 1-based slot chosen on the detail page; 0 for none.
    void setSelectFrame(int slot) { _selectSlot = slot; }

    UserUnitInfo* getUnit() const { return _unit.get(); }
    int getFunctionType() const { return _functionType; }
    int getLayerBase() const { return _layerBase; }
    int getSelectFrame() const { return _selectSlot; }

    bool touchBackPressed() override;

private:
    engine::RefPtr<UserUnitInfo> _unit;
    int _functionType = 1;
    int _layerBase = 2;
    int _selectSlot = 0;
};
