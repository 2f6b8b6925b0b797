/*
 * Shows the player's units and summoners as a scrolling grid of thumbnails with tabs, sorting and
 * filters. initialize() fits the layout, works out the grid, restores tab and scroll position and
 * draws the first page; updateEvent() then draws the rest in batches. A display index counts the
 * front entries, then _unitList, then the rear entries, and drawing and touch tests share it. A
 * change of tab or filter goes through redrawUnitList(), which hides what was drawn and starts
 * again. Opening a unit's page logs the unit, and onSceneVisible() refreshes the list on return.
 */
#include "scene/UnitListBaseScene.h"

#include <utility>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "common/Screen.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "scene/FooterFit.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"
#include "scene/SortFilterButtons.h"

using namespace engine;

namespace {

// One maker shared by the list screens, built on first use. While it is empty,
// pushSortFilterScene() opens nothing.
UnitListBaseScene::SortDialogMaker& sortDialogMaker() {
    static UnitListBaseScene::SortDialogMaker maker;
    return maker;
}

constexpr const char* kTag = "UnitListBaseScene";
constexpr const char* kTabGroup = "filter_btn";
constexpr const char* kRemoveGroup = "unitList";
constexpr const char* kRemoveName = "filterRemove";
constexpr const char* kTabOff = "tab_five1.png";
constexpr const char* kTabOn = "tab_five2.png";
// Indexed by tab number and joined into frame names: tab 2 shows tab_five_label_powerup1.png while
// off and tab_five_label_powerup2.png while selected.
constexpr const char* kTabLabels[UnitListBaseScene::TAB_COUNT] = {"all", "normal", "powerup", "evo", "sale", "item"};
constexpr int kWindowStyle = 10;
// The three depths are ordered: the grey-out lies under the favourite icon, and both lie under the
// new and evolution badges, so a masked unit still shows its marks.
constexpr int kMaskZ = 10;
constexpr int kFavoriteZ = 100;
constexpr int kTopBadgeZ = 1000;

// A missing layout gives a zero rect, so callers that divide by a size have to test it first.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

}  // namespace

// Scenes autorelease themselves when built.
UnitListBaseScene::UnitListBaseScene(int listKind) : GameScene(TOP_WORK_LAYER), _listKind(listKind) {
    setBackSceneID(BACK_SCENE_ID);
    // Default taken from the player's state; InitFunctionType() overrides it for a screen that
    // works on another deck.
    _functionType = UserState::shared()->getFunctionType();
    _summonerFunctionType = _functionType;
    for (int t = 0; t < TAB_COUNT; ++t) _tabScroll[t] = Vec2(0, 0);
}

UnitListBaseScene::~UnitListBaseScene() { clearPushUnitInfo(); }

// Call before initialize(), which builds the list from these values. A later call shows only after
// the next redrawUnitList().
void UnitListBaseScene::InitFunctionType(int functionType, int summonerFunctionType, int deckNumber) {
    _functionType = functionType;
    _summonerFunctionType = summonerFunctionType;
    _deckNumber = deckNumber;
}

// ---------------------------------------------------------------- stages

