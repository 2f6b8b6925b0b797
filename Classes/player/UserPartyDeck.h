#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCVector.h"

// One member (frame) of a party deck.
// Least form: the member's ids now, not yet the display order, the mission
// deck conditions and cloning.
class UserPartyInfo : public engine::Ref {
public:
    // "-1" to "-3" for the summoners; empty for a guest or an empty frame.
    const std::string& getUserUnitID() const { return _userUnitID; }
    void setUserUnitID(const std::string& v) { _userUnitID = v; }
    // A guest or NPC unit id in decimal; empty for own units.
    const std::string& getGuestID() const { return _guestID; }
    void setGuestID(const std::string& v) { _guestID = v; }
    bool isGuest() const { return !_guestID.empty(); }

private:
    std::string _userUnitID;
    std::string _guestID;
};

// One numbered deck of a kind: its members in frame order.
class UserPartyDeck : public GenericCCVector<UserPartyInfo> {
public:
    int getFunctionType() const { return _functionType; }
    void setFunctionType(int v) { _functionType = v; }
    int getDeckNo() const { return _deckNo; }
    void setDeckNo(int v) { _deckNo = v; }

private:
    int _functionType = 0;
    int _deckNo = 0;
};

// The decks by kind and party index.
// Least form: adding, finding and counting decks now, not yet the reply
// reader, temporary decks (kind 101 uses its own numbers from 0), mission
// deck conditions and the party builders.
class UserPartyDeckList : public engine::Ref {
public:
    static UserPartyDeckList* shared();

    void removeAllObjects() { _decks.clear(); }
    // Takes over the caller's reference; the party index is 1 unless kind 101.
    void addObject(UserPartyDeck* deck, int partyIndex);
    std::vector<UserPartyDeck*> getDeckList(int kind, int partyIndex) const;
    // The first deck with the number; null when none.
    UserPartyDeck* getObject(int kind, int deckNo, int partyIndex) const;
    // Kind 100: the decks numbered deckNo; else every deck of the kind.
    int getCount(int kind, int deckNo, int partyIndex) const;
    // The deck numbers [start, end) of the kind; returns end.
    int MakeStartAndEndDeckNumber(int kind, int deckNo, int& start, int& end, int partyIndex) const;

private:
    static int partyIndexOf(int kind, int partyIndex) { return kind == 101 ? partyIndex : 1; }

    std::map<int, std::map<int, engine::RefVector<UserPartyDeck>>> _decks;
};
