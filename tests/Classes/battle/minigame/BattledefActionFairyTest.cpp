// The fairy game: the interval from parameter 0, the free places and the
// limit of 20, the first wave and the later figures every interval + 1
// frames, the touch rules, the three ways of leaving and the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "battle/BattleUnit.h"
#include "battle/minigame/BattledefActionFairyScene.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// Drives the fairy game on a fake millisecond clock, one frame a step, with an optional player
// callback that acts before each frame. Some tests place figures by hand and force the scene state
// to look at one rule; others let the scene run from initialize until it asks to be popped. A
// figure goes from appearing to appeared, hovers once fairyPlay has run, and then leaves by time
// or by touch. The counts of appeared and touched figures outlive the figures and give the score.
// The frame lengths here are those of the packed animations, and the frame caps in the tests are
// built from them.
constexpr int kAppearFrames = 20, kLeaveFrames = 12, kTouchedFrames = 10;
using F = BattledefActionFairyScene;
using Info = DefActionFairyInfo;

class BattledefActionFairyTest : public minigametest::MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(pack({{"fairy_fx.ssbp",
                                       {{"guide", 12}, {"background", 10}, {"fairy_appear", kAppearFrames},
                                        {"decoy_appear", kAppearFrames}, {"fairy_hover", 10}, {"decoy_hover", 10},
                                        {"fairy_touched", kTouchedFrames}, {"leave", kLeaveFrames}, {"touch", 6},
                                        {"start", 6}, {"finish", 24}, {"perfect", 8}}}}));
        const std::pair<int, const char*> rows[] = {
            {F::EFFECT_GUIDE, "guide"},           {F::EFFECT_BACKGROUND, "background"},
            {F::EFFECT_FAIRY_APPEAR, "fairy_appear"}, {F::EFFECT_DECOY_APPEAR, "decoy_appear"},
            {F::EFFECT_FAIRY_HOVER, "fairy_hover"},   {F::EFFECT_DECOY_HOVER, "decoy_hover"},
            {F::EFFECT_FAIRY_TOUCHED, "fairy_touched"}, {F::EFFECT_LEAVE, "leave"},
            {F::EFFECT_TOUCH, "touch"},           {F::EFFECT_START, "start"},
            {F::EFFECT_FINISH, "finish"},         {F::EFFECT_PERFECT, "perfect"}};
        for (const auto& row : rows) addEffect(row.first, std::string("fairy_fx.ssbp,") + row.second);
        BattledefActionBaseScene::setTimerClock([this] { return nowMs; });
        // Figures draw their places from the shared random sequence, so a fixed seed makes every
        // test repeat the same run.
        srand48(4242);
        game = newGame("");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The game is released while its clock is still set, and the clock is removed before
            // the fixture that its lambda points to.
            game.reset();
            BattledefActionBaseScene::setTimerClock(nullptr);
        }
        MinigameFixture::TearDown();
    }
    RefPtr<F> newGame(const std::string& params) {
        RefPtr<F> made(new F());
        made->setting(battle->enemy(0), params);
        return made;
    }
    // The callback sees the state left by the previous frame, and what it does takes effect in the
    // frame that follows.
    void step() {
        if (player) player();
        nowMs += 1000.0 / 60;
        frame(game.get());
        if (game->getPerfectAnime()) sawPerfect = true;
    }
    template <class Done>
    bool runUntil(Done done, int cap = 3000) {
        for (int i = 0; i < cap; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // Figures at fixed places, hovering: the appearing played out and fairyPlay run.
    void hovering(const std::vector<std::pair<bool, Vec2>>& figures) {
        for (const auto& f : figures) ASSERT_TRUE(game->addFairyAt(f.first, f.second, 0, 0));
        ASSERT_TRUE(runUntil([&] {
            for (const Info& f : game->getFigures())
                if (f.state == Info::APPEARING) return false;
            return true;
        }, 100));
        // Figures whose appearing has played out wait as APPEARED, and this call turns them to
        // hovering. Calling it before the wait would miss those still appearing.
        game->fairyPlay();
        for (const Info& f : game->getFigures()) ASSERT_EQ(f.state, Info::HOVERING);
    }
    // The place is given in canvas coordinates, and touchAt takes x from the screen's start.
    void touch(const Vec2& game_) { game->touchAt(Vec2(game_.x - GameScene::getScreenStartX(), game_.y)); }
    int stateOf(size_t i) const { return game->getFigures()[i].state; }

    double nowMs = 1000;
    bool sawPerfect = false;
    std::function<void()> player;
    RefPtr<F> game;
};

}  // namespace