void UnitListBaseScene::loadFiles() {
    GameUtils::groupBindCpkAsync("unit", false);
    // Waits for the bind started above to finish, so the sheets below load with the group already
    // bound.
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("tablabel.plist", "tablabel.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

void UnitListBaseScene::loadDefaultLayout() {
    loadLayout(LAYOUT_LIST);
    loadLayoutSetOffset(LAYOUT_THUM, "unit_thum_offset");
}

// Distance from the reference height to the real one: a view 40 units taller than TALL_HEIGHT
// gives 40, one 40 units shorter gives -40. A height that is not positive gives 0 and leaves the
// layout where it is.
float UnitListBaseScene::bottomShift() {
    const float height = Screen::UIViewHeight();
    return height > 0 ? height - TALL_HEIGHT : 0;
}

void UnitListBaseScene::loadBottomLayout(const std::string& path) { loadLayout(path, 0, bottomShift()); }

// The lowest y the list may reach: the top of the information frame where the layout has one,
// otherwise the top of the footer.
float UnitListBaseScene::listFloor() const {
    if (const LayoutCache* frame = getCacheLayout("ope_info_frame")) return frame->rect.origin.y;
    return footerTop();
}

// Shortens the window and the controls inside it by one common amount, so their bottom edges keep
// their distances. A window at y 200 with height 700 over a floor at 820 overlaps by 80 and
// becomes 620 high. The cached layouts are changed in place; a second run then finds no overlap
// left. It has to run before the grid is computed, because the height of clip_area decides the
// rows.
void UnitListBaseScene::fitListAboveFloor() {
    const float floor = listFloor();
    LayoutCache* window = getCacheLayout("unit_list_window");
    if (floor <= 0 || !window) return;
    const float cut = window->rect.getMaxY() - floor;
    if (cut <= 0) return;
    for (const char* name : {"unit_list_window", "clip_area", "scroll_area", "scroll_bar"})
        if (LayoutCache* control = getCacheLayout(name))
            control->rect.size.height = std::max(0.0f, control->rect.size.height - cut);
}

// The last column needs only the width of a frame, not a full pitch, so one pitch is added and one
// frame taken off before dividing. With a clip 640 wide, a start at 10, a pitch of 125 and a frame
// of 120 this is 635 / 125, so 5 columns. A pitch of zero leaves the count at its default, which
// initialize() checks.
UnitListBaseScene::GridShape UnitListBaseScene::computeGridShape(const Rect& clip, const Rect& offset,
                                                                 const Rect& frame) {
    GridShape shape;
    if (offset.size.width > 0)
        shape.columns = std::max(0, static_cast<int>((clip.size.width - offset.origin.x + offset.size.width -
                                                      frame.size.width) /
                                                     offset.size.width));
    // A partly visible row is dropped here; drawFirstPage() and checkUnitTouch() add one row of
    // cells to cover it.
    if (offset.size.height > 0) shape.rows = std::max(0, static_cast<int>(clip.size.height / offset.size.height));
    return shape;
}

// Rounds up, with one more cell for the filter remove button while a filter is on. Ten entries in
// 5 columns make 2 rows; with a filter the eleventh cell opens a third. An empty list has 0 rows
// either way.
int UnitListBaseScene::contentRows(int entries, int columns, bool filterUse) {
    if (entries <= 0 || columns <= 0) return 0;
    return (entries + (filterUse ? 1 : 0) - 1) / columns + 1;
}

void UnitListBaseScene::initialize() {
    loadDefaultLayout();
    fitListAboveFloor();
    _grid = computeGridShape(rectOf(getCacheLayout("clip_area")), rectOf(getCacheLayout("unit_thum_offset")),
                             rectOf(getCacheLayout("unit_thum_frame")));
    if (_grid.columns <= 0 || _grid.rows <= 0)
        ENGINE_LOGW(kTag, "no grid: clip_area, unit_thum_offset or unit_thum_frame missing from the layouts");
    clearWorkLayer();

    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    // The sort record is shared between screens, so it is pointed at this home type and scene
    // before the filter state is read below.
    sort->setTabNo(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    sort->getFlgWithSceneID(getMySceneID());
    // Baseline for the comparison in onSceneVisible(), taken after the record has been set up for
    // this scene.
    takeSnapshot();
    updateSortFilterBtn();

    // The saved tab is used as an index into _tabScroll, so a value outside the tabs is pulled to
    // the nearest one.
    _selectTab = std::clamp(UserState::shared()->getSelectUnitTab(getMySceneID()), 0, TAB_COUNT - 1);
    createUnitList();

    Rect window = rectOf(getCacheLayout("unit_list_window"));
    // When the layout moves up, the window grows by the height of a tab picture and its bottom
    // edge stays: y 300 and height 600 with a 50 high tab become 250 and 650. Only this local rect
    // changes, so code that places cells or the scroll area has to subtract _topOffset itself.
    _topOffset = 0;
    if (IsOffsetUpLayout()) {
        if (GameSprite* tab = GameSprite::createWithSpriteFrameName(kTabOff)) {
            _topOffset = tab->getContentSize().height;
            window.origin.y -= _topOffset;
            window.size.height += _topOffset;
        }
    }
    GraphicUtils::drawTabWindow(UI_LAYER, window.origin.x, window.origin.y, window.size.width, window.size.height,
                                kWindowStyle);

    updateUnitListWindow();
    // The scroll area is set up before the saved position is applied, and the position before
    // drawFirstPage(), which reads it to choose its first row.
    updateScrollInfo();
    updateFilterRemoveBtn();
    if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollPosition(UserState::shared()->getScrollPosition(getMySceneID()));
    drawFirstPage();
    // Set last: updateEvent() draws nothing until the cursors and the scroll area are in place.
    _initDone = true;
}

// Starts at the row the scroll position shows and leaves two cursors for updateEvent(). With 5
// columns, a pitch of 130, a scroll of 400 and 25 cells on display, the first row is 3: cells 15
// to 44 are drawn, _upCursor becomes 10 and _downCursor 45.
void UnitListBaseScene::drawFirstPage() {
    const int columns = _grid.columns;
    const GameLayer* list = getLayer(LIST_LAYER);
    const LayoutCache* offset = getCacheLayout("unit_thum_offset");
    const float pitch = offset ? offset->rect.size.height : 0;
    const float scrollY = list ? std::max(0.0f, list->getRealPosition().y) : 0;
    const int firstRow = pitch > 0 ? static_cast<int>(scrollY / pitch) : 0;
    _upCursor = _downCursor = columns * firstRow;
    const int first = getThumDispNum() + columns;
    drawUnitList(_downCursor, first);
    _upCursor -= columns;
    _downCursor += first;
}

// Fills in the cells outside the first page, a batch per call, upwards and downwards at once.
// Going on from cursors 10 and 45 with a step of 50, the first call draws from 10 and from 45,
// leaving -40 and 95; the second covers 0 to 9 at the top. It pauses while the layers slide.
void UnitListBaseScene::updateEvent() {
    if (_allDrawn || !_initDone || isSlideLayer()) return;
    const int step = 2 * getThumDispNum();
    // With a step of zero the cursors would not move and the end would not be reached.
    if (step <= 0) return;
    int batch;
    if (_upCursor + step >= 0) {
        drawUnitList(_upCursor, step);
        _upCursor -= step;
        batch = step;
    } else {
        // The upper side is finished, so its share of the work goes to the lower side.
        batch = 2 * step;
    }
    drawUnitList(_downCursor, batch);
    _downCursor += batch;
    // Done once both cursors have passed the ends of the list. The scroll bar accepts touches from
    // here on, so it cannot be dragged to cells that are not drawn yet.
    if (_upCursor + step < 0 && unitListSize() < _downCursor) {
        _allDrawn = true;
        GameLayer* list = getLayer(LIST_LAYER);
        if (ScrollBar* bar = list ? list->getScrollBar() : nullptr) {
            if (bar->isVisible()) bar->setTouchEnabled(true);
        }
    }
}

// ---------------------------------------------------------------- the list

int UnitListBaseScene::unitListSize() {
    return addFirstListNum() + static_cast<int>(_unitList.size()) + addRearListNum();
}

// Guests are marked by a bit in the deck flags, so they are told apart without looking at their
// ids.
bool UnitListBaseScene::isGuestUnit(UserUnitInfo* unit) const {
    return unit && (unit->getDeckFlags() & UserUnitInfo::kDeckGivenByRow) != 0;
}

// Deck tests know a guest by its guest unit id written as text, and other units by their user unit
// id. A null unit gives an empty id.
std::string UnitListBaseScene::partyTestId(UserUnitInfo* unit) const {
    if (!unit) return {};
    return isGuestUnit(unit) ? std::to_string(unit->getGuestUnitID()) : unit->getUserUnitID();
}

// Summoners are handled before the table lookup because their unit id is an arms id, as
// drawUnitList() shows, and has no place in UnitMst. They appear in tabs 0 and 1. For units, tabs
// 1 to 4 match kinds 0 to 3, so tab 2 lists kind 1; a unit without a row is listed nowhere.
bool UnitListBaseScene::belongsToTab(UserUnitInfo* unit) const {
    if (!unit) return false;
    if (unit->isSummoner()) return _selectTab == 0 || _selectTab == 1;
    const UnitMst* mst = UnitMstList::shared()->getObject(unit->getUnitID());
    if (!mst) return false;
    if (_selectTab == 0) return true;
    return _selectTab >= 1 && _selectTab <= 4 && mst->getKind() == _selectTab - 1;
}

// Guests are added outside getUnitList() and unitListFiltering(), so neither the filter nor the
// excluded ids remove them; they still have to belong to the tab. The item tab leaves _unitList
// empty, and its cells can come only from the front and rear entries.
void UnitListBaseScene::createUnitList() {
    _unitList.clear();
    if (_selectTab == TAB_ITEM) return;
    Units all;
    if (IsGuestUnitFirst()) AddGuestUnit(all);
    Units rest = getUnitList();
    unitListFiltering(rest);
    for (UserUnitInfo* unit : rest) all.pushBack(unit);
    if (!IsGuestUnitFirst()) AddGuestUnit(all);
    for (UserUnitInfo* unit : all) {
        if (belongsToTab(unit)) _unitList.pushBack(unit);
    }
}

UnitListBaseScene::StatusList UnitListBaseScene::sortedStatus(const std::vector<UserUnitInfo*>& units) const {
    Units list;
    for (UserUnitInfo* unit : units) list.pushBack(unit);
    return sortedStatus(list);
}

// Sorting works on status records, so the units are converted for the current function type first;
// getUnitList() turns the result back into units.
UnitListBaseScene::StatusList UnitListBaseScene::sortedStatus(const Units& units) const {
    return UnitUtils::sortUnitStatusList(GameUtils::convertToUnitStatusInfo(units, _functionType));
}

// Party and other units are sorted separately and joined afterwards, so the sort order does not
// mix the two groups. The filter then runs once over the joined list.
UnitListBaseScene::Units UnitListBaseScene::getUnitList() {
    StatusList status = getPartyStatusInfoList();
    for (UnitStatusInfo* s : getNotPartyStatusInfoList()) status.pushBack(s);
    return GameUtils::revertToUserUnitInfo(UnitUtils::filterUnitStatusList(status));
}

UnitListBaseScene::StatusList UnitListBaseScene::getPartyStatusInfoList() {
    std::vector<UserUnitInfo*> party =
        UserUnitInfoList::shared()->getParty(_functionType, _summonerFunctionType, _deckNumber);
    // Kept in a local until the method ends, because party takes only bare pointers to these
    // records.
    const Units summoners = getPartySummonerUnitInfoList();
    for (UserUnitInfo* s : summoners) party.push_back(s);
    std::vector<UserUnitInfo*> active, others;
    // Splits off the members of the active deck, so they can lead the list whatever the sort order
    // is.
    for (UserUnitInfo* unit : party) {
        (inActiveDeck(partyTestId(unit)) ? active : others).push_back(unit);
    }
    StatusList out;
    // With _isCurrentParty off, the active deck's members are left out of this result; members of
    // other decks remain.
    if (_isCurrentParty) out = sortedStatus(active);
    for (UnitStatusInfo* s : sortedStatus(others)) out.pushBack(s);
    return out;
}

UnitListBaseScene::StatusList UnitListBaseScene::getNotPartyStatusInfoList() {
    std::vector<UserUnitInfo*> units =
        UserUnitInfoList::shared()->getNotParty(_functionType, _summonerFunctionType, _deckNumber);
    const Units summoners = getNotPartySummonerUnitInfoList();
    for (UserUnitInfo* s : summoners) units.push_back(s);
    return sortedStatus(units);
}

// Which summoners may be listed: none when the screen adds none or the function type is 3, both
// once the meeting switch is open, otherwise the one matching the summoner function type.
std::vector<int> UnitListBaseScene::getDispSummonerIDList() const {
    if (!IsAddSummoner() || _functionType == 3) return {};
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) return {1, 2};
    if (_summonerFunctionType == 1) return {1};
    if (_summonerFunctionType == 2) return {2};
    return {};
}

// Builds fresh records through copyUnitInfo() on each call, so a summoner's entry is a copy and
// not a record of the player's list. The keep test runs on the converted id before a copy is made.
UnitListBaseScene::Units UnitListBaseScene::summonerEntries(bool (*keep)(const UnitListBaseScene&, const std::string&)) const {
    Units out;
    for (int id : getDispSummonerIDList()) {
        if (!keep(*this, GameUtils::convertSummonerIDToUserUnitID(id))) continue;
        // No record without equipped arms: that summoner is not listed.
        if (UserUnitInfo* copy = GameUtils::copyUnitInfo(0, id)) out.pushBack(copy);
    }
    return out;
}

bool UnitListBaseScene::inAnyDeck(const std::string& userUnitId) const {
    return GameUtils::isDeckUnit(userUnitId, _functionType, _summonerFunctionType, _deckNumber);
}

bool UnitListBaseScene::inActiveDeck(const std::string& userUnitId) const {
    return GameUtils::isCurrentDeckUnit(userUnitId, _functionType, _summonerFunctionType, _deckNumber);
}

UnitListBaseScene::Units UnitListBaseScene::getPartySummonerUnitInfoList() {
    return summonerEntries([](const UnitListBaseScene& s, const std::string& id) { return s.inAnyDeck(id); });
}

// Complement of getPartySummonerUnitInfoList(): one tests for membership in a deck, the other for
// its absence, so a summoner cannot come back from both halves of getUnitList().
UnitListBaseScene::Units UnitListBaseScene::getNotPartySummonerUnitInfoList() {
    return summonerEntries([](const UnitListBaseScene& s, const std::string& id) { return !s.inAnyDeck(id); });
}

UnitListBaseScene::Units UnitListBaseScene::getNotCurrentPartySummonerUnitInfoList() {
    return summonerEntries([](const UnitListBaseScene& s, const std::string& id) { return !s.inActiveDeck(id); });
}

// Differs from getNotPartyStatusInfoList() in testing the active deck alone, so summoners of other
// decks are included. Everything is sorted as one group.
UnitListBaseScene::Units UnitListBaseScene::getNotCurrentPartyUnitList() {
    std::vector<UserUnitInfo*> units =
        UserUnitInfoList::shared()->getNotCurrentParty(_functionType, _summonerFunctionType, _deckNumber);
    const Units summoners = getNotCurrentPartySummonerUnitInfoList();
    for (UserUnitInfo* s : summoners) units.push_back(s);
    return GameUtils::revertToUserUnitInfo(UnitUtils::filterUnitStatusList(sortedStatus(units)));
}

// Removes the units whose ids getFilterUserUnitIdList() names. Ids without a record in the
// player's list are ignored, and guests are spared on both sides of the comparison.
void UnitListBaseScene::unitListFiltering(Units& list) {
    for (const std::string& id : getFilterUserUnitIdList()) {
        UserUnitInfo* record = UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
        if (!record || isGuestUnit(record)) continue;
        for (size_t i = 0; i < list.size();) {
            if (!isGuestUnit(list.at(i)) && list.at(i)->getUserUnitID() == id) {
                // The index stays put after an erase, since the next unit has moved into this
                // place.
                list.erase(i);
            } else {
                ++i;
            }
        }
    }
}

// Appends the player's own units that serve as reinforcement in the mission, without clearing the
// list first. With no party indexes it checks party 1.
void UnitListBaseScene::MakeFilterUserUnitIDOfReinforceOwnUnit(std::vector<std::string>& list) {
    const UserMissionInfo* mission = UserMissionInfo::shared();
    const std::string& self = UserInfo::shared()->getUserID();
    std::vector<int> parties = mission->getPartyIndexList();
    if (parties.empty()) parties.push_back(1);
    for (int party : parties) {
        // An empty user id is refused, or it would match a party whose reinforcement user id is
        // empty too.
        if (self.empty() || mission->getReinUserID(party) != self) continue;
        const std::string unit = mission->getReinUserUnitID(party);
        if (!unit.empty()) list.push_back(unit);
    }
}

// ---------------------------------------------------------------- drawing

std::string UnitListBaseScene::getCacheKey(UserUnitInfo* unit) {
    // The key depends on the unit and not on its cell, so cached pictures can be found again after
    // sorting moves the unit.
    return unit ? "unit_" + unit->getUserUnitID() : std::string();
}

// Null for front and rear cells as well as for an index out of range: with 1 front entry and 10
// units, indexes 1 to 10 give a unit.
UserUnitInfo* UnitListBaseScene::unitAtDisplayIndex(int displayIndex) const {
    const int first = const_cast<UnitListBaseScene*>(this)->addFirstListNum();
    const int i = displayIndex - first;
    if (i < 0 || i >= static_cast<int>(_unitList.size())) return nullptr;
    return _unitList.at(static_cast<size_t>(i));
}

// The way back from a unit to its cell. -1 stands for a null unit and for one the current tab does
// not list.
int UnitListBaseScene::getUnitListDispIndex(UserUnitInfo* unit) const {
    if (!unit) return -1;
    const long i = _unitList.indexOf(unit);
    if (i < 0) return -1;
    return static_cast<int>(i) + const_cast<UnitListBaseScene*>(this)->addFirstListNum();
}

// Counts left to right, then down: with 5 columns, a frame at (20, 300) and a pitch of 125 by 130,
// index 7 is column 2 of row 1, at (270, 430). The rect does not include _topOffset; callers
// subtract it. At least one column is assumed, so a missing layout does not divide by zero.
Rect UnitListBaseScene::getUnitThumRect(int displayIndex) const {
    const Rect frame = rectOf(getCacheLayout("unit_thum_frame"));
    const Rect offset = rectOf(getCacheLayout("unit_thum_offset"));
    const int columns = std::max(1, _grid.columns);
    const float x = frame.origin.x + static_cast<float>(displayIndex % columns) * offset.size.width;
    const float y = frame.origin.y + static_cast<float>(displayIndex / columns) * offset.size.height;
    return Rect(x, y, frame.size.width, frame.size.height);
}

bool UnitListBaseScene::isDrawnIndex(int displayIndex) const {
    return displayIndex >= 0 && displayIndex < static_cast<int>(_drawnIndexes.size()) &&
           _drawnIndexes[static_cast<size_t>(displayIndex)];
}

// Drawing starts at the scrolled row and works outwards, so indexes do not arrive in order.
// Marking 15 first grows the list to 16 and leaves 0 to 14 false.
void UnitListBaseScene::markDrawn(int displayIndex) {
    if (displayIndex < 0) return;
    if (static_cast<int>(_drawnIndexes.size()) <= displayIndex) _drawnIndexes.resize(displayIndex + 1, false);
    _drawnIndexes[static_cast<size_t>(displayIndex)] = true;
}

// The set rejects repeats, so a cell drawn again does not add its key twice. redrawUnitList()
// walks the keys to hide the old pictures.
void UnitListBaseScene::keepDrawnKey(const std::string& key) {
    if (_drawnKeySet.insert(key).second) _drawnKeys.push_back(key);
}

// Draws the cells from start up to start + count, cut to the list. The end is worked out before
// start is raised to 0, so a start of -40 with a count of 50 draws 0 to 9.
void UnitListBaseScene::drawUnitList(int start, int count) {
    const int size = unitListSize();
    const int first = addFirstListNum();
    const int units = static_cast<int>(_unitList.size());
    const int end = std::min(start + count, size);
    for (int i = std::max(start, 0); i < end; ++i) {
        if (i < first) {
            addFirstListDraw(i, i);
        } else if (i - first < units) {
            UserUnitInfo* unit = _unitList.at(static_cast<size_t>(i - first));
            const std::string key = getCacheKey(unit);
            // Recorded before the picture lookup, so redrawUnitList() hides what is cached under
            // this key even when the cell is left empty now.
            keepDrawnKey(key);
            const Rect cell = getUnitThumRect(i);
            const float x = cell.origin.x, y = cell.origin.y - _topOffset;
            const float w = cell.size.width, h = cell.size.height;
            const bool summoner = unit->isSummoner();
            // A missing picture record leaves only this cell empty; the rest
            // of the range is still drawn.
            if (summoner) {
                const int summonerId = GameUtils::convertUserUnitIDToSummonerID(unit->getUserUnitID());
                const ArmsImageMst* image = ArmsImageMstList::shared()->getObjectByArmsID(summonerId, unit->getUnitID());
                // Leaving the loop body here also skips the mask, the favourite icon and the drawn
                // mark for this cell.
                if (!image) {
                    ENGINE_LOGW(kTag, "summoner %d: no arms image for arms %d; cell %d left empty", summonerId,
                                unit->getUnitID(), i);
                    continue;
                }
                GraphicUtils::drawSummonerUnitThumbnail(this, LIST_LAYER, x, y, w, h, THUMB_TAG_BASE + i, key, image,
                                                        0);
            } else {
                const UnitMst* mst = UnitMstList::shared()->getObject(unit->getUnitID());
                if (!mst) {
                    ENGINE_LOGW(kTag, "unit %d has no row; cell %d left empty", unit->getUnitID(), i);
                    continue;
                }
                GraphicUtils::drawUnitThumbnail(this, LIST_LAYER, 0, x, y, w, h, THUMB_TAG_BASE + i, key, mst, 0);
            }
            drawUnitInfo(unit, x, y, w, h, key, summoner);
        } else {
            // Rear entries get their own index next to the display index: with 1 front entry and
            // 10 units, display index 11 is rear entry 0.
            addRearListDraw(i - first - units, i);
        }
        // Runs after drawUnitInfo(), which makes the key's cached pictures visible again; mask and
        // favourite then set their own state last.
        drawMask(i);
        drawFavorite(i);
        markDrawn(i);
    }
}

void UnitListBaseScene::drawUnitInfo(UserUnitInfo* unit, float x, float y, float width, float height,
                                     const std::string& cacheKey, bool isSummoner) {
    if (!unit) return;
    // redrawUnitList() hid the pictures of this key; a unit that is still listed gets them back
    // here.
    getUICacheList()->setIsVisible(cacheKey, true);
    if (!isSummoner)
        GameUtils::setEquipSphereIcon(this, cacheKey, LIST_LAYER, unit,
                                      UserState::GetEquipSphereFunctionType(_functionType, _summonerFunctionType), x,
                                      y, width, height, 0);
    // A guest shows its guest icon in the place where other units show the value they are sorted
    // by.
    if (isGuestUnit(unit)) {
        UnitUtils::setGuestIcon(this, cacheKey, LIST_LAYER, x, y, width, height);
    } else {
        UnitUtils::setParamIcon(this, cacheKey, LIST_LAYER, unit, UnitStatusSortInfo::shared()->getSortState(), x, y,
                                width, height);
    }
    std::vector<Node*> badges;
    const std::string id = partyTestId(unit);
    const bool inDeck = inAnyDeck(id);
    if (_isPartyMark && inDeck) {
        const bool active = inActiveDeck(id);
        if (GameSprite* badge = UnitUtils::setPartyIcon(this, cacheKey, LIST_LAYER, x, y, static_cast<int>(width),
                                                        active))
            badges.push_back(badge);
    }
    // New and party marks exclude each other, since one needs the unit in a deck and the other
    // needs it outside. The list of badges therefore holds two at most, the second being the
    // evolution badge.
    if (!inDeck && UnitUtils::isNewUserUnitId(unit->getUserUnitID())) {
        if (GameSprite* badge = GameUtils::setNewIcon(this, cacheKey, LIST_LAYER, kTopBadgeZ, x, y, width))
            badges.push_back(badge);
    }
    if (_isReadyEvoMark) {
        // A summoner's unit id is an arms id, so its level is checked from id and level instead of
        // from the unit.
        const bool ready = isSummoner ? UnitUtils::checkIsEvoLevel(unit->getUnitID(), unit->getUnitLv())
                                      : UnitUtils::checkIsEvoLevel(unit);
        if (ready) {
            if (GameSprite* badge = GameUtils::setReadyEvoIcon(this, cacheKey, LIST_LAYER, kTopBadgeZ, x, y, width))
                badges.push_back(badge);
        }
    }
    // Two badges share the same spot, so they are handed over to alternate. _flashTable keeps the
    // animation for onSceneVisible() to restart.
    if (badges.size() >= 2) ThumTopImageChangeUtils::addChangeFlashAnime(this, cacheKey, badges, _flashTable);
}

// Places the grey-out over a unit or rear cell and shows or hides it by the screen's own rule.
// Front entries get no mask here. The sprite is created once per key and reused later.
void UnitListBaseScene::drawMask(int displayIndex) {
    const int first = addFirstListNum();
    const int units = static_cast<int>(_unitList.size());
    if (displayIndex < first) return;
    std::string key;
    bool visible = false;
    if (displayIndex - first < units) {
        UserUnitInfo* unit = _unitList.at(static_cast<size_t>(displayIndex - first));
        key = getCacheKey(unit);
        visible = getMaskVisibleFlg(unit);
    } else {
        const int rear = displayIndex - first - units;
        key = "rear_" + std::to_string(rear);
        // Rear cells are not registered by drawUnitList(), so their key is recorded here for
        // redrawUnitList() to hide.
        keepDrawnKey(key);
        visible = getRearMaskVisibleFlg(rear);
    }
    GameSprite* mask = getCacheSprite(key, "mask");
    if (!mask) {
        mask = GameSprite::createWithSpriteFrameName("frame_grayout.png");
        if (!mask) return;
        mask->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(LIST_LAYER, mask, 0, 0, kMaskZ);
        setCacheSprite(key, "mask", mask);
    }
    const Rect cell = getUnitThumRect(displayIndex);
    // Set on each call, since a cached mask may belong to a unit that has moved to another cell.
    mask->setPositionUI(cell.origin.x, cell.origin.y - _topOffset);
    mask->setVisible(visible);
}

// Refreshes the grey-outs over the whole list without redrawing thumbnails, for a change that
// affects only which units can be chosen.
void UnitListBaseScene::drawMaskList() {
    const int size = unitListSize();
    for (int i = 0; i < size; ++i) drawMask(i);
}

void UnitListBaseScene::drawFavorite(int displayIndex) {
    UserUnitInfo* unit = unitAtDisplayIndex(displayIndex);
    if (!unit) return;
    const Rect cell = getUnitThumRect(displayIndex);
    // Called for units that are not favourites too, with false, so an icon drawn earlier can be
    // taken away.
    GraphicUtils::setFavoIcon(this, getCacheKey(unit), LIST_LAYER, kFavoriteZ, unit->getFavorite() != 0,
                              cell.origin.x, cell.origin.y - _topOffset, cell.size.width, cell.size.height);
}

// Updates the parts a detail page can change, the favourite icon and the equipped sphere, and
// leaves the thumbnail alone. A unit missing from the current tab is skipped, and a summoner stops
// after the favourite because it has no sphere icon.
void UnitListBaseScene::redrawUnit(UserUnitInfo* unit) {
    const int index = getUnitListDispIndex(unit);
    if (index < 0) return;
    drawFavorite(index);
    if (unit->isSummoner()) return;
    const Rect cell = getUnitThumRect(index);
    GameUtils::setEquipSphereIcon(this, getCacheKey(unit), LIST_LAYER, unit,
                                  UserState::GetEquipSphereFunctionType(_functionType, _summonerFunctionType),
                                  cell.origin.x, cell.origin.y - _topOffset, cell.size.width, cell.size.height, 0);
}

// Rebuilds the list and redraws it from the current tab's scroll position. The order matters: old
// pictures are hidden while their keys are still known, the list is built before its height is
// measured, and the position is restored before drawFirstPage() picks its first row.
void UnitListBaseScene::redrawUnitList() {
    ++_redrawCount;
    updateSortFilterBtn();
    for (const std::string& key : _drawnKeys) getUICacheList()->setIsVisible(key, false);
    _drawnKeys.clear();
    _drawnKeySet.clear();
    _drawnIndexes.clear();
    createUnitList();
    updateUnitNum(_subHeaderText);
    updateUnitListWindow();
    // Cleared before updateScrollInfo(), which passes it to the scroll bar; the bar then refuses
    // touches until updateEvent() has drawn the rest.
    _allDrawn = false;
    updateScrollInfo();
    loadLayerScrollPos();
    updateFilterRemoveBtn();
    drawFirstPage();
    drawCountBatch();
}

// ---------------------------------------------------------------- scroll area, buttons, tabs

bool UnitListBaseScene::checkFilterUse() const { return UnitStatusSortInfo::shared()->isFilterUse(); }

// The scroll height is what the rows need beyond the visible area. With a frame 10 below the
// area's top, 8 rows of 130 and an area 700 high it is 10 + 1040 - 700 = 350.
void UnitListBaseScene::updateScrollInfo() {
    GameLayer* list = getLayer(LIST_LAYER);
    const Rect frame = rectOf(getCacheLayout("unit_thum_frame"));
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    const Rect pitch = rectOf(getCacheLayout("unit_thum_offset"));
    const int rows = contentRows(unitListSize(), _grid.columns, checkFilterUse());
    const float height = frame.origin.y - area.origin.y + static_cast<float>(rows) * pitch.size.height -
                         area.size.height;
    if (!list) return;
    // Everything fits, so scrolling is switched off and the position returns to the top; an old
    // offset would otherwise leave the cells shifted.
    if (height <= 0) {
        _scrollHeight = 0;
        if (ScrollBar* bar = list->getScrollBar()) {
            bar->setTouchEnabled(false);
            list->setScrollBarVisible(false);
        }
        list->setScrollHeight(0, 0);
        list->setScrollPosition(Vec2(0, 0));
        return;
    }
    _scrollHeight = height;
    const Rect clip = rectOf(getCacheLayout("clip_area"));
    // The clip spans the screen's full width and takes only its vertical limits from the layout.
    // Raising the top by _topOffset and adding it to the height keeps the bottom edge in place.
    list->setClip(getScreenStartX(), static_cast<int>(clip.origin.y - _topOffset), getScreenWidth(),
                  static_cast<int>(clip.size.height + _topOffset));
    list->setScrollArea(Rect(area.origin.x, area.origin.y - _topOffset, area.size.width, area.size.height + _topOffset));
    const Rect bar = rectOf(getCacheLayout("scroll_bar"));
    ScrollBar* scrollBar = ScrollBar::create(list, list, bar.origin.x, bar.origin.y - _topOffset, bar.size.width,
                                             bar.size.height + _topOffset, height, true);
    if (scrollBar) {
        scrollBar->setTouchEnabled(_allDrawn);
        list->setScrollBarVisible(true);
    }
}

void UnitListBaseScene::updateFilterRemoveBtn() {
    // The index after the last entry, the same cell contentRows() reserves while a filter is on.
    const Rect cell = getUnitThumRect(unitListSize());
    SpriteButton* button = GraphicUtils::drawFilterRemoveSpBtn(
        this, LIST_LAYER,
        [this] {
            playOkSe();
            touchRemoveFilterBtn();
        },
        cell.origin.x, cell.origin.y - _topOffset, kRemoveGroup, kRemoveName);
    if (!button) return;
    // Centred in the cell after the last entry.
    float bw = 0, bh = 0;
    // Measured with the sprite's scale, or a scaled button would sit off centre.
    if (GameSprite* normal = button->getNormalSprite()) {
        bw = normal->getContentSize().width * normal->getScaleX();
        bh = normal->getContentSize().height * normal->getScaleY();
    }
    button->updatePosition(cell.origin.x + (cell.size.width - bw) / 2,
                           cell.origin.y - _topOffset + (cell.size.height - bh) / 2);
    // Without a filter the button stays in its cell, hidden and disabled, ready for the next
    // redraw.
    const bool use = checkFilterUse();
    button->setIsVisible(use);
    button->setIsEnable(use);
}

void UnitListBaseScene::updateSortFilterBtn() {
    SortFilterButtons::update(this, UI_LAYER, SORT_BUTTON_X, SORT_BUTTON_Y, SORT_BUTTON_TAG, SORT_BUTTON_USED_TAG,
                              checkFilterUse());
}

// The first call creates the tab pictures and labels; later calls find them in the cache and only
// switch visibility and tags. Layout names count from 1, so tab 0 uses list_tab_label_1 and
// unit_list_tab_1. A tab without a label layout is skipped.
void UnitListBaseScene::updateUnitListWindow() {
    for (int t = 0; t < TAB_COUNT; ++t) {
        const LayoutCache* labelAt = getCacheLayout("list_tab_label_" + std::to_string(t + 1));
        if (!labelAt) continue;
        const Rect tabAt = rectOf(getCacheLayout("unit_list_tab_" + std::to_string(t + 1)));
        const std::string n = std::to_string(t);
        const auto image = [&](const std::string& name, const char* frame, int tag) {
            GameSprite* sprite = getCacheSprite(kTabGroup, name);
            if (!sprite) {
                sprite = GameSprite::createWithSpriteFrameName(frame);
                if (!sprite) return static_cast<GameSprite*>(nullptr);
                sprite->setAnchorPoint(Vec2(0, 1));
                LayerManager::getInstance()->addSprite(UI_LAYER, sprite, tabAt.origin.x, tabAt.origin.y, 0);
                setCacheSprite(kTabGroup, name, sprite);
            }
            // Set again on each call because the tag follows the selection, not the sprite.
            sprite->setTag(tag);
            return sprite;
        };
        const auto label = [&](const std::string& name, const std::string& frame) {
            GameSprite* sprite = getCacheSprite(kTabGroup, name);
            if (!sprite) {
                sprite = GameSprite::createWithSpriteFrameName(frame);
                if (!sprite) return static_cast<GameSprite*>(nullptr);
                sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
                const Rect& r = labelAt->rect;
                LayerManager::getInstance()->addSprite(UI_LAYER, sprite, r.origin.x + r.size.width / 2,
                                                       r.origin.y + r.size.height / 2, 3);
                setCacheSprite(kTabGroup, name, sprite);
            }
            return sprite;
        };
        const bool selected = t == _selectTab;
        const std::string base = std::string("tab_five_label_") + kTabLabels[t];
        // The selected tab gives up its touch tag, so onTouchEnded() finds no match for it and a
        // tap does not redraw the list.
        GameSprite* off = image("list_off_tab_" + n, kTabOff, selected ? -1 : TAB_TAG_BASE + t);
        GameSprite* on = image("list_on_tab_" + n, kTabOn, 0);
        GameSprite* offLabel = label("list_off_label_" + n, base + "1.png");
        GameSprite* onLabel = label("list_on_label_" + n, base + "2.png");
        if (off) off->setVisible(!selected);
        if (offLabel) offLabel->setVisible(!selected);
        if (on) on->setVisible(selected);
        if (onLabel) onLabel->setVisible(selected);
    }
}

void UnitListBaseScene::updateUnitNum(const std::string& text) {
    setSubHeaderUp(text);
    setSubHeaderPossession("txt_possessionnumber_s.png",
                           UserUnitInfoList::shared()->getCountFromHomeTypeWithSummoner(true),
                           UserTeamInfo::shared()->getMaxUnitCnt(), 2, 430);
}

void UnitListBaseScene::initSubHeader() {
    // Until baseSubHeader() has supplied a text, the base class's header is used.
    if (_subHeaderText.empty()) {
        GameScene::initSubHeader();
        return;
    }
    updateUnitNum(_subHeaderText);
}

void UnitListBaseScene::baseSubHeader(const std::string& text) {
    // Kept for later: redrawUnitList() writes the header again with it, and the sort dialog
    // receives it.
    _subHeaderText = text;
    updateUnitNum(text);
}

// ---------------------------------------------------------------- sort dialog and filters

UnitListBaseScene::SortSnapshot UnitListBaseScene::takeSortSnapshot() {
    // Copies the sort key, order and filter by value, so the result can be compared after the
    // shared record has changed.
    const UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    SortSnapshot s;
    s.sortState = sort->getSortState();
    s.orderFlg = sort->getOrderFlg();
    s.filter = sort->getFilterState();
    return s;
}

void UnitListBaseScene::setSortDialogMaker(SortDialogMaker maker) { sortDialogMaker() = std::move(maker); }

void UnitListBaseScene::touchSortFilterBtn() { pushSortFilterScene(UI_LAYER, _endLayer); }

// Opens the sort dialog over the given layers. Nothing slides out until a dialog exists, so an
// empty maker or a null result leaves the screen as it was.
void UnitListBaseScene::pushSortFilterScene(int firstLayer, int endLayer) {
    playOkSe();
    if (!sortDialogMaker()) return;
    // Holds a reference while the layers slide out and the dialog is pushed.
    RefPtr<GameScene> dialog(sortDialogMaker()(firstLayer, endLayer, getMySceneID(), _subHeaderText));
    if (!dialog) return;
    // Only this screen's layers: the dialog draws on the ones after them.
    for (int layer = firstLayer; layer <= endLayer; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    // Tells onSceneVisible() that the return comes from the dialog, so it compares sort settings
    // instead of refreshing a pushed unit.
    _sortDialogOpen = true;
}

void UnitListBaseScene::touchRemoveFilterBtn() {
    UnitStatusSortInfo::shared()->selectAllFilter(getMySceneID());
    // The removal becomes the new baseline, so closing the sort dialog later without a change does
    // not count it as one.
    takeSnapshot();
    redrawUnitList();
}

// ---------------------------------------------------------------- scroll positions and the pushed unit

void UnitListBaseScene::saveLayerScrollPos() {
    const GameLayer* list = getLayer(LIST_LAYER);
    if (!list) return;
    // Stored twice: per tab for switching within this screen, and in UserState under the scene id,
    // where initialize() finds it when the screen is built again.
    _tabScroll[_selectTab] = list->getRealPosition();
    UserState::shared()->setScrollPosition(getMySceneID(), list->getRealPosition());
}

void UnitListBaseScene::loadLayerScrollPos() {
    if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollPosition(_tabScroll[_selectTab]);
}

// Remembers the live unit together with a status record built now, so its values from before the
// page was used can be compared on return. A null unit clears both.
void UnitListBaseScene::logPushUnitInfo(UserUnitInfo* unit) {
    _pushUnit = unit;
    _pushUnitStatus = unit ? adoptRef(new UnitStatusInfo(unit, _functionType)) : RefPtr<UnitStatusInfo>();
}

// Compares the live favourite state with the one noted at the push. False when no unit is logged,
// which includes the time after onSceneVisible() has cleared it.
bool UnitListBaseScene::isChangePushUniInfoFavorite() const {
    return _pushUnit && _pushUnitStatus && _pushUnit->getFavorite() != _pushUnitStatus->getFavorite();
}

void UnitListBaseScene::clearPushUnitInfo() {
    _pushUnit.reset();
    _pushUnitStatus.reset();
}

// Runs when the screen shows again and takes one of two paths: after the sort dialog it redraws if
// the settings changed, otherwise it refreshes the list for the unit whose page was open.
void UnitListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    GameUtils::resetAnimeFlashing(getAnimeStopList(), getAnimeFlashList());
    for (auto& entry : _flashTable) ThumTopImageChangeUtils::setAnimeFlashing(entry.second);
    if (_sortDialogOpen) {
        const SortSnapshot now = takeSortSnapshot();
        // Closing the dialog without a change skips the redraw, so the drawn cells and the scroll
        // position stay.
        if (now != _snapshot) {
            _snapshot = now;
            redrawUnitList();
            slideInSubHeader();
            slideInWorkLayer();
        }
        _sortDialogOpen = false;
    } else {
        // A summoner's entry is a copy made before its page opened. One made now replaces it both
        // in the list and as the logged unit, so the two keep pointing at the same record.
        if (_pushUnit && _pushUnit->isSummoner()) {
            const long i = _unitList.indexOf(_pushUnit.get());
            if (i >= 0) {
                const int id = GameUtils::convertUserUnitIDToSummonerID(_pushUnit->getUserUnitID());
                if (UserUnitInfo* fresh = GameUtils::copyUnitInfo(0, id)) {
                    _unitList.replace(static_cast<size_t>(i), fresh);
                    _pushUnit = fresh;
                }
            }
        }
        // Before initialize() has finished there is no list to redraw.
        if (_initDone && _pushUnit) {
            RefPtr<UserUnitInfo> unit = _pushUnit;
            redrawUnitList();
            redrawUnit(unit.get());
        }
    }
    // Ends the life of the logged unit, so an override that needs isChangePushUniInfoFavorite()
    // has to ask before calling this method.
    clearPushUnitInfo();
}

// ---------------------------------------------------------------- touches

bool UnitListBaseScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // A swipe selection can start only inside the scroll area; both touch end handlers reset the
    // state to 0.
    if (_swipeSelect && touch) {
        const Rect area = rectOf(getCacheLayout("scroll_area"));
        if (area.containsPoint(touch->getLocationInView())) _swipeState = 1;
    }
    return true;
}

void UnitListBaseScene::onTouchMoved(Touch* touch, Event* event) { GameScene::onTouchMoved(touch, event); }

// The scroll position is saved before _selectTab changes, since it is stored under the current
// tab; redrawUnitList() then loads the new tab's position. filterBtnAction() runs before the
// rebuild, so what it changes is already in effect for the new list.
void UnitListBaseScene::selectTab(int tab) {
    playOkSe();
    saveLayerScrollPos();
    _selectTab = tab;
    filterBtnAction(tab);
    redrawUnitList();
    UserState::shared()->setSelectUnitTab(getMySceneID(), tab);
}

void UnitListBaseScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    _swipeState = 0;
    if (!touch) return;
    // The sort button has one tag for its plain look and one for its look with a filter in use, so
    // both are tested.
    if (isTouchTag(touch, UI_LAYER, SORT_BUTTON_TAG) || isTouchTag(touch, UI_LAYER, SORT_BUTTON_USED_TAG)) {
        touchSortFilterBtn();
        return;
    }
    for (int t = 0; t < TAB_COUNT; ++t) {
        if (isTouchTag(touch, UI_LAYER, TAB_TAG_BASE + t)) {
            selectTab(t);
            return;
        }
    }
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    // Tags alone are not enough: a cell scrolled beyond the window still carries its tag, so the
    // touch has to lie in the scroll area as well.
    if (!area.containsPoint(touch->getLocationInView())) return;
    const int index = checkUnitTouch(touch);
    if (index < 0) return;
    touchUnitThum(index);
}

void UnitListBaseScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    _swipeState = 0;
}

bool UnitListBaseScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!touch) return false;
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    if (!area.containsPoint(touch->getLocationInView())) return false;
    const int index = checkUnitTouch(touch);
    if (index < 0) return false;
    // Saved here because touchLongUnitThum() does not do it, unlike touchUnitThum() for a short
    // tap.
    saveLayerScrollPos();
    touchLongUnitThum(index);
    return true;
}

// Returns the display index of the touched cell or -1, testing just the cells around the scroll
// position. With 5 columns, a pitch of 130, a scroll of 400 and 25 cells on display it tests 15 to
// 44, cut to the list's size. The result relies on drawUnitList() tagging cells with
// THUMB_TAG_BASE plus the display index.
int UnitListBaseScene::checkUnitTouch(Touch* touch) {
    const GameLayer* list = getLayer(LIST_LAYER);
    const Rect pitch = rectOf(getCacheLayout("unit_thum_offset"));
    if (!list || !touch || pitch.size.width <= 0 || pitch.size.height <= 0) return -1;
    const Vec2 at = list->getRealPosition();
    // Dragging past the edge gives negative positions, which count as 0.
    const int first = std::max(0, static_cast<int>(std::max(0.0f, at.x) / pitch.size.width) +
                                      _grid.columns * static_cast<int>(std::max(0.0f, at.y) / pitch.size.height));
    const int last = std::min(first + getThumDispNum() + _grid.columns, unitListSize()) - 1;
    for (int i = first; i <= last; ++i) {
        if (isTouchTag(touch, LIST_LAYER, THUMB_TAG_BASE + i)) return i;
    }
    return -1;
}

