// A game layer's scissor drawn on GL ES: its children show only inside its
// clip rectangle, and the scissor is off again for the next layer.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/Scene.h"
#include "nodes/SpriteBatchNode.h"
#include "render/GLRenderBackend.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;

namespace {

// Draws fills through numbered layers in a 64x64 window and samples pixels on both sides of each
// clip edge. Layers are created in SetUp, attached to a running scene by the test, and dropped in
// TearDown, because the manager is a shared instance. Clip rectangles are given in UI points with
// y downwards, while pixels and node positions count y upwards, so each rectangle is flipped
// before it is compared. The last test needs no scene and only reads opacities back.
class GameLayerClipTest : public tv2test::GameRenderTestFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        manager()->init(LayerManager::LAYER_COUNT);
    }
    void TearDown() override {
        manager()->init(0);
        tv2test::GameRenderTestFixture::TearDown();
    }
    static LayerManager* manager() { return LayerManager::getInstance(); }

    // A fill over the whole 64x64 window, whatever the layer's offset.
    static GameSprite* windowFill(GameLayer* layer, const Color4B& color) {
        GameSprite* fill = GameSprite::createFill(kSize, kSize, Color3B(color.r, color.g, color.b));
        fill->setAnchorPoint(Vec2());
        // Negating the layer's position cancels its offset: a layer at x -288 gets its fill at
        // 288, which is window x 0.
        fill->setPosition(-layer->getPosition());
        layer->addChild(fill);
        return fill;
    }
};

TEST_F(GameLayerClipTest, ChildrenShowOnlyInsideTheClipRectangle) {
    Scene* scene = runScene(Scene::create());
    manager()->addToScene(scene);
    GameLayer* clipped = manager()->get(20);
    ASSERT_EQ(clipped->getPosition().x, -288.0f) << "a 64-wide window: (64 - 640) / 2";
    windowFill(clipped, kRed);
    // UI x 304 is window x 16 after the offset; UI y 8..24 is GL y 40..56.
    clipped->setClip(304, 8, 32, 16);
    renderFrame();

    ASSERT_NE(backend(), nullptr);
    EXPECT_TRUE(rgbNear(pixel(20, 44), kRed)) << "inside";
    // The clip spans x 16 to 47 and y 40 to 55, so (47, 55) is its last pixel; the four probes
    // after this one each leave it on one side.
    EXPECT_TRUE(rgbNear(pixel(47, 55), kRed)) << "inside, top right corner";
    EXPECT_TRUE(rgbNear(pixel(15, 44), kBlack)) << "left of the clip";
    EXPECT_TRUE(rgbNear(pixel(48, 44), kBlack)) << "right of the clip";
    EXPECT_TRUE(rgbNear(pixel(20, 39), kBlack)) << "below the clip";
    EXPECT_TRUE(rgbNear(pixel(20, 56), kBlack)) << "above the clip";
    // Every scissor pushed while drawing has been popped again, so the next frame starts
    // unclipped.
    EXPECT_EQ(backend()->getScissorDepth(), 0u);
}

TEST_F(GameLayerClipTest, TheNextLayerDrawsUnclippedAndScrollingMovesTheContentNotTheClip) {
    Scene* scene = runScene(Scene::create());
    manager()->addToScene(scene);
    GameLayer* clipped = manager()->get(20);
    GameSprite* bar = GameSprite::createFill(8, 8, Color3B(0, 255, 0));
    bar->setAnchorPoint(Vec2());
    bar->setPosition(Vec2(288 + 16, 16));  // window (16, 16)..(24, 24)
    clipped->addChild(bar);
    // UI y 32 to 64 in a window 64 high flips to 0 to 32 counted from the bottom, and x 288 is
    // window x 0, so the lower half stays visible.
    clipped->setClip(288, 32, 64, 32);  // window y 0..32
    GameLayer* above = manager()->get(21);
    GameSprite* corner = GameSprite::createFill(8, 8, Color3B(0, 0, 255));
    corner->setAnchorPoint(Vec2());
    // The square covers window (50, 50) to (58, 58), above the clip's upper edge at 32, so it
    // would vanish if layer 20's scissor were still on.
    corner->setPosition(Vec2(288 + 50, 50));  // outside layer 20's clip
    above->addChild(corner);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(20, 20), kGreen));
    EXPECT_TRUE(rgbNear(pixel(53, 53), kBlue)) << "the scissor was switched off after layer 20";

    // Scrolled up by 12: the bar reaches y 28..36 and is cut at 32.
    clipped->setScrollHeight(0, 100);
    clipped->setScrollPosition(Vec2(0, 12));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(20, 30), kGreen));
    // The bar now reaches this row, so black here can only come from the clip.
    EXPECT_TRUE(rgbNear(pixel(20, 34), kBlack)) << "the clip stays put while the content scrolls";
    // This pixel was green before scrolling; the bar's lower edge has moved from 16 to 28 and left
    // it empty.
    EXPECT_TRUE(rgbNear(pixel(20, 20), kBlack));
}

TEST_F(GameLayerClipTest, SpriteBatchOpacityIsItsBrightestChild) {
    Texture2D* texture = solidTexture(4, 4, kWhite);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    ASSERT_NE(batch, nullptr);
    // With no child to ask, the answer is 0 and not the opaque 255.
    EXPECT_EQ(manager()->getNodeOpacity(batch), 0) << "no children";
    // Children of a batch must use the batch's own texture, so both sprites are made from it.
    GameSprite* a = GameSprite::createWithTexture(texture);
    GameSprite* b = GameSprite::createWithTexture(texture);
    batch->addChild(a);
    batch->addChild(b);
    // Setting the batch's opacity hands the value on to its children.
    manager()->setNodeOpacity(batch, 100);
    EXPECT_EQ(a->getOpacity(), 100);
    b->setOpacity(150);
    // The children stand at 100 and 150, and the larger value is reported.
    EXPECT_EQ(manager()->getNodeOpacity(batch), 150);
}

}  // namespace
