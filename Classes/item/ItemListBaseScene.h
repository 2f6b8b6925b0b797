#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class GameSprite;
class SpriteButton;
class UserItemInfoByFrame;

// The base of the item storage lists: a five-column grid of item frames (one
// cell per frame a stack fills) in a scrolling area, three tabs, the sort and
// filter dialog, grey-out masks and the item pop-up on a touch. The first 40
// cells are drawn at once, then 40 up and 40 down each frame until the whole
// list is drawn; only then does the scroll bar take drags. Derived lists
// change what is listed and what a touch does through the slots below, in
// their fixed order.
class ItemListBaseScene : public GameScene {
public:
    using Entries = engine::RefVector<UserItemInfoByFrame>;

    static constexpr int BACK_SCENE_ID = 8000;
    static constexpr int UI_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int BAR_LAYER = 4;
    static constexpr int DETAIL_LAYER = 73;
    static constexpr int COLUMNS = 5;
    static constexpr int DRAW_STEP = 40;
    static constexpr int TAB_COUNT = 3;
    static constexpr int CONTENT_MARGIN = 40;
    static constexpr int REMOVE_EDIT_ID = -1;
    static constexpr int REMOVE_FILTER_ID = -2;
    static constexpr int ITEM_KIND = 20;
    static constexpr float SORT_BUTTON_X = 548;
    static constexpr float SORT_BUTTON_Y = 170;
    static constexpr const char* COUNT_FONT = "font/common_num24_font.fnt";
    static constexpr const char* COUNT_FONT_IMAGE = "font/common_num24_font.png";

    ItemListBaseScene();
    ~ItemListBaseScene() override;

    // --- slots, in their fixed order
    virtual void setSubHeader(const std::string& title);
    virtual void touchRemoveFilterBtn();
    virtual void touchItemThum(int index);
    virtual void touchLongItemThum(int index);
    virtual void pushSortFilterScene(int firstLayer, int lastLayer);
    virtual void drawCountBadge() {}
    virtual bool getMaskVisibleFlg(UserItemInfoByFrame*) { return false; }
    virtual void setScrollArea();
    virtual void redrawItemList(int startIndex);
    virtual void touchItemTab(int tab);
    virtual void createRemoveItemThum(float, float, int) {}
    virtual void changeScrollArea() {}
    virtual void onChangeSortFilterScene() {}
    virtual void createItemList();
    virtual void drawItemList(int start, int count);
    virtual void drawSortFilterBtn();
    virtual void updateItemNum();
    // The grid's space above and below the rows.
    virtual int contentMargin() const { return CONTENT_MARGIN; }

    void showDetail(int index);
    void drawTabWindow();
    void drawTab();
    void updateTab();
    static std::string getTabLabelTextureName(int tab, bool selected);
    void updateSortFilterBtn();
    static UserItemInfoByFrame* createRemoveFilterThum();
    // "item_" kind id "_frame" frame number.
    static std::string getCacheKey(const UserItemInfoByFrame* entry);
    void drawMask();

    // Rows of the grid: the filter-release entry is one of the entries.
    static int contentRows(int entries) { return (entries + COLUMNS - 1) / COLUMNS; }
    // 40 and the rows' height.
    static float contentHeight(int entries, float cellHeight) {
        return static_cast<float>(CONTENT_MARGIN) + static_cast<float>(contentRows(entries)) * cellHeight;
    }
    // Where cell i lies (UI units).
    engine::Vec2 getCellPosition(int index) const;

    // --- scene
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void updateEvent() override;
    void onSceneVisible() override;
    void initSubHeader() override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const Entries& getEntries() const { return _entries; }
    int getSelectTab() const { return _selectTab; }
    int getUpIndex() const { return _upIndex; }
    int getDownIndex() const { return _downIndex; }
    bool isDrawComplete() const { return _drawComplete; }
    bool isReturnedFromSort() const { return _returnedFromSort; }
    float getContentHeight() const { return _contentHeight; }
    SpriteButton* getSortFilterButton() const { return _sortFilterButton.get(); }
    SpriteButton* getRemoveFilterButton() const { return _removeFilterButton.get(); }
    const std::string& getSubHeaderTitle() const { return _subHeaderTitle; }
    GameSprite* getTabSprite(int tab, bool selected) const;
    int getRedrawCount() const { return _redrawCount; }

protected:
    void setNoTabs(bool on) { _noTabs = on; }
    // For lists that build their own entries.
    Entries& mutableEntries() { return _entries; }
    bool isInitDone() const { return _initDone; }
    void setSelectTab(int tab) { _selectTab = tab; }

private:
    engine::Rect cellRect() const;
    GameSprite* tabSprite(int layer, const std::string& frame, float x, float y, const engine::Vec2& anchor);

    Entries _entries;
    int _selectTab = 0;
    int _upIndex = 0;
    int _downIndex = 0;
    bool _drawComplete = false;
    bool _noTabs = false;
    bool _returnedFromSort = false;
    bool _initDone = false;
    float _contentHeight = 0;
    int _redrawCount = 0;
    engine::RefPtr<SpriteButton> _sortFilterButton;
    engine::RefPtr<SpriteButton> _removeFilterButton;
    // What the last count drew on the sub-header.
    std::vector<engine::RefPtr<engine::Node>> _possessionNodes;
    std::string _subHeaderTitle;
    // Per tab: the selected tab image and label, the unselected image and label.
    std::vector<engine::RefPtr<GameSprite>> _selectedTab, _selectedLabel, _unselectedTab, _unselectedLabel;
};

// The item box (scene id 8220): the base list with a sell button.
class ItemListScene : public ItemListBaseScene {
public:
    static constexpr int SCENE_ID = 8220;
    static constexpr int SELL_SCENE_ID = 8300;
    static constexpr float SELL_BUTTON_X = 464;
    static constexpr float SELL_BUTTON_Y = 170;
    static constexpr const char* LAYOUT = "layout/item/ItemList.csv";

    ItemListScene();
    ~ItemListScene() override;
    void initSubHeader() override;
    void initialize() override;

    SpriteButton* getSellButton() const { return _sellButton.get(); }

private:
    engine::RefPtr<SpriteButton> _sellButton;
};
