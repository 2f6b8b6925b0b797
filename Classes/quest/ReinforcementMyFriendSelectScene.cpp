/*
 * Shows a paged list of friend helpers and stores the one picked, or none, in UserMissionInfo for
 * one party before moving on. initialize builds the list, the pager and the first rows;
 * updateEvent then adds further rows step by step until the page is complete. A page change or a
 * return from the sort dialog goes through redraw, which restarts that stepwise drawing. Touches
 * are matched to rows by tags made from the list index, so drawing, hit tests and cache keys must
 * all use the same row numbers. Plate thumbnails and sphere icons come from
 * ReinforcementListBaseScene's static helpers.
 */
#include "quest/ReinforcementMyFriendSelectScene.h"

#include <algorithm>

#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "player/FriendInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "quest/LaboratoryMissionCheckScene.h"
#include "quest/ReinforcementListBaseScene.h"
#include "quest/ReinforcementSortScene.h"
#include "rules/FriendUtils.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/PageControlView.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "scene/SortFilterButtons.h"

using namespace engine;

namespace {
constexpr int kSubHeaderX = 57, kSubHeaderY = 175;
constexpr float kSortX = 548, kSortY = 170;
constexpr float kSphereNameShift = 7;
constexpr int kSphereNameFont = 18;
const Color3B kWhite(255, 255, 255);
// Gives a default Rect for a missing layout entry, so callers can use the result without a null
// test.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }
}  // namespace

// Shared by all instances: it keeps the last non-zero back scene id, so the screen can be made
// again without naming one.
int ReinforcementMyFriendSelectScene::s_backSceneId = DEFAULT_BACK_SCENE_ID;

// A backSceneId of 0 means "same as last time": a call with 2612 followed by one with 0 gives both
// scenes 2612 as their back scene. Any other value replaces the remembered one.
ReinforcementMyFriendSelectScene* ReinforcementMyFriendSelectScene::Create(int backSceneId, int partyIndex) {
    if (backSceneId != 0) s_backSceneId = backSceneId;
    else backSceneId = s_backSceneId;
    return new ReinforcementMyFriendSelectScene(backSceneId, partyIndex);
}

