#include "town/ShopItemListScene.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "master/ItemMst.h"
#include "master/LibraryMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserItemInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "town/ShopItemDetailScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"
#include "ui/UICacheList.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ShopItemList";
constexpr int kUnit = 10;
constexpr int kArms = 11;
constexpr int kItem = 20;
constexpr int kSphere = 21;
constexpr int kMaterial = 22;
constexpr int kImportant = 23;
constexpr int kCountCap = 1000;

bool seen(const tExchangeShopItemMst& good) {
    return UserSwitchInfoList::shared()->isSwitchValid(good.getOpenSwitchText());
}

Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

template <class List>
std::string shortExplain(int id) {
    const auto* row = List::shared()->getObject(id);
    if (!row) ENGINE_LOGW(kTag, "no explanation row for good %d", id);
    return row ? row->getExplainShort() : std::string();
}

}  // namespace

ShopItemListScene::ShopItemListScene(int shopType) : GameScene(TOP_LAYER), _shopType(shopType) {
    setName("ShopItemListScene");
    setMySceneID(shopType == DIA_SHOP_TYPE ? DIA_SCENE_ID : ZOD_SCENE_ID);
    setBackSceneID(SHOP_TOP_SCENE_ID);
}

ShopItemListScene::~ShopItemListScene() = default;

std::string ShopItemListScene::countText(int count) {
    return count >= kCountCap ? std::to_string(kCountCap - 1) + "+" : std::to_string(count);
}

ExchangeShopItemMstList::List ShopItemListScene::listedGoods() const {
    ExchangeShopItemMstList::List goods = ExchangeShopItemMstList::shared()->getList(_shopType);
    ExchangeShopItemMstList::AscSortList(goods);
    return ExchangeShopItemMstList::collectCharaList(goods, UserState::shared()->getFunctionType());
}

void ShopItemListScene::initConnect() {
    setUseConnectScene(false);
    // Reported with the next batch: the switches stay off, so this visit
    // still shows the new icons.
    bool added = false;
    const ExchangeShopItemMstList::List goods = ExchangeShopItemMstList::collectCharaList(
        ExchangeShopItemMstList::shared()->getList(_shopType), UserState::shared()->getFunctionType());
    for (const tExchangeShopItemMst& good : goods) {
        if (seen(good)) continue;
        OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(good.getOpenSwitchText());
        added = true;
    }
    if (added) ConnectRequestList::shared()->addObject(new UpdateSwitchInfoRequest());
}

void ShopItemListScene::initialize() {
    for (const char* group : {"area", "unit", "item", "weapon", "effectSS", "dungeon"}) GameUtils::groupBindCpk(group);
    GameUtils::groupBindWait();
    clearWorkLayer();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadLayout(LAYOUT);
    _navi = NaviCharaMstList::shared()->getMstByScene(SHOP_TOP_SCENE_ID);
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BG_LAYER, _navi.get());
    buildDict();
    createList();
    _built = true;
}

void ShopItemListScene::initSubHeader() {
    setSubHeader(getText(_shopType == DIA_SHOP_TYPE ? "DURIVIZ_SHOP_DIA_TITLE" : "DURIVIZ_SHOP_ZOD_TITLE"));
}

void ShopItemListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    if (_built) createList();
}

void ShopItemListScene::onSceneInvisible() { GameScene::onSceneInvisible(); }

void ShopItemListScene::saveScroll() {
    if (!_scrolling) return;
    if (GameLayer* list = getLayer(LIST_LAYER)) _savedScroll = list->getRealPosition();
}

bool ShopItemListScene::touchBackPressed() {
    if (_left) return true;
    _left = true;
    playCancelSe();
    changeScene(getBackSceneID());
    return true;
}

void ShopItemListScene::buildDict() {
    _builders.clear();
    _builders[kUnit] = buildUnit();
    _builders[kArms] = buildArm();
    _builders[kItem] = buildItem();
    _builders[kSphere] = buildSphia();
    _builders[kMaterial] = buildMaterialItem();
    _builders[kImportant] = buildImportantItem();
}

ShopItemListScene::PanelBuilder ShopItemListScene::buildUnit() {
    return [this](const tExchangeShopItemMst::tInfo& info, const Vec2& offset) {
        buildPanel(offset, "", UserUnitInfoList::shared()->getCountWithUnitID(info.id));
    };
}

