#pragma once
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"

class MonsterParty;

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

    // --- what a resumed battle asks of the mission
    // Least form: the automatic party text is empty; party changes and the
    // automatic parties a restore asks for are recorded, not made.
    virtual std::string getAutoPartyStr() const { return std::string(); }
    // The party number of the active player party.
    virtual int getActivePartyNum() const { return 0; }
    virtual void changeParty(int partyNum) { _partyChanges.push_back(partyNum); }
    virtual void createAutoParty(int a, int b) { _autoPartyCalls.emplace_back(a, b); }
    // The monster side's party; null while the mission has none.
    virtual MonsterParty* getMonsterParty() const { return nullptr; }
    const std::vector<int>& getPartyChanges() const { return _partyChanges; }
    const std::vector<std::pair<int, int>>& getAutoPartyCalls() const { return _autoPartyCalls; }
    float getLastBgmFade() const { return _lastBgmFade; }

private:
    bool _lastBattle = false;
    int _bgmFadeRequests = 0;
    float _lastBgmFade = 0;
    std::vector<int> _partyChanges;
    std::vector<std::pair<int, int>> _autoPartyCalls;
};
