/*
 * Runs the party editor: a looping pager with one page per deck, where members are shown, swapped,
 * made leader or opened in detail. initialize loads the layouts, builds the pages and draws the
 * active deck; updateEvent draws its neighbours once the pager has rested and stores the active
 * deck when paging lands on another. Touches are sorted by the current case, which changeCase sets
 * together with the buttons, the dimming and the title. An edit changes the deck held in memory,
 * redraws it through deckAgainSet and puts an edit request in the connection list.
 */
#include "quest/PartyEditMainScene.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"
#include "battle/FigureStandIn.h"
#include "common/Coord.h"
#include "common/TextNumbers.h"
#include "core/Touch.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "quest/PartyEditScrlObject.h"
#include "rules/GameUtils.h"
#include "rules/SkillUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitStatusViews.h"
#include "rules/UnitUtils.h"
#include "rules/ViewUnitStatusInfo.h"
#include "scene/PartyNameEditScene.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/WindowController.h"
#include "master/PassiveSkillMst.h"

using namespace engine;

namespace {

// A summoner member's user unit id is its summoner id, possibly written
// negative; the lowest int has no positive twin and reads as the highest.
int summonerIdOf(const UserPartyInfo* member) {
    // The texts "3" and "-3" both give summoner 3.
    const int id = text_numbers::readInt(member->getUserUnitID());
    return id < -INT_MAX ? INT_MAX : std::abs(id);
}

constexpr const char* kTag = "PartyEditMainScene";
constexpr const char* kMarkGroup = "party_mark";
constexpr const char* kArrowGroup = "arrow_sprite";
constexpr const char* kAnimeGroup = "edge_anime";
const Color3B kWhite(255, 255, 255);
const Color3B kYellow(255, 235, 90);
const Color3B kBlack(0, 0, 0);
const Color3B kLineColour(30, 40, 70);
constexpr int kNameFontSize = 22;
constexpr int kTextFontSize = 18;
constexpr int kAlignTopLeft = 1;
constexpr int kAlignMiddleLeft = 4;

// A missing frame is logged and gives null; callers leave that part of the screen out and go on.
GameSprite* frameSprite(const std::string& name) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
    if (!sprite) ENGINE_LOGW(kTag, "no sprite frame %s", name.c_str());
    return sprite;
}

// Without centring, the given point is the sprite's top-left corner. Null when the frame is
// missing.
GameSprite* placeSprite(const std::string& frame, int layer, int z, const Vec2& at, bool centred) {
    GameSprite* sprite = frameSprite(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(centred ? Vec2(0.5f, 0.5f) : Vec2(0, 1));
    LayerManager::getInstance()->addChild(layer, z, sprite);
    sprite->setPositionUI(at.x, at.y);
    return sprite;
}

// The sub-header of each case; none for the drag cases.
const char* subHeaderKey(int sceneCase) {
    switch (sceneCase) {
        case PartyEditMainScene::CASE_NORMAL: return "PARTY_EDIT_MAIN_TITLE";
        case PartyEditMainScene::CASE_LEADER: return "PARTY_EDIT_CHANGE_LEADER";
        case PartyEditMainScene::CASE_POSITION: return "PARTY_SPOT";
        default: return nullptr;
    }
}

// The buttons the main layout builds: entry, place, tag and frames.
struct ButtonRow {
    const char* entry;
    float x, y;
    int tag;
    const char* label;
};
// The places here are the ones used; the layout entry of the same name only decides that the
// button is made.
constexpr ButtonRow kButtons[] = {
    {"leader_change_btn", 464, 170, PartyEditMainScene::TAG_LEADER, "btn_square_sub_label_leaderchange.png"},
    {"draw_change_btn", 548, 170, PartyEditMainScene::TAG_POSITION, "btn_square_sub_label_position.png"},
};
struct ArrowRow {
    const char* entry;
    const char* frame;
    int tag;
};
constexpr ArrowRow kArrows[] = {
    {"arrow_left", "arrow_l.png", PartyEditMainScene::TAG_ARROW_LEFT},
    {"arrow_right", "arrow_r.png", PartyEditMainScene::TAG_ARROW_RIGHT},
};

}  // namespace

// ---------------------------------------------------------------- rules

int PartyEditMainScene::activeDeckNum(float scrollX, float pageWidth, int offset) {
    // A page without width cannot be divided by, so the answer is deck 0.
    if (pageWidth <= 0) return 0;
    // With pages 640 wide, scroll 1280 and offset 1 give page 3. Scroll -640 and offset 0 give
    // page -1, which the lines below wrap to the last deck. The division cuts towards zero, so the
    // result is exact only when the pager rests on a whole page.
    const int page = int(scrollX / pageWidth) + offset;
    const int deck = page % DECK_COUNT;
    return deck < 0 ? deck + DECK_COUNT : deck;
}

// First page 0 brings the last deck to the front (last, 0, 1 and so on); the last page sends deck
// 0 to the back. Other first pages already have a neighbour on either side. createPager places its
// end pages by the same rule.
std::vector<int> PartyEditMainScene::pageOrder(int firstPage) {
    std::vector<int> order;
    for (int d = 0; d < DECK_COUNT; ++d) order.push_back(d);
    // A neighbour on both sides of the first page.
    if (firstPage == 0) std::rotate(order.begin(), order.end() - 1, order.end());
    if (firstPage == DECK_COUNT - 1) std::rotate(order.begin(), order.begin() + 1, order.end());
    return order;
}

// Slots 1 and 4 share the highest order, 60, slot 2 has 55 and the rest 50, which settles which
// figure covers which where they overlap.
int PartyEditMainScene::unitZOrder(int slot) {
    switch (slot) {
        case 1:
        case 4: return 60;
        case 2: return 55;
        default: return 50;
    }
}

// ---------------------------------------------------------------- construction

