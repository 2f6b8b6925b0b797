/*
 * Runs a menu screen with a sideways row of party pages above two tabs of buttons that lead to
 * other scenes. The layouts must be loaded before anything is drawn, because the drawing code
 * looks its positions up by control name and skips pieces whose control is absent. The scroll
 * position is the source of truth for the current page: updateEvent and the touch handlers work it
 * out from where the pages stand. Sprites and buttons are cached by group and name, so drawing
 * again reuses them and mostly changes visibility. UserState carries the chosen tab, the tapped
 * party index and a one-time return scene between scenes.
 */
#include "unit/UnitTopScene.h"

#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "core/Touch.h"
#include "lib/cri/SoundUtils.h"
#include "master/SystemMst.h"
#include "player/ScheduleInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "scene/PartyNameEditScene.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/NormalFooter.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"
#include "scene/UnitPartyScrollObj.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UnitTopScene";
constexpr const char* kArrowGroup = "party_info";
constexpr const char* kTabGroup = "unit_menu_Tab";
constexpr const char* kMarkGroup = "party_mark";
constexpr const char* kBadgeGroup = "unit_campaign";
// The fusion and evolution lists open at the top after the menu.
constexpr int kForgetScrollOf[] = {2310, 2320, 2400};

// The two tabs' pictures: selected and unselected, with their labels.
struct TabImages {
    const char* on;
    const char* onLabel;
    const char* off;
    const char* offLabel;
};
// Indexed from zero by tab, while the layout controls count from one: entry 0 is drawn at tab_1
// and entry 1 at tab_2.
constexpr TabImages kTabs[] = {
    {"tab_two2.png", "tab_two_label_unit2.png", "tab_two1.png", "tab_two_label_unit1.png"},
    {"tab_two2.png", "tab_two_label_summoner2.png", "tab_two1.png", "tab_two_label_summoner1.png"},
};

// Gives null after a warning when the frame is missing, so callers test the result and leave that
// picture out.
GameSprite* frameSprite(const std::string& name) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
    if (!sprite) ENGINE_LOGW(kTag, "no sprite frame %s", name.c_str());
    return sprite;
}

}  // namespace

// The tag of a row does three jobs: it names the layout control, keys the button cache and
// identifies the tap. Tag 5, for example, is placed at select_btn_5 and opens scene 2500. A new
// row therefore needs a control of the same number, or its button is not drawn.
const std::vector<UnitTopScene::MenuButton>& UnitTopScene::menuButtons() {
    static const std::vector<MenuButton> buttons = {
        {TAB_UNIT, 1, "btn_large_label_unitlist.png", "unit_top_list.png", 2100},
        {TAB_UNIT, 2, "btn_large_label_party.png", "unit_top_party.png", 2600},
        {TAB_UNIT, 3, "btn_large_label_synthesisup.png", "unit_top_up.png", 2310},
        {TAB_UNIT, 4, "btn_large_label_synthesisevo.png", "unit_top_evo.png", 2400},
        {TAB_UNIT, 5, "btn_large_label_sphereequipment.png", "unit_top_sphere.png", 2500},
        {TAB_SUMMONER, 7, "btn_large_label_weaponlist.png", "unit_summoner_weaponlist.png", 21010},
        {TAB_SUMMONER, 8, "btn_large_label_partner.png", "unit_summoner_partner.png", 24010},
        {TAB_SUMMONER, 9, "btn_large_label_synthesisup.png", "unit_summoner_up.png", 21310},
        {TAB_SUMMONER, 10, "btn_large_label_synthesisevo.png", "unit_summoner_evo.png", 21200},
        {TAB_SUMMONER, 11, "btn_large_label_enchant.png", "unit_summoner_weaponskill.png", 24050},
        {TAB_SUMMONER, 12, "btn_large_label_enchantlearn.png", "unit_summoner_weaponskill.png", 24040},
    };
    return buttons;
}

