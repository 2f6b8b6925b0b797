// The backend's immediate-mode path: lines and polygons drawn at once from a
// custom command, in order with the batched sprites around them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RenderTestFixture.h"
#include "core/Scene.h"
#include "gl/GLHeaders.h"
#include "nodes/Sprite.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::colorNear;
using tv2test::rgbNear;

namespace {

V3F_C4B_T2F vertex(float x, float y, const Color4B& c, float u = 0, float v = 0) {
    V3F_C4B_T2F out;
    out.vertices = Vec3(x, y, 0);
    out.colors = c;
    out.texCoords = Tex2F(u, v);
    return out;
}

// A node whose draw runs a function against the GL backend at execution.
class ImmediateNode : public Node {
public:
    static ImmediateNode* create(std::function<void(GLRenderBackend*, const Mat4&)> fn) {
        ImmediateNode* n = makeAutoreleased<ImmediateNode>();
        n->_fn = std::move(fn);
        return n;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        _command.init(_globalZOrder, transform, flags);
        _command.func = [this, renderer] {
            GLRenderBackend* gl = GLRenderBackend::from(renderer);
            ASSERT_NE(gl, nullptr);
            _fn(gl, _command.getModelView());
        };
        renderer->addCommand(&_command);
    }

private:
    std::function<void(GLRenderBackend*, const Mat4&)> _fn;
    CustomCommand _command;
};

class ImmediateModeTest : public tv2test::RenderSceneFixture {};

TEST_F(ImmediateModeTest, LineModesDrawTheirOutlines) {
    // The same four corners of a square, one pixel centres, in three modes.
    const auto corners = [](float x, float y, const Color4B& c) {
        return std::vector<V3F_C4B_T2F>{vertex(x + 0.5f, y + 0.5f, c), vertex(x + 10.5f, y + 0.5f, c),
                                        vertex(x + 10.5f, y + 10.5f, c), vertex(x + 0.5f, y + 10.5f, c)};
    };
    const auto loop = corners(4, 4, kRed), strip = corners(20, 4, kGreen), pairs = corners(36, 4, kBlue);
    scene->addChild(ImmediateNode::create([&](GLRenderBackend* gl, const Mat4& mv) {
        gl->drawImmediate(GL_LINE_LOOP, loop.data(), loop.size(), mv, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        gl->drawImmediate(GL_LINE_STRIP, strip.data(), strip.size(), mv, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        gl->drawImmediate(GL_LINES, pairs.data(), pairs.size(), mv, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }));
    renderFrame();
    // Bottom edges: every mode draws the first segment.
    EXPECT_TRUE(rgbNear(pixel(9, 4), kRed));
    EXPECT_TRUE(rgbNear(pixel(25, 4), kGreen));
    EXPECT_TRUE(rgbNear(pixel(41, 4), kBlue));
    // Right edges: the loop and the strip; GL_LINES pairs (0,1) and (2,3) only.
    EXPECT_TRUE(rgbNear(pixel(14, 9), kRed));
    EXPECT_TRUE(rgbNear(pixel(30, 9), kGreen));
    EXPECT_TRUE(rgbNear(pixel(46, 9), kBlack));
    // Top edges: all three.
    EXPECT_TRUE(rgbNear(pixel(9, 14), kRed));
    EXPECT_TRUE(rgbNear(pixel(25, 14), kGreen));
    EXPECT_TRUE(rgbNear(pixel(41, 14), kBlue));
    // Left edge closes only the loop.
    EXPECT_TRUE(rgbNear(pixel(4, 9), kRed));
    EXPECT_TRUE(rgbNear(pixel(20, 9), kBlack));
    EXPECT_TRUE(rgbNear(pixel(36, 9), kBlack));
    // Inside stays empty.
    EXPECT_TRUE(rgbNear(pixel(9, 9), kBlack));
    EXPECT_EQ(backend()->getFrameStats().immediateDraws, 3u);
}

TEST_F(ImmediateModeTest, PolygonsFollowTheModelViewAndMayBeTextured) {
    Texture2D* green = solidTexture(2, 2, kGreen);
    const std::vector<V3F_C4B_T2F> triangle = {vertex(0, 0, kRed), vertex(8, 0, kRed), vertex(0, 8, kRed)};
    // A textured quad as two triangles; the white vertex colour leaves the texel.
    const Color4B w(255, 255, 255, 255);
    const std::vector<V3F_C4B_T2F> quad = {vertex(0, 0, w, 0, 0), vertex(8, 0, w, 1, 0), vertex(8, 8, w, 1, 1),
                                           vertex(0, 0, w, 0, 0), vertex(8, 8, w, 1, 1), vertex(0, 8, w, 0, 1)};
    ImmediateNode* node = ImmediateNode::create([&](GLRenderBackend* gl, const Mat4& mv) {
        gl->drawImmediate(GL_TRIANGLES, triangle.data(), triangle.size(), mv, BlendFunc::DISABLE);
        const Mat4 moved = mv * Mat4::translation(20, 0, 0);
        gl->drawImmediate(GL_TRIANGLES, quad.data(), quad.size(), moved, BlendFunc::DISABLE, green->getName());
    });
    node->setPosition(10, 30);
    node->setScale(2);  // the triangle covers 10..26 x 30..46
    scene->addChild(node);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(12, 32), kRed));
    EXPECT_TRUE(rgbNear(pixel(20, 32), kRed));
    EXPECT_TRUE(rgbNear(pixel(24, 44), kBlack)) << "beyond the hypotenuse";
    EXPECT_TRUE(rgbNear(pixel(9, 32), kBlack));
    // (20, 0) in the node's space is (50, 30) on screen: 16 pixels of green.
    EXPECT_TRUE(rgbNear(pixel(52, 32), kGreen));
    EXPECT_TRUE(rgbNear(pixel(63, 45), kGreen));
    EXPECT_TRUE(rgbNear(pixel(48, 40), kBlack));
}

TEST_F(ImmediateModeTest, DrawsInOrderWithTheBatchedSpritesAroundIt) {
    // Two sprites of one texture would merge into one draw; the immediate
    // polygon between them must land between them, not after both.
    Texture2D* red = solidTexture(2, 2, kRed);
    auto sprite = [&](float x) {
        place(Sprite::createWithTexture(red), x, 8)->setScale(8);  // 16x16
    };
    sprite(8);
    const std::vector<V3F_C4B_T2F> cover = {vertex(4, 4, kBlue),  vertex(40, 4, kBlue),  vertex(40, 28, kBlue),
                                            vertex(4, 4, kBlue),  vertex(40, 28, kBlue), vertex(4, 28, kBlue)};
    scene->addChild(ImmediateNode::create([&](GLRenderBackend* gl, const Mat4& mv) {
        gl->drawImmediate(GL_TRIANGLES, cover.data(), cover.size(), mv, BlendFunc::DISABLE);
    }));
    sprite(20);  // overlaps the cover's right half
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(12, 16), kBlue)) << "the first sprite is under the cover";
    EXPECT_TRUE(rgbNear(pixel(30, 16), kRed)) << "the second sprite is over it";
    EXPECT_TRUE(rgbNear(pixel(6, 6), kBlue));
    EXPECT_EQ(backend()->getFrameStats().drawCalls, 3u);

    // Nothing to draw is no draw at all.
    scene->removeAllChildren();
    scene->addChild(ImmediateNode::create([&](GLRenderBackend* gl, const Mat4& mv) {
        gl->drawImmediate(GL_TRIANGLES, cover.data(), 0, mv, BlendFunc::DISABLE);
        gl->drawImmediate(GL_LINES, nullptr, 2, mv, BlendFunc::DISABLE);
    }));
    renderFrame();
    EXPECT_EQ(backend()->getFrameStats().immediateDraws, 0u);
    EXPECT_TRUE(rgbNear(pixel(12, 16), kBlack));
}

}  // namespace
