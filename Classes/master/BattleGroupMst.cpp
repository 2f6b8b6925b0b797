/*
 * Finds waves, monster groups, monster parts and special-battle settings by scanning their lists,
 * and reads the position text of a screen background. Single-row lookups give the first match in
 * list order, while list lookups gather the matches into a new vector in that same order. A wave's
 * monster group id is the text that leads on to its rows in the monster group and parts lists.
 */
#include "master/BattleGroupMst.h"

#include <vector>

#include "common/CommonUtils.h"
#include "master/MstShapes.h"

void BgMst::setPos(const std::string& text) {
    const std::vector<std::string> parts = CommonUtils::split(text, ",");
    if (parts.size() < 2) return;
    // x keeps its fraction while y is read as an integer and then widened: "1.5,20" gives (1.5,
    // 20).
    _posPoint = engine::Vec2(mst_convert::from<float>(parts[0]), static_cast<float>(mst_convert::from<int>(parts[1])));
}

BattleGroupMst* BattleGroupMstList::getObjectWithMissionID(int missionID, int battleOrder) const {
    return mstFirstOf(*this, [&](const BattleGroupMst& r) {
        return r.getMissionID() == missionID && r.getBattleOrder() == battleOrder;
    });
}

// Counts rows, not distinct battle orders: two rows with the same mission and order count as 2,
// though getObjectWithMissionID reaches only the first.
int BattleGroupMstList::getCount(int missionID) const { return static_cast<int>(getList(missionID).size()); }

engine::RefVector<BattleGroupMst> BattleGroupMstList::getList(int missionID) const {
    engine::RefVector<BattleGroupMst> out;
    for (BattleGroupMst* r : *this) {
        if (r->getMissionID() == missionID) out.pushBack(r);
    }
    return out;
}

BattleGroupMst* BattleGroupMstList::getObjectWithBattleGroupID(const std::string& id) const {
    return mstFirstOf(*this, [&](const BattleGroupMst& r) { return r.getBattleGroupID() == id; });
}

BattleGroupMst* BattleGroupMstList::getObjectWithBattleMonsterGroupID(const std::string& id) const {
    return mstFirstOf(*this, [&](const BattleGroupMst& r) { return r.getBattleMonsterGroupID() == id; });
}

engine::RefVector<BattleMonsterGroupMst> BattleMonsterGroupMstList::getList(const std::string& groupID) const {
    engine::RefVector<BattleMonsterGroupMst> out;
    for (BattleMonsterGroupMst* r : *this) {
        if (r->getBattleMonsterGroupID() == groupID) out.pushBack(r);
    }
    return out;
}

bool BattleMonsterGroupMstList::contains(const std::string& groupID) const { return !getList(groupID).empty(); }

BattleMonsterGroupPartsMst* BattleMonsterGroupPartsMstList::getObjectID(const std::string& groupID,
                                                                        int monsterID) const {
    return mstFirstOf(*this, [&](const BattleMonsterGroupPartsMst& r) {
        return r.getBattleMonsterGroupID() == groupID && r.getMonsterID() == monsterID;
    });
}

// Null for a wave without a row, so test the result before use.
BattleSpInfoMst* BattleSpInfoMstList::getObjectWithMissionID(int missionID, int battleOrder) const {
    return mstFirstOf(*this, [&](const BattleSpInfoMst& r) {
        return r.getMissionID() == missionID && r.getBattleOrder() == battleOrder;
    });
}
