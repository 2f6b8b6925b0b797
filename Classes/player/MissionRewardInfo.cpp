/*
 * Turns the reply's delimited texts into result fields and answers questions about the finished
 * mission. The texts share one shape, entries split at "," and then at ":", but each reader treats
 * short entries and repeats in its own way. The level and challenge checks also consult the shared
 * team record and challenge table, so their answers depend on what those hold at the time of the
 * call.
 */
#include "player/MissionRewardInfo.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "player/UserTeamInfo.h"

namespace {

// "index:value" entries into map, stopping at the first short entry.
void readPartyMap(const std::string& text, std::map<int, int>& map) {
    map.clear();
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        // Entries before the short one stay: "0:3,1:5,2" gives 0→3 and 1→5. A repeated index keeps
        // its last value.
        if (parts.size() < 2) break;
        map[mst_convert::from<int>(parts[0])] = mst_convert::from<int>(parts[1]);
    }
}

bool anySummoner(const MissionRewardInfo::UnitMap& units) {
    return std::any_of(units.begin(), units.end(), [](const auto& entry) { return entry.second->isSummoner(); });
}

}  // namespace

void MissionRewardInfo::init() {
    // Both values are copied out before the whole object is overwritten, then put back.
    const std::string statusPoint = m_UnitsStatusPoint;
    const int dia = m_Dia;
    *this = MissionRewardInfo();
    m_UnitsStatusPoint = statusPoint;
    m_Dia = dia;
}

bool MissionRewardInfo::getLvupFlg() const {
    if (m_BeforeLv == 0) return false;
    // Compares with the live team level, not the stored latest level, so the team record must
    // already be updated.
    return m_BeforeLv < UserTeamInfo::shared()->getLv();
}

bool MissionRewardInfo::enableReinFriendRequest() const {
    return std::any_of(m_ReinFriendTypes.begin(), m_ReinFriendTypes.end(), [](int t) { return t == 0 || t == 3; });
}

int MissionRewardInfo::getMissionChallengeNum() const {
    return static_cast<int>(MissionChallengeMstList::shared()->getObjectList(m_ClearMissionID).size());
}

bool MissionRewardInfo::isSummonerInPt() const { return anySummoner(m_BeforeUnits) || anySummoner(m_MyUnitReinInfo); }

void MissionRewardInfo::setPartyDeckNo(const std::string& text) { readPartyMap(text, m_PartyDeckNo); }

void MissionRewardInfo::setPartyFuncType(const std::string& text) { readPartyMap(text, m_PartyFuncType); }

void MissionRewardInfo::readRewardList(const std::string& text) {
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        // A short entry is skipped here and reading goes on. Kinds the text does not name keep
        // their earlier amounts, and a repeated kind overwrites rather than adds.
        if (parts.size() < 2) continue;
        const int amount = mst_convert::from<int>(parts[1]);
        switch (mst_convert::from<int>(parts[0])) {
            case 30: m_Zod = amount; break;
            case 32: m_SP = amount; break;
            case 70: m_IncExp = amount; break;
            case 71: m_UnitExp = amount; break;
            default: break;
        }
    }
}

int MissionRewardInfo::readUnitQBExp(const std::string& text, const std::string& userUnitID) {
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        // Ids are compared as text, so "07" does not match "7".
        if (parts.size() >= 2 && parts[0] == userUnitID) return mst_convert::from<int>(parts[1]);
    }
    return 0;
}

float MissionScoreResult::timeSeconds(const std::string& text) {
    const std::vector<std::string> parts = CommonUtils::split(text, ":");
    if (parts.size() < 2) return mst_convert::from<float>(text);
    // "1:30.5" gives 1 * 60 + 30.5 = 90.5.
    return mst_convert::from<float>(parts[0]) * 60.0f + mst_convert::from<float>(parts[1]);
}
