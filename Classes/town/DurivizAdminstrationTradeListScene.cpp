/*
 * Draws exchange goods as rows under four tabs and leads from a row to the trade dialog or to the
 * reward's own page. The scene's first build groups the goods by category, prepares the tabs and
 * fills a table of icon builders keyed by reward type. Choosing a tab, or coming back to the
 * scene, goes through createChangeList, which filters one category with the static rules and hands
 * the result to buildList. While buildList draws, the member _building tells the icon and count
 * helpers which entry of _rows they are filling in. The layout must be loaded first, because
 * nearly every position is read from it.
 */
#include "town/DurivizAdminstrationTradeListScene.h"

#include <algorithm>
#include <climits>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "master/ArmsMst.h"
#include "master/CounterMst.h"
#include "master/ItemMst.h"
#include "master/LibraryMst.h"
#include "master/UnitMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/ScheduleInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "scene/UnitDetailSubPages.h"
#include "town/DurivizAchievementCommon.h"
#include "town/DurivizAdminstrationTradeDetailScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/EndTimer.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/TouchComponent.h"
#include "ui/UICacheList.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

constexpr const char* kTag = "TradeList";
// The largest count printed in full: 999 prints as "999", 1000 as "999+".
constexpr int kCountCap = 999;
constexpr long long kDay = 86400;
constexpr long long kHour = 3600;
constexpr long long kMinute = 60;
const Color3B kWhite(255, 255, 255);
const Color3B kLine(65, 69, 61);

// The tabs' label pairs by category: the selected label, then the other.
const char* const kTabLabels[DurivizAdminstrationTradeListScene::CATEGORY_COUNT][2] = {
    {"tab_two_label_unit2.png", "tab_two_label_unit1.png"},
    {"tab_three_label_sphere2.png", "tab_three_label_sphere1.png"},
    {"tab_five_label_item2.png", "tab_five_label_item1.png"},
    {"tab_three_label_other2.png", "tab_three_label_other1.png"},
};

// A control missing from the layout gives an empty rect, so callers need no null check of their
// own.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

// Both the reporting of unseen goods and the new icon ask this, so the two agree on what is new.
bool seen(const tExchangeShopItemMst& good) {
    return UserSwitchInfoList::shared()->isSwitchValid(good.getOpenSwitchText());
}

// Only the origin of the rect is used: with the anchor at (0, 1) it is the sprite's top left
// corner. The size is ignored, so a caller that needs a fit scales the result. Gives null when the
// sprite can't be made.
GameSprite* placeSprite(int layer, const char* frame, const Rect& at, int z) {
    GameSprite* s = GameSprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addSprite(layer, s, at.origin.x, at.origin.y, z);
    return s;
}

}  // namespace

