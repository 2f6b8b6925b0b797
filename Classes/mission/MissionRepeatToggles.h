#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"

class GameSprite;

namespace engine {
class Touch;
}

// An on/off button of the repetition options' rows on a numbered layer: a
// base picture, a mark shown exactly while the value is on, and an
// invisible area carrying the touch tag the button is hit-tested by. A
// disabled button hides its mark and takes no touch. Positions are UI
// space, (x, y) the top left.
class ToggleButton : public engine::Node {
public:
    // The pictures are the caller's, already on the layer (either may be
    // null); the button adds only its touch area. Value off, enabled.
    static engine::RefPtr<ToggleButton> create(int layer, float x, float y, float width, float height,
                                               GameSprite* base, GameSprite* mark, int tag);

    virtual void setValue(bool value);
    virtual bool getValue() const { return _value; }
    virtual void changeValue();

    void setEnable(bool enabled);
    bool isEnable() const { return _enabled; }
    // A touch on the area of an enabled button turns the value round.
    bool onTouched(engine::Touch* touch);

    int getLayerId() const { return _layer; }
    int getTouchTag() const { return _tag; }
    GameSprite* getBase() const { return _base.get(); }
    GameSprite* getMark() const { return _mark.get(); }
    GameSprite* getTouchArea() const { return _touchArea.get(); }

protected:
    ToggleButton() = default;
    void initButton(int layer, float x, float y, float width, float height, GameSprite* base, GameSprite* mark,
                    int tag);
    // What the pictures show of the value.
    virtual void showValue();

    int _layer = 0;
    int _tag = 0;
    bool _value = false;
    bool _enabled = true;
    engine::RefPtr<GameSprite> _base;
    engine::RefPtr<GameSprite> _mark;
    engine::RefPtr<GameSprite> _touchArea;
};

// A filter button of a sale condition row: base and mark at (x, y), an
// icon and a cover centred on the base, the cover shown exactly while the
// value is off (the filter not lit). It adds all four pictures to the layer
// and takes the base's size.
class ToggleFilterButton : public ToggleButton {
public:
    static engine::RefPtr<ToggleFilterButton> create(int layer, float x, float y, GameSprite* base,
                                                     GameSprite* mark, GameSprite* icon, GameSprite* cover,
                                                     int tag);

    GameSprite* getIcon() const { return _icon.get(); }
    GameSprite* getCover() const { return _cover.get(); }

protected:
    void showValue() override;

private:
    ToggleFilterButton() = default;

    engine::RefPtr<GameSprite> _icon;
    engine::RefPtr<GameSprite> _cover;
};

// One choice among toggle buttons: the selected one on, every other off.
class RadioButtonGroup : public engine::Node {
public:
    static engine::RefPtr<RadioButtonGroup> create(int layer, float x, float y);

    void addButton(ToggleButton* button);
    // Ignored outside 0 to count - 1.
    void setValue(int index);
    int getValue() const { return _value; }
    // The first button (in order) the touch hits becomes the selected one.
    bool onTouched(engine::Touch* touch);
    void setEnable(bool enabled);

    int getLayerId() const { return _layer; }
    const std::vector<engine::RefPtr<ToggleButton>>& getButtons() const { return _buttons; }

private:
    RadioButtonGroup() = default;

    int _layer = 0;
    std::vector<engine::RefPtr<ToggleButton>> _buttons;
    int _value = 0;
};
