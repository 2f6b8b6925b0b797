/*
 * Supplies the material selection in MixMaterialSelectBaseScene with the figures of one unit, the
 * base of the fusion. The ID in UserState says which unit that is, and findBaseUnit turns it into
 * _base, on which the getters draw. Rules for experience and cost are left to UnitUtils, and
 * limits come from the master lists. When the choice is confirmed, changeConnectScene saves the
 * unit's state and goes on to the scene that sends the request.
 */
#include "unit/UnitMixMaterialSelectScene.h"

#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UserMaterialInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/HFControll.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {
const UnitMst* mstOf(const UserUnitInfo* unit) {
    return unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
}
}  // namespace

// Scenes autorelease themselves when built.
UnitMixMaterialSelectScene::UnitMixMaterialSelectScene() {
    setName("UnitMixMaterialSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    // Done here as well as in initialize, so that getters called in between already have the unit.
    findBaseUnit();
}

// An ID that matches no unit leaves _base null, and the getters then answer with an empty value,
// mostly 0.
void UnitMixMaterialSelectScene::findBaseUnit() {
    _base = UserUnitInfoList::shared()->getObjectWithUserUnitID(UserState::shared()->getSelectUserUnitID());
}

std::string UnitMixMaterialSelectScene::getTargetUserId() { return _base ? _base->getUserUnitID() : std::string(); }
int UnitMixMaterialSelectScene::getTargetId() { return _base ? _base->getUnitID() : 0; }

// Totals for everything in the shared material list. The list is copied into a vector because
// UnitUtils takes one.
void UnitMixMaterialSelectScene::getMixInfo(int& exp, int& skillExp, int& expCost, int& skillCost, int& expChance,
                                            int& skillChance) {
    const UserMaterialInfoList* list = UserMaterialInfoList::shared();
    UnitUtils::getMixInfo(_base.get(), std::vector<UserMaterialInfo*>(list->begin(), list->end()), exp, skillExp,
                          expCost, skillCost, expChance, skillChance);
}

// Figures for a single kind and ID, with the totals so far passed in. The item popup calls it with
// totals of 0 and multiplies the result by its count.
void UnitMixMaterialSelectScene::getMixInfo(int kind, int id, int totalExp, int totalSkillExp, int& exp,
                                            int& skillExp, int& expCost, int& skillCost, int& expChance,
                                            int& skillChance) {
    UnitUtils::getMixInfo(_base.get(), kind, id, totalExp, totalSkillExp, exp, skillExp, expCost, skillCost,
                          expChance, skillChance);
}

int UnitMixMaterialSelectScene::getCurrentLv() { return _base ? _base->getUnitLv() : 0; }
int UnitMixMaterialSelectScene::getMaxLv() {
    const UnitMst* mst = mstOf(_base.get());
    return mst ? mst->getMaxLv() : 0;
}
int UnitMixMaterialSelectScene::getCurrentExp() { return _base ? _base->getExp() : 0; }
int UnitMixMaterialSelectScene::getNeedExp(int lv) { return UnitUtils::getLvUpNeedUnitExp(getTargetId(), lv); }
// Gives -1 without a base, which keeps that case apart from a unit whose rest is 0.
int UnitMixMaterialSelectScene::getRestExp() { return _base ? UnitUtils::getRestUnitExp(_base.get()) : -1; }
float UnitMixMaterialSelectScene::getRestExpPer() { return _base ? UnitUtils::getRestUnitExpPer(_base.get()) : 0; }
int UnitMixMaterialSelectScene::getQbExp() { return _base ? _base->getQbExp() : 0; }
bool UnitMixMaterialSelectScene::isHaveSQBSkill() { return _base && _base->isHaveSQBSkill(); }
// The maximum is looked up by skill ID, while the current level comes from the unit itself. With
// no base the ID passed on is 0.
int UnitMixMaterialSelectScene::getMaxQBSkillLevel() { return SkillLevelMstList::shared()->getMaxLevel(getQBID()); }
int UnitMixMaterialSelectScene::getCurrentQBSkillLevel() { return _base ? _base->getQbSkillLv() : 0; }
int UnitMixMaterialSelectScene::getMaxSQBSkillLevel() { return SkillLevelMstList::shared()->getMaxLevel(getSQBID()); }
int UnitMixMaterialSelectScene::getCurrentSQBSkillLevel() { return _base ? _base->getSqbSkillLv() : 0; }
int UnitMixMaterialSelectScene::getQBID() {
    const UnitMst* mst = mstOf(_base.get());
    return mst ? mst->getQbSkillID() : 0;
}
int UnitMixMaterialSelectScene::getSQBID() {
    const UnitMst* mst = mstOf(_base.get());
    return mst ? mst->getSqbSkillID() : 0;
}

void UnitMixMaterialSelectScene::drawBaseThumbnail(int layer, LayoutCache* layout, int tag, const std::string& key,
                                                   const Vec2& offset) {
    if (!layout || !_base) return;
    const Rect& r = layout->rect;
    // The offset is added to the layout's position, so a caller can shift the thumbnail without
    // changing the layout.
    GraphicUtils::drawUnitThumbnail(this, layer, 0, r.origin.x + offset.x, r.origin.y + offset.y, r.size.width,
                                    r.size.height, tag, key, mstOf(_base.get()), 0);
}

void UnitMixMaterialSelectScene::pushBaseDetail() {
    if (_base) pushUnitDetailScene(8, _base.get(), 1, true);
}

void UnitMixMaterialSelectScene::changeConnectScene() {
    // Must come before the change of scene: once the request is answered the unit may have new
    // values, and the old ones could no longer be read from it.
    UserState::shared()->setBeforeMixStatus(_base.get());
    changeSceneWithFadeBlack(CONNECT_SCENE_ID);
    showHeader(HFControllBase::NONE, false);
    showFooter(HFControllBase::NONE, false);
}

std::vector<std::string> UnitMixMaterialSelectScene::getFilterUserUnitIdList() {
    // Taken from UserState and not from _base, so the list has its one entry even when the lookup
    // found no unit.
    return {UserState::shared()->getSelectUserUnitID()};
}

void UnitMixMaterialSelectScene::initialize() {
    // Looked up again before the base class runs, since its initialize may call the getters above
    // and the selected ID may have changed since construction.
    findBaseUnit();
    UserState::shared()->setSelectUnitTab(SCENE_ID, MATERIAL_TAB);
    MixMaterialSelectBaseScene::initialize();
}
