// The party combo list of a unit: the combos of every unit of its evolution
// line, a combo listed once per member of the line it names; members the
// player does not own answer disabled; the catalogue's own answers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "ArmsRecords.h"
#include "base/AutoreleasePool.h"
#include "battle/view/XqbListExt.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneUtils.h"
#include "summon/CatalogXqbListScene.h"
#include "summon/SummonScenes.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// Combo lists are checked from the combos a unit's evolution line yields, through the rows and
// members built for them, to the page that a tap asks for. A test fills the shared master and
// player lists, gives a list scene its parameters and calls initialize(), which builds the members
// with their areas and tags. Drawing and page creation go through static hooks on XqbListScene, so
// tests can record the requests, and TearDown has to reset the hooks. Filtering and sorting are
// static functions tested on plain lists. Results are mostly compared as combo ids in list order.
std::vector<int> comboIds(const std::vector<XQBMst*>& combos) {
    std::vector<int> ids;
    for (const XQBMst* c : combos) ids.push_back(c->getXqbID());
    return ids;
}

class CatalogXqbListTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        // The line 100 -> 101 -> 102; 200 stands alone.
        for (int id : {100, 101, 102, 200}) {
            auto* unit = new UnitMst();
            unit->setUnitID(id);
            UnitMstList::shared()->addObject(unit);
        }
        // Each record is one link from a unit to its successor. Units 102 and 200 have no record
        // of their own, so a line ends there.
        for (auto [from, to] : {std::pair<int, int>{100, 101}, {101, 102}}) {
            auto* evo = new UnitClassUpMst();
            evo->setUnitID(from);
            evo->setClassUpUnitID(to);
            UnitClassUpMstList::shared()->addObject(evo);
        }
    }
    // The hooks are static and outlive a test, while the lambdas installed in them capture the
    // test's locals by reference. Left in place, they would refer to variables that no longer
    // exist.
    void TearDown() override {
        XqbListScene::setRowDrawer(nullptr);
        XqbListScene::setUnitPageMaker(nullptr);
        XqbListScene::setArmsPageMaker(nullptr);
        XqbListScene::setHowToGetMaker(nullptr);
        XqbListScene::setPreviewMaker(nullptr);
        // Releases what the test autoreleased while the base fixture is still up.
        AutoreleasePool::getInstance()->clear();
        kerneltest::KernelFixture::TearDown();
    }
    // The condition is a comma-separated list of kind:id pairs, where kind 10 is a unit and 11 an
    // arms. "10:100,11:500" therefore names unit 100 and arms 500.
    static void combo(int id, const std::string& cond) {
        auto* c = new XQBMst();
        c->setXqbID(id);
        c->setXqbName("Combo " + std::to_string(id));
        c->setActivateCond(cond);
        XQBMstList::shared()->storeRecord(c);
    }
};

TEST_F(CatalogXqbListTest, ALineInNoComboListsNothing) {
    combo(1, "10:300,10:301");
    EXPECT_TRUE(CatalogXqbListScene::combosOfLine(100).empty());
    EXPECT_TRUE(CatalogXqbListScene::combosOfLine(999).empty()) << "an unknown unit is a line of itself";
}

// The line gives the outer order and the combo table the inner one. Unit 100 yields combo 2, unit
// 101 yields 1, and unit 102 yields 2 and 4, which makes {2, 1, 2, 4}; duplicates are kept.
TEST_F(CatalogXqbListTest, EachMemberOfTheLineListsItsCombosInTableOrder) {
    combo(1, "10:101,10:200");
    combo(2, "10:100,10:102");  // two members of the line: listed twice
    combo(3, "10:200,10:300");
    combo(4, "10:102");
    EXPECT_EQ(comboIds(CatalogXqbListScene::combosOfLine(100)), (std::vector<int>{2, 1, 2, 4}));
    // From the middle of the line, only the rest of it.
    EXPECT_EQ(comboIds(CatalogXqbListScene::combosOfLine(101)), (std::vector<int>{1, 2, 4}));
    // 200 has no successor, so its list is just the two combos that name it.
    EXPECT_EQ(comboIds(CatalogXqbListScene::combosOfLine(200)), (std::vector<int>{1, 3}));
}

