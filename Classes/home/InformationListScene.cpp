/*
 * Refreshes the notices from the server, sorts them into per-store lists and shows them as tabs of
 * sectioned rows. The rules (which notice belongs to which tab, what is new or unread, where each
 * line sits) are static functions that work on the lists they are given. The drawing methods turn
 * their results into sprites and remember the lines for the hit tests. Ids drawn with a new mark
 * gather in _shownNew, which is emptied on a redraw or on leaving. _detailOpen ties a pushed
 * detail to the redraw on return, so opening, hiding and showing must keep it in step.
 */
#include "home/InformationListScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "core/Touch.h"
#include "home/InformationDetailScene.h"
#include "lib/cri/FileManager.h"
#include "master/NoticeMst.h"
#include "player/InformationParameter.h"
#include "protocol/request/MailNoticeRequests.h"
#include "rules/GameUtils.h"
#include "rules/InfoCommon.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

const char* const kTag = "InformationListScene";
const char* const kTabGroup = "info_tab";
const char* const kNewTabGroup = "new_tab";
const char* const kBadgeKey = "info_cache_key";
constexpr int kBadgeClearMax = 100;
constexpr int kTitleAlign = 4;
constexpr int kDateAlign = 3;
constexpr int kNothingFontSize = 22;
const Color3B kSeparatorColour(65, 69, 61);

// One tab: its layout control, its mark and badge controls and its labels.
struct TabRow {
    const char* control;
    const char* newControl;
    const char* unreadControl;
    const char* selectedLabel;
    const char* plainLabel;
};
// Indexed by the TAB_ constants, so the rows must stay in the order event (0), information (1),
// important (2).
const TabRow kTabs[InformationListScene::TAB_COUNT] = {
    {"tab_event", "event_new", "event_unread", "tab_three_label_event2.png", "tab_three_label_event1.png"},
    {"tab_information", "information_new", "information_unread", "tab_three_label_notice2.png",
     "tab_two_label_notice1.png"},
    {"tab_important", "important_new", "important_unread", "tab_three_label_important2.png",
     "tab_two_label_important1.png"},
};
// The tabs in the order their marks choose the tab shown.
constexpr int kChoiceOrder[] = {InformationListScene::TAB_IMPORTANT, InformationListScene::TAB_EVENT,
                                InformationListScene::TAB_INFORMATION};

// Names the cache group of a tab's row sprites, for example "InfoList0" for events; drawing,
// hiding and removing must all use the same name.
std::string rowGroup(int tab) { return "InfoList" + std::to_string(tab); }

// Clears the target first, so it can be run again on a filled list. Null entries are dropped here,
// which lets the comparator and the later loops read each notice without a null test.
void copySorted(RefVector<NoticeMst>& into, const NoticeMstList& from) {
    into.clear();
    for (NoticeMst* notice : from)
        if (notice) into.pushBack(notice);
    // Notices equal in priority and type keep the order of their store, as the sort is stable.
    std::stable_sort(into.begin(), into.end(), InformationListScene::compNoticeMst);
}

