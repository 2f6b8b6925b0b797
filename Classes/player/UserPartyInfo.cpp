/*
 * Decides everything about one party frame: which mission deck row governs it, whether what it
 * holds fits that row, how a row fills it, and how it is written to and read from text. The
 * governing row is not stored but looked up from the deck id and the display order, so both must
 * be set before a condition question means anything. Set-up writes those two first, then puts a
 * guest, a summoner, an owned unit or a closed mark in the frame by condition type. The validity
 * checks later judge the ids and flags left behind.
 */
#include <algorithm>

#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "master/MissionDeckMst.h"
#include "master/UnitMst.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

const std::string& playerID() { return UserInfo::shared()->getUserID(); }

// Only units of the player's list: a frame of a unit or series condition
// never holds a summoner's copy.
UserUnitInfo* listUnit(const std::string& userUnitID) {
    // An empty id and an id the list lacks both come back as null. A caller that must tell them
    // apart tests the id first, as the series check does.
    if (userUnitID.empty()) return nullptr;
    return UserUnitInfoList::shared()->getListObjectWithUserUnitID(userUnitID);
}

// Clears the three ids but leaves member type, order, deck id and frame flags, so a frame marked
// closed stays marked.
void empty(UserPartyInfo& record) {
    record.setUserID("");
    record.setUserUnitID("");
    record.setGuestID("");
}

// The player's own unit in the frame.
void holdOwn(UserPartyInfo& record, const std::string& userUnitID) {
    record.setUserID(playerID());
    record.setUserUnitID(userUnitID);
    // Without this a frame that changes from a guest to an own unit would carry both ids.
    record.setGuestID("");
}

// Null means nothing was picked. The call can shorten the list it is given, so pass one that is
// not needed whole afterwards.
UserUnitInfo* pick(UserUnitInfoList::Units& candidates, int functionType) {
    return UserUnitInfoList::SelectUserUnitInfoForAutoPartyEdit(candidates, functionType);
}

}  // namespace

// The clone is a separate autoreleased record: edits to it leave the source alone, and a caller
// that keeps it must take a reference. A null source gives null.
UserPartyInfo* UserPartyInfo::CreateClone(const UserPartyInfo* source) {
    if (!source) return nullptr;
    auto* clone = engine::makeAutoreleased<UserPartyInfo>();
    clone->_frameFlags = source->_frameFlags;
    clone->_userID = source->_userID;
    clone->_userUnitID = source->_userUnitID;
    clone->_memberType = source->_memberType;
    clone->_dispOrder = source->_dispOrder;
    clone->_guestID = source->_guestID;
    clone->_conditionedMissionDeckID = source->_conditionedMissionDeckID;
    return clone;
}

// --- the governing row --------------------------------------------------------------

MissionDeckMst* UserPartyInfo::GetTargetMissionDeckMst() const {
    if (!IsConditionedOfMissionDeckMst()) return nullptr;
    engine::RefVector<MissionDeckMst> rows;
    // Searched afresh on each call, so a new order or deck id changes the governing row at once.
    // The first row at the position wins; null means the frame is free of conditions or its deck
    // has no row there.
    MissionDeckMstList::shared()->MakeMissionDeckMstListByDeckID(rows, _conditionedMissionDeckID);
    for (MissionDeckMst* row : rows) {
        if (row->getPositionNo() == _dispOrder) return row;
    }
    return nullptr;
}

bool UserPartyInfo::IsEqualDispOrderAndPositionNoOfMissionDeckMst(const MissionDeckMst* row) const {
    return row && row->getPositionNo() == _dispOrder;
}

bool UserPartyInfo::conditionIs(int condition) const {
    const MissionDeckMst* row = GetTargetMissionDeckMst();
    // Without a governing row the answer is false, whatever condition is asked about.
    return row && row->getConditionType() == condition;
}

bool UserPartyInfo::IsFriendDispOrder() const {
    const MissionDeckMst* row = GetTargetMissionDeckMst();
    // A row must govern the frame: a free member that merely stands at the friend position does
    // not count.
    return row && row->getPositionNo() == kFriendDispOrder;
}

int UserPartyInfo::GetConditionedUnitID() const {
    const MissionDeckMst* row = GetTargetMissionDeckMst();
    return row ? row->getUnitID() : 0;
}

// --- validity -----------------------------------------------------------------------

