// The arena's sphere list: only the units of the arena decks, the arena
// equipment (function type 3) while it shows, the normal one while a pushed
// choice is over it, and the arena one again before the list is redrawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UnitListFixture.h"
#include "unit/ArenaUnitEqpSphereScene.h"
#include "base/AutoreleasePool.h"
#include "player/UserState.h"
#include "unit/UnitEqpSphereSelectScene.h"

using namespace engine;

namespace {

// Remembers the function type each redraw read the equipment under.
class WatchedArenaList : public ArenaUnitEqpSphereScene {
public:
    // The type is noted before the base redraw runs, so the entry is the one in force when the
    // redraw starts, whatever the redraw does to it afterwards.
    void redrawUnitList() override {
        redrawTypes.push_back(UserState::shared()->getFunctionType());
        ArenaUnitEqpSphereScene::redrawUnitList();
    }
    std::vector<int> redrawTypes;
};

class ArenaSphereListTest : public unittest::UnitListFixture {
protected:
    // The test's own reference goes first and the pool is emptied next, so what they hold is let
    // go before the base fixture takes its world down.
    void TearDown() override {
        list.reset();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // The first member gets member type 0 and the rest 1, while the display order counts up from
    // 0. With {"2", "4"}, "2" gets order 0 and type 0, "4" order 1 and type 1. The increment sits
    // in the last use of the counter, so both setters see the same value.
    static void addArenaDeck(int deckNo, const std::vector<std::string>& members) {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(3);
        deck->setDeckNo(deckNo);
        int order = 0;
        for (const std::string& m : members) {
            auto* member = new UserPartyInfo();
            member->setUserUnitID(m);
            member->setDispOrder(order);
            member->setMemberType(order++ == 0 ? 0 : 1);
            deck->addObject(member);
        }
        UserPartyDeckList::shared()->addObject(deck, 1);
    }
    // Units, decks and the function type are all in place before the list is built and run. It
    // returns only after waiting for the scene to be initialized and the switch to be over, so a
    // test can touch it at once.
    WatchedArenaList* open() {
        for (int i = 1; i <= 5; ++i) addUnit(std::to_string(i));
        addDeck(0, {"5"});  // a normal deck only: not listed
        // The arena always holds its ten decks.
        for (int i = 0; i < 10; ++i) addArenaDeck(i, i == 0 ? std::vector<std::string>{"2", "4"}
                                                 : i == 3 ? std::vector<std::string>{"1"} : std::vector<std::string>{});
        UserState::shared()->setFunctionType(3);
        list = RefPtr<WatchedArenaList>(new WatchedArenaList());
        runScene(list.get());
        EXPECT_TRUE(stepUntil([&] { return list->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return list.get();
    }
    RefPtr<WatchedArenaList> list;
};

TEST_F(ArenaSphereListTest, OnlyTheUnitsOfTheArenaDecksAreListed) {
    WatchedArenaList* scene = open();
    std::vector<std::string> ids = idsOf(scene->getUnitListEntries());
    // Sorted because only membership is checked here, not the display order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "4"})) << "3 is in no deck, 5 only in a normal one";
    EXPECT_EQ(scene->getMySceneID(), 50020);
    EXPECT_EQ(scene->getHeaderActionPointType(), 41);
    EXPECT_EQ(UserState::shared()->getFunctionType(), 3);
}

TEST_F(ArenaSphereListTest, APushedChoiceRunsUnderTheNormalTypeAndTheRedrawUnderTheArenaOne) {
    WatchedArenaList* scene = open();
    scene->touchUnitThum(0);
    // Read before any frame is stepped, so the touch itself has to change the type, not the later
    // arrival of the pushed scene.
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1) << "while the pushed choice is open";
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<UnitEqpSphereSelectScene*>(running()) != nullptr; }));
    settle();
    auto* choice = dynamic_cast<UnitEqpSphereSelectScene*>(running());
    ASSERT_NE(choice, nullptr);
    // Two values are kept apart here: the choice carries 3 of its own while the shared state says
    // 1.
    EXPECT_EQ(choice->getFunctionType(), 3) << "the choice edits the arena spheres";
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1);
    EXPECT_TRUE(choice->touchBackPressed());
    EXPECT_TRUE(stepUntil([&] { return running() == scene; }));
    settle();
    // Exactly one entry: a recorded redraw during opening, a second one on the way back, or one
    // made under type 1 would each fail this.
    EXPECT_EQ(scene->redrawTypes, std::vector<int>{3}) << "redrawn once, reading the arena equipment";
    EXPECT_EQ(UserState::shared()->getFunctionType(), 3);
}

TEST_F(ArenaSphereListTest, LeavingByTheFooterGoesBackToTheNormalType) {
    WatchedArenaList* scene = open();
    scene->touchFooterHome();
    // No frames are stepped after the footer touch, so the hook is called by hand.
    scene->onSceneInvisible();
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1);
}

}  // namespace
