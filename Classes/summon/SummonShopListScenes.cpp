/*
 * Runs the unit shop, the set shop and the dialog that lists the player's summon tickets. The unit
 * shop gets its offers through getSaleList, leaves the list itself to its base class and reacts to
 * ticket and search events in doCustomEvent. The set shop sorts the open sets into banners, and a
 * tap there switches to a unit list in which the whole set counts as selected; that list opens a
 * confirmation at the set's price. Views report touches through named events, and the scenes
 * decide what happens next.
 */
#include <algorithm>
#include <cstdio>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "core/Director.h"
#include "core/Event.h"
#include "core/EventDispatcher.h"
#include "master/GachaMst.h"
#include "master/ItemMst.h"
#include "master/UnitShopMst.h"
#include "player/ScheduleInfo.h"
#include "player/ShopInfo.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "rules/SearchUtils.h"
#include "scene/SearchNameScene.h"
#include "summon/SummonBannerView.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonUnitViews.h"
#include "summon/SummonsSelectDetailScenes.h"
#include "summon/SummonsSelectListScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/UICacheList.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/ListControlViews.h"
#include "ui/SpriteButton.h"

using namespace engine;

// ---------------------------------------------------------------- tickets

std::vector<SummonTicketHolding> summonTicketHoldings() {
    std::vector<SummonTicketHolding> held;
    // Rows come out in ascending rarity. A rarity without a ticket item (id 0) or with none held
    // is left out, so counts of 2, 0 and 5 for rarities 3, 4 and 5 give two rows, for 3 and 5.
    for (int rarity : {3, 4, 5}) {
        const int id = SummonsSelectDetailSliderScene::ticketItemIdOfRarity(rarity);
        if (id == 0) continue;
        const int count = ItemUtils::getItemHaveCount(SummonsSelectDetailSliderScene::TICKET_ITEM_KIND, id);
        if (count > 0) held.push_back({rarity, id, count});
    }
    return held;
}

SummonListSubButtonView* SummonListSubButtonView::create(GameScene* scene, int layer) {
    auto* view = new SummonListSubButtonView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_scene = scene;
    view->_layer = layer;
    view->createView();
    return autoreleasedIf(view, true);
}

void SummonListSubButtonView::createView() {
    _button = SpriteButton::createWithSpriteFrameName(_layer, X, Y, "btn_square_sub1.png",
                                                      "btn_square_sub_label_summonticket.png", "btn_square_sub2.png",
                                                      "btn_square_sub_label_summonticket.png", [this] { press(); });
    if (_button) setCacheSpriteButton(CACHE_KEY, "ticket_btn", _button);
    // Summed in a wider type and capped, because the badge is an int: two holdings of
    // 1,500,000,000 add up to 3,000,000,000 and show as 2,147,483,647.
    long long total = 0;
    for (const SummonTicketHolding& h : summonTicketHoldings()) total += h.count;
    _badge = total > 0 ? static_cast<int>(std::min<long long>(total, INT32_MAX)) : 0;
    if (_button) {
        _button->setIsEnable(_badge > 0);
        _button->setIsVisible(_badge > 0);
    }
    if (_badge <= 0 || !_scene) return;
    GameUtils::drawCountBadge(_scene, _layer, 0, BADGE_X, BADGE_Y, _badge);
    if (GameSprite* badge = getBadgeSprite()) badge->setTag(BADGE_TAG);
}

GameSprite* SummonListSubButtonView::getBadgeSprite() const {
    if (!_scene || _badge <= 0) return nullptr;
    // The badge is looked up by its number as text, so this works only while _badge still holds
    // the value it was drawn with.
    return _scene->getUICacheList()->getSprite(GameUtils::COUNT_BADGE, std::to_string(_badge));
}

void SummonListSubButtonView::press() {
    if (_badge <= 0) return;
    dispatchEvent(VIEW_MSG_SUMMON_TICKET_TOUCH, "");
}

SummonTicketConfirmScene::SummonTicketConfirmScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("SummonTicketConfirmScene");
}

