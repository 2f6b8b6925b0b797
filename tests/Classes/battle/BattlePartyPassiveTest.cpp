// A party's passives: the leader skills of its leader, friend and guests,
// what comes with them, and the passive builders they are made with.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/view/BattleUtils.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"

using namespace battleharness;

namespace {

// Lends the leader skill given to the constructor, with 0 for none. The two flags decide whether
// the party counts it as its leader or its friend.
class LendingUnit : public FixtureUnit {
public:
    LendingUnit(int leaderSkill, bool leader, bool isFriend) : FixtureUnit(1, UnitSetup{}), _leaderSkill(leaderSkill) {
        setLeaderFlg(leader);
        setFriendFlg(isFriend);
    }
    int getLeaderSkillID() const override { return _leaderSkill; }

private:
    int _leaderSkill;
};

void addPassive(int id, int process, const std::string& params) {
    auto* p = new PassiveSkillMst();
    p->setPassiveSkillID(id);
    p->setProcessID(process);
    p->setProcessParamText(params);
    PassiveSkillMstList::shared()->storeRecord(p);
}

void addLeaderSkill(int id, const std::vector<int>& passives) {
    auto* l = new LeaderSkillMst();
    l->setLeaderSkillID(id);
    for (int p : passives) l->addPassiveSkillID(p);
    LeaderSkillMstList::shared()->storeRecord(l);
}

class BattlePartyPassiveTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        addPassive(9001, 1, "10,0,0,0");
        addPassive(9011, 1, "0,20,0,0");
        // Process 61 is the one the only61 calls below filter on. Leader skill 901 also names
        // passive 404, which is never registered, so a lookup that finds nothing is covered too.
        addPassive(9061, 61, "5");
        addLeaderSkill(900, {9001});
        addLeaderSkill(901, {9011, 404});
        _party = engine::adoptRef(new HarnessParty(1));
    }
    void TearDown() override {
        // The party goes before the base tears down, so its units are released while the fixture
        // still stands.
        _party = nullptr;
        tv2test::GameTestFixture::TearDown();
    }
    // The caller's reference is dropped once the unit has joined. A raw pointer kept by a test
    // stays good as long as the unit is in the party.
    void add(BattleUnit* u) {
        _party->addBattleUnit(u);
        u->release();
    }
    // Writes each entry as process/params/type in list order: 1/10,0,0,0/1 is process 1 with the
    // text 10,0,0,0 and passive type 1.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        BattlePartyPassiveList* list = _party->getPartyPassiveList();
        for (int i = 0; i < list->getCount(); ++i) {
            const BattlePartyPassive* p = list->getObject(i);
            out.push_back(std::to_string(p->getProcessID()) + "/" + p->getProcessParam() + "/" +
                          std::to_string(p->getPassiveType()));
        }
        return out;
    }
    engine::RefPtr<HarnessParty> _party;
};

TEST_F(BattlePartyPassiveTest, LeaderAndFriendLendTheirSkillsAndTheLastOneIsKept) {
    add(new LendingUnit(900, true, false));
    add(new LendingUnit(0, false, false));
    add(new LendingUnit(901, false, true));
    _party->setPartyPassiveList();
    // Skill 900 brings passive 9001 and the friend's 901 brings 9011; the unit with skill 0 and
    // the unknown passive 404 add nothing. The passives of both skills stay, although only one
    // leader skill is kept.
    const std::vector<std::string> want = {"1/10,0,0,0/1", "1/0,20,0,0/1"};
    EXPECT_EQ(entries(), want);
    std::vector<BattleUnitLeaderSkill*> skills = _party->getLeaderSkillList();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->getLeaderSkillID(), 901) << "the friend stands after the leader";

    _party->setPartyPassiveList();
    EXPECT_EQ(entries(), want) << "a rebuild adds nothing twice";
    // The setter is given the very entries it already holds, so they must survive the dropping of
    // the old list.
    _party->setLeaderSkillList(_party->getLeaderSkillList());
    ASSERT_EQ(_party->getLeaderSkillList().size(), 1u) << "set to itself";
    EXPECT_EQ(_party->getLeaderSkillList()[0]->getLeaderSkillID(), 901);
}

