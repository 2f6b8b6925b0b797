#pragma once
#include <string>

#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the arms list, the arms skills and the arms
// dictionary, with the tables that turn a sort screen button's position into
// a filter id.

// Kept for the life of the process only: its save does nothing and its
// load gives no text, so after a restart the arms list opens with the defaults.
class ArmsSortInfo final : public SortInfoSingleton<ArmsSortInfo, SortInfoBase> {
public:
    static int getBitElem(int pos) { return filterBit(pos, 1, 6, 7); }
    static int getBitRare(int pos) { return filterBit(pos, 8, 6, 14); }

    void saveSortFilterFlg(const std::string&, int) override {}
    std::string loadSortFilterFlg(int) override { return std::string(); }

private:
    friend class SortInfoSingleton<ArmsSortInfo, SortInfoBase>;
    ArmsSortInfo() = default;
};

class ArmsSkillSortInfo final : public SortInfoSingleton<ArmsSkillSortInfo> {
public:
    static int getBitEffect(int pos) { return filterBit(pos, 1, 15, 16); }
    static int getBitCost(int pos) { return filterBit(pos, 19, 5, 24); }

private:
    friend class SortInfoSingleton<ArmsSkillSortInfo>;
    ArmsSkillSortInfo() : SortInfoSingleton(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, Tab::Numbered) {}  // tab always 0
};

class UserArmsDictSortInfo final : public SortInfoSingleton<UserArmsDictSortInfo> {
public:
    static int getBitElem(int pos) { return filterBit(pos, 1, 6, 7); }
    static int getBitRare(int pos) { return filterBit(pos, 8, 4, 12); }

private:
    friend class SortInfoSingleton<UserArmsDictSortInfo>;
    UserArmsDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_ARMS_DICT_KEY, Tab::None) {}
};
