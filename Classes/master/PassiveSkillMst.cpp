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

void LeaderSkillMst::setPassiveSkillIDList(const std::string& text) {
    for (int id : mst_convert::intList(text)) addPassiveSkillID(id);
}

std::string LeaderSkillMst::GetSkillName(const LeaderSkillMst* record) {
    if (!record) return MstFixedTexts::get("NO_LEADER_SKILL");
    return record->getLeaderSkillName();
}

const MstKeyTable<LeaderSkillMst>& LeaderSkillMstList::keyTable() {
    static const MstKeyTable<LeaderSkillMst> table{
        "F_LEADER_SKILL_MST",
        "4dE8UKcw",
        {
            {"oS3kTZ2W", &LeaderSkillMst::setLeaderSkillID},
            {"dJPf9a5v", &LeaderSkillMst::setLeaderSkillName},
            {"JBuIF57S", &LeaderSkillMst::setPassiveSkillIDList},
            {"qp37xTDh", &LeaderSkillMst::setDescription},
        },
    };
    return table;
}

// --- activation conditions ---------------------------------------------------

const MstKeyTable<ActivateCondMst>& ActivateCondMstList::keyTable() {
    static const MstKeyTable<ActivateCondMst> table{
        "F_ACTIVATE_COND_MST",
        "wCZ9cE5V",
        {
            {"XbK4GA3J", &ActivateCondMst::setActivateCondID},
            {"Ga6qSJr0", &ActivateCondMst::setCondType},
            {"q7Nit8JW", &ActivateCondMst::setCondValue},
            {"qp37xTDh", &ActivateCondMst::setCondText},
        },
    };
    return table;
}

// --- passive groups ----------------------------------------------------------

void PassiveSkillGroupMst::setActivateCondList(const std::string& text) {
    for (const std::string& piece : mst_convert::pieces(text)) _activateCondList.push_back(piece);
}

void PassiveSkillGroupMst::setPassiveSkillList(const std::string& text) {
    for (int id : mst_convert::intList(text)) addPassiveSkill(id);
}

bool PassiveSkillGroupMst::isActive(const CondTest& test) const {
    const ActivateCondMstList* conds = ActivateCondMstList::shared();
    auto holds = [&](int condID) {
        const ActivateCondMst* cond = conds->getObject(condID);
        return cond && test && test(*cond);
    };
    bool counted = false;
    bool result = true;
    for (const std::string& piece : _activateCondList) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        int kind = 0;
        int condID = 0;
        // "1:abc" is no condition 0: a piece that is not two integers is skipped.
        if (parts.size() != 2 || !decimalInt(parts[0], &kind) || !decimalInt(parts[1], &condID)) continue;
        if (!counted) {
            counted = true;
            result = holds(condID);
            continue;
        }
        if (kind == 2 && result) return true;
        if (kind == 1 && !result) continue;
        result = holds(condID);
    }
    return result;
}

const MstKeyTable<PassiveSkillGroupMst>& PassiveSkillGroupMstList::keyTable() {
    static const MstKeyTable<PassiveSkillGroupMst> table{
        "F_PASSIVE_SKILL_GROUP_MST",
        "HPfW6Na8",
        {
            {"c3prn4s7", &PassiveSkillGroupMst::setPassiveSkillGroupID},
            {"0nxpBDz2", &PassiveSkillGroupMst::setGroupName},
            {"PEVks0h8", &PassiveSkillGroupMst::setActivateCondList},
            {"qp37xTDh", [](PassiveSkillGroupMst&, const std::string&) {}},  // known, not kept
            {"moWQ30GH", &PassiveSkillGroupMst::setTargetKind},
            {"E19X6kmB", &PassiveSkillGroupMst::setPassiveSkillList},
            {"X4mIT5Lc", &PassiveSkillGroupMst::setCondCheckFlag},
        },
    };
    return table;
}

// --- passive skills ----------------------------------------------------------

PassiveSkillMst::ProcessParam PassiveSkillMst::getExpandProcessParam() const {
    ProcessParam p;
    p.processID = _processID;
    p.valueList = mst_convert::intList(_processParamText);
    return p;
}

const MstKeyTable<PassiveSkillMst>& PassiveSkillMstList::keyTable() {
    static const MstKeyTable<PassiveSkillMst> table{
        "F_PASSIVE_SKILL_MST",
        "W7g9LvjE",
        {
            {"9Wptn0GK", &PassiveSkillMst::setPassiveSkillID},
            {"moWQ30GH", &PassiveSkillMst::setTargetKind},
            {"hjAy9St3", &PassiveSkillMst::setProcessID},
            {"2Smu5Mtq", &PassiveSkillMst::setProcessParamText},
            {"qp37xTDh", &PassiveSkillMst::setDescription},
        },
    };
    return table;
}

// --- alternate skills --------------------------------------------------------

const MstKeyTable<AltSkillMst>& AltSkillMstList::keyTable() {
    static const MstKeyTable<AltSkillMst> table{
        "F_ALT_SKILL_MST",
        "PVynHZ62",
        {
            {"87QfrIyR", &AltSkillMst::setAltSkillID},
            {"c4jha2kR", &AltSkillMst::setAltSkillName},
            {"8x0g5wMc", &AltSkillMst::setAltType},
            {"bZvIV59z", &AltSkillMst::setAltParam},
            {"fUKbaT28", &AltSkillMst::setAltPoint},
            {"LzrMm2t8", mst_field::flagOne(&AltSkillMst::setRepeatFlag)},
        },
    };
    return table;
}

const MstKeyTable<AltSkillExplainMst>& AltSkillExplainMstList::keyTable() {
    static const MstKeyTable<AltSkillExplainMst> table{
        "F_ALT_SKILL_EXPLAIN_MST",
        "L89JqeTy",
        {
            {"87QfrIyR", &AltSkillExplainMst::setAltSkillID},
            {"3pBmwuD0", &AltSkillExplainMst::setExplainText1},
            {"wLr0C2UG", &AltSkillExplainMst::setExplainText2},
        },
    };
    return table;
}

// --- arms skills -------------------------------------------------------------

void ArmsSkillMst::setPassiveSkillIDList(const std::string& text) {
    for (int id : mst_convert::intList(text)) addPassiveSkillID(id);
}

const MstKeyTable<ArmsSkillMst>& ArmsSkillMstList::keyTable() {
    static const MstKeyTable<ArmsSkillMst> table{
        "F_ARMS_SKILL_MST",
        "2bNh4JTB",
        {
            {"3L9SmG6b", &ArmsSkillMst::setArmsSkillID},
            {"gvT2ds0Q", &ArmsSkillMst::setSortValue},
            {"nm1USVcx", &ArmsSkillMst::setArmsValue1},
            {"0nxpBDz2", &ArmsSkillMst::setArmsSkillName},
            {"outas79f", &ArmsSkillMst::setArmsValue2},
            {"yu18xScw", &ArmsSkillMst::setArmsValue3},
            {"7ofj5xa1", &ArmsSkillMst::setRare},
            {"JBuIF57S", &ArmsSkillMst::setPassiveSkillIDList},
            {"qp37xTDh", &ArmsSkillMst::setDescription},
            {"H49qP1tw", &ArmsSkillMst::setArmsValue4},
            {"97yTNbfr", &ArmsSkillMst::setIconID},
            {"43sXhoyB", &ArmsSkillMst::setNeedSwitchID},
            {"75AdZYih", &ArmsSkillMst::setHideSwitchInfo},
            {"V2k0ygRY", &ArmsSkillMst::setOpenSwitchInfo},
        },
    };
    return table;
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
