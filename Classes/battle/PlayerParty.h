#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/BattleParty.h"

class GameScene;
class NpcUnitInfo;
class PlayerPanelManager;
class PlayerUnit;
class SummonerUnit;
class UserUnitInfo;

// One party of the player's side, filled from a deck (its guests, its
// summoners and the support unit of another player or an NPC), from the
// arena deck or from mission deck records. It takes one touch per frame,
// numbers the touches of a turn, shows its units on its panel manager and
// writes its turn's damage and sparks to the battle log.
// Its panels stand in the party panel area, shown while it is active.
class PlayerParty : public BattleParty {
public:
    PlayerParty();
    PlayerParty* asPlayerParty() override { return this; }

    // --- filling
    void entry() override { entry(0); }
    virtual void entry(int partyIndex);
    void entryAddParty(int deckNo);
    void entryGuestParty(int missionDeckID);
    void entryArena(bool keepPositions);
    void entryArena(const std::vector<NpcUnitInfo*>& infos, bool keepPositions);
    // Null when the unit is not added.
    PlayerUnit* addGuestUnit(NpcUnitInfo* info, bool asFriend);
    PlayerUnit* addGuestUnit(const std::string& guestKey, int position, bool asFriend);

    // --- BattleParty
    void updateChild() override;
    bool isMyTurn() override;
    bool isPlayer() override { return true; }
    void initBattle() override;
    std::vector<BattleUnit*> getMyUnitList() override;
    std::vector<BattleUnit*> getOtherUnitList() override;
    bool isReady() override;
    void initTurnChild() override;
    void exitTurnChild() override;
    void damageLog() override;
    // The party combo gauge on the panel manager's gauge, when there is one.
    void updateXQBGauge() override;
    void updateXqbGaugeValid();
    bool touchEnded(engine::Touch* touch, engine::Event* event) override;
    void setXqbFrameVisible(bool visible);
    void startXQB(int index, const std::vector<BattleUnit*>& units) override;
    // The formation rectangles of the player's side (kind 1).
    engine::Rect getUnitRect(int position) override { return BattleParty::getUnitRect(position, 1); }
    using BattleParty::getUnitRect;

    // --- lookups (index below the count; null otherwise)
    PlayerUnit* getPlayerUnit(int index) const;
    PlayerUnit* getBattlPlayer(int index) const { return getPlayerUnit(index); }
    PlayerUnit* getBattleUnitWithUserUnitID(const std::string& userUnitID) const;
    PlayerUnit* getBattleFriendUnit() const;
    BattleUnit* getReinforcementUnit() const { return nullptr; }

    // --- touches and order
    // One touch per frame; the touch counter numbers the turn's touches.
    void touchPlayer(BattleUnit* unit, int kind) override;
    void upDataTouchFlg() override { _touchedThisFrame = false; }
    // By touch index, stably (equal indexes keep their order).
    void touchIndexSort();
    // By whole-number default Y, stably; the action orders follow.
    void sortBattleUnit();
    bool isTurnInterval(bool withUnique);
    int getTouchCounter() const { return _touchCounter; }

    // --- logs and counters
    void sparkLog();
    void incBattleCrystal(int n) { _battleCrystal += n; }
    int getBattleCrystal() const { return _battleCrystal; }
    int getTurnSparkCnt() const { return _turnSparkCnt; }

    // --- panels
    void createPanelManager(GameScene* scene);
    void createPlayerPanel(PlayerUnit* unit);
    void createNothingPanel();
    void updateUnitFrame();
    PlayerPanelManager* getPanelManager() const { return _panelManager.get(); }

    // --- revival and hooks that do nothing on this side
    void continueRevive();
    void revive();
    void exitMission() {}
    void setTouchNaviVisible(bool) {}
    void touchNaviGuestOFF() {}

protected:
    ~PlayerParty() override;

private:
    // A deck member's unit (a summoner with its arms skills and pet), placed
    // on its display order and initialised; not yet added.
    PlayerUnit* makeDeckUnit(UserUnitInfo* record, int position, bool leader, int partyNum);
    void addSupportUnit(int partyIndex);
    void createEmptyPanels();

    engine::RefPtr<PlayerPanelManager> _panelManager;
    int _battleCrystal = 0;
    int _turnSparkCnt = 0;
    bool _touchedThisFrame = false;
    int _touchCounter = 0;
    bool _touchOrderChanged = false;
};

// A party of allied units fighting on the player's side without the
// player's turn bookkeeping.
class AllianceParty : public PlayerParty {
public:
    void initTurnChild() override {}
    void exitTurnChild() override {}

protected:
    ~AllianceParty() override = default;
};
