// Effect and passive texts composed from the text table's templates. Each
// kind is one row: its template, the parameters it reads and what fills
// each placeholder, in fill order.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "master/EffectProcessMst.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "rules/ItemUtils.h"
#include "rules/SkillUtils.h"
#include "ui/DrvString.h"

namespace {

using ParamList = SkillUtils::ParamList;

// Inputs of one text request, handed to every value function. It holds the parameter list by
// reference, so it lives no longer than the call that built it. Effect texts fill in all four
// fields; passive texts pass a null row and 0 for target and range, so a passive row can draw on
// nothing but params.
struct Args {
    const SkillLevelMst* row;
    int target;
    int range;
    // Not copied and not bounds-checked: p(k) indexes it directly, so k must lie between 1 and the
    // size. p(0) would wrap round to a huge index.
    const ParamList& params;
    // Item k counted from 1; every row checks its count before filling.
    const std::string& p(size_t k) const { return params[k - 1]; }
    // Number form of item k, for values that are calculated with, compared or looked up. Where a
    // row can print the parameter as it stands, it uses p instead and skips the conversion.
    int n(size_t k) const { return _drv::stoi(p(k)); }
};

using ValueFn = std::string (*)(const Args&);

// One substitution. The value is a plain function pointer, so the lambdas in the tables must not
// capture anything; whatever they need comes in through Args.
struct Fill {
    // Kept as a pointer, not a copy, so the characters must live as long as the static tables do.
    const char* placeholder;
    ValueFn value;
};

// Recipe for one text. A new row must keep least at or above the highest parameter number that its
// fills or its ready check read, since nothing later checks the index.
struct Row {
    const char* key;
    // Smallest parameter count accepted. It may exceed what the fills read: the passive QBDamageUp
    // asks for 2 and prints just the first.
    size_t least;
    // Applied in list order, each one to the result of the one before.
    std::vector<Fill> fills;
    // Extra master rows the text needs; null when it needs none.
    bool (*ready)(const Args&) = nullptr;
};

// Shared by every effect and passive text. It gives an empty string when a requirement of the row
// is not met, so a caller gets either a text with all its fills applied or nothing.
std::string compose(const Row& row, const Args& args) {
    // Has to come first: ready and the fills index params without a check of their own. A row with
    // least 4 and the list "10,20,30" stops here.
    if (args.params.size() < row.least) return std::string();
    // Runs before any fill, because fills may dereference the master rows that ready has looked
    // up.
    if (row.ready && !row.ready(args)) return std::string();
    std::string text = SkillUtils::getText(row.key);
    for (const Fill& f : row.fills) text = SkillUtils::replaceText(text, f.placeholder, f.value(args));
    return text;
}

// --- placeholder values ------------------------------------------------------------

std::string target(const Args& a) { return SkillUtils::getTargetText(a.target); }
std::string range(const Args& a) { return SkillUtils::getRangeText(a.range); }
// Fixed to element 0, for rows whose template has an element placeholder but which take no element
// from the skill.
std::string noElement(const Args&) { return SkillUtils::getElementText(0); }
// Turns a constant into a value function. The number is a template argument because a ValueFn
// cannot carry captured data.
template <int N>
std::string number(const Args&) {
    return std::to_string(N);
}
// Copies the parameter's own text into the sentence without parsing it.
template <size_t K>
std::string param(const Args& a) {
    return a.p(K);
}
// Parses the parameter and prints the number back, so the output is the parsed value and not the
// spelling in the list.
template <size_t K>
std::string paramAsInt(const Args& a) {
    return std::to_string(a.n(K));
}
// Reads the parameter as an element number and gives that element's text.
template <size_t K>
std::string elementOf(const Args& a) {
    return SkillUtils::getElementText(a.n(K));
}

// kT, kR and kNoElement are the fills many effect rows share. The first two depend on the target
// and range passed by the caller, not on params.
const Fill kT{SkillUtils::TEXT_TARGET, target};
const Fill kR{SkillUtils::TEXT_RANGE, range};
const Fill kNoElement{SkillUtils::TEXT_ELEMENT, noElement};

// Process whose master row supplies the hit count printed by AttackStatus. That count is therefore
// the same for every skill using the text.
constexpr int kAttackHitProcess = 5001025;

// Skill that owns the level row; null when there is no level row or the list has no such skill.
// Callers must test it or rely on attackStatusReady.
const SkillMst* skillOf(const Args& a) {
    return a.row ? SkillMstList::shared()->getObject(a.row->getSkillID()) : nullptr;
}
// May be null as well, which is the second thing attackStatusReady tests.
const EffectProcessMst* attackHits() {
    return EffectProcessMstList::shared()->getObjectAtProcessID(kAttackHitProcess);
}
// Guards the AttackStatus fills, which dereference skillOf without a test of their own. Adding a
// fill that needs another master row means extending this check too.
bool attackStatusReady(const Args& a) { return skillOf(a) && attackHits(); }

// --- effect rows -----------------------------------------------------------------

enum class Effect {
// The enum is generated from the same list as the getCommand functions, so the two cannot drift
// apart. The table is written by hand: a name added to the list without a row still compiles, but
// calling its function makes at() throw std::out_of_range.
#define TV2_EFFECT_ENUM(name) name,
    TV2_SKILL_EFFECT_TEXTS(TV2_EFFECT_ENUM)
#undef TV2_EFFECT_ENUM
};

const std::map<Effect, Row>& effectRows() {
    using S = SkillUtils;
    // Built once, on the first call, and then shared. Parameter positions differ by kind:
    // HpRecover with "100,200" prints 100 as minimum and 200 as maximum, while QBRejene with "5,3"
    // prints 5 as both minimum and maximum and 3 as the turns. AttackStatus adds the base 100 to
    // its bonus, so "50" prints 150; the sum is done in long long so that a large parameter cannot
    // overflow int.
    static const std::map<Effect, Row> rows = {
        {Effect::BadStateRecover, {"SKILL_COMMAND_BAD_STATE_RECOVER", 0, {}}},
        {Effect::BadStateAdd, {"SKILL_COMMAND_BAD_STATE_ADD", 0, {}}},
        {Effect::BadStateResist, {"SKILL_COMMAND_BAD_STATE_RESIST", 0, {}}},
        {Effect::SparkEffectAdd, {"SKILL_COMMAND_SPARK_EFFECT_ADD", 0, {}}},
        {Effect::DebuffRecover, {"SKILL_COMMAND_DEBUFF_RECOVER", 0, {}}},
        {Effect::DebuffResist, {"SKILL_COMMAND_DEBUFF_RESIST", 0, {}}},
        {Effect::SparkEffectAddMyself, {"SKILL_COMMAND_SPARK_EFFECT_ADD_MYSELF", 0, {}}},
        {Effect::StatusConvert, {"SKILL_COMMAND_STATUS_CONVERT", 0, {kT, kR}}},
        {Effect::Raise,
         {"SKILL_COMMAND_ACT_RERAISE", 0, {kT, kR, {S::TEXT_PERCENT, number<99>}, {S::TEXT_PERCENT_MAX, number<999>}}}},
        {Effect::RandomTarget,
         {"SKILL_COMMAND_RANDOM_TARGET", 0, {{S::TEXT_CNT, number<99>}, {S::TEXT_PERCENT, number<99>}, kNoElement}}},
        {Effect::DrainHP,
         {"SKILL_COMMAND_DRAIN_HP", 0,
          {kT, kR, kNoElement, {S::TEXT_PERCENT, number<99>}, {S::TEXT_CNT, number<99>},
           {S::TEXT_PERCENT_MIN, number<99>}, {S::TEXT_PERCENT_MAX, number<999>}}}},
        {Effect::ElementDamageDec,
         {"SKILL_COMMAND_ELEMENT_DAMAGE_DEC", 0,
          {kT, kR, kNoElement, {S::TEXT_PERCENT, number<99>}, {S::TEXT_TURN, number<99>}}}},
        {Effect::DamageQBRecover,
         {"SKILL_COMMAND_DAMAGE_QB_RECOVER", 0,
          {kT, kR, {S::TEXT_TURN, number<9999>}, {S::TEXT_PERCENT, number<99>}, {S::TEXT_CNT_MIN, number<99>},
           {S::TEXT_CNT_MAX, number<999>}}}},
        {Effect::HitCntUp,
         {"SKILL_COMMAND_HIT_CNT_UP", 0,
          {kT, kR, {S::TEXT_TURN, number<99>}, {S::TEXT_CNT, number<99>}, {S::TEXT_PERCENT, number<99>}}}},
        {Effect::ActElementAdd,
         {"SKILL_COMMAND_ACT_ELEMENT_ADD", 0,
          {kT, kR, kNoElement, {S::TEXT_CNT, number<99>}, {S::TEXT_PERCENT, number<99>}}}},
        {Effect::ElementAdd, {"SKILL_COMMAND_ELEMENT_ADD", 0, {kT, kR, kNoElement, {S::TEXT_TURN, number<99>}}}},
        {Effect::QBRecoverOther,
         {"SKILL_COMMAND_QB_RECOVER_OTHER_1", 0, {{S::TEXT_CNT_MIN, number<99>}, {S::TEXT_CNT_MAX, number<999>}}}},
        {Effect::QBDamageUp,
         {"SKILL_COMMAND_QB_DAMAGE_UP", 0, {kT, kR, {S::TEXT_PERCENT, number<99>}, {S::TEXT_TURN, number<99>}}}},
        {Effect::BcRecover,
         {"SKILL_COMMAND_BC_RECOVER", 0, {kT, kR, {S::TEXT_PERCENT, number<99>}, {S::TEXT_TURN, number<99>}}}},
        {Effect::SparkQBRecover,
         {"SKILL_COMMAND_SPARK_QB_RECOVER", 0,
          {kT, kR, {S::TEXT_CNT_MAX, number<999>}, {S::TEXT_CNT_MIN, number<99>}, {S::TEXT_TURN, number<99>}}}},
        {Effect::GuardUp,
         {"SKILL_COMMAND_GURAD_UP", 0, {kT, kR, {S::TEXT_PERCENT, number<99>}, {S::TEXT_TURN, number<99>}}}},
        {Effect::DamageDec,
         {"SKILL_COMMAND_DAMAGE_DEC", 0,
          {kT, kR, {S::TEXT_DAMAGE_TYPE, [](const Args&) { return S::getDamageTypePercentText(0, 99); }},
           {S::TEXT_TURN, number<99>}}}},
        {Effect::HpRecover,
         {"SKILL_COMMAND_HP_RECOVER_1", 2, {kT, kR, {S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<2>}}}},
        {Effect::HpRejene,
         {"SKILL_COMMAND_HP_REJENE_1", 4,
          {kT, kR, {S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<2>}, {S::TEXT_TURN, param<4>}}}},
        {Effect::QBRecover,
         {"SKILL_COMMAND_QB_RECOVER_1", 2, {kT, kR, {S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<2>}}}},
        {Effect::Reraise,
         {"SKILL_COMMAND_RERAISE", 4,
          {kT, kR, {S::TEXT_TURN, param<4>}, {S::TEXT_PERCENT, number<99>}, {S::TEXT_PERCENT_MAX, number<999>}}}},
        {Effect::MaxHpUp,
         {"SKILL_COMMAND_MAX_HP_UP_2", 4, {kT, kR, {S::TEXT_TURN, param<4>}, {S::TEXT_PERCENT, number<99>}}}},
        {Effect::QBRejene,
         {"SKILL_COMMAND_QB_REJENE", 2,
          {kT, kR, {S::TEXT_TURN, param<2>}, {S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<1>}}}},
        {Effect::AttackStatus,
         {"SKILL_COMMAND_ACT_STATUS_CHANGE", 1,
          {kT, kR, {S::TEXT_ELEMENT, [](const Args& a) { return S::getElementText(skillOf(a)->getElement()); }},
           {S::TEXT_CNT, [](const Args&) { return S::getDamageCountText(S::getDamageCnt(attackHits())); }},
           {S::TEXT_PERCENT, [](const Args& a) { return std::to_string(static_cast<long long>(a.n(1)) + 100); }}},
          attackStatusReady}},
        {Effect::StatusChange,
         {"SKILL_COMMAND_STATUS_CHANGE", 0,
          {kT, kR, {S::TEXT_TURN, number<0>},
           {S::TEXT_STATUS_PER, [](const Args&) { return S::getStatusPercentText(0, 5, 6, 7, 0); }}}}},
        {Effect::ElemStatusChange,
         {"SKILL_COMMAND_ELEMENT_STATUS_CHANGE", 6,
          {kT, kR, {S::TEXT_ELEMENT, elementOf<1>}, {S::TEXT_TURN, paramAsInt<6>},
           {S::TEXT_STATUS_PER,
            [](const Args& a) { return S::getStatusPercentText(0, a.n(2), a.n(3), a.n(4), a.n(5)); }}}}},
        {Effect::DebuffStatusChange,
         {"SKILL_COMMAND_DEBUFF_STATUS_CHANGE", 4,
          {kT, kR, {S::TEXT_TURN, param<4>},
           {S::TEXT_STATUS_PER, [](const Args&) { return S::getStatusPercentText(0, 11, 12, 13, 0); }},
           {S::TEXT_PERCENT_MAX, number<99>}}}},
        {Effect::StatusChangeMyself,
         {"SKILL_COMMAND_STATUS_CHANGE_MYSELF", 0,
          {kT, kR, {S::TEXT_STATUS_PER, [](const Args&) { return S::getStatusPercentText(99, 99, 99, 99, 0); }},
           {S::TEXT_TURN, number<99>}}}},
        // The drop text is filled into the element status template: no other key exists for it.
        {Effect::DropUp,
         {"SKILL_COMMAND_ELEMENT_STATUS_CHANGE", 4,
          {kT, kR, {S::TEXT_TURN, param<4>},
           {S::TEXT_DROP_PER, [](const Args& a) { return S::getDropPercentText(a.n(1), a.n(2), a.n(3), 0); }}}}},
    };
    return rows;
}

// --- passive rows -----------------------------------------------------------------

enum class Passive {
// Same scheme as Effect: the list also generates the getPassive functions, and each name needs a
// row below or its function throws.
#define TV2_PASSIVE_ENUM(name) name,
    TV2_SKILL_PASSIVE_TEXTS(TV2_PASSIVE_ENUM)
#undef TV2_PASSIVE_ENUM
};

// Parameters 3 and 4 are the two ends of a range. They are compared as numbers but printed as
// written: "0,1,20,20" gives 20, and "0,1,20,30" gives 20 and 30 joined by the wave text.
std::string randomNotDiePercent(const Args& a) {
    if (a.n(3) == a.n(4)) return a.p(3);
    return a.p(3) + SkillUtils::getText("SKILL_PARAM_WAVE") + a.p(4);
}

const std::map<Passive, Row>& passiveRows() {
    using S = SkillUtils;
    // Watch the argument order in the status rows: getStatusPercentText takes HP first, but the
    // parameters often carry it last. Status with "10,20,30,5" means attack 10, defence 20, magic
    // defence 30 and HP 5. A literal 0 in such a call keeps that stat out of the text, since a
    // value of 0 is not printed.
    static const std::map<Passive, Row> rows = {
        {Passive::BadStateResist, {"SKILL_PASSIVE_BAD_STATE_RESIST", 0, {}}},
        {Passive::BadStateAdd, {"SKILL_PASSIVE_BAD_STATE_ADD", 0, {}}},
        {Passive::SomethingDec, {"SKILL_PASSIVE_SOMETHING_DEC", 0, {}}},
        {Passive::QBEffectAdd, {"SKILL_PASSIVE_QB_EFFECT_ADD", 0, {}}},
        {Passive::DebuffResist, {"SKILL_PASSIVE_DEBUFF_RESIST", 0, {}}},
        {Passive::StartTurnBuff, {"SKILL_PASSIVE_START_TURN_BUFF", 0, {}}},
        {Passive::ExpUp, {"SKILL_PASSIVE_EXP_UP", 0, {}}},
        {Passive::LeaderSkillEffectAdd, {"SKILL_PASSIVE_LEADER_SKILL_ADD", 0, {}}},
        {Passive::QBRejene, {"SKILL_PASSIVE_QB_REJENE", 1, {{S::TEXT_CNT, param<1>}}}},
        {Passive::HcRecover, {"SKILL_PASSIVE_HEART_RECOVER", 1, {{S::TEXT_PERCENT, param<1>}}}},
        {Passive::BcRecover, {"SKILL_PASSIVE_BC_RECOVER", 1, {{S::TEXT_PERCENT, param<1>}}}},
        {Passive::HpRejene,
         {"SKILL_PASSIVE_HP_REJENE_1", 2, {{S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<2>}}}},
        {Passive::QBDamageUp, {"SKILL_PASSIVE_QB_DAMAGE_UP", 2, {{S::TEXT_PERCENT, param<1>}}}},
        {Passive::RandomDamageDec,
         {"SKILL_PASSIVE_RANDOM_DAMAGE_DEC", 2, {{S::TEXT_PERCENT, param<2>}, {S::TEXT_PERCENT_MAX, param<1>}}}},
        {Passive::HpRecoverEnd,
         {"SKILL_PASSIVE_HP_RECOVER_END", 2, {{S::TEXT_PERCENT_MIN, param<1>}, {S::TEXT_PERCENT_MAX, param<2>}}}},
        {Passive::QBRecoverEnd,
         {"SKILL_PASSIVE_QB_RECOVER_END", 2, {{S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<2>}}}},
        {Passive::DamageHpRecover,
         {"SKILL_PASSIVE_DAMAGE_HP_RECOVER", 3,
          {{S::TEXT_PERCENT_MIN, param<1>}, {S::TEXT_PERCENT_MAX, param<2>}, {S::TEXT_PERCENT, param<3>}}}},
        {Passive::DamageQBRecover,
         {"SKILL_PASSIVE_DAMAGE_QB_RECOVER", 3,
          {{S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<2>}, {S::TEXT_PERCENT, param<3>}}}},
        {Passive::AttackQBInc,
         {"SKILL_PASSIVE_ATTACK_QB_INC", 3,
          {{S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<2>}, {S::TEXT_PERCENT, param<3>}}}},
        {Passive::SparkGaugeQBInc,
         {"SKILL_PASSIVE_SPARK_QB_INC", 3,
          {{S::TEXT_PERCENT, param<3>}, {S::TEXT_CNT_MIN, param<1>}, {S::TEXT_CNT_MAX, param<2>}}}},
        {Passive::RandomNotDie,
         {"SKILL_PASSIVE_RANDOM_NOT_DIE", 4, {{S::TEXT_PERCENT, randomNotDiePercent}, {S::TEXT_CNT, param<2>}}}},
        {Passive::Status,
         {"SKILL_PASSIVE_STATUS", 4,
          {{S::TEXT_STATUS_PER,
            [](const Args& a) { return S::getStatusPercentText(a.n(4), a.n(1), a.n(2), a.n(3), 0); }}}}},
        {Passive::DropUp,
         {"SKILL_PASSIVE_DROP_UP", 4,
          {{S::TEXT_DROP_PER, [](const Args& a) { return S::getDropPercentText(a.n(1), a.n(2), a.n(3), a.n(4)); }}}}},
        {Passive::ElementStatus,
         {"SKILL_PASSIVE_ELEMENT_STATUS", 5,
          {{S::TEXT_ELEMENT, elementOf<1>},
           {S::TEXT_STATUS_PER,
            [](const Args& a) { return S::getStatusPercentText(a.n(5), a.n(2), a.n(3), a.n(4), 0); }}}}},
        {Passive::StatusUpHpCondition,
         {"SKILL_PASSIVE_STATUS_HP_CONDITION", 5,
          {{S::TEXT_CONDITION, [](const Args& a) { return S::getConditionText(a.n(4), a.p(5)); }},
           {S::TEXT_STATUS_PER,
            [](const Args& a) { return S::getStatusPercentText(0, a.n(1), a.n(2), a.n(3), 0); }}}}},
        {Passive::StartStatusUp,
         {"SKILL_PASSIVE_START_STATUS_UP", 5,
          {{S::TEXT_STATUS_PER,
            [](const Args& a) { return S::getStatusPercentText(0, a.n(1), a.n(2), a.n(3), a.n(4)); }},
           {S::TEXT_TURN, param<5>}}}},
        {Passive::SparkUp,
         {"SKILL_PASSIVE_SPARK_UP", 5,
          {{S::TEXT_DAMAGETYPE_PER, [](const Args& a) { return S::getDamageTypePercentText(0, a.n(1)); }},
           {S::TEXT_DROP_PER, [](const Args& a) { return S::getDropPercentText(a.n(2), a.n(3), a.n(4), a.n(5)); }}}}},
        {Passive::StatusUpQBCondition,
         {"SKILL_PASSIVE_STATUS_QB_CONDITION", 6,
          {{S::TEXT_CONDITION, [](const Args& a) { return S::getConditionText(a.n(5), a.p(6)); }},
           {S::TEXT_STATUS_PER,
            [](const Args& a) { return S::getStatusPercentText(0, a.n(1), a.n(2), a.n(3), a.n(4)); }}}}},
        {Passive::ElementNumStatus,
         {"SKILL_PASSIVE_ELEMENT_NUM_STATUS", 6,
          {{S::TEXT_CNT, param<1>},
           {S::TEXT_STATUS_PER,
            [](const Args& a) { return S::getStatusPercentText(a.n(6), a.n(2), a.n(3), a.n(4), a.n(5)); }}}}},
        {Passive::ElementDamageDec,
         {"SKILL_PASSIVE_ELEMENT_DAMAGE_DEC", 7,
          {{S::TEXT_ELEMENT,
            [](const Args& a) { return S::getElementMultiText(a.n(1), a.n(2), a.n(3), a.n(4), a.n(5), a.n(6), 0); }},
           {S::TEXT_PERCENT, param<7>}}}},
    };
    return rows;
}

// Equal values make one group naming its stats in the fixed order; groups go
// in ascending value, the group of 0 left out but still counted as a group.
template <size_t N>
std::string groupedPercentText(const int (&values)[N], const char* const (&names)[N], const char* templateKey,
                               const char* namePlaceholder) {
    // The map does the grouping and the sorting at once: equal values share a key, and iteration
    // runs from the lowest value up. For 0, 20, 20, 10, 0 it holds 0 with items 0 and 4, 10 with
    // item 3, and 20 with items 1 and 2, so the text names item 3 first and then items 1 and 2
    // together.
    std::map<int, std::vector<size_t>> groups;
    // Indexes are added in rising order, which is what keeps the names inside a group in the order
    // of the names array.
    for (size_t i = 0; i < N; ++i) groups[values[i]].push_back(i);
    const std::string comma = SkillUtils::getText("SKILL_PARAM_COMMA");
    std::string out;
    size_t seen = 0;
    for (const auto& [value, members] : groups) {
        ++seen;
        // Stats without a change are not mentioned. If all values are 0 the result is an empty
        // string.
        if (value == 0) continue;
        std::string joined;
        for (size_t j = 0; j < members.size(); ++j) {
            if (j > 0) joined += comma;
            joined += SkillUtils::getText(names[members[j]]);
        }
        // Fetched afresh for each group, because the substitutions below use up the placeholders
        // of the copy they work on.
        std::string text = SkillUtils::getText(templateKey);
        text = SkillUtils::replaceText(text, namePlaceholder, joined);
        out += SkillUtils::replaceText(text, SkillUtils::TEXT_PERCENT, std::to_string(value));
        // At the highest value seen equals the group count, so no comma follows the last group.
        if (seen < groups.size()) out += comma;
    }
    return out;
}

// Process ids for which a value below zero changes the description type; getPassiveDescType is the
// one user. Ids not listed here are typed by their icon even when they carry negative values.
bool hasNegativeValueKind(int kind) {
    switch (kind) {
        case 6:
        case 7:
        case 19:
        case 29:
        case 58:
        case 59: return true;
        default: return false;
    }
}

}  // namespace

