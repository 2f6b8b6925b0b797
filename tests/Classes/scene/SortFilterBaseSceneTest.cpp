// The sort and filter dialog base, through a small dialog of three filter
// keys: which of select-all and clear-all shows, every way out applying the
// choice, the first sideways move on a filter button locking the list, the
// dialog without its filter tab, the scroll bar by the button area's height,
// and the keys kept to the registered buttons. Every image is a 64 x 32
// frame, touched at its middle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "scene/SortFilterBaseScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// Upper end of the layers the dialog hides. The tests look at layers on both sides of it: 5 and 20
// are affected while the dialog is open, 26 is not.
constexpr int kLastHidden = 20;
// Left edge and first row of the filter buttons. Drawing and the hit test in onTouchBegan both use
// these, so the two stay in step when the buttons are moved.
constexpr float kButtonX = 100;
constexpr float kButtonTop = 400;

// Three filter buttons (tags 1 to 3) for keys 11 to 13, one row each.
class ThreeKeyDialog : public SortFilterBaseScene {
public:
    // The cells are only stored here and parsed in initialize. The range of hidden layers is set
    // already now, before the dialog is opened over another scene.
    explicit ThreeKeyDialog(std::vector<std::string> layout) : _layout(std::move(layout)) {
        setHiddenLayers(LayerManager::LAYER_WORK_FIRST, kLastHidden);
    }
    void setParam(int, int, int) override {}
    void initialize() override {
        // The cells and the close sprite are put in place before the base's initialize runs at the
        // end, so that they are there when the base builds its pages. A line that yields no
        // control is skipped.
        for (const std::string& line : _layout) {
            auto control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            if (control) setCacheLayout(control.get());
        }
        // A close sprite on the tab layer.
        GameSprite* close = GameSprite::createWithSpriteFrameName("close.png");
        // Anchored at its top left corner, so the position 560, 100 is the corner that tapAt
        // takes: a tap there lands at (592, 116), inside the sprite.
        close->setAnchorPoint(Vec2(0, 1));
        close->setTag(TAG_CLOSE);
        LayerManager::getInstance()->addSprite(getTabLayer(), close, 560, 100, 0);
        SortFilterBaseScene::initialize();
    }
    // Counts the redraws instead of drawing, which lets a test check that one switch of the order
    // redraws the sort buttons once.
    void updateSortBtn() override { ++sortDraws; }
    // Redraws the three rows whatever the argument is. checkFilterState is true for a hidden key,
    // so it is negated to get the button's on state. For i = 1 this draws tag 2 for key 12 at y
    // 440.
    void updateFilterBtn(int) override {
        for (int i = 0; i < 3; ++i)
            setChangeBtn2(kButtonX, kButtonTop + 40 * i, getFilterScrollLayer(), i + 1, !checkFilterState(11 + i),
                          "filter_base.png", "filter_on.png", "filter_off_label.png", "filter_on_label.png", 1.0f);
    }
    // Ties each button tag to its key: 1 to 11, 2 to 12, 3 to 13. The pairs must match those in
    // updateFilterBtn, and they decide which keys getFilterHidden holds.
    void resistFilterBtn() override {
        for (int i = 0; i < 3; ++i) registerFilterButton(i + 1, 11 + i);
    }
    void drawFilterUI() override {}
    bool onTouchBegan(Touch* touch, Event* event) override {
        // The base handles the touch first and its result is dropped; the flag is set afterwards,
        // so the value computed here is the one that stands for the moves that follow.
        SortFilterBaseScene::onTouchBegan(touch, event);
        const Vec2 at = touch->getLocationInView();
        // One rectangle covers all three rows, x from 100 up to 164 and y from 400 up to 520. The
        // 8 high gaps between the 32 high buttons count as button too.
        setTouchOnFilterButton(at.x >= kButtonX && at.x < kButtonX + 64 && at.y >= kButtonTop &&
                               at.y < kButtonTop + 120);
        return true;
    }
    int sortDraws = 0;

private:
    std::vector<std::string> _layout;
};

