// The slider on a screen that forwards its touches and frames, as the
// summon screens do: the bar's geometry, values from touches, step snapping,
// the signs with their long press and OK sound, the bound edit box, the
// number texts, Off(), and ranges that would divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "scene/BaseScene.h"
#include "ui/CEditBox.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/Slider.h"
#include "ui/StringLabelList.h"
#include "ui/TouchObject.h"

using namespace engine;

namespace {

// The tags must differ, since a touch finds the drag area and the two signs by tag. Other sliders
// made on the same layer take tags from 601 up.
constexpr int kLayer = 30;
constexpr int kDragTag = 501;
constexpr int kMinusTag = 502;
constexpr int kPlusTag = 503;
// Expected positions are written as offsets from kX and kY, the position given to create(), so
// these two can change without touching most checks.
constexpr float kX = 75;
constexpr float kY = 500;
// The bar: frame at x + 60, 500 wide scaled by 0.8.
constexpr float kBarLeft = kX + 60;
// 500 x 0.8. The checks divide by this drawn width, not by the frame's own.
constexpr float kBarWidth = 400;
constexpr float kBarHeight = 20;
// The middle of each sign's 80 wide touch box. The plus box starts at kX + 451, so its middle is x
// = 566. The minus box starts at kX - 60, so its middle is x = 55. Both boxes run from kY - 32 to
// kY + 48, so kY lies inside them.
const Vec2 kOnPlus(kX + 487 - 36 + 40, kY);
const Vec2 kOnMinus(kX - 60 + 40, kY);
// Both ids must match the cue list that SetUp writes to BUILTIN.acb.
constexpr CriAtomExCueId kOkCue = 2;
constexpr CriAtomExCueId kProbeCue = 9;

// Forwards its touches and frames to the slider, as the owning screen does.
class SliderScreen : public BaseScene {
public:
    // Not owned. Whoever frees the slider must set this to null first, or the next touch or frame
    // would reach a dead object.
    Slider* slider = nullptr;

    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    bool onTouchBegan(Touch* touch, Event* event) override {
        // The base class sees the touch before the slider does, and the same order holds for moves
        // and frames.
        BaseScene::onTouchBegan(touch, event);
        if (slider) slider->touchBegan(touch);
        return true;
    }
    void onTouchMoved(Touch* touch, Event* event) override {
        BaseScene::onTouchMoved(touch, event);
        if (slider) slider->touchMoved(touch);
    }
    // The answer is the slider's own: without a slider, or where it refuses, the long press counts
    // as not taken.
    bool onTouchLong(Touch* touch, Event*) override { return slider && slider->touchLong(touch); }
    void onTouchEndedUncondtion(Touch* touch, Event*) override {
        if (slider) slider->touchEnded(touch);
    }
    // A held sign steps from here, once per frame. Without this call a long press would set the
    // held state and the value would never move.
    void update(float dt) override {
        BaseScene::update(dt);
        if (slider) slider->update();
    }
};

// Owns the screen and one slider, and counts OK sounds through playback ids. Tests call make()
// first. Input then goes through input() and the screen, or straight to the slider where the
// return value matters.
class SliderTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        // Both sound files must exist before the sound library and the player start below.
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        // Long cues: every playback stays to be counted.
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"),
                                       "TV2ACB 1\n2,ok,60000\n3,cancel,60000\n9,probe,60000\n"));
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        // The first probe marks where counting starts, so okSounds() has a lower bound even on its
        // first call.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        screen = new SliderScreen();
        openLayers(screen.get());
        // The knob positions, the fill's height and the scaled bar width checked below follow from
        // these sizes.
        addFrames({{Slider::BAR_FRAME, 500, kBarHeight},
                   {Slider::BAR_FILL_FRAME, 490, 12},
                   {Slider::KNOB_FRAME, 40, 40},
                   {Slider::MINUS_FRAME, 50, 50},
                   {Slider::PLUS_FRAME, 50, 50}});
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The raw pointer goes first, then the slider it pointed to, then the screen, all
            // while the base fixture's world is still up.
            screen->slider = nullptr;
            slider.reset();
            screen.reset();
        }
        // The sound library is finalized last, after the base teardown, and only if SetUp got as
        // far as starting it.
        const bool ran = !IsSkipped();
        controlstest::ControlsFixture::TearDown();
        if (ran) criAtomEx_Finalize();
    }
    // Replaces the slider of an earlier call. The fixture keeps the reference, and the screen gets
    // the plain pointer in the same step so that the two agree.
    Slider* make(float minimum, float maximum) {
        slider = Slider::create(kLayer, kX, kY, kDragTag, minimum, maximum);
        screen->slider = slider.get();
        return slider.get();
    }
    // Playbacks are numbered as they start: the OK sounds started since the
    // previous call, found between two probe sounds.
    int okSounds() {
        // The probe gets the next free id, which closes the interval. With the last probe at 10,
        // an OK sound takes 11 and this probe takes 12, so the loop looks at 11 alone and returns
        // 1.
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        int count = 0;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) count += criAtomExPlayback_GetCueId(id) == kOkCue;
        // The closing probe opens the next interval, so no sound is counted twice.
        lastProbe = probe;
        return count;
    }
    float value() const { return slider->getNowValue(); }

    RefPtr<SliderScreen> screen;
    RefPtr<Slider> slider;
    CriAtomExPlaybackId lastProbe = 0;
};

