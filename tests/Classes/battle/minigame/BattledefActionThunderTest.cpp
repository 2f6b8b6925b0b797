// The thunder game on a phone-sized screen: the interval from parameter 0,
// the background pair, the object dragged only from a touch on it and kept
// in its band, the bolts' phases and arming, the reach and hit test, one
// hit per damage animation, the bolts aimed at the object, and the score.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "battle/BattleUnit.h"
#include "battle/minigame/BattledefActionThunderScene.h"
#include "scene/GameScene.h"
#include "common/CommonUtils.h"
#include "ui/CalculateUtils.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// Both the length of the packed damage animation and the measure for the one-hit-per-damage test,
// so the two stay in step.
constexpr int kDamageFrames = 30;
using T = BattledefActionThunderScene;

class BattledefActionThunderTest : public minigametest::MinigameFixture {
protected:
    // gtest constructs the fixture before it calls SetUp, so the screen size is already set when
    // the base SetUp runs.
    BattledefActionThunderTest() {
        designWidth = 640;
        designHeight = 960;
    }
    void SetUp() override {
        MinigameFixture::SetUp();
        // A skipped test returns with game still null and no clock hook set; TearDown checks for
        // the same case.
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(pack({{"thunder_fx.ssbp",
                                       {{"guide", 12}, {"background", 10}, {"object", 10}, {"bolt", 10},
                                        {"damage", kDamageFrames}, {"start", 6}, {"finish", 24}, {"perfect", 8}}}}));
        const std::pair<int, const char*> rows[] = {
            {T::EFFECT_GUIDE, "guide"}, {T::EFFECT_BACKGROUND, "background"}, {T::EFFECT_OBJECT, "object"},
            {T::EFFECT_BOLT, "bolt"},   {T::EFFECT_DAMAGE, "damage"},         {T::EFFECT_START, "start"},
            {T::EFFECT_FINISH, "finish"}, {T::EFFECT_PERFECT, "perfect"}};
        for (const auto& row : rows) addEffect(row.first, std::string("thunder_fx.ssbp,") + row.second);
        // Replaces the timer's clock for all scenes by a lambda that points to this fixture;
        // TearDown has to remove it.
        BattledefActionBaseScene::setTimerClock([this] { return nowMs; });
        // A constant seed makes the rand48 draws repeat from run to run, which the counts of aimed
        // bolts further down rely on.
        srand48(31337);
        game = newGame("");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            game.reset();
            BattledefActionBaseScene::setTimerClock(nullptr);
        }
        MinigameFixture::TearDown();
    }
    RefPtr<T> newGame(const std::string& params) {
        RefPtr<T> made(new T());
        made->setting(battle->enemy(0), params);
        return made;
    }
    void step() {
        // Input first, then time, then the frame, so a dodge takes effect before that frame's hit
        // test.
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
    // The game in play with its object, the timer not yet started.
    void inPlay() {
        // Order matters: the object is drawn on an initialized game, and going straight to state 6
        // passes over the guide and start states.
        game->initialize();
        game->playerDraw();
        game->sceneStateChange(6);
    }
    // Turns a place on the screen into touch coordinates by taking off the screen's start offset
    // in x.
    static Vec2 ui(const Vec2& at) { return Vec2(at.x - GameScene::getScreenStartX(), at.y); }
    // One whole touch. When from misses the object, nothing is held and the object stays where it
    // is.
    void drag(const Vec2& from, const Vec2& to) {
        game->dragBegan(ui(from));
        game->dragMoved(ui(to));
        game->dragEnded();
    }
    // An armed bolt held at a vertical scale; the game's own step does not run meanwhile.
    const DefActionThunderHit& armedAt(float startX, float targetX, float scaleY) {
        const int state = game->getSceneState();
        // State 10 keeps step() from running the play step, so while this bolt grows no other bolt
        // starts and no hit is counted.
        game->sceneStateChange(10);
        SSAnime* bolt = game->thunderAdd(startX, targetX, 0.8f);
        EXPECT_NE(bolt, nullptr);
        // The serial ties the bolt to its record in the hit array, which appears only once the
        // bolt is armed.
        const int serial = game->getBolts().back().serial;
        EXPECT_TRUE(runUntil([&] {
            for (const DefActionThunderHit& h : game->getHits())
                if (h.serial == serial) return true;
            return false;
        }, 40));
        // Freezes the bolt while armed; otherwise it would go on to narrow and drop out of the hit
        // array.
        bolt->stopAllActions();
        bolt->setScaleY(scaleY);
        game->sceneStateChange(state);
        // The reference returned points into the game's own array, so use it before another bolt
        // arms or the game is replaced.
        for (const DefActionThunderHit& h : game->getHits())
            if (h.serial == serial) return h;
        return game->getHits().back();
    }
    // Frames of pictures only, the hit test run by hand.
    void idle(int frames) {
        // Pictures and actions advance while the play step rests; the former state is put back
        // afterwards.
        const int state = game->getSceneState();
        game->sceneStateChange(10);
        for (int i = 0; i < frames; ++i) step();
        game->sceneStateChange(state);
    }
    float sh() const { return float(GameScene::getScreenHeight()); }

    double nowMs = 1000;
    bool sawPerfect = false;
    std::function<void()> player;
    RefPtr<T> game;
};

}  // namespace

