/*
 * Makes text labels and turns a UI point plus an alignment code into an engine position. The
 * shorter StringLabel forms fill in a layer, a box or a font and end in the full init, which sets
 * font, box, text and alignment before it places the label. Placement stores the UI point, works
 * out the label's centre from its content size and converts that for a layer, so changeString can
 * repeat it after the size changes. CustomLabelTTF instead moves its anchor to the matching point
 * of a rectangle and needs setRect or setUIPosition after create for that.
 */
#include "ui/StringLabel.h"

#include <new>

#include "base/CreateHelpers.h"
#include "player/UserFontSetting.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {
// Positions of the shorter forms are converted with this layer's height.
constexpr int kPositionLayer = LayerManager::LAYER_BACKGROUND;

StringLabel* addedTo(int layer, StringLabel* label) {
    LayerManager::getInstance()->addChild(layer, label);
    return label;
}
}  // namespace

// ---------------------------------------------------------------- StringLabel

StringLabel* StringLabel::init(int layer, const std::string& text, float x, float y, float width, float height,
                               const Color3B& colour, int align, const std::string& fontName, int fontSize) {
    StringLabel* label = nullptr;
    // A mismatch on the sixth try still returns that label, while a null from the last
    // autoreleasedIf is returned as null, even if an earlier try gave a label with differing text.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        label = new StringLabel();
        const bool ok = label->Label::init();
        if (ok) {
            label->setSystemFontName(fontName);
            label->setSystemFontSize(static_cast<float>(fontSize));
            label->setDimensions(width, height);
            label->setString(text);
            label->setAlign(align);
            // Must follow the font, box, text and alignment, since the centre is computed from the
            // content size and the code. With code 1 at (100, 50) and an 80 by 20 text the centre
            // is (140, 60).
            label->setUIPosition(layer, x, y);
            label->setColor(colour);
            // getAlignPosition yields a centre, so another anchor would shift the text off its
            // point.
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
        }
        label = autoreleasedIf(label, ok);
        if (label && label->getString() == text) break;
    }
    return label;
}

StringLabel* StringLabel::init(const std::string& text, float x, float y, float width, float height,
                               const Color3B& colour, int align, const std::string& fontName, int fontSize) {
    return init(kPositionLayer, text, x, y, width, height, colour, align, fontName, fontSize);
}

// Placed at (0, 0) with code 1, for callers that place it later, as StringLabelList does with its
// shadows. The single number is the font size; with two, the first is the alignment.
StringLabel* StringLabel::init(const std::string& text, const Color3B& colour, int fontSize) {
    return init(kPositionLayer, text, 0, 0, 0, 0, colour, 1, getUsersActiveFontName(), fontSize);
}

StringLabel* StringLabel::init(const std::string& text, const Color3B& colour, int align, int fontSize) {
    return init(kPositionLayer, text, 0, 0, 0, 0, colour, align, getUsersActiveFontName(), fontSize);
}

StringLabel* StringLabel::init(const std::string& text, float x, float y, const Color3B& colour, int align,
                               int fontSize) {
    return init(kPositionLayer, text, x, y, 0, 0, colour, align, getUsersActiveFontName(), fontSize);
}

StringLabel* StringLabel::init(const std::string& text, float x, float y, float width, float height,
                               const Color3B& colour, int align, int fontSize) {
    return init(kPositionLayer, text, x, y, width, height, colour, align, getUsersActiveFontName(), fontSize);
}

StringLabel* StringLabel::init(int layer, const std::string& text, float x, float y, const Color3B& colour,
                               int align, int fontSize) {
    return init(layer, text, x, y, 0, 0, colour, align, getUsersActiveFontName(), fontSize);
}

StringLabel* StringLabel::init(int layer, const std::string& text, float x, float y, float width, float height,
                               const Color3B& colour, int align, int fontSize) {
    return init(layer, text, x, y, width, height, colour, align, getUsersActiveFontName(), fontSize);
}

StringLabel* StringLabel::set(int layer, const std::string& text, float x, float y, const Color3B& colour, int align,
                              int fontSize) {
    return set(layer, text, x, y, 0, 0, colour, align, fontSize, getUsersDefaultFontName());
}

StringLabel* StringLabel::set(int layer, const std::string& text, float x, float y, float width, float height,
                              const Color3B& colour, int align, int fontSize) {
    return set(layer, text, x, y, width, height, colour, align, fontSize, getUsersDefaultFontName());
}

StringLabel* StringLabel::set(int layer, const std::string& text, float x, float y, const Color3B& colour, int align,
                              int fontSize, const std::string& fontName) {
    return set(layer, text, x, y, 0, 0, colour, align, fontSize, fontName);
}

StringLabel* StringLabel::set(int layer, const std::string& text, float x, float y, float width, float height,
                              const Color3B& colour, int align, int fontSize, const std::string& fontName) {
    // The label keeps the background layer as its layer id although it is added to another one, so
    // a later changeString converts with the same height as here.
    StringLabel* label = init(kPositionLayer, text, x, y, width, height, colour, align, fontName, fontSize);
    return label ? addedTo(layer, label) : nullptr;
}

std::string StringLabel::getUsersDefaultFontName() { return UserFontSetting::shared()->getDefaultFontName(); }

