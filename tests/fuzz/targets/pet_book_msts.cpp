// The six pet tables, the archive and book tables and the three help tables:
// the input is plain record lines, encoded with each table's key and loaded
// as each of the fourteen files, then every lookup over what was read: the
// pets' placements and sequences, the affinity totals, food and skill lists
// (the player's pet at each skill row's level too), the achievement
// conditions, the book and challenge lists and the need-switch lookup, the
// help lookups.
#include "MasterFuzz.h"
#include "base/AutoreleasePool.h"
#include "master/ArchiveMst.h"
#include "master/BookMst.h"
#include "master/HelpMst.h"
#include "master/PetMst.h"
#include "player/UserPetInfoList.h"
#include "rules/SummonerUnitUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tv2fuzz::setUpGameOnce();
    if (size > 4096) return 0;  // every line is encoded fourteen times: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    MstDataLoader* tables[] = {PetMstList::shared(), PetClassUpMstList::shared(), PetAffinityMstList::shared(),
                               PetFeedMstList::shared(), PetSkillMstList::shared(),
                               PetPassiveSkillMstList::shared(), BookMstList::shared(), BookTypeMstList::shared(),
                               BookChallengeMstList::shared(), ArchiveMstList::shared(),
                               ArchiveTypeMstList::shared(), HelpMstList::shared(), HelpSubMstList::shared(),
                               HelpDetailMstList::shared()};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);

    for (const auto& entry : *PetMstList::shared()) {
        const PetMst* pet = entry.second;
        for (int n = -1; n < 4; ++n) pet->getImgCgsParam(n);
        pet->getHomeImgScale();
        pet->getFaceDispScale();
        pet->getMoveOffset();
        pet->getHpDispPoint();
        const int summoner = pet->getSummonerID();
        PetAffinityMstList::shared()->getNeedTotalAffinity(summoner, pet->getMaxLv());
        PetAffinityMstList::shared()->getMaxLv(summoner);
        PetFeedMstList::shared()->collectIdFood(pet->getPetId());
    }
    const PetAffinityMstList* affinity = PetAffinityMstList::shared();
    for (const PetAffinityMst* row : *affinity) {
        affinity->getObject(row->getSummonerID(), row->getLv());
        affinity->getNeedTotalAffinity(row->getSummonerID(), row->getLv());
    }
    const PetSkillMstList* skills = PetSkillMstList::shared();
    for (const PetSkillMst* row : *skills) {
        row->getUniquePoint();
        skills->findAlt(row->getSkillId(), row->getLv());
        for (bool limit : {false, true}) {
            skills->collectCurrentPassiveList(row->getPetId(), limit);
            skills->collectList(row->getPetId(), limit);
        }
        // The player holding the pet at the row's level.
        auto* pet = new UserPetInfo();
        pet->setPetID(row->getPetId());
        pet->setSummonerID(1);
        pet->setPetLv(row->getLv());
        UserPetInfoList::shared()->addObject(row->getPetId(), pet);
        skills->collectCurrentPassiveList(row->getPetId(), true);
        SummonerUnitUtils::getPetSkillList(1);
        UserPetInfoList::shared()->removeAllObjects();
    }
    for (const auto& entry : *PetPassiveSkillMstList::shared()) {
        for (int n = -1; n < 4; ++n) {
            entry.second->getRandomAtkParamAtIndex(n);
            entry.second->getPicUpParamAtIndex(n);
        }
    }

    const BookMstList* books = BookMstList::shared();
    for (const auto& entry : *books) {
        books->getListWithBookTypeID(entry.second->getBookTypeID());
        BookChallengeMstList::shared()->getListWithBookID(entry.second->getBookID());
        books->getMstWithNeedSwitchInfo(entry.second->getDispOrder());
    }
    for (const auto& entry : *BookChallengeMstList::shared()) {
        BookChallengeMst copy;
        copy.setAchieveCond(entry.second->getName());  // any text of the input as a condition text
        books->getMstWithNeedSwitchInfo(entry.second->getClearSwitchIndex());
    }
    for (const HelpDetailMst* page : *HelpDetailMstList::shared()) {
        HelpDetailMstList::shared()->getObject(page->getHelpID(), page->getHelpSubID());
        HelpMstList::shared()->getObjectAtKey(page->getHelpID());
        HelpSubMstList::shared()->getObjectAtKey(page->getHelpSubID());
    }

    for (MstDataLoader* table : tables) table->loadMst();  // a second load replaces the first
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
