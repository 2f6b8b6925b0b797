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
class MissionDeckMst : public engine::Ref {
public:
    ~MissionDeckMst() override = default;
    virtual int getAddHpStP() const { return _addHpStP; }
    virtual void setAddHpStP(int v) { _addHpStP = v; }
    virtual int getAddAtkStP() const { return _addAtkStP; }
    virtual void setAddAtkStP(int v) { _addAtkStP = v; }
    virtual int getAddDefStP() const { return _addDefStP; }
    virtual void setAddDefStP(int v) { _addDefStP = v; }
    virtual int getAddMDefStP() const { return _addMDefStP; }
    virtual void setAddMDefStP(int v) { _addMDefStP = v; }

    int getDeckID() const { return _deckID; }
    void setDeckID(int v) { _deckID = v; }
    int getPositionNo() const { return _positionNo; }
    void setPositionNo(int v) { _positionNo = v; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& v) { _name = v; }
    int getRole() const { return _role; }
    void setRole(int v) { _role = v; }
    bool IsRoleLeader() const { return _role == 0; }
    int getConditionType() const { return _conditionType; }
    void setConditionType(int v) { _conditionType = v; }
    int getUnitID() const { return _unitID; }
    void setUnitID(int v) { _unitID = v; }
    int getUnitLv() const { return _unitLv; }
    void setUnitLv(int v) { _unitLv = v; }
    int getQbLv() const { return _qbLv; }
    int getSqbLv() const { return _sqbLv; }
    // One combined level: up to 10 the QB level, above it QB 10 and SQB the rest.
    void setSkillLv(int v) {
        _qbLv = v > 10 ? 10 : v;
        _sqbLv = v > 10 ? v - 10 : 0;
    }

    // The guest's base status as texts; the table never fills them, so a
    // guest takes the growth formula unless a caller sets one.
    const std::string& getBaseHpText() const { return _baseHpText; }
    void setBaseHpText(const std::string& v) { _baseHpText = v; }
    const std::string& getBaseAtkText() const { return _baseAtkText; }
    void setBaseAtkText(const std::string& v) { _baseAtkText = v; }
    const std::string& getBaseDefText() const { return _baseDefText; }
    void setBaseDefText(const std::string& v) { _baseDefText = v; }
    const std::string& getBaseMDefText() const { return _baseMDefText; }
    void setBaseMDefText(const std::string& v) { _baseMDefText = v; }

    // Skill lists: the text, and its non-empty ","-pieces as integers.
    std::string getSkillInfo() const { return _skillInfo; }
    void setSkillInfo(const std::string& text) { setList(text, _skillInfo, _skillIDs); }
    std::string getAltSkillInfo() const { return _altSkillInfo; }
    void setAltSkillInfo(const std::string& text) { setList(text, _altSkillInfo, _altSkillIDs); }
    std::string getLeaderSkillInfo() const { return _leaderSkillInfo; }
    void setLeaderSkillInfo(const std::string& text) { setList(text, _leaderSkillInfo, _leaderSkillIDs); }
    // The n-th id, 0 beyond the list.
    int getSkillID(int n) const { return idAt(_skillIDs, n); }
    int getAltSkillID(int n) const { return idAt(_altSkillIDs, n); }
    int getLeaderSkillID(int n) const { return idAt(_leaderSkillIDs, n); }
    int getQbSkillID() const { return getSkillID(0); }
    int getSqbSkillID() const { return getSkillID(1); }
    std::vector<int> getAltSkillArray() const { return _altSkillIDs; }
    int getAltPoint() const { return _altPoint; }
    void setAltPoint(int v) { _altPoint = v; }

    // Every ","-piece as an id, empty ones as 0 ("" is the single id 0).
    void setSphereInfo(const std::string& text);
    const std::vector<int>& getSphereIDs() const { return _sphereIDs; }
    const std::string& getPassiveSkillInfo() const { return _passiveSkillInfo; }
    void setPassiveSkillInfo(const std::string& v) { _passiveSkillInfo = v; }
    const std::string& getGuestText() const { return _guestText; }
    void setGuestText(const std::string& v) { _guestText = v; }

private:
    static void setList(const std::string& text, std::string& keep, std::vector<int>& ids);
    static int idAt(const std::vector<int>& ids, int n) {
        return n >= 0 && static_cast<size_t>(n) < ids.size() ? ids[static_cast<size_t>(n)] : 0;
    }

    int _deckID = 0;
    int _positionNo = 0;
    std::string _name;
    int _role = 0;
    int _conditionType = 0;
    int _unitID = 0;
    int _unitLv = 0;
    int _qbLv = 0;
    int _sqbLv = 0;
    std::string _baseHpText, _baseAtkText, _baseDefText, _baseMDefText;
    std::string _skillInfo, _altSkillInfo, _leaderSkillInfo;
    std::vector<int> _skillIDs, _altSkillIDs, _leaderSkillIDs;
    int _altPoint = 0;
    std::vector<int> _sphereIDs;
    std::string _passiveSkillInfo;
    std::string _guestText;
    int _addHpStP = 0, _addAtkStP = 0, _addDefStP = 0, _addMDefStP = 0;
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
