// Stencil clipping and render textures, drawn and read back.
#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "core/Layer.h"
#include "core/Scene.h"
#include "gl/GLHeaders.h"
#include "image/Image.h"
#include "nodes/ClippingNode.h"
#include "nodes/DrawNode.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::colorNear;
using tv2test::rgbNear;

namespace {

// Builds a stencil from one filled rectangle in the clipping node's own coordinates. Its upper
// edges are exclusive once rasterised: rectStencil(16, 16, 48, 48) marks pixels 16 to 47 on both
// axes. The white fill has alpha 1 and serves only to mark, since the clipping node does not show
// it.
DrawNode* rectStencil(float x0, float y0, float x1, float y1) {
    DrawNode* d = DrawNode::create();
    d->drawSolidRect(Vec2(x0, y0), Vec2(x1, y1), Color4F(1, 1, 1, 1));
    return d;
}

using ClippingAndTargetTest = tv2test::RenderSceneFixture;

TEST_F(ClippingAndTargetTest, StencilClipsChildrenAndInvertedShowsTheRest) {
    ClippingNode* clip = ClippingNode::create(rectStencil(16, 16, 48, 48));
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    scene->addChild(clip);
    renderFrame();
    // The samples sit on the borders: 16 and 47 are the first and last marked pixels, 15 and 48
    // the first ones outside. An outline off by one pixel would show here.
    EXPECT_TRUE(rgbNear(pixel(32, 32), kRed));
    EXPECT_TRUE(rgbNear(pixel(16, 16), kRed));
    EXPECT_TRUE(rgbNear(pixel(47, 47), kRed));
    EXPECT_TRUE(rgbNear(pixel(15, 32), kBlack));
    EXPECT_TRUE(rgbNear(pixel(32, 48), kBlack));
    EXPECT_TRUE(rgbNear(pixel(32, 32 - 20), kBlack)) << "the stencil itself never shows";

    clip->setInverted(true);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(32, 32), kBlack));
    EXPECT_TRUE(rgbNear(pixel(8, 8), kRed));
    EXPECT_TRUE(rgbNear(pixel(56, 40), kRed));
    // Depth 0 after the frame means each level the node pushed was popped again. A leftover level
    // would clip whatever is drawn next.
    EXPECT_EQ(backend()->getStencilDepth(), 0);

    // Without a stencil: nothing, or everything when inverted.
    clip->setStencil(nullptr);
    // The node is still inverted from the step above, so this frame covers the "everything" case;
    // the flag is turned off afterwards for the "nothing" case.
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(32, 32), kRed));
    clip->setInverted(false);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(32, 32), kBlack));
}

// A clip sprite cut by a concave polygon: the stencil keeps the notch out.
TEST_F(ClippingAndTargetTest, ConcaveStencilCutsAlongItsOutline) {
    DrawNode* stencil = DrawNode::create();
    // A U opening upwards, its notch 24..40 wide from y = 24 up.
    const Vec2 u[8] = {Vec2(8, 8), Vec2(56, 8), Vec2(56, 56), Vec2(40, 56), Vec2(40, 24), Vec2(24, 24), Vec2(24, 56), Vec2(8, 56)};
    // The notch needs a real triangulation. A fan from the first point would contain the triangle
    // (8, 8), (56, 56), (40, 56), which covers (32, 40) in the middle of the notch.
    stencil->drawSolidPoly(u, 8, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    scene->addChild(clip);
    renderFrame();
    // (23, 50) is the last column left of the notch, (41, 50) lies just right of it, and (30, 23)
    // is the last row under its floor at y = 24.
    for (const auto& in : {Vec2(16, 48), Vec2(48, 48), Vec2(32, 16), Vec2(23, 50), Vec2(41, 50), Vec2(30, 23)})
        EXPECT_TRUE(rgbNear(pixel(int(in.x), int(in.y)), kRed)) << in.x << "," << in.y;
    // (25, 54) and (39, 25) lie just within the notch; (4, 32) and (32, 60) are beyond the outline
    // of the U.
    for (const auto& out : {Vec2(32, 40), Vec2(25, 54), Vec2(39, 25), Vec2(32, 30), Vec2(4, 32), Vec2(32, 60)})
        EXPECT_TRUE(rgbNear(pixel(int(out.x), int(out.y)), kBlack)) << out.x << "," << out.y;
    clip->setInverted(true);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(32, 40), kRed)) << "inverted: only the notch and the outside";
    EXPECT_TRUE(rgbNear(pixel(16, 48), kBlack));
}