// Generates one member function per listed name, each looking up its own row. The unnamed int is
// part of the shared signature and is not read. Target and range come in already resolved, so the
// function does not take them from params itself.
#define TV2_DEFINE_EFFECT_TEXT(name)                                                                        \
    std::string SkillUtils::getCommand##name(const SkillLevelMst* row, int, int target, int range,          \
                                             ParamList& params) {                                           \
        return compose(effectRows().at(Effect::name), Args{row, target, range, params});                    \
    }
// Expands to all the getCommand definitions; a debugger or a text search for a single one will
// lead here and to its row in effectRows.
TV2_SKILL_EFFECT_TEXTS(TV2_DEFINE_EFFECT_TEXT)
#undef TV2_DEFINE_EFFECT_TEXT

#define TV2_DEFINE_PASSIVE_TEXT(name)                                                    \
    std::string SkillUtils::getPassive##name(ParamList& params) {                        \
        return compose(passiveRows().at(Passive::name), Args{nullptr, 0, 0, params});    \
    }
TV2_SKILL_PASSIVE_TEXTS(TV2_DEFINE_PASSIVE_TEXT)
#undef TV2_DEFINE_PASSIVE_TEXT

const std::vector<std::pair<int, SkillUtils::PassiveTextFn>>& SkillUtils::getPassiveTextTable() {
    // Maps a passive's process id to its text function. Each id appears once, so the linear search
    // in getPassiveSkillText has at most one match and the order of entries does not matter.
    static const std::vector<std::pair<int, PassiveTextFn>> table = {
        {1, getPassiveStatus},           {2, getPassiveElementStatus},
        {3, getPassiveBadStateResist},   {4, getPassiveQBRejene},
        {5, getPassiveHcRecover},        {6, getPassiveStatusUpHpCondition},
        {9, getPassiveRandomDamageDec},  {11, getPassiveHpRecoverEnd},
        {13, getPassiveDropUp},          {14, getPassiveBadStateAdd},
        {15, getPassiveStartStatusUp},   {16, getPassiveQBRecoverEnd},
        {17, getPassiveDamageHpRecover}, {18, getPassiveDamageQBRecover},
        {19, getPassiveStatusUpQBCondition}, {20, getPassiveSparkUp},
        {21, getPassiveBcRecover},       {22, getPassiveHpRejene},
        {24, getPassiveAttackQBInc},     {26, getPassiveElementNumStatus},
        {30, getPassiveSparkGaugeQBInc}, {33, getPassiveSomethingDec},
        {36, getPassiveElementDamageDec}, {38, getPassiveQBDamageUp},
        {39, getPassiveQBEffectAdd},     {40, getPassiveRandomNotDie},
        {41, getPassiveDebuffResist},    {61, getPassiveLeaderSkillEffectAdd},
    };
    return table;
}

