#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "scene/GameScene.h"
#include "scene/MixResultStatus.h"

class CProgressBar;
class GameSprite;
class SSAnime;
class SpriteButton;
class StringLabel;
class UnitStatusInfo;

// The presentation of a fusion's result: the fusion animation with its
// success text, the comment, the status panel sliding in, the experience
// gauge counted level by level with each level's rise and openings, the
// skill gauge with its level-ups, a skip and the next button. Derived
// scenes answer for the target.
class MixPlayScene : public GameScene {
public:
    static constexpr int MASK_LAYER = 2;
    static constexpr int ILLUST_LAYER = 3;
    static constexpr int FUSION_LAYER = 5;
    static constexpr int FIGURE_LAYER = 6;
    static constexpr int COMMENT_LAYER = 8;
    static constexpr int PANEL_LAYER = 9;
    static constexpr int CLEAR_LAYER = 10;
    static constexpr int AFTER_LAYER = 11;
    static constexpr int EFFECT_LAYER = 13;
    static constexpr int BUTTON_LAYER = 15;
    static constexpr int SKIP_TAG = 1;
    static constexpr int COUNT_WAIT = 30;
    static constexpr float EXP_PERCENT = 4.0f;
    static constexpr float SKILL_PERCENT = 2.0f;
    static constexpr const char* LAYOUT = "layout/unit/UnitMixPlay.csv";
    static constexpr const char* PROJECT = "unit_animation.ssbp";
    static constexpr const char* QB_ICON = "c_label_yellow22_qblv.png";
    static constexpr const char* SQB_ICON = "c_label_yellow22_sqblv.png";
    enum Opening { OPEN_BONUS = 0, OPEN_ENCHANT = 1, OPEN_SQB = 2, OPEN_WSPHERE = 3 };

    // The comment box over the result, installed by the floor that builds
    // it; without one no comment is shown.
    using CommentMaker = std::function<void(int layer, const std::string& text, const engine::Rect& area)>;
    static void setCommentMaker(CommentMaker maker);

    MixPlayScene();
    ~MixPlayScene() override;

    void initialize() override;
    void loadFiles() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The panel's controls are looked up by name.
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

    // A touch that ended elsewhere than on the skip button (any touch in
    // states 2 and 3), and one on it.
    void tap(bool withSound = true);
    void skip();

#ifndef NDEBUG
    // Developer builds only: the stores filled for a preview without a fusion.
    virtual void setDummyData() = 0;
#endif
    virtual int getNextSceneID() = 0;
    virtual int getBaseStatusPoint(int) { return 0; }
    virtual int getStatusPoint(int) { return 0; }
    virtual bool isGetStatusPointLv(int) { return false; }
    virtual bool isOpenEnchantLv(int) { return false; }
    virtual std::string getComment() { return ""; }
    virtual UnitStatusInfo* getStatusInfo() = 0;
    virtual int getSqbMaxLv() = 0;
    virtual int getQbMaxLv() = 0;
    virtual int getSqbSkillID() = 0;
    virtual int getQbSkillID() = 0;
    virtual int getRestExp(int level, int exp) = 0;
    virtual float getRestExpPer() = 0;
    virtual float getRestExpPer(int level, int exp) = 0;
    virtual std::string getRestExpForString() = 0;
    virtual std::string getRestExpForString(int level, int exp) = 0;
    virtual int getLvUpNeedUnitExp(int level) = 0;
    virtual void drawBaseUnit(int layer, float x, float y) = 0;
    virtual void drawUnitIllust(int layer, float x, float y, int opacity) = 0;
    virtual float getBottomButtonOffsety() { return 0; }

    // Read from the stores; also run by initialize.
    void parseMixResult();
    void changeNextScene();

