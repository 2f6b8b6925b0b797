/*
 * Checks Texture2D from pixel conversion on the CPU up to what GL holds after an upload. The
 * conversion and default-format tests need no context, one test removes the context on purpose,
 * and the fixture tests require one and query GL directly. The default alpha format is static
 * state shared by the whole process, so whoever changes it has to put it back. Failed uploads are
 * recognised by a GL name of 0.
 */
#include <cstring>
#include <gtest/gtest.h>
#include "GLTestContext.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "gl/GLHeaders.h"
#include "gl/GLStateCache.h"
#include "image/Image.h"
#include "texture/Texture2D.h"

using engine::Image;
using engine::PixelFormat;
using engine::RefPtr;
using engine::Texture2D;

namespace {

// Reads the 16-bit pixel at a pixel index, not a byte index, in the byte order of the machine. The
// memcpy avoids reading a byte buffer through a uint16_t pointer, which would break aliasing
// rules.
uint16_t packed(const std::vector<uint8_t>& bytes, size_t index) {
    uint16_t v;
    std::memcpy(&v, bytes.data() + index * 2, 2);
    return v;
}

TEST(TexturePixelConversionTest, ConvertsBetweenFormats) {
    // Two pixels, the first opaque and the second with alpha 0, so that a loss or mix-up of alpha
    // shows.
    const uint8_t rgba[] = {255, 128, 0, 255, 17, 34, 51, 0};
    const uint8_t rgb[] = {255, 128, 0};
    const uint8_t a8[] = {200};

    auto t4444 = Texture2D::convertPixels(rgba, 2, PixelFormat::RGBA8888, PixelFormat::RGBA4444);
    ASSERT_EQ(t4444.size(), 4u);
    EXPECT_EQ(packed(t4444, 0), 0xF80F);  // 255->15, 128->8, 0->0, 255->15
    // 17, 34 and 51 are exact multiples of 17, so they become 1, 2 and 3, and alpha 0 ends in the
    // lowest four bits.
    EXPECT_EQ(packed(t4444, 1), 0x1230);

    auto t565 = Texture2D::convertPixels(rgb, 1, PixelFormat::RGB888, PixelFormat::RGB565);
    ASSERT_EQ(t565.size(), 2u);
    // Red 255 fills its five bits (31), and green 128 becomes 32 of 63 in the six bits above blue,
    // which gives 0xFC00.
    EXPECT_EQ(packed(t565, 0), (31 << 11) | (32 << 5) | 0);

    auto t5551 = Texture2D::convertPixels(rgba, 2, PixelFormat::RGBA8888, PixelFormat::RGB5A1);
    EXPECT_EQ(packed(t5551, 0) & 1, 1) << "opaque keeps its alpha bit";
    EXPECT_EQ(packed(t5551, 1) & 1, 0);

    EXPECT_EQ(Texture2D::convertPixels(rgba, 2, PixelFormat::RGBA8888, PixelFormat::RGB888),
              (std::vector<uint8_t>{255, 128, 0, 17, 34, 51}));
    EXPECT_EQ(Texture2D::convertPixels(rgb, 1, PixelFormat::RGB888, PixelFormat::RGBA8888),
              (std::vector<uint8_t>{255, 128, 0, 255}));
    // Going to A8 keeps just the alpha bytes; the colours are lost.
    EXPECT_EQ(Texture2D::convertPixels(rgba, 2, PixelFormat::RGBA8888, PixelFormat::A8),
              (std::vector<uint8_t>{255, 0}));
    // The way back has no colour to restore, so the pixel becomes white with the stored alpha.
    EXPECT_EQ(Texture2D::convertPixels(a8, 1, PixelFormat::A8, PixelFormat::RGBA8888),
              (std::vector<uint8_t>{255, 255, 255, 200}));
    // Luminance with the usual weights: 0.299 R + 0.587 G + 0.114 B.
    EXPECT_EQ(Texture2D::convertPixels(rgb, 1, PixelFormat::RGB888, PixelFormat::AI88),
              (std::vector<uint8_t>{152, 255}));
    EXPECT_TRUE(Texture2D::convertPixels(rgba, 1, PixelFormat::RGBA4444, PixelFormat::RGBA8888).empty())
        << "16-bit sources are not converted";
    EXPECT_TRUE(Texture2D::convertPixels(rgba, 1, PixelFormat::RGBA8888, PixelFormat::AUTO).empty());
}

TEST(TextureNoContextTest, UploadWithoutAContextFailsCleanly) {
    engine::GLContext* shared = engine::GLContext::current();
    // The shared context is put back at the end, because later tests rely on it. The checks in
    // between are non-fatal for that reason: an ASSERT would return early and leave the process
    // without a current context.
    if (shared) shared->releaseCurrent();
    const uint8_t pixel[4] = {1, 2, 3, 4};
    engine::LogCapture log;
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    EXPECT_FALSE(texture->initWithData(pixel, 4, PixelFormat::RGBA8888, 1, 1));
    EXPECT_EQ(texture->getName(), 0u);
    EXPECT_TRUE(log.contains("without a current GL context")) << log.joined();
    // The factory turns a failed upload into null, so its callers never see a texture without a GL
    // name.
    EXPECT_EQ(Texture2D::createWithData(pixel, 4, PixelFormat::RGBA8888, 1, 1), nullptr);
    if (shared) shared->makeCurrent();
}

TEST(TextureDefaultFormatTest, SwitchAndAutoFallback) {
    // Holds only if earlier tests restored the default, and this test leaves it at RGBA8888 again
    // in its last step.
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA4444);
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::AUTO);  // means the standard format
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
}

