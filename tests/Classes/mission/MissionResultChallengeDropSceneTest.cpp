// The result challenge and drop steps on the loopback world: a mission
// without challenges leaves at once, ten challenges get ten rows with the
// before state read as numbers, a hidden text and a hidden reward give way
// as the challenge is revealed while the header counts the reward up; the
// drop step merges equal items and presents a new unit only when the
// repetition lets it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "common/Coord.h"
#include "core/Touch.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "master/UnitMst.h"
#include "mission/MissionResultDropScene.h"
#include "mission/MissionResultRequirementScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneUtils.h"
#include "scene/UnitGetScreens.h"
#include "ui/BitmapLabelEx.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

constexpr int kMission = 30101;
constexpr int kNewUnit = 7;

// The steps under test read their input from shared lists and from MissionRewardInfo, not from
// arguments. Each test therefore fills that state through the add helpers and setters first and
// calls open last. Afterwards it steps frames until the step reaches a state, and reads the result
// back from the step or the shared lists.
class ChallengeDropTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerMissionResultScenes();
        // The landing scene is stamped with STEP_END so that runningId() can tell that the step
        // has left for the end step.
        SceneUtils::registerGameScene(mission_result::STEP_END, [](int) -> GameScene* {
            auto* end = new LandingScene();
            end->setMySceneID(mission_result::STEP_END);
            return end;
        });
        TextManager::shared()->addLines({"QUESTION_MARK,?", "MULTIPLY,x", "COMMON_TYPE_ZOD,Zod", "MISSION_REWARD_NO_DROP,No drop"});
        auto* mission = new MissionMst();
        mission->setMissionID(kMission);
        mission->setMissionType(1);
        MissionMstList::shared()->addObject(mission);
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue("999999");
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        // Every Zod expectation builds on this starting balance of 1000, for example 1000 + 150 =
        // 1150 after one reward. The maximum of 999999 lies far above any sum the tests reach.
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        zod->setValue(1000);
        UserPointInfoList::shared()->addObject(zod);
        MissionRewardInfo::shared()->setClearMissionID(kMission);
        MissionRewardInfo::shared()->setClearMissionType(1);
        // Instead of building a presentation scene, the maker notes the unit ID and returns null,
        // so a test can compare the list of presented units. The lambda captures this fixture,
        // which is why TearDown has to take it out again.
        UnitGetScreens::setMaker(UnitGetScreens::Kind::Result, [this](int unitID, int) -> GameScene* {
            presented.push_back(unitID);
            return nullptr;
        });
    }
    void TearDown() override {
        // The step's last reference is dropped while the base fixture is still set up, so this
        // must stay ahead of SceneServerFixture::TearDown.
        held.reset();
        UnitGetScreens::setMaker(UnitGetScreens::Kind::Result, nullptr);
        // The repetition settings live in a shared object. Without this, a test that switched
        // repetition on would change how the next test's steps run.
        MissionRepeatConfigInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    // Challenge n of the mission with a reward of one thing.
    void addChallenge(int n, const std::string& text, const std::string& rewardInfo, int hidden) {
        // The reward text reads kind, ID and count: "30:0:150" is 150 Zod, "10:7:1" is one unit
        // with ID 7. Reward IDs start at 501, clear of the completion reward's 600. A hidden value
        // of 1 masks the reward until its challenge is cleared.
        auto* reward = new RewardMst();
        reward->setRewardID(500 + n);
        reward->setName("Zod");
        reward->setRewardInfo(rewardInfo);
        reward->setExtraInt1(hidden);
        RewardMstList::shared()->addObject(500 + n, reward);
        auto* challenge = new MissionChallengeMst();
        challenge->setMissionID(kMission);
        challenge->setChallengeNo(n);
        challenge->setName(text);
        challenge->setRewardID(500 + n);
        MissionChallengeMstList::shared()->addObject(challenge);
        // The map is copied, extended and set back, so repeated calls add up. Its keys count from
        // zero while challenge numbers count from one: challenge 1 sits at key 0, matching the row
        // index the step's getters take.
        MissionRewardInfo::ChallengeMap map = MissionRewardInfo::shared()->getChallengeRewards();
        map.insert(n - 1, challenge);
        MissionRewardInfo::shared()->setChallengeRewards(map);
    }
    // The mission's completion reward: 300 Zod.
    void addCompletion() {
        auto* reward = new RewardMst();
        reward->setRewardID(600);
        reward->setName("Zod");
        reward->setRewardInfo("30:0:300");
        RewardMstList::shared()->addObject(600, reward);
        // This changes the mission row that SetUp registered, so the completion reward has to be
        // added before the step is opened.
        MissionMstList::shared()->getObjectWithMissionID(kMission)->setChallengeCompRewardID(600);
    }
    template <class Step>
    Step* open() {
        // Opens a step on the state prepared so far and runs two frames, so callers see it before
        // its reveals have finished. The reference is taken before the scene is shown, because the
        // step may already leave during those frames. A later call replaces held and lets go of
        // the earlier step.
        auto* step = new Step();
        held = step;
        show(step);
        stepFrames(2);
        // The touch area is registered by hand and covers the whole 640 by 1136 screen, so the
        // tests' tap at (320, 600) falls inside it.
        step->getLayoutCacheList()->addLayout("result_touch_rect", Rect(0, 0, 640, 1136), 0);
        return step;
    }
    void addNewBoxUnit(const std::string& userUnitID, int unitID, int newFlag) {
        // The master row is added once per unit ID. Tests that loop clear only the user's units,
        // so the row from the first round is still there in the second.
        if (!UnitMstList::shared()->getObject(unitID)) {
            auto* row = new UnitMst();
            row->setUnitID(unitID);
            UnitMstList::shared()->addObject(row);
        }
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(userUnitID);
        unit->setUnitID(unitID);
        // The flag's value matters to the tests that check presented: a unit added with 2 is
        // expected there, one added with 1 is shown by the step but not presented.
        unit->setNewFlg(newFlag);
        UserUnitInfoList::shared()->addObject(unit);
    }

    std::vector<int> presented;
    RefPtr<GameScene> held;  // the step may leave while the test still reads it
};

