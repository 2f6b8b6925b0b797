// The system tables: the input is plain record lines, encoded with each table's
// key and loaded as the team level, title, first-time explanation, general
// event, icon and link files, then every lookup over what was read and the
// team's capacities and support map.
#include "MasterFuzz.h"
#include "base/AutoreleasePool.h"
#include "master/SystemMst.h"
#include "player/UserTeamInfo.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tv2fuzz::setUpGameOnce();
    if (size > 16384) return 0;  // every line is encoded six times: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    MstDataLoader* tables[] = {TeamLvMstList::shared(),       TitleMstList::shared(), FirstDescMstList::shared(),
                               GeneralEventMstList::shared(), IconMstList::shared(),  UrlMstList::shared()};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);

    TeamLvMstList::shared()->getMaxTeamLvMst();
    for (const TitleMst* title : *TitleMstList::shared()) {
        TitleMstList::shared()->getObjectAtIndex(title->getId());
        TitleMstList::shared()->getObjectListWithLength(title->getLength());
    }
    for (const FirstDescMst* desc : *FirstDescMstList::shared()) {
        FirstDescMstList::shared()->createListBySceneIDSortedPriority(desc->getSceneId());
        FirstDescMstList::shared()->getObjectByKey(desc->getFirstDescId());
    }
    for (const auto& entry : *GeneralEventMstList::shared()) GeneralEventMstList::shared()->searchEvent(entry.second->getEventType());
    for (const UrlMst* link : *UrlMstList::shared()) UrlMstList::shared()->getMstByUrlKey(link->getUrlKey());

    // The same text as the team's support text, and its capacities at every level read.
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setReinInfo(plain);
    UserTeamInfo::convertReinInfoCSV(team->getReinInfoAtMapData());
    team->getAllReinType();
    team->getAllReinUserUnitID();
    for (const auto& entry : *TeamLvMstList::shared()) {
        team->setLv(entry.first);
        team->getMaxUnitCnt();
        team->getMaxSphereItemCnt();
    }
    team->reset();
    for (MstDataLoader* table : tables) table->loadMst();  // a second load replaces the first
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
