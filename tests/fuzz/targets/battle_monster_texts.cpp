// The enemy side's texts of a resumed battle and of the mission: a monster's
// status text (MonsterUnit::parseSuspendStatusStr), the mission manager's
// part (MissionBattleManager::loadSuspendCsv), a group row's hit drops and
// the mission's on-death drop text and a unit's AI text
// (BattleUnit::parseSuspendAI), each read as the battle reads it. What a
// status, manager or AI text applied is written out, and once written it
// comes back the same.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterParty.h"
#include "battle/MonsterUnit.h"
#include "common/LogUtils.h"
#include "master/AIMst.h"
#include "master/MonsterMst.h"
#include "player/UserMissionInfo.h"

#include <cstdlib>

namespace {

constexpr int kMonster = 7001;

void addMonster() {
    auto* mst = new MonsterMst();
    mst->setMonsterID(kMonster);
    mst->setMonsterDispName("Slime");
    mst->setHp(30);
    MonsterMstList::shared()->addObject(kMonster, mst);
    // An entry the AI text's history can name.
    auto* entry = new AIMst();
    entry->setAiID("1");
    entry->setPriority(1);
    entry->setActionID("attack");
    AIMstList::shared()->addObject(entry);
}

engine::RefPtr<MonsterUnit> freshMonster() {
    auto unit = engine::adoptRef(new MonsterUnit());
    unit->setMonsterID(kMonster);
    return unit;
}

std::string monsterRound(const std::string& text) {
    engine::RefPtr<MonsterUnit> unit = freshMonster();
    unit->parseSuspendStatusStr(text);
    return unit->getSuspendStatusStr();
}

std::string aiRound(const std::string& text) {
    engine::RefPtr<MonsterUnit> unit = freshMonster();
    unit->parseSuspendAI(text);
    return unit->getSuspendAI();
}

std::string managerRound(const std::string& text) {
    auto manager = engine::adoptRef(new MissionBattleManager());
    manager->loadSuspendCsv(text);
    return manager->getSuspendCsv();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), addMonster(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);

    const std::string monster = monsterRound(monsterRound(text));
    if (monsterRound(monster) != monster) std::abort();
    const std::string manager = managerRound(managerRound(text));
    if (managerRound(manager) != manager) std::abort();
    const std::string ai = aiRound(text);
    if (aiRound(ai) != ai) std::abort();

    engine::RefPtr<MonsterUnit> unit = freshMonster();
    auto party = engine::adoptRef(new MonsterParty());
    LogUtils::clearErrDebugDialogList();
    party->setDropItem(unit.get(), text);
    UserMissionInfo::shared()->setMissionText(1, text);
    for (int wave = 0; wave <= 3; ++wave)
        for (int order = 0; order <= 3; ++order) party->setOnDeadItem(unit.get(), wave, order, order == 3);
    // Every drop read is a real entry: at least its three fields were there.
    if (static_cast<size_t>(unit->getDropItemCnt()) > text.size() / 3 + 1) std::abort();
    UserMissionInfo::shared()->setMissionText(1, "");
    tv2fuzz::drainPool();
    return 0;
}
