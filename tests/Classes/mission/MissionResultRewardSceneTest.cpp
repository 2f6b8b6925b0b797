// The result reward step: the count rule with its delay frame, the Zod cap,
// the boost phase, the rank exp walk with its rank-ups, the jump to the end,
// the rank-up animation's timer and the taps and repetition that leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "Cri/CriAtom.h"
#include "SsbpWriter.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "mission/MissionRepeatCancelCheckScene.h"
#include "mission/MissionResultCounts.h"
#include "mission/MissionResultRewardScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "scene/SceneUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;
using Step = MissionResultRewardScene;

namespace {

// Plays the reward step frame by frame with sound, animation and player records in place, and
// compares what the rows show with what the shared records hold. A test sets its rewards first,
// because open() shows the step and runs it up to its counts; from there it steps frames, taps or
// waits for a state. The same rewards are run both as a count and as a jump, since both must leave
// the same result. The rank exp arithmetic is also called directly, without the screen. Sounds are
// told apart by probe cues that mark where each reading begins.
constexpr int kBoostItem = 7001;
// Played by the tests alone, to mark a position in the sequence of playback ids; sounds() leaves
// it out of its result.
constexpr CriAtomExCueId kProbeCue = 9;

// The need is the exp from the level below up to this one, not a running total, which is why level
// 1 has 0.
struct Level {
    int level, need, actionPoints;
};

// Each row is stored under its level, so leaving a level out makes a table with a gap, as the
// gauge test does.
void addLevels(const std::vector<Level>& levels) {
    for (const Level& l : levels) {
        auto* row = new TeamLvMst();
        row->setLv(l.level);
        row->setExp(l.need);
        row->setActionPoint(l.actionPoints);
        TeamLvMstList::shared()->addObject(l.level, row);
    }
}

// Levels 1 to 4; from each to the next 100, 200 and 300.
void addFourLevels() { addLevels({{1, 0, 10}, {2, 100, 20}, {3, 200, 30}, {4, 300, 40}}); }

// Defining a name again takes the place of its earlier value; the cap test relies on this to lower
// the maximum set in SetUp.
void defineConstant(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

void setZod(int zod) {
    auto* point = new UserPointInfo();
    point->setCommonType(UserPointInfoList::ZOD);
    point->setValue(zod);
    UserPointInfoList::shared()->addObject(point);
}

void setActionPoints(int value) {
    auto* info = new UserActionPointInfo();
    info->setCommonType(UserActionPointInfoList::ACTION_POINT);
    info->setPoint(value);
    UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ACTION_POINT, info);
}

// The exp is the progress within the level: level 1 with 50 lacks 50 more to reach level 2.
void setTeam(int level, int exp) {
    UserTeamInfo::shared()->setLv(level);
    UserTeamInfo::shared()->setExp(exp);
}

// Tests fill this by position, so the order counts: in {0, 0, 0, 250} the last number is the rank
// exp.
struct Rewards {
    int zod = 0, sp = 0, unitExp = 0, exp = 0;
};

void setRewards(const Rewards& r) {
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    reward->setZod(r.zod);
    reward->setSP(r.sp);
    reward->setUnitExp(r.unitExp);
    reward->setIncExp(r.exp);
}

// The summoner of the player among the party's before units, or none.
void setSummonerInParty(bool on) {
    MissionRewardInfo::UnitMap units;
    auto unit = adoptRef(new UserUnitInfo());
    // The id -1 marks the summoner; 100 is an ordinary unit, so the party is not empty in either
    // case.
    unit->setUserUnitID(on ? "-1" : "100");
    units.insert(0, unit.get());
    MissionRewardInfo::shared()->setBeforeUnits(units);
}

void chooseBoostItem(const std::string& param) {
    auto* item = new ItemMst();
    item->setItemID(kBoostItem);
    item->setItemKind(ItemMst::KIND_BOOST);
    item->setBoostParam(param);
    ItemMstList::shared()->addObject(kBoostItem, item);
    UserMissionInfo::shared()->setBoostItemCvs(std::to_string(kBoostItem) + ":1");
}

RefPtr<Touch> touchAt(const Vec2& p) {
    RefPtr<Touch> touch(new Touch());
    // The new touch starts with one reference and the RefPtr adds another; this release leaves the
    // RefPtr as the only owner.
    touch->release();
    touch->setTouchInfo(0, p, Coord::UItoCCS(p));
    return touch;
}

// A button of the shared frame at UI (x, y), 200 x 80.
SpriteButton* frameButton(int layer, int tag, float x, float y) {
    GameSprite* face = GameSprite::create();
    // The face gives the button its touch area. Placed at (400, 100) it reaches to (600, 180), so
    // a tap at (500, 140) hits its middle.
    face->setContentSize(Size(200, 80));
    return SpriteButton::create(layer, x, y, tag, face, nullptr);
}

// One long animation, so it still plays whenever a test looks.
std::string rankUpProject() {
    ssbptest::Project p;
    p.cellMap("text", "battle_text.png").cell("text", "rankup", 0, 0, 8, 8);
    ssbptest::Animation& a = p.anime("battleresult_rankup/anime", 30, 3000);
    a.part("root");
    a.key(0, "cell", 0, "text/rankup");
    return ssbptest::write(p);
}

// Sets up everything the step reads: a small sound world, the rank-up animation, four levels and a
// player at level 1 with 50 exp, 1000 Zod and 5 action points. Tests change only what they need
// before calling open().
class RewardStepTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.open());
        registerMissionResultScenes();
        // Comes after the registration of the real scenes so that it takes the place of the party
        // step. Leaving the reward step then ends on an empty scene that runningId() can
        // recognise.
        SceneUtils::registerGameScene(mission_result::STEP_PARTY, [](int) -> GameScene* { return new LandingScene(); });
        world.pack("rankup.cpk", {{"spritestudio/battle_text/battle_text.ssbp", rankUpProject(), "", ""}});
        FileManager::shared()->bindCpkAndWait("rankup.cpk");
        // The animation names an image that is not in the pack; with a loader that returns null it
        // plays without a texture.
        ss::ResourceManager::setImageLoader([](const std::string&) -> Texture2D* { return nullptr; });
        const std::string cues = "TV2ACB 1\n2,ok,60000\n9,probe,60000\n33,rankup,60000\n";
        // The sound files have to be on disk before the player is created below. The same cue list
        // serves both sheets.
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource(AdxSoundPlayer::kBuiltInSheet), cues));
        ASSERT_TRUE(tv2test::writeFile(CommonUtils::getLocalPath(AdxSoundPlayer::kCommonSheet), cues));
        criAtomEx_Initialize(nullptr);
        // TearDown also runs when an assertion above ends SetUp early, so this flag lets it
        // finalize the sound library only if it was started.
        soundOn = true;
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        // The first mark, so that the first call to sounds() lists only what was played after the
        // setup.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        defineConstant("MAX_ZOD_CNT", "999999");
        addFourLevels();
        setActionPoints(5);
        setTeam(1, 50);
        setZod(1000);
    }
    void TearDown() override {
        // The step is let go before the shared records and the sound world it works with are taken
        // down.
        scene.reset();
        MissionRepeatConfigInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        // The loader is static and would otherwise stay in force for later tests.
        ss::ResourceManager::setImageLoader(nullptr);
        world.close();
        SceneServerFixture::TearDown();
        if (soundOn) criAtomEx_Finalize();
    }

    // The step running, up to the frame its counts start.
    Step* open() {
        // The fixture keeps its own reference, so the step can still be inspected after another
        // scene has replaced it.
        scene = RefPtr<Step>(new Step());
        show(scene.get());
        EXPECT_TRUE(pumpUntil([&] { return scene->getState() >= Step::ALL_UPDATE; }));
        // The touch area spans the whole 640 by 1136 screen, so the default tap at (320, 600)
        // falls inside it.
        scene->getLayoutCacheList()->addLayout(Step::TOUCH_RECT, Rect(0, 0, 640, 1136), 0);
        return scene.get();
    }
    // Frames until the step reaches the state; how many it took.
    int framesUntil(int state, int cap = 2000) {
        // Returns 0 if the state is already reached. The state is compared only between frames, so
        // one that is entered and left within a single frame would be missed and run into the cap.
        int frames = 0;
        while (scene->getState() != state && frames < cap) {
            stepFrames(1);
            ++frames;
        }
        EXPECT_EQ(scene->getState(), state) << "not reached in " << cap << " frames";
        return frames;
    }
    // Calls the step's handler directly, so the tap takes effect before the next frame and its
    // result can be checked at once.
    void tap(const Vec2& at = Vec2(320, 600)) {
        RefPtr<Touch> touch = touchAt(at);
        scene->onTouchEnded2(touch.get(), nullptr);
    }
    // The cues played since the last call, in order.
    std::vector<int> sounds() {
        // Playback ids count up by one, so the ids between two probes belong to the cues played in
        // between. With probes at 4 and 7, ids 5 and 6 are read.
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        std::vector<int> out;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) {
            const int cue = criAtomExPlayback_GetCueId(id);
            // An id without a known cue gives a negative number and is left out.
            if (cue >= 0) out.push_back(cue);
        }
        // The new probe becomes the start of the next reading, so each cue is reported once.
        lastProbe = probe;
        return out;
    }

    critest::CriWorld world;
    RefPtr<Step> scene;
    bool soundOn = false;
    CriAtomExPlaybackId lastProbe = 0;
};

