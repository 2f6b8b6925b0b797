// The pager: its page count, arrow tints and box text, the clamp of a page,
// the page typed in the box, and a tap on an arrow (OK sound, one callback);
// then the list screens' small controls: the sort button following the
// filter only when asked, and hiding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "player/UnitSortInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/ListControlViews.h"
#include "ui/PageControlView.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// Drives the pager and the list screens' small controls through their public calls, typed text and
// taps. Each page change reaches a test through onPageChanged, which adds the page to heard.
// Sounds are counted from playback ids: okSounds() plays a probe cue and looks at the ids given
// out since the last probe. Clearing heard or calling okSounds() therefore starts a fresh count
// before the step under test. The list controls read a shared filter state, which their test sets
// before creating the view.
constexpr int kLayer = 30;
// This id and the probe's must match the first column of the sound bank text that SetUp writes.
constexpr CriAtomExCueId kOkCue = 2;
constexpr CriAtomExCueId kProbeCue = 9;

class PageControlViewTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before anything else is built.
        if (IsSkipped()) return;
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"), "TV2ACB 1\n2,ok,60000\n9,probe,60000\n"));
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        // The first probe gives the id from which okSounds() starts counting.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        openLayers();
        addFrames({{"page_arrow_twin_l.png", 40, 40},
                   {"page_arrow_single_l.png", 30, 40},
                   {"page_arrow_single_r.png", 30, 40},
                   {"page_arrow_twin_r.png", 40, 40}});
        // The screen's top-left corner, under which the pager's engine place (x, -y) is measured.
        top = RefPtr<Node>(Node::create());
        top->setPosition(Vec2(0, 1136));
        layer(kLayer)->addChild(top.get());
    }
    void TearDown() override {
        // TearDown also runs for a skipped test, in which neither the nodes nor the sound library
        // were set up.
        const bool ran = !IsSkipped();
        if (ran) {
            if (view) view->removeFromParent();
            // Dropping the reference here lets the view go before the base fixture is torn down;
            // the sound library is closed only after that.
            view = nullptr;
            top->removeFromParent();
            top = nullptr;
        }
        controlstest::ControlsFixture::TearDown();
        if (ran) criAtomEx_Finalize();
    }
    // Builds a pager with its corner at UI (0, 900) and keeps a reference in view. A first page
    // other than 0 is already in heard when this returns.
    PageControlView* make(int page, int perPage, int total) {
        PageControlView::Setting setting;
        setting.x = 0;
        setting.y = 900;
        setting.page = page;
        setting.countPerPage = perPage;
        setting.totalCount = total;
        // The callback holds a pointer to the fixture, so the view must not outlive it.
        setting.onPageChanged = [this](int index) { heard.push_back(index); };
        view = RefPtr<PageControlView>(PageControlView::create(setting));
        top->addChild(view.get());
        return view.get();
    }
    int okSounds() {
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        int count = 0;
        // Ids are taken to rise by one with each sound. If the last probe was 10 and one OK sound
        // followed, that sound is 11 and the new probe 12, so only 11 is looked at. Other cues in
        // between are passed over.
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) count += criAtomExPlayback_GetCueId(id) == kOkCue;
        lastProbe = probe;
        return count;
    }
    // The arrows go grey in pairs: left stands for FIRST and PREVIOUS, right for NEXT and LAST. A
    // failed ASSERT leaves only this helper, not the calling test.
    void expectArrows(bool left, bool right) {
        const Color3B on(255, 255, 255), off(70, 70, 70);
        for (auto a : {PageControlView::FIRST, PageControlView::PREVIOUS}) {
            ASSERT_NE(view->getArrow(a), nullptr);
            EXPECT_EQ(view->getArrow(a)->getColor(), left ? on : off) << a;
        }
        for (auto a : {PageControlView::NEXT, PageControlView::LAST}) {
            ASSERT_NE(view->getArrow(a), nullptr);
            EXPECT_EQ(view->getArrow(a)->getColor(), right ? on : off) << a;
        }
    }

    RefPtr<Node> top;
    RefPtr<PageControlView> view;
    std::vector<int> heard;
    CriAtomExPlaybackId lastProbe = 0;
};