// May return null after logging the missing frame, so a caller that tags or caches the sprite has
// to test it first.
GameSprite* frameImage(const std::string& frame, int layer, bool centre, float x, float y, int z) {
    GameSprite* sprite = GraphicUtils::drawGameImage(frame, layer, centre, x, y, z);
    if (!sprite) ENGINE_LOGW(kTag, "no sprite frame %s", frame.c_str());
    return sprite;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

InformationListScene::InformationListScene() : GameScene(TOP_WORK_LAYER) {
    setName("InformationListScene");
    setMySceneID(SCENE_ID);
    // The lists hold what the stores have already; checkConnectResult() copies them again once the
    // refresh has succeeded.
    copyLists(_lists);
}

InformationListScene::~InformationListScene() = default;

void InformationListScene::copyLists(NoticeLists& lists) {
    // Slot 0 stays empty so that a list's index equals its list kind, the number a row hands to
    // the detail.
    lists[0].clear();
    copySorted(lists[1], *NoticeMstNewList::shared());
    copySorted(lists[2], *NoticeMstOldList::shared());
    copySorted(lists[3], *NoticeMstOpenList::shared());
    copySorted(lists[4], *NoticeMstOpenYetList::shared());
}

// Both pointers must be non-null. Priorities 5 and 3 put the 5 first whatever the types; with 5
// and 5, type 1 comes before type 3. Full ties return false both ways, as the sort requires of a
// strict ordering.
bool InformationListScene::compNoticeMst(const NoticeMst* a, const NoticeMst* b) {
    if (a->getPriority() != b->getPriority()) return a->getPriority() > b->getPriority();
    return a->getNoticeType() < b->getNoticeType();
}

void InformationListScene::initConnect() {
    setUseConnectScene(true);
    auto* request = new NoticeUpdateRequest();
    request->setKindId(NOTICE_KIND);
    accessPhp(request);
}

bool InformationListScene::checkConnectResult() {
    if (!GameScene::checkConnectResult()) return false;
    // Runs before the screen is built. Drawn lines keep raw notice pointers taken from these
    // lists, so refilling them later would also call for a new layout.
    copyLists(_lists);
    return true;
}

void InformationListScene::loadFiles() {
    for (const char* plist : {"unit.plist", "info.plist", "tablabel.plist", "colorlabel.plist"}) {
        std::string texture = plist;  // the texture beside it: "png" for "plist"
        // In "unit.plist" the dot is at index 4, so everything from index 5 on is replaced and the
        // name becomes "unit.png".
        texture.replace(texture.rfind('.') + 1, std::string::npos, "png");
        loadSpriteFrame(plist, texture);
    }
    GameUtils::groupBindCpkAsync("info", false);
    // The bind above is started asynchronously; waiting here keeps the stage from moving on before
    // the icon archive can be searched by iconFor().
    GameUtils::groupBindWait();
}

void InformationListScene::initSubHeader() {
    clearLayer(TOP_WORK_LAYER);
    setSubHeader(getText("INFO_TOP_TITLE"));
}

// The three layouts have to be loaded before buildScreen(), because the drawing code looks its
// controls up by name and leaves out whatever it does not find.
void InformationListScene::initialize() {
    clearWorkLayer();
    loadLayout(LAYOUT_LIST);
    loadLayout(LAYOUT_FRAME);
    loadLayout(LAYOUT_HEADLINE);
    setBaseLayer();
    buildScreen();
}

void InformationListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // True only on the return from a detail. The first showing skips this, since initialize() has
    // drawn the screen; after a detail the read marks, new marks and counts may have changed and
    // are drawn again.
    if (_detailOpen) {
        redrawKeepingScroll();
        _detailOpen = false;
    }
}

void InformationListScene::onSceneInvisible() {
    // Under a pushed detail the list has not been left: _shownNew must survive until
    // redrawKeepingScroll() uses it on the return, and nothing is reported yet.
    if (_detailOpen) return;
    InfoCommon::queueReadState(_shownNew);
    _shownNew.clear();
}

bool InformationListScene::touchBackPressed() {
    // A repeated press, or one during a scene change, still counts as handled but does nothing.
    // _leaving also makes onTouchEnded() ignore taps from here on.
    if (_leaving || isChangePending()) return true;
    _leaving = true;
    playCancelSe();
    // Opened from home nobody names a back scene: home it is then.
    const int back = getBackSceneID() == SCENE_ID_NONE ? HOME_SCENE_ID : getBackSceneID();
    changeStepScene(back, true, 0);
    return true;
}

// ---------------------------------------------------------------- the rules

bool InformationListScene::isTabType(int tab, int noticeType) {
    // The types do not overlap, so a notice fits one tab at most. A type outside 1 to 5 fits none
    // and is left out wherever a list is filtered by type.
    switch (tab) {
    case TAB_EVENT: return noticeType == 2;
    case TAB_INFORMATION: return noticeType == 1;
    case TAB_IMPORTANT: return noticeType >= 3 && noticeType <= 5;
    default: return false;
    }
}

bool InformationListScene::hasNew(const NoticeLists& lists, int tab, long long now) {
    // With byType false the whole list counts, whatever the notice types in it.
    const auto anyNew = [&](size_t list, bool byType) {
        for (const NoticeMst* notice : lists[list]) {
            if (byType && !isTabType(tab, notice->getNoticeType())) continue;
            if (InfoCommon::checkNewDisp(notice, now)) return true;
        }
        return false;
    };
    // These are the lists that fill the tab's sections above the past one: 3 and 4 unfiltered for
    // events, list 1 filtered by type for the other two. Past notices do not give a tab its mark.
    if (tab == TAB_EVENT) return anyNew(3, false) || anyNew(4, false);
    return anyNew(1, true);
}

