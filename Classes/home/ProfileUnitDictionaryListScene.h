#pragma once
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"

class ArmsMst;
class UnitMst;

// The profile icon choice (7130, back 7100): the player's card header and
// two tabbed grids of the dictionary, units and arms, filtered and sorted by
// the dictionary settings saved for 7130. A collected unit or arms becomes
// the card's icon, the no-icon cell brings back the leader of the first
// party; the choice is stored at once and, on the next frame, a
// PlayerUpdateRequest is queued and the screen goes back. The grids draw 30
// cells from the saved scroll row, then five before and five after each
// frame; each grid scrolls inside its frame and keeps shown only the cells of
// the window its scroll has reached.
// Stands on GameScene: the dictionary page base lives with the item screens,
// which this floor does not include.
class ProfileUnitDictionaryListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 7130;
    static constexpr int BACK_SCENE_ID = 7100;
    static constexpr int ARMS_DICT_SCENE_ID = 30700;
    static constexpr int COLUMNS = 5;
    static constexpr int FIRST_DRAW = 30;
    static constexpr int REDRAW_FIRST = 15;
    static constexpr int STEP = 5;
    // The cells kept shown from the window's start: five rows, one above the
    // frame's top row and one below its last.
    static constexpr int WINDOW_CELLS = 25;
    static constexpr int UNIT_LAYER = 4;
    static constexpr int ARMS_LAYER = 6;
    static constexpr int BUTTON_LAYER = 8;
    static constexpr int TAB_LAYER = 2;
    static constexpr int NO_ICON_TAG = 999;
    static constexpr int ARMS_NO_ICON_TAG = 9999;
    static constexpr int UNIT_TAG_BASE = 1000;
    static constexpr int ARMS_TAG_BASE = 10000;
    static constexpr int UNIT_REMOVE_FILTER_TAG = 200;
    static constexpr int ARMS_REMOVE_FILTER_TAG = 201;

    // --- the rules
    static std::string unitProfileInfo(int unitId) { return "10," + std::to_string(unitId); }
    // By the arms' type value: 1 takes the summoner's look, 2 the id alone,
    // any other nothing.
    static std::string armsProfileInfo(const ArmsMst* arms, int sex, int hair);
    // The party leader's icon (empty without a party).
    static std::string leaderProfileInfo();
    static bool isUnitObtained(const UnitMst* unit);
    static bool isArmsObtained(const ArmsMst* arms);
    static std::vector<UnitMst*> filterUnitList(const std::vector<UnitMst*>& list);
    static std::vector<ArmsMst*> filterArmList(const std::vector<ArmsMst*>& list);
    static int getSortUnitValue(int sortKey, const UnitMst* unit);
    static int getSortArmValue(int sortKey, const ArmsMst* arms);
    static std::vector<UnitMst*> sortUnitList(const std::vector<UnitMst*>& list, int sortKey, int order);
    static std::vector<ArmsMst*> sortArmList(const std::vector<ArmsMst*>& list, int sortKey, int order);
    // The first of the cells kept shown at a scroll offset: the row at the
    // offset, one row back, in whole rows of five, never below 0.
    static int visibleStart(float scrollOffset, float cellHeight);

    ProfileUnitDictionaryListScene();

    // --- the choice
    // False for an unobtained unit or a cell without an entry.
    bool chooseUnitCell(int cell);
    bool chooseArmsCell(int cell);
    void chooseNoIcon();
    void selectTab(bool arms);
    void touchRemoveFilter(bool arms);

    const std::vector<UnitMst*>& getUnitList() const { return _units; }
    const std::vector<ArmsMst*>& getArmsList() const { return _arms; }
    bool isArmsTab() const { return _armsTab; }
    bool isChanged() const { return _changed; }
    bool isDrawComplete() const { return _drawComplete; }
    int getDrawnUnitCells() const { return static_cast<int>(_drawnUnits.size()); }
    int getDrawnArmsCells() const { return static_cast<int>(_drawnArms.size()); }
    // The cells before the entries: the no-icon cell after an explicit choice.
    int leadingCells() const;

    // --- GameScene
    void initConnect() override {}
    void downloadFiles() override {}
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void drawPlayerInfo();
    void createLists();
    void drawUnitCells(int start, int count);
    void drawArmsCells(int start, int count);
    void drawCell(bool arms, int cell);
    void drawCellNodes(bool arms, int cell);
    // The grid clipped to its frame, scrolling when its rows pass the frame.
    void createScroll(bool arms);
    bool isCellInWindow(bool arms, int cell) const;
    // The shown window follows each grid's scroll.
    void updateVisibleCells();
    engine::Vec2 cellAt(int cell) const;
    float cellHeight() const;
    void updateButtons();
    void updateLayerState();
    void redrawList();
    void pushSortFilterScene(bool arms);

    bool _armsTab = false;
    std::vector<UnitMst*> _units;  // held by UnitMstList
    std::vector<ArmsMst*> _arms;   // held by ArmsMstList
    std::unordered_set<int> _drawnUnits;
    std::unordered_set<int> _drawnArms;
    // Per grid (units, arms): each drawn cell's nodes and the window's start.
    struct CellNode {
        engine::RefPtr<engine::Node> node;
        bool shown;  // as the cell drew it
    };
    std::map<int, std::vector<CellNode>> _cellNodes[2];
    int _windowStart[2] = {0, 0};
    int _backward = 0;
    int _forward = 0;
    bool _drawComplete = false;
    bool _dialogOpen = false;
    bool _changed = false;
    bool _left = false;
};
