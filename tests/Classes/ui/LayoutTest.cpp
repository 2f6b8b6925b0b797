// Layout lines and files, the per-screen control list, the scroll builders,
// the flow cursor and the text table, over archives made by the tests.
#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "base/Settings.h"
#include "core/Scene.h"
#include "platform/FileUtils.h"
#include "player/UserState.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "ui/ALayoutSystem.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "lib/cri/FilePath.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// What one line has to give. When valid is false no control is made, and the fields after it are
// not looked at.
struct LineCase {
    const char* line;
    float offsetX, offsetY;
    bool valid;
    Rect rect;
    int id;
    const char* name;
};

// GoogleTest finds this overload by the argument's type and prints the line itself for a case,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class LayoutLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LayoutLineTest, OneLineGivesOneControl) {
    const LineCase& c = GetParam();
    // The last argument turns off the mirroring of y, so the rectangles compare with the numbers
    // as written plus the offsets.
    LayoutControl* control = LayoutControl::createFromScript(c.line, c.offsetX, c.offsetY, false);
    if (!c.valid) {
        EXPECT_EQ(control, nullptr);
        return;
    }
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->rect, c.rect);
    EXPECT_EQ(control->id, c.id);
    EXPECT_EQ(control->name, c.name);
    EXPECT_EQ(control->getReferenceCount(), 1u) << "the caller owns it";
    control->release();
}

// A line needs six fields, though they may be empty: five commas alone give a control of zeros,
// while five filled fields give none. Numbers are read from the front, so "12px" is 12 and "a" is
// 0; an id beyond a 32-bit int stops at the nearest end. An offset is added, 10 + 100 = 110, and
// fields after the name are dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, LayoutLineTest,
    ::testing::Values(LineCase{"10,20,30,40,5,btn_ok", 0, 0, true, Rect(10, 20, 30, 40), 5, "btn_ok"},
                      LineCase{"10,20,30,40,5,btn_ok", 100, 0, true, Rect(110, 20, 30, 40), 5, "btn_ok"},
                      LineCase{"10,20,30,40,5,btn_ok", 0, 7, true, Rect(10, 27, 30, 40), 5, "btn_ok"},
                      LineCase{"1.5,2,3,4,,empty_id", 0, 0, true, Rect(1.5f, 2, 3, 4), 0, "empty_id"},
                      LineCase{"a,b,c,d,e,f", 0, 0, true, Rect(0, 0, 0, 0), 0, "f"},
                      LineCase{"10,20,30,40,5", 0, 0, false, Rect(), 0, ""},
                      LineCase{"", 0, 0, false, Rect(), 0, ""},
                      LineCase{"10,20,30,40,5,name,seventh,eighth", 0, 0, true, Rect(10, 20, 30, 40), 5, "name"},
                      LineCase{"12px,20,30,40, 8x,n", 0, 0, true, Rect(12, 20, 30, 40), 8, "n"},
                      LineCase{"0,0,1,1,99999999999,big", 0, 0, true, Rect(0, 0, 1, 1), 2147483647, "big"},
                      LineCase{"0,0,1,1,-99999999999,small", 0, 0, true, Rect(0, 0, 1, 1), -2147483647 - 1, "small"},
                      // The float rule: no hexadecimal, no "inf" or "nan", nothing beyond float.
                      LineCase{"0x10,inf,1e39,nan,3,odd", 0, 0, true, Rect(0, 0, 0, 0), 3, "odd"},
                      LineCase{"0,0,1,1,2,cr\r", 0, 0, true, Rect(0, 0, 1, 1), 2, "cr\r"},
                      LineCase{",,,,,", 0, 0, true, Rect(), 0, ""}));

TEST(LayoutControlTest, ToUIMirrorsTheOffsetCorner) {
    // The mirroring works from the window height, so that has to be set first: y 100 becomes 1136
    // - 100 = 1036.
    Screen::setWindowSize(640, 1136);
    LayoutControl* control = LayoutControl::createFromScript("10,100,30,40,1,a", 0, 0, true);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->rect, Rect(10, 1036, 30, 40)) << "width and height stay";
    control->release();
}

