// The GL backend drawing real frames through the director into the shared
// pbuffer, read back pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestFixture.h"
#include "base/Log.h"
#include "core/Layer.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "gl/GLHeaders.h"
#include "gl/GLProgram.h"
#include "gl/GLProgramCache.h"
#include "gl/GLStateCache.h"
#include "nodes/ClippingNode.h"
#include "nodes/Sprite.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"

using namespace engine;
using tv2test::colorNear;
using tv2test::rgbNear;

namespace {

class GLRenderBackendTest : public tv2test::RenderTestFixture {
protected:
    // The pixel checks take x, y as the sprite's lower left corner: a 4x4 sprite at (8, 8) covers
    // 8..11 on both axes.
    Sprite* spriteAt(Texture2D* texture, float x, float y, Node* parent) {
        return place(Sprite::createWithTexture(texture), x, y, parent);
    }
};

// One way of storing the texture's alpha and the pixel it must lead to. Over black, both ways give
// the colour 128, 64, 0, so only the alpha left in the frame tells the two blend functions apart.
struct OpacityCase {
    bool premultiplied;
    Color4B expected;  // over the opaque black clear
};

class SpriteOpacityTest : public GLRenderBackendTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(SpriteOpacityTest, SpriteAtAPositionWithColourAndOpacity) {
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(solidTexture(8, 8, {255, 255, 255, 255}, GetParam().premultiplied));
    s->setPosition(20, 30);  // anchored at its centre: covers x 16..23, y 26..33
    s->setColor(Color3B(255, 128, 0));
    s->setOpacity(128);
    scene->addChild(s);
    runScene(scene);

    ASSERT_NE(backend(), nullptr) << "a view with a context draws through GL";
    // The centre and two opposite corners must be covered, while the four points in the loop lie
    // one pixel beyond each edge. A size or position off by one pixel fails on one side or the
    // other.
    EXPECT_TRUE(colorNear(pixel(20, 30), GetParam().expected, 2));
    EXPECT_TRUE(colorNear(pixel(16, 26), GetParam().expected, 2));
    EXPECT_TRUE(colorNear(pixel(23, 33), GetParam().expected, 2));
    for (auto p : {Vec2(15, 30), Vec2(24, 30), Vec2(20, 25), Vec2(20, 34)})
        EXPECT_TRUE(colorNear(pixel(int(p.x), int(p.y)), {0, 0, 0, 255})) << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(Alpha, SpriteOpacityTest,
                         ::testing::Values(
                             // straight alpha: src * a + dst * (1 - a); alpha 0.5*0.5 + 0.5
                             OpacityCase{false, {128, 64, 0, 191}},
                             // premultiplied colour and ONE, 1-a: alpha a + (1 - a)
                             OpacityCase{true, {128, 64, 0, 255}}));

// A blend function and the colour it gives over the blue background. The alpha in expected plays
// no part, as the test compares through rgbNear.
struct BlendCase {
    const char* name;
    BlendFunc blend;
    Color4B expected;
};

class BlendTest : public GLRenderBackendTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, BlendFunctionPerSprite) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 200, 255)));
    Sprite* s = spriteAt(solidTexture(8, 8, {255, 255, 255, 255}), 8, 8, scene);
    s->setColor(Color3B(200, 100, 0));
    s->setOpacity(128);
    s->setBlendFunc(GetParam().blend);
    runScene(scene);
    EXPECT_TRUE(rgbNear(pixel(12, 12), GetParam().expected)) << GetParam().name;
    EXPECT_TRUE(rgbNear(pixel(30, 30), {0, 0, 200, 255})) << "background elsewhere";
}

// The source is (200, 100, 0) at about half alpha, the background (0, 0, 200). Normal halves both:
// 100, 50, 100. Additive halves only the source and keeps the blue: 100, 50, 200. One/one ignores
// alpha, so the full source is added: 200, 100, 200. Replace drops the background: 200, 100, 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlendTest,
    ::testing::Values(BlendCase{"normal", BlendFunc::ALPHA_NON_PREMULTIPLIED, {100, 50, 100, 0}},
                      BlendCase{"additive", BlendFunc::ADDITIVE, {100, 50, 200, 0}},
                      BlendCase{"additive one/one", BlendFunc{GL_ONE, GL_ONE}, {200, 100, 200, 0}},
                      BlendCase{"replace", BlendFunc::DISABLE, {200, 100, 0, 0}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "additive
        // one/one" becomes "additive_one_one".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ' || c == '/') c = '_';
        return n;
    });

