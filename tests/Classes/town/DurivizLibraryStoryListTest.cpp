// The story list over a story tree written here: what each level lists and
// in what order, the new marks up the tree, the sub-header's plate, the way
// back, and a table whose records are each other's parent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../unit/UnitListFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "lib/cri/FileManager.h"
#include "master/LibraryMst.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "town/DurivizLibraryStoryListScene.h"
#include "town/TownScenes.h"

using namespace engine;

namespace {

// Switch numbers that SetUp() defines, kOff as false and kOn as true. Written as text they serve
// as conditions on a record: kOffText in the need field keeps a story unreleased, and in the read
// field it leaves the story unread. An empty need field counts as released.
constexpr int kOff = 9301;
constexpr int kOn = 9302;
const std::string kOffText = std::to_string(kOff);
const std::string kOnText = std::to_string(kOn);

class StoryListTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        tv2test::defineSwitch(kOff, false);
        tv2test::defineSwitch(kOn, true);
        useFrames();
        addFrames({"txt_new.png"});
        // The scene reads its areas from this packed layout. The names at the end of the lines are
        // what it looks up, so the pack has to be bound before a scene is opened.
        world.pack("stories.cpk", {{DurivizLibraryStoryListScene::LAYOUT,
                                    unittest::joinLines({"20,200,600,150,0,banner_frame",
                                                         "40,200,560,100,0,banner_frame_s",
                                                         "0,200,640,640,0,scroll_area", "620,200,10,640,0,scroll_bar",
                                                         "0,200,640,640,0,clip_area"}),
                                    "", ""}});
        FileManager::shared()->bindCpkAndWait("stories.cpk");
    }
    // The scene is let go before the story records it lists are removed, then the pool is emptied,
    // and the base fixture closes last. The story list is shared by the whole process, so records
    // left in it would show up in the next test.
    void TearDown() override {
        list.reset();
        StoryMstList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // Kind 1 is a category and kind 2 a story. Parent 0 puts a record at the top level. An empty
    // name becomes "Record " and the id.
    static void record(int id, int parent, int kind, int order, const std::string& need, const std::string& read,
                       const std::string& name = "") {
        auto* s = new StoryMst();
        s->setCategoryId(id);
        s->setParentCategoryId(parent);
        s->setKind(kind);
        s->setDispOrder(order);
        s->setNeedSwitchInfo(need);
        s->setOpenSwitchInfo(read);
        s->setName(name.empty() ? "Record " + std::to_string(id) : name);
        StoryMstList::shared()->storeRecord(s);
    }
    // Category 1 over category 2 over stories 21 (unread) and 22 (read);
    // category 3 with story 31 read and story 32 not released.
    static void tree() {
        // The display orders run against the ids on purpose: 3 comes before 1 at the top and 22
        // before 21 below category 2, so a list sorted by id would fail. Several tests depend on
        // these exact ids and orders.
        record(1, 0, 1, 2, "", "");
        record(2, 1, 1, 1, "", "");
        record(21, 2, 2, 2, "", kOffText);
        record(22, 2, 2, 1, "", kOnText);
        record(3, 0, 1, 1, "", "");
        record(31, 3, 2, 1, "", kOnText);
        record(32, 3, 2, 2, kOffText, kOffText);
        record(4, 0, 1, 3, "", "");  // no released story below it
    }
    // Replaces the fixture's scene and waits until it is initialised and has drawn its rows. The
    // returned pointer is borrowed from the list member, so it is good until the next open() or
    // TearDown().
    DurivizLibraryStoryListScene* open(int parent) {
        list = RefPtr<DurivizLibraryStoryListScene>(new DurivizLibraryStoryListScene(parent));
        runScene(list.get());
        EXPECT_TRUE(stepUntil([&] { return list->isInitialized() && list->isDone(); }));
        return list.get();
    }
    static std::vector<int> ids(const RefVector<StoryMst>& records) {
        std::vector<int> out;
        for (const StoryMst* r : records) out.push_back(r->getCategoryId());
        return out;
    }
    RefPtr<DurivizLibraryStoryListScene> list;
};

TEST_F(StoryListTest, EachLevelListsReleasedStoriesAndTheCategoriesAboveThemByOrder) {
    tree();
    const struct {
        int parent;
        std::vector<int> rows;
    } cases[] = {{0, {3, 1}}, {1, {2}}, {2, {22, 21}}, {3, {31}}, {4, {}}};
    for (const auto& c : cases) {
        RefPtr<DurivizLibraryStoryListScene> scene(new DurivizLibraryStoryListScene(c.parent));
        // The kept records are gathered when the scene is initialised, and this one has not been
        // run. createListData() picks from those kept records, so it finds nothing here even
        // though the master list is already filled.
        scene->createListData(c.parent);  // nothing kept yet: an empty level
        EXPECT_TRUE(scene->getRows().empty());
    }
    DurivizLibraryStoryListScene* scene = open(0);
    // Kept are 1, 2, 21, 22, 3 and 31. Story 32 drops out because its need switch is off, and
    // category 4 because it has no released story below it.
    EXPECT_EQ(scene->getKept().size(), 6u);
    for (const auto& c : cases) {
        // One opened scene can be asked for one level after another: each call replaces the rows
        // with those of the given parent, so {3, 1} for 0 is followed by {2} for 1.
        scene->createListData(c.parent);
        EXPECT_EQ(ids(scene->getRows()), c.rows) << c.parent;
    }
}

