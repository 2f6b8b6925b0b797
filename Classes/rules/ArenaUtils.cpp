#include "rules/ArenaUtils.h"

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/ArenaMst.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "rules/GameUtils.h"

namespace {

constexpr int kChallengerDeck = 2;

// The record of exactly that battle: the list's own lookup falls back to the
// first record, which would answer for a battle never fought.
const UserArenaBattleInfo* roundOf(int battleCount) {
    for (const UserArenaBattleInfo& info : UserArenaBattleInfoList::shared()->getList()) {
        if (info.battleCnt == battleCount) return &info;
    }
    return nullptr;
}

}  // namespace

int ArenaUtils::getCurrentBattleCount() {
    return static_cast<int>(UserArenaBattleInfoList::shared()->getList().size());
}

bool ArenaUtils::isWinWithRound(int battleCount) {
    const UserArenaBattleInfo* round = roundOf(battleCount);
    return round && round->battleResult == 1;
}

ArenaUtils::EnemyInfo ArenaUtils::searchEnemy(int battleCount) {
    EnemyInfo enemy;
    const UserArenaBattleInfo* round = roundOf(battleCount);
    if (!round) return enemy;
    if (round->opponentKind == kChallengerDeck) {
        // Only a whole decimal number names a deck: "12abc" is not deck 12.
        int deckNo = 0;
        if (!text_numbers::readWholeInt(round->opponentID, &deckNo)) return enemy;
        const ArenaStormDeckMst* deck = ArenaStormDeckMstList::shared()->find(deckNo);
        if (!deck) return enemy;
        enemy.leaderUnitId = deck->getLeaderUnitID();
        enemy.name = deck->getName();
        // The deck's display title is a title list like a player's.
        enemy.title = GameUtils::createTitleString(deck->getDispInfo().titleText);
        enemy.firstNumber = CommonUtils::toInt(deck->getDispInfo().teamLvText);
        // The deck's story script: the opponent screen plays it before the battle.
        enemy.challengerText = deck->getScript();
        enemy.challenger = true;
        return enemy;
    }
    const ArenaOppositionInfo* opponent = ArenaOppositionInfoList::shared()->findByUserID(round->opponentID);
    const UserArenaBattleUnitInfo* leader =
        UserArenaBattleUnitInfoList::shared()->findLeaderUnitByBattleCnt(battleCount);
    if (!opponent || !leader) return enemy;
    enemy.leaderUnitId = leader->unitID;
    enemy.name = opponent->handleName;
    enemy.firstNumber = opponent->teamLv;
    enemy.rank = opponent->ranking;
    enemy.arenaPoint = opponent->arenaPoint;
    enemy.winCount = opponent->winCnt;
    enemy.battleCount = opponent->battleCnt;
    enemy.opponentText = opponent->friendID;
    enemy.title = GameUtils::createTitleString(opponent->titleInfo);
    return enemy;
}
