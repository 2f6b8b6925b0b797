/*
 * Builds the sale bodies for item stacks and spheres. Callers first collect what is sold through
 * addRequestList; SaleRequest::createBody later writes the common groups and one target group,
 * which the subclass fills through addSaleRecords. Item stacks are merged while being collected,
 * spheres are not. An item sale may also end with a mission group.
 */
#include "protocol/request/ItemRequests.h"

#include "player/UserItemInfo.h"
#include "player/UserSphereInfo.h"
#include "protocol/request/OperationTargets.h"

void addAutoRepeatMissionGroup(BaseRequest* request, int missionID, int value) {
    JsonNode* node = request->addGroup("Lon89cRw")->addNode();
    node->addParam("j28VNcUW", missionID);
    node->addParam("31YmCVJS", value);
    node->addParam("64hAvkZX", 1);
}

// Copies the item into a fresh entry, so merging later counts never alters the player's own item.
// A null item is ignored.
void ItemSellRequest::addRequestList(const UserItemInfo* item) {
    if (!item) return;
    auto stack = engine::adoptRef(new UserItemInfoByFrame());
    stack->setItemKind(item->getItemKind());
    stack->setItemId(item->getItemId());
    stack->setSummonerId(item->getSummonerId());
    stack->setCount(item->getPossessionCnt());
    addRequestList(stack.get());
}

void ItemSellRequest::addRequestList(UserItemInfoByFrame* stack) {
    if (!stack) return;
    for (UserItemInfoByFrame* held : _stacks) {
        if (held->getItemId() == stack->getItemId() && held->getItemKind() == stack->getItemKind() &&
            held->getSummonerId() == stack->getSummonerId()) {
            // Entries of 3 and 5 that match in all three values become one of 8. The count changes
            // in the held object, which is the caller's own if it was added by pointer.
            held->setCount(held->getCount() + stack->getCount());
            return;
        }
    }
    _stacks.pushBack(stack);
}

void ItemSellRequest::setAutoRepeatParam(int missionID, int value) {
    // The flag alone decides whether the group is sent, so a mission id of 0 is still written.
    _autoRepeat = true;
    _missionID = missionID;
    _repeatValue = value;
}

void SaleRequest::createBody() {
    createCommonTags();
    addSaleRecords(addGroup("8Z2NQrx1"));
}

void ItemSellRequest::addSaleRecords(JsonGroup* group) const {
    using V = OpeValue;
    for (const UserItemInfoByFrame* stack : _stacks) {
        addOperationTarget(group, {2, stack->getItemKind(), std::to_string(stack->getItemId()), stack->getCount()},
                           {V::Id, V::Role, V::Kind, V::Count, V::SummonerType});
    }
}

void ItemSellRequest::createBody() {
    // The base call comes first so that the mission group follows the sale records.
    SaleRequest::createBody();
    if (_autoRepeat) addAutoRepeatMissionGroup(this, _missionID, _repeatValue);
}

void ItemSphereSellRequest::addRequestList(UserSphereInfo* sphere) {
    if (sphere) _spheres.pushBack(sphere);
}

void ItemSphereSellRequest::addSaleRecords(JsonGroup* group) const {
    using V = OpeValue;
    for (const UserSphereInfo* sphere : _spheres) {
        // Each sphere has its own id, so the count is fixed at 1.
        addOperationTarget(group, {2, 21, sphere->getUserSphereId(), 1},
                           {V::Id, V::Role, V::Kind, V::Count, V::SummonerType});
    }
}
