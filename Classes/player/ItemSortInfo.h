#pragma once
#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the item lists and the item dictionary, with the
// rarity buttons' filter ids (six rarities for items, four in the dictionary).
class ItemSortInfo final : public SortInfoSingleton<ItemSortInfo> {
public:
    static int getBitRare(int pos) { return filterBit(pos, 8, 6, 14); }

    int getTabNo() const { return _tabNo; }
    // 1 in the heroine home type, else 0; set by the item screens before
    // they load, so each home type keeps its own settings.
    void setTabNo(int v) { _tabNo = v; }

private:
    friend class SortInfoSingleton<ItemSortInfo>;
    ItemSortInfo() : SortInfoSingleton(SAVE_PREFIX_ITEM_SORT_FILTER_KEY, Tab::Numbered) {}
};

class UserItemDictSortInfo final : public SortInfoSingleton<UserItemDictSortInfo> {
public:
    static int getBitRare(int pos) { return filterBit(pos, 8, 4, 12); }

private:
    friend class SortInfoSingleton<UserItemDictSortInfo>;
    UserItemDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_ITEM_DICT_KEY, Tab::None) {}
};
