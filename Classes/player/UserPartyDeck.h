#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCVector.h"

class MissionDeckMst;
class UserUnitInfo;

// One member (frame) of a party deck: who stands in it and, for a frame a
// mission's deck rows govern, which rows. Condition kinds of the rows are
// those of MissionDeckMst (1 guest, 2 any own unit, 3 summoner, 4 unit id,
// 5 unit series, 6 guest or own, 9 closed).
class UserPartyInfo : public engine::Ref {
public:
    enum FrameFlag : unsigned {
        kFrameClosed = 1u << 0,          // must stay empty
        kFrameSummoner = 1u << 1,        // filled with the summoner its row names
        kFrameGuestOrOwnSetUp = 1u << 2, // a guest-or-own frame set up from its row
        kFrameSetByHand = 1u << 3,       // the player put a unit in
    };
    static constexpr int kFriendDispOrder = 5;

    // A new record (released at the end of the frame unless retained) with
    // every field of source; null for null.
    static UserPartyInfo* CreateClone(const UserPartyInfo* source);
    static int GetFriendDispOrder() { return kFriendDispOrder; }

    unsigned getFrameFlags() const { return _frameFlags; }
    void setFrameFlags(unsigned v) { _frameFlags = v; }
    bool hasFrameFlag(unsigned flag) const { return (_frameFlags & flag) != 0; }
    void addFrameFlag(unsigned flag) { _frameFlags |= flag; }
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
    bool isClosed() const { return hasFrameFlag(kFrameClosed); }
    bool IsConditionedOfMissionDeckMst() const { return _conditionedMissionDeckID != 0; }

    // --- the governing row ---
    // The first row of the governing deck at the frame's position; null when
    // unconditioned or no row has the position.
    MissionDeckMst* GetTargetMissionDeckMst() const;
    bool IsEqualDispOrderAndPositionNoOfMissionDeckMst(const MissionDeckMst* row) const;
    // The row exists and its condition is 1, 2, 3, 5; 5 or 4.
    bool IsConditionedTypeNPC() const { return conditionIs(1); }
    bool IsConditionedTypeSummon() const { return conditionIs(2); }
    bool IsConditionedTypeSummoner() const { return conditionIs(3); }
    bool IsConditionedTypeUnitSeries() const { return conditionIs(5); }
    bool IsConditionedTypeUnitSeriesOrUnitID() const { return conditionIs(5) || conditionIs(4); }
    // Conditioned with a row at the friend position.
    bool IsFriendDispOrder() const;
    // The row's target id; 0 unconditioned or without a row.
    int GetConditionedUnitID() const;

    // --- validity ---
    // A unit-id (4) or unit-series (5) frame holds an allowed unit or none;
    // true without a row, false for other conditions.
    bool IsValidConditionedFrameOfTypeUnitSeriesOrUnitID() const;
    // The frame as it stands obeys its row (units looked up under the
    // function type); true without a row.
    bool IsValidConditionedFrame(int functionType) const;
    // Whether unit may be put into this frame; true without a row.
    bool IsMeetConditionMissionDeckMst(const UserUnitInfo* unit) const;

    // --- set-up from a row ---
    // The row at the frame's position sets the frame up; false for another row.
    bool UpdateFromMissionDeckMst(const MissionDeckMst* row, int functionType);
    // Fills record from the row by its condition, picking the player's units
    // for unit and series frames; false for a missing row or record, or a
    // condition of no kind (the record then keeps the row's role, position
    // and deck id).
    static bool SetupUserPartyInfoFromMissionDeckMst(UserPartyInfo* record, const MissionDeckMst* row,
                                                     int functionType);

    // --- texts ---
    // "<display order>_<guest id>": how the battle names the guest unit.
    std::string makeGustIDOfBattleUnit() const;
    std::string getGuestIDOfBattleUnit() const { return makeGustIDOfBattleUnit(); }
    // The unit part of the member text: "N_" and the guest id, or the user unit id.
    void MakeStringOfGuestUserUnitIDPUnitInfoForSendServer(std::string& out) const;
    // out becomes prefix + "<member type>:<display order>:<unit part>"; left
    // as it was for a closed frame, a friend frame and an empty unit or
    // series frame, which the server is not sent.
    void MakeStringOfPUnitInfoForSendServer(std::string& out, const std::string& prefix) const;

