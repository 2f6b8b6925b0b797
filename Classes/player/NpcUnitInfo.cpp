/*
 * Copies three kinds of source record into the common unit form, so a deck unit can be handled
 * like other units. A caller gets an empty unit from create and then runs the fill that matches
 * its source. Each fill writes a different subset of fields and resets nothing beforehand, so a
 * unit filled twice can carry values from both sources.
 */
#include "player/NpcUnitInfo.h"

#include "common/TextNumbers.h"
#include "master/ArenaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MstTable.h"
#include "player/UserArenaBattleUnitInfo.h"

NpcUnitInfo* NpcUnitInfo::create() {
    auto* unit = new NpcUnitInfo();
    // The autorelease pool takes over the initial reference, so a caller that keeps the unit must
    // retain it.
    unit->autorelease();
    return unit;
}

void NpcUnitInfo::parse(const MissionDeckMst* deckRow) {
    if (!deckRow) return;
    setMissionDeckNo(deckRow->getDeckID());
    setPosition(deckRow->getPositionNo());
    setrole(deckRow->getRole());
    setUnitID(deckRow->getUnitID());
    setUnitLv(deckRow->getUnitLv());
    // The four base stats arrive as text in a deck row, while the added points below are passed on
    // directly.
    setBaseHp(text_numbers::readInt(deckRow->getBaseHpText()));
    setBaseAtk(text_numbers::readInt(deckRow->getBaseAtkText()));
    setBaseDef(text_numbers::readInt(deckRow->getBaseDefText()));
    setBaseMDef(text_numbers::readInt(deckRow->getBaseMDefText()));
    setQbSkillID(deckRow->getQbSkillID());
    setSqbSkillID(deckRow->getSqbSkillID());
    setQbSkillLv(deckRow->getQbLv());
    setSqbSkillLv(deckRow->getSqbLv());
    setAltPoint(deckRow->getAltPoint());
    setAltArray(deckRow->getAltSkillArray());
    // Only the leader skill at index 0 is taken from the row.
    setLeaderSkillID(deckRow->getLeaderSkillID(0));
    setAddHpStP(deckRow->getAddHpStP());
    setAddAtkStP(deckRow->getAddAtkStP());
    setAddDefStP(deckRow->getAddDefStP());
    setAddMDefStP(deckRow->getAddMDefStP());
    setEquipItemIDArray(deckRow->getSphereIDs());
    setPassiveSkillInfo(deckRow->getPassiveSkillInfo());
}

// Skill ids, leader skill and the alt values are not written here, so a fresh unit keeps its
// defaults for them.
void NpcUnitInfo::parseStormUnit(const ArenaStormUnitMst* stormUnit) {
    if (!stormUnit) return;
    setStormDeckNo(stormUnit->getStormDeckNo());
    setPosition(stormUnit->getPosition());
    setrole(stormUnit->getRole());
    setUnitID(stormUnit->getUnitID());
    setatkDropInfo(stormUnit->getAtkDropInfo());
    setUnitLv(stormUnit->getLv());
    setQbSkillLv(stormUnit->getQbLv());
    setSqbSkillLv(stormUnit->getSqbLv());
    setBaseHp(stormUnit->getBaseHp());
    setAddHpStP(stormUnit->getAddHpStP());
    setBaseAtk(stormUnit->getBaseAtk());
    setAddAtkStP(stormUnit->getAddAtkStP());
    setBaseDef(stormUnit->getBaseDef());
    setAddDefStP(stormUnit->getAddDefStP());
    setBaseMDef(stormUnit->getBaseMDef());
    setAddMDefStP(stormUnit->getAddMDefStP());
    // Empty pieces name no sphere, so an empty text is no equipment.
    setEquipItemIDArray(mst_convert::idList(stormUnit->getEquipInfo()));
    setPassiveSkillInfo(stormUnit->getPassiveSkillInfo());
}

// The only fill that sets a user unit id. Neither deck number is written, so both stay 0 on a
// fresh unit.
void NpcUnitInfo::parse(const UserArenaBattleUnitInfo* arenaUnit) {
    if (!arenaUnit) return;
    setUnitID(arenaUnit->unitID);
    setUserUnitID(arenaUnit->userUnitID);
    setPosition(arenaUnit->position);
    setrole(arenaUnit->role);
    setQbSkillLv(arenaUnit->qbLv);
    setSqbSkillLv(arenaUnit->sqbLv);
    setUnitLv(arenaUnit->lv);
    setEquipItemIDArray(mst_convert::idList(arenaUnit->equipText));
    setPassiveSkillInfo(arenaUnit->passiveSkillInfo);
    // Each status pair holds the base value first and the added points second; swapping them would
    // put added points into the base stat.
    setBaseHp(arenaUnit->hpStatus.first);
    setAddHpStP(arenaUnit->hpStatus.second);
    setBaseAtk(arenaUnit->atkStatus.first);
    setAddAtkStP(arenaUnit->atkStatus.second);
    setBaseDef(arenaUnit->defStatus.first);
    setAddDefStP(arenaUnit->defStatus.second);
    setBaseMDef(arenaUnit->mdefStatus.first);
    setAddMDefStP(arenaUnit->mdefStatus.second);
    setatkDropInfo(arenaUnit->unitText);
}
