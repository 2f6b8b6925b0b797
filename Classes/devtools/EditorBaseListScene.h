#pragma once
#include <string>

#include "base/RefVector.h"
#include "devtools/ListItem.h"
#include "scene/GameScene.h"

class StringLabelList;

// The editors' paged list: 50 rows a page with wrap-around paging, a filter
// on the edit status, and a tap on a row choosing its item. Each list fills
// the rows from its master table and opens its play scene.
class EditorBaseListScene : public GameScene {
public:
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int ROW_LAYER = 66;
    static constexpr int BAR_LAYER = 67;
    static constexpr int CONTROL_LAYER = 68;
    static constexpr int ROWS_PER_PAGE = 50;
    static constexpr int ROWS_WITHOUT_SCROLL = 7;
    static constexpr float ROW_HEIGHT = 100;
    static constexpr float LIST_TOP = 100;
    static constexpr int NEXT_TAG = 1000;
    static constexpr int PREV_TAG = 1001;
    static constexpr int FILTER_TAG = 1002;
    static constexpr int BACK_TAG = 1003;
    static constexpr int ROW_TAG = 10000;
    static constexpr int FILTER_ALL = 0;
    static constexpr int FILTER_EDITING = 1;

    EditorBaseListScene() : GameScene(TOP_WORK_LAYER) {}

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void initConnect() override {}
    void loadFiles() override { setLoadingFilesFlg(false); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}

    virtual void replay() { _replay = true; }
    virtual void reloadFiles() {
        _reloadFiles = true;
        _replay = true;
    }
    virtual void onSelectItem(const std::string& /*id*/) {}
    virtual int getRepeatSaveKey() = 0;
    virtual void pushPlayScene(bool /*reloadFiles*/) {}
    virtual bool getReloadFileFlg() const { return _reloadFiles; }
    virtual void setReloadFileFlg(bool on) { _reloadFiles = on; }

    void addListItem(const std::string& id, const std::string& name, int editState);
    void removeAllList();
    int getMaxPage() const;
    void incPage();
    void decPage();
    void setDispList();
    void updatePageNum();
    void updateFilterLabel();
    void setLayerVisible(bool visible);
    static std::string getSaveKeyPrefix() { return "editor_save_key"; }
    // The filter button's touch: back to page 0 with the other filter.
    void toggleFilter();

    // --- state, also for tests
    int getPage() const { return _page; }
    int getFilterMode() const { return _filterMode; }
    const engine::RefVector<ListItem>& getAllItems() const { return _allItems; }
    const engine::RefVector<ListItem>& getShownItems() const { return _shownItems; }
    const std::string& getSelectedId() const { return _selectedId; }
    StringLabelList* getPageLabel() const { return _pageLabel; }
    StringLabelList* getFilterLabel() const { return _filterLabel; }
    bool isReplayPending() const { return _replay; }
    // Rows drawn on the current page.
    int getPageRowCount() const { return _pageRows; }

protected:
    // Filled by each list after the base's layout, then shown.
    virtual void fillList() {}
    void setSelectedId(const std::string& id) { _selectedId = id; }

private:
    void drawButton(float x, int tag, const std::string& label, StringLabelList** keep);

    std::string _selectedId;
    engine::RefVector<ListItem> _allItems;
    engine::RefVector<ListItem> _shownItems;
    int _page = 0;
    int _filterMode = FILTER_ALL;
    int _pageRows = 0;
    StringLabelList* _pageLabel = nullptr;
    StringLabelList* _filterLabel = nullptr;
    bool _replay = false;
    bool _reloadFiles = false;
};
