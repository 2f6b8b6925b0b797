/*
 * Fills a party with computer-run units from a mission deck, on the player's or the enemy's side,
 * and answers whether that party has finished its turn. The entry methods set the party type,
 * which the turn queries read to decide which side's turn concerns it, so entry has to come first.
 */
#include "battle/AutoParty.h"

#include "base/Ref.h"
#include "battle/AutoUnit.h"
#include "lib/anime/BattleAnime.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "common/CommonUtils.h"
#include "master/MissionDeckMst.h"
#include "player/NpcUnitInfo.h"

namespace {

// Each deck row gets a new info object, kept alive by the returned vector while the entry loops
// run. A deck without rows gives an empty vector.
std::vector<engine::RefPtr<NpcUnitInfo>> deckInfos(int deckId) {
    std::vector<engine::RefPtr<NpcUnitInfo>> infos;
    for (MissionDeckMst* row : MissionDeckMstList::shared()->getObjectWithID(deckId)) {
        auto info = engine::adoptRef(new NpcUnitInfo());
        info->parse(row);
        infos.push_back(info);
    }
    return infos;
}

}  // namespace

void AutoParty::entryPlayerRein(int deckId) {
    for (const engine::RefPtr<NpcUnitInfo>& info : deckInfos(deckId)) {
        auto unit = engine::adoptRef(new AutoUnit());
        unit->setParentParty(this);
        setUnitPosition(unit.get(), info->getPosition(), 1);
        unit->setBasePartyPosition(info->getPosition());
        // The offset is added to the X that setUnitPosition has just given, so the two steps
        // cannot be swapped. The default X gets the same value, or the unit's home would lie apart
        // from where it stands.
        const float x = unit->getX() + kPlayerSideOffsetX;
        unit->setX(x);
        unit->setDefaultX(x);
        unit->setPosition(x, unit->getY());
        unit->initializeStatusNpc(info.get(), true);
        addBattleUnit(unit.get());
        unit->setLineNum(kPlayerSideLine);
    }
    _partyType = TYPE_PLAYER_SIDE;
}

void AutoParty::entryEnemyRein(int deckId) {
    const float x = static_cast<float>(CommonUtils::getScreenStartX()) + kEnemySideOffsetX;
    int position = 0;
    for (const engine::RefPtr<NpcUnitInfo>& info : deckInfos(deckId)) {
        auto unit = engine::adoptRef(new AutoUnit());
        unit->setParentParty(this);
        unit->setX(x);
        unit->setY(kEnemySideY);
        unit->setDefaultX(x);
        unit->setDefaultY(kEnemySideY);
        unit->setPosition(x, kEnemySideY);
        // Places follow deck order from 0, not the row's own position, and the units share one
        // spot on screen.
        unit->setPartyPosition(position++);
        unit->initializeStatusNpc(info.get(), true);
        addBattleUnit(unit.get());
        unit->setLineNum(kEnemySideLine);
        if (unit->getAnime()) unit->getAnime()->setIsFlipX(true);
    }
    _partyType = TYPE_ENEMY_SIDE;
}

bool AutoParty::isMyTurn() {
    return BattleState::shared()->isMyTurn(_partyType == TYPE_PLAYER_SIDE ? 1 : 2);
}

// A party with neither type set takes part on both sides, and a side other than 1 or 2 concerns
// every party.
bool AutoParty::takesPart(int side) const {
    if (side == 1) return _partyType != TYPE_ENEMY_SIDE;
    if (side == 2) return _partyType != TYPE_PLAYER_SIDE;
    return true;
}

bool AutoParty::isEndTurn(int side) const {
    // A party not concerned by this side reports itself done, so it cannot hold up the turn. Dead
    // units are skipped too, and an empty party is done at once.
    if (!takesPart(side)) return true;
    for (BattleUnit* unit : getBattleUnitList())
        if (!unit->isDead() && !unit->isEndAction()) return false;
    return true;
}

bool AutoParty::isDefaultPosition(int side) const {
    if (!takesPart(side)) return true;
    for (BattleUnit* unit : getBattleUnitList())
        if (!unit->isDead() && !unit->isDefaultPosition()) return false;
    return true;
}

// Units of other classes are left out. The pointers are borrowed from the party, which must
// outlive their use.
std::vector<AutoUnit*> AutoParty::autoUnits() const {
    std::vector<AutoUnit*> units;
    for (BattleUnit* unit : getBattleUnitList())
        if (auto* helper = dynamic_cast<AutoUnit*>(unit)) units.push_back(helper);
    return units;
}

void AutoParty::effectiveFlgSet() {
    for (AutoUnit* unit : autoUnits()) unit->setEffective(false);
}

// Only units marked effective are waited for, so right after effectiveFlgSet clears the marks the
// answer is true.
bool AutoParty::isfieldAIEndTurn() const {
    for (AutoUnit* unit : autoUnits())
        if (unit->isEffective() && !unit->isEndAction()) return false;
    return true;
}
