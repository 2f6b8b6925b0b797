#include "scene/UnitDetailStepScene.h"

#include "player/UserUnitInfo.h"

UnitDetailInfo* UnitDetailInfo::create(UserUnitInfo* unit) {
    auto* info = new UnitDetailInfo();
    info->autorelease();
    info->_unit = unit;
    return info;
}

UnitDetailStepScene::UnitDetailStepScene() { setName("UnitDetailStepScene"); }

void UnitDetailStepScene::setParams(GameScene* parent, int layer, int a, bool b, int c, bool slide) {
    _params = Params{parent, layer, a, b, c, slide};
}

void UnitDetailStepScene::createSlideList(int index, const engine::RefVector<UserUnitInfo>& units) {
    _slideList = units;
    _slideIndex = index;
}

void UnitDetailStepScene::slideNextUnit() {
    if (_slideList.empty()) return;
    _slideIndex = (_slideIndex + 1) % static_cast<int>(_slideList.size());
}

void UnitDetailStepScene::slideBeforeUnit() {
    if (_slideList.empty()) return;
    const int count = static_cast<int>(_slideList.size());
    _slideIndex = (_slideIndex + count - 1) % count;
}

bool UnitDetailStepScene::touchBackPressed() {
    if (isChangePending()) return true;
    playCancelSe();
    popScene();
    return true;
}

// The unit form of the push (here, beside the scene it builds).
UnitDetailStepScene* GameScene::pushUnitDetailScene(int layer, UserUnitInfo* unit, int a, bool b, int c,
                                                    bool slide) {
    auto* scene = new UnitDetailStepScene();
    scene->setParams(this, layer, a, b, c, slide);
    scene->setUnitDetailInfo(UnitDetailInfo::create(unit));
    pushScene(scene, slide);
    return scene;
}