// Ownership is matched on the unit's or arms' own id. Owning 101 does not enable 100, although
// both belong to one line.
TEST_F(CatalogXqbListTest, MembersThePlayerDoesNotOwnAreDisabled) {
    RefPtr<CatalogXqbListScene> list(new CatalogXqbListScene());
    auto* owned = new UserUnitInfo();
    owned->setUserUnitID("u1");
    owned->setUnitID(101);
    UserUnitInfoList::shared()->addObject(owned);
    EXPECT_TRUE(list->isUnitThumEnable("units_1", UnitMstList::shared()->getObject(101)));
    EXPECT_FALSE(list->isUnitThumEnable("units_1", UnitMstList::shared()->getObject(100)));
    // A null unit must answer disabled instead of being dereferenced.
    EXPECT_FALSE(list->isUnitThumEnable("units_1", nullptr));
    ArmsMst* sword = tv2test::addArmsRow({500, 1, 80});
    ArmsMst* shield = tv2test::addArmsRow({501, 1, 80});
    auto* arms = new UserArmsInfo();
    arms->setArmsId(500);
    UserArmsInfoList::shared()->addObject(arms);
    EXPECT_TRUE(list->isArmsThumEnable("arms_1", sword));
    EXPECT_FALSE(list->isArmsThumEnable("arms_1", shield));
}

// Opened for unit 100, the list has a single row, as combo 2 names neither 101 nor 102. Its
// members follow the order of the condition, and only unit 200 is owned, so the flags run false,
// true, false.
TEST_F(CatalogXqbListTest, EachRowDrawsItsMembersAndGreysThoseNotOwned) {
    combo(2, "10:100,10:200,11:500");
    tv2test::addArmsRow({500, 1, 80});
    auto* owned = new UserUnitInfo();
    owned->setUserUnitID("u1");
    owned->setUnitID(200);
    UserUnitInfoList::shared()->addObject(owned);
    RefPtr<CatalogXqbListScene> list(new CatalogXqbListScene());
    // The layer comes first and the unit second, the reverse of the parameters SceneUtils takes.
    // The call must precede initialize(), which builds the rows for that unit.
    list->setParams(2, 100);
    list->initialize();
    using M = XqbListScene::Member;
    const std::vector<M>& members = list->getMembers();
    // Asserted and not merely expected, because the loop below indexes three members.
    ASSERT_EQ(members.size(), 3u);
    const M expected[] = {{0, 10, 100, false}, {0, 10, 200, true}, {0, 11, 500, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(members[i].kind, expected[i].kind) << i;
        EXPECT_EQ(members[i].id, expected[i].id) << i;
        EXPECT_EQ(members[i].enabled, expected[i].enabled) << i;
    }
}

TEST_F(CatalogXqbListTest, TheCatalogueAnswersAndItsExtensionRecord) {
    // Registration has to come first, since SceneUtils makes the scene from its id alone.
    registerSummonScenes();
    // Made from the unit id, then the layer.
    RefPtr<GameScene> made(SceneUtils::getGameScene(CatalogXqbListScene::SCENE_ID, {100, 30}));
    // The factory returns a plain GameScene, so the cast also proves that the id leads to the
    // catalogue's class.
    auto* list = dynamic_cast<CatalogXqbListScene*>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMySceneID(), 4302);
    EXPECT_EQ(list->getUnitId(), 100);
    EXPECT_EQ(list->getUseLayer(), 30);
    EXPECT_FALSE(list->isXqbAnime());
    EXPECT_FALSE(list->isDescDispXqbBtn());
    // This record is what the row drawer receives, and it tells the drawer the unit and that the
    // catalogue is asking.
    XqbListExt* ext = list->getXqbListExt();
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->getUnitID(), 100);
    EXPECT_TRUE(ext->isCatalog());
}

