/*
 * Works out the numbers behind the reward count-ups: plain rewards, rank exp with its rank-ups,
 * and the header's totals. The team level table is read through TeamLevels alone, so a missing
 * record turns into 0 or false in one place. RankExpCount spreads its walk over frames, while
 * jumpRankExp and addTeamExp do theirs in one call by the same rule: pay what the level needs,
 * rise, carry the rest.
 */
#include "mission/MissionResultCounts.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "master/SystemMst.h"

namespace mission_result {

namespace {

// The first frame after a start only clears the delay.
bool passDelay(int& delay) {
    // From a delay of 10 the first call gets 9, zeroes it and returns false; the second gets -1
    // and lets the count run. The wait is one frame for whatever start value above 1.
    --delay;
    if (delay > 0) {
        delay = 0;
        return false;
    }
    delay = 0;
    return true;
}

}  // namespace

bool CountUp::step(bool skip) {
    if (!passDelay(delay)) return false;
    // The step is a sixtieth of the whole target, not of what is left: a target of 600 rises by 10
    // a frame.
    shown = skip ? target : std::min(target, shown + target / COUNT_FRAMES);
    if (shown >= target) done = true;
    return true;
}

int TeamLevels::need(int level) {
    const TeamLvMst* row = TeamLvMstList::shared()->getObject(level);
    return row ? row->getExp() : 0;
}

bool TeamLevels::has(int level) { return TeamLvMstList::shared()->getObject(level) != nullptr; }

int TeamLevels::needAfter(int level) { return level < INT_MAX ? need(level + 1) : 0; }

bool TeamLevels::hasAfter(int level) { return level < INT_MAX && has(level + 1); }

int clampToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it as for
    // values outside int.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// An empty table gives 0, so atMax() holds from level 0 up and the walks stop at once.
int TeamLevels::maxLevel() {
    const TeamLvMst* row = TeamLvMstList::shared()->getMaxTeamLvMst();
    return row ? row->getLv() : 0;
}

float rankGaugePercent(float done, float whole, bool atMax) {
    if (atMax) return 100;
    // A level missing from the table leaves nothing to fill against.
    if (whole <= 0) return 0;
    return done / whole * 100;
}

void RankExpCount::start(int fromLevel, int fromExp, float reward) {
    level = fromLevel;
    expInLevel = fromExp;
    remaining = reward;
    progress = 0;
    accumulated = 0;
    // Exp already held counts against the need: 100 with 30 held leaves 70. More held than needed
    // gives 0, and the first counting step rises at once.
    requirement = static_cast<float>(std::max(0.0, static_cast<double>(TeamLevels::needAfter(level)) - expInLevel));
    rest = requirement;
    delay = COUNT_DELAY_FRAMES;
    done = false;
}

// Goes on from a finished first count without moving the shown number. A reward of 100 with 40
// spent on a rank-up ends at progress 60; a full reward of 150 makes remaining 150 - 40 = 110, so
// gained() starts at 60 + 40 and climbs to 150.
void RankExpCount::startBoost(float fullReward) {
    progress = remaining;
    remaining = fullReward - accumulated;
    done = false;
    if (!TeamLevels::hasAfter(level)) return;
    requirement = static_cast<float>(static_cast<double>(TeamLevels::needAfter(level)) - expInLevel);
    rest = requirement - progress;
    delay = COUNT_DELAY_FRAMES;
}

float RankExpCount::gauge() const {
    return rankGaugePercent(expInLevel + progress, expInLevel + requirement, atMax());
}

bool RankExpCount::step(bool skip) {
    if (!passDelay(delay)) return false;
    progress = skip ? remaining : std::min(remaining, progress + remaining / COUNT_FRAMES);
    // A skip puts all of remaining into progress, but the cap below lets it fill one level per
    // call, so no rank-up callback is passed over.
    if (progress >= requirement) {
        progress = requirement;
        if (!atMax()) {
            ++level;
            if (onRankUp) onRankUp(level);
            accumulated += progress;
            remaining -= requirement;
            progress = 0;
            // At the top both stay as they were: the gauge shows full from here on.
            if (TeamLevels::hasAfter(level)) {
                requirement = static_cast<float>(TeamLevels::needAfter(level));
                expInLevel = 0;
            }
        }
    }
    rest = atMax() ? 0 : requirement - progress;
    done = remaining - progress <= 0 || atMax();
    return true;
}

// Level 5 with 30 exp, needs of 100 and 150, reward 200: 70 fills the level and 130 is carried,
// short of 150, so it ends at level 6 with rest 20 and a gauge near 86.7. The 130 stays in
// remaining, on top of an expInLevel of 0.
RankJump jumpRankExp(int fromLevel, int fromExp, int reward) {
    // Wide sums: the stores' values come from the server.
    const int maxLevel = TeamLevels::maxLevel();
    // A level below the table's (a negative one from a broken store) would
    // walk up one level at a time, billions of them: it starts from 0.
    int level = std::max(fromLevel, 0);
    long long exp = fromExp;
    long long remaining = reward;
    long long gained = 0;
    long long rest = std::max(0LL, TeamLevels::needAfter(level) - exp);
    float gauge = rankGaugePercent(static_cast<float>(exp), static_cast<float>(exp + rest), level >= maxLevel);
    bool levelGained = false;
    while (remaining > 0) {
        if (level >= maxLevel) {
            gauge = 100;
            rest = 0;
            gained = reward - remaining;
            remaining = 0;
            break;
        }
        const long long need = TeamLevels::needAfter(level);
        const long long requirement = std::max(0LL, need - exp);
        if (remaining < requirement) {
            gauge = rankGaugePercent(static_cast<float>(remaining + exp), static_cast<float>(need), false);
            rest = requirement - remaining;
            gained = reward;
            break;
        }
        ++level;
        remaining -= requirement;
        exp = 0;
        gained = reward - remaining;
        levelGained = true;
        if (remaining == 0) {
            const bool top = level >= maxLevel;
            rest = top ? 0 : TeamLevels::needAfter(level);
            gauge = top ? 100 : 0;
        }
    }
    RankJump j;
    j.level = level;
    j.expInLevel = clampToInt(static_cast<double>(exp));
    j.remaining = clampToInt(static_cast<double>(remaining));
    j.gained = clampToInt(static_cast<double>(gained));
    j.rest = clampToInt(static_cast<double>(rest));
    j.gauge = gauge;
    j.levelGained = levelGained;
    return j;
}

bool isHeaderCategory(int category) {
    return category == HEADER_ZOD || category == HEADER_RANK_EXP || category == HEADER_PREMIUM;
}

HeaderCount::HeaderCount(int c, int f, int a) : category(c), from(f), amount(a), done(a <= 0) {}

int HeaderCount::step(bool fast) {
    if (done) return 0;
    const int before = static_cast<int>(counted);
    // From the frame count, not a running sum: rounding never costs a frame.
    ++frames;
    const double share = frames / static_cast<double>(fast ? HEADER_FRAMES_FAST : HEADER_FRAMES);
    counted = static_cast<float>(std::min(1.0, share) * amount);
    int now = static_cast<int>(counted);
    if (share >= 1.0) {
        // The last frame takes the int itself, since a float cannot hold every whole number above
        // 16,777,216.
        now = amount;
        counted = static_cast<float>(amount);
        done = true;
    }
    return now - before;
}

int HeaderCount::shown() const {
    return clampToInt(static_cast<double>(from) + (done ? amount : static_cast<int>(counted)));
}

TeamExpStep addTeamExp(int level, int exp, int add) {
    TeamExpStep s;
    s.level = level;
    // A negative add counts as 0. What is carried ends up in exp here: 30 + 200 with needs of 100
    // and 150 gives one level and 130.
    long long total = static_cast<long long>(exp) + std::max(0, add);
    const int top = TeamLevels::maxLevel();
    // Bounded by the table: each pass rises a level that has a record.
    while (s.level < top && TeamLevels::hasAfter(s.level)) {
        const long long need = TeamLevels::needAfter(s.level);
        if (total < need) break;
        total -= need;
        ++s.level;
        ++s.levelsGained;
    }
    s.exp = clampToInt(static_cast<double>(total));
    return s;
}

}  // namespace mission_result
