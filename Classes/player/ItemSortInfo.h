#pragma once
#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the item lists and the item dictionary.
// Least form: stores its settings; the rarity tables come with the item stores.
class ItemSortInfo final : public SortInfoSingleton<ItemSortInfo> {
public:
    int getTabNo() const { return _tabNo; }
    // 1 in the heroine home type, else 0; set by the item screens before
    // they load, so each home type keeps its own settings.
    void setTabNo(int v) { _tabNo = v; }

private:
    friend class SortInfoSingleton<ItemSortInfo>;
    ItemSortInfo() : SortInfoSingleton(SAVE_PREFIX_ITEM_SORT_FILTER_KEY, Tab::Numbered) {}
};

class UserItemDictSortInfo final : public SortInfoSingleton<UserItemDictSortInfo> {
    friend class SortInfoSingleton<UserItemDictSortInfo>;
    UserItemDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_ITEM_DICT_KEY, Tab::None) {}
};
