/*
 * Declares a mission result step that runs as a state machine: _state tells which step is on, and
 * the indexed helpers act on one challenge row at a time. A row's data is spread over parallel
 * containers, so one index has to mean the same challenge in all of them. Row keeps the text, the
 * label and a star flag beside the drawn sprites, so these are at hand without asking a node. The
 * completion reward stands outside those containers, with a record, row, star and banner of its
 * own.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "mission/MissionResultBaseScene.h"

// Forward declarations are enough here because the header only names these types through pointers
// and RefPtr; code that calls into them needs their full headers.
class SSAnime;
class GameSprite;

// The result step of the mission's challenges (11300): one row per
// challenge with its text, star, comment and reward, then the completion
// reward. Challenges cleared before show lit from the start; those cleared
// in this run are revealed one after another (star, hidden text, hidden
// reward, header count-up, new unit or arms presentation); the last one
// brings the completion banner and star. Next plays every reveal at once.
// Every per-challenge array is sized from the mission's challenge count.
class MissionResultRequirementScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11300;
    static constexpr const char* COMMON_LAYOUT = "layout/mission/MissionResultCommonCampus.csv";
    static constexpr const char* LAYOUT = "layout/mission/MissionResultRequirement.csv";
    static constexpr const char* TOUCH_RECT = "result_touch_rect";
    static constexpr const char* STAR_PROJECT = "quest_star.ssbp";
    static constexpr const char* BANNER_PROJECT = "spritestudio/battle_text/battle_text.ssbp";
    static constexpr int ROW_LAYER = 16;
    static constexpr int SCROLL_LAYER = 17;
    static constexpr int COMPLETE_LAYER = 18;
    static constexpr int DETAIL_LAYER = 20;
    static constexpr int ROW_TAG_BASE = 100;
    static constexpr int COMPLETE_TAG = 1000;
    static constexpr int STAR_SOUND = 36;
    static constexpr int COMPLETE_SOUND = 37;
    static constexpr int KIND_UNIT = 10;
    static constexpr int KIND_ARMS = 11;
    static constexpr int MASK_THUMBNAIL_TYPE = -1;

    // Numbering starts at 1, so 0 matches none of these steps.
    enum State {
        CHALLENGE_INIT = 1,
        CHALLENGE_UPDATE = 2,
        CHALLENGE_END = 3,
        COMPLETE_INIT = 4,
        COMPLETE_UPDATE = 5,
        COMPLETE_END = 6,
        WAIT = 7,
        SLIDE_OUT_INIT = 8,
        SLIDE_OUT_UPDATE = 9,
        SLIDE_OUT_END = 10,
        ALL_AT_ONCE = 11,
        PRESENTATIONS = 12,
        COMPLETE_AT_ONCE = 13,
    };

    // Derives from engine::Ref because RefVector and RefPtr share ownership by reference count.
    // Every number starts at 0 and every string empty, so a field the filling code leaves out
    // reads as that.
    struct ChallengeReward : public engine::Ref {
        int missionID = 0;
        int challengeID = 0;
        std::string text;
        std::string text2;
        std::string rewardName;
        int category = 0;
        int kind = 0;
        int itemID = 0;
        int count = 0;
        int extra = 0;
        int hidden = 0;
        int switchID = 0;
        int state = 0;
    };
    // Unlike a challenge's record it has no challenge id, texts or state: a single one is kept for
    // the whole mission, in _complete.
    struct CompleteReward : public engine::Ref {
        int missionID = 0;
        std::string rewardName;
        int category = 0;
        int kind = 0;
        int itemID = 0;
        int count = 0;
        int extra = 0;
        int switchID = 0;
        int hidden = 0;
    };

    MissionResultRequirementScene();
    // Declared here and defined elsewhere, so that releasing the SSAnime references happens where
    // that type can be complete.
    ~MissionResultRequirementScene() override;

    void initialize() override;
    // The empty body replaces the base behaviour, so a virtual call from the base does nothing in
    // this step.
    void initSubHeader() override {}
    void updateEvent() override;
    void setLayoutControl(LayoutControl* control) override;
    void setChallengeList(int rowLayer, int scrollLayer);
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;
    void pushNextResultButton() override;

    // Static, so the key can't depend on a scene's members; whoever holds the record can work it
    // out.
    static std::string getRewardCacheKey(const ChallengeReward* reward);
    bool isCompletedChallenge() const;
    bool isJustCompleteChallenge() const;
    // Needs the first condition without the second: if both hold, the completion counts as an old
    // one and this is false.
    bool isCompletedNow() const { return isJustCompleteChallenge() && !isCompletedChallenge(); }
    bool existCompleteReward() const;
    bool isNewlyCleared(int i) const;

    void challengeClearEffect(int i);
    void challengeMaskFadeout(int i);
    void challengeCompleteEffect();
    void completeMaskFadeout();
    // A new unit's (arms') presentation over the step; false when none opens.
    bool doDetailUnit(int unitID, int extra, int returnLayer);
    bool doDetailArms(int armsID, int returnLayer);

    // --- what the tests and the host read
    int getState() const { return _state; }
    int getChallengeCount() const { return _count; }
    // This and the next getters return references into the scene, not copies: they show later
    // changes and must not outlive it.
    const std::vector<int>& getBefore() const { return _before; }
    const std::vector<int>& getChallengeStates() const { return _states; }
    const engine::RefVector<ChallengeReward>& getRewards() const { return _rewards; }
    // Gives a borrowed pointer that is null while no completion record is set, so callers have to
    // test it.
    const CompleteReward* getCompleteReward() const { return _complete.get(); }
    // The text and reward label a row shows now.
    std::string getRowText(int i) const;
    std::string getRowRewardLabel(int i) const;
    std::string getCompleteRewardLabel() const;
    // The row's reward is masked (mask shown, thumbnail hidden).
    bool isRowMasked(int i) const;
    bool isRowStarLit(int i) const;
    // Either sign is enough: a live star animation, or the flag, which keeps the answer true after
    // the animation has been let go. The banner's getter works the same way.
    bool isCompleteStarLit() const { return _completeStar != nullptr || _completeStarLit; }
    bool hasCompleteBanner() const { return _banner != nullptr || _bannerShown; }
    bool isLongTouchEnabled() const { return _longTouch; }
    int getPresentationsPushed() const { return _presentations; }

private:
    struct Row {
        std::vector<GameSprite*> masks;   // held by the row layer
        std::vector<GameSprite*> thumbs;  // held by the row layer
        std::string text;
        std::string rewardLabel;
        bool starLit = false;
    };

    // Only stores the value. There is no hook on entering or leaving a state, so any set-up has to
    // be done by the code that handles that state.
    void changeState(int state) { _state = state; }
    bool layersSliding() const;
    bool waitCounter();
    bool repeating() const;
    void drawRow(int j, int rowLayer);
    void drawCompleteRow();
    void placeLabel(int layer, const std::string& group, const std::string& name, const std::string& text, int align,
                    float x, float y);
    std::string rewardLabel(const std::string& name, int category, int kind, int id, int count, bool masked) const;
    void setRowLabel(int i, const std::string& label);
    void setRowText(int i, bool revealed);
    // Takes the Row itself and not an index, so it can serve _completeRow as well as an entry of
    // _rows.
    void unmaskRow(Row& row, bool fade, const std::function<void()>& then);
    void startRowStar(int i);
    void startCompleteStar();
    void startBanner();
    void presentReward(int kind, int id, int extra);
    bool presentChallenge(int i);
    void afterChallenges();
    void updateAllAtOnce();
    void updatePresentations();
    void updateCompleteAtOnce();
    void stopAnimes();
    void openDetail(int category, int id, int extra, bool completion);
    engine::Vec2 starPosition(int i) const;
    float rowOffset(int j) const;

    // Set from construction, so the scene already stands at its first step before initialize runs.
    int _state = CHALLENGE_INIT;
    int _count = 0;
    int _current = 0;
    int _remaining = 0;
    int _detailIndex = 0;
    int _detailRemaining = 0;
    std::vector<int> _before;
    std::vector<int> _states;
    std::vector<Row> _rows;
    Row _completeRow;
    // These references keep the animations alive on their own account, unlike the raw sprite
    // pointers in Row, which are good only while the layer holds the sprites.
    std::vector<engine::RefPtr<SSAnime>> _stars;
    engine::RefPtr<SSAnime> _completeStar;
    engine::RefPtr<SSAnime> _banner;
    engine::RefVector<ChallengeReward> _rewards;
    engine::RefPtr<CompleteReward> _complete;
    std::vector<std::string> _cacheKeys;
    bool _busy = false;
    bool _skipAll = false;
    bool _longTouch = false;
    bool _completeStarLit = false;
    bool _bannerShown = false;
    bool _presentationPending = false;
    int _wait = 0;
    int _presentations = 0;
};
