#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineTestFixture.h"
#include "LabelTestSupport.h"
#include "label/FontFace.h"
#include "label/Label.h"
#include "render/Renderer.h"

using namespace engine;

namespace {

class LabelRenderTest : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        _font = labeltest::dejaVuSans();
        if (_font.empty()) GTEST_SKIP() << "DejaVu not installed";
        if (!labeltest::useGL()) GTEST_SKIP() << "EGL/GLES unavailable";
    }

    // A label with its box's bottom-left at (x, y) of the frame.
    Label* place(Label* label, float x, float y) {
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(x, y);
        return label;
    }
    static Rect box(Label* label) { return Rect(label->getPosition(), label->getContentSize()); }

    std::string _font;
};

TEST_F(LabelRenderTest, InkLiesInsideTheTextBoxAndSpansIt) {
    Label* label = place(Label::createWithTTF("Hello, Wall", _font, 24), 20, 40);
    ASSERT_NE(label, nullptr);
    const labeltest::Frame frame = labeltest::render(label);
    const Rect b = box(label);
    EXPECT_GT(frame.inkCount(), 100);
    EXPECT_EQ(frame.inkOutside(b), 0);
    // The box is the text's: ink reaches close to its left and right ends
    // and fills most of its height above the descender.
    const Rect ink = frame.inkBounds();
    EXPECT_LE(ink.getMinX() - b.getMinX(), 4.0f);
    EXPECT_LE(b.getMaxX() - ink.getMaxX(), 4.0f);
    EXPECT_GT(ink.size.height, b.size.height * 0.6f);
    // The comma descends below the baseline; the box holds it.
    EXPECT_GE(ink.getMinY(), b.getMinY());
}

TEST_F(LabelRenderTest, TwoLineLabelInksBothLines) {
    Label* label = place(Label::createWithTTF("Top\nBottom", _font, 20), 10, 10);
    const labeltest::Frame frame = labeltest::render(label);
    const Rect b = box(label);
    EXPECT_EQ(frame.inkOutside(b), 0);
    const float mid = b.getMidY();
    int above = 0, below = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.isInk(x, y)) (static_cast<float>(y) > mid ? above : below)++;
    EXPECT_GT(above, 30);
    EXPECT_GT(below, 30);
}

TEST_F(LabelRenderTest, AlignmentMovesTheInk) {
    const float boxWidth = 200;
    Label* label = place(Label::createWithTTF("Hi", _font, 20, Size(boxWidth, 40)), 20, 20);
    const float lineWidth = label->getLineWidth(0);
    struct Case {
        TextHAlignment align;
        float shift;
    };
    const Case cases[] = {{TextHAlignment::LEFT, 0},
                          {TextHAlignment::CENTER, std::floor((boxWidth - lineWidth) / 2)},
                          {TextHAlignment::RIGHT, boxWidth - lineWidth}};
    label->setHorizontalAlignment(TextHAlignment::LEFT);
    const float leftInk = labeltest::render(label).inkBounds().getMinX();
    for (const auto& c : cases) {
        label->setHorizontalAlignment(c.align);
        const labeltest::Frame frame = labeltest::render(label);
        EXPECT_NEAR(frame.inkBounds().getMinX() - leftInk, c.shift, 1.0f);
        EXPECT_EQ(frame.inkOutside(box(label)), 0);
    }
    // Vertically: bottom alignment lowers the ink by the free height.
    label->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    const float topInk = labeltest::render(label).inkBounds().getMaxY();
    label->setVerticalAlignment(TextVAlignment::BOTTOM);
    const float bottomInk = labeltest::render(label).inkBounds().getMaxY();
    EXPECT_NEAR(topInk - bottomInk, 40 - label->getLineHeight(), 1.0f);
}

TEST_F(LabelRenderTest, JapaneseTextRendersInk) {
    const std::string cjk = labeltest::notoSansCJK();
    if (cjk.empty()) GTEST_SKIP() << "fonts-noto-cjk not installed";
    // Through a game font name, as the screens ask for it.
    Label* label = place(Label::createWithSystemFont("\u65E5\u672C\u8A9E\u306E\u6587\u5B57", "HiraKakuProN-W6", 24), 10, 40);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getFontFile().path, cjk);
    const labeltest::Frame frame = labeltest::render(label);
    EXPECT_GT(frame.inkCount(), 300);
    EXPECT_EQ(frame.inkOutside(box(label)), 0);
    // Six full-width characters: the ink spreads over most of the box.
    EXPECT_GT(frame.inkBounds().size.width, label->getContentSize().width * 0.85f);
}

