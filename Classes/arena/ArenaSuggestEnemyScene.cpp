/*
 * Presents the player and the next opponent before an arena battle and leads on to the battle
 * start. The start request is prepared first; initialize then picks the enemy, loads the layout,
 * whose entries are drawn or stored by name, and draws the illustrations from the stored points.
 * The entrance runs in steps: a challenger's animation if there is one, the slide of both sides,
 * the versus effects, then a challenger's story if one was accepted. updateEvent polls for the
 * ends of the animations, and flags let each step start once. The battle button is held back while
 * a story is due.
 */
#include "arena/ArenaSuggestEnemyScene.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "master/UnitMst.h"
#include "player/ArenaInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/MissionRequests.h"
#include "rules/GameUtils.h"
#include "rules/UnitIllustView.h"
#include "script/BaseEventScene.h"
#include "nodes/DrawNode.h"
#include "ui/GameClippingNode.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ArenaSuggestEnemy";
const Color3B kWhite(255, 255, 255);
constexpr float kSlideTime = 1.0f;
constexpr float kSlideRate = 5.0f;
constexpr float kMusicFade = 0.2f;
constexpr float kIllustScale = 0.7f;
constexpr float kPointScale = 0.9f;
constexpr float kRoundNumRaise = 20.0f;
constexpr int kChallengerOrder = -1000;
constexpr int kVersusOrder = 10;
const Vec2 kVersusEffectPoint(320, 488);

// Losses are derived, not stored: 7 wins in 10 battles gives 7 with the win unit and 3 with the
// lose unit. Nothing is clamped, so battles must not be below wins.
std::string winLoseText(int wins, int battles) {
    return std::to_string(wins) + GameScene::getText("ARENA_WIN_UNIT") + std::to_string(battles - wins) +
           GameScene::getText("ARENA_LOSE_UNIT");
}

}  // namespace

// A text entry: its side's layer, its alignment code and what it reads.
struct ArenaSuggestEnemyScene::TextRow {
    const char* name;
    int layer;
    int align;
    // Called when the entry is drawn, so whatever it reads from the scene must be set before the
    // layout is loaded.
    std::string (*text)(const ArenaSuggestEnemyScene&);
};

struct ArenaSuggestEnemyScene::SpriteRow {
    const char* name;
    int layer;
    const char* frame;
    bool centred;
    // 1.0 leaves the sprite's scale untouched.
    float scale;
};

struct ArenaSuggestEnemyScene::EntryRow {
    const char* name;
    EntryHandler handler;
};

namespace {

using Scene = ArenaSuggestEnemyScene;

// The player's functions ignore the scene and read shared data. They take the argument all the
// same, so that both sides fit the one function pointer type in TextRow.
std::string playerName(const Scene&) { return UserInfo::shared()->getHandleName(); }
std::string enemyName(const Scene& s) { return s.getEnemy().name; }
std::string playerTitle(const Scene&) { return GameUtils::createTitleString(UserTeamInfo::shared()->getTitleInfo()); }
std::string enemyTitle(const Scene& s) { return s.getEnemy().title; }
std::string playerRank(const Scene&) {
    return std::to_string(UserArenaInfo::shared()->ranking) + GameScene::getText("ARENA_RANK_UNIT");
}
std::string enemyRank(const Scene& s) {
    // A challenger's rank and record are replaced by a fixed text, and the ABP by question marks,
    // so the numbers in the enemy data are not shown for one.
    if (s.getEnemy().challenger) return GameScene::getText("ARENA_CHALLENGER_DATA");
    return std::to_string(s.getEnemy().rank) + GameScene::getText("ARENA_RANK_UNIT");
}
std::string playerRecord(const Scene&) {
    const UserArenaInfo* info = UserArenaInfo::shared();
    return winLoseText(info->winCnt, info->battleCnt);
}
std::string enemyRecord(const Scene& s) {
    if (s.getEnemy().challenger) return GameScene::getText("ARENA_CHALLENGER_DATA");
    return winLoseText(s.getEnemy().winCount, s.getEnemy().battleCount);
}
std::string playerAbp(const Scene&) { return std::to_string(UserArenaInfo::shared()->arenaPoint); }
std::string enemyAbp(const Scene& s) {
    return s.getEnemy().challenger ? std::string("???") : std::to_string(s.getEnemy().arenaPoint);
}

}  // namespace

