/*
 * Keeps a scrolling list of skill rows in step with the chosen summoner and the sort and filter
 * settings. initialize picks the first summoner, draws the panel, asks the derived screen for its
 * skills and draws them; later a summoner change, by thumbnail event or swipe, or changed settings
 * lead through updateList to the same drawing. Rows are cached by skill id and moved rather than
 * made anew, and scroll positions are remembered per summoner. A copy of the last sort settings
 * lets onSceneVisible notice what the sort dialog changed in the shared store.
 */
#include "summon/ArmsSkillListBaseScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "constants/ViewMessages.h"
#include "core/Event.h"
#include "core/Touch.h"
#include "player/ArmsSortInfo.h"
#include "player/UserSummonerInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "scene/SortFilterButtons.h"
#include "summon/ArmsSkillView.h"
#include "summon/SummonerArmSortScene.h"
#include "summon/SummonerSelectView.h"
#include "ui/GameLayer.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

constexpr float kBarWidth = 10;
constexpr int kContentExtra = 40;

// A layout that isn't found reads as an empty rectangle, so drawing goes on from 0 instead of
// failing on null.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

}  // namespace

ArmsSkillListBaseScene::ArmsSkillListBaseScene() : GameScene(TOP_WORK_LAYER) {}

ArmsSkillListBaseScene::~ArmsSkillListBaseScene() {
    // Rows and panel are children of a node as well as held by this class, so each is detached
    // before the references here are dropped.
    for (auto& row : _rows) {
        if (row.second->getParent()) row.second->removeFromParent();
    }
    if (_selectView && _selectView->getParent()) _selectView->removeFromParent();
}

// ---------------------------------------------------------------- summoners

UserSummonerInfo* ArmsSkillListBaseScene::getActiveSummonerInfo() const {
    return UserSummonerInfoList::shared()->getObject(_activeSummonerId, 0);
}

int ArmsSkillListBaseScene::getActiveSummonerIndex() const {
    auto it = std::find(_summonerIds.begin(), _summonerIds.end(), _activeSummonerId);
    return it == _summonerIds.end() ? -1 : static_cast<int>(it - _summonerIds.begin());
}

int ArmsSkillListBaseScene::getNextSummonerID() const {
    if (_summonerIds.empty()) return _activeSummonerId;
    const int index = getActiveSummonerIndex();
    // The step wraps round: with three summoners, index 2 gives 3 % 3 = 0, the first. An active id
    // that isn't in the list has index -1 and also gives the first.
    return _summonerIds[static_cast<size_t>(index + 1) % _summonerIds.size()];
}

int ArmsSkillListBaseScene::getBeforeSummonerID() const {
    if (_summonerIds.empty()) return _activeSummonerId;
    const int index = getActiveSummonerIndex();
    // Both the first summoner (index 0) and one not in the list (-1) lead to the last entry.
    return index <= 0 ? _summonerIds.back() : _summonerIds[static_cast<size_t>(index - 1)];
}

void ArmsSkillListBaseScene::createSummonerList() {
    _summonerIds = SummonerUnitUtils::getActiveSummonerIdList(SummonerUnitUtils::getActiveFunctionType());
    // With no summoners the active id keeps its earlier value, 1 at the start.
    if (!_summonerIds.empty()) _activeSummonerId = _summonerIds.front();
}

void ArmsSkillListBaseScene::drawSummonerSelectPanel() {
    if (_selectView && _selectView->getParent()) _selectView->removeFromParent();
    std::vector<UserSummonerInfo*> records;
    for (int id : _summonerIds) {
        // Ids without a user record are left out, so the panel can show fewer summoners than
        // _summonerIds holds.
        if (UserSummonerInfo* record = UserSummonerInfoList::shared()->getObject(id, 0)) records.push_back(record);
    }
    _selectView = SummonerSelectView::create(SELECT_LAYER, rectOf(getCacheLayout("select_panel")), records);
    if (_selectView) addChild(_selectView.get());
}

