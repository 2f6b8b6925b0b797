// The vertical list driven by touches on its view on stepped frames: its
// bounds, the flick and its glide, the bar's thumb and its travel, the
// children's touch handling during a drag; and the string label's height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "ImageFixtures.h"
#include "lib/cri/FileManager.h"
#include "quest/NodeStringLabel.h"
#include "quest/NodeVerticalScroll.h"
#include "ui/GameSprite.h"
#include "ui/TouchComponent.h"

using namespace engine;
using Bar = NodeVerticalScroll::ScrollBar;

namespace {

constexpr int kLayer = 30;
// The view: 300 x 200 with its top-left corner at UI (20, 300).
constexpr float kLeft = 20, kTop = 300;
const Size kView(300, 200);
constexpr float kTouchX = 100;
// Thumb pieces 12, 8 and 12 high: 3 of each cap overhang, so the thumb is
// at least 9 + 8 + 9 = 26 high.
constexpr float kThumbMinimum = 26;

class NodeVerticalScrollTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        packFiles({{Bar::TRACK_TOP, 20, 30},
                   {Bar::TRACK_CENTRE, 20, 10},
                   {Bar::THUMB_TOP, 16, 12},
                   {Bar::THUMB_CENTRE, 16, 8},
                   {Bar::THUMB_BOTTOM, 16, 12}});
    }
    void TearDown() override {
        if (!IsSkipped()) scroll.reset();
        controlstest::ControlsFixture::TearDown();
    }
    // Rows of that height, one gap of 10 above each but the first; each row
    // carries a touch component (enabled unless listed).
    NodeVerticalScroll* make(int rows, float rowHeight, const std::vector<int>& disabled = {}) {
        scroll = NodeVerticalScroll::Create(kView);
        EXPECT_NE(scroll.get(), nullptr);
        if (!scroll) return nullptr;
        for (int k = 0; k < rows; ++k) {
            GameNode* row = GameNode::create();
            row->setAnchorPoint(Vec2(0, 1));
            row->setContentSize(Size(280, rowHeight));
            TouchComponent* touch = ccsutil::component::add_component<TouchComponent>(row);
            // Buttons inside a scroll let the touch through to the view.
            touch->setSwallowTouches(false);
            for (int d : disabled)
                if (d == k) touch->setEnabled(false);
            rowTouches.push_back(touch);
            scroll->AddNode(row, Size(0, k == 0 ? 0 : 10));
        }
        scroll->SetupScrollBar();
        scroll->setPositionUI(kLeft, kTop);
        layer(kLayer)->addChild(scroll.get());
        stepFrames(1);  // the components register their listeners
        return scroll.get();
    }
    float listY() const { return scroll->GetPosScrollList().y; }
    // A finger through those UI y values on the view, then lifted.
    void drag(const std::vector<float>& ys) {
        input()->begin(Vec2(kTouchX, ys.front()));
        for (size_t k = 1; k < ys.size(); ++k) input()->move(Vec2(kTouchX, ys[k]));
        input()->end(Vec2(kTouchX, ys.back()));
    }

    RefPtr<NodeVerticalScroll> scroll;
    std::vector<TouchComponent*> rowTouches;
};

TEST_F(NodeVerticalScrollTest, RowsStackDownFromTheTopAndTheListGrowsByGapAndHeight) {
    make(3, 100);
    EXPECT_EQ(scroll->GetScrollListHeight(), 100 + 110 + 110);
    const auto& rows = scroll->getList()->getChildren();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at(0)->getPositionY(), 0);
    EXPECT_EQ(rows.at(1)->getPositionY(), -110);
    EXPECT_EQ(rows.at(2)->getPositionY(), -220);
    EXPECT_EQ(scroll->getList()->getContentSize().width, 280) << "the first row's width";
    EXPECT_TRUE(scroll->IsNeedScrollBar());
}

