/*
 * Exercises the session values held by the shared UserState: what it reads at the start, what
 * initialize() resets or keeps, what clear(id) drops for a finished request, and how its lists,
 * maps and type lookups behave. The tests work on singletons, so each step sees what the earlier
 * steps left. Filling the state with recognisable values before a reset is what lets a test tell a
 * reset value from a kept one. The last test follows one reference-counted master row that the
 * state holds after its table has let it go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/UnitGrowthMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserState.h"

namespace {

class SessionState : public tv2test::GameTestFixture {
protected:
    static UserState* state() { return UserState::shared(); }

    // Every list, map and id given a value.
    static void fillEverything() {
        // The values differ from the start values the tests look for, so a check after a reset
        // cannot pass on a value that was never changed.
        UserState* s = state();
        s->setDeviceAspectType(9);
        s->setHomeType(2);
        s->setFunctionType(2);
        s->unitTopTab = 3;
        s->armsSkillEquipWide = 1;
        s->setFixRandomSeed(77);
        s->setUnitScale(2.5f);
        s->setNowPage(4);
        s->setSelectFriendID("f1");
        s->setSelectFriendType("t1");
        s->setFriendListTargetCnt(5);
        s->setFollowerSortType(1);
        s->setFriendRandomSearchCond(2);
        s->setSelectUserUnitID("u9");
        s->setBeforeMixStatus({1, 2, 3});
        s->addSelectUserUnitIDList("u1");
        s->addSelectUserItemDataList(300, 21, 2);
        s->setSelectUserArmID("a9");
        s->addNewUserUnitIdList("n1");
        s->addNewUserArmsIdList("na1");
        // setPetFood adds to the stored amount, so filling twice without a reset in between would
        // leave 4 here instead of 2.
        s->setPetFood(5, 2);
        s->returnSceneID = 15200;
        s->setLastWorldID(1);
        s->setLastAreaID(2);
        s->setLastDungeonID(3);
        s->setLastMissionID(4);
        s->noReinforcementCount = 2;
        s->setBoostItemMissionID(6);
        s->heroHomeBgMissionID = 7;
        s->heroineHomeBgMissionID = 8;
        s->setLayerOffset(9);
        s->setRestartFlg(true);
        s->setSceneID(10);
        s->setGachaID(11);
        // Scroll positions and unit tabs are stored per id. The tests must read them back under
        // the same ids, 12 and 13.
        s->setScrollPosition(12, engine::Vec2(3, 4));
        s->setSelectUnitTab(13, 2);
        s->setWebVieInvisible(true);
        s->setPushDeviceToken("gcm_x");
        s->setChangeHandleName("New");
        s->setPartyIndex(3);
        s->setIsFooterMask(true);
        // The new row starts with the creator's reference and the assignment takes a second one.
        // The release has to come after the assignment: done earlier, it would destroy the row
        // before the state could hold it.
        auto* row = new UnitClassUpMst();
        row->setUnitID(10011);
        s->unitEvoClassUpMst = row;
        row->release();  // the state holds its own reference
        auto* armsRow = new ArmsClassUpMst();
        armsRow->setArmsID(101);
        s->armsEvoClassUpMst = armsRow;
        armsRow->release();
    }
};

// Sets nothing itself, so it depends on the state being at its start values when the test body
// begins.
TEST_F(SessionState, StartValues) {
    UserState* s = state();
    EXPECT_EQ(s->getDeviceAspectType(), -1);
    EXPECT_TRUE(s->isHomeTypeHero());
    EXPECT_EQ(s->getFunctionType(), 1);
    EXPECT_EQ(s->GetSummonerIDOfNowFunctionType(), 1);
    EXPECT_FLOAT_EQ(s->getUnitScale(), 1.8f);  // 0 draws at the default
    // No entry exists for 21000. Looking up an unset id gives 0, or a zero vector for the scroll
    // position, rather than an error.
    EXPECT_EQ(s->getSelectUnitTab(21000), 0);
    EXPECT_EQ(s->getScrollPosition(21000).x, 0);
    EXPECT_EQ(s->getScrollPosition(21000).y, 0);
    EXPECT_TRUE(s->getPetFood().empty());
    EXPECT_EQ(s->getSelectFriendID(), "");
}

// The home type is kept while the function type goes back to 1, so the two can differ after
// initialize(): here 2 and 1.
TEST_F(SessionState, InitializeResetsTheSessionAndKeepsWhatItMust) {
    fillEverything();
    UserState* s = state();
    s->initialize();
    // Reset.
    EXPECT_EQ(s->getFunctionType(), 1);
    EXPECT_EQ(s->unitTopTab, 0);
    EXPECT_EQ(s->armsSkillEquipWide, 0);
    EXPECT_EQ(s->getSelectFriendID(), "");
    EXPECT_EQ(s->getSelectFriendType(), "");
    EXPECT_EQ(s->getSelectUserUnitID(), "");
    EXPECT_EQ(s->getSelectUserArmID(), "");
    EXPECT_EQ(s->getChangeHandleName(), "");
    EXPECT_EQ(s->getFriendListTargetCnt(), 0);
    EXPECT_EQ(s->getFollowerSortType(), 0);
    EXPECT_EQ(s->getFriendRandomSearchCond(), 0);
    EXPECT_TRUE(s->getBeforeMixStatus().empty());
    EXPECT_TRUE(s->getSelectUserUnitList().empty());
    EXPECT_TRUE(s->getNewUserUnitIdList().empty());
    EXPECT_FLOAT_EQ(s->getUnitScale(), 1.8f);
    // The fill gave 1, 2, 3 and 4, so a single id left over would already make this sum non-zero.
    EXPECT_EQ(s->getLastWorldID() + s->getLastAreaID() + s->getLastDungeonID() + s->getLastMissionID(), 0);
    EXPECT_EQ(s->getSceneID(), 0);
    EXPECT_EQ(s->noReinforcementCount, 0);
    EXPECT_EQ(s->getBoostItemMissionID(), 0);
    EXPECT_EQ(s->heroHomeBgMissionID + s->heroineHomeBgMissionID, 0);
    EXPECT_EQ(s->getLayerOffset(), 0);
    EXPECT_EQ(s->returnSceneID, 0);
    EXPECT_FALSE(s->getRestartFlg());
    EXPECT_EQ(s->getGachaID(), 0);
    EXPECT_FALSE(s->isWebVieInvisible());
    EXPECT_FALSE(s->getIsFooterMask());
    // Kept.
    EXPECT_EQ(s->getHomeType(), 2);
    EXPECT_EQ(s->getDeviceAspectType(), 9);
    EXPECT_EQ(s->getScrollPosition(12).x, 3);
    EXPECT_EQ(s->getSelectUnitTab(13), 2);
    ASSERT_EQ(s->getSelectUserItemDataList().size(), 1u);
    // The two "new" lists are treated differently: the unit ids were emptied above, while the arms
    // ids survive initialize().
    EXPECT_EQ(s->getNewUserArmsIdList(), (std::vector<std::string>{"na1"}));
    EXPECT_EQ(s->getPetFood().at(5), 2);
    EXPECT_EQ(s->getFixRandomSeed(), 77);
    EXPECT_EQ(s->getNowPage(), 4);
    ASSERT_TRUE(s->unitEvoClassUpMst);
    EXPECT_EQ(s->unitEvoClassUpMst->getUnitID(), 10011);
    ASSERT_TRUE(s->armsEvoClassUpMst);
    EXPECT_EQ(s->armsEvoClassUpMst->getArmsID(), 101);
    // A fixed seed outlives initialize(), and this separate call is what puts it back to 0.
    s->fixRandomSeedInit();
    EXPECT_EQ(s->getFixRandomSeed(), 0) << "no fixed seed after its reset";
}

TEST_F(SessionState, FinishedRequestsClearOnlyWhatTheyUsed) {
    // Each flag says whether that part is still filled after clear(id). False means the request
    // used it up.
    struct Case {
        const char* id;
        bool switchesKept, unitsKept, itemsKept, unitEvoRowKept, armsEvoRowKept;
    };
    // The two ids that drop an evolution row also empty both selection lists, but each leaves the
    // other kind of row alone. An id without a false flag must leave all five parts as they were.
    const Case cases[] = {
        {"udmD4IZ9", false, true, true, true, true}, {"jYFJ2I4r", true, false, true, true, true},
        {"0gUSE84e", true, false, false, false, true}, {"sV3kYN6h", true, false, false, true, false},
        {"9TvyNR5H", true, true, true, true, true},  {"Mw08CIg2", true, true, true, true, true},
        {"Xx1snFR2", true, true, true, true, true},  {"", true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Needed for each case, because the selection lists and the pet food add up: without it
        // the second case would find 4 for pet food 5 and fail the check for 2.
        state()->reset();
        fillEverything();
        // The switch list belongs to another singleton that fillEverything() does not touch. It
        // gets exactly one entry here, so an empty list afterwards can only come from clear().
        OpeUpdateSwitchInfo::shared()->clear();
        OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo("8");
        state()->clear(c.id);
        EXPECT_EQ(!OpeUpdateSwitchInfo::shared()->getList().empty(), c.switchesKept);
        EXPECT_EQ(!state()->getSelectUserUnitList().empty(), c.unitsKept);
        EXPECT_EQ(!state()->getSelectUserItemDataList().empty(), c.itemsKept);
        EXPECT_EQ(static_cast<bool>(state()->unitEvoClassUpMst), c.unitEvoRowKept);
        EXPECT_EQ(static_cast<bool>(state()->armsEvoClassUpMst), c.armsEvoRowKept);
        // Nothing else moves.
        EXPECT_EQ(state()->getNewUserUnitIdList().size(), 1u);
        EXPECT_EQ(state()->getPetFood().at(5), 2);
        EXPECT_EQ(state()->getBeforeMixStatus().size(), 3u);
        EXPECT_EQ(state()->getLastMissionID(), 4);
    }
}

TEST_F(SessionState, ListsMapsAndFunctionTypes) {
    UserState* s = state();
    s->setPetFood(5, 2);
    // A second call for the same id adds to the first, 2 + 3 = 5, and id 6 keeps its own amount.
    s->setPetFood(5, 3);
    s->setPetFood(6, 1);
    EXPECT_EQ(s->getPetFood().at(5), 5);
    EXPECT_EQ(s->getPetFood().at(6), 1);

    s->addNewUserUnitIdList("a");
    // A repeated id is dropped and the order of first insertion is kept. The selection list
    // further down does keep repeats, so "u" added twice counts as two.
    s->addNewUserUnitIdList("a");
    s->addNewUserUnitIdList("b");
    EXPECT_EQ(s->getNewUserUnitIdList(), (std::vector<std::string>{"a", "b"}));
    s->addNewUserArmsIdList("x");
    s->addNewUserArmsIdList("x");
    EXPECT_EQ(s->getNewUserArmsIdList().size(), 1u);
    s->addSelectUserUnitIDList("u");
    s->addSelectUserUnitIDList("u");
    EXPECT_EQ(s->getSelectUserUnitList().size(), 2u);
    EXPECT_TRUE(s->existSelectUserUnitIDList("u"));
    EXPECT_FALSE(s->existSelectUserUnitIDList("v"));
    s->removeSelectUserUnitIDList();
    EXPECT_TRUE(s->getSelectUserUnitList().empty());

    s->addSelectUserItemDataList(300, 21, 4);
    ASSERT_EQ(s->getSelectUserItemDataList().size(), 1u);
    EXPECT_EQ(s->getSelectUserItemDataList()[0].id, 300);
    EXPECT_EQ(s->getSelectUserItemDataList()[0].elementType, 21);
    EXPECT_EQ(s->getSelectUserItemDataList()[0].count, 4);
    s->removeSelectUserItemDataList();
    EXPECT_TRUE(s->getSelectUserItemDataList().empty());

    s->setScrollPosition(7, engine::Vec2(10, 20));
    EXPECT_EQ(s->getScrollPosition(7).y, 20);
    // Removing the entry brings back the zero vector of an id that was never set.
    s->removeScrollPosition(7);
    EXPECT_EQ(s->getScrollPosition(7).y, 0);
    s->setSelectUnitTab(4230, 2);
    EXPECT_EQ(s->getSelectUnitTab(4230), 2);

    EXPECT_EQ(UserState::GetSummonerIDByFunctionType(2), 2);
    // Of the types tried, 2 alone gives summoner 2. The others, 0 and the high values included,
    // fall back to 1.
    for (int other : {0, 1, 3, 100, 101}) EXPECT_EQ(UserState::GetSummonerIDByFunctionType(other), 1) << other;
    // With the same second argument of 1, type 3 comes back unchanged while type 2 turns into 1.
    EXPECT_EQ(UserState::GetEquipSphereFunctionType(3, 1), 3);
    EXPECT_EQ(UserState::GetEquipSphereFunctionType(2, 1), 1);
    s->setFunctionType(2);
    EXPECT_EQ(s->GetSummonerIDOfNowFunctionType(), 2);
    s->setHomeType(3);
    EXPECT_TRUE(s->isHomeTypeHeroMeetHeroine());
    EXPECT_FALSE(s->isHomeTypeHero());
    EXPECT_FALSE(s->isHomeTypeHeroine());
}

}  // namespace

namespace {

class SessionStateEvolution : public tv2test::GameTestFixture {};

TEST_F(SessionStateEvolution, TheChosenUnitEvolutionRowOutlivesAReloadOfItsTable) {
    UserState* s = UserState::shared();
    s->reset();
    auto* row = new UnitClassUpMst();
    row->setUnitID(10011);
    row->setClassUpUnitID(10012);
    UnitClassUpMstList::shared()->addObject(row);  // the list takes the creator reference
    s->unitEvoClassUpMst = UnitClassUpMstList::shared()->getObjectAtUnitID(10011);
    // Emptying the table drops its reference, and clearing the pool drops those still waiting for
    // an automatic release. Both must happen before the check, so that the state's own reference
    // is what keeps the row alive.
    UnitClassUpMstList::shared()->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_TRUE(s->unitEvoClassUpMst);
    EXPECT_EQ(s->unitEvoClassUpMst->getClassUpUnitID(), 10012);  // still alive (ASan would object)
    s->clear("0gUSE84e");
    EXPECT_FALSE(s->unitEvoClassUpMst);
}

}  // namespace
