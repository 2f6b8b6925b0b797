// The effect processes that give the target buffs: one row per process id,
// each naming the kinds, texts, turns and icon delays it passes.
#include <algorithm>
#include <string>

#include "battle/BattleNumber.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleUnit.h"
#include "battle/EffectCommand.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "rules/GameUtils.h"

namespace {

using C = EffectCommand;

// Recovery over time lands at turn start for some targets: one turn more
// keeps the number of heals.
int turnsOnStart(const C& c, size_t turns, bool startRecovers) { return c.integer(turns) + (startRecovers ? 1 : 0); }

// Zeros are kept, so {3, 0} gives "3,0". to_string never yields an empty text, so each value after
// the first gets its comma and the positions hold.
std::string list(const std::vector<int>& values) {
    std::string out;
    for (int v : values) BattleUnit::procCommandAddCsv(out, std::to_string(v));
    return out;
}

// One value buff per position, zero skipped (not positive: skipped, when positiveOnly).
void valueBuffs(const C& c, std::initializer_list<int> kinds, size_t turns, size_t delay, bool positiveOnly = false) {
    size_t i = 0;
    for (int kind : kinds) {
        // The index moves on even past a skipped value, so values and kinds stay paired: in p7 the
        // values 0, 5, 0 set only kind 9, to 5.
        const int v = c.integer(i++);
        if (positiveOnly ? v > 0 : v != 0) c.buffValue(kind, v, c.integer(turns), c.integer(delay));
    }
}

// One buff per element of p0: base + element.
void elementBuffs(const C& c, int base, bool number) {
    // effectElements lets through only 1 to 6, so base 20 reaches kinds 21 to 26 and base 102
    // reaches 103 to 108.
    for (int e : effectElements(c.text(0))) {
        if (number) c.buffNumber(base + e, static_cast<float>(c.integer(1)), c.integer(2), c.integer(3));
        else c.buffValue(base + e, c.integer(1), c.integer(2), c.integer(3));
    }
}

// One buff per id x of p0 within lo..hi: base + x.
void idBuffs(const C& c, int base, int lo, int hi) {
    if (c.integer(1) == 0) return;
    for (const std::string& entry : CommonUtils::split(c.text(0), "&")) {
        const int x = text_numbers::readInt(entry);
        // Ids outside the range are dropped, so a stray id can't land on another process's kind:
        // p17 stays within 30 to 48, p63 within 144 to 147.
        if (x >= lo && x <= hi) c.buffValue(base + x, c.integer(1), c.integer(2), c.integer(3));
    }
}

// A buff whose text is the raw positions 0..last, then turns and delay.
template <int Kind, size_t Last>
void textBuff(C& c) {
    // Turns and delay follow straight after the text: with Last = 3 the text takes positions 0 to
    // 3, turns are read at 4 and delay at 5.
    c.buff(Kind, c.join(0, Last), c.integer(Last + 1), c.integer(Last + 2));
}

void recoverOverTime(C& c, int kind) {
    // Only the turns depend on the target: 3 turns become 4 when it recovers HP at turn start.
    c.buff(kind, c.join(0, 3), turnsOnStart(c, 4, c.target->isTurnRecoverHpOnStart()), c.integer(5));
}

void p3(C& c) { recoverOverTime(c, 8); }
void p56(C& c) { recoverOverTime(c, 135); }

void p5(C& c) {
    for (int s = 1; s <= 3; ++s) c.stat(s, c.integer(static_cast<size_t>(s - 1)), c.integer(3), c.integer(4));
}

// The list at position 0 is a condition on the target: a unit without an element, or with one not
// listed, gets nothing. "1&3" reaches a target of element 3, and that element goes along with each
// stat buff.
void p6(C& c) {
    const int element = c.target->getElement();
    if (element == 0) return;
    const std::vector<int> elements = effectElements(c.text(0));
    if (std::find(elements.begin(), elements.end(), element) == elements.end()) return;
    for (int s = 1; s <= 3; ++s) c.stat(s, c.integer(static_cast<size_t>(s)), c.integer(4), c.integer(5), element);
}

void p7(C& c) { valueBuffs(c, {10, 9, 11}, 3, 4); }

// The reraise flags reset are the receiver's: the caster's would leave the
// receiver's old judgement standing, so an ally's reraise would be judged away.
void p8(C& c) {
    c.target->setReraiseExeFlg(false);
    c.target->setReraiseJudgeFlg(false);
    c.buff(12, c.join(0, 2), c.integer(3), c.integer(4));
}

void p9(C& c) {
    textBuff<136, 1>(c);
    // The refresh has to follow the set call; run before it, it could not take the new buff into
    // account.
    c.target->updateUnitStatus();
}

// Positions 0 to 5 hold pairs of chance and value for stats 1 to 3. All chances are settled before
// the first buff is set, so a buff on stat 1 can't shift the resistance used for stat 2 or 3.
void p10(C& c) {
    int chance[3];
    for (int s = 1; s <= 3; ++s) {
        const size_t i = static_cast<size_t>(2 * (s - 1));
        chance[s - 1] = c.integer(i);
        // A negative value is a debuff, so the target's resistance adjusts its chance; other
        // values keep the chance as given.
        if (c.integer(i + 1) < 0) chance[s - 1] = c.target->calcStatusDebuffResist(s, chance[s - 1]);
    }
    for (int s = 1; s <= 3; ++s) {
        if (GameUtils::judgeBattlePercent(static_cast<float>(chance[s - 1]))) {
            c.stat(s, c.integer(static_cast<size_t>(2 * s - 1)), c.integer(6), c.integer(7));
        }
    }
}

void p16(C& c) {
    if (c.integer(1) != 0) elementBuffs(c, 20, false);
}
void p17(C& c) { idBuffs(c, 29, 1, 19); }
void p18(C& c) { valueBuffs(c, {50, 51}, 2, 3); }

void p19(C& c) {
    c.buff(52, c.join(0, 3), turnsOnStart(c, 4, c.target->isTurnRecoverSkillGageOnStart()), c.integer(5));
}

void p21(C& c) { valueBuffs(c, {54, 55, 56, 57, 58}, 5, 6); }

void p22(C& c) {
    // Positions 1 to 3 feed kinds 62 to 64, each text led by position 0: with 2 at 0 and 30 at 2,
    // kind 63 gets "2,30".
    for (int k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(k + 1);
        if (c.integer(i) != 0) c.buff(62 + k, c.text(0) + "," + c.text(i), c.integer(4), c.integer(5));
    }
}

void p27(C& c) {
    for (int e : effectElements(c.text(0))) c.buff(65 + e, std::string(), c.integer(1), c.integer(2));
}

// Each entry is an id with further fields behind "#". With 50 at position 1, "3#10#20" sets kind
// 75 with the text "50,10,20". An id outside 1 to 19 is skipped and the other entries still run.
void p33(C& c) {
    if (c.integer(1) == 0) return;
    for (const std::string& entry : CommonUtils::split(c.text(0), "&")) {
        const std::vector<std::string> fields = CommonUtils::split(entry, "#");
        const int x = fields.empty() ? 0 : battlenum::truncate(text_numbers::readFloat(fields[0]));
        if (x < 1 || x > 19) continue;
        std::string text = std::to_string(c.integer(1));
        for (size_t i = 1; i < fields.size(); ++i) text += "," + fields[i];
        c.buff(72 + x, text, c.integer(2), c.integer(3));
    }
}

void p34(C& c) {
    BattleUnit* a = c.attacker;
    std::string identity;
    // A pet is named by its own user unit id, so its slip finds it again.
    if (a->isPlayerUnit() || a->isPetUnit()) identity = a->getUserUnitID();
    else if (a->isMonsterUnit()) identity = std::to_string(a->getMstID());
    const bool sameSide = a->getMyPartyList() == c.target->getMyPartyList();
    // The attacker's rates are written as they stand now, so later changes to them don't reach
    // this text. Its field order is fixed: four parameters, physical rate, magic rate, side (1 for
    // the same party, 2 otherwise), identity.
    const std::string text = c.join(0, 3) + "," + std::to_string(a->getPhysicalAtkRate()) + "," +
                             std::to_string(a->getMagicAtkRate()) + "," + (sameSide ? "1" : "2") + "," + identity;
    if (GameUtils::judgeBattlePercent(static_cast<float>(c.integer(4)))) c.buff(95, text, c.integer(5), c.integer(6));
}

// One command can both raise and lower, so the signs are split over two buffs: 10, -5, 0, 3 gives
// kind 96 "10,0,0,3" and kind 97 "0,-5,0,0". The zeros keep each value at its position.
void p35(C& c) {
    std::vector<int> up, down;
    bool anyUp = false, anyDown = false;
    for (size_t i = 0; i < 4; ++i) {
        const int a = c.integer(i);
        up.push_back(std::max(a, 0));
        down.push_back(std::min(a, 0));
        anyUp = anyUp || a > 0;
        anyDown = anyDown || a < 0;
    }
    if (anyUp) c.buff(96, list(up), c.integer(4), c.integer(5));
    if (anyDown) c.buff(97, list(down), c.integer(4), c.integer(5));
}

void p40(C& c) {
    for (int k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(k);
        const int v = c.integer(i);
        // Only negative values count: with -20 at 0, 50 at 3 and 1 at 6, kind 98 gets "-20,50,1".
        if (v < 0) c.buff(98 + k, std::to_string(v) + "," + c.text(i + 3) + "," + c.text(6), c.integer(7), c.integer(8));
    }
}

void p41(C& c) { c.buffValue(101, c.integer(0), c.integer(1), c.integer(2)); }

void p42(C& c) {
    if (c.integer(0) != 0) c.buffNumber(102, static_cast<float>(c.integer(0)), c.integer(2), c.integer(3));
    if (c.integer(1) != 0) c.stat(4, c.integer(1), c.integer(2), c.integer(3));
}

void p43(C& c) {
    if (c.integer(1) != 0) elementBuffs(c, 102, true);
}

void p44(C& c) {
    for (int k = 0; k < 2; ++k) {
        const size_t i = static_cast<size_t>(2 * k);
        // One nonzero value is enough for the pair to be set whole: 0 and 15 gives "0,15".
        if (c.integer(i) != 0 || c.integer(i + 1) != 0)
            c.buff(109 + k, list({c.integer(i), c.integer(i + 1)}), c.integer(4), c.integer(5));
    }
}

void p48(C& c) { c.buff(113, c.text(0), c.integer(1), c.integer(2)); }
void p49(C& c) { valueBuffs(c, {114, 115, 116}, 3, 4, true); }

void p50(C& c) {
    for (int s = 1; s <= 4; ++s) c.ownStat(s, c.integer(static_cast<size_t>(s - 1)), c.integer(4), c.integer(5));
}

void p54(C& c) { valueBuffs(c, {126, 127, 128, 129, 130}, 5, 6); }
void p55(C& c) { c.buffValue(141, c.integer(0), c.integer(1), c.integer(2)); }

void p57(C& c) {
    textBuff<137, 1>(c);
    c.target->updateUnitStatus();
}

void p58(C& c) {
    // Kinds 131, 132, 133 read the pairs (0, 1), (4, 5), (2, 3), in that order.
    constexpr int kPairs[3][3] = {{131, 0, 1}, {132, 4, 5}, {133, 2, 3}};
    for (const auto& p : kPairs) {
        const int a = c.integer(static_cast<size_t>(p[1]));
        const int b = c.integer(static_cast<size_t>(p[2]));
        if (a != 0 || b != 0) c.buff(p[0], list({a, b}), c.integer(6), c.integer(7));
    }
}

void p59(C& c) {
    if (GameUtils::judgeBattlePercent(static_cast<float>(c.integer(4))))
        c.buff(142, c.join(0, 3), c.integer(5), c.integer(6));
}

void p60(C& c) {
    c.buff(143, std::string(), c.integer(0), c.integer(1));
    // Called after the buff of kind 143 is set, so the mark update can take it into account.
    c.target->updateBuffTargetMark(true);
}

void p63(C& c) { idBuffs(c, 128, 16, 19); }
void p65(C& c) { valueBuffs(c, {149, 150}, 2, 3); }

// The order of rows doesn't matter, since buildProcessTable files them by id. An id must lie
// within 1 to kProcessMax, or its row is left out.
constexpr EffectProcessRow kRows[] = {
    {3, p3},   {5, p5},   {6, p6},   {7, p7},   {8, p8},
    {9, p9},   {10, p10}, {16, p16}, {17, p17}, {18, p18},
    {19, p19}, {20, textBuff<53, 3>},           {21, p21},
    {22, p22}, {23, textBuff<65, 7>},           {27, p27},
    {33, p33}, {34, p34}, {35, p35}, {40, p40}, {41, p41},
    {42, p42}, {43, p43}, {44, p44}, {46, textBuff<111, 3>},
    {47, textBuff<112, 1>},          {48, p48}, {49, p49},
    {50, p50}, {52, textBuff<124, 3>},          {53, textBuff<125, 3>},
    {54, p54}, {55, p55}, {56, p56}, {57, p57}, {58, p58},
    {59, p59}, {60, p60}, {63, p63}, {64, textBuff<148, 1>},
    {65, p65},
};

}  // namespace

// The rows have static storage, so the returned pointer stays valid; the count follows the array
// when a row is added.
EffectProcessRows getBuffProcessRows() { return {kRows, sizeof kRows / sizeof kRows[0]}; }
