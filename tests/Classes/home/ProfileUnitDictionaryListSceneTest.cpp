// The profile icon choice: the icon texts of a unit and of both arms types,
// the dictionary's obtained bit, the rarity filter's last button, the sort by
// unit id tens, the shown window in whole rows, and a choice stored and sent
// back to the player info on the next frame while an unobtained unit cannot
// be chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "home/HomeScenes.h"
#include "home/ProfileUnitDictionaryListScene.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "platform/UserDefault.h"
#include "player/UnitSortInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/SceneUtils.h"

using namespace engine;

namespace {

using Scene = ProfileUnitDictionaryListScene;

// Element and dictionary flag are the same for every unit made here, so tests can differ in id,
// display order, rarity and dictionary bit alone. The unit also goes into the shared master list,
// where the scene finds it.
UnitMst* addUnit(int id, int order, int rare, int bit) {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    unit->setDispOrder(order);
    unit->setRare(rare);
    unit->setElement(1);
    unit->setDictionaryFlag(1);
    unit->setDictionaryBit(bit);
    UnitMstList::shared()->addObject(unit);
    return unit;
}

// Switch 50's bit text with the given bits on.
void obtain(std::initializer_list<int> bits) {
    // Eight hex digits hold bits 0 to 31; a higher one would index past the text. Bits count from
    // the left, the highest of a digit first: bit 3 is digit 0 with 8 >> 3 = 1, giving "10000000",
    // and bit 4 is digit 1 with 8, giving "08000000".
    std::string text(8, '0');
    for (int bit : bits) {
        const int digit = bit / 4;
        // The digit's current value is kept and the new bit added, so bits sharing a digit add up:
        // 0 and 3 give 8 | 1 = 9.
        const int value = std::stoi(std::string(1, text[digit]), nullptr, 16) | (8 >> (bit % 4));
        text[digit] = "0123456789ABCDEF"[value];
    }
    auto* group = new UserSwitchInfo();
    group->setGroupID(50);
    group->setValue(text);
    UserSwitchInfoList::shared()->addObject(50, group);
}

std::vector<int> idsOf(const std::vector<UnitMst*>& units) {
    std::vector<int> ids;
    for (const UnitMst* u : units) ids.push_back(u->getUnitID());
    return ids;
}

// The kind comes first: 10 for a unit, otherwise the arms' summoner id. Type 1 also carries the
// sex and hair passed in, type 2 stops after the arms id, and any other type, like 3 here, gives
// an empty text.
TEST(ProfileIconRules, TheIconTextsOfAUnitAndOfBothArmsTypes) {
    EXPECT_EQ(Scene::unitProfileInfo(1001), "10,1001");
    const struct {
        int type;
        const char* text;
    } cases[] = {{1, "1,500,2,3"}, {2, "2,500"}, {3, ""}};
    for (const auto& c : cases) {
        ArmsMst arms;
        arms.setArmsID(500);
        arms.setSummonerID(c.type);
        EXPECT_EQ(Scene::armsProfileInfo(&arms, 2, 3), c.text) << c.type;
    }
}

// A row is 120 high and holds five cells. At 250 two whole rows have passed, and one back leaves
// row 1, so cell 5 comes first; at 1200 it is row 9 and cell 45. Within the first two rows, and
// for a list pulled above its top, the start stays at 0.
TEST(ProfileIconRules, TheShownWindowStartsOneRowBackInWholeRows) {
    const struct {
        float offset;
        int start;
    } cases[] = {{0, 0}, {119, 0}, {120, 0}, {240, 5}, {250, 5}, {1200, 45}, {-50, 0}};
    for (const auto& c : cases) EXPECT_EQ(Scene::visibleStart(c.offset, 120), c.start) << c.offset;
}

class ProfileIconWorld : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2icon"));
        // Reset once the fresh storage directory is open, and again before it is closed, so that
        // saved sort and filter settings do not pass from one test to the next.
        engine::UserDefault::resetForTests();
    }
    void TearDown() override {
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    tv2test::HostStorageDir _storage;
};

TEST_F(ProfileIconWorld, TheTwelfthBitHidesRaritiesFiveToSevenTogether) {
    std::vector<UnitMst*> units;
    for (int rare = 1; rare <= 7; ++rare) units.push_back(addUnit(100 + rare, rare, rare, rare));
    UserUnitDictSortInfo* sort = UserUnitDictSortInfo::shared();
    sort->setFilterState(12, true);
    // The filter is handed the units alone, so its choice has to come from this shared state,
    // stored under the scene's id after the flag is set.
    sort->setFlgWithSceneID(Scene::SCENE_ID);
    EXPECT_EQ(idsOf(Scene::filterUnitList(units)), (std::vector<int>{101, 102, 103, 104}));
}

