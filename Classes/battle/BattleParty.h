#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BattleNumber.h"
#include "battle/BattlePartyPassive.h"
#include "battle/BattlePassiveParam.h"
#include "battle/BattleUnitLeaderSkill.h"
#include "core/Node.h"

class BattleManager;
class BattlePartyList;
class BattleUnit;
class PlayerParty;
namespace engine {
class Event;
class Touch;
}  // namespace engine

// One party of one side: up to six units on formation positions 0 to 5. It
// owns its units, drives them every frame in action order, brackets their
// battles and turns and answers the turn check's questions about them. The
// kinds (player, enemy, automatic, editor parties) derive from it.
class BattleParty : public engine::Node {
public:
    ~BattleParty() override;

    // --- kind operations
    virtual void entry() = 0;
    virtual void updateChild() = 0;
    virtual bool isMyTurn() = 0;
    virtual bool isPlayer() = 0;
    virtual std::vector<BattleUnit*> getMyUnitList() = 0;
    virtual std::vector<BattleUnit*> getOtherUnitList() = 0;
    virtual bool isReady() = 0;
    virtual void initTurnChild() = 0;
    virtual void exitTurnChild() = 0;
    virtual engine::Rect getUnitRect(int position) { return getUnitRect(position, 0); }
    virtual engine::Rect getUnitRect(int position, int kind);
    // Where a unit stands once a further party has joined the battle.
    engine::Rect getUnitRectSpBattle(int position, int kind) { return getUnitRect(position, kind); }
    virtual void initBattle();
    virtual void initBattleChild() {}
    virtual void nextBattleReady();
    virtual void exitBattle(bool keepHits);
    virtual bool isEscape() { return false; }
    // A touch order on one of the party's units (0 attack, 1 skill, 3 guard);
    // the kinds the player steers take it.
    virtual void touchPlayer(BattleUnit*, int) {}
    // Accepts the next order in the same frame.
    virtual void upDataTouchFlg() {}
    // The player kinds answer themselves: asked by every player unit every
    // frame, where a type query would cost more than the panel work it finds.
    virtual PlayerParty* asPlayerParty() { return nullptr; }
    BattlePartyList* getParentPartyList() const { return _parentPartyList; }
    void setParentPartyList(BattlePartyList* list) { _parentPartyList = list; }

    // --- units
    void addBattleUnit(BattleUnit* unit);
    void addBattleUnit(const std::vector<BattleUnit*>& units);
    void removeBattleUnit(BattleUnit* unit);
    void removeAllBattleUnit();
    void replaceUnit(BattleUnit* oldUnit, BattleUnit* newUnit);
    int getCount() const { return static_cast<int>(_units.size()); }
    // Null at or past the end.
    BattleUnit* getBattleUnit(int index) const;
    // The units as they stood after their last change. A walk over it stays
    // good when units join or leave on the way (each change writes the
    // next of a few lists), as a copy would.
    const std::vector<BattleUnit*>& getBattleUnitList() const { return _unitLists[_unitListAt]; }
    // Changes with every change of the units (join, leave, replace, order),
    // to a value no party had before.
    uint64_t getUnitsRevision() const { return _unitsRevision; }
    BattleUnit* getBattleUnitWithPosition(int position) const;
    BattleUnit* getBattleUnitWithBasePosition(int position) const;
    BattleUnit* getBattleUnitWithUnitID(int unitID) const;
    BattleUnit* getLeaderUnit() const;
    // The first unit of that monster-group order; null for none.
    BattleUnit* getBattleUnitWithGroupOrder(int order) const;
    int getMaxPosition() const;
    void setUnitPosition(BattleUnit* unit, int position, int);
    void setDefaultUnitPosition(BattleUnit* unit, int position);

    // --- frame and turn
    void update(bool force);
    void initTurn();
    void exitTurn();
    bool exitDamageTurn();
    void changeTurn();
    void decStateTurn();
    void forcedEndAction();
    void turnSkillUsedListClear();
    void setVisible(bool visible) override;
    void pauseAnime();
    void resumeAnime();
    void changeWinAnime();
    void changeUnitAllianceFlg(bool on);
    // Some unit fights as an ally.
    bool isAllianceParty() const;

