#include "mission/MissionResultCounts.h"

#include <algorithm>

#include "master/SystemMst.h"

namespace mission_result {

namespace {

// The first frame after a start only clears the delay.
bool passDelay(int& delay) {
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
    shown = skip ? target : std::min(target, shown + target / COUNT_FRAMES);
    if (shown >= target) done = true;
    return true;
}

int TeamLevels::need(int level) {
    const TeamLvMst* row = TeamLvMstList::shared()->getObject(level);
    return row ? row->getExp() : 0;
}

bool TeamLevels::has(int level) { return TeamLvMstList::shared()->getObject(level) != nullptr; }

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
    requirement = static_cast<float>(std::max(0, TeamLevels::need(level + 1) - expInLevel));
    rest = requirement;
    delay = COUNT_DELAY_FRAMES;
    done = false;
}

void RankExpCount::startBoost(float fullReward) {
    progress = remaining;
    remaining = fullReward - accumulated;
    done = false;
    if (!TeamLevels::has(level + 1)) return;
    requirement = static_cast<float>(TeamLevels::need(level + 1) - expInLevel);
    rest = requirement - progress;
    delay = COUNT_DELAY_FRAMES;
}

float RankExpCount::gauge() const {
    return rankGaugePercent(expInLevel + progress, expInLevel + requirement, atMax());
}

bool RankExpCount::step(bool skip) {
    if (!passDelay(delay)) return false;
    progress = skip ? remaining : std::min(remaining, progress + remaining / COUNT_FRAMES);
    if (progress >= requirement) {
        progress = requirement;
        if (!atMax()) {
            ++level;
            if (onRankUp) onRankUp(level);
            accumulated += progress;
            remaining -= requirement;
            progress = 0;
            // At the top both stay as they were: the gauge shows full from here on.
            if (TeamLevels::has(level + 1)) {
                requirement = static_cast<float>(TeamLevels::need(level + 1));
                expInLevel = 0;
            }
        }
    }
    rest = atMax() ? 0 : requirement - progress;
    done = remaining - progress <= 0 || atMax();
    return true;
}

RankJump jumpRankExp(int fromLevel, int fromExp, int reward) {
    RankJump j;
    j.level = fromLevel;
    j.expInLevel = fromExp;
    j.remaining = reward;
    const int maxLevel = TeamLevels::maxLevel();
    j.rest = std::max(0, TeamLevels::need(fromLevel + 1) - fromExp);
    j.gauge = rankGaugePercent(static_cast<float>(fromExp), static_cast<float>(fromExp + j.rest),
                               fromLevel >= maxLevel);
    while (j.remaining > 0) {
        if (j.level >= maxLevel) {
            j.gauge = 100;
            j.rest = 0;
            j.gained = reward - j.remaining;
            j.remaining = 0;
            break;
        }
        const int need = TeamLevels::need(j.level + 1);
        const int requirement = std::max(0, need - j.expInLevel);
        if (j.remaining < requirement) {
            j.gauge = rankGaugePercent(static_cast<float>(j.remaining + j.expInLevel), static_cast<float>(need), false);
            j.rest = requirement - j.remaining;
            j.gained = reward;
            break;
        }
        ++j.level;
        j.remaining -= requirement;
        j.expInLevel = 0;
        j.gained = reward - j.remaining;
        j.levelGained = true;
        if (j.remaining == 0) {
            const bool top = j.level >= maxLevel;
            j.rest = top ? 0 : TeamLevels::need(j.level + 1);
            j.gauge = top ? 100 : 0;
        }
    }
    return j;
}

}  // namespace mission_result
