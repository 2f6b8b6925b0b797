#pragma once
#include <string>

#include "base/Ref.h"
#include "lib/anime/SSAnime.h"
#include "ui/SpriteButton.h"
#include "master/PassiveSkillMst.h"
#include "summon/ArmsSkillListBaseScene.h"

class ArmsMst;

// Learning arms skills with the summoner's EP: for the summoner chosen in
// the row on top, every arms skill it may learn now, each with its price
// and a learn button that opens the confirmation. Back goes to the unit
// menu.
class ArmsSkillLearnScene : public ArmsSkillListBaseScene {
public:
    static constexpr int SCENE_ID = 24040;
    static constexpr int BACK_SCENE_ID = 2000;
    static constexpr int CONFIRM_LAYER = 73;
    static constexpr float POSSESSION_RIGHT = 430;
    static constexpr const char* POSSESSION_FRAME = "c_label_orange17_possessionep.png";

    ArmsSkillLearnScene();
    static ArmsSkillLearnScene* create();

    SkillList getSkillList() override;
    ArmsSkillView* createView(int layer, float x, float y, ArmsSkillMst* skill) override;
    void onChangeSummoner(int summonerId) override;
    void onCustomEvent() override;
    // As the learn button's event does: the confirmation for the skill.
    void touchLearn(int skillId);

    void initConnect() override;
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return true; }

    // Null when none is being confirmed.
    ArmsSkillMst* getConfirmSkill() const { return _confirmSkill.get(); }

protected:
    void onRowReused(ArmsSkillView* row) override;

private:
    engine::RefPtr<ArmsSkillMst> _confirmSkill;
};

// The yes/no dialog over the learning list: the skill, the arms it comes
// from, the price and the EP held. Yes sends the learning, and once the
// server took it records the skill, plays the learning animation and
// closes when it stops. A refused or failed learning records nothing and
// gives both buttons back.
class ArmsSkillLearnConfirmScene : public GameScene {
public:
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int LEARN_SE = 36;
    static constexpr int ANIME_Z = 10;
    static constexpr const char* ANIME_PACKAGE = "enchant_get.ssbp";
    static constexpr const char* ANIME_NAME = "enchant_get/anime";
    static constexpr const char* MASK_NAME = "arms_skill_learn_mask";

    ArmsSkillLearnConfirmScene();
    ~ArmsSkillLearnConfirmScene() override;

    // Mask on layer, the dialog on the two layers above it.
    void setParam(int layer, ArmsSkillMst* skill, int summonerId);
    // Appends the skill to the summoner's learned list (making the
    // summoner's record when it has none) and takes it off its learnable list.
    static void getArmsSkillProc(int summonerId, int skillId);

    void touchYes();
    void touchNo();

    void initialize() override;
    void initSubHeader() override {}
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool checkConnectResult() override;
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    int getMaskLayer() const { return _maskLayer; }
    int getDrawLayer() const { return _maskLayer + 1; }
    int getLastLayer() const { return _maskLayer + 2; }
    ArmsSkillMst* getSkill() const { return _skill.get(); }
    int getSummonerID() const { return _summonerId; }
    int getPrice() const;
    int getHeldEp() const;
    // The arms the skill comes from, null when no arms lists it.
    const ArmsMst* getOriginArms() const;
    SpriteButton* getYesButton() const { return _yes.get(); }
    SpriteButton* getNoButton() const { return _no.get(); }
    bool isRequested() const { return _requested; }
    bool isClosing() const { return _closing; }
    SSAnime* getAnime() const { return _anime.get(); }
    bool isAnimeStarted() const { return _animeStarted; }

private:
    void setButtonsEnable(bool on);
    void dropAnime();

    int _maskLayer = 73;
    engine::RefPtr<ArmsSkillMst> _skill;
    int _summonerId = 1;
    engine::RefPtr<SpriteButton> _yes;
    engine::RefPtr<SpriteButton> _no;
    bool _requested = false;
    bool _closing = false;
    bool _animeStarted = false;
    bool _shown = false;
    engine::RefPtr<SSAnime> _anime;
};
