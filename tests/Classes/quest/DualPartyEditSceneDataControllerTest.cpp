// The two-party edit's data: no controller without the mission or its
// area, a later party keeping only its chosen deck and in it the members the
// mission fixes, the temporary decks copied for a party without them, the
// helpers by party, the active deck list saved in party order and the next
// screen by world.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "MissionDeckRecords.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "master/LibraryMst.h"
#include "player/UserActualInfo.h"
#include "player/UserMissionInfo.h"
#include "quest/DualPartyEditSceneDataController.h"
#include "quest/LaboratoryMissionCheckScene.h"
#include "quest/MissionCheckDimentionScene.h"
#include "quest/MissionCheckScene.h"
#include "quest/QuelhunMissionCheckScene.h"
#include "script/ScriptWindows.h"
#include "ui/GameSprite.h"

using namespace engine;
using namespace missiondecktest;

namespace {

// The mission shared by the tests below; its two parties use deck rows 41 and 42.
constexpr int kTwoParty = 9004;

// The common ground is a two-party mission, four units of unit id 10030 and two player decks under
// function type 1, with deck 0 active. Tests add their own rows before calling Create, because the
// controller builds its members and helpers from the tables at that point.
class DualPartyControllerTest : public tv2test::GameTestFixture {
protected:
    // Several tests call TearDown and SetUp by hand for each case, so everything a case relies on
    // has to be built here and not once per suite.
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
        // The controller is released before the pool is cleared, so references still waiting in
        // the pool go too, ahead of the base teardown.
        controller.reset();
        AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    RefPtr<DualPartyEditSceneDataController> controller;
};

TEST_F(DualPartyControllerTest, AMissingMissionOrAreaGivesNoController) {
    EXPECT_EQ(DualPartyEditSceneDataController::Create(nullptr, 7777), nullptr);
    // The mission row exists here and only its area is absent, which separates this refusal from
    // that of the unknown mission 7777.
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
    // The comparison is with the party's current active deck: the same number is no change, and
    // one more is.
    EXPECT_TRUE(controller->IsChangedActivePartyDecks(1, controller->GetActiveDeckNumByPartyIndex(1) + 1));
    // Party 9 is not in the terms. Its deck number reads 0, which is also a real deck number,
    // while its helper reads null.
    EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(9), 0);
    EXPECT_EQ(controller->GetReinforcementInfoByPartyIndex(9), nullptr);
}

TEST_F(DualPartyControllerTest, SettingAPartysDeckSavesEveryPartysInIndexOrder) {
    controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
    ASSERT_TRUE(controller);
    const int type = controller->getDeckFunctionType();
    // Neither 4 nor 13 is a deck set up here; the test follows only the numbers. Position 0 of the
    // saved list belongs to party 1 and position 1 to party 2, hence 4 and then 13.
    controller->SetupActiveDeckNum(1, 4);
    controller->SetupActiveDeckNum(2, 13);
    std::vector<int> list;
    UserActualInfoList::shared()->MakeActiveDeckNumList(type, list);
    EXPECT_EQ(list, (std::vector<int>{4, 13}));
    EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(2), 13);
}

TEST_F(DualPartyControllerTest, TheNextScreenFollowsTheWorld) {
    // Only world 3 is tried with the two flags, which choose between its screens; with neither set
    // it gives 0, as worlds 0 and 4 do.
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
    // In the last case u2 comes before u1 although u1 leads the deck: the member held by the
    // series frame is listed ahead of the flagged one. The comparison is by order, so a change in
    // that sequence fails here.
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
        // A fresh world for each case keeps the extra deck row and the frame flag of one case out
        // of the next, and removes the temporary decks already made.
        TearDown();
        SetUp();
        if (c.seriesFrame) deckRow(42, 1, 5, 10030);
        // The flag is put on the player's own deck, before the controller exists, so it reaches
        // party 2 only if the copy carries frame flags along.
        if (c.fixedLeader) UserPartyDeckList::shared()->getObject(1, 0, 1)->getObjectWithOrder(0)->addFrameFlag(8);
        controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
        ASSERT_TRUE(controller);
        ASSERT_EQ(controller->getDeckFunctionType(), 101);
        // Party 2's copy of deck 0 is numbered 10, while party 1's copy keeps the number 0. The
        // number is asserted first because the lookups below use it as their key.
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
namespace {

// Story decks (dungeon display type 2) live under party index 1 at the
// area's first deck number (9010) plus the party index less one.
TEST_F(DualPartyControllerTest, AStoryPartyWithAStoredDeckKeepsEveryMember) {
    // Unlike the temporary decks above, a stored story deck is not trimmed to the fixed members:
    // u3 and u4 both stay though the mission fixes neither.
    const struct {
        const char* name;
        bool stored;  // party 2's story deck 9011 is on the device
        std::vector<std::string> kept;
    } cases[] = {{"a stored deck", true, {"u3", "u4"}}, {"no stored deck", false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is built by hand here because the area needs display type 2, while SetUp makes
        // it with the default.
        tv2test::GameWorld::resetAll();
        UserInfo::shared()->setUserID(kMe);
        UserState::shared()->setFunctionType(1);
        dungeon(2);
        mission(kTwoParty);
        parties(kTwoParty, {41, 42});
        unitRow(10030, 1003);
        for (const char* id : {"u1", "u2", "u3", "u4"}) unit(id, 10030);
        deck(1, 0, {{0, "u1", 0}, {1, "u2"}});
        activeDeck(1, 0);
        deck(100, 9010, {{0, "u1", 0}, {1, "u2"}});
        // Party 2's number is 9010 + 2 - 1 = 9011.
        if (c.stored) deck(100, 9011, {{0, "u3", 0}, {1, "u4"}});
        controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
        ASSERT_TRUE(controller);
        ASSERT_EQ(controller->getDeckFunctionType(), 100);
        const auto& party2 = controller->getMembers().at(2);
        // The entry for 9011 is expected even when no such deck is stored; it is then present with
        // no members.
        ASSERT_EQ(party2.count(9011), 1u);
        std::vector<std::string> kept = unitIds(party2.at(9011));
        // Sorted because this test is about which members are kept, not their order.
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept);
        // The active deck set above belongs to function type 1, so it does not show here; each
        // party reports its own story deck.
        EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(1), 9010);
        EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(2), 9011);
        // Released at the end of each turn, so that no controller is left over when the next one
        // resets the world.
        controller.reset();
        AutoreleasePool::getInstance()->clear();
    }
}

