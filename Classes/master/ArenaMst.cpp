/*
 * Unpacks the joined texts and combined levels of arena records into their members, and searches
 * the received lists by id. The setters differ on bad input: a malformed reward is skipped alone,
 * while a display text of the wrong length is ignored as a whole.
 */
#include "master/ArenaMst.h"

#include <tuple>

#include "common/CommonUtils.h"

// --- records ---------------------------------------------------------------------

void ArenaRewardMst::createRewardList(const std::string& text) {
    m_RewardList.clear();
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> v = CommonUtils::split(entry, ":");
        // "1:200:5,1:201" gives the single reward {1, 200, 5}.
        if (v.size() != 3) continue;
        m_RewardList.push_back({mst_convert::from<int>(v[0]), mst_convert::from<int>(v[1]), mst_convert::from<int>(v[2])});
    }
}

void ArenaStormDeckMst::tDispInfo::convert(const std::string& text) {
    const std::vector<std::string> values = CommonUtils::split(text, ",");
    // The count test protects the two reads below, which need at least two entries. On a mismatch
    // the earlier texts stay.
    if (count < 2 || values.size() != static_cast<size_t>(count)) return;
    teamLvText = values[0];
    titleText = values[1];
}

void ArenaStormDeckMst::clear() {
    // Carried across the reset, because assigning a fresh record would put the expected count back
    // to 2.
    const int count = m_DispInfo.count;
    *this = ArenaStormDeckMst();
    m_DispInfo.count = count;
}

void ArenaStormUnitMst::setSkillLv(int combined) {
    const MstSkillLevels levels = MstSkillLevels::fromCombined(combined);
    m_QbLv = levels.qb;
    m_SqbLv = levels.sqb;
}

void ArenaStormUnitMst::setHpStatus(const std::string& text) {
    // The pair unpacks in order: base value first, added value second.
    std::tie(m_BaseHp, m_AddHpStP) = mstStatusPair(text);
}

void ArenaStormUnitMst::setAtkStatus(const std::string& text) {
    std::tie(m_BaseAtk, m_AddAtkStP) = mstStatusPair(text);
}

void ArenaStormUnitMst::setDefStatus(const std::string& text) {
    std::tie(m_BaseDef, m_AddDefStP) = mstStatusPair(text);
}

void ArenaStormUnitMst::setMDefStatus(const std::string& text) {
    std::tie(m_BaseMDef, m_AddMDefStP) = mstStatusPair(text);
}

// --- lists -----------------------------------------------------------------------

const ArenaExtraRuleMst* ArenaExtraRuleMstList::findInfo(int ruleID) const {
    for (const ArenaExtraRuleMst& rule : _records) {
        if (rule.getRuleID() == ruleID) return &rule;
    }
    return nullptr;
}

// The copies stay valid after a later reply refills the list, unlike the pointer from findInfo.
std::vector<ArenaStormUnitMst> ArenaStormUnitMstList::findStormUnitList(int stormDeckNo) const {
    std::vector<ArenaStormUnitMst> units;
    for (const ArenaStormUnitMst& unit : _records) {
        if (unit.getStormDeckNo() == stormDeckNo) units.push_back(unit);
    }
    return units;
}
