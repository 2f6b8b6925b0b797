#pragma once
#include <string>

#include "base/Types.h"
#include "core/Node.h"

class GameSprite;
namespace engine {
class Label;
}

// One side pop-up notice: slides in from the screen's right edge over ten
// frames, stays ninety, fades out over thirty, then is idle again. Its box
// and text live on the side pop-up layer. The text is an engine label for
// now (the game's string label list comes with the UI toolkit).
class SidePopupObject : public engine::Node {
public:
    enum State { STATE_IDLE = 0, STATE_SLIDE_IN = 1, STATE_SHOW = 2, STATE_FADE_OUT = 3 };
    static constexpr float kWidth = 120;
    static constexpr float kHeight = 80;

    static SidePopupObject* create(int slot);
    ~SidePopupObject() override;

    // Start (screen width, 200 + 90 * slot) and target 120 to its left.
    void init(int slot);
    void play(const std::string& text);
    void update();
    void changeState(int state);
    bool isIdle() const { return _state == STATE_IDLE; }
    int getState() const { return _state; }
    void createSprite();
    void createLabel();

    GameSprite* getBox() const { return _box.get(); }
    engine::Label* getLabel() const { return _label.get(); }
    const engine::Vec2& getStartPoint() const { return _start; }
    const engine::Vec2& getTargetPoint() const { return _target; }
    // The UI position box and label were last placed at.
    const engine::Vec2& getPlacedPoint() const { return _placed; }

private:
    SidePopupObject() = default;
    void place(float x, float y);
    void setPopupOpacity(int opacity);

    int _state = STATE_IDLE;
    int _counter = 0;
    engine::RefPtr<GameSprite> _box;
    engine::RefPtr<engine::Label> _label;
    engine::Vec2 _start;
    engine::Vec2 _target;
    engine::Vec2 _placed;
};
