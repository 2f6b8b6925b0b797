#include "ui/HomeHeader.h"

#include "ui/LayerManager.h"

HomeHeader::HomeHeader(LayoutCacheList* layoutCacheList)
    : HFControllBase(LayerManager::getInstance()->get(LayerManager::LAYER_HEADER), layoutCacheList, status()) {}

int& HomeHeader::status() {
    static int value = NONE;
    return value;
}

void HomeHeader::enableHelpButtonWithCallback(std::function<void()> callback) {
    _helpEnabled = true;
    _helpCallback = std::move(callback);
}

void HomeHeader::clearBind() {
    _tapCallback = nullptr;
    _helpCallback = nullptr;
    _helpEnabled = false;
}