DurivizAdminstrationTradeListScene::DurivizAdminstrationTradeListScene() : GameScene(TOP_LAYER) {
    setName("DurivizAdminstrationTradeListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizAdminstrationTradeListScene::~DurivizAdminstrationTradeListScene() {
    // Both ends of the range are included, so five layers are cleared. The check covers a layer
    // manager that is already gone when the scene is destroyed.
    if (LayerManager* layers = LayerManager::getInstance())
        for (int layer = 96; layer <= 100; ++layer) layers->clear(layer, true);
}

// ---------------------------------------------------------------- rules

int DurivizAdminstrationTradeListScene::restOf(const tExchangeShopItemMst& good) {
    const CounterMst* counter = CounterMstList::shared()->getObject(good.getCounterID());
    if (!counter) return 0;
    // The limit is widened before the subtraction so that it isn't done in int, and the result is
    // held between 0 and INT_MAX. A limit of 10 with 3 traded gives 7; a limit of 5 with 7 traded
    // gives 0, not -2.
    const long long rest =
        static_cast<long long>(counter->getMaxCount()) - UserCounterInfoList::shared()->getCnt(good.getCounterID());
    return static_cast<int>(std::max(0LL, std::min<long long>(rest, INT_MAX)));
}

// An unknown counter counts as not resetting, so callers may pass any id.
bool DurivizAdminstrationTradeListScene::isResettingCounter(int counterId) {
    const CounterMst* counter = CounterMstList::shared()->getObject(counterId);
    return counter && (counter->getCounterValue1() != 0 || counter->getCounterValue2() != 0);
}

bool DurivizAdminstrationTradeListScene::isListed(const tExchangeShopItemMst& good) {
    const ScheduleInfoList* schedules = ScheduleInfoList::shared();
    // A closed schedule rules the good out before its stock is looked at.
    if (!schedules->isOpenEnable(good.getScheduleID())) return false;
    if (!CounterMstList::shared()->getObject(good.getCounterID())) return false;
    const bool scheduled = good.getScheduleID() != 0;
    // Sold-out goods stay only when they have no schedule and their counter resets, since stock
    // can then come back. With a rest of 0, schedule id 0 and a resetting counter the good is
    // listed; with the same rest and any other schedule id it is dropped.
    if (restOf(good) < 1) return !scheduled && isResettingCounter(good.getCounterID());
    // A schedule id of 0 stands for no schedule. Any other id needs a schedule record as well,
    // since the time text and the timer are read from it.
    return !scheduled || schedules->getObject(good.getScheduleID()) != nullptr;
}

long long DurivizAdminstrationTradeListScene::timeSeconds(const tExchangeShopItemMst& good) {
    // The schedule takes precedence: if its record is missing the result is 0, with no fallback to
    // the counter.
    if (good.getScheduleID() != 0) {
        const ScheduleInfo* schedule = ScheduleInfoList::shared()->getObject(good.getScheduleID());
        return schedule ? schedule->getEndSec() : 0;
    }
    if (!isResettingCounter(good.getCounterID())) return 0;
    // The player may have no record for the counter yet; the 0 then becomes the "no time" text.
    const UserCounterInfo* record = UserCounterInfoList::shared()->getObject(good.getCounterID());
    return record ? record->getCounterValue2() : 0;
}

// Picks the largest unit that fits and drops the remainder, so the tests must run from day down to
// minute. 90000 gives "1" and DAY, 86399 gives "23" and HOUR, and 59 gives "0" and MINUTES. Zero
// and negative values give an empty count, which timeText relies on.
DurivizAdminstrationTradeListScene::TimeParts DurivizAdminstrationTradeListScene::timeParts(long long t) {
    if (t >= kDay) return {std::to_string(t / kDay), "DAY"};
    if (t >= kHour) return {std::to_string(t / kHour), "HOUR"};
    if (t > 0) return {std::to_string(t / kMinute), "MINUTES"};
    return {"", "DURIVIZ_ACHIEVEMENT_NO_TIME"};
}

std::string DurivizAdminstrationTradeListScene::timeText(long long seconds) {
    const TimeParts parts = timeParts(seconds);
    // Without a count the unit's text is a whole message, so the "REST" prefix is left off.
    if (parts.count.empty()) return getText(parts.unitKey);
    return getText("REST") + parts.count + getText(parts.unitKey);
}

std::string DurivizAdminstrationTradeListScene::restText(int rest) {
    return getText("DURIVIZ_ACHIEVEMENT_REST") + std::to_string(rest) + getText("DURIVIZ_ACHIEVEMENT_PIECES");
}

std::string DurivizAdminstrationTradeListScene::countText(int count) {
    return count > kCountCap ? std::to_string(kCountCap) + "+" : std::to_string(count);
}

int DurivizAdminstrationTradeListScene::possessionOf(int commonType, int id) {
    // Every type but the key is counted for the player's current function type; keys are counted
    // without it. An unknown type counts as 0.
    const int function = UserState::shared()->getFunctionType();
    switch (commonType) {
    case TYPE_UNIT: return UserUnitInfoList::shared()->getCountUnitIDWithFunctionType(id, function);
    case TYPE_ARMS: return UserArmsInfoList::shared()->getCountAtArmsIDWithFunctionType(id, function);
    case TYPE_ITEM:
    case TYPE_SPHERE:
    case TYPE_MATERIAL:
    case TYPE_IMPORTANT: return ItemUtils::getItemHaveCountWithFunctionType(commonType, id, function);
    case TYPE_KEY: return ItemUtils::getItemHaveCount(commonType, id);
    default: return 0;
    }
}

// ---------------------------------------------------------------- scene

void DurivizAdminstrationTradeListScene::initialize() {
    for (const char* group : {"unit", "item", "weapon", "area", "effectSS"}) GameUtils::groupBindCpk(group);
    for (const char* sheet : {"tablabel", "colorlabel", "unit", "unit2"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    clearWorkLayer();
    // Must come before the tab window and the three build steps, which all take their positions
    // from this layout.
    loadLayout(LAYOUT);
    const Rect window = rectOf(getCacheLayout("tab_list_window"));
    GraphicUtils::drawTabWindow(TAB_LAYER, window.origin.x, window.origin.y, window.size.width, window.size.height, 0);
    // The order matters: buildDict makes the tab frames and the icon builders, buildTab attaches
    // touches to those frames, and buildLayout draws with both.
    buildDict();
    buildTab();
    buildLayout();
    // Set after the first build, so that an earlier onSceneVisible doesn't draw from an empty
    // dictionary.
    _built = true;
    // The background is looked up with the id of the scene behind this one, not with this scene's
    // own id.
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BG_LAYER, NaviCharaMstList::shared()->getMstByScene(BACK_SCENE_ID));
}

void DurivizAdminstrationTradeListScene::initSubHeader() {
    setSubHeaderUp(getText("DURIVIZ_TRADE_TITLE"));
    DurivizAchievementCommon::drawAchievePointReadout();
}

void DurivizAdminstrationTradeListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    for (const char* group : {"unit", "item", "weapon"}) GameUtils::groupBindCpk(group);
    showHeader(0, false);
    // Turns the sliding back on for both layers after openDetail switched it off for the dialog.
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    setLayerActive(LayerManager::LAYER_FOOTER, true);
    // Draws the selected category afresh, so that stock, times and possession counts changed by a
    // trade show up on return.
    if (_built) buildLayout();
}

// ---------------------------------------------------------------- building

void DurivizAdminstrationTradeListScene::buildDict() {
    // The goods are fetched, sorted, narrowed to the player's function type and grouped here
    // alone. Since initialize is the caller, later redraws reuse _dict and reread just the stock,
    // switches, times and counts.
    ExchangeShopItemMstList::List goods = ExchangeShopItemMstList::shared()->getList(SHOP_TYPE);
    ExchangeShopItemMstList::AscSortList(goods);
    goods = ExchangeShopItemMstList::collectCharaEnableList(goods, UserState::shared()->getFunctionType());
    _dict = ExchangeShopItemMstList::collectCategoryDict(goods);
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        const std::string control = "tab_" + std::to_string(n + 1);
        const Rect at = rectOf(getCacheLayout(control));
        Tab& tab = _tabs[n];
        tab.frame = placeSprite(TAB_LAYER, "tab_four1.png", at, 1);
        for (int pick = 0; pick < 2; ++pick) {
            GameSprite* label = GameSprite::createWithSpriteFrameName(kTabLabels[n][pick]);
            // A label that can't be made leaves its pointer null; createChangeList tests for that
            // before using it.
            if (!label) continue;
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
            // Both labels sit on the same spot, the middle of the tab, and createChangeList shows
            // one of them at a time.
            LayerManager::getInstance()->addSprite(TAB_LAYER, label, at.getMidX(), at.getMidY(), 2);
            (pick == 0 ? tab.selected : tab.other) = label;
        }
    }
    // buildList finds the builder by the reward's type, so a type without an entry here gets a row
    // with no icon and no possession count.
    _builders.clear();
    _builders[TYPE_UNIT] = createUnitPanel();
    _builders[TYPE_ARMS] = createWeaponPanel();
    _builders[TYPE_ITEM] = createItemPanel();
    _builders[TYPE_SPHERE] = createSphiaPanel();
    _builders[TYPE_MATERIAL] = createMaterialPanel();
    _builders[TYPE_IMPORTANT] = createImportantPanel();
    _builders[TYPE_KEY] = createKeyPanel();
}

