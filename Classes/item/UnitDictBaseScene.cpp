/*
 * Holds the page choices shared by the library's detail pages and gives those pages a common way
 * back: the back press plays the cancel sound and pops the scene.
 */
#include "item/UnitDictBaseScene.h"

#include "ui/LayerManager.h"

int UnitDictBaseScene::unitId = 0;
int UnitDictBaseScene::unitDescriptionTab = 0;
int UnitDictBaseScene::wordType = 0;
int UnitDictBaseScene::motionType = 0;

// The argument has no effect; the base class gets DICT_LAYER whatever is passed.
UnitDictBaseScene::UnitDictBaseScene(int) : GameScene(DICT_LAYER) {}

void UnitDictBaseScene::initStaticStatus() {
    unitId = 0;
    unitDescriptionTab = 0;
    wordType = 0;
    motionType = 0;
}

bool UnitDictBaseScene::backSceneInUnitDict() {
    popScene(_fadeBack);
    return true;
}

void UnitDictBaseScene::initSubHeader() { LayerManager::getInstance()->clear(DICT_LAYER, true); }

void UnitDictBaseScene::setLayoutControl(LayoutControl* control) { setCacheLayout(control); }

bool UnitDictBaseScene::touchBackPressed() {
    playCancelSe();
    return backSceneInUnitDict();
}
