#pragma once
#include <utility>
#include <vector>

#include "town/cardarena/CardArenaUtil.h"

// The card arena's rules on numbers alone: a round's result from both round
// cards, what a result does to a deck's score, the end of a battle and its
// final result; the decks and the manager (CardArenaManager) apply them.
namespace CardArenaRules {

// A round's result for one side.
enum ROUND_BTL_RESULT : int {
    ROUND_NONE = 0,
    ROUND_WIN = 1,
    ROUND_WIN_3 = 2,  // a win worth three points
    ROUND_DRAW = 3,
    ROUND_LOSE = 4,
};

struct RoundPair {
    int player = ROUND_NONE;
    int com = ROUND_NONE;
};

// Whether the player's card of the round before counts against dark: it is
// from the second round on (round index - 1 above 0), dark and played with QB.
bool PreviousDarkQBCounts(int round, bool hasPrevious, int previousElement, bool previousQB);
// The element table (elements 1 to 6); none for an element outside it.
RoundPair JudgeRound(int playerElement, bool playerQB, int comElement, bool comQB, bool previousDarkQB);
// A round's result on its deck's score: a win 1 point, a three-point win 3,
// a draw one draw, a loss one loss and one battle crystal.
void ApplyRoundResult(CardArenaUtil::CardDeckParam& param, int result);
// After the round of this index: a side above 2 points, or the fifth round.
bool IsFinishBattle(const CardArenaUtil::CardDeckParam& player, const CardArenaUtil::CardDeckParam& com, int round);
// A side's final result against the other: more points win, equal draw.
int BattleResultOf(const CardArenaUtil::CardDeckParam& own, const CardArenaUtil::CardDeckParam& other);

// The deck's shuffle: five swaps (i, j) of its six hand places, i drawn
// before j, each uniform in 0 to 5 from the engine's random source.
std::vector<std::pair<int, int>> DrawShuffleSwaps();
// Swaps the entries of each pair in turn; pairs outside the list are skipped.
template <class List>
void ApplySwaps(List& hand, const std::vector<std::pair<int, int>>& swaps) {
    const int n = static_cast<int>(hand.size());
    for (const auto& [i, j] : swaps) {
        if (i < 0 || j < 0 || i >= n || j >= n || i == j) continue;
        hand.swap(static_cast<size_t>(i), static_cast<size_t>(j));
    }
}
// A random hand index for a choice the computer makes (0 to size - 1), -1
// for an empty hand.
int DrawHandIndex(int handSize);
// The seconds the computer waits before choosing its round card: 1 + 3u.
float DrawComputerChoiceSeconds();

}  // namespace CardArenaRules
