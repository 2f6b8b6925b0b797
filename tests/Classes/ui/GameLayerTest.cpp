// A game layer's positions, clip rectangle, touch scrolling with its
// inertia, clamping and destination moves, and its timed slides.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "render/Renderer.h"
#include "ui/GameComponent.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "scene/SceneManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SceneSwitchFlags.h"
#include "ui/ScrollBar.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

// SetUp's view height and the flip in at() share this value. If they differed, the view point and
// the GL point of one touch would no longer name the same spot.
constexpr float kHeight = 1136;

// Tests call the handlers of layer 10 directly with one reused Touch, so the outcome of a phase
// can be read straight after the call. Tests that need drawing or running actions put the layers
// on a scene themselves.
class GameLayerTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, kHeight);  // no centring offset: UI x = engine x
        manager()->init(LayerManager::LAYER_COUNT);
        // The pointer is fetched after init has set up the layers and is borrowed from the
        // manager. The Touch on the next line is the fixture's own and has to be released in
        // TearDown.
        layer = manager()->get(10);
        touch = new Touch();
    }
    void TearDown() override {
        touch->release();
        // The manager is a singleton shared between tests, so it is initialised again with a count
        // of 0 here, before the base fixture goes down. The layer pointer must not be used after
        // this.
        manager()->init(0);
        tv2test::GameTestFixture::TearDown();
    }
    static LayerManager* manager() { return LayerManager::getInstance(); }

    // One touch phase at a view point.
    void at(float x, float y) { touch->setTouchInfo(0, Vec2(x, y), Vec2(x, kHeight - y)); }
    // The phase helpers move the shared Touch first and then run the handler with a null event.
    // at(100, 600) gives the view point (100, 600) and the flipped point (100, 536).
    void began(float x, float y) {
        at(x, y);
        layer->onTouchBegan(touch, nullptr);
    }
    void moved(float x, float y) {
        at(x, y);
        layer->onTouchMoved(touch, nullptr);
    }
    void ended(float x, float y) {
        at(x, y);
        layer->onTouchEnded(touch, nullptr);
    }
    // A vertical scroller over [0, 1000].
    void makeScroller() { layer->setScrollHeight(0, 1000); }

    GameLayer* layer = nullptr;
    Touch* touch = nullptr;
};

// The base offset is added on the way in and taken off on the way out: x is 248 + 10 = 258 for the
// engine, while getPositionUI still answers 10. UI y 30 becomes -30.
TEST_F(GameLayerTest, PositionsAddTheBaseOffsetAndFlipY) {
    layer->setBaseOffset(Vec2(248, 0));
    layer->setPositionUI(Vec2(10, 30));
    EXPECT_EQ(layer->getPosition(), Vec2(258, -30));
    EXPECT_EQ(layer->getPositionUI(), Vec2(10, 30));
    // This setter takes y as the engine has it, so 40 stays 40 instead of turning into -40, but x
    // still gets the base offset of 248.
    layer->setLayerPosition(Vec2(0, 40));
    EXPECT_EQ(layer->getPosition(), Vec2(248, 40));
}

TEST_F(GameLayerTest, ClipRectangleIsTheUIRectangleInGLSpaceWithTheOffset) {
    EXPECT_EQ(layer->getClipRect().size.height, kHeight) << "the whole window by default";
    layer->setBaseOffset(Vec2(248, 0));
    layer->setClip(100, 200, 300, 400);
    const Rect& r = layer->getClipRect();
    // x is 248 + 100. The GL origin is the bottom left corner, so y is the view height less the
    // top and the height: 1136 - 200 - 400 = 536.
    EXPECT_EQ(r.origin.x, 348.0f);
    EXPECT_EQ(r.origin.y, kHeight - 200 - 400);
    EXPECT_EQ(r.size.width, 300.0f);
    EXPECT_EQ(r.size.height, 400.0f);
    LayoutCache item(Rect(10.9f, 20.5f, 30.7f, 40.2f), 1);
    layer->setClip(&item);
    EXPECT_EQ(layer->getClipRect().size.width, 30.0f) << "layout values truncated";
    layer->clearClip();
    // The base offset of 248 is still set here, yet a cleared clip starts at zero: the offset goes
    // into rectangles given by setClip, not into the default one.
    EXPECT_EQ(layer->getClipRect().origin, Vec2());
}