TEST_F(ChallengeDropTest, AMissionWithoutChallengesLeavesTheChallengeStepAtOnce) {
    open<MissionResultRequirementScene>();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == mission_result::STEP_END; }))
        << "no drops, no friend offer: the end step follows";
}

TEST_F(ChallengeDropTest, TenChallengesGetTenRowsAndTheBeforeStateTwoAndTenMarksThoseTwo) {
    for (int n = 1; n <= 10; ++n) addChallenge(n, "Task " + std::to_string(n), "30:0:100", 0);
    // The pair 2 and 10 catches a search by text: "10" contains "1", yet row 1 must stay dark.
    MissionRewardInfo::shared()->setBeforeChallengeState("2,10");
    MissionRewardInfo::shared()->setClearChallengeState("2,10,4");
    auto* step = open<MissionResultRequirementScene>();
    ASSERT_EQ(step->getChallengeCount(), 10);
    ASSERT_EQ(step->getRewards().size(), 10u);
    std::vector<int> lit;
    // Row j belongs to challenge j + 1, so rows 1 and 9 give 2 and 10. Challenge 4 is cleared too,
    // but it is new and its star has not been lit yet at this point.
    for (int j = 0; j < 10; ++j)
        if (step->isRowStarLit(j)) lit.push_back(j + 1);
    EXPECT_EQ(lit, (std::vector<int>{2, 10}));
    // Index 3 is challenge 4, in the cleared list but not in the before list. Index 1 is challenge
    // 2, which is in both and so is not new.
    EXPECT_TRUE(step->isNewlyCleared(3));
    EXPECT_FALSE(step->isNewlyCleared(1));
}

