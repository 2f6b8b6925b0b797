#pragma once
#include "town/cardarena/CardArenaUtil.h"

// The card arena's rules on numbers alone: a round's result from both round
// cards, what a result does to a deck's score, the end of a battle and its
// final result. Least form: the decks, the computer player and the manager
// that call these come with the battle flow.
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

}  // namespace CardArenaRules
