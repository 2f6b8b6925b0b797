#pragma once
#include <string>

#include "base/Ref.h"
#include "ui/BaseView.h"

class BitmapLabelEx;
class GameSprite;
class ShopUnitInfo;
class SpriteButton;
class UnitThumView;

// The rows of the unit shop: a diamond price with its discount signs, one
// offered unit, and the list row around it with its check box. Each view is
// placed at a top-left position on a layer and drawn again in place when moved.

// A diamond price. Kind 0 a unit's own price, 1 the price of a unit inside a
// set (always struck through), 2 a set's total against its units' sum.
class DiaPriceView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "DiaPriceView";
    static constexpr const char* NUM_FONT = "font/common_num32_font.fnt";
    static constexpr const char* NUM_TEXTURE = "font/common_num32_font.png";
    static constexpr float NUM_SCALE = 0.6f;
    enum Kind { KIND_UNIT = 0, KIND_SET_UNIT = 1, KIND_SET = 2 };

    static DiaPriceView* create(int layer, float x, float y, int price, int regularPrice, int kind);

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    void update(float) override {}

    void updateView(float x, float y);
    void setViewVisible(bool visible) { setCacheVisible(CACHE_KEY, visible); }
    bool isDiscount() const { return _kind != KIND_SET_UNIT && _price < _regularPrice; }
    bool isDispRedLine() const { return _kind == KIND_SET_UNIT || isDiscount(); }
    // The caption picture; "" when none.
    std::string getDiaCaptionImg() const;
    // The value the first number shows and its x offset (4 for a set's total).
    int getShownNumber() const { return isDiscount() ? _regularPrice : _price; }
    float getNumberShift() const { return _kind == KIND_SET ? 4.0f : 0.0f; }

    int getPrice() const { return _price; }
    int getRegularPrice() const { return _regularPrice; }
    int getKind() const { return _kind; }
    float getX() const { return _x; }
    float getY() const { return _y; }

private:
    DiaPriceView() = default;
    void createView();

    int _layer = 0;
    float _x = 0, _y = 0;
    int _price = 0;
    int _regularPrice = 0;
    int _kind = KIND_UNIT;
};

// One offered unit: thumbnail, name, explanation, combo icon, possession and price.
class SummonUnitView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SummonUnitView";
    static constexpr float VIEW_HEIGHT = 100;

    static SummonUnitView* create(int layer, float x, float y, ShopUnitInfo* unit, int dispParam,
                                  const std::string& longTouchEvent);

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    void update(float) override {}

    // --- in slot order
    virtual void updateView(float x, float y, int dispParam);
    virtual void createView();
    virtual void createDiaPriceView(float x, float y);
    virtual int getDispParam() const { return _dispParam; }
    virtual void setDispParam(int v) { _dispParam = v; }

    void setViewVisible(bool visible);
    float getViewHeight() const { return VIEW_HEIGHT; }
    ShopUnitInfo* getUnit() const { return _unit.get(); }
    DiaPriceView* getPriceView() const { return _price.get(); }
    UnitThumView* getThumView() const;
    const std::string& getLongTouchEvent() const { return _longTouchEvent; }
    float getX() const { return _x; }
    float getY() const { return _y; }

protected:
    SummonUnitView() = default;
    bool init(int layer, float x, float y, ShopUnitInfo* unit, int dispParam, const std::string& longTouchEvent);
    // The group the row's own elements are kept under.
    virtual std::string rowKey() const { return CACHE_KEY; }
    virtual int priceKind() const { return 0; }

    int _layer = 0;
    float _x = 0, _y = 0;
    engine::RefPtr<ShopUnitInfo> _unit;
    int _dispParam = 1;
    std::string _longTouchEvent;
    engine::RefPtr<DiaPriceView> _price;
};

// A unit inside a set: its own price always struck through.
class SummonSetUnitView : public SummonUnitView {
public:
    static constexpr const char* CACHE_KEY = "SummonSetUnitView";
    static SummonSetUnitView* create(int layer, float x, float y, ShopUnitInfo* unit, int dispParam);
    std::string getCacheKey() override { return CACHE_KEY; }

protected:
    SummonSetUnitView() = default;
    std::string rowKey() const override { return CACHE_KEY; }
    int priceKind() const override { return 1; }
};