// Scenes autorelease themselves when built.
PartyEditMainScene::PartyEditMainScene() : GameScene(TOP_LAYER) {
    setName("PartyEditMainScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    // Both kinds start from the user's current function type. setParam can replace them, but has
    // to do so before initialize, which looks up the active deck by deck kind.
    _deckKind = _summonerFunctionType = UserState::shared()->getFunctionType();
}

// The figures and the dragged copy are registered in a shared animation list, so dropping this
// scene's references is not enough; they have to be taken off that list too.
PartyEditMainScene::~PartyEditMainScene() {
    for (EdgeAnime* anime : _animes) EdgeAnimeList::shared()->removeAnime(anime);
    if (_dummy) EdgeAnimeList::shared()->removeAnime(_dummy.get());
    if (_pager) _pager->removeAllObjects();
}

void PartyEditMainScene::setParam(int deckKind, int summonerFunctionType, int partyIndex) {
    _deckKind = deckKind;
    _summonerFunctionType = summonerFunctionType;
    _partyIndex = partyIndex;
}

void PartyEditMainScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void PartyEditMainScene::loadFiles() {
    // The bind runs asynchronously, so the wait comes before the sprite sheets are loaded.
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
}

void PartyEditMainScene::initialize() {
    clearWorkLayer();
    // Layouts come first, because the pager and the drawing below take their places from the
    // layout cache.
    for (const char* layout : {LAYOUT_MAIN, LAYOUT_SKILL_WINDOW, LAYOUT_STATUS, LAYOUT_SKILL_HEAD, LAYOUT_SKILL_DESC})
        loadLayout(layout);
    // The stored deck number is clamped, since it is used to place pages and to pick layers; a
    // stored -1 opens deck 0.
    _firstPage = _activeDeck = std::clamp(getUserTeamActiveDeckNum(), 0, DECK_COUNT - 1);
    createPager();
    drawPartyInfo(_firstPage);
    // Two resting frames have to pass before updateEvent draws the neighbours, so opening the
    // scene costs the drawing of one deck.
    _deferred = 2;
    drawPageDots();
    changeCase(CASE_NORMAL, false);
    _initDone = true;
    ENGINE_LOGI(kTag, "party editor: deck kind %d, active deck %d", _deckKind, _activeDeck);
}

// Caches a layout entry and, if its name is in one of the two tables, builds the button or arrow
// that belongs to it. The entry is cached first because the lookup below reads it back from the
// cache.
void PartyEditMainScene::setLayoutControl(LayoutControl* control) {
    setCacheLayout(control);
    if (!control) return;
    const LayoutCache* at = getCacheLayout(control->name);
    if (!at) return;
    for (const ButtonRow& b : kButtons) {
        if (control->name != b.entry) continue;
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, b.x, b.y, b.tag,
                                                                       "btn_square_sub1.png", b.label,
                                                                       "btn_square_sub2.png", b.label);
        if (!button) {
            ENGINE_LOGW(kTag, "no button frames for %s", b.entry);
            continue;
        }
        (b.tag == TAG_LEADER ? _leaderButton : _positionButton) = button;
    }
    for (const ArrowRow& a : kArrows) {
        // An arrow already in the cache is not built again when its layout entry comes a second
        // time.
        if (control->name != a.entry || getCacheSprite(kArrowGroup, a.entry)) continue;
        if (GameSprite* arrow = placeSprite(a.frame, BUTTON_LAYER, 0, at->rect.origin, false)) {
            arrow->setTag(a.tag);
            setCacheSprite(kArrowGroup, a.entry, arrow);
        }
    }
}

// The layer is cleared even when the case has no title, so the drag cases would leave it empty.
void PartyEditMainScene::initSubHeader() {
    clearLayer(TOP_LAYER);
    const char* key = subHeaderKey(_sceneCase);
    if (key) setSubHeader(getText(key));
}

// ---------------------------------------------------------------- the pager

void PartyEditMainScene::createPager() {
    const LayoutCache* area = getCacheLayout("slide_area");
    const float width = float(getScreenWidth());
    const float top = area ? area->rect.origin.y : 0;
    const float height = area ? area->rect.size.height : 0;
    // adoptRef takes over the reference that create hands out instead of adding another.
    _pager = adoptRef(ScrlObjectList::create(PAGER_LAYER, 0, top, width, height, width, height, 0));
    _pager->setPageScrlFlg(true);
    _pager->setLoop(true);
    for (int d = 0; d < DECK_COUNT; ++d) {
        PartyEditScrlObject* page = PartyEditScrlObject::create();
        page->setDeckNum(d);
        // Each deck gets a skill layer and a scroll layer of its own, which showDeckLayers can
        // hide, while the figures of all decks share PARTY_LAYER.
        page->initParam(PARTY_LAYER, SKILL_LAYER_BASE + d, SCROLL_LAYER_BASE + d);
        _pager->addObject(page);
        page->createWindow(this);
    }
    // The loop needs a page on both sides of the first one. Starting at deck 0, the last deck
    // stands one width to the left; starting at the last deck, deck 0 stands just past the right
    // end.
    if (_firstPage == 0) getPage(DECK_COUNT - 1)->setListPos(-width, 0);
    if (_firstPage == DECK_COUNT - 1) getPage(0)->setListPos(width * DECK_COUNT, 0);
    _pager->setScrl(float(_firstPage) * width, 0);
}

// Looks for the deck number and not the position in the pager, so the order of the objects does
// not matter. Null before the pager exists or when no page has that number.
PartyEditScrlObject* PartyEditMainScene::getPage(int deck) const {
    if (!_pager) return nullptr;
    for (int i = 0; i < _pager->getCount(); ++i) {
        auto* page = static_cast<PartyEditScrlObject*>(_pager->getObject(i));
        if (page && page->getDeckNum() == deck) return page;
    }
    return nullptr;
}

// The decks from left to right as their pages stand now, which changes as the loop moves pages
// round.
std::vector<int> PartyEditMainScene::getPagerOrder() const {
    std::vector<PartyEditScrlObject*> pages;
    for (int i = 0; _pager && i < _pager->getCount(); ++i)
        pages.push_back(static_cast<PartyEditScrlObject*>(_pager->getObject(i)));
    std::stable_sort(pages.begin(), pages.end(),
                     [](const ScrlObject* a, const ScrlObject* b) { return a->getListPosX() < b->getListPosX(); });
    std::vector<int> order;
    for (const PartyEditScrlObject* page : pages) order.push_back(page->getDeckNum());
    return order;
}

int PartyEditMainScene::getActiveDeckNum(int offset) const {
    return _pager ? activeDeckNum(_pager->getScrlX(), float(getScreenWidth()), offset) : 0;
}

int PartyEditMainScene::getUserTeamActiveDeckNum() const {
    return UserActualInfoList::shared()->getActiveDeckNum(_deckKind);
}

void PartyEditMainScene::setUserTeamActiveDeckNum(int deck) {
    UserActualInfoList::shared()->setActiveDeckNum(deck, _deckKind);
}

// Zero speed alone is not rest: a page still snapping into place stands between two decks, and the
// deck worked out from its scroll could be the wrong one.
bool PartyEditMainScene::pagerStill() const { return _pager && _pager->getAccel() == 0 && !_pager->isSnapping(); }

UserPartyDeck* PartyEditMainScene::getDeck(int deck) const {
    return UserPartyDeckList::shared()->getObject(_deckKind, deck, 1);
}

// Puts the edit in the request list and returns; nothing here waits for an answer. Callers change
// the deck first.
void PartyEditMainScene::connectPartyEditRequest() {
    if (DeckEditRequest* request = DeckEditRequest::create(_deckKind, 0)) ConnectRequestList::shared()->addObject(request);
}

// ---------------------------------------------------------------- page dots

void PartyEditMainScene::drawPageDots() {
    const LayoutCache* area = getCacheLayout("party_mark_area");
    if (!area) return;
    const Rect& r = area->rect;
    // Dots already in the cache are only placed again, so a second call adds none.
    for (int d = 0; d < DECK_COUNT; ++d) {
        const std::string name = "off" + std::to_string(d);
        GameSprite* dot = getCacheSprite(kMarkGroup, name);
        if (!dot && (dot = placeSprite("positionmark_off.png", DOT_LAYER, 1, r.origin, false)))
            setCacheSprite(kMarkGroup, name, dot);
        if (!dot) continue;
        // The left edge that centres a dot in its cell. With cells 40 wide and a dot 20 wide, deck
        // 2 gets 40 * 2.5 - 10 = 90 from the area's left edge.
        const float x = r.origin.x + r.size.width / float(DECK_COUNT) * (float(d) + 0.5f) - dot->getContentSize().width / 2;
        dot->setPositionUI(x, r.origin.y);
    }
    if (!getCacheSprite(kMarkGroup, "on"))
        if (GameSprite* on = placeSprite("positionmark_on.png", DOT_LAYER, 2, r.origin, false))
            setCacheSprite(kMarkGroup, "on", on);
    moveOnDot(_activeDeck);
}

