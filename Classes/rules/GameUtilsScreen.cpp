// The screen helpers of GameUtils: count badges, touch rectangles and the
// helper list map.
#include <cmath>
#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "nodes/RenderTexture.h"
#include "player/UserFontSetting.h"
#include "player/UserTeamInfo.h"
#include "render/Renderer.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayoutCheck.h"
#include "ui/ReadNode.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {
constexpr const char* kBadgeFrame = "countbadge.png";
constexpr const char* kBadgeFont = "font/badge_num18_font.fnt";
constexpr const char* kBadgeFontImage = "font/badge_num18_font.png";
constexpr const char* kBadgeSortFont = "font/badge_num18_font_sort.fnt";
constexpr const char* kBadgeSortFontImage = "font/badge_num18_font_sort.png";
constexpr int kBadgeCap = 99;
// Serves as both the cache key and the text shown on the badge, so changing it here changes both.
constexpr const char* kBadgeCappedKey = "99+";
constexpr const char* kBoldFont = "HiraKakuProN-W6";
constexpr int kAlignLeft = 1;
constexpr int kAlignRight = 3;
constexpr const char* kLineBreak = "<br>";

// Lines of one piece of text at a width; a width of 0 (nothing to divide
// by) counts one line for a piece with text.
int linesOf(const std::string& piece, int fontSize, float width) {
    const int textWidth = CommonUtils::getStringWidth(piece, fontSize);
    if (width <= 0) return piece.empty() ? 0 : 1;
    // Rounded up because a partly filled line still takes a whole one: a piece 250 wide in a width
    // of 100 counts 3 lines.
    return static_cast<int>(std::ceil(static_cast<float>(textWidth) / width));
}

// The shared steps of the font corrections: m is the slot's height when it
// is lower than the font; a two-line text takes half; a text of fewer
// character cells than the slot holds m - 1; else as many as fit.
int correctedFontSize(float width, float height, int fontSize, bool multiLine, int cells) {
    // Keeps the division by fontSize below from dividing by zero.
    if (fontSize <= 0) return fontSize;
    // For a slot 200 by 30 and font 20, m is 20 and the slot holds 10 cells: 8 cells give 19, 16
    // cells give 200 / 16 - 1 = 11, and a two-line text gives 9. A slot only 16 high lowers m to
    // 16, so 8 cells give 15.
    const int m = height < static_cast<float>(fontSize) ? static_cast<int>(height) : fontSize;
    if (multiLine) return m / 2 - 1;
    const int slotCells = static_cast<int>(width / static_cast<float>(fontSize));
    // The test for zero cells also protects the division below when the slot is narrower than one
    // cell and slotCells is 0 too.
    if (cells < slotCells || cells == 0) return m - 1;
    return static_cast<int>(width / static_cast<float>(cells)) - 1;
}
}  // namespace

// ---------------------------------------------------------------- badges

void GameUtils::drawCountBadge(UICacheOwner* scene, const std::string& name, int layer, int z, float x, float y,
                               int count) {
    if (!scene) return;
    const bool capped = count > kBadgeCap;
    // Counts of 100 and 250 share one key, and so share one sprite and one label.
    const std::string key = capped ? std::string(kBadgeCappedKey) : std::to_string(count);
    UICacheList* cache = scene->getUICacheList();
    // Each count has its own cached badge under the name. Drawing 4 after 3 does not hide the 3,
    // so clearCountBadge has to run in between.
    GameSprite* sprite = cache->getSprite(name, key);
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(kBadgeFrame);
        // If the frame is missing, a plain red square stands in, so the count still has a
        // background.
        if (!sprite) sprite = GameSprite::createFill(30, 30, Color3B(220, 40, 40));
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The badge sits on the corner of the thumbnail it numbers.
        sprite->addLayoutMarks(layout_marks::ON_PURPOSE);
        cache->setSprite(name, key, sprite);
    }
    sprite->setVisible(true);
    GameLayer* target = LayerManager::getInstance()->get(layer);
    // A cached sprite may still hang on the layer of an earlier call, and a node can have only one
    // parent. It is removed without cleanup because it is used again at once.
    if (sprite->getParent() != target) {
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        LayerManager::getInstance()->addChild(layer, z, sprite);
    }
    // Set on every call, because a cached badge keeps the position of its last use.
    sprite->setPosition(CommonUtils::convertPosition(layer, x, y));
    BitmapLabelEx* label = cache->getBitmapLabelEx(name, key);
    if (!label) {
        label = BitmapLabelEx::createV3(layer, z + 1, x, y, key, 1.0f, capped ? kBadgeSortFont : kBadgeFont,
                                        capped ? kBadgeSortFontImage : kBadgeFontImage, Vec2(0.5f, 0.5f), true);
        // Without a label the sprite remains on screen, and the next call tries to create the
        // label again.
        if (!label) return;
        cache->setBitmapLabelEx(name, key, label);
    }
    label->setVisible(true);
    label->setPosition(CommonUtils::convertPosition(layer, x, y));
    // A badge's count sits on the corner of the icon it counts for.
    label->addLayoutMarks(layout_marks::ON_PURPOSE);
}

