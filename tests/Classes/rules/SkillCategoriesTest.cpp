// The skill effect and passive categories and the skill icon tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "rules/SkillUtils.h"

namespace {

using Values = std::vector<int>;
using Pred = std::function<bool(int, Values)>;

// One predicate: the ids that hold with every value above 0, and the ones
// among them that hold with every value 0 (the ones without a value test).
struct Category {
    // Printed with the id when a comparison fails, which is the only way to tell the rows of a
    // table apart.
    const char* name;
    Pred pred;
    std::vector<int> ids;
    // A subset of ids. An id that is in ids but not here needs a value above 0 to hold.
    std::vector<int> idsWithoutValues;
};

// Gives a predicate that takes only an id the same signature as those that also read values, so
// both kinds fit into one table. The values are dropped, which is why the rows built with it list
// the same ids twice.
template <class F>
Pred byId(F f) {
    return [f](int id, const Values&) { return f(id); };
}

// Order and duplicates in the list do not matter, so the tables may list their ids in whatever
// order reads best.
bool listed(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void expectCategories(const std::vector<Category>& table, int lastId) {
    // Eight values reach past the sixth position, the furthest one that the position test below
    // needs, so no id fails here merely because the list is too short.
    const Values ones(8, 1);
    const Values zeros(8, 0);
    for (const Category& c : table) {
        // Starts below the first id and ends two past the last, so a predicate that also accepts
        // 0, a negative id or the next id is caught. With lastId 65 the loop runs from -1 to 67.
        for (int id = -1; id <= lastId + 2; ++id) {
            // Comparing for equality checks both directions at once: a listed id must hold and an
            // unlisted one must not.
            EXPECT_EQ(c.pred(id, ones), listed(c.ids, id)) << c.name << " " << id;
            EXPECT_EQ(c.pred(id, zeros), listed(c.idsWithoutValues, id)) << c.name << " " << id << " with zeros";
        }
    }
}

TEST(SkillCategories, EveryEffectPredicateHoldsForItsIdsAndNoNeighbour) {
    using S = SkillUtils;
    const std::vector<int> attack = {1, 15, 24, 25, 26, 36, 37};
    // The attack ids plus 14, the one id that depends on whether random attacks are counted.
    const std::vector<int> attackAndRandom = {1, 14, 15, 24, 25, 26, 36, 37};
    // isAttackCmd goes through lambdas because it is called both with and without its second
    // argument; the first and third rows expect the same ids, so leaving the argument out acts
    // like false. Categories may overlap, as 50 counts as attack, defence and critical. In a row
    // with two different lists the value test applies to some ids only: isAddCritical accepts 42
    // with zeros but 50 only with a value above 0.
    const std::vector<Category> table = {
        {"isAttackCmd", byId([](int id) { return S::isAttackCmd(id); }), attack, attack},
        {"isAttackCmd counting random", byId([](int id) { return S::isAttackCmd(id, true); }), attackAndRandom,
         attackAndRandom},
        {"isAttackCmd not counting random", byId([](int id) { return S::isAttackCmd(id, false); }), attack, attack},
        {"isAddAttack", byId(S::isAddAttack), attackAndRandom, attackAndRandom},
        {"isAddAtkUp", S::isAddAtkUp, {5, 50, 6, 22}, {}},
        {"isAddDefUp", S::isAddDefUp, {5, 50, 6, 22}, {}},
        {"isAddMDefUp", S::isAddMDefUp, {5, 50, 6, 22}, {}},
        {"isAddQB", byId(S::isAddQB), {4, 19, 20, 28, 41, 46, 55}, {4, 19, 20, 28, 41, 46, 55}},
        {"isAddCritical", S::isAddCritical, {42, 50}, {42}},
        {"isAddSpark", byId(S::isAddSpark), {21, 54}, {21, 54}},
        {"isAddDamageUp", byId(S::isAddDamageUp), {35, 43}, {35, 43}},
        {"isAddElement", byId(S::isAddElement), {27}, {27}},
        {"isAddHPRecover", byId(S::isAddHPRecover), {2, 3, 52, 53, 56}, {2, 3, 52, 53, 56}},
        {"isAddAntiAilment", byId(S::isAddAntiAilment), {11, 32}, {11, 32}},
        {"isAddDamageReduce", byId(S::isAddDamageReduce), {16, 18, 58, 65}, {16, 18, 58, 65}},
        {"isAddDropUp", S::isAddDropUp, {7, 21}, {7}},
        {"isAddAilment", byId(S::isAddAilment), {10, 12, 33, 40}, {10, 12, 33, 40}},
        {"isAddOther", byId(S::isAddOther), {8, 9, 13, 17, 23, 34, 47, 49, 57, 61, 62, 63, 64},
         {8, 9, 13, 17, 23, 34, 47, 49, 57, 61, 62, 63, 64}},
    };
    expectCategories(table, 65);
}

TEST(SkillCategories, EveryPassivePredicateHoldsForItsKindsAndNoNeighbour) {
    using S = SkillUtils;
    // Named because isPassiveOther has no value test and needs the same long list in both columns.
    const std::vector<int> other = {5,  25, 26, 34, 39, 40, 42, 44, 46, 48, 50, 52,
                                    53, 54, 57, 61, 62, 63, 64, 65, 66, 67, 69};
    // Kinds can belong to several categories: 1 is in all five status rows, and 20 and 59 count as
    // spark and as drop. For drop, 7 and 13 hold with zeros, while 20 and 59 need a value above 0.
    // The status rows expect nothing with zeros, so each of their kinds depends on its values.
    const std::vector<Category> table = {
        {"isPassiveAtkUp", S::isPassiveAtkUp, {1, 6, 15, 19, 2, 29, 60, 70}, {}},
        {"isPassiveDefUp", S::isPassiveDefUp, {1, 6, 15, 19, 2, 70, 29, 60}, {}},
        {"isPassiveMDefUp", S::isPassiveMDefUp, {1, 6, 15, 19, 2, 70, 29, 60}, {}},
        {"isPassiveHPUp", S::isPassiveHPUp, {1, 2, 70}, {}},
        {"isPassiveAllUp", S::isPassiveAllUp, {1, 2, 70}, {}},
        {"isPassiveQB", byId(S::isPassiveQB), {4, 8, 16, 18, 21, 24, 30, 31, 43, 45, 47, 49, 51},
         {4, 8, 16, 18, 21, 24, 30, 31, 43, 45, 47, 49, 51}},
        {"isPassiveCritical", byId(S::isPassiveCritical), {23}, {23}},
        {"isPassiveSpark", byId(S::isPassiveSpark), {20, 59}, {20, 59}},
        {"isPassiveDamageUp", byId(S::isPassiveDamageUp), {32, 38, 58}, {32, 38, 58}},
        {"isPassiveHPRecover", byId(S::isPassiveHPRecover), {10, 11, 12, 17, 22, 56}, {10, 11, 12, 17, 22, 56}},
        {"isPassiveAilmentResist", byId(S::isPassiveAilmentResist), {3, 41}, {3, 41}},
        {"isPassiveDamageReduce", byId(S::isPassiveDamageReduce), {9, 27, 28, 33, 35, 36, 37, 68},
         {9, 27, 28, 33, 35, 36, 37, 68}},
        {"isPassiveDropUp", S::isPassiveDropUp, {7, 13, 20, 59}, {7, 13}},
        {"isPassiveExpUp", byId(S::isPassiveExpUp), {55}, {55}},
        {"isPassiveAilment", byId(S::isPassiveAilment), {14}, {14}},
        {"isPassiveOther", byId(S::isPassiveOther), other, other},
    };
    expectCategories(table, 70);
}

// Each value test reads its own position: only that value above 0 passes.
TEST(SkillCategories, ValueTestsReadTheirPositionAndAShortListFails) {
    using S = SkillUtils;
    struct Case {
        const char* name;
        Pred pred;
        int id;
        // May be shorter than the position that the predicate reads, which has to give false and
        // not a read past the end.
        Values values;
        bool expected;
    };
    // The position depends on the id as well as on the predicate. For attack, id 50 reads the
    // first value, so {0, 30} fails, while id 6 reads the second, so the same list passes. A
    // negative value counts like 0: id 5 with {-4, 9} fails. isPassiveAllUp wants every one of its
    // four values above 0: kind 1 takes the first four, kind 2 skips the first value, so {0, 10,
    // 10, 10, 10} passes.
    const Case cases[] = {
        {"isAddAtkUp", S::isAddAtkUp, 50, {0, 30}, false},
        {"isAddAtkUp", S::isAddAtkUp, 6, {0, 30}, true},
        {"isAddAtkUp", S::isAddAtkUp, 5, {30}, true},
        {"isAddAtkUp", S::isAddAtkUp, 6, {5}, false},
        {"isAddAtkUp", S::isAddAtkUp, 22, {}, false},
        {"isAddAtkUp", S::isAddAtkUp, 5, {-4, 9}, false},
        {"isAddDefUp", S::isAddDefUp, 50, {0, 9}, true},
        {"isAddDefUp", S::isAddDefUp, 22, {0, 9}, false},
        {"isAddDefUp", S::isAddDefUp, 22, {0, 0, 9}, true},
        {"isAddMDefUp", S::isAddMDefUp, 5, {0, 0, 9}, true},
        {"isAddMDefUp", S::isAddMDefUp, 6, {0, 0, 9}, false},
        {"isAddMDefUp", S::isAddMDefUp, 6, {0, 0, 0, 9}, true},
        {"isAddCritical", S::isAddCritical, 50, {0, 0, 0, 1}, true},
        {"isAddCritical", S::isAddCritical, 50, {1, 1, 1}, false},
        {"isAddDropUp", S::isAddDropUp, 21, {99, 0, 0, 0, 0}, false},
        {"isAddDropUp", S::isAddDropUp, 21, {0, 0, 0, 0, 3}, true},
        {"isAddDropUp", S::isAddDropUp, 21, {0, 1}, true},
        {"isPassiveAtkUp", S::isPassiveAtkUp, 19, {1}, true},
        {"isPassiveAtkUp", S::isPassiveAtkUp, 29, {1}, false},
        {"isPassiveAtkUp", S::isPassiveAtkUp, 70, {0, 1}, true},
        {"isPassiveDefUp", S::isPassiveDefUp, 29, {0, 0, 0, 15}, true},
        {"isPassiveDefUp", S::isPassiveDefUp, 29, {0, 0, 15}, false},
        {"isPassiveDefUp", S::isPassiveDefUp, 2, {0, 0, 15}, true},
        {"isPassiveMDefUp", S::isPassiveMDefUp, 29, {0, 0, 0, 0, 0, 10}, true},
        {"isPassiveMDefUp", S::isPassiveMDefUp, 60, {0, 0, 0, 0, 10}, false},
        {"isPassiveMDefUp", S::isPassiveMDefUp, 70, {0, 0, 0, 10}, true},
        {"isPassiveHPUp", S::isPassiveHPUp, 1, {0, 0, 0, 1}, true},
        {"isPassiveHPUp", S::isPassiveHPUp, 2, {0, 0, 0, 1}, false},
        {"isPassiveHPUp", S::isPassiveHPUp, 70, {0, 0, 0, 0, 1}, true},
        {"isPassiveAllUp", S::isPassiveAllUp, 1, {10, 10, 10, 0}, false},
        {"isPassiveAllUp", S::isPassiveAllUp, 1, {10, 10, 10, 10}, true},
        {"isPassiveAllUp", S::isPassiveAllUp, 1, {10, 10, 10}, false},
        {"isPassiveAllUp", S::isPassiveAllUp, 2, {0, 10, 10, 10, 10}, true},
        {"isPassiveAllUp", S::isPassiveAllUp, 70, {10, 10, 10, 10, 0}, false},
        {"isPassiveDropUp", S::isPassiveDropUp, 59, {5, 0, 0, 0, 0}, false},
        {"isPassiveDropUp", S::isPassiveDropUp, 20, {0, 0, 0, 2}, true},
    };
    for (const Case& c : cases) {
        // The number of values is part of the message because some cases share name and id and
        // differ only in their list.
        EXPECT_EQ(c.pred(c.id, c.values), c.expected) << c.name << " " << c.id << " of " << c.values.size();
    }
}

TEST(SkillCategories, TheIconTablesMatchTheirListsEntryByEntry) {
    // Entry 0 belongs to id 1, so id 65 reads the last entry, 10. Ids 61 to 64 hold 0, the same
    // result as an id outside the table.
    const int cmd[] = {14, 7, 7, 6, 1, 1, 3, 7, 1, 1, 7, 4, 7, 14, 14, 10, 5, 10, 6, 6, 11, 1,
                       13, 14, 14, 14, 13, 6, 14, 14, 14, 7, 4, 4, 13, 14, 14, 14, 14, 4, 6, 2, 13, 10,
                       14, 6, 10, 4, 5, 1, 14, 7, 7, 11, 7, 7, 1, 10, 14, 14, 0, 0, 0, 0, 10};
    const int passive[] = {1, 1, 5, 6, 7, 1, 3, 6, 10, 7, 7, 7, 3, 4, 1, 6, 7, 6, 1, 11, 6, 7, 2, 6,
                           13, 1, 10, 10, 1, 6, 6, 13, 10, 19, 10, 10, 10, 13, 19, 7, 5, 19, 6, 19, 6, 19, 6, 19,
                           6, 19, 6, 19, 19, 19, 19, 7, 13, 13, 11, 13, 19, 4, 4, 19, 10, 10, 19, 10, 10, 1};
    // These stop the test when a count differs from its list; the loops below run up to the count
    // and would otherwise read past the end of the array.
    ASSERT_EQ(std::size(cmd), static_cast<size_t>(SkillUtils::kCmdIconCount));
    ASSERT_EQ(std::size(passive), static_cast<size_t>(SkillUtils::kPassiveIconCount));
    for (int id = 1; id <= SkillUtils::kCmdIconCount; ++id) EXPECT_EQ(SkillUtils::getCmdIconIndex(id), cmd[id - 1]) << id;
    for (int kind = 1; kind <= SkillUtils::kPassiveIconCount; ++kind)
        EXPECT_EQ(SkillUtils::getPassiveIconIndex(kind), passive[kind - 1]) << kind;

    struct Case { int (*lookup)(int); int id, expected; };
    // The two lookups fall back to different values: 0 for an effect id outside the table and 19
    // for a passive kind outside it. Since 19 also stands inside the passive table, that result
    // alone does not show that a kind is unknown. The last valid ids, 65 and 70, are here too, to
    // pin the edge from the inside.
    const Case outside[] = {
        {SkillUtils::getCmdIconIndex, 0, 0},      {SkillUtils::getCmdIconIndex, 61, 0},
        {SkillUtils::getCmdIconIndex, 66, 0},     {SkillUtils::getCmdIconIndex, 65, 10},
        {SkillUtils::getCmdIconIndex, -3, 0},     {SkillUtils::getPassiveIconIndex, 70, 1},
        {SkillUtils::getPassiveIconIndex, 71, 19}, {SkillUtils::getPassiveIconIndex, 0, 19},
        {SkillUtils::getPassiveIconIndex, -1, 19},
    };
    // The table holds both lookups as plain function pointers, so one loop covers both.
    for (const Case& c : outside) EXPECT_EQ(c.lookup(c.id), c.expected) << c.id;
}

}  // namespace
