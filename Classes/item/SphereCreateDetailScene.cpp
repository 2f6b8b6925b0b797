/*
 * Draws the product's parts of the crafting window and carries out the craft on the client. The
 * draw methods place their pieces at layout rectangles shifted down the screen by dy, and the
 * create button takes its enabled state from canCreateItemConectStart. A yes to the confirmation
 * runs startCreateItem, which records the craft, takes the consumed spheres, adds the product and
 * then refreshes the figures shown. The recipe, its materials and the cached labels are reached
 * through the base class.
 */
#include "item/SphereCreateDetailScene.h"

#include "constants/ColorPalette.h"
#include "master/ItemMst.h"
#include "master/RecipeMst.h"
#include "player/UserFontSetting.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "rules/ExplainView.h"
#include "rules/SkillUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr int kAlignCentre = 5;
constexpr int kAlignLeft = 4;
constexpr int kDefaultFontSize = 20;
constexpr int kExplainFontSize = 20;
constexpr int kRareZ = 4;
constexpr int kCraftSe = 17;

// The layout entry's id doubles as the font size: an id of 24 gives 24, while a null entry or an
// id of 0 gives 20.
int fontOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kDefaultFontSize; }

}  // namespace

SphereCreateDetailScene::SphereCreateDetailScene() {
    setName("SphereCreateDetailScene");
    setMySceneID(SCENE_ID);
}

void SphereCreateDetailScene::drawWindowTitle(const LayoutCache* at, float dy) {
    const Rect& r = at->rect;
    GraphicUtils::drawString(getBaseLayer(), getText("SPHERE_CREATE_DETAIL_TITLE"), r.origin.x, r.origin.y + dy,
                             r.size.width, r.size.height, COLOR_WHITE, kAlignCentre, fontOf(at), 0, false, true, 0);
}

void SphereCreateDetailScene::drawThumbnail(const LayoutCache* at, float dy, int productId) {
    const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(productId);
    if (!sphere) return;
    const Rect& r = at->rect;
    // The thumbnail and the rarity icon are given the same key, the product's id as text.
    const std::string key = std::to_string(productId);
    GraphicUtils::drawItemThumbnail(this, getBaseLayer() + 1, 0, r.origin.x, r.origin.y + dy, r.size.width,
                                    r.size.height, -1, key, sphere);
    GraphicUtils::setRareIcon(this, key, getBaseLayer() + 1, kRareZ, sphere->getRare(), r.origin.x, r.origin.y + dy,
                              r.size.width, r.size.height, true);
}

void SphereCreateDetailScene::drawRecipeHaveCount(const LayoutCache* at, float dy) {
    if (!at) return;
    StringLabelList* label = GraphicUtils::drawString(getBaseLayer() + 1, countText(getPossession()),
                                                      at->rect.origin.x, at->rect.origin.y + dy, COLOR_WHITE,
                                                      kAlignLeft, fontOf(at), 0, true);
    // Stored under the recipe key, the same key startCreateItem passes to updateRecipeHaveCount
    // after a craft.
    if (label) setCacheStringLabelList(getRecipeKey(), "cnt_cap", label);
}

void SphereCreateDetailScene::drawRecipeDescription(const LayoutCache* at, float dy) {
    const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(productId());
    if (!sphere) return;
    Rect r = at->rect;
    r.origin.y += dy;
    ExplainView::create(getBaseLayer() + 1, r, SkillUtils::getSphereSkillInfoList(sphere), kAlignLeft,
                        kExplainFontSize);
}

SpriteButton* SphereCreateDetailScene::drawCreateButton(const LayoutCache* at, float dy) {
    SpriteButton* button = SpriteButton::createLargeBtnWithSpriteFrameName(
        getBaseLayer() + 1, at->rect.origin.x, at->rect.origin.y + dy, CREATE_TAG, "btn_middle_label_form.png",
        "btn_middle_label_form.png", 0);
    // The state is set when the button is drawn, from a check for one craft under the current
    // function type.
    if (button) button->setIsEnable(canCreateItemConectStart());
    return button;
}

bool SphereCreateDetailScene::canCreateItemConectStart() {
    return ItemUtils::canCreateItemMultipleMaterialWithFunctionType(getRecipe(), 1,
                                                                    UserState::shared()->getFunctionType());
}

void SphereCreateDetailScene::confirmAnswerYes(int) { startCreateItem(); }

void SphereCreateDetailScene::createCostInfo(int) {
    UserSphereInfoList* spheres = UserSphereInfoList::shared();
    for (const ItemUtils::RecipeMaterial* m : getMaterials()) {
        if (m->getType() != SPHERE_KIND) continue;
        // Held while the store lets them go.
        RefVector<UserSphereInfo> taken;
        // The whole pick is copied before the second loop starts, so removing spheres from the
        // store cannot disturb the list being walked.
        for (UserSphereInfo* s : spheres->getConsumeUserSphere(m->getId(), m->getCount())) taken.pushBack(s);
        for (UserSphereInfo* s : taken) {
            // Each sphere gets its own entry with a count of 1, so a material that takes three
            // spheres adds three entries.
            ItemCreateCostInfoList::shared()->add(s->getUserSphereId(), SPHERE_KIND, 1);
            spheres->decPossessionCnt(s);
        }
    }
}

void SphereCreateDetailScene::updateZod() {
    if (!getRecipe() || getRecipe()->getCosts().empty()) return;
    // The figure shown and checked: every entry, not the first alone.
    const long long zod = static_cast<long long>(getNeedZod()) * _craftedCount;
    // The total is worked out in 64 bits and capped before the cast: 1500 Zod for one craft takes
    // 1500, while a total of 3000000000 would take 2147483647. A total of 0 takes nothing.
    if (zod > 0) UserPointInfoList::shared()->decZod(static_cast<int>(std::min<long long>(zod, 0x7fffffff)));
}

void SphereCreateDetailScene::startCreateItem() {
    RecipeMst* recipe = getRecipe();
    if (!recipe) return;
    const std::string key = getRecipeKey();
    // Must be set before updateZod runs, since the Zod taken is multiplied by it.
    _craftedCount = 1;
    createMaterialInfo(recipe->getRecipeID());
    createCostInfo(recipe->getRecipeID());
    UserSphereInfoList::shared()->incPossessionCntWithSummonerID(productId(),
                                                                 UserState::shared()->GetSummonerIDOfNowFunctionType());
    // The refreshes follow the changes to the sphere store, so they can show the new counts. For
    // the same reason the header and the held Zod are redrawn after updateZod.
    updateRecipeHaveCount(key);
    updateMaterials(key);
    updateZod();
    refreshHeader();
    drawHaveZod(0);
    const LayoutCache* slider = getCacheLayout("slider_area");
    // The animation is offset by half the slider area's height, so a height of 300 gives 150;
    // without that layout entry the offset is 0.
    playCraftAnime("sufia_composition/anime", slider ? slider->rect.size.height / 2 : 0, kCraftSe);
}
