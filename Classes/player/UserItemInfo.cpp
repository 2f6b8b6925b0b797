/*
 * Stores the player's item stacks in one array per item kind and answers counts, frame totals and
 * filtered lists from them. Each stack caches its frame numbers, which setPossession works out
 * anew whenever the count changes. Lookups go through find, which either matches a summoner or
 * ignores it. Taking items goes through takeFrom, which shrinks the stack or removes it at 0. The
 * filtered lists start from getList and check stacks against the item tables.
 */
#include "player/UserItemInfo.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "master/ItemMst.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

namespace {

constexpr int kItem = 20;
constexpr int kElement = 22;
constexpr int kImportant = 23;
// The home screen's frame count uses a fixed frame size, not the items' own.
constexpr int kHomeFrameSize = 99;

// The template argument makes all three values long long; without it the int limits and the wide
// value would not agree on a type. Callers must widen before they add, as 2147483647 + 1 is held
// here only if the sum was made in 64 bits.
int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Read afresh on each call, so opening the switch changes what the lookups and element lists
// return without touching a stack.
bool heroMeetsHeroine() { return UserSwitchInfoList::shared()->isOpenHeroMeetHeroine(); }

template <class Keep>
UserItemInfoList::Stacks filtered(const UserItemInfoList::Stacks& stacks, Keep keep) {
    UserItemInfoList::Stacks out;
    for (UserItemInfo* stack : stacks) {
        if (keep(stack)) out.push_back(stack);
    }
    return out;
}

// Items whose record has one of the item kinds.
UserItemInfoList::Stacks itemsOfKinds(const UserItemInfoList* list, std::initializer_list<int> kinds) {
    // The lambda's copy of kinds still points at the caller's temporary array, which lives until
    // the calling expression ends. The filter runs to its end inside this call; a lambda kept for
    // later would read a dead array.
    return filtered(list->getList(kItem), [kinds](const UserItemInfo* stack) {
        const ItemMst* record = ItemMstList::shared()->getObject(stack->getItemId());
        return record && std::find(kinds.begin(), kinds.end(), record->getItemKind()) != kinds.end();
    });
}

template <class Serves>
UserItemInfoList::Stacks elementsServing(const UserItemInfoList* list, Serves serves) {
    return filtered(list->getList(kElement), [serves](const UserItemInfo* stack) {
        const ElementItemMst* record = ElementItemMstList::shared()->getObject(stack->getItemId());
        // A stack whose id has no element record is left out, and serves is never called with
        // null.
        return record && serves(*record);
    });
}

}  // namespace

// --- one stack ------------------------------------------------------------------

void UserItemInfo::setPossession(int count, int frameLimit) {
    _possessionCnt = count;
    _frameLimit = frameLimit;
    // A frame size of 0 or less means the stack has no frames; returning here also keeps the
    // divisions below from dividing by zero.
    if (frameLimit <= 0) {
        _frameCnt = 0;
        _lastFrameCnt = 0;
        return;
    }
    // Rounds up, in 64 bits because count + frameLimit can pass int's range. With 99 to a frame,
    // 250 gives 348 / 99 = 3 frames and a last frame of 52; 198 gives 2 frames, the last one full
    // at 99.
    _frameCnt = clampToInt((static_cast<long long>(count) + frameLimit - 1) / frameLimit);
    _lastFrameCnt = count % frameLimit == 0 ? frameLimit : count % frameLimit;
}

// Goes through setPossession so the frame numbers follow the count, and returns the new number of
// frames, not the new count.
int UserItemInfo::incPossessionCnt(int n) {
    setPossession(clampToInt(static_cast<long long>(_possessionCnt) + n), _frameLimit);
    return _frameCnt;
}

int UserItemInfo::decPossessionCnt(int n) {
    setPossession(clampToInt(static_cast<long long>(_possessionCnt) - n), _frameLimit);
    return _frameCnt;
}

// --- the store --------------------------------------------------------------------

UserItemInfoList* UserItemInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserItemInfoList* instance = new UserItemInfoList();
    return instance;
}

void UserItemInfoList::addObject(UserItemInfo* record) {
    if (!record) return;
    // Takes over the reference the caller passes in and drops it on return, so afterwards the
    // record lives by the reference the array holds. Pass a reference of your own, not one
    // borrowed from the store.
    const engine::RefPtr<UserItemInfo> handed = engine::adoptRef(record);  // the caller's reference
    // A reference to the map's slot, so the array created on the next line for a new kind is
    // stored in the map itself.
    engine::RefPtr<UserItemInfoArray>& array = _stacks[record->getItemKind()];
    if (!array) array = engine::adoptRef(new UserItemInfoArray());
    array->addObject(record);
}

