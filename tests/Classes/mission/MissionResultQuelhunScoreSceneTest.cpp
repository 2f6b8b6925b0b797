// The ranking event's score step: the time reading and format, the best at
// once, the score then the ranking counted down then the hunter points, the
// two animations at most once each, the skip and the leaving tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "common/Coord.h"
#include "core/Touch.h"
#include "master/MissionMst.h"
#include "mission/MissionResultQuelhunScoreScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRewardInfo.h"
#include "scene/SceneUtils.h"

using namespace engine;
using Step = MissionResultQuelhunScoreScene;

namespace {

// Base of the test mission ids; open() adds the kind to it.
constexpr int kMission = 9100;

RefPtr<Touch> touchAt(const Vec2& p) {
    RefPtr<Touch> touch(new Touch());
    touch->release();
    touch->setTouchInfo(0, p, Coord::UItoCCS(p));
    return touch;
}

// Numbers are kept as text because the score result takes them so, and the step has to read them
// itself. A test changes just the fields it is about.
struct Result {
    std::string ranking = "38", score = "500", best = "800", got = "30", total = "1200";
    int updated = 0, rankingUp = 0;
};

// Builds a mission of the wanted kind and its result, then opens the step on them. The values
// finish one after another, so tests measure each from the end of the one before.
class QuelhunScoreStepTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerMissionResultScenes();
        SceneUtils::registerGameScene(mission_result::STEP_CHALLENGE, [this](int id) -> GameScene* {
            opened.push_back(id);
            return new LandingScene();
        });
    }
    void TearDown() override {
        scene.reset();
        MissionScoreResult::shared()->clear();
        MissionRewardInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    void open(int kind, const Result& r) {
        // A mission of its own per kind: the table keeps the first row of an id.
        const int id = kMission + kind;
        auto* mission = new MissionMst();
        mission->setMissionID(id);
        mission->setMissionType(kind);
        MissionMstList::shared()->addObject(mission);
        MissionRewardInfo::shared()->setClearMissionID(id);
        // The kind is set on the mission row and here as well; the two are kept equal so that the
        // step sees one kind whichever it reads.
        MissionRewardInfo::shared()->setClearMissionType(kind);
        MissionScoreResult* s = MissionScoreResult::shared();
        // The setter names do not follow the fields: the ranking goes in by setScore, the score by
        // setScoreInfo, the best by setScoreText1 and the total points by setScoreText2. Swapping
        // them would put a value in the wrong row.
        s->setScore(r.ranking);
        s->setScoreInfo(r.score);
        s->setScoreText1(r.best);
        s->setPointText(r.got);
        s->setScoreText2(r.total);
        s->setScoreUpdateFlg(r.updated);
        s->setRankingUpFlg(r.rankingUp);
        scene = RefPtr<Step>(new Step());
        show(scene.get());
        ASSERT_TRUE(pumpUntil([&] { return scene->getState() >= Step::ALL_REWARD_UPDATE; }));
    }
    void tap() {
        RefPtr<Touch> touch = touchAt(Vec2(320, 600));
        scene->onTouchEnded2(touch.get(), nullptr);
    }
    // Frames until the value is done; -1 past the cap.
    int framesUntilDone(Step::Value v, int cap = 1000) {
        // Steps before it looks, so a value already done gives 1 and not 0. Counting starts at the
        // call, so calls in a row give the length of each value's own count.
        for (int frame = 1; frame <= cap; ++frame) {
            stepFrames(1);
            if (scene->getValue(v).done) return frame;
        }
        return -1;
    }

    RefPtr<Step> scene;
    std::vector<int> opened;
};

// The text is minutes and seconds: "1:05.3" is 60 + 5.3 = 65.3. Minutes are split off before the
// seconds are rounded to two places, so 59.999 shows as "0:60.00".
TEST_F(QuelhunScoreStepTest, ATimeAttackTimeReadsAsSecondsAndShowsInTheTimeFormatWithTheBestAtOnce) {
    Result r;
    r.score = "1:05.3";
    r.best = "0:59.999";
    open(quelhun::KIND_TIME_ATTACK, r);
    EXPECT_NEAR(scene->getValue(Step::SCORE).target, 65.3, 1e-9);
    EXPECT_TRUE(scene->isBestDone());
    EXPECT_EQ(scene->getShownText(Step::BEST), "0:60.00") << "the best shows at once";
    EXPECT_EQ(scene->getShownText(Step::SCORE), "0:00.00");
    ASSERT_EQ(framesUntilDone(Step::SCORE), 62);
    EXPECT_EQ(scene->getShownText(Step::SCORE), "1:05.30");
}

