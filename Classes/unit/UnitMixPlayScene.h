#pragma once
#include "scene/MixPlayScene.h"

class UnitMst;
class UserUnitInfo;

// The result of a unit fusion (scene id 2330): the presentation for the
// selected base unit as it is after the fusion.
class UnitMixPlayScene : public MixPlayScene {
public:
    static constexpr int SCENE_ID = 2330;
    static constexpr int BASE_SCENE_ID = 2310;

    static UnitMixPlayScene* create() { return new UnitMixPlayScene(); }
    UnitMixPlayScene();

    void initialize() override;
    void initSubHeader() override {}

#ifndef NDEBUG
    // The developer preview: a fixed unit and result written into the stores.
    void setDummyData() override;
#endif
    int getNextSceneID() override { return BASE_SCENE_ID; }
    int getBaseStatusPoint(int level) override;
    int getStatusPoint(int level) override;
    bool isGetStatusPointLv(int level) override;
    std::string getComment() override;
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

private:
    UserUnitInfo* unit() const;
    const UnitMst* master() const;
    int unitId() const;
};
