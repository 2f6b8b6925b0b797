#pragma once
#include <map>
#include <string>
#include <vector>

#include "scene/SortFilterBaseScene.h"

// The helper lists' sort and filter dialog (scene id 13001). It edits a copy
// of what UnitStatusSortInfo keeps for one list and writes it back, saved
// for that list, only on decide: close and back leave the stored choice as
// it was. A filter id set "on" hides its units.
class ReinforcementSortScene : public SortFilterBaseScene {
public:
    static constexpr int SCENE_ID = 13001;
    static constexpr int SORT_TAG_BASE = 10100;
    static constexpr float SORT_ROW_GAP = 18;
    // Each button of a stepped row overlaps the previous one by this much.
    static constexpr float STEP_OVERLAP = 4;
    static constexpr int NO_SORT_KEY = -1;
    static constexpr const char* TITLE_KEY = "REINFORCEMENT_SELECT_TITLE";

    // How a group's buttons find their rectangles; every one is then moved
    // down by the group's area.
    enum class Place {
        Stepped,  // one control, button i moved right by i x (width - 4)
        Named,    // one control per button
        Four,     // "four_btn_" + (i mod 4 + 1), row i div 4 one height lower
        Five,     // "five_btn_" + (i + 1)
    };
    // One filter group: its area and caption, and its buttons with the
    // filter ids they switch (consecutive ids, or a bit table by position).
    struct FilterGroup {
        const char* area;
        const char* kind;  // its caption stands at kind + "_cap"
        const char* caption;
        int firstButton;
        int count;
        int firstFilter;
        int (*bit)(int position);  // when set, the filter ids come from it
        Place place;
        std::vector<std::string> controls;
        std::vector<std::string> labels;
        const char* offImage;  // the base: the filter hides nothing
        const char* onImage;   // shown over it while the filter hides units
        float labelScale;

        int buttonAt(int i) const { return firstButton + i; }
        int filterAt(int i) const { return bit ? bit(i) : firstFilter + i; }
    };
    // Every group, in drawing order.
    static const std::vector<FilterGroup>& filterGroups();
    // The mutually exclusive buttons, each pair both ways.
    static const std::map<int, int>& partnerButtons();
    // The sort keys of the sort buttons, in button order.
    static const std::vector<int>& sortKeys();
    static const std::string& labelForKey(int sortKey);
    // Descending (1) for level, rarity and the status keys; the friend
    // state and the element keep ascending.
    static int orderForKey(int sortKey) { return sortKey == 11 || sortKey == 0 ? 0 : 1; }

    ReinforcementSortScene();

    int getEditedSceneId() const { return _editedSceneId; }
    int getListLayer() const { return _listLayer; }
    // The group holding a filter button, null for any other id.
    static const FilterGroup* groupOfButton(int buttonId);
    // Where a filter button stands (UI, before scrolling); false when a
    // control it needs is missing from the layouts.
    bool getFilterButtonRect(int buttonId, engine::Rect& rect) const;
    // Where a sort button stands (UI); false for no such button.
    bool getSortButtonRect(int position, engine::Rect& rect) const;
    // The sort key of a button position becomes the key, with its order.
    void chooseSortKey(int position);

    // --- the base's operations
    void setParam(int listLayer, int layerBase, int sceneId) override;
    void pushDecideButton() override;
    void pushCancelButton() override {}
    void updateSortBtn() override;
    void updateFilterBtn(int buttonId) override;
    void resistFilterBtn() override;
    void drawFilterUI() override;

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void drawGroupButtons(const FilterGroup& group);
    void drawCaption(int layer, const std::string& image, const std::string& kind, float areaY);

    int _editedSceneId = 0;
    int _listLayer = 0;
};
