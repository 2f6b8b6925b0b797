/*
 * Lists the player's spheres and puts them on or takes them off one unit. The store is filtered
 * and sorted into _spheres, and the first rows are drawn at once, the rest batch by batch in
 * updateEvent. A row's index gives its position and touch tags, while its nodes are cached by
 * sphere id, so a new order must go through hideDrawnRows first. Equip changes write the unit's
 * slots and the _wearers map together, queue a request and collect the spheres in _changed, whose
 * rows updateEvent refreshes. setParam has to name the unit before the scene is pushed.
 */
#include "unit/UnitEqpSphereSelectScene.h"

#include <algorithm>

#include "scene/FooterFit.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "constants/ViewMessages.h"
#include "core/Touch.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/SphereSortInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/ExplainView.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "rules/SearchUtils.h"
#include "rules/SkillUtils.h"
#include "rules/SphereUtils.h"
#include "scene/SearchNameScene.h"
#include "scene/SpherePages.h"
#include "scene/UnitDetailStepScene.h"
#include "nodes/SpriteBatchNode.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ListControlViews.h"
#include "ui/ScaleGameSprite.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/UICacheList.h"
#include "scene/SortFilterButtons.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UnitEqpSphereSelectScene";
// hideDrawnRows cuts this prefix off a row key to get the sphere id back, so every row key must
// start with it.
const std::string kRowPrefix = "sphere_";
constexpr const char* kRemoveGroup = "remove_btn";
constexpr const char* kNoneGroup = "none_sphere";
constexpr float kSortButtonX = 464;
constexpr float kRemoveButtonX = 548;
constexpr float kButtonY = 170;
constexpr int kThumbZ = 1;
constexpr int kIconZ = 10;
constexpr int kWearerZ = 100;
constexpr int kBadgeZ = 103;
constexpr int kNameFontSize = 22;
constexpr int kNoneFontSize = 24;
constexpr int kDescViewAlign = 4;
constexpr int kDescViewFontSize = 20;
constexpr int kDetailLayer = 73;
const Color3B kNameColour(255, 255, 255);
const Color3B kLineColour(120, 110, 90);
const Color3B kNoneColour(255, 255, 255);

// A control missing from the layout gives an empty rectangle, so drawing goes on at the origin
// with size 0 instead of failing.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

// The range is half open: THUMB_TAG_BASE itself counts as a row tag, REMOVE_BUTTON_TAG and
// everything above it do not.
bool isRowTag(int tag) {
    return tag >= UnitEqpSphereSelectScene::THUMB_TAG_BASE && tag < UnitEqpSphereSelectScene::REMOVE_BUTTON_TAG;
}

}  // namespace

// Scenes autorelease themselves when built.
UnitEqpSphereSelectScene::UnitEqpSphereSelectScene() : GameScene(SUB_HEADER_LAYER) {
    setName("UnitEqpSphereSelectScene");
    setMySceneID(SCENE_ID);
    // Starting values only: with an empty id there is no unit, and taps on the equip controls are
    // ignored until setParam names one.
    setParam("", 2, 1);
}

UnitEqpSphereSelectScene::~UnitEqpSphereSelectScene() = default;

// The function type selects which set of equipment is read and written throughout, and the layer
// base decides which layers of the screen below are hidden, so both must be settled before
// anything is drawn. The slot choice goes back to 0, meaning that no particular slot was asked
// for.
void UnitEqpSphereSelectScene::setParam(const std::string& userUnitId, int layerBase, int functionType) {
    _unit = userUnitId.empty() ? nullptr : UserUnitInfoList::shared()->getObjectWithUserUnitID(userUnitId);
    _layerBase = layerBase;
    _functionType = functionType;
    _selectSlot = 0;
}

// ---------------------------------------------------------------- stages

void UnitEqpSphereSelectScene::loadFiles() {
    GameUtils::groupBindCpkAsync("item", false);
    GameUtils::groupBindCpkAsync("unit", false);
    // The two binds run asynchronously, so the wait has to come before the sprite sheet is loaded.
    GameUtils::groupBindWait();
    loadSpriteFrame("item.plist", "item.png");
}

