// The battle script's trigger queries (defined here, beside the units they
// read). Each answers with the list position of the trigger record to run.
#include <string>
#include <vector>

#include "battle/BattleUnit.h"
#include "battle/MonsterUnit.h"
#include "script/BtlScript.h"
#include "ui/DrvString.h"

namespace {

// Either bit alone hides a record: forEachMonsterRecord tests the two as a mask, so a record that
// is armed but has not fired yet is skipped just like a fired one.
constexpr uint32_t kSpent = CScript::kCmdFired | CScript::kCmdArmed;

// An HP block's threshold in HP: a plain number, or a word, "$" and a
// number; "HP%$n" is n % of the maximum (wide: a large maximum times the
// percentage does not fit an int).
long long hpThreshold(const std::string& text, long long maxHp) {
    // This plain reading stands when the text holds no "$"; with two or more pieces, the number
    // after the first "$" replaces it.
    long long threshold = _drv::stoi(text);
    const std::vector<std::string> pieces = string_split(text, "$");
    if (pieces.size() >= 2) {
        threshold = _drv::stoi(pieces[1]);
        // Multiplying before dividing keeps the precision: "HP%$30" with a maximum of 1255 gives
        // 37650 / 100 = 376, the fraction dropped. Any other word leaves the number as plain HP.
        if (pieces[0] == "HP%") threshold = threshold * maxHp / 100;
    }
    return threshold;
}

}  // namespace

// Parses the parameters of the trigger records once and keeps them until the list generation
// changes. The result is indexed by a record's index, not by its place in _trgList. It is a
// reference to the cache itself, so a later rebuild changes what the caller holds.
const std::vector<CBtlScript::HeadParams>& CBtlScript::headParams() const {
    if (_headParamsRead && _headParamsGeneration == getListGeneration()) return _headParams;
    _headParams.clear();
    for (const auto& head : _trgList) {
        const size_t at = static_cast<size_t>(head->index);
        // Growing to the highest index seen lets records come in any order; with indexes 2 and 5
        // the vector has six entries and the other four stay default. The reference below is taken
        // after the resize, which may move the elements.
        if (_headParams.size() <= at) _headParams.resize(at + 1);
        HeadParams& read = _headParams[at];
        read.params = getParams(head->text);
        read.numbers.clear();
        for (const std::string& param : read.params) read.numbers.push_back(_drv::stoi(param));
        read.p0 = read.number(0);
        read.p1 = read.number(1);
    }
    _headParamsGeneration = getListGeneration();
    _headParamsRead = true;
    return _headParams;
}

// Compares the values with the record's parameters by position: {2, 3, 1} needs number(0) == 2,
// number(1) == 3 and number(2) == 1. An empty list matches on the type alone. The extra test runs
// last, once type and values agree.
int CBtlScript::askHead(int head, std::initializer_list<int> values,
                        const std::function<bool(const HeadParams&)>& extra) const {
    const std::vector<HeadParams>& all = headParams();
    return hasTrgEvent([&](const CScriptCmd& cmd) {
        if (cmd.type != head) return false;
        // This lookup has no bounds check, so it relies on the record's index having been read by
        // headParams() above.
        const HeadParams& read = all[static_cast<size_t>(cmd.index)];
        size_t index = 0;
        for (int value : values)
            if (read.number(index++) != value) return false;
        return !extra || extra(read);
    });
}

// Passes on unspent records of any type whose first two parameters are the wave and the monster
// ID, so the visitor has to test the type itself. The visitor may change a record's flags, but
// must not add to or remove from _trgList while this loop runs.
void CBtlScript::forEachMonsterRecord(int wave, int monsterID,
                                      const std::function<void(CScriptCmd&, const HeadParams&)>& visit) const {
    const std::vector<HeadParams>& all = headParams();
    for (const auto& head : _trgList) {
        if (head->flags & kSpent) continue;
        const HeadParams& read = all[static_cast<size_t>(head->index)];
        if (read.p0 == wave && read.p1 == monsterID) visit(*head, read);
    }
}

int CBtlScript::GetPreBtlEvent(int wave) const { return askHead(SCMD_EVT_BTL_PREBTL, {wave}); }
int CBtlScript::GetBattleOpenEvent(int wave) const { return askHead(SCMD_EVT_BTL_STARTBTL, {wave}); }
int CBtlScript::GetChangeTurnEvent(int wave, int turnNumber, int side) const {
    return askHead(SCMD_EVT_TURN, {wave, turnNumber, side});
}
int CBtlScript::GetBattleEndEvent(int wave) const { return askHead(SCMD_EVT_BTL_ENDBTL, {wave}); }
int CBtlScript::GetGameOverEvent() const { return askHead(SCMD_EVT_GAMEOVER, {}); }
int CBtlScript::GetMissionEnd1Event() const { return askHead(SCMD_EVT_BTL_ENDMISSION1, {}); }
int CBtlScript::GetMissionEnd2Event() const { return askHead(SCMD_EVT_BTL_ENDMISSION2, {}); }

