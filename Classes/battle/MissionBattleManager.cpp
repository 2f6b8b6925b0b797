/*
 * Runs a mission's battle on top of BattleManager: it builds the parties, passes unit events on to
 * their panels, swaps the player's party with the allied one, draws the tutorial hints and saves
 * the turn counters as text. Decisions of the scene go through host(); without a fitting scene
 * they are skipped or get a default answer. The allied party waits in a list of its own, and the
 * party change button and its touch depend on that list. The panel strips are shared by the player
 * parties, so the strip list has to exist before a party's panels are listed.
 */
#include "battle/MissionBattleManager.h"

#include <cmath>
#include <cstdint>

#include "battle/AutoParty.h"
#include "battle/BattleBaseScene.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitSkill.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterParty.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/MonsterPanelManager.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "lib/anime/BattleAnime.h"
#include "common/LogUtils.h"
#include "common/SuspendUtils.h"
#include "common/TextNumbers.h"
#include "master/AreaMst.h"
#include "master/BattleGroupMst.h"
#include "master/MissionMst.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

namespace {

constexpr int kBattleModeEvent = 98;
constexpr int kBattleModeTutorial = 99;
constexpr int kTutoModePortion = 4;
constexpr int kPlayerPositions = 6;
constexpr int kSePartyChange = 2;

struct TutoLabel {
    const char* picture;
    float y;
};
// Tutorial modes 1 to 4.
constexpr TutoLabel kTutoLabels[] = {{"c_label_red34_attack.png", 550},
                                     {"c_label_blue22_qb.png", 320},
                                     {"c_label_red34_xqb.png", 952},
                                     {"c_label_pink34_alt.png", 550}};
constexpr int kTutoLayer = 31;
constexpr int kTutoFingerZ = 1000;
constexpr int kChangePartyBtnZ = 4100;
constexpr float kFlickGuideDx = 170;
constexpr float kFlickGuideDy = 41;

// Whole seconds of a clock offset; one read from a text may lie far outside
// what the written field holds.
long long wholeSeconds(double seconds) {
    constexpr double kLimit = 9.0e18;
    // Converting a double outside the range of long long is undefined, so both ends are clamped
    // first. The negated test also catches NaN, which fails every comparison and gives 0. In range
    // the fraction is cut off: 12.9 gives 12 and -12.9 gives -12.
    if (!(seconds > -kLimit)) return seconds < 0 ? static_cast<long long>(-kLimit) : 0;
    return static_cast<long long>(seconds < kLimit ? seconds : kLimit);
}

}  // namespace

MissionBattleManager::MissionBattleManager() {
    _touchActiveFlg = false;
    _flickNaviShownFlg = false;
    _autoOptionButtonDispFlg = false;
}

MissionBattleManager::~MissionBattleManager() {
    // clearTargetsOf needs the list while it still holds its parties, so the release comes second.
    clearTargetsOf(_alliancePartyList.get());
    _alliancePartyList.reset();
}

// Null when there is no scene or it is of another kind, so callers test the result before using
// it.
BattleBaseScene* MissionBattleManager::host() const { return dynamic_cast<BattleBaseScene*>(getBattleScene()); }

BattlePartyList* MissionBattleManager::getAlliancePartyList() { return _alliancePartyList.get(); }

// --- the host's decisions

void MissionBattleManager::checkBattleScript(BattleUnit* unit) {
    if (BattleBaseScene* scene = host()) scene->checkBattleScript(unit);
}

bool MissionBattleManager::isTargetEnable() {
    BattleBaseScene* scene = host();
    // Without a host no tutorial can forbid targeting, so the answer is true.
    return !scene || scene->isTutoTargetEnanble();
}

void MissionBattleManager::setBgEffectOnTimer(int n) {
    if (BattleBaseScene* scene = host()) scene->setBgEffectOnTimer(n);
}

void MissionBattleManager::setBgEffectOffTimer(int n) {
    if (BattleBaseScene* scene = host()) scene->setBgEffectOffTimer(n);
}

bool MissionBattleManager::isLastBattle() {
    BattleBaseScene* scene = host();
    return scene && scene->isLastBattle();
}

void MissionBattleManager::fadeOutBattleBgm(float seconds) {
    if (BattleBaseScene* scene = host()) scene->fadeOutBattleBgm(seconds);
}

