#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "PlistWriter.h"
#include "RenderTestFixture.h"
#include "core/Scene.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "render/GLRenderBackend.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::colorNear;
using tv2test::rgbNear;

namespace {

using tv2test::rgbaOf;

class SpriteTest : public tv2test::RenderSceneFixture {
protected:
    // 2x2 texture: top row red, green; bottom row blue, white.
    Texture2D* quadrants() { return makeTexture(2, 2, rgbaOf({kRed, kGreen, kBlue, kWhite})); }

    Sprite* show(Sprite* s, float x, float y, float scale = 1) {
        s->setScale(scale);
        return place(s, x, y);
    }
};

TEST_F(SpriteTest, TextureIsDrawnUprightAndFlipsMirrorIt) {
    show(Sprite::createWithTexture(quadrants()), 0, 0, 8);  // 16x16 at the origin
    Sprite* fx = show(Sprite::createWithTexture(quadrants()), 24, 0, 8);
    fx->setFlippedX(true);
    Sprite* fy = show(Sprite::createWithTexture(quadrants()), 0, 24, 8);
    fy->setFlippedY(true);
    renderFrame();
    // Upright: the image's top row at the top.
    EXPECT_TRUE(rgbNear(pixel(4, 12), kRed));
    EXPECT_TRUE(rgbNear(pixel(12, 12), kGreen));
    EXPECT_TRUE(rgbNear(pixel(4, 4), kBlue));
    EXPECT_TRUE(rgbNear(pixel(12, 4), kWhite));
    EXPECT_TRUE(rgbNear(pixel(28, 12), kGreen)) << "flipped x";
    EXPECT_TRUE(rgbNear(pixel(36, 4), kBlue)) << "flipped x";
    EXPECT_TRUE(rgbNear(pixel(4, 36), kBlue)) << "flipped y: the bottom row on top";
    EXPECT_TRUE(rgbNear(pixel(12, 28), kGreen)) << "flipped y";
}

TEST_F(SpriteTest, ContentSizeStretchesTheQuad) {
    Sprite* s = show(Sprite::createWithTexture(quadrants()), 8, 8);
    EXPECT_EQ(s->getContentSize(), Size(2, 2));
    s->setContentSize(Size(32, 16));
    const V3F_C4B_T2F_Quad& q = s->getQuad();
    EXPECT_EQ(q.bl.vertices, Vec3(0, 0, 0));
    EXPECT_EQ(q.tr.vertices, Vec3(32, 16, 0));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(9, 23), kRed));
    EXPECT_TRUE(rgbNear(pixel(39, 9), kWhite));
    EXPECT_TRUE(rgbNear(pixel(40, 9), kBlack)) << "ends at 8 + 32";
    EXPECT_TRUE(rgbNear(pixel(9, 24), kBlack)) << "ends at 8 + 16";
}

TEST_F(SpriteTest, TrimmedRectSitsAtItsOffsetInsideTheUntrimmedSize) {
    Texture2D* t = solidTexture(16, 16, kWhite);
    Sprite* s = Sprite::createWithTexture(t);
    // A 4x6 piece of a 10x10 original whose centre lies (2, -1) from the original's centre.
    SpriteFrame* frame = SpriteFrame::createWithTexture(t, Rect(0, 0, 4, 6), false, Vec2(2, -1), Size(10, 10));
    s->setSpriteFrame(frame);
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    EXPECT_EQ(s->getOffsetPosition(), Vec2(5, 1));  // (10-4)/2 + 2, (10-6)/2 - 1
    EXPECT_EQ(s->getQuad().bl.vertices, Vec3(5, 1, 0));
    EXPECT_EQ(s->getQuad().tr.vertices, Vec3(9, 7, 0));
    EXPECT_TRUE(s->isFrameDisplayed(frame));
    // Flipping mirrors the offset too.
    s->setFlippedX(true);
    EXPECT_EQ(s->getQuad().bl.vertices, Vec3(1, 1, 0));
    // Stretching to twice the size doubles offset and piece alike.
    s->setFlippedX(false);
    s->setContentSize(Size(20, 20));
    EXPECT_EQ(s->getQuad().bl.vertices, Vec3(10, 2, 0));
    EXPECT_EQ(s->getQuad().tr.vertices, Vec3(18, 14, 0));
}

