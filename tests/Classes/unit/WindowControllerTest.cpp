// The screen's scrolling window: elements, clip and scroll areas follow the
// window's moves at the next update, the frame and the scroll bar are refitted
// in that same frame, the minimum size, the un-snapped animation and the
// scroll layer as the content outgrows or undergrows the scroll area.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "common/Coord.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "unit/WindowController.h"

using namespace engine;

namespace {

constexpr int kLayer = 20;
constexpr int kBarLayer = 21;

class UnitWindowTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        window = std::make_unique<WindowController>();
        windowLayout = adoptRef(new LayoutCache(Rect(100, 200, 300, 400), 0));
        clipLayout = adoptRef(new LayoutCache(Rect(110, 250, 280, 300), 0));
        barLayout = adoptRef(new LayoutCache(Rect(380, 250, 20, 300), 0));
        window->createWindow(windowLayout.get(), clipLayout.get(), nullptr);
    }
    void TearDown() override {
        window.reset();
        controlstest::ControlsFixture::TearDown();
    }
    GameSprite* sprite(float x, float y, float height = 20) {
        GameSprite* s = GameSprite::createFill(20, height, Color3B(255, 0, 0));
        layer(kLayer)->addChild(s);
        s->setPositionUI(Vec2(x, y));
        return s;
    }
    static Vec2 ui(const Node* node) { return Coord::CCStoUI(node->getPosition()); }
    std::unique_ptr<WindowController> window;
    RefPtr<LayoutCache> windowLayout, clipLayout, barLayout;
};

TEST_F(UnitWindowTest, TheSameSpriteAddedTwiceKeepsOneEntryAndItsFirstOffset) {
    GameSprite* s = sprite(120, 260);
    window->addSprite(s);
    s->setPositionUI(Vec2(0, 0));
    window->addSprite(s);
    EXPECT_EQ(window->getCount(), 1u);
    EXPECT_EQ(window->getOffset(s), Vec2(120, 260));
}

TEST_F(UnitWindowTest, AMoveCarriesEveryElementAndBothAreasAndRefitsInTheSameFrame) {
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
    GameSprite* top = sprite(0, 0, 30);
    GameSprite* middle = sprite(0, 0, 10);
    GameSprite* bottom = sprite(0, 0, 30);
    window->addSprite(s);
    window->addString(text);
    window->addSpriteButton(button);
    window->addCProgress(bar);
    window->setWindowSprite(top, middle, bottom, true);
    window->setScrollBar(kLayer, kBarLayer, barLayout.get());
    window->setScrollBarShown(true);
    window->updateScrollBar(700);
    window->update();

    window->setPosition(Vec2(100, 160));
    EXPECT_EQ(ui(s), Vec2(120, 260)) << "elements move at the update, not before";
    window->update();
    EXPECT_EQ(ui(s), Vec2(120, 220));
    EXPECT_EQ(text->getBaseX(), 130);
    EXPECT_EQ(text->getBaseY(), 260);
    EXPECT_EQ(button->getPositionY(), 280);
    EXPECT_EQ(ui(bar), Vec2(140, 460));
    EXPECT_EQ(window->getClipRect(), Rect(110, 210, 280, 300));
    EXPECT_EQ(window->getScrollRect(), Rect(110, 210, 280, 300));
    EXPECT_EQ(ui(top), Vec2(100, 160));
    EXPECT_EQ(ui(middle), Vec2(100, 190));
    EXPECT_FLOAT_EQ(middle->getScaleY(), (400.0f - 30) / 10);
    EXPECT_EQ(ui(bottom), Vec2(100, 160 + 400 - 30));
    ScrollBar* scrollBar = layer(kLayer)->getScrollBar();
    ASSERT_NE(scrollBar, nullptr);
    EXPECT_EQ(layer(kLayer)->getScrollArea(), Rect(110, 210, 280, 300));
    EXPECT_EQ(scrollBar->getBasePosition(), Vec2(380, 210)) << "the bar moved with the window";
    EXPECT_EQ(scrollBar->getMaxValue(), 400);
}

