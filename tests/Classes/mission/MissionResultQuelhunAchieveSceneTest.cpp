// The ranking event's achievement step: the records counted one after
// another, the tap that shows every target, the tap that leaves for the
// score step, and no advance by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "common/Coord.h"
#include "core/Touch.h"
#include "mission/MissionResultQuelhunAchieveScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRewardInfo.h"
#include "scene/SceneUtils.h"

using namespace engine;
using Step = MissionResultQuelhunAchieveScene;

namespace {

// The RefPtr holds its own reference, so release() gives back the one from new and the touch goes
// away with the last RefPtr.
RefPtr<Touch> touchAt(const Vec2& p) {
    RefPtr<Touch> touch(new Touch());
    touch->release();
    touch->setTouchInfo(0, p, Coord::UItoCCS(p));
    return touch;
}

// Feeds the step through the shared score result, which must be filled before the scene is built,
// and drives it by frames and direct touches. Leaving for the score step shows up in opened.
class QuelhunAchieveStepTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerMissionResultScenes();
        SceneUtils::registerGameScene(mission_result::STEP_QUELHUN_SCORE, [this](int id) -> GameScene* {
            opened.push_back(id);
            return new LandingScene();
        });
        MissionRewardInfo::shared()->setClearMissionType(11);
    }
    void TearDown() override {
        scene.reset();
        MissionScoreResult::shared()->clear();
        MissionRewardInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    // The text is a comma-separated list whose position is the record index. Waiting for
    // ALL_REWARD_UPDATE skips the slide in, so tests count their frames from the start of the
    // counting.
    void open(const std::string& achievements) {
        MissionScoreResult::shared()->setScoreList(achievements);
        scene = RefPtr<Step>(new Step());
        show(scene.get());
        ASSERT_TRUE(pumpUntil([&] { return scene->getState() >= Step::ALL_REWARD_UPDATE; }));
    }
    void tap() {
        RefPtr<Touch> touch = touchAt(Vec2(320, 600));
        scene->onTouchEnded2(touch.get(), nullptr);
    }

    RefPtr<Step> scene;
    std::vector<int> opened;
};

// Three non-zero records end at 62, 124 and 186. The five positions missing from the list count as
// 0 and take 3 frames each, so the last one ends at 186 + 15 = 201.
TEST_F(QuelhunAchieveStepTest, TheRecordsCountOneAfterAnotherEachSixtyFramesAfterItsTwoStartFrames) {
    open("3,1,5");
    ASSERT_EQ(scene->getState(), Step::ALL_REWARD_UPDATE);
    // -1 marks a record not yet done, so only the first frame on which it is seen done is stored.
    std::vector<int> doneAt(quelhun::ACHIEVE_RECORDS, -1);
    int frame = 0;
    // The cap ends the loop if the counting never finishes; the frame check below then fails
    // instead of the test hanging.
    while (scene->getState() == Step::ALL_REWARD_UPDATE && frame < 1000) {
        stepFrames(1);
        ++frame;
        for (int k = 0; k < quelhun::ACHIEVE_RECORDS; ++k) {
            if (doneAt[k] < 0 && scene->getRecord(k).done) doneAt[k] = frame;
            // A record moves only once those before it are done.
            if (scene->getRecord(k).shown > 0) {
                for (int j = 0; j < k; ++j) EXPECT_TRUE(scene->getRecord(j).done) << k << " before " << j;
            }
        }
    }
    EXPECT_EQ(doneAt, (std::vector<int>{62, 124, 186, 189, 192, 195, 198, 201}))
        << "62 frames a non-zero record, 3 a record of 0";
    const std::vector<double> want{3, 1, 5, 0, 0, 0, 0, 0};
    for (int k = 0; k < quelhun::ACHIEVE_RECORDS; ++k) EXPECT_EQ(scene->getRecord(k).shown, want[k]) << k;
}

TEST_F(QuelhunAchieveStepTest, ATapShowsEveryTargetTheNextLeavesForTheScoreStepAndNothingLeavesByItself) {
    open("40,12,7,3,2,1,9,123456");
    stepFrames(20);
    // The first record needs 62 frames, so after 20 it is still below its target and the tap
    // really cuts a count short.
    ASSERT_LT(scene->getRecord(0).shown, 40);
    tap();
    const std::vector<double> want{40, 12, 7, 3, 2, 1, 9, 123456};
    for (int k = 0; k < quelhun::ACHIEVE_RECORDS; ++k) {
        EXPECT_TRUE(scene->getRecord(k).done) << k;
        EXPECT_EQ(scene->getRecord(k).shown, want[k]) << k;
    }
    // The first tap must only finish the counting. These frames give the step ample time to leave
    // by itself, which it must not do.
    stepFrames(300);
    EXPECT_EQ(scene->getState(), Step::SLIDE_OUT_INIT) << "waits for a tap";
    EXPECT_TRUE(opened.empty());
    tap();
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, (std::vector<int>{mission_result::STEP_QUELHUN_SCORE}));
}

TEST_F(QuelhunAchieveStepTest, WithoutATapTheCountEndsAndTheStepWaits) {
    open("1");
    // One non-zero record and seven zeros take 62 + 7 * 3 = 83 frames, so 400 is well past the end
    // of the counting.
    stepFrames(400);
    EXPECT_EQ(scene->getState(), Step::SLIDE_OUT_INIT);
    EXPECT_FALSE(scene->isAutoAdvance());
    EXPECT_TRUE(opened.empty());
    // The back key leaves the waiting step just as a tap does.
    EXPECT_TRUE(scene->touchBackPressed());
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
}

}  // namespace
