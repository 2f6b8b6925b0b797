#pragma once
#include "common/CommonUtils.h"

// One frame of the fusion result's count-ups: a share of the level's need
// taken from the gain still to count. The whole share is added at once; the
// gauge would stop at the need point by point anyway, so this lands on the
// same frames and values.
namespace mixplay {

enum class CountResult { Counting, LevelUp, Done };

// The points one frame adds: percent of the need, at least 1.
inline int stepOf(int need, float percent) {
    const int step = static_cast<int>(CommonUtils::calcPercent(static_cast<float>(need), percent));
    return step < 1 ? 1 : step;
}

// shown and rest move; a need of 0 or less is the last level: the gauge
// empties and the count ends.
inline CountResult countFrame(int need, float percent, int& shown, int& rest) {
    if (need <= 0) {
        shown = 0;
        return CountResult::Done;
    }
    if (rest < 1) return CountResult::Done;
    int add = stepOf(need, percent);
    if (add > rest) add = rest;
    if (add > need - shown) add = need - shown < 0 ? 0 : need - shown;
    shown += add;
    rest -= add;
    return shown >= need ? CountResult::LevelUp : CountResult::Counting;
}

}  // namespace mixplay
