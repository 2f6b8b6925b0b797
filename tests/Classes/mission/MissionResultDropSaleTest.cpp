// The drop step's sale during repetition against the loopback world, with
// the reply's timing pinned: a reply that is in before the step's first poll
// still has the step store the latest Zod before it goes on, and a sale that
// gets no reply at all lets the step go on with the Zod as it was.
#include <gtest/gtest.h>

#include <string>

#include "../protocol/SceneServerFixture.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "mission/MissionResultDropScene.h"
#include "mission/MissionResultScenes.h"
#include "network/HttpClient.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

constexpr int kMission = 30102;
constexpr const char* kUnitSell = "Ri3uTq9b";

class DropSaleTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerMissionResultScenes();
        SceneUtils::registerGameScene(mission_result::STEP_END, [](int) -> GameScene* {
            auto* end = new LandingScene();
            end->setMySceneID(mission_result::STEP_END);
            return end;
        });
        TextManager::shared()->addLines({"MISSION_REWARD_NO_DROP,No drop"});
        auto* mission = new MissionMst();
        mission->setMissionID(kMission);
        mission->setMissionType(1);
        MissionMstList::shared()->addObject(mission);
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue("999999");
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        zod->setValue(1000);
        UserPointInfoList::shared()->addObject(zod);
        MissionRewardInfo::shared()->setClearMissionID(kMission);
        MissionRewardInfo::shared()->setClearMissionType(1);
        MissionRewardInfo::shared()->setRewardDropInfo("10:7:1");
        auto* row = new UnitMst();
        row->setUnitID(7);
        UnitMstList::shared()->addObject(row);
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID("u1");
        unit->setUnitID(7);
        unit->setNewFlg(1);
        UserUnitInfoList::shared()->addObject(unit);
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
        MissionRepeatConfigInfo::shared()->setSellUnit(1);
        MissionRewardInfo::shared()->setLaetestZod(0);
    }
    void TearDown() override {
        held.reset();
        MissionRepeatConfigInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    MissionResultDropScene* open() {
        auto* step = new MissionResultDropScene();
        held = step;
        show(step);
        stepFrames(2);
        step->getLayoutCacheList()->addLayout("result_touch_rect", Rect(0, 0, 640, 1136), 0);
        return step;
    }
    // Frames one at a time up to the one that sends the sale; then the
    // transfer is let finish, so its completion runs first thing in the
    // next frame, before the step looks at the connection.
    void runToTheSaleAndLetItsReplyIn(MissionResultDropScene* step) {
        ASSERT_TRUE(pumpUntil([&] { return step->getState() == MissionResultDropScene::WAIT_UNIT_SELL; }, 30));
        ASSERT_TRUE(network::HttpClient::getInstance()->waitForIdle(10));
    }
    void showLanding() {
        show(new LandingScene());
        stepFrames(2);
    }

    RefPtr<GameScene> held;
};

TEST_F(DropSaleTest, AReplyInBeforeTheFirstPollStillStoresTheLatestZodBeforeTheStepGoesOn) {
    server.reply(kUnitSell, emptyReplyFor(kUnitSell));
    auto* step = open();
    runToTheSaleAndLetItsReplyIn(step);
    ASSERT_TRUE(pumpUntil([&] { return step->getState() >= MissionResultDropScene::DROP_CONFIG; }, 30));
    EXPECT_EQ(MissionRewardInfo::shared()->getLaetestZod(), 1000)
        << "the step left the wait before the sale's reply was handled";
    EXPECT_EQ(server.receivedCount(), 1u);
    showLanding();
}

TEST_F(DropSaleTest, ASaleThatGetsNoReplyLetsTheStepGoOnWithTheZodAsItWas) {
    server.reply(kUnitSell, gameserver::Reply::error(500));
    auto* step = open();
    runToTheSaleAndLetItsReplyIn(step);
    EXPECT_TRUE(pumpUntil([&] { return step->getState() >= MissionResultDropScene::DROP_CONFIG; }, 30))
        << "the step waits for ever on a failed sale";
    EXPECT_EQ(MissionRewardInfo::shared()->getLaetestZod(), 0);
    showLanding();
}

}  // namespace
