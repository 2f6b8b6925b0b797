// The scenario, effect and party combo tables: the input is plain record
// lines, encoded with each table's key and loaded as the switch table and
// the eleven files, then every lookup over what was read: each scenario's
// own moment chosen through the switch conditions the launch installs, the
// categories, each combo's availability and members over a party made of
// the ids its condition names, the processes of each combo and the effect
// lookups by id.
#include "../../Classes/battle/BattleNumbersUnit.h"
#include "MasterFuzz.h"
#include "base/AutoreleasePool.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "master/EffectMst.h"
#include "master/ScenarioMstList.h"
#include "master/SwitchMst.h"
#include "master/XQBMst.h"
#include "player/PlayerStores.h"

namespace {

// A party of the members a condition names (six at the most, as a party).
std::vector<NumbersUnit*> partyOf(const XQBMst& xqb) {
    std::vector<NumbersUnit*> party;
    for (const std::string& entry : xqb.getActiveCondUnitID()) {
        if (party.size() == 6) break;
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        const int kind = mst_convert::from<int>(parts[0]);
        const int id = parts.size() > 1 ? mst_convert::from<int>(parts[1]) : 0;
        auto* unit = new NumbersUnit(kind == 12 ? BattleUnit::TYPE_PET : BattleUnit::TYPE_PLAYER, 1, 1);
        unit->setUnitID(id);
        unit->setSummonerFlg(kind == 11);
        party.push_back(unit);
    }
    return party;
}

void askTheCombos() {
    XQBMstList* combos = XQBMstList::shared();
    for (XQBMst* xqb : combos->getList()) {
        const std::vector<NumbersUnit*> party = partyOf(*xqb);
        const std::vector<BattleUnit*> units(party.begin(), party.end());
        combos->isAvailable(xqb, units, -1);
        combos->isAvailable(xqb, units, xqb->getXqbID());
        combos->getAvailableUnitList(xqb, units);
        combos->getAvailabelMst(units, -1);
        combos->getObject(xqb->getXqbID());
        for (XQBProcessMst* process : XQBProcessMstList::shared()->getListWithID(xqb->getXqbID())) {
            process->getCmdID();
            process->getProcessParam();
        }
        for (int id : CommonUtils::parseIntList(xqb->getIncidentalInfo(), ",")) XQBIncidentalMstList::shared()->getObject(id);
        // The list's explanation lines, icon and text each.
        if (const XQBExplainMst* explain = XQBExplainMstList::shared()->getObject(xqb->getXqbID())) {
            for (const std::string& line : CommonUtils::split(explain->getExplainText2(), ",")) {
                BattleUtils::readXqbExplainLine(line);
            }
        }
        for (NumbersUnit* unit : party) unit->release();
    }
    combos->getObjectAtIndex(combos->getCount());
}

void askTheScenarios() {
    ScenarioMstList* scenarios = ScenarioMstList::shared();
    for (const auto& entry : *scenarios) {
        const ScenarioMst* row = entry.second;
        const int id = scenarios->getScenarioID(row->getEventType(), row->getEventKey(), row->getTiming(),
                                                row->getEventParam());
        scenarios->getScriptFileName(id);
        scenarios->getScriptFile(row->getEventType(), row->getEventKey(), row->getTiming(), row->getEventParam(), 0);
        scenarios->isScenarioPlayed(row);
        scenarios->getMstByCategoryID(row->getCategoryID());
    }
    ScenarioCategoryMstList* categories = ScenarioCategoryMstList::shared();
    for (const auto& entry : *categories) {
        categories->getMstbyUpperCategoryId(entry.second->getUpperCategoryID());
        categories->isLowest(entry.first);
    }
}

void askTheEffects() {
    for (const auto& entry : *EffectGroupMstList::shared()) {
        for (const std::string& effect : CommonUtils::parseList(entry.second->getEffectInfo(), ",")) {
            const std::vector<std::string> fields = CommonUtils::parseList(effect, ":");
            if (fields.size() > 1) EffectMstList::shared()->getObject(mst_convert::from<int>(fields[1]));
        }
    }
    for (const auto& entry : *EffectProcessMstList::shared())
        EffectProcessMstList::shared()->getObjectAtProcessID(entry.first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpGameOnce();
        registerPlayerStores();  // the switch conditions the scenarios ask
        return true;
    }();
    (void)ready;
    if (size > 8192) return 0;  // every line is encoded twelve times: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    MstDataLoader* tables[] = {SwitchMstList::shared(),        ScenarioMstList::shared(),
                               ScenarioCategoryMstList::shared(), EffectMstList::shared(),
                               EffectGroupMstList::shared(),   EffectProcessMstList::shared(),
                               SoundEffectMstList::shared(),   VibratorEffectMstList::shared(),
                               XQBMstList::shared(),           XQBProcessMstList::shared(),
                               XQBIncidentalMstList::shared(), XQBExplainMstList::shared()};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);

    askTheScenarios();
    askTheEffects();
    askTheCombos();
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