TEST_F(BattledefActionThunderTest, ParameterFortyGivesABoltEveryThirtyOneFrames) {
    struct Case {
        const char* params;
        // The interval is 50 less half the parameter: 40 gives 30 and 10 gives 45. 100 would give
        // 0 and 150 a negative value, and both are held at 1. Text that is no number counts as 0.
        int interval;
    } const cases[] = {{"", 50}, {"40", 30}, {"100", 1}, {"150", 1}, {"10", 45}, {"abc", 50}};
    for (const Case& c : cases) {
        game = newGame(c.params);
        game->initialize();
        EXPECT_EQ(game->getInterval(), c.interval) << c.params;
    }
    game = newGame("40");
    inPlay();
    // The object away from every place a draw gives, so no bolt is a
    // duplicate of one still playing.
    drag(game->getObjectPosition(), Vec2(70.5f, 880));
    std::vector<int> starts;
    size_t bolts = 0;
    // An interval of 30 means a bolt every 31 frames: the counter climbs to 30 and the frame after
    // that starts the bolt and sets it back to 0.
    for (int f = 1; f <= 31 * 6; ++f) {
        game->gameMain();
        const size_t now = game->getBolts().size();
        // Bolts never leave the list in this loop, so a longer list means that one started in this
        // frame.
        if (now > bolts) starts.push_back(f);
        if (f % 31 == 0) EXPECT_EQ(game->getFrameCounter(), 0) << f;
        else EXPECT_EQ(game->getFrameCounter(), f % 31) << f;
        bolts = now;
        // Nothing runs the bolts' phases here: they stay on.
    }
    // 31 * 6 = 186 frames hold six bolts, at 31, 62, 93, 124, 155 and 186.
    ASSERT_EQ(starts.size(), 6u);
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(starts[i], 31 * int(i + 1));
}

