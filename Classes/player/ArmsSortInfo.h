#pragma once
#include <string>

#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the arms list, the arms skills and the arms dictionary.
// Least form: stores its settings; the filter tables come with the arms stores.

// Kept for the life of the process only: its save does nothing and its
// load gives no text, so after a restart the arms list opens with the defaults.
class ArmsSortInfo final : public SortInfoSingleton<ArmsSortInfo, SortInfoBase> {
public:
    void saveSortFilterFlg(const std::string&, int) override {}
    std::string loadSortFilterFlg(int) override { return std::string(); }

private:
    friend class SortInfoSingleton<ArmsSortInfo, SortInfoBase>;
    ArmsSortInfo() = default;
};

class ArmsSkillSortInfo final : public SortInfoSingleton<ArmsSkillSortInfo> {
    friend class SortInfoSingleton<ArmsSkillSortInfo>;
    ArmsSkillSortInfo() : SortInfoSingleton(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, Tab::Numbered) {}  // tab always 0
};

class UserArmsDictSortInfo final : public SortInfoSingleton<UserArmsDictSortInfo> {
    friend class SortInfoSingleton<UserArmsDictSortInfo>;
    UserArmsDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_ARMS_DICT_KEY, Tab::None) {}
};