// At the minimum the fill is 0 wide and the knob stands on the bar's left end. The z orders put
// the fill over the bar and the knob over both.
TEST_F(SliderTest, TheBarFillAndKnobStandOnTheLayerAtTheMinimum) {
    make(1, 10);
    GameLayer* layer = LayerManager::getInstance()->get(kLayer);
    const struct {
        GameSprite* part;
        int z;
    } parts[] = {{slider->getBarFrame(), 1}, {slider->getBarFill(), 2}, {slider->getKnob(), 3}};
    for (const auto& p : parts) {
        ASSERT_NE(p.part, nullptr);
        EXPECT_EQ(p.part->getParent(), layer);
        EXPECT_EQ(p.part->getLocalZOrder(), p.z);
    }
    EXPECT_EQ(slider->getBarFrame()->getPositionUI(), Vec2(kBarLeft, kY));
    EXPECT_FLOAT_EQ(slider->getBarFrame()->getScaledWidth(), kBarWidth);
    EXPECT_EQ(slider->getBarFill()->getPositionUI(), Vec2(kX + 65, kY));
    EXPECT_EQ(slider->getKnob()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    TouchObject* drag = slider->getDragArea();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->getTag(), kDragTag);
    EXPECT_EQ(drag->getColor(), Color3B(255, 255, 255));
    const Rect dragBox = drag->getBoundingBox();
    EXPECT_FLOAT_EQ(dragBox.origin.x, kX + 43);
    // Layer y runs upward from the bottom of the 1136 high screen, while kY runs downward. The
    // area's lower edge at UI y 537 is therefore 599.
    EXPECT_FLOAT_EQ(dragBox.origin.y, 1136 - (kY + 37));
    // The area spans x = 118 to 517.6 and the bar 135 to 535. It starts left of the bar and ends
    // short of it, which is why a touch can't reach the maximum of 10.
    EXPECT_FLOAT_EQ(dragBox.size.width, 399.6f);
    EXPECT_FLOAT_EQ(dragBox.size.height, 74);
    EXPECT_FLOAT_EQ(value(), 1);
    EXPECT_FLOAT_EQ(slider->getBarFill()->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(slider->getBarFill()->getContentSize().height, 12);
    // The knob's anchor is its centre, so half the bar's height is added to reach the bar's middle
    // line.
    EXPECT_EQ(slider->getKnob()->getPositionUI(), Vec2(kBarLeft, kY + kBarHeight / 2));
}

// A touch is measured as a share of the maximum and cut to a whole number: 200 of 400 gives 5, 239
// gives 5.975 and so 5, and 382 gives 9.55 and so 9. Results below the minimum become 1.
TEST_F(SliderTest, ATouchOnTheBarGivesTheValueUnderItAndTheKnobFollows) {
    make(1, 10);
    struct Case {
        float x;
        float value;
    };
    const Case cases[] = {
        {kBarLeft, 1},                     // measured against the maximum from the left end
        {kBarLeft + kBarWidth / 2, 5},     // the middle
        {kBarLeft + kBarWidth / 2 + 39, 5},
        {kX + 43 + 399, 9},                // the drag area's right end, short of the bar's
        {kX + 50, 1},                      // on the drag area left of the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        input()->begin(Vec2(c.x, kY));
        EXPECT_FLOAT_EQ(value(), c.value);
        input()->end(Vec2(c.x, kY));
        // The drawn length uses the range, not the maximum: value 5 lies 4 of 9 steps along, so it
        // is 177.8 long.
        const float length = (c.value - 1) * kBarWidth / 9;
        EXPECT_NEAR(slider->getBarFill()->getContentSize().width, length, 1e-3);
        EXPECT_NEAR(slider->getKnob()->getPositionX(), kBarLeft + length, 1e-3);
    }
    // 440 of 400 would be 11. The call bypasses the drag area, which ends before this point.
    EXPECT_FLOAT_EQ(slider->getValueFromX(kBarLeft + kBarWidth + 40), 10) << "held to the maximum";
    slider->setNowValue(5);
    EXPECT_NEAR((slider->getKnob()->getPositionUI().x - kBarLeft) / kBarWidth, 4.0f / 9, 1e-5)
        << "the knob for 5 stands at 4/9 of the bar";
    // The area reaches 37 above and below kY, so 120 below misses it although x is over the bar.
    input()->begin(Vec2(kBarLeft + 100, kY + 120));
    EXPECT_FLOAT_EQ(value(), 5) << "off the drag area";
    input()->end(Vec2(kBarLeft + 100, kY + 120));

    // A drag follows the finger while it stays on the drag area.
    input()->begin(Vec2(kBarLeft + 80, kY));
    // 160 of 400 is 4. The later move to 300 would give 7, but it is 200 below the bar, so the
    // value stays 4.
    input()->move(Vec2(kBarLeft + 160, kY));
    EXPECT_FLOAT_EQ(value(), 4);
    input()->move(Vec2(kBarLeft + 300, kY + 200));
    EXPECT_FLOAT_EQ(value(), 4) << "moved off the drag area";
    input()->end(Vec2(kBarLeft + 300, kY + 200));
}

// The rows share one slider, so each "add" starts from the value the row before it left.
TEST_F(SliderTest, ValuesSnapToTheStepAndStayInTheRange) {
    make(1, 10);
    slider->setValueUnitCount(5);
    struct Case {
        const char* call;
        float argument;
        float value;
    };
    // Setting drops the fraction, snaps down to the step and then holds the range: 7.9 gives 7,
    // then 5, and 4.9 gives 0, then the minimum 1. Adding doesn't snap: 5 + 3 stays 8. 1e12
    // doesn't fit an int, so it must end at 10 and not at a wrapped number.
    const Case cases[] = {
        {"set", 7.9f, 5}, {"add", 3, 8}, {"set", -3, 1}, {"set", 10, 10},
        {"add", 4, 10},   {"set", 4.9f, 1}, {"add", -30, 1}, {"set", 1e12f, 10},
    };
    for (const Case& c : cases) {
        if (std::string(c.call) == "set") {
            slider->setNowValue(c.argument);
        } else {
            slider->addValue(c.argument);
        }
        EXPECT_FLOAT_EQ(value(), c.value) << c.call << " " << c.argument;
    }
    // The remainder is taken off: -7 % 5 is -2, which leaves -5. This step doesn't hold the range,
    // as -5 is below the minimum of 1; the setters do that.
    EXPECT_EQ(slider->adjustValue(-7), -5) << "the remainder takes the sign of the value";
    EXPECT_EQ(slider->adjustValue(12), 10);
    // A step of 0 is stored as 1. The touch after it goes through the same snapping and still
    // gives 5.
    slider->setValueUnitCount(0);
    EXPECT_EQ(slider->getValueUnitCount(), 1) << "no step of zero to divide by";
    input()->begin(Vec2(kBarLeft + kBarWidth / 2, kY));
    EXPECT_FLOAT_EQ(value(), 5);
    input()->end(Vec2(kBarLeft + kBarWidth / 2, kY));
}

TEST_F(SliderTest, TheEditBoxShowsTheValueAndItsTextSetsIt) {
    make(1, 20);
    CEditBox* box = slider->setEditBox(kLayer, 7, 8, 3);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getEditBox(), nullptr);
    EXPECT_EQ(box->getEditBox()->getInputMode(), ui::EditBox::InputMode::NUMERIC);
    EXPECT_EQ(box->getEditBox()->getTextHorizontalAlignment(), ui::EditBox::HAlignment::CENTER);
    // A last argument of 3 gives 150. The narrow slider below passes 1 and gets the lower limit of
    // 100.
    EXPECT_EQ(box->getEditBox()->getContentSize(), Size(150, 60));
    EXPECT_EQ(box->getHolder()->getParent(), LayerManager::getInstance()->get(kLayer));
    // Half the width of 150 is taken from 320 to centre the box, and y is turned over for the
    // layer as with the drag area.
    EXPECT_EQ(box->getHolder()->getPosition(), Vec2(320 - 75, 1136 - (kY - 80)));
    EXPECT_EQ(box->getText(), "1");
    slider->setNowValue(7);
    EXPECT_EQ(box->getText(), "7");
    struct Case {
        std::string text;
        float value;
    };
    // Leading digits count and the rest is dropped. Text without a leading number acts as 0 and is
    // raised to the minimum, 99 is lowered to 20, and -4 is raised to 1.
    const Case cases[] = {{"12ab", 12}, {"ab", 1}, {"", 1}, {"99", 20}, {"-4", 1}, {"15", 15}};
    for (const Case& c : cases) {
        box->setText(c.text);
        slider->setNowValueFromEditBox();
        EXPECT_FLOAT_EQ(value(), c.value) << c.text;
        // The text is written back after every read, so "12ab" turns into "12" and an empty box
        // into "1".
        EXPECT_EQ(box->getText(), std::to_string(static_cast<int>(c.value))) << "the box shows what was taken";
    }
    RefPtr<Slider> narrow = Slider::create(kLayer, kX, kY + 300, 601, 1, 20);
    EXPECT_EQ(narrow->setEditBox(kLayer, 0, 0, 1)->getEditBox()->getContentSize(), Size(100, 60)) << "at least 100";

    // No touch moves the value while the box takes input.
    ASSERT_TRUE(box->getEditBox()->openKeyboard());
    EXPECT_TRUE(slider->isEditInputing());
    EXPECT_FALSE(slider->touchBegan(touchAt(Vec2(kBarLeft, kY)).get()));
    EXPECT_FALSE(slider->touchEnded(touchAt(kOnPlus).get()));
    EXPECT_FLOAT_EQ(value(), 15);
    // Return closes the keyboard, which ends the refusal of touches.
    box->getEditBox()->testPressReturn();
    EXPECT_FALSE(slider->isEditInputing());
}

