/*
 * Answers questions about owned things by switching on a numeric type code and sending the id to
 * the matching master table or player store. Names, refusals and capacity build on the same few
 * lookups, so an unknown type or a missing row comes out as null, 0 or an empty string. The
 * capacity rule chains getItemMax, getFrameMax, getItemFrameLimit and getFrameNumFromPossession
 * inside isIncUserItem, which reads the stores without writing to them. The list conversions at
 * the end wrap stacks into new reference-counted entries. Nothing is kept between calls; what the
 * functions read lives in shared singletons.
 */
#include "rules/ItemUtils.h"

#include <algorithm>
#include <climits>

#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/PointExchangeMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"
#include "ui/TextManager.h"

namespace {

// A null record gives an empty name, so the name getters can pass a lookup's result straight in
// without checking it.
std::string nameOf(const ItemBaseMst* record, bool abbreviated) {
    if (!record) return std::string();
    return abbreviated ? record->getAbbrName() : record->getName();
}

// The record of the table's item, or null.
template <class List>
auto* recordOf(int id) {
    // The result keeps the table's own row type, so callers can read fields such as getCautionType
    // or let it convert to a base pointer.
    return List::shared()->getObject(id);
}

// The entry comes back holding its creation reference, so it has to go to append or it leaks.
UserItemInfoByFrame* newEntry(const UserItemInfo* stack, int count, int frameNo) {
    auto* entry = new UserItemInfoByFrame();
    entry->setItemKind(stack->getItemKind());
    entry->setItemId(stack->getItemId());
    entry->setSummonerId(stack->getSummonerId());
    entry->setNewFlg(stack->getNewFlg());
    entry->setCount(count);
    entry->setFrameNo(frameNo);
    return entry;
}

// Takes over the entry's creation reference.
void append(engine::RefVector<UserItemInfoByFrame>& out, UserItemInfoByFrame* entry) {
    // The vector has to take its own reference before handed goes out of scope and drops the
    // creation one.
    const engine::RefPtr<UserItemInfoByFrame> handed = engine::adoptRef(entry);
    out.pushBack(entry);
}

}  // namespace

// Type 10, which the owned counts accept, has no case here, so units get null and the name getters
// return an empty string for them.
ItemBaseMst* ItemUtils::getItemMst(int type, int id) {
    switch (type) {
        case 11: return recordOf<ArmsMstList>(id);
        case 20: return recordOf<ItemMstList>(id);
        case 21: return recordOf<SphereItemMstList>(id);
        case 22: return recordOf<ElementItemMstList>(id);
        case 23: return recordOf<ImportantItemMstList>(id);
        default: return nullptr;
    }
}

std::string ItemUtils::getItemName(int type, int id) { return nameOf(getItemMst(type, id), false); }
std::string ItemUtils::getItemName(const UserItemInfo* stack) {
    return stack ? getItemName(stack->getItemKind(), stack->getItemId()) : std::string();
}
std::string ItemUtils::getItemAbbrName(int type, int id) { return nameOf(getItemMst(type, id), true); }
std::string ItemUtils::getItemAbbrName(const UserItemInfo* stack) {
    return stack ? getItemAbbrName(stack->getItemKind(), stack->getItemId()) : std::string();
}
std::string ItemUtils::getItemAbbrName(const UserSphereInfo* sphere) {
    return sphere ? getItemAbbrName(21, sphere->getSphereId()) : std::string();
}

// Arms have a master row but no case here, so type 11 gives null and the three text getters answer
// with an empty string.
ItemExplainMstBase* ItemUtils::selectExplainMst(int type, int id) {
    switch (type) {
        case 20: return recordOf<ItemExplainMstList>(id);
        case 21: return recordOf<SphereItemExplainMstList>(id);
        case 22: return recordOf<ElementItemExplainMstList>(id);
        case 23: return recordOf<ImportantItemExplainMstList>(id);
        default: return nullptr;
    }
}

ItemExplainMstBase* ItemUtils::item2ExpainMst(const ItemBaseMst* record) {
    return record ? selectExplainMst(record->getItemType(), record->getItemID()) : nullptr;
}

std::string ItemUtils::getItemExpainShort(int type, int id) {
    const ItemExplainMstBase* e = selectExplainMst(type, id);
    return e ? e->getExplainShort() : std::string();
}
std::string ItemUtils::getItemExpainLong(int type, int id) {
    const ItemExplainMstBase* e = selectExplainMst(type, id);
    return e ? e->getExplainLong() : std::string();
}
std::string ItemUtils::getItemCommnetGettable(int type, int id) {
    const ItemExplainMstBase* e = selectExplainMst(type, id);
    return e ? e->getCommentGettable() : std::string();
}

