/*
 * Runs the home screen: the reel of game modes, the banner strip, the message board, the large
 * unit behind them, the party thumbnails and the count badges. The layout is cached first, and the
 * drawing methods look up their places there by control name, leaving out a part whose control is
 * missing. Each frame updateEvent moves the animated parts, then handles an answered request and
 * sends at most one queued one. The touch handlers share a few flags, so that a long press is not
 * also taken for a tap when the finger lifts.
 */
#include "home/HomeScene.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "constants/FeatureConstants.h"
#include "common/Talvessa2JNI.h"
#include "core/Touch.h"
#include "home/BannerScrlObj.h"
#include "home/HomeScrlObj.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/FilePath.h"
#include "lib/cri/SoundUtils.h"
#include "master/ArmsMst.h"
#include "master/NoticeMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/DimentionInfo.h"
#include "player/HomeCustomizeInfo.h"
#include "player/LocalSaveData.h"
#include "player/ScheduleInfo.h"
#include "player/UpdateInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/request/MailNoticeRequests.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/BookUtils.h"
#include "rules/GameUtils.h"
#include "rules/MailUtil.h"
#include "rules/NoticeUtils.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitIllustView.h"
#include "scene/ConnectEffectManager.h"
#include "scene/PossessionLimitUtils.h"
#include "scene/ScreenFader.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "HomeScene";
const Color3B kBlack(0, 0, 0);
const Color3B kWhite(255, 255, 255);
const Color3B kGrey(60, 60, 60);

// The reel's items in reel order: mode, pictures open and closed, line index.
struct ReelItem {
    int tag;
    const char* open;
    const char* closed;
    int lineIndex;
};
// Quest has to stay first: createReel stops after the first entry when only quests are offered.
// The line index is independent of this order: the arena is last here but has line index 1, and
// quest is first with line index 2.
constexpr ReelItem kReelItems[] = {
    {HomeScene::MODE_QUEST, "mypage_quest.png", "mypage_quest.png", 2},
    {HomeScene::MODE_GATE, "mypage_gate.png", "mypage_gate_off.png", 3},
    {HomeScene::MODE_LAB, "mypage_labo.png", "mypage_labo_off.png", 4},
    {HomeScene::MODE_ARENA, "mypage_arena.png", "mypage_arena_off.png", 1},
};
constexpr float kReelItemWidth = 220, kReelItemHeight = 150;
const Vec2 kReelEffectPos(320, 748);
// A drag turns the reel only while the finger is within x 70 to 570 and y 760 to 1000.
const Rect kReelDragArea(70, 760, 500, 240);

// Decides both which picture a reel item gets and whether a tap may enter the mode, so the two
// cannot disagree about the same switches. An unknown tag counts as closed.
bool isModeOpen(int tag) {
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    switch (tag) {
    case HomeScene::MODE_QUEST: return true;
    case HomeScene::MODE_ARENA: return switches->isOpenArena();
    case HomeScene::MODE_GATE: return switches->isOpenGate();
    case HomeScene::MODE_LAB: return switches->isOpenLab();
    default: return false;
    }
}

// The scene each open mode changes to, by id through the factory.
int modeSceneId(int tag) {
    // openReelItem asks isModeOpen first, so a tag must be known to both switches before it leads
    // anywhere.
    switch (tag) {
    case HomeScene::MODE_QUEST: return 15000;
    case HomeScene::MODE_ARENA: return 50010;
    case HomeScene::MODE_GATE: return 16500;
    case HomeScene::MODE_LAB: return 33000;
    default: return GameScene::SCENE_ID_NONE;
    }
}

// The icon buttons: control, frames, layer.
struct IconButton {
    const char* control;
    const char* normal;
    const char* pressed;
    int layer;
};
constexpr IconButton kIconButtons[] = {
    {"info_btn", "mypage_icon_info1.png", "mypage_icon_info2.png", HomeScene::LAYER_ICONS},
    {"mail_btn", "mypage_icon_mail1.png", "mypage_icon_mail2.png", HomeScene::LAYER_ICONS},
    {"book_btn", "mypage_icon_book1.png", "mypage_icon_book2.png", HomeScene::LAYER_ICONS},
    {"menu_btn", "mypage_icon_menu1.png", "mypage_icon_menu2.png", HomeScene::LAYER_MENU},
};

// The badges: cache key, control.
constexpr const char* kMailBadge = "mail_count_badge";
constexpr const char* kInfoBadge = "info_count_badge";
constexpr const char* kBookBadge = "book_count_badge";
// Past 99, so the capped "99+" badge goes with the rest when a count falls.
constexpr int kBadgeClearMax = 100;

bool isWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Returns null after logging when the frame is missing. Callers either put a plain filled sprite
// in its place or leave that piece out.
GameSprite* frameSprite(const std::string& name) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
    if (!sprite) ENGINE_LOGW(kTag, "no sprite frame %s", name.c_str());
    return sprite;
}

}  // namespace

// Scenes autorelease themselves when built.
HomeScene* HomeScene::create() { return new HomeScene(); }

HomeScene::HomeScene() : GameScene(TOP_WORK_LAYER) {
    setName("HomeScene");
    setMySceneID(SCENE_ID);
    UserState* state = UserState::shared();
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    // With the first switch open the home type is forced to 3, and without the heroine home it is
    // forced to 1. In the remaining case the stored types are left alone, because there the player
    // chooses between two homes and that choice must survive a new visit.
    if (switches->isOpenHeroMeetHeroine()) {
        state->setHomeType(3);
        state->setFunctionType(1);
    } else if (!switches->isOpenHeroine()) {
        state->setHomeType(1);
        state->setFunctionType(1);
    }
    // The footer's home button switches between the two homes.
    setHomeTypeToggle(switches->isOpenHeroine() && !switches->isOpenHeroMeetHeroine());
    ConnectEffectManager::shared()->setVisible(true);
}

