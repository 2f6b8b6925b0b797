// The host's scripted players on the five defence games, their touches fed
// to each game as its touch handlers take them: the winning player scores
// 100 with the perfect effect, the losing one less without it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../../../host/DefencePlayers.h"
#include "MinigameFixture.h"
#include "battle/BattleUnit.h"

using namespace engine;

namespace {

// The fingers reach the phone's screen.
const Rect kReach(0, 0, 640, 960);

// Plays whole games without a screen or a finger: play() sets a scene up, then on each turn asks
// host::defenceMoves for gestures, feeds them, moves the clock and steps a frame until the scene
// wants to be popped. The score comes back through the enemy unit, and sawPerfect tells whether
// the perfect effect showed. SetUp fixes both clocks and the random seed so that a run can be
// repeated.
class DefencePlayersTest : public minigametest::MinigameFixture {
protected:
    // The thunder game's band lies on a phone's screen.
    DefencePlayersTest() {
        // Set in the constructor because MinigameFixture::SetUp reads the size to make the view;
        // after that call it would be too late.
        designWidth = 640;
        designHeight = 960;
    }
    void SetUp() override {
        MinigameFixture::SetUp();
        if (IsSkipped()) return;
        // Every animation of the five games and the base: one package.
        const int ids[] = {40000000, 40000100, 40000300, 40000500, 40000600, 40020000, 40020100, 40020200,
                           40020300, 40020400, 40020500, 40020600, 40020700, 40020800, 40010000, 40010100, 40010200, 40010300, 40010400, 40030000, 40030100, 40030200, 40030300,
                           40030400, 40030500, 40030600, 40030700, 40030800, 40040000, 40040100, 40040200, 40040300,
                           40040400, 40040500, 40040600, BattledefActionBaseScene::EFFECT_START,
                           BattledefActionBaseScene::EFFECT_FINISH, BattledefActionBaseScene::EFFECT_PERFECT};
        minigametest::Animations animations;
        // The package and the effect rows must agree on the name: id 40000100 becomes the 8-frame
        // animation "a40000100", and its row names "defence_fx.ssbp,a40000100".
        for (int id : ids) animations.push_back({"a" + std::to_string(id), 8});
        ASSERT_NO_FATAL_FAILURE(pack({{"defence_fx.ssbp", animations}}));
        for (int id : ids) addEffect(id, "defence_fx.ssbp,a" + std::to_string(id));
        // The clock reads nowMs through this fixture, so TearDown has to remove it before the
        // fixture is gone.
        BattledefActionBaseScene::setTimerClock([this] { return nowMs; });
        BattledefActionCardScene::setCalendarClock([] { return 1700000042LL; });
        srand48(2026);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            BattledefActionBaseScene::setTimerClock(nullptr);
            BattledefActionCardScene::setCalendarClock(nullptr);
        }
        MinigameFixture::TearDown();
    }
    // A whole game with the player; the score written into the enemy.
    int play(BattledefActionBaseScene* raw, const std::string& params, bool win) {
        RefPtr<BattledefActionBaseScene> game(raw);
        game->setting(battle->enemy(0), params);
        game->initialize();
        bool perfect = false;
        // The cap ends a game that never finishes: 3000 turns of 16 ms are 48 seconds of game
        // time, after which the check below the loop reports it.
        for (int i = 0; i < 3000 && !game->isPopPending(); ++i) {
            // Gestures are asked for and fed before the clock and the frame move on, so they act
            // on the same state they were chosen from.
            for (const host::DefenceGesture& g : host::defenceMoves(game.get(), win, kReach)) feed(game.get(), g);
            nowMs += 16;
            frame(game.get());
            // Latched on every frame, so an effect that is gone again by the time of the pop still
            // counts.
            perfect = perfect || game->getPerfectAnime();
        }
        EXPECT_TRUE(game->isPopPending());
        sawPerfect = perfect;
        return battle->enemy(0)->getDefActionResult();
    }
    // The scene's type decides how a gesture is read: card and fairy take only point a, power
    // takes a and b as taps made together, and snake and thunder take a as the start and b as the
    // end of a stroke finished within one turn.
    static void feed(BattledefActionBaseScene* game, const host::DefenceGesture& g) {
        if (auto* card = dynamic_cast<BattledefActionCardScene*>(game)) card->touchAt(g.a);
        if (auto* power = dynamic_cast<BattledefActionPowerScene*>(game)) power->tapsAt({g.a, g.b});
        if (auto* snake = dynamic_cast<BattledefActionSnakeScene*>(game)) {
            snake->swipeBegan(g.a);
            snake->swipeMoved(g.b);
            snake->swipeEnded();
        }
        if (auto* fairy = dynamic_cast<BattledefActionFairyScene*>(game)) fairy->touchAt(g.a);
        if (auto* thunder = dynamic_cast<BattledefActionThunderScene*>(game)) {
            thunder->dragBegan(g.a);
            thunder->dragMoved(g.b);
            thunder->dragEnded();
        }
    }

    double nowMs = 1000;
    bool sawPerfect = false;
};

}  // namespace

TEST_F(DefencePlayersTest, TheWinnerScoresAHundredAndTheLoserLess) {
    struct Case {
        const char* game;
        // A factory and not a scene, because each case is played twice and each play needs a fresh
        // game.
        std::function<BattledefActionBaseScene*()> make;
        const char* params;
        // A loseScore of -1 means that the exact score is not checked, only that it stays below
        // 100.
        int winScore, loseScore;
    } const cases[] = {
        {"card", [] { return new BattledefActionCardScene(); }, "", 100, 0},
        {"power", [] { return new BattledefActionPowerScene(); }, "50", 100, -1},
        {"snake", [] { return new BattledefActionSnakeScene(); }, "3", 100, 0},
        {"fairy", [] { return new BattledefActionFairyScene(); }, "40", 100, 0},
        {"thunder", [] { return new BattledefActionThunderScene(); }, "40", 100, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play(c.make(), c.params, true), c.winScore) << c.game;
        EXPECT_TRUE(sawPerfect) << c.game;
        const int lost = play(c.make(), c.params, false);
        if (c.loseScore >= 0) EXPECT_EQ(lost, c.loseScore) << c.game;
        EXPECT_LT(lost, 100) << c.game;
        EXPECT_FALSE(sawPerfect) << c.game;
    }
    // Without a game there are no moves; the null is accepted.
    EXPECT_TRUE(host::defenceMoves(nullptr, true).empty());
}