TEST_F(ChallengeDropTest, AHiddenTextAndRewardGiveWayAsTheChallengeIsRevealedAndTheHeaderCountsTheZodUp) {
    // The angle brackets mark the hidden part of the text. While hidden, the three letters become
    // three question marks; once revealed, the letters appear and the brackets are gone.
    addChallenge(1, "Defeat <abc> quickly", "30:0:150", 1);
    MissionRewardInfo::shared()->setClearChallengeState("1");
    auto* step = open<MissionResultRequirementScene>();
    EXPECT_EQ(step->getRowText(0), "Defeat ??? quickly");
    EXPECT_EQ(step->getRowRewardLabel(0), "???") << "the masked name of \"Zod\"";
    EXPECT_FALSE(step->isRowStarLit(0));
    ASSERT_TRUE(pumpUntil([&] { return step->getState() == MissionResultRequirementScene::WAIT; }, 30));
    EXPECT_EQ(step->getRowText(0), "Defeat abc quickly");
    EXPECT_EQ(step->getRowRewardLabel(0), "150Zod") << "the reward's mail name";
    EXPECT_TRUE(step->isRowStarLit(0));
    EXPECT_FALSE(step->isRowMasked(0));
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1150) << "the header counted the reward up";
}

TEST_F(ChallengeDropTest, EqualItemsMergeAndANewUnitIsPresentedUnlessTheRepetitionRunsOnWithoutStopping) {
    for (bool repeatWithoutStop : {false, true}) {
        presented.clear();
        // Both rounds share the same lists, so units and presentations of the first round have to
        // go before the second is set up.
        UserUnitInfoList::shared()->removeAllObjects();
        addNewBoxUnit("u1", kNewUnit, 2);
        addNewBoxUnit("u2", 8, 1);
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(repeatWithoutStop);
        MissionRepeatConfigInfo::shared()->setNewUnitStopFlg(false);
        // The two entries 20:5 merge into a count of 1 + 2 = 3, while 21:5 has the same ID but
        // another kind and stays apart, which leaves two items. Of the units 7, 8 and 9 only the
        // first two are in the box.
        MissionRewardInfo::shared()->setRewardDropInfo("20:5:1,10:7:1,20:5:2,21:5:1,10:8:1,10:9:1");
        auto* step = open<MissionResultDropScene>();
        ASSERT_EQ(step->getItems().size(), 2u);
        EXPECT_EQ(step->getItems().at(0)->getPossessionCnt(), 3);
        EXPECT_EQ(step->getItems().at(1)->getItemKind(), 21);
        ASSERT_EQ(step->getResultUnits().size(), 2u) << "unit 9 is not among the new box units";
        // Opening the step already clears the new flag in the box, so the step must have noted
        // which units were new before that.
        EXPECT_EQ(UserUnitInfoList::shared()->getObjectWithUserUnitID("u1")->getNewFlg(), 0);
        // The comparison is "at least" because the step may move on past UNIT_END between two
        // checks.
        ASSERT_TRUE(pumpUntil([&] { return step->getState() >= MissionResultDropScene::UNIT_END; }, 30));
        EXPECT_EQ(step->getUnitsShown(), 2) << "the following unit still shows";
        EXPECT_EQ(presented, repeatWithoutStop ? std::vector<int>{} : std::vector<int>{kNewUnit});
        // The landing scene replaces the step so that the next round does not start with the old
        // one running.
        show(new LandingScene());
        stepFrames(2);
    }
}