void ArmsSkillListBaseScene::onChangeSummoner(int summonerId) {
    if (summonerId == _activeSummonerId) return;
    // The order matters: the position is saved under the old id, so this comes before the id
    // changes. updateList then puts the layer at (0, 0), so the new summoner's position can be
    // restored only after it. A summoner not shown before starts at (0, 0).
    saveLayerScrollPos();
    if (_selectView) _selectView->active(summonerId);
    _activeSummonerId = summonerId;
    updateList();
    loadLayerScrollPos();
}

void ArmsSkillListBaseScene::saveLayerScrollPos() {
    if (GameLayer* layer = getLayer(LIST_LAYER)) _scrollPos[_activeSummonerId] = layer->getPosition();
}

void ArmsSkillListBaseScene::loadLayerScrollPos() {
    if (GameLayer* layer = getLayer(LIST_LAYER)) layer->setPosition(getScrollPos(_activeSummonerId));
}

Vec2 ArmsSkillListBaseScene::getScrollPos(int summonerId) const {
    auto it = _scrollPos.find(summonerId);
    return it == _scrollPos.end() ? Vec2(0, 0) : it->second;
}

void ArmsSkillListBaseScene::onCustomEvent() {
    addCustomEventListener(VIEW_MSG_SUMMONER_THUM, [this](EventCustom* event) {
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (value) onChangeSummoner(text_numbers::readInt(*value));
    });
}

// ---------------------------------------------------------------- the list

std::string ArmsSkillListBaseScene::getCacheKey(const ArmsSkillMst* skill) {
    return skill ? std::to_string(skill->getArmsSkillID()) : std::string();
}

ArmsSkillView* ArmsSkillListBaseScene::getRowView(int skillId) const {
    auto it = _rows.find(std::to_string(skillId));
    return it == _rows.end() ? nullptr : it->second.get();
}

void ArmsSkillListBaseScene::createSkillList() {
    _skills = getSkillList();
    // Logged after getSkillList, because a derived list may first switch the shared store to its
    // own scene's settings, as the learning screen does. Logged earlier, the copy could differ at
    // the next showing and cause a needless redraw.
    logSortFilterSettings();
}

void ArmsSkillListBaseScene::updateList() {
    _skills = getSkillList();
    drawSkillList(true);
}

// Places the skills from top to bottom and sets up scrolling for the total height. Cached rows
// whose skill is no longer listed are not visited: they stay in _rows, off the cleared layer,
// until the skill returns.
void ArmsSkillListBaseScene::drawSkillList(bool clear) {
    if (clear) {
        clearLayer(LIST_LAYER);
        clearLayer(SCROLL_LAYER);
        if (GameLayer* layer = getLayer(LIST_LAYER)) layer->setPosition(Vec2(0, 0));
    }
    const Rect clip = rectOf(getCacheLayout("clip_area_long"));
    float y = clip.origin.y + ROW_TOP_MARGIN;
    for (ArmsSkillMst* skill : _skills) {
        const std::string key = getCacheKey(skill);
        ArmsSkillView* row = nullptr;
        auto it = _rows.find(key);
        if (it != _rows.end()) {
            row = it->second.get();
            row->updatePos(ROW_X, y);
            // Clearing the layer took away parts the row does not draw itself. The hook lets the
            // derived screen put them back before updateView runs.
            onRowReused(row);
        } else if ((row = createView(LIST_LAYER, ROW_X, y, skill))) {
            // Only a row that was really made is stored, so a failed one is tried again at the
            // next drawing.
            _rows[key] = row;
        }
        if (row) row->updateView();
        // The step is taken even without a row, which keeps the positions in line with the height
        // below, counted from the number of skills.
        y += ArmsSkillView::getViewHeight() + ROW_GAP;
    }
    const Rect area = rectOf(getCacheLayout("scroll_area_long"));
    // For an area whose right edge is at 640 the bar starts at 629 and is 10 wide, leaving 1 free
    // at the edge.
    const Rect bar(area.getMaxX() - (kBarWidth + 1), area.origin.y + 1, kBarWidth, area.size.height - 16);
    const Rect wide(0, clip.origin.y, static_cast<float>(getGameCanvasWidth()), clip.size.height);
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_SHADOW;
    // The row step is cut to a whole number before multiplying. With rows 100 high, five skills
    // give 112 * 5 + 40 = 600.
    const int height =
        static_cast<int>(ArmsSkillView::getViewHeight() + ROW_GAP) * static_cast<int>(_skills.size()) + kContentExtra;
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area, bar, wide, height,
                                          type);
}

