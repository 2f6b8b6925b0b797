#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "protocol/JsonGroup.h"

class UserMaterialInfo;

// The operation target records ("8Z2NQrx1") of the unit, arms, item and pet
// requests: what is operated on, used up, made or paid, each body writing
// the keys in its own order.
struct OperationTarget {
    int role = 0;   // 1 operated on, 2 used up or sold, 3 result or proceeds, 4 cost; 10/11 favourite on/off
    int kind = 0;   // 10 unit, 11 arms, 12 pet, 21 sphere, 30 money, ...
    std::string id;
    int count = 0;
    int summonerType = 0;  // written only by OpeValue::SummonerTypeAlways
};

enum class OpeValue {
    Role,
    Kind,
    Id,
    Count,
    // 2 while the function type is 2, else 1; left out once hero and heroine
    // have met, when the server no longer tells summoners apart.
    SummonerType,
    // The target's own summoner type, whatever the switches say.
    SummonerTypeAlways,
};

// "73BLWpUu" by the OpeValue::SummonerType rule, for records of other shapes.
void addSummonerTypeParam(JsonNode* node);

void addOperationTarget(JsonGroup* group, const OperationTarget& target, std::initializer_list<OpeValue> order);

// One used-up record per material of UserMaterialInfoList: the item id for
// items (20) and materials (22), the owner's record id for anything else.
// Returns the materials, which the fusion cost is priced on.
std::vector<UserMaterialInfo*> addMaterialTargets(JsonGroup* group);

// The money a fusion costs, last in its records.
void addMixCostTarget(JsonGroup* group, int cost);