// With a step of 2, a tap moves the value by 2 on release and plays one OK sound. While a sign is
// held each frame moves it by 2 in silence, and the release still adds its own step and sound.
TEST_F(SliderTest, ASignStepsOnceATapAndOnceAFrameWhileHeld) {
    make(0, 100);
    slider->setAllowBtn(kMinusTag, kPlusTag);
    slider->setValueUnitCount(2);
    ASSERT_NE(slider->getPlusSign(), nullptr);
    EXPECT_EQ(slider->getPlusSign()->getPositionUI(), Vec2(kX + 487 - 30, kY - 25));
    EXPECT_EQ(slider->getMinusSign()->getPositionUI(), Vec2(kX - 62, kY - 25));
    EXPECT_EQ(slider->getPlusTouch()->getTag(), kPlusTag);
    // The touch box is 80 square from UI (kX - 60, kY - 32). Its lower edge in layer coordinates
    // is 1136 - 468 - 80 = 588.
    EXPECT_EQ(slider->getMinusTouch()->getBoundingBox(), Rect(kX - 60, 1136 - (kY - 32) - 80, 80, 80));
    slider->setNowValue(50);
    // Setting the value from code makes no sound. The call also starts a fresh interval for the
    // taps.
    EXPECT_EQ(okSounds(), 0);

    input()->tap(kOnPlus);
    EXPECT_FLOAT_EQ(value(), 52);
    EXPECT_EQ(okSounds(), 1);
    input()->tap(kOnMinus);
    EXPECT_FLOAT_EQ(value(), 50);
    EXPECT_EQ(okSounds(), 1);

    // Held: the screen offers the long press after 15 frames; from then one
    // step a frame, and the release adds one more with the sound.
    input()->begin(kOnPlus);
    // Fifteen frames only count toward the long press. The sixteenth turns the hold on and makes
    // the first step in the same frame.
    stepFrames(15);
    EXPECT_FLOAT_EQ(value(), 50);
    EXPECT_FALSE(slider->isPlusHeld());
    stepFrames(1);
    EXPECT_TRUE(slider->isPlusHeld());
    const float held = value();
    EXPECT_FLOAT_EQ(held, 52) << "the first held frame steps";
    for (int frame = 1; frame <= 5; ++frame) {
        stepFrames(1);
        EXPECT_FLOAT_EQ(value(), held + 2 * frame);
    }
    EXPECT_EQ(okSounds(), 0) << "no sound while held";
    input()->end(kOnPlus);
    EXPECT_FALSE(slider->isPlusHeld());
    // From 52, five held frames make 62 and the release makes 64, hence held + 12.
    EXPECT_FLOAT_EQ(value(), held + 12);
    EXPECT_EQ(okSounds(), 1);
    stepFrames(3);
    EXPECT_FLOAT_EQ(value(), held + 12) << "nothing repeats after the release";

    // A drag that starts on the plus sign does not move the knob.
    const float knobX = slider->getKnob()->getPositionX();
    input()->begin(kOnPlus);
    // The finger is still on the plus sign's touch box after this move, so neither the value nor
    // the knob may react.
    input()->move(kOnPlus + Vec2(-20, 15));
    EXPECT_FLOAT_EQ(value(), held + 12);
    EXPECT_FLOAT_EQ(slider->getKnob()->getPositionX(), knobX);
    EXPECT_FALSE(slider->touchMoved(touchAt(kOnPlus + Vec2(-20, 15)).get())) << "a move on a sign is refused";
    input()->cancel(kOnPlus);
}