void MissionBattleManager::requesSkillNameDisp(BattleUnit* unit) {
    BattleUnitSkill* skill = unit ? unit->getSelectSkill() : nullptr;
    if (!skill || !skill->getSkillNameDispFlg()) return;
    if (BattleBaseScene* scene = host()) scene->setMonsterSkillName(unit);
}

bool MissionBattleManager::isEventMission() { return BattleState::shared()->getBattleMode() == kBattleModeEvent; }
bool MissionBattleManager::isTutoMission() { return BattleState::shared()->getBattleMode() == kBattleModeTutorial; }
bool MissionBattleManager::isPortionTuto() { return BattleState::shared()->getTutorialMode() == kTutoModePortion; }

// --- the mission's records

std::string MissionBattleManager::getMissionName() const {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionID);
    return mission ? mission->getName() : std::string();
}

std::string MissionBattleManager::getDungeonID() const {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionID);
    // An unknown mission gives the text "0" here, while the two name getters give an empty text.
    return std::to_string(mission ? mission->getAreaID() : 0);
}

std::string MissionBattleManager::getDungeonName() const {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionID);
    const AreaMst* area = mission ? AreaMstList::shared()->getObject(mission->getAreaID()) : nullptr;
    return area ? area->getName() : std::string();
}

engine::Rect MissionBattleManager::getUnitRect(int index, int kind) {
    // A kind other than 2 or 3 uses the plain unit boxes. The index counts from 0 and the layout
    // names from 1, so index 0 with kind 2 looks up "side_dot_1". A missing scene or box gives an
    // empty rectangle.
    const char* prefix = kind == 2 ? "side_dot_" : kind == 3 ? "pincer_dot_" : "unit_dot_";
    const LayoutCacheList* boxes = getBattleScene() ? getBattleScene()->getLayoutCacheList() : nullptr;
    const LayoutCache* box = boxes ? boxes->getObject(prefix + std::to_string(index + 1)) : nullptr;
    return box ? box->rect : engine::Rect();
}

// --- panels

PlayerPanelManager* MissionBattleManager::getActivePlayerPanelManager() const {
    PlayerPartyList* players = getPlayerPartyList();
    auto* party = players ? dynamic_cast<PlayerParty*>(players->getActivePlayerParty()) : nullptr;
    return party ? party->getPanelManager() : nullptr;
}

PlayerPanelManager* MissionBattleManager::panelManagerOf(BattleUnit* unit) const {
    // The manager is found through the unit's own party, so a unit outside the active party still
    // reaches its own panel. The methods that use getActivePlayerPanelManager go to the active
    // party's panels, whichever party the unit is in.
    auto* party = unit ? dynamic_cast<PlayerParty*>(unit->getParentParty()) : nullptr;
    return party ? party->getPanelManager() : nullptr;
}

MonsterPanelManager* MissionBattleManager::getMonsterPanelManager() const {
    EnemyPartyList* enemies = getEnemyPartyList();
    return enemies ? enemies->getMonsterPanelManager() : nullptr;
}

void MissionBattleManager::initPlayerPanel(BattleUnit* unit) {
    // Units of both sides may be passed in; anything but a player unit is ignored.
    if (!unit || unit->getType() != BattleUnit::TYPE_PLAYER) return;
    if (PlayerPanelManager* panels = panelManagerOf(unit)) panels->initTurnPanel(unit);
}

void MissionBattleManager::updatePlayerStateIcon(BattleUnit* unit) {
    if (!unit || unit->getType() != BattleUnit::TYPE_PLAYER) return;
    if (PlayerPanelManager* panels = panelManagerOf(unit)) panels->updateStateIcon(unit);
}

void MissionBattleManager::onRevive(BattleUnit* unit) {
    MonsterPanelManager* panels = getMonsterPanelManager();
    // Only enemy units have a panel here, and the manager is null when the enemy side is not the
    // monster side, as with an arena opponent.
    if (unit && unit->getType() == BattleUnit::TYPE_ENEMY && panels) panels->onRevive(unit);
}

void MissionBattleManager::updateEnemyHp(BattleUnit* unit) {
    MonsterPanelManager* panels = getMonsterPanelManager();
    if (unit && unit->getType() == BattleUnit::TYPE_ENEMY && panels) panels->updateHp(unit);
}

void MissionBattleManager::onDeadEnemyUnit(BattleUnit* unit) {
    MonsterPanelManager* panels = getMonsterPanelManager();
    if (unit && unit->getType() == BattleUnit::TYPE_ENEMY && panels) panels->onDead(unit);
}

