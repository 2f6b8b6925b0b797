/*
 * Answers yes-or-no questions about the player's progress from stored switch bits. A switch id
 * leads through the switch table to a group and a bit; the group is fetched from this map and the
 * bit tested in its text. Two families read the resulting state differently: isSwitchValid lets an
 * undefined switch pass, isOpenSwitchHaving does not. isSwitchIndexValid bypasses the switch
 * table, since its caller names the group and bits directly.
 */
#include "player/UserSwitchInfo.h"

#include <mutex>
#include <set>

#include "base/Log.h"
#include "master/DefineMst.h"
#include "master/SwitchMst.h"
#include "common/CommonUtils.h"

namespace {

#ifndef NDEBUG
void noteUndefinedSwitch(int switchID) {
    static std::mutex mutex;
    static std::set<int> named;
    // The set is shared by all callers, so the lock covers both the insert and the log line.
    std::lock_guard<std::mutex> lock(mutex);
    // insert reports true only for an id not yet in the set, which limits the warning to one per
    // id.
    if (named.insert(switchID).second) {
        ENGINE_LOGW("player", "switch %d is not in the switch table; a condition counts it as on", switchID);
    }
}
#else
void noteUndefinedSwitch(int) {}
#endif

}  // namespace

UserSwitchInfoList* UserSwitchInfoList::shared() {
    static UserSwitchInfoList* instance = new UserSwitchInfoList();
    return instance;
}

// By the group text's layout, bit 5 is in digit 1 with weight 4, so it is on in "04".
bool UserSwitchInfoList::IsOnSwitchInfo(int bit, const std::string& value) {
    return CommonUtils::getSwitchInfoBitFlag(value, bit);
}

namespace {

bool anyUnitBitOn(const UnitMstList::SeriesList& units, const std::string& value) {
    for (const UnitMst* unit : units) {
        if (UserSwitchInfoList::IsOnSwitchInfo(unit->getDictionaryBit(), value)) return true;
    }
    return false;
}

}  // namespace

bool UserSwitchInfoList::IsAbleDepartDimentionStoryQuest(int type, const UnitMstList::SeriesMap& units,
                                                         const std::string& value) {
    switch (type) {
        case 0:
            return true;
        case 1:
            // An empty map passes type 1, as no series fails, but fails type 2. A series without
            // units fails type 1.
            for (const auto& series : units) {
                if (!anyUnitBitOn(series.second, value)) return false;
            }
            return true;
        case 2:
            for (const auto& series : units) {
                if (anyUnitBitOn(series.second, value)) return true;
            }
            return false;
        default:
            return false;
    }
}

int UserSwitchInfoList::switchState(int switchID) const {
    const SwitchMst* definition = SwitchMstList::shared()->getObject(switchID);
    // Kept apart from 0 because the callers disagree on it: isSwitchValid passes -1,
    // isOpenSwitchHaving rejects it.
    if (!definition) return -1;
    const UserSwitchInfo* group = getObject(definition->getSwitchType());
    // A group the player does not have yet reads as all bits off, not as undefined.
    if (!group) return 0;
    return IsOnSwitchInfo(definition->getBitIndex(), group->getValue()) ? 1 : 0;
}

bool UserSwitchInfoList::isSwitchValid(int switchID) const {
    const int state = switchState(switchID);
    if (state < 0) noteUndefinedSwitch(switchID);
    return state != 0;
}

bool UserSwitchInfoList::isSwitchValid(const std::vector<int>& switchIDs) const {
    for (int id : switchIDs) {
        if (!isSwitchValid(id)) return false;
    }
    return true;
}

bool UserSwitchInfoList::isSwitchValid(const std::string& condition) const {
    if (condition.empty()) return true;
    // With "1,2|3", switches 1 and 2 must both pass, or 3 alone. The first alternative that passes
    // ends the search.
    for (const std::string& alternative : CommonUtils::split(condition, "|")) {
        if (isSwitchValid(CommonUtils::parseIntList(alternative, ","))) return true;
    }
    return false;
}

// Comparing with 1 folds both off and undefined into false; testing for non-zero would let -1
// count as open.
bool UserSwitchInfoList::isOpenSwitchHaving(int switchID) const { return switchState(switchID) == 1; }

bool UserSwitchInfoList::isOpenSwitchHaving(const std::vector<int>& switchIDs) const {
    for (int id : switchIDs) {
        if (isOpenSwitchHaving(id)) return true;
    }
    // An empty list ends here as false, whereas isSwitchValid holds for an empty list.
    return false;
}

bool UserSwitchInfoList::isOpenSwitchHaving(const std::string& switchIDs) const {
    return isOpenSwitchHaving(CommonUtils::parseIntList(switchIDs, ","));
}

bool UserSwitchInfoList::isSwitchIndexValid(const std::vector<int>& bits, long long groupID) const {
    const UserSwitchInfo* group = getObject(groupID);
    // The group is checked before the bits, so a missing group fails even when no bits are asked
    // for.
    if (!group) return false;
    for (int bit : bits) {
        if (!IsOnSwitchInfo(bit, group->getValue())) return false;
    }
    return true;
}

bool UserSwitchInfoList::isSwitchIndexValid(int bit, long long groupID) const {
    return isSwitchIndexValid(std::vector<int>{bit}, groupID);
}

bool UserSwitchInfoList::isSwitchIndexValid(const std::string& bits, long long groupID) const {
    return isSwitchIndexValid(CommonUtils::parseIntList(bits, ","), groupID);
}

bool UserSwitchInfoList::isHomeTutorial() const {
    // Negated, so the home tutorial counts as running until its switch is on, also while that
    // switch is undefined or its group is missing.
    return !isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDHomeTutorial());
}
bool UserSwitchInfoList::isTutorialAllEnd() const {
    return isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDTutorialOp2End());
}
bool UserSwitchInfoList::isHeroSingle() const {
    return !isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDOpenHeroine());
}
bool UserSwitchInfoList::isOpenHeroine() const {
    return isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDOpenHeroine());
}
bool UserSwitchInfoList::isOpenHeroMeetHeroine() const {
    return isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDHeroMeetHiroine());
}
bool UserSwitchInfoList::isOpenGate() const {
    return isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDOpenGate());
}
bool UserSwitchInfoList::isOpenArena() const {
    return isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDOpenArena());
}
bool UserSwitchInfoList::isOpenLab() const {
    return isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDOpenLab());
}
bool UserSwitchInfoList::isOpenDuriviz() const {
    return isOpenSwitchHaving(DefineMstList::shared()->getSwitchIDOpenDuriviz());
}
