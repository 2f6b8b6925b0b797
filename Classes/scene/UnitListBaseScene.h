#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameScene.h"
#include "scene/ThumTopImageChangeUtils.h"

class UnitStatusInfo;
class UserUnitInfo;

// The base of every scrolling grid of the player's units (the unit box, the
// sell list, the evolution and fusion choices, the party slot choices...):
// it lists party members first, then the rest, sorted and filtered by the
// shared unit sort settings and cut down by a category tab; draws the
// thumbnails a few pages per frame so that a long list opens at once;
// badges them; opens the unit detail on a tap and the sort dialog on its
// button. Derived screens change what is listed and what a tap does through
// the list operations below, declared in a fixed order.
class UnitListBaseScene : public GameScene {
public:
    using Units = engine::RefVector<UserUnitInfo>;
    using StatusList = engine::RefVector<UnitStatusInfo>;

    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int BACK_SCENE_ID = 2000;
    static constexpr int LIST_LAYER = 3;  // thumbnails, masks, icons; scrolls
    static constexpr int UI_LAYER = 2;    // window, tabs, sort button
    static constexpr int THUMB_TAG_BASE = 1000;
    static constexpr int TAB_TAG_BASE = 4;  // tabs 0 to 5 are tags 4 to 9
    static constexpr int TAB_COUNT = 6;
    static constexpr int TAB_ITEM = 5;
    static constexpr int SORT_BUTTON_TAG = 1;
    static constexpr int SORT_BUTTON_USED_TAG = 2;
    static constexpr float SORT_BUTTON_X = 548;
    static constexpr float SORT_BUTTON_Y = 170;
    static constexpr const char* LAYOUT_LIST = "layout/unit/UnitListBase.csv";
    static constexpr const char* LAYOUT_THUM = "layout/unit/UnitThum.csv";

    // The sort settings a list was built with, to tell a change on return.
    // A number missing from the map and a number stored off hide the same
    // units, so only the numbers switched on are compared: the dialog fills
    // the map with every button's number, and that alone changes nothing.
    struct SortSnapshot {
        int sortState = 0;
        int orderFlg = 0;
        std::map<int, bool> filter;
        std::vector<int> onNumbers() const {
            std::vector<int> on;
            for (const auto& [number, value] : filter)
                if (value) on.push_back(number);
            return on;
        }
        bool operator==(const SortSnapshot& o) const {
            return sortState == o.sortState && orderFlg == o.orderFlg && onNumbers() == o.onNumbers();
        }
        bool operator!=(const SortSnapshot& o) const { return !(*this == o); }
    };
    struct GridShape {
        int columns = 0;
        int rows = 0;
    };

    // The sort and filter dialog over a list, installed by the floor that
    // builds it: (first layer, end layer, the list's scene id, sub-header).
    using SortDialogMaker = std::function<GameScene*(int firstLayer, int endLayer, int sceneId, const std::string& subHeader)>;
    static void setSortDialogMaker(SortDialogMaker maker);

    explicit UnitListBaseScene(int listKind);
    ~UnitListBaseScene() override;

    // --- list operations, in their fixed order
    virtual void touchSortFilterBtn();
    virtual void touchRemoveFilterBtn();
    virtual void touchUnitThum(int index);
    virtual void touchLongUnitThum(int index);
    virtual void swipeUnitThum(int) {}
    virtual int unitListSize();
    virtual int addFirstListNum() { return 0; }
    virtual void addFirstListDraw(int, int) {}
    virtual int addRearListNum() { return 0; }
    virtual void addRearListDraw(int, int) {}
    virtual void createAddList(int) {}
    virtual void filterBtnAction(int) {}
    virtual void drawCountBatch() {}
    virtual void redrawUnitList();
    virtual void redrawUnit(UserUnitInfo* unit);
    virtual bool getMaskVisibleFlg(UserUnitInfo*) { return false; }
    virtual bool getRearMaskVisibleFlg(int) { return false; }
    virtual std::vector<std::string> getFilterUserUnitIdList() { return {}; }
    virtual void drawUnitInfo(UserUnitInfo* unit, float x, float y, float width, float height,
                              const std::string& cacheKey, bool isSummoner);
    virtual void updateUnitNum(const std::string& text);
    virtual void createUnitList();
    virtual Units getUnitList();
    virtual StatusList getPartyStatusInfoList();
    virtual Units getPartySummonerUnitInfoList();
    virtual StatusList getNotPartyStatusInfoList();
    virtual Units getNotPartySummonerUnitInfoList();
    virtual Units getNotCurrentPartySummonerUnitInfoList();
    virtual void unitListFiltering(Units& list);
    virtual void AddGuestUnit(Units&) {}
    // Guests open the list unless a screen offers them after the units.
    virtual bool IsGuestUnitFirst() const { return true; }
    virtual bool IsAddSummoner() const { return false; }
    virtual bool IsOffsetUpLayout() const { return false; }
    virtual void updateUnitListWindow();

