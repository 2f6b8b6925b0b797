// Pixel tests: textured quads drawn with the built-in programs through raw GL
// into the shared pbuffer, then read back.
#include <gtest/gtest.h>
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "gl/GLHeaders.h"
#include "gl/GLProgramCache.h"
#include "gl/GLStateCache.h"
#include "image/Image.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

using engine::Color4B;
using engine::GLProgramCache;
using engine::GLStateCache;
using engine::Rect;
using engine::RefPtr;
using engine::Texture2D;
using tv2test::colorNear;
using tv2test::GLTestContext;

namespace {

// Each test starts from an opaque black surface, loads tiny textures, draws them as enlarged quads
// and compares single pixels. Textures from pngTexture are held by the TextureCache, which the
// teardown empties, so their pointers are good only within one test.
class GLDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        TV2_REQUIRE_GL();
        // GL may have been changed directly by earlier tests, so what the cache remembers is
        // dropped before anything relies on it.
        GLStateCache::shared().invalidate();
        GLStateCache::shared().resetForForeignDraw();
        GLTestContext::clear({0, 0, 0, 255});
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AutoreleasePool::getInstance()->clear();
    }

    engine::GLProgram* program(const char* name) {
        engine::GLProgram* p = GLProgramCache::getInstance()->getGLProgram(name);
        // ASSERT macros cannot be used in a function that returns a value, so a missing program is
        // recorded by name and null still goes back to the caller.
        EXPECT_NE(p, nullptr) << name;
        return p;
    }

    // A texture from a PNG written to disk and loaded through the cache.
    Texture2D* pngTexture(int w, int h, int channels, const std::vector<uint8_t>& pixels) {
        // The counter gives every image its own path; under a repeated path the cache could answer
        // with the texture loaded before.
        const std::string path = dir.file("t" + std::to_string(counter++) + ".png");
        EXPECT_TRUE(tv2test::writePNG(path, w, h, channels, pixels));
        Texture2D* t = engine::TextureCache::getInstance()->addImage(path);
        EXPECT_NE(t, nullptr);
        // Nearest sampling keeps each enlarged texel one flat colour. With smoothing, neighbours
        // would blend and the exact comparisons would fail.
        if (t) t->setAliasTexParameters();
        return t;
    }

    static Color4B at(int x, int y) { return GLTestContext::readPixel(x, y); }

    tv2test::ScopedTempDir dir;
    int counter = 0;
};