TEST_F(BattledefActionFairyTest, TheIntervalIsFiftyShortenedInPercentAndAtLeastOne) {
    // The interval is 50 * (100 - p) / 100 with the fraction dropped, then raised to at least 1.
    // So 40 gives 30, 1 gives 49.5 and thus 49, and 99 gives 0.5, which drops to 0 and is raised
    // to 1. A negative parameter lengthens it, text counts as 0, and only the part before the $ is
    // parameter 0.
    struct Case {
        const char* params;
        int interval;
    } const cases[] = {{"", 50}, {"0", 50}, {"40", 30}, {"1", 49}, {"99", 1}, {"100", 1}, {"150", 1},
                       {"-20", 60}, {"x", 50}, {"40$7", 30}};
    for (const Case& c : cases) {
        game = newGame(c.params);
        game->initialize();
        EXPECT_EQ(game->getInterval(), c.interval) << c.params;
        // The static function must agree with what initialize stored for the same parameter.
        EXPECT_EQ(F::intervalFor(game->getParam(0)), c.interval) << c.params;
    }
}

TEST_F(BattledefActionFairyTest, PlacesKeepTheirHundredSquaresApartAndAllFiftyTriesMayFail) {
    game->initialize();
    // The test world's screen is short: the y range may run upwards.
    const int w = GameScene::getGameCanvasWidth(), h = GameScene::getGameCanvasHeight();
    // The bounds are put in order first, since h - 50 falls below 250 on a canvas under 300 high.
    const float xlo = float(std::min(50, w - 50)), xhi = float(std::max(50, w - 50));
    const float ylo = float(std::min(250, h - 50)), yhi = float(std::max(250, h - 50));
    // Adds fairies and decoys in turn until one is refused, whether for want of a place or at the
    // figure limit.
    for (int i = 0; i < 60 && game->addFairy(i % 2 == 0, 0, 0); ++i) {
    }
    const auto& figures = game->getFigures();
    ASSERT_GE(figures.size(), 4u);
    for (size_t i = 0; i < figures.size(); ++i) {
        EXPECT_GE(figures[i].x, xlo);
        EXPECT_LE(figures[i].x, xhi);
        EXPECT_GE(figures[i].y, ylo);
        EXPECT_LE(figures[i].y, yhi);
        EXPECT_GE(figures[i].scale, 0.8f);
        EXPECT_LE(figures[i].scale, 1.2f);
        // The tilt is at most 20 degrees to either side, and a tilt to the other side is stored as
        // 340 up to just under 360.
        EXPECT_TRUE(figures[i].angle <= 20 || (figures[i].angle >= 340 && figures[i].angle < 360)) << figures[i].angle;
        for (size_t j = 0; j < i; ++j) {
            // Edges touching count as meeting: apart is more than 100 on an axis.
            EXPECT_TRUE(std::fabs(figures[i].x - figures[j].x) > 100 || std::fabs(figures[i].y - figures[j].y) > 100)
                << i << " and " << j;
        }
    }

    // Every possible place meets a figure of this cover: the search draws
    // 50 pairs and gives (0, 0), and no figure is added or counted.
    game = newGame("");
    game->initialize();
    // Each figure blocks 100 to either side, edges included, so a spacing of 200 leaves no gap. On
    // a canvas 640 wide the range is 50 to 590, and columns at 150, 350 and 550 block everything
    // from 50 to 650.
    for (float x = xlo + 100; x - 100 <= xhi; x += 200)
        for (float y = ylo + 100; y - 100 <= yhi; y += 200) ASSERT_TRUE(game->addFairyAt(true, Vec2(x, y), 0, 0));
    const size_t cover = game->getFigures().size();
    // The cover must stay under the limit, or the refusals below could come from the limit and not
    // from the missing place.
    ASSERT_LT(cover, size_t(F::FIGURE_LIMIT));
    const int fairies = game->getFairiesAppeared();
    srand48(99);
    EXPECT_EQ(game->getFairyRandomPoint(), Vec2());
    // The next number drawn marks how far the search moved the random sequence. Starting again
    // from the same seed and drawing two numbers a try must arrive at the same number, which
    // proves that the search neither stopped early nor drew more.
    const long next = lrand48();
    srand48(99);
    for (int i = 0; i < 2 * F::PLACE_TRIES; ++i) lrand48();
    EXPECT_EQ(lrand48(), next) << "exactly 50 tries of x and y";
    EXPECT_FALSE(game->addFairy(true, 0, 0));
    EXPECT_FALSE(game->addFairy(false, 0, 0));
    EXPECT_EQ(game->getFigures().size(), cover);
    EXPECT_EQ(game->getFairiesAppeared(), fairies);
    EXPECT_EQ(game->getDecoysAppeared(), 0);
    // One place left open: the search finds it.
    game->delFairy(game->getFigures().front().serial);
    // The search only returns a place and adds nothing, so the gap is still open for addFairy,
    // which searches again by itself.
    const Vec2 free = game->getFairyRandomPoint();
    EXPECT_NE(free, Vec2());
    EXPECT_TRUE(game->addFairy(false, 0, 0));
    EXPECT_EQ(game->getDecoysAppeared(), 1);
}