TEST(LayoutCacheListTest, NamesKeepTheirLatestRectangle) {
    RefPtr<LayoutCacheList> list(new LayoutCacheList());
    // The new list starts with one reference and the pointer takes another. Giving the first one
    // back leaves the pointer as the only owner.
    list->release();
    for (const char* line : {"1,2,3,4,5,btn", "6,7,8,9,10,btn"}) {
        LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
        list->addLayout(control);
        // The test gives up its own reference at once, so the list must keep what the lookups
        // below read.
        control->release();
    }
    ASSERT_NE(list->getObject("btn"), nullptr);
    EXPECT_EQ(list->getObject("btn")->rect, Rect(6, 7, 8, 9));
    EXPECT_EQ(list->getObject("btn")->id, 10);
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(list->getObject("none"), nullptr);
    // On a name that is already there this replaces the rectangle only; the id stays 10 from the
    // second line.
    list->dummyCreate("btn");
    EXPECT_EQ(list->getObject("btn")->rect, Rect(0, 0, 10, 10));
    EXPECT_EQ(list->getObject("btn")->id, 10);
    // A null control is ignored and leaves the count as it was, so passing on the result of a
    // refused line does no harm.
    list->addLayout(nullptr);
    EXPECT_EQ(list->size(), 1u);
}

// ---------------------------------------------------------------- files

class LayoutFileTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
        // A fatal failure inside open would otherwise only leave open itself, and the set-up would
        // go on without a world to pack into.
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The archive holds one layout file and a text table for each of two languages. The
        // English table is written inline so that its carriage return can be seen.
        world.pack("ui.cpk", {{"layout/test_Common.csv", fixture("test_Common.csv"), "", ""},
                              {"text/text_ja.csv", fixture("text_ja.csv"), "", ""},
                              {"text/text_en.csv", "TITLE,Hello\nCR,line\r\n", "", ""}});
        // Waits for the archive to be bound, because the tests read their files from it right
        // after the set-up.
        FileManager::shared()->bindCpkAndWait("ui.cpk");
    }
    void TearDown() override {
        world.close();
        tv2test::GameTestFixture::TearDown();
    }
    // A source file of tests/fixtures/ui/src.
    static std::string fixture(const std::string& name) {
        // The folder comes from the environment, or is "tests" under the working directory if that
        // is not set. Reading in binary keeps line endings as they are, which these tests depend
        // on.
        const char* dir = std::getenv("TV2_TEST_SOURCE_DIR");
        std::ifstream in(std::string(dir ? dir : "tests") + "/fixtures/ui/src/" + name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        // A file that cannot be opened reads as empty, so this check names the missing fixture
        // instead of letting later checks fail without a reason.
        EXPECT_FALSE(out.str().empty()) << "missing fixture " << name;
        return out.str();
    }
    // What a screen's loader does with a layout file.
    void load(LayoutCacheList* list, const std::string& path, float offsetX, float offsetY) {
        for (const std::string& line : CommonUtils::getCsvListForResource(path)) {
            LayoutControl* control = LayoutControl::createFromScript(line, offsetX, offsetY, false);
            // A line with too few fields gives no control; it is skipped and the rest of the file
            // is still read.
            if (!control) continue;
            list->addLayout(control);
            control->release();
        }
    }
    critest::CriWorld world;
};

TEST_F(LayoutFileTest, AFileFillsTheListAndItsLastLineNeedsALineFeed) {
    RefPtr<LayoutCacheList> list(new LayoutCacheList());
    list->release();
    // The file names btn_ok twice, has one short line and ends without a line feed. One entry is
    // left: the later btn_ok.
    load(list.get(), "layout/test_Common.csv", 0, 0);
    ASSERT_NE(list->getObject("btn_ok"), nullptr);
    EXPECT_EQ(list->getObject("btn_ok")->rect, Rect(1, 1, 1, 1)) << "the later line wins";
    EXPECT_EQ(list->getObject("tail"), nullptr) << "a final line without a line feed is not read";
    EXPECT_EQ(list->size(), 1u) << "the short line gave no control";
}

// The table fills from the file of the current language when a text is first asked for and then
// stays. Unknown keys, lines without a text and a null key all give an empty string, so a caller
// cannot tell them apart by the answer.
TEST_F(LayoutFileTest, TheTextTableOfTheDeviceLanguage) {
    TextManager* texts = TextManager::shared();
    EXPECT_EQ(texts->getFileName(), "text/text_ja.csv") << "the default language is Japanese";
    EXPECT_EQ(texts->getText("TITLE"), "こんにちは");
    EXPECT_EQ(texts->getText("A"), "y") << "the last line of a key wins";
    EXPECT_EQ(texts->getText("TITLE2"), "Hello") << "the text ends at the next comma";
    EXPECT_EQ(texts->getText("nocomma"), "");
    EXPECT_EQ(texts->getText("LAST"), "") << "a final line without a line feed is not read";
    EXPECT_EQ(texts->getText("MISSING"), "");
    EXPECT_EQ(texts->getText(static_cast<const char*>(nullptr)), "");

    // Changing the setting alone does not touch the filled table, hence the Japanese text on the
    // next line.
    ScopedSetting english("engine.device_language", "0");
    EXPECT_EQ(texts->getText("TITLE"), "こんにちは") << "the language is decided when the table fills";
    // Emptying the table makes the next lookup fill it again, now from the English file.
    texts->clear();
    EXPECT_EQ(texts->getFileName(), "text/text_en.csv");
    EXPECT_EQ(texts->getText("TITLE"), "Hello");
    EXPECT_EQ(texts->getText("CR"), "line\r") << "a carriage return stays in the text";
}

