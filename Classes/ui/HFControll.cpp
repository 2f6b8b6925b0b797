#include "ui/HFControll.h"


HFControllBase::HFControllBase(GameLayer* layer, LayoutCacheList* layoutCacheList, int& status)
    : _layer(layer), _layoutCacheList(layoutCacheList), _status(status) {}

void HFControllBase::setStatus(int kind, bool) {
    if (kind == KEEP) return;
    _status = kind;
}
