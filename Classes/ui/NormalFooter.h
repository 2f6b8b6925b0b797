#pragma once
#include <array>
#include <functional>

#include "ui/HFControll.h"

// The footer strip on the footer layer (see HFControll.h for the least form).
class NormalFooter : public HFControllBase {
public:
    enum Button { HOME, UNIT, TOWN, SHOP, SUMMON, FRIEND, BUTTON_COUNT };

    explicit NormalFooter(LayoutCacheList* layoutCacheList);
    static int& status();

    void setCallback(Button button, std::function<void()> callback);
    // Runs the button's press handler, when one is bound.
    void press(Button button) const;
    void setHomeScene(bool home) { _homeScene = home; }
    bool isHomeScene() const { return _homeScene; }
    void clear() { _homeScene = false; }
    // A masked button is drawn dimmed and its press does nothing.
    void setButtonMask(Button button, bool masked);
    bool isButtonMask(Button button) const;
    void clearButtonMasks() { _buttonMasks.fill(false); }
    void clearBind();

private:
    std::array<std::function<void()>, BUTTON_COUNT> _callbacks;
    std::array<bool, BUTTON_COUNT> _buttonMasks{};
    bool _homeScene = false;
};
