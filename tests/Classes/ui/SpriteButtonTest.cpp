// Sprite buttons over injected touches on a test scene: tag-driven buttons
// through the scene's tag test, callback-driven ones through the touch
// component of the pressed image; enabling, touch tags, visibility, layers
// and actions carried by the invisible proxy.
#include <gtest/gtest.h>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "core/ActionInterval.h"
#include "core/Scene.h"
#include "core/TouchInput.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "ui/GameComponent.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/TouchComponent.h"
#include "ui/TouchObject.h"

using namespace engine;

namespace {

// Both this layer and layer 20 are used below, so lookups by layer id can be told apart when a
// button moves.
constexpr int kLayer = 10;
const Color3B kWhite(255, 255, 255);
// The tint that a disabled or masked button's normal images must take; fills start pure white, so
// the change shows in the colour.
const Color3B kMask(100, 100, 100);

// The image fields are plain pointers to the images of the button built last. A second helper call
// in one test overwrites them, so tests that need two buttons keep the other one's image in a
// local.
class SpriteButtonTest : public kerneltest::KernelFixture {
protected:
    // The view comes before the layers, since they are opened on it. Its height of 1136 matters to
    // every touch rectangle below: UI y runs down from the top, rectangles run up from the bottom.
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView(runScene());
        // The RefPtr adds a reference of its own, so the scene outlives a drain of the pool, such
        // as the explicit ones in the last test.
        game = RefPtr<GameScene>(new GameScene());  // handed to the pool by its constructor
        GameScene::forceTouchTagDisable();
    }
    // Undoes the set-up from the inside out. The touch input is a singleton, so a touch still held
    // at the end of one test would otherwise reach the next one.
    void TearDown() override {
        input()->reset();
        game.reset();
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }
    static TouchInput* input() { return TouchInput::getInstance(); }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    static GameSprite* fill(float w, float h) { return GameSprite::createFill(w, h, kWhite); }

    // UI (100, 100)..(180, 140) on layer 10, with all four images.
    SpriteButton* tagButton(int tag) {
        // The images go into the fixture so that tests can look at each one. With its corner at
        // (100, 100) and a base of 80 by 40, the button has its centre at (140, 120), which is
        // also the usual touch point.
        normal = fill(80, 40);
        label = fill(20, 10);
        pressed = fill(80, 40);
        pressedLabel = fill(20, 10);
        // The last argument is the base z order: the 80 by 40 images stand at 3 and the labels two
        // above, at 5.
        return SpriteButton::create(kLayer, 100, 100, tag, normal, label, pressed, pressedLabel, 3);
    }
    // Passes no normal label, so the label field stays null here. This form takes no tag and
    // therefore has no touch object; its touches go through a component.
    SpriteButton* callbackButton() {
        normal = fill(80, 40);
        pressed = fill(80, 40);
        pressedLabel = fill(20, 10);
        // The callback captures the fixture, whose counter outlives any single call inside the
        // test.
        SpriteButton* button =
            SpriteButton::create(kLayer, 100, 100, normal, nullptr, pressed, pressedLabel, [this] { ++clicks; });
        stepFrames(1);  // the component's first update registers its listeners
        return button;
    }
    // A missing pressed label counts as fine in both helpers. They are not opposites: with only
    // one of the two images visible both return false, so a half-switched button fails either
    // check.
    bool pressedShown() const { return pressed->isVisible() && (!pressedLabel || pressedLabel->isVisible()); }
    bool pressedHidden() const { return !pressed->isVisible() && (!pressedLabel || !pressedLabel->isVisible()); }

    // Declared as a counted reference, unlike the images below, because the scene is not a child
    // of any layer that would keep it.
    RefPtr<GameScene> game;
    GameSprite* normal = nullptr;
    GameSprite* label = nullptr;
    GameSprite* pressed = nullptr;
    GameSprite* pressedLabel = nullptr;
    int clicks = 0;
};

