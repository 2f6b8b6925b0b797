/*
 * Fills the sort and filter dialog of the sphere lists from layout controls and carries its
 * choices to and from SphereSortInfo. setParam takes the caller's stored sort, order and filter
 * into the working state of the base class, the draw methods show that state on two-state buttons,
 * and pushDecideButton writes it back under the same scene id. Tags tie together the drawing, the
 * hit tests and the filter keys, so a new filter button needs a place, a label and a registration.
 * The crafting list flag is read while drawing, so it has to be set before the first draw.
 */
#include "item/SphereSortScene.h"

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "player/SphereSortInfo.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {
constexpr float kTitleX = 57;
constexpr float kTitleY = 175;
constexpr const char* kLarge1 = "sort_btn_large1.png";
constexpr const char* kLarge2 = "sort_btn_large2.png";
constexpr const char* kMiddle1 = "sort_btn_middle1.png";
constexpr const char* kMiddle2 = "sort_btn_middle2.png";
constexpr const char* kFavoriteLabel = "sort_btn_large_label_favorite.png";
constexpr const char* kNotFavoriteLabel = "sort_btn_large_label_notfavorite.png";
// Both drawFavorite and resistFilterBtn use these keys; if they differed, a button would show the
// state of another key than the one it is registered for.
constexpr int kFavoriteKey = 23;
constexpr int kNotFavoriteKey = 24;

// Has a case for each entry of buttonTypes(). A type added there without one here would get an
// empty label name.
const char* typeLabel(int type) {
    switch (type) {
    case 1: return "sort_btn_large_label_statusup.png";
    case 2: return "sort_btn_large_label_critical.png";
    case 3: return "sort_btn_large_label_dropup.png";
    case 4: return "sort_btn_large_label_credit.png";
    case 5: return "sort_btn_large_label_creditresist.png";
    case 6: return "sort_btn_large_label_qbauxiliary.png";
    case 7: return "sort_btn_large_label_hprecovery.png";
    case 10: return "sort_btn_large_label_damagealleviation.png";
    case 11: return "sort_btn_large_label_spark.png";
    case 13: return "sort_btn_large_label_damageup.png";
    case 14: return "sort_btn_large_label_otherwise.png";
    default: return "";
    }
}
}  // namespace

// Scenes autorelease themselves when built.
SphereSortScene::SphereSortScene() {
    setName("SphereSortScene");
    setMySceneID(SCENE_ID);
    setFilterSweep(true);
}

// The order decides the place on the grid, since getFilterButtonRect works from the index and not
// from the type. Types 0, 8, 9 and 12 are left out and leave no gap: type 10 directly follows type
// 7.
const std::vector<int>& SphereSortScene::buttonTypes() {
    static const std::vector<int> types = {1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14};
    return types;
}

void SphereSortScene::setParam(int firstLayer, int lastLayer, int callerSceneId) {
    _callerSceneId = callerSceneId;
    _firstLayer = firstLayer;
    _lastLayer = lastLayer;
    SphereSortInfo* sort = SphereSortInfo::shared();
    // Called for its effect: it has to select the caller's settings before the getters below are
    // read.
    sort->getFlgWithSceneID(callerSceneId);
    setWorkingState(sort->getSelectTab(), sort->getSortState(), sort->getOrderFlg() == 1, sort->getFilterState());
    setHiddenLayers(firstLayer, lastLayer);
}

void SphereSortScene::initialize() {
    // The layouts come before the base initialisation, so that their controls can be found by name
    // once drawing starts.
    for (const char* path : {LAYOUT_SORT_FILTER_BASE, LAYOUT_BASE_FILTER_AREA, LAYOUT_SPHERE_SORT, LAYOUT_SPHERE_FILTER})
        loadLayout(path);
    SortFilterBaseScene::initialize();
}

void SphereSortScene::initSubHeader() {
    SortFilterBaseScene::initSubHeader();
    setSubHeader(kTitleX, kTitleY, getSubheaderString(), true, false, false);
}