TEST_F(RewardStepTest, ZodWaitsOneFrameThenRisesTenAFrameToItsRewardOnTheSixtiethWithTheStoreFollowing) {
    setRewards({600, 0, 0, 0});
    open();
    ASSERT_EQ(scene->getState(), Step::ALL_UPDATE);
    // This frame is spent on the delay, which is why the sixty frames are counted only from the
    // next one on.
    stepFrames(1);
    EXPECT_EQ(scene->getCount(Step::ZOD).shown, 0) << "the first update only clears the delay";
    EXPECT_EQ(scene->getCount(Step::ZOD).delay, 0);
    int frames = 0;
    while (scene->getCount(Step::ZOD).shown < 600 && frames < 100) {
        const float before = scene->getCount(Step::ZOD).shown;
        stepFrames(1);
        ++frames;
        // 600 over sixty frames is 10 a frame. The store moves along in the same frame, from 1010
        // up to 1600.
        EXPECT_FLOAT_EQ(scene->getCount(Step::ZOD).shown - before, 10) << "frame " << frames;
        EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1000 + static_cast<int>(scene->getCount(Step::ZOD).shown));
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(scene->getShownText("get_zod_num"), "600");
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1600);
}

TEST_F(RewardStepTest, TheMasterMaximumCapsTheStoresZodDuringTheCountAndAfterTheJump) {
    // Below the 1600 that 1000 plus the reward of 600 would give, so the cap must cut in at 1300,
    // halfway through the count.
    defineConstant("MAX_ZOD_CNT", "1300");
    for (bool jump : {false, true}) {
        setZod(1000);
        setTeam(1, 50);
        setRewards({600, 0, 0, 0});
        open();
        if (jump) {
            tap();
        } else {
            int highest = 0;
            // Seventy frames cover the delay frame and the sixty counting frames. Keeping the
            // highest value would also reveal a store that passed the cap and was corrected later.
            for (int i = 0; i < 70; ++i) {
                stepFrames(1);
                highest = std::max(highest, UserPointInfoList::shared()->getZod());
            }
            EXPECT_EQ(highest, 1300);
            EXPECT_EQ(scene->getShownText("get_zod_num"), "600") << "the row still shows the reward";
        }
        EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1300) << (jump ? "after the jump" : "during the count");
        // The step is dropped and another scene shown, so the next round opens a fresh step
        // instead of finding the finished one.
        scene.reset();
        show(new LandingScene());
        stepFrames(2);
    }
}

