// Touch rectangles with the screen's start offsets, the pixel test over a
// picture with transparent corners, and the font and line counts that fit a
// text to its slot, zero widths and sizes included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "common/CommonUtils.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "rules/GameUtils.h"
#include "player/UserFontSetting.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

class GameUtilsTouchRects : public tv2test::GameTestFixture {};

// The start offset is added to the touch before it is compared, and all four edges count as
// inside. With an offset of 44, x 156 becomes 200, the right edge of 100 + 100, while 157 becomes
// 201 and misses. On the left 56 becomes 100 and hits, while 55 becomes 99.
TEST_F(GameUtilsTouchRects, ThePointShiftedByTheScreenStartLiesInTheRectangleEdgesIncluded) {
    // A screen 88 narrower than the canvas starts 44 to its right.
    useView(552, 1136, 552, 1136, ResolutionPolicy::EXACT_FIT);
    // The numbers below hold only for these offsets, so the test stops here if the view gives
    // others.
    ASSERT_EQ(CommonUtils::getScreenStartX(), 44);
    ASSERT_EQ(CommonUtils::getScreenStartY(), 0);
    EXPECT_TRUE(GameUtils::isTouchRect(Vec2(156, 120), 100, 100, 100, 50)) << "on the right edge";
    EXPECT_FALSE(GameUtils::isTouchRect(Vec2(157, 120), 100, 100, 100, 50));
    EXPECT_TRUE(GameUtils::isTouchRect(Vec2(56, 150), 100, 100, 100, 50)) << "on the left and bottom edges";
    EXPECT_FALSE(GameUtils::isTouchRect(Vec2(100, 151), 100, 100, 100, 50));
    EXPECT_FALSE(GameUtils::isTouchRect(Vec2(55, 120), 100, 100, 100, 50)) << "left of it once shifted";
    RefPtr<Touch> touch = adoptRef(new Touch());
    // The touch takes the same spot twice, the second time with y counted from the opposite end of
    // the 1136 high screen.
    touch->setTouchInfo(0, Vec2(156, 120), Vec2(156, 1136 - 120));
    EXPECT_TRUE(GameUtils::isTouchRect(touch.get(), Rect(100, 100, 100, 50)));
    // One unit less width moves the right edge to 199. The touch that just passed at a shifted x
    // of 200 now falls outside, so the slot's own width is being used.
    RefPtr<LayoutCache> slot = adoptRef(new LayoutCache(Rect(100, 100, 99, 50), 24));
    EXPECT_FALSE(GameUtils::isTouchRect(touch.get(), slot.get()));
    // The cast gives the null its type and so picks the overload that takes a slot. A missing slot
    // counts as not touched.
    EXPECT_FALSE(GameUtils::isTouchRect(Vec2(10, 10), static_cast<const LayoutCache*>(nullptr)));
}

using GameUtilsPixelTest = tv2test::GameRenderSceneFixture;

// The answer depends on the texel under the point and not just on the sprite's bounds. The corner
// point lies inside the sprite's square but on a transparent texel, while the outside point misses
// the square altogether.
TEST_F(GameUtilsPixelTest, ATransparentCornerFailsTheCentrePassesAndNothingIsLeftBehind) {
    if (IsSkipped()) return;
    // 32 x 32, opaque but for 8 x 8 transparent corners.
    std::vector<Color4B> texels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // A texel is clear only when both its x and its y lie in the outer 8. So (2, 2) is
            // clear, but (2, 16) on the middle of the left edge is opaque.
            const bool corner = (x < 8 || x >= 24) && (y < 8 || y >= 24);
            texels.push_back(corner ? Color4B(0, 0, 0, 0) : Color4B(200, 40, 40, 255));
        }
    }
    Texture2D* texture = makeTexture(32, 32, tv2test::rgbaOf(texels));
    ASSERT_NE(texture, nullptr);
    GameSprite* sprite = GameSprite::createWithTexture(texture);
    place(sprite, 16, 16);
    renderFrame();
    // Counted before the first pixel test, so that a helper node left in the scene by one of the
    // calls would show in the comparison after the loop.
    const size_t children = scene->getChildrenCount();
    // UI points: y runs down from the top of the 64-high window.
    const Vec2 centre(32, 64 - 32);
    // With the sprite placed at 16, this point is 2 texels in from its corner, well within the 8
    // clear ones. The centre point is 16 texels in on both axes.
    const Vec2 corner(18, 64 - 18);
    const Vec2 outside(4, 4);
    // The repeats would bring out state that builds up from call to call. The loop stops at the
    // first failure to avoid reporting the same fault up to 50 times.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(GameUtils::isTouchSpriteEntity(scene, -1, sprite, centre)) << i;
        EXPECT_FALSE(GameUtils::isTouchSpriteEntity(scene, -1, sprite, corner)) << i;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_FALSE(GameUtils::isTouchSpriteEntity(scene, -1, sprite, outside));
    EXPECT_EQ(scene->getChildrenCount(), children) << "each test lets its target go";
    EXPECT_FALSE(GameUtils::isTouchSpriteEntity(nullptr, -1, sprite, centre));
    EXPECT_FALSE(GameUtils::isTouchSpriteEntity(scene, -1, nullptr, centre));
}

