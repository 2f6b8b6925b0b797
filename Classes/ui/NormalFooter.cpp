#include "ui/NormalFooter.h"

#include "ui/LayerManager.h"

NormalFooter::NormalFooter(LayoutCacheList* layoutCacheList)
    : HFControllBase(LayerManager::getInstance()->get(LayerManager::LAYER_FOOTER), layoutCacheList, status()) {}

int& NormalFooter::status() {
    static int value = NONE;
    return value;
}

void NormalFooter::setCallback(Button button, std::function<void()> callback) {
    if (button >= 0 && button < BUTTON_COUNT) _callbacks[button] = std::move(callback);
}

void NormalFooter::press(Button button) const {
    if (button < 0 || button >= BUTTON_COUNT || _buttonMasks[button]) return;
    if (_callbacks[button]) _callbacks[button]();
}

void NormalFooter::setButtonMask(Button button, bool masked) {
    if (button >= 0 && button < BUTTON_COUNT) _buttonMasks[button] = masked;
}

bool NormalFooter::isButtonMask(Button button) const {
    return button >= 0 && button < BUTTON_COUNT && _buttonMasks[button];
}

void NormalFooter::clearBind() {
    for (auto& callback : _callbacks) callback = nullptr;
}
