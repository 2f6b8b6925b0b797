// The defence game base through a small game that scores a scripted value:
// its parameters, the start count, the play timer on an injected clock, the
// score handed back, the finish, the battle paused, dimmed and brought back,
// the clean-up and the pop, the guide that cannot be made, and the battle's
// table of games by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/minigame/BattledefActionBaseScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/ProgressBar.h"
#include "nodes/ProgressTimer.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr int kGuide = 40002000;
constexpr int kMissingGuide = 40002999;  // no effect row
// Lengths of the four animations in frames. Tests use them as limits for their waits, with a few
// frames to spare.
constexpr int kGuideFrames = 12, kStartFrames = 6, kFinishFrames = 24, kPerfectFrames = 8;
// The slot in the battle's table of games that a test may fill and TearDown empties again.
constexpr int kKind = 2;
// Past the course: the test's game waits there, doing nothing.
constexpr int kIdle = 10;

// Plays the shared course at once: no background, no game proper, time up
// ends the play, the score and the run's perfection are set by the test.
class ScoringDefence : public BattledefActionBaseScene {
public:
    int score = 0;
    bool perfect = false;
    int guide = kGuide;
    std::vector<int> visited;  // each state the step ran in, once
    // When the base's update() returns false the step is held back, as after the exit, and nothing
    // is recorded. The state is noted before the switch changes it, so visited holds the states
    // that ran and not the ones merely set.
    void updateEvent() override {
        if (!update()) return;
        if (visited.empty() || visited.back() != getSceneState()) visited.push_back(getSceneState());
        switch (getSceneState()) {
            case 0: waitSet(50); sceneStateChange(1); break;
            // State 2 has no case of its own: the base moves on to 3 once the guide is over, or
            // when it could not be made.
            case 1: guideDraw(guide, 100, 0, 0, 3); sceneStateChange(2); break;
            case 3: startCountSet(); sceneStateChange(4); break;
            case 4: if (!isStartCount()) sceneStateChange(5); break;
            // The gauge is shown and the timer started in the same step, so the player sees the
            // full play time.
            case 5: drawTimeGaugeVisible(true); startTimeSet(PLAY_TIME_MS); sceneStateChange(6); break;
            case 6: if (isTimeUp()) { timeStop(); sceneStateChange(7); } break;
            case 7: drawFinish(perfect); sceneStateChange(8); break;
            case 8: if (!isDrawFinish()) { waitSet(50); sceneStateChange(9); } break;
            // The score is handed over before the exit is asked for. From then on update() returns
            // false, so kIdle is set but never visited.
            case 9: eventBaseResult(score); eventBaseExit(); sceneStateChange(kIdle); break;
            default: break;
        }
    }
};

// Gives the game four short effects and a clock that moves only when a test moves it, so play time
// does not depend on the machine's speed.
class BattledefActionBaseTest : public minigametest::MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        if (IsSkipped()) return;
        // One file holds all four animations. An effect row names the file and the animation,
        // parted by a comma, and players() finds them by the animation's name.
        ASSERT_NO_FATAL_FAILURE(pack({{"defence_fx.ssbp",
                                       {{"guide", kGuideFrames}, {"start", kStartFrames},
                                        {"finish", kFinishFrames}, {"perfect", kPerfectFrames}}}}));
        addEffect(kGuide, "defence_fx.ssbp,guide");
        addEffect(BattledefActionBaseScene::EFFECT_START, "defence_fx.ssbp,start");
        addEffect(BattledefActionBaseScene::EFFECT_FINISH, "defence_fx.ssbp,finish");
        addEffect(BattledefActionBaseScene::EFFECT_PERFECT, "defence_fx.ssbp,perfect");
        // The clock is shared by all games and reads this fixture's nowMs, so it must be taken
        // back before the fixture dies.
        BattledefActionBaseScene::setTimerClock([this] { return nowMs; });
        // Making the game switches multiple touch on, so that call is already logged when a test
        // body starts.
        game = RefPtr<ScoringDefence>(new ScoringDefence());
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The game goes first, while the clock it reads is still in place.
            game.reset();
            BattledefActionBaseScene::setTimerClock(nullptr);
            // The table is static and outlives the test. A maker left in it would hold a reference
            // to a local variable of a test that has ended.
            BattleManager::setDefActionGame(kKind, nullptr);
        }
        MinigameFixture::TearDown();
    }
    BattleManager* manager() const { return battle->manager(); }
    // Frames (each 1/60 s on the timer's clock) until done() holds; false at the cap.
    template <class Done>
    bool runUntil(Done done, int cap = 2000) {
        // done() is asked before each frame, so a condition that already holds runs none, and once
        // more after the last. It may therefore count frames itself. The default cap of 2000 is
        // about 33 seconds of game time.
        for (int i = 0; i < cap; ++i) {
            if (done()) return true;
            // The clock moves before the frame is run. A step of 16.7 ms is below the timer's
            // limit of 50, so the full play time of 8000 ms takes about 480 frames.
            nowMs += 1000.0 / 60;
            frame(game.get());
        }
        return done();
    }

    double nowMs = 1000;
    RefPtr<ScoringDefence> game;
};

}  // namespace

