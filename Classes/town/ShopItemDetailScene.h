#pragma once
#include <functional>
#include <map>
#include <string>

#include "base/Ref.h"
#include "master/ExchangeShopItemMst.h"
#include "scene/GameScene.h"

class CenterPlacementNode;
class Slider;
class SpriteButton;

// The purchase pop-up over a shop's item list (3401 over the premium-currency
// shop, 3411 over the Zod shop): the good, the count held, a count slider,
// the price and the balance; it buys through the shop's request and shows
// the result, whose closing closes the pop-up too.
class ShopItemDetailScene : public GameScene {
public:
    static constexpr int DIA_SHOP_TYPE = 90;
    static constexpr int DIA_SCENE_ID = 3401;
    static constexpr int ZOD_SCENE_ID = 3411;
    static constexpr int DIA_LIST_SCENE_ID = 3400;
    static constexpr int ZOD_LIST_SCENE_ID = 3410;
    static constexpr int TOP_LAYER = 71;
    static constexpr int WINDOW_LAYER = 73;
    static constexpr int SLIDER_LAYER = 74;
    static constexpr int SLIDER_TAG = 2;
    static constexpr int PLUS_TAG = 3;
    static constexpr int MINUS_TAG = 4;
    static constexpr int PRICE_TAG = 2;
    static constexpr int CONFIRM_BUY = 0;
    static constexpr int NO_COUNTER_MAX = 99;
    static constexpr int STEP_IDLE = 0;
    static constexpr int STEP_SENT = 1;
    static constexpr int STEP_RESULT = 2;
    static constexpr const char* LAYOUT = "layout/shop/ShopItemDetail.csv";
    static constexpr const char* EXPLAIN_FONT = "HiraKakuProN-W6";

    ShopItemDetailScene(const tExchangeShopItemMst& item, int shopType);
    ~ShopItemDetailScene() override;

    // The most one purchase may buy: what the good's purchase counter has
    // left below its cap (99 without a counter or cap); in the Zod shop no
    // more than the balance pays for. 0: nothing can be bought (a counter
    // used up, a price of 0, a balance short of one).
    static int purchaseMax(const tExchangeShopItemMst& item, int shopType, long long zod);
    // The box kinds a good of the common type fills (PossessionLimitUtils bits).
    static int limitKindsOf(int commonType);

    void initConnect() override {}
    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool checkConnectResult() override;
    void confirmAnswerYes(int id) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;

    void buildDict();
    void detailSetUp();
    void buildItemInfo();
    void needDiaUpdate();
    std::function<void()> buy();
    std::function<void()> cansel();
    std::function<void()> connectEnd();
    std::function<void()> sceneEnd();

    // --- state, also for tests
    bool isDiaShop() const { return _shopType == DIA_SHOP_TYPE; }
    int getStep() const { return _step; }
    int getCount() const;
    int getBoughtCount() const { return _bought; }
    Slider* getSlider() const { return _slider.get(); }
    SpriteButton* getBuyButton() const { return _buyButton.get(); }
    const std::string& getPriceText() const { return _priceText; }
    const std::string& getHaveText() const { return _haveText; }
    const tExchangeShopItemMst& getItem() const { return _item; }

private:
    long long balance() const;
    void send();

    tExchangeShopItemMst _item;
    int _shopType;
    int _step = STEP_IDLE;
    int _bought = 0;
    int _max = 0;
    bool _confirmed = false;
    bool _awaiting = false;
    bool _closing = false;
    std::map<int, std::function<void()>> _steps;
    engine::RefPtr<Slider> _slider;
    engine::RefPtr<CenterPlacementNode> _priceRow;
    engine::RefPtr<SpriteButton> _buyButton;
    std::string _priceText;
    std::string _haveText;
};

// What a purchase brought, over the pop-up on layer 90; its OK closes it.
class ShopItemResultScene : public GameScene {
public:
    static constexpr int LAYER = 90;
    static constexpr const char* LAYOUT = "layout/shop/ShopItemResult.csv";

    ShopItemResultScene(const tExchangeShopItemMst& item, int count);

    void initialize() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchAndroidBackKey() override { touchOk(); }
    bool touchBackPressed() override {
        touchOk();
        return true;
    }
    bool isCheckConnectResult() const override { return false; }

    void touchOk();
    const std::string& getMessage() const { return _message; }
    SpriteButton* getOkButton() const { return _okButton.get(); }

private:
    const tExchangeShopItemMst& _item;
    int _count;
    bool _closing = false;
    std::string _message;
    engine::RefPtr<SpriteButton> _okButton;
};