// Uses the same sum as drawPageDots; the two have to change together or the lit dot will not cover
// its dark one.
void PartyEditMainScene::moveOnDot(int deck) {
    GameSprite* on = getOnDot();
    const LayoutCache* area = getCacheLayout("party_mark_area");
    if (!on || !area) return;
    const Rect& r = area->rect;
    const float x = r.origin.x + r.size.width / float(DECK_COUNT) * (float(deck) + 0.5f) - on->getContentSize().width / 2;
    on->setPositionUI(x, r.origin.y);
}

GameSprite* PartyEditMainScene::getOnDot() const { return getCacheSprite(kMarkGroup, "on"); }
GameSprite* PartyEditMainScene::getDot(int deck) const { return getCacheSprite(kMarkGroup, "off" + std::to_string(deck)); }

// ---------------------------------------------------------------- drawing a deck

std::string PartyEditMainScene::animeKey(int deck, int slot, const std::string& userUnitId) const {
    // The deck and slot are part of the key because one unit can stand in several decks, each
    // needing its own figure. The unit id makes a slot whose member changed miss the old figure.
    return "unit_anime_" + std::to_string(deck) + "_" + std::to_string(slot) + "_" + userUnitId;
}

UserUnitInfo* PartyEditMainScene::memberUnit(const UserPartyInfo* member) const {
    // An empty id marks an empty slot. A null result covers a missing member, an empty slot and an
    // unknown unit alike, so a caller that gets a unit also knows that the member is there.
    if (!member || member->getUserUnitID().empty()) return nullptr;
    return UserUnitInfoList::shared()->getObjectWithUserUnitID(member->getUserUnitID(), _summonerFunctionType);
}

int PartyEditMainScene::getDrawCount(int deck) const {
    const auto it = _drawCounts.find(deck);
    return it == _drawCounts.end() ? 0 : it->second;
}

void PartyEditMainScene::drawPartyInfo(int deck) {
    // A drawn deck is left as it is until removeDeck takes it off this list. A deck whose page is
    // missing is not listed, so a later call can still draw it.
    if (std::find(_drawnDecks.begin(), _drawnDecks.end(), deck) != _drawnDecks.end()) return;
    PartyEditScrlObject* page = getPage(deck);
    if (!page) return;
    drawFormation(deck, page);
    // This has to come before the window frame, because it sets the scroll height that decides
    // whether the frame gets a toggle.
    drawLeaderSkill(deck, page);
    drawWindowFrame(deck, page);
    drawNamePlate(deck, page);
    drawUnits(deck, page);
    drawStatusPlates(deck, page);
    _drawnDecks.push_back(deck);
    ++_drawCounts[deck];
    // The parts were added at their home places; this shifts them to where the page stands now,
    // which for a neighbour is off to the side.
    page->updatePosition(page->getDispPosX(), page->getDispPosY());
    showDeckLayers(deck, deck == _activeDeck);
}

// Without its layout entry or its animation the deck is drawn without a formation background.
void PartyEditMainScene::drawFormation(int deck, PartyEditScrlObject* page) {
    const LayoutCache* bg = getCacheLayout("formation_bg");
    if (!bg) return;
    SSAnime* formation = GameUtils::createEffectSpriteStudio(FORMATION_FILE, FORMATION_ANIME, bg->rect.getMidX(),
                                                             bg->rect.getMidY(), PARTY_LAYER, 0, 0, 0, 1.0f,
                                                             "formation" + std::to_string(deck));
    if (!formation) {
        ENGINE_LOGW(kTag, "no formation animation %s in %s", FORMATION_ANIME, FORMATION_FILE);
        return;
    }
    setCacheSSAnime(deckKey(deck), "formation", formation);
    page->addObjectAtItsPlace(formation);
}

void PartyEditMainScene::drawUnits(int deck, PartyEditScrlObject* page) {
    UserPartyDeck* party = getDeck(deck);
    for (int s = 0; s < SLOTS; ++s) {
        const LayoutCache* at = getCacheLayout("party_unit" + std::to_string(s));
        if (!at) continue;
        const Rect& r = at->rect;
        // A fully transparent rectangle that serves as the slot's touch target. It is made before
        // the member is looked up, so an empty slot can also be tapped or dropped on.
        if (GameSprite* circle = GraphicUtils::fillRect(PARTY_LAYER, r.origin.x, r.origin.y, r.size.width,
                                                        r.size.height + CIRCLE_EXTRA_HEIGHT, kWhite, 0, 0)) {
            circle->setTag(circleTag(deck, s));
            setCacheSprite(deckKey(deck), "circle" + std::to_string(s), circle);
            page->addObjectAtItsPlace(circle);
        }
        UserPartyInfo* member = party ? party->getObjectWithOrder(s) : nullptr;
        UserUnitInfo* unit = memberUnit(member);
        if (!unit) continue;
        const std::string key = animeKey(deck, s, member->getUserUnitID());
        EdgeAnime* anime = getCacheAnime(kAnimeGroup, key);
        if (!anime) {
            anime = unit->isSummoner()
                        ? GameUtils::getSummonerAnime(PARTY_LAYER, summonerIdOf(member),
                                                      _summonerFunctionType)
                        : GameUtils::getUnitAnime(PARTY_LAYER, unit->getUnitID());
            // Without a figure the slot keeps its circle but gets no body target.
            if (!anime) continue;
            anime->setName(key);
            // A new figure is entered in the cache, the shared list, the scene's list and the
            // deck's own lists. removeDeckAnimes undoes all of these, so a further place added
            // here needs its counterpart there.
            setCacheAnime(kAnimeGroup, key, anime);
            EdgeAnimeList::shared()->addAnime(anime);
            _animes.pushBack(anime);
            _deckAnimes[deck].pushBack(anime);
            _animeKeys[deck].push_back(key);
        }
        // The figure stands with its feet at the middle of the slot's lower edge, as UI y grows
        // downwards.
        anime->setPositionUI(r.getMidX(), r.getMaxY());
        anime->setIsVisible(true);
        anime->setZorder(unitZOrder(s));
        page->addObjectAtItsPlace(anime);
        Size size = anime->getSize();
        if (Node* standIn = dressStandIn(key, anime, unit, r.getMidX(), r.getMaxY())) {
            page->addObjectAtItsPlace(standIn);
            size = Size(std::max(size.width, FigureStandIn::kWidth), std::max(size.height, FigureStandIn::kHeight));
        }
        // The second touch target, covering the body above the feet. For feet at (150, 500) and a
        // size of 80 by 120 it starts at (110, 380). endDrag accepts a drop on it as well as on
        // the circle.
        if (GameSprite* body = GraphicUtils::fillRect(PARTY_LAYER, r.getMidX() - size.width / 2,
                                                      r.getMaxY() - size.height, size.width, size.height, kWhite, 0, 0)) {
            body->setTag(unitTag(deck, s));
            setCacheSprite(deckKey(deck), "unit" + std::to_string(s), body);
            page->addObjectAtItsPlace(body);
        }
    }
}

