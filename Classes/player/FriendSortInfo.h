#pragma once
#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the friend lists and of the reinforcement list; both
// store under the friend key, so a scene id's text is shared.
class FriendSortInfo final : public SortInfoSingleton<FriendSortInfo> {
public:
    // Button positions of the element (five), rarity and sex rows.
    static int getBitElem(int pos) { return filterBit(pos, 1, 5, 6); }
    static int getBitRare(int pos) { return filterBit(pos, 8, 4, 12); }
    static int getBitSex(int pos) { return filterBit(pos, 27, 2, 29); }

private:
    friend class SortInfoSingleton<FriendSortInfo>;
    FriendSortInfo() : SortInfoSingleton(SAVE_PREFIX_FRIEND_SORT_FILTER_KEY, Tab::None) {}
};

class ReinforcementSortInfo final : public SortInfoSingleton<ReinforcementSortInfo> {
    friend class SortInfoSingleton<ReinforcementSortInfo>;
    ReinforcementSortInfo() : SortInfoSingleton(SAVE_PREFIX_FRIEND_SORT_FILTER_KEY, Tab::None) {}
};