void MissionBattleManager::updateIsEndActionPanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = getActivePlayerPanelManager();
    if (unit && unit->getType() == BattleUnit::TYPE_PLAYER && panels) panels->isEndAction(unit, on);
}

void MissionBattleManager::updateTurnOffPanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = getActivePlayerPanelManager();
    if (unit && unit->getType() == BattleUnit::TYPE_PLAYER && panels) panels->setTurnOffPanel(unit, on);
}

void MissionBattleManager::updateUnitDeadPanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = getActivePlayerPanelManager();
    if (unit && unit->getType() == BattleUnit::TYPE_PLAYER && panels) panels->setUnitDeadPanel(unit, on);
}

void MissionBattleManager::setVisibleUnitPanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = getActivePlayerPanelManager();
    if (unit && unit->getType() == BattleUnit::TYPE_PLAYER && panels) panels->setVisibleUnit(unit, on);
}

void MissionBattleManager::setEventVisiblePanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = getActivePlayerPanelManager();
    if (unit && unit->getType() == BattleUnit::TYPE_PLAYER && panels) panels->setEventVisiblePanel(unit, on);
}

void MissionBattleManager::setEmptyPlayerPanelRect(int index, engine::Rect rect) {
    // emplace keeps the first rectangle stored for an index; a later call with the same index
    // changes nothing.
    _emptyPlayerPanelRects.emplace(index, rect);
}

engine::Rect MissionBattleManager::getEmptyPlayerPanelRect(int index) {
    const auto it = _emptyPlayerPanelRects.find(index);
    return it == _emptyPlayerPanelRects.end() ? engine::Rect() : it->second;
}

void MissionBattleManager::refreshUnitPanel() {
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* party = players ? players->getActivePlayerParty() : nullptr;
    if (!party) return;
    // Positions run from 0 to 5, and an empty one is skipped.
    for (int position = 0; position < kPlayerPositions; ++position)
        if (BattleUnit* unit = party->getBattleUnitWithPosition(position)) refreshUnitPanel(unit);
}

void MissionBattleManager::refreshUnitPanel(BattleUnit* unit) {
    PlayerPanelManager* panels = getActivePlayerPanelManager();
    if (unit && unit->getType() == BattleUnit::TYPE_PLAYER && panels) panels->resetPanel(unit);
}

void MissionBattleManager::updateXqbGauge() {
    PlayerPartyList* players = getPlayerPartyList();
    if (BattleParty* party = players ? players->getActivePlayerParty() : nullptr) party->updateXQBGauge();
}

// --- parties

void MissionBattleManager::createPlayerParty() {
    auto* party = new PlayerParty();
    party->entry();
    auto list = engine::adoptRef(new PlayerPartyList());
    list->initialize(getBattleScene());
    list->addBattleParty(party);
    setPlayerPartyList(list.get());
    party->createPanelManager(getBattleScene());
    // The parties' panel strips side by side, one screen width apart.
    const engine::Rect area = getPartyPanelRect();
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    setPlayerPanelScrlList(engine::adoptRef(ScrlObjectList::create(PlayerPanelManager::LAYER, 0, area.origin.y, width,
                                                                   area.size.height, width, area.size.height, 0))
                               .get());
    // With a single party there is nothing to page through; placeAddedPlayerParty turns paging on
    // when another one joins.
    getPlayerPanelScrlList()->setPageScrlFlg(false);
    // This needs the panel manager and the strip list made above: listPanelStrip adds nothing when
    // either is missing.
    listPanelStrip(party);
    getPlayerPanelScrlList()->setScrl(0, 0);

    const BattleSpInfoMst* sp =
        BattleSpInfoMstList::shared()->getObjectWithMissionID(BattleState::shared()->getMissionId(), 1);
    // The allied party goes into its own list and not into the player list. Its units are hidden
    // and marked as allied, and its panels are made but hidden, so that changeParty only has to
    // swap the two parties and turn these settings round.
    if (sp && sp->getSpInfoType() == ALLIANCE_SP_INFO_TYPE) {
        auto* allied = new PlayerParty();
        allied->entry(1);
        _alliancePartyList = engine::adoptRef(new PlayerPartyList());
        _alliancePartyList->initialize(getBattleScene());
        _alliancePartyList->addBattleParty(allied);
        _alliancePartyList->setBattleUnitVisible(false);
        allied->changeUnitAllianceFlg(true);
        allied->createPanelManager(getBattleScene());
        if (allied->getPanelManager()) allied->getPanelManager()->setVisibleAll(false);
        listPanelStrip(allied);
    }
    updateXqbGauge();
}

