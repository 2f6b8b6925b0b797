/*
 * Plays the clear bonus step of a mission result as a state machine that updateEvent advances, at
 * most one state per call. initialize builds the reward list and draws its rows on a hidden layer;
 * the states then run the banner, reveal the rows, credit them in turn and slide everything out.
 * Crediting a row passes from creditRow, through scrollRow when the list has to move, to
 * runPattern, which sets _rowDone at once, by a delayed action or through doDetailInfoDisp.
 * _rowCredited and _rowDone tell STATE_ROW how far the current row has come, and _pushed freezes
 * the machine while another scene lies on top.
 */
#include "mission/MissionResultBonusScene.h"

#include <algorithm>

#include "base/Log.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/MstTable.h"
#include "master/RewardMst.h"
#include "master/UnitMst.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/RewardCategory.h"
#include "scene/UnitGetScreens.h"
#include "ui/BitmapLabelEx.h"
#include "ui/DrawUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "MissionResultBonus";
constexpr int kClearedLayers[] = {5, 6, 7, 8, 11, 20};
constexpr int kSlideOutLayers[] = {3, 4, 5, 6, 7, 8, 11, 16};
// The same layers as in kSlideOutLayers, so that STATE_LEAVE waits for each layer STATE_SLIDE_OUT
// set moving. A layer added to one list belongs in the other too.
constexpr int kWatchedLayers[] = {3, 4, 5, 6, 7, 8, 11, 16};
const Color3B kWhite(255, 255, 255);
const Color3B kFlash(35, 211, 255);
// Added on each side of the thumbnail: an 80 by 80 thumbnail gets a 90 by 90 flash that starts 5
// to the left and 5 above it.
constexpr float kFlashMargin = 5;
constexpr float kRowSlide = 0.2f;
constexpr float kRowSlideStep = 0.25f;
constexpr float kScrollTime = 0.25f;
constexpr float kFlashTime = 0.15f;

bool repeating() { return MissionRepeatConfigInfo::shared()->getAutoRepeatFlg(); }

// A layout cell that was not loaded falls back to 100 by 100 at the origin, so callers can do
// their arithmetic without a null check. With bonus_base lacking, the row pitch becomes 100 +
// ROW_GAP = 110.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(0, 0, 100, 100); }

// The cache group under which drawBonus files the sprites and labels of one row. rowMoving and
// slideRowsIn rebuild the same key to reach them, so the three must agree on the row number.
std::string rowKey(int row) { return std::string(MissionResultBonusScene::ROW_KEY) + std::to_string(row); }

// Must accept the same categories that longTouchItemThum can look up: 5 and 9 to 17. One accepted
// here but not handled there would play the sound and open nothing.
bool isItemCategory(int category) { return category == 5 || (category >= 9 && category <= 17); }

}  // namespace

MissionResultBonusScene::MissionResultBonusScene() : MissionResultBaseScene(SCENE_ID) {
    setName("MissionResultBonusScene");
    setAutoAdvance(repeating());
}

// The banner may still be playing when the scene goes; stopBanner does nothing if it was already
// stopped.
MissionResultBonusScene::~MissionResultBonusScene() { stopBanner(); }

// ---------------------------------------------------------------- the list

MissionResultBonusScene::BonusList MissionResultBonusScene::makeBonusList(const std::string& clearBonus) {
    BonusList list;
    for (int setID : mst_convert::idList(clearBonus)) {
        const RewardMst* set = RewardMstList::shared()->getObject(setID);
        // An unknown set is passed over, and the sets after it are still read.
        if (!set) continue;
        for (const RewardMst::Info& entry : set->getRewardInfoList()) {
            // adoptRef takes over the reference that new created, and the list holds its own, so
            // the entry lives on when info leaves the scope.
            auto info = adoptRef(new BonusInfo());
            info->name = set->getName();
            info->category = getCategoryType(entry.type, entry.id);
            info->id = entry.id;
            info->amount = entry.count;
            info->extra = entry.param;
            // Taken from the set, not from the entry, so all rewards of one set share the value.
            // Above 0 it makes drawBonus draw a switch thumbnail and end the list there.
            info->switchValue = set->getIconID();
            list.pushBack(info.get());
        }
    }
    // Stable, so rewards of equal category keep their set order: categories 8, 5, 8 become 5, 8, 8
    // with the two 8s in the order they were read. Equal categories standing together also keeps
    // down the category changes that lengthen a scroll in scrollRow.
    std::stable_sort(list.begin(), list.end(),
                     [](const BonusInfo* a, const BonusInfo* b) { return a->category < b->category; });
    return list;
}

