/*
 * Each test writes a particle description into a temporary directory, creates a particle system
 * from it, and checks which texture source was chosen or which pixels come out. The descriptions
 * share one base set of entries, to which a test appends its own texture keys before writing the
 * file. Pixel tests then set a position, update once so that a particle exists, draw, and read the
 * frame back. All of this needs a current GL context, which the fixture acquires before each test;
 * one test gives it up on purpose and takes it again before drawing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineTestFixture.h"
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "ParticleFixtures.h"
#include "PlistWriter.h"
#include "base/Log.h"
#include "particle/ParticleSystem.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

using namespace engine;
using particletest::dictionary;
using tv2test::plistInt;
using tv2test::plistReal;
using tv2test::plistString;

namespace {

// One red-ish particle, big and still, at the emitter: easy to see in pixels.
particletest::Entries stillDot() {
    // Start and finish colours are equal, so the expected pixel does not depend on the particle's
    // age. The emission rate makes the first small update enough: 1000 per second over 0.01 s is
    // 10 due, held to one by maxParticles.
    return {{"maxParticles", plistInt(1)},       {"particleLifespan", plistReal(100)},
            {"emissionRate", plistReal(1000)},   {"startParticleSize", plistReal(24)},
            {"startColorRed", plistReal(1)},     {"startColorGreen", plistReal(0.25)},
            {"startColorBlue", plistReal(0)},    {"startColorAlpha", plistReal(1)},
            {"finishColorRed", plistReal(1)},    {"finishColorGreen", plistReal(0.25)},
            {"finishColorBlue", plistReal(0)},   {"finishColorAlpha", plistReal(1)},
            {"blendFuncSource", plistInt(770)},  {"blendFuncDestination", plistInt(771)}};
}

class ParticleTextureTest : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        // Skipping here keeps the test body from running, but TearDown still runs.
        if (!tv2test::GLTestContext::acquire()) GTEST_SKIP() << "EGL/GLES unavailable";
    }
    void TearDown() override {
        // The cache is a singleton that outlives a single test, so it is emptied before the base
        // fixture is torn down.
        TextureCache::getInstance()->removeAllTextures();
        EngineTestFixture::TearDown();
    }
    // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value;
    // after a failed write the path is still returned. A test that writes several systems passes
    // its own names.
    std::string writeSystem(particletest::Entries entries, const std::string& name = "p.plist") {
        const std::string path = _dir.file(name);
        EXPECT_TRUE(tv2test::writeFile(path, tv2test::writePlist(dictionary(entries))));
        return path;
    }
    // Opaque white leaves the particle's own colour unchanged when the two are multiplied.
    static std::vector<uint8_t> whitePNG(int w, int h) {
        return tv2test::encodePNG(w, h, 4, tv2test::solidPixels(w, h, {255, 255, 255, 255}));
    }
    // Draws the node through the GL backend into the 64x64 test frame.
    static void render(Node* node) {
        Renderer renderer;
        renderer.setBackend(std::make_unique<GLRenderBackend>());
        // One unit is one pixel here, so a node at (20, 20) is read back at pixel (20, 20).
        renderer.setProjectionMatrix(Mat4::orthographic(0, tv2test::GLTestContext::kWidth, 0,
                                                        tv2test::GLTestContext::kHeight, -1024, 1024));
        renderer.setClearColor(Color4F(0, 0, 0, 1));
        // The visit must come before render(), which draws what the visit handed to the renderer.
        node->visit(&renderer, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
        renderer.render();
    }
    tv2test::ScopedTempDir _dir;
};

TEST_F(ParticleTextureTest, TextureFileNextToTheDescription) {
    // Width and height differ so that swapping them would fail the checks below.
    ASSERT_TRUE(tv2test::writeFile(_dir.file("spark.png"), whitePNG(8, 4)));
    auto entries = stillDot();
    entries.push_back({"textureFileName", plistString("spark.png")});
    ParticleSystemQuad* ps = ParticleSystemQuad::create(writeSystem(entries));
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTextureSource(), "file");
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(ps->getTexture()->getPixelsHigh(), 4);
}

TEST_F(ParticleTextureTest, EmbeddedImagePlainAndGzipped) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int width;
    };
    // The two images differ in size, so the width also shows that the second case did not get the
    // first one's texture.
    const Case cases[] = {{"plain", whitePNG(6, 6), 6}, {"gzip", particletest::gzip(whitePNG(10, 10)), 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entries = stillDot();
        // The named file does not exist, so the embedded data is used.
        entries.push_back({"textureFileName", plistString(std::string(c.name) + "_missing.png")});
        entries.push_back({"textureImageData", plistString(particletest::base64(c.bytes, 60))});
        ParticleSystemQuad* ps = ParticleSystemQuad::create(writeSystem(entries, std::string(c.name) + ".plist"));
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->getTextureSource(), "embedded");
        ASSERT_NE(ps->getTexture(), nullptr);
        EXPECT_EQ(ps->getTexture()->getPixelsWide(), c.width);
    }
}

TEST_F(ParticleTextureTest, BrokenOrMissingTextureFallsBackToADot) {
    LogCapture log;
    auto entries = stillDot();
    entries.push_back({"textureFileName", plistString("nowhere.png")});
    // The @ sign is outside the Base64 alphabet, so decoding fails and neither named source can
    // give a texture.
    entries.push_back({"textureImageData", plistString("@@not base64@@")});
    ParticleSystemQuad* ps = ParticleSystemQuad::create(writeSystem(entries));
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTextureSource(), "default");
    ASSERT_NE(ps->getTexture(), nullptr);
    // Both failed sources must leave a trace in the log, not just the last one tried.
    EXPECT_TRUE(log.contains("nowhere.png"));
    EXPECT_TRUE(log.contains("Base64"));
}

TEST_F(ParticleTextureTest, DrawsTheParticleInItsColour) {
    ASSERT_TRUE(tv2test::writeFile(_dir.file("white.png"), whitePNG(4, 4)));
    auto entries = stillDot();
    entries.push_back({"textureFileName", plistString("white.png")});
    ParticleSystemQuad* ps = ParticleSystemQuad::create(writeSystem(entries));
    ASSERT_NE(ps, nullptr);
    ps->setPosition(32, 32);
    // Without this step there would be no particle to draw.
    ps->update(0.01f);
    ASSERT_EQ(ps->getParticleCount(), 1);
    // The expected green is 0.25 * 255 = 63.75, rounded to 64.
    render(ps);
    // A premultiplied white texture: the blend became ONE / 1 - SRC_ALPHA.
    EXPECT_TRUE(tv2test::colorNear(tv2test::GLTestContext::readPixel(32, 32), Color4B(255, 64, 0, 255), 2));
    // A 24-unit particle centred on 32 covers 20 to 44 on both axes. The point (42, 22) is near a
    // corner, so it also shows that the full square is filled and not just a disc.
    EXPECT_TRUE(tv2test::colorNear(tv2test::GLTestContext::readPixel(32 + 10, 32 - 10), Color4B(255, 64, 0, 255), 2));
    // Outside the 24-unit square nothing was drawn.
    EXPECT_TRUE(tv2test::colorNear(tv2test::GLTestContext::readPixel(32 + 14, 32), Color4B(0, 0, 0, 255), 0));
    EXPECT_TRUE(tv2test::colorNear(tv2test::GLTestContext::readPixel(32, 32 - 14), Color4B(0, 0, 0, 255), 0));
    // Half the node's opacity halves the particle.
    ps->setOpacity(128);
    // 128/255 is about 0.502, which takes 255 to 128 and 64 to 32. Alpha stays 255 because the
    // opaque black background fills in the rest. The result holds only if this draw starts from a
    // cleared frame, not on top of the first one.
    render(ps);
    EXPECT_TRUE(tv2test::colorNear(tv2test::GLTestContext::readPixel(32, 32), Color4B(128, 32, 0, 255), 3));
}

TEST_F(ParticleTextureTest, CreatedWithoutGLLoadsTheTextureOnFirstDraw) {
    const std::vector<uint8_t> png = whitePNG(4, 4);
    auto entries = stillDot();
    entries.push_back({"textureImageData", plistString(particletest::base64(png))});
    const std::string path = writeSystem(entries);
    // The description is already on disk, so from here only the creation itself runs without a
    // context.
    GLContext::current()->releaseCurrent();
    ParticleSystemQuad* ps = ParticleSystemQuad::create(path);
    ASSERT_NE(ps, nullptr);
    // The source is already decided while the texture is still null, so callers must expect a null
    // texture until the first draw.
    EXPECT_EQ(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTextureSource(), "embedded");
    // The context has to be back before render(), where the texture gets made.
    ASSERT_TRUE(tv2test::GLTestContext::acquire());
    ps->setPosition(20, 20);
    ps->update(0.01f);
    render(ps);
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_TRUE(tv2test::colorNear(tv2test::GLTestContext::readPixel(20, 20), Color4B(255, 64, 0, 255), 2));
}

}  // namespace
