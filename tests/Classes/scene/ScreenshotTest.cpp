// The screenshot: the running scene drawn off screen at the window's size,
// written as a PNG under its time-stamped name, then copied to the gallery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostStorageDir.h"
#include "GameWorld.h"
#include "core/Layer.h"
#include "core/Scene.h"
#include "image/Image.h"
#include "nodes/Sprite.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;

namespace {

class ScreenshotTest : public tv2test::GameRenderTestFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2shot"));
        Talvessa2JNI::startUp();
        Clock::setTimeZone("UTC0");
        Clock::setFixedTime(1451703845123LL);  // 2016-01-02 03:04:05.123 UTC
        useGLView(32, 48);                     // the window: 32 x 48 design units
    }
    void TearDown() override {
        Talvessa2JNI::unregisterNatives();
        Clock::resetForTests();
        _storage.close();
        tv2test::GameRenderTestFixture::TearDown();
    }
    // Blue everywhere, a red 4x4 square near the top-left corner.
    void runMarkedScene() {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
        place(Sprite::createWithTexture(solidTexture(4, 4, kRed)), 2, 42, scene);
        director()->runWithScene(scene);
        renderFrame();
    }
    tv2test::HostStorageDir _storage;
};

TEST_F(ScreenshotTest, WritesTheSceneAtTheWindowSizeThenCopiesItToTheGallery) {
    runMarkedScene();
    const std::string path = CommonUtils::saveScreenshot();
    EXPECT_EQ(path, _storage.path() + "tv2_ss_20160102030405123000.png");
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path)) << "written when the renderer gets to it";
    EXPECT_TRUE(_storage.host().galleryCopies().empty());

    renderFrame();
    ASSERT_TRUE(FileUtils::getInstance()->isFileExist(path));
    RefPtr<Image> image(Image::create());
    ASSERT_TRUE(image->initWithImageFile(path));
    ASSERT_EQ(image->getWidth(), 32);
    ASSERT_EQ(image->getHeight(), 48);
    const int channels = image->hasAlpha() ? 4 : 3;
    auto at = [&](int x, int row) {  // rows from the top, as the file holds them
        const uint8_t* p = image->getData() + (size_t(row) * 32 + size_t(x)) * size_t(channels);
        return Color4B(p[0], p[1], p[2], 255);
    };
    EXPECT_TRUE(rgbNear(at(3, 48 - 1 - 43), kRed)) << "the square near the top-left corner";
    EXPECT_TRUE(rgbNear(at(20, 30), kBlue));
    EXPECT_TRUE(rgbNear(at(31, 47), kBlue));

    const std::vector<std::string> copies = _storage.host().galleryCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0].find("tv2_ss_20160102030405123000.png"), std::string::npos) << copies[0];
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(copies[0]));

    // The screen itself still shows the scene: blue with the red square at
    // the top left of the letterboxed 32x48 window (scaled into 64x64).
    EXPECT_TRUE(rgbNear(pixel(32, 32), kBlue));
    EXPECT_TRUE(rgbNear(pixel(16, 58), kRed));
}

TEST_F(ScreenshotTest, NothingWithoutARunningScene) {
    EXPECT_EQ(CommonUtils::saveScreenshot(), "");
    renderFrame();
    EXPECT_TRUE(_storage.host().galleryCopies().empty());
}

TEST_F(ScreenshotTest, TheCompletionHearsOfTheSaveOnlyOnceTheCopyIsMade) {
    std::vector<bool> heard;
    EXPECT_EQ(CommonUtils::saveScreenshot([&](bool saved) { heard.push_back(saved); }), "");
    ASSERT_EQ(heard, std::vector<bool>{false}) << "nothing to draw: failed at once";

    heard.clear();
    runMarkedScene();
    const std::string path = CommonUtils::saveScreenshot([&](bool saved) {
        heard.push_back(saved);
        EXPECT_EQ(_storage.host().galleryCopies().size(), size_t(saved)) << "heard after the copy";
    });
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(heard.empty()) << "the renderer has not written the file yet";
    renderFrame();
    EXPECT_EQ(heard, std::vector<bool>{true});
}

}  // namespace
