#pragma once
#include "constants/SaveKeys.h"
#include "player/SortInfoBase.h"

// The sort settings of the friend lists and of the reinforcement list; both
// store under the friend key, so a scene id's text is shared.
// Least form: stores its settings; the filter tables come with their stores.
class FriendSortInfo final : public SortInfoSingleton<FriendSortInfo> {
    friend class SortInfoSingleton<FriendSortInfo>;
    FriendSortInfo() : SortInfoSingleton(SAVE_PREFIX_FRIEND_SORT_FILTER_KEY, Tab::None) {}
};

class ReinforcementSortInfo final : public SortInfoSingleton<ReinforcementSortInfo> {
    friend class SortInfoSingleton<ReinforcementSortInfo>;
    ReinforcementSortInfo() : SortInfoSingleton(SAVE_PREFIX_FRIEND_SORT_FILTER_KEY, Tab::None) {}
};
