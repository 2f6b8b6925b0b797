// The party combo table's questions about battle units. The table is
// master data, but what a unit is (its unit id, summoner or pet, master id)
// is battle's, so these members of XQBMstList are defined here; every
// caller sits on this floor or above.
#include "master/XQBMst.h"

#include "battle/BattleUnit.h"
#include "common/CommonUtils.h"

namespace {

enum CondKind { KIND_UNIT = 10, KIND_SUMMONER = 11, KIND_PET = 12 };

struct CondEntry {
    int kind = 0;  // 0: an entry that is not two values, which nothing meets
    int id = 0;
};

// The entries of a combo's condition in order.
std::vector<CondEntry> condEntries(const XQBMst& xqb) {
    std::vector<CondEntry> entries;
    for (const std::string& text : xqb.getActiveCondUnitID()) {
        const std::vector<std::string> parts = CommonUtils::split(text, ":");
        CondEntry entry;
        if (parts.size() == 2) {
            entry.kind = mst_convert::from<int>(parts[0]);
            entry.id = mst_convert::from<int>(parts[1]);
        }
        entries.push_back(entry);
    }
    return entries;
}

// Whether the unit is the member an entry of kind 10, 11 or 12 asks for.
bool isMember(const BattleUnit& unit, const CondEntry& entry) {
    switch (entry.kind) {
    case KIND_UNIT: return unit.getUnitID() == entry.id;
    case KIND_SUMMONER: return unit.isSummonerFlg() && unit.getMstID() == entry.id;
    case KIND_PET: return unit.isPetUnit() && unit.getMstID() == entry.id;
    default: return false;
    }
}

BattleUnit* firstMember(const std::vector<BattleUnit*>& units, const CondEntry& entry) {
    for (BattleUnit* unit : units) {
        if (unit && isMember(*unit, entry)) return unit;
    }
    return nullptr;
}

}  // namespace

bool XQBMstList::isAvailable(const XQBMst* xqb, const std::vector<BattleUnit*>& units, int petID) const {
    if (!xqb) return false;
    for (const CondEntry& entry : condEntries(*xqb)) {
        // The pet entry asks for the pet id given, not for a unit.
        const bool met = entry.kind == KIND_PET ? entry.id == petID : firstMember(units, entry) != nullptr;
        if (!met) return false;
    }
    return true;
}

engine::RefVector<XQBMst> XQBMstList::getAvailabelMst(const std::vector<BattleUnit*>& units, int petID) const {
    engine::RefVector<XQBMst> out;
    for (XQBMst* xqb : *this) {
        if (isAvailable(xqb, units, petID)) out.pushBack(xqb);
    }
    return out;
}

std::vector<BattleUnit*> XQBMstList::getAvailableUnitList(const XQBMst* xqb,
                                                          const std::vector<BattleUnit*>& units) const {
    std::vector<BattleUnit*> members;
    if (!xqb) return members;
    for (const CondEntry& entry : condEntries(*xqb)) {
        if (BattleUnit* unit = firstMember(units, entry)) members.push_back(unit);
    }
    return members;
}