ReinforcementMyFriendSelectScene::ReinforcementMyFriendSelectScene(int backSceneId, int partyIndex)
    : _partyIndex(partyIndex) {
    setName("ReinforcementMyFriendSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

// Keeps the order of getFriendReinList and takes only friend types 1 and 2. Drawing tells these
// apart: 1 gets the friend mark, 2 the follow mark.
ReinforcementMyFriendSelectScene::FriendReinList ReinforcementMyFriendSelectScene::buildList() {
    const UserMissionInfo* info = UserMissionInfo::shared();
    // Both party slots are read, whichever one this screen is choosing for, so a helper already
    // stored for either is not offered.
    const std::string first = info->getReinUserID(1), second = info->getReinUserID(2);
    FriendReinList out;
    for (FriendReinforcementInfo* r : FriendUtils::getFriendReinList()) {
        const int type = r->getFriendType();
        if (type != 1 && type != 2) continue;
        const std::string id = r->getUserID();
        // The match is by user id alone, so every offer from a chosen user drops out, even one
        // with a different unit.
        if (id == first || id == second) continue;
        out.pushBack(r);
    }
    return out;
}

// The last list index on the current page, inclusive. With three helpers on a first page that has
// room for them it is 2; with an empty list it is -1, so loops from pageFirst() to here do not
// run.
int ReinforcementMyFriendSelectScene::pageLast() const {
    return std::min(pageFirst() + ROWS_PER_PAGE - 1, static_cast<int>(_list.size()) - 1);
}

// The cache key for everything drawn in a row: user "12" with unit "345" gives "user12_345". The
// row must be a valid list index, as it is not checked here.
std::string ReinforcementMyFriendSelectScene::rowKey(int row) const {
    const FriendReinforcementInfo* r = _list.at(static_cast<size_t>(row));
    return "user" + r->getUserID() + "_" + r->getUserUnitID();
}

void ReinforcementMyFriendSelectScene::loadFiles() {
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindWait();
    loadSpriteFrame("quest.plist", "quest.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

void ReinforcementMyFriendSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(kSubHeaderX, kSubHeaderY, getText("REINFORCEMENT_SELECT_TITLE"), true, false, false);
}

// The order matters: the list must exist before updateSortFilterBtn, which gives its size to the
// pager, and the layouts must be loaded before anything is placed by them. _initDone is set last
// because updateEvent and the touch handlers do nothing until then.
void ReinforcementMyFriendSelectScene::initialize() {
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setTabNo(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    sort->getFlgWithSceneID(SCENE_ID);
    clearWorkLayer();
    _list = buildList();
    loadLayout("layout/summon/SummonsListPager.csv");
    loadLayout("layout/friend/FriendReinList.csv");
    loadLayout("layout/friend/FriendList_Common.csv");
    updateSortFilterBtn();
    _page = 0;
    drawRows(0);
    // drawRows(0) has just drawn the first step, so the downward cursor starts one step further
    // on.
    _down = ROWS_PER_STEP;
    _up = -ROWS_PER_STEP;
    _drawFinished = false;
    buildScrollBar();
    _initDone = true;
}

void ReinforcementMyFriendSelectScene::setLayoutControl(LayoutControl* control) {
    setCacheLayout(control);
}

void ReinforcementMyFriendSelectScene::updateSortFilterBtn() {
    // The tags 1 and 2 given here are the ones onTouchEnded tests to open the sort dialog.
    SortFilterButtons::update(this, SORT_GROUP, BUTTON_LAYER, kSortX, kSortY, 1, 2,
                              UnitStatusSortInfo::shared()->isFilterUse());
    // The layout's controls are made once, with the first build.
    if (!_pager) {
        if (const LayoutCache* paging = getCacheLayout("paging_area")) {
            PageControlView::Setting setting;
            setting.x = static_cast<int>(paging->rect.origin.x);
            setting.y = static_cast<int>(paging->rect.origin.y);
            setting.countPerPage = ROWS_PER_PAGE;
            setting.totalCount = static_cast<int>(_list.size());
            // The callback holds a bare this, so the scene must still be alive whenever the pager
            // reports a page change.
            setting.onPageChanged = [this](int page) { changePage(page); };
            _pager = PageControlView::create(setting);
            if (_pager) LayerManager::getInstance()->addChild(BUTTON_LAYER, _pager.get());
        }
        if (const LayoutCache* none = getCacheLayout("btn_not_use"))
            SpriteButton::createLargeBtnWithSpriteFrameName(BUTTON_LAYER, none->rect.origin.x, none->rect.origin.y,
                                                            "btn_middle_label_nohelper.png",
                                                            "btn_middle_label_nohelper.png", [this] { chooseNone(); }, 0);
        if (const LayoutCache* own = getCacheLayout("btn_use_my_unit"))
            SpriteButton::createLargeBtnWithSpriteFrameName(
                BUTTON_LAYER, own->rect.origin.x, own->rect.origin.y, "btn_middle_label_myunitchoice.png",
                "btn_middle_label_myunitchoice.png",
                [this] {
                    playOkSe();
                    changeScene(SceneUtils::getGameScene(OWN_UNIT_SCENE_ID, {getBackSceneID(), SCENE_ID, _partyIndex}));
                },
                0);
    }
}

// Draws at most one step of rows, cut to the current page: a start before the page moves up to its
// first row, and a start past its end draws nothing.
void ReinforcementMyFriendSelectScene::drawRows(int start) {
    const int from = std::max(start, pageFirst());
    const int to = std::min(from + ROWS_PER_STEP - 1, pageLast());
    for (int row = from; row <= to; ++row) drawRow(row);
}

void ReinforcementMyFriendSelectScene::drawRow(int row) {
    FriendReinforcementInfo* helper = _list.at(static_cast<size_t>(row));
    // A helper without an entry in FriendInfoList is not drawn. Its slot stays empty, because the
    // later rows take their height from their own index.
    if (!FriendInfoList::shared()->getObjectWithUserID(helper->getUserID())) return;
    const LayoutCache* base = getCacheLayout("friend_top_base");
    if (!base) return;
    const float x = base->rect.origin.x;
    // The offset counts from the top of the page, not of the list: on a page starting at row 20,
    // row 22 sits two row pitches below the base.
    const float y = base->rect.origin.y + static_cast<float>(row - pageFirst()) * (base->rect.size.height + ROW_GAP);
    const std::string key = rowKey(row);
    auto at = [this](const char* name) { return getCacheLayout(name); };
    drawFrame(LIST_LAYER, key, at("friend_unit_list"), x, y, FRAME_TAG_BASE + row);
    if (const LayoutCache* thumb = at("friend_thum")) {
        Rect r = thumb->rect;
        r.origin += Vec2(x, y);
        ReinforcementListBaseScene::drawHelperThumbnail(this, LIST_LAYER, helper, r, THUMB_TAG_BASE + row, key);
    }
    if (helper->getFriendType() == 1) drawFriendMark(LIST_LAYER, key, at("friend_mark"), x, y);
    else drawFollowMark(LIST_LAYER, key, at("friend_mark"), x, y);
    drawRankIcon(LIST_LAYER, key, at("user_rank_icon"), x, y);
    drawRank(LIST_LAYER, key, at("user_rank"), x, y, helper->getTeamLv());
    const FriendInfo* friendRow = FriendInfoList::shared()->getObjectWithUserID(helper->getUserID());
    const bool favourite = friendRow && friendRow->getFavorite() == 1;
    if (favourite) drawFavorite(LIST_LAYER, key, at("favorite_star"), x, y);
    drawName(LIST_LAYER, key, at("user_name"), x, y, helper->getHandleName(), favourite);
    drawTitleIcon(LIST_LAYER, key, at("user_title_icon"), x, y);
    drawTitle(LIST_LAYER, key, at("user_title"), x, y, helper->getTitleInfo(), helper->getTitleColorID());
    drawLine(LIST_LAYER, key, at("line_short"), x, y);
    LayoutCache* sphere1 = at("sphere_icon1");
    LayoutCache* sphere2 = at("sphere_icon2");
    if (sphere1 || sphere2) {
        // The icon helper takes only a vertical offset, so the row's x is added to copies here.
        // The cached layouts stay unchanged, since every other row reads them too.
        LayoutCache moved1(rectOf(sphere1), 0), moved2(rectOf(sphere2), 0);
        moved1.rect.origin += Vec2(x, 0);
        moved2.rect.origin += Vec2(x, 0);
        ReinforcementListBaseScene::drawHelperSphereIcons(this, LIST_LAYER, helper, sphere1 ? &moved1 : nullptr,
                                                          sphere2 ? &moved2 : nullptr, y, key);
    }
    auto sphereName = [&](const char* name, const std::string& text) {
        const LayoutCache* place = at(name);
        if (!place) return;
        StringLabel* label = getCacheStringLabel(LIST_LAYER, key, name, text, kWhite, 4, kSphereNameFont);
        if (!label) return;
        // A label that already has a parent is only moved, as a node must not be added to a second
        // parent.
        if (!label->getParent()) LayerManager::getInstance()->addChild(LIST_LAYER, label);
        label->setUIPosition(LIST_LAYER, x + place->rect.origin.x + kSphereNameShift,
                             y + place->rect.origin.y + place->rect.size.height / 2);
    };
    // A summoner offer shows its arms' name, looked up by unit id, in the first place only; other
    // helpers show up to two sphere names.
    if (ReinforcementListBaseScene::isSummonerOffer(helper)) {
        if (const ArmsMst* arms = ArmsMstList::shared()->getObject(helper->getUnitID()))
            sphereName("sphere_name1", arms->getName());
    } else {
        const std::vector<int>& spheres = helper->getEquipItemIDArray();
        const char* names[2] = {"sphere_name1", "sphere_name2"};
        for (size_t s = 0; s < 2 && s < spheres.size(); ++s) {
            // Names keep their slot: if the first sphere has no master entry, the second still
            // goes to sphere_name2.
            if (const SphereItemMst* item = SphereItemMstList::shared()->getObject(spheres[s]))
                sphereName(names[s], item->getName());
        }
    }
}

// A cached frame is not enough to count as shown; it must also be attached to the list layer.
bool ReinforcementMyFriendSelectScene::isRowShown(int row) const {
    if (row < 0 || row >= static_cast<int>(_list.size())) return false;
    const GameSprite* frame = getCacheSprite(rowKey(row), "frame");
    return frame && frame->getParent() == LayerManager::getInstance()->get(LIST_LAYER);
}

// Spreads the drawing of a page over several updates. With a step of 5 and twelve rows on the
// page, rows 0 to 4 are drawn beforehand, the next two updates draw 5 to 9 and 10 to 11, and the
// one after finds _down at 15, past the last row, and ends the work.
void ReinforcementMyFriendSelectScene::updateEvent() {
    if (!_initDone || _drawFinished) return;
    if (_up < pageFirst() && _down > pageLast()) {
        _drawFinished = true;
        return;
    }
    drawRows(_down);
    _down += ROWS_PER_STEP;
    if (_up >= pageFirst()) drawRows(_up);
    _up -= ROWS_PER_STEP;
}

// Sizes the scroll range for the whole page, including rows updateEvent has yet to draw. Without
// any one of the four layouts no scrolling is set up.
void ReinforcementMyFriendSelectScene::buildScrollBar() {
    const LayoutCache* base = getCacheLayout("friend_top_base");
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!base || !area || !bar || !clip) return;
    const int rows = _list.empty() ? 0 : pageLast() - pageFirst() + 1;
    // The pitch is cut to a whole number before multiplying: 110.5 for ten rows gives 1100, not
    // 1105.
    const int height = static_cast<int>(base->rect.size.height + ROW_GAP) * rows;
    LayerScrollCreater::Type type;
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area->rect, bar->rect,
                                          clip->rect, height, type);
}

// Clears the layers and the rows' cached nodes, then draws the first step of the current page.
// Both cursors and _drawFinished are reset so that updateEvent fills in the rest; without that a
// finished page would stop after one step.
void ReinforcementMyFriendSelectScene::redraw() {
    clearLayer(LIST_LAYER, SCROLL_LAYER);
    for (int row = 0; row < static_cast<int>(_list.size()); ++row) removeAllCacheAndChildrenWithKey(rowKey(row));
    removeAllCacheAndChildrenWithKey("sphereIcon");
    drawRows(pageFirst());
    _down = pageFirst() + ROWS_PER_STEP;
    _up = pageFirst() - ROWS_PER_STEP;
    buildScrollBar();
    _drawFinished = false;
}

// The page is stored first because redraw takes its row range from it.
void ReinforcementMyFriendSelectScene::changePage(int page) {
    _page = page;
    redraw();
}

void ReinforcementMyFriendSelectScene::pushSortDialog() {
    playOkSe();
    RefPtr<ReinforcementSortScene> dialog(new ReinforcementSortScene());
    dialog->setParam(LIST_LAYER, 5, SCENE_ID);
    slideOutWorkLayer();
    slideOutSubHeader();
    pushScene(dialog.get());
    // Tells onSceneVisible to rebuild the list when the dialog closes, and to slide back in the
    // work layer sent out above.
    _redrawOnReturn = true;
}

// Leaves the screen, so the choice must already be in UserMissionInfo. The two-party edit is
// returned to when it opened this screen; otherwise the mission check comes next.
void ReinforcementMyFriendSelectScene::goOn() {
    if (getBackSceneID() == TWO_PARTY_EDIT_SCENE_ID) {
        changeScene(TWO_PARTY_EDIT_SCENE_ID);
        return;
    }
    changeScene(LaboratoryMissionCheckScene::Create(SCENE_ID));
}

// Ignores a row outside the list. The user id and user unit id are stored together, under this
// screen's party index, so that they always describe the same offer.
void ReinforcementMyFriendSelectScene::chooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(_list.size())) return;
    playOkSe();
    const FriendReinforcementInfo* helper = _list.at(static_cast<size_t>(row));
    UserMissionInfo* info = UserMissionInfo::shared();
    info->setReinUserID(helper->getUserID(), _partyIndex);
    info->setReinUserUnitID(helper->getUserUnitID(), _partyIndex);
    goOn();
}

