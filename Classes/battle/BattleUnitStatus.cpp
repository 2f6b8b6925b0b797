// The unit's numbers at the moment they are asked for: totals, HP, the QB
// and SQB gauges, unique points, resistances and the half-turn countdowns;
// and the trance, break, hit and revival setters of its state groups.
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleParty.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "player/UserArenaRuleInfo.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/cri/SoundRequestList.h"

using battlenum::percent;
using battlenum::truncate;

namespace {

constexpr int kRuleElement = 5;  // arena rule by the unit's element
constexpr int kRuleSex = 6;      // arena rule by the unit's sex
constexpr int kRuleNoSkill = 3;  // arena rule: no QB, SQB or XQB
constexpr int kBadStateNoTranceCount = 14;

// The arena rules' parameter added to a stat correction.
struct RuleParams {
    int byElement;
    int bySex;
};
// The element rule's parameter number comes first, then the sex rule's: max HP reads parameter 9
// or 6.
constexpr RuleParams kHpRule{9, 6};
constexpr RuleParams kAtkRule{6, 3};
constexpr RuleParams kDefRule{7, 4};
constexpr RuleParams kMDefRule{8, 5};

// The rules' one instance, asked for by every total.
UserArenaRuleInfo* arenaRules() {
    static UserArenaRuleInfo* const rules = UserArenaRuleInfo::shared();
    return rules;
}

// The parameters are percentage points added to pct, not factors. Both rules can apply to one
// unit: 20 with parameters 10 and 5 becomes 35.
float arenaRuleCorrection(BattleUnit* unit, float pct, const RuleParams& params) {
    UserArenaRuleInfo* rule = arenaRules();
    // Asked for every total: without an arena rule neither check can hold.
    if (!rule->getRule()) return pct;
    if (rule->checkEnable(unit, kRuleElement)) pct += static_cast<float>(text_numbers::readInt(rule->getParam(params.byElement)));
    if (rule->checkEnable(unit, kRuleSex)) pct += static_cast<float>(text_numbers::readInt(rule->getParam(params.bySex)));
    return pct;
}

// The upper limit binds player units only. The floor comes last and holds for everyone: the HP
// total passes 0, attack and both defences pass 1.
int capTotal(const BattleUnit* unit, int total, int floor) {
    if (unit->isPlayerUnit()) total = std::min(total, BattleUnit::PLAYER_TOTAL_MAX);
    return std::max(total, floor);
}

// Adds the percentage correction to a stat: base + truncate(percent(base, pct)).
int corrected(int base, float pct) {
    // Only the upper side is limited here; a negative correction passes through and lowers the
    // stat. With base 150 and 25 percent the share is 37.5, cut to 37, so the result is 187.
    pct = std::min(pct, static_cast<float>(BattleUnit::CORRECTION_PER_MAX));
    return truncate(static_cast<double>(base) + truncate(percent(static_cast<float>(base), pct)));
}

// The index counts from 0: entry 1 of "10,20,30" is 20. An empty list, a negative index or one
// past the end reads as 0, which callers take as no resistance.
float commaEntry(const std::string& list, int index) {
    if (list.empty() || index < 0) return 0;
    const std::vector<std::string> pieces = CommonUtils::split(list, ",");
    if (index >= static_cast<int>(pieces.size())) return 0;
    return text_numbers::readFloat(pieces[static_cast<size_t>(index)]);
}

}  // namespace

// --- totals

