/*
 * Draws one item deck as a page of a scroll list and slides the whole page sideways when the list
 * moves. setParam only stores which deck to show; addObject reads that deck from the stores and
 * builds the nodes, one drawSlot call for each slot. Every node goes through keep, which records
 * its place, and updatePosition later puts it back through place at an offset from the page's left
 * edge. The system window is not among the recorded nodes and has an offset of its own, so moving
 * and hiding handle it separately. A page shows the deck as it was when addObject ran.
 */
#include "item/ItemEditScroll.h"

#include "common/Coord.h"
#include "lib/cri/FileManager.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "player/UserCarryItemInfo.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrlObjectList.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

constexpr int kNameAlign = 8;
constexpr int kNameFontSize = 24;
constexpr int kNameMinFontSize = 12;
// The name under the slot's frame, the count inside the icon's top corner:
// neither crosses the icon's rim.
constexpr float kNameDrop = 32;
constexpr float kCountDrop = 12;
constexpr float kCountInset = 8;
constexpr const char* kCountFont = "font/common_num24_font.fnt";
constexpr const char* kCountFontImage = "font/common_num24_font.png";
const Color3B kWhite(255, 255, 255);

// A name wider than its slot is drawn smaller, down to a floor, so the
// names of neighbouring slots do not run into one another.
int nameFontSize(const std::string& name, float width) {
    // Sizes 24 down to 13 are measured with a label made only for that; 12 is returned unmeasured
    // as the floor. When no label can be made, the size at hand is returned.
    for (int size = kNameFontSize; size > kNameMinFontSize; --size) {
        StringLabel* label = StringLabel::init(name, kWhite, size);
        if (!label || label->getContentSize().width <= width) return size;
    }
    return kNameMinFontSize;
}

// Hands a null sprite back as null, so a missing picture passes through here and then through keep
// without a check at the call.
GameSprite* centred(GameSprite* sprite, int layer, const Vec2& at, int z) {
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addSprite(layer, sprite, at.x, at.y, z);
    return sprite;
}

// The item's icon picture from the bound archives; null without one.
GameSprite* iconOf(const ItemMst* item) {
    const IconMst* icon = item ? IconMstList::shared()->getObject(item->getIconID()) : nullptr;
    if (!icon || icon->getImageName().empty()) return nullptr;
    Texture2D* texture = FileManager::shared()->getTextureFromCpk(icon->getImageName());
    return texture ? GameSprite::init(texture) : nullptr;
}

}  // namespace

ItemEditScroll::~ItemEditScroll() = default;

// Must run before the list calls addObject: the deck, the shift and the tags are read while the
// page is drawn, and a later call does not redraw it.
void ItemEditScroll::setParam(GameScene* scene, int functionType, int deckNo, int tagBase, bool lowered) {
    _scene = scene;
    _functionType = functionType;
    _deckNo = deckNo;
    _tagBase = tagBase;
    _lowered = lowered;
}

int ItemEditScroll::slotOfTag(int tag) const {
    // With a tag base of 120, tag 123 gives slot 3, while 119 and 125 give -1.
    const int slot = tag - _tagBase;
    return slot >= 0 && slot < SLOT_COUNT ? slot : -1;
}

GameSprite* ItemEditScroll::getSlotSprite(int slot) const {
    // The vectors are empty until addObject has run, so the size test also covers a page not yet
    // drawn.
    if (slot < 0 || slot >= static_cast<int>(_slots.size())) return nullptr;
    return _slots[static_cast<size_t>(slot)].get();
}

BitmapLabelEx* ItemEditScroll::getCountLabel(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_counts.size())) return nullptr;
    return _counts[static_cast<size_t>(slot)].get();
}

StringLabelList* ItemEditScroll::getNameLabel(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_names.size())) return nullptr;
    return _names[static_cast<size_t>(slot)].get();
}

// Records where a node was drawn, in UI units. The three kinds of node report their place
// differently, and place must write each one back in the same terms: a new kind needs a branch in
// both.
void ItemEditScroll::keep(Node* node) {
    if (!node) return;
    Vec2 at;
    if (auto* label = dynamic_cast<StringLabelList*>(node)) {
        at = Vec2(label->getBaseX(), label->getBaseY());
    } else if (auto* count = dynamic_cast<BitmapLabelEx*>(node)) {
        at = count->getPositionUI();
    } else {
        at = Coord::CCStoUI(node->getPosition());
    }
    // Built at the page's place now: the offset is from its left edge.
    _nodes.push_back({RefPtr<Node>(node), Vec2(at.x - _pageX, at.y)});
}

