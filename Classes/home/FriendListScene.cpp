/*
 * Turns the shared FriendInfoList into a sorted vector of players and draws it as a scrolling
 * list, a few rows per update. Both initialize and onSceneVisible go through rebuild, which
 * refills _friends, sizes the scroll and queues the rows that updateEvent then has drawn. A row is
 * known by its index in _friends, so drawing, touch tags and openDetail must work on the same
 * vector. UserState carries the scroll position and the chosen friend to other scenes and back.
 * The new flags are cleared in the destructor, unless a detail was opened.
 */
#include "home/FriendListScene.h"

#include <algorithm>

#include "core/Touch.h"
#include "home/FriendSortScene.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/GameState.h"
#include "player/LocalSaveData.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "rules/FriendUtils.h"
#include "rules/GameUtils.h"
#include "constants/LayoutPaths.h"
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
constexpr float kFriendCountX = 274;
constexpr float kFollowCountX = 430;
}  // namespace

// Splits the store by the favourite flag, sorts each part by itself and joins them, so a favourite
// stays above the others whatever the sort key. The RefPtrs keep the shown entries alive even if
// the store drops them later.
std::vector<RefPtr<FriendInfo>> FriendListScene::buildList() {
    const FriendInfoList* store = FriendInfoList::shared();
    FriendUtils::FriendList favourites, others;
    for (int i = 0; i < store->getCount(); ++i) {
        FriendInfo* info = store->getObject(i);
        const int type = info ? info->getFriendType() : 0;
        // Other types are left out, so the list can be shorter than the store's count; row numbers
        // are therefore never store indices.
        if (type != FriendInfo::kTypeFriend && type != FriendInfo::kTypeFollow) continue;
        (info->getFavorite() == 1 ? favourites : others).pushBack(info);
    }
    std::vector<RefPtr<FriendInfo>> shown;
    for (FriendInfo* info : FriendUtils::sortFriendList(favourites)) shown.emplace_back(info);
    for (FriendInfo* info : FriendUtils::sortFriendList(others)) shown.emplace_back(info);
    return shown;
}

void FriendListScene::markVisited() {
    FriendInfoList::shared()->setAllFriendNewFlgOFF();
    FriendInfoList::shared()->setAllFollowerNewFlgOFF();
    LocalSaveData::shared()->saveFriendListLastAccess(GameState::shared()->getServerBaseData());
}

FriendListScene::FriendListScene() {
    setName("FriendListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

// Clearing the flags waits until the scene is destroyed, so drawRow can still show the new marks
// during the visit. The sort dialog is pushed over this scene, which lives on, so opening it does
// not end the visit.
FriendListScene::~FriendListScene() {
    // A detail returns here; any other way out means the list was seen.
    if (!_detailOpened) markVisited();
}

void FriendListScene::loadFiles() {
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    // The row plates and marks are the helper rows' own.
    loadSpriteFrame("quest.plist", "quest.png");
}

void FriendListScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeaderUp(getText(TITLE_KEY));
    const FriendInfoList* store = FriendInfoList::shared();
    const int limit = UserTeamInfo::shared()->getMaxFriendCnt();
    // A mutual friend is a followed player too, so the follow figure adds both counts. With 12
    // friends and 30 follows it gets 42 and the friend figure gets 12, both against the same
    // limit.
    setSubHeaderPossession("c_label_orange17_follownumber.png", store->getCountFriend() + store->getCountFollow(),
                           limit, 2, kFollowCountX);
    setSubHeaderPossession("c_label_orange17_friendnumber.png", store->getCountFriend(), limit, 1, kFriendCountX);
}

void FriendListScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT_FRIEND_LIST);
    loadLayout(LAYOUT_FRIEND_LIST_COMMON);
    // The layout entry only decides whether there is a button; its place comes from the constants
    // above. A button already in the cache is kept, so a second one is not laid over it.
    if (getCacheLayout("sort_btn") && !getCacheSpriteButton("friend_list", "sort_btn")) {
        if (SpriteButton* sort = SpriteButton::createWithSpriteFrameName(
                BUTTON_LAYER, kSortButtonX, kSortButtonY, SORT_BUTTON_TAG, "btn_square_sub1.png",
                "btn_square_sub_label_sortfilter.png", "btn_square_sub2.png", "btn_square_sub_label_sortfilter.png"))
            setCacheSpriteButton("friend_list", "sort_btn", sort);
    }
    const LayoutCache* base = getCacheLayout("friend_top_base");
    const float height = base ? base->rect.size.height : 0;
    const Vec2 remembered = UserState::shared()->getScrollPosition(SCENE_ID);
    // Turns the remembered scroll offset into the row to start drawing from. With rows 120 high,
    // an offset of 650 gives 5.4 and so row 5. A negative offset gives row 0, and so does a
    // missing layout, whose height of 0 must not be divided by.
    const int first = height > 0 ? std::max(0, static_cast<int>(remembered.y / height)) : 0;
    rebuild(first);
}

