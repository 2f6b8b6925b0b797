// Bitmap fonts through the UI caches on GL ES: batch nodes shared per font,
// layer and z; the scene's cached bitmap labels on layout rectangles; the
// reward count after a text; a view's cached bitmap label on one layer at a
// time.
#include <gtest/gtest.h>

#include <string>

#include "../lib/cri/CriWorld.h"
#include "BitmapFontFixture.h"
#include "GameWorld.h"
#include "core/Scene.h"
#include "nodes/SpriteBatchNode.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "lib/cri/TextureLoader.h"
#include "ui/BaseView.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/FontInfo.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

constexpr int kLayer = 20;
constexpr int kFont = 3;  // font/common_num18_font

// A BaseView with nothing added, enough to reach the label cache a view carries. create() hands
// back an autoreleased view, so a test that goes on using it holds it in a RefPtr.
class PlainView : public BaseView {
public:
    static PlainView* create() {
        auto* view = new PlainView();
        view->init();
        view->autorelease();
        return view;
    }
};

// Packs the digits font into an archive under the names of a standard font, so both the calls that
// take a font index and those that take kTable and kImage find the same glyphs.
class BitmapLabelCacheTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        // A skipped base set-up leaves the world and the layers unopened. TearDown makes the same
        // check, so it closes only what was opened here.
        if (IsSkipped()) return;
        Screen::setWindowSize(0, 0);
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The archive has to be written before it is bound, and the bind waits until it is done,
        // so a test body can load the font at once.
        world.pack("font.cpk", {{"font/common_num18_font.fnt", uitest::digitsFnt(), "", ""},
                                {"font/common_num18_font.png", uitest::digitsPagePNG(), "", ""}});
        FileManager::shared()->bindCpkAndWait("font.cpk");
        tv2test::GameWorld::openLayers(scene);
        game = RefPtr<GameScene>(new GameScene());
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Taken down in the reverse order of SetUp: the scene with its cached labels goes
            // first, then the layers those labels sit on, then the archive.
            game.reset();
            tv2test::GameWorld::closeLayers();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    static GameLayer* layer(int id = kLayer) { return LayerManager::getInstance()->get(id); }
    static constexpr const char* kTable = "font/common_num18_font.fnt";
    static constexpr const char* kImage = "font/common_num18_font.png";

    critest::CriWorld world;
    RefPtr<GameScene> game;
};

// The cache key is made of font, layer and z, so font 3 on layer 20 at z 5 is
// BitmapLabelUtil_3_20_5. Asking again with the same three must give the same node without a
// second addChild.
TEST_F(BitmapLabelCacheTest, OneBatchNodePerFontLayerAndZAddedToTheLayerOnce) {
    SpriteBatchNode* first = BitmapLabelUtil::getOrCreateSpriteBatchNode(kFont, kLayer, 5, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BitmapLabelUtil::getOrCreateSpriteBatchNode(kFont, kLayer, 5, 0), first);
    EXPECT_EQ(first->getParent(), layer());
    EXPECT_EQ(first->getLocalZOrder(), 5);
    EXPECT_EQ(layer()->getChildrenCount(), 1u) << "added once";
    EXPECT_EQ(first->getCapacity(), 64u) << "capacity 0 means 64";
    EXPECT_EQ(UICacheList::shared()->getBatchNode("BitmapLabelUtil_3_20_5"), first);
    EXPECT_NE(BitmapLabelUtil::getOrCreateSpriteBatchNode(kFont, kLayer, 6, 10), first) << "another z, another node";

    // Deeper in the layer's subtree still counts as on the layer.
    Node* holder = Node::create();
    layer(kLayer + 1)->addChild(holder);
    // Stored under the very key the utility builds for font 3, layer 21, z 0. The lookup below
    // therefore finds this node, and must leave it under holder instead of moving it to the layer
    // itself.
    SpriteBatchNode* nested = BitmapLabelUtil::createSpriteBatchNode(kFont, kLayer + 1, "BitmapLabelUtil_3_21_0", 8);
    ASSERT_NE(nested, nullptr);
    holder->addChild(nested);
    EXPECT_EQ(BitmapLabelUtil::getOrCreateSpriteBatchNode(kFont, kLayer + 1, 0, 0), nested);
    EXPECT_EQ(nested->getParent(), holder);

    EXPECT_EQ(BitmapLabelUtil::getOrCreateSpriteBatchNodeCacheKey(kFont, kLayer + 2, 1, 0), "BitmapLabelUtil_3_22_1");
    SpriteBatchNode* byKey = UICacheList::shared()->getBatchNode("BitmapLabelUtil_3_22_1");
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->getParent(), layer(kLayer + 2));
    // This variant returns the key instead of the node, so a repeated call is checked by the
    // layer's child count, which has to stay at 1.
    BitmapLabelUtil::getOrCreateSpriteBatchNodeCacheKey(kFont, kLayer + 2, 1, 0);
    EXPECT_EQ(layer(kLayer + 2)->getChildrenCount(), 1u);

    // FONT_COUNT is one past the last valid index, so no node is made for it. Index 0 is valid,
    // but its picture was not packed, which also ends in null.
    EXPECT_EQ(BitmapLabelUtil::createSpriteBatchNode(BitmapLabelUtil::FONT_COUNT, kLayer, "none", 0), nullptr);
    EXPECT_EQ(BitmapLabelUtil::createSpriteBatchNode(0, kLayer, "absent", 0), nullptr) << "no texture in the archive";
}

