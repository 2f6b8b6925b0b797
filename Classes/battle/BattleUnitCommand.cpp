// One effect command of a skill, item or battle script on one target: the
// source's kind decides the hit kind, buff type, duplication, element and
// damage frames; the process id picks what the command does.
#include "battle/BattleUnit.h"

#include "battle/BattleNumber.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

// What a command's source decides. Kind 1 (a skill) takes its duplication
// from the selected skill and its element from the unit.
struct CommandKind {
    int kind;
    int hitKind;
    int buffType;
    int duplication;
    bool skillElement;
    bool defaultFrames;
};
constexpr CommandKind kCommandKinds[] = {
    {1, 2, 1, 0, true, false},   // the unit's skill
    {2, 3, 2, 1, false, true},   // a battle item
    {3, 14, 1, 0, false, true},  // script "SKILL", the AI's bad operation
    {4, 14, 3, 1, false, true},  // script "ITEM"
    {5, 14, 7, 5, false, true},  // script "BREAK"
};
constexpr char kDefaultFrames[] = "0:100@0:2:1";
// Processes that act in the reserve pass (the attacks).
constexpr int kReserveProcesses[] = {1, 14, 15, 24, 25, 26, 36, 37, 38};
constexpr int kProcessSkillAttack = 1;
constexpr int kProcessRandomHits = 14;
constexpr int kProcessMax = 65;

float number(const std::vector<std::string>& params, size_t i) {
    return i < params.size() ? text_numbers::readFloat(params[i]) : 0.0f;
}

std::string word(const std::vector<std::string>& params, size_t i) { return i < params.size() ? params[i] : "0"; }

// Sets the revise block of an attack (p0 to p5) and its miss words.
void setReviseBlock(BattleActionStatus* status, const std::vector<std::string>& params, size_t missWords) {
    status->setReviseDamagePer(number(params, 0));
    status->setReviseAtkPer(number(params, 1));
    status->setReviseAtkAdd(number(params, 2));
    status->setReviseCritical(number(params, 3));
    status->setReviseBattleCrystal(number(params, 4));
    status->setReviseHeartCrystal(number(params, 5));
    for (const std::string& w : CommonUtils::split(word(params, missWords), "&")) {
        if (w == "HITDOWN") status->setReviseHit(true);
        else if (w == "PARRY") status->setReviseParry(true);
        else if (w == "AVOIDANCE") status->setReviseAvoidance(true);
    }
}

}  // namespace

void BattleUnit::procCommand(int kind, int processID, const std::string& processParam, BattleUnit* attacker,
                             BattleUnit* target, bool reserve, int, const std::string& damageFrames) {
    if (processID < 1 || processID > kProcessMax || !attacker || !target) return;
    const std::vector<std::string> params = getCommandParams(processParam);
    CommandKind source{kind, 0, 0, 0, false, false};
    for (const CommandKind& k : kCommandKinds) {
        if (k.kind == kind) source = k;
    }
    int element = 0;
    if (source.skillElement) element = getActiveSkillElement(target);
    const std::string frames = source.defaultFrames && damageFrames.empty() ? std::string(kDefaultFrames) : damageFrames;
    if (reserve && std::find(std::begin(kReserveProcesses), std::end(kReserveProcesses), processID) ==
                       std::end(kReserveProcesses)) {
        return;
    }
    // Least form: the skill attack and the random multi-hit attack; every
    // other process changes nothing yet.
    if (processID == kProcessSkillAttack) {
        setReviseBlock(attacker->getActionStatus(), params, 6);
        DamageParam* param = calcAttack(attacker, target, element, reserve);
        setDamage(source.hitKind, this, target, frames, param, 1, true, element, reserve, true, true, false, false);
    } else if (processID == kProcessRandomHits) {
        setReviseBlock(attacker->getActionStatus(), params, 9);
        const int count = battlenum::truncate(number(params, 6));
        if (count <= 0) return;
        DamageParam* param = calcAttack(attacker, target, element, reserve);
        param->setPhysicalDamage(param->getPhysicalDamage() / static_cast<float>(count));
        param->setMagicDamage(param->getMagicDamage() / static_cast<float>(count));
        setDamage(source.hitKind, this, target, frames, param, 1, true, element, reserve, true, true, false, false);
    }
}
