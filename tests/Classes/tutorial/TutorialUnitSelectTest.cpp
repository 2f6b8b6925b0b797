// The first unit of the tutorial: the candidates shown are those with both
// their records, the page chosen is the unit granted, and "yes" asks the
// server for it with the first reward's fixed texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "master/DefineMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "scene/SceneUtils.h"
#include "tutorial/TutorialScenes.h"

using namespace engine;
using gameserver::Reply;

namespace {

void candidates(const char* list) {
    auto* d = new DefineMst();
    d->setName("INITIAL_SELECT_UNIT");
    d->setValue(list);
    DefineMstList::shared()->addObject("INITIAL_SELECT_UNIT", d);
}

void unitRecord(int id) {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    UnitMstList::shared()->addObject(unit);
}

void explainRecord(int id) {
    auto* explain = new UnitExplainMst();
    explain->setUnitID(id);
    UnitExplainMstList::shared()->addObject(id, explain);
}

class TutorialUnitSelectTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        SceneUtils::registerGameScene(51, [](int) -> GameScene* { return new LandingScene(); });
    }
};

TEST_F(TutorialUnitSelectTest, ACandidateLackingARecordGetsNoPageAndThePagesIndexTheUnitsShown) {
    candidates("10010,10020,10030,10040");
    for (int id : {10010, 10030, 10040}) unitRecord(id);     // 10020 has no unit record
    for (int id : {10010, 10020, 10040}) explainRecord(id);  // 10030 has no explanation
    std::vector<int> shown;
    for (const UnitExplainMst* e : TutorialUnitSelectScene::getFirstSelectUnitList()) shown.push_back(e->getUnitID());
    EXPECT_EQ(shown, (std::vector<int>{10010, 10040}));

    server.reply("WLY5kQ2z", emptyReplyFor("WLY5kQ2z"));
    RefPtr<TutorialUnitSelectScene> select(TutorialUnitSelectScene::create());
    select->setNextSceneID(51);
    runScene(select.get());
    stepFrames(2);
    select->movePage(1);  // the second page shown: 10040, not the list's second id
    select->confirmAnswerYes(TutorialUnitSelectScene::CONFIRM_ID);
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() >= 1; }, 10));
    auto group = server.received()[0].group("8Z2NQrx1");
    ASSERT_FALSE(group.empty());
    EXPECT_EQ(group[0]["TdDHf59J"].to_str(), "10040");
}

TEST_F(TutorialUnitSelectTest, YesAsksTheServerForTheUnitThenGoesOn) {
    candidates("10010");
    unitRecord(10010);
    explainRecord(10010);
    server.reply("WLY5kQ2z", emptyReplyFor("WLY5kQ2z"));

    RefPtr<TutorialUnitSelectScene> select(TutorialUnitSelectScene::create());
    select->setNextSceneID(51);
    runScene(select.get());
    stepFrames(2);
    select->confirmAnswerNo(TutorialUnitSelectScene::CONFIRM_ID);
    EXPECT_FALSE(select->isChangePending()) << "no leaves the choice as it was";
    select->confirmAnswerYes(TutorialUnitSelectScene::CONFIRM_ID);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 51; }, 10));
    ASSERT_EQ(server.receivedCount(), 1u);
    auto group = server.received()[0].group("8Z2NQrx1");
    ASSERT_FALSE(group.empty());
    std::vector<std::string> sent;
    for (const char* key : {"TdDHf59J", "mnZ5K4Ii", "29MgiJIQ", "wJsB35iH", "73BLWpUu"})
        sent.push_back(group[0][key].to_str());
    EXPECT_EQ(sent, (std::vector<std::string>{"10010", "3", "10", "1", "1"}));
}

}  // namespace
