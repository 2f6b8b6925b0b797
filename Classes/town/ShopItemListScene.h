#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/ExchangeShopItemMst.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class NaviCharaMst;

// A shop's item list (3400 for the premium-currency shop, type 90; 3410 for
// the Zod shop, type 30): the current summoner's goods in display order with
// their price, thumbnail, name, explanation and the count held, a new icon on
// unseen goods, which opening the shop reports as seen. Each return to it
// rebuilds the rows at the same scroll place. A row's tap opens the purchase
// pop-up.
class ShopItemListScene : public GameScene {
public:
    static constexpr int DIA_SHOP_TYPE = 90;
    static constexpr int ZOD_SHOP_TYPE = 30;
    static constexpr int DIA_SCENE_ID = 3400;
    static constexpr int ZOD_SCENE_ID = 3410;
    static constexpr int SHOP_TOP_SCENE_ID = 3000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int BG_LAYER = 1;
    static constexpr int LIST_LAYER = 3;
    static constexpr int SCROLL_LAYER = 4;
    static constexpr int NEW_ICON_Z = 100;
    static constexpr float SCROLL_SHIFT_X = -6;
    static constexpr int SPHERE_TEXT_CHARS = 15;
    static constexpr const char* LAYOUT = "layout/shop/ShopItemList.csv";
    static constexpr const char* EXPLAIN_FONT = "HiraKakuProN-W6";
    static constexpr const char* COUNT_FONT = "font/common_num20_font.fnt";
    static constexpr const char* COUNT_TEXTURE = "font/common_num20_font.png";

    using PanelBuilder = std::function<void(const tExchangeShopItemMst::tInfo&, const engine::Vec2&)>;

    explicit ShopItemListScene(int shopType);
    ~ShopItemListScene() override;

    int getShopType() const { return _shopType; }

    // "999+" from 1000 on.
    static std::string countText(int count);

    void initConnect() override;
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool isCheckConnectResult() const override { return false; }

    void buildDict();
    void createList();
    void buildPanel(const engine::Vec2& offset, const std::string& explanation, int count);
    PanelBuilder buildUnit();
    PanelBuilder buildArm();
    PanelBuilder buildItem();
    PanelBuilder buildSphia();
    PanelBuilder buildMaterialItem();
    PanelBuilder buildImportantItem();
    void touchSphereExtShop(const tExchangeShopItemMst& item);

    // --- what was built, also for tests
    struct Row {
        tExchangeShopItemMst good;
        engine::Vec2 offset;
        std::string countText;  // empty: no panel
        std::string explanation;
        SSAnime* newIcon = nullptr;
    };
    const std::vector<Row>& getRows() const { return _rows; }
    bool isScrolling() const { return _scrolling; }
    float getTotalHeight() const { return _totalHeight; }
    const engine::Vec2& getSavedScroll() const { return _savedScroll; }
    const tExchangeShopItemMst* getTouchedGood() const { return _touched ? &_touchedGood : nullptr; }
    int getListBuildCount() const { return _buildCount; }

private:
    // The goods this summoner sees, by display order.
    ExchangeShopItemMstList::List listedGoods() const;
    void saveScroll();

    int _shopType;
    bool _left = false;
    bool _built = false;
    bool _scrolling = false;
    bool _touched = false;
    int _buildCount = 0;
    float _totalHeight = 0;
    engine::Vec2 _savedScroll{0, 0};
    engine::RefPtr<NaviCharaMst> _navi;
    std::map<int, PanelBuilder> _builders;
    std::vector<Row> _rows;
    int _building = -1;  // the row a panel builder fills
    tExchangeShopItemMst _touchedGood;
    NewIconList _newIcons;
};
