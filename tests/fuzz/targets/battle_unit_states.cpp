// A unit's buffs and bad states from the suspend record (the text before
// the first "|" for the buffs, after it for the bad states), as a resumed
// battle reads them, then used as its turns use them: what was kept writes
// out and reads back to the same texts, and the unit's numbers stay whole.
#include "FuzzBattleUnit.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/view/BattleShakeEffect.h"
#include "battle/BattleUnit.h"

#include <cstdlib>
#include <string>

namespace {

class FuzzUnit : public tv2fuzz::FuzzBattleUnit {
public:
    FuzzUnit() : FuzzBattleUnit(TYPE_ENEMY) {
        setBaseHp(5000);
        setBaseAtk(1000);
        setBaseDef(100);
        setBaseMDef(100);
        setHp(5000);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    const size_t bar = text.find('|');
    const std::string buffs = text.substr(0, bar);
    const std::string badStates = bar == std::string::npos ? std::string() : text.substr(bar + 1);
    auto* unit = new FuzzUnit();
    unit->getBuffList().parseSuspendStr(unit, buffs);
    unit->getBadStateList().parseSuspendStr(unit, badStates);
    unit->getBuffList().update();
    unit->getBadStateList().update();
    const std::string writtenBuffs = unit->getSuspendBuffStr();
    const std::string writtenStates = unit->getSuspendBadStateStr();
    const int buffCount = unit->getBuffList().getCount();
    const int stateCount = unit->getBadStateList().getCount();
    // Read back before a frame runs: a frame counts down the icon delays the
    // texts carry (a state without an icon counts to 0 and stays there).
    unit->getBuffList().parseSuspendStr(unit, writtenBuffs);
    unit->getBadStateList().parseSuspendStr(unit, writtenStates);
    if (unit->getSuspendBuffStr() != writtenBuffs || unit->getSuspendBadStateStr() != writtenStates) std::abort();
    if (unit->getBuffList().getCount() != buffCount || unit->getBadStateList().getCount() != stateCount) std::abort();
    unit->getBuffList().update();
    unit->getBadStateList().update();
    // The numbers a turn reads.
    if (unit->getTotalMaxHp() < 0) std::abort();
    (void)unit->getTotalAtk();
    (void)unit->getTotalDef();
    (void)unit->getTotalMDef();
    // A loss below 1 (negative parameters) is skipped by the turn's end.
    for (int id = 0; id <= 20; ++id) (void)unit->getBadStateList().getTurnDecHp(id);
    (void)unit->getBadStateList().baseDamageActCorrection(1000, true);
    (void)unit->getBadStateList().baseDamageDefCorrection(1000, false);
    (void)unit->getBuffList().getBuffTurnRecoverHp();
    (void)unit->getBuffList().getDamageRecoverHpPer(1000);
    float p = 1000, m = 1000;
    unit->getBuffList().calcDefDamageCorrection(1, p, m);
    for (int i = 0; i < unit->getBuffList().getCount(); ++i) (void)unit->getBuffList().getObject(i)->getIconIndex();
    // A stored barrier entry names the guard and break signs' element.
    const int barrier = unit->getElemBarrierElem();
    if (barrier < 0 || barrier > 6) std::abort();
    BattleBarrierEffect::createGuard(10, unit, 0, 2000);
    for (int i = 0; i < 8; ++i) {
        unit->decStateTurn();
        unit->getBuffList().update();
        unit->getBadStateList().update();
    }
    unit->release();
    tv2fuzz::drainPool();
    return 0;
}
