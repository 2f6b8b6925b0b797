/*
 * Gives the preview and editor units their figures, drawing layers and parties. Both mark units
 * share the same two helpers, one that puts the scarecrow on and one that works out where an
 * attacker's move ends. Parties are looked up through BattleState at each call and not stored, so
 * the answer is null while the list concerned is absent.
 */
#include "battle/PreviewUnits.h"

#include "battle/BattleState.h"
#include "battle/EnemyParty.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "lib/anime/EdgeAnime.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"

namespace {

constexpr int kMarkFigureLayer = 6;

// Only a frame-sprite figure changes layer; other figures keep theirs.
void moveFigureToLayer(BattleAnime* figure, int layer) {
    // For any other kind of figure, or none, the cast gives null and nothing happens.
    if (auto* edge = dynamic_cast<EdgeAnime*>(figure)) edge->changeLayer(layer);
}

// The scarecrow stands in for the marked unit's figure.
void dressAsScarecrow(BattleUnit* unit) {
    EdgeAnime* figure = GameUtils::createScarecrowAnime(kMarkFigureLayer);
    if (figure) EdgeAnimeList::shared()->addAnime(figure);
    unit->setAnime(figure);
    // Setting the unit's own coordinates again places the newly attached figure at its point.
    unit->setPosition(unit->getX(), unit->getY());
}

engine::Vec2 markMovePosition(const BattleUnit* unit) {
    // Half a figure's width to the left: x 200 with width 80 gives 160, y unchanged.
    return engine::Vec2(unit->getX() - unit->getAnimeWidth() / 2, unit->getY());
}

EnemyParty* activeEnemyParty() {
    EnemyPartyList* list = BattleState::shared()->getEnemyPartyList();
    return list ? list->getActiveParty() : nullptr;
}

}  // namespace

void DictionaryUnit::setUnitLayer(int layer) {
    _unitLayer = layer;
    moveFigureToLayer(getAnime(), layer);
}

void DictionarySummonerUnit::setUnitLayer(int layer) {
    _unitLayer = layer;
    moveFigureToLayer(getAnime(), layer);
}

BattleParty* EditorActionMonster::getMyParty() {
    PlayerPartyList* list = BattleState::shared()->getPlayerPartyList();
    return list ? list->getMyParty(this) : nullptr;
}

BattleParty* EditorActionMonster::getOtherParty() { return activeEnemyParty(); }

engine::Vec2 EditorMarkMonster::getTargetedMovePosition() { return markMovePosition(this); }

void EditorMarkMonster::initAnime(const std::string&) { dressAsScarecrow(this); }

void EditorMarkUnit::initialize(UserUnitInfo* record) { PlayerUnit::initialize(record, true); }

void EditorMarkUnit::initAnime() {
    dressAsScarecrow(this);
    setTargetTouchRect(getDefaultTargetTouchRect());
}

// Although built as a player unit, the mark counts as a member of the active enemy party.
BattleParty* EditorMarkUnit::getMyParty() { return activeEnemyParty(); }

engine::Vec2 EditorMarkUnit::getTargetedMovePosition() { return markMovePosition(this); }
