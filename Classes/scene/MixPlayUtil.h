#pragma once
#include <string>

#include "base/Types.h"

class BitmapLabelEx;
class GameScene;
class GameSprite;
class LayoutCache;

// The drawing steps the unit and arms fusion and evolution presentations
// share. Numbers, captions and arrows live in the scene's element caches
// under (key, name), so a later step updates them in place; positions are
// in UI space.
class MixPlayUtil {
public:
    MixPlayUtil() = delete;

    // A rich-text caption at the layout entry (its id the font size), drawn
    // once and shown on every call.
    static void drawStatusLabel(GameScene* scene, int layer, const std::string& key, const std::string& name,
                                const LayoutCache* layout, const std::string& label, const engine::Color3B& colour);
    static BitmapLabelEx* drawBitmapLabelV3(GameScene* scene, int layer, int zOrder, const std::string& label, float x,
                                            float y, const engine::Vec2& anchor, float scale,
                                            const std::string& glyphTable, const std::string& fontImage);
    // The cached number gets the text; position and colour follow every call.
    static BitmapLabelEx* drawStatusNumV3(GameScene* scene, int layer, const std::string& key, const std::string& name,
                                          float x, float y, const engine::Vec2& anchor, const std::string& number,
                                          const engine::Color3B& colour, float scale);
    static BitmapLabelEx* drawStatusNumV3(GameScene* scene, int layer, const std::string& key, const std::string& name,
                                          float x, float y, const engine::Vec2& anchor, const std::string& number,
                                          const engine::Color3B& colour);
    // At the layout rectangle's right-bottom corner, anchored (1, 0).
    static BitmapLabelEx* drawStatusNumV3(GameScene* scene, int layer, const std::string& key, const std::string& name,
                                          const LayoutCache* layout, const std::string& number,
                                          const engine::Color3B& colour);
    static BitmapLabelEx* drawStatusNumV3(GameScene* scene, int layer, const std::string& key, const std::string& name,
                                          const LayoutCache* layout, const std::string& number);
    // Made and placed once at w x h; later calls only show it.
    static void drawArrow(GameScene* scene, int layer, const std::string& key, const std::string& name, float x,
                          float y, float w, float h);
    // A new sprite over the scene's layout entry (null without one). The
    // two middle ints are not read.
    static GameSprite* drawImg(GameScene* scene, const std::string& layoutName, const std::string& image, int layer,
                               int, int, int zOrder);
};
