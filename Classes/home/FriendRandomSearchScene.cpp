/*
 * Shows the server's suggested players and opens the profile of the one touched. On a fresh entry
 * initConnect sends the request and initialize copies the reply into RandomSearchFriendInfoList;
 * buildList reads that store alone, so sorting again or returning from a profile needs no new
 * request. Redraws first drop the old rows through _drawnKeys, then queue the new ones for
 * updateEvent. Three flags steer the visible and invisible callbacks: _left marks a scene already
 * on its way out, while _profileOpened and _rebuildOnVisible keep the suggestions from being
 * emptied. They must be set before the scene change or push they describe.
 */
#include "home/FriendRandomSearchScene.h"

#include <algorithm>

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "home/FollowProfileScene.h"
#include "home/FriendListScene.h"
#include "home/FriendSortScene.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/FriendUtils.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {
constexpr float kSortButtonX = 548;
constexpr float kSortButtonY = 170;
}  // namespace

// Unlike the friend list it tests no friend type and puts no favourites first; empty entries are
// skipped and the order is left to the sort.
std::vector<RefPtr<FriendInfo>> FriendRandomSearchScene::buildList() {
    const RandomSearchFriendInfoList* store = RandomSearchFriendInfoList::shared();
    FriendUtils::FriendList all;
    for (int i = 0; i < store->getCount(); ++i)
        if (FriendInfo* info = store->getObject(i)) all.pushBack(info);
    std::vector<RefPtr<FriendInfo>> shown;
    for (FriendInfo* info : FriendUtils::sortRandomSearchFriendList(all)) shown.emplace_back(info);
    return shown;
}

FriendRandomSearchScene::FriendRandomSearchScene(bool freshEntry) : _freshEntry(freshEntry) {
    setName("FriendRandomSearchScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(PLAYER_SEARCH_SCENE_ID);
}

void FriendRandomSearchScene::initConnect() {
    // A return from a profile shows the suggestions kept in the store, so nothing is sent and no
    // connection step is used.
    if (!_freshEntry) {
        setUseConnectScene(false);
        return;
    }
    UserState::shared()->setNowPage(0);
    clearWorkLayer();
    setUseConnectScene(true);
    accessPhp(new FriendSuggestRequest());
}

void FriendRandomSearchScene::loadFiles() {
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    // The row plates and marks are the friend list's own.
    loadSpriteFrame("quest.plist", "quest.png");
}

void FriendRandomSearchScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(57, 175, getText(TITLE_KEY), true, false, false);
}

// The copy has to come before buildList, which would otherwise find the old suggestions or none.
// It is made on a fresh entry only: on a return the friend store is not the source, and copying it
// would replace the kept suggestions.
void FriendRandomSearchScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    // The suggestion reply put the suggested players in the friend store.
    if (_freshEntry) RandomSearchFriendInfoList::shared()->copyFromFriendInfoList();
    loadLayout(LAYOUT_FRIEND_LIST_COMMON);
    loadLayout(LAYOUT_FRIEND_LIST);
    drawSortButton();
    _shown = buildList();
    redraw();
    // Comes after redraw, which sets the scroll up anew. Both layers get the same position because
    // the comments lie on a layer of their own and would otherwise stand beside the wrong rows.
    if (!_freshEntry) {
        const Vec2 remembered = UserState::shared()->getScrollPosition(SCENE_ID);
        for (int id : {ROW_LAYER, COMMENT_LAYER})
            if (GameLayer* layer = getLayer(id)) layer->setScrollPosition(remembered);
    }
}

void FriendRandomSearchScene::drawSortButton() {
    // The button's pictures depend on whether a filter is in use, so an old button is taken out
    // and a new one built instead of being kept.
    if (SpriteButton* old = getCacheSpriteButton("friend_random", "sort_btn")) {
        old->removeFromParent();
        removeUICacheList("friend_random");
    }
    const bool filtered = FriendSortInfo::shared()->isFilterUse();
    SpriteButton* sort = SpriteButton::createWithSpriteFrameName(
        BUTTON_LAYER, kSortButtonX, kSortButtonY, SORT_BUTTON_TAG, filtered ? "btn_square_sub_red1.png" : "btn_square_sub1.png",
        filtered ? "btn_square_sub_label_filteruse.png" : "btn_square_sub_label_sortfilter.png", "btn_square_sub2.png",
        filtered ? "btn_square_sub_label_filteruse.png" : "btn_square_sub_label_sortfilter.png");
    if (sort) setCacheSpriteButton("friend_random", "sort_btn", sort);
}

