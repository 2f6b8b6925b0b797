/*
 * Shows one summoner's arms as a scrolling grid, with the summoner's picture, the status, and the
 * sort and filter buttons around it. initialize builds the screen; after that a change of
 * summoner, filter or sorting runs through redrawArmList, which rebuilds _arms and draws the cells
 * again. _activeSummonerId decides what is listed and under which key the scroll position is kept.
 * Cell sprites are cached under a key made from the arms' id, and _iconPos remembers where each
 * was drawn, for the icons added later. Subclasses change the behaviour through hooks such as
 * isDrawSummonerInfo, getMaskVisibleFlg and touchSummonerArm.
 */
#include "summon/SummonerArmListBaseScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "constants/ViewMessages.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FileManager.h"
#include "master/PassiveSkillMst.h"
#include "core/Event.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerIllustView.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitDotView.h"
#include "rules/UnitStatusViews.h"
#include "rules/UnitUtils.h"
#include "rules/ViewUnitStatusInfo.h"
#include "scene/SortFilterButtons.h"
#include "scene/UnitDetailStepScene.h"
#include "summon/ArmsSkillView.h"
#include "summon/SummonerArmListRules.h"
#include "summon/SummonerArmSortScene.h"
#include "summon/SummonerSelectView.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {
constexpr const char* kTag = "SummonerArmList";
constexpr const char* kMaskImage = "image/ui/common/status_frame/thum_mask.png";
constexpr const char* kRemoveGroup = "armsList";
constexpr const char* kRemoveName = "filterRemove";
constexpr float kCell = SummonerArmListRules::CELL_SIZE;
// Order within a cell: the worn mark lies one above the grey mask, so a masked cell does not
// darken it, and the badges lie above both.
constexpr int kMaskZ = 100, kEquipZ = 101, kFavoriteZ = 100, kBadgeZ = 1000;
constexpr int kListWindowStyle = 4;
const Rect kSelectRow(0, 260, 640, 42);
const Vec2 kIllustAt(415, 366);
const Vec2 kSkillIconAt(228, 564);
const Rect kDefaultDot(24, 366, 196, 116);

// A missing layout entry becomes a zero rect, so callers can do their sums without testing for
// null.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }
}  // namespace

// Compares only the filters that are switched on: {1: true, 2: false} equals {1: true}. A key
// stored as false thus does not count as a change. The map keeps its keys sorted, so the two lists
// line up.
bool SummonerArmListBaseScene::SortSnapshot::operator==(const SortSnapshot& o) const {
    const auto on = [](const std::map<int, bool>& m) {
        std::vector<int> v;
        for (const auto& [k, b] : m)
            if (b) v.push_back(k);
        return v;
    };
    return sortState == o.sortState && orderFlg == o.orderFlg && on(filter) == on(o.filter);
}

SummonerArmListBaseScene::SummonerArmListBaseScene() : GameScene(TOP_LAYER) {
    setBackSceneID(BACK_SCENE_ID);
    _scrollPos[0] = Vec2(0, 0);
    _scrollPos[1] = Vec2(0, 0);
}

SummonerArmListBaseScene::~SummonerArmListBaseScene() {
    removeSummonerInfo();
    clearPushArmsInfo();
}

// ---------------------------------------------------------------- stages

