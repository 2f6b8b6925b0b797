/*
 * Runs one arena fight, from the last stored arena record to the verdict on who won.
 * initializeChild copies that record, puts its rule in force, builds the rival party and then the
 * header, which reads both leaders and so needs both parties in place. During the fight the base
 * class's half-turn count drives the round label and the forced end, and judgeBattle compares the
 * two sides. Unit events reach the screen through the panel manager of the party concerned, found
 * anew on each call. Lookups give null or an empty rectangle when a party, scene or layout is
 * absent, and the callers here test for that.
 */
#include "battle/ArenaBattleManager.h"

#include <cmath>

#include "battle/BattleLog.h"
#include "battle/BattleNumber.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/RivalParty.h"
#include "battle/view/ArenaPanelManager.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "player/ArenaInfo.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaRuleInfo.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

namespace {

constexpr const char* kTurnCntLayout = "turn_cnt_label";
constexpr const char* kItemFrameLayout = "item_frame";

// The pointer leads into the list's own storage, so it holds good only until that list changes.
// Callers use it at once or copy the record, and must test for null, which stands for an empty
// list.
const UserArenaBattleInfo* lastArenaRecord() {
    const std::vector<UserArenaBattleInfo>& list = UserArenaBattleInfoList::shared()->getList();
    return list.empty() ? nullptr : &list.back();
}

}  // namespace

ArenaBattleManager::ArenaBattleManager() {
    BattleState::shared()->setBattleManager(this);
    // With no enemy list held, getRivalParty answers null until createRivalParty installs a
    // RivalPartyList.
    _enemyPartyList.reset();
}

ArenaBattleManager::~ArenaBattleManager() {
    _downUnits.clear();
    _arenaInfo.clear();
}

// --- parties

void ArenaBattleManager::createPlayerParty() {
    auto* party = new PlayerParty();
    // adoptRef takes over the reference made by new, so this local hold ends with the function.
    // The list has to be handed to the manager before then.
    auto list = engine::adoptRef(new PlayerPartyList());
    list->initialize(getBattleScene());
    setPlayerPartyList(list.get());
    party->entryArena(false);
    list->addBattleParty(party);
    // Panels are made only for members that really are a PlayerParty; a party of another kind is
    // passed over.
    for (int i = 0; i < list->getCount(); ++i)
        if (auto* member = dynamic_cast<PlayerParty*>(list->getBattleParty(i))) member->createPanelManager(getBattleScene());
    party->sortBattleUnit();
}

void ArenaBattleManager::createRivalParty() {
    auto* party = new RivalParty();
    party->entry();
    party->initialize();
    auto list = engine::adoptRef(new RivalPartyList());
    list->setBattleScene(getBattleScene());
    setEnemyPartyList(list.get());
    list->addBattleParty(party);
    party->createPanelManager(getBattleScene());
    // This must come last: it reaches the panels through the enemy list, its active party and that
    // party's panel manager, so the list has to be installed, the party added and the panels made
    // first.
    updateEnemyStatus();
}

BattleParty* ArenaBattleManager::getPlayerActiveParty() const {
    PlayerPartyList* players = getPlayerPartyList();
    return players ? players->getActivePlayerParty() : nullptr;
}

// The cast gives null both for no list and for a list of another type, so one test in the caller
// covers both cases.
RivalParty* ArenaBattleManager::getRivalParty() const {
    auto* rivals = dynamic_cast<RivalPartyList*>(getEnemyPartyList());
    return rivals ? rivals->getActiveParty() : nullptr;
}

// --- set-up