    // The members a member text names, in text order, each new with its
    // member type, display order and user unit id or guest id. Entries of
    // fewer than three ":" parts are skipped, as are a guest entry without a
    // guest id ("N", "N_"), an own one without a unit id ("1:2:", "::") and
    // one whose type or order is not a whole number ("a:b:c").
    static void MakePartyInfoListFromMemberText(const std::string& text, engine::RefVector<UserPartyInfo>& out);

private:
    bool conditionIs(int condition) const;

    unsigned _frameFlags = 0;
    std::string _userID;
    std::string _userUnitID;
    int _memberType = 1;
    int _dispOrder = 0;
    std::string _guestID;
    int _conditionedMissionDeckID = 0;
};

// An ordered list of members holding one reference to each: a deck's, and
// the active deck's view.
class BasePartyInfoList : public engine::Ref {
public:
    using Members = engine::RefVector<UserPartyInfo>;

    ~BasePartyInfoList() override { removeAllObjects(); }

    int getCount() const { return static_cast<int>(_members.size()); }
    size_t count() const { return _members.size(); }
    // Null outside 0 .. count - 1.
    UserPartyInfo* getObject(int index) const;
    std::vector<UserPartyInfo*>::const_iterator begin() const { return _members.begin(); }
    std::vector<UserPartyInfo*>::const_iterator end() const { return _members.end(); }

    // The first match, or null.
    UserPartyInfo* getObjectWithType(int memberType, int dispOrder) const;
    UserPartyInfo* getObjectWithOrder(int dispOrder) const;
    bool existWithType(int memberType, int dispOrder) const { return getObjectWithType(memberType, dispOrder); }
    // The first member holding the unit; an empty id matches nothing.
    UserPartyInfo* getObjectWithUserUnitID(const std::string& userUnitID) const;
    bool exist(const std::string& userUnitID) const { return getObjectWithUserUnitID(userUnitID); }

    UserPartyInfo* getLeaderPartyInfo() const;
    // "" without a leader.
    std::string getLeaderUserUnitID() const;
    // The member holding the leader's unit; null for a leader without one.
    UserPartyInfo* getLeaderInfo() const;
    // The player's unit the leader holds; null for no leader, a summoner or a guest.
    UserUnitInfo* getLeaderUserUnitInfo() const;

    // Appends, taking over the caller's reference (a new record).
    void addObject(UserPartyInfo* member);
    // Appends with a reference of the list's own (a record held elsewhere).
    void appendObject(UserPartyInfo* member);
    // A new member of the player's.
    void setObject(const std::string& userUnitID, int memberType, int dispOrder);
    void removeObject(int memberType, int dispOrder);
    void removeObjectWithOrder(int dispOrder);
    // Takes that record out; false when the list does not hold it.
    bool removeMember(UserPartyInfo* member) { return _members.eraseObject(member); }
    // The member of the same type and order (of the same order) goes, then
    // member is appended, taking over the caller's reference.
    void replaceObject(UserPartyInfo* member);
    void replaceForceObject(UserPartyInfo* member);
    // The leader's unit stays; true when a member was removed.
    bool removeObjectWithUserUnitID(const std::string& userUnitID);
    void removeAllObjects() { _members.clear(); }

    // The member holding the unit and the one at the order swap units.
    void changeObjectForNewTrial(const std::string& userUnitID, int dispOrder);
    // The party editor puts the player's unit of that id into a frame.
    void changeObject(const std::string& userUnitID, int dispOrder);
    void ChangeObjectWithUserUnitInfo(const UserUnitInfo* unit, int dispOrder);

    // A copy of the members, each with a reference of its own.
    Members getInfoList() const { return _members; }

    // The first leader without a unit (guest, NPC or closed frame) keeps the
    // lead and the other leaders step down; nothing when every leader has a unit.
    void UpdateLeaderConsideringConditions();
    // Some leader is unconditioned, or conditioned and holding a unit.
    bool IsExistLeaderExcludeLeaderOnDeckCondition() const;

    // The leader first, then by display order. Every sort is stable: a
    // malformed deck with equal keys keeps its order on every run.
    void sort();
    // The leader first, the others in their order.
    void trialSort();
    // The leader, own members, guests, then the "-1" guests, each by display order.
    void campaignSort();

private:
    template <class Key>
    void sortByKey(Key key);

    Members _members;
};