TEST_F(RewardStepTest, ABoostOfFiftyCountsToTheUnboostedAmountThenOnToTheFullRewardInTheBoostPhase) {
    chooseBoostItem("1,50:0");
    EXPECT_FLOAT_EQ(MissionResultBaseScene::getMagnificationOfBoostItem(kBoostItem), 1.5f);
    EXPECT_EQ(MissionResultBaseScene::getBoostItemIDs(), std::vector<int>{kBoostItem});
    EXPECT_FLOAT_EQ(MissionResultBaseScene::getMagnificationOfBoostItem(kBoostItem + 1), 1.0f) << "no such item";
    // Without the summoner the EP row would count to zero and its 200 could not be checked.
    setSummonerInParty(true);
    setRewards({600, 300, 450, 0});
    open();
    framesUntil(Step::ALL_END);
    // The first phase stops at the reward divided by 1.5: 600 gives 400, 300 gives 200 and 450
    // gives 300.
    EXPECT_NEAR(scene->getCount(Step::ZOD).shown, 400, 0.01);
    EXPECT_NEAR(scene->getCount(Step::EP).shown, 200, 0.01);
    EXPECT_NEAR(scene->getCount(Step::UNIT_EXP).shown, 300, 0.01);
    framesUntil(Step::BOOST_UPDATE);
    EXPECT_TRUE(scene->getCount(Step::ZOD).boost);
    EXPECT_EQ(scene->getShownText("get_zod_num"), "400");
    std::vector<float> zod;
    // The remaining 200 Zod at 10 a frame need about twenty frames; the limit of 200 only guards
    // against a phase that does not end.
    while (scene->getState() == Step::BOOST_UPDATE && zod.size() < 200) {
        stepFrames(1);
        zod.push_back(scene->getCount(Step::ZOD).shown);
    }
    ASSERT_GE(zod.size(), 2u);
    EXPECT_NEAR(zod.front(), 400, 0.01) << "the boost phase waits its delay frame too";
    EXPECT_NEAR(zod[1], 410, 0.01) << "a sixtieth of the full reward a frame";
    EXPECT_EQ(scene->getShownText("get_zod_num"), "600");
    EXPECT_EQ(scene->getShownText("get_sp_num"), "300");
    EXPECT_EQ(scene->getShownText("get_unit_exp_num"), "450");
    // The store received the whole reward once, 1000 + 600, and not the boosted part on top of it.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1600);
}