TEST_F(StoryListTest, AnUnreadStoryMarksItsRowAndEveryCategoryAboveIt) {
    tree();
    const struct {
        int id;
        bool marked;
    } cases[] = {{21, true}, {22, false}, {2, true}, {1, true}, {3, false}, {31, false}, {4, false}};
    // Story 21 is unread, so the mark climbs from it to 2 and on to 1. Category 3 stays unmarked
    // although story 32 below it is unread as well, because 32 is not released.
    for (const auto& c : cases)
        EXPECT_EQ(DurivizLibraryStoryListScene::checkNewIcon(StoryMstList::shared()->getObject(c.id)), c.marked)
            << c.id;
    // The top level lists {3, 1}, so row 0 is category 3 without a mark and row 1 is category 1
    // with one.
    DurivizLibraryStoryListScene* scene = open(0);
    ASSERT_EQ(scene->getRows().size(), 2u);
    EXPECT_FALSE(scene->rowHasNewIcon(0));
    EXPECT_TRUE(scene->rowHasNewIcon(1));
    // Read: no mark anywhere.
    StoryMstList::shared()->getObject(21)->setOpenSwitchInfo(kOnText);
    for (int id : {21, 2, 1})
        EXPECT_FALSE(DurivizLibraryStoryListScene::checkNewIcon(StoryMstList::shared()->getObject(id))) << id;
}

TEST_F(StoryListTest, TwoRecordsThatAreEachOthersParentOpenListAndEnd) {
    tree();
    // 50 and 51 name each other as parent, and unread story 52 hangs below 51. Going up from 52
    // gives 51, 50, 51 and so on without ever reaching parent 0, so a walk that waits for 0 would
    // not end.
    record(50, 51, 1, 1, "", "");
    record(51, 50, 1, 1, "", "");
    record(52, 51, 2, 2, "", kOffText);
    const RefVector<StoryMst> kept =
        DurivizLibraryStoryListScene::createCategoryList(DurivizLibraryStoryListScene::createHierarchyData());
    // Sorted because the order of the kept records is not what is tested here, just which ones are
    // kept and that none appears twice.
    std::vector<int> got = ids(kept);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 21, 22, 31, 50, 51, 52}));
    EXPECT_TRUE(DurivizLibraryStoryListScene::checkNewIcon(StoryMstList::shared()->getObject(50)));
    // With 52 read there is no unread story to stop the search early, so it has to end by itself
    // after going round the loop.
    StoryMstList::shared()->getObject(52)->setOpenSwitchInfo(kOnText);
    EXPECT_FALSE(DurivizLibraryStoryListScene::checkNewIcon(StoryMstList::shared()->getObject(51)));
    DurivizLibraryStoryListScene* scene = open(51);
    EXPECT_EQ(ids(scene->getRows()), (std::vector<int>{50, 52}));
    // Going back from 51 prepares a list for its parent, 50, even though 50 is also one of its
    // rows.
    EXPECT_TRUE(scene->touchBackPressed());
    GameScene* next = scene->getChangecSceneInstance();
    auto* up = dynamic_cast<DurivizLibraryStoryListScene*>(next);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getParentId(), 50);
}

TEST_F(StoryListTest, TenCharactersTakeTheLongPlateAndNineTheShort) {
    // The limit is counted in characters, not bytes. The nine Japanese characters take 27 bytes in
    // UTF-8 and still get the short plate, while ten letters in ten bytes get the long one.
    const struct {
        const char* title;
        bool long_;
    } cases[] = {{"abcdefghij", true},
                 {"abcdefghi", false},
                 {"", false},
                 {"物語物語物語物語物語", true},
                 {"物語物語物語物語物", false}};
    for (const auto& c : cases) EXPECT_EQ(DurivizLibraryStoryListScene::usesLongPlate(c.title), c.long_) << c.title;
    // The title is the name of the category being listed, so the record needs an explicit name;
    // the default "Record 7" has eight characters and would give the short plate.
    record(7, 0, 1, 1, "", "", "abcdefghij");
    record(71, 7, 2, 1, "", kOnText);
    DurivizLibraryStoryListScene* scene = open(7);
    EXPECT_EQ(scene->getTitle(), "abcdefghij");
    EXPECT_TRUE(scene->isLongSubHeader());
}

TEST_F(StoryListTest, BackAtTheTopGoesToTheLibraryThroughTheStepScene) {
    tree();
    DurivizLibraryStoryListScene* scene = open(0);
    EXPECT_TRUE(scene->touchBackPressed());
    auto* step = dynamic_cast<StepScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), DurivizLibraryStoryListScene::BACK_SCENE_ID);
}

TEST_F(StoryListTest, RowsAreDrawnSevenAFrame) {
    record(9, 0, 1, 1, "", "");
    for (int i = 0; i < 16; ++i) record(100 + i, 9, 2, i, "", kOnText);
    // open() is not used because it waits for isDone(), and by then all rows are drawn. This waits
    // for initialisation alone, so the drawing can be followed call by call.
    list = RefPtr<DurivizLibraryStoryListScene>(new DurivizLibraryStoryListScene(9));
    runScene(list.get());
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized(); }));
    ASSERT_EQ(list->getRows().size(), 16u);
    std::vector<int> seen;
    // Sixteen rows at seven a call need three calls, for example 7, 14, 16. The limit of ten
    // readings turns a scene that does not finish into a failure instead of an endless loop.
    while (!list->isDone() && seen.size() < 10) {
        list->updateEvent();
        seen.push_back(list->getDrawnRows());
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 16);
    // Compares neighbouring readings, so 14 to 16 passes as a shorter last step.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i] - seen[i - 1], 7);
}

}  // namespace
