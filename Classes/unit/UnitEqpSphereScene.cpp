/*
 * Lets the player pick a unit from the shared unit list and opens the sphere choice over it. The
 * base class supplies the list. A tap pushes the choice and raises a flag, which onSceneVisible
 * reads and clears to redraw the list a single time on return.
 */
#include "unit/UnitEqpSphereScene.h"

#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "unit/UnitEqpSphereSelectScene.h"

// Scenes autorelease themselves when built.
UnitEqpSphereScene::UnitEqpSphereScene() : UnitListBaseScene(LIST_KIND) {
    setName("UnitEqpSphereScene");
    setMySceneID(SCENE_ID);
}

void UnitEqpSphereScene::initialize() {
    loadDefaultLayout();
    UnitListBaseScene::initialize();
}

void UnitEqpSphereScene::initSubHeader() { baseSubHeader(getText("UNIT_EQUIP_SPHERE_TITLE")); }

void UnitEqpSphereScene::touchUnitThum(int index) {
    // The tapped index also counts the cells ahead of the first unit. With one such cell, index 3
    // is entry 2 and index 0 becomes -1, which the range check drops.
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    playOkSe();
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    saveLayerScrollPos();
    UnitEqpSphereSelectScene* choice = UnitEqpSphereSelectScene::create();
    choice->setParam(unit->getUserUnitID(), CHOICE_LAYER_BASE, UserState::shared()->getFunctionType());
    pushScene(choice);
    _returningFromChoice = true;
    slideOutSubHeader();
    slideOutWorkLayer();
}

bool UnitEqpSphereScene::touchBackPressed() {
    playCancelSe();
    // Even with nothing changed: the step scene is where queued requests go out.
    changeStepScene(getBackSceneID(), true, 0);
    return true;
}

void UnitEqpSphereScene::onSceneVisible() {
    UnitListBaseScene::onSceneVisible();
    // The choice hides layers 2 to 6 while it is shown, so they are switched on again here.
    setLayerActive(2, CHOICE_LAYER_BASE, true);
    setLayerVisible(2, CHOICE_LAYER_BASE, true);
    if (!_returningFromChoice) return;
    _returningFromChoice = false;
    redrawUnitList();
    slideInWorkLayer();
}
