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
class GameSprite;
class SSAnime;
class SpriteButton;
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
    // Moves a label in from one screen width to the right (eased out) after
    // the delay, then waits 0.2 s.
    void moveActionLabel(engine::Node* label, float duration, bool fromRight, float delay);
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
    SSAnime* getRankUpAnime() const { return _rankUpAnime.get(); }
    // Stops and hides it, with its end callback gone and out of the animation list.
    static void stopSsbpAnime(SSAnime* anime);

private:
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