void ArenaBattleManager::initializeChild() {
    // With no record the cleared copy stands: no rule (not one a former
    // match left in force), the player first.
    const UserArenaBattleInfo* last = lastArenaRecord();
    // The manager works on its own copy, so later changes to the list leave the opponent, rule and
    // fight number used here as they were.
    if (last) _arenaInfo = *last;
    _opposition = ArenaOppositionInfoList::shared()->findByUserID(_arenaInfo.getOpponentUserID());
    // The rule has to be in force before setSkillGauge runs, since that asks the shared rule
    // object and not the record.
    if (last) UserArenaRuleInfo::shared()->setRule(_arenaInfo.getRuleID());
    else UserArenaRuleInfo::shared()->clear();
    // The rival party comes before the header. Without it getRivalLeaderUnit would give null, and
    // the header would lack the rival's background, element and thumbnail.
    createRivalParty();
    setBackGround();
    createCommonSprite();
    createArenaHeaderInfo();
    setEnemyTouchArea();
    const engine::Rect frame = layoutRect(kItemFrameLayout);
    // trunc cuts towards zero, so an origin of -3.5 becomes -3, where floor would give -4.
    const float x = std::trunc(frame.origin.x);
    setItemRect(engine::Rect(x, std::trunc(frame.origin.y), std::trunc(frame.size.width) - x,
                             std::trunc(frame.size.height)));
}

void ArenaBattleManager::initBattleChild() {
    const UserArenaBattleInfo* last = lastArenaRecord();
    if (!last || last->isPlayerFirst()) return;
    // The side is changed before the unit frames are refreshed, so anything the refresh reads of
    // the turn already names the rival. When the player goes first, or no record exists, neither
    // step runs.
    _nowTurn = SIDE_ENEMY;
    if (PlayerPartyList* players = getPlayerPartyList()) players->updateUnitFrame();
}

// Player units also restart their mission state and refresh their touch rectangles; rival units
// get their parameters alone. A side without a party is skipped.
void ArenaBattleManager::initializeUnitParam() {
    if (BattleParty* party = getPlayerActiveParty()) {
        for (BattleUnit* unit : party->getBattleUnitList()) {
            unit->initParam();
            unit->restartMission();
            unit->updateTargetTouchRect();
        }
    }
    if (RivalParty* rivals = getRivalParty())
        for (BattleUnit* unit : rivals->getBattleUnitList()) unit->initParam();
}

void ArenaBattleManager::setSkillGauge(int battleCnt) {
    setSkillGauge(getPlayerActiveParty(), battleCnt);
    setSkillGauge(getRivalParty(), battleCnt);
}

// The gauge is rebuilt from nothing: the old total is read, the gauge cleared, and the starting
// amount added back. The total must be read before the clearing, or a later fight of the match
// could not carry it over.
void ArenaBattleManager::setSkillGauge(BattleParty* party, int battleCnt) {
    if (!party) return;
    const bool empty = UserArenaRuleInfo::shared()->checkEnable(kRuleEmptyGauges);
    for (BattleUnit* unit : party->getBattleUnitList()) {
        const int cost = unit->getSkillCost();
        const int had = unit->getTotalNowSkillGauge();
        unit->clearSkillGage();
        int start = had;
        // The empty-gauge rule wins over the first-fight bonus. With a cost of 25 and 7 in the
        // gauge, the start is 0 under the rule, 12 in fight 1 (integer division) and 7 in fight 2.
        if (empty) start = 0;
        else if (battleCnt == 1) start = cost / 2;
        unit->incSkillGage(start, true);
    }
}

// --- the round counter and its limit

void ArenaBattleManager::createTurnCntLabel() {
    const engine::Rect box = layoutRect(kTurnCntLayout);
    // A fresh label also drops the smaller scale and shifted position that the last round of an
    // earlier count may have left.
    _roundLabel = RoundLabel();
    _roundLabel.exists = true;
    _roundLabel.text = "1";
    // The anchor is the middle of the top edge, so x is the centre of the box: a box at (100, 20)
    // that is 60 wide puts the label at (130, 22).
    _roundLabel.position = engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + 2);
    _turnCntText = _roundLabel.text;
    // A headless battle (no scene, no layers) keeps the state alone.
    if (!getBattleScene() || !getBattleScene()->getCacheLayout(kTurnCntLayout) ||
        !LayerManager::getInstance()->get(kRoundLabelLayer))
        return;
    // The former label leaves its parent first, otherwise a second call would leave two counters
    // on the layer.
    if (_turnCntLabel) _turnCntLabel->removeFromParent();
    _turnCntLabel = BitmapLabelUtil::createBitmapLabelExV3(kRoundLabelFont, kRoundLabelLayer, kRoundLabelTag,
                                                          _roundLabel.position.x, _roundLabel.position.y,
                                                          _roundLabel.text, _roundLabel.anchor, 1);
    if (_turnCntLabel) _turnCntLabel->setTag(kRoundLabelTag);
}