TEST_F(BattledefActionFairyTest, TwentyFiguresAreTheLimitAndTouchTagsStopAt2099) {
    game->initialize();
    // The places are 10 apart and overlap, which addFairyAt accepts: keeping figures apart is the
    // business of the random search. Every fourth figure is a decoy, so indices 0, 4, 8, 12 and 16
    // make five of the twenty.
    for (int i = 0; i < F::FIGURE_LIMIT; ++i)
        ASSERT_TRUE(game->addFairyAt(i % 4 != 0, Vec2(float(10 * i), 300), 0, 0)) << i;
    EXPECT_FALSE(game->addFairyAt(true, Vec2(600, 900), 0, 0));
    // The limit holds for both ways of adding, at a given place and at a random one.
    EXPECT_FALSE(game->addFairy(false, 0, 0));
    EXPECT_EQ(game->getFigures().size(), 20u);
    EXPECT_EQ(game->getFairiesAppeared(), 15);
    EXPECT_EQ(game->getDecoysAppeared(), 5);
    for (int i = 0; i < F::FIGURE_LIMIT; ++i) {
        GameSprite* area = game->getFigures()[size_t(i)].touchArea.get();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getTag(), F::FIRST_TOUCH_TAG + i);
        EXPECT_EQ(area->getOpacity(), 0);
    }
    // The tags run out at 2099 however many figures come and go.
    for (int round = 0; round < 6; ++round) {
        while (!game->getFigures().empty()) game->delFairy(game->getFigures().front().serial);
        for (int i = 0; i < F::FIGURE_LIMIT; ++i) game->addFairyAt(true, Vec2(float(10 * i), 300), 0, 0);
    }
    // The next tag equals the one the last figure already has, so tags can repeat once the range
    // is used up. Figures are therefore deleted by serial, which does not depend on the tag.
    EXPECT_EQ(game->getNextTouchTag(), F::LAST_TOUCH_TAG);
    EXPECT_EQ(game->getFigures().back().touchArea->getTag(), F::LAST_TOUCH_TAG);
}

