/*
 * Supplies what the shared creation list needs for recipes of target type KIND: the title, the
 * list, the drawing of a thumbnail and a description, and the step to the detail scene.
 * createRecipeList has to run first, since touchRecipe looks its index up in that list. Both draw
 * methods cache by recipe ID, so drawing a recipe again while its cache entry stands adds nothing.
 */
#include "item/ItemCreateListScene.h"

#include "constants/ColorPalette.h"
#include "item/ItemCreateDetailScene.h"
#include "master/ItemMst.h"
#include "master/RecipeMst.h"
#include "player/ItemSortInfo.h"
#include "rules/ItemUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr int kAlignTopLeft = 1;
constexpr int kDefaultFontSize = 20;
constexpr int kRareZ = 3;

// A control's id doubles as its font size: 24 gives 24, while a null control or an id of 0 or less
// gives 20.
int fontOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kDefaultFontSize; }

}  // namespace

ItemCreateListScene::ItemCreateListScene() {
    setName("ItemCreateListScene");
    setMySceneID(SCENE_ID);
}

void ItemCreateListScene::initSubHeader() { setSubHeaderShort(getText("ITEM_CREATE_LIST_TITLE")); }

void ItemCreateListScene::createRecipeList() {
    setRecipeList(RecipeMstList::shared()->getValidListByTargetType(KIND));
}

void ItemCreateListScene::drawThumbnail(const LayoutCache* at, const Vec2& offset, const RecipeMst* recipe) {
    const ItemMst* item = ItemMstList::shared()->getObject(recipe->getTargetID());
    // Without an item record nothing is drawn or marked, so a later call tries again.
    if (!item) return;
    const std::string key = std::to_string(recipe->getRecipeID());
    if (!getCacheSprite(key, "thum_rare")) {
        const Rect& r = at->rect;
        GraphicUtils::drawItemThumbnail(this, LIST_LAYER, 0, r.origin.x + offset.x, r.origin.y + offset.y,
                                        r.size.width, r.size.height, -1, key, item);
        GraphicUtils::setRareIcon(this, key, LIST_LAYER, kRareZ, item->getRare(), r.origin.x + offset.x,
                                  r.origin.y + offset.y, r.size.width, r.size.height, true);
        // A marker of its own: the thumbnail's parts are cached under the key too.
        if (GameSprite* mark = GameSprite::create()) {
            // Only its presence under the key counts, so it stays hidden; without it each call
            // would draw the thumbnail and rarity icon once more.
            mark->setVisible(false);
            setCacheSprite(key, "thum_rare", mark);
        }
    }
}

void ItemCreateListScene::drawRecipeDescription(const LayoutCache* at, const Vec2& offset, const RecipeMst* recipe) {
    const std::string key = std::to_string(recipe->getRecipeID());
    if (getCacheStringLabelList(key, "recipe_description")) return;
    const Rect& r = at->rect;
    StringLabelList* text = GraphicUtils::drawString(
        LIST_LAYER, ItemUtils::getItemExpainShort(recipe->getTargetType(), recipe->getTargetID()),
        r.origin.x + offset.x, r.origin.y + offset.y, r.size.width, r.size.height, COLOR_WHITE, kAlignTopLeft,
        fontOf(at), 0, true, true, 0);
    // A failed draw is not cached, so the next call tries again.
    if (text) setCacheStringLabelList(key, "recipe_description", text);
}

bool ItemCreateListScene::getFilterFlg() { return ItemSortInfo::shared()->isFilterUse(); }

void ItemCreateListScene::touchRecipe(int index) {
    if (index < 0 || index >= static_cast<int>(getRecipeList().size())) return;
    auto* detail = new ItemCreateDetailScene();
    detail->setParam(getRecipeList().at(index)->getRecipeID(), DETAIL_LAYER, SCENE_ID);
    pushScene(detail);
}
