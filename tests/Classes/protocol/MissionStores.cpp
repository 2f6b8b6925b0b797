/*
 * Fills the shared stores that the mission and arena requests read, with just the fields the tests
 * need. New records go straight into their list singletons, while summoner arms pass through three
 * linked helper calls. Nothing here empties a store, so calls add up until a fixture clears them.
 */
#include "MissionStores.h"

#include "ArmsRecords.h"
#include "master/MissionMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"

namespace tv2test {

void addPartyDeck(int kind, int deckNo, int partyIndex, const std::string& name, const std::string& members) {
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(kind);
    deck->setDeckNo(deckNo);
    deck->setDeckName(name);
    engine::RefVector<UserPartyInfo> parsed;
    // The text goes through the game's own parser, so an entry it skips is missing from the deck
    // here too.
    UserPartyInfo::MakePartyInfoListFromMemberText(members, parsed);
    for (UserPartyInfo* member : parsed) deck->appendObject(member);
    UserPartyDeckList::shared()->addObject(deck, partyIndex);
}

void addActiveDeck(int kind, int deckNo, std::initializer_list<int> perParty) {
    UserActualInfoList* list = UserActualInfoList::shared();
    list->setActiveDeckNum(deckNo, kind);
    // Without a list, the numbers per party stay untouched and only the kind's own number is set.
    if (perParty.size()) list->setActiveDeckNumList(kind, std::vector<int>(perParty));
}

void addSummonerArms(int functionType, int summonerID, const std::string& userArmsID) {
    // The id differs for each pair while the function type stays below 10: type 2 gives 912 for
    // summoner 1 and 922 for summoner 2.
    const int armsID = 900 + summonerID * 10 + functionType;
    addArmsRow({armsID, summonerID});
    addUserArms(userArmsID, armsID, 1);
    addSummonerEntry(functionType, summonerID, userArmsID);
}

ReinforcementInfo* addOfferedSupport(const std::string& userID, const std::string& userUnitID, int unitID) {
    auto* record = new ReinforcementInfo();
    record->setUserID(userID);
    record->setUserUnitID(userUnitID);
    record->setUnitID(unitID);
    record->setHandleName("Friend " + userID);
    ReinforcementInfoList::shared()->addObject(record);
    return record;
}

void addArenaBattle(int battleCount, int battleState) {
    UserArenaBattleInfo info;
    info.battleCnt = battleCount;
    info.battleState = battleState;
    UserArenaBattleInfoList::shared()->pushback(info);
}

void chooseMission(int missionID, int areaID) {
    auto* mission = new MissionMst();
    mission->setMissionID(missionID);
    mission->setAreaID(areaID);
    MissionMstList::shared()->addObject(mission);
    UserState::shared()->setLastMissionID(missionID);
}

}  // namespace tv2test
