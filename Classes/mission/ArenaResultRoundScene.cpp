/*
 * Shows the closing screen of an arena run, matching layout entries by name to builder methods
 * that draw the player's panel and one line per battle. The line count taken in initialize bounds
 * the building, the sliding and the sums alike. Once the player's panel has come to rest,
 * updateEvent starts the lines sliding in, and each one ends in arriveLine, which plays effects at
 * the anchor stored while the opponent's icon was built. Leaving reads the drops out of the shared
 * run list, clears it and changes to the next scene.
 */
#include "mission/ArenaResultRoundScene.h"

#include <algorithm>
#include <climits>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "mission/MissionResultDropScene.h"
#include "player/ArenaInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/MissionRequests.h"
#include "rules/ArenaUtils.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ArenaResultRound";
constexpr const char* kGroup = "arena_round";
const Color3B kWhite(255, 255, 255);
constexpr float kWinLoseScale = 0.7f;
constexpr float kLightOffsetX = 360;
constexpr int kLightOrder = 100;
constexpr int kDownOrder = 1000;
constexpr int kCoverOrder = 100;
constexpr int kCoverOpacity = 150;

// The line entries: the name before the battle number.
constexpr const char* kLinePrefixes[] = {"enemy_line_", "enemy_round_", "enemy_win_lose_", "enemy_icon_",
                                         "enemy_name_", "enemy_title_icon_", "enemy_title_"};

// Matches the record's own battle number, not its place in the list. A number without a record
// gives null, so callers must check; of two records with the same number the first counts.
const UserArenaBattleInfo* recordOf(const UserArenaBattleInfoList& run, int battle) {
    for (const UserArenaBattleInfo& record : run.getList())
        if (record.battleCnt == battle) return &record;
    return nullptr;
}

// Caps the count at MAX_LINES, the highest entry number builders() registers: 7 records give 5, an
// empty run gives 0.
int lineCountOf(const UserArenaBattleInfoList& run) {
    return std::min(static_cast<int>(run.getList().size()), ArenaResultRoundScene::MAX_LINES);
}

}  // namespace

// A picture of the player's panel or the title: frame, layer, anchored at its centre.
struct ArenaResultRoundScene::SpriteRow {
    const char* entry;
    const char* frame;
    int layer;
    bool centred;
};

// A text: layer, alignment code and what it reads.
struct ArenaResultRoundScene::TextRow {
    const char* entry;
    int layer;
    int align;
    std::string (*text)(const ArenaResultRoundScene&);
};

namespace {

using Scene = ArenaResultRoundScene;

std::string resultText(const Scene&) { return GameScene::getText("ARENA_RESULT"); }
std::string playerName(const Scene&) { return UserInfo::shared()->getHandleName(); }
std::string playerTitle(const Scene&) { return GameUtils::createTitleString(UserTeamInfo::shared()->getTitleInfo()); }
std::string playerAbp(const Scene&) { return std::to_string(UserArenaInfo::shared()->arenaPoint); }
std::string playerWinLose(const Scene&) {
    const UserArenaInfo* info = UserArenaInfo::shared();
    return Scene::makeWinLoseText(info->winCnt, info->battleCnt);
}
std::string playerStreak(const Scene&) {
    return std::to_string(UserArenaInfo::shared()->consecutiveWinCnt) + GameScene::getText("ARENA_CONSECUTIVE_WIN_UNIT");
}
// Sums only the battles that have a line, so the line count must be set before this label is
// built.
std::string playerGained(const Scene& s) {
    return std::to_string(Scene::gainedAbp(*UserArenaBattleInfoList::shared(), s.getLineCount()));
}

// Each entry name is used twice: builders() registers it, and buildSprite searches for it again to
// find the frame and layer. A further picture of this kind needs only a row here; kTexts works the
// same way with buildText.
constexpr ArenaResultRoundScene::SpriteRow kSprites[] = {
    {"result", "arena_result_title.png", Scene::LAYER_TITLE, true},
    {"panel", "arena_result_frame_top.png", Scene::LAYER_PLAYER, true},
    {"round_bg", "arena_result_uniticon_free.png", Scene::LAYER_PLAYER, false},
};

constexpr ArenaResultRoundScene::TextRow kTexts[] = {
    {"result_label", Scene::LAYER_TITLE, 2, resultText},
    {"player_name", Scene::LAYER_PLAYER, 1, playerName},
    {"player_title", Scene::LAYER_PLAYER, 1, playerTitle},
    {"player_abp", Scene::LAYER_PLAYER, 3, playerAbp},
    {"player_win_lose", Scene::LAYER_PLAYER, 1, playerWinLose},
    {"player_consecutive_win", Scene::LAYER_PLAYER, 1, playerStreak},
    {"player_get_abp", Scene::LAYER_PLAYER, 3, playerGained},
};

}  // namespace

