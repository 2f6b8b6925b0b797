#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"

class GameSprite;

namespace engine {
class Touch;
}

// A tickable box on a numbered layer: the box picture, the tick over its
// centre (hidden until ticked) and an invisible fill carrying the touch tag
// the box is hit-tested by. Positions are UI space.
class CheckBoxEx : public engine::Node {
public:
    // A zero width or height of the rectangle takes the box picture's size
    // at (x, y). The caller holds the one reference.
    static engine::RefPtr<CheckBoxEx> create(int layer, int x, int y, const engine::Rect& rect, int tag,
                                             const std::string& boxFrameName, const std::string& checkFrameName);

    using engine::Node::init;
    void init(int layer, int x, int y, const engine::Rect& rect, int tag, const std::string& boxFrameName,
              const std::string& checkFrameName);

    // Ticked: the tick shows.
    void setActive(bool active);
    bool getActive() const;
    // A touch on the box's touch area toggles the tick; false elsewhere.
    bool touchBox(engine::Touch* touch);

    int getLayerId() const { return _layerId; }
    GameSprite* getBoxSprite() const { return _box.get(); }
    GameSprite* getCheckSprite() const { return _check.get(); }
    GameSprite* getTouchArea() const { return _touchArea.get(); }

private:
    CheckBoxEx() = default;

    int _layerId = 0;
    int _tag = 0;
    engine::RefPtr<GameSprite> _box;
    engine::RefPtr<GameSprite> _check;
    engine::RefPtr<GameSprite> _touchArea;
};
