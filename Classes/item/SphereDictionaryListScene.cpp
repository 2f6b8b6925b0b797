/*
 * Builds the dictionary's grid of spheres and describes the dialog that sorts and filters it.
 * createItemList takes the flagged spheres from the master, drops those the filter hides, sorts
 * the rest and keeps them in _entries; drawing, cache keys and touches then use positions in that
 * list. The list and the dialog share SphereDictSortInfo, whose flags are loaded before the list
 * is first built and before a redraw. Whether a sphere is obtained comes from one bit of the
 * switch text, which decides how its cell is drawn, whether a filter hides it and whether its
 * pop-up opens.
 */
#include "item/SphereDictionaryListScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "constants/LayoutPaths.h"
#include "item/ItemDictionaryListScene.h"
#include "item/SphereItemDetailScene.h"
#include "player/SphereSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "rules/DictSortRecords.h"

using namespace engine;

namespace {

// A bit missing from the state counts as off, so an empty filter hides nothing.
bool bitOn(const SortInfoBase::FilterState& filter, int bit) {
    auto it = filter.find(bit);
    return it != filter.end() && it->second;
}

}  // namespace

// Scenes autorelease themselves when built.
SphereDictionaryListScene::SphereDictionaryListScene() {
    setName("SphereDictionaryListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

SphereDictionaryListScene::~SphereDictionaryListScene() = default;

const DictionaryListBaseScene::Row& SphereDictionaryListScene::row() const {
    // Built on the first call and kept, so the reference returned stays valid for later callers.
    static const Row row = ItemDictionaryListScene::itemGridRow(SCENE_ID, "LIBRARY_SPHERE_DICTIONARY_TITLE");
    return row;
}

SortInfoBase* SphereDictionaryListScene::store() const { return SphereDictSortInfo::shared(); }

std::string SphereDictionaryListScene::getEntryKey(int index) const {
    return getItemCacheKey(_entries.at(static_cast<size_t>(index)));
}

// ---------------------------------------------------------------- the list

std::string SphereDictionaryListScene::getDictSwitchText() {
    UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(DICT_SWITCH_ID);
    return info ? info->getValue() : std::string();
}

bool SphereDictionaryListScene::isObtained(const SphereItemMst* sphere, const std::string& switchText) {
    // An empty switch text is answered before any bit is looked up, so without the switch every
    // sphere counts as not obtained. The bit is chosen by the dictionary index, not by the item
    // id.
    return sphere && !switchText.empty() && CommonUtils::getSwitchInfoBitFlag(switchText, sphere->getDictionaryIndex());
}

bool SphereDictionaryListScene::isSphereHidden(const SphereItemMst* sphere, const SortInfoBase::FilterState& filter,
                                               bool obtained) {
    // A bit that is on hides its group rather than selecting it. The counter starts at 0 and
    // rarities at 1, so k = 2 tests rarity 3.
    for (int k = 0; k < 7; ++k)
        if (bitOn(filter, SphereDictSortInfo::getBitRare(k)) && sphere->getRare() == k + 1) return true;
    // Kinds 8, 9 and 12 have no button, so nothing hides them.
    for (int kind : SphereDictSortScene::kindButtons())
        if (bitOn(filter, SphereDictSortInfo::getBitKind(kind)) && sphere->getSphereType() == kind) return true;
    // With both of these bits on nothing would remain, since a sphere is either obtained or not;
    // the dialog lists the two as an exclusive pair.
    if (bitOn(filter, BIT_OBTAINED) && obtained) return true;
    if (bitOn(filter, BIT_NOT_OBTAINED) && !obtained) return true;
    return false;
}

std::vector<SphereItemMst*> SphereDictionaryListScene::filterItemList(const std::vector<SphereItemMst*>& list) const {
    // The filter and the switch text are read once for the whole pass, so the spheres are all
    // judged by the same state.
    const SortInfoBase::FilterState filter = SphereDictSortInfo::shared()->getFilterState();
    const std::string text = getDictSwitchText();
    std::vector<SphereItemMst*> kept;
    for (SphereItemMst* sphere : list)
        if (sphere && !isSphereHidden(sphere, filter, isObtained(sphere, text))) kept.push_back(sphere);
    return kept;
}

int SphereDictionaryListScene::getSortItemValue(int sortState, const SphereItemMst* sphere) {
    if (!sphere) return 0;
    switch (sortState) {
    case 0: return sphere->getDispOrder();
    case 1: return sphere->getSphereType();
    case 2: return sphere->getRare();
    default: return 0;
    }
}

std::vector<SphereItemMst*> SphereDictionaryListScene::sortItemList(const std::vector<SphereItemMst*>& list) const {
    SphereDictSortInfo* sort = SphereDictSortInfo::shared();
    const int state = sort->getSortState();
    const int order = sort->getOrderFlg();
    // An order flag other than 0 or 1 leaves the list in the order it came in.
    if (order != 0 && order != 1) return list;
    std::vector<sphereDictSortStruct> records;
    records.reserve(list.size());
    // The list must hold no null, because the item id is read without a check; filterItemList has
    // already dropped them for createItemList. The value is the sort key of the current state, so
    // under state 2 a sphere of rarity 5 gets 5.
    for (SphereItemMst* sphere : list) records.push_back({getSortItemValue(state, sphere), 0, sphere->getItemID(), sphere});
    // The sort is stable, so records the comparison treats as equal keep their incoming order.
    std::stable_sort(records.begin(), records.end(),
                     order == 1 ? sphereDictSortStruct::desc : sphereDictSortStruct::asc);
    std::vector<SphereItemMst*> sorted;
    sorted.reserve(records.size());
    for (const sphereDictSortStruct& r : records) sorted.push_back(r.sphere);
    return sorted;
}

void SphereDictionaryListScene::createItemList() {
    SphereItemMstList* table = SphereItemMstList::shared();
    std::vector<SphereItemMst*> listed;
    // Only spheres with a dictionary flag other than 0 are listed, whether obtained or not; the
    // obtained state matters later, in the filter and the drawing.
    for (int id : table->getAllKeys()) {
        SphereItemMst* sphere = table->getObject(id);
        if (sphere && sphere->getDictionaryFlag() != 0) listed.push_back(sphere);
    }
    _entries.clear();
    for (SphereItemMst* sphere : sortItemList(filterItemList(listed))) _entries.pushBack(sphere);
}

// ---------------------------------------------------------------- drawing

void SphereDictionaryListScene::drawEntry(int index, const Vec2& at, const std::string& key) {
    SphereItemMst* sphere = _entries.at(static_cast<size_t>(index));
    drawItemCell(index, at, key, sphere, isObtained(sphere, getDictSwitchText()));
}

void SphereDictionaryListScene::redrawItemList(int start) {
    // The flags are loaded again before redrawing, so the list follows the stored settings for
    // this scene.
    store()->getFlgWithSceneID(SCENE_ID);
    redrawList(start);
}

// ---------------------------------------------------------------- stages and touches

void SphereDictionaryListScene::initialize() {
    // This must come before the base class's initialize, so that a list built there is filtered
    // and sorted by this scene's settings.
    store()->getFlgWithSceneID(SCENE_ID);
    DictionaryListBaseScene::initialize();
}

DictSortSceneBase* SphereDictionaryListScene::createDialog() const { return new SphereDictSortScene(); }

SphereItemDetailScene* SphereDictionaryListScene::createSpherePage(int index) const {
    // An index out of range and a sphere not yet obtained both give null, which touchItemThum
    // takes as nothing to open.
    if (index < 0 || index >= static_cast<int>(_entries.size())) return nullptr;
    SphereItemMst* sphere = _entries.at(static_cast<size_t>(index));
    if (!isObtained(sphere, getDictSwitchText())) return nullptr;
    SphereItemDetailScene* page = SphereItemDetailScene::create();
    page->setParam(sphere, DETAIL_LAYER);
    return page;
}

void SphereDictionaryListScene::touchItemThum(int index) {
    // The page is held here until it has been pushed. The sound comes after the null check, so
    // touching a secret cell stays silent.
    RefPtr<SphereItemDetailScene> page(createSpherePage(index));
    if (!page) return;
    playOkSe();
    pushScene(page.get());
}

// ---------------------------------------------------------------- the dialog

const std::vector<int>& SphereDictSortScene::kindButtons() {
    // The order matters: sphereRow pairs each kind with the label at the same position. Kind 10
    // stands at index 7 and so takes the eighth label.
    static const std::vector<int> kinds = {1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14};
    return kinds;
}

SphereDictSortScene::SphereDictSortScene() {
    setName("SphereDictSortScene");
    setMySceneID(SCENE_ID);
}

SortInfoBase* SphereDictSortScene::store() const { return SphereDictSortInfo::shared(); }

const DictSortSceneBase::Row& SphereDictSortScene::row() const { return sphereRow(); }

const DictSortSceneBase::Row& SphereDictSortScene::sphereRow() {
    // The lambda runs once, on first use, and later calls return the same finished row.
    static const Row row = [] {
        Row r;
        r.layouts = {LAYOUT_SORT_FILTER_BASE, LAYOUT_SPHERE_DICT_SORT, LAYOUT_SPHERE_DICT_FILTER};
        r.title = "LIBRARY_SPHERE_DICTIONARY_TITLE";
        r.sorts = {{SORT_TAG_FIRST, 0, "sort_btn_large_label_type.png", "sort_btn_1"},
                   {SORT_TAG_FIRST + 2, 2, "sort_btn_large_label_rare.png", "sort_btn_2"}};
        r.firstDescendingState = NEVER_DESCENDING;
        // Tags, bits and star pictures run together: i = 4 gives tag 10204, the bit isSphereHidden
        // tests for rarity 5, and sort_star_5.png.
        for (int i = 0; i < 5; ++i)
            r.filters.push_back({10200 + i, SphereDictSortInfo::getBitRare(i), "rare_btn", i,
                                 "sort_star_" + std::to_string(i + 1) + ".png", Shape::Middle});
        // There must be one label for each entry of kindButtons, in the same order, because the
        // loop below is bounded by the number of kinds and not by this array.
        const char* const labels[] = {
            "sort_btn_large_label_statusup.png",     "sort_btn_large_label_critical.png",
            "sort_btn_large_label_dropup.png",       "sort_btn_large_label_credit.png",
            "sort_btn_large_label_creditresist.png", "sort_btn_large_label_qbauxiliary.png",
            "sort_btn_large_label_hprecovery.png",   "sort_btn_large_label_damagealleviation.png",
            "sort_btn_large_label_spark.png",        "sort_btn_large_label_damageup.png",
            "sort_btn_large_label_otherwise.png"};
        const std::vector<int>& kinds = kindButtons();
        // The tag comes from the kind's number and the label from its position: kind 13 gets tag
        // 10223 and the label at index 9. The kind tags run from 10211 to 10224, clear of the
        // rarity tags below and the obtained pair at 10250 and 10251.
        for (size_t i = 0; i < kinds.size(); ++i)
            r.filters.push_back({10210 + kinds[i], SphereDictSortInfo::getBitKind(kinds[i]), "type_btn",
                                 static_cast<int>(i), labels[i], Shape::Large, 4});
        r.filters.push_back({10250, SphereDictionaryListScene::BIT_OBTAINED, "obtain_btn", -1,
                             "sort_btn_large_label_gotten.png", Shape::Large});
        r.filters.push_back({10251, SphereDictionaryListScene::BIT_NOT_OBTAINED, "not_obtain_btn", -1,
                             "sort_btn_large_label_notgotten.png", Shape::Large});
        // These are the tags of the two buttons above, not their filter bits, so a change to
        // either tag must be made here too.
        r.exclusivePairs = {{10250, 10251}};
        r.captions = {{"filter_label_rarity.png", "rare_cap"},
                      {"filter_label_spheretype.png", "type_cap"},
                      {"filter_label_gotten.png", "obtain_cap"}};
        return r;
    }();
    return row;
}