TEST_F(GLRenderBackendTest, PremultipliedTexturePicksThePremultipliedBlend) {
    // A half-transparent red texel stored premultiplied (128, 0, 0, 128).
    Texture2D* premultiplied = solidTexture(4, 4, {128, 0, 0, 128}, true);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 200, 0, 255)));
    Sprite* s = spriteAt(premultiplied, 0, 0, scene);
    // The test never sets a blend function, so this one must have come from the texture's
    // premultiplied flag.
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    runScene(scene);
    // 128 + 0 * (1 - 0.5) red, 200 * (1 - 0.5) green: not the darker
    // result a straight-alpha blend of premultiplied texels would give.
    EXPECT_TRUE(rgbNear(pixel(2, 2), {128, 100, 0, 0}, 3));
}

// A row of sprites, one per entry of kinds and added in that order, with the number of draw calls
// they should merge into.
struct BatchCase {
    const char* name;
    std::vector<int> kinds;  // 0: texture A, 1: texture B, 2: A additive, 3: no texture
    size_t drawCalls;
};

class BatchingTest : public GLRenderBackendTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchingTest, ConsecutiveCommandsWithTheSameStateMerge) {
    Texture2D* a = solidTexture(4, 4, {255, 0, 0, 255});
    Texture2D* b = solidTexture(4, 4, {0, 255, 0, 255});
    Scene* scene = Scene::create();
    const auto& kinds = GetParam().kinds;
    for (size_t i = 0; i < kinds.size(); ++i) {
        Sprite* s;
        if (kinds[i] == 3) {
            // With no texture to take a size from, the sprite needs an explicit content size to
            // cover any pixels.
            s = place(Sprite::create(), float(i) * 8, 8, scene);
            s->setContentSize(Size(4, 4));
            s->setColor(Color3B(0, 0, 255));
        } else {
            s = spriteAt(kinds[i] == 1 ? b : a, float(i) * 8, 8, scene);
        }
        if (kinds[i] == 2) s->setBlendFunc(BlendFunc::ADDITIVE);
    }
    runScene(scene);
    const GLRenderBackend::Stats& stats = backend()->getFrameStats();
    // The first counter is checked against the sprites submitted, the second against what is left
    // after merging.
    EXPECT_EQ(stats.triangleCommands, kinds.size());
    EXPECT_EQ(stats.drawCalls, GetParam().drawCalls);
    // Merging must not lose or move any of them.
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Kind 2 shares the red of kind 0, because adding red to a black background gives the same
        // red as normal blending.
        const Color4B want = kinds[i] == 1 ? Color4B(0, 255, 0, 255) : kinds[i] == 3 ? Color4B(0, 0, 255, 255)
                                                                                      : Color4B(255, 0, 0, 255);
        // Sprites are 4 wide and 8 apart: offset 2 falls inside one and offset 6 in the gap after
        // it. Row 10 lies within their rows 8..11.
        EXPECT_TRUE(rgbNear(pixel(int(i) * 8 + 2, 10), want)) << "sprite " << i;
        EXPECT_TRUE(rgbNear(pixel(int(i) * 8 + 6, 10), {0, 0, 0, 0})) << "gap after sprite " << i;
    }
}

