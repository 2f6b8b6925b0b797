#pragma once
#include <string>

// What the arena replies say about the season, the last battle's result and
// the player's standing: one plain object each, made on first use. A reply
// group clears its object at every record and fills it again.

// The current arena season. The dates are "%Y-%m-%d %H:%M:%S"; the arena is
// open only while both are set.
class ArenaInfo {
public:
    static ArenaInfo* shared();
    void clear() { *this = ArenaInfo(); }

    int seasonValue = 0;
    std::string startDate;
    std::string endDate;
    int seasonFlag = 0;
    std::string seasonText;

private:
    ArenaInfo() = default;
};

// The result of the last arena battle.
class ArenaBattleResult {
public:
    static ArenaBattleResult* shared();
    void clear() { *this = ArenaBattleResult(); }

    int result = 0;
    std::string resultText;

private:
    ArenaBattleResult() = default;
};

// The player's arena standing.
class UserArenaInfo {
public:
    static UserArenaInfo* shared();
    void clear() { *this = UserArenaInfo(); }
    int getLoseCnt() const { return battleCnt - winCnt; }

    int arenaPoint = 0;  // the ranking is shown only while above 0
    int arenaRank = 0;
    int battleCnt = 0;
    int winCnt = 0;
    int consecutiveWinCnt = 0;
    int arenaValue6 = 0;
    int ranking = 0;

private:
    UserArenaInfo() = default;
};