void SphereSortScene::chooseSort(int state) {
    // The upper bound follows the form: state 2, the favourite sort, is refused while the crafting
    // list flag is set.
    if (state < 0 || state >= sortButtonCount()) return;
    setSortState(state);
    // Choosing a sort sets its default direction again, even if that sort was already active in
    // the other direction.
    setDescending(state != 0);
}

void SphereSortScene::updateSortBtn() {
    static const char* const labels[] = {"sort_btn_large_label_type.png", "sort_btn_large_label_rare.png",
                                         kFavoriteLabel};
    for (int i = 0; i < sortButtonCount(); ++i) {
        // Controls count from 1 and states from 0: state 0 stands at sort_btn_1 under tag 10100.
        // The label array follows the state order, and the crafting form stops before its third
        // entry.
        const LayoutCache* at = getCacheLayout("sort_btn_" + std::to_string(i + 1));
        if (!at) continue;
        setChangeBtn2(at->rect.origin.x, at->rect.origin.y, getSortLayer(), SORT_TAG_FIRST + i, checkSortState(i),
                      kLarge2, kLarge1, labels[i], labels[i], 1.0f);
    }
    changeOrderBtn();
}

float SphereSortScene::areaY(const char* area) const {
    const LayoutCache* control = getCacheLayout(area);
    return control ? control->rect.origin.y : 0;
}

// Button controls are placed relative to their area, and one row of type controls serves for all
// rows. Tag 10220 is type 10 at index 7: 7 % 4 + 1 gives four_btn_4, and 7 / 4 moves it on by one
// button height. On false, rect is left unchanged.
bool SphereSortScene::getFilterButtonRect(int tag, Rect& rect) const {
    std::string name;
    const char* area = nullptr;
    float rowStep = 0;
    if (tag >= RARE_TAG_FIRST && tag < RARE_TAG_FIRST + RARITY_BUTTONS) {
        name = "five_btn_" + std::to_string(tag - RARE_TAG_FIRST + 1);
        area = "rare_area";
    } else if (tag == FAVORITE_TAG || tag == NOT_FAVORITE_TAG) {
        if (_createList) return false;
        name = "two_left_btn_" + std::to_string(tag - FAVORITE_TAG + 1);
        area = "favo_area";
    } else {
        const std::vector<int>& types = buttonTypes();
        int j = 0;
        while (j < static_cast<int>(types.size()) && TYPE_TAG_FIRST + types[static_cast<size_t>(j)] != tag) ++j;
        if (j == static_cast<int>(types.size())) return false;
        name = "four_btn_" + std::to_string(j % TYPES_PER_ROW + 1);
        area = "type_area";
        rowStep = static_cast<float>(j / TYPES_PER_ROW);
    }
    const LayoutCache* control = getCacheLayout(name);
    if (!control) return false;
    rect = control->rect;
    rect.origin.y += areaY(area) + rowStep * control->rect.size.height;
    return true;
}

void SphereSortScene::drawRarity() {
    for (int i = 0; i < RARITY_BUTTONS; ++i) {
        Rect at;
        if (!getFilterButtonRect(RARE_TAG_FIRST + i, at)) continue;
        const std::string label = "sort_star_" + std::to_string(i + 1) + ".png";
        setChangeBtn2(at.origin.x, at.origin.y, getFilterScrollLayer(), RARE_TAG_FIRST + i,
                      checkFilterState(SphereSortInfo::getBitRare(i)), kMiddle2, kMiddle1, label, label, 1.0f);
    }
}

void SphereSortScene::drawTypes() {
    for (int type : buttonTypes()) {
        Rect at;
        if (!getFilterButtonRect(TYPE_TAG_FIRST + type, at)) continue;
        setChangeBtn2(at.origin.x, at.origin.y, getFilterScrollLayer(), TYPE_TAG_FIRST + type,
                      checkFilterState(SphereSortInfo::getBitKind(type)), kLarge2, kLarge1, typeLabel(type),
                      typeLabel(type), 1.0f);
    }
}