int InformationListScene::countUnread(const NoticeLists& lists, int tab) {
    int count = 0;
    // Each tab is counted from list 1, events included, although the event rows come from lists 3
    // and 4. The condition adds 1 when type and unread state both match, else 0.
    for (const NoticeMst* notice : lists[1])
        count += isTabType(tab, notice->getNoticeType()) && InfoCommon::checkUnreadNotice(notice);
    return count;
}

// Two passes, the second overriding the first. With unread notices only in tab 0 and a new one
// only in tab 1, the first pass picks 0 but the second returns 1. With neither, the event tab
// remains.
int InformationListScene::chooseTab(const NoticeLists& lists, long long now) {
    int tab = TAB_EVENT;
    for (int t : kChoiceOrder) {
        if (countUnread(lists, t) > 0) {
            tab = t;
            break;
        }
    }
    for (int t : kChoiceOrder) {
        if (hasNew(lists, t, now)) return t;
    }
    return tab;
}

std::string InformationListScene::dateText(const NoticeMst* notice) {
    if (!notice->getOpenDescription().empty()) return notice->getOpenDescription();
    return getText("INFO_NOTICE_UPDATE_DATE") + CommonUtils::strReplace(notice->getDispDate(), "-", "/");
}

// An image id of 0 means the notice has none of its own, and its notice id is looked up instead:
// image id 0 with notice id 812 searches for record 812. The caller needs isFile to know whether
// the returned name is an archive file or a sprite frame; it may be null when that does not
// matter.
std::string InformationListScene::iconFor(const NoticeMst* notice, bool* isFile) {
    const int id = notice->getNoticeImgId() != 0 ? notice->getNoticeImgId() : notice->getNoticeId();
    const NoticeImgMst* record = NoticeImgMstList::shared()->getObject(id);
    const std::string name = record ? record->getImageName() : std::string();
    // The name comes with downloaded data: a plain archive path or nothing.
    const bool found = !name.empty() && CommonUtils::isSafePath(name) && CommonUtils::existsFile(name);
    if (isFile) *isFile = found;
    return found ? name : DEFAULT_ICON;
}

// Works out positions and contents without drawing. For events with y0 0 and rowHeight 100, two
// notices under way, none scheduled and one past: header at 0, rows at 35 and 135, header at 235,
// the "nothing" line at 270, header at 370 and the last row at 405.
std::vector<InformationListScene::Line> InformationListScene::layoutTab(const NoticeLists& lists, int tab, float y0,
                                                                       float rowHeight, long long now) {
    std::vector<Line> lines;
    float y = y0;
    // Appends one section at the running y, which it captures by reference, so the order of the
    // calls below is the order on screen.
    const auto section = [&](const char* header, size_t list, bool byType, bool readMarks) {
        Line head;
        head.kind = Line::HEADER;
        head.y = y;
        head.image = header;
        lines.push_back(head);
        y += HEADER_HEIGHT;
        bool any = false;
        for (NoticeMst* notice : lists[list]) {
            if (byType && !isTabType(tab, notice->getNoticeType())) continue;
            Line row;
            row.kind = Line::NOTICE;
            row.y = y;
            row.listKind = static_cast<int>(list);
            row.notice = notice;
            row.isNew = InfoCommon::checkNewDisp(notice, now);
            // Sections called without readMarks get -1, which drawRow() takes as no mark at all,
            // unlike 0 for a notice already read.
            row.readMark = readMarks ? (InfoCommon::checkUnreadNotice(notice) ? 1 : 0) : -1;
            row.icon = iconFor(notice, &row.iconIsFile);
            row.date = dateText(notice);
            lines.push_back(std::move(row));
            y += rowHeight;
            any = true;
        }
        // An empty section still takes up one row's height; drawList() counts this line as a row
        // to match.
        if (!any) {
            Line nothing;
            nothing.kind = Line::NOTHING;
            nothing.y = y;
            lines.push_back(nothing);
            y += rowHeight;
        }
    };
    if (tab == TAB_EVENT) {
        section("c_label_orange24_in_session.png", 3, false, true);
        section("c_label_orange24_schedule.png", 4, false, true);
    } else {
        section("c_label_orange24_latest_information.png", 1, true, true);
    }
    // List 2 is shared by the three tabs, so it is filtered by type here even for events.
    section("c_label_orange24_past.png", 2, true, false);
    return lines;
}

// ---------------------------------------------------------------- drawing