TEST_F(BattlePartyPassiveTest, AnUnknownLeaderSkillGivesAnEmptyEntryAndNoPassives) {
    // No leader skill 777 is registered. The party still gets one entry, with ID 0, so readers of
    // the list must expect an entry without a skill.
    add(new LendingUnit(777, true, false));
    _party->setPartyPassiveList();
    EXPECT_TRUE(entries().empty());
    ASSERT_EQ(_party->getLeaderSkillList().size(), 1u);
    EXPECT_EQ(_party->getLeaderSkillList()[0]->getLeaderSkillID(), 0);
}

TEST_F(BattlePartyPassiveTest, TheUnitsReadThePartyPassivesAtBattleStart) {
    auto* leader = new LendingUnit(900, true, false);
    auto* other = new LendingUnit(0, false, false);
    add(leader);
    add(other);
    // The party list must be built before a unit reads it. The second unit lends no skill itself,
    // so its correction of 10 comes from the leader's passive 9001, whose text starts with 10.
    _party->setPartyPassiveList();
    other->setPassiveList();
    EXPECT_FLOAT_EQ(other->getPassive().calcAtkPassiveCorrection(0), 10);
}

TEST_F(BattlePartyPassiveTest, SpherePassivesSplitByTheLeaderOnlyProcess) {
    auto* sphere = new SphereItemMst();
    sphere->addPassiveSkillID(9001);
    sphere->addPassiveSkillID(9061);
    sphere->addPassiveSkillID(404);
    // This record is not stored in a master list, so hold owns it and the raw pointer is valid
    // only as long as hold lives.
    engine::RefPtr<SphereItemMst> hold = engine::adoptRef(sphere);
    struct Case {
        bool only61;
        // With the flag off, process 61 is left out and the rest gets type 2; with it on, only
        // process 61 comes through, as type 5. The unknown 404 appears in neither list.
        std::vector<std::string> want;
    } cases[] = {{false, {"1/10,0,0,0/2"}}, {true, {"61/5/5"}}};
    for (const Case& c : cases) {
        engine::RefPtr<BattlePartyPassiveList> list = engine::adoptRef(new BattlePartyPassiveList());
        BattleUtils::addBattlPassiveListEquip(*list, sphere, c.only61, "u9");
        std::vector<std::string> got;
        for (int i = 0; i < list->getCount(); ++i) {
            const BattlePartyPassive* p = list->getObject(i);
            got.push_back(std::to_string(p->getProcessID()) + "/" + p->getProcessParam() + "/" +
                          std::to_string(p->getPassiveType()));
            EXPECT_EQ(p->getUseUserDisID(), "u9");
        }
        EXPECT_EQ(got, c.want) << c.only61;
    }
    engine::RefPtr<BattlePartyPassiveList> list = engine::adoptRef(new BattlePartyPassiveList());
    BattleUtils::addBattlPassiveListEquip(*list, nullptr, false, "u9");
    BattleUtils::addBattlPassiveListLeader(*list, nullptr, "u9");
    EXPECT_EQ(list->getCount(), 0);
    EXPECT_EQ(BattleUtils::getPartyUnitIDList({nullptr}).size(), 0u);
}

}  // namespace

// --- extra-skill groups and their activation conditions

void addCond(int id, int kind, const std::string& value) {
    auto* c = new ActivateCondMst();
    c->setActivateCondID(id);
    c->setCondType(kind);
    c->setCondValue(value);
    ActivateCondMstList::shared()->storeRecord(c);
}

void addGroup(int id, int scope, const std::string& conds, const std::vector<int>& passives) {
    auto* g = new PassiveSkillGroupMst();
    g->setPassiveSkillGroupID(id);
    g->setTargetKind(scope);
    // With an empty text the setter is not called, and a group without conditions counts as
    // active.
    if (!conds.empty()) g->setActivateCondList(conds);
    for (int p : passives) g->addPassiveSkill(p);
    PassiveSkillGroupMstList::shared()->storeRecord(g);
}

