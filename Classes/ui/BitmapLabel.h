#pragma once
#include <string>

#include "base/Types.h"
#include "label/Label.h"

// The older bitmap-font label: the engine's own label over a ".fnt" file,
// placed by a window point (origin top left).
class BitmapLabel : public engine::Label {
public:
    // Null when the engine refuses the font file. Handed to the deferred release.
    static BitmapLabel* init(const std::string& text, const std::string& fontFile);
    using engine::Label::init;

    void setUIPosition(float x, float y);
    void setUIPosition(const engine::Vec2& point) { setUIPosition(point.x, point.y); }
    // Content width times the x scale.
    float getWidth() const { return getContentSize().width * getScaleX(); }

protected:
    BitmapLabel() = default;
};
