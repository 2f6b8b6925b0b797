/*
 * Declares the pop-up that sells a chosen count from one item stack. The opener creates it, hands
 * over the stack and the first layer with setParam, sets the callbacks and then pushes it. From
 * there the scene overrides drive the checks and the sale, and the state getters only read what
 * they have reached.
 */
#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class ItemBaseMst;
class Slider;
class SpriteButton;
class StringLabelList;
class UserItemInfo;

// The item sell pop-up (scene id 8301) over the layers L to L + 3: a count
// from 1 to the possession (at most 9999) on a slider, the Zod it brings,
// the checks before the sale and the sale sent at once; the reply's groups
// change the stores. The opener is called back after a sale and on a no.
class ItemSellDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 8301;
    static constexpr int SLIDER_MAX = 9999;
    static constexpr int SHOWN_MAX = 999;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int HEADER_LAYER = 71;
    static constexpr float SLIDER_SHIFT = 21;
    // The id given with a question comes back in confirmAnswerYes, which picks the next step by
    // it.
    enum { CONFIRM_ZOD_OVER = 4, CONFIRM_CAUTION = 5, CONFIRM_SELL = 6 };
    enum { NOTICE_RESULT = 7 };
    static constexpr const char* LAYOUT = "layout/item/ItemSellDetail.csv";
    static constexpr const char* LAYOUT_PARTS = "layout/item/RecipeListParts.csv";
    static constexpr const char* TEXT_FONT = "HiraKakuProN-W6";
    static constexpr const char* MASK_NAME = "item_sell_mask";

    static ItemSellDetailScene* create() { return new ItemSellDetailScene(); }
    ItemSellDetailScene();
    ~ItemSellDetailScene() override;

    void setParam(UserItemInfo* stack, int layer);
    // Runs after the result notice, just before the pop-up pops itself.
    void setAfterSale(std::function<void()> callback) { _afterSale = std::move(callback); }
    // Runs on a no to one of the questions. The return button and the back key close the pop-up
    // without calling it.
    void setOnCancel(std::function<void()> callback) { _onCancel = std::move(callback); }

    // "999+" above 999.
    static std::string possessionText(int count);
    // Keeps the range valid for a slider that starts at 1: a possession of 0 gives 1, 50 gives 50
    // and 12000 gives 9999.
    static int sliderMax(int possession) { return std::max(1, std::min(possession, SLIDER_MAX)); }

    void setItemInfo();
    void updateNowSell();
    void sellCheck();
    void changeNextState();
    void beforeSellConect();
    void afterSellConect();
    // The sell button's action, also for tests.
    void touchSellBtn();

    // --- scene
    void initialize() override;
    void updateEvent() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    bool checkConnectResult() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchAndroidBackKey() override;
    bool touchBackPressed() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override {}

    // --- state, also for tests
    int getCheckState() const { return _checkState; }
    int getSellValue() const { return _sellValue; }
    int getUnitPrice() const { return _unitPrice; }
    int getSliderValue() const;
    Slider* getSlider() const { return _slider.get(); }
    bool isSold() const { return _sold; }
    bool isDone() const { return _done; }
    bool isAwaitingReply() const { return _awaiting; }
    const std::string& getPossessionText() const { return _possessionText; }
    StringLabelList* getGainLabel() const { return _gainLabel.get(); }
    SpriteButton* getSellButton() const { return _sellButton.get(); }
    int getBaseLayer() const { return _baseLayer; }

private:
    void ask(int id, const std::string& title, const std::string& text);
    void close();

    // Holds a reference, so the stack outlives any change to the list it came from while the
    // pop-up is open.
    engine::RefPtr<UserItemInfo> _stack;
    const ItemBaseMst* _master = nullptr;  // lives with its table
    int _unitPrice = 0;
    // First of four layers, so 73 to 76 unless setParam moves them.
    int _baseLayer = 73;
    engine::RefPtr<Slider> _slider;
    engine::RefPtr<StringLabelList> _gainLabel;
    engine::RefPtr<SpriteButton> _sellButton;
    engine::RefPtr<SpriteButton> _returnButton;
    std::string _possessionText;
    // The amount now drawn; -1 cannot be a real gain, so the first update draws.
    int _shownGain = -1;
    // 0 is idle, 1 the Zod cap, 2 the caution and 3 the final question.
    int _checkState = 0;
    // True while a question is open, which holds sellCheck still.
    bool _asking = false;
    // Amount of the last sale sent, capped at INT32_MAX, kept for the result notice.
    int _sellValue = 0;
    // A successful sale passes through these in order: _awaiting from send to reply, _sold until
    // the notice is requested, _done until the pop, then _closing. A refusal drops _awaiting and
    // goes no further.
    bool _awaiting = false;
    bool _sold = false;
    bool _done = false;
    bool _closing = false;
    std::function<void()> _afterSale;
    std::function<void()> _onCancel;
};