int BattleUnit::getTotalMaxHp(bool useBuff, bool usePassive) {
    const int base = getMaxHp();
    const bool noBuff = _buffList.getEvaluationRefList().empty();
    // An arena rule adds its percentage in the passive step even for a unit without passives, so
    // the shortcut below must not be taken while a rule is set.
    const bool noPassive = _passive.getPassives().empty() && !arenaRules()->getRule();
    // With no source of correction in play the base is the total, still subject to the player
    // limit.
    if ((!useBuff || noBuff) && (!usePassive || noPassive)) return capTotal(this, base, 0);
    float add = 0;
    float pct = 0;
    // The call returns the percentage and may also fill add, the flat HP that is not scaled by the
    // percentage.
    if (useBuff) pct = static_cast<float>(_buffList.calcBuffHpCorrection(0, add));
    // The buff percentage goes into the passive calculation and the result replaces it, so buffs
    // must be worked out before passives, and the arena rule after both.
    if (usePassive) pct = arenaRuleCorrection(this, _passive.calcHpPassiveCorrection(truncate(pct)), kHpRule);
    pct = std::min(pct, static_cast<float>(CORRECTION_PER_MAX));
    // Base 1000 with 20 percent and 50 flat gives 1250. Share and flat part are truncated
    // together, and the sum is made in double because float cannot hold every large whole number.
    const int total = truncate(static_cast<double>(base) + truncate(percent(static_cast<float>(base), pct) + add));
    return capTotal(this, total, 0);
}

// The kept total under an arena rule, which also names the unit by its
// element and sex; else the total worked out again and kept.
int BattleUnit::keptTotalMaxHp() {
    // Base HP and type are compared beside the stamp, so a change of either forces a new
    // calculation even when the stamp has not moved.
    if (_maxHpStamp == totalsstamp::stamp && _maxHpCacheBase == _baseHp && _maxHpCacheType == getType() &&
        (!_maxHpCacheRuled || (_maxHpCacheElement == getElement() && _maxHpCacheSex == getSex()))) {
        return _maxHpCache;
    }
    return keepTotalMaxHp();
}

int BattleUnit::keepTotalMaxHp() {
    // Read before the calculation, so that a change made during it shows up in the comparison
    // below.
    const unsigned long long stamp = totalsstamp::stamp;
    const int total = getTotalMaxHp(true, true);
    // Kept only when the base HP is what the comparison reads and nothing
    // moved the stamp while it was worked out.
    if (getMaxHp() == _baseHp && stamp == totalsstamp::stamp) {
        _maxHpCache = total;
        _maxHpCacheBase = _baseHp;
        _maxHpCacheType = getType();
        _maxHpCacheRuled = arenaRules()->getRule() != nullptr;
        if (_maxHpCacheRuled) {
            _maxHpCacheElement = getElement();
            _maxHpCacheSex = getSex();
        }
        _maxHpStamp = stamp;
    }
    // If the checks failed, the older kept entry stays untouched and the caller still gets the
    // fresh total.
    return total;
}

int BattleUnit::getTotalAtk(bool useBuff, bool usePassive, bool useAction) {
    int atk = getAtk();
    // The action's own revision works on the raw attack and only when all three flags are set. The
    // later percentage then applies to the revised value: 200 with 50 percent and 10 flat is 310,
    // and a further 50 percent makes 465.
    if (useBuff && usePassive && useAction) {
        const float a = static_cast<float>(atk);
        atk = truncate(a + (percent(a, _actionStatus->getReviseAtkPer()) + _actionStatus->getReviseAtkAdd()));
    }
    float pct = useBuff ? static_cast<float>(_buffList.calcBuffAtkCorrection(0)) : 0.0f;
    if (usePassive) pct = arenaRuleCorrection(this, _passive.calcAtkPassiveCorrection(truncate(pct)), kAtkRule);
    atk = corrected(atk, pct);
    if (useBuff) {
        // Converted attack joins after the percentage, so it is not scaled by it, but before the
        // down correction, which therefore works on the sum.
        if (useAction) atk = truncate(static_cast<double>(atk) + _buffList.getConvertAtk());
        atk = _buffList.calcBuffAtkDownCorrection(atk);
    }
    return capTotal(this, atk, 1);
}

