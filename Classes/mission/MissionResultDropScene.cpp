/*
 * Shows what a mission dropped: item and unit thumbnails appear one by one in scrolling grids,
 * then, during auto repeat, the drops may be sold before the scene slides out. initialize() builds
 * the grids hidden, and updateEvent() runs a state machine that reveals them; its NEXT_PUSH states
 * reveal the rest at once when the wait is cut short. _units and _boxUnits share one index, and
 * the sprite tags carry an index back to the touch code. setParamType() has to come before
 * initialize(), which reads the type it sets.
 */
#include "mission/MissionResultDropScene.h"

#include <algorithm>

#include "base/Log.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "mission/MissionResultDrops.h"
#include "player/ItemSortInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "protocol/request/ItemRequests.h"
#include "protocol/request/UnitRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "rules/UnitThumView.h"
#include "rules/UnitUtils.h"
#include "scene/UnitGetScreens.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayoutCheck.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using namespace engine;
using namespace mission_result;

namespace {

constexpr const char* kTag = "MissionResultDrop";
constexpr const char* kNoDropKey = "no_drop";
// longTouchItemThum has a case for each of these kinds; a kind added here without a case there
// opens no detail on a long touch.
constexpr int kItemKinds[] = {20, 21, 22, 23};
constexpr int kUnitKind = 10;
constexpr int kSlideOutLayers[] = {3, 12, 14, 13, 15, 16, 18};
constexpr int kClearedLayers[] = {12, 13, 14, 15, 16, 18, 20};
constexpr int kFrames = 10;
const Color3B kWhite(255, 255, 255);

bool repeating() { return MissionRepeatConfigInfo::shared()->getAutoRepeatFlg(); }

// Outside auto repeat a new unit gets its own screen; during it, only when the stop setting for
// new units is on.
bool presentsNewUnits() { return !repeating() || MissionRepeatConfigInfo::shared()->getNewUnitStopFlg(); }

// A control missing from the layout gives a 100 by 100 cell at the origin, so the grid code needs
// no null test of its own.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(0, 0, 100, 100); }

LayerScrollCreater::Type gridScroll() {
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
    return type;
}

}  // namespace

MissionResultDropScene::MissionResultDropScene() : MissionResultBaseScene(SCENE_ID) {
    setName("MissionResultDropScene");
}

MissionResultDropScene::~MissionResultDropScene() = default;

void MissionResultDropScene::setParamType(int type, bool boost) {
    // An unknown type falls back to showing both. The start state follows from the type: units
    // alone skip the item states and begin at UNIT_INIT.
    _type = type == UNITS_ONLY || type == ITEMS_ONLY ? type : ITEMS_AND_UNITS;
    _boost = boost;
    _state = _type == UNITS_ONLY ? UNIT_INIT : ITEM_INIT;
}

std::string MissionResultDropScene::getItemCacheKey(const UserItemInfo* item) {
    // With the kind: a potion and a sphere may share an id, and one key
    // would leave the first of them without its thumbnail and labels.
    if (!item) return "item_0";
    return "item_" + std::to_string(item->getItemKind()) + "_" + std::to_string(item->getItemId());
}

std::string MissionResultDropScene::getUnitCacheKey(const MissionResultDropSceneResultUnit* unit) {
    return "unit_" + (unit ? unit->userUnitID : std::string());
}

// ---------------------------------------------------------------- entry

void MissionResultDropScene::initialize() {
    MissionResultBaseScene::initialize();
    clearLayer(5, 69);
    // The layouts load before the lists are built, because the builders take every position from
    // the cached controls.
    loadLayout(COMMON_LAYOUT);
    loadLayout(LAYOUT);
    if (showsItems()) {
        setItemList();
        setItemList(ITEM_LAYER, ITEM_BAR_LAYER);
    }
    if (showsUnits()) {
        setUnitList();
        // Units alone take over the item grid's layers; beside items they have their own.
        // updateEvent and checkUnitTouch make the same choice from _type and must stay in
        // agreement with this one.
        const bool own = _type != UNITS_ONLY;
        setUnitList(own ? UNIT_LAYER : ITEM_LAYER, own ? UNIT_BAR_LAYER : ITEM_BAR_LAYER);
    }
    // The INIT states wait in layersSliding() until these layers have come to rest, so no
    // thumbnail appears on a moving grid.
    for (int layer : {12, 13, 14, 15}) slideInLayerFromRight(layer, 0.3f, 0);
    for (int layer : {TITLE_LAYER, LABEL_LAYER})
        if (GameLayer* l = getLayer(layer))
            l->startSlide(Vec2(-static_cast<float>(getScreenWidth()), 0), Vec2(0, 0), 0.3f, 0, 0, 1.0f);
    if (SpriteButton* next = getNextResultBg()) {
        next->setVisible(true);
        next->setIsEnable(true);
    }
    if (GameLayer* layer = getLayer(NEXT_BUTTON_LAYER))
        layer->startSlide(Vec2(static_cast<float>(getScreenWidth()), 0), Vec2(0, 0), 0.3f, 0.3f, 0, 1.0f);
    if (_boost) drawBoostInfo();
    ENGINE_LOGI(kTag, "%d items, %d units", static_cast<int>(_items.size()), static_cast<int>(_units.size()));
}

void MissionResultDropScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // Units alone sit in the item slot, so the item title's control carries the unit title there.
    // The unit control gets a title only when both grids are on screen.
    const char* frame = nullptr;
    if (control->name == "item_drop")
        frame = _type == UNITS_ONLY ? "c_label_orange24_acquisitionunit.png" : "c_label_orange24_acquisitionitem.png";
    else if (control->name == "unit_drop" && _type == ITEMS_AND_UNITS)
        frame = "c_label_orange24_acquisitionunit.png";
    if (!frame) return;
    if (GameSprite* title = GameSprite::createWithSpriteFrameName(frame))
        LayerManager::getInstance()->addSprite(TITLE_LAYER, title, control->rect.origin.x, control->rect.origin.y, 1);
}

void MissionResultDropScene::setItemList() {
    std::string text;
    // The four kinds are read as one text and merged afterwards, so the grid has one cell per
    // merged entry.
    for (int kind : kItemKinds) text += GameUtils::getMissionDropInfoWithCommonType(kind);
    _items.clear();
    for (const DropEntry& e : mergeDropItems(readDropEntries(text))) {
        // These objects belong to the scene and describe the drop: their count is the amount
        // gained in this mission, not what the player owns in total.
        auto item = adoptRef(new UserItemInfo());
        item->setItemKind(e.type);
        item->setItemId(e.id);
        item->setPossessionCnt(e.count);
        _items.pushBack(item.get());
    }
}

void MissionResultDropScene::showNoDropLabel(const char* control, const std::string& key, bool move) {
    const LayoutCache* at = getCacheLayout(control);
    StringLabel* label = getCacheStringLabel(key, control);
    // Works in two calls. The first for a key creates the label and leaves it hidden, while the
    // grid is being built; a later one finds it in the cache and shows it, sliding it in if asked.
    if (!label) {
        const Rect r = rectOf(at);
        label = setStringLabel(LABEL_LAYER, getText("MISSION_REWARD_NO_DROP"), r.origin.x, r.origin.y, kWhite, 5, 24, 1);
        if (!label) return;
        setCacheStringLabel(key, control, label);
        label->setVisible(false);
        return;
    }
    label->setVisible(true);
    if (move) moveActionLabel(label, 0.3f, true, 0);
}

void MissionResultDropScene::setItemList(int layer, int barLayer) {
    const Rect thum = rectOf(getCacheLayout("item_thum"));
    _itemViews.clear();
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        UserItemInfo* item = _items.at(i);
        const GridCell cell = dropGridCell(i, thum.origin.x, thum.origin.y, thum.size.width, thum.size.height);
        const std::string key = getItemCacheKey(item);
        // The tag is the base plus the index in _items, which is how checkItemTouch finds the item
        // under a finger.
        const GraphicUtils::SpriteList sprites = GraphicUtils::drawItemThumbnail(
            this, layer, 1, cell.x, cell.y, thum.size.width, thum.size.height, ITEM_TAG_BASE + i, key, item);
        RefVector<GameSprite> kept;
        for (GameSprite* s : sprites) {
            // Everything is drawn up front but hidden; showView() makes the sprites visible when
            // the item's turn comes, so the reveal itself has nothing to build.
            s->setVisible(false);
            kept.pushBack(s);
        }
        GetThumAnimeView* view = GetThumAnimeView::create(layer, cell.x + 1, cell.y + 1, kept);
        if (view) _itemViews.pushBack(view);
        // The name and the count come up with their thumbnail.
        if (StringLabelList* name = GraphicUtils::drawString(layer, ItemUtils::getItemName(item), cell.x,
                                                             cell.y + thum.size.height / 2 - 8, thum.size.width,
                                                             thum.size.height, kWhite, 5, 24, 0, false, false, 3)) {
            name->setVisible(false);
            // Written on the thumbnail's lower half, its count just below.
            for (engine::Node* line : name->getChildren()) line->addLayoutMarks(layout_marks::ON_PURPOSE);
            // Cached under the item's key because showItemLabels() gets only an index and has to
            // find both labels again from the item.
            setCacheStringLabelList(key, "item_name", name);
        }
        if (BitmapLabelEx* count = GameUtils::drawItemCntLabel(layer, 3, item->getPossessionCnt(), cell.x,
                                                                 cell.y + thum.size.height, thum.size.width,
                                                                 "font/common_num24_font.fnt", "font/common_num24_font.png")) {
            count->setVisible(false);
            setCacheBitmapLabelEx(key, "item_num", count);
        }
    }
    if (_items.empty()) {
        showNoDropLabel("non_item_label", kNoDropKey, false);
        setSkipRequested(true);
    }
    GameLayer* grid = getLayer(layer);
    const LayoutCache* area = getCacheLayout("scroll_area_i");
    const LayoutCache* bar = getCacheLayout("scroll_bar_i");
    const LayoutCache* clip = getCacheLayout("clip_area_i");
    // The player's scrolling stays off during the reveal, as scrollGrid() moves this same layer
    // row by row. UNIT_END turns it on. It is switched off once more after the scroll is built, so
    // the setting holds whatever the builder does to it.
    if (grid) grid->setVerticalScroll(false);
    if (grid && area && bar && clip) {
        const int rows = dropGridRows(static_cast<int>(_items.size()));
        // One gap is counted for each row, the last included, plus 10 at the bottom: three rows of
        // 100 with a gap of 20 would give 370.
        const int height = static_cast<int>(rows * thum.size.height + rows * DROP_GAP_Y + 10);
        LayerScrollCreater::CreateLayerScroll(grid, getLayer(barLayer), area->rect, bar->rect, clip->rect, height,
                                              gridScroll());
        grid->setVerticalScroll(false);
    }
}