void MissionBattleManager::createMonsterParty() {
    // The former enemy side is removed before the new party is made and entered.
    removeEnemyParty(true);
    auto* party = new MonsterParty();
    party->entry();
    setMonsterParty(party);
}

void MissionBattleManager::createMimicParty(BattleTreasure* treasure) {
    removeEnemyParty(true);
    auto* party = new MonsterParty();
    party->entryMimic(treasure);
    setMonsterParty(party);
}

void MissionBattleManager::setMonsterParty(MonsterParty* party) {
    auto list = engine::adoptRef(new MonsterPartyList());
    // The order matters: createPanelManager builds on the list's battle scene and walks the
    // parties already in it, so both must be set first. The enemy status comes last because it is
    // given the manager made there.
    list->setBattleScene(getBattleScene());
    setEnemyPartyList(list.get());
    list->addBattleParty(party);
    list->createPanelManager();
    updateEnemyStatus();
}

MonsterParty* MissionBattleManager::getMonsterParty() const {
    EnemyPartyList* enemies = getEnemyPartyList();
    // Null as well when the first enemy party is not a monster party.
    return enemies ? dynamic_cast<MonsterParty*>(enemies->getActiveParty()) : nullptr;
}

void MissionBattleManager::addMonsterParty(int entry) {
    EnemyPartyList* enemies = getEnemyPartyList();
    if (!enemies) return;
    auto* party = new MonsterParty();
    party->setDispFieldRectState(1);
    party->addEntry(entry);
    party->initBattle();
    enemies->addBattleParty(party);
    // The count is taken after the party was added, so the number equals its index: joining one
    // party already there, it gets 2 - 1 = 1. addPanel then uses that number to find the party,
    // which is why it has to follow.
    party->setpartyNum(enemies->getCount() - 1);
    enemies->addPanel(party->getpartyNum());
    updateEnemyStatus();
}

void MissionBattleManager::addPlayerParty(int index, bool moveIn) {
    auto* party = new PlayerParty();
    party->entry(index);
    placeAddedPlayerParty(party, moveIn);
}

void MissionBattleManager::addPlayerPartyNpc(int guestID, bool moveIn) {
    auto* party = new PlayerParty();
    party->entryGuestParty(guestID);
    placeAddedPlayerParty(party, moveIn);
}

void MissionBattleManager::placeAddedPlayerParty(PlayerParty* party, bool moveIn) {
    PlayerPartyList* players = getPlayerPartyList();
    if (!players) {
        // The caller made the party with new and hands over that first reference. With no list to
        // take it, the local pointer adopts it and releases it on return.
        const engine::RefPtr<PlayerParty> unplaced = engine::adoptRef(party);  // nowhere to stand: it goes
        return;
    }
    players->addBattleParty(party);
    party->createPanelManager(getBattleScene());
    if (ScrlObjectList* strips = getPlayerPanelScrlList()) strips->setPageScrlFlg(true);
    listPanelStrip(party);
    // This state is passed to getUnitRect below as its kind, where 2 picks the side boxes, so it
    // is set before the loop.
    party->setDispFieldRectState(2);
    for (int position = 0; position < kPlayerPositions; ++position) {
        BattleUnit* unit = party->getBattleUnitWithPosition(position);
        if (!unit) continue;
        const engine::Rect r = getUnitRect(position, party->getDispFieldRectState());
        // A unit stands at the middle of its box's bottom edge: a box at (100, 200), 40 wide and
        // 60 high, gives (120, 260).
        unit->setDefaultX(r.origin.x + r.size.width / 2);
        unit->setDefaultY(r.origin.y + r.size.height);
        // The walk onto the field is started only after the unit has its default position.
        if (moveIn) unit->initMoveBattlePosition(false);
    }
    // The party starts its battle once its units have their places.
    party->initBattle();
}

int MissionBattleManager::getActivePartyNum() const {
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* active = players ? players->getActivePlayerParty() : nullptr;
    return active ? active->getpartyNum() : 0;
}