int CBtlScript::GetEnemyAIEvent(int wave, MonsterUnit* monster) const {
    if (!monster) return -1;
    // The third parameter counts flags from 1 while getAIFlg is asked from 0, so a parameter of 1
    // reads flag 0.
    return askHead(SCMD_EVT_AIFLAG, {wave, monster->getMonsterID()}, [monster](const HeadParams& read) {
        return monster->getAIFlg(read.number(2) - 1) != 0;
    });
}

// Not a pure query: even when it answers -1, the monster's remaining HP records in this wave have
// been marked fired. If several death records match, the last in list order is the answer.
int CBtlScript::GetEnemyDeathEvent(int wave, MonsterUnit* monster) {
    if (!monster) return -1;
    int answer = -1;
    forEachMonsterRecord(wave, monster->getMonsterID(), [&answer](CScriptCmd& cmd, const HeadParams&) {
        // An HP block of a dead monster never runs.
        if (cmd.type == SCMD_EVT_ENEMY_HP) cmd.flags |= kCmdFired;
        else if (cmd.type == SCMD_EVT_ENEMY_DEAD) answer = cmd.index;
    });
    return answer;
}

// Picks the lowest threshold that lies above the current HP. With 20 HP and records at 50 and then
// 30, the first becomes the answer, then 30 replaces it and 50 is marked fired. The chosen record
// is not marked here, so asking again before it is armed or fired can return it again.
int CBtlScript::GetEnemyHpEvent(int wave, MonsterUnit* monster) {
    if (!monster) return -1;
    const long long hp = monster->getHp();
    const long long maxHp = monster->getTotalMaxHp();
    CScriptCmd* answer = nullptr;
    long long lowest = 0;
    forEachMonsterRecord(wave, monster->getMonsterID(), [&](CScriptCmd& cmd, const HeadParams& read) {
        if (cmd.type != SCMD_EVT_ENEMY_HP) return;
        const long long threshold = hpThreshold(paramAt(read.params, 2), maxHp);
        // HP equal to the threshold does not count: a threshold of 300 is passed at 299.
        if (hp >= threshold) return;
        // A hit past several thresholds runs the lowest; the higher ones are spent.
        if (!answer) {
            answer = &cmd;
            lowest = threshold;
        } else if (threshold < lowest) {
            answer->flags |= kCmdFired;
            answer = &cmd;
            lowest = threshold;
        } else {
            // Equal thresholds land here too, so of two duplicates the earlier one runs and the
            // later is spent.
            cmd.flags |= kCmdFired;
        }
    });
    return answer ? answer->index : -1;
}

// Skips the spent test on purpose of repetition: the first record with this id is returned
// whatever its flags, and they are all reset so that it can run again.
int CBtlScript::GetBtlRegularlyEvent(int id) {
    const std::vector<HeadParams>& all = headParams();
    for (const auto& head : _trgList) {
        if (head->type != SCMD_EVT_BTL_REGULARLY || all[static_cast<size_t>(head->index)].p0 != id) continue;
        head->flags = 0;
        return head->index;
    }
    return -1;
}

// The visit does not stop at a match, so the last unspent escape record in list order is the
// answer.
int CBtlScript::GetEscapeEvent(int wave, MonsterUnit* monster) const {
    if (!monster) return -1;
    int answer = -1;
    forEachMonsterRecord(wave, monster->getMonsterID(), [&answer](CScriptCmd& cmd, const HeadParams&) {
        if (cmd.type == SCMD_EVT_BTL_Escape) answer = cmd.index;
    });
    return answer;
}

// Takes a position in _cmdList, such as the queries above return, and refuses -1 or any other
// position out of range without changing anything. Once armed, the record is passed over by
// forEachMonsterRecord.
bool CBtlScript::armTrigger(int position) {
    if (position < 0 || position >= static_cast<int>(_cmdList.size())) return false;
    CScriptCmd* cmd = _cmdList[static_cast<size_t>(position)].get();
    // This is a range test on the enumerators, so their order matters: a trigger type moved
    // outside these two bounds could no longer be armed.
    if (cmd->type < SCMD_EVT_BTL_STARTBTL || cmd->type > SCMD_EVT_BTL_PREBTL) return false;
    _trgEval = false;
    cmd->flags |= kCmdArmed;
    return true;
}