void PartyEditMainScene::drawStatusPlates(int deck, PartyEditScrlObject* page) {
    // The views are not nodes themselves, so each node they list is taken off the tree before the
    // views are let go.
    if (auto old = _plates.find(deck); old != _plates.end()) {
        for (UnitSimpleStatusView* view : old->second)
            for (Node* node : view->getNodeList()) node->removeFromParent();
        _plates.erase(old);
    }
    UserPartyDeck* party = getDeck(deck);
    if (!party) return;
    RefVector<UnitSimpleStatusView> plates;
    for (int s = 0; s < SLOTS; ++s) {
        UserPartyInfo* member = party->getObjectWithOrder(s);
        UserUnitInfo* unit = memberUnit(member);
        const LayoutCache* at = getCacheLayout("unit_status" + std::to_string(s));
        if (!unit || !at) continue;
        // The figures are brought up to date for this deck kind before the view information is
        // made from the unit.
        unit->updateUnitStatusInfo(true, _deckKind);
        ViewUnitStatusInfo* info = nullptr;
        if (unit->isSummoner()) {
            // A summoner's plate is built from the arms in use now; with none, it falls back to
            // the unit like any other member.
            UserArmsInfo* arms = SummonerUnitUtils::getSummonerNowArmsInfo(
                summonerIdOf(member), _summonerFunctionType);
            info = arms ? ViewUnitStatusInfo::create(arms) : nullptr;
        }
        if (!info) info = ViewUnitStatusInfo::create(unit);
        UnitSimpleStatusView* view = UnitSimpleStatusView::create(PARTY_LAYER, at->rect.origin.x, at->rect.origin.y,
                                                                  info, nullptr);
        if (!view) continue;
        for (Node* node : view->getNodeList()) {
            const bool text = dynamic_cast<BitmapLabelEx*>(node) || dynamic_cast<StringLabel*>(node) ||
                              dynamic_cast<StringLabelList*>(node);
            // Texts go above the plate's pictures, whatever order the view lists them in.
            node->setLocalZOrder(text ? PLATE_LABEL_Z : PLATE_SPRITE_Z);
            page->addObjectAtItsPlace(node);
        }
        plates.pushBack(view);
        // The mark follows the plate, so a leader whose plate could not be made gets no mark from
        // here.
        if (member->isLeader()) setLeaderLabel(deck, s, page);
    }
    _plates[deck] = plates;
}

void PartyEditMainScene::setLeaderLabel(int deck, int slot, PartyEditScrlObject* page) {
    // A deck has one mark at most. The old one leaves the page's object list as well as the tree,
    // or the page would go on moving it.
    if (auto old = _leaderLabels.find(deck); old != _leaderLabels.end()) {
        page->removeObj(old->second.get());
        old->second->removeFromParent();
        _leaderLabels.erase(old);
    }
    const LayoutCache* plate = getCacheLayout("unit_status" + std::to_string(slot));
    const LayoutCache* mark = getCacheLayout("unit_leader_mark");
    if (!plate) return;
    // The mark's layout entry is an offset inside the plate: a plate at (100, 400) and a mark at
    // (10, 5) give (110, 405).
    const Vec2 at = plate->rect.origin + (mark ? mark->rect.origin : Vec2());
    GameSprite* label = placeSprite("txt_leader.png", PARTY_LAYER, LEADER_LABEL_Z, at, false);
    if (!label) return;
    _leaderLabels[deck] = label;
    page->addObjectAtItsPlace(label);
    // A label drawn while the page stands aside goes where the page is.
    page->updatePosition(page->getDispPosX(), page->getDispPosY());
}

void PartyEditMainScene::drawNamePlate(int deck, PartyEditScrlObject* page) {
    const int layer = SCROLL_LAYER_BASE + deck;
    UserPartyDeck* party = getDeck(deck);
    if (const LayoutCache* at = getCacheLayout("party_name_plate"))
        if (GameSprite* plate = placeSprite("partyname_plate.png", layer, 2, at->rect.origin, false)) {
            // handleSlots finds the plate by this tag and opens the name editor from it; the label
            // and the pen carry none.
            plate->setTag(NAME_TAG_BASE + deck);
            page->addObjectAtItsPlace(plate, true);
        }
    if (const LayoutCache* at = getCacheLayout("party_name")) {
        // The name is the player's and the server's: shown as the characters
        // it holds, never read for colour or parameter tags.
        StringLabel* name = StringLabel::set(layer, party ? party->getDeckName() : std::string(), at->rect.origin.x,
                                             at->rect.getMidY(), kWhite, kAlignMiddleLeft, kNameFontSize);
        if (name) {
            name->setLocalZOrder(3);
            _nameLabels[deck] = name;
            page->addObjectAtItsPlace(name, true);
        }
    }
    if (const LayoutCache* at = getCacheLayout("party_name_edit"))
        if (GameSprite* pen = placeSprite("feather_pen.png", layer, 3, at->rect.origin, false))
            page->addObjectAtItsPlace(pen, true);
}

StringLabel* PartyEditMainScene::getNameLabel(int deck) const {
    const auto it = _nameLabels.find(deck);
    return it == _nameLabels.end() ? nullptr : it->second.get();
}

GameSprite* PartyEditMainScene::getLeaderLabel(int deck) const {
    const auto it = _leaderLabels.find(deck);
    return it == _leaderLabels.end() ? nullptr : it->second.get();
}

int PartyEditMainScene::getPlateCount(int deck) const {
    const auto it = _plates.find(deck);
    return it == _plates.end() ? 0 : int(it->second.size());
}

EdgeAnime* PartyEditMainScene::getUnitAnime(int deck, int slot) const {
    // The key is built from the member now in the slot, so after a swap this gives null until the
    // deck has been redrawn.
    UserPartyDeck* party = getDeck(deck);
    const UserPartyInfo* member = party ? party->getObjectWithOrder(slot) : nullptr;
    if (!member) return nullptr;
    return getCacheAnime(kAnimeGroup, animeKey(deck, slot, member->getUserUnitID()));
}

