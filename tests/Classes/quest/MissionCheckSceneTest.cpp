// The mission check screen against the loopback server: the remembered back
// screen and the repetition reset, the lack dialogs, the start handing over
// only after a clean answer (a server message once let the start screen
// follow anyway), and the mask and title of a refused start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "QuestRecords.h"
#include "player/UserMissionInfo.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "common/ParamList.h"
#include "player/MessageState.h"
#include "player/ShopInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserActionPointInfo.h"
#include "scene/ConfirmScene.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserState.h"
#include "quest/MissionCheckScene.h"
#include "quest/MissionStartScene.h"
#include "rules/TutorialManager.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

constexpr const char* kStart = "jE6Sp0q4";
constexpr int kMission = 9001;
constexpr int kArea = 901;

gameserver::Reply startWithMessage(int command) {
    return SceneServerFixture::replyOf(std::string(R"({"request": ")") + kStart +
                                       R"(", "header": {"e2LPRjc8": "t"}, "bodyText": "[]",)"
                                       R"( "message": {"3e9aGpus": )" + std::to_string(command) +
                                       R"(, "iPD12YCr": )" + std::to_string(command) +
                                       R"(, "ZC0msu2L": "Not now", "zcJeTx18": ""}})");
}

class MissionCheckSceneTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        for (int id : {GameScene::HOME_SCENE_ID, MissionStartScene::BATTLE_SCENE_ID, 15300})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        TextManager::shared()->addLines({"MISSION_START_ERROR_DLG_TITLE,Cannot start"});
        auto* area = new AreaMst();
        area->setAreaID(kArea);
        area->setAreaType(100);
        AreaMstList::shared()->addObject(area);
        auto* m = new MissionMst();
        m->setMissionID(kMission);
        m->setMissionType(1);
        m->setAreaID(kArea);
        m->setDispOrder(1);
        MissionMstList::shared()->addObject(m);
        UserState::shared()->setLastMissionID(kMission);
        UserState::shared()->setBoostItemMissionID(0);
        UserState::shared()->noReinforcementCount = 3;
    }
    void TearDown() override {
        MissionRepeatConfigInfo::shared()->init();
        TutorialManager::resetForTests();
        SceneServerFixture::TearDown();
    }
    RefPtr<MissionCheckScene> shown() {
        RefPtr<MissionCheckScene> check(MissionCheckScene::Create(15300));
        show(check.get());
        EXPECT_TRUE(pumpUntil([&] { return check->isInitialized(); }));
        return check;
    }
};

TEST_F(MissionCheckSceneTest, TheBackScreenIsRememberedAndTheRepetitionResetOnlyByAGivenId) {
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRepeatFlg(true);
    RefPtr<MissionCheckScene> first(MissionCheckScene::Create(15300));
    EXPECT_FALSE(repeat->getAutoRepeatFlg());
    EXPECT_EQ(first->getBackSceneID(), 15300);
    repeat->setAutoRepeatFlg(true);
    RefPtr<MissionCheckScene> again(MissionCheckScene::Create(0));
    EXPECT_TRUE(repeat->getAutoRepeatFlg());
    EXPECT_EQ(again->getBackSceneID(), 15300);
    EXPECT_EQ(MissionCheckScene::getRememberedBackSceneID(), 15300);
}

TEST_F(MissionCheckSceneTest, EachLackKindOpensItsDialog) {
    const struct {
        int kind;
        int dialog;
    } cases[] = {{1, 105}, {2, 106}, {3, 107}, {4, 108}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(MissionCheckScene::lackDialogId(c.kind), c.dialog) << c.kind;
}

TEST_F(MissionCheckSceneTest, WithoutThePartyRectanglesNothingFurtherIsBuilt) {
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    EXPECT_EQ(check->getBuiltPartCount(), 0);
    EXPECT_EQ(check->getPartyDecks(), nullptr);
    EXPECT_EQ(check->getItemList(), nullptr);
    EXPECT_EQ(check->getStartButton(), nullptr);
}

TEST_F(MissionCheckSceneTest, TheStartHandsOverAfterACleanAnswer) {
    server.reply(kStart, emptyReplyFor(kStart));
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->StartBattle();
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_STARTING);
    ASSERT_TRUE(check->getConnectionMask());
    EXPECT_EQ(UserState::shared()->getBoostItemMissionID(), kMission);
    EXPECT_EQ(UserState::shared()->noReinforcementCount, 0);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionStartScene::BATTLE_SCENE_ID; }));
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_HANDED_OVER);
    EXPECT_EQ(server.receivedCount(), 1u);
}

// The screen once handed over as soon as the connector had finished, with
// the server's refusal still on its notice.
TEST_F(MissionCheckSceneTest, ARefusedStartShowsItsTitleDropsTheMaskAndStays) {
    server.reply(kStart, startWithMessage(12));
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->StartBattle();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getTitle(), "Cannot start");
    EXPECT_EQ(check->getConnectionMask(), nullptr);
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_IDLE);
    EXPECT_FALSE(pumpUntil([&] { return runningId() == MissionStartScene::SCENE_ID; }, 0.5));
}