void InformationListScene::buildScreen() {
    if (const LayoutCache* clip = getCacheLayout("clip_area")) {
        const Rect& r = clip->rect;
        GraphicUtils::drawTabWindow(TAB_LAYER, r.origin.x, r.origin.y, r.size.width, r.size.height, -4);
    } else {
        ENGINE_LOGW(kTag, "no \"clip_area\" in %s", LAYOUT_LIST);
    }
    // The choice is made on each build, replacing whatever tab was set before. It has to precede
    // drawList() and drawTabs(), which both read _selectState.
    _selectState = chooseTab(_lists, CommonUtils::getNowUnixTime());
    // drawRow() appends to this list, so ids from an earlier build must go before the rows are
    // drawn.
    _shownNew.clear();
    drawList();
    drawTabs();
    ENGINE_LOGI(kTag, "notices: %d new, %d past, %d under way, %d scheduled; tab %d shown, unread %d %d %d",
                int(_lists[1].size()), int(_lists[2].size()), int(_lists[3].size()), int(_lists[4].size()),
                _selectState, _tabUnread[0], _tabUnread[1], _tabUnread[2]);
}

void InformationListScene::drawList() {
    LayerManager* layers = LayerManager::getInstance();
    // All tabs' groups are removed, not just the current one: after a switch _selectState already
    // names the new tab while the old tab's sprites are still cached under theirs.
    for (int tab = 0; tab < TAB_COUNT; ++tab) removeAllCacheAndChildrenWithKey(rowGroup(tab));
    layers->clear(LIST_LAYER, false);
    const LayoutCache* offset = getCacheLayout("frame_offset");
    const float x0 = offset ? offset->rect.origin.x : 0;
    const float y0 = offset ? offset->rect.origin.y : 0;
    // The height of "frame_offset" serves as the distance from one row to the next, its origin as
    // the corner where the list starts.
    const float e = offset ? offset->rect.size.height : 0;
    _lines = layoutTab(_lists, _selectState, y0, e, CommonUtils::getNowUnixTime());
    int rows = 0;
    int headers = 0;
    for (const Line& line : _lines) {
        if (line.kind == Line::HEADER) {
            ++headers;
            frameImage(line.image, LIST_LAYER, false, x0, line.y, 1);
        } else if (line.kind == Line::NOTHING) {
            ++rows;
            GraphicUtils::drawString(LIST_LAYER, getText("INFO_NOTICE_NOTHING"), x0, line.y, 600, e, COLOR_WHITE,
                                     kTitleAlign, kNothingFontSize, 0, false, true, 1);
        } else {
            ++rows;
            drawRow(line);
        }
    }
    GameLayer* layer = layers->get(LIST_LAYER);
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!layer || !clip) return;
    const Rect& c = clip->rect;
    // Total height measured from the top of the clip area. With 3 headers, 5 rows of 100 and a
    // list starting 60 below the clip's top: 70 + 35 + 500 + 60 - 8 = 657. A clip 700 high gives
    // 600 visible, so that list scrolls.
    const float content = HEADER_HEIGHT * static_cast<float>(headers - 1) + HEADER_HEIGHT +
                          static_cast<float>(rows) * e + y0 - c.origin.y - 8;
    const float visible = c.size.height - 100;
    if (content > visible) {
        layer->setClip(static_cast<int>(c.origin.x), static_cast<int>(c.origin.y + 5), static_cast<int>(c.size.width),
                       static_cast<int>(visible));
        layer->setScrollArea(Rect(c.origin.x, c.origin.y, c.size.width, visible));
        const LayoutCache* bar = getCacheLayout("info_list_title_scrl_bar");
        if (bar) {
            ScrollBar::create(layer, layers->get(BAR_LAYER), &bar->rect, content - bar->rect.size.height, true);
            layer->setScrollBarVisible(true);
        }
    } else {
        // The layer is reused between tabs, so a clip, bar and scroll height set for a long list
        // have to be undone when a short one follows.
        layer->clearClip();
        layer->setScrollBarVisible(false);
        layer->setScrollHeight(0, 0);
    }
}

