/*
 * Shows how the latest arena battle ended and lets the player go on, retire or leave. initialize
 * reads the outcome into _enemy, _won and _runOver, and the layout builders, the taps and
 * updateEvent then work from these. After a win the ABP window counts up first, and closing it
 * brings out the layers with the buttons. Continue and retire set _joinState, which picks a
 * dialog; a yes is only noted and is carried out once the scene is visible again. A follow takes
 * its own way: touchFollow sends it, checkConnectResult catches the reply and updateFollow settles
 * it.
 */
#include "arena/ArenaResultJudgeScene.h"

#include <climits>
#include <vector>

#include "arena/ArenaTopScene.h"
#include "base/Log.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "common/ParamList.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/DefineMst.h"
#include "player/ArenaInfo.h"
#include "player/FriendInfo.h"
#include "player/ShopInfo.h"
#include "player/SuspendManager.h"
#include "player/UserActionPointInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ArenaResultJudge";
constexpr const char* kGroup = "arena_judge";
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
constexpr float kScreenWidth = 640;
constexpr float kScreenHeight = 1136;
constexpr int kAnimeOrder = -1000;
constexpr float kRoundScale = 0.7f;
constexpr float kLineScaleX = 0.95f;

// Null when no record carries that battle number, which gainedAbp counts as nothing gained.
const UserArenaBattleInfo* recordOf(const UserArenaBattleInfoList& run, int battle) {
    for (const UserArenaBattleInfo& record : run.getList())
        if (record.battleCnt == battle) return &record;
    return nullptr;
}

