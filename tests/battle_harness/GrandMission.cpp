// The grand mission: six players (a summoner with its pet and another
// player's support among them) with multi-hit skills and passives, through
// three waves of six monsters whose records, AI and waves arrive as the
// server's reply groups, read from a readable source beside this file.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <picojson.h>

#include "BattleHarness.h"
#include "common/ResponseData.h"
#include "master/BattleGroupMst.h"
#include "master/EffectProcessMst.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "protocol/ResponseTable.h"

namespace battleharness {

namespace {

// Ten hits of a tenth each, three frames apart.
std::string tenHitFrames() {
    std::string frames;
    for (int i = 0; i < 10; ++i) frames += (i ? "," : "") + std::to_string(i * 3) + ":10@0:2:1";
    return frames;
}

void addSkill(int skillID, const std::string& name, const std::string& processes) {
    auto* skill = new SkillMst();
    skill->setSkillID(skillID);
    skill->setSkillName(name);
    SkillMstList::shared()->storeRecord(skill);
    auto* level = new SkillLevelMst();
    level->setSkillID(skillID);
    level->setLv(1);
    level->setProcessParamText(processes);
    SkillLevelMstList::shared()->storeRecord(level);
}

std::string readSource(const std::string& name) {
    const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(tests ? tests : "tests") + "/battle_harness/mission/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool feedReplyGroups(const std::string& sourceText) {
    picojson::value source;
    if (!picojson::parse(source, sourceText).empty() || !source.is<picojson::object>()) return false;
    const picojson::value& groups = source.contains("groups") ? source.get("groups") : source.get("body");
    if (!groups.is<picojson::object>()) return false;
    bool ok = true;
    for (const auto& [tag, records] : groups.get<picojson::object>()) {
        bool read = false;
        for (const ResponseTableRow& row : builtinResponseTable()) {
            if (tag != row.tag) continue;
            engine::RefPtr<ResponseData> reader = engine::adoptRef(row.factory());
            read = reader->parse(records);
            break;
        }
        ok = ok && read;
    }
    return ok;
}

bool installGrandMissionFixtures() {
    BattleGroupMstList::shared()->removeAllObjects();
    BattleMonsterGroupMstList::shared()->removeAllObjects();
    const bool read = feedReplyGroups(readSource("grand_mission.json"));
    UserState::shared()->setLastMissionID(5);
    return read;
}

void installGrandSkills() {
    auto* process = new EffectProcessMst();
    process->setProcessID(kGrandHitProcessID);
    process->setDamageFrame(tenHitFrames());
    EffectProcessMstList::shared()->addObject(kGrandHitProcessID, process);
    const std::string hits = std::to_string(kGrandHitProcessID);
    addSkill(kGrandQbSkill, "GrandQB", "1:" + hits + ":1:1:0@0@0@0@0@0@0:0,5:9004:2:2:20@0@0@2@0:0");
    addSkill(kGrandSqbSkill, "GrandSQB", "1:" + hits + ":1:1:0@0@0@0@0@0@0:0,12:9004:1:2:100@1#3#10#100:0,5:9004:2:2:0@20@0@2@0:0");
    const std::string skills = std::to_string(kGrandQbSkill) + "," + std::to_string(kGrandSqbSkill);
    for (int unitID : {kDeckUnitID, kDeckUnitID + 1, kDeckUnitID + 2})
        if (UnitMst* unit = UnitMstList::shared()->getObject(unitID)) unit->setSkillInfo(skills);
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
    UserConfigInfo* config = UserConfigInfo::shared();
    config->setAutoQB(1);
    config->setAutoSQB(1);
    config->setAutoOpenTreasure(1);
    return script;
}

}  // namespace battleharness
