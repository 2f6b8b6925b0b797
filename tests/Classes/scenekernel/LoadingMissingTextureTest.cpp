#include <gtest/gtest.h>

#include "KernelFixture.h"
#include "scene/LoadingScene.h"
#include "lib/cri/TextureLoader.h"

namespace {

using engine::RefPtr;

class ResourceLoadScreen : public kerneltest::RecordingScene<GameScene> {
public:
    ResourceLoadScreen() { setLoadingResFlg(true); }
};

class LoadingMissingTextureTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        useView(640, 1136);
    }
};

// The loader moves from scene to scene with clean-up, and the file never
// loads: the loading scene still pops, and the timer keeps serving the queue.
TEST_F(LoadingMissingTextureTest, ALoadingSceneOverAMissingDeferredTexturePops) {
    TextureLoader* loader = TextureLoader::shared();
    loader->loadStart("/nowhere/missing_a.png", true);
    loader->loadStart("/nowhere/missing_b.png", true);
    ASSERT_FALSE(loader->isFinished());
    RefPtr<ResourceLoadScreen> scene(new ResourceLoadScreen());
    SceneManager::getInstance()->runWithScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<LoadingScene*>(running()) != nullptr; }, 10));
    EXPECT_TRUE(loader->isTimerScheduled()) << "adopting the loader starts its timer again";
    ASSERT_TRUE(stepUntil([&] { return running() == scene.get(); }, 60));
    EXPECT_TRUE(scene->isInitialized());
    EXPECT_TRUE(loader->isFinished());
}

}  // namespace
