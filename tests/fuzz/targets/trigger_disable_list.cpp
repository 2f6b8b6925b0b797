// The spent triggers of a suspended battle as the device store gives them
// back: read through the record's reader (SuspendScriptInfo), loaded into a
// mission script (CScript::loadTrgEvtDisableList), then the battle's
// queries asked over it and the list written again for the next save. Only
// named triggers are spent; a written list loads back to the same triggers.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/SuspendRecords.h"
#include "mission/MissionScript.h"
#include "script/BtlScript.h"

namespace {

// The trigger kinds of the harness mission's script, tagged and not, one
// tag shared by two triggers and one a single letter.
constexpr char kScript[] =
    "*EVT_CHKTRG,#"
    "*EVT_BTL_PREBTL,param=1,#*EVT_BLOCKEND,#"
    "*EVT_BTL_STARTBTL,param=1,msg=boss,#*EVT_BLOCKEND,#"
    "*EVT_TURN,param=1:2:1,msg=x,#*EVT_BLOCKEND,#"
    "*EVT_ENEMY_HP,param=1:8101:HP%$50,msg=boss,#*EVT_BLOCKEND,#"
    "*EVT_BTL_REGULARLY,param=3,#*EVT_BLOCKEND,#"
    "*EVT_BTL_ENDBTL,param=1,msg=,#*EVT_BLOCKEND,#"
    "*EVT_GAMEOVER,#*EVT_BLOCKEND,#"
    "*EVT_BTL_ENDMISSION1,#*EVT_BLOCKEND,#";

std::vector<bool> spentOf(const CScript& script) {
    std::vector<bool> out;
    for (const auto& head : script.getTriggerList()) out.push_back((head->flags & CScript::kCmdFired) != 0);
    return out;
}

void makeScript(CBtlScript& script) {
    script.init(CMissionScript::kScriptType);
    script.makeCmdList(kScript);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string input = tv2fuzz::text(data, size);

    SuspendScriptInfo* record = SuspendScriptInfo::shared();
    record->readParam(0, 0, "SPD_KEY_SCRIPT_INFO", input, false);
    const std::string list = record->GetLoadData();
    record->ClrLoadData();

    CBtlScript script;
    makeScript(script);
    script.loadTrgEvtDisableList(list);
    const std::vector<bool> spent = spentOf(script);
    tv2fuzz::require(spent.size() == script.getTriggerList().size());
    // A spent trigger answers no query.
    if (!spent.empty() && spent[0]) tv2fuzz::require(script.GetPreBtlEvent(1) < 0);
    if (spent.size() > 7 && spent[7]) tv2fuzz::require(script.GetMissionEnd1Event() < 0);
    script.GetBattleOpenEvent(1);
    script.GetChangeTurnEvent(1, 2, 1);
    script.GetGameOverEvent();

    // The next save writes what is spent; loaded again it spends the same.
    const std::string written = script.makeTrgEvtDisableList();
    tv2fuzz::require(written == script.getTrgEvtDisableList());
    CBtlScript again;
    makeScript(again);
    again.loadTrgEvtDisableList(written);
    // The second trigger tagged "boss" goes by its place, so it comes back itself.
    tv2fuzz::require(spentOf(again) == spent);
    tv2fuzz::require(again.makeTrgEvtDisableList() == written);
    record->SetSuspendData(written);
    tv2fuzz::require(record->create().find(written) != std::string::npos || written.empty());
    tv2fuzz::drainPool();
    return 0;
}