// A magnification of 0 would make the unboosted amount 600 / 0. The step must then skip the
// division and take the full reward as the target of the first phase.
TEST_F(RewardStepTest, ABoostWithoutAPositiveMagnificationCountsTheFullRewardAtOnce) {
    chooseBoostItem("1,-100:0");
    ASSERT_FLOAT_EQ(MissionResultBaseScene::getMagnificationOfBoostItem(kBoostItem), 0.0f);
    setRewards({600, 0, 0, 90});
    open();
    framesUntil(Step::ALL_END);
    EXPECT_EQ(scene->getShownText("get_zod_num"), "600") << "no division by nothing";
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1600);
    EXPECT_EQ(scene->getShownText("get_rank_exp_num"), "90");
}

TEST_F(RewardStepTest, TheRankExpRisesTwoLevelsEachWithItsSoundAndAnimationThenRestsAtTheNextWholeNeed) {
    setRewards({0, 0, 0, 250});
    open();
    // Discards the cues of the opening, so each later reading holds only what the level-up played.
    sounds();
    std::vector<int> levels;
    int animations = 0;
    SSAnime* seen = nullptr;
    while (scene->getState() == Step::ALL_UPDATE) {
        stepFrames(1);
        // Compares with the last level recorded, or with the starting level 1, so each rise is
        // handled once, in the frame it happens.
        if (UserTeamInfo::shared()->getLv() != (levels.empty() ? 1 : levels.back())) {
            levels.push_back(UserTeamInfo::shared()->getLv());
            EXPECT_EQ(sounds(), std::vector<int>{Step::RANK_UP_SOUND}) << "at level " << levels.back();
        }
        // A new level brings a new animation object, so a changed pointer counts as another
        // animation while the same one playing on does not.
        if (scene->getRankUpAnime() && scene->getRankUpAnime() != seen) {
            seen = scene->getRankUpAnime();
            ++animations;
        }
    }
    // The 50 exp already held and the 250 gained make 300, which is exactly 100 for level 2 and
    // 200 for level 3. Nothing is left over, so the gauge is empty and the rest is the full 300 to
    // level 4.
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    EXPECT_EQ(animations, 2);
    const mission_result::RankExpCount& rank = scene->getRankCount();
    EXPECT_EQ(rank.level, 3);
    EXPECT_EQ(scene->getShownText("rankup_rest_exp_num"), "300");
    EXPECT_EQ(scene->getShownText("get_rank_exp_num"), "250");
    EXPECT_EQ(scene->getRankGauge(), 0);
    EXPECT_EQ(UserTeamInfo::shared()->getExp(), 0);
    EXPECT_EQ(UserActionPointInfoList::shared()->getActionPoint(), 30) << "refilled to level 3's maximum";
}

