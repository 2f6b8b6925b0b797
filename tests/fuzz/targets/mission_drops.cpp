// The drop text of a mission as the server sends it (MissionDropInfoList::parse),
// every battle and group looked up as the battle does when a monster falls;
// the same text read as the reward list and as the deck numbers of a reply.
#include "GameFuzzSupport.h"
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "player/MissionDropInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserMissionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    MissionDropInfoList* drops = MissionDropInfoList::shared();
    drops->parse(text);
    for (int order = -1; order <= 8; ++order) {
        const MissionDropInfo* battle = drops->getObject(order);
        if (!battle) continue;
        if (battle->getBattleOrder() != order) __builtin_trap();
        for (const MissionUnitDropInfo* unit : battle->getUnitDrops()) {
            if (battle->getDropUnit(unit->getGroupOrder()) == nullptr) __builtin_trap();
        }
        for (const MissionTreasureBoxDropInfo* box : battle->getTreasureBoxDrops()) {
            // A mimic carries its content only.
            if (box->isMimic() && (box->getTargetType() != 0 || box->getTargetCount() != 0)) __builtin_trap();
            if (!battle->isDropTreasureBox(box->getGroupOrder())) __builtin_trap();
        }
    }
    MissionRewardInfo::shared()->readRewardList(text);
    MissionRewardInfo::shared()->setPartyDeckNo(text);
    UserMissionInfo::shared()->ParseDeckNo(text);
    UserMissionInfo::shared()->ClearPartyIndexList();
    drops->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
