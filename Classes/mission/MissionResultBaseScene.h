#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "mission/MissionResultRoute.h"
#include "scene/GameScene.h"

class GameSprite;
class SSAnime;
class SpriteButton;

// The base of every result step after a mission battle: the step id, the
// auto-advance and skip flags, the frame the steps share (Next button,
// cancel-repeat button, dimming mask, kept in static slots from step to
// step) and the choice of the next step and of the return scene.
// Least form: the header count-ups, the reward thumbnails and the new
// unit and arms checks are not here yet; they come with the steps that
// call them.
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

    int _stepID = 0;
    engine::RefPtr<SSAnime> _rankUpAnime;
    bool _autoAdvance = false;
    bool _skip = false;
};