// Fills the page's window with the leader's skill: a heading, the name and a row per effect, then
// tells the window how high the rows are. The layer is cleared first so that a redraw does not
// stack texts.
void PartyEditMainScene::drawLeaderSkill(int deck, PartyEditScrlObject* page) {
    const int layer = SKILL_LAYER_BASE + deck;
    clearLayer(layer);
    CWindowController* window = page->getWindow();
    UserPartyDeck* party = getDeck(deck);
    // Stays null without a deck, a leader, a unit or a skill; the name line then shows the text
    // for having no skill, in white, and no rows follow.
    const LeaderSkillMst* skill = nullptr;
    if (party) {
        const UserPartyInfo* leader = party->getLeaderPartyInfo();
        if (UserUnitInfo* unit = memberUnit(leader)) skill = UnitUtils::getLeaderSkillMst(unit);
    }
    if (const LayoutCache* at = getCacheLayout("leader_skill"))
        if (GameSprite* heading = placeSprite("txt_leaderskill.png", layer, 1, at->rect.origin, false))
            if (window) window->addSprite(heading);
    if (const LayoutCache* at = getCacheLayout("leader_skill_name")) {
        const std::string text = skill ? skill->getLeaderSkillName() : getText("UNIT_NOT_HAVE_SKILL");
        StringLabelList* name = GraphicUtils::initString(layer, text, at->rect.origin.x, at->rect.origin.y,
                                                         at->rect.size.width, at->rect.size.height,
                                                         skill ? kYellow : kWhite, kAlignTopLeft, kTextFontSize);
        if (name && window) window->addString(name);
    }
    float contentHeight = 0;
    if (skill) {
        const LayoutCache* line = getCacheLayout("skill_desc_line");
        const LayoutCache* label = getCacheLayout("skill_desc_label");
        const LayoutCache* icon = getCacheLayout("leader_skill_icon");
        const LayoutCache* offset = getCacheLayout("skill_desc_offset");
        const LayoutCache* gap = getCacheLayout("unit_skill_desc_line_offset");
        // The distance from one row to the next is the sum of two layout heights, either of which
        // counts as 0 when missing.
        const float step = (offset ? offset->rect.size.height : 0) + (gap ? gap->rect.size.height : 0);
        const SkillUtils::DescList entries = SkillUtils::getLeaderSkillInfoList(skill);
        for (size_t i = 0; i < entries.size(); ++i) {
            const float dy = step * float(i);
            if (line) {
                const Rect& r = line->rect;
                if (GameSprite* bar = GraphicUtils::fillRect(layer, r.origin.x, r.origin.y + dy, r.size.width,
                                                             r.size.height, kLineColour, 0, 160))
                    if (window) window->addSprite(bar);
                // Ends up as the lower edge of the last row: rows 30 apart, the first at y 200 and
                // 28 high, give 200 + 60 + 28 = 288 for three entries.
                contentHeight = std::max(contentHeight, r.origin.y + dy + r.size.height);
            }
            // Icon id 0 means that the effect has no icon. The smaller of the two ratios is taken
            // as the scale, so a 64 by 64 icon in a 32 by 40 box is halved and keeps its shape.
            if (icon && entries.at(i)->iconId != 0)
                if (GameSprite* sprite = GraphicUtils::getSkillIcon(entries.at(i)->iconId, nullptr)) {
                    sprite->setAnchorPoint(Vec2(0, 1));
                    const Size size = sprite->getContentSize();
                    if (size.width > 0 && size.height > 0)
                        sprite->setScale(std::min(icon->rect.size.width / size.width, icon->rect.size.height / size.height));
                    LayerManager::getInstance()->addChild(layer, 2, sprite);
                    sprite->setPositionUI(icon->rect.origin.x, icon->rect.origin.y + dy);
                    if (window) window->addSprite(sprite);
                }
            if (label) {
                StringLabelList* text = GraphicUtils::initString(layer, entries.at(i)->text, label->rect.origin.x,
                                                                 label->rect.origin.y + dy, label->rect.size.width,
                                                                 label->rect.size.height, kWhite, kAlignTopLeft,
                                                                 kTextFontSize);
                if (text && window) window->addString(text);
            }
        }
    }
    if (window) {
        const LayoutCache* scroll = getCacheLayout("scroll_layer");
        // The window wants the height inside its scroll area: rows ending at 288 with the area
        // starting at 190 give 98, and never less than 0.
        window->updateScrollBar(scroll ? std::max(0.0f, contentHeight - scroll->rect.origin.y) : contentHeight);
    }
}

void PartyEditMainScene::drawWindowFrame(int deck, PartyEditScrlObject* page) {
    CWindowController* window = page->getWindow();
    if (!window) return;
    window->setWindowSprite(WINDOW_IMAGE, true);
    // The window joins the layer once; a window that already has a parent is left where it is.
    if (!window->getParent()) LayerManager::getInstance()->addChild(PARTY_LAYER, WINDOW_Z, window);
    const LayoutCache* small = getCacheLayout(PartyEditScrlObject::SMALL_WINDOW);
    const LayoutCache* button = getCacheLayout("skill_window_up_btn");
    if (!small || !button) return;
    const float full = float(window->getScrollHeight()) + small->rect.size.height;
    // True when the scroll height is 0 or less: opening the window would show nothing more, so it
    // gets no toggle.
    if (full <= small->rect.size.height) return;
    if (GameSprite* toggle = placeSprite("unit_move_top.png", SCROLL_LAYER_BASE + deck, 501,
                                         Vec2(button->rect.getMidX(), button->rect.getMidY()), true)) {
        toggle->setTag(TOGGLE_TAG_BASE + deck);
        // Cached under the skill key so that animStart can turn it and removeDeck can drop it.
        setCacheSprite(skillKey(deck), "toggle", toggle);
        page->addObjectAtItsPlace(toggle, true);
    }
}

// Touches only the two layers a deck has to itself. Its figures share a layer with the other decks
// and are moved aside by the page instead.
void PartyEditMainScene::showDeckLayers(int deck, bool shown) {
    setLayerVisible(SKILL_LAYER_BASE + deck, shown);
    setLayerVisible(SCROLL_LAYER_BASE + deck, shown);
}

Node* PartyEditMainScene::dressStandIn(const std::string& key, EdgeAnime* anime, UserUnitInfo* unit, float x, float y) {
    // The reference points into the map, so it must not be used after the erase further down.
    std::unique_ptr<FigureStandIn>& standIn = _standIns[key];
    if (!standIn) standIn = std::make_unique<FigureStandIn>();
    // A figure without its file shows the unit's thumbnail in a frame, as on the field.
    standIn->dress(anime, anime->getName(), GameUtils::getUnitThumImage(unit->getUnitID()), false);
    standIn->follow(anime, x, y);
    if (!standIn->getNode()) {
        // An entry without a node is not kept, so a later look-up finds none for this slot.
        _standIns.erase(key);
        return nullptr;
    }
    return standIn->getNode();
}

Node* PartyEditMainScene::getStandIn(int deck, int slot) const {
    UserPartyDeck* party = getDeck(deck);
    const UserPartyInfo* member = party ? party->getObjectWithOrder(slot) : nullptr;
    if (!member) return nullptr;
    const auto it = _standIns.find(animeKey(deck, slot, member->getUserUnitID()));
    return it == _standIns.end() ? nullptr : it->second->getNode();
}

// ---------------------------------------------------------------- redrawing

void PartyEditMainScene::removeDeckAnimes(int deck) {
    // Undoes what drawUnits registered for the deck. A second call finds no entry and returns,
    // which lets endDrag and changeLeader call it before deckAgainSet does so again.
    auto it = _deckAnimes.find(deck);
    if (it == _deckAnimes.end()) return;
    for (EdgeAnime* anime : it->second) {
        EdgeAnimeList::shared()->removeAnime(anime);
        anime->setIsVisible(false);
        _animes.eraseObject(anime);
    }
    _deckAnimes.erase(it);
    // The remembered keys are used and not rebuilt ones, because the deck's members may have
    // changed since the figures were drawn.
    for (const std::string& key : _animeKeys[deck]) {
        removeCacheAnime(kAnimeGroup, key);
        _standIns.erase(key);
    }
    _animeKeys.erase(deck);
}

