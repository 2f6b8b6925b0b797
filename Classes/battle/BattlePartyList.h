#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

class BattleParty;
class BattleUnit;
class GameScene;
class MonsterPanelManager;

// The parties of one side of a battle. The manager talks to the parties
// through it: it updates them every frame, brackets battles and turns and
// decides the end of a side's turn from its predicates. A party handed to
// addBattleParty (or replaceBattleParty) gives the list its creation
// reference, which the list drops when the party leaves or the list goes.
class BattlePartyList : public engine::Ref {
public:
    ~BattlePartyList() override;

    virtual void initialize(GameScene* scene) { _battleScene = scene; }
    virtual void initBattle();
    virtual void nextBattleReady();
    virtual void exitBattle(bool keepHits);
    virtual void initTurn();
    virtual void exitTurn();
    virtual void updateChild() = 0;
    virtual bool isMyTurn() = 0;
    virtual bool isPlayer() = 0;
    virtual BattleParty* getMyParty(BattleUnit* unit);
    // The monsters' panels of a mission's monster side; none on other sides.
    virtual MonsterPanelManager* getMonsterPanelManager() const { return nullptr; }
    GameScene* getBattleScene() const { return _battleScene; }
    void setBattleScene(GameScene* scene) { _battleScene = scene; }

    // --- parties
    void addBattleParty(BattleParty* party);
    void replaceBattleParty(int index, BattleParty* party);
    void removeParty(int index);
    // Null at or past the count.
    BattleParty* getBattleParty(int index) const;
    BattleParty* getActiveBattleParty() const { return getBattleParty(_activePartyIndex); }
    int getActivePartyIndex() const { return _activePartyIndex; }
    void setActiveBattleParty(int index) { _activePartyIndex = index; }
    int getCount() const { return static_cast<int>(_parties.size()); }

    // --- units over all parties
    // Taken again only when a party or its units changed; a walk over it
    // stays good through such a change, as over a copy.
    const std::vector<BattleUnit*>& getBattleUnitList() const;
    BattleUnit* getBattleUnitTop() const;
    std::vector<BattleUnit*> getTargetUnitList() const;
    // The same list into a buffer the caller keeps (emptied first).
    void getTargetUnitList(std::vector<BattleUnit*>& out) const;
    BattleUnit* getActiveUnitForRandom() const;
    BattleUnit* getBattleCrystalTarget() const;
    BattleUnit* getHeartCrystalTarget() const;
    // Parties not game over; when none, those not dead.
    std::vector<BattleParty*> getTargetPartyList() const;
    BattleParty* getActivePartyForRandom() const;
    std::vector<BattleUnit*> getBattleUnitListRow(BattleUnit* actor, int mode) const;
    // Parties with a unit 0, by that unit's line (ascending).
    std::vector<BattleParty*> getLineSortList() const;
    // Party i of the line order spans total positions 6i .. 6i + 5.
    BattleUnit* getBattleUnitTotalPosition(int total) const;
    BattleUnit* getBattleUnitTotalBasePosition(int total) const;
    // The unit with that guest id, or null.
    BattleUnit* getBattleUnitGuestID(const std::string& guestID) const;
    BattleUnit* getBattleUnitWithBasePos(int partyNum, int position) const;
    BattleUnit* getBattleUnit(int partyNum, int position) const;
    std::vector<BattleUnit*> getBattleUnitListUnitID(int unitID) const;
    // The first unit the id names: a summoner's pet by its user unit id
    // before its master, a player unit by its user unit id, a monster by its
    // monster id in decimal; null when none.
    BattleUnit* getUnitAutoSearchID(const std::string& id) const;
    BattleParty* getDirBattleParty(BattleUnit* actor, bool ahead) const;
    void setBattleUnitVisible(bool visible);
    // Every unit's figure fades in.
    void fadeInAnim();

    // --- frame, turn and the turn-end tests
    void update(bool force);
    void changeTurn();
    void decStateTurn();
    void setDefaultPosition();
    void forcedEndAction();
    void turnSkillUsedListClear();
    void initParam();
    bool isEndTurn() const;
    bool isDefaultPosition() const;
    bool isChangeTurn() const;
    bool exitDamageTurn();
    bool isNonAction() const;
    bool isAction() const;
    // Whether a scripted event still plays out: a party off its places, or a
    // unit in a scripted action or move, escaping, dying or fading.
    bool isEventAction() const;
    bool isTargetSelect() const;
    bool isDead() const;
    bool isErase() const;
    bool isReady() const;
    // This side has lost (or a battle limit ended the battle for both sides).
    bool isPartyGameOver() const;
    // Every party is over by its units alone, whatever the battle's limits.
    bool isPartyWipedOut() const;
    int getAliveCnt() const;
    int getTurnCriticalStock() const;
    void incTurnKoCnt(int n) { _turnKoCnt += n; }
    int getTurnKoCnt() const { return _turnKoCnt; }
    int getTurnCount() const;
    int getTotalTurnCount() const;

    // The list keeps nothing of its own in a suspend record.
    std::string getSuspendInfo() const { return ","; }
    void parseSuspendInfo(const std::string&) {}

protected:
    BattlePartyList() = default;

    engine::RefVector<BattleParty> _parties;
    std::vector<BattleParty*> _frameParties;
    bool _updatingParties = false;
    int _activePartyIndex = 0;
    GameScene* _battleScene = nullptr;
    int _turnKoCnt = 0;

private:
    // The units of every party in order, and the parties and revisions they
    // were taken from.
    static constexpr size_t kUnitLists = 4;
    mutable std::array<std::vector<BattleUnit*>, kUnitLists> _allUnits;
    mutable size_t _allUnitsAt = 0;
    mutable std::vector<std::pair<const BattleParty*, uint64_t>> _allUnitsFrom;
};
