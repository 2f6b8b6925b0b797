// The header window: its lines in id order (the optional orb lines left out
// and the rest moving up), the values the stores give, the two orb timers
// counting down in white and turning to the full text in green, the layers
// below blocked while it is open, and any tap closing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "DialogFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "master/SystemMst.h"
#include "platform/Clock.h"
#include "player/UserActionPointInfo.h"
#include "player/UserTeamInfo.h"
#include "scene/HeaderWindowScene.h"
#include "lib/cri/FileManager.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Lines 40 apart from y 200; values end at x 560.
const std::vector<std::string> kLayout = {
    "40,100,560,700,0,window_area", "40,120,560,40,30,title",     "218,720,204,60,0,btn_confirm",
    "60,200,200,40,0,item_name",    "300,200,260,40,0,item_value",
};
// Both constants repeat the item_name row of kLayout and must change with it. Line n is expected
// at 200 + 40 * n, so the fourth one sits at y 320.
constexpr float kLineTop = 200;
constexpr float kLineHeight = 40;

class HeaderWindowTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // The orb timers count real seconds: a frozen clock keeps a second
        // from passing between setting a timer and reading its label.
        engine::Clock::setFixedTime(1700000000000);
        // Packs the small layout above in place of a real one, so the positions in the tests
        // follow from numbers in this file.
        ASSERT_NO_FATAL_FAILURE(packLayouts({{"layout/headerwindow/HeaderWindow.csv", kLayout}}));
        TextManager::shared()->addLines({"HEADER_WINDOW_TITLE,Player", "HEADER_WINDOW_ARENA_ORB_FULL,Orbs full",
                                         "HEADER_WINDOW_QUELMAR_HUNTER_ORB_FULL,Hunter orbs full"});
    }
    void TearDown() override {
        // The window goes first, while the layers and stores of the base fixture still exist. The
        // clock is global, so it must be set running again for later tests.
        window.reset();
        engine::Clock::resetForTests();
        dialogtest::DialogFixture::TearDown();
    }
    // The arena's orb record with that many seconds left.
    static UserActionPointInfo* arenaOrbs(int seconds) {
        auto* info = new UserActionPointInfo();
        info->setCommonType(UserActionPointInfoList::ARENA_TICKET);
        info->setRestTimer(seconds);
        // Stamped with the frozen present, so no time has passed since the update and the whole of
        // the given seconds is left.
        info->setLastUpdateTime(CommonUtils::getNowUnixTime());
        // The list gets the record and the test keeps a plain pointer, through which it can change
        // the timer while the window is open.
        UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ARENA_TICKET, info);
        return info;
    }
    // Switches, orb records and player values have to be set before this call, since the window
    // chooses and places its lines while opening.
    HeaderWindowScene* open() {
        window = new HeaderWindowScene();
        window->setBackSceneID(2000);
        EXPECT_TRUE(openOver(window.get()));
        return window.get();
    }
    std::string text(int line) const {
        // A line that was left out has no label. Returning a marker text makes a comparison fail
        // readably instead of following a null pointer.
        StringLabelList* label = window->getValueLabel(line);
        return label ? label->getString() : "(no label)";
    }
    RefPtr<HeaderWindowScene> window;
};

TEST_F(HeaderWindowTest, ClosedArenaAndNoLabLeaveOutTheOrbLinesAndTheRestMovesUp) {
    open();
    EXPECT_EQ(window->getValueLabel(HeaderWindowScene::LINE_ARENA_ORB), nullptr);
    EXPECT_EQ(window->getValueLabel(HeaderWindowScene::LINE_QUELHUN_ORB), nullptr);
    EXPECT_EQ(window->getNameSprite(HeaderWindowScene::LINE_ARENA_ORB), nullptr);
    for (int line = 0; line < HeaderWindowScene::LINE_COUNT; ++line) {
        if (line == HeaderWindowScene::LINE_ARENA_ORB || line == HeaderWindowScene::LINE_QUELHUN_ORB) continue;
        SCOPED_TRACE(line);
        // The two orb lines are neighbours, so each line after them moves up by two rows. Index 5
        // lands in row 3, at y 200 + 40 * 3 = 320, where the arena's orbs would otherwise be.
        const int row = line < HeaderWindowScene::LINE_ARENA_ORB ? line : line - 2;
        GameSprite* name = window->getNameSprite(line);
        StringLabelList* value = window->getValueLabel(line);
        // Stops the test before the null pointers are used; the trace above tells which line was
        // missing.
        ASSERT_TRUE(name && value);
        EXPECT_EQ(name->getPositionUI(), Vec2(60, kLineTop + kLineHeight * row));
        EXPECT_EQ(value->getBaseY(), kLineTop + kLineHeight * row) << "the value's box holds the name's line";
        EXPECT_EQ(value->getBaseX(), 300);
        EXPECT_EQ(value->getBaseAlign(), 6);
    }
}

