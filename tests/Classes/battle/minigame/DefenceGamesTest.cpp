// The battle's defence games by kind once the launch has registered them.
#include <gtest/gtest.h>

#include "MinigameFixture.h"
#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "battle/minigame/BattledefActionFairyScene.h"
#include "battle/minigame/BattledefActionPowerScene.h"
#include "battle/minigame/BattledefActionSnakeScene.h"
#include "battle/minigame/BattledefActionThunderScene.h"
#include "battle/minigame/DefenceGames.h"

namespace {

// Drives the battle manager through one defence request after another and checks which scene the
// host was handed. registerDefenceGames fills the table of games, setReserveDefAction and
// setDefActionParams put a request on the enemy unit, and defActionRequestPlay turns it into a
// pushed scene. The registration reaches beyond a single test body, so TearDown takes it back
// while the battle still exists.
class DefenceGamesTest : public minigametest::MinigameFixture {
protected:
    void TearDown() override {
        // Runs even when an ASSERT has ended the body early, and a second time after a body that
        // already unregistered, so unregistering twice in a row has to stay harmless.
        if (!IsSkipped()) unregisterDefenceGames();
        MinigameFixture::TearDown();
    }
};

}  // namespace

TEST_F(DefenceGamesTest, KindsOneToFiveStartTheirGamesAndTheRestNone) {
    registerDefenceGames();
    BattleUnit* unit = battle->enemy(0);
    struct Case {
        int kind;
        const char* game;  // null: the stand-in, no game scene
    } const cases[] = {{1, "card"}, {2, "snake"}, {3, "power"}, {4, "fairy"}, {5, "thunder"}};
    for (const Case& c : cases) {
        unit->setReserveDefAction(c.kind);
        unit->setDefActionParams("50");
        // Held, so that the next scene cannot take the last one's address.
        const engine::RefPtr<GameScene> before(battle->host()->getChangecSceneInstance());
        EXPECT_TRUE(battle->manager()->defActionRequestPlay()) << c.kind;
        if (!c.game) {
            EXPECT_EQ(battle->host()->getChangecSceneInstance(), before.get()) << c.kind;
            continue;
        }
        EXPECT_NE(battle->host()->getChangecSceneInstance(), before.get()) << c.kind;
        auto* pushed = dynamic_cast<BattledefActionBaseScene*>(battle->host()->getChangecSceneInstance());
        ASSERT_NE(pushed, nullptr) << c.kind;
        // The casts are tried in order and the first match names the scene. A scene of some other
        // type gives "?", so a mismatch fails with readable text.
        const std::string made = dynamic_cast<BattledefActionCardScene*>(pushed)    ? "card"
                                 : dynamic_cast<BattledefActionSnakeScene*>(pushed) ? "snake"
                                 : dynamic_cast<BattledefActionPowerScene*>(pushed) ? "power"
                                 : dynamic_cast<BattledefActionFairyScene*>(pushed) ? "fairy"
                                 : dynamic_cast<BattledefActionThunderScene*>(pushed) ? "thunder"
                                                                                      : "?";
        EXPECT_EQ(made, c.game) << c.kind;
        EXPECT_EQ(pushed->getEventUnit(), unit);
        EXPECT_EQ(pushed->getParam(0), 50);
    }
    unregisterDefenceGames();
    // Kind 1 started the card game a moment ago, so an unchanged scene here shows that the table
    // was emptied and not that the kind is unknown.
    unit->setReserveDefAction(1);
    GameScene* before = battle->host()->getChangecSceneInstance();
    battle->manager()->defActionRequestPlay();
    EXPECT_EQ(battle->host()->getChangecSceneInstance(), before) << "taken back: the stand-in";
}
