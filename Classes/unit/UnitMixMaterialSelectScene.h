#pragma once
#include "base/Ref.h"
#include "scene/MixMaterialSelectBaseScene.h"

// The unit fusion material list (scene id 2320): the material list of the
// base unit chosen on the base list, whose user unit id the navigation
// state holds; every answer about the target comes from that unit.
class UnitMixMaterialSelectScene : public MixMaterialSelectBaseScene {
public:
    static constexpr int SCENE_ID = 2320;
    static constexpr int BACK_SCENE_ID = 2310;
    static constexpr int CONNECT_SCENE_ID = 2340;
    static constexpr int MATERIAL_TAB = 2;

    static UnitMixMaterialSelectScene* create() { return new UnitMixMaterialSelectScene(); }
    UnitMixMaterialSelectScene();

    bool isSummoner() override { return false; }
    std::string getTargetUserId() override;
    int getTargetId() override;
    void getMixInfo(int& exp, int& skillExp, int& expCost, int& skillCost, int& expChance, int& skillChance) override;
    void getMixInfo(int kind, int id, int totalExp, int totalSkillExp, int& exp, int& skillExp, int& expCost,
                    int& skillCost, int& expChance, int& skillChance) override;
    int getCurrentLv() override;
    int getMaxLv() override;
    int getCurrentExp() override;
    int getNeedExp() override { return getNeedExp(getCurrentLv()); }
    int getNeedExp(int lv) override;
    int getRestExp() override;
    float getRestExpPer() override;
    int getQbExp() override;
    bool isHaveSQBSkill() override;
    bool isExistSQBSkill() override { return getSQBID() != 0; }
    int getMaxQBSkillLevel() override;
    int getCurrentQBSkillLevel() override;
    int getMaxSQBSkillLevel() override;
    int getCurrentSQBSkillLevel() override;
    int getQBID() override;
    int getSQBID() override;
    void drawBaseThumbnail(int layer, LayoutCache* layout, int tag, const std::string& key,
                           const engine::Vec2& offset) override;
    void pushBaseDetail() override;
    void changeConnectScene() override;

    std::vector<std::string> getFilterUserUnitIdList() override;
    void initialize() override;

    UserUnitInfo* getBaseUnit() const { return _base.get(); }
    // The base by the selected user unit id (also before initialize).
    void findBaseUnit();

private:
    engine::RefPtr<UserUnitInfo> _base;
};