void DurivizAdminstrationTradeListScene::buildTab() {
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        GameSprite* frame = _tabs[n].frame;
        if (!frame) continue;
        auto* touch = new TouchComponent();
        if (!autoreleasedIf(touch, touch->init())) continue;
        // Categories count from 1 while the array counts from 0: the first tab, _tabs[0], is
        // category 1. The tap handler captures this copy because the loop variable is gone when it
        // runs.
        const int category = n + 1;
        touch->onTap = [this, category] {
            clearLayer(LIST_LAYER, SCROLL_LAYER);
            createChangeList(category);
        };
        frame->addComponent(touch);
    }
}

// Takes the category number, not the array index. Anything outside 1 to 4 gives null, as does a
// tab whose frame could not be made.
GameSprite* DurivizAdminstrationTradeListScene::getTab(int category) const {
    return category >= 1 && category <= CATEGORY_COUNT ? _tabs[category - 1].frame : nullptr;
}

void DurivizAdminstrationTradeListScene::buildLayout() { createChangeList(_category); }

void DurivizAdminstrationTradeListScene::createChangeList(int category) {
    // Stored first, so that a later buildLayout redraws the tab chosen last.
    _category = category;
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        const bool on = n + 1 == category;
        Tab& tab = _tabs[n];
        if (tab.frame) tab.frame->changeSpriteFrame(on ? "tab_four2.png" : "tab_four1.png");
        if (tab.selected) tab.selected->setVisible(on);
        if (tab.other) tab.other->setVisible(!on);
    }
    auto entry = _dict.find(category);
    // Looks at the goods grouped in _dict, before isListed has filtered them.
    _noItem = entry == _dict.end() || entry->second.empty();
    if (_noItem) {
        clearLayer(LIST_LAYER, SCROLL_LAYER);
        // The rows hold plain pointers to timers and icons on the layer just cleared, so they must
        // go together with it.
        _rows.clear();
        _newIcons.clear();
        GraphicUtils::drawString(LIST_LAYER, getText("DURIVIZ_TRADE_NO_ITEM"), getScreenWidth() / 2.0f,
                                 getScreenHeight() / 2.0f + 80, kWhite, 5, 32, 0, false);
        ENGINE_LOGI(kTag, "category %d: no goods", category);
        return;
    }
    // Reported with the next batch: the switches stay off, so this visit
    // still shows the new icons.
    bool unseen = false;
    // Goes through the whole category, including goods that isListed leaves out below.
    for (const tExchangeShopItemMst& good : entry->second) {
        if (seen(good)) continue;
        OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(good.getOpenSwitchText());
        unseen = true;
    }
    // However many goods were unseen, one request is added per draw; with none unseen, no request
    // is added.
    if (unseen) ConnectRequestList::shared()->addObject(new UpdateSwitchInfoRequest());
    ExchangeShopItemMstList::List rows;
    for (const tExchangeShopItemMst& good : entry->second)
        if (isListed(good)) rows.push_back(good);
    buildList(rows);
}

