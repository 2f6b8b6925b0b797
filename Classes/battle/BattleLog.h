#pragma once
#include <string>
#include <vector>

#include "battle/BattleNumber.h"

// The battle log's plain counters: name, field. Each has get<Name>(),
// set<Name>(n) and inc<Name>(n); clear() sets them all to 0.
#define TV2_BATTLE_LOG_COUNTERS(X)                 \
    X(BattleCrystalNum, _battleCrystalNum)         \
    X(HeartCrystalNum, _heartCrystalNum)           \
    X(TurnSparkCnt, _turnSparkCnt)                 \
    X(SparkCnt, _sparkCnt)                         \
    X(MimicCnt, _mimicCnt)                         \
    X(DefeatUnitCnt, _defeatUnitCnt)               \
    X(AllKnockDown, _allKnockDown)                 \
    X(TimeOut, _timeOut)                           \
    X(Perfect, _perfect)                           \
    X(QbKnockDownCnt, _qbKnockDownCnt)             \
    X(SumDamage, _sumDamage)                       \
    X(SumPhDamage, _sumPhDamage)                   \
    X(SumMaDamage, _sumMaDamage)                   \
    X(ReservedCnt1, _reservedCnt1)                 \
    X(ReservedCnt2, _reservedCnt2)                 \
    X(ReservedCnt3, _reservedCnt3)                 \
    X(SumHeal, _sumHeal)                           \
    X(OverKillAttackCnt, _overKillAttackCnt)       \
    X(EscapeCnt, _escapeCnt)                       \
    X(MultiKillCnt, _multiKillCnt)                 \
    X(CriticalCnt, _criticalCnt)                   \
    X(StrongElemDamage, _strongElemDamage)         \
    X(WeakElemDamage, _weakElemDamage)             \
    X(ContinueCnt, _continueCnt)

// The maxima of one player turn: name, field. Each has getMax<Name>(),
// setMax<Name>(n), which keeps the larger, and resetMax<Name>().
#define TV2_BATTLE_LOG_TURN_MAXIMA(X)                  \
    X(TurnSparkCnt, _maxTurnSparkCnt)                  \
    X(TurnBattleCrystalNum, _maxTurnBattleCrystalNum)  \
    X(TurnHeartCrystalNum, _maxTurnHeartCrystalNum)    \
    X(TurnOverKill, _maxTurnOverKill)                  \
    X(TurnCriticalCnt, _maxTurnCriticalCnt)            \
    X(TurnStrongElemDamage, _maxTurnStrongElemDamage)  \
    X(TurnSparkUpDamage, _maxTurnSparkUpDamage)

// One row of a per-unit table of the log.
struct CountData {
    std::string key;
    std::string subKey;
    int paramID = 0;
    int num = 0;
    int num2 = 0;
    int num3 = 0;
    int kind = 0;
    bool operator==(const CountData& o) const {
        return key == o.key && subKey == o.subKey && paramID == o.paramID && num == o.num && num2 == o.num2 &&
               num3 == o.num3 && kind == o.kind;
    }
};

// The per-unit tables of the log, in the order the suspend record keeps them.
enum class LogTable {
    GuardCnt,
    UseSkillCnt,
    KoMonster,
    Dead,
    OpenTreasureBox,
    BadStateCnt,
    IncDamage,
    Spark,
    TurnMaxUnitDamage,
};
constexpr int kLogTables = 9;

// Every counter of a battle, read by the end requests and kept in the
// suspend record. While a scenario-script party is on the field shared()
// hands out a second log, so staged battles never touch the real one.
class BattleLog {
public:
    static BattleLog* shared();
    void clear();

#define TV2_X(name, field)                                         \
    int get##name() const { return field; }                        \
    void set##name(int n) { field = n; }                           \
    void inc##name(int n = 1) { field = battlenum::sum(field, n); }
    TV2_BATTLE_LOG_COUNTERS(TV2_X)
#undef TV2_X
#define TV2_X(name, field)                                          \
    int getMax##name() const { return field; }                      \
    void setMax##name(int n) { field = field < n ? n : field; }     \
    void resetMax##name() { field = 0; }
    TV2_BATTLE_LOG_TURN_MAXIMA(TV2_X)
#undef TV2_X
    void incMaxTurnCriticalCnt(int n) { _maxTurnCriticalCnt = battlenum::sum(_maxTurnCriticalCnt, n); }

