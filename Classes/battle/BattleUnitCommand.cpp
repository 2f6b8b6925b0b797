// One effect command of a skill, item or battle script on one target: the
// source's kind decides the hit kind, buff type, duplication, element and
// damage frames; the process id picks the row of the dispatch table.
#include <algorithm>
#include <array>

#include "battle/BattleNumber.h"
#include "battle/BattleUnit.h"
#include "battle/EffectCommand.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "rules/GameUtils.h"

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
constexpr int kProcessMax = 65;
// Duplication of a skill command by the selected skill.
constexpr int kDuplicationXQB = 2;
constexpr int kDuplicationUnique = 3;
constexpr int kRateDamageMax = 99999;
constexpr int kFascinationEnd = 13;

using ProcessTable = std::array<EffectProcess, kProcessMax + 1>;

// Slots start as null, which is how procCommand knows an id without a process. Buff rows are
// entered after the strike rows, so on a shared id the buff row would win.
ProcessTable buildProcessTable() {
    ProcessTable table{};
    for (EffectProcessRows family : {getStrikeProcessRows(), getBuffProcessRows()}) {
        for (size_t i = 0; i < family.count; ++i) {
            const EffectProcessRow& row = family.rows[i];
            if (row.processID >= 1 && row.processID <= kProcessMax) table[static_cast<size_t>(row.processID)] = row.run;
        }
    }
    return table;
}

// Skills are compared by pointer, so the selected one must be the very object the unit holds. With
// none selected, or some other skill, the result is 0.
int skillDuplication(BattleUnit* unit) {
    const BattleUnitSkill* selected = unit->getSelectSkill();
    if (selected && selected == unit->getXqbSkill()) return kDuplicationXQB;
    if (selected && selected == unit->getUniqueSkill()) return kDuplicationUnique;
    return 0;
}

// Each command's parameter list is lent from lists kept across commands (a
// command may run others inside it, each takes its own), so a hit does not
// build its list anew.
class ParamsLease {
public:
    // The swap hands over a kept list with its storage, still holding an earlier command's
    // strings, so whoever fills it must replace them. With none kept, the caller's own list is
    // used and joins the store at the end.
    explicit ParamsLease(std::vector<std::string>& into) : _into(into) {
        std::vector<std::vector<std::string>>& kept = spare();
        if (kept.empty()) return;
        _into.swap(kept.back());
        kept.pop_back();
    }
    // The list goes back only when the command ends, so a command run inside it can't be lent the
    // same one. The list referred to must outlive the lease.
    ~ParamsLease() { spare().push_back(std::move(_into)); }
    ParamsLease(const ParamsLease&) = delete;
    ParamsLease& operator=(const ParamsLease&) = delete;

private:
    // One store serves all commands; it grows to the deepest nesting reached, not to the number of
    // commands run.
    static std::vector<std::vector<std::string>>& spare() {
        static std::vector<std::vector<std::string>> kept;
        return kept;
    }
    std::vector<std::string>& _into;
};

}  // namespace