// ---------------------------------------------------------------- names

int ArenaSuggestEnemyScene::nextBattleCount(const UserArenaBattleInfoList& run) {
    // An empty run gives 1; a run whose last entry is battle 3 gives 4. This relies on the list's
    // last entry being the latest battle, and sets no upper limit.
    return run.getList().empty() ? 1 : run.getList().back().battleCnt + 1;
}

// Returns the name unchanged or an empty string. The rest of the scene takes an empty name as no
// story: the button is not held back and updateEvent pushes no event.
std::string ArenaSuggestEnemyScene::acceptedScriptName(const std::string& name) {
    // The name came from the server and becomes a file read from the
    // archives: only a bare name of a script that is there.
    if (!CommonUtils::isBareName(name)) return "";
    return FileManager::shared()->existsInCpk(name) ? name : "";
}

// A count of 3 gives "vs_round_3/anime", so the versus file needs an animation for each battle
// count that can occur.
std::string ArenaSuggestEnemyScene::roundAnimeName(int battleCount) {
    return "vs_round_" + std::to_string(battleCount) + "/anime";
}

// ---------------------------------------------------------------- stages

ArenaSuggestEnemyScene::ArenaSuggestEnemyScene() : GameScene(SUB_HEADER_LAYER) {
    setName("ArenaSuggestEnemyScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(ARENA_TOP_SCENE_ID);
    setHeaderActionPointType(ARENA_ORB_KIND);
}

ArenaSuggestEnemyScene::~ArenaSuggestEnemyScene() {
    // The loop goes over the addresses of the members, so that reset clears the members themselves
    // and not copies. Some may be null: the challenger's animation is made only for a challenger,
    // and the others only once startVersus has run.
    for (RefPtr<SSAnime>* player : {&_versusPanel, &_versusFrame, &_roundPlayer, &_challengerAnime}) {
        if (!*player) continue;
        // The player leaves the shared list and its parent while the member still holds it; reset
        // comes last because both steps need the pointer.
        SSAnimeList::shared()->removeAnime(player->get());
        (*player)->removeFromParent();
        player->reset();
    }
    if (_versusEffect) _versusEffect->removeFromParent();
    MWNodeManager::shared()->removeAll();
}

// The request carries the number of the battle about to begin, worked out from the run recorded so
// far: with two battles in the list it sends 3.
void ArenaSuggestEnemyScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new ArenaStartRequest(nextBattleCount(*UserArenaBattleInfoList::shared())));
}

