#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "player/UserPartyDeck.h"

// The active deck's members, and the builders of the parties the mission
// preparation screens edit and the mission start sends. A party map holds,
// per deck number, members that each carry a reference of their own.
class UserPartyInfoList : public BasePartyInfoList {
public:
    using PartyInfos = engine::RefVector<UserPartyInfo>;
    using PartyInfosMap = std::map<int, PartyInfos>;
    using PartyInfosByPartyIndex = std::map<int, PartyInfosMap>;
    using MissionDecks = engine::RefVector<MissionDeckMst>;

    // The view, its members replaced by the active deck's on every call
    // (none when there is no active deck): it has no state of its own.
    static UserPartyInfoList* shared();
    // Null for the story kind; else the deck UserActualInfoList names for
    // UserState's function type, or deck 0 when that one is missing.
    static UserPartyDeck* getActiveDeck();

    bool isRaid() const { return false; }
    bool isArenaPt() const { return false; }

    // out replaced by the members (clones with clone) of the active deck of
    // the kind; the deck's number, -1 when it is missing.
    static int MakeActiveDeckPartyInfos(PartyInfos& out, int kind, int deckNoBase, int partyIndex, bool clone);
    // By display order, stable, highest first when descending.
    static void SortDispOrderPartyInfos(PartyInfos& members, bool descending);
    // The display orders of A's units that B holds too, and of the others.
    static void MakeDispOrderListOfDuplicateUnit(std::vector<int>& duplicates, std::vector<int>& others,
                                                 const PartyInfos& membersA, const PartyInfos& membersB);

    // Clones of every deck of the kind (of fallbackKind when the kind has
    // none), each sorted, by deck number; a kind-101 request served from an
    // ordinary kind stores them under the party's temporary numbers.
    static void MakeCloneAllDeckPartyInfos(PartyInfosMap& parties, int kind, int fallbackKind, int deckNo,
                                           int partyIndex);
    // The parties of one party index of a mission, fitted to its deck rows;
    // parties is emptied, and stays empty without the mission or its area.
    static void MakeTemporaryPartyInfosFromMissionID(PartyInfosMap& parties, int kind, int functionType, int missionID,
                                                     int partyIndex);
    // The same for every party index the mission's deck terms name.
    static void MakeMapTemporaryPartyInfosKeyPartyIndexFromMissionID(PartyInfosByPartyIndex& result, int kind,
                                                                     int functionType, int missionID);
    // Fits the parties to the mission's fixed rows: frames set up from
    // their rows, missing frames added, frames breaking their rows removed,
    // units held twice resolved. Nothing for no rows.
    static void UpdatePartyInfosByMissionDeck(PartyInfosMap& parties, const MissionDecks& rows, int functionType);

private:
    UserPartyInfoList() = default;
    void refreshFrom(const UserPartyDeck* deck);
};