// Pairs the mission's dropped unit ids with units in the player's box that still carry a new flag.
// Each match is an index into candidates, and both lists are filled in the same pass so that one
// index serves for the scene's copy and for the box unit.
void MissionResultDropScene::setUnitList() {
    _units.clear();
    _boxUnits.clear();
    std::vector<int> dropped;
    for (const DropEntry& e : readDropEntries(GameUtils::getMissionDropInfoWithCommonType(kUnitKind)))
        dropped.push_back(e.id);
    const UserUnitInfoList::Units candidates = UserUnitInfoList::shared()->getObjectWithAllNewFlg();
    std::vector<int> candidateIDs;
    // An empty entry still takes a place, as -1; leaving it out would shift the later indices away
    // from candidates.
    for (const UserUnitInfo* unit : candidates) candidateIDs.push_back(unit ? unit->getUnitID() : -1);
    for (int match : matchResultUnits(dropped, candidateIDs)) {
        if (match < 0) continue;  // not among the new box units: nothing to show
        UserUnitInfo* box = candidates[static_cast<size_t>(match)];
        auto unit = adoptRef(new MissionResultDropSceneResultUnit());
        unit->unitID = box->getUnitID();
        unit->userUnitID = box->getUserUnitID();
        unit->level = box->getUnitLv();
        // The flag has to be copied before the box's own is cleared below. presentUnit() decides
        // from the copy, while the cleared box flag marks the unit as already handled.
        unit->newFlag = box->getNewFlg();
        unit->imageType = box->getUnitImgType();
        box->setNewFlg(0);
        _units.pushBack(unit.get());
        _boxUnits.pushBack(box);
    }
}

void MissionResultDropScene::setUnitList(int layer, int barLayer) {
    const char* thumName = unitControl("unit_thum", "item_thum");
    const Rect thum = rectOf(getCacheLayout(thumName));
    _unitViews.clear();
    for (int i = 0; i < static_cast<int>(_units.size()); ++i) {
        const GridCell cell = dropGridCell(i, thum.origin.x, thum.origin.y, thum.size.width, thum.size.height);
        UnitGetThumAnimeView* view =
            UnitGetThumAnimeView::create(this, layer, cell.x + 1, cell.y + 1, _boxUnits.at(i));
        if (!view) continue;
        for (GameSprite* s : view->getSprites()) {
            s->setVisible(false);
            // Each sprite of a thumbnail gets the same tag, so a touch on whichever part leads to
            // the same unit.
            s->setTag(UNIT_TAG_BASE + i);
        }
        _unitViews.pushBack(view);
    }
    if (_units.empty()) showNoDropLabel(unitControl("non_unit_label", "non_item_label"), "no_unit_drop", false);
    GameLayer* grid = getLayer(layer);
    const LayoutCache* area = getCacheLayout(unitControl("scroll_area_u", "scroll_area_i"));
    const LayoutCache* bar = getCacheLayout(unitControl("scroll_bar_u", "scroll_bar_i"));
    const LayoutCache* clip = getCacheLayout(unitControl("clip_area_u", "clip_area_i"));
    if (grid) grid->setVerticalScroll(false);
    if (grid && area && bar && clip) {
        const int rows = dropGridRows(static_cast<int>(_units.size()));
        LayerScrollCreater::CreateLayerScroll(grid, getLayer(barLayer), area->rect, bar->rect, clip->rect,
                                              static_cast<int>(rows * (thum.size.height + DROP_GAP_Y)), gridScroll());
        grid->setVerticalScroll(false);
    }
}

