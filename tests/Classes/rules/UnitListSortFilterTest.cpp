// The unit lists' sorting by the sort state and their filtering by the
// filter keys, over fixture units, arms, skills and leader skills.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserState.h"
#include "rules/UnitUtils.h"
#include "ui/TextManager.h"

namespace {

using List = UnitUtils::UnitStatusList;
using Record = engine::RefPtr<UnitStatusInfo>;

// Unit 100 is plain: kind 1, no role, sex 1, no skills. Skills: 1 a range-1
// attack, 2 a range-2 attack, 3 a range-4 attack, 4 the random attack
// (process 14), 5 a heal, 6 an effect of no category (process 99); 7, 8 and
// 9 range-1 attacks of physical share 80, 20 and 50; 10 has no level row.
class UnitListTest : public RulesFixture {
protected:
    // The sort and filter state is a shared object that outlives a test, so it is put back to no
    // filter keys, sort state 0 and order 0 before each one. Tests then set only what they are
    // about.
    void SetUp() override {
        RulesFixture::SetUp();
        unit(100, [](UnitMst&) {});
        // In these process texts the first number is the process and the fourth the range:
        // "1:0:0:4:100" is an attack of range 4. The second argument splits the attack, with the
        // physical share first.
        skill(1, "1:0:0:1:100");
        skill(2, "1:0:0:2:100");
        skill(3, "1:0:0:4:100");
        skill(4, "14:0:0:1:100");
        skill(5, "2:0:0:1:50");
        skill(6, "99:0:0:1:50");
        skill(7, "1:0:0:1:100", "80,20");
        skill(8, "1:0:0:1:100", "20,80");
        skill(9, "1:0:0:1:100", "50,50");
        skill(10, "");
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        UnitStatusSortInfo::shared()->setSortState(0);
        UnitStatusSortInfo::shared()->setOrderFlg(0);
    }
    // Resets the shared state again so that nothing leaks into other fixtures, and empties the
    // release pool before the base fixture takes its own things down.
    void TearDown() override {
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        UnitStatusSortInfo::shared()->setSortState(0);
        UnitStatusSortInfo::shared()->setOrderFlg(0);
        engine::AutoreleasePool::getInstance()->clear();
        RulesFixture::TearDown();
    }

