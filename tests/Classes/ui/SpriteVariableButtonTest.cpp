// The stretched button: its slices from the archive's stock files, the
// centre stretched between the caps and the label on the middle, the
// callback form's pressed slices over injected touches, the tag-driven
// form's press animation, and a button taken off the tree that calls nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "lib/cri/FileManager.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteVariableButton.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

using Button = SpriteVariableButton;
constexpr int kLayer = 14;
// Width of both end caps. A button's centre slice covers its full width less two of these.
constexpr float kCap = 20;
constexpr float kHeight = 40;
const std::string kWindow = "image/ui/window/";

class SpriteVariableButtonTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base class may skip the test, which does not stop this function by itself.
        if (IsSkipped()) return;
        openLayers();
        std::vector<controlstest::Picture> files;
        // These families put the slice letter at the end of the name. The pressed and red slices
        // of the large button have it in the middle, hence the separate loops below.
        for (const char* stem : {"btn_large_variable1_", "btn_middle_variable1_", "btn_middle_variable2_"}) {
            for (const char* end : {"l.png", "r.png", "c.png"}) {
                // Centre slices are only 8 wide, so any width they show beyond that comes from
                // stretching.
                files.push_back({kWindow + stem + end, std::string(end) == "c.png" ? 8 : kCap, kHeight});
            }
        }
        for (const char* name : {"l_2.png", "r_2.png", "l_red1.png", "r_red1.png"}) {
            files.push_back({kWindow + "btn_large_variable_" + name, kCap, kHeight});
        }
        for (const char* name : {"c_2.png", "c_red1.png"}) {
            files.push_back({kWindow + "btn_large_variable_" + name, 8, kHeight});
        }
        // Stops here if packing fails, since every button below needs these files.
        ASSERT_NO_FATAL_FAILURE(packFiles(files));
        addFrames({{"label.png", 100, 30}, {"label_on.png", 100, 30}});
    }
    // A null callback gives the form without touch handling. The 3 is the base z order, from which
    // the labels are placed two higher.
    Button* large(float x, float y, float width, Button::Callback callback) {
        Button* button = Button::createLargeBtnWithSpriteFrameName(kLayer, x, y, width, "label.png", "label_on.png",
                                                                   std::move(callback), 3);
        stepFrames(1);  // the touch component registers
        return button;
    }
    // A missing slice gives false for either value of the flag, so asking for the hidden look also
    // proves that all four pictures exist.
    static bool pressedShown(const Button* b, bool shown) {
        for (const GameSprite* s : {b->getPressedLeftSprite(), b->getPressedRightSprite(), b->getPressedCentreSprite(),
                                    b->getPressedLabelSprite()}) {
            if (!s || s->isVisible() != shown) return false;
        }
        return true;
    }
    // Returns the texture for a stock name, so that a slice can be matched with its file by
    // comparing texture pointers.
    static Texture2D* file(const std::string& name) { return FileManager::shared()->getTextureFromCpk(kWindow + name); }
};

