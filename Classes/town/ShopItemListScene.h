#pragma once
#include "scene/GameScene.h"

// A shop's item list (3400 for the premium-currency shop, 3410 for the Zod
// shop), opened from the shop top or from a screen short of an item.
// Least form: keeps its shop type and back scene and goes back by the back
// key; it lists and sells nothing yet.
class ShopItemListScene : public GameScene {
public:
    static constexpr int DIA_SHOP_TYPE = 90;
    static constexpr int DIA_SCENE_ID = 3400;
    static constexpr int ZOD_SCENE_ID = 3410;
    static constexpr int SHOP_TOP_SCENE_ID = 3000;

    explicit ShopItemListScene(int shopType);

    int getShopType() const { return _shopType; }

    void initialize() override { clearWorkLayer(); }
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool isCheckConnectResult() const override { return false; }
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

private:
    int _shopType;
    bool _left = false;
};