TEST_F(ChallengeDropTest, AllClearedBeforeShowsLitStarsAndTheCompletionStarAnimatesNothingAndWaitsForATap) {
    addChallenge(1, "One", "30:0:10", 0);
    addChallenge(2, "Two", "30:0:10", 1);
    addCompletion();
    // The before state lists the same challenges in another order, so neither counts as new and
    // the order must not matter.
    MissionRewardInfo::shared()->setBeforeChallengeState("2,1");
    MissionRewardInfo::shared()->setClearChallengeState("1,2");
    auto* step = open<MissionResultRequirementScene>();
    EXPECT_TRUE(step->isRowStarLit(0));
    EXPECT_TRUE(step->isRowStarLit(1));
    EXPECT_TRUE(step->isCompleteStarLit());
    EXPECT_FALSE(step->isRowMasked(1)) << "a reward cleared before is shown";
    ASSERT_TRUE(pumpUntil([&] { return step->getState() == MissionResultRequirementScene::WAIT; }, 30));
    // Sixty further frames show that the step does not leave WAIT by itself when repetition is
    // off.
    stepFrames(60);
    EXPECT_EQ(step->getState(), MissionResultRequirementScene::WAIT) << "waits for a tap";
    EXPECT_FALSE(step->hasCompleteBanner());
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1000) << "nothing is counted again";
    // RefPtr takes its own reference on top of the one from new, so the extra one is released and
    // the touch ends with a single owner.
    RefPtr<Touch> touch(new Touch());
    touch->release();
    touch->setTouchInfo(0, Vec2(320, 600), Coord::UItoCCS(Vec2(320, 600)));
    step->onTouchEnded2(touch.get(), nullptr);
    EXPECT_TRUE(pumpUntil([&] { return runningId() == mission_result::STEP_END; }, 30));
}

TEST_F(ChallengeDropTest, TheLastChallengeClearedNowBringsTheCompletionBannerStarAndReward) {
    addChallenge(1, "One", "30:0:10", 0);
    addChallenge(2, "Two", "30:0:20", 0);
    addCompletion();
    // Challenge 1 was cleared earlier, so its 10 Zod must not be counted again. Only challenge 2's
    // 20 and the completion's 300 are added.
    MissionRewardInfo::shared()->setBeforeChallengeState("1");
    MissionRewardInfo::shared()->setClearChallengeState("1,2");
    auto* step = open<MissionResultRequirementScene>();
    EXPECT_FALSE(step->isCompleteStarLit());
    ASSERT_TRUE(pumpUntil([&] { return step->getState() == MissionResultRequirementScene::WAIT; }, 30));
    EXPECT_TRUE(step->hasCompleteBanner());
    EXPECT_TRUE(step->isCompleteStarLit());
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1000 + 20 + 300) << "the row's and the completion's Zod";
}

TEST_F(ChallengeDropTest, NextDuringTheRevealsLightsEveryRemainingStarAtOnce) {
    // Odd challenges get a hidden reward, so the skip has to lift masks as well as light stars.
    for (int n = 1; n <= 4; ++n) addChallenge(n, "Task", "30:0:10", n % 2);
    MissionRewardInfo::shared()->setClearChallengeState("1,2,3,4");
    auto* step = open<MissionResultRequirementScene>();
    ASSERT_TRUE(pumpUntil([&] { return step->getState() == MissionResultRequirementScene::CHALLENGE_UPDATE; }, 30));
    // The button is pressed while the reveals are still running, and a single frame must be enough
    // to finish all rows.
    step->pushNextResultButton();
    stepFrames(1);
    for (int j = 0; j < 4; ++j) {
        EXPECT_TRUE(step->isRowStarLit(j)) << j;
        EXPECT_FALSE(step->isRowMasked(j)) << j;
    }
    ASSERT_TRUE(pumpUntil([&] { return step->getState() == MissionResultRequirementScene::WAIT; }, 30));
    // Four rewards of 10 make 40. A reveal that was cut short and then finished by the skip would
    // show up here if it paid twice.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1040) << "each reward counted once";
}