TEST_F(PageControlViewTest, NoItemsIsOnePageWithEveryArrowGreyAndTheBoxOne) {
    make(0, 10, 0);
    EXPECT_EQ(view->getTotalPages(), 1);
    EXPECT_EQ(view->getCurrentPage(), 0);
    expectArrows(false, false);
    // The box shows the page index plus one, so index 0 reads "1".
    EXPECT_EQ(view->getPageBox()->getText(), "1");
    ASSERT_NE(view->getTotalLabel(), nullptr);
    EXPECT_EQ(view->getTotalLabel()->getString(), "/1");
    EXPECT_TRUE(heard.empty()) << "the first page 0 is no change";
}

TEST_F(PageControlViewTest, EveryPartStandsAtItsPlaceMovedByTheViewsCorner) {
    make(0, 10, 25);  // the view's corner at UI (0, 900)
    // UI places on the screen, from the engine place under the screen's top-left corner.
    const auto onScreen = [](const Node* node) {
        // The position is relative to the parent, so it is taken to the world first and only then
        // mirrored in the height of 1136.
        const Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
        return Vec2(world.x, 1136 - world.y);
    };
    // The y of 929 is the view's corner at 900 plus the arrow's own 29; the label adds 30 and the
    // box 7.
    EXPECT_EQ(onScreen(view->getArrow(PageControlView::FIRST)), Vec2(38, 929));
    EXPECT_EQ(onScreen(view->getArrow(PageControlView::LAST)), Vec2(609, 929));
    EXPECT_EQ(onScreen(view->getTotalLabel()), Vec2(380, 930));
    ASSERT_NE(view->getPageBox()->getHolder(), nullptr);
    EXPECT_EQ(onScreen(view->getPageBox()->getHolder()), Vec2(270, 907)) << "the number box with the other parts";
}

TEST_F(PageControlViewTest, APageIsClampedIntoThePagesAndTheArrowsFollow) {
    make(0, 10, 25);
    // 25 items at 10 a page fill two pages and start a third, so the valid indexes are 0 to 2.
    EXPECT_EQ(view->getTotalPages(), 3);
    const struct {
        int page, shown;
        bool left, right;
    } cases[] = {{7, 2, true, false}, {1, 1, true, true}, {-4, 0, false, true}, {2, 2, true, false}};
    // The rows run in order on one view, and each differs from the page before it: 0 to 2, 1, 0
    // and 2. That gives exactly one call per row; changing their order changes what is heard.
    for (const auto& c : cases) {
        view->update(c.page);
        EXPECT_EQ(view->getCurrentPage(), c.shown) << c.page;
        EXPECT_EQ(view->getPageBox()->getText(), std::to_string(c.shown + 1)) << c.page;
        expectArrows(c.left, c.right);
    }
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 0, 2}));
    // 9 is clamped to 2, which is already the current page. The comparison is made with the
    // clamped page, not the one asked for.
    view->update(9);
    EXPECT_EQ(heard.size(), 4u) << "no change, no call";
    EXPECT_EQ(okSounds(), 0) << "only a touch plays the sound";
}

TEST_F(PageControlViewTest, AFirstPageOtherThanZeroReportsItself) {
    make(1, 10, 25);
    EXPECT_EQ(heard, (std::vector<int>{1}));
}

TEST_F(PageControlViewTest, ZeroTypedInTheBoxGivesTheFirstPage) {
    make(2, 10, 25);
    // Starting on page 2 has reported itself, so that entry is dropped before the typing.
    heard.clear();
    CEditBox* box = view->getPageBox();
    ASSERT_NE(box->getEditBox(), nullptr);
    // The box is emptied first so that it holds just the typed "0".
    box->setText("");
    ASSERT_TRUE(box->getEditBox()->openKeyboard());
    box->getEditBox()->testType("0");
    // Return hands the text over: "0" stands for index -1, which is clamped to 0, and the box is
    // rewritten as "1".
    box->getEditBox()->testPressReturn();
    EXPECT_EQ(view->getCurrentPage(), 0);
    EXPECT_EQ(box->getText(), "1");
    EXPECT_EQ(heard, (std::vector<int>{0}));
}