// Kana in a Latin label are drawn from the default (Japanese) font: the
// same pixels as a label in that font, not the Latin font's empty box.
TEST_F(LabelRenderTest, KanaInALatinLabelDrawFromTheFallbackFont) {
    const std::string cjk = labeltest::notoSansCJK();
    if (cjk.empty()) GTEST_SKIP() << "fonts-noto-cjk not installed";
    const std::string kana = "\u3042\u3044\u3046";
    Label* latin = place(Label::createWithTTF(kana, _font, 32), 10, 40);
    Label* japanese = place(Label::createWithTTF(kana, cjk, 32), 10, 40);
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(japanese, nullptr);
    const labeltest::Frame a = labeltest::render(latin);
    const labeltest::Frame b = labeltest::render(japanese);
    ASSERT_GT(b.inkCount(), 300);
    EXPECT_NEAR(a.inkCount(), b.inkCount(), b.inkCount() / 50);
    EXPECT_EQ(a.inkBounds().size.width, b.inkBounds().size.width);
    EXPECT_EQ(a.inkBounds().size.height, b.inkBounds().size.height);
    // Same shapes, once the Latin line box's other baseline is allowed for.
    const int dx = static_cast<int>(a.inkBounds().origin.x - b.inkBounds().origin.x);
    const int dy = static_cast<int>(a.inkBounds().origin.y - b.inkBounds().origin.y);
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const int bx = x - dx, by = y - dy;
            const bool inB = bx >= 0 && by >= 0 && bx < b.width && by < b.height && b.isInk(bx, by);
            differing += a.isInk(x, y) != inB;
        }
    }
    EXPECT_LT(differing, b.inkCount() / 20) << "the glyphs are the Japanese font's";
    // Mixed text still draws the Latin letters from the label's own font.
    Label* mixed = place(Label::createWithTTF("Ab\u3042", _font, 32), 10, 40);
    const labeltest::Frame m = labeltest::render(mixed);
    const Size ms = mixed->getContentSize();
    EXPECT_EQ(m.inkOutside(Rect(8, 32, ms.width + 4, ms.height + 16)), 0);
    EXPECT_GT(m.inkCount(), 200);
}

TEST_F(LabelRenderTest, ColourOpacityOutlineAndShadowShowInThePixels) {
    Label* label = place(Label::createWithTTF("HHH", _font, 32), 30, 40);
    label->setTextColor(Color4B(255, 0, 0, 255));
    labeltest::Frame frame = labeltest::render(label);
    int red = 0, other = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Color4B c = frame.at(x, y);
            if (c.r > 200 && c.g < 20 && c.b < 20) ++red;
            else if (c.g > 40 || c.b > 40) ++other;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);

    // Half opacity halves the solid stems.
    label->setOpacity(128);
    frame = labeltest::render(label);
    int maxRed = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) maxRed = std::max<int>(maxRed, frame.at(x, y).r);
    EXPECT_NEAR(maxRed, 128, 3);
    label->setOpacity(0);
    EXPECT_EQ(labeltest::render(label).inkCount(), 0);
    label->setOpacity(255);

    // A green outline rings the red glyphs; a blue shadow falls right-down.
    label->enableOutline(Color4B(0, 255, 0, 255), 2);
    label->enableShadow(Color4B(0, 0, 255, 255), Size(6, -6));
    frame = labeltest::render(label);
    int green = 0, blue = 0;
    red = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Color4B c = frame.at(x, y);
            red += c.r > 200 && c.g < 40 && c.b < 40;
            green += c.g > 200 && c.r < 40 && c.b < 40;
            blue += c.b > 200 && c.r < 40 && c.g < 40;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
    EXPECT_GT(blue, 50);
    // The shadow lies to the right of and below the text's own ink.
    const Rect ink = frame.inkBounds();
    EXPECT_NEAR(ink.getMaxX(), box(label).getMaxX() + 6 + 2, 3.0f);
}

TEST_F(LabelRenderTest, NodeTransformAppliesToTheText) {
    Label* label = Label::createWithTTF("Hi", _font, 20);
    label->setPosition(128, 64);  // anchor in the middle
    const float width = labeltest::render(label).inkBounds().size.width;
    label->setScale(2);
    const labeltest::Frame frame = labeltest::render(label);
    EXPECT_NEAR(frame.inkBounds().size.width, width * 2, 3.0f);
    EXPECT_NEAR(frame.inkBounds().getMidX(), 128, 3.0f);
}

TEST_F(LabelRenderTest, ManyLabelsShareOneAtlas) {
    Label* a = place(Label::createWithTTF("abc", _font, 18), 10, 10);
    Label* b = place(Label::createWithTTF("cab", _font, 18), 10, 60);
    labeltest::render(a);
    labeltest::render(b);
    // Same face and size: both draw from the same texture.
    Renderer renderer;
    a->visit(&renderer, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
    b->visit(&renderer, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    const auto& draws = renderer.getRecordingBackend()->draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_NE(draws[0].textureId, 0u);
    EXPECT_EQ(draws[0].textureId, draws[1].textureId);
}

}  // namespace