class GameUtilsTextFit : public tv2test::GameTestFixture {
protected:
    // A label of that fixed width (0: unbounded) holding the text.
    static StringLabel* label(const std::string& text, float width, int fontSize) {
        StringLabel* made = StringLabel::init(text, 0, 0, width, 0, Color3B(255, 255, 255), 1, fontSize);
        // ASSERT_NE returns without a value and cannot be used in a function that returns a label,
        // so the callers check for null again where they need to.
        EXPECT_NE(made, nullptr);
        return made;
    }
};

struct FontCase {
    const char* name;
    const char* text;
    // The label's width stands for the width of the text, so a one-letter text can play a wide
    // one.
    float labelWidth;
    float slotWidth, slotHeight;
    int fontSize;
    int expected;
};

// The wide case agrees with 24 * 300 / 500 = 14.4, cut to 14. The narrow cases come out one below
// the smaller of slot height and font size: 20 - 1 = 19 in the low slot and 24 - 1 = 23 in the
// high one.
TEST_F(GameUtilsTextFit, TheFontSizeFitsTheTextToItsSlot) {
    const FontCase cases[] = {
        {"a wide text in a narrower slot", "x", 500, 300, 100, 24, 14},
        {"any broken text at half the height", "a<br>b", 500, 300, 40, 24, 11},
        {"a narrow text in a low slot", "x", 100, 300, 20, 24, 19},
        {"a narrow text keeps one size less", "x", 100, 300, 100, 24, 23},
        {"size 0 comes back unchanged", "x", 500, 300, 40, 0, 0},
        {"text and slot both narrower than a cell", "x", 10, 10, 40, 24, 23},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        StringLabel* l = label(c.text, c.labelWidth, 24);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(GameUtils::getCorrectionFontsize(c.slotWidth, c.slotHeight, c.fontSize, l), c.expected);
    }
    // The slot repeats the numbers of the first case, 300 x 100 at size 24, so this shorter
    // overload must reach the same 14.
    RefPtr<LayoutCache> slot = adoptRef(new LayoutCache(Rect(0, 0, 300, 100), 24));
    EXPECT_EQ(GameUtils::getCorrectionFontsize(slot.get(), label("x", 500, 24)), 14) << "the slot's own values";
}

TEST_F(GameUtilsTextFit, LinesCountAtTheLabelsWidthAndAZeroWidthCountsOneAPiece) {
    // The width is measured and not written down, because it depends on the font in use. The whole
    // width then gives one line and half of it gives two.
    const int width = CommonUtils::getStringWidth("abcdefghij", 20);
    // A measured width of 0 would turn the next two labels into unbounded ones and test the wrong
    // rule.
    ASSERT_GT(width, 0);
    EXPECT_EQ(GameUtils::getStringLabelLineCnt(label("abcdefghij", static_cast<float>(width), 20)), 1);
    EXPECT_EQ(GameUtils::getStringLabelLineCnt(label("abcdefghij", static_cast<float>(width) / 2, 20)), 2);
    EXPECT_EQ(GameUtils::getStringLabelLineCnt(label("abcdefghij", 0, 20)), 1) << "no width to divide by";
    EXPECT_EQ(GameUtils::getStringLabelLineCnt(label("", 0, 20)), 0);
    EXPECT_EQ(GameUtils::getStringLabelLineCnt(nullptr), 0);
}

TEST_F(GameUtilsTextFit, ASlotTextStandsAtItsLeftOrRightEdgeAndNoSlotDrawsNothing) {
    tv2test::GameWorld::openLayers();
    // The fraction in the width shows where the right edge is cut to a whole number: 300.6 + 5 =
    // 305.6 becomes 305, so the text is drawn at 100 + 305 = 405.
    RefPtr<LayoutCache> slot = adoptRef(new LayoutCache(Rect(100, 200, 300.6f, 40), 22));
    EXPECT_EQ(GameUtils::setString(nullptr, 2, "x", 0, 0, false, 0, false), nullptr);
    StringLabelList* left = GameUtils::setString(slot.get(), 2, "left", 5, 3, false, 0, false);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getBaseX(), 105);
    EXPECT_EQ(left->getBaseY(), 203);
    EXPECT_EQ(left->getBaseAlign(), 1);
    // The flag after the two offsets moves the text to the slot's right edge, and the last one
    // makes it bold.
    StringLabelList* right = GameUtils::setString(slot.get(), 2, "right", 5, 0, true, 0, true);
    ASSERT_NE(right, nullptr);
    // As the same text drawn right-aligned at the truncated edge in the word font.
    UserFontSetting::shared()->setFontName("HiraKakuProN-W6");
    StringLabelList* same = GraphicUtils::drawString(2, "right", 100 + 305, 200, Color3B(255, 255, 255), 3, 22, 0, true);
    // The font setting is shared, so it is put back before the next assertion, which could leave
    // the test early.
    UserFontSetting::shared()->resetFont();
    ASSERT_NE(same, nullptr);
    // The position is compared with a second text drawn directly, so the test does not depend on
    // how wide the font makes the word.
    EXPECT_EQ(right->getBaseX(), same->getBaseX());
    EXPECT_EQ(right->getStringWidth(), same->getStringWidth()) << "bold";
    EXPECT_EQ(right->getBaseAlign(), 3);
    EXPECT_EQ(right->getBaseFontSize(), 22);
    tv2test::GameWorld::closeLayers();
}

}  // namespace