// As with strtok, a run of commas counts as one and leading commas are skipped, so ",,A,,x" gives
// "A" and "x". Only the first two parts are used, and spaces are kept, in the key as well.
TEST(TextManagerTest, LinesSplitTheWayStrtokDoes) {
    struct Case {
        const char* line;
        const char* key;
        const char* text;
    };
    TextManager* texts = TextManager::shared();
    for (const Case& c : {Case{",,A,,x", "A", "x"}, Case{"TITLE,Hello, world", "TITLE", "Hello"},
                          Case{" K , v ", " K ", " v "}, Case{"K,v,w,", "K", "v"}}) {
        // Empties the shared table before each line, so that a size of 1 can only come from the
        // line just added.
        texts->clear();
        texts->addLines({c.line});
        ASSERT_EQ(texts->size(), 1u) << c.line;
        EXPECT_EQ(texts->getText(c.key), c.text) << c.line;
    }
    // None of these lines has two parts that are not empty, so no entry is made, not even "KEY"
    // with an empty text.
    for (const char* nothing : {"no comma", "KEY,", ",,,", ""}) {
        texts->clear();
        texts->addLines({nothing});
        EXPECT_EQ(texts->size(), 0u) << '"' << nothing << '"';
    }
    // The table is shared with the other tests, so it is left empty and a later lookup fills it
    // from its own file.
    texts->clear();
}

TEST(TextManagerTest, TheEngineFileReaderDropsAnUnterminatedLastLine) {
    tv2test::ScopedTempDir dir;
    const std::string path = dir.file("t.csv");
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before it is read.
    std::ofstream(path, std::ios::binary) << "a,1\nb,2\r\nc,3";
    EXPECT_EQ(TextManager::getCsvList(path), (std::vector<std::string>{"a,1", "b,2\r"}));
    EXPECT_TRUE(TextManager::getCsvList(dir.file("missing.csv")).empty());
    // The length of 6 is passed because a string made from the literal alone would stop at the
    // zero byte and lose "b" and the line feed.
    std::ofstream(dir.file("zero.csv"), std::ios::binary) << std::string("k,a\0b\n", 6);
    EXPECT_EQ(TextManager::getCsvList(dir.file("zero.csv")), (std::vector<std::string>{std::string("k,a\0b", 5)}))
        << "every byte of the file, a zero byte too";
}

// The whole-file buffer the reader above goes through.
TEST(TextManagerTest, AFileBufferHoldsTheWholeFileAndAResetReplacesOrEmptiesIt) {
    tv2test::ScopedTempDir dir;
    std::ofstream(dir.file("a.csv"), std::ios::binary) << "first";
    std::ofstream(dir.file("b.csv"), std::ios::binary) << "second file";
    FileBuffer buffer(dir.file("a.csv").c_str(), "rb");
    ASSERT_NE(buffer.getBuffer(), nullptr);
    // The string is built from the pointer and the size, so the check covers the length too and
    // does not need a zero byte after the contents.
    EXPECT_EQ(std::string(buffer.getBuffer(), static_cast<size_t>(buffer.getSize())), "first");
    EXPECT_TRUE(buffer.reset(dir.file("b.csv").c_str(), "rb"));
    EXPECT_EQ(std::string(buffer.getBuffer(), static_cast<size_t>(buffer.getSize())), "second file");
    // A reset that fails does not keep the old contents: the buffer becomes null and its size 0. A
    // caller must look at the answer before reading.
    EXPECT_FALSE(buffer.reset(dir.file("missing.csv").c_str(), "rb"));
    EXPECT_EQ(buffer.getBuffer(), nullptr);
    EXPECT_EQ(buffer.getSize(), 0);
    EXPECT_FALSE(buffer.reset(nullptr, "rb"));
}

// ---------------------------------------------------------------- scroll builders

class ScrollBuilderTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        // The layers are opened on the current view and the running scene, so both have to be
        // there first.
        tv2test::GameWorld::openLayersOnView(runScene());
    }
    void TearDown() override {
        // The layers are closed before the base fixture goes down, the reverse of the set-up.
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
};