void MissionBattleManager::createAutoParty(int kind, int id) {
    // When incAutoPartyInfo refuses the pair, neither the list nor a party is made.
    if (!incAutoPartyInfo(kind, id)) return;
    if (!getAutoPartyList()) {
        auto list = engine::adoptRef(new AutoPartyList());
        list->initialize(getBattleScene());
        setAutoPartyList(list.get());
    }
    // Another kind stops here: it may have caused the list to be made, but it adds no party and
    // leaves no entry in _autoPartyCalls.
    if (kind != AutoParty::TYPE_PLAYER_SIDE && kind != AutoParty::TYPE_ENEMY_SIDE) return;
    _autoPartyCalls.emplace_back(kind, id);
    auto* party = new AutoParty();
    if (kind == AutoParty::TYPE_PLAYER_SIDE) party->entryPlayerRein(id);
    else party->entryEnemyRein(id);
    getAutoPartyList()->addBattleParty(party);
}

void MissionBattleManager::createScriptParty(std::string playerParty, std::string enemyGroup) {
    auto* players = new PlayerParty();
    // The word "copy" enters the party in the same way as createPlayerParty does; other text is
    // read as the number of a guest party, so "12" enters guest party 12.
    if (playerParty == "copy")
        players->entry();
    else
        players->entryGuestParty(text_numbers::readInt(playerParty));
    auto playerList = engine::adoptRef(new PlayerPartyList());
    playerList->initialize(getBattleScene());
    playerList->addBattleParty(players);
    setScriptPlayerPartyList(playerList.get());
    playerList->initParam();

    auto* monsters = new MonsterParty();
    // A known group name is entered by that name. An unknown one is reported and then handled like
    // "copy", so the script still gets an enemy party.
    if (enemyGroup != "copy" && BattleMonsterGroupMstList::shared()->contains(enemyGroup)) {
        monsters->entry(1, enemyGroup, nullptr);
    } else {
        if (enemyGroup != "copy") LogUtils::errDebugDialogListAdd(kScriptGroupMissingText + enemyGroup);
        monsters->entry(1);
    }
    auto enemyList = engine::adoptRef(new MonsterPartyList());
    enemyList->setBattleScene(getBattleScene());
    enemyList->addBattleParty(monsters);
    setScriptEnemyPartyList(enemyList.get());
    enemyList->initParam();
}

void MissionBattleManager::releaseScriptParty() {
    // Targets are cleared while the list can still be walked; the setter after it gives the list
    // up.
    clearTargetsOf(_scriptPlayerPartyList.get());
    setScriptPlayerPartyList(nullptr);
    if (EnemyPartyList* enemies = getScriptEnemyPartyList()) {
        // The figures are switched off before the list is given up, while the units still lead to
        // them.
        for (BattleUnit* unit : enemies->getBattleUnitList())
            if (unit->getAnime()) unit->getAnime()->setIsEnable(false);
        clearTargetsOf(enemies);
        setScriptEnemyPartyList(nullptr);
    }
}

void MissionBattleManager::setBackGround() {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionID);
    const int fallback = mission ? mission->getBackgroundID() : 0;
    const int image = BattleState::shared()->getChangeBgImg();
    const int effect = BattleState::shared()->getChangeBgEffect();
    // A value of 0 in BattleState means no change, and image and effect are chosen separately:
    // with mission background 7, image 0 and effect 9 the pair becomes 7 and 9. That is why the
    // base method is called once for each part.
    _backGround = {image != 0 ? image : fallback, effect != 0 ? effect : fallback};
    BattleManager::setBackGround(_backGround.first, true, false);
    BattleManager::setBackGround(_backGround.second, false, true);
}

void MissionBattleManager::setBackGround(int id, bool image, bool effect) {
    // Only the parts asked for are remembered, so changing the image alone leaves the stored
    // effect as it was.
    if (image) _backGround.first = id;
    if (effect) _backGround.second = id;
    BattleManager::setBackGround(id, image, effect);
}

// --- lifecycle

void MissionBattleManager::initializeChild() {
    // The id has to be read first, since setBackGround uses it to look up the mission.
    _missionID = UserState::shared()->getLastMissionID();
    createCommonSprite();
    createItemInfoList();
    updateItemArea();
    setBackGround();
    _battleStartTime = static_cast<int>(CommonUtils::getNowUnixTime());
    // This makes a button only if createPlayerParty has already set up an allied party.
    createChangePartyBtn();
}

