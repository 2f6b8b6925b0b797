/*
 * Answers which deck frames a mission is fought with, and keeps the index from mission and party
 * to deck. A query by mission first asks MissionTermsMstList for one fixed deck, which comes back
 * here through MakeMissionDeckMstListByDeckID. When that yields no frames, MissionDeckTermsMstList
 * walks its _byParty index and fetches one deck per party by the same method. The frame checks
 * work on lists the caller already holds and read no table. _byParty has to be filled and emptied
 * together with the base map.
 */
#include "master/MissionDeckMst.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "master/MissionMst.h"

namespace {

// Compared with a frame's PositionNo, not with its index in a list, since lists can skip
// positions.
constexpr int kFriendPosition = 5;

// The first frame of the list that test accepts, or null.
template <class Test>
MissionDeckMst* firstFrame(const MissionDeckMstList& list, int deckID, Test test) {
    for (MissionDeckMst* row : list) {
        if (row->getDeckID() == deckID && test(*row)) return row;
    }
    return nullptr;
}

// False for an empty list, so the checks built on it need no test of their own.
template <class Test>
bool anyFrame(const engine::RefVector<MissionDeckMst>& frames, Test test) {
    return std::any_of(frames.begin(), frames.end(), [&](const MissionDeckMst* f) { return test(*f); });
}

}  // namespace

// Assigns rather than appends, so a second call replaces the earlier ids.
void MissionDeckMst::setSphereInfo(const std::string& text) { m_SphereIDs = CommonUtils::splitInt(text, ","); }

// --- deck frames -------------------------------------------------------------------

void MissionDeckMstList::MakeMissionDeckMstListByDeckID(engine::RefVector<MissionDeckMst>& out, int deckID) const {
    out.clear();
    for (MissionDeckMst* row : *this) {
        if (row->getDeckID() != deckID) continue;
        // Both conditions must hold: a role 0 frame at position 1 stays, and so does a role 1
        // frame at position 5.
        if (row->getPositionNo() == kFriendPosition && row->IsRoleLeader()) continue;
        out.pushBack(row);
    }
}

// Keeps the leader frame at position 5 that MakeMissionDeckMstListByDeckID drops, so an index into
// one list may not fit the other.
engine::RefVector<MissionDeckMst> MissionDeckMstList::getObjectWithID(int deckID) const {
    engine::RefVector<MissionDeckMst> out;
    for (MissionDeckMst* row : *this) {
        if (row->getDeckID() == deckID) out.pushBack(row);
    }
    return out;
}

MissionDeckMst* MissionDeckMstList::getObject(int deckID, const std::string& unitIDText) const {
    const int unitID = mst_convert::from<int>(unitIDText);
    return firstFrame(*this, deckID, [&](const MissionDeckMst& f) { return f.getUnitID() == unitID; });
}

MissionDeckMst* MissionDeckMstList::getObject(int deckID, const std::string& unitIDText, int positionNo) const {
    const int unitID = mst_convert::from<int>(unitIDText);
    return firstFrame(*this, deckID, [&](const MissionDeckMst& f) {
        return f.getUnitID() == unitID && f.getPositionNo() == positionNo;
    });
}

bool MissionDeckMstList::IsAddConditionFriendFrame(const engine::RefVector<MissionDeckMst>& frames, int& index) const {
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames.at(i)->getPositionNo() != kFriendPosition) continue;
        // An index into frames, not the position: for frames at positions 1, 2 and 5 it is 2.
        index = static_cast<int>(i);
        return true;
    }
    index = -1;
    return false;
}

bool MissionDeckMstList::IsGuestEntryMission(const engine::RefVector<MissionDeckMst>& frames) const {
    return anyFrame(frames, [](const MissionDeckMst& f) { return f.getConditionType() == 1; });
}