void ArmsSkillListBaseScene::resetListLayer() {
    GameLayer* layer = getLayer(LIST_LAYER);
    if (!layer) return;
    layer->setPosition(Vec2(0, 0));
    // Stops movement still running on the layer, which could otherwise carry it away from the top
    // again.
    layer->stopAllActions();
    slideInWorkLayer(LIST_LAYER);
}

// ---------------------------------------------------------------- sorting

void ArmsSkillListBaseScene::touchSortFilterBtn() { pushSortFilterScene(2, 7); }

void ArmsSkillListBaseScene::pushSortFilterScene(int firstLayer, int lastLayer) {
    RefPtr<SummonerArmSkillSortScene> dialog(new SummonerArmSkillSortScene());
    // The dialog gets this scene's id, so that it edits the settings belonging to this list. They
    // come back through ArmsSkillSortInfo and are compared in onSceneVisible.
    dialog->setParam(firstLayer, lastLayer, getMySceneID());
    dialog->setSubheaderString(getText("ARMS_SKILL_LEARN"));
    slideOutWorkLayer();
    slideOutSubHeader();
    pushScene(dialog.get());
}

bool ArmsSkillListBaseScene::isChangeSortFilterSettings() const {
    const ArmsSkillSortInfo* store = ArmsSkillSortInfo::shared();
    if (store->getSortState() != _sortState || store->getOrderFlg() != _orderFlg) return true;
    // Both maps are ordered by key: equal sizes and equal entries in turn.
    return store->getFilterState() != _filter;
}

void ArmsSkillListBaseScene::logSortFilterSettings() {
    const ArmsSkillSortInfo* store = ArmsSkillSortInfo::shared();
    _sortState = store->getSortState();
    _orderFlg = store->getOrderFlg();
    _filter = store->getFilterState();
}

void ArmsSkillListBaseScene::updateSortFilterBtn() {
    SortFilterButtons::update(this, SORT_GROUP, BUTTON_LAYER, SORT_X, SORT_Y, SORT_TAG_DEFAULT, SORT_TAG_USED,
                              ArmsSkillSortInfo::shared()->isFilterUse());
}

// ---------------------------------------------------------------- scene

void ArmsSkillListBaseScene::initialize() {
    GameUtils::groupBindCpkAsync("unit", false);
    // Waits for the binding started above, so that the drawing below finds the group's files
    // ready.
    GameUtils::groupBindWait();
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    clearWorkLayer();
    // Has to precede the panel and the list, since both depend on the ids and the active summoner
    // it sets.
    createSummonerList();
    drawSummonerSelectPanel();
    createSkillList();
    drawSkillList(true);
    updateSortFilterBtn();
    onCustomEvent();
}

void ArmsSkillListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // Before initialize has run there is no list to compare or redraw, so the first showing ends
    // here.
    if (!isInitialized()) return;
    if (isChangeSortFilterSettings()) {
        logSortFilterSettings();
        updateSortFilterBtn();
        updateList();
        resetListLayer();
    }
}

void ArmsSkillListBaseScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || !isInitialized()) return;
    // The button carries one of two tags depending on whether a filter is in use, and both open
    // the same dialog.
    if (isTouchTag(touch, BUTTON_LAYER, SORT_TAG_DEFAULT) || isTouchTag(touch, BUTTON_LAYER, SORT_TAG_USED)) {
        playOkSe();
        touchSortFilterBtn();
    }
}

void ArmsSkillListBaseScene::onSwipe(SwipeDirection direction, const Vec2&, const Vec2& end) {
    if (direction != SWIPE_LEFT && direction != SWIPE_RIGHT) return;
    if (!_selectView) return;
    const Vec2 point = CommonUtils::convertUIPosition(end);
    // Only the point where the finger ends decides, so a swipe that starts inside the area but
    // ends outside changes nothing.
    if (!rectOf(getCacheLayout("swipe_area_long")).containsPoint(point)) return;
    const int id =
        direction == SWIPE_LEFT ? _selectView->getBeforeSummonerID() : _selectView->getNextSummonerID();
    if (id != 0) onChangeSummoner(id);
}