class Texture2DTest : public ::testing::Test {
protected:
    void SetUp() override { TV2_REQUIRE_GL(); }
    void TearDown() override {
        // Runs even after a failed assertion, so a format set in a loop does not reach the next
        // test.
        Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
        engine::AutoreleasePool::getInstance()->clear();
    }
    static RefPtr<Image> rawImage(int w, int h, PixelFormat format, bool premultiplied = false) {
        // Sizes the buffer at 3 bytes per pixel for anything but RGBA8888, so pass only that or
        // RGB888. A 3x5 RGB888 image takes 45 bytes.
        std::vector<uint8_t> data(size_t(w) * h * (format == PixelFormat::RGBA8888 ? 4 : 3), 100);
        RefPtr<Image> image(Image::create());
        EXPECT_TRUE(image->initWithRawData(data.data(), data.size(), w, h, format, premultiplied));
        return image;
    }
};

// The default applies to images with alpha. An opaque image ignores its alpha layout but follows
// its depth: under a default of RGBA4444, RGB888 is stored as the 16-bit RGB565.
TEST_F(Texture2DTest, AutoFormatFollowsImageAndDefault) {
    const struct {
        PixelFormat imageFormat;
        PixelFormat defaultAlpha;
        PixelFormat expected;
    } cases[] = {
        {PixelFormat::RGBA8888, PixelFormat::RGBA8888, PixelFormat::RGBA8888},
        {PixelFormat::RGB888, PixelFormat::RGBA8888, PixelFormat::RGB888},
        {PixelFormat::RGBA8888, PixelFormat::RGBA4444, PixelFormat::RGBA4444},
        {PixelFormat::RGB888, PixelFormat::RGBA4444, PixelFormat::RGB565},
        {PixelFormat::RGBA8888, PixelFormat::RGB5A1, PixelFormat::RGB5A1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::pixelFormatName(c.imageFormat)) + " with default " +
                     engine::pixelFormatName(c.defaultAlpha));
        Texture2D::setDefaultAlphaPixelFormat(c.defaultAlpha);
        // 3 by 5 is no power of two, so the size checks also show that dimensions are not rounded
        // up. An RGB888 row here is 9 bytes, which is not a multiple of GL's default row alignment
        // of 4.
        RefPtr<Texture2D> t(Texture2D::createWithImage(rawImage(3, 5, c.imageFormat).get()));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->getPixelFormat(), c.expected);
        EXPECT_EQ(t->getPixelsWide(), 3);
        EXPECT_EQ(t->getPixelsHigh(), 5);
        EXPECT_EQ(t->getContentSizeInPixels(), engine::Size(3, 5));
        EXPECT_TRUE(glIsTexture(t->getName()));
    }
}

