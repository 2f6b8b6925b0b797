// The draw shortcuts: a layout line turns vertical for a narrow rectangle,
// labels fall back to font size 24 and restore the user's font, fills take
// their opacity and tag, a move runs to the UI point, and the progress bar
// shortcut makes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"
#include "common/Coord.h"
#include "core/ActionInterval.h"
#include "player/UserFontSetting.h"
#include "ui/DrawUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Calls the draw shortcuts with known rectangles, sizes and flags and reads the resulting nodes
// back without rendering a frame. The fixture opens the numbered layers on a running scene, and
// the lines, labels and rectangles go onto one of them. Labels also touch the shared user font
// setting, so that test sets a name of its own first and resets it at the end. The last test
// gathers the calls that give no node.
constexpr int kLayer = 24;

class DrawUtilsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before layers are opened without a GL context.
        if (IsSkipped()) return;
        openLayers();
    }
    // A fill is a small texture stretched by its scale, so its size on screen is content size
    // times scale.
    static Size shownSize(const Node* node) {
        return Size(node->getContentSize().width * node->getScaleX(),
                    node->getContentSize().height * node->getScaleY());
    }
};

TEST_F(DrawUtilsTest, ALayoutLineIsHorizontalForAWideRectangleAndVerticalForANarrowTallOne) {
    struct Case {
        Rect rect;
        float thickness;
        Size line;
    };
    // At thickness 2 the 100 by 30 rectangle keeps its width and gets height 2, while the 5 by 40
    // one keeps its height and gets width 2.
    const std::vector<Case> cases = {
        {Rect(20, 40, 100, 30), 2, Size(100, 2)},
        {Rect(20, 40, 5, 40), 2, Size(2, 40)},
        {Rect(20, 40, 5, 8), 2, Size(5, 8)},      // narrow and short: the rectangle itself
        {Rect(20, 40, 100, 30), 12, Size(12, 12)}, // a thick line is no longer "thin"
    };
    for (const Case& c : cases) {
        RefPtr<LayoutCache> layout = adoptRef(new LayoutCache(c.rect, 0));
        GameSprite* line = DrawUtils::setLineLayout(layout.get(), kLayer, 3, c.thickness);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(shownSize(line), c.line) << c.rect.size.width << "x" << c.rect.size.height;
        EXPECT_EQ(line->getColor(), Color3B(181, 140, 57));
        EXPECT_EQ(line->getOpacity(), 255);
        EXPECT_EQ(line->getParent(), layer(kLayer));
        // The 3 passed as offset is added to the rectangle's top, 40 + 3 = 43, and this holds for
        // the vertical line as well.
        EXPECT_EQ(line->getPositionUI(), Vec2(20, 43));
    }
    // Without a layout there is nothing to measure, and null comes back.
    EXPECT_EQ(DrawUtils::setLineLayout(nullptr, kLayer, 0, 2), nullptr);
}

TEST_F(DrawUtilsTest, LabelsDrawAt24ForSizeZeroAndPutTheUsersFontBack) {
    // A name unlike any default makes it visible when a label leaves its own font behind in the
    // shared setting.
    UserFontSetting::shared()->setFontName("UserChosen.ttf");
    struct Case {
        int fontSize;
        bool headline;
        int drawn;
    };
    // Size 0 becomes 24 with or without the headline flag, and any other size, such as 30, is
    // kept.
    for (const Case& c : std::vector<Case>{{0, false, 24}, {30, true, 30}, {0, true, 24}}) {
        StringLabelList* label =
            DrawUtils::setLabel(kLayer, "abc", 10, 20, 200, 40, 1, c.headline, Color3B(255, 0, 0), c.fontSize, 7, true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getBaseFontSize(), c.drawn);
        EXPECT_EQ(label->getLocalZOrder(), 7);
        EXPECT_TRUE(label->getShadowFlg());
        EXPECT_EQ(UserFontSetting::shared()->getFontName(), "UserChosen.ttf");
    }
    RefPtr<LayoutCache> layout = adoptRef(new LayoutCache(Rect(10, 20, 200, 40), 0));
    StringLabelList* fromLayout = DrawUtils::setLabelLayout(layout.get(), kLayer, "abc", 1, false, 5, 5);
    ASSERT_NE(fromLayout, nullptr);
    EXPECT_EQ(fromLayout->getBaseFontSize(), 24) << "a layout id of 0 is 24";
    // The shadow argument is left out in this call, and the label is then drawn without one.
    EXPECT_FALSE(fromLayout->getShadowFlg());
    // The setting is shared by the whole process, so later tests would otherwise start with this
    // font.
    UserFontSetting::shared()->resetFont();
}

TEST_F(DrawUtilsTest, RectTakesItsOpacityAndTag) {
    GameSprite* tagged = DrawUtils::setRect(kLayer, 0, 0, 30, 30, Color3B(1, 2, 3), 100, 55);
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->getOpacity(), 100);
    EXPECT_EQ(tagged->getTag(), 55);
    EXPECT_EQ(shownSize(tagged), Size(30, 30));
    EXPECT_EQ(tagged->getColor(), Color3B(1, 2, 3));
}

TEST_F(DrawUtilsTest, TheMoveIsOneActionAndTheBarShortcutMakesNothing) {
    Sequence* move = DrawUtils::getMoveAction(Vec2(100, 200), 0.5f);
    ASSERT_NE(move, nullptr);
    // The returned sequence lasts exactly the time asked for, so nothing in it adds to the
    // duration.
    EXPECT_FLOAT_EQ(move->getDuration(), 0.5f);
    EXPECT_EQ(DrawUtils::setProgressBar(), nullptr);
    EXPECT_EQ(DrawUtils::setProgressBar(kLayer, 1.0f, "bar"), nullptr);
    // A missing node, layout or picture file gives null as well, so callers have to check the
    // result before using it.
    EXPECT_EQ(DrawUtils::setImageNode(nullptr, true, 0, 0), nullptr);
    EXPECT_EQ(DrawUtils::setImageLayout(nullptr, "x.png", kLayer, true), nullptr);
    EXPECT_EQ(DrawUtils::setImage("no/such/picture.png", kLayer, true, false, 0, 0, 0), nullptr);
}

}  // namespace