TEST_F(BattledefActionThunderTest, TheBackgroundIsAPairTiltedApartAndTheObjectStandsLow) {
    game->initialize();
    game->backDraw();
    SSAnime* left = game->getBackground(0);
    SSAnime* right = game->getBackground(1);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getPosition(), Vec2(440, 240));
    // The right half mirrors the left: the same 440 units measured from the other edge of the
    // canvas, and a tilt of 12 degrees against 348, which is 12 the other way.
    EXPECT_EQ(right->getPosition(), Vec2(float(GameScene::getGameCanvasWidth()) - 440, 240));
    EXPECT_EQ(left->getRotation(), 348);
    EXPECT_EQ(right->getRotation(), 12);
    EXPECT_GT(left->getScaleX(), 0);
    EXPECT_LT(right->getScaleX(), 0) << "mirrored";
    EXPECT_EQ(players("background").size(), 2u);

    game->playerDraw();
    ASSERT_NE(game->getObject(), nullptr);
    // With a height of 960 this start lies just below the drag band, whose lower edge is 880; the
    // first drag brings the object into the band.
    EXPECT_EQ(game->getObjectPosition(), Vec2(320, 900));
    EXPECT_EQ(game->getObject()->getPositionUI(), Vec2(320, 900));
    ASSERT_NE(game->getTouchArea(), nullptr);
    EXPECT_EQ(game->getTouchArea()->getTag(), T::OBJECT_TAG);
    // The area that takes the touches is a separate, fully transparent node found by its tag, not
    // the object's picture itself.
    EXPECT_EQ(game->getTouchArea()->getOpacity(), 0);
    game->eventExit();
    game->sceneStateChange(10);
    // eventExit() alone does not empty the scene's pictures; the check comes after one more frame,
    // run in the idle state so that nothing is drawn anew.
    step();
    EXPECT_TRUE(players("background").empty());
    EXPECT_TRUE(players("object").empty());
}

TEST_F(BattledefActionThunderTest, DraggingStartsOnlyOnTheObjectAndKeepsItInItsBand) {
    inPlay();
    // A touch beside the object lets nothing move.
    game->dragBegan(ui(Vec2(320 + 81, 900)));
    // The touch area reaches 80 units from the object's centre, so a touch 81 to the right misses.
    EXPECT_FALSE(game->isHeld());
    game->dragMoved(ui(Vec2(200, 600)));
    EXPECT_EQ(game->getObjectPosition(), Vec2(320, 900));
    game->dragEnded();

    // The invisible area moves with the object, in the layer's y-up space.
    const Vec2 area0 = game->getTouchArea()->getPosition();
    drag(Vec2(320, 900), Vec2(300, 700));
    // The object went 20 left and 200 up the screen. UI y falls on the way up while layer y rises,
    // hence the plus sign.
    EXPECT_EQ(game->getTouchArea()->getPosition(), Vec2(area0.x - 20, area0.y + 200));

    struct Case {
        // The band runs from x 70 to 570 and from 450 to 80 units above the bottom. Each axis is
        // held on its own: (640, 2000) becomes (570, 880) on a height of 960, and places inside
        // keep their fractions.
        Vec2 to, placed;
    } const cases[] = {{Vec2(300, 700), Vec2(300, 700)},
                       {Vec2(0, 0), Vec2(70, sh() - 450)},
                       {Vec2(640, 2000), Vec2(570, sh() - 80)},
                       {Vec2(69, sh() - 451), Vec2(70, sh() - 450)},
                       {Vec2(571, sh() - 79), Vec2(570, sh() - 80)},
                       {Vec2(70, sh() - 450), Vec2(70, sh() - 450)},
                       {Vec2(450.5f, 600.25f), Vec2(450.5f, 600.25f)}};
    for (const Case& c : cases) {
        const Vec2 from = game->getObjectPosition();
        // Grabs the object near a corner of its area, 79 off on both axes. It still goes to the
        // touch point itself: the offset of the grab is not kept.
        game->dragBegan(ui(Vec2(from.x + 79, from.y - 79)));
        ASSERT_TRUE(game->isHeld()) << c.to.x << "," << c.to.y;
        game->dragMoved(ui(c.to));
        EXPECT_EQ(game->getObjectPosition(), c.placed) << c.to.x << "," << c.to.y;
        EXPECT_EQ(game->getObject()->getPositionUI(), c.placed);
        // The static function has to give the same place as the drag itself, from the touch alone.
        EXPECT_EQ(T::dragPlace(ui(c.to)), c.placed);
        game->dragEnded();
        EXPECT_FALSE(game->isHeld());
    }
    // The touch area went with it: a touch on the old place holds nothing.
    const Vec2 at = game->getObjectPosition();
    game->dragBegan(ui(Vec2(300, 700)));
    EXPECT_FALSE(game->isHeld());
    game->dragBegan(ui(at));
    EXPECT_TRUE(game->isHeld());
    game->dragBegan(ui(Vec2(10, 10)));
    EXPECT_FALSE(game->isHeld()) << "a touch elsewhere lets it go";
    game->dragMoved(ui(Vec2(300, 700)));
    EXPECT_EQ(game->getObjectPosition(), at);

    // Dragging runs in states 5 to 7 only.
    struct StateCase {
        int state;
        bool drags;
    } const states[] = {{4, false}, {5, true}, {6, true}, {7, true}, {8, false}};
    for (const StateCase& s : states) {
        game->sceneStateChange(s.state);
        const Vec2 now = game->getObjectPosition();
        // Picks a place that differs from the present one in x, so that a drag that is ignored
        // cannot look like one that worked.
        const Vec2 to(now.x < 300 ? 400.0f : 200.0f, 700);
        drag(now, to);
        EXPECT_EQ(game->getObjectPosition() == to, s.drags) << s.state;
    }
}

