// The item stores' members that apply the item rules' caps: the largest
// stack of a kind and the carry limit of a battle item. The stores sit on a
// lower floor, so these members are defined here; every caller (the mail,
// item and battle screens) sits on this floor or above.
#include <algorithm>
#include <climits>

#include "player/UserCarryItemInfo.h"
#include "player/UserItemInfo.h"
#include "rules/ItemUtils.h"

int UserItemInfoList::addItem(int kind, int itemId, int n, int summonerId) {
    const long long max = ItemUtils::getItemMax(kind, itemId);
    UserItemInfo* stack = getObjectWithSummnerId(kind, itemId, summonerId);
    const long long held = stack ? stack->getPossessionCnt() : 0;
    const int count = static_cast<int>(std::clamp<long long>(held + n, 0, std::max(0LL, max)));
    if (stack) {
        stack->setPossession(count, stack->getFrameLimit());
    } else {
        // Only items and materials name their frame size here; any
        // other kind gets none and fills no frame.
        const int limit = kind == 20 || kind == 22 ? ItemUtils::getItemFrameLimit(kind, itemId) : 0;
        auto* created = new UserItemInfo();
        created->setItemKind(kind);
        created->setItemId(itemId);
        created->setSummonerId(summonerId);
        created->setPossession(count, limit);
        stack = created;
        addObject(created);
    }
    const int limit = stack->getFrameLimit();
    return limit > 0 ? count / limit : 0;
}

int UserCarryItemInfo::getCarryCnt(int dispOrder) const {
    const int itemId = getItemID(dispOrder);
    return itemId == 0 ? 0 : ItemUtils::getCarryCnt(itemId, _functionType);
}
