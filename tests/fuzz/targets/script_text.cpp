// A scenario script read from an archive: parsed into command records, then
// run for a few frames with taps and a mini-game that always ends, so every
// command reads its parameters as a real script would make it; its layout
// rows fill the layout tables first, so characters enter and act; the
// summaries of its chained scripts are read as the story menu shows them.
#include <string>

#include "FuzzBattleUnit.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/MonsterUnit.h"
#include "mission/MissionScript.h"
#include "protocol/ConnectRequestList.h"
#include "scene/MiniGameBaseScene.h"
#include "script/BtlScript.h"
#include "script/LayoutMng.h"
#include "script/Script.h"
#include "script/ScriptSummary.h"
#include "ui/DrvString.h"

namespace {

void runScript(const std::string& text) {
    CScript script;
    script.init(46, nullptr);
    // Layout rows of the same text stand for the archive's layout files, so
    // the character commands find the layouts the text names.
    g_CLayoutMng.AddRows(text);
    int count = script.makeCmdList(text);
    tv2fuzz::require(count >= static_cast<int>(script.getCmdList().size()));
    for (size_t i = 0; i < script.getCmdList().size(); ++i) {
        const auto& cmd = script.getCmdList()[i];
        tv2fuzz::require(cmd->index == static_cast<int>(i) && cmd->type > 0 && cmd->type < kScriptCommandCount);
    }
    for (int frame = 0; frame < 6 && !script.isEnd(); ++frame) {
        script.SetTouch();
        script.ExcCmd(1.0f);
    }
    // A chained script's summary reaches the menu's summary page as shown text.
    for (const auto& load : script.getScriptLoadList()) {
        const std::string shown = CScriptSummary::shownText(CScript::paramAt(CScript::getParams(load->text), 1));
        tv2fuzz::require(shown.find("<br>") == std::string::npos && shown.find("<BR>") == std::string::npos);
    }
    script.setSendReq(true);
    ConnectRequestList::shared()->removeAllObjects();
    script.term();
    CLayoutMng::ClearLayout();
}

// The battle's questions over the text's trigger records, for a monster
// each head names (its wave, id, a threshold's worth of HP and AI flag),
// each answer armed and run as the host does; and each head's text read as
// a defence game's end information.
void askTriggers(CBtlScript& script) {
    engine::RefPtr<MonsterUnit> monster = engine::adoptRef(new MonsterUnit());
    monster->setBaseHp(1000);
    const CScript::CmdList heads = script.getTriggerList();
    for (const auto& head : heads) {
        const std::vector<std::string> p = CScript::getParams(head->text);
        const int wave = _drv::stoi(CScript::paramAt(p, 0));
        monster->setMonsterID(_drv::stoi(CScript::paramAt(p, 1)));
        monster->setHp(_drv::stoi(CScript::paramAt(p, 1)) % 1000);
        monster->setAIFlg(_drv::stoi(CScript::paramAt(p, 2)) - 1, 1);
        const int answers[] = {
            script.GetPreBtlEvent(wave),
            script.GetBattleOpenEvent(wave),
            script.GetChangeTurnEvent(wave, _drv::stoi(CScript::paramAt(p, 1)), _drv::stoi(CScript::paramAt(p, 2))),
            script.GetEnemyAIEvent(wave, monster.get()),
            script.GetBattleEndEvent(wave),
            script.GetGameOverEvent(),
            script.GetMissionEnd1Event(),
            script.GetMissionEnd2Event(),
            script.GetEnemyHpEvent(wave, monster.get()),
            script.GetEnemyDeathEvent(wave, monster.get()),
            script.GetBtlRegularlyEvent(wave),
            script.GetEscapeEvent(wave, monster.get()),
        };
        for (int answer : answers) {
            if (answer < 0) continue;
            tv2fuzz::require(answer < static_cast<int>(script.getCmdList().size()));
            tv2fuzz::require(script.armTrigger(answer));
            script.ExcCmd(1.0f / 60);
        }
        for (const CMissionScript::DefenceEnd& end : CMissionScript::readDefenceEnds(head->text))
            if (end.threshold <= monster->getDefActionResult()) script.GetBtlRegularlyEvent(end.regularlyID);
    }
}

// The same text as a mission's battle script: its main body for a few
// frames, then every record twice, as the battle's triggers reach the
// blocks (a first run, then a run of a block entered again), with a unit
// the trigger concerns.
void runBattleScript(const std::string& text) {
    CBtlScript script;
    script.init(50);
    g_CLayoutMng.AddRows(text);
    script.makeCmdList(text);
    engine::RefPtr<tv2fuzz::FuzzBattleUnit> unit = engine::adoptRef(new tv2fuzz::FuzzBattleUnit(2));
    unit->setHp(100);
    script.setEventUnit(unit.get());
    script.setMissionEndCallback([](int, int) {});
    for (int frame = 0; frame < 3 && !script.isEnd(); ++frame) script.ExcCmd(1.0f / 60);
    const CScript::CmdList records = script.getCmdList();
    for (const auto& cmd : records) {
        CScript::CmdFunc func = script.GetCmdFunc(*cmd);
        if (!func) continue;
        for (int run = 0; run < 2; ++run) {
            CScript::CMD_RESULT result;
            (script.*func)(cmd.get(), &result);
        }
    }
    askTriggers(script);
    script.setSendReq(true);
    ConnectRequestList::shared()->removeAllObjects();
    script.term();
    CLayoutMng::ClearLayout();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        tv2fuzz::setUpGame();
        MiniGameBaseScene::setMaker([](int id, int, MiniGameBaseScene::CResult* result) {
            result->a = id & 1;
            result->b = 0;
            return true;
        });
        return true;
    }();
    (void)ready;
    runScript(std::string(reinterpret_cast<const char*>(data), size));
    runBattleScript(std::string(reinterpret_cast<const char*>(data), size));
    // The scenes and covers a script makes live to the end of the frame, and
    // the nodes its clock lets go at its end join them: drained once the
    // script is gone, so nothing of one input outlives it.
    tv2fuzz::drainPool();
    return 0;
}