// The outer stencil spans x 0..40 and the inner one 24..64, so only their overlap 24..40 may turn
// green. Sampling x = 20 and x = 44 catches a nested node that replaces the outer clip or ignores
// its own.
TEST_F(ClippingAndTargetTest, ClippingNodesNestAndDrawAfterThemIsUnclipped) {
    ClippingNode* outer = ClippingNode::create(rectStencil(0, 0, 40, 64));
    ClippingNode* inner = ClippingNode::create(rectStencil(24, 0, 64, 64));
    inner->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    outer->addChild(inner);
    scene->addChild(outer);
    // A sprite without a texture, drawn as a plain coloured 8x8 square over 56..64 on both axes.
    // That place is outside the outer stencil, so the square would vanish if the clip outlived its
    // node.
    Sprite* after = Sprite::create();
    after->setContentSize(Size(8, 8));
    after->setAnchorPoint(Vec2());
    after->setPosition(56, 56);
    after->setColor(Color3B(0, 0, 255));
    scene->addChild(after);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(30, 10), kGreen)) << "inside both";
    EXPECT_TRUE(rgbNear(pixel(20, 10), kBlack)) << "outside the inner";
    EXPECT_TRUE(rgbNear(pixel(44, 10), kBlack)) << "outside the outer";
    EXPECT_TRUE(rgbNear(pixel(60, 60), kBlue)) << "a sprite after the clipping nodes is not clipped";
}

TEST_F(ClippingAndTargetTest, AlphaThresholdUsesOnlyOpaqueTexelsOfTheStencil) {
    // 8x8 stencil picture: left half transparent, right half opaque.
    std::vector<uint8_t> px;
    // The colour is white everywhere and only the alpha differs, so nothing but the alpha can tell
    // the halves apart. Columns 0..3 have alpha 0, columns 4..7 alpha 255.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) px.insert(px.end(), {255, 255, 255, uint8_t(x < 4 ? 0 : 255)});
    Sprite* stencil = Sprite::createWithTexture(makeTexture(8, 8, px));
    // Scaled by 4 the 8 texels become 32 pixels: the transparent half lands on x 16..32, the
    // opaque half on 32..48. The samples at 20 and 44 take one from each.
    stencil->setScale(4);
    stencil->setPosition(32, 32);  // covers 16..48
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    scene->addChild(clip);

    renderFrame();
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    EXPECT_TRUE(rgbNear(pixel(20, 32), kRed)) << "threshold 1: the whole quad marks";
    EXPECT_TRUE(rgbNear(pixel(44, 32), kRed));

    // With a threshold below 1 the texel's alpha decides: 0 is under 0.5 and leaves no mark, 255
    // is over it and does.
    clip->setAlphaThreshold(0.5f);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(20, 32), kBlack)) << "transparent texels do not mark";
    EXPECT_TRUE(rgbNear(pixel(44, 32), kRed));
    EXPECT_TRUE(rgbNear(pixel(10, 32), kBlack));
}