// Scenes autorelease themselves when built.
UnitTopScene::UnitTopScene() : GameScene(TOP_WORK_LAYER) {
    setName("UnitTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

// The list does not exist until initialize has run, hence the test.
UnitTopScene::~UnitTopScene() {
    if (_partyList) _partyList->removeAllObjects();
}

// Read afresh at each use, so deck lookups and the active deck number go by the same current
// function type.
int UnitTopScene::functionType() const { return UserState::shared()->getFunctionType(); }

void UnitTopScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void UnitTopScene::loadFiles() {
    // The bind runs asynchronously, so the wait has to stand between it and the loading of the
    // sprite sheets.
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("tablabel.plist", "tablabel.png");
}

void UnitTopScene::initSubHeader() {
    clearLayer(TOP_WORK_LAYER);
    setSubHeader(getText("UNIT_TOP_TITLE"));
}

// ---------------------------------------------------------------- set-up

void UnitTopScene::initialize() {
    SoundUtils::playMenuBgm();
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT_TOP);
    loadLayoutSetOffset(LAYOUT_THUM, "unit_thum_offset");
    loadLayoutSetOffset(LAYOUT_LEADER_SKILL, "leader_skill_area_min");
    _firstPage = UserActualInfoList::shared()->getActiveDeckNum(functionType(), 0, true);
    // The page number is multiplied by the page width to set the scroll, so a stored deck outside
    // 0 to PAGES - 1 falls back to the first page.
    if (_firstPage < 0 || _firstPage >= PAGES) _firstPage = 0;
    createPartyList();
    if (const LayoutCache* at = getCacheLayout("tab_window")) {
        const Rect& r = at->rect;
        GraphicUtils::drawTabWindow(LAYER_TABS, r.origin.x, r.origin.y - 4, r.size.width, r.size.height, -1);
    }
    // A stored value other than the summoner tab opens the unit tab, so drawTabMenu gets one of
    // the two known tabs.
    drawTabMenu(UserState::shared()->unitTopTab == TAB_SUMMONER ? TAB_SUMMONER : TAB_UNIT);
    for (int id : kForgetScrollOf) UserState::shared()->removeScrollPosition(id);
}

// Builds one page per deck number, each on its own layer, so that updateEvent can show and
// activate them one at a time. Without the party_frame_area control the list gets a top and height
// of zero.
void UnitTopScene::createPartyList() {
    const LayoutCache* area = getCacheLayout("party_frame_area");
    const float width = float(getScreenWidth());
    const float top = area ? area->rect.origin.y : 0;
    const float height = area ? area->rect.size.height : 0;
    _partyList = adoptRef(ScrlObjectList::create(LAYER_LIST, 0, top, width, height, width, height, 0));
    _partyList->setLoop(false);
    createArrows();
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    const int type = functionType();
    for (int i = 0; i < PAGES; ++i) {
        UnitPartyScrollObj* page = UnitPartyScrollObj::create();
        page->setDeckNum(i);
        // Each page owns a block of ten unit tags, and slot k of page i answers to UNIT_TAG_BASE +
        // 10 * i + k. Slot 3 of page 2 is thus the base plus 23. More than ten slots would run
        // into the next page's block.
        page->setBaseUnitTag(UNIT_TAG_BASE + 10 * i);
        page->setPartyNameTag(NAME_TAG_BASE + i);
        page->setSkillBtnTag(SKILL_TAG_BASE + i);
        page->setReaderIconFlg(true);
        page->setLvIconFlg(true);
        // A number the store lacks is a page of free frames, not a crash.
        page->setParam(this, decks->getObject(type, i, 1), pageLayer(i), LAYER_BAR_FIRST + i);
        _partyList->addObject(page, pageLayer(i));
    }
    // Pages lie one screen width apart, so with a width of 640 page 2 starts at a scroll of 1280.
    // The marks are drawn from the same number, before the first updateEvent.
    _partyList->setScrl(float(_firstPage) * width, 0);
    drawPageMarks(_firstPage);
}

void UnitTopScene::createArrows() {
    const struct {
        const char* control;
        const char* frame;
        int tag;
    } arrows[] = {{"unit_slide_l", "arrow_l.png", ARROW_LEFT_TAG}, {"unit_slide_r", "arrow_r.png", ARROW_RIGHT_TAG}};
    for (const auto& a : arrows) {
        const LayoutCache* at = getCacheLayout(a.control);
        // An arrow already in the cache is left alone, so a second call does not put another
        // sprite with the same tag on the layer.
        if (!at || getCacheSprite(kArrowGroup, a.control)) continue;
        GameSprite* arrow = frameSprite(a.frame);
        if (!arrow) continue;
        arrow->setAnchorPoint(Vec2(0, 1));
        arrow->setTag(a.tag);
        LayerManager::getInstance()->addChild(LAYER_ARROWS, arrow);
        arrow->setPositionUI(at->rect.origin.x, at->rect.origin.y);
        setCacheSprite(kArrowGroup, a.control, arrow);
    }
}

void UnitTopScene::clipRowToScreen() {
    // Covers every layer number from the list to the last page, so a layer numbered between them
    // is clipped too. Numbers with no layer are passed over.
    for (int layer = LAYER_LIST; layer < LAYER_PAGE_FIRST + PAGES; ++layer)
        if (GameLayer* row = getLayer(layer)) row->setClip(getScreenStartX(), getScreenStartY(), getScreenWidth(), getScreenHeight());
}

UnitPartyScrollObj* UnitTopScene::getPage(int page) const {
    // Null before the list is built or when the entry is not a party page; callers test for it.
    return _partyList ? dynamic_cast<UnitPartyScrollObj*>(_partyList->getObject(page)) : nullptr;
}

// ---------------------------------------------------------------- tabs

void UnitTopScene::drawTabMenu(int tab) {
    // Choosing the tab already shown does nothing. The first call draws only because _tab does not
    // yet hold a tab number.
    if (tab == _tab) return;
    _tab = tab;
    // Kept outside the scene so that initialize reopens the same tab next time.
    UserState::shared()->unitTopTab = tab;
    LayerManager* layers = LayerManager::getInstance();
    for (int n = 1; n <= 2; ++n) {
        const LayoutCache* at = getCacheLayout("tab_" + std::to_string(n));
        if (!at) continue;
        const TabImages& images = kTabs[n - 1];
        const bool chosen = n - 1 == tab;
        const std::string suffix = std::to_string(n);
        const struct {
            std::string name;
            const char* frame;
            bool visible;
        } pieces[] = {{"tab_on_" + suffix, images.on, chosen},
                      {"tab_on_txt_" + suffix, images.onLabel, chosen},
                      {"tab_off_" + suffix, images.off, !chosen},
                      {"tab_off_txt_" + suffix, images.offLabel, !chosen}};
        // The selected and unselected pictures share one centre and are each made once; a tab
        // change only flips which pair is visible. A picture whose frame was missing is not
        // cached, so it is tried again on the next change.
        for (const auto& piece : pieces) {
            GameSprite* sprite = getCacheSprite(kTabGroup, piece.name);
            if (!sprite && (sprite = frameSprite(piece.frame))) {
                sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
                layers->addChild(LAYER_TABS, sprite);
                sprite->setPositionUI(at->rect.getMidX(), at->rect.getMidY());
                setCacheSprite(kTabGroup, piece.name, sprite);
            }
            if (sprite) sprite->setVisible(piece.visible);
        }
    }
    const char* group = tab == TAB_SUMMONER ? "summoner_tab" : "unit_tab";
    const ButtonFit fit = buttonFit(tab);
    for (const MenuButton& b : menuButtons()) {
        // A tab's buttons are made the first time it is opened. Later visits find them in the
        // cache and only the layers are switched.
        if (b.tab != tab || getCacheSpriteButton(group, std::to_string(b.tag))) continue;
        const LayoutCache* at = getCacheLayout("select_btn_" + std::to_string(b.tag));
        if (!at) continue;
        const Rect r = fit.place(at->rect);
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            tabLayer(tab), r.origin.x, r.origin.y, b.tag, "btn_large1.png", b.label, "btn_large2.png", b.label, 0);
        if (!button) continue;
        // The width is taken from the button's own picture, not from the layout rectangle, so the
        // button shrinks by the same factor as its icon.
        if (fit.scale < 1 && button->getNormalSprite())
            button->fitWidth(button->getNormalSprite()->getContentSize().width * fit.scale);
        setCacheSpriteButton(group, std::to_string(b.tag), button);
        if (GameSprite* icon = frameSprite(b.icon)) {
            icon->setAnchorPoint(Vec2(0.5f, 0.5f));
            if (fit.scale < 1) icon->setScale(fit.scale);
            layers->addChild(tabLayer(tab), 1, icon);
            icon->setPositionUI(r.getMidX(), r.getMidY());
        }
    }
    // Done at each tab change, so the badge follows an event that has opened or closed since the
    // last one.
    drawCampaignBadge();
    showTabLayers();
    ENGINE_LOGI(kTag, "tab %s shown", tab == TAB_SUMMONER ? "summoner" : "unit");
}

