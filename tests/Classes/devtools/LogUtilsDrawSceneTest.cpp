// The developer log's window: its lines, the scroll bar and clip once they
// run past the window, and any tap closing it.
#include <gtest/gtest.h>

#include <string>

#include "../scene/DialogFixture.h"
#include "devtools/LogSaveData.h"
#include "devtools/LogUtilsDrawScene.h"
#include "ui/GameLayer.h"
#include "ui/ScrollBar.h"

namespace {

// The log is a process-wide singleton that outlives a test, so it is emptied on both sides of each
// one. A left-over line would shift the line counts checked below.
class LogUtilsDrawSceneTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        LogSaveData::shared()->resetForTest();
    }
    void TearDown() override {
        LogSaveData::shared()->resetForTest();
        dialogtest::DialogFixture::TearDown();
    }
    // A clip nobody would set, to see whether the window clears it.
    static void markTextClip() { layer(LogUtilsDrawScene::TEXT_LAYER)->setClip(1, 1, 3, 3); }
};

TEST_F(LogUtilsDrawSceneTest, AShortLogHasNoBarAndNoClip) {
    LogSaveData::shared()->addLog("only line", false);
    // Set before the window opens: the clip 3 wide has to be gone afterwards, which the width
    // check below shows.
    markTextClip();
    engine::RefPtr<LogUtilsDrawScene> window(new LogUtilsDrawScene());
    ASSERT_TRUE(openOver(window.get()));
    // The count is one above the number of lines added: 1 gives 2 here, and 40 give 41 in the next
    // test.
    EXPECT_EQ(window->getLineCount(), 2u);
    EXPECT_GT(window->getTextEnd(), LogUtilsDrawScene::TEXT_TOP);
    EXPECT_LE(window->getTextEnd(), LogUtilsDrawScene::VISIBLE_HEIGHT);
    EXPECT_EQ(window->getScrollBar(), nullptr);
    EXPECT_GT(layer(LogUtilsDrawScene::TEXT_LAYER)->getClipRect().size.width, 3);
    EXPECT_GT(layer(LogUtilsDrawScene::TEXT_LAYER)->getChildrenCount(), 0u);
}

TEST_F(LogUtilsDrawSceneTest, ALongLogScrollsInsideItsClip) {
    for (int i = 0; i < 40; ++i) LogSaveData::shared()->addLog("line " + std::to_string(i), false);
    engine::RefPtr<LogUtilsDrawScene> window(new LogUtilsDrawScene());
    ASSERT_TRUE(openOver(window.get()));
    EXPECT_EQ(window->getLineCount(), 41u);
    EXPECT_GT(window->getTextEnd(), LogUtilsDrawScene::VISIBLE_HEIGHT);
    ASSERT_NE(window->getScrollBar(), nullptr);
    // The bar's range is the part of the text that does not fit the window, so a text ending 200
    // below VISIBLE_HEIGHT would give a maximum of 200.
    EXPECT_FLOAT_EQ(window->getScrollBar()->getMaxValue(), window->getTextEnd() - LogUtilsDrawScene::VISIBLE_HEIGHT);
    GameLayer* text = layer(LogUtilsDrawScene::TEXT_LAYER);
    EXPECT_FLOAT_EQ(text->getScrollArea().origin.y, LogUtilsDrawScene::TEXT_TOP);
    EXPECT_FLOAT_EQ(text->getScrollArea().size.height, LogUtilsDrawScene::VISIBLE_HEIGHT);
    EXPECT_FLOAT_EQ(text->getClipRect().size.height, LogUtilsDrawScene::VISIBLE_HEIGHT);
}

TEST_F(LogUtilsDrawSceneTest, AnyTapClosesItAndClearsItsLayers) {
    LogSaveData::shared()->addLog("line", false);
    engine::RefPtr<LogUtilsDrawScene> window(new LogUtilsDrawScene());
    ASSERT_TRUE(openOver(window.get()));
    // The tap closes the window through the scene change, so settle has to run before the running
    // scene is compared with the opener.
    tap(engine::Vec2(20, 1000));
    settle();
    EXPECT_EQ(running(), opener.get());
    // Children left on one of these layers would still be there after the window itself is gone.
    for (int n : {LogUtilsDrawScene::WINDOW_LAYER, LogUtilsDrawScene::TEXT_LAYER, LogUtilsDrawScene::BAR_LAYER})
        EXPECT_EQ(layer(n)->getChildrenCount(), 0u) << n;
}

}  // namespace
