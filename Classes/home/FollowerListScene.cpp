/*
 * Shows the user's followers one server page at a time and opens the detail of a touched one. The
 * store, FollowerInfoList, is filled by a request, copied into _followers by buildList, and drawn
 * a few rows a frame through updateEvent and drawRow. A page change goes the long way round:
 * pickPage sends the request and raises _pageRequested, and updateEvent waits for the connection
 * to end before drawPage copies the store again. The page number, the scroll position and the
 * selected friend id live in UserState, so they outlast the scene object. The connect stage at the
 * end pops itself once it is initialized.
 */
#include "home/FollowerListScene.h"

#include "common/Coord.h"

#include <algorithm>
#include <climits>
#include <regex>
#include <utility>

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "home/FollowProfileScene.h"
#include "home/FriendListScene.h"
#include "master/DefineMst.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/GameState.h"
#include "player/LocalSaveData.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/PageControlView.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabel.h"
#include "ui/UICacheList.h"
#include "player/UserFontSetting.h"

using namespace engine;

namespace {
constexpr float kFollowerCountX = 430;
const Color3B kWhite(255, 255, 255);
}  // namespace

// The RefPtr elements hold a reference to each follower, so a row can still be drawn or opened
// after the store has dropped its own. Null entries are skipped and do not count towards MAX_ROWS,
// so a row number is an index into this copy and can differ from the store's index.
std::vector<RefPtr<FollowerInfo>> FollowerListScene::buildList() {
    const FollowerInfoList* store = FollowerInfoList::shared();
    std::vector<RefPtr<FollowerInfo>> shown;
    for (int i = 0; i < store->getCount() && static_cast<int>(shown.size()) < MAX_ROWS; ++i)
        if (FollowerInfo* info = store->getObject(i)) shown.emplace_back(info);
    return shown;
}

std::string FollowerListScene::followDateText(const std::string& reqTime) {
    // The pattern is compiled once, on the first call. The whole date and time is matched but just
    // the first three groups are put back, so "2020-01-05 12:34:56" becomes "2020-01-05". Text
    // that does not match, an empty one included, comes back unchanged.
    static const std::regex kDateTime(R"((\d+)-(\d+)-(\d+)\s(\d+:\d+)(:\d+))");
    return std::regex_replace(reqTime, kDateTime, "$1-$2-$3");
}

// Clears the new flags in the store and saves the server's base data as the last access to the
// list. The destructor calls this, so drawRow still finds the flags set for as long as the scene
// lives.
void FollowerListScene::markVisited() {
    FollowerInfoList::shared()->setAllFollowerNewFlgOFF();
    LocalSaveData::shared()->saveFollowerListLastAccess(GameState::shared()->getServerBaseData());
}

