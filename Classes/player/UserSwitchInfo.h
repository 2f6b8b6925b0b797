#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCMap.h"
#include "master/UnitMst.h"

// One switch group of the player: its bits as hexadecimal digits, bit n in
// digit n / 4 with weight 2^(3 - n % 4) (bit 0 is the first digit's 8).
class UserSwitchInfo : public engine::Ref {
public:
    long long getGroupID() const { return _groupID; }
    void setGroupID(long long v) { _groupID = v; }
    const std::string& getValue() const { return _value; }
    void setValue(const std::string& v) { _value = v; }

private:
    long long _groupID = 0;
    std::string _value;
};

// The player's switch groups by 64-bit group id. A reply replaces the groups
// it carries and never empties the map. Switch ids resolve to a group and
// a bit through the switch table.
class UserSwitchInfoList : public GenericCCMap<long long, UserSwitchInfo> {
public:
    static UserSwitchInfoList* shared();

    // Whether bit is on in a switch text; off beyond the text.
    static bool IsOnSwitchInfo(int bit, const std::string& value);

    // Every listed switch on. A switch the table does not define counts as
    // on (callers rely on it; debug builds name each such id once); a
    // defined one whose group is missing or whose bit is off fails. An
    // empty list holds.
    bool isSwitchValid(int switchID) const;
    bool isSwitchValid(const std::vector<int>& switchIDs) const;
    // Alternatives split by "|", each a ","-list: any alternative fully on.
    // The empty text holds.
    bool isSwitchValid(const std::string& condition) const;

    // Any listed switch on; undefined switches and missing groups are
    // passed over. The empty text is false.
    bool isOpenSwitchHaving(int switchID) const;
    bool isOpenSwitchHaving(const std::vector<int>& switchIDs) const;
    bool isOpenSwitchHaving(const std::string& switchIDs) const;
    bool isHideSwitchValid(int switchID) const { return isOpenSwitchHaving(switchID); }
    bool isHideSwitchValid(const std::vector<int>& switchIDs) const { return isOpenSwitchHaving(switchIDs); }
    bool isHideSwitchValid(const std::string& switchIDs) const { return isOpenSwitchHaving(switchIDs); }

    // Every listed bit on in the group; false when the group is missing
    // (an empty bit text holds for a present group).
    bool isSwitchIndexValid(const std::vector<int>& bits, long long groupID) const;
    bool isSwitchIndexValid(int bit, long long groupID) const;
    bool isSwitchIndexValid(const std::string& bits, long long groupID) const;

    // Whether a dimension story chapter may be entered, by the units of a
    // series map and a switch text holding each unit's dictionary bit: type
    // 0 always; 1 when every series has a unit whose bit is on; 2 when any
    // unit has; other types never.
    static bool IsAbleDepartDimentionStoryQuest(int type, const UnitMstList::SeriesMap& units,
                                                const std::string& value);

    // The progress checks, by the switch ids of the named constants.
    bool isHomeTutorial() const;
    bool isTutorialAllEnd() const;
    bool isHeroSingle() const;
    bool isOpenHeroine() const;
    bool isOpenHeroMeetHeroine() const;
    bool isOpenGate() const;
    bool isOpenArena() const;
    bool isOpenLab() const;
    bool isOpenDuriviz() const;

private:
    UserSwitchInfoList() = default;
    // 1 on, 0 off, -1 not defined by the switch table.
    int switchState(int switchID) const;
};
