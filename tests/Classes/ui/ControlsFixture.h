#pragma once
// Controls over real pictures: a GL context for their textures (skipped
// without EGL), the 640x1136 headless view, whose points are UI points, the
// numbered layers on a running scene, sprite frames of the sizes a case asks
// for and texture files packed into an archive and bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "texture/TextureCache.h"
#include "core/TouchInput.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

namespace controlstest {

struct Picture {
    std::string name;
    float width, height;
};

class ControlsFixture : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        TV2_REQUIRE_GL();
        useView(640, 1136);
        ASSERT_NO_FATAL_FAILURE(world.open());
    }
    void TearDown() override {
        if (!IsSkipped()) {
            engine::TouchInput::getInstance()->reset();
            tv2test::GameWorld::closeLayers();
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            // A sheet of the same name in the next test is a different picture.
            engine::TextureCache::getInstance()->removeAllTextures();
            world.close();
        }
        kerneltest::KernelFixture::TearDown();
    }
    // The layers on the scene (an empty one when none is given), run.
    void openLayers(engine::Scene* scene = nullptr) { tv2test::GameWorld::openLayersOnView(runScene(scene)); }
    // Frames cut from one white texture.
    static void addFrames(const std::vector<Picture>& frames) {
        engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(512, 128, tv2test::colors::kWhite);
        for (const Picture& f : frames) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, f.width, f.height)), f.name);
        }
    }
    // White PNG files of those sizes in a bound archive.
    void packFiles(const std::vector<Picture>& files) {
        std::vector<critest::Entry> entries;
        for (const Picture& f : files) {
            entries.push_back({f.name, tv2test::solidPNG(static_cast<int>(f.width), static_cast<int>(f.height),
                                                         tv2test::colors::kWhite),
                               "", ""});
        }
        ASSERT_NO_FATAL_FAILURE(world.pack("controls.cpk", entries));
        FileManager::shared()->bindCpkAndWait("controls.cpk");
    }
    static engine::TouchInput* input() { return engine::TouchInput::getInstance(); }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    // A touch held at a UI point.
    static engine::RefPtr<engine::Touch> touchAt(const engine::Vec2& ui) {
        engine::RefPtr<engine::Touch> touch = engine::adoptRef(new engine::Touch());
        touch->setTouchInfo(0, ui, engine::Director::getInstance()->convertToGL(ui));
        return touch;
    }

    critest::CriWorld world;
};

// The numbered layers on a running scene without GL: for nodes whose frames,
// actions and updates run on stepped frames.
class LayersOnSceneFixture : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers(runScene());
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
};

}  // namespace controlstest
