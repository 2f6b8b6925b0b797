// The animated gauge: a run to a target over a quarter second with its
// callback once, a run to a lower target that stops at once, the setters'
// floor at 0, its bar mode and where base and bar sit; the layer-placed
// gauge's short forms and the laid-out gauge.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "GameWorld.h"
#include "common/Coord.h"
#include "nodes/ProgressTimer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/ProgressBar.h"

using namespace engine;

namespace {

// Builds gauges on a numbered layer and reads back the percentage, child positions and midpoint
// they end up with. The CProgressBar tests get their gauge from one helper, and the run tests then
// advance it with stepped frames, since a run moves and calls back only as frames pass. The other
// two tests build ProgressBar and ProgressBarEx directly and check them without stepping. UI
// points have y growing downwards while node positions have it growing upwards, so expected
// positions are either negated or converted back.
constexpr int kLayer = 12;

class CProgressBarTest : public controlstest::LayersOnSceneFixture {
protected:
    // A gauge on the layer at the percentage.
    static CProgressBar* gauge(float percent) {
        CProgressBar* bar = CProgressBar::create();
        // EXPECT is used because an ASSERT macro returns without a value, which does not compile
        // in a function returning a pointer.
        EXPECT_TRUE(bar->SetBar(GameSprite::createFill(200, 20, Color3B(40, 40, 40)),
                                GameSprite::createFill(190, 12, Color3B(0, 200, 0)), Vec2(5, 4)));
        bar->SetPercent(percent);
        LayerManager::getInstance()->addChild(kLayer, 0, bar);
        return bar;
    }
};

TEST_F(CProgressBarTest, ARunReachesItsTargetInAQuarterSecondAndCallsBackOnce) {
    CProgressBar* bar = gauge(20);
    int calls = 0;
    // Frames are counted from 1, so 0 can stand for not reached yet.
    int reachedAt = 0;
    bar->Run(80, [&calls] { ++calls; });
    // Thirty frames are about twice the length of the run, so a callback repeated after the end
    // would show in the final count.
    for (int frame = 1; frame <= 30; ++frame) {
        stepFrames(1);
        if (!reachedAt && bar->GetPercent() >= 80) reachedAt = frame;
        // Looks only at the frame in which the target was first seen; a callback made in that same
        // step would already have raised the count.
        if (reachedAt && frame == reachedAt) EXPECT_EQ(calls, 0) << "the callback waits for the next frame";
    }
    // A quarter second is 15 frames at 60 a second; rounding in the summed frame times can push
    // the end into the 16th. The 60 points from 20 to 80 make 4 a frame, hence the bound of 84
    // below.
    EXPECT_TRUE(reachedAt == 15 || reachedAt == 16) << "reached in frame " << reachedAt;
    EXPECT_LE(bar->GetPercent(), 84.0f) << "past the target by at most one frame's step";
    EXPECT_EQ(calls, 1);
}

TEST_F(CProgressBarTest, ARunBelowTheFillCallsBackOnTheNextFrameWithoutMoving) {
    // A lower target, an equal one, and one beyond a full gauge: 120 lies above 100, yet the fill
    // stays at 100 and the callback still comes.
    const struct {
        float from, target;
    } cases[] = {{20, 10}, {20, 20}, {100, 120}};
    for (const auto& c : cases) {
        CProgressBar* bar = gauge(c.from);
        int calls = 0;
        // The callback refers to this pass's counter while the gauge stays on the layer, so it has
        // to be spent before the pass ends; the three extra frames below check that it is.
        bar->Run(c.target, [&calls] { ++calls; });
        EXPECT_EQ(calls, 0);
        stepFrames(1);
        EXPECT_EQ(calls, 1) << c.from << " to " << c.target;
        EXPECT_FLOAT_EQ(bar->GetPercent(), c.from);
        stepFrames(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(CProgressBarTest, TheSettersHoldTheFillAtZeroAndAboveAndTheBarRevealsTheWidthFromEitherSide) {
    CProgressBar* bar = gauge(50);
    bar->SetPercent(-5);
    EXPECT_FLOAT_EQ(bar->GetPercent(), 0);
    ProgressTimer* timer = bar->getBar();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getParent(), bar);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::BAR);
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0, 1));
    // The bar offset (5, 4) is given in UI terms, so its y is negated; with the anchor at the top
    // left this is the bar's top left corner.
    EXPECT_EQ(timer->getPosition(), Vec2(5, -4)) << "offset right of and below the origin";
    EXPECT_EQ(bar->getBase()->getParent(), bar);
    EXPECT_EQ(bar->getBase()->getPosition(), Vec2(0, 0));
    // Read before SetExtend is called, so this is the default: midpoint x 0 grows the bar from the
    // left edge, x 1 from the right.
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 0));
    bar->SetExtend(false);
    EXPECT_EQ(timer->getMidpoint(), Vec2(1, 0));
    bar->SetExtend(true);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 0));
}

