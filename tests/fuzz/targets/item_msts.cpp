// The item and arms tables: the input is plain record lines, encoded with each
// table's key and loaded as the item, key item, element item, sphere, their
// description files, the eight arms files and the initial grants, then every
// lookup over what was read, with the arms skill lists and the evolution
// costs as the arms rules read them.
#include "MasterFuzz.h"
#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "master/InitialMst.h"
#include "master/ItemMst.h"
#include "player/UserArmsInfo.h"
#include "rules/SummonerUnitUtils.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tv2fuzz::setUpGameOnce();
    if (size > 8192) return 0;  // every line is encoded seventeen times: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    MstDataLoader* tables[] = {ItemMstList::shared(),          ImportantItemMstList::shared(),
                               ElementItemMstList::shared(),   SphereItemMstList::shared(),
                               ItemExplainMstList::shared(),   ImportantItemExplainMstList::shared(),
                               ElementItemExplainMstList::shared(), SphereItemExplainMstList::shared(),
                               ArmsMstList::shared(),          ArmsExplainMstList::shared(),
                               ArmsClassUpMstList::shared(),   ArmsGrowMstList::shared(),
                               ArmsExpMstList::shared(),       ArmsImageMstList::shared(),
                               ArmsTypeMstList::shared(),      ArmsImgDispPosMstList::shared(),
                               InitialMstList::shared()};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);

    ItemMstList* items = ItemMstList::shared();
    for (const auto& entry : *items) {
        const ItemMst* item = entry.second;
        for (int lv : {0, 1, 50, 999}) item->getCarryFrameLimit(lv, [](int id) { return id % 2 == 0; });
        item->getCarryFrameLimit();
        items->getBoostMultiplier(entry.first);
        item->getFrameImage();
    }
    items->getBoostItemList();
    for (const auto& entry : *ElementItemMstList::shared()) {
        entry.second->isCreateElement();
        entry.second->isMixReinforceElement();
    }
    for (const auto& entry : *ArmsMstList::shared()) {
        const ArmsMst* arms = entry.second;
        arms->getQbSkillID();
        arms->getSqbSkillID();
        arms->getAtkParititionPhysical();
        arms->getAtkParititionMagic();
        arms->getMasterableSkillLv(arms->getArmsID());
        for (int skillId : SummonerUnitUtils::getArmsSKillIdList(arms)) SummonerUnitUtils::getLvArmsSKillGet(arms, skillId);
        arms->getAltSkillID(1);
        arms->getLeaderSkillID(0);
        arms->getSpriteFrameName();
        ArmsGrowMstList::shared()->getObjectWithKey(arms->getMaxLv(), arms->getGrowType(), arms->getMaxLv());
        ArmsExpMstList::shared()->getObject(arms->getExpPatternID(), 2);
        ArmsClassUpMstList::shared()->getObjectList(arms->getArmsID());
        ArmsImageMstList::shared()->getObjectByArmsID(arms->getSummonerID(), arms->getArmsID());
    }
    for (const ArmsClassUpMst* recipe : *ArmsClassUpMstList::shared()) {
        for (int i = -1; i <= recipe->getElemListSize(); ++i) recipe->getElemNum(i);
        ArmsClassUpMstList::shared()->getObjectAtClassUpArmsID(recipe->getClassUpArmsID());
        // The cost list is read whether or not the evolved arms has a row.
        const engine::RefPtr<UserArmsInfo> own = engine::adoptRef(new UserArmsInfo());
        own->setArmsId(recipe->getArmsID());
        const engine::RefPtr<ArmsMst> target = engine::adoptRef(new ArmsMst());
        target->setArmsID(recipe->getClassUpArmsID());
        SummonerUnitUtils::getEvoZod(own.get(), target.get());
    }
    for (const ArmsImageMst* set : *ArmsImageMstList::shared()) {
        ArmsImageMstList::shared()->getObject(set->getArmsID(), set->getSummonerSex(), set->getSummonerHair());
        set->getImgCgsParam(3);
        set->getFaceDispScale();
        set->getAnimeImgList();
        ArmsImgDispPosMstList::shared()->getObject(set->getArmsImgID(), 1);
    }
    for (const ArmsImgDispPosMst* p : *ArmsImgDispPosMstList::shared()) p->getDispScale();
    InitialMstList::shared()->getSummonerHeroInitialArmsID();
    InitialMstList::shared()->getSummonerHeroineInitialArmsID();
    SphereItemMstList::shared()->createDummy();

    for (MstDataLoader* table : tables) table->loadMst();  // a second load replaces the first
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
