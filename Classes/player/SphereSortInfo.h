#pragma once
#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the sphere lists and the sphere dictionary.
// Least form: stores its settings; the filter tables come with the sphere stores.
class SphereSortInfo final : public SortInfoSingleton<SphereSortInfo> {
public:
    int getHomeTypeHeroine() const { return _tabNo; }
    // 1 in the heroine home type, else 0; set by the sphere screens before they load.
    void setHomeTypeHeroine(int v) { _tabNo = v; }

private:
    friend class SortInfoSingleton<SphereSortInfo>;
    SphereSortInfo() : SortInfoSingleton(SAVE_PREFIX_SPHERE_SORT_FILTER_KEY, Tab::Numbered) {}
};

class SphereDictSortInfo final : public SortInfoSingleton<SphereDictSortInfo> {
    friend class SortInfoSingleton<SphereDictSortInfo>;
    SphereDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_SPHERE_DICT_KEY, Tab::None) {}
};
