// The tutorial's battles as the mission screens make them: the start screen
// set for the temporary decks and the mission's party kept as the temporary
// deck under the battle's name.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "player/UserPartyDeck.h"
#include "quest/MissionStartScene.h"
#include "quest/QuestScenes.h"
#include "rules/TutorialManager.h"
#include "script/BaseEventScene.h"
#include "script/Script.h"

using namespace engine;

namespace {

class TutorialBattleStartTest : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        // The registration installs every quest maker; none outlives the test.
        TutorialManager::setBattleScreenMaker(nullptr);
        BaseEventScene::setAreaEventMaker(nullptr);
        CScript::setMissionStartMaker(nullptr);
        tv2test::GameTestFixture::TearDown();
    }
};

TEST_F(TutorialBattleStartTest, TheStartScreenUsesTheTemporaryDeckNamedForTheBattle) {
    EXPECT_EQ(TutorialManager::makeBattleScreen(1, "OPBTL1"), nullptr) << "nothing before the registration";
    registerQuestScenes();
    // A temporary deck left from before is replaced, not kept beside.
    auto* old = new UserPartyDeck();
    old->setFunctionType(MissionStartScene::TEMPORARY_DECK_KIND);
    old->setDeckNo(0);
    old->setDeckName("old");
    UserPartyDeckList::shared()->addObject(old, 1);

    RefPtr<GameScene> made(TutorialManager::makeBattleScreen(2, "OPBTL2"));
    auto* start = dynamic_cast<MissionStartScene*>(made.get());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getDeckFunctionType(), MissionStartScene::TEMPORARY_DECK_KIND);
    EXPECT_EQ(start->getItemFunctionType(), 1);
    EXPECT_FALSE(start->isSkipRequest());
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(MissionStartScene::TEMPORARY_DECK_KIND, 0, 1);
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->getDeckName(), "OPBTL2");
    EXPECT_EQ(UserPartyDeckList::shared()->getCount(MissionStartScene::TEMPORARY_DECK_KIND, 0, 1), 1);
}

}  // namespace