TEST_F(HeaderWindowTest, AnOpenArenaPutsItsTimerOnTheFourthLine) {
    tv2test::openSwitch("SWITCH_ID_OPEN_ARENA", 41);
    arenaOrbs(61);
    open();
    StringLabelList* orbs = window->getValueLabel(HeaderWindowScene::LINE_ARENA_ORB);
    ASSERT_TRUE(orbs);
    EXPECT_EQ(orbs->getBaseY(), kLineTop + kLineHeight * 3);
    // With the arena open only the lab's line is left out, so this line moves up by one row and
    // not two: y 360 instead of 320.
    EXPECT_EQ(window->getNameSprite(HeaderWindowScene::LINE_ACHIEVE_POINT)->getPositionUI().y,
              kLineTop + kLineHeight * 4);
    EXPECT_EQ(window->getValueLabel(HeaderWindowScene::LINE_QUELHUN_ORB), nullptr) << "no lab";
}

struct TimerCase {
    int seconds;
    const char* text;
    Color3B colour;
};

// gtest finds this by the argument's type and uses it to print the parameter. Otherwise it would
// dump the struct's raw bytes, which include a pointer.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.seconds; }

class HeaderWindowTimerTest : public HeaderWindowTest, public ::testing::WithParamInterface<TimerCase> {};