ShopItemListScene::PanelBuilder ShopItemListScene::buildArm() {
    return [this](const tExchangeShopItemMst::tInfo& info, const Vec2& offset) {
        buildPanel(offset, "", static_cast<int>(UserArmsInfoList::shared()->getObjectListAtArmsID(info.id).size()));
    };
}

ShopItemListScene::PanelBuilder ShopItemListScene::buildItem() {
    return [this](const tExchangeShopItemMst::tInfo& info, const Vec2& offset) {
        buildPanel(offset, shortExplain<ItemExplainMstList>(info.id),
                   UserItemInfoList::shared()->getPossessionCountWithFunctionType(
                       kItem, info.id, UserState::shared()->getFunctionType()));
    };
}

ShopItemListScene::PanelBuilder ShopItemListScene::buildSphia() {
    return [this](const tExchangeShopItemMst::tInfo& info, const Vec2& offset) {
        const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(info.id);
        if (!sphere) ENGINE_LOGW(kTag, "no sphere row for good %d", info.id);
        buildPanel(offset, sphere ? GameUtils::getSpherePassiveDescription(sphere, SPHERE_TEXT_CHARS) : std::string(),
                   UserSphereInfoList::shared()->getPossessionCount(info.id));
    };
}

ShopItemListScene::PanelBuilder ShopItemListScene::buildMaterialItem() {
    return [this](const tExchangeShopItemMst::tInfo& info, const Vec2& offset) {
        buildPanel(offset, shortExplain<ElementItemExplainMstList>(info.id),
                   UserItemInfoList::shared()->getPossessionCount(kMaterial, info.id));
    };
}

ShopItemListScene::PanelBuilder ShopItemListScene::buildImportantItem() {
    return [this](const tExchangeShopItemMst::tInfo& info, const Vec2& offset) {
        buildPanel(offset, shortExplain<ImportantItemExplainMstList>(info.id),
                   UserItemInfoList::shared()->getPossessionCount(kImportant, info.id));
    };
}

void ShopItemListScene::buildPanel(const Vec2& offset, const std::string& explanation, int count) {
    {
        UserFontSetting::CSetting font(EXPLAIN_FONT);
        UiUtils::createIndentTextLabel(this, LIST_LAYER, "text_explanation", explanation, offset, 0);
    }
    const std::string text = countText(count);
    if (const LayoutCache* at = getCacheLayout("text_numpos"))
        BitmapLabelEx::createV3(LIST_LAYER, 0, at->rect.origin.x + 4, at->rect.origin.y + offset.y - 2, text, 1.0f,
                                COUNT_FONT, COUNT_TEXTURE, Vec2(1, 1), true);
    if (_building >= 0 && _building < static_cast<int>(_rows.size())) {
        _rows[static_cast<size_t>(_building)].countText = text;
        _rows[static_cast<size_t>(_building)].explanation = explanation;
    }
}

