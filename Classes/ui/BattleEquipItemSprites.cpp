// The battle item slots' pictures and count label: sprites, labels and layers
// are the toolkit's, so these members of the player's slot records sit here.
#include "player/BattleEquipItemInfo.h"

#include "constants/ColorPalette.h"
#include "lib/cri/FileManager.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

using engine::Vec2;

namespace {

constexpr const char* kSlotFrame = "item_frame_set.png";
constexpr const char* kCountFont = "font/common_num24_font.fnt";
constexpr const char* kCountFontPage = "font/common_num24_font.png";
constexpr const char* kCountPrefix = "X";

// Draw order within a slot, low to high: the touch area lies under everything, and the mask at 10
// goes over the icon at 8 and the name at 9.
constexpr int kTouchDepth = 1;
constexpr int kFrameDepth = 6;
constexpr int kTypeFrameDepth = 7;
constexpr int kIconDepth = 8;
constexpr int kNameDepth = 9;
constexpr int kMaskDepth = 10;
// Over the mask: the count stays readable while the slot is dark.
constexpr int kCountDepth = 11;

constexpr int kMaskOpacity = 120;
constexpr int kNameAlignTopCentre = 2;
constexpr int kNameFontSize = 18;
constexpr float kNameDrop = 30;
constexpr float kIconLift = 1;
constexpr float kCountInsetX = 20;
constexpr float kCountRaise = 10;

// A frame picture centred at UI (x, y) on the layer.
GameSprite* addCentredFrame(const std::string& frameName, int layer, float x, float y, int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    // A frame name that yields no sprite gives null and adds nothing to the layer, so callers must
    // accept null.
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}

// The picture of the item's icon record, from the bound archives; null
// without a record or a picture.
GameSprite* iconSpriteOf(const ItemMst& item) {
    const IconMst* icon = IconMstList::shared()->getObject(item.getIconID());
    if (!icon || icon->getImageName().empty()) return nullptr;
    engine::Texture2D* texture = FileManager::shared()->getTextureFromCpk(icon->getImageName());
    return texture ? GameSprite::init(texture) : nullptr;
}

}  // namespace

// --- one slot -------------------------------------------------------------------

void BattleEquipItemInfo::decItemNum(int n) {
    // Widening to long long before the minus sign lets even the smallest int be negated without
    // overflow. A negative n raises the count.
    _itemNum = saturatedSum(_itemNum, -static_cast<long long>(n));
    showItemNum();
}

// The use count and the stock change together here, and the label is redrawn through decItemNum:
// with 3 left, one use shows X2.
void BattleEquipItemInfo::useItem() {
    ++_useCnt;
    decItemNum(1);
}

// The new label is filled at once from the current count, which is why createSprite can build it
// with empty text.
void BattleEquipItemInfo::setItemNumLabel(BitmapLabelEx* label) {
    replace(_itemNumLabel, label);
    showItemNum();
}

// The cast is unchecked, so the field must hold nothing but a BitmapLabelEx or null; the setter's
// parameter type keeps to that.
BitmapLabelEx* BattleEquipItemInfo::getItemNumLabel() const { return static_cast<BitmapLabelEx*>(_itemNumLabel.get()); }

// Does nothing while the slot has no label, so the count may change before the pictures exist.
void BattleEquipItemInfo::showItemNum() {
    if (BitmapLabelEx* label = getItemNumLabel()) label->updateStringV3(kCountPrefix + std::to_string(getItemNum()));
}

// --- the slot's pictures ------------------------------------------------------

void BattleEquipItemInfoList::createSprite(int slot, int layer, float x, float y, float width, float height,
                                           int tagBase) {
    const float centreX = x + width / 2;
    const float centreY = y + height / 2;
    BattleEquipItemInfo* record = getObjectWithDispOrder(slot);
    if (!record) {
        // An empty slot gets just the plain frame: no touch area, mask or labels.
        addCentredFrame(kSlotFrame, layer, centreX, centreY, kFrameDepth);
        return;
    }
    const ItemMst* item = ItemMstList::shared()->getObject(record->getItemID());
    if (!item) return;

    if (GameSprite* touchArea = GraphicUtils::fillRect(layer, x, y, width, height, COLOR_WHITE, kTouchDepth, 0)) {
        // The tag carries the slot number: slot 2 with a tagBase of 100 gives 102, so subtracting
        // the same base recovers the slot.
        touchArea->setTag(slot + tagBase);
    }
    record->setFrameSprite(addCentredFrame(kSlotFrame, layer, centreX, centreY, kFrameDepth));
    record->setItemFrameSprite(
        addCentredFrame(GraphicUtils::getItemFrameName(item), layer, centreX, centreY, kTypeFrameDepth));

    // The icon and its mask share this fixed layer, while the frames, name and count go on the
    // caller's layer.
    const int iconLayer = LayerManager::LAYER_BATTLE_ITEMS;
    // Without an icon the mask covers the slot.
    float maskWidth = width;
    float maskHeight = height;
    GameSprite* icon = iconSpriteOf(*item);
    if (icon) {
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        LayerManager::getInstance()->addSprite(iconLayer, icon, centreX, centreY - kIconLift, kIconDepth);
        // Content size leaves out the sprite's own scale, so it is multiplied in: a 64-wide icon
        // at scale 0.5 needs a 32-wide mask.
        maskWidth = icon->getContentSize().width * icon->getScaleX();
        maskHeight = icon->getContentSize().height * icon->getScaleY();
    }
    record->setIconSprite(icon);
    // The rectangle is placed by its corner, so half the mask size is taken off the centre. With x
    // 100, width 80 and a 60-wide icon, the centre is 140 and the mask starts at 110. The same
    // lift as the icon's keeps the two aligned.
    GameSprite* mask = GraphicUtils::fillRect(iconLayer, centreX - maskWidth / 2, centreY - kIconLift - maskHeight / 2,
                                              maskWidth, maskHeight, COLOR_BLACK, kMaskDepth, kMaskOpacity);
    record->setThumMask(mask);
    // The slot starts undimmed; the mask is built now and stays hidden until it is switched on.
    record->setThumMaskVisible(false);

    record->setNameLabel(GraphicUtils::drawString(layer, item->getName(), x, y + kNameDrop, width, height, COLOR_WHITE,
                                                  kNameAlignTopCentre, kNameFontSize, 0, true, true, kNameDepth));
    // Anchored by its left edge 20 units inside the slot's right edge, so x 100 and width 80 put
    // it at 160. The setter then writes the count.
    record->setItemNumLabel(BitmapLabelEx::createV3(layer, kCountDepth, x + width - kCountInsetX, y - kCountRaise, "",
                                                    1, kCountFont, kCountFontPage, Vec2(0, 1), true));
}
