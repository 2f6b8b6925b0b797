#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"
#include "ui/GraphicUtils.h"

class GameLayer;
class MissionMst;
class SSAnime;

// The dialog listing a mission's challenges (condition, star and reward of
// each) and the reward for completing them all, pushed over the mission
// check screen and the mission plates. Hidden rewards stay masked until
// earned; a long touch on a reward opens its detail.
class MissionRequirementScene : public GameScene {
public:
    static constexpr const char* LAYOUT = "layout/mission/MissionResultRequirement.csv";
    static constexpr int COMPLETE_REWARD_TAG = 1000;
    static constexpr int ROW_TAG_BASE = 100;
    static constexpr float ROW_GAP = 10;
    static constexpr int SCROLL_FROM_ROWS = 4;
    static constexpr int MASK_ALPHA = 220;
    static constexpr float STAR_LEFT = 14;
    static constexpr const char* MASK_CHARACTER = "？";

    // One reward row of a challenge.
    class ChallengeReward : public engine::Ref {
    public:
        int challengeNo = 0;
        int challengeValue = 0;
        std::string conditionText;
        std::string secondText;
        std::string rewardName;  // as shown: masked while hidden
        int categoryType = 0;
        int rewardKind = 0;
        int rewardId = 0;
        int rewardCount = 0;
        int rewardExtra = 0;
        int hiddenFlag = 0;  // above 0: hidden until earned
        int switchValue = 0;
        bool cleared = false;
        bool isShown() const { return hiddenFlag <= 0 || cleared; }
    };
    // The reward for completing every challenge.
    struct CompleteReward {
        bool exists = false;
        std::string rewardName;
        int categoryType = 0;
        int rewardKind = 0;
        int rewardId = 0;
        int rewardCount = 0;
        int rewardExtra = 0;
        int hiddenFlag = 0;
        int switchValue = 0;
    };

    MissionRequirementScene();
    ~MissionRequirementScene() override;

    // The five layers are baseLayer + 1 (mask) to + 5 (details opened here).
    void setParam(MissionMst* mission, int baseLayer, float subHeaderOffset);
    // Looks the mission up; an unknown id leaves the screen with nothing to list.
    void setParam(int missionId, int baseLayer, float subHeaderOffset);

    // The thumbnail category of a reward.
    static int getCategoryType(int rewardKind, int id);
    static std::string getRewardCacheKey(const ChallengeReward* row);
    // One mask character per UTF-8 character of the text.
    static std::string maskText(const std::string& text);
    // The condition with its "<...>" parts shown, or masked while not cleared.
    static std::string conditionText(const std::string& text, bool cleared);
    // The cleared flags of challenges 1..count from a clear record's "," list.
    static std::vector<bool> clearedFlags(const std::string& clearText, int count);

    // Every challenge cleared (true without challenges).
    bool isCompletedChallenge() const;
    // 1000 on the completion reward, a row's index on its reward, else -1.
    int checkReqireTouch(engine::Touch* touch);
    void setZorderWithLayer(engine::Node* node, int layer, int z);
    // The small icon of categories 1 to 4 and 18 to 21 on its frame.
    GraphicUtils::SpriteList drawCategoryThumbnail(int layer, int z, float x, float y, float w, float h, int tag,
                                                   const std::string& key, int category);

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override {}

    // Opens the detail of row i (or of the completion reward for 1000) when
    // its reward is shown; whether one was opened.
    bool openRewardDetail(int index);

    // --- what was built
    const MissionMst* getMission() const { return _mission.get(); }
    int getMaskLayer() const { return _baseLayer + 1; }
    int getListLayer() const { return _baseLayer + 2; }
    int getScrollLayer() const { return _baseLayer + 3; }
    int getCompleteLayer() const { return _baseLayer + 4; }
    int getDetailLayer() const { return _baseLayer + 5; }
    float getSubHeaderOffset() const { return _subHeaderOffset; }
    const engine::RefVector<ChallengeReward>& getChallengeRewards() const { return _rows; }
    const CompleteReward& getCompleteReward() const { return _complete; }
    int getChallengeCount() const { return _challengeCount; }
    bool isChallengeCleared(int challengeNo) const;
    // 0 when the list does not scroll.
    float getScrollContentHeight() const { return _scrollHeight; }
    SSAnime* getCompleteStar() const { return _completeStar.get(); }
    const engine::RefVector<SSAnime>& getRowStars() const { return _rowStars; }

private:
    void setChallengeList(GameLayer* listLayer, GameLayer* scrollLayer);
    void readCompleteReward();
    void readChallengeRows();
    void drawCompleteReward();
    void drawRow(int index, const ChallengeReward* row);
    // The reward's mail name, masked while not shown.
    static std::string rewardName(int kind, int id, int count, bool shown);
    // The reward's thumbnail, or its kind's while hidden.
    void drawRewardThumbnail(int layer, const engine::Rect& rect, int tag, const std::string& key, int category,
                             int id, int switchValue, bool shown);
    // A picture stretched over a layout rectangle moved down by dy; null without it.
    GameSprite* putOver(int layer, const std::string& frame, const std::string& rectName, float dy, int z);
    SSAnime* playStar(const std::string& animation, int layer, float x, float y, int z);

    engine::RefPtr<MissionMst> _mission;
    int _baseLayer = 14;
    float _subHeaderOffset = 175.0f;
    engine::RefVector<ChallengeReward> _rows;
    CompleteReward _complete;
    std::vector<bool> _cleared;  // by challenge number - 1
    int _challengeCount = 0;
    bool _masked = false;
    float _scrollHeight = 0;
    engine::RefPtr<SSAnime> _completeStar;
    engine::RefVector<SSAnime> _rowStars;
    std::vector<std::string> _rowKeys;
};