// Follows the order of getTotalAtk without the action step. useConvert has an effect only together
// with useBuff.
int BattleUnit::getTotalDef(bool useBuff, bool usePassive, bool useConvert) {
    int def = getDef();
    float pct = useBuff ? static_cast<float>(_buffList.calcBuffDefCorrection(0)) : 0.0f;
    if (usePassive) pct = arenaRuleCorrection(this, _passive.calcDefPassiveCorrection(truncate(pct)), kDefRule);
    def = corrected(def, pct);
    if (useBuff) {
        if (useConvert) def = truncate(static_cast<double>(def) + _buffList.getConvertDef());
        def = _buffList.calcBuffDefDownCorrection(def);
    }
    return capTotal(this, def, 1);
}

// The same steps as getTotalDef, with the magic defence corrections and arena parameters 8 and 5.
int BattleUnit::getTotalMDef(bool useBuff, bool usePassive, bool useConvert) {
    int def = getMDef();
    float pct = useBuff ? static_cast<float>(_buffList.calcBuffMDefCorrection(0)) : 0.0f;
    if (usePassive) pct = arenaRuleCorrection(this, _passive.calcMdefPassiveCorrection(truncate(pct)), kMDefRule);
    def = corrected(def, pct);
    if (useBuff) {
        if (useConvert) def = truncate(static_cast<double>(def) + _buffList.getConvertMDef());
        def = _buffList.calcBuffMDefDownCorrection(def);
    }
    return capTotal(this, def, 1);
}

// --- HP

void BattleUnit::setHp(int hp) {
    // Stores the value without limiting it; incHp is the path that keeps HP between 0 and the
    // total.
    _hp = hp;
    BattleManager* manager = getBattleManager();
    if (manager && !manager->isExitBattle()) updateHp();
}

void BattleUnit::incHp(int amount) {
    // Added in 64 bits so a huge amount cannot overflow before the clamp. With 900 of 1000 HP, 300
    // more gives 1000; with 200 HP, -500 gives 0.
    const long long v = static_cast<long long>(_hp) + amount;
    setHp(static_cast<int>(std::clamp<long long>(v, 0, getTotalMaxHp())));
    BattleManager* manager = getBattleManager();
    if (manager && getType() == TYPE_ENEMY) manager->updateEnemyStatus();
    updateHp();
    setPassiveStateIcon();
}

// --- gauges

int BattleUnit::getSkillCost(const BattleUnitSkill* skill) {
    if (!skill) return 0;
    int cost = skill->getKorvBurstCost();
    // Passives correct only a positive cost, so a free skill stays free; the result is never
    // negative.
    if (cost > 0) cost = _passive.calcSkillCostCorrection(cost);
    return std::max(cost, 0);
}

int BattleUnit::getRecoverSkillCost() { return getSkillCost() + (isHaveExtraSkill() ? getExtraSkillCost() : 0); }

bool BattleUnit::isHaveSkill() const { return _skill && _skill->getSkillID() != 0; }

bool BattleUnit::isHaveExtraSkill() const {
    if (!_extraSkill) return false;
    // Guests and summoners may use whatever extra skill is set. For other units it counts only
    // when its id matches the SQB in the unit's master record; otherwise the gauge code treats it
    // as absent.
    if (isGuestUnit() || _summonerFlg) return true;
    const UnitMst* mst = UnitMstList::shared()->getObject(getUnitID());
    return mst && mst->getSqbSkillID() == _extraSkill->getSkillID();
}

// Pools both gauges and pours them out again, QB first and SQB with the rest. With costs 20 and
// 30, gauges of 5 and 25 become 20 and 10; whatever exceeds both costs is dropped.
void BattleUnit::refreshSkillGage() {
    int rest = _nowSkillGage + std::max(_nowExtraSkillGage, 0);
    _nowSkillGage = _nowExtraSkillGage = 0;
    const int cost = getSkillCost();
    _nowSkillGage = std::min(rest, cost);
    rest -= _nowSkillGage;
    if (isHaveExtraSkill() && rest > 0) _nowExtraSkillGage = std::min(rest, getExtraSkillCost());
}

