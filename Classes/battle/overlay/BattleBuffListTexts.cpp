// The description texts of the sheet's rows: buffs by their pattern number,
// bad states, and the state word of conditional passives.
#include <algorithm>
#include <iterator>

#include "battle/BattleNumber.h"
#include "battle/BattlePassiveParam.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/BattleUnitPassive.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "master/PassiveSkillMst.h"
#include "ui/StringLabelList.h"

namespace {

using Buff = BattleBuffListScene::BuffText;
using Labels = BattleBuffListScene::QbTypeLabels;

// Break tag put between the lines of the texts that are built from several resolved pieces.
constexpr const char* kBreak = "<br>";
constexpr int kOblivionBadState = 15;
// Pattern 5 reads its value from parameter 1 for these buffs.
constexpr int kSecondValueBuffs[] = {109, 110};
// A value above this is "no limit": the pattern's second text, no number.
constexpr int kMaxShownValue = 99;
constexpr float kTemporaryLabelWidth = 640;

// Precondition: i is 0 to 3, the four parameters BuffText::of copies. The composers compare the
// truncated number, so a choice between texts agrees with the number shown.
int value(const Buff& b, int i) { return battlenum::truncate(b.params[i]); }

// The parameter list is shared by all rows. A value stays until the same key is set again, so a
// returned template has to be resolved before another buff that uses its keys is composed.
void set(const char* key, int v) { ParamList::shared()->setValue(key, v); }

// Gives the text key, not the text. Element 3 gives ELEMENT_TREE and -1 the text for all elements;
// a number outside the table, such as 0, falls through to ELEMENT_NONE.
const char* elementKey(int element) {
    static const struct {
        int element;
        const char* key;
    } kElements[] = {{1, "ELEMENT_FIRE"},  {2, "ELEMENT_WATER"}, {3, "ELEMENT_TREE"},     {4, "ELEMENT_THUNDER"},
                     {5, "ELEMENT_LIGHT"}, {6, "ELEMENT_DARK"},  {-1, "ELEMENT_ALL_BUFF"}};
    for (const auto& e : kElements) {
        if (e.element == element) return e.key;
    }
    return "ELEMENT_NONE";
}

// Parts taken as templates, joined unresolved: their keys differ, so every
// tag still resolves when the row is drawn.
std::string join(const std::string& first, const std::string& second) {
    // The PLUS text appears only between two non-empty parts, so a lone part carries no stray
    // sign.
    if (!first.empty() && !second.empty()) return first + GameScene::getText("PLUS") + second;
    return first.empty() ? second : first;
}

// A pair part: when a > 0, its single text when b is 0 or a, else its
// double text when b > 0; nothing otherwise.
std::string pairPart(int a, int b, const char* keyA, const char* keyB, const std::string& single,
                     const std::string& pair) {
    // With a = 10, b = 0 or 10 gives the single text with keyA = 10, b = 20 gives the double text
    // with both keys set, and b = -1 gives nothing. The single path leaves keyB at its earlier
    // value.
    if (a <= 0) return "";
    if (b == 0 || b == a) {
        set(keyA, a);
        return single;
    }
    if (b < 0) return "";
    set(keyA, a);
    set(keyB, b);
    return pair;
}

std::string pattern1(const Buff& b, const Labels&) { return b.desc[0]; }

std::string pattern2(const Buff& b, const Labels&) {
    set("num", value(b, 0));
    return b.desc[0];
}

std::string pattern3(const Buff& b, const Labels&) {
    set("num1", value(b, 0));
    set("num2", value(b, 1));
    return b.desc[0];
}

std::string pattern4(const Buff& b, const Labels&) {
    ParamList::shared()->setValue("element", GameScene::getText(elementKey(b.element)));
    set("num", value(b, 2));
    return b.desc[0];
}

// Parameters {5, 120} give "num" = 5 and the first text for most buffs, but for buff 109 the value
// is 120, above 99, so the second text is returned and no key is set.
std::string pattern5(const Buff& b, const Labels&) {
    const bool second = std::find(std::begin(kSecondValueBuffs), std::end(kSecondValueBuffs), b.buffId) !=
                        std::end(kSecondValueBuffs);
    const int v = value(b, second ? 1 : 0);
    if (v > kMaxShownValue) return b.desc[1];
    set("num", v);
    return b.desc[0];
}

std::string pattern6(const Buff& b, const Labels&) {
    const int v = value(b, 1);
    if (v > kMaxShownValue) {
        set("num2", v);
        return b.desc[1];
    }
    set("num1", v);
    set("num2", value(b, 0));
    return b.desc[0];
}

// The keys don't follow parameter order: parameter 2 goes to num1, 0 to num2 and 1 to num3. {10,
// 30, 50} sets 50, 10 and 30 for the first text; {10, 0, 50} sets only 50 and 10 for the second.
std::string pattern8(const Buff& b, const Labels&) {
    const int a = value(b, 2), first = value(b, 0), c = value(b, 1);
    if (c > 0) {
        set("num1", a);
        set("num2", first);
        set("num3", c);
        return b.desc[0];
    }
    if (c == 0 || c == first) {
        set("num1", a);
        set("num2", first);
        return b.desc[1];
    }
    return "";
}

// P1 and P2 are the double texts of the two pairs, P3 and P4 their single ones. {10, 20, 5, 0}
// sets num1 = 10, num2 = 20 and num3 = 5 and joins P1 with P4.
std::string pattern9(const Buff& b, const Labels&) {
    const std::string first = pairPart(value(b, 0), value(b, 1), "num1", "num2", b.desc[2], b.desc[0]);
    const std::string second = pairPart(value(b, 2), value(b, 3), "num3", "num4", b.desc[3], b.desc[1]);
    return join(first, second);
}

// One pair only, so its single text is P2 here, not P3 as in pattern 9.
std::string pattern10(const Buff& b, const Labels&) {
    return pairPart(value(b, 0), value(b, 1), "num1", "num2", b.desc[1], b.desc[0]);
}

std::string pattern11(const Buff& b, const Labels&) {
    std::string first, second;
    // The test is for non-zero, so a negative value is shown as well, unlike in the pair patterns.
    if (value(b, 0) != 0) {
        set("num1", value(b, 0));
        first = b.desc[0];
    }
    if (value(b, 1) != 0) {
        set("num2", value(b, 1));
        second = b.desc[1];
    }
    return join(first, second);
}

// One line per skill kind, each resolved at once since every line uses the
// same two keys.
std::string pattern12(const Buff& b, const Labels& labels) {
    const struct {
        int param;
        const std::string* label;
        bool lineBreak;
    } lines[] = {{0, &labels.qb, true}, {2, &labels.xqb, true}, {3, &labels.alt, false}};
    // With parameters {20, 0, 0, 10} the same template is resolved twice: the qb line with 20 and
    // a break, then the alt line with 10. Parameter 1 is not read.
    std::string out;
    for (const auto& line : lines) {
        const int v = value(b, line.param);
        if (v == 0) continue;
        ParamList::shared()->setValue("qbtype", *line.label);
        set("num", v);
        out += BattleBuffListScene::resolveText(b.desc[0]);
        if (line.lineBreak) out += kBreak;
    }
    return out;
}

using Composer = std::string (*)(const Buff&, const Labels&);
// Pattern number to composer; any other number (7 among them) has no text.
const struct {
    int pattern;
    Composer compose;
} kPatterns[] = {
    {1, pattern1}, {2, pattern2}, {3, pattern3},   {4, pattern4},   {5, pattern5},   {6, pattern6},
    {8, pattern8}, {9, pattern9}, {10, pattern10}, {11, pattern11}, {12, pattern12},
};

// Conditional procs: where their condition slots sit and what reads them.
using Calculator = float (BattleUnitPassive::*)(BattlePassiveParam*, int, float) const;
// One row for each conditional proc. getActivePassiveParam uses it to find the slots that are set
// and to ask the matching calculator about them.
struct Condition {
    int procId;
    // With pairs, a slot takes two parameters, so three slots read parameters 0 to 5.
    int slots;
    // The number the calculator knows the first slot by; later slots count up from it. It doesn't
    // shift the parameters read, which start at 0.
    int firstSlot;
    bool pairs;  // each slot set by a pair (low >= 0, high > 0)
    Calculator calc;
};
// A row here also makes isConditionalProc true for its proc, so the sheet starts to show a state
// word for it. Proc 59 counts its slots from 0, the others from 1.
const Condition kConditions[] = {
    {6, 3, 1, false, &BattleUnitPassive::calcStHpCondition},
    {7, 4, 1, false, &BattleUnitPassive::dispCalcDropHpCondition},
    {19, 3, 1, false, &BattleUnitPassive::calcStSkillGageCondition},
    {29, 3, 1, true, &BattleUnitPassive::calcRealtimeHpCondition},
    {58, 4, 1, false, &BattleUnitPassive::dispCalcAtkSkillDamageCorrection},
    {59, 5, 0, false, &BattleUnitPassive::dispCalcSparkHpCondition},
};

// The pointer goes into the static table, so it stays valid and is not the caller's to free.
const Condition* conditionOf(int procId) {
    for (const Condition& c : kConditions) {
        if (c.procId == procId) return &c;
    }
    return nullptr;
}

// The combined passive type that also counts for a kind: leader skill and
// sphere, extra skill or arms skill.
int combinedType(int kind) {
    // Indexed by kind: 2 gives 5, 3 gives 6 and 4 gives 7. Kinds 0 and 1, and those out of range,
    // give 0, which the caller takes as no combined type.
    constexpr int kCombined[] = {0, 0, 5, 6, 7};
    return kind >= 0 && kind < static_cast<int>(std::size(kCombined)) ? kCombined[kind] : 0;
}

}  // namespace

