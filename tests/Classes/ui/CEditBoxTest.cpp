// The text field: typed text reaches the owner, the keyboard blocks other
// touches until half a second after it closes, an inactive layer refuses it,
// the text is cut in display units, and a box that goes leaves nothing
// behind that could give the touches back later. The tickable box beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "common/Coord.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/Scheduler.h"
#include "core/Touch.h"
#include "core/TouchInput.h"
#include "nodes/Scale9Sprite.h"
#include "texture/SpriteFrameCache.h"
#include "ui/CEditBox.h"
#include "ui/CheckBoxEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr int kFieldLayer = 40;
constexpr int kButtonLayer = 10;
constexpr float kSecond = 1.0f;

// Runs the field on a live scene, since the touches come back through a scheduled call that only
// arrives when frames are stepped. The event dispatcher is shared by the whole program, so a test
// that left it disabled would spoil the next one.
class CEditBoxTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView(runScene());
        layer = LayerManager::getInstance()->get(kFieldLayer);
    }
    void TearDown() override {
        // Pending touches go first. The box is then cleaned while its layer still exists, which
        // also takes back its scheduled call and switches the dispatcher on again; the layers are
        // closed last.
        TouchInput::getInstance()->reset();
        box.clean();
        layer.reset();
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    static Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
    // A maxLength of 0 means no limit: a test below types five characters into such a field and
    // hears all five.
    static void initField(CEditBox& field, int maxLength = 0) {
        field.init(24, maxLength, Size(300, 60), Vec2(100, 200), LayerManager::getInstance()->get(kFieldLayer), "",
                   false, "", 6, Color3B(0, 0, 0));
    }
    // Steps whole frames of 1/60 s for about that many seconds.
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    RefPtr<GameLayer> layer;
    CEditBox box;
};

TEST_F(CEditBoxTest, TypedTextReachesTheOwnerAndTheKeyboardBlocksOtherTouches) {
    box.init(24, 8, Size(300, 60), Vec2(100, 200), layer.get(), "", false, "HiraKakuProN-W6", 6, Color3B(0, 0, 0));
    ASSERT_NE(box.getEditBox(), nullptr);
    EXPECT_EQ(box.getHolder()->getParent(), layer.get());
    std::vector<std::string> changes;
    box.onTextChanged = [&](ui::EditBox*, const std::string& text) { changes.push_back(text); };
    box.setText("Deck");
    EXPECT_EQ(box.getText(), "Deck");

    ASSERT_TRUE(box.getEditBox()->openKeyboard());
    EXPECT_FALSE(box.isEditingFinished());
    EXPECT_FALSE(dispatcher()->isEnabled()) << "no other touch while the keyboard is up";
    // "Deck" and the typed text make 12 characters. The limit of 8 keeps "Deck one", so the limit
    // holds for the whole content and not for the newly typed part.
    box.getEditBox()->testType(" one two");
    EXPECT_EQ(box.getText(), "Deck one") << "cut to the maximum length";
    EXPECT_FALSE(changes.empty());
    box.getEditBox()->testPressReturn();
    EXPECT_TRUE(box.isEditingFinished());
    EXPECT_FALSE(dispatcher()->isEnabled()) << "the closing touch is not delivered";
    // Twenty frames of 0.02 s are 0.4 s, still inside the half second. The ten that follow bring
    // it to 0.6 s.
    stepFrames(20, 0.02f);
    EXPECT_FALSE(dispatcher()->isEnabled());
    stepFrames(10, 0.02f);
    EXPECT_TRUE(dispatcher()->isEnabled()) << "back half a second later";
}