TEST_F(RewardStepTest, TheJumpToTheEndLeavesTheSameLevelRestAndGaugeAsTheCount) {
    setRewards({0, 0, 0, 250});
    open();
    sounds();
    // The same start and reward as in the counted test, so the values below have to match its
    // results, including the refill from 5 to 30 action points.
    tap();
    EXPECT_EQ(UserTeamInfo::shared()->getLv(), 3);
    EXPECT_EQ(UserTeamInfo::shared()->getExp(), 0);
    EXPECT_EQ(scene->getShownText("rankup_rest_exp_num"), "300");
    EXPECT_EQ(scene->getShownText("get_rank_exp_num"), "250");
    EXPECT_EQ(scene->getRankGauge(), 0);
    EXPECT_EQ(UserActionPointInfoList::shared()->getActionPoint(), 30);
    EXPECT_NE(scene->getRankUpAnime(), nullptr) << "the jump plays the rank-up";
    // Both levels are gained at once here, and the list holds the tap's own cue and not the
    // rank-up cue.
    EXPECT_EQ(sounds(), std::vector<int>{2}) << "the tap's OK, no rank-up sound";
    EXPECT_EQ(scene->getState(), Step::RESULT_INIT);
}

TEST_F(RewardStepTest, AtTheMaximumLevelTheGaugeIsFullTheRestZeroAndNothingRises) {
    for (bool jump : {false, true}) {
        // Level 4 is the last row of the table, so there is no next need to count towards and the
        // 500 exp must change nothing.
        setTeam(4, 0);
        setRewards({0, 0, 0, 500});
        open();
        if (jump) tap();
        else framesUntil(Step::ALL_END);
        EXPECT_EQ(UserTeamInfo::shared()->getLv(), 4);
        EXPECT_EQ(scene->getRankGauge(), 100);
        EXPECT_EQ(scene->getShownText("rankup_rest_exp_num"), "0");
        EXPECT_EQ(scene->getRankUpAnime(), nullptr) << (jump ? "jump" : "count");
        scene.reset();
        show(new LandingScene());
        stepFrames(2);
    }
}

TEST_F(RewardStepTest, WithoutASummonerInThePartyTheEpRowCountsToZero) {
    struct Case {
        bool summoner;
        const char* shown;
    };
    // The same reward of 120 both times, so the party alone decides whether the row counts.
    for (const Case c : {Case{false, "0"}, Case{true, "120"}}) {
        setSummonerInParty(c.summoner);
        setRewards({0, 120, 0, 0});
        open();
        framesUntil(Step::ALL_END);
        EXPECT_EQ(scene->getShownText("get_sp_num"), c.shown);
        scene.reset();
        show(new LandingScene());
        stepFrames(2);
    }
}

