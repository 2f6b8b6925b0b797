#pragma once
#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the unit lists, unit status lists, unit dictionary,
// party-combo dictionary and title list, with the tables that turn a sort
// screen button's position into a filter id. The ids of one class share one
// number space, so one filter map holds rarity, element, sex and the rest.
class UnitSortInfo final : public SortInfoSingleton<UnitSortInfo> {
public:
    static int getBitRare(int pos) { return filterBit(pos, 8, 4, 12); }
    static int getBitElem(int pos) { return filterBit(pos, 1, 6, 7); }
    static int getBitSex(int pos) { return filterBit(pos, 27, 2, 29); }

private:
    friend class SortInfoSingleton<UnitSortInfo>;
    UnitSortInfo() : SortInfoSingleton(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, Tab::Numbered) {}  // tab always 0
};

// Shares the unit list key: with tab 0 it reads what UnitSortInfo stores.
class UnitStatusSortInfo final : public SortInfoSingleton<UnitStatusSortInfo> {
public:
    static int getBitRare(int pos) { return filterBit(pos, 8, 4, 12); }
    static int getBitElem(int pos) { return filterBit(pos, 1, 6, 7); }
    static int getBitSex(int pos) { return filterBit(pos, 34, 2, 36); }
    static int getBitRole(int pos) { return filterBit(pos, 17, 5, 22); }
    static int getBitQBRange(int pos) { return filterBit(pos, 43, 4, 47); }
    static int getBitQBRatio(int pos) { return filterBit(pos, 48, 2, 50); }
    static int getBitQBAdd(int pos) { return filterBit(pos, 51, 13, 64); }
    static int getBitSQBRange(int pos) { return filterBit(pos, 65, 4, 69); }
    static int getBitSQBRatio(int pos) { return filterBit(pos, 70, 2, 72); }
    static int getBitSQBAdd(int pos) { return filterBit(pos, 73, 13, 86); }
    // The leader skill's effect.
    static int getBitLSEffect(int pos) { return filterBit(pos, 87, 15, 102); }

    int getTabNo() const { return _tabNo; }
    // Set by the screens before they load.
    void setTabNo(int v) { _tabNo = v; }

private:
    friend class SortInfoSingleton<UnitStatusSortInfo>;
    UnitStatusSortInfo() : SortInfoSingleton(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, Tab::Numbered) {}
};

class UserUnitDictSortInfo final : public SortInfoSingleton<UserUnitDictSortInfo> {
public:
    static int getBitElem(int pos) { return filterBit(pos, 1, 6, 7); }
    static int getBitRare(int pos) { return filterBit(pos, 8, 4, 12); }
    static int getBitSex(int pos) { return filterBit(pos, 27, 2, 29); }

private:
    friend class SortInfoSingleton<UserUnitDictSortInfo>;
    UserUnitDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_UNIT_DICT_KEY, Tab::None) {}
};

// The party-combo dictionary: one row of member-count buttons.
class XqbDictSortInfo final : public SortInfoSingleton<XqbDictSortInfo> {
public:
    static int getBitMember(int pos) { return filterBit(pos, 1, 4, 5); }

private:
    friend class SortInfoSingleton<XqbDictSortInfo>;
    XqbDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_XQB_DICT_KEY, Tab::None) {}
};

// Titles filter by their length class; beyond the six there is no
// catch-all, 0 is an id no filter uses.
class TitleSortInfo final : public SortInfoSingleton<TitleSortInfo> {
public:
    static int getBitCharNum(int pos) { return filterBit(pos, 1, 6, 0); }

private:
    friend class SortInfoSingleton<TitleSortInfo>;
    TitleSortInfo() : SortInfoSingleton(SAVE_PREFIX_TITLE_SORT_FILTER_KEY, Tab::None) {}
};