// Copies what the composers need, so that composing works on plain data without the unit's buff.
// The buff must not be null; setBuffTextPatternAccurate checks that.
BattleBuffListScene::BuffText BattleBuffListScene::BuffText::of(BattleUnitBuff* buff) {
    BuffText out;
    out.buffId = buff->getBuffID();
    out.pattern = buff->getPatternNum();
    out.element = buff->getElement();
    for (int i = 0; i < 4; ++i) out.params[i] = buff->getBastParam(i);
    out.desc[0] = buff->getDescP1();
    out.desc[1] = buff->getDescP2();
    out.desc[2] = buff->getDescP3();
    out.desc[3] = buff->getDescP4();
    return out;
}

BattleBuffListScene::QbTypeLabels BattleBuffListScene::QbTypeLabels::fromTexts() {
    return {getText("QB") + "・" + getText("SQB"), getText("XQB"), getText("ALT")};
}

// Parameters are truncated while copying, unlike those of a buff, so composeBadStateText compares
// whole numbers. The state must not be null.
BattleBuffListScene::BadStateText BattleBuffListScene::BadStateText::of(BattleUnitBadState* state) {
    BadStateText out;
    out.badStateId = state->getBadStateID();
    for (int i = 0; i < BattleUnitBadState::PARAM_COUNT; ++i)
        out.params.push_back(battlenum::truncate(state->getParam(i)));
    out.desc[0] = state->getDescP1();
    out.desc[1] = state->getDescP2();
    out.desc[2] = state->getDescP3();
    return out;
}