TEST_F(CEditBoxTest, AFieldOnALayerThatTakesNoTouchesDoesNotOpen) {
    box.init(24, 0, Size(300, 60), Vec2(0, 0), layer.get(), "", false, "", 6, Color3B(0, 0, 0));
    layer->setActive(false);
    EXPECT_FALSE(box.getEditBox()->openKeyboard());
    // The refusal comes before the touches are blocked. Otherwise no keyboard would ever close and
    // nothing would switch them on again.
    EXPECT_TRUE(dispatcher()->isEnabled());
    layer->setActive(true);
    EXPECT_TRUE(box.getEditBox()->openKeyboard());
    // The keyboard is still open here. Cleaning does not wait the half second, because the box
    // that would make the later call is being emptied.
    box.clean();
    EXPECT_TRUE(dispatcher()->isEnabled()) << "clean gives the touches back";
    EXPECT_EQ(box.getEditBox(), nullptr);
}

TEST_F(CEditBoxTest, InitBuildsTheFieldInItsHolderAndTheBoxStartsActive) {
    initField(box, 12);
    GameNode* holder = box.getHolder();
    ui::EditBox* field = box.getEditBox();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getParent(), holder);
    // UI y counts down from the top of the 1136-high view and node y counts up from the bottom, so
    // 200 becomes 936.
    EXPECT_EQ(holder->getPosition(), Vec2(100, 1136 - 200)) << "UI position in the parent";
    EXPECT_EQ(field->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(field->getBackgroundName(), CEditBox::DEFAULT_BOX_IMAGE) << "an empty box image is the default";
    EXPECT_EQ(field->getMaxLength(), 12);
    EXPECT_EQ(box.getMaxLength(), 12);
    EXPECT_EQ(field->getReturnType(), ui::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(field->getInputMode(), ui::EditBox::InputMode::SINGLE_LINE);
    EXPECT_FALSE(field->isSwallowTouches()) << "a tap on the field still reaches the screen";
    // The delegate is how typed text and the end of editing get back to the box, which then blocks
    // or frees the touches and calls onTextChanged.
    EXPECT_EQ(field->getDelegate(), &box);
    EXPECT_TRUE(box.isActive());
    EXPECT_TRUE(field->isVisible());
    box.clean();
    EXPECT_EQ(holder->getParent(), nullptr);
    EXPECT_EQ(box.getHolder(), nullptr);
    EXPECT_EQ(box.getMaxLength(), 0);
}

// Before init there is no field to write to. The setters do nothing, and the text is not kept for
// later either, so an owner has to call init first and set the text after it.
TEST_F(CEditBoxTest, SetTextBeforeInitChangesNothing) {
    CEditBox fresh;
    fresh.setText("Deck");
    fresh.setAlignment(1);
    fresh.setInputFlag(0);
    fresh.setReturnType(2);
    fresh.setBoxLabelDimensions(Size(10, 10));
    fresh.setBoxImgVisible(true);
    fresh.setBoxImgOpacity(10);
    fresh.forcusOut();
    EXPECT_EQ(fresh.getText(), "");
    EXPECT_EQ(fresh.getEditBox(), nullptr);
    // A box that was never opened counts as finished, so a caller who waits for the end of editing
    // is not held up by it.
    EXPECT_TRUE(fresh.isEditingFinished());
}

// A display unit is a base character with the combining marks that follow it. "か" with the voiced
// mark is two code points and six bytes, yet counts as one, and a cut to 1 keeps both so that a
// mark is not torn from its letter.
TEST_F(CEditBoxTest, LengthsAndCutsCountDisplayUnits) {
    const std::string ka = "\xE3\x81\x8B";        // か
    const std::string voiced = "\xE3\x82\x99";    // the combining voiced mark
    const std::string acute = "e\xCC\x81";        // e and a combining acute accent
    struct Case {
        std::string text;
        int length;
        int keep;
        std::string kept;
    };
    const Case cases[] = {
        {"あいうえお", 5, 3, "あいう"},
        {ka + voiced + "きく", 3, 1, ka + voiced},
        {acute + "x", 2, 1, acute},
        {"abc", 3, 5, "abc"},
        {"abc", 3, 0, ""},
        {"", 0, 2, ""},
    };
    initField(box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(box.getTextLength(c.text), c.length);
        // The text to cut is the argument, not what the field holds. One box can therefore run
        // through all the rows, each call replacing the store and the field with its own result. A
        // keep above the length leaves the text whole, and 0 empties it.
        box.trimString(c.text, c.keep);
        EXPECT_EQ(box.getText(), c.kept) << "the store";
        EXPECT_EQ(box.getEditBox()->getText(), c.kept) << "the field";
        EXPECT_TRUE(box.getEditBox()->isNativeViewShown()) << "the focus is dropped";
    }
}

// Setting the cut text raises a change event of its own. The box has to ignore a trim asked for
// from inside that event, or an owner that trims in its handler would cut again and again.
TEST_F(CEditBoxTest, TheCutsOwnChangeEventStartsNoSecondCut) {
    initField(box);
    std::vector<std::string> heard;
    box.onTextChanged = [&](ui::EditBox*, const std::string& text) {
        heard.push_back(text);
        // The typed text is cut to three; the change the cut raises itself
        // asks for two, which must not happen.
        if (heard.size() <= 2) box.trimString(text, heard.size() == 1 ? 3 : 2);
    };
    ASSERT_TRUE(box.getEditBox()->openKeyboard());
    box.getEditBox()->testType("あいうえお");
    EXPECT_EQ(heard, (std::vector<std::string>{"あいうえお", "あいう"}));
    EXPECT_EQ(box.getText(), "あいう");
    EXPECT_EQ(box.getEditBox()->getText(), "あいう");
    EXPECT_FALSE(box.getEditBox()->isEditing()) << "the cut takes the keyboard away";
    EXPECT_TRUE(box.isEditingFinished());
    // Editing ended by a cut goes through the same half-second wait as editing ended by the return
    // key.
    stepSeconds(0.6f);
    EXPECT_TRUE(dispatcher()->isEnabled());
}

TEST_F(CEditBoxTest, AnotherButtonTakesNoTapFromEditingStartUntilHalfASecondAfterItsEnd) {
    initField(box);
    int clicks = 0;
    SpriteButton::create(kButtonLayer, 100, 600, GameSprite::createFill(80, 40, Color3B(255, 255, 255)),
                         GameSprite::createFill(80, 40, Color3B(255, 255, 255)), [&clicks] { ++clicks; });
    stepFrames(1);  // the button's touch component registers
    // The middle of the button: 100 + 80 / 2 and 600 + 40 / 2 in UI coordinates.
    const Vec2 onButton(140, 620);
    struct Step {
        const char* what;
        float wait;
        int clicks;  // after a tap on the button
    };
    // The waits add up and the clicks are running totals. The last row waits 0.2 s after the 0.4 s
    // before it, which makes 0.6 s, and the total stays at 1 through the two taps that are
    // refused.
    const Step steps[] = {
        {"before editing", 0, 1},
        {"editing", 0, 1},
        {"0.4 s after the end", 0.4f, 1},
        {"0.6 s after the end", 0.2f, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The row's name selects what is done before the tap, so the names here have to match the
        // table exactly. A renamed row would still tap but would neither open nor close the
        // keyboard.
        if (std::string(step.what) == "editing") {
            ASSERT_TRUE(box.getEditBox()->openKeyboard());
        } else if (std::string(step.what) == "0.4 s after the end") {
            box.getEditBox()->testPressReturn();
        }
        stepSeconds(step.wait);
        TouchInput::getInstance()->tap(onButton);
        EXPECT_EQ(clicks, step.clicks);
    }
}

TEST_F(CEditBoxTest, ABoxGoneSoonAfterEditingLeavesTheTouchesOnAndNoCallBehind) {
    auto first = std::make_unique<CEditBox>();
    initField(*first);
    ASSERT_TRUE(first->getEditBox()->openKeyboard());
    first->getEditBox()->testPressReturn();
    // The call is registered under a fixed key with the box's address as its target. This is why
    // the box has to take it back when it goes: the scheduler would otherwise call into freed
    // memory.
    EXPECT_TRUE(scheduler()->isScheduled(CEditBox::ENABLE_DISPATCHER_KEY, first.get()));
    stepSeconds(0.2f);
    // The address is kept as a lookup key for the scheduler and is not dereferenced after the
    // reset.
    const void* gone = first.get();
    first.reset();
    EXPECT_TRUE(dispatcher()->isEnabled()) << "given back at once";
    EXPECT_FALSE(scheduler()->isScheduled(CEditBox::ENABLE_DISPATCHER_KEY, gone)) << "the later call is taken back";

    // The gone box's call would give the touches back under this keyboard.
    initField(box);
    ASSERT_TRUE(box.getEditBox()->openKeyboard());
    // The first box's call had about 0.3 s left when the box went. A full second would have let it
    // fire if it were still there.
    stepSeconds(kSecond);
    EXPECT_FALSE(dispatcher()->isEnabled()) << "the second keyboard still blocks other touches";
    box.getEditBox()->testPressReturn();
    stepSeconds(0.6f);
    EXPECT_TRUE(dispatcher()->isEnabled());
}

// ------------------------------------------------------------ with pictures

class CEditBoxPictureTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        tv2test::GameWorld::openLayers(scene);
        Texture2D* white = solidTexture(40, 24, tv2test::colors::kWhite);
        for (const char* name : {"field.png", "box.png"}) {
            // 40 x 24 is the size the check box test expects as its touch area when it is given no
            // rectangle of its own; the smaller tick is 16 x 12.
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(white, Rect(0, 0, 40, 24)),
                                                            name);
        }
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(white, Rect(0, 0, 16, 12)), "tick.png");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            box.clean();
            tv2test::GameWorld::closeLayers();
            // The frame cache outlives the test, so the names are removed here to keep them from
            // resolving in a later one.
            SpriteFrameCache::getInstance()->removeSpriteFrames();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    // A touch at a UI point of the 64-unit window.
    RefPtr<Touch> touchAt(float x, float y) {
        // adoptRef takes over the reference that new created, so the touch goes away with the
        // returned RefPtr.
        RefPtr<Touch> touch = adoptRef(new Touch());
        // The UI point is turned into the layer's own space and from there into world space. The
        // touch then gets both the screen form and this world form, so they describe the same
        // spot.
        const Vec2 gl = layer(kFieldLayer)->convertToWorldSpace(Coord::UItoCCS(Vec2(x, y)));
        touch->setTouchInfo(0, director()->convertToUI(gl), gl);
        return touch;
    }
    CEditBox box;
};

