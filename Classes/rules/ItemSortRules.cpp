// The item and sphere lists' sort orders, filter ids and category labels.
#include <algorithm>
#include <cstddef>

#include "master/ItemMst.h"
#include "player/ItemSortInfo.h"
#include "player/SphereSortInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserSphereInfo.h"
#include "rules/ItemUtils.h"
#include "ui/TextManager.h"

namespace {

// The position is the sort key, so the order here has to agree with the cases in getSortItemValue:
// 0 reads the display order and 1 the rarity.
const char* const kItemSortLabels[] = {"ITEM_SORT_KIND", "ITEM_SORT_RARITY", "ITEM_SORT_FAVORITE", "ITEM_SORT_PRICE",
                                       "ITEM_SORT_EQUIP"};

// Categories 1 to 14 in order.
const char* const kSphereTypeTexts[] = {
    "SPHERE_TYPE_STATUS",
    "SPHERE_TYPE_CRITICAL",
    "SPHERE_TYPE_DROP",
    "SPHERE_TYPE_BAD_STATE_ADD",
    "SPHERE_TYPE_BAD_STATE_RESIST",
    "SPHERE_TYPE_QB",
    "SPHERE_TYPE_HP",
    "SPHERE_TYPE_TARGET",
    "SPHERE_TYPE_REFLECT",
    "SPHERE_TYPE_DAMAGE_RESIST",
    "SPHERE_TYPE_SPARK",
    "SPHERE_TYPE_IGNORE_DEF",
    "SPHERE_TYPE_ATTACK",
    "SPHERE_TYPE_SPECIAL",
};

// A value 1 to count maps onto first + value - 1; any other onto the catch-all id.
struct FlagRange {
    // Turns a rarity or category into the id of its filter flag. The catch-all takes values
    // outside the range, so zero, negative and unexpectedly large ones still have a flag.
    int first;
    int count;
    int catchAll;
    int of(int value) const { return value >= 1 && value <= count ? first + value - 1 : catchAll; }
};
// Rarities 1 to 6 become flags 8 to 13: rarity 3 gives 8 + 3 - 1 = 10, and rarity 0 or 7 gives 14.
constexpr FlagRange kItemRareFlags{8, 6, 14};
// Category 14 is past the count of 13 and reaches flag 14 through the catch-all, together with
// unknown categories.
constexpr FlagRange kSphereTypeFlags{1, 13, 14};
// Sphere flags share one filter state, so their ranges must not overlap: 1 to 14 for categories,
// 16 to 22 for rarities, 23 and 24 for favorites.
constexpr FlagRange kSphereRareFlags{16, 6, 22};

template <size_t N>
std::string textAt(const char* const (&keys)[N], int index) {
    // The negative test has to come first, because a negative index cast to size_t would turn into
    // a huge number. Out of range gives an empty text.
    if (index < 0 || static_cast<size_t>(index) >= N) return std::string();
    return TextManager::shared()->getText(keys[index]);
}

template <class T>
struct SortEntry {
    // primary follows the chosen direction, while secondary breaks ties and always rises. Both are
    // worked out once before sorting, so the comparison does no table lookups.
    int primary;
    int secondary;
    T* entry;
};

// Missing records give the values 0: the entry keeps a place in the list.
template <class T>
std::vector<T*> sortedEntries(int order, const std::vector<T*>& list, std::vector<SortEntry<T>> entries) {
    // Any order other than 0 and 1 means unsorted: the list comes back as it was given.
    if (order != 0 && order != 1) return list;
    const bool descending = order == 1;
    // Entries equal in both values keep their given order. Descending, the pairs (5,2), (3,0),
    // (5,1) come out as (5,1), (5,2), (3,0).
    std::stable_sort(entries.begin(), entries.end(), [descending](const SortEntry<T>& a, const SortEntry<T>& b) {
        if (a.primary != b.primary) return descending ? a.primary > b.primary : a.primary < b.primary;
        return a.secondary < b.secondary;
    });
    std::vector<T*> out;
    out.reserve(entries.size());
    for (const SortEntry<T>& e : entries) out.push_back(e.entry);
    return out;
}

// A null stack is allowed and gives a null record, which the callers have to check for.
const ItemBaseMst* recordOfStack(const UserItemInfo* stack) {
    return stack ? ItemUtils::getItemMst(stack->getItemKind(), stack->getItemId()) : nullptr;
}

const SphereItemMst* recordOfSphere(const UserSphereInfo* sphere) {
    return sphere ? SphereItemMstList::shared()->getObject(sphere->getSphereId()) : nullptr;
}

// A flag never stored reads false; the copy keeps the lookup from adding it.
bool isSet(const SortInfoBase::FilterState& state, int flag) {
    const auto it = state.find(flag);
    return it != state.end() && it->second;
}

}  // namespace

std::string ItemUtils::getSortLabelStr(int key) { return textAt(kItemSortLabels, key); }

std::string ItemUtils::getSortLabelStr() { return getSortLabelStr(ItemSortInfo::shared()->getSortState()); }