void DurivizAdminstrationTradeListScene::buildList(const ExchangeShopItemMstList::List& goods) {
    GameLayer* list = getLayer(LIST_LAYER);
    // Read before the layer is cleared and its scroll position set to zero, so that a redraw can
    // return to the same place.
    const Vec2 kept = list ? list->getRealPosition() : Vec2();
    clearLayer(LIST_LAYER, SCROLL_LAYER);
    getUICacheList()->removeAllObjects();
    _newIcons.clear();
    _rows.clear();
    ++_buildCount;
    const Rect clip = rectOf(getCacheLayout("clip_area"));
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    const Rect bar = rectOf(getCacheLayout("scroll_bar"));
    const Rect window = rectOf(getCacheLayout("frame_window"));
    const float rowHeight = window.size.height;
    const float total = rowHeight * static_cast<float>(goods.size());
    // Scrolling begins 5 short of a full area. With an area height of 600, rows adding up to 595
    // scroll (595 - 600 + 5 = 0) and rows adding up to 594 don't.
    const bool scrolling = total - area.size.height + 5 >= 0;
    if (list) {
        list->setScrollBar(nullptr);  // it went with its layer
        // Resets whatever the previous list set, so that a list too short to scroll starts at the
        // top.
        list->setScrollHeight(0, 0);
        list->setScrollPosition(Vec2(0, 0));
        list->setClipArea(Rect(0, clip.origin.y, static_cast<float>(getScreenWidth()), clip.size.height));
        list->setScrollArea(area);
    }
    LayerManager* layers = LayerManager::getInstance();
    // Moves a layout control down to the current row. A missing control gives an empty rect
    // without the row's offset.
    auto place = [this](const char* control, const Vec2& offset) {
        const LayoutCache* c = getCacheLayout(control);
        return c ? Rect(c->rect.origin + offset, c->rect.size) : Rect();
    };
    _rows.reserve(goods.size());
    for (size_t n = 0; n < goods.size(); ++n) {
        const tExchangeShopItemMst& good = goods[n];
        // One set of controls serves every row, shifted by the row's height: at a height of 120,
        // the row with index 2 is drawn 240 further along.
        const Vec2 offset(0, static_cast<float>(n) * rowHeight);
        Row row;
        row.good = good;
        row.offset = offset;
        row.rest = restOf(good);
        row.restText = restText(row.rest);
        row.timeText = timeText(timeSeconds(good));
        row.greyed = row.rest < 1;
        // This stores a copy. From here on, whatever drawing finds out must be written to
        // _rows.back(), not to the local row.
        _rows.push_back(row);
        // Lets buildPosNum and the icon builder find the row they belong to, since their
        // parameters don't carry its index.
        _building = static_cast<int>(n);
        const Rect back = place("background", offset);
        GraphicUtils::drawSystemWindow(LIST_LAYER, back.origin.x, back.origin.y, back.size.width, back.size.height,
                                       false);
        if (GameSprite* hit = GraphicUtils::getFillSprite(back.origin.x, back.origin.y, back.size.width,
                                                          back.size.height, Color3B(0, 0, 0), 0)) {
            auto* touch = new TouchComponent();
            if (autoreleasedIf(touch, touch->init())) {
                // The row's touch area covers its full background, so it lets touches through to
                // other receivers instead of keeping them.
                touch->setSwallowTouches(false);
                // The good is captured by value: the list it comes from is a local of
                // createChangeList and no longer exists when the tap arrives.
                touch->onTap = [this, good] {
                    playOkSe();
                    openDetail(good);
                };
                hit->addComponent(touch);
            }
            layers->addSprite(LIST_LAYER, hit, back.origin.x, back.origin.y, 0);
        }
        const Rect line = place("frame_division_line", offset);
        if (GameSprite* fill = GraphicUtils::getFillSprite(line.origin.x, line.origin.y, line.size.width,
                                                           line.size.height, kLine, 255))
            layers->addSprite(LIST_LAYER, fill, line.origin.x, line.origin.y, 0);
        if (getCacheLayout("text_title")) UiUtils::createTextLabel(this, LIST_LAYER, "text_title", good.getName(), offset, 0);
        const Rect icon = place("achieve_icon", offset);
        if (GameSprite* mark = placeSprite(LIST_LAYER, "achievement_p_thum.png", icon, 0)) {
            const Size size = mark->getContentSize();
            // Scales the mark to 28 by 28 whatever its source size: one of 56 by 56 gets 0.5. The
            // size test avoids dividing by zero.
            if (size.width > 0 && size.height > 0) mark->setScale(28 / size.width, 28 / size.height);
        }
        if (const LayoutCache* price = getCacheLayout("text_requeated"))
            GraphicUtils::drawString(LIST_LAYER, std::to_string(good.getExtraInt1()),
                                     price->rect.getMaxX() + offset.x, price->rect.origin.y + offset.y, kWhite, 3,
                                     price->id, 0, false);
        if (getCacheLayout("text_explanation"))
            UiUtils::createTextLabel(this, LIST_LAYER, "text_explanation", row.restText, offset, 0);
        const tExchangeShopItemMst::tInfo& info = good.getInfo();
        // Uses find rather than the index operator, so an unknown type doesn't leave an empty
        // entry in the map.
        auto builder = _builders.find(info.type);
        if (builder != _builders.end() && builder->second) builder->second(info.id, offset, good);
        if (GameSprite* label = placeSprite(LIST_LAYER, "c_label_orange24_exchange_time.png",
                                            place("label_limit", offset), 0))
            label->setScale(0.88f);
        // Just goods with a known schedule get a running timer; a resetting counter has the fixed
        // time text alone. The timer starts from getNowEndSec, while that text comes from
        // getEndSec by way of timeSeconds.
        if (good.getScheduleID() != 0)
            if (const ScheduleInfo* schedule = ScheduleInfoList::shared()->getObject(good.getScheduleID()))
                if (CEndTimerRemain* timer = UiUtils::createTimer<CEndTimerRemain>(
                        this, "rest_time", static_cast<float>(schedule->getNowEndSec()))) {
                    timer->setPosition(place("rest_time", offset).origin);
                    timer->SetEndStr(getText("DURIVIZ_TRADE_SCHEDULE_END"));
                    timer->Run();
                    layers->addChild(LIST_LAYER, 0, timer);
                    _rows.back().timer = timer;
                }
        if (const LayoutCache* limit = getCacheLayout("text_limit"))
            GraphicUtils::drawString(LIST_LAYER, row.timeText, limit->rect.origin.x + offset.x,
                                     limit->rect.origin.y + offset.y + 8, kWhite, 1, limit->id, 0, false);
        if (!seen(good)) {
            if (SSAnime* mark = _newIcons.add(window.origin.x + 5, window.origin.y + offset.y - 5)) {
                // Keeps the icon alive while it changes layers: between removeChild and addChild
                // the layer's own reference is gone.
                RefPtr<SSAnime> keep(mark);
                layers->removeChild(mark, false);
                // At NEW_ICON_Z (100) the icon lies above the grey cover at GREY_Z (10), so it
                // stays bright on a sold-out row.
                layers->addChild(LIST_LAYER, NEW_ICON_Z, mark);
                _rows.back().newIcon = mark;
            }
        }
        // The cover is stretched over the row's background; a 300 by 60 frame over 600 by 120 is
        // scaled by 2 each way. It lies above the icon and its touch area (0 and 2) and leaves the
        // row's touch handlers in place.
        if (row.greyed)
            if (GameSprite* grey = placeSprite(LIST_LAYER, "frame_grayout.png", back, GREY_Z)) {
                const Size size = grey->getContentSize();
                if (size.width > 0 && size.height > 0)
                    grey->setScale(back.size.width / size.width, back.size.height / size.height);
            }
    }
    // No row is being built any more, so a later call to the count helper can't write into a
    // finished one.
    _building = -1;
    if (scrolling) {
        LayerScrollCreater::Type type;
        type.kind = LayerScrollCreater::Type::TOP_SHADOW;
        LayerScrollCreater::CreateLayerScroll(list, getLayer(SCROLL_LAYER), area, bar, clip, static_cast<int>(total),
                                              type);
        // Has to follow the reset to zero above, which would otherwise wipe out the kept position.
        // A list that doesn't scroll stays at the top.
        if (list) list->setScrollPosition(kept);
    }
    int greyed = 0;
    for (const Row& r : _rows) greyed += r.greyed ? 1 : 0;
    ENGINE_LOGI(kTag, "category %d: %d row(s), %d greyed, %d new", _category, static_cast<int>(_rows.size()), greyed,
                static_cast<int>(_newIcons.size()));
}

