#pragma once
#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the unit lists, unit status lists, unit dictionary,
// party-combo dictionary and title list.
// Least form: stores its settings; the button-to-filter tables (getBit...)
// come with the player units.
class UnitSortInfo final : public SortInfoSingleton<UnitSortInfo> {
    friend class SortInfoSingleton<UnitSortInfo>;
    UnitSortInfo() : SortInfoSingleton(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, Tab::Numbered) {}  // tab always 0
};

// Shares the unit list key: with tab 0 it reads what UnitSortInfo stores.
class UnitStatusSortInfo final : public SortInfoSingleton<UnitStatusSortInfo> {
public:
    int getTabNo() const { return _tabNo; }
    // Set by the screens before they load.
    void setTabNo(int v) { _tabNo = v; }

private:
    friend class SortInfoSingleton<UnitStatusSortInfo>;
    UnitStatusSortInfo() : SortInfoSingleton(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, Tab::Numbered) {}
};

class UserUnitDictSortInfo final : public SortInfoSingleton<UserUnitDictSortInfo> {
    friend class SortInfoSingleton<UserUnitDictSortInfo>;
    UserUnitDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_UNIT_DICT_KEY, Tab::None) {}
};

class XqbDictSortInfo final : public SortInfoSingleton<XqbDictSortInfo> {
    friend class SortInfoSingleton<XqbDictSortInfo>;
    XqbDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_XQB_DICT_KEY, Tab::None) {}
};

class TitleSortInfo final : public SortInfoSingleton<TitleSortInfo> {
    friend class SortInfoSingleton<TitleSortInfo>;
    TitleSortInfo() : SortInfoSingleton(SAVE_PREFIX_TITLE_SORT_FILTER_KEY, Tab::None) {}
};