// Layout values reached the clip through bare int casts, undefined for NaN,
// infinities and values past the int range.
TEST_F(GameLayerTest, AClipOfLayoutValuesThatAreNoWholePointsIsRefusedAndTheClipKept) {
    const float nan = std::nanf(""), inf = INFINITY;
    // 2147483648 is 2^31, one past the largest int, and the 3e9 pair lies outside the range on
    // both sides. NaN needs its own entry because it compares false with both limits.
    const float bad[] = {nan, inf, -inf, 3e9f, -3e9f, 2147483648.0f};
    layer->setClip(100, 200, 300, 400);
    // The rectangle is copied, not bound as a reference, since a later setClip could otherwise
    // change the expected value along with the actual one.
    const Rect kept = layer->getClipRect();
    for (float value : bad) {
        for (int field = 0; field < 4; ++field) {
            // One field at a time takes the bad value while the other three stay valid, which
            // makes 6 x 4 = 24 cases. A check that looked at the origin but not at the size would
            // fail here.
            float v[4] = {10, 20, 30, 40};
            v[field] = value;
            LayoutCache item(Rect(v[0], v[1], v[2], v[3]), 1);
            // The capture is made anew inside the loop, so a message logged for an earlier value
            // cannot satisfy the check for this one.
            LogCapture log;
            layer->setClip(&item);
            EXPECT_EQ(layer->getClipRect().origin, kept.origin) << value << " in field " << field;
            EXPECT_EQ(layer->getClipRect().size.width, kept.size.width) << value << " in field " << field;
            EXPECT_EQ(layer->getClipRect().size.height, kept.size.height) << value << " in field " << field;
            EXPECT_TRUE(log.contains("no rectangle of whole points")) << value << " in field " << field;
        }
    }
    // -2^31 is itself a valid int. Floats just below 2^31 are 128 apart, so 2147483520 is the
    // largest float that still fits.
    EXPECT_TRUE(layer->setClipArea(Rect(-2147483648.0f, 0, 2147483520.0f, 1))) << "the int range's own ends";
    EXPECT_EQ(layer->getClipRect().size.width, 2147483520.0f);
}

TEST_F(GameLayerTest, EveryLayerDrawsBetweenTwoCustomCommandsAtItsGlobalZ) {
    Scene* scene = runScene(Scene::create());
    // The layers have to hang in the running scene before the frame is stepped, otherwise the
    // renderer would have nothing of theirs to record.
    manager()->addToScene(scene);
    layer->addChild(GameSprite::createFill(10, 10, Color3B(255, 0, 0)));
    stepFrames(1);
    RecordingBackend* recording = Director::getInstance()->getRenderer()->getRecordingBackend();
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->countOf(RecordingBackend::Kind::Custom), 2u * 107) << "two for each layer, clipped or not";
    // Layer 10's child sits between layer 10's pair: 11 layers' pairs before it.
    const auto& draws = recording->draws();
    ASSERT_EQ(draws.size(), 2u * 107 + 1);
    // The ten pairs before layer 10's fill entries 0 to 19. Entry 20 opens its pair, 21 is the
    // child's triangles and 22 closes it, so the child is drawn inside the clip.
    EXPECT_EQ(draws[20].kind, RecordingBackend::Kind::Custom);
    EXPECT_EQ(draws[21].kind, RecordingBackend::Kind::Triangles);
    EXPECT_EQ(draws[22].kind, RecordingBackend::Kind::Custom);

    // The pair sorts with the layer's global z-order.
    layer->removeAllChildren();
    layer->setGlobalZOrder(3);
    stepFrames(1);
    const auto& sorted = recording->draws();
    // An exact 214 after a second frame also shows that the recording holds the latest frame and
    // does not add up over frames.
    ASSERT_EQ(sorted.size(), 2u * 107);
    EXPECT_EQ(sorted[sorted.size() - 2].globalZOrder, 3.0f);
    EXPECT_EQ(sorted.back().globalZOrder, 3.0f);
    // The third entry from the end still has z 0, so the new z-order moved layer 10's two commands
    // and left its neighbours where they were.
    EXPECT_EQ(sorted[sorted.size() - 3].globalZOrder, 0.0f);
}