// Only neighbours in drawing order may merge. In "runs", A A B B A gives three draws: the last A
// cannot join the first two without moving past the Bs. A change of blend function, or of texture
// to none, splits a run just as another texture does.
INSTANTIATE_TEST_SUITE_P(Cases, BatchingTest,
                         ::testing::Values(BatchCase{"same", {0, 0, 0, 0}, 1},
                                           BatchCase{"interleaved", {0, 1, 0}, 3},
                                           BatchCase{"runs", {0, 0, 1, 1, 0}, 3},
                                           BatchCase{"blend_splits", {0, 2, 0}, 3},
                                           BatchCase{"fill_splits", {0, 3, 0}, 3}),
                         [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

// A node whose draw submits a custom command that draws a blue quad with raw
// GL and leaves GL in a state the renderer never set.
class ForeignDrawNode : public Node {
public:
    static ForeignDrawNode* create() { return makeAutoreleased<ForeignDrawNode>(); }
    // Only queues the command; the GL calls happen in run() when the renderer reaches it. The
    // renderer gets a pointer and the lambda captures this, so the command is a member and the
    // node has to stay alive until the frame is rendered.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        _command.init(_globalZOrder, transform, flags);
        _command.func = [this] { run(); };
        renderer->addCommand(&_command);
    }
    // Returns void because the fatal ASSERT macros need that. A failed one leaves just this
    // function, and the frame goes on.
    void run() {
        ++runs;
        // Raw GL calls bypass the state cache, so it is told before they start. Nothing is
        // reported after the leftovers further down: recovering from those is the renderer's part,
        // which is what the test checks.
        GLStateCache::shared().resetForForeignDraw();
        GLProgram* p = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_COLOR_NO_MVP);
        ASSERT_NE(p, nullptr);
        glUseProgram(p->getProgram());
        // Maps 0..64 onto the whole 64x64 frame, so the vertices below are frame pixels: the quad
        // covers x 24..31 and y 40..47.
        const Mat4 ortho = Mat4::orthographic(0, 64, 0, 64, -1, 1);
        glUniformMatrix4fv(p->getUniformLocation(GLProgram::UNIFORM_NAME_P_MATRIX), 1, GL_FALSE, ortho.m);
        const float pos[] = {24, 40, 32, 40, 24, 48, 32, 48};
        const uint8_t col[] = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // With no array buffer bound, these are plain pointers into the local arrays. GL reads
        // them during glDrawArrays, so the draw has to come before the arrays go out of scope.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, pos);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, col);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

        // Leftovers: another program, a blend that erases, a stray texture on
        // another unit, attributes off, a bound buffer, culling everything,
        // a tiny viewport and scissor, and colour writes off.
        GLProgram* other = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_TEXTURE_U_COLOR);
        ASSERT_NE(other, nullptr);
        glUseProgram(other->getProgram());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ZERO, GL_ZERO);
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnable(GL_CULL_FACE);
        // Culling both faces discards every triangle, so a sprite drawn with this still in force
        // would vanish without a GL error.
        glCullFace(GL_FRONT_AND_BACK);
        glViewport(0, 0, 1, 1);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        // The colour mask and the scissor box limit glClear as well as draws, so leaving them in
        // place would also spoil the clearing of a later frame.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    }
    // Deleting a buffer needs a current context, and a node may be destroyed after the context was
    // released, so the call is skipped in that case.
    ~ForeignDrawNode() override {
        if (buffer && GLContext::hasCurrent()) glDeleteBuffers(1, &buffer);
    }
    int runs = 0;
    GLuint buffer = 0;

private:
    CustomCommand _command;
};

TEST_F(GLRenderBackendTest, CustomCommandWithRawGLDoesNotBreakTheNextSprite) {
    Texture2D* red = solidTexture(8, 8, {255, 0, 0, 255});
    Texture2D* green = solidTexture(8, 8, {0, 255, 0, 255});
    Scene* scene = Scene::create();
    // The custom command sits between sprites, so the batch collected before it must be drawn
    // first and a new one started after it.
    spriteAt(red, 0, 0, scene);
    ForeignDrawNode* foreign = ForeignDrawNode::create();
    scene->addChild(foreign);
    spriteAt(green, 16, 0, scene);
    spriteAt(red, 32, 0, scene);  // same texture as before the custom command
    runScene(scene);

    EXPECT_EQ(foreign->runs, 1);
    // Lies inside the foreign quad (24..31, 40..47). Without this check the test could pass even
    // if the raw draw had put nothing on screen.
    EXPECT_TRUE(rgbNear(pixel(28, 44), {0, 0, 255, 0})) << "the foreign draw itself";
    EXPECT_TRUE(rgbNear(pixel(4, 4), {255, 0, 0, 0}));
    EXPECT_TRUE(rgbNear(pixel(20, 4), {0, 255, 0, 0})) << "sprite after the custom command";
    EXPECT_TRUE(rgbNear(pixel(36, 4), {255, 0, 0, 0}));
    EXPECT_TRUE(rgbNear(pixel(12, 4), {0, 0, 0, 0})) << "nothing between the sprites";

    // And the next frame starts from a sane state too.
    renderFrame();
    EXPECT_EQ(foreign->runs, 2);
    EXPECT_TRUE(rgbNear(pixel(4, 4), {255, 0, 0, 0}));
    EXPECT_TRUE(rgbNear(pixel(20, 4), {0, 255, 0, 0}));
}

