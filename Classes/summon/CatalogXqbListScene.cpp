/*
 * Builds the combo list for one unit's evolution line and answers which members show as owned.
 * setParams() has to run before the rows are built, since createInfoList() and getXqbListExt()
 * read the unit id it stores. Ownership is looked up in the player's lists at each call, so it
 * isn't cached here.
 */
#include "summon/CatalogXqbListScene.h"

#include "battle/view/XqbListExt.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitUtils.h"

CatalogXqbListScene::CatalogXqbListScene() : XqbListScene(SCENE_ID) { setName("CatalogXqbListScene"); }

std::vector<XQBMst*> CatalogXqbListScene::combosOfLine(int unitId) {
    std::vector<XQBMst*> combos;
    const XQBMstList* table = XQBMstList::shared();
    // Units form the outer loop, so the result is grouped by unit: if units A and B both match
    // combo 7, it appears in A's group and again in B's.
    for (int member : UnitUtils::getEvoUnitList(unitId)) {
        for (int i = 0; i < table->getCount(); ++i) {
            XQBMst* combo = table->getObjectAtIndex(i);
            if (combo && UnitUtils::isXqbUnit(combo, member)) combos.push_back(combo);
        }
    }
    return combos;
}

void CatalogXqbListScene::createInfoList() {
    resetInfoList();
    for (XQBMst* combo : combosOfLine(_unitId)) addInfo(combo);
}

bool CatalogXqbListScene::isUnitThumEnable(const std::string&, const UnitMst* unit) const {
    return unit && UserUnitInfoList::shared()->getCountWithUnitID(unit->getUnitID()) > 0;
}

bool CatalogXqbListScene::isArmsThumEnable(const std::string&, const ArmsMst* arms) const {
    return arms && UserArmsInfoList::shared()->getObjectAtArmsID(arms->getArmsID()) != nullptr;
}

XqbListExt* CatalogXqbListScene::getXqbListExt() const {
    XqbListExt* ext = XqbListExt::create();
    if (!ext) return nullptr;
    ext->setUnitID(_unitId);
    ext->setCatalogFlg(true);
    return ext;
}

void CatalogXqbListScene::initialize() {
    // Both sheets are loaded before the base initialisation, so whatever that builds can use their
    // frames.
    loadSpriteFrame("library.plist", "library.png");
    loadSpriteFrame("quest.plist", "quest.png");
    XqbListScene::initialize();
}

void CatalogXqbListScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONS_XQB_TITLE"));
}
