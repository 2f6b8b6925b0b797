/*
 * Lets the player choose a profile icon from two grids, units and arms, that share one screen as
 * tabs. initialize and redrawList filter and sort the master records, size the scrolls and draw a
 * first batch of cells; updateEvent then draws the others a few at a time and hides those outside
 * the scrolled window. Touches are turned back into cells through tags that hold the cell number.
 * A choice is written to the team info and user state at once and raises _changed, and the next
 * updateEvent queues the request and leaves the scene.
 */
#include "home/ProfileUnitDictionaryListScene.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "master/MstTable.h"
#include "master/UnitMst.h"
#include "player/ArmsSortInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"
#include "scene/ProfilePages.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// A filter flag that is set hides the entries of its key.
bool hidden(const SortInfoBase* sort, int bit) { return sort->getFilterState(bit); }

// Elements 1 to 6 use buttons 0 to 5, so element 3 reads getBitElem(2). Any other value falls to
// button 6, which means that no element is left without a flag.
int elementBit(int element) {
    if (element >= 1 && element <= 6) return UserUnitDictSortInfo::getBitElem(element - 1);
    return UserUnitDictSortInfo::getBitElem(6);  // 0 and 8 share the last button
}

// Rarity counts from 1 and the buttons from 0, so rarity 4 reads index 3. The clamp lets rarity 0
// share index 0 with rarity 1 instead of asking for index -1.
int rarityBit(int rarity) { return UserUnitDictSortInfo::getBitRare(std::max(0, rarity - 1)); }

// One sort entry: value, display order, id.
template <class T>
struct DictEntry {
    int value = 0;
    int order = 0;
    int id = 0;
    // A borrowed pointer: the entry is only carried through the sort and never freed here.
    T* entry = nullptr;
};

// Order 0 sorts upwards and order 1 downwards; any other order leaves the entries as they were
// given. Equal values are settled by display order, then by id.
template <class T>
std::vector<T*> sortEntries(std::vector<DictEntry<T>> entries, int order) {
    if (order == 0) {
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            if (a.value != b.value) return a.value < b.value;
            if (a.order != b.order) return a.order < b.order;
            return a.id < b.id;
        });
    } else if (order == 1) {
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            if (a.value != b.value) return a.value > b.value;
            if (a.order != b.order) return a.order > b.order;
            // The id still rises in the downward sort, so the result is not an exact mirror of the
            // upward one. Two entries with equal value and display order and ids 7 and 9 come out
            // as 7, 9 both ways.
            return a.id < b.id;
        });
    }
    std::vector<T*> out;
    for (const auto& e : entries) out.push_back(e.entry);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- rules

std::string ProfileUnitDictionaryListScene::armsProfileInfo(const ArmsMst* arms, int sex, int hair) {
    // Type 1 also stores the player's looks: arms 205 with sex 1 and hair 2 gives "1,205,1,2",
    // while type 2 gives "2,205". Null and other types give an empty text, which chooseArmsCell
    // takes as nothing to send.
    if (!arms) return "";
    const int id = arms->getArmsID();
    if (arms->getSummonerID() == 1)
        return "1," + std::to_string(id) + "," + std::to_string(sex) + "," + std::to_string(hair);
    if (arms->getSummonerID() == 2) return "2," + std::to_string(id);
    return "";
}

std::string ProfileUnitDictionaryListScene::leaderProfileInfo() { return GameUtils::createOwnFaceText(); }

// A null unit counts as not obtained, so callers need no check of their own.
bool ProfileUnitDictionaryListScene::isUnitObtained(const UnitMst* unit) {
    return unit && UnitUtils::isDictionaryEntry(unit->getUnitID());
}

bool ProfileUnitDictionaryListScene::isArmsObtained(const ArmsMst* arms) {
    return arms && SummonerUnitUtils::isArmsDictionaryEntry(arms->getArmsID());
}

// Keeps the units that no set flag hides, in the order they came. Null entries are dropped, so the
// sort that follows can read each one without a check.
std::vector<UnitMst*> ProfileUnitDictionaryListScene::filterUnitList(const std::vector<UnitMst*>& list) {
    UserUnitDictSortInfo* sort = UserUnitDictSortInfo::shared();
    sort->getFlgWithSceneID(SCENE_ID);
    // Pairs of flag bit and unit kind. The kinds do not rise with the bits: 14 goes with kind 2
    // and 15 with kind 1, so the kind cannot be worked out from the bit.
    static const int kKindBits[][2] = {{13, 0}, {14, 2}, {15, 1}, {16, 3}};
    std::vector<UnitMst*> shown;
    for (UnitMst* unit : list) {
        if (!unit) continue;
        if (hidden(sort, elementBit(unit->getElement())) || hidden(sort, rarityBit(unit->getRare()))) continue;
        // One match is enough to hide the unit; the tests below only add to drop and never clear
        // it.
        bool drop = false;
        for (const auto& kind : kKindBits) drop = drop || (hidden(sort, kind[0]) && unit->getKind() == kind[1]);
        for (int k = 0; k < 3; ++k) drop = drop || (hidden(sort, UserUnitDictSortInfo::getBitSex(k)) && unit->getSex() == k);
        const bool obtained = isUnitObtained(unit);
        // Bit 43 hides obtained units and bit 44 the others, so with both set the list comes out
        // empty.
        drop = drop || (hidden(sort, 43) && obtained) || (hidden(sort, 44) && !obtained);
        if (!drop) shown.push_back(unit);
    }
    return shown;
}