HomeScene::~HomeScene() {
    removeUICacheList(kMailBadge);
    removeUICacheList(kInfoBadge);
    removeUICacheList(kBookBadge);
    // The effect list is shared: only the reel's own effect leaves it.
    if (_reelEffect) MWNodeManager::shared()->remove(_reelEffect.get());
    // createEffectSpriteStudio's hand is taken out of the shared animation list as well as off its
    // parent, since that list outlives this scene.
    if (_tutorialHand) {
        SSAnimeList::shared()->removeAnime(_tutorialHand.get());
        _tutorialHand->removeFromParent();
    }
    if (_menuButton) _menuButton->removeFromParent();
}

void HomeScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 1;
    params.footerMode = 1;
    params.footerType = 0;
}

// The flag is set before the arms check because that check may send a request at once. initialize
// clears the flag again at its end, so the later polls run without the connect scene.
void HomeScene::initConnect() {
    setUseConnectScene(true);
    checkReinforcementArms();
}

// The binds are all started before the single wait, so they can overlap instead of being finished
// one by one.
void HomeScene::loadFiles() {
    for (const char* group : {"unit", "banner", "dungeon", "effectSS", "info"}) GameUtils::groupBindCpkAsync(group, false);
    GameUtils::groupBindWait();
}

void HomeScene::initSubHeader() { clearLayer(TOP_WORK_LAYER); }

// ---------------------------------------------------------------- set-up

void HomeScene::initialize() {
    ENGINE_LOGI(kTag, "arrived at the home scene (scene id %d)", SCENE_ID);
    setMultipleTouchEnable(false);
    clearWorkLayer();
    setBaseLayer();
    // The order matters from here on. The sheet must precede the layout, because setLayoutControl
    // builds the icon buttons from its frames, and the layout must precede the drawing calls,
    // because they read the cached rectangles. The party map has to be filled before drawParty
    // reads its slots.
    loadSpriteFrame(SHEET_PLIST, SHEET_PNG);
    loadLayout(LAYOUT_PATH);
    createPartyMap();
    const GeneralEventMst* event = GeneralEventMstList::shared()->searchHomeBgEvent();
    // A home background event counts only while its schedule is open. Otherwise, as with no event
    // at all, the background follows the home type.
    if (event && ScheduleInfoList::shared()->isOpenEnable(event->getScheduleId())) {
        HomeBgView::SetupBGToLayer(CommonUtils::toInt(event->getValue()), 1);
    } else {
        HomeBgView::SetupBGToLayerFromHomeType(1);
    }
    createReel();
    const HomeCustomizeInfo* look = HomeCustomizeInfo::shared();
    if (look->getDisplayBanner()) createBanners();
    if (look->getDisplayBoard()) drawMessageBoard();
    drawBackUnit();
    if (look->getDisplayParty()) drawParty();
    drawBadges();
    createTutorialHand();
    if (ScreenFader::getInstance()->isDrawing()) {
        showHeader(1, true);
        showFooter(0, true);
    }
    SoundUtils::playHomeBgm();
    // From here on the screen's requests travel in the background.
    setUseConnectScene(false);
}

// Caches the control whatever its name is, since the drawing methods ask for it later, and makes a
// button only for a name in the icon table.
void HomeScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    for (const IconButton& icon : kIconButtons) {
        if (control->name != icon.control) continue;
        const Rect& r = control->rect;
        // A string of its own, captured by value, tells the shared callback which icon was pressed
        // when it runs later.
        const std::string name = icon.control;
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            icon.layer, r.origin.x, r.origin.y, std::string(icon.normal), std::string(icon.pressed), 0,
            [this, name] {
                if (name == "menu_btn") {
                    if (isChangePending()) return;
                    playOkSe();
                    changeScene(7000);
                    return;
                }
                playOkSe();
                if (name == "info_btn") {
                    changeScene(9500);
                } else if (name == "mail_btn") {
                    // The heroine home keeps the mail button but answers it with a notice instead
                    // of the mail scene. The grey tint applied below uses the same test, so the
                    // look and the behaviour have to change together.
                    if (UserState::shared()->isHomeTypeHeroine()) {
                        changeNoticeScene(0, getText("HOME_HEROINE_TOUCH_MAIL"), true, "");
                    } else {
                        changeScene(9000);
                    }
                } else if (name == "book_btn") {
                    changeScene(31010);
                }
            });
        if (button && name == "mail_btn" && UserState::shared()->isHomeTypeHeroine()) button->setColor(kGrey);
        if (button && name == "menu_btn") {
            // Only one menu button is tracked, so a previous one is taken off its layer before its
            // reference is replaced. Otherwise a second layout load would leave two buttons on top
            // of each other.
            if (_menuButton) _menuButton->removeFromParent();
            _menuButton = button;
        }
    }
}