TEST_F(BattledefActionFairyTest, TheFirstWaveBringsFourFairiesAndTwoDecoysWithinThreeHundredFrames) {
    game->initialize();
    game->initFairyEntry();
    ASSERT_EQ(game->getFigures().size(), 6u);
    EXPECT_EQ(game->getFairiesAppeared(), 4);
    EXPECT_EQ(game->getDecoysAppeared(), 2);
    EXPECT_EQ(players("fairy_appear").size(), 4u);
    EXPECT_EQ(players("decoy_appear").size(), 2u);
    for (const Info& f : game->getFigures()) EXPECT_EQ(f.state, Info::APPEARING);
    game->sceneStateChange(10);  // the frames only play the pictures
    // The cap allows the longest entry delay of 300 frames, the 20 frames of appearing and 5 to
    // spare.
    ASSERT_TRUE(runUntil([&] {
        for (const Info& f : game->getFigures())
            if (f.state == Info::APPEARING) return false;
        return true;
    }, 300 + kAppearFrames + 5));
    // The frames alone do not start the hovering; the figures wait until fairyPlay is called.
    for (const Info& f : game->getFigures()) EXPECT_EQ(f.state, Info::APPEARED);
    EXPECT_TRUE(players("fairy_appear").empty());
    game->fairyPlay();
    EXPECT_EQ(players("fairy_hover").size(), 4u);
    EXPECT_EQ(players("decoy_hover").size(), 2u);
    for (SSAnime* p : players("fairy_hover")) EXPECT_EQ(p->getNumberOfRunningActions(), 0u);
}

TEST_F(BattledefActionFairyTest, LaterFiguresComeEveryIntervalPlusOneFramesButNotInTheLastSecondAndAHalf) {
    game = newGame("40");
    std::vector<int> attempts;  // frames of play at which a figure was tried
    std::vector<int> remaining;
    std::vector<int> added;  // frames of play at which a figure came
    int frames = 0, lastCounter = 0, fairies = 0, decoys = 0;
    int addedAfterTimeUp = 0;
    bool ended = false;
    // Watches the run from outside, once before every frame. It holds references to this test's
    // locals, so no step may follow the end of the test body.
    player = [&] {
        if (game->getSceneState() == 6 || game->getSceneState() == 7) {
            ++frames;
            // The counter returning to 0 marks a try. Asking for a nonzero value before it keeps
            // the first frames of play, where it has not yet moved, from counting as one.
            if (game->getFrameCounter() == 0 && lastCounter != 0) {
                attempts.push_back(frames);
                remaining.push_back(game->getTime());
            }
            lastCounter = game->getFrameCounter();
            const bool came = game->getFairiesAppeared() + game->getDecoysAppeared() > fairies + decoys;
            // At the first look the counts jump from 0 to the first wave's six figures. Skipping
            // frame 1 keeps that wave out of the later arrivals.
            if (came && frames > 1) added.push_back(frames);
            if (came && game->getSceneState() == 7) ++addedAfterTimeUp;
            fairies = game->getFairiesAppeared();
            decoys = game->getDecoysAppeared();
        }
        // The flag limits the check to the first frame seen in state 8 and also proves that the
        // state was reached.
        if (game->getSceneState() == 8 && !ended) {
            ended = true;
            EXPECT_TRUE(game->getFigures().empty()) << "every figure has left before the finish";
        }
    };
    game->initialize();
    ASSERT_TRUE(runUntil([&] { return game->isPopPending(); }));
    ASSERT_GE(attempts.size(), 8u);
    // Parameter 40 gives an interval of 30, and the counter runs from 0 through 30 before it
    // wraps, which makes 31 frames.
    for (size_t i = 1; i < attempts.size(); ++i) EXPECT_EQ(attempts[i] - attempts[i - 1], 31) << i;
    for (int ms : remaining) EXPECT_GT(ms, F::NO_NEW_FIGURES_MS);
    EXPECT_EQ(addedAfterTimeUp, 0);
    // A try finds no place on this short screen now and then; every figure
    // that came did at a try.
    ASSERT_FALSE(added.empty());
    for (int at : added) EXPECT_NE(std::find(attempts.begin(), attempts.end(), at), attempts.end()) << at;
    // The first wave's six and the arrivals seen must account for all figures, so none came
    // unnoticed.
    EXPECT_EQ(game->getFairiesAppeared() + game->getDecoysAppeared(), 6 + int(added.size()));
    EXPECT_TRUE(ended);
    EXPECT_EQ(battle->enemy(0)->getDefActionResult(), 0) << "nothing touched";
    EXPECT_FALSE(sawPerfect);
}