// A sign is accepted, but a space, a trailing letter or a hex prefix makes the value 0. Empty
// parts keep their place, so "$$9" has its 9 at index 2. The largest int is read, while
// 99999999999 does not fit and gives 0.
TEST_F(BattledefActionBaseTest, ParametersAreDollarJoinedDecimalsAndAnythingElseReadsZero) {
    struct Case {
        const char* text;
        std::vector<int> values;  // for indexes 0, 1, 2
    } const cases[] = {{"30$5", {30, 5, 0}},      {"a$7", {0, 7, 0}},        {"", {0, 0, 0}},
                       {"-3$+4$12", {-3, 4, 12}}, {" 5$5x$0x1", {0, 0, 0}},  {"$$9", {0, 0, 9}},
                       {"99999999999$2147483647", {0, 2147483647, 0}}};
    for (const Case& c : cases) {
        // A new text replaces all of the old one: the empty text after "a$7" must not leave the 7
        // behind. The unit may be null here.
        game->setting(nullptr, c.text);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(game->getParam(i), c.values[size_t(i)]) << c.text << " [" << i << "]";
        // An index below the range gives 0 just like one past the end.
        EXPECT_EQ(game->getParam(-1), 0) << c.text;
    }
}

TEST_F(BattledefActionBaseTest, TheMultiTouchSwitchIsOnWhileAGameLives) {
    const size_t before = multipleTouchCalls().size();
    game.reset();
    // The pool may still hold a reference to the game, and the destructor, which makes the call
    // looked for, runs when the last one goes.
    AutoreleasePool::getInstance()->clear();
    std::vector<std::string> calls = multipleTouchCalls();
    ASSERT_GE(calls.size(), before);
    // Keeps before - 1 below from wrapping around, as the size is unsigned.
    ASSERT_GE(before, 1u);
    EXPECT_EQ(calls[before - 1], "enableMultipleTouch") << "switched on when made";
    EXPECT_EQ(calls.back(), "disableMultipleTouch") << "and off when destroyed";
    EXPECT_EQ(calls.size(), before + 1);
}

TEST_F(BattledefActionBaseTest, TheCountShowsThreeTwoOneThenTheStartEffectAndGoes) {
    // Goes straight to the state that waits for the count, leaving out the opening wait and the
    // guide.
    game->sceneStateChange(4);
    game->startCountSet();
    std::vector<std::string> shown;
    ASSERT_TRUE(runUntil([&] {
        BitmapLabelEx* label = game->getCountLabel();
        // A number is noted when it differs from the last one noted, so it counts once however
        // many frames it stays up.
        if (label && label->isVisible() && (shown.empty() || shown.back() != label->getString()))
            shown.push_back(label->getString());
        return !players("start").empty();
    }));
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    ASSERT_NE(game->getCountLabel(), nullptr);
    EXPECT_FALSE(game->getCountLabel()->isVisible()) << "the label hides while the effect plays";
    // The count is not over when the numbers are: it lasts until the start effect has finished,
    // and state 4 waits for that.
    EXPECT_TRUE(game->isStartCount());
    ASSERT_TRUE(runUntil([&] { return !game->isStartCount(); }, kStartFrames + 5));
    EXPECT_TRUE(players("start").empty()) << "the effect goes with the label";
}

