#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "item/DictSortScenes.h"
#include "item/DictionaryListBaseScene.h"
#include "master/UnitMst.h"
#include "player/SortInfoBase.h"
#include "rules/DictSortRecords.h"

class UnitDescriptionScene;

// The unit dictionary (scene id 7300): a five-column grid of every unit the
// master flags for the dictionary, filtered and sorted by the dialog's
// settings. Units whose bit is on in switch 50 show their thumbnail and open
// their page; the others are secret and take no touch. 45 cells are drawn at
// opening (30 after a redraw), then 5 a frame; only the unit images of a
// window of 30 entries around the scroll position are visible.
class UnitDictionaryListScene : public DictionaryListBaseScene {
public:
    static constexpr int SCENE_ID = 7300;
    static constexpr int DICT_SWITCH_ID = 50;
    static constexpr int FIRST_DRAW = 45;
    static constexpr int REDRAW_FIRST = 30;
    static constexpr int SORT_TAG = 1001;
    static constexpr int SORT_USED_TAG = 1002;
    static constexpr int REMOVE_TAG = 101;
    static constexpr int BIT_OBTAINED = 43;
    static constexpr int BIT_NOT_OBTAINED = 44;
    static constexpr const char* LAYOUT_BASE = "layout/duriviz/unitDictListBase.csv";
    static constexpr const char* LAYOUT_LIST = "layout/duriviz/unitDictList.csv";
    static constexpr const char* LAYOUT_THUM = "layout/duriviz/unitDictThum.csv";

    UnitDictionaryListScene();
    ~UnitDictionaryListScene() override;

    // The unit and arms dictionaries' grid with the title, group and the
    // settings' scene id given.
    static Row unitGridRow(int sceneId, const char* title, const char* archiveGroup, const char* windowPicture);

    // --- the list
    void createUnitDictList();
    std::vector<UnitMst*> filterUnitList(const std::vector<UnitMst*>& list) const;
    std::vector<UnitMst*> sortUnitList(const std::vector<UnitMst*>& list) const;
    static int getSortUnitValue(int sortState, const UnitMst* unit);
    // Whether the filter map hides the unit; obtained as switch 50 says.
    static bool isUnitHidden(const UnitMst* unit, const SortInfoBase::FilterState& filter, bool obtained);
    // Sex 1 bit 27, sex 2 bit 28, every other value bit 29.
    static int sexFilterBit(int sex);
    // The state text of switch 50, "" without one.
    static std::string getDictSwitchText();
    static bool isObtained(const UnitMst* unit, const std::string& switchText);
    static std::string getUnitCacheKey(const UnitMst* unit);

    // --- drawing
    void drawUnitDictionary(int start, int count) { drawEntries(start, count); }
    void redrawUnitList() { redrawList(0); }

    // --- touches
    // An obtained entry's page over the whole list, secret entries
    // included, at use layer 5; null for a secret entry.
    UnitDescriptionScene* createUnitPage(int index) const;
    // An obtained entry pushes its page with the fade.
    void touchUnitThum(int index);

    // --- the grid's row
    const Row& row() const override;
    SortInfoBase* store() const override;
    int getEntryCount() const override { return static_cast<int>(_entries.size()); }
    std::string getEntryKey(int index) const override;

    const engine::RefVector<UnitMst>& getEntries() const { return _entries; }

protected:
    void buildList() override { createUnitDictList(); }
    void drawEntry(int index, const engine::Vec2& at, const std::string& key) override;
    void touchEntry(int index) override { touchUnitThum(index); }
    DictSortSceneBase* createDialog() const override;

private:
    engine::RefVector<UnitMst> _entries;
};

// The unit dictionary's sort and filter dialog (scene id 2010), a row of the
// dictionaries' dialog: eight sorts (the four status sorts descending, the
// others ascending) and the element, rarity, kind, sex and obtained filters,
// the last two excluding each other.
class UnitDictSortScene : public DictSortSceneBase {
public:
    static constexpr int SCENE_ID = 2010;
    static constexpr int SORT_COUNT = 8;

    UnitDictSortScene();
    SortInfoBase* store() const override;
    const Row& row() const override;
    static const Row& unitRow();
};
