#pragma once
#include "base/Ref.h"
#include "scene/EvoPlayScene.h"

class ArmsClassUpMst;
class ArmsMst;
class SummonerDotView;
class UserArmsInfo;
class UserSummonerInfo;

// The play of an arms' evolution: the selected arms as the reply left it,
// evolved; the figure before evolution is its summoner wearing the recipe's
// source arms. Ends on the evolution list.
class SommonerArmEvoPlayScene : public EvoPlayScene {
public:
    static constexpr int LIST_SCENE_ID = 21200;
    static constexpr int GET_LAYER_OFFSET = 3;
    static constexpr int DETAIL_LAYER = 3;
    static constexpr int FUNCTION_TYPE = 1;
    static constexpr float FIGURE_SIZE = 64;
    static constexpr float FIGURE_SCALE = 1.8f;

    static SommonerArmEvoPlayScene* create() { return new SommonerArmEvoPlayScene(); }
    SommonerArmEvoPlayScene();
    ~SommonerArmEvoPlayScene() override;

#ifndef NDEBUG
    // The developer preview: a fixed arms selected.
    void setDummyData();
#endif

    UserArmsInfo* getArms() const { return _arms.get(); }
    ArmsClassUpMst* getRecipe() const { return _recipe.get(); }
    ArmsMst* getAfterMst() const { return _after.get(); }
    UserSummonerInfo* getSummonerInfo() const { return _summoner.get(); }
    SummonerDotView* getBaseUnitView() const { return _baseUnit.get(); }

    // --- EvoPlayScene
    void pushGetScene() override;
    void pushDetailScene() override;
    void returnListScene() override;
    void drawBaseUnit(int layer, float x, float y) override;
    void removeBaseUnit() override;

    void initialize() override;

private:
    engine::RefPtr<UserArmsInfo> _arms;
    engine::RefPtr<ArmsClassUpMst> _recipe;
    engine::RefPtr<ArmsMst> _after;
    engine::RefPtr<UserSummonerInfo> _summoner;
    engine::RefPtr<SummonerDotView> _baseUnit;
};