void DurivizAdminstrationTradeListScene::buildPosNum(int count, const Vec2& offset) {
    const std::string text = countText(count);
    if (const LayoutCache* cap = getCacheLayout("numpos_cap"))
        placeSprite(LIST_LAYER, "txt_possessionnumber_l.png", Rect(cap->rect.origin + offset, cap->rect.size), 0);
    if (const LayoutCache* at = getCacheLayout("text_numpos"))
        GraphicUtils::drawString(LIST_LAYER, text, at->rect.getMaxX() + offset.x, at->rect.origin.y + offset.y, kWhite,
                                 3, at->id, 0, false);
    // The text is recorded only while a row is under construction; outside that, _building is -1
    // and the count is merely drawn.
    if (_building >= 0 && _building < static_cast<int>(_rows.size()))
        _rows[static_cast<size_t>(_building)].countText = text;
}

void DurivizAdminstrationTradeListScene::buildItemPosNum(int id, int commonType, const Vec2& offset) {
    buildPosNum(possessionOf(commonType, id), offset);
}

// The icon of a reward type: its thumbnail at "icon", a touch over it
// (tap: the dialog; long press: the reward's page) and its possession count.
DurivizAdminstrationTradeListScene::IconBuilder DurivizAdminstrationTradeListScene::iconBuilder(int commonType,
                                                                                               bool hasIcon) {
    // Returns a function that does nothing rather than an empty one, so the type still has a
    // callable builder. Its rows keep hasIcon false and an empty countText.
    if (!hasIcon) return [](int, const Vec2&, const tExchangeShopItemMst&) {};
    return [this, commonType](int id, const Vec2& offset, const tExchangeShopItemMst& good) {
        const LayoutCache* c = getCacheLayout("icon");
        // Without the icon control the possession count is left out too, as it is drawn at the end
        // of this function.
        if (!c) return;
        const Rect at(c->rect.origin + offset, c->rect.size);
        GraphicUtils::drawCommonThumbnail(this, LIST_LAYER, 0, at.origin.x, at.origin.y, at.size.width, at.size.height,
                                          0, "trade" + std::to_string(_building), commonType, id);
        if (GameSprite* hit = GraphicUtils::getFillSprite(at.origin.x, at.origin.y, at.size.width, at.size.height,
                                                          Color3B(0, 0, 0), 0)) {
            auto* touch = new TouchComponent();
            if (autoreleasedIf(touch, touch->init())) {
                // Both handlers copy the good, because the reference passed in is valid just while
                // the list is being built.
                touch->onTap = [this, good] { tapIcon(good); };
                touch->onLongTouch = [this, good] { longPressIcon(good); };
                hit->addComponent(touch);
            }
            // Placed at 2, above the thumbnail at 0, to take the touches meant for the icon.
            LayerManager::getInstance()->addSprite(LIST_LAYER, hit, at.origin.x, at.origin.y, 2);
        }
        if (_building >= 0 && _building < static_cast<int>(_rows.size()))
            _rows[static_cast<size_t>(_building)].hasIcon = true;
        buildItemPosNum(id, commonType, offset);
    };
}

