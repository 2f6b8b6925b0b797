/*
 * Fills the crafting list with sphere recipes and handles the touches on its rows and its sort
 * button. The sort settings are loaded first, createRecipeList then sorts and filters the valid
 * recipes, and the draw methods add each row's thumbnail and skill text. SphereSortInfo is the
 * state shared with the sort dialog: it decides which of the two sort buttons shows, and a redraw
 * follows when it changes here or the dialog reports back. A touched row opens the crafting window
 * for its recipe.
 */
#include "item/SphereCreateListScene.h"

#include "item/SphereCreateDetailScene.h"
#include "item/SphereSortScene.h"
#include "master/ItemMst.h"
#include "master/RecipeMst.h"
#include "player/SphereSortInfo.h"
#include "player/UserState.h"
#include "rules/ExplainView.h"
#include "rules/ItemUtils.h"
#include "rules/SkillUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr int kRareZ = 3;
constexpr int kAlignLeft = 4;
constexpr int kExplainFontSize = 20;
constexpr const char* kSortKey = "sort_filter_btn";

}  // namespace

SphereCreateListScene::SphereCreateListScene() {
    setName("SphereCreateListScene");
    setMySceneID(SCENE_ID);
}

void SphereCreateListScene::initialize() {
    SphereSortInfo* sort = SphereSortInfo::shared();
    // The home type and this scene's flags are loaded before the base class starts, so whatever it
    // builds from the sort settings finds them in place.
    sort->setHomeTypeHeroine(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    sort->getFlgWithSceneID(SCENE_ID);
    CreateListBaseScene::initialize();
}

void SphereCreateListScene::initSubHeader() { setSubHeader(getText("SPHERE_LIST_TITLE")); }

void SphereCreateListScene::createRecipeList() {
    // This vector keeps the recipes retained while the sort and the filter work on bare pointers;
    // those that pass are retained again by the list handed to the base class.
    const RefVector<RecipeMst> offered = RecipeMstList::shared()->getValidListByTargetType(KIND);
    const std::vector<RecipeMst*> sorted =
        ItemUtils::sortRecipeList(std::vector<RecipeMst*>(offered.begin(), offered.end()), KIND);
    RefVector<RecipeMst> shown;
    for (RecipeMst* r : ItemUtils::filterRecipeList(sorted, KIND)) shown.pushBack(r);
    setRecipeList(shown);
}

void SphereCreateListScene::drawThumbnail(const LayoutCache* at, const Vec2& offset, const RecipeMst* recipe) {
    const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(recipe->getTargetID());
    if (!sphere) return;
    const std::string key = std::to_string(recipe->getRecipeID());
    // The mark stored below tells that this row is already drawn. It is keyed by recipe and not by
    // sphere, so two recipes for the same sphere each get their own thumbnail.
    if (getCacheSprite(key, "thum_rare")) return;
    const Rect& r = at->rect;
    GraphicUtils::drawItemThumbnail(this, LIST_LAYER, 0, r.origin.x + offset.x, r.origin.y + offset.y, r.size.width,
                                    r.size.height, -1, key, sphere);
    GraphicUtils::setRareIcon(this, key, LIST_LAYER, kRareZ, sphere->getRare(), r.origin.x + offset.x,
                              r.origin.y + offset.y, r.size.width, r.size.height, true);
    // An invisible sprite serves only as the drawn mark. If it cannot be created, nothing is
    // stored here and the thumbnail is not marked as done.
    if (GameSprite* mark = GameSprite::create()) {
        mark->setVisible(false);
        setCacheSprite(key, "thum_rare", mark);
    }
}

void SphereCreateListScene::drawRecipeDescription(const LayoutCache* at, const Vec2& offset, const RecipeMst* recipe) {
    const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(recipe->getTargetID());
    const std::string key = std::to_string(recipe->getRecipeID());
    // Drawn once a row: the rows are passed again whenever the list shows again.
    if (!sphere || getCacheSprite(key, "recipe_description")) return;
    // The offset is added to a copy, because the layout rectangle is shared by the rows and must
    // stay as it is.
    Rect r = at->rect;
    r.origin += offset;
    ExplainView::create(LIST_LAYER, r, SkillUtils::getSphereSkillInfoList(sphere), kAlignLeft, kExplainFontSize);
    if (GameSprite* mark = GameSprite::create()) {
        mark->setVisible(false);
        setCacheSprite(key, "recipe_description", mark);
    }
}

bool SphereCreateListScene::getFilterFlg() { return SphereSortInfo::shared()->isFilterUse(); }

// Returns null until updateSortFilterBtn has created and cached the button asked for.
SpriteButton* SphereCreateListScene::getSortButton(bool used) const {
    return getCacheSpriteButton(kSortKey, used ? "used" : "default");
}

// Both buttons are created on the first call and reused from the cache later. They sit at the same
// position, so showing one must also hide and disable the other: with a filter in use the red
// button is live and the plain one is off.
void SphereCreateListScene::updateSortFilterBtn() {
    SpriteButton* plain = getSortButton(false);
    if (!plain) {
        plain = SpriteButton::createWithSpriteFrameName(BAR_LAYER, SORT_X, SORT_Y, SORT_DEFAULT_TAG,
                                                        "btn_square_sub1.png", "btn_square_sub_label_sortfilter.png",
                                                        "btn_square_sub2.png", "btn_square_sub_label_sortfilter.png");
        if (plain) setCacheSpriteButton(kSortKey, "default", plain);
    }
    SpriteButton* used = getSortButton(true);
    if (!used) {
        used = SpriteButton::createWithSpriteFrameName(BAR_LAYER, SORT_X, SORT_Y, SORT_USED_TAG,
                                                       "btn_square_sub_red1.png", "btn_square_sub_label_filteruse.png",
                                                       "btn_square_sub2.png", "btn_square_sub_label_filteruse.png");
        if (used) setCacheSpriteButton(kSortKey, "used", used);
    }
    const bool on = getFilterFlg();
    if (plain) {
        plain->setIsVisible(!on);
        plain->setIsEnable(!on);
    }
    if (used) {
        used->setIsVisible(on);
        used->setIsEnable(on);
    }
}

void SphereCreateListScene::touchSortFilterBtn() {
    // The reference holds the dialog through the setup, which is finished before the scene is
    // pushed.
    RefPtr<SphereSortScene> dialog(new SphereSortScene());
    dialog->setParam(2, 4, SCENE_ID);
    dialog->setCreateListFlg(true);
    dialog->setSubheaderString(getText("SPHERE_LIST_TITLE"));
    // The callback captures this scene by bare pointer, so the scene must still exist when the
    // dialog calls it.
    dialog->setCallBackOnDisice([this] { redraw(); });
    pushScene(dialog.get());
    for (int layer = LIST_LAYER; layer <= 4; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
}

void SphereCreateListScene::touchRemoveFilterBtn() {
    // The store is changed first, since updateSortFilterBtn chooses the button from it and the
    // redraw should follow the new settings.
    SphereSortInfo::shared()->selectAllFilter(SCENE_ID);
    updateSortFilterBtn();
    redraw();
}

void SphereCreateListScene::touchRecipe(int index) {
    // The index is a position in the sorted and filtered list, not a recipe id: with five rows
    // shown, 0 to 4 are accepted and anything else is ignored.
    if (index < 0 || index >= static_cast<int>(getRecipeList().size())) return;
    auto* detail = new SphereCreateDetailScene();
    detail->setParam(getRecipeList().at(index)->getRecipeID(), DETAIL_LAYER, SCENE_ID);
    pushScene(detail);
}