// The settings are first moved away from their defaults, so a field that initialize() forgot would
// show up below. The clip width, for example, goes to 3 and must come back as 640.
TEST_F(GameLayerTest, ResetPutsEverySettingBack) {
    makeScroller();
    layer->setActive(false);
    layer->setSlideEnabled(false);
    layer->setClip(1, 2, 3, 4);
    layer->setScrollPosition(Vec2(0, 500));
    layer->addChild(Node::create());
    layer->initialize();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_FALSE(layer->isVerticalScroll());
    EXPECT_TRUE(layer->isActive());
    EXPECT_TRUE(layer->isSlideEnabled());
    EXPECT_EQ(layer->getRealPosition(), Vec2());
    EXPECT_EQ(layer->getPosition(), Vec2());
    EXPECT_EQ(layer->getClipRect().size.width, 640.0f);
}

TEST_F(GameLayerTest, ADragScrollsInViewOrientationAndClampsToTheRange) {
    makeScroller();
    began(100, 600);
    // State 1 is a drag of the content, 0 is no touch, and 2, seen in the scroll bar test, is a
    // drag of the bar.
    EXPECT_EQ(layer->getTouchState(), 1);
    moved(100, 560);  // finger up 40: content up (scroll y + 40)
    EXPECT_EQ(layer->getRealPosition().y, 40.0f);
    EXPECT_EQ(layer->getPosition().y, 40.0f);
    moved(100, 700);  // down 140: would go to -100, stops at 0
    EXPECT_EQ(layer->getRealPosition().y, 0.0f);
    ended(100, 700);
    EXPECT_EQ(layer->getTouchState(), 0);
}

TEST_F(GameLayerTest, NothingScrollsOutsideTheScrollAreaOrWithoutAnAxis) {
    // No scroll height has been set at this point, so neither axis can move although the touch
    // itself is a normal drag of 100 units.
    began(100, 600);
    moved(100, 500);
    EXPECT_EQ(layer->getRealPosition().y, 0.0f) << "no axis scrolls";
    ended(100, 500);
    makeScroller();
    // The area ends at y 300 and the touch starts at 600. The vertical axis is enabled by now, so
    // the area alone is what stops the scroll.
    layer->setScrollArea(Rect(0, 0, 640, 300));
    began(100, 600);
    EXPECT_FALSE(layer->isTouchInScrollArea());
    moved(100, 500);
    EXPECT_EQ(layer->getRealPosition().y, 0.0f);
}

TEST_F(GameLayerTest, ScrollLockStopsEveryPhase) {
    makeScroller();
    manager()->lockScroll();
    began(100, 600);
    EXPECT_EQ(layer->getTouchState(), 0);
    // The locked began left the state at 0. Setting 1 by hand makes the move look like part of a
    // running drag, so the lock is tested in the move handler as well.
    layer->setTouchState(1);
    moved(100, 500);
    EXPECT_EQ(layer->getRealPosition().y, 0.0f);
    // The lock belongs to the shared manager and not to the layer, so the test gives it back
    // itself.
    manager()->unlockScroll();
}

// The switching flags are written from the scene floor; here they are set
// alone. A layer stops for a whole switch only, a touch component for its own flag.
struct SwitchCase {
    // The name becomes the test's suffix, so it must be unique among the cases and made of
    // letters, digits and underscores.
    const char* name;
    bool switching;
    bool forComponents;
};
// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as SwitchCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
class SwitchTable : public GameLayerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTable, ALayerStopsForAWholeSwitchAndComponentsForTheirOwnFlag) {
    makeScroller();
    // Both flags are written in each case, so the outcome does not depend on what another case
    // left in these static values.
    SceneSwitchFlags::setSwitching(GetParam().switching);
    SceneSwitchFlags::setSwitching4TouchComponent(GetParam().forComponents);
    began(100, 600);
    EXPECT_EQ(layer->getTouchState(), GetParam().switching ? 0 : 1);
    // The state is forced to 1 because a whole switch has just refused the touch. The move is then
    // judged on the flag alone: 600 to 560 gives 40, or 0 during a whole switch.
    layer->setTouchState(1);
    moved(100, 560);
    EXPECT_EQ(layer->getRealPosition().y, GetParam().switching ? 0.0f : 40.0f);
    // This follows the component flag and not the whole switch: in the components_only case it is
    // true while the layer above still scrolled by 40.
    EXPECT_EQ(GameComponent::IsSceneSwitching(), GetParam().forComponents);
}

