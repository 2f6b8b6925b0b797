/*
 * Plays the evolution of the unit selected in UserState, which by now is already the evolved one.
 * initialize resolves the unit, its record and its master before startPlay, and the overrides
 * below use what it found. The figure from before the evolution is drawn and removed on its own,
 * through drawBaseUnit and removeBaseUnit.
 */
#include "unit/UnitEvoPlayScene.h"

#include "base/Log.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/UnitDotView.h"
#include "unit/UnitGetScenes.h"

using namespace engine;

// Scenes autorelease themselves when built.
UnitEvoPlayScene::UnitEvoPlayScene() {
    setName("UnitEvoPlayScene");
    setMySceneID(SCENE_ID);
}

UnitEvoPlayScene::~UnitEvoPlayScene() = default;

void UnitEvoPlayScene::initialize() {
    const std::string id = UserState::shared()->getSelectUserUnitID();
    _unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
    // Searched by the record's result, since the unit already carries its new id. With a record
    // from 100 to 101, the unit is now 101, and drawBaseUnit gets 100 back from the record.
    _classUp = _unit ? UnitClassUpMstList::shared()->getObjectAtClassUpUnitID(_unit->getUnitID()) : nullptr;
    _after = _unit ? UnitMstList::shared()->getObject(_unit->getUnitID()) : nullptr;
    if (!_unit || !_classUp || !_after) {
        // Without the evolved unit or its record the play has no subject.
        Log::write(LogLevel::Warning, "UnitEvoPlayScene",
                   "no evolved unit or class-up record for unit " + id + ": back to the evolution list");
        changeScene(LIST_SCENE_ID);
        return;
    }
    startPlay();
}

void UnitEvoPlayScene::pushGetScene() {
    EvoUnitGetScene* scene = EvoUnitGetScene::create();
    scene->setParams(_unit.get(), GET_LAYER_OFFSET);
    pushScene(scene);
}

void UnitEvoPlayScene::pushDetailScene() { pushUnitDetailScene(DETAIL_LAYER, _unit.get(), 1, false); }

void UnitEvoPlayScene::returnListScene() { changeScene(LIST_SCENE_ID); }

void UnitEvoPlayScene::drawBaseUnit(int layer, float x, float y) {
    const UnitMst* before = _classUp ? UnitMstList::shared()->getObject(_classUp->getUnitID()) : nullptr;
    // x and y are the centre: x = 160 with a size of 64 puts the left edge at 128.
    const Rect rect(x - FIGURE_SIZE / 2, y - FIGURE_SIZE / 2, FIGURE_SIZE, FIGURE_SIZE);
    _baseUnit = UnitDotView::create(layer, rect, before, FIGURE_SCALE, false);
    // Attached here only if create has not already given the view a parent, as a node can have
    // just one.
    if (_baseUnit && !_baseUnit->getParent()) addChild(_baseUnit.get());
}

void UnitEvoPlayScene::removeBaseUnit() {
    // Makes a repeated call, or one before drawBaseUnit, do nothing.
    if (!_baseUnit) return;
    _baseUnit->removeFromParentAndCleanup(true);
    _baseUnit.reset();
}