TEST_F(NodeVerticalScrollTest, AListShorterThanItsViewHasNoBarDoesNotMoveAndKeepsItsRowsTouchable) {
    make(1, 150);
    EXPECT_FALSE(scroll->IsNeedScrollBar());
    EXPECT_FALSE(scroll->getScrollBar()->isVisible());
    input()->begin(Vec2(kTouchX, 480));
    input()->move(Vec2(kTouchX, 420));
    EXPECT_TRUE(rowTouches[0]->isEnabled()) << "no drag starts";
    input()->end(Vec2(kTouchX, 420));
    EXPECT_EQ(listY(), 0);
    EXPECT_EQ(scroll->getVelocity(), Vec2::ZERO);
    scroll->MoveScroll(Vec2(0, 40));
    EXPECT_EQ(listY(), 0) << "not even by code";
}

TEST_F(NodeVerticalScrollTest, ScrollingStopsExactlyAtTheTopAndAtTheEnd) {
    make(4, 90);  // 90 + 3 x 100 = 390 high, 190 to travel
    ASSERT_EQ(scroll->GetScrollListHeight(), 390);
    struct Case {
        const char* name;
        std::vector<float> moves;
        float y;
    } cases[] = {
        {"up_within", {30}, 30},
        {"past_the_end", {150, 150}, 190},
        {"back_past_the_top", {-100, -300}, 0},
        {"down_at_the_top", {-40}, 0},
    };
    for (const Case& c : cases) {
        for (float dy : c.moves) scroll->MoveScroll(Vec2(0, dy));
        EXPECT_EQ(listY(), c.y) << c.name;
        EXPECT_EQ(scroll->GetPosScrollList().x, 0) << c.name;
    }
    // A finger moving up by 60 moves the list up by 60.
    drag({480, 450, 420});
    EXPECT_EQ(listY(), 60);
}

TEST_F(NodeVerticalScrollTest, AFlickGlidesDecayingByATenthAFrameAndAPressStopsIt) {
    make(10, 90);
    // The third newest point 12 below the newest: 30 x 12.
    drag({480, 474, 468});
    EXPECT_EQ(scroll->getVelocity(), Vec2(0, 360));
    const float released = listY();
    stepFrames(1);
    EXPECT_FLOAT_EQ(scroll->getVelocity().y, 324);
    EXPECT_GT(listY(), released) << "it glides on";
    // 360 x 0.9^n first drops below 1 at n = 56.
    stepFrames(54);
    EXPECT_NE(scroll->getVelocity().y, 0) << "55 frames";
    stepFrames(1);
    EXPECT_EQ(scroll->getVelocity().y, 0) << "56 frames";

    drag({480, 474, 468});
    stepFrames(3);
    ASSERT_NE(scroll->getVelocity().y, 0);
    input()->begin(Vec2(kTouchX, 400));
    EXPECT_EQ(scroll->getVelocity(), Vec2::ZERO) << "a press stops the glide";
    const float held = listY();
    stepFrames(2);
    EXPECT_EQ(listY(), held);
    input()->end(Vec2(kTouchX, 400));
}

TEST_F(NodeVerticalScrollTest, AShortDragReleasesFromItsOwnPointsNotFromAnEarlierTouch) {
    make(10, 90);
    drag({480, 420, 360});  // leaves 480, 420, 360 behind
    stepFrames(80);
    ASSERT_EQ(scroll->getVelocity().y, 0);
    // Pressed at 400 and moved once to 390 (past the touch slop): only those
    // two points count.
    drag({400, 390});
    EXPECT_EQ(scroll->getVelocity(), Vec2(0, 30 * 10));
}

TEST_F(NodeVerticalScrollTest, TheDragSwitchesOffOnlyTheRowsThatTookTouchesAndGivesBackExactlyThose) {
    make(4, 90, {2});
    input()->begin(Vec2(kTouchX, 480));
    input()->move(Vec2(kTouchX, 450));
    EXPECT_TRUE(scroll->isDragging());
    for (size_t k = 0; k < rowTouches.size(); ++k) EXPECT_FALSE(rowTouches[k]->isEnabled()) << k;
    input()->end(Vec2(kTouchX, 450));
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_TRUE(rowTouches[0]->isEnabled());
    EXPECT_TRUE(rowTouches[1]->isEnabled());
    EXPECT_FALSE(rowTouches[2]->isEnabled()) << "its screen had switched it off";
    EXPECT_TRUE(rowTouches[3]->isEnabled());
}