bool UserPartyInfo::IsValidConditionedFrameOfTypeUnitSeriesOrUnitID() const {
    const MissionDeckMst* row = GetTargetMissionDeckMst();
    if (!row) return true;
    const int target = row->getUnitID();
    switch (row->getConditionType()) {
    case 4: {
        const UserUnitInfo* unit = listUnit(_userUnitID);
        // An empty frame passes, and so does an id the player's list lacks; a listed unit with
        // another unit id fails.
        return !unit || unit->getUnitID() == target;
    }
    case 5: {
        if (_userUnitID.empty()) return true;
        const UserUnitInfo* unit = listUnit(_userUnitID);
        // Unlike the unit condition above, a held id that the list lacks fails here.
        if (!unit) return false;
        const UnitMst* own = UnitMstList::shared()->getObject(unit->getUnitID());
        const UnitMst* wanted = UnitMstList::shared()->getObject(target);
        // Series ids alone are compared, so rarity plays no part in this check.
        return own && wanted && own->getSeriesID() == wanted->getSeriesID();
    }
    default:
        return false;
    }
}

bool UserPartyInfo::IsValidConditionedFrame(int functionType) const {
    const MissionDeckMst* row = GetTargetMissionDeckMst();
    if (!row) return true;
    switch (row->getConditionType()) {
    case 1:
        return isGuest();
    case 2:
        // The unit id is not looked at: this tells who fills the frame, not whether the unit still
        // exists.
        return !isGuest() && !isSummoner() && !isClosed();
    case 3:
        return isClosed() || isSummoner();
    default:
        break;
    }
    // Settles types 4 and 5. For 6 and 9 it gives false, so they are judged in the switch below,
    // where a failed 4 or 5 ends in the default.
    if (IsValidConditionedFrameOfTypeUnitSeriesOrUnitID()) return true;
    switch (row->getConditionType()) {
    case 6:
        if (isGuest()) return true;
        return !_userUnitID.empty() &&
               UserUnitInfoList::shared()->getObjectWithUserUnitID(_userUnitID, functionType) != nullptr;
    case 9:
        return isClosed();
    default:
        return false;
    }
}

bool UserPartyInfo::IsMeetConditionMissionDeckMst(const UserUnitInfo* unit) const {
    const MissionDeckMst* row = GetTargetMissionDeckMst();
    // Judges a candidate unit rather than the one held. The row is tested before the unit, so a
    // free frame accepts even null while a governed one refuses it.
    if (!row) return true;
    if (!unit) return false;
    const int target = row->getUnitID();
    const bool givenByRow = (unit->getDeckFlags() & UserUnitInfo::kDeckGivenByRow) != 0;
    switch (row->getConditionType()) {
    case 1:
        return givenByRow;
    case 2:
        return !unit->isSummoner() && !givenByRow;
    case 3:
        return isClosed() || (unit->isSummoner() && unit->getUserUnitID() == UserUnitInfo::userUnitIDOf(target));
    case 4:
        return unit->IsOwnedUnit() && unit->getUnitID() == target;
    case 5: {
        if (unit->isSummoner() || !unit->IsOwnedUnit()) return false;
        const UnitMst* wanted = UnitMstList::shared()->getObject(target);
        if (!wanted) return true;
        UnitMstList::SeriesList series;
        UnitMstList::shared()->MakeListOfSeries(series, wanted->getSeriesID(), wanted->getRare());
        return std::any_of(series.begin(), series.end(),
                           [unit](const UnitMst* u) { return u->getUnitID() == unit->getUnitID(); });
    }
    case 6: {
        if (!isGuest()) return unit->IsOwnedUnit();
        const UnitMst* guest = UnitMstList::shared()->getObject(text_numbers::readInt(_guestID));
        return guest && guest->getUnitID() == target;
    }
    case 9:
        return true;
    default:
        return false;
    }
}

// --- set-up from a row ----------------------------------------------------------------

bool UserPartyInfo::UpdateFromMissionDeckMst(const MissionDeckMst* row, int functionType) {
    // False for a null row or one of another position, so a caller can offer rows in turn until
    // one is taken.
    if (!IsEqualDispOrderAndPositionNoOfMissionDeckMst(row)) return false;
    return SetupUserPartyInfoFromMissionDeckMst(this, row, functionType);
}

