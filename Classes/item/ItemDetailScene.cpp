/*
 * Builds the pop-up in initialize from the record and base layer that setParam stored, so setParam
 * has to come first. drawItemDetail clears and refills the window layer, and an important item
 * with an image name then gets a button that opens its picture. _picture is the state that decides
 * what a background tap does: touchBackRect closes the picture while it is set and otherwise
 * leaves through touchBackPressed. onSceneInvisible undoes the masks, layers and deactivated
 * header that initialize set up.
 */
#include "item/ItemDetailScene.h"

#include "constants/ColorPalette.h"
#include "lib/cri/FileManager.h"
#include "master/ItemMst.h"
#include "player/UserFontSetting.h"
#include "player/UserItemInfo.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr int kHeaderLayer = 71;
constexpr int kAlignLeft = 4;
constexpr int kAlignTopLeft = 1;
constexpr int kDefaultFontSize = 20;
constexpr float kDescLineSpace = 10;
constexpr int kThumbZ = 10;
constexpr const char* kMaskName = "item_detail_mask";
constexpr const char* kPictureMaskName = "item_detail_picture_mask";
const Color3B kLineColour(120, 110, 90);

int fontSizeOf(const LayoutCache* control) { return control && control->id > 0 ? control->id : kDefaultFontSize; }

}  // namespace

// Scenes autorelease themselves when built.
ItemDetailScene::ItemDetailScene() {
    setName("ItemDetailScene");
    setMySceneID(SCENE_ID);
}

ItemDetailScene::~ItemDetailScene() = default;

void ItemDetailScene::setParam(UserItemInfo* stack, int layer) {
    setParam(stack ? ItemUtils::getItemMst(stack->getItemKind(), stack->getItemId()) : nullptr, layer, TYPE_USER);
}

void ItemDetailScene::setParam(const ItemBaseMst* master, int layer) { setParam(master, layer, TYPE_MASTER); }

void ItemDetailScene::setParam(const ItemBaseMst* master, int layer, SCENE_TYPE kind) {
    _master = master;
    _baseLayer = layer;
    _kind = kind;
    // Looked up once here; drawWindow skips both texts when it is null.
    _explain = master ? ItemUtils::item2ExpainMst(master) : nullptr;
}

// Bytes, not characters: a long text in a multibyte script turns small sooner.
int ItemDetailScene::effectFontSize(const std::string& text, int controlSize) {
    // 99 bytes keep the control's size and 100 give 16. At three bytes a character, 33 characters
    // (99 bytes) still get the normal size and 34 (102 bytes) do not.
    return text.size() < LONG_EFFECT_BYTES ? controlSize : LONG_EFFECT_FONT_SIZE;
}

void ItemDetailScene::initialize() {
    clearLayer(_baseLayer + 1, _baseLayer + 5);
    // Turns off what lies under the pop-up; onSceneInvisible passes the same range to turn it on
    // again, so the two calls must stay matched.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer + 1, false);
    setLayerActive(kHeaderLayer, false);
    setMask(kMaskName, _baseLayer + 2, MASK_OPACITY);
    loadLayout(LAYOUT);
    GameUtils::groupBindCpkAsync("event", false);
    // The bind runs asynchronously, so it is waited for before anything is drawn or loaded.
    GameUtils::groupBindWait();
    // Comes before the image button, which shares the window layer and would be wiped by the clear
    // in here.
    drawItemDetail();
    if (_master && _master->getItemType() == ItemBaseMst::ITEM_TYPE_IMPORTANT) {
        const auto* important = static_cast<const ImportantItemMst*>(_master);
        if (!important->getImageName().empty()) showImageBtn();
    }
    setWorkLayerSlideFlg(false);
}

void ItemDetailScene::drawSeparator(const std::string& control) {
    const LayoutCache* at = getCacheLayout(control);
    if (!at) return;
    GraphicUtils::fillRect(getWindowLayer(), at->rect.origin.x, at->rect.origin.y, at->rect.size.width, 1,
                           kLineColour, 0, 255);
}

void ItemDetailScene::drawItemDetail() {
    const int layer = getWindowLayer();
    clearLayer(layer);
    // Without its record the page stays an empty dim, still closed by a tap.
    if (_master) drawWindow(layer);
    if (const LayoutCache* back = getCacheLayout("back_rect")) {
        // Spans y 175 to the screen height minus 112: on a 1136 high screen it is 849 high and
        // ends at 1024.
        _backRect = GraphicUtils::fillRect(layer, back->rect.origin.x, BACK_RECT_Y, back->rect.size.width,
                                           static_cast<float>(getScreenHeight()) - BACK_RECT_MARGIN, COLOR_BLACK, 0, 0);
        if (_backRect) {
            TouchComponent* touch = ccsutil::node::addTouchComponent(_backRect.get(), [this] { touchBackRect(); });
            // Lets the touch go on to other handlers instead of ending at this rectangle.
            if (touch) touch->setSwallowTouches(false);
        }
    }
}

