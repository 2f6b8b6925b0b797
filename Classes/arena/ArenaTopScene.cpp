/*
 * Runs the arena's top screen: the season and the player's standing, a sideways row of deck pages,
 * the orb count with its clock, and the buttons that lead on to battles, records, ranking and
 * spheres. Each layout entry is cached and, when the builder table knows its name, drawn at once;
 * initialize then adds the deck pages, which need those cached places. updateEvent keeps
 * scrolling, page marks and orbs current. Dialogs answer indirectly: the answer is only noted as
 * an id, and onSceneVisible acts on it when this scene shows again. Shared singletons carry the
 * function type and active deck to other scenes.
 */
#include "arena/ArenaTopScene.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "core/Touch.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "player/ArenaInfo.h"
#include "player/LocalSaveData.h"
#include "player/ShopInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/MissionRequests.h"
#include "rules/ArenaUtils.h"
#include "rules/GameUtils.h"
#include "scene/PartyNameEditScene.h"
#include "scene/PossessionLimitUtils.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "scene/WebviewBaseScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "scene/UnitPartyScrollObj.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ArenaTopScene";
// Cache groups: an entry's name is the key within its group, so the page marks and arrows cannot
// collide with the labels, sprites and buttons kept under kGroup.
constexpr const char* kGroup = "arena_top";
constexpr const char* kMarkGroup = "arena_party_mark";
constexpr const char* kArrowGroup = "arena_arrows";
const Color3B kWhite(255, 255, 255);
const Color3B kYellow(255, 255, 0);

// A function-local static is built on first use, so the maker can be installed at any point of the
// start-up, whatever the order in which globals are constructed. It stays empty until
// setSphereListMaker fills it.
ArenaTopScene::SphereListMaker& sphereListMaker() {
    static ArenaTopScene::SphereListMaker maker;
    return maker;
}

// A missing frame gives null and a log line; the callers then leave that picture out and build the
// rest of the screen.
GameSprite* frameSprite(const std::string& name) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
    if (!sprite) ENGINE_LOGW(kTag, "no sprite frame %s", name.c_str());
    return sprite;
}

// The buttons of the layout: normal and pressed frames, label and tag.
struct ButtonRow {
    const char* entry;
    const char* normal;
    const char* pressed;
    // Drawn on both the normal and the pressed frame.
    const char* label;
    // onTouchEnded finds the tapped button by this tag, so a new row here also needs a row with
    // the same tag in the table there.
    int tag;
    // True when the layout's x means the button's middle; buildButton then moves it left by half
    // its width.
    bool centred;
};
constexpr ButtonRow kButtons[] = {
    {"button_koInfo", "btn_square_sub1.png", "btn_square_sub2.png", "btn_square_sub_label_kos.png",
     ArenaTopScene::TAG_RECORDS, false},
    {"button_ranking", "btn_square_sub1.png", "btn_square_sub2.png", "btn_square_sub_label_ranking.png",
     ArenaTopScene::TAG_RANKING, false},
    {"button_entry", "btn_arena1.png", "btn_arena2.png", "btn_arena_label_fight.png", ArenaTopScene::TAG_ENTRY, true},
    {"button_equip_sphere", "btn_short1.png", "btn_short2.png", "btn_short_label_equipment.png",
     ArenaTopScene::TAG_SPHERE, true},
};

// The plain pictures of the layout: frame and whether anchored at the centre.
struct SpriteRow {
    const char* entry;
    const char* frame;
    // False anchors the picture at (0, 1), its left edge, instead of the middle.
    bool centred;
};
constexpr SpriteRow kSprites[] = {
    {"info_plate", "arena_top_score.png", false},
    {"info_abp_pt", "arena_top_txt_pt.png", false},
    {"orb_plate", "arena_top_orb_plate.png", true},
    {"orb_full_label", "arena_label_full_recovery.png", true},
    {"orb_not_full_label", "arena_label_recovery.png", true},
};

}  // namespace

// Replaces the maker for the whole process. Until one is set, the sphere button plays its sound,
// logs and stays on this screen.
void ArenaTopScene::setSphereListMaker(SphereListMaker maker) { sphereListMaker() = std::move(maker); }

// ---------------------------------------------------------------- texts

