// String labels placed in UI space by keypad alignment codes, rectangle
// labels, and the UI font names they use.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "core/Scene.h"
#include "player/UserFontSetting.h"
#include "common/CommonUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "ui/ColorString.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

const Color3B kRed(255, 0, 0);

// Works on a view of 640 x 1136 with the layers open. A label is placed by a UI point, with y
// down, and stored at an engine position, with y up, so the expected values subtract from the
// height of the layer used for placing.
class StringLabelTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        // Comes after useView, since positions on layer 1 below count on a height of 1136.
        tv2test::GameWorld::openLayersOnView();
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
};

TEST_F(StringLabelTest, KeypadCodesNameThePointOfTheLabel) {
    StringLabel* label = StringLabel::init("x", kRed, 20);
    ASSERT_NE(label, nullptr);
    // A fixed size instead of the measured one, so the half sizes are 20 and 10 and the table
    // holds in any font.
    label->setContentSize(Size(40, 20));
    const struct {
        int align;
        // The code names the part of the label that sits on the point, counted like a phone keypad
        // from the top left. For 1 the centre is at (100 + 20, 100 + 10) = (120, 110); for 9,
        // bottom right, at (80, 90). The codes 0 and 12, outside 1 to 9, act as 5.
        Vec2 centre;
    } cases[] = {{1, {120, 110}}, {2, {100, 110}}, {3, {80, 110}}, {4, {120, 100}}, {5, {100, 100}},
                 {6, {80, 100}},  {7, {120, 90}},  {8, {100, 90}},  {9, {80, 90}},   {0, {100, 100}},
                 {12, {100, 100}}};
    for (const auto& c : cases) {
        label->setAlign(c.align);
        EXPECT_EQ(label->getAlignPosition(100, 100), c.centre) << c.align;
    }
    label->setAlign(9);
    label->setUIPosition(1, 100, 100);
    EXPECT_EQ(label->getPosition(), CommonUtils::convertPosition(1, 80, 90)) << "centre at UI (80, 90)";
    EXPECT_EQ(label->getPosition(), Vec2(80, 1136 - 90));
    // getX and getY give back the point that was asked for, while getPosition holds the centre
    // derived from it.
    EXPECT_EQ(label->getX(), 100);
    EXPECT_EQ(label->getY(), 100);
}

TEST_F(StringLabelTest, TheFullFormSetsEverythingAndUsesTheLayersHeight) {
    // A height other than the view's 1136, so the expected y shows which layer the conversion
    // used.
    layer(40)->setContentSize(Size(640, 500));
    StringLabel* label = StringLabel::init(40, "Hello", 10, 20, 0, 0, kRed, 1, "HiraKakuProN-W6", 24);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getSystemFontName(), "HiraKakuProN-W6");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 24);
    EXPECT_EQ(label->getColor(), kRed);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getAlign(), 1);
    EXPECT_EQ(label->getLayerId(), 40);
    EXPECT_EQ(label->getParent(), nullptr) << "init places, it does not add";
    const Size size = label->getContentSize();
    ASSERT_GT(size.width, 0);
    ASSERT_GT(size.height, 0);
    // Code 1 puts the top left corner at (10, 20), so the centre is half a label further right and
    // down before y is turned over at 500.
    EXPECT_EQ(label->getPosition(), Vec2(10 + size.width / 2, 500 - (20 + size.height / 2)));
    EXPECT_EQ(label->getOffsetX(), 0);
    label->setOffsetX(3);
    label->setOffsetY(4);
    EXPECT_EQ(label->getOffsetX(), 3);
    EXPECT_EQ(label->getOffsetY(), 4);

    // The form without a layer id falls back to layer 1, and a box given in the call becomes the
    // content size in place of the text's own.
    StringLabel* boxed = StringLabel::init("Hello", 0, 0, 200, 60, kRed, 5, 24);
    EXPECT_EQ(boxed->getDimensions(), Size(200, 60));
    EXPECT_EQ(boxed->getContentSize(), Size(200, 60));
    EXPECT_EQ(boxed->getLayerId(), 1);
}

