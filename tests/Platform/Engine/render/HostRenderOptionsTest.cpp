// The host's drawing options and the frame capture behind --screenshot.
#include <gtest/gtest.h>

#include "../../../../host/HostOptions.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "core/Layer.h"
#include "core/Scene.h"
#include "image/Image.h"
#include "render/FrameCapture.h"

using host::parseHostArguments;

namespace {

TEST(HostRenderOptions, DrawingIsOnByDefault) {
    auto r = parseHostArguments(std::vector<std::string>{});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.options.noRender);
    EXPECT_EQ(r.options.glesVersion, 2);
    EXPECT_TRUE(r.options.screenshotFile.empty());
    EXPECT_EQ(r.options.shotEvery, 0);
}

// An option's value may be the next argument or be joined to it with an equals sign. --shot-every
// takes two values, a count and a directory, and the directory stays a separate argument even when
// the count is joined, as in "--shot-every=5 d".
TEST(HostRenderOptions, ScreenshotShotsAndVersion) {
    auto r = parseHostArguments(std::vector<std::string>{"--frames", "30", "--screenshot", "/tmp/a.png",
                                                         "--shot-every", "10", "shots", "--gles=3"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.screenshotFile, "/tmp/a.png");
    EXPECT_EQ(r.options.shotEvery, 10);
    EXPECT_EQ(r.options.shotDir, "shots");
    EXPECT_EQ(r.options.glesVersion, 3);
    auto inlineEvery = parseHostArguments(std::vector<std::string>{"--shot-every=5", "d"});
    ASSERT_TRUE(inlineEvery.ok) << inlineEvery.error;
    EXPECT_EQ(inlineEvery.options.shotEvery, 5);
    EXPECT_EQ(inlineEvery.options.shotDir, "d");
}

// A refusal must give both a false ok and a non-empty error. The cases cover missing and empty
// values, a zero or non-numeric count, versions just below and above the accepted 2 and 3, a value
// given to a flag, and --no-render combined with a capture option in either order.
TEST(HostRenderOptions, BadDrawingArgumentsAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot"},
        {"--screenshot="},
        {"--shot-every", "10"},
        {"--shot-every", "0", "dir"},
        {"--shot-every", "x", "dir"},
        {"--gles", "1"},
        {"--gles=4"},
        {"--no-render=yes"},
        {"--no-render", "--screenshot", "a.png"},
        {"--shot-every", "2", "d", "--no-render"},
    };
    for (const auto& args : bad) {
        auto r = parseHostArguments(args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_FALSE(r.ok) << joined;
        EXPECT_FALSE(r.error.empty()) << joined;
    }
    // The flag alone is accepted, so the last two refusals above come from the combination.
    EXPECT_TRUE(parseHostArguments(std::vector<std::string>{"--no-render"}).ok);
}

class FrameCaptureTest : public tv2test::RenderTestFixture {};

TEST_F(FrameCaptureTest, ScreenshotIsTheFrameTopDown) {
    engine::Scene* scene = engine::Scene::create();
    // Top half red, bottom half blue.
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 64, 32));
    engine::LayerColor* top = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 64, 32);
    // GL's y axis points up, so y = 32 puts this layer in the upper half of the 64 x 64 frame.
    top->setPosition(0, 32);
    scene->addChild(top);
    runScene(scene);
    tv2test::ScopedTempDir dir;
    ASSERT_TRUE(engine::saveFrameToPNG(dir.file("shot.png")));
    engine::RefPtr<engine::Image> image(engine::Image::create());
    ASSERT_TRUE(image->initWithImageFile(dir.file("shot.png")));
    ASSERT_EQ(image->getWidth(), 64);
    ASSERT_EQ(image->getHeight(), 64);
    const int channels = image->hasAlpha() ? 4 : 3;
    EXPECT_EQ(channels, 3) << "screenshots carry no alpha";
    const uint8_t* first = image->getData();
    // Skips 63 rows of 64 pixels to reach the first pixel of the last row, byte 12096 with three
    // channels. The channel count comes from the decoded image, so the offset stays right even if
    // the alpha check above fails.
    const uint8_t* last = image->getData() + size_t(63 * 64) * size_t(channels);
    EXPECT_EQ(first[0], 255) << "first row is the top: red";
    EXPECT_EQ(first[2], 0);
    EXPECT_EQ(last[0], 0);
    EXPECT_EQ(last[2], 255) << "last row is the bottom: blue";
    // The directory does not exist, and the writer must report that as false.
    EXPECT_FALSE(engine::saveFrameToPNG(dir.file("missing-dir/shot.png")));
}

}  // namespace
