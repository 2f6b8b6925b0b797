// The fusion presentation drawers over a scene's element caches: a number
// updated in place, the layout form's corner and colour, the caption drawn
// once, the arrow made once, and the picture over a layout entry.
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "scene/GameScene.h"
#include "scene/MixPlayUtil.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Checks that the MixPlayUtil drawers look an element up before they make one. Each number,
// caption or arrow is kept in the scene's cache under a pair of names, and a second call with the
// same pair must return to that element and add no child to the layer. What the second call
// changes differs: a number takes the new text, place and colour, while an arrow keeps its first
// size and position. The tests therefore draw once, hide the element, draw again with other values
// and compare. A picture instead takes its place and size from an entry in the scene's layout
// list.
constexpr int kLayer = 20;

class MixPlayUtilTest : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        scene = RefPtr<GameScene>(new GameScene());
    }
    // Lets go of the scene while the base fixture's layers still stand, and empties the sprite
    // frame cache, a shared instance whose names would otherwise carry over into the next test.
    void TearDown() override {
        scene.reset();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        tv2test::GameLayersFixture::TearDown();
    }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }
    // A white frame of the size under the name; false without GL.
    static bool addFrame(const char* name, int width, int height) {
        Texture2D* image = tv2test::RenderTestFixture::solidTexture(width, height, Color4B(255, 255, 255, 255));
        // Passes a missing texture on as false, so the caller's ASSERT_TRUE stops the test before
        // it draws with a frame that was not added.
        if (!image) return false;
        // The frame covers the whole texture, so its size is exactly width by height. The scales
        // expected in the tests are worked out from that.
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(image, Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
            name);
        return true;
    }
    RefPtr<GameScene> scene;
};

TEST_F(MixPlayUtilTest, ASecondNumberUnderTheSameNameUpdatesTheFirstLabel) {
    BitmapLabelEx* first = MixPlayUtil::drawStatusNumV3(scene.get(), kLayer, "mix", "hp", 10, 20, Vec2(0, 1), "100",
                                                        Color3B(255, 0, 0), 2.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), layer());
    EXPECT_EQ(scene->getCacheBitmapLabelEx("mix", "hp"), first);
    EXPECT_EQ(first->getString(), "100");
    EXPECT_FLOAT_EQ(first->getScale(), 2.0f);
    EXPECT_EQ(first->getFontFile(), "font/common_num22_font.fnt");
    // Hidden so that the next draw has to show the label again; otherwise the visibility check
    // below would pass without it.
    first->setVisible(false);

    BitmapLabelEx* again =
        MixPlayUtil::drawStatusNumV3(scene.get(), kLayer, "mix", "hp", 30, 40, Vec2(0, 1), "250", Color3B(0, 0, 255));
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->getString(), "250");
    EXPECT_EQ(first->getPositionUI(), Vec2(30, 40));
    EXPECT_EQ(first->getColor(), Color3B(0, 0, 255));
    // None of the arguments passed is a 5, so this order is the drawer's own.
    EXPECT_EQ(first->getLocalZOrder(), 5);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(layer()->getChildrenCount(), 1u);

    // The same group with another name is another key, so "atk" gets its own label and does not
    // overwrite "hp".
    BitmapLabelEx* other =
        MixPlayUtil::drawStatusNumV3(scene.get(), kLayer, "mix", "atk", 0, 0, Vec2(0, 1), "9", Color3B(0, 0, 0));
    EXPECT_NE(other, first);
}

TEST_F(MixPlayUtilTest, TheLayoutFormSitsOnTheRightBottomCornerInBlack) {
    const RefPtr<LayoutCache> box = adoptRef(new LayoutCache(Rect(100, 200, 50, 30), 18));
    BitmapLabelEx* label = MixPlayUtil::drawStatusNumV3(scene.get(), kLayer, "mix", "def", box.get(), "77");
    ASSERT_NE(label, nullptr);
    // The corner is the box's origin plus its size: 100 + 50 = 150 and 200 + 30 = 230. The anchor
    // of 1,0 puts the label's own right bottom corner there, so longer numbers grow to the left
    // and stay inside the edge.
    EXPECT_EQ(label->getPositionUI(), Vec2(150, 230));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 0));
    // This call passed neither colour nor scale, so black and 1.0 are the defaults of the layout
    // form.
    EXPECT_EQ(label->getColor(), Color3B(0, 0, 0));
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    MixPlayUtil::drawStatusNumV3(scene.get(), kLayer, "mix", "def", box.get(), "78", Color3B(0, 255, 0));
    EXPECT_EQ(label->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(label->getString(), "78");
}

