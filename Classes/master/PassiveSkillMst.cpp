/*
 * Resolves a unit's leader skill and decides whether a passive group applies. The leader lookup
 * goes from the unit or arms row to a skill id and then to the skill table. A group's setters fill
 * its lists from text; isActive later looks up each condition id in the shared condition table and
 * leaves the actual check to the caller's test.
 */
#include "master/PassiveSkillMst.h"

#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "master/MstFixedTexts.h"
#include "master/UnitMst.h"

namespace {

// A whole decimal integer ("-3", "12"); nothing else, no blanks, in range.
bool decimalInt(const std::string& text, int* out) { return text_numbers::readWholeInt(text, out); }

}  // namespace

// --- leader skills -----------------------------------------------------------

std::string LeaderSkillMst::GetSkillName(const LeaderSkillMst* record) {
    // Accepts the null that GetLeaderSkillMstByUnitID can return.
    if (!record) return MstFixedTexts::get("NO_LEADER_SKILL");
    return record->getLeaderSkillName();
}

LeaderSkillMst* LeaderSkillMstList::GetLeaderSkillMstByUnitID(int unitID, bool summoner) {
    int skillID = 0;
    if (summoner) {
        const ArmsMst* arms = ArmsMstList::shared()->getObject(unitID);
        if (!arms) return nullptr;
        skillID = arms->getLeaderSkillID(0);
    } else {
        const UnitMst* mst = UnitMstList::shared()->getObject(unitID);
        if (!mst) return nullptr;
        skillID = mst->getLeaderSkillID(0);
    }
    return shared()->getObject(skillID);
}

// --- passive groups ----------------------------------------------------------

void PassiveSkillGroupMst::setActivateCondList(const std::string& text) {
    // Pieces stay unchecked here; isActive drops the malformed ones.
    for (const std::string& piece : mst_convert::pieces(text)) m_ActivateCondList.push_back(piece);
}

void PassiveSkillGroupMst::setPassiveSkillList(const std::string& text) {
    for (int id : mst_convert::intList(text)) addPassiveSkill(id);
}

bool PassiveSkillGroupMst::isActive(const CondTest& test) const {
    const ActivateCondMstList* conds = ActivateCondMstList::shared();
    bool counted = false;
    bool result = true;
    for (const std::string& piece : m_ActivateCondList) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        int kind = 0;
        int condID = 0;
        // "1:abc" is no condition 0: a piece that is not two integers is skipped.
        if (parts.size() != 2 || !decimalInt(parts[0], &kind) || !decimalInt(parts[1], &condID)) continue;
        // The first well-formed piece's kind is ignored, as there is no earlier result to combine
        // with.
        const bool first = !counted;
        counted = true;
        // Strictly left to right: "1:5,2:7" is active once 5 holds, without testing 7; in
        // "1:5,1:7" both must hold.
        if (!first && kind == 2 && result) return true;
        if (!first && kind == 1 && !result) continue;
        // A condition the table lacks says nothing either way.
        const ActivateCondMst* cond = conds->getObject(condID);
        if (!cond) continue;
        // An empty test function makes a found condition false.
        result = test && test(*cond);
    }
    return result;
}
