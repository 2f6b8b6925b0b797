/*
 * Fills the bodies of the friend, summon, shop and exchange requests by appending groups of keyed
 * values to the request. Each createBody starts with the common groups and then adds its own, so
 * the statement order decides the group order. Friend, summon and shop-use values are read from
 * shared player objects while the body is built; unit ticket and point values come from the
 * request itself. Records of things gained or spent go through addOperationTarget, whose last
 * argument lists the values to write.
 */
#include "protocol/request/FriendShopRequests.h"

#include "player/GachaInfo.h"
#include "player/ItemCreateInfo.h"
#include "player/LocalSaveData.h"
#include "player/ShopInfo.h"
#include "player/UserState.h"
#include "protocol/request/OperationTargets.h"

// The record follows the order of _fields, so a subclass fixes both the keys and their sequence
// through its field list. All values but FavoriteState are looked up here, not at construction, so
// a selection changed before the body is built changes what is sent.
void FriendRequest::createBody() {
    createCommonTags();
    const UserState* state = UserState::shared();
    LocalSaveData* save = LocalSaveData::shared();
    JsonNode* node = addGroup("BPz1e5tU")->addNode();
    for (const Field& field : _fields) {
        switch (field.value) {
            case FriendValue::SelectFriendID: node->addParam(field.key, state->getSelectFriendID()); break;
            case FriendValue::SelectFriendType: node->addParam(field.key, state->getSelectFriendType()); break;
            case FriendValue::FavoriteState: node->addParam(field.key, _state); break;
            case FriendValue::FriendListAccess: node->addParam(field.key, save->loadFriendListLastAccess()); break;
            case FriendValue::RandomSearchCond: node->addParam(field.key, state->getFriendRandomSearchCond()); break;
            case FriendValue::FollowerListAccess: node->addParam(field.key, save->loadFollowerListLastAccess()); break;
            case FriendValue::FollowerTargetCnt: node->addParam(field.key, state->getFriendListTargetCnt()); break;
            case FriendValue::FollowerSortType: node->addParam(field.key, state->getFollowerSortType()); break;
        }
    }
}

void ReinforcementListRequest::createBody() { createCommonTags(); }

void UnitShopInfoRequest::createBody() { createCommonTags(); }

void GachaListRequest::createBody() { createCommonTags(); }

// The request keeps no copy of the summon, so GachaExeInfo must still describe the wanted one when
// the body is built.
void GachaExeRequest::createBody() {
    createCommonTags();
    const GachaExeInfo* info = GachaExeInfo::shared();
    JsonNode* node = addGroup("xQFBar25")->addNode();
    node->addParam("7Ffmi96v", info->getGachaID());
    node->addParam("8Z9CYQDq", info->getGachaParam());
    node->addParam("8dsYH6qR", info->getExeCount());
    node->addParam("vIw7b5jo", 0);
}

namespace {

void addExchangeGroup(BaseRequest* request, int goodsID, int count) {
    JsonNode* node = request->addGroup("ecLN6Hd4")->addNode();
    node->addParam("2Sx1IpVz", goodsID);
    node->addParam("tRJ6uUD2", count);
}

}  // namespace

void ShopUseRequest::addExchangeTarget(int goodsID, int count) { addExchangeGroup(this, goodsID, count); }

void ShopUseRequest::createBody() {
    createCommonTags(false);
    const ShopUseInfo* use = ShopUseInfo::shared();
    JsonNode* node = addGroup("32ibWjFG")->addNode();
    node->addParam("60IsqxDt", use->getUseType());
    node->addParam("03UGMHxF", use->getAmount());
    node->addParam("5gXxT7LZ", use->getSubAmount());
    node->addParam("chi8BwY9", use->getCommonType());
    node->addParam("QkXo3AI5", use->getExtraValue());
    node->addParam("0P4KLAhs", use->getShopItemID());
    using V = OpeValue;
    JsonGroup* group = addGroup("8Z2NQrx1");
    // The four getters are read at the same index to form one record. SummonerType is listed for
    // writing but given no value here.
    for (int i = 0; i < use->getTargetListSize(); ++i) {
        addOperationTarget(group, {use->getOpeType(i), use->getTargetType(i), use->getTargetID(i), use->getTargetCnt(i)},
                           {V::Kind, V::Id, V::Role, V::Count, V::SummonerType});
    }
}

// Counts are not merged: the same goods added twice, 1 and 2, give two groups. Without targets
// only the common groups are sent.
void ExchangeShopUseRequest::createBody() {
    createCommonTags();
    for (const auto& target : _targets) addExchangeGroup(this, target.first, target.second);
}

void ExchangeUnitTicketUseRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    JsonGroup* group = addGroup("8Z2NQrx1");
    // Both records carry the same count: unit 500, ticket 7 and count 3 give {3, 10, "500", 3} and
    // then {2, 20, "7", 3}.
    addOperationTarget(group, {3, 10, std::to_string(_unitID), _count}, {V::Kind, V::Id, V::Role, V::Count});
    addOperationTarget(group, {2, 20, std::to_string(_ticketID), _count}, {V::Kind, V::Id, V::Role, V::Count});
}

void PointExchangeRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    JsonGroup* group = addGroup("8Z2NQrx1");
    // The points gained lead with 3 and have no id of their own, hence "0"; the costs that follow
    // lead with 2.
    addOperationTarget(group, {3, _commonType, "0", _point}, {V::Id, V::Role, V::Kind, V::Count});
    for (const ItemCreateCostInfo* cost : _costs) {
        addOperationTarget(group, {2, cost->getCostType(), cost->getCostID(), cost->getCostNum()},
                           {V::Id, V::Role, V::Kind, V::Count, V::SummonerType});
    }
    addGroup("sj8Nc0TK")->addNode()->addParam("1BMQW4Xh", UserState::shared()->getSceneID());
}
