#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "battle/ArenaUnit.h"
#include "battle/BattleNumber.h"

class AIMst;
class BattleUnit;

// The small records a battle unit keeps or queues. BattleUnit names each
// under its own scope too (BattleUnit::DamageLog and the others), which is
// how the battle code refers to them.

// Damage dealt and received in the battle.
struct BattleUnitDamageLog {
    int actDamageLog = 0;
    int defDamageLog = 0;
};

// Crystals collected.
struct BattleUnitCrystalLog {
    int battleCrystalLog = 0;
    int heartCrystalLog = 0;
};

// Sparks caused.
struct BattleUnitSparkLog {
    int sparkLog = 0;
};

// Damage counted for one AI flag: a total and one entry per type 0 to 6.
class BattleUnitAIDamageLog : public engine::Ref {
public:
    static constexpr int TYPES = 7;
    explicit BattleUnitAIDamageLog(int flgID) : _flgID(flgID) {}
    virtual int getFlgID() const { return _flgID; }
    virtual void setFlgID(int v) { _flgID = v; }
    virtual int getTotal() const { return _total; }
    virtual void setTotal(int v) { _total = v; }
    // Type -1 adds to the total, 0 to 6 to their entry; others are ignored.
    void incDamage(int type, int n);
    int getDamage(int type) const { return type >= 0 && type < TYPES ? _damage[type] : 0; }
    void clear();
    // Flag id, the seven entries and the total, each closed by separator.
    std::string getSuspendCsv(const std::string& separator) const;
    // Reads in the writer's order until the fields run out.
    void loadSuspendCsv(const std::string& text, const std::string& separator);

private:
    int _flgID = 0;
    int _total = 0;
    int _damage[TYPES] = {};
};

// How often one AI rule has been executed.
class BattleUnitAIExecute : public engine::Ref {
public:
    explicit BattleUnitAIExecute(const AIMst* mst) : _aiMst(mst) {}
    virtual const AIMst* getAiMst() const { return _aiMst; }
    virtual void setAiMst(const AIMst* v) { _aiMst = v; }
    virtual int getCount() const { return _count; }
    virtual void setCount(int v) { _count = v; }
    virtual int getLastTurn() const { return _lastTurn; }
    virtual void setLastTurn(int v) { _lastTurn = v; }
    virtual int getTurnCount() const { return _turnCount; }
    virtual void setTurnCount(int v) { _turnCount = v; }

private:
    const AIMst* _aiMst = nullptr;
    int _count = 0;
    int _lastTurn = 0;
    int _turnCount = 0;
};

// One queued battle event (1 gauge, 2 HP), fired when its wait runs out.
class BattleUnitEventData : public engine::Ref {
public:
    virtual BattleUnit* getTargetUnit() const { return _targetUnit; }
    virtual void setTargetUnit(BattleUnit* v) { _targetUnit = v; }
    virtual int getEventID() const { return _eventID; }
    virtual void setEventID(int v) { _eventID = v; }
    virtual int getWaitFrame() const { return _waitFrame; }
    virtual void setWaitFrame(int v) { _waitFrame = v; }
    virtual const std::string& getParams() const { return _params; }
    virtual void setParams(const std::string& v) { _params = v; }

private:
    BattleUnit* _targetUnit = nullptr;
    int _eventID = 0;
    int _waitFrame = 0;
    std::string _params;
};

// One animation queued after the current one.
class BattleUnitAnimeReserveData : public engine::Ref {
public:
    virtual int getWaitFrame() const { return _waitFrame; }
    virtual void setWaitFrame(int v) { _waitFrame = v; }
    virtual int getAnimeID() const { return _animeID; }
    virtual void setAnimeID(int v) { _animeID = v; }

private:
    int _waitFrame = 0;
    int _animeID = 0;
};

// A flag change an action hands its targets when it ends.
class BattleUnitAIFlgChange : public engine::Ref {
public:
    virtual int getFlgIndex() const { return _flgIndex; }
    virtual void setFlgIndex(int v) { _flgIndex = v; }
    virtual bool getEnable() const { return _enable; }
    virtual void setEnable(bool v) { _enable = v; }

private:
    int _flgIndex = 0;
    bool _enable = false;
};

// The logs and queues a unit keeps over the battle: its damage, crystal and
// spark logs, the hundred AI flags with their damage logs and rule counters,
// the flag changes its action hands on, and its queued events and
// animations. The logs saturate, as the sums hits feed do. BattleUnit
// derives from it; the unit's AI, turn and suspend code read the fields.
class BattleUnitLogs {
public:
    static constexpr int FLAG_COUNT = 100;