// Minutes are not padded, seconds have two digits, and the minutes stop at 999: 60000 seconds are
// 1000 minutes but read "999:00". At zero the full text replaces the time and the colour turns
// from white to green.
TEST_P(HeaderWindowTimerTest, TheArenaTimerReadsMinutesAndSecondsOrFull) {
    tv2test::openSwitch("SWITCH_ID_OPEN_ARENA", 41);
    arenaOrbs(GetParam().seconds);
    open();
    StringLabelList* orbs = window->getValueLabel(HeaderWindowScene::LINE_ARENA_ORB);
    ASSERT_TRUE(orbs);
    EXPECT_EQ(orbs->getString(), GetParam().text);
    EXPECT_EQ(window->getShownText(HeaderWindowScene::LINE_ARENA_ORB), GetParam().text);
    EXPECT_EQ(orbs->getBaseColor(), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Seconds, HeaderWindowTimerTest,
                         ::testing::Values(TimerCase{61, "1:01", COLOR_WHITE}, TimerCase{59, "0:59", COLOR_WHITE},
                                           TimerCase{600, "10:00", COLOR_WHITE},
                                           TimerCase{60000, "999:00", COLOR_WHITE},
                                           TimerCase{0, "Orbs full", Color3B(0, 255, 0)}));

TEST_F(HeaderWindowTest, TheTimerCountsDownEveryFrameAndAnUnchangedValueKeepsItsLabel) {
    tv2test::openSwitch("SWITCH_ID_OPEN_ARENA", 41);
    UserActionPointInfo* orbs = arenaOrbs(61);
    open();
    StringLabelList* label = window->getValueLabel(HeaderWindowScene::LINE_ARENA_ORB);
    ASSERT_TRUE(label && label->getChildrenCount() > 0);
    // The first child is a piece of the drawn text. Its address serves as a mark: setting the text
    // again would build new children.
    Node* run = label->getChildren().front();
    // The clock is frozen, so the text stays the same over both frames and the label has no reason
    // to change.
    stepFrames(2);
    EXPECT_EQ(label->getChildren().front(), run) << "the same text is not set again";
    // Changes the record behind the open window. One frame is enough for text and colour to
    // follow, without reopening it.
    orbs->setRestTimer(0);
    stepFrames(1);
    EXPECT_EQ(text(HeaderWindowScene::LINE_ARENA_ORB), "Orbs full");
    EXPECT_EQ(label->getBaseColor(), COLOR_GREEN);
}

TEST_F(HeaderWindowTest, TheValuesComeFromTheStores) {
    UserTeamInfo::shared()->setLv(7);
    UserTeamInfo::shared()->setExp(120);
    UserTeamInfo::shared()->setFollowerNum(33);
    auto* next = new TeamLvMst();
    next->setLv(8);
    next->setExp(500);
    // Stored under rank 8, the one after the player's 7. The rest is that record's experience
    // minus the player's: 500 - 120 = 380.
    TeamLvMstList::shared()->addObject(8, next);
    open();
    EXPECT_EQ(text(HeaderWindowScene::LINE_RANK), "7");
    EXPECT_EQ(text(HeaderWindowScene::LINE_EXP), "120");
    EXPECT_EQ(text(HeaderWindowScene::LINE_NEXT_LV_EXP), "380");
    EXPECT_EQ(text(HeaderWindowScene::LINE_FOLLOWER), "33");
    // Fame and title were not set in this test, so they show the stores' starting values as "0"
    // and not as an empty text.
    EXPECT_EQ(text(HeaderWindowScene::LINE_FAME), "0");
    EXPECT_EQ(text(HeaderWindowScene::LINE_TITLE), "0");
}

TEST_F(HeaderWindowTest, WithoutTheNextRanksRecordTheRestIsZero) {
    // No record for rank 100 is added here. The line must then show 0 and not the result of
    // subtracting from nothing, which would be -120.
    UserTeamInfo::shared()->setLv(99);
    UserTeamInfo::shared()->setExp(120);
    open();
    EXPECT_EQ(text(HeaderWindowScene::LINE_NEXT_LV_EXP), "0");
}

TEST_F(HeaderWindowTest, TheLayersBelowAreBlockedUntilATapAnywhereCloses) {
    layer(5)->setActive(true);
    // Turned off beforehand to prove that closing brings back each layer's earlier state and does
    // not simply switch them all on.
    layer(80)->setActive(false);
    open();
    EXPECT_FALSE(layer(5)->isActive());
    EXPECT_FALSE(layer(LayerManager::LAYER_FOOTER)->isActive());
    // Outside the window's frame, which starts at (40, 100), and far from its button, so the tap
    // closes the window by itself.
    tap(Vec2(10, 10));
    settle();
    EXPECT_EQ(running(), opener.get());
    EXPECT_TRUE(layer(5)->isActive());
    EXPECT_FALSE(layer(80)->isActive()) << "a layer off before stays off";
    EXPECT_TRUE(layer(LayerManager::LAYER_FOOTER)->isActive());
    // Closing must also empty the window's own layer, because layers outlive the scene that drew
    // on them.
    EXPECT_EQ(layer(HeaderWindowScene::WINDOW_LAYER)->getChildrenCount(), 0u);
}

TEST_F(HeaderWindowTest, TheBackButtonClosesAndIsTaken) {
    open();
    // The result is true as soon as the press is taken; the return to the opener is only complete
    // after settling.
    EXPECT_TRUE(window->touchBackPressed());
    settle();
    EXPECT_EQ(running(), opener.get());
}

std::string demoDir(const std::string& sub) {
    // The variable may be unset, and a string cannot be built from null, so the fallback is
    // "tests" relative to the working directory. demoDir("base/") then gives
    // "tests/../demo/base/".
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

// The window over the demo's own base archives, as a touch on the header
// opens it on any screen: its layout, its captions in the sort sheet, its
// button's label and its texts.
class HeaderWindowDemoTest : public HeaderWindowTest {
protected:
    void SetUp() override {
        // Calls the dialog fixture directly and skips HeaderWindowTest::SetUp, whose small layout
        // and made-up texts would stand in for the demo's. The clock therefore has to be frozen
        // again below; the inherited TearDown resets it.
        dialogtest::DialogFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        TV2_REQUIRE_GL();  // the captions' sheet is a texture
        engine::Clock::setFixedTime(1700000000000);
        for (const char* archive : {"common.cpk", "layout.cpk", "resources.cpk"}) {
            std::error_code ec;
            // The error code form does not throw, so a failed copy becomes an assertion that names
            // the archive.
            std::filesystem::copy_file(demoDir("base/") + archive, world.resource(archive),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            ASSERT_FALSE(ec) << archive << ": " << ec.message();
            // Waits for each archive to be bound, because the texts loaded after the loop and the
            // layouts read on opening come from them.
            FileManager::shared()->bindCpkAndWait(archive);
        }
        TextManager::shared()->loadCsvList();
    }
};

TEST_F(HeaderWindowDemoTest, TheWindowShowsEveryLineInsideItsFrameOverTheDemoData) {
    UserTeamInfo::shared()->setLv(31);
    UserTeamInfo::shared()->setFollowerNum(25);
    open();
    for (const char* control : {"window_area", "title", "btn_confirm", "item_name", "item_value"})
        EXPECT_NE(window->getCacheLayout(control), nullptr) << control << " is not in the demo's layout";
    const LayoutCache* frame = window->getCacheLayout("window_area");
    const LayoutCache* button = window->getCacheLayout("btn_confirm");
    ASSERT_TRUE(frame && button);
    const Rect& area = frame->rect;
    // A key that comes back unchanged is taken as a missing text, so this check is needed besides
    // the one for an empty string.
    EXPECT_NE(window->getText("HEADER_WINDOW_TITLE"), "HEADER_WINDOW_TITLE") << "the title has no text";
    EXPECT_FALSE(window->getText("HEADER_WINDOW_TITLE").empty());
    int shown = 0;
    for (int line = 0; line < HeaderWindowScene::LINE_COUNT; ++line) {
        if (!HeaderWindowScene::isLineShown(line)) continue;
        SCOPED_TRACE(line);
        ++shown;
        GameSprite* name = window->getNameSprite(line);
        StringLabelList* value = window->getValueLabel(line);
        ASSERT_NE(name, nullptr) << "the line's caption is not in the demo's sort sheet";
        ASSERT_NE(value, nullptr);
        EXPECT_FALSE(value->getString().empty()) << "the line shows no value";
        // Caption and value share the line, inside the frame and above its button.
        const Vec2 top = name->getPositionUI();
        const float height = name->getContentSize().height;
        EXPECT_GT(height, 0);
        // Compares the vertical centres, since caption and value may differ in height. A caption
        // at y 200 of height 30 has its centre at 215; a value at 200 of height 40 has it at 220,
        // and that gap of 5 would fail.
        EXPECT_NEAR(top.y + height / 2, value->getBaseY() + value->getHeight() / 2, 2) << "caption and value apart";
        EXPECT_GE(top.x, area.origin.x);
        EXPECT_GE(top.y, area.origin.y);
        EXPECT_LE(value->getBaseX() + value->getWidth(), area.origin.x + area.size.width);
        // The value's lower edge must not pass the button's top. As every shown line is checked,
        // this also catches a list that has grown too long for the window.
        EXPECT_LE(value->getBaseY() + value->getHeight(), button->rect.origin.y);
    }
    // Also keeps the loop from passing without having checked anything, should isLineShown turn
    // every line away.
    EXPECT_EQ(shown, HeaderWindowScene::LINE_COUNT - 2) << "the demo player's arena and lab are closed";
    EXPECT_EQ(text(HeaderWindowScene::LINE_RANK), "31");
    EXPECT_EQ(text(HeaderWindowScene::LINE_FOLLOWER), "25");
    EXPECT_LE(button->rect.origin.y + button->rect.size.height, area.origin.y + area.size.height);
}

}  // namespace
