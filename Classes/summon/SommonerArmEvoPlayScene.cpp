/*
 * Prepares and runs the scene that plays an arms evolution. initialize() resolves the selected
 * arms to its recipe, master row and summoner, then either starts the play or returns to the list.
 * The overrides serve the base scene's steps with those stored objects, so they rely on
 * initialize() having succeeded.
 */
#include "summon/SommonerArmEvoPlayScene.h"

#include "base/Log.h"
#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "rules/SummonerUnitUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/UnitDotView.h"
#include "scene/UnitGetScreens.h"

using namespace engine;

// Scenes autorelease themselves when built.
SommonerArmEvoPlayScene::SommonerArmEvoPlayScene() { setName("SommonerArmEvoPlayScene"); }

SommonerArmEvoPlayScene::~SommonerArmEvoPlayScene() = default;

#ifndef NDEBUG
// Has to run before initialize(), which reads the selection from the same place.
void SommonerArmEvoPlayScene::setDummyData() { UserState::shared()->setSelectUserArmID("51770"); }
#endif

void SommonerArmEvoPlayScene::initialize() {
    const std::string id = UserState::shared()->getSelectUserArmID();
    _arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(id);
    // The selected arms already has its evolved id, so the recipe is searched by its result; the
    // recipe's own getArmsID() is the arms before evolution.
    _recipe = _arms ? ArmsClassUpMstList::shared()->getObjectAtClassUpArmsID(_arms->getArmsId()) : nullptr;
    _after = _arms ? ArmsMstList::shared()->getObject(_arms->getArmsId()) : nullptr;
    const int summonerId = _recipe ? SummonerUnitUtils::getSummonerIDByArmsID(_recipe->getArmsID()) : 0;
    _summoner = UserSummonerInfoList::shared()->getObject(summonerId, FUNCTION_TYPE);
    if (!_arms || !_recipe || !_after) {
        // Without the evolved arms or its recipe the play has no subject.
        ENGINE_LOGW("SommonerArmEvoPlayScene", "no evolved arms or recipe for arms %s: back to the evolution list",
                    id.c_str());
        // Returning here keeps startPlay() from running with null members.
        changeScene(LIST_SCENE_ID);
        return;
    }
    startPlay();
}

void SommonerArmEvoPlayScene::pushGetScene() {
    if (GameScene* get = UnitGetScreens::makeEvoArms(_summoner.get(), _arms.get(), GET_LAYER_OFFSET)) pushScene(get);
}

void SommonerArmEvoPlayScene::pushDetailScene() {
    pushUnitDetailScene(DETAIL_LAYER, _arms.get(), 0, false, FUNCTION_TYPE, false);
}

void SommonerArmEvoPlayScene::returnListScene() { changeScene(LIST_SCENE_ID); }

void SommonerArmEvoPlayScene::drawBaseUnit(int layer, float x, float y) {
    const int summonerId = _recipe ? SummonerUnitUtils::getSummonerIDByArmsID(_recipe->getArmsID()) : 0;
    const ArmsImageMst* image =
        _recipe ? ArmsImageMstList::shared()->getObjectByArmsID(summonerId, _recipe->getArmsID()) : nullptr;
    // x and y are the figure's centre and the rectangle wants a corner: centre (100, 200) gives
    // (68, 168) with size 64.
    const Rect rect(x - FIGURE_SIZE / 2, y - FIGURE_SIZE / 2, FIGURE_SIZE, FIGURE_SIZE);
    _baseUnit = SummonerDotView::create(layer, rect, image, FIGURE_SCALE, false);
    // Added only when creation left it without a parent, as a node can have just one.
    if (_baseUnit && !_baseUnit->getParent()) addChild(_baseUnit.get());
}

void SommonerArmEvoPlayScene::removeBaseUnit() {
    // Nothing drawn, or already removed: a second call does nothing.
    if (!_baseUnit) return;
    _baseUnit->removeFromParentAndCleanup(true);
    _baseUnit.reset();
}