std::string ArenaTopScene::makeOrbRestText(int seconds) {
    // A timer that has run past its end reads as 00:00:00 rather than as negative parts.
    if (seconds < 0) seconds = 0;
    char text[32];
    // Hours are not wrapped into days: 3725 seconds give "01:02:05" and 90000 give "25:00:00". The
    // buffer size bounds the write however large the hours get.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

// A side with nothing to count is left out, except that a player without any battle gets both
// zeros. With 3 wins in 5 battles the text holds 3 wins and 2 losses; with 3 in 3 only the wins;
// with 0 in 0 both parts show 0. Should wins exceed battles, the negative loss count is dropped
// too.
std::string ArenaTopScene::makeWinLoseText(int wins, int battles) {
    const int losses = battles - wins;
    const std::string win = getText("ARENA_WIN_UNIT"), lose = getText("ARENA_LOSE_UNIT");
    if (wins <= 0 && losses <= 0) return "0" + win + "0" + lose;
    std::string text;
    if (wins > 0) text += std::to_string(wins) + win;
    if (losses > 0) text += std::to_string(losses) + lose;
    return text;
}

// The points decide, not the ranking: at 0 points the text is "-" whatever ranking number is
// stored.
std::string ArenaTopScene::makeRankText(int arenaPoint, int ranking) {
    return arenaPoint > 0 ? std::to_string(ranking) : "-";
}

std::string ArenaTopScene::makeSeasonDateText(const std::string& date) {
    // The library's matcher recurses per character: an endless text from
    // the server must not reach it.
    if (date.size() > SEASON_DATE_MAX) return date;
    // Compiled once and reused, as building a regex costs far more than running it on a short
    // date.
    static const std::regex pattern(SEASON_DATE_PATTERN);
    // The second and third groups are joined by a slash and the fourth goes on a line of its own;
    // the first group is dropped. A text the pattern does not match comes back unchanged. The
    // "<br>" is turned into a line break by buildDate.
    return std::regex_replace(date, pattern, "$2/$3<br>$4");
}

bool ArenaTopScene::isOwnWebPage(const std::string& url) { return WebviewBaseScene::isOwnWebPage(url); }

// Orbs are checked first, so gems are offered only when no orb is left. The result is the key into
// both _dialogMap and _actionMap, and JOIN_NONE has an entry in neither.
int ArenaTopScene::checkJoinState() {
    if (UserActionPointInfoList::shared()->getArenaTicket() > 0) return JOIN_ORB;
    if (UserDiamondInfoList::shared()->getDiaCnt() > 0) return JOIN_DIA;
    return JOIN_NONE;
}

// ---------------------------------------------------------------- stages

// Scenes autorelease themselves when built.
ArenaTopScene::ArenaTopScene() : GameScene(TOP_WORK_LAYER) {
    setName("ArenaTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    setHeaderActionPointType(ORB_ACTION_POINT);
    // Played again when the arena is left.
    _bgmPath = getBgmPath();
}

ArenaTopScene::~ArenaTopScene() {
    // The list does not exist if the scene is destroyed before initialize has run.
    if (_partyList) _partyList->removeAllObjects();
}

void ArenaTopScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void ArenaTopScene::initConnect() {
    clearWorkLayer();
    setUseConnectScene(true);
    accessPhp(new ArenaInfoRequest());
}

void ArenaTopScene::loadFiles() {
    // The binds are started together and waited for once, so all the groups are in place before
    // the sprite sheets are loaded.
    for (const char* group : {"unit", "dungeon", "effectSS"}) GameUtils::groupBindCpkAsync(group, false);
    GameUtils::groupBindWait();
    for (const char* sheet : {"unit", "unit2", "arena", "arena2", "colorlabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void ArenaTopScene::initSubHeader() {
    clearLayer(TOP_WORK_LAYER);
    setSubHeader(getText("ARENA_TOP_TITLE"));
}

// The order matters. The layouts must be loaded before createPartyList, which reads the frame
// area, arrow and mark places from the layout cache. updatePartyName must follow it, because
// getPage returns null until the list exists.
void ArenaTopScene::initialize() {
    clearWorkLayer();
    loadLayout(LAYOUT_TOP);
    loadLayoutSetOffset(LAYOUT_THUM, "unit_thum_offset");
    loadLayoutSetOffset(LAYOUT_LEADER_SKILL, "leader_skill_area_min");
    setBaseLayerArena();
    createPartyList();
    buildRegistDialogList();
    updatePartyName();
    const ArenaInfo* season = ArenaInfo::shared();
    const UserArenaInfo* standing = UserArenaInfo::shared();
    const UserActionPointInfoList* points = UserActionPointInfoList::shared();
    ENGINE_LOGI(kTag, "arena top: season %s to %s, %d ABP, ranking %d, %d wins in %d, %d of %d orbs, deck %d",
                season->startDate.c_str(), season->endDate.c_str(), standing->arenaPoint, standing->ranking,
                standing->winCnt, standing->battleCnt, points->getArenaTicket(), points->getMaxArenaTicket(),
                getActiveParty());
    stopSe();
    // This replaces the music that was playing before; the constructor has already kept that path
    // in _bgmPath so that leaveArena can bring it back.
    playBgm(ARENA_BGM);
}

// ---------------------------------------------------------------- layout entries

const std::map<std::string, ArenaTopScene::Builder>& ArenaTopScene::builders() {
    // Built on the first call and shared by every instance. The rows of kButtons and kSprites add
    // themselves, so a new button or picture needs no line here; a name used twice would keep the
    // builder assigned last.
    static const std::map<std::string, Builder> table = [] {
        std::map<std::string, Builder> rows = {
            {"info_start_date", &ArenaTopScene::buildDate},
            {"info_end_date", &ArenaTopScene::buildDate},
            {"info_date_separator", &ArenaTopScene::buildDateSeparator},
            {"info_rank", &ArenaTopScene::buildRank},
            {"info_abp", &ArenaTopScene::buildAbp},
            {"info_win_lose", &ArenaTopScene::buildWinLose},
            {"info_consecutive_win", &ArenaTopScene::buildStreak},
            {"orb_current_num", &ArenaTopScene::buildOrbCurrent},
            {"orb_max_num", &ArenaTopScene::buildOrbMax},
            {"orb_recovery_time", &ArenaTopScene::buildOrbTime},
        };
        for (const ButtonRow& b : kButtons) rows[b.entry] = &ArenaTopScene::buildButton;
        for (const SpriteRow& s : kSprites) rows[s.entry] = &ArenaTopScene::buildSprite;
        return rows;
    }();
    return table;
}

void ArenaTopScene::setLayoutControl(LayoutControl* control) {
    // Entries without a builder are cached as well: party_frame_area, party_mark_area, unit_frame
    // and the arrows are never drawn from here but are looked up by name later.
    setCacheLayout(control);
    if (!control) return;
    const auto row = builders().find(control->name);
    const LayoutCache* at = getCacheLayout(control->name);
    if (row != builders().end() && at) (this->*(row->second))(control->name, *at);
}

StringLabel* ArenaTopScene::label(const std::string& name, const LayoutCache& at, const std::string& text, int align,
                                  const Color3B& colour) {
    // The label is stored under its entry name, which is how getLabel finds it again when the orb
    // count or the clock changes.
    StringLabel* made = getCacheStringLabel(LAYER_LABELS, kGroup, name, text, colour, align, at.id);
    if (made) made->setUIPosition(LAYER_LABELS, at.rect.origin.x, at.rect.origin.y);
    return made;
}

void ArenaTopScene::buildButton(const std::string& name, const LayoutCache& at) {
    for (const ButtonRow& b : kButtons) {
        // A button already in the cache is kept, so loading the same entry again does not put a
        // second one on the layer.
        if (name != b.entry || getCacheSpriteButton(kGroup, name)) continue;
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(LAYER_BUTTONS, at.rect.origin.x, at.rect.origin.y,
                                                                       b.tag, b.normal, b.label, b.pressed, b.label);
        if (!button) {
            ENGINE_LOGW(kTag, "no button frames for %s", b.entry);
            continue;
        }
        // The position given at creation treats x as the left edge. For a centred row with a frame
        // 200 wide and a layout x of 320, the button moves to 220. The width is known only after
        // the button exists, hence the second step.
        if (b.centred && button->getNormalSprite())
            button->updatePosition(at.rect.origin.x - button->getNormalSprite()->getContentSize().width / 2,
                                   at.rect.origin.y);
        setCacheSpriteButton(kGroup, name, button);
    }
}

void ArenaTopScene::buildSprite(const std::string& name, const LayoutCache& at) {
    for (const SpriteRow& s : kSprites) {
        // As with the buttons, an entry drawn before is not drawn again.
        if (name != s.entry || getCacheSprite(kGroup, name)) continue;
        GameSprite* sprite = frameSprite(s.frame);
        if (!sprite) continue;
        sprite->setAnchorPoint(s.centred ? Vec2(0.5f, 0.5f) : Vec2(0, 1));
        LayerManager::getInstance()->addChild(LAYER_LABELS, sprite);
        sprite->setPositionUI(at.rect.origin.x, at.rect.origin.y);
        setCacheSprite(kGroup, name, sprite);
    }
}

void ArenaTopScene::buildDate(const std::string& name, const LayoutCache& at) {
    const ArenaInfo* info = ArenaInfo::shared();
    // One builder serves both dates; any name other than info_start_date would show the end of the
    // season.
    const std::string& date = name == "info_start_date" ? info->startDate : info->endDate;
    // The label breaks lines at "\n"; the season text marks them as a page would.
    label(name, at, CommonUtils::strReplace(makeSeasonDateText(date), "<br>", "\n"), 1, kWhite);
}

void ArenaTopScene::buildDateSeparator(const std::string& name, const LayoutCache& at) {
    label(name, at, "-", 5, kWhite);
}

void ArenaTopScene::buildRank(const std::string& name, const LayoutCache& at) {
    const UserArenaInfo* info = UserArenaInfo::shared();
    StringLabel* rank = getCacheStringLabel(LAYER_LABELS, kGroup, name, makeRankText(info->arenaPoint, info->ranking),
                                            kYellow, 2, at.id);
    if (!rank) return;
    const float canvas = float(getGameCanvasWidth());
    // The rank ignores the layout's x and sits at the middle of the canvas, so that the two word
    // pictures can be placed around it whatever its number of digits.
    rank->setUIPosition(LAYER_LABELS, canvas / 2, at.rect.origin.y);
    const float labelWidth = rank->getContentSize().width, labelHeight = rank->getContentSize().height;
    const int half = int(labelWidth / 2);
    const struct {
        const char* key;
        const char* frame;
        bool left;
    } sides[] = {{"info_rank_ranking", "arena_top_txt_ranking.png", true}, {"info_rank_rank", "arena_top_txt_rank.png", false}};
    for (const auto& side : sides) {
        GameSprite* sprite = getCacheSprite(kGroup, side.key);
        // The picture is created only once, while its position below is worked out on every call,
        // so it follows a rank text that has become wider or narrower.
        if (!sprite && (sprite = frameSprite(side.frame))) {
            sprite->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addChild(LAYER_LABELS, sprite);
            setCacheSprite(kGroup, side.key, sprite);
        }
        if (!sprite) continue;
        const float width = sprite->getContentSize().width, height = sprite->getContentSize().height;
        // The pictures touch the label's two sides. With a canvas of 640 and a label 101 wide,
        // half is 50: a left picture 80 wide starts at 320 - 50 - 80 = 190, the right one at 370.
        const float x = side.left ? float(int(canvas / 2) - half) - width : float(int(canvas / 2) + half);
        // Lines up the lower edges: a picture 24 high beside a label 40 high starts 16 below the
        // label's top.
        sprite->setPositionUI(x, at.rect.origin.y + labelHeight - height);
    }
}

void ArenaTopScene::buildAbp(const std::string& name, const LayoutCache& at) {
    label(name, at, std::to_string(UserArenaInfo::shared()->arenaPoint), 3, kWhite);
}

void ArenaTopScene::buildWinLose(const std::string& name, const LayoutCache& at) {
    const UserArenaInfo* info = UserArenaInfo::shared();
    label(name, at, makeWinLoseText(info->winCnt, info->battleCnt), 3, kWhite);
}

void ArenaTopScene::buildStreak(const std::string& name, const LayoutCache& at) {
    label(name, at, std::to_string(UserArenaInfo::shared()->consecutiveWinCnt) + getText("ARENA_CONSECUTIVE_WIN_UNIT"),
          1, kWhite);
}

void ArenaTopScene::buildOrbCurrent(const std::string& name, const LayoutCache& at) {
    // Created empty and filled by updateOrbCurrentNum, which looks the label up in the cache and
    // so has to come after this line. The number is then right from the start, without waiting for
    // the first update.
    StringLabel* count = label(name, at, "", 3, kWhite);
    if (count) count->setUIPosition(LAYER_LABELS, at.rect.origin.x - at.rect.size.width, at.rect.origin.y);
    updateOrbCurrentNum();
}

void ArenaTopScene::buildOrbMax(const std::string& name, const LayoutCache& at) {
    label(name, at, "/ " + std::to_string(UserActionPointInfoList::shared()->getMaxArenaTicket()), 1, kWhite);
}

// Left empty here: updateOrbRecoveryTime writes the time, and only once both orb pictures exist as
// well.
void ArenaTopScene::buildOrbTime(const std::string& name, const LayoutCache& at) { label(name, at, "", 1, kWhite); }

StringLabel* ArenaTopScene::getLabel(const std::string& entry) const { return getCacheStringLabel(kGroup, entry); }
GameSprite* ArenaTopScene::getSprite(const std::string& entry) const { return getCacheSprite(kGroup, entry); }

// ---------------------------------------------------------------- the pages

void ArenaTopScene::createPartyList() {
    // Without this entry the list gets a top and a height of 0, but the pages are still created,
    // so getPage and getActiveParty keep working.
    const LayoutCache* area = getCacheLayout("party_frame_area");
    const float width = float(getScreenWidth());
    const float top = area ? area->rect.origin.y : 0;
    const float height = area ? area->rect.size.height : 0;
    _partyList = adoptRef(ScrlObjectList::create(LAYER_LIST, 0, top, width, height, width, height, 0));
    _partyList->setLoop(false);
    createArrows();
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    for (int a = 0; a < PAGES; ++a) {
        UnitPartyScrollObj* page = UnitPartyScrollObj::create();
        page->setDeckNum(a);
        // Each page owns ten unit tags: page 0 starts at the base, page 2 at the base plus 20.
        // More than ten slots on a page would run into the tags of the next one.
        page->setBaseUnitTag(UNIT_TAG_BASE + 10 * a);
        page->setPartyNameTag(NAME_TAG_BASE + a);
        page->setSkillBtnTag(SKILL_TAG_BASE + a);
        page->setPartyEditBtnTag(EDIT_TAG_BASE + a);
        page->setReaderIconFlg(true);
        page->setLvIconFlg(true);
        page->setPartyEditButtonFlg(true);
        page->setFunctionType(ARENA_FUNCTION_TYPE);
        // Every page has a layer of its own. setSkillLayerActive shows and enables pages through
        // these layers, and the touch code searches the active page's layer only, so the numbering
        // must stay LAYER_PAGE_FIRST plus the page index.
        page->setParam(this, decks->getObject(ARENA_DECK_KIND, a, 1), LAYER_PAGE_FIRST + a, LAYER_BAR_FIRST + a);
        _partyList->addObject(page, LAYER_PAGE_FIRST + a);
    }
    int first = UserActualInfoList::shared()->getActiveDeckNum(ARENA_DECK_KIND);
    // A stored deck number outside the pages falls back to the first page.
    if (first < 0 || first >= PAGES) first = 0;
    // Pages are one screen width apart, so deck 2 on a 640 wide screen means a scroll of 1280.
    // This has to precede updatePartyMark, which works out the active page from the scrolled
    // positions and stores it as the active deck.
    _partyList->setScrl(float(first) * width, 0);
    updatePartyMark();
}

void ArenaTopScene::createArrows() {
    const struct {
        const char* entry;
        const char* frame;
    } arrows[] = {{"unit_slide_l", "arrow_l.png"}, {"unit_slide_r", "arrow_r.png"}};
    for (const auto& a : arrows) {
        const LayoutCache* at = getCacheLayout(a.entry);
        // An arrow the layout does not place is left out, and one already made is kept.
        if (!at || getCacheSprite(kArrowGroup, a.entry)) continue;
        GameSprite* arrow = frameSprite(a.frame);
        if (!arrow) continue;
        arrow->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addChild(LAYER_ARROWS, arrow);
        arrow->setPositionUI(at->rect.origin.x, at->rect.origin.y);
        setCacheSprite(kArrowGroup, a.entry, arrow);
    }
}

UnitPartyScrollObj* ArenaTopScene::getPage(int page) const {
    // Null before the list is created or when the object is not a deck page, so callers test the
    // result.
    return _partyList ? dynamic_cast<UnitPartyScrollObj*>(_partyList->getObject(page)) : nullptr;
}

int ArenaTopScene::getActiveParty() const {
    if (!_partyList) return 0;
    const float canvas = float(getGameCanvasWidth()), screen = float(getScreenWidth());
    // The screen is a window centred in the canvas, and the active page is the one whose x lies in
    // it, right edge excluded. With a canvas of 720 and a screen of 640 the window is 40 to 680:
    // of two pages at 30 and 670, the second is active. The result is 0 when no page is inside, so
    // 0 does not prove that the first page is showing.
    const float left = (canvas - screen) / 2, right = (canvas + screen) / 2;
    for (int i = 0; i < PAGES && i < _partyList->getCount(); ++i) {
        const float x = _partyList->getObject(i)->getDispPosX();
        if (x >= left && x < right) return i;
    }
    return 0;
}

GameSprite* ArenaTopScene::getPageMark(int page) const {
    return getCacheSprite(kMarkGroup, "party_off" + std::to_string(page));
}
GameSprite* ArenaTopScene::getActivePageMark() const { return getCacheSprite(kMarkGroup, "party_on"); }

void ArenaTopScene::updatePartyMark() {
    const int active = getActiveParty();
    // updateEvent compares against this value, so the marks are redrawn only when the page
    // changes.
    _lastActive = active;
    if (const LayoutCache* area = getCacheLayout("party_mark_area")) {
        const Rect& r = area->rect;
        const float cell = r.size.width / float(PAGES);
        // Returns the cached mark or creates it on first use. The lit mark gets the higher z and
        // so lies above the unlit ones.
        auto mark = [this](const std::string& name, const char* frame, int z) {
            GameSprite* sprite = getCacheSprite(kMarkGroup, name);
            if (!sprite && (sprite = frameSprite(frame))) {
                sprite->setAnchorPoint(Vec2(0, 1));
                LayerManager::getInstance()->addChild(LAYER_LABELS, z, sprite);
                setCacheSprite(kMarkGroup, name, sprite);
            }
            return sprite;
        };
        GameSprite* on = mark("party_on", "positionmark_on.png", 2);
        const float onWidth = on ? on->getContentSize().width : 0;
        for (int i = 0; i < PAGES; ++i) {
            // The area is cut into one cell per page and the mark is centred in its cell. For an
            // area at 100 with cells of 30 and a lit mark 20 wide, page 2 gets 100 + 15 - 10 + 60
            // = 165. The lit mark's width is used for the unlit marks too, so both kinds share the
            // same left edge.
            const float x = r.origin.x + cell / 2 - onWidth / 2 + cell * float(i);
            if (GameSprite* off = mark("party_off" + std::to_string(i), "positionmark_off.png", 1)) {
                off->setPositionUI(x, r.origin.y);
                off->setVisible(i != active);
            }
            if (on && i == active) on->setPositionUI(x, r.origin.y);
        }
    }
    // Outside the layout check on purpose of the data: the active deck is stored even when the
    // layout has no mark area, and createPartyList opens on it next time.
    UserActualInfoList::shared()->setActiveDeckNum(active, ARENA_DECK_KIND);
}

void ArenaTopScene::updatePartyName() {
    for (int a = 0; a < PAGES; ++a) {
        UnitPartyScrollObj* page = getPage(a);
        const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(ARENA_DECK_KIND, a, 1);
        if (page && deck) page->updatePartyName(deck->getDeckName());
    }
}

void ArenaTopScene::setSkillLayerActive() {
    const int active = getActiveParty();
    // A page can be tapped only while the list is at rest, so a tap on a moving row does not hit a
    // unit or button passing under the finger.
    const bool still = _partyList && _partyList->getAccel() == 0;
    for (int i = 0; i < PAGES; ++i) {
        setLayerVisible(LAYER_PAGE_FIRST + i, i == active);
        setLayerActive(LAYER_PAGE_FIRST + i, i == active && still);
    }
}

void ArenaTopScene::clipRowToScreen() {
    // Covers every layer number from the list to the last page's bar; numbers without a layer are
    // skipped. The clip's x includes the layer's own position, so it has to be set again after a
    // layer has moved.
    for (int layer = LAYER_LIST; layer < LAYER_BAR_FIRST + PAGES; ++layer)
        if (GameLayer* row = getLayer(layer))
            row->setClip(2 * getScreenStartX() + row->getPositionX(), getScreenStartY(), getScreenWidth(),
                         getScreenHeight());
}

// ---------------------------------------------------------------- frame

void ArenaTopScene::updateEvent() {
    // Nothing to update until initialize has created the list.
    if (!_partyList) return;
    setSkillLayerActive();
    _partyList->update();
    // Compared after the list has moved, so the marks and the stored deck follow in the same
    // update.
    if (getActiveParty() != _lastActive) updatePartyMark();
    for (int i = 0; i < PAGES; ++i)
        if (UnitPartyScrollObj* page = getPage(i))
            if (page->getWindowActionMode() != UnitPartyScrollObj::WINDOW_STILL) page->updateWindow();
    updateOrbRecoveryTime();
    updateOrbCurrentNum();
}

void ArenaTopScene::updateOrbRecoveryTime() {
    StringLabel* time = getLabel("orb_recovery_time");
    GameSprite* full = getSprite("orb_full_label");
    GameSprite* recovering = getSprite("orb_not_full_label");
    // The three entries are built one by one as the layout loads; until all are there, the timer
    // is not stepped here either.
    if (!time || !full || !recovering) return;
    UserActionPointInfoList* points = UserActionPointInfoList::shared();
    // Stepped before it is read, so the text shows the value of this update.
    points->decArenaTicketRestTimer();
    const int rest = points->getArenaTicketRestTimer();
    if (rest > 0) {
        time->setVisible(true);
        full->setVisible(false);
        recovering->setVisible(true);
        const std::string text = makeOrbRestText(rest);
        // The update runs far more often than the seconds change, so the label is rewritten only
        // when its text differs.
        if (time->getString() != text) time->changeString(text);
    } else if (time->isVisible()) {
        // The clock's visibility serves as the state: the switch to the full picture is made once
        // when the rest time reaches 0, and later updates skip it.
        time->setVisible(false);
        full->setVisible(true);
        recovering->setVisible(false);
    }
}

void ArenaTopScene::updateOrbCurrentNum() {
    StringLabel* count = getLabel("orb_current_num");
    if (!count) return;
    const UserActionPointInfoList* points = UserActionPointInfoList::shared();
    const int current = points->getArenaTicket(), max = points->getMaxArenaTicket();
    const std::string text = std::to_string(current);
    if (count->getString() != text) count->changeString(text);
    // Set on every call, not only with a new text, because the colour also depends on the maximum,
    // which can change while the count stays the same.
    count->setColor(getPossessionColor(current, max));
}

// ---------------------------------------------------------------- the entry

void ArenaTopScene::buildRegistDialogList() {
    // Both maps are keyed by the result of checkJoinState. The first opens the question for that
    // state; a "yes" is accepted only for a state found in the second.
    _dialogMap = {{JOIN_ORB, [this] { createConfirmDialog(); }}, {JOIN_DIA, [this] { createUseDiaDialog(); }}};
    _actionMap = {{JOIN_ORB, [this] { entry(); }}, {JOIN_DIA, [this] { useDia(); }}};
}

void ArenaTopScene::createConfirmDialog() {
    // Values for the dialog travel through the shared ParamList, so they are set before the
    // confirm scene is opened.
    ParamList::shared()->setValue("count", 1);
    changeConfirmScene(CONFIRM_ENTRY, getText("ARENA_BATTLE_CONFIRM"));
}

void ArenaTopScene::createUseDiaDialog() {
    const DefineMstList* define = DefineMstList::shared();
    // The price shown comes from the same definition that actOnConfirm later sends, so the two
    // agree.
    ParamList::shared()->setValue("coin", int(define->getRecoverArenaOrbDiaCnt()));
    ParamList::shared()->setValue("recover_count", int(define->getDefaultArenaOrbCnt()));
    changeConfirmScene(CONFIRM_USE_DIA, getText("ARENA_SHORTAGE_FIGHT_TITLE"), getText("ARENA_SHORTAGE_FIGHT_TEXT"), true,
                       "btn_middle_label_recovery.png", "btn_middle_label_recovery.png",
                       "btn_middle_label_return.png", "btn_middle_label_return.png");
}

void ArenaTopScene::touchEntry() {
    // A scene change already under way swallows the tap, so a double tap cannot open two dialogs
    // or start two changes.
    if (isChangePending()) return;
    playOkSe();
    const ArenaInfo* season = ArenaInfo::shared();
    // An empty start or end date means that no season is open; this is checked before any orb or
    // gem is considered.
    if (season->startDate.empty() || season->endDate.empty()) {
        changeNoticeScene(NOTICE_CLOSED, getText("ARENA_CLOSE"), true, std::string());
        return;
    }
    // The helper shows its own message when a limit is exceeded, so there is nothing left to do
    // here.
    if (PossessionLimitUtils::checkLimitOverAndDisplayMessage(this, LIMIT_BITS)) return;
    // A count of 0 means that no run is in progress, and only then is an orb or gems asked for.
    // Any other count goes on with the current run without a dialog.
    if (ArenaUtils::getCurrentBattleCount() == 0) {
        _joinState = checkJoinState();
        const auto dialog = _dialogMap.find(_joinState);
        if (dialog != _dialogMap.end()) {
            dialog->second();
        } else {
            // Neither an orb nor gems: say so rather than leave the tap unanswered.
            changeNoticeScene(NOTICE_NO_ORB, getText(NO_ORB_TEXT), true, std::string());
        }
        return;
    }
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    if (!LocalSaveData::shared()->isArenaRetire()) {
        changeScene(DISPATCHER_SCENE_ID);
    } else {
        // The OK of this notice comes back through noticeOK, and onSceneVisible then opens the
        // retire scene.
        changeNoticeScene(NOTICE_RETIRE, getText("ARENA_BATTLE_TASK_KILL"), true, std::string());
    }
}

void ArenaTopScene::confirmAnswerYes(int id) {
    // Only noted here; actOnConfirm runs when this scene is visible again, so a new scene change
    // or request does not start from inside the dialog's answer.
    if (_actionMap.count(_joinState)) _confirmId = id;
}

// _confirmId is left as it was, so returning from a refused dialog does nothing.
void ArenaTopScene::confirmAnswerNo(int) { playCancelSe(); }

void ArenaTopScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // Kept for every notice, though only NOTICE_RETIRE leads on to another scene; the others just
    // return here.
    _noticeId = id;
}

void ArenaTopScene::actOnConfirm(int id) {
    if (id == CONFIRM_ENTRY) {
        // If no request is created, nothing is queued and the step scene is opened all the same.
        if (DeckEditRequest* request = DeckEditRequest::create(UserState::shared()->getFunctionType(), 0))
            ConnectRequestList::shared()->addObject(request);
        // The step scene stores the arena decks before the run starts.
        changeStepScene(DISPATCHER_SCENE_ID, true, 0);
    } else if (id == CONFIRM_USE_DIA) {
        // The purchase is described in a shared object, so every field is written, including the
        // zero sub amount: a value from an earlier purchase would otherwise remain. This branch
        // only sends the request and starts no battle.
        ShopUseInfo* use = ShopUseInfo::shared();
        use->setUseType(SHOP_USE_ORB);
        use->setAmount(int(DefineMstList::shared()->getRecoverArenaOrbDiaCnt()));
        use->setSubAmount(0);
        accessPhp(new ShopUseRequest());
    }
}

// ---------------------------------------------------------------- visibility

void ArenaTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Set again on every return, because onSceneInvisible, the name editor and the unit detail
    // switch it to the normal type.
    UserState::shared()->setFunctionType(ARENA_FUNCTION_TYPE);
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // At most one reason for the return is handled, and its flag or id is cleared first, so the
    // same answer is not acted on again the next time the scene shows.
    if (_detail) {
        _detail = false;
        for (int i = 0; i < PAGES; ++i)
            if (UnitPartyScrollObj* page = getPage(i)) page->updateEquipSphere();
    } else if (_nameEdit) {
        _nameEdit = false;
        updatePartyName();
    } else if (_noticeId != -1) {
        const int id = _noticeId;
        // -1 stands for no answer waiting. It is reset before the scene change, with the id kept
        // in a local.
        _noticeId = -1;
        if (id == NOTICE_RETIRE) changeScene(RETIRE_SCENE_ID);
    } else if (_confirmId != -1) {
        const int id = _confirmId;
        _confirmId = -1;
        actOnConfirm(id);
    }
}

void ArenaTopScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // _leave marks a move to the sphere list or the deck editor, which still work on the arena's
    // behalf; the arena function type is then kept for them.
    if (!_leave) UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
    // A footer tap leaves the arena without passing through touchBackPressed, so the earlier music
    // is restored from here.
    if (isFooterTouched()) leaveArena();
}

void ArenaTopScene::leaveArena() {
    // An empty path means no music was known when the scene was built; the arena's track then goes
    // on.
    if (!_bgmPath.empty()) playBgm(_bgmPath, true);
    UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
}

bool ArenaTopScene::touchBackPressed() {
    // Returning true reports the key as handled, so it is swallowed while a change is pending.
    if (isChangePending()) return true;
    leaveArena();
    return GameScene::touchBackPressed();
}

// ---------------------------------------------------------------- buttons

void ArenaTopScene::touchSphere() {
    if (isChangePending()) return;
    playOkSe();
    // The first pair of parentheses fetches the stored maker, the second runs it; an empty maker
    // is not called.
    GameScene* spheres = sphereListMaker() ? sphereListMaker()() : nullptr;
    if (!spheres) {
        ENGINE_LOGW(kTag, "no arena sphere list: the launch installs its maker");
        return;
    }
    // Set only once there is a scene to go to. After a failed tap the function type is still reset
    // normally when this scene is hidden.
    _leave = true;
    spheres->setBackSceneID(SCENE_ID);
    changeScene(spheres);
}

void ArenaTopScene::touchRecords() {
    if (isChangePending()) return;
    playOkSe();
    changeScene(RECORDS_SCENE_ID);
}

void ArenaTopScene::touchRanking() {
    if (isChangePending()) return;
    playOkSe();
    const UrlMst* record = UrlMstList::shared()->getArenaRanking();
    if (!record) return;
    // The full address is built here for the host check only; openUrlMst receives the record
    // itself.
    const std::string url = CommonUtils::getUrlStringWithAddParams(record->getUrl(), record->getParamList(),
                                                                   record->getEncodeType());
    if (!isOwnWebPage(url)) {
        // Only the host: the address may carry the player's ids.
        ENGINE_LOGW(kTag, "arena ranking page of \"%s\" refused: not an https page of game.web_page_hosts",
                    CommonUtils::getUrlHost(url).c_str());
        return;
    }
    openUrlMst(record, SCENE_ID);
}

// ---------------------------------------------------------------- touches

bool ArenaTopScene::insideControl(const Vec2& point, const char* name) const {
    const LayoutCache* at = getCacheLayout(name);
    // An entry missing from the layout counts as not touched.
    return at && GameUtils::isTouchRect(point, at);
}

void ArenaTopScene::closeActiveWindow() {
    UnitPartyScrollObj* page = getPage(getActiveParty());
    // The call is the same one the leader skill button makes and works both ways, so the window
    // must be known to be open first.
    if (page && page->isWindowMax()) page->touchUpDownBtn();
}

bool ArenaTopScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    _lastTouch = touch->getLocationInView();
    // Decided once per touch: a drag that begins inside the frame keeps scrolling when the finger
    // leaves it, and one that begins outside never scrolls.
    _dragging = insideControl(_lastTouch, "unit_frame");
    return true;
}

void ArenaTopScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    const Vec2 at = touch->getLocationInView();
    if (_dragging && _partyList) {
        // _lastTouch must still hold the previous point here, which is why it is updated only at
        // the end of the method.
        _partyList->defaultTouchMoved(touch, MAX_SPEED, _lastTouch);
        const float speed = _partyList->getAccel();
        const int sign = speed > 0 ? 1 : speed < 0 ? -1 : 0;
        // The slide sound plays once per direction: speeds of 5, 8 and -3 sound at the 5 and at
        // the -3. A speed of 0 clears the direction, so the next move sounds again.
        if (sign == 0) {
            _direction = 0;
        } else if (sign != _direction) {
            playSe(SLIDE_SE, true);
            _direction = sign;
        }
        // A page on the move shows its leader skill window closed.
        if (sign != 0) closeActiveWindow();
    }
    _lastTouch = at;
}

void ArenaTopScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // Only a touch that was scrolling the list releases it.
    if (_dragging && _partyList) _partyList->touchEnded();
    _dragging = false;
    _direction = 0;
}

void ArenaTopScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // The first match ends the search: the unit slots, skill, edit and name buttons of the active
    // page come before the fixed buttons of the screen.
    if (isChangePending() || !_partyList) return;
    const int a = getActiveParty();
    const int layer = LAYER_PAGE_FIRST + a;
    if (UnitPartyScrollObj* page = getPage(a)) {
        for (int j = 0; j < UnitPartyScrollObj::SLOTS; ++j) {
            if (!isTouchTag(touch, layer, page->getBaseUnitTag() + j)) continue;
            playOkSe();
            // The slot on the page is translated to the party index, since the two need not be the
            // same. It is stored before the select scene is created.
            UserState::shared()->setPartyIndex(page->getPartyIndex(j));
            GameScene* select = SceneUtils::getGameScene(MEMBER_SELECT_SCENE_ID, {SCENE_ID, SCENE_ID});
            if (!select) return;
            select->setBackSceneID(SCENE_ID);
            changeStepScene(select);
            return;
        }
        if (isTouchTag(touch, layer, SKILL_TAG_BASE + a)) {
            page->touchUpDownBtn();
            return;
        }
        if (isTouchTag(touch, layer, EDIT_TAG_BASE + a)) {
            // Set before the change, so that onSceneInvisible keeps the arena function type for
            // the editor.
            _leave = true;
            playOkSe();
            changeScene(PARTY_EDIT_SCENE_ID);
            return;
        }
        if (isTouchTag(touch, layer, NAME_TAG_BASE + a)) {
            UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(ARENA_DECK_KIND, a, 1);
            if (!deck) return;
            playOkSe();
            // The name editor runs under the normal type; onSceneVisible puts the arena type back
            // and, told by _nameEdit, reads the deck names again.
            UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
            auto* edit = new PartyNameEditScene();
            edit->setParam(deck, LAYER_PUSH);
            pushScene(edit);
            _nameEdit = true;
            return;
        }
    }
    const struct {
        int tag;
        void (ArenaTopScene::*action)();
    } buttons[] = {{TAG_ENTRY, &ArenaTopScene::touchEntry},
                   {TAG_SPHERE, &ArenaTopScene::touchSphere},
                   {TAG_RECORDS, &ArenaTopScene::touchRecords},
                   {TAG_RANKING, &ArenaTopScene::touchRanking}};
    for (const auto& b : buttons) {
        if (!isTouchTag(touch, LAYER_BUTTONS, b.tag)) continue;
        (this->*(b.action))();
        return;
    }
}

bool ArenaTopScene::onTouchLong(Touch* touch, Event*) {
    if (isChangePending()) return false;
    const int a = getActiveParty();
    UnitPartyScrollObj* page = getPage(a);
    if (!page) return false;
    // Runs over the units in the party rather than over all slots.
    for (int j = 0; j < page->getPartyUnitCount(); ++j) {
        if (!isTouchTag(touch, LAYER_PAGE_FIRST + a, page->getBaseUnitTag() + j)) continue;
        UserUnitInfo* unit = page->getPartyUnit(j);
        // The summoner has a detail of its own, not the unit page.
        if (!unit || unit->isSummoner()) return false;
        UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
        UnitDetailStepScene* detail = pushUnitDetailScene(LAYER_PUSH, unit, ARENA_FUNCTION_TYPE, true);
        // The detail can be paged through the whole party, beginning with the unit that was held.
        if (detail) detail->createSlideList(j, page->getPartyUnitList());
        // Makes onSceneVisible refresh the equipped spheres on every page after the return.
        _detail = true;
        return true;
    }
    return false;
}
