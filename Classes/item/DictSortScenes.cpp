#include "item/DictSortScenes.h"

#include "player/ArmsSortInfo.h"
#include "player/UnitSortInfo.h"

bool armDictSortStruct::asc(const armDictSortStruct& a, const armDictSortStruct& b) {
    if (a.value != b.value) return a.value < b.value;
    if (a.dispOrder != b.dispOrder) return a.dispOrder < b.dispOrder;
    return a.id < b.id;
}

bool armDictSortStruct::desc(const armDictSortStruct& a, const armDictSortStruct& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.dispOrder != b.dispOrder) return a.dispOrder > b.dispOrder;
    return a.id < b.id;
}

void DictSortSceneBase::setParam(int firstLayer, int lastLayer, int sceneId) {
    _firstLayer = firstLayer;
    _lastLayer = lastLayer;
    _sceneId = sceneId;
    SortInfoBase* sort = store();
    sort->getFlgWithSceneID(sceneId);
    _sortKey = sort->getSortState();
    _order = sort->getOrderFlg();
}

void DictSortSceneBase::setFilterBit(int bit, bool hidden) { store()->setFilterState(bit, hidden); }

void DictSortSceneBase::pushDecideButton() {
    SortInfoBase* sort = store();
    sort->setSortState(_sortKey);
    sort->setOrderFlg(_order);
    sort->setFlgWithSceneID(_sceneId);
}

bool DictSortSceneBase::touchBackPressed() {
    if (_left) return true;
    _left = true;
    playCancelSe();
    pushDecideButton();
    popScene();
    return true;
}

SortInfoBase* ArmDictSortScene::store() const { return UserArmsDictSortInfo::shared(); }
