/*
 * Gives each list its scene id, back target and use layer. When the scene shows, it hides and
 * disables the work layers under the use layer and turns on its own four; back pops the scene.
 */
#include "town/XqbListScene.h"

#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "ui/LayerManager.h"

// Scenes autorelease themselves when built.
XqbListScene::XqbListScene(int sceneId) : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setMySceneID(sceneId);
    setBackSceneID(BACK_SCENE_ID);
    setUseLayer(2);
}

void XqbListScene::setUseLayer(int layer) { _baseLayer = layer; }

void XqbListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The screens below stay as they are, out of reach, under this list.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer - 1, false);
    setLayerVisible(LayerManager::LAYER_WORK_FIRST, _baseLayer - 1, false);
    // With the default use layer 2 this covers layers 2 to 5, both included.
    setLayerActive(_baseLayer, getTopLayer(), true);
    setLayerVisible(_baseLayer, getTopLayer(), true);
}

bool XqbListScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}

XqbUnitListScene::XqbUnitListScene() : XqbListScene(SCENE_ID) { setName("XqbUnitListScene"); }

XqbArmsListScene::XqbArmsListScene() : XqbListScene(SCENE_ID) { setName("XqbArmsListScene"); }
