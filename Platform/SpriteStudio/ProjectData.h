#pragma once
// A ".ssbp" project held in memory: cell maps and animations, read from the
// text format described in README.md.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ss {

struct Cell {
    std::string name;
    int map = -1;  // index into ProjectData::cellMaps
    float x = 0, y = 0, width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
};

struct CellMap {
    std::string name;
    std::string image;  // relative to the project's image folder
};

enum class Attribute { X, Y, ScaleX, ScaleY, Rotation, Alpha, Cell, Hide, Count };

struct Key {
    int frame = 0;
    float value = 0;  // a cell key holds the cell index (-1: none), a hide key 0 or 1
};

struct Part {
    std::string name;
    int parent = -1;
    std::vector<Key> keys[int(Attribute::Count)];  // sorted by frame, one per frame
};

struct UserData {
    int frame = 0;
    std::string text;
};

struct Animation {
    std::string name;
    int fps = 30;
    int frameCount = 1;
    std::map<std::string, int> labels;
    std::vector<UserData> userData;  // sorted by frame
    std::vector<Part> parts;         // draw order
};

// A part's values on one frame, its parent's already applied.
struct PartValues {
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    int cell = -1;
    bool hide = false;
};

struct ProjectData {
    std::vector<CellMap> cellMaps;
    std::vector<Cell> cells;
    std::vector<Animation> animations;

    const Animation* findAnimation(const std::string& name) const;
    // The parts of the animation on the frame, in draw order.
    std::vector<PartValues> evaluate(const Animation& animation, int frame) const;
};

// Null, with the reason in *error when asked, for anything that is not a
// whole project of this version.
std::unique_ptr<ProjectData> readProject(const char* bytes, size_t size, std::string* error = nullptr);

constexpr const char* kVersionMark = "TV2SS 1";

}  // namespace ss