// Maps display slots to units for the active deck. Without a deck the map stays empty, and
// drawParty then draws the slots without thumbnails.
void HomeScene::createPartyMap() {
    _party.clear();
    const int functionType = UserState::shared()->getFunctionType();
    const int deckNo = UserActualInfoList::shared()->getActiveDeckNum(functionType, 0, true);
    const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(functionType, deckNo, 1);
    if (!deck) return;
    for (const UserPartyInfo* member : *deck) {
        const int slot = member->getDispOrder();
        // A slot outside 0 to PARTY_SLOTS - 1 has no frame and no touch tag. The empty id must be
        // ruled out here too, because the next step reads its first character.
        if (slot < 0 || slot >= PARTY_SLOTS || member->getUserUnitID().empty()) continue;
        const std::string& id = member->getUserUnitID();
        // An id that starts with '-' stands for a summoner, which is obtained as a unit copy from
        // its summoner id. Other ids are looked up in the player's unit list. The map holds a
        // reference, which keeps such a copy alive.
        UserUnitInfo* unit = id[0] == '-'
                                 ? GameUtils::copyUnitInfo(functionType, GameUtils::convertUserUnitIDToSummonerID(id))
                                 : UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
        if (unit) _party[slot] = unit;
    }
}

// Uses find instead of the index operator, so that asking for an empty slot gives null and does
// not add an entry to the map.
UserUnitInfo* HomeScene::getPartyUnit(int slot) const {
    auto it = _party.find(slot);
    return it == _party.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- reel

void HomeScene::createReel() {
    _reel.reset();
    const LayoutCache* area = existsCacheLayout("reel_menu_area") ? getCacheLayout("reel_menu_area") : nullptr;
    // A flat or missing area has no radius to scale and fade by: no reel.
    if (!area || int(area->rect.size.width) / 2 <= 0 || int(area->rect.size.height) / 2 <= 0) {
        ENGINE_LOGW(kTag, "no usable reel_menu_area: the reel is not built");
        return;
    }
    const Rect& r = area->rect;
    const int w = int(r.size.width), h = int(r.size.height);
    // The centre is the area's origin plus the integer half size. An area at x 100 with width 441
    // gives a horizontal radius of 220 and a centre at x 320.
    HomeScrlObjList* reel = HomeScrlObjList::create(LAYER_REEL, r.origin.x + float(w / 2), r.origin.y + float(h / 2),
                                                    kReelItemWidth, kReelItemHeight, float(w / 2), float(h / 2));
    // Adopting takes over the reference from create without adding another one. The raw pointer
    // stays usable below because _reel now keeps the list alive.
    _reel = engine::adoptRef(reel);  // the creator's reference
    reel->setSlotChangeCallback([] { playSe(7, true); });
    // Function types other than 1 offer quests only, so the loop ends after the first table entry.
    const bool onlyQuest = UserState::shared()->getFunctionType() != 1;
    for (const ReelItem& entry : kReelItems) {
        HomeScrlObj* item = HomeScrlObj::create();
        GameSprite* image = frameSprite(isModeOpen(entry.tag) ? entry.open : entry.closed);
        // A missing picture is replaced by a white plate of the item's size, so the mode keeps its
        // place on the reel.
        if (!image) image = GameSprite::createFill(kReelItemWidth, kReelItemHeight, kWhite);
        item->setImage(image);
        item->setTag(entry.tag);
        item->setLineIndex(entry.lineIndex);
        reel->addObject(item);
        if (onlyQuest) break;
    }
    // Restores the arrangement saved by onTouchLong: with rotation off the items start in a line.
    // A single item has nothing to line up, and onTouchLong refuses to switch it for the same
    // reason.
    if (!HomeCustomizeInfo::shared()->getReelRotate() && reel->getCount() > 1) reel->initDispLinePos();
    const FilePath effectPath(REEL_EFFECT, FilePath::ArchiveCpk);
    if (effectPath.exists()) {
        GameAnimeMWNode* effect = GameAnimeMWNode::create(effectPath, UserConfigInfo::shared()->getMirnWispLowMode());
        // The scene holds its own reference next to those of the manager and the layer, because
        // onTouchLong drives the effect later and the destructor needs it to remove exactly this
        // one.
        _reelEffect = engine::adoptRef(effect);
        effect->setPosition(CommonUtils::convertPosition(LAYER_REEL, kReelEffectPos.x, kReelEffectPos.y));
        MWNodeManager::shared()->addAnime(effect);
        LayerManager::getInstance()->addChild(LAYER_REEL, effect);
        // Started only when the reel is in its turning state. When it begins in line, the effect
        // waits until a long press switches it back and plays it.
        if (reel->getState() == HomeScrlObjList::STATE_TURN) effect->Play(0);
    }
}

// Turns a horizontal finger movement into reel speed: a fifth of the screen width is worth two
// item steps. With four items and a width of 640, the fifth is 128 pixels and two steps are half a
// turn, so moving 32 pixels right gives an eighth of a turn. Moving left gives a negative value.
// The early returns avoid dividing by zero.
float HomeScene::getReelMenuAccel(int itemCount, float from, float to) {
    if (itemCount <= 0) return 0;
    const int fifth = CommonUtils::getScreenWidth() / 5;
    if (fifth <= 0) return 0;
    return (ScrlObjectListRound::TWO_PI / float(itemCount) * 2) / float(fifth) * (to - from);
}

// Zero means that no item was hit, so an item's tag must not be 0. Where pictures overlap, the
// first hit in reel order wins.
int HomeScene::touchedReelItemTag(Touch* touch) const {
    if (!_reel) return 0;
    for (int i = 0; i < _reel->getCount(); ++i) {
        HomeScrlObj* item = _reel->getItem(i);
        if (item && item->isTouchObject(touch)) return item->getTag();
    }
    return 0;
}

// The possession limit comes first: when it is exceeded, its own message is shown and neither the
// sound nor the mode follows. A closed mode gives a notice instead of a scene change.
void HomeScene::openReelItem(int tag) {
    if (PossessionLimitUtils::checkLimitOverAndDisplayMessage(this, PossessionLimitUtils::BIT_ALL) != 0) return;
    playOkSe();
    if (!isModeOpen(tag)) {
        changeNoticeScene(0, getText("HOME_UNOPEN_MODE"), true, "");
        return;
    }
    // The gate's data is initialised anew before its scene is entered.
    if (tag == MODE_GATE) DimentionInfo::shared()->Init();
    changeScene(modeSceneId(tag));
}

// ---------------------------------------------------------------- banners

void HomeScene::createBanners() {
    // This runs on entry and again after a notice reply, so the old list, the banners and the
    // marks all have to go before new ones are made.
    _banners.reset();
    clearLayer(LAYER_BANNER);
    clearLayer(LAYER_BANNER_MARKS);
    // The highlighted mark sat on the layer just cleared. Dropping it from the cache makes
    // updatePageMark create a new one instead of moving a sprite that is no longer shown.
    removeAllCacheAndChildrenWithKey("banner_mark");
    if (!existsCacheLayout("event_banner")) return;
    const Rect& r = getCacheLayout("event_banner")->rect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    BannerScrlObjectList* list = BannerScrlObjectList::create(LAYER_BANNER, LAYER_BANNER_MARKS, x, y, w, h, w, h);
    _banners = engine::adoptRef(list);
    for (NoticeMst* notice : *NoticeMstNewList::shared())
        if (notice && !notice->getBannerImg().empty()) list->addObject(BannerScrlObj::create(notice));
    // Clips the layer to the banner area, so that banners sliding in and out do not show beside
    // it.
    if (GameLayer* layer = LayerManager::getInstance()->get(LAYER_BANNER)) layer->setClip(int(x), int(y), int(w), int(h));
    const int count = list->getCount();
    // One banner needs no page marks. updatePageMark makes the same test, so the highlight does
    // not appear alone.
    if (count <= 1) return;
    for (int i = 0; i < count; ++i) {
        GameSprite* mark = frameSprite("positionmark_off.png");
        if (!mark) mark = GameSprite::createFill(12, 12, kGrey);
        mark->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Vec2 at = getPageMarkPos(i);
        LayerManager::getInstance()->addChild(LAYER_BANNER_MARKS, mark);
        mark->setPosition(CommonUtils::convertPosition(LAYER_BANNER_MARKS, at.x, at.y));
    }
}

// Spreads the marks evenly, with a gap at both ends, 15 below the banner area. With x 20, width
// 600 and three banners the step is 600 / 4 = 150, which puts the marks at x 170, 320 and 470.
Vec2 HomeScene::getPageMarkPos(int index) const {
    if (!_banners || !existsCacheLayout("event_banner")) return Vec2();
    const Rect& r = getCacheLayout("event_banner")->rect;
    const int count = _banners->getCount();
    return Vec2(r.origin.x + r.size.width / float(count + 1) * float(index + 1), r.origin.y + r.size.height + 15);
}

void HomeScene::updatePageMark() {
    if (!_banners || _banners->getCount() <= 1) return;
    // Created on first use and only moved afterwards. It is added with order 1 so that it lies
    // over the grey mark at the same place.
    GameSprite* mark = getCacheSprite("banner_mark", "name");
    if (!mark) {
        mark = frameSprite("positionmark_on.png");
        if (!mark) mark = GameSprite::createFill(12, 12, kWhite);
        mark->setAnchorPoint(Vec2(0.5f, 0.5f));
        LayerManager::getInstance()->addChild(LAYER_BANNER_MARKS, 1, mark);
        setCacheSprite("banner_mark", "name", mark);
    }
    const Vec2 at = getPageMarkPos(_banners->getNowBannerIndex());
    mark->setPosition(CommonUtils::convertPosition(LAYER_BANNER_MARKS, at.x, at.y));
}

void HomeScene::openBanner(int index) {
    if (!_banners || index < 0) return;
    playOkSe();
    const BannerScrlObj* banner = _banners->getBanner(index);
    const NoticeMst* notice = banner ? banner->getNotice() : nullptr;
    if (!notice) return;
    // The address comes from a downloaded notice: nothing but a web page opens.
    if (!isWebAddress(notice->getUrl())) {
        ENGINE_LOGW(kTag, "refused to open a banner address that is not http or https");
        return;
    }
    std::string title;
    // The title depends on the notice type; a type not listed here opens the page with an empty
    // title.
    switch (notice->getNoticeType()) {
    case 2: title = getText("INFO_DETAIL_TITLE_EVENT"); break;
    case 1: title = getText("INFO_DETAIL_TITLE_INFO"); break;
    case 3:
    case 4:
    case 5: title = getText("INFO_DETAIL_TITLE_IMPORTANT"); break;
    default: break;
    }
    pushWebViewScene(notice->getUrl(), getGameCanvasWidth(), getGameCanvasHeight(), title);
}

// ---------------------------------------------------------------- message board

void HomeScene::drawMessageBoard() {
    // The same method draws the board the first time and redraws it after a toggle. The state
    // becomes the end of the control names, so an open board takes its panel from
    // "message_board_panel_open". Pieces already in the cache are moved or resized rather than
    // made again.
    const char* state = _boardOpen ? "open" : "close";
    const std::string group = "message_board";
    auto control = [&](const std::string& base) -> const LayoutCache* {
        const std::string name = base + "_" + state;
        return existsCacheLayout(name) ? getCacheLayout(name) : nullptr;
    };
    LayerManager* layers = LayerManager::getInstance();
    // The top piece has one control for both states, so it is placed once and then left alone.
    if (existsCacheLayout("message_board_top") && !getCacheSprite(group, "top")) {
        if (GameSprite* top = frameSprite("home_notice_top.png")) {
            top->setAnchorPoint(Vec2(0, 1));
            const Rect& r = getCacheLayout("message_board_top")->rect;
            layers->addChild(LAYER_ICONS, top);
            top->setPosition(CommonUtils::convertPosition(LAYER_ICONS, r.origin.x, r.origin.y));
            setCacheSprite(group, "top", top);
        }
    }
    if (const LayoutCache* panel = control("message_board_panel")) {
        const Rect& r = panel->rect;
        GameSprite* mask = getCacheSprite(group, "mask");
        if (!mask) {
            mask = GraphicUtils::fillRect(LAYER_ICONS, r.origin.x, r.origin.y, r.size.width, r.size.height, kBlack, 0, 127);
            if (mask) {
                // This tag makes the panel the board's touch target: onTouchEnded looks for it to
                // toggle the board.
                mask->setTag(BOARD_MASK_TAG);
                setCacheSprite(group, "mask", mask);
            }
        } else {
            // The scale is computed from the size the mask was first made with, not from its
            // present scale, so repeated toggles do not add up. A mask made 60 high for the closed
            // board gets a vertical scale of 4 for an open panel 240 high.
            const Size base = mask->getContentSize();
            if (base.width > 0 && base.height > 0) {
                mask->setScaleX(r.size.width / base.width);
                mask->setScaleY(r.size.height / base.height);
            }
        }
    }
    if (const LayoutCache* area = control("message_board_string")) {
        const Rect& r = area->rect;
        const std::string text = _boardOpen ? AnnounceMst::shared()->getInfo() : getText("HOME_MESSAGE_BOARD_CLOSE");
        StringLabelList* label = getCacheStringLabelList(group, "text");
        UserFontSetting* font = UserFontSetting::shared();
        // The font name is a shared setting. It is changed only around making or updating this
        // label and then put back, so that text drawn later elsewhere keeps the player's font.
        const std::string saved = font->getFontName();
        font->setFontName("TT_RodinNTLG-EB.ttf");
        if (!label) {
            label = GraphicUtils::drawString(LAYER_ICONS, text, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                             kWhite, 5, 18, 8, true, false, 20);
            if (label) setCacheStringLabelList(group, "text", label);
        } else {
            label->setWidth(r.size.width);
            label->setHeight(r.size.height);
            label->setPosition(r.origin.x, r.origin.y);
            label->changeString(text);
        }
        font->setFontName(saved);
    }
    if (const LayoutCache* bottom = control("message_board_bottom")) {
        GameSprite* sprite = getCacheSprite(group, "bottom");
        // The bottom edge is made once, but positioned on each call because its place differs
        // between the two states.
        if (!sprite && (sprite = frameSprite("home_notice_bottom.png"))) {
            sprite->setAnchorPoint(Vec2(0, 1));
            layers->addChild(LAYER_ICONS, sprite);
            setCacheSprite(group, "bottom", sprite);
        }
        if (sprite) sprite->setPosition(CommonUtils::convertPosition(LAYER_ICONS, bottom->rect.origin.x, bottom->rect.origin.y));
    }
}

void HomeScene::toggleMessageBoard() {
    playOkSe();
    _boardOpen = !_boardOpen;
    drawMessageBoard();
}

// ---------------------------------------------------------------- back unit and party

UserUnitInfo* HomeScene::findBackUnit() const {
    const int functionType = UserState::shared()->getFunctionType();
    const std::string id = HomeCustomizeInfo::shared()->getBackUserUnitID(functionType);
    if (!id.empty() && id[0] == '-')
        return GameUtils::copyUnitInfo(functionType, GameUtils::convertUserUnitIDToSummonerID(id));
    return UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
}

void HomeScene::drawBackUnit() {
    clearLayer(LAYER_BACK_UNIT);
    // The old view is dropped before anything can return early, so a failed lookup leaves the
    // place empty rather than showing the previous unit.
    _backUnitView.reset();
    if (!existsCacheLayout("unit_base_point")) return;
    const Rect& r = getCacheLayout("unit_base_point")->rect;
    const Vec2 position(r.origin.x, r.origin.y);
    UnitIllustSettings* settings = UnitIllustSettings::create();
    settings->setDispAnchor(0);
    const int functionType = UserState::shared()->getFunctionType();
    const HomeCustomizeInfo* look = HomeCustomizeInfo::shared();
    const std::string id = look->getBackUserUnitID(functionType);
    const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
    Node* view = nullptr;
    if (unit && unit->isSummoner()) {
        // A summoner without its arms' image set has nothing to draw.
        const ArmsImageMst* image =
            ArmsImageMstList::shared()->getObject(GameUtils::convertUserUnitIDToSummonerID(id), functionType);
        if (!image) return;
        view = SummonerIllustView::create(LAYER_BACK_UNIT, image, position, settings, 0);
    } else {
        // The saved unit id serves as a fallback: if the player no longer has the saved unit, its
        // master record is still enough to draw the picture.
        const UnitMst* master = UnitMstList::shared()->getObject(unit ? unit->getUnitID() : look->getBackUnitID(functionType));
        view = UnitIllustView::create(LAYER_BACK_UNIT, master, position, settings);
    }
    if (!view) return;
    _backUnitView = view;
    addChild(view);
}

void HomeScene::drawParty() {
    LayerManager* layers = LayerManager::getInstance();
    const int functionType = UserState::shared()->getFunctionType();
    for (int i = 0; i < PARTY_SLOTS; ++i) {
        const std::string frameName = "unit_frame_" + std::to_string(i);
        const std::string contentName = frameName + "_content";
        // A slot needs both its frame and its content control. If either is missing, only this
        // slot is skipped.
        if (!existsCacheLayout(frameName) || !existsCacheLayout(contentName)) continue;
        const Rect& frame = getCacheLayout(frameName)->rect;
        const Rect& content = getCacheLayout(contentName)->rect;
        const float cx = frame.getMidX(), cy = frame.getMidY();
        // Plate, thumbnail and rim of a slot share one order value and are added from back to
        // front. Slot 0 uses 10000 and slot 1 uses 10002.
        const int z = (i + 5000) * 2;
        if (GameSprite* back = GraphicUtils::fillRect(LAYER_REEL, cx - content.size.width / 2, cy - content.size.height / 2,
                                                      content.size.width, content.size.height, kBlack, z, 100))
            (void)back;
        if (UserUnitInfo* unit = getPartyUnit(i)) {
            std::string path;
            if (unit->isSummoner()) {
                const ArmsImageMst* image = ArmsImageMstList::shared()->getObject(
                    GameUtils::convertUserUnitIDToSummonerID(unit->getUserUnitID()), functionType);
                if (image) path = image->getImgThum();
            } else {
                path = GameUtils::getUnitThumImage(unit->getUnitID());
            }
            GameSprite* thumb =
                !path.empty() && CommonUtils::existsFile(path) ? FileManager::shared()->createSpriteFromCpk(path) : nullptr;
            // Without its thumbnail the party stops here.
            if (!thumb) return;
            const Size size = thumb->getContentSize();
            // Width and height are scaled separately to fill the content area exactly: a 100 by
            // 100 picture in an 80 by 90 area gets 0.8 and 0.9. An empty picture is left unscaled
            // to avoid dividing by zero.
            if (size.width > 0 && size.height > 0)
                thumb->setScale(content.size.width / size.width, content.size.height / size.height);
            thumb->setAnchorPoint(Vec2(0.5f, 0.5f));
            // onTouchLong and onTouchEnded find the party slot through this tag, so all three
            // places must compute it alike.
            thumb->setTag(i + PARTY_TAG_BASE);
            layers->addChild(LAYER_REEL, z, thumb);
            thumb->setPosition(CommonUtils::convertPosition(LAYER_REEL, cx, cy));
        }
        if (GameSprite* rim = frameSprite("mypage_unit_flame.png")) {
            rim->setAnchorPoint(Vec2(0, 1));
            layers->addChild(LAYER_REEL, z, rim);
            rim->setPosition(CommonUtils::convertPosition(LAYER_REEL, frame.origin.x, frame.origin.y));
        }
    }
}

// ---------------------------------------------------------------- badges

void HomeScene::drawBadges() {
    // Cleared before drawing because a count of zero draws nothing, and the old number would
    // otherwise stay on the icon.
    for (const char* key : {kMailBadge, kInfoBadge, kBookBadge}) GameUtils::clearCountBadge(this, key, kBadgeClearMax);
    auto draw = [this](const char* key, const char* control, int count) {
        if (count <= 0 || !existsCacheLayout(control)) return;
        const Rect& r = getCacheLayout(control)->rect;
        GameUtils::drawCountBadge(this, key, LAYER_ICONS, 10, r.origin.x, r.origin.y, count);
    };
    draw(kInfoBadge, "info_btn_badge", NoticeUtils::calcUnreadCount());
    draw(kMailBadge, "mail_btn_badge", MailUtil::getUnreadCnt());
    const int homeType = UserState::shared()->getHomeType();
    // Home types 1 and 2 are passed on as they are; any other value is counted as 3.
    draw(kBookBadge, "book_btn_badge", BookUtils::calcBadgeCount(homeType == 1 ? 1 : homeType == 2 ? 2 : 3));
}

// ---------------------------------------------------------------- tutorial hand

void HomeScene::createTutorialHand() {
    // The hand points at a reel item, so without a reel there is nothing for it to follow.
    if (!_reel || !UserSwitchInfoList::shared()->isHomeTutorial()) return;
    SSAnime* hand = GameUtils::createEffectSpriteStudio(TUTORIAL_HAND_PROJECT, TUTORIAL_HAND_ANIME, 0, 0, LAYER_REEL,
                                                        5000, 0, 0, 1.0f);
    _tutorialHand = hand;
    _handLast = Vec2(-1, -1);
}

void HomeScene::updateTutorialHand() {
    if (!_tutorialHand || !_reel) return;
    HomeScrlObj* target = _reel->getItem(0);
    if (!target) return;
    Vec2 at;
    float scale = 1;
    int opacity = 255;
    // In line form the item's line position is used at full size and opacity. On the turning reel
    // the hand also takes over the item's scale and opacity, so it shrinks and fades together with
    // the item.
    if (_reel->getState() == HomeScrlObjList::STATE_LINE) {
        at = target->getLineDispPos();
    } else {
        at = Vec2(target->getDispPosX(), target->getDispPosY());
        scale = target->getImgScale();
        opacity = target->getImgOpacity();
    }
    if (at.x == _handLast.x || at.y == _handLast.y) return;
    _handLast = at;
    // The offset shrinks with the item: at scale 0.5 the hand is placed 25 above the item's point
    // instead of 50.
    _tutorialHand->setPosition(CommonUtils::convertPosition(LAYER_REEL, at.x, at.y - 50 * scale));
    _tutorialHand->setOpacity(uint8_t(opacity));
    _tutorialHand->setScale(scale);
}

// ---------------------------------------------------------------- frame

void HomeScene::updateEvent() {
    updateTutorialHand();
    if (_banners) {
        _banners->update();
        updatePageMark();
    }
    if (_reel) _reel->update();
    // The animation above goes on while a scene change is pending, but no reply is handled and no
    // request is sent.
    if (isChangePending()) return;
    // The reply must be handled before polling, because pollStep overwrites _lastSentId, which
    // tells replyStep what was answered.
    replyStep();
    pollStep();
}

// Only notes that an answer has arrived; replyStep does the redrawing in the next frame update
// that gets that far.
bool HomeScene::checkConnectResult() {
    _replied = true;
    return GameScene::checkConnectResult();
}

void HomeScene::replyStep() {
    if (!_replied) return;
    _replied = false;
    // The arms update sent on entry does not set _lastSentId, so its reply matches neither branch
    // and redraws nothing.
    if (_lastSentId == UPDATE_REQUEST_ID) {
        drawBadges();
    } else if (_lastSentId == NOTICE_REQUEST_ID) {
        drawBadges();
        // Rebuilds the banners from the renewed notices, but only if the player has the banner
        // strip switched on.
        if (HomeCustomizeInfo::shared()->getDisplayBanner()) createBanners();
    }
    _lastSentId.clear();
}

void HomeScene::pollStep() {
    UpdateInfo* update = UpdateInfo::shared();
    if (update->isNeedUpdate(UpdateInfo::HOME_STATE)) {
        _pollQueue.push_back(UPDATE_REQUEST_ID);
        // The time is stamped when the request is queued, not when it is answered. Otherwise the
        // same request would be queued again on each frame until the reply came.
        update->setUpdatetime(UpdateInfo::HOME_STATE);
    }
    if (update->isNeedUpdate(UpdateInfo::HOME_NOTICE)) {
        _pollQueue.push_back(NOTICE_REQUEST_ID);
        update->setUpdatetime(UpdateInfo::HOME_NOTICE);
    }
    // Requests go out one at a time. If both are due in the same frame, the home state is sent now
    // and the notices wait in the queue until the connection is free.
    if (_pollQueue.empty() || isConnecting()) return;
    _lastSentId = _pollQueue.front();
    _pollQueue.pop_front();
    if (_lastSentId == UPDATE_REQUEST_ID) {
        accessPhp(new UpdateInfoRequest());
    } else {
        accessPhp(new NoticeUpdateRequest());
    }
}

// Undoes what openUnitDetail did before showing the detail: animations resume, the menu layer
// works and shows again, and the held unit is released.
void HomeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    _detailUnit.reset();
    setLayerActive(LAYER_MENU, true);
    setLayerVisible(LAYER_MENU, true);
    SSAnimeList::shared()->resume();
    setLayerActive(LayerManager::LAYER_FOOTER, true);
}

