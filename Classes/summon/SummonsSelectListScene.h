/*
 * Declares the unit shop screen, which fills the hooks of SummonsSelectListBaseScene, together
 * with the ticket button and the ticket window that go with it. The screen is given a page detail
 * through setParams and answers the base's questions about which shop item is open, which units
 * are on sale and which row and control views to build. A name search keeps its own text and flag
 * beside the base's list. The ticket holdings are plain value records, and the ticket window keeps
 * its own vector of them.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "master/GachaMst.h"
#include "master/UnitShopMst.h"
#include "summon/SummonsSelectListBaseScene.h"
#include "ui/BaseView.h"

// Forward declarations are enough here, since the header handles both classes through pointers
// only.
class GameSprite;
class SpriteButton;

// The unit summon tickets the player holds: (rarity, item id, count) for
// rarities 3, 4 and 5, those with a count above 0 only.
struct SummonTicketHolding {
    int rarity = 0;
    int itemId = 0;
    int count = 0;
};
// Returned by value, so the caller's list is a snapshot that does not follow later changes in the
// tickets held.
std::vector<SummonTicketHolding> summonTicketHoldings();

// The ticket button of the unit shop, with a badge of the tickets held.
class SummonListSubButtonView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SummonListSubButtonView";
    static constexpr const char* VIEW_MSG_SUMMON_TICKET_TOUCH = "VIEW_MSG_SUMMON_TICKET_TOUCH";
    static constexpr float X = 464, Y = 170;
    static constexpr float BADGE_X = 529, BADGE_Y = 180;
    static constexpr int BADGE_TAG = 5;

    static SummonListSubButtonView* create(GameScene* scene, int layer);
    std::string getCacheKey() override { return CACHE_KEY; }
    // The layer varies per instance, while the cache key above is the same for every one.
    int getLayerID() override { return _layer; }
    void update(float) override {}

    void createView();
    void press();
    SpriteButton* getButton() const { return _button; }
    int getBadgeCount() const { return _badge; }
    // The count badge, null without tickets.
    GameSprite* getBadgeSprite() const;

private:
    SummonListSubButtonView() = default;
    GameScene* _scene = nullptr;  // the owner, not retained
    int _layer = 0;
    // A plain pointer holds no reference, so this view does not by itself keep the button alive.
    SpriteButton* _button = nullptr;
    int _badge = 0;
};

// The tickets held, one row per kind, over the list (layer 90).
class SummonTicketConfirmScene : public GameScene {
public:
    static constexpr int LAYER = 90;
    static constexpr float WINDOW_X = 49;
    static constexpr float WINDOW_WIDTH = 542;
    static constexpr float ROW_PITCH = 76;

    static SummonTicketConfirmScene* create() { return new SummonTicketConfirmScene(); }
    // The height grows by one pitch per row on a fixed 206 for the rest of the window: 3 rows give
    // 3 * 76 + 206 = 434, and no rows give 206.
    static float windowHeight(int rows) { return static_cast<float>(rows) * ROW_PITCH + 206; }

    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool touchBackPressed() override;
    void touchOk();

    const std::vector<SummonTicketHolding>& getRows() const { return _rows; }
    float getWindowTop() const { return _windowTop; }
    float getWindowHeight() const { return _windowHeight; }

private:
    SummonTicketConfirmScene();
    std::vector<SummonTicketHolding> _rows;
    float _windowTop = 0;
    float _windowHeight = 0;
    bool _closing = false;
};

// The unit shop of one summon page detail (4220): the offers of the shop's
// open item, a name search and the ticket button.
class SummonsSelectListScene : public SummonsSelectListBaseScene {
public:
    // The same number as SummonsUnitUtils::SHOP_SCENE_ID, which is declared separately in the
    // base's header.
    static constexpr int SCENE_ID = 4220;
    static constexpr const char* VIEW_MSG_SEARCH_NAME_TOUCH = "VIEW_MSG_SEARCH_NAME_TOUCH";
    static constexpr const char* VIEW_MSG_SEARCH_NAME_EXE = "VIEW_MSG_SEARCH_NAME_EXE";
    static constexpr const char* VIEW_MSG_SEARCH_NAME_RESET = "VIEW_MSG_SEARCH_NAME_RESET";

    static SummonsSelectListScene* create() { return new SummonsSelectListScene(); }
    SummonsSelectListScene();
    ~SummonsSelectListScene() override;

    // The summon top calls this right after create() and before changeScene(), so the detail is in
    // place by the time the scene starts. Until then getPageDetail() returns null.
    void setParams(SummonPageDetailMst* detail) { _detail = detail; }
    SummonPageDetailMst* getPageDetail() const { return _detail.get(); }

    // This and the next three overrides fill the hooks the base leaves pure virtual; without any
    // one of them the class could not be instantiated.
    int getUnitShopItemID() override;
    engine::RefVector<ShopUnitInfo> getSaleList() override;
    SummonUnitCheckView* createUnitCheckView() override;
    SummonUnitCtrlView* createCtrlView() override;
    bool doCustomEvent(const std::string& name, const std::string& value) override;

    void initConnect() override;
    void initialize() override;
    void initSubHeader() override;

    void createSearchList(const std::string& text);
    void resetSearchList();
    const std::string& getSearchText() const { return _searchText; }
    UnitShopItemMst* getShopItem() const { return _shopItem.get(); }
    SummonListSubButtonView* getTicketButtonView() const { return _ticketView.get(); }
    SubHeaderResetButtonView* getResetButtonView() const { return _resetView.get(); }
    SearchIconView* getSearchIconView() const { return _searchIcon.get(); }
    bool isSearching() const { return _searching; }

private:
    // Held by a counted reference, so the detail outlives the summon top's own list once that
    // screen is gone.
    engine::RefPtr<SummonPageDetailMst> _detail;
    engine::RefPtr<UnitShopItemMst> _shopItem;
    std::string _searchText;
    bool _searching = false;
    engine::RefPtr<SearchIconView> _searchIcon;
    engine::RefPtr<SubHeaderResetButtonView> _resetView;
    engine::RefPtr<SummonListSubButtonView> _ticketView;
};
