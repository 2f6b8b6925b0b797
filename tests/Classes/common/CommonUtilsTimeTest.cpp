/*
 * Checks the time helpers of CommonUtils against an engine clock whose zone and time the tests set
 * themselves, so the results do not follow the machine's own settings. Both settings live in
 * engine::Clock and would outlast a test, which is why the fixture resets them in TearDown.
 */
#include "common/CommonUtils.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

class CommonUtilsTime : public ::testing::Test {
protected:
    void TearDown() override { engine::Clock::resetForTests(); }
};

TEST_F(CommonUtilsTime, ConvertToTimeInAFixedZone) {
    engine::Clock::setTimeZone("JST-9");
    EXPECT_EQ(CommonUtils::convertToTime("2015-03-01 12:34:56"), 1425180896);
    EXPECT_EQ(CommonUtils::convertToTime("1970-01-01 09:00:00"), 0);
    // Fields that are not present stay zero: midnight of the day.
    EXPECT_EQ(CommonUtils::convertToTime("2015-03-01"), 1425135600);
    // Empty text answers -1, which stays distinct from 0, the valid result for the epoch itself.
    EXPECT_EQ(CommonUtils::convertToTime(""), -1);
    engine::Clock::setTimeZone("UTC0");
    // The same text read as UTC is 9 hours later: 1425180896 + 32400.
    EXPECT_EQ(CommonUtils::convertToTime("2015-03-01 12:34:56"), 1425213296);
}

TEST_F(CommonUtilsTime, DaylightSavingIsTakenAsNotInForce) {
    // In a zone with summer time the text is read as standard time.
    engine::Clock::setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(CommonUtils::convertToTime("2020-07-01 12:00:00"), 1593601200);  // 11:00 UTC
}

TEST_F(CommonUtilsTime, NowReadsTheEngineClock) {
    engine::Clock::setTimeZone("JST-9");
    engine::Clock::setFixedTime(1425221999000LL);  // 2015-03-01 23:59:59 JST
    EXPECT_EQ(CommonUtils::getNowUnixTime(), 1425221999);
    EXPECT_EQ(CommonUtils::getNowYMD(), (std::vector<int>{2015, 3, 1}));
    // One second past 23:59:59 must move the date on.
    engine::Clock::advanceFixedTime(1000);
    EXPECT_EQ(CommonUtils::getNowYMD(), (std::vector<int>{2015, 3, 2}));
}

TEST_F(CommonUtilsTime, ScreenshotNameIsZeroPadded) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so month 0 appears as 01.
    t.tm_year = 2016 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 3;
    t.tm_min = 4;
    t.tm_sec = 5;
    EXPECT_EQ(CommonUtils::getScreenshotFileName(t, 789), "tv2_ss_20160102030405789.png");
    // The milliseconds are appended without padding, so 0 adds a single digit.
    EXPECT_EQ(CommonUtils::getScreenshotFileName(t, 0), "tv2_ss_201601020304050.png");
}

}  // namespace
