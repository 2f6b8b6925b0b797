/*
 * Writes operation target records for several requests, taking the values from a plain struct and
 * the key order from the caller. The material and cost helpers both go through the same writer, so
 * a new key needs one case in its switch.
 */
#include "protocol/request/OperationTargets.h"

#include "player/UserMaterialInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

void addSummonerTypeParam(JsonNode* node) {
    // Once the switch is open nothing is added, so callers can list this value unconditionally.
    if (!UserSwitchInfoList::shared()->isOpenHeroMeetHeroine())
        node->addParam("73BLWpUu", UserState::shared()->getFunctionType() == 2 ? 2 : 1);
}

void addOperationTarget(JsonGroup* group, const OperationTarget& target, std::initializer_list<OpeValue> order) {
    JsonNode* node = group->addNode();
    // Only the values listed are written; a field left out of the order is not sent, even if it is
    // set.
    for (OpeValue value : order) {
        switch (value) {
            case OpeValue::Role: node->addParam("mnZ5K4Ii", target.role); break;
            case OpeValue::Kind: node->addParam("29MgiJIQ", target.kind); break;
            case OpeValue::Id: node->addParam("TdDHf59J", target.id); break;
            case OpeValue::Count: node->addParam("wJsB35iH", target.count); break;
            case OpeValue::SummonerType: addSummonerTypeParam(node); break;
            case OpeValue::SummonerTypeAlways: node->addParam("73BLWpUu", target.summonerType); break;
        }
    }
}

std::vector<UserMaterialInfo*> addMaterialTargets(JsonGroup* group) {
    using V = OpeValue;
    std::vector<UserMaterialInfo*> materials;
    for (UserMaterialInfo* material : *UserMaterialInfoList::shared()) {
        const int kind = material->getCommonType();
        const std::string id =
            kind == 20 || kind == 22 ? std::to_string(material->getTargetID()) : material->getUserID();
        // The full count held is sent for each material, so the whole stack is used up.
        addOperationTarget(group, {2, kind, id, material->getPossessionCnt()},
                           {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
        materials.push_back(material);
    }
    return materials;
}

void addMixCostTarget(JsonGroup* group, int cost) {
    using V = OpeValue;
    // Here Id comes before Kind, unlike in the material records.
    addOperationTarget(group, {4, 30, "0", cost}, {V::Role, V::Id, V::Kind, V::Count, V::SummonerType});
}
