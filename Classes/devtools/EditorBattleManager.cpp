/*
 * Runs a preview battle between two parties standing on fixed points. The constructor registers
 * the manager with the shared BattleState, and initializeChild sets the background and creates the
 * enemy party, after which the derived managers place both sides. Placement always gives the enemy
 * side the opposite flag to the player side, so flip only has to invert one flag and place
 * everyone again. The monster and unit managers differ in the party types they build and in how
 * they pass an action to a unit.
 */
#include "devtools/EditorBattleManager.h"

#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EditorParty.h"
#include "player/UserUnitInfo.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "core/Touch.h"
#include "lib/anime/BattleAnime.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"

namespace {

struct Point {
    int x;
    int y;
};

// Index position + 6 x flipped.
constexpr Point kDispPos[EditorUtils::POSITIONS * 2] = {
    {464, 380}, {464, 480}, {464, 580}, {564, 480}, {564, 380}, {564, 580},
    {128, 480}, {128, 480}, {128, 480}, {128, 480}, {128, 480}, {128, 480},
};

// Builds the side's one party from the editor settings into a new list.
template <class Party, class List>
engine::RefPtr<List> enterSide(GameScene* scene) {
    // The party is filled by entry and the list is tied to the scene before the two are joined.
    // The returned pointer is a temporary at the call sites, so the setter that receives its raw
    // pointer must hold its own reference.
    auto* party = new Party();
    party->entry();
    auto list = engine::adoptRef(new List());
    list->initialize(scene);
    list->addBattleParty(party);
    return list;
}

}  // namespace

engine::Vec2 EditorUtils::getUnitDispPos(int position, bool flipped) {
    // A position outside the six stands at the side's first point.
    if (position < 0 || position >= POSITIONS) position = 0;
    // Flipped points follow the six normal ones: position 1 reads entry 1, (464, 480), when not
    // flipped and entry 7, (128, 480), when flipped.
    const Point& p = kDispPos[position + (flipped ? POSITIONS : 0)];
    return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
}

EditorBattleManager::EditorBattleManager() {
    BattleState::shared()->setBattleManager(this);
    _flip = false;
}

EditorBattleManager::~EditorBattleManager() {
    // Unregisters only while this manager is still the registered one. If another was constructed
    // before this one is destroyed, clearing without the test would remove the newer registration.
    if (BattleState::shared()->getBattleManager() == this) BattleState::shared()->setBattleManager(nullptr);
}

void EditorBattleManager::initializeUI() {
    const LayoutCacheList* boxes = _battleScene ? _battleScene->getLayoutCacheList() : nullptr;
    // Without a scene or its layout boxes the field rects keep their earlier values; a single
    // missing box leaves just its own rect unchanged.
    if (!boxes) return;
    if (const LayoutCache* box = boxes->getObject("field_area")) setFieldRect(box->rect);
    if (const LayoutCache* box = boxes->getObject("effect_field_area")) setEffectFieldRect(box->rect);
}

void EditorBattleManager::initializeChild() {
    setBackGround();
    // This virtual call reaches the derived manager's version, so the enemy party exists before
    // the derived initializeChild goes on to place the sides.
    createEnemyParty();
}

void EditorBattleManager::touchBeganChild(engine::Touch* touch, engine::Event*, int) {
    if (!isStartBattle() || !touch) return;
    _touchBeganClock = getTouchClock();
    _touchActiveFlg = true;
    _touchBeganPos = touch->getLocationInView();
    _touchLastPos = _touchBeganPos;
}

void EditorBattleManager::touchEndedChild(engine::Touch*, engine::Event*, int) {
    // An end counts only after touchBeganChild has set the flag, which initBattleChild clears.
    if (!_touchActiveFlg) return;
    _longTouchCnt = 0;
    _touchMovedFlg = false;
}

void EditorBattleManager::checkTurn() {
    BattlePartyList* side = getNowTurn() == SIDE_PLAYER ? static_cast<BattlePartyList*>(getPlayerPartyList())
                                                        : static_cast<BattlePartyList*>(getEnemyPartyList());
    if (!side || !side->isEndTurn()) return;
    // All three calls go to the same list, so the side that has ended its turn is the one started
    // again, and the preview can go on taking commands.
    side->exitTurn();
    side->changeTurn();
    side->initTurn();
}

void EditorBattleManager::flip() {
    // The flag changes first because updatePartyPos reads it.
    setFlipFlg(!getFlipFlg());
    updatePartyPos();
}

// Expects a list that is not null, while fieldParty and a unit's anime may be. Default and current
// position are written together so that they agree, and the touch rect is renewed after the move
// so that it does not stay at the old point.
void EditorBattleManager::placeSide(BattlePartyList* list, BattleParty* fieldParty, bool flipped) {
    for (BattleUnit* unit : list->getBattleUnitList()) {
        const engine::Vec2 p = EditorUtils::getUnitDispPos(unit->getPartyPosition(), flipped);
        unit->setDefaultX(p.x);
        unit->setDefaultY(p.y);
        unit->setPosition(p.x, p.y);
        if (BattleAnime* anime = unit->getAnime()) anime->setIsFlipX(flipped);
        unit->updateTargetTouchRect();
        unit->setLineNum(EditorUtils::getUnitLineNum(flipped));
    }
    if (fieldParty) fieldParty->setDispFieldRectState(EditorUtils::getPartyField(flipped));
}

void EditorBattleManager::updatePartyPos() {
    // Not flipped, a player unit at position 0 stands at (464, 380) and an enemy at (128, 480);
    // flipping exchanges the two. A side that has not been created yet is skipped.
    const bool f = getFlipFlg();
    if (PlayerPartyList* players = getPlayerPartyList()) placeSide(players, players->getPlayerParty(0), f);
    if (EnemyPartyList* enemies = getEnemyPartyList()) placeSide(enemies, enemies->getActiveParty(), !f);
}

// The overload with three arguments belongs to the base class and is reachable here through the
// header's using declaration; without that, this method's name would hide it.
void EditorBattleManager::setBackGround() { setBackGround(BACKGROUND_ID, true, true); }

void EditorMonsterBattleManager::createPlayerParty() {
    setPlayerPartyList(enterSide<EditorActionMonsterParty, PlayerPartyList>(_battleScene).get());
}

void EditorMonsterBattleManager::createEnemyParty() {
    setEnemyPartyList(enterSide<EditorMarkMonsterParty, EnemyPartyList>(_battleScene).get());
}

void EditorMonsterBattleManager::initializeChild() {
    EditorBattleManager::initializeChild();
    // Placement comes after the base call, which creates the enemy party it has to move.
    updatePartyPos();
}

void EditorMonsterBattleManager::startAction(BattleUnit* unit, int kind) {
    if (unit) unit->startAction(kind);
}

void EditorUnitBattleManager::createPlayerParty() {
    setPlayerPartyList(enterSide<EditorActionUnitParty, PlayerPartyList>(_battleScene).get());
}

void EditorUnitBattleManager::createEnemyParty() {
    setEnemyPartyList(enterSide<EditorMarkUnitParty, EnemyPartyList>(_battleScene).get());
}

void EditorUnitBattleManager::initializeChild() {
    EditorBattleManager::initializeChild();
    updatePartyPos();
}

void EditorUnitBattleManager::startAction(BattleUnit* unit, int kind) {
    // The cast yields null for a null unit or one that is not a PlayerUnit, so such a command is
    // ignored.
    if (auto* player = dynamic_cast<PlayerUnit*>(unit)) player->touch(kind);
}