// The position is the rectangle's origin plus the offset, (100 + 4, 200 + 6). The scale is the
// rectangle's font size over the size passed in, 36 / 18 = 2.
TEST_F(BitmapLabelCacheTest, TheScenesCachedBitmapLabelSitsOnTheRectangleScaledToItsFontSize) {
    const LayoutCache rect(Rect(100, 200, 80, 30), 36);
    BitmapLabelEx* label = GraphicUtils::drawBitMapLabelExCache(game.get(), kLayer, "12", kTable, kImage, 18, &rect,
                                                                Vec2(4, 6), 3, "key", "num");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPositionUI(), Vec2(104, 206));
    EXPECT_FLOAT_EQ(label->getScale(), 2);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(label->getParent(), layer());
    EXPECT_EQ(game->getUICacheList()->getBitmapLabelEx("key", "num"), label);
    // The pair "key" and "num" picks the label. On a hit the new text and the zero offset are
    // ignored, so a caller who wants "99" shown has to set it on the returned label.
    EXPECT_EQ(GraphicUtils::drawBitMapLabelExCache(game.get(), kLayer, "99", kTable, kImage, 18, &rect, Vec2(), 3,
                                                   "key", "num"),
              label)
        << "the cached one comes back";
    EXPECT_EQ(label->getString(), "12");
}

TEST_F(BitmapLabelCacheTest, TheRewardCountFollowsTheLabelsText) {
    // The count takes its place from the text label, so without one there is nothing to place it
    // by and the result is null.
    EXPECT_EQ(GraphicUtils::drawRewardNumLabel(kLayer, 0, nullptr, 5, kTable, kImage), nullptr);
    StringLabelList* text = GraphicUtils::drawString(kLayer, "abc", 10, 40, 200, 20, Color3B(0, 0, 0), 1, 20, 0,
                                                     false, false, 0);
    BitmapLabelEx* count = GraphicUtils::drawRewardNumLabel(kLayer, 2, text, 5, kTable, kImage);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "X5");
    // With the text at x = 10 the count lands at 10 + 20 + 60 = 90, where the 60 comes from the
    // three characters of "abc" at 20 apiece. It keeps the text's y of 40.
    EXPECT_EQ(count->getPositionUI(), Vec2(10 + 20 + 20 * 3, 40));
    EXPECT_FLOAT_EQ(count->getScale(), 1);
    EXPECT_EQ(count->getAnchorPoint(), Vec2(0, 1));
}

// Both calls use the names "k" and "n", so they reach one cached label. The get form hands it over
// without a parent; the create form then puts it on layer 21 with the new place and text.
TEST_F(BitmapLabelCacheTest, AViewsBitmapLabelIsOnOneLayerAtATime) {
    RefPtr<PlainView> view = PlainView::create();
    BitmapLabelEx* label =
        view->getCacheBitmapLabelEx("k", "n", kLayer, 1, 10, 20, "12", 1, kTable, kImage, Vec2(0, 1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), nullptr) << "the get form detaches";
    BitmapLabelEx* shown =
        view->createCacheBitmapLabelEx("k", "n", kLayer + 1, 1, 30, 40, "21", 1, kTable, kImage, Vec2(0, 1));
    EXPECT_EQ(shown, label);
    EXPECT_EQ(shown->getParent(), layer(kLayer + 1));
    EXPECT_EQ(shown->getPositionUI(), Vec2(30, 40));
    EXPECT_EQ(shown->getString(), "21") << "glyphs rebuilt from the new text";
    // Two and not four: the glyphs of "12" are dropped before those of "21" are added.
    EXPECT_EQ(shown->getGlyphSprites().size(), 2u);
}

}  // namespace
