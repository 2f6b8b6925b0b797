// The card arena's round table, scores, end and final result, on numbers alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "platform/Random.h"
#include "town/cardarena/CardArenaRules.h"

using namespace CardArenaRules;

namespace {

// Each cell: the player's and the computer's result under no QB, the
// player's QB, the computer's QB and both (W win, G three-point win, D draw,
// L lose), without a dark QB card the round before.
const char* const kGrid[6][6] = {
    {"DDDDDDDD", "LWLWLWLW", "WLGLWLWL", "DDDDDDDD", "WLGLWLGL", "LWLWLWLW"},  // fire
    {"WLWLWLWL", "DDDDDDDD", "DDDDDDDD", "LWLWLWLW", "WLWLWLWL", "LWWLLWWL"},  // water
    {"LWLWLWLW", "DDDDDDDD", "DDDDDDDD", "WLWLWLWL", "WLWLWLWL", "LWLWLWLW"},  // tree
    {"DDDDDDDD", "WLWLWLWL", "LWDDLWLW", "DDDDDDDD", "WLWLWLWL", "LWDDLWDD"},  // thunder
    {"LWLWLWLW", "LWLWLWLW", "LWLWLWLW", "LWLWLWLW", "DDDDDDDD", "GLGLGLGL"},  // light
    {"WLWLWLWL", "WLWLWLWL", "WLWLWLWL", "WLWLWLWL", "LGLGLGLG", "DDDDDDDD"},  // dark
};

int resultOf(char c) {
    switch (c) {
        case 'W': return ROUND_WIN;
        case 'G': return ROUND_WIN_3;
        case 'D': return ROUND_DRAW;
        case 'L': return ROUND_LOSE;
        default: return ROUND_NONE;
    }
}

TEST(CardArenaRules, EveryCellUnderTheFourQBCombinations) {
    const bool combos[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (int p = 1; p <= 6; ++p) {
        for (int e = 1; e <= 6; ++e) {
            for (int c = 0; c < 4; ++c) {
                const RoundPair r = JudgeRound(p, combos[c][0], e, combos[c][1], false);
                const std::string cell = kGrid[p - 1][e - 1];
                EXPECT_EQ(r.player, resultOf(cell[2 * c])) << p << " against " << e << ", combination " << c;
                EXPECT_EQ(r.com, resultOf(cell[2 * c + 1])) << p << " against " << e << ", combination " << c;
            }
        }
    }
}

TEST(CardArenaRules, ADarkQBCardTheRoundBeforeDrawsAgainstDarkFromTheThirdRound) {
    // Counts only from round index 2, for a dark card played with QB.
    EXPECT_TRUE(PreviousDarkQBCounts(2, true, 6, true));
    EXPECT_FALSE(PreviousDarkQBCounts(1, true, 6, true)) << "the first round's card never counts";
    EXPECT_FALSE(PreviousDarkQBCounts(2, true, 6, false));
    EXPECT_FALSE(PreviousDarkQBCounts(2, true, 5, true));
    EXPECT_FALSE(PreviousDarkQBCounts(2, false, 6, true));
    const struct { int p; bool pQB; int e; RoundPair expected; } cases[] = {
        {2, true, 6, {ROUND_DRAW, ROUND_DRAW}},  {2, false, 6, {ROUND_DRAW, ROUND_DRAW}},
        {1, false, 6, {ROUND_DRAW, ROUND_DRAW}}, {3, true, 6, {ROUND_DRAW, ROUND_DRAW}},
        {4, false, 6, {ROUND_DRAW, ROUND_DRAW}}, {5, true, 6, {ROUND_WIN_3, ROUND_LOSE}},
        {6, true, 6, {ROUND_DRAW, ROUND_DRAW}},  {2, true, 1, {ROUND_WIN, ROUND_LOSE}},
    };
    for (const auto& c : cases) {
        const RoundPair r = JudgeRound(c.p, c.pQB, c.e, true, true);
        EXPECT_EQ(r.player, c.expected.player) << c.p << " against " << c.e;
        EXPECT_EQ(r.com, c.expected.com) << c.p << " against " << c.e;
    }
    // Water without QB against dark: drawn in round index 2 after a dark QB
    // card in round index 1, lost in round index 1 after one in round 0.
    EXPECT_EQ(JudgeRound(2, false, 6, true, PreviousDarkQBCounts(2, true, 6, true)).player, ROUND_DRAW);
    EXPECT_EQ(JudgeRound(2, false, 6, true, PreviousDarkQBCounts(1, true, 6, true)).player, ROUND_LOSE);
    EXPECT_EQ(JudgeRound(0, false, 6, true, false).player, ROUND_NONE);
    EXPECT_EQ(JudgeRound(1, false, 7, true, false).com, ROUND_NONE);
}

// The deck scores are autoreleased objects: the pool lets them go at the end.
class CardArenaScores : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(CardArenaScores, ResultsMoveTheScoreAndCrystalsNeverFall) {
    engine::RefPtr<CardArenaUtil::CardDeckParam> param = CardArenaUtil::CardDeckParam::create();
    const struct { int result; int points, losses, draws, crystals; } steps[] = {
        {ROUND_WIN, 1, 0, 0, 2}, {ROUND_LOSE, 1, 1, 0, 3}, {ROUND_DRAW, 1, 1, 1, 3},
        {ROUND_WIN_3, 4, 1, 1, 3}, {ROUND_NONE, 4, 1, 1, 3}, {7, 4, 1, 1, 3},
    };
    for (const auto& s : steps) {
        ApplyRoundResult(*param, s.result);
        EXPECT_EQ(param->points, s.points) << s.result;
        EXPECT_EQ(param->losses, s.losses) << s.result;
        EXPECT_EQ(param->draws, s.draws) << s.result;
        EXPECT_EQ(param->battleCrystals, s.crystals) << s.result;
    }
}

TEST_F(CardArenaScores, TheBattleEndsAbove2PointsOrAfterTheFifthRound) {
    engine::RefPtr<CardArenaUtil::CardDeckParam> player = CardArenaUtil::CardDeckParam::create();
    engine::RefPtr<CardArenaUtil::CardDeckParam> com = CardArenaUtil::CardDeckParam::create();
    player->points = 2;
    EXPECT_FALSE(IsFinishBattle(*player, *com, 3)) << "two wins do not end it";
    player->points = 3;
    EXPECT_TRUE(IsFinishBattle(*player, *com, 2));
    player->points = 0;
    com->points = 3;
    EXPECT_TRUE(IsFinishBattle(*player, *com, 0)) << "light against dark ends it in the first round";
    com->points = 0;
    EXPECT_TRUE(IsFinishBattle(*player, *com, 4)) << "always after the fifth round";
    // Five draws: a draw on both sides.
    for (int r = 0; r < 5; ++r) {
        ApplyRoundResult(*player, ROUND_DRAW);
        ApplyRoundResult(*com, ROUND_DRAW);
    }
    EXPECT_EQ(BattleResultOf(*player, *com), CardArenaUtil::BTL_RESULT_DRAW);
    EXPECT_EQ(BattleResultOf(*com, *player), CardArenaUtil::BTL_RESULT_DRAW);
    player->points = 2;
    com->points = 1;
    EXPECT_EQ(BattleResultOf(*player, *com), CardArenaUtil::BTL_RESULT_WIN);
    EXPECT_EQ(BattleResultOf(*com, *player), CardArenaUtil::BTL_RESULT_LOSE);
}

}  // namespace

namespace {

// A hand of element numbers with the list calls the shuffle uses.
struct Hand {
    std::vector<int> cards{1, 2, 3, 4, 5, 6};
    size_t size() const { return cards.size(); }
    void swap(size_t a, size_t b) { std::swap(cards[a], cards[b]); }
};

TEST(CardArenaRules, TheShuffleIsFiveSwapsDrawnIThenJFromTheEnginesRandom) {
    for (uint32_t seed : {1u, 7u, 12345u}) {
        engine::Random::seed(seed);
        const std::vector<std::pair<int, int>> swaps = DrawShuffleSwaps();
        ASSERT_EQ(swaps.size(), 5u);
        // The same seed replayed draw by draw: i before j, each from 0 to 5.
        engine::Random::seed(seed);
        Hand expected;
        for (const auto& [i, j] : swaps) {
            EXPECT_EQ(i, engine::Random::nextInt(0, 5)) << seed;
            EXPECT_EQ(j, engine::Random::nextInt(0, 5)) << seed;
            EXPECT_TRUE(i >= 0 && i <= 5 && j >= 0 && j <= 5);
            expected.swap(static_cast<size_t>(i), static_cast<size_t>(j));
        }
        Hand hand;
        ApplySwaps(hand, swaps);
        EXPECT_EQ(hand.cards, expected.cards) << seed;
        std::vector<int> sorted = hand.cards;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "every element stays once";
    }
    Hand hand;
    ApplySwaps(hand, {{0, 6}, {-1, 2}, {3, 3}});
    EXPECT_EQ(hand.cards, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "places outside the hand are skipped";
}

TEST(CardArenaRules, TheComputersChoicesStayInTheirRanges) {
    engine::Random::seed(99);
    EXPECT_EQ(DrawHandIndex(0), -1);
    for (int n = 1; n <= 6; ++n) {
        for (int k = 0; k < 50; ++k) {
            const int index = DrawHandIndex(n);
            EXPECT_TRUE(index >= 0 && index < n) << n;
            const float seconds = DrawComputerChoiceSeconds();
            EXPECT_TRUE(seconds >= 1.0f && seconds < 4.0f) << seconds;
        }
    }
}

}  // namespace
