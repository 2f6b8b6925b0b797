#pragma once
#include <set>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "mission/MissionResultCounts.h"
#include "mission/MissionResultRoute.h"
#include "scene/GameScene.h"
#include "ui/GraphicUtils.h"

class ArmsMst;
class BitmapLabelEx;
class GameSprite;
class SSAnime;
class SpriteButton;
class StringLabel;
class StringLabelList;
class UnitMst;

// The base of every result step after a mission battle: the step id, the
// auto-advance and skip flags, the frame the steps share (Next button,
// cancel-repeat button, dimming mask, kept in static slots from step to
// step), the header count-ups of rewards, the new unit and arms checks,
// the reward categories and their thumbnails, and the choice of the next
// step and of the return scene.
class MissionResultBaseScene : public GameScene {
public:
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int NEXT_BUTTON_TAG = 999997;
    static constexpr int NEXT_BUTTON_LAYER = 3;
    static constexpr int CANCEL_REPEAT_TAG = 999998;
    static constexpr int CANCEL_REPEAT_LAYER = 2;
    static constexpr int MASK_LAYER = 2;
    static constexpr int MASK_OPACITY = 89;
    // The digits of the boost magnification: 10 x 20 cells, 1 to 9 first, then 0 and the point.
    static constexpr const char* BOOST_DIGIT_SHEET = "magnification_number_s_red.png";
    static constexpr float BOOST_DIGIT_WIDTH = 10;
    static constexpr float BOOST_DIGIT_HEIGHT = 20;
    static constexpr float BOOST_PARAM_RISE = 18;
    // Debug builds of the chain show every step; off in the game.
    static bool RESULT_DEBUG_MODE;

    // The step id is also the scene id.
    explicit MissionResultBaseScene(int stepID);
    ~MissionResultBaseScene() override;

    // --- the shared frame
    static void setNextResultBg(SpriteButton* button);
    static SpriteButton* getNextResultBg();
    static void setCancelRepeatButton(SpriteButton* button);
    static SpriteButton* getCancelRepeatButton();
    static void setResultMask(GameSprite* mask);
    static GameSprite* getResultMask();
    // Lets go of all three (the chain's end, or a test's).
    static void clearResultSlots();

    int getStepID() const { return _stepID; }
    void setStepID(int id) { _stepID = id; }
    bool isAutoAdvance() const { return _autoAdvance; }
    void setAutoAdvance(bool on) { _autoAdvance = on; }
    bool isSkipRequested() const { return _skip; }
    void setSkipRequested(bool on) { _skip = on; }

    // --- scene framework
    // No request and no download of their own.
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void initialize() override {}
    // The steps' sheets, without a loading scene.
    void loadFiles() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;

    void slideInLayer(int layer) { slideInLayerFromRight(layer, 0.3f, 0); }
    void slideOutLayer(int layer) { slideOutLayerToLeft(layer, 0.3f, 0); }
    // One canvas width across, after the delay, eased out at rate 2, then
    // 0.2 s of rest: in places the node a width to the right and brings it
    // back where it stood; out takes it a width to the left.
    void moveActionSprite(GameSprite* sprite, float duration, bool in, float delay);
    void moveActionLabel(StringLabel* label, float duration, bool in, float delay);
    void moveActionLabel(StringLabelList* label, float duration, bool in, float delay);
    void moveActionBitmapLabelEx(BitmapLabelEx* label, float duration, bool in, float delay);
    // Labels and sprites sized by a cached layout entry (a label's font size
    // is the entry's fifth field), put on the layer and slid in from the
    // right over 0.3 s; a number slides only when its anchor's x is 0 or 1.
    // Null when the entry is not cached.
    StringLabel* setMoveLabel(int layer, const std::string& layoutName, const std::string& text);
    StringLabel* setMoveNum(int layer, const std::string& layoutName, int number);
    StringLabel* setMoveNum(int layer, const std::string& layoutName, int number, const engine::Vec2& anchor);
    GameSprite* setMoveSprite(int layer, const std::string& layoutName, GameSprite* sprite);
    // Faster while the chain advances by itself.
    float getDelayTime(float t) const { return _autoAdvance ? t / 3 : t; }

    // A mission whose steps would show nothing: only mini-game missions skip.
    static bool checkAllResultSkip();
    // The mission was not played to its end.
    static bool isGiveUp();

