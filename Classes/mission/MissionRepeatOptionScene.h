#pragma once
#include <functional>
#include <map>

#include "base/Ref.h"
#include "mission/MissionRepeatOption.h"
#include "mission/MissionRepeatOptionWindow.h"
#include "scene/GameScene.h"

class GameSprite;

// The automatic repetition options (12100), opened from a mission check:
// four tabs of rows editing a working copy of the settings, two sale
// condition windows of filter buttons, a reset and the save slots (12101).
// The copy is read from the settings store on entry (counts in their
// bounds) and written back on leaving, unless the gem limit exceeds the
// player's gems.
class MissionRepeatOptionScene : public GameScene {
public:
    enum TAB { TAB_BASIC = 0, TAB_DIA = 1, TAB_STOP = 2, TAB_SELL = 3, TAB_COUNT = 4 };
    static constexpr int SCENE_ID = 12100;
    static constexpr int DEFAULT_CHECK_SCENE_ID = 12000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int DIA_SHORTAGE_DIALOG = 0;
    static constexpr int RESET_DIALOG = 2;
    static constexpr int MAIN_WINDOW_LAYER = 5;
    static constexpr int CONDITION_WINDOW_LAYER = 8;
    static constexpr int MAIN_FIRST_TAG = 100;
    static constexpr int CONDITION_FIRST_TAG = 200;
    static constexpr const char* LAYOUT_MAIN = "layout/mission/MissionRepeatOption.csv";
    static constexpr const char* LAYOUT_OBJECT = "layout/mission/MissionRepeatOptionObject.csv";
    static constexpr const char* CACHE_KEY_SELECT_TAB = "cache_key_select_tab";
    using BoundsSource = std::function<MissionRepeatOption::Bounds()>;

    MissionRepeatOptionScene();

    // The check screen the options go back to, kept for later visits.
    static void setBackMissionCheckSceneID(int id) { s_checkSceneId = id; }
    static int getBackMissionCheckSceneID() { return s_checkSceneId; }
    // Where the counts' bounds come from (the mission utilities, installed
    // by the launch); unset, the working copy's own defaults.
    static void setRepeatBoundsSource(BoundsSource source) { s_bounds = std::move(source); }
    static MissionRepeatOption::Bounds repeatBounds() { return s_bounds ? s_bounds() : MissionRepeatOption::Bounds{}; }

    // A working copy handed back (by the save slots): the store is not read.
    void setParam(const MissionRepeatOption& option);
    const MissionRepeatOption& getOption() const { return _option; }
    MissionRepeatOption& option() { return _option; }
    static int getFirstTab() { return TAB_BASIC; }

    void loadFiles() override;
    void setLayoutControl(LayoutControl* control) override;
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override;
    // Leaving: refused with the shortage dialog while the gem limit exceeds
    // the player's gems; otherwise the copy is saved and the next frame goes
    // back. With a condition window open, the key closes it instead.
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }
    void confirmAnswerYes(int id) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;

    void loadRepeatOption();
    void saveRepeatOption() const;
    void drawOptionInfo();
    // The sale tab needs the town open; otherwise a notice and no change.
    void changeTab(int tab);
    void enableChangeTab(bool enabled) { _tabsEnabled = enabled; }
    bool isChangeTabEnabled() const { return _tabsEnabled; }
    void showBasicTabWindow();
    void showDiaTabWindow();
    void showStopTabWindow();
    void showSellTabWindow();
    void showSellUnitConditionWindow();
    void showSellItemConditionWindow();
    // The condition window's buttons.
    void touchAllSelect();
    void touchDecision(bool byBackKey);
    // The save-slot button: the slots need the town open.
    void touchSaveSlots();

    int getSelectedTab() const { return _tab; }
    bool isLeaving() const { return _leave; }
    bool isConditionWindowOpen() const { return _conditionOpen; }
    MissionRepeatOptionWindow* getMainWindow() const { return _window.get(); }
    MissionRepeatOptionWindow* getConditionWindow() const { return _conditionWindow.get(); }
    // The tab pictures by tab: its image, lit and unlit labels.
    GameSprite* getTabSprite(int tab, const char* name) const;
    // The all-select button's label picture.
    GameSprite* getAllSelectLabel() const { return _allSelectLabel; }
    const std::string& getSubHeaderText() const { return _subHeaderText; }

private:
    static int s_checkSceneId;
    static BoundsSource s_bounds;
    void showConditionWindow(bool units);
    GameSprite* labelledButton(const char* base, const char* label, GameSprite** labelOut = nullptr);
    void placeWindow(MissionRepeatOptionWindow* window, int firstTag);
    void showSubHeaderText(const std::string& key);
    std::map<int, bool>& conditionFlags() { return _conditionUnits ? _option.sellUnitFilters : _option.sellItemFilters; }

    MissionRepeatOption _option;
    int _tab = TAB_BASIC;
    engine::RefPtr<MissionRepeatOptionWindow> _window;
    engine::RefPtr<MissionRepeatOptionWindow> _conditionWindow;
    GameSprite* _allSelectLabel = nullptr;  // the layer keeps it
    std::string _subHeaderText;
    bool _loadFromStore = true;
    bool _leave = false;
    bool _closeCondition = false;
    bool _conditionOpen = false;
    bool _conditionUnits = true;
    bool _tabsEnabled = true;
};
