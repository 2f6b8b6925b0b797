#pragma once
#include <string>

#include "base/Types.h"

namespace engine {
class Label;
}

// Bitmap-font labels of the game.
// Least form: createV3 makes an engine bitmap-font label from the font file
// (an empty label that still keeps its text when the font cannot be read),
// scaled, anchored, placed in UI space on a layer; the archive-read font
// image and the other creation forms come with the UI toolkit.
class BitmapLabelEx {
public:
    BitmapLabelEx() = delete;

    static engine::Label* createV3(int layerId, int z, const std::string& text, const std::string& fntFile,
                                   const std::string& imageFile, float scale, const engine::Vec2& anchor, float x,
                                   float y);
};
