// The two-sided switch: where its eight pictures stand in both creation
// forms, which of them each look shows, the moves between its states, the
// tags that follow the chosen half, the inactive switch and the blink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "core/ActionInstant.h"
#include "ui/GameSprite.h"
#include "ui/SpriteSwitchButton.h"

using namespace engine;

namespace {

using Button = SpriteSwitchButton;
constexpr int kLayer = 12;
constexpr int kTag1 = 301;
constexpr int kTag2 = 302;
constexpr int kCount = Button::IMAGE_COUNT;
using Look = std::vector<bool>;

// The table of visible pictures, in Image order.
const Look kValid = {true, true, false, false, true, false, true, true};
// The first four entries are the first half and the last four the second. This is the valid look
// with the two halves exchanged.
const Look kInvalid = {true, false, true, true, true, true, false, false};
// Both halves show base and label, with no overlay on either.
const Look kAllValid = {true, true, false, false, true, true, false, false};
// Both halves show base, overlay and overlay label, and neither plain label.
const Look kInactive = {true, false, true, true, true, false, true, true};
const Look kNone = {false, false, false, false, false, false, false, false};

// Builds switches whose halves differ in size, position and tag, so that a picture or tag put on
// the wrong half shows up in the checks.
class SpriteSwitchButtonTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be checked
        // before anything here uses what it would have prepared.
        if (IsSkipped()) return;
        openLayers();
        // The first half is 120 by 60 and the second 100 by 50, which puts their label centres at
        // different offsets.
        addFrames({{"on_base.png", 120, 60}, {"on_label.png", 60, 20}, {"on_over.png", 120, 60},
                   {"on_over_label.png", 60, 20}, {"off_base.png", 100, 50}, {"off_label.png", 40, 16},
                   {"off_over.png", 100, 50}, {"off_over_label.png", 40, 16}});
    }
    // The second argument is the starting state: 1 chooses the first half, 0 the second, and -1
    // leaves both lit.
    Button* framed(int state, float scale = 1) {
        return Button::createWithSpriteFrameName(kLayer, state, 100, 200, kTag1, "on_base.png", "on_label.png",
                                                 "on_over.png", "on_over_label.png", 300, 210, kTag2, "off_base.png",
                                                 "off_label.png", "off_over.png", "off_over_label.png", scale);
    }
    // Reads the visibility of all eight pictures in index order, so a whole look can be compared
    // with one table row.
    static Look look(const Button* button) {
        Look shown;
        for (int i = 0; i < kCount; ++i) shown.push_back(button->getImage(static_cast<Button::Image>(i))->isVisible());
        return shown;
    }
    // One overlay picture of the second half stands for the tint; the first half's overlay is
    // checked separately where it matters.
    static Color3B overlayColour(const Button* button) {
        return button->getImage(Button::SECOND_OVERLAY_LABEL)->getColor();
    }
};

