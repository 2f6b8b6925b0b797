#pragma once
// Writers of the stores the mission and arena requests read: each record is
// written from the short text a reader would see, into its store.
#include <initializer_list>
#include <string>
#include <vector>

class ReinforcementInfo;

namespace tv2test {

// A deck of a kind for a party, its members from a member text
// ("type:order:user unit id" entries joined by ",").
void addPartyDeck(int kind, int deckNo, int partyIndex, const std::string& name, const std::string& members);
// The kind's active deck; with a list, the deck number of each party.
void addActiveDeck(int kind, int deckNo, std::initializer_list<int> perParty = {});
// Summoner n's arms for a function type (its arms row names the summoner).
void addSummonerArms(int functionType, int summonerID, const std::string& userArmsID);
// A support unit offered for the mission, owned by userID.
ReinforcementInfo* addOfferedSupport(const std::string& userID, const std::string& userUnitID, int unitID);
// One battle of the arena run: its number and state.
void addArenaBattle(int battleCount, int battleState);
// A mission of an area, chosen as the last mission.
void chooseMission(int missionID, int areaID);

}  // namespace tv2test
