#pragma once
#include "base/Types.h"

class GameSprite;
class LayoutCache;

// Drawing helpers over sprites, in UI space.
// Least form: fill sprites and fill rectangles as untextured GameSprites
// tinted over their size; the shared fill texture and the other drawing
// functions come with the graphic helpers.
class GraphicUtils {
public:
    GraphicUtils() = delete;

    // Anchored top-left at UI (x, y), not added to a layer.
    static GameSprite* getFillSprite(float x, float y, float width, float height, const engine::Color3B& colour,
                                     int opacity);
    // Over a layout rectangle; null for null.
    static GameSprite* getFillSprite(const LayoutCache* rect, const engine::Color3B& colour, int opacity);
    // getFillSprite added to layer layerId at z.
    static GameSprite* fillRect(int layerId, float x, float y, float width, float height, const engine::Color3B& colour,
                                int z, int opacity);
};
