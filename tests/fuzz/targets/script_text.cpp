// A scenario script read from an archive: parsed into command records, then
// run for a few frames with taps and a mini-game that always ends, so every
// command reads its parameters as a real script would make it; its layout
// rows fill the layout tables first, so characters enter and act.
#include <string>

#include "FuzzBattleUnit.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "protocol/ConnectRequestList.h"
#include "scene/MiniGameBaseScene.h"
#include "script/BtlScript.h"
#include "script/LayoutMng.h"
#include "script/Script.h"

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
    script.setSendReq(true);
    ConnectRequestList::shared()->removeAllObjects();
    script.term();
    CLayoutMng::ClearLayout();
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
