/*
 * Shows the open unit sets as banners, lists the units of the set that was tapped, and asks for
 * confirmation before it is bought. Data flows one way: the banner scene hands the chosen item to
 * the unit list through setParams, and the unit list hands it on to the confirmation together with
 * the units. The last two classes are variants of the single-unit shop scenes and replace the
 * hooks that supply units, counts and prices. setParams has to run before the scene is shown,
 * because title and price come from the item.
 */
#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/UnitShopMst.h"
#include "summon/SummonBannerView.h"
#include "summon/SummonsSelectDetailScenes.h"
#include "summon/SummonsSelectListBaseScene.h"


// The unit set shop (4301): one banner per open set, highest priority first.
class SummonSetListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4301;
    static constexpr int TOP_LAYER = 71;
    static constexpr int BANNER_LAYER = 3;
    static constexpr int SCROLL_BAR_LAYER = 5;
    static constexpr float BANNER_X = 30;
    static constexpr float BANNER_TOP = 272;

    static SummonSetListScene* create() { return new SummonSetListScene(); }
    SummonSetListScene();
    ~SummonSetListScene() override;

    // The open sets by priority, highest first (equal priorities by item id).
    static engine::RefVector<UnitShopItemMst> createuShopItemMstList();

    void loadFiles() override;
    bool isCheckConnectResult() const override { return false; }
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;

    void drawBannerList();
    void touchBanner(int index);
    const engine::RefVector<UnitShopItemMst>& getSets() const { return _sets; }
    const engine::RefVector<SummonBannerView>& getBanners() const { return _banners; }

private:
    // A banner carries its index into this list, so the order must not change while the banners
    // are on screen.
    engine::RefVector<UnitShopItemMst> _sets;
    engine::RefVector<SummonBannerView> _banners;
    // Set by the first accepted tap; later taps are then ignored, so one visit opens one set.
    bool _chosen = false;
};

// A set's units on the list base, every one always chosen (back to 4301).
class SummonsSetUnitListScene : public SummonsSelectListBaseScene {
public:
    static SummonsSetUnitListScene* create() { return new SummonsSetUnitListScene(); }
    SummonsSetUnitListScene();

    void setParams(UnitShopItemMst* setItem) { _setItem = setItem; }
    UnitShopItemMst* getSetItem() const { return _setItem.get(); }

    engine::RefVector<ShopUnitInfo> getSaleList() override;
    int getUnitShopItemID() override;
    int getSelectNum() override;
    int getNeedDiaNum() override;
    engine::RefVector<ShopUnitInfo> getCheckList() override;
    bool isPanelTouchEnable() override { return false; }
    SummonUnitCheckView* createUnitCheckView() override;
    SummonUnitCtrlView* createCtrlView() override;
    void pushSummonDetaiScene() override;

    void initConnect() override;
    void initialize() override;
    void initSubHeader() override;

    const engine::RefVector<ShopUnitInfo>& getSetUnits() const { return _setUnits; }

private:
    engine::RefPtr<UnitShopItemMst> _setItem;
    // Filled from the sale list after the base class has initialized; until then it is empty and
    // getSelectNum returns 0.
    engine::RefVector<ShopUnitInfo> _setUnits;
};

// The set's purchase confirmation: each unit once, priced at the set price.
class SummonsSetDetailScene : public SummonsSelectDetailScene {
public:
    static SummonsSetDetailScene* create() { return new SummonsSetDetailScene(); }

    void setParams(int layer, const engine::RefVector<ShopUnitInfo>& units, UnitShopItemMst* setItem);
    int getNeedDia() override;
    SummonUnitView* createSummonUnitView(int layer, float x, float y, ShopUnitInfo* unit, int dispParam) override;
    std::string getTitleName() override;

private:
    SummonsSetDetailScene() = default;
    // May be null: the price is then 0 and the title empty.
    engine::RefPtr<UnitShopItemMst> _setItem;
};
