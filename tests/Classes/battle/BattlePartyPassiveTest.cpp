// A party's passives: the leader skills of its leader, friend and guests,
// what comes with them, and the passive builders they are made with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/view/BattleUtils.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"

using namespace battleharness;

namespace {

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
        addPassive(9061, 61, "5");
        addLeaderSkill(900, {9001});
        addLeaderSkill(901, {9011, 404});
        _party = engine::adoptRef(new HarnessParty(1));
    }
    void TearDown() override {
        _party = nullptr;
        tv2test::GameTestFixture::TearDown();
    }
    void add(BattleUnit* u) {
        _party->addBattleUnit(u);
        u->release();
    }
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
    const std::vector<std::string> want = {"1/10,0,0,0/1", "1/0,20,0,0/1"};
    EXPECT_EQ(entries(), want);
    std::vector<BattleUnitLeaderSkill*> skills = _party->getLeaderSkillList();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->getLeaderSkillID(), 901) << "the friend stands after the leader";

    _party->setPartyPassiveList();
    EXPECT_EQ(entries(), want) << "a rebuild adds nothing twice";
    _party->setLeaderSkillList(_party->getLeaderSkillList());
    ASSERT_EQ(_party->getLeaderSkillList().size(), 1u) << "set to itself";
    EXPECT_EQ(_party->getLeaderSkillList()[0]->getLeaderSkillID(), 901);
}

TEST_F(BattlePartyPassiveTest, AnUnknownLeaderSkillGivesAnEmptyEntryAndNoPassives) {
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
    _party->setPartyPassiveList();
    other->setPassiveList();
    EXPECT_FLOAT_EQ(other->getPassive().calcAtkPassiveCorrection(0), 10);
}

TEST_F(BattlePartyPassiveTest, SpherePassivesSplitByTheLeaderOnlyProcess) {
    auto* sphere = new SphereItemMst();
    sphere->addPassiveSkillID(9001);
    sphere->addPassiveSkillID(9061);
    sphere->addPassiveSkillID(404);
    engine::RefPtr<SphereItemMst> hold = engine::adoptRef(sphere);
    struct Case {
        bool only61;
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