// Items, materials and important items share one store, so their call needs the type as well as
// the id. Units, arms and spheres have lists of their own and are looked up by id alone.
int ItemUtils::getItemHaveCount(int type, int id) {
    switch (type) {
        case 10: return UserUnitInfoList::shared()->getCountWithUnitID(id);
        case 11: return static_cast<int>(UserArmsInfoList::shared()->getObjectListAtArmsID(id).size());
        case 20:
        case 22:
        case 23: return UserItemInfoList::shared()->getPossessionCount(type, id);
        case 21: return UserSphereInfoList::shared()->getPossessionCount(id);
        default: return 0;
    }
}

// Lists the same types as getItemHaveCount; a type added to one of the two alone would count 0 in
// the other.
int ItemUtils::getItemHaveCountWithFunctionType(int type, int id, int functionType) {
    switch (type) {
        case 10: return UserUnitInfoList::shared()->getCountUnitIDWithFunctionType(id, functionType);
        case 11: return UserArmsInfoList::shared()->getCountAtArmsIDWithFunctionType(id, functionType);
        case 20:
        case 22:
        case 23: return UserItemInfoList::shared()->getPossessionCountWithFunctionType(type, id, functionType);
        case 21: return UserSphereInfoList::shared()->getPossessionCountWithFunctionType(id, functionType);
        default: return 0;
    }
}

bool ItemUtils::checkEquipSphere(const std::string& userSphereId) {
    const UserUnitInfoList* units = UserUnitInfoList::shared();
    for (const auto& set : *UserUnitEquipInfoList::shared()) {
        for (const auto& entry : *set.second) {
            const UserUnitEquipInfo* equip = entry.second;
            // Held in a local so that begin and end below come from the same vector, whatever way
            // the getter returns it.
            const std::vector<std::string> slots = equip->getSphereIDList();
            if (std::find(slots.begin(), slots.end(), userSphereId) == slots.end()) continue;
            // A match on a unit that is gone does not end the search, because a later equipment
            // record may hold the sphere on a unit the player still has.
            if (units->getObjectWithUserUnitID(equip->getUserUnitID())) return true;
        }
    }
    return false;
}

namespace {

// The refusal bits in the order their texts are joined.
const struct {
    int bit;
    const char* textKey;
} kSphereRefusals[] = {
    {ItemUtils::SPHERE_FAVORITE, "SPHERE_NOT_PERMIT_APPEND_FAVORITE"},
    {ItemUtils::SPHERE_EQUIPPED, "SPHERE_NOT_PERMIT_APPEND_EQUIP"},
    {ItemUtils::SPHERE_UNSELLABLE, "SPHERE_NOT_PERMIT_APPEND_IMPOSSIBLE"},
};

// A row holds one caution type, so a sphere is precious or unsellable but never both.
constexpr int kCautionPrecious = 1;
constexpr int kCautionUnsellable = 2;
// The comparison is strict: rarity 3 counts as high, 2 does not.
constexpr int kHighRareAbove = 2;

// Stops at the first row that passes. Null spheres and ids without a row are skipped, and an empty
// list gives false.
template <class Test>
bool anySphereRow(const std::vector<UserSphereInfo*>& spheres, Test test) {
    for (const UserSphereInfo* sphere : spheres) {
        if (!sphere) continue;
        const SphereItemMst* row = recordOf<SphereItemMstList>(sphere->getSphereId());
        if (row && test(*row)) return true;
    }
    return false;
}

}  // namespace

// The three checks are independent, so their bits add up: a favourite that is also equipped gives
// 1 | 2 = 3, and getNotPermitAppendMessage then joins both texts.
int ItemUtils::checkPermitSphereSell(const UserSphereInfo* sphere) {
    if (!sphere) return 0;
    int flags = 0;
    if (sphere->getFavorite() == 1) flags |= SPHERE_FAVORITE;
    if (checkEquipSphere(sphere->getUserSphereId())) flags |= SPHERE_EQUIPPED;
    if (checkSellImpossibleSphere(sphere->getSphereId())) flags |= SPHERE_UNSELLABLE;
    return flags;
}

std::string ItemUtils::getNotPermitAppendMessage(int flags) {
    std::string message;
    for (const auto& refusal : kSphereRefusals) {
        if (flags & refusal.bit) message += TextManager::shared()->getText(refusal.textKey);
    }
    return message;
}

