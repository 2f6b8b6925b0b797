// The scroll bar's length, place, highlight and touch value, with plain
// pieces (no archive images in this suite): short and long ranges, a range
// of 0 and a bar whose layer already has one.
#include <gtest/gtest.h>

#include <cmath>

#include "GameWorld.h"
#include "common/CommonUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

// The lengths and offsets in the tests are worked out from this height, so a new value means
// working them all out again: 200 is 500 - 300, and 100 is a fifth of 500.
constexpr float kHeight = 500;

// Gives each test two open layers: layer 10 is the one being scrolled, and layer 11 becomes the
// parent of the bar that make() builds for it.
class ScrollBarTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 960);
        tv2test::GameWorld::openLayers();
        // The layers are fetched only once openLayers() has run, and the fixture keeps them as
        // plain pointers that it does not release.
        scrolled = LayerManager::getInstance()->get(10);
        barLayer = LayerManager::getInstance()->get(11);
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    ScrollBar* make(float total) { return ScrollBar::create(scrolled, barLayer, 0, 100, 600, kHeight, total, true); }
    // A piece's top in UI units on the bar's layer.
    Vec2 uiOf(const GameSprite* piece) const {
        // Expected places in the tests are in UI units, so a piece's own node position is
        // converted through the bar's layer before it is compared.
        return CommonUtils::convertUIPosition(barLayer, piece->getPosition().x, piece->getPosition().y);
    }
    GameLayer* scrolled = nullptr;
    GameLayer* barLayer = nullptr;
};

TEST_F(ScrollBarTest, AShortRangeLeavesALongBarALongOneAFifth) {
    struct Case {
        float total, length;
    };
    // Up to a total of 400 the length is 500 less the total, so 399 gives 101. Beyond that the
    // floor of 100 holds, and 1000 gives 100 too. All five cases run on the same layers, so each
    // create after the first resizes the bar already there, the last one from 100 back to the full
    // 500.
    for (const Case& c : {Case{300, 200}, Case{399, 101}, Case{400, 100}, Case{1000, 100}, Case{0, kHeight}}) {
        SCOPED_TRACE(c.total);
        ScrollBar* bar = make(c.total);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getMaxValue(), c.total);
        EXPECT_FLOAT_EQ(bar->getBarLength(), c.length);
        // The drawn height is content height times scale, since the middle piece is stretched to
        // fill what the two ends leave. It may not go below 0 when the ends alone are longer than
        // the bar.
        const GameSprite* centre = bar->getBarCenter();
        EXPECT_FLOAT_EQ(centre->getContentSize().height * centre->getScaleY(),
                        std::max(0.0f, c.length - ScrollBar::BAR_ENDS));
    }
    EXPECT_EQ(scrolled->getMaxY(), 0.0f) << "the layer's range follows the last total";
}

TEST_F(ScrollBarTest, TheBarFollowsTheValueAndTheStripStretches) {
    ScrollBar* bar = make(300);
    EXPECT_EQ(scrolled->getScrollBar(), bar);
    EXPECT_EQ(bar->getParent(), barLayer);
    const Vec2 base = bar->getBasePosition();
    // x + width - (int(16 / 2) - 6), y - 6 for the plain 16-wide strip.
    EXPECT_EQ(base, Vec2(598, 94));
    const GameSprite* strip = bar->getBackgroundCenter();
    EXPECT_FLOAT_EQ(strip->getContentSize().height * strip->getScaleY(), kHeight - ScrollBar::BG_ENDS);
    EXPECT_EQ(uiOf(bar->getBarTop()), base);
    bar->setNowValue(150);
    // The top piece is read only after update(), which follows the new value.
    bar->update();
    // (500 - 200) x 150 / 300 below the top.
    EXPECT_EQ(uiOf(bar->getBarTop()), base + Vec2(0, 150));
    // A value above the range is cut to the total, here 900 to 300.
    bar->setNowValue(900);
    EXPECT_EQ(bar->getNowValue(), 300.0f);
    scrolled->setScrollPosition(Vec2(0, 60));
    EXPECT_EQ(bar->getNowValue(), 60.0f) << "the layer drives it";
}

TEST_F(ScrollBarTest, ARangeOfZeroNeitherDividesByZeroNorMovesTheBar) {
    // With a total of 0 the bar is as long as its track, so both the travel (500 - 500) and the
    // divisor are 0. A plain travel x value / total would give NaN here.
    ScrollBar* bar = make(0);
    bar->setNowValue(40);
    bar->update();
    const Vec2 top = uiOf(bar->getBarTop());
    EXPECT_TRUE(std::isfinite(top.y));
    EXPECT_EQ(top, bar->getBasePosition());
    for (float y : {0.0f, 100.0f, 350.0f, 900.0f}) EXPECT_EQ(bar->getValueByPosition(y), 0.0f) << y;
}

