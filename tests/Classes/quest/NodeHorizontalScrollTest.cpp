// The paged strip driven by touches on its own component on stepped frames:
// the settling and looping types, the 30-unit rule and the flick back, the
// long press, forced pushes and the lock, jumps, the page indicators, and a
// drag longer than a slot that still lands on a whole page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "nodes/ClippingNode.h"
#include "nodes/DrawNode.h"
#include "ui/GameNodeBase.h"
#include "quest/NodeHorizontalScroll.h"
#include "ui/GameSprite.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr int kLayer = 30;
// These ids must match the rows 4 and 9 of the cue sheet that SetUp writes. Cue 4 is the one the
// tests count; cue 9 is played only to obtain a playback id.
constexpr CriAtomExCueId kSlideCue = 4;
constexpr CriAtomExCueId kProbeCue = 9;
// A page's full share of the strip: 4 of offset, 90 of page and 6 of margin.
constexpr float kSlot = 100;
// The strip's top at UI y 500; touches run along UI y 550.
constexpr float kTop = 500;
constexpr float kTouchY = 550;

class NodeHorizontalScrollTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base fixture may skip the test, and its skip does not leave this function by itself.
        // TearDown makes the same check, so the sound library is finalized only where it was
        // initialized.
        if (IsSkipped()) return;
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"), "TV2ACB 1\n4,slide,60000\n9,probe,60000\n"));
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        // The first marker: slideSounds counts the playbacks that come after this id.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        openLayers();
        // The two pictures differ in width, 50 against 46, which is how the indicator test tells a
        // lit one from an unlit one.
        addFrames({{NodeHorizontalScroll::POTCH_ON, 50, 40}, {NodeHorizontalScroll::POTCH_OFF, 46, 40}});
    }
    void TearDown() override {
        // Read before the base TearDown runs. The strip is let go while the fixture's world still
        // stands, and the sound library is closed last.
        const bool ran = !IsSkipped();
        if (ran) strip.reset();
        controlstest::ControlsFixture::TearDown();
        if (ran) criAtomEx_Finalize();
    }
    // A strip of that type with pages of kSlot width (no offsets) at UI (0, kTop).
    NodeHorizontalScroll* make(NodeHorizontalScroll::ScrollType type, int pages, float slot = kSlot) {
        strip = NodeHorizontalScroll::Create(type);
        EXPECT_NE(strip.get(), nullptr);
        // EXPECT_NE only records the failure and goes on, so a null strip has to be turned away
        // here.
        if (!strip) return nullptr;
        for (int k = 0; k < pages; ++k) {
            GameNode* page = GameNode::create();
            page->setContentSize(Size(slot - 10, 80));
            // The tag keeps the order of building, so a page can be named wherever the strip later
            // moves it.
            page->setTag(k);
            strip->AddNode(page, Size(4, 10), Size(6, 10));
        }
        strip->setPositionUI(0, kTop);
        layer(kLayer)->addChild(strip.get());
        stepFrames(1);  // the component registers its listeners
        return strip.get();
    }
    // Begin, move by each step, end; then let the settle run out. The
    // finger starts where the whole drag stays on the strip.
    void drag(const std::vector<float>& steps, int holdFrames = 0) {
        float sum = 0;
        for (float s : steps) sum += s;
        // A leftward drag starts at 380 and any other at 20. On a strip of four pages, 0 to 400
        // wide, the 260 to the left then ends at 120 and the 130 to the right at 150.
        float x = sum < 0 ? 380 : 20;
        input()->begin(Vec2(x, kTouchY));
        // The hold comes between the press and the first move, so a long press is recognised while
        // the finger is still at rest.
        if (holdFrames) stepFrames(holdFrames);
        for (float s : steps) {
            x += s;
            input()->move(Vec2(x, kTouchY));
        }
        // The finger lifts where the last move left it, so the release adds no distance. No frame
        // is stepped between the moves.
        input()->end(Vec2(x, kTouchY));
        stepFrames(12);
    }
    // Counts the slide cues started since the previous call or SetUp. A new probe marks the end of
    // the range: with the last probe at id 5 and slides at 6 and 7, the probe gets 8, ids 6 and 7
    // are looked up and the result is 2. The probe then becomes the next start, so calling this
    // and dropping the result clears the count. It relies on playback ids rising one by one.
    int slideSounds() {
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        int count = 0;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) count += criAtomExPlayback_GetCueId(id) == kSlideCue;
        lastProbe = probe;
        return count;
    }
    // The tag of the page whose left edge stands at the home x.
    int pageAtHome() const {
        for (Node* page : strip->getPages()) {
            if (std::abs(page->getPositionX() - strip->getHomeX()) < 0.01f) return page->getTag();
        }
        return -1;
    }

    // Holds the strip apart from its parent, so a test may remove it from the layer and still read
    // it. The next make puts another in its place.
    RefPtr<NodeHorizontalScroll> strip;
    CriAtomExPlaybackId lastProbe = 0;
};

