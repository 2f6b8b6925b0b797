// The window controller: items follow the window's moves, the clip and
// scroll areas follow its moves and growth, the minimum size, the frame
// animation's steps (and a frame count of 0), and the scroll layer and its
// bar as the content outgrows the scroll area.
#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"
#include "common/Coord.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/WindowController.h"

using namespace engine;

namespace {

// Sets up one window controller with clip and scroll areas inside it, then moves, resizes,
// animates and scrolls it and reads the results in UI coordinates. Moving the window alone doesn't
// shift its items: they follow at the next update, by the distance the window has moved. Size
// changes and hiding act at once. The scroll tests use a second layer for the bar, so the content
// layer and its bar are checked separately.
constexpr int kLayer = 20;
constexpr int kBarLayer = 21;

class WindowControllerTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        window = CWindowController::create();
        // The layer's reference keeps the window alive; the fixture holds a bare pointer, valid
        // while the layers are open.
        layer(kLayer)->addChild(window);
        window->setWindow(100, 200, 300, 400);
        // The areas sit 10 right and 50 down from the window's corner and are 20 narrower and 100
        // shorter than the window. Later expected sizes follow from these margins.
        window->setClip(110, 250, 280, 300);
        window->setScroll(110, 250, 280, 300);
        window->setMinimumSize(Size(300, 100));
        window->setPositionUI(Vec2(100, 200));
        // Settles the starting position, so that the first move in a test is measured from (100,
        // 200).
        window->update();
    }
    GameSprite* sprite(float x, float y) {
        GameSprite* s = GameSprite::createFill(20, 20, Color3B(255, 0, 0));
        layer(kLayer)->addChild(s);
        s->setPositionUI(Vec2(x, y));
        return s;
    }
    // Nodes store engine coordinates, with y counted upward; converting back lets the tests
    // compare with the UI positions they set.
    static Vec2 ui(const Node* node) { return Coord::CCStoUI(node->getPosition()); }
    CWindowController* window = nullptr;
};

TEST_F(WindowControllerTest, AMovedWindowMovesEveryItemAndItsAreasAtTheNextUpdate) {
    GameSprite* s = sprite(120, 260);
    StringLabelList* text = StringLabelList::create();
    layer(kLayer)->addChild(text);
    text->setBasePosition(130, 300);
    SpriteButton* button = SpriteButton::create(kLayer, 150, 320, 7, GameSprite::createFill(40, 20, Color3B()),
                                                GameSprite::createFill(40, 20, Color3B()));
    ASSERT_NE(button, nullptr);
    CProgressBar* bar = CProgressBar::create();
    layer(kLayer)->addChild(bar);
    bar->SetPositionUI(Vec2(140, 500));
    window->addSprite(s);
    window->addString(text);
    window->addSpriteButton(button);
    window->addCProgress(bar);
    ASSERT_EQ(window->getItemCount(), 4u);

    window->setPositionUI(Vec2(100, 210));
    EXPECT_EQ(ui(s), Vec2(120, 260)) << "items move at the update, not before";
    window->update();
    EXPECT_EQ(ui(s), Vec2(120, 270));
    EXPECT_EQ(text->getBaseX(), 130);
    EXPECT_EQ(text->getBaseY(), 310);
    EXPECT_EQ(button->getPositionX(), 150);
    EXPECT_EQ(button->getPositionY(), 330);
    EXPECT_EQ(ui(bar), Vec2(140, 510));
    EXPECT_EQ(window->getClipRect().origin, Vec2(110, 260));
    EXPECT_EQ(window->getScrollRect().origin, Vec2(110, 260));
    // The last displacement stays readable after the update that applied it: 210 - 200 = 10
    // downward.
    EXPECT_EQ(window->getChangePoint(), Vec2(0, 10));
}

TEST_F(WindowControllerTest, SizeKeepsTheMinimumAndGrowsTheAreasAlike) {
    struct Case {
        Size asked, size, clip;
    };
    const std::vector<Case> cases = {
        {Size(300, 450), Size(300, 450), Size(280, 350)},  // 50 taller
        {Size(200, 50), Size(300, 100), Size(280, 0)},     // below the minimum on both sides
        {Size(340, 400), Size(340, 400), Size(320, 300)},
    };
    // The cases run on one window, each starting from the size the last one left. The second asks
    // for 200 x 50, is held at 300 x 100 and leaves areas of height 100 - 100 = 0; the third shows
    // that they grow back from zero.
    for (const Case& c : cases) {
        window->setSize(c.asked);
        EXPECT_EQ(window->getSize(), c.size);
        EXPECT_EQ(window->getClipRect().size, c.clip);
        EXPECT_EQ(window->getScrollRect().size, c.clip);
    }
    // Answers for a size that isn't applied: the window is 340 x 400 now, yet the result is 450 -
    // 100 = 350.
    EXPECT_EQ(window->getAjastScrollHeight(Size(300, 450)), 350);
}