void MissionBattleManager::initBattleChild() {
    _touchActiveFlg = false;
    // The players' field rectangles answer the long touch of the status sheet.
    setPlayerTouchTag();
    setEnemyTouchArea();
    EnemyPartyList* enemies = getEnemyPartyList();
    EnemyParty* party = enemies ? enemies->getActiveParty() : nullptr;
    // When the enemy party has drawn the first strike, the battle opens on the enemy's turn;
    // otherwise _nowTurn is left alone.
    if (party && party->isFirstAttack()) _nowTurn = SIDE_ENEMY;
    updateItemArea();
}

void MissionBattleManager::listPanelStrip(PlayerParty* party) {
    ScrlObjectList* strips = getPlayerPanelScrlList();
    PlayerPanelManager* panels = party ? party->getPanelManager() : nullptr;
    if (!strips || !panels) return;
    // The list takes over a reference of its own; the party keeps its own.
    strips->addObject(engine::RefPtr<PlayerPanelManager>(panels).detach());
}

void MissionBattleManager::updateChild() {
    if (ScrlObjectList* strips = getPlayerPanelScrlList()) strips->update();
    // While this flag is set, isTouchBegan refuses touches. It is cleared here, so it blocks them
    // only until the next update unless it is set again.
    _readySkillCutin = false;
    if (MonsterPanelManager* panels = getMonsterPanelManager()) panels->update();
    _autoOptionButtonDispFlg = BattleState::shared()->isAutoBattle(false);
    updateSparkDraw();
    updateChangePartyBtn();
    updateAutoPtScrollBtn();
}

void MissionBattleManager::changeTurn() {
    if (BattleBaseScene* scene = host()) scene->changeTurn();
    updateItemArea();
    updateXqbGauge();
    BattleEffectList::shared()->removeAllObjects();
}

void MissionBattleManager::exitBattleChild() {
    updateEnemyStatus();
    clearSkillInfo();
    offFlickNavi();
    updateItemArea();
    BattlePlusDraw::shared()->drawAnimTrunFlgReset();
}

void MissionBattleManager::updateEnemyStatus() { showEnemyStatus(getMonsterPanelManager()); }

void MissionBattleManager::changeTurnAlliance() {
    // The allied party is not in the player list, so its turn has to be ended through its own
    // list. Without one there is nothing to do.
    if (!_alliancePartyList) return;
    _alliancePartyList->exitDamageTurn();
    _alliancePartyList->exitTurn();
}

// --- touches and the party change button

bool MissionBattleManager::isTouchBegan() {
    return BattleManager::isTouchBegan() && isStartBattle() && !_readySkillCutin;
}

void MissionBattleManager::touchBeganChild(engine::Touch* touch, engine::Event* event, int id) {
    if (!isTouchBegan()) return;
    // The battle's own handling gets the touch first; the two footer buttons below answer only
    // when isTurnInterval allows it.
    touchBeganChildBattle(touch, event, id);
    if (!isTurnInterval(true)) return;
    // The enabled state is the one updateChangePartyBtn last set, so a touch on a greyed button
    // does not change the party.
    if (_alliancePartyList && getButtonState(TAG_CHANGE_PARTY_BTN).enabled &&
        isTouchTag(touch, LAYER_FOOTER, TAG_CHANGE_PARTY_BTN)) {
        request("se " + std::to_string(kSePartyChange));
        changeParty(0);
        // The count keeps the button disabled for a number of updates, so one party change cannot
        // follow at once on another.
        _changePartyWait = CHANGE_PARTY_WAIT;
    } else if (isTouchTag(touch, LAYER_FOOTER, TAG_SUPPORT_SWITCH)) {
        request("se " + std::to_string(kSePartyChange));
        request("screen event scroll");
    }
}

void MissionBattleManager::touchMovedChild(engine::Touch* touch, engine::Event* event, int id) {
    touchMovedChildBattle(touch, event, id);
}

void MissionBattleManager::touchEndedChild(engine::Touch* touch, engine::Event* event, int id) {
    touchEndedChildBattle(touch, event, id);
}

void MissionBattleManager::touchLongChild(engine::Touch* touch, engine::Event* event) {
    touchLongChildBattle(touch, event);
}

void MissionBattleManager::createChangePartyBtn() {
    if (!_alliancePartyList) return;
    addButton(TAG_CHANGE_PARTY_BTN);
    drawButton(TAG_CHANGE_PARTY_BTN, LAYER_FOOTER, "party_change_btn", "battle_change2.png", "", "battle_change1.png",
               "");
    if (SpriteButton* button = getButtonNode(TAG_CHANGE_PARTY_BTN)) button->setLocalZOrder(kChangePartyBtnZ);
}