// The rows go to the installed drawer, in the catalogue variant for the
// list's unit, and their members are tagged from what it drew.
TEST_F(CatalogXqbListTest, TheRowsAreDrawnInTheCatalogueVariantOfTheUnit) {
    combo(1, "10:101,10:200");
    combo(2, "10:100,10:102");
    int calls = 0;
    std::vector<int> drawn;
    // Neither starting value matches the expected result, so a drawer called without an extension
    // record fails the checks below.
    int extUnit = -1;
    bool extCatalog = false;
    RefPtr<GameSprite> thum(GameSprite::create());
    // Takes the place of the real drawing: it notes its arguments and returns one DrawnRow for
    // each combo, in the same order.
    XqbListScene::setRowDrawer([&](XqbListScene*, const std::vector<XQBMst*>& combos, int listLayer, int, XqbListExt* ext) {
        ++calls;
        drawn = comboIds(combos);
        EXPECT_EQ(listLayer, 3) << "the list layer over base layer 2";
        if (ext) {
            extUnit = ext->getUnitID();
            extCatalog = ext->isCatalog();
        }
        std::vector<XqbListScene::DrawnRow> rows(combos.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            // Rows are 150 high at a step of 160, so the three start at 340, 500 and 660 and do
            // not overlap.
            rows[i].area = Rect(0, 340 + 160 * static_cast<float>(i), 600, 150);
            rows[i].height = 150;
        }
        // The key is the kind followed by the id, so "10102" is unit 102. In row 0, combo 2, that
        // is the second member, hence the tag for (0, 1) expected below.
        rows[0].thums["10102"] = thum.get();
        return rows;
    });
    RefPtr<CatalogXqbListScene> list(new CatalogXqbListScene());
    list->setParams(2, 100);
    list->initialize();
    // The drawer gets the whole list in one call, not one call per row.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(extUnit, 100);
    EXPECT_TRUE(extCatalog);
    EXPECT_EQ(thum->getTag(), XqbListScene::getUnitTouchTag(0, 1)) << "the drawn thumbnail takes its member's tag";
}

// Combo 2 names two members of the line and so fills two entries, and both must point at the same
// object.
TEST_F(CatalogXqbListTest, TheListKeepsACopyOfEachCombo) {
    combo(2, "10:100,10:102");
    RefPtr<CatalogXqbListScene> list(new CatalogXqbListScene());
    list->setParams(2, 100);
    list->createInfoList();
    ASSERT_EQ(list->getInfoList().size(), 2u);
    EXPECT_EQ(list->getInfoList()[0].get(), list->getInfoList()[1].get());
    // A second call has to leave two entries, not four.
    list->createInfoList();
    EXPECT_EQ(list->getInfoList().size(), 2u) << "the previous list goes first";
}

// What the pages a list pushes were asked for.
struct Asked {
    // Empty until a maker runs, so "" means that no page was asked for.
    std::string page;
    // Ids of the units or arms handed to the page; the how-to-get and preview makers leave it
    // empty.
    std::vector<int> members;
    // Id of the tapped unit or arms, or of the combo when the page is a preview.
    int touched = 0;
    int layer = 0;
    bool xqbButton = false;
};

// Each maker overwrites asked, so only the latest request can be read. All return null, so a tap
// is seen as a request without a page being built. The reference is captured, so the makers must
// be installed again for every new Asked, as the preview test does on each pass.
void recordPages(Asked& asked) {
    XqbListScene::setUnitPageMaker(
        [&asked](const RefVector<UnitMst>& members, UnitMst* unit, int layer, bool xqbButton) -> GameScene* {
            // Replacing the whole struct drops the ids left by an earlier tap before the new ones
            // are added.
            asked = {"unit", {}, unit->getUnitID(), layer, xqbButton};
            for (size_t i = 0; i < members.size(); ++i) asked.members.push_back(members.at(i)->getUnitID());
            return nullptr;
        });
    XqbListScene::setArmsPageMaker([&asked](const RefVector<ArmsMst>& members, ArmsMst* arms, int layer) -> GameScene* {
        asked = {"arms", {}, arms->getArmsID(), layer, false};
        for (size_t i = 0; i < members.size(); ++i) asked.members.push_back(members.at(i)->getArmsID());
        return nullptr;
    });
    XqbListScene::setHowToGetMaker([&asked](GameScene*, int layer, UnitMst* unit) -> GameScene* {
        asked = {"howto", {}, unit->getUnitID(), layer, false};
        return nullptr;
    });
    XqbListScene::setPreviewMaker([&asked](XQBMst* combo, int layer) -> GameScene* {
        asked = {"preview", {}, combo->getXqbID(), layer, false};
        return nullptr;
    });
}

// The centre keeps a simulated tap clear of the edges of neighbouring members.
Vec2 middleOf(const XqbListScene::Member& member) { return Vec2(member.area.getMidX(), member.area.getMidY()); }