// Stamina short of the mission's cost: the refill is offered, unless an
// automatic repetition is on, which asks its own confirm without a cost check.
class StartCheckTest : public MissionCheckSceneTest {
protected:
    void SetUp() override {
        MissionCheckSceneTest::SetUp();
        MissionMstList::shared()->getObjectWithMissionID(kMission)->setCostInfo("40:0:50");
        auto* points = new UserActionPointInfo();
        points->setCommonType(UserActionPointInfoList::ACTION_POINT);
        points->setPoint(10);
        points->setMaxPoint(100);
        UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ACTION_POINT, points);
    }
    int confirmShown() {
        ConfirmScene* confirm = nullptr;
        pumpUntil([&] { return (confirm = dynamic_cast<ConfirmScene*>(director()->getRunningScene())); }, 1.0);
        return confirm ? confirm->getDialogID() : 0;
    }
};

TEST_F(StartCheckTest, ShortStaminaOffersTheRefill) {
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->onTouchStart();
    EXPECT_EQ(confirmShown(), MissionCheckScene::CONFIRM_REFILL);
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_IDLE);
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(StartCheckTest, AnAutomaticRepetitionAsksItsConfirmWithoutACostCheck) {
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRepeatFlg(true);
    repeat->setRepeatCount(7);
    repeat->setMaxUseDiaCount(3);
    check->onTouchStart();
    EXPECT_EQ(confirmShown(), MissionCheckScene::CONFIRM_REPEAT);
    EXPECT_EQ(ParamList::shared()->getValue("count"), "7");
    EXPECT_EQ(ParamList::shared()->getValue("useDia"), "3");
    for (const char* key : {"unit", "maxUnit", "item", "maxItem"})
        EXPECT_TRUE(ParamList::shared()->hasValue(key)) << key;
    check->confirmAnswerYes(MissionCheckScene::CONFIRM_REPEAT);
    EXPECT_TRUE(check->isRepeatStartPending());
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(StartCheckTest, YesOnTheRefillBuysTheStaminaAndStartsAfterItsAnswer) {
    server.reply("xe8tiSf4", emptyReplyFor("xe8tiSf4"));
    server.reply(kStart, emptyReplyFor(kStart));
    auto* held = new UserDiamondInfo();
    held->setCount(1000);
    UserDiamondInfoList::shared()->addObject(held);
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->onTouchStart();
    ASSERT_EQ(confirmShown(), MissionCheckScene::CONFIRM_REFILL);
    static_cast<ConfirmScene*>(director()->getRunningScene())->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionStartScene::BATTLE_SCENE_ID; }));
    EXPECT_EQ(ShopUseInfo::shared()->getUseType(), MissionCheckScene::REFILL_USE_KIND);
    EXPECT_EQ(ShopUseInfo::shared()->getSubAmount(), 0);
    std::vector<std::string> sent;
    for (const auto& r : server.received()) sent.push_back(r.requestId);
    EXPECT_EQ(sent, (std::vector<std::string>{"xe8tiSf4", kStart}));
}

}  // namespace

namespace {

// A Quelhun run spends its own points: the header's gauge follows the mission kind.
TEST_F(MissionCheckSceneTest, TheHeaderShowsTheQuelhunGaugeOnlyForAQuelhunMission) {
    const struct {
        int kind;
        bool quelhun;
    } cases[] = {{1, false}, {10, false}, {11, true}, {14, true}, {15, false}};
    for (const auto& c : cases) {
        MissionMstList::shared()->getObjectWithMissionID(kMission)->setMissionType(c.kind);
        RefPtr<MissionCheckScene> check(MissionCheckScene::Create(15300));
        EXPECT_EQ(check->getHeaderActionPointType() == MissionCheckScene::QUELHUN_GAUGE_TYPE, c.quelhun) << c.kind;
    }
}

}  // namespace

namespace {

// The repeat button once asked the plate kind for 1, so no normal quest
// offered it; it is the mission kind, and a played but uncleared mission
// does not offer it either.
TEST_F(MissionCheckSceneTest, TheRepeatIsOfferedForAClearedNormalQuestTheMasterLetsRepeat) {
    const struct {
        int missionType;
        int plateKind;
        int repeatValue;
        const char* clearText;  // null: never played
        bool offered;
    } cases[] = {
        {1, 0, 1, "1", true},  {1, 1, 1, "1", true},  {2, 1, 1, "1", false}, {1, 0, 0, "1", false},
        {1, 0, 1, "", false},  {1, 0, 1, nullptr, false}, {11, 0, 1, "1", false},
    };
    MissionMst* m = MissionMstList::shared()->getObjectWithMissionID(kMission);
    for (const auto& c : cases) {
        m->setMissionType(c.missionType);
        m->setQuestType(c.plateKind);
        m->setAutoRepeatFlag(c.repeatValue);
        UserClearMissionInfoList::shared()->removeAllObjects();
        if (c.clearText) questtest::played(kMission, c.clearText);
        EXPECT_EQ(MissionCheckScene::isRepeatOffered(kMission), c.offered)
            << c.missionType << " " << c.plateKind << " " << c.repeatValue << " " << (c.clearText ? c.clearText : "-");
    }
}

}  // namespace
