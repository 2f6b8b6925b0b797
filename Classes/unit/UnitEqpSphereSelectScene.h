#pragma once
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

class ExplainView;
class SearchIconView;
class SphereItemMst;
class SubHeaderResetButtonView;
class UserSphereInfo;
class UserUnitInfo;

// The sphere choice of one unit (scene id 2510), pushed over a unit list or
// the unit detail page: every sphere of the current summoner (filtered,
// sorted or narrowed by a name search) with the unit wearing it. A tap on a
// row's equip control puts the sphere on, takes it off, moves it from
// another unit or replaces a worn sphere of the same type; every change goes
// to the stores at once and one equipment request is queued for the next
// step scene.
class UnitEqpSphereSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2510;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int CONFIRM_TAKEOFF_ALL = 4000;
    static constexpr int CONFIRM_REPLACE = 4004;
    static constexpr int THUMB_TAG_BASE = 1000;
    static constexpr int EQUIP_TAG_BASE = 2000;
    static constexpr int WEARER_TAG_BASE = 3000;
    static constexpr int REMOVE_BUTTON_TAG = 4000;
    static constexpr int SORT_BUTTON_TAG = 4001;
    static constexpr int SORT_BUTTON_USED_TAG = 4002;
    static constexpr int FILTER_RESET_TAG = 4003;
    // Rows drawn at entry and after a search, after a redraw, then per frame.
    static constexpr int FIRST_ROWS = 20;
    static constexpr int REDRAW_ROWS = 12;
    static constexpr int ROWS_PER_FRAME = 20;
    static constexpr const char* LAYOUT_LIST = "layout/item/SphereEquipList.csv";
    static constexpr const char* LAYOUT_THUM = "layout/unit/UnitThum.csv";
    static constexpr const char* BADGE_KEY = "batch";

    using Spheres = engine::RefVector<UserSphereInfo>;
    // User sphere id to the user unit id wearing it.
    using WearerMap = std::map<std::string, std::string>;

    static UnitEqpSphereSelectScene* create() { return new UnitEqpSphereSelectScene(); }
    UnitEqpSphereSelectScene();
    ~UnitEqpSphereSelectScene() override;

    // An empty id leaves the scene without a unit; layers base + 1 to base + 4.
    void setParam(const std::string& userUnitId, int layerBase, int functionType);
    // The 1-based slot chosen on the detail page; 0 for none.
    void setSelectFrame(int slot) { _selectSlot = slot; }

    UserUnitInfo* getUnit() const { return _unit.get(); }
    int getFunctionType() const { return _functionType; }
    int getLayerBase() const { return _layerBase; }
    int getSelectFrame() const { return _selectSlot; }
    int getMessageLayer() const { return _layerBase + 1; }
    int getListLayer() const { return _layerBase + 2; }
    int getBarLayer() const { return _layerBase + 3; }
    int getUiLayer() const { return _layerBase + 4; }

    // --- scene
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool touchBackPressed() override;
    bool doCustomEvent(const std::string& name, const std::string& value) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }

    // --- the list
    void createSphereList();
    void redrawSphereList();
    // Rows [start, start + count) of the list as it stands.
    virtual void drawSphereList(int start, int count);
    void drawSphereInfo(int index);
    void updateEquipBtn(int index);
    void updateCountBatch();
    void updateRemoveBtn();
    void updateSortFilterBtn();
    void updateDisp();
    void updateScrollInfo();

    // --- the rules, by row of the displayed list
    void checkChangeSpherEquip(int index);
    void unEquipSphere(int index);
    void equipSphere(UserUnitInfo* unit, UserSphereInfo* sphere);
    void swapEquipSphere(UserUnitInfo* unit, int index);
    void takeoffSphere();
    void touchFilterReset();

    // --- the pages over this one: a sphere's detail and a wearer's unit
    // detail (long touches), the sort and filter page (its buttons)
    void openSphereDetail(int index);
    void openWearerDetail(int index);
    void openSortFilter();

    // --- state, also for tests
    const Spheres& getSphereList() const { return _spheres; }
    const WearerMap& getWearerMap() const { return _wearers; }
    // -1 for a sphere outside the displayed list.
    int getSphereIndex(const std::string& userSphereId) const;
    int getDrawnRowCount() const { return _drawnRows; }
    bool isAllDrawn() const { return _allDrawn; }
    int getPendingRow() const { return _pendingRow; }
    bool isNoSpheres() const { return _noSpheres; }
    bool isRequestQueued() const { return _requestQueued; }
    bool isRefreshRows() const { return _refreshRows; }
    const std::string& getSearchText() const { return _searchText; }
    // The rows the count badges sit on, badge 1 first.
    const std::vector<int>& getBadgeRows() const { return _badgeRows; }
    bool isRemoveButtonEnabled() const;
    bool isSortFilterOpened() const { return _sortFilterOpened; }
    bool isResetButtonShown() const { return _resetShown; }
    float getRowHeight() const;
    // The controls on screen, for the host and tests; null when not made.
    SpriteButton* getRemoveButton() const;
    SpriteButton* getSortFilterButton(bool filterUse) const;