bool UserPartyInfo::SetupUserPartyInfoFromMissionDeckMst(UserPartyInfo* record, const MissionDeckMst* row,
                                                         int functionType) {
    if (!record || !row) return false;
    // These three are written before the condition is read, and they stay written even when an
    // unknown condition type returns false. They tie the record to its governing row.
    record->setMemberType(row->getRole());
    record->setDispOrder(row->getPositionNo());
    record->SetConditionedMissionDeckID(row->getDeckID());
    const int target = row->getUnitID();
    UserUnitInfoList* units = UserUnitInfoList::shared();
    switch (row->getConditionType()) {
    case 6:
        record->addFrameFlag(kFrameGuestOrOwnSetUp);
        // The player's own choice, or the guest already there, stays.
        if (record->isGuest() || record->hasFrameFlag(kFrameSetByHand)) return true;
        [[fallthrough]];
    case 1:
        record->setUserID("");
        record->setUserUnitID("");
        // For target 105 the guest id becomes "105" and both player ids are empty.
        record->setGuestID(std::to_string(target));
        return true;
    case 3:
        if (UserSummonerInfoList::shared()->getObject(target, functionType)) {
            record->addFrameFlag(kFrameSummoner);
            holdOwn(*record, UserUnitInfo::userUnitIDOf(target));
            return true;
        }
        [[fallthrough]];  // a summoner the player lacks closes the frame
    case 9:
        // Replaces the role copied from the row, so a closed frame does not keep the lead.
        record->setMemberType(1);
        record->addFrameFlag(kFrameClosed);
        empty(*record);
        return true;
    case 4: {
        const UserUnitInfo* current = listUnit(record->getUserUnitID());
        // A matching unit is kept: with target 300, a held unit of unit id 300 stays, and a pick
        // is made just for an empty frame or another unit.
        if (!current || current->getUnitID() != target) {
            UserUnitInfoList::Units candidates;
            units->MakeUserUnitInfoListByUnitID(candidates, target, false);
            const UserUnitInfo* chosen = pick(candidates, functionType);
            if (!chosen) {
                // Owning no such unit still counts as set up: the frame keeps its position, holds
                // nothing, and the result is true.
                empty(*record);
                return true;
            }
            record->setUserUnitID(chosen->getUserUnitID());
        }
        holdOwn(*record, record->getUserUnitID());
        return true;
    }
    case 5: {
        UserUnitInfoList::Units candidates;
        units->MakeUserUnitInfoListByUnitID(candidates, target, true);
        const std::string& held = record->getUserUnitID();
        // Checked before the id is cleared, so that a unit already chosen from the series survives
        // a repeated set-up.
        const bool keeps = std::any_of(candidates.begin(), candidates.end(),
                                       [&held](const UserUnitInfo* u) { return u->getUserUnitID() == held; });
        if (keeps) return true;
        record->setUserUnitID("");
        if (const UserUnitInfo* chosen = pick(candidates, functionType)) holdOwn(*record, chosen->getUserUnitID());
        return true;
    }
    case 2:
        // Nothing is picked for the player here; the record keeps the ids it has, and a new one
        // stays without a unit.
        return true;
    default:
        return false;
    }
}

// --- texts --------------------------------------------------------------------------

std::string UserPartyInfo::makeGustIDOfBattleUnit() const { return std::to_string(_dispOrder) + "_" + _guestID; }

void UserPartyInfo::MakeStringOfGuestUserUnitIDPUnitInfoForSendServer(std::string& out) const {
    out = isGuest() ? "N_" + _guestID : _userUnitID;
}

void UserPartyInfo::MakeStringOfPUnitInfoForSendServer(std::string& out, const std::string& prefix) const {
    // A skipped frame leaves out as it was, so a caller can notice the skip only if it knows what
    // out held before.
    if (isClosed() || IsFriendDispOrder()) return;
    if (IsConditionedTypeUnitSeriesOrUnitID() && _userUnitID.empty()) return;
    std::string unitPart;
    MakeStringOfGuestUserUnitIDPUnitInfoForSendServer(unitPart);
    // With an empty prefix, type 1 and order 2, guest 105 gives "1:2:N_105" and own unit 88 gives
    // "1:2:88". The prefix is joined on without a separator.
    out = prefix + std::to_string(_memberType) + ":" + std::to_string(_dispOrder) + ":" + unitPart;
}

void UserPartyInfo::MakePartyInfoListFromMemberText(const std::string& text, engine::RefVector<UserPartyInfo>& out) {
    // Reads text such as "0:0:88,1:2:N_105" and appends to out without clearing it. A malformed
    // entry is skipped alone; the entries after it are still read.
    text_lists::forEachPiece(text, ",", [&out](std::string_view entry) {
        const std::vector<std::string> parts = text_lists::splitKeepEmpty(entry, ":");
        if (parts.size() < 3) return;
        // A type or order that is no number would read as the leader's 0.
        int memberType = 0;
        int dispOrder = 0;
        if (!text_numbers::readWholeInt(parts[0], &memberType) || !text_numbers::readWholeInt(parts[1], &dispOrder))
            return;
        const std::vector<std::string> unitPart = text_lists::splitKeepEmpty(parts[2], "_");
        const bool guest = unitPart.front() == "N";
        // A guest entry that names no guest, or an own one without a unit id,
        // would become an empty frame.
        if (guest && (unitPart.size() < 2 || unitPart[1].empty())) return;
        if (!guest && unitPart.front().empty()) return;
        engine::RefPtr<UserPartyInfo> member = engine::adoptRef(new UserPartyInfo());
        member->setMemberType(memberType);
        member->setDispOrder(dispOrder);
        if (guest) {
            member->setGuestID(unitPart[1]);
        } else {
            member->setUserUnitID(unitPart.front());
        }
        // The text carries no player id or deck id, so this call sets neither and does not tie the
        // member to a mission row.
        out.pushBack(member.get());
    });
}