TEST_F(CEditBoxPictureTest, TheFrameShowsWhileInactiveAndTheBoxImageFollowsItsSetters) {
    box.init(20, 0, Size(60, 30), Vec2(2, 4), layer(kFieldLayer), "field.png", true, "", 6, Color3B(0, 0, 0));
    ui::EditBox* field = box.getEditBox();
    ASSERT_NE(field, nullptr);
    Node* image = field->getBackground();
    Scale9Sprite* frame = box.getFrame();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getParent(), box.getHolder());
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(frame->getContentSize(), Size(60, 30));

    struct Look {
        const char* call;
        bool field, image, frame;
    };
    const Look looks[] = {
        {"setActive(true)", true, true, false},   {"setActive(false)", false, true, true},
        {"setActiveBox(false)", false, false, false}, {"setActiveBox(true)", true, true, true},
        {"setBoxImgVisible(true)", true, false, true},
    };
    // The rows build on each other: each call acts on the state the one before it left. setActive
    // swaps the field for the frame, while setActiveBox hides or shows them together, so
    // reordering the rows changes what they should expect.
    for (const Look& look : looks) {
        const std::string call = look.call;
        if (call == "setActive(true)") box.setActive(true);
        if (call == "setActive(false)") box.setActive(false);
        if (call == "setActiveBox(false)") box.setActiveBox(false);
        if (call == "setActiveBox(true)") box.setActiveBox(true);
        if (call == "setBoxImgVisible(true)") box.setBoxImgVisible(true);
        EXPECT_EQ(field->isVisible(), look.field) << call;
        EXPECT_EQ(image->isVisible(), look.image) << call;
        EXPECT_EQ(frame->isVisible(), look.frame) << call;
        EXPECT_EQ(box.isActive(), call != "setActive(false)" && call != "setActiveBox(false)") << call;
    }
    box.setBoxImgOpacity(90);
    // The opacity is set on the field and passed down to its picture by cascading.
    EXPECT_TRUE(field->isCascadeOpacityEnabled());
    EXPECT_EQ(image->getOpacity(), 90);
}

