// The count-down nodes: their formats, the end once the time has run out,
// and the end text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "ui/EndTimer.h"
#include "ui/StringLabelList.h"

namespace {

using EndTimerTest = tv2test::GameTestFixture;

// One update with no time passing shows the count of the time set (a time
// already out would end at once and show the end text).
template <class T>
std::string shown(float seconds) {
    T* timer = T::create();
    timer->Initalize(seconds);
    timer->Run();
    // The label's text is written during an update, and a step of 0 writes it without using up any
    // of the time.
    timer->update(0);
    // Ties the visible text to the returned string, so the callers' comparisons cover both.
    EXPECT_EQ(timer->getText()->getString(), timer->buildCountStr());
    return timer->buildCountStr();
}

TEST_F(EndTimerTest, TheRemainFormShowsTheLargestWholeUnit) {
    // Smaller units are cut off, not rounded: 90001 seconds are a day and 3601 seconds but show
    // one day, and 86399, one short of a day, shows 23 hours.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {90001, "あと1日"}, {86400, "あと1日"}, {86399, "あと23時間"}, {3600, "あと1時間"},
        {3599, "あと59分"}, {60, "あと1分"},    {59, "あと59秒"},     {0.5f, "あと0秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown<CEndTimerRemain>(c.seconds), c.text) << c.seconds;
}

TEST_F(EndTimerTest, TheDigitalFormDoesNotCapTheHours) {
    // 360000 seconds are 100 hours, which take three digits instead of rolling over into days;
    // 59.9 is cut to 59.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {360000, "100:00:00"}, {3661, "01:01:01"}, {59.9f, "00:00:59"}, {0.5f, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown<CEndTimerDigital>(c.seconds), c.text) << c.seconds;
}

TEST_F(EndTimerTest, ALabelTimerCountsDownToZeroEndsOnceThenShowsItsEndText) {
    CEndTimerLabel* timer = CEndTimerLabel::create();
    timer->Initalize(10);
    timer->SetFrontStr("[");
    timer->SetBackStr("]");
    timer->SetEndStr("終了");
    int ends = 0;
    // Starts at a positive value, so the check for -1 or less fails if the callback never runs.
    float endedAt = 1;
    timer->SetEndCallback([&] {
        ++ends;
        endedAt = timer->GetEndSec();
    });
    timer->Run();
    std::vector<std::string> seen;
    // Thirteen seconds cover the ten counted, the further second down to -1, and some time with
    // the end text showing.
    for (int frame = 0; frame < 60 * 13; ++frame) {
        timer->update(1.0f / 60);
        const std::string& text = timer->getText()->getString();
        // Keeps only changes of text, so the many frames within one second leave a single entry.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    std::vector<std::string> expected;
    for (int s = 10; s >= 0; --s) expected.push_back("[" + std::to_string(s) + "]");
    // The end text stands alone, without the front and back strings that enclose the numbers.
    expected.push_back("終了");
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ends, 1);
    EXPECT_LE(endedAt, -1.0f) << "the whole second stays 0 until the time falls to -1";
    // The end may come at most two frames' time after -1 is passed.
    EXPECT_GT(endedAt, -1.0f - 2.0f / 60);
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(EndTimerTest, ATimerIsPlacedByItsUIPointAndStopsWithoutACallback) {
    CEndTimer* timer = CEndTimer::create();
    timer->setPosition(engine::Vec2(30, 40));
    EXPECT_EQ(timer->getPosition(), engine::Vec2(30, -40));
    timer->Initalize(0.5f);
    timer->Run();
    // 0.5 - 1 leaves -0.5, whose whole second is 0. That already differs from the initial -1, so
    // this timer ends at once, where the label timer above had to fall to -1. No end callback is
    // set, and ending must cope with that.
    timer->update(1);
    EXPECT_FALSE(timer->isRunning()) << "the whole second changed from the first -1 to 0";
    EXPECT_FLOAT_EQ(timer->GetEndSec(), -0.5f);
    timer->update(1);
    EXPECT_FLOAT_EQ(timer->GetEndSec(), -0.5f) << "a stopped timer counts no more";
}

}  // namespace