void GameUtils::clearCountBadge(UICacheOwner* scene, const std::string& name, int n) {
    if (!scene) return;
    UICacheList* cache = scene->getUICacheList();
    // Badges are hidden rather than removed, so drawCountBadge can take them from the cache and
    // show them again.
    const auto hide = [&](const std::string& key) {
        if (GameSprite* sprite = cache->getSprite(name, key)) sprite->setVisible(false);
        if (BitmapLabelEx* label = cache->getBitmapLabelEx(name, key)) label->setVisible(false);
    };
    for (int i = 1; i <= n; ++i) hide(std::to_string(i));
    // Every count above 99 shows under this one key: a clear that reaches
    // past 99 must take it too, or a capped badge stays on screen.
    if (n > kBadgeCap) hide(kBadgeCappedKey);
}

// ---------------------------------------------------------------- touches

Vec2 GameUtils::getTouchPoint(Touch* touch) { return touch ? touch->getLocationInView() : Vec2(); }

bool GameUtils::isTouchRect(const Vec2& point, float x, float y, float width, float height) {
    // The screen's start offset is added before the test: with a start of (20, 0), a touch at
    // (100, 50) is compared as (120, 50). Rectangles are therefore expected in the shifted
    // coordinates.
    const Vec2 shifted(point.x + float(CommonUtils::getScreenStartX()), point.y + float(CommonUtils::getScreenStartY()));
    return Rect(x, y, width, height).containsPoint(shifted);
}

