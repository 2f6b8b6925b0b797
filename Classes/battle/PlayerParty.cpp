/*
 * Fills the player's side of a battle from decks, guests, support units and arena records, then
 * runs it: turn counters, touch order, panels and the choice of the active party. A unit gets its
 * parent party and position before it is initialised from its record, and is numbered before it is
 * added to the party. The party then answers the battle's turn calls, writes its results to the
 * shared battle log and re-sorts its units by touch. The list half keeps one party active at a
 * time, showing that party's panels and handing on to another once it has used its turn. Both
 * halves reach the manager, the enemies and each other through the shared battle state, parts of
 * which can be null.
 */
#include "battle/PlayerParty.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleTreasure.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/SummonerUnit.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/PlayerPanelManager.h"
#include "battle/view/XqbGauge.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "lib/anime/BattleAnime.h"
#include "master/ArmsMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/PetMst.h"
#include "player/NpcUnitInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPetInfoList.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"

namespace {

constexpr char kTag[] = "PlayerParty";
// The last of the six positions, which run from 0 to 5.
constexpr int kSupportPosition = 5;
constexpr int kPositions = 6;

// Position 2 and unit 10 give "2_10". The position part keeps two guests of the same unit apart
// within a party.
std::string guestIDOf(int position, int unitID) { return std::to_string(position) + "_" + std::to_string(unitID); }

// The skills equipped on the arms the summoner wields for the mission's
// party kind: summoner entry, then its arms, then that arms' equipment. Any
// missing link leaves none.
std::vector<int> equippedArmsSkillsOf(const UserUnitInfo* record, int summonerID) {
    // Only the presence of the row counts. The arms themselves are found through the summoner and
    // the mission's deck type.
    if (!ArmsMstList::shared()->getObject(record->getUnitID())) return {};
    const UserArmsInfo* arms =
        SummonerUnitUtils::getSummonerNowArmsInfo(summonerID, UserMissionInfo::shared()->getDeckType());
    if (!arms) return {};
    const UserSummonerEquipInfo* equip =
        UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(1, arms->getUserArmsId());
    return equip ? equip->getArmsSkillInfoList() : std::vector<int>();
}

// A pet whose table row is missing is left out.
void givePet(SummonerUnit* summoner, int petID, int level) {
    if (const PetMst* pet = PetMstList::shared()->getObject(petID)) summoner->createPet(pet, level);
}

}  // namespace

PlayerParty::PlayerParty() { setDispFieldRectState(1); }

PlayerParty::~PlayerParty() {
    // Its strip leaves the battle's panel scroll list; a script's party never joined it.
    if (BattleState::shared()->isScriptPT()) return;
    // Either the manager or this party's panel manager can be absent, the latter when
    // createPanelManager has not run. Then there is no strip to take out.
    BattleManager* manager = BattleState::shared()->getBattleManager();
    ScrlObjectList* strips = manager ? manager->getPlayerPanelScrlList() : nullptr;
    // By its strip rather than its number: the list of another battle
    // running meanwhile never loses an entry that is not this party's.
    if (strips && getPanelManager()) strips->removeObject(getPanelManager());
}

// --- filling

PlayerUnit* PlayerParty::makeDeckUnit(UserUnitInfo* record, int position, bool leader, int partyNum) {
    // The raw pointer returned carries the creation reference, so the caller must take it over.
    // Both deck entries do so with adoptRef and let the party's list keep the unit after
    // addBattleUnit.
    PlayerUnit* unit = nullptr;
    if (record->isSummoner()) {
        auto* summoner = new SummonerUnit();
        // This id, not the unit record's own, is the key for the summoner's name, arms and pet.
        // All three are handed over before initialize runs further down.
        const int summonerID = GameUtils::convertUserUnitIDToSummonerID(record->getUserUnitID());
        summoner->setUnitName(GameUtils::getSummonerUnitName(summonerID));
        summoner->setArmsSkillIDList(equippedArmsSkillsOf(record, summonerID));
        if (const UserPetInfo* pet = UserPetInfoList::shared()->getObjectWithSummonerID(summonerID))
            givePet(summoner, pet->getPetID(), pet->getPetLv());
        unit = summoner;
    } else {
        unit = new PlayerUnit();
    }
    // Position, leader flag and parent party are in place before initialize, so code run from
    // there can already ask the unit where it stands and whose it is.
    setUnitPosition(unit, position, 1);
    unit->setBasePartyPosition(position);
    if (leader) unit->setLeaderFlg(true);
    unit->setParentParty(this);
    unit->initialize(record, true);
    unit->setPartyNum(partyNum);
    return unit;
}