// Adds in the wider type and then holds the result within int: INT_MAX plus 1 stays INT_MAX
// instead of overflowing.
int addHeld(int a, long long b) {
    const long long sum = a + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace

// A picture: frame, layer, anchor, scale, z.
struct ArenaResultJudgeScene::SpriteRow {
    // The layout entry's name, which is also the key in builders() and in the sprite cache.
    const char* entry;
    const char* frame;
    int layer;
    float anchorX;
    float anchorY;
    float scaleX;
    float scaleY;
    int z;
};

// A text: layer, alignment code and what it reads.
struct ArenaResultJudgeScene::TextRow {
    const char* entry;
    int layer;
    int align;
    // Called once as the entry is built, so the text shows the values of that moment and does not
    // follow later changes.
    std::string (*text)(const ArenaResultJudgeScene&);
};

// A button: normal and pressed frames, label, layer and what a tap does.
struct ArenaResultJudgeScene::ButtonRow {
    const char* entry;
    const char* normal;
    const char* pressed;
    const char* label;
    int layer;
    // A member function, so that the constant table can serve any instance; buildButton binds it
    // to the scene.
    void (ArenaResultJudgeScene::*tap)();
    // Drawn only when this holds.
    bool (*shown)(const ArenaResultJudgeScene&);
};

namespace {

using Scene = ArenaResultJudgeScene;

// Gives a row without a condition something to call, so buildButton needs no null check.
bool always(const Scene&) { return true; }
bool runGoesOn(const Scene& s) { return !s.isRunOver(); }
bool runIsOver(const Scene& s) { return s.isRunOver(); }
// A challenger gets no follow button, and enemyAbp shows a fixed text in place of points.
bool realPlayer(const Scene& s) { return !s.getEnemy().challenger; }

std::string resultText(const Scene&) { return GameScene::getText("ARENA_RESULT"); }
std::string playerName(const Scene&) { return UserInfo::shared()->getHandleName(); }
std::string enemyName(const Scene& s) { return s.getEnemy().name; }
std::string playerTitle(const Scene&) { return GameUtils::createTitleString(UserTeamInfo::shared()->getTitleInfo()); }
std::string enemyTitle(const Scene& s) { return s.getEnemy().title; }
std::string playerAbp(const Scene&) { return std::to_string(UserArenaInfo::shared()->arenaPoint); }
std::string enemyAbp(const Scene& s) {
    if (s.getEnemy().challenger) return GameScene::getText("ARENA_CHALLENGER_DATA");
    return std::to_string(s.getEnemy().arenaPoint);
}
std::string gainedAbp(const Scene& s) {
    return std::to_string(Scene::gainedAbp(*UserArenaBattleInfoList::shared(), ArenaUtils::getCurrentBattleCount(), s.isWon()));
}
std::string orbMax(const Scene&) {
    return "/ " + std::to_string(UserActionPointInfoList::shared()->getMaxArenaTicket());
}

// The frame of LAYER_GET_ABP has z -1 to lie below the pt picture at 0 on the same layer.
constexpr ArenaResultJudgeScene::SpriteRow kSprites[] = {
    {"input_panel", "battle_bg.png", Scene::LAYER_BACKGROUND, 0, 1, 1, 1, 0},
    {"result", "arena_result_title.png", Scene::LAYER_PLATES, 0.5f, 0.5f, 1, 1, 0},
    {"round", "arena_txt_round.png", Scene::LAYER_PLATES, 0.5f, 1, kRoundScale, kRoundScale, 0},
    {"get_abp_window", "arena_result_frame_abppt.png", Scene::LAYER_GET_ABP, 0.5f, 0.5f, 1, 1, -1},
    {"get_abp_pt", "arena_top_txt_pt.png", Scene::LAYER_GET_ABP, 0.5f, 0.5f, 1, 1, 0},
    {"result_me", "arena_battle_base_blue.png", Scene::LAYER_PLATES, 0, 1, 1, 1, 0},
    {"result_enemy", "arena_battle_base_red.png", Scene::LAYER_PLATES, 0, 1, 1, 1, 0},
    {"orb_icon", "arena_icon_orb.png", Scene::LAYER_CONTINUE, 0.5f, 0.5f, 1, 1, 0},
    {"abp_window_line", "list_plate_line.png", Scene::LAYER_ABP_WINDOW, 0, 1, kLineScaleX, 1, 0},
    {"abp_window_pt_mark", "arena_top_txt_pt.png", Scene::LAYER_ABP_WINDOW, 0, 1, 1, 1, 0},
    {"abp_window_get_abp_label", "c_label_arena_acquisitionabp.png", Scene::LAYER_ABP_WINDOW, 0, 1, 1, 1, 0},
    {"abp_window_base_abp_label", "c_label_arena_win_abp.png", Scene::LAYER_ABP_WINDOW, 0, 1, 1, 1, 0},
    {"abp_window_battle_turn_label", "c_label_arena_crushing_turn.png", Scene::LAYER_ABP_WINDOW, 0, 1, 1, 1, 0},
    {"abp_window_gyakuten_win_label", "c_label_arena_victory.png", Scene::LAYER_ABP_WINDOW, 0, 1, 1, 1, 0},
    {"abp_window_perfect_win_label", "c_label_arena_perfectwin.png", Scene::LAYER_ABP_WINDOW, 0, 1, 1, 1, 0},
    {"abp_window_consecutive_win_label", "c_label_arena_victories.png", Scene::LAYER_ABP_WINDOW, 0, 1, 1, 1, 0},
};

constexpr ArenaResultJudgeScene::TextRow kTexts[] = {
    {"result_label", Scene::LAYER_PLATES, 5, resultText},
    {"get_abp", Scene::LAYER_GET_ABP, 3, gainedAbp},
    {"name_me", Scene::LAYER_PLATES, 1, playerName},
    {"name_enemy", Scene::LAYER_PLATES, 1, enemyName},
    {"title_me", Scene::LAYER_PLATES, 1, playerTitle},
    {"title_enemy", Scene::LAYER_PLATES, 1, enemyTitle},
    {"ABP0_1_me", Scene::LAYER_PLATES, 3, playerAbp},
    {"ABP1_1_enemy", Scene::LAYER_PLATES, 3, enemyAbp},
    {"orb_max_num", Scene::LAYER_CONTINUE, 1, orbMax},
};

// runGoesOn and runIsOver are opposites, so a scene has either continue and retire or exit, but
// not both sets.
constexpr ArenaResultJudgeScene::ButtonRow kButtons[] = {
    {"btn_follow", "btn_square_sub1.png", "btn_square_sub2.png", "btn_square_sub_label_follow.png", Scene::LAYER_FOLLOW,
     &Scene::touchFollow, realPlayer},
    {"btn_continue", "btn_middle1.png", "btn_middle2.png", "btn_middle_label_continuebattle.png", Scene::LAYER_CONTINUE,
     &Scene::touchContinue, runGoesOn},
    {"btn_retire", "btn_middle_red1.png", "btn_middle2.png", "btn_middle_label_quit.png", Scene::LAYER_CONTINUE,
     &Scene::touchRetire, runGoesOn},
    {"btn_exit", "btn_middle1.png", "btn_middle2.png", "btn_middle_label_end.png", Scene::LAYER_EXIT, &Scene::touchExit,
     runIsOver},
    {"btn_abp_window_ok", "btn_middle1.png", "btn_middle2.png", "btn_middle_label_ok.png", Scene::LAYER_ABP_WINDOW,
     &Scene::touchAbpWindowOk, always},
};

// Entries only a run that goes on shows.
constexpr const char* kRunOnEntries[] = {"orb_icon", "orb_max_num"};

}  // namespace

// ---------------------------------------------------------------- the run's numbers

bool ArenaResultJudgeScene::isBattleEnd(const UserArenaBattleInfoList& run) {
    const std::vector<UserArenaBattleInfo>& records = run.getList();
    // An empty run counts as over, which also keeps back() off an empty list.
    if (records.empty()) return true;
    const UserArenaBattleInfo& last = records.back();
    // Only the last record decides: a result above 1 ends the run early, and reaching MAX_BATTLES
    // ends it whatever the result.
    return last.battleResult > 1 || last.battleCnt >= MAX_BATTLES;
}

// A win adds up battles 1 to the current one, a loss counts the current one alone. With 110, 120
// and 180 for three battles, battle 3 gives 410 when won and 180 when lost.
int ArenaResultJudgeScene::gainedAbp(const UserArenaBattleInfoList& run, int battle, bool won) {
    int sum = 0;
    for (int n = won ? 1 : battle; n <= battle; ++n) {
        // Summed by battle number: the list's own lookup would stand in the
        // first record for a battle it lacks.
        const UserArenaBattleInfo* record = recordOf(run, n);
        // Widened before the record's two values are added, so that this inner sum cannot overflow
        // before addHeld limits the total.
        if (record) sum = addHeld(sum, static_cast<long long>(record->arenaPoint) + record->arenaValue4);
    }
    return sum;
}

// Orbs are asked for first, so gems are offered only when no orb is left. JOIN_NONE has no dialog
// of its own, which sends createDialog to its notice.
int ArenaResultJudgeScene::checkJoinState() {
    if (UserActionPointInfoList::shared()->getArenaTicket() > 0) return JOIN_ORB;
    if (UserDiamondInfoList::shared()->getDiaCnt() > 0) return JOIN_DIA;
    return JOIN_NONE;
}

// ---------------------------------------------------------------- stages

ArenaResultJudgeScene::ArenaResultJudgeScene() : GameScene(SUB_HEADER_LAYER) {
    setName("ArenaResultJudgeScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(NEXT_ENEMY_SCENE_ID);
}

ArenaResultJudgeScene::~ArenaResultJudgeScene() {
    // Either player is empty when its layout entry was not built.
    for (RefPtr<SSAnime>* player : {&_playerAnime, &_enemyAnime}) {
        if (!*player) continue;
        // Taken off the shared list and its parent while the reference still holds it; the reset
        // comes last because the pointer is needed for both steps.
        SSAnimeList::shared()->removeAnime(player->get());
        (*player)->removeFromParent();
        player->reset();
    }
    // The state keeps a plain pointer: it must not outlive the list.
    const BattleState* state = BattleState::shared();
    // Cleared only while it is still this scene's list: another list may have been registered by
    // the time this scene is destroyed, and that one must stay.
    if (_players && state->getPlayerPartyList() == _players.get())
        BattleState::shared()->setPlayerPartyList(nullptr);
}

void ArenaResultJudgeScene::loadFiles() {
    for (const char* sheet : {"arena", "battle", "colorlabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void ArenaResultJudgeScene::initialize() {
    stopSe();
    playBgm(ARENA_BGM);
    clearWorkLayer();
    showHeader(-1, false);
    showFooter(-1, false);
    // The outcome is read before the layouts are loaded, because the builders choose buttons,
    // labels and animations by _enemy, _won and _runOver. Read later, they would draw from the
    // members' initial values.
    const int battle = ArenaUtils::getCurrentBattleCount();
    _enemy = ArenaUtils::searchEnemy(battle);
    _won = ArenaUtils::isWinWithRound(battle);
    _runOver = isBattleEnd(*UserArenaBattleInfoList::shared());
    for (const char* group : {"unit", "dungeon", "effectSS"}) GameUtils::groupBindCpkAsync(group, false);
    GameUtils::groupBindWait();
    setBaseLayerArena();
    if (_won) {
        // After a win these layers wait behind the ABP window until touchAbpWindowOk shows them.
        // After a loss there is no count, so the window is hidden instead and the others stay as
        // they are.
        for (int layer : {LAYER_GET_ABP, LAYER_FOLLOW, LAYER_EXIT, LAYER_CONTINUE}) showLayer(layer, false);
        prepareAbpWindow();
    } else {
        showLayer(LAYER_ABP_WINDOW, false);
    }
    loadLayout(LAYOUT_FILE);
    loadLayout(BATTLE_LAYOUT_FILE);
    buildPalyerParty();
    buildRegistDialogList();
    ENGINE_LOGI(kTag, "battle %d %s, run %s, %d ABP gained", battle, _won ? "won" : "lost",
                _runOver ? "over" : "goes on", gainedAbp(*UserArenaBattleInfoList::shared(), battle, _won));
}

// Visible and active change together, so a hidden layer is not left active with its buttons.
void ArenaResultJudgeScene::showLayer(int layer, bool shown) {
    setLayerVisible(layer, shown);
    setLayerActive(layer, shown);
}

// ---------------------------------------------------------------- layout entries

const std::map<std::string, ArenaResultJudgeScene::Builder>& ArenaResultJudgeScene::builders() {
    // Filled on the first call and shared by all instances. It holds member function pointers
    // only, nothing of a particular scene.
    static const std::map<std::string, Builder> table = [] {
        std::map<std::string, Builder> rows = {
            {"round_num", &ArenaResultJudgeScene::buildRoundNum},
            {"icon_me", &ArenaResultJudgeScene::buildIcon},
            {"icon_enemy", &ArenaResultJudgeScene::buildIcon},
            {"win_me", &ArenaResultJudgeScene::buildWinLose},
            {"win_enemy", &ArenaResultJudgeScene::buildWinLose},
            {"next_first_turn", &ArenaResultJudgeScene::buildNextFirstTurn},
            {"orb_current_num", &ArenaResultJudgeScene::buildOrbCurrent},
            {"abp_window", &ArenaResultJudgeScene::buildAbpWindow},
        };
        // Assigned by name, so a row here would replace a builder listed above under the same
        // entry; the names have to be distinct across all the tables.
        for (const SpriteRow& row : kSprites) rows[row.entry] = &ArenaResultJudgeScene::buildSprite;
        for (const TextRow& row : kTexts) rows[row.entry] = &ArenaResultJudgeScene::buildText;
        for (const ButtonRow& row : kButtons) rows[row.entry] = &ArenaResultJudgeScene::buildButton;
        rows["abp_window_get_abp"] = &ArenaResultJudgeScene::buildAbpNumber;
        // The names come from labelOf, the same call updateAbpWindow uses to find the labels
        // again.
        for (int c = 0; c < ArenaAbpCount::CATEGORIES; ++c)
            rows[ArenaAbpCount::labelOf(static_cast<ArenaAbpCount::Category>(c))] = &ArenaResultJudgeScene::buildAbpNumber;
        return rows;
    }();
    return table;
}

void ArenaResultJudgeScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Every entry is cached, even one without a builder, and this must come before the lookup two
    // lines down, which reads the position back.
    setCacheLayout(control);
    const auto row = builders().find(control->name);
    const LayoutCache* at = getCacheLayout(control->name);
    if (row == builders().end() || !at) return;
    // Covers the entries drawn from the plain tables. The other parts of a continuing run check
    // for themselves: buildOrbCurrent and buildNextFirstTurn test _runOver, and the buttons use
    // their shown function.
    if (_runOver)
        for (const char* entry : kRunOnEntries)
            if (control->name == entry) return;
    (this->*(row->second))(control->name, *at);
}

StringLabel* ArenaResultJudgeScene::label(int layer, const std::string& name, const LayoutCache& at,
                                          const std::string& text, int align, const char* font) {
    // The face for this label only; the block's end restores the active one.
    UserFontSetting::CSetting face(font);
    // Group and name are the key getLabel searches by, which is how the counts reach their labels
    // later. A null result is passed on, and those updates skip a missing label.
    StringLabel* made = getCacheStringLabel(layer, kGroup, name, text, kWhite, align, at.id);
    if (made) made->setUIPosition(layer, at.rect.origin.x, at.rect.origin.y);
    return made;
}

void ArenaResultJudgeScene::buildSprite(const std::string& name, const LayoutCache& at) {
    for (const SpriteRow& row : kSprites) {
        // An entry that already has its sprite is passed over, so loading it twice does not draw
        // it twice.
        if (name != row.entry || getCacheSprite(kGroup, name)) continue;
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(row.frame);
        if (!sprite) {
            ENGINE_LOGW(kTag, "no sprite frame %s", row.frame);
            return;
        }
        sprite->setAnchorPoint(Vec2(row.anchorX, row.anchorY));
        sprite->setScaleX(row.scaleX);
        sprite->setScaleY(row.scaleY);
        LayerManager::getInstance()->addChild(row.layer, row.z, sprite);
        sprite->setPositionUI(at.rect.origin.x, at.rect.origin.y);
        setCacheSprite(kGroup, name, sprite);
    }
}

void ArenaResultJudgeScene::buildText(const std::string& name, const LayoutCache& at) {
    for (const TextRow& row : kTexts)
        if (name == row.entry) label(row.layer, name, at, row.text(*this), row.align, FONT_NAME);
}

void ArenaResultJudgeScene::buildButton(const std::string& name, const LayoutCache& at) {
    for (const ButtonRow& row : kButtons) {
        // The condition is tested once, at building; a button left out here does not appear later
        // by itself.
        if (name != row.entry || !row.shown(*this) || getCacheSpriteButton(kGroup, name)) continue;
        // The callback keeps the member pointer and the bare scene pointer, so it may run only
        // while the scene exists.
        auto tap = row.tap;
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            row.layer, at.rect.origin.x, at.rect.origin.y, row.normal, row.label, row.pressed, row.label,
            [this, tap] { (this->*tap)(); });
        if (!button) {
            ENGINE_LOGW(kTag, "no button frames for %s", row.entry);
            return;
        }
        setCacheSpriteButton(kGroup, name, button);
        // A player already among the friends is not followed again.
        if (name == "btn_follow" && FriendInfoList::shared()->getObjectWithFriendID(_enemy.opponentText))
            setFollowEnabled(false);
    }
}

void ArenaResultJudgeScene::buildRoundNum(const std::string& name, const LayoutCache& at) {
    // The battle number is part of the frame name: battle 3 asks for round_3.png.
    const std::string frame = "round_" + std::to_string(ArenaUtils::getCurrentBattleCount()) + ".png";
    if (GameSprite* sprite = GraphicUtils::drawGameImage(frame, LAYER_PLATES, true, at.rect.origin.x, at.rect.origin.y, 0))
        setCacheSprite(kGroup, name, sprite);
}

void ArenaResultJudgeScene::buildIcon(const std::string& name, const LayoutCache&) {
    const bool enemy = name == "icon_enemy";
    int unitId = _enemy.leaderUnitId;
    if (!enemy) {
        // The player's leader is looked up under battle count 0, not under the current battle.
        // Without one the thumbnail is asked for with unit id 0.
        const UserArenaBattleUnitInfo* leader = UserArenaBattleUnitInfoList::shared()->findLeaderUnitByBattleCnt(0);
        unitId = leader ? leader->unitID : 0;
    }
    const UiUtils::SpriteList sprites = UiUtils::createBattleUnitThumbnail(this, LAYER_PLATES, name, unitId, 1.0f);
    if (!enemy) return;
    // Only the enemy's icon is mirrored.
    for (GameSprite* sprite : sprites) sprite->setFlippedX(true);
}

void ArenaResultJudgeScene::buildWinLose(const std::string& name, const LayoutCache& at) {
    const bool enemy = name == "win_enemy";
    // One flag serves both sides: with _won set the player's entry plays the win animation and the
    // enemy's the lose one, and the other way round otherwise.
    const bool wins = enemy ? !_won : _won;
    // The animation is placed at the middle of the entry's rectangle: x 100 with width 80 gives
    // 140.
    const float x = at.rect.origin.x + at.rect.size.width / 2, y = at.rect.origin.y + at.rect.size.height / 2;
    SSAnime* player = playAnime(wins ? "arena_win_s/anime" : "arena_lose_s/anime", x, y);
    (enemy ? _enemyAnime : _playerAnime) = player;
}

SSAnime* ArenaResultJudgeScene::playAnime(const std::string& anime, float x, float y) {
    // Loops until the scene goes.
    return GameUtils::createEffectSpriteStudio(TEXT_FILE, anime, x, y, LAYER_PLATES, kAnimeOrder, 0);
}

void ArenaResultJudgeScene::buildNextFirstTurn(const std::string& name, const LayoutCache& at) {
    if (_runOver) return;
    const UserArenaBattleInfo* last = UserArenaBattleInfoList::shared()->getList().empty()
                                          ? nullptr
                                          : &UserArenaBattleInfoList::shared()->getList().back();
    // The last record's flag chooses the label; with no record at all the second one is shown.
    const bool first = last && last->arenaFlag1;
    const char* frame = first ? "c_label_yellow20_next_time_betting_first.png" : "c_label_blue20_next_time_post_attack.png";
    if (GameSprite* sprite = GraphicUtils::drawGameImage(frame, LAYER_CONTINUE, false, at.rect.origin.x, at.rect.origin.y, 0))
        setCacheSprite(kGroup, name, sprite);
}

void ArenaResultJudgeScene::buildOrbCurrent(const std::string& name, const LayoutCache& at) {
    if (_runOver) return;
    // Made empty and filled by the next call, so text and colour are worked out in one place, the
    // one updateEvent uses too.
    label(LAYER_CONTINUE, name, at, "", 3, ORB_FONT_NAME);
    updateOrbCurrentNum();
}

void ArenaResultJudgeScene::buildAbpWindow(const std::string&, const LayoutCache& at) {
    // Sized to the whole screen rather than to the entry, and drawn before the window itself.
    GraphicUtils::fillRect(LAYER_ABP_WINDOW, 0, 0, kScreenWidth, kScreenHeight, kBlack, -1, ABP_WINDOW_OPACITY);
    GraphicUtils::drawSystemWindow(LAYER_ABP_WINDOW, &at, Vec2(), false);
}

void ArenaResultJudgeScene::buildAbpNumber(const std::string& name, const LayoutCache& at) {
    // The starting text; updateAbpWindow replaces it for the categories that count, the rest keep
    // this 0.
    label(LAYER_ABP_WINDOW, name, at, "0", 3, FONT_NAME);
}

StringLabel* ArenaResultJudgeScene::getLabel(const std::string& entry) const {
    return getCacheStringLabel(kGroup, entry);
}

SpriteButton* ArenaResultJudgeScene::getButton(const std::string& entry) const {
    return getCacheSpriteButton(kGroup, entry);
}

// ---------------------------------------------------------------- the ABP window

void ArenaResultJudgeScene::prepareAbpWindow() {
    const std::vector<UserArenaBattleInfo>& run = UserArenaBattleInfoList::shared()->getList();
    if (run.empty()) return;
    // The window breaks down the last record only, whereas the get_abp text adds up the battles so
    // far after a win.
    _abp.read(run.back().pointDetailText, run.back().arenaPoint);
    _abp.schedule();
}

void ArenaResultJudgeScene::updateAbpWindow() {
    for (int c = 0; c < ArenaAbpCount::CATEGORIES; ++c) {
        const auto category = static_cast<ArenaAbpCount::Category>(c);
        // A category without a start time above 0 is left alone and goes on showing what it was
        // built with.
        if (!(_abp.getStartTime(category) > 0)) continue;
        if (StringLabel* shown = getLabel(ArenaAbpCount::labelOf(category))) {
            const std::string text = std::to_string(_abp.getShown(category));
            // This runs each frame after a win, so the label is changed only when its figure
            // differs.
            if (shown->getString() != text) shown->changeString(text);
        }
    }
    if (StringLabel* total = getLabel("abp_window_get_abp")) {
        const std::string text = std::to_string(_abp.getShownTotal());
        if (total->getString() != text) total->changeString(text);
    }
}

void ArenaResultJudgeScene::touchAbpWindowOk() {
    if (_left || !_won) return;
    playOkSe();
    // The first tap during the count only jumps to the final figures, and the window stays so they
    // can be read; the next tap closes it.
    if (_abp.isCounting()) {
        _abp.finish();
        updateAbpWindow();
        return;
    }
    showLayer(LAYER_ABP_WINDOW, false);
    showLayer(LAYER_GET_ABP, true);
    showLayer(LAYER_FOLLOW, true);
    // The same flag decided which buttons were built, so the layer shown is the one that has them.
    showLayer(_runOver ? LAYER_EXIT : LAYER_CONTINUE, true);
}

// ---------------------------------------------------------------- frame

void ArenaResultJudgeScene::updateEvent() {
    if (_won) {
        // The count moves on before the labels are refreshed, so they show this frame's value.
        _abp.advance(getDeltaTime());
        updateAbpWindow();
    }
    updateFollow();
    // Once the run is over there is no orb count on screen, so neither the timer nor the label is
    // driven from here.
    if (!_runOver) {
        UserActionPointInfoList::shared()->decArenaTicketRestTimer();
        updateOrbCurrentNum();
    }
}

void ArenaResultJudgeScene::updateOrbCurrentNum() {
    StringLabel* count = getLabel("orb_current_num");
    // No label exists before its entry is built, or when the run is over.
    if (!count) return;
    const UserActionPointInfoList* points = UserActionPointInfoList::shared();
    const int current = points->getArenaTicket(), max = points->getMaxArenaTicket();
    const std::string text = std::to_string(current);
    if (count->getString() != text) count->changeString(text);
    // The colour depends on the maximum as well, so it is set even when the number has not
    // changed.
    count->setColor(getPossessionColor(current, max));
}

// ---------------------------------------------------------------- the party

void ArenaResultJudgeScene::buildPalyerParty() {
    auto* party = new PlayerParty();
    _players = adoptRef(new PlayerPartyList());
    _players->initialize(this);
    // Order matters from here on: the list is registered, the party entered and added, the saved
    // state restored, and only then are the panels created, so that they start from the restored
    // party.
    BattleState::shared()->setPlayerPartyList(_players.get());
    party->entryArena(true);
    _players->addBattleParty(party);
    const std::vector<UserArenaBattleInfo>& run = UserArenaBattleInfoList::shared()->getList();
    // An empty run has nothing to restore. A failed restore is only logged, and the panels are
    // built all the same.
    if (!run.empty() && !SuspendManager::shared()->restartArena(run.back().arenaText4))
        ENGINE_LOGW(kTag, "battle %d: the party state did not restore; the panels show the party whole",
                    run.back().battleCnt);
    party->createPanelManager(this);
    party->updateXqbGaugeValid();
    for (BattleUnit* unit : party->getBattleUnitList()) {
        unit->initTurn();
        unit->updateStateIcon();
    }
}

// ---------------------------------------------------------------- continue, retire, exit

void ArenaResultJudgeScene::buildRegistDialogList() {
    // Both maps use _joinState as key and leave out JOIN_NONE. createDialog runs the entry it
    // finds in the first, while confirmAnswerYes asks the second only whether there is an entry.
    _dialogMap = {{JOIN_ORB, [this] { createConfirmDialog(); }},
                  {JOIN_DIA, [this] { createUseDiaDialog(); }},
                  {JOIN_RETIRE, [this] { createRetireDialog(); }}};
    _actionMap = {{JOIN_ORB, [this] { battleContinue(); }},
                  {JOIN_DIA, [this] { useDia(); }},
                  {JOIN_RETIRE, [this] { retire(); }}};
}

void ArenaResultJudgeScene::createDialog() {
    const auto dialog = _dialogMap.find(_joinState);
    if (dialog != _dialogMap.end()) {
        dialog->second();
        return;
    }
    // Neither an orb nor gems: the entry's notice rather than a tap left unanswered.
    changeNoticeScene(ArenaTopScene::NOTICE_NO_ORB, getText(ArenaTopScene::NO_ORB_TEXT), true, std::string());
}

void ArenaResultJudgeScene::createConfirmDialog() {
    ParamList::shared()->setValue("count", 1);
    changeConfirmScene(CONFIRM_NEXT, getText("ARENA_NEXT_BATTLE_CONFIRM"));
}

void ArenaResultJudgeScene::createUseDiaDialog() {
    const DefineMstList* define = DefineMstList::shared();
    // The price shown comes from the same getter that actOnConfirm uses for the purchase, so the
    // two agree.
    ParamList::shared()->setValue("coin", int(define->getRecoverArenaOrbDiaCnt()));
    ParamList::shared()->setValue("recover_count", int(define->getDefaultArenaOrbCnt()));
    changeConfirmScene(CONFIRM_USE_DIA, getText("ARENA_SHORTAGE_FIGHT_TITLE"), getText("ARENA_SHORTAGE_FIGHT_TEXT"), true,
                       "btn_middle_label_recovery.png", "btn_middle_label_recovery.png", "btn_middle_label_return.png",
                       "btn_middle_label_return.png");
}

void ArenaResultJudgeScene::createRetireDialog() { changeConfirmScene(CONFIRM_RETIRE, getText("ARENA_EXIT_CONFIRM")); }

void ArenaResultJudgeScene::touchContinue() {
    if (_left || _runOver) return;
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    playOkSe();
    // Worked out at each tap, not once at the start, because the ticket timer runs and gems can be
    // spent while the scene is open.
    _joinState = checkJoinState();
    createDialog();
}

void ArenaResultJudgeScene::touchRetire() {
    if (_left || _runOver) return;
    playOkSe();
    // Retiring uses the same dialog path as continuing, with a fixed state in place of a check for
    // orbs or gems.
    _joinState = JOIN_RETIRE;
    createDialog();
}

void ArenaResultJudgeScene::touchExit() {
    if (_left || !_runOver) return;
    // Set before the scene change, since the tap handlers test it and ignore whatever is tapped
    // afterwards.
    _left = true;
    playOkSe();
    changeScene(ROUND_RESULT_SCENE_ID);
}

// Only notes the answer. The scene change or the request waits for onSceneVisible, when this scene
// is in front again; an id of -1 means nothing is waiting.
void ArenaResultJudgeScene::confirmAnswerYes(int id) {
    if (_actionMap.count(_joinState)) _confirmId = id;
}

void ArenaResultJudgeScene::confirmAnswerNo(int) { playCancelSe(); }

void ArenaResultJudgeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    if (_confirmId == -1) return;
    const int id = _confirmId;
    // Cleared before acting: the scene also becomes visible after other notices, and a kept id
    // would repeat the purchase or the change.
    _confirmId = -1;
    actOnConfirm(id);
}

void ArenaResultJudgeScene::actOnConfirm(int id) {
    if (id == CONFIRM_NEXT) {
        _left = true;
        playOkSe();
        changeScene(NEXT_ENEMY_SCENE_ID);
    } else if (id == CONFIRM_USE_DIA) {
        playOkSe();
        // The request is created without arguments, so what to buy and for how much has to be in
        // ShopUseInfo beforehand. _left stays false in this branch, unlike in the other two: the
        // scene remains, and the player taps continue again afterwards.
        ShopUseInfo* use = ShopUseInfo::shared();
        use->setUseType(SHOP_USE_ORB);
        use->setAmount(int(DefineMstList::shared()->getRecoverArenaOrbDiaCnt()));
        use->setSubAmount(0);
        accessPhp(new ShopUseRequest());
    } else if (id == CONFIRM_RETIRE) {
        _left = true;
        playOkSe();
        changeScene(ROUND_RESULT_SCENE_ID);
    }
}

// ---------------------------------------------------------------- follow

void ArenaResultJudgeScene::touchFollow() {
    SpriteButton* button = getButton("btn_follow");
    // Stops a tap while a follow is under way, for a challenger, or on a disabled button. A
    // missing button does not stop it.
    if (_left || _followSent || _enemy.challenger || (button && !button->getIsEnable())) return;
    playOkSe();
    const FriendInfoList* friends = FriendInfoList::shared();
    // Friends and follows share one limit: with a maximum of 50, 30 and 20 are refused, 30 and 19
    // pass.
    if (friends->getCountFriend() + friends->getCountFollow() >= UserTeamInfo::shared()->getMaxFriendCnt()) {
        changeNoticeScene(NOTICE_FRIEND_LIMIT, getText("FRIEND_FOLLOW_NOT_FOLLOW"), true, std::string());
        return;
    }
    // The friend id is what the follow names on the wire.
    UserState::shared()->setSelectFriendID(_enemy.opponentText);
    // Both flags are reset for each try, so the outcome of an earlier follow cannot settle this
    // one.
    _followReplied = false;
    _followSucceeded = false;
    _followSent = true;
    auto* request = new FriendApplyRequest();
    // Read before the request is handed over; afterwards only the id is kept, to recognise the
    // reply.
    _followRequestId = request->getRequestID();
    accessPhp(request);
}

bool ArenaResultJudgeScene::checkConnectResult() {
    // The base check runs for every reply and its answer is returned unchanged, so the follow only
    // listens in.
    const bool usable = GameScene::checkConnectResult();
    BaseRequest* request = HttpConnector::shared()->getRequest();
    // Orb purchases come through the same connector; comparing ids keeps their reply from being
    // taken for the follow's.
    if (_followSent && request && request->getRequestID() == _followRequestId) {
        _followReplied = true;
        _followSucceeded = usable && !HttpConnector::shared()->isError();
    }
    return usable;
}

void ArenaResultJudgeScene::updateFollow() {
    // Waits until the connection is finished. The follow is then settled once, and clearing
    // _followSent lets a failed one be tried again.
    if (!_followSent || isConnect()) return;
    _followSent = false;
    // Done only when the server took it: a refused or lost follow leaves the
    // button to try again.
    if (!_followReplied || !_followSucceeded) {
        ENGINE_LOGW(kTag, "the follow was not taken: the button stays");
        return;
    }
    // The button is not disabled here but in noticeOK, when this notice is closed.
    changeNoticeScene(NOTICE_FOLLOW_FINISH, getText("FOLLOW_FINISH"), true, std::string());
}

void ArenaResultJudgeScene::setFollowEnabled(bool enabled) {
    // There is no button for a challenger, nor before the layout entry is built.
    if (SpriteButton* button = getButton("btn_follow")) button->setIsEnable(enabled);
}

void ArenaResultJudgeScene::noticeOK(int id) {
    // The base class handles every id first. Of this scene's notices only the finished follow
    // disables the button; the one about the friend limit leaves it usable.
    GameScene::noticeOK(id);
    if (id == NOTICE_FOLLOW_FINISH) setFollowEnabled(false);
}