void UnitEqpSphereSelectScene::initialize() {
    clearLayer(getMessageLayer(), getUiLayer());
    SphereSortInfo* sort = SphereSortInfo::shared();
    sort->setHomeTypeHeroine(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    sort->getFlgWithSceneID(SCENE_ID);
    // Taken after the calls on the shared sort settings, so that it holds the settings the first
    // list is built with; onSceneVisible later looks for changes against it.
    _snapshot = takeSortSnapshot();
    loadLayout(LAYOUT_LIST);
    loadLayoutSetOffset(LAYOUT_THUM, "unit_thum");
    // Laid for the tall design: on a shorter one the list ends at its footer.
    endControlsAt(*this, footerTop(), {"scroll_area", "clip_area", "scroll_bar"});
    if (!getCacheLayout("frame_area")) ENGINE_LOGW(kTag, "no frame_area in %s: the rows lie on one another", LAYOUT_LIST);

    SpriteButton* remove = SpriteButton::createWithSpriteFrameName(
        getUiLayer(), kRemoveButtonX, kButtonY, REMOVE_BUTTON_TAG, "btn_square_sub1.png",
        "btn_square_sub_label_remove.png", "btn_square_sub2.png", "btn_square_sub_label_remove.png");
    if (remove) setCacheSpriteButton(kRemoveGroup, "remove", remove);

    _resetView = SubHeaderResetButtonView::create(getUiLayer());
    if (_resetView) {
        addChild(_resetView);
        _resetView->setViewPosition(kSortButtonX, kButtonY);
        // Hidden until a search has run, because it sits at the same place as the sort button.
        _resetView->setViewVisible(false);
    }
    _resetShown = false;
    addCustomEvent(VIEW_MSG_SEARCH_NAME_TOUCH);

    // The order matters: the scroll range and the rows are worked out from the list's size, and
    // updateDisp goes over the rows already drawn. _initDone comes last, since updateEvent and
    // onSceneVisible leave the list alone until it is set.
    createSphereList();
    updateScrollInfo();
    drawSphereList(0, FIRST_ROWS);
    updateDisp();
    updateSortFilterBtn();
    _initDone = true;
}

void UnitEqpSphereSelectScene::initSubHeader() {
    // The old icon clears the sub-header layer when it is destroyed, so it has to go before the
    // new header is drawn there.
    removeSearchIcon();
    GameScene::initSubHeader();
    setSubHeaderUp(getText("UNIT_EQUIP_SPHERE_SELECT_TITLE"));
    // Counts what the player owns, not what is listed, so a filter or a search does not change the
    // number.
    const int count = static_cast<int>(UserSphereInfoList::shared()->getSummonerFunctionUserSphereInfoList().size());
    setSubHeaderPossessionLeftJustified("txt_possessionnumber_s.png", count,
                                        UserTeamInfo::shared()->getMaxSphereItemCnt(), 2, 125);
    // Made again each time: the sub-header layer was cleared under it.
    _searchIcon = SearchIconView::create(GetSubHeaderLayerID());
    if (_searchIcon) addChild(_searchIcon);
}

// Several spheres changed by one tap are refreshed together here, once, before the next batch of
// rows is drawn. No batch is drawn during a slide. With 12 rows drawn and a batch of 4, rows 12 to
// 15 would come next.
void UnitEqpSphereSelectScene::updateEvent() {
    if (!_initDone) return;
    if (_refreshRows) refreshChangedRows();
    if (_allDrawn || isSlideLayer()) return;
    drawSphereList(_drawnRows, ROWS_PER_FRAME);
}

void UnitEqpSphereSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // These layers belong to the screen below. With a base of 6, as the unit list passes, layers 2
    // to 6 are switched off while this scene is in front.
    setLayerActive(2, _layerBase, false);
    setLayerVisible(2, _layerBase, false);
    setLayerActive(getMessageLayer(), getUiLayer(), true);
    setLayerVisible(getMessageLayer(), getUiLayer(), true);
    if (!_initDone) return;
    // Only a return from the sphere's own page or from the sort page can lead to a rebuild. A
    // sphere page that left the favourite mark as it was ends here without one, which keeps the
    // rows and the scroll position.
    if (_detailOpen) {
        _detailOpen = false;
        UserSphereInfo* sphere = UserSphereInfoList::shared()->getObjectWithUserSphereId(_detailSphereId);
        // Copied because the member is cleared on the next line and the log message still needs
        // the id.
        const std::string id = _detailSphereId;
        _detailSphereId.clear();
        // A sphere that went while its page was open has nothing to compare:
        // the list no longer matches the store, so it is built again.
        if (sphere && sphere->getFavorite() == _detailFavorite && !_sortFilterOpened) return;
        if (!sphere) ENGINE_LOGI(kTag, "sphere %s went while its page was open: the list is built again", id.c_str());
    } else if (!_sortFilterOpened) {
        // The first showing and a return from the search or the unit page end here. Search results
        // arrive through doCustomEvent instead.
        return;
    }
    _sortFilterOpened = false;
    updateSortFilterBtn();
    // The list goes back to its top only when the sort or filter settings differ. After a mere
    // favourite change the player stays at the same place.
    if (isChangeSortFilterSettings()) {
        _snapshot = takeSortSnapshot();
        if (GameLayer* list = getLayer(getListLayer())) list->setScrollPosition(Vec2(0, 0));
    }
    redrawSphereList();
}

void UnitEqpSphereSelectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Its destructor clears the sub-header layer: it goes now, before the
    // screen below draws its own sub-header there.
    removeSearchIcon();
    // Gives the screen below its layers back, which onSceneVisible had switched off.
    setLayerActive(2, getMessageLayer(), true);
    setLayerVisible(2, getMessageLayer(), true);
    if (_leaving) {
        clearLayer(getMessageLayer(), getUiLayer());
        return;
    }
    // A page over this one: the list stays drawn (a return may redraw
    // nothing) but takes no touches.
    setLayerActive(getListLayer(), getUiLayer(), false);
}

bool UnitEqpSphereSelectScene::touchBackPressed() {
    playCancelSe();
    // Set before the pop, because onSceneInvisible reads it to tell the final exit, where the
    // layers are cleared, from a page laid over this scene, where the rows must stay drawn.
    _leaving = true;
    popScene();
    return true;
}

void UnitEqpSphereSelectScene::removeSearchIcon() {
    if (!_searchIcon) return;
    _searchIcon->removeFromParent();
    _searchIcon = nullptr;
}

// ---------------------------------------------------------------- the list

const SphereItemMst* UnitEqpSphereSelectScene::masterOfItem(int itemId) {
    // An item id of 0 means an empty slot, so only positive ids are looked up. Callers have to
    // expect null.
    return itemId > 0 ? SphereItemMstList::shared()->getObject(itemId) : nullptr;
}

const SphereItemMst* UnitEqpSphereSelectScene::masterOf(const UserSphereInfo* sphere) {
    return sphere ? masterOfItem(sphere->getSphereId()) : nullptr;
}

UserSphereInfo* UnitEqpSphereSelectScene::sphereAt(int index) const {
    // Any index outside the list gives null, which includes the -1 that _pendingRow holds when no
    // answer is awaited. The callers rely on this instead of checking the range themselves.
    if (index < 0 || index >= static_cast<int>(_spheres.size())) return nullptr;
    return _spheres.at(static_cast<size_t>(index));
}

// Walks the list from the start and gives -1 for a sphere that a filter or a search has left out,
// so a worn sphere does not necessarily have a row.
int UnitEqpSphereSelectScene::getSphereIndex(const std::string& userSphereId) const {
    for (size_t i = 0; i < _spheres.size(); ++i)
        if (_spheres.at(i)->getUserSphereId() == userSphereId) return static_cast<int>(i);
    return -1;
}

