/*
 * Supplies the arms side of the scrolling recipe list that CreateListBaseScene runs. The offered
 * recipes are turned into unit status records so that the unit sorting and filtering can work on
 * them, then turned back into the recipes that become the rows. The base draws rows through
 * drawThumbnail and drawRecipeDescription, at times again for rows already on screen, so both
 * consult the UI cache under the recipe id before adding anything. The sort button reflects the
 * settings in UnitStatusSortInfo, and the sort dialog's callback redraws the list.
 */
#include "item/ArmsCreateListScene.h"

#include <set>

#include "base/Log.h"
#include "constants/ColorPalette.h"
#include "item/ArmsCreateDetailScene.h"
#include "master/ArmsMst.h"
#include "master/RecipeMst.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserState.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"
#include "scene/ArmsSortPages.h"
#include "scene/SortFilterBaseScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr int kRareZ = 3;
constexpr int kAlignTopLeft = 1;
constexpr int kAlignRight = 3;
constexpr int kDefaultFontSize = 20;
// One cache key for both faces of the sort button, told apart by the part names "default" and
// "used".
constexpr const char* kSortKey = "sort_filter_btn";

// A layout id above 0 is taken as the font size; a null layout or any other id gives 20.
int fontOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kDefaultFontSize; }

}  // namespace

ArmsCreateListScene::ArmsCreateListScene() {
    setName("ArmsCreateListScene");
    setMySceneID(SCENE_ID);
}