// Works like filterUnitList with the arms' own bits: 32 and 33 hide types 1 and 2, 34 hides
// obtained arms and 35 the others. An arms of another type passes the two type tests whatever
// their flags.
std::vector<ArmsMst*> ProfileUnitDictionaryListScene::filterArmList(const std::vector<ArmsMst*>& list) {
    UserArmsDictSortInfo* sort = UserArmsDictSortInfo::shared();
    sort->getFlgWithSceneID(SCENE_ID);
    std::vector<ArmsMst*> shown;
    for (ArmsMst* arms : list) {
        if (!arms) continue;
        if (hidden(sort, elementBit(arms->getElement())) || hidden(sort, rarityBit(arms->getRare()))) continue;
        const bool obtained = isArmsObtained(arms);
        if ((hidden(sort, 32) && arms->getSummonerID() == 1) || (hidden(sort, 33) && arms->getSummonerID() == 2) ||
            (hidden(sort, 34) && obtained) || (hidden(sort, 35) && !obtained))
            continue;
        shown.push_back(arms);
    }
    return shown;
}

// The number a unit is ordered by under the chosen key. An unknown key gives 0 for each unit, so
// the list falls back to display order and then id.
int ProfileUnitDictionaryListScene::getSortUnitValue(int sortKey, const UnitMst* u) {
    switch (sortKey) {
    case 0: return u->getDispOrder();
    // Dropping the last digit makes ids that differ only there equal: 1234 and 1237 both give 123,
    // and the display order then decides between them.
    case 1: return u->getUnitID() / 10;
    case 2: return u->getRare();
    case 3: return u->getElement();
    case 4: return u->getHpMax();
    case 5: return u->getAtkMax();
    case 6: return u->getDefMax();
    case 7: return u->getMdefMax();
    default: return 0;
    }
}

// Same keys as for units except key 1, which groups the arms by type instead of by id.
int ProfileUnitDictionaryListScene::getSortArmValue(int sortKey, const ArmsMst* a) {
    switch (sortKey) {
    case 0: return a->getDispOrder();
    case 1: return a->getSummonerID();
    case 2: return a->getRare();
    case 3: return a->getElement();
    case 4: return a->getHpMax();
    case 5: return a->getAtkMax();
    case 6: return a->getDefMax();
    case 7: return a->getMdefMax();
    default: return 0;
    }
}

// The list must hold no null, which filterUnitList ensures, because each unit is read here
// unchecked.
std::vector<UnitMst*> ProfileUnitDictionaryListScene::sortUnitList(const std::vector<UnitMst*>& list, int sortKey,
                                                                   int order) {
    std::vector<DictEntry<UnitMst>> entries;
    for (UnitMst* u : list) entries.push_back({getSortUnitValue(sortKey, u), u->getDispOrder(), u->getUnitID(), u});
    return sortEntries(std::move(entries), order);
}

std::vector<ArmsMst*> ProfileUnitDictionaryListScene::sortArmList(const std::vector<ArmsMst*>& list, int sortKey,
                                                                  int order) {
    std::vector<DictEntry<ArmsMst>> entries;
    for (ArmsMst* a : list) entries.push_back({getSortArmValue(sortKey, a), a->getDispOrder(), a->getArmsID(), a});
    return sortEntries(std::move(entries), order);
}

// The first cell to keep visible, one full row above the row at the scroll offset. With cells 100
// high and an offset of 350 the top row is 3, so the result is the first cell of row 2. Negative
// offsets and the first two rows give 0, and so does a height of 0, which would otherwise divide
// by zero.
int ProfileUnitDictionaryListScene::visibleStart(float scrollOffset, float cellHeight) {
    if (cellHeight <= 0) return 0;
    const int row = static_cast<int>(std::floor(std::max(0.0f, scrollOffset) / cellHeight));
    return std::max(0, row * COLUMNS - COLUMNS);
}

// ---------------------------------------------------------------- scene