// Scales a rectangle about the point (centreX, top). With scale 0.8, centreX 320 and top 500, a
// button at (20, 600) sized 300 by 100 moves to (80, 580) and becomes 240 by 80. A scale of 1 or
// more leaves it as laid out.
Rect UnitTopScene::ButtonFit::place(const Rect& r) const {
    if (scale >= 1) return r;
    return Rect(centreX + (r.origin.x - centreX) * scale, top + (r.origin.y - top) * scale, r.size.width * scale,
                r.size.height * scale);
}

// The menu's rows are laid for the tall design: on a shorter screen they
// close up and shrink evenly about the first row's top, so the last ends
// above the footer rather than under it.
UnitTopScene::ButtonFit UnitTopScene::buttonFit(int tab) {
    ButtonFit fit;
    fit.centreX = float(getGameCanvasWidth()) / 2;
    float bottom = 0;
    bool any = false;
    for (const MenuButton& b : menuButtons()) {
        const LayoutCache* at = b.tab == tab ? getCacheLayout("select_btn_" + std::to_string(b.tag)) : nullptr;
        if (!at) continue;
        // The first control found sets the top outright; taking the minimum against the starting
        // value could keep a top that belongs to no button.
        fit.top = any ? std::min(fit.top, at->rect.origin.y) : at->rect.origin.y;
        bottom = std::max(bottom, at->rect.getMaxY());
        any = true;
    }
    const float limit = Screen::UIViewHeight() - NormalFooter::statusRecord().height - kButtonsFooterGap;
    // With top 500, bottom 1000 and limit 900 the scale is 400 / 500 = 0.8, which puts the last
    // row's edge exactly on the limit. The test against fit.top keeps the scale from becoming zero
    // or negative when there is no room below the first row.
    if (any && bottom > limit && limit > fit.top) fit.scale = (limit - fit.top) / (bottom - fit.top);
    return fit;
}