std::string BattleBuffListScene::setBuffTextPatternAccurate(BattleUnitBuff* buff) const {
    return buff ? composeBuffText(BuffText::of(buff), _qbTypeLabels) : "";
}

std::string BattleBuffListScene::setBadStateTextPatternAccurate(BattleUnitBadState* state) const {
    return state ? composeBadStateText(BadStateText::of(state)) : "";
}

// The result may still hold tags. Their values were put in the shared parameter list by the
// composer, except for pattern 12, which returns resolved lines.
std::string BattleBuffListScene::composeBuffText(const BuffText& buff, const QbTypeLabels& labels) {
    for (const auto& p : kPatterns) {
        if (p.pattern == buff.pattern) return p.compose(buff, labels);
    }
    return "";
}

std::string BattleBuffListScene::composeBadStateText(const BadStateText& state) {
    if (state.badStateId != kOblivionBadState) return state.desc[0];
    // Each sealed skill kind is one item of P2, by its parameter.
    std::string out = state.desc[0];
    // With P2 "A:B:C" and parameters {1, 0, 2}, items A and C are added, each on a line of its
    // own. Items beyond the last parameter are ignored.
    const std::vector<std::string> items = CommonUtils::split(state.desc[1], ":");
    for (size_t i = 0; i < items.size() && i < state.params.size(); ++i) {
        if (state.params[i] <= 0) continue;
        const std::string item = resolveText(items[i]);
        // An empty P1 must not leave a blank first line.
        if (!out.empty()) out += kBreak;
        out += item;
    }
    return out;
}