TEST_F(NodeHorizontalScrollTest, PagesStandSideBySideAndTheStripGrowsToHoldThem) {
    make(NodeHorizontalScroll::AUTO_ADJUST, 3);
    EXPECT_EQ(strip->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(strip->getContentSize(), Size(3 * kSlot, 100)) << "height: offset + page + margin";
    ASSERT_EQ(strip->getPages().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        Node* page = strip->getPages()[k];
        // Page k starts 4 into its slot, so the third stands at 204. Its y is the strip's height
        // of 100 less the offset of 10.
        EXPECT_EQ(page->getPosition(), Vec2(k * kSlot + 4, 90)) << k;
        EXPECT_EQ(strip->getSlotSizes()[k], Size(kSlot, 80)) << k;
        EXPECT_NE(dynamic_cast<ClippingNode*>(page->getParent()), nullptr) << "each page in its own clip";
    }
    EXPECT_EQ(strip->getHomeX(), 4);
    // The first page's x when the last of three stands at home: 4 - 200 = -196.
    EXPECT_EQ(strip->getLeftBound(), 4 - 2 * kSlot);
    strip->AddNode(nullptr, Size(0, 0), Size(0, 0));
    EXPECT_EQ(strip->getPages().size(), 3u) << "a null page is ignored";
}

// One drag and its outcome. The steps are relative moves, added up by drag, and the sounds are
// those of the drag alone.
struct DragCase {
    const char* name;
    NodeHorizontalScroll::ScrollType type;
    int pages;
    int from;                  // the page in view before
    std::vector<float> steps;  // the finger's moves
    int to;                    // the page in view after
    int sounds;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class NodeHorizontalScrollDragTest : public NodeHorizontalScrollTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(NodeHorizontalScrollDragTest, AReleasedDragLandsOnAWholePage) {
    const DragCase& c = GetParam();
    make(c.type, c.pages);
    // The starting page is reached by a jump. The two frames let it land, and the dropped sound
    // count keeps whatever came before out of the drag's result.
    strip->SetupDisplayMainIndex(c.from);
    stepFrames(2);
    slideSounds();
    drag(c.steps);
    EXPECT_EQ(strip->GetDispMainIndex(), c.to);
    EXPECT_FALSE(strip->IsInStateScrolling()) << "settled";
    EXPECT_EQ(strip->getScrollDst(), NodeHorizontalScroll::DST_NONE);
    EXPECT_EQ(pageAtHome(), c.to) << "the page in view stands at home";
    EXPECT_EQ(slideSounds(), c.sounds);
}

// Thirty units are enough to change the page: from page 3, -30 wraps to 0 while -29 returns to 3.
// Longer drags round to whole slots: 160 is 1.6 slots and moves two, 130 moves one, and 260 moves
// three, so page 2 goes to 5, which wraps to 1. A strip that settles back on its old page still
// sounds once; a single page neither moves nor sounds.
INSTANTIATE_TEST_SUITE_P(
    Drags, NodeHorizontalScrollDragTest,
    ::testing::Values(
        DragCase{"loop_last_left_30_wraps_to_first", NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4, 3, {-30}, 0, 1},
        DragCase{"loop_first_right_wraps_to_last", NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4, 0, {30}, 3, 1},
        DragCase{"loop_29_snaps_back_with_sound", NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4, 3, {-29}, 3, 1},
        DragCase{"loop_left_in_steps", NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4, 1, {-10, -10, -15}, 2, 1},
        DragCase{"settling_first_right_stays_home", NodeHorizontalScroll::AUTO_ADJUST, 4, 0, {40}, 0, 1},
        DragCase{"settling_last_left_stays", NodeHorizontalScroll::AUTO_ADJUST, 4, 3, {-40}, 3, 1},
        DragCase{"settling_left_next", NodeHorizontalScroll::AUTO_ADJUST, 4, 1, {-50}, 2, 1},
        DragCase{"one_page_never_moves", NodeHorizontalScroll::AUTO_ADJUST_LOOP, 1, 0, {-60}, 0, 0},
        // Longer than a slot: the nearest whole page, not between two.
        DragCase{"160_left_moves_two", NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4, 0, {-60, -50, -50}, 2, 1},
        DragCase{"130_right_moves_one", NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4, 2, {60, 70}, 1, 1},
        DragCase{"260_left_wraps_past_the_end", NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4, 2, {-90, -90, -80}, 1, 1}));

TEST_F(NodeHorizontalScrollTest, ASettlingStripAtHomeTakesNoDragToTheRight) {
    make(NodeHorizontalScroll::AUTO_ADJUST, 4);
    input()->begin(Vec2(300, kTouchY));
    input()->move(Vec2(340, kTouchY));
    // Checked while the finger is still down: the release settles the strip at home, which would
    // hide a page that had followed the drag.
    EXPECT_EQ(strip->getDragTotal(), 0) << "already at home";
    EXPECT_EQ(strip->getPages().front()->getPositionX(), strip->getHomeX());
    input()->end(Vec2(340, kTouchY));
    stepFrames(12);
    EXPECT_EQ(strip->GetDispMainIndex(), 0);
}

// The drag of 45 is past the 30 that changes a page in the settling types. Here the strip rests 45
// left of home and the index stays at 0.
TEST_F(NodeHorizontalScrollTest, TheFreeTypesStayWhereTheDragLeftThem) {
    for (auto type : {NodeHorizontalScroll::NORMAL, NodeHorizontalScroll::NORMAL_LOOP}) {
        make(type, 4);
        drag({-20, -25});
        EXPECT_EQ(strip->getPages().front()->getPositionX(), strip->getHomeX() - 45) << type;
        EXPECT_EQ(strip->GetDispMainIndex(), 0) << type;
        EXPECT_EQ(strip->getState(), NodeHorizontalScroll::IDLE) << type;
        // Taken off the layer so that the next type's strip stands alone under the touches.
        strip->removeFromParent();
    }
}

// Both drags end 40 left of their start, enough to change the page, so only the last few points
// can make the outcomes differ.
TEST_F(NodeHorizontalScrollTest, AFlickBackAtTheEndSnapsBack) {
    make(NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4);
    // 300 -> 240 -> 250 -> 260: 40 to the left, the newest 20 right of the third newest.
    drag({-60, 10, 10});
    EXPECT_EQ(strip->GetDispMainIndex(), 0);
    EXPECT_EQ(pageAtHome(), 0);
    // The same drag without the turn at its end changes the page.
    drag({-20, -10, -10});
    EXPECT_EQ(strip->GetDispMainIndex(), 1);
}

TEST_F(NodeHorizontalScrollTest, ALongPressTurnsTheFlickTestOffUntilTheNextTouch) {
    make(NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4);
    // Held one frame past the threshold before the first move. The same moves snapped back in the
    // test above; here the 40 to the left counts alone and page 1 comes into view.
    drag({-60, 10, 10}, TouchComponent::LONG_TOUCH_THRESHOLD + 1);
    EXPECT_EQ(strip->GetDispMainIndex(), 1) << "no flick test after the long press";
    // The flag is read between press and release, which shows that the press itself resets it. The
    // finger lifts without moving, so page 1 stays in view for the last drag.
    input()->begin(Vec2(300, kTouchY));
    EXPECT_FALSE(strip->isFlickDisabled()) << "a new touch turns it on";
    input()->end(Vec2(300, kTouchY));
    drag({-60, 10, 10});
    EXPECT_EQ(strip->GetDispMainIndex(), 1) << "flicked back again";
}

TEST_F(NodeHorizontalScrollTest, TheFlickTestReadsTheStoredTouches) {
    make(NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4);
    // The amount is the newest x less the third newest, or less the oldest when only two are
    // stored: 85 - 200 = -115, and 50 - 30 = 20 for the six points. A distance of 10 is no flick
    // but is still reported.
    const struct {
        std::vector<float> xs;
        bool flick;
        float amount;
    } cases[] = {
        {{}, false, 0},
        {{100}, false, 0},
        {{100, 120}, true, 20},
        {{100, 110}, false, 10},
        {{100, 200, 90, 85}, true, -115},
        {{0, 10, 20, 30, 40, 50}, true, 20},
    };
    for (const auto& c : cases) {
        strip->ClearStoredTouchPoint();
        for (float x : c.xs) strip->AddTouchPoint(Vec2(x, 0));
        // A value no case expects, so the check fails if the call leaves the amount unwritten,
        // even for an empty store.
        float amount = -999;
        EXPECT_EQ(strip->IsOccurFlick(&amount), c.flick) << c.xs.size();
        EXPECT_EQ(amount, c.amount) << c.xs.size();
    }
}

TEST_F(NodeHorizontalScrollTest, AForcedPushChangesThePageUnlessLocked) {
    make(NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4);
    strip->setLock(true);
    strip->MoveForceScroll(Vec2(-1, 0));
    stepFrames(12);
    EXPECT_EQ(strip->GetDispMainIndex(), 0);
    EXPECT_EQ(pageAtHome(), 0);
    EXPECT_EQ(slideSounds(), 0);
    drag({-50});
    EXPECT_EQ(strip->GetDispMainIndex(), 0) << "touches are ignored too";

    strip->setLock(false);
    // Each push starts from the page the one before it reached. A negative x brings the next page
    // and a positive one the previous, wrapping at both ends: 0, 1, 2, 1, 0, 3, 0.
    const struct {
        float x;
        int to;
    } pushes[] = {{-1, 1}, {-1, 2}, {1, 1}, {1, 0}, {1, 3}, {-1, 0}};
    for (const auto& p : pushes) {
        strip->MoveForceScroll(Vec2(p.x, 0));
        // The state changes within the call, before any frame is stepped.
        EXPECT_TRUE(strip->IsInStateAutoAdjustScrolling());
        stepFrames(12);
        EXPECT_EQ(strip->GetDispMainIndex(), p.to);
        EXPECT_EQ(pageAtHome(), p.to);
        // The first count also covers the locked drag above, so it shows that the drag made no
        // sound.
        EXPECT_EQ(slideSounds(), 1);
    }
}

// Settling can start from a forced push or from a release. With no page to bring home, both must
// leave the strip out of its scrolling state.
TEST_F(NodeHorizontalScrollTest, AStripWithoutPagesNeverStaysScrolling) {
    for (auto type : {NodeHorizontalScroll::AUTO_ADJUST, NodeHorizontalScroll::AUTO_ADJUST_LOOP}) {
        make(type, 0);
        strip->MoveForceScroll(Vec2(-1, 0));
        EXPECT_FALSE(strip->IsInStateScrolling()) << type;
        strip->onTouchMoveRelease();
        stepFrames(12);
        EXPECT_FALSE(strip->IsInStateScrolling()) << "owners would refuse touches for ever: " << type;
        EXPECT_EQ(strip->GetDispMainIndex(), 0);
        EXPECT_EQ(slideSounds(), 0);
        strip->removeFromParent();
    }
}

// With four pages the index runs from 0 to 3. The settling loop takes -1 to 3 and 4 to 0; the
// other three types, the free loop among them, stop at the nearer end.
TEST_F(NodeHorizontalScrollTest, TheIndexWrapsOnlyForTheSettlingLoop) {
    const struct {
        NodeHorizontalScroll::ScrollType type;
        int below, above;
    } cases[] = {{NodeHorizontalScroll::NORMAL, 0, 3},
                 {NodeHorizontalScroll::AUTO_ADJUST, 0, 3},
                 {NodeHorizontalScroll::NORMAL_LOOP, 0, 3},
                 {NodeHorizontalScroll::AUTO_ADJUST_LOOP, 3, 0}};
    for (const auto& c : cases) {
        make(c.type, 4);
        strip->UpdateDispMainIndex(-1);
        EXPECT_EQ(strip->GetDispMainIndex(), c.below) << c.type;
        strip->UpdateDispMainIndex(4);
        EXPECT_EQ(strip->GetDispMainIndex(), c.above) << c.type;
        strip->UpdateDispMainIndex(2);
        EXPECT_EQ(strip->GetDispMainIndex(), 2) << c.type;
        strip->removeFromParent();
    }
}

TEST_F(NodeHorizontalScrollTest, AJumpMovesByTheSlotsBetween) {
    make(NodeHorizontalScroll::AUTO_ADJUST, 4);
    strip->SetupDisplayMainIndex(2);
    // The direction is set by the call, but the pages are looked at only after a frame. That one
    // frame covers both slots: page 2 goes from x 204 to 4.
    EXPECT_EQ(strip->getScrollDst(), NodeHorizontalScroll::DST_NEXT);
    stepFrames(1);
    EXPECT_EQ(strip->GetDispMainIndex(), 2);
    EXPECT_EQ(pageAtHome(), 2);
    strip->SetupDisplayMainIndex(2);
    EXPECT_EQ(strip->getScrollDst(), NodeHorizontalScroll::DST_NONE) << "the page in view: nothing";
    strip->SetupDisplayMainIndex(1);
    EXPECT_EQ(strip->getScrollDst(), NodeHorizontalScroll::DST_PREVIOUS);
    stepFrames(1);
    EXPECT_EQ(pageAtHome(), 1);
}

TEST_F(NodeHorizontalScrollTest, TheIndicatorOfThePageInViewIsLit) {
    make(NodeHorizontalScroll::AUTO_ADJUST_LOOP, 4);
    strip->SetupScrollPotch(Vec2(20, 90), Size(200, 20));
    const std::vector<GameSprite*>& potches = strip->getPotches();
    ASSERT_EQ(potches.size(), 4u);
    // Turns the row of indicators into ones and zeros by width, so a comparison shows both that
    // the right one is lit and that the others are not.
    const auto lit = [&] {
        std::vector<int> on;
        for (size_t k = 0; k < potches.size(); ++k) {
            on.push_back(potches[k]->getContentSize().width == 50 ? 1 : 0);
        }
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<int>{1, 0, 0, 0}));
    // total = (46 - 30) * 4 = 64, spacing = (200 - 64) / 4 = 34, x = 20 + (200 - 98) / 2 = 71.
    EXPECT_EQ(potches[0]->getPosition(), Vec2(71 - 15, 100 - 90 + 15));
    // The lit indicator is 4 wider, so the step after it is 54 and the next one 50: x 56, 110 and
    // 160.
    EXPECT_EQ(potches[1]->getPositionX(), 71 + (50 - 30) + 34 - 15);
    EXPECT_EQ(potches[2]->getPositionX(), 71 + (50 - 30) + 34 + (46 - 30) + 34 - 15);
    strip->MoveForceScroll(Vec2(1, 0));
    stepFrames(12);
    EXPECT_EQ(lit(), (std::vector<int>{0, 0, 0, 1}));
    strip->SetupDisplayMainIndex(1);
    // No frame is stepped here: a jump moves the light at once.
    EXPECT_EQ(lit(), (std::vector<int>{0, 1, 0, 0}));

    make(NodeHorizontalScroll::AUTO_ADJUST_LOOP, 1);
    strip->SetupScrollPotch(Vec2(20, 90), Size(200, 20));
    ASSERT_EQ(strip->getPotches().size(), 1u);
    // The one indicator still exists in the list but has no size.
    EXPECT_EQ(strip->getPotches()[0]->getContentSize(), Size(0, 0)) << "one page: no indicator is drawn";
}

// Pages built inside a holder before its owner places it still clip to the
// screen once the holder stands in its place: the stencil's corners are the
// screen's in the strip's space as it stands on entry.
TEST_F(NodeHorizontalScrollTest, PagesBuiltBeforeTheirHolderIsPlacedClipToTheScreenWhereItStands) {
    // make is not used, because the order matters here: the strip and its pages are built under a
    // holder that has no place yet, and the holder is placed and added to the layer afterwards.
    RefPtr<GameNode> holder = GameNode::create();
    strip = NodeHorizontalScroll::Create(NodeHorizontalScroll::AUTO_ADJUST_LOOP);
    holder->addChild(strip.get());
    for (int k = 0; k < 2; ++k) {
        GameNode* page = GameNode::create();
        page->setContentSize(Size(90, 80));
        strip->AddNode(page, Size(4, 10), Size(6, 10));
    }
    holder->setPositionUI(0, 600);
    layer(kLayer)->addChild(holder.get());
    stepFrames(1);
    auto* clip = dynamic_cast<ClippingNode*>(strip->getPages()[0]->getParent());
    ASSERT_NE(clip, nullptr);
    auto* stencil = dynamic_cast<DrawNode*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& v : stencil->getTriangleVertices()) {
        // The vertices are in the strip's space. Taken to world space they must span the screen
        // from 0 to 1136; corners worked out before the holder was placed would be off by its
        // shift.
        const Vec2 world = strip->convertToWorldSpace(Vec2(v.vertices.x, v.vertices.y));
        minY = std::min(minY, world.y);
        maxY = std::max(maxY, world.y);
    }
    ASSERT_FALSE(stencil->getTriangleVertices().empty());
    EXPECT_NEAR(minY, 0, 0.5f) << "the stencil stops short of the screen's foot";
    EXPECT_NEAR(maxY, 1136, 0.5f) << "the stencil stops short of the screen's top";
    holder->removeFromParent();
}

}  // namespace
