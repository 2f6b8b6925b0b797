#pragma once
#include <functional>
#include <map>
#include <string>

#include "base/Ref.h"
#include "master/ExchangeShopItemMst.h"
#include "scene/GameScene.h"

class BitmapLabelEx;
class CEndTimerRemain;
class Slider;
class SpriteButton;

// The trade dialog (30121) over the trade list: the reward with the count
// held, the stock and schedule lines, the price of the chosen count and the
// balance of achievement points, a slider from 1 to what the stock and the
// balance allow, and the exchange button: the box check of the reward's
// kind, a question, then one exchange request sent at once. A reply without
// a server message gives the success notice, whose closing returns to the
// list; the stores are the reply's to change.
class DurivizAdminstrationTradeDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30121;
    static constexpr int BACK_SCENE_ID = 30120;
    static constexpr int TOP_LAYER = 71;
    static constexpr int MASK_LAYER = 73;
    static constexpr int SLIDER_LAYER = 74;
    static constexpr int PICTURE_LAYER = 75;
    static constexpr int TEXT_LAYER = 76;
    static constexpr int PICTURE_TAG = 100;
    static constexpr int SLIDER_TAG = 74;
    static constexpr int EDIT_TAG = 101;
    static constexpr int MINUS_TAG = 102;
    static constexpr int PLUS_TAG = 103;
    static constexpr int CONFIRM_TRADE = 0;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizAdminTradeDetail.csv";
    static constexpr const char* MASK_NAME = "trade_detail_mask";

    enum State { STATE_IDLE = 0, STATE_ASKED = 1, STATE_CONFIRMED = 2, STATE_SENT = 3, STATE_DONE = 4 };
    using Step = std::function<void()>;
    using PossessionDrawer = std::function<void(int id)>;

    explicit DurivizAdminstrationTradeDetailScene(const tExchangeShopItemMst& item);
    ~DurivizAdminstrationTradeDetailScene() override;

    void setCallScene(GameScene* list) { _callScene = list; }
    GameScene* getCallScene() const { return _callScene; }

    // min(rest, balance / price); 0 for a price of 0 or less, no rest or no balance.
    static int sliderMax(int rest, long long balance, int price);
    // As many digits as the slider's maximum has, at least 1.
    static int editDigits(int max);
    // The box check's kinds for a reward type; 0 for none.
    static int limitKindsOf(int commonType);

    void buildDict();
    void buildLayout();
    void createConfirmDialog();
    void needCostUpdate();
    void buildUniqueLayout(int id, int count);
    Step trade();
    Step connect();
    Step tradeSuccese();
    PossessionDrawer createUnitPanel();
    PossessionDrawer createWeaponPanel();
    PossessionDrawer createItemPanel();
    PossessionDrawer createSphiaPanel();
    PossessionDrawer createMaterialPanel();
    PossessionDrawer createImportantPanel();
    PossessionDrawer createKeyPanel();
    // A long press on the reward's picture: its own page, by its type.
    void longPressReward();

    // --- state, also for tests
    const tExchangeShopItemMst& getItem() const { return _item; }
    int getState() const { return _state; }
    int getMax() const { return _max; }
    int getRest() const { return _rest; }
    int getCount() const;
    Slider* getSlider() const { return _slider.get(); }
    SpriteButton* getExchangeButton() const { return _exchange.get(); }
    const std::string& getPriceText() const { return _priceText; }
    const std::string& getBalanceText() const { return _balanceText; }
    const std::string& getStockText() const { return _stockText; }
    const std::string& getTimeText() const { return _timeText; }
    const std::string& getHeldText() const { return _heldText; }
    int getEditDigits() const { return _digits; }

    // --- scene
    void initConnect() override {}
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override {}
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int /*id*/) override {}
    void noticeOK(int id) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool checkConnectResult() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

private:
    BitmapLabelEx* drawPointLine(const char* labelFrame, const char* centreControl, const char* yControl,
                                 const std::string& number);
    void close();

    tExchangeShopItemMst _item;
    GameScene* _callScene = nullptr;
    engine::RefPtr<Slider> _slider;
    engine::RefPtr<SpriteButton> _exchange;
    BitmapLabelEx* _priceLabel = nullptr;
    BitmapLabelEx* _balanceLabel = nullptr;
    std::map<int, Step> _onYes;
    std::map<int, Step> _onVisible;
    std::map<int, PossessionDrawer> _drawers;
    int _state = STATE_IDLE;
    int _max = 0;
    int _rest = 0;
    int _sent = 0;
    int _digits = 1;
    bool _closing = false;
    std::string _priceText;
    std::string _balanceText;
    std::string _stockText;
    std::string _timeText;
    std::string _heldText;
};