// Looks up the process, fills an EffectCommand from the source kind and runs it. An id out of
// range, an empty table slot or a null unit ends the call before the parameters are parsed, and
// the caller is not told.
void BattleUnit::procCommand(int kind, int processID, const std::string& processParam, BattleUnit* attacker,
                             BattleUnit* target, bool reserve, int, const std::string& damageFrames) {
    if (processID < 1 || processID > kProcessMax || !attacker || !target) return;
    static const ProcessTable table = buildProcessTable();
    EffectProcess run = table[static_cast<size_t>(processID)];
    if (!run) return;
    EffectCommand c;
    c.self = this;
    c.attacker = attacker;
    c.target = target;
    c.kind = kind;
    c.reserve = reserve;
    // Declared after c, so it is destroyed first, while c.params still exists to be moved back.
    ParamsLease lease(c.params);
    getCommandParams(processParam, c.params);
    // A kind without a row in kCommandKinds keeps these zeros, takes no skill element and passes
    // its frames on as they came.
    CommandKind source{kind, 0, 0, 0, false, false};
    for (const CommandKind& k : kCommandKinds) {
        if (k.kind == kind) source = k;
    }
    c.hitKind = source.hitKind;
    c.buffType = source.buffType;
    c.duplication = source.skillElement ? skillDuplication(this) : source.duplication;
    if (source.skillElement) c.element = getActiveSkillElement(target);
    c.frames = source.defaultFrames ? procCommandSetItemDamFrame(damageFrames) : damageFrames;
    // In the reserve pass only the attack processes go on; without this stop a buff process such
    // as 3 would set its buff in that pass too.
    if (reserve && std::find(std::begin(kReserveProcesses), std::end(kReserveProcesses), processID) ==
                       std::end(kReserveProcesses)) {
        return;
    }
    run(c);
}

void BattleUnit::procItem(BattleCommandSkill* command, BattleUnit*) {
    if (!command) return;
    const engine::RefVector<BattleUnit> targets = command->getTargetList();
    for (size_t i = 0; i < targets.size(); ++i) {
        BattleUnit* target = targets.at(i);
        if (!target) continue;
        procCommand(2, command->getProcessID(), command->getProcessParam(), this, target, false, static_cast<int>(i),
                    command->getDamageFrame());
        playBattleEffect(this, target, command->getEffectFrame(), 0, 0);
    }
    // Set even when the target list was empty; only a null command leaves it as it was.
    _useItem = true;
}

// Scripts bring no damage frames of their own: the empty string makes kinds 2 to 5 fall back to
// the default frames.
void BattleUnit::procCommandScript(int kind, int processID, const std::string& processParam, BattleUnit* attacker,
                                   BattleUnit* target) {
    procCommand(kind, processID, processParam, attacker, target, false, 0, std::string());
}

// "HITDOWN&PARRY" sets two flags. Unknown words are passed over, so the "0" that
// EffectCommand::text returns for a missing position changes nothing. Flags already set are not
// cleared.
void BattleUnit::procCommandMissDisabled(BattleActionStatus* status, const std::string& words) {
    if (!status || words.empty()) return;
    text_lists::forEachPiece(words, "&", [status](std::string_view w) {
        if (w == "HITDOWN") status->setReviseHit(true);
        else if (w == "PARRY") status->setReviseParry(true);
        else if (w == "AVOIDANCE") status->setReviseAvoidance(true);
    });
}

DamageParam* BattleUnit::procCommandCreateRateDamageParam(int amount, BattleUnit* attacker, BattleUnit* target,
                                                          BattleActionStatus* status, bool elementInvalid,
                                                          bool rawDamage) {
    if (attacker) attacker->actCalcBadStateAndDebuff(attacker, target);
    amount = std::min(amount, kRateDamageMax);
    DamageParam* param = DamageParam::create(amount);
    const float physicalRate = attacker ? static_cast<float>(attacker->getPhysicalAtkRate()) : 100.0f;
    const float magicRate = attacker ? static_cast<float>(attacker->getMagicAtkRate()) : 0.0f;
    // The two parts must add up to amount. At 101 with rates of 50 and 50 both come to 50, so
    // physical becomes 101 - 50 = 51. With rates of 100 and 100 magic keeps all 101 and physical
    // falls to 0.
    int physical = battlenum::truncate(battlenum::percent(static_cast<float>(amount), physicalRate));
    const int magic0 = battlenum::truncate(battlenum::percent(static_cast<float>(amount), magicRate));
    int magic = magic0;
    // Truncation can lose a point; the physical part takes it back.
    if (static_cast<long long>(physical) + magic != amount) physical = amount - magic;
    // Corrections come after the split because each works on one part, the attacker's first and
    // then the target's. Their results need not sum to amount any more. Raw damage keeps the split
    // as it is.
    if (!rawDamage) {
        if (attacker) {
            physical = attacker->getBadStateList().baseDamageActCorrection(physical, true);
            magic = attacker->getBadStateList().baseDamageActCorrection(magic, false);
        }
        if (target) {
            physical = target->getBadStateList().baseDamageDefCorrection(physical, true);
            magic = target->getBadStateList().baseDamageDefCorrection(magic, false);
        }
    }
    param->setPhysicalDamage(static_cast<float>(physical));
    param->setMagicDamage(static_cast<float>(magic));
    if (elementInvalid) {
        if (status) status->setReviseElementInvalid(true);
        param->setStrongResistRate(1.0f);
    }
    return param;
}

