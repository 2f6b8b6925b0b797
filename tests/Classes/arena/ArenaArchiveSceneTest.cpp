// The arena records page: the window, the heading picture when the archives
// hold it, the rows by display order with their pictures and the player's
// values (64-bit ones whole), the scroll area, the back key, and picture
// names from master data kept inside the archives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "../unit/UnitMenuFixture.h"
#include "arena/ArenaArchiveScene.h"
#include "arena/ArenaScenes.h"
#include "base/AutoreleasePool.h"
#include "master/ArchiveMst.h"
#include "player/UserArchiveInfo.h"
#include "scene/StepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

constexpr const char* kHeading = "archive/arena_heading.png";
constexpr const char* kWinsPicture = "archive/arena_wins.png";
constexpr const char* kKillsPicture = "archive/arena_kills.png";
// This picture really is in the archive, so when a roundabout path to it is refused, the reason is
// the form of the name and not a missing file.
constexpr const char* kOutside = "archive/outside.png";

class ArenaArchiveTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // The base SetUp may have skipped or failed, and the world it prepares is needed from here
        // on.
        if (IsSkipped() || HasFatalFailure()) return;
        // Each picture has its own size, because the tests recognise a drawn picture by its size
        // alone. A new picture needs a size not used yet.
        world.pack("archive.cpk", {{kHeading, tv2test::solidPNG(200, 24, tv2test::colors::kWhite), "", ""},
                                   {kWinsPicture, tv2test::solidPNG(40, 20, tv2test::colors::kWhite), "", ""},
                                   {kKillsPicture, tv2test::solidPNG(48, 20, tv2test::colors::kWhite), "", ""},
                                   {kOutside, tv2test::solidPNG(30, 20, tv2test::colors::kWhite), "", ""}});
        FileManager::shared()->bindCpkAndWait("archive.cpk");
        TextManager::shared()->addLines({"ARENA_ARCHIVE_TITLE,Records"});
        registerArenaScenes();
        SceneUtils::registerGameScene(ArenaArchiveScene::BACK_SCENE_ID,
                                      [](int) -> GameScene* { return new dialogtest::StandIn(); });
    }
    // The page goes first, while the master and player lists it was drawn from are still filled.
    // The lists are shared by the process and must be emptied, or their rows would turn up in the
    // next test.
    void TearDown() override {
        page.reset();
        ArchiveMstList::shared()->removeAllObjects();
        ArchiveTypeMstList::shared()->removeAllObjects();
        UserArchiveInfoList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // The counter is the link to the player's value: addValue must be given the same number, not
    // the archive id, for a value to appear on the row.
    static void addArchive(int id, int type, int order, int counter, const std::string& picture) {
        auto* record = new ArchiveMst();
        record->setArchiveID(id);
        record->setArchiveTypeID(type);
        record->setDispOrder(order);
        record->setCounterID(counter);
        record->setImg(picture);
        ArchiveMstList::shared()->addObject(id, record);
    }
    static void addType(int type, const std::string& picture) {
        auto* record = new ArchiveTypeMst();
        record->setArchiveTypeID(type);
        record->setImg(picture);
        ArchiveTypeMstList::shared()->addObject(type, record);
    }
    static void addValue(int counter, long long value) {
        auto* info = new UserArchiveInfo();
        info->setArchiveId(counter);
        info->setArchiveValue(value);
        UserArchiveInfoList::shared()->addObject(counter, info);
    }
    // The arena's two records (display orders 3 and 1), one other type's.
    static void addArenaRecords() {
        // Each record guards one rule. Counter 700 gets no value, so its row must show a picture
        // and no number. Type 4 is not the arena's, so record 12 must stay out although its order
        // 0 sorts first and its counter has a value.
        addArchive(10, 5, 3, 700, kKillsPicture);
        addArchive(11, 5, 1, 701, kWinsPicture);
        addArchive(12, 4, 0, 702, kWinsPicture);
        addValue(701, 5000000000LL);
        addValue(702, 9);
    }
    // Runs the page until it is initialised and the scene switch is over, then two frames more, so
    // what the tests read is the settled layout. Records must be added before this call, because
    // the page draws from them as it opens.
    ArenaArchiveScene* open() {
        page = RefPtr<ArenaArchiveScene>(new ArenaArchiveScene());
        runScene(page.get());
        EXPECT_TRUE(stepUntil([&] { return page->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        stepFrames(2);
        return page.get();
    }
    // The pictures on the list layer by their texture size, in child order.
    struct Picture {
        Size size;
        Vec2 anchor, at;
    };
    // Child order is drawing order, so the heading, when there is one, comes first and the rows
    // follow from top to bottom. Children that are not GameSprites, such as the value labels, are
    // left out.
    static std::vector<Picture> pictures() {
        std::vector<Picture> out;
        for (Node* child : layer(ArenaArchiveScene::LAYER_LIST)->getChildren())
            if (auto* sprite = dynamic_cast<GameSprite*>(child))
                out.push_back({sprite->getContentSize(), sprite->getAnchorPoint(), sprite->getPositionUI()});
        return out;
    }
    // Finds the value texts on the same layer; a row without a value adds nothing here, so
    // positions in this list are not row numbers.
    static std::vector<StringLabelList*> labels() {
        std::vector<StringLabelList*> out;
        for (Node* child : layer(ArenaArchiveScene::LAYER_LIST)->getChildren())
            if (auto* label = dynamic_cast<StringLabelList*>(child)) out.push_back(label);
        return out;
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }

    RefPtr<ArenaArchiveScene> page;
};

TEST_F(ArenaArchiveTest, TheWindowStandsOnLayerThree) {
    addArenaRecords();
    open();
    SystemWindow2* window = page->getWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getX(), 30);
    EXPECT_EQ(window->getY(), 263);
    EXPECT_EQ(window->getWidth(), 580);
    EXPECT_EQ(window->getHeight(), 713);
    ASSERT_FALSE(window->getPieces().empty());
    for (GameSprite* piece : window->getPieces()) EXPECT_EQ(piece->getParent(), layer(3));
    EXPECT_EQ(page->getBackSceneID(), 50000);
}

TEST_F(ArenaArchiveTest, RowsFollowTheDisplayOrderUnderTheHeading) {
    addArenaRecords();
    addType(5, kHeading);
    open();
    // Row n starts at y = 263 + 30 x n. The heading takes one row of its own, which moves the
    // first record from row 1 to row 2.
    EXPECT_EQ(page->getFirstRowIndex(), 2);
    EXPECT_EQ(page->getRowCount(), 2) << "only the arena's type";
    const std::vector<Picture> shown = pictures();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].size, Size(200, 24)) << "the heading";
    EXPECT_EQ(shown[0].anchor, Vec2(0.5f, 0.5f));
    // The heading is anchored at its middle: x is the window's centre, 30 + 580 / 2 = 320, and y
    // is 263 + 30 = 293.
    EXPECT_EQ(shown[0].at, Vec2(320, 293));
    // Display order 1 first, at 263 + 30 x 2 = 323, order 3 below it.
    EXPECT_EQ(shown[1].size, Size(40, 20));
    EXPECT_EQ(shown[1].anchor, Vec2(0, 0.5f));
    // The anchor is halfway up the left edge, so the picture is set 15 below the row's top, the
    // middle of a 30-high row.
    EXPECT_EQ(shown[1].at, Vec2(80, 323 + 15));
    EXPECT_EQ(shown[2].size, Size(48, 20));
    EXPECT_EQ(shown[2].at, Vec2(80, 353 + 15));
    // The first row's index plus the number of rows, times 30: 120 here.
    EXPECT_EQ(page->getContentHeight(), 30 * (2 + 2));
}

