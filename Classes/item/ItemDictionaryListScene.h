#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "item/DictSortScenes.h"
#include "item/DictionaryListBaseScene.h"
#include "master/ItemMst.h"
#include "player/SortInfoBase.h"

// The item dictionary (scene id 7400): the dictionaries' grid over every
// item and element item the masters flag for the dictionary, then every key
// item. A record whose bit is on in its switch (52 items, 56 element items,
// 57 key items) shows its thumbnail and short name and opens its pop-up; the
// others are secret. 40 cells are drawn at opening and after a redraw, then
// 5 a frame.
class ItemDictionaryListScene : public DictionaryListBaseScene {
public:
    static constexpr int SCENE_ID = 7400;
    static constexpr int ITEM_SWITCH_ID = 52;
    static constexpr int ELEMENT_SWITCH_ID = 56;
    static constexpr int IMPORTANT_SWITCH_ID = 57;
    static constexpr int FIRST_DRAW = 40;
    static constexpr int SORT_TAG = 1;
    static constexpr int SORT_USED_TAG = 2;
    static constexpr int REMOVE_TAG = 4;
    static constexpr int DETAIL_LAYER = 73;
    static constexpr int BIT_OBTAINED = 19;
    static constexpr int BIT_NOT_OBTAINED = 20;
    static constexpr const char* LAYOUT_BASE = "layout/duriviz/itemDictListBase.csv";
    static constexpr const char* LAYOUT_LIST = "layout/duriviz/itemDictList.csv";
    static constexpr const char* LAYOUT_THUM = "layout/duriviz/itemDictThum.csv";

    ItemDictionaryListScene();
    ~ItemDictionaryListScene() override;

    // The item and sphere dictionaries' grid.
    static Row itemGridRow(int sceneId, const char* title);

    // --- the list
    // Items, element items, key items; the obtained bits act here.
    void createItemList();
    std::vector<ItemRecordFields*> filterItemList(const std::vector<ItemRecordFields*>& list) const;
    std::vector<ItemRecordFields*> sortItemList(const std::vector<ItemRecordFields*>& list) const;
    // States 0 and 1 the type rank, 2 the rarity, any other 0.
    static int getSortItemValue(int sortState, const ItemBaseMst* record);
    // 1 a key item; 2 to 4 an item of kind 1 to 3; 5 to 7 an element item of
    // kind 1 to 3; 0 anything else.
    static int getSortItemTypeValue(const ItemBaseMst* record);
    // Whether the rarity filter hides the record (key items have none).
    static bool isItemHidden(const ItemBaseMst* record, const SortInfoBase::FilterState& filter);
    // Whether the obtained bits leave the record in the list.
    static bool isKeptByObtained(bool obtained, const SortInfoBase::FilterState& filter);
    // The switch of the record's kind, "" without one.
    static std::string getDictSwitchText(const ItemBaseMst* record);
    static bool isObtained(const ItemBaseMst* record);
    static std::string getItemCacheKey(const ItemBaseMst* record);

    // --- drawing
    void drawItemList(int start, int count) { drawEntries(start, count); }
    void setScrollArea() { sizeScrollArea(); }
    // Reads the stored settings again, then redraws from start.
    void redrawItemList(int start);

    // --- touches
    void touchItemThum(int index);

    // --- the grid's row
    const Row& row() const override;
    SortInfoBase* store() const override;
    int getEntryCount() const override { return static_cast<int>(_entries.size()); }
    std::string getEntryKey(int index) const override;

    void initialize() override;
    const engine::RefVector<ItemRecordFields>& getEntries() const { return _entries; }

protected:
    void buildList() override { createItemList(); }
    void drawEntry(int index, const engine::Vec2& at, const std::string& key) override;
    void touchEntry(int index) override { touchItemThum(index); }
    DictSortSceneBase* createDialog() const override;

private:
    engine::RefVector<ItemRecordFields> _entries;
};

// The item dictionary's dialog (2010): the type and rarity sorts (both
// ascending; the stored default, state 0, has no button), the rarity
// filter and the obtained pair.
class ItemDictSortScene : public DictSortSceneBase {
public:
    static constexpr int SCENE_ID = 2010;
    ItemDictSortScene();
    SortInfoBase* store() const override;
    const Row& row() const override;
    static const Row& itemRow();
};