TEST_F(MixPlayUtilTest, TheCaptionIsDrawnOnceAndShownOnEveryCall) {
    const RefPtr<LayoutCache> box = adoptRef(new LayoutCache(Rect(12, 34, 200, 20), 16));
    MixPlayUtil::drawStatusLabel(scene.get(), kLayer, "mix", "caption", box.get(), "HP", Color3B(255, 255, 255));
    StringLabelList* caption = scene->getCacheStringLabelList("mix", "caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    // Counted after the first draw, so the check does not depend on how many children one caption
    // takes.
    const size_t children = layer()->getChildrenCount();
    caption->setVisible(false);
    MixPlayUtil::drawStatusLabel(scene.get(), kLayer, "mix", "caption", box.get(), "ATK", Color3B(255, 255, 255));
    EXPECT_EQ(scene->getCacheStringLabelList("mix", "caption"), caption);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(layer()->getChildrenCount(), children);
}

TEST_F(MixPlayUtilTest, AnArrowDrawnAgainKeepsItsFirstSizeAndPosition) {
    TV2_REQUIRE_GL();
    ASSERT_TRUE(addFrame("arrow_r.png", 40, 20));
    MixPlayUtil::drawArrow(scene.get(), kLayer, "mix", "arrow", 10, 50, 80, 25.5f);
    GameSprite* arrow = scene->getCacheSprite("mix", "arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), layer());
    EXPECT_EQ(arrow->getAnchorPoint(), Vec2(0, 1));
    // The arrow is stretched from its 40 by 20 frame: 80 / 40 = 2 across and 25.5 / 20 = 1.275
    // down.
    EXPECT_FLOAT_EQ(arrow->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(arrow->getScaleY(), 25.5f / 20);
    // The shown height of 25.5 is cut to 25 before it is subtracted, so 50 + 25.5 - 25 leaves 50.5
    // and not 50.
    EXPECT_EQ(arrow->getPositionUI(), Vec2(10, 50.5f));  // y + h - the whole shown height (25)
    arrow->setVisible(false);

    // Place and size all differ from the first call. Had they been applied, the X scale would now
    // be 10 / 40 = 0.25.
    MixPlayUtil::drawArrow(scene.get(), kLayer, "mix", "arrow", 300, 400, 10, 10);
    EXPECT_EQ(scene->getCacheSprite("mix", "arrow"), arrow);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FLOAT_EQ(arrow->getScaleX(), 2.0f);
    EXPECT_EQ(arrow->getPositionUI(), Vec2(10, 50.5f));
    EXPECT_EQ(layer()->getChildrenCount(), 1u);
}

TEST_F(MixPlayUtilTest, APictureCoversItsLayoutEntry) {
    TV2_REQUIRE_GL();
    ASSERT_TRUE(addFrame("mix_bg.png", 20, 10));
    // The entry is looked up by name, and without one there is no place to draw at, so the caller
    // gets null and has to check for it.
    EXPECT_EQ(MixPlayUtil::drawImg(scene.get(), "bg", "mix_bg.png", kLayer, 0, 0, 3), nullptr) << "no layout entry";
    scene->getLayoutCacheList()->addLayout("bg", Rect(5, 6, 60, 40), 0);
    GameSprite* picture = MixPlayUtil::drawImg(scene.get(), "bg", "mix_bg.png", kLayer, 7, 8, 3);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), layer());
    EXPECT_EQ(picture->getLocalZOrder(), 3);
    // The place is the layout entry's 5,6; the 7 and 8 passed to the call do not show in it. The
    // scales below stretch the 20 by 10 frame over the entry's 60 by 40, giving 3 and 4.
    EXPECT_EQ(picture->getPositionUI(), Vec2(5, 6));
    EXPECT_FLOAT_EQ(picture->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 4.0f);
    EXPECT_EQ(scene->getCacheSprite("", ""), nullptr);
}

}  // namespace