void ItemEditScroll::addObject(int layer, float x, float y) {
    _nodes.clear();
    _slots.assign(SLOT_COUNT, nullptr);
    _counts.assign(SLOT_COUNT, nullptr);
    _names.assign(SLOT_COUNT, nullptr);
    _window = nullptr;
    _rect = nullptr;
    // Zero while drawing, so keep stores plain screen positions; the loop at the end turns them
    // into offsets. With a left edge of 640, a node drawn at 700 ends with an offset of 60.
    _pageX = 0;
    ScrlObjectList* list = getParentList();
    const float top = list ? list->getListDispAreaTop() : 0;
    const float left = list ? list->getListDispAreaLeft() : 0;
    const float shift = getShift();
    // Drawn as if the page stood at the list's left edge; the list moves it next.
    _rect = GraphicUtils::fillRect(layer, left + x, top + y, getWidth(), getHeight(), kWhite, RECT_Z, 0);
    if (_rect) keep(_rect.get());
    if (_scene) {
        if (const LayoutCache* under = _scene->getCacheLayout("item_frame_under")) {
            _window = GraphicUtils::drawSystemWindow(layer, under, Vec2(left + x, shift), false);
            if (_window) _windowOffsetX = _window->getX();
        }
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot) drawSlot(layer, slot);
    _pageX = left + x;
    for (Placed& p : _nodes) p.offset.x -= _pageX;
    _windowOffsetX -= _pageX;
}

void ItemEditScroll::drawSlot(int layer, int slot) {
    if (!_scene) return;
    const LayoutCache* control = _scene->getCacheLayout("item_thum" + std::to_string(slot));
    if (!control) return;
    ScrlObjectList* list = getParentList();
    const float left = (list ? list->getListDispAreaLeft() : 0) + getListPosX();
    Rect r = control->rect;
    r.origin.x += left;
    r.origin.y += getShift();
    const Vec2 centre(r.getMidX(), r.getMidY());
    const UserCarryItemInfo* deck = UserCarryItemInfoList::shared()->getObjectAtDeckNo(_functionType, _deckNo);
    const int itemId = deck ? deck->getItemID(slot) : 0;
    // No deck, an empty slot and an id without a master record all end as a null item and get the
    // free frame. A non-null item also means a non-null deck, which the count below relies on.
    const ItemMst* item = itemId > 0 ? ItemMstList::shared()->getObject(itemId) : nullptr;
    GameSprite* frame = centred(GameSprite::createWithSpriteFrameName(item ? SET_FRAME : FREE_FRAME), layer, centre, 0);
    if (frame) {
        frame->setTag(_tagBase + slot);
        keep(frame);
    }
    _slots[static_cast<size_t>(slot)] = frame;
    if (!item) return;
    // The z order stacks the slot: frame at 0, icon at 1, rim at 2, with the count above them at
    // COUNT_Z.
    keep(centred(iconOf(item), layer, centre, 1));
    const std::string rim = GraphicUtils::getItemFrameName(item);
    if (!rim.empty()) keep(centred(GameSprite::createWithSpriteFrameName(rim), layer, centre, 2));
    StringLabelList* name = GraphicUtils::drawString(layer, item->getName(), r.origin.x, r.origin.y + kNameDrop,
                                                     r.size.width, r.size.height, kWhite, kNameAlign,
                                                     nameFontSize(item->getName(), r.size.width), 0, false, true, 0);
    _names[static_cast<size_t>(slot)] = name;
    keep(name);
    BitmapLabelEx* count = GameUtils::drawItemCntLabel(layer, COUNT_Z, deck->getCarryCnt(slot), r.origin.x - kCountInset, r.origin.y + kCountDrop,
                                                       r.size.width, kCountFont, kCountFontImage);
    _counts[static_cast<size_t>(slot)] = count;
    keep(count);
}

void ItemEditScroll::place(const Placed& p) const {
    const float x = _pageX + p.offset.x;
    if (auto* label = dynamic_cast<StringLabelList*>(p.node.get())) {
        label->setPosition(x, p.offset.y);
    } else if (auto* count = dynamic_cast<BitmapLabelEx*>(p.node.get())) {
        // Its glyphs follow only their label's own placement.
        count->setPositionUI(x, p.offset.y);
    } else {
        p.node->setPosition(Coord::UItoCCS(Vec2(x, p.offset.y)));
    }
}

void ItemEditScroll::updatePosition(float x, float) {
    // The list passes the page's centre: with a width of 640, x 320 puts the left edge at 0 and x
    // 960 puts it at 640. The height is ignored, since pages move only sideways.
    _pageX = x - getWidth() / 2;
    for (const Placed& p : _nodes) place(p);
    if (_window) {
        _window->setX(_pageX + _windowOffsetX);
        _window->updateFrame();
    }
}

void ItemEditScroll::setVisible(bool visible) {
    for (const Placed& p : _nodes) p.node->setVisible(visible);
    if (_window) _window->setIsVisible(visible);
}
