/*
 * Builds the unit library's grid and describes its sort and filter dialog. createUnitDictList
 * collects the units flagged for the library, filters and sorts them into _entries, and drawing,
 * cache keys and touches then address a unit by its index there. List and dialog meet in the
 * shared UserUnitDictSortInfo, from which the list reads the sort state, order and filter bits.
 * Whether the player has obtained a unit is read from one switch text, which decides between
 * thumbnail and secret picture and whether a touch opens a page.
 */
#include "item/UnitDictionaryListScene.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "item/UnitDescriptionScene.h"
#include "player/UnitSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitDictionary.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr int kIconZ = 100;
const char* const kStatusNames[4] = {"sort_hp", "sort_atk", "sort_def", "sort_mdef"};

// A bit missing from the filter state counts as off.
bool bitOn(const SortInfoBase::FilterState& filter, int bit) {
    auto it = filter.find(bit);
    return it != filter.end() && it->second;
}

// The numbers follow kStatusNames, and sort states 4 to 7 minus 4, so the three orders must change
// together. Anything outside 0 to 2 yields the last status.
int statusValue(const UnitMst* unit, int which) {
    switch (which) {
    case 0: return unit->getHpMax();
    case 1: return unit->getAtkMax();
    case 2: return unit->getDefMax();
    default: return unit->getMdefMax();
    }
}

}  // namespace

// ---------------------------------------------------------------- the list screen

