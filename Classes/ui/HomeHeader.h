#pragma once
#include <functional>

#include "ui/HFControll.h"

// The header strip on the header layer (see HFControll.h for the least form).
class HomeHeader : public HFControllBase {
public:
    explicit HomeHeader(LayoutCacheList* layoutCacheList);
    static int& status();

    void setTapCallback(std::function<void()> callback) { _tapCallback = std::move(callback); }
    void enableHelpButtonWithCallback(std::function<void()> callback);
    bool isHelpButtonEnabled() const { return _helpEnabled; }
    // What a tap on the header and on its help button do.
    void tap() const {
        if (_tapCallback) _tapCallback();
    }
    void tapHelp() const {
        if (_helpEnabled && _helpCallback) _helpCallback();
    }
    // Drops the tap callback.
    void clear() { _tapCallback = nullptr; }
    // The kind of action-point gauge the strip shows; a pushed screen takes
    // the kind of the screen below.
    void setActionPointType(int type) { _actionPointType = type; }
    int getActionPointType() const { return _actionPointType; }
    // Drops every callback.
    void clearBind();

private:
    std::function<void()> _tapCallback;
    std::function<void()> _helpCallback;
    bool _helpEnabled = false;
    int _actionPointType = 0;
};
