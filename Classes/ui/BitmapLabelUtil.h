#pragma once
#include <cstddef>
#include <string>

#include "base/Types.h"

namespace engine {
class Node;
class SpriteBatchNode;
class Texture2D;
}
class BitmapLabelEx;

// The game's standard bitmap fonts and the labels made from them. Each stem
// names the glyph table (stem + ".fnt") and the texture (stem + ".png").
// The batch nodes that share one font texture per font, layer and z live in
// the process-wide UI cache under their batch key.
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
    // The same on the layer with the font's texture given (looked up once by
    // a caller that makes many labels of the font); null is no texture.
    static BitmapLabelEx* createBitmapLabelExV3(int fontIndex, int layer, int z, float x, float y,
                                                const std::string& text, const engine::Vec2& anchor, float scale,
                                                engine::Texture2D* texture);
    // The standard font's texture from the archives; null for an index
    // outside the table or a texture that does not load.
    static engine::Texture2D* getFontTexture(int fontIndex);

    // "BitmapLabelUtil_<font>_<layer>_<z>".
    static std::string getSpriteBatchNodeCacheKey(int fontIndex, int layer, int z);

    // --- batch nodes (BitmapLabelUtilBatch.cpp)
    static constexpr size_t DEFAULT_BATCH_CAPACITY = 64;
    // A batch node over the font's texture from the archives (capacity 0:
    // 64), stored in the shared UI cache under key; the layer takes no part.
    // Null when the font or its texture is missing.
    static engine::SpriteBatchNode* createSpriteBatchNode(int fontIndex, int layer, const std::string& key,
                                                          size_t capacity);
    // The cached node of (font, layer, z), or a new one; added to the layer
    // at z when the layer's subtree does not hold it yet.
    static engine::SpriteBatchNode* getOrCreateSpriteBatchNode(int fontIndex, int layer, int z, size_t capacity);
    // The same, testing only the layer's direct children; returns the key.
    static std::string getOrCreateSpriteBatchNodeCacheKey(int fontIndex, int layer, int z, size_t capacity);
};
