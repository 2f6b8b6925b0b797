/*
 * Builds the data behind a summoner's arms list without drawing it. One predicate, matching arms
 * to a summoner through the master table, feeds both the list and the header count, so the two
 * agree on ownership though only the list passes through the filters. The grid functions are plain
 * arithmetic on an index or scroll span. Nothing is kept between calls: the arms store, summoner
 * store and request queue are shared singletons read afresh each time, and only the queueing of
 * equip requests changes one.
 */
#include "summon/SummonerArmListRules.h"

#include <algorithm>
#include <vector>

#include "core/ActionInterval.h"
#include "master/ArmsMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsItemRequests.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"

using namespace engine;

namespace {

bool isSummonerArms(const UserArmsInfo* arms, int summonerId) {
    const ArmsMst* row = arms ? ArmsMstList::shared()->getObject(arms->getArmsId()) : nullptr;
    return row && row->getSummonerID() == summonerId;
}

}  // namespace

RefVector<UserArmsInfo> SummonerArmListRules::createArmList(int summonerId, int functionType) {
    RefVector<UserArmsInfo> kept;
    for (UserArmsInfo* arms : *UserArmsInfoList::shared()) {
        if (isSummonerArms(arms, summonerId)) kept.pushBack(arms);
    }
    // The shared filter and sort work on UnitStatusInfo, so the arms are converted for them and
    // turned back afterwards.
    const RefVector<UnitStatusInfo> shown =
        UnitUtils::sortUnitStatusList(UnitUtils::filterUnitStatusList(GameUtils::convertToUnitStatusInfo(kept, functionType)));
    RefVector<UserArmsInfo> list = GameUtils::revertToUserArmsInfo(shown);
    for (size_t i = 0; i < list.size(); ++i) {
        UserArmsInfo* arms = list.at(i);
        if (!UserSummonerInfoList::shared()->isEquip(arms, functionType)) continue;
        if (i > 0) {
            // Holds a reference across the move, since erasing drops the list's own before the
            // insert takes a new one.
            RefPtr<UserArmsInfo> worn(arms);
            list.erase(i);
            list.insert(0, worn.get());
        }
        break;
    }
    return list;
}

// With clipTop 100, index 7 is column 2, row 1: x = 25 + 238 = 263, y = 100 + 24 + 119 = 243. A
// negative index lands on cell 0.
Vec2 SummonerArmListRules::getCellPosition(int index, float clipTop) {
    const int i = std::max(index, 0);
    return Vec2(GRID_X + CELL_STEP * static_cast<float>(i % COLUMNS),
                clipTop + GRID_TOP + CELL_STEP * static_cast<float>(i / COLUMNS));
}

int SummonerArmListRules::getCellCount(int count, bool filterOn) { return std::max(count, 0) + (filterOn ? 1 : 0); }

bool SummonerArmListRules::getArmVisibleFlg(int first, int index) {
    return first <= index && index < first + VISIBLE_COUNT;
}

int SummonerArmListRules::getArmDispIndex(int scrollSpan, int rowHeight) {
    if (rowHeight <= 0) return -1;
    // Dividing first keeps whole rows, so the result is a multiple of COLUMNS: span 360 over
    // height 119 gives 3 * 5 - 5 = 10. Spans under two rows give 0.
    return std::max(0, scrollSpan / rowHeight * COLUMNS - COLUMNS);
}

int SummonerArmListRules::countSummonerArms(int summonerId) {
    const auto& store = *UserArmsInfoList::shared();
    return static_cast<int>(
        std::count_if(store.begin(), store.end(), [&](const UserArmsInfo* arms) { return isSummonerArms(arms, summonerId); }));
}

std::string SummonerArmListRules::getArmsCountText(int summonerId) {
    return std::to_string(countSummonerArms(summonerId)) + "/" + std::to_string(UserTeamInfo::shared()->getMaxArmsCnt());
}

Vec2 SummonerArmListRules::getCursorPosition(const Rect& box) {
    return Vec2(box.origin.x + box.size.width / 2 - 4, box.origin.y - 34);
}

Action* SummonerArmListRules::createCursorBob() {
    // The two moves cancel out, so the cursor does not drift however often the 0.9 s cycle
    // repeats.
    return RepeatForever::create(Sequence::create(MoveBy::create(0.2f, Vec2(0, 2)), MoveBy::create(0.2f, Vec2(0, -2)),
                                                  DelayTime::create(0.5f)));
}

void SummonerArmListRules::queueArmsEquipRequests(const std::map<int, std::string>& pending, int functionType) {
    ConnectRequestList* queue = ConnectRequestList::shared();
    std::vector<BaseRequest*> waiting;
    // Matches are gathered first because removing during this walk would shift the indices and
    // skip entries. An empty pending map still clears the waiting equip requests.
    for (int i = 0; i < queue->getCount(); ++i) {
        if (dynamic_cast<ArmsEquipRequest*>(queue->getObject(i))) waiting.push_back(queue->getObject(i));
    }
    for (BaseRequest* request : waiting) queue->removeObject(request);
    // A std::map walks in summoner id order; each summoner's own request, none replacing another.
    for (const auto& [summonerId, userArmsId] : pending) {
        auto* request = new ArmsEquipRequest();
        request->addParam(functionType, userArmsId, summonerId);
        queue->addObject(request, false);
    }
}
