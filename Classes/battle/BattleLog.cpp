/*
 * Gathers battle statistics and turns them into text and back. Small setters build a row for each
 * event and hand it to record, which merges or appends it by the rules in kTableKinds; the same
 * rules give the columns for writing and reading a table. createSuspendData and loadSuspendData
 * move the whole log through one text and share a single field list, so both sides agree on the
 * order. Used items are counted in a separate list with its own CSV form.
 */
#include "battle/BattleLog.h"

#include "battle/BattleState.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"

namespace {

// The columns that must agree for a new record to go into an existing row. None matches no row, so
// every event gets a row of its own.
enum class Identity { None, Key, KeyKindSkill };
// record tests only for Max. Append needs no branch there, because it is paired with
// Identity::None and no row is ever found to update.
enum class Update { Append, Add, Max };

// One kind of table: which row a record updates, how, the columns of its
// CSV row (k key, s subKey, i kind, p paramID, n num, 2 num2, 3 num3) and
// the text of an empty table.
struct TableKind {
    Identity identity;
    Update update;
    // One letter per column, in text order, used for writing and reading alike. "kn23" writes key,
    // num, num2 and num3, as in "7:300:200:100".
    const char* columns;
    // Used by getTableCsv only; the suspend record writes "none" for every empty table.
    const char* empty;
};

// In LogTable order.
const TableKind kTableKinds[kLogTables] = {
    {Identity::Key, Update::Add, "kn", "none"},             // guard
    {Identity::KeyKindSkill, Update::Add, "kipn", "none"},  // use skill
    {Identity::None, Update::Append, "ksip", "none"},       // KO
    {Identity::Key, Update::Add, "kn", "none"},             // dead
    {Identity::None, Update::Append, "ks", "none"},         // opened treasure
    {Identity::Key, Update::Add, "kn", "none"},             // bad state
    {Identity::Key, Update::Add, "kn2", ""},                // inc damage
    {Identity::Key, Update::Add, "kn", "none"},             // spark
    {Identity::Key, Update::Max, "kn23", "none"},           // turn max unit damage
};

// Indexes by the enum's value, so a new LogTable entry needs its rule at the same position.
const TableKind& kindOf(LogTable t) { return kTableKinds[static_cast<int>(t)]; }

bool sameRow(Identity identity, const CountData& a, const CountData& b) {
    switch (identity) {
        case Identity::Key: return a.key == b.key;
        case Identity::KeyKindSkill: return a.key == b.key && a.kind == b.kind && a.paramID == b.paramID;
        case Identity::None: break;
    }
    return false;
}

int larger(int a, int b) { return a < b ? b : a; }

// Turns one column letter into text. It has to know the same letters as readColumn, or a saved
// value would not come back; an unknown letter gives an empty text.
std::string columnText(const CountData& row, char column) {
    switch (column) {
        case 'k': return row.key;
        case 's': return row.subKey;
        case 'i': return std::to_string(row.kind);
        case 'p': return std::to_string(row.paramID);
        case 'n': return std::to_string(row.num);
        case '2': return std::to_string(row.num2);
        case '3': return std::to_string(row.num3);
        default: return std::string();
    }
}

void readColumn(CountData& row, char column, std::string_view text) {
    switch (column) {
        case 'k': row.key = std::string(text); break;
        case 's': row.subKey = std::string(text); break;
        case 'i': row.kind = text_numbers::readInt(text); break;
        case 'p': row.paramID = text_numbers::readInt(text); break;
        case 'n': row.num = text_numbers::readInt(text); break;
        case '2': row.num2 = text_numbers::readInt(text); break;
        case '3': row.num3 = text_numbers::readInt(text); break;
        default: break;
    }
}

// The pieces of a record whose every field ends with sep: a last empty
// piece after the closing separator is not a field.
std::vector<std::string> closedFields(const std::string& text, const char* sep) {
    std::vector<std::string> fields = text_lists::splitKeepEmpty(text, sep);
    // "5#none#" splits into "5", "none" and an empty piece, and only that last piece goes. In
    // "5##" the second field is really empty and is kept.
    if (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

}  // namespace

// Script battles write to a log of their own and leave the real battle's counts untouched. The
// choice is made at each call, so a pointer kept while isScriptPT changes still refers to the
// earlier log.
BattleLog* BattleLog::shared() {
    static BattleLog real;
    static BattleLog script;
    return BattleState::shared()->isScriptPT() ? &script : &real;
}

ArenaBattleLog* ArenaBattleLog::shared() {
    static ArenaBattleLog real;
    static ArenaBattleLog script;
    return BattleState::shared()->isScriptPT() ? &script : &real;
}

// Assigning a fresh log resets every member, including ones added later, without a list to
// maintain here.
void BattleLog::clear() { *this = BattleLog(); }

void BattleLog::incTurnStrongElemDamage(int n) {
    _turnStrongElemDamage = battlenum::sum(_turnStrongElemDamage, n);
    // Hands on the turn's running total, not the single hit n.
    setMaxTurnStrongElemDamage(_turnStrongElemDamage);
}

void BattleLog::incTurnSparkUpDamage(int n) {
    _turnSparkUpDamage = battlenum::sum(_turnSparkUpDamage, n);
    setMaxTurnSparkUpDamage(_turnSparkUpDamage);
}

// The three maxima are kept apart and may come from different turns. After turns of 100 + 50 and
// 80 + 90 they are 170, 100 and 90, so the total need not equal the sum of the other two.
void BattleLog::setMaxTurnDamage(int physical, int magic) {
    _maxTurnDamage = larger(_maxTurnDamage, battlenum::sum(physical, magic));
    _maxTurnPhDamage = larger(_maxTurnPhDamage, physical);
    _maxTurnMaDamage = larger(_maxTurnMaDamage, magic);
}

// The caller marks the last entry so that no comma follows it: 3, then 5 as the last, gives "3,5".
void BattleLog::setClearTurnInfo(int turns, bool isLast) {
    _clearTurnInfo += std::to_string(turns);
    if (!isLast) _clearTurnInfo += ",";
}

std::string BattleLog::sendSumDamage() const {
    return std::to_string(_sumDamage) + "," + std::to_string(_sumPhDamage) + "," + std::to_string(_sumMaDamage);
}

std::string BattleLog::sendMaxTurnDamage() const {
    return std::to_string(_maxTurnDamage) + "," + std::to_string(_maxTurnPhDamage) + "," +
           std::to_string(_maxTurnMaDamage);
}

// Updates the first row that matches by the table's identity and stops there; without a match the
// given row is stored as it is. This keeps one row per key in the tables that add or take the
// maximum.
void BattleLog::record(LogTable t, const CountData& given) {
    const TableKind& kind = kindOf(t);
    std::vector<CountData>& rows = _tables[static_cast<int>(t)];
    for (CountData& row : rows) {
        if (!sameRow(kind.identity, row, given)) continue;
        if (kind.update == Update::Max) {
            row.num = larger(row.num, given.num);
            row.num2 = larger(row.num2, given.num2);
            row.num3 = larger(row.num3, given.num3);
        } else {
            // All three numbers are added whatever the table; those it does not use are 0 in the
            // records made here.
            row.num = battlenum::sum(row.num, given.num);
            row.num2 = battlenum::sum(row.num2, given.num2);
            row.num3 = battlenum::sum(row.num3, given.num3);
        }
        return;
    }
    rows.push_back(given);
}

void BattleLog::incGuardCntData(const std::string& id) { record(LogTable::GuardCnt, CountData{id, "", 0, 1}); }

void BattleLog::setUseSkillCntData(const std::string& id, int kind, int skillID) {
    // The initializer follows CountData's order, where the skill comes before the count and kind
    // stands last. The text order is set by the columns "kipn" instead: id, kind, skill, count.
    record(LogTable::UseSkillCnt, CountData{id, "", skillID, 1, 0, 0, kind});
}

// Every KO gets its own row, even for the same monster twice. The monster is the key and id goes
// into subKey; num stays 0 because this table does not write it.
void BattleLog::setKoMonsterData(int monsterID, const std::string& id, int kind, int skillID) {
    record(LogTable::KoMonster, CountData{std::to_string(monsterID), id, skillID, 0, 0, 0, kind});
}

void BattleLog::setIncDamageData(const std::string& id, int physical, int magic) {
    // Here num is the physical and num2 the magic part, unlike setTurnMaxUnitDamageData, where num
    // is the total.
    record(LogTable::IncDamage, CountData{id, "", 0, physical, magic});
}

void BattleLog::setSparkData(const std::string& id, int count) { record(LogTable::Spark, CountData{id, "", 0, count}); }

void BattleLog::setDeadData(const std::string& id) { record(LogTable::Dead, CountData{id, "", 0, 1}); }

void BattleLog::setOpenTreasureBoxData(int waveNum, int groupOrder) {
    record(LogTable::OpenTreasureBox, CountData{std::to_string(waveNum), std::to_string(groupOrder), 0, 1});
}

void BattleLog::incBadStateCntData(int kind) { record(LogTable::BadStateCnt, CountData{std::to_string(kind), "", 0, 1}); }

void BattleLog::setTurnMaxUnitDamageData(const std::string& id, int physical, int magic) {
    // Each of the three numbers keeps its own maximum. Turns of 100 + 50 and 80 + 90 for one id
    // leave 170, 100 and 90 in its row.
    record(LogTable::TurnMaxUnitDamage, CountData{id, "", 0, battlenum::sum(physical, magic), physical, magic});
}

namespace {

// The rows as the table's text, appended where the caller writes.
void appendTableCsv(std::string& out, const TableKind& kind, const std::vector<CountData>& rows) {
    // A flag is needed because out may already hold earlier fields of the suspend record; testing
    // it for emptiness would put a comma before the first row.
    bool first = true;
    for (const CountData& row : rows) {
        if (!first) out += ",";
        first = false;
        for (const char* c = kind.columns; *c; ++c) {
            if (c != kind.columns) out += ":";
            // Keys are appended directly, without the temporary copy columnText would return. They
            // are not escaped, so a key must not contain ":", "," or "#", which separate columns,
            // rows and fields.
            if (*c == 'k') out += row.key;
            else if (*c == 's') out += row.subKey;
            else out += columnText(row, *c);
        }
    }
}

}  // namespace

std::string BattleLog::getTableCsv(LogTable t) const {
    const TableKind& kind = kindOf(t);
    const std::vector<CountData>& rows = getTable(t);
    // The damage table gives an empty text here, the other tables "none".
    if (rows.empty()) return kind.empty;
    std::string out;
    appendTableCsv(out, kind, rows);
    return out;
}

// Replaces the table's rows with those in the text, using the same columns that wrote them. Rows
// are stored directly and not through record, so they come back one for one.
void BattleLog::parseTable(LogTable t, const std::string& text) {
    const TableKind& kind = kindOf(t);
    std::vector<CountData>& rows = _tables[static_cast<int>(t)];
    rows.clear();
    // An empty text is the damage table's empty form: no ghost row.
    if (text == "none" || text.empty()) return;
    text_lists::forEachPiece(text, ",", [&](std::string_view piece) {
        CountData row;
        const char* c = kind.columns;
        text_lists::forEachPiece(piece, ":", [&](std::string_view field) {
            // Fields beyond the known columns are not read, and columns missing from a short row
            // keep their defaults. With "kipn", "12:1:30:4" gives key 12, kind 1, paramID 30 and
            // num 4.
            if (!*c) return false;
            readColumn(row, *c++, field);
            return true;
        });
        rows.push_back(row);
    });
}

// --- the suspend record

// One field of the record: a counter, the clear-turn text or a table.
struct BattleLogFields {
    enum Kind { Number, ClearTurn, Table };
    Kind kind;
    // Names the counter within a log, for Number entries only; it is null in the others.
    int BattleLog::*number;
    // Has a meaning only for Table entries; the others carry GuardCnt as a filler.
    LogTable table;

    static const BattleLogFields* list() {
        // The position in this list is the position in the saved text, so new entries belong at
        // the end; inserting or reordering would make older records load into the wrong members.
        // kSuspendFields has to match the number of entries, as leftover ones would be Number
        // entries with a null member.
        static const BattleLogFields fields[BattleLog::kSuspendFields] = {
            n(&BattleLog::_battleCrystalNum), n(&BattleLog::_heartCrystalNum), n(&BattleLog::_sumDamage),
            n(&BattleLog::_sumPhDamage), n(&BattleLog::_sumMaDamage), n(&BattleLog::_maxTurnDamage),
            n(&BattleLog::_maxTurnPhDamage), n(&BattleLog::_maxTurnMaDamage), n(&BattleLog::_reservedCnt1),
            n(&BattleLog::_reservedCnt2), n(&BattleLog::_reservedCnt3), n(&BattleLog::_maxTurnSparkCnt),
            n(&BattleLog::_sparkCnt), n(&BattleLog::_mimicCnt), n(&BattleLog::_continueCnt),
            n(&BattleLog::_maxTurnBattleCrystalNum), n(&BattleLog::_maxTurnHeartCrystalNum),
            n(&BattleLog::_maxTurnOverKill), {ClearTurn, nullptr, LogTable::GuardCnt}, n(&BattleLog::_multiKillCnt),
            n(&BattleLog::_criticalCnt), n(&BattleLog::_maxTurnCriticalCnt), n(&BattleLog::_strongElemDamage),
            n(&BattleLog::_weakElemDamage), t(LogTable::GuardCnt), t(LogTable::UseSkillCnt),
            t(LogTable::KoMonster), t(LogTable::Dead), t(LogTable::OpenTreasureBox), t(LogTable::BadStateCnt),
            t(LogTable::IncDamage), t(LogTable::Spark),
            // Added later: records of 32 fields leave these as they are.
            n(&BattleLog::_sumHeal), n(&BattleLog::_overKillAttackCnt), n(&BattleLog::_escapeCnt),
            t(LogTable::TurnMaxUnitDamage),
        };
        return fields;
    }
    static BattleLogFields n(int BattleLog::*field) { return {Number, field, LogTable::GuardCnt}; }
    static BattleLogFields t(LogTable table) { return {Table, nullptr, table}; }
};

std::string BattleLog::createSuspendData() const {
    // Written at every turn switch: the tables go straight into the text,
    // with room for about as much as last time made at once.
    thread_local size_t lastSize = 0;
    std::string out;
    // An eighth is added as spare room: after a text of 800 characters the next one reserves 900.
    // The first call on a thread reserves nothing.
    out.reserve(lastSize + lastSize / 8);
    for (int i = 0; i < kSuspendFields; ++i) {
        const BattleLogFields& f = BattleLogFields::list()[i];
        if (f.kind == BattleLogFields::Number) out += std::to_string(this->*f.number);
        else if (f.kind == BattleLogFields::ClearTurn) out += _clearTurnInfo.empty() ? "none" : _clearTurnInfo;
        else if (getTable(f.table).empty()) out += "none";
        else appendTableCsv(out, kindOf(f.table), getTable(f.table));
        // Follows the last field as well, which is why closedFields drops one empty piece when
        // loading.
        out += "#";
    }
    lastSize = out.size();
    return out;
}

// Fields are matched by position alone. A shorter record leaves the remaining members untouched,
// and fields past the known count are ignored.
void BattleLog::loadSuspendData(const std::string& text) {
    const std::vector<std::string> fields = closedFields(text, "#");
    const size_t count = fields.size() < kSuspendFields ? fields.size() : kSuspendFields;
    for (size_t i = 0; i < count; ++i) {
        const BattleLogFields& f = BattleLogFields::list()[i];
        const std::string& v = fields[i];
        if (f.kind == BattleLogFields::Number) this->*f.number = text_numbers::readInt(v);
        else if (f.kind == BattleLogFields::ClearTurn) _clearTurnInfo = v == "none" ? std::string() : v;
        else parseTable(f.table, v);
    }
}

// --- used items

void BattleUseItemLogList::add(int itemID) {
    // One row per item: a repeated item raises its count, a new one starts at 1.
    for (BattleUseItemLog& row : _rows) {
        if (row.getItemID() != itemID) continue;
        row.incUseNum(1);
        return;
    }
    BattleUseItemLog row;
    row.setItemID(itemID);
    row.setUseNum(1);
    _rows.push_back(row);
}

std::string BattleUseItemLogList::getCsv() const {
    if (_rows.empty()) return "none";
    std::string out;
    for (const BattleUseItemLog& row : _rows) {
        // Each row adds some text, so an empty out can only mean the first row. Item 101 used
        // twice and 205 once give "101:2,205:1".
        if (!out.empty()) out += ",";
        out += std::to_string(row.getItemID()) + ":" + std::to_string(row.getUseNum());
    }
    return out;
}

// Rows read here are put behind those already held. Both "none" and an empty text add nothing.
void BattleUseItemLogList::loadCsv(const std::string& text) {
    if (text == "none" || text.empty()) return;
    text_lists::forEachPiece(text, ",", [&](std::string_view piece) {
        const std::vector<std::string> parts = text_lists::splitKeepEmpty(piece, ":");
        BattleUseItemLog row;
        row.setItemID(text_numbers::readInt(parts[0]));
        // A piece without a count keeps the count a new BattleUseItemLog starts with.
        if (parts.size() > 1) row.setUseNum(text_numbers::readInt(parts[1]));
        _rows.push_back(row);
    });
}
