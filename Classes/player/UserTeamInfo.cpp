/*
 * Holds the player's team record and derives capacities, titles and support slots from it. Titles
 * and support units come in as text; their setters keep the text unchanged and rebuild the parsed
 * form beside it. Capacities are instead worked out on each call from the current level's row, so
 * a new level or addition shows at once. The CSV functions turn parsed forms back into text, and
 * reset returns the one shared object to its start values in place.
 */
#include "player/UserTeamInfo.h"

#include <algorithm>
#include <climits>

#include "master/ColorMst.h"
#include "master/SystemMst.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

UserTeamInfo* UserTeamInfo::shared() {
    // Lives for the process; its one reference is never given up.
    static UserTeamInfo* instance = new UserTeamInfo();
    return instance;
}

namespace {

// The level's row value plus the addition, 0 without a row. The row comes
// from the master file and the addition from a reply: summed wide and held to
// int's range, so no pair of them wraps.
int capacity(int lv, int (TeamLvMst::*value)() const, int addition) {
    const TeamLvMst* row = TeamLvMstList::shared()->getObject(lv);
    if (!row) return 0;
    const long long sum = static_cast<long long>((row->*value)()) + addition;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// The non-empty pieces of a support text, each cut at its first ":" (the
// second half "" and hasColon false for a piece without one).
struct ReinPiece {
    std::string type;
    std::string userUnitID;
    bool hasColon;
};

std::vector<ReinPiece> reinPieces(const std::string& text) {
    std::vector<ReinPiece> out;
    for (const std::string& piece : CommonUtils::parseList(text, ",")) {
        const size_t colon = piece.find(':');
        if (colon == std::string::npos) {
            out.push_back({piece, std::string(), false});
        } else {
            // Only the first colon cuts: "1:a:b" gives type "1" and id "a:b".
            out.push_back({piece.substr(0, colon), piece.substr(colon + 1), true});
        }
    }
    return out;
}

}  // namespace

// Parsing an empty text fills the fixed slots with "0", so the map is complete before any support
// text is set.
UserTeamInfo::UserTeamInfo() : _titleColorID(ColorMstList::getDefaultColorID()) { setReinInfoAtMapData(""); }

int UserTeamInfo::getMaxUnitCnt() const { return capacity(_lv, &TeamLvMst::getUnitCnt, _extUnitCnt); }
int UserTeamInfo::getMaxFriendCnt() const { return capacity(_lv, &TeamLvMst::getFriendCnt, _extFriendCnt); }
int UserTeamInfo::getMaxArmsCnt() const { return capacity(_lv, &TeamLvMst::getArmsCnt, _extArmsCnt); }
int UserTeamInfo::getMaxFrame() const { return capacity(_lv, &TeamLvMst::getItemFrame, _extItemFrame); }
int UserTeamInfo::getMaxSphereItemCnt() const { return capacity(_lv, &TeamLvMst::getSphereCnt, _extSphereCnt); }

void UserTeamInfo::setTitleInfo(const std::string& text) {
    _titleInfo = text;
    setTitleInfoAtVectorData(text);
}

// Called directly, this changes the id list only and leaves the stored text as it was;
// setTitleInfo keeps both in step.
void UserTeamInfo::setTitleInfoAtVectorData(const std::string& text) {
    _titleList.clear();
    for (const std::string& piece : CommonUtils::split(text, ",")) {
        // "3,,8" gives 3 and 8; without the test the gap would add a title of its own.
        if (!piece.empty()) _titleList.push_back(text_numbers::readInt(piece));
    }
}

std::string UserTeamInfo::convertTitleInfoCSV(const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ",";
        out += std::to_string(list[i]);
    }
    return out;
}

void UserTeamInfo::setReinInfo(const std::string& text) {
    _reinInfo = text;
    setReinInfoAtMapData(text);
}