bool MissionResultBonusScene::setBonus() {
    const MissionMst* mission =
        MissionMstList::shared()->getObjectWithMissionID(MissionRewardInfo::shared()->getClearMissionID());
    // A mission the table does not know is treated like one with an empty bonus text.
    _bonus = makeBonusList(mission ? mission->getClearBonus() : std::string());
    if (!_bonus.empty()) return true;
    ENGINE_LOGI(kTag, "no clear bonus to show");
    // The change of scene is requested here, so the caller must stop on false and not go on to
    // draw.
    changeNextScenes(SCENE_ID);
    return false;
}

float MissionResultBonusScene::getRowPitch() const {
    // Distance from the top of one row to the top of the next. Drawing, the content height and the
    // scrolling all use it, so a change here moves them together.
    return rectOf(getCacheLayout("bonus_base")).size.height + ROW_GAP;
}

void MissionResultBonusScene::drawBonus(int layer, int scrollParent) {
    const Rect base = rectOf(getCacheLayout("bonus_base"));
    const Rect thum = rectOf(getCacheLayout("bonus_thum"));
    const Rect name = rectOf(getCacheLayout("bonus_get_info"));
    const Rect num = rectOf(getCacheLayout("bonus_info_num"));
    const float pitch = getRowPitch();
    // Start from nothing, so that a second call does not leave flashes of an earlier drawing at
    // the front of _flashes, where they would shift the row indexes.
    _rowCount = 0;
    _flashes.clear();
    _effectNode.reset();
    for (int n = 0; n < static_cast<int>(_bonus.size()); ++n) {
        const BonusInfo* info = _bonus.at(n);
        const float dy = n * pitch;
        const std::string key = rowKey(n);
        // Decides whether the entry gets a visible row: a positive switch value, the OTHER
        // category or a category from 1 to 21. Only these are counted in _rowCount, which bounds
        // the crediting and the long touch.
        const bool listed = info->switchValue >= 1 || info->category == reward_category::OTHER ||
                            (info->category >= 1 && info->category <= 21);
        if (listed) {
            if (GameSprite* plate = GameSprite::createWithSpriteFrameName("list_plate1.png")) {
                LayerManager::getInstance()->addSprite(layer, plate, base.origin.x, base.origin.y + dy, 0);
                setCacheSprite(key, "base_plate", plate);
            }
            // The tag carries the list index, so row 3 answers to THUM_TAG_BASE + 3 = 1003.
            // onTouchLong relies on this to find the row under the finger.
            const int tag = THUM_TAG_BASE + n;
            if (info->switchValue >= 1)
                GraphicUtils::drawSwitchRewardThumnail(this, layer, 1, thum.origin.x, thum.origin.y + dy,
                                                       thum.size.width, thum.size.height, tag, key,
                                                       info->switchValue, false);
            else
                drawRewardThumbnail(layer, 1, thum.origin.x, thum.origin.y + dy, thum.size.width, thum.size.height,
                                    tag, key, info->category, info->id, info->switchValue);
            if (StringLabelList* label = DrawUtils::setLabel(layer, info->name, name.origin.x, name.origin.y + dy,
                                                             name.size.width, name.size.height, 0, true, kWhite, 24,
                                                             2, false))
                setCacheStringLabelList(key, "bonus_get_info_" + std::to_string(n), label);
            if (BitmapLabelEx* amount = BitmapLabelEx::createV3(
                    layer, 2, num.getMaxX(), num.origin.y + dy + 10, "X" + std::to_string(info->amount), 1.0f,
                    NUM_FONT, NUM_TEXTURE, Vec2(1, 1), true))
                setCacheBitmapLabelEx(key, "bonus_info_num_" + std::to_string(n), amount);
            ++_rowCount;
        }
        // The flash over the thumbnail; the last one made carries the rows' completion actions.
        if (GameSprite* flash = GameSprite::createFill(thum.size.width + 2 * kFlashMargin,
                                                       thum.size.height + 2 * kFlashMargin, kFlash)) {
            flash->setOpacity(0);
            flash->setVisible(false);
            LayerManager::getInstance()->addSprite(layer, flash, thum.origin.x - kFlashMargin,
                                                   thum.origin.y + dy - kFlashMargin, 3);
            _flashes.pushBack(flash);
            _effectNode = flash;
        }
        // A switch reward closes the list.
        if (info->switchValue > 0) break;
    }
    GameLayer* list = getLayer(layer);
    const LayoutCache* area = getCacheLayout("scroll_area_b");
    const LayoutCache* bar = getCacheLayout("scroll_bar_b");
    const LayoutCache* clip = getCacheLayout("clip_area_b");
    // Scrolling is set up only when the layer and all three cells exist; otherwise the rows stay
    // as drawn. The content height is the row count times the pitch, so 6 rows at 110 give 660.
    if (list && area && bar && clip) {
        LayerScrollCreater::Type type;
        type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
        LayerScrollCreater::CreateLayerScroll(list, getLayer(scrollParent), area->rect, bar->rect, clip->rect,
                                              static_cast<int>(_rowCount * pitch), type);
    }
    ENGINE_LOGI(kTag, "%d bonus rows of %d rewards", _rowCount, static_cast<int>(_bonus.size()));
}

