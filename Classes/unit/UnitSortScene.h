#pragma once
#include <map>
#include <string>
#include <vector>

#include "scene/SortFilterBaseScene.h"

// The dialog (scene id 2010) in which the player chooses how unit lists are
// ordered and which units they hide, for one parent screen. It edits a copy
// of UnitStatusSortInfo's settings and writes them back, and stores them
// for the parent, whichever way it closes. In summon mode (the unit shop's
// list) it offers fewer keys and the obtained filter instead of the party
// and favourite ones. A filter number set "on" hides its units.
class UnitSortScene : public SortFilterBaseScene {
public:
    static constexpr int SCENE_ID = 2010;
    static constexpr int SORT_TAG_BASE = 10100;
    static constexpr int SORT_STATE_DEFAULT = 13;
    static constexpr float SORT_ROW_GAP = 18;
    static constexpr const char* LAYOUT_BASE = "layout/sort/SortFilterBase.csv";
    static constexpr const char* LAYOUT_AREA = "layout/sort/BaseFilterArea.csv";
    static constexpr const char* LAYOUT_SORT = "layout/sort/UnitSort.csv";
    static constexpr const char* LAYOUT_FILTER = "layout/sort/UnitFilter.csv";
    static constexpr const char* LAYOUT_SUMMON_FILTER = "layout/sort/UnitSummonFilter.csv";

    enum Mode { MODE_NORMAL = 1, MODE_SUMMON = 2, MODE_BOTH = 3 };
    // One filter group: where it sits, its header, its buttons (tag, filter
    // number, label), whether its two buttons exclude each other, in which
    // mode it is shown and with which row layout.
    struct FilterGroup {
        const char* area;
        const char* header;
        std::vector<int> tags;
        std::vector<int> numbers;
        std::vector<const char*> labels;
        const char* onImage;   // lit: the number is off
        const char* offImage;  // shown over it while the number is on
        float labelScale;
        bool paired;
        int mode;
        const char* rowLayout;        // normal mode
        const char* summonRowLayout;  // summon mode
        std::vector<const char*> controls;
        int perRow;
    };
    // Every group of both modes, in the order they are drawn.
    static const std::vector<FilterGroup>& filterGroups();
    // The sort states offered, in button order.
    static std::vector<int> sortKeys(bool summonMode);
    // Ascending (0) for the element and the list's own order, else descending.
    static int orderForKey(int sortState) { return sortState == 0 || sortState == SORT_STATE_DEFAULT ? 0 : 1; }
    static std::string labelForKey(int sortState);

    UnitSortScene();

    void setSummonMode(bool on) { _summonMode = on; }
    bool isSummonMode() const { return _summonMode; }
    int getParentSceneId() const { return _parentSceneId; }
    const std::vector<int>& getSortKeyList() const { return _sortKeys; }
    int getLastToggledTag() const { return _lastToggledTag; }
    const std::string& getSubHeaderText() const { return getSubheaderString(); }
    // The group of a filter button, null for another tag.
    const FilterGroup* groupOfTag(int tag) const;
    // A filter button's tap: toggled, then its partner switched off again
    // when both halves of a pair would hide units.
    void toggleFilterButton(int tag);
    // The sort key at a button position becomes the key, with its order.
    void chooseSortKey(int position);
    // Where a filter button sits (UI); false when its controls are missing.
    bool getFilterButtonRect(int tag, engine::Rect& rect) const;

    // --- the base's operations
    void setParam(int firstLayer, int endLayer, int parentSceneId) override;
    void pushDecideButton() override;
    void updateSortBtn() override;
    void updateFilterBtn(int tag) override;
    void resistFilterBtn() override;
    void drawFilterUI() override;

    void initialize() override;
    // Every control of the loaded layouts is cached by name.
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

private:
    bool isGroupShown(const FilterGroup& group) const;
    const char* rowLayoutOf(const FilterGroup& group) const;
    void drawGroupButtons(const FilterGroup& group);

    int _parentSceneId = 0;
    bool _summonMode = false;
    std::vector<int> _sortKeys;
    int _lastToggledTag = 0;
};