// The refresh can move part of the value: with a QB cost of 20, an empty SQB gauge and an SQB on
// the unit, setting 25 leaves 20 here and 5 in the SQB gauge.
void BattleUnit::setNowSkillGage(int v) {
    _nowSkillGage = v;
    refreshSkillGage();
    updateSkillGage();
}

// The QB gauge is topped up out of this value first: at QB 5 of 20, setting 10 gives QB 15 and SQB
// 0.
void BattleUnit::setNowExtraSkillGage(int v) {
    _nowExtraSkillGage = v;
    refreshSkillGage();
    updateSkillGage();
}

void BattleUnit::decSkillGage(int n) {
    if (n <= 0) {
        // Nothing to pay (a negative payment would fill the SQB gauge).
    } else if (isHaveExtraSkill()) {
        // The SQB gauge pays first and the QB gauge covers the remainder: SQB 10 and QB 20 paying
        // 15 leave 0 and 15.
        const int paid = std::min(std::max(_nowExtraSkillGage, 0), n);
        _nowExtraSkillGage -= paid;
        _nowSkillGage = std::max(_nowSkillGage - (n - paid), 0);
    } else {
        _nowSkillGage = std::max(_nowSkillGage - n, 0);
    }
    updateSkillGage();
    decSkillGageEffect();
}

void BattleUnit::incSkillGage(int amount, bool raw) {
    // These conditions block losses as well as gains.
    if (_hp <= 0 || !isHaveSkill() || _badStateList.noIncSkillGageCheck()) return;
    if (amount > 0) {
        // raw skips only the buff correction; the bad state correction below still applies.
        if (!raw) amount = _buffList.calcIncSkillGageDownCorrection(amount);
        amount = _badStateList.incSkillGageCorrection(amount, false);
    }
    // Tested again because the corrections may have changed the amount; a result of 0 leaves both
    // gauges as they are.
    if (amount > 0) {
        const int cost = getSkillCost();
        // Noted before the change so the sound plays only when the gauge becomes full, not on
        // every gain while it already is.
        const bool wasFull = _nowSkillGage >= cost;
        const long long sum = static_cast<long long>(_nowSkillGage) + amount;
        // What the QB gauge cannot hold goes on to the SQB gauge: QB 15 of 20 gaining 12 fills up
        // and passes on 7. Without an SQB the excess is lost.
        const int over = static_cast<int>(std::max<long long>(sum - cost, 0));
        _nowSkillGage = static_cast<int>(std::min<long long>(sum, cost));
        if (!wasFull && _nowSkillGage >= cost)
            SoundRequestList::shared()->playSeAllocNowBattle(SE_GAUGE_FULL, false, false);
        if (isHaveExtraSkill() && over > 0) {
            const int extraCost = getExtraSkillCost();
            const bool extraWasFull = _nowExtraSkillGage >= extraCost;
            _nowExtraSkillGage = static_cast<int>(std::min<long long>(static_cast<long long>(_nowExtraSkillGage) + over, extraCost));
            if (!extraWasFull && _nowExtraSkillGage >= extraCost)
                SoundRequestList::shared()->playSeAllocNowBattle(SE_GAUGE_FULL, false, false);
        }
    } else if (amount < 0) {
        // The lowest int has no positive counterpart, so the amount is raised to -INT_MAX before
        // its sign is turned.
        const int loss = -std::max(amount, -INT_MAX);
        // As in decSkillGage, the loss comes out of the SQB gauge before the QB gauge.
        const int paid = std::min(std::max(_nowExtraSkillGage, 0), loss);
        _nowExtraSkillGage -= paid;
        _nowSkillGage = std::max(_nowSkillGage - (loss - paid), 0);
    }
    setPassiveStateIcon();
    updateSkillGage();
}

void BattleUnit::fullSkillGage() {
    if (isHaveSkill()) _nowSkillGage = getSkillCost();
}

