#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCVector.h"

class MissionDeckMst;

// One member (frame) of a party deck.
// Least form: the frame's fields, its derived tests and the mission deck row
// that governs it now, not yet the condition tests, set-up from the row,
// cloning and the member text writers.
class UserPartyInfo : public engine::Ref {
public:
    enum FrameFlag : unsigned {
        kFrameClosed = 1u << 0,          // must stay empty
        kFrameSummoner = 1u << 1,        // filled with the summoner its row names
        kFrameGuestOrOwnSetUp = 1u << 2, // a guest-or-own frame set up from its row
        kFrameSetByHand = 1u << 3,       // the player put a unit in
    };

    unsigned getFrameFlags() const { return _frameFlags; }
    void setFrameFlags(unsigned v) { _frameFlags = v; }
    bool hasFrameFlag(unsigned flag) const { return (_frameFlags & flag) != 0; }
    // The owner: the player for own units, empty for NPC and guest frames.
    const std::string& getUserID() const { return _userID; }
    void setUserID(const std::string& v) { _userID = v; }
    // "-1" to "-3" for the summoners; empty for a guest or an empty frame.
    const std::string& getUserUnitID() const { return _userUnitID; }
    void setUserUnitID(const std::string& v) { _userUnitID = v; }
    // 0 leader, 1 ordinary member.
    int getMemberType() const { return _memberType; }
    void setMemberType(int v) { _memberType = v; }
    // 0 to 4 the party's frames, 5 the friend frame.
    int getDispOrder() const { return _dispOrder; }
    void setDispOrder(int v) { _dispOrder = v; }
    // A guest or NPC unit id in decimal; empty for own units.
    const std::string& getGuestID() const { return _guestID; }
    void setGuestID(const std::string& v) { _guestID = v; }
    // The mission deck whose rows govern the frame; 0 for none.
    int GetConditionedMissionDeckID() const { return _conditionedMissionDeckID; }
    void SetConditionedMissionDeckID(int v) { _conditionedMissionDeckID = v; }

    bool isLeader() const { return _memberType == 0; }
    bool isGuest() const { return !_guestID.empty(); }
    bool isSummoner() const { return _userUnitID == "-1" || _userUnitID == "-2" || _userUnitID == "-3"; }
    bool IsConditionedOfMissionDeckMst() const { return _conditionedMissionDeckID != 0; }
    // The first row of the governing deck at the frame's position; null when
    // unconditioned or no row has the position.
    MissionDeckMst* GetTargetMissionDeckMst() const;

private:
    unsigned _frameFlags = 0;
    std::string _userID;
    std::string _userUnitID;
    int _memberType = 1;
    int _dispOrder = 0;
    std::string _guestID;
    int _conditionedMissionDeckID = 0;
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
// Least form: adding, finding and counting decks and the temporary decks'
// numbering now, not yet the reply reader, the temporary decks themselves
// (their set-up, and their range in MakeStartAndEndDeckNumber), mission deck
// conditions and the party builders.
class UserPartyDeckList : public engine::Ref {
public:
    static UserPartyDeckList* shared();

    // The number of temporary (kind 101) deck n of party p: each party has
    // its own ten, party 1 from 0, party 2 from 10; a party below 1 keeps n.
    static int GetDeckNumOfTemporaryType(int n, int p) { return p > 0 ? p * 10 + n - 10 : n; }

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
    // Whether a unit, or a guest, with the id stands in a deck numbered
    // MakeStartAndEndDeckNumber(kind, deckNo) gives, party 1; with
    // onlyDeck >= 0 only that deck number counts. (GameUtils::isDeckUnit.)
    bool hasMember(const std::string& userUnitID, int kind, int deckNo, int onlyDeck = -1) const;
    // The same, counting only the deck in use by UserActualInfoList
    // (GameUtils::isCurrentDeckUnit).
    bool hasMemberInActiveDeck(const std::string& userUnitID, int kind, int deckNo) const;

private:
    static int partyIndexOf(int kind, int partyIndex) { return kind == 101 ? partyIndex : 1; }

    std::map<int, std::map<int, engine::RefVector<UserPartyDeck>>> _decks;
};
