// The shared motions: random layer shakes drawn from the general random
// source (never the battle stream), missing layers and empty counts, the
// eased push, the endless flashing and its two lists, the one-off flash,
// the floating motion and the delayed appearance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "GameWorld.h"
#include "base/RefVector.h"
#include "core/ActionInterval.h"
#include "core/ActionManager.h"
#include "platform/Random.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// Fixture for motions that are timed by hand. A test starts a motion through GameUtils, moves the
// action manager on by exact amounts with advance, then reads the node's position, opacity or
// number of running actions. No frame loop runs in between, so the checks can name the exact
// moment at which a motion peaks or ends.
class GameUtilsMotion : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        scene = runScene();
        tv2test::GameWorld::openLayers(scene);
    }
    // Exactly t seconds of every running action.
    void advance(float t) { director()->getActionManager()->update(t); }
    size_t actionsOn(const Node* node) const {
        return director()->getActionManager()->getNumberOfRunningActionsInTarget(node);
    }
    Node* sprite() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    // The peak offsets of count steps of one shake of time 2h on the layer.
    std::vector<Vec2> peaks(GameLayer* layer, int count, float h) {
        // Offsets are taken from where the layer stood before the shake, so the layer must be at
        // rest when peaks is called.
        const Vec2 base = layer->getPosition();
        std::vector<Vec2> out;
        for (int i = 0; i < count; ++i) {
            // One pass covers one step: h to reach the peak and 2h more to come back. With h at
            // 0.1 that is 0.3 seconds a step, so 40 steps take 12 seconds.
            advance(h);
            const Vec2 at = layer->getPosition();
            // Rounding removes the float noise left by the interpolation, so the limits can be
            // whole numbers and two runs can be compared for equality.
            out.emplace_back(std::round(at.x - base.x), std::round(at.y - base.y));
            advance(2 * h);
        }
        return out;
    }
    Scene* scene = nullptr;
};

TEST_F(GameUtilsMotion, ShakeOffsetsLieBetweenHalfAndAllEitherWayAndReturn) {
    GameLayer* layer = tv2test::GameWorld::layer(10);
    const Vec2 base = layer->getPosition();
    GameUtils::shakeLayer(10, 10, 9, 6, 40, 0.2f, false);
    const std::vector<Vec2> offsets = peaks(layer, 40, 0.1f);
    // The source is not seeded here. If both ways are equally likely, the chance that 40 draws on
    // one axis all go the same way is 2 in 2^40.
    bool left = false, right = false, up = false, down = false;
    for (const Vec2& o : offsets) {
        // Half is taken in whole numbers: 9 gives 4 to 9 across, and 6 gives 3 to 6 down.
        EXPECT_GE(std::abs(o.x), 4) << o.x;
        EXPECT_LE(std::abs(o.x), 9) << o.x;
        EXPECT_GE(std::abs(o.y), 3) << o.y;
        EXPECT_LE(std::abs(o.y), 6) << o.y;
        left |= o.x < 0, right |= o.x > 0, down |= o.y < 0, up |= o.y > 0;
    }
    EXPECT_TRUE(left && right && up && down) << "each axis turns either way";
    EXPECT_NEAR(layer->getPosition().x, base.x, 1e-3);
    EXPECT_NEAR(layer->getPosition().y, base.y, 1e-3);
    // The summed float steps may stop just short of the end, so a little extra time lets the last
    // step finish and the action be removed.
    advance(0.01f);
    EXPECT_EQ(actionsOn(layer), 0u) << "the shake ends after its steps";
}

TEST_F(GameUtilsMotion, ShakeDrawsReplayWithTheGeneralSourceAndLeaveTheBattleStream) {
    srand48(4242);
    // Reads the value the battle stream would give next, then seeds again to stand just before it.
    // One lrand48 call inside the shakes would shift the stream and change the final comparison.
    const long battleNext = lrand48();
    srand48(4242);
    std::vector<std::vector<Vec2>> runs;
    for (int run = 0; run < 2; ++run) {
        Random::seed(99);
        GameUtils::shakeLayer(12, 12, 9, 9, 12, 0.2f, true);
        runs.push_back(peaks(tv2test::GameWorld::layer(12), 12, 0.1f));
        // Clears the finished shake, so the second run starts from a resting layer with no other
        // action on it.
        advance(0.01f);
    }
    EXPECT_EQ(runs[0], runs[1]) << "the same general seed gives the same shake";
    EXPECT_EQ(lrand48(), battleNext) << "the battle stream is where it was";
}

