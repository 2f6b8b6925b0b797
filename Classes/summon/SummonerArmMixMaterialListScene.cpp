/*
 * Answers the questions that MixMaterialSelectBaseScene asks about the thing being strengthened,
 * here one arms picked by the player. findTarget looks the arms up by the user arms id held in
 * UserState and keeps it in _arms; the getters read that object, its ArmsMst record, or
 * SummonerUnitUtils for the exp arithmetic. With no target the plain getters fall back to 0, an
 * empty id or an empty status list. When the fusion is started, changeConnectScene first stores
 * the arms' present values in UserState and then fades over to the connect scene.
 */
#include "summon/SummonerArmMixMaterialListScene.h"

#include "master/ArmsMst.h"
#include "master/SkillMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserState.h"
#include "rules/SummonerUnitUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/HFControll.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

// Scenes autorelease themselves when built.
SummonerArmMixMaterialListScene::SummonerArmMixMaterialListScene() {
    setName("SummonerArmMixMaterialListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    findTarget();
}

// _arms holds a counted reference, so the target stays alive for this scene even if the shared
// list lets go of it. A new call replaces the old target.
void SummonerArmMixMaterialListScene::findTarget() {
    _arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(UserState::shared()->getSelectUserArmID());
}

// The record is looked up anew for each question and is null both without a target and for an arms
// id that has no record, so callers test only this one result.
ArmsMst* SummonerArmMixMaterialListScene::getTargetMst() const {
    return _arms ? ArmsMstList::shared()->getObject(_arms->getArmsId()) : nullptr;
}

// The eleven values are told apart by position alone: level is at index 4, exp at 5, QB exp at 6,
// QB level at 7 and SQB level at 8. The two closing zeros keep the count at eleven. A null arms
// gives an empty list, not eleven zeros.
std::vector<int> SummonerArmMixMaterialListScene::beforeMixStatusOf(UserArmsInfo* arms) {
    if (!arms) return {};
    // Arms carry no spheres: their two counts are 0.
    return {arms->getBaseHp(), arms->getBaseAtk(), arms->getBaseDef(), arms->getBaseMdef(), arms->getLv(),
            arms->getExp(),    arms->getQbExp(),   arms->getQbLv(),    arms->getSqbLv(),    0,
            0};
}

std::string SummonerArmMixMaterialListScene::getTargetUserId() { return _arms ? _arms->getUserArmsId() : ""; }
int SummonerArmMixMaterialListScene::getTargetId() { return _arms ? _arms->getArmsId() : 0; }

// The six results come back through the reference parameters. This overload counts the whole
// shared material list as it stands at the call, so its answer changes with that list and must be
// asked for again after a change.
void SummonerArmMixMaterialListScene::getMixInfo(int& exp, int& skillExp, int& expCost, int& skillCost,
                                                 int& expChance, int& skillChance) {
    const UserMaterialInfoList* list = UserMaterialInfoList::shared();
    SummonerUnitUtils::getMixInfo(_arms.get(), std::vector<UserMaterialInfo*>(list->begin(), list->end()), exp,
                                  skillExp, expCost, skillCost, expChance, skillChance);
}

// Unlike the overload above, this one does not read the shared material list: the material is
// given by kind and id, and the two totals are handed on as the caller has them.
void SummonerArmMixMaterialListScene::getMixInfo(int kind, int id, int totalExp, int totalSkillExp, int& exp,
                                                 int& skillExp, int& expCost, int& skillCost, int& expChance,
                                                 int& skillChance) {
    SummonerUnitUtils::getMixInfo(_arms.get(), kind, id, totalExp, totalSkillExp, exp, skillExp, expCost, skillCost,
                                  expChance, skillChance);
}

int SummonerArmMixMaterialListScene::getCurrentLv() { return _arms ? _arms->getLv() : 0; }
int SummonerArmMixMaterialListScene::getMaxLv() {
    const ArmsMst* m = getTargetMst();
    return m ? m->getMaxLv() : 0;
}
int SummonerArmMixMaterialListScene::getCurrentExp() { return _arms ? _arms->getExp() : 0; }
int SummonerArmMixMaterialListScene::getNeedExp(int lv) { return SummonerUnitUtils::getLvUpNeedArmsExp(_arms.get(), lv); }
int SummonerArmMixMaterialListScene::getRestExp() { return SummonerUnitUtils::getRestArmsExp(_arms.get()); }
float SummonerArmMixMaterialListScene::getRestExpPer() { return SummonerUnitUtils::getRestArmsExpPer(_arms.get()); }
int SummonerArmMixMaterialListScene::getQbExp() { return _arms ? _arms->getQbExp() : 0; }
bool SummonerArmMixMaterialListScene::isHaveSQBSkill() { return _arms && _arms->isHaveSQBSkill(); }
// False needs a record that is present and names SQB id 0; without a target or record the answer
// is true. isHaveSQBSkill goes the other way and is false without a target.
bool SummonerArmMixMaterialListScene::isExistSQBSkill() {
    const ArmsMst* m = getTargetMst();
    return !(m && m->getSqbSkillID() == 0);
}
// The cap belongs to the skill, not to the arms: the QB id from the record is looked up in the
// skill level table. Without a record the table is not asked and the cap is 0.
int SummonerArmMixMaterialListScene::getMaxQBSkillLevel() {
    return getTargetMst() ? SkillLevelMstList::shared()->getMaxLevel(getQBID()) : 0;
}
int SummonerArmMixMaterialListScene::getCurrentQBSkillLevel() { return _arms ? _arms->getQbLv() : 0; }
int SummonerArmMixMaterialListScene::getMaxSQBSkillLevel() {
    return getTargetMst() ? SkillLevelMstList::shared()->getMaxLevel(getSQBID()) : 0;
}
int SummonerArmMixMaterialListScene::getCurrentSQBSkillLevel() { return _arms ? _arms->getSqbLv() : 0; }
int SummonerArmMixMaterialListScene::getQBID() {
    const ArmsMst* m = getTargetMst();
    return m ? m->getQbSkillID() : 0;
}
int SummonerArmMixMaterialListScene::getSQBID() {
    const ArmsMst* m = getTargetMst();
    return m ? m->getSqbSkillID() : 0;
}

// The offset moves the picture but leaves its size alone: a layout area at 10, 20 with an offset
// of 5, 0 draws at 15, 20 in the area's own width and height. A missing area or record draws
// nothing.
void SummonerArmMixMaterialListScene::drawBaseThumbnail(int layer, LayoutCache* layout, int tag,
                                                        const std::string& key, const Vec2& offset) {
    const ArmsMst* m = getTargetMst();
    if (!layout || !m) return;
    const Rect& r = layout->rect;
    GraphicUtils::drawArmsThumbnail(this, layer, THUMBNAIL_Z, r.origin.x + offset.x, r.origin.y + offset.y,
                                    r.size.width, r.size.height, tag, key, m);
}

void SummonerArmMixMaterialListScene::pushBaseDetail() {
    if (_arms) pushUnitDetailScene(DETAIL_LAYER, _arms.get(), 1);
}

void SummonerArmMixMaterialListScene::changeConnectScene() {
    // Taken before the scene changes, while the arms still has its values from before the fusion;
    // read any later, old and new could be the same.
    UserState::shared()->setBeforeMixStatus(beforeMixStatusOf(_arms.get()));
    changeSceneWithFadeBlack(CONNECT_SCENE_ID);
    showHeader(HFControllBase::NONE, false);
    showFooter(HFControllBase::NONE, false);
}

void SummonerArmMixMaterialListScene::initialize() {
    UserState::shared()->setSelectUnitTab(SCENE_ID, MATERIAL_TAB);
    // Looked up again because the selection may have changed since the constructor ran, and ahead
    // of the base initialize so that whatever it asks about the target is answered for the current
    // selection.
    findTarget();
    MixMaterialSelectBaseScene::initialize();
}

void SummonerArmMixMaterialListScene::initSubHeader() { baseSubHeader(getText("ARMS_MIX_MATERIAL_SELECT_TITLE")); }
