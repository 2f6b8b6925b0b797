#pragma once
#include "core/Node.h"

// A button built from frame images on a layer, driven by a touch tag or a
// touch component.
// Least form: the enabled flag and a count of press animations, what the
// scene's touch-object test asks of it; the images, the touch tag and the
// animation itself come with the buttons.
class SpriteButton : public engine::Node {
public:
    static SpriteButton* create();

    bool getIsEnable() const { return _enabled; }
    void setIsEnable(bool enabled) { _enabled = enabled; }
    // The press animation.
    void anime() { ++_animeCount; }
    int getAnimeCount() const { return _animeCount; }

protected:
    SpriteButton() = default;

private:
    bool _enabled = false;  // until the first addLayer
    int _animeCount = 0;
};
