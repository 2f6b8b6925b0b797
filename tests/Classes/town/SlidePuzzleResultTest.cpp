// The puzzle result screen: the clear time as minutes and seconds, one row
// per entry of the other clear information, and the "next" button that
// shows everything at once.
#include <gtest/gtest.h>

#include "../scene/DialogFixture.h"
#include "base/AutoreleasePool.h"
#include "player/GimmickResultList.h"
#include "town/minigame/MiniGameFifteenPuzzleResultScene.h"

using namespace engine;

namespace {

class SlidePuzzleResultTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(packLayouts({
            {"layout/mission/MissionResultCommonCampus.csv", {"20,100,600,500,0,nine_window_left_top"}},
            {"layout/mission/MissionResultMinigameScore.csv",
             {"40,200,200,40,24,clear_time", "300,200,200,40,24,clear_time_num", "40,300,200,40,22,clear_info",
              "300,300,200,40,22,clear_info_num", "220,900,200,80,0,next_result"}},
        }));
        MiniGameResultInfo::shared()->init();
    }
    void TearDown() override {
        result.reset();
        MiniGameResultInfo::shared()->clear();
        AutoreleasePool::getInstance()->clear();
        dialogtest::DialogFixture::TearDown();
    }
    bool open(int clearTimer, const std::string& other) {
        MiniGameResultInfo::shared()->setClearTimer(clearTimer);
        MiniGameResultInfo::shared()->setOtherClearInfo(other);
        result = RefPtr<MiniGameFifteenPuzzleResultScene>(new MiniGameFifteenPuzzleResultScene());
        result->setLayer(10);
        return openOver(result.get());
    }
    RefPtr<MiniGameFifteenPuzzleResultScene> result;
};

TEST_F(SlidePuzzleResultTest, ClearTimeAndInfoRows) {
    ASSERT_TRUE(open(75, "a:1,b:2"));
    EXPECT_EQ(result->getClearTimeText(), "01:15");
    ASSERT_EQ(result->getInfoRows().size(), 2u);
    EXPECT_EQ(result->getInfoRows()[0], (std::pair<std::string, std::string>{"a", "1"}));
    EXPECT_EQ(result->getInfoRows()[1], (std::pair<std::string, std::string>{"b", "2"}));
    // The time's picture and label, and two labels per row.
    EXPECT_EQ(result->getLabels().size(), 6u);
    // The labels come in group by group, then a tap ends the screen.
    ASSERT_TRUE(stepUntil([&] { return result->getState() == 7; }, 400));
    for (Node* label : result->getLabels()) EXPECT_TRUE(label->isVisible());
    dialogtest::DialogFixture::tap(Vec2(320, 600));
    EXPECT_TRUE(stepUntil([&] { return running() == opener.get() && !SceneManager::getInstance()->isSwitching(); }));
}

TEST_F(SlidePuzzleResultTest, EntriesWithoutAValueAndNoTimeDrawNothing) {
    ASSERT_TRUE(open(0, "lonely,x:9,"));
    EXPECT_EQ(result->getClearTimeText(), "");
    ASSERT_EQ(result->getInfoRows().size(), 1u);
    EXPECT_EQ(result->getInfoRows()[0].first, "x");
    EXPECT_EQ(result->getLabels().size(), 2u);
}

// The "next" button in a waiting state: every label at its place, shown,
// and on to the end of the information.
void expectAllShown(MiniGameFifteenPuzzleResultScene* result) {
    EXPECT_EQ(result->getState(), 6);
    for (Node* label : result->getLabels()) {
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(SlidePuzzleResultTest, NextWhileTheButtonSlidesIn) {
    ASSERT_TRUE(open(75, "a:1,b:2"));
    ASSERT_EQ(result->getState(), 1);
    result->pushNextResultButton();
    expectAllShown(result.get());
}

TEST_F(SlidePuzzleResultTest, NextWhileTheTimeComesIn) {
    ASSERT_TRUE(open(75, "a:1,b:2"));
    ASSERT_TRUE(stepUntil([&] { return result->getState() == 2; }, 400));
    result->pushNextResultButton();
    expectAllShown(result.get());
}

TEST_F(SlidePuzzleResultTest, NextWhileTheInfoComesInAndNotAfter) {
    ASSERT_TRUE(open(75, "a:1,b:2"));
    ASSERT_TRUE(stepUntil([&] { return result->getState() == 5; }, 400));
    result->pushNextResultButton();
    expectAllShown(result.get());
    ASSERT_TRUE(stepUntil([&] { return result->getState() == 7; }, 10));
    result->pushNextResultButton();
    EXPECT_EQ(result->getState(), 7);
}

}  // namespace