// A list row around a unit row: a window, the check box and two touch areas.
// Every row hears the box event; only the row of the named unit reacts.
class SummonUnitCheckView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SummonUnitCheckView";
    static constexpr const char* VIEW_MSG_SUMMON_CHECK_BOX = "VIEW_MSG_SUMMON_CHECK_BOX";
    static constexpr const char* VIEW_MSG_SUMMON_PANEL_TOUCH = "VIEW_MSG_SUMMON_PANEL_TOUCH";
    static constexpr const char* VIEW_MSG_SUMMON_UPDATE = "VIEW_MSG_SUMMON_UPDATE";
    static constexpr const char* VIEW_MSG_UNIT_THUM_TOUCH_LONG = "VIEW_MSG_UNIT_THUM_TOUCH_LONG";
    static constexpr float VIEW_HEIGHT = 112;

    static SummonUnitCheckView* create(int layer, float x, float y, ShopUnitInfo* unit, int dispParam);
    // Not yet placed: initView places it.
    static SummonUnitCheckView* createEmpty();
    // Places and draws a row made empty.
    bool initView(int layer, float x, float y, ShopUnitInfo* unit, int dispParam);

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    void update(float dt) override { BaseView::update(dt); }
    bool onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // True while the tick is on its layer.
    bool isEnable() override;

    // --- in slot order
    virtual void updateView(float x, float y, int dispParam);
    virtual void createView();
    virtual void createSummonUnitView(float x, float y, int dispParam);
    virtual int getDispParam() const { return _dispParam; }
    virtual void setDispParam(int v) { _dispParam = v; }

    bool isCheck() const { return _check; }
    void setCheck(bool flag);
    void disableCheckBoxTouch();
    bool isCheckBoxDisabled() const { return _checkBoxDisabled; }
    bool isCheckAllowed() const { return _checkAllowed; }
    void setViewVisible(bool visible);
    float getViewHeight() const { return VIEW_HEIGHT; }

    // What the row does with the box event of value v.
    void onCheckBox(const std::string& value);
    // A long press on a thumbnail of value v.
    void onThumLongTouch(const std::string& value);

    ShopUnitInfo* getUnit() const { return _unit.get(); }
    SummonUnitView* getInfoView() const { return _info.get(); }
    GameSprite* getTick() const { return _tick; }
    float getX() const { return _x; }
    float getY() const { return _y; }

protected:
    SummonUnitCheckView() = default;
    virtual std::string rowKey() const { return CACHE_KEY; }
    void drawTick();

    int _layer = 0;
    float _x = 0, _y = 0;
    engine::RefPtr<ShopUnitInfo> _unit;
    int _dispParam = 1;
    GameSprite* _tick = nullptr;  // kept by the cache
    bool _check = false;
    bool _checkAllowed = true;
    bool _checkBoxDisabled = false;
    engine::RefPtr<SummonUnitView> _info;
    bool _listening = false;
};

class SummonSetUnitCheckView : public SummonUnitCheckView {
public:
    static constexpr const char* CACHE_KEY = "SummonSetUnitCheckView";
    static SummonSetUnitCheckView* create(int layer, float x, float y, ShopUnitInfo* unit, int dispParam);
    // Not yet placed: initView places it.
    static SummonSetUnitCheckView* createEmpty();
    std::string getCacheKey() override { return CACHE_KEY; }
    void createSummonUnitView(float x, float y, int dispParam) override;

protected:
    SummonSetUnitCheckView() = default;
    std::string rowKey() const override { return CACHE_KEY; }
};

// The bottom bar of the unit shop lists: the summon button only.
class SummonUnitCtrlBaseView : public BaseView {
public:
    static constexpr const char* VIEW_MSG_SUMMON_EXE = "VIEW_MSG_SUMMON_EXE";
    static constexpr const char* VIEW_MSG_SUMMON_ALL_SELECT = "VIEW_MSG_SUMMON_ALL_SELECT";
    static constexpr const char* VIEW_MSG_SUMMON_SELECT_CLEAR = "VIEW_MSG_SUMMON_SELECT_CLEAR";