TEST_F(SpriteSwitchButtonTest, FramePicturesStandInOrderWithTheLabelsOnTheirBasesCentres) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        // The previous round's pictures must go first, because the child count and order below are
        // those of a single switch.
        layer(kLayer)->removeAllChildren();
        Button* button = framed(1, scale);
        // Drawn in this order on the layer, the node between the halves.
        const std::vector<Node*> order = {
            button->getImage(Button::FIRST_BASE),    button->getImage(Button::FIRST_LABEL),
            button->getImage(Button::FIRST_OVERLAY), button->getImage(Button::FIRST_OVERLAY_LABEL),
            button,                                  button->getImage(Button::SECOND_BASE),
            button->getImage(Button::SECOND_LABEL),  button->getImage(Button::SECOND_OVERLAY),
            button->getImage(Button::SECOND_OVERLAY_LABEL)};
        const auto& children = layer(kLayer)->getChildren();
        // Nine children: eight pictures and the switch itself. Fatal, since the loop indexes the
        // children by position.
        ASSERT_EQ(children.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(children.at(i), order[i]) << i;
            // With equal z orders the order of adding decides what is drawn on top, so the
            // overlays cover their bases only if they are added later.
            EXPECT_EQ(order[i]->getLocalZOrder(), 0) << i;
        }
        // Bases and overlays hang from their top left corner, while labels are centred on the
        // scaled base. At scale 2 the first label is at 100 + 120 = 220 and 200 + 60 = 260, the
        // second at 300 + 100 = 400 and 210 + 50 = 260.
        const struct {
            Button::Image image;
            Vec2 anchor, at;
        } places[] = {
            {Button::FIRST_BASE, Vec2(0, 1), Vec2(100, 200)},
            {Button::FIRST_OVERLAY, Vec2(0, 1), Vec2(100, 200)},
            {Button::FIRST_LABEL, Vec2(0.5f, 0.5f), Vec2(100 + 60 * scale, 200 + 30 * scale)},
            {Button::FIRST_OVERLAY_LABEL, Vec2(0.5f, 0.5f), Vec2(100 + 60 * scale, 200 + 30 * scale)},
            {Button::SECOND_BASE, Vec2(0, 1), Vec2(300, 210)},
            {Button::SECOND_LABEL, Vec2(0.5f, 0.5f), Vec2(300 + 50 * scale, 210 + 25 * scale)},
        };
        for (const auto& p : places) {
            GameSprite* sprite = button->getImage(p.image);
            EXPECT_EQ(sprite->getAnchorPoint(), p.anchor) << p.image;
            EXPECT_EQ(sprite->getPositionUI(), p.at) << p.image;
            EXPECT_FLOAT_EQ(sprite->getScaleX(), scale) << p.image;
        }
        // The touch tags sit on the overlays, also while an overlay is hidden, as the first one is
        // in this state.
        EXPECT_EQ(button->getImage(Button::FIRST_OVERLAY)->getTag(), kTag1);
        EXPECT_EQ(button->getImage(Button::SECOND_OVERLAY)->getTag(), kTag2);
        EXPECT_EQ(look(button), kValid);
    }
}

// Unlike the form with frame names, labels are not centred here: all four pictures of a half share
// its corner and anchor.
TEST_F(SpriteSwitchButtonTest, FilePicturesAllHangFromTheirHalfsCorner) {
    const std::vector<std::string> names = {"sw/b1.png", "sw/l1.png", "sw/o1.png", "sw/ol1.png",
                                            "sw/b2.png", "sw/l2.png", "sw/o2.png", "sw/ol2.png"};
    std::vector<controlstest::Picture> files;
    for (const std::string& name : names) files.push_back({name, 80, 40});
    // A fatal failure inside the helper ends only the helper; the wrapper stops the test as well,
    // before missing files are loaded.
    ASSERT_NO_FATAL_FAILURE(packFiles(files));
    Button* button = Button::create(kLayer, 0, 20, 30, kTag1, names[0], names[1], names[2], names[3], 220, 30, kTag2,
                                    names[4], names[5], names[6], names[7], 1);
    for (int i = 0; i < kCount; ++i) {
        GameSprite* sprite = button->getImage(static_cast<Button::Image>(i));
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1)) << i;
        // Indices 0 to 3 belong to the first half at (20, 30), and 4 to 7 to the second at (220,
        // 30).
        EXPECT_EQ(sprite->getPositionUI(), i < 4 ? Vec2(20, 30) : Vec2(220, 30)) << i;
        EXPECT_EQ(sprite->getContentSize(), Size(80, 40)) << i << " from its file";
    }
    EXPECT_EQ(look(button), kInvalid) << "state 0";
    EXPECT_EQ(button->getImage(Button::SECOND_OVERLAY)->getTag(), kTag2);
}