    // Kind 1 and sex 1 are set before edit runs, so a test can override them, and the row joins
    // the list only once it is complete.
    static UnitMst* unit(int id, const std::function<void(UnitMst&)>& edit) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setKind(1);
        row->setSex(1);
        edit(*row);
        UnitMstList::shared()->addObject(row);
        return row;
    }
    // Arms are stored under their id, and ids from 5000 up keep them apart from the unit ids used
    // here. A record reaches them through a user unit id of "-1" or "-2".
    static ArmsMst* arms(int id, const std::function<void(ArmsMst&)>& edit) {
        auto* row = new ArmsMst();
        row->setArmsID(id);
        row->setKind(1);
        edit(*row);
        ArmsMstList::shared()->addObject(id, row);
        return row;
    }
    // A skill with its level-1 row (none for an empty process text).
    static void skill(int id, const std::string& process, const std::string& partition = "") {
        auto* s = new SkillMst();
        s->setSkillID(id);
        s->setAtkPartitionText(partition);
        SkillMstList::shared()->storeRecord(s);
        if (process.empty()) return;
        auto* level = new SkillLevelMst();
        level->setSkillID(id);
        // Only level 1 gets a row, matching the skill levels that record() sets. A unit with a
        // higher skill level therefore finds no row, which one of the last cases uses.
        level->setLv(1);
        level->setProcessParamText(process);
        SkillLevelMstList::shared()->storeRecord(level);
    }
    // The kind is stored as the process id, and the values stay as text whose positions depend on
    // that process.
    static void passive(int id, int kind, const std::string& values) {
        auto* p = new PassiveSkillMst();
        p->setPassiveSkillID(id);
        p->setProcessID(kind);
        p->setProcessParamText(values);
        PassiveSkillMstList::shared()->storeRecord(p);
    }
    static void leader(int id, const std::string& passives) {
        auto* l = new LeaderSkillMst();
        l->setLeaderSkillID(id);
        l->setPassiveSkillIDList(passives);
        LeaderSkillMstList::shared()->addObject(l);
    }
    // Builds an entry that passes an empty filter. The defaults matter to the key table: level 10
    // of 50 is below the maximum, and element 1 and rarity 3 stay clear of keys meant for others.
    // Edit runs last and may replace any of them.
    static Record record(const std::string& userUnitID, int unitID,
                         const std::function<void(UnitStatusInfo&)>& edit = {}) {
        // The cast gives the null pointer a type so that the intended constructor is chosen.
        // adoptRef takes over the reference that new starts with, so no extra release is needed.
        Record r = engine::adoptRef(new UnitStatusInfo(static_cast<UserUnitInfo*>(nullptr), 1));
        r->setUserUnitID(userUnitID);
        r->setUnitID(unitID);
        r->setElement(1);
        r->setRare(3);
        r->setLv(10);
        r->setMaxLv(50);
        r->setQbSkillLv(1);
        r->setSqbSkillLv(1);
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (edit) edit(*r);
        return r;
    }
    static List listOf(const std::vector<Record>& records) {
        List list;
        for (const Record& r : records) list.pushBack(r.get());
        return list;
    }
    // Replaces the whole filter state rather than adding to it. Keys in the list are stored as
    // true and win over extra, which is the way to store a key as false.
    static void filterOn(std::initializer_list<int> keys, std::map<int, bool> extra = {}) {
        for (int key : keys) extra[key] = true;
        UnitStatusSortInfo::shared()->setFilterState(extra);
    }
    // Both ends are included: 1 to 104 stores 104 keys.
    static void filterRange(int first, int last, std::map<int, bool> extra = {}) {
        for (int key = first; key <= last; ++key) extra[key] = true;
        UnitStatusSortInfo::shared()->setFilterState(extra);
    }
    // Runs the real filter over a list of one entry, so the result has size 1 when the entry is
    // kept and 0 when it is hidden.
    static bool shown(const Record& r) { return UnitUtils::filterUnitStatusList(listOf({r})).size() == 1; }
    // Reduces a list to its user unit ids, in order, so that whole orderings can be compared at
    // once.
    static std::vector<std::string> ids(const List& list) {
        std::vector<std::string> out;
        for (UnitStatusInfo* u : list) out.push_back(u->getUserUnitID());
        return out;
    }
};

// --- sorting -------------------------------------------------------------------------

TEST_F(UnitListTest, EachSortStateGivesItsValue) {
    // Each edit changes the field its state reads, or, for the states expected to give 0, a field
    // that must have no influence.
    struct Case {
        int state;
        std::function<void(UnitStatusInfo&)> edit;
        long long expected;
    };
    // State 3 puts the receive date above the low 32 bits and adds the two ids as numbers: date 5
    // with "12abc" and "30" gives 5 * 2^32 + 12 + 30. Only leading digits count, so "x5" and an
    // empty id add 0. A sum too large for the type stops at LLONG_MAX.
    const long long hi = 1LL << 32;
    // Zero is moved behind the real values: element 0 counts as 7, after the six elements, and
    // friend type 0 as 4.
    const Case cases[] = {
        {0, [](UnitStatusInfo& u) { u.setElement(0); }, 7},
        {0, [](UnitStatusInfo& u) { u.setElement(3); }, 3},
        {1, [](UnitStatusInfo& u) { u.setLv(42); }, 42},
        {2, [](UnitStatusInfo& u) { u.setRare(6); }, 6},
        {3, [](UnitStatusInfo& u) { u.setReceiveDate(5); u.setUserUnitID("12abc"); u.setUserArmsID("30"); },
         5 * hi + 42},
        {3, [](UnitStatusInfo& u) { u.setReceiveDate(2); u.setUserUnitID(""); u.setUserArmsID("x5"); }, 2 * hi},
        {3, [](UnitStatusInfo& u) { u.setReceiveDate(INT_MAX); u.setUserUnitID("99999999999999999999"); },
         LLONG_MAX},
        {4, [](UnitStatusInfo& u) { u.setMaxHp(900); }, 900},
        {5, [](UnitStatusInfo& u) { u.setAtk(31); }, 31},
        {6, [](UnitStatusInfo& u) { u.setDef(32); }, 32},
        {7, [](UnitStatusInfo& u) { u.setMdef(33); }, 33},
        {8, [](UnitStatusInfo& u) { u.setFavorite(1); }, 1},
        {9, [](UnitStatusInfo& u) { u.setCost(17); }, 17},
        {10, [](UnitStatusInfo& u) { u.setMaxHp(900); }, 0},
        {11, [](UnitStatusInfo& u) { u.setFriendType(0); }, 4},
        {11, [](UnitStatusInfo& u) { u.setFriendType(2); }, 2},
        {12, [](UnitStatusInfo& u) { u.setFavorite(1); }, 2},
        {14, [](UnitStatusInfo& u) { u.setLv(42); }, 0},
        {-1, [](UnitStatusInfo& u) { u.setLv(42); }, 0},
    };
    for (const Case& c : cases) {
        const Record r = record("1", 100, c.edit);
        EXPECT_EQ(UnitUtils::getSortUnitStatusValue(c.state, r.get()), c.expected) << "state " << c.state;
    }
    // State 13 returns the third argument unchanged. When a whole list is sorted, that makes it
    // follow the input order.
    EXPECT_EQ(UnitUtils::getSortUnitStatusValue(13, record("1", 100).get(), 4), 4);
}

