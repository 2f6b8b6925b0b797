// The two-party edit's data: no controller without the mission or its
// area, a later party keeping only its chosen deck and in it the members the
// mission fixes, the temporary decks copied for a party without them, the
// helpers by party, the active deck list saved in party order and the next
// screen by world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "MissionDeckRecords.h"
#include "base/AutoreleasePool.h"
#include "player/UserActualInfo.h"
#include "player/UserMissionInfo.h"
#include "quest/DualPartyEditSceneDataController.h"
#include "quest/LaboratoryMissionCheckScene.h"
#include "quest/MissionCheckDimentionScene.h"
#include "quest/MissionCheckScene.h"
#include "quest/QuelhunMissionCheckScene.h"

using namespace engine;
using namespace missiondecktest;

namespace {

constexpr int kTwoParty = 9004;

class DualPartyControllerTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        UserInfo::shared()->setUserID(kMe);
        UserState::shared()->setFunctionType(1);
        dungeon();
        mission(kTwoParty);
        parties(kTwoParty, {41, 42});
        unitRow(10030, 1003);
        for (const char* id : {"u1", "u2", "u3", "u4"}) unit(id, 10030);
        deck(1, 0, {{0, "u1", 0}, {1, "u2"}});
        deck(1, 1, {{0, "u3", 0}, {1, "u4"}});
        activeDeck(1, 0);
    }
    void TearDown() override {
        controller.reset();
        AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    RefPtr<DualPartyEditSceneDataController> controller;
};

TEST_F(DualPartyControllerTest, AMissingMissionOrAreaGivesNoController) {
    EXPECT_EQ(DualPartyEditSceneDataController::Create(nullptr, 7777), nullptr);
    mission(7778, 5555);  // an area the table does not hold
    EXPECT_EQ(DualPartyEditSceneDataController::Create(nullptr, 7778), nullptr);
    controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->GetMissionAreaID(), kDungeon);
    EXPECT_FALSE(controller->IsEnablePartyEditBtn());
}

TEST_F(DualPartyControllerTest, EveryPartyOfTheTermsIsATargetWithItsActiveDeck) {
    controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->GetTargetPartyIndexes(), (std::vector<int>{1, 2}));
    const auto& members = controller->getMembers();
    ASSERT_EQ(members.count(2), 1u);
    EXPECT_EQ(members.at(2).size(), 1u) << "a later party keeps one deck";
    EXPECT_FALSE(controller->IsChangedActivePartyDecks(1, controller->GetActiveDeckNumByPartyIndex(1)));
    EXPECT_TRUE(controller->IsChangedActivePartyDecks(1, controller->GetActiveDeckNumByPartyIndex(1) + 1));
    EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(9), 0);
    EXPECT_EQ(controller->GetReinforcementInfoByPartyIndex(9), nullptr);
}

TEST_F(DualPartyControllerTest, SettingAPartysDeckSavesEveryPartysInIndexOrder) {
    controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
    ASSERT_TRUE(controller);
    const int type = controller->getDeckFunctionType();
    controller->SetupActiveDeckNum(1, 4);
    controller->SetupActiveDeckNum(2, 13);
    std::vector<int> list;
    UserActualInfoList::shared()->MakeActiveDeckNumList(type, list);
    EXPECT_EQ(list, (std::vector<int>{4, 13}));
    EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(2), 13);
}

TEST_F(DualPartyControllerTest, TheNextScreenFollowsTheWorld) {
    const struct {
        int world;
        bool quelhun, laboratory;
        int scene;
    } cases[] = {{1, false, false, MissionCheckScene::SCENE_ID},
                 {2, false, false, MissionCheckDimentionScene::SCENE_ID},
                 {3, true, false, QuelhunMissionCheckScene::SCENE_ID},
                 {3, false, true, LaboratoryMissionCheckScene::SCENE_ID},
                 {3, false, false, 0},
                 {4, false, false, 0},
                 {0, false, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DualPartyEditSceneDataController::nextSceneIdOf(c.world, c.quelhun, c.laboratory), c.scene)
            << c.world << c.quelhun << c.laboratory;
}

}  // namespace
namespace {

// Party 2 plays its first temporary deck (10, a copy of the player's deck 0:
// u1 leading, u2) and keeps in it only what the mission fixes.
TEST_F(DualPartyControllerTest, ALaterPartyKeepsItsFirstTemporaryDeckWithTheFixedMembersOnly) {
    const struct {
        const char* name;
        bool seriesFrame;  // deck 42 asks u2's series at order 1
        bool fixedLeader;  // u1 carries the frame flag 8
        std::vector<std::string> kept;
    } cases[] = {{"nothing fixed", false, false, {}},
                 {"a series frame", true, false, {"u2"}},
                 {"a flagged member", false, true, {"u1"}},
                 {"both", true, true, {"u2", "u1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.seriesFrame) deckRow(42, 1, 5, 10030);
        if (c.fixedLeader) UserPartyDeckList::shared()->getObject(1, 0, 1)->getObjectWithOrder(0)->addFrameFlag(8);
        controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
        ASSERT_TRUE(controller);
        ASSERT_EQ(controller->getDeckFunctionType(), 101);
        const int b = UserPartyDeckList::GetDeckNumOfTemporaryType(0, 2);
        ASSERT_EQ(b, 10);
        const auto& party2 = controller->getMembers().at(2);
        ASSERT_EQ(party2.size(), 1u);
        ASSERT_EQ(party2.count(b), 1u);
        EXPECT_EQ(unitIds(party2.at(b)), c.kept);
        // Party 1 keeps both of the player's decks whole.
        EXPECT_EQ(controller->getMembers().at(1).size(), 2u);
        // The temporary deck made for party 2 holds exactly the kept members.
        UserPartyDeck* stored = UserPartyDeckList::shared()->getObject(101, b, 2);
        ASSERT_TRUE(stored);
        EXPECT_EQ(unitIds(stored->getInfoList()), c.kept);
        EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(2), b);
    }
}

}  // namespace
