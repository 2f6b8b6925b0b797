// The status bar's refresh: clock text once a second, battery, charging and
// network from the Java side, and the rebuild after its layer was cleared.
// Headless: no system sheet, so the bar's sprites are absent and its state
// is read from the bar itself.
#include <gtest/gtest.h>

#include <string>

#include "../common/DeviceFixture.h"
#include "GameWorld.h"
#include "nodes/SpriteBatchNode.h"
#include "ui/LayerManager.h"
#include "ui/StatusBar.h"
#include "ui/BitmapLabelEx.h"

namespace {

// 2026-12-28 09:05:00 UTC
constexpr int64_t kNineOFive = 1798448700000;

// Drives the bar with a fixed clock and a host that stands in for the Java side. A test changes
// host values or the time, calls update and reads the result from the bar, so the order of those
// calls decides what each check sees.
class StatusBarTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // With UTC as the local zone the fixed time reads 9:05 on any machine.
        engine::Clock::setTimeZone("UTC0");
        engine::Clock::setFixedTime(kNineOFive);
        tv2test::GameWorld::openLayers();
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        // The zone is static state of the Clock, so it is set again here and does not stay at the
        // one SetUp chose.
        engine::Clock::setTimeZone("");
        DeviceFixture::TearDown();
    }
    static StatusBar* bar() { return StatusBar::shared(); }
};

// An hour below ten is padded with a space, not a zero, so the text is five characters long at
// 9:05 as at 23:05.
TEST_F(StatusBarTest, TheClockOfNineOFiveIsASpaceNineColonZeroFive) {
    bar()->init();
    EXPECT_EQ(bar()->getTimeStr(), " 9:05");
    EXPECT_EQ(bar()->getClockLabel()->getString(), " 9:05");
    // Fourteen hours are 50,400,000 ms, which takes 9:05 to 23:05.
    engine::Clock::setFixedTime(kNineOFive + 14LL * 3600 * 1000);  // 23:05
    bar()->update();
    EXPECT_EQ(bar()->getClockLabel()->getString(), "23:05");
}

TEST_F(StatusBarTest, RefreshesOnceASecondAndRewritesTheClockOnlyWhenItChanged) {
    bar()->init();
    // Thirty updates at a standing clock; init has already shown this second, so none of them
    // counts as a refresh.
    for (int i = 0; i < 30; ++i) bar()->update();
    EXPECT_EQ(bar()->getRefreshCount(), 0) << "the same second: nothing to refresh";
    engine::Clock::advanceFixedTime(1000);
    bar()->update();
    // The second call falls in the same second as the first, so the count goes up by one for the
    // pair.
    bar()->update();
    EXPECT_EQ(bar()->getRefreshCount(), 1);
    EXPECT_EQ(bar()->getClockLabel()->getString(), " 9:05") << "a new second, the same minute";
    // 1000 + 59000 ms is one full minute after the start. The count rises by one although 59
    // seconds went by: refreshes are counted per update that meets a new second, not per second
    // elapsed.
    engine::Clock::advanceFixedTime(59000);
    bar()->update();
    EXPECT_EQ(bar()->getRefreshCount(), 2);
    EXPECT_EQ(bar()->getClockLabel()->getString(), " 9:06");
}

TEST_F(StatusBarTest, BatteryChargingAndNetworkFollowTheJavaSideAtTheNextSecond) {
    host().setBatteryLevel(1.0f);
    host().setNetworkState(1);
    bar()->init();
    EXPECT_FLOAT_EQ(bar()->getBatteryLevel(), 1.0f);
    EXPECT_EQ(bar()->getNetworkKind(), 1);
    // Changed after init while the clock stands, so the next update must still report the old
    // level.
    host().setBatteryLevel(0.5f);
    host().setNetworkState(2);
    bar()->update();
    EXPECT_FLOAT_EQ(bar()->getBatteryLevel(), 1.0f) << "not before the second changes";
    engine::Clock::advanceFixedTime(1000);
    bar()->update();
    EXPECT_FLOAT_EQ(bar()->getBatteryLevel(), 0.5f);
    EXPECT_EQ(bar()->getNetworkKind(), 2);
}

TEST_F(StatusBarTest, WithoutTheJavaSideTheGaugeIsEmptyAndThereIsNoSignal) {
    // Must come before init, so that the first reading already finds no host and the bar falls
    // back to level 0 and network kind 0.
    host().uninstall();
    bar()->init();
    EXPECT_FLOAT_EQ(bar()->getBatteryLevel(), 0.0f);
    EXPECT_EQ(bar()->getNetworkKind(), 0);
}

TEST_F(StatusBarTest, ClearingItsLayerMakesTheNextUpdateRebuildTheBar) {
    bar()->init();
    ASSERT_NE(bar()->getBatch(), nullptr);
    EXPECT_EQ(bar()->getBatch()->getParent(), LayerManager::getInstance()->get(LayerManager::LAYER_STATUS_BAR));
    // An update on an intact bar must not build again; the count stays at the 1 that init made.
    bar()->update();
    EXPECT_EQ(bar()->getBuildCount(), 1);
    // Takes the batch and the clock label out of the layer without telling the bar, which has to
    // find out in its next update. The clock is not advanced, so the rebuild cannot wait for a new
    // second.
    LayerManager::getInstance()->get(LayerManager::LAYER_STATUS_BAR)->removeAllChildren();
    bar()->update();
    EXPECT_EQ(bar()->getBuildCount(), 2);
    // The rebuilt bar is in the layer again, so a further update leaves the count at 2.
    bar()->update();
    EXPECT_EQ(bar()->getBuildCount(), 2);
    ASSERT_NE(bar()->getBatch(), nullptr);
    EXPECT_EQ(bar()->getBatch()->getParent(), LayerManager::getInstance()->get(LayerManager::LAYER_STATUS_BAR));
    EXPECT_EQ(bar()->getClockLabel()->getParent(), LayerManager::getInstance()->get(LayerManager::LAYER_STATUS_BAR));
}

// Visibility is read from the layer, since that is the node the bar switches, not its sprites one
// by one.
TEST_F(StatusBarTest, SetVisibleShowsAndHidesItsLayer) {
    bar()->init();
    bar()->setVisible(false);
    EXPECT_FALSE(LayerManager::getInstance()->get(LayerManager::LAYER_STATUS_BAR)->isVisible());
    bar()->setVisible(true);
    EXPECT_TRUE(LayerManager::getInstance()->get(LayerManager::LAYER_STATUS_BAR)->isVisible());
}

}  // namespace