ProfileUnitDictionaryListScene::ProfileUnitDictionaryListScene() {
    setName("ProfileUnitDictionaryListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

void ProfileUnitDictionaryListScene::loadFiles() {
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    for (const char* sheet : {"menu", "unit2", "player", "unit", "tablabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void ProfileUnitDictionaryListScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("PLAYER_PROFILE_SELECT"));
}

// Each control is stored so that getCacheLayout can find it by name later. The list window is the
// one control drawn straight away, since nothing but its own rectangle is needed.
void ProfileUnitDictionaryListScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    if (control->name == "unit_list_window")
        GraphicUtils::drawSystemWindow(3, control->rect.origin.x, control->rect.origin.y, control->rect.size.width,
                                       control->rect.size.height, false);
}

// The number of cells before the first entry: one for the "remove" button while a chosen icon is
// in use, none while the default icon is. Entry i therefore sits in cell i + leadingCells(). The
// value follows the default icon flag, so a change of the flag shifts the whole grid; a choice
// that raises _changed does this, but updateEvent then leaves before drawing more cells.
int ProfileUnitDictionaryListScene::leadingCells() const {
    return UserTeamInfo::shared()->getDefaultIconFlg() ? 0 : 1;
}

// Gives 0 when the control is missing, a value visibleStart accepts.
float ProfileUnitDictionaryListScene::cellHeight() const {
    const LayoutCache* offset = getCacheLayout("unit_thum_offset");
    return offset ? offset->rect.size.height : 0;
}

// Cells fill row by row from the left: cell 0 is at the frame's origin plus the offset's, and cell
// COLUMNS is straight below it. The size of "unit_thum_offset" is the pitch of the grid, not the
// size of the picture drawn in it.
Vec2 ProfileUnitDictionaryListScene::cellAt(int cell) const {
    const LayoutCache* frame = getCacheLayout("unit_thum_frame");
    const LayoutCache* offset = getCacheLayout("unit_thum_offset");
    if (!frame || !offset) return Vec2();
    return Vec2(frame->rect.origin.x + offset->rect.origin.x + static_cast<float>(cell % COLUMNS) * offset->rect.size.width,
                frame->rect.origin.y + offset->rect.origin.y + static_cast<float>(cell / COLUMNS) * offset->rect.size.height);
}

// Fills _units and _arms from the records that have a dictionary flag. The scroll heights and
// cells are worked out from these two lists, so this has to run before createScroll and the draw
// methods.
void ProfileUnitDictionaryListScene::createLists() {
    std::vector<UnitMst*> units;
    UnitMstList* unitTable = UnitMstList::shared();
    std::vector<int> keys = unitTable->getAllKeys();
    // Going through the ids in rising order fixes the order of the list even when the sort leaves
    // it untouched.
    std::sort(keys.begin(), keys.end());
    for (int id : keys) {
        UnitMst* unit = unitTable->getObject(id);
        if (unit && unit->getDictionaryFlag() != 0) units.push_back(unit);
    }
    std::vector<ArmsMst*> arms;
    for (ArmsMst* a : mstRecordsByKey(*ArmsMstList::shared()))
        if (a && a->getDictionaryFlag() != 0) arms.push_back(a);
    const UserUnitDictSortInfo* unitSort = UserUnitDictSortInfo::shared();
    // Filtering goes first: it also calls getFlgWithSceneID for this scene before the sort key and
    // order are read on the next line.
    _units = filterUnitList(units);
    _units = sortUnitList(_units, unitSort->getSortState(), unitSort->getOrderFlg());
    const UserArmsDictSortInfo* armsSort = UserArmsDictSortInfo::shared();
    _arms = filterArmList(arms);
    _arms = sortArmList(_arms, armsSort->getSortState(), armsSort->getOrderFlg());
}

// Draws the player's panel on layer 3, leaving out each part whose control is not in the layout.
// It can also change state, because a player without profile info is given one here.
void ProfileUnitDictionaryListScene::drawPlayerInfo() {
    UserTeamInfo* team = UserTeamInfo::shared();
    // The derived text goes to both the team info and the user state, which the rest of this class
    // also writes together. Setting the default icon flag makes leadingCells() 0, so this must
    // happen before the scrolls are sized and cells are drawn.
    if (team->getProfileInfo().empty()) {
        const std::string derived = leaderProfileInfo();
        team->setProfileInfo(derived);
        UserState::shared()->setPlayerProfileInfo(derived);
        team->setDefaultIconFlg(true);
    }
    const UserInfo* user = UserInfo::shared();
    constexpr int layer = 3;
    auto slot = [this](const char* name) { return getCacheLayout(name); };
    auto sprite = [&](const char* frame, const LayoutCache* at) {
        if (!at) return;
        if (GameSprite* s = GameSprite::createWithSpriteFrameName(frame)) {
            s->setAnchorPoint(Vec2(0, 1));
            s->setPositionUI(at->rect.origin.x, at->rect.origin.y);
            LayerManager::getInstance()->addChild(layer, s);
        }
    };
    auto number = [&](const std::string& text, const LayoutCache* at, float scale, bool right) {
        if (!at) return;
        // A right-aligned number is placed by the control's right edge, so it grows to the left: a
        // control at x 100 and 60 wide anchors it at 160.
        const float x = right ? at->rect.origin.x + at->rect.size.width : at->rect.origin.x;
        BitmapLabelEx::createV3(layer, 1, x, at->rect.origin.y, text, scale, "font/common_num32_font.fnt",
                                "font/common_num32_font.png", right ? Vec2(1, 1) : Vec2(0, 1), true);
    };
    if (const LayoutCache* at = slot("player_info_base"))
        GraphicUtils::drawSystemWindow(layer, at->rect.origin.x, at->rect.origin.y, at->rect.size.width,
                                       at->rect.size.height, false);
    sprite("list_plate_line.png", slot("player_info_line"));
    if (const LayoutCache* at = slot("face_icon_thum"))
        GameUtils::createFaceIconThum(team->getProfileInfo(), this, layer, 1, at->rect.origin.x, at->rect.origin.y,
                                      at->rect.size.width, at->rect.size.height, 4, "profile_face_icon");
    sprite("txt_rank.png", slot("rank_icon"));
    number(std::to_string(team->getLv()), slot("player_rank_text"), 0.875f, true);
    if (const LayoutCache* at = slot("handle_name_text")) {
        // The font setting is not passed to drawString; it has to stay alive across the call, to
        // the end of this block.
        UserFontSetting::CSetting font("HiraKakuProN-W6");
        GraphicUtils::drawString(layer, user->getHandleName(), at->rect.origin.x, at->rect.origin.y,
                                 at->rect.size.width, at->rect.size.height, Color3B(255, 255, 255), 4, 28, 0, false,
                                 true, 1);
    }
    sprite("c_label_yellow20_id.png", slot("friend_id_icon"));
    number(user->getFriendID(), slot("friend_id_text"), 0.78f, false);
    sprite("title_icon.png", slot("title_icon"));
    if (const LayoutCache* at = slot("title_info_text"))
        GraphicUtils::drawString(layer, GameUtils::createTitleString(team->getTitleInfo()), at->rect.origin.x,
                                 at->rect.origin.y, at->rect.size.width, at->rect.size.height,
                                 GameUtils::getTitleColor3B(team->getTitleColorID()), 4, 20, 0, false, true, 1);
    sprite("c_label_orange17_followernumber.png", slot("follower_num_icon"));
    number(std::to_string(team->getFollowerNum()), slot("follower_num"), 0.78f, true);
}

// The order matters throughout: layouts first, as the positions below come from them, then the
// player panel, which may change the leading cells, then the lists, the scrolls and the cells.
void ProfileUnitDictionaryListScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    for (const char* path : {LAYOUT_PLAYER_PROFILE_SELECT_BASE, LAYOUT_PLAYER_PROFILE_SELECT,
                             LAYOUT_PLAYER_PROFILE_SELECT_THUM, LAYOUT_PLAYER_INFO_COMMON, LAYOUT_FRIEND_DETAIL,
                             LAYOUT_PLAYER_REIN_INFO})
        loadLayout(path);
    const LayoutCache* offset = getCacheLayout("unit_thum_offset");
    // Read now because the stored position is cleared further down.
    const float savedY = UserState::shared()->getScrollPosition(SCENE_ID).y;
    int start = 0;
    // Starts at the first cell of the saved row. With a saved y of 530, an offset origin of 30 and
    // rows 100 high, it is 5 rows down, so start is 5 * COLUMNS. The cast cuts to whole rows
    // before the multiplication, which keeps start at the left edge.
    if (offset && offset->rect.size.height > 0)
        start = std::max(0, static_cast<int>((savedY - offset->rect.origin.y) / offset->rect.size.height) * COLUMNS);
    drawPlayerInfo();
    updateButtons();
    createLists();
    _drawComplete = false;
    for (const bool arms : {false, true}) {
        _cellNodes[arms ? 1 : 0].clear();
        // Must be set before any cell is drawn, since drawCell compares each new cell with this
        // window to decide whether it is hidden.
        _windowStart[arms ? 1 : 0] = visibleStart(savedY, cellHeight());
        createScroll(arms);
    }
    // Only the cells around the saved position are drawn at once, so the player sees them first;
    // updateEvent adds the others.
    drawUnitCells(start, FIRST_DRAW);
    drawArmsCells(start, FIRST_DRAW);
    for (int id : {SCENE_ID, ARMS_DICT_SCENE_ID}) UserState::shared()->setScrollPosition(id, Vec2());
    // The next batches lie on both sides of the part just drawn: STEP cells ending right before
    // start, and those from start + FIRST_DRAW on.
    _backward = start - STEP;
    _forward = start + FIRST_DRAW;
    updateLayerState();
}

// Draws a cell once and records the nodes it added, so that updateVisibleCells can hide and show
// them. Cells in the drawn set are skipped, which makes overlapping ranges harmless. Without a
// layer the cell is still passed to drawCellNodes, but no nodes are recorded.
void ProfileUnitDictionaryListScene::drawCell(bool arms, int cell) {
    auto& drawn = arms ? _drawnArms : _drawnUnits;
    if (drawn.count(cell)) return;
    // What the cell adds to its layer, so that the shown window can hide it.
    // (Children are kept in z order, so the new ones are found by who they are.)
    GameLayer* owner = getLayer(arms ? ARMS_LAYER : UNIT_LAYER);
    std::unordered_set<const Node*> before;
    if (owner)
        for (const Node* child : owner->getChildren()) before.insert(child);
    drawCellNodes(arms, cell);
    if (!owner) return;
    auto& nodes = _cellNodes[arms ? 1 : 0][cell];
    for (Node* child : owner->getChildren()) {
        if (before.count(child)) continue;
        // The reference keeps the node alive for as long as the record exists. Its own visibility
        // is saved before the window may hide it, so a node that was created hidden stays hidden
        // when its cell scrolls into view.
        nodes.push_back({RefPtr<Node>(child), child->isVisible()});
        if (!isCellInWindow(arms, cell)) child->setVisible(false);
    }
}

// The window runs from its start up to, but not including, start + WINDOW_CELLS.
bool ProfileUnitDictionaryListScene::isCellInWindow(bool arms, int cell) const {
    const int start = _windowStart[arms ? 1 : 0];
    return cell >= start && cell < start + WINDOW_CELLS;
}

// Both lists are handled, including the one on the hidden tab. The start moves by whole rows, so
// most small scroll movements end at the comparison without touching a node.
void ProfileUnitDictionaryListScene::updateVisibleCells() {
    for (const bool arms : {false, true}) {
        GameLayer* layer = getLayer(arms ? ARMS_LAYER : UNIT_LAYER);
        if (!layer) continue;
        const int start = visibleStart(layer->getRealPosition().y, cellHeight());
        int& shown = _windowStart[arms ? 1 : 0];
        if (start == shown) continue;
        // This writes through to _windowStart, which isCellInWindow reads in the loop below, so it
        // has to come first.
        shown = start;
        for (const auto& [cell, nodes] : _cellNodes[arms ? 1 : 0])
            for (const CellNode& node : nodes) node.node->setVisible(node.shown && isCellInWindow(arms, cell));
    }
}

// Sizes one list's scroll to its content; the bar goes on the layer right after the list's. The
// list, the leading cells and the filter state must be settled beforehand, as all three count
// towards the height.
void ProfileUnitDictionaryListScene::createScroll(bool arms) {
    const int layerId = arms ? ARMS_LAYER : UNIT_LAYER;
    GameLayer* layer = getLayer(layerId);
    GameLayer* barLayer = getLayer(layerId + 1);
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* clip = getCacheLayout("clip_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* frame = getCacheLayout("unit_thum_frame");
    if (!layer || !barLayer || !area || !clip || !bar || !frame) return;
    const SortInfoBase* sort = arms ? static_cast<SortInfoBase*>(UserArmsDictSortInfo::shared())
                                    : static_cast<SortInfoBase*>(UserUnitDictSortInfo::shared());
    const int entries = arms ? static_cast<int>(_arms.size()) : static_cast<int>(_units.size());
    // Besides the entries, the "remove" button and the filter-remove button each take a cell when
    // they are present.
    const int cells = entries + leadingCells() + (sort->isFilterUse() ? 1 : 0);
    // Rounds up so that a part-filled row counts: COLUMNS + 1 cells give 2 rows, and no cells give
    // 0.
    const int rows = (cells + COLUMNS - 1) / COLUMNS;
    const float height =
        frame->rect.origin.y - area->rect.origin.y + static_cast<float>(rows) * cellHeight() - 8;
    // With nothing to scroll, a bar left from an earlier, longer list is hidden and the scroll
    // height reset. For example, a frame at y 200, an area at y 180 and 3 rows of 150 give 20 +
    // 450 - 8 = 462.
    if (height <= 0) {
        if (ScrollBar* old = layer->getScrollBar()) old->setVisible(false);
        layer->setScrollHeight(0, 0);
        return;
    }
    LayerScrollCreater::CreateScroll(layer, barLayer, area->rect, bar->rect, clip->rect, static_cast<int>(height));
    // The bar moves once every cell is drawn.
    if (ScrollBar* scrollBar = layer->getScrollBar()) scrollBar->setTouchEnabled(_drawComplete);
}

// Draws one of three things: the "remove" button in a leading cell, an entry, or the filter-remove
// button right after the last entry. A cell is put in the drawn set once handled; when the layout
// is missing or the cell lies past the end it is not, so it can be tried again.
void ProfileUnitDictionaryListScene::drawCellNodes(bool arms, int cell) {
    const int lead = leadingCells();
    const int layer = arms ? ARMS_LAYER : UNIT_LAYER;
    auto& drawn = arms ? _drawnArms : _drawnUnits;
    const LayoutCache* offset = getCacheLayout("unit_thum_offset");
    if (!offset) return;
    // The picture is smaller than its cell to leave a gap and room for the number. A cell of 120
    // by 150 gets a picture of 112 by 120, and the number, 24 high, then ends at 144, still inside
    // the cell.
    const float w = offset->rect.size.width - 8, h = offset->rect.size.height - 30;
    const Vec2 at = cellAt(cell);
    const int count = arms ? static_cast<int>(_arms.size()) : static_cast<int>(_units.size());
    if (cell < lead) {
        SpriteButton* none = SpriteButton::createWithSpriteFrameName(layer, at.x, at.y, arms ? ARMS_NO_ICON_TAG : NO_ICON_TAG,
                                                                    "btn_square_middle1.png", "btn_square_sub_label_remove.png",
                                                                    "btn_square_middle2.png", "btn_square_sub_label_remove.png", 1);
        (void)none;
        drawn.insert(cell);
        return;
    }
    const int index = cell - lead;
    if (index < 0 || index > count) return;
    if (index == count) {
        // After the last entry, the filter-remove button while a filter is used.
        const SortInfoBase* sort = arms ? static_cast<SortInfoBase*>(UserArmsDictSortInfo::shared())
                                        : static_cast<SortInfoBase*>(UserUnitDictSortInfo::shared());
        if (sort->isFilterUse())
            GraphicUtils::drawFilterRemoveSpBtn(this, layer, arms ? ARMS_REMOVE_FILTER_TAG : UNIT_REMOVE_FILTER_TAG, at.x,
                                                at.y, "profile_dict", arms ? "arms_remove" : "unit_remove");
        // The cell is marked even when no filter is used and nothing was drawn. redrawList empties
        // the set, so a filter set later still gets its button.
        drawn.insert(cell);
        return;
    }
    // The tag holds the cell, not the index in the list, because onTouchEnded looks for base +
    // cell and the choose methods take off the leading cells themselves.
    const int tag = (arms ? ARMS_TAG_BASE : UNIT_TAG_BASE) + cell;
    int order = 0;
    if (arms) {
        const ArmsMst* a = _arms[static_cast<size_t>(index)];
        order = a->getDispOrder();
        const std::string key = "arms" + std::to_string(a->getArmsID());
        bool obtained = isArmsObtained(a);
        // While isOpenHeroine is false, an arms of type 2 is drawn as a secret even when the
        // player has it.
        if (a->getSummonerID() == 2 && !UserSwitchInfoList::shared()->isOpenHeroine()) obtained = false;
        if (!obtained) {
            GraphicUtils::drawSecretThumbnail(this, layer, at.x, at.y, w, h, tag, key, 1);
        } else {
            const UserTeamInfo* team = UserTeamInfo::shared();
            // The picture of a type 1 arms depends on the player's sex and hair; for the others
            // the id is enough.
            const ArmsImageMst* image = a->getSummonerID() == 1
                                            ? ArmsImageMstList::shared()->getObject(a->getArmsID(), team->getSummonerSex(),
                                                                                    team->getSummonerHair())
                                            : ArmsImageMstList::shared()->getObjectByArmsID(2, a->getArmsID());
            GraphicUtils::drawSummonerUnitThumbnail(this, layer, at.x, at.y, w, h, tag, key, image, 1);
        }
    } else {
        const UnitMst* u = _units[static_cast<size_t>(index)];
        order = u->getDispOrder();
        const std::string key = "unit" + std::to_string(u->getUnitID());
        if (isUnitObtained(u))
            GraphicUtils::drawUnitThumbnail(this, layer, 1, at.x, at.y, w, h, tag, key, u, 0);
        else
            GraphicUtils::drawSecretThumbnail(this, layer, at.x, at.y, w, h, tag, key, 1);
    }
    // The dictionary number under the picture.
    GraphicUtils::drawString(layer, "No." + std::to_string(order), at.x, at.y + h, w, 24, Color3B(255, 255, 255), 5, 18,
                             0, false, true, 2);
    drawn.insert(cell);
}

// The range is cut to the cells that exist, so callers may pass a start below 0 or one past the
// end: start -4 with count 12 draws cells 0 to 7. The extra 1 is the place of the filter-remove
// button.
void ProfileUnitDictionaryListScene::drawUnitCells(int start, int count) {
    const int total = static_cast<int>(_units.size()) + leadingCells() + 1;
    for (int cell = std::max(0, start); cell < std::min(total, start + count); ++cell) drawCell(false, cell);
}

void ProfileUnitDictionaryListScene::drawArmsCells(int start, int count) {
    const int total = static_cast<int>(_arms.size()) + leadingCells() + 1;
    for (int cell = std::max(0, start); cell < std::min(total, start + count); ++cell) drawCell(true, cell);
}

void ProfileUnitDictionaryListScene::updateEvent() {
    // _left keeps the request from being queued and the scene from being changed a second time if
    // updates go on after leaving.
    if (_left) return;
    if (_changed) {
        // The choice is stored; it goes to the server with the step scene.
        _left = true;
        ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
        changeScene(getBackSceneID());
        return;
    }
    // Comes before the _drawComplete test because scrolling has to go on updating the window after
    // the drawing has finished.
    updateVisibleCells();
    if (_drawComplete) return;
    drawUnitCells(_backward, STEP);
    drawArmsCells(_backward, STEP);
    drawUnitCells(_forward, STEP);
    drawArmsCells(_forward, STEP);
    _backward -= STEP;
    _forward += STEP;
    // Both lists share the two cursors, so the longer one sets the end. For the shorter one the
    // remaining calls are cut to an empty range.
    const int total = static_cast<int>(std::max(_units.size(), _arms.size())) + leadingCells() + 1;
    if (_backward < 0 && _forward >= total) {
        _drawComplete = true;
        for (int layer : {UNIT_LAYER, ARMS_LAYER})
            if (GameLayer* l = getLayer(layer))
                if (ScrollBar* bar = l->getScrollBar()) bar->setTouchEnabled(true);
    }
}

// Rebuilds the tabs and the sort button from _armsTab and the filter state. Both layers are
// cleared first, since new sprites would otherwise pile up on the old ones at each call.
void ProfileUnitDictionaryListScene::updateButtons() {
    clearLayer(TAB_LAYER);
    clearLayer(BUTTON_LAYER);
    struct Tab {
        const char* control;
        const char* on;
        const char* off;
        int tag;
        bool arms;
    };
    static const Tab kTabs[] = {{"tab_unit", "tab_two_label_unit2.png", "tab_two_label_unit1.png", 1, false},
                                {"tab_arms", "tab_two_label_summoner2.png", "tab_two_label_summoner1.png", 2, true}};
    for (const Tab& tab : kTabs) {
        const LayoutCache* at = getCacheLayout(tab.control);
        if (!at) continue;
        const bool selected = tab.arms == _armsTab;
        // The plate goes below and the label on top. Both carry the tab's tag, which onTouchEnded
        // tests to switch tabs.
        for (const char* frame : {selected ? "tab_two2.png" : "tab_two1.png", selected ? tab.on : tab.off}) {
            if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame)) {
                sprite->setAnchorPoint(Vec2(0, 1));
                sprite->setPositionUI(at->rect.origin.x, at->rect.origin.y);
                sprite->setTag(tab.tag);
                LayerManager::getInstance()->addChild(TAB_LAYER, sprite);
            }
        }
    }
    const SortInfoBase* sort = _armsTab ? static_cast<SortInfoBase*>(UserArmsDictSortInfo::shared())
                                        : static_cast<SortInfoBase*>(UserUnitDictSortInfo::shared());
    const bool filtered = sort->isFilterUse();
    const char* plate = filtered ? "btn_square_sub_red1.png" : "btn_square_sub1.png";
    const char* label = filtered ? "btn_square_sub_label_filteruse.png" : "btn_square_sub_label_sortfilter.png";
    // The tag tells which dialog to open: onTouchEnded takes 10003 and above as arms.
    SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, 548, 170, _armsTab ? 10003 : 10001, plate, label, plate, label, 1);
}