void SphereSortScene::drawFavorite(int tag) {
    if (_createList) return;
    for (int button : {FAVORITE_TAG, NOT_FAVORITE_TAG}) {
        if (tag != 0 && tag != button) continue;
        Rect at;
        if (!getFilterButtonRect(button, at)) continue;
        const bool favorite = button == FAVORITE_TAG;
        const char* label = favorite ? kFavoriteLabel : kNotFavoriteLabel;
        setChangeBtn2(at.origin.x, at.origin.y, getFilterScrollLayer(), button,
                      checkFilterState(favorite ? kFavoriteKey : kNotFavoriteKey), kLarge2, kLarge1, label, label,
                      1.0f);
    }
}

// Tag 0 redraws all three groups, another tag its own group. Tags outside the rarity and favourite
// ranges count as types.
void SphereSortScene::updateFilterBtn(int tag) {
    const bool rare = tag >= RARE_TAG_FIRST && tag < RARE_TAG_FIRST + RARITY_BUTTONS;
    const bool favorite = tag == FAVORITE_TAG || tag == NOT_FAVORITE_TAG;
    if (tag == 0 || rare) drawRarity();
    // Passes 0 and not the tag, so both favourite buttons are redrawn: they are partners, and a
    // change to one can alter the other.
    if (tag == 0 || favorite) drawFavorite(0);
    if (tag == 0 || (!rare && !favorite)) drawTypes();
}

void SphereSortScene::resistFilterBtn() {
    // Emptied first, so that a repeated call starts from a clear table.
    clearFilterButtons();
    for (int i = 0; i < RARITY_BUTTONS; ++i) registerFilterButton(RARE_TAG_FIRST + i, SphereSortInfo::getBitRare(i));
    // Covers types 0 to 14, so tags 10210 to 10224, including the four types without a button. The
    // range must stay clear of the favourite tags at 10250.
    for (int i = 0; i < TYPE_KEYS; ++i) registerFilterButton(TYPE_TAG_FIRST + i, SphereSortInfo::getBitKind(i));
    registerFilterButton(FAVORITE_TAG, kFavoriteKey);
    registerFilterButton(NOT_FAVORITE_TAG, kNotFavoriteKey);
    setFilterPartners({{FAVORITE_TAG, NOT_FAVORITE_TAG}, {NOT_FAVORITE_TAG, FAVORITE_TAG}});
}

void SphereSortScene::drawCaption(const std::string& image, const std::string& prefix, const char* area) {
    const LayoutCache* cap = getCacheLayout(prefix + "_cap");
    if (!cap) return;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(image);
    if (!sprite) return;
    sprite->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addSprite(getFilterScrollLayer(), sprite, cap->rect.origin.x,
                                           cap->rect.origin.y + areaY(area), 0);
}

void SphereSortScene::drawFilterUI() {
    drawCaption("filter_label_rarity.png", "five", "rare_area");
    drawCaption("filter_label_spheretype.png", "four", "type_area");
    if (!_createList) drawCaption("filter_label_favorite.png", "two_left", "favo_area");
}

bool SphereSortScene::onTouchBegan(Touch* touch, Event* event) {
    SortFilterBaseScene::onTouchBegan(touch, event);
    // The sort buttons are tested on the sort page alone; on the filter page the base call above
    // is all that handles the touch.
    if (!touch || isFilterPage()) return true;
    for (int i = 0; i < sortButtonCount(); ++i) {
        if (isTouchTag(touch, getSortLayer(), SORT_TAG_FIRST + i)) {
            chooseSort(i);
            updateSortBtn();
            break;
        }
    }
    return true;
}

void SphereSortScene::pushDecideButton() {
    SphereSortInfo* sort = SphereSortInfo::shared();
    sort->setSelectTab(isFilterPage());
    // Without a chosen sort, state 0 in ascending order is stored, so that NO_SORT_KEY isn't
    // written to the settings.
    if (getSortState() == NO_SORT_KEY) {
        sort->setSortState(0);
        sort->setOrderFlg(0);
    } else {
        sort->setSortState(getSortState());
        sort->setOrderFlg(isDescending() ? 1 : 0);
    }
    sort->setFilterState(getFilterHidden());
    // Comes after the setters, since it files the values they have just set under the caller's id,
    // and before the base carries on with its own part of deciding.
    sort->setFlgWithSceneID(_callerSceneId);
    SortFilterBaseScene::pushDecideButton();
}