// Scenes autorelease themselves when built.
UnitDictionaryListScene::UnitDictionaryListScene() {
    setName("UnitDictionaryListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    UserUnitDictionaryList* images = UserUnitDictionaryList::shared();
    images->unitImgTypeLoad();
    images->unitCacheClearOff();
}

UnitDictionaryListScene::~UnitDictionaryListScene() = default;

DictionaryListBaseScene::Row UnitDictionaryListScene::unitGridRow(int sceneId, const char* title,
                                                                  const char* archiveGroup,
                                                                  const char* windowPicture) {
    // The values are matched by position, so their order must follow Row's fields. Only the scene
    // id, title, archive group and window picture differ between callers.
    return Row{sceneId,     title,       archiveGroup,      LAYOUT_BASE,  LAYOUT_LIST,      "unit_list_window",
               LAYOUT_THUM, "unit_thum_offset", "unit_thum_frame", "unit.plist", "unit.png", FIRST_DRAW,
               REDRAW_FIRST, SORT_TAG,  SORT_USED_TAG,     false,        REMOVE_TAG,       "unitDictList",
               windowPicture, true};
}

const DictionaryListBaseScene::Row& UnitDictionaryListScene::row() const {
    // The unit image is the picture over the cell's base.
    static const Row row = unitGridRow(SCENE_ID, "LIBRARY_UNIT_DICTIONARY_TITLE", "unit", "thum");
    return row;
}

SortInfoBase* UnitDictionaryListScene::store() const { return UserUnitDictSortInfo::shared(); }

std::string UnitDictionaryListScene::getEntryKey(int index) const {
    return getUnitCacheKey(_entries.at(static_cast<size_t>(index)));
}

// Unit 305 gives "unit305"; no unit gives an empty key.
std::string UnitDictionaryListScene::getUnitCacheKey(const UnitMst* unit) {
    return unit ? "unit" + std::to_string(unit->getUnitID()) : std::string();
}

// Without a switch entry the text is empty, and isObtained then answers no for all units.
std::string UnitDictionaryListScene::getDictSwitchText() {
    UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(DICT_SWITCH_ID);
    return info ? info->getValue() : std::string();
}

bool UnitDictionaryListScene::isObtained(const UnitMst* unit, const std::string& switchText) {
    // The order of the tests matters: the unit is checked before its bit is read, and an empty
    // text is not searched at all.
    return unit && !switchText.empty() && CommonUtils::getSwitchInfoBitFlag(switchText, unit->getDictionaryBit());
}

// Values other than 1 and 2 share bit 29, so a unit always falls under one of the three boxes.
int UnitDictionaryListScene::sexFilterBit(int sex) {
    if (sex == 1) return 27;
    if (sex == 2) return 28;
    return 29;
}

// A set bit hides the units that match it, and one match in any group is enough. With no bits set
// nothing is hidden.
bool UnitDictionaryListScene::isUnitHidden(const UnitMst* unit, const SortInfoBase::FilterState& filter,
                                           bool obtained) {
    for (int k = 0; k < 8; ++k) {
        // Positions 0 to 5 stand for elements 1 to 6, position 6 for element 0 and position 7 for
        // element 8.
        const int element = k == 6 ? 0 : k + 1;
        if (bitOn(filter, UserUnitDictSortInfo::getBitElem(k)) && unit->getElement() == element) return true;
    }
    for (int l = 0; l < 7; ++l)
        if (bitOn(filter, UserUnitDictSortInfo::getBitRare(l)) && unit->getRare() == l + 1) return true;
    // Pairs of filter bit and unit kind. They do not run in step: bit 14 hides kind 2 and bit 15
    // kind 1.
    static const int kKindBits[4][2] = {{13, 0}, {14, 2}, {15, 1}, {16, 3}};
    for (const auto& pair : kKindBits)
        if (bitOn(filter, pair[0]) && unit->getKind() == pair[1]) return true;
    if (bitOn(filter, sexFilterBit(unit->getSex()))) return true;
    if (bitOn(filter, BIT_OBTAINED) && obtained) return true;
    // With this bit and the one above both set, no unit would be left; the dialog lists its two
    // obtained boxes as an exclusive pair.
    if (bitOn(filter, BIT_NOT_OBTAINED) && !obtained) return true;
    return false;
}

std::vector<UnitMst*> UnitDictionaryListScene::filterUnitList(const std::vector<UnitMst*>& list) const {
    // The filter and the switch text are fetched once and used for the whole list, so all units
    // are judged by the same state.
    const SortInfoBase::FilterState filter = UserUnitDictSortInfo::shared()->getFilterState();
    const std::string switchText = getDictSwitchText();
    std::vector<UnitMst*> kept;
    for (UnitMst* unit : list)
        if (unit && !isUnitHidden(unit, filter, isObtained(unit, switchText))) kept.push_back(unit);
    return kept;
}

// Turns the sort state into one number per unit, so that a single comparison serves all states. An
// unknown state gives 0 for all units.
int UnitDictionaryListScene::getSortUnitValue(int sortState, const UnitMst* unit) {
    if (!unit) return 0;
    switch (sortState) {
    case 0: return unit->getDispOrder();
    // Dropping the last digit gives units whose ids differ only there the same value: 1234 and
    // 1237 both become 123.
    case 1: return unit->getUnitID() / 10;
    case 2: return unit->getRare();
    // Element 0 counts as 7, so in rising order it comes after 1 to 6 instead of first.
    case 3: return unit->getElement() == 0 ? 7 : unit->getElement();
    case 4: case 5: case 6: case 7: return statusValue(unit, sortState - 4);
    default: return 0;
    }
}

std::vector<UnitMst*> UnitDictionaryListScene::sortUnitList(const std::vector<UnitMst*>& list) const {
    UserUnitDictSortInfo* sort = UserUnitDictSortInfo::shared();
    const int state = sort->getSortState();
    const int order = sort->getOrderFlg();
    // Any order flag but 0 or 1 leaves the list as it came in.
    if (order != 0 && order != 1) return list;
    std::vector<unitDictSortStruct> records;
    records.reserve(list.size());
    // The value is computed once per unit, not at each comparison; display order and dictionary
    // bit travel along in the record.
    for (UnitMst* unit : list)
        records.push_back({getSortUnitValue(state, unit), unit->getDispOrder(), unit->getDictionaryBit(), unit});
    // 1 sorts with desc, 0 with asc. The sort is stable, so records the comparison holds equal
    // keep their incoming order in both directions.
    std::stable_sort(records.begin(), records.end(), order == 1 ? unitDictSortStruct::desc : unitDictSortStruct::asc);
    std::vector<UnitMst*> sorted;
    sorted.reserve(records.size());
    for (const unitDictSortStruct& r : records) sorted.push_back(r.unit);
    return sorted;
}

void UnitDictionaryListScene::createUnitDictList() {
    UnitMstList* units = UnitMstList::shared();
    std::vector<UnitMst*> listed;
    for (int id : units->getAllKeys()) {
        UnitMst* unit = units->getObject(id);
        // A dictionary flag of 0 keeps a unit out of the library altogether, whatever the filter
        // says.
        if (unit && unit->getDictionaryFlag() != 0) listed.push_back(unit);
    }
    _entries.clear();
    // Filtering comes first, so only the units that stay are sorted. Indexes handed out before
    // this refill may now mean another unit.
    for (UnitMst* unit : sortUnitList(filterUnitList(listed))) _entries.pushBack(unit);
}

// ---------------------------------------------------------------- drawing

void UnitDictionaryListScene::drawEntry(int index, const Vec2& at, const std::string& key) {
    UnitMst* unit = _entries.at(static_cast<size_t>(index));
    const int sortState = UserUnitDictSortInfo::shared()->getSortState();
    const Rect frame = frameRect();
    // Decides which picture the cell gets, and is also needed below for the rarity icon and the
    // status labels.
    const bool obtained = isObtained(unit, getDictSwitchText());
    if (obtained) {
        // The tag carries the entry's index, so cells have distinct tags counted up from
        // THUMB_TAG.
        GraphicUtils::SpriteList thumb =
            GraphicUtils::drawUnitThumbnail(this, LIST_LAYER, at.x, at.y, THUMB_TAG + index, key, unit);
        // The unit image is the picture over the cell's base.
        if (thumb.size() >= 2 && thumb[1] && !getCacheSprite(key, "thum")) setCacheSprite(key, "thum", thumb[1]);
    } else {
        GraphicUtils::drawSecretThumbnail(this, LIST_LAYER, at.x, at.y, -1, -1, 0, key, 0);
    }
    // The last argument is true only when the list is sorted by rarity and the unit is obtained.
    GraphicUtils::setRareIcon(this, key, LIST_LAYER, kIconZ, unit->getRare(), at.x, at.y, frame.size.width,
                              frame.size.height, sortState == 2 && obtained);
    // At most one of the four labels gets a true flag: sort state 5 picks s = 1, "sort_atk". For a
    // unit not yet obtained all four are false.
    for (int s = 0; s < 4; ++s)
        drawStatusLabel(key, kStatusNames[s], statusValue(unit, s), at.x + frame.size.width / 2,
                        at.y + frame.size.height, obtained && sortState == 4 + s);
    // The number plate covers states 0, 1 and 3, those without an icon or status label of their
    // own, and does not depend on the unit being obtained.
    drawNumberPlate(key, unit->getDispOrder(), at, sortState == 0 || sortState == 1 || sortState == 3);
}

// ---------------------------------------------------------------- touches

DictSortSceneBase* UnitDictionaryListScene::createDialog() const { return new UnitDictSortScene(); }

// Gives null for an index outside the list or a unit not obtained, so the caller must check before
// using the page.
UnitDescriptionScene* UnitDictionaryListScene::createUnitPage(int index) const {
    if (index < 0 || index >= static_cast<int>(_entries.size())) return nullptr;
    UnitMst* unit = _entries.at(static_cast<size_t>(index));
    // The switch is read again: the player may have obtained the unit meanwhile.
    if (!isObtained(unit, getDictSwitchText())) return nullptr;
    auto* page = new UnitDescriptionScene();
    // The page receives the whole list as filtered and sorted here, along with the unit to start
    // from.
    page->setParams(_entries, unit);
    page->setUseLayer(PAGE_LAYER);
    return page;
}

void UnitDictionaryListScene::touchUnitThum(int index) {
    // Holds a reference to the new page until it has been pushed. A null page ends the touch
    // without a sound.
    RefPtr<UnitDescriptionScene> page(createUnitPage(index));
    if (!page) return;
    playOkSe();
    pushScene(page.get(), true);
}

// ---------------------------------------------------------------- the dialog

UnitDictSortScene::UnitDictSortScene() {
    setName("UnitDictSortScene");
    setMySceneID(SCENE_ID);
}

SortInfoBase* UnitDictSortScene::store() const { return UserUnitDictSortInfo::shared(); }

const DictSortSceneBase::Row& UnitDictSortScene::row() const { return unitRow(); }

const DictSortSceneBase::Row& UnitDictSortScene::unitRow() {
    // Filled once, on the first call, and the same row is returned from then on.
    static const Row row = [] {
        Row r;
        r.layouts = {LAYOUT_SORT_FILTER_BASE, LAYOUT_UNIT_DICT_SORT, LAYOUT_UNIT_DICT_FILTER};
        r.title = "LIBRARY_UNIT_DICTIONARY_TITLE";
        const char* const labels[SORT_COUNT] = {
            "sort_btn_large_label_librarynumber.png", "sort_btn_large_label_evo.png",
            "sort_btn_large_label_rare.png",          "sort_btn_large_label_element.png",
            "sort_btn_large_label_hp.png",            "sort_btn_large_label_attack.png",
            "sort_btn_large_label_defense.png",       "sort_btn_large_label_mdefense.png"};
        // The position in the labels is also the sort state, so their order must match the cases
        // in getSortUnitValue: 0 is the library number, 4 to 7 the four statuses.
        for (int i = 0; i < SORT_COUNT; ++i) r.sorts.push_back({SORT_TAG_FIRST + i, i, labels[i], ""});
        // State 4 is the first status value, which puts the boundary between number, evolution,
        // rarity and element on one side and the statuses on the other.
        r.firstDescendingState = 4;
        // A filter entry begins with its tag and then its bit. These seven take tags 10200 to
        // 10206 and bits 1 to 7; the fourth value is the loop index here and -1 for the single
        // buttons further down.
        for (int i = 0; i < 7; ++i)
            r.filters.push_back({10200 + i, i + 1, "element_btn", i, "attribute_mark_" + std::to_string(i + 1) + ".png",
                                 Shape::Square});
        // Bits 8 to 12, directly after the elements and before 13. The bits share one filter
        // state, so two boxes must not use the same one.
        for (int i = 0; i < 5; ++i)
            r.filters.push_back(
                {10210 + i, 8 + i, "rare_btn", i, "sort_star_" + std::to_string(i + 1) + ".png", Shape::Middle});
        // Bits 13 to 16 are those in isUnitHidden's kind table, so the boxes from here on stand
        // for kinds 0, 2, 1 and 3.
        r.filters.push_back({10240, 13, "general_btn", -1, "sort_btn_large_label_common.png", Shape::Large});
        r.filters.push_back({10241, 14, "evo_btn", -1, "sort_btn_large_label_evo.png", Shape::Large});
        r.filters.push_back({10242, 15, "reinforce_btn", -1, "sort_btn_large_label_powerup.png", Shape::Large});
        r.filters.push_back({10243, 16, "sell_btn", -1, "sort_btn_large_label_sale.png", Shape::Large});
        // Bits 27 to 29 are the results of sexFilterBit: "sex_0_btn" goes with value 1,
        // "sex_1_btn" with 2 and "sex_2_btn" with the rest.
        r.filters.push_back({10220, 27, "sex_0_btn", -1, "sort_btn_large_label_male.png", Shape::Large});
        r.filters.push_back({10221, 28, "sex_1_btn", -1, "sort_btn_large_label_female.png", Shape::Large});
        r.filters.push_back({10222, 29, "sex_2_btn", -1, "sort_btn_large_label_otherwise.png", Shape::Large});
        r.filters.push_back({10269, 43, "obtain_btn", -1, "sort_btn_large_label_gotten.png", Shape::Large});
        r.filters.push_back({10270, 44, "not_obtain_btn", -1, "sort_btn_large_label_notgotten.png", Shape::Large});
        // The pair is given by the boxes' tags, not by their bits 43 and 44.
        r.exclusivePairs = {{10269, 10270}};
        r.captions = {{"filter_label_attribute.png", "element_cap"},
                      {"filter_label_rarity.png", "rare_cap"},
                      {"filter_label_unit_type.png", "type_cap"},
                      {"filter_label_sex.png", "sex_cap"},
                      {"filter_label_gotten.png", "obtain_cap"}};
        return r;
    }();
    return row;
}
