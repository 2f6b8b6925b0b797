#pragma once
#include <cstdint>
#include <string>

#include "base/RefVector.h"

class FriendInfo;
class FriendReinforcementInfo;
class ReinforcementInfo;

// The friend lists and the helper lists of the mission preparation in the
// order and with the filter the player chose: sort values, fixed tie-breaks
// and the filter tables. Every list returned is new and holds a reference
// to each entry; the input is left as it was. No state.
class FriendUtils {
public:
    FriendUtils() = delete;

    using FriendList = engine::RefVector<FriendInfo>;
    using ReinList = engine::RefVector<ReinforcementInfo>;
    using FriendReinList = engine::RefVector<FriendReinforcementInfo>;

    // --- friend lists ---------------------------------------------------------

    // One player while the list is sorted; the player is not owned.
    struct friendSortStruct {
        int32_t value = 0;
        // Larger for a more recent login.
        int32_t recency = 0;
        int32_t friendId = 0;
        // The summoner helper's level, 0 without one.
        int32_t helperLv = 0;
        FriendInfo* info = nullptr;
        // Larger value first, then the more recent login, the lower helper
        // level and the smaller friend id.
        static bool desc(const friendSortStruct& a, const friendSortStruct& b);
        // Smaller value first; the tie-breaks of desc.
        static bool asc(const friendSortStruct& a, const friendSortStruct& b);
    };

    // Key 0 friend type, 1 the negated seconds since the last login, 2
    // followers, 3 team level, 4 the request time as Unix time (-1 without
    // one); any other key 0.
    static int32_t getSortFriendValue(int key, const FriendInfo* info);
    // Key 0 the negated seconds since the last login, 1 followers, 2 team
    // level; any other key 0.
    static int32_t getSortRandomSearchFriendValue(int key, const FriendInfo* info);
    // The sort button's caption of a key; "" for a key without one.
    static std::string getSortLabelStr(int key);
    static std::string getSortLabelStr();

    // Order 1 descending, 0 ascending, any other the list order.
    static FriendList sortFriendList(const FriendList& list, int key, int order);
    // With the FriendSortInfo settings, then filtered.
    static FriendList sortFriendList(const FriendList& list);
    // The value, then the lower helper level and the smaller friend id (no
    // recency step).
    static FriendList sortRandomSearchFriendList(const FriendList& list, int key, int order);
    // With the FriendSortInfo settings; never filtered.
    static FriendList sortRandomSearchFriendList(const FriendList& list);
    // The players the FriendSortInfo filter does not hide, in list order. A
    // player without a summoner helper stays; one whose helper has no arms
    // row is judged only by the flags that need none (favourite, sex).
    static FriendList filterFriendList(const FriendList& list);
    // The friends of FriendInfoList: the favourites sorted and filtered,
    // then the others likewise.
    static FriendList getFriendList();
    // The friend's offer of user unit id "-1", else "-2"; null without either.
    static FriendReinforcementInfo* getSummonerHelper(const std::string& userId);

    // --- helper lists ----------------------------------------------------------

    // One helper while its list is sorted; the helper is not owned.
    template <class R>
    struct helperSortEntry {
        int32_t value = 0;
        std::string userUnitId;
        int32_t unitId = 0;
        R* rein = nullptr;
    };
    // Larger value first, then the smaller unit id, then the user unit id
    // smaller in byte order.
    struct reinforcementSortStruct : helperSortEntry<ReinforcementInfo> {
        static bool desc(const reinforcementSortStruct& a, const reinforcementSortStruct& b);
        static bool asc(const reinforcementSortStruct& a, const reinforcementSortStruct& b);
    };
    // Larger value first, then the larger user id hash, the smaller unit id
    // and the smaller user unit id.
    struct friendReinSortStruct : helperSortEntry<FriendReinforcementInfo> {
        int32_t userIdHash = 0;
        static bool desc(const friendReinSortStruct& a, const friendReinSortStruct& b);
        static bool asc(const friendReinSortStruct& a, const friendReinSortStruct& b);
    };

    // The mission's helper candidates without the player's own: favourite
    // friends, other friends and other players, each sorted by the unit
    // list's settings, joined (other players first when the unit list is
    // sorted by friend type descending), filtered by the unit list's filter.
    static ReinList getReinforcementList();
    // The same over the friends' offers; the heroine's offer only once the
    // hero has met her, and an offer of a friend no longer in the friend
    // list is left out.
    static FriendReinList getFriendReinList();

    // Key 0 friend type, 1 element, 2 level, 3 rarity, 4 to 7 base HP,
    // attack, defence and recovery; any other key 0. Element and rarity from
    // the unit row, else the arms row, else 0.
    static int32_t getSortReinforcementValue(int key, ReinforcementInfo* rein);
    static int32_t getSortFriendReinValue(int key, FriendReinforcementInfo* rein);
    // A helper of neither a unit nor an arms row is left out.
    static ReinList sortReinforcementList(const ReinList& list, int key, int order);
    static ReinList sortReinforcementList(const ReinList& list);
    static FriendReinList sortFriendReinList(const FriendReinList& list, int key, int order);
    static FriendReinList sortFriendReinList(const FriendReinList& list);
    // The helpers the ReinforcementSortInfo filter does not hide, in list
    // order; a helper without the record it is judged by stays.
    static ReinList filterReinforcementList(const ReinList& list);
    static FriendReinList filterFriendReinList(const FriendReinList& list);

    // h = h * 31 + b over the bytes as signed 8-bit values, wrapping in 32
    // bits, so that every device orders the helpers alike.
    static int32_t userIdHash(const std::string& userId);
};