// Writes empty ids for this party only, which also replaces an earlier choice; the other party's
// helper is untouched.
void ReinforcementMyFriendSelectScene::chooseNone() {
    playOkSe();
    UserMissionInfo* info = UserMissionInfo::shared();
    info->setReinUserID("", _partyIndex);
    info->setReinUserUnitID("", _partyIndex);
    goOn();
}

void ReinforcementMyFriendSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    showFooter(-2, _initDone);
    GameUtils::resetAnimeFlashing(getAnimeStopList(), getAnimeFlashList());
    // The first showing ends here, as initialize has already drawn the list. The rest runs once
    // for each sort dialog opened.
    if (!_redrawOnReturn) return;
    _redrawOnReturn = false;
    updateSortFilterBtn();
    // The new list may be shorter or ordered differently, so the view goes back to the first page.
    // The list is rebuilt before the pager gets its count and before redraw uses it.
    _page = 0;
    _list = buildList();
    if (_pager) {
        _pager->changeTotalContentCount(static_cast<int>(_list.size()));
        _pager->update(0);
    }
    redraw();
    slideInWorkLayer();
}

void ReinforcementMyFriendSelectScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || !_initDone) return;
    if (isTouchTag(touch, BUTTON_LAYER, 1) || isTouchTag(touch, BUTTON_LAYER, 2)) {
        pushSortDialog();
        return;
    }
    const Vec2 point = touch->getLocationInView();
    // Rows can be scrolled beyond the visible area while keeping their tags, so a touch outside it
    // must not reach them. The sort buttons are tested earlier and are not bound by this area.
    if (!rectOf(getCacheLayout("scroll_area")).containsPoint(point)) return;
    for (int row = pageFirst(); row <= pageLast(); ++row) {
        if (isTouchTag(point, LIST_LAYER, FRAME_TAG_BASE + row)) {
            chooseRow(row);
            return;
        }
    }
}

// Only the thumbnail answers a long press, while a normal touch takes the whole frame. Returns
// true just when the unit detail was opened; the stored choice does not change.
bool ReinforcementMyFriendSelectScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!touch || !_initDone) return false;
    const Vec2 point = touch->getLocationInView();
    if (!rectOf(getCacheLayout("scroll_area")).containsPoint(point)) return false;
    for (int row = pageFirst(); row <= pageLast(); ++row) {
        if (isTouchTag(point, LIST_LAYER, THUMB_TAG_BASE + row)) {
            playOkSe();
            pushUnitDetailScene(5, _list.at(static_cast<size_t>(row)));
            return true;
        }
    }
    return false;
}
