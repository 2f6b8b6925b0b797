/*
 * Fills the crafting window's slots for a product from the item master and ties the create step to
 * a count slider. The drawing methods place their parts at layout rectangles plus a vertical
 * shift, on layers counted from the base layer. drawSliderArea takes its upper bound from
 * getCreateMaxCount and sets the create button to match, and updateEvent then carries the chosen
 * count into the needed labels. startCreateItem reads that count, books the product and the Zod in
 * the player's stores, and rebuilds the slider against the new state.
 */
#include "item/ItemCreateDetailScene.h"

#include <algorithm>

#include "constants/ColorPalette.h"
#include "master/ItemMst.h"
#include "master/RecipeMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/BitmapLabelEx.h"

using namespace engine;

namespace {

constexpr int kAlignCentre = 5;
constexpr int kAlignTopLeft = 1;
constexpr int kDefaultFontSize = 20;
constexpr int kRareZ = 4;
constexpr int kCraftSe = 18;
// Three digits are enough for COUNT_CAP, 999.
constexpr int kEditLength = 3;

// The layout entry's id doubles as the font size: an id of 24 gives 24, while a null entry or an
// id of 0 gives 20.
int fontOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kDefaultFontSize; }

}  // namespace

ItemCreateDetailScene::ItemCreateDetailScene() {
    setName("ItemCreateDetailScene");
    setMySceneID(SCENE_ID);
}

ItemCreateDetailScene::~ItemCreateDetailScene() = default;

ItemMst* ItemCreateDetailScene::RecipeToItem(const RecipeMst* recipe) {
    return recipe ? ItemMstList::shared()->getObject(recipe->getTargetID()) : nullptr;
}

// Tries counts upward from 1 and stops at the first one refused, so it relies on a larger count
// never passing once a smaller one failed. With stock for three crafts, 1 to 3 pass, 4 breaks the
// loop and 3 is returned; 0 means not even one craft is possible.
int ItemCreateDetailScene::getCreateMaxCount(const RecipeMst* recipe) {
    const int type = UserState::shared()->getFunctionType();
    int most = 0;
    for (int n = 1; n <= COUNT_CAP; ++n) {
        if (!ItemUtils::canCreateItemMultipleMaterialWithFunctionType(recipe, n, type)) break;
        most = n;
    }
    return most;
}

// The slider works in floats; the cast drops any fraction. Without a slider the count reads as 0.
int ItemCreateDetailScene::getSliderValue() const {
    return _slider ? static_cast<int>(_slider->getNowValue()) : 0;
}

void ItemCreateDetailScene::setSliderValue(int value) {
    if (_slider) _slider->setNowValue(static_cast<float>(value));
}

void ItemCreateDetailScene::drawWindowTitle(const LayoutCache* at, float dy) {
    const Rect& r = at->rect;
    GraphicUtils::drawString(getBaseLayer(), getText("ITEM_CREATE_DETAIL_TITLE"), r.origin.x, r.origin.y + dy,
                             r.size.width, r.size.height, COLOR_WHITE, kAlignCentre, fontOf(at), 0, false, true, 0);
}

void ItemCreateDetailScene::drawThumbnail(const LayoutCache* at, float dy, int productId) {
    const ItemMst* item = ItemMstList::shared()->getObject(productId);
    if (!item) return;
    const Rect& r = at->rect;
    // The thumbnail and its rarity icon are given the same key, so change both calls together.
    const std::string key = std::to_string(productId);
    GraphicUtils::drawItemThumbnail(this, getBaseLayer() + 1, 0, r.origin.x, r.origin.y + dy, r.size.width,
                                    r.size.height, -1, key, item);
    GraphicUtils::setRareIcon(this, key, getBaseLayer() + 1, kRareZ, item->getRare(), r.origin.x, r.origin.y + dy,
                              r.size.width, r.size.height, true);
}

