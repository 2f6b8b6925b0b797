#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "battle/BattlePassiveParam.h"
#include "battle/PassiveLimitData.h"

class BattleUnit;
class BattleUnitSkill;

// A unit's passive skills (leader skills, spheres, extra and arms skills as
// parameter sets) and their effect on its numbers: every correction walks
// the enabled sets in the order added and adds up what matches. Event
// passives fire through the unit's limit records (how often, and not before
// which turn).
class BattleUnitPassive {
public:
    using LimitList = engine::RefVector<PassiveLimitData>;
    static constexpr int DISP_FLAG_COUNT = 9;

    BattleUnitPassive() { clear(); }

    void setOwner(BattleUnit* unit) { _unit = unit; }
    BattleUnit* getOwner() const { return _unit; }

    // --- the list
    bool add(BattlePassiveParam* set) { return add(set, static_cast<int>(_passives.size())); }
    // Refused (false) when the set's add check fails for the owner.
    bool add(BattlePassiveParam* set, int index);
    void clear();
    bool exist(int process) const;
    // A leader skill (types 1, 5, 6, 7) is off while the owner's leader
    // skills are sealed; a null set counts as enabled.
    bool isEnable(const BattlePassiveParam* set) const;
    std::vector<BattlePassiveParam*> getEnableList() const;
    std::vector<BattlePassiveParam*> getEnableList(int process) const;
    const engine::RefVector<BattlePassiveParam>& getPassives() const { return _passives; }
    // The owner's party unit of that group order, or the owner.
    BattleUnit* getBattleUnitWithGroupOrder(int order) const;
    // The owner for i -1 or past the set's parameters, else the unit of
    // the group order in parameter i.
    BattleUnit* getBattleUnitWithGroupOrder(const BattlePassiveParam* set, int i) const;
    void startTurn();
    std::string getSuspendStr() const;
    // Clears, then adds every record of at least five fields to unit's
    // evaluator (the add checks run again).
    void parseSuspendStr(BattleUnit* unit, const std::string& text);

    // The set-up's names: clear everything, add one set from its parts.
    void clearPassiveParams() { clear(); }
    void setPassiveParam(int procID, const std::string& params, int passiveType, const std::string& useUserDisID);

    // --- conditions (each hands back the running value, changed or not)
    float calcStHpCondition(BattlePassiveParam* set, int stat, float value) const;
    float calcStSkillGageCondition(BattlePassiveParam* set, int stat, float value) const;
    float calcRealtimeHpCondition(BattlePassiveParam* set, int stat, float value) const;
    float calcStByTurnNumCondition(BattlePassiveParam* set, int stat, float value) const;
    float calcDropHpCondition(BattlePassiveParam* set, int drop, float value) const;
    float dispCalcDropHpCondition(BattlePassiveParam* set, int drop, float value) const;
    float dispCalcSparkHpCondition(BattlePassiveParam* set, int i, float value) const;
    float dispCalcAtkSkillDamageCorrection(BattlePassiveParam* set, int kind, float value) const;
    void dispIconFlagclear();
    void dispIconFlagUpdate();
    bool getDispIconFlag(int i) const { return i >= 0 && i < DISP_FLAG_COUNT && _dispIconFlag[i]; }

    // --- stat percentages
    float calcHpPassiveCorrection(int pct) const;
    float calcAtkPassiveCorrection(int pct) const;
    float calcDefPassiveCorrection(int pct) const;
    float calcMdefPassiveCorrection(int pct) const;

    // --- rates
    float calcPassiveCriticalCorrection(float v) const;
    float calcAtkCriticalRateCorrection(float v) const;
    float calcAtkSparkRateCorrection(float v) const;
    float calcAtkStrongElementRateCorrection(float v) const;
    float calcDefGuardRateCorrection(float v, float& second) const;
    float calcDefParryCorrection(float v) const;
    float calcDefLimitlessParryCorrection(float v) const;
    float calcDefAvoidanceCorrection(float v) const;
    int calcSkillCostCorrection(int cost) const;
    int calcBCSkillGageCorrection(int v) const;
    float calcHeartCrystalRecoverCorrection(float v) const;
    bool isSubElement(int element) const;
    // Set directly: no process ignores defence.
    bool isIgnoreDef() const { return _ignoreDef; }
    void setIgnoreDef(bool v) { _ignoreDef = v; }
    int getTargetdChangePer() const { return 0; }
    int getSparkCritiCalUpPer() const { return 0; }

    // --- drops (drop 1 battle crystal, 2 heart crystal, 3 material, 4 money)
    float calcBattleCrystalDropCorrection(float v, bool extended) const { return calcDropCorrection(1, v, extended); }
    float calcHeartCrystalDropCorrection(float v, bool extended) const { return calcDropCorrection(2, v, extended); }
    float calcMaterialDropCorrection(float v, bool extended) const { return calcDropCorrection(3, v, extended); }
    float calcZodDropCorrection(float v, bool extended) const { return calcDropCorrection(4, v, extended); }

    // --- resistances
    float calcResistBadStateCorrection(int id, float chance) const;
    float calcDebuffResistCorrection(int kind, float chance) const;
    void calcDefCriticalRateResist(float& first, float& second) const;
    void calcDefWeakElemRateResist(float& first, float& second) const;
    void calcBattleCrystalDropResist(float& first, float& second) const;
    void calcHeartCrystalDropResist(float& first, float& second) const;
    void calcDefBackRateResist(float& first, float& second) const;
    void calcCriticalResist(float& base, float& bonus) const;