TEST_F(BattledefActionThunderTest, ABoltGrowsArmsLengthensNarrowsAndGoes) {
    inPlay();
    SSAnime* bolt = game->thunderAdd(320, 320, 1.0f);
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->getScaleY(), 0);
    EXPECT_EQ(bolt->getRotation(), 0) << "straight down";
    // A new bolt is in the bolt list at once but joins the hit array only when armed.
    EXPECT_TRUE(game->getHits().empty());
    ASSERT_EQ(game->getBolts().size(), 1u);
    game->sceneStateChange(10);
    // The bolt grows to a vertical scale of 0.8 in about 30 frames; after 29 it has to be short of
    // that, and up to three more may pass before it arms.
    for (int i = 0; i < 29; ++i) step();
    EXPECT_TRUE(game->getHits().empty()) << "growing";
    EXPECT_LT(bolt->getScaleY(), 0.8f);
    ASSERT_TRUE(runUntil([&] { return !game->getHits().empty(); }, 3));
    EXPECT_NEAR(bolt->getScaleY(), 0.8f, 0.02f);
    // Once armed it lengthens to 1.8 while its width shrinks to 0, and then leaves both lists.
    ASSERT_TRUE(runUntil([&] { return game->getHits().empty(); }, 60));
    EXPECT_NEAR(bolt->getScaleX(), 0, 1e-4);
    EXPECT_NEAR(bolt->getScaleY(), 1.8f, 1e-4);
    EXPECT_TRUE(game->getBolts().empty());
    step();
    EXPECT_TRUE(players("bolt").empty()) << "its picture goes the next frame";

    struct Case {
        float startX, targetX;
        int rotation;
    } const cases[] = {{320, 320, 0}, {80, 620, 330}, {560, 20, 29}};
    for (const Case& c : cases) {
        const float a = CommonUtils::getAngleBetweenTwoPoint(Vec2(c.startX, 0), Vec2(c.targetX, sh()));
        // The angle of the path plus 270, so that straight down (90) becomes 0. On a height of
        // 960, 80 to 620 has an angle of about 60.6 and gives 330, and 560 to 20 has about 119.4,
        // which makes 389 and wraps to 29.
        EXPECT_EQ(T::boltRotation(c.startX, c.targetX), int(a + 270) % 360);
        EXPECT_EQ(T::boltRotation(c.startX, c.targetX), c.rotation) << c.startX << ">" << c.targetX;
    }
}