TEST_F(SpriteVariableButtonTest, TheCentreStretchesBetweenTheCapsAndTheLabelSitsOnTheMiddle) {
    const float x = 100, y = 300;
    // At 300 wide the centre gets 300 - 2 * 20 = 260, and the right cap starts at 100 + 280 = 380.
    Button* button = large(x, y, 300, [] {});
    EXPECT_EQ(button->getParent(), layer(kLayer));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(button->getContentSize(), Size(300, kHeight));
    const struct {
        GameSprite* slice;
        Vec2 at;
        float width;
    } slices[] = {
        {button->getLeftSprite(), Vec2(x, y), kCap},
        {button->getCentreSprite(), Vec2(x + kCap, y), 260},
        {button->getRightSprite(), Vec2(x + 280, y), kCap},
        {button->getPressedLeftSprite(), Vec2(x, y), kCap},
        {button->getPressedCentreSprite(), Vec2(x + kCap, y), 260},
        {button->getPressedRightSprite(), Vec2(x + 280, y), kCap},
    };
    // Normal and pressed slices share places and widths, so the button does not jump when the look
    // changes.
    for (const auto& s : slices) {
        ASSERT_NE(s.slice, nullptr);
        EXPECT_EQ(s.slice->getParent(), layer(kLayer));
        EXPECT_EQ(s.slice->getLocalZOrder(), 3);
        EXPECT_EQ(s.slice->getPositionUI(), s.at);
        EXPECT_FLOAT_EQ(s.slice->getScaledWidth(), s.width);
    }
    for (GameSprite* label : {button->getLabelSprite(), button->getPressedLabelSprite()}) {
        ASSERT_NE(label, nullptr);
        // The slices are placed by their top left corner but the labels by their middle: 100 + 150
        // = 250 and 300 + 20 = 320.
        EXPECT_EQ(label->getPositionUI(), Vec2(x + 150, y + kHeight / 2)) << "centred on the button";
        EXPECT_EQ(label->getLocalZOrder(), 5);
    }
    // The labels belong to an ordinary sprite button inside. Touches go to the transparent
    // rectangle instead, so that the caps and centre react as one area.
    SpriteButton* inner = button->getInnerButton();
    EXPECT_EQ(inner->getNormalSprite(), button->getLabelSprite());
    EXPECT_EQ(inner->getPressedSprite(), button->getPressedLabelSprite());
    EXPECT_EQ(inner->getTouchComponent(), nullptr) << "the inner button does no touching of its own";
    GameSprite* rect = button->getTouchRectSprite();
    // The rectangle is transparent through its opacity; it covers the full 300 by 40.
    EXPECT_EQ(rect->getOpacity(), 0);
    EXPECT_EQ(rect->getPositionUI(), Vec2(x, y));
    EXPECT_FLOAT_EQ(rect->getScaledWidth(), 300);
    EXPECT_FLOAT_EQ(rect->getScaledHeight(), kHeight);
    EXPECT_TRUE(pressedShown(button, false));
    EXPECT_FLOAT_EQ(button->getPositionX(), x);

    // Everything is laid out anew from the new corner: the right cap at 40 + 280 = 320, the labels
    // at (190, 520).
    button->updatePosition(40, 500);
    EXPECT_EQ(button->getRightSprite()->getPositionUI(), Vec2(40 + 280, 500));
    EXPECT_EQ(button->getLabelSprite()->getPositionUI(), Vec2(40 + 150, 500 + kHeight / 2));
    EXPECT_EQ(rect->getPositionUI(), Vec2(40, 500)) << "the touch rectangle follows";
}

