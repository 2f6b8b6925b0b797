/*
 * Checks what the attribution helper hands to the SDK: the start mode and log level at launch, the
 * event tokens in the order sent, and nothing at all before the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/Settings.h"
#include "app/AdjustUtils.h"

namespace {

class AdjustUtilsTest : public tv2test::GameTestFixture {};

TEST_F(AdjustUtilsTest, TheTutorialHomeEventCarriesItsSettingToken) {
    // The settings are overridden for this test, so the exact token x1y2z3 can be expected in the
    // tracked list.
    engine::ScopedSetting app("device.attribution_app_token", "apptoken1234");
    engine::ScopedSetting home("device.attribution_tutorial_home_token", "x1y2z3");
    AdjustUtils::startAtLaunch();
    EXPECT_TRUE(AdjustSdk::isProductionStart());
    EXPECT_EQ(AdjustSdk::getLogLevel(), AdjustUtils::LAUNCH_LOG_LEVEL);
    AdjustUtils::sendAdjustTrackEventTutorialHome();
    AdjustUtils::sendAdjustTrackEvent("ev0001");
    EXPECT_EQ(AdjustSdk::getTrackedEvents(), (std::vector<std::string>{"x1y2z3", "ev0001"}));
}

TEST_F(AdjustUtilsTest, NothingIsTrackedBeforeTheSdkStarted) {
    AdjustUtils::sendAdjustTrackEventTutorialHome();
    EXPECT_TRUE(AdjustSdk::getTrackedEvents().empty());
}

TEST_F(AdjustUtilsTest, TheBuiltinTutorialTokenIsSixLowerCaseLettersAndDigits) {
    const std::string token = engine::Settings::shared().get("device.attribution_tutorial_home_token");
    // Asserted first, because the loop below would accept an empty token.
    ASSERT_EQ(token.size(), 6u);
    for (char c : token) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
}

}  // namespace