// partyIndex counts from 0 while deck numbers and parties in the mission data count from 1, hence
// the + 1 below: index 0 asks for party 1. An arena battle takes its units from the arena records
// instead and uses neither a deck nor a support unit.
void PlayerParty::entry(int partyIndex) {
    BattleManager* manager = getBattleManager();
    if (manager && manager->isArena()) {
        entryArena(false);
        return;
    }
    // Numbered first: the guests and the NPC support take the party's number
    // as they are added (their touch tags count it).
    setpartyNum(partyIndex);
    UserMissionInfo* mission = UserMissionInfo::shared();
    // The mission's entry deck kind arrives as its second parameter.
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(mission->getMissionParam(2),
                                                                 mission->getDeckNo(partyIndex + 1), partyIndex + 1);
    if (deck) {
        for (UserPartyInfo* member : *deck) {
            // A guest has no record among the player's own units, so it is looked up in the
            // mission's deck by guest id and position. This test must come before the record
            // lookup, which would skip the guest.
            if (!member->getGuestID().empty()) {
                addGuestUnit(member->getGuestID(), member->getDispOrder(), false);
                continue;
            }
            UserUnitInfo* record = UserUnitInfoList::shared()->getObjectWithUserUnitID(member->getUserUnitID());
            // A member without a record leaves its position empty, so the party can be smaller
            // than its deck. createPanelManager later gives such a position an empty panel.
            if (!record) continue;
            addBattleUnit(engine::adoptRef(makeDeckUnit(record, member->getDispOrder(), member->isLeader(), partyIndex)).get());
        }
    }
    if (manager && manager->isMission()) addSupportUnit(partyIndex);
    setpartyNum(partyIndex);
    // A party entered without its deck fights with its support alone, or loses at once.
    if (!deck)
        ENGINE_LOGW(kTag, "entry: no deck of kind %d, number %d for party %d", mission->getMissionParam(2),
                    mission->getDeckNo(partyIndex + 1), partyIndex + 1);
    else
        ENGINE_LOGI(kTag, "entry: party %d of %d unit(s) from deck kind %d, number %d", partyIndex + 1, getCount(),
                    mission->getMissionParam(2), mission->getDeckNo(partyIndex + 1));
}

// Empty pieces are kept by the split so that the index still matches the party: with "A||B", party
// 0 gets A, party 1 gets no support and party 2 gets B.
void PlayerParty::addSupportUnit(int partyIndex) {
    // The mission's second text: one support unit per party, "|" between.
    const std::string& text = UserMissionInfo::shared()->getMissionText(2);
    if (text.empty()) return;
    const std::vector<std::string> pieces = text_lists::splitKeepEmpty(text, "|");
    // Fewer pieces than parties is a normal case. The parties beyond the last piece simply have no
    // support unit.
    if (partyIndex < 0 || partyIndex >= static_cast<int>(pieces.size()) || pieces[partyIndex].empty()) return;
    auto support = engine::adoptRef(new ReinforcementInfo());
    support->loadJson(pieces[partyIndex]);
    // For such an id only the unit id is taken from the parsed text. It serves as the guest key,
    // and the values come from the mission's deck row at the support position. If that row is
    // missing, no support unit is added.
    if (support->getUserUnitID().find("N_") != std::string::npos) {
        // An NPC support stands as a friend guest.
        addGuestUnit(std::to_string(support->getUnitID()), kSupportPosition, true);
        return;
    }
    PlayerUnit* unit = nullptr;
    // Name, arms skills and pet come from the support record here, whereas makeDeckUnit takes them
    // from the player's own lists.
    if (support->isSummoner()) {
        auto* summoner = new SummonerUnit();
        summoner->setUnitName(support->getHandleName());
        summoner->setArmsSkillIDList(support->getArmsSkillIDs());
        givePet(summoner, support->getPetID(), support->getPetLv());
        unit = summoner;
    } else {
        unit = new PlayerUnit();
    }
    const engine::RefPtr<PlayerUnit> made = engine::adoptRef(unit);  // the party keeps its own
    setUnitPosition(unit, kSupportPosition, 1);
    unit->setBasePartyPosition(kSupportPosition);
    unit->setParentParty(this);
    unit->initializeReinforcement(support.get());
    unit->setPartyNum(partyIndex);
    unit->updateTargetTouchRect();
    addBattleUnit(unit);
}