// Works by key and not by row number, since _shown may get another order before the rows are drawn
// again. Without this, parts drawn for the old order would stay in the cache.
void FriendRandomSearchScene::hideRows() {
    for (const std::string& key : _drawnKeys) {
        getUICacheList()->setIsVisible(key, false);
        removeUICacheList(key);
    }
    _drawnKeys.clear();
}

void FriendRandomSearchScene::redraw() {
    buildRowScroll(static_cast<int>(_shown.size()));
    startRows(drawOrder(static_cast<int>(_shown.size()), 0, ROWS_PER_STEP));
}

void FriendRandomSearchScene::drawRow(int row) {
    if (row < 0 || row >= static_cast<int>(_shown.size())) return;
    const FriendInfo* info = _shown[static_cast<size_t>(row)].get();
    const LayoutCache* base = getCacheLayout("friend_top_base");
    if (!info || !base) return;
    // Follows the player and not the row, so the same key comes back when a new order moves the
    // player elsewhere.
    const std::string key = "friend_" + info->getUserID();
    const float x = base->rect.origin.x;
    const float y = rowTop(base, row);
    const int layer = ROW_LAYER;
    drawFrame(layer, key, getCacheLayout("friend_unit_list"), x, y, ROW_TAG_BASE + row);
    drawThumbnail(layer, key, getCacheLayout("friend_thum"), x, y, info->getProfileInfo());
    drawName(layer, key, getCacheLayout("user_name"), x, y, info->getHandleName(), false);
    drawRankIcon(layer, key, getCacheLayout("user_rank_icon"), x, y);
    drawRank(layer, key, getCacheLayout("user_rank"), x, y, info->getTeamLv());
    drawTitleIcon(layer, key, getCacheLayout("user_title_icon"), x, y);
    drawTitle(layer, key, getCacheLayout("user_title"), x, y, info->getTitleInfo(), info->getTitleColorID());
    drawLine(layer, key, getCacheLayout("line"), x, y);
    drawPlayDateIcon(layer, key, getCacheLayout("play_date_icon"), x, y);
    drawPlayDate(layer, key, getCacheLayout("time_info"), x, y, info->getLastLoginDate());
    drawComment(COMMENT_LAYER, key, getCacheLayout("user_comment"), x, y, info->getFriendMessage());
    getUICacheList()->setIsVisible(key, true);
    // A row may be drawn more than once; its key is noted just once, so hideRows removes each
    // group a single time.
    if (std::find(_drawnKeys.begin(), _drawnKeys.end(), key) == _drawnKeys.end()) _drawnKeys.push_back(key);
}

void FriendRandomSearchScene::updateEvent() {
    GameScene::updateEvent();
    if (isInitialized()) drawNextRows();
}

void FriendRandomSearchScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The scene is already changing, so a late callback must not go back a second time or draw
    // again.
    if (_left) return;
    // Friends gained meanwhile may have filled the list: nothing to add here.
    if (FriendInfoList::shared()->getCountFriend() >= UserTeamInfo::shared()->getMaxFriendCnt()) {
        touchBackPressed();
        return;
    }
    // Loads this screen's settings first, because the button's look and the order of the rows are
    // both taken from the shared FriendSortInfo.
    FriendSortInfo::shared()->getFlgWithSceneID(SCENE_ID);
    if (!isInitialized()) return;
    // After the sort dialog or a filter reset: brings back what openSort slid out, then renews the
    // button and the order. The old rows go before the new list is drawn.
    if (_rebuildOnVisible) {
        _rebuildOnVisible = false;
        if (getHeader()) showHeader(0, false);
        slideInWorkLayer();
        slideInSubHeader();
        drawSortButton();
        hideRows();
        _shown = buildList();
        redraw();
        return;
    }
    // In any other case the list and its order stand, and only the rows are drawn again from the
    // top.
    hideRows();
    redraw();
}

void FriendRandomSearchScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Undoes the delay openRow set, so that it does not hold back a later slide.
    setSlideDelay(0);
    // The suggestions stay only for the return from a profile.
    // (The sort dialog over it keeps them too.)
    if (isInitialized() && !_profileOpened && !_rebuildOnVisible) RandomSearchFriendInfoList::shared()->removeAllObjects();
}

void FriendRandomSearchScene::openSort() {
    playOkSe();
    // Set before the push because onSceneInvisible reads it: with the flag still off, hiding this
    // scene would empty the suggestions and the dialog would return to an empty list.
    _rebuildOnVisible = true;
    RefPtr<FriendSortScene> sort(new FriendSortScene());
    sort->setRandomModeFlg(true);
    sort->setParam(ROW_LAYER, BUTTON_LAYER, SCENE_ID);
    sort->setSubheaderString(getText(TITLE_KEY));
    pushScene(sort.get());
    slideOutSubHeader();
    slideOutWorkLayer();
}

void FriendRandomSearchScene::openRow(int row) {
    // Rows 0 to 99 can be opened at most; with 30 players shown, row 30 is already refused.
    if (row < 0 || row >= MAX_OPEN_ROW || row >= static_cast<int>(_shown.size())) return;
    playOkSe();
    if (GameLayer* rows = getLayer(ROW_LAYER))
        UserState::shared()->setScrollPosition(SCENE_ID, rows->getRealPosition());
    UserState::shared()->setSelectFriendID(_shown[static_cast<size_t>(row)]->getFriendID());
    // The touched row is seen a moment before the list slides away.
    setSlideDelay(PROFILE_SLIDE_DELAY);
    // Both flags come before changeScene. The first makes onSceneInvisible keep the suggestions
    // for the return, the second stops this scene from acting on further visible or back events.
    _profileOpened = true;
    _left = true;
    changeScene(new FriendRandomSearchFriendRequestScene());
}

// Calls onSceneVisible by hand to reuse the path that follows the dialog. The flag must be on
// first, or the rows would be redrawn in the old order with the old button.
void FriendRandomSearchScene::resetFilter() {
    _rebuildOnVisible = true;
    playOkSe();
    FriendSortInfo::shared()->selectAllFilter(SCENE_ID);
    onSceneVisible();
}

bool FriendRandomSearchScene::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchBegan(touch, event);
    // The dialog opens as the finger goes down, while a row waits for the touch to end. The result
    // stays that of the base class.
    if (touch && isTouchTag(touch, BUTTON_LAYER, SORT_BUTTON_TAG)) openSort();
    return taken;
}

void FriendRandomSearchScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    const LayoutCache* area = getCacheLayout("scroll_area");
    if (area && area->rect.containsPoint(touch->getLocationInView())) {
        for (int row = 0; row < std::min(MAX_OPEN_ROW, static_cast<int>(_shown.size())); ++row) {
            if (isTouchTag(touch, ROW_LAYER, ROW_TAG_BASE + row)) {
                openRow(row);
                return;
            }
        }
    }
    // The reset shares the row layer, but its tag, 4, is well clear of the row tags, which start
    // at 1000.
    if (FriendSortInfo::shared()->isFilterUse() && isTouchTag(touch, ROW_LAYER, FILTER_RESET_TAG)) resetFilter();
}

bool FriendRandomSearchScene::touchBackPressed() {
    // A second press is taken without effect, so the sound and the scene change happen once.
    // onSceneVisible comes through here too when the friend limit is reached.
    if (_left) return true;
    playCancelSe();
    _left = true;
    RandomSearchFriendInfoList::shared()->removeAllObjects();
    changeScene(PLAYER_SEARCH_SCENE_ID);
    return true;
}