TEST_F(ScrollBuilderTest, ContentThatFitsTheBarMakesNoScrollBar) {
    GameLayer* list = layer(20);
    // A small clip set beforehand shows what the builder does: 10 means it was left alone, 1136,
    // the height of the view, that it was cleared.
    list->setClip(0, 0, 10, 10);
    // Content 300: the clip (400 high) fits it and is cleared, the bar (300) too.
    LayerScrollCreater::CreateScroll(list, layer(21), Rect(0, 100, 640, 200), Rect(600, 100, 8, 300),
                                     Rect(0, 100, 640, 400), 300);
    EXPECT_EQ(list->getScrollBar(), nullptr);
    EXPECT_EQ(list->getClipRect().size.height, 1136.0f) << "step 2 cleared the clip";
    EXPECT_FALSE(list->isVerticalScroll());

    list->setClip(0, 0, 10, 10);
    // The clip is now 200 high, less than the content of 300, so it is not cleared. The bar is
    // still 300 high and fits the content, so no bar is made and no new clip is set either.
    LayerScrollCreater::CreateScroll(list, layer(21), Rect(0, 100, 640, 200), Rect(600, 100, 8, 300),
                                     Rect(0, 100, 640, 200), 300);
    EXPECT_EQ(list->getScrollBar(), nullptr);
    EXPECT_EQ(list->getClipRect().size.height, 10.0f) << "a clip shorter than the content stays";
}

TEST_F(ScrollBuilderTest, LongContentGetsABarAClipOverTheScreenWidthAndAnArea) {
    GameLayer* list = layer(20);
    const Rect scroll(0, 100, 640, 200);
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
    // The content of 1000 is longer than the bar and the clip, so everything is built. The clip's
    // y is turned round, 1136 - (100 + 200) = 836, and its x and width come from the screen, not
    // from the 20 and 600 passed in.
    LayerScrollCreater::CreateLayerScroll(list, layer(21), scroll, Rect(600, 100, 8, 200), Rect(20, 100, 600, 200),
                                          1000, type);
    ASSERT_NE(list->getScrollBar(), nullptr);
    EXPECT_EQ(list->getScrollBar()->getParent(), layer(21));
    EXPECT_EQ(list->getMaxY(), 800.0f) << "content minus the scroll height";
    EXPECT_EQ(list->getClipRect(), Rect(0, 1136 - 300, 640, 200)) << "the whole screen width";
    EXPECT_EQ(list->getScrollArea(), scroll);
    // The bar and the shadows go to the second layer passed in, apart from the layer whose content
    // scrolls.
    EXPECT_EQ(layer(21)->getChildrenCount(), 3u) << "two shadows and the bar";
    LayerScrollCreater::CreateScroll(nullptr, layer(21), scroll, scroll, scroll, 1000);  // nothing, no crash
}

TEST_F(ScrollBuilderTest, AVerticalScrollAreaWithItsDefaults) {
    CSetVScrollLayer area;
    EXPECT_EQ(area.area, Rect(20, 250, 600, 300));
    EXPECT_EQ(area.contentHeight, 450.0f);
    EXPECT_EQ(area.layerId, 2);
    EXPECT_EQ(area.scrollBarLayerId, 3);
    // With the defaults the content of 450 is longer than the area of 300, so a bar is made and
    // the list can move by 450 - 300 = 150. The clip's y is 1136 - (250 + 300) = 586.
    area.setup();
    ASSERT_EQ(layer(2)->getChildrenCount(), 1u) << "the background";
    const Node* background = layer(2)->getChildren().at(0);
    // The size is multiplied by the scale because a fill may be a small picture stretched. The
    // background covers the whole content height of 450, not only the 300 that show.
    EXPECT_EQ(Size(background->getContentSize().width * background->getScaleX(),
                   background->getContentSize().height * background->getScaleY()),
              Size(600, 450));
    EXPECT_EQ(layer(2)->getChildren().at(0)->getOpacity(), 128);
    EXPECT_EQ(layer(2)->getClipRect(), Rect(20, 1136 - 550, 600, 300));
    ASSERT_NE(layer(2)->getScrollBar(), nullptr);
    EXPECT_EQ(layer(2)->getMaxY(), 150.0f);

    EXPECT_EQ(GraphicUtils::getFillSprite(nullptr, Color3B(0, 0, 0), 255), nullptr);
    LayoutCache cache(Rect(1, 2, 3, 4), 0);
    // The opacity of 300 is held at 255; wrapped to eight bits it would be 44.
    GameSprite* fill = GraphicUtils::getFillSprite(&cache, Color3B(9, 8, 7), 300);
    EXPECT_EQ(fill->getPositionUI(), Vec2(1, 2));
    EXPECT_EQ(fill->getOpacity(), 255) << "opacity within 0..255";
    EXPECT_EQ(fill->getColor(), Color3B(9, 8, 7));

    CSetVScrollLayer shortArea;
    // Another layer is used because layer 2 already holds the background from the first setup.
    shortArea.layerId = 4;
    shortArea.drawBackground = false;
    shortArea.contentHeight = 10;
    shortArea.setup();
    // setup writes the raised height back into the field: 10 becomes the 300 of the area. Content
    // and area are then equal, so there is nothing to scroll and no bar.
    EXPECT_EQ(shortArea.contentHeight, 300.0f) << "never shorter than the area";
    EXPECT_EQ(layer(4)->getScrollBar(), nullptr);
    EXPECT_EQ(layer(4)->getChildrenCount(), 0u);
}