// The number given is the length of the list before this party joins it. With two parties listed,
// numbered 0 and 1, the new one becomes 2, so the party has to be filled before it is added.
void PlayerParty::entryAddParty(int deckNo) {
    PlayerPartyList* list = BattleState::shared()->getPlayerPartyList();
    const int partyNum = list ? list->getCount() : 0;
    // The deck kind is the mission's current deck type, not the second mission parameter that
    // entry uses, and the party within that deck is always the first.
    UserPartyDeck* deck =
        UserPartyDeckList::shared()->getObject(UserMissionInfo::shared()->getDeckType(), deckNo, 1);
    if (deck) {
        for (UserPartyInfo* member : *deck) {
            UserUnitInfo* record = UserUnitInfoList::shared()->getObjectWithUserUnitID(member->getUserUnitID());
            if (!record) continue;
            addBattleUnit(engine::adoptRef(makeDeckUnit(record, member->getDispOrder(), member->isLeader(), partyNum)).get());
        }
    }
    setpartyNum(partyNum);
}

// The party is numbered before the rows are read, because addGuestUnit copies the party's number
// into each unit. Positions come from the rows, and these guests are not marked as friends.
void PlayerParty::entryGuestParty(int missionDeckID) {
    engine::RefVector<MissionDeckMst> rows = MissionDeckMstList::shared()->getObjectWithID(missionDeckID);
    PlayerPartyList* list = BattleState::shared()->getPlayerPartyList();
    setpartyNum(list ? list->getCount() : 0);
    for (MissionDeckMst* row : rows) {
        auto info = engine::adoptRef(new NpcUnitInfo());
        info->parse(row);
        addGuestUnit(info.get(), false);
    }
}

void PlayerParty::entryArena(bool keepPositions) {
    // Owns the records while infos passes plain pointers on. Without it each record would be
    // released at the end of its loop step, and the call below would read freed memory.
    std::vector<engine::RefPtr<NpcUnitInfo>> held;
    std::vector<NpcUnitInfo*> infos;
    for (UserArenaBattleUnitInfo* record : UserArenaBattleUnitInfoList::shared()->findByBattleCnt(0)) {
        auto info = engine::adoptRef(new NpcUnitInfo());
        info->parse(record);
        infos.push_back(info.get());
        held.push_back(info);
    }
    entryArena(infos, keepPositions);
}

// Null entries are skipped. The units are numbered 0 here whatever number the party has.
void PlayerParty::entryArena(const std::vector<NpcUnitInfo*>& infos, bool keepPositions) {
    for (NpcUnitInfo* info : infos) {
        if (!info) continue;
        auto unit = engine::adoptRef(new PlayerUnit());
        unit->setBasePartyPosition(info->getPosition());
        unit->setParentParty(this);
        // With keepPositions only the position's number is stored and setUnitPosition is not
        // called. The flag to initializeStatusNpc changes along with it, so the two branches have
        // to stay in step.
        if (keepPositions) {
            unit->setPartyPosition(info->getPosition());
            unit->initializeStatusNpc(info, false);
        } else {
            setUnitPosition(unit.get(), info->getPosition(), 2);
            unit->initializeStatusNpc(info, true);
        }
        unit->setPartyNum(0);
        addBattleUnit(unit.get());
    }
}

// Needs the party's number to be set already, as the unit copies it. A null info adds nothing and
// returns null.
PlayerUnit* PlayerParty::addGuestUnit(NpcUnitInfo* info, bool asFriend) {
    if (!info) return nullptr;
    auto unit = engine::adoptRef(new PlayerUnit());
    setUnitPosition(unit.get(), info->getPosition(), 1);
    unit->setBasePartyPosition(info->getPosition());
    unit->setParentParty(this);
    unit->initializeStatusNpc(info, true);
    unit->setGuestID(guestIDOf(info->getPosition(), info->getUnitID()));
    unit->setPartyNum(getpartyNum());
    // The friend flag is what getBattleFriendUnit looks for. Helpers of this kind are also kept
    // out of the best single-unit damage in exitTurnChild.
    if (asFriend) {
        unit->setFriendFlg(true);
        unit->setReinforcementFlg(true);
    }
    unit->updateTargetTouchRect();
    addBattleUnit(unit.get());
    // The local reference ends here, so the pointer stays valid only as long as the party's list
    // holds the unit. Callers must not release it.
    return unit.get();
}