void addUnit(int id, int series, const std::string& groups) {
    auto* u = new UnitMst();
    u->setUnitID(id);
    u->setSeriesID(series);
    u->setPassiveSkillGroupInfo(groups);
    UnitMstList::shared()->storeRecord(u);
}

void addSphere(int id, const std::string& name) {
    auto* s = new SphereItemMst();
    s->setItemID(id);
    s->setName(name);
    SphereItemMstList::shared()->storeRecord(s);
}

// The text here is process/type/user, without the parameters. Each entry is also checked for a
// parent, group and priority of 0, so every test using this helper covers those.
std::vector<std::string> entriesOf(const BattlePartyPassiveList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.getCount(); ++i) {
        const BattlePartyPassive* p = list.getObject(i);
        EXPECT_EQ(p->getParentID(), 0);
        EXPECT_EQ(p->getGroupID(), 0);
        EXPECT_EQ(p->getPriority(), 0);
        out.push_back(std::to_string(p->getProcessID()) + "/" + std::to_string(p->getPassiveType()) + "/" +
                      p->getUseUserDisID());
    }
    return out;
}

TEST_F(BattlePartyPassiveTest, ConditionsChainLeftToRightAndAnAnsweredOrLooksNoFurther) {
    for (int id : {10, 20}) addCond(id, 3, std::to_string(id));
    struct Case {
        // In a pair such as 2:20 the first number joins the condition to the result so far, 1 as
        // and, 2 as or, and the second is its ID. An and after a failure is not looked up, but a
        // later or still is. The unregistered 99 is passed over: 1:10,1:99 with 10 holding passes.
        const char* conds;
        std::set<int> holding;
        bool pass;
        std::vector<int> lookedUp;
    } cases[] = {
        {"1:10,2:20", {10}, true, {10}},
        {"1:10,2:20", {20}, true, {10, 20}},
        {"1:10,1:20", {}, false, {10}},
        {"1:10,1:20", {10}, false, {10, 20}},
        {"", {}, true, {}},
        {"1:10,1:99", {10}, true, {10}},
        {"1:99", {}, true, {}},
        {"1:10,1:99", {}, false, {10}},
        {"1:10,1:20,2:10", {10}, true, {10, 20, 10}},  // (10 and 20) or 10
    };
    for (const Case& c : cases) {
        PassiveSkillGroupMst group;
        if (*c.conds) group.setActivateCondList(c.conds);
        std::vector<int> lookedUp;
        const bool pass = group.isActive([&](const ActivateCondMst& cond) {
            lookedUp.push_back(cond.getActivateCondID());
            return c.holding.count(cond.getActivateCondID()) > 0;
        });
        EXPECT_EQ(pass, c.pass) << c.conds;
        EXPECT_EQ(lookedUp, c.lookedUp) << c.conds;
    }
    EXPECT_TRUE(BattleUtils::isEnablePassive(nullptr, {}, {}));
}

TEST_F(BattlePartyPassiveTest, EachConditionKindAsksItsOwnList) {
    addUnit(501, 77, "");
    addSphere(3001, "42");
    addCond(1, 1, "3001");
    addCond(2, 2, "42");
    addCond(3, 3, "501");
    addCond(4, 4, "77");
    addCond(5, 5, "501");
    // The rows show what each kind compares: 1 a sphere's ID, 2 a sphere's name, 3 a unit's ID, 4
    // a unit's series; kind 5 fails even with 501 in both lists. The failing rows offer the right
    // number in the wrong place, such as 42 as a sphere ID when it is the name of sphere 3001.
    struct Case {
        int cond;
        std::vector<int> units, spheres;
        bool pass;
    } cases[] = {
        {1, {}, {3001}, true},   {1, {3001}, {}, false},      {2, {}, {3001}, true},  {2, {}, {42}, false},
        {3, {501}, {}, true},    {3, {}, {501}, false},       {4, {501}, {}, true},   {4, {77}, {}, false},
        {5, {501}, {501}, false},
    };
    for (const Case& c : cases) {
        PassiveSkillGroupMst group;
        group.setActivateCondList("1:" + std::to_string(c.cond));
        EXPECT_EQ(BattleUtils::isEnablePassive(&group, c.units, c.spheres), c.pass) << "kind " << c.cond;
    }
}