TEST_F(BattledefActionFairyTest, FiguresHoveringAtTimeUpFinishTheirHoveringBeforeTheGameEnds) {
    game->initialize();
    game->sceneStateChange(6);
    hovering({{true, Vec2(200, 400)}, {false, Vec2(400, 700)}});
    game->sceneStateChange(BattledefActionBaseScene::STATE_END_WAIT);
    // 145 frames, five short of 2.5 s, so a figure with the shortest hovering time must still be
    // there.
    for (int i = 0; i < 60 * 25 / 10 - 5; ++i) step();
    ASSERT_EQ(game->getFigures().size(), 2u) << "still hovering 2.5 s on";
    EXPECT_EQ(stateOf(0), Info::HOVERING);
    EXPECT_EQ(game->getSceneState(), BattledefActionBaseScene::STATE_END_WAIT);
    // The 145 frames already run and the 82 allowed here make 227: 210 for 3.5 s of hovering, 12
    // for the leaving animation and 5 to spare.
    ASSERT_TRUE(runUntil([&] { return game->getSceneState() == 8; }, 70 + kLeaveFrames)) << "within 3.5 s";
    EXPECT_TRUE(game->getFigures().empty());
    EXPECT_TRUE(players("leave").empty());
    EXPECT_TRUE(players("fairy_hover").empty());
}

TEST_F(BattledefActionFairyTest, OnlyHoveringFiguresCanBeTouchedAndATouchTakesTheFirstInArrayOrder) {
    game->initialize();
    game->sceneStateChange(6);
    // Appearing: the touch plays its effect and takes nothing.
    ASSERT_TRUE(game->addFairyAt(true, Vec2(200, 400), 0, 0));
    touch(Vec2(200, 400));
    EXPECT_EQ(stateOf(0), Info::APPEARING);
    EXPECT_EQ(players("touch").size(), 1u);
    // The figure is removed because it would overlap the next ones and come before them in the
    // array.
    game->delFairy(game->getFigures()[0].serial);

    // Two overlapping hovering figures, the decoy first.
    hovering({{false, Vec2(200, 400)}, {true, Vec2(260, 440)}, {true, Vec2(500, 800)}});
    // The point lies 30 and 20 away from both centres, inside both areas, so the order in the
    // array decides and the decoy is taken.
    touch(Vec2(230, 420));
    EXPECT_EQ(stateOf(0), Info::LEAVING);
    EXPECT_EQ(stateOf(1), Info::HOVERING) << "only one figure a touch";
    EXPECT_EQ(game->getDecoysTouched(), 1);
    // No frame has run since the first touch, so the decoy is still in the list and has to be
    // passed over by its state.
    touch(Vec2(230, 420));
    EXPECT_EQ(stateOf(1), Info::LEAVING) << "the leaving one is passed over";
    EXPECT_EQ(game->getFairiesTouched(), 1);
    touch(Vec2(230, 420));
    EXPECT_EQ(game->getFairiesTouched(), 1) << "both leaving: nothing taken";
    EXPECT_EQ(game->getDecoysTouched(), 1);
    // The touch area is 130 wide around the place.
    touch(Vec2(500 + 66, 800));
    EXPECT_EQ(stateOf(2), Info::HOVERING);
    game->sceneStateChange(5);
    touch(Vec2(500, 800));
    EXPECT_EQ(stateOf(2), Info::HOVERING) << "touches count only in play";
    game->sceneStateChange(6);
    touch(Vec2(500 + 64, 800 - 64));
    EXPECT_EQ(stateOf(2), Info::LEAVING);
    EXPECT_EQ(game->getFairiesTouched(), 2);
}