PlayerUnit* PlayerParty::addGuestUnit(const std::string& guestKey, int position, bool asFriend) {
    const MissionTermsMst* terms = MissionTermsMstList::shared()->getObject(UserMissionInfo::shared()->getMissionID());
    // A mission without terms, or with deck id 0, has no guest deck. That is not worth a warning,
    // unlike a deck that lacks the requested guest.
    if (!terms || terms->getDeckID() == 0) return nullptr;
    // Key and position must both match, so the same guest key can stand at different positions
    // with different rows.
    const MissionDeckMst* row = MissionDeckMstList::shared()->getObject(terms->getDeckID(), guestKey, position);
    if (!row) {
        ENGINE_LOGW(kTag, "addGuestUnit: deck %d has no guest %s at %d", terms->getDeckID(), guestKey.c_str(), position);
        return nullptr;
    }
    auto info = engine::adoptRef(new NpcUnitInfo());
    // The position used from here on is the one parsed from the row.
    info->parse(row);
    return addGuestUnit(info.get(), asFriend);
}

// --- BattleParty

void PlayerParty::updateChild() {
    if (_panelManager) _panelManager->update();
    // Clearing the flag once per update is what lets touchPlayer accept the next touch. If it were
    // left set, no further touch would get through.
    _touchedThisFrame = false;
}

bool PlayerParty::isMyTurn() { return BattleState::shared()->isMyTurn(1); }

void PlayerParty::initBattle() {
    _turnSparkCnt = 0;
    BattleParty::initBattle();
}

// Answers for the whole party list when the battle has one, so a caller such as exitTurnChild also
// sees units outside this party. Without a list it falls back to this party's own units.
std::vector<BattleUnit*> PlayerParty::getMyUnitList() {
    PlayerPartyList* list = BattleState::shared()->getPlayerPartyList();
    return list ? list->getBattleUnitList() : getBattleUnitList();
}

std::vector<BattleUnit*> PlayerParty::getOtherUnitList() {
    EnemyPartyList* list = BattleState::shared()->getEnemyPartyList();
    return list ? list->getBattleUnitList() : std::vector<BattleUnit*>();
}

// One unit still on its way holds back the whole party. An empty party counts as ready.
bool PlayerParty::isReady() {
    for (BattleUnit* unit : _units) {
        if (!unit->isMoveBattlePosition()) return false;
    }
    return true;
}

void PlayerParty::initTurnChild() {
    // A box drops only from a monster that carried it into this turn.
    if (EnemyPartyList* enemies = BattleState::shared()->getEnemyPartyList()) {
        for (BattleUnit* unit : enemies->getBattleUnitList()) {
            if (BattleTreasure* box = unit->getBattleTreasure()) box->judgeDrop();
        }
    }
    // The party's own spark count and the log's per-turn values are cleared together, since
    // sparkLog copies the one into the other.
    _turnSparkCnt = 0;
    BattleLog* log = BattleLog::shared();
    log->setTurnSparkCnt(0);
    log->setTurnSparkUpDamage(0);
    log->setTurnStrongElemDamage(0);
    BattleManager* manager = getBattleManager();
    // The turn counter moves only when it is the player's turn, so running this at another time
    // does not count a turn.
    if (manager && isMyTurn()) manager->updateTurnCnt();
}

void PlayerParty::exitTurnChild() {
    // Touch numbers start again at 1 next turn, because touchPlayer counts up before it assigns.
    _touchCounter = 0;
    BattleLog* log = BattleLog::shared();
    log->setMaxTurnBattleCrystalNum(_turnBattleCrystalNum);
    log->setMaxTurnHeartCrystalNum(_turnHeartCrystalNum);
    log->setMaxTurnOverKill(_turnOverKill);
    log->setMaxTurnCriticalCnt(_turnCritical);
    for (BattleUnit* unit : getMyUnitList()) {
        const std::string& id = unit->getUserUnitID();
        log->setIncDamageData(id, unit->getActionPhDamage(), unit->getActionMaDamage());
        log->setSparkData(id, unit->getSparkCnt());
        auto* player = dynamic_cast<PlayerUnit*>(unit);
        // Supports, guests and friends still add to the damage and spark data above. They are left
        // out only of the highest damage by one unit.
        const bool helper = unit->isReinforcement() || unit->isGuestUnit() || (player && player->isFriend());
        if (!helper) log->setTurnMaxUnitDamageData(id, unit->getActionPhDamage(), unit->getActionMaDamage());
    }
}

void PlayerParty::damageLog() { BattleLog::shared()->setMaxTurnDamage(_turnPhDamage, _turnMaDamage); }