void ArenaBattleManager::updateTurnCnt() {
    // createTurnCntLabel must have run, or nothing is updated. A count past the limit leaves the
    // last text standing.
    if (!_roundLabel.exists || _turnCnt > kHalfTurnLimit) return;
    // Two half-turns make a round, and adding 1 rounds up: counts 1 and 2 show "1/10", 3 shows
    // "2/10", 19 and 20 show "10/10".
    _roundLabel.text = std::to_string((_turnCnt + 1) / 2) + "/" + std::to_string(kRounds);
    _roundLabel.scale = kRoundLabelScale;
    // Counts 19 and 20 are the two halves of the last round, whose text is one character longer
    // and is drawn smaller. The position is worked out from the box again, not from the old
    // position, so the second update does not push the label further.
    if (_turnCnt >= kHalfTurnLimit - 1) {
        const engine::Rect box = layoutRect(kTurnCntLayout);
        _roundLabel.scale = kLastRoundLabelScale;
        _roundLabel.position = engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + 3);
    }
    _turnCntText = _roundLabel.text;
    if (_turnCntLabel) {
        _turnCntLabel->updateStringV3(_roundLabel.text);
        _turnCntLabel->setScale(_roundLabel.scale);
        _turnCntLabel->setPositionUI(_roundLabel.position.x, _roundLabel.position.y);
    }
}

// This is more than a query: at the limit it also marks the battle as ended. It picks no winner;
// that is left to judgeBattle. Testing for "at least" the limit means a count that has gone past
// it ends the fight too.
bool ArenaBattleManager::forceBattleEndCheck() {
    if (_turnCnt < kHalfTurnLimit) return false;
    setBattleCompEnd(1);
    return true;
}

// --- judgement

int ArenaBattleManager::getRestHp(BattleParty* party) {
    int sum = 0;
    if (!party) return sum;
    // Units at or below 0 are left out, so a negative HP cannot eat into what the others have
    // left. A missing or empty party gives 0.
    for (BattleUnit* unit : party->getBattleUnitList())
        if (unit->getHp() > 0) sum = battlenum::sum(sum, unit->getHp());
    return sum;
}

// Standing is judged by HP above 0, the same test as in getRestHp, so the two agree on which units
// count.
int ArenaBattleManager::getAliveNum(BattleParty* party) {
    int alive = 0;
    if (!party) return alive;
    for (BattleUnit* unit : party->getBattleUnitList())
        if (unit->getHp() > 0) ++alive;
    return alive;
}

// Adds up the units' shares and does not average them: one unit at 50 percent and one at 25 give
// 75, and two full units give 200.
int ArenaBattleManager::getRestHpPer(BattleParty* party) {
    int sum = 0;
    if (!party) return sum;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        if (unit->getHp() <= 0) continue;
        // HP is read against the maximum, so a unit standing has one above 0.
        const float per =
            CommonUtils::getPercent(static_cast<float>(unit->getTotalMaxHp()), static_cast<float>(unit->getHp()));
        // The running sum loses its fraction after each unit, not once at the end. Two units at
        // 33.6 go 33, then 66.6 cut to 66, where cutting the total of 67.2 would give 67.
        sum = battlenum::truncate(static_cast<double>(sum) + per);
    }
    return sum;
}

// HP is compared as a party total, not by units standing: one unit with 900 left beats three with
// 200 each. A missing party counts as 0 HP and 0 damage, and a full tie goes to the player.
bool ArenaBattleManager::judgeBattle() {
    BattleParty* players = getPlayerActiveParty();
    RivalParty* rivals = getRivalParty();
    const int a = getRestHp(players);
    const int b = getRestHp(rivals);
    if (a != b) return a > b;
    const int given = players ? players->getTotalDamage() : 0;
    const int taken = rivals ? rivals->getTotalDamage() : 0;
    return given >= taken;
}