TEST_F(CProgressBarTest, TheShortLayerFormsStartFromTheLeftWithoutOffsets) {
    // The first form leaves out the z order and gets 0; the second passes 4 ahead of its
    // percentage.
    ProgressBar* plain = ProgressBar::create(10, 20, kLayer, 30, GameSprite::createFill(100, 10, Color3B(1, 1, 1)),
                                             GameSprite::createFill(90, 8, Color3B(2, 2, 2)));
    ProgressBar* raised = ProgressBar::create(10, 40, kLayer, 4, 60, GameSprite::createFill(100, 10, Color3B(1, 1, 1)),
                                              GameSprite::createFill(90, 8, Color3B(2, 2, 2)));
    engine::RefPtr<ProgressBar> keepPlain(plain), keepRaised(raised);
    const struct {
        ProgressBar* bar;
        int z;
        float percent;
        float y;
    } cases[] = {{plain, 0, 30, 20}, {raised, 4, 60, 40}};
    for (const auto& c : cases) {
        ASSERT_NE(c.bar, nullptr);
        EXPECT_EQ(c.bar->getBar()->getLocalZOrder(), c.z);
        EXPECT_FLOAT_EQ(c.bar->getPercent(), c.percent);
        EXPECT_EQ(c.bar->getBar()->getMidpoint(), Vec2(0, 0));
        EXPECT_EQ(c.bar->getUIPosition(), Vec2(10, c.y));
        // The bar sits at the gauge's own point, so no offset has been added.
        EXPECT_EQ(Coord::CCStoUI(c.bar->getBar()->getPosition()), Vec2(10, c.y));
    }
}

TEST_F(CProgressBarTest, TheLaidOutGaugePlacesBaseAndBarOnlyWhenItsFillIsSet) {
    engine::RefPtr<ProgressBarEx> bar = engine::adoptRef(ProgressBarEx::create());
    bar->setBase(GameSprite::createFill(120, 16, Color3B(1, 1, 1)));
    bar->setBar(GameSprite::createFill(110, 10, Color3B(0, 200, 0)));
    bar->setPosition(50, 60);
    bar->setBarOffset(4, 3);
    bar->setIsExtendLeft(true);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 0)) << "the node itself does not move";
    EXPECT_EQ(bar->getBasePosition(), Vec2(50, 60));
    bar->addLayer(kLayer, 2);
    // Position, offset, direction and layer are all given before this call, and the placement is
    // read after it. The base lands on (50, 60), the bar on (50 + 4, 60 + 3), and -3 is held at 0.
    bar->setPercent(-3);
    EXPECT_EQ(bar->getBase()->getPositionUI(), Vec2(50, 60));
    EXPECT_EQ(Coord::CCStoUI(bar->getBar()->getPosition()), Vec2(54, 63));
    EXPECT_EQ(bar->getBar()->getMidpoint(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), 0);
    EXPECT_EQ(bar->getBar()->getLocalZOrder(), 2);
    // The gauge's size is that of its base, 120 by 16, not of the smaller bar.
    EXPECT_FLOAT_EQ(bar->getWidth(), 120);
    EXPECT_FLOAT_EQ(bar->getHeight(), 16);
    bar->setIsVisible(false);
    EXPECT_FALSE(bar->getBase()->isVisible());
    EXPECT_FALSE(bar->getBar()->isVisible());
}

}  // namespace