TEST_F(BattledefActionThunderTest, AnArmedBoltHitsOnceItsReachPassesTheObjectAndItsLineMeetsTheSquare) {
    inPlay();
    // The object at (320, 900): 900 from a bolt starting above it.
    struct Case {
        float startX, targetX, scaleY;
        // The reach has to pass 900, which scale 1.2 just fails to do. Sideways the square reaches
        // 40 from the centre, edge included: 280 and 360 hit, 279 and 361 miss. The slanted bolt
        // from 560 to 304 is at 560 - 256 * 900 / 960 = 320 when it gets to the object.
        bool hit;
    } const cases[] = {{320, 320, 1.2f, false},  {320, 320, 1.2014f, true}, {320, 320, 1.8f, true},
                       {360, 360, 1.8f, true},   {361, 361, 1.8f, false},   {80, 20, 1.8f, false},
                       {560, 304, 1.8f, true},   {279, 279, 1.8f, false}, {280, 280, 1.8f, true}};
    for (const Case& c : cases) {
        const DefActionThunderHit& bolt = armedAt(c.startX, c.targetX, c.scaleY);
        EXPECT_EQ(game->isHit(bolt), c.hit) << c.startX << ">" << c.targetX << " at " << c.scaleY;
        bolt.picture->removeFromParent();
        // Each row gets a new game, so no bolt or hit is carried into the next one.
        game->eventExit();
        game = newGame("");
        inPlay();
    }
    // Still growing: no record in the array and never a hit.
    SSAnime* growing = game->thunderAdd(320, 320, 1.0f);
    ASSERT_NE(growing, nullptr);
    growing->stopAllActions();
    // Long enough to reach the object, so only the missing arming can keep this bolt from hitting.
    growing->setScaleY(1.8f);
    EXPECT_FALSE(game->isHit(game->getBolts().back()));
    game->hitCheck();
    EXPECT_EQ(game->getHitCount(), 0);
}

TEST_F(BattledefActionThunderTest, BoltsCrossingTheObjectDuringOneDamageCountOneHit) {
    inPlay();
    armedAt(320, 320, 1.8f);
    // At y 900 this line is at x 311.25, so both bolts cross the object's square of 280 to 360 at
    // once.
    armedAt(330, 310, 1.8f);
    game->hitCheck();
    EXPECT_EQ(game->getHitCount(), 1);
    EXPECT_TRUE(game->isDamageRunning());
    ASSERT_NE(game->getDamage(), nullptr);
    EXPECT_EQ(game->getDamage()->getPositionUI(), game->getObjectPosition());
    for (int i = 0; i < kDamageFrames - 5; ++i) {
        idle(1);
        // idle() leaves out the play step, so the hit test is called by hand, once after each
        // frame, as long as the damage still plays.
        game->hitCheck();
    }
    EXPECT_EQ(game->getHitCount(), 1) << "both bolts still on it";
    EXPECT_EQ(players("damage").size(), 1u);
    // The damage moves with the object.
    drag(game->getObjectPosition(), Vec2(340, 880));
    EXPECT_EQ(game->getDamage()->getPositionUI(), Vec2(340, 880));
    int frames = 0;
    // 25 of the 30 damage frames have passed. The next hit may count only when the damage is over,
    // and the limit of 7 leaves a small margin for that.
    while (game->getHitCount() == 1 && frames < 20) {
        idle(1);
        game->hitCheck();
        ++frames;
    }
    EXPECT_EQ(game->getHitCount(), 2) << "the next damage";
    EXPECT_LE(frames, 7);
    // Lets the second damage run out without a hit test, so that no third one can start.
    idle(kDamageFrames + 3);
    EXPECT_FALSE(game->isDamageRunning());
    // Dragged clear, no hit however long.
    drag(game->getObjectPosition(), Vec2(520, 880));
    for (int i = 0; i < 50; ++i) game->hitCheck();
    EXPECT_EQ(game->getHitCount(), 2);
    // Each counted hit takes one point off 100.
    EXPECT_EQ(game->eventResult(), 98);
    EXPECT_FALSE(game->perfectCheck());
}

