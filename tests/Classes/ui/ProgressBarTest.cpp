// The simple progress bar: its base and bar on the layer, the bar's mode,
// its scales, and the percentage held to 0 and above.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "nodes/ProgressTimer.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"

namespace {

class ProgressBarTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        // The layers must be open before a bar is created, because create puts its sprites on one
        // of them. TearDown closes them before the base fixture ends.
        tv2test::GameWorld::openLayers();
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
};

TEST_F(ProgressBarTest, BaseAndBarGoOnTheLayerAndTheBarRevealsTheWidthOnly) {
    GameSprite* base = GameSprite::createFill(368, 20, engine::Color3B(40, 40, 40));
    GameSprite* gauge = GameSprite::createFill(360, 12, engine::Color3B(0, 200, 0));
    // 88 is the layer, 3 the order on it and 40 the starting percentage, as the checks below read
    // them back. The RefPtr holds the bar object itself, while the layer receives its base and its
    // timer.
    engine::RefPtr<ProgressBar> bar(ProgressBar::create(100, 200, 4, 6, 88, 3, 40, true, base, gauge));
    ASSERT_NE(bar, nullptr);
    GameLayer* layer = LayerManager::getInstance()->get(88);
    EXPECT_EQ(bar->getBase()->getParent(), layer);
    ASSERT_NE(bar->getBar(), nullptr);
    EXPECT_EQ(bar->getBar()->getParent(), layer);
    EXPECT_EQ(bar->getBar()->getLocalZOrder(), 3);
    EXPECT_EQ(bar->getBar()->getType(), engine::ProgressTimer::Type::BAR);
    // The midpoint is the edge that stays fixed: x 1 is the right side, so the bar fills towards
    // the left. A change rate of (1, 0) lets the percentage cut the width and leaves the height
    // whole.
    EXPECT_EQ(bar->getBar()->getMidpoint(), engine::Vec2(1, 0)) << "grows from the right";
    EXPECT_EQ(bar->getBar()->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_FLOAT_EQ(bar->getBaseWidth(), 368);
    EXPECT_FLOAT_EQ(bar->getBaseHeight(), 20);

    // A negative value is held at 0, while 75.5 keeps its fraction. Both are set on a bar that
    // started at 40, so neither result can be the old value.
    bar->setPercent(-5);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
    bar->setPercent(75.5f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 75.5f);
    // The base size starts as that of the sprite, 368 x 20, and can be replaced without touching
    // the percentage.
    bar->setBaseSize(10, 4);
    EXPECT_FLOAT_EQ(bar->getBaseWidth(), 10);
    EXPECT_FLOAT_EQ(bar->getBaseHeight(), 4);
    bar->setIsVisible(false);
    EXPECT_FALSE(bar->getBase()->isVisible());
    EXPECT_FALSE(bar->getBar()->isVisible());
}

TEST_F(ProgressBarTest, TheBarScalesApartFromTheBaseWhichGivesTheUIPosition) {
    GameSprite* base = GameSprite::createFill(368, 25, engine::Color3B(40, 40, 40));
    GameSprite* gauge = GameSprite::createFill(360, 12, engine::Color3B(0, 200, 0));
    engine::RefPtr<ProgressBar> bar(ProgressBar::create(85, 897, 0, 0, 2, 0, 0, false, base, gauge));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getUIPosition(), engine::Vec2(85, 897));
    // The first call changes the height alone. The later setBarScale sets both axes and replaces
    // the 1.2, so the two scales do not multiply.
    bar->setBarScaleY(1.2f);
    EXPECT_FLOAT_EQ(bar->getBar()->getScaleY(), 1.2f);
    EXPECT_FLOAT_EQ(bar->getBar()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(bar->getBase()->getScaleY(), 1.0f) << "the base keeps its size";
    bar->setBarScale(0.5f);
    EXPECT_FLOAT_EQ(bar->getBar()->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(bar->getBar()->getScaleY(), 0.5f);
}

TEST_F(ProgressBarTest, WithoutABarSpriteThereIsNoBar) {
    // A base is given but no gauge sprite. Create must refuse before anything is placed, so the
    // layer stays empty and no lone base remains on it.
    EXPECT_EQ(ProgressBar::create(0, 0, 0, 0, 88, 0, 10, false, GameSprite::create(), nullptr), nullptr);
    EXPECT_EQ(LayerManager::getInstance()->get(88)->getChildrenCount(), 0u);
}

}  // namespace
