// The drop text of a mission as the server sends it (MissionDropInfoList::parse),
// every battle and group looked up as the battle does when a monster falls;
// the same text read as the reward list and as the deck numbers of a reply,
// its amounts walked through the team levels as the result's rank exp.
#include "GameFuzzSupport.h"
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "master/SystemMst.h"
#include "mission/MissionResultCounts.h"
#include "player/MissionDropInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserMissionInfo.h"

namespace {

// Levels 1 to 5 with level 4 missing, as a table with a hole reads.
void addTeamLevels() {
    for (int lv : {1, 2, 3, 5}) {
        auto* row = new TeamLvMst();
        row->setLv(lv);
        row->setExp(100 * lv);
        TeamLvMstList::shared()->addObject(lv, row);
    }
}

// The reward's exp from a level and exp the same text gives, counted and jumped.
void walkRankExp(const MissionRewardInfo* reward) {
    const int level = reward->getSP();
    const int exp = reward->getUnitExp();
    const mission_result::RankJump jump = mission_result::jumpRankExp(level, exp, reward->getIncExp());
    if (jump.level < level && jump.levelGained) __builtin_trap();
    mission_result::RankExpCount walk;
    walk.start(level, exp, static_cast<float>(reward->getIncExp()));
    for (int frame = 0; frame < 200 && !walk.done; ++frame) walk.step(frame % 7 == 6);
    if (walk.gauge() != walk.gauge()) __builtin_trap();  // a fill is always a number
    (void)walk.storeExp();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), addTeamLevels(), true);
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
    walkRankExp(MissionRewardInfo::shared());
    MissionRewardInfo::shared()->setPartyDeckNo(text);
    UserMissionInfo::shared()->ParseDeckNo(text);
    UserMissionInfo::shared()->ClearPartyIndexList();
    drops->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
