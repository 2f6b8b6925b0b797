// A party-combo record's activation condition as the downloaded table
// carries it, and a demo battle's suspend text (first line the condition,
// the rest the suspend text): the library's combo preview builds its demo
// party from the condition and plays it; the suspend text is read back.
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "item/DictionaryBattleManager.h"
#include "item/XqbEffectScene.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string input = tv2fuzz::text(data, size);
    const size_t cut = input.find('\n');
    const std::string condition = input.substr(0, cut);
    const std::string suspend = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    for (int id : {10011, 10013}) {
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        UnitMstList::shared()->addObject(unit);
    }
    auto* arms = new ArmsMst();
    arms->setArmsID(101);
    arms->setSummonerID(1);
    ArmsMstList::shared()->storeRecord(arms);
    auto* combo = new XQBMst();
    combo->setXqbID(8);
    combo->setActivateCond(condition);
    XQBMstList::shared()->storeRecord(combo);
    {
        engine::RefPtr<XqbEffectScene> page(new XqbEffectScene());
        page->setParams(combo, nullptr);
        page->setUseLayer(6);
        page->initialize();
        const size_t entries = combo->getActiveCondUnitID().size();
        tv2fuzz::require(page->getPartyUnits().size() <= entries);
        // Every member stands on a place of its own, its entry's index.
        std::set<int> places;
        for (BattleUnit* unit : page->getPartyUnits()) {
            tv2fuzz::require(unit != nullptr);
            tv2fuzz::require(unit->getPartyPosition() >= 0 && static_cast<size_t>(unit->getPartyPosition()) < entries);
            tv2fuzz::require(places.insert(unit->getPartyPosition()).second);
        }
        page->onSceneVisible();
        page->play();
        for (int frame = 0; frame < 3; ++frame) page->updateEvent();
        DictionaryBattleManager* manager = page->getManager();
        manager->loadSuspendCsv(suspend);
        const std::string written = manager->getSuspendCsv();
        manager->loadSuspendCsv(written);
        tv2fuzz::require(manager->getSuspendCsv() == written);
        page->onSceneInvisible();
    }
    BattleXqbScriptEngineList::shared()->removeAllObjects();
    XQBMstList::shared()->removeAllObjects();
    ArmsMstList::shared()->removeAllObjects();
    UnitMstList::shared()->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