TEST_F(GLRenderBackendTest, ProjectionIsTheDesignSizeThroughTheViewport) {
    // 64x32 design in a 64x64 frame: letterboxed, viewport y 16..47.
    useGLView(64, 32, ResolutionPolicy::SHOW_ALL);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    spriteAt(solidTexture(4, 4, {255, 255, 255, 255}), 10, 5, scene);
    runScene(scene);
    // The scale is min(64/64, 64/32) = 1, leaving (64 - 32) / 2 = 16 rows on each side. Rows 16
    // and 47 are the first and last of the picture, 15 and 48 the nearest rows of the bars.
    EXPECT_TRUE(rgbNear(pixel(32, 16), {0, 0, 255, 0}));
    EXPECT_TRUE(rgbNear(pixel(32, 47), {0, 0, 255, 0}));
    EXPECT_TRUE(rgbNear(pixel(32, 15), {0, 0, 0, 0})) << "bar below the viewport is the clear colour";
    EXPECT_TRUE(rgbNear(pixel(32, 48), {0, 0, 0, 0}));
    // Adding the 16 rows of the lower bar, the 4x4 sprite covers frame x 10..13 and y 21..24, so
    // row 22 is white and row 20 still shows the blue layer.
    EXPECT_TRUE(rgbNear(pixel(11, 22), {255, 255, 255, 0})) << "design (10, 5) is frame (10, 21)";
    EXPECT_TRUE(rgbNear(pixel(11, 20), {0, 0, 255, 0}));

    // Twice the pixels per unit: a 32x32 design fills the frame.
    useGLView(32, 32, ResolutionPolicy::SHOW_ALL);
    // The same scene is drawn again, so the projection has to follow the new view. The sprite now
    // covers x 20..27 and y 10..17, which makes x = 28 the first blue column.
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(21, 11), {255, 255, 255, 0})) << "design (10, 5) scaled by 2";
    EXPECT_TRUE(rgbNear(pixel(28, 11), {0, 0, 255, 0}));
}

TEST_F(GLRenderBackendTest, ScissorRectanglesAreInPointsAndNest) {
    useGLView(32, 32, ResolutionPolicy::SHOW_ALL);  // 2 pixels per point
    Scene* scene = Scene::create();
    // Points 4..12, which are frame pixels 8..23 at two pixels per point.
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(4, 4, 8, 8));
    scene->addChild(outer);
    outer->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(2, 2, 16, 16));
    inner->setPosition(6, 6);  // world (8, 8)..(24, 24), cut to the outer (4..12)
    outer->addChild(inner);
    inner->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    runScene(scene);

    // Pixel 9 is inside the outer region, but the inner one starts at point 8, which is pixel 16,
    // so the red layer shows. Pixel 7 is one short of the outer edge.
    EXPECT_TRUE(rgbNear(pixel(9, 9), {255, 0, 0, 0})) << "outer only";
    EXPECT_TRUE(rgbNear(pixel(7, 12), {0, 0, 0, 0})) << "left of 4 points";
    EXPECT_TRUE(rgbNear(pixel(20, 20), {0, 255, 0, 0})) << "inner inside both";
    EXPECT_TRUE(rgbNear(pixel(23, 23), {0, 255, 0, 0}));
    // The overlap is points 8..12, or pixels 16..23, so 24 is the first pixel outside. Pixel 40
    // would lie within the inner rectangle alone, which reaches point 24 or pixel 48; only the
    // outer clip keeps it black.
    EXPECT_TRUE(rgbNear(pixel(24, 20), {0, 0, 0, 0})) << "the inner region does not escape the outer";
    EXPECT_TRUE(rgbNear(pixel(40, 40), {0, 0, 0, 0}));
    EXPECT_EQ(backend()->getScissorDepth(), 0u) << "closed again after the frame";
}

