#pragma once
// A running scene drawn through GL (skipped without EGL) with the file
// layer's world for archives: a case opens the world and packs what it reads;
// after it the layers, the sprite frames it added and the world go.
#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "texture/SpriteFrameCache.h"

namespace uitest {

class ArchiveSceneFixture : public tv2test::GameRenderSceneFixture {
protected:
    void TearDown() override {
        if (!IsSkipped()) {
            tv2test::GameWorld::closeLayers();
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }

    critest::CriWorld world;
};

}  // namespace uitest
