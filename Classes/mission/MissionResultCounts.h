#pragma once
#include <functional>

// The count-ups of the result reward step, apart from any node: a value
// rising to its target in 60 frames, and the rank exp walking through the
// team levels with their rank-ups.
namespace mission_result {

constexpr int COUNT_DELAY_FRAMES = 10;
constexpr float COUNT_FRAMES = 60;

// One reward rising from shown to target.
struct CountUp {
    float target = 0;
    float shown = 0;
    int delay = 0;
    bool done = false;
    bool boost = false;

    // Counts to the target from where it stands, after the delay frame.
    void start(float to) {
        target = to;
        delay = COUNT_DELAY_FRAMES;
        done = false;
    }
    // One frame; false while the delay is being cleared.
    bool step(bool skip);
    void finish() {
        shown = target;
        done = true;
    }
};

// The team level table as the rank walk reads it.
struct TeamLevels {
    // Exp needed within level n - 1 to reach level n; 0 without a record.
    static int need(int level);
    static bool has(int level);
    // The same for the level after this one.
    static int needAfter(int level);
    static bool hasAfter(int level);
    static int maxLevel();
};

// A count's value as the stores hold it: held to int's range, 0 for no number.
int clampToInt(double value);

// The rank exp walk: fills the current level, then rises a level at a time.
struct RankExpCount {
    float remaining = 0;
    float progress = 0;
    float accumulated = 0;
    float requirement = 0;
    float rest = 0;
    int level = 0;
    int expInLevel = 0;
    int delay = 0;
    bool done = false;
    bool boost = false;
    // Called with the new level at each rank-up, before the walk goes on.
    std::function<void(int)> onRankUp;

    // A fresh count of reward from level and exp in level.
    void start(int fromLevel, int fromExp, float reward);
    // The boost phase: from what was counted on to the full reward.
    void startBoost(float fullReward);
    // One frame; false while the delay is being cleared.
    bool step(bool skip);
    bool atMax() const { return level >= TeamLevels::maxLevel(); }
    // The number the row shows.
    float gained() const { return progress + accumulated; }
    // The team exp within the level the store holds meanwhile.
    int storeExp() const { return clampToInt(static_cast<double>(progress) + expInLevel); }
    float gauge() const;
};

// Fill of the rank gauge in percent; 0 when nothing is left to divide by.
float rankGaugePercent(float done, float whole, bool atMax);

// The rank exp as the jump to the end leaves it.
struct RankJump {
    int level = 0;
    int expInLevel = 0;
    int remaining = 0;
    int gained = 0;
    int rest = 0;
    float gauge = 0;
    bool levelGained = false;
};
RankJump jumpRankExp(int fromLevel, int fromExp, int reward);

// The header's count-ups of a reward (Zod, rank exp, premium currency).
constexpr int HEADER_PREMIUM = 1;
constexpr int HEADER_ZOD = 4;
constexpr int HEADER_RANK_EXP = 18;
constexpr float HEADER_FRAMES = 15;
constexpr float HEADER_FRAMES_FAST = 7.5f;
bool isHeaderCategory(int category);

// One reward counted onto the header from the value it had when queued.
struct HeaderCount {
    int category = 0;
    int from = 0;
    int amount = 0;
    float counted = 0;
    int frames = 0;
    bool done = false;

    HeaderCount(int category, int from, int amount);
    // One frame (faster while the chain advances by itself); what is to be
    // added now: the whole units counted this frame, so the sum is amount.
    int step(bool fast);
    // The value the header shows now, held to int's range.
    int shown() const;
};

// The team exp within the level after add more, level by level; levels
// without a record above stop the walk (the top keeps its exp).
struct TeamExpStep {
    int level = 0;
    int exp = 0;
    int levelsGained = 0;
};
TeamExpStep addTeamExp(int level, int exp, int add);

}  // namespace mission_result