INSTANTIATE_TEST_SUITE_P(Flags, SwitchTable,
                         ::testing::Values(SwitchCase{"none", false, false}, SwitchCase{"components_only", false, true},
                                           SwitchCase{"whole_switch", true, true}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

struct FlickCase {
    float lastStep;  // the finger's movement over the last two samples
    bool inertia;
};
class FlickTable : public GameLayerTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickTable, AFlickLongerThanEightStartsInertiaAtHalfItsLength) {
    makeScroller();
    // Starting in the middle of [0, 1000] keeps the limits out of the way, as the longest flick
    // moves the content by 30.
    layer->setScrollPosition(Vec2(0, 500));
    began(100, 600);
    moved(100, 600 - GetParam().lastStep / 2);
    // The three phases leave three samples. For a step of 30 they are 600, 585 and 570, so the
    // newest less the one two before it is -30 and the velocity is -15.
    ended(100, 600 - GetParam().lastStep);  // newest minus two samples older
    EXPECT_EQ(layer->isInertia(), GetParam().inertia);
    if (GetParam().inertia) {
        EXPECT_FLOAT_EQ(layer->getScrollVelocity().y, -GetParam().lastStep * 0.5f);
    } else {
        EXPECT_EQ(layer->getScrollVelocity(), Vec2());
    }
}

// 8 and 8.5 stand on the two sides of the threshold: exactly 8 is not longer than 8 and gives no
// inertia, while 8.5 starts it at -4.25.
INSTANTIATE_TEST_SUITE_P(Lengths, FlickTable,
                         ::testing::Values(FlickCase{8.0f, false}, FlickCase{8.5f, true}, FlickCase{30.0f, true},
                                           FlickCase{2.0f, false}));

TEST_F(GameLayerTest, InertiaDecaysByNineTenthsAndStopsAtHalfAUnit) {
    makeScroller();
    layer->setScrollPosition(Vec2(0, 500));
    layer->setDestPosition(0, 0, Vec2());  // only to arm the flags...
    layer->stopScroll();                   // ...then a plain inertia
    // stopScroll ended the destination move but left the inertia flag on, so this velocity is
    // enough to start a free run. Without the flag the loop below would not be entered and the
    // frame count would be 0.
    layer->setScrollVelocity(Vec2(0, -10));
    std::vector<float> positions;
    float expectedVelocity = -10;
    float expectedY = 500;
    int frames = 0;
    // The bound of 100 frames turns inertia that does not end into a failed count instead of a
    // hanging test.
    while (layer->isInertia() && frames < 100) {
        layer->moveScroll(1 / 60.f);
        expectedVelocity *= 0.9f;
        // The velocity decays before it is applied: the first frame moves by 9, not 10, to y 509.
        // In the frame where it falls to 0.5 or less the run ends, so no position is compared
        // there.
        if (std::fabs(expectedVelocity) > 0.5f) {
            expectedY -= expectedVelocity;
            EXPECT_NEAR(layer->getRealPosition().y, expectedY, 1e-3) << "frame " << frames;
        }
        ++frames;
    }
    EXPECT_EQ(frames, 29) << "10 x 0.9^29 = 0.47 is the first length not above 0.5";
    EXPECT_EQ(layer->getScrollVelocity(), Vec2());
}

TEST_F(GameLayerTest, InertiaEndsAtALimit) {
    makeScroller();
    layer->setScrollPosition(Vec2(0, 990));
    layer->setDestPosition(0, 0, Vec2());
    layer->stopScroll();
    layer->setScrollVelocity(Vec2(0, -20));  // upwards 18 then more: passes 1000
    // The decay comes first, 20 x 0.9 = 18, and 990 + 18 = 1008 is clamped to 1000. Touching the
    // limit ends the inertia in the same frame and clears the velocity.
    layer->moveScroll(1 / 60.f);
    EXPECT_EQ(layer->getRealPosition().y, 1000.0f);
    EXPECT_FALSE(layer->isInertia());
    EXPECT_EQ(layer->getScrollVelocity(), Vec2());
}

TEST_F(GameLayerTest, ADestinationMoveKeepsItsSpeedAndStopsExactlyThere) {
    makeScroller();
    // One decay would take 0.55 to 0.495, below the 0.5 at which plain inertia ends, so a
    // destination move must not follow that rule.
    layer->setDestPosition(0, 100, Vec2(0, -0.55f));  // slow: would stop at once without the floor
    int frames = 0;
    // Even at half a unit a frame the 100 units take 200 frames, well inside the bound. Reaching
    // 1000 means that the move does not arrive.
    while (layer->isMovingToDestination() && frames < 1000) {
        layer->moveScroll(1 / 60.f);
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    // The comparison is exact on purpose: steps of this size do not divide 100 evenly, so the last
    // one has to be cut to the destination.
    EXPECT_EQ(layer->getRealPosition().y, 100.0f);
    EXPECT_FALSE(layer->isInertia());
}

TEST_F(GameLayerTest, BigStepsCancelPendingTaps) {
    int cancels = 0;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(TouchComponent::CANCEL_EVENT, [&](EventCustom*) { ++cancels; });
    makeScroller();
    layer->setDestPosition(0, 1000, Vec2());
    layer->stopScroll();  // leaves touch-in-scroll-area set
    // A step of exactly 10 does not cancel, 10.5 does. Small finger movements therefore leave a
    // pending tap alone.
    layer->scrlLayer(Vec2(0, -10));
    EXPECT_EQ(cancels, 0);
    layer->scrlLayer(Vec2(0, -10.5f));
    EXPECT_EQ(cancels, 1);
    // The horizontal part is checked too, although this layer scrolls vertically: 11 to the side
    // cancels a tap just like a long vertical step.
    layer->scrlLayer(Vec2(11, 0));
    EXPECT_EQ(cancels, 2);
    // The listener holds a reference to the local counter, so it must be gone before the test
    // returns.
    dispatcher->removeEventListener(listener);
}

TEST_F(GameLayerTest, TouchHistoryKeepsTheLastTen) {
    // Twelve samples go in and the two oldest fall out, which leaves 3 to 12. The whole history
    // then spans 12 - 3 = 9, and two samples back from the newest is 10, giving 2.
    for (int i = 1; i <= 12; ++i) layer->addTouchPosition(Vec2(static_cast<float>(i), 0));
    EXPECT_EQ(layer->getTouchHistory().front().x, 3.0f);
    EXPECT_EQ(layer->getTouchHistory().back().x, 12.0f);
    EXPECT_EQ(layer->getNewestAccelOfTouchPositions().x, 9.0f);
    EXPECT_EQ(layer->getNewestSubOfTouchPositionsDuring(2).x, 2.0f);
}

TEST_F(GameLayerTest, SlideDurations) {
    // A slide takes one second for 1000 units of straight distance: 640 units give 0.64 s, and 300
    // by 400 is 500 units and gives 0.5 s, not 0.7.
    EXPECT_FLOAT_EQ(GameLayer::computeSlideTime(Vec2(0, 50), Vec2(-640, 50)), 0.64f);
    EXPECT_FLOAT_EQ(GameLayer::computeSlideTime(Vec2(7, 0), Vec2(7, 250)), 0.25f);
    EXPECT_FLOAT_EQ(GameLayer::computeSlideTime(Vec2(0, 0), Vec2(300, 400)), 0.5f) << "straight line on both axes";

    Scene* scene = runScene(Scene::create());
    manager()->addToScene(scene);
    int done = 0;
    // A duration of -1 asks for the computed time, here 0.64 s for 640 units. The callback counts
    // completions, so a second call would be noticed as well.
    ASSERT_TRUE(layer->startSlide(Vec2(640, 0), Vec2(0, 0), -1, 0, 0, 1.0f, [&] { ++done; }));
    EXPECT_TRUE(layer->IsInStateSlide());
    EXPECT_TRUE(manager()->isSlide(10));
    EXPECT_EQ(layer->getPositionUI(), Vec2(640, 0)) << "starts at the first point";
    stepFrames(30);  // 0.5 s of 0.64
    EXPECT_EQ(done, 0);
    EXPECT_GT(layer->getPositionUI().x, 0.0f);
    EXPECT_LT(layer->getPositionUI().x, 640.0f);
    // 30 + 12 = 42 frames are 0.7 s, just past the 0.64 s. The slide has then ended, called back
    // once and landed on its exact end point.
    stepFrames(12);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(layer->IsInStateSlide());
    EXPECT_EQ(layer->getPositionUI(), Vec2(0, 0));
}

TEST_F(GameLayerTest, AZeroSlideJumpsAndADisabledSlideStays) {
    int done = 0;
    // A duration of 0 sets the end position at once and still returns true. No slide starts, so
    // there is nothing whose end could call the completion.
    EXPECT_TRUE(layer->startSlide(Vec2(0, 0), Vec2(-640, 0), 0, 0, 0, 1.0f, [&] { ++done; }));
    EXPECT_EQ(layer->getPositionUI(), Vec2(-640, 0));
    EXPECT_FALSE(layer->IsInStateSlide());
    EXPECT_EQ(done, 0) << "a jump calls no completion";
    // A jump over a running slide: the stopped slide never completes, so it
    // must not leave the layer marked as sliding.
    ASSERT_TRUE(layer->startSlide(Vec2(0, 0), Vec2(-640, 0), 1.0f, 0, 0, 1.0f, [&] { ++done; }));
    ASSERT_TRUE(layer->IsInStateSlide());
    EXPECT_TRUE(layer->startSlide(Vec2(-640, 0), 0, 0, 0, 1.0f));
    EXPECT_FALSE(layer->IsInStateSlide());
    // The manager is asked as well as the layer, since a sliding mark left behind would show
    // through both.
    EXPECT_FALSE(manager()->isSlide(10));
    layer->setSlideEnabled(false);
    // With slides disabled the call returns false and leaves the layer at -640. A true result
    // therefore means that the position was or will be reached.
    EXPECT_FALSE(layer->startSlide(Vec2(0, 0), 0.5f, 0, 0, 1.0f));
    EXPECT_EQ(layer->getPositionUI(), Vec2(-640, 0));
}

TEST_F(GameLayerTest, TheScrollBarFollowsAndCanBeDragged) {
    GameLayer* barLayer = manager()->get(11);
    // Creating the bar is enough to attach it to the layer and turn vertical scrolling on, so
    // makeScroller() is not needed. The strip runs from y 100 to 100 + 500 = 600 and stands for
    // values up to 1000.
    ScrollBar* bar = ScrollBar::create(layer, barLayer, 0, 100, 640, 500, 1000, true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(layer->getScrollBar(), bar);
    EXPECT_TRUE(layer->isVerticalScroll());
    layer->setScrollPosition(Vec2(0, 400));
    // The link works in both directions: a new layer position moves the bar's value here, and a
    // drag of the bar moves the layer further down.
    EXPECT_EQ(bar->getNowValue(), 400.0f);
    // x 636 lies 4 units from the right edge at 640. There the touch goes to the bar, which gives
    // state 2 instead of the 1 of a content drag.
    began(636, 120);  // on the strip at the right edge
    EXPECT_EQ(layer->getTouchState(), 2);
    EXPECT_TRUE(layer->isInScrollStateSlideBar());
    EXPECT_TRUE(bar->isHighlight());
    moved(636, 600);  // the bottom of the strip: the maximum
    EXPECT_EQ(layer->getRealPosition().y, 1000.0f);
    ended(636, 600);
    EXPECT_FALSE(bar->isHighlight());
    EXPECT_EQ(layer->getTouchState(), 0);
}

}  // namespace