// Layers 4 and 5 follow the unit tab, 6 and 7 the arms tab. Visible and active are switched
// together, so the list that is shown is also the active one.
void ProfileUnitDictionaryListScene::updateLayerState() {
    for (int layer : {4, 5}) {
        setLayerVisible(layer, !_armsTab);
        setLayerActive(layer, !_armsTab);
    }
    for (int layer : {6, 7}) {
        setLayerVisible(layer, _armsTab);
        setLayerActive(layer, _armsTab);
    }
}

// Both lists are built and drawn whichever tab is open, so a switch needs no new cells and leaves
// each list's scroll position alone.
void ProfileUnitDictionaryListScene::selectTab(bool arms) {
    _armsTab = arms;
    updateButtons();
    updateLayerState();
}

// Starts both lists again from the top after a change of sort or filter. Everything tied to the
// old cells has to be reset together: layers, scroll positions, drawn sets, node records, windows
// and cursors.
void ProfileUnitDictionaryListScene::redrawList() {
    updateButtons();
    for (int layer : {UNIT_LAYER, ARMS_LAYER}) {
        clearLayer(layer);
        if (GameLayer* l = getLayer(layer)) l->setScrollPosition(Vec2());
    }
    // Without this, drawCell would skip these cell numbers as already drawn and leave the cleared
    // layers empty there.
    _drawnUnits.clear();
    _drawnArms.clear();
    createLists();
    _drawComplete = false;
    for (const bool arms : {false, true}) {
        // Drops the references to the old nodes, so updateVisibleCells no longer works on nodes of
        // the previous list.
        _cellNodes[arms ? 1 : 0].clear();
        _windowStart[arms ? 1 : 0] = 0;
        createScroll(arms);
    }
    drawUnitCells(0, REDRAW_FIRST);
    drawArmsCells(0, REDRAW_FIRST);
    // Nothing lies before cell 0, so the backward range is empty from the start and only the
    // forward one adds cells.
    _backward = -STEP;
    _forward = REDRAW_FIRST;
    updateLayerState();
}