// Both tabs' buttons stay on their layers once made, so visibility and activity are switched
// together to leave just the current tab in use.
void UnitTopScene::showTabLayers() {
    setLayerVisible(LAYER_UNIT_TAB, _tab == TAB_UNIT);
    setLayerActive(LAYER_UNIT_TAB, _tab == TAB_UNIT);
    setLayerVisible(LAYER_SUMMONER_TAB, _tab == TAB_SUMMONER);
    setLayerActive(LAYER_SUMMONER_TAB, _tab == TAB_SUMMONER);
}

void UnitTopScene::drawCampaignBadge() {
    const LayoutCache* at = getCacheLayout("success_campaign");
    if (!at) return;
    GameSprite* badge = getCacheSprite(kBadgeGroup, "badge");
    // The sprite is made whether or not an event is running, and its flashing is set up only at
    // that moment. Later calls just decide its visibility.
    if (!badge && (badge = frameSprite(CAMPAIGN_BADGE))) {
        badge->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addChild(LAYER_TABS, 5, badge);
        badge->setPositionUI(at->rect.origin.x, at->rect.origin.y);
        GameUtils::setAnimeFlashing(badge, getAnimeStopList(), getAnimeFlashList(), false);
        setCacheSprite(kBadgeGroup, "badge", badge);
    }
    if (!badge) return;
    const GeneralEventMst* event = GeneralEventMstList::shared()->searchMixGreatSuccessEvent();
    // Needs both an event and an open schedule; the null test must come first because the schedule
    // id is read from the event.
    badge->setVisible(event && ScheduleInfoList::shared()->isOpenEnable(event->getScheduleId()));
}

bool UnitTopScene::isCampaignBadgeVisible() const {
    const GameSprite* badge = getCacheSprite(kBadgeGroup, "badge");
    return badge && badge->isVisible();
}