// The corner passed in is the UI top left, yet the images are centred on the middle, so that
// labels of another size need no offset of their own.
TEST_F(SpriteButtonTest, InitPlacesEveryImageOnTheLayerAroundOneCentre) {
    SpriteButton* button = tagButton(5);
    EXPECT_TRUE(button->getIsEnable());
    EXPECT_EQ(button->getParent(), layer(kLayer)) << "visited every frame";
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The button takes the size of its normal image, 80 by 40, not that of the smaller label.
    EXPECT_EQ(button->getContentSize(), Size(80, 40));
    for (GameSprite* image : {normal, label, pressed, pressedLabel}) {
        EXPECT_EQ(image->getParent(), layer(kLayer));
        EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // Half the base added to the corner: 100 + 40 = 140 and 100 + 20 = 120, the same point for
        // the small labels.
        EXPECT_EQ(image->getPositionUI(), Vec2(140, 120));
    }
    EXPECT_EQ(normal->getLocalZOrder(), 3);
    EXPECT_EQ(pressed->getLocalZOrder(), 3);
    EXPECT_EQ(label->getLocalZOrder(), 5);
    EXPECT_EQ(pressedLabel->getLocalZOrder(), 5);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(pressedHidden());
    TouchObject* object = button->getTouchObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getParent(), layer(kLayer));
    EXPECT_EQ(object->getTag(), 5);
    EXPECT_EQ(object->getSpriteButton(), button);
    // The rectangle's origin is its lower left corner in engine coordinates. The button's lower
    // edge is at UI y 100 + 40 = 140, which gives 1136 - 140 = 996.
    EXPECT_EQ(object->getBoundingBox(), Rect(100, 1136 - 140, 80, 40));

    // Takes a new top left corner, not a centre: the images land at 200 + 40 and 300 + 20, and the
    // rectangle's lower edge at 1136 - 340 = 796.
    button->updatePosition(200, 300);
    EXPECT_EQ(normal->getPositionUI(), Vec2(240, 320));
    EXPECT_EQ(object->getBoundingBox(), Rect(200, 1136 - 340, 80, 40)) << "the touch rectangle follows";
}