// The controls' rectangles are relative to the row, so each is shifted by `at`. A control absent
// from the layout drops only its own piece and the rest of the row is still drawn.
void InformationListScene::drawRow(const Line& line) {
    const NoticeMst* notice = line.notice;
    const LayoutCache* offset = getCacheLayout("frame_offset");
    const Vec2 at(offset ? offset->rect.origin.x : 0, line.y);
    const int id = notice->getNoticeId();
    const std::string group = rowGroup(_selectState);
    const std::string suffix = "_" + std::to_string(id);
    const auto place = [&](const char* control) -> const LayoutCache* { return getCacheLayout(control); };
    if (const LayoutCache* frame = place("frame")) {
        if (GameSprite* plate = frameImage("list_plate1.png", LIST_LAYER, false, frame->rect.origin.x + at.x,
                                           frame->rect.origin.y + at.y, 0)) {
            // onTouchEnded() finds the tapped row by this tag, so it must be the notice id.
            plate->setTag(id);
            setCacheSprite(group, "plate" + suffix, plate);
        }
    }
    if (line.isNew) {
        if (const LayoutCache* mark = place("new")) {
            if (GameSprite* sprite = GraphicUtils::drawGameSprite(LIST_LAYER, "txt_new.png", mark, at, 3))
                setCacheSprite(group, "new" + suffix, sprite);
        }
        // Noted for each row drawn as new; redrawKeepingScroll() or onSceneInvisible() passes the
        // ids on as seen.
        _shownNew.push_back(id);
    }
    if (line.readMark >= 0) {
        if (const LayoutCache* mark = place("info_read")) {
            const Rect& r = mark->rect;
            const char* frame = line.readMark == 1 ? "info_unread.png" : "info_already_read.png";
            if (GameSprite* sprite =
                    frameImage(frame, LIST_LAYER, true, static_cast<int>(r.getMidX() + at.x),
                               static_cast<int>(r.getMidY() + at.y), 2))
                setCacheSprite(group, "read" + suffix, sprite);
        }
    }
    if (const LayoutCache* type = place("notice_type")) {
        GameSprite* icon = nullptr;
        if (line.iconIsFile) {
            if (Texture2D* texture = getTextureForCpk(line.icon))
                icon = GraphicUtils::drawGameSprite(LIST_LAYER, texture, type, at, 2);
        }
        // Covers three cases: the icon is no archive file, its texture could not be had, or no
        // sprite came of it.
        if (!icon) icon = GraphicUtils::drawGameSprite(LIST_LAYER, DEFAULT_ICON, type, at, 2);
        if (icon) setCacheSprite(group, "icon" + suffix, icon);
    }
    if (const LayoutCache* title = place("title"))
        GraphicUtils::drawString(LIST_LAYER, notice->getCaption(), title, at.x, at.y, COLOR_WHITE, kTitleAlign, 0,
                                 false, true);
    if (const LayoutCache* line2 = place("separate_line")) {
        const Rect& r = line2->rect;
        GraphicUtils::fillRect(LIST_LAYER, r.origin.x + at.x, r.origin.y + at.y, r.size.width, r.size.height,
                               kSeparatorColour, 1, 255);
    }
    if (const LayoutCache* date = place("display_date"))
        GraphicUtils::drawString(LIST_LAYER, line.date, date, at.x, at.y, COLOR_WHITE, kDateAlign, 0, false, true);
}

// Redraws the whole tab strip and refreshes _tabNew and _tabUnread, which the getters and the log
// in buildScreen() read. Old sprites are removed first, so it can be called repeatedly.
void InformationListScene::drawTabs() {
    removeAllCacheAndChildrenWithKey(kTabGroup);
    removeAllCacheAndChildrenWithKey(kNewTabGroup);
    const long long now = CommonUtils::getNowUnixTime();
    for (int t = 0; t < TAB_COUNT; ++t) {
        const TabRow& row = kTabs[t];
        const bool current = t == _selectState;
        const std::string name = std::to_string(t);
        if (const LayoutCache* control = getCacheLayout(row.control)) {
            const Rect& r = control->rect;
            if (GameSprite* plate = frameImage(current ? "tab_three2.png" : "tab_three1.png", TAB_LAYER, false,
                                               r.origin.x, r.origin.y, -3)) {
                // Tabs 0, 1 and 2 get tags 2, 3 and 4; onTouchEnded() tests the same sums on this
                // layer.
                plate->setTag(TAB_TAG_BASE + t);
                setCacheSprite(kTabGroup, "plate" + name, plate);
            }
            if (GameSprite* label = frameImage(current ? row.selectedLabel : row.plainLabel, TAB_LAYER, true,
                                               r.getMidX(), r.getMidY(), -2))
                setCacheSprite(kTabGroup, "label" + name, label);
        }
        _tabNew[static_cast<size_t>(t)] = hasNew(_lists, t, now);
        if (_tabNew[static_cast<size_t>(t)]) {
            if (const LayoutCache* mark = getCacheLayout(row.newControl)) {
                if (GameSprite* sprite = GraphicUtils::drawGameSprite(TAB_LAYER, "txt_new.png", mark, Vec2(), 0))
                    setCacheSprite(kNewTabGroup, name, sprite);
            }
        }
        const std::string badge = kBadgeKey + name;
        // Cleared before the count is looked at, so a badge also disappears when its count has
        // dropped to 0.
        GameUtils::clearCountBadge(this, badge, kBadgeClearMax);
        _tabUnread[static_cast<size_t>(t)] = countUnread(_lists, t);
        if (_tabUnread[static_cast<size_t>(t)] > 0) {
            if (const LayoutCache* at = getCacheLayout(row.unreadControl))
                GameUtils::drawCountBadge(this, badge, TAB_LAYER, 5, at->rect.getMidX(), at->rect.getMidY(),
                                          _tabUnread[static_cast<size_t>(t)]);
        }
    }
}

