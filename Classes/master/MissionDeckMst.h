#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// Filled by code, not yet by a loader: no keys.
#define TV2_MISSION_DECK_FIELDS(X)                  \
    X(VIRT, int, AddHpStP, "")                      \
    X(VIRT, int, AddAtkStP, "")                     \
    X(VIRT, int, AddDefStP, "")                     \
    X(VIRT, int, AddMDefStP, "")                    \
    X(KEEP, int, DeckID, "")                        \
    X(KEEP, int, PositionNo, "")                    \
    X(KEEP, std::string, Name, "")                  \
    X(KEEP, int, Role, "")                          \
    X(KEEP, int, ConditionType, "")                 \
    X(KEEP, int, UnitID, "")                        \
    X(KEEP, int, UnitLv, "")                        \
    X(KEEP, int, QbLv, "")                          \
    X(KEEP, int, SqbLv, "")                         \
    X(KEEP, std::string, BaseHpText, "")            \
    X(KEEP, std::string, BaseAtkText, "")           \
    X(KEEP, std::string, BaseDefText, "")           \
    X(KEEP, std::string, BaseMDefText, "")          \
    X(PARSED, MstIdList, SkillInfo, "")             \
    X(PARSED, MstIdList, AltSkillInfo, "")          \
    X(PARSED, MstIdList, LeaderSkillInfo, "")       \
    X(KEEP, int, AltPoint, "")                      \
    X(KEEP, std::vector<int>, SphereIDs, "")        \
    X(KEEP, std::string, PassiveSkillInfo, "")      \
    X(KEEP, std::string, GuestText, "")

// One frame of a mission deck: the unit a guest frame provides or the unit
// a frame demands, with the guest's level, skills, spheres and status.
// Least form: the row's fields and queries now, not yet the table's loader
// (F_MISSION_DECK_MST) or the deck terms.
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

// The deck frames in file order.
// Least form: rows its callers add and the lookup of one deck's frames, not
// yet the loader (F_MISSION_DECK_MST) and the mission queries.
class MissionDeckMstList : public GenericCCVector<MissionDeckMst> {
public:
    static MissionDeckMstList* shared();

    // out emptied, then the deck's frames in file order, without the leader
    // frames of the friend position (5).
    void MakeMissionDeckMstListByDeckID(engine::RefVector<MissionDeckMst>& out, int deckID) const;
};