// Order 0 is ascending and 1 descending; with 2 or -1 the list comes back as it was. Only the
// value is turned round by order 1, so the level 9 entries stay d, b, c either way.
TEST_F(UnitListTest, OrdersSortByValueThenDisplayOrderThenUserUnitId) {
    // Levels 5, 9, 9, 9, 1; the three of level 9 differ in display order and id.
    const std::vector<Record> records = {
        record("a", 100, [](UnitStatusInfo& u) { u.setLv(5); }),
        record("c", 100, [](UnitStatusInfo& u) { u.setLv(9); u.setDispOrder(2); }),
        record("b", 100, [](UnitStatusInfo& u) { u.setLv(9); u.setDispOrder(2); }),
        record("d", 100, [](UnitStatusInfo& u) { u.setLv(9); u.setDispOrder(1); }),
        record("e", 100, [](UnitStatusInfo& u) { u.setLv(1); }),
    };
    const List input = listOf(records);
    // For state 12 no entry is a favourite, so all tie. Entries a and e have no display order set
    // and come first by id, then d with 1, then b and c with 2.
    struct Case { int state, order; std::vector<std::string> expected; };
    const Case cases[] = {
        {1, 0, {"e", "a", "d", "b", "c"}},
        {1, 1, {"d", "b", "c", "a", "e"}},  // ties stay ascending
        {13, 0, {"a", "c", "b", "d", "e"}},
        {13, 1, {"e", "d", "b", "c", "a"}},
        {1, 2, {"a", "c", "b", "d", "e"}},
        {1, -1, {"a", "c", "b", "d", "e"}},
        {12, 0, {"a", "e", "d", "b", "c"}},  // one value: display order, then id
    };
    // The same input list serves every case, so the last check in the loop matters: the sort must
    // return a new list and leave the one it was given alone.
    for (const Case& c : cases) {
        UnitStatusSortInfo::shared()->setSortState(c.state);
        UnitStatusSortInfo::shared()->setOrderFlg(c.order);
        EXPECT_EQ(ids(UnitUtils::sortUnitStatusList(input)), c.expected) << c.state << "/" << c.order;
        EXPECT_EQ(ids(input), (std::vector<std::string>{"a", "c", "b", "d", "e"}));
    }
}

// The inner block drops the test's own reference, and the lists from listOf end with their
// statements. What remains is one reference per result list, hence before + 2, and the entries
// must still be readable afterwards.
TEST_F(UnitListTest, TheSortedAndFilteredListsHoldTheirEntries) {
    List sorted, filtered;
    {
        const Record r = record("a", 100);
        const int before = r->getReferenceCount();
        sorted = UnitUtils::sortUnitStatusList(listOf({r}));
        filtered = UnitUtils::filterUnitStatusList(listOf({r}));
        EXPECT_EQ(r->getReferenceCount(), before + 2);
    }
    ASSERT_EQ(sorted.size(), 1u);
    EXPECT_EQ(sorted.at(0)->getUserUnitID(), "a");
    EXPECT_EQ(filtered.at(0)->getUserUnitID(), "a");
}