    // --- scene
    void loadFiles() override;
    void initialize() override;
    // Every control of the loaded layouts is cached by name.
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void updateEvent() override;
    void onSceneVisible() override;
    // The scene clears its sub-header when it is initialised and each time it
    // shows again; the list's title and counter are drawn anew then.
    void initSubHeader() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }

    // --- services of the derived screens
    void InitFunctionType(int functionType, int summonerFunctionType, int deckNumber);
    void loadDefaultLayout();
    // What is laid under the grid (an operation frame) is laid against the
    // tall design's bottom; on a shorter screen it moves up with the footer.
    static constexpr float TALL_HEIGHT = 1136;
    static float bottomShift();
    // A layout of the operation area under the grid, moved with the bottom.
    void loadBottomLayout(const std::string& path);
    void baseSubHeader(const std::string& text);
    void pushSortFilterScene(int firstLayer, int endLayer);
    bool checkFilterUse() const;
    void updateSortFilterBtn();
    void updateScrollInfo();
    void updateFilterRemoveBtn();
    void drawUnitList(int start, int count);
    void drawMask(int displayIndex);
    void drawMaskList();
    void drawFavorite(int displayIndex);
    // The cell of a display index (UI, before the top offset is taken off).
    engine::Rect getUnitThumRect(int displayIndex) const;
    // -1 when the unit is not listed.
    int getUnitListDispIndex(UserUnitInfo* unit) const;
    static std::string getCacheKey(UserUnitInfo* unit);
    // The display index of the thumbnail under the touch; -1 when none.
    int checkUnitTouch(engine::Touch* touch);
    void saveLayerScrollPos();
    void loadLayerScrollPos();
    void logPushUnitInfo(UserUnitInfo* unit);
    UserUnitInfo* getPushUnitInfo() const { return _pushUnit.get(); }
    bool isChangePushUniInfoFavorite() const;
    void clearPushUnitInfo();
    Units getNotCurrentPartyUnitList();
    static void MakeFilterUserUnitIDOfReinforceOwnUnit(std::vector<std::string>& list);
    std::vector<int> getDispSummonerIDList() const;

    // Columns from the clip width, rows from its height (a page is both).
    static GridShape computeGridShape(const engine::Rect& clip, const engine::Rect& offset,
                                      const engine::Rect& frame);
    // Rows of the scroll content: a filter in use gives the remove-filter
    // button the cell after the last entry.
    static int contentRows(int entries, int columns, bool filterUse);

    int getThumColumnNum() const { return _grid.columns; }
    int getThumRowNum() const { return _grid.rows; }
    int getThumDispNum() const { return _grid.columns * _grid.rows; }
    int getThumDrawNum() const { return _grid.columns; }
    int getPrevSwipeTouchNo() const { return _prevSwipeTouchNo; }
    int getEndLayer() const { return _endLayer; }
    void setEndLayer(int layer) { _endLayer = layer; }
    void setSwipeSelect(bool on) { _swipeSelect = on; }
    bool getSwipeSelect() const { return _swipeSelect; }
    void setIsCurrentParty(bool on) { _isCurrentParty = on; }
    bool getIsCurrentParty() const { return _isCurrentParty; }
    void setIsPartyMark(bool on) { _isPartyMark = on; }
    bool getIsPartyMark() const { return _isPartyMark; }
    void setIsReadyEvoMark(bool on) { _isReadyEvoMark = on; }
    bool getIsReadyEvoMark() const { return _isReadyEvoMark; }

    // --- state, also for tests
    int getListKind() const { return _listKind; }
    const Units& getUnitListEntries() const { return _unitList; }
    int getSelectTab() const { return _selectTab; }
    void setSelectTab(int tab) { _selectTab = tab; }
    int getFunctionType() const { return _functionType; }
    int getSummonerFunctionType() const { return _summonerFunctionType; }
    int getDeckNumber() const { return _deckNumber; }
    bool isAllDrawn() const { return _allDrawn; }
    int getUpCursor() const { return _upCursor; }
    int getDownCursor() const { return _downCursor; }
    // Whether the display index was drawn since the last full redraw.
    bool isDrawnIndex(int displayIndex) const;
    const std::vector<std::string>& getDrawnCacheKeys() const { return _drawnKeys; }
    float getScrollHeight() const { return _scrollHeight; }
    float getTopOffset() const { return _topOffset; }
    bool isSortDialogOpen() const { return _sortDialogOpen; }
    const SortSnapshot& getSortSnapshot() const { return _snapshot; }
    const std::string& getSubHeaderText() const { return _subHeaderText; }
    const ThumTopImageChangeUtils::FlashTable& getFlashTable() const { return _flashTable; }
    int getRedrawCount() const { return _redrawCount; }
    static SortSnapshot takeSortSnapshot();