TEST_F(GLDrawTest, TexturedQuadAtAPositionWithAColour) {
    // 2x2: top row red, green; bottom row blue, white.
    Texture2D* t = pngTexture(2, 2, 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    ASSERT_NE(t, nullptr);
    // For opaque pixels this is source * 1 + background * 0, so the texture's colours arrive
    // unchanged.
    GLStateCache::shared().blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The quad spans 8 to 24 on both axes, so each of the four texels covers 8x8 pixels.
    // Coordinates 12 and 20 are the texel centres, away from the edges.
    tv2test::drawQuad(program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP), t->getName(),
                      Rect(8, 8, 16, 16), {255, 255, 255, 255});
    // The image's top row is at the top of the quad (GL y grows upwards).
    EXPECT_TRUE(colorNear(at(12, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(colorNear(at(20, 20), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(at(12, 12), {0, 0, 255, 255}));
    EXPECT_TRUE(colorNear(at(20, 12), {255, 255, 255, 255}));
    EXPECT_TRUE(colorNear(at(6, 6), {0, 0, 0, 255})) << "outside the quad";
    EXPECT_TRUE(colorNear(at(25, 25), {0, 0, 0, 255}));

    // The vertex colour multiplies the texture.
    tv2test::drawQuad(program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP), t->getName(),
                      Rect(32, 32, 16, 16), {128, 64, 255, 255});
    // (44, 36) falls in the white texel and shows the vertex colour itself. (36, 44) falls in the
    // red one, where 255 * 128 / 255 = 128 and green and blue are multiplied by 0.
    EXPECT_TRUE(colorNear(at(44, 36), {128, 64, 255, 255}, 2));
    EXPECT_TRUE(colorNear(at(36, 44), {128, 0, 0, 255}, 2));
}

TEST_F(GLDrawTest, ModelViewMovesTheQuadWithTheMvpProgram) {
    Texture2D* t = pngTexture(1, 1, 3, {0, 200, 0});
    ASSERT_NE(t, nullptr);
    tv2test::drawQuad(program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR), t->getName(), Rect(0, 0, 8, 8),
                      {255, 255, 255, 255}, Rect(0, 0, 1, 1), engine::Mat4::translation(30, 20, 0));
    // The translation moves the quad from 0..8 to 30..38 by 20..28, so (34, 24) is its new centre.
    // Its old place has to stay black.
    EXPECT_TRUE(colorNear(at(34, 24), {0, 200, 0, 255}));
    EXPECT_TRUE(colorNear(at(4, 4), {0, 0, 0, 255}));
}

TEST_F(GLDrawTest, OpacityBlendsOverTheBackground) {
    GLTestContext::clear({0, 0, 200, 255});
    Texture2D* t = pngTexture(1, 1, 3, {255, 255, 255});
    ASSERT_NE(t, nullptr);
    // The alpha channel goes through the same factors and drops below 255: 64 * 64 / 255 + 255 *
    // 191 / 255 = 16 + 191 = 207. Blue gets 64 + 200 * 191 / 255 = 214.
    GLStateCache::shared().blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    tv2test::drawQuad(program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP), t->getName(),
                      Rect(0, 0, 16, 16), {255, 255, 255, 64});
    // 64/255 of white over 191/255 of the blue.
    EXPECT_TRUE(colorNear(at(8, 8), {64, 64, 214, 207}, 2)) << tv2test::toString(at(8, 8));
}

TEST_F(GLDrawTest, AdditiveBlendOneOneSumsAndSaturates) {
    GLTestContext::clear({100, 50, 0, 255});
    Texture2D* t = pngTexture(1, 1, 3, {100, 100, 100});
    ASSERT_NE(t, nullptr);
    GLStateCache::shared().blendFunc(GL_ONE, GL_ONE);
    auto* p = program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP);
    tv2test::drawQuad(p, t->getName(), Rect(0, 0, 32, 32), {255, 255, 255, 255});
    EXPECT_TRUE(colorNear(at(10, 10), {200, 150, 100, 255}));
    // This quad covers only the lower left quarter of the first, so (5, 5) is added to twice. Red
    // would be 200 + 100 = 300 and stops at 255, while green and blue reach 250 and 200.
    tv2test::drawQuad(p, t->getName(), Rect(0, 0, 16, 16), {255, 255, 255, 255});
    EXPECT_TRUE(colorNear(at(5, 5), {255, 250, 200, 255}));
    EXPECT_TRUE(colorNear(at(40, 40), {100, 50, 0, 255}));
}

