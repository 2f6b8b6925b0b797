#include "protocol/request/OperationTargets.h"

#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

void addSummonerTypeParam(JsonNode* node) {
    if (!UserSwitchInfoList::shared()->isOpenHeroMeetHeroine())
        node->addParam("73BLWpUu", UserState::shared()->getFunctionType() == 2 ? 2 : 1);
}

void addOperationTarget(JsonGroup* group, const OperationTarget& target, std::initializer_list<OpeValue> order) {
    JsonNode* node = group->addNode();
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
