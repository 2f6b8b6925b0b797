// FriendUtils: the friend lists' and the helper lists' order and filter.
#include "rules/FriendUtils.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserInfo.h"
#include "player/UserSwitchInfo.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "ui/TextManager.h"

namespace {

// Saturates instead of wrapping, so a far value keeps its side in a sort: 3000000000 becomes
// 2147483647 and not a negative number. Values beyond the same limit become equal and are left to
// the tie-breaks.
int32_t clampToInt32(long long v) {
    return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// --- the filter tables ------------------------------------------------------------

// What a filter row reads of an entry; a value the entry lacks (no master
// row, a summoner of no sex) is never hidden by its rows.
enum Trait { kElement, kRarity, kKind, kAtMaxLv, kFavourite, kSex, kTraitCount };

// An empty optional differs from 0, because 0 is a real value that rows can hide, as kind 0 or sex
// 0. A trait that is never set matches no row.
struct Traits {
    std::array<std::optional<int>, kTraitCount> values;
    void set(Trait t, int v) { values[t] = v; }
};

// A set flag hides the entry whose trait has the value.
struct FilterRow {
    // The number given to getFilterState. Rows may share a flag: 12 covers the rarities 5, 6 and 7
    // in both tables, and 6 covers the elements 6 and 7 in the friend table, while the helper
    // table gives element 7 a flag of its own.
    int flag;
    Trait trait;
    int hides;
};

// The friend list, judged by the friend's summoner helper.
const FilterRow kFriendFilter[] = {
    {1, kElement, 1},  {2, kElement, 2},  {3, kElement, 3},  {4, kElement, 4},    {5, kElement, 5},
    {6, kElement, 6},  {6, kElement, 7},  {8, kRarity, 1},   {9, kRarity, 2},     {10, kRarity, 3},
    {11, kRarity, 4},  {12, kRarity, 5},  {12, kRarity, 6},  {12, kRarity, 7},    {13, kKind, 0},
    {15, kKind, 1},    {14, kKind, 2},    {16, kKind, 3},    {23, kAtMaxLv, 1},   {24, kAtMaxLv, 0},
    {39, kFavourite, 1}, {40, kFavourite, 0}, {27, kSex, 0}, {28, kSex, 1},       {29, kSex, 2},
};

// The helper lists.
const FilterRow kHelperFilter[] = {
    {1, kElement, 1},  {2, kElement, 2},  {3, kElement, 3},  {4, kElement, 4},  {5, kElement, 5},
    {6, kElement, 6},  {7, kElement, 7},  {8, kRarity, 1},   {9, kRarity, 2},   {10, kRarity, 3},
    {11, kRarity, 4},  {12, kRarity, 5},  {12, kRarity, 6},  {12, kRarity, 7},  {13, kKind, 0},
    {15, kKind, 1},    {14, kKind, 2},    {16, kKind, 3},    {23, kAtMaxLv, 1}, {24, kAtMaxLv, 0},
    {34, kSex, 0},     {35, kSex, 1},     {36, kSex, 2},
};

template <size_t N>
bool hidden(const Traits& traits, const FilterRow (&rows)[N], const SortInfoBase& settings) {
    // One matching row with its flag set is enough to hide, and no row can bring an entry back, so
    // the order of the rows does not matter. An entry of rarity 6 is hidden as soon as flag 12 is
    // set, whatever its other traits are.
    for (const FilterRow& row : rows) {
        const std::optional<int>& v = traits.values[row.trait];
        if (v && *v == row.hides && settings.getFilterState(row.flag)) return true;
    }
    return false;
}

// Element, rarity, kind and whether the level is the maximum, from a unit or
// an arms row.
template <class Row>
void setRowTraits(Traits& t, const Row& row, int level) {
    t.set(kElement, row.getElement());
    t.set(kRarity, row.getRare());
    t.set(kKind, row.getKind());
    // Both answers are stored, so that flag 23 can hide the entries at the maximum level and flag
    // 24 the ones that are not.
    t.set(kAtMaxLv, level == row.getMaxLv() ? 1 : 0);
}

// The arms' summoner decides the sex: the player's own summoner is of the
// player's chosen sex, the heroine has none to filter by, any other is 0.
void setArmsSex(Traits& t, const ArmsMst& arms, int summonerSex) {
    switch (arms.getSummonerID()) {
        case 1:
            t.set(kSex, summonerSex);
            break;
        case 2:
            // The trait stays empty here, so none of the flags 34 to 36 can hide these arms.
            break;
        default:
            t.set(kSex, 0);
            break;
    }
}

// --- sorting ---------------------------------------------------------------------

// Order 1 desc, 0 asc, any other the entries' order; the entries' records out.
template <class R, class Entry, class Record>
engine::RefVector<R> sortedRecords(std::vector<Entry>& entries, int order, Record record) {
    // The sort is stable, so entries that tie in everything keep the order they came in. An order
    // other than 1 or 0 passes both tests by and leaves the entries as they were filled.
    if (order == 1) std::stable_sort(entries.begin(), entries.end(), Entry::desc);
    if (order == 0) std::stable_sort(entries.begin(), entries.end(), Entry::asc);
    engine::RefVector<R> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.pushBack(record(e));
    return out;
}

// The value first in the direction asked, then the entry's own tie-breaks,
// which are the same in both directions.
template <class Entry>
bool valueThen(const Entry& a, const Entry& b, bool descending, bool (*ties)(const Entry&, const Entry&)) {
    // Ascending is not the reverse of descending: only the value turns round. Values 5 and 3
    // change places with the direction, but two entries of value 5 stand in the same order both
    // ways. Both this and the tie-breaks must be strict, false for two equal entries, as
    // std::stable_sort requires.
    if (a.value != b.value) return descending ? a.value > b.value : a.value < b.value;
    return ties(a, b);
}

// --- friend lists ---------------------------------------------------------------

using FriendEntry = FriendUtils::friendSortStruct;

// Every friend's summoner helper by user id, read from the store once per
// list rather than searched for each player.
class SummonerHelpers {
public:
    // Walks the store once and keeps plain pointers into it, without owning them. An instance is
    // meant to live for one list operation, while the store stays as it is.
    SummonerHelpers() {
        const FriendReinforcementInfoList* store = FriendReinforcementInfoList::shared();
        for (int i = 0; i < store->getCount(); ++i) {
            FriendReinforcementInfo* r = store->getObject(i);
            const std::string& unit = r->getUserUnitID();
            // Of a user's offers only the ones with the unit ids "-1" (hero) and "-2" (heroine)
            // are summoners; other units are passed over before a map entry is made. So a user
            // found in the map has at least one slot filled.
            if (unit != "-1" && unit != "-2") continue;
            Found& f = _byUser[r->getUserID()];
            FriendReinforcementInfo*& slot = unit == "-1" ? f.hero : f.heroine;
            // When a user has several offers of the same kind, the first in the store counts.
            if (!slot) slot = r;
        }
    }
    // The hero's offer, else the heroine's, else null.
    const FriendReinforcementInfo* of(const std::string& userId) const {
        const auto it = _byUser.find(userId);
        if (it == _byUser.end()) return nullptr;
        // The same preference as in getSummonerHelper, which searches the store for a single user.
        return it->second.hero ? it->second.hero : it->second.heroine;
    }

private:
    struct Found {
        FriendReinforcementInfo* hero = nullptr;
        FriendReinforcementInfo* heroine = nullptr;
    };
    std::unordered_map<std::string, Found> _byUser;
};

bool friendTieBreaks(const FriendEntry& a, const FriendEntry& b) {
    // The larger recency goes first, then the lower helper level, then the smaller friend id.
    // Where recency was left at 0 for every entry, the first step decides nothing and the helper
    // level comes next.
    if (a.recency != b.recency) return a.recency > b.recency;
    if (a.helperLv != b.helperLv) return a.helperLv < b.helperLv;
    return a.friendId < b.friendId;
}

template <class Value>
FriendUtils::FriendList sortFriends(const FriendUtils::FriendList& list, int order, Value value, bool withRecency) {
    const SummonerHelpers helpers;
    std::vector<FriendEntry> entries;
    entries.reserve(list.size());
    for (FriendInfo* info : list) {
        FriendEntry e;
        // The value is worked out once per entry and not in the comparisons, which run many times
        // and would repeat work such as the conversion of the request time.
        e.value = value(info);
        e.recency = withRecency ? FriendUtils::getSortFriendValue(1, info) : 0;
        // Read as a number so that the tie-break puts 9 before 10, which a comparison of the texts
        // would turn round.
        e.friendId = text_numbers::readInt(info->getFriendID());
        const FriendReinforcementInfo* helper = helpers.of(info->getUserID());
        // A friend without a summoner helper counts as level 0 and so, in a tie, stands before
        // friends whose helper has a positive level.
        e.helperLv = helper ? helper->getUnitLv() : 0;
        e.info = info;
        entries.push_back(e);
    }
    return sortedRecords<FriendInfo>(entries, order, [](const FriendEntry& e) { return e.info; });
}

Traits friendTraits(const FriendInfo& info, const FriendReinforcementInfo& helper) {
    Traits t;
    // The helper's unit id is looked up among the arms. Without a row there, element, rarity, kind
    // and maximum level stay empty, and only the favourite and sex rows can hide the friend.
    if (const ArmsMst* arms = ArmsMstList::shared()->getObject(helper.getUnitID()))
        setRowTraits(t, *arms, helper.getUnitLv());
    t.set(kFavourite, info.getFavorite() == 1 ? 1 : 0);
    t.set(kSex, helper.getSummonerSex());
    return t;
}

// Indexed by the sort key. getSortLabelStr takes its upper bound from the size of this array, so a
// label added at the end is reachable at once, and a label put in between shifts the keys after
// it.
const char* const kFriendSortLabels[] = {
    "FRIEND_SORT_ENTRY", "FRIEND_SORT_LEVEL",   "FRIEND_SORT_ELEMENT",
    "FRIEND_SORT_COMMENT", "FRIEND_SORT_TIME", "FRIEND_SORT_FRIEND",
};

// --- helper lists ---------------------------------------------------------------

struct HelperRows {
    // helperRows fills at most one of the two pointers, the unit first. With neither set, element
    // and rarity read 0 and any() is false, which makes sortHelpers drop the helper.
    const UnitMst* unit = nullptr;
    const ArmsMst* arms = nullptr;
    bool any() const { return unit || arms; }
    int element() const { return unit ? unit->getElement() : arms ? arms->getElement() : 0; }
    int rarity() const { return unit ? unit->getRare() : arms ? arms->getRare() : 0; }
};

// The unit row, else the arms row of the same id.
HelperRows helperRows(const ReinforcementInfo& rein) {
    HelperRows rows;
    rows.unit = UnitMstList::shared()->getObject(rein.getUnitID());
    if (!rows.unit) rows.arms = ArmsMstList::shared()->getObject(rein.getUnitID());
    return rows;
}

// The number a helper is sorted by, shared by both helper lists. An unknown key gives 0 for every
// helper, so the tie-breaks alone decide the order. The keys 1 and 3 look up a master row, which
// is a reason to call this once per entry.
int32_t helperSortValue(int key, ReinforcementInfo* rein) {
    if (!rein) return 0;
    switch (key) {
        case 0: return rein->getFriendType();
        case 1: return helperRows(*rein).element();
        case 2: return rein->getUnitLv();
        case 3: return helperRows(*rein).rarity();
        case 4: return rein->getBaseHp();
        case 5: return rein->getBaseAtk();
        case 6: return rein->getBaseDef();
        case 7: return rein->getBaseMDef();
        default: return 0;
    }
}

// Judged by the unit row or by the arms row, as the list chooses; without
// that row the helper stays.
bool helperHidden(ReinforcementInfo& rein, bool byUnitRow) {
    Traits t;
    if (byUnitRow) {
        const UnitMst* unit = UnitMstList::shared()->getObject(rein.getUnitID());
        if (!unit) return false;
        setRowTraits(t, *unit, rein.getUnitLv());
        // A unit row carries its own sex, while for arms it has to be derived from their summoner
        // in setArmsSex.
        t.set(kSex, unit->getSex());
    } else {
        const ArmsMst* arms = ArmsMstList::shared()->getObject(rein.getUnitID());
        if (!arms) return false;
        setRowTraits(t, *arms, rein.getUnitLv());
        setArmsSex(t, *arms, rein.getSummonerSex());
    }
    // Both helper lists are judged by the flags of ReinforcementSortInfo; the friend list reads
    // its flags from FriendSortInfo.
    return hidden(t, kHelperFilter, *ReinforcementSortInfo::shared());
}

template <class R, class ByUnitRow>
engine::RefVector<R> filterHelpers(const engine::RefVector<R>& list, ByUnitRow byUnitRow) {
    // The kept helpers stay in the order of the input, so filtering a sorted list does not undo
    // the sort.
    engine::RefVector<R> out;
    for (R* rein : list) {
        if (!helperHidden(*rein, byUnitRow(*rein))) out.pushBack(rein);
    }
    return out;
}

template <class Entry, class R, class Fill>
engine::RefVector<R> sortHelpers(const engine::RefVector<R>& list, int key, int order, Fill fill) {
    std::vector<Entry> entries;
    entries.reserve(list.size());
    for (R* rein : list) {
        // A helper whose id is in neither master table is left out. The result can therefore be
        // shorter than the input, even with an order that asks for no sorting.
        if (!helperRows(*rein).any()) continue;
        Entry e;
        e.value = helperSortValue(key, rein);
        e.userUnitId = rein->getUserUnitID();
        e.unitId = rein->getUnitID();
        e.rein = rein;
        // Runs after the common fields are set, because a filler may read them: the one of
        // sortFriendReinList takes the user id from e.rein.
        fill(e);
        entries.push_back(std::move(e));
    }
    return sortedRecords<R>(entries, order, [](const Entry& e) { return e.rein; });
}

// The offers of other players in groups, each sorted by the unit list's
// settings, joined and filtered by the unit list's filter. friendOffers: the
// friends' store, where the heroine waits for her switch and an offer of a
// friend no longer in the friend list is dropped.
template <class R, class Store>
UnitUtils::UnitStatusList groupedHelpers(const Store& store, bool friendOffers) {
    const std::string& own = UserInfo::shared()->getUserID();
    // True at once for the store of other players, so the switch is asked only for the friends'
    // offers. While it is false, offers with the unit id "-2" are skipped below.
    const bool heroineOpen = !friendOffers || UserSwitchInfoList::shared()->isOpenHeroMeetHeroine();
    // Per user id the first friend list record and whether any is of type
    // friend (getObjectWithUserID and existTypeFriend), read once.
    struct Known {
        const FriendInfo* first = nullptr;
        bool isFriend = false;
    };
    std::unordered_map<std::string, Known> known;
    const FriendInfoList* friends = FriendInfoList::shared();
    for (int i = 0; i < friends->getCount(); ++i) {
        const FriendInfo* f = friends->getObject(i);
        Known& k = known[f->getUserID()];
        // The favourite mark is read from the first record only, but a friend record at any
        // position makes the user a friend. With a first record of another type marked favourite
        // and a second of type friend, the offer lands in the favourites.
        if (!k.first) k.first = f;
        k.isFriend = k.isFriend || f->getFriendType() == FriendInfo::kTypeFriend;
    }
    engine::RefVector<R> favourite, friendly, others;
    for (int i = 0; i < store.getCount(); ++i) {
        R* rein = store.getObject(i);
        const std::string userId = rein->getUserID();
        // The player's own offers are never shown as helpers.
        if (userId == own) continue;
        if (!heroineOpen && rein->getUserUnitID() == "-2") continue;
        const auto it = known.find(userId);
        const FriendInfo* info = it == known.end() ? nullptr : it->second.first;
        if (info && it->second.isFriend) {
            (info->getFavorite() == 1 ? favourite : friendly).pushBack(rein);
        } else if (friendOffers && rein->isFriend() && !info) {
            // Applies only when the user has no record at all in the friend list. An offer whose
            // user has a record of some other type goes on to the others.
            continue;
        } else {
            others.pushBack(rein);
        }
    }
    const SortInfoBase* settings = UnitStatusSortInfo::shared();
    // Both conditions are needed: with sort state 11 in ascending order, or with another state,
    // the others stay behind the two friend groups.
    const bool othersFirst = settings->getOrderFlg() == 1 && settings->getSortState() == 11;
    UnitUtils::UnitStatusList joined;
    auto append = [&joined](const engine::RefVector<R>& group) {
        // Each group is sorted by itself, so the settings order the helpers within a group but
        // never mix groups. A favourite with a low value still stands before a plain friend with a
        // high one.
        for (UnitStatusInfo* u : UnitUtils::sortUnitStatusList(GameUtils::convertToUnitStatusInfo(group)))
            joined.pushBack(u);
    };
    if (othersFirst) append(others);
    append(favourite);
    append(friendly);
    if (!othersFirst) append(others);
    // The filter runs once over the joined list, after the grouping and the sorting.
    return UnitUtils::filterUnitStatusList(joined);
}

}  // namespace

// --- friend lists -------------------------------------------------------------------

bool FriendUtils::friendSortStruct::desc(const friendSortStruct& a, const friendSortStruct& b) {
    return valueThen(a, b, true, friendTieBreaks);
}

bool FriendUtils::friendSortStruct::asc(const friendSortStruct& a, const friendSortStruct& b) {
    return valueThen(a, b, false, friendTieBreaks);
}

// An unknown key or a null record gives 0. sortFriends calls this for the main value, and with key
// 1 once more for the recency that breaks ties.
int32_t FriendUtils::getSortFriendValue(int key, const FriendInfo* info) {
    if (!info) return 0;
    switch (key) {
        case 0: return info->getFriendType();
        // The sign is turned so that a smaller login date gives a larger value: 50 and 100 become
        // -50 and -100, and descending order puts 50 first. Widening comes before the minus so
        // that the negation cannot overflow a 32-bit value.
        case 1: return clampToInt32(-static_cast<long long>(info->getLastLoginDate()));
        case 2: return info->getFollowerNum();
        case 3: return info->getTeamLv();
        case 4: return clampToInt32(CommonUtils::convertToTime(info->getReqTime()));
        default: return 0;
    }
}

// The keys stand one lower than in getSortFriendValue, as there is no friend type here: key 0 is
// the login date that is key 1 there. A key must not be carried from one function to the other.
int32_t FriendUtils::getSortRandomSearchFriendValue(int key, const FriendInfo* info) {
    if (!info) return 0;
    switch (key) {
        case 0: return clampToInt32(-static_cast<long long>(info->getLastLoginDate()));
        case 1: return info->getFollowerNum();
        case 2: return info->getTeamLv();
        default: return 0;
    }
}

std::string FriendUtils::getSortLabelStr(int key) {
    constexpr int count = static_cast<int>(sizeof(kFriendSortLabels) / sizeof(kFriendSortLabels[0]));
    // A key outside the table gives an empty text and never reaches the text manager.
    if (key < 0 || key >= count) return std::string();
    return TextManager::shared()->getText(kFriendSortLabels[key]);
}

std::string FriendUtils::getSortLabelStr() { return getSortLabelStr(FriendSortInfo::shared()->getSortState()); }

FriendUtils::FriendList FriendUtils::sortFriendList(const FriendList& list, int key, int order) {
    // The last argument turns the recency tie-break on: friends with the same value are ordered by
    // login date before helper level and friend id.
    return sortFriends(list, order, [key](const FriendInfo* i) { return getSortFriendValue(key, i); }, true);
}

FriendUtils::FriendList FriendUtils::sortFriendList(const FriendList& list) {
    const FriendSortInfo* settings = FriendSortInfo::shared();
    // Sorts the whole list first and then filters, which keeps the order.
    return filterFriendList(sortFriendList(list, settings->getSortState(), settings->getOrderFlg()));
}

FriendUtils::FriendList FriendUtils::sortRandomSearchFriendList(const FriendList& list, int key, int order) {
    // Recency is off here, so equal values go straight to the helper level.
    return sortFriends(list, order, [key](const FriendInfo* i) { return getSortRandomSearchFriendValue(key, i); },
                       false);
}

FriendUtils::FriendList FriendUtils::sortRandomSearchFriendList(const FriendList& list) {
    const FriendSortInfo* settings = FriendSortInfo::shared();
    // Uses the sort state and order of the friend list's settings, but applies no filter, unlike
    // sortFriendList with the same arguments.
    return sortRandomSearchFriendList(list, settings->getSortState(), settings->getOrderFlg());
}

FriendUtils::FriendList FriendUtils::filterFriendList(const FriendList& list) {
    const FriendSortInfo& settings = *FriendSortInfo::shared();
    const SummonerHelpers helpers;
    FriendList out;
    for (FriendInfo* info : list) {
        const FriendReinforcementInfo* helper = helpers.of(info->getUserID());
        // A friend without a summoner helper is kept whatever flags are set, even the favourite
        // ones, because the traits are built only when there is a helper to judge.
        if (!helper || !hidden(friendTraits(*info, *helper), kFriendFilter, settings)) out.pushBack(info);
    }
    return out;
}

FriendUtils::FriendList FriendUtils::getFriendList() {
    const FriendInfoList* friends = FriendInfoList::shared();
    FriendList favourites, rest;
    for (int i = 0; i < friends->getCount(); ++i) {
        FriendInfo* info = friends->getObject(i);
        // The store can hold records of other types as well; only real friends enter the list.
        if (info->getFriendType() != FriendInfo::kTypeFriend) continue;
        (info->getFavorite() == 1 ? favourites : rest).pushBack(info);
    }
    // The two groups are sorted and filtered apart and then joined, so favourites come first under
    // every sort key and in both directions.
    FriendList out = sortFriendList(favourites);
    for (FriendInfo* info : sortFriendList(rest)) out.pushBack(info);
    return out;
}

FriendReinforcementInfo* FriendUtils::getSummonerHelper(const std::string& userId) {
    const FriendReinforcementInfoList* store = FriendReinforcementInfoList::shared();
    // The heroine's offer is searched for only when the hero's is missing.
    if (FriendReinforcementInfo* hero = store->getObjectWithUserID(userId, "-1")) return hero;
    return store->getObjectWithUserID(userId, "-2");
}

// --- helper lists -------------------------------------------------------------------

namespace {
// The tie-breaks after the value, both orders.
bool reinTieBreaks(const FriendUtils::reinforcementSortStruct& a, const FriendUtils::reinforcementSortStruct& b) {
    if (a.unitId != b.unitId) return a.unitId < b.unitId;
    return a.userUnitId < b.userUnitId;
}
bool friendReinTieBreaks(const FriendUtils::friendReinSortStruct& a, const FriendUtils::friendReinSortStruct& b) {
    // The hash comes before the unit id, so offers of one user with equal values stand together.
    // Two users with the same hash are told apart only by the ids that follow.
    if (a.userIdHash != b.userIdHash) return a.userIdHash > b.userIdHash;
    if (a.unitId != b.unitId) return a.unitId < b.unitId;
    return a.userUnitId < b.userUnitId;
}
}  // namespace

bool FriendUtils::reinforcementSortStruct::desc(const reinforcementSortStruct& a, const reinforcementSortStruct& b) {
    return valueThen(a, b, true, reinTieBreaks);
}

bool FriendUtils::reinforcementSortStruct::asc(const reinforcementSortStruct& a, const reinforcementSortStruct& b) {
    return valueThen(a, b, false, reinTieBreaks);
}

bool FriendUtils::friendReinSortStruct::desc(const friendReinSortStruct& a, const friendReinSortStruct& b) {
    return valueThen(a, b, true, friendReinTieBreaks);
}

bool FriendUtils::friendReinSortStruct::asc(const friendReinSortStruct& a, const friendReinSortStruct& b) {
    return valueThen(a, b, false, friendReinTieBreaks);
}

FriendUtils::ReinList FriendUtils::getReinforcementList() {
    // groupedHelpers works on unit status records, to use the unit lists' sort and filter; here
    // the result is turned back into helper records.
    return GameUtils::revertToReinforcementInfo(groupedHelpers<ReinforcementInfo>(*ReinforcementInfoList::shared(), false));
}

FriendUtils::FriendReinList FriendUtils::getFriendReinList() {
    return GameUtils::revertToFriendReinforcementInfo(
        groupedHelpers<FriendReinforcementInfo>(*FriendReinforcementInfoList::shared(), true));
}

int32_t FriendUtils::getSortReinforcementValue(int key, ReinforcementInfo* rein) { return helperSortValue(key, rein); }

int32_t FriendUtils::getSortFriendReinValue(int key, FriendReinforcementInfo* rein) {
    return helperSortValue(key, rein);
}

FriendUtils::ReinList FriendUtils::sortReinforcementList(const ReinList& list, int key, int order) {
    // This entry type needs nothing beyond the common fields, so its filler is empty.
    return sortHelpers<reinforcementSortStruct>(list, key, order, [](reinforcementSortStruct&) {});
}

FriendUtils::ReinList FriendUtils::sortReinforcementList(const ReinList& list) {
    const ReinforcementSortInfo* settings = ReinforcementSortInfo::shared();
    return sortReinforcementList(list, settings->getSortState(), settings->getOrderFlg());
}

FriendUtils::FriendReinList FriendUtils::sortFriendReinList(const FriendReinList& list, int key, int order) {
    // The hash is stored in the entry, so each user id is hashed once and not in every comparison.
    return sortHelpers<friendReinSortStruct>(
        list, key, order, [](friendReinSortStruct& e) { e.userIdHash = userIdHash(e.rein->getUserID()); });
}

FriendUtils::FriendReinList FriendUtils::sortFriendReinList(const FriendReinList& list) {
    const ReinforcementSortInfo* settings = ReinforcementSortInfo::shared();
    return sortFriendReinList(list, settings->getSortState(), settings->getOrderFlg());
}

FriendUtils::ReinList FriendUtils::filterReinforcementList(const ReinList& list) {
    // A summoner is judged by the arms row and any other helper by the unit row.
    return filterHelpers(list, [](const ReinforcementInfo& r) { return !r.isSummoner(); });
}

FriendUtils::FriendReinList FriendUtils::filterFriendReinList(const FriendReinList& list) {
    return filterHelpers(list, [](const FriendReinforcementInfo& r) { return r.isSummonUnit(); });
}

// Multiplies by 31 and adds the next byte, from left to right: "12" gives 49 * 31 + 50 = 1569, and
// an empty id gives 0. The friend offers' tie-break depends on this number, so a change here
// reorders tied offers.
int32_t FriendUtils::userIdHash(const std::string& userId) {
    // Unsigned arithmetic wraps by definition; each byte is widened from an
    // explicit int8_t because plain char's sign differs between devices.
    uint32_t h = 0;
    for (const char c : userId) {
        const auto b = static_cast<int8_t>(static_cast<unsigned char>(c));
        // A byte from 0x80 up is negative and lowers the sum: 0xE3 counts as -29. Sign extension
        // followed by the unsigned addition gives this subtraction modulo 2 to the 32nd.
        h = h * 31u + static_cast<uint32_t>(static_cast<int32_t>(b));
    }
    // Sums with the top bit set come out negative, so the descending tie-break places them after
    // the positive ones.
    return static_cast<int32_t>(h);
}
