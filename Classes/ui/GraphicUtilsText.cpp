// Text blocks and the system message of GraphicUtils.
#include "player/UserFontSetting.h"
#include "ui/UICacheOwner.h"
#include "ui/BitmapLabelEx.h"
#include "ui/UICacheList.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

// Builds text labels and puts them on numbered layers. The shorter drawString forms work out a box
// and pass it down to the full form, which creates the label through initString and lays it out at
// once. drawSystemMessage depends on that immediate layout: it measures the finished text, sizes a
// window around it and then moves the text inside. drawBitMapLabelExCache can reuse a label from a
// screen's cache, while the other functions that return a label add a new one to the layer
// whenever they succeed.
constexpr const char* kMessageFont = "HiraKakuProN-W6";
constexpr float kMessageWidth = 480;
// Equals the window width less a margin on both sides: 480 - 2 * 36 = 408. Change the three
// together or the text no longer sits evenly in the window.
constexpr float kMessageTextWidth = 408;
constexpr float kMessageMargin = 36;
constexpr float kMessageButtonHeight = 76;
constexpr float kMessageExtra = 64;
constexpr int kMessageFontSize = 24;
constexpr float kMessageLineSpace = 8;
constexpr int kMessageTextZ = 10;

}  // namespace

StringLabelList* GraphicUtils::initString(int layer, const std::string& text, float x, float y, float w, float h,
                                          const Color3B& colour, int align, int fontSize, float lineSpace,
                                          bool autoLineFeed, bool shadow, int z) {
    StringLabelList* label = StringLabelList::create();
    label->setBasePosition(x, y);
    label->setWidth(w);
    label->setHeight(h);
    label->setBaseColor(colour);
    label->setBaseAlign(align);
    label->setBaseFontSize(fontSize);
    label->setLineSpace(lineSpace);
    label->setAutoKaigyouFlg(autoLineFeed);
    label->setShadowFlg(shadow);
    label->setLayerID(layer);
    // An empty text skips changeString, so the label still goes on the layer and can be given its
    // text later.
    if (!text.empty()) label->changeString(text);
    LayerManager::getInstance()->addChild(layer, z, label);
    return label;
}

StringLabelList* GraphicUtils::initString(int layer, const std::string& text, float x, float y, float w, float h,
                                          const Color3B& colour, int align, int fontSize) {
    // The short form fixes the rest: no extra line space, automatic line feed and shadow on, z 0.
    return initString(layer, text, x, y, w, h, colour, align, fontSize, 0, true, true, 0);
}

StringLabelList* GraphicUtils::drawString(int layer, const std::string& text, float x, float y, float w, float h,
                                          const Color3B& colour, int align, int fontSize, float lineSpace,
                                          bool autoLineFeed, bool shadow, int z) {
    StringLabelList* label = initString(layer, text, x, y, w, h, colour, align, fontSize, lineSpace, autoLineFeed,
                                        shadow, z);
    label->updatePosition();
    // One draw step without a renderer lays the lines out now rather than on
    // the next frame, so callers can measure them.
    label->draw(nullptr, Mat4::identity(), 0);
    return label;
}

// Turns an anchor point into the top left corner of a w by h box. Alignments 1 to 9 run left to
// right, then down, so 1 is top left, 5 the centre and 9 bottom right. For a 100 x 24 box at (200,
// 50), align 5 gives column 1, row 1 and the corner (150, 38); align 9 gives column 2, row 2 and
// (100, 26).
Vec2 GraphicUtils::getAlignedCorner(float x, float y, float w, float h, int align) {
    // An alignment out of range counts as top left, which returns the point unchanged.
    if (align < 1 || align > 9) align = 1;
    const int column = (align - 1) % 3;
    const int row = (align - 1) / 3;
    return Vec2(x - w * column / 2, y - h * row / 2);
}

StringLabelList* GraphicUtils::drawString(int layer, const std::string& text, float x, float y, const Color3B& colour,
                                          int align, int fontSize, float lineSpace, bool shadow) {
    // The box is the measured width of the text and one font size high. Automatic line feed is off
    // below, because the box is exactly as wide as the text and a rounding difference could
    // otherwise break the line.
    const float w = static_cast<float>(CommonUtils::getStringWidth(text, fontSize));
    const float h = static_cast<float>(fontSize);
    const Vec2 corner = getAlignedCorner(x, y, w, h, align);
    return drawString(layer, text, corner.x, corner.y, w, h, colour, align, fontSize, lineSpace, false, shadow, 0);
}

