#pragma once
#include <functional>
#include <string>

#include "ui/GameNodeBase.h"

class GameSprite;
class TouchComponent;

// A two-image button: the pressed image shows while its touch component is
// pressing, the action runs on a tap.
class GameButton : public GameNode {
public:
    // Anchored at (0, 0) once built; handed to the deferred release.
    static GameButton* create(const std::string& normalFrameName, const std::string& pressedFrameName,
                              std::function<void()> action);

    void initialize(const std::string& normalFrameName, const std::string& pressedFrameName,
                    std::function<void()> action);
    // Shows the image of the press state and takes its size.
    void refresh();

    GameSprite* getNormalSprite() const { return _normal; }
    GameSprite* getPressedSprite() const { return _pressed; }
    // Null when the component could not be initialised.
    TouchComponent* getTouchComponent() const { return _touch; }

protected:
    GameButton() = default;

private:
    std::function<void()> _action;
    GameSprite* _normal = nullptr;   // children
    GameSprite* _pressed = nullptr;
    TouchComponent* _touch = nullptr;  // attached to this node
};
