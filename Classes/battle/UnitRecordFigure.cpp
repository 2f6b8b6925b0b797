/*
 * Builds the replacement animation and sets its name, scale and facing before handing it to the
 * unit; position, draw order and the starting motion are then set through the unit.
 */
#include "battle/UnitRecordFigure.h"

#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/GameUtils.h"

namespace {
constexpr int kFigureLayer = 6;
constexpr int kFigureZ = 1000;
}  // namespace

EdgeAnime* dressUnitRecordFigure(BattleUnit* unit, int unitID, bool mirrored) {
    if (!unit) return nullptr;
    if (unit->getAnime()) unit->getAnime()->setIsEnable(false);
    EdgeAnime* figure = GameUtils::getUnitAnime(kFigureLayer, unitID);
    if (!figure) return nullptr;
    figure->setName(unit->getUnitName());
    figure->setScale(BattleState::shared()->getUnitScale());
    figure->setActiveAnimeID(0, false);
    figure->setZorder(kFigureZ);
    if (mirrored) figure->setIsFlipX(true);
    unit->setAnime(figure);
    unit->setPosition(unit->getX(), unit->getY());
    // One draw step per ten points of height, the fraction dropped: y 455 gives 45.
    unit->setZorder(static_cast<int>(unit->getY() / 10));
    EdgeAnimeList::shared()->addAnime(figure);
    unit->changeAnime(0);
    return figure;
}