TEST_F(PageControlViewTest, ATapOnTheNextArrowPlaysOkOnceAndCallsOnce) {
    make(0, 10, 25);
    stepFrames(1);  // the touch areas register on their first update
    // The count is thrown away; the call only moves the probe past the sounds made so far.
    okSounds();
    // The next arrow's area: x 426 to 526, from the pager's y down 60.
    input()->tap(Vec2(476, 930));
    // The tap at x 476 is the middle of 426 to 526, and y 930 lies 30 below the pager's corner at
    // 900.
    EXPECT_EQ(view->getCurrentPage(), 1);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(okSounds(), 1);
    view->pressArrow(PageControlView::LAST);
    EXPECT_EQ(view->getCurrentPage(), 2);
    view->pressArrow(PageControlView::NEXT);
    // This one count covers both presses: LAST moved from 1 to 2 and played a sound, NEXT had
    // nowhere to go.
    EXPECT_EQ(okSounds(), 1) << "the last page goes nowhere next: no sound";
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

// ---------------------------------------------------------------- list controls

class ListControlViewsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        addFrames({{"btn_square_sub1.png", 80, 60},
                   {"btn_square_sub2.png", 80, 60},
                   {"btn_square_sub_red1.png", 80, 60},
                   {"btn_square_sub_label_sortfilter.png", 60, 20},
                   {"btn_square_sub_label_filteruse.png", 60, 20},
                   {"btn_square_sub_label_reset.png", 60, 20},
                   {"loupe_no_sign.png", 40, 40}});
    }
    // One entry set is enough for the filter to count as in use. The state is shared and outlives
    // a view, so a test sets it and does not rely on what it finds.
    static void filterOn(bool on) {
        SortInfoBase::FilterState state;
        state[3] = on;
        UnitStatusSortInfo::shared()->setFilterState(state);
    }
};

TEST_F(ListControlViewsTest, TheSortButtonFollowsTheFilterOnlyWhenAsked) {
    filterOn(false);
    RefPtr<SortFilterButtonView> view(SortFilterButtonView::create(kLayer));
    ASSERT_NE(view->getPlainButton(), nullptr);
    ASSERT_NE(view->getFilterUseButton(), nullptr);
    // Exactly one of the two buttons is in use at a time. Touch and picture are checked apart, as
    // a hidden button that still took touches would otherwise go unnoticed.
    auto shows = [&](bool plain) {
        EXPECT_EQ(view->getPlainButton()->getIsEnable(), plain);
        EXPECT_EQ(view->getFilterUseButton()->getIsEnable(), !plain);
        EXPECT_EQ(view->getPlainButton()->getNormalSprite()->isVisible(), plain);
        EXPECT_EQ(view->getFilterUseButton()->getNormalSprite()->isVisible(), !plain);
    };
    shows(true);
    filterOn(true);
    shows(true);  // not read yet
    view->updateView();
    shows(false);
    filterOn(false);
    // Showing the view reads the filter again by itself, with no updateView before it.
    view->setViewVisible(true);
    shows(true);
    view->setViewVisible(false);
    // Hiding switches off both buttons, whichever the filter would choose.
    for (SpriteButton* b : {view->getPlainButton(), view->getFilterUseButton()}) {
        EXPECT_FALSE(b->getIsEnable());
        EXPECT_FALSE(b->getNormalSprite()->isVisible());
    }
}

TEST_F(ListControlViewsTest, TheLoupeTakesTouchesOnlyWhileShownAndTheViewsClearTheirLayer) {
    {
        RefPtr<SearchIconView> icon(SearchIconView::create(kLayer));
        ASSERT_NE(icon->getIcon(), nullptr);
        EXPECT_EQ(icon->getIcon()->getPositionUI(), Vec2(401, 199));
        EXPECT_TRUE(icon->isTouchEventEnable());
        icon->setViewVisible(false);
        EXPECT_FALSE(icon->isTouchEventEnable());
        EXPECT_FALSE(icon->getIcon()->isVisible());
        // The hidden icon is still a child of the layer, so the 0 after the view's end comes from
        // removal, not from hiding.
        EXPECT_GT(layer(kLayer)->getChildrenCount(), 0u);
    }
    // Leaving the block drops the RefPtr's reference, but the pool still holds one; the view takes
    // its nodes off the layer only when that goes too.
    AutoreleasePool::getInstance()->clear();  // the view's last reference
    EXPECT_EQ(layer(kLayer)->getChildrenCount(), 0u);
    {
        RefPtr<SubHeaderResetButtonView> reset(SubHeaderResetButtonView::create(kLayer));
        ASSERT_NE(reset->getButton(), nullptr);
        reset->setViewVisible(false);
        EXPECT_FALSE(reset->getButton()->getIsEnable());
        reset->setViewVisible(true);
        EXPECT_TRUE(reset->getButton()->getIsEnable());
    }
    AutoreleasePool::getInstance()->clear();  // the view's last reference
    EXPECT_EQ(layer(kLayer)->getChildrenCount(), 0u);
}

}  // namespace
