// A defence game's end text as a mission script sets it on an enemy: after
// the game (its result the first byte) and the next event, the host reads
// the text (CMissionScript::forEachDefenceEnd, the clauses by
// readDefenceEnds) and starts the regular event of the first clause the
// result reached, whose block then runs with the battle paused. The text is
// gone from the unit after one reading, whatever it held.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterParty.h"
#include "battle/MonsterUnit.h"
#include "mission/MissionScript.h"

namespace {

// The regular events of the harness mission's script, with one more the
// clauses may name.
constexpr char kScript[] =
    "*EVT_CHKTRG,#"
    "*EVT_BTL_REGULARLY,param=3,#*EVT_BLOCKEND,#"
    "*EVT_BTL_REGULARLY,param=4,#*EVT_BLOCKEND,#"
    "*EVT_BTL_REGULARLY,param=-1,#*EVT_BLOCKEND,#";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    if (size == 0) return 0;
    const int result = data[0];
    const std::string text = tv2fuzz::text(data + 1, size - 1);
    {
        auto manager = engine::adoptRef(new MissionBattleManager());
        auto enemies = engine::adoptRef(new EnemyPartyList());
        // The list takes the party's creation reference.
        auto* party = new MonsterParty();
        auto monster = engine::adoptRef(new MonsterUnit());
        monster->setBaseHp(100);
        monster->setHp(100);
        party->addBattleUnit(monster.get());
        enemies->addBattleParty(party);
        manager->setEnemyPartyList(enemies.get());

        CMissionScript holder;
        holder.setup(CMissionScript::kScriptType, manager.get(), nullptr);
        CBtlScript& script = holder.getScript();
        script.makeCmdList(kScript);
        script.ExcCmd(1.0f / 60);

        monster->setDefActionEndInfo(text);
        monster->setDefActionResult(result);
        const std::vector<CMissionScript::DefenceEnd> clauses = CMissionScript::readDefenceEnds(text);
        size_t next = 0;
        bool started = false;
        holder.forEachDefenceEnd([&](int number, BattleUnit* unit) {
            tv2fuzz::require(unit == monster.get() && unit->getDefActionEndInfo().empty());
            // The clauses the result reached, in their order.
            while (next < clauses.size() && clauses[next].threshold > result) ++next;
            tv2fuzz::require(next < clauses.size() && clauses[next].regularlyID == number);
            ++next;
            const int position = holder.regularEventFor(number, unit, false);
            tv2fuzz::require(position < static_cast<int>(script.getCmdList().size()));
            started = holder.requestEvent(position, unit, 0);
            return started;
        });
        tv2fuzz::require(monster->getDefActionEndInfo().empty());
        for (int frame = 0; frame < 4 && holder.isEventActive(); ++frame) holder.update(1.0f / 60);
        tv2fuzz::require(!started || !holder.isEventActive());
        tv2fuzz::require(!manager->isPause());
        manager->setEnemyPartyList(nullptr);
    }
    tv2fuzz::drainPool();
    return 0;
}