// Only the filter of the given list is reset, but redrawList rebuilds both and returns them to the
// top.
void ProfileUnitDictionaryListScene::touchRemoveFilter(bool arms) {
    playCancelSe();
    SortInfoBase* sort = arms ? static_cast<SortInfoBase*>(UserArmsDictSortInfo::shared())
                              : static_cast<SortInfoBase*>(UserUnitDictSortInfo::shared());
    sort->selectAllFilter(SCENE_ID);
    redrawList();
}

// ---------------------------------------------------------------- the choice

bool ProfileUnitDictionaryListScene::chooseUnitCell(int cell) {
    const int index = cell - leadingCells();
    if (index < 0 || index >= static_cast<int>(_units.size())) return false;
    const UnitMst* unit = _units[static_cast<size_t>(index)];
    if (!isUnitObtained(unit)) return false;
    playOkSe();
    UserTeamInfo::shared()->setProfileInfo(unitProfileInfo(unit->getUnitID()));
    UserState::shared()->setPlayerProfileInfo(UserTeamInfo::shared()->getProfileInfo());
    UserTeamInfo::shared()->setDefaultIconFlg(false);
    _changed = true;
    return true;
}

// Follows the same steps as chooseUnitCell, with the player's sex and hair taken from the team
// info at the moment of the choice.
bool ProfileUnitDictionaryListScene::chooseArmsCell(int cell) {
    const int index = cell - leadingCells();
    if (index < 0 || index >= static_cast<int>(_arms.size())) return false;
    const ArmsMst* arms = _arms[static_cast<size_t>(index)];
    if (!isArmsObtained(arms)) return false;
    playOkSe();
    UserTeamInfo* team = UserTeamInfo::shared();
    const std::string info = armsProfileInfo(arms, team->getSummonerSex(), team->getSummonerHair());
    team->setProfileInfo(info);
    UserState::shared()->setPlayerProfileInfo(info);
    team->setDefaultIconFlg(false);
    // An arms of no known type stores nothing to send.
    if (!info.empty()) _changed = true;
    return !info.empty();
}