// Picks the text in a fixed order: the master row's own description, then the template for its
// process id, then an empty string.
std::string SkillUtils::getPassiveSkillText(const PassiveSkillMst* passive) {
    if (!passive) return std::string();
    // A written description wins outright, so the process id and parameters are not looked at for
    // such a passive.
    if (!passive->getDescription().empty()) return passive->getDescription();
    const auto& table = getPassiveTextTable();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [kind = passive->getProcessID()](const auto& e) { return e.first == kind; });
    // A process id without an entry is not an error; the passive just has no text.
    if (it == table.end()) return std::string();
    // Needs to be a named variable, because the text functions take a non-const reference. A list
    // that is too short is caught in compose and gives an empty string. For process id 4 and the
    // list "3", getPassiveQBRejene fills its count with 3.
    ParamList params = CommonUtils::split(passive->getProcessParamText(), ",");
    return it->second(params);
}

// Stats with the same percentage are merged into one phrase. HP 0, attack 20, defence 20, magic
// defence 10 and critical 0 give magic defence at 10, then attack and defence together at 20.
std::string SkillUtils::getStatusPercentText(int hp, int atk, int def, int mdef, int cri) {
    static const char* const kNames[] = {"SKILL_PARAM_HP", "SKILL_PARAM_ATK", "SKILL_PARAM_DEF", "SKILL_PARAM_MDEF",
                                         "SKILL_PARAM_CRITICAL"};
    // Must stay in step with kNames, as the two are matched by index. A difference in length fails
    // to compile, but a swapped order would silently label values with the wrong stat.
    const int values[] = {hp, atk, def, mdef, cri};
    return groupedPercentText(values, kNames, "SKILL_STATUS_PERCENT", TEXT_STATUS);
}