TEST_F(BattledefActionFairyTest, TheScoreIsFairiesLessDecoysAsAShareOfTheFairiesThatAppeared) {
    // The score is (fairies - decoys) * 100 / 6, with the fraction dropped and nothing below 0.
    // Five and one give 400 / 6 = 66, and one and two would be negative and give 0. A perfect run
    // needs all six fairies and no decoy, so six and one give 83 and are not perfect.
    struct Case {
        int fairies, decoys;  // touched, of six fairies and two decoys
        int score;
        bool perfect;
    } const cases[] = {{5, 1, 66, false}, {1, 2, 0, false}, {6, 0, 100, true}, {6, 1, 83, false},
                       {0, 0, 0, false},  {0, 2, 0, false}, {3, 0, 50, false}};
    for (const Case& c : cases) {
        game = newGame("");
        game->initialize();
        game->sceneStateChange(6);
        std::vector<std::pair<bool, Vec2>> figures;
        // Two rows of four, the last two figures being the decoys. The places are at least 150
        // apart on an axis and an area is 130 wide, so a touch on one centre cannot reach a
        // neighbour.
        for (int i = 0; i < 8; ++i) figures.push_back({i < 6, Vec2(100.0f + 150 * float(i % 4), 300.0f + 200 * float(i / 4))});
        ASSERT_NO_FATAL_FAILURE(hovering(figures));
        for (int i = 0; i < c.fairies; ++i) touch(figures[size_t(i)].second);
        for (int i = 0; i < c.decoys; ++i) touch(figures[size_t(6 + i)].second);
        EXPECT_EQ(game->getFairiesAppeared(), 6);
        EXPECT_EQ(game->getDecoysAppeared(), 2);
        EXPECT_EQ(game->eventResult(), c.score) << c.fairies << "/" << c.decoys;
        EXPECT_EQ(game->perfectCheck(), c.perfect) << c.fairies << "/" << c.decoys;
    }
    game = newGame("");
    game->initialize();
    // With no fairy there is nothing to divide by; the result is a plain 0, and touching all of
    // none is not perfect.
    EXPECT_EQ(game->eventResult(), 0) << "no fairy appeared";
    EXPECT_FALSE(game->perfectCheck());
    ASSERT_TRUE(game->addFairyAt(false, Vec2(200, 400), 0, 0));
    EXPECT_EQ(game->eventResult(), 0) << "a decoy alone";
    EXPECT_FALSE(game->perfectCheck());
}

