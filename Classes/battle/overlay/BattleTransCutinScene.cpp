/*
 * Plays a transformation, or its end, as a small state machine driven by the kSteps table.
 * updateEvent walks the table once per frame and runs the rows that match the current mode and
 * state. MODE_TRANS goes through states 0 to 7, with the fill fading around the effect; MODE_CLEAR
 * jumps from 0 to the effect and exits straight from the countdown. One of the initParam methods
 * has to set unit and mode before the first update.
 */
#include "battle/overlay/BattleTransCutinScene.h"

#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/overlay/BattleCutinFill.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"

// In table order; a step that moves on lets the following rows run in the
// same frame.
const BattleTransCutinScene::Step BattleTransCutinScene::kSteps[] = {
    {MODE_TRANS, 0, &BattleTransCutinScene::lift},
    {MODE_TRANS, 1, &BattleTransCutinScene::fadeOutFill},
    {MODE_TRANS, 2, &BattleTransCutinScene::waitFillOut},
    {MODE_CLEAR, 0, &BattleTransCutinScene::jumpToEffect},
    {0, 3, &BattleTransCutinScene::playEffect},
    {0, 4, &BattleTransCutinScene::countDown},
    {MODE_TRANS, 5, &BattleTransCutinScene::fadeInFill},
    {MODE_TRANS, 6, &BattleTransCutinScene::waitFillIn},
    {MODE_TRANS, 7, &BattleTransCutinScene::cutinExit},
};

BattleTransCutinScene::BattleTransCutinScene(BattleManager* manager) : BattleCutinStage(manager) {
    setName("BattleTransCutinScene");
    setMySceneID(SCENE_ID);
}

BattleTransCutinScene::~BattleTransCutinScene() = default;

void BattleTransCutinScene::setTransUnit(BattleUnit* unit) { _unit = unit; }

// Sets mode, unit and id but leaves state and exit flag alone, so it does not rewind a scene that
// has already played.
void BattleTransCutinScene::initParamTrans(BattleUnit* unit, int transId) {
    _mode = MODE_TRANS;
    _unit = unit;
    _transId = transId;
}

void BattleTransCutinScene::initParamTransClear(BattleUnit* unit) {
    _mode = MODE_CLEAR;
    _unit = unit;
}

void BattleTransCutinScene::initialize() {
    if (_manager) _manager->pause();
}

void BattleTransCutinScene::updateEvent() {
    for (const Step& step : kSteps) {
        if (_exited) return;
        // Mode 0 rows serve both modes. In MODE_CLEAR the first update runs jumpToEffect,
        // playEffect and countDown in one pass, leaving the counter at 29.
        if ((step.mode == 0 || step.mode == _mode) && step.state == _state) (this->*step.run)();
    }
}

void BattleTransCutinScene::lift() {
    if (_manager) _manager->changeUnitLayer(CUTIN_LAYER, _unit.get());
    if (_unit) _unit->setZorder(LIFTED_Z);
    _state = 1;
}

void BattleTransCutinScene::fadeOutFill() {
    _fill = cutinfill::create();
    cutinfill::fadeOut(_fill.get());
    _state = 2;
}

void BattleTransCutinScene::waitFillOut() {
    if (!cutinfill::isMoving(_fill.get())) _state = 3;
}

engine::Rect BattleTransCutinScene::effectRect(BattleUnit* unit, float heightFactor) {
    if (!unit) return engine::Rect();
    const engine::Size size = unit->getAnimeSize();
    // The factor moves only the top edge; the height stays full. For a 200 x 240 figure at home
    // (300, 500), factor 1 gives top 260 and bottom 500, and 0.7 gives top 332 and bottom 572.
    return engine::Rect(unit->getDefaultX() - size.width / 2, unit->getDefaultY() - size.height * heightFactor,
                        size.width, size.height);
}

void BattleTransCutinScene::playEffect() {
    _frame = EFFECT_FRAMES;
    const bool trans = _mode == MODE_TRANS;
    const engine::Rect rect = effectRect(_unit.get(), trans ? 1.0f : 0.7f);
    GameUtils::playEffectWithGroupID(CUTIN_LAYER, trans ? TRANS_EFFECT_GROUP : CLEAR_EFFECT_GROUP, rect, rect, 0, 2,
                                     false, 1.0f, 1);
    _state = 4;
}

void BattleTransCutinScene::countDown() {
    const int before = _frame--;
    // Tests the value before the decrement: counting from 30, the figure changes on the 10th call
    // and the effect ends on the 30th.
    if (before == CHANGE_FRAME && _unit) {
        if (_mode == MODE_TRANS) _unit->initializeTrance(_transId, TRANS_TURNS, true);
        else _unit->initializeTranceClear();
    }
    if (_frame > 0) return;
    if (_mode == MODE_TRANS) _state = 5;
    else cutinExit();
}

void BattleTransCutinScene::fadeInFill() {
    cutinfill::fadeIn(_fill.get());
    _state = 6;
}

void BattleTransCutinScene::waitFillIn() {
    if (!cutinfill::isMoving(_fill.get())) _state = 7;
}

void BattleTransCutinScene::cutinExit() {
    // The method is public as well as a table step; the flag keeps the battle from being resumed
    // and the scenes from being popped twice.
    if (_exited) return;
    _exited = true;
    cutinfill::remove(_fill.get());
    _fill = nullptr;
    if (_manager) {
        _manager->resume();
        _manager->changeUnitLayer(UNIT_LAYER, _unit.get());
    }
    if (_unit) _unit->setZorder(REST_Z);
    popToRootScene();
}