// This and the create methods after it differ in the type they pass on. A new reward type also
// needs an entry in buildDict and a case in both possessionOf and longPressIcon.
DurivizAdminstrationTradeListScene::IconBuilder DurivizAdminstrationTradeListScene::createUnitPanel() {
    return iconBuilder(TYPE_UNIT, true);
}
DurivizAdminstrationTradeListScene::IconBuilder DurivizAdminstrationTradeListScene::createWeaponPanel() {
    return iconBuilder(TYPE_ARMS, true);
}
DurivizAdminstrationTradeListScene::IconBuilder DurivizAdminstrationTradeListScene::createItemPanel() {
    return iconBuilder(TYPE_ITEM, true);
}
DurivizAdminstrationTradeListScene::IconBuilder DurivizAdminstrationTradeListScene::createSphiaPanel() {
    return iconBuilder(TYPE_SPHERE, true);
}
DurivizAdminstrationTradeListScene::IconBuilder DurivizAdminstrationTradeListScene::createMaterialPanel() {
    return iconBuilder(TYPE_MATERIAL, true);
}
DurivizAdminstrationTradeListScene::IconBuilder DurivizAdminstrationTradeListScene::createImportantPanel() {
    return iconBuilder(TYPE_IMPORTANT, true);
}
// Keys draw no icon, take no touch and count nothing here.
DurivizAdminstrationTradeListScene::IconBuilder DurivizAdminstrationTradeListScene::createKeyPanel() {
    return iconBuilder(TYPE_KEY, false);
}