TEST_F(BattledefActionFairyTest, TheThreeWaysOfLeavingAreOneTable) {
    // Effect 0 for the touched decoy means that it has no leaving animation: its own picture stays
    // and is turned and shrunk.
    struct Row {
        F::LeaveKind kind;
        int effect;
        bool tilted, fairy, decoy;
    } const rows[] = {{F::TIMED_OUT, F::EFFECT_LEAVE, false, false, false},
                      {F::TOUCHED_FAIRY, F::EFFECT_FAIRY_TOUCHED, true, true, false},
                      {F::TOUCHED_DECOY, 0, false, false, true}};
    for (const Row& r : rows) {
        const F::LeaveWay& way = F::leaveWay(r.kind);
        EXPECT_EQ(way.effect, r.effect) << r.kind;
        EXPECT_EQ(way.tilted, r.tilted) << r.kind;
        EXPECT_EQ(way.countsFairy, r.fairy) << r.kind;
        EXPECT_EQ(way.countsDecoy, r.decoy) << r.kind;
    }

    // Timed out: the leaving animation, untilted, at the figure's scale; gone when it ends.
    game->initialize();
    game->sceneStateChange(6);
    hovering({{true, Vec2(200, 400)}});
    // A copy, since the figure is gone from the list by the end of this part and a reference into
    // it would not last.
    const Info first = game->getFigures()[0];
    // 3.5 s at 60 frames a second are 210 frames, with two to spare.
    ASSERT_TRUE(runUntil([&] { return stateOf(0) == Info::LEAVING; }, 60 * 35 / 10 + 2)) << "within 3.5 s";
    ASSERT_EQ(players("leave").size(), 1u);
    EXPECT_EQ(players("leave")[0]->getRotation(), 0);
    EXPECT_NEAR(players("leave")[0]->getScaleX(), first.scale, 1e-4);
    EXPECT_TRUE(players("fairy_hover").empty());
    // A figure that leaves by itself counts as appeared but not as touched, so a missed fairy
    // lowers the score.
    EXPECT_EQ(game->getFairiesTouched(), 0);
    ASSERT_TRUE(runUntil([&] { return game->getFigures().empty(); }, kLeaveFrames + 3));
    EXPECT_TRUE(players("leave").empty());

    // A touched fairy: its own animation, tilted, and it counts.
    hovering({{true, Vec2(200, 400)}});
    const Info second = game->getFigures()[0];
    touch(Vec2(200, 400));
    ASSERT_EQ(players("fairy_touched").size(), 1u);
    EXPECT_EQ(players("fairy_touched")[0]->getRotation(), second.angle);
    EXPECT_NEAR(players("fairy_touched")[0]->getScaleX(), second.scale, 1e-4);
    EXPECT_EQ(game->getFairiesTouched(), 1);
    ASSERT_TRUE(runUntil([&] { return game->getFigures().empty(); }, kTouchedFrames + 3));
    EXPECT_TRUE(players("leave").empty()) << "no timed leaving after the touch";

    // A touched decoy counts, turns to 180 degrees and shrinks to nothing in 1 s.
    hovering({{false, Vec2(200, 400)}});
    // The extra reference keeps the picture alive after its figure is removed, so that its final
    // angle and scale can still be read.
    RefPtr<SSAnime> decoy = game->getFigures()[0].picture;
    ASSERT_NE(decoy, nullptr);
    touch(Vec2(200, 400));
    EXPECT_EQ(game->getDecoysTouched(), 1);
    EXPECT_EQ(game->getFigures()[0].picture.get(), decoy.get()) << "the same picture turns away";
    for (int i = 0; i < 30; ++i) step();
    ASSERT_EQ(game->getFigures().size(), 1u) << "half way";
    EXPECT_GT(decoy->getScaleX(), 0.1f);
    // The 30 frames above and up to 35 here cover the 60 frames of the turn, and the figure must
    // not go before it has finished.
    ASSERT_TRUE(runUntil([&] { return game->getFigures().empty(); }, 35));
    EXPECT_NEAR(decoy->getRotation(), 180, 1e-3);
    EXPECT_NEAR(decoy->getScaleX(), 0, 1e-4);
    EXPECT_NEAR(decoy->getScaleY(), 0, 1e-4);
    EXPECT_TRUE(players("decoy_hover").empty());
    // The counts run on through the whole game: the one fairy is from the part before, and the
    // decoy has not added to it.
    EXPECT_EQ(game->getFairiesTouched(), 1);
    EXPECT_EQ(game->getDecoysTouched(), 1);
}

TEST_F(BattledefActionFairyTest, TouchingEveryFairyWinsPerfectAndTouchingDecoysScoresNothing) {
    struct Case {
        bool fairies;
        int score;
        bool perfect;
    } const cases[] = {{true, 100, true}, {false, 0, false}};
    for (const Case& c : cases) {
        game = newGame("40");
        sawPerfect = false;
        player = [this, c] {
            if (game->getSceneState() != 6) return;
            // Touches one matching figure a frame and returns at once, since the touch changes the
            // list being walked. Random places lie more than 100 apart on an axis and an area
            // reaches 65 from its centre, so a touch on a centre takes that figure alone.
            for (const Info& f : game->getFigures()) {
                if (f.state == Info::HOVERING && f.fairy == c.fairies) {
                    touch(Vec2(f.x, f.y));
                    return;
                }
            }
        };
        game->initialize();
        ASSERT_TRUE(runUntil([&] { return game->isPopPending(); })) << c.fairies;
        player = nullptr;
        // More than the four fairies of the first wave, so the score covers later arrivals too.
        EXPECT_GT(game->getFairiesAppeared(), 4);
        // Touching only decoys brings the difference below zero, and the enemy still receives 0.
        EXPECT_EQ(battle->enemy(0)->getDefActionResult(), c.score) << c.fairies;
        EXPECT_EQ(sawPerfect, c.perfect) << c.fairies;
        EXPECT_TRUE(players("fairy_hover").empty());
        EXPECT_TRUE(players("background").empty());
        EXPECT_EQ(game->getBackground(), nullptr);
    }
}