// ---------------------------------------------------------------- reinforcement arms

bool HomeScene::checkReinforcementArms() {
    UserTeamInfo* team = UserTeamInfo::shared();
    std::map<int, std::string> rein;
    GameUtils::castReinInfoAtMapData(rein, team->getReinInfo());
    if (CommonUtils::toInt(rein[1]) <= 0 && CommonUtils::toInt(rein[2]) <= 0) return false;
    const UserArmsInfoList* arms = UserArmsInfoList::shared();
    if (arms->getObjectAtUserArmsID(rein[1]) || arms->getObjectAtUserArmsID(rein[2])) return false;
    const UserSummonerInfo* summoner = UserSummonerInfoList::shared()->getObject(1, 1);
    if (!summoner) return false;
    const UserArmsInfo* worn = arms->getObjectAtUserArmsID(summoner->getUserArmsID());
    if (!worn) return false;
    // The worn arms of the summoner take entry 1 and the other two are emptied: entries 12, 34 and
    // 0 with worn arms 56 become 56, 0 and 0. The result is stored in the team info before the
    // request is created.
    for (int entry : {1, 2, 3}) rein[entry] = "0";
    rein[1] = worn->getUserArmsId();
    team->setReinInfo(UserTeamInfo::convertReinInfoCSV(rein));
    accessPhp(new PlayerUpdateRequest());
    return true;
}