// ---------------------------------------------------------------- entry

void MissionResultBonusScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void MissionResultBonusScene::initialize() {
    MissionResultBaseScene::initialize();
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    _latestLevel = reward->getLaetestLv();
    // The header counts the bonus's rank exp up from the level before the run.
    UserTeamInfo::shared()->setLv(reward->getBeforeLv());
    changeState(STATE_INIT);
    // Both layouts have to be loaded before drawBonus, which takes its positions from the cached
    // cells.
    loadLayout(COMMON_LAYOUT);
    loadLayout(LAYOUT);
    if (!setBonus()) return;
    drawBonus(LIST_LAYER, SCROLL_LAYER);
    // The rows are drawn now but stay hidden until the banner has ended; STATE_BANNER_WAIT shows
    // the layer again.
    setLayerVisible(LIST_LAYER, false);
}

void MissionResultBonusScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    // Coming back from a pushed scene lands here, and clearing the flag lets updateEvent go on
    // from the state it stopped in.
    _pushed = false;
    if (!isInitialized())
        for (int layer : kClearedLayers) clearLayer(layer);
}

void MissionResultBonusScene::onSceneInvisible() {
    MissionResultBaseScene::onSceneInvisible();
    // A presentation or a detail over the step keeps the list.
    if (_pushed) return;
    for (int layer : kClearedLayers) clearLayer(layer);
}

// ---------------------------------------------------------------- states

bool MissionResultBonusScene::anyLayerSliding() const {
    for (int layer : kWatchedLayers)
        if (isSlideLayer(layer)) return true;
    return false;
}

const MissionResultBonusScene::BonusInfo* MissionResultBonusScene::rowInfo(int row) const {
    // Null for a row outside the list; the callers test for it instead of checking the range
    // themselves.
    return row >= 0 && row < static_cast<int>(_bonus.size()) ? _bonus.at(row) : nullptr;
}