void UserItemInfoList::removeObject(UserItemInfo* record) {
    if (!record) return;
    auto it = _stacks.find(record->getItemKind());
    if (it != _stacks.end()) it->second->removeObject(record);
}

void UserItemInfoList::replaceObject(UserItemInfo* record) {
    // The old stack must go before the new one is added: find returns the first match, so with no
    // older stack the reverse order would remove the new record.
    if (!record) return;
    // The same summoner rule as the lookups: the other summoner's stack of
    // the item stays unless both summoners share one.
    removeObject(getObjectWithSummnerId(record->getItemKind(), record->getItemId(), record->getSummonerId()));
    addObject(record);
}

UserItemInfoList::Stacks UserItemInfoList::getList(int kind) const {
    auto it = _stacks.find(kind);
    if (it == _stacks.end()) return {};
    const engine::RefVector<UserItemInfo>& records = it->second->getRecords();
    return {records.begin(), records.end()};
}

// A kind stays listed after its last stack is removed, since removeObject empties the array but
// leaves it in the map.
std::vector<int> UserItemInfoList::getKindList() const {
    std::vector<int> kinds;
    for (const auto& entry : _stacks) kinds.push_back(entry.first);
    return kinds;
}

// Returns the first match in the kind's array. With anySummoner set, summonerId is ignored, which
// is why getObject can pass 0.
UserItemInfo* UserItemInfoList::find(int kind, int itemId, int summonerId, bool anySummoner) const {
    auto it = _stacks.find(kind);
    if (it == _stacks.end()) return nullptr;
    for (UserItemInfo* stack : it->second->getRecords()) {
        if (stack->getItemId() == itemId && (anySummoner || stack->getSummonerId() == summonerId)) return stack;
    }
    return nullptr;
}

UserItemInfo* UserItemInfoList::getObject(int kind, int itemId) const { return find(kind, itemId, 0, true); }

int UserItemInfoList::getPossessionCount(int kind, int itemId) const {
    const UserItemInfo* stack = getObject(kind, itemId);
    return stack ? stack->getPossessionCnt() : 0;
}

// Matches the current summoner strictly, even while both summoners share items;
// getObjectWithSummnerId drops the summoner check in that case. The two subItem overloads differ
// in the same way.
UserItemInfo* UserItemInfoList::getObjectWithFunctionType(int kind, int itemId) const {
    return find(kind, itemId, UserState::shared()->GetSummonerIDOfNowFunctionType(), false);
}

UserItemInfo* UserItemInfoList::getObjectWithSummnerId(int kind, int itemId, int summonerId) const {
    return find(kind, itemId, summonerId, heroMeetsHeroine());
}

int UserItemInfoList::getPossessionCountWithFunctionType(int kind, int itemId, int functionType) const {
    const UserItemInfo* stack = find(kind, itemId, UserState::GetSummonerIDByFunctionType(functionType), false);
    return stack ? stack->getPossessionCnt() : 0;
}

// --- taking items -------------------------------------------------------------------

int UserItemInfoList::takeFrom(UserItemInfo* stack, int n) {
    if (!stack) return 0;
    const long long remaining = static_cast<long long>(stack->getPossessionCnt()) - n;
    // Taking as many as are held, or more, removes the stack; there is no report of a shortfall,
    // so check the count beforehand. The removal may free the stack, so it is not read again.
    if (remaining <= 0) {
        removeObject(stack);
        return 0;
    }
    stack->setPossession(clampToInt(remaining), stack->getFrameLimit());
    // No frame size: no frames, rather than a division by zero.
    const int limit = stack->getFrameLimit();
    // Counts full frames only, unlike getFrameCnt, which rounds up: 250 less 100 at 99 to a frame
    // leaves 150 and returns 1, while the stack itself then has 2 frames.
    return limit > 0 ? clampToInt(remaining / limit) : 0;
}

int UserItemInfoList::subItem(int kind, int itemId, int n) {
    return takeFrom(getObjectWithFunctionType(kind, itemId), n);
}

