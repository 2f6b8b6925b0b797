/*
 * Builds the two special enemy parties, the arena rival and the training scarecrow. For the rival,
 * entry picks the latest arena record, turns its deck into temporary unit infos and makes one
 * RivalUnit from each, with its drops. After that, initialize places those units and gives them
 * their figures, and createPanelManager gives each a panel. The scarecrow party does its whole
 * setup in entry.
 */
#include "battle/RivalParty.h"

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitDropItem.h"
#include "battle/RivalUnit.h"
#include "battle/view/ArenaPanelManager.h"
#include "battle/view/BattleUtils.h"
#include "common/TextNumbers.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArenaMst.h"
#include "player/NpcUnitInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "rules/GameUtils.h"

namespace {

// The infos own their records until the party has read them.
struct HeldInfos {
    // The raw pointers in infos stay valid only while held lives, so both lists must grow together
    // and the struct must outlast the entry call that reads them.
    std::vector<engine::RefPtr<NpcUnitInfo>> held;
    std::vector<NpcUnitInfo*> infos;
    NpcUnitInfo* add() {
        held.push_back(engine::adoptRef(new NpcUnitInfo()));
        infos.push_back(held.back().get());
        return held.back().get();
    }
};

const UserArenaBattleInfo* lastRecord() {
    // The pointer leads into the shared list's own storage, so use it at once and do not keep it
    // across a change of that list.
    const std::vector<UserArenaBattleInfo>& list = UserArenaBattleInfoList::shared()->getList();
    return list.empty() ? nullptr : &list.back();
}

}  // namespace

// --- the rival

RivalParty::~RivalParty() = default;

void RivalParty::setArenaPanelManager(ArenaPanelManager* manager) { _panelManager = manager; }

void RivalParty::entry() {
    const UserArenaBattleInfo* last = lastRecord();
    const int battleCnt = last ? last->battleCnt : 1;
    const UserArenaBattleInfo* record = UserArenaBattleInfoList::shared()->getInfoWithBattleCnt(battleCnt);
    // In a storm battle the opponent id is the number of a deck in the arena tables, so the player
    // unit records are not read.
    if (record && record->opponentKind == kStormBattleKind) {
        entryStorm(record->opponentID);
        return;
    }
    HeldInfos infos;
    for (UserArenaBattleUnitInfo* unit : UserArenaBattleUnitInfoList::shared()->findByBattleCnt(battleCnt))
        infos.add()->parse(unit);
    entry(infos.infos);
}

void RivalParty::entryStorm(const std::string& deckText) {
    HeldInfos infos;
    for (const ArenaStormUnitMst& unit :
         ArenaStormUnitMstList::shared()->findStormUnitList(text_numbers::readInt(deckText)))
        infos.add()->parseStormUnit(&unit);
    entry(infos.infos);
}

void RivalParty::entry(const std::vector<NpcUnitInfo*>& infos) {
    for (NpcUnitInfo* info : infos) {
        if (!info) continue;
        // The local reference is dropped at the end of each pass; from then on the party's
        // reference keeps the unit alive.
        auto unit = engine::adoptRef(new RivalUnit());
        unit->setParentParty(this);
        unit->initializeStatus(info);
        setDropItem(unit.get(), info->getatkDropInfo());
        setOnDeadItem(unit.get(), info->getPosition());
        addBattleUnit(unit.get());
    }
}

void RivalParty::setDropItem(RivalUnit* unit, const std::string& text) {
    if (unit) addHitDrops(unit, text);
}

void RivalParty::setOnDeadItem(RivalUnit* unit, int position) {
    const UserArenaBattleInfo* last = lastRecord();
    if (!unit || !last || !last->dropInfo.valid) return;
    const std::array<int, 4>& v = last->dropInfo.values;
    // The first value is the deck position that carries the drop, the other three describe it.
    // With {2, 1, 500, 3}, only the rival on position 2 gets an item, built from 100 percent, 1,
    // "500" and 3.
    if (v[0] != position) return;
    unit->addOnDeadDropItem(
        engine::adoptRef(new BattleUnitDropItem(kSureDropPercent, v[1], std::to_string(v[2]), v[3])).get());
}