TEST_F(CEditBoxPictureTest, ACheckBoxWithAZeroRectangleIsTouchedOverItsBoxPicture) {
    struct Case {
        Rect rect;
        Rect area;  // UI space
    };
    // One side of zero is enough to discard the whole rectangle: (4, 6, 30, 0) loses its origin
    // and its width too, and the area becomes the box picture at (10, 20). The last rectangle has
    // both sides and is taken as it is.
    const Case cases[] = {
        {Rect(0, 0, 0, 0), Rect(10, 20, 40, 24)},
        {Rect(4, 6, 30, 0), Rect(10, 20, 40, 24)},
        {Rect(8, 16, 50, 32), Rect(8, 16, 50, 32)},
    };
    int tag = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect.size.width);
        RefPtr<CheckBoxEx> check = CheckBoxEx::create(kFieldLayer, 10, 20, c.rect, ++tag, "box.png", "tick.png");
        ASSERT_TRUE(check);
        // The layer holds the sprites but not the object that joins them, so the caller must keep
        // this reference for as long as the box is to be toggled.
        EXPECT_EQ(check->getReferenceCount(), 1u) << "the creator's reference only";
        EXPECT_EQ(check->getBoxSprite()->getParent(), layer(kFieldLayer));
        EXPECT_EQ(check->getBoxSprite()->getLocalZOrder(), 1);
        EXPECT_EQ(check->getCheckSprite()->getLocalZOrder(), 2);
        // The picture's corner plus half its size: 10 + 40 / 2 and 20 + 24 / 2.
        EXPECT_EQ(check->getCheckSprite()->getPositionUI(), Vec2(30, 32)) << "on the box's centre";
        EXPECT_FALSE(check->getActive());
        GameSprite* area = check->getTouchArea();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getTag(), tag);
        // The area is fully transparent but stays in place as the shape that touches are tested
        // against.
        EXPECT_EQ(area->getOpacity(), 0);
        EXPECT_EQ(area->getPositionUI(), c.area.origin);
        EXPECT_FLOAT_EQ(area->getScaledWidth(), c.area.size.width);
        EXPECT_FLOAT_EQ(area->getScaledHeight(), c.area.size.height);

        // In the last case this is (56, 46), outside the picture, which ends at (50, 44). The
        // touch still counts, so it is the rectangle that decides and not the picture.
        const Vec2 inside(c.area.getMaxX() - 2, c.area.getMaxY() - 2);
        EXPECT_TRUE(check->touchBox(touchAt(inside.x, inside.y).get()));
        EXPECT_TRUE(check->getActive());
        EXPECT_TRUE(check->getCheckSprite()->isVisible());
        EXPECT_FALSE(check->touchBox(touchAt(c.area.getMaxX() + 2, inside.y).get())) << "beside the area";
        // A missed touch returns false and leaves the tick as it was.
        EXPECT_TRUE(check->getActive());
        EXPECT_TRUE(check->touchBox(touchAt(inside.x, inside.y).get()));
        EXPECT_FALSE(check->getActive()) << "toggled back";
        // Clears this row's sprites off the layer so that the next row starts on an empty one.
        LayerManager::getInstance()->get(kFieldLayer)->removeAllChildren();
    }
}

}  // namespace