void BattleUnit::fullExtraSkillGage() {
    if (isHaveExtraSkill()) _nowExtraSkillGage = getExtraSkillCost();
}

// Sets the numbers only, as the two fill methods above do; requestSkillCutin follows it with
// updateSkillGage.
void BattleUnit::clearSkillGage() { _nowSkillGage = _nowExtraSkillGage = 0; }

bool BattleUnit::isFullSkillGauge() {
    // With an SQB its gauge alone decides, since incSkillGage feeds that gauge only from what
    // overflows the QB gauge.
    if (isHaveExtraSkill()) return _nowExtraSkillGage >= getExtraSkillCost();
    // A unit without a skill has nothing to fill and counts as full.
    if (!isHaveSkill()) return true;
    return _nowSkillGage >= getSkillCost();
}

// With an SQB both gauges count as one: costs 20 and 30 with gauges 20 and 5 give 25 of 50, so 50.
// Without any skill the result is 0.
int BattleUnit::getSkillGagePer() {
    float whole = 0;
    float part = 0;
    if (isHaveExtraSkill()) {
        whole = static_cast<float>(getSkillCost() + getExtraSkillCost());
        part = static_cast<float>(_nowSkillGage + _nowExtraSkillGage);
    } else if (isHaveSkill()) {
        whole = static_cast<float>(getSkillCost());
        part = static_cast<float>(_nowSkillGage);
    } else {
        return 0;
    }
    return truncate(CommonUtils::getPercent(whole, part));
}

bool BattleUnit::isUseNormalSkill() {
    return isHaveSkill() && !isDead() && !_badStateList.noUseSkillCheck(1, 0, 0) &&
           !UserArenaRuleInfo::shared()->checkEnable(kRuleNoSkill) && _nowSkillGage >= getSkillCost();
}

// Asks only the SQB gauge for its cost, but the unit must have its ordinary skill too.
bool BattleUnit::isUseExtraSkill() {
    return isHaveSkill() && isHaveExtraSkill() && !isDead() && !_badStateList.noUseSkillCheck(0, 1, 0) &&
           !UserArenaRuleInfo::shared()->checkEnable(kRuleNoSkill) && _nowExtraSkillGage >= getExtraSkillCost();
}

bool BattleUnit::isUseSkill() {
    // Monsters need no gauge, and the arena rule against skills is not asked for them.
    if (isMonsterUnit()) return !isDead() && !_badStateList.noUseSkillCheck(1, 0, 0);
    return isUseNormalSkill() || isUseExtraSkill();
}

bool BattleUnit::isUseXQB() {
    return !isDead() && !_badStateList.noUseXQBCheck() && !UserArenaRuleInfo::shared()->checkEnable(kRuleNoSkill);
}

// One number codes the shares of both gauges: up to 100 is the QB percentage, 101 to 199 is a full
// QB plus the rest as SQB percentage, and 200 or more is both in full. With costs 20 and 30, code
// 150 yields 20 + 15 = 35.
int BattleUnit::getRecoverSkillGage(int code) {
    if (code <= 0) return 0;
    int qbPer = code;
    int sqbPer = 0;
    if (code >= 200) {
        qbPer = sqbPer = 100;
    } else if (code >= 100) {
        qbPer = 100;
        sqbPer = code - 100;
    }
    float amount = static_cast<float>(truncate(percent(static_cast<float>(getSkillCost()), static_cast<float>(qbPer))));
    if (sqbPer != 0) amount += percent(static_cast<float>(getExtraSkillCost()), static_cast<float>(sqbPer));
    return truncate(amount);
}

void BattleUnit::requestSkillCutin() {
    // The request flag makes this happen once until clearSkillCutinRequest; otherwise a repeated
    // call would empty the gauges and ask the manager again.
    if (_actionType != ACTION_SKILL || !isHaveSkill() || skillCutinRequestCheck()) return;
    _skillCutinRequested = true;
    clearSkillGage();
    if (BattleManager* manager = getBattleManager()) manager->requestSkillCutin(this);
    updateSkillGage();
}