// The first call creates the three texts; the later one finds them again and must not replace
// them. The two offsets move only the minimum and the maximum text, and the flag hides only the
// value text.
TEST_F(SliderTest, TheNumberTextsAreMadeOnceBesideTheBarAndTheValueTextFollowsTheValue) {
    make(1, 10);
    slider->setNumberVisible("pcs", Vec2(2, 4), Vec2(-6, 8), false);
    StringLabelList* valueText = slider->getValueText();
    StringLabelList* minText = slider->getMinText();
    StringLabelList* maxText = slider->getMaxText();
    ASSERT_NE(valueText, nullptr);
    ASSERT_NE(minText, nullptr);
    ASSERT_NE(maxText, nullptr);
    const struct {
        StringLabelList* text;
        const char* shown;
        Rect box;
        int fontSize;
        bool visible;
    } texts[] = {
        {valueText, "1", Rect(kX, kY - 74, 487, 74), 64, false},
        {minText, "1pcs", Rect(kX + 2 - 60, kY + 4 - 50, 80, 74), 24, true},
        {maxText, "10pcs", Rect(kX - 6 + 487 - 20, kY + 8 - 50, 80, 74), 24, true},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.shown);
        EXPECT_EQ(t.text->getString(), t.shown);
        EXPECT_EQ(Rect(t.text->getBaseX(), t.text->getBaseY(), t.text->getWidth(), t.text->getHeight()), t.box);
        EXPECT_EQ(t.text->getBaseFontSize(), t.fontSize);
        EXPECT_EQ(t.text->getBaseAlign(), 2);
        EXPECT_EQ(t.text->getBaseColor(), Color3B(255, 255, 255));
        EXPECT_EQ(t.text->isVisible(), t.visible);
    }
    slider->setNowValue(7);
    slider->setNumberVisible("pcs");
    EXPECT_EQ(slider->getValueText(), valueText) << "made once";
    EXPECT_EQ(valueText->getString(), "7") << "the value text follows the value";
    slider->addValue(2);
    EXPECT_EQ(valueText->getString(), "9");
    // Shown by hand first, so that the check after setEditBox() proves the edit box hid it.
    valueText->setVisible(true);
    slider->setEditBox(kLayer, 0, 0, 2);
    EXPECT_FALSE(valueText->isVisible()) << "the edit box over it shows the value";

    RefPtr<Slider> wide = Slider::create(kLayer, kX, kY + 300, 602, 0, 1500000);
    wide->setNumberVisible("G");
    EXPECT_EQ(wide->getMaxText()->getString(), "1500000G");
    // The unit counts too: "1500000G" is 8 bytes and gets size 16, while "10pcs" with 5 bytes kept
    // 24.
    EXPECT_EQ(wide->getMaxText()->getBaseFontSize(), 16) << "seven bytes or more";
    EXPECT_EQ(wide->getValueText()->getString(), "0");
}

