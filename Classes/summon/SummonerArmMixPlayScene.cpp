/*
 * Supplies MixPlayScene with the figures, pictures and exp numbers of the arms that was just
 * strengthened. It keeps no copy of the arms: getArms finds it by the selected id in UserState at
 * each call, and getArmsMst, armsId and getArmsImage build on that lookup. The exp questions go to
 * SummonerUnitUtils, either for the arms as it stands now or for a level and exp that the caller
 * names.
 */
#include "summon/SummonerArmMixPlayScene.h"

#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "master/SkillMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "rules/SummonerIllustView.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitDotView.h"
#include "ui/GameSprite.h"

using namespace engine;

// Scenes autorelease themselves when built.
SummonerArmMixPlayScene::SummonerArmMixPlayScene() {
    setName("SummonerArmMixPlayScene");
    setMySceneID(SCENE_ID);
}

UserArmsInfo* SummonerArmMixPlayScene::getArms() const {
    return UserArmsInfoList::shared()->getObjectAtUserArmsID(UserState::shared()->getSelectUserArmID());
}

ArmsMst* SummonerArmMixPlayScene::getArmsMst() const {
    const UserArmsInfo* arms = getArms();
    return arms ? ArmsMstList::shared()->getObject(arms->getArmsId()) : nullptr;
}

// The image depends on the summoner as well as the arms, so the summoner id is first derived from
// the arms id. An arms id of 0, meaning no selected arms, gives null without a lookup.
ArmsImageMst* SummonerArmMixPlayScene::getArmsImage() const {
    const int id = armsId();
    return id ? ArmsImageMstList::shared()->getObjectByArmsID(SummonerUnitUtils::getSummonerIDByArmsID(id), id) : nullptr;
}

int SummonerArmMixPlayScene::armsId() const {
    const UserArmsInfo* arms = getArms();
    return arms ? arms->getArmsId() : 0;
}

// The object is autoreleased, so a caller that wants it for longer must retain it. Without a
// master record, name, element and maximum level stay as the constructor left them; without an
// arms the result is null.
UnitStatusInfo* SummonerArmMixPlayScene::getStatusInfo() {
    UserArmsInfo* arms = getArms();
    if (!arms) return nullptr;
    auto* info = new UnitStatusInfo(arms, UserState::shared()->getFunctionType());
    info->autorelease();
    if (const ArmsMst* m = getArmsMst()) {
        info->setName(m->getName());
        info->setElement(m->getElement());
        info->setMaxLv(m->getMaxLv());
    }
    return info;
}

// The test is for equality, not for having reached the level: with skills taught at levels 10 and
// 30, level 10 answers true and level 11 false. A caller stepping through several gained levels
// therefore has to ask for each one.
bool SummonerArmMixPlayScene::isOpenEnchantLv(int level) {
    const ArmsMst* m = getArmsMst();
    if (!m) return false;
    for (int skill : SummonerUnitUtils::getArmsSKillIdList(m))
        if (SummonerUnitUtils::getLvArmsSKillGet(m, skill) == level) return true;
    return false;
}

int SummonerArmMixPlayScene::getQbSkillID() {
    const ArmsMst* m = getArmsMst();
    return m ? m->getQbSkillID() : 0;
}
int SummonerArmMixPlayScene::getSqbSkillID() {
    const ArmsMst* m = getArmsMst();
    return m ? m->getSqbSkillID() : 0;
}
int SummonerArmMixPlayScene::getQbMaxLv() { return SkillLevelMstList::shared()->getMaxLevel(getQbSkillID()); }
int SummonerArmMixPlayScene::getSqbMaxLv() { return SkillLevelMstList::shared()->getMaxLevel(getSqbSkillID()); }

// The overloads taking level and exp use only the arms id, so a gauge can be worked out for points
// between the old and the new state. Those without parameters read the arms' own current values.
int SummonerArmMixPlayScene::getRestExp(int level, int exp) { return SummonerUnitUtils::getRestArmsExp(armsId(), level, exp); }
float SummonerArmMixPlayScene::getRestExpPer() { return SummonerUnitUtils::getRestArmsExpPer(getArms()); }
float SummonerArmMixPlayScene::getRestExpPer(int level, int exp) {
    return SummonerUnitUtils::getRestArmsExpPer(armsId(), level, exp);
}
std::string SummonerArmMixPlayScene::getRestExpForString() {
    return std::to_string(SummonerUnitUtils::getRestArmsExp(getArms()));
}
std::string SummonerArmMixPlayScene::getRestExpForString(int level, int exp) {
    return std::to_string(getRestExp(level, exp));
}
int SummonerArmMixPlayScene::getLvUpNeedUnitExp(int level) {
    return SummonerUnitUtils::getLvUpNeedArmsExp(armsId(), level);
}

// x and y name the centre of the figure, while the rectangle starts at its corner: with a size of
// 64, a centre of 100, 200 gives a corner of 68, 168.
void SummonerArmMixPlayScene::drawBaseUnit(int layer, float x, float y) {
    const Rect rect(x - FIGURE_SIZE / 2, y - FIGURE_SIZE / 2, FIGURE_SIZE, FIGURE_SIZE);
    SummonerDotView* view = SummonerDotView::create(layer, rect, getArmsImage(), FIGURE_SCALE, false);
    // The view may already have a parent when create returns; adding it a second time is avoided
    // by this test.
    if (view && !view->getParent()) addChild(view);
}

// Opacity is set sprite by sprite on the finished view. It has to lie between 0 and 255, since the
// cast keeps only the low eight bits and 256 would turn into 0.
void SummonerArmMixPlayScene::drawUnitIllust(int layer, float x, float y, int opacity) {
    SummonerIllustView* view = SummonerIllustView::create(layer, getArmsImage(), Vec2(x, y), nullptr, 0);
    if (!view) return;
    if (!view->getParent()) addChild(view);
    for (GameSprite* sprite : view->getSpriteList()) sprite->setOpacity(static_cast<uint8_t>(opacity));
}