// Goes back to the player's own face. This is the one choice that sets the default icon flag, and
// with it set the "remove" button is no longer offered.
void ProfileUnitDictionaryListScene::chooseNoIcon() {
    playOkSe();
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setProfileInfo(leaderProfileInfo());
    UserState::shared()->setPlayerProfileInfo(team->getProfileInfo());
    team->setDefaultIconFlg(true);
    _changed = true;
}

// Opens the sort and filter dialog of one list. If no dialog is made, no state has changed and the
// scene goes on as before.
void ProfileUnitDictionaryListScene::pushSortFilterScene(bool arms) {
    GameScene* dialog = arms ? ProfilePages::makeArmsDictSort(2, BUTTON_LAYER, SCENE_ID)
                             : ProfilePages::makeUnitDictSort(2, BUTTON_LAYER, SCENE_ID);
    if (!dialog) return;
    playOkSe();
    // Blocks touches in onTouchEnded while the dialog is up, and tells onSceneVisible to rebuild
    // the lists on return.
    _dialogOpen = true;
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setFadeOutLayerFlg(false);
    pushScene(dialog);
}

// Tests the targets in a fixed order, stopping at the first hit: sort buttons, filter-remove
// buttons, cells, tabs. Once a choice is made or a dialog opened, touches are passed to the base
// class and otherwise ignored.
void ProfileUnitDictionaryListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || _changed || _dialogOpen) return;
    for (int tag : {10001, 10002, 10003, 10004}) {
        if (!isTouchTag(touch, BUTTON_LAYER, tag)) continue;
        pushSortFilterScene(tag >= 10003);
        return;
    }
    if (isTouchTag(touch, UNIT_LAYER, UNIT_REMOVE_FILTER_TAG)) return touchRemoveFilter(false);
    if (isTouchTag(touch, ARMS_LAYER, ARMS_REMOVE_FILTER_TAG)) return touchRemoveFilter(true);
    const LayoutCache* area = getCacheLayout("scroll_area");
    // Cells can be scrolled to places outside the list area, where a touch must not choose them.
    // Without the control the whole screen counts as inside.
    const bool inArea = !area || area->rect.containsPoint(touch->getLocationInView());
    // Only the open tab's cells are tested, because the cells of both lists share the same grid
    // positions.
    if (inArea && !_armsTab) {
        if (isTouchTag(touch, UNIT_LAYER, NO_ICON_TAG)) return chooseNoIcon();
        for (int cell : _drawnUnits)
            if (isTouchTag(touch, UNIT_LAYER, UNIT_TAG_BASE + cell)) {
                chooseUnitCell(cell);
                return;
            }
    } else if (inArea) {
        if (isTouchTag(touch, ARMS_LAYER, ARMS_NO_ICON_TAG)) return chooseNoIcon();
        for (int cell : _drawnArms)
            if (isTouchTag(touch, ARMS_LAYER, ARMS_TAG_BASE + cell)) {
                chooseArmsCell(cell);
                return;
            }
    }
    // Reached also after a touch inside the area that hit no cell.
    if (isTouchTag(touch, TAB_LAYER, 1) || isTouchTag(touch, TAB_LAYER, 2)) {
        playOkSe();
        selectTab(isTouchTag(touch, TAB_LAYER, 2));
    }
}

void ProfileUnitDictionaryListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setLayerActive(LayerManager::LAYER_HEADER, true);
    changeFooterLayerActive(true);
    // The first time the scene appears, initialize has already drawn the lists. They are rebuilt
    // only on return from the dialog, which may have changed the sort or filter.
    if (!_dialogOpen) return;
    _dialogOpen = false;
    redrawList();
}

bool ProfileUnitDictionaryListScene::touchBackPressed() {
    // The cancel sound is left out after a choice, which has already played the OK sound.
    if (!_changed) playCancelSe();
    changeScene(getBackSceneID());
    return true;
}