// A party whose deck holds a guest in the friend frame (order 5) is helped by
// that guest; any other by the helper the run chose for it.
TEST_F(DualPartyControllerTest, EachPartysHelperComesFromItsFriendFrameOrTheRun) {
    // The run's choices are the same in all three cases: x9 of player p2 for party 1 and the
    // player's own u3 for party 2. In the second case the guest 10011 takes the place of 10020 for
    // party 1, and party 2 still gets 10030.
    const struct {
        const char* name;
        int friendDeck;  // the deck row holding a guest at the friend frame (0 none)
        int unit1, unit2;  // the helpers' unit ids (0 none)
        const char* userUnit1;
        const char* userUnit2;
    } cases[] = {{"both from the run", 0, 10020, 10030, "x9", "u3"},
                 {"party 1's friend frame", 41, 10011, 10030, "", "u3"},
                 {"party 2's friend frame", 42, 10020, 10011, "x9", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        unitRow(10011, 1001);
        unitRow(10020, 1002);
        offer("p2", "x9", 10020);
        chosenHelper(1, "p2", "x9");
        chosenHelper(2, kMe, "u3");
        // Order 5 is the friend frame. The row goes into one party's deck only, so a guest that
        // leaked to the other party would show up as a wrong unit id.
        if (c.friendDeck) deckRow(c.friendDeck, 5, 1, 10011);
        controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
        ASSERT_TRUE(controller);
        const struct {
            int party, unitId;
            const char* userUnit;
        } expected[] = {{1, c.unit1, c.userUnit1}, {2, c.unit2, c.userUnit2}};
        for (const auto& e : expected) {
            ReinforcementInfo* helper = controller->GetReinforcementInfoByPartyIndex(e.party);
            ASSERT_NE(helper, nullptr) << "party " << e.party;
            EXPECT_EQ(helper->getUnitID(), e.unitId) << "party " << e.party;
            // A guest's case carries an empty user unit id in the table, which skips this check;
            // only the unit id is compared for it.
            if (*e.userUnit) EXPECT_EQ(helper->getUserUnitID(), e.userUnit) << "party " << e.party;
        }
    }
}

// SetUp chooses no helper and fills no friend frame, so both sources are empty and the answer is
// null, not an empty record.
TEST_F(DualPartyControllerTest, WithoutAChosenHelperAPartyHasNone) {
    controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
    ASSERT_TRUE(controller);
    for (int party : {1, 2}) EXPECT_EQ(controller->GetReinforcementInfoByPartyIndex(party), nullptr) << party;
}

// The temporary decks' active list: a first visit starts it with the
// player's own active deck; a later one keeps what was chosen.
TEST_F(DualPartyControllerTest, AFirstVisitStartsTheActiveListWithThePlayersActiveDeck) {
    // In the second case only party 1 has an entry: its 0 is kept although the player's active
    // deck is 1, and party 2's missing entry is filled with 10. A complete list is left as it was.
    const struct {
        const char* name;
        std::vector<int> before;  // the temporary decks' active list
        std::vector<int> after;
    } cases[] = {{"a first visit", {}, {1, 10}}, {"a later visit", {0}, {0, 10}}, {"both chosen", {0, 10}, {0, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Deck 1 is made active in place of SetUp's deck 0, so that a value taken from the
        // player's choice can be told from a plain zero.
        activeDeck(1, 1);
        // An empty list is not stored at all, which is what makes the case a first visit.
        if (!c.before.empty()) UserActualInfoList::shared()->setActiveDeckNumList(101, c.before);
        controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
        ASSERT_TRUE(controller);
        std::vector<int> list;
        UserActualInfoList::shared()->MakeActiveDeckNumList(101, list);
        EXPECT_EQ(list, c.after);
        EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(1), c.after[0]);
        EXPECT_EQ(controller->GetActiveDeckNumByPartyIndex(2), c.after[1]);
    }
}

}  // namespace
namespace {

// The navigator of an area of display type 7: its pictures from a packed
// archive on a layer, the second under the first, and its balloon.
class DualPartyNaviTest : public dialogtest::DialogFixture {
protected:
    // The layer the pictures and the balloon are drawn on; the helpers below look only there.
    static constexpr int kLayer = 2;
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        // The first picture is 80 high, and the expected place of the second depends on it: 200 +
        // 80 = 280. Changing this size means changing that number too.
        world.pack("navi.cpk", {{"navi/top.png", tv2test::solidPNG(60, 80, Color4B(0, 0, 200, 255)), "", ""},
                                {"navi/bottom.png", tv2test::solidPNG(60, 40, Color4B(200, 0, 0, 255)), "", ""}});
        FileManager::shared()->bindCpkAndWait("navi.cpk");
    }
    // The navigator records are removed as well, so that they do not turn up in later tests of the
    // same run.
    void TearDown() override {
        controller.reset();
        AutoreleasePool::getInstance()->clear();
        NaviCharaMstList::shared()->removeAllObjects();
        dialogtest::DialogFixture::TearDown();
    }
    // The images argument is one string with the names separated by a comma, as the record stores
    // them. The position 100,200 is the one the picture checks below expect.
    static void navi(const std::string& images) {
        auto* n = new NaviCharaMst();
        n->setNaviId(3);
        n->setSceneId(DualPartyEditSceneDataController::SCENE_ID);
        n->setImageName(images);
        n->setPos("100,200");
        n->setMessage("Two parties, two wardens");
        n->setMsgPos("0,0");
        NaviCharaMstList::shared()->storeRecord(n);
    }
    // Gives null when the child found is not a sprite, and also when there is no child of that
    // name, so callers can test the pointer alone.
    static GameSprite* picture(int n) {
        return dynamic_cast<GameSprite*>(layer(kLayer)->getChildByName(DualPartyEditSceneDataController::NAVI_PICTURE_NAMES[n]));
    }
    // The balloon is counted by its window type, so a second one drawn by mistake would be noticed
    // too.
    static int balloons() {
        int count = 0;
        for (Node* child : layer(kLayer)->getChildren())
            if (dynamic_cast<CTex9Window*>(child)) ++count;
        return count;
    }
    RefPtr<DualPartyEditSceneDataController> controller;
};

TEST_F(DualPartyNaviTest, ThePicturesOfTheRecordAndTheBalloonShowOnlyForDisplayType7) {
    // An empty second name and a second name that no archive holds both come down to one picture;
    // neither may cost the first picture or the balloon.
    const struct {
        const char* name;
        int dispType;
        std::string images;
        int pictures;  // 0 no navigator, 1 the first only, 2 both
    } cases[] = {{"two pictures", 7, "navi/top.png,navi/bottom.png", 2},
                 {"one picture", 7, "navi/top.png", 1},
                 {"an empty second name", 7, "navi/top.png,", 1},
                 {"a second picture not in the archives", 7, "navi/top.png,navi/none.png", 1},
                 {"another display type", 0, "navi/top.png,navi/bottom.png", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pictures and balloons of the previous case would otherwise still be on the layer and be
        // counted again. The layers are reopened and the archive bound once more after the reset,
        // before anything is drawn.
        tv2test::GameWorld::reset();
        tv2test::GameWorld::openLayers();
        FileManager::shared()->bindCpkAndWait("navi.cpk");
        UserState::shared()->setFunctionType(1);
        missiondecktest::dungeon(c.dispType);
        missiondecktest::mission(kTwoParty);
        missiondecktest::parties(kTwoParty, {41, 42});
        navi(c.images);
        controller = DualPartyEditSceneDataController::Create(nullptr, kTwoParty);
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->getNavi() != nullptr, c.pictures > 0);
        // Called for the other display type too, where there is no navigator: the call has to draw
        // nothing.
        controller->DrawNaviCharacter(kLayer);
        GameSprite* first = picture(0);
        GameSprite* second = picture(1);
        EXPECT_EQ(first != nullptr, c.pictures >= 1);
        EXPECT_EQ(second != nullptr, c.pictures == 2);
        EXPECT_EQ(balloons(), c.pictures > 0 ? 1 : 0);
        // The expected point goes through the same conversion for the layer, so the record's
        // 100,200 is compared in the layer's own coordinates.
        if (first) EXPECT_EQ(first->getPosition(), CommonUtils::convertPosition(layer(kLayer), 100, 200));
        // Directly under the first picture, 80 high.
        if (second) EXPECT_EQ(second->getPosition(), CommonUtils::convertPosition(layer(kLayer), 100, 280));
        controller.reset();
        AutoreleasePool::getInstance()->clear();
    }
}

}  // namespace