// Each line reads x, y, width, height, a zero and the cell's name. The order matters to the tab
// width test, which replaces entries 4 and 5, the two tabs. The button area's height is the one
// value that varies, against a scroll area of 300.
std::vector<std::string> layoutWith(int buttonAreaHeight) {
    return {"40,100,560,700,0,clip_area",   "40,110,560,80,0,ui_area",
            "50,120,64,32,0,ui_left_btn",   "300,720,64,32,0,decide_btn",
            "60,60,64,32,0,tab_sort",       "200,60,64,32,0,tab_filter",
            "40,380,560," + std::to_string(buttonAreaHeight) + ",0,button_area",
            "600,380,10,300,0,scroll_bar",  "40,380,560,300,0,scroll_area"};
}

class SortFilterTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // Needs to come before the texture is made, which takes a GL context. When the test is
        // skipped here, no frames are registered, and TearDown allows for that.
        TV2_REQUIRE_GL();
        image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // All the names share one texture and one frame size, so a single offset in tapAt reaches
        // the middle of whichever picture is drawn at its natural size.
        for (const char* name :
             {"btn_middle1.png", "btn_middle2.png", "btn_middle_label_decicion.png", "btn_short_red1.png",
              "btn_short2.png", "btn_short_green1.png", "btn_short_label_all_choice.png",
              "btn_short_label_all_clear.png", "sort_btn_long_label_ascend.png", "sort_btn_long_label_descend.png",
              "tab_two1.png", "tab_two2.png", "tab_three_label_sort1.png", "tab_three_label_sort2.png",
              "tab_three_label_filter1.png", "tab_three_label_filter2.png", "function_plate.png", "close.png",
              "filter_base.png", "filter_on.png", "filter_off_label.png", "filter_on_label.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 32)),
                                                            name);
    }
    void TearDown() override {
        // The dialog is let go before its sprite frames and before the fixture below takes down
        // what the dialog was opened over.
        dialog.reset();
        // gtest runs TearDown after a skipped SetUp as well; in that case there are no frames to
        // remove.
        if (!IsSkipped()) SpriteFrameCache::getInstance()->removeSpriteFrames();
        dialogtest::DialogFixture::TearDown();
    }
    // Builds the dialog and opens it over the fixture's opener. The tab flag and the callback are
    // set before opening, because opening is what draws the tabs.
    ThreeKeyDialog* open(bool filterTab = true, int buttonAreaHeight = 500) {
        dialog = new ThreeKeyDialog(layoutWith(buttonAreaHeight));
        dialog->setUseFilterTabFlg(filterTab);
        dialog->setCallBackOnDisice([this] { ++decided; });
        // EXPECT rather than ASSERT: a fatal assertion needs a function returning void, and this
        // one returns the dialog.
        EXPECT_TRUE(openOver(dialog.get()));
        return dialog.get();
    }
    // A button shows through its normal image.
    static bool shown(const SpriteButton* b) { return b->getNormalSprite() && b->getNormalSprite()->isVisible(); }
    // Looks a button up by its name in the cache. Tests assert that the result is not null before
    // passing it to shown, which reads through the pointer.
    SpriteButton* button(const char* name) const { return dialog->getCacheSpriteButton("filter_btn", name); }
    // Takes the top left corner of a cell or sprite and adds half a frame, so tapAt(200, 60)
    // touches (232, 76).
    static void tapAt(float x, float y) { tap(Vec2(x + 32, y + 16)); }
    void toFilterPage() {
        tapAt(200, 60);
        ASSERT_TRUE(dialog->isFilterPage());
    }

    Texture2D* image = nullptr;
    RefPtr<ThreeKeyDialog> dialog;
    int decided = 0;
};

