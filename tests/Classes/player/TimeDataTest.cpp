// The countdown on a frozen wall clock moved by hand.
#include <gtest/gtest.h>

#include <cstdint>

#include "HostStorageDir.h"
#include "platform/Clock.h"
#include "player/TimeData.h"

namespace {

// In milliseconds. The value is far below 2 to the 53rd, so it converts to double exactly and the
// tests can compare with EXPECT_EQ.
constexpr int64_t kStart = 1700000000000LL;

class TimeDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2time"));
        engine::Clock::setFixedTime(kStart);
    }
    // Lets the clock go again, as a fixed time would otherwise carry over into later tests of the
    // same process.
    void TearDown() override {
        engine::Clock::resetForTests();
        _storage.close();
    }

private:
    tv2test::HostStorageDir _storage;
};

TEST_F(TimeDataTest, CountsDownAtMostFiftyMillisecondsPerUpdate) {
    auto* timer = new TimeData();
    EXPECT_FALSE(timer->isStartTime());
    EXPECT_EQ(timer->getStartProTime(), 0.0);
    timer->startTime(0);
    timer->startTime(-5);
    EXPECT_FALSE(timer->isStartTime()) << "a limit of 0 or less starts nothing";
    timer->startTime(1000);
    ASSERT_TRUE(timer->isStartTime());
    EXPECT_EQ(timer->getStartMillisecond(), static_cast<double>(kStart));
    EXPECT_FLOAT_EQ(timer->getLastTimePer(), 100.0f);
    // Two measures run side by side. The time left loses at most 50 per update, while the time
    // since the start follows the clock in full: after the jump of 5000 the first goes from 980 to
    // 930 and the second from 20 to 5020.
    struct Step {
        int64_t advance;
        int left;
        float per;
        double sinceStart;
    } steps[] = {
        {20, 980, 98.0f, 20},      // a normal frame
        {0, 980, 98.0f, 20},       // no time passed
        {5000, 930, 93.0f, 5020},  // back from the background: only 50 off
        {50, 880, 88.0f, 5070},
    };
    for (const Step& s : steps) {
        engine::Clock::advanceFixedTime(s.advance);
        timer->upDateTime();
        EXPECT_EQ(timer->getLastTime(), s.left) << s.advance;
        EXPECT_FLOAT_EQ(timer->getLastTimePer(), s.per) << s.advance;
        EXPECT_EQ(timer->getStartProTime(), s.sinceStart) << s.advance;
    }
    // Runs out at 0, never below.
    for (int i = 0; i < 30; ++i) {
        engine::Clock::advanceFixedTime(40);
        timer->upDateTime();
    }
    EXPECT_EQ(timer->getLastTime(), 0);
    EXPECT_EQ(timer->getLastTimePer(), 0.0f);
    timer->release();
}

TEST_F(TimeDataTest, StopFreezesAndTheStartMovesOnlyOnceStarted) {
    auto* timer = new TimeData();
    // Before a start the setter is ignored, which is why the value reads back as 0.
    timer->setStartMillisecond(123);
    EXPECT_EQ(timer->getStartMillisecond(), 0.0);
    EXPECT_FALSE(timer->isStartTime());
    timer->startTime(500);
    timer->setStartMillisecond(kStart - 300);
    EXPECT_EQ(timer->getStartProTime(), 300.0);
    timer->setStartMillisecond(kStart + 900);
    EXPECT_EQ(timer->getStartProTime(), 0.0) << "a start ahead of the clock counts as 0";
    timer->stop();
    engine::Clock::advanceFixedTime(30);
    timer->upDateTime();
    // Moving the start back and forth changed only the elapsed time; the time left is still the
    // full 500.
    EXPECT_EQ(timer->getLastTime(), 500);
    timer->release();
}

}  // namespace

namespace {

TEST_F(TimeDataTest, ResumeTakesOffOneStepAndTimeInitStartsOver) {
    auto* timer = new TimeData();
    timer->startTime(1000);
    timer->stop();
    engine::Clock::advanceFixedTime(10000);
    timer->upDateTime();
    EXPECT_EQ(timer->getLastTime(), 1000) << "a paused timer keeps its time";
    timer->resume();
    // Neither the update during the pause nor resume() moved the timer's reference time, so this
    // update still sees the whole 10000 and takes off the limit of 50.
    timer->upDateTime();
    EXPECT_EQ(timer->getLastTime(), 950) << "a ten-second gap costs one step only";
    // Paused again on purpose, so that the restart below can show the pause is gone: 300 less 20
    // is 280, where a paused timer would stay at 300.
    timer->stop();
    timer->timeInit();
    EXPECT_FALSE(timer->isStartTime());
    EXPECT_EQ(timer->getLastTime(), 0);
    EXPECT_EQ(timer->getStartProTime(), 0.0);
    timer->startTime(300);
    engine::Clock::advanceFixedTime(20);
    timer->upDateTime();
    EXPECT_EQ(timer->getLastTime(), 280) << "timeInit also lifts the pause";
    timer->release();
}

}  // namespace