// ---------------------------------------------------------------- touches

bool HomeScene::isInsideControl(const Vec2& point, const std::string& control) const {
    return existsCacheLayout(control) && GameUtils::isTouchRect(point, getCacheLayout(control));
}

bool HomeScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // Starts a new gesture: the first movement is measured from this point, and the marks left by
    // an earlier long press are cleared.
    _lastTouch = touch->getLocationInView();
    _reelSwitched = false;
    _detailOpened = false;
    if (_banners && isInsideControl(_lastTouch, "event_banner")) _banners->touchBegan();
    if (_reel) _reel->touchBegan(_lastTouch);
    return true;
}

void HomeScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    const Vec2 at = touch->getLocationInView();
    // Once a drag has begun on the banners they keep following the finger outside their area,
    // until onTouchEnded2 clears the flag.
    if (_banners && (_bannerDrag || isInsideControl(at, "event_banner"))) {
        _banners->defaultTouchMoved(touch, BANNER_MAX_SPEED, _lastTouch);
        _bannerDrag = true;
    }
    if (_reel && _reel->getState() == HomeScrlObjList::STATE_TURN &&
        GameUtils::isTouchRect(at, kReelDragArea.origin.x, kReelDragArea.origin.y, kReelDragArea.size.width,
                               kReelDragArea.size.height)) {
        const float speed = getReelMenuAccel(_reel->getCount(), _lastTouch.x, at.x);
        // A fast swipe is limited to the reel's maximum speed in either direction.
        _reel->setAccel(std::max(-HomeScrlObjList::MAX_ACCEL, std::min(HomeScrlObjList::MAX_ACCEL, speed)));
    }
    // Updated last, because the banners and the reel both measure their movement from the previous
    // point.
    _lastTouch = at;
}