TEST_F(UnitWindowTest, RemovingASpriteLeavesTheOthersAtTheirOffsets) {
    GameSprite* a = sprite(120, 260);
    GameSprite* b = sprite(140, 300);
    GameSprite* c = sprite(160, 340);
    for (GameSprite* s : {a, b, c}) window->addSprite(s);
    window->removeSprite(b);
    window->removeSprite(b);
    EXPECT_EQ(window->getCount(), 2u);
    window->setPosition(Vec2(100, 160));
    window->update();
    EXPECT_EQ(ui(a), Vec2(120, 220));
    EXPECT_EQ(ui(b), Vec2(140, 300)) << "a removed sprite stays put";
    EXPECT_EQ(ui(c), Vec2(160, 300));
}

TEST_F(UnitWindowTest, SizeStopsAtTheMinimumAndTheAreasChangeByTheWindowsChange) {
    struct Case {
        Size asked, size, area;
    };
    // The minimum is the window less the clip's height: (300, 100).
    const std::vector<Case> cases = {
        {Size(300, 450), Size(300, 450), Size(280, 350)},
        {Size(300, 350), Size(300, 350), Size(280, 250)},
        {Size(200, 50), Size(300, 100), Size(280, 0)},
    };
    for (const Case& c : cases) {
        window->setSize(c.asked);
        EXPECT_EQ(window->getSize(), c.size) << c.asked.height;
        EXPECT_EQ(window->getClipRect().size, c.area) << c.asked.height;
        EXPECT_EQ(window->getScrollRect().size, c.area) << c.asked.height;
    }
    EXPECT_EQ(window->getAjastScrollHeight(Size(300, 450)), 350);
}

TEST_F(UnitWindowTest, AnimationStepsByTheCeilingAndEndsWhereTheStepsLead) {
    struct Case {
        float target;
        int frames;
        float step, end;
    };
    const std::vector<Case> cases = {
        {500, 5, 40, 500},
        {293, 5, -1, 295},  // ceil(-7 / 5) is -1: five steps end 2 short
    };
    for (const Case& c : cases) {
        window->setMinimumSize(Size(0, 0));
        window->setSize(300, 300);
        window->startAnimToFrame(100, 200, 300, c.target, c.frames);
        float last = 300;
        for (int frame = 0; frame < c.frames; ++frame) {
            EXPECT_TRUE(window->isAnim());
            window->update();
            EXPECT_EQ(window->getSize().height - last, c.step) << c.target << " frame " << frame;
            last = window->getSize().height;
        }
        EXPECT_FALSE(window->isAnim());
        window->update();
        EXPECT_EQ(window->getSize().height, c.end) << c.target;
    }
}

TEST_F(UnitWindowTest, TheScrollLayerFollowsTheContentHeight) {
    window->setScrollBar(kLayer, kBarLayer, barLayout.get());
    window->setScrollBarShown(true);
    GameLayer* scroll = layer(kLayer);
    window->updateScrollBar(600);
    ASSERT_NE(scroll->getScrollBar(), nullptr);
    EXPECT_EQ(scroll->getScrollBar()->getParent(), layer(kBarLayer));
    EXPECT_TRUE(scroll->isVerticalScroll());
    window->updateScrollBar(-1);
    EXPECT_EQ(window->getScrollHeight(), 600);
    EXPECT_EQ(scroll->getMaxY(), 300) << "-1 reuses the 600 given before";
    EXPECT_EQ(scroll->getScrollBar()->getMaxValue(), 300);

    scroll->setScrollPosition(Vec2(0, 120));
    window->updateScrollBar(200);
    EXPECT_FALSE(scroll->isVerticalScroll());
    EXPECT_FALSE(scroll->getScrollBar()->isVisible());
    EXPECT_EQ(scroll->getRealPosition().y, 0);
}

TEST_F(UnitWindowTest, HidingTheWindowHidesItsElementsAndFrame) {
    GameSprite* s = sprite(120, 260);
    GameSprite* top = sprite(0, 0, 30);
    window->addSprite(s);
    window->setWindowSprite(top, nullptr, nullptr, false);
    window->setWindowVisible(false);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(window->isWindowVisible());
    window->setWindowVisible(true);
    EXPECT_TRUE(s->isVisible() && top->isVisible());
}

}  // namespace