// The label's key does not always match the state's number or value: state 3, which sorts by date,
// shows the text of UNIT_SORT_COST. States without a label give an empty string.
TEST_F(UnitListTest, SortLabelsAreTheirTexts) {
    TextManager::shared()->addLines({"UNIT_SORT_ELEM,Element", "UNIT_SORT_COST,Newest", "UNIT_SORT_SPHERE,Spheres",
                                     "UNIT_SORT_FAVORITE,Favourite"});
    struct Case { int state; std::string expected; };
    const Case cases[] = {{0, "Element"}, {3, "Newest"}, {10, "Spheres"}, {12, "Favourite"},
                          {11, ""},       {13, ""},      {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(UnitUtils::getSortLabelStr(c.state), c.expected) << c.state;
    EXPECT_EQ(UnitUtils::getSortLabelStr(12), TextManager::shared()->getText("UNIT_SORT_FAVORITE"));
    // Without an argument the state comes from UnitSortInfo, a different shared object from the
    // one the fixture resets, so the test puts it back to 0 itself.
    UnitSortInfo::shared()->setSortState(10);
    EXPECT_EQ(UnitUtils::getSortLabelStr(), "Spheres");
    UnitSortInfo::shared()->setSortState(0);
}

// --- the key table -------------------------------------------------------------------

TEST_F(UnitListTest, EachKeyHidesItsUnitsAndKeepsTheirNeighbours) {
    // Rows for the neighbours: kinds 0, 2 and 3 beside the plain unit's 1, one unit per role from
    // 211 to 216, the other two sexes, and unit 230 with both an alternative skill and a passive
    // group.
    unit(201, [](UnitMst& u) { u.setKind(0); });
    unit(202, [](UnitMst& u) { u.setKind(2); });
    unit(203, [](UnitMst& u) { u.setKind(3); });
    for (int role = 1; role <= 6; ++role) unit(210 + role, [role](UnitMst& u) { u.setRole(std::to_string(role)); });
    unit(220, [](UnitMst& u) { u.setSex(0); });
    unit(222, [](UnitMst& u) { u.setSex(2); });
    unit(230, [](UnitMst& u) { u.setAltSkillInfo("4"); u.setPassiveSkillGroupInfo("5"); });
    arms(5000, [](ArmsMst& a) { a.setKind(0); a.setRole("2"); });
    arms(5001, [](ArmsMst&) {});
    UserState::shared()->setFunctionType(1);
    // Puts the user unit id "deck" in a deck, so that keys 37 and 38 can tell it from an id in
    // none.
    addDeck(1, 0, {"deck"});
    auto field = [](std::function<void(UnitStatusInfo&)> edit) { return edit; };
    auto summoner = [](int sex) { return [sex](UnitStatusInfo& u) { u.setSummonerSex(sex); }; };

    // One entry the key must hide and a close neighbour it must keep, so that a key hiding too
    // much fails as surely as one hiding too little.
    struct Case {
        int key;
        Record hidden;
        Record kept;
    };
    std::vector<Case> cases;
    // Keys 1 to 6 match elements 1 to 6. The kept entry has the next element, and key % 6 + 1
    // wraps round: key 6 keeps element 1.
    for (int key = 1; key <= 6; ++key) {
        cases.push_back({key, record("h", 100, [key](UnitStatusInfo& u) { u.setElement(key); }),
                         record("k", 100, [key](UnitStatusInfo& u) { u.setElement(key % 6 + 1); })});
    }
    // Key 7 takes the elements outside 1 to 6, tried on both sides with 0 and 8.
    for (int element : {0, 8})
        cases.push_back({7, record("h", 100, [element](UnitStatusInfo& u) { u.setElement(element); }),
                         record("k", 100, field([](UnitStatusInfo& u) { u.setElement(6); }))});
    // Keys 8 to 11 are rarities 1 to 4, and the neighbour is one rarity higher. Key 11 hides 4 and
    // keeps 5.
    for (int key = 8; key <= 11; ++key) {
        cases.push_back({key, record("h", 100, [key](UnitStatusInfo& u) { u.setRare(key - 7); }),
                         record("k", 100, [key](UnitStatusInfo& u) { u.setRare(key - 6); })});
    }
    // Key 12 covers the three rarities 5, 6 and 7 together. Both edges are tried: 4 here and 8
    // just below are kept.
    for (int rare : {5, 6, 7})
        cases.push_back({12, record("h", 100, [rare](UnitStatusInfo& u) { u.setRare(rare); }),
                         record("k", 100, [](UnitStatusInfo& u) { u.setRare(4); })});
    cases.push_back({12, record("h", 100, [](UnitStatusInfo& u) { u.setRare(5); }),
                     record("k", 100, [](UnitStatusInfo& u) { u.setRare(8); })});
    // Key 17 hides role 1 (unit 211) and keeps role 2 (unit 212); key 22 hides role 6 and wraps
    // round to keep role 1.
    for (int key = 17; key <= 22; ++key) {
        const int role = key - 16;
        cases.push_back({key, record("h", 210 + role), record("k", 210 + role % 6 + 1)});
    }
    // The user unit id "-1" sends the lookup to the arms table, where 5000 has role 2 and 5001 has
    // none.
    cases.push_back({18, record("-1", 5000), record("-1", 5001)});  // the arms' roles
    cases.push_back({13, record("h", 201), record("k", 100)});
    cases.push_back({13, record("-1", 5000), record("-1", 5001)});  // an arms kind 0
    // The keys do not follow the kinds' numbers: 13 is kind 0, 14 is kind 2, 15 is kind 1 and 16
    // is kind 3.
    cases.push_back({14, record("h", 202), record("k", 201)});
    cases.push_back({15, record("h", 100), record("k", 202)});
    cases.push_back({16, record("h", 203), record("k", 100)});
    // Keys 23 and 24 split units by level against maximum level: 50 of 50 falls to 23, the default
    // 10 of 50 to 24.
    cases.push_back({23, record("h", 100, [](UnitStatusInfo& u) { u.setLv(50); }), record("k", 100)});
    cases.push_back({24, record("h", 100), record("k", 100, [](UnitStatusInfo& u) { u.setLv(50); })});
    // Builds an edit with points spent on two stats, so the total spent is used + 1. The inner
    // lambda copies the arguments because it runs after this call has returned.
    auto points = [](int used, int status, int max) {
        return [=](UnitStatusInfo& u) {
            u.setAddHpStP(used);
            u.setAddMDefStP(1);
            u.setStatusPoint(status);
            u.setMaxStatusPoint(max);
        };
    };
    // Key 25 hides units whose status points have reached the maximum (4 of 4) and key 26 those
    // still below it (4 of 5).
    cases.push_back({25, record("h", 100, points(0, 4, 4)), record("k", 100, points(0, 4, 5))});
    cases.push_back({26, record("h", 100, points(0, 4, 5)), record("k", 100, points(0, 4, 4))});
    // Keys 103 and 104 compare points spent with points owned. With 4 owned, 2+1 = 3 leaves one
    // over and falls to key 103, while 3+1 = 4 spends them all and falls to key 104.
    cases.push_back({103, record("h", 100, points(2, 4, 4)), record("k", 100, points(3, 4, 4))});
    cases.push_back({104, record("h", 100, points(3, 4, 4)), record("k", 100, points(2, 4, 4))});
    // The next keys come in pairs, one hiding units that have the thing and one hiding those
    // without it: 30 and 31 for the alternative skill, 32 and 33 for the passive group. Arms count
    // as having no passive group.
    cases.push_back({30, record("h", 230), record("k", 100)});
    cases.push_back({31, record("h", 100), record("k", 230)});
    cases.push_back({32, record("h", 230), record("k", 100)});
    cases.push_back({33, record("h", 100), record("k", 230)});
    cases.push_back({33, record("-1", 5001), record("k", 230)});
    cases.push_back({34, record("h", 220), record("k", 100)});
    cases.push_back({35, record("h", 100), record("k", 222)});
    cases.push_back({36, record("h", 222), record("k", 220)});
    // Arms entries, whether "-1" or "-2", are judged by the summoner's sex on the record, not by a
    // unit row.
    cases.push_back({34, record("-1", 5001, summoner(0)), record("-1", 5001, summoner(1))});
    cases.push_back({36, record("-2", 5001, summoner(2)), record("-2", 5001, summoner(0))});
    cases.push_back({37, record("deck", 100), record("k", 100)});
    cases.push_back({38, record("k", 100), record("deck", 100)});
    cases.push_back({39, record("h", 100, [](UnitStatusInfo& u) { u.setFavorite(1); }), record("k", 100)});
    cases.push_back({40, record("h", 100), record("k", 100, [](UnitStatusInfo& u) { u.setFavorite(1); })});
    cases.push_back({41, record("h", 100, [](UnitStatusInfo& u) { u.setObtainFlg(true); }), record("k", 100)});
    cases.push_back({42, record("h", 100), record("k", 100, [](UnitStatusInfo& u) { u.setObtainFlg(true); })});

    // The first check guards the others: an entry already hidden without the key would prove
    // nothing. The last one shows that a key stored as false acts like an absent key here.
    for (const Case& c : cases) {
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        ASSERT_TRUE(shown(c.hidden)) << "key " << c.key << ": hidden without the key";
        filterOn({c.key});
        EXPECT_FALSE(shown(c.hidden)) << "key " << c.key << " keeps " << c.hidden->getUnitID();
        EXPECT_TRUE(shown(c.kept)) << "key " << c.key << " hides " << c.kept->getUnitID();
        filterOn({}, {{c.key, false}});
        EXPECT_TRUE(shown(c.hidden)) << "key " << c.key << " stored false still hides";
    }
}

// With every key on, the plain unit 100 is hidden, but id 7777 is in neither the unit nor the arms
// table and there is nothing to judge it by, so it is kept under both kinds of user unit id.
TEST_F(UnitListTest, AnEntryOfNeitherTableStaysWhateverIsOn) {
    filterRange(1, 104);
    const std::vector<Record> records = {record("x", 7777), record("-1", 7777), record("u", 100)};
    EXPECT_EQ(ids(UnitUtils::filterUnitStatusList(listOf(records))), (std::vector<std::string>{"x", "-1"}));
}

TEST_F(UnitListTest, PartyComboKeysReadTheEvolutionLine) {
    // 300 evolves into 301, which has a combo; 302 has its own; summoner arms 5002 one of kind 11.
    unit(300, [](UnitMst&) {});
    unit(301, [](UnitMst&) {});
    unit(302, [](UnitMst&) {});
    arms(5002, [](ArmsMst&) {});
    arms(5003, [](ArmsMst&) {});
    auto* evo = new UnitClassUpMst();
    evo->setUnitID(300);
    evo->setClassUpUnitID(301);
    UnitClassUpMstList::shared()->addObject(evo);
    auto* xqb = new XQBMst();
    // Each condition is a kind and an id: 10 names a unit and 11 an arms. So 301, 302 and arms
    // 5002 have a combo of their own, and 300 reaches one only through its evolution.
    xqb->setActivateCond("10:301,10:302,11:5002");
    XQBMstList::shared()->addObject(xqb);

    struct Case { std::map<int, bool> filter; int unitId; std::string userUnitId; bool shown; };
    // Key 27 hides entries with a combo, key 28 those without one anywhere in their line, and key
    // 29 those with their own. For key 27 a stored false at 29 differs from no entry: 302 is
    // hidden by 27 alone but shown once 29 is present as false.
    const Case cases[] = {
        {{{27, true}}, 300, "u", false},  // the line has a combo
        {{{27, true}}, 302, "u", false},
        {{{27, true}}, 100, "u", true},
        {{{27, true}, {29, false}}, 300, "u", false},  // only the line has one
        {{{27, true}, {29, false}}, 302, "u", true},   // its own combo
        {{{27, true}}, 5002, "-1", false},
        {{{27, true}}, 5003, "-1", true},
        {{{28, true}}, 300, "u", true},
        {{{28, true}}, 100, "u", false},
        {{{28, true}}, 5003, "-1", false},
        {{{28, true}}, 5002, "-1", true},
        {{{29, true}}, 301, "u", false},
        {{{29, true}}, 300, "u", true},
        {{{29, true}}, 5002, "-1", false},
    };
    for (const Case& c : cases) {
        UnitStatusSortInfo::shared()->setFilterState(c.filter);
        EXPECT_EQ(shown(record(c.userUnitId, c.unitId)), c.shown) << c.unitId << " keys " << c.filter.size();
    }
}

// --- QB and SQB skills -------------------------------------------------------------------

TEST_F(UnitListTest, QbAndSqbKeysJudgeTheirSkill) {
    // Per side: unit 1000 + s carries skill s as its QB, 2000 + s as its SQB.
    for (bool sqb : {false, true}) {
        // Skill 0 stands for a unit without the skill. The skill text lists the QB first and the
        // SQB second, so "0,5" is a unit with SQB skill 5 and no QB.
        for (int s = 0; s <= 9; ++s) {
            unit((sqb ? 2000 : 1000) + s,
                 [sqb, s](UnitMst& u) { u.setSkillInfo(sqb ? "0," + std::to_string(s) : std::to_string(s)); });
        }
    }
    auto carrier = [](bool sqb, int s) { return record("u", (sqb ? 2000 : 1000) + s); };
    // The offset is counted from the first key of a side. The two sides have the same eight keys
    // in the same order, so one table serves both.
    struct Case { int offset; int hiddenSkill; int keptSkill; };
    const Case cases[] = {
        {0, 1, 2},  {0, 0, 2},  // range 1, and no skill at all
        {1, 3, 1},  {1, 0, 1},  // range 3 to 5
        {2, 2, 3},              // range 2
        {3, 4, 1},  {3, 0, 1},  // the random attack
        {4, 5, 4},  {4, 0, 1},  // no attack (the random one counts)
        {5, 7, 9},  {5, 5, 9},  // physical 75 or more; without an attack
        {6, 8, 9},  {6, 0, 7},  // 25 or less
        {7, 9, 7},  {7, 5, 8},  // between
    };
    for (bool sqb : {false, true}) {
        // QB keys are 43 to 50 and SQB keys 65 to 72. Offset 5 on the SQB side is key 70, which
        // hides unit 2007 with its physical share of 80 and keeps unit 2009 with 50.
        const int base = sqb ? 65 : 43;
        for (const Case& c : cases) {
            const Record hidden = carrier(sqb, c.hiddenSkill);
            const Record kept = carrier(sqb, c.keptSkill);
            filterOn({base + c.offset});
            EXPECT_FALSE(shown(hidden)) << "key " << base + c.offset << " keeps skill " << c.hiddenSkill;
            EXPECT_TRUE(shown(kept)) << "key " << base + c.offset << " hides skill " << c.keptSkill;
        }
    }
}

TEST_F(UnitListTest, AnSqbBelowLevelOneIsNoSkill) {
    // Skill 2 has range 2, which key 65 keeps. The key also hides units without an SQB, so being
    // hidden at SQB level 0 shows that the skill was not counted at all.
    unit(400, [](UnitMst& u) { u.setSkillInfo("0,2"); });
    filterOn({65});
    EXPECT_FALSE(shown(record("u", 400, [](UnitStatusInfo& u) { u.setSqbSkillLv(0); })));
    EXPECT_TRUE(shown(record("u", 400)));
}

TEST_F(UnitListTest, EffectGroupsHideWhatFallsInNoShownCategory) {
    // One unit per situation, each with a single skill, so a result can only come from that
    // skill's category.
    unit(500, [](UnitMst& u) { u.setSkillInfo("6"); });     // QB of no category
    unit(501, [](UnitMst& u) { u.setSkillInfo("1"); });     // QB of plain attacks
    unit(502, [](UnitMst& u) { u.setSkillInfo("5"); });     // QB heal
    unit(503, [](UnitMst& u) { u.setSkillInfo("0,6"); });   // SQB of no category
    unit(504, [](UnitMst& u) { u.setLeaderSkillInfo("1"); });
    unit(505, [](UnitMst& u) { u.setLeaderSkillInfo("2"); });
    passive(11, 1, "10");      // attack up
    // The raised value stands third for process 2 but first for process 1, so the two passives
    // fall into different leader categories.
    passive(12, 2, "0,0,10");  // defence up
    leader(1, "11");
    leader(2, "12");
    struct Case { std::map<int, bool> filter; int unitId; bool shown; };
    // Keys 51 to 64 are the QB effect categories and 87 to 102 the leader ones. Leaving out 87,
    // the attack category, tests that one category still shown is enough to keep a unit.
    std::map<int, bool> qbAll, leaderButAttack, leaderAll;
    for (int key = 51; key <= 64; ++key) qbAll[key] = true;
    for (int key = 88; key <= 102; ++key) leaderButAttack[key] = true;
    leaderAll = leaderButAttack;
    leaderAll[87] = true;
    // With no key on, a unit is still hidden if its skill fits no category (500 and 503), while a
    // unit without skills is kept. Turning on all the QB keys, or key 102 on the leader side,
    // hides the unit without such a skill as well.
    const Case cases[] = {
        {{}, 500, false}, {{}, 501, true}, {{}, 502, true}, {{}, 503, false}, {{}, 100, true}, {{}, 504, true},
        {qbAll, 100, false}, {qbAll, 501, false}, {qbAll, 502, false},
        {{{59, true}}, 502, false},  // the heal's category is hidden
        {{{60, true}}, 502, true},
        {{{64, true}}, 501, false},  // plain attacks are "other" once it is hidden
        {{{102, true}}, 100, false}, {{{102, false}}, 100, true},
        {leaderButAttack, 504, true}, {leaderButAttack, 505, false}, {leaderAll, 504, false},
        {{{88, true}}, 505, false}, {{{87, true}}, 505, true},
    };
    for (const Case& c : cases) {
        UnitStatusSortInfo::shared()->setFilterState(c.filter);
        EXPECT_EQ(shown(record("u", c.unitId)), c.shown) << c.unitId << " with " << c.filter.size() << " keys";
    }
}

// A skill without a level row at the unit's level, and a leader skill naming
// a passive without a row, add no effects instead of being read through.
TEST_F(UnitListTest, SkillsWithoutTheirRowsAddNoEffects) {
    // Skill 10 is named as both QB and SQB and has no level row, so each side is tried with the
    // same unit.
    unit(600, [](UnitMst& u) { u.setSkillInfo("10,10"); });
    unit(601, [](UnitMst& u) { u.setSkillInfo("1"); });
    unit(602, [](UnitMst& u) { u.setLeaderSkillInfo("3"); });
    unit(603, [](UnitMst& u) { u.setLeaderSkillInfo("4"); });
    passive(11, 1, "10");
    // Passive 77 has no row. Leader 3 names nothing else, while leader 4 also names passive 11,
    // which must still count after the missing one is passed over.
    leader(3, "77");
    leader(4, "77,11");
    struct Case { std::map<int, bool> filter; int unitId; int qbLevel; bool shown; };
    // Unit 600 is kept with no key on, since a skill with no effects is not the same as an effect
    // of no category. Unit 602 is hidden, because a leader skill that yields nothing counts as
    // fitting no category.
    const Case cases[] = {
        {{}, 600, 1, true},
        {{{47, true}}, 600, 1, false},  // a QB skill all the same, without an attack
        {{{43, true}}, 600, 1, true},   // not taken for a unit without one
        {{{69, true}}, 600, 1, false},
        {{{43, true}}, 601, 3, true},   // skill 1 has no level 3: no range-1 attack
        {{{47, true}}, 601, 3, false},
        {{}, 602, 1, false},            // a leader skill of no category
        {{}, 603, 1, true},
    };
    for (const Case& c : cases) {
        UnitStatusSortInfo::shared()->setFilterState(c.filter);
        const int level = c.qbLevel;
        // The level is set on the record, not on the unit row. Unit 601 at level 1 would be a
        // range-1 attacker hidden by key 43; at level 3 it has no attack, so key 43 keeps it and
        // key 47 hides it.
        EXPECT_EQ(shown(record("u", c.unitId, [level](UnitStatusInfo& u) { u.setQbSkillLv(level); })), c.shown)
            << c.unitId << " at " << c.qbLevel;
    }
}

}  // namespace