// A 4x2 picture (top: red | green, bottom: blue | white, each 2x1) stored
// rotated in a sheet: turned 90 degrees clockwise it is 2 wide and 4 tall.
TEST_F(SpriteTest, RotatedFrameFromASheetIsDrawnUpright) {
    // Sheet 8x8, the rotated piece at texel (4, 2): column 5 holds the top
    // row of the picture, column 4 the bottom row.
    std::vector<Color4B> sheet(64, Color4B(40, 40, 40, 255));
    auto put = [&](int x, int y, const Color4B& c) { sheet[size_t(y * 8 + x)] = c; };
    for (int y = 2; y < 4; ++y) put(5, y, kRed), put(4, y, kBlue);
    for (int y = 4; y < 6; ++y) put(5, y, kGreen), put(4, y, kWhite);
    tv2test::ScopedTempDir dir;
    ASSERT_TRUE(tv2test::writePNG(dir.file("ui.png"), 8, 8, 4, rgbaOf(sheet)));
    using tv2test::plistBool;
    using tv2test::plistString;
    auto d = [](PlistValue::Dictionary v) { return PlistValue::makeDictionary(std::move(v)); };
    const PlistValue plist = d({
        {"frames", d({{"flag.png", d({{"frame", plistString("{{4,2},{4,2}}")},
                                        {"offset", plistString("{0,0}")},
                                        {"rotated", plistBool(true)},
                                        {"sourceSize", plistString("{4,2}")}})}})},
        {"metadata", d({{"format", tv2test::plistInt(2)}, {"textureFileName", plistString("ui.png")}})},
    });
    ASSERT_TRUE(tv2test::writeFile(dir.file("ui.plist"), tv2test::writePlist(plist)));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("ui.plist")));
    Sprite* s = Sprite::createWithSpriteFrameName("flag.png");
    ASSERT_NE(s, nullptr);
    s->getTexture()->setAliasTexParameters();
    EXPECT_TRUE(s->isTextureRectRotated());
    EXPECT_EQ(s->getContentSize(), Size(4, 2));
    show(s, 8, 8, 8);  // 32 x 16 on screen
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(16, 20), kRed));
    EXPECT_TRUE(rgbNear(pixel(32, 20), kGreen));
    EXPECT_TRUE(rgbNear(pixel(16, 12), kBlue));
    EXPECT_TRUE(rgbNear(pixel(32, 12), kWhite));
    EXPECT_TRUE(rgbNear(pixel(41, 12), kBlack));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
}

TEST_F(SpriteTest, ColourFillWithoutTexture) {
    Sprite* s = Sprite::create();
    EXPECT_EQ(s->getTexture(), nullptr);
    s->setContentSize(Size(10, 6));
    s->setColor(Color3B(0, 200, 100));
    show(s, 4, 4);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(5, 5), {0, 200, 100, 0}));
    EXPECT_TRUE(rgbNear(pixel(13, 9), {0, 200, 100, 0}));
    EXPECT_TRUE(rgbNear(pixel(14, 9), kBlack));
    EXPECT_TRUE(rgbNear(pixel(5, 10), kBlack));
}

TEST_F(SpriteTest, VertexColoursPerCorner) {
    Sprite* s = Sprite::createWithTexture(solidTexture(2, 2, kWhite));
    s->setContentSize(Size(32, 32));
    s->setVertexColors(kRed, kGreen, kBlue, kWhite);
    show(s, 0, 0);
    renderFrame();
    // Colours blend between the corners; each corner pixel is close to its own.
    EXPECT_TRUE(colorNear(pixel(0, 0), {248, 0, 8, 255}, 12));
    EXPECT_TRUE(colorNear(pixel(31, 0), {8, 248, 0, 255}, 12));
    EXPECT_TRUE(colorNear(pixel(0, 31), {8, 8, 248, 255}, 12));
    EXPECT_TRUE(colorNear(pixel(31, 31), {255, 255, 255, 255}, 12));
    // Opacity still applies on top, and clearing goes back to one colour.
    s->setOpacity(0);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(31, 31), kBlack));
    s->setOpacity(255);
    s->clearVertexColors();
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(0, 0), kWhite));
}

