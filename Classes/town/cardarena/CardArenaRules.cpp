/*
 * Judges a round by looking up both elements in a table and testing the cell's rules against flags
 * for QB use and the previous dark card. JudgeRound gives one result per side, ApplyRoundResult
 * adds a side's result to its score, and IsFinishBattle and BattleResultOf then read the points.
 * The judging and scoring functions keep no state, while the draw functions take their values from
 * the engine's random source.
 */
#include "town/cardarena/CardArenaRules.h"

#include "platform/Random.h"

namespace CardArenaRules {

namespace {

// The conditions a cell's rule looks at.
enum Flag : int { P_QB = 1, E_QB = 2, PREV_DARK_QB = 4 };

// The player's result stands first in these pairs and the computer's second, so L is a win for the
// computer.
constexpr RoundPair W{ROUND_WIN, ROUND_LOSE};
constexpr RoundPair G{ROUND_WIN_3, ROUND_LOSE};
constexpr RoundPair D{ROUND_DRAW, ROUND_DRAW};
constexpr RoundPair L{ROUND_LOSE, ROUND_WIN};
constexpr RoundPair LG{ROUND_LOSE, ROUND_WIN_3};

// One rule of a cell: the flags it needs and those it must not see.
struct Rule {
    // Both are sums of Flag bits; 0 means that nothing is required or forbidden.
    int require;
    int forbid;
    RoundPair result;
};

// A cell: its rules tried in order, then its plain result.
struct Cell {
    RoundPair otherwise;
    Rule rules[2];
    int count;
};

constexpr Cell plain(RoundPair r) { return {r, {}, 0}; }
constexpr Cell ifThen(Rule a, RoundPair r) { return {r, {a}, 1}; }
// The first rule that fits wins, so the narrower one has to come first. For thunder against tree
// with QB on both sides, both rules fit: the first gives a loss, and the other order would give a
// draw.
constexpr Cell ifThen(Rule a, Rule b, RoundPair r) { return {r, {a, b}, 2}; }

// Player's element down, the computer's across: 1 fire, 2 water, 3 tree,
// 4 thunder, 5 light, 6 dark.
constexpr Cell kTable[6][6] = {
    // fire
    {plain(D), plain(L), ifThen({P_QB, E_QB, G}, W), plain(D), ifThen({P_QB, 0, G}, W),
     ifThen({PREV_DARK_QB, 0, D}, L)},
    // water
    {plain(W), plain(D), plain(D), plain(L), plain(W), ifThen({PREV_DARK_QB, 0, D}, {P_QB, 0, W}, L)},
    // tree
    {plain(L), plain(D), plain(D), plain(W), plain(W), ifThen({PREV_DARK_QB, 0, D}, L)},
    // thunder
    {plain(D), plain(W), ifThen({P_QB | E_QB, 0, L}, {P_QB, 0, D}, L), plain(D), plain(W),
     ifThen({P_QB, 0, D}, {PREV_DARK_QB, 0, D}, L)},
    // light
    {plain(L), plain(L), plain(L), plain(L), plain(D), plain(G)},
    // dark
    {plain(W), plain(W), plain(W), plain(W), plain(LG), plain(D)},
};

}  // namespace

bool PreviousDarkQBCounts(int round, bool hasPrevious, int previousElement, bool previousQB) {
    return round - 1 > 0 && hasPrevious && previousElement == 6 && previousQB;
}

// Example: fire with QB against tree without it gives flags 1, which meets the rule's require of 1
// and misses its forbid of 2, so the player gets a three-point win. With QB on both sides the
// flags are 3, the rule is barred and the plain win stands.
RoundPair JudgeRound(int playerElement, bool playerQB, int comElement, bool comQB, bool previousDarkQB) {
    // Guards the table index. The default pair is ROUND_NONE for both sides, which
    // ApplyRoundResult ignores.
    if (playerElement < 1 || playerElement > 6 || comElement < 1 || comElement > 6) return {};
    const int flags = (playerQB ? P_QB : 0) | (comQB ? E_QB : 0) | (previousDarkQB ? PREV_DARK_QB : 0);
    const Cell& cell = kTable[playerElement - 1][comElement - 1];
    for (int i = 0; i < cell.count; ++i) {
        const Rule& rule = cell.rules[i];
        if ((flags & rule.require) == rule.require && (flags & rule.forbid) == 0) return rule.result;
    }
    return cell.otherwise;
}

void ApplyRoundResult(CardArenaUtil::CardDeckParam& param, int result) {
    switch (result) {
        case ROUND_WIN: param.points += 1; break;
        case ROUND_WIN_3: param.points += 3; break;
        case ROUND_DRAW: param.draws += 1; break;
        case ROUND_LOSE:
            param.losses += 1;
            param.battleCrystals += 1;
            break;
        default: break;
    }
}

// Because a win can be worth three points, a battle can end after its first round.
bool IsFinishBattle(const CardArenaUtil::CardDeckParam& player, const CardArenaUtil::CardDeckParam& com, int round) {
    return player.points > 2 || com.points > 2 || round >= 4;
}

int BattleResultOf(const CardArenaUtil::CardDeckParam& own, const CardArenaUtil::CardDeckParam& other) {
    if (own.points > other.points) return CardArenaUtil::BTL_RESULT_WIN;
    if (own.points == other.points) return CardArenaUtil::BTL_RESULT_DRAW;
    return CardArenaUtil::BTL_RESULT_LOSE;
}

std::vector<std::pair<int, int>> DrawShuffleSwaps() {
    std::vector<std::pair<int, int>> swaps;
    for (int k = 0; k < 5; ++k) {
        const int i = engine::Random::nextInt(0, 5);
        const int j = engine::Random::nextInt(0, 5);
        // The two places may be equal; ApplySwaps skips such a pair, so fewer than five swaps may
        // take effect.
        swaps.emplace_back(i, j);
    }
    return swaps;
}

int DrawHandIndex(int handSize) { return handSize > 0 ? engine::Random::nextInt(0, handSize - 1) : -1; }

float DrawComputerChoiceSeconds() { return 1.0f + 3.0f * engine::Random::nextFloat(); }

}  // namespace CardArenaRules