TEST_F(StringLabelTest, ShortFormsUseTheActiveFontSetFormsTheDefaultAndAddToTheLayer) {
    // An active font that differs from the default, so the checks can tell which of the two a form
    // picks.
    UserFontSetting::shared()->setFontName("HiraKakuProN-W6");
    EXPECT_EQ(StringLabel::init("a", kRed, 20)->getSystemFontName(), "HiraKakuProN-W6");
    // With two numbers after the colour the first is the alignment and the second the size; with
    // one, as above, it is the size.
    EXPECT_EQ(StringLabel::init("a", kRed, 5, 20)->getAlign(), 5);
    EXPECT_EQ(StringLabel::init("a", 1, 2, kRed, 3, 20)->getSystemFontName(), "HiraKakuProN-W6");
    EXPECT_EQ(StringLabel::init(30, "a", 1, 2, kRed, 3, 20)->getLayerId(), 30);
    EXPECT_EQ(StringLabel::init(30, "a", 1, 2, 50, 40, kRed, 3, 20)->getDimensions(), Size(50, 40));

    // Different heights for the two layers make the result below unambiguous: 800 - 100 = 700 from
    // layer 1, where layer 30 would have given 200.
    layer(1)->setContentSize(Size(640, 800));
    layer(30)->setContentSize(Size(640, 300));
    StringLabel* set = StringLabel::set(30, "a", 100, 100, kRed, 5, 20);
    EXPECT_EQ(set->getSystemFontName(), "TT_RodinNTLG-B.ttf") << "the default font";
    EXPECT_EQ(set->getParent(), layer(30));
    // The parent is the layer that was passed, but the label's own layer id stays 1, and later
    // placing goes by that id.
    EXPECT_EQ(set->getLayerId(), 1);
    EXPECT_EQ(set->getPosition(), Vec2(100, 700)) << "placed with layer 1's height";
    // A font named in the call wins over the default.
    StringLabel* named = StringLabel::set(30, "a", 100, 100, 80, 30, kRed, 5, 20, "HiraKakuProN-W6");
    EXPECT_EQ(named->getSystemFontName(), "HiraKakuProN-W6");
    EXPECT_EQ(named->getContentSize(), Size(80, 30));
    EXPECT_EQ(StringLabel::getUsersDefaultFontName(), "TT_RodinNTLG-B.ttf");
    EXPECT_EQ(StringLabel::getUsersActiveFontName(), "HiraKakuProN-W6");
}

TEST_F(StringLabelTest, ChangeStringKeepsTheAlignedPoint) {
    StringLabel* label = StringLabel::init("ab", 300, 100, kRed, 3, 24);  // top-right at (300, 100)
    const float shortWidth = label->getContentSize().width;
    label->changeString("abcdefgh");
    const float longWidth = label->getContentSize().width;
    ASSERT_GT(longWidth, shortWidth);
    // Code 3 holds the right edge, so a longer text grows to the left: the centre moves by half
    // the added width and centre plus half the width stays 300.
    EXPECT_FLOAT_EQ(label->getPositionX() + longWidth / 2, 300) << "the right edge stays";
    EXPECT_EQ(label->getX(), 300);
}

