// The grand mission: six players (a summoner with its pet and another
// player's support among them) with multi-hit skills and passives, through
// three waves of six monsters whose records, AI and waves arrive as the
// server's reply groups, read from a readable source beside this file.
#include <string>

#include <picojson.h>

#include "BattleHarness.h"
#include "common/ResponseData.h"
#include "master/BattleGroupMst.h"
#include "master/DataMstManager.h"
#include "master/MonsterMst.h"
#include "master/UnitMst.h"
#include "player/UserConfigInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/ResponseTable.h"

namespace battleharness {

namespace {

std::string readSource(const std::string& name) { return testSourceText("battle_harness/mission/" + name); }

}  // namespace

namespace {

// The reader of a reply tag, else of a master table by its master name.
ResponseData* readerOf(const std::string& tag) {
    for (const ResponseTableRow& row : builtinResponseTable())
        if (tag == row.tag) return row.factory();
    for (const DataMstManager::Entry& entry : DataMstManager::registrationTable()) {
        if (tag != entry.mstName || !entry.loader) continue;
        if (auto* table = dynamic_cast<ParsableMstDataLoader*>(entry.loader())) return table->createParser();
    }
    return nullptr;
}

}  // namespace

bool feedReplyGroups(const std::string& sourceText) {
    picojson::value source;
    if (!picojson::parse(source, sourceText).empty() || !source.is<picojson::object>()) return false;
    const picojson::value& groups = source.contains("groups") ? source.get("groups") : source.get("body");
    if (!groups.is<picojson::object>()) return false;
    bool ok = true;
    for (const auto& [tag, records] : groups.get<picojson::object>()) {
        ResponseData* made = readerOf(tag);
        if (!made) {
            ok = false;
            continue;
        }
        engine::RefPtr<ResponseData> reader = engine::adoptRef(made);
        ok = reader->parse(records) && ok;
    }
    return ok;
}

bool installGrandMissionFixtures() {
    BattleGroupMstList::shared()->removeAllObjects();
    BattleMonsterGroupMstList::shared()->removeAllObjects();
    const bool read = feedReplyGroups(readSource("grand_mission.json"));
    UserState::shared()->setLastMissionID(5);
    // The mission start names the function the deck and its spheres serve.
    UserMissionInfo::shared()->setFunctionType(1);
    return read;
}

std::string grandScoreSetting() {
    picojson::value source;
    if (!picojson::parse(source, readSource("grand_mission.json")).empty() || !source.is<picojson::object>()) return "";
    const picojson::value& rules = source.get("score_setting");
    return rules.is<std::string>() ? rules.get<std::string>() : std::string();
}

std::string grandBattleScript() { return readSource("grand_script.txt"); }

void installGrandSkills() {
    const std::string skills = std::to_string(kGrandQbSkill) + "," + std::to_string(kGrandSqbSkill);
    for (int unitID : {kDeckUnitID, kDeckUnitID + 1, kDeckUnitID + 2}) {
        UnitMst* unit = UnitMstList::shared()->getObject(unitID);
        if (!unit) continue;
        unit->setSkillInfo(skills);
        unit->setLeaderSkillInfo(std::to_string(kFixtureLeaderSkill));
        unit->setPassiveSkillGroupInfo(std::to_string(kGrandExtraSkillGroup));
    }
}

FightScript grandMission(long seed) {
    FightScript script;
    script.seed = seed;
    script.waves = 3;
    script.deck = 1;
    script.summoner = true;
    script.passives = true;
    script.treasure = true;
    script.autoBattle = true;
    script.grand = true;
    // About 2,500 frames at the fixed seeds: a run that needs more has lost its way.
    script.frameLimit = 6000;
    UserConfigInfo* config = UserConfigInfo::shared();
    config->setAutoQB(1);
    config->setAutoSQB(1);
    config->setAutoOpenTreasure(1);
    return script;
}

}  // namespace battleharness