TEST_F(ChallengeDropTest, ANewUnitRewardDuringRepetitionIsPresentedOnlyWithTheNewUnitStopOn) {
    for (bool stop : {false, true}) {
        presented.clear();
        UserUnitInfoList::shared()->removeAllObjects();
        // addChallenge adds challenge 1 again in the second round, so both the master list and the
        // reward map are emptied first.
        MissionChallengeMstList::shared()->removeAllObjects();
        MissionRewardInfo::shared()->setChallengeRewards({});
        addNewBoxUnit("u1", kNewUnit, 2);
        addChallenge(1, "Recruit", "10:" + std::to_string(kNewUnit) + ":1", 0);
        MissionRewardInfo::shared()->setClearChallengeState("1");
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
        MissionRepeatConfigInfo::shared()->setNewUnitStopFlg(stop);
        auto* step = open<MissionResultRequirementScene>();
        // During repetition the step may go beyond WAIT without a tap, so later states are
        // accepted too.
        ASSERT_TRUE(pumpUntil([&] { return step->getState() >= MissionResultRequirementScene::WAIT; }, 30));
        EXPECT_EQ(presented, stop ? std::vector<int>{kNewUnit} : std::vector<int>{}) << "stop " << stop;
        show(new LandingScene());
        stepFrames(2);
    }
}

TEST_F(ChallengeDropTest, AnItemsNameAndCountComeUpWithItsThumbnailAndItemsOfTwoKindsKeepTheirOwn) {
    auto* herb = new ItemMst();
    herb->setItemID(5);
    herb->setName("Healing Herb");
    ItemMstList::shared()->addObject(5, herb);
    auto* ring = new SphereItemMst();
    ring->setItemID(5);
    ring->setName("Ring");
    SphereItemMstList::shared()->addObject(5, ring);
    // A potion and a sphere of one id: each keeps its own labels.
    MissionRewardInfo::shared()->setRewardDropInfo("20:5:1,20:5:2,21:5:1");
    auto* step = open<MissionResultDropScene>();
    ASSERT_EQ(step->getItems().size(), 2u);
    // The cache key is what separates the two items' labels. Both have ID 5, so a key made from
    // the ID alone would give them the same name and count.
    const std::string first = MissionResultDropScene::getItemCacheKey(step->getItems().at(0));
    const std::string second = MissionResultDropScene::getItemCacheKey(step->getItems().at(1));
    StringLabelList* name = step->getCacheStringLabelList(first, "item_name");
    BitmapLabelEx* count = step->getCacheBitmapLabelEx(first, "item_num");
    ASSERT_TRUE(name);
    ASSERT_TRUE(count);
    EXPECT_EQ(name->getString(), "Healing Herb");
    EXPECT_EQ(count->getString(), "X3") << "the merged count";
    // The labels exist with their text from the start but stay hidden until their own thumbnail
    // appears.
    EXPECT_FALSE(step->getCacheStringLabelList(second, "item_name")->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return step->getItemsShown() == 1; }, 30));
    EXPECT_TRUE(name->isVisible());
    EXPECT_TRUE(count->isVisible());
    EXPECT_FALSE(step->getCacheStringLabelList(second, "item_name")->isVisible()) << "until its own thumbnail";
    EXPECT_FALSE(step->getCacheBitmapLabelEx(second, "item_num")->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return step->getItemsShown() == 2; }, 30));
    EXPECT_NE(first, second);
    EXPECT_EQ(step->getCacheStringLabelList(second, "item_name")->getString(), "Ring");
    EXPECT_TRUE(step->getCacheStringLabelList(second, "item_name")->isVisible());
    EXPECT_EQ(name->getString(), "Healing Herb") << "the first keeps its own";
    show(new LandingScene());
    stepFrames(2);
}