void BattleUnit::initSkill(int kind) {
    // Kinds 1 and 2 leave the reservation alone when the unit has no skill; other kinds always
    // drop it.
    if ((kind == 1 || kind == 2) && !isHaveSkill()) return;
    _reserveSkillFlg = false;
    updateSkillGage();
}

void BattleUnit::setActiveSkill(int i) {
    if (_skillList.empty()) return;
    // An index outside the list falls back to the first skill, while an empty list leaves the
    // current skill in place.
    if (i < 0 || i >= static_cast<int>(_skillList.size())) i = 0;
    _skill = _skillList.at(static_cast<size_t>(i));
}

void BattleUnit::addSkill(BattleUnitSkill* skill) {
    if (skill) _skillList.pushBack(skill);
}

void BattleUnit::setExtraSkill(BattleUnitSkill* skill) { _extraSkill = skill; }

void BattleUnit::setSelectSkill(BattleUnitSkill* skill) { _selectSkill = skill; }

void BattleUnit::turnRecoverSkillGage() {
    // The limit of 10000 works upward only; incSkillGage then trims the gain to the skill costs.
    incSkillGage(std::min(_buffList.getTurnRecoverSkillGage() + _passive.getTurnRecoverSkillGage(), 10000));
}

void BattleUnit::turnRecoverSkillGageAlliance() {
    // Five percent of the total cost, fraction dropped: cost 50 gives 2, and a cost below 20 gives
    // nothing.
    incSkillGage(std::min(truncate(percent(static_cast<float>(getTotalSkillCost()), 5.0f)), 10000));
}

void BattleUnit::turnDownSkillGage() {
    const int loss = _buffList.getTurnDownSkillGage();
    // The value is passed on with its sign, so the buff list has to give a negative number for the
    // gauges to fall.
    if (loss != 0) incSkillGage(loss);
}

void BattleUnit::addBattleCrystal() {
    const int c = _passive.calcBCSkillGageCorrection(_buffList.calcBCSkillGageCorrection(0));
    // With the skill gauge full, the crystal also feeds the party combo gauge.
    if (getNowSkillGage() >= getSkillCost())
        if (BattleParty* party = getMyParty()) party->incXqbGaugeGetBcValue();
    // A crystal is worth 100 plus the correction in percent, so 25 makes 125. It is added after
    // the check above, so the crystal that fills the gauge does not itself feed the combo gauge.
    incSkillGage(100 + truncate(percent(100.0f, static_cast<float>(c))));
}

// --- unique points

void BattleUnit::incUniquePoint(int n, bool) { _uniquePoint = std::min(_uniquePoint + n, _uniquePointMax); }

void BattleUnit::fullAltPoint() {
    if (_uniquePointMax > 0) _uniquePoint = _uniquePointMax;
}

bool BattleUnit::isUniqeSkill(int i) {
    const AltSkillMst* skill = getUniqueSkill(i);
    // _uniqueUseTurnFlg blocks every unique skill of the unit, whichever index is asked and
    // however many points it has.
    if (isDead() || !skill || _uniqueUseTurnFlg) return false;
    return _uniquePoint >= skill->getAltPoint() && !_badStateList.noUseUniqeSkillCheck();
}

bool BattleUnit::isUniqeSkill() {
    for (int i = 0; i < static_cast<int>(_uniqueSkillList.size()); ++i)
        if (isUniqeSkill(i)) return true;
    return false;
}

// --- resistances

float BattleUnit::getDefaultDebuffResist(int kind) const { return commaEntry(_debuffResist, kind - 1); }

