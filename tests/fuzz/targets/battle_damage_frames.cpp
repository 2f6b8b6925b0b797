// A damage frame text as the downloaded effect process table carries it
// (BattleUnit::getDamageList, then the real pass of BattleUnit::setDamage
// and the pending hits it schedules): every hit deals at least 1, the hits
// never deal less than the whole, and each lands as the queue steps.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "../../Classes/battle/BattleNumbersUnit.h"
#include "battle/DamageList.h"
#include "rules/GameUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string frames = tv2fuzz::text(data, size);
    // The bare unit of the number tests: no party, no manager.
    auto* attacker = new NumbersUnit(BattleUnit::TYPE_PLAYER, 1000, 100, 1);
    auto* target = new NumbersUnit(BattleUnit::TYPE_ENEMY, 1000, 100, 1);
    attacker->setRates(100, 100);
    target->setBaseHp(100000);
    target->setHpRaw(100000);
    for (const float amount : {0.0f, 1.0f, 101.0f, 1e12f}) {
        const engine::RefVector<DamageDivData> hits = attacker->getDamageList(amount, amount, frames, 3);
        long long sum = 0;
        for (const DamageDivData* hit : hits) {
            tv2fuzz::require(hit->getDamage() >= 1);
            sum += hit->getDamage();
        }
        tv2fuzz::require(!hits.empty());
        if (hits.size() >= 2 && amount < 1e6f) tv2fuzz::require(sum >= static_cast<long long>(amount * 2));
    }
    GameUtils::initBattleRandom(7);
    attacker->setDamage(1, attacker, target, frames, DamageParam::create(500, 500), 1, true, 1, false, true, true, false,
                        false);
    DamageList* queue = DamageList::shared();
    for (int frame = 0; frame < 8 && queue->getCount() > 0; ++frame) queue->update();
    queue->removeAllObjects();
    DamageLogList::shared()->removeAllObjects();
    target->release();
    attacker->release();
    tv2fuzz::drainPool();
    return 0;
}
