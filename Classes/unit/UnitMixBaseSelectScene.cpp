/*
 * Lists units and lets one be picked as the base of a fusion. selectCheck decides both which units
 * are masked and which taps count, so the two agree. An accepted tap leaves the unit's ID in
 * UserState, where the material screen looks it up, and then changes scene.
 */
#include "unit/UnitMixBaseSelectScene.h"

#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "ui/GameLayer.h"

// Scenes autorelease themselves when built.
UnitMixBaseSelectScene::UnitMixBaseSelectScene() : UnitListBaseScene(1) {
    setName("UnitMixBaseSelectScene");
    setMySceneID(SCENE_ID);
}

bool UnitMixBaseSelectScene::selectCheck(const UserUnitInfo* unit) {
    const UnitMst* mst = unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
    if (!mst || mst->getKind() != 0) return false;
    if (unit->getUnitLv() < mst->getMaxLv()) return true;
    const SkillLevelMstList* levels = SkillLevelMstList::shared();
    // At the level cap a skill that can still rise keeps the unit eligible. The SQB skill decides
    // if there is one; the QB skill counts only without it.
    if (mst->getSqbSkillID() != 0) return unit->getSqbSkillLv() != levels->getMaxLevel(mst->getSqbSkillID());
    if (mst->getQbSkillID() != 0) return unit->getQbSkillLv() != levels->getMaxLevel(mst->getQbSkillID());
    return true;
}

void UnitMixBaseSelectScene::touchUnitThum(int index) {
    // The index includes the entries ahead of the units: with one of them, index 3 is unit 2, and
    // index 0 becomes -1 and is ignored.
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    if (!selectCheck(unit)) return;
    playOkSe();
    UserState* state = UserState::shared();
    state->setSelectUserUnitID(unit->getUserUnitID());
    state->removeSelectUserUnitIDList();
    changeScene(MATERIAL_SCENE_ID);
}

void UnitMixBaseSelectScene::initialize() {
    setIsReadyEvoMark(true);
    // The thumbnail layout with its offset comes with the base.
    loadLayout(LAYOUT_BASE);
    UnitListBaseScene::initialize();
    // The material list opens at the top for every new base.
    UserState::shared()->removeScrollPosition(MATERIAL_SCENE_ID);
}

void UnitMixBaseSelectScene::initSubHeader() { baseSubHeader(getText("UNIT_MIX_BASE_SELECT_TITLE")); }

void UnitMixBaseSelectScene::onSceneInvisible() {
    UnitListBaseScene::onSceneInvisible();
    if (const GameLayer* list = getLayer(LIST_LAYER))
        UserState::shared()->setScrollPosition(SCENE_ID, list->getRealPosition());
}