void MissionBattleManager::updateChangePartyBtn() {
    if (!_alliancePartyList || !getButtonState(TAG_CHANGE_PARTY_BTN).exists) return;
    BattleParty* allied = _alliancePartyList->getActiveBattleParty();
    // The button is closed while items cannot be used, outside the turn interval, and when the
    // waiting party is dead, so that a dead party is not brought in.
    bool enabled = isItemUseEnable() && isTurnInterval(true) && !(allied && allied->isDead());
    // The count drops by one and still disables the button in the same update: a wait of 3 blocks
    // three updates, and the fourth can enable it again.
    if (_changePartyWait > 0) {
        --_changePartyWait;
        enabled = false;
    }
    setButtonEnabled(TAG_CHANGE_PARTY_BTN, enabled);
}

void MissionBattleManager::changeParty(int index) {
    PlayerPartyList* players = getPlayerPartyList();
    if (!_alliancePartyList || !players) return;
    const int active = players->getActivePartyIndex();
    // These two references keep both parties alive during the swap. Each party leaves its list
    // before or while the other takes its place, and without them it could be destroyed before it
    // reaches its new list.
    engine::RefPtr<BattleParty> old(players->getBattleParty(active));
    engine::RefPtr<BattleParty> incoming(_alliancePartyList->getBattleParty(index));
    // Both parties are checked before either list is touched, so a missing one leaves everything
    // as it was and not half swapped.
    if (!old || !incoming) return;
    // Each list takes over a reference of the party it receives.
    players->replaceBattleParty(active, engine::RefPtr<BattleParty>(incoming).detach());
    _alliancePartyList->replaceBattleParty(index, engine::RefPtr<BattleParty>(old).detach());
    // The marks and the visibility are turned round along with the lists: the party coming in
    // loses the allied mark and shows, the one going out gets the mark and is hidden. The panels
    // below follow the same rule.
    incoming->changeUnitAllianceFlg(false);
    incoming->setVisible(true);
    old->changeUnitAllianceFlg(true);
    old->setVisible(false);
    if (auto* party = dynamic_cast<PlayerParty*>(incoming.get())) {
        if (party->getPanelManager()) party->getPanelManager()->setVisibleAll(true);
        if (ScrlObjectList* strips = getPlayerPanelScrlList()) strips->setUntil(party->getpartyNum());
        party->updateUnitFrame();
    }
    if (auto* party = dynamic_cast<PlayerParty*>(old.get()))
        if (party->getPanelManager()) party->getPanelManager()->setVisibleAll(false);
}

// --- tutorials

void MissionBattleManager::setTutoModeInit(int mode, int position) {
    // The mode is stored first because tutoLabelDraw reads it back from BattleState to choose the
    // label.
    BattleState::shared()->setTutorialMode(mode);
    PlayerPartyList* players = getPlayerPartyList();
    switch (mode) {
        case 0:
            updateFooterBtn();
            updateAutoBattleBtn();
            break;
        case 1:
            tutoLabelDraw();
            if (players) players->updateUnitFrame();
            break;
        case 3: {
            tutoLabelDraw();
            // This must come after tutoLabelDraw, which begins by clearing the finger flag and
            // removing the old finger.
            _tutoFinger = true;
            const LayoutCache* at = getBattleScene() ? getBattleScene()->getCacheLayout("btn_pos3") : nullptr;
            if (at && LayerManager::getInstance()->get(kTutoLayer)) {
                _tutoFingerNode = BattleUtils::createFingerAnim(
                    kTutoLayer, kTutoFingerZ, static_cast<float>(CommonUtils::getGameCanvasWidth()) / 2,
                    at->rect.origin.y);
            }
            break;
        }
        case 2:
        case 4: {
            tutoLabelDraw();
            // Mode 4 shares the flick guide with mode 2 but also refreshes the footer and auto
            // battle buttons, as mode 0 does.
            if (mode == 4) {
                updateFooterBtn();
                updateAutoBattleBtn();
            }
            BattleUnit* unit = players ? players->getBattleUnitTotalPosition(position) : nullptr;
            // If nobody stands at the given position, the guide falls back to the unit
            // getBattleUnitTop gives; with no unit at all it is not shown.
            if (!unit && players) unit = players->getBattleUnitTop();
            if (unit) {
                // The guide is set off from the unit: for a unit at (100, 500) it is placed at
                // (270, 541).
                onFlickNavi(unit, engine::Vec2(unit->getX() + kFlickGuideDx, unit->getY() + kFlickGuideDy));
                onFlickAnimeVisibleOn();
            }
            break;
        }
        default:
            break;
    }
}

