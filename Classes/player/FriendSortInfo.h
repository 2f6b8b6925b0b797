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

// The reinforcement list's filters: rarity, element and sex rows; the unit
// rows of other lists have no filter here (0).
class ReinforcementSortInfo final : public SortInfoSingleton<ReinforcementSortInfo> {
public:
    static int getBitRare(int rarityClass) { return filterBit(rarityClass, 8, 4, 12); }
    static int getBitElem(int element) { return filterBit(element, 1, 6, 7); }
    static int getBitSex(int sex) { return filterBit(sex, 34, 2, 36); }
    static int getBitRole(int) { return 0; }
    static int getBitQBRange(int) { return 0; }
    static int getBitQBAdd(int) { return 0; }
    static int getBitSQBRange(int) { return 0; }
    static int getBitSQBRatio(int) { return 0; }
    static int getBitSQBAdd(int) { return 0; }
    static int getBitLSEffect(int) { return 0; }

private:
    friend class SortInfoSingleton<ReinforcementSortInfo>;
    ReinforcementSortInfo() : SortInfoSingleton(SAVE_PREFIX_FRIEND_SORT_FILTER_KEY, Tab::None) {}
};
