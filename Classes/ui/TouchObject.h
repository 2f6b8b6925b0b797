#pragma once
#include "core/Node.h"

class SpriteButton;

// An invisible rectangle on a numbered layer whose node tag is a touch tag:
// the scene hit-tests touches against it by tag. Touch tags are unique per
// layer. May be linked to the button that owns it.
class TouchObject : public engine::Node {
public:
    // A new object at the UI rectangle on the layer, replacing any child of
    // that layer with the same tag. Null when there is no such layer.
    static TouchObject* setTouchPoint(int layerId, float x, float y, float width, float height, int tag);

    // (x, y) is the top-left corner in UI space; may be called again to move,
    // resize or retag.
    bool init(float x, float y, float width, float height, int tag);
    using engine::Node::init;

    void setSpriteButton(SpriteButton* button) { _spriteButton = button; }
    SpriteButton* getSpriteButton() const { return _spriteButton; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }

protected:
    // Handed to the deferred release: the layer keeps it alive.
    TouchObject();

private:
    float _width = 0;
    float _height = 0;
    SpriteButton* _spriteButton = nullptr;  // not owned
};
