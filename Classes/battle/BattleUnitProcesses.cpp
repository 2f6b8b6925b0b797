// The effect processes that attack, heal, fill gauges, lay or cure bad
// states, wipe buffs, revive and summon: one row per process id. Draws
// happen in the order written; every one is a battle draw unless noted.
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EffectCommand.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterParty.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "rules/GameUtils.h"

namespace {

using battlenum::percent;
using battlenum::truncate;
using C = EffectCommand;
constexpr size_t NONE = EffectCommand::NONE;

constexpr int kWipeEffectGroup = 10620000;
constexpr int kDrainEffectGroup = 10630000;
constexpr int kEffectLayer = 10;
constexpr int kEffectZ = 2000;

float pct(float a, float b) { return percent(a, b); }
float pct(int a, int b) { return percent(static_cast<float>(a), static_cast<float>(b)); }

void playOverTarget(const C& c, int group, int delay) {
    GameUtils::playEffectWithGroupID(kEffectLayer, group, c.target->getEffectDispRect(), delay, kEffectZ);
}

// The strikes' fallback when their roll fails: revise values p3 to p6 and
// a plain attack.
DamageParam* fallbackAttack(const C& c) {
    c.revise(3, 4, 5, 6, NONE, NONE);
    return c.calcAttack();
}

// 1: skill attack.
void skillAttack(C& c) {
    c.revise(0, 1, 2, 3, 4, 5);
    c.missWords(6);
    c.hit(c.calcAttack(), C::NORMAL);
}

// 2: heal, a flat draw and a share of the target's total maximum HP.
void heal(C& c) {
    const int flat = c.draw(0, 1);
    const int share = c.draw(2, 3);
    const int amount = truncate(flat + pct(c.target->getTotalMaxHp(), share));
    c.self->setDamage(c.hitKind, c.self, c.target, c.frames, DamageParam::create(amount), 2, false, c.element, false,
                      true, true, false, false);
}

// 4: QB gauge fill, never past the base it is a share of.
void gaugeFill(C& c) {
    if (!c.target->isHaveSkill()) return;
    const int a = c.draw(0, 1);
    const int b = c.draw(2, 3);
    const int base = c.integer(4) == 1 ? c.target->getRecoverSkillCost() : c.target->getSkillCost();
    const int amount = std::min(truncate(a + pct(base, b)), base);
    c.target->incSkillGage(amount, c.kind == 2);
}

// 11: bad-state cure.
void stateCure(C& c) { c.self->procCommandStateRecover(c.text(0), c.target); }

// 12: bad-state infliction, (chance, entries) pairs.
void stateInflict(C& c) {
    const size_t n = c.params.size();
    for (size_t i = 0; 2 * i + 1 < n; ++i) {
        const int chance = c.integer(2 * i);
        if (chance == 0) continue;
        for (const std::string& entry : CommonUtils::split(c.text(2 * i + 1), "&")) {
            const std::vector<std::string> state = c.self->procCommandStateParamConstruction(entry);
            if (state.size() < 3) continue;
            const int id = text_numbers::readInt(state[0]);
            if (c.self->judgeBadCondition(id, static_cast<float>(chance), c.target)) {
                BattleUnit::setBadStateList(c.self, c.target, id, text_numbers::readFloat(state[1]), state[2]);
            }
        }
    }
}

// 13: revival of a dead target.
void revival(C& c) {
    if (!c.target->isDead()) return;
    if (!GameUtils::judgeBattlePercent(c.number(0))) return;
    // The player kind's revive shows its panel; both restore HP alike here.
    c.target->revive(c.integer(1), true);
}

// 14: random multi-hit attack; the targets and their waits come from p6 to p8.
void randomHits(C& c) {
    c.revise(0, 1, 2, 3, 4, 5);
    c.missWords(9);
    const int count = c.integer(6);
    if (count <= 0) return;
    DamageParam* param = c.calcAttack();
    param->setPhysicalDamage(param->getPhysicalDamage() / static_cast<float>(count));
    param->setMagicDamage(param->getMagicDamage() / static_cast<float>(count));
    c.hit(param, C::NORMAL);
}

// 15: draining attack; the drain is paid after the action.
void drainAttack(C& c) {
    c.revise(0, 1, 2, 3, 4, 5);
    c.attacker->getActionStatus()->setDorainHpPer(c.draw(6, 7));
    c.missWords(8);
    c.hit(c.calcAttack(), C::NORMAL);
}

// 24: a share of the target's maximum HP, or a plain attack when the roll fails.
void maxHpStrike(C& c) {
    const float resist = c.target->getDamageResist(0);
    const float chance = std::max(0.0f, c.number(2) - pct(c.number(2), resist));
    c.attacker->getActionStatus()->reviseDmgPerClear();
    const bool strike = GameUtils::judgeBattlePercent(chance);
    DamageParam* param = strike ? c.rateDamage(truncate(pct(c.target->getTotalMaxHp(), c.draw(0, 1))), false)
                                : fallbackAttack(c);
    c.missWords(7);
    c.hit(param, strike ? C::STRIKE : C::NORMAL);
}

// 25: fixed strike.
void fixedStrike(C& c) {
    DamageParam* param = c.rateDamage(c.integer(0), false);
    c.missWords(1);
    c.hit(param, C::STRIKE);
}

// 26: attack with added elements.
void elementAttack(C& c) {
    c.revise(1, 2, 3, 4, 5, 6);
    c.missWords(7);
    std::string subs;
    for (const std::string& e : CommonUtils::split(c.text(0), "&")) {
        if (text_numbers::readInt(e) != 0) BattleUnit::procCommandAddCsv(subs, e);
    }
    c.attacker->getActionStatus()->setSubElements(subs);
    c.element = c.self->getActiveSkillElement(c.target);
    c.hit(c.calcAttack(), C::NORMAL);
}

// 36: a share of the target's current HP, lethal only when p7 allows.
void currentHpStrike(C& c) {
    c.attacker->getActionStatus()->reviseDmgPerClear();
    const bool strike = GameUtils::judgeBattlePercent(static_cast<float>(c.integer(2)));
    DamageParam* param = nullptr;
    if (strike) {
        const int hp = c.target->getHp();
        int amount = truncate(pct(hp, c.draw(0, 1)));
        if (c.integer(7) == 0 && amount >= hp) amount = hp - 1;
        param = c.rateDamage(amount, false);
    } else {
        param = fallbackAttack(c);
    }
    c.missWords(8);
    c.hit(param, strike ? C::STRIKE : C::NORMAL);
}

// 37: an attack whose attack percent follows the target's HP left.
void hpScaledAttack(C& c) {
    const int v = c.draw(1, 2);
    int h = truncate(CommonUtils::getPercent(static_cast<float>(c.target->getMaxHp()),
                                             static_cast<float>(c.target->getHp())));
    if (c.integer(3) == 1) h = 100 - h;
    c.attacker->getActionStatus()->setReviseAtkPer(pct(v, h));
    c.revise(0, NONE, 4, 5, 6, 7);
    c.missWords(8);
    c.hit(c.calcAttack(), C::NORMAL);
}

// 38: flat plus shares of maximum and current HP, piercing; else a plain attack.
void mixedHpStrike(C& c) {
    if (GameUtils::judgeBattlePercent(static_cast<float>(c.integer(5)))) {
        const int hp = c.target->getHp();
        const int first = truncate(c.number(4) + pct(c.target->getMaxHp(), c.draw(0, 1)));
        int amount = truncate(first + pct(hp, c.draw(2, 3)));
        if (c.integer(6) == 0 && amount >= hp) amount = hp - 1;
        c.hit(c.self->procCommandCreateRateDamageParam(amount, c.attacker, c.target, c.attacker->getActionStatus(),
                                                       true, true),
              C::PIERCE);
    } else {
        c.hit(c.calcAttack(), C::NORMAL);
    }
}

// 28: QB gauge fill of another unit, uncapped.
void otherGaugeFill(C& c) {
    if (c.attacker == c.target) return;
    const int a = c.draw(0, 1);
    const int b = c.draw(2, 3);
    c.target->incSkillGage(truncate(a + pct(c.target->getRecoverSkillCost(), b)), c.kind == 2);
}

// 29: buff wipe.
void buffWipe(C& c) {
    if (!GameUtils::judgeBattlePercent(static_cast<float>(c.integer(0)))) return;
    c.target->getBuffList().clearUpBuffList();
    if (c.integer(1) != 0) playOverTarget(c, kWipeEffectGroup, c.integer(1));
}

// 30: QB gauge drain by a monster.
void gaugeDrain(C& c) {
    if (!c.self->isMonsterUnit()) return;
    const int a = c.draw(0, 1);
    const int b = c.draw(2, 3);
    // Deliberately the general generator after the two battle draws: the
    // battle stream advances by two whether or not the drain lands.
    if (!CommonUtils::judgePercent(static_cast<float>(c.integer(4)))) return;
    c.target->decSkillGage(truncate(a + pct(c.target->getRecoverSkillCost(), b)));
    if (c.integer(5) != 0) playOverTarget(c, kDrainEffectGroup, c.integer(5));
}

// 31: reinforcement summon into the monster's own party.
void reinforcement(C& c) {
    if (!c.self->isMonsterUnit()) return;
    BattleManager* manager = BattleState::shared()->getMissionBattleManager();
    auto* party = dynamic_cast<MonsterParty*>(c.self->getMyParty());
    if (!manager || !party) return;
    const float x = static_cast<float>(c.integer(2));
    const float y = static_cast<float>(c.integer(3));
    if (party->existUnit(x, y)) return;
    // The new unit's name (shown unless p5 hides it) comes with the monster
    // kind that the party makes.
    party->entryReinforcement(c.text(0), c.integer(1), x, y, c.integer(4) != 0);
    manager->updateEnemyStatus();
}

// 32: cure, then the chosen stat-down buffs.
void cureAndDebuffRemoval(C& c) {
    c.self->procCommandStateRecover(c.text(0), c.target);
    constexpr int kDownKinds[3][3] = {{2, 17, 121}, {4, 18, 122}, {6, 19, 123}};
    for (size_t i = 0; i < 3; ++i) {
        if (c.integer(i + 1) != 1) continue;
        for (int kind : kDownKinds[i]) c.target->clearBuff(kind);
    }
}

// 39: battle event of type 2 (HP) on the target.
void battleEvent(C& c) {
    if (!GameUtils::judgeBattlePercent(static_cast<float>(c.integer(0)))) return;
    c.target->setBattleEvent(c.target, 2, c.integer(1), c.text(2) + "@" + c.text(3));
}

// 45: selective buff wipe.
void selectiveWipe(C& c) {
    if (!GameUtils::judgeBattlePercent(static_cast<float>(c.integer(1)))) return;
    c.target->getBuffList().clearUpBuffList(CommonUtils::split(c.text(0), "&"));
    if (c.integer(2) != 0) playOverTarget(c, kWipeEffectGroup, c.integer(2));
}

// 51: a fallen monster of the enemy side revives after a delay.
void delayedRevival(C& c) {
    BattleManager* manager = c.self->getBattleManager();
    EnemyPartyList* enemies = manager ? manager->getEnemyPartyList() : nullptr;
    BattleUnit* unit = enemies ? enemies->getBattleUnitWithMonsterID(c.integer(0)) : nullptr;
    if (!unit || unit->getHp() > 0 || !unit->isDead() || unit->getReviveFlg()) return;
    if (!GameUtils::judgeBattlePercent(static_cast<float>(c.integer(2)))) return;
    unit->setReviveTimer(c.integer(3), c.integer(1));
}

// 61: the target's party combo gauge.
void xqbGaugeFill(C& c) {
    BattleParty* party = c.target->getMyParty();
    if (!party) return;
    const int a = c.draw(0, 1);
    const int b = c.draw(2, 3);
    party->incXqbGauge(truncate(a + pct(party->getXqbGaugeLimit(), b)), c.kind != 2);
    party->updateXQBGauge();
}

// 62: unique points.
void uniquePointFill(C& c) {
    const int a = c.draw(0, 1);
    const int b = c.draw(2, 3);
    c.target->incUniquePoint(truncate(a + pct(c.target->getUniquePointMax(), b)), c.kind == 2);
    c.target->updateSkillGage();
}

constexpr EffectProcessRow kRows[] = {
    {1, skillAttack},       {2, heal},            {4, gaugeFill},        {11, stateCure},
    {12, stateInflict},     {13, revival},        {14, randomHits},      {15, drainAttack},
    {24, maxHpStrike},      {25, fixedStrike},    {26, elementAttack},   {28, otherGaugeFill},
    {29, buffWipe},         {30, gaugeDrain},     {31, reinforcement},   {32, cureAndDebuffRemoval},
    {36, currentHpStrike},  {37, hpScaledAttack}, {38, mixedHpStrike},   {39, battleEvent},
    {45, selectiveWipe},    {51, delayedRevival}, {61, xqbGaugeFill},    {62, uniquePointFill},
};

}  // namespace

EffectProcessRows getStrikeProcessRows() { return {kRows, sizeof kRows / sizeof kRows[0]}; }