TEST_F(ChallengeDropTest, ThumbnailsComeEveryTenFramesOrTwoInRepetitionAndTheEleventhRowScrollsFirst) {
    std::string drops;
    // Twelve different IDs keep the items from merging. The list ends in a comma, which must not
    // produce a thirteenth item.
    for (int i = 0; i < 12; ++i) drops += "20:" + std::to_string(100 + i) + ":1,";
    MissionRewardInfo::shared()->setRewardDropInfo(drops);
    for (bool repeat : {false, true}) {
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(repeat);
        auto* step = open<MissionResultDropScene>();
        // Measuring starts once the first thumbnail is out, so the time the step needs to begin is
        // not part of any gap.
        ASSERT_TRUE(pumpUntil([&] { return step->getItemsShown() == 1; }, 30));
        std::vector<int> gaps;
        int frames = 0, shown = 1;
        // The frame limit ends the loop if thumbnails stop coming; the check for eleven gaps then
        // fails instead of the test hanging.
        while (step->getItemsShown() < 12 && frames < 2000) {
            stepFrames(1);
            ++frames;
            if (step->getItemsShown() != shown) {
                shown = step->getItemsShown();
                gaps.push_back(frames);
                frames = 0;
            }
        }
        ASSERT_EQ(gaps.size(), 11u);
        // gaps[0] is the wait for the second thumbnail, gaps[8] for the tenth and gaps[9] for the
        // eleventh.
        EXPECT_EQ(gaps[0], repeat ? 2 : 10);
        EXPECT_EQ(gaps[8], repeat ? 2 : 10);
        EXPECT_GT(gaps[9], gaps[8]) << "the eleventh waits for the grid to scroll up a row";
        // The twelfth item needs no further scroll, so the count stays at one.
        EXPECT_EQ(step->getItemScrolls(), 1);
        EXPECT_FALSE(step->isPlayerWaiting());
        RefPtr<Touch> touch(new Touch());
        touch->release();
        touch->setTouchInfo(0, Vec2(320, 600), Coord::UItoCCS(Vec2(320, 600)));
        EXPECT_FALSE(step->onTouchLong(touch.get(), nullptr)) << "long touches wait for state 15";
        show(new LandingScene());
        stepFrames(2);
    }
}

TEST_F(ChallengeDropTest, DuringRepetitionTheDroppedUnitsStillInTheBoxAreSoldInOneRequestAndTheLatestZodKept) {
    const std::string sell = "Ri3uTq9b";
    server.reply(sell, emptyReplyFor(sell));
    MissionRewardInfo::shared()->setRewardDropInfo("10:7:1,10:8:1");
    for (bool noneLeft : {false, true}) {
        UserUnitInfoList::shared()->removeAllObjects();
        addNewBoxUnit("u1", kNewUnit, 1);
        addNewBoxUnit("u2", 8, 1);
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
        MissionRepeatConfigInfo::shared()->setSellUnit(1);
        // Zeroing the kept amount makes sure that the 1000 checked later was written in this
        // round.
        MissionRewardInfo::shared()->setLaetestZod(0);
        const size_t before = server.receivedCount();
        auto* step = open<MissionResultDropScene>();
        // The box is emptied only after the step has opened with its drops. The sale therefore has
        // to look at the box again when it happens, not rely on what the step found at the start.
        if (noneLeft) UserUnitInfoList::shared()->removeAllObjects();
        ASSERT_TRUE(pumpUntil([&] { return step->getState() >= MissionResultDropScene::DROP_CONFIG; }, 30));
        std::vector<std::string> sold;
        size_t sales = 0;
        // The log also holds other requests, so only those with the sale's ID are counted. The two
        // units must arrive in one request, not in one each.
        for (const gameserver::ReceivedRequest& r : server.received()) {
            if (r.requestId != sell) continue;
            ++sales;
            // The sold units are found by value: any string starting with "u" is taken as a user
            // unit ID, whatever its key.
            for (const picojson::object& target : r.group("8Z2NQrx1"))
                for (const auto& [key, value] : target)
                    if (value.is<std::string>() && value.get<std::string>().rfind("u", 0) == 0)
                        sold.push_back(value.get<std::string>());
        }
        if (noneLeft) {
            // The total number of requests is compared here, because the log still contains the
            // sale from the first round.
            EXPECT_EQ(server.receivedCount(), before) << "nothing left in the box: nothing sent";
        } else {
            EXPECT_EQ(sales, 1u);
            EXPECT_EQ(sold, (std::vector<std::string>{"u1", "u2"}));
            EXPECT_EQ(MissionRewardInfo::shared()->getLaetestZod(), 1000) << "the Zod after the sale is kept";
        }
        show(new LandingScene());
        stepFrames(2);
    }
}

}  // namespace