TEST_F(BattledefActionBaseTest, AGameLeftDuringItsCountTakesTheCountWithIt) {
    game->sceneStateChange(kIdle);
    game->startCountSet();
    // This reference keeps the label alive past the game, so its actions and parent can still be
    // read afterwards.
    RefPtr<BitmapLabelEx> label(game->getCountLabel());
    ASSERT_NE(label.get(), nullptr);
    EXPECT_TRUE(label->isRunningAction());
    game.reset();
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(label->isRunningAction()) << "no step of the count outlives the game";
    EXPECT_EQ(label->getParent(), nullptr);
    // Runs a second's worth of frames, in which a step of the count that was still scheduled would
    // reach the destroyed game.
    stepFrames(60);
}

TEST_F(BattledefActionBaseTest, ASlowFrameTakesAtMostFiftyMillisecondsOffThePlayTime) {
    game->initialize();
    game->startTimeSet(BattledefActionBaseScene::PLAY_TIME_MS);
    EXPECT_EQ(game->getTime(), 8000);
    // 200 ms pass at once but only 50 are taken: 8000 - 50 = 7950, or 99.375 percent on the gauge.
    nowMs += 200;
    game->updateTime();
    EXPECT_EQ(game->getTime(), 7950);
    ASSERT_NE(game->getTimeGauge(), nullptr);
    EXPECT_FLOAT_EQ(game->getTimeGauge()->getPercent(), 7950.0f * 100 / 8000);
    EXPECT_FALSE(game->isTimeUp());
    game->timeStop();
    // 40 ms is under the limit, so a running timer would take it whole and show 7910.
    nowMs += 40;
    game->updateTime();
    EXPECT_EQ(game->getTime(), 7950) << "a stopped timer keeps its time";
}

TEST_F(BattledefActionBaseTest, TheGaugeStandsHiddenOnTheFrontLayerAndFillsWithTheTimeLeft) {
    Texture2D* white = solidTexture(400, 40, Color4B(255, 255, 255, 255));
    const int fillWidth = 300;
    // The frames have to be in the cache before initialize(), which builds the gauge from them.
    // The gauge width is the fill's 300 less 22, so 278.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(white, Rect(0, 0, 360, 40)),
                                                    "battle_timegauge1.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(white, Rect(0, 0, fillWidth, 20)),
                                                    "battle_timegauge2.png");
    game->initialize();
    ProgressBar* gauge = game->getTimeGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(game->getGaugeWidth(), fillWidth - 22);
    EXPECT_EQ(gauge->getBar()->getParent(), tv2test::GameWorld::layer(BattledefActionBaseScene::LAYER_FRONT));
    EXPECT_FALSE(gauge->getBar()->isVisible()) << "hidden until the play starts";
    EXPECT_EQ(gauge->getUIPosition(), Vec2(22, 22));
    EXPECT_FLOAT_EQ(gauge->getPercent(), 100);
    game->drawTimeGaugeVisible(true);
    game->startTimeSet(BattledefActionBaseScene::PLAY_TIME_MS);
    // 40 steps of 50 ms take 2000 off the 8000, which leaves 6000 and 75 percent. The rest needs
    // 120 more steps, so the 200 in the next loop is just a limit.
    for (int i = 0; i < 40; ++i) {
        nowMs += 50;
        game->updateTime();
    }
    EXPECT_EQ(game->getTime(), 6000);
    EXPECT_FLOAT_EQ(gauge->getPercent(), 75);
    for (int i = 0; i < 200 && !game->isTimeUp(); ++i) {
        nowMs += 50;
        game->updateTime();
    }
    EXPECT_TRUE(game->isTimeUp());
    EXPECT_EQ(game->getTime(), 0) << "it stops at 0";
    EXPECT_FLOAT_EQ(gauge->getPercent(), 0);
}

