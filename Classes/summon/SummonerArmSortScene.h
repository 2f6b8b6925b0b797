#pragma once
#include <map>
#include <string>
#include <vector>

#include "scene/SortFilterBaseScene.h"

class SortInfoBase;

// What the arms and arms skill dialogs share: their filter groups as
// tables, the pair rule and the write-back into the sort store.
class ArmsSortDialogBase : public SortFilterBaseScene {
public:
    static constexpr int SCENE_ID = 21005;
    static constexpr int SORT_TAG_BASE = 10100;
    static constexpr float SORT_ROW_GAP = 18;
    static constexpr float STEP_OVERLAP = 4;
    static constexpr int NO_SORT_KEY = -1;

    // How a group's buttons find their rectangles; every one but the
    // stepped and named rows is then moved down by the group's area.
    enum class Place {
        Stepped,     // one control, button i moved right by i x (width - 4)
        Named,       // one control per button, as it stands
        NamedInArea, // one control per button, moved down by the area
        Four,        // "four_btn_" + (i mod 4 + 1), row i div 4 one height lower
        Five,        // "five_btn_" + (i + 1)
        Six,         // "six_btn_" + (i + 1)
    };
    struct FilterGroup {
        std::string area;
        std::string kind;  // its caption stands at kind + "_cap"
        std::string caption;
        int firstButton;
        int firstBit;
        Place place;
        std::vector<std::string> controls;
        std::vector<std::string> labels;
        std::string offImage;
        std::string onImage;
        float labelScale;

        int count() const { return static_cast<int>(labels.size()); }
        int buttonAt(int i) const { return firstButton + i; }
        int bitAt(int i) const { return firstBit + i; }
    };

    int getEditedSceneId() const { return _editedSceneId; }
    // The group holding a filter button, null for any other tag.
    const FilterGroup* groupOfButton(int buttonId) const;
    // Where a filter button stands (UI, before scrolling); false when a
    // control it needs is missing from the layouts.
    bool getFilterButtonRect(int buttonId, engine::Rect& rect) const;

    virtual const std::vector<FilterGroup>& filterGroups() const = 0;
    virtual std::map<int, int> partnerButtons() const { return {}; }

    // --- the base's operations
    void setParam(int firstLayer, int lastLayer, int sceneId) override;
    void pushDecideButton() override;
    void updateFilterBtn(int buttonId) override;
    void resistFilterBtn() override;
    void drawFilterUI() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    ArmsSortDialogBase() { setFilterSweep(true); }
    virtual SortInfoBase* store() const = 0;
    // The sort page's touch on a sort button position; false for none.
    virtual void chooseSortPosition(int position) = 0;
    virtual int sortButtonCount() const = 0;
    // The arms dialog runs the decide callback; the skill dialog does not.
    virtual bool runsDecideCallback() const = 0;
    void drawCaption(int layer, const std::string& image, const std::string& kind, float areaY);
    void drawSortButton(int position, const engine::Rect& at, bool selected, const std::string& label);

private:
    void drawGroupButtons(const FilterGroup& group);

    int _editedSceneId = 0;
};

// The arms lists' sort and filter dialog, also opened by the arms crafting
// recipe list in crafting mode (fewer keys and groups, the obtained pair).
// Stored in UnitStatusSortInfo for the opener's scene id.
class SummonerArmSortScene : public ArmsSortDialogBase {
public:
    SummonerArmSortScene();

    // Set by the crafting list before the dialog is shown.
    void setCreateMode(bool on);
    bool isCreateMode() const { return _createMode; }
    // The keys offered, in button order.
    static const std::vector<int>& sortKeys(bool createMode);
    const std::vector<int>& getSortKeys() const { return _sortKeys; }
    static const std::string& labelForKey(int sortKey);
    // Ascending for the first position, descending for every other.
    static int orderForPosition(int position) { return position == 0 ? 0 : 1; }
    static const std::vector<FilterGroup>& groupsFor(bool createMode);
    static std::map<int, int> partnersFor(bool createMode);
    bool getSortButtonRect(int position, engine::Rect& rect) const;
    void chooseSortPosition(int position) override;

    const std::vector<FilterGroup>& filterGroups() const override { return groupsFor(_createMode); }
    std::map<int, int> partnerButtons() const override { return partnersFor(_createMode); }
    void initialize() override;
    void updateSortBtn() override;

protected:
    SortInfoBase* store() const override;
    int sortButtonCount() const override { return static_cast<int>(_sortKeys.size()); }
    bool runsDecideCallback() const override { return true; }

private:
    bool _createMode = false;
    std::vector<int> _sortKeys;
};

// The arms skill lists' dialog: cost order (descending) or type
// (ascending), cost and effect groups, no pairs, no decide callback.
// Stored in ArmsSkillSortInfo for the opener's scene id.
class SummonerArmSkillSortScene : public ArmsSortDialogBase {
public:
    SummonerArmSkillSortScene();

    static const std::vector<FilterGroup>& groups();
    static int orderForPosition(int position) { return position == 0 ? 1 : 0; }
    bool getSortButtonRect(int position, engine::Rect& rect) const;
    void chooseSortPosition(int position) override;

    const std::vector<FilterGroup>& filterGroups() const override { return groups(); }
    void initialize() override;
    void updateSortBtn() override;

protected:
    SortInfoBase* store() const override;
    int sortButtonCount() const override { return 2; }
    bool runsDecideCallback() const override { return false; }
};