    // The per-turn counters start again with each player turn; adding to
    // one raises its maximum.
    int getTurnStrongElemDamage() const { return _turnStrongElemDamage; }
    void setTurnStrongElemDamage(int n) { _turnStrongElemDamage = n; }
    void incTurnStrongElemDamage(int n);
    int getTurnSparkUpDamage() const { return _turnSparkUpDamage; }
    void setTurnSparkUpDamage(int n) { _turnSparkUpDamage = n; }
    void incTurnSparkUpDamage(int n);

    // The turn of the largest damage: each of the total and its physical
    // and magic parts is raised on its own.
    void setMaxTurnDamage(int physical, int magic);
    void resetMaxTurnDamage() { _maxTurnDamage = _maxTurnPhDamage = _maxTurnMaDamage = 0; }
    int getMaxTurnDamage() const { return _maxTurnDamage; }
    int getMaxTurnPhDamage() const { return _maxTurnPhDamage; }
    int getMaxTurnMaDamage() const { return _maxTurnMaDamage; }

    const std::string& getDefeatUnitsInfo() const { return _defeatUnitsInfo; }
    void setDefeatUnitsInfo(const std::string& v) { _defeatUnitsInfo = v; }
    // Player turns per cleared wave, "3,5,2".
    const std::string& getClearTurnInfo() const { return _clearTurnInfo; }
    void setClearTurnInfo(int turns, bool isLast);

    // "sum,physical,magic" of the whole battle and of its largest turn.
    std::string sendSumDamage() const;
    std::string sendMaxTurnDamage() const;

    void incGuardCntData(const std::string& userUnitID);
    // kind 1 attack (skill 0), 2 skill, 3 extra skill, 4 party combo, 5
    // unique action, 6 party combo from the combo selection.
    void setUseSkillCntData(const std::string& userUnitID, int kind, int skillID);
    void setKoMonsterData(int monsterID, const std::string& userUnitID, int kind, int skillID);
    void setIncDamageData(const std::string& userUnitID, int physical, int magic);
    void setSparkData(const std::string& userUnitID, int count);
    void setDeadData(const std::string& userUnitID);
    void setOpenTreasureBoxData(int waveNum, int groupOrder);
    void incBadStateCntData(int kind);
    void setTurnMaxUnitDamageData(const std::string& userUnitID, int physical, int magic);
    const std::vector<CountData>& getTable(LogTable t) const { return _tables[static_cast<int>(t)]; }

    // Rows joined by ",", fields by ":"; an empty table gives "none" (the
    // damage table an empty text).
    std::string getTableCsv(LogTable t) const;
    // Empties the table, then reads the rows of text back.
    void parseTable(LogTable t, const std::string& text);
    std::string getGuardCntDataCsv() const { return getTableCsv(LogTable::GuardCnt); }
    std::string getUseSkillCntDataCsv() const { return getTableCsv(LogTable::UseSkillCnt); }
    std::string getKoMonsterDataCsv() const { return getTableCsv(LogTable::KoMonster); }
    std::string getIncDamageDataCsv() const { return getTableCsv(LogTable::IncDamage); }
    std::string getSparkDataCsv() const { return getTableCsv(LogTable::Spark); }
    std::string getDeadDataCsv() const { return getTableCsv(LogTable::Dead); }
    std::string getOpenTreasureBoxDataCsv() const { return getTableCsv(LogTable::OpenTreasureBox); }
    std::string getBadStateCntDataCsv() const { return getTableCsv(LogTable::BadStateCnt); }
    std::string getTurnMaxUnitDamageCsv() const { return getTableCsv(LogTable::TurnMaxUnitDamage); }
    void parseGuardCntData(const std::string& s) { parseTable(LogTable::GuardCnt, s); }
    void parseUseSkillCntData(const std::string& s) { parseTable(LogTable::UseSkillCnt, s); }
    void parseKoMonsterData(const std::string& s) { parseTable(LogTable::KoMonster, s); }
    void parseIncDamageData(const std::string& s) { parseTable(LogTable::IncDamage, s); }
    void parseSparkData(const std::string& s) { parseTable(LogTable::Spark, s); }
    void parseDeadData(const std::string& s) { parseTable(LogTable::Dead, s); }
    void parseOpenTreasureBoxData(const std::string& s) { parseTable(LogTable::OpenTreasureBox, s); }
    void parseBadStateCntData(const std::string& s) { parseTable(LogTable::BadStateCnt, s); }
    void parseTurnMaxUnitDamageData(const std::string& s) { parseTable(LogTable::TurnMaxUnitDamage, s); }

