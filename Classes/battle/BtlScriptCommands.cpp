// The battle script's commands that act on battle units (defined here, on
// the floor of the units; the interpreter reaches them through its virtual
// command table).
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "script/BtlScript.h"

namespace {

// Command kinds of the effect processor by the script's word.
struct SkillWord {
    const char* word;
    int kind;
};
constexpr SkillWord kSkillWords[] = {{"SKILL", 3}, {"ITEM", 4}, {"BREAK", 5}};

}  // namespace

CBtlScript::CBtlScript() = default;
CBtlScript::~CBtlScript() = default;

std::vector<BattleUnit*> CBtlScript::GetCmdTargetList(const std::string& selector) const {
    auto it = _targets.find(selector);
    return it == _targets.end() ? std::vector<BattleUnit*>() : it->second;
}

int CBtlScript::ScriptCMD_BTL_SETSKILL(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> params = getParams(cmd->text);
    if (params.size() < 4) return stepOver(cmd);
    BattleState* state = BattleState::shared();
    BattlePartyList* side = nullptr;
    if (params[0] == "PLAYER") side = state->getPlayerPartyList();
    else if (params[0] == "MONSTER") side = state->getEnemyPartyList();
    BattleUnit* user = side ? side->getBattleUnitTop() : nullptr;
    if (!user) return stepOver(cmd);
    int kind = 0;
    for (const SkillWord& w : kSkillWords) {
        if (params[2] == w.word) kind = w.kind;
    }
    const std::vector<std::string> pieces = CommonUtils::split(params[3], "$");
    if (kind == 0 || pieces.size() < 2) return stepOver(cmd);
    for (BattleUnit* target : GetCmdTargetList(params[1])) {
        if (target) user->procCommandScript(kind, text_numbers::readInt(pieces[0]), pieces[1], user, target);
    }
    return stepOver(cmd);
}