TEST_F(BattledefActionThunderTest, EveryBoltAimedAtTheObjectStartsAndEndsAtItsX) {
    // Parameter 100 gives an interval of 1, so a bolt starts in every second frame and 400 frames
    // give a sample of about 200.
    game = newGame("100");
    inPlay();
    // A place no random draw gives: the aimed bolts tell themselves apart.
    drag(game->getObjectPosition(), Vec2(200.5f, 700));
    ASSERT_EQ(game->getObjectPosition().x, 200.5f);
    int aimed = 0, all = 0;
    for (int f = 0; f < 400; ++f) {
        const size_t before = game->getBolts().size();
        game->gameMain();
        if (game->getBolts().size() == before) continue;
        const DefActionThunderHit& bolt = game->getBolts().back();
        ++all;
        // Aimed bolts stand in for the limit itself and pass; for the others this checks that the
        // start is drawn from 80 to 560.
        EXPECT_GE(bolt.startX == 200.5f ? 80.0f : bolt.startX, 80.0f);
        EXPECT_LE(bolt.startX == 200.5f ? 560.0f : bolt.startX, 560.0f);
        EXPECT_EQ(bolt.endY, sh());
        EXPECT_EQ(bolt.startY, 0);
        // Either end at 200.5 marks the bolt as aimed, and then both ends have to be there, which
        // makes it fall straight down.
        if (bolt.startX == 200.5f || bolt.endX == 200.5f) {
            ++aimed;
            EXPECT_EQ(bolt.startX, 200.5f);
            EXPECT_EQ(bolt.endX, 200.5f);
            EXPECT_EQ(bolt.picture->getRotation(), 0);
        }
        bolt.picture->stopAllActions();
        game->eventExit();
        // A new game for every bolt: aimed bolts from one place are all alike, and one still
        // playing would stand in the way of the next. The seed is not set again, so the draws go
        // on.
        game = newGame("100");
        inPlay();
        drag(game->getObjectPosition(), Vec2(200.5f, 700));
    }
    ASSERT_GT(all, 150);
    // A wide range around the share of aimed bolts, in whole numbers: for 200 bolts, more than 40
    // and fewer than 100.
    EXPECT_GT(aimed, all * 20 / 100);
    EXPECT_LT(aimed, all * 50 / 100);
}

TEST_F(BattledefActionThunderTest, DodgingEveryBoltScoresAHundredAndStandingStillLoses) {
    struct Case {
        bool dodge;
    } const cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        game = newGame("40");
        sawPerfect = false;
        player = [this, c] {
            if (!c.dodge || game->getSceneState() != 6) return;
            // Away from every bolt's line on the screen, the far side of the band.
            for (const DefActionThunderHit& bolt : game->getBolts()) {
                // Read again for each bolt, since a dodge from an earlier bolt may have moved the
                // object.
                const Vec2 at = game->getObjectPosition();
                // Tests with a size of 120 where the game hits within 80, so the player moves off
                // before a bolt's line gets close. Bolts that are still growing count too.
                if (!CalculateUtils::RectAndLine(at, 120, 120, Vec2(bolt.startX, 0), Vec2(bolt.endX, bolt.endY)))
                    continue;
                // Tries places along the band's lower edge from the left in steps of 10 and takes
                // the first that clears all bolts in the list; if there is none, the object stays.
                for (float x = 70; x <= 570; x += 10) {
                    bool clear = true;
                    for (const DefActionThunderHit& other : game->getBolts())
                        clear = clear && !CalculateUtils::RectAndLine(Vec2(x, sh() - 80), 120, 120,
                                                                      Vec2(other.startX, 0),
                                                                      Vec2(other.endX, other.endY));
                    if (!clear) continue;
                    drag(at, Vec2(x, sh() - 80));
                    break;
                }
            }
        };
        game->initialize();
        ASSERT_TRUE(runUntil([&] { return game->isPopPending(); })) << c.dodge;
        player = nullptr;
        const int score = battle->enemy(0)->getDefActionResult();
        if (c.dodge) {
            EXPECT_EQ(score, 100);
            EXPECT_TRUE(sawPerfect);
        } else {
            EXPECT_LT(score, 100);
            // Standing still has to cost at least one point but no more than ten.
            EXPECT_GE(score, 90);
            EXPECT_FALSE(sawPerfect);
        }
        EXPECT_TRUE(players("bolt").empty());
        EXPECT_TRUE(players("object").empty());
        // The game lets go of its object on the way out, so no pointer to a removed picture
        // remains.
        EXPECT_EQ(game->getObject(), nullptr);
    }
}