// ---------------------------------------------------------------- appearance

bool MissionResultDropScene::appearTick() {
    // The delay scaling is applied anew at each call to what is left, so a change of pace takes
    // effect in the middle of a wait. With no scaling, a counter of 10 is through on the tenth
    // call.
    _counter = static_cast<int>(getDelayTime(static_cast<float>(_counter))) - 1;
    return _counter <= 0;
}

// Reveals one thumbnail, at once or with a fade. The result is false for an index without a view,
// and the callers then leave their shown counts alone.
bool MissionResultDropScene::showView(const engine::RefVector<GetThumAnimeView>& views, int i, bool immediate) {
    if (i < 0 || i >= static_cast<int>(views.size())) return false;
    GetThumAnimeView* view = views.at(i);
    for (GameSprite* s : view->getSprites()) {
        s->setVisible(true);
        if (immediate) {
            s->setOpacity(255);
        } else {
            s->setOpacity(0);
            s->runAction(FadeIn::create(getDelayTime(0.3f)));
        }
    }
    view->playAnime(immediate);
    return true;
}

void MissionResultDropScene::showItem(int i, bool immediate) {
    if (!showView(_itemViews, i, immediate)) return;
    ++_itemsShown;
    showItemLabels(i, immediate);
}

void MissionResultDropScene::showItemLabels(int i, bool immediate) {
    if (i < 0 || i >= static_cast<int>(_items.size())) return;
    const std::string key = getItemCacheKey(_items.at(i));
    auto reveal = [immediate, this](Node* label) {
        if (!label) return;
        // A fade still running would go on changing the opacity after a skip has set it to 255, so
        // it is stopped first.
        label->stopAllActions();
        label->setVisible(true);
        label->setOpacity(immediate ? 255 : 0);
        if (!immediate) label->runAction(FadeIn::create(getDelayTime(0.3f)));
    };
    reveal(getCacheStringLabelList(key, "item_name"));
    reveal(getCacheBitmapLabelEx(key, "item_num"));
}

void MissionResultDropScene::showUnit(int i, bool immediate) {
    if (showView(_unitViews, i, immediate)) ++_unitsShown;
}

bool MissionResultDropScene::presentUnit(int i) {
    MissionResultDropSceneResultUnit* unit = _units.at(i);
    if (unit->newFlag != NEW_UNIT_FLAG) return false;
    // Cleared before anything can return, so a unit is presented at most once, also when a skip
    // starts in the middle of the reveal and passes over it again.
    unit->newFlag = 0;
    setAutoAdvance(false);
    if (!presentsNewUnits()) return false;
    ++_presentations;
    GameScene* scene = UnitGetScreens::make(UnitGetScreens::Kind::Result, unit->unitID, DETAIL_LAYER);
    if (!scene) return false;
    // Set before the push: updateEvent() stands still while it is true, and onSceneInvisible()
    // keeps the layers for the way back. With no scene made it stays false, or the state machine
    // would never move again.
    _presentationPending = true;
    pushScene(scene);
    return true;
}

void MissionResultDropScene::scrollGrid(int layer, const char* thum, float duration) {
    GameLayer* grid = getLayer(layer);
    const LayoutCache* c = getCacheLayout(thum);
    if (!grid) return;
    // The distance is one row of the grid, the thumbnail's height and the gap, so the rows come to
    // rest where the previous ones stood.
    const float rowHeight = (c ? c->rect.size.height : 100) + DROP_GAP_Y;
    grid->stopAllActions();
    // UI y runs down; the engine's up: the grid moves up one row.
    grid->runAction(MoveBy::create(getDelayTime(duration), Vec2(0, rowHeight)));
}

bool MissionResultDropScene::layersSliding() const {
    for (int layer : {3, 12, 13, 14, 15, 16, 18})
        if (isSlideLayer(layer)) return true;
    return false;
}

void MissionResultDropScene::changeNextState() {
    // Indexed by the state's number, so the table and the numbering have to change together. Entry
    // 4 leads to 5 and 5 back to 2, a detour that returns to the loop it left; 17 leads to itself
    // and is left only by an explicit changeState().
    static const int next[] = {0, 2, 3, 6, 5, 2, 7, 8, 11, 10, 7, 12, 13, 14, 15, 16, 17, 17, 19, 19, 19};
    if (_state >= 1 && _state <= 20) _state = next[_state];
}

