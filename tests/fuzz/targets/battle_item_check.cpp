// A battle item's level-1 process text as the downloaded skill table carries
// it, asked of a unit the way the item target screen asks
// (BattleUnit::isUseItem, process by process through isUseItemCheck): the
// answer does not change when asked again, and on a dead unit it is exactly
// whether a revival process is among them.
#include "FuzzBattleUnit.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "master/ItemMst.h"
#include "master/SkillMst.h"

#include <cstdlib>

namespace {

constexpr int kItem = 7001;
constexpr int kSkill = 7101;

// A living player unit with HP to heal.
class ItemCheckUnit : public tv2fuzz::FuzzBattleUnit {
public:
    ItemCheckUnit() : FuzzBattleUnit(TYPE_PLAYER) {
        setBaseHp(1000);
        setHp(400);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    auto* skill = new SkillMst();
    skill->setSkillID(kSkill);
    SkillMstList::shared()->storeRecord(skill);
    auto* level = new SkillLevelMst();
    level->setSkillID(kSkill);
    level->setLv(1);
    level->setProcessParamText(text);
    SkillLevelMstList::shared()->storeRecord(level);
    auto* item = new ItemMst();
    item->setItemID(kItem);
    item->setBattleSkillID(kSkill);
    ItemMstList::shared()->addObject(kItem, item);

    engine::RefPtr<ItemCheckUnit> unit = engine::adoptRef(new ItemCheckUnit());
    unit->getBuffList().set(8, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "10@10", 3, 0, 1);
    const bool living = unit->isUseItem(item);
    if (unit->isUseItem(item) != living) std::abort();  // asking changed the unit

    engine::RefPtr<BattleUnitSkill> parsed = engine::adoptRef(new BattleUnitSkill());
    parsed->setProcessParamStr(text);
    parsed->createParams();
    bool revival = false;
    for (int i = 0; i < parsed->getProcessIDCnt(); ++i) revival = revival || parsed->getProcessID(i) == 13;
    unit->setHp(0);
    unit->setUnitState(BattleUnit::STATE_DEAD);
    const bool dead = unit->isUseItem(item);
    if (parsed->getProcessIDCnt() > 0 && dead != revival) std::abort();  // only a revival helps the dead

    unit.reset();
    parsed.reset();
    ItemMstList::shared()->removeAllObjects();
    SkillLevelMstList::shared()->removeAllObjects();
    SkillMstList::shared()->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