// The one combo covers all four cases: unit 100 not owned, unit 200 owned, arms 500 owned and arms
// 501 not owned.
TEST_F(CatalogXqbListTest, AMemberTapOpensItsPageOrHowToGetAndARowTapNothing) {
    combo(2, "10:100,10:200,11:500,11:501");
    tv2test::addArmsRow({500, 1, 80});
    tv2test::addArmsRow({501, 1, 80});
    auto* owned = new UserUnitInfo();
    owned->setUserUnitID("u1");
    owned->setUnitID(200);
    UserUnitInfoList::shared()->addObject(owned);
    auto* arms = new UserArmsInfo();
    arms->setArmsId(500);
    UserArmsInfoList::shared()->addObject(arms);
    RefPtr<CatalogXqbListScene> list(new CatalogXqbListScene());
    // With base layer 20, a pushed page is expected on 24.
    list->setParams(20, 100);
    list->initialize();
    Asked asked;
    recordPages(asked);
    const auto& members = list->getMembers();
    ASSERT_EQ(members.size(), 4u);
    for (size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(members[i].tag, XqbListScene::getUnitTouchTag(0, static_cast<int>(i)));
    using T = XqbListScene::Touched;
    // Not owned: how to get it, above the list's four layers.
    EXPECT_EQ(list->touchAt(middleOf(members[0])), T::HowToGet);
    EXPECT_EQ(asked.page, "howto");
    EXPECT_EQ(asked.touched, 100);
    EXPECT_EQ(asked.layer, 24);
    // Owned: its page, paging through the combo's units, without the combo button.
    EXPECT_EQ(list->touchAt(middleOf(members[1])), T::UnitPage);
    EXPECT_EQ(asked.page, "unit");
    // The page receives every unit of the combo, the unowned 100 included, but none of its arms.
    EXPECT_EQ(asked.members, (std::vector<int>{100, 200}));
    EXPECT_EQ(asked.touched, 200);
    EXPECT_EQ(asked.layer, 24);
    EXPECT_FALSE(asked.xqbButton);
    EXPECT_TRUE(list->isSlideIn());
    EXPECT_EQ(list->touchAt(middleOf(members[2])), T::ArmsPage);
    EXPECT_EQ(asked.page, "arms");
    EXPECT_EQ(asked.members, (std::vector<int>{500, 501}));
    EXPECT_EQ(asked.touched, 500);
    // An arms not owned does nothing.
    asked = {};
    EXPECT_EQ(list->touchAt(middleOf(members[3])), T::Nothing);
    EXPECT_EQ(asked.page, "");
    // The catalogue's rows open no preview.
    const Vec2 besideTheMembers(members[3].area.getMaxX() + 40, members[3].area.getMidY());
    EXPECT_EQ(list->touchAt(besideTheMembers), T::Nothing);
    EXPECT_EQ(asked.page, "");
    // One missing member is enough to make a row incomplete; here both 100 and 501 are missing.
    EXPECT_FALSE(list->isRowComplete(0));
}

// A list whose rows open the preview, with its members registered by id.
class PreviewList : public XqbListScene {
public:
    PreviewList() : XqbListScene(30600) {}
    // Combo ids in row order. They must be set before initialize(), which builds the rows from
    // them.
    std::vector<int> combos;
    // Unit ids that count as registered, consulted instead of the player's own lists.
    std::set<int> registered;
    void createInfoList() override {
        // Clearing first keeps a repeated call from doubling the rows.
        resetInfoList();
        for (int id : combos) addInfo(XQBMstList::shared()->getObject(id));
    }
    bool isUnitThumEnable(const std::string&, const UnitMst* unit) const override {
        return unit && registered.count(unit->getUnitID()) > 0;
    }
};

// With 100 and 101 registered, combo 1 lacks 200 and reports Uncompleted, while combo 2 is
// complete and opens its preview. Both passes expect the same row results, so the thumbnail
// setting affects only taps on members.
TEST_F(CatalogXqbListTest, ARowTapOpensThePreviewOnlyWhenAllItsMembersAreRegistered) {
    combo(1, "10:100,10:200");
    combo(2, "10:100,10:101");
    for (bool touchable : {true, false}) {
        RefPtr<PreviewList> list(new PreviewList());
        list->combos = {1, 2};
        list->registered = {100, 101};
        list->setThumbTouchable(touchable);
        list->initialize();
        Asked asked;
        recordPages(asked);
        const auto& members = list->getMembers();
        ASSERT_EQ(members.size(), 4u);
        using T = XqbListScene::Touched;
        // Members are numbered across rows: 0 and 1 belong to combo 1, 2 and 3 to combo 2. A point
        // 60 to the right of a row's last member hits the row but no member.
        const Vec2 row0(members[1].area.getMaxX() + 60, members[1].area.getMidY());
        const Vec2 row1(members[3].area.getMaxX() + 60, members[3].area.getMidY());
        EXPECT_EQ(list->touchAt(row0), T::Uncompleted) << touchable;
        EXPECT_EQ(asked.page, "") << "an incomplete combo has no preview";
        EXPECT_EQ(list->touchAt(row1), T::Preview) << touchable;
        EXPECT_EQ(asked.page, "preview");
        EXPECT_EQ(asked.touched, 2);
        EXPECT_EQ(asked.layer, 6);
        // Cleared so that the preview recorded above is not mistaken for the answer to the next
        // tap.
        asked = {};
        // A member of a list whose thumbnails take no taps does nothing, not even the row's preview.
        EXPECT_EQ(list->touchAt(middleOf(members[2])), touchable ? T::UnitPage : T::Nothing);
        EXPECT_EQ(asked.page, touchable ? "unit" : "");
    }
}

TEST_F(CatalogXqbListTest, TheFilterDropsCombosByMemberCountAndTheSortKeepsIdsAscending) {
    combo(1, "10:1,10:2");                           // 2 members, number 30
    combo(2, "10:1,10:2,10:3");                      // 3, number 10
    combo(3, "10:1,10:2,10:3,10:4,10:5,10:6,10:7");  // 7, number 30
    combo(4, "10:1,10:2,10:3,10:4,10:5,10:6");       // 6, number 10
    // The map iterates by key, so all ends up in id order and all[2] is combo 3.
    const std::map<int, int> numbers = {{1, 30}, {2, 10}, {3, 30}, {4, 10}};
    std::vector<RefPtr<XQBMst>> all;
    for (auto [id, number] : numbers) {
        XQBMst* c = XQBMstList::shared()->getObject(id);
        c->setDictSortValue(number);
        all.emplace_back(c);
    }
    auto ids = [](const std::vector<RefPtr<XQBMst>>& list) {
        std::vector<int> out;
        for (const auto& c : list) out.push_back(c->getXqbID());
        return out;
    };
    EXPECT_EQ(XqbListScene::memberCount(all[2].get()), 7);
    // A true entry for bit n drops the combos with n + 1 members: bit 1 removes combo 1 with its
    // two. A false entry acts like an absent one, and no bit tested here reaches seven members.
    const struct {
        std::map<int, bool> filter;
        std::vector<int> kept;
    } filters[] = {
        {{}, {1, 2, 3, 4}},
        {{{1, true}}, {2, 3, 4}},
        {{{1, false}, {2, true}}, {1, 3, 4}},
        {{{5, true}}, {1, 2, 3}},  // bit 5 drops six members; seven stay
        {{{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}, {3}},
    };
    for (const auto& f : filters) EXPECT_EQ(ids(XqbListScene::filterXQBList(all, f.filter)), f.kept);
    // Key 0 compares the number and key 1 the member count, with order 0 ascending and 1
    // descending. Ties stay in ascending id order either way: numbers descending give {1, 3, 2,
    // 4}, not {3, 1, 4, 2}.
    const struct {
        int key, order;
        std::vector<int> sorted;
    } sorts[] = {
        {0, 0, {2, 4, 1, 3}},
        {0, 1, {1, 3, 2, 4}},
        {1, 0, {1, 2, 4, 3}},
        {1, 1, {3, 4, 2, 1}},
        {7, 1, {1, 2, 3, 4}},  // any other key: all equal, ids ascending
        {0, 2, {4, 3, 2, 1}},  // any other order leaves it
    };
    for (const auto& s : sorts) {
        // Every sort starts from 4, 3, 2, 1, so a sort that leaves the list alone can be told from
        // one that puts equal entries in id order.
        std::vector<RefPtr<XQBMst>> list(all.rbegin(), all.rend());
        XqbListScene::sortXQBList(list, s.key, s.order);
        EXPECT_EQ(ids(list), s.sorted) << s.key << "/" << s.order;
    }
}

// The flags are read without calling initialize(), so they have to be right as soon as a list is
// constructed.
TEST_F(CatalogXqbListTest, OnlyTheOneUnitAndOneArmsListsRefuseMemberTaps) {
    RefPtr<XqbListScene> unitList(new XqbUnitListScene());
    RefPtr<XqbListScene> armsList(new XqbArmsListScene());
    RefPtr<XqbListScene> catalog(new CatalogXqbListScene());
    EXPECT_FALSE(unitList->isThumbTouchable());
    EXPECT_FALSE(armsList->isThumbTouchable());
    EXPECT_TRUE(catalog->isThumbTouchable());
    EXPECT_TRUE(catalog->isSlideIn()) << "a new list slides in";
}

}  // namespace