// Each call handles one state. A return before a state change means the same state is tried again
// next time, which is how the waits for slides, scrolls and counters work. While another screen
// lies on top nothing runs, so the reveal goes on from the same index afterwards.
void MissionResultDropScene::updateEvent() {
    MissionResultBaseScene::updateEvent();
    if (_presentationPending) return;
    const int itemGridLayer = ITEM_LAYER;
    const int unitGridLayer = _type == UNITS_ONLY ? ITEM_LAYER : UNIT_LAYER;
    const char* unitThum = unitControl("unit_thum", "item_thum");
    switch (_state) {
        case ITEM_INIT:
            if (layersSliding()) return;
            setAutoAdvance(repeating());
            _index = 0;
            _counter = kFrames;
            if (_items.empty()) showNoDropLabel("non_item_label", kNoDropKey, true);
            changeNextState();
            break;
        case ITEM_UPDATE: {
            const int count = static_cast<int>(_items.size());
            if (count == 0 || _index >= count) {
                _counter = kFrames;
                changeState(ITEM_END);
                return;
            }
            if (!appearTick()) return;
            // One scroll is due for each row past the second. With five columns, index 10 gives 10
            // / 5 - 1 = 1, so a scroll must have happened before it appears. _index is not raised
            // on this detour, and the spent counter lets the same item appear at once on return.
            if (dropGridScrollsBefore(_index, count) && _itemScrolls < _index / DROP_COLUMNS - 1) {
                changeState(ITEM_SCROLL_INIT);
                return;
            }
            showItem(_index, false);
            playSe(APPEAR_SOUND, true);
            _counter = kFrames;
            ++_index;
            break;
        }
        case ITEM_END:
            if (!appearTick()) return;
            _counter = kFrames;
            changeNextState();
            break;
        case ITEM_SCROLL_INIT:
            scrollGrid(itemGridLayer, "item_thum", 0.2f);
            ++_itemScrolls;
            changeNextState();
            break;
        case ITEM_SCROLL_LOOP:
            if (GameLayer* grid = getLayer(itemGridLayer))
                if (grid->getNumberOfRunningActions() > 0) return;
            changeNextState();
            break;
        case UNIT_INIT:
            if (layersSliding()) return;
            setAutoAdvance(repeating());
            _index = 0;
            _counter = static_cast<int>(getDelayTime(kFrames));
            // When no units were collected the label is shown here and the state falls through
            // UNIT_UPDATE straight to UNIT_END. If this is the first call for the key, the label
            // is only created and stays hidden.
            if (_units.empty()) showNoDropLabel(unitControl("non_unit_label", "non_item_label"), "no_unit_drop", true);
            changeNextState();
            break;
        case UNIT_UPDATE: {
            const int count = static_cast<int>(_units.size());
            if (count == 0 || _index >= count) {
                // presentUnit() turns auto advance off at a new unit; this gives it back its value
                // once the last one has been shown.
                setAutoAdvance(repeating());
                _counter = static_cast<int>(getDelayTime(kFrames));
                changeState(UNIT_END);
                return;
            }
            if (!appearTick()) return;
            if (dropGridScrollsBefore(_index, count) && _unitScrolls < _index / DROP_COLUMNS - 1) {
                changeState(UNIT_SCROLL_INIT);
                return;
            }
            // The index moves on before presentUnit() may push a screen, so the reveal resumes
            // with the next unit instead of showing this one twice.
            const int shown = _index++;
            showUnit(shown, false);
            playSe(APPEAR_SOUND, true);
            _counter = kFrames;
            presentUnit(shown);
            break;
        }
        case UNIT_END:
            // From 10 this returns eight times and goes on at the ninth call. The 5 set next is
            // for DROP_CONFIG, where the same test lets auto advance through at the fourth.
            if (--_counter >= 2) return;
            _counter = 5;
            // A tap that only hurried the reveal must not also close the result, so its request
            // ends here and DROP_CONFIG waits for a new one.
            setSkipRequested(false);
            for (int layer : {itemGridLayer, unitGridLayer})
                if (GameLayer* grid = getLayer(layer)) grid->setVerticalScroll(true);
            changeNextState();
            break;
        case UNIT_SCROLL_INIT:
            scrollGrid(unitGridLayer, unitThum, 0.2f);
            ++_unitScrolls;
            changeNextState();
            break;
        case UNIT_SCROLL_LOOP:
            if (GameLayer* grid = getLayer(unitGridLayer))
                if (grid->getNumberOfRunningActions() > 0) return;
            changeNextState();
            break;
        case UNIT_SELL:
            sellUnits();
            break;
        case ITEM_SELL:
            sellItems();
            break;
        case WAIT_UNIT_SELL:
        case WAIT_ITEM_SELL:
            // Left by the sale's reply (checkConnectResult). A reply in before
            // the first poll reads as "not connecting" here too, so only a
            // sale the request layer gave up on (no reply at all) goes on from
            // here, leaving the latest Zod as it was.
            if (!isConnecting()) changeNextState();
            break;
        case DROP_CONFIG:
            if (isAutoAdvance() && --_counter >= 2) return;
            // Long touches open details only while this is true, so they cannot interrupt the
            // reveal, a sale or the slide-out.
            _playerWaiting = true;
            if (!isSkipRequested() && !isAutoAdvance()) return;
            _playerWaiting = false;
            changeNextState();
            break;
        case SLIDE_OUT_INIT:
            for (int layer : kSlideOutLayers) slideOutLayer(layer);
            changeNextState();
            break;
        case SLIDE_OUT_UPDATE:
            if (layersSliding() || isChangePending()) return;
            if (_boost) setBoostInfoVisible(false);
            // State 0 has no case and changeNextState() leaves it alone, so the scene change is
            // asked for once and not again on later calls.
            changeState(0);
            if (_nextSceneID == -1) changeNextScenes(SCENE_ID);
            else changeScene(_nextSceneID);
            break;
        // Finishes the item grid in one call: running fades are ended, each thumbnail and its
        // labels are set to full opacity, and the grid is put at its final offset. Thumbnails
        // already on screen are treated the same, which does them no harm.
        case NEXT_PUSH_ITEM: {
            for (int i = 0; i < static_cast<int>(_itemViews.size()); ++i) {
                GetThumAnimeView* view = _itemViews.at(i);
                for (GameSprite* s : view->getSprites()) {
                    s->stopAllActions();
                    s->setVisible(true);
                    s->setOpacity(255);
                }
                view->playAnime(true);
                showItemLabels(i, true);
            }
            _itemsShown = static_cast<int>(_itemViews.size());
            const int count = static_cast<int>(_items.size());
            if (count > 10)
                if (GameLayer* grid = getLayer(itemGridLayer)) {
                    // A scroll still under way would move the grid off the offset set below.
                    grid->stopAllActions();
                    const Rect thum = rectOf(getCacheLayout("item_thum"));
                    grid->setPositionY(dropGridSkippedOffset(count, thum.size.height));
                }
            if (_items.empty() && showsItems()) showNoDropLabel("non_item_label", kNoDropKey, false);
            if (showsUnits()) {
                changeState(NEXT_PUSH_UNIT);
            } else {
                finishSkip();
            }
            break;
        }
        // Goes through the units left in one call, but breaks off at each new one so that it can
        // have its own screen. With a new unit at index 3, _index is set back to 3,
        // NEXT_PUSH_UNIT_NEW takes it and raises _index to 4, and this loop resumes from there.
        case NEXT_PUSH_UNIT: {
            const int count = static_cast<int>(_units.size());
            while (_index < count) {
                const int i = _index++;
                if (dropGridScrollsBefore(i, count) && _unitScrolls < i / DROP_COLUMNS - 1) {
                    scrollGrid(unitGridLayer, unitThum, 0.1f);
                    ++_unitScrolls;
                }
                // Units the normal reveal has already brought up are not animated or counted a
                // second time.
                if (i >= _unitsShown) showUnit(i, true);
                if (_units.at(i)->newFlag == NEW_UNIT_FLAG) {
                    changeState(NEXT_PUSH_UNIT_NEW);
                    _index = i;
                    return;
                }
            }
            if (_units.empty()) showNoDropLabel(unitControl("non_unit_label", "non_item_label"), "no_unit_drop", false);
            finishSkip();
            break;
        }
        case NEXT_PUSH_UNIT_NEW: {
            const int i = _index++;
            // The state is changed before the screen is pushed, so on return the loop carries on.
            // presentUnit() clears the flag, which keeps the loop from stopping at this unit
            // again.
            changeState(NEXT_PUSH_UNIT);
            presentUnit(i);
            break;
        }
        default:
            break;
    }
}

