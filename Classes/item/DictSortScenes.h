#pragma once
#include <string>
#include <vector>

#include "scene/SortFilterBaseScene.h"

class SortInfoBase;

// The sort and filter dialog of a dictionary, one row of differences per
// dictionary: its store, layouts, title, sort buttons and the rule choosing
// the order, its filter buttons, exclusive pairs and captions. The opener's
// scene id names the stored settings.
class DictSortSceneBase : public SortFilterBaseScene {
public:
    static constexpr int SORT_TAG_FIRST = 10100;
    static constexpr int NO_SORT_KEY = -1;
    // A first descending state no sort reaches: every choice sets ascending.
    static constexpr int NEVER_DESCENDING = 1000;

    enum class Shape { Square, Middle, Large };
    // One filter button: where it stands is the control moved by step; a
    // control of several buttons lays them in a row (columns 0, spaced by
    // the width minus 4) or a grid of that many columns.
    struct FilterButton {
        int tag;
        int bit;
        std::string control;
        int step;  // -1 for a control of its own
        std::string label;
        Shape shape;
        int columns = 0;
    };
    struct SortButton {
        int tag;
        int state;
        std::string label;
        std::string control;  // "" for the eight-button grid at "sort_type_btn"
    };
    struct Caption {
        std::string image;
        std::string control;
    };
    struct Row {
        std::vector<std::string> layouts;
        std::string title;
        std::vector<SortButton> sorts;
        int firstDescendingState;  // choosing this state or a later one sets descending
        std::vector<FilterButton> filters;
        std::vector<std::pair<int, int>> exclusivePairs;  // tags
        std::vector<Caption> captions;
    };

    void setParam(int firstHiddenLayer, int baseLayer, int sceneId) override;
    void pushDecideButton() override;
    void updateSortBtn() override;
    void updateFilterBtn(int tag) override;
    void resistFilterBtn() override;
    void drawFilterUI() override;

    // A sort button's state, with the order its row's rule gives.
    void chooseSort(int state);
    int getCallerSceneId() const { return _callerSceneId; }
    // Where a filter button stands, from its control's rectangle.
    static engine::Rect filterButtonRect(const FilterButton& button, const engine::Rect& control);

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual SortInfoBase* store() const = 0;
    virtual const Row& row() const = 0;

protected:
    DictSortSceneBase();

private:
    int _callerSceneId = 0;
};

// The arms dictionary's dialog (2010): the unit dialog's eight sorts, the
// element and rarity filters, hero and heroine, obtained and not obtained.
class ArmDictSortScene : public DictSortSceneBase {
public:
    static constexpr int SCENE_ID = 2010;
    ArmDictSortScene();
    SortInfoBase* store() const override;
    const Row& row() const override;
    static const Row& armsRow();
};