// The order is score, ranking, points got, total. The ranking takes 122 frames where the others
// take 62, and its text stays empty until its turn because it counts down from a high start.
TEST_F(QuelhunScoreStepTest, TheRankingCountsDownAfterTheScoreAndTheHunterPointsCountUpAfterIt) {
    open(quelhun::KIND_NORMAL, Result());
    EXPECT_EQ(scene->getShownText(Step::BEST), "800");
    EXPECT_EQ(scene->getShownText(Step::RANKING), "") << "the ranking starts empty";
    ASSERT_EQ(framesUntilDone(Step::SCORE), 62);
    EXPECT_EQ(scene->getShownText(Step::SCORE), "500");
    EXPECT_FALSE(scene->getValue(Step::RANKING).done);
    EXPECT_EQ(scene->getValue(Step::GET_POINT).shown, 0);
    ASSERT_EQ(framesUntilDone(Step::RANKING), 122);
    EXPECT_EQ(scene->getShownText(Step::RANKING), "38");
    EXPECT_EQ(scene->getValue(Step::GET_POINT).shown, 0) << "after the ranking";
    ASSERT_EQ(framesUntilDone(Step::GET_POINT), 62);
    // A total that ran alongside the points got would be done at once here; 62 more frames show
    // that it waits for them.
    ASSERT_EQ(framesUntilDone(Step::TOTAL_POINT), 62);
    EXPECT_EQ(scene->getShownText(Step::GET_POINT), "30");
    EXPECT_EQ(scene->getShownText(Step::TOTAL_POINT), "1200");
    stepFrames(10);
    EXPECT_EQ(scene->getState(), Step::SLIDE_OUT_INIT) << "waits for a tap";
    EXPECT_TRUE(opened.empty());
    tap();
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, (std::vector<int>{mission_result::STEP_CHALLENGE}));
}

// The countdown starts from 99999999, so a ranking equal to it has no distance to cover and ends
// in 3 frames instead of 122.
TEST_F(QuelhunScoreStepTest, APlaceOfTheStartIsDoneAtOnce) {
    Result r;
    r.ranking = "99999999";
    open(quelhun::KIND_NORMAL, r);
    ASSERT_EQ(framesUntilDone(Step::SCORE), 62);
    EXPECT_EQ(framesUntilDone(Step::RANKING), 3);
}

// Counting takes 62 + 122 + 62 + 62 = 308 frames. A tap after 5 falls in the score, after 70 in
// the ranking and after 400 past the counting, so an animation could be lost or played twice at
// each of these points.
TEST_F(QuelhunScoreStepTest, EachAnimationPlaysOnceWhenFlaggedCountedOrSkippedAndNoneWithoutFlags) {
    struct Case {
        int updated, rankingUp;
        int skipAfter;  // frames before the tap; -1 never
    };
    const Case cases[] = {
        {0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {1, 1, -1}, {1, 1, 5}, {1, 1, 70}, {1, 1, 400}, {0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.updated << c.rankingUp << " skip " << c.skipAfter);
        Result r;
        r.updated = c.updated;
        r.rankingUp = c.rankingUp;
        open(quelhun::KIND_NORMAL, r);
        if (c.skipAfter >= 0) {
            stepFrames(c.skipAfter);
            tap();
        }
        // Longer than the 308 frames of a full count, so the cases without a tap also reach their
        // end.
        stepFrames(500);
        // The flags are 0 or 1, so each one is also the number of plays expected.
        EXPECT_EQ(scene->getScoreUpdatePlays(), c.updated);
        EXPECT_EQ(scene->getRankUpPlays(), c.rankingUp);
        // At 70 frames the ranking is 8 frames into its countdown; the tap must take it straight
        // to its place.
        if (c.skipAfter == 70) EXPECT_EQ(scene->getValue(Step::RANKING).shown, 38);
        scene.reset();
        show(new LandingScene());
        stepFrames(2);
    }
}

// The same best text is shown by kind: "125" has no colon and reads as 125 seconds, which time
// attack shows as 2 * 60 + 5, "2:05.00", while the other kinds show the plain number.
TEST_F(QuelhunScoreStepTest, TheScoreBlockFollowsTheMissionKind) {
    for (int kind : {quelhun::KIND_NORMAL, quelhun::KIND_TIME_ATTACK, quelhun::KIND_SURVIVAL, quelhun::KIND_DAMAGE}) {
        Result r;
        r.best = "125";
        open(kind, r);
        EXPECT_EQ(scene->getKind(), kind);
        EXPECT_EQ(scene->getShownText(Step::BEST), kind == quelhun::KIND_TIME_ATTACK ? "2:05.00" : "125") << kind;
        scene.reset();
        show(new LandingScene());
        stepFrames(2);
    }
}

}  // namespace