    // Every field followed by "#". A record restores the fields it holds and
    // leaves the others as they are.
    std::string createSuspendData() const;
    void loadSuspendData(const std::string& text);
    static constexpr int kSuspendFields = 36;

private:
    friend struct BattleLogFields;
    void record(LogTable t, const CountData& given);

#define TV2_X(name, field) int field = 0;
    TV2_BATTLE_LOG_COUNTERS(TV2_X)
    TV2_BATTLE_LOG_TURN_MAXIMA(TV2_X)
#undef TV2_X
    int _turnStrongElemDamage = 0;
    int _turnSparkUpDamage = 0;
    int _maxTurnDamage = 0;
    int _maxTurnPhDamage = 0;
    int _maxTurnMaDamage = 0;
    std::string _defeatUnitsInfo;
    std::string _clearTurnInfo;
    std::vector<CountData> _tables[kLogTables];
};

// The two values only the arena's battle end sends; a second instance
// serves scenario-script parties as the log does.
class ArenaBattleLog {
public:
    static ArenaBattleLog* shared();
    void clear() {
        _weakElemKillCnt = 0;
        _unitStatus.clear();
    }
    int getWeakElemKillCnt() const { return _weakElemKillCnt; }
    void setWeakElemKillCnt(int v) { _weakElemKillCnt = v; }
    void incWeakElemKillCnt(int n) { _weakElemKillCnt = battlenum::sum(_weakElemKillCnt, n); }
    const std::string& getUnitStatus() const { return _unitStatus; }
    void setUnitStatus(const std::string& v) { _unitStatus = v; }

private:
    int _weakElemKillCnt = 0;
    std::string _unitStatus;
};

// One battle item used: its id and how often.
class BattleUseItemLog {
public:
    int getItemID() const { return _itemID; }
    void setItemID(int v) { _itemID = v; }
    int getUseNum() const { return _useNum; }
    void setUseNum(int v) { _useNum = v; }
    void incUseNum(int n) { _useNum = battlenum::sum(_useNum, n); }

private:
    int _itemID = 0;
    int _useNum = 0;
};

// The battle items used in the running battle, one row per item id.
class BattleUseItemLogList {
public:
    static BattleUseItemLogList* shared() {
        static BattleUseItemLogList instance;
        return &instance;
    }
    // One more use of the item: its row counts up, or a row of 1 is added.
    void add(int itemID);
    // "id:uses" rows joined by ","; "none" when nothing was used.
    std::string getCsv() const;
    // Appends the rows of text; the list is emptied only by removeAllObjects.
    void loadCsv(const std::string& text);
    int getCount() const { return static_cast<int>(_rows.size()); }
    BattleUseItemLog* getObject(int index) {
        return index >= 0 && index < getCount() ? &_rows[static_cast<size_t>(index)] : nullptr;
    }
    void addObject(const BattleUseItemLog& row) { _rows.push_back(row); }
    void removeAllObjects() { _rows.clear(); }

private:
    std::vector<BattleUseItemLog> _rows;
};
