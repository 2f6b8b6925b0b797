// SkillUtils: the effect and passive categories and the skill icon tables.
#include <algorithm>
#include <vector>

#include "rules/SkillUtils.h"

namespace {

// How a group's ids test the values: not at all, any position of the range
// above 0, or every one of them.
enum class Values { None, Any, All };

// Ids sharing one value test; positions count from 1.
struct IdGroup {
    std::vector<int> ids;
    Values test = Values::None;
    // The range is inclusive at both ends. Both stay 0 for Values::None, which never reads them.
    int first = 0;
    int last = 0;
};

using CategoryRow = std::vector<IdGroup>;

// A position outside the list counts as not above 0, so a short value list fails the test instead
// of being read past its end.
bool valueAbove0(const std::vector<int>& values, int position) {
    return position >= 1 && static_cast<size_t>(position) <= values.size() && values[static_cast<size_t>(position) - 1] > 0;
}

// The id must be in the group before its values matter; the value test can only narrow the match.
bool groupHolds(const IdGroup& g, int id, const std::vector<int>& values) {
    if (std::find(g.ids.begin(), g.ids.end(), id) == g.ids.end()) return false;
    switch (g.test) {
        case Values::None: return true;
        case Values::Any:
            // One hit is enough: for positions 2 to 5, the values 0, 0, 0, 3 pass through position
            // 4.
            for (int k = g.first; k <= g.last; ++k)
                if (valueAbove0(values, k)) return true;
            return false;
        case Values::All:
            // One miss is enough to fail: for positions 1 to 4, the values 10, 10, 10 fail because
            // position 4 is absent.
            for (int k = g.first; k <= g.last; ++k)
                if (!valueAbove0(values, k)) return false;
            return true;
    }
    return false;
}

// The groups of a row are alternatives, so one id can be listed with a value test while another in
// the same row needs none.
bool rowHolds(const CategoryRow& row, int id, const std::vector<int>& values) {
    for (const IdGroup& g : row)
        if (groupHolds(g, id, values)) return true;
    return false;
}

IdGroup ids(std::vector<int> list) { return {std::move(list), Values::None, 0, 0}; }
// A range of a single position, where Any and All would give the same answer.
IdGroup value(std::vector<int> list, int position) { return {std::move(list), Values::Any, position, position}; }
IdGroup anyOf(std::vector<int> list, int first, int last) { return {std::move(list), Values::Any, first, last}; }
IdGroup allOf(std::vector<int> list, int first, int last) { return {std::move(list), Values::All, first, last}; }

// One row per category, in the order of SkillUtils::EffectCategory.
const std::vector<CategoryRow>& effectTable() {
    // Built on the first call and kept. The category's number is the row index, so a row added,
    // removed or moved here needs the same change in the enum. An id may stand in several rows: 50
    // with the values 0, 0, 0, 5 is not AtkUp but is Critical, through position 4.
    static const std::vector<CategoryRow> table = {
        {ids({1, 15, 24, 25, 26, 36, 37})},                      // AttackCmd
        {ids({1, 14, 15, 24, 25, 26, 36, 37})},                  // AddAttack
        {value({5, 50}, 1), value({6, 22}, 2)},                  // AtkUp
        {value({5, 50}, 2), value({6, 22}, 3)},                  // DefUp
        {value({5, 50}, 3), value({6, 22}, 4)},                  // MDefUp
        {ids({4, 19, 20, 28, 41, 46, 55})},                      // QB
        {ids({42}), value({50}, 4)},                             // Critical
        {ids({21, 54})},                                         // Spark
        {ids({35, 43})},                                         // DamageUp
        {ids({27})},                                             // Element
        {ids({2, 3, 52, 53, 56})},                               // HPRecover
        {ids({11, 32})},                                         // AntiAilment
        {ids({16, 18, 58, 65})},                                 // DamageReduce
        {ids({7}), anyOf({21}, 2, 5)},                           // DropUp
        {ids({10, 12, 33, 40})},                                 // Ailment
        {ids({8, 9, 13, 17, 23, 34, 47, 49, 57, 61, 62, 63, 64})},  // Other
    };
    return table;
}

// One row per category, in the order of SkillUtils::PassiveCategory.
const std::vector<CategoryRow>& passiveTable() {
    // The position of a stat depends on the kind: attack, defence and magic defence are at 1, 2, 3
    // for kind 1, at 2, 3, 4 for kind 70, and at 2, 4, 6 for kind 60. A new kind must go into the
    // group that matches its own layout.
    static const std::vector<CategoryRow> table = {
        {value({1, 6, 15, 19}, 1), value({2, 29, 60, 70}, 2)},                   // AtkUp
        {value({1, 6, 15, 19}, 2), value({2, 70}, 3), value({29, 60}, 4)},       // DefUp
        {value({1, 6, 15, 19}, 3), value({2, 70}, 4), value({29, 60}, 6)},       // MDefUp
        {value({1}, 4), value({2, 70}, 5)},                                      // HPUp
        {allOf({1}, 1, 4), allOf({2, 70}, 2, 5)},                                // AllUp
        {ids({4, 8, 16, 18, 21, 24, 30, 31, 43, 45, 47, 49, 51})},               // QB
        {ids({23})},                                                             // Critical
        {ids({20, 59})},                                                         // Spark
        {ids({32, 38, 58})},                                                     // DamageUp
        {ids({10, 11, 12, 17, 22, 56})},                                         // HPRecover
        {ids({3, 41})},                                                          // AilmentResist
        {ids({9, 27, 28, 33, 35, 36, 37, 68})},                                  // DamageReduce
        {ids({7, 13}), anyOf({20, 59}, 2, 5)},                                   // DropUp
        {ids({55})},                                                             // ExpUp
        {ids({14})},                                                             // Ailment
        {ids({5, 25, 26, 34, 39, 40, 42, 44, 46, 48, 50, 52, 53, 54, 57, 61, 62, 63, 64, 65, 66, 67, 69})},  // Other
    };
    return table;
}

// With this empty list each Any or All group fails, so it may be passed only for categories whose
// rows are made of plain ids groups. If such a row gains a value test, its wrapper has to start
// taking values.
const std::vector<int> kNoValues;

}  // namespace