TEST_F(BattledefActionBaseTest, TheScoreReachesTheUnitAndNeverBelowZero) {
    BattleUnit* unit = battle->enemy(0);
    game->setting(unit, "");
    for (const int score : {-5, 0, 73, 100}) {
        game->eventBaseResult(score);
        EXPECT_EQ(unit->getDefActionResult(), score < 0 ? 0 : score) << score;
    }
    // Without a unit the score is dropped, so the unit keeps the 100 from the last round of the
    // loop.
    game->setting(nullptr, "");
    game->eventBaseResult(40);
    EXPECT_EQ(unit->getDefActionResult(), 100) << "no unit: nothing written";
}

TEST_F(BattledefActionBaseTest, APerfectRunPlaysThePerfectEffectTenFramesAfterTheFinish) {
    game->sceneStateChange(kIdle);
    game->drawFinish(true);
    ASSERT_EQ(players("finish").size(), 1u);
    // The player for the perfect effect exists from the start but waits before it begins.
    ASSERT_EQ(players("perfect").size(), 1u);
    SSAnime* perfect = game->getPerfectAnime();
    int frames = 0;
    // The count goes up each time the effect is found not started. The first look comes before any
    // frame, which accounts for the 1 added to the delay. Past 20 the wait gives up, so a failure
    // shows as a wrong count.
    ASSERT_TRUE(runUntil([&] { return perfect->isStart() || ++frames > 20; }));
    EXPECT_EQ(frames, BattledefActionBaseScene::PERFECT_DELAY_FRAMES + 1);
    EXPECT_TRUE(game->isDrawFinish());
    game->drawFinish(true);
    EXPECT_EQ(players("finish").size(), 1u) << "one finish at a time";
    ASSERT_TRUE(runUntil([&] { return !game->isDrawFinish(); }, kFinishFrames + 5));
    EXPECT_EQ(game->getPerfectAnime(), nullptr) << "both go when the finish ends";

    game->drawFinish(false);
    EXPECT_EQ(game->getPerfectAnime(), nullptr);
    EXPECT_TRUE(game->isDrawFinish());
}

TEST_F(BattledefActionBaseTest, ABattleAlreadyPausedIsNeitherPausedNorResumed) {
    // runUntil() steps the fixture's own game and not the other one made below, so that game is
    // parked where its steps do nothing.
    game->sceneStateChange(kIdle);
    for (const bool pausedBefore : {false, true}) {
        RefPtr<ScoringDefence> other(new ScoringDefence());
        if (pausedBefore) manager()->pause();
        other->initialize();
        EXPECT_EQ(other->getBattleManager(), manager());
        EXPECT_TRUE(manager()->isPause()) << pausedBefore;
        other->onSceneInvisible();
        EXPECT_EQ(manager()->isPause(), pausedBefore) << "resumed only when this game paused it";
        // The game left the pause alone, so the test lifts it itself before the fixture is taken
        // down.
        if (pausedBefore) manager()->resume();
        other->eventBaseExit();
        other.reset();
        AutoreleasePool::getInstance()->clear();
        // The exit fades the battle back in. The next round's game must not start while that still
        // runs.
        ASSERT_TRUE(runUntil([&] { return !manager()->isEventFadeAnim(); }));
    }
}

TEST_F(BattledefActionBaseTest, ADimmingStartedByAnotherIsNotLiftedByTheGame) {
    // The battle is dimmed before the game starts, so the dimming is not the game's own and its
    // exit has to leave it. An opacity of 0 or more means that a dimming is in place.
    ASSERT_TRUE(manager()->eventFadeOut(0));
    game->initialize();
    game->eventBaseExit();
    EXPECT_GE(manager()->getEventFadeOpacity(), 0) << "the other dimming stands";
}

