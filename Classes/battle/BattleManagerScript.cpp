// What the battle script asks of the battle and of its units.
#include <string>
#include <vector>

#include "battle/BattleItemList.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "lib/anime/BattleAnime.h"
#include "player/MissionLogInfo.h"
#include "scene/GameScene.h"

namespace {

// Hands back a fresh list, empty when no enemy party list is set up, so callers can loop over it
// without a null check of their own.
std::vector<BattleUnit*> enemiesOf(const BattleManager* manager) {
    EnemyPartyList* enemies = manager->getEnemyPartyList();
    return enemies ? enemies->getBattleUnitList() : std::vector<BattleUnit*>();
}

std::vector<BattleUnit*> bothSides(const BattleManager* manager) {
    // Enemies come first and players are appended, and a side whose list is missing adds nothing.
    std::vector<BattleUnit*> units = enemiesOf(manager);
    if (PlayerPartyList* players = manager->getPlayerPartyList()) {
        const std::vector<BattleUnit*> more = players->getBattleUnitList();
        units.insert(units.end(), more.begin(), more.end());
    }
    return units;
}

}  // namespace

bool BattleManager::isUnitFadeAnim() const {
    for (BattleUnit* unit : bothSides(this))
        if (unit->isFadeAnim()) return true;
    return false;
}

void BattleManager::unitFadeInAnim(bool players, bool monsters) {
    // The request is recorded for both sides even when a party list is missing below and no fade
    // can start.
    _unitFadeInRequest = {players, monsters};
    if (players)
        if (PlayerPartyList* list = getPlayerPartyList()) list->fadeInAnim();
    if (monsters)
        if (EnemyPartyList* list = getEnemyPartyList()) list->fadeInAnim();
}

void BattleManager::scriptEventPtChange(bool on, const std::string& playerParty, const std::string& enemyGroup) {
    BattleState* state = BattleState::shared();
    // Asking for the state already in force does nothing, so the change list gets one entry per
    // real switch.
    if (on == state->isScriptPT()) return;
    // Turning on with "12" and "7" is stored as "on:12:7".
    _scriptPtChanges.push_back(std::string(on ? "on:" : "off:") + playerParty + ":" + enemyGroup);
    if (on) {
        lockOff();
        setBattleUnitVisible(false);
        createScriptParty(playerParty, enemyGroup);
    } else {
        releaseScriptParty();
    }
    // The lists switch with the flag: the focus goes to the side now shown.
    state->setIsScriptPT(on);
    // The hide above runs before the flag goes up and this show runs after it has come down, so
    // both calls are made with the flag off.
    if (!on) setBattleUnitVisible(true);
    const std::vector<BattleUnit*> enemies = enemiesOf(this);
    if (!enemies.empty()) setFocusTarget(enemies.front());
    updateEnemyStatus();
}

void BattleManager::setBGM(const std::string& file, bool) {
    // An empty name keeps the stored file and the music that is playing.
    if (file.empty()) return;
    _bgmFile = file;
    // Battle music comes with the downloaded resources.
    GameScene::playBgm(file, false);
}

void BattleManager::setBattleUnitVisible(bool visible) {
    if (PlayerPartyList* players = getPlayerPartyList()) players->setBattleUnitVisible(visible);
    if (EnemyPartyList* enemies = getEnemyPartyList()) enemies->setBattleUnitVisible(visible);
}

bool BattleManager::updateEventAction() {
    // One kind of event is served per call, in fixed order: skill cut-ins, then the XQB cut-in,
    // then a transition. True tells the caller that something was handled or is still running.
    if (!_skillCutinUnits.empty()) {
        pushSkillCutinScene();
        return true;
    }
    if (_xqbCutinRequestFlg) {
        pushXQBCutinScene();
        return true;
    }
    if (transRequestPlay()) return true;
    PlayerPartyList* players = getPlayerPartyList();
    EnemyPartyList* enemies = getEnemyPartyList();
    BattleItemList* items = BattleItemList::shared();
    const bool playing = (players && players->isEventAction()) || (enemies && enemies->isEventAction());
    // False needs all three to be quiet: no items, no unit in an event action and no damage
    // entries. One of them left over keeps the updates below going.
    if (items->getCount() == 0 && !playing && DamageList::shared()->getCount() == 0) return false;
    if (items->getMoveCount() > 0) items->getAll();
    sort();
    if (players) players->update(true);
    if (enemies) enemies->update(true);
    if (_autoPartyList) _autoPartyList->update(false);
    updateCommon();
    return true;
}

void BattleUnit::setAnimOpacity(int opacity) {
    // A unit without an anime ignores the request, and the value is not kept for later.
    if (BattleAnime* anime = getAnime()) anime->setOpacity(opacity);
}
