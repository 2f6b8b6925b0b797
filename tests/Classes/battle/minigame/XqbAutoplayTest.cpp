// The host's scripted player of the party-combo games: winning and losing
// runs of the sword, rush and rhythm games with the demo's parameter texts.
#include <gtest/gtest.h>

#include "../../../../host/XqbAutoplay.h"
#include "XqbGamesFixture.h"
#include "battle/BattleManager.h"

using namespace engine;

namespace {

// One list serves all three games. It has no middle or max energy animations, and the runs below
// check grades only.
const std::vector<std::string> kAnimes = {
    "transformation_1/anime", "transformation_2/anime",  "transformation_3/anime",  "fx_scroll/anime",
    "fx_particle/anime",      "fx_ripple/anime",         "x_sword_guide/anime",     "x_sword_guide_text/anime",
    "x_rush_guide/anime",     "x_rush_guide_text/anime", "x_chain_guide/anime",     "x_chain_guide_text/anime",
    "x_rush_tapfx/anime",     "x_chain_tapfx/anime",     "x_chain_point/anime",     "x_chain_energyline/anime",
    "x_chain_energyball/anime", "x_chain_judge_1/anime", "x_chain_judge_2/anime",   "x_chain_judge_3/anime"};

// play() builds one game, lets a scripted player touch it and returns the shown grade. Nothing is
// kept in the fixture between runs, so games and modes can follow each other in one test.
class XqbAutoplayTest : public xqbgames::XqbGamesFixture {
protected:
    void SetUp() override {
        XqbGamesFixture::SetUp();
        if (IsSkipped()) return;
        // The three layouts are packed together because a single test plays all the games in turn.
        ASSERT_NO_FATAL_FAILURE(packGame(kAnimes, {{XQBActionSwordScene::LAYOUT, xqbgames::kSwordLayout},
                                                   {XQBActionRushScene::LAYOUT, xqbgames::kRushLayout},
                                                   {XQBActionRhythmScene::LAYOUT, xqbgames::kRhythmLayout}}));
    }
    // The game played by the scripted player until its grade is shown.
    template <class Game>
    int play(const std::string& text, XqbAutoplay::Mode mode) {
        XQBMstList::shared()->removeAllObjects();
        combo(text);
        // A local owner: the game is released when this run returns, before the next one clears
        // the masters.
        RefPtr<Game> game(new Game());
        game->setParame(BattleManager::OVERLAY_PARAM_KIND, false, xqbgames::kXqb);
        game->initialize();
        XqbAutoplay player(mode);
        // The player is asked for its touches at each check and they are applied before the state
        // is read. It can thus answer to the moving gauge, energy or notes. The limit of 3000
        // leaves room for the ten-second notes of speed 1.
        const bool ended = runUntil(game.get(), [&] {
            for (const Vec2& at : player.touches(game.get())) touchAt(game.get(), at.x, at.y);
            return game->getState() >= XQBActionBaseScene::STATE_BACK_INIT;
        }, 3000);
        // A fatal assertion cannot be used in a function that returns a value, so a run that does
        // not end is noted and its grade still returned.
        EXPECT_TRUE(ended) << text;
        return game->getGrade();
    }
};

}  // namespace

// The words are matched by case: "Win" is no mode.
TEST_F(XqbAutoplayTest, TheModeWordsAreWinAndLose) {
    EXPECT_EQ(XqbAutoplay::modeOf("win"), XqbAutoplay::WIN);
    EXPECT_EQ(XqbAutoplay::modeOf("lose"), XqbAutoplay::LOSE);
    EXPECT_EQ(XqbAutoplay::modeOf("Win"), XqbAutoplay::NONE);
}

// The grades are the shown ones, 4 and 1, so a won rhythm game counts as 4 here although its units
// would carry 3. In the rush text the drain matters: ten taps reach exactly 540, so any loss on
// the way costs a further tap.
TEST_F(XqbAutoplayTest, WinningPlaysFantasticAndLosingMissInEveryGame) {
    struct Case {
        const char* game;
        XqbAutoplay::Mode mode;
        int grade;
    } const cases[] = {{"sword", XqbAutoplay::WIN, 4}, {"sword", XqbAutoplay::LOSE, 1},
                       {"rush", XqbAutoplay::WIN, 4},  {"rush", XqbAutoplay::LOSE, 1},
                       {"rhythm", XqbAutoplay::WIN, 4}, {"rhythm", XqbAutoplay::LOSE, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + (c.mode == XqbAutoplay::WIN ? " win" : " lose"));
        const std::string game = c.game;
        // Any word other than sword or rush would play the rhythm game, so a new game in the table
        // needs a branch of its own.
        const int grade = game == "sword"  ? play<XQBActionSwordScene>("1.2,60:0.15", c.mode)
                          : game == "rush" ? play<XQBActionRushScene>("10,5,20:10", c.mode)
                                           : play<XQBActionRhythmScene>("1:2:3,0:30:60,1:1:1", c.mode);
        EXPECT_EQ(grade, c.grade);
    }
}
