/*
 * Builds the bodies of the arms requests: strengthening, selling, evolving, crafting and skills.
 * Most of them describe their work as a list of operation targets in one group, each with a role,
 * a kind, an id and a count, and the OpeValue list passed along selects what is written. Inputs
 * come partly from the request's own members and partly from UserState and the player stores, read
 * while the body is built, so selections must be in place by then. Prices come from rules
 * installed through setArmsPriceRules().
 */
#include "protocol/request/ArmsRequests.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "protocol/request/OperationTargets.h"

namespace {

// One set of rules shared by the requests in this file. Users test each function before calling it
// and send a price of 0 while it is empty.
ArmsPriceRules& priceRules() {
    static ArmsPriceRules rules;
    return rules;
}

// The crafting lists: what is made (recipe and count), then what it costs.
// The two crafts differ only in where the summoner type goes.
template <typename Costs>
void addCraftGroups(BaseRequest* request, bool summonerTypeOnRecipes, const Costs& costList) {
    using V = OpeValue;
    const ItemCreateResultInfoList* results = ItemCreateResultInfoList::shared();
    std::vector<int> recipes = results->getAllKeys();
    std::sort(recipes.begin(), recipes.end());  // the same stores always send the same text
    JsonGroup* made = request->addGroup("yzVg6eW7");
    for (int recipe : recipes) {
        const ItemCreateResultInfo* result = results->getObject(recipe);
        JsonNode* node = made->addNode();
        // True comes from ItemCreateRequest, which marks each recipe; ArmsCreateRequest passes
        // false and marks each cost instead.
        if (summonerTypeOnRecipes) addSummonerTypeParam(node);
        node->addParam("4HqhTf3a", recipe);
        node->addParam("wJsB35iH", result->getItemNum());
    }
    JsonGroup* costs = request->addGroup("8Z2NQrx1");
    for (const ItemCreateCostInfo* cost : costList) {
        // A cost without an id names nothing to spend and is left out: ids "12", "" and "40" give
        // two targets.
        if (cost->getCostID().empty()) continue;
        OperationTarget target{2, cost->getCostType(), cost->getCostID(), cost->getCostNum()};
        if (summonerTypeOnRecipes) {
            addOperationTarget(costs, target, {V::Id, V::Role, V::Kind, V::Count});
        } else {
            addOperationTarget(costs, target, {V::Id, V::Role, V::Kind, V::Count, V::SummonerType});
        }
    }
}

}  // namespace

// Replaces the whole set, so a rule left empty in the argument is lost even if an earlier call had
// supplied it.
void setArmsPriceRules(ArmsPriceRules rules) { priceRules() = std::move(rules); }

void ArmsMixRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    const std::string selected = UserState::shared()->getSelectUserArmID();
    JsonGroup* group = addGroup("8Z2NQrx1");
    addOperationTarget(group, {1, 11, selected, 1}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
    // Adds the materials to the group and also returns them, because the cost rule below needs the
    // same list.
    const std::vector<UserMaterialInfo*> materials = addMaterialTargets(group);
    const UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(selected);
    addMixCostTarget(group, priceRules().mixCost ? priceRules().mixCost(arms, materials) : 0);
}

void ArmsSellRequest::addSellList(const std::vector<UserArmsInfo*>& arms) {
    for (UserArmsInfo* a : arms) {
        // Nulls are dropped here, which lets createBody() dereference each entry unchecked.
        // Repeated calls add to the list.
        if (a) _arms.pushBack(a);
    }
}

void ArmsSellRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    // The price and the targets both use this one list, so the total covers exactly the arms that
    // are named.
    const std::vector<UserArmsInfo*> arms(_arms.begin(), _arms.end());
    const int price = priceRules().sellPrice ? priceRules().sellPrice(arms) : 0;
    JsonGroup* group = addGroup("8Z2NQrx1");
    // One record carries the total for the whole sale, ahead of one record per arms: selling three
    // arms gives four targets.
    addOperationTarget(group, {3, 30, "0", price}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
    for (const UserArmsInfo* a : arms)
        addOperationTarget(group, {2, 11, a->getUserArmsId(), 1}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
}

void ArmsEvoRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    const UserState* state = UserState::shared();
    // Order is the arms to evolve, the units used, the items used, then the resulting arms: two
    // units and three items make 1 + 2 + 3 + 1 = 7 targets.
    JsonGroup* group = addGroup("8Z2NQrx1");
    addOperationTarget(group, {1, 11, state->getSelectUserArmID(), 1}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
    for (const std::string& id : state->getSelectUserUnitList())
        addOperationTarget(group, {2, 10, id, 1}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
    for (const UserState::SelectItemData& item : state->getSelectUserItemDataList()) {
        addOperationTarget(group, {2, item.elementType, std::to_string(item.id), item.count},
                           {V::Role, V::Id, V::Kind, V::Count, V::SummonerType});
    }
    // Without a chosen step the result names arms 0, which the server refuses.
    const ArmsClassUpMst* step = state->armsEvoClassUpMst.get();
    addOperationTarget(group, {3, 11, std::to_string(step ? step->getClassUpArmsID() : 0), 1},
                       {V::Role, V::Id, V::Kind, V::Count, V::SummonerType});
}

void ArmsCreateRequest::createBody() {
    createCommonTags();
    addCraftGroups(this, false, *ItemCreateCostInfoList::shared());
}

void ItemCreateRequest::createBody() {
    createCommonTags();
    // Spends the costs held by this request, whereas ArmsCreateRequest reads the shared cost list.
    addCraftGroups(this, true, _costs);
}

ArmsSkillEquipRequest::ArmsSkillEquipRequest(int summonerID, UserArmsInfo* arms)
    : _summonerID(summonerID), _arms(arms) {}

std::string ArmsSkillEquipRequest::getQueueKey() const {
    // Requests for the same summoner and arms get equal keys: summoner 2 with arms "57" gives
    // "2:57", and without arms "2:".
    return std::to_string(_summonerID) + ":" + (_arms ? _arms->getUserArmsId() : std::string());
}

void ArmsSkillEquipRequest::createBody() {
    createCommonTags();
    const std::string userArmsID = _arms ? _arms->getUserArmsId() : std::string();
    // Looked up while the body is built, so the skills sent are those the store holds then, not
    // those at construction. If nothing is found, the record still goes out with an empty skill
    // text.
    const UserSummonerEquipInfo* equip =
        UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(_summonerID, userArmsID);
    JsonNode* node = addGroup("1Tjm3CEg")->addNode();
    node->addParam("31YmCVJS", _summonerID);
    node->addParam("7LsMcW3r", userArmsID);
    node->addParam("f91oUy7C", equip ? equip->getArmsSkillInfo() : std::string());
}

ArmsSkillMasterRequest::ArmsSkillMasterRequest(int summonerType, ArmsSkillMst* skill)
    : _summonerType(summonerType), _skill(skill) {}

void ArmsSkillMasterRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    // The count is the skill's first arms value, or 0 without a skill. The summoner type is set
    // explicitly from the constructor argument, which the other targets in this file leave to its
    // default.
    OperationTarget cost{4, 32, std::string(), _skill ? _skill->getArmsValue1() : 0, _summonerType};
    addOperationTarget(addGroup("8Z2NQrx1"), cost, {V::Role, V::Count, V::Kind, V::SummonerTypeAlways});
    JsonNode* node = addGroup("j41VDZ5N")->addNode();
    node->addParam("73BLWpUu", _summonerType);
    node->addParam("f91oUy7C", _skill ? _skill->getArmsSkillID() : 0);
}

// The common tags are the entire body; this request takes no parameters of its own.
void GetArmsSkillInfoRequest::createBody() { createCommonTags(); }
