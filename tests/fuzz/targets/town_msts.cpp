// The town, library, guide character, notice icon and trophy tables: the
// input is plain record lines, encoded with each table's key and loaded as
// the switch table and the nine files, then every lookup over what was read:
// each town's facilities in drawing order with their kinds and switch tests
// (as the town screen draws them), the story categories and their
// scenarios, each screen's guide by scene and by parameter, the icon of a
// notice made from each icon row and each guide row, and the trophy lists
// of every group and trophy.
#include "MasterFuzz.h"
#include "base/AutoreleasePool.h"
#include "master/LibraryMst.h"
#include "master/MstConditions.h"
#include "master/NoticeMst.h"
#include "master/SwitchMst.h"
#include "master/TownMst.h"
#include "master/TrophyMst.h"
#include "player/PlayerStores.h"

namespace {

void askTheTowns() {
    for (const auto& entry : *TownMstList::shared()) {
        const TownMst* town = entry.second;
        MstSwitchConditions::isOffered(town->getNeedSwitchInfo(), town->getHideSwitchInfo());
        MstSwitchConditions::needHolds(town->getOpenSwitchInfo());
        for (int id : town->getFacilityIdList()) {
            const TownFacilityMst* facility = TownFacilityMstList::shared()->getObject(id);
            if (!facility) continue;
            if (!MstSwitchConditions::needHolds(facility->getOpenSwitchInfo())) continue;
            if (MstSwitchConditions::hideHolds(facility->getHideSwitchInfo())) continue;
            facility->getFacilityType();
        }
    }
}

void askTheLibrary() {
    const StoryMstList* stories = StoryMstList::shared();
    stories->getStoryList();
    for (const auto& entry : *stories) {
        const StoryMst* story = entry.second;
        stories->getMstByCategoryId(story->getCategoryId());
        stories->getLowerCategories(story->getCategoryId());
        stories->getLowerCategories(story->getParentCategoryId());
        for (const LibraryScenarioMst* scenario : LibraryScenarioMstList::shared()->getMstByCategoryID(story->getCategoryId())) {
            MstSwitchConditions::isOffered(scenario->getNeedSwitchInfo(), scenario->getHideSwitchInfo());
        }
    }
    for (const auto& entry : *LibraryScenarioMstList::shared()) {
        LibraryScenarioMstList::shared()->getScriptFileName(entry.first);
        LibraryScenarioMstList::shared()->getMstFromScenarioID(entry.second->getCategoryId());
    }
}

void askTheGuidesAndNotices() {
    const NaviCharaMstList* guides = NaviCharaMstList::shared();
    for (const auto& entry : *guides) {
        const NaviCharaMst* guide = entry.second;
        guides->getMstByScene(guide->getSceneId());
        guides->getMstBySceneAndParam(guide->getSceneId(), guide->getSceneParam());
        // A notice as a reply could carry it, made of the row's numbers.
        auto notice = engine::adoptRef(NoticeMst::create());
        notice->setNoticeImgId(guide->getPriority());
        notice->setNoticeType(guide->getBgID());
        NoticeImgMstList::shared()->getNoticeIconName(notice.get());
    }
    for (const auto& entry : *NoticeImgMstList::shared()) {
        auto notice = engine::adoptRef(NoticeMst::create());
        notice->setNoticeType(entry.first);
        NoticeImgMstList::shared()->getNoticeIconName(notice.get());
    }
}

void askTheTrophies() {
    for (const TrophyGroupMst* group : *TrophyGroupMstList::shared()) {
        TrophyGroupMstList::shared()->getObjectAtTrophyGroupID(group->getTrophyGroupID());
        const engine::RefVector<TrophyMst> trophies = TrophyMstList::shared()->getList(group->getTrophyGroupID());
        for (size_t i = 0; i < trophies.size(); ++i) TrophyGradeMstList::shared()->getList(trophies.at(i)->getTrophyID());
    }
    TrophyGradeMstList::shared()->isAllZero("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpGameOnce();
        registerPlayerStores();  // the switch conditions the towns ask
        return true;
    }();
    (void)ready;
    if (size > 8192) return 0;  // every line is encoded ten times: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    MstDataLoader* tables[] = {SwitchMstList::shared(),          TownMstList::shared(),
                               TownFacilityMstList::shared(),    StoryMstList::shared(),
                               LibraryScenarioMstList::shared(), NaviCharaMstList::shared(),
                               NoticeImgMstList::shared(),       TrophyGroupMstList::shared(),
                               TrophyMstList::shared(),          TrophyGradeMstList::shared()};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);

    askTheTowns();
    askTheLibrary();
    askTheGuidesAndNotices();
    askTheTrophies();
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