TEST_F(SpriteSwitchButtonTest, EachLookShowsExactlyThePicturesOfTheTable) {
    struct Case {
        const char* look;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // can stay constant.
        void (*show)(Button*);
        Look shown;
        Color3B overlays;
    };
    const Case cases[] = {
        {"stateValid", [](Button* b) { b->stateValid(); }, kValid, GameSprite::DEFAULT_COLOR},
        {"stateInvalid", [](Button* b) { b->stateInvalid(); }, kInvalid, GameSprite::DEFAULT_COLOR},
        {"stateAllValid", [](Button* b) { b->stateAllValid(); }, kAllValid, GameSprite::DEFAULT_COLOR},
        {"inactive", [](Button* b) { b->setActive(false); }, kInactive, GameSprite::MASKMODE_COLOR},
        {"visibleOff", [](Button* b) { b->visibleOff(); }, kNone, GameSprite::DEFAULT_COLOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        // A new switch for each row, so no look can lean on what an earlier one left visible or
        // tinted.
        Button* button = framed(1);
        c.show(button);
        EXPECT_EQ(look(button), c.shown);
        EXPECT_EQ(overlayColour(button), c.overlays);
        EXPECT_EQ(button->getImage(Button::FIRST_OVERLAY)->getColor(), c.overlays);
        // Only the overlays take the mask colour, so the inactive look comes from them and not
        // from darkened bases.
        EXPECT_EQ(button->getImage(Button::FIRST_BASE)->getColor(), GameSprite::DEFAULT_COLOR) << "bases stay";
    }
    // Created in each state it shows its look.
    const struct {
        // Any starting state other than 1 and -1 gives the second half's look, as the row with 5
        // shows.
        int state;
        Look shown;
    } created[] = {{1, kValid}, {0, kInvalid}, {-1, kAllValid}, {5, kInvalid}};
    for (const auto& c : created) EXPECT_EQ(look(framed(c.state)), c.shown) << c.state;
    // Hiding does not touch the state, so showing again can rebuild the look from it: state 0
    // returns as the second half's look.
    Button* off = framed(0);
    off->visibleOff();
    off->visibleOn();
    EXPECT_EQ(look(off), kInvalid);
}

TEST_F(SpriteSwitchButtonTest, SetStateTakesOnlyZeroAndOne) {
    struct Case {
        int from, set, state;
        Look shown;
    };
    // The first four rows are refused values, which must change neither state nor look. State -1
    // can be left through this setter but not entered.
    const Case cases[] = {
        {1, -1, 1, kValid}, {1, 2, 1, kValid}, {0, -1, 0, kInvalid}, {-1, 2, -1, kAllValid},
        {1, 0, 0, kInvalid}, {0, 1, 1, kValid}, {-1, 1, 1, kValid},
    };
    for (const Case& c : cases) {
        Button* button = framed(c.from);
        button->setState(c.set);
        EXPECT_EQ(button->getState(), c.state) << c.from << " set " << c.set;
        EXPECT_EQ(look(button), c.shown) << c.from << " set " << c.set;
    }
}

// A tag of 0 leaves both tags alone. Any other goes to the chosen half, and the other half's
// becomes 0: touchValid(77) from state 0 gives 77 and 0, touchInvalid(78) from state 1 gives 0 and
// 78.
TEST_F(SpriteSwitchButtonTest, TouchesMoveBetweenTheHalvesAndTheTagFollowsTheChosenOne) {
    struct Case {
        int from;
        bool valid;  // touchValid, else touchInvalid
        int tag;
        int state;
        int tag1, tag2;
    };
    // From -1 touchValid keeps the state, so this pair of calls does not resolve the undecided
    // switch; the toggles tested further down do.
    const Case cases[] = {
        {0, true, 0, 1, kTag1, kTag2},  {0, true, 77, 1, 77, 0},   {1, true, 0, 1, kTag1, kTag2},
        {-1, true, 0, -1, kTag1, kTag2}, {1, false, 0, 0, kTag1, kTag2}, {1, false, 78, 0, 0, 78},
        {0, false, 0, 0, kTag1, kTag2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.valid ? " valid " : " invalid ") + std::to_string(c.tag));
        Button* button = framed(c.from);
        // The result is 1 for an active switch even when it already stood on that half, so it
        // tells that the touch was accepted, not that something changed.
        EXPECT_EQ(c.valid ? button->touchValid(c.tag) : button->touchInvalid(c.tag), 1);
        EXPECT_EQ(button->getState(), c.state);
        EXPECT_EQ(button->getImage(Button::FIRST_OVERLAY)->getTag(), c.tag1);
        EXPECT_EQ(button->getImage(Button::SECOND_OVERLAY)->getTag(), c.tag2);
        // The look is compared only after a real change of state.
        if (c.from != c.state) EXPECT_EQ(look(button), c.state == 1 ? kValid : kInvalid);
    }
}

