#pragma once
#include "base/Ref.h"
#include "scene/EvoPlayScene.h"

class UnitClassUpMst;
class UnitDotView;
class UnitMst;
class UserUnitInfo;

// The play of a unit's evolution (scene id 2430): the selected unit as the
// reply left it, evolved; the figure before evolution is the class-up
// record's unit. Ends on the evolution list.
class UnitEvoPlayScene : public EvoPlayScene {
public:
    static constexpr int SCENE_ID = 2430;
    static constexpr int LIST_SCENE_ID = 2400;
    static constexpr int GET_LAYER_OFFSET = 3;
    static constexpr int DETAIL_LAYER = 3;
    static constexpr float FIGURE_SIZE = 64;
    static constexpr float FIGURE_SCALE = 1.8f;

    static UnitEvoPlayScene* create() { return new UnitEvoPlayScene(); }
    UnitEvoPlayScene();
    ~UnitEvoPlayScene() override;

    UserUnitInfo* getUnit() const { return _unit.get(); }
    UnitClassUpMst* getClassUpMst() const { return _classUp.get(); }
    UnitMst* getAfterMst() const { return _after.get(); }
    UnitDotView* getBaseUnitView() const { return _baseUnit.get(); }

    // --- EvoPlayScene
    void pushGetScene() override;
    void pushDetailScene() override;
    void returnListScene() override;
    void drawBaseUnit(int layer, float x, float y) override;
    void removeBaseUnit() override;

    void initialize() override;

private:
    engine::RefPtr<UserUnitInfo> _unit;
    engine::RefPtr<UnitClassUpMst> _classUp;
    engine::RefPtr<UnitMst> _after;
    engine::RefPtr<UnitDotView> _baseUnit;
};

// A bare screen of the arms evolution with the plain game scene's
// behaviour; nothing creates it (the arms play derives from EvoPlayScene).
class ArmsEvoPlayScene : public GameScene {
public:
    ArmsEvoPlayScene() : GameScene(EvoPlayScene::SUB_HEADER_LAYER) { setName("ArmsEvoPlayScene"); }
};