TEST_F(GameUtilsMotion, EveryLayerOfTheRangeShakesAndMissingOnesArePassedOver) {
    const int last = LayerManager::LAYER_COUNT - 1;
    // The range runs three ids past the last layer. Only the two that exist get an action, and the
    // layer just below the range stays still.
    GameUtils::shakeLayer(last - 1, last + 3, 4, 4, 2, 0.1f, false);
    EXPECT_EQ(actionsOn(tv2test::GameWorld::layer(last - 1)), 1u);
    EXPECT_EQ(actionsOn(tv2test::GameWorld::layer(last)), 1u);
    EXPECT_EQ(actionsOn(tv2test::GameWorld::layer(last - 2)), 0u);
    // The push is added to the shake still running on the last layer and does not replace it,
    // hence two actions.
    GameUtils::shakeLayer2(last, last + 2, 5, 5, 0.1f, 0.1f, false);
    EXPECT_EQ(actionsOn(tv2test::GameWorld::layer(last)), 2u);
}

TEST_F(GameUtilsMotion, ACountOfZeroRunsNothingAndDrawsNothing) {
    Random::seed(5);
    // The same peek as with the battle stream: note the next value, seed again, and expect that
    // value at the end. The wide range makes a chance match very unlikely.
    const int next = Random::nextInt(0, 1 << 30);
    Random::seed(5);
    // A negative count behaves like zero.
    for (int count : {0, -3}) {
        GameUtils::shakeLayer(2, 4, 9, 9, count, 0.2f, false);
        for (int id = 2; id <= 4; ++id) EXPECT_EQ(actionsOn(tv2test::GameWorld::layer(id)), 0u) << count;
    }
    EXPECT_EQ(Random::nextInt(0, 1 << 30), next);
}

TEST_F(GameUtilsMotion, TheEasedPushGoesOutAndBackMirroredByFlip) {
    struct Case {
        bool flip;
        float expectedX;
    };
    for (const Case c : {Case{false, 12}, Case{true, -12}}) {
        GameLayer* layer = tv2test::GameWorld::layer(20);
        const Vec2 base = layer->getPosition();
        // Out in 0.2 seconds, back in 0.3. The flip mirrors only the x offset: 12 becomes -12
        // while y stays at -5.
        GameUtils::shakeLayer2(20, 20, 12, -5, 0.2f, 0.3f, c.flip);
        advance(0.2f);
        EXPECT_FLOAT_EQ(layer->getPosition().x - base.x, c.expectedX) << c.flip;
        EXPECT_FLOAT_EQ(layer->getPosition().y - base.y, -5) << c.flip;
        advance(0.15f);
        const float halfBack = layer->getPosition().x - base.x;
        // Ease-out rate 3: most of the way back after half the time.
        EXPECT_LT(std::abs(halfBack), std::abs(c.expectedX) * 0.3f) << c.flip;
        advance(0.15f);
        EXPECT_NEAR(layer->getPosition().x, base.x, 1e-3) << c.flip;
        EXPECT_NEAR(layer->getPosition().y, base.y, 1e-3) << c.flip;
        // Ends the action, so the flipped case starts on a layer that is at rest again.
        advance(0.01f);
        EXPECT_EQ(actionsOn(layer), 0u);
    }
}

TEST_F(GameUtilsMotion, FlashingWaitsFadesOutAndInForEverAndListsOnEveryCall) {
    RefVector<Node> listA, listB;
    Node* s = sprite();
    // Gives the flashing something to stop. One action afterwards means the move is gone and only
    // the flashing is left.
    s->runAction(MoveBy::create(5, Vec2(10, 0)));
    GameUtils::setAnimeFlashing(s, &listA, &listB, false);
    EXPECT_EQ(actionsOn(s), 1u) << "earlier actions stop";
    // The lists do not filter duplicates: a second call for the same sprite enters it again, so
    // each list holds it twice.
    GameUtils::setAnimeFlashing(s, &listA, &listB, false);
    EXPECT_EQ(listA.size(), 2u);
    EXPECT_EQ(listB.size(), 2u);
    GameUtils::setAnimeFlashing(s, &listA, &listB, true);
    EXPECT_EQ(listA.size(), 2u) << "a restart lists nothing";
    const float fade = GameUtils::getAnimeFlashFadeTime(), wait = GameUtils::getAnimeFlashWaitTime();
    EXPECT_FLOAT_EQ(fade, 0.7f);
    EXPECT_FLOAT_EQ(wait, 0.3f);
    // A round is 0.3 wait, 0.7 out and 0.7 in, 1.7 seconds together. The second round shows that
    // the sequence repeats with its wait.
    for (int round = 0; round < 2; ++round) {
        advance(wait);
        EXPECT_EQ(s->getOpacity(), 255) << round;
        advance(fade);
        EXPECT_EQ(s->getOpacity(), 0) << round;
        advance(fade);
        EXPECT_EQ(s->getOpacity(), 255) << round;
    }
    EXPECT_EQ(actionsOn(s), 1u);
}