// ---------------------------------------------------------------- touches

void DurivizAdminstrationTradeListScene::openDetail(const tExchangeShopItemMst& good) {
    // Checked again at the tap, because the schedule may have closed since the row was drawn. The
    // player then gets a notice and no dialog is opened.
    if (!ScheduleInfoList::shared()->isOpenEnable(good.getScheduleID())) {
        changeNoticeScene(getText("DURIVIZ_TRADE_LIMIT_END"));
        return;
    }
    // The list stays put under the dialog.
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    RefPtr<DurivizAdminstrationTradeDetailScene> detail(new DurivizAdminstrationTradeDetailScene(good));
    // The dialog stores this as a plain pointer, so the list has to outlive it. It is set before
    // the push so that the dialog has it from its first callback.
    detail->setCallScene(this);
    pushScene(detail.get());
}

// Does the same as a tap on the row itself, sound included.
void DurivizAdminstrationTradeListScene::tapIcon(const tExchangeShopItemMst& good) {
    playOkSe();
    openDetail(good);
}

void DurivizAdminstrationTradeListScene::longPressIcon(const tExchangeShopItemMst& good) {
    const tExchangeShopItemMst::tInfo& info = good.getInfo();
    // Each type has its own master list, and an id not found there opens nothing. The schedule
    // isn't asked, so a reward can still be looked at after its exchange has closed.
    switch (info.type) {
    case TYPE_UNIT:
        if (UnitMst* unit = UnitMstList::shared()->getObject(info.id)) pushUnitDetailScene(DETAIL_LAYER, unit, 1);
        break;
    case TYPE_ARMS:
        if (ArmsMst* arms = ArmsMstList::shared()->getObject(info.id))
            if (GameScene* page = UnitDetailSubPages::makeArmsDictionary(arms, ARMS_USE_LAYER)) pushScene(page);
        break;
    case TYPE_ITEM:
        if (const ItemMst* item = ItemMstList::shared()->getObject(info.id)) pushItemDetailScene(DETAIL_LAYER, item);
        break;
    case TYPE_SPHERE:
        if (const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(info.id))
            pushItemDetailScene(DETAIL_LAYER, sphere);
        break;
    case TYPE_MATERIAL:
        if (const ElementItemMst* item = ElementItemMstList::shared()->getObject(info.id))
            pushItemDetailScene(DETAIL_LAYER, item);
        break;
    case TYPE_IMPORTANT:
        if (const ImportantItemMst* item = ImportantItemMstList::shared()->getObject(info.id))
            pushItemDetailScene(DETAIL_LAYER, item);
        break;
    // Keys and unknown types have no page to open.
    default: break;
    }
}