// Same grouping as the status text, over four drop kinds and with its own template and name
// placeholder.
std::string SkillUtils::getDropPercentText(int bc, int hc, int material, int zod) {
    static const char* const kNames[] = {"SKILL_PARAM_BC", "SKILL_PARAM_HC", "SKILL_PARAM_MATERIAL", "SKILL_PARAM_ZOD"};
    // Paired with kNames by index, so both need the same order.
    const int values[] = {bc, hc, material, zod};
    return groupedPercentText(values, kNames, "SKILL_DROP_PERCENT", TEXT_DROP);
}

// The first argument is not read: the text depends on the percentage alone, and 0 is printed like
// any other number.
std::string SkillUtils::getDamageTypePercentText(int, int percent) {
    return replaceText(getText("SKILL_DAMAGETYPE_PERCENT"), TEXT_PERCENT, std::to_string(percent));
}

// The arguments are switches, not amounts: anything above 0 lists the element, and its size does
// not matter. With 1, 0, 1, 0, 0, 0, 0 the result is the texts of elements 1 and 3 with the dot
// text between them.
std::string SkillUtils::getElementMultiText(int fire, int water, int tree, int thunder, int light, int dark,
                                            int none) {
    // Element numbers in listing order: none (0) comes last.
    const std::pair<int, int> elements[] = {{fire, 1}, {water, 2}, {tree, 3}, {thunder, 4},
                                            {light, 5}, {dark, 6}, {none, 0}};
    std::string out;
    bool first = true;
    for (auto [value, element] : elements) {
        // Zero and negative values both count as not listed; if none is positive the result is
        // empty.
        if (value <= 0) continue;
        // The separator goes in front of every listed element but the first, so skipped elements
        // leave no stray dots.
        if (!first) out += getText("SKILL_PARAM_DOT");
        out += getElementText(element);
        first = false;
    }
    return out;
}