TEST_F(GameUtilsMotion, ResettingPutsEverySpriteOfTheSecondListInStep) {
    RefVector<Node> listA, listB;
    Node* early = sprite();
    Node* late = sprite();
    GameUtils::setAnimeFlashing(early, &listA, &listB, 0.5f, 0.1f, false);
    // The head start and the different times put the two sprites out of step.
    advance(0.4f);
    GameUtils::setAnimeFlashing(late, &listA, &listB, false);
    advance(0.2f);
    // The early sprite is 0.6 seconds in, the sum of its two times, and so is faded out, while the
    // late one is still in its 0.3 wait at full opacity. If they were equal here, the rest would
    // prove nothing.
    ASSERT_NE(early->getOpacity(), late->getOpacity());
    GameUtils::resetAnimeFlashing(&listA, &listB);
    EXPECT_EQ(listB.size(), 2u);
    // The default times from the reset: wait 0.3, out 0.7 (from wherever
    // each stood), then both in 0.7 together.
    struct Step {
        float t;
        int opacity;  // -1: between the ends
    };
    // The steps add up to 2.7 seconds: one full round of 1.7, then the wait and fade-out of the
    // next. Both sprites must therefore stay together past the first round.
    for (const Step step : {Step{1.0f, 0}, Step{0.35f, -1}, Step{0.35f, 255}, Step{0.3f, 255}, Step{0.7f, 0}}) {
        advance(step.t);
        EXPECT_EQ(early->getOpacity(), late->getOpacity()) << step.t;
        if (step.opacity >= 0) EXPECT_EQ(early->getOpacity(), step.opacity) << step.t;
    }
}

TEST_F(GameUtilsMotion, TheFlashLightFadesInHoldsAndFadesOutOnce) {
    Node* s = sprite();
    // Starts invisible, so that the fade-in can be seen.
    s->setOpacity(0);
    GameUtils::setAnimeFlashLight(s);
    // The checks fall at 0.01, 0.11 and 0.17 seconds: already in, still held, already out.
    advance(0.01f);
    EXPECT_EQ(s->getOpacity(), 255);
    advance(0.1f);
    EXPECT_EQ(s->getOpacity(), 255);
    advance(0.06f);
    EXPECT_EQ(s->getOpacity(), 0);
    advance(0.01f);
    EXPECT_EQ(actionsOn(s), 0u);
}

TEST_F(GameUtilsMotion, FlyingFloatsUpTenAndBackForEverAndIsListed) {
    RefVector<Node> list;
    Node* s = sprite();
    s->setPosition(50, 100);
    GameUtils::setAnimeFlying(s, &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0), s);
    // A round takes two seconds, one up and one down. Ending at exactly 100 both times shows that
    // the height does not drift.
    for (int round = 0; round < 2; ++round) {
        advance(1.0f);
        EXPECT_FLOAT_EQ(s->getPosition().y, 110) << round;
        advance(0.5f);
        EXPECT_FLOAT_EQ(s->getPosition().y, 105) << "sine in-out: half way at half time";
        advance(0.5f);
        EXPECT_FLOAT_EQ(s->getPosition().y, 100) << round;
    }
    EXPECT_EQ(actionsOn(s), 1u);
}

TEST_F(GameUtilsMotion, TheAppearActionHidesForOneAndAHalfSecondsThenShows) {
    Node* s = sprite();
    s->runAction(GameUtils::getAppearAction());
    // An action drives a single target, so a second node needs its own.
    Node* other = sprite();
    other->runAction(GameUtils::getAppearAction());
    EXPECT_NE(GameUtils::getAppearAction(), GameUtils::getAppearAction()) << "a new action every time";
    // Hiding happens on the first tick, not when the action is started. The later checks fall at
    // 1.491 and 1.501 seconds, on either side of the 1.5 second mark.
    advance(0.001f);
    EXPECT_FALSE(s->isVisible());
    advance(1.49f);
    EXPECT_FALSE(s->isVisible());
    advance(0.01f);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(other->isVisible());
}

}  // namespace
