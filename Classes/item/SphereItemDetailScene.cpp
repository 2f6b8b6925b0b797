#include "item/SphereItemDetailScene.h"

#include "master/ItemMst.h"
#include "player/UserSphereInfo.h"

// Scenes autorelease themselves when built.
SphereItemDetailScene::SphereItemDetailScene() { setName("SphereItemDetailScene"); }

void SphereItemDetailScene::setParam(const ItemBaseMst* record, int returnLayer) {
    _record = record;
    _sphere.reset();
    _returnLayer = returnLayer;
}

void SphereItemDetailScene::setParam(UserSphereInfo* sphere, int returnLayer) {
    _sphere = sphere;
    _record = sphere ? SphereItemMstList::shared()->getObject(sphere->getSphereId()) : nullptr;
    _returnLayer = returnLayer;
}

bool SphereItemDetailScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}