// ---------------------------------------------------------------- the run's texts and drops

std::string ArenaResultRoundScene::collectDrops(const UserArenaBattleInfoList& run, int lines) {
    std::string drops;
    for (int n = 1; n <= lines; ++n) {
        const UserArenaBattleInfo* record = recordOf(run, n);
        // Only result 1 counts as a win. A lost battle, a missing record or an empty drop text
        // adds nothing.
        if (!record || record->battleResult != 1 || record->dropInfoText.empty()) continue;
        const std::vector<std::string> parts = CommonUtils::split(record->dropInfoText, ",");
        // The trailing comma stays: won battles with "1,20" and "3,40" give "20,40,". When no
        // battle adds a piece the text stays empty, which touchBackPressed takes as no drops.
        if (parts.size() >= 2) drops += parts[1] + ",";
    }
    return drops;
}

int ArenaResultRoundScene::gainedAbp(const UserArenaBattleInfoList& run, int lines) {
    // The sum is kept in a wider type and clamped at the end, so it cannot overflow an int on the
    // way: 2,000,000,000 plus 500,000,000 comes out as 2147483647.
    long long sum = 0;
    for (int n = 1; n <= lines; ++n)
        if (const UserArenaBattleInfo* record = recordOf(run, n))
            sum += static_cast<long long>(record->arenaPoint) + record->arenaValue4;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

std::string ArenaResultRoundScene::makeWinLoseText(int wins, int battles) {
    std::string text;
    if (wins > 0) text += std::to_string(wins) + getText("ARENA_WIN_UNIT");
    // Losses are the battles less the wins: 3 wins of 5 give both parts, 5 of 5 only the wins, and
    // 0 of 0 an empty text.
    if (battles - wins > 0) text += std::to_string(battles - wins) + getText("ARENA_LOSE_UNIT");
    return text;
}

// ---------------------------------------------------------------- stages

ArenaResultRoundScene::ArenaResultRoundScene() : MissionResultBaseScene(SCENE_ID) {
    setName("ArenaResultRoundScene");
    setHeaderActionPointType(ARENA_ORB_KIND);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

ArenaResultRoundScene::~ArenaResultRoundScene() {
    // A line that never arrived holds empty references and is passed over. For the others reset
    // comes last, because removing the player from the shared list and from its parent still needs
    // the pointer.
    for (auto& [index, line] : _anchors) {
        for (RefPtr<SSAnime>* player : {&line.light, &line.down}) {
            if (!*player) continue;
            SSAnimeList::shared()->removeAnime(player->get());
            (*player)->removeFromParent();
            player->reset();
        }
    }
}

void ArenaResultRoundScene::initConnect() {
    setUseConnectScene(true);
    // The body names the last record's battle, 1 for a run without one.
    accessPhp(new ArenaEndRequest());
}

void ArenaResultRoundScene::loadFiles() {
    for (const char* sheet : {"arena", "battle"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    setLoadingFilesFlg(false);
}

void ArenaResultRoundScene::initialize() {
    clearWorkLayer();
    showHeader(0, false);
    showFooter(-1, false);
    // All three groups are requested first and then waited for once, before any entry of the
    // layout is loaded.
    for (const char* group : {"unit", "dungeon", "effectSS"}) GameUtils::groupBindCpkAsync(group, false);
    GameUtils::groupBindWait();
    setBaseLayerArena();
    // Must be set before loadLayout: buildLineEntry drops every entry numbered above it, so at 0
    // no line would be drawn.
    _lineCount = lineCountOf(*UserArenaBattleInfoList::shared());
    // The line layers stay hidden until startLines has moved them to the right edge. Left visible,
    // the lines would show at their final places before sliding in.
    for (int i = 0; i < _lineCount; ++i) {
        setLayerVisible(LAYER_LINE_FIRST + i, false);
        setLayerActive(LAYER_LINE_FIRST + i, false);
    }
    loadLayout(LAYOUT_FILE);
    ENGINE_LOGI(kTag, "the run ends after %d battles, %d ABP gained", _lineCount,
                gainedAbp(*UserArenaBattleInfoList::shared(), _lineCount));
}

// ---------------------------------------------------------------- layout entries

const std::map<std::string, ArenaResultRoundScene::Builder>& ArenaResultRoundScene::builders() {
    // Built on the first call and shared by all instances, so it holds member pointers that
    // setLayoutControl applies to the current scene.
    static const std::map<std::string, Builder> table = [] {
        std::map<std::string, Builder> rows = {
            {"player_icon", &ArenaResultRoundScene::buildPlayerIcon},
            {"btn_next", &ArenaResultRoundScene::buildNextButton},
        };
        for (const SpriteRow& row : kSprites) rows[row.entry] = &ArenaResultRoundScene::buildSprite;
        for (const TextRow& row : kTexts) rows[row.entry] = &ArenaResultRoundScene::buildText;
        // Seven prefixes with the numbers 1 to 5 give 35 names, from "enemy_line_1" to
        // "enemy_title_5". They are registered whatever the length of the run.
        for (const char* prefix : kLinePrefixes)
            for (int n = 1; n <= MAX_LINES; ++n) rows[prefix + std::to_string(n)] = &ArenaResultRoundScene::buildLineEntry;
        return rows;
    }();
    return table;
}

void ArenaResultRoundScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // The entry is cached before anything else because getCacheLayout reads its position back from
    // there. A name without a builder is still cached but draws nothing.
    setCacheLayout(control);
    const auto row = builders().find(control->name);
    const LayoutCache* at = getCacheLayout(control->name);
    if (row != builders().end() && at) (this->*(row->second))(control->name, *at);
}

void ArenaResultRoundScene::drawLabel(int layer, const std::string& name, const LayoutCache& at,
                                      const std::string& text, int align) {
    // Recorded before the label is made, so getEntryText answers even if no label comes back.
    _texts[name] = text;
    // The heavy face for this label only; the block's end restores the active one.
    UserFontSetting::CSetting face(FONT_NAME);
    StringLabel* made = getCacheStringLabel(layer, kGroup, name, text, kWhite, align, at.id);
    if (made) made->setUIPosition(layer, at.rect.origin.x, at.rect.origin.y);
}

void ArenaResultRoundScene::buildSprite(const std::string& name, const LayoutCache& at) {
    for (const SpriteRow& row : kSprites)
        if (name == row.entry)
            GraphicUtils::drawGameImage(row.frame, row.layer, row.centred, at.rect.origin.x, at.rect.origin.y, 0);
}

void ArenaResultRoundScene::buildText(const std::string& name, const LayoutCache& at) {
    // The text function runs once, while the entry is being built; nothing in this scene refreshes
    // the label if the player's data changes later.
    for (const TextRow& row : kTexts)
        if (name == row.entry) drawLabel(row.layer, name, at, row.text(*this), row.align);
}

void ArenaResultRoundScene::buildPlayerIcon(const std::string& name, const LayoutCache&) {
    // Battle number 0 stands for the player's own side here, while opponents are looked up from 1
    // upwards. Without a leader the thumbnail is asked for with unit id 0.
    const UserArenaBattleUnitInfo* leader = UserArenaBattleUnitInfoList::shared()->findLeaderUnitByBattleCnt(0);
    UiUtils::createBattleUnitThumbnail(this, LAYER_PLAYER, name, leader ? leader->unitID : 0, 1.0f);
}

void ArenaResultRoundScene::buildNextButton(const std::string& name, const LayoutCache& at) {
    // A button already cached is kept, so a repeated layout entry does not put a second one under
    // the same tag.
    if (getCacheSpriteButton(kGroup, name)) return;
    SpriteButton* button =
        SpriteButton::createWithSpriteFrameName(LAYER_TITLE, at.rect.origin.x, at.rect.origin.y, NEXT_BUTTON_TAG,
                                                "btn_middle1.png", "btn_middle_label_next.png", "btn_middle2.png",
                                                "btn_middle_label_next.png");
    if (!button) {
        ENGINE_LOGW(kTag, "no frames for the next button");
        return;
    }
    setCacheSpriteButton(kGroup, name, button);
    setNextResultBg(button);
}

void ArenaResultRoundScene::buildLineEntry(const std::string& name, const LayoutCache& at) {
    // The battle number is the name's last character (1 to 5).
    const int n = name.back() - '0';
    // In a run of 3 battles "enemy_name_4" gives n = 4 and is dropped. The lower bound turns away
    // a name ending in "0" or in a character that sorts before the digits.
    if (n < 1 || n > _lineCount) return;
    // Each battle has a layer to itself so that startLines can slide the whole line as one: battle
    // 1 uses layer 53, battle 5 layer 57.
    const int layer = LAYER_LINE_FIRST + n - 1;
    const bool won = ArenaUtils::isWinWithRound(n);
    const float x = at.rect.origin.x, y = at.rect.origin.y;
    // Whole strings are compared once the digit is cut off, which keeps "enemy_title_icon_2" apart
    // from "enemy_title_2". A test on the start of the name would mix them up.
    const std::string kind = name.substr(0, name.size() - 1);
    if (kind == "enemy_line_") {
        GraphicUtils::drawGameImage(won ? "arena_result_winline.png" : "arena_result_loseline.png", layer, true, x, y, 0);
    } else if (kind == "enemy_round_") {
        GraphicUtils::drawGameImage("arena_result_round" + std::to_string(n) + ".png", layer, true, x, y, 0);
    } else if (kind == "enemy_win_lose_") {
        if (GameSprite* mark =
                GraphicUtils::drawGameImage(won ? "arena_result_win.png" : "arena_result_lose.png", layer, true, x, y, 0))
            mark->setScale(kWinLoseScale);
    } else if (kind == "enemy_icon_") {
        UiUtils::createBattleUnitThumbnail(this, layer, name, ArenaUtils::searchEnemy(n).leaderUnitId, 1.0f);
        // The icon's centre is kept for arriveLine, under an index that starts at 0. An icon at x
        // 100 with width 80 gives 140.
        AnimeInfo& line = _anchors[n - 1];
        line.x = x + at.rect.size.width / 2;
        line.y = y + at.rect.size.height / 2;
        // Only a beaten opponent's icon is covered. The cover is anchored at its middle, so it
        // goes to the centre just stored rather than to the entry's corner, and its partial
        // opacity lets the icon show through.
        if (won) {
            if (GameSprite* cover = GameSprite::createWithSpriteFrameName("battle_attribute_bg.png")) {
                cover->setAnchorPoint(Vec2(0.5f, 0.5f));
                cover->setScaleWithSize(at.rect.size.width, at.rect.size.height);
                cover->setOpacity(kCoverOpacity);
                LayerManager::getInstance()->addChild(layer, kCoverOrder, cover);
                cover->setPositionUI(line.x, line.y);
            }
        }
    } else if (kind == "enemy_name_") {
        drawLabel(layer, name, at, ArenaUtils::searchEnemy(n).name, 1);
    } else if (kind == "enemy_title_") {
        drawLabel(layer, name, at, ArenaUtils::searchEnemy(n).title, 1);
    } else if (kind == "enemy_title_icon_") {
        GraphicUtils::drawGameImage("title_icon.png", layer, true, x, y, 0);
    }
}

std::string ArenaResultRoundScene::getEntryText(const std::string& entry) const {
    // An entry that never drew a label gives an empty string, the same as a label whose text is
    // empty.
    const auto found = _texts.find(entry);
    return found == _texts.end() ? std::string() : found->second;
}

// ---------------------------------------------------------------- the lines

void ArenaResultRoundScene::updateEvent() {
    MissionResultBaseScene::updateEvent();
    if (_started) return;
    // The lines wait while any action still runs on the player's layer, checked anew on each
    // update. A missing layer does not hold them back.
    GameLayer* panel = getLayer(LAYER_PLAYER);
    if (panel && panel->getNumberOfRunningActions() > 0) return;
    startLines();
}

void ArenaResultRoundScene::startLines() {
    // Set even when there are no lines, so later updates return early and no line is started
    // twice.
    _started = true;
    const float width = static_cast<float>(getScreenWidth());
    for (int i = 0; i < _lineCount; ++i) {
        GameLayer* layer = getLayer(LAYER_LINE_FIRST + i);
        if (!layer) continue;
        // The resting place is read before the layer is moved, since the slide has to end there.
        // Only x changes; the line keeps its height.
        const Vec2 home = layer->getPosition();
        layer->setPosition(Vec2(width, home.y));
        setLayerVisible(LAYER_LINE_FIRST + i, true);
        setLayerActive(LAYER_LINE_FIRST + i, true);
        // Line i waits i times 0.25 s and then slides for 0.5 s, so the first arrives after 0.5 s
        // and the fifth after 1.0 + 0.5 = 1.5 s, with neighbouring slides overlapping. The
        // callbacks hold a plain pointer to the scene, so these actions must not run once it is
        // gone.
        layer->runAction(Sequence::create(std::vector<FiniteTimeAction*>{
            DelayTime::create(LINE_INTERVAL * static_cast<float>(i)),
            CallFunc::create([this] { playJingle(JINGLE_LINE); }),
            EaseOut::create(MoveTo::create(LINE_MOVE_TIME, home), LINE_MOVE_RATE),
            CallFunc::create([this, i] { arriveLine(i); })}));
    }
}

void ArenaResultRoundScene::arriveLine(int index) {
    AnimeInfo& line = _anchors[index];
    const int layer = LAYER_LINE_FIRST + index;
    // Both players are stored in the line's anchor so that the destructor can take them down. The
    // light plays for every line that arrives, the second effect only for a won battle.
    line.light = playAnime("arena_result_frame_light/anime", line.x + kLightOffsetX, line.y, layer, kLightOrder);
    const bool won = ArenaUtils::isWinWithRound(index + 1);
    if (won) line.down = playAnime("arena_result_down_txt/anime", line.x, line.y, layer, kDownOrder);
    // Needs a run of MAX_LINES battles with the last one won, so a shorter run never gets this
    // jingle. stopSe goes first, because after the jingle it could cut that off too.
    if (index == MAX_LINES - 1 && _lineCount == MAX_LINES && won) {
        stopSe();
        playJingle(JINGLE_ALL_WON);
    }
}

SSAnime* ArenaResultRoundScene::playAnime(const std::string& anime, float x, float y, int layer, int z) {
    return GameUtils::createEffectSpriteStudio(LAST_FILE, anime, x, y, layer, z, 1);
}

void ArenaResultRoundScene::playJingle(int id) { playSeJingle(id); }

// ---------------------------------------------------------------- touches and the next action

void ArenaResultRoundScene::onTouchEnded(Touch* touch, Event* event) {
    MissionResultBaseScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, LAYER_TITLE, NEXT_BUTTON_TAG)) touchBackPressed();
}

void ArenaResultRoundScene::onTouchAndroidBackKey() {
    // The end request is still on its way: the run is not over yet.
    if (isConnect()) return;
    touchBackPressed();
}

bool ArenaResultRoundScene::touchBackPressed() {
    // A second call, or one before the scene is initialized, returns true and does nothing.
    // Without the _left test a second tap would find the run already cleared and ask for another
    // scene change.
    if (_left || !isInitialized()) return true;
    _left = true;
    playOkSe();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    UserArenaBattleInfoList* run = UserArenaBattleInfoList::shared();
    // The drops have to be read before clear empties the list; in the other order the text would
    // come out empty and the drop step would never be shown.
    const std::string drops = collectDrops(*run, _lineCount);
    run->clear();
    if (drops.empty()) {
        changeScene(ARENA_TOP_SCENE_ID);
        return true;
    }
    // The drops travel through the shared reward info, not through the step's own parameters, so
    // they are stored before the scene changes.
    MissionRewardInfo::shared()->setRewardDropInfo(drops);
    auto* step = new MissionResultDropScene();
    step->setParamType(DROP_TYPE_UNITS, false);
    step->setParamNextSceneID(ARENA_TOP_SCENE_ID);
    step->setHeaderActionPointType(ARENA_ORB_KIND);
    changeScene(step);
    return true;
}