TEST_F(ScrollBarTest, ATouchAtAPlaceGivesItsValueClamped) {
    ScrollBar* bar = make(300);
    // Bar top at 94, length 200: the bar's middle at 194 stands for 0, each
    // unit lower for 300 / 300 more.
    EXPECT_EQ(bar->getValueByPosition(194), 0.0f);
    EXPECT_EQ(bar->getValueByPosition(294), 100.0f);
    // Unclamped, 50 would give 50 - 194 = -144 and 800 would give 606, so these two check the
    // lower and upper limits.
    EXPECT_EQ(bar->getValueByPosition(50), 0.0f);
    EXPECT_EQ(bar->getValueByPosition(800), 300.0f);
}

TEST_F(ScrollBarTest, TheHighlightShiftsWidensAndTintsTheBarThenPutsItBack) {
    ScrollBar* bar = make(300);
    // The fraction shows that highlighting cuts the value to a whole number: the bar then stands
    // 300 x 150 / 300 = 150 below its base, not 150.7.
    bar->setNowValue(150.7f);
    bar->setHighlight(true);
    EXPECT_EQ(bar->getNowValue(), 150.0f) << "the fraction goes";
    const Vec2 base = bar->getBasePosition();
    // No update() comes between, so setHighlight() has to place the pieces itself, both here and
    // when it is switched off.
    EXPECT_EQ(uiOf(bar->getBarTop()), base + Vec2(-ScrollBar::HIGHLIGHT_SHIFT, 150));
    EXPECT_EQ(bar->getBarTop()->getScaleX(), 1.5f);
    EXPECT_EQ(bar->getBarCenter()->getColor(), Color3B(128, 128, 255));
    EXPECT_EQ(uiOf(bar->getBackgroundCenter()).x, base.x) << "the strip stays";
    bar->setHighlight(false);
    EXPECT_EQ(uiOf(bar->getBarTop()), base + Vec2(0, 150));
    EXPECT_EQ(bar->getBarTop()->getScaleX(), 1.0f);
    EXPECT_EQ(bar->getBarCenter()->getColor(), Color3B(255, 255, 255));
}

TEST_F(ScrollBarTest, TheHighlightWidensAndTintsEveryPieceOfTheStripAndTheBar) {
    ScrollBar* bar = make(300);
    ASSERT_EQ(bar->getChildrenCount(), 6u) << "three strip pieces, three bar pieces";
    struct Case {
        bool on;
        float scaleX;
        Color3B colour;
    };
    // The order matters: both cases use one bar, so the second proves that switching off undoes
    // what the first did to each piece.
    for (const Case& c : {Case{true, 1.5f, Color3B(128, 128, 255)}, Case{false, 1.0f, Color3B(255, 255, 255)}}) {
        SCOPED_TRACE(c.on);
        bar->setHighlight(c.on);
        int pieces = 0;
        for (Node* child : bar->getChildren()) {
            auto* piece = dynamic_cast<GameSprite*>(child);
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->getScaleX(), c.scaleX) << pieces;
            EXPECT_EQ(piece->getColor(), c.colour) << pieces;
            ++pieces;
        }
        EXPECT_EQ(pieces, 6);
    }
}

TEST_F(ScrollBarTest, ASecondCreateReusesTheBarAndLowersTheValue) {
    ScrollBar* bar = make(1000);
    bar->setNowValue(800);
    // The same layer gets a shorter range while its value is 800, so the kept bar must bring the
    // value down to the new total of 300.
    ScrollBar* again = make(300);
    EXPECT_EQ(again, bar);
    EXPECT_EQ(bar->getNowValue(), 300.0f);
    EXPECT_EQ(barLayer->getChildrenCount(), 1u);
    // A null rectangle is refused even though the layer already has a bar that could be returned.
    EXPECT_EQ(ScrollBar::create(scrolled, barLayer, nullptr, 100, true), nullptr);
    const Rect rect(0, 100, 600, kHeight);
    EXPECT_EQ(ScrollBar::create(scrolled, barLayer, &rect, 200, false), bar);
    EXPECT_EQ(scrolled->getMaxY(), 200.0f) << "the rectangle form is always vertical";
}

}  // namespace