TEST_F(ProfileIconWorld, KeyOneSortsByTheIdsTensThenByDisplayOrder) {
    std::vector<UnitMst*> units = {addUnit(1012, 4, 1, 1), addUnit(2001, 1, 1, 2), addUnit(1011, 9, 1, 3),
                                   addUnit(1010, 2, 1, 4)};
    // 1010, 1011 and 1012 all have 101 tens, so their display orders 2, 4 and 9 decide among them.
    // 2001 has 200 and comes last although its display order is the lowest.
    EXPECT_EQ(idsOf(Scene::sortUnitList(units, 1, 0)), (std::vector<int>{1010, 1012, 1011, 2001}));
    // The other direction reverses both keys, so within the same tens the display order runs down
    // as well.
    EXPECT_EQ(idsOf(Scene::sortUnitList(units, 1, 1)), (std::vector<int>{2001, 1011, 1012, 1010}));
}

TEST_F(ProfileIconWorld, TheObtainedBitComesFromSwitchFifty) {
    UnitMst* owned = addUnit(10, 1, 1, 3);
    UnitMst* missing = addUnit(11, 2, 1, 4);
    // Bits 3 and 4 are neighbours on either side of a digit border, so a wrong digit or a reversed
    // bit order would mix up the two units.
    obtain({3});
    EXPECT_TRUE(Scene::isUnitObtained(owned));
    EXPECT_FALSE(Scene::isUnitObtained(missing));
}

TEST_F(ProfileIconWorld, WithoutAPartyTheLeadersIconIsEmptyAndTheHeroineLeaderEndsWithAComma) {
    EXPECT_EQ(Scene::leaderProfileInfo(), "");
    UserState::shared()->setFunctionType(1);
    tv2test::addArmsRow({6001, 2});
    tv2test::addUserArms("88", 6001, 1);
    tv2test::addSummonerEntry(1, 2, "88");
    UserTeamInfo::shared()->setSummonerSex(2);
    UserTeamInfo::shared()->setSummonerHair(3);
    auto* deck = new UserPartyDeck();
    // The deck has the function type UserState was set to above, which ties it to the party in
    // use.
    deck->setFunctionType(1);
    deck->setDeckNo(0);
    auto* leader = new UserPartyInfo();
    // The leader is "-2" and not an owned unit. The expected text comes from arms "88" in the
    // summoner entry, whose master row is 6001, followed by the sex and hair set above. These
    // follow here although armsProfileInfo leaves them out for type 2.
    leader->setUserUnitID("-2");
    leader->setMemberType(0);
    deck->addObject(leader);
    UserPartyDeckList::shared()->addObject(deck, 1);
    EXPECT_EQ(Scene::leaderProfileInfo(), "2,6001,2,3,");
}

class ProfileIconSceneTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerHomeScenes();
        SceneUtils::registerGameScene(Scene::BACK_SCENE_ID, [](int) -> GameScene* { return new LandingScene(); });
        addUnit(10, 1, 1, 3);
        addUnit(11, 2, 1, 4);
        obtain({3});
        // An icon matching neither unit, so a changed text can come from a choice alone. The flag
        // marks it as the leader's icon.
        UserTeamInfo::shared()->setProfileInfo("10,99");
        UserTeamInfo::shared()->setDefaultIconFlg(true);
    }
    void TearDown() override {
        ConnectRequestList::shared()->removeAllObjects();
        SceneServerFixture::TearDown();
    }
};

TEST_F(ProfileIconSceneTest, AnUnobtainedUnitCannotBeChosenAnObtainedOneIsSentBackOnTheNextFrame) {
    RefPtr<Scene> scene(new Scene());
    show(scene.get());
    ASSERT_TRUE(pumpUntil([&] { return scene->isInitialized(); }));
    ASSERT_EQ(scene->getUnitList().size(), 2u);
    EXPECT_EQ(scene->leadingCells(), 0) << "no no-icon cell while the icon is the leader's";
    // With no leading cells the cell number is the place in the unit list: cell 1 is unit 11,
    // whose bit is off, and cell 0 is unit 10.
    EXPECT_FALSE(scene->chooseUnitCell(1));
    EXPECT_EQ(UserTeamInfo::shared()->getProfileInfo(), "10,99");
    EXPECT_FALSE(scene->isChanged());
    EXPECT_TRUE(scene->chooseUnitCell(0));
    EXPECT_EQ(UserTeamInfo::shared()->getProfileInfo(), "10,10");
    // Choosing a unit ends the following of the leader's icon, so the flag drops together with the
    // new text.
    EXPECT_FALSE(UserTeamInfo::shared()->getDefaultIconFlg());
    // This has to be checked before any frame is pumped, because the next one queues the update.
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0) << "queued on the next frame";
    ASSERT_TRUE(pumpUntil([&] { return runningId() == Scene::BACK_SCENE_ID; }));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
}

}  // namespace