int UserItemInfoList::subItem(int kind, int itemId, int n, int summonerId) {
    return takeFrom(getObjectWithSummnerId(kind, itemId, summonerId), n);
}

// --- frame counts ---------------------------------------------------------------------

int UserItemInfoList::getActiveFrameFromSummonerID(int summonerId) const {
    long long frames = 0;
    // Important items take no part in the total. Each stack adds the frames worked out from its
    // own frame size.
    for (int kind : {kItem, kElement}) {
        for (const UserItemInfo* stack : getList(kind)) {
            if (stack->getSummonerId() == summonerId) frames += stack->getFrameCnt();
        }
    }
    return clampToInt(frames);
}

int UserItemInfoList::getActiveFrame() const {
    return getActiveFrameFromSummonerID(UserState::shared()->GetSummonerIDOfNowFunctionType());
}

int UserItemInfoList::getCountFromHomeType(int kind) const {
    const UserState* state = UserState::shared();
    // When this holds, stacks of both summoners count and summonerId below has no effect.
    const bool every = state->isHomeTypeHeroMeetHeroine();
    const int summonerId = state->isHomeTypeHeroine() ? 2 : 1;
    long long frames = 0;
    for (const UserItemInfo* stack : getList(kind)) {
        if (!every && stack->getSummonerId() != summonerId) continue;
        const int count = stack->getPossessionCnt();
        if (count <= 0) continue;
        // Rounds each stack up on its own: 99 gives 1 and 100 gives 2. Two stacks of 50 therefore
        // make 2 frames, not the 2 / 2 a joint sum of 100 might suggest by halves.
        frames += count / kHomeFrameSize + (count % kHomeFrameSize != 0 ? 1 : 0);
    }
    return clampToInt(frames);
}

int UserItemInfoList::getCountFromHomeType() const {
    return clampToInt(static_cast<long long>(getCountFromHomeType(kItem)) + getCountFromHomeType(kElement));
}

// --- filtered lists ----------------------------------------------------------------------

UserItemInfoList::Stacks UserItemInfoList::getConsumItemList() const {
    return itemsOfKinds(this, {ItemMst::KIND_CONSUMABLE});
}

UserItemInfoList::Stacks UserItemInfoList::getConsumeWitnBoostItemList() const {
    return itemsOfKinds(this, {ItemMst::KIND_CONSUMABLE, ItemMst::KIND_BOOST, 4, 5});
}

UserItemInfoList::Stacks UserItemInfoList::getBoostItemList() const { return itemsOfKinds(this, {ItemMst::KIND_BOOST}); }

UserItemInfoList::Stacks UserItemInfoList::getElementItemList() const {
    return elementsServing(this, [](const ElementItemMst& r) { return r.isCreateElement(); });
}

// While the summoners share items the id is ignored and both summoners' stacks are returned, which
// the count and lookup by item id below inherit.
UserItemInfoList::Stacks UserItemInfoList::getElementItemList(int summonerId) const {
    if (heroMeetsHeroine()) return getElementItemList();
    return filtered(getElementItemList(), [summonerId](const UserItemInfo* s) { return s->getSummonerId() == summonerId; });
}

UserItemInfoList::Stacks UserItemInfoList::getReinforcementItemList() const {
    return elementsServing(this, [](const ElementItemMst& r) { return r.isMixReinforceElement(); });
}

UserItemInfoList::Stacks UserItemInfoList::getImportantItemList() const {
    // Keeps just the stacks whose id has a record in the important item table.
    return filtered(getList(kImportant), [](const UserItemInfo* stack) {
        return ImportantItemMstList::shared()->getObject(stack->getItemId()) != nullptr;
    });
}

// Adds up every matching stack, where getElementItemInfo returns only the first. With 30 held by
// summoner 1 and 20 by summoner 2, asking for summoner 1 gives 30, or 50 while items are shared.
int UserItemInfoList::getElementItemPossessionCnt(int itemId, int summonerId) const {
    long long count = 0;
    for (const UserItemInfo* stack : getElementItemList(summonerId)) {
        if (stack->getItemId() == itemId) count += stack->getPossessionCnt();
    }
    return clampToInt(count);
}

UserItemInfo* UserItemInfoList::getElementItemInfo(int itemId, int summonerId) const {
    for (UserItemInfo* stack : getElementItemList(summonerId)) {
        if (stack->getItemId() == itemId) return stack;
    }
    return nullptr;
}