TEST_F(WindowControllerTest, TheSameItemAddedTwiceKeepsOneEntryAndItsFirstOffset) {
    GameSprite* s = sprite(120, 260);
    window->addSprite(s);
    // Moves the sprite between the two adds. If the second add took a new offset, the sprite would
    // end at (0, 5) instead of returning to (120, 265).
    s->setPositionUI(Vec2(0, 0));
    window->addSprite(s);
    EXPECT_EQ(window->getItemCount(), 1u);
    window->setPositionUI(Vec2(100, 205));
    window->update();
    EXPECT_EQ(ui(s), Vec2(120, 265));
}

TEST_F(WindowControllerTest, AnAnimationStepsByTheCeilingAndStopsAtItsFrameCount) {
    struct Case {
        int frames;
        std::vector<float> heights;  // after each update
    };
    // Going from 100 to 105 in 2 frames is 2.5 a frame, rounded up to 3, so the height passes the
    // target: 103, then 106. The third update shows that it stops there and isn't pulled back to
    // 105.
    const std::vector<Case> cases = {
        {2, {103, 106, 106}},
        {0, {105, 105}},   // no frames: at the target in one update
        {-3, {105, 105}},
    };
    for (const Case& c : cases) {
        // Each case starts again from the same place and size; the update settles the move before
        // the animation begins.
        window->setPositionUI(Vec2(100, 200));
        window->setSize(300, 100);
        window->update();
        window->startAnimToFrame(100, 215, 300, 105, c.frames);
        for (size_t i = 0; i < c.heights.size(); ++i) {
            window->update();
            EXPECT_EQ(window->getSize().height, c.heights[i]) << c.frames << " frames, update " << i;
        }
        EXPECT_FALSE(window->isAnim());
    }
    // Positions step by whole units too: 15 over 2 frames is 8 a frame.
    window->setPositionUI(Vec2(100, 200));
    window->startAnimToFrame(100, 215, 300, 105, 2);
    window->update();
    EXPECT_EQ(window->getPositionUI(), Vec2(100, 208));
    window->update();
    EXPECT_EQ(window->getPositionUI(), Vec2(100, 216));
}

TEST_F(WindowControllerTest, TheScrollLayerFollowsTheContentHeight) {
    engine::RefPtr<LayoutCache> barLayout = engine::adoptRef(new LayoutCache(Rect(380, 250, 20, 300), 0));
    // The scroll area is now 200 high while the clip stays 300, so the two can be told apart in
    // the checks below.
    window->setScroll(110, 250, 280, 200);
    window->setScrollBar(kLayer, kBarLayer, barLayout.get());
    GameLayer* scroll = layer(kLayer);

    window->updateScrollBar(300);
    ASSERT_NE(scroll->getScrollBar(), nullptr);
    EXPECT_EQ(scroll->getScrollBar()->getParent(), layer(kBarLayer));
    EXPECT_TRUE(scroll->isVerticalScroll());
    EXPECT_TRUE(scroll->getScrollBar()->isVisible());
    EXPECT_EQ(window->getScrollHeight(), 300);
    // A negative height keeps the stored content height of 300 and refreshes the rest, so the
    // scroll range is 300 - 200 = 100.
    window->updateScrollBar(-1);
    EXPECT_EQ(scroll->getMaxY(), 100);
    EXPECT_EQ(scroll->getScrollBar()->getMaxValue(), 100);
    EXPECT_EQ(scroll->getScrollArea(), Rect(110, 250, 280, 200));
    // The layer keeps its clip in screen points: compare with one set directly.
    ASSERT_TRUE(layer(kBarLayer + 1)->setClipArea(Rect(110, 250, 280, 300)));
    EXPECT_EQ(scroll->getClipRect(), layer(kBarLayer + 1)->getClipRect());

    window->setScrollBarShown(false);
    // Content of 250 still outgrows the area of 200, so only the flag can be hiding the bar.
    window->updateScrollBar(250);
    EXPECT_FALSE(scroll->getScrollBar()->isVisible()) << "the shown flag hides it";

    window->setScrollBarShown(true);
    // 200 is the exact boundary: content as high as the area doesn't scroll. In both cases the
    // layer must also be back at 0, or shorter content would stay shifted.
    for (float content : {200.0f, 120.0f}) {
        window->updateScrollBar(content);
        EXPECT_FALSE(scroll->isVerticalScroll()) << content;
        EXPECT_FALSE(scroll->getScrollBar()->isVisible()) << content;
        EXPECT_EQ(scroll->getRealPosition().y, 0) << content;
    }
}

TEST_F(WindowControllerTest, HidingTheWindowHidesItsItems) {
    GameSprite* s = sprite(120, 260);
    window->addSprite(s);
    // No update is run here, so visibility reaches the items within the call itself.
    window->setWindowVisible(false);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(window->isWindowVisible());
    window->setWindowVisible(true);
    EXPECT_TRUE(s->isVisible());
}

}  // namespace