    int getActDamageLog() { return _damageLog.actDamageLog; }
    int getDefDamageLog() { return _damageLog.defDamageLog; }
    void incActDamageLog(int n) { _damageLog.actDamageLog = battlenum::sum(_damageLog.actDamageLog, n); }
    void incDefDamageLog(int n) { _damageLog.defDamageLog = battlenum::sum(_damageLog.defDamageLog, n); }
    void incBattleCrystalLog(int n) { _crystalLog.battleCrystalLog = battlenum::sum(_crystalLog.battleCrystalLog, n); }
    void incHeartCrystalLog(int n) { _crystalLog.heartCrystalLog = battlenum::sum(_crystalLog.heartCrystalLog, n); }
    int getBattleCrystalLog() const { return _crystalLog.battleCrystalLog; }
    int getHeartCrystalLog() const { return _crystalLog.heartCrystalLog; }
    void incSparkLog(int n) { _sparkLog.sparkLog = battlenum::sum(_sparkLog.sparkLog, n); }
    int getSparkLog() const { return _sparkLog.sparkLog; }

    // Flag i (0 to 99) by index; reads outside answer 0 and writes are ignored.
    int getAIFlg(int i) const { return i >= 0 && i < FLAG_COUNT ? _aiFlg[i] : 0; }
    void setAIFlg(int i, int v);
    // Flag n (1 to 100) by number, the same way.
    static bool isAIFlgNumber(int n) { return n >= 1 && n <= FLAG_COUNT; }
    int getAIFlgNumber(int n) const { return isAIFlgNumber(n) ? _aiFlg[n - 1] : 0; }
    void setAIFlgNumber(int n, int v);
    // The hundred flags as the suspend record writes them, each closed by
    // ':'. Written every turn while the flags rarely change: the text is
    // made again only when a flag differs from the ones it was made of.
    const std::string& getAIFlgText() const;
    // Flag numbers count from 1; a number outside 1 to 100 is ignored.
    void reserveAIFlgChange(int flgIndex, bool enable);
    const engine::RefVector<BattleUnitAIFlgChange>& getAIFlgChangeList() const { return _aiFlgChangeList; }

    void incAIDamageLog(int flgID, int type, int n);
    // For every flag 70 to 79 that is set.
    void incAIDamageLog(int type, int n);
    // Types 1 to 6: their entry; any other type (0 too): the total.
    int getAIDamageLog(int flgID, int type) const;
    void clearAIDamageLog(int flgID);
    void incAICriticalCntUp(int n);
    void incAISparkCntUp(int n);
    const engine::RefVector<BattleUnitAIDamageLog>& getAIDamageLogList() const { return _aiDamageLogList; }

    int getAIExecuteCount(const AIMst* mst) const;
    int getAIExecuteLastTurn(const AIMst* mst) const;
    int getAIExecuteTurnCount(const AIMst* mst) const;
    void setAIExecuteLastTurn(const AIMst* mst, int turn);
    void incAIExecuteCount(const AIMst* mst);
    void resetAIExecuteTurnCount();
    const engine::RefVector<BattleUnitAIExecute>& getAIExecuteList() const { return _aiExecuteList; }

    void setBattleEvent(BattleUnit* target, int eventID, int waitFrame, const std::string& params);
    const engine::RefVector<BattleUnitEventData>& getBattleEventList() const { return _battleEventList; }
    void reserveAnime(int animeID, int waitFrame);
    const engine::RefVector<BattleUnitAnimeReserveData>& getAnimeReserveList() const { return _animeReserveList; }

protected:
    BattleUnitLogs() = default;
    ~BattleUnitLogs() = default;

    BattleUnitDamageLog _damageLog;
    BattleUnitCrystalLog _crystalLog;
    BattleUnitSparkLog _sparkLog;
    int _aiFlg[FLAG_COUNT] = {};
    engine::RefVector<BattleUnitAIDamageLog> _aiDamageLogList;
    engine::RefVector<BattleUnitAIExecute> _aiExecuteList;
    engine::RefVector<BattleUnitAIFlgChange> _aiFlgChangeList;
    engine::RefVector<BattleUnitEventData> _battleEventList;
    engine::RefVector<BattleUnitAnimeReserveData> _animeReserveList;

private:
    mutable std::string _aiFlgText;
    mutable int _aiFlgTextOf[FLAG_COUNT] = {};
    mutable bool _aiFlgTextMade = false;
};