// Called once per spark. The third spark of a turn adds 1 to the battle's total, sets the turn's
// count to 3 and offers 3 as the highest count of a turn. The score list also gets 1, under the
// current battle order.
void PlayerParty::sparkLog() {
    ++_turnSparkCnt;
    BattleLog* log = BattleLog::shared();
    log->incSparkCnt(1);
    log->setTurnSparkCnt(_turnSparkCnt);
    log->setMaxTurnSparkCnt(_turnSparkCnt);
    BattleScoreInfoList::shared()->incSparkCnt(BattleState::shared()->getBattleOrder(), 1);
}

// --- lookups

PlayerUnit* PlayerParty::getPlayerUnit(int index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    return dynamic_cast<PlayerUnit*>(getBattleUnit(index));
}

// Returns null both when no unit has the id and when the first match is not a PlayerUnit.
PlayerUnit* PlayerParty::getBattleUnitWithUserUnitID(const std::string& userUnitID) const {
    for (BattleUnit* unit : _units) {
        if (unit->getUserUnitID() == userUnitID) return dynamic_cast<PlayerUnit*>(unit);
    }
    return nullptr;
}

// Returns the first friend in list order, an order that touchIndexSort and sortBattleUnit change.
PlayerUnit* PlayerParty::getBattleFriendUnit() const {
    for (BattleUnit* unit : _units) {
        auto* player = dynamic_cast<PlayerUnit*>(unit);
        if (player && player->isFriend()) return player;
    }
    return nullptr;
}

// --- touches and order

void PlayerParty::touchPlayer(BattleUnit* unit, int kind) {
    auto* player = dynamic_cast<PlayerUnit*>(unit);
    // At most one touch is accepted between two updates, for the whole party. This gives each
    // touch its own index and so a definite order.
    if (!player || _touchedThisFrame) return;
    EnemyPartyList* enemies = BattleState::shared()->getEnemyPartyList();
    // While the enemies are being erased a touch is dropped altogether: it neither uses up an
    // index nor blocks the next one.
    if (enemies && enemies->isErase()) return;
    player->touch(kind);
    // A repeated touch takes a new, higher index. Touching A, B and then A again leaves B with 2
    // and A with 3, so A moves behind B at the next sort.
    ++_touchCounter;
    player->setTouchIndex(_touchCounter);
    player->requestSkillCutin();
    _touchOrderChanged = true;
    _touchedThisFrame = true;
}

void PlayerParty::touchIndexSort() {
    // Sorting happens only after an accepted touch, so calling this often costs little and leaves
    // the list alone.
    if (!_touchOrderChanged) return;
    _touchOrderChanged = false;
    std::vector<BattleUnit*> units = getBattleUnitList();
    auto touchIndexOf = [](BattleUnit* u) {
        auto* player = dynamic_cast<PlayerUnit*>(u);
        // A unit of another class counts as index 0 and therefore sorts ahead of the touched ones.
        return player ? player->getTouchIndex() : 0;
    };
    // Stable, so that equal indexes (the untouched) keep the list's order
    // and the action order does not change between builds.
    std::stable_sort(units.begin(), units.end(),
                     [&](BattleUnit* a, BattleUnit* b) { return touchIndexOf(a) < touchIndexOf(b); });
    // Built complete, with its own references, before the members are replaced, so no unit is
    // released during the swap.
    engine::RefVector<BattleUnit> sorted;
    for (BattleUnit* u : units) sorted.pushBack(u);
    // The hold is taken while the members still have their old order, and the change is announced
    // after the new order is in place. Keep the three calls in this sequence.
    holdUnitsDuringFrame();
    _units = sorted;
    unitsChanged();
}

// Orders units by the whole part of their default Y. Values of 120.9 and 120.2 both count as 120
// and keep their present order, so small offsets do not make units swap.
void PlayerParty::sortBattleUnit() {
    std::vector<BattleUnit*> units = getBattleUnitList();
    std::stable_sort(units.begin(), units.end(), [](BattleUnit* a, BattleUnit* b) {
        return std::trunc(a->getDefaultY()) < std::trunc(b->getDefaultY());
    });
    // Keeps the units alive while the party is emptied. The plain pointers in units would not, and
    // the party might hold the last reference.
    engine::RefVector<BattleUnit> held;
    for (BattleUnit* u : units) held.pushBack(u);
    removeAllBattleUnit();
    for (BattleUnit* u : held) {
        addBattleUnit(u);
        u->setParentParty(this);
    }
}

