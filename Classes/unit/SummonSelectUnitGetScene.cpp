/*
 * Shows an obtained unit above the calling scene until two touches have ended: the first sets
 * _skip, the second pops the scene. setParams has to run before the scene becomes visible, because
 * the layers to hide, clear and show again are counted from _layerOffset.
 */
#include "unit/SummonSelectUnitGetScene.h"

#include "master/UnitMst.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

SummonSelectUnitGetScene::SummonSelectUnitGetScene() : GameScene(SUB_HEADER_LAYER) {
    setName("SummonSelectUnitGetScene");
}

UnitMst* SummonSelectUnitGetScene::setParams(int unitID, int layerOffset) {
    _unitID = unitID;
    _layerOffset = layerOffset;
    _unit = UnitMstList::shared()->getObject(unitID);
    return _unit;
}

void SummonSelectUnitGetScene::initialize() {
    LayerManager::getInstance()->clear(LayerManager::LAYER_SCENE_TRANSITION, true);
}

namespace {
void showLayer(int id, bool visible) {
    if (GameLayer* layer = LayerManager::getInstance()->get(id)) layer->setVisible(visible);
}
}  // namespace

void SummonSelectUnitGetScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, true);
    showFooter(-1, true);
    // The caller's own work layer sits just below the presentation's.
    showLayer(_layerOffset - 1, false);
    showLayer(LayerManager::LAYER_HEADER, false);
}

void SummonSelectUnitGetScene::onSceneInvisible() {
    // With an offset of 20 this clears layers 22 to 29 and then shows layer 19 again, undoing the
    // hiding done in onSceneVisible.
    for (int id = _layerOffset + 2; id <= _layerOffset + 9; ++id) LayerManager::getInstance()->clear(id, true);
    showLayer(_layerOffset - 1, true);
    showLayer(LayerManager::LAYER_HEADER, true);
}

bool SummonSelectUnitGetScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void SummonSelectUnitGetScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!_skip) {
        _skip = true;
        return;
    }
    changeNextScene();
}

void SummonSelectUnitGetScene::changeNextScene() {
    // A further touch may arrive while the scene is leaving; without this guard it would pop a
    // second scene.
    if (_left) return;
    _left = true;
    popScene(true);
}