StringLabelList* GraphicUtils::drawString(int layer, const std::string& text, const LayoutCache* rect, float dx,
                                          float dy, const Color3B& colour, int align, float lineSpace,
                                          bool autoLineFeed, bool shadow) {
    // A missing layout entry draws nothing, so callers must be ready for null.
    if (!rect) return nullptr;
    // The id of the layout entry is used as the font size here, not as an identifier.
    return drawString(layer, text, rect->rect.origin.x + dx, rect->rect.origin.y + dy, rect->rect.size.width,
                      rect->rect.size.height, colour, align, rect->id, lineSpace, autoLineFeed, shadow, 0);
}

StringLabelList* GraphicUtils::drawString(int layer, const std::string& text, const LayoutCache* rect,
                                          const Color3B& colour, int align, float lineSpace, bool autoLineFeed,
                                          bool shadow) {
    return drawString(layer, text, rect, 0, 0, colour, align, lineSpace, autoLineFeed, shadow);
}

StringLabelList* GraphicUtils::drawSystemMessage(int layer, const std::string& text, int tag) {
    UserFontSetting* fonts = UserFontSetting::shared();
    // The font is a shared setting, so it must be set before the label is laid out and reset
    // afterwards, or later labels would take the message font as well.
    fonts->setFontName(kMessageFont);
    // The text is first drawn at (0, 0), because its final place depends on the window height,
    // which in turn depends on the height of the laid out text.
    StringLabelList* label = drawString(layer, text, 0, 0, kMessageTextWidth, -1, Color3B(255, 255, 255), 1,
                                        kMessageFontSize, kMessageLineSpace, true, true, 0);
    label->setZOrder(kMessageTextZ);
    fonts->resetFont();

    const float canvasWidth = static_cast<float>(CommonUtils::getGameCanvasWidth());
    const float canvasHeight = static_cast<float>(CommonUtils::getGameCanvasHeight());
    // Window height is text, two margins, button and extra space. A text 56 high gives 56 + 72 +
    // 76 + 64 = 268, and on a canvas 960 high the window starts at y = (960 - 268) / 2 = 346.
    const float d = label->getStringHeight() + 2 * kMessageMargin + kMessageButtonHeight + kMessageExtra;
    const float x = (canvasWidth - kMessageWidth) / 2;
    const float y = (canvasHeight - d) / 2;
    drawSystemWindow(layer, x, y, kMessageWidth, d, false);
    label->setPosition(x + kMessageMargin, y + kMessageMargin);
    // The button is placed from the bottom edge of the window, so it moves down as the text grows.
    // The tag given by the caller goes to this button.
    SpriteButton::createLargeBtnWithSpriteFrameName(layer, canvasWidth / 2 - 96,
                                                    y + d - kMessageMargin - kMessageButtonHeight - 4, tag,
                                                    "ok_btn_label1.png", "ok_btn_label2.png", 0);
    return label;
}

BitmapLabelEx* GraphicUtils::drawBitMapLabelExCache(UICacheOwner* scene, int layer, const std::string& text,
                                                    const std::string& glyphTable, const std::string& fontImage,
                                                    float nativeSize, const LayoutCache* rect, const Vec2& offset,
                                                    int z, const std::string& key, const std::string& name) {
    UICacheList* cache = scene ? scene->getUICacheList() : nullptr;
    if (cache) {
        // A cached label is returned as it is: new text, position or scale arguments are not
        // applied to it. This comes before the check of rect, so a hit needs no layout entry.
        if (BitmapLabelEx* label = cache->getBitmapLabelEx(key, name)) return label;
    }
    if (!rect || nativeSize <= 0) return nullptr;
    // The layout id is the wanted font size and nativeSize the size the glyphs were drawn at: 24
    // over 32 gives a scale of 0.75. The check above keeps the divisor positive.
    const float scale = static_cast<float>(rect->id) / nativeSize;
    BitmapLabelEx* label =
        BitmapLabelEx::createV3(layer, z, rect->rect.origin.x + offset.x, rect->rect.origin.y + offset.y, text, scale,
                                glyphTable, fontImage, Vec2(0, 1), true);
    if (label && cache) cache->setBitmapLabelEx(key, name, label);
    return label;
}

BitmapLabelEx* GraphicUtils::drawRewardNumLabel(int layer, int z, StringLabelList* label, int count,
                                                const std::string& glyphTable, const std::string& fontImage) {
    if (!label) return nullptr;
    const float fontSize = static_cast<float>(label->getBaseFontSize());
    // Puts the count one font size after the end of the text, taking a character as one font size
    // wide. With base x 100, size 20 and 4 characters, x is 100 + 20 + 80 = 200.
    const float x =
        label->getBaseX() + fontSize + fontSize * static_cast<float>(CommonUtils::getStringLength(label->getString()));
    return BitmapLabelEx::createV3(layer, z, x, label->getBaseY(), "X" + std::to_string(count), 1, glyphTable,
                                   fontImage, Vec2(0, 1), true);
}