bool HomeScene::onTouchLong(Touch* touch, Event*) {
    // The reel switches form only at rest, with more than one item, with the finger on an item,
    // and once per touch.
    if (_reel && _reel->isStill() && _reel->getCount() > 1 && !_reelSwitched && touchedReelItemTag(touch) != 0) {
        const bool toLine = _reel->getState() == HomeScrlObjList::STATE_TURN;
        _reel->changeState(toLine ? HomeScrlObjList::STATE_LINE : HomeScrlObjList::STATE_TURN);
        // The setting is true for the turning form. It is saved at once, and createReel reads it
        // to start in the same form next time.
        HomeCustomizeInfo::shared()->setReelRotate(!toLine);
        LocalSaveData::shared()->saveHomeCustomize();
        _reelSwitched = true;
        if (_reelEffect) {
            if (toLine) {
                _reelEffect->KickTrigger(1);
            } else {
                _reelEffect->Play(0);
            }
        }
        return true;
    }
    for (int i = 0; i < PARTY_SLOTS; ++i) {
        UserUnitInfo* unit = getPartyUnit(i);
        if (unit && isTouchTag(touch, LAYER_REEL, i + PARTY_TAG_BASE)) {
            playOkSe();
            openUnitDetail(unit);
            return true;
        }
    }
    if (isInsideControl(touch->getLocationInView(), "unit_touch_area")) {
        playOkSe();
        if (UserUnitInfo* unit = findBackUnit()) {
            // Keeps the unit alive while its detail is shown, since a summoner's copy may have no
            // other owner. Party units are already held by the party map.
            _detailUnit = unit;
            openUnitDetail(unit);
        }
        return true;
    }
    return false;
}