void BattleUnit::procCommandStateRecover(const std::string& ids, BattleUnit* target) {
    if (!target) return;
    BattleUnitBadStateList& list = target->getBadStateList();
    bool fascinationEnd = false;
    bool incapacitationEnd = false;
    for (const std::string& entry : CommonUtils::split(ids, "&")) {
        const int id = text_numbers::readInt(entry);
        if (id == 0) continue;
        const bool all = id == BattleUnitBadStateList::CLEAR_ALL;
        // Both checks must come before clear(id); afterwards the state would be gone and its end
        // unnoticed. With "13" on a fascinated target the flag turns true; on one that isn't, it
        // stays false and causes no frame update.
        if (!fascinationEnd && list.isFascinationEnable()) fascinationEnd = all || id == kFascinationEnd;
        if (!incapacitationEnd && list.isIncapacitatedEnable()) incapacitationEnd = all || isBadStateIDIncapacitated(id);
        list.clear(id);
    }
    if (!fascinationEnd && !incapacitationEnd) return;
    list.update();
    // Asked again after the update, since another state may still hold the unit: clearing one of
    // two incapacitating states must not end the paralysis.
    if (incapacitationEnd && !list.isIncapacitatedEnable()) {
        target->recoverParalysis();
        target->updateUnitFrame();
    }
    if (fascinationEnd && !list.isFascinationEnable()) target->updateUnitFrame();
}

// "5#30#a#b" becomes {"5", "30", "a:b"}, and "5" alone becomes {"5", "-255", ""}. An empty entry
// or id 0 gives an empty vector, so check the size before reading a field.
std::vector<std::string> BattleUnit::procCommandStateParamConstruction(const std::string& entry) {
    if (entry.empty()) return {};
    const std::vector<std::string> fields = CommonUtils::split(entry, "#");
    if (fields.empty() || text_numbers::readInt(fields[0]) == 0) return {};
    std::string extra;
    for (size_t i = 2; i < fields.size(); ++i) extra += (i > 2 ? ":" : "") + fields[i];
    return {fields[0], fields.size() > 1 ? fields[1] : std::string("-255"), extra};
}

void BattleUnit::procCommandAddCsv(std::string& text, const std::string& value) {
    if (!text.empty()) text += ",";
    text += value;
}

std::string BattleUnit::procCommandSetItemDamFrame(const std::string& frames) {
    return frames.empty() ? std::string(kDefaultFrames) : frames;
}

std::string BattleUnit::procCommandSetScripTDamFrame(const std::string& frames) {
    return procCommandSetItemDamFrame(frames);
}

// --- the command as its process sees it

const std::string& EffectCommand::text(size_t i) const {
    // Static because text returns a reference. A missing position reads as "0", which the zero
    // checks in the processes then treat as not given.
    static const std::string zero = "0";
    return i < params.size() ? params[i] : zero;
}

float EffectCommand::number(size_t i) const { return text_numbers::readFloat(text(i)); }

// The text is read as a float first and then cut, so "2.9" gives 2.
int EffectCommand::integer(size_t i) const { return battlenum::truncate(number(i)); }