// Entry 0 belongs to id 1, so the order is the data: id 1 gives 14 and id 2 gives 7. Ids 61 to 64
// hold 0, the same number an id out of range gets.
const signed char SkillUtils::kCmdIcons[kCmdIconCount] = {
    14, 7, 7, 6, 1, 1, 3, 7, 1, 1, 7, 4, 7, 14, 14, 10, 5, 10, 6, 6, 11, 1, 13, 14, 14, 14, 13, 6, 14, 14, 14, 7, 4,
    4, 13, 14, 14, 14, 14, 4, 6, 2, 13, 10, 14, 6, 10, 4, 5, 1, 14, 7, 7, 11, 7, 7, 1, 10, 14, 14, 0, 0, 0, 0, 10};

// Also shifted by one: kind 3 gives 5. Some kinds, such as 34, hold 19, which is the answer for an
// unknown kind too.
const signed char SkillUtils::kPassiveIcons[kPassiveIconCount] = {
    1, 1, 5, 6, 7, 1, 3, 6, 10, 7, 7, 7, 3, 4, 1, 6, 7, 6, 1, 11, 6, 7, 2, 6, 13, 1, 10, 10, 1, 6, 6, 13, 10, 19, 10,
    10, 10, 13, 19, 7, 5, 19, 6, 19, 6, 19, 6, 19, 6, 19, 6, 19, 19, 19, 19, 7, 13, 13, 11, 13, 19, 4, 4, 19, 10, 10,
    19, 10, 10, 1};

bool SkillUtils::isEffect(EffectCategory category, int id, const std::vector<int>& values) {
    const auto& table = effectTable();
    const size_t row = static_cast<size_t>(category);
    // A category past the table's end matches nothing, and a negative one becomes a huge index in
    // the cast and fails the same test.
    return row < table.size() && rowHolds(table[row], id, values);
}

bool SkillUtils::isPassive(PassiveCategory category, int kind, const std::vector<int>& values) {
    const auto& table = passiveTable();
    const size_t row = static_cast<size_t>(category);
    return row < table.size() && rowHolds(table[row], kind, values);
}