TEST_F(GLDrawTest, GrayscaleProgramShowsLuminanceTimesColour) {
    // Red, green, blue, white columns with full alpha.
    Texture2D* t = pngTexture(4, 1, 4, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    ASSERT_NE(t, nullptr);
    auto* gray = program(GLProgramCache::SHADER_GRAYSCALE);
    tv2test::drawQuad(gray, t->getName(), Rect(0, 0, 32, 8), {255, 255, 255, 255});
    // The expected greys fit luminance weights of about 0.299, 0.587 and 0.114: times 255 they
    // give 76, 150 and 29. The weights add up to 1, so white stays 255. Each column is 8 pixels
    // wide, with centres at 4, 12, 20 and 28.
    EXPECT_TRUE(colorNear(at(4, 4), {76, 76, 76, 255}));
    EXPECT_TRUE(colorNear(at(12, 4), {150, 150, 150, 255}));
    EXPECT_TRUE(colorNear(at(20, 4), {29, 29, 29, 255}));
    EXPECT_TRUE(colorNear(at(28, 4), {255, 255, 255, 255}));
    // The vertex colour tints the grey.
    tv2test::drawQuad(gray, t->getName(), Rect(0, 16, 32, 8), {255, 0, 128, 255});
    EXPECT_TRUE(colorNear(at(28, 20), {255, 0, 128, 255}));
    // The green column's grey of 150 is multiplied by the tint: 150 * 255 / 255 = 150, then 0,
    // then 150 * 128 / 255 = 75.
    EXPECT_TRUE(colorNear(at(12, 20), {150, 0, 75, 255}, 2));
}

TEST_F(GLDrawTest, UniformColourProgramUsesVec3UColor) {
    Texture2D* t = pngTexture(1, 1, 3, {255, 255, 200});
    ASSERT_NE(t, nullptr);
    auto* p = program(GLProgramCache::SHADER_POSITION_TEXTURE_U_COLOR);
    ASSERT_TRUE(p->setUniform(engine::GLProgram::UNIFORM_NAME_COLOR, engine::Vec3(0, 1, 0.5f)));
    // The vertex colour is all zero, yet the result is opaque, so this program must take its
    // colour from the uniform alone: 255 * 0, 255 * 1 and 200 * 0.5 give (0, 255, 100).
    tv2test::drawQuad(p, t->getName(), Rect(0, 0, 8, 8), {0, 0, 0, 0});
    EXPECT_TRUE(colorNear(at(4, 4), {0, 255, 100, 255}));
}

TEST_F(GLDrawTest, PositionColourProgramNeedsNoTexture) {
    // Texture name 0 means that no texture is bound, so the vertex colour has to come through by
    // itself.
    tv2test::drawQuad(program(GLProgramCache::SHADER_POSITION_COLOR), 0, Rect(10, 10, 8, 8), {10, 20, 30, 255});
    EXPECT_TRUE(colorNear(at(14, 14), {10, 20, 30, 255}));
}

TEST_F(GLDrawTest, AlphaTestDiscardsAtOrBelowTheThreshold) {
    GLTestContext::clear({0, 0, 255, 255});
    // With premultiplying on, the second texel's red would be stored as 255 * 100 / 255 = 100, and
    // the last check expects 255.
    engine::Image::setPNGPremultipliedAlphaEnabled(false);
    Texture2D* t = pngTexture(2, 1, 4, {255, 0, 0, 255, 255, 0, 0, 100});
    // The switch is global to PNG loading, so it goes back on before the ASSERT, which could leave
    // the test early and affect later ones.
    engine::Image::setPNGPremultipliedAlphaEnabled(true);
    ASSERT_NE(t, nullptr);
    auto* p = program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST_NO_MVP);
    ASSERT_TRUE(p->setUniform(engine::GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE, 0.5f));
    tv2test::drawQuad(p, t->getName(), Rect(0, 0, 16, 8), {255, 255, 255, 255});
    EXPECT_TRUE(colorNear(at(4, 4), {255, 0, 0, 255}));
    // The texel's alpha is 100 / 255 = 0.39, below the threshold of 0.5, so the blue background
    // stays. At 0.2 the same texel passes.
    EXPECT_TRUE(colorNear(at(12, 4), {0, 0, 255, 255})) << "discarded";
    // Below the texel's alpha, the texel is drawn.
    ASSERT_TRUE(p->setUniform(engine::GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE, 0.2f));
    tv2test::drawQuad(p, t->getName(), Rect(0, 16, 16, 8), {255, 255, 255, 255});
    // Alpha 100 and no trace of blue show that the texel replaced the background without blending.
    EXPECT_TRUE(colorNear(at(12, 20), {255, 0, 0, 100}));
}