    // What the stores say for the step and return decisions.
    static mission_result::StepFacts gatherStepFacts();
    static mission_result::ReturnFacts gatherReturnFacts();

    // Opens the step after `step` (the chain's end after 11700).
    void changeNextScenes(int step);

    // --- the run's rewards
    static int getRewardZod();
    static int getRewardSP();
    static int getRewardUnitEXP();
    static int getRewardEXP();
    // The clear bonus's rank exp (kind 70), premium currency (90) and Zod
    // (30), summed over the mission's reward sets; 0 without the bonus.
    static int getRewardBonusEXP();
    static int getRewardBonusDia();
    static int getRewardBonusZod();
    // The mission's chosen items that are boost items, in their chosen order.
    static std::vector<int> getBoostItemIDs();
    // 1 + N / 100 for the N before ":" in the item's second effect entry;
    // 1 for an item the table lacks.
    static float getMagnificationOfBoostItem(int itemID);
    // That of the first boost item id that is not 0; 1 without one.
    static float getBoostMagnification();
    // The boost label beside the Next button, when a boost raises anything.
    void drawBoostInfo();
    void setBoostInfoVisible(bool visible);
    // "experience_point.png", the item's magnification in the digit sheet's
    // cells (one decimal when it has a fraction), "several_time_s.png": one
    // line 18 above the entry's top, centred on the canvas. The sprites in
    // the order drawn; none when the entry is not cached.
    GraphicUtils::SpriteList setBoostParam(int layer, const std::string& layoutName, int itemID);

    // --- the header count-ups
    // Counts amount of category 4 (Zod, held to the master maximum), 18
    // (rank exp, with the level rises) or 1 (premium currency) onto the
    // header from its current value, amount / 15 a frame; others do nothing.
    void refreshHeaderWithResult(int category, int amount);
    bool isHeaderCounting() const { return !_headerCounts.empty(); }
    // Advances the header count-ups; a step's own work waits while they run.
    void updateEvent() override;
    static constexpr int RANK_UP_SOUND = 33;

    // --- rewards
    // True once per unit (arms) id while the player's newest copy carries new flag 2.
    bool checkNewUnitReward(const UnitMst* unit);
    bool checkNewArmsReward(const ArmsMst* arms);
    static int getCategoryType(int kind, int id);
    // The frames and small icon of categories 1 to 4 and 18 to 21, cached under key.
    GraphicUtils::SpriteList drawCategoryThumbnail(int layer, int z, float x, float y, float w, float h, int tag,
                                                   const std::string& key, int category);
    // A reward's thumbnail by its category; nothing for an unknown one.
    GraphicUtils::SpriteList drawRewardThumbnail(int layer, int z, float x, float y, float w, float h, int tag,
                                                 const std::string& key, int category, int id, int switchID);

    // --- the rank-up animation the steps share
    // Over the canvas centre, stopping itself at its end.
    // The cancel-repeat button of a step: the OK sound and the cancel check, opened as from a result.
    void pushRepeatCancelCheck();
    // A counting step's jump to its final values; nothing by default.
    virtual void pushNextResultButton() {}
    // A counting step's touch inside its area, with the OK sound: the cancel check, Next (true: the
    // step leaves), or a tap that jumps to the end while counting and otherwise lets a waiting step on.
    bool answerStepTouch(engine::Touch* touch, bool counting);
    // A counting step's back key: the jump to the end while counting; afterwards, like Next (true).
    bool answerStepBack(bool counting);
    void playRankUpAnime();
    void stopRankUpAnime();
    // Hides and removes the rank-up effect, if any.
    void removeRankupEffect() { stopRankUpAnime(); }
    // While rank exp is being counted, a playing rank-up effect is stopped and removed.
    void rankUpEffectSkip();
    SSAnime* getRankUpAnime() const { return _rankUpAnime.get(); }
    // Stops and hides it, with its end callback gone and out of the animation list.
    static void stopSsbpAnime(SSAnime* anime);

private:
    void moveActionNode(engine::Node* node, float duration, bool in, float delay);
    void returnFromChain();
    void applyHeaderCount(const mission_result::HeaderCount& count, int added);

    int _stepID = 0;
    engine::RefPtr<SSAnime> _rankUpAnime;
    bool _autoAdvance = false;
    bool _skip = false;
    std::vector<mission_result::HeaderCount> _headerCounts;
    std::set<int> _checkedUnits;
    std::set<int> _checkedArms;
};