// The vector must be filled first: the scroll and the draw order are both sized from it, and
// drawRow looks its rows up in it.
void FriendListScene::rebuild(int firstRow) {
    _friends = buildList();
    buildRowScroll(static_cast<int>(_friends.size()));
    startRows(drawOrder(static_cast<int>(_friends.size()), firstRow, ROWS_PER_STEP));
}

void FriendListScene::drawRow(int row) {
    if (row < 0 || row >= static_cast<int>(_friends.size())) return;
    const FriendInfo* info = _friends[static_cast<size_t>(row)].get();
    const LayoutCache* base = getCacheLayout("friend_top_base");
    if (!info || !base) return;
    // One key per player groups all parts of a row in the UI cache, so that they can be shown
    // together at the end.
    const std::string key = "user_" + info->getUserID();
    const float x = base->rect.origin.x;
    const float y = rowTop(base, row);
    const bool favourite = info->getFavorite() == 1;
    const int layer = ROW_LAYER;
    // The tag is how a touch finds its row: row 7 is drawn with 1007, and onTouchEnded tests for
    // the same sum.
    drawFrame(layer, key, getCacheLayout("friend_unit_list"), x, y, ROW_TAG_BASE + row);
    drawThumbnail(layer, key, getCacheLayout("friend_thum"), x, y, info->getProfileInfo());
    if (info->getNewFlg() == 1) drawNew(layer, key, getCacheLayout("user_new"), x, y);
    if (info->getFriendType() == FriendInfo::kTypeFriend) drawFriendMark(layer, key, getCacheLayout("friend_mark"), x, y);
    drawRankIcon(layer, key, getCacheLayout("user_rank_icon"), x, y);
    drawRank(layer, key, getCacheLayout("user_rank"), x, y, info->getTeamLv());
    if (favourite) drawFavorite(layer, key, getCacheLayout("favorite_star"), x, y);
    drawName(layer, key, getCacheLayout("user_name"), x, y, info->getHandleName(), favourite);
    drawTitleIcon(layer, key, getCacheLayout("user_title_icon"), x, y);
    drawTitle(layer, key, getCacheLayout("user_title"), x, y, info->getTitleInfo(), info->getTitleColorID());
    drawPlayDateIcon(layer, key, getCacheLayout("play_date_icon"), x, y);
    drawPlayDate(layer, key, getCacheLayout("time_info"), x, y, info->getLastLoginDate());
    drawLine(layer, key, getCacheLayout("line"), x, y);
    drawComment(COMMENT_LAYER, key, getCacheLayout("user_comment"), x, y, info->getFriendMessage());
    getUICacheList()->setIsVisible(key, true);
}

void FriendListScene::updateEvent() {
    GameScene::updateEvent();
    if (isInitialized()) drawNextRows();
}

void FriendListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Loads this screen's own sort settings into the shared FriendSortInfo. It has to come before
    // rebuild, whose sorting depends on them.
    FriendSortInfo::shared()->getFlgWithSceneID(SCENE_ID);
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    if (_rebuildOnVisible && isInitialized()) {
        _rebuildOnVisible = false;
        // Back from the dialog the order may be new, so the old position means nothing and drawing
        // starts at the top.
        rebuild(0);
    }
}

void FriendListScene::openSort() {
    playOkSe();
    GameLayer* rows = getLayer(ROW_LAYER);
    if (rows && rows->getScrollBar()) UserState::shared()->setScrollPosition(SCENE_ID, rows->getRealPosition());
    RefPtr<FriendSortScene> sort(new FriendSortScene());
    sort->setParam(ROW_LAYER, BUTTON_LAYER, SCENE_ID);
    sort->setSubheaderString(getText(TITLE_KEY));
    pushScene(sort.get());
    // Makes the next onSceneVisible rebuild the list, whether or not the dialog changed the
    // settings.
    _rebuildOnVisible = true;
}

void FriendListScene::openDetail(int row) {
    if (row < 0 || row >= static_cast<int>(_friends.size())) return;
    playOkSe();
    // initialize reads this position when the player comes back from the detail, so the list
    // starts at the same rows.
    if (GameLayer* rows = getLayer(ROW_LAYER))
        UserState::shared()->setScrollPosition(SCENE_ID, rows->getRealPosition());
    UserState::shared()->setSelectFriendID(_friends[static_cast<size_t>(row)]->getFriendID());
    // Must be set before the scene changes, because the destructor reads it to tell a detail from
    // a real exit.
    _detailOpened = true;
    changeScene(DETAIL_SCENE_ID);
}

void FriendListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    if (isTouchTag(touch, BUTTON_LAYER, SORT_BUTTON_TAG)) {
        openSort();
        return;
    }
    const LayoutCache* area = getCacheLayout("scroll_area");
    // A row can be scrolled partly out of the visible area; the touch itself must lie inside it to
    // open one. The sort button is tested earlier because it does not depend on this area.
    if (!area || !area->rect.containsPoint(touch->getLocationInView())) return;
    for (int row : getDrawnRows()) {
        if (isTouchTag(touch, ROW_LAYER, ROW_TAG_BASE + row)) {
            openDetail(row);
            return;
        }
    }
}

bool FriendListScene::touchBackPressed() {
    playCancelSe();
    changeScene(BACK_SCENE_ID);
    return true;
}
