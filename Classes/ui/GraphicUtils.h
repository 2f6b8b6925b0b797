#pragma once
#include "base/Types.h"

class GameSprite;
class LayoutCache;

namespace engine {
class Texture2D;
}

// Drawing helpers over sprites, in UI space.
// Least form: the fill texture, fill sprites and fill rectangles are whole;
// the other drawing functions come with the graphic helpers.
class GraphicUtils {
public:
    GraphicUtils() = delete;

    // The texture cache key of the shared fill texture.
    static constexpr const char* FILL_TEXTURE_KEY = "/fill.png";
    static constexpr int FILL_TEXTURE_SIZE = 32;

    // A 32 x 32 opaque white texture, decoded from the image built into the
    // program on first use and then taken from the texture cache by its key.
    // Null while no GL context can hold it.
    static engine::Texture2D* getFillTexture();

    // A sprite on the fill texture scaled to width x height, tinted, anchored
    // top-left at UI (x, y), opacity held to 0..255; not added to a layer.
    // Without a GL context it is the same sprite without a texture.
    static GameSprite* getFillSprite(float x, float y, float width, float height, const engine::Color3B& colour,
                                     int opacity);
    // Over a layout rectangle; null for null.
    static GameSprite* getFillSprite(const LayoutCache* rect, const engine::Color3B& colour, int opacity);
    // getFillSprite added to layer layerId at z (once: a layer that holds it keeps it).
    static GameSprite* fillRect(int layerId, float x, float y, float width, float height, const engine::Color3B& colour,
                                int z, int opacity);
    static GameSprite* fillRect(int layerId, const engine::Vec2& point, const engine::Size& size,
                                const engine::Color3B& colour, int z, int opacity);
    // Sets the given sprite up as a fill sprite and adds it; null for null.
    static GameSprite* fillRect(GameSprite* sprite, int layerId, float x, float y, float width, float height,
                                int opacity, int z, const engine::Color3B& colour);
};