TEST_F(BattledefActionBaseTest, TheExitClearsTheGameLayersAndPopsOnlyOnceTheBattleIsBack) {
    game->initialize();
    game->sceneStateChange(kIdle);
    EXPECT_GE(manager()->getEventFadeOpacity(), 0) << "the battle is dimmed";
    ASSERT_TRUE(runUntil([&] { return !manager()->isEventFadeAnim(); }));
    // Puts a node on each of the four game layers, so that finding them empty after the exit
    // proves they were cleared.
    for (int layer = 32; layer <= 35; ++layer)
        LayerManager::getInstance()->addChild(layer, 0, Node::create());
    game->eventBaseExit();
    for (int layer = 32; layer <= 35; ++layer)
        EXPECT_TRUE(tv2test::GameWorld::layer(layer)->getChildren().empty()) << "layer " << layer;
    EXPECT_TRUE(manager()->isEventFadeAnim()) << "the battle fades back in";
    EXPECT_FALSE(game->update());
    EXPECT_FALSE(game->isPopPending()) << "no pop while the fade runs";
    ASSERT_TRUE(runUntil([&] { return !manager()->isEventFadeAnim(); }));
    // The pop is asked for inside update(), so it is called once more now that the fade has ended.
    // It still returns false, which keeps the game's step from running again.
    EXPECT_FALSE(game->update());
    EXPECT_TRUE(game->isPopPending());
}

TEST_F(BattledefActionBaseTest, AWholeRunHandsTheScoreBackAndPops) {
    BattleUnit* unit = battle->enemy(0);
    game->setting(unit, "30$5");
    game->score = 64;
    game->initialize();
    ASSERT_TRUE(runUntil([&] { return game->isPopPending(); }, 2000));
    EXPECT_EQ(game->visited, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "after the exit no step runs";
    EXPECT_EQ(unit->getDefActionResult(), 64);
}

TEST_F(BattledefActionBaseTest, AGuideThatCannotBeMadeGoesOnToTheCount) {
    game->guide = kMissingGuide;
    game->initialize();
    ASSERT_TRUE(runUntil([&] { return game->getSceneState() >= 2; }));
    EXPECT_FALSE(game->isGuide());
    // Five frames are fewer than the 12 of a real guide, so this passes only if the missing guide
    // is passed over and not waited for.
    ASSERT_TRUE(runUntil([&] { return game->getSceneState() >= 4; }, 5)) << "stuck in state " << game->getSceneState();
    EXPECT_TRUE(game->isStartCount());
}

TEST_F(BattledefActionBaseTest, TheBattleStartsTheGameOfTheKindAndNoGameForAKindWithoutOne) {
    BattleUnit* unit = battle->enemy(0);
    ScoringDefence* made = nullptr;
    // The battle calls this maker when a game of the kind is due. It also leaves the new game in
    // made, so the test can see whether it was called.
    BattleManager::setDefActionGame(kKind, [&made] {
        made = new ScoringDefence();
        return made;
    });
    struct Case {
        // Kind 9 has no maker and -1 is below the table. In both cases no game is started, yet the
        // unit's reservation and parameters are cleared.
        int kind;
        bool started;
    } const cases[] = {{kKind, true}, {9, false}, {-1, false}};
    for (const Case& c : cases) {
        made = nullptr;
        unit->setReserveDefAction(c.kind);
        unit->setDefActionParams("30$5");
        EXPECT_EQ(manager()->defActionRequestPlay(), c.started) << c.kind;
        EXPECT_EQ(unit->getReserveDefAction(), 0) << "the reservation is taken either way";
        EXPECT_EQ(unit->getDefActionParams(), "");
        if (!c.started) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getEventUnit(), unit);
        EXPECT_EQ(made->getParam(0), 30);
        EXPECT_EQ(battle->host()->getChangecSceneInstance(), made) << "pushed over the battle";
    }
}
