#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "core/Node.h"

class GameScene;
class SpriteButton;

// One framed settings window: rows stacked from the top, each row growing
// the content height, the frame drawn by show() at the height reached.
// Least form: the caption, the description and the button rows; not yet the
// sliders, switches, item captions, spaces, separators or the grey mask.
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
    static constexpr const char* DESCRIPTION_FONT = "HiraKakuProN-W6";

    struct ButtonRow {
        engine::RefPtr<SpriteButton> button;
        Action action;
    };

    static OptionWindow* create();

    // Clears the window and draws it on that layer from now on.
    void initialize(GameScene* scene, int layer);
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

    void addCaption(const std::string& text);
    void addDescription(const std::string& text);
    // The button, made with getNextTag(), moves to the window's corner plus
    // the offset, its y below the rows so far; the next tag moves on.
    void addButton(Action action, SpriteButton* button, const engine::Vec2& offset);
    void show();
    // The fixed height when one is set, else the rows plus the bottom margin.
    float getHeight() const;

    // Runs the action of the button the touch hits, after the OK sound.
    void onTouchEnded(engine::Touch* touch);

    const std::vector<ButtonRow>& getButtons() const { return _buttons; }

private:
    OptionWindow() = default;
    ~OptionWindow() override;

    GameScene* _scene = nullptr;  // the page that owns the window
    int _layer = 0;
    float _x = 0;
    float _y = 0;
    float _width = 0;
    float _fixedHeight = -1;
    int _contentHeight = 0;
    int _nextTag = 1;
    std::vector<ButtonRow> _buttons;
};
