// The area and mission lists of what is offered now: master tables read
// with the player's switches and schedules, so they are defined on the
// player's floor (declared in master/AreaMst.h and master/MissionMst.h).
#include <algorithm>
#include <set>
#include <vector>

#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "player/ScheduleInfo.h"
#include "player/UserSwitchInfo.h"

namespace {

constexpr int kDungeonType = AreaMst::AREA_TYPE_DUNGEON;
constexpr int kWorldParent = 1;  // the worlds of the world map

// The hide condition not holding, the release condition holding, the schedule open.
template <class R>
bool isOffered(const R& record) {
    // All three tests must pass, so a record whose hide and release conditions both hold is not
    // offered.
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    return !switches->isHideSwitchValid(record.getHideSwitchText()) &&
           switches->isSwitchValid(record.getReleaseSwitchText()) &&
           ScheduleInfoList::shared()->isOpenEnable(record.getScheduleID());
}

// The largest display order of the records test keeps; 0 for none.
template <class Records, class Test>
int largestDispOrder(const Records& records, Test test) {
    // The first kept record sets the value whatever its sign: orders -5 and -2 give -2, where a
    // plain maximum starting from 0 would give 0.
    int largest = 0;
    bool any = false;
    for (const auto* r : records) {
        if (!test(*r)) continue;
        largest = any ? std::max(largest, r->getDispOrder()) : r->getDispOrder();
        any = true;
    }
    return largest;
}

}  // namespace

// --- areas ------------------------------------------------------------------------

engine::RefVector<AreaMst> AreaMstList::getListWithAreaType(int type) const {
    std::vector<AreaMst*> found;
    for (const auto& entry : *this) {
        if (entry.second->IsInAreaType(type) && isOffered(*entry.second)) found.push_back(entry.second);
    }
    // The map's order differs from run to run; ids do not.
    std::sort(found.begin(), found.end(), [](const AreaMst* a, const AreaMst* b) { return a->getAreaID() < b->getAreaID(); });
    engine::RefVector<AreaMst> out;
    for (AreaMst* area : found) out.pushBack(area);
    return out;
}

engine::RefVector<AreaMst> AreaMstList::getActiveList(int type, int parentID) const {
    // The vector type has to be named: a bare {type} would match the int overload better, and this
    // method would call itself without end.
    return getActiveList(std::vector<int>{type}, parentID);
}

engine::RefVector<AreaMst> AreaMstList::getActiveList(const std::vector<int>& types, int parentID) const {
    engine::RefVector<AreaMst> out;
    for (int type : types) {
        for (AreaMst* area : getListWithAreaType(type)) {
            if (area->getParentAreaID() == parentID) out.pushBack(area);
        }
    }
    // Areas arrive grouped by type and, within a type, by id; this one sort orders them across the
    // types. Duplicates are not dropped, so a type listed twice adds its areas twice.
    SortDispOrder(out, true);
    return out;
}

bool AreaMstList::isExistQuelhun() const {
    const AreaMst::DispType quelhun(AreaMst::DISP_TYPE_QUELHUN);
    return std::any_of(begin(), end(), [&](const auto& entry) {
        // Asks only for the display type and an open schedule, not for the switch conditions that
        // isOffered() also checks.
        return entry.second->IsInDispType(quelhun) &&
               ScheduleInfoList::shared()->isOpenEnable(entry.second->getScheduleID());
    });
}

bool AreaMstList::IsLastMainStoryDungeonQuest(const AreaMst* area) const {
    if (!area) return false;
    const AreaMst* parent = getObject(area->getParentAreaID());
    if (!parent || !parent->IsInAreaType(AreaMst::AREA_TYPE_STORY)) return false;
    const AreaMst::DispType leftOut(AreaMst::DISP_TYPE_NOT_LAST_STORY);
    // Dungeons of the left-out type do not raise the maximum: with orders 1, 2 and a left-out 3,
    // the dungeon with 2 is the last. Dungeons that share the largest order all count as last.
    const int last = largestDispOrder(getActiveList(kDungeonType, parent->getAreaID()),
                                      [&](const AreaMst& d) { return !d.IsInDispType(leftOut); });
    return last == area->getDispOrder();
}

