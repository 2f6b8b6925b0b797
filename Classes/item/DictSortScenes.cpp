/*
 * Runs a sort and filter dialog whose differences per dictionary sit in a table, the Row, while
 * the base scene supplies the common dialog behaviour. Stored settings are read through setParam
 * into a working state, the touch and draw methods change and show that state, and
 * pushDecideButton writes it back under the same caller scene id. Each button is tied to its state
 * or bit by a tag, and its place comes from a named layout control, so the layouts must be loaded
 * before anything is drawn. A subclass supplies only the store and the Row.
 */
#include "item/DictSortScenes.h"

#include "core/Touch.h"
#include "player/ArmsSortInfo.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {
constexpr float kTitleX = 57;
constexpr float kTitleY = 175;
constexpr float kSortRowGap = 18;
constexpr float kElementLabelScale = 0.68f;
constexpr const char* kLarge1 = "sort_btn_large1.png";
constexpr const char* kLarge2 = "sort_btn_large2.png";
}  // namespace

// ---------------------------------------------------------------- the dialog core

DictSortSceneBase::DictSortSceneBase() { setFilterSweep(true); }

void DictSortSceneBase::setParam(int firstHiddenLayer, int baseLayer, int sceneId) {
    _callerSceneId = sceneId;
    // The store has to load the caller's settings first, since the getters below read what
    // getFlgWithSceneID selected. An order flag other than 1 counts as ascending.
    SortInfoBase* sort = store();
    sort->getFlgWithSceneID(sceneId);
    setWorkingState(sort->getSelectTab(), sort->getSortState(), sort->getOrderFlg() == 1, sort->getFilterState());
    setHiddenLayers(firstHiddenLayer, baseLayer);
}

void DictSortSceneBase::initialize() {
    // The layouts go in before the base sets up, because buttons and captions find their positions
    // by looking up controls from these files.
    for (const std::string& path : row().layouts) loadLayout(path);
    SortFilterBaseScene::initialize();
}

void DictSortSceneBase::initSubHeader() {
    SortFilterBaseScene::initSubHeader();
    setSubHeader(kTitleX, kTitleY, TextManager::shared()->getText(row().title), true, false, false);
}

// Sets key and direction together. With firstDescendingState 4, choosing state 3 sorts ascending
// and state 4 descending. A state that no button of the row carries changes nothing.
void DictSortSceneBase::chooseSort(int state) {
    for (const SortButton& b : row().sorts) {
        if (b.state != state) continue;
        setSortState(state);
        setDescending(state >= row().firstDescendingState);
        return;
    }
}

void DictSortSceneBase::updateSortBtn() {
    const std::vector<SortButton>& sorts = row().sorts;
    const LayoutCache* grid = getCacheLayout("sort_type_btn");
    for (size_t i = 0; i < sorts.size(); ++i) {
        const SortButton& b = sorts[i];
        Vec2 at;
        if (b.control.empty()) {
            // A missing control skips just this button; the others are still drawn.
            if (!grid) continue;
            const Rect& r = grid->rect;
            at = Vec2(r.origin.x + static_cast<float>(i % 4) * r.size.width,
                      r.origin.y + static_cast<float>(i / 4) * (r.size.height + kSortRowGap));
        } else {
            const LayoutCache* control = getCacheLayout(b.control);
            if (!control) continue;
            at = control->rect.origin;
        }
        setChangeBtn2(at.x, at.y, getSortLayer(), b.tag, checkSortState(b.state), kLarge2, kLarge1, b.label, b.label,
                      1.0f);
    }
    // The order button is refreshed too, since choosing a sort key may have changed the direction.
    changeOrderBtn();
}

Rect DictSortSceneBase::filterButtonRect(const FilterButton& b, const Rect& control) {
    Rect r = control;
    // A negative step means the control belongs to this button alone, so its rectangle is used
    // unmoved.
    if (b.step < 0) return r;
    if (b.columns > 0) {
        // With 4 columns, step 5 moves one width right and one height down.
        r.origin.x += static_cast<float>(b.step % b.columns) * control.size.width;
        r.origin.y += static_cast<float>(b.step / b.columns) * control.size.height;
    } else {
        // With a control 80 wide, step 3 moves 3 * 76 = 228 to the right.
        r.origin.x += static_cast<float>(b.step) * (control.size.width - 4);
    }
    return r;
}

// Tag 0 redraws every filter button, any other value just the button with that tag.
void DictSortSceneBase::updateFilterBtn(int tag) {
    for (const FilterButton& b : row().filters) {
        if (tag != 0 && tag != b.tag) continue;
        const LayoutCache* control = getCacheLayout(b.control);
        if (!control) continue;
        const Rect r = filterButtonRect(b, control->rect);
        const char* base = b.shape == Shape::Square ? "sort_btn_square2.png"
                           : b.shape == Shape::Middle ? "sort_btn_middle2.png"
                                                      : kLarge2;
        const char* on = b.shape == Shape::Square ? "sort_btn_square1.png"
                         : b.shape == Shape::Middle ? "sort_btn_middle1.png"
                                                    : kLarge1;
        // The flag is negated, unlike for the sort buttons: the filter state records what is
        // hidden, so a set bit shows the button as not selected.
        setChangeBtn2(r.origin.x, r.origin.y, getFilterScrollLayer(), b.tag, !checkFilterState(b.bit), base, on,
                      b.label, b.label, b.shape == Shape::Square ? kElementLabelScale : 1.0f);
    }
}