// The next button means leaving: it goes straight to DROP_CONFIG with a skip request that carries
// it through, past UNIT_END and the sales. A tap elsewhere only ends the reveal, so it takes the
// normal way by UNIT_END.
void MissionResultDropScene::finishSkip() {
    _index = 0;
    if (_nextButton) {
        _nextButton = false;
        setSkipRequested(true);
        changeState(DROP_CONFIG);
    } else {
        _counter = static_cast<int>(getDelayTime(kFrames));
        changeState(UNIT_END);
    }
}

// ---------------------------------------------------------------- sales during repetition

void MissionResultDropScene::sellUnits() {
    // Setting 0 or below sells nothing, 2 sells what passes the player's filters, and other values
    // sell all the dropped units. With nothing left to sell, the item sale follows directly.
    const MissionRepeatConfigInfo* config = MissionRepeatConfigInfo::shared();
    if (!repeating() || config->getSellUnit() <= 0) {
        changeState(ITEM_SELL);
        return;
    }
    // The units are looked up again by their own id, since one may have left the box since the
    // grid was built; those not found are dropped from the sale.
    RefVector<UserUnitInfo> still;
    for (int i = 0; i < static_cast<int>(_units.size()); ++i)
        if (UserUnitInfo* box = UserUnitInfoList::shared()->getListObjectWithUserUnitID(_units.at(i)->userUnitID))
            still.pushBack(box);
    const int functionType = UserState::shared()->getFunctionType();
    if (config->getSellUnit() == 2 && !still.empty()) {
        UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
        // The filter call takes only the list, so the player's choices go into the shared sort
        // info beforehand.
        for (const auto& [id, on] : config->getSellUnitFilters()) sort->setFilterState(id, on);
        still = GameUtils::revertToUserUnitInfo(
            UnitUtils::filterUnitStatusList(GameUtils::convertToUnitStatusInfo(still, functionType)));
    }
    if (still.empty()) {
        changeState(ITEM_SELL);
        return;
    }
    auto* request = new UnitSellRequest();
    request->addResult(std::vector<UserUnitInfo*>(still.begin(), still.end()));
    request->setAutoRepeatParam(UserState::shared()->getLastMissionID(), functionType);
    ENGINE_LOGI(kTag, "selling %d dropped units", static_cast<int>(still.size()));
    // The wait state comes before the request, because checkConnectResult() ignores a reply that
    // arrives in another state.
    changeState(WAIT_UNIT_SELL);
    accessPhp(request);
}

