#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "base/Types.h"
#include "master/MstTable.h"

// Picture placements shared by the unit, unit display and arms records.

namespace mst_placement {

// A scale text in percent as a factor, false for one that gives no usable
// size: not a number, 0 or not finite would draw the picture at nothing.
// A negative value is kept as it is (a mirrored picture, still visible).
inline bool readScale(const std::string& percent, float* out) {
    const float scale = mst_convert::from<float>(percent) / 100.0f;
    if (scale == 0.0f || !std::isfinite(scale)) return false;
    *out = scale;
    return true;
}

}  // namespace mst_placement

// x, y and a scale in percent, kept as the non-empty pieces of their ","
// text (a face, foot or screen placement).
class MstDispStatus {
public:
    void setText(const std::string& text) { _values = mst_convert::tokens(text); }
    const std::vector<std::string>& getValues() const { return _values; }
    bool isLoaded() const { return !_values.empty(); }
    // (value 0, value 1); (0, 0) with fewer than two values.
    engine::Vec2 getPos() const {
        if (_values.size() < 2) return engine::Vec2(0, 0);
        return engine::Vec2(mst_convert::from<float>(_values[0]), mst_convert::from<float>(_values[1]));
    }
    // Value 2 / 100; 1.0 with fewer than three values or an unusable third.
    float getScale() const {
        float scale = 1.0f;
        if (_values.size() >= 3) mst_placement::readScale(_values[2], &scale);
        return scale;
    }

private:
    std::vector<std::string> _values;
};

// An image position: x and y by the integer rule from a "," text of two
// pieces or more (fewer leave it as it was), and for the scaled kinds a third
// value in percent as the scale (one that reads no usable size leaves it).
class MstImgPos {
public:
    void setText(const std::string& text, bool withScale) {
        if (!mst_convert::point(text, &_pos) || !withScale) return;
        const std::vector<std::string> pieces = mst_convert::pieces(text);
        // An empty or unusable third piece is no value: it must not scale the
        // picture to 0.
        if (pieces.size() >= 3) mst_placement::readScale(pieces[2], &_scale);
    }
    const engine::Vec2& getPos() const { return _pos; }
    float getScale() const { return _scale; }

private:
    engine::Vec2 _pos{0, 0};
    float _scale = 1.0f;
};