void DictSortSceneBase::resistFilterBtn() {
    clearFilterButtons();
    for (const FilterButton& b : row().filters) registerFilterButton(b.tag, b.bit);
    // Hiding both of a pair at once would empty the list.
    std::map<int, int> partners;
    for (const auto& pair : row().exclusivePairs) {
        // Each pair is entered in both directions, so the partner is found from whichever button
        // is touched. A tag can have one partner; a later pair naming it again would replace the
        // earlier one.
        partners[pair.first] = pair.second;
        partners[pair.second] = pair.first;
    }
    setFilterPartners(partners);
}

void DictSortSceneBase::drawFilterUI() {
    for (const Caption& cap : row().captions) {
        const LayoutCache* at = getCacheLayout(cap.control);
        if (!at) continue;
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(cap.image);
        if (!sprite) continue;
        // Anchored at its top left corner, so the control's origin is where that corner of the
        // picture goes.
        sprite->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(getFilterScrollLayer(), sprite, at->rect.origin.x, at->rect.origin.y,
                                               0);
    }
}

bool DictSortSceneBase::onTouchBegan(Touch* touch, Event* event) {
    SortFilterBaseScene::onTouchBegan(touch, event);
    // The sort buttons answer only on the sort page. The base has already had the touch by then,
    // and the touch is claimed in every case.
    if (!touch || isFilterPage()) return true;
    for (const SortButton& b : row().sorts) {
        if (!isTouchTag(touch, getSortLayer(), b.tag)) continue;
        chooseSort(b.state);
        break;
    }
    updateSortBtn();
    return true;
}

void DictSortSceneBase::pushDecideButton() {
    SortInfoBase* sort = store();
    sort->setSelectTab(isFilterPage());
    // With no sort key chosen, state 0 in ascending order is stored, so the -1 marker never
    // reaches the store.
    if (getSortState() == NO_SORT_KEY) {
        sort->setSortState(0);
        sort->setOrderFlg(0);
    } else {
        sort->setSortState(getSortState());
        sort->setOrderFlg(isDescending() ? 1 : 0);
    }
    sort->setFilterState(getFilterHidden());
    // Comes after all the setters, so that the values filed under the caller's scene id are the
    // new ones.
    sort->setFlgWithSceneID(_callerSceneId);
    SortFilterBaseScene::pushDecideButton();
}

// ---------------------------------------------------------------- the arms dialog

ArmDictSortScene::ArmDictSortScene() {
    setName("ArmDictSortScene");
    setMySceneID(SCENE_ID);
}

SortInfoBase* ArmDictSortScene::store() const { return UserArmsDictSortInfo::shared(); }

const DictSortSceneBase::Row& ArmDictSortScene::row() const { return armsRow(); }

const DictSortSceneBase::Row& ArmDictSortScene::armsRow() {
    // Built on the first call and kept for the life of the program, so the references handed out
    // by row() stay valid.
    static const Row row = [] {
        Row r;
        r.layouts = {"layout/sort/SortFilterBase.csv", "layout/sort/ArmsDictSort.csv", "layout/sort/ArmsDictFilter.csv"};
        r.title = "LIBRARY_ARMS_DICTIONARY_TITLE";
        const char* const labels[8] = {
            "sort_btn_large_label_librarynumber.png", "sort_btn_large_label_hero_rin.png",
            "sort_btn_large_label_rare.png",          "sort_btn_large_label_element.png",
            "sort_btn_large_label_hp.png",            "sort_btn_large_label_attack.png",
            "sort_btn_large_label_defense.png",       "sort_btn_large_label_mdefense.png"};
        // Tags 10100 to 10107 carry states 0 to 7. The threshold of 4 below makes the last four,
        // from hp to mdefense, descending and the first four ascending.
        for (int i = 0; i < 8; ++i) r.sorts.push_back({SORT_TAG_FIRST + i, i, labels[i], ""});
        r.firstDescendingState = 4;
        // Bits start at 1, not 0: elements take 1 to 7 and the rarities below 8 to 12. These bits
        // are what the stored filter state is made of, so renumbering them would change the
        // meaning of saved settings.
        for (int i = 0; i < 7; ++i)
            r.filters.push_back({10200 + i, i + 1, "element_btn", i, "attribute_mark_" + std::to_string(i + 1) + ".png",
                                 Shape::Square});
        for (int i = 0; i < 5; ++i)
            r.filters.push_back(
                {10210 + i, 8 + i, "rare_btn", i, "sort_star_" + std::to_string(i + 1) + ".png", Shape::Middle});
        r.filters.push_back({10269, 32, "hero_btn", -1, "sort_btn_large_label_hero.png", Shape::Large});
        r.filters.push_back({10270, 33, "heroine_btn", -1, "sort_btn_large_label_rin.png", Shape::Large});
        r.filters.push_back({10271, 34, "obtain_btn", -1, "sort_btn_large_label_gotten.png", Shape::Large});
        r.filters.push_back({10272, 35, "not_obtain_btn", -1, "sort_btn_large_label_notgotten.png", Shape::Large});
        // Pairs are given by tag, not by bit, and must match the tags pushed above.
        r.exclusivePairs = {{10269, 10270}, {10271, 10272}};
        r.captions = {{"filter_label_attribute.png", "element_cap"},
                      {"filter_label_rarity.png", "rare_cap"},
                      {"filter_label_hero_rin.png", "hero_heroine_cap"},
                      {"filter_label_gotten.png", "obtain_cap"}};
        return r;
    }();
    return row;
}