// Follows the same settings as the unit sale, but works on the scene's own entries, whose counts
// are the dropped amounts. Without a sale it goes to DROP_CONFIG.
void MissionResultDropScene::sellItems() {
    const MissionRepeatConfigInfo* config = MissionRepeatConfigInfo::shared();
    if (!repeating() || config->getSellItem() <= 0 || _items.empty()) {
        changeState(DROP_CONFIG);
        return;
    }
    std::vector<UserItemInfo*> items(_items.begin(), _items.end());
    if (config->getSellItem() == 2) {
        ItemSortInfo* sort = ItemSortInfo::shared();
        for (const auto& [id, on] : config->getSellItemFilters()) sort->setFilterState(id, on);
        items = ItemUtils::filterItemList(items);
    }
    if (items.empty()) {
        changeState(DROP_CONFIG);
        return;
    }
    auto* request = new ItemSellRequest();
    for (const UserItemInfo* item : items) request->addRequestList(item);
    request->setAutoRepeatParam(UserState::shared()->getLastMissionID(), UserState::shared()->getFunctionType());
    changeState(WAIT_ITEM_SELL);
    accessPhp(request);
}

bool MissionResultDropScene::checkConnectResult() {
    if (_state == WAIT_UNIT_SELL || _state == WAIT_ITEM_SELL) {
        // The sale has changed the player's Zod, so the reward record takes the new value before
        // the state moves on. Replies in other states change nothing here.
        MissionRewardInfo::shared()->setLaetestZod(UserPointInfoList::shared()->getZod());
        changeNextState();
    }
    return true;
}

// ---------------------------------------------------------------- touches

int MissionResultDropScene::checkItemTouch(Touch* touch) {
    // The item layer holds the unit thumbnails in this mode, so there is no item to find.
    if (_type == UNITS_ONLY) return -1;
    for (int i = 0; i < static_cast<int>(_items.size()); ++i)
        if (isTouchTag(touch, ITEM_LAYER, ITEM_TAG_BASE + i)) return i;
    return -1;
}

int MissionResultDropScene::checkUnitTouch(Touch* touch) {
    const int layer = _type == UNITS_ONLY ? ITEM_LAYER : UNIT_LAYER;
    for (int i = 0; i < static_cast<int>(_units.size()); ++i)
        if (isTouchTag(touch, layer, UNIT_TAG_BASE + i)) return i;
    return -1;
}