    int getPlayState() const { return playState; }
    const engine::RefVector<MixResultStatus>& getLevelStatusList() const { return levelStatusList; }
    int getShownLevel() const { return shownLevel; }
    int getShownExp() const { return shownExp; }
    int getRestGainExp() const { return restGainExp; }
    int getShownSkillLevel() const { return shownSkillLevel; }
    int getShownSkillLevelLabel() const { return shownSkillLevelLabel; }
    int getShownSkillId() const { return shownSkillId; }
    int getShownSkillExp() const { return shownSkillExp; }
    int getSkillMaxLv() const { return skillMaxLv; }
    const std::vector<int>& getSkipQueue() const { return skipQueue; }
    const std::string& getSkillIconFrame() const { return skillIconFrame; }
    const std::string& getRestLabelText() const { return restText; }
    float getExpGaugePercent() const { return expPercent; }
    float getSkillGaugePercent() const { return skillPercent; }
    bool isSkipButtonShown() const { return skipShown; }
    bool isNextButton() const { return nextButton; }
    // Openings and texts in the order they were played.
    const std::vector<std::string>& getPlayedAnimes() const { return played; }
    // The level records a status panel last showed: current and after.
    int getNowStatusLevel() const { return nowLevel; }
    bool isNowStatusFinal() const { return nowFinal; }
    const std::vector<std::string>& getAfterRises() const { return afterRises; }

    bool checkSQBAnime(int level) const;
    bool checkWSphereAnime(int skillId, int level);

protected:
    void updateRestExp();
    void updateSkillRestExp();
    void drawInitImg();
    void drawNowStatus(int level, bool final);
    void drawAfterStatus(int from, int to);
    void drawRises(const MixResultStatus* from, const MixResultStatus* to);
    void drawParamUpStatus();
    void drawQBUpStatus();
    void setSkipAnime();

    int playState = 0;
    int waitFrame = 0;
    std::vector<int> beforeList;
    int levelBefore = 0, expBefore = 0, skillExpBefore = 0;
    engine::RefVector<MixResultStatus> levelStatusList;
    int levelAfter = 0, expAfter = 0, qbExpAfter = 0;
    int shownLevel = 0, shownExp = 0;
    int gainExp = 0, restGainExp = 0;
    int hpBefore = 0, atkBefore = 0, defBefore = 0, mdefBefore = 0;
    int hpAfter = 0, atkAfter = 0, defAfter = 0, mdefAfter = 0;
    int skillMaxLv = 0;
    int qbLevelBefore = 0, qbLevelAfter = 0, sqbLevelBefore = 0, sqbLevelAfter = 0;
    int shownSkillLevel = 0, shownSkillLevelLabel = 0, shownSkillId = 0;
    int gainSkillExp = 0, shownSkillExp = 0, restGainSkillExp = 0;
    int sphereCntBefore = 0, sphereCntAfter = 0;
    int statusPointBefore = 0, statusPointAfter = 0;
    int successType = 0;
    std::vector<int> skipQueue;
    engine::RefPtr<UnitStatusInfo> statusInfo;

private:
    int before(size_t index) const { return index < beforeList.size() ? beforeList[index] : 0; }
    MixResultStatus* recordOf(int level) const;
    // A player of the package; null when it could not start (it counts as
    // ended at once, so a missing animation never holds the sequence).
    SSAnime* play(const std::string& name, float x, float y, int layer, int z = 0);
    void removeAnime(SSAnime*& player);
    void onLabel(SSAnime* player, const std::string& label);
    void onEnd(SSAnime* player);
    void runState();
    void playOpening(int state, const std::string& name, int sound);
    void showSkip(bool shown);
    engine::Vec2 centreOf(const std::string& control) const;

    SSAnime* fusionAnime = nullptr;
    SSAnime* textAnime = nullptr;
    SSAnime* levelAnime = nullptr;
    SSAnime* skillAnime = nullptr;
    SSAnime* openAnime = nullptr;
    bool onSqb = false;
    bool textShown = false;
    bool tapped = false;
    bool textEvent = false;
    bool openStopped = false;
    bool openEnded = false;
    [[maybe_unused]] bool levelEnded = false;
    bool skillEnded = false;
    bool textEnded = false;
    bool leaving = false;
    bool skipShown = false;
    bool nextButton = false;
    std::string skillIconFrame;
    std::string restText;
    float expPercent = 0;
    float skillPercent = 0;
    std::vector<std::string> played;
    int nowLevel = 0;
    bool nowFinal = false;
    std::vector<std::string> afterRises;
    SpriteButton* skipButton = nullptr;
    CProgressBar* expGauge = nullptr;
    CProgressBar* skillGauge = nullptr;
    StringLabel* restLabel = nullptr;
    GameSprite* skillIcon = nullptr;
};
