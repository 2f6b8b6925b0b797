/*
 * Turns the choices stored in the shared setting list into units of the preview parties. Each
 * entry() picks its side and unit class and hands them to one of two templates, which read that
 * side's settings, build a unit per setting and add it to the party. Settings must therefore be in
 * the list before entry() runs. The two player-side parties aim through a common search of the
 * enemy side, which reads the live battle state on each call.
 */
#include "battle/EditorParty.h"

#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/PreviewUnits.h"
#include "common/TextNumbers.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"

namespace {

// Each setting of the side whose id the unit master holds, as a new unit of
// the kind on the setting's position; ids it does not hold are skipped.
template <typename Unit, typename Party, typename Init>
void entryUnits(Party* party, int targetType, int baseHp, Init init) {
    // The list comes back by value, so this loop walks its own copy and not the shared settings.
    for (EditorPartySetting* setting : EditorPartySettingList::shared()->getList(targetType)) {
        const UnitMst* mst = UnitMstList::shared()->getObject(text_numbers::readInt(setting->getTargetID()));
        if (!mst) continue;
        auto unit = engine::adoptRef(new Unit());
        party->setUnitPosition(unit.get(), setting->getPosIdx(), 1);
        unit->setBasePartyPosition(setting->getPosIdx());
        unit->setParentParty(party);
        engine::RefPtr<UserUnitInfo> info = EditorActionUnitParty::createUserUnitInfo(mst, baseHp);
        // The two unit classes take different initialize() arguments, so the caller passes that
        // step in. The unit already has its positions and parent party by then, and joins the
        // party only afterwards.
        init(unit.get(), info.get());
        party->addBattleUnit(unit.get());
    }
}

// Unlike entryUnits, this does not check the id against a master: an unknown one still yields a
// monster. With named set, a master that is found supplies the name, written after initialize() so
// that it is the last value set.
template <typename Monster, typename Party>
void entryMonsters(Party* party, int targetType, bool named) {
    for (EditorPartySetting* setting : EditorPartySettingList::shared()->getList(targetType)) {
        const int monsterID = text_numbers::readInt(setting->getTargetID());
        auto unit = engine::adoptRef(new Monster());
        unit->setMonsterID(monsterID);
        unit->setMonsterDisID(monsterID);
        unit->setPartyPosition(setting->getPosIdx());
        unit->setBasePartyPosition(setting->getPosIdx());
        unit->setGroupOrder(setting->getPosIdx());
        unit->initialize();
        if (named) {
            if (const MonsterMst* mst = MonsterMstList::shared()->getObject(monsterID))
                unit->setMonsterName(mst->getMonsterName());
        }
        party->addBattleUnit(unit.get());
    }
}

// The foremost enemy: the greatest X, the first of equals.
BattleUnit* foremostEnemy() {
    // A missing list, party or unit each ends in null, so callers must be ready for no target.
    EnemyPartyList* list = BattleState::shared()->getEnemyPartyList();
    EnemyParty* party = list ? list->getActiveParty() : nullptr;
    if (!party) return nullptr;
    BattleUnit* best = nullptr;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        // The strict comparison keeps the earlier unit on a tie: with X of 120, 300 and 300 the
        // second one wins.
        if (unit && (!best || unit->getX() > best->getX())) best = unit;
    }
    return best;
}

}  // namespace

// --- the settings

EditorPartySettingList* EditorPartySettingList::shared() {
    // Created at the first call and never deleted, so the pointer stays valid even during static
    // destruction.
    static EditorPartySettingList* instance = new EditorPartySettingList();
    return instance;
}

void EditorPartySettingList::add(const std::string& id, int targetType, int posIdx) {
    auto setting = engine::adoptRef(new EditorPartySetting());
    setting->setTargetID(id);
    setting->setTargetType(targetType);
    setting->setPosIdx(posIdx);
    _settings.pushBack(setting.get());
}

void EditorPartySettingList::addPlayerUnitList(const std::vector<std::string>& ids) {
    // Appends without clearing: ids "101" and "205" land on positions 0 and 1 even if earlier
    // settings already use those.
    for (size_t i = 0; i < ids.size(); ++i) addPlayerUnit(ids[i], static_cast<int>(i));
}

engine::RefVector<EditorPartySetting> EditorPartySettingList::getList(int targetType) const {
    engine::RefVector<EditorPartySetting> out;
    for (EditorPartySetting* setting : _settings) {
        if (setting->getTargetType() == targetType) out.pushBack(setting);
    }
    return out;
}

// --- the parties

engine::RefPtr<UserUnitInfo> EditorActionUnitParty::createUserUnitInfo(const UnitMst* unit, int baseHp) {
    // Returns before any field is read, so a null master is a valid argument.
    if (!unit) return nullptr;
    auto info = engine::adoptRef(new UserUnitInfo());
    info->setUnitID(unit->getUnitID());
    info->setQbSkillID(unit->getQbSkillID());
    info->setQbSkillLv(1);
    info->setSqbSkillID(unit->getSqbSkillID());
    // This skill is previewed at its highest level, while the one above stays at level 1.
    info->setSqbSkillLv(SkillLevelMstList::shared()->getMaxLevel(unit->getSqbSkillID()));
    info->setBaseHp(baseHp);
    info->setBaseAtk(unit->getAtkMax());
    info->setBaseDef(unit->getDefMax());
    info->setBaseMDef(unit->getDefMax());
    return info;
}

void EditorActionUnitParty::entry() {
    entryUnits<EditorActionUnit>(this, EditorPartySetting::kPlayerSide, kPreviewHp,
                                 [](EditorActionUnit* unit, UserUnitInfo* info) { unit->initialize(info, true); });
}

BattleUnit* EditorActionUnitParty::getTarget(BattleUnit*) { return foremostEnemy(); }

void EditorActionMonsterParty::entry() {
    entryMonsters<EditorActionMonster>(this, EditorPartySetting::kPlayerSide, true);
}

BattleUnit* EditorActionMonsterParty::getTarget(BattleUnit*) { return foremostEnemy(); }

void EditorMarkUnitParty::entry() {
    entryUnits<EditorMarkUnit>(this, EditorPartySetting::kEnemySide, kMarkHp,
                               [](EditorMarkUnit* unit, UserUnitInfo* info) { unit->initialize(info); });
}

void EditorMarkMonsterParty::entry() {
    // Passing false leaves each name as initialize() set it.
    entryMonsters<EditorMarkMonster>(this, EditorPartySetting::kEnemySide, false);
}
