/*
 * Lists the records of three master tables as a grid and supplies the dialog that sorts and
 * filters it. createItemList gathers the records, drops them by the obtained bits and then by
 * rarity, sorts the rest and stores them in _entries; the index given to drawEntry, getEntryKey
 * and touchItemThum is a position in that list. List and dialog share one settings store, which
 * initialize and redrawItemList read anew before the base class goes on. Whether a record is
 * obtained comes from a bit in its kind's switch text and is checked at each drawing and each tap.
 */
#include "item/ItemDictionaryListScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "constants/LayoutPaths.h"
#include "player/ItemSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "rules/DictSortRecords.h"

using namespace engine;

namespace {

bool bitOn(const SortInfoBase::FilterState& filter, int bit) {
    auto it = filter.find(bit);
    return it != filter.end() && it->second;
}

std::string switchText(int group) {
    UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(group);
    // No switch reads as an empty text, which isObtained takes as not obtained.
    return info ? info->getValue() : std::string();
}

int switchOf(const ItemBaseMst* record) {
    switch (record->getItemType()) {
    case ItemBaseMst::ITEM_TYPE_ITEM: return ItemDictionaryListScene::ITEM_SWITCH_ID;
    case ItemBaseMst::ITEM_TYPE_ELEMENT: return ItemDictionaryListScene::ELEMENT_SWITCH_ID;
    case ItemBaseMst::ITEM_TYPE_IMPORTANT: return ItemDictionaryListScene::IMPORTANT_SWITCH_ID;
    // 0 stands for no switch; getDictSwitchText turns it into an empty text.
    default: return 0;
    }
}

// The item fields behind the common interface.
const ItemRecordFields* fieldsOf(const ItemBaseMst* record) { return dynamic_cast<const ItemRecordFields*>(record); }

}  // namespace