void AreaMstList::MakeActiveAreaMstListOfWorld(engine::RefVector<AreaMst>& out, int summonerID) const {
    // All offered worlds come first, and this list stands if isOpenHeroMeetHeroine() is true or
    // the summoner has no rows. Otherwise only worlds named by a row remain, possibly none.
    out = getActiveList(AreaMst::AREA_TYPE_WORLD, kWorldParent);
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) return;
    engine::RefVector<QuestExtMst> rows;
    QuestExtMstList::shared()->MakeQuestExtMstListFilterInfoTypeSummoner(summonerID, rows);
    if (rows.empty()) return;
    engine::RefVector<AreaMst> named;
    // Several rows may name one world, hence the contains() test: rows for 12, 11 and 12 add 12
    // and 11 once each.
    for (const QuestExtMst* row : rows) {
        const int worldID = QuestExtMstList::ConvertSceneParamOfQuestExtMstToAreaID(row);
        for (AreaMst* world : out) {
            if (world->getAreaID() == worldID && !named.contains(world)) named.pushBack(world);
        }
    }
    SortDispOrder(named, true);
    out = std::move(named);
}

void AreaMstList::MakeActiveAreaMstListOfAreaSelect(engine::RefVector<AreaMst>& out, int worldID) const {
    out = getActiveList({AreaMst::AREA_TYPE_STORY, 6, 7}, worldID);
}

void AreaMstList::MakeActiveAreaMstListOfTypeMissionList(engine::RefVector<AreaMst>& out, int areaID) const {
    static const std::vector<int> kSearched = {1, 2, 3, 4, 5, 6, 7, kDungeonType, 101};
    AreaMst* top = getObject(areaID);
    // An unknown area leaves out untouched. Dungeons found are appended to what out already holds,
    // whereas the two methods above replace it.
    if (!top) return;
    // Depth first on a stack of its own: downloaded rows may nest deeply or
    // loop, and an area already entered is passed over.
    std::vector<AreaMst*> pending{top};
    std::set<int> entered;
    while (!pending.empty()) {
        AreaMst* area = pending.back();
        pending.pop_back();
        // With areas 5 and 8 naming each other as parent, the second visit to 5 stops here and the
        // loop ends.
        if (!entered.insert(area->getAreaID()).second) continue;
        // A dungeon ends its branch, and areas below it are not searched. If the starting area is
        // itself a dungeon, it is the only one added.
        if (area->IsInAreaType(kDungeonType)) {
            out.pushBack(area);
            continue;
        }
        const engine::RefVector<AreaMst> children = getActiveList(kSearched, area->getAreaID());
        // Pushed in reverse because the stack returns the last one first: children A, B, C go in
        // as C, B, A and are visited as A, B, C.
        for (auto it = children.data().rbegin(); it != children.data().rend(); ++it) pending.push_back(*it);
    }
}

// --- missions -------------------------------------------------------------------------

engine::RefVector<MissionMst> MissionMstList::getMissionListWithAreaID(int areaID) const {
    engine::RefVector<MissionMst> out;
    for (MissionMst* m : *this) {
        if (m->getAreaID() == areaID && isOffered(*m)) out.pushBack(m);
    }
    return out;
}

bool MissionMstList::IsLastMainStoryMissionOfDungeon(const MissionMst* mst) const {
    if (!mst || !mst->IsMainStory()) return false;
    // Other missions do not count: with main story orders 1 and 2 and another mission at 3, the
    // one with 2 is last.
    const int last = largestDispOrder(getMissionListWithAreaID(mst->getAreaID()),
                                      [](const MissionMst& m) { return m.IsMainStory(); });
    return last == mst->getDispOrder();
}