    // --- damage
    void calcAtkDamageCorrection(int attackKind, float& physical, float& magic, const BattleUnitSkill* skill,
                                 bool allKinds) const;
    void calcDefDamageCorrection(int element, float& physical, float& magic) const;
    void calcLimitlessDefDamageCorrection(int element, float& physical, float& magic) const;
    bool calcDefNoDamage(BattleUnit* attacker = nullptr) const;

    // --- recoveries (a limited set fires while under its per-turn limit)
    int getPassiveTurnRecoverHp() const;
    int getDamageRecoverHpPer(int damage) const;
    int getSparkRecoverHp() const;
    int getDefeatRecoverHp() const;
    int getDorainRecoverHp(float damage) const;
    int getBattleEndRecoverHp() const;
    int getTurnRecoverSkillGage() const;
    int getAttackQBInc() const;
    int getDamageRecoverSkillGage() const;
    int getSparkIncKorvBurstGage() const;
    int getDefeatRecoverSkillGage() const;
    int getBattleEndRecoverSkillGage() const;
    int getDamageDecSkillGage(BattleUnit* hit) const;
    // Sets of process 43, 45, 47, 49 or 51 that pass their accumulation
    // check against the matching log: flat plus percent of the recovery cost.
    int getAccumulationRecoverSkillGage(int process, LimitList& limits) const;

    // --- limit records
    static PassiveLimitData* getPassiveLimitData(const LimitList& limits, int process, int index);
    static PassiveLimitData* createPassiveLimitDataPush(LimitList& limits, int process, int index);
    // True without a record or a manager; false when disarmed or spent.
    bool PassiveLimitDataCheck(const PassiveLimitData* record, int maxCount) const;
    // -1 leaves the count, or the next turn, as it is.
    void setPassiveLimitData(PassiveLimitData* record, int enable, int lastParam, int countAdd,
                             int nextTurnDelta) const;
    bool judgeEnablePassiveCheck(LimitList& limits, const BattlePassiveParam* set, float chance, int maxCount) const;
    static bool judgePassiveAccumulation(int amount, int threshold, const PassiveLimitData* record);
    bool accumulationEnablePassiveCheck(LimitList& limits, const BattlePassiveParam* set, int amount, int maxCount,
                                        int threshold) const;
    static int calcPerTotalMax(int a, int b, int c);
    static int calcPerTotalAdd(int a, int b, int c) { return a + b < c ? a + b : c; }

    // --- event passives
    void calcBattleStart();
    void calcBadStateAdd(BattleUnit* target) const;
    // True when a reraise was armed on the owner.
    bool calcReraise(LimitList& limits);
    // Process 34: the sets whose HP condition has just become true.
    std::vector<BattlePassiveParam*> getEnablePassiveConditionBuff(LimitList& limits) const;
    std::vector<BattlePassiveParam*> getEnablePassiveDefDamageBuff(LimitList& limits) const;
    std::vector<BattlePassiveParam*> getEnablePassiveAtkDamageBuff(LimitList& limits) const;
    std::vector<BattlePassiveParam*> getEnablePassiveBCBuff(LimitList& limits) const;
    std::vector<BattlePassiveParam*> getEnablePassiveHCBuff(LimitList& limits) const;
    std::vector<BattlePassiveParam*> getEnablePassiveSparkBuff(LimitList& limits) const;
    std::vector<BattlePassiveParam*> getEnablePassiveGuardBuff(LimitList& limits) const;
    std::vector<BattlePassiveParam*> getEnablePassiveCriticalBuff(LimitList& limits) const;
    std::vector<BattlePassiveParam*> getEnablePassiveDamGageBuff(LimitList& limits) const;
    // The enabled sets of one process (25 extra hits, 39 extra commands).
    std::vector<BattlePassiveParam*> getEnablePassiveParams(int process) const { return getEnableList(process); }
    void startBattle(BattleUnit* unit) {
        setOwner(unit);
        calcBattleStart();
    }

private:
    float statCorrection(int stat, int pct) const;
    // A met condition's stat parameter added, with its display flag.
    float addStat(const BattlePassiveParam* set, int stat, float value) const;
    float calcDropCorrection(int drop, float v, bool extended) const;
    // Both parts of a two-part resistance of one process.
    void resistPair(int process, int a, int b, float& first, float& second) const;
    int hpPercent() const;
    std::vector<BattlePassiveParam*> accumulationBuff(LimitList& limits, int process, int amount) const;
    std::vector<BattlePassiveParam*> chanceBuff(LimitList& limits, int process, int chanceAt, int maxAt) const;
    void setFlag(int i) const {
        if (i >= 0 && i < DISP_FLAG_COUNT) _dispIconFlag[i] = true;
    }

    BattleUnit* _unit = nullptr;
    // Set by the evaluations themselves, for the buff list screen.
    mutable bool _dispIconFlag[DISP_FLAG_COUNT] = {};
    engine::RefVector<BattlePassiveParam> _passives;
    bool _ignoreDef = false;
    // Whether a condition passive is held, asked every frame: read again
    // only when the totals' stamp moved (every add, clear and new process
    // of a passive moves it).
    mutable unsigned long long _conditionStamp = 0;
    mutable bool _hasCondition = false;
};