std::map<int, std::string> UserTeamInfo::reinSlotMap(const std::string& text) {
    std::map<int, std::string> slots;
    int typeTenSeen = 0;
    bool first = true;
    // For "1:55,10:61,10:62,1:70", slot 1 gets 55, slots 10 and 11 get 61 and 62, the second type
    // 1 is dropped, and slots 2, 3 and 12 end as "0".
    for (const ReinPiece& piece : reinPieces(text)) {
        // An empty id is skipped in the first piece only; in a later piece it is stored as "",
        // which is not the "0" of an empty slot.
        const bool skip = !piece.hasColon || (first && piece.userUnitID.empty());
        first = false;
        if (skip) continue;
        const int type = text_numbers::readInt(piece.type);
        if (type == 1 || type == 2) {
            slots.emplace(type, piece.userUnitID);  // never overwrites
        } else if (type == 10) {
            // The slot depends on how many type 10 pieces came before, so a fourth one lands in
            // slot 13, beyond the fixed slots.
            slots.emplace(10 + typeTenSeen, piece.userUnitID);
            ++typeTenSeen;
        }
    }
    // Must run after the pieces: emplace leaves filled slots alone, but a "0" placed earlier would
    // block the real id.
    for (int slot : {1, 2, 3, 10, 11, 12}) slots.emplace(slot, "0");
    return slots;
}

int UserTeamInfo::getReinUnitCount() const { return static_cast<int>(CommonUtils::parseList(_reinInfo, ",").size()); }

std::vector<std::string> UserTeamInfo::getAllReinUserUnitID() const {
    std::vector<std::string> out;
    // A piece without a colon still adds an entry, an empty id, so the positions match those of
    // getAllReinType.
    for (const ReinPiece& piece : reinPieces(_reinInfo)) out.push_back(piece.userUnitID);
    return out;
}

std::vector<int> UserTeamInfo::getAllReinType() const {
    std::vector<int> out;
    for (const ReinPiece& piece : reinPieces(_reinInfo)) out.push_back(text_numbers::readInt(piece.type));
    return out;
}

int UserTeamInfo::returnReinNumWithReinID(const std::string& userUnitID) const {
    if (userUnitID == "0") return 0;  // the mark of an empty slot names no unit
    // The map runs in ascending order, so an id held by two slots gives the lower one.
    for (const auto& entry : _reinMap) {
        if (entry.second == userUnitID) return entry.first;
    }
    return 0;
}

std::string UserTeamInfo::convertReinInfoCSV(const std::map<int, std::string>& map) {
    std::string out;
    bool written = false;
    // The slot number of a type 10 unit is not written. Slots 1, 10 and 12 holding 55, 61 and 63
    // give "1:55,10:61,10:63", and reading that back puts 63 in slot 11.
    for (const auto& entry : map) {
        if (entry.second == "0") continue;
        if (entry.first == 1 || entry.first == 2) {
            if (written) out += ",";
            out += std::to_string(entry.first) + ":" + entry.second;
            written = true;
        } else if (entry.first >= 10) {
            out += ",10:" + entry.second;
            written = true;
        }
    }
    return out;
}

std::string UserTeamInfo::deleteNewLineMessage(const std::string& text) {
    std::string out = CommonUtils::strReplace(text, "<br>", "");
    out = CommonUtils::strReplace(out, "\n", "");
    return CommonUtils::strReplace(out, "\r", "");
}

void UserTeamInfo::replatceNewLineMessage() { _message = CommonUtils::strReplace(_message, "<br>", "\n"); }

std::string UserTeamInfo::getReplatceNewLineMessage() const {
    // Works on a copy and leaves the comment as it is. Each character is replaced on its own, so
    // "\r\n" becomes two "<br>".
    return CommonUtils::strReplace(CommonUtils::strReplace(_message, "\n", "<br>"), "\r", "<br>");
}

// Fields are listed by hand, so a new member has to be added here too or it keeps its old value.
void UserTeamInfo::reset() {
    // Not by assignment: the one instance is a reference-counted object.
    _lv = 0;
    _lvUpFlg = false;
    _exp = 0;
    _extUnitCnt = _extFriendCnt = _extArmsCnt = _extItemFrame = _extSphereCnt = 0;
    for (int& v : _teamParam) v = 0;
    _summonerHair = 0;
    _summonerSex = 0;
    _titleInfo.clear();
    _titleList.clear();
    _titleColorID = ColorMstList::getDefaultColorID();
    // Goes through the setter so that the slot map is rebuilt as well; clearing the text alone
    // would leave the old units in their slots.
    setReinInfo("");
    _message.clear();
    _profileInfo.clear();
    _profileChangedFlg = false;
    _defaultIconFlg = false;
    _arenaRankID.clear();
    _friendNum = 0;
    _followNum = 0;
    _followerNum = 0;
    _rankupFlg = false;
}
