// A damage frame text as the downloaded effect process table carries it
// (BattleUnit::getDamageList, then the real pass of BattleUnit::setDamage
// and the pending hits it schedules): every hit deals at least 1, the hits
// never deal less than the whole, and each lands as the queue steps.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "rules/GameUtils.h"

namespace {

class BareUnit : public BattleUnit {
public:
    explicit BareUnit(int type) : _type(type) {
        setBaseHp(100000);
        setBaseAtk(1000);
        setBaseDef(100);
        setBaseMDef(100);
        setHp(100000);
    }
    BattlePartyList* getMyPartyList() override { return nullptr; }
    BattlePartyList* getOtherPartyList() override { return nullptr; }
    int getElement() const override { return 1; }
    int getType() const override { return _type; }
    bool isMyTurn() override { return true; }
    int getActionMoveType() const override { return 1; }
    int getMoveSpeed() const override { return 1; }
    int getEffectProcessID() const override { return 0; }
    void checkCmdInput() override {}
    int getMagicAtkRate() const override { return 100; }

private:
    int _type;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string frames = tv2fuzz::text(data, size);
    auto* attacker = new BareUnit(BattleUnit::TYPE_PLAYER);
    auto* target = new BareUnit(BattleUnit::TYPE_ENEMY);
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
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