TEST_F(ArenaArchiveTest, WithoutTheHeadingTheFirstRowIsAtTheTop) {
    addArenaRecords();
    addType(5, "archive/not_there.png");
    open();
    // The name is well formed but no archive holds the file. The heading must then give up its row
    // as well as its picture, so the records start at 263 + 30 = 293 rather than leaving a gap.
    EXPECT_EQ(page->getFirstRowIndex(), 1);
    const std::vector<Picture> shown = pictures();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].at, Vec2(80, 293 + 15));
    EXPECT_EQ(shown[1].at, Vec2(80, 323 + 15));
    EXPECT_EQ(page->getContentHeight(), 30 * (1 + 2));
}

TEST_F(ArenaArchiveTest, AValueAboveThirtyTwoBitsIsShownWholeAndAMissingOneNotAtAll) {
    addArenaRecords();
    open();
    const std::vector<StringLabelList*> values = labels();
    ASSERT_EQ(values.size(), 1u) << "the record of order 3 has no value";
    StringLabelList* value = values[0];
    // 5000000000 is more than 32 bits can hold; cut to 32 bits it would read 705032704.
    EXPECT_EQ(value->getString(), "5000000000");
    EXPECT_EQ(value->getColor(), Color3B(255, 255, 255));
    // Right-aligned to x 548, its top at the row's y + 3 (row y 293).
    const float width = float(CommonUtils::getStringWidth("5000000000", 24));
    // The label's base is its left edge, so right alignment shows as base plus measured width. The
    // width must be measured at the same font size, 24, as the label is drawn with.
    EXPECT_FLOAT_EQ(value->getBaseX() + width, 548);
    EXPECT_FLOAT_EQ(value->getRect().origin.y, 296);
    EXPECT_EQ(pictures().size(), 2u) << "both rows keep their pictures";
}