// Every way to change the value is tried after Off(): direct calls for their return values, then
// taps, a hold and the edit box. The value must stay at the 4 set before.
TEST_F(SliderTest, AfterOffNoTouchIsTakenAndThePartsAreMasked) {
    make(1, 10);
    slider->setAllowBtn(kMinusTag, kPlusTag);
    slider->setNumberVisible("");
    CEditBox* box = slider->setEditBox(kLayer, 0, 0, 2);
    slider->setNowValue(4);
    slider->Off();
    EXPECT_FALSE(slider->isEnabled());
    const RefPtr<Touch> onBar = touchAt(Vec2(kBarLeft + 300, kY));
    const RefPtr<Touch> onPlus = touchAt(kOnPlus);
    EXPECT_FALSE(slider->touchBegan(onBar.get()));
    EXPECT_FALSE(slider->touchMoved(onBar.get()));
    EXPECT_FALSE(slider->touchLong(onPlus.get()));
    EXPECT_FALSE(slider->touchEnded(onPlus.get()));
    input()->tap(kOnPlus);
    input()->begin(kOnMinus);
    // Longer than the 15 frames a long press needs, so a hold would have started if the slider
    // still took one.
    stepFrames(20);
    input()->end(kOnMinus);
    box->setText("9");
    slider->setNowValueFromEditBox();
    EXPECT_FLOAT_EQ(value(), 4);
    EXPECT_EQ(okSounds(), 0);
    for (GameSprite* part : {slider->getBarFrame(), slider->getKnob(), slider->getBarFill(), slider->getMinusSign(),
                             slider->getPlusSign()}) {
        EXPECT_EQ(part->getColor(), GameSprite::MASKMODE_COLOR);
    }
    for (StringLabelList* text : {slider->getValueText(), slider->getMinText(), slider->getMaxText()}) {
        EXPECT_FALSE(text->isVisible());
    }
    EXPECT_EQ(box->getEditBox()->getColor(), GameSprite::MASKMODE_COLOR);
    EXPECT_FALSE(box->getEditBox()->isEnabled());
    EXPECT_FALSE(box->getEditBox()->openKeyboard());
}

