#pragma once
#include <memory>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"

class CEditBox;
class GameSprite;
class StringLabelList;
class TouchObject;

namespace engine {
class Touch;
}

// Picks a whole amount between a minimum and a maximum: a bar whose fill and
// knob follow the finger, optional minus and plus signs that step the value
// (once a tap, once a frame while held), optional number texts and an
// optional numeric edit box bound to the value.
//
// The slider takes no touches by itself: its screen forwards its touch
// began, moved, long-press and ended events and calls update() every frame.
// Its sprites stand on the layer; the node itself is not placed. Positions
// are UI space. Created sliders are handed to the deferred release: the
// screen keeps them.
class Slider : public engine::Node {
public:
    static constexpr const char* BAR_FRAME = "slider_bar_flame.png";
    static constexpr const char* KNOB_FRAME = "slider_btn.png";
    static constexpr const char* BAR_FILL_FRAME = "slider_bar_charge.png";
    static constexpr const char* MINUS_FRAME = "slider_mark_minus.png";
    static constexpr const char* PLUS_FRAME = "slider_mark_plus.png";
    static constexpr float DEFAULT_X = 75;
    // The bar's span from the slider's x: the signs and texts sit around it.
    static constexpr float WIDTH = 487;

    // A drag area of the given tag over the bar, then the form below.
    static Slider* create(int layer, float x, float y, int tag, float minimum, float maximum);
    // The tag is not used; the drag area may be null (then no drag).
    static Slider* create(int layer, float x, float y, int tag, float minimum, float maximum, TouchObject* dragArea);
    static Slider* create(int layer, float y, int tag, float minimum, float maximum);

    using engine::Node::init;
    void init(int layer, float x, float y, float minimum, float maximum, TouchObject* dragArea);

    // --- value
    float getMaxValue() const { return static_cast<float>(_maximum); }
    void setMaxValue(float value) { _maximum = value; }
    float getMinValue() const { return static_cast<float>(_minimum); }
    void setMinValue(float value) { _minimum = value; }
    float getNowValue() const { return static_cast<float>(_value); }
    // Steps below 1 count as 1.
    void setValueUnitCount(int step) { _step = step < 1 ? 1 : step; }
    int getValueUnitCount() const { return _step; }
    // v less its remainder by the step, toward zero.
    int adjustValue(int v) const;
    // Snapped to the step, held to the range.
    void setNowValue(float v);
    // Held to the range, not snapped.
    void addValue(float d);

    // --- edit box
    // Reads the box's leading decimal integer (0 without one).
    void setNowValueFromEditBox();
    void setEditBoxText(const std::string& text);
    bool isEditInputing() const;
    void updateEditBoxValue();
    // A numeric box under the bar on the layer's node, showing the value;
    // a and b are not used. The slider keeps it; the screen may give it
    // callbacks of its own.
    CEditBox* setEditBox(int layer, int a, int b, int maxLength);
    CEditBox* getEditBox() const { return _editBox.get(); }

    // --- signs and texts
    void setAllowBtn(int minusTag, int plusTag);
    // The value text over the bar and the minimum and maximum texts beside
    // it, each made once; the value text follows the value, and is hidden
    // while an edit box (which stands over it) shows the value.
    void setNumberVisible(const std::string& unit, const engine::Vec2& minOffset, const engine::Vec2& maxOffset,
                          bool visible);
    void setNumberVisible(const std::string& unit, const engine::Vec2& minOffset, const engine::Vec2& maxOffset) {
        setNumberVisible(unit, minOffset, maxOffset, true);
    }
    void setNumberVisible(const std::string& unit) { setNumberVisible(unit, engine::Vec2(), engine::Vec2(), true); }

    // --- geometry (UI space)
    // The fill's length for the current value.
    float GetNowValueLength() const;
    // touchX in engine coordinates, measured against the full maximum from
    // the bar's left end.
    float getValueFromX(float touchX) const;
    float getNobX(float value) const;
    void updateNobPosition();
    void updateBarSize();

    // --- touches the screen forwards; false refuses
    bool touchBegan(engine::Touch* touch);
    bool touchMoved(engine::Touch* touch);
    bool touchLong(engine::Touch* touch);
    bool touchEnded(engine::Touch* touch);
    // Once a frame: a held sign steps the value.
    using engine::Node::update;
    void update();
    // Disabled for good, masked, texts hidden.
    void Off();
    bool isEnabled() const { return _enabled; }

    GameSprite* getBarFrame() const { return _barFrame.get(); }
    GameSprite* getKnob() const { return _knob.get(); }
    GameSprite* getBarFill() const { return _barFill.get(); }
    GameSprite* getMinusSign() const { return _minusSign.get(); }
    GameSprite* getPlusSign() const { return _plusSign.get(); }
    TouchObject* getDragArea() const { return _dragArea.get(); }
    TouchObject* getMinusTouch() const { return _minusTouch.get(); }
    TouchObject* getPlusTouch() const { return _plusTouch.get(); }
    StringLabelList* getValueText() const { return _valueText.get(); }
    StringLabelList* getMinText() const { return _minText.get(); }
    StringLabelList* getMaxText() const { return _maxText.get(); }
    bool isMinusHeld() const { return _minusHeld; }
    bool isPlusHeld() const { return _plusHeld; }
    int getLayerId() const { return _layerId; }

protected:
    Slider();
    ~Slider() override;

private:
    // The fill's length for a value.
    float lengthFor(double value) const;
    double clampToRange(double v) const;
    void showValue();
    bool onTouchObject(engine::Touch* touch, TouchObject* object) const;

    engine::RefPtr<GameSprite> _barFrame;
    engine::RefPtr<GameSprite> _knob;
    engine::RefPtr<GameSprite> _barFill;
    engine::RefPtr<GameSprite> _minusSign;
    engine::RefPtr<GameSprite> _plusSign;
    float _x = 0;
    float _y = 0;
    double _maximum = 0;
    double _minimum = 0;
    double _value = 0;
    float _unitsPerValue = 0;
    int _layerId = 0;
    engine::RefPtr<TouchObject> _dragArea;
    int _step = 1;
    bool _allowBtn = false;
    engine::RefPtr<TouchObject> _minusTouch;
    engine::RefPtr<TouchObject> _plusTouch;
    bool _minusHeld = false;
    bool _plusHeld = false;
    bool _numberShown = false;
    engine::RefPtr<StringLabelList> _valueText;
    engine::RefPtr<StringLabelList> _minText;
    engine::RefPtr<StringLabelList> _maxText;
    std::string _unit;
    bool _enabled = true;
    std::unique_ptr<CEditBox> _editBox;
};