TEST_F(GLDrawTest, Rgba4444UploadKeepsFourBitsPerChannel) {
    // 200, 100, 50, 255 round to 12, 6, 3, 15 sixteenths: 204, 102, 51, 255.
    auto image = RefPtr<engine::Image>(engine::Image::create());
    const std::vector<uint8_t> pixel = {200, 100, 50, 255, 200, 100, 50, 255};
    ASSERT_TRUE(image->initWithRawData(pixel.data(), pixel.size(), 2, 1, engine::PixelFormat::RGBA8888));
    RefPtr<Texture2D> t16(Texture2D::createWithImage(image.get(), engine::PixelFormat::RGBA4444));
    // The 32-bit copy is the control: it must match with no tolerance, so any loss in the other
    // quad comes from the 4-bit format and not from drawing.
    RefPtr<Texture2D> t32(Texture2D::createWithImage(image.get(), engine::PixelFormat::RGBA8888));
    ASSERT_TRUE(t16 && t32);
    EXPECT_EQ(t16->getPixelFormat(), engine::PixelFormat::RGBA4444);
    auto* p = program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP);
    tv2test::drawQuad(p, t16->getName(), Rect(0, 0, 8, 8), {255, 255, 255, 255});
    tv2test::drawQuad(p, t32->getName(), Rect(16, 0, 8, 8), {255, 255, 255, 255});
    // A 4-bit value n is sampled as n * 17: 200 * 15 / 255 = 11.8 rounds to 12, and 12 * 17 = 204.
    EXPECT_TRUE(colorNear(at(4, 4), {204, 102, 51, 255}, 1)) << tv2test::toString(at(4, 4));
    EXPECT_TRUE(colorNear(at(20, 4), {200, 100, 50, 255}, 0));

    // The default-format switch gives the same for AUTO loads of alpha images.
    Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    RefPtr<Texture2D> autoTexture(Texture2D::createWithImage(image.get()));
    // The default is shared by all textures, so it is set back before the ASSERT can end the test.
    Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    ASSERT_TRUE(autoTexture);
    EXPECT_EQ(autoTexture->getPixelFormat(), engine::PixelFormat::RGBA4444);
    tv2test::drawQuad(p, autoTexture->getName(), Rect(32, 0, 8, 8), {255, 255, 255, 255});
    EXPECT_TRUE(colorNear(at(36, 4), {204, 102, 51, 255}, 1));
}

TEST_F(GLDrawTest, PremultipliedPngDrawsWithOneMinusSrcAlpha) {
    GLTestContext::clear({0, 0, 0, 255});
    // Half-transparent red: premultiplied on load to (128, 0, 0, 128).
    Texture2D* t = pngTexture(1, 1, 4, {255, 0, 0, 128});
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    // Red was already multiplied by alpha on load, so it is added whole; GL_SRC_ALPHA would halve
    // it again to about 64. The result's alpha is 128 + 255 * 127 / 255 = 255.
    GLStateCache::shared().blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    tv2test::drawQuad(program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP), t->getName(),
                      Rect(0, 0, 8, 8), {255, 255, 255, 255});
    EXPECT_TRUE(colorNear(at(4, 4), {128, 0, 0, 255}, 1)) << tv2test::toString(at(4, 4));
}

TEST_F(GLDrawTest, ScissorAndRestoreAroundForeignDrawing) {
    Texture2D* t = pngTexture(1, 1, 3, {255, 255, 0});
    ASSERT_NE(t, nullptr);
    auto* p = program(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP);
    GLStateCache& cache = GLStateCache::shared();
    cache.setScissorTest(true);
    // The scissor is 8 pixels wide and the quad below 16, so x = 4 is drawn and x = 12 is cut off.
    cache.setScissorRect(0, 0, 8, 64);
    // Foreign code draws with its own state, then the renderer restores.
    cache.resetForForeignDraw();
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
    // Scissor and program were changed by raw calls that the cache did not see. It has to set GL
    // again from its own saved values.
    cache.restore();
    tv2test::drawQuad(p, t->getName(), Rect(0, 0, 16, 16), {255, 255, 255, 255});
    EXPECT_TRUE(colorNear(at(4, 4), {255, 255, 0, 255}));
    EXPECT_TRUE(colorNear(at(12, 4), {0, 0, 0, 255})) << "the scissor came back";
    // The cache is shared and glClear obeys the scissor too, so it is not left on for later tests.
    cache.setScissorTest(false);
}

}  // namespace
