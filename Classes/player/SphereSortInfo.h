#pragma once
#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The filter ids of the sphere sort screens' buttons: rarity positions 0 to
// 6 are ids 16 to 22, kind positions 1 to 14 the same numbers; any other
// position is 0 (so no kind uses id 0).
struct SphereSortBits {
    static int getBitRare(int pos) { return SortInfoBase::filterBit(pos, 16, 7, 0); }
    static int getBitKind(int pos) { return pos >= 1 && pos <= 14 ? pos : 0; }
};

// The sort settings of the sphere lists, stored per scene and home type.
class SphereSortInfo final : public SortInfoSingleton<SphereSortInfo>, public SphereSortBits {
public:
    int getHomeTypeHeroine() const { return _tabNo; }
    // 1 in the heroine home type, else 0; set by the sphere screens before they load.
    void setHomeTypeHeroine(int v) { _tabNo = v; }

private:
    friend class SortInfoSingleton<SphereSortInfo>;
    SphereSortInfo() : SortInfoSingleton(SAVE_PREFIX_SPHERE_SORT_FILTER_KEY, Tab::Numbered) {}
};

// The sort settings of the sphere dictionary, stored per scene.
class SphereDictSortInfo final : public SortInfoSingleton<SphereDictSortInfo>, public SphereSortBits {
    friend class SortInfoSingleton<SphereDictSortInfo>;
    SphereDictSortInfo() : SortInfoSingleton(SAVE_PREFIX_SORT_SPHERE_DICT_KEY, Tab::None) {}
};
