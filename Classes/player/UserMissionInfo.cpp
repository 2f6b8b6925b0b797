/*
 * Gathers a mission's parties, decks, reinforcements and bonuses, then turns them into the texts
 * and numbers of the start request. The setters for decks and reinforcements register their party
 * index, and create reads that list to decide between the single-party and the multi-party form.
 * Parties, reinforcement ids and the campaign bonus must therefore be set before create runs. The
 * rest keeps the running mission's serial id and death count, and answers questions about missions
 * already played.
 */
#include "player/UserMissionInfo.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "player/MissionDropInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserState.h"

namespace {

// Uses find, so asking about a party without an entry adds nothing to the map.
std::string textOf(const std::map<int, std::string>& map, int partyIndex) {
    auto it = map.find(partyIndex);
    return it == map.end() ? std::string() : it->second;
}

}  // namespace

// --- parties -------------------------------------------------------------------

void UserMissionInfo::AddPartyIndex(int index) {
    // Finds the first index not below the new one: with 1 and 3 held, 2 goes in before 3, and a
    // second 2 finds itself and is dropped. IsExistPartyIndex relies on this order for its binary
    // search.
    auto at = std::lower_bound(_partyIndexes.begin(), _partyIndexes.end(), index);
    if (at == _partyIndexes.end() || *at != index) _partyIndexes.insert(at, index);
}

bool UserMissionInfo::IsExistPartyIndex(int index) const {
    return std::binary_search(_partyIndexes.begin(), _partyIndexes.end(), index);
}

// The reinforcement maps stay filled; ClearReinUserInfo empties those.
void UserMissionInfo::ClearPartyIndexList() {
    _partyIndexes.clear();
    _deckNos.clear();
}

int UserMissionInfo::getDeckNoAtIndex(int i) const {
    return i >= 0 && static_cast<size_t>(i) < _partyIndexes.size() ? _partyIndexes[static_cast<size_t>(i)] : 0;
}

void UserMissionInfo::setReinUserID(const std::string& id, int partyIndex) {
    AddPartyIndex(partyIndex);
    _reinUserIDs[partyIndex] = id;
}

void UserMissionInfo::setReinUserUnitID(const std::string& id, int partyIndex) {
    AddPartyIndex(partyIndex);
    _reinUserUnitIDs[partyIndex] = id;
}

std::string UserMissionInfo::getReinUserID(int partyIndex) const { return textOf(_reinUserIDs, partyIndex); }

std::string UserMissionInfo::getReinUserUnitID(int partyIndex) const { return textOf(_reinUserUnitIDs, partyIndex); }

void UserMissionInfo::ClearReinUserInfo() {
    _reinUserIDs.clear();
    _reinUserUnitIDs.clear();
}

void UserMissionInfo::MakeReinUserUnitIDList(std::vector<std::string>& out) const {
    for (const auto& entry : _reinUserUnitIDs) out.push_back(entry.second);
}

void UserMissionInfo::setDeckNo(int deckNo, int partyIndex) {
    AddPartyIndex(partyIndex);
    _deckNos[partyIndex] = deckNo;
}

int UserMissionInfo::getDeckNo(int partyIndex) {
    // Reading can change the parties: with only party 1 held, asking for party 2 adds it, and
    // IsMultiParty becomes true.
    if (_deckNos.find(partyIndex) == _deckNos.end()) setDeckNo(0, partyIndex);
    return _deckNos[partyIndex];
}

void UserMissionInfo::ParseDeckNo(const std::string& text) {
    // Only the deck numbers are dropped; party indexes added earlier stay. "4,7" then gives party
    // 1 deck 4 and party 2 deck 7.
    _deckNos.clear();
    if (text.empty()) return;  // no decks, and no party joins
    int partyIndex = 1;
    for (const std::string& piece : CommonUtils::split(text, ",")) setDeckNo(mst_convert::from<int>(piece), partyIndex++);
}

// --- texts ---------------------------------------------------------------------

std::string UserMissionInfo::campaignText(int bonusID, float rate) {
    if (bonusID == 0) return std::string();
    std::ostringstream out;
    // The stream drops trailing zeros: bonus 3 gives "3:1.5" at rate 1.5 and "3:2" at rate 2.
    out << bonusID << ":" << rate;
    return out.str();
}

void UserMissionInfo::setBoostItemCvs(const std::string& ids) {
    // Cleared before the empty check, so empty ids also remove the earlier boost items. "12,15"
    // becomes "12:1,15:1".
    _boostItemText.clear();
    if (ids.empty()) return;
    for (const std::string& id : CommonUtils::split(ids, ",")) {
        if (!_boostItemText.empty()) _boostItemText += ",";
        _boostItemText += id + ":1";
    }
}

