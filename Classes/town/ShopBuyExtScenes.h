/*
 * Declares the menu of box extensions and four of the screens behind it. The menu's touch methods
 * and its buttons both go through open, so they share its guard against a second scene change.
 * Each screen adds only a name and a table row to ShopBuyExtBaseScene, which does the work.
 */
#pragma once
#include "town/ShopBuyExtBaseScene.h"

// The extension top (3001): one large button per box kind.
class ShopBuyExtTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 3001;
    static constexpr int BACK_SCENE_ID = 3000;
    static constexpr int UI_LAYER = 2;
    static constexpr const char* LAYOUT = "layout/common/CommonSixBtn.csv";

    ShopBuyExtTopScene();

    void touchUnitExtShop() { open(3300); }
    void touchItemExtShop() { open(3310); }
    void touchSphereExtShop() { open(3340); }
    void touchArmsExtShop() { open(3330); }
    void touchFriendExtShop() { open(3320); }

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool isCheckConnectResult() const override { return false; }
    // Counts the buttons that were really created, not the rows in the table.
    int getButtonCount() const { return _buttons; }

private:
    void open(int sceneId);
    bool _left = false;
    int _buttons = 0;
};

class ShopBuyUnitExtScene : public ShopBuyExtBaseScene {
public:
    // The lookup is dereferenced at once, so the id must be present in the kind table. The same
    // holds for the three classes below.
    ShopBuyUnitExtScene() : ShopBuyExtBaseScene(*shopBuyExtKind(3300)) { setName("ShopBuyUnitExtScene"); }
};
class ShopBuyItemExtScene : public ShopBuyExtBaseScene {
public:
    ShopBuyItemExtScene() : ShopBuyExtBaseScene(*shopBuyExtKind(3310)) { setName("ShopBuyItemExtScene"); }
};
class ShopBuyArmsExtScene : public ShopBuyExtBaseScene {
public:
    ShopBuyArmsExtScene() : ShopBuyExtBaseScene(*shopBuyExtKind(3330)) { setName("ShopBuyArmsExtScene"); }
};
class ShopBuySphereExtScene : public ShopBuyExtBaseScene {
public:
    ShopBuySphereExtScene() : ShopBuyExtBaseScene(*shopBuyExtKind(3340)) { setName("ShopBuySphereExtScene"); }
};