// Layout rectangles reached the clip through bare int casts.
TEST_F(ScrollBuilderTest, AClipRectangleOfNoWholePointsIsRefusedAndTheLayerKeepsItsClip) {
    const float nan = std::nanf("");
    // A clip needs whole points that fit an int. NaN and infinity have none, and 3e9 either way
    // lies beyond the 32-bit limit of about 2.147e9; in C++ the cast of such a float to int is
    // undefined.
    const Rect bad[] = {Rect(0, nan, 640, 200), Rect(0, 100, 640, -INFINITY), Rect(0, 3e9f, 640, 200),
                        Rect(0, -3e9f, 640, 200)};
    for (const Rect& clip : bad) {
        GameLayer* list = layer(20);
        list->setClip(0, 0, 10, 10);
        // The content of 1000 is long enough to set a new clip, so a width still at 10 means that
        // the rectangle was refused.
        LayerScrollCreater::CreateScroll(list, layer(21), Rect(0, 100, 640, 200), Rect(600, 100, 8, 300), clip, 1000);
        EXPECT_EQ(list->getClipRect().size.width, 10.0f) << clip.origin.y << " " << clip.size.height;

        CSetVScrollLayer area;
        area.layerId = 4;
        area.drawBackground = false;
        // Brings the same bad y and height in through the area, since setup makes its clip from
        // that rectangle and not from a separate one.
        area.area = Rect(20, clip.origin.y, 600, clip.size.height);
        layer(4)->setClip(0, 0, 10, 10);
        area.setup();
        EXPECT_EQ(layer(4)->getClipRect().size.width, 10.0f) << clip.origin.y << " " << clip.size.height;
        // Takes the layers back to their starting state, so that the next rectangle does not meet
        // a bar or a clip from this round.
        layer(20)->initialize();
        layer(21)->initialize();
        layer(4)->initialize();
    }
}

TEST_F(ScrollBuilderTest, TheFlowCursorInAColumnAndInRows) {
    // The owner is declared before both containers, so it is destroyed after them and their
    // pointer to it stays good throughout.
    RefPtr<Node> owner(Node::create());
    owner->setContentSize(Size(100, 500));
    ALayoutSystem::CContainer column;
    column.SetOwner(owner.get());
    EXPECT_EQ(column.getPoint(), Vec2(0, 500)) << "the top of the owner";
    // In a column only the height counts: y goes from 500 to 470, and the width of 40 does not
    // move x.
    column.PointUpdate(Size(40, 30));
    EXPECT_EQ(column.getPoint(), Vec2(0, 470));

    ALayoutSystem::CContainer rows(ALayoutSystem::CContainer::ROWS);
    rows.SetOwner(owner.get());
    rows.PointUpdate(Size(40, 30));
    EXPECT_EQ(rows.getPoint(), Vec2(40, 500));
    // 40 + 60 reaches the owner's width of exactly 100, which already ends the row: x goes back to
    // 0 and y drops by the height of 30 to 470.
    rows.PointUpdate(Size(60, 30));
    EXPECT_EQ(rows.getPoint(), Vec2(0, 470)) << "the row is full at the owner's width";
    // The shift is added to the place reached so far, (0, 470), and not to the owner's corner.
    rows.AddReferencePoint(Vec2(5, -5));
    EXPECT_EQ(rows.getPoint(), Vec2(5, 465));
    // The header height is read from the shared user state, so it has to be set before the call:
    // 465 - 100 = 365, with x unchanged.
    UserState::shared()->setHeaderHeight(100);
    rows.AddHeaderPoint();
    EXPECT_EQ(rows.getPoint(), Vec2(5, 365));
}

}  // namespace
