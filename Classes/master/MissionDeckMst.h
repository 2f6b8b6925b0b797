#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

#define TV2_MISSION_DECK_FIELDS(X)                      \
    X(VIRT_FIRST, int, AddHpStP, "fM6IAS2U")            \
    X(VIRT_FIRST, int, AddAtkStP, "9RFghs2N")           \
    X(VIRT_FIRST, int, AddDefStP, "kZ9q8zIL")           \
    X(VIRT_FIRST, int, AddMDefStP, "Yj45raUI")          \
    X(VAL, int, DeckID, "epbDni51")                     \
    X(VAL, int, PositionNo, "0I1UoKwL")                 \
    X(VAL, std::string, Name, "y4k9o7Jt")               \
    X(VAL, int, Role, "qSYh7B9M")                       \
    X(VAL, int, ConditionType, "GSoFK9L2")              \
    X(VAL, int, UnitID, "pn16CNah")                     \
    X(VAL, int, UnitLv, "D9wXQI2V")                     \
    X(ROW, int, SkillLv, "0Ar0scn1")                    \
    X(KEEP, int, QbLv, "")                              \
    X(KEEP, int, SqbLv, "")                             \
    X(KEEP, std::string, BaseHpText, "")                \
    X(KEEP, std::string, BaseAtkText, "")               \
    X(KEEP, std::string, BaseDefText, "")               \
    X(KEEP, std::string, BaseMDefText, "")              \
    X(PARSED, MstIdList, SkillInfo, "5IyS4nBh")         \
    X(PARSED, MstIdList, AltSkillInfo, "A8HkfX6M")      \
    X(KEEP, std::string, ExtraSkillInfo, "")            \
    X(PARSED, MstIdList, LeaderSkillInfo, "fwGrMm39")   \
    X(VAL, int, AltPoint, "fUKbaT28")                   \
    X(ROW, std::string, SphereInfo, "nf4pU1sQ")         \
    X(KEEP, std::vector<int>, SphereIDs, "")            \
    X(VAL, std::string, PassiveSkillInfo, "E19X6kmB")   \
    X(VAL, std::string, GuestText, "sNWk1E3a")

#define TV2_MISSION_DECK_TERMS_FIELDS(X)        \
    X(VAL, int, MissionID, "j28VNcUW")          \
    X(VAL, int, DeckNo, "zsiAn9P1")             \
    X(VAL, int, ExtraInt1, "7Chp6GLX")          \
    X(VAL, int, DeckID, "epbDni51")             \
    X(VAL, int, EntryTermsID, "sX3HQc4a")       \
    X(VAL, int, ExtraInt2, "MXQ4ea8B")          \
    X(VAL, int, ExtraInt3, "3cq1VMRe")

// One frame of a mission deck: the unit a guest frame provides or the unit
// a frame demands, with the guest's level, skills, spheres and status.
// Position 5 is the friend frame, role 0 the leader. Condition kinds: 1 a
// guest of the mission, 2 any own unit that is neither a summoner nor a
// deck guest, 3 the summoner unitID, 4 the own unit unitID, 5 an own unit of
// unitID's series, 6 the guest or an own unit, 9 a closed frame.
// The guest's base status texts are never filled by the table, so a guest
// takes the growth formula unless a caller sets one. The skill lists keep
// their text and its non-empty ","-pieces as integers.
class MissionDeckMst : public engine::Ref {
    TV2_MST_FIELDS(MissionDeckMst, TV2_MISSION_DECK_FIELDS)
    bool IsRoleLeader() const { return m_Role == 0; }
    // One combined level: up to 10 the QB level, above it QB 10 and SQB the rest.
    void setSkillLv(int v) {
        m_QbLv = v > 10 ? 10 : v;
        m_SqbLv = v > 10 ? v - 10 : 0;
    }

    // The n-th id, 0 beyond the list.
    int getSkillID(int n) const { return m_SkillInfo.at(n); }
    int getAltSkillID(int n) const { return m_AltSkillInfo.at(n); }
    int getLeaderSkillID(int n) const { return m_LeaderSkillInfo.at(n); }
    int getQbSkillID() const { return getSkillID(0); }
    int getSqbSkillID() const { return getSkillID(1); }
    std::vector<int> getAltSkillArray() const { return m_AltSkillInfo.ids(); }

