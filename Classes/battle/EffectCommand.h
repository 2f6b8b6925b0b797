#pragma once
#include <cstddef>
#include <string>
#include <vector>

class BattleUnit;
class BattleUnitBuff;
class DamageParam;

// One effect command as its process sees it: the units, what the command's
// source decided and the parameters by position. Built by
// BattleUnit::procCommand; the processes live in BattleUnitProcesses.cpp
// (attacks, amounts, gauges, states) and BattleUnitBuffProcesses.cpp (buffs).
struct EffectCommand {
    BattleUnit* self = nullptr;      // the running unit: setDamage's attacker, judge of bad states
    BattleUnit* attacker = nullptr;  // caster of buffs, owner of the action status written
    BattleUnit* target = nullptr;
    int kind = 0;
    int hitKind = 0;
    int buffType = 0;
    int duplication = 0;
    int element = 0;
    bool reserve = false;
    std::string frames;
    std::vector<std::string> params;

    // Position i; "0" past the end.
    const std::string& text(size_t i) const;
    float number(size_t i) const;
    // Truncated toward zero.
    int integer(size_t i) const;
    // The battle draw between int pa and int pb.
    int draw(size_t a, size_t b) const;

    // --- shared steps
    // The revise block: one position per setter (damage %, attack %, attack
    // add, critical, battle crystal, heart crystal); NONE leaves it unset.
    static constexpr size_t NONE = static_cast<size_t>(-1);
    void revise(size_t damagePer, size_t atkPer, size_t atkAdd, size_t critical, size_t battleCrystal,
                size_t heartCrystal) const;
    void missWords(size_t i) const;
    // setDamage with calcType 1 and the flags of a set.
    enum FlagSet { NORMAL, STRIKE, PIERCE };
    void hit(DamageParam* param, FlagSet set) const;
    DamageParam* calcAttack() const;
    DamageParam* rateDamage(int amount, bool rawDamage) const;

    // The target's buff of kind with the command's type and duplication.
    BattleUnitBuff* buff(int buffKind, const std::string& params, int turns, int delay) const;
    BattleUnitBuff* buffValue(int buffKind, int value, int turns, int delay) const;
    BattleUnitBuff* buffNumber(int buffKind, float value, int turns, int delay) const;
    void stat(int s, int value, int turns, int delay, int statElement = -1) const;
    void ownStat(int s, int value, int turns, int delay) const;
    // The raw texts of positions first..last joined with ",".
    std::string join(size_t first, size_t last) const;
};

using EffectProcess = void (*)(EffectCommand&);
struct EffectProcessRow {
    int processID;
    EffectProcess run;
};
struct EffectProcessRows {
    const EffectProcessRow* rows;
    size_t count;
};

// The rows of the two families; procCommand indexes them by process id.
EffectProcessRows getStrikeProcessRows();
EffectProcessRows getBuffProcessRows();

// Element numbers 1 to 6 of an "&" list, in order; other entries skipped.
std::vector<int> effectElements(const std::string& list);
