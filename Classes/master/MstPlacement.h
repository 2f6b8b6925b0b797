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

// The six picture placements of a unit or arms picture: the base position,
// and the scaled home, detail, confirm, summon and cut-in ones.
class MstImgPlacements {
public:
    void setBaseImgPos(const std::string& v) { _base.setText(v, false); }
    const engine::Vec2& getBaseImgPos() const { return _base.getPos(); }
#define TV2_MST_SCALED_PLACEMENT_(N, member)                                  \
    void set##N##ImgPos(const std::string& v) { member.setText(v, true); }   \
    const engine::Vec2& get##N##ImgPos() const { return member.getPos(); }   \
    float get##N##ImgScale() const { return member.getScale(); }
    TV2_MST_SCALED_PLACEMENT_(Home, _home)
    TV2_MST_SCALED_PLACEMENT_(Detail, _detail)
    TV2_MST_SCALED_PLACEMENT_(Confirm, _confirm)
    TV2_MST_SCALED_PLACEMENT_(Summon, _summon)
    TV2_MST_SCALED_PLACEMENT_(CutIn, _cutIn)
#undef TV2_MST_SCALED_PLACEMENT_

private:
    MstImgPos _base, _home, _detail, _confirm, _summon, _cutIn;
};

// Their rows in a record's field list.
#define TV2_MST_IMG_PLACEMENT_FIELDS(X)             \
    X(ROW, std::string, BaseImgPos, "Rc6Y7ANx")     \
    X(ROW, std::string, HomeImgPos, "1W9CxaFK")     \
    X(ROW, std::string, DetailImgPos, "6z54rgb3")   \
    X(ROW, std::string, ConfirmImgPos, "MYK1fq6c")  \
    X(ROW, std::string, SummonImgPos, "KC3Jk8Br")   \
    X(ROW, std::string, CutInImgPos, "7hLR6pDN")

// The face and foot placements ("x,y,scale in percent") of a picture.
class MstFaceFootPlacements {
public:
    void setFaceDispStatus(const std::string& v) { _face.setText(v); }
    const std::vector<std::string>& getFaceDispStatus() const { return _face.getValues(); }
    bool isLoadFaceDispStatus() const { return _face.isLoaded(); }
    engine::Vec2 getFaceDispPos() const { return _face.getPos(); }
    float getFaceDispScale() const { return _face.getScale(); }
    void setFootDispStatus(const std::string& v) { _foot.setText(v); }
    const std::vector<std::string>& getFootDispStatus() const { return _foot.getValues(); }
    engine::Vec2 getFootDispPos() const { return _foot.getPos(); }
    float getFootDispScale() const { return _foot.getScale(); }

private:
    MstDispStatus _face, _foot;
};

#define TV2_MST_FACE_FOOT_FIELDS(X)                \
    X(ROW, std::string, FaceDispStatus, "v29WxbPd") \
    X(ROW, std::string, FootDispStatus, "pxt0BQ8I")

// The placement of a picture on one kind of screen ("x,y,scale in percent").
class MstScenePlacement {
public:
    void setDispStatus(const std::string& v) { _disp.setText(v); }
    const std::vector<std::string>& getDispStatus() const { return _disp.getValues(); }
    engine::Vec2 getDispPos() const { return _disp.getPos(); }
    float getDispScale() const { return _disp.getScale(); }

private:
    MstDispStatus _disp;
};

#define TV2_MST_SCENE_PLACEMENT_FIELDS(X)       \
    X(VIRT, int, SceneType, "aSJp1i9m")         \
    X(ROW, std::string, DispStatus, "0I4MtuDa")