// The sort settings are pointed at this tab and scene before the base class initializes, because
// that call already builds the recipe list and chooses the sort button's face. Set later, the
// first list would follow whatever tab and scene were selected before.
void ArmsCreateListScene::initialize() {
    GameUtils::groupBindCpk("weapon");
    GameUtils::groupBindWait();
    loadSpriteFrame("battle.plist", "battle.png");
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    // Tab 1 serves the heroine's home type, tab 0 the other case.
    sort->setTabNo(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    sort->getFlgWithSceneID(SCENE_ID);
    CreateListBaseScene::initialize();
}

void ArmsCreateListScene::initSubHeader() { setSubHeader(getText("ARMS_CREATE_LIST_TITLE")); }

void ArmsCreateListScene::createRecipeList() {
    const RefVector<RecipeMst> offered = RecipeMstList::shared()->getValidListByTargetType(KIND);
    // A recipe whose product has no arms row is left out (its status record
    // would be built from nothing); said once a recipe.
    static std::set<int> reported;
    // The insert is reached just for a missing arms row, and its second is true for a new id
    // alone. As the set is static, returning to the scene does not log the same recipe again.
    for (const RecipeMst* r : offered)
        if (!ArmsMstList::shared()->getObject(r->getTargetID()) && reported.insert(r->getRecipeID()).second)
            ENGINE_LOGW("ArmsCreateListScene", "recipe %d makes arms %d, which has no arms row: not listed",
                        r->getRecipeID(), r->getTargetID());
    const RefVector<UnitStatusInfo> status =
        SummonerUnitUtils::recipe2UnitStatusList(offered);
    // The filter works on records that are already sorted. Filtered-out recipes get no row, and
    // touchRecipe's index counts positions in this final list.
    const RefVector<UnitStatusInfo> shown = UnitUtils::filterUnitStatusList(UnitUtils::sortUnitStatusList(status));
    RefVector<RecipeMst> recipes;
    for (RecipeMst* r : SummonerUnitUtils::unitStatus2RecipeList(shown)) recipes.pushBack(r);
    setRecipeList(recipes);
}

void ArmsCreateListScene::drawThumbnail(const LayoutCache* at, const Vec2& offset, const RecipeMst* recipe) {
    const ArmsMst* arms = ArmsMstList::shared()->getObject(recipe->getTargetID());
    if (!arms) return;
    const std::string key = std::to_string(recipe->getRecipeID());
    // The marker stored at the end of this method says the recipe's picture is already on the
    // layer; without this test a later pass would stack another on top.
    if (getCacheSprite(key, "thum_rare")) return;
    const Rect& r = at->rect;
    GraphicUtils::drawArmsThumbnail(this, LIST_LAYER, 0, r.origin.x + offset.x, r.origin.y + offset.y, r.size.width,
                                    r.size.height, -1, key, arms);
    GraphicUtils::setRareIcon(this, key, LIST_LAYER, kRareZ, arms->getRare(), r.origin.x + offset.x,
                              r.origin.y + offset.y, r.size.width, r.size.height, true);
    // An invisible sprite that is added to no layer here: its presence in the cache is what
    // counts.
    if (GameSprite* mark = GameSprite::create()) {
        mark->setVisible(false);
        setCacheSprite(key, "thum_rare", mark);
    }
}

void ArmsCreateListScene::drawRecipeDescription(const LayoutCache* at, const Vec2& offset, const RecipeMst* recipe) {
    const ArmsMst* arms = ArmsMstList::shared()->getObject(recipe->getTargetID());
    if (!arms) return;
    const std::string key = std::to_string(recipe->getRecipeID());
    const int size = fontOf(at);
    const float x0 = at->rect.origin.x + offset.x;
    const float line1 = at->rect.origin.y + offset.y;
    // The second line lies one font size plus 6 lower: 26 at the default size of 20.
    const float line2 = line1 + static_cast<float>(size + 6);
    // part is the name a label is cached under, so it must differ from cell to cell. Value boxes
    // are 80 wide and right-aligned: HP spans 40 to 120 and ATK 180 to 260 from the layout's left
    // edge.
    const struct {
        const char* part;
        std::string text;
        float x;
        bool second;
        bool value;
    } cells[] = {{"titleHp", getText("HP2"), 0, false, false},
                 {"titleAtk", getText("ATK"), 140, false, false},
                 {"titleDef", getText("DEF"), 0, true, false},
                 {"titleMdef", getText("MDEF"), 140, true, false},
                 {"valueHp", std::to_string(ArmsGrowMstList::getBaseHp(arms, 1)), 40, false, true},
                 {"valueAtk", std::to_string(ArmsGrowMstList::getBaseAtk(arms, 1)), 180, false, true},
                 {"valueDef", std::to_string(ArmsGrowMstList::getBaseDef(arms, 1)), 40, true, true},
                 {"valueMdef", std::to_string(ArmsGrowMstList::getBaseMdef(arms, 1)), 180, true, true}};
    for (const auto& c : cells) {
        // Checked cell by cell, so a label that could not be made earlier is tried again while
        // existing ones are left alone.
        if (getCacheStringLabelList(key, c.part)) continue;
        const float w = c.value ? VALUE_BOX : at->rect.size.width;
        StringLabelList* label =
            GraphicUtils::drawString(LIST_LAYER, c.text, x0 + c.x, c.second ? line2 : line1, w, at->rect.size.height,
                                     COLOR_WHITE, c.value ? kAlignRight : kAlignTopLeft, size, 0, false, true, 0);
        if (label) setCacheStringLabelList(key, c.part, label);
    }
    if (getCacheSprite(key, "summoner_thum")) return;
    // When no summoner matches, nothing is cached, so a later pass over the row looks again and
    // can add the picture then.
    const UserSummonerInfo* summoner =
        UserSummonerInfoList::shared()->getObject(arms->getSummonerID(), UserState::shared()->getFunctionType());
    if (!summoner) return;
    if (GameSprite* picture =
            GameUtils::createSummonerListThumWithFrame(SummonerUnitUtils::getArmsImageMst(summoner, static_cast<const UserArmsInfo*>(nullptr)))) {
        picture->setPositionUI(x0 + PICTURE_DX, line1 + PICTURE_DY);
        if (GameLayer* list = LayerManager::getInstance()->get(LIST_LAYER)) list->addChild(picture);
        setCacheSprite(key, "summoner_thum", picture);
    }
}

SpriteButton* ArmsCreateListScene::getSortButton(bool used) const {
    return getCacheSpriteButton(kSortKey, used ? "used" : "default");
}

// Two buttons lie on the same spot with tags 1 and 2, and the base class treats a touch on either
// tag as the sort button. They are made on first use and again after redraw has dropped the cache;
// other calls just switch which one shows.
void ArmsCreateListScene::updateSortFilterBtn() {
    SpriteButton* plain = getSortButton(false);
    if (!plain) {
        plain = SpriteButton::createWithSpriteFrameName(BAR_LAYER, SORT_X, SORT_Y, 1, "btn_square_sub1.png",
                                                        "btn_square_sub_label_sortfilter.png", "btn_square_sub2.png",
                                                        "btn_square_sub_label_sortfilter.png");
        if (plain) setCacheSpriteButton(kSortKey, "default", plain);
    }
    SpriteButton* used = getSortButton(true);
    if (!used) {
        used = SpriteButton::createWithSpriteFrameName(BAR_LAYER, SORT_X, SORT_Y, 2, "btn_square_sub_red1.png",
                                                       "btn_square_sub_label_filteruse.png", "btn_square_sub2.png",
                                                       "btn_square_sub_label_filteruse.png");
        if (used) setCacheSpriteButton(kSortKey, "used", used);
    }
    // Drives the two buttons in opposite directions, so with both present exactly one is visible
    // and enabled.
    const bool on = UnitStatusSortInfo::shared()->isFilterUse();
    if (plain) {
        plain->setIsVisible(!on);
        plain->setIsEnable(!on);
    }
    if (used) {
        used->setIsVisible(on);
        used->setIsEnable(on);
    }
}

// Reached from the base class's touch handler, which has already marked the list as covered, so
// pushing the dialog is not taken for leaving.
void ArmsCreateListScene::touchSortFilterBtn() {
    RefPtr<SortFilterBaseScene> dialog(ArmsSortPages::makeCreateSort(2, 4, SCENE_ID));
    if (!dialog) return;
    dialog->setSubheaderString(getText("ARMS_CREATE_LIST_TITLE"));
    // The callback holds a plain this, so the list scene must still exist when the dialog calls
    // it. A full redraw is needed because new settings can reorder or drop rows that are already
    // cached.
    dialog->setCallBackOnDisice([this] { redraw(); });
    pushScene(dialog.get());
    for (int layer = LIST_LAYER; layer <= 4; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
}

// An index outside the current list is ignored. The detail window is given the recipe id, which
// stays right even if the list is later rebuilt in another order.
void ArmsCreateListScene::touchRecipe(int index) {
    if (index < 0 || index >= static_cast<int>(getRecipeList().size())) return;
    auto* detail = new ArmsCreateDetailScene();
    detail->setParam(getRecipeList().at(index)->getRecipeID(), DETAIL_LAYER, SCENE_ID);
    pushScene(detail);
}