// Serves the QB condition as well as the HP one, so the percentage is not tied to HP despite its
// name. 50 with "1" gives the half text plus the more text; 30 with "2" gives 30, the percent sign
// text and the less text.
std::string SkillUtils::getConditionText(int hpPercent, const std::string& moreOrLess) {
    std::string out;
    if (hpPercent == 100) {
        out = getText("SKILL_CONDITION_MAX");
    } else if (hpPercent == 50) {
        out = getText("SKILL_CONDITION_HALF");
    } else {
        out = std::to_string(hpPercent) + getText("SKILL_PARAM_PERCENT");
    }
    // At 100 the maximum text stands alone, as there is nothing above it. The flag is compared as
    // text, and any value other than "1" or "2" adds no ending.
    if (moreOrLess == "1" && hpPercent != 100) out += getText("SKILL_CONDITION_MORE");
    if (moreOrLess == "2") out += getText("SKILL_CONDITION_LESS");
    return out;
}

// As with passives, a text written in the master row takes precedence and the composed one is the
// fallback.
std::string SkillUtils::getActivateCondText(const ActivateCondMst* cond) {
    if (!cond) return std::string();
    if (!cond->getCondText().empty()) return cond->getCondText();
    const std::string& value = cond->getCondValue();
    // The type decides how the value is read: a sphere id for 1, a sphere category for 2, a unit
    // id for 3. An unknown type gives an empty string.
    switch (cond->getCondType()) {
        case 1: return getActiveCondSphereEquip(value);
        case 2: return getActiveCondSphereCategoryEquip(value);
        case 3: return getActiveCondPartyUnit(value);
        case 4: return getActiveCondPartyUnitSeries(value);
        default: return std::string();
    }
}