void ItemCreateDetailScene::drawRecipeHaveCount(const LayoutCache* at, float dy) {
    if (!at) return;
    BitmapLabelEx::createV3(getBaseLayer() + 1, 0, at->rect.getMaxX(), at->rect.getMaxY() + dy,
                            countText(getPossession()), 1.0f, NUM20_FONT, NUM20_TEXTURE, Vec2(1, 0), true);
}

void ItemCreateDetailScene::drawRecipeDescription(const LayoutCache* at, float dy) {
    const Rect& r = at->rect;
    GraphicUtils::drawString(getBaseLayer() + 1, ItemUtils::getItemExpainShort(productKind(), productId()),
                             r.origin.x, r.origin.y + dy, r.size.width, r.size.height, COLOR_WHITE, kAlignTopLeft,
                             fontOf(at), 0, true, true, 0);
}

// The member holds a reference of its own, so the raw pointer handed back stays valid while this
// scene keeps it.
SpriteButton* ItemCreateDetailScene::drawCreateButton(const LayoutCache* at, float dy) {
    _itemCreateButton = SpriteButton::createLargeBtnWithSpriteFrameName(
        getBaseLayer() + 1, at->rect.origin.x, at->rect.origin.y + dy, CREATE_TAG, "btn_middle_label_compo.png",
        "btn_middle_label_compo.png", 0);
    return _itemCreateButton.get();
}

void ItemCreateDetailScene::drawMaterialList() { drawRecipeDetail(); }

void ItemCreateDetailScene::drawSliderArea(float dy, const RefVector<ItemCreateCostInfo>&) {
    const int layer = getBaseLayer() + 4;
    if (const LayoutCache* at = getCacheLayout("create_num_cap"))
        if (GameSprite* cap = GameSprite::createWithSpriteFrameName("txt_creatingnumber.png")) {
            cap->setAnchorPoint(Vec2(0, 1));
            cap->setPositionUI(at->rect.origin.x, at->rect.origin.y + dy);
            if (GameLayer* l = getLayer(layer)) l->addChild(cap);
        }
    _sliderMax = getCreateMaxCount(getRecipe());
    // This method also runs after a craft, so the previous slider must leave its parent before the
    // reference is dropped.
    if (_slider) {
        _slider->removeFromParent();
        _slider.reset();
    }
    const LayoutCache* at = getCacheLayout("slider");
    const float x = at ? at->rect.origin.x : Slider::DEFAULT_X;
    const float y = (at ? at->rect.origin.y : 0) + dy;
    // The slider is created with a range of at least 1 to 1, and the real maximum is set just
    // after. With nothing craftable that means created with 1, then lowered to 0.
    _slider = Slider::create(layer, x, y, SLIDER_TAG, 1, static_cast<float>(std::max(_sliderMax, 1)));
    if (_slider) {
        _slider->setMaxValue(static_cast<float>(_sliderMax));
        _slider->setAllowBtn(MINUS_TAG, PLUS_TAG);
        _slider->setNumberVisible("", Vec2(10, 0), Vec2(-30, 0));
        _slider->setValueUnitCount(1);
        _slider->setEditBox(layer, layer, layer + 1, kEditLength);
        _slider->setNowValue(1);
    }
    // Both branches set the button, because a redraw can go either way: crafting the last possible
    // item has to disable a button that was enabled before.
    if (_sliderMax == 0) {
        if (_createButton) _createButton->setIsEnable(false);
        if (_slider) _slider->Off();
    } else if (_createButton) {
        _createButton->setIsEnable(true);
    }
}

void ItemCreateDetailScene::updateEvent() {
    ItemCreateDetailBaseScene::updateEvent();
    if (!_slider) return;
    _slider->update();
    // While the player types, the text drives the slider; otherwise the slider drives the text.
    // Doing both in one pass would overwrite the input.
    if (_slider->isEditInputing()) {
        _slider->setNowValueFromEditBox();
    } else {
        _slider->updateEditBoxValue();
    }
    // The needed labels follow the count chosen; not capped here.
    const int n = getSliderValue();
    // Labels are matched to materials by row index. A material needing 4 at a count of 250 shows
    // 1000 in full, not the 999+ of countText, and the product is taken in 64 bits so it cannot
    // overflow.
    const auto& materials = getMaterials();
    for (size_t i = 0; i < materials.size(); ++i)
        if (BitmapLabelEx* label = getNeededLabel(static_cast<int>(i)))
            label->updateStringV3(std::to_string(static_cast<long long>(materials.at(i)->getCount()) * n));
}

