// The party-combo rows and the fixture combo fight.
#include "XqbCombo.h"

#include "battle/BattleState.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "master/SkillMst.h"
#include "master/XQBMst.h"

namespace battleharness {

// Adds the rows in the order given, each as a record of its own under the same combo id.
void addXqbRows(int xqbID, const std::vector<XqbRow>& rows) {
    for (const XqbRow& r : rows) {
        auto* row = new XQBProcessMst();
        row->setXqbID(xqbID);
        row->setPriority(r.priority);
        row->setTargetType(r.targetType);
        row->setTargetID(r.targetID);
        row->setCmdID(r.cmdID);
        row->setProcessParam(r.param);
        XQBProcessMstList::shared()->addObject(row);
    }
}

void addXqbIncidental(int id, const std::string& param) {
    auto* record = new XQBIncidentalMst();
    record->setIncidentalID(id);
    record->setIncidentalParam(param);
    XQBIncidentalMstList::shared()->addObject(record);
}

XQBMst* addXqbCombo(int xqbID, const std::string& incidentalInfo) {
    auto* combo = new XQBMst();
    combo->setXqbID(xqbID);
    combo->setIncidentalInfo(incidentalInfo);
    XQBMstList::shared()->addObject(combo);
    return combo;
}

// Levels 1 to 3 get the same process text, so the skill behaves alike at each of them. No record
// is made for a level above 3.
void addComboSkill(int skillID, const std::string& processes) {
    auto* skill = new SkillMst();
    skill->setSkillID(skillID);
    SkillMstList::shared()->storeRecord(skill);
    for (int lv = 1; lv <= 3; ++lv) {
        auto* level = new SkillLevelMst();
        level->setSkillID(skillID);
        level->setLv(lv);
        level->setProcessParamText(processes);
        SkillLevelMstList::shared()->storeRecord(level);
    }
}

// The records are tied together by ids in text: the combo lists incidentals 9901 and 9902, the
// first of which names the copy unit and the second the "flash" animation. The process rows then
// address both by those same names, so a changed name must be changed in both places.
void installFixtureCombo() {
    addComboSkill(kFixtureComboSkill, kFixtureSkillProcesses);
    // Comes out as "1,5001,20001$0".
    addXqbIncidental(9901, "1," + std::to_string(kFixtureCopyUnit) + ",20001$0");
    addXqbIncidental(9902, "2,flash:xqb_flash.png:xqb_flash_cgg.csv:xqb_flash_cgs.csv");
    addXqbCombo(kFixtureCombo, "9901,9902");
    const std::string copy = std::to_string(kFixtureCopyUnit);
    // Each target numbers its own steps from 1, so rows of different targets may share a priority:
    // 20003 has steps 1 to 4, while 20001 has only 1 and 2. The WaitCmd parameter "20001:2" points
    // at step 2 of 20001, its attack, which is why 20002's skill comes after that attack.
    // Renumbering a target's steps means checking such references.
    addXqbRows(kFixtureCombo, {
                                  {1, 1, "20001", 2, ""},                                      // MoveTarget
                                  {1, 1, "20002", 4, "20001:2"},                               // WaitCmd
                                  {1, 1, "20003", 16, "-60:0"},                                // MoveBy
                                  {1, 4, copy, 17, "0.5"},                                     // FadeInLandAnime
                                  {1, 2, "flash", 15, "100:200"},                              // SetPosition
                                  {2, 1, "20001", 6, ""},                                      // Attack
                                  {2, 1, "20002", 7, std::to_string(kFixtureComboSkill)},      // Skill
                                  {2, 1, "20003", 3, "10"},                                    // WaitFrame
                                  {3, 1, "20003", 8, ""},                                      // ChangeFlapX
                                  {4, 1, "20003", 8, ""},                                      // and back
                                  {2, 4, copy, 3, "20"},                                       // WaitFrame
                                  {3, 4, copy, 10, "0.5"},                                     // FadeOut
                                  {2, 2, "flash", 9, "0.25"},                                  // FadeIn
                                  {3, 2, "flash", 3, "5"},                                     // WaitFrame
                                  {4, 2, "flash", 10, "0.25"},                                 // FadeOut
                                  {1, 5, "burst", 14, "-2:20001"},                             // EffectPlay
                              });
}

namespace {

// Holds a reference to the command, so that it can still be asked for its state after the engine
// has let go of it. The reported flag keeps its end to a single line.
struct WatchedCmd {
    std::string script;
    engine::RefPtr<BattleXqbScriptCmd> cmd;
    bool reported = false;
};

// Answers null when the active player party has no unit with this id.
BattleUnit* deckUnit(HarnessManager* manager, int unitID) {
    BattleParty* party = manager->getPlayerPartyList()->getActivePlayerParty();
    for (BattleUnit* unit : party->getBattleUnitList())
        if (unit->getUnitID() == unitID) return unit;
    return nullptr;
}

}  // namespace

// Plays the fight with a callback that first reports ended commands, then the end of the combo,
// and last starts the combo when its frame comes. Since the start stands last, commands created in
// one call are first checked in the next. The index stays -1 until startFrame, which keeps the end
// check quiet before then.
FightResult runComboFight(long seed, int startFrame) {
    FightScript script = deckFight(seed, 1);
    script.layers = true;
    FightResult result;
    HarnessWorld world(script);
    HarnessManager* manager = world.manager();
    installFixtureCombo();
    FrameLoop loop(manager);
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    std::vector<WatchedCmd> watched;
    int index = -1;
    bool done = false;
    // Reads the frame number when it is called, so a line written on frame 3 begins with "3 xqb".
    auto line = [&result, &world](const std::string& text) {
        result.transcript += std::to_string(world.frame()) + " xqb " + text + "\n";
    };
    playFrames(world, script, loop, result, [&] {
        for (WatchedCmd& w : watched) {
            if (w.reported || !w.cmd->isEnd()) continue;
            w.reported = true;
            line(w.script + " " + std::to_string(w.cmd->getCmdOrder()) +
                 " cmd=" + std::to_string(w.cmd->getProcessCmdID()) + " end");
        }
        // The engine's start flag going down marks the end of the combo; done makes sure that this
        // is written once, though the flag stays down on later frames.
        if (index >= 0 && !done && !engines->getStartFlg(index)) {
            done = true;
            line("done " + std::to_string(index));
        }
        // The match is exact, so a fight that is over before startFrame never starts the combo.
        if (world.frame() != startFrame) return;
        std::vector<BattleUnit*> units;
        // Units are gathered in the order of these ids, so the front one, which starts the combo,
        // is 20001. If one of them is not in the party the count falls short of three and nothing
        // is started.
        for (int id : {20001, 20002, 20003})
            if (BattleUnit* unit = deckUnit(manager, id)) units.push_back(unit);
        index = engines->getVacantIndexUniqe();
        if (units.size() != 3 || index < 0) return;
        units.front()->settingStartXqb(index, 0, XQBMstList::shared()->getObject(kFixtureCombo), units, false);
        // The commands are gathered right after the start and not looked up again each frame, so a
        // command that ends and leaves its script is still reported.
        for (BattleXqbScript* s : engines->getEngine(index)->getScripts())
            for (BattleXqbScriptCmd* cmd : s->getCmdList()) watched.push_back(WatchedCmd{s->getTargetName(), cmd});
        line("start " + std::to_string(index) + " scripts=" +
             std::to_string(engines->getEngine(index)->getScripts().size()));
    });
    manager->exitBattle();
    finishResult(world, script, result);
    return result;
}

}  // namespace battleharness