// Built from the sphere's id and not from its index, so a sphere that moves to another row after
// sorting finds its cached nodes again.
std::string UnitEqpSphereSelectScene::rowKey(const UserSphereInfo* sphere) const {
    return kRowPrefix + sphere->getUserSphereId();
}

void UnitEqpSphereSelectScene::createSphereList() {
    const UserSphereInfoList::Spheres all = UserSphereInfoList::shared()->getSummonerFunctionUserSphereInfoList();
    // Taken before the filter is applied: a filter that matches nothing leaves an empty list, but
    // does not bring up the message that the player has no spheres.
    _noSpheres = all.empty();
    _spheres.clear();
    for (UserSphereInfo* sphere : ItemUtils::sortSphereList(ItemUtils::filterSphereList(all))) _spheres.pushBack(sphere);
    rebuildWearerMap();
}

// Turns the equipment records around, from unit to spheres into sphere to unit. A unit 5 holding
// "17", "" and "23" gives 17 -> 5 and 23 -> 5. Units no longer in the store are passed over, so
// their spheres count as free. Filtered-out spheres are in the map too.
void UnitEqpSphereSelectScene::rebuildWearerMap() {
    _wearers.clear();
    const RefMap<std::string, UserUnitEquipInfo> equips =
        UserUnitEquipInfoList::shared()->getListFuncType(_functionType);
    UserUnitInfoList* units = UserUnitInfoList::shared();
    for (const auto& entry : equips) {
        const std::string& unitId = entry.first;
        if (!units->getObjectWithUserUnitID(unitId)) continue;
        for (const std::string& sphereId : entry.second->getSphereIDList()) {
            if (!sphereId.empty()) _wearers[sphereId] = unitId;
        }
    }
}

float UnitEqpSphereSelectScene::getRowHeight() const { return rectOf(getCacheLayout("frame_area")).size.height; }

// Both ends are clamped to the list. With 23 spheres, a start of 20 and a count of 5, rows 20 to
// 22 are drawn and the list is complete. An empty list is complete at once. Completion calls
// updateScrollInfo again, which is what makes the scroll bar touchable.
void UnitEqpSphereSelectScene::drawSphereList(int start, int count) {
    const int size = static_cast<int>(_spheres.size());
    const int end = std::min(start + count, size);
    for (int i = std::max(start, 0); i < end; ++i) drawSphereInfo(i);
    _drawnRows = std::max(_drawnRows, end);
    if (_drawnRows >= size && !_allDrawn) {
        _allDrawn = true;
        updateScrollInfo();
    }
}

// Builds a row the first time its sphere is drawn and afterwards only moves and shows the cached
// nodes. Everything is shifted down by index times row height, so row 3 with a height of 110 lies
// 330 below the layout's position.
void UnitEqpSphereSelectScene::drawSphereInfo(int index) {
    UserSphereInfo* sphere = sphereAt(index);
    if (!sphere) return;
    // May be null for an item the master list does not know. The row is still drawn, with an empty
    // name, no description, and rarity and type 0.
    const SphereItemMst* mst = masterOf(sphere);
    const std::string key = rowKey(sphere);
    // Kept once; the set answers without a walk, which 500 rows would make quadratic.
    if (_drawnKeySet.insert(key).second) _drawnKeys.push_back(key);
    const int layer = getListLayer();
    const float dy = static_cast<float>(index) * getRowHeight();
    UICacheList* cache = getUICacheList();
    cache->setIsVisible(key, true);

    const Rect frameAt = rectOf(getCacheLayout("sphere_frame"));
    auto frame = _rowFrames.find(key);
    // The frame and the description are kept in maps of their own, outside the UI cache, so hiding
    // or showing the row's cache group does not reach them and each needs its own setVisible.
    if (frame == _rowFrames.end()) {
        CScale9GameSprite* window = CScale9GameSprite::createSystemWindow(frameAt.size);
        if (window) {
            LayerManager::getInstance()->addChild(layer, 0, window);
            frame = _rowFrames.emplace(key, RefPtr<Node>(window)).first;
        }
    }
    if (frame != _rowFrames.end()) {
        if (auto* window = dynamic_cast<CScale9GameSprite*>(frame->second.get()))
            window->setPositionUI(frameAt.origin.x, frameAt.origin.y + dy);
        frame->second->setVisible(true);
    }

    const Rect thum = rectOf(getCacheLayout("sphere_thum"));
    const float tx = thum.origin.x, ty = thum.origin.y + dy, tw = thum.size.width, th = thum.size.height;
    // The tag is the base plus the row index; onTouchLong tests the same sum to find out which row
    // was pressed.
    GraphicUtils::drawItemThumbnail(this, layer, kThumbZ, tx, ty, tw, th, THUMB_TAG_BASE + index, key, mst);
    GraphicUtils::setRareIcon(this, key, layer, kIconZ, mst ? mst->getRare() : 0, tx, ty, tw, th, true);
    GraphicUtils::setFavoIcon(this, key, layer, kIconZ, sphere->getFavorite() != 0, tx, ty, tw, th);

    const Rect icon = rectOf(getCacheLayout("sphere_icon"));
    GraphicUtils::drawSphereIcon(this, layer, icon.origin.x, icon.origin.y + dy, key, "type_icon",
                                 mst ? mst->getSphereType() : 0, kIconZ);

    const Rect nameAt = rectOf(getCacheLayout("sphere_name"));
    if (StringLabel* name = getCacheStringLabel(layer, key, "name", mst ? mst->getName() : std::string(), kNameColour,
                                                0, kNameFontSize)) {
        name->setAnchorPoint(Vec2(0, 1));
        name->setPosition(CommonUtils::convertPosition(layer, nameAt.origin.x, nameAt.origin.y + dy));
    }

    const Rect descAt = rectOf(getCacheLayout("sphere_desc"));
    auto desc = _descViews.find(key);
    if (desc == _descViews.end()) {
        // The text depends only on the sphere's master data, so it is made once and merely moved
        // when the row changes place.
        const SkillUtils::DescList lines = mst ? SkillUtils::getSphereSkillInfoList(mst) : SkillUtils::DescList();
        if (ExplainView* view = ExplainView::create(layer, descAt.origin.x, descAt.origin.y + dy, descAt.size.width,
                                                    descAt.size.height, lines, kDescViewAlign, kDescViewFontSize)) {
            addChild(view);
            desc = _descViews.emplace(key, RefPtr<ExplainView>(view)).first;
        }
    } else {
        desc->second->updateView(descAt.origin.x, descAt.origin.y + dy);
    }
    if (desc != _descViews.end()) desc->second->setVisible(true);

    const Rect line = rectOf(getCacheLayout("frame_division_line"));
    // Cached under the row's key, so it is shown and hidden along with that group.
    GameSprite* division = getCacheSprite(key, "division_line");
    if (!division) {
        division = GraphicUtils::fillRect(layer, line.origin.x, line.origin.y + dy, line.size.width, line.size.height,
                                          kLineColour, kThumbZ, 255);
        if (division) setCacheSprite(key, "division_line", division);
    } else {
        division->setPositionUI(line.origin.x, line.origin.y + dy);
    }
    updateEquipBtn(index);
}