void SummonerArmListBaseScene::loadFiles() {
    GameUtils::groupBindCpkAsync("unit", false);
    // The bind is started in the background and waited for, so the sheets below are loaded after
    // it has ended.
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

void SummonerArmListBaseScene::setLayoutControl(LayoutControl* control) {
    // Every control is cached; the plate and the count are drawn once the
    // work layers have been cleared (initialize).
    if (control) setCacheLayout(control);
}

// Can be called repeatedly: the plate and the label are made once, and later calls change only the
// text. That is why each change of summoner calls it again.
void SummonerArmListBaseScene::drawPossession() {
    if (const LayoutCache* plate = getCacheLayout("plate_possession")) {
        if (!_plate) {
            const Rect& r = plate->rect;
            _plate = GraphicUtils::getFillSprite(r.origin.x, r.origin.y, r.size.width, r.size.height,
                                                 Color3B(24, 20, 40), 200);
            if (_plate) {
                // The arms count below is written on this plate.
                _plate->addLayoutMarks(layout_marks::ON_PURPOSE);
                LayerManager::getInstance()->addChild(BUTTON_LAYER, _plate.get());
            }
        }
    }
    if (const LayoutCache* num = getCacheLayout("unit_num")) {
        // The active summoner's count against the limit, as the sub-header's
        // counter shows it (the list once showed a fixed "10/50").
        const std::string text = SummonerArmListRules::getArmsCountText(_activeSummonerId);
        ENGINE_LOGI(kTag, "arms count shown: %s", text.c_str());
        if (_count) {
            _count->changeString(text);
        } else {
            const Rect& r = num->rect;
            _count = GraphicUtils::initString(BUTTON_LAYER, text, r.origin.x, r.origin.y, r.size.width,
                                              r.size.height, COLOR_WHITE, 1, num->id > 0 ? num->id : 18);
        }
    }
}

// The order matters. The tab and this scene's sort flags are set before the snapshot reads them,
// the summoner list gives the active id that the panel and the arms list need, and the select
// panel stands before drawSummonerInfo asks it for its active summoner. The favourite icons need
// the positions left by drawArmList.
void SummonerArmListBaseScene::initialize() {
    GameUtils::groupBindCpk("weapon");
    clearWorkLayer();
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setTabNo(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    sort->getFlgWithSceneID(getMySceneID());
    _snapshot = takeSortSnapshot();
    updateSortFilterBtn();
    createSummonerList();
    const Rect clip = rectOf(getCacheLayout("clip_area"));
    // The window lies one layer under the list and reaches 4 past the clip area on the left and
    // right: the origin moves by -4 and the width grows by 8.
    GraphicUtils::drawTabWindow(LIST_LAYER - 1, clip.origin.x - 4, clip.origin.y, clip.size.width + 8,
                                clip.size.height + 4, kListWindowStyle);
    drawSummonerSelectPanel();
    drawSummonerInfo();
    createArmList();
    drawArmList(true);
    createSkillTypeIcon(nullptr);
    drawFavorite();
    drawPossession();
    onCustomEvent();
    // Set last: until then touches are ignored and updateEvent does not count.
    _initialized = true;
}

void SummonerArmListBaseScene::initSubHeader() {
    if (_title.empty()) {
        GameScene::initSubHeader();
        return;
    }
    updateSubHeader(_title);
}

void SummonerArmListBaseScene::updateSubHeader(const std::string& title) {
    // Stored before the early return, so the title is there for a later call even when no summoner
    // is active yet. Callers also pass _title itself, which this assignment leaves unchanged.
    _title = title;
    if (!getActiveSummonerInfo()) return;
    setSubHeaderUp(title);
    setSubHeaderPossession("txt_possessionnumber_s.png", SummonerArmListRules::countSummonerArms(_activeSummonerId),
                           UserTeamInfo::shared()->getMaxArmsCnt(), 2, 430);
}

// ---------------------------------------------------------------- summoners

void SummonerArmListBaseScene::createSummonerList() {
    _summonerIds = SummonerUnitUtils::getActiveSummonerIdList(SummonerUnitUtils::getActiveFunctionType());
    // With no summoners the active id keeps its former value, and lookups by it have to cope with
    // finding nothing.
    if (!_summonerIds.empty()) _activeSummonerId = _summonerIds.front();
}

void SummonerArmListBaseScene::drawSummonerSelectPanel() {
    // The old panel is taken off its parent before the pointer is replaced; otherwise the parent
    // would still hold it and both would be on screen.
    if (_selectView && _selectView->getParent()) _selectView->removeFromParent();
    _selectView = SummonerSelectView::create(
        SELECT_LAYER, kSelectRow,
        SummonerUnitUtils::getActiveSummonerInfoList(SummonerUnitUtils::getActiveFunctionType()));
    if (_selectView) {
        addChild(_selectView.get());
        _selectView->active(_activeSummonerId);
    }
}

void SummonerArmListBaseScene::updateSummonerSelectView() { drawSummonerSelectPanel(); }

UserSummonerInfo* SummonerArmListBaseScene::getActiveSummonerInfo() const {
    return UserSummonerInfoList::shared()->getObject(_activeSummonerId, SummonerUnitUtils::getActiveFunctionType());
}

int SummonerArmListBaseScene::getActiveSummonerIndex() const {
    auto it = std::find(_summonerIds.begin(), _summonerIds.end(), _activeSummonerId);
    return it == _summonerIds.end() ? -1 : static_cast<int>(it - _summonerIds.begin());
}

// Switches the whole screen to another summoner. The scroll position is saved while the old id is
// still active, and the id changes before the redraws because the list, the status and the count
// all read it. Choosing the active summoner again does nothing, which spares a redraw.
void SummonerArmListBaseScene::selectSummoner(int summonerId) {
    if (summonerId == _activeSummonerId) return;
    saveLayerScrollPos();
    if (_selectView) _selectView->active(summonerId);
    _activeSummonerId = summonerId;
    redrawArmList();
    drawSummonerInfo(summonerId);
    updateSubHeader(_title);
    drawPossession();
    onChangeSummoner(summonerId);
}

// A tab out of range, or the one already active, still plays the sound and saves the scroll
// position but changes nothing else.
void SummonerArmListBaseScene::touchSummonerTab(int index) {
    playOkSe();
    saveLayerScrollPos();
    if (index < 0 || index >= static_cast<int>(_summonerIds.size())) return;
    const int id = _summonerIds[static_cast<size_t>(index)];
    if (id == _activeSummonerId) return;
    _activeSummonerId = id;
    if (_selectView) _selectView->active(id);
    changeTabProc();
    redrawArmList();
    drawPossession();
}

void SummonerArmListBaseScene::onCustomEvent() {
    // The message carries a pointer to the summoner's id as text; an event without data is
    // ignored.
    addCustomEventListener(VIEW_MSG_SUMMONER_THUM, [this](EventCustom* event) {
        const auto* text = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (text) selectSummoner(text_numbers::readInt(*text));
    });
}

void SummonerArmListBaseScene::onSwipe(SwipeDirection direction, const Vec2&, const Vec2& to) {
    // The point where the swipe ended decides, not where it began.
    if (!_selectView || !rectOf(getCacheLayout("swipe_area")).containsPoint(to)) return;
    if (direction == SWIPE_LEFT) selectSummoner(_selectView->getBeforeSummonerID());
    else if (direction == SWIPE_RIGHT) selectSummoner(_selectView->getNextSummonerID());
}

// Files the position under the active summoner, so it has to run before _activeSummonerId changes.
void SummonerArmListBaseScene::saveLayerScrollPos() {
    if (GameLayer* list = getLayer(LIST_LAYER)) _scrollPos[_activeSummonerId] = list->getRealPosition();
}

void SummonerArmListBaseScene::loadLayerScrollPos() {
    if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollPosition(getScrollPos(_activeSummonerId));
}

// A summoner whose list has not been scrolled yet starts at the top.
Vec2 SummonerArmListBaseScene::getScrollPos(int summonerId) const {
    auto it = _scrollPos.find(summonerId);
    return it == _scrollPos.end() ? Vec2(0, 0) : it->second;
}

// ---------------------------------------------------------------- summoner info

void SummonerArmListBaseScene::removeSummonerInfo() {
    if (_illust && _illust->getParent()) _illust->removeFromParent();
    if (_circle && _circle->getParent()) _circle->removeFromParent();
    if (_dot && _dot->getParent()) _dot->removeFromParent();
    if (_status && _status->getParent()) _status->removeFromParent();
    _illust.reset();
    _circle.reset();
    _dot.reset();
    _status.reset();
}

void SummonerArmListBaseScene::drawSummonerInfo() {
    drawSummonerInfo(_selectView ? _selectView->getActiveSummonerID() : _activeSummonerId);
}

// Shows the summoner with the arms worn now; an unknown summoner passes null on.
void SummonerArmListBaseScene::drawSummonerInfo(int summonerId) {
    UserSummonerInfo* summoner =
        UserSummonerInfoList::shared()->getObject(summonerId, SummonerUnitUtils::getActiveFunctionType());
    drawSummonerInfo(summoner ? UserArmsInfoList::shared()->getObjectAtUserArmsID(summoner->getUserArmsID())
                              : nullptr);
}

// Redraws the active summoner's picture, dot figure and status as they look with the given arms,
// which need not be the worn ones. The summoner is read from _activeSummonerId, so that has to be
// set first. Null arms still draw the figure but no status, and a subclass can refuse the redraw
// through isDrawSummonerInfo.
void SummonerArmListBaseScene::drawSummonerInfo(UserArmsInfo* arms) {
    if (!isDrawSummonerInfo(arms)) return;
    removeSummonerInfo();
    clearLayer(ILLUST_LAYER);
    clearLayer(DOT_LAYER);
    clearLayer(STATUS_LAYER);
    UserSummonerInfo* summoner = getActiveSummonerInfo();
    if (summoner) {
        UserArmsInfo* worn = UserArmsInfoList::shared()->getObjectAtUserArmsID(summoner->getUserArmsID());
        _illust = UserSummonerIllustView::create(ILLUST_LAYER, kIllustAt, summoner, arms, nullptr);
        // The parent is tested first, here and for the views below, because a node that already
        // has one must not be added again.
        if (_illust && !_illust->getParent()) addChild(_illust.get());
        const LayoutCache* dotAt = getCacheLayout("dot");
        _dot = UserSummonerDotView::create(DOT_LAYER, dotAt ? dotAt->rect : kDefaultDot, summoner, arms);
        if (_dot) {
            if (!_dot->getParent()) addChild(_dot.get());
            _circle = CommonDotCircleView::create(DOT_LAYER, _dot.get());
            if (_circle && !_circle->getParent()) addChild(_circle.get());
        }
        if (arms) {
            const Rect at = rectOf(getCacheLayout("status"));
            RefPtr<ViewUnitStatusInfo> shown(ViewUnitStatusInfo::create(arms));
            // The status view gets the worn arms next to the shown ones; with nothing worn this
            // second value is null.
            RefPtr<ViewUnitStatusInfo> now(worn ? ViewUnitStatusInfo::create(worn) : nullptr);
            _status = UnitStatusAndExpBarView::create(STATUS_LAYER, at.origin.x, at.origin.y, shown.get(), now.get());
        }
    }
    updateSkillTypeIcon(arms);
}

void SummonerArmListBaseScene::createSkillTypeIcon(UserArmsInfo* arms) { updateSkillTypeIcon(arms); }

// Null means the arms the active summoner wears. If there are none, or the hook refuses them, the
// icon is hidden rather than removed, and the next call reuses it with new types.
void SummonerArmListBaseScene::updateSkillTypeIcon(UserArmsInfo* arms) {
    if (!arms) {
        if (UserSummonerInfo* summoner = getActiveSummonerInfo())
            arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(summoner->getUserArmsID());
    }
    if (!arms || !isDispSkillTypeIcon(arms)) {
        if (_skillIcon) _skillIcon->setVisible(false);
        return;
    }
    const std::vector<int> types = SummonerUnitUtils::getEquipSkillTypeListMaxFrame(1, arms);
    if (!_skillIcon) {
        _skillIcon = ArmsEquipSkillIconView::create(STATUS_LAYER, kSkillIconAt.x, kSkillIconAt.y, types);
        if (_skillIcon && !_skillIcon->getParent()) addChild(_skillIcon.get());
    } else {
        _skillIcon->updateIconTypeList(types);
    }
    if (_skillIcon) _skillIcon->setVisible(true);
}

void SummonerArmListBaseScene::playDotAnime(int id) {
    if (_dot) _dot->changeAnime(id);
}

// ---------------------------------------------------------------- the list

std::string SummonerArmListBaseScene::getCacheKey(const UserArmsInfo* arms) {
    return arms ? "arm_" + arms->getUserArmsId() : std::string();
}

void SummonerArmListBaseScene::createArmList() {
    _arms = SummonerArmListRules::createArmList(_activeSummonerId, UserState::shared()->getFunctionType());
}

// Looks only among the listed arms, so null can also mean that the worn arms are not in the list
// at present.
UserArmsInfo* SummonerArmListBaseScene::getEquipArmsInfo() const {
    const int functionType = UserState::shared()->getFunctionType();
    for (UserArmsInfo* arms : _arms)
        if (UserSummonerInfoList::shared()->isEquip(arms, functionType)) return arms;
    return nullptr;
}

// Compares pointers, not ids: the record must be the same object the current list holds.
int SummonerArmListBaseScene::getListIndex(const UserArmsInfo* arms) const {
    for (size_t i = 0; i < _arms.size(); ++i)
        if (_arms.at(i) == arms) return static_cast<int>(i);
    return -1;
}

Vec2 SummonerArmListBaseScene::getIconPos(UserArmsInfo* arms) const {
    auto it = _iconPos.find(getCacheKey(arms));
    return it == _iconPos.end() ? Vec2(0, 0) : it->second;
}

// Empty unless the arms is listed and its thumbnail stands on the list layer. The position is the
// one used for drawing, without the scroll offset.
Rect SummonerArmListBaseScene::getArmIconRect(UserArmsInfo* arms) {
    const int index = getListIndex(arms);
    GameLayer* list = getLayer(LIST_LAYER);
    if (index < 0 || !list || !list->getChildByTag(THUMB_TAG_BASE + index)) return Rect();
    const Vec2 at = getIconPos(arms);
    return Rect(at.x, at.y, kCell, kCell);
}

bool SummonerArmListBaseScene::isFilterUse() const { return UnitStatusSortInfo::shared()->isFilterUse(); }

void SummonerArmListBaseScene::drawArmList(bool reset) { drawArmList(0, static_cast<int>(_arms.size()), reset); }

// Draws one cell, or moves and shows it again when its sprites are cached already. The key is
// noted once in _cacheKeys so that redrawArmList can hide the cell later, and the tag
// THUMB_TAG_BASE + i is what checkArmTouch looks for.
void SummonerArmListBaseScene::drawCell(int i, float x, float y) {
    UserArmsInfo* arms = _arms.at(static_cast<size_t>(i));
    const ArmsMst* mst = ArmsMstList::shared()->getObject(arms->getArmsId());
    // Arms without a master record leave their place in the grid empty, as the index still counts.
    if (!mst) return;
    const std::string key = getCacheKey(arms);
    if (std::find(_cacheKeys.begin(), _cacheKeys.end(), key) == _cacheKeys.end()) _cacheKeys.push_back(key);
    _iconPos[key] = Vec2(x, y);
    getUICacheList()->setIsVisible(key, true);
    GraphicUtils::drawArmsThumbnail(this, LIST_LAYER, 0, x, y, kCell, kCell, THUMB_TAG_BASE + i, key, mst);
    GameSprite* mask = getCacheSprite(key, "mask");
    // Every drawn cell gets a mask, made once at about half opacity (127 of 255). Later draws only
    // move it and show or hide it.
    if (!mask) {
        mask = FileManager::shared()->createSpriteFromCpk(kMaskImage);
        if (mask) {
            mask->setOpacity(127);
            mask->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(LIST_LAYER, mask, x, y, kMaskZ);
            setCacheSprite(key, "mask", mask);
        }
    }
    if (mask) {
        mask->setPositionUI(x, y);
        mask->setVisible(getMaskVisibleFlg(arms));
    }
    // The thumbnail's foot shows the value the list is sorted by.
    const RefPtr<UnitStatusInfo> status = adoptRef(new UnitStatusInfo(arms, UserState::shared()->getFunctionType()));
    UnitUtils::setParamIcon(this, key, LIST_LAYER, status.get(), UnitStatusSortInfo::shared()->getSortState(), x, y,
                            kCell, kCell);
    if (UserSummonerInfoList::shared()->isEquip(arms, UserState::shared()->getFunctionType())) {
        if (GameSprite* equip = GraphicUtils::setEquipIcon(this, key, LIST_LAYER, 0, x, y, kCell, kCell))
            equip->setLocalZOrder(kEquipZ);
    }
    std::vector<Node*> badges;
    if (SummonerUnitUtils::isNewUserArmsId(arms->getUserArmsId())) {
        if (GameSprite* badge = GameUtils::setNewIcon(this, key, LIST_LAYER, kBadgeZ, x, y, kCell))
            badges.push_back(badge);
    }
    if (_readyEvoMark && SummonerUnitUtils::checkIsEvoLevel(arms)) {
        if (GameSprite* badge = GameUtils::setReadyEvoIcon(this, key, LIST_LAYER, kBadgeZ, x, y, kCell))
            badges.push_back(badge);
    }
    // Both badges are placed at the same spot, so with two of them they take turns instead of
    // covering each other.
    if (badges.size() >= 2) ThumTopImageChangeUtils::addChangeFlashAnime(this, key, badges, _flashTable);
}

// Draws the cells from start on. With reset the scrolling is first brought back to zero and the
// bar dropped, and at the end a new bar is built from the height the cells took up. Without reset,
// cells and icons are placed but the scroll range stays as it was.
void SummonerArmListBaseScene::drawArmList(int start, int count, bool reset) {
    if (reset) {
        _listBar.reset();
        if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollBar(nullptr);  // it goes with its layer
        clearLayer(SCROLL_LAYER);
        if (GameLayer* list = getLayer(LIST_LAYER)) {
            list->setScrollHeight(0, 0);
            list->setScrollPosition(Vec2(0, 0));
        }
    }
    // Worn marks are hidden for every known cell first, because drawCell only switches them on and
    // a mark would otherwise stay on arms no longer worn.
    for (const std::string& key : _cacheKeys) GraphicUtils::setEquipIconVisible(this, key, false);
    _iconPos.clear();
    const bool filterOn = isFilterUse();
    const float clipTop = rectOf(getCacheLayout("clip_area")).origin.y;
    const int size = static_cast<int>(_arms.size());
    const int end = start + SummonerArmListRules::getCellCount(count, filterOn);
    float lastY = clipTop + SummonerArmListRules::GRID_TOP;
    // The count may run past the arms when a filter is on. Cells beyond the last arms draw nothing
    // but still move lastY, so the scroll height includes them.
    for (int i = std::max(0, start); i < end; ++i) {
        const Vec2 at = SummonerArmListRules::getCellPosition(i, clipTop);
        lastY = at.y;
        if (i < size) drawCell(i, at.x, at.y);
    }
    // The index equal to the size is the first free cell after the arms, where the button that
    // removes the filter goes.
    const Vec2 free = SummonerArmListRules::getCellPosition(size, clipTop);
    updateFilterRemoveBtn(free.x, free.y);
    drawFavorite();
    if (reset) {
        const Rect clip = rectOf(getCacheLayout("clip_area"));
        const Rect area = rectOf(getCacheLayout("scroll_area"));
        const float barW = rectOf(getCacheLayout("scroll_bar")).size.width;
        const Rect bar(area.getMaxX() - barW - 5, area.origin.y + 5, barW, area.size.height - 16);
        const Rect wide(static_cast<float>(getScreenStartX()), clip.origin.y + 5,
                        static_cast<float>(getScreenWidth()), clip.size.height - 5);
        // From the top of the scroll area to the foot of the last cell plus 16, and never below 0.
        const int height = std::max(0, static_cast<int>(lastY + kCell + 16 - area.origin.y));
        LayerScrollCreater::Type type;
        LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area, bar, wide, height,
                                              type);
        if (GameLayer* list = getLayer(LIST_LAYER)) _listBar = list->getScrollBar();
    }
    ENGINE_LOGI(kTag, "summoner %d: %d arms drawn from %d, filter %s", _activeSummonerId, size, start,
                filterOn ? "on" : "off");
}

void SummonerArmListBaseScene::updateFilterRemoveBtn(float x, float y) {
    SpriteButton* button = GraphicUtils::drawFilterRemoveSpBtn(
        this, LIST_LAYER,
        [this] {
            playOkSe();
            touchRemoveFilterBtn();
        },
        x, y, kRemoveGroup, kRemoveName);
    // The size is known only once the button exists, so it is centred afterwards, with its scale
    // counted in. In a cell 100 wide, a picture of 120 at scale 0.5 would start 20 from the left
    // edge.
    if (!button) return;
    float bw = 0, bh = 0;
    if (GameSprite* normal = button->getNormalSprite()) {
        bw = normal->getContentSize().width * normal->getScaleX();
        bh = normal->getContentSize().height * normal->getScaleY();
    }
    button->updatePosition(x + (kCell - bw) / 2, y + (kCell - bh) / 2);
    const bool use = isFilterUse();
    // The button is placed on every draw and merely hidden and disabled while no filter is used.
    button->setIsVisible(use);
    button->setIsEnable(use);
}

void SummonerArmListBaseScene::drawFavorite() {
    for (UserArmsInfo* arms : _arms) {
        auto it = _iconPos.find(getCacheKey(arms));
        // Arms whose cell was not drawn have no position and get no icon.
        if (it == _iconPos.end()) continue;
        GraphicUtils::setFavoIcon(this, it->first, LIST_LAYER, kFavoriteZ, arms->getFavorite() != 0, it->second.x,
                                  it->second.y, kCell, kCell);
    }
}

void SummonerArmListBaseScene::dispCountBadge(UserArmsInfo* arms, int n) {
    if (getListIndex(arms) < 0) return;
    const Vec2 at = getIconPos(arms);
    GameUtils::drawCountBadge(this, LIST_LAYER, kFavoriteZ, at.x + kCell, at.y + 6, n);
}

// Rebuilds the list for the active summoner and the current sorting. _cacheKeys also holds cells
// of lists shown before, so they are all hidden first and drawCell shows the ones that still
// belong. Clearing the two draw counters lets updateEvent run through the new list again.
void SummonerArmListBaseScene::redrawArmList() {
    for (const std::string& key : _cacheKeys) {
        getUICacheList()->setIsVisible(key, false);
        getUICacheList()->setIsVisible(key + "_equip", false);
    }
    _arms.clear();
    createArmList();
    _drawnCount = 0;
    _allDrawn = false;
    drawArmList(0, static_cast<int>(_arms.size()), true);
    _firstVisible = -1;
    // If the worn arms are not listed this passes null, and the icon falls back to the arms
    // recorded for the summoner.
    updateSkillTypeIcon(getEquipArmsInfo());
    drawFavorite();
    // Has to follow the drawing, whose reset moves the list to the top.
    loadLayerScrollPos();
    redrawEndProc();
}

// Draws no cells, as drawArmList has done that already. It counts up in steps until the number of
// arms is reached, refreshing the favourite icons on the way, and then tells the scroll bar that
// the list is finished.
void SummonerArmListBaseScene::updateEvent() {
    GameScene::updateEvent();
    if (_allDrawn || !_initialized) return;
    _drawnCount = _drawnCount == 0 ? FIRST_DRAW : _drawnCount + DRAW_STEP;
    drawFavorite();
    if (_drawnCount < static_cast<int>(_arms.size())) return;
    _allDrawn = true;
    // Only the bar still standing on its layer: a screen pushed over the
    // list may have cleared it.
    if (_listBar && _listBar->getParent()) _listBar->setListFinished(true);
}

// Works out the index from the scroll position and the row height in the layout. Without a
// positive height or a list layer it returns the stored _firstVisible.
int SummonerArmListBaseScene::getArmDispIndex() {
    const LayoutCache* offset = getCacheLayout("summoner_unit_offset");
    const GameLayer* list = getLayer(LIST_LAYER);
    if (offset && offset->rect.size.height > 0 && list)
        return SummonerArmListRules::getArmDispIndex(static_cast<int>(list->getRealPosition().y),
                                                     static_cast<int>(offset->rect.size.height));
    return _firstVisible;
}

bool SummonerArmListBaseScene::getArmVisibleFlg(int first, int index) {
    return SummonerArmListRules::getArmVisibleFlg(first, index);
}

// ---------------------------------------------------------------- sorting

SummonerArmListBaseScene::SortSnapshot SummonerArmListBaseScene::takeSortSnapshot() {
    const UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    SortSnapshot s;
    s.sortState = sort->getSortState();
    s.orderFlg = sort->getOrderFlg();
    s.filter = sort->getFilterState();
    return s;
}

void SummonerArmListBaseScene::updateSortFilterBtn() {
    SortFilterButtons::update(this, BUTTON_LAYER, SORT_X, SORT_Y, SORT_TAG_DEFAULT, SORT_TAG_USED, isFilterUse());
}

void SummonerArmListBaseScene::touchSortFilterBtn() { pushSortFilterScene(3, 12); }

void SummonerArmListBaseScene::pushSortFilterScene(int firstLayer, int endLayer) {
    // Scenes autorelease themselves when built, so this reference is added to the count instead of
    // adopted, unlike the one for UnitStatusInfo.
    RefPtr<SummonerArmSortScene> dialog(new SummonerArmSortScene());
    dialog->setParam(firstLayer, endLayer, getMySceneID());
    dialog->setSubheaderString(_title);
    // Only this screen's layers: the dialog draws on the ones after them.
    for (int layer = firstLayer; layer <= endLayer; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    // Tells onSceneVisible to compare the sorting with _snapshot, which still holds the state the
    // list was last drawn with.
    _sortDialogOpen = true;
}

void SummonerArmListBaseScene::touchRemoveFilterBtn() {
    UnitStatusSortInfo::shared()->selectAllFilter(getMySceneID());
    // Taken again at once, so that the next comparison after the dialog does not count this
    // removal as a change made there.
    _snapshot = takeSortSnapshot();
    updateSortFilterBtn();
    redrawArmList();
}

// ---------------------------------------------------------------- touches and the detail

int SummonerArmListBaseScene::checkArmTouch(Touch* touch) {
    const GameLayer* list = getLayer(LIST_LAYER);
    if (!list || !touch) return -1;
    const Vec2 at = list->getRealPosition();
    const int step = static_cast<int>(SummonerArmListRules::CELL_STEP);
    const int first = std::max(0, static_cast<int>(std::max(0.0f, at.x)) / step +
                                      SummonerArmListRules::COLUMNS * (static_cast<int>(std::max(0.0f, at.y)) / step));
    // One row more than the visible count is searched, because a partly scrolled list shows a cut
    // row at the top and another at the foot.
    const int last = std::min(first + SummonerArmListRules::VISIBLE_COUNT + SummonerArmListRules::COLUMNS,
                              static_cast<int>(_arms.size()));
    for (int i = first; i < last; ++i)
        if (isTouchTag(touch, LIST_LAYER, THUMB_TAG_BASE + i)) return i;
    return -1;
}

void SummonerArmListBaseScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || !_initialized) return;
    if (isTouchTag(touch, BUTTON_LAYER, SORT_TAG_DEFAULT) || isTouchTag(touch, BUTTON_LAYER, SORT_TAG_USED)) {
        playOkSe();
        touchSortFilterBtn();
        return;
    }
    // Cells scrolled out of view keep their place on the layer, so touches outside the scroll area
    // are turned away before the search.
    if (!rectOf(getCacheLayout("scroll_area")).containsPoint(touch->getLocationInView())) return;
    const int index = checkArmTouch(touch);
    if (index < 0) return;
    // Saved before the handler runs, since the list is redrawn on return and takes its position
    // from here.
    saveLayerScrollPos();
    touchSummonerArm(index);
}

