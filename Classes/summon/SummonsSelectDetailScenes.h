#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "player/ShopInfo.h"
#include "scene/GameScene.h"
#include "summon/SummonUnitViews.h"
#include "ui/Slider.h"

class BitmapLabelEx;
class GameSprite;
class SpriteButton;
class UnitMst;

// The purchase of the unit shop. The balance checks here are a convenience:
// the server prices the purchase again from its own rows and refuses one
// whose amount differs.

// The confirmation of the checked units (4200), pushed over the list: each
// unit bought once, the diamonds needed and held, the summon button.
class SummonsSelectDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4200;
    static constexpr int TOP_LAYER = 71;
    static constexpr int CONFIRM_SE = 25;
    static constexpr float ROW_X = 32;
    static constexpr float ROW_TOP = 384;
    static constexpr float ROW_PITCH = 100 + 6;

    static SummonsSelectDetailScene* create() { return new SummonsSelectDetailScene(); }

    // --- in slot order
    virtual int getNeedDia();
    virtual SummonUnitView* createSummonUnitView(int layer, float x, float y, ShopUnitInfo* unit, int dispParam);
    virtual std::string getTitleName();

    void setParams(int layer, const engine::RefVector<ShopUnitInfo>& units, int shopItemId);
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool touchBackPressed() override;

    // The summon button's reaction: the purchases and the action scene.
    void touchBuy();
    void touchCancel();

    int getFirstLayer() const { return _layer; }
    int getShopItemId() const { return _shopItemId; }
    const engine::RefVector<ShopUnitInfo>& getUnits() const { return _units; }
    const engine::RefVector<SummonUnitView>& getRowViews() const { return _rowViews; }
    int getShownNeed() const { return _shownNeed; }
    SpriteButton* getBuyButton() const { return _buy; }

protected:
    SummonsSelectDetailScene();
    // A control's rectangle, or the built-in place when the layout lacks it.
    engine::Rect controlRect(const std::string& name, const engine::Rect& fallback) const;
    void drawDiaRow(int layer, const std::string& name, const std::string& caption, int value);

    int _layer = 7;
    engine::RefVector<ShopUnitInfo> _units;
    int _shopItemId = 0;
    int _shownNeed = 0;
    engine::RefVector<SummonUnitView> _rowViews;
    SpriteButton* _buy = nullptr;  // on its layer
    bool _closing = false;
};

// One offered unit bought 1 to 99 times with diamonds, or with tickets of
// its rarity (4200, pushed over the list).
class SummonsSelectDetailSliderScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4200;
    static constexpr int TOP_LAYER = 71;
    static constexpr int WINDOW_LAYER = 21;
    static constexpr int ROW_LAYER = 22;
    static constexpr int TICKET_LAYER = 23;
    static constexpr int BUTTON_LAYER = 24;
    static constexpr int SPARE_LAYER = 25;
    static constexpr int SLIDER_TAG = 3;
    static constexpr int PLUS_TAG = 4;
    static constexpr int MINUS_TAG = 5;
    static constexpr int EDIT_TAG = 6;
    static constexpr int CONFIRM_SE = 25;
    static constexpr int MODE_DIAMOND = 1;
    static constexpr int MODE_TICKET = 2;
    static constexpr int TICKET_ITEM_KIND = 20;

    static SummonsSelectDetailSliderScene* create() { return new SummonsSelectDetailSliderScene(); }
    // The ticket item id of a rarity, 0 for a rarity without tickets.
    static int ticketItemIdOfRarity(int rarity);
    // The strike line's width over a number of that many digits.
    static float strikeWidth(int digits) { return static_cast<float>(digits) * 13.0f * 1.3f; }

    void setParams(ShopUnitInfo* unit, int shopItemId);
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool touchBackPressed() override;
    void confirmAnswerYes(int id) override;

    // One frame's worth of the slider and the buttons.
    void updateButtons();
    void touchSummon();
    void touchTicket();
    void touchCancel();
    void setCount(int count);
    int getCount() const;

    int getPricePerUnit() const { return _price; }
    int getRegularPrice() const { return _regularPrice; }
    int getHaveTickets() const { return _haveTickets; }
    int getMode() const { return _mode; }
    int getNeedShown() const { return _needShown; }
    int getRegularShown() const { return _regularShown; }
    float getStrikeWidth() const { return _strikeWidth; }
    float getWindowHeight() const { return _windowRect.size.height; }
    const engine::Rect& getWindowRect() const { return _windowRect; }
    bool isSummonEnabled() const;
    bool isTicketEnabled() const;
    bool hasTicketButton() const { return _ticket != nullptr; }
    SpriteButton* getSummonButton() const { return _summon; }
    SpriteButton* getTicketButton() const { return _ticket; }
    Slider* getSlider() const { return _slider.get(); }
    const std::map<int, int>& getTicketMap() const { return _ticketMap; }

protected:
    SummonsSelectDetailSliderScene();
    engine::Rect controlRect(const std::string& name, const engine::Rect& fallback) const;

    engine::RefPtr<ShopUnitInfo> _unit;
    const UnitMst* _mst = nullptr;
    int _shopItemId = 0;
    int _price = 0;
    int _regularPrice = 0;
    int _haveTickets = 0;
    std::map<int, int> _ticketMap;
    engine::RefPtr<Slider> _slider;
    SpriteButton* _summon = nullptr;
    SpriteButton* _ticket = nullptr;
    BitmapLabelEx* _needLabel = nullptr;
    BitmapLabelEx* _regularLabel = nullptr;
    GameSprite* _strike = nullptr;
    engine::Rect _windowRect;
    int _mode = 0;
    int _needShown = 0;
    int _regularShown = 0;
    float _strikeWidth = 0;
    engine::RefPtr<SummonUnitView> _row;
    bool _closing = false;
};

// Sends the diamond purchase, then the magic circle.
class SummonsSelectActionScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static SummonsSelectActionScene* create() { return new SummonsSelectActionScene(); }

    void setParams(const engine::RefVector<ShopUnitBuyInfo>& purchases, int totalDiamonds, int shopItemId);
    void initConnect() override;
    bool checkConnectResult() override;
    void initialize() override;
    void onSceneVisible() override;
    // After a refusal's notice: back to the summon top, not a blank screen.
    void noticeOK(int id) override;

    bool isRefused() const { return _refused; }
    bool isAnimeStarted() const { return _animeStarted; }

private:
    SummonsSelectActionScene();
    engine::RefVector<ShopUnitBuyInfo> _purchases;
    int _total = 0;
    int _shopItemId = 0;
    bool _refused = false;
    bool _animeStarted = false;
    bool _left = false;
};

// Sends the ticket exchange, then the magic circle.
class SummonsSelectTicketActionScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static SummonsSelectTicketActionScene* create() { return new SummonsSelectTicketActionScene(); }

    void setParams(int unitId, int ticketItemId, int count);
    void initConnect() override;
    bool checkConnectResult() override;
    void initialize() override;
    void onSceneVisible() override;
    void noticeOK(int id) override;

    bool isRefused() const { return _refused; }
    bool isAnimeStarted() const { return _animeStarted; }

private:
    SummonsSelectTicketActionScene();
    int _unitId = 0;
    int _ticketItemId = 0;
    int _count = 0;
    bool _refused = false;
    bool _animeStarted = false;
    bool _left = false;
};