std::string SkillUtils::getActiveCondSphereEquip(const std::string& id) {
    // May find nothing. The sentence is then still built, with an empty name in place of the
    // sphere's, so the result is not an empty string as it is for a null condition.
    const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(_drv::stoi(id));
    return replaceText(getText("SKILL_CONDITION_SPHERE_EQUIP"), TEXT_TARGET, sphere ? sphere->getName() : "");
}

// The value here is a sphere type number, not an item id, so it goes through the type's text and
// needs no master row.
std::string SkillUtils::getActiveCondSphereCategoryEquip(const std::string& type) {
    return replaceText(getText("SKILL_CONDITION_SPHERE_CATEGORY"), TEXT_TARGET,
                       ItemUtils::getSphereTypeText(_drv::stoi(type)));
}

std::string SkillUtils::getActiveCondPartyUnit(const std::string& id) {
    // An id without a unit is handled as for spheres: the template text with an empty name.
    const UnitMst* unit = UnitMstList::shared()->getObject(_drv::stoi(id));
    return replaceText(getText("SKILL_CONDITION_UNIT_PARTY"), TEXT_TARGET, unit ? unit->getUnitName() : "");
}

std::string SkillUtils::getActiveCondPartyUnitSeries(const std::string&) { return std::string(); }

// Splits the description into lines for the panel, one per comma-separated entry, each with its
// own icon. Unlike getPassiveSkillText it does not fall back to the templates. A null passive
// gives an empty list.
SkillUtils::DescList SkillUtils::createPassiveSkillDescInfoList(const PassiveSkillMst* passive) {
    DescList out;
    if (!passive) return out;
    for (const std::string& entry : CommonUtils::parseList(passive->getDescription(), ",")) {
        // Bound by value and not const, so the words can be moved into the line further down.
        auto [iconId, words] = splitIconAndText(entry);
        auto line = engine::adoptRef(new SkillDescInfo());
        line->passiveType = passive->getProcessID();
        line->iconId = iconId;
        // Worked out per line, because the icon can differ between entries; the check for negative
        // values looks at the whole passive and gives the same answer for each of its lines.
        line->descType = getPassiveDescType(iconId, passive);
        // Leaves words empty-handed, so nothing after this may read it.
        line->text = std::move(words);
        out.pushBack(line.get());
    }
    return out;
}

// Type 2 overrides the icon when a listed process id has at least one value below zero. Process id
// 6 with values 10 and -5 gives 2; with 10 and 5 the icon decides. A null passive is allowed and
// also leaves it to the icon.
int SkillUtils::getPassiveDescType(int iconId, const PassiveSkillMst* passive) {
    if (passive && hasNegativeValueKind(passive->getProcessID())) {
        const std::vector<int> values = passive->getExpandProcessParam().valueList;
        // One negative value is enough, even if the others are positive. With no values at all
        // any_of is false and the icon decides.
        if (std::any_of(values.begin(), values.end(), [](int v) { return v < 0; })) return 2;
    }
    return getDescType(iconId);
}

// The target is the third parameter, at index 2. A shorter list gives 0 instead of reading past
// its end.
int SkillUtils::getTargetType(const ParamList& params) { return params.size() >= 3 ? _drv::stoi(params[2]) : 0; }

// The range is the fourth parameter, checked separately from the target: "10,20,1,2" gives target
// 1 and range 2, while "10,20,1" gives target 1 and range 0.
int SkillUtils::getRangeType(const ParamList& params) { return params.size() >= 4 ? _drv::stoi(params[3]) : 0; }
