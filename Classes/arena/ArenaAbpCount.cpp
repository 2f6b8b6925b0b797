/*
 * Sums a battle's ABP by category and works out how much of each sum to show at a given time. The
 * calls go in order: read() fills the values, schedule() sets the start times and resets the
 * clock, then advance() or finish() moves the clock. The shown numbers are derived from the
 * elapsed time at each query and not stored.
 */
#include "arena/ArenaAbpCount.h"

#include <climits>
#include <cmath>
#include <vector>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

// One row per kind range; the kinds between the ranges are base.
struct KindRange {
    // Both ends are inclusive: kind 7 is PERFECT, while kind 8 matches no row and is base.
    int first;
    int last;
    ArenaAbpCount::Category category;
};
constexpr KindRange kKindRanges[] = {
    {0, 4, ArenaAbpCount::COMEBACK},
    {5, 7, ArenaAbpCount::PERFECT},
    {20, 27, ArenaAbpCount::CONSECUTIVE},
    {30, 32, ArenaAbpCount::BATTLE_TURN},
};

// Indexed by Category, so the order must follow the enum.
constexpr const char* kLabels[ArenaAbpCount::CATEGORIES] = {
    "abp_window_base_abp", "abp_window_battle_turn", "abp_window_gyakuten_win", "abp_window_consecutive_win",
    "abp_window_perfect_win",
};

// The server's numbers are summed without leaving the int range.
int addHeld(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace

ArenaAbpCount::Category ArenaAbpCount::categoryOf(int kind) {
    for (const KindRange& range : kKindRanges)
        if (kind >= range.first && kind <= range.last) return range.category;
    return BASE;
}

const char* ArenaAbpCount::labelOf(Category category) {
    return category >= BASE && category < CATEGORIES ? kLabels[category] : "";
}

void ArenaAbpCount::read(const std::string& breakdown, int gained) {
    // With "0:10,20:5,21:3" and 100 gained, comeback holds 10, consecutive 8 and base 100.
    _values.fill(0);
    if (!breakdown.empty()) {
        for (const std::string& pair : CommonUtils::split(breakdown, ",")) {
            const std::vector<std::string> parts = CommonUtils::split(pair, ":");
            if (parts.size() < 2) continue;
            const Category category = categoryOf(text_numbers::readInt(parts[0]));
            _values[category] = addHeld(_values[category], text_numbers::readInt(parts[1]));
        }
    }
    _values[BASE] = addHeld(_values[BASE], gained);
}

void ArenaAbpCount::schedule() {
    float start = FIRST_START;
    for (int c = 0; c < CATEGORIES; ++c) {
        _starts[c] = 0;
        // Categories at 0 or below take no time slot. If only base and comeback are positive, they
        // start at 0.5 and 1.5 and the end is 2.5.
        if (_values[c] <= 0) continue;
        _starts[c] = start;
        start += STEP;
    }
    _endTime = start;
    _elapsed = 0;
}

void ArenaAbpCount::advance(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0) || std::isinf(seconds)) return;
    _elapsed += seconds;
}

void ArenaAbpCount::finish() {
    if (_elapsed < _endTime) _elapsed = _endTime;
}

int ArenaAbpCount::getShown(Category category) const {
    if (category < BASE || category >= CATEGORIES) return 0;
    const float start = _starts[category];
    // A start of 0 marks a category that schedule() skipped.
    if (!(start > 0) || _elapsed < start) return 0;
    const double part = static_cast<double>(_elapsed) - start;
    // A value of 80 starting at 1.5 shows 20 at 1.75 and the full 80 from 2.5 on.
    if (part >= STEP) return _values[category];
    // Below the full value, so within the int range.
    return static_cast<int>(static_cast<double>(_values[category]) * part);
}

int ArenaAbpCount::getShownTotal() const {
    int total = 0;
    for (int c = 0; c < CATEGORIES; ++c) total = addHeld(total, getShown(static_cast<Category>(c)));
    return total;
}