TEST_F(SpriteTest, DisplayedColourAndOpacityCascadeIntoTheVertices) {
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 255));
    Sprite* straight = Sprite::createWithTexture(solidTexture(2, 2, kWhite));
    Sprite* premultiplied = Sprite::createWithTexture(solidTexture(2, 2, kWhite, true));
    parent->addChild(straight);
    parent->addChild(premultiplied);
    straight->setColor(Color3B(255, 255, 0));
    EXPECT_EQ(straight->getQuad().bl.colors, Color4B(255, 0, 0, 128));
    EXPECT_EQ(premultiplied->getQuad().tr.colors, Color4B(128, 0, 128, 128)) << "colour times opacity";
    EXPECT_EQ(straight->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(premultiplied->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    // A blend chosen by hand survives a texture change.
    straight->setBlendFunc(BlendFunc::ADDITIVE);
    straight->setTexture(solidTexture(2, 2, kWhite, true));
    EXPECT_EQ(straight->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_EQ(straight->getQuad().bl.colors, Color4B(128, 0, 0, 128)) << "now premultiplied";
}

TEST_F(SpriteTest, TextureCoordinatesOfARotatedSubRectangle) {
    Texture2D* t = solidTexture(16, 8, kWhite);
    Sprite* s = Sprite::createWithTexture(t, Rect(4, 2, 6, 2), true);  // covers 2 x 6 texels at (4, 2)
    const V3F_C4B_T2F_Quad& q = s->getQuad();
    auto eq = [](const Tex2F& a, float u, float v) { return std::abs(a.u - u) < 1e-6f && std::abs(a.v - v) < 1e-6f; };
    EXPECT_TRUE(eq(q.bl.texCoords, 4 / 16.f, 2 / 8.f));
    EXPECT_TRUE(eq(q.br.texCoords, 4 / 16.f, 8 / 8.f));
    EXPECT_TRUE(eq(q.tl.texCoords, 6 / 16.f, 2 / 8.f));
    EXPECT_TRUE(eq(q.tr.texCoords, 6 / 16.f, 8 / 8.f));
    EXPECT_EQ(s->getContentSize(), Size(6, 2));
}

TEST_F(SpriteTest, BatchNodeDrawsAllItsSpritesInOneCall) {
    Texture2D* t = quadrants();
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(t, 2);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);
    for (int i = 0; i < 4; ++i) {
        place(Sprite::createWithTexture(t), float(i) * 12, 0, batch)->setScale(4);
    }
    // A nested child with negative z goes in before its parent, still in the batch.
    Sprite* nested = Sprite::createWithTexture(t);
    nested->setAnchorPoint(Vec2());
    nested->setPosition(0, 4);  // in the first sprite's space: scaled by it
    batch->getChildren().at(0)->addChild(nested, -1);
    // Not a sprite of the batch's texture: refused.
    batch->addChild(Sprite::createWithTexture(solidTexture(2, 2, kWhite)));
    batch->addChild(Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 4u);

    renderFrame();
    EXPECT_EQ(batch->getQuadCount(), 5u);
    EXPECT_GE(batch->getCapacity(), 5u) << "grew past its first capacity";
    EXPECT_EQ(backend()->getFrameStats().drawCalls, 1u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(rgbNear(pixel(i * 12 + 1, 1), kBlue)) << i;
        EXPECT_TRUE(rgbNear(pixel(i * 12 + 6, 1), kWhite)) << i;
    }
    // The nested one: 16..24 high (4 * 4 up, 8 tall), left of the first sprite's top.
    EXPECT_TRUE(rgbNear(pixel(1, 23), kRed));
    EXPECT_TRUE(rgbNear(pixel(1, 25), kBlack));
}

}  // namespace
