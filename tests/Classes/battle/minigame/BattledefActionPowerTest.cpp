// The power game: the drain every six frames and its raise by parameter 0,
// the two taps an event counts, the bounds of the power, the gauge's parts
// placed by the power, the score and the perfect run, and a whole run with
// and without taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "battle/BattleUnit.h"
#include "battle/minigame/BattledefActionPowerScene.h"
#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {

// Tests the power game on two levels. Single rules are checked by setting the power or the state
// directly and calling one method, often without running a frame, while the last test plays whole
// runs on a fake clock until the scene asks to be popped. The power starts at 5000 of 10000, falls
// by a drain during play and rises with each counted tap; the gauge and the score are both worked
// out from it. The state matters throughout, since taps count only in state 6.
constexpr int kGuideFrames = 12, kTapFrames = 6, kStartFrames = 6, kFinishFrames = 24, kPerfectFrames = 8;

class BattledefActionPowerTest : public minigametest::MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(pack({{"power_fx.ssbp",
                                       {{"guide", kGuideFrames}, {"background", 10}, {"upper", 10}, {"lower", 10},
                                        {"left", 10}, {"right", 10}, {"indicator", 10}, {"prompt", 10},
                                        {"tap", kTapFrames}, {"start", kStartFrames}, {"finish", kFinishFrames},
                                        {"perfect", kPerfectFrames}}}}));
        using S = BattledefActionPowerScene;
        const std::pair<int, const char*> rows[] = {
            {S::EFFECT_GUIDE, "guide"},   {S::EFFECT_BACKGROUND, "background"}, {S::EFFECT_UPPER, "upper"},
            {S::EFFECT_LOWER, "lower"},   {S::EFFECT_LEFT, "left"},             {S::EFFECT_RIGHT, "right"},
            {S::EFFECT_INDICATOR, "indicator"}, {S::EFFECT_PROMPT, "prompt"},   {S::EFFECT_TAP, "tap"},
            {S::EFFECT_START, "start"},   {S::EFFECT_FINISH, "finish"},         {S::EFFECT_PERFECT, "perfect"}};
        for (const auto& row : rows) addEffect(row.first, std::string("power_fx.ssbp,") + row.second);
        BattledefActionBaseScene::setTimerClock([this] { return nowMs; });
        game = newGame("");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The game is released before its clock, and the clock before the fixture that the
            // lambda reads nowMs from.
            game.reset();
            BattledefActionBaseScene::setTimerClock(nullptr);
        }
        MinigameFixture::TearDown();
    }
    RefPtr<BattledefActionPowerScene> newGame(const std::string& params) {
        RefPtr<BattledefActionPowerScene> made(new BattledefActionPowerScene());
        made->setting(battle->enemy(0), params);
        return made;
    }
    template <class Done>
    bool runUntil(Done done, int cap = 3000) {
        for (int i = 0; i < cap; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    void step() {
        // Taps are given before the frame, so they are already in the power when that frame's
        // drain is taken.
        if (player) player();
        nowMs += frameMs;
        frame(game.get());
        if (game->getPerfectAnime()) sawPerfect = true;
    }

    double nowMs = 1000;
    // A member and not a constant, so that a test can choose a frame of whole milliseconds.
    double frameMs = 1000.0 / 60;
    bool sawPerfect = false;
    std::function<void()> player;
    RefPtr<BattledefActionPowerScene> game;
};

}  // namespace

TEST_F(BattledefActionPowerTest, WithoutTapsThePowerFallsThirtyEverySixFrames) {
    game->initialize();
    game->sceneStateChange(6);
    std::vector<float> seen;
    for (int f = 0; f < 18; ++f) {
        // gameMain is called directly, so neither the clock nor the timer can end the play here.
        game->gameMain();
        seen.push_back(game->getPower());
    }
    for (int f = 0; f < 18; ++f) {
        // Whole division counts the finished groups of six: 5000 after five frames, 4970 after six
        // and 4910 after eighteen.
        const int drains = (f + 1) / 6;
        EXPECT_FLOAT_EQ(seen[size_t(f)], 5000 - 30.0f * drains) << "after " << f + 1 << " frames";
    }
}

TEST_F(BattledefActionPowerTest, ParameterZeroRaisesTheDrainInPercent) {
    // The drain is 30 * (100 + p) / 100 with the fraction dropped: 33 gives 39.9 and thus 39. A
    // negative parameter weakens the drain, text counts as 0, and only the part before the $ is
    // used.
    struct Case {
        const char* params;
        int drain;
    } const cases[] = {{"", 30}, {"0", 30}, {"50", 45}, {"33", 39}, {"100$7", 60}, {"-50", 15}, {"x", 30}};
    for (const Case& c : cases) {
        game = newGame(c.params);
        game->initialize();
        EXPECT_EQ(game->getDrainAmount(), c.drain) << c.params;
        game->sceneStateChange(6);
        for (int f = 0; f < 6; ++f) game->gameMain();
        EXPECT_FLOAT_EQ(game->getPower(), 5000.0f - c.drain) << c.params;
        // These games never reach their own end, so the exit is called by hand before the next one
        // takes over.
        game->eventExit();
    }
}