BattleUnit* ArenaBattleManager::getPlayerLeaderUnit() const {
    BattleParty* party = getPlayerActiveParty();
    return party ? party->getLeaderUnit() : nullptr;
}

BattleUnit* ArenaBattleManager::getRivalLeaderUnit() const {
    RivalParty* party = getRivalParty();
    return party ? party->getLeaderUnit() : nullptr;
}

// --- knocked-down units

void ArenaBattleManager::addDownUnit(BattleUnit* unit) {
    if (unit) _downUnits.pushBack(unit);
}

// Removes the first match only. addDownUnit does not look for duplicates, so a unit added twice
// needs two removals.
void ArenaBattleManager::delDownUnit(BattleUnit* unit) {
    if (!unit) return;
    for (size_t i = 0; i < _downUnits.size(); ++i) {
        if (_downUnits.at(i) != unit) continue;
        _downUnits.erase(i);
        // Leaving straight after the erase matters, as the entries behind it have moved down and
        // the loop index no longer fits them.
        return;
    }
}

BattleUnit* ArenaBattleManager::getDownUnit(int index) const {
    // The sign is tested before the cast, because a negative int turned into size_t becomes a huge
    // number. Any index outside the list gives null.
    return index >= 0 && static_cast<size_t>(index) < _downUnits.size() ? _downUnits.at(static_cast<size_t>(index))
                                                                         : nullptr;
}

// --- the frame and the turn

void ArenaBattleManager::updateChild() {
    if (ArenaPanelManager* panels = getArenaPanelManager()) panels->update();
}

void ArenaBattleManager::exitBattleChild() { BattleLog::shared()->setClearTurnInfo(getPlayerTurnCnt(), true); }

void ArenaBattleManager::changeTurn() { BattleEffectList::shared()->removeAllObjects(); }

void ArenaBattleManager::touchBeganChild(engine::Touch* touch, engine::Event* event, int id) {
    // A touch can begin only once the battle has started and while no skill cut-in is pending.
    // Moves and ends are passed on without this test.
    if (isStartBattle() && !_readySkillCutin) touchBeganChildBattle(touch, event, id);
}

void ArenaBattleManager::updateEnemyStatus() { showEnemyStatus(getArenaPanelManager()); }

// --- layout and panels

engine::Rect ArenaBattleManager::layoutRect(const std::string& key) const {
    const LayoutCacheList* boxes = getBattleScene() ? getBattleScene()->getLayoutCacheList() : nullptr;
    const LayoutCache* box = boxes ? boxes->getObject(key) : nullptr;
    return box ? box->rect : engine::Rect();
}

engine::Rect ArenaBattleManager::getUnitRect(int index, int kind) {
    // Indexes count from 0 and layout keys from 1: index 0 of the rival kind reads
    // "arena_enemy_dot_1", and index 0 of any other kind "unit_dot_1".
    return layoutRect((kind == kRivalUnitKind ? "arena_enemy_dot_" : "unit_dot_") + std::to_string(index + 1));
}

ArenaPanelManager* ArenaBattleManager::getArenaPanelManager() const {
    RivalParty* party = getRivalParty();
    return party ? party->getArenaPanelManager() : nullptr;
}

// Null when no player party is active or the active one is not a PlayerParty, which is why the
// panel updates below test it each time.
PlayerPanelManager* ArenaBattleManager::activePlayerPanels() const {
    auto* party = dynamic_cast<PlayerParty*>(getPlayerActiveParty());
    return party ? party->getPanelManager() : nullptr;
}

PlayerPanelManager* ArenaBattleManager::getPlayerPanelManager() { return activePlayerPanels(); }

void ArenaBattleManager::initPlayerPanel(BattleUnit* unit) {
    // The panels are found through the unit's own parent party, not the active one, so the unit is
    // drawn by the party it belongs to. updatePlayerStateIcon takes the same path.
    auto* party = unit && unit->getType() == BattleUnit::TYPE_PLAYER ? dynamic_cast<PlayerParty*>(unit->getParentParty())
                                                                     : nullptr;
    if (PlayerPanelManager* panels = party ? party->getPanelManager() : nullptr) panels->initTurnPanel(unit);
}

