// The texts a mission battle dresses its stage and rules with, as the game
// reads them from downloaded masters and the battle script: a background
// record's image path, position and effect list, the mission terms' battle
// type, and a spoken line for the message log. Separated by "|". The
// background goes through setBackGround (a path leaving the archives shows
// nothing), the terms through setSpecialBattle and the limit checks, the
// line into the log, which never passes its cap.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "battle/MissionBattleManager.h"
#include "master/BattleGroupMst.h"
#include "master/MissionMst.h"
#include "player/MissionLogInfo.h"
#include "player/UserState.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kBackground = 1;

std::vector<std::string> pieces(const std::string& text, size_t count) {
    std::vector<std::string> out;
    size_t start = 0;
    while (out.size() + 1 < count) {
        const size_t bar = text.find('|', start);
        if (bar == std::string::npos) break;
        out.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    out.push_back(start <= text.size() ? text.substr(start) : std::string());
    out.resize(count);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::vector<std::string> p = pieces(tv2fuzz::text(data, size), 5);
    auto* bg = new BattleBGMst();
    bg->setBattleBGID(kBackground);
    bg->setBgImg(p[0]);
    bg->setPos(p[1]);
    bg->setBgEffectInfo(p[2]);
    BattleBGMstList::shared()->addObject(kBackground, bg);
    auto* terms = new MissionTermsMst();
    terms->setMissionID(UserState::shared()->getLastMissionID());
    terms->setMissionBattleType(p[3]);
    MissionTermsMstList::shared()->addObject(terms->getMissionID(), terms);
    {
        auto manager = engine::adoptRef(new MissionBattleManager());
        manager->setBackGround(kBackground, true, true);
        manager->setSpecialBattle();
        for (int turn : {1, 2, 1000000}) {
            manager->setTotalPlayerTurnCnt(turn);
            if (manager->getSpecialBattleLastTrun() < 0) std::abort();
            manager->isSpecialBattleLimitReached();
        }
        manager->battleTimeStart();
        manager->battleTimeUpDate();
        if (manager->getBattleTimeLast() < 0) std::abort();
        for (int i = 0; i < 3; ++i) manager->setCMsgLog(p[4], p[4], p[0], engine::Rect());
        if (MissionSerifLogInfoList::shared()->getCount() > BattleManager::SERIF_LOG_MAX) std::abort();
        manager->removeBgEffect();
    }
    MissionSerifLogInfoList::shared()->removeAllObjects();
    BattleBGMstList::shared()->removeAllObjects();
    MissionTermsMstList::shared()->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
