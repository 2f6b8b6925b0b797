/*
 * Checks how screen measures turn into coordinates: the window size, the flip between UI and
 * engine space, and the placing of layers. A window size set by hand counts on an axis where it is
 * positive, and the engine's window fills in for the other. The flip uses the window height, while
 * layers are shifted by half the width the window has beyond 640.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "KernelFixture.h"
#include "common/Coord.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class ScreenCoordTest : public kerneltest::KernelFixture {};

TEST_F(ScreenCoordTest, WindowSizeFallsBackToTheEngineWindow) {
    // The frame and the design size differ, so the 640 and 1136 below can only come from the
    // design size.
    useView(1080, 1920, 640, 1136, engine::ResolutionPolicy::SHOW_ALL);
    Screen::setWindowSize(0, 0);
    EXPECT_FLOAT_EQ(Screen::WindowWidth(), 640);
    EXPECT_FLOAT_EQ(Screen::WindowHeight(), 1136);
    Screen::setWindowSize(800, -1);
    EXPECT_FLOAT_EQ(Screen::WindowWidth(), 800);
    EXPECT_FLOAT_EQ(Screen::WindowHeight(), 1136);
    Screen::setWindowSize(-3, 900);
    EXPECT_FLOAT_EQ(Screen::WindowWidth(), 640);
    EXPECT_FLOAT_EQ(Screen::WindowHeight(), 900);
    EXPECT_FLOAT_EQ(Screen::UIViewWidth(), 640);
    EXPECT_FLOAT_EQ(Screen::UIViewHeight(), 900);
}

TEST_F(ScreenCoordTest, OnlyYFlipsBetweenUiAndEngineSpace) {
    Screen::setWindowSize(640, 1136);
    EXPECT_EQ(Coord::UItoCCS(Vec2(100, 0)), Vec2(100, 1136));
    EXPECT_EQ(Coord::CCStoUI(Vec2(100, 1136)), Vec2(100, 0));
    // 1136 - 1200 = -64: points outside the window are converted, not clamped.
    EXPECT_EQ(Coord::UItoCCS(Vec2(-20, 1200)), Vec2(-20, -64));
    // These values are exact in a float, such as 1136 - 300.25 = 835.75, so the round trip can be
    // compared for equality.
    for (const Vec2& p : {Vec2(0, 0), Vec2(12.5f, 300.25f), Vec2(640, 1136)}) {
        EXPECT_EQ(Coord::CCStoUI(Coord::UItoCCS(p)), p);
    }
    const Vec3 v = Coord::UItoCCS(Vec3(5, 36, -7));
    EXPECT_FLOAT_EQ(v.x, 5);
    EXPECT_FLOAT_EQ(v.y, 1100);
    EXPECT_FLOAT_EQ(v.z, -7);
    EXPECT_FLOAT_EQ(Coord::CCStoUI(Vec3(5, 1100, 9)).y, 36);
    EXPECT_FLOAT_EQ(Coord::CCStoUI(Vec3(5, 1100, 9)).z, 9);
}

TEST_F(ScreenCoordTest, LayersAreNumberedAndCentred) {
    // A 1536x2048 tablet at fixed height: the window is 852 wide.
    useView(1536, 2048, 640, 1136, engine::ResolutionPolicy::FIXED_HEIGHT);
    LayerManager* layers = LayerManager::getInstance();
    layers->init(107);
    ASSERT_EQ(layers->getCount(), 107u);
    // (852 - 640) / 2 = 106.
    EXPECT_FLOAT_EQ(layers->getOffsetX(), 106);
    EXPECT_FLOAT_EQ(layers->getOffsetY(), 0);
    for (int id : {0, 1, 104, 106}) {
        ASSERT_NE(layers->get(id), nullptr);
        EXPECT_EQ(layers->get(id)->getLayerId(), id);
        EXPECT_EQ(layers->get(id)->getPosition(), Vec2(106, 0)) << id;
    }
    // Of the layers checked here, 105 alone stays at the origin without the offset.
    EXPECT_EQ(layers->get(105)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layers->get(-1), nullptr);
    EXPECT_EQ(layers->get(107), nullptr);
    // get() answers a bad id with null, getLayer() throws.
    EXPECT_THROW(layers->getLayer(107), std::out_of_range);

    layers->get(3)->setTouchState(2);
    layers->get(3)->setScrollVelocity(Vec2(4, 5));
    layers->resetScrollState();
    EXPECT_EQ(layers->get(3)->getTouchState(), 0);
    EXPECT_EQ(layers->get(3)->getScrollVelocity(), Vec2(0, 0));
}

}  // namespace