void ArenaBattleManager::updatePlayerStateIcon(BattleUnit* unit) {
    auto* party = unit && unit->getType() == BattleUnit::TYPE_PLAYER ? dynamic_cast<PlayerParty*>(unit->getParentParty())
                                                                     : nullptr;
    if (PlayerPanelManager* panels = party ? party->getPanelManager() : nullptr) panels->updateStateIcon(unit);
}

void ArenaBattleManager::onRevive(BattleUnit* unit) {
    ArenaPanelManager* panels = getArenaPanelManager();
    // The type test keeps player units away from the rival's panels; for them the call does
    // nothing. updateEnemyHp and onDeadEnemyUnit follow the same rule.
    if (panels && unit && unit->getType() == BattleUnit::TYPE_ENEMY) panels->onRevive(unit);
}

void ArenaBattleManager::updateEnemyHp(BattleUnit* unit) {
    ArenaPanelManager* panels = getArenaPanelManager();
    if (panels && unit && unit->getType() == BattleUnit::TYPE_ENEMY) panels->updateHp(unit);
}

void ArenaBattleManager::onDeadEnemyUnit(BattleUnit* unit) {
    ArenaPanelManager* panels = getArenaPanelManager();
    if (panels && unit && unit->getType() == BattleUnit::TYPE_ENEMY) panels->onDead(unit);
}

void ArenaBattleManager::updateIsEndActionPanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = activePlayerPanels();
    // Here the active player party's panels are used, whichever party the unit belongs to, and
    // rival units are ignored. The next three updates work the same way.
    if (panels && unit && unit->getType() == BattleUnit::TYPE_PLAYER) panels->isEndAction(unit, on);
}

void ArenaBattleManager::updateTurnOffPanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = activePlayerPanels();
    if (panels && unit && unit->getType() == BattleUnit::TYPE_PLAYER) panels->setTurnOffPanel(unit, on);
}

void ArenaBattleManager::updateUnitDeadPanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = activePlayerPanels();
    if (panels && unit && unit->getType() == BattleUnit::TYPE_PLAYER) panels->setUnitDeadPanel(unit, on);
}

void ArenaBattleManager::setVisibleUnitPanel(BattleUnit* unit, bool on) {
    PlayerPanelManager* panels = activePlayerPanels();
    if (panels && unit && unit->getType() == BattleUnit::TYPE_PLAYER) panels->setVisibleUnit(unit, on);
}

engine::Rect ArenaBattleManager::getEmptyPlayerPanelRect(int index) {
    // find is used so that asking for an unknown index adds no entry to the map.
    const auto it = _emptyPlayerPanelRects.find(index);
    return it == _emptyPlayerPanelRects.end() ? engine::Rect() : it->second;
}

// --- the arena header

void ArenaBattleManager::addHeaderPiece(const std::string& key, const std::string& content, bool flipX) {
    const engine::Rect box = layoutRect(key);
    // A piece is recorded even when its layout is missing, then with an empty rectangle's origin;
    // drawArenaHeader looks the key up again and passes over such a piece.
    _headerPieces.push_back(HeaderPiece{key, content, box.origin, flipX});
}

void ArenaBattleManager::createArenaHeaderInfo() {
    // Emptying the list first keeps a second call from recording each piece twice.
    _headerPieces.clear();
    // The order within a leader's three pieces matters: background, element, thumbnail.
    // drawArenaHeader walks the list in order and sets the thumbnail into the element frame it met
    // last.
    auto leaderPieces = [this](const char* key, BattleUnit* leader, bool mirrored) {
        if (!leader) return;
        addHeaderPiece(key, "battle_attribute_bg.png");
        addHeaderPiece(key, "battle_attribute_" + std::to_string(leader->getElement()) + ".png");
        addHeaderPiece(key, GameUtils::getUnitThumImage(leader->getUnitID()), mirrored);
    };
    addHeaderPiece("player_plate", "arena_battle_base_blue.png");
    leaderPieces("player_unit_base", getPlayerLeaderUnit(), false);
    addHeaderPiece("player_handle_name", UserInfo::shared()->getHandleName());
    if (UserTeamInfo* team = UserTeamInfo::shared())
        addHeaderPiece("player_title", GameUtils::createTitleString(team->getTitleInfo()));
    addHeaderPiece("player_point_num", std::to_string(UserArenaInfo::shared()->arenaPoint));
    const ArenaUtils::EnemyInfo enemy = ArenaBattleUtils::searchEnemy(_arenaInfo.battleCnt);
    addHeaderPiece("enemy_plate", "arena_battle_base_red.png");
    leaderPieces("enemy_unit_base", getRivalLeaderUnit(), true);
    addHeaderPiece("enemy_handle_name", enemy.name);
    addHeaderPiece("enemy_title", enemy.title);
    addHeaderPiece("enemy_point_num", std::to_string(enemy.arenaPoint));
    addHeaderPiece("arena_round_label", "arena_vs_round.png");
    // The fight number picks the picture: fight 3 shows "round_3.png".
    addHeaderPiece("arena_round_now", "round_" + std::to_string(_arenaInfo.battleCnt) + ".png");
    drawArenaHeader();
}

