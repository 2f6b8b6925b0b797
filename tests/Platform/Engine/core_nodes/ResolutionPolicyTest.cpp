/*
 * Checks how a view maps a design resolution onto a frame of another size: scale, viewport and
 * visible area, and the point and touch conversions that build on them. Tests set the view up
 * through useView, then read the results back from the director or the GLView. A table covers the
 * policies case by case, and the fixture tests after it cover later changes, settings, conversions
 * and touch input. Frame and viewport values are in pixels, while window size and visible area are
 * in design units.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Touch.h"

using namespace engine;
using namespace tv2test;

namespace {

class Resolution : public EngineTestFixture {};

// One row of the table: frame, design and policy go in, the other sizes and scales are expected
// results. The viewport may have a negative origin and exceed the frame when the picture overflows
// it. Rows are filled by brace initialisation, so the order of the fields matters.
struct FitCase {
    const char* what;
    Size frame;
    Size design;
    ResolutionPolicy policy;
    Size winSize;
    float scaleX, scaleY;
    Rect viewport;
    Size visibleSize;
    Vec2 visibleOrigin;
};

class FitPolicy : public Resolution, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitPolicy, GivesWindowScaleViewportAndVisibleArea) {
    const FitCase& c = GetParam();
    useView(c.frame.width, c.frame.height, c.design.width, c.design.height, c.policy);
    GLView* view = director()->getOpenGLView();
    // A hundredth absorbs the rounding of the table's numbers, such as 540.845 for 640 * 960 /
    // 1136. Scales are held to 1e-4 instead, because an error of that size already moves the far
    // edge of 1136 units by 0.11 pixels.
    const float eps = 0.01f;
    EXPECT_NEAR(director()->getWinSize().width, c.winSize.width, eps) << c.what;
    EXPECT_NEAR(director()->getWinSize().height, c.winSize.height, eps) << c.what;
    EXPECT_NEAR(view->getScaleX(), c.scaleX, 1e-4f) << c.what;
    EXPECT_NEAR(view->getScaleY(), c.scaleY, 1e-4f) << c.what;
    // The origin shows that the picture is centred: 1136 units at 1.6875 are 1917 pixels, so a
    // 2240 pixel frame leaves (2240 - 1917) / 2 = 161.5 below. With the width rounded up to 548
    // units the picture is 1080.563 wide, and the origin becomes -0.282.
    EXPECT_NEAR(view->getViewPortRect().origin.x, c.viewport.origin.x, eps) << c.what;
    EXPECT_NEAR(view->getViewPortRect().origin.y, c.viewport.origin.y, eps) << c.what;
    EXPECT_NEAR(view->getViewPortRect().size.width, c.viewport.size.width, eps) << c.what;
    EXPECT_NEAR(view->getViewPortRect().size.height, c.viewport.size.height, eps) << c.what;
    EXPECT_NEAR(director()->getVisibleSize().width, c.visibleSize.width, eps) << c.what;
    EXPECT_NEAR(director()->getVisibleSize().height, c.visibleSize.height, eps) << c.what;
    EXPECT_NEAR(director()->getVisibleOrigin().x, c.visibleOrigin.x, eps) << c.what;
    EXPECT_NEAR(director()->getVisibleOrigin().y, c.visibleOrigin.y, eps) << c.what;
}

// Expected values worked out by hand from the frame and design sizes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitPolicy,
    ::testing::Values(
        // 1080/640 = 1.6875 < 1920/1136 = 1.69014: width limits, 1.5 px bands top and bottom.
        FitCase{"1080x1920 show all", {1080, 1920}, {640, 1136}, ResolutionPolicy::SHOW_ALL, {640, 1136},
                1.6875f, 1.6875f, {0, 1.5f, 1080, 1917}, {640, 1136}, {0, 0}},
        // 2048/1136 = 1.80282; width ceil(1536 / 1.80282) = ceil(851.98) = 852.
        FitCase{"1536x2048 fixed height", {1536, 2048}, {640, 1136}, ResolutionPolicy::FIXED_HEIGHT, {852, 1136},
                1.802817f, 1.802817f, {0, 0, 1536, 2048}, {852, 1136}, {0, 0}},
        FitCase{"640x960 show all at its own size", {640, 960}, {640, 960}, ResolutionPolicy::SHOW_ALL,
                {640, 960}, 1, 1, {0, 0, 640, 960}, {640, 960}, {0, 0}},
        // 960/1136 = 0.84507 < 1: height limits, side bands of (640 - 540.85) / 2.
        FitCase{"640x960 show all of the tall design", {640, 960}, {640, 1136}, ResolutionPolicy::SHOW_ALL,
                {640, 1136}, 0.845070f, 0.845070f, {49.577f, 0, 540.845f, 960}, {640, 1136}, {0, 0}},
        // 2240/1136 = 1.97183; width ceil(1080 / 1.97183) = ceil(547.71) = 548.
        FitCase{"1080x2240 fixed height", {1080, 2240}, {640, 1136}, ResolutionPolicy::FIXED_HEIGHT, {548, 1136},
                1.971831f, 1.971831f, {-0.282f, 0, 1080.563f, 2240}, {548, 1136}, {0, 0}},
        FitCase{"1080x2240 show all letterboxes", {1080, 2240}, {640, 1136}, ResolutionPolicy::SHOW_ALL,
                {640, 1136}, 1.6875f, 1.6875f, {0, 161.5f, 1080, 1917}, {640, 1136}, {0, 0}},
        FitCase{"1536x2048 exact fit stretches", {1536, 2048}, {852, 1136}, ResolutionPolicy::EXACT_FIT,
                {852, 1136}, 1.802817f, 1.802817f, {0, 0, 1536, 2048}, {852, 1136}, {0, 0}},
        FitCase{"1080x1920 exact fit stretches unevenly", {1080, 1920}, {640, 1136}, ResolutionPolicy::EXACT_FIT,
                {640, 1136}, 1.6875f, 1.690141f, {0, 0, 1080, 1920}, {640, 1136}, {0, 0}},
        // Covers: scale 1.69014; visible width 1080 / 1.69014 = 639.0, so 0.5 cut on each side.
        FitCase{"1080x1920 no border", {1080, 1920}, {640, 1136}, ResolutionPolicy::NO_BORDER, {640, 1136},
                1.690141f, 1.690141f, {-0.845f, 0, 1081.69f, 1920}, {639.0f, 1136}, {0.5f, 0}},
        // 1080/640 = 1.6875; height ceil(1920 / 1.6875) = ceil(1137.8) = 1138.
        FitCase{"1080x1920 fixed width", {1080, 1920}, {640, 1136}, ResolutionPolicy::FIXED_WIDTH, {640, 1138},
                1.6875f, 1.6875f, {0, -0.1875f, 1080, 1920.375f}, {640, 1138}, {0, 0}}));

// With no design size or policy given, the window takes the frame size itself. Nothing is divided
// or rounded, so the comparisons are exact.
TEST_F(Resolution, WithoutDesignResolutionOneUnitIsOnePixel) {
    useView(720, 1280);
    EXPECT_EQ(director()->getWinSize(), Size(720, 1280));
    EXPECT_EQ(director()->getOpenGLView()->getScaleX(), 1.0f);
    EXPECT_EQ(director()->getVisibleSize(), Size(720, 1280));
}

TEST_F(Resolution, FrameSizeChangeReappliesThePolicy) {
    GLView* view = useView(1080, 1920, 640, 1136, ResolutionPolicy::FIXED_HEIGHT);
    // 1080 * 1136 / 1920 is exactly 639: float noise must not round it up to 640.
    EXPECT_EQ(director()->getWinSize(), Size(639, 1136));
    // Only the frame changes here, so the view has to remember the design height and policy: 1536
    // * 1136 / 2048 = 852.
    view->setFrameSize(1536, 2048);
    EXPECT_EQ(director()->getWinSize(), Size(852, 1136));
    LogCapture log;
    view->setDesignResolutionSize(0, 100, ResolutionPolicy::SHOW_ALL);  // refused
    // The call is refused as a whole: the height of 100 is not taken over either, and the last
    // good size stays.
    EXPECT_EQ(director()->getWinSize(), Size(852, 1136));
    EXPECT_TRUE(log.contains("not positive"));
}

TEST_F(Resolution, ViewTakesItsFrameFromTheSettingsByDefault) {
    // Both settings have to be in place before create, which takes the frame size from them. They
    // are named objects because a temporary would be destroyed at its semicolon.
    ScopedSetting w("engine.frame_width", "720");
    ScopedSetting h("engine.frame_height", "1280");
    GLView* view = GLView::create("Talvessa2");
    EXPECT_EQ(view->getFrameSize(), Size(720, 1280));
    EXPECT_EQ(view->getViewName(), "Talvessa2");
    EXPECT_EQ(view->getPlatform(), Platform::Android);
}

// The flip is y = 1136 - y in design units and leaves x alone, so both directions use the same
// formula. The 1920 pixels of the frame play no part in it.
TEST_F(Resolution, UiAndGlConversionFlipYAroundTheWindowHeight) {
    useView(1080, 1920, 640, 1136, ResolutionPolicy::SHOW_ALL);
    Vec2 gl = director()->convertToGL(Vec2(100, 0));
    EXPECT_FLOAT_EQ(gl.x, 100);
    EXPECT_FLOAT_EQ(gl.y, 1136);
    Vec2 ui = director()->convertToUI(Vec2(100, 1136));
    EXPECT_FLOAT_EQ(ui.x, 100);
    EXPECT_FLOAT_EQ(ui.y, 0);
    // The last point lies outside the window on both axes and must not be clamped: y 2000 becomes
    // 1136 - 2000 = -864, then 2000 again.
    const Vec2 pts[] = {{0, 0}, {320, 568}, {639.5f, 1135.25f}, {-10, 2000}};
    for (const Vec2& p : pts) {
        Vec2 back = director()->convertToUI(director()->convertToGL(p));
        EXPECT_FLOAT_EQ(back.x, p.x);
        EXPECT_FLOAT_EQ(back.y, p.y);
    }
}

TEST_F(Resolution, ContentScaleFactorScalesThePixelSize) {
    useView(640, 1136, 640, 1136, ResolutionPolicy::SHOW_ALL);
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.0f);
    director()->setContentScaleFactor(2.0f);
    // The factor multiplies the window size on both axes: 640 * 2 = 1280 and 1136 * 2 = 2272.
    EXPECT_EQ(director()->getWinSizeInPixels(), Size(1280, 2272));
    LogCapture log;
    director()->setContentScaleFactor(0);
    // A factor of 0 is not taken over, so the earlier 2 still holds.
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2.0f);
}

TEST_F(Resolution, FrameAndViewPointsConvertBothWays) {
    // 640x960 frame showing a 640x1136 design: 49.58 px bands left and right.
    GLView* view = useView(640, 960, 640, 1136, ResolutionPolicy::SHOW_ALL);
    Vec2 v = view->frameToView(Vec2(49.577f, 0));
    EXPECT_NEAR(v.x, 0, 1e-2f);
    EXPECT_NEAR(v.y, 0, 1e-2f);
    // Conversion takes off the viewport origin, then divides by the scale: (320 - 49.577) /
    // 0.84507 = 320 and 960 / 0.84507 = 1136. There is no flip of y between frame and view.
    v = view->frameToView(Vec2(320, 960));
    EXPECT_NEAR(v.x, 320, 1e-2f);
    EXPECT_NEAR(v.y, 1136, 1e-2f);
    const Vec2 pts[] = {{0, 0}, {100, 50}, {639, 1135}};
    for (const Vec2& p : pts) {
        Vec2 back = view->frameToView(view->viewToFrame(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

// Follows raw frame pixels from the view through the dispatcher to a listener bound to the scene.
// The callback runs once per touch, in array order, so index 0 of both vectors belongs to id 5 and
// index 1 to id 6.
TEST_F(Resolution, FrameTouchesArriveInDesignUnits) {
    // Letterboxed 1080x1920 frame: the 1.5 px band at the top shifts y.
    useView(1080, 1920, 640, 1136, ResolutionPolicy::SHOW_ALL);
    Scene* scene = runScene();
    std::vector<Vec2> gl, view;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        gl.push_back(t->getLocation());
        view.push_back(t->getLocationInView());
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    intptr_t ids[] = {5, 6};
    float xs[] = {540, 0};
    float ys[] = {960, 1.5f};
    director()->getOpenGLView()->handleTouchesBegin(2, ids, xs, ys);
    // Ends both touches again. The listener sets no cancel handler, so the vectors keep what the
    // began calls recorded.
    director()->getOpenGLView()->handleTouchesCancel(2, ids, xs, ys);
    // The indexing below would read past the end if a touch were missing, so the test stops here.
    // One size is enough, as the callback fills both vectors together.
    ASSERT_EQ(gl.size(), 2u);
    EXPECT_NEAR(view[0].x, 320, 1e-3f);
    EXPECT_NEAR(view[0].y, 568, 1e-3f);  // (960 - 1.5) / 1.6875
    // 568 is the middle of 1136, so the flip does not show for this touch. The second one tells
    // the two systems apart: 0 in the view, 1136 in GL.
    EXPECT_NEAR(gl[0].y, 568, 1e-3f);
    EXPECT_NEAR(view[1].y, 0, 1e-3f);  // top edge of the picture
    EXPECT_NEAR(gl[1].y, 1136, 1e-3f);
}

}  // namespace
