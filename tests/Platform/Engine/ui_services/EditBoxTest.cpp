/*
 * Tests the editing rules of the edit box without a real keyboard: focus, typed characters,
 * deletions and the return key are fed in through its test methods, and taps through the event
 * dispatcher. A recording delegate writes down what the box reports, so most tests compare a list
 * of strings, which checks the order and the number of calls at once. Text set from code and text
 * typed by a user take different paths, and only the typed one passes the input filter. Delegates
 * are called in the middle of an edit, so the last test covers one that releases the box from
 * inside such a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "core/Event.h"
#include "core/EventDispatcher.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "ui/EditBox.h"

using engine::Director;
using engine::Node;
using engine::Size;
using engine::Vec2;
using engine::ui::EditBox;
using engine::ui::EditBoxDelegate;
using Mode = EditBox::InputMode;

namespace {

// Turns each callback into a log entry. A question mark is added when the box's editing state is
// wrong at that moment, so an ordinary comparison of the list also catches a callback that comes
// too early or too late.
class RecordingDelegate : public EditBoxDelegate {
public:
    // The answer given when the box asks whether an edit may begin.
    bool allow = true;
    std::vector<std::string> log;
    bool editBoxShouldBeginEditing(EditBox*) override {
        log.push_back("should");
        return allow;
    }
    void editBoxEditingDidBegin(EditBox* box) override { log.push_back(box->isEditing() ? "began" : "began?"); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        log.push_back("changed:" + text);
        // By the time the change is reported, the box must already hold the new text.
        EXPECT_EQ(box->getText(), text);
    }
    void editBoxEditingDidEnd(EditBox* box) override { log.push_back(box->isEditing() ? "ended?" : "ended"); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        _box = EditBox::create(Size(200, 40), "field.png");
        _box->retain();
        // The delegate is passed as a plain pointer. Being a member of the fixture, it is still
        // alive when TearDown releases the box.
        _box->setDelegate(&_delegate);
    }
    void TearDown() override {
        _box->release();
        Director::resetForTests();
    }
    EditBox* _box = nullptr;
    RecordingDelegate _delegate;
};

TEST_F(EditBoxTest, DelegateHearsAnEditInOrder) {
    EXPECT_FALSE(_box->isEditing());
    EXPECT_TRUE(_box->testFocus());
    EXPECT_TRUE(_box->isEditing());
    EXPECT_TRUE(_box->testType("abc"));
    EXPECT_TRUE(_box->testDeleteBackward());
    // Return closes the edit first and is reported afterwards, hence "ended" before "return" in
    // the list.
    EXPECT_TRUE(_box->testPressReturn());
    EXPECT_FALSE(_box->isEditing());
    EXPECT_EQ(_delegate.log,
              (std::vector<std::string>{"should", "began", "changed:abc", "changed:ab", "ended", "return"}));
    EXPECT_EQ(_box->getText(), "ab");

    // Focusing twice asks once; ending twice reports once.
    _delegate.log.clear();
    _box->openKeyboard();
    _box->openKeyboard();
    // Ending without the return key leaves out "return", and the closeKeyboard() after it finds no
    // edit to end.
    _box->testEndEditing();
    _box->closeKeyboard();
    EXPECT_EQ(_delegate.log, (std::vector<std::string>{"should", "began", "ended"}));
}

TEST_F(EditBoxTest, RefusedFocusLeavesTheBoxIdle) {
    _delegate.allow = false;
    EXPECT_FALSE(_box->testFocus());
    EXPECT_FALSE(_box->isEditing());
    // Typing and return both need an open edit; without one they report failure, change nothing
    // and call no delegate.
    EXPECT_FALSE(_box->testType("x"));
    EXPECT_FALSE(_box->testPressReturn());
    EXPECT_EQ(_box->getText(), "");
    EXPECT_EQ(_delegate.log, (std::vector<std::string>{"should"}));

    // A disabled box is refused without asking, and disabling ends an edit.
    _delegate.allow = true;
    _delegate.log.clear();
    _box->setEnabled(false);
    EXPECT_FALSE(_box->testFocus());
    EXPECT_TRUE(_delegate.log.empty());
    _box->setEnabled(true);
    ASSERT_TRUE(_box->testFocus());
    // Disabling in the middle of an edit has to close it with the usual report, or the delegate
    // would wait for an end that never comes.
    _box->setEnabled(false);
    EXPECT_FALSE(_box->isEditing());
    EXPECT_EQ(_delegate.log.back(), "ended");
}

TEST_F(EditBoxTest, MaximumLengthCountsCharacters) {
    _box->setMaxLength(5);
    ASSERT_TRUE(_box->testFocus());
    // Six characters are typed into room for five, and the input is cut to fit, not refused as a
    // whole. These characters take three bytes each in UTF-8, so a limit that counted bytes would
    // stop after the first.
    EXPECT_TRUE(_box->testType("あいうえおか"));
    EXPECT_EQ(_box->getText(), "あいうえお");
    EXPECT_EQ(EditBox::countCharacters(_box->getText()), 5u);
    _delegate.log.clear();
    EXPECT_FALSE(_box->testType("z"));  // full: nothing changes, nothing reported
    EXPECT_TRUE(_delegate.log.empty());
    // Removes two whole characters, not two bytes. That leaves three, so of "xyz" only two more
    // fit.
    EXPECT_TRUE(_box->testDeleteBackward(2));
    EXPECT_EQ(_box->getText(), "あいう");
    EXPECT_TRUE(_box->testType("xyz"));
    EXPECT_EQ(_box->getText(), "あいうxy");

    // The limit holds for text set from code as well, and a limit of 0 switches it off.
    _box->setText("abcdefgh");
    EXPECT_EQ(_box->getText(), "abcde");
    _box->setMaxLength(0);
    _box->setText("abcdefgh");
    EXPECT_EQ(_box->getText(), "abcdefgh");
}

TEST_F(EditBoxTest, PasswordMasksOnlyWhatIsShown) {
    _box->setPlaceholder("password");
    EXPECT_EQ(_box->getDisplayedText(), "password");
    EXPECT_TRUE(_box->isShowingPlaceholder());
    // Three characters but four bytes in UTF-8, so the three marks expected below show that the
    // mask counts characters.
    _box->setText("pä1");
    EXPECT_EQ(_box->getDisplayedText(), "pä1");
    _box->setInputFlag(EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(_box->getDisplayedText(), "●●●");
    EXPECT_EQ(_box->getText(), "pä1");
    // The stored text was never masked, so changing the flag is enough to show it again.
    _box->setInputFlag(EditBox::InputFlag::SENSITIVE);
    EXPECT_EQ(_box->getDisplayedText(), "pä1");
}

TEST_F(EditBoxTest, InputModeFiltersTypedText) {
    // What is typed in a mode and what of it reaches the text. Characters that do not fit are
    // dropped one by one and the rest is kept.
    struct Case {
        Mode mode;
        const char* typed;
        const char* kept;
    };
    // The decimal row: the leading minus and the first point stay, while the second point, the
    // letter and the late minus fall out, so "-1.2.3a-" becomes "-1.23".
    const Case cases[] = {
        {Mode::NUMERIC, "12a3-4.5", "12345"},
        {Mode::NUMERIC, "１２", ""},  // full-width digits are not digits here
        {Mode::DECIMAL, "-1.2.3a-", "-1.23"},
        {Mode::PHONE_NUMBER, "+81 (3) x-1", "+81 (3) -1"},
        {Mode::SINGLE_LINE, "a\nb\r", "ab"},
        {Mode::EMAIL_ADDRESS, "me@x\n", "me@x"},
        {Mode::ANY, "a\nb", "a\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        _box->setText("");
        _box->setInputMode(c.mode);
        ASSERT_TRUE(_box->testFocus());
        // The result is not checked, because the row with full-width digits leaves the text
        // unchanged.
        _box->testType(c.typed);
        EXPECT_EQ(_box->getText(), c.kept);
        // Closes the edit, so that the next row begins with a box that is idle and empty.
        _box->closeKeyboard();
    }
    // setText is not filtered.
    _box->setInputMode(Mode::NUMERIC);
    _box->setText("abc");
    EXPECT_EQ(_box->getText(), "abc");
}

TEST_F(EditBoxTest, TapOnTheBoxOpensTheKeyboardAndLeavingTheStageEndsIt) {
    auto* scene = engine::Scene::createWithSize(Size(640, 960));
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(1.0f / 60);
    _box->setAnchorPoint(Vec2(0, 0));
    // With the anchor at its corner the 200x40 box covers x 100 to 300 and y 100 to 140. A tap at
    // (50, 50) misses it and one at (150, 120) hits.
    _box->setPosition(Vec2(100, 100));
    scene->addChild(_box);

    int touchId = 0;
    // A tap is a touch that begins and ends at one point, with a new id each time. The first
    // position is measured from the top and the second from the bottom of the 960 high scene:
    // (150, 120) is given as (150, 840) and (150, 120).
    auto tap = [&](float x, float y) {
        auto* touch = engine::Touch::create();
        touch->setTouchInfo(++touchId, Vec2(x, 960 - y), Vec2(x, y));
        engine::EventTouch event;
        event.setTouches({touch});
        event.setEventCode(engine::EventTouch::EventCode::BEGAN);
        Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        event.setEventCode(engine::EventTouch::EventCode::ENDED);
        Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    };
    tap(50, 50);
    EXPECT_FALSE(_box->isEditing());
    _box->setVisible(false);
    tap(150, 120);
    EXPECT_FALSE(_box->isEditing());
    _box->setVisible(true);
    tap(150, 120);
    EXPECT_TRUE(_box->isEditing());

    _delegate.log.clear();
    // The fixture's own reference keeps the box alive after it leaves its parent. The edit ends
    // with a plain "ended", since nobody pressed return.
    _box->removeFromParent();
    EXPECT_FALSE(_box->isEditing());
    EXPECT_EQ(_delegate.log, (std::vector<std::string>{"ended"}));

    // Back on stage after the cleanup, it still hears taps.
    scene->addChild(_box);
    tap(150, 120);
    EXPECT_TRUE(_box->isEditing());
}

TEST_F(EditBoxTest, ReleasingTheFocusEndsTheEditAndTheNativeViewReportsItsText) {
    struct Case {
        bool editing;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {true, {"ended", "changed:cut"}},
        {false, {"changed:cut"}},  // a text set from code is reported all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editing);
        if (c.editing) ASSERT_TRUE(_box->testFocus());
        _box->setText("cut");
        // Drops the entries from gaining focus, so that only what releaseFocus() causes is
        // compared.
        _delegate.log.clear();
        _box->releaseFocus();
        EXPECT_EQ(_delegate.log, c.heard);
        EXPECT_FALSE(_box->isEditing());
        EXPECT_TRUE(_box->isNativeViewShown());
        EXPECT_EQ(_box->getDisplayedText(), "cut") << "the label stands in for the native view";
        // Opening the keyboard hides the native view again, and the close after it leaves the box
        // idle for the next case.
        ASSERT_TRUE(_box->openKeyboard());
        EXPECT_FALSE(_box->isNativeViewShown()) << "the keyboard takes the field back";
        _box->closeKeyboard();
    }
}

TEST_F(EditBoxTest, BackgroundNodeFollowsTheBoxSize) {
    Node* background = Node::create();
    EditBox* box = EditBox::create(Size(120, 30), background);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBackground(), background);
    EXPECT_EQ(background->getParent(), box);
    // The node had no size of its own set; it is fitted to the box when the box is created and
    // again at each later change of size.
    EXPECT_FLOAT_EQ(background->getContentSize().width, 120);
    box->setContentSize(Size(80, 50));
    EXPECT_FLOAT_EQ(background->getContentSize().width, 80);
    EXPECT_FLOAT_EQ(background->getContentSize().height, 50);
    EXPECT_EQ(_box->getBackgroundName(), "field.png");
    EXPECT_EQ(_box->getBackground(), nullptr);
}

TEST_F(EditBoxTest, DelegateMayDropTheBoxWhileItIsBeingEdited) {
    // Overrides only the end of editing. It owns a reference to the box and gives it up inside the
    // callback.
    struct Dropper : EditBoxDelegate {
        EditBox* owned = nullptr;
        void editBoxEditingDidEnd(EditBox*) override {
            owned->release();  // the last reference
            owned = nullptr;
        }
    } dropper;
    auto* box = EditBox::create(Size(10, 10), "x.png");
    box->retain();
    // Creating and retaining leave one reference with the pool and one here. Draining the pool
    // makes this one the last, so the release in the callback really gives up the box.
    engine::AutoreleasePool::getInstance()->clear();
    dropper.owned = box;
    box->setDelegate(&dropper);
    ASSERT_TRUE(box->testFocus());
    EXPECT_TRUE(box->testPressReturn());  // ended drops it; the return still reaches a live box
    // Shows that the callback ran. The box may be gone by now, so only the dropper is looked at
    // and the local pointer is left alone.
    EXPECT_EQ(dropper.owned, nullptr);
}

}  // namespace