// One numbered deck of a kind: its members in frame order.
class UserPartyDeck : public BasePartyInfoList {
public:
    int getFunctionType() const { return _functionType; }
    void setFunctionType(int v) { _functionType = v; }
    int getDeckNo() const { return _deckNo; }
    void setDeckNo(int v) { _deckNo = v; }
    // The name the player gave the deck.
    const std::string& getDeckName() const { return _deckName; }
    void setDeckName(const std::string& v) { _deckName = v; }
    // The member text as last received.
    const std::string& getMemberText() const { return _memberText; }
    void setMemberText(const std::string& v) { _memberText = v; }
    // The members' entries as the deck edit sends them, joined with ",".
    std::string MakeMemberTextForSendServer() const;

private:
    int _functionType = 0;
    int _deckNo = 0;
    std::string _deckName;
    std::string _memberText;
};

// The decks by kind and party index. Kinds 1 and 2 are the summoners'
// ordinary decks, 100 the story decks (numbered from an area's first story
// deck), 101 the temporary copies a mission's preparation edits, ten per
// party. Only kind 101 keeps party indexes apart: every other kind reads and
// writes party 1.
class UserPartyDeckList : public engine::Ref {
public:
    static constexpr int kStoryKind = 100;
    static constexpr int kTemporaryKind = 101;

    class UserPartyArray : public GenericCCVector<UserPartyDeck> {};
    using Decks = engine::RefVector<UserPartyDeck>;

    static UserPartyDeckList* shared();

    // The number of temporary (kind 101) deck n of party p: each party has
    // its own ten, party 1 from 0, party 2 from 10; a party below 1 keeps n.
    static int GetDeckNumOfTemporaryType(int n, int p) { return p > 0 ? p * 10 + n - 10 : n; }
    static int GetPartyIndexOfTemporaryTypeByDeckNum(int deckNo) { return deckNo / 10 + 1; }

    void removeAllObjects() { _decks.clear(); }
    // Takes over the caller's reference; the party index is 1 unless kind 101.
    void addObject(UserPartyDeck* deck, int partyIndex);
    // A copy of the decks; creates the empty array when missing.
    Decks getDeckList(int kind, int partyIndex);
    Decks getDeckList() { return getDeckList(1, 1); }
    // The array or null; creates nothing.
    UserPartyArray* GetPartyArray(int kind, int partyIndex) const;
    // The first deck with the number; null when none.
    UserPartyDeck* getObject(int kind, int deckNo, int partyIndex);
    // UserState's function type, party 1.
    UserPartyDeck* getObject(int deckNo);
    // Kind 1, party 1.
    UserPartyDeck* getObjectAtIndex(int index);
    // The decks of UserState's function type.
    int getCount();
    // Kind 100: the decks numbered deckNo; else every deck of the kind.
    int getCount(int kind, int deckNo, int partyIndex);
    // The deck numbers [start, end) of the kind: kind 100 from deckNo, kind
    // 101 from the party's first temporary number, others from 0. Returns end.
    int MakeStartAndEndDeckNumber(int kind, int deckNo, int& start, int& end, int partyIndex);
    // Appends every deck of that range that exists.
    void MakePartyDeckList(Decks& out, int kind, int partyIndex, int deckNo);
    // Some deck of the kind and party holds the unit.
    bool isDeckUnit(int kind, const std::string& userUnitID, int partyIndex) const;
    // Whether a unit, or a guest, with the id stands in a deck numbered
    // MakeStartAndEndDeckNumber(kind, deckNo) gives, party 1; with
    // onlyDeck >= 0 only that deck number counts. (GameUtils::isDeckUnit.)
    bool hasMember(const std::string& userUnitID, int kind, int deckNo, int onlyDeck = -1);
    // The same, counting only the deck in use by UserActualInfoList
    // (GameUtils::isCurrentDeckUnit).
    bool hasMemberInActiveDeck(const std::string& userUnitID, int kind, int deckNo);

    // The mission keeps its party in story decks: its area shows story
    // conditions (display type 2), or has display type 7 and the mission
    // has deck rows for more than one party. False without mission or area.
    static bool IsStorePartyDeck4StoryType(int missionID);

    // Copies the decks of (kind, party) into temporary decks of that party,
    // refreshing the copies that exist.
    void SetupPartyInfoListOfFunctionTypeTemporary(int kind, int partyIndex);
    // Drops every temporary deck and the temporary active-deck numbers.
    void RemovePartyInfoListOfFunctionTypeTemporary();

private:
    static int partyIndexOf(int kind, int partyIndex) { return kind == kTemporaryKind ? partyIndex : 1; }
    UserPartyArray* arrayOf(int kind, int partyIndex);

    std::map<int, std::unordered_map<int, engine::RefPtr<UserPartyArray>>> _decks;
};