// The counterpart of drawPartyInfo: whatever that puts into maps, caches or layers has to be taken
// out here, or a redraw would show it twice.
void PartyEditMainScene::removeDeck(int deck) {
    removeDeckAnimes(deck);
    removeAllCacheAndChildrenWithKey(deckKey(deck));
    removeAllCacheAndChildrenWithKey(skillKey(deck));
    if (auto plates = _plates.find(deck); plates != _plates.end()) {
        for (UnitSimpleStatusView* view : plates->second)
            for (Node* node : view->getNodeList()) node->removeFromParent();
        _plates.erase(plates);
    }
    if (auto label = _leaderLabels.find(deck); label != _leaderLabels.end()) {
        label->second->removeFromParent();
        _leaderLabels.erase(label);
    }
    if (auto name = _nameLabels.find(deck); name != _nameLabels.end()) {
        name->second->removeFromParent();
        _nameLabels.erase(name);
    }
    clearLayer(SKILL_LAYER_BASE + deck);
    clearLayer(SCROLL_LAYER_BASE + deck);
    // Without this drawPartyInfo would take the deck for drawn and return at once.
    _drawnDecks.erase(std::remove(_drawnDecks.begin(), _drawnDecks.end(), deck), _drawnDecks.end());
    if (PartyEditScrlObject* page = getPage(deck)) {
        // The page must forget the removed parts before new ones are added, and it needs a new
        // window because the layers holding the old contents were cleared.
        page->clearObjList();
        page->createWindow(this);
    }
}

// Redraws the active deck from the data; the other decks keep their drawing. Edits have to be made
// before the call.
void PartyEditMainScene::deckAgainSet() {
    removeDeck(_activeDeck);
    drawPartyInfo(_activeDeck);
}

// ---------------------------------------------------------------- frame

void PartyEditMainScene::updateEvent() {
    if (!_pager) return;
    // The pager moves first, so the checks below see this frame's position.
    _pager->update();
    for (int d = 0; d < DECK_COUNT; ++d)
        if (PartyEditScrlObject* page = getPage(d)) page->updateWindow();
    if (_windowAnim) {
        // Touches are refused while this flag is set, so it is also dropped when the page is
        // missing.
        PartyEditScrlObject* page = getPage(_activeDeck);
        if (!page || !page->isWindowAnim()) _windowAnim = false;
    }
    // The countdown is the last test but for the draw, so it runs only on frames when nothing
    // slides and the pager rests. From 2, the first such frame leaves 1 and the second draws the
    // neighbours; decks already drawn are skipped.
    if (!isSlideLayer() && pagerStill() && _deferred > 0 && --_deferred == 0) {
        drawPartyInfo(getBeforeDeckNum(getBeforeDeckNum(_activeDeck)));
        drawPartyInfo(getBeforeDeckNum(_activeDeck));
        drawPartyInfo(getNextDeckNum(_activeDeck));
    }
    // State 0 starts the wait, state 1 counts it down by one per frame, and state 2 is done. The
    // title is set at the end of the wait, so the old one has that long to slide out.
    if (_subHeaderState == 0) {
        _subHeaderState = 1;
        _subHeaderCount = SUB_HEADER_WAIT;
    } else if (_subHeaderState == 1 && --_subHeaderCount <= 0) {
        _subHeaderState = 2;
        initSubHeader();
        slideInSubHeader();
    }
    if (pagerStill()) {
        const int now = getActiveDeckNum(0);
        // The pager has come to rest on another deck. The active deck is changed before the draw,
        // because drawPartyInfo shows a deck's layers only if it is the active one.
        if (now != _activeDeck) {
            showDeckLayers(_activeDeck, false);
            showDeckLayers(now, true);
            _activeDeck = now;
            setUserTeamActiveDeckNum(now);
            moveOnDot(now);
            _deferred = 2;
            // A deck paged to before its turn came is drawn now.
            drawPartyInfo(now);
        }
    }
}

// ---------------------------------------------------------------- cases

void PartyEditMainScene::changeCase(int sceneCase, bool slide) {
    _sceneCase = sceneCase;
    // Only the first three cases have a title to slide. Starting a drag keeps the position title,
    // and so does endDrag, which returns to that case with slide off.
    const bool sliding = sceneCase <= CASE_POSITION && slide;
    if (sliding) {
        slideOutSubHeader();
        _subHeaderState = 0;
    }
    switch (sceneCase) {
        case CASE_NORMAL:
            // The button of the case in force is disabled, and both work in the normal case.
            if (_leaderButton) _leaderButton->setIsEnable(true);
            if (_positionButton) _positionButton->setIsEnable(true);
            setDimming(false);
            break;
        case CASE_LEADER:
            if (_leaderButton) _leaderButton->setIsEnable(false);
            if (_positionButton) _positionButton->setIsEnable(true);
            setDimming(true);
            break;
        case CASE_POSITION:
            if (_leaderButton) _leaderButton->setIsEnable(true);
            if (_positionButton) _positionButton->setIsEnable(false);
            setBackBtnOn();
            setDimming(true);
            break;
        case CASE_DRAG_START:
            // The back button stays off during the drag; endDrag returns to the position case,
            // which switches it on again.
            if (_leaderButton) _leaderButton->setIsEnable(false);
            setBackBtnOff();
            break;
        default: break;
    }
}

void PartyEditMainScene::setDimming(bool on) {
    // The test on the mask makes repeated calls harmless to the count: a second call with true
    // adds no second mask.
    if (on && !_mask) {
        // Covers the margins outside the canvas too: for a canvas 640 wide and a margin of 40 it
        // starts at -40 and is 720 wide, ending at 680.
        _mask = GraphicUtils::fillRect(PARTY_LAYER, -float(getScreenStartX()), -float(getScreenStartY()),
                                       float(getGameCanvasWidth() + 2 * getScreenStartX()),
                                       float(getGameCanvasHeight() + 2 * getScreenStartY()), kBlack, 10, MASK_ALPHA);
    } else if (!on && _mask) {
        _mask->removeFromParent();
        _mask = nullptr;
    }
    // Dots and arrows vanish with the dimming, as paging works only in the normal case.
    for (const auto& [name, dot] : getCacheSpriteList(kMarkGroup)) dot->setVisible(!on);
    for (const auto& [name, arrow] : getCacheSpriteList(kArrowGroup)) arrow->setVisible(!on);
}

void PartyEditMainScene::animStart() {
    PartyEditScrlObject* page = getPage(_activeDeck);
    if (!page) return;
    // Turned according to the state before the animation starts: a small window is about to open,
    // so its arrow turns to 180 degrees.
    if (GameSprite* toggle = getCacheSprite(skillKey(_activeDeck), "toggle"))
        toggle->setRotation(page->isWindowSmall() ? 180.0f : 0.0f);
    ENGINE_LOGI(kTag, "leader skill window of deck %d %s", _activeDeck, page->isWindowSmall() ? "opening" : "closing");
    page->startWindowAnime(this, WINDOW_FRAMES);
    // Blocks taps, long presses and the start of the drag's movement until updateEvent sees that
    // the animation has ended.
    _windowAnim = true;
}

// ---------------------------------------------------------------- leaving

void PartyEditMainScene::changeBackScene() { changeStepScene(getBackSceneID(), true, 0); }