bool MissionResultBonusScene::rowMoving(int row) const {
    // A row counts as moving while any of its cached sprites or labels still has an action, be it
    // the slide or the delay in front of it.
    const std::string key = rowKey(row);
    for (const auto& [name, sprite] : getCacheSpriteList(key))
        if (sprite && sprite->getNumberOfRunningActions() > 0) return true;
    for (const auto& [name, label] : getCacheStringLabelListEx(key))
        if (label && label->getNumberOfRunningActions() > 0) return true;
    for (const auto& [name, label] : getCacheBitmapLabelExList(key))
        if (label && label->isRunningAction()) return true;
    return false;
}

void MissionResultBonusScene::slideRowsIn() {
    for (int n = 0; n < _rowCount; ++n) {
        const std::string key = rowKey(n);
        // Rows start one after another: row 0 at once, row 3 after 3 * 0.25 = 0.75. A row takes
        // 0.2, so it has arrived before the next one starts.
        const float delay = n * kRowSlideStep;
        for (const auto& [name, sprite] : getCacheSpriteList(key)) moveActionSprite(sprite, kRowSlide, true, delay);
        for (const auto& [name, label] : getCacheStringLabelListEx(key))
            moveActionLabel(label, kRowSlide, true, delay);
        for (const auto& [name, label] : getCacheBitmapLabelExList(key))
            moveActionBitmapLabelEx(label, kRowSlide, true, delay);
    }
}

void MissionResultBonusScene::stopBanner() {
    if (!_banner) return;
    // The member is emptied before the banner is taken down, so a further call returns at the top.
    // The local reference keeps the animation alive until it has left its parent.
    RefPtr<SSAnime> banner = std::move(_banner);
    stopSsbpAnime(banner.get());
    banner->removeFromParent();
}

bool MissionResultBonusScene::presentsNewUnits() const {
    // While missions repeat, a presentation would hold up the run, so it is shown then only if the
    // player's repeat settings ask to stop for new units. Arms follow the same setting.
    return !repeating() || MissionRepeatConfigInfo::shared()->getNewUnitStopFlg();
}

// Pattern 3 leads to doDetailInfoDisp instead of a flash. Patterns 1 and 2 are told apart here,
// but runPattern plays the same flash for both.
int MissionResultBonusScene::patternOf(int category) const {
    if (category >= 5 && category <= 8) return 3;
    if (category >= 15 && category <= 17) return 2;
    return 1;
}

void MissionResultBonusScene::creditRow() {
    const BonusInfo* info = rowInfo(_currentRow);
    // Set before anything else, so the updates that follow while the list scrolls or the flash
    // runs do not credit the row a second time.
    _rowCredited = true;
    // Without a reward there is nothing to credit; marking the row done lets the machine move on
    // instead of waiting forever.
    if (!info) {
        _rowDone = true;
        return;
    }
    _credited.push_back(_currentRow);
    refreshHeaderWithResult(info->category, info->amount);
    const LayoutCache* area = getCacheLayout("scroll_area_b");
    const float shown = area ? area->rect.size.height : 0;
    // Scrolling starts once the rows before the previous one fill the area. With 400 shown and a
    // pitch of 110, row 4 gives 330 and stays, while row 5 gives 440 and scrolls. Row 0 gives a
    // negative value and never scrolls, even if the area cell is missing and shown is 0.
    if (shown <= (_currentRow - 1) * getRowPitch()) scrollRow();
    else runPattern();
}

void MissionResultBonusScene::scrollRow() {
    const BonusInfo* info = rowInfo(_currentRow);
    GameLayer* list = getLayer(LIST_LAYER);
    // The pattern must still run when nothing can scroll, since it is what finishes the row.
    if (!info || !list) {
        runPattern();
        return;
    }
    float distance = getRowPitch();
    // _lastCategory still holds the category of the row before, because runPattern updates it only
    // after the scroll. A new category adds the height of its cell plus 5: a pitch of 110 and a
    // cell of 30 move the list by 145.
    if (info->category != _lastCategory) distance += rectOf(getCacheLayout("bonus_category")).size.height + 5;
    _scrolls.push_back(distance);
    // Read before the move starts, so the callback can set the exact end position from it and not
    // from wherever the action left the layer.
    const Vec2 from = list->getRealPosition();
    // UI y runs down, the engine's up: the list moves up.
    list->runAction(Sequence::create(MoveBy::create(getDelayTime(kScrollTime), Vec2(0, distance)),
                                     CallFunc::create([this, from, distance] {
                                         if (GameLayer* l = getLayer(LIST_LAYER))
                                             l->setScrollPosition(Vec2(from.x, from.y + distance));
                                         runPattern();
                                     })));
}

