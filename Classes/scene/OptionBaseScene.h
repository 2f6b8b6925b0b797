#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/OptionWindow.h"

// The settings-page base: a page stacks OptionWindow boxes down its windows
// layer in drawIndividualOptionInfo, and the layer scrolls when they are
// taller than the "scroll_area" cell. The sound and game windows are bound
// to the option values read when the page opens (two tables of rows); a
// held volume slider is heard at once, and leaving the page (or closing the
// battle dialog) writes every bound value back and saves "game_config".
class OptionBaseScene : public GameScene {
public:
    static constexpr float DEFAULT_SUB_HEADER_X = 57.0f;
    static constexpr float DEFAULT_SUB_HEADER_Y = 175.0f;
    static constexpr int WINDOW_GAP = 16;
    static constexpr int SOUND_TAG_INDEX = 100;
    static constexpr int GAME_TAG_INDEX = 200;
    static constexpr int HOME_TAG_INDEX = 300;
    static constexpr const char* SPRITE_PLIST = "sort.plist";
    static constexpr const char* SPRITE_PNG = "sort.png";

    // The bound values, in the order of the tables.
    enum IntValue { BGM_VOL, SE_VOL, QB_CUT_IN, DROP_ITEM_DISP, DRAW_SPARK_DISP, INT_VALUE_COUNT };
    enum SwitchValue {
        QB_DETAIL, XQB_CUT_IN, PARTY_BATTLE_EFFECT, ENEMY_BATTLE_EFFECT, BATTLE_EFFECT_NORMAL, BACKGROUND_EFFECT,
        AUTO_BATTLE, AUTO_MODE_BUTTON, AUTO_QB, AUTO_SQB, AUTO_OPEN_TREASURE, SWITCH_VALUE_COUNT
    };

    void setParam(int baseLayer, float subHeaderX, float subHeaderY, bool keepLowerLayers);
    void setParam(int baseLayer) { setParam(baseLayer, DEFAULT_SUB_HEADER_X, DEFAULT_SUB_HEADER_Y, false); }
    void setLayerID();
    // Clears the page's own layers (base + 1 to base + 5).
    void clearWindow();

    int getBaseLayer() const { return _baseLayer; }
    int getMaskLayer() const { return _maskLayer; }
    int getWindowsLayer() const { return _windowsLayer; }
    int getScrollLayer() const { return _scrollLayer; }
    float getSubHeaderX() const { return _subHeaderX; }
    float getSubHeaderY() const { return _subHeaderY; }
    bool isKeepLowerLayers() const { return _keepLowerLayers; }
    int getTotalWindowHeight() const { return _totalWindowHeight; }
    void addTotalWindowHeight(int height) { _totalWindowHeight += height; }
    bool isPageScrolled() const { return _pageScrolled; }

    OptionWindow* getSoundWindow() const { return _soundWindow.get(); }
    OptionWindow* getGameWindow() const { return _gameWindow.get(); }
    int getIntValue(IntValue which) const { return _ints[which]; }
    bool getSwitchValue(SwitchValue which) const { return _switches[which]; }

    // The bound values read from UserConfigInfo (the page reads them when it opens).
    void loadOptionValues();
    // The sound and game windows made on the windows layer, the page's own
    // windows, then the page scroll.
    void drawOptionInfo();
    // Fills and places the sound and game windows.
    void drawOptionSetting();
    // Writes every bound value to UserConfigInfo and saves "game_config".
    virtual void saveOption();

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initialize() override;
    void onSceneInvisible() override { saveOption(); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override {}
    void updateEvent() override {}

    // Each page stacks its windows here.
    virtual void drawIndividualOptionInfo() = 0;

protected:
    OptionBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) { setLayerID(); }
    // A window on the windows layer at "window_area"'s x and width, y the
    // page's total so far (plus the cell's y), with that tag range.
    OptionWindow* makeWindow(int tagIndex);
    // Shows the window and adds its height to the total.
    void endWindow(OptionWindow* window);
    // Makes the windows layer scroll over the total height when it is
    // taller than the "scroll_area" cell.
    void addPageScroll();
    // The page's own windows that take touches beside the sound and game ones.
    virtual void touchEndedOwnWindows(engine::Touch*) {}
    bool isInsideScrollArea(engine::Touch* touch);

private:
    // The volumes as held now: stored and heard.
    void applyVolumes();

    int _maskLayer = 0;
    int _windowsLayer = 0;
    int _scrollLayer = 0;
    int _baseLayer = LayerManager::LAYER_WORK_FIRST;
    float _subHeaderX = DEFAULT_SUB_HEADER_X;
    float _subHeaderY = DEFAULT_SUB_HEADER_Y;
    bool _keepLowerLayers = false;
    engine::RefPtr<OptionWindow> _soundWindow;
    engine::RefPtr<OptionWindow> _gameWindow;
    int _ints[INT_VALUE_COUNT] = {};
    bool _switches[SWITCH_VALUE_COUNT] = {};
    bool _valuesLoaded = false;
    int _totalWindowHeight = 0;
    bool _pageScrolled = false;
};
