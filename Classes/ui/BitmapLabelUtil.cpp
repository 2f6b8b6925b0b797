/*
 * Maps a standard font index to its glyph table and texture names and hands them to BitmapLabelEx
 * to build the label. The functions that make a label or fetch a texture check the index first,
 * log a bad one and return null.
 */
#include "ui/BitmapLabelUtil.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "ui/BitmapLabelEx.h"

namespace {

constexpr const char* kTag = "BitmapLabelUtil";

// Must pass before stem is called, which indexes the table without a check of its own.
bool knownFont(int fontIndex) {
    if (fontIndex >= 0 && fontIndex < BitmapLabelUtil::FONT_COUNT) return true;
    ENGINE_LOGE(kTag, "no standard bitmap font %d (0 to %d)", fontIndex, BitmapLabelUtil::FONT_COUNT - 1);
    return false;
}

std::string stem(int fontIndex) { return BitmapLabelUtil::FONT_RESOURCE_PATH[fontIndex]; }

}  // namespace

// The position in this list is the font index callers pass, so reordering changes their fonts.
// Index 3, for example, gives "font/common_num18_font.fnt" and "font/common_num18_font.png".
const char* const BitmapLabelUtil::FONT_RESOURCE_PATH[FONT_COUNT] = {
    "font/unit_num12",          "font/battle_ui_font01",   "font/battle_ui_font02",  "font/common_num18_font",
    "font/common_num24_font",   "font/battle_damage_font", "font/battle_recover_font", "font/battle_meter_font",
    "font/num32_font",          "font/num64_font",         "font/battle_damage_font_test1",
};

BitmapLabelEx* BitmapLabelUtil::createBitmapLabelExV3(int fontIndex, int layer, int z, float x, float y,
                                                      const std::string& text, const engine::Vec2& anchor,
                                                      float scale) {
    if (!knownFont(fontIndex)) return nullptr;
    return BitmapLabelEx::createV3(layer, z, x, y, text, scale, stem(fontIndex) + ".fnt", stem(fontIndex) + ".png",
                                   anchor, true);
}

BitmapLabelEx* BitmapLabelUtil::createBitmapLabelExV3(int fontIndex, engine::Node* scene, float x, float y,
                                                      const std::string& text, const engine::Vec2& anchor,
                                                      float scale) {
    if (!knownFont(fontIndex)) return nullptr;
    return BitmapLabelEx::createV3(scene, x, y, text, scale, stem(fontIndex) + ".fnt", stem(fontIndex) + ".png",
                                   anchor, true);
}

BitmapLabelEx* BitmapLabelUtil::createBitmapLabelExV3(int fontIndex, int layer, int z, float x, float y,
                                                      const std::string& text, const engine::Vec2& anchor,
                                                      float scale, engine::Texture2D* texture) {
    // The index matters even with the texture given, because it still picks the glyph table.
    if (!knownFont(fontIndex)) return nullptr;
    return BitmapLabelEx::createV3(layer, z, x, y, text, scale, stem(fontIndex) + ".fnt", texture, anchor, true);
}

engine::Texture2D* BitmapLabelUtil::getFontTexture(int fontIndex) {
    if (!knownFont(fontIndex)) return nullptr;
    return CommonUtils::getTextureForResourceCpk(stem(fontIndex) + ".png");
}

std::string BitmapLabelUtil::getSpriteBatchNodeCacheKey(int fontIndex, int layer, int z) {
    // The index is not checked here. The underscores keep neighbouring numbers apart: font 1 on
    // layer 12 gives "1_12", font 11 on layer 2 gives "11_2".
    return "BitmapLabelUtil_" + std::to_string(fontIndex) + "_" + std::to_string(layer) + "_" + std::to_string(z);
}