void MissionResultBonusScene::runPattern() {
    const BonusInfo* info = rowInfo(_currentRow);
    const int category = info ? info->category : 0;
    _lastCategory = category;
    const int pattern = patternOf(category);
    // Without an effect node there is nothing to carry the completion action, and control falls to
    // the end, where the row is done at once.
    if ((pattern == 1 || pattern == 2) && _effectNode) {
        if (_currentRow < static_cast<int>(_flashes.size())) {
            GameSprite* flash = _flashes.at(_currentRow);
            flash->setVisible(true);
            flash->runAction(Sequence::create(FadeTo::create(getDelayTime(kFlashTime), 160),
                                              FadeTo::create(getDelayTime(kFlashTime), 0)));
        }
        // The delay lasts as long as the two fades, 2 * 0.15 = 0.3 before getDelayTime. It runs on
        // the shared node, so the row also completes when it has no flash of its own.
        _effectNode->runAction(Sequence::create(DelayTime::create(getDelayTime(2 * kFlashTime)),
                                                CallFunc::create([this] { _rowDone = true; })));
        return;
    }
    if (pattern == 3) {
        doDetailInfoDisp();
        return;
    }
    _rowDone = true;
}

void MissionResultBonusScene::updateEvent() {
    MissionResultBaseScene::updateEvent();
    // Crediting a row starts the header's count, and nothing below runs until it has finished, so
    // the next row cannot be credited into a running count. A pushed scene holds the states in the
    // same way.
    if (isHeaderCounting() || _pushed) return;
    switch (_state) {
        case STATE_INIT:
            setAutoAdvance(repeating());
            changeState(STATE_HIDE_SUB);
            break;
        case STATE_HIDE_SUB:
            _frames = 0;
            slideOutLayerToLeft(6, 0, 0);
            changeState(STATE_BANNER);
            break;
        case STATE_BANNER: {
            // The banner waits for the layer slid out in STATE_HIDE_SUB to come to rest.
            if (anyLayerSliding()) return;
            const Rect at = rectOf(getCacheLayout("bonus_get"));
            _banner = GameUtils::createEffectSpriteStudio(BANNER_PROJECT, BANNER_ANIME, at.getMidX(),
                                                          at.getMidY() + BANNER_DROP, BANNER_LAYER, 0, 1);
            playSe(BANNER_SOUND, true);
            // Forgets touches made before the banner appeared, which would otherwise end it on the
            // next update.
            setSkipRequested(false);
            changeState(STATE_BANNER_WAIT);
            break;
        }
        case STATE_BANNER_WAIT:
            // _frames was zeroed in STATE_HIDE_SUB, so the first 59 updates return here and the
            // 60th goes on, unless a touch asks to skip earlier.
            if (++_frames < BANNER_FRAMES && !isSkipRequested()) return;
            stopBanner();
            setAutoAdvance(repeating());
            setLayerVisible(LIST_LAYER, true);
            slideRowsIn();
            _rowDone = false;
            _rowCredited = false;
            changeState(STATE_ROW);
            break;
        case STATE_ROW: {
            // The order of these tests matters. The row must have slid in and the list must be at
            // rest before _rowDone is looked at, so a finished row does not hand over while the
            // list is still being moved.
            if (rowMoving(_currentRow)) return;
            if (GameLayer* list = getLayer(LIST_LAYER))
                if (list->getNumberOfRunningActions() > 0 || list->isScrl()) return;
            if (_rowDone) {
                changeState(STATE_ROW_NEXT);
                return;
            }
            if (_effectNode && _effectNode->getNumberOfRunningActions() > 0) return;
            // Reached on later updates as well while the row is busy, hence the flag.
            if (!_rowCredited) creditRow();
            break;
        }
        case STATE_ROW_NEXT:
            ++_currentRow;
            // Past the last row the next button slides in; otherwise both flags are cleared so
            // that STATE_ROW credits the new row.
            if (_currentRow >= _rowCount) {
                if (SpriteButton* next = getNextResultBg()) {
                    next->setVisible(true);
                    next->setIsEnable(true);
                }
                slideInLayer(NEXT_BUTTON_LAYER);
                // A touch made during the rows must not count as the tap that leaves the step.
                setSkipRequested(false);
                // Reused as a countdown for the automatic advance: four updates in STATE_WAIT_NEXT
                // return and the fifth, reaching 0, slides out.
                _frames = 5;
                changeState(STATE_WAIT_NEXT);
            } else {
                _rowDone = false;
                _rowCredited = false;
                changeState(STATE_ROW);
            }
            break;
        case STATE_WAIT_NEXT:
            if (isSlideLayer(3) || isSlideLayer(4)) return;
            // Details open only from here on, when all rows have been gone through, so a long
            // touch cannot push a scene in the middle of the crediting.
            _longTouch = true;
            // While advancing by itself the step goes by the countdown alone; a requested skip is
            // looked at only in the other case.
            if (isAutoAdvance()) {
                if (--_frames > 0) return;
                changeState(STATE_SLIDE_OUT);
            } else if (isSkipRequested()) {
                changeState(STATE_SLIDE_OUT);
            }
            break;
        case STATE_SLIDE_OUT:
            for (int layer : kSlideOutLayers) slideOutLayer(layer);
            removeRankupEffect();
            changeState(STATE_LEAVE);
            break;
        case STATE_LEAVE:
            if (anyLayerSliding() || isChangePending()) return;
            // State 0 matches no case, so updates that still arrive before the scene is gone do
            // not request the change again.
            changeState(0);
            changeNextScenes(SCENE_ID);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- presentations

void MissionResultBonusScene::doDetailInfoDisp() {
    const BonusInfo* info = rowInfo(_currentRow);
    // Set first, so every return below leaves the row finished. When a scene is pushed, _pushed
    // keeps the machine from moving on until it closes. Category 5 also comes here and, having no
    // presentation, simply ends its row.
    _rowDone = true;
    if (!info) return;
    if (info->category == 8) {
        const UnitMst* unit = UnitMstList::shared()->getObject(info->id);
        // The table may not know the id; the check receives the pointer first, and unit is used
        // only after it has answered true.
        if (!checkNewUnitReward(unit)) return;
        // The reward's level is kept only when it is the unit's maximum. With a maximum of 80, an
        // extra of 80 gives level 80 and an extra of 40 gives level 1. The long touch on units and
        // arms applies the same rule.
        const bool atMax = info->extra == unit->getMaxLv();
        if (UserUnitInfo* record = GameUtils::copyUnitInfo(unit, atMax, atMax ? info->extra : 1)) {
            record->setNewFlg(0);
            // Recorded before the repeat setting is asked, so a new unit is listed even when its
            // presentation is left out.
            _announced.pushBack(record);
        }
        if (!presentsNewUnits()) return;
        ++_presentations;
        if (GameScene* scene = UnitGetScreens::make(UnitGetScreens::Kind::Result, info->id, DETAIL_LAYER)) {
            // Set before the push, because onSceneInvisible reads it to decide whether the list is
            // kept or cleared.
            _pushed = true;
            pushScene(scene);
        }
        return;
    }
    if (info->category == 6 || info->category == 7) {
        const ArmsMst* arms = ArmsMstList::shared()->getObject(info->id);
        if (!checkNewArmsReward(arms)) return;
        // The presentation stands the arms with the summoner who owns them.
        if (UserArmsInfoList::shared()->getObjectListAtArmsID(info->id).empty() ||
            !UserSummonerInfoList::shared()->getObject(arms->getSummonerID(), 0) || !presentsNewUnits())
            return;
        ++_presentations;
        if (GameScene* scene = UnitGetScreens::make(UnitGetScreens::Kind::ResultArms, info->id, DETAIL_LAYER)) {
            _pushed = true;
            pushScene(scene);
        }
    }
}

// ---------------------------------------------------------------- touches

bool MissionResultBonusScene::onTouchBegan(Touch* touch, Event* event) {
    // Touches are refused while either of these layers slides, the same two that STATE_WAIT_NEXT
    // waits for.
    if (isSlideLayer(3) || isSlideLayer(4)) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MissionResultBonusScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // A tap anywhere counts, not just one on the button. The states read this flag: it cuts the
    // banner short and, in STATE_WAIT_NEXT, leaves the step.
    setSkipRequested(true);
    if (!touch) return;
    if (isTouchTag(touch, CANCEL_REPEAT_LAYER, CANCEL_REPEAT_TAG)) {
        pushRepeatCancelCheck();
        return;
    }
    if (isTouchTag(touch, NEXT_BUTTON_LAYER, NEXT_BUTTON_TAG) || _state == STATE_WAIT_NEXT) playOkSe();
}

bool MissionResultBonusScene::touchBackPressed() {
    // The back key acts like a tap and reports itself handled.
    setSkipRequested(true);
    return true;
}

bool MissionResultBonusScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!_longTouch || !touch) return false;
    const LayoutCache* area = getCacheLayout("scroll_area_b");
    // Rows scrolled out of the area keep their tags, so the point is tested against the area
    // before any row is.
    if (!area || !area->rect.containsPoint(touch->getLocationInView())) return false;
    for (int row = 0; row < _rowCount; ++row) {
        if (!isTouchTag(touch, LIST_LAYER, THUM_TAG_BASE + row)) continue;
        const int category = _bonus.at(row)->category;
        if (category == 8) {
            playOkSe();
            longTouchUnitThum(row);
        } else if (category == 6 || category == 7) {
            playOkSe();
            longTouchArmsThum(row);
        } else if (isItemCategory(category)) {
            playOkSe();
            longTouchItemThum(row);
        }
        // The touch is taken once a thumbnail is hit, even if its category has no detail to open.
        return true;
    }
    return false;
}

