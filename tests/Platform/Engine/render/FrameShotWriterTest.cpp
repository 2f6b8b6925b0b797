// The screenshot writer behind the host's one shot per screen: each path's
// last frame, compressed once on its worker, with the bytes saveFrameToPNG
// writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "core/Layer.h"
#include "image/Image.h"
#include "render/FrameCapture.h"

using engine::FrameShotWriter;

namespace {

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FrameShotWriterTest : public tv2test::RenderSceneFixture {
protected:
    void SetUp() override {
        RenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        layer = engine::LayerColor::create(tv2test::colors::kRed, kSize, kSize);
        scene->addChild(layer);
    }

    // Draws the frame in one colour; with a reference name, also writes the
    // frame the way a plain screenshot does.
    void show(const engine::Color4B& color, const std::string& reference = "") {
        layer->setColor(engine::Color3B(color.r, color.g, color.b));
        renderFrame();
        if (!reference.empty()) {
            ASSERT_TRUE(engine::saveFrameToPNG(dir.file(reference)));
        }
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }
    std::vector<uint8_t> bytes(const std::string& name) const { return readBytes(dir.file(name)); }

    tv2test::ScopedTempDir dir;
    engine::LayerColor* layer = nullptr;
};

TEST_F(FrameShotWriterTest, WritesEachPathsLastFrameOnce) {
    FrameShotWriter shots;
    show(tv2test::colors::kRed);
    ASSERT_TRUE(shots.take(dir.file("01.png")));
    show(tv2test::colors::kGreen, "green.png");
    ASSERT_TRUE(shots.take(dir.file("01.png")));
    EXPECT_FALSE(exists("01.png")) << "a refreshed shot waits until it is final";

    show(tv2test::colors::kBlue, "blue.png");
    ASSERT_TRUE(shots.take(dir.file("02.png")));
    show(tv2test::colors::kRed, "red.png");
    ASSERT_TRUE(shots.take(dir.file("02.png")));
    ASSERT_TRUE(shots.flush());
    EXPECT_EQ(bytes("01.png"), bytes("green.png")) << "the last frame taken, as saveFrameToPNG writes it";
    EXPECT_EQ(bytes("02.png"), bytes("red.png"));
    EXPECT_EQ(shots.taken(), 4);
    EXPECT_EQ(shots.written(), 2) << "four frames, two files, each compressed once";
    EXPECT_EQ(shots.unchanged(), 0);
    EXPECT_TRUE(shots.flush()) << "nothing left to write";
    EXPECT_EQ(shots.written(), 2);
}

TEST_F(FrameShotWriterTest, TakingAnotherPathWritesTheOneBeforeWhileFramesGoOn) {
    std::vector<std::string> names;
    {
        FrameShotWriter shots;
        for (int i = 0; i < 6; ++i) {
            const engine::Color4B color(static_cast<uint8_t>(40 * i), 200, static_cast<uint8_t>(255 - 40 * i), 255);
            names.push_back("frame" + std::to_string(i) + ".png");
            show(color, names.back());
            ASSERT_TRUE(shots.take(dir.file(std::to_string(i) + ".png")));
        }
        // Left without a flush: the files handed over are finished before
        // the writer goes; the pending one is not written.
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bytes(std::to_string(i) + ".png"), bytes(names[i])) << i;
    EXPECT_FALSE(exists("5.png"));
}

TEST_F(FrameShotWriterTest, APathTakenAgainAfterAnotherEndsWithItsLastFrame) {
    FrameShotWriter shots;
    const std::vector<engine::Color4B> colors = {tv2test::colors::kRed, tv2test::colors::kGreen,
                                                 tv2test::colors::kBlue, tv2test::colors::kWhite};
    // a, b, a, b, ...: each file is written several times while frames go on.
    for (int round = 0; round < 8; ++round) {
        const engine::Color4B& color = colors[round % colors.size()];
        show(color, round >= 6 ? "last" + std::to_string(round % 2) + ".png" : "");
        ASSERT_TRUE(shots.take(dir.file(round % 2 ? "b.png" : "a.png")));
    }
    ASSERT_TRUE(shots.flush());
    EXPECT_EQ(shots.written(), 8);
    EXPECT_EQ(bytes("a.png"), bytes("last0.png"));
    EXPECT_EQ(bytes("b.png"), bytes("last1.png"));
}

TEST_F(FrameShotWriterTest, AFrameEqualToTheFilesIsNotWrittenAgain) {
    FrameShotWriter shots;
    show(tv2test::colors::kRed, "red.png");
    ASSERT_TRUE(shots.take(dir.file("shot.png")));
    ASSERT_TRUE(shots.flush());
    ASSERT_EQ(bytes("shot.png"), bytes("red.png"));
    // Marked, so a rewrite would show.
    ASSERT_TRUE(tv2test::writeFile(dir.file("shot.png"), std::string("mark")));

    // The same pixels again (drawn anew): nothing to encode.
    show(tv2test::colors::kRed);
    ASSERT_TRUE(shots.take(dir.file("shot.png")));
    ASSERT_TRUE(shots.flush());
    EXPECT_EQ(shots.unchanged(), 1);
    EXPECT_EQ(shots.written(), 1);
    EXPECT_EQ(bytes("shot.png"), std::vector<uint8_t>({'m', 'a', 'r', 'k'}));

    // A changed frame is written over it.
    show(tv2test::colors::kGreen, "green.png");
    ASSERT_TRUE(shots.take(dir.file("shot.png")));
    ASSERT_TRUE(shots.flush());
    EXPECT_EQ(shots.written(), 2);
    EXPECT_EQ(bytes("shot.png"), bytes("green.png"));

    // The same pixels under another name are that file's first shot.
    ASSERT_TRUE(shots.take(dir.file("other.png")));
    ASSERT_TRUE(shots.flush());
    EXPECT_EQ(shots.written(), 3);
    EXPECT_EQ(bytes("other.png"), bytes("green.png"));
}

TEST_F(FrameShotWriterTest, AFailedWriteIsReportedAndTriedAgainOnTheNextTake) {
    FrameShotWriter shots;
    show(tv2test::colors::kBlue, "blue.png");
    const std::string path = dir.file("later/shot.png");
    ASSERT_TRUE(shots.take(path));
    EXPECT_FALSE(shots.flush()) << "no directory to write into";
    EXPECT_EQ(shots.failed(), 1);
    EXPECT_EQ(shots.written(), 0);
    EXPECT_TRUE(shots.flush()) << "the failed shot is dropped, not retried forever";

    // The same frame once the directory exists: written, not taken as unchanged.
    std::filesystem::create_directories(dir.file("later"));
    show(tv2test::colors::kBlue);
    ASSERT_TRUE(shots.take(path));
    EXPECT_EQ(shots.unchanged(), 0);
    ASSERT_TRUE(shots.flush());
    EXPECT_EQ(readBytes(path), bytes("blue.png"));

    // A failure found on the way is reported by the call that finds it.
    show(tv2test::colors::kRed);
    ASSERT_TRUE(shots.take(dir.file("gone/a.png")));
    shots.take(dir.file("b.png"));
    EXPECT_FALSE(shots.flush());
    EXPECT_EQ(shots.failed(), 2);
    EXPECT_TRUE(exists("b.png"));
    EXPECT_TRUE(shots.flush());
}

}  // namespace