TEST_F(StringLabelTest, RectangleLabelsSitOnTheRectanglesPointByCode) {
    // Odd sides, so halving shows its rounding: the middle is at 50 and 25, not 50.5 and 25.5.
    const Rect rect(0, 0, 101, 51);
    const struct {
        int align;
        Vec2 anchor;
        TextHAlignment h;
        TextVAlignment v;
        Vec2 point;
    } cases[] = {
        {1, {0, 1}, TextHAlignment::LEFT, TextVAlignment::TOP, {0, 0}},
        {2, {0.5f, 1}, TextHAlignment::CENTER, TextVAlignment::TOP, {50, 0}},
        {3, {1, 1}, TextHAlignment::RIGHT, TextVAlignment::TOP, {101, 0}},
        {4, {0, 0.5f}, TextHAlignment::LEFT, TextVAlignment::CENTER, {0, 25}},
        {5, {0.5f, 0.5f}, TextHAlignment::CENTER, TextVAlignment::CENTER, {50, 25}},
        {6, {1, 0.5f}, TextHAlignment::RIGHT, TextVAlignment::CENTER, {101, 25}},
        {7, {0, 0}, TextHAlignment::LEFT, TextVAlignment::BOTTOM, {0, 51}},
        {8, {0.5f, 0}, TextHAlignment::CENTER, TextVAlignment::BOTTOM, {50, 51}},
        {9, {1, 0}, TextHAlignment::RIGHT, TextVAlignment::BOTTOM, {101, 51}},
        {0, {0, 1}, TextHAlignment::LEFT, TextVAlignment::TOP, {0, 0}},
    };
    for (const auto& c : cases) {
        // The rectangle starts at (7, 9), away from the one set below, so a position left over
        // from create cannot pass for a converted one.
        CustomLabelTTF* label = CustomLabelTTF::create(1, "Hi", "TT_RodinNTLG-B.ttf", 20, Rect(7, 9, 101, 51), c.align);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), Vec2(7, 9)) << "create leaves the rectangle's corner unconverted";
        EXPECT_EQ(label->getDimensions(), Size(101, 51));
        // Turns the code into a point of the rectangle and converts it for layer 1; until then the
        // label stays at the raw corner.
        label->setRect(rect);
        EXPECT_EQ(label->getAnchorPoint(), c.anchor) << c.align;
        EXPECT_EQ(label->getHorizontalAlignment(), c.h) << c.align;
        EXPECT_EQ(label->getVerticalAlignment(), c.v) << c.align;
        EXPECT_EQ(label->getPosition(), CommonUtils::convertPosition(1, c.point.x, c.point.y)) << c.align;
    }
    CustomLabelTTF* label = CustomLabelTTF::create(1, "Hi", "TT_RodinNTLG-B.ttf", 20, rect, 5);
    label->setUIPosition(200, 300);
    EXPECT_EQ(label->getUIPosition(), Vec2(200, 300));
    // The corner moves to (200, 300) and code 5 takes the middle of 101 x 51, which is (200 + 50,
    // 300 + 25) = (250, 325), or y 811 in engine space.
    EXPECT_EQ(label->getPosition(), Vec2(250, 1136 - 325)) << "over a rectangle of its dimensions";
    label->changeString("Other");
    EXPECT_EQ(label->getString(), "Other");
    // Anchor and box do not depend on the text, so a new string leaves the position alone.
    EXPECT_EQ(label->getPosition(), Vec2(250, 1136 - 325));
}

TEST_F(StringLabelTest, AColouredRunMeasuresItsLabel) {
    // The default form makes no label, and its width must then be 0 instead of being asked of one.
    ColorString* empty = new ColorString();
    EXPECT_EQ(empty->getStr(), "");
    EXPECT_EQ(empty->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(empty->getStrLabel(), nullptr);
    EXPECT_EQ(empty->getWidth(), 0);
    ColorString* run = new ColorString("Run", kRed, 22, 2, 4);
    ASSERT_NE(run->getStrLabel(), nullptr);
    EXPECT_EQ(run->getStrLabel()->getString(), "Run");
    // The label itself gets code 1 whatever the run was given; the run's 4 is kept apart and read
    // through its own getAlign.
    EXPECT_EQ(run->getStrLabel()->getAlign(), 1);
    EXPECT_EQ(run->getStrLabel()->getColor(), kRed);
    // The width is measured from the label and cut to an int, while the height below is the font
    // size, not the label's height.
    EXPECT_EQ(run->getWidth(), static_cast<int>(run->getStrLabel()->getContentSize().width));
    EXPECT_GT(run->getWidth(), 0);
    EXPECT_EQ(run->getHeight(), 22);
    EXPECT_EQ(run->getLine(), 2);
    EXPECT_EQ(run->getAlign(), 4);
    run->setLine(3);
    run->setStr("x");
    EXPECT_EQ(run->getLine(), 3);
    EXPECT_EQ(run->getStr(), "x");
}

}  // namespace