    // --- the turn check's predicates (an empty party: "every" is true, "some" false)
    bool isEndTurn() const;
    bool isPartyGameOver() const;
    bool isDead() const;
    bool isErase() const;
    bool isChangeTurn() const;
    bool isDefaultPosition() const;
    void setDefaultPosition();
    bool isNonAction() const;
    bool isAction() const;
    bool isActionEnable() const;
    bool isUseTurn() const;
    bool isStartAction() const;
    bool isTargetSelect() const;
    bool isHpActive() const;
    bool isUseActionCount(int count) const;

    // --- targeting
    std::vector<BattleUnit*> getTargetUnitList() const;
    // The same list into a buffer the caller keeps (emptied first).
    void getTargetUnitList(std::vector<BattleUnit*>& out) const;
    BattleUnit* getActiveUnitForRandom() const;
    std::vector<BattleUnit*> getBattleUnitLine(BattleUnit* unit) const;
    // Distinct lines of all units (dead ones too) in order of first appearance.
    std::vector<int> getPartyUnitLineNum() const;
    // Of the first two lines: mode 1 the nearer to line (the first on a tie),
    // any other mode the farther. Needs two lines.
    int searchLineNum(int line, int mode) const;
    // Mode 1: the row in front as seen from the actor, other modes the one behind.
    std::vector<BattleUnit*> getBattleUnitAppointRow(BattleUnit* actor, int mode) const;
    BattleUnit* getBattleCrystalTarget() const;
    BattleUnit* getHeartCrystalTarget() const;
    BattleUnit* getNextPositionUnit(int position) const;
    BattleUnit* getPositionUnit(int position) const { return getBattleUnitWithPosition(position); }
    BattleUnit* getReinforcementUnit() const;
    bool existUnit(float x, float y) const;
    int getActiveIndex(BattleUnit* unit) const;
    bool isFascinationActionEnable() const;
    void initTurnCritical() { _turnCriticalStock = 0; }

    // The passives the members lend to the whole party (leader, friend and
    // guest skills with what comes with them, everyone's party-wide extra
    // skills), rebuilt at battle start; the units read it as they set up.
    void setPartyPassiveList();
    BattlePartyPassiveList* getPartyPassiveList() const { return _partyPassiveList.get(); }
    void clearPartyPassiveList() { _partyPassiveList->removeAllObjects(); }
    void setUnitPassiveList();
    // The leader skill of the last leader, friend or guest in party order.
    virtual std::vector<BattleUnitLeaderSkill*> getLeaderSkillList() const;
    virtual void setLeaderSkillList(const std::vector<BattleUnitLeaderSkill*>& list);

    // --- party combo (XQB) gauge
    // Gains shrink with the gauge already spent in the battle (the
    // correction); a combo of cost kind 3 draws on it.
    void incXqbGauge(int amount, bool corrected);
    virtual void updateXQBGauge() {}
    void onDeadIncXqbGauge();
    void incXqbGaugeGetBcValue();
    int getXqbGaugeGetBcValue() const;
    // Percent taken off a corrected gain.
    float getXqbGaugeCorrection() const;
    // "limit:value:used:," ; the combo states and the crystal gain are not kept.
    std::string getSuspendXQBParam() const;
    void parseSuspendXQBParam(const std::string& text);
    void removeAllUnitPanel() {}
    float getXqbGaugeValue() const { return _xqbGaugeValue; }
    virtual float getXqbGaugeNow() const { return _xqbGaugeValue; }
    virtual void setXqbGaugeNow(float v) { _xqbGaugeValue = v; }
    int getXqbGaugeUsed() const { return _xqbGaugeUsed; }
    void clearXqbGauge() { _xqbGaugeValue = 0; }
    void useXqbGauge(int amount);
    void fullXqbGauge() { incXqbGauge(getXqbGaugeLimit(), true); }
    virtual int getXqbGaugeLimit() const { return _xqbGaugeLimit; }
    virtual void setXqbGaugeLimit(int v) { _xqbGaugeLimit = v; }
    bool isFullXqbGauge() const { return _xqbGaugeValue >= getXqbGaugeLimit(); }