FollowerListScene::FollowerListScene(bool freshEntry) : _freshEntry(freshEntry) {
    setName("FollowerListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

// Unlike the friend list, opening a follower also counts as a visit.
FollowerListScene::~FollowerListScene() { markVisited(); }

void FollowerListScene::initConnect() {
    // A scene made with freshEntry false sends nothing and keeps the stored page number and
    // followers; initialize then puts the old scroll position back as well.
    if (!_freshEntry) {
        setUseConnectScene(false);
        return;
    }
    // The pager takes its starting page from getNowPage, so a fresh entry must set it back to 0 or
    // the pager would open on the page of an earlier visit.
    UserState::shared()->setNowPage(0);
    clearWorkLayer();
    setUseConnectScene(true);
    accessPhp(new FollowerListRequest());
}

void FollowerListScene::loadFiles() {
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    for (const char* sheet : {"summon", "unit", "colorlabel", "quest"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    // The page control's arrows.
    loadSpriteFrame("image/ui/common/views.plist", "image/ui/common/views.png");
}

void FollowerListScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeaderUp(getText("FOLLOWER_LIST_TITLE"));
    // INT_MAX goes where the friend detail passes the user's maximum friend count, so the number
    // of followers is shown against no practical limit.
    setSubHeaderPossession("c_label_orange17_followernumber.png", UserTeamInfo::shared()->getFollowerNum(), INT_MAX,
                           1, kFollowerCountX);
}

void FollowerListScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    for (const char* path : {LAYOUT_SUMMONS_LIST_PAGER, LAYOUT_FOLLOWER_LIST, LAYOUT_FRIEND_LIST_COMMON})
        loadLayout(path);
    // The row height comes from the layouts just loaded, so this lookup has to follow them. A
    // missing "friend_top_base" gives height 0, which the next steps treat as row 0 rather than
    // dividing by it.
    const LayoutCache* base = getCacheLayout("friend_top_base");
    const float height = base ? base->rect.size.height : 0;
    const Vec2 remembered = UserState::shared()->getScrollPosition(SCENE_ID);
    // Drawing starts at the row the list was last scrolled to: with y 650 and a row height of 130
    // that is row 5. A negative position is raised to 0.
    rebuild(height > 0 ? std::max(0, static_cast<int>(remembered.y / height)) : 0);
    // The scroll position is put back after rebuild, which sets up the scroll for the number of
    // rows. Rows and comments are on separate layers, and both get the same position so that each
    // comment stays on its row.
    if (!_freshEntry) {
        for (int id : {ROW_LAYER, COMMENT_LAYER})
            if (GameLayer* layer = getLayer(id)) layer->setScrollPosition(remembered);
    }
}

void FollowerListScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // Every control is cached for later lookups by name; "paging_area" is the one that also builds
    // something, the pager.
    if (control->name != "paging_area") return;
    PageControlView::Setting setting;
    setting.x = static_cast<int>(control->rect.origin.x);
    setting.y = static_cast<int>(control->rect.origin.y);
    setting.page = UserState::shared()->getNowPage();
    setting.countPerPage = DefineMstList::shared()->getFriendNumPerPage();
    setting.totalCount = UserTeamInfo::shared()->getFollowerNum();
    // The callback keeps a plain pointer to this scene, so the pager must not report a page after
    // the scene is gone.
    setting.onPageChanged = [this](int page) { pickPage(page); };
    if (PageControlView* pages = PageControlView::create(setting)) {
        LayerManager::getInstance()->addChild(PAGE_LAYER, pages);
        // The layer's origin is the canvas' lower left; the pager hangs down from its place.
        pages->setPosition(Coord::UItoCCS(Vec2(static_cast<float>(setting.x), static_cast<float>(setting.y))));
    }
}

// Pages count from 0, and the target count is the index of the page's first follower: with 100 a
// page, page 2 starts at 200. The old rows stay in _followers until the request has finished and
// updateEvent calls drawPage.
void FollowerListScene::pickPage(int page) {
    UserState::shared()->setNowPage(page);
    UserState::shared()->setFriendListTargetCnt(page * DefineMstList::shared()->getFriendNumPerPage());
    accessPhp(new FollowerListRequest());
    _pageRequested = true;
}

// The row count must be known before the scroll is sized and the drawing order made, so the list
// is copied first. drawOrder spreads the rows over frames starting at firstRow, which fills the
// visible part first.
void FollowerListScene::rebuild(int firstRow) {
    _followers = buildList();
    buildRowScroll(static_cast<int>(_followers.size()));
    startRows(drawOrder(static_cast<int>(_followers.size()), firstRow, ROWS_PER_STEP));
}

void FollowerListScene::drawRow(int row) {
    // The row numbers were queued earlier, so each one is checked against the current list before
    // it is used as an index.
    if (row < 0 || row >= static_cast<int>(_followers.size())) return;
    const FollowerInfo* info = _followers[static_cast<size_t>(row)].get();
    const LayoutCache* base = getCacheLayout("friend_top_base");
    if (!info || !base) return;
    const std::string key = "user_" + info->getUserID();
    const float x = base->rect.origin.x;
    const float y = rowTop(base, row);
    const int layer = ROW_LAYER;
    // The frame carries the tag that onTouchEnded tests for: row 7 is tagged 1007. Changing the
    // tag here without changing it there would leave the rows deaf to touches.
    drawFrame(layer, key, getCacheLayout("friend_unit_list"), x, y, ROW_TAG_BASE + row);
    drawThumbnail(layer, key, getCacheLayout("friend_thum"), x, y, info->getProfileInfo());
    if (info->getFriendType() == FriendInfo::kTypeFriend) drawFriendMark(layer, key, getCacheLayout("friend_mark"), x, y);
    drawRankIcon(layer, key, getCacheLayout("user_rank_icon"), x, y);
    drawRank(layer, key, getCacheLayout("user_rank"), x, y, info->getTeamLv());
    drawName(layer, key, getCacheLayout("user_name"), x, y, info->getHandleName(), false);
    drawTitleIcon(layer, key, getCacheLayout("user_title_icon"), x, y);
    drawTitle(layer, key, getCacheLayout("user_title"), x, y, info->getTitleInfo(), info->getTitleColorID());
    drawLine(layer, key, getCacheLayout("line"), x, y);
    drawFollowDateIcon(layer, key, getCacheLayout("play_date_icon"), x, y);
    // The date label is the one part drawn here on condition that its layout exists; the label's
    // own key holds the user id too, which keeps the labels of different rows apart.
    if (const LayoutCache* time = getCacheLayout("time_info"))
        placeLabel(layer, key, "request_time_" + info->getUserID(), followDateText(info->getReqTime()), kWhite, 6,
                   time, x, y);
    if (info->getNewFlg() == 1) drawNew(layer, key, getCacheLayout("user_new"), x, y);
    drawComment(COMMENT_LAYER, key, getCacheLayout("user_comment"), x, y, info->getFriendMessage());
    getUICacheList()->setIsVisible(key, true);
}

void FollowerListScene::updateEvent() {
    GameScene::updateEvent();
    if (!isInitialized()) return;
    // While a picked page is on its way no further rows are drawn, because _followers still holds
    // the previous page. The flag is lowered before drawPage so that the page is built once, and
    // its remaining rows follow from the next frame on.
    if (_pageRequested) {
        if (isConnect()) return;
        _pageRequested = false;
        drawPage();
        return;
    }
    drawNextRows();
}

void FollowerListScene::drawPage() {
    _followers = buildList();
    const int count = static_cast<int>(_followers.size());
    // The page's first hundred rows at once, the rest twelve a frame.
    std::vector<std::vector<int>> frames(1);
    for (int i = 0; i < std::min(PAGE_ROWS, count); ++i) frames[0].push_back(i);
    // Each later frame takes 2 * ROWS_PER_STEP rows, and the last one takes what is left. With 120
    // followers, frame 0 has rows 0 to 99, then come 100 to 111 and 112 to 119. An empty list
    // leaves one empty frame.
    for (int i = PAGE_ROWS; i < count; i += 2 * ROWS_PER_STEP) {
        std::vector<int> chunk;
        for (int j = i; j < std::min(i + 2 * ROWS_PER_STEP, count); ++j) chunk.push_back(j);
        frames.push_back(chunk);
    }
    buildRowScroll(count);
    startRows(std::move(frames));
}

void FollowerListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    FriendSortInfo::shared()->getFlgWithSceneID(SCENE_ID);
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    if (!isInitialized()) {
        clearWorkLayer();
        return;
    }
    // Back from a connect screen: the store may hold other followers now.
    for (int id : {ROW_LAYER, COMMENT_LAYER, BAR_LAYER}) clearLayer(id);
    // The rebuilt rows use the same keys and tags as the old ones, so the old entries are removed
    // first. The pager's layer is not among those cleared, so it stays in place.
    removeUICacheList();
    const LayoutCache* base = getCacheLayout("friend_top_base");
    const float height = base ? base->rect.size.height : 0;
    const Vec2 remembered = UserState::shared()->getScrollPosition(SCENE_ID);
    rebuild(height > 0 ? std::max(0, static_cast<int>(remembered.y / height)) : 0);
}