// ---------------------------------------------------------------- frame

int UnitTopScene::getPageInView() const {
    if (!_partyList) return 0;
    const float canvas = float(getGameCanvasWidth()), screen = float(getScreenWidth());
    const float left = (canvas - screen) / 2, right = (canvas + screen) / 2;
    // A page counts as in view when its left edge lies within the screen, not by how much of it
    // shows. With a canvas of 768 and a screen of 640 the range is 64 up to but not including 704.
    // If page 0 has slid to 54 and page 1 stands at 694, page 1 is the answer. When no edge is in
    // range the result is 0.
    for (int i = 0; i < PAGES && i < _partyList->getCount(); ++i) {
        const float x = _partyList->getObject(i)->getDispPosX();
        if (x >= left && x < right) return i;
    }
    return 0;
}

void UnitTopScene::drawPageMarks(int view) {
    const LayoutCache* area = getCacheLayout("party_mark_area");
    if (!area) return;
    const Rect& r = area->rect;
    auto mark = [this](const std::string& name, const char* frame, int z) {
        GameSprite* sprite = getCacheSprite(kMarkGroup, name);
        if (!sprite && (sprite = frameSprite(frame))) {
            sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
            LayerManager::getInstance()->addChild(LAYER_MARKS, z, sprite);
            setCacheSprite(kMarkGroup, name, sprite);
        }
        return sprite;
    };
    for (int i = 0; i < PAGES; ++i) {
        // Each mark sits in the middle of an equal share of the area. Were PAGES 5 and the area
        // 200 wide from x = 100, the marks would stand at 120, 160, 200, 240 and 280.
        const float x = r.origin.x + r.size.width * (float(i) + 0.5f) / float(PAGES);
        // There is a single lit mark, moved to the page in view, but one dim mark per page. A dim
        // mark is made the first time its page is not in view, so the lookup below may find none
        // yet.
        GameSprite* sprite = i == view ? mark("party_on", "positionmark_on.png", 2)
                                       : mark("party_off" + std::to_string(i), "positionmark_off.png", 1);
        if (sprite) sprite->setPositionUI(x, r.getMidY());
        if (GameSprite* off = getCacheSprite(kMarkGroup, "party_off" + std::to_string(i))) off->setVisible(i != view);
    }
}

void UnitTopScene::updateEvent() {
    if (!_partyList) return;
    // Taken before the list moves, so the layers follow the old position, while the marks and the
    // active deck follow the new one. A page change during this update reaches the layers on the
    // next call.
    const int before = getPageInView();
    const bool still = _partyList->getAccel() == 0;
    for (int i = 0; i < PAGES; ++i) {
        setLayerVisible(pageLayer(i), i == before);
        // Units on a page become active only once the row has stopped, so a moving row does not
        // offer them for taps.
        setLayerActive(pageLayer(i), i == before && still);
    }
    _partyList->update();
    const int view = getPageInView();
    drawPageMarks(view);
    // Scrolling alone selects the deck: whichever page is in view is stored as the active one, and
    // initialize opens on it again.
    UserActualInfoList::shared()->setActiveDeckNum(view, functionType());
    // All pages are stepped, not just the one in view, because a leader skill window told to close
    // may still be moving after its page has scrolled away.
    for (int i = 0; i < PAGES; ++i)
        if (UnitPartyScrollObj* page = getPage(i))
            if (page->getWindowActionMode() != UnitPartyScrollObj::WINDOW_STILL) {
                page->updateWindow();
                if (page->isWindowMax()) ENGINE_LOGI(kTag, "leader skill window of deck %d open", i);
            }
}

void UnitTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    setLayerActive(LayerManager::LAYER_FOOTER, true);
    // The flag is set when the name editor opens, not when a name changes, so names are read again
    // from the decks even if nothing was edited.
    if (_nameChanged) {
        _nameChanged = false;
        for (int i = 0; i < PAGES; ++i) {
            UnitPartyScrollObj* page = getPage(i);
            const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(functionType(), i, 1);
            if (page && deck) page->updatePartyName(deck->getDeckName());
        }
    }
    // The unit detail scene was opened from here, so the sphere display of every page is refreshed
    // on return.
    if (_detailOpened) {
        _detailOpened = false;
        for (int i = 0; i < PAGES; ++i)
            if (UnitPartyScrollObj* page = getPage(i)) page->updateEquipSphere();
    }
    // Undoes onSceneInvisible, which turns both tab layers on. A negative _tab means no tab has
    // been drawn yet.
    if (_tab >= 0) showTabLayers();
}

void UnitTopScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The layers are reached through the shared LayerManager, so both are restored to visible and
    // active instead of staying switched off after this scene steps back.
    for (int layer : {LAYER_UNIT_TAB, LAYER_SUMMONER_TAB}) {
        setLayerVisible(layer, true);
        setLayerActive(layer, true);
    }
    clearLayer(LAYER_MARKS);
    // The cache has to go together with the layer's contents. Otherwise drawPageMarks would find
    // the old sprites and never put new ones on the emptied layer; as it is, the next updateEvent
    // makes them again.
    removeUICacheList(kMarkGroup);
}

// ---------------------------------------------------------------- the leader skill window

bool UnitTopScene::isWindowInViewOpen() const {
    const UnitPartyScrollObj* page = getPage(getPageInView());
    // A window that is still opening or closing counts as open here, since only the fully closed
    // state is excluded.
    return page && !page->isWindowMin();
}

void UnitTopScene::closeWindowInView() {
    UnitPartyScrollObj* page = getPage(getPageInView());
    // Acts only on a fully open window. The button toggles, so pressing it in another state could
    // open the window instead.
    if (page && page->isWindowMax()) page->touchUpDownBtn();
}

// ---------------------------------------------------------------- touches

bool UnitTopScene::insideControl(const Vec2& point, const char* name) const {
    const LayoutCache* at = getCacheLayout(name);
    return at && GameUtils::isTouchRect(point, at);
}

bool UnitTopScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    _lastTouch = touch->getLocationInView();
    // Decided once, where the finger lands: a drag begun in the scroll area keeps moving the row
    // after leaving it, and one begun elsewhere never does.
    _dragging = insideControl(_lastTouch, "unit_scroll_area");
    return true;
}

void UnitTopScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    const Vec2 at = touch->getLocationInView();
    if (_dragging && _partyList) {
        _partyList->defaultTouchMoved(touch, MAX_SPEED, _lastTouch);
        const float speed = _partyList->getAccel();
        const int sign = speed > 0 ? 1 : speed < 0 ? -1 : 0;
        // The sound and the closing of the window happen once per direction, not at every move.
        // Speeds of 3, 5, 0 and -2 trigger them at 3 and at -2; the zero does not reset the
        // direction.
        if (sign != 0 && sign != _direction) {
            playPageSe();
            _direction = sign;
            closeWindowInView();
        }
    }
    // Updated last, because the list needs the previous point to measure the movement.
    _lastTouch = at;
}

void UnitTopScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (_dragging && _partyList) _partyList->touchEnded();
    _dragging = false;
    _direction = 0;
}

void UnitTopScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // A tap is ignored once a scene change is under way. The checks below run from the page's own
    // controls to the menu and then the arrows, and the first hit returns, so one tap has one
    // effect.
    if (isChangePending() || !_partyList) return;
    const int view = getPageInView();
    UnitPartyScrollObj* page = getPage(view);
    if (page) {
        const int layer = pageLayer(view);
        // Every slot is tested, free ones included, so an empty place can be tapped to fill it.
        // The long touch stops at the number of units, as a free slot has no details.
        for (int k = 0; k < UnitPartyScrollObj::SLOTS; ++k) {
            if (!isTouchTag(touch, layer, page->getBaseUnitTag() + k)) continue;
            playOkSe();
            openPartySlot(view, k);
            return;
        }
        if (isTouchTag(touch, layer, page->getPartyNameTag())) {
            playOkSe();
            openNameEdit(view);
            return;
        }
        if (isTouchTag(touch, layer, page->getSkillBtnTag())) {
            playOkSe();
            page->touchUpDownBtn();
            return;
        }
    }
    const Vec2 at = touch->getLocationInView();
    // Being open implies that the page in view exists, so page can be used here without another
    // test. A tap outside the window goes on to the arrows, but the tabs and menu are not tried.
    if (isWindowInViewOpen()) {
        // The open window covers the tabs and the menu.
        const Rect& clip = page->getNowClipRect();
        if (GameUtils::isTouchRect(at, clip.origin.x, clip.origin.y, clip.size.width, clip.size.height)) return;
    } else {
        // Only the other tab is tested, as drawTabMenu would ignore the current one.
        const int other = _tab == TAB_UNIT ? TAB_SUMMONER : TAB_UNIT;
        if (insideControl(at, other == TAB_UNIT ? "tab_1" : "tab_2")) {
            playOkSe();
            drawTabMenu(other);
            return;
        }
        for (const MenuButton& b : menuButtons()) {
            if (b.tab != _tab || !isTouchTag(touch, tabLayer(_tab), b.tag)) continue;
            playOkSe();
            changeStepScene(b.sceneId, true, 0);
            return;
        }
    }
    for (int tag : {ARROW_LEFT_TAG, ARROW_RIGHT_TAG}) {
        if (!isTouchTag(touch, LAYER_ARROWS, tag)) continue;
        // The arrow only gives the row its speed; updateEvent then moves it and finds the new
        // page. Left is negative, right positive.
        _partyList->setAccel(tag == ARROW_LEFT_TAG ? -MAX_SPEED : MAX_SPEED);
        playPageSe();
        closeWindowInView();
        return;
    }
}

bool UnitTopScene::onTouchLong(Touch* touch, Event*) {
    const int view = getPageInView();
    UnitPartyScrollObj* page = getPage(view);
    if (!page || isChangePending()) return false;
    for (int k = 0; k < page->getPartyUnitCount(); ++k) {
        if (!isTouchTag(touch, pageLayer(view), page->getBaseUnitTag() + k)) continue;
        playOkSe();
        openUnitDetail(view, k);
        return true;
    }
    return false;
}

void UnitTopScene::openPartySlot(int page, int index) {
    UnitPartyScrollObj* entry = getPage(page);
    if (!entry) return;
    // Stored before the next scene is created, so that the slot being changed is already known
    // when it is built.
    UserState::shared()->setPartyIndex(entry->getPartyIndex(index));
    // The slot choice comes back here, and so does its own back key.
    GameScene* next = SceneUtils::getGameScene(PARTY_SLOT_SCENE_ID, {SCENE_ID, SCENE_ID});
    if (!next) return;
    next->setBackSceneID(SCENE_ID);
    changeStepScene(next);
}

void UnitTopScene::openNameEdit(int page) {
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(functionType(), page, 1);
    if (!deck) return;
    // Not deleted here, since scenes autorelease themselves. The editor gets the deck object
    // itself, and onSceneVisible later reads the name back from the deck list.
    auto* edit = new PartyNameEditScene();
    edit->setParam(deck, LAYER_PUSH);
    pushScene(edit);
    _nameChanged = true;
}

void UnitTopScene::openUnitDetail(int page, int index) {
    UnitPartyScrollObj* entry = getPage(page);
    UserUnitInfo* unit = entry ? entry->getPartyUnit(index) : nullptr;
    // Covers both a missing page and a slot without a unit.
    if (!unit) return;
    UnitDetailStepScene* detail = pushUnitDetailScene(LAYER_PUSH, unit, functionType(), true);
    // The whole party is handed over with the tapped index, so the detail scene can slide between
    // its units.
    if (detail) detail->createSlideList(index, entry->getPartyUnitList());
    _detailOpened = true;
}

// ---------------------------------------------------------------- back key

bool UnitTopScene::touchBackPressed() {
    // The key counts as handled while a change is pending, so a second press does not start
    // another one.
    if (isChangePending()) return true;
    playCancelSe();
    UserState* state = UserState::shared();
    // A return scene applies once: it replaces the usual back scene and is then cleared. With 2600
    // stored, this press leads to 2600, and a newly built scene goes back to BACK_SCENE_ID again.
    if (state->returnSceneID != 0) {
        setBackSceneID(state->returnSceneID);
        state->returnSceneID = 0;
    }
    changeStepScene(getBackSceneID(), true, 0);
    return true;
}