bool MissionDeckMstList::IsDesignateLeaderFrame(const engine::RefVector<MissionDeckMst>& frames) const {
    // In a list from MakeMissionDeckMstListByDeckID a leader frame at position 5 is already gone
    // and cannot count here.
    return anyFrame(frames, [](const MissionDeckMst& f) { return f.IsRoleLeader(); });
}

void MissionDeckMstList::MakeMissionDeckMstMapKeyPartyIndexByMissionID(MissionDeckPartyMap& map,
                                                                       int missionID) const {
    // The party terms' one deck wins over the deck terms' rows.
    engine::RefVector<MissionDeckMst> fixed;
    MissionTermsMstList::shared()->MakeMissionDeckMstListByMissionID(fixed, missionID);
    // Empty covers three cases: no party terms, deck id 0, or a fixed deck with no frame left
    // after the filter. All of them fall back to the deck terms.
    if (fixed.empty()) {
        MissionDeckTermsMstList::shared()->MakeMissionDeckMstMapKeyPartyIndexByMissionID(map, missionID);
        return;
    }
    // The other branch empties map in the callee; here it must be done by hand, or parties from an
    // earlier use would remain.
    map.clear();
    map[1] = std::move(fixed);
}

bool MissionDeckMstList::IsExistConditionDeckByMissionID(int missionID) const {
    MissionDeckPartyMap map;
    MakeMissionDeckMstMapKeyPartyIndexByMissionID(map, missionID);
    // A non-empty map is not enough, since a party whose deck has no frames still gets an entry
    // with an empty list.
    return std::any_of(map.begin(), map.end(), [](const auto& party) { return !party.second.empty(); });
}

void MissionDeckMstList::MakeMissionDeckMstListByMissionID(engine::RefVector<MissionDeckMst>& out, int missionID,
                                                           int partyIndex) const {
    MissionDeckPartyMap map;
    MakeMissionDeckMstMapKeyPartyIndexByMissionID(map, missionID);
    const auto it = map.find(partyIndex);
    // A party that is present with an empty deck does empty out; a party that is absent does not
    // touch it.
    if (it != map.end()) out = it->second;
}

// --- deck terms ----------------------------------------------------------------------

void MissionDeckTermsMstList::addMissionDeckTermsMst(MissionDeckTermsMst* row) {
    if (!row) return;
    // With rows for mission 7 and deckNo 1, then mission 7 and deckNo 2, the index keeps both
    // while the map by mission id keeps the second.
    _byParty[row->getMissionID()][row->getDeckNo()] = row;  // its own reference
    addObject(row->getMissionID(), row);                    // takes over the caller's
}

void MissionDeckTermsMstList::removeAllObjects() {
    // The index holds its own references, so clearing the base map alone would leave the old rows
    // alive and still found by party.
    _byParty.clear();
    MstMapTable::removeAllObjects();
}

void MissionDeckTermsMstList::MakeMissionDeckMstMapKeyPartyIndexByMissionID(MissionDeckPartyMap& map,
                                                                            int missionID) const {
    map.clear();
    const auto it = _byParty.find(missionID);
    if (it == _byParty.end()) return;
    // map[deckNo] creates the entry before the frames are looked up; deckNo becomes the party
    // index, and the row's deck id picks the frames.
    for (const auto& [deckNo, row] : it->second)
        MissionDeckMstList::shared()->MakeMissionDeckMstListByDeckID(map[deckNo], row->getDeckID());
}

void MissionDeckTermsMstList::MakeListDataKeyDeckNoByMissionID(engine::RefVector<MissionDeckTermsMst>& out,
                                                               int missionID) const {
    out.clear();
    const auto it = _byParty.find(missionID);
    if (it == _byParty.end()) return;
    for (const auto& entry : it->second) out.pushBack(entry.second.get());  // the map is by ascending deckNo
}

bool MissionDeckTermsMstList::IsNeedDualPartyEditMission(int missionID) const {
    const auto it = _byParty.find(missionID);
    // Counts distinct deckNo values, so two rows for the same party count as one.
    return it != _byParty.end() && it->second.size() >= 2;
}