bool SummonerArmListBaseScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!touch || !_initialized) return false;
    if (!rectOf(getCacheLayout("scroll_area")).containsPoint(touch->getLocationInView())) return false;
    const int index = checkArmTouch(touch);
    if (index < 0) return false;
    playOkSe();
    saveLayerScrollPos();
    touchLongSummonerArm(index);
    return true;
}

void SummonerArmListBaseScene::touchSummonerArm(int index) {
    playOkSe();
    touchLongSummonerArm(index);
}

// Opens the detail with the whole list, so the player can slide from one arms to the next. It
// plays no sound: both callers in the touch path have done so already. The arms and its status at
// this moment are kept for isChangePushArmsInfo.
void SummonerArmListBaseScene::touchLongSummonerArm(int index) {
    if (index < 0 || index >= static_cast<int>(_arms.size())) return;
    UserArmsInfo* arms = _arms.at(static_cast<size_t>(index));
    if (UnitDetailStepScene* detail = pushUnitDetailScene(12, arms, 1)) detail->createSlideList(index, _arms);
    _pushArms = arms;
    _pushStatus = adoptRef(new UnitStatusInfo(arms, UserState::shared()->getFunctionType()));
}

// Compares the favourite flag of the opened arms with the one in the status built when the detail
// was pushed. With nothing opened the answer is false.
bool SummonerArmListBaseScene::isChangePushArmsInfo() const {
    return _pushArms && _pushStatus && _pushArms->getFavorite() != _pushStatus->getFavorite();
}

void SummonerArmListBaseScene::clearPushArmsInfo() {
    _pushArms.reset();
    _pushStatus.reset();
}

// Runs at the first appearance and again on each return from a pushed screen, and refreshes what
// may have changed there. The opened arms are forgotten at the very end, so hooks called by the
// redraw can still ask isChangePushArmsInfo.
void SummonerArmListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    for (auto& entry : _flashTable) ThumTopImageChangeUtils::setAnimeFlashing(entry.second);
    _firstVisible = -1;
    if (_sortDialogOpen && !(takeSortSnapshot() == _snapshot)) {
        _snapshot = takeSortSnapshot();
        _sortDialogOpen = false;
        updateSortFilterBtn();
        redrawArmList();
        // The same layers that touchSortFilterBtn slid out.
        for (int layer = 3; layer <= 12; ++layer) slideInWorkLayer(layer);
    } else if (_initialized && !_sortDialogOpen) {
        // Reached on return from a screen other than the sort dialog, such as the detail, where
        // the favourite flag or the worn arms may have changed.
        redrawArmList();
        drawFavorite();
        updateSkillTypeIcon(nullptr);
    }
    clearPushArmsInfo();
}