void UnitListBaseScene::touchUnitThum(int index) {
    playOkSe();
    saveLayerScrollPos();
    openUnitDetail(index);
}

void UnitListBaseScene::touchLongUnitThum(int index) {
    playOkSe();
    openUnitDetail(index);
}

void UnitListBaseScene::openUnitDetail(int index) {
    // Turns the display index into one for _unitList; front and rear entries fall outside and open
    // nothing here.
    const int listIndex = index - addFirstListNum();
    if (listIndex < 0 || listIndex >= static_cast<int>(_unitList.size())) return;
    UserUnitInfo* unit = _unitList.at(static_cast<size_t>(listIndex));
    if (UnitDetailStepScene* detail = pushUnitDetailScene(_endLayer, unit, _functionType, true))
        detail->createSlideList(listIndex, _unitList);
    // Noted for onSceneVisible(), which refreshes the list and this unit on return.
    logPushUnitInfo(unit);
}

// ---------------------------------------------------------------- choice badges and frame pictures

void UnitListBaseScene::drawChoiceBadges(const Units& chosen, const std::string& namePrefix) {
    static const Color3B kBadgeColour(255, 150, 30);
    constexpr int kBadgeAlignLeft = 4;
    constexpr int kBadgeFontSize = 22;
    constexpr int kBadgeZ = 100;
    GameLayer* layer = getLayer(LIST_LAYER);
    if (!layer) return;
    // Old badges are removed by name first, since the choice may have become shorter or changed
    // its order.
    for (const std::string& name : _choiceBadgeKeys)
        if (Node* old = layer->getChildByName(name)) old->removeFromParent();
    _choiceBadgeKeys.clear();
    _choiceBadgeNumbers.clear();
    int position = 0;
    for (UserUnitInfo* unit : chosen) {
        // Counted before the visibility test, so numbers follow the order of choice and not the
        // tab: with the second of three units not listed here, the badges read 1 and 3.
        ++position;
        const int cell = getUnitListDispIndex(unit);
        if (cell < 0) continue;
        const Rect r = getUnitThumRect(cell);
        const std::string name = namePrefix + std::to_string(position);
        if (StringLabel* badge = StringLabel::set(LIST_LAYER, std::to_string(position), r.origin.x + 4,
                                                  r.origin.y - getTopOffset() + 14, kBadgeColour, kBadgeAlignLeft,
                                                  kBadgeFontSize)) {
            badge->setName(name);
            badge->setLocalZOrder(kBadgeZ);
            _choiceBadgeKeys.push_back(name);
            // Holds the number of a unit whose badge was drawn; chosen units outside the current
            // tab have no entry.
            _choiceBadgeNumbers[unit->getUserUnitID()] = position;
        }
    }
}

// Draws a frame at a layout control, widened evenly on both sides. A 600 wide picture with 40
// extra is scaled by 640 / 600 and moved 20 to the left, so its centre stays. Nothing is drawn
// when the control or the frame is missing.
void UnitListBaseScene::placeFramePicture(int layer, const char* frame, const char* control, float extraWidth) {
    const LayoutCache* at = getCacheLayout(control);
    if (!at) return;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return;
    sprite->setAnchorPoint(Vec2(0, 1));
    // A picture of zero width is left unscaled, which avoids dividing by zero.
    if (extraWidth > 0 && sprite->getContentSize().width > 0)
        sprite->setScaleX((sprite->getContentSize().width + extraWidth) / sprite->getContentSize().width);
    LayerManager::getInstance()->addSprite(layer, sprite, at->rect.origin.x - extraWidth / 2, at->rect.origin.y, 0);
}