// True on the player's turn when no unit able to act is starting or ending an action. Units that
// cannot act are ignored, so a party with none able to act is also between turns. With withUnique,
// a unit using its unique skill this turn counts as busy too.
bool PlayerParty::isTurnInterval(bool withUnique) {
    if (!isMyTurn()) return false;
    for (BattleUnit* unit : _units) {
        if (!unit->isActionEnable()) continue;
        if (unit->isStartAction() || unit->isEndAction()) return false;
        if (withUnique && unit->isUniqueUseTurn()) return false;
    }
    return true;
}

// --- panels

void PlayerParty::createPanelManager(GameScene* scene) {
    // The manager and its gauge are made once. A later call keeps them and only goes through the
    // panels again.
    if (!_panelManager) {
        _panelManager = engine::RefPtr<PlayerPanelManager>(PlayerPanelManager::create(scene, getpartyNum()));
        _panelManager->createXQBGauge();
    }
    const bool managed = BattleState::shared()->getBattleManager() != nullptr;
    for (int position = 0; position < kPositions; ++position) {
        auto* unit = dynamic_cast<PlayerUnit*>(getBattleUnitWithPosition(position));
        // Empty positions get a panel too, so that all six places in the strip are filled.
        if (!unit) {
            _panelManager->createPanel(position, getpartyNum());
            continue;
        }
        createPlayerPanel(unit);
        // HP and skill gauge are pushed only after the unit's panel has been created, since there
        // is nothing to show them on before. Frames also need a battle manager.
        unit->updateHp();
        unit->updateSkillGage();
        if (managed) unit->updateUnitFrame();
    }
}

void PlayerParty::createPlayerPanel(PlayerUnit* unit) {
    if (_panelManager) _panelManager->createPanel(unit);
}

void PlayerParty::createNothingPanel() {
    if (!_panelManager) return;
    // Panels of positions that hold a unit are left as they are.
    for (int position = 0; position < kPositions; ++position) {
        if (!getBattleUnitWithPosition(position)) _panelManager->createPanel(position, getpartyNum());
    }
}

void PlayerParty::updateUnitFrame() {
    for (BattleUnit* unit : _units) unit->updateUnitFrame();
}

void PlayerParty::continueRevive() {
    for (BattleUnit* unit : _units) {
        if (auto* player = dynamic_cast<PlayerUnit*>(unit)) player->continueRevive();
    }
}

void PlayerParty::revive() {
    for (BattleUnit* unit : _units) {
        if (auto* player = dynamic_cast<PlayerUnit*>(unit)) player->revive();
    }
}

// --- the list

void PlayerPartyList::exitBattle(bool keepHits) {
    // The base class finishes first, then the first party is made active again. The strips are
    // updated last so that they follow that change.
    BattlePartyList::exitBattle(keepHits);
    changeActiveParty(0);
    if (ScrlObjectList* strips = panelStrips()) strips->update();
}

void PlayerPartyList::initTurn() {
    BattlePartyList::initTurn();
    // The order matters: all parties are paused, then changeActiveParty resumes the one it picks.
    // The other way round, the active party would stand still for the turn.
    pauseAnime(0);
    changeActiveParty(0);
}

void PlayerPartyList::exitTurn() {
    BattlePartyList::exitTurn();
    changeActiveParty(0);
}

void PlayerPartyList::updateChild() {
    BattleParty* active = getActiveBattleParty();
    // This check moves play from one party to the next within the player's turn, as soon as the
    // active party has used its own.
    if (isMyTurn() && active && active->isUseTurn()) changeActiveParty();
}

bool PlayerPartyList::isMyTurn() { return BattleState::shared()->isMyTurn(1); }

PlayerParty* PlayerPartyList::getPlayerParty(int index) const {
    return dynamic_cast<PlayerParty*>(getBattleParty(index));
}

// Searches by the party's number, which need not equal its index in the list. Use getPlayerParty
// for an index.
PlayerParty* PlayerPartyList::getPlayerPartyAtPartyNum(int partyNum) const {
    for (BattleParty* party : _parties) {
        if (party->getpartyNum() == partyNum) return dynamic_cast<PlayerParty*>(party);
    }
    return nullptr;
}

BattleParty* PlayerPartyList::getActivePlayerParty() const { return getBattleParty(getActivePartyIndex()); }

ScrlObjectList* PlayerPartyList::panelStrips() {
    BattleManager* manager = BattleState::shared()->getBattleManager();
    return manager ? manager->getPlayerPanelScrlList() : nullptr;
}

