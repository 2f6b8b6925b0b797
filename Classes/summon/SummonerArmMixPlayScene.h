#pragma once
#include <string>

#include "scene/MixPlayScene.h"

class ArmsImageMst;
class ArmsMst;
class UserArmsInfo;

// The result of an arms fusion (scene id 21330): the selected arms as the
// reply left it, its summoner's figure and picture in that arms, the gauges
// by the arms exp curve; an arms skill opens at the levels that teach one.
// Ends on the base choice.
class SummonerArmMixPlayScene : public MixPlayScene {
public:
    static constexpr int SCENE_ID = 21330;
    static constexpr int BASE_SCENE_ID = 21310;
    static constexpr float FIGURE_SIZE = 64;
    static constexpr float FIGURE_SCALE = 1.8f;

    static SummonerArmMixPlayScene* create() { return new SummonerArmMixPlayScene(); }
    SummonerArmMixPlayScene();

    UserArmsInfo* getArms() const;
    ArmsMst* getArmsMst() const;
    ArmsImageMst* getArmsImage() const;

#ifndef NDEBUG
    // The preview needs a real fusion: nothing to fill.
    void setDummyData() override {}
#endif
    int getNextSceneID() override { return BASE_SCENE_ID; }
    bool isOpenEnchantLv(int level) override;
    UnitStatusInfo* getStatusInfo() override;
    int getSqbMaxLv() override;
    int getQbMaxLv() override;
    int getSqbSkillID() override;
    int getQbSkillID() override;
    int getRestExp(int level, int exp) override;
    float getRestExpPer() override;
    float getRestExpPer(int level, int exp) override;
    std::string getRestExpForString() override;
    std::string getRestExpForString(int level, int exp) override;
    int getLvUpNeedUnitExp(int level) override;
    void drawBaseUnit(int layer, float x, float y) override;
    void drawUnitIllust(int layer, float x, float y, int opacity) override;
    float getBottomButtonOffsety() override { return -64; }

    void initSubHeader() override {}

private:
    int armsId() const;
};
