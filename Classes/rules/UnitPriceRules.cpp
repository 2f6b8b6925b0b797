/*
 * Hands the unit and arms requests their price functions in pairs, the fusion cost first and the
 * sale price second, which lets them ask for prices without including the rules.
 */
#include "rules/UnitPriceRules.h"

#include "protocol/request/ArmsRequests.h"
#include "protocol/request/UnitRequests.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"

void registerUnitPriceRules() {
    setUnitPriceRules({
        [](const UserUnitInfo* unit, const std::vector<UserMaterialInfo*>& materials) {
            int exp = 0, qbExp = 0, expZod = 0, qbExpZod = 0, lowRateExp = 0, lowRateQbExp = 0;
            // Six results come back, but the price is the sum of the two Zod values; the other
            // four are there because the call needs them.
            UnitUtils::getMixInfo(unit, materials, exp, qbExp, expZod, qbExpZod, lowRateExp, lowRateQbExp);
            return expZod + qbExpZod;
        },
        [](const std::vector<UserUnitInfo*>& units) { return UnitUtils::getSellPrice(units); },
    });
}

void registerArmsPriceRules() {
    setArmsPriceRules({
        [](const UserArmsInfo* arms, const std::vector<UserMaterialInfo*>& materials) {
            int exp = 0, qbExp = 0, expZod = 0, qbExpZod = 0, lowRateExp = 0, lowRateQbExp = 0;
            // All six outputs are plain ints, so a swapped pair would still compile and charge a
            // wrong price.
            SummonerUnitUtils::getMixInfo(arms, materials, exp, qbExp, expZod, qbExpZod, lowRateExp, lowRateQbExp);
            return expZod + qbExpZod;
        },
        [](const std::vector<UserArmsInfo*>& arms) { return SummonerUnitUtils::getAmountSell(arms); },
    });
}
