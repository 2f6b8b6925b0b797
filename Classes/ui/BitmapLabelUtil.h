#pragma once
#include <string>

#include "base/Types.h"

namespace engine {
class Node;
}
class BitmapLabelEx;

// The game's standard bitmap fonts and the labels made from them. Each stem
// names the glyph table (stem + ".fnt") and the texture (stem + ".png").
// Least form: the labels and the batch key only; the batch nodes shared per
// font, layer and z come with the UI caches.
class BitmapLabelUtil {
public:
    BitmapLabelUtil() = delete;

    static constexpr int FONT_COUNT = 11;
    static const char* const FONT_RESOURCE_PATH[FONT_COUNT];

    // A label of standard font fontIndex from the archives; null for an
    // index outside the table.
    static BitmapLabelEx* createBitmapLabelExV3(int fontIndex, int layer, int z, float x, float y,
                                                const std::string& text, const engine::Vec2& anchor, float scale);
    static BitmapLabelEx* createBitmapLabelExV3(int fontIndex, engine::Node* scene, float x, float y,
                                                const std::string& text, const engine::Vec2& anchor, float scale);

    // "BitmapLabelUtil_<font>_<layer>_<z>".
    static std::string getSpriteBatchNodeCacheKey(int fontIndex, int layer, int z);
};