void MissionBattleManager::tutoLabelDraw() {
    // The old hints go first, even when the new mode has no label, so leaving a tutorial step also
    // clears its picture.
    tutoDrawDel();
    const int mode = BattleState::shared()->getTutorialMode();
    // This also guards the table access below, where modes 1 to 4 become indexes 0 to 3.
    if (mode < 1 || mode > 4) return;
    // The attack label belongs to the first wave only.
    if (mode == 1 && BattleState::shared()->getBattleOrder() != 1) return;
    _tutoLabel = kTutoLabels[mode - 1].picture;
    _tutoLabelPos = engine::Vec2(static_cast<float>(CommonUtils::getGameCanvasWidth()) / 2, kTutoLabels[mode - 1].y);
    // A headless battle (no layers) keeps the choice alone.
    if (!LayerManager::getInstance()->get(kTutoLayer)) return;
    if (GameSprite* label = GameSprite::createWithSpriteFrameName(_tutoLabel)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        LayerManager::getInstance()->addSprite(kTutoLayer, label, _tutoLabelPos.x, _tutoLabelPos.y, 0);
        GameUtils::setAnimeFlashing(label, nullptr, nullptr, true);
        _tutoLabelNode = label;
    }
}

void MissionBattleManager::tutoDrawDel() {
    _tutoLabel.clear();
    _tutoFinger = false;
    // The loop goes over pointers to the two members, so that reset empties the members themselves
    // and not copies of them.
    for (engine::RefPtr<engine::Node>* node : {&_tutoLabelNode, &_tutoFingerNode}) {
        if (!*node) continue;
        (*node)->stopAllActions();
        (*node)->removeFromParent();
        node->reset();
    }
}

// --- suspend

std::string MissionBattleManager::getSuspendCsv() {
    const std::string sep = ",";
    std::string t;
    // The order of these seven fields is the format: loadSuspendCsv knows a field only by its
    // index, so a field added, moved or removed here needs the same change there. The text looks
    // like "1,5,5,9,30,-3600,4,".
    SuspendUtils::appendCsvTo(t, _nowTurn, sep);
    SuspendUtils::appendCsvTo(t, _turnCnt, sep);
    SuspendUtils::appendCsvTo(t, _dispTurnCnt, sep);
    SuspendUtils::appendCsvTo(t, _totalTurnCnt, sep);
    // What getBattleTimeLast gives at this moment comes back on loading as _battleTimeSetting.
    SuspendUtils::appendCsvTo(t, getBattleTimeLast(), sep);
    // Only whole seconds are written, so a fraction of the offset is lost over a suspend.
    SuspendUtils::appendCsvTo(t, wholeSeconds(_serverTimeDiff), sep);
    SuspendUtils::appendCsvTo(t, _totalPlayerTurnCnt, sep);
    return t;
}

void MissionBattleManager::loadSuspendCsv(std::string text) {
    std::vector<std::string> f = CommonUtils::split(text, ",");
    // Every field ends with its separator; a text cut short restores the
    // fields it has.
    if (!f.empty() && f.back().empty()) f.pop_back();
    // The loop stops at the shorter of the two counts. For "1,5,5" it sets the turn side and the
    // first two counters and leaves the rest at their present values; fields beyond SUSPEND_FIELDS
    // are ignored.
    for (size_t i = 0; i < f.size() && i < static_cast<size_t>(SUSPEND_FIELDS); ++i) {
        const int n = text_numbers::readInt(f[i]);
        switch (i) {
            case 0: _nowTurn = n; break;
            case 1: _turnCnt = n; break;
            case 2: _dispTurnCnt = n; break;
            case 3: _totalTurnCnt = n; break;
            case 4: _battleTimeSetting = n; break;
            // The offset is read again as a double because it is kept as one and may not fit the
            // int read above.
            case 5: _serverTimeDiff = text_numbers::readDouble(f[i]); break;
            // This takes index 6 and whatever lies above it, so a new field needs a case of its
            // own or it would overwrite this counter.
            default: _totalPlayerTurnCnt = n; break;
        }
    }
}