TEST_F(GLRenderBackendTest, RecordingStaysWithoutAContextAndNoGLIsTouched) {
    useView(64, 64);  // a view without a context: logic only
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    // Reset after the setup, so the zero expected below covers just the frames that follow.
    GLStateCache::shared().resetGLCallCount();
    runScene(scene);
    renderFrame();
    EXPECT_EQ(backend(), nullptr);
    ASSERT_NE(director()->getRenderer()->getRecordingBackend(), nullptr);
    // One layer drawn in two frames should still count as one: the recording is expected to hold
    // the latest frame and not to add up.
    EXPECT_EQ(director()->getRenderer()->getRecordingBackend()->countOf(RecordingBackend::Kind::Triangles), 1u);
    EXPECT_EQ(GLStateCache::shared().glCallCount(), 0u);

    // Attaching a context switches the renderer to GL on the next frame.
    director()->getOpenGLView()->setGLContext(tv2test::GLTestContext::acquire(), false);
    // The scene is left as it was; only the view has gained a context, so the switch has to happen
    // inside this frame.
    renderFrame();
    ASSERT_NE(backend(), nullptr);
    EXPECT_TRUE(rgbNear(pixel(5, 5), {255, 0, 0, 0}));
}

TEST_F(GLRenderBackendTest, EachFrameStartsFromTheClearColour) {
    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(Color4B(255, 255, 0, 255));
    scene->addChild(layer);
    runScene(scene);
    EXPECT_TRUE(rgbNear(pixel(10, 10), {255, 255, 0, 0}));
    // With the layer hidden nothing covers the frame. Yellow would mean that the previous picture
    // was kept; 0.5 green reads back as about 128.
    layer->setVisible(false);
    director()->getRenderer()->setClearColor(Color4F(0, 0.5f, 0, 1));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(10, 10), {0, 128, 0, 0}));
}

TEST_F(GLRenderBackendTest, WithoutACurrentContextNothingIsDrawnAndItSaysSo) {
    // A renderer of its own, apart from the director's, so that render() can be called directly
    // with no context current.
    Renderer renderer;
    renderer.setBackend(std::make_unique<GLRenderBackend>());
    // Zero-initialised, so the lower left corner is already at the origin. Setting the other three
    // gives an 8x8 quad, real work that the backend has to turn down.
    V3F_C4B_T2F_Quad quad{};
    quad.br.vertices = Vec3(8, 0, 0);
    quad.tl.vertices = Vec3(0, 8, 0);
    quad.tr.vertices = Vec3(8, 8, 0);
    TrianglesCommand command;
    command.initQuad(0, 0, 0, BlendFunc::DISABLE, &quad, Mat4::identity(), 0);
    // The context is released just before the capture starts, so the captured log covers only
    // queueing and rendering.
    tv2test::GLTestContext::acquire()->releaseCurrent();
    LogCapture capture;
    renderer.addCommand(&command);
    renderer.render();
    EXPECT_NE(capture.joined().find("without a current GL context"), std::string::npos) << capture.joined();
    EXPECT_EQ(GLRenderBackend::from(&renderer)->getFrameStats().drawCalls, 0u);
    // The shared context was released above and is acquired again here, so the test does not end
    // without it.
    ASSERT_NE(tv2test::GLTestContext::acquire(), nullptr);
}