std::vector<int> UserMissionInfo::getBoostItemCvsID() const {
    std::vector<int> ids;
    if (_boostItemText.empty()) return ids;
    for (const std::string& entry : CommonUtils::split(_boostItemText, ","))
        ids.push_back(mst_convert::from<int>(CommonUtils::split(entry, ":")[0]));
    return ids;
}

std::vector<int> UserMissionInfo::getBoostItemCvsNum() const {
    std::vector<int> counts;
    if (_boostItemText.empty()) return counts;
    for (const std::string& entry : CommonUtils::split(_boostItemText, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        // An entry without a ":" part counts as 0 instead of being skipped, so each count keeps
        // the same position as its id in getBoostItemCvsID.
        counts.push_back(parts.size() < 2 ? 0 : mst_convert::from<int>(parts[1]));
    }
    return counts;
}

const std::string& UserMissionInfo::getMissionText(int n) const {
    // The result is a reference, so the empty text has to outlive the call.
    static const std::string none;
    return n >= 1 && n <= 3 ? _texts[n - 1] : none;
}

// --- the start request ----------------------------------------------------------

void UserMissionInfo::create(int functionType, int deckKind, int areaID) {
    UserState* state = UserState::shared();
    _missionID = state->getLastMissionID();
    _functionType = functionType;
    _deckKind = deckKind;
    // The preparation screens set every party's deck of a multi-party mission.
    if (_partyIndexes.size() == 1) _deckNos[1] = UserActualInfoList::shared()->getActiveDeckNum(_functionType, areaID, 1);
    _campaignText = campaignText(_campaignBonusID, _campaignRate);

    // Both ids of the party must lead to a record; without one its text is empty.
    auto csvOf = [this](int partyIndex) {
        ReinforcementInfo* rein =
            ReinforcementInfoList::shared()->getObjectWithUserID(getReinUserID(partyIndex), getReinUserUnitID(partyIndex));
        return rein ? rein->getCsv() : std::string();
    };
    _reinText.clear();
    if (IsMultiParty()) {
        for (size_t i = 0; i < _partyIndexes.size(); ++i) {
            // The separator is written even next to an empty text, so each piece keeps its party's
            // place: with parties 1 and 2 and a helper only for 2, the text starts with "|".
            if (i > 0) _reinText += "|";
            _reinText += csvOf(_partyIndexes[i]);
        }
    } else {
        _reinText = csvOf(1);
    }

    setBoostItemCvs(MissionBoostItemInfo::shared()->getBoostItemUseList());
    // Limited before the cast, so a seed outside the int range becomes the nearest limit instead
    // of wrapping.
    _randomSeed = static_cast<int>(std::clamp<long long>(state->getFixRandomSeed(), INT_MIN, INT_MAX));
}

// --- the running mission ------------------------------------------------------------

void MissionInfo::setMissionSerialID(const std::string& text) {
    _serialID = std::to_string(text_numbers::readInt64(text));
}

void MissionInfo::incUnitDeadCnt(int n) {
    // The sum is formed in 64 bits because an int overflow would be undefined; at INT_MAX, adding
    // 1 leaves the count there. A negative n lowers the count, and nothing stops it at 0.
    _deadCount = static_cast<int>(std::clamp<long long>(static_cast<long long>(_deadCount) + n, INT_MIN, INT_MAX));
}

// --- history ----------------------------------------------------------------------

UserClearMissionInfoList* UserClearMissionInfoList::shared() {
    static UserClearMissionInfoList* instance = new UserClearMissionInfoList();
    return instance;
}

bool UserClearMissionInfoList::IsClearMission(int missionID) const {
    const UserClearMissionInfo* info = isExist(missionID) ? getObject(missionID) : nullptr;
    // A record alone means the mission was played; it counts as cleared once its clear text is
    // filled.
    return info && !info->getClearText().empty();
}

bool UserClearMissionInfoList::isClearChallenge(int missionID, int challengeID) const {
    if (!isExist(missionID)) return false;
    for (const std::string& id : CommonUtils::split(getObject(missionID)->getClearChallengeIds(), ",")) {
        // Empty pieces are passed over before the conversion, so a mission without cleared
        // challenges matches no id. The rest compare as numbers, not as text.
        if (!id.empty() && mst_convert::from<int>(id) == challengeID) return true;
    }
    return false;
}

UserMissionScoreInfoList* UserMissionScoreInfoList::shared() {
    static UserMissionScoreInfoList list;
    return &list;
}