protected:
    // The settings of UnitStatusSortInfo as they stand now become the snapshot.
    void takeSnapshot() { _snapshot = takeSortSnapshot(); }
    StatusList sortedStatus(const std::vector<UserUnitInfo*>& units) const;
    StatusList sortedStatus(const Units& units) const;
    bool isGuestUnit(UserUnitInfo* unit) const;
    // A guest's deck id, any other unit's user unit id: what party tests use.
    std::string partyTestId(UserUnitInfo* unit) const;
    bool belongsToTab(UserUnitInfo* unit) const;
    void drawFirstPage();
    void selectTab(int tab);
    // Numbered badges over the chosen units' cells in choice order, the old
    // ones taken off first; a unit not shown keeps its number unseen.
    void drawChoiceBadges(const Units& chosen, const std::string& namePrefix);
    // Unit id to its badge number, as last drawn.
    const std::unordered_map<std::string, int>& getChoiceBadgeNumbers() const { return _choiceBadgeNumbers; }
    // A picture of the operation frame at its layout control's top left,
    // widened by extraWidth around its middle; nothing without the control.
    void placeFramePicture(int layer, const char* frame, const char* control, float extraWidth);
    // Where the grid's window ends: the top of the operation frame under it
    // ("ope_info_frame") when the screen has one, else the footer's top;
    // 0 leaves the window as laid.
    virtual float listFloor() const;
    // The window, clip, scroll area and bar shortened by one amount, so that
    // the window ends at the floor; a window above it stays as laid.
    void fitListAboveFloor();

private:
    UserUnitInfo* unitAtDisplayIndex(int displayIndex) const;
    // A fresh record of each shown summoner whose pseudo id passes keep.
    Units summonerEntries(bool (*keep)(const UnitListBaseScene&, const std::string&)) const;
    bool inAnyDeck(const std::string& userUnitId) const;
    bool inActiveDeck(const std::string& userUnitId) const;
    // The detail page of the entry, paging through the whole list.
    void openUnitDetail(int index);
    void markDrawn(int displayIndex);
    // Kept once, in drawing order; the set answers "already kept" without a
    // walk, which a thousand-unit grid would make quadratic.
    void keepDrawnKey(const std::string& key);

    int _listKind = 0;
    Units _unitList;
    std::vector<std::string> _choiceBadgeKeys;
    std::unordered_map<std::string, int> _choiceBadgeNumbers;
    int _selectTab = 0;
    std::vector<std::string> _drawnKeys;
    std::unordered_set<std::string> _drawnKeySet;
    std::vector<bool> _drawnIndexes;
    SortSnapshot _snapshot;
    int _upCursor = 0;
    int _downCursor = 0;
    bool _allDrawn = false;
    GridShape _grid;
    bool _sortDialogOpen = false;
    bool _swipeSelect = true;
    int _swipeState = 0;
    int _prevSwipeTouchNo = -1;
    int _endLayer = 6;
    std::map<int, engine::Vec2> _tabScroll;
    std::string _subHeaderText;
    float _topOffset = 0;
    float _scrollHeight = 0;
    int _functionType = 0;
    int _summonerFunctionType = 0;
    int _deckNumber = 0;
    bool _isPartyMark = true;
    bool _isCurrentParty = true;
    bool _isReadyEvoMark = false;
    bool _initDone = false;
    engine::RefPtr<UserUnitInfo> _pushUnit;
    engine::RefPtr<UnitStatusInfo> _pushUnitStatus;
    ThumTopImageChangeUtils::FlashTable _flashTable;
    int _redrawCount = 0;
};
