// The party combo (XQB) gauge and the combo states of BattleParty.
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/MissionBattleManager.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "lib/cri/SoundRequestList.h"
#include "master/DefineMst.h"

namespace {
// The four states of one combo index. readyXQB moves it to wait, updateXQB moves a processing one
// to end once its engine is done, and end falls back to idle.
constexpr int kStateIdle = 1;
constexpr int kStateWait = 2;
constexpr int kStateProcess = 3;
constexpr int kStateEnd = 4;
constexpr int kCostKindGauge = 3;
constexpr int kSeGaugeFull = 115;
constexpr int kTutorialNoGauge = 1;
// Counts the combo indexes, not the states above. It bounds the index into _xqbState and the walk
// in updateXQB, so the array needs at least this many entries.
constexpr int kStateCount = 7;

bool validIndex(int index) { return index >= 0 && index < kStateCount; }
}  // namespace

// The limit starts at the master's maximum; parseSuspendXQBParam may replace it with the saved
// one.
BattleParty::BattleParty() : _xqbGaugeLimit(DefineMstList::shared()->getXQBMaxGauge()) {}

// --- gauge

float BattleParty::getXqbGaugeCorrection() const {
    const DefineMstList* define = DefineMstList::shared();
    // The correction is a percentage that grows with the gauge already spent. With a down rate of
    // 0.001 and 200 spent it is 200 * 0.1 = 20 percent; a maximum rate of 0.15 would hold it at
    // 15.
    const float grown = static_cast<float>(_xqbGaugeUsed) * (define->getXQBGaugeDownRate() * 100.0f);
    return std::min(grown, define->getXQBGaugeDownMaxRate() * 100.0f);
}

void BattleParty::incXqbGauge(int amount, bool corrected) {
    if (!isEnableXqb()) return;
    // Tutorial 1 shows a gauge that must stay put; a prepared combo 0 holds it too.
    if (BattleState::shared()->getTutorialMode() == kTutorialNoGauge || _xqbState[0] == kStateWait) return;
    float gain = static_cast<float>(amount);
    if (corrected) gain -= CommonUtils::calcPercent(gain, getXqbGaugeCorrection());
    // The value before the gain decides the sound: with a limit of 100, going from 95 by 10 is cut
    // to 100 and plays it, while a further gain starts at 100 and stays silent.
    const float before = _xqbGaugeValue;
    const float limit = static_cast<float>(getXqbGaugeLimit());
    _xqbGaugeValue += gain;
    if (_xqbGaugeValue >= limit) {
        _xqbGaugeValue = limit;
        if (before < limit) SoundRequestList::shared()->playSeAllocNowBattle(kSeGaugeFull, false, false);
    }
    updateXQBGauge();
}

void BattleParty::useXqbGauge(int amount) {
    // Spending has a lasting effect: the used total feeds getXqbGaugeCorrection, so later
    // corrected gains shrink until the correction reaches its cap.
    _xqbGaugeUsed += amount;
    _xqbGaugeValue -= static_cast<float>(amount);
}

void BattleParty::onDeadIncXqbGauge() {
    incXqbGauge(DefineMstList::shared()->getXQBGaugeUpMemberDeadRate(), true);
}

int BattleParty::getXqbGaugeGetBcValue() const {
    return std::min(_xqbGetBcValue, DefineMstList::shared()->getXQBGaugeUpGetBcMaxRate());
}

void BattleParty::incXqbGaugeGetBcValue() {
    const DefineMstList* define = DefineMstList::shared();
    const int a = define->getXQBGaugeUpGetBcRate();
    const float net = static_cast<float>(a) - CommonUtils::calcPercent(static_cast<float>(a), getXqbGaugeCorrection());
    // A gain that would pass the maximum is refused whole, not cut to fit. With a maximum of 10
    // and a net gain of 3 the tally goes 3, 6, 9 and the fourth gain is dropped.
    if (static_cast<float>(_xqbGetBcValue) + net > static_cast<float>(define->getXQBGaugeUpGetBcMaxRate())) return;
    // The uncorrected amount goes in, because incXqbGauge takes the correction off itself; passing
    // the net value would deduct it twice.
    incXqbGauge(a, true);
    // The tally is an integer, so the fraction is dropped at each step: 0 plus 2.7 is kept as 2.
    _xqbGetBcValue = static_cast<int>(static_cast<float>(_xqbGetBcValue) + net);
}