    // --- combo states, one per engine index: 1 idle, 2 waiting (engine
    // prepared), 3 running, 4 finishing (left again at once)
    void readyXQB(int index);
    virtual void startXQB(int index, const std::vector<BattleUnit*>& units);
    void changeXQBState(int index, int state);
    int getXQBState(int index) const;
    void updateXQB();
    void xqbStateNone();
    bool isXQBAndUniqeMode() const;
    bool isFinishXQB(int index);
    std::vector<BattleUnit*> getXqbBattleUnitList() const;
    // A touch let go over the party; the base answers true.
    virtual bool touchEnded(engine::Touch*, engine::Event*) { return true; }
    // Whether the party can use a combo at all: one combo record fits its
    // units. Enemy and automatic kinds answer false.
    virtual bool isEnableXqb();
    // Some unit that is not dead carries a unique skill.
    bool isEnableUnique() const;

    // --- counters
    void incTotalTurnDamge(int physical, int magic);
    int getTotalTurnDamage() const { return _turnDamage; }
    int getTotalDamage() const { return _totalDamage; }
    void incTurnCritical(int n) {
        _turnCritical += n;
        _turnCriticalStock = _turnCritical;
    }
    int getTurnCritical() const { return _turnCritical; }
    void incTurnOverKill(int n) { _turnOverKill += n; }
    void incTurnBattleCrystalNum(int n) { _turnBattleCrystalNum = battlenum::sum(_turnBattleCrystalNum, n); }
    void incTurnHeartCrystalNum(int n) { _turnHeartCrystalNum = battlenum::sum(_turnHeartCrystalNum, n); }
    int getTurnBattleCrystalNum() const { return _turnBattleCrystalNum; }
    int getTurnHeartCrystalNum() const { return _turnHeartCrystalNum; }
    int getTurnOverKill() const { return _turnOverKill; }
    // A spark on an enemy: the party only counts it.
    void sparkLog() { ++_sparkLogCnt; }
    int getSparkLogCnt() const { return _sparkLogCnt; }
    int getTurnCriticalStock() const { return _turnCriticalStock; }
    int getAliveCnt() const;
    int getDeadCnt() const;
    int getAliveNum() const;
    int getElementNum() const;
    int getpartyNum() const { return _partyNum; }
    void setpartyNum(int n) { _partyNum = n; }
    int getDispFieldRectState() const { return _dispFieldRectState; }
    void setDispFieldRectState(int v) { _dispFieldRectState = v; }
    BattleManager* getBattleManager() const;

protected:
    BattleParty();
    virtual void damageLog() {}

    engine::RefVector<BattleUnit> _units;
    uint64_t _unitsRevision = 0;
    static constexpr size_t kUnitLists = 4;
    std::array<std::vector<BattleUnit*>, kUnitLists> _unitLists;
    size_t _unitListAt = 0;
    // The frame walks a plain copy of the list; a unit that leaves during
    // the walk is held in _leftDuringFrame until the walk ends.
    std::vector<BattleUnit*> _frameUnits;
    uint64_t _frameUnitsRevision = ~uint64_t{0};
    engine::RefVector<BattleUnit> _leftDuringFrame;
    bool _updatingUnits = false;
    void holdUnitsDuringFrame();
    void unitsChanged();
    int _turnDamage = 0;
    int _turnPhDamage = 0;
    int _turnMaDamage = 0;
    int _partyLevel = 0;
    std::string _partyName;
    bool _damageTurnOpen = true;
    int _turnBattleCrystalNum = 0;
    int _turnHeartCrystalNum = 0;
    int _turnOverKill = 0;
    int _sparkLogCnt = 0;
    engine::RefPtr<BattlePartyPassiveList> _partyPassiveList = engine::adoptRef(new BattlePartyPassiveList());
    engine::RefVector<BattleUnitLeaderSkill> _leaderSkillList;
    int _turnCritical = 0;
    int _turnCriticalStock = 0;
    int _xqbState[7] = {1, 1, 1, 1, 1, 1, 1};
    int _dispFieldRectState = 0;
    int _partyNum = 0;
    int _totalDamage = 0;
    bool _bossFlg = false;
    BattlePartyList* _parentPartyList = nullptr;
    int _xqbGaugeLimit = 0;
    float _xqbGaugeValue = 0;
    int _xqbGaugeUsed = 0;
    int _xqbGetBcValue = 0;
};
