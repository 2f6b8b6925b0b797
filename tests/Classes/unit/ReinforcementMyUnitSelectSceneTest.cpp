// The own unit as a party's helper (13010): the back id a helper list of
// each mission kind gets, and the units never offered: the members of the
// mission's parties and the own unit another party already took.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "../scene/DialogFixture.h"
#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "unit/ReinforcementMyUnitSelectScene.h"

using namespace engine;

namespace {

// Builds the own-unit choice from the shared master and player lists without running it as a
// scene, then reads its back id and its unit list. What a test needs must be in those lists before
// the scene is created, since the results are read straight afterwards. The set-up makes one
// mission in one dungeon area the last one played and adds the master row that the owned units
// point to; areas, parties, units and helpers are added by each test as it needs them.
constexpr int kMission = 9001;
constexpr int kDungeon = 901;

class OwnUnitHelperTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // Helper records that carry this user id count as the player's own units; the same unit id
        // under another user does not.
        UserInfo::shared()->setUserID("me");
        UserState::shared()->setFunctionType(1);
        UserState::shared()->setLastMissionID(kMission);
        UserState::shared()->setLastDungeonID(kDungeon);
        auto* m = new MissionMst();
        m->setMissionID(kMission);
        m->setAreaID(kDungeon);
        MissionMstList::shared()->addObject(m);
        auto* row = new UnitMst();
        row->setUnitID(100);
        row->setMaxLv(80);
        UnitMstList::shared()->addObject(row);
    }
    // Adds one terms row for each of deck numbers 1 and 2, which makes the mission one for two
    // parties.
    static void twoParties(int missionId) {
        for (int party : {1, 2}) {
            auto* row = new MissionDeckTermsMst();
            row->setMissionID(missionId);
            row->setDeckNo(party);
            MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(row);
        }
    }
};

// Each case links the mission's area 901 to a root area and expects a back id from the root and
// the mission type. Quelhun and Dimension share root type 3 but differ in root id and mission
// type: 500 with type 12 gives 35010, 700 with type 1 gives 16507.
TEST_F(OwnUnitHelperTest, TheOwnUnitListsBackIdFollowsTheMissionKind) {
    struct Case {
        const char* name;
        int rootType;  // the area type of the root area (id 1 for a normal mission)
        int rootId;
        int missionType;
        int back;
    } const cases[] = {
        {"Normal", 1, 1, 1, 13000},
        {"Quelhun", 3, 500, 12, 35010},
        {"Laboratory", 5, 600, 1, 13020},
        {"Dimension", 3, 700, 1, 16507},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Area 901 is added again in each round with a new parent; without emptying the list the
        // row of the round before would still be there.
        AreaMstList::shared()->removeAllObjects();
        for (auto [id, type, parent] : {std::tuple{c.rootId, c.rootType, 0}, std::tuple{kDungeon, 100, c.rootId}}) {
            auto* a = new AreaMst();
            a->setAreaID(id);
            a->setAreaType(type);
            a->setParentAreaID(parent);
            AreaMstList::shared()->addObject(a);
        }
        // The mission row from the set-up is reused, so its type has to be written for each case,
        // even when it is 1.
        MissionMstList::shared()->getObjectWithMissionID(kMission)->setMissionType(c.missionType);
        // A back id of 0 asks the scene to work one out from the mission; the second scene below
        // passes 12345, which must be kept whatever the kind.
        RefPtr<ReinforcementMyUnitSelectScene> own = ReinforcementMyUnitSelectScene::Create(0, 0, 1);
        EXPECT_EQ(own->getBackSceneID(), c.back);
        RefPtr<ReinforcementMyUnitSelectScene> kept = ReinforcementMyUnitSelectScene::Create(0, 12345, 1);
        EXPECT_EQ(kept->getBackSceneID(), 12345);
    }
}

TEST_F(OwnUnitHelperTest, TheOwnUnitListNeverOffersTheOwnUnitAnotherPartyTookAsHelper) {
    twoParties(kMission);
    for (const char* id : {"u1", "u2", "u3"}) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(id);
        u->setUnitID(100);
        u->setSummonerID(1);
        UserUnitInfoList::shared()->addObject(u);
    }
    UserMissionInfo::shared()->AddPartyIndex(1);
    UserMissionInfo::shared()->AddPartyIndex(2);
    // The user id and the unit id are stored separately per party and only mean an own unit
    // together: party 1 holds "me" with u2, so u2 is taken.
    UserMissionInfo::shared()->setReinUserID("me", 1);
    UserMissionInfo::shared()->setReinUserUnitID("u2", 1);
    UserMissionInfo::shared()->setReinUserID("other", 2);
    UserMissionInfo::shared()->setReinUserUnitID("u3", 2);  // another player's unit of the same id
    // The last argument is the party that is choosing, here 2, so party 1 is the other party whose
    // helper is ruled out.
    RefPtr<ReinforcementMyUnitSelectScene> own = ReinforcementMyUnitSelectScene::Create(0, 13000, 2);
    // A set makes the checks independent of list order; each count is 0 or 1.
    std::set<std::string> offered;
    for (UserUnitInfo* u : own->getUnitList()) offered.insert(u->getUserUnitID());
    EXPECT_EQ(offered.count("u2"), 0u);
    EXPECT_EQ(offered.count("u1"), 1u);
    EXPECT_EQ(offered.count("u3"), 1u);
}

TEST_F(OwnUnitHelperTest, TheOwnUnitListNeverOffersAMemberOfTheMissionsParty) {
    auto* dungeon = new AreaMst();
    dungeon->setAreaID(kDungeon);
    dungeon->setAreaType(100);
    AreaMstList::shared()->addObject(dungeon);
    for (const char* id : {"u1", "u2", "u3"}) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(id);
        u->setUnitID(100);
        u->setSummonerID(1);
        UserUnitInfoList::shared()->addObject(u);
    }
    auto* deck = new UserPartyDeck();
    // The kind matches the function type from the set-up, so this is the deck the mission is
    // played with.
    deck->setFunctionType(1);
    deck->setDeckNo(0);
    // The leader u1 and the ordinary member u3 are both in the deck, so the test covers both
    // member types; u2 stays free and must still be offered.
    for (auto [type, order, id] : {std::tuple{0, 0, "u1"}, std::tuple{1, 1, "u3"}}) {
        auto* m = new UserPartyInfo();
        m->setMemberType(type);
        m->setDispOrder(order);
        m->setUserUnitID(id);
        deck->addObject(m);
    }
    UserPartyDeckList::shared()->addObject(deck, 1);
    UserMissionInfo::shared()->AddPartyIndex(1);
    // A one-party mission starts the own-unit choice with no helper stored.
    UserMissionInfo::shared()->setReinUserID("friend", 1);
    RefPtr<ReinforcementMyUnitSelectScene> own = ReinforcementMyUnitSelectScene::Create(0, 13000, 1);
    std::set<std::string> offered;
    for (UserUnitInfo* u : own->getUnitList()) offered.insert(u->getUserUnitID());
    EXPECT_EQ(offered.count("u1"), 0u);
    EXPECT_EQ(offered.count("u3"), 0u);
    EXPECT_EQ(offered.count("u2"), 1u);
    // "friend" was stored before the scene was made, so an empty id here shows that creating the
    // scene cleared party 1's helper.
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), "");
}

}  // namespace