bool MissionResultDropScene::onTouchBegan(Touch* touch, Event* event) {
    // Refused while the next button is still sliding, so a press cannot land on a button that is
    // not yet in place.
    if (isSlideLayer(NEXT_BUTTON_LAYER)) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

// Tests run from the most specific target to the least: cancelling the repetition, the next
// button, then the rest of the touch area. Up to UNIT_UPDATE a touch hurries the reveal; this
// comparison relies on the reveal states having the lowest numbers.
void MissionResultDropScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    const LayoutCache* area = getCacheLayout(TOUCH_RECT);
    if (!touch || !area || !area->rect.containsPoint(touch->getLocationInView())) return;
    if (isTouchTag(touch, CANCEL_REPEAT_LAYER, CANCEL_REPEAT_TAG)) {
        pushRepeatCancelCheck();
        return;
    }
    if (isTouchTag(touch, NEXT_BUTTON_LAYER, NEXT_BUTTON_TAG)) {
        playOkSe();
        setSkipRequested(true);
        _nextButton = true;
        if (_state <= UNIT_UPDATE) pushNextResultButton();
        return;
    }
    // A touch that ends on a thumbnail asks for no skip, so letting go after looking at a drop
    // does not close the result.
    if (checkItemTouch(touch) < 0 && checkUnitTouch(touch) < 0) {
        playOkSe();
        setSkipRequested(true);
    }
    if (_state <= UNIT_UPDATE) pushNextResultButton();
    else if (_state != DROP_CONFIG) setAutoAdvance(true);
}

bool MissionResultDropScene::touchBackPressed() {
    setSkipRequested(true);
    // During the reveal the back key only hurries it, as a tap does. Afterwards it counts as the
    // next button.
    if (_state > UNIT_UPDATE) {
        playOkSe();
        _nextButton = true;
    }
    if (_state <= UNIT_UPDATE) pushNextResultButton();
    return true;
}

void MissionResultDropScene::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

bool MissionResultDropScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!_playerWaiting || !touch) return false;
    const LayoutCache* items = getCacheLayout("scroll_area_i");
    // Items are tested first and the branch ends here even without a hit. Units alone use this
    // same area, so they must pass on to the test below.
    if (_type != UNITS_ONLY && items && items->rect.containsPoint(touch->getLocationInView())) {
        const int index = checkItemTouch(touch);
        if (index >= 0) longTouchItemThum(index);
        return index >= 0;
    }
    const LayoutCache* units = getCacheLayout(unitControl("scroll_area_u", "scroll_area_i"));
    if (units && units->rect.containsPoint(touch->getLocationInView())) {
        const int index = checkUnitTouch(touch);
        if (index >= 0) longTouchUnitThum(index);
        return index >= 0;
    }
    return false;
}

void MissionResultDropScene::longTouchItemThum(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    const UserItemInfo* item = _items.at(index);
    const ItemBaseMst* record = nullptr;
    // Each kind has its own table and ids may repeat between them, so the kind has to choose where
    // the id is looked up.
    switch (item->getItemKind()) {
        case 20: record = ItemMstList::shared()->getObject(item->getItemId()); break;
        case 21: record = SphereItemMstList::shared()->getObject(item->getItemId()); break;
        case 22: record = ElementItemMstList::shared()->getObject(item->getItemId()); break;
        case 23: record = ImportantItemMstList::shared()->getObject(item->getItemId()); break;
        default: break;
    }
    if (!record) return;
    // Set only once a record is found; without a pushed screen to come back from, nothing would
    // clear it and updateEvent() would stay stopped.
    _presentationPending = true;
    pushItemDetailScene(DETAIL_LAYER, record);
}

void MissionResultDropScene::longTouchUnitThum(int index) {
    if (index < 0 || index >= static_cast<int>(_units.size())) return;
    const MissionResultDropSceneResultUnit* unit = _units.at(index);
    UserUnitInfo* box = UserUnitInfoList::shared()->getListObjectWithUserUnitID(unit->userUnitID);
    // A sold, fused or levelled unit is no longer the one shown.
    if (!box || box->getUnitID() != unit->unitID || box->getUnitLv() != unit->level) return;
    _presentationPending = true;
    pushUnitDetailSlideFooterScene(DETAIL_LAYER, box, 1, true, 1);
}

// ---------------------------------------------------------------- visibility

void MissionResultDropScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    // Coming back from a detail or new unit screen ends the pause, and updateEvent() takes up the
    // state it was in.
    _presentationPending = false;
    if (!isInitialized())
        for (int layer : kClearedLayers) clearLayer(layer);
}

void MissionResultDropScene::onSceneInvisible() {
    MissionResultBaseScene::onSceneInvisible();
    // The scene is only covered by a screen it pushed itself and will be seen again, so its grids
    // have to stay. On a real departure the layers are emptied.
    if (_presentationPending) return;
    for (int layer : kClearedLayers) clearLayer(layer);
}