// Brings the changeable part of a row up to date: the equip button with its label when the sphere
// is free, or the wearer's thumbnail when a unit has it. It reads _wearers, so that map must be
// right before the call.
void UnitEqpSphereSelectScene::updateEquipBtn(int index) {
    UserSphereInfo* sphere = sphereAt(index);
    if (!sphere) return;
    const int layer = getListLayer();
    const float dy = static_cast<float>(index) * getRowHeight();
    const std::string& sphereId = sphere->getUserSphereId();
    const auto wearer = _wearers.find(sphereId);
    const bool worn = wearer != _wearers.end();

    const std::string btnKey = "sphere_btn_" + sphereId;
    const Rect at = rectOf(getCacheLayout("eqp_btn"));
    GameSprite* button = getCacheSprite(btnKey, "btn");
    // The assignment inside the condition is meant: a button is made only when none is cached, and
    // if the sprite cannot be made the pointer stays null and the steps below are skipped.
    if (!button && (button = GameSprite::createWithSpriteFrameName("btn_square_middle1.png"))) {
        button->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(layer, button, at.origin.x, at.origin.y + dy, kIconZ);
        setCacheSprite(btnKey, "btn", button);
    }
    GameSprite* label = getCacheSprite(btnKey, "label");
    if (!label && (label = GameSprite::createWithSpriteFrameName("btn_square_middle_label_equipment.png"))) {
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        LayerManager::getInstance()->addSprite(layer, label, at.getMidX(), at.getMidY() + dy, kIconZ + 1);
        setCacheSprite(btnKey, "label", label);
    }
    // Hidden while worn, but still the row's touch target.
    if (button) {
        // Set on every call, because a cached button may come back at a different index after a
        // rebuild and its tag must name the present row.
        button->setTag(EQUIP_TAG_BASE + index);
        button->setPositionUI(at.origin.x, at.origin.y + dy);
        button->setVisible(!worn);
    }
    if (label) {
        label->setPositionUI(at.getMidX(), at.getMidY() + dy);
        label->setVisible(!worn);
    }

    const auto shown = _wearerKeys.find(sphereId);
    // The key holds both ids, so each pairing of sphere and unit has its own cached thumbnail.
    // Sphere 17 on unit 5 gives "sphere_17_5", and after a move to unit 8 "sphere_17_8". An empty
    // key stands for no wearer.
    const std::string wearerKey = worn ? "sphere_" + sphereId + "_" + wearer->second : std::string();
    // The wearer changed or is gone: the old thumbnail is hidden and its sprites lose their tag,
    // so that a long press does not find the former wearer.
    if (shown != _wearerKeys.end() && shown->second != wearerKey) {
        getUICacheList()->setIsVisible(shown->second, false);
        for (const auto& entry : getCacheSpriteList(shown->second)) entry.second->setTag(-1);
        _wearerKeys.erase(shown);
    }
    if (!worn) return;
    UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(wearer->second);
    const UnitMst* mst = unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
    const Rect thum = rectOf(getCacheLayout("unit_thum"));
    GraphicUtils::drawUnitThumbnail(this, layer, kWearerZ, thum.origin.x, thum.origin.y + dy, thum.size.width,
                                    thum.size.height, WEARER_TAG_BASE + index, wearerKey, mst, 0);
    getUICacheList()->setIsVisible(wearerKey, true);
    _wearerKeys[sphereId] = wearerKey;
}

void UnitEqpSphereSelectScene::hideBadges() { GameUtils::clearCountBadge(this, BADGE_KEY, 2); }

void UnitEqpSphereSelectScene::updateCountBatch() {
    // Badges are all cleared and numbered afresh, because the numbers close up when a sphere
    // leaves. They count the worn spheres that have a row, not the slots: if slot 0 is empty, slot
    // 1 holds a filtered-out sphere and slot 2 a listed one, the last gets badge 1.
    _badgeRows.clear();
    const int slots = _unit ? _unit->getSphereCnt() : 0;
    GameUtils::clearCountBadge(this, BADGE_KEY, std::max(slots, 2));
    if (!_unit) return;
    const Rect at = rectOf(getCacheLayout("unit_thum_sphere_1"));
    for (int slot = 0; slot < slots; ++slot) {
        const std::string id = _unit->getUserEquipID(slot, _functionType);
        if (id.empty()) continue;
        const int row = getSphereIndex(id);
        if (row < 0) continue;
        _badgeRows.push_back(row);
        GameUtils::drawCountBadge(this, BADGE_KEY, getListLayer(), kBadgeZ, at.getMidX(),
                                  at.getMidY() + static_cast<float>(row) * getRowHeight(),
                                  static_cast<int>(_badgeRows.size()));
    }
}