TEST_F(GLRenderBackendTest, DirectorOwnedContextOfTheFrameSizeForESTwoAndThree) {
    for (int major : {2, 3}) {
        SCOPED_TRACE(major);
        GLView* view = GLView::createWithEGL("own", Size(40, 24), major);
        ASSERT_NE(view, nullptr);
        GLContext* context = view->getGLContext();
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(context->getWidth(), 40);
        EXPECT_EQ(context->getHeight(), 24);
        // The driver may give a newer version or deeper buffers than requested, so these are lower
        // bounds and not exact values.
        EXPECT_GE(context->getMajorVersion(), major);
        EXPECT_GE(context->getStencilBits(), 8);
        EXPECT_GE(context->getDepthBits(), 24);
        director()->setOpenGLView(view);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
        Sprite* s = Sprite::createWithTexture(solidTexture(4, 4, {255, 0, 0, 255}));
        // With the anchor at the lower left, a 4x4 sprite at (36, 20) covers x 36..39 and y
        // 20..23, exactly the top right corner of the 40x24 frame. A frame of the wrong size would
        // move or cut it.
        s->setAnchorPoint(Vec2());
        s->setPosition(36, 20);
        scene->addChild(s);
        director()->runWithScene(scene);
        director()->mainLoop(kFrame);
        const std::vector<uint8_t> px = context->readPixels(0, 0, 40, 24);
        ASSERT_EQ(px.size(), 40u * 24 * 4);
        // The pixels are tightly packed RGBA rows, starting with the bottom one. For (38, 22) the
        // index is (22 * 40 + 38) * 4 = 3672, inside the 3840 bytes checked above.
        auto at = [&](int x, int y) {
            const size_t i = (size_t(y) * 40 + size_t(x)) * 4;
            return Color4B(px[i], px[i + 1], px[i + 2], px[i + 3]);
        };
        EXPECT_TRUE(rgbNear(at(2, 2), {0, 0, 255, 0}));
        EXPECT_TRUE(rgbNear(at(38, 22), {255, 0, 0, 0})) << "top right corner of the frame";
        resetEngine();  // drops the view and with it the context
        // The view's own context took the shared one's place, so the shared one is acquired again
        // before the next round or test.
        ASSERT_NE(tv2test::GLTestContext::acquire(), nullptr);
    }
}

}  // namespace

namespace {

// Each EGL query is a call into the driver: a frame asks once however many
// sprites it draws, and still sees a context released between frames.
TEST_F(GLRenderBackendTest, AFrameAsksForTheCurrentContextOnceWhateverItDraws) {
    Texture2D* a = solidTexture(4, 4, {255, 0, 0, 255});
    Texture2D* b = solidTexture(4, 4, {0, 255, 0, 255});
    Scene* scene = Scene::create();
    // Sixteen sprites to a row, 4 pixels apart: number 199 lands at x = 7 * 4 = 28, y = 12 * 4 =
    // 48, still inside the frame. Neighbours never share a texture, so none of them can merge.
    for (int i = 0; i < 200; ++i) spriteAt(i % 2 ? b : a, float(i % 16) * 4, float(i / 16) * 4, scene);
    runScene(scene);
    ASSERT_GE(backend()->getFrameStats().drawCalls, 100u);  // alternating textures: one draw each
    // The counter is a running total, so each check compares the difference from a value read just
    // before.
    const uint64_t before = GLContext::currentContextQueryCount();
    renderFrame();
    EXPECT_EQ(GLContext::currentContextQueryCount() - before, 1u);
    EXPECT_GE(backend()->getFrameStats().drawCalls, 100u);
    EXPECT_TRUE(rgbNear(pixel(1, 1), {255, 0, 0, 255}));
    // Outside a frame every call asks.
    const uint64_t outside = GLContext::currentContextQueryCount();
    EXPECT_TRUE(GLContext::hasCurrent());
    EXPECT_TRUE(GLContext::hasCurrent());
    EXPECT_EQ(GLContext::currentContextQueryCount() - outside, 2u);
    // A context released inside a frame scope is seen at once.
    {
        // Inside the scope hasCurrent() need not ask the driver each time, so releasing the
        // context and making it current must both update the remembered answer. The context is
        // current again before the scope closes.
        GLContext::FrameScope frame;
        EXPECT_TRUE(GLContext::hasCurrent());
        tv2test::GLTestContext::acquire()->releaseCurrent();
        EXPECT_FALSE(GLContext::hasCurrent());
        ASSERT_TRUE(tv2test::GLTestContext::acquire()->makeCurrent());
        EXPECT_TRUE(GLContext::hasCurrent());
    }
}

}  // namespace