TEST_F(RewardStepTest, AGaugeOverALevelTheTableLacksShowsZeroRatherThanNothingOverNothing) {
    TeamLvMstList::shared()->removeAllObjects();
    // Level 3 is left out, so the need after level 2 reads as 0 and the gauge would be 0 / 0,
    // which is not a number.
    addLevels({{1, 0, 10}, {2, 100, 20}, {4, 300, 40}});
    setTeam(2, 0);
    setRewards({0, 0, 0, 0});
    open();
    framesUntil(Step::ALL_END);
    EXPECT_FALSE(std::isnan(scene->getRankGauge()));
    EXPECT_EQ(scene->getRankGauge(), 0);
    // The same rule without the screen: with no need to measure against, the last argument alone
    // decides between an empty and a full gauge.
    EXPECT_EQ(mission_result::rankGaugePercent(0, 0, false), 0);
    EXPECT_EQ(mission_result::rankGaugePercent(0, 0, true), 100);
}

TEST_F(RewardStepTest, ARankUpAnimationStillPlayingWhileTheStepWaitsIsStoppedOnTheTwoHundredFortyFirstFrame) {
    setRewards({10, 0, 0, 0});
    open();
    // The timer is tested in the state that waits for a tap, where nothing else would end the
    // animation. It is started by hand, since a reward of 10 Zod gains no level.
    framesUntil(Step::SLIDE_OUT_INIT);
    scene->playRankUpAnime();
    ASSERT_NE(scene->getRankUpAnime(), nullptr);
    // The animation must last through 240 frames; the single step after the loop is the one that
    // removes it.
    for (int frame = 1; frame <= 240; ++frame) {
        stepFrames(1);
        ASSERT_NE(scene->getRankUpAnime(), nullptr) << "frame " << frame;
    }
    stepFrames(1);
    EXPECT_EQ(scene->getRankUpAnime(), nullptr);
    EXPECT_EQ(scene->getState(), Step::SLIDE_OUT_INIT) << "still waiting for a tap";
}

TEST_F(RewardStepTest, ATapDuringTheCountsJumpsToTheEndAndWaitsASecondTapLeavesForTheExpStep) {
    setRewards({600, 0, 0, 0});
    open();
    stepFrames(5);
    tap();
    EXPECT_EQ(scene->getShownText("get_zod_num"), "600");
    // The first tap only finishes the counts. Were it kept as a request to skip, the step would
    // leave without waiting for the second.
    EXPECT_FALSE(scene->isSkipRequested());
    framesUntil(Step::SLIDE_OUT_INIT);
    stepFrames(30);
    EXPECT_EQ(scene->getState(), Step::SLIDE_OUT_INIT) << "waits for a tap";
    tap();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == mission_result::STEP_PARTY; }));
}

TEST_F(RewardStepTest, DuringRepetitionTheStepLeavesFiveFramesAfterItsCountsWithoutATap) {
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    // A reward of 60 counts 1 a frame and so takes as long as a larger one; the wait measured
    // below starts only after the counts.
    setRewards({60, 0, 0, 0});
    open();
    framesUntil(Step::SLIDE_OUT_INIT);
    EXPECT_TRUE(scene->isAutoAdvance());
    // Measured from the first frame in the waiting state, with no tap given.
    EXPECT_EQ(framesUntil(Step::SLIDE_OUT_UPDATE), 5);
    EXPECT_TRUE(pumpUntil([&] { return runningId() == mission_result::STEP_PARTY; }));
}

TEST_F(RewardStepTest, TheCancelRepeatButtonPushesTheCancelCheckOpenedFromAResult) {
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    setRewards({600, 0, 0, 0});
    open();
    // The button belongs to the frame shared by the result steps and is held statically; TearDown
    // clears it with the other slots.
    MissionResultBaseScene::setCancelRepeatButton(frameButton(MissionResultBaseScene::CANCEL_REPEAT_LAYER,
                                                              MissionResultBaseScene::CANCEL_REPEAT_TAG, 400, 100));
    tap(Vec2(500, 140));
    auto* check = dynamic_cast<MissionRepeatCancelCheckScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->getResultFlg());
    EXPECT_FALSE(scene->isSkipRequested()) << "nothing more";
    // The tap lies inside the full-screen touch area as well, so the button has to take it before
    // it can count as a jump.
    EXPECT_NE(scene->getShownText("get_zod_num"), "600") << "no jump";
}

