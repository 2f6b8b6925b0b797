#pragma once
#include "base/Ref.h"
#include "scene/MixMaterialSelectBaseScene.h"

class ArmsMst;
class UserArmsInfo;

// The arms fusion material list (scene id 21320): the materials for the arms
// chosen on the base choice, whose user arms id the navigation state holds;
// every answer about the target comes from that arms and its record.
class SummonerArmMixMaterialListScene : public MixMaterialSelectBaseScene {
public:
    static constexpr int SCENE_ID = 21320;
    static constexpr int BACK_SCENE_ID = 21310;
    static constexpr int CONNECT_SCENE_ID = 21331;
    static constexpr int MATERIAL_TAB = 2;
    static constexpr int DETAIL_LAYER = 8;
    static constexpr int THUMBNAIL_Z = 105;

    static SummonerArmMixMaterialListScene* create() { return new SummonerArmMixMaterialListScene(); }
    SummonerArmMixMaterialListScene();

    // The target by the selected user arms id (also before initialize).
    void findTarget();
    UserArmsInfo* getTarget() const { return _arms.get(); }
    ArmsMst* getTargetMst() const;
    // What the fusion result compares with: status, level, exp and skill levels.
    static std::vector<int> beforeMixStatusOf(UserArmsInfo* arms);

    bool isSummoner() override { return true; }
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
    bool isExistSQBSkill() override;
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
    int addFirstListNum() override { return 0; }
    void addFirstListDraw(int, int) override {}

    void initialize() override;
    void initSubHeader() override;

private:
    engine::RefPtr<UserArmsInfo> _arms;
};