TEST_F(NodeVerticalScrollTest, TheThumbIsTrackSquaredOverTheListAtLeastItsPiecesAndEndsAtTheTracksBottom) {
    struct Case {
        int rows;
        float rowHeight;
        float thumb;
    } cases[] = {{1, 400, 100}, {1, 10000, kThumbMinimum}, {1, 800, 50}};
    for (const Case& c : cases) {
        make(c.rows, c.rowHeight);
        Node* thumb = scroll->getScrollBar()->getThumb();
        ASSERT_NE(thumb, nullptr) << c.rowHeight;
        EXPECT_FLOAT_EQ(thumb->getContentSize().height, c.thumb) << c.rowHeight;
        EXPECT_FLOAT_EQ(thumb->getPositionY(), 200 - c.thumb) << "at the top of the track";
        scroll->MoveScroll(Vec2(0, c.rowHeight));
        EXPECT_FLOAT_EQ(listY(), c.rowHeight - 200);
        EXPECT_NEAR(thumb->getPositionY(), 0, 1e-3) << c.rowHeight << ": at the bottom of the track";
        scroll->MoveScroll(Vec2(0, -c.rowHeight));
        EXPECT_NEAR(thumb->getPositionY(), 200 - c.thumb, 1e-3) << c.rowHeight << ": back at the top";
        scroll->removeFromParent();
    }
}

TEST_F(NodeVerticalScrollTest, PressingTheBarPutsTheThumbsCentreUnderTheFingerAndDraggingItFollows) {
    make(1, 800);  // thumb 50 high over a 200 track
    Node* thumb = scroll->getScrollBar()->getThumb();
    ASSERT_NE(thumb, nullptr);
    // The bar's column is the view's rightmost 20: UI x 300 to 320; the
    // touch area reaches one track width left of the track.
    const float x = kLeft + kView.width - 4;
    input()->begin(Vec2(x, kTop + 100));  // the middle of the track
    EXPECT_NEAR(thumb->getPositionY() + 25, 100, 1e-3);
    EXPECT_EQ(scroll->getScrollBar()->getTrack()->getColor(), Color3B(128, 128, 255));
    const float at = listY();
    input()->move(Vec2(x, kTop + 130));  // the thumb dragged 30 down
    EXPECT_NEAR(thumb->getPositionY() + 25, 70, 1e-3);
    EXPECT_GT(listY(), at) << "the content further down shows";
    input()->end(Vec2(x, kTop + 130));
    EXPECT_EQ(scroll->getScrollBar()->getTrack()->getColor(), Color3B(255, 255, 255));
}

TEST_F(NodeVerticalScrollTest, AStringLabelIsAsHighAsItsLinesTimesTheFontSize) {
    struct Case {
        const char* text;
        int lines;
        float height;
    } cases[] = {{"", 0, 0}, {"one line", 1, 20}, {"first<br>second<br>third", 3, 60}};
    for (const Case& c : cases) {
        NodeStringLabel* label = NodeStringLabel::create(c.text, Size(400, 100), Color3B(255, 255, 255), 1, 20);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getLineCount(), c.lines) << c.text;
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.height) << c.text;
        EXPECT_FLOAT_EQ(label->getContentSize().width, 400) << c.text;
        EXPECT_EQ(label->getChildrenCount(), static_cast<size_t>(c.lines)) << c.text;
    }
    NodeStringLabel* label = NodeStringLabel::create("a<br>b", Size(400, 100), Color3B(255, 255, 255), 1, 20);
    ASSERT_EQ(label->getChildrenCount(), 2u);
    EXPECT_GT(label->getChildren().at(0)->getPositionY(), label->getChildren().at(1)->getPositionY())
        << "the first line stands above the second";
    label->UpdateString("");
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getContentSize().height, 0);
}

}  // namespace