void ArenaSuggestEnemyScene::loadFiles() {
    for (const char* sheet : {"arena", "arena2"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void ArenaSuggestEnemyScene::initialize() {
    showFooter(-1, false);
    clearWorkLayer();
    // The bind is started asynchronously and waited for at once, so the unit archive is ready
    // before the illustrations are drawn.
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindWait();
    setBaseLayerArena();
    // The enemy and then the story must be settled before loadLayout: the text rows read _enemy,
    // and onButton tests both to decide whether the button starts hidden.
    _enemy = ArenaUtils::searchEnemy(ArenaUtils::getCurrentBattleCount());
    _eventScript = _enemy.challenger ? acceptedScriptName(_enemy.challengerText) : "";
    // Warns only when a challenger named a script that was turned down; a challenger without one
    // is a normal case.
    if (_enemy.challenger && !_enemy.challengerText.empty() && _eventScript.empty())
        ENGINE_LOGW(kTag, "the challenger's story is not a bare name of an installed script: none plays");
    loadLayout(LAYOUT_FILE);
    // Has to follow loadLayout, because it uses the positions and polygon points that the layout
    // entries leave behind.
    drawIllusts();
    // A challenger reaches createFadeAction too, but later, from updateEvent, when the entering
    // animation has ended.
    if (_enemy.challenger)
        createChallengerAnime();
    else
        createFadeAction();
}

void ArenaSuggestEnemyScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    // Back from the challenger's story: the battle may begin.
    if (isInitialized() && _enemy.challenger && !_eventScript.empty()) setBattleButtonUsable(true);
}

void ArenaSuggestEnemyScene::updateEvent() {
    // The flag is cleared before the slide starts, so the slide is set up once. If the animation
    // could not be made, isEnded is true for the null player and the slide follows straight away.
    if (_challengerEntering && isEnded(_challengerAnime.get())) {
        _challengerEntering = false;
        createFadeAction();
    }
    // _versusStarted is needed because _versusPanel is null until startVersus, and isEnded counts
    // null as ended; without it the story could be pushed before the slide. _eventPushed keeps the
    // story from being pushed again on the next frame or after the return.
    if (_versusStarted && !_eventPushed && !_eventScript.empty() && isEnded(_versusPanel.get())) {
        _eventPushed = true;
        BaseEventScene::CParam block;
        block.scriptFile = _eventScript;
        // Taken by reference so that the block's own layer slots are overwritten, all with the
        // same layer.
        for (int& layer : block.layers) layer = EVENT_LAYER;
        // The story is pushed on top of this scene and pops itself at its end; onSceneVisible then
        // brings the battle button back.
        block.popAtEnd = true;
        block.menu = false;
        pushEvent(new BaseEventScene(block));
    }
}

void ArenaSuggestEnemyScene::pushEvent(GameScene* scene) { pushScene(scene, true); }

// ---------------------------------------------------------------- layout

void ArenaSuggestEnemyScene::setLayoutControl(LayoutControl* control) {
    // Each entry is one row: a text of a side, a sprite of a side, or a
    // position, polygon point or button.
    static const TextRow kTextRows[] = {
        {"player_name", LAYER_PLAYER, 1, playerName},     {"enemy_name", LAYER_ENEMY, 1, enemyName},
        {"player_title", LAYER_PLAYER, 1, playerTitle},   {"enemy_title", LAYER_ENEMY, 1, enemyTitle},
        {"player_rank", LAYER_PLAYER, 3, playerRank},     {"enemy_rank", LAYER_ENEMY, 3, enemyRank},
        {"player_koinfo", LAYER_PLAYER, 3, playerRecord}, {"enemy_koinfo", LAYER_ENEMY, 3, enemyRecord},
        {"player_abp", LAYER_PLAYER, 3, playerAbp},       {"enemy_abp", LAYER_ENEMY, 3, enemyAbp},
    };

    static const SpriteRow kSpriteRows[] = {
        {"player_panel", LAYER_PLAYER, "arena_vs_win_blue.png", false, 1.0f},
        {"enemy_panel", LAYER_ENEMY, "arena_vs_win_red.png", false, 1.0f},
        {"player_profile", LAYER_PLAYER, "arena_vs_info_blue.png", false, 1.0f},
        {"enemy_profile", LAYER_ENEMY, "arena_vs_info_red.png", false, 1.0f},
        {"player_abp_pt", LAYER_PLAYER, "arena_top_txt_pt.png", true, kPointScale},
        {"enemy_abp_pt", LAYER_ENEMY, "arena_top_txt_pt.png", true, kPointScale},
    };

    // These entries need code of their own, called through a member pointer. "round" is listed
    // with a handler that draws nothing, as the round animation is placed by "round_num" alone.
    static const EntryRow kEntryRows[] = {
        {"player_image_clip", &ArenaSuggestEnemyScene::onClipEntry}, {"enemy_image_clip", &ArenaSuggestEnemyScene::onClipEntry},
        {"player_image", &ArenaSuggestEnemyScene::onImageEntry},     {"enemy_image", &ArenaSuggestEnemyScene::onImageEntry},
        {"light", &ArenaSuggestEnemyScene::onLight},                 {"vs_mark", &ArenaSuggestEnemyScene::onVsMark},
        {"round", &ArenaSuggestEnemyScene::onNothing},               {"round_num", &ArenaSuggestEnemyScene::onRoundNum},
        {"button_battle", &ArenaSuggestEnemyScene::onButton},
    };

    if (!control) return;
    // The tables are tried in turn and the first match returns, so a name belongs in one table
    // only. An entry found in none of them is passed over silently.
    for (const TextRow& row : kTextRows)
        if (control->name == row.name) return drawText(row, *control);
    for (const SpriteRow& row : kSpriteRows)
        if (control->name == row.name) return drawSprite(row, *control);
    for (const EntryRow& row : kEntryRows)
        if (control->name == row.name) return (this->*(row.handler))(*control);
}

void ArenaSuggestEnemyScene::drawText(const TextRow& row, const LayoutControl& control) {
    const std::string text = row.text(*this);
    // The text is kept under the entry's name so that getEntryText can give back what was drawn.
    _texts[row.name] = text;
    // The heavy face for this label only; the block's end restores the active one.
    UserFontSetting::CSetting font(FONT_NAME);
    GraphicUtils::drawString(row.layer, text, control.rect.origin.x, control.rect.origin.y, control.rect.size.width,
                             control.rect.size.height, kWhite, row.align, control.id, 0, false, false, 0);
}

void ArenaSuggestEnemyScene::drawSprite(const SpriteRow& row, const LayoutControl& control) {
    GameSprite* sprite =
        GraphicUtils::drawGameImage(row.frame, row.layer, row.centred, control.rect.origin.x, control.rect.origin.y, 0);
    if (sprite && row.scale != 1.0f) sprite->setScale(row.scale);
}

// Each entry adds one corner to its side's polygon, so the order of the layout's rows is the order
// of the corners. A name that begins with "enemy" goes to the enemy, any other to the player.
// Points are only appended: loading the layout twice would double them.
void ArenaSuggestEnemyScene::onClipEntry(const LayoutControl& control) {
    (control.name.rfind("enemy", 0) == 0 ? _enemyClip : _playerClip).push_back(control.rect.origin);
}

// Stored under the full entry name, which drawIllust looks up again. A repeated entry replaces the
// earlier position, unlike the clip points.
void ArenaSuggestEnemyScene::onImageEntry(const LayoutControl& control) {
    _imagePositions[control.name] = control.rect.origin;
}

void ArenaSuggestEnemyScene::onLight(const LayoutControl& control) { _light = control.rect.origin; }

void ArenaSuggestEnemyScene::onVsMark(const LayoutControl& control) { _vsMark = control.rect.origin; }

void ArenaSuggestEnemyScene::onRoundNum(const LayoutControl& control) {
    // Takes the vertical middle of the entry, then subtracts the raise: y 400 with height 60 gives
    // 400 + 30 - 20 = 410. x is used as it is.
    _roundNum = Vec2(control.rect.origin.x, control.rect.origin.y + control.rect.size.height / 2 - kRoundNumRaise);
}

void ArenaSuggestEnemyScene::onButton(const LayoutControl& control) {
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(
        LAYER_VERSUS, control.rect.origin.x, control.rect.origin.y, "btn_arena1.png", "btn_arena_label_battle.png",
        "btn_arena2.png", "btn_arena_label_battle.png", [this] { touchBattle(); });
    if (!button) return;
    // Set before the call to setBattleButtonUsable below, which does nothing while this is null.
    _battleButton = button;
    // The layout names the button's centre line.
    button->updatePosition(control.rect.origin.x - button->getContentSize().width / 2, control.rect.origin.y);
    // A challenger's story comes first: the button waits for its end.
    if (_enemy.challenger && !_eventScript.empty()) setBattleButtonUsable(false);
}

// Returns an empty string for an entry not drawn, which a caller cannot tell from one drawn with
// empty text.
std::string ArenaSuggestEnemyScene::getEntryText(const std::string& entry) const {
    auto found = _texts.find(entry);
    return found == _texts.end() ? std::string() : found->second;
}

// ---------------------------------------------------------------- illustrations

void ArenaSuggestEnemyScene::drawIllusts() {
    const UserArenaBattleUnitInfo* leader = UserArenaBattleUnitInfoList::shared()->findLeaderUnitByBattleCnt(0);
    // Without a leader in the list the player's side simply has no illustration; the enemy's is
    // drawn regardless.
    _playerIllust = leader ? drawIllust(leader->unitID, false) : nullptr;
    _enemyIllust = drawIllust(_enemy.leaderUnitId, true);
}

// Returns the clipping node, not the illustration inside it, or null if the unit, its position or
// a usable polygon is lacking.
Node* ArenaSuggestEnemyScene::drawIllust(int unitId, bool enemy) {
    const UnitMst* unit = UnitMstList::shared()->getObject(unitId);
    auto position = _imagePositions.find(enemy ? "enemy_image" : "player_image");
    const std::vector<Vec2>& points = enemy ? _enemyClip : _playerClip;
    // Fewer than three points enclose no area, so there would be nothing to clip to.
    if (!unit || position == _imagePositions.end() || points.size() < 3) return nullptr;
    GameClippingNode* clip =
        GraphicUtils::clipSpriteWithPolygon(enemy ? LAYER_ENEMY : LAYER_PLAYER, 0, nullptr, GraphicUtils::getPolygonNode(points));
    if (!clip) return nullptr;
    // Not inverted: the illustration shows inside the polygon and is cut off outside it.
    clip->setInverted(false);
    clip->setAlphaThreshold(1.0f);
    UnitIllustSettings* settings = UnitIllustSettings::create();
    settings->setScale(kIllustScale);
    settings->setDispAnchor(0);
    // The enemy is mirrored, the player is not.
    settings->setFlipX(enemy);
    UnitIllustView::create(clip, unit, position->second, settings);
    return clip;
}

// ---------------------------------------------------------------- entrances

SSAnime* ArenaSuggestEnemyScene::playAnime(const std::string& file, const std::string& anime, float x, float y,
                                           int layer, int z) {
    return GameUtils::createEffectSpriteStudio(file, anime, x, y, layer, z, 1);
}

// Null and invalid players count as ended, so a missing animation cannot hold up the entrance. A
// valid player that has not started yet counts as still running, which is why isPlaying is asked
// only together with isStart.
bool ArenaSuggestEnemyScene::isEnded(const SSAnime* player) {
    return !player || !player->isValid() || player->getEndFlg() || (player->isStart() && !player->isPlaying());
}

void ArenaSuggestEnemyScene::createFadeAction() {
    const float width = static_cast<float>(getScreenWidth());
    struct Slide {
        int layer;
        float from;
        bool startsVersus;
    };
    // The sides come in from opposite edges: with a width of 640 and a home x of 0, the player's
    // layer starts at 640 and the enemy's at -640. Only the player's slide carries the call to
    // startVersus, so the two slides do not both trigger it.
    for (const Slide& slide : {Slide{LAYER_PLAYER, width, true}, Slide{LAYER_ENEMY, -width, false}}) {
        GameLayer* layer = getLayer(slide.layer);
        if (!layer) continue;
        // Shown again here because createChallengerAnime hides both sides while a challenger
        // enters.
        setLayerVisible(slide.layer, true);
        setLayerActive(slide.layer, true);
        // The resting place must be read before the layer is shifted, as it is the target of the
        // move back.
        const Vec2 home = layer->getPosition();
        layer->setPosition(Vec2(home.x + slide.from, home.y));
        ActionInterval* move = EaseIn::create(MoveTo::create(kSlideTime, home), kSlideRate);
        if (slide.startsVersus)
            layer->runAction(Sequence::createWithTwoActions(move, CallFunc::create([this] { startVersus(); })));
        else
            layer->runAction(move);
    }
    // The versus layer stays hidden and inactive during the slide, and with it the battle button;
    // startVersus turns it on.
    setLayerVisible(LAYER_VERSUS, false);
    setLayerActive(LAYER_VERSUS, false);
}

void ArenaSuggestEnemyScene::createChallengerAnime() {
    _challengerAnime = playAnime(TEXT_FILE, "rannyu/anime", getGameCanvasWidth() / 2.0f,
                                 getGameCanvasHeight() / 2.0f, LAYER_CHALLENGER, kChallengerOrder);
    // Tells updateEvent to wait for this animation and then start the slide.
    _challengerEntering = true;
    // Clears the stage for the challenger's animation. createFadeAction brings back the two sides,
    // startVersus the versus layer.
    for (int layer : {LAYER_PLAYER, LAYER_ENEMY, LAYER_VERSUS}) {
        setLayerVisible(layer, false);
        setLayerActive(layer, false);
    }
    fadeOutBgm(kMusicFade);
    playSeJingle(JINGLE_CHALLENGER);
}

void ArenaSuggestEnemyScene::startVersus() {
    if (_versusStarted) return;
    // Besides stopping a second start, this tells updateEvent that _versusPanel may now be
    // checked.
    _versusStarted = true;
    const float cx = getGameCanvasWidth() / 2.0f;
    const float cy = getGameCanvasHeight() / 2.0f;
    _versusPanel = playAnime(VERSUS_FILE, "vs_panel/anime", cx, cy, LAYER_VERSUS, kVersusOrder);
    // The frame and the round animation sit where the layout's "vs_mark" and "round_num" put them;
    // the panel is centred on the canvas and the effect has a fixed point.
    _versusFrame = playAnime(VERSUS_FILE, "vs_frame/anime", _vsMark.x, _vsMark.y, LAYER_VERSUS, kVersusOrder);
    _versusEffect = GameUtils::createEffectMirnWisp(VERSUS_EFFECT, kVersusEffectPoint.x, kVersusEffectPoint.y,
                                                    LAYER_VERSUS, 0, 1.0f);
    _roundAnime = roundAnimeName(ArenaUtils::getCurrentBattleCount());
    _roundPlayer = playAnime(VERSUS_FILE, _roundAnime, _roundNum.x, _roundNum.y, LAYER_VERSUS, kVersusOrder);
    // Turned on after the animations are placed, so that they and the button appear together.
    setLayerVisible(LAYER_VERSUS, true);
    setLayerActive(LAYER_VERSUS, true);
    fadeOutBgm(kMusicFade);
    // Comes before playSeJingle so that it cannot cut off the jingle being started.
    stopSe();
    playSeJingle(JINGLE_VERSUS);
}

// ---------------------------------------------------------------- battle button

void ArenaSuggestEnemyScene::setBattleButtonUsable(bool usable) {
    // The layout may have given no button; the call then has no effect, and isBattleButtonUsable
    // stays false.
    if (!_battleButton) return;
    _battleButton->setIsVisible(usable);
    _battleButton->setIsEnable(usable);
    _battleButton->setVisible(usable);
}

bool ArenaSuggestEnemyScene::isBattleButtonUsable() const {
    return _battleButton && _battleButton->isVisible() && _battleButton->getIsEnable();
}

void ArenaSuggestEnemyScene::touchBattle() {
    // Checks usability itself, so that even a direct call cannot start the battle while the button
    // is held back for a story.
    if (_left || !isBattleButtonUsable()) return;
    // Set before leaving, so a second touch neither replays the jingle nor asks for another scene
    // change.
    _left = true;
    stopSe();
    playSeJingle(JINGLE_BATTLE);
    changeScene(BATTLE_START_SCENE_ID);
}
