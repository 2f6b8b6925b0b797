#pragma once
#include <gtest/gtest.h>

#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"

namespace tv2test {

// Starts and ends every test with a clean engine: the director's scenes end,
// its services are replaced, the pool is drained, touches are forgotten and no
// view is set. Helpers create a view and step frames like the host does.
class EngineTestFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }

    static void resetEngine();

    engine::Director* director() const { return engine::Director::getInstance(); }

    // A headless view with the given frame; a design size of 0 keeps one
    // design unit per pixel.
    engine::GLView* useView(float frameWidth, float frameHeight, float designWidth = 0, float designHeight = 0,
                            engine::ResolutionPolicy policy = engine::ResolutionPolicy::SHOW_ALL);

    // Runs n frames of dt seconds.
    void stepFrames(int n, float dt = kFrame);

    // Hands the scene to the director and runs one frame so it is the running
    // scene (and entered). Creates an empty scene when given none.
    engine::Scene* runScene(engine::Scene* scene = nullptr);
};

}  // namespace tv2test