// A key's state is true when its items are hidden. The keys start out false, so there is nothing
// left to select and clear-all is the button on offer; hiding key 12 alone turns that round.
TEST_F(SortFilterTest, WithNoKeyOffOnlyClearAllShowsAndWithOneOffOnlySelectAll) {
    open();
    ASSERT_TRUE(button("all_choice") && button("all_clear"));
    EXPECT_FALSE(shown(button("all_choice")));
    EXPECT_TRUE(shown(button("all_clear")));
    dialog->pushFilterBtn(2, 12);
    EXPECT_TRUE(dialog->checkFilterState(12)) << "key 12's items are hidden now";
    EXPECT_FALSE(dialog->checkFilterState(11));
    EXPECT_TRUE(shown(button("all_choice")));
    EXPECT_FALSE(shown(button("all_clear")));
    EXPECT_EQ(dialog->getLastPushedButton(), 2);
    // The pushed key's button shows its off label.
    EXPECT_FALSE(dialog->getCacheSprite("filter_base.png_key" + std::to_string(dialog->getFilterScrollLayer()) + "_2",
                                        "label_on_")->isVisible());
    toFilterPage();
    // Both taps go to the same cell, ui_left_btn. Key 12 is off, so the first tap meets
    // select-all; that brings clear-all to the same place for the second.
    tapAt(50, 120);  // select all
    EXPECT_TRUE(dialog->isSelectedAllFilter());
    EXPECT_TRUE(shown(button("all_clear")));
    tapAt(50, 120);  // clear all
    for (int key : {11, 12, 13}) EXPECT_TRUE(dialog->checkFilterState(key)) << key;
    EXPECT_TRUE(shown(button("all_choice")));
}

// One way of leaving the dialog, with the page to leave it from.
struct LeaveCase {
    const char* name;
    bool filterPage;
    float x, y;  // the tap, or the back button when x < 0
};

// gtest finds this by argument lookup and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class SortFilterLeaveTest : public SortFilterTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SortFilterLeaveTest, EveryWayOutAppliesTheChoice) {
    const LeaveCase& c = GetParam();
    open();
    if (c.filterPage) toFilterPage();
    if (c.x < 0) {
        EXPECT_TRUE(dialog->touchBackPressed());
    } else {
        tapAt(c.x, c.y);
    }
    // Checked right after the input and again after the scene change has settled: the callback
    // comes with the input, and the closing itself must not call it a second time.
    EXPECT_EQ(decided, 1);
    settle();
    EXPECT_EQ(running(), opener.get());
    EXPECT_TRUE(layer(5)->isVisible()) << "the hidden layers are back";
    EXPECT_EQ(decided, 1) << "once";
}