int BattleUnit::calcStatusDebuffResist(int kind, int chance) const {
    // Kinds count from 1, so kind 1 reads the first entry of the list. The resistance takes a
    // share of the chance rather than points: chance 60 against 50 leaves 30.
    float c = static_cast<float>(chance) - percent(static_cast<float>(chance), getDefaultDebuffResist(kind));
    // The buff correction and then the passive one each start from the truncated result of the
    // step before, so their order can change the outcome.
    c = _buffList.calcDebuffResistCorrection(kind, static_cast<float>(truncate(c)));
    c = _passive.calcDebuffResistCorrection(kind, static_cast<float>(truncate(c)));
    return std::max(truncate(c), 0);
}

// Rolls the chance as given and ignores the kind; resistances have to be worked in beforehand, as
// calcStatusDebuffResist does.
bool BattleUnit::judgeStatusDebuff(int, int chance) const {
    return GameUtils::judgeBattlePercent(static_cast<float>(chance));
}

// The index counts from 0 here, unlike the debuff kinds above.
float BattleUnit::getDamageResist(int index) const { return commaEntry(_damageResist, index); }

// --- what the hits and the revival leave on the unit

void BattleUnitHitTally::incActionDamage(int physical, int magic) {
    _actionPhDamage = battlenum::sum(_actionPhDamage, physical);
    _actionMaDamage = battlenum::sum(_actionMaDamage, magic);
}

void BattleUnitRevival::setReviveTimer(int frames, int hpPercent) {
    // A second call replaces the frames and the HP percentage of a timer already running.
    _reviveFlg = true;
    _reviveTime = frames;
    _reviveHpPer = hpPercent;
}

// --- countdowns

void BattleUnitTranceBreak::setTrance(bool on, float turns) {
    _isTrance = on;
    _tranceTurn = turns;
}

void BattleUnitTranceBreak::setBreak(float turns, int endScript) {
    _isBreak = true;
    _breakTurn = turns;
    _breakEndScript = endScript;
}

void BattleUnit::decTranceTurn() {
    // This bad state pauses the countdown; the trance keeps its remaining turns.
    if (!_isTrance || _badStateList.isBadState(kBadStateNoTranceCount)) return;
    // Each call takes half a turn, so 2 turns last four calls. Exactly -1 means no limit and is
    // neither counted nor ended; halves are exact in float, which makes the comparison reliable.
    if (_tranceTurn != -1.0f) _tranceTurn -= 0.5f;
    if (_tranceTurn != -1.0f && _tranceTurn <= 0) clearTrance();
}

void BattleUnit::decBreakTurn() {
    if (!_isBreak) return;
    if (_breakTurn != -1.0f) _breakTurn -= 0.5f;
    // Counts like the trance, but clearBreak ends the break at once instead of reserving its end.
    if (_breakTurn != -1.0f && _breakTurn <= 0) clearBreak();
}

// Only reserves the end: _isTrance and the turn count stay as they are here.
void BattleUnit::clearTrance() { _reserveClearTransFlg = true; }

void BattleUnit::clearBreak() {
    setIsBreak(false);
    // Without an end script the unit changes to animation 0 directly; with one, the script goes to
    // the manager and no animation is set here.
    if (_breakEndScript == 0) {
        changeAnime(0);
    } else if (BattleManager* manager = getBattleManager()) {
        manager->addBreakEndScript(_breakEndScript, this);
    }
}

// Bad states count down before the trance, so the pause check in decTranceTurn sees them as they
// stand after this step.
void BattleUnit::decStateTurn() {
    _buffList.decTurn();
    _badStateList.decTurn();
    decTranceTurn();
    decBreakTurn();
}

// --- AI rule counters

void BattleUnit::addAIExecuteList(const AIMst* mst) {
    // A rule gets its list entry on its first run, before the turn and the count are written;
    // later runs add no second entry.
    if (getAIExecuteCount(mst) == 0) {
        _aiExecuteList.pushBack(engine::adoptRef(new AIExecute(mst)).get());
    }
    BattlePartyList* list = getMyPartyList();
    // Without a party list the run is recorded as turn 0.
    setAIExecuteLastTurn(mst, list ? list->getTurnCount() : 0);
    incAIExecuteCount(mst);
}