bool UnitEqpSphereSelectScene::isRemoveButtonEnabled() const {
    if (!_unit) return false;
    const std::string& id = _unit->getUserUnitID();
    // Asks the map, which also holds spheres without a row, so the button stays enabled when a
    // filter hides what the unit wears.
    return std::any_of(_wearers.begin(), _wearers.end(), [&](const auto& entry) { return entry.second == id; });
}

SpriteButton* UnitEqpSphereSelectScene::getRemoveButton() const { return getCacheSpriteButton(kRemoveGroup, "remove"); }

SpriteButton* UnitEqpSphereSelectScene::getSortFilterButton(bool filterUse) const {
    return SortFilterButtons::get(this, filterUse);
}

void UnitEqpSphereSelectScene::updateRemoveBtn() {
    if (SpriteButton* remove = getRemoveButton()) remove->setIsEnable(isRemoveButtonEnabled());
}

void UnitEqpSphereSelectScene::updateSortFilterBtn() {
    // The filter state decides between the two forms of the button, each with its own tag, so this
    // has to run after every change of the filter.
    SortFilterButtons::update(this, getUiLayer(), kSortButtonX, kButtonY, SORT_BUTTON_TAG, SORT_BUTTON_USED_TAG,
                              SphereSortInfo::shared()->isFilterUse());
}

// Has to run again whenever the number of spheres or the completion of the drawing changes. The
// range is what sticks out of the area: 8 rows of 110 make 880, and in an area of 600 that leaves
// 280 to scroll.
void UnitEqpSphereSelectScene::updateScrollInfo() {
    GameLayer* list = getLayer(getListLayer());
    if (!list) return;
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    const Rect clip = rectOf(getCacheLayout("clip_area"));
    const Rect bar = rectOf(getCacheLayout("scroll_bar"));
    const float content = static_cast<float>(_spheres.size()) * getRowHeight();
    list->setClip(getScreenStartX(), static_cast<int>(clip.origin.y), getScreenWidth(),
                  static_cast<int>(clip.size.height));
    list->setScrollArea(area);
    const float height = content - area.size.height;
    // Everything fits, so the bar is switched off and the position set to the top; otherwise a
    // range from a longer list would remain.
    if (height <= 0) {
        if (ScrollBar* scrollBar = list->getScrollBar()) {
            scrollBar->setTouchEnabled(false);
            list->setScrollBarVisible(false);
        }
        list->setScrollHeight(0, 0);
        list->setScrollPosition(Vec2(0, 0));
        return;
    }
    ScrollBar* scrollBar =
        ScrollBar::create(list, getLayer(getBarLayer()), bar.origin.x, bar.origin.y, bar.size.width, bar.size.height,
                          height, true);
    if (scrollBar) {
        // The bar takes touches only once all rows are drawn, so that it cannot be dragged to rows
        // that do not exist yet.
        scrollBar->setTouchEnabled(_allDrawn);
        list->setScrollBarVisible(true);
    }
    // Past the new end: back to it (the setter clamps to the new range).
    list->setScrollPosition(list->getRealPosition());
}

void UnitEqpSphereSelectScene::updateDisp() {
    if (_noSpheres) {
        const int layer = getMessageLayer();
        StringLabel* none = getCacheStringLabel(layer, kNoneGroup, "text", getText("UNIT_EQUIP_NONE_SPHERE"),
                                                kNoneColour, 1, kNoneFontSize);
        if (none) {
            none->setPosition(CommonUtils::convertPosition(layer, static_cast<float>(getGameCanvasWidth()) / 2,
                                                           static_cast<float>(getGameCanvasHeight()) / 2));
            none->setVisible(true);
        }
    } else {
        getUICacheList()->setIsVisible(kNoneGroup, false);
    }
    // Goes over the drawn rows only; later ones read the same map when drawSphereInfo reaches
    // them.
    for (int i = 0; i < _drawnRows; ++i) updateEquipBtn(i);
    updateCountBatch();
    updateRemoveBtn();
}

// Hides the rows without destroying them, so the next drawing can reuse their nodes. It works from
// the recorded keys and not from _spheres, and so can be called before or after the list is
// replaced, but it must come before the new rows are drawn.
void UnitEqpSphereSelectScene::hideDrawnRows() {
    UICacheList* cache = getUICacheList();
    for (const std::string& key : _drawnKeys) cache->setIsVisible(key, false);
    for (const auto& entry : _wearerKeys) cache->setIsVisible(entry.second, false);
    // The button group has its own key, derived from the row's: "sphere_17" loses its prefix and
    // becomes "sphere_btn_17".
    for (const std::string& key : _drawnKeys) cache->setIsVisible("sphere_btn_" + key.substr(kRowPrefix.size()), false);
    for (auto& entry : _rowFrames) entry.second->setVisible(false);
    for (auto& entry : _descViews) entry.second->setVisible(false);
    // A hidden node keeps its tag; a new row of that index must not find it.
    if (GameLayer* list = getLayer(getListLayer())) {
        for (Node* child : list->getChildren()) {
            if (isRowTag(child->getTag())) child->setTag(-1);
            // Sprites may hang below a batch node instead of directly on the layer, so the tags
            // one level down are reset as well.
            if (dynamic_cast<SpriteBatchNode*>(child))
                for (Node* inner : child->getChildren())
                    if (isRowTag(inner->getTag())) inner->setTag(-1);
        }
    }
    // Cleared only now, since the loops above need the keys. With the count at 0 and the
    // completion flag down, updateEvent takes up batch drawing again.
    _drawnKeys.clear();
    _drawnKeySet.clear();
    _wearerKeys.clear();
    _drawnRows = 0;
    _allDrawn = false;
}

void UnitEqpSphereSelectScene::redrawSphereList() {
    // The old rows are hidden while their keys are still recorded; then come the new list, its
    // scroll range and the first batch. The scroll position is kept as far as the new length
    // allows.
    hideDrawnRows();
    createSphereList();
    hideBadges();
    updateScrollInfo();
    drawSphereList(0, REDRAW_ROWS);
    updateDisp();
}