// Read at the time of the call, so labels made while StringLabelList::changeString has its own
// font switched in get that font.
std::string StringLabel::getUsersActiveFontName() { return UserFontSetting::shared()->getFontName(); }

// UI y grows downwards, so the top codes add half the height and the bottom codes subtract it.
// Code 9 at (100, 50) with an 80 by 20 text gives (60, 40). Code 5 and values outside 1 to 9 take
// the point itself as the centre.
Vec2 StringLabel::getAlignPosition(float x, float y) const {
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    switch (_align) {
        case 1: return Vec2(x + w / 2, y + h / 2);
        case 2: return Vec2(x, y + h / 2);
        case 3: return Vec2(x - w / 2, y + h / 2);
        case 4: return Vec2(x + w / 2, y);
        case 6: return Vec2(x - w / 2, y);
        case 7: return Vec2(x + w / 2, y - h / 2);
        case 8: return Vec2(x, y - h / 2);
        case 9: return Vec2(x - w / 2, y - h / 2);
        default: return Vec2(x, y);
    }
}

void StringLabel::setUIPosition(int layer, float x, float y) {
    // The point is kept as given, not the centre; storing the centre would shift the label again
    // at each changeString.
    _x = x;
    _y = y;
    _layerId = layer;
    const Vec2 centre = getAlignPosition(x, y);
    setPosition(CommonUtils::convertPosition(layer, centre.x, centre.y));
}

// With code 3 at x 200, a text growing from 80 to 100 wide moves its centre from 160 to 150, and
// its right edge stays at 200.
void StringLabel::changeString(const std::string& text) {
    setString(text);
    setUIPosition(_layerId, _x, _y);
}

// ---------------------------------------------------------------- CustomLabelTTF

CustomLabelTTF* CustomLabelTTF::create(int layer, const std::string& text, const std::string& fontName,
                                       float fontSize, const Rect& rect, int align) {
    auto* label = new (std::nothrow) CustomLabelTTF();
    if (!label) return nullptr;
    const bool ok = label->Label::init();
    if (ok) {
        label->setSystemFontName(fontName);
        label->setSystemFontSize(fontSize);
        label->setDimensions(rect.size.width, rect.size.height);
        label->setString(text);
        label->_layerId = layer;
        label->_align = align;
        // Neither converted nor aligned: the code is only stored here, and getUIPosition stays (0,
        // 0) until setUIPosition is called.
        label->setPosition(rect.origin.x, rect.origin.y);
    }
    return autoreleasedIf(label, ok);
}

// Uses the box dimensions, not the content size. A side of 0 puts its near, middle and far points
// on the same spot, leaving the alignment to the anchor.
void CustomLabelTTF::setUIPosition(float x, float y) {
    _uiX = x;
    _uiY = y;
    setRect(Rect(x, y, getDimensions().width, getDimensions().height));
}

// Moves and aligns the label only: the box that bounds the text keeps its dimensions, and the
// stored UI point is unchanged.
void CustomLabelTTF::setRect(const Rect& rect) {
    struct Placement {
        Vec2 anchor;
        TextHAlignment h;
        TextVAlignment v;
        int col;  // 0 left edge, 1 half width, 2 right edge
        int row;  // 0 top edge, 1 half height, 2 bottom edge
    };
    static const Placement kTopLeft{Vec2(0, 1), TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0};
    // Indexed by code minus 1, so the order of the rows matters. Anchors count y upwards and the
    // row numbers count downwards, which is why anchor y 1 goes with row 0.
    static const Placement kByCode[] = {
        kTopLeft,
        {Vec2(0.5f, 1), TextHAlignment::CENTER, TextVAlignment::TOP, 1, 0},
        {Vec2(1, 1), TextHAlignment::RIGHT, TextVAlignment::TOP, 2, 0},
        {Vec2(0, 0.5f), TextHAlignment::LEFT, TextVAlignment::CENTER, 0, 1},
        {Vec2(0.5f, 0.5f), TextHAlignment::CENTER, TextVAlignment::CENTER, 1, 1},
        {Vec2(1, 0.5f), TextHAlignment::RIGHT, TextVAlignment::CENTER, 2, 1},
        {Vec2(0, 0), TextHAlignment::LEFT, TextVAlignment::BOTTOM, 0, 2},
        {Vec2(0.5f, 0), TextHAlignment::CENTER, TextVAlignment::BOTTOM, 1, 2},
        {Vec2(1, 0), TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 2, 2},
    };
    // Unknown codes fall back to top-left here, while StringLabel centres them.
    const Placement& p = _align >= 1 && _align <= 9 ? kByCode[_align - 1] : kTopLeft;
    const auto along = [](float origin, float size, int part) {
        if (part == 0) return origin;
        // A width of 101 at origin 10 gives 10 + 50 = 60, where the far edge would be 111.
        if (part == 1) return origin + static_cast<float>(static_cast<int>(size / 2));
        return origin + size;
    };
    setAnchorPoint(p.anchor);
    setAlignment(p.h, p.v);
    const float x = along(rect.origin.x, rect.size.width, p.col);
    const float y = along(rect.origin.y, rect.size.height, p.row);
    setPosition(CommonUtils::convertPosition(_layerId, x, y));
}