TEST_F(BattlePartyPassiveTest, TheLeaderOnlyProcessGoesToTheLeaderWithTheTypeOfItsSource) {
    addPassive(9005, 5, "1");
    addGroup(70, 1, "", {9005, 9061});
    addUnit(501, 0, "70");
    auto* arms = new ArmsSkillMst();
    arms->addPassiveSkillID(9005);
    arms->addPassiveSkillID(9061);
    engine::RefPtr<ArmsSkillMst> holdArms = engine::adoptRef(arms);
    auto* sphere = new SphereItemMst();
    sphere->addPassiveSkillID(9061);
    sphere->addPassiveSkillID(9005);
    engine::RefPtr<SphereItemMst> holdSphere = engine::adoptRef(sphere);
    engine::RefPtr<FixtureUnit> unit = engine::adoptRef(new FixtureUnit(1, UnitSetup{}));
    unit->setUnitID(501);
    struct Case {
        bool only61;
        // The entries follow the order of the three calls: sphere, group, arms. Their types are 2,
        // 3 and 4, and the leader-only process gets 3 more in each case: 5, 6 and 7.
        std::vector<std::string> want;
    } cases[] = {
        {false, {"5/2/u1", "5/3/u1", "5/4/u1"}},
        {true, {"61/5/u1", "61/6/u1", "61/7/u1"}},
    };
    for (const Case& c : cases) {
        engine::RefPtr<BattlePartyPassiveList> list = engine::adoptRef(new BattlePartyPassiveList());
        BattleUtils::addBattlPassiveListEquip(*list, sphere, c.only61, "u1");
        BattleUtils::addBattlPassiveListExs(*list, unit.get(), {501}, {}, 1, c.only61, "u1");
        BattleUtils::addBattlPassiveListArms(*list, arms, c.only61, "u1");
        EXPECT_EQ(entriesOf(*list), c.want) << c.only61;
    }
}

TEST_F(BattlePartyPassiveTest, APartyWideGroupJoinsNoUnitsOwnListButEveryNonSummonerInTheRebuild) {
    addPassive(9005, 5, "1");
    addGroup(80, 2, "", {9005});
    addUnit(501, 0, "80");
    auto* first = new LendingUnit(0, false, false);
    auto* second = new LendingUnit(0, false, false);
    auto* summoner = new LendingUnit(0, false, false);
    // The summoner has the same unit ID, and so the same group, as the other two; only this flag
    // keeps it out of the rebuilt list.
    summoner->setSummonerFlg(true);
    const char* ids[] = {"a", "b", "s"};
    int n = 0;
    for (LendingUnit* u : {first, second, summoner}) {
        u->setUnitID(501);
        u->setUserDisID(ids[n++]);
        add(u);
    }
    engine::RefPtr<BattlePartyPassiveList> own = engine::adoptRef(new BattlePartyPassiveList());
    // The call asks for scope 1 while group 80 has scope 2, so nothing is added although the unit
    // owns the group and no condition stands in the way.
    BattleUtils::addBattlPassiveListExs(*own, first, {501, 501, 501}, {}, 1, false, "a");
    EXPECT_EQ(own->getCount(), 0) << "scope 2 is the party's";
    _party->setPartyPassiveList();
    // The rebuild adds one entry for each of the two other units, under its own user ID and with
    // type 3, the type a group's passive has when it is not process 61.
    EXPECT_EQ(entriesOf(*_party->getPartyPassiveList()), (std::vector<std::string>{"5/3/a", "5/3/b"}));
}