void RivalParty::initialize() {
    for (BattleUnit* member : getBattleUnitList()) {
        auto* unit = dynamic_cast<RivalUnit*>(member);
        if (!unit) continue;
        // The place comes from the display order that initializeStatus stored, so entry must have
        // run before.
        setUnitPosition(unit, unit->getDispOrder(), 2);
        unit->setBasePartyPosition(unit->getDispOrder());
        unit->initialize();
        // The line depends on the party position, so it is chosen again now that the place is set.
        unit->setDefaultLine();
    }
}

void RivalParty::createPanelManager(GameScene* scene) {
    // The manager must be stored first, since the steps below reach it through the member.
    setArenaPanelManager(ArenaPanelManager::create(scene));
    _panelManager->setPanelType(0);
    for (BattleUnit* unit : getBattleUnitList())
        if (unit) _panelManager->createPanel(unit, BattleUtils::getUnitMiniHpBarPoint(unit));
    // The main panel starts on the unit at position 0.
    _panelManager->setMainPanelAtObject(getBattleUnit(0));
    _panelManager->updatePanelPosiotion();
}

RivalUnit* RivalParty::getUnit(const std::string& userUnitID) const {
    for (BattleUnit* unit : getBattleUnitList())
        if (unit->getUserUnitID() == userUnitID) return dynamic_cast<RivalUnit*>(unit);
    return nullptr;
}

void RivalParty::initTurnChild() {
    // The turn count moves on only when it is this party's turn, so one round is not counted for
    // both sides.
    BattleManager* manager = BattleState::shared()->getMissionBattleManager();
    if (manager && isMyTurn()) manager->updateTurnCnt();
}

// --- the scarecrow

void ScarecrowParty::entry() {
    auto unit = engine::adoptRef(new ScarecrowUnit());
    // The ids go in before initialize, which looks up the monster record by id.
    unit->setMonsterID(0);
    unit->setMonsterDisID(0);
    unit->initialize();
    unit->setX(kX);
    unit->setY(kY);
    // The default point is where the entry walk ends and where the unit is put afterwards, so it
    // must match the current point.
    unit->setDefaultX(kX);
    unit->setDefaultY(kY);
    // Initialize placed the figure before these coordinates were known, so it is placed again
    // here.
    unit->setPosition(kX, kY);
    unit->setPartyPosition(0);
    unit->setBaseLineNum(1);
    unit->setParentParty(this);
    addBattleUnit(unit.get());
}

EdgeAnime* ScarecrowParty::getScarecrowAnime(int layer) { return GameUtils::createScarecrowAnime(layer); }

void ScarecrowParty::initializeScarecrow(MonsterUnit* unit, bool, int) {
    if (!unit) return;
    EdgeAnime* figure = getScarecrowAnime(kFigureLayer);
    if (figure) EdgeAnimeList::shared()->addAnime(figure);
    // A null figure is passed on as well; the stats below are set either way.
    unit->setAnime(figure);
    unit->setBaseHp(1);
    unit->setBaseAtk(0);
    unit->setBaseDef(0);
    unit->setBaseMDef(0);
    unit->setHp(1);
}

std::vector<MonsterUnit*> ScarecrowParty::getMonsterUnitList() const {
    std::vector<MonsterUnit*> units;
    for (BattleUnit* unit : getBattleUnitList())
        if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) units.push_back(monster);
    return units;
}

MonsterUnit* ScarecrowParty::getMonsterUnit(int monsterID) const {
    for (MonsterUnit* unit : getMonsterUnitList())
        if (unit->getMonsterID() == monsterID) return unit;
    return nullptr;
}