// ---------------------------------------------------------------- the rules

void UnitEqpSphereSelectScene::addChanged(UserSphereInfo* sphere) {
    // A sphere is noted once however often it changes. The flag goes up even when the sphere is
    // null or already noted, so the badges and the remove button are refreshed in any case.
    if (sphere && _changed.indexOf(sphere) < 0) _changed.pushBack(sphere);
    _refreshRows = true;
}

void UnitEqpSphereSelectScene::addChanged(const std::string& userSphereId) {
    if (!userSphereId.empty()) addChanged(UserSphereInfoList::shared()->getObjectWithUserSphereId(userSphereId));
}

void UnitEqpSphereSelectScene::dropWearer(const std::string& userSphereId) {
    if (userSphereId.empty()) return;
    // Only the map changes here. Emptying or refilling the unit's slot is left to the caller, and
    // both must happen for the two to agree.
    _wearers.erase(userSphereId);
    // Its row shows the equip control again.
    addChanged(userSphereId);
}

void UnitEqpSphereSelectScene::userStateUpdate(UserUnitInfo* unit) {
    if (!unit) return;
    // The queued request keeps its own list of units, so a unit the shared
    // selection already names is still sent.
    SphereUtils::stackEquipSphereRequest(unit->getUserUnitID(), _functionType);
    _requestQueued = true;
}

// Decides what a tap on an equip control does. A sphere the unit already wears comes off. On a
// unit with several slots, a sphere of a type it already wears takes that slot. Otherwise it
// leaves any other wearer and goes on by the rules of equipSphere. With one slot the type does not
// matter, since the new sphere can only replace the old one.
void UnitEqpSphereSelectScene::checkChangeSpherEquip(int index) {
    UserSphereInfo* sphere = sphereAt(index);
    if (!_unit || !sphere) return;
    const int slots = _unit->getSphereCnt();
    // No slot can take the sphere, and the full-slot rule would aim at slot -1.
    if (slots <= 0) {
        ENGINE_LOGI(kTag, "unit %s has no sphere slot: the tap is ignored", _unit->getUserUnitID().c_str());
        return;
    }
    // Kept for confirmAnswerYes, which comes after this method has returned and receives only the
    // id of the question.
    _pendingRow = index;
    if (wearerOf(sphere) == _unit->getUserUnitID()) {
        unEquipSphere(index);
        playOkSe();
        return;
    }
    const SphereItemMst* mst = masterOf(sphere);
    if (slots > 1 && mst) {
        for (int slot = 0; slot < slots; ++slot) {
            const int itemId = _unit->getEquipItemID(slot, _functionType);
            const SphereItemMst* worn = masterOfItem(itemId);
            if (!worn || worn->getSphereType() != mst->getSphereType()) continue;
            // The same item is exchanged without a question; only a different item of the same
            // type asks first, naming both.
            if (itemId == sphere->getSphereId()) {
                swapEquipSphere(_unit.get(), index);
            } else {
                ParamList::shared()->setValue("name1", mst->getName());
                ParamList::shared()->setValue("name2", worn->getName());
                changeConfirmScene(CONFIRM_REPLACE, getText("UNIT_EQUIP_SPHERE_TAKEOFF"));
            }
            playOkSe();
            return;
        }
    }
    // Taken from its present wearer first, so that no sphere is on two units. For a free sphere
    // this does nothing.
    unEquipSphere(index);
    equipSphere(_unit.get(), sphere);
    playOkSe();
}

std::string UnitEqpSphereSelectScene::wearerOf(const UserSphereInfo* sphere) const {
    // An empty string means that nobody wears it, which is also the answer for a null sphere, so
    // callers can pass the result of sphereAt directly.
    const auto wearer = sphere ? _wearers.find(sphere->getUserSphereId()) : _wearers.end();
    return wearer == _wearers.end() ? std::string() : wearer->second;
}

void UnitEqpSphereSelectScene::unEquipSphere(int index) {
    UserSphereInfo* sphere = sphereAt(index);
    // A copy, as dropWearer erases the map entry it was read from.
    const std::string wearer = wearerOf(sphere);
    if (wearer.empty()) return;
    UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(wearer);
    dropWearer(sphere->getUserSphereId());
    GameUtils::clearCountBadge(this, BADGE_KEY, _unit ? _unit->getSphereCnt() : 0);
    // The map entry is gone even if the unit is not in the store; in that case there are no slots
    // to empty and no request is queued.
    if (!unit) return;
    // The map names only the unit, so its slots are searched for the sphere's id.
    for (int slot = 0; slot < unit->getSphereCnt(); ++slot) {
        if (unit->getUserEquipID(slot, _functionType) != sphere->getUserSphereId()) continue;
        unit->removeEquip(slot, _functionType);
        break;
    }
    userStateUpdate(unit);
}

void UnitEqpSphereSelectScene::equipSphere(UserUnitInfo* unit, UserSphereInfo* sphere) {
    if (!unit || !sphere) return;
    const int slots = unit->getSphereCnt();
    if (slots <= 0) return;
    int target = -1;
    // Takes the first empty slot: with items 301, 0 and 0 the target is slot 1. It stays -1 when
    // the unit is full.
    for (int slot = 0; slot < slots && target < 0; ++slot)
        if (unit->getEquipItemID(slot, _functionType) == 0) target = slot;
    if (target < 0) {
        if (_selectSlot > 0) {
            // _selectSlot counts from 1, with 0 for no choice. The limit keeps it inside the unit:
            // a choice of 3 on a unit with 2 slots becomes slot 1, the last.
            target = std::min(_selectSlot, slots) - 1;
            dropWearer(unit->getUserEquipID(target, _functionType));
        } else {
            // The oldest sphere goes; the others move down to make room at the end.
            dropWearer(unit->getUserEquipID(0, _functionType));
            // Goes upwards so that each slot is read before it is overwritten. With A, B and C
            // worn and D coming in, the slots become B, C, C and then B, C, D once the target is
            // written.
            for (int slot = 0; slot + 1 < slots; ++slot)
                unit->setUserEquipID(unit->getUserEquipID(slot + 1, _functionType), slot, _functionType);
            target = slots - 1;
        }
    }
    _wearers[sphere->getUserSphereId()] = unit->getUserUnitID();
    addChanged(sphere);
    unit->setUserEquipID(sphere->getUserSphereId(), target, _functionType);
    unit->changeEquipItem();
    userStateUpdate(unit);
}