// Needs _master to be set, which drawItemDetail checks. Each part is drawn only if the layout has
// its control, so a missing control drops that part alone.
void ItemDetailScene::drawWindow(int layer) {
    if (const LayoutCache* frame = getCacheLayout("item_detail_frame"))
        GraphicUtils::drawSystemWindow(layer, frame, Vec2(0, 0), false);
    if (const LayoutCache* thum = getCacheLayout("item_thum")) {
        const Rect& r = thum->rect;
        GraphicUtils::drawItemThumbnail(this, layer, kThumbZ, r.origin.x, r.origin.y, r.size.width, r.size.height, 0,
                                        "item_thum", _master);
    }
    if (const LayoutCache* name = getCacheLayout("item_name"))
        _nameLabel = GraphicUtils::drawString(layer, _master->getName(), name, COLOR_WHITE, kAlignLeft, 0, true, false);
    drawSeparator("separate_bar1");
    // An item without its explanation row still shows what it is.
    if (const LayoutCache* effect = _explain ? getCacheLayout("efficacy_desc") : nullptr) {
        // The setting goes back to the player's font when this scope ends.
        UserFontSetting::CSetting font(TEXT_FONT);
        const std::string& text = _explain->getExplainShort();
        // Kept for getEffectFontSize; it stays 0 if no effect text was ever drawn.
        _effectFontSize = effectFontSize(text, fontSizeOf(effect));
        const Rect& r = effect->rect;
        _effectLabel = GraphicUtils::drawString(layer, text, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                                COLOR_WHITE, kAlignLeft, _effectFontSize, 0, true, false, 0);
    }
    drawSeparator("separate_bar2");
    if (const LayoutCache* desc = _explain ? getCacheLayout("item_desc") : nullptr) {
        UserFontSetting::CSetting font(TEXT_FONT);
        const Rect& r = desc->rect;
        _descLabel = GraphicUtils::drawString(layer, _explain->getExplainLong(), r.origin.x, r.origin.y, r.size.width,
                                              r.size.height, COLOR_WHITE, kAlignTopLeft, fontSizeOf(desc),
                                              kDescLineSpace, true, false, 0);
    }
}

void ItemDetailScene::showImageBtn() {
    const LayoutCache* at = getCacheLayout("favorite_off");
    if (!at) return;
    _imageButton = SpriteButton::createWithSpriteFrameName(
        getWindowLayer(), at->rect.origin.x, at->rect.origin.y, "btn_square_sub1.png", "btn_square_sub_label_detail.png",
        "btn_square_sub2.png", "btn_square_sub_label_detail.png", 0, [this] {
            playOkSe();
            touchImageBtn();
        });
}

void ItemDetailScene::touchImageBtn() {
    // An open picture blocks a second one, which would otherwise be stacked on the same layer.
    if (_picture || !_master || _master->getItemType() != ItemBaseMst::ITEM_TYPE_IMPORTANT) return;
    const auto* important = static_cast<const ImportantItemMst*>(_master);
    Texture2D* texture = FileManager::shared()->getTextureFromCpk(important->getImageName());
    GameSprite* picture = texture ? GameSprite::createWithTexture(texture) : nullptr;
    // A failed load leaves the page as it was: no mask, and the button still enabled.
    if (!picture) return;
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addSprite(getPictureLayer(), picture, static_cast<float>(getScreenWidth()) / 2,
                                           static_cast<float>(getScreenHeight()) / 2, 0);
    _picture = picture;
    // With the default base of 73 the window is on 76, this mask on 77 and the picture on 78.
    setMask(kPictureMaskName, _baseLayer + 4, MASK_OPACITY);
    if (_imageButton) _imageButton->setIsEnable(false);
}

void ItemDetailScene::closePicture() {
    clearLayer(getPictureLayer());
    removeMask(kPictureMaskName);
    _picture = nullptr;
    if (_imageButton) _imageButton->setIsEnable(true);
}

void ItemDetailScene::touchBackRect() {
    if (_picture) {
        closePicture();
        return;
    }
    touchBackPressed();
}

bool ItemDetailScene::touchBackPressed() {
    // A second tap or back press during the closing must not pop another scene; it still reports
    // the press as handled.
    if (_closing) return true;
    _closing = true;
    playCancelSe();
    popScene();
    return true;
}

void ItemDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // onSceneInvisible turns the header on, so it is turned off again whenever the scene comes
    // back.
    setLayerActive(kHeaderLayer, false);
}

void ItemDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    removeMask(kMaskName);
    // Back can close the pop-up with the picture still open, so its mask is removed here too.
    removeMask(kPictureMaskName);
    clearLayer(_baseLayer + 1, _baseLayer + 5);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer + 1, true);
    setLayerActive(kHeaderLayer, true);
}