// The slider sees the touch before the base scene does, and the base scene's answer alone is
// returned. The other touch handlers keep the same order.
bool ItemCreateDetailScene::onTouchBegan(Touch* touch, Event* event) {
    if (_slider) _slider->touchBegan(touch);
    return ItemCreateDetailBaseScene::onTouchBegan(touch, event);
}

void ItemCreateDetailScene::onTouchMoved(Touch* touch, Event* event) {
    if (_slider) _slider->touchMoved(touch);
    ItemCreateDetailBaseScene::onTouchMoved(touch, event);
}

bool ItemCreateDetailScene::onTouchLong(Touch* touch, Event* event) {
    if (_slider) _slider->touchLong(touch);
    return ItemCreateDetailBaseScene::onTouchLong(touch, event);
}

void ItemCreateDetailScene::onTouchEnded(Touch* touch, Event* event) {
    if (_slider) _slider->touchEnded(touch);
    ItemCreateDetailBaseScene::onTouchEnded(touch, event);
}

// Runs the same check as getCreateMaxCount, now for the chosen count, so it reflects the stores at
// this moment and not when the slider was drawn.
bool ItemCreateDetailScene::canCreateItemConectStart() {
    return ItemUtils::canCreateItemMultipleMaterialWithFunctionType(getRecipe(), getSliderValue(),
                                                                    UserState::shared()->getFunctionType());
}

// The equipped-sphere question's Yes crafts as the create button does.
void ItemCreateDetailScene::confirmAnswerYes(int) { createNow(true); }

void ItemCreateDetailScene::startCreateItem() {
    RecipeMst* recipe = getRecipe();
    if (!recipe) return;
    const std::string key = getRecipeKey();
    // The count is copied here because drawSliderArea below replaces the slider and sets it back
    // to 1. The Zod charge relies on this copy.
    _craftedCount = std::max(getSliderValue(), 0);
    createMaterialInfo(recipe->getRecipeID());
    updateRecipeHaveCount(key);
    UserItemInfoList* items = UserItemInfoList::shared();
    UserItemInfo* product = items->getObjectWithFunctionType(productKind(), productId());
    // A product without a record gets a new one first. Its frame limit must be filled in before
    // setPossession, which is passed that limit.
    if (!product) {
        product = new UserItemInfo();
        product->setItemKind(productKind());
        product->setItemId(productId());
        product->setSummonerId(UserState::shared()->GetSummonerIDOfNowFunctionType());
        product->setFrameLimit(ItemUtils::getItemFrameLimit(productKind(), productId()));
        items->addObject(product);
    }
    // _possession is stored as it stands, with nothing added here, so the total has to be settled
    // before this line.
    product->setPossession(_possession, product->getFrameLimit());
    updateMaterials(key);
    // Paid here as the sphere craft does, so the header's Zod is not stale.
    const long long zod = static_cast<long long>(getNeedZod()) * _craftedCount;
    // The price is multiplied in 64 bits and capped at the largest int: 3,000,000 Zod times 999
    // would be 2,997,000,000 and is passed as 2,147,483,647.
    if (zod > 0) UserPointInfoList::shared()->decZod(static_cast<int>(std::min<long long>(zod, 0x7fffffff)));
    refreshHeader();
    // drawSliderArea removes just the old slider, so without this clearing the caption would be
    // added a second time. The redraw comes after the bookings because it works out the maximum
    // again.
    clearLayer(getBaseLayer() + 4, getBaseLayer() + 5);
    drawSliderArea(0, getCosts());
    playCraftAnime("item_composition/anime", 0, kCraftSe);
}