// 560, 100 is the close sprite added in initialize and 300, 720 the decide_btn cell, which is
// tried on both pages. The names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(Ways, SortFilterLeaveTest,
                         ::testing::Values(LeaveCase{"Back", false, -1, -1}, LeaveCase{"Close", false, 560, 100},
                                           LeaveCase{"DecideOnTheSortPage", false, 300, 720},
                                           LeaveCase{"DecideOnTheFilterPage", true, 300, 720}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(SortFilterTest, WhileOpenTheScreenBelowIsHiddenAndTheOrderSwitches) {
    open();
    EXPECT_FALSE(layer(5)->isVisible());
    EXPECT_FALSE(layer(kLastHidden)->isActive());
    EXPECT_TRUE(layer(kLastHidden + 6)->isVisible()) << "only up to the last hidden layer";
    dialog->changeOrderBtn();
    ASSERT_TRUE(button("asc") && button("desc"));
    EXPECT_TRUE(shown(button("asc")));
    // Read after changeOrderBtn, so that redraws from opening and from that call do not count
    // towards the one expected from the tap.
    const int draws = dialog->sortDraws;
    // On the sort page the ui_left_btn cell carries the order button, the same place where the
    // filter page has select-all and clear-all.
    tapAt(50, 120);
    EXPECT_TRUE(dialog->isDescending());
    EXPECT_TRUE(shown(button("desc")));
    EXPECT_FALSE(shown(button("asc")));
    EXPECT_EQ(dialog->sortDraws, draws + 1);
    tapAt(50, 120);
    EXPECT_FALSE(dialog->isDescending());
    EXPECT_EQ(decided, 0);
}

// firstMove is an offset from start, not a position.
struct MoveCase {
    const char* name;
    Vec2 start;
    Vec2 firstMove;
    bool locked;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class SortFilterMoveTest : public SortFilterTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SortFilterMoveTest, OnlyASidewaysFirstMoveOnAFilterButtonLocksTheList) {
    const MoveCase& c = GetParam();
    open();
    toFilterPage();
    touchDown(c.start);
    EXPECT_FALSE(LayerManager::getInstance()->getScrollLock());
    // The first move alone decides. The second goes 30 sideways in every case, so the upwards
    // case, (120, 410) to (124, 440) to (154, 440), shows that turning sideways later does not
    // lock.
    touchMove(c.start + c.firstMove);
    touchMove(c.start + c.firstMove + Vec2(30, 0));
    EXPECT_EQ(LayerManager::getInstance()->getScrollLock(), c.locked);
    touchUp(c.start + c.firstMove + Vec2(30, 0));
    EXPECT_FALSE(LayerManager::getInstance()->getScrollLock()) << "the touch's end unlocks";
    EXPECT_FALSE(dialog->isTouchOnFilterButton());
}

// (120, 410) lies in the button rectangle of onTouchBegan. (400, 600) lies outside it but within
// the scroll area, which spans y 380 to 680.
INSTANTIATE_TEST_SUITE_P(
    Moves, SortFilterMoveTest,
    ::testing::Values(MoveCase{"SidewaysOnAButton", Vec2(120, 410), Vec2(30, 4), true},
                      MoveCase{"UpwardsOnAButton", Vec2(120, 410), Vec2(4, 30), false},
                      MoveCase{"SidewaysElsewhere", Vec2(400, 600), Vec2(30, 4), false}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(SortFilterTest, WithoutTheFilterTabOnlyTheSortTabIsDrawnAndItsTagDoesNothing) {
    open(false);
    EXPECT_NE(dialog->getCacheSprite("tab_10000", "tab_three_label_sort2.png_S"), nullptr);
    EXPECT_TRUE(dialog->getCacheSprite("tab_10000", "tab_three_label_sort2.png_S")->isVisible());
    EXPECT_FALSE(dialog->existUICache("tab_10001"));
    // The filter tab's cell is still in the layout, but no tab was drawn for it, so a tap there
    // must leave the sort page showing.
    tapAt(200, 60);
    EXPECT_FALSE(dialog->isFilterPage());
    EXPECT_TRUE(layer(dialog->getSortLayer())->isVisible());
    EXPECT_FALSE(layer(dialog->getFilterFixedLayer())->isVisible());
}

TEST_F(SortFilterTest, TheTabsSwitchThePages) {
    open();
    // The pictures ending in 2 belong to the selected tab. Group tab_10000 is the sort tab and
    // tab_10001 the filter tab, and each page change swaps which of the two shows its selected
    // picture.
    EXPECT_TRUE(dialog->getCacheSprite("tab_10000", "tab_three_label_sort2.png_S")->isVisible());
    EXPECT_FALSE(dialog->getCacheSprite("tab_10001", "tab_three_label_filter2.png_S")->isVisible());
    toFilterPage();
    EXPECT_TRUE(layer(dialog->getFilterFixedLayer())->isVisible());
    EXPECT_FALSE(layer(dialog->getSortLayer())->isVisible());
    EXPECT_TRUE(dialog->getCacheSprite("tab_10001", "tab_three_label_filter2.png_S")->isVisible());
    EXPECT_FALSE(dialog->getCacheSprite("tab_10000", "tab_three_label_sort2.png_S")->isVisible());
    tapAt(60, 60);
    EXPECT_FALSE(dialog->isFilterPage());
}

// A cell narrower than the tab's picture scales the tab and its label to
// its width, the label centred on the scaled tab, and a tap on it switches.
TEST_F(SortFilterTest, EachTabFillsItsCellsWidthWithItsLabelCentredOnIt) {
    // The dialog is built by hand here, since open makes its own layout and these two tab cells
    // have to be changed before the dialog is constructed.
    std::vector<std::string> cells = layoutWith(500);
    cells[4] = "300,120,48,24,0,tab_sort";
    cells[5] = "400,120,48,24,0,tab_filter";
    dialog = new ThreeKeyDialog(cells);
    ASSERT_TRUE(openOver(dialog.get()));
    GameSprite* base = dialog->getCacheSprite("tab_10001", "tab_three_label_filter1.png_S");
    GameSprite* label = dialog->getCacheSprite("tab_10001", "tab_three_label_filter1.png_L");
    ASSERT_TRUE(base && label);
    // The 48 wide cell over the 64 wide frame gives 0.75, and the height follows with the same
    // factor.
    EXPECT_FLOAT_EQ(base->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(base->getScaleY(), 0.75f);
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.75f);
    EXPECT_EQ(base->getPositionUI(), Vec2(400, 120));
    // The scaled tab is 48 by 24 with its corner at (400, 120), so its middle is (400 + 24, 120 +
    // 12).
    EXPECT_EQ(label->getPositionUI(), Vec2(424, 132));
    // Tapped by position because tapAt assumes an unscaled frame; (440, 140) is inside the scaled
    // tab, which ends at (448, 144).
    tap(Vec2(440, 140));
    EXPECT_TRUE(dialog->isFilterPage());
}

struct ScrollCase {
    int buttonAreaHeight;
    bool scrolls;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.buttonAreaHeight; }

class SortFilterScrollTest : public SortFilterTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(SortFilterScrollTest, AButtonAreaAtLeastAsTallAsTheScrollAreaGetsTheBar) {
    open(true, GetParam().buttonAreaHeight);
    GameLayer* list = layer(dialog->getFilterScrollLayer());
    ScrollBar* bar = list->getScrollBar();
    EXPECT_EQ(bar != nullptr, GetParam().scrolls);
    EXPECT_EQ(list->isVerticalScroll(), GetParam().scrolls);
    // The cases without a bar end here, as the checks below read through the pointer.
    if (!bar) return;
    // The bar hangs on the fixed layer and not on the list it belongs to, so it does not scroll
    // away with the list's content.
    EXPECT_EQ(bar->getParent(), layer(dialog->getFilterFixedLayer()));
    // The scroll range is what the button area exceeds the scroll area by, plus 10: 210 for a
    // height of 500, and 10 for a height of 300.
    EXPECT_EQ(list->getMaxY(), GetParam().buttonAreaHeight - 300 + 10.0f);
    EXPECT_EQ(list->getScrollArea(), Rect(40, 380, 560, 300));
}

// 300 and 299 sit on either side of the limit: an equal height still gets the bar, one less does
// not.
INSTANTIATE_TEST_SUITE_P(Heights, SortFilterScrollTest,
                         ::testing::Values(ScrollCase{500, true}, ScrollCase{300, true}, ScrollCase{299, false},
                                           ScrollCase{120, false}));

TEST_F(SortFilterTest, TheKeysAreThoseOfTheRegisteredButtonsAndTheSortChangesOnce) {
    open();
    EXPECT_EQ(dialog->getFilterHidden(), (std::map<int, bool>{{11, false}, {12, false}, {13, false}}));
    dialog->setFilterState(13);
    // 99 belongs to no registered button. Once launderFilter has run it is gone from the map,
    // while the change to key 13 is kept.
    dialog->setFilterState(99);
    dialog->launderFilter();
    EXPECT_EQ(dialog->getFilterHidden(), (std::map<int, bool>{{11, false}, {12, false}, {13, true}}));
    dialog->setSortState(4);
    EXPECT_TRUE(dialog->checkSortState(4));
    // Setting the same sort again leaves it at 4; it does not switch it off as a toggle would.
    dialog->setSortState(4);
    EXPECT_EQ(dialog->getSortState(), 4);
}

}  // namespace
