#pragma once
#include "battle/BattleManager.h"

// The manager of a mission battle, wave after wave.
// Least form: answers whether the wave is the mission's last and records
// the music fade it forwards to the host; the waves, script, guest and
// reinforcement parties and the mission's hooks come with the mission battle.
class MissionBattleManager : public BattleManager {
public:
    bool isMission() override { return true; }
    bool isArena() override { return false; }
    virtual bool isLastBattle() { return _lastBattle; }
    void setLastBattle(bool v) { _lastBattle = v; }
    // Forwarded to the host scene by the mission battle; kept here so the
    // request can be seen.
    virtual void fadeOutBattleBgm(float seconds) {
        ++_bgmFadeRequests;
        _lastBgmFade = seconds;
    }
    int getBgmFadeRequests() const { return _bgmFadeRequests; }
    float getLastBgmFade() const { return _lastBgmFade; }

private:
    bool _lastBattle = false;
    int _bgmFadeRequests = 0;
    float _lastBgmFade = 0;
};