    // Every ","-piece as an id, empty ones as 0 ("" is the single id 0).
    void setSphereInfo(const std::string& text);
};

// The mission's frames by party index (1 the first party).
using MissionDeckPartyMap = std::map<int, engine::RefVector<MissionDeckMst>>;

// "F_MISSION_DECK_MST": the deck frames in file order; every look-up is a scan.
class MissionDeckMstList : public MstVectorTable<MissionDeckMstList, MissionDeckMst> {
    TV2_MST_TABLE(MissionDeckMstList, "F_MISSION_DECK_MST", "c5C4Se7g")
    using MstVectorTable::getObject;  // by position

    // out emptied, then the deck's frames in file order, without the leader
    // frames of the friend position (5).
    void MakeMissionDeckMstListByDeckID(engine::RefVector<MissionDeckMst>& out, int deckID) const;
    // Every frame of the deck in file order.
    engine::RefVector<MissionDeckMst> getObjectWithID(int deckID) const;
    // The deck's first frame whose unit is unitIDText read as an integer
    // (and at the position); null when none.
    MissionDeckMst* getObject(int deckID, const std::string& unitIDText) const;
    MissionDeckMst* getObject(int deckID, const std::string& unitIDText, int positionNo) const;
    // Some frame is the friend frame; index is then the count of frames
    // before it, else -1.
    bool IsAddConditionFriendFrame(const engine::RefVector<MissionDeckMst>& frames, int& index) const;
    // Some frame holds a guest of the mission (condition 1).
    bool IsGuestEntryMission(const engine::RefVector<MissionDeckMst>& frames) const;
    // Some frame is a leader frame.
    bool IsDesignateLeaderFrame(const engine::RefVector<MissionDeckMst>& frames) const;

    // The mission's decks by party index: the one deck its party terms fix,
    // under index 1, or else one deck per party from the deck terms.
    void MakeMissionDeckMstMapKeyPartyIndexByMissionID(MissionDeckPartyMap& map, int missionID) const;
    // Some party of the mission has a frame.
    bool IsExistConditionDeckByMissionID(int missionID) const;
    // The frames of the party; out is left as it was when the mission has
    // no decks or none for that party.
    void MakeMissionDeckMstListByMissionID(engine::RefVector<MissionDeckMst>& out, int missionID,
                                           int partyIndex) const;
};

using MissionDeckMstResponse = MissionDeckMstList::Reader;

// One party of a mission fought with several: which deck it uses.
class MissionDeckTermsMst : public engine::Ref {
    TV2_MST_FIELDS(MissionDeckTermsMst, TV2_MISSION_DECK_TERMS_FIELDS)
};

// "F_MISSION_DECK_TERMS_MST": the rows by mission id (the last row of a
// mission wins there) and by mission and party (deckNo; a later row of the
// same pair replaces the earlier). A load empties both, so no row of an
// earlier file stays behind in either.
class MissionDeckTermsMstList : public MstMapTable<MissionDeckTermsMstList, int, MissionDeckTermsMst> {
    TV2_MST_TABLE(MissionDeckTermsMstList, "F_MISSION_DECK_TERMS_MST", "p2xEX67n")
    static int recordKey(const MissionDeckTermsMst& r) { return r.getMissionID(); }

    // Takes over the caller's reference; null is ignored.
    void addMissionDeckTermsMst(MissionDeckTermsMst* row);
    void storeRecord(MissionDeckTermsMst* row) { addMissionDeckTermsMst(row); }
    void removeAllObjects();
    void removeAllRecords() override { removeAllObjects(); }
    void onTableReadStarted() { removeAllObjects(); }

    // map emptied, then the deck of each of the mission's parties by deckNo.
    void MakeMissionDeckMstMapKeyPartyIndexByMissionID(MissionDeckPartyMap& map, int missionID) const;
    // out emptied, then the mission's rows by ascending deckNo.
    void MakeListDataKeyDeckNoByMissionID(engine::RefVector<MissionDeckTermsMst>& out, int missionID) const;
    // The mission has two parties or more.
    bool IsNeedDualPartyEditMission(int missionID) const;

private:
    std::map<int, std::map<int, engine::RefPtr<MissionDeckTermsMst>>> _byParty;
};

using MissionDeckTermsMstResponse = MissionDeckTermsMstList::Reader;