void UnitEqpSphereSelectScene::swapEquipSphere(UserUnitInfo* unit, int index) {
    UserSphereInfo* sphere = sphereAt(index);
    if (!unit || !sphere) return;
    const int slots = unit->getSphereCnt();
    if (slots <= 0) return;
    // Copied before unEquipSphere can alter any slot, so the search below sees what the unit wore
    // when the exchange began.
    const std::vector<int> items = unit->getEquipItemIDArray(_functionType);
    const SphereItemMst* mst = masterOf(sphere);
    unEquipSphere(index);
    // The last slot is used if no worn sphere shares the type.
    int target = slots - 1;
    // The second bound covers an item list shorter than the number of slots.
    for (int slot = 0; slot < slots && slot < static_cast<int>(items.size()); ++slot) {
        const SphereItemMst* worn = masterOfItem(items[static_cast<size_t>(slot)]);
        if (worn && mst && worn->getSphereType() == mst->getSphereType()) {
            target = slot;
            break;
        }
    }
    // The sphere being replaced becomes free. This must come before the slot is overwritten,
    // because its id is read from there; an empty slot gives an empty id, which dropWearer
    // ignores.
    dropWearer(unit->getUserEquipID(target, _functionType));
    _wearers[sphere->getUserSphereId()] = unit->getUserUnitID();
    addChanged(sphere);
    unit->setUserEquipID(sphere->getUserSphereId(), target, _functionType);
    userStateUpdate(unit);
    unit->changeEquipItem();
    updateDisp();
}

void UnitEqpSphereSelectScene::takeoffSphere() {
    if (!_unit) return;
    for (int slot = _unit->getSphereCnt() - 1; slot >= 0; --slot) {
        // The id is read before the slot is emptied, as it could not be found afterwards.
        dropWearer(_unit->getUserEquipID(slot, _functionType));
        _unit->removeEquip(slot, _functionType);
    }
    _unit->changeEquipItem();
    // Refreshes at once and lowers the flag, so updateEvent does not do the same work again. One
    // request is queued for the unit as a whole, not one for each slot.
    refreshChangedRows();
    userStateUpdate(_unit.get());
}

void UnitEqpSphereSelectScene::refreshChangedRows() {
    for (UserSphereInfo* sphere : _changed) {
        const int index = getSphereIndex(sphere->getUserSphereId());
        // A changed sphere that is filtered out or not yet drawn is skipped; its row picks up the
        // new state from _wearers when it is drawn.
        if (index >= 0 && index < _drawnRows) updateEquipBtn(index);
    }
    updateCountBatch();
    updateRemoveBtn();
    _changed.clear();
    _refreshRows = false;
}

void UnitEqpSphereSelectScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_REPLACE) {
        // Read and reset before the exchange, so that a repeated answer finds -1 and changes
        // nothing.
        const int row = _pendingRow;
        _pendingRow = -1;
        swapEquipSphere(_unit.get(), row);
    } else if (id == CONFIRM_TAKEOFF_ALL) {
        takeoffSphere();
    }
}

void UnitEqpSphereSelectScene::confirmAnswerNo(int id) {
    // Only the replacement leaves a row waiting; a refused removal of all spheres has nothing to
    // undo.
    if (id == CONFIRM_REPLACE) _pendingRow = -1;
}

// ---------------------------------------------------------------- sort, filter and search

UnitEqpSphereSelectScene::SortSnapshot UnitEqpSphereSelectScene::takeSortSnapshot() {
    const SphereSortInfo* sort = SphereSortInfo::shared();
    SortSnapshot s;
    s.sortState = sort->getSortState();
    s.orderFlg = sort->getOrderFlg();
    s.filter = sort->getFilterState();
    return s;
}

void UnitEqpSphereSelectScene::openSortFilter() {
    GameScene* page = SpherePages::makeSort(getMessageLayer(), getUiLayer(), SCENE_ID,
                                            getText("UNIT_EQUIP_SPHERE_SELECT_TITLE"));
    if (!page) {
        ENGINE_LOGW(kTag, "no sphere sort page installed (registerItemScenes)");
        return;
    }
    playOkSe();
    pushScene(page);
    slideOutWorkLayer();
    slideOutSubHeader();
    // Raised only when a page was really pushed. onSceneVisible then rebuilds the list on return,
    // even with the settings unchanged.
    _sortFilterOpened = true;
}

void UnitEqpSphereSelectScene::touchFilterReset() {
    SphereSortInfo::shared()->selectAllFilter(SCENE_ID);
    updateSortFilterBtn();
    // Taken again so that the next return to this scene does not mistake the reset for a change
    // made on the sort page.
    _snapshot = takeSortSnapshot();
    redrawSphereList();
    playOkSe();
}