void PlayerPartyList::changeActiveParty(int index) {
    BattleParty* party = getBattleParty(index);
    if (!party) return;
    // Done before the early return, so that a lone party, which has nothing to switch to, is still
    // resumed after initTurn paused it.
    party->resumeAnime();
    if (getCount() < 2) return;
    // A party without living units cannot be active, so the choice passes to the overload that
    // searches for another. If that finds none, the active index stays unchanged.
    if (party->getAliveCnt() < 1) {
        changeActiveParty();
        return;
    }
    // Hide first, then show. When index is already the active party both lines work on the same
    // panels, and the reverse order would leave them hidden. The old party must also be read
    // before the active index is set.
    PlayerParty* old = getPlayerParty(getActivePartyIndex());
    if (old && old->getPanelManager()) old->getPanelManager()->setVisibleAll(false);
    auto* now = dynamic_cast<PlayerParty*>(party);
    if (now && now->getPanelManager()) now->getPanelManager()->setVisibleAll(true);
    setActiveBattleParty(index);
    if (ScrlObjectList* strips = panelStrips()) strips->setUntil(index);
    if (now) now->updateUnitFrame();
}

void PlayerPartyList::changeActiveParty() {
    const int count = getCount();
    if (count < 1) return;
    // Read once before the loop, because changeActiveParty(index) moves the active index while the
    // loop is still counting from it.
    const int start = getActivePartyIndex();
    // Once round, from the party after the active one; the last party met
    // that still has units to act stays active.
    for (int step = 1; step <= count; ++step) {
        // With three living parties, party 0 active and none used, the steps visit 1, 2 and 0, and
        // 0 ends up active. If 0 has used its turn the visits end at 2. If no party qualifies,
        // nothing changes.
        const int index = (start + step) % count;
        BattleParty* party = getBattleParty(index);
        // A party without living units is passed over here, or handing on
        // from it would come back to it for ever.
        if (!party || party->isUseTurn() || party->getAliveCnt() < 1) continue;
        changeActiveParty(index);
        party->resumeAnime();
    }
}

void PlayerPartyList::upDataTouchFlg() {
    for (int i = 0; i < getCount(); ++i) {
        if (PlayerParty* party = getPlayerParty(i)) party->upDataTouchFlg();
    }
}

void PlayerPartyList::touchIndexSort() {
    for (int i = 0; i < getCount(); ++i) {
        if (PlayerParty* party = getPlayerParty(i)) party->touchIndexSort();
    }
}

void PlayerPartyList::updateUnitFrame() {
    for (BattleUnit* unit : getBattleUnitList()) unit->updateUnitFrame();
}

void PlayerPartyList::changeWinAnime() {
    for (BattleParty* party : _parties) party->changeWinAnime();
}

void PlayerPartyList::continueRevive() {
    for (int i = 0; i < getCount(); ++i) {
        if (PlayerParty* party = getPlayerParty(i)) party->continueRevive();
    }
}

void PlayerPartyList::resumeAnime() {
    // Starts at 1: the first party is not resumed here but by changeActiveParty(0).
    for (int i = 1; i < getCount(); ++i) getBattleParty(i)->resumeAnime();
}

void PlayerPartyList::pauseAnime(int from) {
    // A negative start is treated as 0, which pauses all parties.
    for (int i = std::max(from, 0); i < getCount(); ++i) getBattleParty(i)->pauseAnime();
}

void PlayerPartyList::createNothingPanel() {
    for (int i = 0; i < getCount(); ++i) {
        PlayerParty* party = getPlayerParty(i);
        if (!party) continue;
        party->createNothingPanel();
        // At first only the first party's panels stay visible, and not even those for an alliance
        // party. changeActiveParty shows a party's panels when it becomes active.
        if ((i > 0 || party->isAllianceParty()) && party->getPanelManager())
            party->getPanelManager()->setVisibleAll(false);
    }
}

