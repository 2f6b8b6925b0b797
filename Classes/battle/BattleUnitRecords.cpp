// The records a unit keeps: the AI damage logs with their suspend fields,
// the rule counters, the flag changes and the queued events and animations.
#include "battle/BattleUnitRecords.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <vector>

#include "battle/BattleUnitConstants.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

// The AI flags the hits count into.
constexpr int kAIFlgDamageFirst = 70;
// These bounds are zero-based slots of _aiFlg with both ends included, ten flags to a range. By
// number they sit one higher: slots 70 to 79 are flags 71 to 80 for setAIFlgNumber.
constexpr int kAIFlgDamageLast = 79;
constexpr int kAIFlgCriticalFirst = 80;
constexpr int kAIFlgCriticalLast = 89;
constexpr int kAIFlgSparkFirst = 90;
constexpr int kAIFlgSparkLast = 99;

// The header writes its count as a plain number, so this stops the build if one of the two counts
// is changed alone.
static_assert(BattleUnitLogs::FLAG_COUNT == BattleUnitConstants::AI_FLAG_COUNT, "the unit's flags are its AI's");

}  // namespace

// --- AI flags

void BattleUnitLogs::setAIFlg(int i, int v) {
    if (i >= 0 && i < FLAG_COUNT) _aiFlg[i] = v;
}

void BattleUnitLogs::setAIFlgNumber(int n, int v) {
    if (isAIFlgNumber(n)) _aiFlg[n - 1] = v;
}

const std::string& BattleUnitLogs::getAIFlgText() const {
    // The made flag is needed because the copy starts as all zeros, like the flags: without it a
    // new unit would match and hand out the empty text. Comparing whole arrays means that no
    // writer of _aiFlg has to mark the text stale, not even the counters that write slots
    // directly.
    if (_aiFlgTextMade && std::memcmp(_aiFlgTextOf, _aiFlg, sizeof _aiFlg) == 0) return _aiFlgText;
    // Each flag at most eleven characters and its ':'.
    char text[FLAG_COUNT * 12];
    char* at = text;
    for (int v : _aiFlg) {
        // Eleven characters hold the longest int, -2147483648, so the conversion can't run out of
        // room. Flags -1, 0 and 5 come out as "-1:0:5:".
        at = std::to_chars(at, at + 11, v).ptr;
        *at++ = ':';
    }
    // to_chars writes no terminator, so the length has to come from the pointers.
    _aiFlgText.assign(text, static_cast<size_t>(at - text));
    std::memcpy(_aiFlgTextOf, _aiFlg, sizeof _aiFlg);
    _aiFlgTextMade = true;
    return _aiFlgText;
}

void BattleUnitLogs::reserveAIFlgChange(int flgIndex, bool enable) {
    engine::RefPtr<BattleUnitAIFlgChange> change = engine::adoptRef(new BattleUnitAIFlgChange());
    change->setFlgIndex(flgIndex);
    change->setEnable(enable);
    _aiFlgChangeList.pushBack(change.get());
}

// --- AI damage logs and rule counters

void BattleUnitAIDamageLog::incDamage(int type, int n) {
    // An entry doesn't feed the total: after incDamage(3, 50) the total is unchanged, and a caller
    // that wants both also adds 50 under type -1.
    if (type == -1)
        _total += n;
    else if (type >= 0 && type < TYPES)
        _damage[type] += n;
}

void BattleUnitAIDamageLog::clear() {
    _total = 0;
    std::fill(std::begin(_damage), std::end(_damage), 0);
}

void BattleUnitLogs::incAIDamageLog(int flgID, int type, int n) {
    // One log serves each flag id; the first count for an id creates it.
    for (BattleUnitAIDamageLog* log : _aiDamageLogList) {
        if (log->getFlgID() == flgID) {
            log->incDamage(type, n);
            return;
        }
    }
    engine::RefPtr<BattleUnitAIDamageLog> log = engine::adoptRef(new BattleUnitAIDamageLog(flgID));
    _aiDamageLogList.pushBack(log.get());
    log->incDamage(type, n);
}

void BattleUnitLogs::incAIDamageLog(int type, int n) {
    // Only 0 means unset here, so a flag at -1 is logged too. The critical and spark counters
    // below differ: they skip -1 and count up from 0.
    for (int i = kAIFlgDamageFirst; i <= kAIFlgDamageLast; ++i)
        if (_aiFlg[i] != 0) incAIDamageLog(i, type, n);
}

int BattleUnitLogs::getAIDamageLog(int flgID, int type) const {
    for (const BattleUnitAIDamageLog* log : _aiDamageLogList) {
        if (log->getFlgID() != flgID) continue;
        return type >= 1 && type <= 6 ? log->getDamage(type) : log->getTotal();
    }
    return 0;
}

