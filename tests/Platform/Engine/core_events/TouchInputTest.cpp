/*
 * Checks how raw touch points in frame pixels become design units, and how a touch keeps track of
 * its start, previous point and delta. A test sets up a view with a resolution policy, runs a
 * scene, registers a listener and then sends points through the input singleton or the view. Two
 * spaces appear throughout: view coordinates have y pointing down, and GL coordinates have y up,
 * so with a design height of 960 the GL y is 960 minus the view y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestFixture.h"
#include "core/Event.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/GLView.h"
#include "core/Touch.h"
#include "core/TouchInput.h"

using namespace engine;

namespace {

// Holds values instead of the Touch pointer, so each entry keeps the positions as they were during
// its callback. The field order must match the braced list in listen().
struct Seen {
    Vec2 gl, view, previous, start, delta;
    int id;
};

class TouchInputTest : public tv2test::EngineTestFixture {
protected:
    void listen() {
        auto* l = EventListenerTouchOneByOne::create();
        auto record = [this](Touch* t) {
            seen.push_back({t->getLocation(), t->getLocationInView(), t->getPreviousLocation(), t->getStartLocation(),
                            t->getDelta(), t->getID()});
        };
        // Claims the touch; otherwise the moves and the end would not be delivered and seen would
        // stop at one entry.
        l->onTouchBegan = [record](Touch* t, Event*) { return record(t), true; };
        l->onTouchMoved = [record](Touch* t, Event*) { record(t); };
        l->onTouchEnded = [record](Touch* t, Event*) { record(t); };
        // A fixed priority ties the listener to no node, so the tests need not build any. There is
        // no cancel callback, so cancels add nothing to seen.
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    }
    std::vector<Seen> seen;
};

// Allows for rounding in the float scaling, as with 1.6875.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// One frame size with a touch point in its pixels, and the design point that should come out.
struct LetterboxCase {
    const char* name;
    Size frame;
    Vec2 framePoint;
    Vec2 expectedView;  // design units, y down
};

class LetterboxTest : public TouchInputTest, public ::testing::WithParamInterface<LetterboxCase> {};

// Design 640 x 960 shown whole (SHOW_ALL).
// Portrait 1080 x 1920: scale 1.6875, bars of 150 px above and below.
// Landscape 1920 x 1080: scale 1.125, bars of 600 px left and right.
TEST_P(LetterboxTest, FramePixelsMapToDesignUnits) {
    const LetterboxCase& c = GetParam();
    useView(c.frame.width, c.frame.height, 640, 960, ResolutionPolicy::SHOW_ALL);
    runScene();
    listen();
    TouchInput::getInstance()->begin(c.framePoint, 3);
    ASSERT_EQ(seen.size(), 1u);
    expectNear(seen[0].view, c.expectedView);
    // The same point with y flipped: the bottom right corner (640, 960) in view space is (640, 0)
    // in GL.
    expectNear(seen[0].gl, Vec2(c.expectedView.x, 960 - c.expectedView.y));
    EXPECT_EQ(seen[0].id, 3);
}

// Subtract the bar, then divide by the scale: the portrait corner gives (1770 - 150) / 1.6875 =
// 960, the landscape centre (960 - 600) / 1.125 = 320. A point inside a bar is not clamped, so
// pixel row 0 in portrait comes out at about -88.9.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterboxTest,
    ::testing::Values(LetterboxCase{"PortraitTopLeftOfContent", Size(1080, 1920), Vec2(0, 150), Vec2(0, 0)},
                      LetterboxCase{"PortraitBottomRight", Size(1080, 1920), Vec2(1080, 1770), Vec2(640, 960)},
                      LetterboxCase{"PortraitInsideTopBar", Size(1080, 1920), Vec2(540, 0), Vec2(320, -150 / 1.6875f)},
                      LetterboxCase{"LandscapeLeftEdge", Size(1920, 1080), Vec2(600, 0), Vec2(0, 0)},
                      LetterboxCase{"LandscapeCentre", Size(1920, 1080), Vec2(960, 540), Vec2(320, 480)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchInputTest, MoveTracksPreviousStartAndDelta) {
    useView(1280, 1920, 640, 960, ResolutionPolicy::EXACT_FIT);  // 2 px per unit both ways
    runScene();
    listen();
    auto* in = TouchInput::getInstance();
    in->begin(Vec2(100, 200));
    in->move(Vec2(120, 260));
    in->move(Vec2(140, 300));
    in->end(Vec2(140, 300));
    ASSERT_EQ(seen.size(), 4u);
    expectNear(seen[0].previous, seen[0].gl);  // a new touch starts where it is
    // Pixel (120, 260) is (60, 130) in view units, hence 830 in GL. The begin at (100, 200) gave
    // (50, 860), so the delta is (10, -30).
    expectNear(seen[1].gl, Vec2(60, 960 - 130));
    expectNear(seen[1].delta, Vec2(10, -30));  // y down on screen is y up in GL
    expectNear(seen[2].previous, Vec2(60, 830));
    // The start stays at the first point through the second move, while previous has gone on to
    // the first move's point.
    expectNear(seen[2].start, Vec2(50, 860));
    expectNear(seen[2].view, Vec2(70, 150));
    // The end is at the same pixel as the last move, so nothing is left to travel.
    expectNear(seen[3].delta, Vec2(0, 0));
}

TEST_F(TouchInputTest, GLViewEntryPointsForwardHere) {
    GLView* view = useView(1080, 1920, 640, 960, ResolutionPolicy::SHOW_ALL);
    runScene();
    listen();
    const intptr_t ids[] = {1, 2};
    const float xs[] = {0, 1080}, ys[] = {150, 1770};
    view->handleTouchesBegin(2, ids, xs, ys);
    EXPECT_EQ(TouchInput::getInstance()->getActiveTouchCount(), 2u);
    view->handleTouchesCancel(2, ids, xs, ys);
    EXPECT_EQ(TouchInput::getInstance()->getActiveTouchCount(), 0u);
    // The two entries are the begins, one for each touch; the cancel only shows in the active
    // count.
    ASSERT_EQ(seen.size(), 2u);
    expectNear(seen[1].view, Vec2(640, 960));
}

TEST_F(TouchInputTest, CancelAllEndsEveryTouchWhereItIs) {
    useView(640, 960);
    runScene();
    int cancelled = 0;
    Vec2 where;
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesCancelled = [&](const std::vector<Touch*>& t, Event*) {
        // Summing batch sizes gives 2 whether the touches are cancelled in one call or in two.
        cancelled += static_cast<int>(t.size());
        where = t.back()->getLocationInView();
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    TouchInput::getInstance()->begin(Vec2(10, 20), 1);
    TouchInput::getInstance()->begin(Vec2(30, 40), 2);
    // No positions are passed, so each touch must be cancelled at its last known point. The one
    // kept in where is touch 2, at (30, 40).
    TouchInput::getInstance()->cancelAll();
    EXPECT_EQ(cancelled, 2);
    expectNear(where, Vec2(30, 40));
    EXPECT_EQ(TouchInput::getInstance()->getActiveTouchCount(), 0u);
}

}  // namespace
