/*
 * Falls back to the running battle's manager when none is given, and claims each touch at its
 * start so that its end arrives here and can be passed on to the manager.
 */
#include "battle/overlay/BattleCutinStage.h"

#include "battle/BattleManager.h"
#include "battle/BattleState.h"

BattleCutinStage::BattleCutinStage(BattleManager* manager)
    : GameScene(SUB_HEADER_LAYER), _manager(manager ? manager : BattleState::shared()->getBattleManager()) {}

void BattleCutinStage::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

bool BattleCutinStage::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void BattleCutinStage::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_manager) _manager->autoTouchEnd(touch);
}
