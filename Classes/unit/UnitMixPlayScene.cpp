/*
 * Supplies the shared fusion presentation with the facts about the base unit: its levels, skills,
 * experience and pictures. Most answers start from the selected user unit id in UserState, find
 * the player's unit by it and then the master row by that unit's id. The class keeps no copy, so
 * the id has to stay on the fused unit while the presentation runs. Without a unit or row, the
 * answers made here fall back to null, 0, false or empty text.
 */
#include "unit/UnitMixPlayScene.h"

#include "lib/anime/EdgeAnime.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UnitOpeResults.h"
#include "player/UnitStatusInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitDotView.h"
#include "rules/UnitIllustView.h"
#include "rules/UnitUtils.h"
#include "ui/GameSprite.h"

using namespace engine;

// Scenes autorelease themselves when built.
UnitMixPlayScene::UnitMixPlayScene() {
    setName("UnitMixPlayScene");
    setMySceneID(SCENE_ID);
}

void UnitMixPlayScene::initialize() { MixPlayScene::initialize(); }

UserUnitInfo* UnitMixPlayScene::unit() const {
    return UserUnitInfoList::shared()->getObjectWithUserUnitID(UserState::shared()->getSelectUserUnitID());
}

const UnitMst* UnitMixPlayScene::master() const {
    const UserUnitInfo* u = unit();
    return u ? UnitMstList::shared()->getObject(u->getUnitID()) : nullptr;
}

int UnitMixPlayScene::unitId() const {
    const UserUnitInfo* u = unit();
    return u ? u->getUnitID() : 0;
}

#ifndef NDEBUG
// Overwrites the shared selection, the status before the fusion and the result, so whatever the
// stores held before is lost.
void UnitMixPlayScene::setDummyData() {
    UserState* state = UserState::shared();
    state->setSelectUserUnitID("81420");
    state->setBeforeMixStatus({100, 50, 40, 30, 1, 0, 0, 1, 0, 1, 0});
    MixResult::shared()->setExpInfo("71:1000,72:0");
}
#endif

UnitStatusInfo* UnitMixPlayScene::getStatusInfo() {
    UserUnitInfo* u = unit();
    if (!u) return nullptr;
    // The info is autoreleased, so a caller that keeps it must retain it.
    auto* info = new UnitStatusInfo(u, 0);
    info->autorelease();
    if (const UnitMst* m = master()) {
        info->setName(m->getUnitName());
        info->setElement(m->getElement());
        info->setMaxLv(m->getMaxLv());
    }
    return info;
}

int UnitMixPlayScene::getStatusPoint(int level) {
    return UnitLvStatusPointMstList::shared()->getStatusPointMax(unitId(), level);
}

// The points the unit has beyond what the level gives: with 12 in all and 10 for the level, 2.
int UnitMixPlayScene::getBaseStatusPoint(int level) {
    const UserUnitInfo* u = unit();
    return u ? u->getStatusPoint() - getStatusPoint(level) : 0;
}

// Looks at the row of exactly this level; a missing row counts as no points.
bool UnitMixPlayScene::isGetStatusPointLv(int level) {
    const UnitMst* m = master();
    if (!m) return false;
    const UnitLvStatusPointMst* row = UnitLvStatusPointMstList::shared()->getObject(m->getStatusPatternID(0), level);
    return row && row->getStatusPoint() > 0;
}

std::string UnitMixPlayScene::getComment() {
    const UnitExplainMst* row = UnitExplainMstList::shared()->getObject(unitId());
    return row ? row->getComment1() : "";
}

int UnitMixPlayScene::getQbSkillID() {
    const UnitMst* m = master();
    return m ? m->getQbSkillID() : 0;
}
int UnitMixPlayScene::getSqbSkillID() {
    const UnitMst* m = master();
    return m ? m->getSqbSkillID() : 0;
}
int UnitMixPlayScene::getQbMaxLv() { return SkillLevelMstList::shared()->getMaxLevel(getQbSkillID()); }
int UnitMixPlayScene::getSqbMaxLv() { return SkillLevelMstList::shared()->getMaxLevel(getSqbSkillID()); }

// The overloads with a level and experience reckon from those values and take just the unit id
// from the selection; the ones without read the player's unit itself.
int UnitMixPlayScene::getRestExp(int level, int exp) { return UnitUtils::getRestUnitExp(unitId(), level, exp); }
float UnitMixPlayScene::getRestExpPer() { return UnitUtils::getRestUnitExpPer(unit()); }
float UnitMixPlayScene::getRestExpPer(int level, int exp) {
    return UnitUtils::getRestUnitExpPer(unitId(), level, exp);
}
std::string UnitMixPlayScene::getRestExpForString() { return UnitUtils::getRestUnitExpForString(unit()); }
std::string UnitMixPlayScene::getRestExpForString(int level, int exp) {
    return UnitUtils::getRestUnitExpForString(unitId(), level, exp);
}
int UnitMixPlayScene::getLvUpNeedUnitExp(int level) { return UnitUtils::getLvUpNeedUnitExp(unitId(), level); }

void UnitMixPlayScene::drawBaseUnit(int layer, float x, float y) {
    // Half of 64 is taken off so that x and y mark the centre: x 100 spans 68 to 132.
    if (const UnitMst* m = master()) UnitDotView::create(layer, Rect(x - 32, y - 32, 64, 64), m, 1.8f, false);
}

void UnitMixPlayScene::drawUnitIllust(int layer, float x, float y, int opacity) {
    const UnitMst* m = master();
    if (!m) return;
    // The cast keeps the low eight bits, so opacity must be 0 to 255; 256 would turn into 0.
    if (UnitIllustView* view = UnitIllustView::create(layer, m, Vec2(x, y), nullptr))
        if (GameSprite* sprite = view->getSprite()) sprite->setOpacity(static_cast<uint8_t>(opacity));
}
