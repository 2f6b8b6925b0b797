/*
 * Runs a pick-one arms list on top of the base list. Entry loads the layouts, lets the base build
 * the list, then restores the scroll offset kept in UserState; leaving stores it again. A tap goes
 * through the subclass's isChoosable and, if accepted, on to its onChooseArms.
 */
#include "summon/SummonerArmChoiceListScene.h"

#include "constants/LayoutPaths.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "ui/GameLayer.h"

using namespace engine;

SummonerArmChoiceListScene::SummonerArmChoiceListScene(int sceneId, bool okOnGreyed) : _okOnGreyed(okOnGreyed) {
    setMySceneID(sceneId);
    setBackSceneID(BACK_SCENE_ID);
}

void SummonerArmChoiceListScene::initialize() {
    loadLayout(LAYOUT_SUMMONER_ARM_LIST);
    // The thumbnails' controls hang off the clip layout's offset control.
    loadLayout(LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL);
    loadLayoutSetOffset(LAYOUT_UNIT_THUM, "summoner_unit_offset");
    SummonerArmListBaseScene::initialize();
    UserState* state = UserState::shared();
    if (GameLayer* list = getLayer(LIST_LAYER)) {
        list->setScrollPosition(state->getScrollPosition(getMySceneID()));
        // The base redraws on becoming visible from its own offsets.
        saveLayerScrollPos();
    }
    // The stored offset is dropped once applied; onSceneInvisible writes a new one.
    state->removeScrollPosition(getMySceneID());
}

void SummonerArmChoiceListScene::onSceneInvisible() {
    SummonerArmListBaseScene::onSceneInvisible();
    if (const GameLayer* list = getLayer(LIST_LAYER))
        UserState::shared()->setScrollPosition(getMySceneID(), list->getRealPosition());
}

void SummonerArmChoiceListScene::touchSummonerArm(int index) {
    const auto& list = getArmList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    UserArmsInfo* arms = list.at(static_cast<size_t>(index));
    const bool choosable = isChoosable(arms);
    // The sound comes before the early return, so a greyed arms can still answer with it.
    if (choosable || _okOnGreyed) playOkSe();
    if (!choosable) return;
    // Set before onChooseArms, so the next screen finds the id in place.
    UserState::shared()->setSelectUserArmID(arms->getUserArmsId());
    onChooseArms(arms);
}