void BattleUnitLogs::clearAIDamageLog(int flgID) {
    for (BattleUnitAIDamageLog* log : _aiDamageLogList) {
        if (log->getFlgID() == flgID) {
            // The log stays in the list with its flag id, so later damage counts into the same
            // object.
            log->clear();
            return;
        }
    }
}

void BattleUnitLogs::incAICriticalCntUp(int n) {
    for (int i = kAIFlgCriticalFirst; i <= kAIFlgCriticalLast; ++i)
        if (_aiFlg[i] != -1) _aiFlg[i] += n;
}

void BattleUnitLogs::incAISparkCntUp(int n) {
    for (int i = kAIFlgSparkFirst; i <= kAIFlgSparkLast; ++i)
        if (_aiFlg[i] != -1) _aiFlg[i] += n;
}

int BattleUnitLogs::getAIExecuteCount(const AIMst* mst) const {
    int count = 0;
    // The loop runs on after a match, so the last entry for a rule would answer, while
    // getAIExecuteLastTurn takes the first. Rules are matched by pointer, not by id.
    for (const BattleUnitAIExecute* e : _aiExecuteList)
        if (e->getAiMst() == mst) count = e->getCount();
    return count;
}

int BattleUnitLogs::getAIExecuteLastTurn(const AIMst* mst) const {
    for (const BattleUnitAIExecute* e : _aiExecuteList)
        if (e->getAiMst() == mst) return e->getLastTurn();
    return 0;
}

int BattleUnitLogs::getAIExecuteTurnCount(const AIMst* mst) const {
    int count = 0;
    for (const BattleUnitAIExecute* e : _aiExecuteList)
        if (e->getAiMst() == mst) count = e->getTurnCount();
    return count;
}

void BattleUnitLogs::setAIExecuteLastTurn(const AIMst* mst, int turn) {
    for (BattleUnitAIExecute* e : _aiExecuteList)
        if (e->getAiMst() == mst) e->setLastTurn(turn);
}

void BattleUnitLogs::incAIExecuteCount(const AIMst* mst) {
    for (BattleUnitAIExecute* e : _aiExecuteList) {
        // A rule without an entry goes uncounted; none is created here, unlike in incAIDamageLog.
        if (e->getAiMst() != mst) continue;
        e->setCount(e->getCount() + 1);
        e->setTurnCount(e->getTurnCount() + 1);
    }
}

void BattleUnitLogs::resetAIExecuteTurnCount() {
    // The overall count and the last turn are kept.
    for (BattleUnitAIExecute* e : _aiExecuteList) e->setTurnCount(0);
}

void BattleUnitLogs::setBattleEvent(BattleUnit* target, int eventID, int waitFrame, const std::string& params) {
    engine::RefPtr<BattleUnitEventData> e = engine::adoptRef(new BattleUnitEventData());
    // The event holds a plain pointer that doesn't keep the unit alive, so the target must outlive
    // the queued event.
    e->setTargetUnit(target);
    e->setEventID(eventID);
    e->setWaitFrame(waitFrame);
    e->setParams(params);
    _battleEventList.pushBack(e.get());
}

void BattleUnitLogs::reserveAnime(int animeID, int waitFrame) {
    engine::RefPtr<BattleUnitAnimeReserveData> a = engine::adoptRef(new BattleUnitAnimeReserveData());
    a->setAnimeID(animeID);
    a->setWaitFrame(waitFrame);
    _animeReserveList.pushBack(a.get());
}

// --- the AI damage log's suspend fields

std::string BattleUnitAIDamageLog::getSuspendCsv(const std::string& separator) const {
    // Flag 70 with 25 in entry 1 and in the total gives "70,0,25,0,0,0,0,0,25," for a comma.
    // loadSuspendCsv reads by position, so both must change together.
    std::string out = std::to_string(_flgID) + separator;
    for (int v : _damage) out += std::to_string(v) + separator;
    return out + std::to_string(_total) + separator;
}

void BattleUnitAIDamageLog::loadSuspendCsv(const std::string& text, const std::string& separator) {
    const std::vector<std::string> f = CommonUtils::split(text, separator.c_str());
    size_t i = 0;
    if (i < f.size()) _flgID = text_numbers::readInt(f[i++]);
    for (int& v : _damage) {
        // With a short text the remaining entries and the total keep the values they had.
        if (i >= f.size()) return;
        v = text_numbers::readInt(f[i++]);
    }
    if (i < f.size()) _total = text_numbers::readInt(f[i]);
}