void ShopItemListScene::createList() {
    clearLayer(LIST_LAYER);
    clearLayer(SCROLL_LAYER);
    getUICacheList()->removeAllObjects();
    _newIcons.clear();
    _rows.clear();
    ++_buildCount;
    GameLayer* list = getLayer(LIST_LAYER);
    if (list) {
        list->setScrollBar(nullptr);  // it went with its layer
        list->setScrollHeight(0, 0);
        list->setScrollPosition(Vec2(0, 0));
    }
    const Rect clip = rectOf(getCacheLayout("clip_area"));
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    const Rect bar = rectOf(getCacheLayout("scroll_bar"));
    const float rowHeight = rectOf(getCacheLayout("frame_window")).size.height;
    if (list) {
        list->setClipArea(clip);
        list->setScrollArea(area);
    }
    const ExchangeShopItemMstList::List goods = listedGoods();
    _totalHeight = rowHeight * static_cast<float>(goods.size());
    _scrolling = _totalHeight > area.size.height;
    const float x0 = _scrolling ? SCROLL_SHIFT_X : 0;
    const Rect back = rectOf(getCacheLayout("background"));
    const bool dia = _shopType == DIA_SHOP_TYPE;
    LayerManager* layers = LayerManager::getInstance();
    auto place = [&](const char* control, const Vec2& offset) {
        const LayoutCache* c = getCacheLayout(control);
        return c ? Rect(c->rect.origin + offset, c->rect.size) : Rect();
    };
    _rows.reserve(goods.size());
    for (size_t n = 0; n < goods.size(); ++n) {
        const tExchangeShopItemMst& good = goods[n];
        const Vec2 offset(x0, static_cast<float>(n) * rowHeight);
        _rows.push_back(Row{good, offset, "", "", nullptr});
        _building = static_cast<int>(n);
        const Rect frame = place("background", offset);
        GraphicUtils::drawSystemWindow(LIST_LAYER, frame.origin.x, frame.origin.y, frame.size.width,
                                       frame.size.height, false);
        if (GameSprite* hit = GraphicUtils::getFillSprite(frame.origin.x, frame.origin.y, frame.size.width,
                                                          frame.size.height, Color3B(0, 0, 0), 0)) {
            auto* touch = new TouchComponent();
            if (autoreleasedIf(touch, touch->init())) {
                touch->setSwallowTouches(false);
                touch->onTap = [this, good] { touchSphereExtShop(good); };
                hit->addComponent(touch);
            }
            layers->addSprite(LIST_LAYER, hit, frame.origin.x, frame.origin.y, 0);
        }
        const Rect stone = place("stone_icon", offset);
        if (GameSprite* icon = GameSprite::createWithSpriteFrameName(dia ? "diamond.png" : "zod.png"))
            layers->addSprite(LIST_LAYER, icon, stone.origin.x, stone.origin.y, 0);
        const Rect thumb = place("icon", offset);
        const tExchangeShopItemMst::tInfo& info = good.getInfo();
        GraphicUtils::drawCommonThumbnail(this, LIST_LAYER, 0, thumb.origin.x, thumb.origin.y, thumb.size.width,
                                          thumb.size.height, 0, std::to_string(n), info.type, info.id);
        if (getCacheLayout("text_requeated"))
            UiUtils::createTextLabel(this, LIST_LAYER, "text_requeated", std::to_string(good.getExtraInt1()), offset, 0);
        if (getCacheLayout("text_title"))
            UiUtils::createTextLabel(this, LIST_LAYER, "text_title", good.getName(), offset, 0);
        const Rect line = place("frame_division_line", offset);
        if (GameSprite* fill = GraphicUtils::getFillSprite(line.origin.x, line.origin.y, line.size.width,
                                                           line.size.height, Color3B(65, 69, 61), 255))
            layers->addSprite(LIST_LAYER, fill, line.origin.x, line.origin.y, 0);
        const Rect have = place("image_have", offset);
        if (GameSprite* mark = GameSprite::createWithSpriteFrameName("txt_possessionnumber_l.png"))
            layers->addSprite(LIST_LAYER, mark, have.origin.x, have.origin.y, 0);
        if (!seen(good)) {
            if (SSAnime* icon = _newIcons.add(back.origin.x + 5, back.origin.y + offset.y - 5)) {
                RefPtr<SSAnime> keep(icon);
                layers->removeChild(icon, false);
                layers->addChild(LIST_LAYER, NEW_ICON_Z, icon);
                _rows.back().newIcon = icon;
            }
        }
        auto builder = _builders.find(info.type);
        if (builder != _builders.end()) builder->second(info, offset);
    }
    _building = -1;
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_SHADOW;
    LayerScrollCreater::CreateLayerScroll(list, getLayer(SCROLL_LAYER), area, bar, clip,
                                          static_cast<int>(_totalHeight), type);
    if (list && _scrolling) list->setScrollPosition(_savedScroll);
    ENGINE_LOGI(kTag, "shop %d: %d row(s), %s", _shopType, static_cast<int>(_rows.size()),
                _scrolling ? "scrolling" : "fits");
}

void ShopItemListScene::touchSphereExtShop(const tExchangeShopItemMst& item) {
    playOkSe();
    // The list stays put under the pop-up.
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    saveScroll();
    _touchedGood = item;
    _touched = true;
    RefPtr<ShopItemDetailScene> detail(new ShopItemDetailScene(item, _shopType));
    pushScene(detail.get());
}
