#pragma once
#include <functional>
#include <map>
#include <string>

#include "scene/GameScene.h"

// The frame every list screen's sort and filter dialog stands on: a
// darkened screen, a window with a sort tab and a filter tab, the decide
// buttons, the ascending/descending switch, the select-all and clear-all
// buttons and a scrolling area for the filter buttons. It keeps the chosen
// sort, its order and which filter keys are off; the derived dialogs draw
// their own sort and filter buttons and store the choice.
//
// Five layers from the last layer of the screen below that it hides:
// + 1 mask, + 2 tabs, + 3 sort page, + 4 filter buttons (scrolling),
// + 5 filter page's fixed part. Every way out (decide, close, back) goes
// through pushDecideButton, so the choice is always applied, unless the
// dialog answers close and back with pushCancelButton of its own.
//
// A filter key's flag is the "hidden" flag: set, the items of that key are
// left out of the list; a key without one shows its items.
class SortFilterBaseScene : public GameScene {
public:
    static constexpr int TAG_SORT_TAB = 10000;
    static constexpr int TAG_FILTER_TAB = 10001;
    static constexpr int TAG_ORDER_ASCENDING = 10002;   // shown while descending
    static constexpr int TAG_ORDER_DESCENDING = 10003;  // shown while ascending
    static constexpr int TAG_DECIDE_SORT = 10006;
    static constexpr int TAG_DECIDE_FILTER = 10007;
    static constexpr int TAG_CLOSE = 9999;
    static constexpr int MASK_OPACITY = 180;
    static constexpr const char* FILTER_BUTTON_GROUP = "filter_btn";

    // --- set up by the opener
    void setCallBackOnDisice(std::function<void()> callback) { _decideCallback = std::move(callback); }
    void setSubheaderString(const std::string& text) { _subHeaderText = text; }
    void setUseFilterTabFlg(bool on) { _useFilterTab = on; }
    virtual void setParam(int, int, int) = 0;
    // The screen's layers the dialog hides; the dialog's five follow the last.
    void setHiddenLayers(int first, int last) {
        _firstHiddenLayer = first;
        _lastHiddenLayer = last;
        setLayerID();
    }
    void setLayerID();

    // --- state
    bool checkSortState(int kind) const { return _sortState == kind; }
    // OK sound when it changes.
    void setSortState(int kind);
    int getSortState() const { return _sortState; }
    bool isDescending() const { return _descending; }
    void setDescending(bool on) { _descending = on; }
    // True when the key is off: its items are hidden. A key never set shows them.
    bool checkFilterState(int key) const;
    // Turns the key off or on again.
    void setFilterState(int key);
    bool isSelectedAllFilter() const;
    void selectAllFlg();
    void clearAllFlg();
    void pushFilterBtn(int button, int key);
    // Exactly the registered buttons' keys stay, each with its flag.
    void launderFilter();
    const std::map<int, bool>& getFilterHidden() const { return _filterHidden; }
    bool isFilterPage() const { return _filterPage; }

    // --- drawing
    void drawUI();
    void updateTabBtn();
    // A width above 0 scales the tab and its label to it.
    void setTabBtn(float x, float y, int layer, int tag, bool selected, const std::string& selectedLabel,
                   const std::string& normalLabel, float width = 0);
    void changeOrderBtn();
    void changeAllSelectBtn();
    void setChangeBtn2(float x, float y, int layer, int tag, bool on, const std::string& baseImage,
                       const std::string& onImage, const std::string& offLabel, const std::string& onLabel,
                       float labelScale);
    void setScrol();
    void updateLayerState();
    static void setPlaySE(bool ok);

    // --- the derived dialog's part
    virtual void pushDecideButton();
    // Close and back: the same as decide unless the dialog says otherwise.
    virtual void pushCancelButton() { pushDecideButton(); }
    virtual void updateSortBtn() = 0;
    virtual void updateFilterBtn(int button) = 0;
    virtual void resistFilterBtn() = 0;
    virtual void drawFilterUI() = 0;

    // --- scene
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

    int getMaskLayer() const { return _maskLayer; }
    int getTabLayer() const { return _tabLayer; }
    int getSortLayer() const { return _sortLayer; }
    int getFilterScrollLayer() const { return _filterScrollLayer; }
    int getFilterFixedLayer() const { return _filterFixedLayer; }
    bool isTouchOnFilterButton() const { return _touchOnFilterBtn; }
    int getLastPushedButton() const { return _lastPushedBtn; }

    // --- the registered filter buttons
    // Toggled, and its partner switched on again when both would now hide
    // items: at most one half of a pair hides.
    void pushFilterButton(int button);
    // The first registered button under a view point inside "clip_area"; 0
    // when none.
    int filterButtonAt(const engine::Vec2& point);
    // Button tag to filter key, and each half of a pair to the other.
    const std::map<int, int>& getButtonMap() const { return _filterButtons; }
    const std::map<int, int>& getPartnerMap() const { return _filterPartners; }

protected:
    SortFilterBaseScene();
    // The derived dialog sets it when a touch begins on one of its filter
    // buttons inside "clip_area".
    void setTouchOnFilterButton(bool on) { _touchOnFilterBtn = on; }
    void registerFilterButton(int tag, int key) { _filterButtons[tag] = key; }
    void clearFilterButtons() {
        _filterButtons.clear();
        _filterPartners.clear();
    }
    void setFilterPartners(const std::map<int, int>& partners) { _filterPartners = partners; }
    // On the filter page a tap toggles a button when the finger lifts, and a
    // sideways sweep toggles each button it enters.
    void setFilterSweep(bool on) { _filterSweep = on; }
    // The opener's stored choice as the working copy, before anything is
    // drawn: no sound, unlike a choice the player makes.
    void setWorkingState(bool filterPage, int sortState, bool descending, const std::map<int, bool>& filterHidden) {
        _filterPage = filterPage;
        _sortState = sortState;
        _descending = descending;
        _filterHidden = filterHidden;
    }
    std::map<int, int>& getDialogMap() { return _dialogMap; }
    const std::string& getSubheaderString() const { return _subHeaderText; }

private:
    void showFilterPage(bool on);
    void leave(bool decided);

    int _maskLayer = 0, _tabLayer = 0, _sortLayer = 0, _filterScrollLayer = 0, _filterFixedLayer = 0;
    bool _touchOnFilterBtn = false;
    int _lastPushedBtn = 0;
    int _firstHiddenLayer = LayerManager::LAYER_WORK_FIRST;
    int _lastHiddenLayer = LayerManager::LAYER_WORK_LAST;
    bool _filterPage = false;
    int _sortState = 0;
    bool _descending = false;
    std::map<int, bool> _filterHidden;
    std::map<int, int> _filterButtons;
    std::map<int, int> _filterPartners;
    bool _filterSweep = false;
    std::map<int, int> _dialogMap;
    std::function<void()> _decideCallback;
    std::string _subHeaderText;
    bool _useFilterTab = true;
    bool _firstMove = false;
    bool _left = false;
};