// With equal ends the range is 0, and with a maximum of 0 a touch has nothing to be measured
// against. Both would otherwise divide by zero and pass infinity or NaN on to the sprites.
TEST_F(SliderTest, RangesWithNothingToDivideByGiveTheMinimum) {
    struct Case {
        float minimum, maximum;
        float fill;  // the fill's length
    };
    const Case cases[] = {
        {5, 5, kBarWidth},  // an empty range: the fill spans the bar
        {-5, 0, 0},         // a maximum of zero: every touch gives the minimum
        {0, 0, kBarWidth},
    };
    int tag = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        // Each round has its own slider and its own tag, from 701 on.
        RefPtr<Slider> s = Slider::create(kLayer, kX, kY, ++tag, c.minimum, c.maximum);
        screen->slider = s.get();
        EXPECT_FLOAT_EQ(s->getNowValue(), c.minimum);
        EXPECT_FLOAT_EQ(s->GetNowValueLength(), c.fill);
        EXPECT_FLOAT_EQ(s->getBarFill()->getContentSize().width, c.fill);
        EXPECT_FLOAT_EQ(s->getNobX(s->getNowValue()), kBarLeft + c.fill);
        // The last x lies beyond the bar and the drag area. The direct getValueFromX() call covers
        // it even though the touch misses.
        for (float x : {kBarLeft, kBarLeft + kBarWidth / 2, kBarLeft + kBarWidth + 10}) {
            input()->begin(Vec2(x, kY));
            input()->end(Vec2(x, kY));
            EXPECT_FLOAT_EQ(s->getNowValue(), c.minimum) << x;
            EXPECT_FLOAT_EQ(s->getValueFromX(x), c.minimum) << x;
        }
        // The length per value stays what creation made it: a number.
        s->setMaxValue(c.maximum + 10);
        // Inside the widened range, so the setter takes a value other than the one from creation
        // and the length has to be worked out anew.
        s->setNowValue(c.maximum + 5);
        EXPECT_TRUE(std::isfinite(s->GetNowValueLength()));
        EXPECT_TRUE(std::isfinite(s->getBarFill()->getContentSize().width));
        // The slider is freed at the end of this round, so the screen's plain pointer must be
        // dropped here.
        screen->slider = nullptr;
    }
}

}  // namespace
