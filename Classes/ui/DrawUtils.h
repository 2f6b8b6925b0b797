#pragma once
#include <string>

#include "base/Types.h"

class CProgressBar;
class GameSprite;
class LayoutCache;
class SpriteButton;
class StringLabelList;
namespace engine {
class ProgressTimer;
class Sequence;
class SpriteBatchNode;
}  // namespace engine

// Shortcuts that put labels, fills, lines, images and buttons on a numbered
// layer or into a sprite batch, from coordinates or a layout rectangle (UI
// space), and a move in UI space. They hold no state.
class DrawUtils {
public:
    DrawUtils() = delete;

    static constexpr const char* HEADLINE_FONT = "HiraKakuProN-W6";
    static constexpr int DEFAULT_FONT_SIZE = 24;
    static const engine::Color3B LINE_COLOR;

    // ---- labels; a font size of 0 is 24
    static StringLabelList* setLabel(int layer, const std::string& text, float x, float y, float w, float h,
                                     int align, bool headlineFont, const engine::Color3B& colour, int fontSize, int z,
                                     bool shadow);
    static StringLabelList* setLabel(int layer, const std::string& text, float x, float y, float w, float h,
                                     int align, int z);
    // In the rectangle moved by (dx, dy), the entry's font size; null without one.
    static StringLabelList* setLabelLayout(const LayoutCache* layout, int layer, const std::string& text, int align,
                                           bool headlineFont, float dx, float dy, const engine::Color3B& colour);
    static StringLabelList* setLabelLayout(const LayoutCache* layout, int layer, const std::string& text, int align,
                                           bool headlineFont, float dx, float dy);
    // A font size of 0 takes the entry's.
    static StringLabelList* setLabelLayout(const LayoutCache* layout, int layer, const std::string& text, int align,
                                           bool headlineFont, float dx, float dy, const engine::Color3B& colour,
                                           int fontSize);

    // ---- fills; a tag of -1 leaves the sprite's own
    static GameSprite* setRect(int layer, float x, float y, float w, float h, const engine::Color3B& colour,
                               int opacity, int tag);
    // A rectangle 10 or more wide gives a horizontal line `thickness` high;
    // a narrower one a vertical line `thickness` wide when it is 10 or more high.
    static GameSprite* setLineLayout(const LayoutCache* layout, int layer, float dy, float thickness,
                                     const engine::Color3B& colour);
    static GameSprite* setLineLayout(const LayoutCache* layout, int layer, float dy, float thickness);
    // Draws nothing: the bar of a layout is built by the screens themselves.
    template <class... Args>
    static CProgressBar* setProgressBar(Args&&...) {
        return nullptr;
    }

    // ---- actions: a sequence of one move to a UI point
    static engine::Sequence* getMoveAction(const engine::Vec2& point, float seconds);

    // ---- buttons over resource textures prefix + "1.png" and "2.png"
    static SpriteButton* btnSet(int layer, float x, float y, const std::string& prefix, int tag);
    static SpriteButton* btnSet(int layer, float x, float y, const std::string& prefix,
                                const std::string& labelPrefix, int tag);

    // ---- images from local storage or the resources; null when not made
    static GameSprite* setImage(const std::string& path, int layer, bool centre, bool local, float x, float y, int z);
    static GameSprite* setImageRect(const std::string& path, int layer, bool centre, bool local, float x, float y,
                                    int z, const engine::Rect& rect);
    // A radial timer over the image at the percentage, anchored (0, 1).
    static engine::ProgressTimer* setYen(int layer, const std::string& path, bool local, float x, float y,
                                         bool reverse, float percent);
    static GameSprite* setImageLayout(const LayoutCache* layout, const std::string& path, int layer, bool centre,
                                      bool local, float dx, float dy, bool fit);
    static GameSprite* setImageLayout(const LayoutCache* layout, const std::string& path, int layer, bool centre,
                                      bool local, float dx, float dy);
    static GameSprite* setImageLayout(const LayoutCache* layout, const std::string& path, int layer, bool centre,
                                      bool local);
    static GameSprite* setImageLayout(const LayoutCache* layout, const std::string& path, int layer, bool centre);

    // ---- sprites on a batch node's texture; nothing for a null batch
    static GameSprite* setImageNode(engine::SpriteBatchNode* batch, bool centre, float x, float y);
    // Scaled to w x h unless either is -1.
    static GameSprite* setImageNodeRect(engine::SpriteBatchNode* batch, const engine::Rect& rect, float x, float y,
                                        float w, float h);
    static GameSprite* setImageNodeRect(engine::SpriteBatchNode* batch, const engine::Rect& rect, float x, float y);
    static GameSprite* setImageNodeLayout(const LayoutCache* layout, engine::SpriteBatchNode* batch, float dx,
                                          float dy, bool fit);
    static GameSprite* setImageNodeLayout(const LayoutCache* layout, engine::SpriteBatchNode* batch, float dx,
                                          float dy);
};
