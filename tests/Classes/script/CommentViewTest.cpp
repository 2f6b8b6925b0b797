// The comment balloon: black centred text over a balloon as tall as its
// lines, the tail near its right end, and the default font afterwards.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "ScriptFixtures.h"
#include "base/AutoreleasePool.h"
#include "player/UserFontSetting.h"
#include "script/CommentView.h"
#include "script/ScriptWindows.h"
#include "texture/SpriteFrameCache.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

namespace {

// Given to the view when it is made and used again to look up the layer the balloon should be in.
constexpr int kLayer = 30;

class CommentViewTest : public tv2test::GameRenderTestFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(scripttest::openScriptArchive(world));
        // The balloon is placed in a numbered layer, so the layers must be open on the running
        // scene before a view is made.
        tv2test::GameWorld::openLayers(runScene());
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Layers go first, while the picture frames and the archive behind their nodes still
            // exist.
            tv2test::GameWorld::closeLayers();
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            engine::AutoreleasePool::getInstance()->clear();
            world.close();
        }
        tv2test::GameRenderTestFixture::TearDown();
    }
    critest::CriWorld world;
};

TEST_F(CommentViewTest, TheBalloonIsAsTallAsTheLinesAndSitsBelowTheText) {
    const engine::Rect rect(40, 300, 400, 120);
    engine::RefPtr<CommentView> view(CommentView::create(kLayer, "one<br>two", rect, 0));
    StringLabelList* label = view->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getCountLines(), 2);
    EXPECT_EQ(label->getBaseColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(label->getBaseAlign(), 2);
    EXPECT_FLOAT_EQ(label->getBaseX(), 40);
    // The text starts 8 above the rectangle's y of 300, while the balloon below keeps 300 itself.
    EXPECT_FLOAT_EQ(label->getBaseY(), 292);
    EXPECT_EQ(label->getLocalZOrder(), 1);
    CTex9Window* balloon = view->getBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getParent(), LayerManager::getInstance()->get(kLayer));
    EXPECT_EQ(balloon->getLocalZOrder(), 0);
    EXPECT_EQ(balloon->getPositionUI(), engine::Vec2(40, 300));
    // The height follows from the number of lines; the 120 in the rectangle plays no part.
    EXPECT_FLOAT_EQ(CommentView::balloonHeight(2), 44);
    // The font setting is shared by the whole program, so a font left switched here would show up
    // in labels made later.
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), UserFontSetting::shared()->getDefaultFontName());
}

}  // namespace
