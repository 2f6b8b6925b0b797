// The status bar over a real system sheet (GL): the gauge shrinks toward its
// right edge, the charging sign follows the Java side, and a network change
// swaps the network sprite once.
#include <gtest/gtest.h>

#include <string>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "platform/Clock.h"
#include "ui/LayerManager.h"
#include "ui/StatusBar.h"
#include "texture/SpriteFrameCache.h"

namespace {

// Format-0 frames of an 8 x 8 cell each, in a row.
std::string sheetPlist() {
    // The cells follow the order of this array, so sys_wifi_3.png, the fifth, starts at x = 4 * 8
    // = 32. Seven cells take 56 pixels and must fit the 64 x 8 image packed in SetUp.
    const char* names[] = {"header_mask.png", "sys_battery_gauge.png", "sys_battery_frame.png", "sys_charge.png",
                           "sys_wifi_3.png",  "sys_signal_3.png",      "sys_nosignal.png"};
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    int x = 0;
    for (const char* name : names) {
        xml += "<key>" + std::string(name) + "</key><dict><key>x</key><integer>" + std::to_string(x) +
               "</integer><key>y</key><integer>0</integer><key>width</key><integer>8</integer><key>height</key>"
               "<integer>8</integer><key>originalWidth</key><integer>8</integer><key>originalHeight</key>"
               "<integer>8</integer></dict>";
        x += 8;
    }
    xml += "</dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict></dict></plist>\n";
    return xml;
}

// Runs the bar against a sheet that goes the whole way: packed into an archive, bound through the
// FileManager and loaded by the bar's own init. The clock is fixed, so a second passes when a test
// advances it.
class StatusBarSheetTest : public tv2test::GameRenderTestFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // stop by itself.
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(world.open());
        // A whole number of seconds, so advancing by 1000 lands exactly on the next one.
        engine::Clock::setFixedTime(1798448700000);
        world.pack("system.cpk", {{StatusBar::kSheetPlist, sheetPlist(), "", ""},
                                  {StatusBar::kSheetImage, tv2test::solidPNG(64, 8, engine::Color4B(9, 9, 9, 255)), "", ""}});
        // The archive must be written before it is bound, and bound before init looks for the
        // sheet.
        FileManager::shared()->bindCpkAndWait("system.cpk");
        tv2test::GameWorld::openLayers();
    }
    void TearDown() override {
        // TearDown runs for a skipped test too, when neither the layers nor the world were opened.
        if (!IsSkipped()) {
            tv2test::GameWorld::closeLayers();
            // The frame cache is shared by the whole process; frames left here would still be
            // found by later tests.
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            engine::Clock::resetForTests();
            world.close();
        }
        tv2test::GameRenderTestFixture::TearDown();
    }
    static StatusBar* bar() { return StatusBar::shared(); }
    critest::CriWorld world;
};

TEST_F(StatusBarSheetTest, TheGaugeShrinksTowardItsRightEdgeAndTheNetworkSpriteIsSwappedOnce) {
    if (IsSkipped()) return;
    // The host values are set before init, which reads them for the first state: a full battery
    // gives scale 1.
    tv2test::HostStorageDir::host().setBatteryLevel(1.0f);
    tv2test::HostStorageDir::host().setNetworkState(1);
    bar()->init();
    engine::Sprite* gauge = bar()->getGauge();
    ASSERT_NE(gauge, nullptr) << "the system sheet did not load";
    // With an anchor of (1, 1) the position is the top right corner, so its x is the edge that has
    // to stay.
    const float right = gauge->getPosition().x;
    EXPECT_FLOAT_EQ(gauge->getScaleX(), 1.0f);
    EXPECT_EQ(gauge->getAnchorPoint(), engine::Vec2(1, 1));
    ASSERT_NE(bar()->getChargeSign(), nullptr);
    EXPECT_FALSE(bar()->getChargeSign()->isVisible());
    engine::Sprite* wifi = bar()->getNetworkSprite();
    ASSERT_NE(wifi, nullptr);
    EXPECT_EQ(wifi->getParent(), bar()->getBatch());
    // The baseline for the swap: a new network sprite added without removing the old one would
    // make this one larger.
    const size_t children = bar()->getBatch()->getChildrenCount();

    tv2test::HostStorageDir::host().setBatteryLevel(0.5f);
    tv2test::HostStorageDir::host().setBatteryCharging(true);
    tv2test::HostStorageDir::host().setNetworkState(2);
    // Without a new second the update would leave the changed host values unread.
    engine::Clock::advanceFixedTime(1000);
    bar()->update();
    EXPECT_FLOAT_EQ(gauge->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->getPosition().x, right) << "the right edge stays";
    EXPECT_TRUE(bar()->getChargeSign()->isVisible());
    EXPECT_NE(bar()->getNetworkSprite(), wifi);
    EXPECT_EQ(bar()->getBatch()->getChildrenCount(), children) << "the old network sprite left the batch";
    engine::Sprite* mobile = bar()->getNetworkSprite();
    // Another refresh with the network state still 2: the sprite must be the same object, not an
    // equal new one.
    engine::Clock::advanceFixedTime(1000);
    bar()->update();
    EXPECT_EQ(bar()->getNetworkSprite(), mobile);
}

}  // namespace