// The two rows differ only in id 14, so countRandom changes the answer for that id alone.
bool SkillUtils::isAttackCmd(int id, bool countRandom) {
    return isEffect(countRandom ? EffectCategory::AddAttack : EffectCategory::AttackCmd, id, kNoValues);
}
bool SkillUtils::isAddAttack(int id) { return isEffect(EffectCategory::AddAttack, id, kNoValues); }
// The values must be in the order of the effect's own parameters: position 1 is read for ids 5 and
// 50, position 2 for 6 and 22. An empty list makes this false for every id.
bool SkillUtils::isAddAtkUp(int id, std::vector<int> v) { return isEffect(EffectCategory::AtkUp, id, v); }
bool SkillUtils::isAddDefUp(int id, std::vector<int> v) { return isEffect(EffectCategory::DefUp, id, v); }
bool SkillUtils::isAddMDefUp(int id, std::vector<int> v) { return isEffect(EffectCategory::MDefUp, id, v); }
bool SkillUtils::isAddQB(int id) { return isEffect(EffectCategory::QB, id, kNoValues); }
// Id 42 passes whatever the values are; id 50 needs position 4 above 0.
bool SkillUtils::isAddCritical(int id, std::vector<int> v) { return isEffect(EffectCategory::Critical, id, v); }
bool SkillUtils::isAddSpark(int id) { return isEffect(EffectCategory::Spark, id, kNoValues); }
bool SkillUtils::isAddDamageUp(int id) { return isEffect(EffectCategory::DamageUp, id, kNoValues); }
bool SkillUtils::isAddElement(int id) { return isEffect(EffectCategory::Element, id, kNoValues); }
bool SkillUtils::isAddHPRecover(int id) { return isEffect(EffectCategory::HPRecover, id, kNoValues); }
bool SkillUtils::isAddAntiAilment(int id) { return isEffect(EffectCategory::AntiAilment, id, kNoValues); }
bool SkillUtils::isAddDamageReduce(int id) { return isEffect(EffectCategory::DamageReduce, id, kNoValues); }
// Id 7 passes without values, while id 21 needs one of positions 2 to 5 above 0. Id 21 is also
// Spark, whatever its values.
bool SkillUtils::isAddDropUp(int id, std::vector<int> v) { return isEffect(EffectCategory::DropUp, id, v); }
bool SkillUtils::isAddAilment(int id) { return isEffect(EffectCategory::Ailment, id, kNoValues); }
// This is a list of its own, not the remainder of the others: id 29 stands in no row, so it is not
// Other either. A new id belongs nowhere until it is added to a row.
bool SkillUtils::isAddOther(int id) { return isEffect(EffectCategory::Other, id, kNoValues); }

bool SkillUtils::isPassiveAtkUp(int kind, std::vector<int> v) { return isPassive(PassiveCategory::AtkUp, kind, v); }
bool SkillUtils::isPassiveDefUp(int kind, std::vector<int> v) { return isPassive(PassiveCategory::DefUp, kind, v); }
bool SkillUtils::isPassiveMDefUp(int kind, std::vector<int> v) { return isPassive(PassiveCategory::MDefUp, kind, v); }
bool SkillUtils::isPassiveHPUp(int kind, std::vector<int> v) { return isPassive(PassiveCategory::HPUp, kind, v); }
// The positions required here are the ones the attack, defence, magic defence and HP checks read,
// so a kind that passes also passes those four. A caller that wants a single label has to ask for
// AllUp first.
bool SkillUtils::isPassiveAllUp(int kind, std::vector<int> v) { return isPassive(PassiveCategory::AllUp, kind, v); }
bool SkillUtils::isPassiveQB(int kind) { return isPassive(PassiveCategory::QB, kind, kNoValues); }
bool SkillUtils::isPassiveCritical(int kind) { return isPassive(PassiveCategory::Critical, kind, kNoValues); }
bool SkillUtils::isPassiveSpark(int kind) { return isPassive(PassiveCategory::Spark, kind, kNoValues); }
bool SkillUtils::isPassiveDamageUp(int kind) { return isPassive(PassiveCategory::DamageUp, kind, kNoValues); }
bool SkillUtils::isPassiveHPRecover(int kind) { return isPassive(PassiveCategory::HPRecover, kind, kNoValues); }
bool SkillUtils::isPassiveAilmentResist(int kind) {
    return isPassive(PassiveCategory::AilmentResist, kind, kNoValues);
}
bool SkillUtils::isPassiveDamageReduce(int kind) { return isPassive(PassiveCategory::DamageReduce, kind, kNoValues); }
// Kinds 7 and 13 pass by kind alone; 20 and 59 need one of positions 2 to 5 above 0 and count as
// Spark in any case.
bool SkillUtils::isPassiveDropUp(int kind, std::vector<int> v) { return isPassive(PassiveCategory::DropUp, kind, v); }
bool SkillUtils::isPassiveExpUp(int kind) { return isPassive(PassiveCategory::ExpUp, kind, kNoValues); }
bool SkillUtils::isPassiveAilment(int kind) { return isPassive(PassiveCategory::Ailment, kind, kNoValues); }
// Listed explicitly as well: a kind 1 passive with no value above 0 falls in no category, not in
// this one.
bool SkillUtils::isPassiveOther(int kind) { return isPassive(PassiveCategory::Other, kind, kNoValues); }

// The bounds are checked before the shift to a zero-based index, so id 0 and ids past the table
// give 0.
int SkillUtils::getCmdIconIndex(int id) { return id >= 1 && id <= kCmdIconCount ? kCmdIcons[id - 1] : 0; }

int SkillUtils::getPassiveIconIndex(int kind) {
    // The fallback here is 19, not the 0 of the command icons, so the two results cannot share one
    // test for an unknown id.
    return kind >= 1 && kind <= kPassiveIconCount ? kPassiveIcons[kind - 1] : 19;
}