void PartyEditMainScene::changeEditSelectScene() {
    GameScene* select = SceneUtils::getGameScene(SELECT_SCENE_ID, {SCENE_ID, SCENE_ID, getBackSceneID(),
                                                                   getHeaderActionPointType()});
    // Without the scene the editor simply stays open.
    if (!select) {
        ENGINE_LOGW(kTag, "no member choice %d registered", SELECT_SCENE_ID);
        return;
    }
    changeScene(select);
}

// ---------------------------------------------------------------- touches

bool PartyEditMainScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    _lastTouch = touch->getLocationInView();
    _touchEnded = false;
    // Only in the position case does a press pick up a member, and only once the neighbours are
    // drawn and the pager rests.
    if (_deferred == 0 && pagerStill() && _sceneCase == CASE_POSITION) {
        for (int s = 0; s < SLOTS; ++s) {
            if (!isTouchTag(touch, PARTY_LAYER, circleTag(_activeDeck, s))) continue;
            // An empty slot gives false and the search goes on with the next circle under the
            // finger.
            if (moveDummyUnitSet(touch, _activeDeck, s)) {
                changeCase(CASE_DRAG_START);
                break;
            }
        }
    }
    return true;
}

// Makes a paused, see-through copy of the slot's figure for the finger to carry; the figure itself
// stays in its slot. False leaves the case as it was, for an empty slot or a figure that is not
// there.
bool PartyEditMainScene::moveDummyUnitSet(Touch* touch, int deck, int slot) {
    UserPartyDeck* party = getDeck(deck);
    UserPartyInfo* member = party ? party->getObjectWithOrder(slot) : nullptr;
    UserUnitInfo* unit = memberUnit(member);
    if (!unit) return false;
    EdgeAnime* anime = getCacheAnime(kAnimeGroup, animeKey(deck, slot, member->getUserUnitID()));
    if (!anime) return false;
    // A copy left from an earlier drag is taken off the shared list and hidden before a new one
    // replaces it.
    if (_dummy) {
        EdgeAnimeList::shared()->removeAnime(_dummy.get());
        _dummy->setIsVisible(false);
        _dummy = nullptr;
        _dummyStandIn.reset();
    }
    EdgeAnime* dummy = unit->isSummoner()
                           ? GameUtils::getSummonerAnime(anime->getLayerID(),
                                                         summonerIdOf(member),
                                                         _summonerFunctionType)
                           : GameUtils::getUnitAnime(anime->getLayerID(), unit->getUnitID());
    if (!dummy) return false;
    // Lifted a little above the original, so the copy can be told from it before the finger moves.
    const Vec2 at = anime->getPositionUI() - Vec2(0, DUMMY_RAISE);
    dummy->setPositionUI(at);
    dummy->setZorder(DUMMY_Z);
    dummy->setTag(TAG_DUMMY);
    dummy->setOpacity(DUMMY_OPACITY);
    dummy->pauseAnime();
    EdgeAnimeList::shared()->addAnime(dummy);
    dummy->setName(animeKey(deck, slot, member->getUserUnitID()) + "_dummy");
    _dummy = dummy;
    _dummyStandIn = std::make_unique<FigureStandIn>();
    _dummyStandIn->dress(dummy, dummy->getName(), GameUtils::getUnitThumImage(unit->getUnitID()), false);
    _dummyStandIn->follow(dummy, at.x, at.y);
    // The member is remembered by id and not by slot, because changeObject takes the id. The two
    // points let onTouchMoved place the copy.
    _draggedId = member->getUserUnitID();
    _dummyStart = at;
    _dragStart = touch->getLocationInView();
    return true;
}

void PartyEditMainScene::clearDrag() {
    if (_dummy) {
        EdgeAnimeList::shared()->removeAnime(_dummy.get());
        _dummy->setIsVisible(false);
    }
    _dummy = nullptr;
    _dummyStandIn.reset();
    _draggedId.clear();
}

void PartyEditMainScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_deferred > 0) return;
    const Vec2 now = touch->getLocationInView();
    switch (_sceneCase) {
        case CASE_DRAG_START:
            // The first move only changes the case. Nothing is lost by that, since the next move
            // measures from where the drag began.
            if (!_windowAnim) changeCase(CASE_DRAG, false);
            break;
        case CASE_DRAG:
            if (_dummy) {
                // Measured from the start and not from the last move, so errors do not add up. A
                // copy starting at (200, 300) with the finger going from (100, 400) to (130, 380)
                // is placed at (230, 280).
                const Vec2 at = _dummyStart + (now - _dragStart);
                _dummy->setPositionUI(at);
                if (_dummyStandIn) _dummyStandIn->follow(_dummy.get(), at.x, at.y);
            }
            break;
        case CASE_NORMAL: {
            const LayoutCache* area = getCacheLayout("slide_area");
            // Both the finger and the point where the touch began have to lie in the slide area,
            // so a drag begun elsewhere cannot turn the page.
            if (area && GameUtils::isTouchRect(now, area) && GameUtils::isTouchRect(touch->getStartLocationInView(), area) &&
                pagerStill() && _pager->defaultTouchMoved(touch, MOVE_THRESHOLD, _lastTouch)) {
                PartyEditScrlObject* page = getPage(_activeDeck);
                // Turning the page closes an open skill window.
                if (page && !page->isWindowSmall() && !_windowAnim) animStart();
                playReelSe();
            }
            _lastTouch = now;
            break;
        }
        default: break;
    }
}

void PartyEditMainScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Tells onTouchEnded2 that this touch has been handled, so a tap does not act twice.
    _touchEnded = true;
    handleTouchEnded(touch);
}

void PartyEditMainScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // The pager is let go before the tap is looked at, so a page still moving makes
    // handleTouchEnded return.
    if (_pager && _sceneCase == CASE_NORMAL) _pager->touchEnded();
    if (!_touchEnded) {
        handleTouchEnded(touch);
        setBackBtnOn();
    }
    _touchEnded = false;
}

void PartyEditMainScene::handleTouchEnded(Touch* touch) {
    // Nothing is started while a scene change, a delayed draw, the pager or the window is still
    // under way.
    if (isChangePending() || _deferred > 0 || !pagerStill() || _windowAnim) return;
    const Vec2 at = touch->getLocationInView();
    // A finger that slid sideways is not a tap. A drag is exempt, because it is meant to end away
    // from where it began.
    if (_sceneCase != CASE_DRAG && std::fabs(at.x - _lastTouch.x) > TAP_DRIFT) return;
    if (handleButtons(touch)) {
        PartyEditScrlObject* page = getPage(_activeDeck);
        if (page && !page->isWindowSmall() && !_windowAnim) animStart();
        return;
    }
    // Includes a press released before any move, which also has a copy to remove and a case to
    // leave.
    if (_sceneCase >= CASE_DRAG_START && _sceneCase <= CASE_DRAG) {
        endDrag(touch);
        return;
    }
    handleSlots(touch);
}