// A tab outside 0 to 2 throws std::out_of_range; a negative one turns into a huge index and throws
// too.
bool InformationListScene::isTabNewShown(int tab) const { return _tabNew.at(static_cast<size_t>(tab)); }

void InformationListScene::redrawKeepingScroll() {
    GameLayer* layer = LayerManager::getInstance()->get(LIST_LAYER);
    // Read before drawList(), which clears the layer and may reset its scrolling; the position is
    // put back only after everything is drawn.
    const Vec2 scroll = layer ? layer->getRealPosition() : Vec2();
    // What was drawn new has been seen: it loses its mark from now on.
    for (int id : _shownNew) InformationParameter::shared()->addUnNewNoticeIdList(id);
    // Emptied after the ids are handed over and before drawList(), which fills it again with the
    // rows still drawn as new.
    _shownNew.clear();
    drawList();
    drawTabs();
    if (layer) layer->setScrollPosition(scroll);
}

// ---------------------------------------------------------------- touches

bool InformationListScene::selectTab(int tab) {
    // Tapping the tab already shown ends here, without a sound or a redraw, and so does not count
    // its new marks as seen.
    if (tab < 0 || tab >= TAB_COUNT || tab == _selectState) return false;
    playOkSe();
    // Must come before _selectState changes, since the group name is built from the tab being
    // left.
    setUICacheListVisible(rowGroup(_selectState), false);
    _selectState = tab;
    redrawKeepingScroll();
    // The redraw has just restored the old tab's scroll position; the newly chosen tab starts at
    // the top instead.
    if (GameLayer* layer = LayerManager::getInstance()->get(LIST_LAYER)) layer->setScrollPosition(Vec2());
    return true;
}

bool InformationListScene::openRow(const Line& line) {
    // Header and "nothing" lines carry no notice. The _detailOpen test stops a second detail from
    // being pushed on top of the first.
    if (line.kind != Line::NOTICE || !line.notice || _detailOpen || isChangePending()) return false;
    playOkSe();
    auto* detail = new InformationDetailScene();
    detail->setNoticeMst(line.notice);
    detail->setListKind(line.listKind);
    // Has to be set by the time this scene is hidden, or onSceneInvisible() would treat the push
    // as leaving and drop _shownNew.
    _detailOpen = true;
    pushScene(detail);
    return true;
}

bool InformationListScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // onTouchEnded() measures the finger's travel from here to tell a tap from a scroll.
    _touchStart = touch->getLocation();
    return true;
}

void InformationListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_detailOpen || _leaving || isChangePending()) return;
    // A travel of exactly SWIPE_MIN still counts as a tap.
    if (touch->getLocation().distance(_touchStart) > SWIPE_MIN) return;  // a scroll, not a tap
    for (int t = 0; t < TAB_COUNT; ++t) {
        if (isTouchTag(touch, TAB_LAYER, TAB_TAG_BASE + t)) {
            selectTab(t);
            return;
        }
    }
    GameLayer* layer = LayerManager::getInstance()->get(LIST_LAYER);
    // Rows scrolled out of the clip area keep their tagged plates, so a touch outside it must not
    // reach the row test.
    if (!layer || !layer->containsClipWithViewPoint(touch->getLocation())) return;
    for (const Line& line : _lines) {
        if (line.kind == Line::NOTICE && isTouchTag(touch, LIST_LAYER, line.notice->getNoticeId())) {
            openRow(line);
            return;
        }
    }
}
