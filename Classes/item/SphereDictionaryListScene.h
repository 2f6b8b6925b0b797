#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "item/DictSortScenes.h"
#include "item/DictionaryListBaseScene.h"
#include "master/ItemMst.h"
#include "player/SortInfoBase.h"

class SphereItemDetailScene;

// The sphere dictionary (scene id 7420): the item dictionary's grid over
// every sphere the master flags for the dictionary. A sphere whose bit is on
// in switch 55 shows its thumbnail and short name and opens its pop-up; the
// others are secret.
class SphereDictionaryListScene : public DictionaryListBaseScene {
public:
    static constexpr int SCENE_ID = 7420;
    static constexpr int DICT_SWITCH_ID = 55;
    static constexpr int DETAIL_LAYER = 73;
    static constexpr int BIT_OBTAINED = 29;
    static constexpr int BIT_NOT_OBTAINED = 30;

    SphereDictionaryListScene();
    ~SphereDictionaryListScene() override;

    // --- the list
    void createItemList();
    std::vector<SphereItemMst*> filterItemList(const std::vector<SphereItemMst*>& list) const;
    std::vector<SphereItemMst*> sortItemList(const std::vector<SphereItemMst*>& list) const;
    // State 0 the display order, 1 the kind, 2 the rarity, any other 0.
    static int getSortItemValue(int sortState, const SphereItemMst* sphere);
    // Rarities 1 to 7 by bits 16 to 22, kinds 1 to 7, 10, 11, 13 and 14 by
    // the bit of their number, obtained by 29 and the others by 30.
    static bool isSphereHidden(const SphereItemMst* sphere, const SortInfoBase::FilterState& filter, bool obtained);
    // The state text of switch 55, "" without one.
    static std::string getDictSwitchText();
    static bool isObtained(const SphereItemMst* sphere, const std::string& switchText);
    static std::string getItemCacheKey(const SphereItemMst* sphere) {
        return "item_" + std::to_string(sphere->getItemID());
    }

    // --- drawing
    void drawItemList(int start, int count) { drawEntries(start, count); }
    void setScrollArea() { sizeScrollArea(); }
    void redrawItemList(int start);

    // --- touches
    // An obtained sphere's pop-up; null for a secret one.
    SphereItemDetailScene* createSpherePage(int index) const;
    void touchItemThum(int index);

    // --- the grid's row
    const Row& row() const override;
    SortInfoBase* store() const override;
    int getEntryCount() const override { return static_cast<int>(_entries.size()); }
    std::string getEntryKey(int index) const override;

    void initialize() override;
    const engine::RefVector<SphereItemMst>& getEntries() const { return _entries; }

protected:
    void buildList() override { createItemList(); }
    void drawEntry(int index, const engine::Vec2& at, const std::string& key) override;
    void touchEntry(int index) override { touchItemThum(index); }
    DictSortSceneBase* createDialog() const override;

private:
    engine::RefVector<SphereItemMst> _entries;
};

// The sphere dictionary's dialog (7435): the type and rarity sorts (both
// ascending), the rarity filter of five buttons, eleven kind buttons and the
// obtained pair.
class SphereDictSortScene : public DictSortSceneBase {
public:
    static constexpr int SCENE_ID = 7435;
    // The kinds with a button, in button order.
    static const std::vector<int>& kindButtons();
    SphereDictSortScene();
    SortInfoBase* store() const override;
    const Row& row() const override;
    static const Row& sphereRow();
};