// Borrows a temporary label to replace the tags: the text goes in through changeString and comes
// back through getTagString. The values must be in the parameter list before the call.
std::string BattleBuffListScene::resolveText(const std::string& text) {
    StringLabelList* label = StringLabelList::create();
    label->setWidth(kTemporaryLabelWidth);
    label->setBaseColor(engine::Color3B(255, 255, 255));
    label->setAutoKaigyouFlg(false);
    label->setShadowFlg(false);
    label->changeString(text);
    std::string out = label->getTagString();
    label->removeLayer();
    return out;
}

bool BattleBuffListScene::isConditionalProc(int procId) { return conditionOf(procId) != nullptr; }

// Gives one calculator result for each slot that is set, and an empty list for null or a proc
// outside the table. Slots not set are skipped, so an index in the result is not a slot number.
std::vector<float> BattleBuffListScene::getActivePassiveParam(BattleUnitPassive* passive, BattlePassiveParam* param) {
    std::vector<float> out;
    if (!passive || !param) return out;
    const Condition* c = conditionOf(param->getProcID());
    if (!c) return out;
    for (int s = 0; s < c->slots; ++s) {
        // A low bound of 0 counts as set, so the pair 0 and 50 is a condition while 0 and 0 is an
        // unused slot.
        const bool set = c->pairs ? param->getParam(2 * s) >= 0 && param->getParam(2 * s + 1) > 0
                                  : param->getParam(s) > 0;
        if (set) out.push_back((passive->*(c->calc))(param, c->firstSlot + s, 0));
    }
    return out;
}

void BattleBuffListScene::getActivePassiveText(std::string& out, BattleUnit* unit, const std::vector<int>& passiveIds,
                                               int kind) {
    if (!unit) return;
    BattleUnitPassive* passive = unit->getPassiveDisp();
    // A passive matches by its own type or by the combined one: for kind 2, types 2 and 5 both
    // pass.
    const int combined = combinedType(kind);
    for (BattlePassiveParam* shown : passive->getPassives()) {
        const int type = shown->getPassiveType();
        if (type != kind && (combined == 0 || type != combined)) continue;
        for (int id : passiveIds) {
            const PassiveSkillMst* skill = PassiveSkillMstList::shared()->getObject(id);
            if (!skill || skill->getProcessID() != shown->getProcID() || !isConditionalProc(shown->getProcID()))
                continue;
            std::vector<float> values;
            // The shown entry only identifies the passive. Its conditions are read from the
            // enabled entry with the same type and index, since several passives can share a proc.
            for (BattlePassiveParam* enabled : passive->getEnableList(shown->getProcID())) {
                if (enabled->getPassiveType() == type && enabled->getPassiveIndex() == shown->getPassiveIndex()) {
                    values = getActivePassiveParam(passive, enabled);
                    break;
                }
            }
            // A sealed passive has no enabled set: none of its conditions holds.
            const bool active = std::any_of(values.begin(), values.end(), [](float v) { return v != 0; });
            // One condition that holds is enough for the active word.
            out = getText(active ? "PASSIVE_ACTIVE" : "PASSIVE_NO_ACTIVE");
            // The first match decides. Without one, out keeps what the caller put in it.
            return;
        }
    }
}
