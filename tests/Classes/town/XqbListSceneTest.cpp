// The per-unit and per-arms combo lists as a unit page asks for them: made
// from the record's id and the use layer, and popping themselves on back.
#include <gtest/gtest.h>

#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "ArmsRecords.h"
#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "scene/SceneUtils.h"
#include "town/TownScenes.h"
#include "scene/XqbListScene.h"
#include "master/XQBMst.h"
#include "player/UnitSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "town/XqbAllListScene.h"
#include "ui/StringLabelList.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/GameLayer.h"
#include <map>
#include <string>

using namespace engine;

namespace {

// An empty page for the lists to be pushed onto and to pop back to.
class Below : public GameScene {};

class XqbListSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        // The scenes draw into shared layers, so these are opened before any scene is made.
        tv2test::GameWorld::openLayers();
        registerTownScenes();
        auto* unit = new UnitMst();
        unit->setUnitID(100);
        UnitMstList::shared()->addObject(unit);
        tv2test::addArmsRow({500, 1, 80});
    }
    void TearDown() override {
        // The page and whatever waits in the autorelease pool are let go before the base fixture
        // tears down the world they were made in.
        below.reset();
        AutoreleasePool::getInstance()->clear();
        kerneltest::KernelFixture::TearDown();
    }
    RefPtr<Below> below;
};

TEST_F(XqbListSceneTest, EachListIsMadeFromItsRecordAndUseLayer) {
    // The two numbers are the record's id and the use layer, in that order, for both kinds of
    // list.
    RefPtr<GameScene> units(SceneUtils::getGameScene(XqbUnitListScene::SCENE_ID, {100, 71}));
    auto* unitList = dynamic_cast<XqbUnitListScene*>(units.get());
    ASSERT_NE(unitList, nullptr);
    EXPECT_EQ(unitList->getUnit(), UnitMstList::shared()->getObject(100));
    EXPECT_EQ(unitList->getUseLayer(), 71);
    // The top layer lies three above the use layer: 71 gives 74.
    EXPECT_EQ(unitList->getTopLayer(), 74);
    RefPtr<GameScene> arms(SceneUtils::getGameScene(XqbArmsListScene::SCENE_ID, {500, 30}));
    auto* armsList = dynamic_cast<XqbArmsListScene*>(arms.get());
    ASSERT_NE(armsList, nullptr);
    EXPECT_EQ(armsList->getArms(), ArmsMstList::shared()->getObject(500));
    EXPECT_EQ(armsList->getUseLayer(), 30);
    // An id without a record still yields a scene, with a null unit. Code that reads the unit has
    // to allow for that.
    RefPtr<GameScene> unknown(SceneUtils::getGameScene(XqbUnitListScene::SCENE_ID, {999, 71}));
    auto* empty = dynamic_cast<XqbUnitListScene*>(unknown.get());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getUnit(), nullptr);
}