TEST_F(SpriteVariableButtonTest, EachStockFamilyTakesItsOwnFiles) {
    struct Case {
        const char* family;
        // The three creating functions share one signature, which lets a single loop test them:
        // layer, corner, width, two label names, callback and z order.
        Button* (*make)(int, float, float, float, const std::string&, const std::string&, Button::Callback, int);
        std::string left, right, centre, pressedLeft, pressedCentre;
    };
    // The large and the large red family differ only in their normal slices and share the pressed
    // ones.
    const Case cases[] = {
        {"large", &Button::createLargeBtnWithSpriteFrameName, "btn_large_variable1_l.png", "btn_large_variable1_r.png",
         "btn_large_variable1_c.png", "btn_large_variable_l_2.png", "btn_large_variable_c_2.png"},
        {"middle", &Button::createMiddleBtnWithSpriteFrameName, "btn_middle_variable1_l.png",
         "btn_middle_variable1_r.png", "btn_middle_variable1_c.png", "btn_middle_variable2_l.png",
         "btn_middle_variable2_c.png"},
        {"large red", &Button::createLargeRedBtnWithSpriteFrameName, "btn_large_variable_l_red1.png",
         "btn_large_variable_r_red1.png", "btn_large_variable_c_red1.png", "btn_large_variable_l_2.png",
         "btn_large_variable_c_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        Button* button = c.make(kLayer, 0, 0, 200, "label.png", "", nullptr, 0);
        // Compares texture pointers, which is enough because repeated requests for one file must
        // yield the same texture.
        EXPECT_EQ(button->getLeftSprite()->getTexture(), file(c.left));
        EXPECT_EQ(button->getRightSprite()->getTexture(), file(c.right));
        EXPECT_EQ(button->getCentreSprite()->getTexture(), file(c.centre));
        EXPECT_EQ(button->getPressedLeftSprite()->getTexture(), file(c.pressedLeft));
        EXPECT_EQ(button->getPressedCentreSprite()->getTexture(), file(c.pressedCentre));
        EXPECT_EQ(button->getPressedLabelSprite(), nullptr) << "no pressed label without its name";
        // 200 - 2 * 20 = 160, from a picture 8 wide.
        EXPECT_FLOAT_EQ(button->getCentreSprite()->getScaledWidth(), 160);
    }
}

TEST_F(SpriteVariableButtonTest, TheCallbackFormIsPressedWhileTheFingerIsDownInside) {
    int clicks = 0;
    Button* button = large(100, 300, 300, [&clicks] { ++clicks; });
    ASSERT_NE(button->getTouchComponent(), nullptr);
    // The touch area spans 100 to 400 across and 300 to 340 down; this point lies where the right
    // cap begins.
    const Vec2 inside(380, 330);  // over the right cap
    input()->begin(inside);
    EXPECT_TRUE(pressedShown(button, true));
    // Straight down past the lower edge at 340, so only the vertical bound is crossed.
    input()->move(Vec2(380, 400));
    EXPECT_TRUE(pressedShown(button, false)) << "moved out";
    // The other end of the button, which shows that all slices share one touch area.
    input()->move(Vec2(120, 310));
    EXPECT_TRUE(pressedShown(button, true)) << "back in over the left cap";
    input()->end(Vec2(120, 310));
    EXPECT_TRUE(pressedShown(button, false));
    EXPECT_EQ(clicks, 0) << "out and back is a drag, not a press";
    input()->tap(inside);
    EXPECT_EQ(clicks, 1);
    // Starts inside and ends far away; the count must remain at the one from the tap.
    input()->begin(inside);
    input()->move(Vec2(600, 600));
    input()->end(Vec2(600, 600));
    EXPECT_EQ(clicks, 1) << "a lift outside calls nothing";
}

TEST_F(SpriteVariableButtonTest, OffTheTreeItCallsNothingAndBackOnItCallsAgain) {
    int clicks = 0;
    RefPtr<Button> button(large(100, 300, 300, [&clicks] { ++clicks; }));  // kept while off the tree
    const Vec2 inside(250, 320);
    input()->tap(inside);
    ASSERT_EQ(clicks, 1);
    button->removeFromParent();
    // The slices, the inner button and the touch rectangle all stand on the layer beside the
    // button, so each has to be taken off with it.
    for (Node* node : {static_cast<Node*>(button.get()), static_cast<Node*>(button->getInnerButton()),
                       static_cast<Node*>(button->getTouchRectSprite()), static_cast<Node*>(button->getLabelSprite()),
                       static_cast<Node*>(button->getLeftSprite()), static_cast<Node*>(button->getPressedCentreSprite())}) {
        EXPECT_EQ(node->getParent(), nullptr);
    }
    // Tapped once at once and again two frames later, to cover listeners that are dropped
    // immediately as well as those dropped on an update.
    input()->tap(inside);
    stepFrames(2);
    input()->tap(inside);
    EXPECT_EQ(clicks, 1) << "nothing where it stood";
    // Without an argument the button returns to the layer it was created on. The frame after it
    // lets the touch component register again.
    button->addLayer();
    stepFrames(1);
    EXPECT_EQ(button->getTouchRectSprite()->getParent(), layer(kLayer));
    input()->tap(inside);
    EXPECT_EQ(clicks, 2);

    // One held by nothing but its layer goes with everything it put there.
    const size_t before = layer(kLayer)->getChildrenCount();
    Button* loose = large(100, 500, 200, [&clicks] { ++clicks; });
    ASSERT_GT(layer(kLayer)->getChildrenCount(), before);
    // The pointer must not be used after this, as nothing in the test holds the button.
    loose->removeFromParent();
    EXPECT_EQ(layer(kLayer)->getChildrenCount(), before);
    // The middle of the removed button: 100 + 100 across and 500 + 20 down. The first button ends
    // at 340 down, so it cannot take this tap.
    input()->tap(Vec2(200, 520));
    EXPECT_EQ(clicks, 2);
}

TEST_F(SpriteVariableButtonTest, TheTagDrivenFormShowsItsPressedLabelForAFifthOfASecond) {
    Button* button = large(100, 300, 300, nullptr);
    EXPECT_EQ(button->getTouchComponent(), nullptr);
    input()->tap(Vec2(250, 320));
    EXPECT_FALSE(button->getPressedLabelSprite()->isVisible()) << "no touch handling of its own";
    // The owner has to start the animation for this form. The pressed label then appears with the
    // next frame.
    button->anime();
    stepFrames(1);
    EXPECT_TRUE(button->getPressedLabelSprite()->isVisible());
    // 1 + 14 = 15 frames make 0.25 s, past the 0.2 s for which the label is shown.
    stepFrames(14);
    EXPECT_FALSE(button->getPressedLabelSprite()->isVisible());
    // The timed press runs on the inner button, which knows only the labels, so the pressed caps
    // and centre stay hidden.
    EXPECT_FALSE(button->getPressedCentreSprite()->isVisible()) << "the slices keep their normal look";
}

TEST_F(SpriteVariableButtonTest, HidingAndOpacityReachEverySlice) {
    Button* button = large(100, 300, 300, [] {});
    // The finger stays down while the button is hidden, so there is a pressed look to clear.
    input()->begin(Vec2(250, 320));
    ASSERT_TRUE(pressedShown(button, true));
    button->setIsVisible(false);
    for (GameSprite* s : {button->getLeftSprite(), button->getCentreSprite(), button->getRightSprite(),
                          button->getLabelSprite()}) {
        EXPECT_FALSE(s->isVisible());
    }
    EXPECT_TRUE(pressedShown(button, false)) << "hiding hides the pressed look too";
    // Ends the held touch without a lift, so that no press is pending when the button is shown
    // again.
    input()->cancel(Vec2(250, 320));
    button->setIsVisible(true);
    EXPECT_TRUE(button->getCentreSprite()->isVisible());
    EXPECT_TRUE(button->getLabelSprite()->isVisible());
    EXPECT_TRUE(pressedShown(button, false));
    // The value wraps at 256, as on a plain button: 300 - 256 = 44, for hidden slices too.
    button->setOpacity(300);
    for (GameSprite* s : {button->getLeftSprite(), button->getCentreSprite(), button->getRightSprite(),
                          button->getPressedLeftSprite(), button->getPressedCentreSprite(),
                          button->getPressedRightSprite(), button->getLabelSprite(), button->getPressedLabelSprite()}) {
        EXPECT_EQ(s->getOpacity(), 44);
    }
    button->setIsEnable(false);
    EXPECT_FALSE(button->getIsEnable());
    // Only the label is checked for the tint, since it is the inner button's normal image.
    EXPECT_EQ(button->getLabelSprite()->getColor(), GameSprite::MASKMODE_COLOR) << "forwarded to the inner button";
}

TEST_F(SpriteVariableButtonTest, WithoutLabelPicturesTheInnerButtonHasClearCapSizedOnes) {
    auto slice = [](float w) { return GameSprite::createFill(w, kHeight, Color3B(255, 255, 255)); };
    GameSprite* centre = slice(8);
    // This form takes finished slices, so the caller stretches the centre: 220 - 2 * 20 = 180.
    centre->setScaleWithWidth(180);
    // All three pressed slices are null, and none may be made up for them.
    Button* button = Button::create(kLayer, 60, 80, 220, slice(kCap), slice(kCap), centre, nullptr, nullptr, nullptr,
                                    2, [] {});
    GameSprite* label = button->getLabelSprite();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(button->getInnerButton()->getNormalSprite(), label);
    // The inner button needs images to exist, so transparent ones of one cap's size, 20 by 40,
    // take the labels' place.
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(label->getContentSize(), Size(kCap, kHeight));
    ASSERT_NE(button->getPressedLabelSprite(), nullptr);
    EXPECT_EQ(button->getPressedLabelSprite()->getOpacity(), 0);
    // Centred like real labels: 60 + 110 = 170 across and 80 + 20 = 100 down.
    EXPECT_EQ(label->getPositionUI(), Vec2(60 + 110, 80 + kHeight / 2));
    // The right cap follows the stretched centre: 60 + 20 + 180 = 260.
    EXPECT_EQ(button->getRightSprite()->getPositionUI(), Vec2(60 + kCap + 180, 80));
    EXPECT_EQ(button->getPressedLeftSprite(), nullptr);
}

}  // namespace
