/*
 * Runs the tutorial's summon animation as a one-way walk through _phase: PLAYING, GET_SCREEN,
 * LEAVING. The end of the effect pushes the unit-obtained screen, becoming visible again marks its
 * closing, and updateEvent then makes the scene change.
 */
#include "summon/TutorialUnitSelectAnimeScene.h"

#include "base/Log.h"
#include "master/UnitMst.h"
#include "scene/UnitGetScreens.h"
#include "ui/LayerManager.h"

namespace {
const char* kTag = "TutorialUnitSelectAnimeScene";
}

TutorialUnitSelectAnimeScene::TutorialUnitSelectAnimeScene() { setName("TutorialUnitSelectAnimeScene"); }

int TutorialUnitSelectAnimeScene::getUnitRarity() const {
    const UnitMst* unit = UnitMstList::shared()->getObject(_unitID);
    return unit ? unit->getRare() : 1;
}

void TutorialUnitSelectAnimeScene::onEndEffect() {
    // The result change also leads here, so this lets only the first call push the screen.
    if (_phase != PLAYING) return;
    GameScene* get = UnitGetScreens::make(UnitGetScreens::Kind::SummonSelect, _unitID, GET_LAYER_OFFSET);
    if (!get) {
        // Going on keeps the tutorial moving: the unit is granted already.
        ENGINE_LOGE(kTag, "no unit-obtained screen for unit %d: registerUnitScenes() not called", _unitID);
        _phase = LEAVING;
        return;
    }
    pushScene(get);
    _phase = GET_SCREEN;
}

void TutorialUnitSelectAnimeScene::onSceneVisible() {
    SummonsSelectAnimeScene::onSceneVisible();
    // The first showing happens while still PLAYING and must not start the exit.
    if (_phase != GET_SCREEN) return;
    // The presentation was just closed: black until the next scene.
    setMask(LayerManager::LAYER_SCENE_TRANSITION, 255);
    _phase = LEAVING;
}

void TutorialUnitSelectAnimeScene::updateEvent() {
    SummonsSelectAnimeScene::updateEvent();
    if (_phase != LEAVING || _left) return;
    // Set before changeScene, so later updates do not ask for the change again.
    _left = true;
    changeScene(_nextSceneID);
}