TEST_F(SpriteSwitchButtonTest, AnInactiveSwitchIgnoresTouchesAndComesBackInTheSecondHalfsLook) {
    // Starts from -1 because there the look after reactivation differs from the one before; from 0
    // the two would be the same.
    Button* button = framed(-1);
    button->setActive(false);
    EXPECT_FALSE(button->isActive());
    EXPECT_EQ(look(button), kInactive);
    // The 0 returned reports a refused touch. The tag passed along must not reach an overlay
    // either.
    EXPECT_EQ(button->touchValid(55), 0);
    EXPECT_EQ(button->touchInvalid(56), 0);
    EXPECT_EQ(button->getState(), -1);
    EXPECT_EQ(button->getImage(Button::FIRST_OVERLAY)->getTag(), kTag1) << "the tags stay";
    EXPECT_EQ(look(button), kInactive);
    button->setActive(true);
    // The look and the state disagree from here on: the state is still -1, whose look at creation
    // lights both halves.
    EXPECT_EQ(look(button), kInvalid) << "state -1 comes back as the second half's look";
    EXPECT_EQ(overlayColour(button), GameSprite::DEFAULT_COLOR);
    EXPECT_EQ(button->getState(), -1);
}

// Each toggle flips its own half. The second goes from -1 to 0 and back, the first from -1 to 1
// and back. When the opposite half is the chosen one, nothing changes.
TEST_F(SpriteSwitchButtonTest, TheThreeStateTogglesMoveOneHalfAtATime) {
    struct Case {
        int from;
        bool second;  // touchValidWithNotSpecified, else touchInvalidWithNotSpecified
        int state;
        Look shown;
    };
    const Case cases[] = {
        {-1, true, 0, kInvalid}, {0, true, -1, kAllValid}, {1, true, 1, kValid},
        {-1, false, 1, kValid},  {1, false, -1, kAllValid}, {0, false, 0, kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.second ? " second" : " first"));
        Button* button = framed(c.from);
        if (c.second) {
            button->touchValidWithNotSpecified();
        } else {
            button->touchInvalidWithNotSpecified();
        }
        EXPECT_EQ(button->getState(), c.state);
        EXPECT_EQ(look(button), c.shown);
    }
}

TEST_F(SpriteSwitchButtonTest, ABlinkRunsOnTheChosenHalfAndThenTheEndCall) {
    Button* button = framed(1);
    int ended = 0;
    // The first argument picks the half, false being the second. Half a second is 30 frames at 60
    // a second.
    button->blinkBtn(false, 0.5f, 2, CallFunc::create([&ended] { ++ended; }));
    EXPECT_EQ(button->getImage(Button::SECOND_BASE)->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(button->getImage(Button::SECOND_LABEL)->getNumberOfRunningActions(), 1u);
    // Base and label of the chosen half run one action each, and the other half must stay still.
    EXPECT_EQ(button->getImage(Button::FIRST_BASE)->getNumberOfRunningActions(), 0u);
    bool blinked = false;
    for (int frame = 0; frame < 20; ++frame) {
        stepFrames(1);
        // The base is visible in this state's look, so a hidden frame can only come from the
        // blink.
        blinked = blinked || !button->getImage(Button::SECOND_BASE)->isVisible();
    }
    EXPECT_TRUE(blinked);
    EXPECT_EQ(ended, 0);
    // 20 + 15 = 35 frames, past the 30 of the blink, so the end call must have run exactly once.
    stepFrames(15);
    EXPECT_EQ(ended, 1) << "after the blink";
    EXPECT_TRUE(button->getImage(Button::SECOND_BASE)->isVisible()) << "a blink leaves the picture as it was";
    // The end action is optional. This blink takes 12 frames, so after 20 nothing may still be
    // running.
    button->blinkBtn(true, 0.2f, 1, nullptr);
    stepFrames(20);
    EXPECT_EQ(button->getImage(Button::FIRST_LABEL)->getNumberOfRunningActions(), 0u);
}

}  // namespace
