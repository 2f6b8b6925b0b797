#pragma once
#include <map>
#include <string>

#include "mission/MissionResultBaseScene.h"
#include "mission/MissionResultCounts.h"

class CProgressBar;

// The result step that counts up what the run earned (11010): Zod, EP, unit
// exp and the rank exp with its gauge, the rest to the next rank and the
// rank-ups; a second phase counts boosted values from their unboosted
// amount to the full one; it also shows the battle's totals. The store's
// Zod, team exp, level and action points follow, so the header does. A tap
// or Next jumps every count to its end.
class MissionResultRewardScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11010;
    static constexpr const char* LAYOUT = "layout/mission/MissionResultReward.csv";
    static constexpr const char* TOUCH_RECT = "result_touch_rect";
    static constexpr int RANK_UP_SOUND = 33;
    static constexpr int RANK_UP_TIMER = 240;
    static constexpr int SLIDE_OUT_WAIT = 5;
    enum State {
        ALL_INIT = 1,
        ALL_UPDATE = 2,
        ALL_END = 3,
        BOOST_INIT = 4,
        BOOST_UPDATE = 5,
        BOOST_END = 6,
        RESULT_INIT = 7,
        RESULT_UPDATE = 8,
        RESULT_END = 9,
        SLIDE_OUT_INIT = 13,
        SLIDE_OUT_UPDATE = 14,
        SLIDE_OUT_END = 15,
    };
    // The three plain counts; the rank exp has its own walk.
    enum Count { ZOD = 0, UNIT_EXP = 1, EP = 2, COUNTS = 3 };

    MissionResultRewardScene();
    ~MissionResultRewardScene() override;

    void initialize() override;
    void updateEvent() override;
    void setLayoutControl(LayoutControl* control) override;
    void setLabels();
    void initSubHeader() override {}
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;

    // Every count at its end, the rank exp walked from the entry values.
    void pushNextResultButton() override;
    // With raise, the team level becomes level (flagging a rank-up when it
    // rises) and the action points are refilled to its maximum; the header
    // is refreshed either way.
    void setLvActionHeader(int level, bool raise);

    int getState() const { return _state; }
    const mission_result::CountUp& getCount(Count c) const { return _counts[c]; }
    const mission_result::RankExpCount& getRankCount() const { return _rank; }
    // What a row's number control shows now ("" before its first value).
    std::string getShownText(const std::string& numberControl) const;
    float getRankGauge() const { return _gauge; }
    int getRankUpTimer() const { return _rankUpTimer; }

private:
    void changeState(int state) { _state = state; }
    bool layersSliding() const;
    void initCounts();
    void updateCounts(bool boostOnly);
    void endCounts(bool boostOnly);
    void initBoost();
    void initRankExp();
    void showRank();
    void rankUp(int level, bool sound);
    void updateSlideOutInit();
    void setNumber(const std::string& control, float value);
    void setRankGauge(float percent);
    void setRowsVisible(bool visible, bool rankOnly);
    float fullReward(Count c) const;

    int _state = ALL_INIT;
    mission_result::CountUp _counts[COUNTS];
    mission_result::RankExpCount _rank;
    int _zodStart = 0;
    int _entryLevel = 0;
    int _entryExp = 0;
    int _rankUpTimer = RANK_UP_TIMER;
    int _slideOutWait = 0;
    float _gauge = 0;
    std::map<std::string, std::string> _shown;
    CProgressBar* _gaugeNode = nullptr;  // held by its layer
};