// Keys other than 0 and 1 give 0 for each entry, so sortItemList then falls back on the display
// order alone.
int ItemUtils::getSortItemValue(int key, const ItemBaseMst* record) {
    if (!record) return 0;
    switch (key) {
        case 0: return record->getDispOrder();
        case 1: return record->getRare();
        default: return 0;
    }
}

// Type and rarity come from the sphere's table row, but the favorite mark belongs to the player's
// own sphere. That is why both are passed, and either may be null.
int ItemUtils::getSortSphereValue(int key, const SphereItemMst* record, const UserSphereInfo* sphere) {
    switch (key) {
        case 0: return record ? record->getSphereType() : 0;
        case 1: return record ? record->getRare() : 0;
        case 2: return sphere ? sphere->getFavorite() : 0;
        default: return 0;
    }
}

// The display order is the tie-breaker in both directions: sorted by falling rarity, stacks of one
// rarity still run from low to high display order.
std::vector<UserItemInfo*> ItemUtils::sortItemList(int key, int order, const std::vector<UserItemInfo*>& stacks) {
    std::vector<SortEntry<UserItemInfo>> entries;
    entries.reserve(stacks.size());
    for (UserItemInfo* stack : stacks) {
        const ItemBaseMst* record = recordOfStack(stack);
        entries.push_back({getSortItemValue(key, record), record ? record->getDispOrder() : 0, stack});
    }
    return sortedEntries(order, stacks, std::move(entries));
}

// Uses the key and direction the player's item list has stored, where the overload above takes
// them from its caller.
std::vector<UserItemInfo*> ItemUtils::sortItemList(const std::vector<UserItemInfo*>& stacks) {
    const ItemSortInfo* info = ItemSortInfo::shared();
    return sortItemList(info->getSortState(), info->getOrderFlg(), stacks);
}

// Null spheres and spheres without a row stay in the result, unlike in filterSphereList, which
// drops them.
std::vector<UserSphereInfo*> ItemUtils::sortSphereList(int key, int order,
                                                        const std::vector<UserSphereInfo*>& spheres) {
    std::vector<SortEntry<UserSphereInfo>> entries;
    entries.reserve(spheres.size());
    for (UserSphereInfo* sphere : spheres) {
        const SphereItemMst* record = recordOfSphere(sphere);
        entries.push_back({getSortSphereValue(key, record, sphere), record ? record->getDispOrder() : 0, sphere});
    }
    return sortedEntries(order, spheres, std::move(entries));
}

std::vector<UserSphereInfo*> ItemUtils::sortSphereList(const std::vector<UserSphereInfo*>& spheres) {
    const SphereSortInfo* info = SphereSortInfo::shared();
    return sortSphereList(info->getSortState(), info->getOrderFlg(), spheres);
}

int ItemUtils::itemRare2BitFlg(int rare) { return kItemRareFlags.of(rare); }
int ItemUtils::sphereType2BitFlg(int category) { return kSphereTypeFlags.of(category); }
int ItemUtils::sphereRare2BitFlg(int rare) { return kSphereRareFlags.of(rare); }
// There is no catch-all here: any non-zero value is flag 23, and zero is 24.
int ItemUtils::sphereFavorite2BitFlg(int favorite) { return favorite != 0 ? 23 : 24; }

std::vector<UserItemInfo*> ItemUtils::filterItemList(const std::vector<UserItemInfo*>& stacks) {
    const SortInfoBase::FilterState state = ItemSortInfo::shared()->getFilterState();
    std::vector<UserItemInfo*> out;
    for (UserItemInfo* stack : stacks) {
        const ItemBaseMst* record = recordOfStack(stack);
        // A set flag hides its entries, so an empty filter state shows every stack that has a
        // record. With flag 10 set, items of rarity 3 disappear.
        if (record && !isSet(state, itemRare2BitFlg(record->getRare()))) out.push_back(stack);
    }
    return out;
}

std::vector<UserSphereInfo*> ItemUtils::filterSphereList(const std::vector<UserSphereInfo*>& spheres) {
    const SortInfoBase::FilterState state = SphereSortInfo::shared()->getFilterState();
    std::vector<UserSphereInfo*> out;
    for (UserSphereInfo* sphere : spheres) {
        const SphereItemMst* record = recordOfSphere(sphere);
        // A record exists only for a sphere that is not null, so this test also covers the
        // getFavorite call below.
        if (!record) continue;
        // One set flag among category, favorite and rarity is enough to hide the sphere; it has to
        // pass all three tests to stay.
        if (isSet(state, sphereType2BitFlg(record->getSphereType()))) continue;
        if (isSet(state, sphereFavorite2BitFlg(sphere->getFavorite()))) continue;
        if (isSet(state, sphereRare2BitFlg(record->getRare()))) continue;
        out.push_back(sphere);
    }
    return out;
}

// Categories count from 1 and the table from 0. Category 1 reads the first text, while 0 and 15
// fall outside and give an empty one.
std::string ItemUtils::getSphereTypeText(int category) { return textAt(kSphereTypeTexts, category - 1); }