void FollowerListScene::openRow(int row) {
    if (row < 0 || row >= static_cast<int>(_followers.size())) return;
    playOkSe();
    // The scroll position is stored before the scene changes, since it is read from the row layer
    // of this scene.
    if (GameLayer* rows = getLayer(ROW_LAYER))
        UserState::shared()->setScrollPosition(SCENE_ID, rows->getRealPosition());
    UserState::shared()->setSelectFriendID(_followers[static_cast<size_t>(row)]->getFriendID());
    changeScene(new FollowerDetailScene());
}

void FollowerListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    const LayoutCache* area = getCacheLayout("scroll_area");
    // Rows scrolled out of the list area still exist on their layer, so a touch outside
    // "scroll_area" is dropped before any row is tested.
    if (!area || !area->rect.containsPoint(touch->getLocationInView())) return;
    // Just the rows drawn so far can be hit. The search stops at the first match, so one touch
    // opens at most one follower.
    for (int row : getDrawnRows()) {
        if (isTouchTag(touch, ROW_LAYER, ROW_TAG_BASE + row)) {
            openRow(row);
            return;
        }
    }
}

bool FollowerListScene::touchBackPressed() {
    playCancelSe();
    changeScene(BACK_SCENE_ID);
    return true;
}

// ---------------------------------------------------------------- connect stage

FollowerListConnectScene::FollowerListConnectScene() {
    setName("FollowerListConnectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(FollowerListScene::SCENE_ID);
}

void FollowerListConnectScene::updateEvent() {
    GameScene::updateEvent();
    if (_left || !isInitialized()) return;
    // Set before popScene, so that a further frame on this scene does not pop a second one.
    _left = true;
    popScene();
}

void FollowerListConnectScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // A new object is needed to start again, because _left stays true in this one once it has
    // given way.
    if (id == NOTICE_BACK) changeScene(new FollowerListConnectScene());
}