// --- suspend text

std::string BattleParty::getSuspendXQBParam() const {
    // Writes limit:value:used and closes the group with a comma. parseSuspendXQBParam reads the
    // fields by position, so both must keep the same order.
    return std::to_string(getXqbGaugeLimit()) + ":" + text_numbers::writeFloat(_xqbGaugeValue) + ":" +
           std::to_string(_xqbGaugeUsed) + ":,";
}

void BattleParty::parseSuspendXQBParam(const std::string& text) {
    const std::vector<std::string> groups = text_lists::splitKeepEmpty(text, ",");
    const std::vector<std::string> pieces = text_lists::splitDropEmpty(groups.front(), ":");
    // Each field is read only if present, so a shorter text leaves the remaining members as they
    // were.
    if (pieces.size() > 0) setXqbGaugeLimit(text_numbers::readInt(pieces[0]));
    if (pieces.size() > 1) _xqbGaugeValue = text_numbers::readFloat(pieces[1]);
    if (pieces.size() > 2) _xqbGaugeUsed = text_numbers::readInt(pieces[2]);
}

// --- combo states

int BattleParty::getXQBState(int index) const { return validIndex(index) ? _xqbState[index] : kStateIdle; }

void BattleParty::changeXQBState(int index, int state) {
    // Setting the state already held does nothing, so an engine is not initialised or started
    // twice for one step.
    if (!validIndex(index) || _xqbState[index] == state) return;
    if (isPartyGameOver()) return;
    // Stored before the engine is called, so code that reads the state during that call sees the
    // new one.
    _xqbState[index] = state;
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    switch (state) {
    case kStateWait: engines->initEngine(index); break;
    case kStateProcess: engines->setStartFlg(index, true); break;
    case kStateEnd:
        engines->exit(index);
        // The nested call stores idle and matches no engine case, so the recursion ends after one
        // level.
        changeXQBState(index, kStateIdle);
        break;
    default: break;
    }
}

void BattleParty::updateXQB() {
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    for (int i = 0; i < kStateCount; ++i) {
        if (_xqbState[i] != kStateProcess) continue;
        engines->process(i);
        // Asked after the processing step, so a combo that finishes in this update is also closed
        // in it.
        if (engines->isEndAll(i)) changeXQBState(i, kStateEnd);
    }
}

void BattleParty::xqbStateNone() {
    // Written directly, past changeXQBState: no engine is told to exit, and it works for a party
    // that is game over too.
    for (int& s : _xqbState) s = kStateIdle;
}

bool BattleParty::isXQBAndUniqeMode() const {
    for (int s : _xqbState)
        if (s != kStateIdle) return true;
    return false;
}

// A test that consumes its answer: finding the end state resets the index to idle, so asking again
// gives false.
bool BattleParty::isFinishXQB(int index) {
    if (getXQBState(index) != kStateEnd) return false;
    _xqbState[index] = kStateIdle;
    return true;
}

std::vector<BattleUnit*> BattleParty::getXqbBattleUnitList() const {
    std::vector<BattleUnit*> out;
    for (BattleUnit* u : _units)
        if (u && u->isWaitAction()) out.push_back(u);
    return out;
}

void BattleParty::readyXQB(int index) {
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    // The combo flag and the record are fetched before the state change below, which initialises
    // the engine of this index.
    const bool combo = engines->isIndexXqb(index);
    XQBMst* record = engines->getProcXqbMst(index);
    changeXQBState(index, kStateWait);
    if (!combo || !record) return;
    // The cost text is kind, then amount: "3,50" takes 50 from the gauge, and any other kind
    // leaves it alone.
    const std::vector<std::string> cost = text_lists::splitKeepEmpty(record->getCostInfo(), ",");
    // A cost without kind and amount is a master fault: the gauge is left alone.
    if (cost.size() >= 2 && text_numbers::readInt(cost[0]) == kCostKindGauge) useXqbGauge(text_numbers::readInt(cost[1]));
    // Only a mission battle has this gauge display to refresh; the cast gives null for other
    // managers and for none.
    if (auto* mission = dynamic_cast<MissionBattleManager*>(BattleState::shared()->getMissionBattleManager()))
        mission->updateXqbGauge();
}

void BattleParty::startXQB(int, const std::vector<BattleUnit*>&) {}