TEST_F(ClippingAndTargetTest, RenderTextureDrawReadBackAndSavePNG) {
    RenderTexture* rt = RenderTexture::create(32, 16);
    ASSERT_NE(rt, nullptr);
    Sprite* s = Sprite::createWithTexture(solidTexture(4, 4, kRed));
    s->setAnchorPoint(Vec2());
    s->setPosition(2, 10);  // the top-left area of the 32x16 target
    // The sprite has no parent, so this reference keeps it alive until the queued commands have
    // run.
    RefPtr<Sprite> keep(s);

    Renderer* renderer = director()->getRenderer();
    rt->beginWithClear(0, 0, 1, 1);
    // Visited by hand with an identity transform, the sprite's position is in the target's
    // coordinates: it covers x 2..5 and y 10..13.
    s->visit(renderer, Mat4::identity(), 0);
    rt->end();
    tv2test::ScopedTempDir dir;
    int calls = 0;
    bool savedOk = false;
    std::string savedPath;
    // The return value only tells that the request was taken; the outcome arrives in the callback.
    // The callback refers to locals of this test, so the render has to happen before they go out
    // of scope.
    ASSERT_TRUE(rt->saveToFile(dir.file("rt.png"), [&](RenderTexture* from, const std::string& path, bool ok) {
        ++calls;
        savedOk = ok;
        savedPath = path;
        EXPECT_EQ(from, rt);
    }));
    EXPECT_EQ(calls, 0) << "saving waits for the render";
    renderer->render();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(savedOk);
    EXPECT_EQ(savedPath, dir.file("rt.png"));

    // Rows count from the bottom here. (3, 11) is in the square, (6, 11) is the first column to
    // its right and (3, 9) the row beneath it.
    EXPECT_TRUE(rgbNear(rt->readPixel(3, 11), kRed));
    EXPECT_TRUE(rgbNear(rt->readPixel(6, 11), kBlue));
    EXPECT_TRUE(rgbNear(rt->readPixel(3, 9), kBlue));
    EXPECT_TRUE(rgbNear(rt->readPixel(31, 0), kBlue));
    EXPECT_TRUE(rgbNear(tv2test::GLTestContext::readPixel(3, 11), kBlack)) << "the screen was not drawn on";

    // The PNG is top-down: the red square near the top-left corner.
    RefPtr<Image> image(Image::create());
    ASSERT_TRUE(image->initWithImageFile(dir.file("rt.png")));
    ASSERT_EQ(image->getWidth(), 32);
    ASSERT_EQ(image->getHeight(), 16);
    // The file may be loaded with or without an alpha channel, and the byte step between pixels
    // follows from that.
    const int channels = image->hasAlpha() ? 4 : 3;
    auto at = [&](int x, int y) {
        const uint8_t* p = image->getData() + (size_t(y) * 32 + size_t(x)) * size_t(channels);
        return Color4B(p[0], p[1], p[2], 255);
    };
    // Turns a bottom-up row into a top-down one: y = 11 of the 16 rows becomes 16 - 1 - 11 = 4.
    EXPECT_TRUE(rgbNear(at(3, 16 - 1 - 11), kRed));
    EXPECT_TRUE(rgbNear(at(3, 15), kBlue));
    EXPECT_TRUE(rgbNear(at(20, 8), kBlue));
}

TEST_F(ClippingAndTargetTest, RenderTextureShowsUprightOnScreenAndAutoDraws) {
    RenderTexture* rt = RenderTexture::create(16, 16);
    ASSERT_NE(rt, nullptr);
    // With auto draw on, the node clears its texture and draws its children into it during the
    // normal frame, with no begin and end by the caller.
    rt->setAutoDraw(true);
    rt->setClearColor(Color4F(0, 1, 0, 1));
    Sprite* child = Sprite::createWithTexture(solidTexture(4, 4, kRed));
    child->setAnchorPoint(Vec2());
    child->setPosition(0, 12);  // top-left of the target
    rt->addChild(child);
    rt->setAnchorPoint(Vec2());
    rt->setPosition(8, 8);
    scene->addChild(rt);
    renderFrame();
    // The target covers 8..23 on screen, so the child's rows 12..15 appear at 20..23. A picture
    // shown upside down would put red at (9, 10) instead.
    EXPECT_TRUE(rgbNear(pixel(9, 22), kRed)) << "top-left stays top left on screen";
    EXPECT_TRUE(rgbNear(pixel(9, 10), kGreen));
    EXPECT_TRUE(rgbNear(pixel(22, 22), kGreen));
    EXPECT_TRUE(rgbNear(pixel(30, 30), kBlack)) << "outside the target's sprite";
    EXPECT_TRUE(rgbNear(pixel(1, 30), kBlack)) << "the child did not draw on the screen itself";
}