void SummonTicketConfirmScene::initialize() {
    lockScroll();
    GameUtils::groupBindCpk("unit");
    GameUtils::groupBindCpk("item");
    loadLayout("layout/summon/SummonsTicketDialog.csv");
    setMask("notice_mask", LAYER, 180);
    _rows = summonTicketHoldings();
    // The rows have to be read first: the window's height follows from their number, and its top
    // is then chosen so that the window is centred on the screen.
    _windowHeight = windowHeight(static_cast<int>(_rows.size()));
    _windowTop = (static_cast<float>(getScreenHeight()) - _windowHeight) / 2;
    GraphicUtils::drawSystemWindow(LAYER, WINDOW_X, _windowTop, WINDOW_WIDTH, _windowHeight, false);
    setStringLabel(LAYER, getText("SUMMONS_CONF_TICKET"), 320, _windowTop + 16, COLOR_WHITE, 1, 32, 0);
    float y = _windowTop + 90;
    for (size_t k = 0; k < _rows.size(); ++k) {
        y = _windowTop + 90 + ROW_PITCH * static_cast<float>(k);
        GraphicUtils::drawCommonThumbnail(this, LAYER, 0, 113, y, 68, 68, 0, std::to_string(k),
                                          SummonsSelectDetailSliderScene::TICKET_ITEM_KIND, _rows[k].itemId);
        const ItemMst* item = ItemMstList::shared()->getObject(_rows[k].itemId);
        setStringLabel(LAYER, item ? item->getName() : "", 195, y + 34, COLOR_WHITE, 0, 20, 0);
        char count[24];
        // In UTF-8 the sign takes 2 bytes and an int at most 11 characters, so with the terminator
        // no more than 14 of the 24 bytes are used.
        std::snprintf(count, sizeof count, "×%d", _rows[k].count);
        setStringLabel(LAYER, count, 449, y + 34, COLOR_WHITE, 0, 20, 0);
    }
    // One row pitch plus 8 below the last row: with two rows that is 90 + 2 * ROW_PITCH + 8 from
    // the window's top. Without rows the button takes the place of the first row.
    const float okY = _rows.empty() ? _windowTop + 90 : y + ROW_PITCH + 8;
    SpriteButton::createWithSpriteFrameName(LAYER, 223, okY, "btn_middle1.png", "btn_middle_label_ok.png",
                                            "btn_middle2.png", "btn_middle_label_ok.png", [this] { touchOk(); });
}

void SummonTicketConfirmScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setLayerActive(2, 71, false);
    setLayerActive(LayerManager::LAYER_FOOTER, false);
}

void SummonTicketConfirmScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The cleanup belongs to closing. If the scene turns invisible without touchOk having run, the
    // window, the mask and the scroll lock stay in place.
    if (!_closing) return;
    clearLayer(LAYER);
    setLayerActive(2, 71, true);
    setLayerActive(LayerManager::LAYER_FOOTER, true);
    unlockScroll();
    removeMask("notice_mask");
}

bool SummonTicketConfirmScene::touchBackPressed() {
    touchOk();
    return true;
}

void SummonTicketConfirmScene::touchOk() {
    if (_closing) return;
    // Set before popScene, since onSceneInvisible cleans up only when it finds this flag; it also
    // makes a second tap on OK do nothing.
    _closing = true;
    playOkSe();
    popScene();
}

// ---------------------------------------------------------------- the unit shop

SummonsSelectListScene::SummonsSelectListScene() {
    setName("SummonsSelectListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(4000);
}

SummonsSelectListScene::~SummonsSelectListScene() = default;

// Returns 0 until getSaleList has run, because that is where _shopItem is looked up.
int SummonsSelectListScene::getUnitShopItemID() { return _shopItem ? _shopItem->getShopItemID() : 0; }

RefVector<ShopUnitInfo> SummonsSelectListScene::getSaleList() {
    const int shopId = _detail ? _detail->getParamID() : 0;
    // Looked up again on each call and kept for getUnitShopItemID, so fetching the offers also
    // changes the scene's current item.
    _shopItem = UnitShopItemMstList::shared()->getObjectAtShopID(shopId);
    // No open item: nothing is offered.
    if (!_shopItem) return {};
    return getShopUnitInfoList(_shopItem->getUnitGroupID());
}

SummonUnitCheckView* SummonsSelectListScene::createUnitCheckView() { return SummonUnitCheckView::createEmpty(); }

SummonUnitCtrlView* SummonsSelectListScene::createCtrlView() { return SummonUnitCtrlView::createEmpty(); }

void SummonsSelectListScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new UnitShopInfoRequest());
}

