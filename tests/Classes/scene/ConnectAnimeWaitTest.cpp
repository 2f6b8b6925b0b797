// The waiting scenes with the real connecting overlay over a packed emblem
// project: the animation wait scene stays while the emblem plays and stops
// the overlay when it pops; the connect scene starts the overlay when it
// enters and again when its retry notice is answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "lib/anime/SSAnimeList.h"
#include "scene/ConnectEffectWaitScene.h"
#include "scene/ConnectScene.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "texture/Texture2D.h"
#include "scene/ConnectEffectManager.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 30.0f;

class ConnectAnimeWaitTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        tv2test::GameWorld::openLayersOnView(scene);
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The 10-frame "idle" as the emblem, played once.
        ssbptest::Project project = ssbptest::twoAnimationEmblem();
        project.animations.at(0).name = ConnectEffectManager::EMBLEM_ANIME;
        project.animations.at(1).name = ConnectEffectManager::CONNECTING_ANIME;
        world.pack("common.cpk", {{ConnectEffectManager::FILE, ssbptest::write(project), "", ""}});
        FileManager::shared()->bindCpkAndWait("common.cpk");
        image = makeTexture(4, 4, tv2test::rgbaOf(std::vector<Color4B>(16, tv2test::colors::kRed)));
        image->retain();
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
    }
    void TearDown() override {
        if (!IsSkipped()) {
            overlay()->setVisible(true);
            overlay()->stopAnime();
            tv2test::GameWorld::reset();  // the players and layers go before their picture
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    static ConnectEffectManager* overlay() { return ConnectEffectManager::shared(); }
    static void step() { SSAnimeList::shared()->update(kStep); }

    critest::CriWorld world;
    Texture2D* image = nullptr;
};

TEST_F(ConnectAnimeWaitTest, TheWaitSceneStaysWhileTheEmblemPlaysThenStopsTheOverlay) {
    overlay()->playAnime();
    ASSERT_TRUE(overlay()->isPlay());
    RefPtr<ConnectEffectWaitScene> wait(new ConnectEffectWaitScene());
    int frames = 0;
    while (overlay()->isPlay() && frames < 100) {
        wait->updateEvent();
        ASSERT_FALSE(wait->isPopPending()) << "frame " << frames;
        step();
        ++frames;
    }
    EXPECT_GT(frames, 1) << "the emblem played for a while";
    EXPECT_LT(frames, 100);
    wait->updateEvent();
    EXPECT_TRUE(wait->isPopPending());
    EXPECT_FALSE(overlay()->isActive()) << "stopped";
}

TEST_F(ConnectAnimeWaitTest, TheConnectSceneStartsTheOverlayAndAgainWhenItsRetryIsAnswered) {
    RefPtr<ConnectScene> connect(new ConnectScene());
    connect->initialize();
    EXPECT_TRUE(overlay()->isActive());
    connect->stopConnectAnime();
    EXPECT_FALSE(overlay()->isActive());
    connect->noticeOK(ConnectScene::RETRY_NOTICE_ID);
    EXPECT_TRUE(overlay()->isActive());
    connect->stopConnectAnime();
    connect->noticeOK(-9998);
    EXPECT_FALSE(overlay()->isActive()) << "other answers leave it off";
}

}  // namespace