// Fitted to a width, every image shrinks evenly about the kept top-left
// corner and the touch rectangle follows; a narrower button is left as it is.
TEST_F(SpriteButtonTest, FittingToAWidthShrinksTheImagesAndTheTouchAreaButNeverGrowsThem) {
    SpriteButton* button = tagButton(5);
    // The scale is 40 / 80 = 0.5, making the button 40 by 20. Its centre is then 100 + 20 = 120
    // across and 100 + 10 = 110 down.
    button->fitWidth(40);
    for (GameSprite* image : {normal, label, pressed, pressedLabel}) {
        EXPECT_FLOAT_EQ(image->getScale(), 0.5f);
        EXPECT_EQ(image->getPositionUI(), Vec2(120, 110));
    }
    EXPECT_FLOAT_EQ(normal->getScaledWidth(), 40.0f);
    // The button's own position still holds the UI corner, which fitting must not move, while the
    // centres of the images do move.
    EXPECT_FLOAT_EQ(button->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(button->getPositionY(), 100.0f);
    ASSERT_NE(button->getTouchObject(), nullptr);
    // The lower edge rises with the smaller height: 1136 - (100 + 20) = 1016.
    EXPECT_EQ(button->getTouchObject()->getBoundingBox(), Rect(100, 1136 - 120, 40, 20));
    // The button is 40 wide at this point, so a limit of 200 asks for no shrinking and the earlier
    // scale has to survive.
    button->fitWidth(200);
    EXPECT_FLOAT_EQ(normal->getScale(), 0.5f) << "wide enough already";
}

TEST_F(SpriteButtonTest, ATagDrivenButtonShowsItsPressedImagesForAFifthOfASecond) {
    SpriteButton* button = tagButton(5);
    // The tag test both answers and, on a hit, starts the press. A miss must start nothing, which
    // the frame stepped next would reveal.
    EXPECT_FALSE(game->isTouchTag(Vec2(300, 120), kLayer, 5)) << "outside the button";
    stepFrames(1);
    EXPECT_TRUE(pressedHidden());
    EXPECT_TRUE(game->isTouchTag(Vec2(140, 120), kLayer, 5));
    // The hit only requests the press; the images change when the next frame is stepped.
    stepFrames(1);
    EXPECT_TRUE(pressedShown());
    stepFrames(9);  // 10 frames: 1/6 s
    EXPECT_TRUE(pressedShown());
    // At 60 frames a second, 1 + 9 + 4 = 14 frames are about 0.233 s, the first check safely
    // beyond the 0.2 s limit.
    stepFrames(4);  // 14 frames: past 0.2 s
    EXPECT_TRUE(pressedHidden());
    EXPECT_TRUE(button->getIsEnable());
}

TEST_F(SpriteButtonTest, ADisabledButtonIsTintedHasNoTouchObjectAndTheSceneRefusesItsTag) {
    SpriteButton* button = tagButton(5);
    TouchObject* before = button->getTouchObject();
    // Disabling takes the touch object off the layer altogether instead of flagging it, so a
    // search by tag finds nothing there either.
    button->setIsEnable(false);
    EXPECT_FALSE(button->getIsEnable());
    EXPECT_EQ(normal->getColor(), kMask);
    EXPECT_EQ(label->getColor(), kMask);
    EXPECT_EQ(button->getTouchObject(), nullptr);
    EXPECT_EQ(before->getParent(), nullptr);
    EXPECT_EQ(layer(kLayer)->getChildByTag(5), nullptr);
    EXPECT_FALSE(game->isTouchTag(Vec2(140, 120), kLayer, 5));
    // A press would show after one frame, so two are enough to prove that the refused tag started
    // none.
    stepFrames(2);
    EXPECT_TRUE(pressedHidden());

    // Enabling gives the button a touch object again under its stored tag 5, and the scene accepts
    // the same point once more.
    button->setIsEnable(true);
    EXPECT_EQ(normal->getColor(), kWhite);
    EXPECT_EQ(label->getColor(), kWhite);
    ASSERT_NE(button->getTouchObject(), nullptr);
    EXPECT_EQ(button->getTouchObject()->getTag(), 5);
    EXPECT_TRUE(game->isTouchTag(Vec2(140, 120), kLayer, 5));

    button->setMask(true);
    EXPECT_EQ(normal->getColor(), kMask);
    EXPECT_NE(button->getTouchObject(), nullptr) << "the mask changes the look only";
    button->setMask(false);
    EXPECT_EQ(normal->getColor(), kWhite);
}

TEST_F(SpriteButtonTest, ACallbackButtonIsPressedExactlyWhileTheFingerIsInside) {
    SpriteButton* button = callbackButton();
    EXPECT_EQ(button->getTouchObject(), nullptr) << "tag 0";
    ASSERT_NE(button->getTouchComponent(), nullptr);
    // Touches are injected in UI coordinates, so the centre of the images can be used as it is.
    input()->begin(Vec2(140, 120));
    EXPECT_TRUE(pressedShown());
    // The finger stays down through the next moves. The pressed look follows its position, but
    // having once left the button it can no longer click, even when lifted inside.
    input()->move(Vec2(400, 600));
    EXPECT_TRUE(pressedHidden()) << "left the button";
    input()->move(Vec2(150, 125));
    EXPECT_TRUE(pressedShown()) << "came back";
    input()->end(Vec2(150, 125));
    EXPECT_TRUE(pressedHidden());
    EXPECT_EQ(clicks, 0) << "out and back is a drag, not a press";
    input()->begin(Vec2(140, 120));
    // A shift of 6 in both directions is about 8.5 units in all, small enough to remain a press.
    input()->move(Vec2(146, 126));
    input()->end(Vec2(146, 126));
    EXPECT_EQ(clicks, 1) << "a finger within the touch slop presses";

    input()->begin(Vec2(140, 120));
    input()->move(Vec2(400, 600));
    input()->end(Vec2(400, 600));
    EXPECT_EQ(clicks, 1) << "a lift outside does not call back";
    // The pressed look of this form belongs to its touch component, so the timed animation must
    // leave the images alone.
    button->anime();
    stepFrames(1);
    EXPECT_TRUE(pressedHidden()) << "the scene's press animation is not for callback buttons";

    button->setIsEnable(false);
    EXPECT_FALSE(button->getTouchComponent()->isEnabled());
    input()->begin(Vec2(140, 120));
    input()->end(Vec2(140, 120));
    EXPECT_EQ(clicks, 1) << "disabled";
    // The button must be enabled again before the next taps, or the new callback would stay silent
    // for the wrong reason.
    button->setIsEnable(true);

    int other = 0;
    // The lambda refers to a local, so the button must not be clicked once this test has returned.
    button->setCallBackFunc([&] { ++other; });
    input()->begin(Vec2(140, 120));
    input()->end(Vec2(140, 120));
    EXPECT_EQ(other, 1);
    EXPECT_EQ(clicks, 1) << "the new callback replaces the click";
    EXPECT_TRUE(pressedHidden());
}

// Two ways to end up inert: tag 0 without a callback, and a callback without a pressed image. The
// component lives on the pressed image, so the second button has nowhere to put one.
TEST_F(SpriteButtonTest, ButtonsWithTagZeroAndNoWayToReactNeverReact) {
    normal = fill(80, 40);
    pressed = fill(80, 40);
    // With no label, the pressed helpers look at this one image, which belongs to the first button
    // only.
    pressedLabel = nullptr;
    SpriteButton* silent = SpriteButton::create(kLayer, 100, 100, 0, normal, pressed);
    GameSprite* otherNormal = fill(80, 40);
    SpriteButton* noPressed =
        SpriteButton::create(kLayer, 300, 100, otherNormal, nullptr, [this] { ++clicks; });
    stepFrames(1);
    EXPECT_EQ(silent->getTouchObject(), nullptr);
    EXPECT_EQ(silent->getTouchComponent(), nullptr);
    EXPECT_EQ(noPressed->getTouchObject(), nullptr);
    EXPECT_EQ(noPressed->getTouchComponent(), nullptr);
    // The normal image is not used as a substitute carrier for the component.
    EXPECT_EQ(ccsutil::node::getTouchComponent(otherNormal), nullptr);
    // The centres of the two buttons: 100 + 40 and 300 + 40 across, both at 120 down.
    for (const Vec2& at : {Vec2(140, 120), Vec2(340, 120)}) {
        input()->begin(at);
        EXPECT_TRUE(pressedHidden());
        input()->end(at);
        stepFrames(1);
    }
    EXPECT_TRUE(pressedHidden());
    EXPECT_EQ(clicks, 0);
    // The argument does not replace the stored tag. With no touch object to retag, the stored 0
    // decides and none is made.
    silent->setTouchTag(5);
    EXPECT_EQ(silent->getTouchObject(), nullptr) << "the stored tag is still 0";
    silent->changeSprite(0);
    stepFrames(1);
    EXPECT_TRUE(pressed->isVisible()) << "changeSprite shows the pressed image";
    noPressed->changeSprite(0);  // no pressed image: nothing
    stepFrames(1);
}

// The same call has three outcomes: 0 removes the touch object, another value creates a missing
// one under the stored tag, and with one present it changes that object's tag only.
TEST_F(SpriteButtonTest, TouchTagsComeBackWithTheStoredTag) {
    SpriteButton* button = tagButton(7);
    button->setTouchTag(0);
    EXPECT_EQ(button->getTouchObject(), nullptr);
    EXPECT_EQ(layer(kLayer)->getChildByTag(7), nullptr);
    button->setTouchTag(5);
    ASSERT_NE(button->getTouchObject(), nullptr);
    EXPECT_EQ(button->getTouchObject()->getTag(), 7) << "the stored tag, not 5";
    EXPECT_EQ(button->getTouchObject()->getSpriteButton(), button);
    EXPECT_EQ(button->getTouchObject()->getBoundingBox(), Rect(100, 1136 - 140, 80, 40));
    button->setTouchTag(5);
    EXPECT_EQ(button->getTouchObject()->getTag(), 5) << "an existing touch object is retagged";
    EXPECT_EQ(button->getTouchTag(), 7);
    // Switching touch off and on drops the temporary 5, since the new object is built from the
    // stored 7.
    button->setTouchEnable(false);
    EXPECT_EQ(button->getTouchObject(), nullptr);
    button->setTouchEnable(true);
    ASSERT_NE(button->getTouchObject(), nullptr);
    EXPECT_EQ(button->getTouchObject()->getTag(), 7);
}

TEST_F(SpriteButtonTest, HidingAlsoHidesThePressedImagesShowingShowsOnlyTheNormalOnes) {
    SpriteButton* button = tagButton(5);
    // The frame does not exist, but a sprite must still come back. It stands at the common centre
    // with z order 4, between the images at 3 and the labels at 5.
    GameSprite* decoration = button->addDecoratSprite("no_such_frame.png");
    EXPECT_EQ(decoration->getParent(), layer(kLayer));
    EXPECT_EQ(decoration->getLocalZOrder(), 4);
    EXPECT_EQ(decoration->getPositionUI(), Vec2(140, 120));
    // Puts the button into its pressed look first, so that hiding has pressed images to clear and
    // showing could wrongly bring them back.
    button->changeSprite(0);
    stepFrames(1);
    EXPECT_TRUE(pressedShown());
    button->setIsVisible(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(pressedHidden());
    EXPECT_TRUE(decoration->isVisible()) << "the decoration is not touched";
    button->setIsVisible(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(pressedHidden());
    // Values beyond a byte wrap around instead of stopping at 255: 300 - 256 = 44.
    button->setOpacity(300);
    for (GameSprite* image : {normal, label, pressed, pressedLabel}) EXPECT_EQ(image->getOpacity(), 44);
}

TEST_F(SpriteButtonTest, AMoveThroughTheProxyLeavesTheButtonAtTheEndPoint) {
    SpriteButton* button = tagButton(5);
    EXPECT_FALSE(button->isRunningAction());
    // Half a second is 30 frames. The action runs on the proxy, and the button follows it with all
    // its images.
    button->runButtonAction(MoveTo::create(0.5f, Vec2(300, 400)));
    GameSprite* proxy = button->getActionProxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->getParent(), layer(0));
    EXPECT_EQ(proxy->getOpacity(), 0) << "the proxy draws nothing";
    EXPECT_EQ(proxy->getPosition(), Vec2(100, 100)) << "engine coordinates hold the UI corner";
    EXPECT_TRUE(button->isRunningAction());
    // Halfway through the move, so the position has to lie strictly between start and end.
    stepFrames(15);
    EXPECT_GT(button->getPositionX(), 100);
    EXPECT_LT(button->getPositionX(), 300);
    // 35 frames in all: 30 for the move and a few more for the button to notice the end and hide
    // the proxy.
    stepFrames(20);
    EXPECT_FALSE(button->isRunningAction());
    EXPECT_FLOAT_EQ(button->getPositionX(), 300);
    EXPECT_FLOAT_EQ(button->getPositionY(), 400);
    EXPECT_EQ(normal->getPositionUI(), Vec2(340, 420));
    EXPECT_EQ(pressedLabel->getPositionUI(), Vec2(340, 420));
    EXPECT_FALSE(proxy->isVisible()) << "hidden one frame after the action";
    EXPECT_TRUE(normal->isVisible());
    // Only the images travelled. The rectangle keeps the place it had before the action, unlike
    // after a call of updatePosition.
    EXPECT_EQ(button->getTouchObject()->getBoundingBox(), Rect(100, 1136 - 140, 80, 40))
        << "the touch rectangle stays";

    button->runButtonAction(Blink::create(1.0f, 2));
    bool sawHidden = false;
    // The blink lasts 60 frames and ends visible, so each frame is sampled to catch the hidden
    // phases, with ten to spare for the finish.
    for (int i = 0; i < 70; ++i) {
        stepFrames(1);
        sawHidden = sawHidden || !normal->isVisible();
    }
    EXPECT_TRUE(sawHidden) << "the button blinks with the proxy";
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FLOAT_EQ(button->getPositionX(), 300) << "a new action starts from the button's place";
}

TEST_F(SpriteButtonTest, MovingToAnotherLayerMakesANewTouchObjectThere) {
    SpriteButton* button = tagButton(5);
    // Held, so that the new touch object cannot take the old one's address.
    RefPtr<TouchObject> old(button->getTouchObject());
    // One call takes the images and the touch object off as well, although they are siblings of
    // the button on the layer and not its children.
    button->removeFromParent();
    for (Node* node : {static_cast<Node*>(button), static_cast<Node*>(normal), static_cast<Node*>(label),
                       static_cast<Node*>(pressed), static_cast<Node*>(pressedLabel), static_cast<Node*>(old.get())}) {
        EXPECT_EQ(node->getParent(), nullptr);
    }
    button->addLayer(20);
    EXPECT_EQ(button->getLayerId(), 20);
    EXPECT_EQ(normal->getParent(), layer(20));
    EXPECT_EQ(label->getParent(), layer(20));
    EXPECT_EQ(button->getParent(), layer(20));
    ASSERT_NE(button->getTouchObject(), nullptr);
    EXPECT_NE(button->getTouchObject(), old.get());
    EXPECT_EQ(button->getTouchObject()->getParent(), layer(20));
    EXPECT_TRUE(game->isTouchTag(Vec2(140, 120), 20, 5));

    // The same layer again is a case of its own: an unchanged layer id must not be taken as a
    // reason to skip making the touch object.
    button->removeFromParent();
    button->addLayer(20);
    ASSERT_NE(button->getTouchObject(), nullptr);
    EXPECT_EQ(button->getTouchObject()->getParent(), layer(20)) << "back on the same layer, touchable again";
}

TEST_F(SpriteButtonTest, ACallbackButtonPutBackOnALayerStillCallsBack) {
    SpriteButton* button = callbackButton();
    // Covers the same layer, a different one, and the way back, with clicks counted relative to
    // the start of each round.
    for (int onto : {kLayer, 20, kLayer}) {
        SCOPED_TRACE(onto);
        const int before = clicks;
        button->removeFromParent();
        input()->tap(Vec2(140, 120));
        EXPECT_EQ(clicks, before) << "off the tree";
        button->addLayer(onto);
        // The component needs an update on the tree before touches reach it, as after creation.
        stepFrames(1);
        ASSERT_EQ(pressed->getParent(), layer(onto));
        input()->begin(Vec2(140, 120));
        EXPECT_TRUE(pressedShown());
        input()->end(Vec2(140, 120));
        EXPECT_EQ(clicks, before + 1);
        EXPECT_TRUE(pressedHidden());
    }
}

// The touch object is kept alive beyond its button to check that the button clears the pointer
// back to itself when it dies.
TEST_F(SpriteButtonTest, AGoneButtonLeavesNoLinkBehind) {
    TouchObject* object = nullptr;
    {
        RefPtr<SpriteButton> button(tagButton(5));
        object = button->getTouchObject();
        // A manual reference, because removing the button also takes the object off the layer; the
        // release at the end balances it.
        object->retain();
        button->removeFromParent();
        layer(kLayer)->addChild(object);
        // Drains the pool while the local reference still holds the button, so that leaving the
        // block drops the last one and destroys it here.
        AutoreleasePool::getInstance()->clear();
    }
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(object->getSpriteButton(), nullptr);
    // The hit test reaches the object through the layer, finds no button linked to it and must
    // still answer by tag.
    EXPECT_TRUE(game->isTouchTag(Vec2(140, 120), kLayer, 5)) << "a plain touch object again";
    object->release();
}

}  // namespace