void SummonsSelectListScene::initialize() {
    SummonsSelectListBaseScene::initialize();
    _ticketView = SummonListSubButtonView::create(this, CTRL_LAYER);
    if (_ticketView) addChild(_ticketView.get());
    _resetView = SubHeaderResetButtonView::create(CTRL_LAYER);
    if (_resetView) {
        addChild(_resetView.get());
        // Reset is offered only during a search; createSearchList shows the button and
        // resetSearchList hides it again.
        _resetView->setViewVisible(false);
    }
    registerEvent(VIEW_MSG_SEARCH_NAME_TOUCH);
    registerEvent(SummonListSubButtonView::VIEW_MSG_SUMMON_TICKET_TOUCH);
    ENGINE_LOGI("summon", "unit shop: item %d, %d offers, %d row(s) on page 1 of %d, %d chosen, summon %s, %d ticket(s)",
                getUnitShopItemID(), static_cast<int>(_saleList.size()), static_cast<int>(getDispList().size()),
                _page ? _page->getTotalPages() : 1, getSelectNum(),
                _ctrl && _ctrl->getSummonButton() && _ctrl->getSummonButton()->getIsEnable() ? "on" : "off",
                _ticketView ? _ticketView->getBadgeCount() : 0);
}

void SummonsSelectListScene::initSubHeader() {
    SummonsSelectListBaseScene::initSubHeader();
    if (_searchIcon) {
        _searchIcon->updateView();
        return;
    }
    _searchIcon = SearchIconView::create(GetSubHeaderLayerID());
    if (_searchIcon) addChild(_searchIcon.get());
}

bool SummonsSelectListScene::doCustomEvent(const std::string& name, const std::string& value) {
    if (SummonsSelectListBaseScene::doCustomEvent(name, value)) return true;
    if (name == SummonListSubButtonView::VIEW_MSG_SUMMON_TICKET_TOUCH) {
        playOkSe();
        pushScene(SummonTicketConfirmScene::create());
    } else if (name == VIEW_MSG_SEARCH_NAME_TOUCH) {
        playOkSe();
        RefPtr<SearchNameScene> search(new SearchNameScene());
        search->setParams(this, DIALOG_LAYER, _searchText);
        pushScene(search.get());
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        // This branch runs each time the dialog is opened. Clearing both names before registering
        // them keeps registrations from piling up, which would run one search several times.
        dispatcher->removeCustomEventListeners(VIEW_MSG_SEARCH_NAME_EXE);
        dispatcher->removeCustomEventListeners(VIEW_MSG_SEARCH_NAME_RESET);
        registerEvent(VIEW_MSG_SEARCH_NAME_EXE);
        registerEvent(VIEW_MSG_SEARCH_NAME_RESET);
    } else if (name == VIEW_MSG_SEARCH_NAME_EXE) {
        playOkSe();
        createSearchList(value);
        // An empty text searches nothing, as createSearchList returns at once, and the previous
        // word is kept for the next time the dialog opens.
        if (!value.empty()) _searchText = value;
    } else if (name == VIEW_MSG_SEARCH_NAME_RESET) {
        playCancelSe();
        resetSearchList();
    } else {
        return false;
    }
    return true;
}

void SummonsSelectListScene::createSearchList(const std::string& text) {
    if (text.empty()) return;
    // Starts from the full offers rather than the current _saleList, so a second search replaces
    // the first instead of narrowing it.
    _saleList = SearchUtils::searchSummonUnitList(getSaleList(), text);
    _searching = true;
    sortList(false);
    drawSaleList(true);
    if (_resetView) _resetView->setViewVisible(true);
    if (_sortButton) _sortButton->setViewVisible(false);
    startAnimeDispList();
}