    bool init(int layer, float x, float y);
    int getLayerID() override { return _layer; }
    void update(float) override {}

    virtual void createView();

    void setSummonButtonEnable(bool flag);
    SpriteButton* getSummonButton() const { return _summon; }
    void pressSummon();
    // The bar's top, UI points.
    float getY() const { return _y; }

protected:
    SummonUnitCtrlBaseView() = default;
    virtual std::string barKey() const { return "SummonUnitCtrlBaseView"; }

    int _layer = 0;
    float _x = 0, _y = 0;
    SpriteButton* _summon = nullptr;  // on its layer
};

// The unit shop bar: select button, count and diamonds needed.
class SummonUnitCtrlView : public SummonUnitCtrlBaseView {
public:
    static constexpr const char* CACHE_KEY = "SummonUnitCtrlView";
    static constexpr const char* SELECT_ALL_LABEL = "btn_short_label_all_choice.png";
    static constexpr const char* SELECT_CLEAR_LABEL = "btn_short_label_all_clear.png";

    static SummonUnitCtrlView* create(int layer, float x, float y);
    // Not yet drawn: setters may come before init.
    static SummonUnitCtrlView* createEmpty();
    std::string getCacheKey() override { return CACHE_KEY; }

    // --- in slot order
    void createView() override;
    virtual bool isSummonEnable() const;
    virtual void drawDiaInfo();
    virtual void drawSummonNumInfo();
    virtual int getSelectNum() const { return _selectNum; }
    virtual void setSelectNum(int v) { _selectNum = v; }
    virtual int getPageSelectNum() const { return _pageSelectNum; }
    virtual void setPageSelectNum(int v) { _pageSelectNum = v; }
    virtual int getNeedDiaNum() const { return _needDiaNum; }
    virtual void setNeedDiaNum(int v) { _needDiaNum = v; }

    void disableSelectButton() { _selectButtonFlag = false; }
    void updateView();
    void pressSelect();
    SpriteButton* getSelectButton() const { return _select; }
    const std::string& getSelectLabel() const { return _selectLabel; }
    BitmapLabelEx* getNumLabel() const { return _numLabel; }
    BitmapLabelEx* getNeedLabel() const { return _needLabel; }

protected:
    SummonUnitCtrlView() = default;
    std::string barKey() const override { return CACHE_KEY; }

    int _selectNum = 0;
    int _pageSelectNum = 0;
    int _needDiaNum = 0;
    bool _selectButtonFlag = true;
    SpriteButton* _select = nullptr;
    std::string _selectLabel;
    BitmapLabelEx* _numLabel = nullptr;
    BitmapLabelEx* _needLabel = nullptr;
};

// The unit set bar: count and the set price against its units' sum.
class SummonSetUnitCtrlView : public SummonUnitCtrlView {
public:
    static constexpr const char* CACHE_KEY = "SummonSetUnitCtrlView";

    static SummonSetUnitCtrlView* create(int layer, float x, float y);
    static SummonSetUnitCtrlView* createEmpty();
    std::string getCacheKey() override { return CACHE_KEY; }

    void createView() override;
    void drawDiaInfo() override;
    void drawSummonNumInfo() override;
    virtual int getRegularDiaNum() const { return _regularDiaNum; }
    virtual void setRegularDiaNum(int v) { _regularDiaNum = v; }
    virtual int getSetDiaNum() const { return _setDiaNum; }
    virtual void setSetDiaNum(int v) { _setDiaNum = v; }

    DiaPriceView* getPriceView() const { return _price.get(); }

protected:
    SummonSetUnitCtrlView() { _selectButtonFlag = false; }
    std::string barKey() const override { return CACHE_KEY; }

    int _regularDiaNum = 0;
    int _setDiaNum = 0;
    engine::RefPtr<DiaPriceView> _price;
};