private:
    struct SortSnapshot {
        int sortState = 0;
        int orderFlg = 0;
        std::map<int, bool> filter;
        bool operator!=(const SortSnapshot& o) const {
            return sortState != o.sortState || orderFlg != o.orderFlg || filter != o.filter;
        }
    };
    static SortSnapshot takeSortSnapshot();
    bool isChangeSortFilterSettings() const { return takeSortSnapshot() != _snapshot; }

    UserSphereInfo* sphereAt(int index) const;
    // The id of the unit wearing the sphere; "" for none (or no sphere).
    std::string wearerOf(const UserSphereInfo* sphere) const;
    static const SphereItemMst* masterOf(const UserSphereInfo* sphere);
    static const SphereItemMst* masterOfItem(int itemId);
    void rebuildWearerMap();
    // Hides every row drawn so far and forgets them.
    void hideDrawnRows();
    void hideBadges();
    void dropWearer(const std::string& userSphereId);
    void addChanged(UserSphereInfo* sphere);
    void addChanged(const std::string& userSphereId);
    void userStateUpdate(UserUnitInfo* unit);
    void refreshChangedRows();
    void removeSearchIcon();
    // The first displayed row on screen and how many fit the canvas.
    int firstRowOnScreen() const;
    int rowsOnScreen() const;
    std::string rowKey(const UserSphereInfo* sphere) const;

    engine::RefPtr<UserUnitInfo> _unit;
    int _functionType = 1;
    int _layerBase = 2;
    int _selectSlot = 0;
    Spheres _spheres;
    WearerMap _wearers;
    int _drawnRows = 0;
    bool _allDrawn = false;
    std::vector<std::string> _drawnKeys;
    std::unordered_set<std::string> _drawnKeySet;
    int _pendingRow = -1;
    bool _noSpheres = false;
    bool _requestQueued = false;
    Spheres _changed;
    bool _refreshRows = false;
    SortSnapshot _snapshot;
    bool _sortFilterOpened = false;
    bool _detailOpen = false;
    std::string _detailSphereId;
    int _detailFavorite = 0;
    std::string _searchText;
    bool _searchListening = false;
    bool _resetShown = false;
    bool _initDone = false;
    bool _leaving = false;
    std::vector<int> _badgeRows;
    // Made once per sphere and moved afterwards.
    std::map<std::string, engine::RefPtr<engine::Node>> _rowFrames;
    std::map<std::string, engine::RefPtr<ExplainView>> _descViews;
    // The wearer thumbnail's cache key each sphere's row shows.
    std::map<std::string, std::string> _wearerKeys;
    SearchIconView* _searchIcon = nullptr;          // a child of this scene
    SubHeaderResetButtonView* _resetView = nullptr;  // a child of this scene
};