void SummonsSelectListScene::resetSearchList() {
    // Fetching the offers again drops the filter. _searchText is left alone, so the last word is
    // still passed to the next search dialog.
    _saleList = getSaleList();
    _searching = false;
    sortList(false);
    drawSaleList(true);
    if (_resetView) _resetView->setViewVisible(false);
    if (_sortButton) _sortButton->setViewVisible(true);
    if (_searchIcon) _searchIcon->setViewVisible(true);
    updateCtrlView();
}

// ---------------------------------------------------------------- the set shop

SummonSetListScene::SummonSetListScene() : GameScene(TOP_LAYER) {
    setName("SummonSetListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(4000);
}

SummonSetListScene::~SummonSetListScene() = default;

RefVector<UnitShopItemMst> SummonSetListScene::createuShopItemMstList() {
    std::vector<UnitShopItemMst*> open;
    const ScheduleInfoList* schedules = ScheduleInfoList::shared();
    for (UnitShopItemMst* item : mstRecordsByKey(*UnitShopItemMstList::shared())) {
        if (item->isSetShop() && schedules->isOpenEnable(item->getScheduleID())) open.push_back(item);
    }
    // Items 7, 9 and 3 with priorities 10, 20 and 10 come out as 9, 3, 7. The item id settles
    // equal priorities, so the result does not depend on the order of the master records.
    std::stable_sort(open.begin(), open.end(), [](const UnitShopItemMst* a, const UnitShopItemMst* b) {
        if (a->getPriority() != b->getPriority()) return a->getPriority() > b->getPriority();
        return a->getShopItemID() < b->getShopItemID();
    });
    RefVector<UnitShopItemMst> list;
    for (UnitShopItemMst* item : open) list.pushBack(item);
    return list;
}

void SummonSetListScene::loadFiles() {
    loadSpriteFrame("summon.plist", "summon.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    GameUtils::groupBindCpk("summon");
}

void SummonSetListScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONS_SELECT_TOP_TITLE"));
}

void SummonSetListScene::initialize() {
    clearWorkLayer();
    _sets = createuShopItemMstList();
    drawBannerList();
    addCustomEventListener(SummonBannerView::VIEW_MSG_SUMMON_BANNER_TOUCH, [this](EventCustom* event) {
        // The user data points to the text of the banner's index. A touch without data is ignored,
        // and touchBanner checks the range.
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (value) touchBanner(text_numbers::readInt(*value));
    });
}

void SummonSetListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void SummonSetListScene::drawBannerList() {
    _banners.clear();
    float y = BANNER_TOP;
    for (int i = 0; i < static_cast<int>(_sets.size()); ++i) {
        // Two image names are read from the item text, split at the comma: "a.png,b.png" gives
        // a.png as the banner and b.png as the flash. A missing part becomes an empty name.
        const std::vector<std::string> images = CommonUtils::split(_sets.at(i)->getItemText(), ",");
        const std::string banner = images.empty() ? "" : images[0];
        const std::string flash = images.size() > 1 ? images[1] : "";
        // Passes i, the position in _sets, and not the number of banners made so far: a banner
        // that fails is skipped without shifting the indexes of those after it.
        SummonBannerView* view = SummonBannerView::create(this, BANNER_LAYER, BANNER_X, y, i, banner, flash, "");
        if (!view) continue;
        addChild(view);
        _banners.pushBack(view);
        y += view->getViewHeight() + 16;
    }
    GameLayer* content = getLayer(BANNER_LAYER);
    if (!content) return;
    // y is a screen position while the scroller gets a content height, hence minus 256, the top of
    // the scroll area. Two banners 150 high give y = 272 + 2 * 166 = 604 and a height of 604 + 8 -
    // 256 = 356.
    LayerScrollCreater::CreateLayerScroll(
        content, getLayer(SCROLL_BAR_LAYER),
        Rect(static_cast<float>(getScreenStartX()), 256, static_cast<float>(getScreenWidth()), 758),
        Rect(629, 257, 10, 750), Rect(0, 256, 640, 750), static_cast<int>(y) + 8 - 256, LayerScrollCreater::Type{1});
}

void SummonSetListScene::touchBanner(int index) {
    if (_chosen || index < 0 || index >= static_cast<int>(_sets.size())) return;
    // Set before the scene change so that a second tap during the transition cannot start another
    // one.
    _chosen = true;
    playOkSe();
    SummonsSetUnitListScene* list = SummonsSetUnitListScene::create();
    list->setParams(_sets.at(index));
    changeScene(list);
}

// ---------------------------------------------------------------- one set's units

SummonsSetUnitListScene::SummonsSetUnitListScene() {
    setName("SummonsSetUnitListScene");
    // Uses the unit shop's scene id rather than one of its own, while the back target is the set
    // list.
    setMySceneID(SummonsSelectListScene::SCENE_ID);
    setBackSceneID(SummonSetListScene::SCENE_ID);
}

RefVector<ShopUnitInfo> SummonsSetUnitListScene::getSaleList() {
    return _setItem ? getShopUnitInfoList(_setItem->getUnitGroupID()) : RefVector<ShopUnitInfo>();
}

int SummonsSetUnitListScene::getUnitShopItemID() { return _setItem ? _setItem->getShopItemID() : 0; }

int SummonsSetUnitListScene::getSelectNum() { return static_cast<int>(_setUnits.size()); }

int SummonsSetUnitListScene::getNeedDiaNum() { return _setItem ? _setItem->getSetShopValue() : 0; }

RefVector<ShopUnitInfo> SummonsSetUnitListScene::getCheckList() { return _setUnits; }

SummonUnitCheckView* SummonsSetUnitListScene::createUnitCheckView() {
    SummonSetUnitCheckView* row = SummonSetUnitCheckView::createEmpty();
    // Done while the row is still undrawn: only the flag is stored, and the first drawing then
    // picks the greyed tick.
    if (row) row->disableCheckBoxTouch();
    return row;
}

SummonUnitCtrlView* SummonsSetUnitListScene::createCtrlView() {
    SummonSetUnitCtrlView* bar = SummonSetUnitCtrlView::createEmpty();
    if (!bar) return nullptr;
    bar->disableSelectButton();
    // Both prices must be set before the bar is drawn, because its price view is created once with
    // them. The regular price is worked out from getSaleList, so it does not depend on _setUnits,
    // which initialize fills only after the base step.
    bar->setSetDiaNum(getNeedDiaNum());
    bar->setRegularDiaNum(SummonsUnitUtils::getNeedSummonDia(getSaleList()));
    return bar;
}

void SummonsSetUnitListScene::pushSummonDetaiScene() {
    playOkSe();
    RefPtr<SummonsSetDetailScene> dialog(SummonsSetDetailScene::create());
    dialog->setParams(DIALOG_LAYER, _setUnits, _setItem.get());
    pushScene(dialog.get());
}

void SummonsSetUnitListScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new UnitShopInfoRequest());
}

void SummonsSetUnitListScene::initialize() {
    SummonsSelectListBaseScene::initialize();
    // _saleList is ready only after the base step. The bar is refreshed at the end because
    // getSelectNum gave 0 until this copy was made.
    _setUnits = _saleList;
    changeListCheck(true);
    updateCtrlView();
}

void SummonsSetUnitListScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(_setItem ? _setItem->getItemName() : "");
}

void SummonsSetDetailScene::setParams(int layer, const RefVector<ShopUnitInfo>& units, UnitShopItemMst* setItem) {
    _setItem = setItem;
    SummonsSelectDetailScene::setParams(layer, units, setItem ? setItem->getShopItemID() : 0);
}

// One price for the whole set, however many units it holds; the list scene's getNeedDiaNum returns
// the same value.
int SummonsSetDetailScene::getNeedDia() { return _setItem ? _setItem->getSetShopValue() : 0; }

SummonUnitView* SummonsSetDetailScene::createSummonUnitView(int layer, float x, float y, ShopUnitInfo* unit,
                                                            int dispParam) {
    return SummonSetUnitView::create(layer, x, y, unit, dispParam);
}

std::string SummonsSetDetailScene::getTitleName() { return _setItem ? _setItem->getItemName() : ""; }
