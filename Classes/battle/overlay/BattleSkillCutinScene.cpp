/*
 * Starts the queued units' skill cut-ins one after another over the paused battle while still
 * passing touches on to it. updateEvent takes units from the front of the manager's list and
 * leaves once that list and the shared cut-in data list are both empty. Touches that end here, and
 * auto battle, can still bring in commands, and setActionBeforeWait spaces out the units that
 * follow. The pause made in initialize is lifted in onSceneInvisible, not at the pop.
 */
#include "battle/overlay/BattleSkillCutinScene.h"

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattleCutinData.h"

namespace {

constexpr int kTouchUnit = 1;

BattleSkillCutinScene*& showing() {
    static BattleSkillCutinScene* scene = nullptr;
    return scene;
}

PlayerPartyList* playersOf(BattleManager* manager) { return manager ? manager->getPlayerPartyList() : nullptr; }

}  // namespace

BattleSkillCutinScene::BattleSkillCutinScene(BattleManager* manager) : BattleCutinStage(manager) {
    setName("BattleSkillCutinScene");
    setMySceneID(SCENE_ID);
    showing() = this;
}

BattleSkillCutinScene::~BattleSkillCutinScene() {
    if (showing() == this) showing() = nullptr;
}

BattleSkillCutinScene* BattleSkillCutinScene::getShowing() { return showing(); }

void BattleSkillCutinScene::initialize() {
    loadLayout(LAYOUT);
    if (!_manager) return;
    _manager->pause();
    // Read before updateEvent starts to empty the list. If the first unit is no PlayerUnit the
    // touch index stays 0, and with no unit at all the party stays null, which turns the auto
    // commands below off.
    if (BattleUnit* first = _manager->getTopSkillCutinUnit()) {
        if (auto* player = dynamic_cast<PlayerUnit*>(first)) _firstTouchIndex = player->getTouchIndex();
        _party = first->getMyParty();
    }
    updateUnitFrames();
}

void BattleSkillCutinScene::updateUnitFrames() {
    if (PlayerPartyList* players = playersOf(_manager)) players->updateUnitFrame();
}

void BattleSkillCutinScene::updateEvent() {
    if (!_manager || _leaving) return;
    if (PlayerPartyList* players = playersOf(_manager)) players->upDataTouchFlg();
    BattleCutinUtil::skillCutinUpdate();
    if (BattleUnit* unit = _manager->getTopSkillCutinUnit()) {
        // The wait starts at 0, so the first update starts a cut-in. It is then set to 15 and
        // drops below zero on the 16th update after that. It stands still while no unit waits, so
        // a late unit still sits out the rest.
        if (--_cutinWait < 0) {
            BattleCutinUtil::skillCutinAdd(unit, getCacheLayout("unit_cutin_base"), getCacheLayout("skill_name_plate"),
                                           getCacheLayout("skill_name_label"), CUTIN_LAYER, 0);
            _manager->delSkillCutinUnit(unit);
            _cutinWait = CUTIN_INTERVAL;
        }
    } else if (BattleCutinDataList::shared()->getCount() == 0) {
        _leaving = true;
        // Requests from here on push a cut-in scene of their own.
        if (showing() == this) showing() = nullptr;
        popScene();
        // Leaves before the auto-battle commands, which must not run for a scene that has popped.
        return;
    }
    if (_party && BattleState::shared()->isAutoBattle(true)) {
        for (BattleUnit* unit : _party->getBattleUnitList()) {
            auto* player = dynamic_cast<PlayerUnit*>(unit);
            if (player && player->checkCmdInputAuto()) updateUnitFrames();
        }
    }
}

void BattleSkillCutinScene::onSceneInvisible() {
    removeMask();
    if (_manager) _manager->resume();
}

bool BattleSkillCutinScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (_manager && _manager->isStartBattle()) _manager->touchBeganChildBattle(touch, event, kTouchUnit);
    return true;
}

void BattleSkillCutinScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_manager && _manager->isStartBattle()) _manager->touchMovedChildBattle(touch, event, kTouchUnit);
}

void BattleSkillCutinScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (!_manager || !_manager->isStartBattle()) return;
    _manager->touchEndedChildBattle(touch, event, kTouchUnit);
    // Runs after the battle has handled the touch, so that its effect on the touch indices is
    // already there.
    setActionBeforeWait();
    updateUnitFrames();
}

void BattleSkillCutinScene::setActionBeforeWait() {
    PlayerPartyList* players = playersOf(_manager);
    if (!players) return;
    for (BattleUnit* unit : players->getBattleUnitList()) {
        auto* player = dynamic_cast<PlayerUnit*>(unit);
        if (!player || player->getTouchIndex() <= _firstTouchIndex || player->getActionBeforeWait() != 0) continue;
        // With a first touch index of 2, units at 3 and 4 get waits of 15 and 30, and a unit at 5
        // on a later touch gets 45. Units with a wait keep it. Within one pass the party list's
        // order decides, not the touch index.
        player->setActionBeforeWait(_actionWait + ACTION_WAIT_STEP);
        _actionWait += ACTION_WAIT_STEP;
    }
}
