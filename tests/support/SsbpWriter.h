#pragma once
// Writes ".ssbp" projects (the sprite-animation player's text format,
// Platform/SpriteStudio/README.md) from a description, for tests and
// fixtures. Build a project with the helpers, then write() it.
#include <string>
#include <vector>

namespace ssbptest {

struct Cell {
    std::string map, name;
    float x = 0, y = 0, width = 0, height = 0, pivotX = 0.5f, pivotY = 0.5f;
};

struct Key {
    int part = 0;
    std::string attribute;  // x y sx sy rot alpha cell hide
    int frame = 0;
    std::string value;      // a number, "<map>/<cell>", "-" or 0/1
};

struct Animation {
    std::string name;
    int fps = 30;
    int frames = 1;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<std::pair<int, std::string>> userData;  // frame, text
    std::vector<std::pair<std::string, int>> parts;     // name, parent (-1 none)
    std::vector<Key> keys;

    Animation& label(const std::string& n, int frame) { labels.push_back({n, frame}); return *this; }
    Animation& user(int frame, const std::string& text) { userData.push_back({frame, text}); return *this; }
    // The new part's index is parts.size() - 1.
    Animation& part(const std::string& n, int parent = -1) { parts.push_back({n, parent}); return *this; }
    Animation& key(int partIndex, const std::string& attribute, int frame, const std::string& value) {
        keys.push_back({partIndex, attribute, frame, value});
        return *this;
    }
    Animation& key(int partIndex, const std::string& attribute, int frame, float value);
};

struct Project {
    std::vector<std::pair<std::string, std::string>> cellMaps;  // name, image
    std::vector<Cell> cells;
    std::vector<Animation> animations;

    Project& cellMap(const std::string& n, const std::string& image) { cellMaps.push_back({n, image}); return *this; }
    Project& cell(const std::string& map, const std::string& n, float x, float y, float w, float h,
                  float pivotX = 0.5f, float pivotY = 0.5f) {
        cells.push_back({map, n, x, y, w, h, pivotX, pivotY});
        return *this;
    }
    Animation& anime(const std::string& n, int fps, int frames) {
        animations.push_back({});
        animations.back().name = n;
        animations.back().fps = fps;
        animations.back().frames = frames;
        return animations.back();
    }
};

std::string write(const Project& project);

// A two-animation project over one 16x8 image "emblem.png" (left half and
// right half cells "a" and "b", each 8x8 with its pivot at the lower left):
// "idle" (10 frames at 30 fps) shows part "body" on cell a at (0, 0), then
// cell b from frame 5; "move" (20 frames at 30 fps) moves "body" on cell b
// from x 0 on frame 0 to x 100 on frame 10, with the label "loop" at 10.
Project twoAnimationEmblem();

}  // namespace ssbptest