bool GameUtils::isTouchRect(const Vec2& point, const LayoutCache* slot) {
    // A slot missing from the layout counts as not touched.
    if (!slot) return false;
    const Rect& r = slot->rect;
    return isTouchRect(point, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

bool GameUtils::isTouchRect(Touch* touch, const LayoutCache* slot) { return isTouchRect(getTouchPoint(touch), slot); }

bool GameUtils::isTouchRect(Touch* touch, const Rect& rect) {
    return isTouchRect(getTouchPoint(touch), rect.getMinX(), rect.getMinY(), rect.getMaxX() - rect.getMinX(),
                       rect.getMaxY() - rect.getMinY());
}

// Tests the sprite's visible shape instead of its box. The sprite alone is drawn into a
// transparent off-screen target, and the touch counts if the pixel under it has any alpha.
bool GameUtils::isTouchSpriteEntity(Scene* scene, int layer, Node* sprite, const Vec2& point) {
    if (!scene || !sprite) return false;
    Vec2 read = CommonUtils::convertPosition(point);
    // The sprite is visited with an identity transform, so its layer's position is not applied,
    // and the point has to be made relative to the layer as well. With the layer at (30, 0), a
    // converted point of (130, 80) becomes (100, 80).
    if (GameLayer* owner = LayerManager::getInstance()->get(layer)) read -= owner->getPosition();
    Director* director = Director::getInstance();
    const Size window = director->getWinSize();
    RenderTexture* target = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!target) return false;
    // Held only for the read: the target goes again at once, so a test a
    // frame leaves nothing behind on the scene.
    RefPtr<RenderTexture> held(target);
    target->setPosition(window.width / 2, window.height / 2);
    scene->addChild(target);
    ReadNode* reader = ReadNode::getInstance();
    // The point is set before the reader is visited, since the visit below is what uses it.
    reader->setReadPoint(read);
    Renderer* renderer = director->getRenderer();
    // Drawn where it stands in its layer, as the read point is taken.
    target->beginWithClear(0, 0, 0, 0);
    // The order matters: the reader follows the sprite inside the same target, otherwise it would
    // read the cleared background.
    sprite->visit(renderer, Mat4::identity(), 0);
    reader->visit(renderer, Mat4::identity(), 0);
    target->end();
    // Visiting queues the drawing, and this call carries it out, so the pixel must not be read
    // before it.
    renderer->render();
    target->removeFromParent();
    // Index 3 is the alpha value. The target was cleared to 0, so anything else comes from the
    // sprite, even where it is nearly transparent.
    return reader->getPixel()[3] != 0;
}

bool GameUtils::isTouchSpriteEntity(Scene* scene, int layer, Node* sprite, Touch* touch) {
    return isTouchSpriteEntity(scene, layer, sprite, getTouchPoint(touch));
}

// ---------------------------------------------------------------- texts in slots

StringLabelList* GameUtils::setString(const LayoutCache* slot, int layer, const std::string& text, float dx, float dy,
                                      bool right, int /*spare*/, bool bold) {
    if (!slot) return nullptr;
    UserFontSetting* font = UserFontSetting::shared();
    // Changes the shared font setting, so it has to be reset after the drawing or later texts
    // would come out bold too.
    if (bold) font->setFontName(kBoldFont);
    const Rect& r = slot->rect;
    // On the right the offset and width are cut to a whole number before the origin is added:
    // origin 10.5, dx 2.6 and width 100 give 112.5. The left side keeps its fraction.
    const float x = right ? r.origin.x + static_cast<float>(static_cast<int>(dx + r.size.width)) : r.origin.x + dx;
    StringLabelList* list = GraphicUtils::drawString(layer, text, x, r.origin.y + dy, Color3B(255, 255, 255),
                                                     right ? kAlignRight : kAlignLeft, slot->id, 0, true);
    if (bold) font->resetFont();
    return list;
}

int GameUtils::getStringLabelLineCnt(StringLabel* label) {
    if (!label) return 0;
    return linesOf(label->getString(), static_cast<int>(label->getSystemFontSize()), label->getDimensions().width);
}

int GameUtils::getStringLabelListLineCnt(StringLabelList* list) {
    if (!list) return 0;
    int lines = 0;
    // Each piece between line breaks wraps on its own, so the counts are added: pieces 250 and 80
    // wide in a width of 100 make 3 + 1 = 4 lines.
    for (const std::string& piece : CommonUtils::split(list->getString(), kLineBreak))
        lines += linesOf(piece, list->getBaseFontSize(), list->getWidth());
    return lines;
}

int GameUtils::getCorrectionFontsize(float width, float height, int fontSize, StringLabel* label) {
    if (!label || fontSize <= 0) return fontSize;
    // Only a written line break makes the text count as two-line. Text that merely wraps is
    // handled through its cell count.
    const bool multiLine = label->getString().find(kLineBreak) != std::string::npos;
    // Cells come from the label's box, not from its text: a box 160 wide at font 20 counts 8.
    const int cells = static_cast<int>(label->getDimensions().width / static_cast<float>(fontSize));
    return correctedFontSize(width, height, fontSize, multiLine, cells);
}

int GameUtils::getCorrectionFontsize(const LayoutCache* slot, StringLabel* label) {
    // No slot means no size to start from, so the result is 0, while a missing label returns the
    // slot's font size unchanged.
    if (!slot) return 0;
    return getCorrectionFontsize(slot->rect.size.width, slot->rect.size.height, slot->id, label);
}

int GameUtils::getCorrectionFontsize(float width, float height, int fontSize, StringLabelList* list) {
    if (!list || fontSize <= 0) return fontSize;
    const bool multiLine = list->getString().find(kLineBreak) != std::string::npos;
    // Here the cells come from the measured text width, cut to whole cells: 170 at font 20 counts
    // 8.
    return correctedFontSize(width, height, fontSize, multiLine, list->getStringWidth() / fontSize);
}

int GameUtils::getCorrectionFontsize(const LayoutCache* slot, StringLabelList* list) {
    if (!slot) return 0;
    return getCorrectionFontsize(slot->rect.size.width, slot->rect.size.height, slot->id, list);
}

// ---------------------------------------------------------------- helper lists

void GameUtils::castReinInfoAtMapData(std::map<int, std::string>& map, const std::string& text) {
    // Replaces the whole map, so entries the caller had put in before are lost.
    map = UserTeamInfo::reinSlotMap(text);
}