bool UnitEqpSphereSelectScene::doCustomEvent(const std::string& name, const std::string& value) {
    if (name == VIEW_MSG_SEARCH_NAME_TOUCH) {
        playOkSe();
        RefPtr<SearchNameScene> search(new SearchNameScene());
        search->setParams(this, getUiLayer(), _searchText);
        pushScene(search.get());
        // Heard once: a second open must not run a search twice.
        if (!_searchListening) {
            addCustomEvent(VIEW_MSG_SEARCH_NAME_EXE);
            addCustomEvent(VIEW_MSG_SEARCH_NAME_RESET);
            _searchListening = true;
        }
        return true;
    }
    if (name == VIEW_MSG_SEARCH_NAME_EXE) {
        playOkSe();
        // An empty text is remembered but leaves the rows as they are.
        if (!value.empty()) {
            hideDrawnRows();
            // Each search starts from the full filtered list. Searching _spheres as it stands
            // would look only through the hits of the search before.
            createSphereList();
            RefVector<UserSphereInfo> found = SearchUtils::searchSphereList(_spheres, value);
            _spheres = found;
            hideBadges();
            updateScrollInfo();
            drawSphereList(0, FIRST_ROWS);
            updateDisp();
            if (_resetView) _resetView->setViewVisible(true);
            _resetShown = true;
            // The reset control has just appeared at the sort button's place, so that button must
            // go.
            SortFilterButtons::hide(this);
        }
        _searchText = value;
        return true;
    }
    if (name == VIEW_MSG_SEARCH_NAME_RESET) {
        playCancelSe();
        // Rebuilds from the store, which brings back the spheres the search had left out. The sort
        // button returns once the reset control is hidden.
        redrawSphereList();
        if (_resetView) _resetView->setViewVisible(false);
        _resetShown = false;
        updateSortFilterBtn();
        if (_searchIcon) _searchIcon->setViewVisible(true);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- touches and the pages

int UnitEqpSphereSelectScene::firstRowOnScreen() const {
    const GameLayer* list = getLayer(getListLayer());
    const float height = getRowHeight();
    if (!list || height <= 0) return 0;
    // Scrolled to 250 with rows of 100, the first row is 2, still partly visible. A negative
    // position, above the top, counts as 0.
    return std::max(0, static_cast<int>(std::max(0.0f, list->getRealPosition().y) / height));
}

int UnitEqpSphereSelectScene::rowsOnScreen() const {
    const float height = getRowHeight();
    // Without a row height the rows cannot be told apart by position, so all of them are searched.
    if (height <= 0) return static_cast<int>(_spheres.size());
    // The extra row covers one cut off at the edge: a canvas of 960 with rows of 110 gives 8 and
    // then 9.
    return static_cast<int>(static_cast<float>(getGameCanvasHeight()) / height) + 1;
}

bool UnitEqpSphereSelectScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (!touch) return true;
    if (isTouchTag(touch, getUiLayer(), REMOVE_BUTTON_TAG)) {
        SpriteButton* remove = getRemoveButton();
        // A disabled button still uses up the touch, so nothing behind it is tried.
        if (remove && !remove->getIsEnable()) return true;
        playCancelSe();
        changeConfirmScene(CONFIRM_TAKEOFF_ALL, getText("UNIT_EQUIP_SPHERE_CONFIRM"));
        return true;
    }
    // The plain and the in-use form are separate buttons with separate tags; one that is missing
    // or disabled is skipped.
    for (bool used : {false, true}) {
        SpriteButton* button = getSortFilterButton(used);
        if (!button || !button->getIsEnable()) continue;
        if (isTouchTag(touch, getUiLayer(), used ? SORT_BUTTON_USED_TAG : SORT_BUTTON_TAG)) {
            openSortFilter();
            return true;
        }
    }
    return true;
}

void UnitEqpSphereSelectScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    // Rows scrolled out of the area keep their tags, so a touch outside it must not reach the row
    // test.
    if (!rectOf(getCacheLayout("scroll_area")).containsPoint(touch->getLocationInView())) return;
    const int first = firstRowOnScreen();
    const int last = std::min(first + rowsOnScreen(), static_cast<int>(_spheres.size()));
    // Only rows that can be on screen are tested, which keeps a tap cheap in a long list.
    for (int i = first; i < last; ++i) {
        if (isTouchTag(touch, getListLayer(), EQUIP_TAG_BASE + i)) {
            checkChangeSpherEquip(i);
            return;
        }
    }
    if (isTouchTag(touch, getUiLayer(), FILTER_RESET_TAG)) touchFilterReset();
}

// A long press on the sphere's thumbnail opens the sphere's page, one on the wearer's thumbnail
// the unit's page. The result tells whether a page was asked for.
bool UnitEqpSphereSelectScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!touch) return false;
    const int first = firstRowOnScreen();
    const int last = std::min(first + rowsOnScreen(), static_cast<int>(_spheres.size()));
    for (int i = first; i < last; ++i) {
        if (isTouchTag(touch, getListLayer(), THUMB_TAG_BASE + i)) {
            openSphereDetail(i);
            return true;
        }
        if (isTouchTag(touch, getListLayer(), WEARER_TAG_BASE + i)) {
            openWearerDetail(i);
            return true;
        }
    }
    return false;
}

void UnitEqpSphereSelectScene::openSphereDetail(int index) {
    UserSphereInfo* sphere = sphereAt(index);
    if (!sphere) return;
    GameScene* page = SpherePages::makeDetail(sphere, kDetailLayer);
    if (!page) {
        ENGINE_LOGW(kTag, "no sphere detail page installed (registerItemScenes)");
        return;
    }
    playOkSe();
    _detailOpen = true;
    // The id is kept, not the pointer, because the sphere may leave the store while its page is
    // open. onSceneVisible looks it up again and compares the favourite mark.
    _detailSphereId = sphere->getUserSphereId();
    _detailFavorite = sphere->getFavorite();
    pushScene(page);
}

void UnitEqpSphereSelectScene::openWearerDetail(int index) {
    // A row that does not exist and a sphere nobody wears both give an empty id here, so the press
    // is ignored. No return flag is set, so coming back redraws nothing.
    const std::string wearer = wearerOf(sphereAt(index));
    UserUnitInfo* unit = wearer.empty() ? nullptr : UserUnitInfoList::shared()->getObjectWithUserUnitID(wearer);
    if (!unit) return;
    playOkSe();
    pushUnitDetailScene(getUiLayer(), unit, 1, false, _functionType, true);
}