TEST_F(ClippingAndTargetTest, RenderTextureDrawnAndSavedFromAnUpdateRendersInThatFrame) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    ASSERT_NE(rt, nullptr);
    RefPtr<RenderTexture> keepTarget(rt);
    Sprite* s = Sprite::createWithTexture(solidTexture(8, 8, kGreen));
    s->setAnchorPoint(Vec2());
    RefPtr<Sprite> keepSprite(s);
    tv2test::ScopedTempDir dir;
    int saved = 0;
    scene->scheduleOnce(
        [&](float) {
            rt->begin();
            // These commands are queued during the update, before the frame draws its scene, and
            // must still be there when the frame renders.
            s->visit(director()->getRenderer(), Mat4::identity(), 0);
            rt->end();
            // Adding the bool counts successful saves only, so a result of 1 means one callback
            // that reported success.
            rt->saveToFile(dir.file("u.png"), [&](RenderTexture*, const std::string&, bool ok) { saved += ok; });
        },
        0, "draw");
    renderFrame();  // enters the scene
    renderFrame();  // runs the update
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(rgbNear(rt->readPixel(4, 4), kGreen));
    RefPtr<Image> image(Image::create());
    EXPECT_TRUE(image->initWithImageFile(dir.file("u.png")));
}

TEST_F(ClippingAndTargetTest, ClippingInsideARenderTexture) {
    RenderTexture* rt = RenderTexture::create(20, 20);
    ASSERT_NE(rt, nullptr);
    ClippingNode* clip = ClippingNode::create(rectStencil(0, 0, 10, 20));
    // The layer fills the whole 20x20 target. Only the stencil, which ends at x = 10, can keep
    // (15, 5) black, so the target needs a stencil buffer of its own.
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 20, 20));
    RefPtr<Node> keep(clip);
    Renderer* renderer = director()->getRenderer();
    rt->beginWithClear(0, 0, 0, 1);
    clip->visit(renderer, Mat4::identity(), 0);
    rt->end();
    renderer->render();
    EXPECT_TRUE(rgbNear(rt->readPixel(5, 5), kRed));
    EXPECT_TRUE(rgbNear(rt->readPixel(15, 5), kBlack));
}

TEST_F(ClippingAndTargetTest, RenderTextureClearsDepthAndStencilToTheGivenValues) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    ASSERT_NE(rt, nullptr);
    Renderer* renderer = director()->getRenderer();
    struct Seen {
        // No clear value can be -1 for depth, as GL clamps it to 0..1, so a -1 left here shows
        // that the command did not run.
        GLfloat depth = -1;
        GLint stencil = -1;
        GLint depthBits = 0, stencilBits = 0;
    };
    // The command and the result are locals passed by address and reference. The render therefore
    // happens inside the lambda, before either goes away.
    auto clearAndLook = [&](float depth, int stencil) {
        Seen seen;
        CustomCommand look;
        look.init(0, Mat4::identity(), 0);
        look.func = [&seen] {  // runs inside the target, right after its clear
            glGetFloatv(GL_DEPTH_CLEAR_VALUE, &seen.depth);
            glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &seen.stencil);
            glGetIntegerv(GL_DEPTH_BITS, &seen.depthBits);
            glGetIntegerv(GL_STENCIL_BITS, &seen.stencilBits);
        };
        rt->beginWithClear(0, 0, 0, 1, depth, stencil, renderer);
        renderer->addCommand(&look);
        rt->end();
        renderer->render();
        return seen;
    };
    const Seen set = clearAndLook(0.25f, 3);
    EXPECT_GT(set.depthBits, 0);
    EXPECT_GE(set.stencilBits, 8);
    EXPECT_FLOAT_EQ(set.depth, 0.25f);
    EXPECT_EQ(set.stencil, 3);
    // A second pass with other values shows that the first pair does not stick to the target.
    const Seen plain = clearAndLook(1.0f, 0);
    EXPECT_FLOAT_EQ(plain.depth, 1.0f);
    EXPECT_EQ(plain.stencil, 0);
    EXPECT_TRUE(rgbNear(rt->readPixel(4, 4), kBlack));
}

TEST_F(ClippingAndTargetTest, RenderTextureNeedsAContextAndAPositiveSize) {
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    // The size is valid in the next call, so the missing context is the only reason left for a
    // null result.
    tv2test::GLTestContext::acquire()->releaseCurrent();
    EXPECT_EQ(RenderTexture::create(8, 8), nullptr);
    // Takes the context back, so the teardown and later tests do not run without one.
    ASSERT_NE(tv2test::GLTestContext::acquire(), nullptr);
}

}  // namespace