TEST_F(ArenaArchiveTest, TheScrollAreaCoversTheWindowWithItsBarOnLayerFive) {
    // Enough rows to overflow the 707-high view.
    for (int i = 0; i < 30; ++i) addArchive(100 + i, 5, i, 800 + i, kWinsPicture);
    open();
    GameLayer* list = layer(4);
    // 31 x 30 = 930, which is higher than the 707 view, so scrolling must switch on.
    EXPECT_EQ(page->getContentHeight(), 30 * (1 + 30));
    EXPECT_TRUE(list->isVerticalScroll());
    // The area starts 2 below the window's top at 263 and is 6 shorter than its 713 height, so
    // rows are clipped inside the frame.
    EXPECT_EQ(list->getScrollArea(), Rect(30, 265, 580, 707));
    ASSERT_NE(list->getScrollBar(), nullptr);
    EXPECT_EQ(list->getScrollBar()->getParent(), layer(5));
}

TEST_F(ArenaArchiveTest, NoArenaRecordLeavesOneOrTwoRowsOfContent) {
    addArchive(12, 4, 0, 702, kWinsPicture);
    open();
    // With no rows the height comes from the first row's index alone: 30 x (1 + 0) = 30 without a
    // heading and 30 x (2 + 0) = 60 with one.
    const struct {
        const char* heading;
        int height;
    } cases[] = {{"", 30}, {kHeading, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        ArchiveTypeMstList::shared()->removeAllObjects();
        if (*c.heading) addType(5, c.heading);
        // Drawing again on the open page would add to what is already there, so the layers are
        // emptied first. The window's pieces stand on layer 3 and go too, which is why the window
        // is checked again at the end of each round.
        page->clearLayer(3, 5);
        page->drawLayout();
        EXPECT_EQ(page->getRowCount(), 0);
        EXPECT_EQ(page->getContentHeight(), c.height);
        EXPECT_EQ(pictures().size(), *c.heading ? 1u : 0u);
        ASSERT_NE(page->getWindow(), nullptr);
        EXPECT_FALSE(page->getWindow()->getPieces().empty());
    }
}

TEST_F(ArenaArchiveTest, PictureNamesOutsideTheArchivesDrawNothing) {
    // The accepted name is the plain one. The others start at the root, step upwards or are empty.
    // The second path with ".." would lead back to a picture that exists and must be refused all
    // the same.
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {{kWinsPicture, true},           {"/archive/arena_wins.png", false},
                 {"archive/../archive/outside.png", false}, {"../archive/outside.png", false},
                 {"archive/..", false},          {"", false}};
    for (const auto& c : cases) EXPECT_EQ(ArenaArchiveScene::isArchivePicture(c.name), c.accepted) << c.name;
    // On the page: a row and a heading naming a path out are drawn without pictures.
    addArchive(20, 5, 0, -1, "/archive/arena_wins.png");
    addArchive(21, 5, 1, -1, "archive/../archive/outside.png");
    // The one proper name among the three, placed last: it shows that a refused picture does not
    // stop the rows after it from being drawn.
    addArchive(22, 5, 2, -1, kKillsPicture);
    addType(5, "/" + std::string(kHeading));
    open();
    const std::vector<Picture> shown = pictures();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size, Size(48, 20));
    // A refused heading is treated like an absent one and takes no row. The counters of -1 have no
    // values, so these rows carry no numbers either.
    EXPECT_EQ(page->getFirstRowIndex(), 1);
}

TEST_F(ArenaArchiveTest, TheBackKeyReturnsToTheArenaTop) {
    open();
    ASSERT_TRUE(page->touchBackPressed());
    // The change goes through a StepScene that carries the destination, so the arena top's id is
    // read from there and not from the pending scene's own id.
    auto* step = dynamic_cast<StepScene*>(page->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), 50000);
}

}  // namespace
