// A sprite drawn with a program other than the default one: the built-in
// grayscale program and one built from shader files, as the game's grey-out
// of disabled entries does.
#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "RenderTestFixture.h"
#include "core/Scene.h"
#include "gl/GLProgram.h"
#include "gl/GLProgramCache.h"
#include "gl/GLProgramState.h"
#include "nodes/Sprite.h"
#include "render/GLRenderBackend.h"
#include "texture/Texture2D.h"

using namespace engine;
using tv2test::colorNear;
using tv2test::rgbNear;

namespace {

// Luminance 0.299 r + 0.587 g + 0.114 b of the pure primaries.
const Color4B kGrayOfRed(76, 76, 76, 0), kGrayOfGreen(150, 150, 150, 0), kGrayOfBlue(29, 29, 29, 0);

// The shader pair a screen would ship as data; different text from the
// built-in so the test proves the file program is the one drawing.
const char* kFileVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_PMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";
const char* kFileFrag = R"(varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    float y = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = v_color * vec4(y, y, y, c.a);
}
)";

class SpriteProgramTest : public tv2test::RenderSceneFixture {
protected:
    // 32x8 on screen at (x, y): red, green, blue and white columns of 8.
    Sprite* stripes(float x, float y) {
        if (!texture) {
            const std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
            texture = makeTexture(4, 1, px);
        }
        Sprite* s = Sprite::createWithTexture(texture);
        s->setScale(8);
        return place(s, x, y);
    }
    void expectGray(float x, float y, const char* what) {
        const int ix = int(x), iy = int(y) + 4;
        EXPECT_TRUE(rgbNear(pixel(ix + 4, iy), kGrayOfRed)) << what;
        EXPECT_TRUE(rgbNear(pixel(ix + 12, iy), kGrayOfGreen)) << what;
        EXPECT_TRUE(rgbNear(pixel(ix + 20, iy), kGrayOfBlue)) << what;
        EXPECT_TRUE(rgbNear(pixel(ix + 28, iy), {255, 255, 255, 0})) << what;
    }
    Texture2D* texture = nullptr;  // one texture, so default-program sprites batch
};

TEST_F(SpriteProgramTest, GrayscaleProgramTurnsOneSpriteGrey) {
    Sprite* plain = stripes(0, 16);
    Sprite* grey = stripes(0, 0);
    Sprite* after = stripes(0, 32);
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_GRAYSCALE);
    ASSERT_NE(state, nullptr);
    grey->setGLProgramState(state);
    EXPECT_EQ(grey->getGLProgramState(), state);
    renderFrame();
    expectGray(0, 0, "grayscale sprite");
    // The sprites drawn with the default program keep their colours, also
    // the one after the grey sprite (the program switches back).
    EXPECT_TRUE(rgbNear(pixel(4, 20), {255, 0, 0, 0}));
    EXPECT_TRUE(rgbNear(pixel(20, 20), {0, 0, 255, 0}));
    EXPECT_TRUE(rgbNear(pixel(12, 36), {0, 255, 0, 0}));
    (void)plain;
    (void)after;
    EXPECT_EQ(backend()->getFrameStats().drawCalls, 3u) << "the grey sprite splits the batch of its neighbours";

    // The node's colour and opacity still reach the grey.
    grey->setColor(Color3B(255, 0, 128));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(12, 4), {150, 0, 75, 0}, 3));
    grey->setColor(Color3B::WHITE);

    // Back to the default program: colours again.
    grey->setGLProgramState(nullptr);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(4, 4), {255, 0, 0, 0}));
    EXPECT_EQ(backend()->getFrameStats().drawCalls, 1u) << "all three merge again";
}

TEST_F(SpriteProgramTest, ProgramFromShaderFilesIsKeptAliveByTheSprite) {
    tv2test::ScopedTempDir dir;
    ASSERT_TRUE(tv2test::writeFile(dir.file("GrayScaleSprite.vert"), std::string(kFileVert)));
    ASSERT_TRUE(tv2test::writeFile(dir.file("GrayScaleSprite.frag"), std::string(kFileFrag)));
    Sprite* s = stripes(8, 8);
    {
        // Every call compiles a fresh program; the creator drops its
        // reference and only the sprite keeps it.
        RefPtr<GLProgram> program(
            GLProgram::createWithFilenames(dir.file("GrayScaleSprite.vert"), dir.file("GrayScaleSprite.frag")));
        ASSERT_TRUE(program);
        EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION), 0);
        EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR), 1);
        EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD), 2);
        EXPECT_NE(program.get(), GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_GRAYSCALE));
        s->setGLProgramState(GLProgramState::create(program.get()));
    }
    AutoreleasePool::getInstance()->clear();
    ASSERT_NE(s->getGLProgramState(), nullptr);
    ASSERT_NE(s->getGLProgramState()->getGLProgram(), nullptr);
    renderFrame();
    expectGray(8, 8, "program from files");
}

}  // namespace