TEST_F(XqbListSceneTest, BackPopsTheListOffThePageThatPushedIt) {
    for (int id : {XqbUnitListScene::SCENE_ID, XqbArmsListScene::SCENE_ID}) {
        // The page is started on the first pass only. The second pass reuses it, which also shows
        // that the first pop left it in working order.
        if (!below) {
            below = RefPtr<Below>(new Below());
            runScene(below.get());
        }
        // Waits until no switch is under way, so that the push starts from a settled page.
        ASSERT_TRUE(stepUntil([&] { return below->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        GameScene* list = SceneUtils::getGameScene(id, {id == XqbUnitListScene::SCENE_ID ? 100 : 500, 20});
        ASSERT_NE(list, nullptr);
        below->pushScene(list, true);
        // Stops the test if the push doesn't arrive, since the back press below needs the list to
        // be the running scene.
        ASSERT_TRUE(stepUntil([&] { return running() == list && !SceneManager::getInstance()->isSwitching(); })) << id;
        EXPECT_TRUE(list->touchBackPressed());
        EXPECT_TRUE(stepUntil([&] { return running() == below.get() && !SceneManager::getInstance()->isSwitching(); }))
            << id;
    }
}

}  // namespace

// The library's combo lists: which combos each lists, the member counts
// left out and the orders, and what a tap on a member or a row does.
namespace {

// Keeps the order of the combos, so the comparisons check the sorting as well as the selection.
std::vector<int> ids(const std::vector<RefPtr<XQBMst>>& combos) {
    std::vector<int> out;
    for (const RefPtr<XQBMst>& c : combos) out.push_back(c->getXqbID());
    return out;
}

// The hexadecimal text with the given bits set (bit n: digit n / 4, value 8 >> n % 4).
std::string bitText(const std::vector<int>& bits) {
    // Eight digits hold bits 0 to 31, counted from the left. Bits 1 and 2 fall into the first
    // digit as 4 and 2, so the set {1, 2} gives 60000000.
    std::string text(8, '0');
    for (int n : bits) {
        const int digit = (text[static_cast<size_t>(n / 4)] - '0') | (8 >> (n % 4));
        text[static_cast<size_t>(n / 4)] = "0123456789ABCDEF"[digit];
    }
    return text;
}

// Fills the masters with seven units and two arms and leaves each test to add its combos and
// registrations. The sort settings and the scene's makers are shared between tests, so the
// settings are put back to plain before each test and the makers are cleared after it.
class XqbCatalogueTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        registerTownScenes();
        // The plain rows: their thumbnails stand where the test can reach them.
        XqbListScene::setRowDrawer(nullptr);
        // Units 1001..1007 with library bits 1..7; arms 2001 bit 1, 2002 bit 2.
        for (int i = 1; i <= 7; ++i) {
            auto* unit = new UnitMst();
            unit->setUnitID(1000 + i);
            unit->setDictionaryBit(i);
            UnitMstList::shared()->addObject(unit);
        }
        // Arms bits start at 1 like the units' bits. They don't clash, because the two kinds are
        // read from separate switch groups.
        tv2test::addArmsRow({2001, 1, 80})->setDictionarySwitchID(1);
        tv2test::addArmsRow({2002, 1, 80})->setDictionarySwitchID(2);
        XqbDictSortInfo* sort = XqbDictSortInfo::shared();
        // Key 0 with order 0 sorts by library number, ascending, and an empty filter leaves
        // nothing out.
        sort->setSortState(0);
        sort->setOrderFlg(0);
        sort->setFilterState(std::map<int, bool>{});
    }
    void TearDown() override {
        // The makers a test installs capture its local variables by reference. They must not stay
        // set once the test has ended, or a later tap would call into variables that are gone.
        XqbListScene::setUnitPageMaker(nullptr);
        XqbListScene::setArmsPageMaker(nullptr);
        XqbListScene::setHowToGetMaker(nullptr);
        XqbListScene::setPreviewMaker(nullptr);
        XqbListScene::setRowDrawer(nullptr);
        AutoreleasePool::getInstance()->clear();
        kerneltest::KernelFixture::TearDown();
    }
    // The condition is a comma-separated list of kind:id pairs, where kind 10 is a unit and kind
    // 11 an arms. By default the combo is in the catalogue and has library number 0.
    static XQBMst* combo(int id, const std::string& cond, int catalogue = 1, int number = 0) {
        auto* c = new XQBMst();
        c->setXqbID(id);
        c->setXqbName("Combo " + std::to_string(id));
        c->setActivateCond(cond);
        c->setDictionaryFlag(catalogue);
        c->setDictSortValue(number);
        XQBMstList::shared()->storeRecord(c);
        return c;
    }
    static void registered(const std::vector<int>& unitBits, const std::vector<int>& armsBits) {
        // Switch group 50 holds the units' bits and group 51 the arms' bits. Both records are
        // written even for an empty set, as eight zeros.
        for (auto [id, bits] : {std::pair<long long, std::vector<int>>{50, unitBits}, {51, armsBits}}) {
            auto* s = new UserSwitchInfo();
            s->setGroupID(id);
            s->setValue(bitText(bits));
            UserSwitchInfoList::shared()->addObject(id, s);
        }
    }
    // Builds just the filtered and sorted list, without initializing the scene or drawing rows.
    // Each call makes a new scene, so changed settings take effect at once.
    static std::vector<int> allIds() {
        RefPtr<XqbAllListScene> list(new XqbAllListScene());
        list->createInfoList();
        return ids(list->getInfoList());
    }
};

TEST_F(XqbCatalogueTest, TheLibraryListsCatalogueCombosWithARegisteredMember) {
    combo(1, "10:1001,10:1002");       // both registered
    combo(2, "10:1001,11:2001", 0);    // out of the catalogue
    combo(3, "10:1003,11:2002");       // nobody registered
    combo(4, "10:1004,11:2001");       // the arms only
    combo(5, "30:5,10:9999,10:1002");  // other kinds and unknown units skipped
    registered({1, 2}, {1});
    // Combo 4 is in through its arms alone, as unit bit 4 is not set. Combo 5 is in through unit
    // 1002, although its other two entries are passed over.
    EXPECT_EQ(allIds(), (std::vector<int>{1, 4, 5}));
    // Without any switch record nothing is registered.
    UserSwitchInfoList::shared()->removeAllObjects();
    EXPECT_TRUE(allIds().empty());
}

TEST_F(XqbCatalogueTest, MemberCountFiltersLeaveSevenAndMore) {
    // Entry i has i + 2 members, from two up to seven, and becomes combo 10 + i.
    const char* conds[] = {"10:1001,10:1002", "10:1001,10:1002,10:1003", "10:1001,10:1002,10:1003,10:1004",
                           "10:1001,10:1002,10:1003,10:1004,10:1005",
                           "10:1001,10:1002,10:1003,10:1004,10:1005,10:1006",
                           "10:1001,10:1002,10:1003,10:1004,10:1005,10:1006,10:1007"};
    for (int i = 0; i < 6; ++i) combo(10 + i, conds[i]);
    // Unit 1001 is in all six combos, so registering it alone lets each of them through and the
    // member filter is the one thing that varies.
    registered({1}, {});
    for (int i = 0; i < 5; ++i) {
        // A filter bit that is set hides combos; it doesn't select them. Index 0 hides those with
        // two members and index 4 those with six.
        std::map<int, bool> filter{{XqbDictSortInfo::getBitMember(i), true}};
        XqbDictSortInfo::shared()->setFilterState(filter);
        std::vector<int> expected;
        for (int k = 0; k < 6; ++k)
            if (k != i) expected.push_back(10 + k);
        EXPECT_EQ(allIds(), expected) << "bit " << XqbDictSortInfo::getBitMember(i);
    }
    std::map<int, bool> every;
    for (int i = 0; i < 5; ++i) every[XqbDictSortInfo::getBitMember(i)] = true;
    XqbDictSortInfo::shared()->setFilterState(every);
    EXPECT_EQ(allIds(), (std::vector<int>{15})) << "seven members are never left out";
}

TEST_F(XqbCatalogueTest, SortsByNumberOrMembersWithTiesByComboId) {
    // The numbers and member counts are chosen to disagree: combo 1 has the lowest number but the
    // most members, and combos 3 and 5 tie on both.
    combo(7, "10:1001,10:1002,10:1003", 1, 30);
    combo(3, "10:1001,10:1002", 1, 20);
    combo(5, "10:1001,10:1002", 1, 20);
    combo(1, "10:1001,10:1002,10:1003,10:1004", 1, 10);
    registered({1}, {});
    struct Case {
        int key, order;
        std::vector<int> expected;
    };
    // Key 0 sorts by library number and key 1 by member count; order 0 is ascending and 1
    // descending. Ties stay in ascending id order even when descending, hence 7, 3, 5, 1. The last
    // two cases pin the values outside the range: key 2 acts like the number and order 2 like
    // descending.
    const Case cases[] = {{0, 0, {1, 3, 5, 7}}, {0, 1, {7, 3, 5, 1}}, {1, 0, {3, 5, 7, 1}}, {1, 1, {1, 7, 3, 5}},
                          {2, 0, {1, 3, 5, 7}}, {0, 2, {7, 3, 5, 1}}};
    for (const Case& c : cases) {
        XqbDictSortInfo::shared()->setSortState(c.key);
        XqbDictSortInfo::shared()->setOrderFlg(c.order);
        EXPECT_EQ(allIds(), c.expected) << c.key << "/" << c.order;
    }
    // Without stored settings: library number ascending.
    XqbDictSortInfo::shared()->getFlgWithSceneID(XqbAllListScene::SCENE_ID);
    EXPECT_EQ(XqbDictSortInfo::shared()->getSortState(), 0);
    EXPECT_EQ(XqbDictSortInfo::shared()->getOrderFlg(), 0);
    EXPECT_FALSE(XqbDictSortInfo::shared()->isFilterUse());
    EXPECT_EQ(allIds(), (std::vector<int>{1, 3, 5, 7}));
}

// Nothing is registered here at all, and combo 1 is marked as outside the catalogue, yet both
// lists show it.
TEST_F(XqbCatalogueTest, ThePerUnitAndPerArmsListsIgnoreCatalogueAndRegistration) {
    combo(1, "10:1001,11:2001", 0);
    combo(2, "10:1002,11:2001");
    combo(3, "10:1001,10:1003");
    combo(4, "11:1001");  // an arms of the unit's id is no unit member
    RefPtr<XqbUnitListScene> units(new XqbUnitListScene());
    // The record has to be set before the list is built, since it decides which combos belong.
    units->setParam(UnitMstList::shared()->getObject(1001));
    units->createInfoList();
    EXPECT_EQ(ids(units->getInfoList()), (std::vector<int>{1, 3}));
    RefPtr<XqbArmsListScene> arms(new XqbArmsListScene());
    arms->setParam(ArmsMstList::shared()->getObject(2001));
    arms->createInfoList();
    EXPECT_EQ(ids(arms->getInfoList()), (std::vector<int>{1, 2}));
}

// The per-record lists' sub-header: a star per rarity step along the
// stars' place, stepping by its width - 8, the number and name labels.
TEST_F(XqbCatalogueTest, ThePerRecordListsShowTheRecordsNumberNameAndStars) {
    UnitMst* unit = UnitMstList::shared()->getObject(1003);
    unit->setRare(3);
    unit->setUnitName("Rina");
    RefPtr<XqbUnitListScene> units(new XqbUnitListScene());
    units->setParam(unit);
    // The places are put in by hand and not read from a layout file. They must be there before the
    // sub-header is made, because it takes its positions from them.
    LayoutCacheList* layouts = units->getLayoutCacheList();
    layouts->addLayout("unit_no_label", engine::Rect(20, 110, 120, 30), 22);
    layouts->addLayout("unit_name_label", engine::Rect(150, 104, 330, 40), 28);
    layouts->addLayout("unit_reality", engine::Rect(150, 146, 28, 28), 0);
    layouts->addLayout("sub_header_base", engine::Rect(0, 100, 640, 90), 0);
    units->initSubHeader();
    GameLayer* header = LayerManager::getInstance()->get(LayerManager::LAYER_SUB_HEADER);
    ASSERT_NE(header, nullptr);
    std::vector<float> starXs;
    int labels = 0;
    for (engine::Node* child : header->getChildren()) {
        // The plate stands at x 0 and the back button at 5: the stars from 150 on.
        if (auto* sprite = dynamic_cast<GameSprite*>(child); sprite && sprite->getPositionUI().x >= 150)
            starXs.push_back(sprite->getPositionUI().x);
        if (dynamic_cast<StringLabelList*>(child)) ++labels;
    }
    // Rarity 3 gives three stars. The place is 28 wide, so each step is 28 - 8 = 20 and the stars
    // stand at 150, 170 and 190.
    EXPECT_EQ(starXs, (std::vector<float>{150, 170, 190}));
    EXPECT_EQ(labels, 2) << "the number and the name";
    ASSERT_NE(units->getBackBtn(), nullptr);
}

TEST_F(XqbCatalogueTest, RowsTagAndDimTheirMembersAndKnowWhetherComplete) {
    combo(1, "10:1001,10:1002,11:2001");
    // The entry of kind 30 sits between two real members to show that it takes up neither a
    // thumbnail nor a number.
    combo(2, "10:1001,10:1003,30:9,11:2002");
    registered({1, 2}, {1});
    RefPtr<XqbAllListScene> list(new XqbAllListScene());
    // Unlike createInfoList alone, this also builds the rows, which is what fills the member list.
    list->initialize();
    using M = XqbListScene::Member;
    const std::vector<M>& members = list->getMembers();
    ASSERT_EQ(members.size(), 6u);
    // Columns are row, record id, registered and tag. The tag is 10000 + row * 10 + place in the
    // row. Arms 2002 gets 10012 and not 10013, as the skipped entry isn't counted. Unit 1003 and
    // arms 2002 are dimmed because bits 3 and 2 are missing from their groups.
    const int expected[][4] = {{0, 1001, 1, 10000}, {0, 1002, 1, 10001}, {0, 2001, 1, 10002},
                               {1, 1001, 1, 10010}, {1, 1003, 0, 10011}, {1, 2002, 0, 10012}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(members[i].row, expected[i][0]) << i;
        EXPECT_EQ(members[i].id, expected[i][1]) << i;
        EXPECT_EQ(members[i].enabled, expected[i][2] == 1) << i;
        EXPECT_EQ(members[i].tag, expected[i][3]) << i;
    }
    EXPECT_TRUE(list->isRowComplete(0));
    // One unregistered member is enough to make a row incomplete.
    EXPECT_FALSE(list->isRowComplete(1));
    EXPECT_EQ(XqbListScene::getUnitTouchTag(3, 4), 10034);
}

TEST_F(XqbCatalogueTest, TapsOnMembersAndRows) {
    combo(1, "10:1001,10:1002,11:2001");
    combo(2, "10:1001,10:1003,11:2002");
    registered({1, 2}, {1});
    std::vector<int> pageUnits;
    int touched = 0;
    // The makers note what they were called with and return null, so no page opens and the same
    // list can take the next tap.
    XqbListScene::setUnitPageMaker([&](const RefVector<UnitMst>& list, UnitMst* unit, int, bool xqb) -> GameScene* {
        pageUnits.clear();
        for (UnitMst* u : list) pageUnits.push_back(u->getUnitID());
        touched = unit->getUnitID();
        EXPECT_TRUE(xqb);
        return nullptr;
    });
    int howTo = 0;
    XqbListScene::setHowToGetMaker([&](GameScene*, int, UnitMst* unit) -> GameScene* {
        howTo = unit->getUnitID();
        return nullptr;
    });
    XQBMst* previewed = nullptr;
    XqbListScene::setPreviewMaker([&](XQBMst* c, int) -> GameScene* {
        previewed = c;
        return nullptr;
    });
    auto centre = [](const XqbListScene::Member& m) { return Vec2(m.area.getMidX(), m.area.getMidY()); };
    RefPtr<XqbAllListScene> all(new XqbAllListScene());
    all->initialize();
    const auto& members = all->getMembers();
    ASSERT_EQ(members.size(), 6u);
    using T = XqbListScene::Touched;
    // Members are numbered through both rows: 0 to 2 belong to the first combo and 3 to 5 to the
    // second. Index 1 is therefore unit 1002.
    EXPECT_EQ(all->touchAt(centre(members[1])), T::UnitPage);
    EXPECT_EQ(touched, 1002);
    EXPECT_EQ(pageUnits, (std::vector<int>{1001, 1002})) << "the row's unit members only";
    // Unit 1003 is not registered, so its tap leads to how to get it and not to its page.
    EXPECT_EQ(all->touchAt(centre(members[4])), T::HowToGet);
    EXPECT_EQ(howTo, 1003);
    EXPECT_EQ(all->touchAt(centre(members[5])), T::Nothing) << "an unregistered arms does nothing";
    // Below the thumbnails, on the row's name.
    const Vec2 firstRow(members[0].area.getMidX(), members[0].area.getMinY() - 20);
    EXPECT_EQ(all->touchAt(firstRow), T::Preview);
    const Vec2 secondRow(members[3].area.getMidX(), members[3].area.getMinY() - 20);
    EXPECT_EQ(all->touchAt(secondRow), T::Uncompleted);
    // Still the first combo after both taps: the incomplete second row did not call the preview
    // maker.
    EXPECT_EQ(previewed, XQBMstList::shared()->getObject(1));

    // The per-unit list: members take no taps, rows still do.
    previewed = nullptr;
    touched = 0;
    RefPtr<XqbUnitListScene> units(new XqbUnitListScene());
    units->setParam(UnitMstList::shared()->getObject(1001));
    units->initialize();
    // Unit 1001 is in both combos, so this list has the same two rows and six members. That is why
    // the row points worked out from the first list are used again here.
    ASSERT_EQ(units->getMembers().size(), 6u);
    EXPECT_EQ(units->touchAt(centre(units->getMembers()[1])), T::Nothing);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(units->touchAt(firstRow), T::Preview);
    EXPECT_EQ(previewed, XQBMstList::shared()->getObject(1));
    EXPECT_EQ(units->touchAt(secondRow), T::Uncompleted);
}

}  // namespace
