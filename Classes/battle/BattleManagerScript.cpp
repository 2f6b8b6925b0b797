// What the battle script asks of the battle and of its units.
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "lib/anime/BattleAnime.h"
#include "player/MissionLogInfo.h"

namespace {

// A darkening asked for with opacity 0 takes this one.
constexpr int kDefaultEventFadeOpacity = 200;

std::vector<BattleUnit*> enemiesOf(const BattleManager* manager) {
    EnemyPartyList* enemies = manager->getEnemyPartyList();
    return enemies ? enemies->getBattleUnitList() : std::vector<BattleUnit*>();
}

std::vector<BattleUnit*> bothSides(const BattleManager* manager) {
    std::vector<BattleUnit*> units = enemiesOf(manager);
    if (PlayerPartyList* players = manager->getPlayerPartyList()) {
        const std::vector<BattleUnit*> more = players->getBattleUnitList();
        units.insert(units.end(), more.begin(), more.end());
    }
    return units;
}

std::string withBreakTags(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "<br>";
        else out += c;
    }
    return out;
}

}  // namespace

void BattleManager::breakRequestPlay() {
    for (BattleUnit* unit : enemiesOf(this)) {
        if (unit->getReserveBreak() == 0 && unit->getReserveClearBreak() == 0) continue;
        unit->setReserveBreak(0);
        unit->setReserveClearBreak(0);
        _breakRequestUnit = unit;
        ++_breakRequestCount;
        return;
    }
}

void BattleManager::defActionRequestPlay() {
    for (BattleUnit* unit : enemiesOf(this)) {
        if (unit->getReserveDefAction() == 0) continue;
        _defActionRequestUnit = unit;
        return;
    }
}

void BattleManager::eventFadeOut(int opacity) {
    if (_eventFadeOpacity >= 0) return;
    _eventFadeOpacity = opacity == 0 ? kDefaultEventFadeOpacity : opacity;
}

void BattleManager::eventFadeIn() { _eventFadeOpacity = -1; }

bool BattleManager::isUnitFadeAnim() const {
    for (BattleUnit* unit : bothSides(this))
        if (unit->isFadeAnim()) return true;
    return false;
}

void BattleManager::unitFadeInAnim(bool players, bool monsters) { _unitFadeInRequest = {players, monsters}; }

void BattleManager::scriptEventPtChange(bool on, const std::string& playerParty, const std::string& enemyGroup) {
    _scriptPtChanges.push_back(std::string(on ? "on:" : "off:") + playerParty + ":" + enemyGroup);
}

void BattleManager::setBGM(const std::string& file, bool) { _bgmFile = file; }

void BattleManager::setBattleUnitVisible(bool visible) {
    if (PlayerPartyList* players = getPlayerPartyList()) players->setBattleUnitVisible(visible);
    if (EnemyPartyList* enemies = getEnemyPartyList()) enemies->setBattleUnitVisible(visible);
}

void BattleManager::setCMsgLog(const std::string& name, const std::string& text, const std::string& thumbnail,
                               const engine::Rect& rect) {
    MissionSerifLogInfoList* log = MissionSerifLogInfoList::shared();
    // The list takes the creator's reference.
    auto* entry = new MissionSerifLogInfo();
    const int wave = BattleState::shared()->getBattleOrder();
    entry->setDispWave(wave < 1 ? 1 : wave);
    entry->setDispTurn(getTurnCnt());
    entry->setName(name);
    entry->setMessage(withBreakTags(text));
    entry->setThumPath(thumbnail);
    entry->setThumRect(rect);
    entry->setLogEntryNo(log->getCount() + 1);
    log->addObject(entry);
}

bool BattleManager::updateEventAction() {
    for (BattleUnit* unit : bothSides(this))
        if (unit->isEventPlay()) return true;
    return false;
}

void BattleUnit::setAnimOpacity(int opacity) {
    if (BattleAnime* anime = getAnime()) anime->setOpacity(opacity);
}

void BattleManager::requestXQBCutin(int index, int xqbID, int minigame) {
    _unitActionRequests.push_back("xqbcutin " + std::to_string(index) + " " + std::to_string(xqbID) + " " +
                                  std::to_string(minigame));
}

void BattleManager::setUniqueAction(BattleUnit* unit, int index) {
    _unitActionRequests.push_back("unique " + (unit ? unit->getUserUnitID() : std::string()) + " " +
                                  std::to_string(index));
}
