#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "core/Node.h"

class GameScene;
class GameSprite;
class Slider;
class SpriteButton;
class SpriteSwitchButton;

namespace engine {
class Touch;
}

// One framed settings window: rows stacked from the top, each row growing
// the content height, the frame drawn by show() at the height reached.
// Rows bind to the page's values: a slider to an int, a switch to a bool,
// the three-way row to an int (the QB cut-in choice, stored at the touch).
// A slider row takes one tag, a switch row two (on t, off t + 1), a button
// row one; the three-way row's buttons carry the fixed tags 1 to 3, so a
// window holds at most one of them. A masked window ignores every touch.
class OptionWindow : public engine::Node {
public:
    using Action = std::function<void()>;

    static constexpr int BOTTOM_MARGIN = 14;
    static constexpr int CAPTION_HEIGHT = 82;
    static constexpr int CAPTION_TOP = 36;
    static constexpr int CAPTION_FONT_SIZE = 40;
    static constexpr int DESCRIPTION_LEFT = 28;
    static constexpr int DESCRIPTION_WIDTH = 558;
    static constexpr int DESCRIPTION_FONT_SIZE = 24;
    static constexpr int DESCRIPTION_MARGIN = 36;
    static constexpr int ROW_MARGIN = 14;
    static constexpr int SLIDER_TOP = 48;
    static constexpr int SLIDER_RISE = 40;  // a slider row is that much shorter than a switch row
    static constexpr int SLIDER_CAPTION_FONT_SIZE = 32;
    static constexpr int SEPARATOR_INSET = 14;
    static constexpr int SEPARATOR_HEIGHT = 15;
    static constexpr int MASK_OPACITY = 128;
    static constexpr int MASK_FONT_SIZE = 32;
    static constexpr int TRIPLE_COUNT = 3;
    static constexpr const char* DESCRIPTION_FONT = "HiraKakuProN-W6";
    static constexpr const char* PLATE_CHOSEN = "sort_btn_large2.png";
    static constexpr const char* PLATE_OTHER = "sort_btn_large1.png";
    static constexpr const char* LABEL_ON = "sort_btn_large_label_on.png";
    static constexpr const char* LABEL_OFF = "sort_btn_large_label_off.png";

    struct SliderRow {
        engine::RefPtr<Slider> slider;
        int* value;
    };
    struct SwitchRow {
        engine::RefPtr<SpriteSwitchButton> button;
        int onTag;
        bool* value;
    };
    struct ButtonRow {
        engine::RefPtr<SpriteButton> button;
        Action action;
    };

    static OptionWindow* create();

    // Clears the window and draws it on that layer from now on (the mask on
    // the layer above).
    void initialize(GameScene* scene, int layer);
    // Empties the three layers and every row list; heights and tags restart.
    void clear();

    void setWindowPosition(float x, float y) {
        _x = x;
        _y = y;
    }
    float getWindowX() const { return _x; }
    float getWindowY() const { return _y; }
    void setWidth(float width) { _width = width; }
    float getWidth() const { return _width; }
    void setTagIndex(int firstTag) { _nextTag = firstTag; }
    int getNextTag() const { return _nextTag; }
    void fixWindowHeight(int height) { _fixedHeight = static_cast<float>(height); }
    int getContentHeight() const { return _contentHeight; }
    int getLayer() const { return _layer; }
    int getMaskLayer() const { return _layer + 1; }
    void addSpace(int height) { _contentHeight += height; }
    // Greys the window with the text over it when show() runs.
    void mask(bool on, const std::string& text);
    bool isMasked() const { return _masked; }

    void addCaption(const std::string& text);
    void addDescription(const std::string& text);
    // A caption in the "switch_caption" cell at the current y.
    void addItemCaption(const std::string& text);
    // The slider shows now (held to the range); *value is left alone until
    // the slider is touched. The unit text is not shown.
    void addSlider(int* value, const std::string& caption, int minimum, int maximum, int now,
                   const std::string& unit);
    void addSwitchButtonWithLabel(bool* value, const std::string& caption, const std::string& onLabel,
                                  const std::string& offLabel);
    void addSwitchButton(bool* value, const std::string& caption) {
        addSwitchButtonWithLabel(value, caption, LABEL_ON, LABEL_OFF);
    }
    // Nothing without a value. The choice's cover is hidden; a touch on
    // choice k stores it at once (UserConfigInfo::setQBCutIn).
    void addSwitchTripleButtonWithLabel(int* value, const std::string& caption, const std::string& label0,
                                        const std::string& label1, const std::string& label2);
    // The button, made with getNextTag(), moves to the window's corner plus
    // the offset, its y below the rows so far; the next tag moves on.
    void addButton(Action action, SpriteButton* button, const engine::Vec2& offset);
    void addSeparateLine();
    void show();
    // The fixed height when one is set, else the rows plus the bottom margin.
    float getHeight() const;

    // Began: a slider under the touch becomes the held one (the layer
    // scroll locks) and writes its value. Moved and long: the held slider
    // follows. Ended: the held slider lets go, then switches, buttons and
    // the three-way row. All ignored while masked.
    void onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchLong(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    // The held slider takes the release and writes its value.
    void releaseSlider(engine::Touch* touch);
    bool isHoldingSlider() const { return _heldSlider != nullptr; }

    const std::vector<SliderRow>& getSliders() const { return _sliders; }
    const std::vector<SwitchRow>& getSwitches() const { return _switches; }
    const std::vector<ButtonRow>& getButtons() const { return _buttons; }
    GameSprite* getTripleCover(int choice) const;

private:
    OptionWindow() = default;
    ~OptionWindow() override;

    // The scene's cell, null (and a warning) without one.
    const class LayoutCache* cell(const char* name) const;
    int switchRowHeight() const;
    void drawItemCaption(const std::string& text);

    GameScene* _scene = nullptr;  // the page that owns the window
    int _layer = 0;
    float _x = 0;
    float _y = 0;
    float _width = 0;
    float _fixedHeight = -1;
    int _contentHeight = 0;
    int _nextTag = 1;
    std::vector<SliderRow> _sliders;
    std::vector<SwitchRow> _switches;
    std::vector<ButtonRow> _buttons;
    Slider* _heldSlider = nullptr;  // one of _sliders, during a touch
    int* _heldValue = nullptr;
    bool _masked = false;
    std::string _maskText;
    engine::RefPtr<GameSprite> _tripleCovers[TRIPLE_COUNT];
    int* _tripleValue = nullptr;
};
