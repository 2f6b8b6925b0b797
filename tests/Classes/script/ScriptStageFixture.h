#pragma once
// An interpreter on the stage layer of a running screen, drawn through GL,
// over an archive of the suite's entries (the derived fixture names them);
// sprite-animation packages take one red 16 x 8 picture for every cell map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/FileManager.h"
#include "script/LayoutMng.h"
#include "script/Script.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "ui/LayerManager.h"

namespace scripttest {

class ScriptStageFixture : public tv2test::GameRenderTestFixture {
protected:
    static constexpr float kScriptFrame = 1.0f / 60.0f;
    static constexpr int kStage = 46;

    // The archive's entries, packed as "<archiveName>.cpk" and bound.
    virtual std::vector<critest::Entry> archive() = 0;
    virtual const char* archiveName() const = 0;

    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        useGLView(640, 1136);
        ASSERT_NO_FATAL_FAILURE(world.open());
        const std::string name = std::string(archiveName()) + ".cpk";
        ASSERT_NO_FATAL_FAILURE(world.pack(name, archive()));
        FileManager::shared()->bindCpkAndWait(name);
        image = solidTexture(16, 8, engine::Color4B(255, 0, 0, 255));
        image->retain();
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        CLayoutMng::ClearLayout();
        tv2test::GameWorld::openLayers();
        scene = runScene();
        LayerManager::getInstance()->addToScene(scene);
        script = std::make_unique<CScript>();
        script->init(kStage, nullptr);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            script.reset();
            LayerManager::getInstance()->removeFromScene(scene);
            tv2test::GameWorld::reset();  // the players go before their picture
            tv2test::GameWorld::closeLayers();
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
            CLayoutMng::ClearLayout();
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            engine::TextureCache::getInstance()->removeAllTextures();
            engine::AutoreleasePool::getInstance()->clear();
            world.close();
        }
        tv2test::GameRenderTestFixture::TearDown();
    }
    // The commands from where the script stands, one script frame.
    void run(const std::string& text) {
        script->makeCmdList(text);
        script->ExcCmd(kScriptFrame);
    }
    static engine::Node* stage() { return LayerManager::getInstance()->get(kStage); }

    critest::CriWorld world;
    engine::Texture2D* image = nullptr;
    engine::Scene* scene = nullptr;
    std::unique_ptr<CScript> script;
};

}  // namespace scripttest