PlayerUnit* PlayerPartyList::addNpcUnit(int partyIndex, int position, int deckID, int deckIndex, bool withPanel) {
    // Works on the battle's current list rather than on this object, so the result does not depend
    // on which list it is called through.
    PlayerPartyList* list = BattleState::shared()->getPlayerPartyList();
    if (!list) return nullptr;
    // Both indexes come from a battle script or a suspend record.
    engine::RefVector<MissionDeckMst> rows = MissionDeckMstList::shared()->getObjectWithID(deckID);
    // deckIndex counts the deck's rows from 0: with three rows, 0 to 2 are accepted and anything
    // else adds no unit.
    if (deckIndex < 0 || deckIndex >= static_cast<int>(rows.size())) return nullptr;
    // -1 stands for the party that is active at the time of the call.
    const int p = partyIndex == -1 ? list->getActivePartyIndex() : partyIndex;
    PlayerParty* party = list->getPlayerParty(p);
    if (!party) return nullptr;
    auto info = engine::adoptRef(new NpcUnitInfo());
    info->parse(rows.at(deckIndex));
    // The caller's position replaces the one in the row, so one row can be placed anywhere in the
    // party.
    info->setPosition(position);
    auto held = engine::adoptRef(new PlayerUnit());
    PlayerUnit* unit = held.get();
    party->setUnitPosition(unit, position, 1);
    unit->setBasePartyPosition(position);
    unit->setParentParty(party);
    unit->initializeStatusNpc(info.get(), true);
    unit->setPartyPosition(position);
    unit->setPartyNum(p);
    party->addBattleUnit(unit);
    // The place where the unit stands now becomes its default, the value sortBattleUnit orders by.
    unit->setDefaultX(unit->getX());
    unit->setDefaultY(unit->getY());
    unit->setPosition(unit->getX(), unit->getY());
    // Ten units of Y make one drawing step: a Y of 345 gives 34.
    if (BattleAnime* figure = unit->getAnime()) figure->setZorder(static_cast<int>(unit->getY() / 10));
    // Records the arguments in parameter order, for example "0,3,1200,1,1". The party is written
    // as resolved, not as -1, so adding the unit again from this text picks the same party even if
    // another is active by then.
    unit->setScriptAddUnitInfo(std::to_string(p) + "," + std::to_string(position) + "," + std::to_string(deckID) +
                               "," + std::to_string(deckIndex) + "," + (withPanel ? "1" : "0"));
    if (withPanel && party->getPanelManager()) {
        party->createPlayerPanel(unit);
        unit->updateHp();
    }
    return unit;
}

// --- party combo gauge

void PlayerParty::updateXQBGauge() {
    XqbGauge* gauge = _panelManager ? _panelManager->getXqbGauge() : nullptr;
    if (!gauge) return;
    // The cast drops the fraction, so 99.9 becomes 99 and the gauge does not show more than has
    // been reached.
    gauge->setValue(static_cast<int>(
        CommonUtils::getPercent(static_cast<float>(getXqbGaugeLimit()), getXqbGaugeValue())));
    gauge->updateSprite();
}

void PlayerParty::updateXqbGaugeValid() {
    if (XqbGauge* gauge = _panelManager ? _panelManager->getXqbGauge() : nullptr) gauge->setXqbValid(isEnableXqb());
}

// Refused while the enemies are being erased. Without a panel manager the touch is accepted,
// otherwise only when the gauge exists and is full.
bool PlayerParty::touchEnded(engine::Touch*, engine::Event*) {
    EnemyPartyList* enemies = BattleState::shared()->getEnemyPartyList();
    if (enemies && enemies->isErase()) return false;
    if (!_panelManager) return true;
    XqbGauge* gauge = _panelManager->getXqbGauge();
    return gauge && gauge->isFull();
}

void PlayerParty::setXqbFrameVisible(bool visible) {
    if (_panelManager) _panelManager->setXqbFrameVisible(visible);
}

void PlayerParty::startXQB(int index, const std::vector<BattleUnit*>& units) {
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    // Decides the action for the whole call: either all the units get the combo action and
    // remember its id, or all get the unique one.
    const bool combo = engines->isIndexXqb(index);
    for (BattleUnit* u : units) {
        auto* unit = dynamic_cast<PlayerUnit*>(u);
        if (!unit) continue;
        if (combo) {
            // Goes straight to the unit instead of through touchPlayer, so several units can be
            // touched in one frame and no touch index is assigned.
            unit->touch(BattleUnit::ACTION_XQB);
            if (XQBMst* xqb = engines->getProcXqbMst(index)) unit->setBeforeTurnXqbID(xqb->getXqbID());
        } else {
            unit->touch(BattleUnit::ACTION_UNIQUE_XQB);
        }
    }
    // The state changes after the units have received their action, and also when no unit in the
    // list took one.
    changeXQBState(index, 3);
}

void PlayerPartyList::setXqbFrameVisible(bool visible) {
    for (int i = 0; i < getCount(); ++i)
        if (PlayerParty* party = getPlayerParty(i)) party->setXqbFrameVisible(visible);
}