// Scenes autorelease themselves when built.
ItemDictionaryListScene::ItemDictionaryListScene() {
    setName("ItemDictionaryListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

ItemDictionaryListScene::~ItemDictionaryListScene() = default;

DictionaryListBaseScene::Row ItemDictionaryListScene::itemGridRow(int sceneId, const char* title) {
    // The secret picture and number plate are in the unit sheet, the item frames in the second.
    return Row{sceneId,     title,       "item",       LAYOUT_BASE,   LAYOUT_LIST,  "item_list_window",
               LAYOUT_THUM, "item_thum_offset", "item_thum_frame", "unit.plist", "unit.png", FIRST_DRAW,
               FIRST_DRAW,  SORT_TAG,    SORT_USED_TAG, true,         REMOVE_TAG,   "itemList",
               nullptr,     false,       "unit2.plist", "unit2.png"};
}

const DictionaryListBaseScene::Row& ItemDictionaryListScene::row() const {
    // Built on the first call and kept, so the returned reference stays valid.
    static const Row row = itemGridRow(SCENE_ID, "LIBRARY_ITEM_DICTIONARY_TITLE");
    return row;
}

SortInfoBase* ItemDictionaryListScene::store() const { return UserItemDictSortInfo::shared(); }

std::string ItemDictionaryListScene::getEntryKey(int index) const {
    return getItemCacheKey(_entries.at(static_cast<size_t>(index)));
}

std::string ItemDictionaryListScene::getItemCacheKey(const ItemBaseMst* record) {
    if (!record) return std::string();
    // The type is part of the key because the records come from separate tables: an item 5 and a
    // key item 5 must not share cached sprites.
    return "item_" + std::to_string(record->getItemType()) + "_" + std::to_string(record->getItemID());
}

// ---------------------------------------------------------------- the list

std::string ItemDictionaryListScene::getDictSwitchText(const ItemBaseMst* record) {
    const int group = record ? switchOf(record) : 0;
    return group ? switchText(group) : std::string();
}

bool ItemDictionaryListScene::isObtained(const ItemBaseMst* record) {
    const ItemRecordFields* fields = fieldsOf(record);
    // A null record or one without the item fields counts as not obtained.
    if (!fields) return false;
    const std::string text = getDictSwitchText(record);
    return !text.empty() && CommonUtils::getSwitchInfoBitFlag(text, fields->getDictionaryIndex());
}

bool ItemDictionaryListScene::isKeptByObtained(bool obtained, const SortInfoBase::FilterState& filter) {
    // The bits hide rather than select: bit 19 on drops obtained records, bit 20 on drops the
    // others, and with both off all stay.
    return obtained ? !bitOn(filter, BIT_OBTAINED) : !bitOn(filter, BIT_NOT_OBTAINED);
}

bool ItemDictionaryListScene::isItemHidden(const ItemBaseMst* record, const SortInfoBase::FilterState& filter) {
    const int rare = record->getRare();
    // Key items have no rarity: no button hides them.
    if (rare < 1) return false;
    // getBitRare is given the rarity counted from 0, so rarity 3 asks for getBitRare(2).
    return bitOn(filter, UserItemDictSortInfo::getBitRare(rare - 1));
}

std::vector<ItemRecordFields*> ItemDictionaryListScene::filterItemList(
    const std::vector<ItemRecordFields*>& list) const {
    const SortInfoBase::FilterState filter = UserItemDictSortInfo::shared()->getFilterState();
    std::vector<ItemRecordFields*> kept;
    for (ItemRecordFields* record : list)
        if (record && !isItemHidden(record, filter)) kept.push_back(record);
    return kept;
}

int ItemDictionaryListScene::getSortItemTypeValue(const ItemBaseMst* record) {
    if (!record) return 0;
    const ItemRecordFields* fields = fieldsOf(record);
    const int kind = fields ? fields->getItemKind() : 0;
    switch (record->getItemType()) {
    case ItemBaseMst::ITEM_TYPE_IMPORTANT: return 1;
    // Kind 2 gives 3 here and 6 for an element item; a kind outside 1 to 3 falls to 0, so the
    // ranges never overlap.
    case ItemBaseMst::ITEM_TYPE_ITEM: return kind >= 1 && kind <= 3 ? 1 + kind : 0;
    case ItemBaseMst::ITEM_TYPE_ELEMENT: return kind >= 1 && kind <= 3 ? 4 + kind : 0;
    default: return 0;
    }
}

int ItemDictionaryListScene::getSortItemValue(int sortState, const ItemBaseMst* record) {
    if (!record) return 0;
    switch (sortState) {
    // The two states differ only in sortItemList, which adds the display order for state 0.
    case 0: case 1: return getSortItemTypeValue(record);
    case 2: return record->getRare();
    default: return 0;
    }
}

std::vector<ItemRecordFields*> ItemDictionaryListScene::sortItemList(const std::vector<ItemRecordFields*>& list) const {
    UserItemDictSortInfo* sort = UserItemDictSortInfo::shared();
    const int state = sort->getSortState();
    const int order = sort->getOrderFlg();
    // Any other order flag leaves the list in the order it came.
    if (order != 0 && order != 1) return list;
    std::vector<itemDictSortStruct> records;
    records.reserve(list.size());
    // Holds the sort value, display order, type rank, ID and record. An item of kind 1, rarity 4,
    // display order 12 and ID 30 gives 2, 12, 2, 30 in state 0 and 4, 0, 2, 30 in state 2. Records
    // must not be null; filterItemList has dropped those.
    for (ItemRecordFields* record : list)
        records.push_back({getSortItemValue(state, record), state == 0 ? record->getDispOrder() : 0,
                           getSortItemTypeValue(record), record->getItemID(), record});
    // Being stable, it leaves records that compare equal in the order they came in.
    std::stable_sort(records.begin(), records.end(), order == 1 ? itemDictSortStruct::desc : itemDictSortStruct::asc);
    std::vector<ItemRecordFields*> sorted;
    sorted.reserve(records.size());
    for (const itemDictSortStruct& r : records) sorted.push_back(static_cast<ItemRecordFields*>(r.item));
    return sorted;
}

void ItemDictionaryListScene::createItemList() {
    const SortInfoBase::FilterState filter = UserItemDictSortInfo::shared()->getFilterState();
    std::vector<ItemRecordFields*> listed;
    auto take = [&](ItemRecordFields* record) {
        if (record && isKeptByObtained(isObtained(record), filter)) listed.push_back(record);
    };
    ItemMstList* items = ItemMstList::shared();
    for (int id : items->getAllKeys()) {
        ItemMst* item = items->getObject(id);
        if (item && item->getDictionaryFlag()) take(item);
    }
    ElementItemMstList* elements = ElementItemMstList::shared();
    for (int id : elements->getAllKeys()) {
        ElementItemMst* item = elements->getObject(id);
        if (item && item->getDictionaryFlag()) take(item);
    }
    // Key items have no dictionary flag: every one is listed.
    ImportantItemMstList* important = ImportantItemMstList::shared();
    for (int id : important->getAllKeys()) take(important->getObject(id));
    _entries.clear();
    // Filtering first spares the sort the hidden records and the nulls it cannot take.
    for (ItemRecordFields* record : sortItemList(filterItemList(listed))) _entries.pushBack(record);
}

// ---------------------------------------------------------------- drawing

void ItemDictionaryListScene::drawEntry(int index, const Vec2& at, const std::string& key) {
    ItemRecordFields* record = _entries.at(static_cast<size_t>(index));
    drawItemCell(index, at, key, record, isObtained(record));
}

void ItemDictionaryListScene::redrawItemList(int start) {
    // Comes before the redraw so that it works from the stored settings.
    store()->getFlgWithSceneID(SCENE_ID);
    redrawList(start);
}

// ---------------------------------------------------------------- stages and touches

void ItemDictionaryListScene::initialize() {
    // createItemList reads its filter, sort state and order from this store, so they are loaded
    // before the base class starts.
    store()->getFlgWithSceneID(SCENE_ID);
    DictionaryListBaseScene::initialize();
}

DictSortSceneBase* ItemDictionaryListScene::createDialog() const { return new ItemDictSortScene(); }

void ItemDictionaryListScene::touchItemThum(int index) {
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    ItemRecordFields* record = _entries.at(static_cast<size_t>(index));
    // The switch is read again: the player may have obtained it meanwhile.
    if (!isObtained(record)) return;
    // Played only past both checks, so a secret cell stays silent.
    playOkSe();
    pushItemDetailScene(DETAIL_LAYER, record);
}

// ---------------------------------------------------------------- the dialog

ItemDictSortScene::ItemDictSortScene() {
    setName("ItemDictSortScene");
    setMySceneID(SCENE_ID);
}

// The store the list scene reads too, which links the dialog to the grid.
SortInfoBase* ItemDictSortScene::store() const { return UserItemDictSortInfo::shared(); }

const DictSortSceneBase::Row& ItemDictSortScene::row() const { return itemRow(); }

const DictSortSceneBase::Row& ItemDictSortScene::itemRow() {
    static const Row row = [] {
        Row r;
        r.layouts = {LAYOUT_SORT_FILTER_BASE, LAYOUT_ITEM_DICT_SORT, LAYOUT_ITEM_DICT_FILTER};
        r.title = "LIBRARY_ITEM_DICTIONARY_TITLE";
        // States 1 and 2 must match the cases in getSortItemValue: type rank, then rarity.
        r.sorts = {{SORT_TAG_FIRST, 1, "sort_btn_large_label_type.png", "sort_btn_1"},
                   {SORT_TAG_FIRST + 1, 2, "sort_btn_large_label_rare.png", "sort_btn_2"}};
        r.firstDescendingState = NEVER_DESCENDING;
        // One button per rarity: i = 2 gives tag 10202, bit 10 and sort_star_3.png, the button for
        // rarity 3.
        for (int i = 0; i < 5; ++i)
            r.filters.push_back(
                {10200 + i, 8 + i, "rare_btn", i, "sort_star_" + std::to_string(i + 1) + ".png", Shape::Middle});
        r.filters.push_back({10210, ItemDictionaryListScene::BIT_OBTAINED, "obtain_btn", -1,
                             "sort_btn_large_label_gotten.png", Shape::Large});
        r.filters.push_back({10211, ItemDictionaryListScene::BIT_NOT_OBTAINED, "not_obtain_btn", -1,
                             "sort_btn_large_label_notgotten.png", Shape::Large});
        // These are button tags, not filter bits, and must match the two entries above.
        r.exclusivePairs = {{10210, 10211}};
        r.captions = {{"filter_label_rarity.png", "rare_cap"}, {"filter_label_gotten.png", "obtain_cap"}};
        return r;
    }();
    return row;
}
