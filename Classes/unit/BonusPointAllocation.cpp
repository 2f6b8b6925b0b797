/*
 * Keeps the books while a unit's bonus points are spread over its stats. After start sets the
 * baseline, add and subtract move single points between remaining and added, so the sum of the two
 * stays constant and the saved values are left alone.
 */
#include "unit/BonusPointAllocation.h"

#include "common/TextLists.h"
#include "common/TextNumbers.h"

BonusPointAllocation::Values BonusPointAllocation::readCaps(const std::string& text) {
    Values caps{};
    const std::vector<std::string> pieces = text_lists::splitKeepEmpty(text, ",");
    for (size_t i = 0; i < caps.size() && i < pieces.size(); ++i) caps[i] = text_numbers::readInt(pieces[i]);
    return caps;
}

void BonusPointAllocation::start(int total, const Values& saved, const Values& caps) {
    allocated = saved;
    added = Values{};
    cap = caps;
    // Summed in long long so that large saved values cannot overflow. With total 10 and saved 3,
    // 2, 0, 1, remaining is 4; if more is saved than earned it goes negative and canAdd refuses.
    long long spent = 0;
    for (int v : saved) spent += v;
    remaining = static_cast<int>(total - spent);
}

bool BonusPointAllocation::canAdd(int stat) const {
    return isStat(stat) && remaining >= 1 && static_cast<long long>(allocated[stat]) + added[stat] < cap[stat];
}

// Only points added since start can be taken back, never saved ones.
bool BonusPointAllocation::canSubtract(int stat) const { return isStat(stat) && added[stat] > 0; }

bool BonusPointAllocation::add(int stat) {
    if (!canAdd(stat)) return false;
    --remaining;
    ++added[stat];
    return true;
}

bool BonusPointAllocation::subtract(int stat) {
    if (!canSubtract(stat)) return false;
    ++remaining;
    --added[stat];
    return true;
}

int BonusPointAllocation::totalOf(int stat) const { return isStat(stat) ? allocated[stat] + added[stat] : 0; }

BonusPointAllocation::Values BonusPointAllocation::totals() const {
    Values out{};
    for (int i = 0; i < STAT_COUNT; ++i) out[i] = totalOf(i);
    return out;
}

bool BonusPointAllocation::anyAllocated() const {
    for (int v : allocated) {
        if (v > 0) return true;
    }
    return false;
}