void MissionResultBonusScene::longTouchUnitThum(int row) {
    const BonusInfo* info = rowInfo(row);
    UnitMst* unit = info ? UnitMstList::shared()->getObject(info->id) : nullptr;
    if (!unit) return;
    _pushed = true;
    pushUnitDetailScene(DETAIL_LAYER, unit, info->extra == unit->getMaxLv() ? info->extra : 1);
}

void MissionResultBonusScene::longTouchArmsThum(int row) {
    const BonusInfo* info = rowInfo(row);
    ArmsMst* arms = info ? ArmsMstList::shared()->getObject(info->id) : nullptr;
    if (!arms) return;
    _pushed = true;
    pushUnitDetailScene(DETAIL_LAYER, arms, info->extra == arms->getMaxLv() ? info->extra : 1);
}

void MissionResultBonusScene::longTouchItemThum(int row) {
    const BonusInfo* info = rowInfo(row);
    if (!info) return;
    const ItemBaseMst* record = nullptr;
    const int c = info->category;
    // Items are spread over several tables by category, and an id means something only within its
    // own table. A category outside these ranges leaves record null and opens nothing.
    if (c == 5) record = SphereItemMstList::shared()->getObject(info->id);
    else if (c == 9 || (c >= 13 && c <= 15)) record = ItemMstList::shared()->getObject(info->id);
    else if (c >= 10 && c <= 12) record = ElementItemMstList::shared()->getObject(info->id);
    else if (c == 16 || c == 17) record = ImportantItemMstList::shared()->getObject(info->id);
    if (!record) return;
    pushItemDetailScene(DETAIL_LAYER, record);
}