// The pieces on their layer: pictures from the sheets at their boxes' top
// left, the leaders framed in their element's hexagon, and the texts.
void ArenaBattleManager::drawArenaHeader() {
    GameScene* scene = getBattleScene();
    if (!scene || !LayerManager::getInstance()->get(kHeaderLayer)) return;
    LayerManager* layers = LayerManager::getInstance();
    engine::Node* frame = nullptr;  // the last element frame, for the thumbnail after it
    for (const HeaderPiece& piece : _headerPieces) {
        const LayoutCache* box = scene->getCacheLayout(piece.key);
        if (!box) continue;
        const engine::Rect& r = box->rect;
        // Pieces carry no type, so the ending of the content tells pictures from texts. The size
        // test comes first because a shorter string would make size() - 4 wrap round.
        const bool picture = piece.content.size() > 4 && piece.content.compare(piece.content.size() - 4, 4, ".png") == 0;
        // A slash marks a path, which is loaded through the FileManager; a bare picture name is
        // looked up among the sprite frames.
        const bool thumbnail = picture && piece.content.find('/') != std::string::npos;
        if (thumbnail) {
            GameSprite* image = FileManager::shared()->createSpriteFromCpk(piece.content);
            // A thumbnail needs its element frame, so with no frame drawn yet it is left out.
            if (!image || !frame) continue;
            image->setFlippedX(piece.flipX);
            BattleUtils::createBattleUnitThum(kHeaderLayer, 1, r.getMidX(), r.getMidY(), 1.0f, frame, image);
            continue;
        }
        if (picture) {
            GameSprite* sprite = GameSprite::createWithSpriteFrameName(piece.content);
            if (!sprite) continue;
            // The anchor is the sprite's top left corner, matching the box origin; thumbnails are
            // placed by the box's centre instead.
            sprite->setAnchorPoint(engine::Vec2(0, 1));
            layers->addSprite(kHeaderLayer, sprite, r.origin.x, r.origin.y, 0);
            // The element picture, such as "battle_attribute_3.png", is remembered as the frame.
            // The background shares the prefix, so it has to be excluded by its full name.
            if (piece.content.rfind("battle_attribute_", 0) == 0 && piece.content != "battle_attribute_bg.png")
                frame = sprite;
            continue;
        }
        // White without an outline is the default for points and the rival's title. Handle names
        // get a side colour and a black outline, and the player's title takes its team's title
        // colour.
        engine::Color3B colour = engine::Color3B(255, 255, 255);
        bool outline = false;
        if (piece.key == "player_handle_name" || piece.key == "enemy_handle_name") {
            colour = BattleUtils::getNameColor(piece.key == "player_handle_name" ? 2 : 1);
            outline = true;
        } else if (piece.key == "player_title") {
            if (UserTeamInfo* team = UserTeamInfo::shared()) colour = GameUtils::getTitleColor3B(team->getTitleColorID());
        }
        StringLabelList* label = GraphicUtils::drawString(kHeaderLayer, piece.content, box, colour, 4, 0, false, false);
        if (label && outline) label->enableOutline(engine::Color4B(0, 0, 0, 255), 4);
    }
}
