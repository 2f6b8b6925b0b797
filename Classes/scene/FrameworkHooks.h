#pragma once
#include <functional>

// The calls that the launch and the scene stages make into the master-data
// and player-data layers and the device utilities, for the operations those
// layers do not offer yet. Each layer plugs its operation in when it has it;
// until then every slot keeps the behaviour noted beside it, so the launch
// and the stages run from the start.
class FrameworkHooks {
public:
    static FrameworkHooks& shared();

    // UserTeamInfo::getRankupFlg(). Unset: no rank-up is owed.
    std::function<bool()> getRankupFlg;
    // UserTeamInfo::setRankupFlg(on). Unset: nothing to clear.
    std::function<void(bool)> setRankupFlg;
    // UserState::setDeviceAspectType(type). Unset: the type is only kept here.
    std::function<void(int)> setDeviceAspectType;
    // CommonUtils::isDrawStatusBar(). Unset: the kept aspect type is odd.
    std::function<bool()> isDrawStatusBar;
    // LocalSaveData: loadAccountFromKeyChain, then loadParentResourceVersion
    // (the master versions are restored after it by the master data's own
    // version store). Unset: neither is restored.
    std::function<void()> restoreSavedAccount;

    bool rankupFlag() const { return getRankupFlg ? getRankupFlg() : false; }
    void rankupFlag(bool on) const {
        if (setRankupFlg) setRankupFlg(on);
    }
    void deviceAspectType(int type);
    // The type the launch chose last (0 before the launch; the iPhone row
    // leaves it as it was).
    int getDeviceAspectType() const { return _deviceAspectType; }
    bool drawStatusBar() const;

    // Every slot unset, no aspect type.
    void clear();

private:
    FrameworkHooks() = default;
    int _deviceAspectType = 0;
};
