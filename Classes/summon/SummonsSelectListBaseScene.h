#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "base/RefVector.h"
#include "player/ShopInfo.h"
#include "scene/GameScene.h"
#include "summon/SummonUnitViews.h"
#include "ui/ListControlViews.h"
#include "ui/PageControlView.h"


// The small rules the unit shop screens share.
class SummonsUnitUtils {
public:
    static constexpr int SHOP_SCENE_ID = 4220;
    static constexpr int DEFAULT_SORT_KEY = 13;
    // The unit shop list's own order, nothing filtered, stored for the shop.
    static void clearSortFilterSettings();
    // The settings stored for the shop; its own order when none are.
    static void loadSortFilterSettings();
    // The number under each thumbnail for the current sort key.
    static int getThumDispParam();
    static int getThumDispParam(int sortKey);
    // Held to int's range: prices come from the server.
    static int getNeedSummonDia(const engine::RefVector<ShopUnitInfo>& units);
    static int getNeedSummonDia(const engine::RefVector<ShopUnitBuyInfo>& purchases);
};

// The paged, sortable list of offered units with a check box per row and a
// bar with the count, the diamonds needed and the summon button. A row view,
// once made, lives as long as the screen, so its check survives paging,
// searches and re-sorting.
class SummonsSelectListBaseScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int PAGE_SIZE = 20;
    static constexpr int LIST_LAYER = 3;
    static constexpr int CTRL_LAYER = 4;
    static constexpr int PAGE_LAYER = 5;
    static constexpr int BAR_LAYER = 6;
    static constexpr int DIALOG_LAYER = 7;
    static constexpr float ROW_X = 12;
    static constexpr float ROW_TOP = 272;
    static constexpr float ROW_PITCH = 112 + 6;
    static constexpr float PAGE_X = 0;
    static constexpr float PAGE_Y = 866;
    static constexpr float CTRL_X = 0;
    static constexpr float CTRL_Y = 918;
    static constexpr float TALL_HEIGHT = 1136;
    // The page control, the buy bar and the list's bottom stand on the
    // footer, which keeps to the screen's bottom: on the short design they
    // come up by the difference (CTRL_Y and PAGE_Y are the tall design's).
    static float bottomLift() { return std::min(0.0f, static_cast<float>(getScreenHeight()) - TALL_HEIGHT); }
    static constexpr int SORT_SCENE_ID = 2010;
    static constexpr const char* VIEW_MSG_SORT_FILTER = "VIEW_MSG_SORT_FILTER";

    ~SummonsSelectListBaseScene() override;

    // --- in slot order
    virtual engine::RefVector<ShopUnitInfo> getShopUnitInfoList(int groupId);
    virtual engine::RefVector<ShopUnitInfo> getCheckList();
    virtual int getSelectNum();
    virtual int getNeedDiaNum();
    virtual void pushSummonDetaiScene();
    virtual int getUnitShopItemID() = 0;
    virtual engine::RefVector<ShopUnitInfo> getSaleList() = 0;
    virtual bool isPanelTouchEnable() { return true; }
    virtual SummonUnitCheckView* createUnitCheckView() = 0;
    virtual SummonUnitCtrlView* createCtrlView() = 0;

    void loadFiles() override;
    bool isCheckConnectResult() const override { return false; }
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void updateEvent() override;

    // --- the list
    void sortList(bool rebuild);
    void drawSaleList(bool redraw);
    engine::RefVector<ShopUnitInfo> getDispList() const;
    bool isPaging() const { return _saleList.size() > static_cast<size_t>(PAGE_SIZE); }
    int getPageSelectNum();
    void changeListCheck(bool flag);
    void selectAll();
    void selectClear();
    void updateCtrlView();
    void startAnimeDispList();
    bool isAnimeDispList() const { return !_animeRows.empty(); }
    bool isChangeSortFilterSettings() const;
    void saveSortFilterSettings();
    void changePage(int page);

    // One view event as the screen reacts to it; false when it was not one of the base's.
    bool doCustomEvent(const std::string& name, const std::string& value) override;
    bool isBusy() const { return _busy; }
    void setBusy(bool busy) { _busy = busy; }

    const engine::RefVector<ShopUnitInfo>& getSaleListNow() const { return _saleList; }
    void setSaleList(const engine::RefVector<ShopUnitInfo>& list) { _saleList = list; }
    SummonUnitCheckView* getRowView(int unitId) const;
    SummonUnitCheckView* getRowView(const ShopUnitInfo* unit) const;
    SummonUnitCtrlView* getCtrlView() const { return _ctrl.get(); }
    PageControlView* getPageControl() const { return _page.get(); }
    SortFilterButtonView* getSortButtonView() const { return _sortButton.get(); }
    int getCurrentPage() const { return _currentPage; }
    // The clip height of the last redraw: 600 while paging, else 664.
    float getClipHeight() const { return _clipHeight; }
    int getRevealNext() const { return _animeIndex; }

protected:
    SummonsSelectListBaseScene();
    // The events every list hears; a subclass adds its own names.
    void registerEvent(const std::string& name);

    engine::RefVector<ShopUnitInfo> _saleList;
    int _savedSortState = 0;
    int _savedOrder = 0;
    std::map<int, bool> _savedFilter;
    engine::RefMap<std::string, SummonUnitCheckView> _rows;
    engine::RefPtr<SummonUnitCtrlView> _ctrl;
    engine::RefPtr<PageControlView> _page;
    engine::RefPtr<SortFilterButtonView> _sortButton;
    engine::RefVector<SummonUnitCheckView> _animeRows;
    int _animeIndex = 0;
    int _animeFrame = 0;
    int _currentPage = 0;
    bool _busy = false;
    bool _firstVisible = true;
    float _clipHeight = 0;
};