TEST_F(BattledefActionPowerTest, AnEventCountsItsFirstTwoTouchesOnlyInPlay) {
    game->initialize();
    // The event passes plain pointers, so this list keeps the touches alive after the local
    // reference in the loop is gone.
    std::vector<RefPtr<Touch>> held;
    auto event = [&](int fingers) {
        std::vector<Touch*> touches;
        for (int i = 0; i < fingers; ++i) {
            RefPtr<Touch> t = adoptRef(new Touch());
            t->setTouchInfo(i, Vec2(100.0f + 150 * i, 300), Vec2(100.0f + 150 * i, 660));
            held.push_back(t);
            touches.push_back(t.get());
        }
        game->onTouchesEnded(touches, nullptr);
    };
    for (const int state : {0, 2, 4, 5, 7}) {
        game->sceneStateChange(state);
        event(2);
        EXPECT_FLOAT_EQ(game->getPower(), 5000) << "state " << state;
    }
    game->sceneStateChange(6);
    struct Case {
        int fingers;
        float added;
    } const cases[] = {{1, 45}, {2, 90}, {3, 90}, {5, 90}};
    for (const Case& c : cases) {
        // The power is reset for each event; otherwise the gains of earlier cases would add up.
        game->setPower(5000);
        event(c.fingers);
        EXPECT_FLOAT_EQ(game->getPower(), 5000 + c.added) << c.fingers << " fingers";
    }
    // The events in play count seven touches, but at only two places and with no frame between
    // them, so two effects remain.
    EXPECT_EQ(players("tap").size(), 2u) << "one tap effect per counted touch; identical ones are not doubled";
}

TEST_F(BattledefActionPowerTest, ThePowerNeverLeavesZeroToTenThousand) {
    game->initialize();
    // A step that would overshoot is cut at the bound: 9990 + 45 gives 10000, and 10 - 30 gives 0.
    // Inside the range it is added unchanged.
    struct Case {
        float from, by, to;
    } const cases[] = {{9990, 45, 10000}, {10000, 45, 10000}, {10, -30, 0}, {0, -45, 0}, {5000, -30, 4970}};
    for (const Case& c : cases) {
        game->setPower(c.from);
        game->powerInc(c.by);
        EXPECT_FLOAT_EQ(game->getPower(), c.to) << c.from << " + " << c.by;
    }
}

TEST_F(BattledefActionPowerTest, TheScoreIsThePowerInPercentAndOnlyTheFullGaugeIsPerfect) {
    game->initialize();
    // The percentage drops its fraction, so 9999 gives 99 and 2599.9 gives 25. Rounding would show
    // 100 for a gauge that is not full.
    struct Case {
        float power;
        int score;
        bool perfect;
    } const cases[] = {{10000, 100, true}, {9999, 99, false}, {5000, 50, false}, {2599.9f, 25, false}, {0, 0, false}};
    for (const Case& c : cases) {
        game->setPower(c.power);
        EXPECT_EQ(game->eventResult(), c.score) << c.power;
        EXPECT_EQ(game->perfectCheck(), c.perfect) << c.power;
    }
}

TEST_F(BattledefActionPowerTest, TheGaugePartsFollowThePower) {
    // The expected x values below hold for this canvas width only.
    ASSERT_EQ(GameScene::getGameCanvasWidth(), 640);
    game->initialize();
    game->backDraw();
    SSAnime *left = game->getLeftPart(), *right = game->getRightPart(), *indicator = game->getIndicator();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(indicator, nullptr);
    const float h = float(GameScene::getGameCanvasHeight());
    // The power is first cut to whole percent, so 2549 counts as 25. The x value is 625 - 610 *
    // share without its fraction: half gives 320, and a quarter gives 472.5 and thus 472.
    struct Case {
        float power;
        float leftScale, c;
    } const cases[] = {{5000, 0.5f, 320}, {10000, 1.0f, 15}, {0, 0.0f, 625}, {2549, 0.25f, 472}};
    for (const Case& k : cases) {
        game->setPower(k.power);
        // Setting the power does not move the gauge; this call places the parts. They exist only
        // after backDraw.
        game->updatePower();
        EXPECT_FLOAT_EQ(left->getScaleX(), k.leftScale) << k.power;
        EXPECT_FLOAT_EQ(right->getScaleX(), 1 - k.leftScale) << k.power;
        EXPECT_EQ(left->getPositionUI(), Vec2(k.c, 556)) << k.power;
        EXPECT_EQ(right->getPositionUI(), Vec2(15, 556)) << k.power;
        EXPECT_EQ(indicator->getPosition(), Vec2(k.c, h - 595)) << k.power;
        EXPECT_FLOAT_EQ(left->getScaleY(), 1.0f);
    }
    EXPECT_NEAR(indicator->getScale(), 1.2f, 1e-4);
}

// On a whole-millisecond frame clock the play lasts 500 frames: the last
// drain falls two frames before time up and the taps refill the gauge.
TEST_F(BattledefActionPowerTest, TwoFingersEveryFrameWinAndNoneLose) {
    frameMs = 16;
    struct Case {
        bool tapping;
        bool perfect;
    } const cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        game = newGame("");
        sawPerfect = false;
        // Taps on every frame, in and out of play; the state check drops those outside it. In
        // play, two taps add 90 a frame against a drain of 30 every sixth frame, so the gauge
        // fills and stays near the top.
        player = [this, c] {
            if (c.tapping) game->tapsAt({Vec2(200, 700), Vec2(440, 700)});
        };
        game->initialize();
        ASSERT_TRUE(runUntil([&] { return game->isPopPending(); })) << c.tapping;
        player = nullptr;
        const int score = battle->enemy(0)->getDefActionResult();
        if (c.tapping) {
            EXPECT_EQ(score, 100);
        } else {
            // 500 / 6 gives 83 whole drains, the last on frame 498. 5000 - 83 * 30 leaves 2510,
            // which is 25 percent.
            EXPECT_EQ(score, 25) << "83 drains of 30 over the 500 frames: 2510 left";
        }
        EXPECT_EQ(sawPerfect, c.perfect);
        EXPECT_EQ(game->getLeftPart(), nullptr) << "removed at the exit";
    }
}