TEST_F(Texture2DTest, KeepsPremultipliedFlagAndGLName) {
    RefPtr<Texture2D> pre(Texture2D::createWithImage(rawImage(2, 2, PixelFormat::RGBA8888, true).get()));
    RefPtr<Texture2D> straight(Texture2D::createWithImage(rawImage(2, 2, PixelFormat::RGBA8888, false).get()));
    ASSERT_TRUE(pre && straight);
    EXPECT_TRUE(pre->hasPremultipliedAlpha());
    EXPECT_FALSE(straight->hasPremultipliedAlpha());
    EXPECT_NE(pre->getName(), straight->getName());
    // Saved first, since getName returns 0 after the release and the old name is needed to ask GL
    // about it.
    const GLuint name = pre->getName();
    pre->releaseGLTexture();
    EXPECT_EQ(pre->getName(), 0u);
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(Texture2DTest, TexParametersReachGL) {
    // A power-of-two size, because OpenGL ES 2 supports GL_REPEAT only for those.
    RefPtr<Texture2D> t(Texture2D::createWithImage(rawImage(4, 4, PixelFormat::RGB888).get()));
    ASSERT_TRUE(t);
    GLint v = 0;
    glBindTexture(GL_TEXTURE_2D, t->getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
    EXPECT_EQ(v, GL_LINEAR) << "linear by default";
    t->setAliasTexParameters();
    // Bound again before the query, so the answer is about this texture whatever binding the
    // setter left behind.
    glBindTexture(GL_TEXTURE_2D, t->getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &v);
    EXPECT_EQ(v, GL_NEAREST);
    // The order is min filter, mag filter, wrap S, wrap T.
    t->setTexParameters({GL_LINEAR, GL_NEAREST, GL_REPEAT, GL_CLAMP_TO_EDGE});
    glBindTexture(GL_TEXTURE_2D, t->getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &v);
    EXPECT_EQ(v, GL_REPEAT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
    EXPECT_EQ(v, GL_LINEAR);
    EXPECT_EQ(t->getTexParameters().wrapS, static_cast<unsigned>(GL_REPEAT));
    engine::GLStateCache::shared().invalidate();  // the raw binds above bypassed the cache
}

TEST_F(Texture2DTest, RejectsBadSizesAndShortData) {
    const std::vector<uint8_t> data(16, 0);
    engine::LogCapture log;
    RefPtr<Texture2D> t(new Texture2D());
    t->release();
    // 3 x 2 x 4 needs 24 bytes and only 16 are there.
    EXPECT_FALSE(t->initWithData(data.data(), data.size(), PixelFormat::RGBA8888, 3, 2));
    EXPECT_FALSE(t->initWithData(data.data(), data.size(), PixelFormat::RGBA8888, 0, 2));
    // AUTO names no storage layout, so it has to be resolved to a real format before this call.
    EXPECT_FALSE(t->initWithData(data.data(), data.size(), PixelFormat::AUTO, 1, 1));
    // Null data is allowed, as the last call here shows, so the width of 1048576 is what fails.
    EXPECT_FALSE(t->initWithData(nullptr, 0, PixelFormat::RGBA8888, 1 << 20, 1)) << "beyond GL's limit";
    EXPECT_EQ(t->getName(), 0u);
    EXPECT_FALSE(Texture2D::createWithImage(nullptr));
    // An empty texture of a size (render targets) is fine.
    EXPECT_TRUE(t->initWithData(nullptr, 0, PixelFormat::RGBA8888, 7, 3));
    EXPECT_NE(t->getName(), 0u);
}

TEST_F(Texture2DTest, UpdateReplacesASubRectangle) {
    const std::vector<uint8_t> black(4 * 4 * 4, 0);
    RefPtr<Texture2D> t(Texture2D::createWithData(black.data(), black.size(), PixelFormat::RGBA8888, 4, 4));
    ASSERT_TRUE(t);
    const std::vector<uint8_t> white(2 * 2 * 4, 255);
    // Covers x and y from 1 to 2 and leaves a black border one pixel wide.
    EXPECT_TRUE(t->updateWithData(white.data(), 1, 1, 2, 2));
    // 3 + 2 reaches 5 in a texture 4 wide. The whole update is refused, not clipped, so pixel
    // (3,3) must still be black below.
    EXPECT_FALSE(t->updateWithData(white.data(), 3, 3, 2, 2)) << "outside the texture";

    // Read back through a framebuffer attached to the texture.
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->getName(), 0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    uint8_t px[4 * 4 * 4] = {};
    glReadPixels(0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default framebuffer is bound again so that later tests do not draw into this texture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    // The index is (y * 4 + x) * 4, the red byte of a pixel: (1,1) is at 20 and (2,2) at 40, the
    // two corners of the white square. Pixels (0,0) and (3,3) lie just outside it.
    EXPECT_EQ(px[(1 * 4 + 1) * 4], 255);
    EXPECT_EQ(px[(2 * 4 + 2) * 4], 255);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[(3 * 4 + 3) * 4], 0);
}

}  // namespace