bool ItemUtils::checkSellImpossibleSphere(int sphereId) {
    const SphereItemMst* row = recordOf<SphereItemMstList>(sphereId);
    return row && row->getCautionType() == kCautionUnsellable;
}

bool ItemUtils::checkPreciousSphere(const std::vector<UserSphereInfo*>& spheres) {
    return anySphereRow(spheres, [](const SphereItemMst& row) { return row.getCautionType() == kCautionPrecious; });
}

bool ItemUtils::checkHighRareSphere(const std::vector<UserSphereInfo*>& spheres) {
    return anySphereRow(spheres, [](const SphereItemMst& row) { return row.getRare() > kHighRareAbove; });
}

// Units and arms fall to the default 0, so isIncUserItem refuses any positive gain of them with
// INC_OVER_ITEM_MAX.
int ItemUtils::getItemMax(int type, int /*id*/) {
    const DefineMstList* d = DefineMstList::shared();
    switch (type) {
        case 20: return d->getMaxItemCnt();
        case 21: return d->getMaxSphereCnt();
        case 22: return d->getMaxMaterialItemCnt();
        case 23: return d->getMaxImportantItemCnt();
        default: return 0;
    }
}

int ItemUtils::getFrameMax(int type) {
    switch (type) {
        case 20:
        case 22: return UserTeamInfo::shared()->getMaxFrame();
        case 21: return UserTeamInfo::shared()->getMaxSphereItemCnt();
        // Important items have no real box limit. isIncUserItem adds frames in 64 bits, so this
        // value cannot overflow there.
        case 23: return INT_MAX;
        default: return 0;
    }
}

int ItemUtils::getItemFrameLimit(int type, int id) {
    const ItemRecordFields* record = nullptr;
    switch (type) {
        case 20: record = recordOf<ItemMstList>(id); break;
        // Each sphere fills a frame by itself, so the row only decides between 1 and 0.
        case 21: return recordOf<SphereItemMstList>(id) ? 1 : 0;
        case 22: record = recordOf<ElementItemMstList>(id); break;
        case 23: record = recordOf<ImportantItemMstList>(id); break;
        default: return 0;
    }
    return record ? record->getFrameLimit() : 0;
}

int ItemUtils::getFrameNumFromPossession(int type, int id, int count) {
    const int limit = getItemFrameLimit(type, id);
    // No pieces per frame (no master record): no frame count, rather than a division by zero.
    if (limit <= 0) return 0;
    // Rounds up: 25 pieces at 10 per frame give (25 + 9) / 10 = 3, and 0 pieces give 0. The 64-bit
    // sum keeps a count near INT_MAX from overflowing before the division.
    return static_cast<int>((static_cast<long long>(count) + limit - 1) / limit);
}

bool ItemUtils::isIncUserItem(int type, int id, int add, int summonerId, int* reason) {
    return isIncUserItem(type, id, add, summonerId, reason, PendingItems());
}

// The stack maximum is tested before the box, so a gain that breaks both reports
// INC_OVER_ITEM_MAX. The box test counts only the growth of this stack: 25 held pieces at 10 per
// frame take 3 frames, so 5 more need no new frame and 6 more need one.
bool ItemUtils::isIncUserItem(int type, int id, int add, int summonerId, int* reason, const PendingItems& pending) {
    auto answer = [reason](bool yes, int why) {
        if (reason) *reason = why;
        return yes;
    };
    const UserItemInfoList* items = UserItemInfoList::shared();
    // Held and pending pieces are summed in 64 bits, while the frame count takes an int; the clamp
    // keeps a huge sum from wrapping to a negative one.
    const auto framesOf = [](int t, int i, long long count) {
        return getFrameNumFromPossession(t, i, static_cast<int>(std::min<long long>(count, INT_MAX)));
    };
    const long long max = getItemMax(type, id);
    const long long capacity = getFrameMax(type);
    long long used = items->getActiveFrameFromSummonerID(summonerId);
    // Pending items and materials take the frames they would take once added.
    for (const auto& entry : pending) {
        const int t = std::get<0>(entry.first);
        const int i = std::get<1>(entry.first);
        // Only this summoner's entries of types 20 and 22 take room here, matching the one box
        // getFrameMax gives those two types.
        if (std::get<2>(entry.first) != summonerId || (t != 20 && t != 22) || entry.second == 0) continue;
        const UserItemInfo* held = items->getObjectWithSummnerId(t, i, summonerId);
        const long long heldCount = held ? held->getPossessionCnt() : 0;
        // used already includes the held stack's frames, so only the growth is added. With 10 per
        // frame, 25 held and 10 pending, this is 4 - 3 = 1.
        used += framesOf(t, i, heldCount + entry.second) - (held ? held->getFrameCnt() : 0);
    }
    const UserItemInfo* stack = items->getObjectWithSummnerId(type, id, summonerId);
    const auto own = pending.find(std::make_tuple(type, id, summonerId));
    const long long pendingHere = own == pending.end() ? 0 : own->second;
    const long long before = (stack ? static_cast<long long>(stack->getPossessionCnt()) : 0LL) + pendingHere;

    // The stack maximum holds for a first stack too: 150 pieces never fit a maximum of 99.
    const long long total = before + add;
    if (total > max) return answer(false, INC_OVER_ITEM_MAX);
    // Without pieces per frame there is no way to place the gain.
    if (getItemFrameLimit(type, id) <= 0) return answer(false, INC_OVER_FRAME);
    long long needed = framesOf(type, id, total);
    // For types 20 and 22 the loop above has already charged the frames up to before, so those
    // come off instead of the held frames. Adding 10 more to the 35 pieces of that example needs 5
    // - 4 = 1.
    if (pendingHere != 0) {
        needed -= framesOf(type, id, before);
    } else if (stack) {
        needed -= stack->getFrameCnt();
    }
    return used + needed <= capacity ? answer(true, INC_OK) : answer(false, INC_OVER_FRAME);
}

