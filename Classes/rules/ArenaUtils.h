#pragma once
#include <string>

// The arena screens' questions about the current run: how many battles it
// holds, whether a round was won, and who the opponent of a round is.
class ArenaUtils {
public:
    ArenaUtils() = delete;

    // The opponent of one round, by value. A new one holds zeros, false and
    // empty texts; so does the answer for a round that cannot be told.
    struct EnemyInfo {
        int leaderUnitId = 0;
        std::string name;
        std::string title;
        int firstNumber = 0;  // the team level
        int rank = 0;
        int arenaPoint = 0;
        int winCount = 0;
        int battleCount = 0;
        bool challenger = false;  // a prepared deck rather than a player
        std::string opponentText;
        std::string challengerText;
    };

    // The records of the run.
    static int getCurrentBattleCount();
    // False when the run holds no record of that battle.
    static bool isWinWithRound(int battleCount);
    // A prepared deck by its number, else another player with the round's
    // leader; empty when the record, the deck, the player or the leader is
    // missing.
    static EnemyInfo searchEnemy(int battleCount);
};