TEST_F(RewardStepTest, NextDuringTheCountsJumpsToTheEndAndLeavesWithoutASecondTap) {
    MissionResultBaseScene::setNextResultBg(frameButton(MissionResultBaseScene::NEXT_BUTTON_LAYER,
                                                        MissionResultBaseScene::NEXT_BUTTON_TAG, 220, 980));
    setRewards({600, 0, 0, 250});
    open();
    stepFrames(3);
    tap(Vec2(320, 1020));
    EXPECT_EQ(scene->getShownText("get_zod_num"), "600");
    // The jump settles the rank exp too: 50 + 250 reaches level 3 at once.
    EXPECT_EQ(UserTeamInfo::shared()->getLv(), 3);
    // Next goes directly to the state before leaving, whereas an ordinary tap during the counts
    // only reaches RESULT_INIT.
    EXPECT_EQ(scene->getState(), Step::SLIDE_OUT_INIT);
    EXPECT_TRUE(pumpUntil([&] { return runningId() == mission_result::STEP_PARTY; }));
}

TEST_F(RewardStepTest, TheBackKeyJumpsDuringTheCountsAndLeavesAfterThem) {
    setRewards({600, 0, 0, 0});
    open();
    stepFrames(3);
    // The key is reported as handled, so the press goes no further than the step.
    EXPECT_TRUE(scene->touchBackPressed());
    EXPECT_EQ(scene->getShownText("get_zod_num"), "600");
    EXPECT_FALSE(scene->isSkipRequested()) << "the counts' back key only jumps";
    framesUntil(Step::SLIDE_OUT_INIT);
    stepFrames(10);
    ASSERT_EQ(scene->getState(), Step::SLIDE_OUT_INIT);
    // The same key in the waiting state acts like the second tap and leaves.
    scene->touchBackPressed();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == mission_result::STEP_PARTY; }));
}

// The walk apart from the screen: a reward that fills a level exactly.
TEST_F(RewardStepTest, AWalkThatFillsALevelExactlyStartsTheNextFromZero) {
    mission_result::RankExpCount walk;
    std::vector<int> ups;
    // Set before start() so that no level gained during the walk is missed.
    walk.onRankUp = [&](int level) { ups.push_back(level); };
    walk.start(1, 0, 100);
    // The bound of 200 steps keeps a walk that does not finish from hanging the test; the checks
    // below would then fail instead.
    for (int i = 0; i < 200 && !walk.done; ++i) walk.step(false);
    EXPECT_EQ(ups, std::vector<int>{2});
    EXPECT_EQ(walk.rest, 200);
    EXPECT_EQ(walk.gauge(), 0);
    // The jump must agree with the walk: 100 exp uses up the need of level 2 exactly, leaving 200
    // to level 3 and an empty gauge.
    const mission_result::RankJump jump = mission_result::jumpRankExp(1, 0, 100);
    EXPECT_EQ(jump.level, 2);
    EXPECT_EQ(jump.rest, 200);
    EXPECT_EQ(jump.gauge, 0);
    EXPECT_TRUE(jump.levelGained);
}

TEST_F(RewardStepTest, ATeamLevelBelowTheTableJumpsFromZeroAtOnce) {
    // Level 0 is the reference. Any lower level has to give the same result, however far below the
    // table it lies.
    const mission_result::RankJump fromZero = mission_result::jumpRankExp(0, 0, 100);
    // Before, INT_MIN walked up a level at a time: the test would not end.
    for (int level : {-1, -100000, INT_MIN}) {
        const mission_result::RankJump jump = mission_result::jumpRankExp(level, 0, 100);
        EXPECT_EQ(jump.level, fromZero.level) << level;
        EXPECT_EQ(jump.rest, fromZero.rest) << level;
    }
}

}  // namespace