int EffectCommand::draw(size_t a, size_t b) const { return GameUtils::getBattleRandom(integer(a), integer(b)); }

// Each argument is a position, not a value. NONE leaves that correction on the attacker's status
// as it was, while a position past the end writes 0.
void EffectCommand::revise(size_t damagePer, size_t atkPer, size_t atkAdd, size_t critical, size_t battleCrystal,
                           size_t heartCrystal) const {
    BattleActionStatus* s = attacker->getActionStatus();
    if (damagePer != NONE) s->setReviseDamagePer(number(damagePer));
    if (atkPer != NONE) s->setReviseAtkPer(number(atkPer));
    if (atkAdd != NONE) s->setReviseAtkAdd(number(atkAdd));
    if (critical != NONE) s->setReviseCritical(number(critical));
    if (battleCrystal != NONE) s->setReviseBattleCrystal(number(battleCrystal));
    if (heartCrystal != NONE) s->setReviseHeartCrystal(number(heartCrystal));
}

void EffectCommand::missWords(size_t i) const { self->procCommandMissDisabled(attacker->getActionStatus(), text(i)); }

void EffectCommand::hit(DamageParam* param, FlagSet set) const {
    const bool normal = set == NORMAL;
    self->setDamage(hitKind, self, target, frames, param, 1, normal, element, reserve, normal, set != PIERCE,
                    set == PIERCE, false);
}

DamageParam* EffectCommand::calcAttack() const { return self->calcAttack(attacker, target, element, reserve); }

// elementInvalid is always passed as true, so the strong resist rate is set to 1 whatever the
// command's element.
DamageParam* EffectCommand::rateDamage(int amount, bool rawDamage) const {
    return self->procCommandCreateRateDamageParam(amount, attacker, target, attacker->getActionStatus(), true,
                                                  rawDamage);
}

// The three buff calls differ only in the type of value handed to the target's list: text here,
// int in buffValue, float in buffNumber.
BattleUnitBuff* EffectCommand::buff(int buffKind, const std::string& text, int turns, int delay) const {
    return target->getBuffList().set(buffKind, attacker, buffType, -1, text, static_cast<float>(turns), delay,
                                     duplication);
}

BattleUnitBuff* EffectCommand::buffValue(int buffKind, int value, int turns, int delay) const {
    return target->getBuffList().set(buffKind, attacker, buffType, -1, value, static_cast<float>(turns), delay,
                                     duplication);
}

BattleUnitBuff* EffectCommand::buffNumber(int buffKind, float value, int turns, int delay) const {
    return target->getBuffList().set(buffKind, attacker, buffType, -1, value, static_cast<float>(turns), delay,
                                     duplication);
}

void EffectCommand::stat(int s, int value, int turns, int delay, int statElement) const {
    self->setStatusChangeBuff(attacker, target, s, buffType, statElement, static_cast<float>(value),
                              static_cast<float>(turns), delay, duplication);
}

void EffectCommand::ownStat(int s, int value, int turns, int delay) const {
    self->setStatusMyChangeBuff(attacker, target, s, buffType, -1, static_cast<float>(value),
                                static_cast<float>(turns), delay, duplication);
}

// Missing positions are filled with "0", so the number of fields is fixed: join(0, 3) over the
// parameters 5 and 2 gives "5,2,0,0".
std::string EffectCommand::join(size_t first, size_t last) const {
    std::string out;
    for (size_t i = first; i <= last; ++i) out += (i > first ? "," : "") + text(i);
    return out;
}

// "1&7&3" gives {1, 3}: ids outside 1 to 6 are dropped, while order and repeats are kept.
std::vector<int> effectElements(const std::string& list) {
    std::vector<int> out;
    for (const std::string& entry : CommonUtils::split(list, "&")) {
        const int e = text_numbers::readInt(entry);
        if (e >= 1 && e <= 6) out.push_back(e);
    }
    return out;
}