// True when a button or arrow took the touch, which then goes no further. The button of the
// current case is passed over, and arrows count only in the normal case.
bool PartyEditMainScene::handleButtons(Touch* touch) {
    if (_sceneCase != CASE_LEADER && isTouchTag(touch, BUTTON_LAYER, TAG_LEADER)) {
        playOkSe();
        changeCase(CASE_LEADER);
        return true;
    }
    if (_sceneCase != CASE_POSITION && isTouchTag(touch, BUTTON_LAYER, TAG_POSITION)) {
        playOkSe();
        changeCase(CASE_POSITION);
        return true;
    }
    if (_sceneCase == CASE_NORMAL) {
        for (int tag : {TAG_ARROW_RIGHT, TAG_ARROW_LEFT}) {
            if (!isTouchTag(touch, BUTTON_LAYER, tag)) continue;
            playReelSe();
            // A released pager takes the whole speed, at its ends too.
            _pager->touchEnded();
            // The sign gives the direction: positive turns to the next deck, negative to the one
            // before.
            _pager->setAccel(tag == TAG_ARROW_RIGHT ? PAGER_SPEED : -PAGER_SPEED);
            return true;
        }
    }
    return false;
}

// Finishes a drag: finds the slot under the finger, moves the member there, queues the request and
// redraws. A drop outside the slots changes nothing but still removes the copy and returns to the
// position case.
void PartyEditMainScene::endDrag(Touch* touch) {
    playOkSe();
    removeDeckAnimes(_activeDeck);
    int target = -1;
    // Has to run before deckAgainSet, which removes the circles and bodies tested here. The lowest
    // slot wins when targets overlap.
    for (int s = 0; s < SLOTS && target < 0; ++s)
        if (isTouchTag(touch, PARTY_LAYER, circleTag(_activeDeck, s)) ||
            isTouchTag(touch, PARTY_LAYER, unitTag(_activeDeck, s)))
            target = s;
    if (target >= 0 && !_draggedId.empty()) {
        if (UserPartyDeck* party = getDeck(_activeDeck)) party->changeObject(_draggedId, target);
        connectPartyEditRequest();
    }
    // Comes after the swap, because it empties the id of the dragged member.
    clearDrag();
    deckAgainSet();
    changeCase(CASE_POSITION, false);
}

void PartyEditMainScene::handleSlots(Touch* touch) {
    // View y grows downwards, so this leaves out touches above the given line.
    if (touch->getLocationInView().y < TOUCH_TOP) return;
    const int a = _activeDeck;
    UserPartyDeck* party = getDeck(a);
    for (int s = 0; s < SLOTS; ++s) {
        if (!isTouchTag(touch, PARTY_LAYER, circleTag(a, s))) continue;
        if (_sceneCase == CASE_NORMAL) {
            playOkSe();
            // The chosen slot is passed on through the shared user state, so it has to be set
            // before the scene changes.
            UserState::shared()->setPartyIndex(s);
            changeEditSelectScene();
            return;
        }
        if (_sceneCase == CASE_LEADER) {
            UserPartyInfo* member = party ? party->getObjectWithOrder(s) : nullptr;
            // An empty slot or a guest cannot become leader, and the touch ends there without a
            // sound.
            if (!member || member->isGuest()) return;
            playOkSe();
            // Tapping the present leader gives the sound but no redraw and no request.
            if (!member->isLeader()) changeLeader(a, s);
            return;
        }
    }
    if (party && isTouchTag(touch, SCROLL_LAYER_BASE + a, NAME_TAG_BASE + a)) {
        playOkSe();
        // Not deleted here: scenes release themselves, as noted at this scene's constructor.
        auto* edit = new PartyNameEditScene();
        edit->setParam(party, PUSH_LAYER);
        pushScene(edit);
        return;
    }
    if (isTouchTag(touch, SCROLL_LAYER_BASE + a, TOGGLE_TAG_BASE + a)) {
        playOkSe();
        animStart();
    }
}

// Member type 0 makes the leader. Only a former leader is set to 1, so the remaining members keep
// the type they have.
void PartyEditMainScene::changeLeader(int deck, int slot) {
    UserPartyDeck* party = getDeck(deck);
    UserPartyInfo* member = party ? party->getObjectWithOrder(slot) : nullptr;
    if (!member) return;
    for (UserPartyInfo* other : *party)
        if (other != member && other->isLeader()) other->setMemberType(1);
    member->setMemberType(0);
    // The types are set by now, so the redraw puts the mark and the skill text on the new leader.
    removeDeckAnimes(deck);
    deckAgainSet();
    // If the redraw has already placed the mark, this replaces it, as a deck holds one at most. It
    // also marks a slot whose plate could not be drawn.
    if (PartyEditScrlObject* page = getPage(deck)) setLeaderLabel(deck, slot, page);
    setDimming(true);
    // Sent last, when the deck holds the new leader.
    connectPartyEditRequest();
}

// Opens the held member's details, with the party's other units to swipe through. False means that
// the press was not used, for instance on an empty slot.
bool PartyEditMainScene::onTouchLong(Touch* touch, Event*) {
    if (_sceneCase != CASE_NORMAL || _deferred > 0 || _windowAnim || isChangePending()) return false;
    const int a = _activeDeck;
    UserPartyDeck* party = getDeck(a);
    if (!party) return false;
    for (int s = 0; s < SLOTS; ++s) {
        if (!isTouchTag(touch, PARTY_LAYER, circleTag(a, s))) continue;
        UserPartyInfo* member = party->getObjectWithOrder(s);
        UserUnitInfo* unit = memberUnit(member);
        if (!unit) return false;
        playOkSe();
        RefVector<UserUnitInfo> swipe;
        int index = 0;
        for (int t = 0; t < SLOTS; ++t) {
            const UserPartyInfo* other = party->getObjectWithOrder(t);
            // Guests and empty slots are left out, so a place in the list can differ from the
            // slot. With slot 1 empty, holding slot 3 gives the list 0, 2, 3 and so on, and index
            // 2.
            if (!other || other->isGuest()) continue;
            UserUnitInfo* u = memberUnit(other);
            if (!u) continue;
            if (t == s) index = int(swipe.size());
            swipe.pushBack(u);
        }
        UnitDetailStepScene* detail = pushUnitDetailScene(PUSH_LAYER, unit, member->isGuest() ? 3 : 0, false,
                                                          _deckKind, true);
        if (detail) detail->createSlideList(index, swipe);
        return true;
    }
    return false;
}

// Goes back one step: from choosing a leader or a position to the normal case, and from there out
// of the scene. During a drag only the sound plays. It returns true in every case, so the press
// counts as used.
bool PartyEditMainScene::touchBackPressed() {
    if (isChangePending()) return true;
    playCancelSe();
    if (_sceneCase == CASE_NORMAL) {
        changeBackScene();
    } else if (_sceneCase == CASE_LEADER || _sceneCase == CASE_POSITION) {
        changeCase(CASE_NORMAL);
    }
    return true;
}

// ---------------------------------------------------------------- visibility

void PartyEditMainScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, PUSH_LAYER, true);
    setLayerVisible(LayerManager::LAYER_WORK_FIRST, PUSH_LAYER, true);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // Comes after the whole range of layers was made visible, so that the layers of the other
    // decks are hidden again.
    for (int d = 0; d < DECK_COUNT; ++d) showDeckLayers(d, d == _activeDeck);
    // Before initialize has finished there is no deck to redraw. Later the active deck is redrawn,
    // since a scene on top, such as the name editor, may have changed it.
    if (!_initDone) return;
    deckAgainSet();
    // One frame's step now, so the redrawn figures show before the next frame.
    const float frame = 1.0f / 60;
    EdgeAnimeList::shared()->action(frame);
    SSAnimeList::shared()->update(frame);
}