void HomeScene::openUnitDetail(UserUnitInfo* unit) {
    SSAnimeList::shared()->pause();
    UnitDetailStepScene* detail = pushUnitDetailScene(9, unit, UserState::shared()->getFunctionType(), true);
    RefVector<UserUnitInfo> slides;
    int index = -1;
    // The slides run from the highest slot down, and the index counts in that order. With slots 0,
    // 1 and 3 filled and the unit in slot 1, the slides are 3, 1, 0 and the index is 1.
    for (int i = PARTY_SLOTS - 1; i >= 0; --i) {
        UserUnitInfo* member = getPartyUnit(i);
        if (!member) continue;
        if (member == unit) index = int(slides.size());
        slides.pushBack(member);
    }
    // The match is by object, not by id. A back unit that is not one of the party's objects leaves
    // the index at -1, and its detail opens without slides.
    if (detail && index >= 0) detail->createSlideList(index, slides);
    setLayerActive(LAYER_MENU, false);
    setLayerVisible(LAYER_MENU, false);
    _detailOpened = true;
}

void HomeScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Skipped when this same touch has just switched the reel's form, so that lifting the finger
    // does not also open the mode under it.
    if (_reel && _reel->isStill() && !_reelSwitched) {
        if (const int tag = touchedReelItemTag(touch)) openReelItem(tag);
    }
    _reelSwitched = false;
    const Vec2 at = touch->getLocationInView();
    if (_banners && isInsideControl(at, "event_banner")) {
        openBanner(_banners->getNowBannerIndex());
        return;
    }
    if (isTouchTag(touch, LAYER_ICONS, BOARD_MASK_TAG)) {
        toggleMessageBoard();
        return;
    }
    // The long press has already opened a unit detail, so lifting the finger must not also make
    // that party unit the back unit.
    if (_detailOpened) return;
    for (int i = 0; i < PARTY_SLOTS; ++i) {
        UserUnitInfo* unit = getPartyUnit(i);
        if (!unit || !isTouchTag(touch, LAYER_REEL, i + PARTY_TAG_BASE)) continue;
        playOkSe();
        HomeCustomizeInfo* look = HomeCustomizeInfo::shared();
        const int functionType = UserState::shared()->getFunctionType();
        // Both ids are stored: drawBackUnit looks for the player's own unit first and falls back
        // on the master id. They have to be set before the redraw, which reads them.
        look->setBackUnitID(functionType, unit->getUnitID());
        look->setBackUserUnitID(functionType, unit->getUserUnitID());
        drawBackUnit();
        LocalSaveData::shared()->saveHomeCustomize();
        return;
    }
}

void HomeScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // The drag ends here rather than in onTouchEnded, whose early returns would leave the banners
    // or the reel still held.
    if (_banners) _banners->touchEnded();
    _bannerDrag = false;
    if (_reel) _reel->touchEnded(touch->getLocationInView());
}

// ---------------------------------------------------------------- back key

bool HomeScene::touchBackPressed() {
    // Back is swallowed while a request is under way. Otherwise it asks for confirmation, and the
    // answer comes back through the two methods below under the same id.
    if (isConnecting()) return true;
    playCancelSe();
    changeConfirmScene(CONFIRM_EXIT, getText("HOME_EXIT_GAME_TEXT"));
    return true;
}

void HomeScene::confirmAnswerYes(int id) {
    if (id != CONFIRM_EXIT) return;
    playOkSe();
    // Both slides are switched off before the change, which fades to black instead.
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    UserInfo::shared()->setUserID("");
    changeSceneWithFadeBlack(APP_EXIT_SCENE_ID);
}

void HomeScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_EXIT) playCancelSe();
}