// The smaller of the owned count and the item's limit: with a limit of 5, 3 owned give 3 and 8
// owned give 5.
int ItemUtils::getCarryCnt(int itemId, int functionType) {
    const ItemMst* item = ItemMstList::shared()->getObject(itemId);
    if (!item) return 0;
    return std::min(getItemHaveCountWithFunctionType(20, itemId, functionType), item->getCarryFrameLimit());
}

// Landing exactly on the maximum is not an overflow; one past it is. checkAchievePtOverflow draws
// the line in the same place.
bool ItemUtils::checkZodOverflow(int add) {
    const long long sum = static_cast<long long>(UserPointInfoList::shared()->getZod()) + add;
    return sum > DefineMstList::shared()->getDefineValue("MAX_ZOD_CNT");
}

bool ItemUtils::checkAchievePtOverflow(int add) {
    const long long sum = static_cast<long long>(UserPointInfoList::shared()->getAchievePoint()) + add;
    return sum > DefineMstList::shared()->getDefineValue("MAX_ACHIEVEMENT_P_CNT");
}

int ItemUtils::getSellZod(const ItemBaseMst* record) {
    return record ? PointExchangeMstList::shared()->getSellValue(30, record) : 0;
}

// One stack spread over three frames adds 1 here, unlike in convertUserItem2FrameList, where it
// gives three entries.
int ItemUtils::getFrameNum(int type) { return static_cast<int>(UserItemInfoList::shared()->getList(type).size()); }

engine::RefVector<UserItemInfoByFrame> ItemUtils::convertUserItem2FrameList(const std::vector<UserItemInfo*>& stacks) {
    engine::RefVector<UserItemInfoByFrame> out;
    for (const UserItemInfo* stack : stacks) {
        if (!stack) continue;
        const int frames = stack->getFrameCnt();
        // Frame numbers start at 1. A stack of three frames gives two entries of getFrameLimit
        // pieces and a third of getLastFrameCnt; a stack of no frames gives none.
        for (int k = 1; k <= frames; ++k) {
            append(out, newEntry(stack, k == frames ? stack->getLastFrameCnt() : stack->getFrameLimit(), k));
        }
    }
    return out;
}

// The frame number is fixed at 1 and the count may exceed what one frame holds. A stack with no
// pieces still gets an entry.
engine::RefVector<UserItemInfoByFrame> ItemUtils::convertUserItem2EditList(const std::vector<UserItemInfo*>& stacks) {
    engine::RefVector<UserItemInfoByFrame> out;
    for (const UserItemInfo* stack : stacks) {
        if (stack) append(out, newEntry(stack, stack->getPossessionCnt(), 1));
    }
    return out;
}

// Only the kind and id are looked up; the summoner id stored in the entry is not used, so the
// stack found can belong to a different summoner than the entry's.
UserItemInfo* ItemUtils::convertFrame2UserItem(const UserItemInfoByFrame* entry) {
    return entry ? UserItemInfoList::shared()->getObjectWithFunctionType(entry->getItemKind(), entry->getItemId())
                 : nullptr;
}
