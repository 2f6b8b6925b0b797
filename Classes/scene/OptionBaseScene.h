#pragma once
#include "scene/GameScene.h"

// The settings-page base: a page stacks OptionWindow boxes down its windows
// layer in drawIndividualOptionInfo, and the layer scrolls when they are
// taller than the "scroll_area" cell.
// Least form: the layers from the base layer, the total window height, the
// page scroll and the abstract drawIndividualOptionInfo; not yet the sound
// and game windows, their bound values or the saving of them on leaving.
class OptionBaseScene : public GameScene {
public:
    static constexpr float DEFAULT_SUB_HEADER_X = 57.0f;
    static constexpr float DEFAULT_SUB_HEADER_Y = 175.0f;
    static constexpr const char* SPRITE_PLIST = "sort.plist";
    static constexpr const char* SPRITE_PNG = "sort.png";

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

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override {}
    void updateEvent() override {}

    // Each page stacks its windows here.
    virtual void drawIndividualOptionInfo() = 0;

protected:
    OptionBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) { setLayerID(); }
    // Makes the windows layer scroll over the total height when it is
    // taller than the "scroll_area" cell.
    void addPageScroll();

private:
    int _maskLayer = 0;
    int _windowsLayer = 0;
    int _scrollLayer = 0;
    int _baseLayer = LayerManager::LAYER_WORK_FIRST;
    float _subHeaderX = DEFAULT_SUB_HEADER_X;
    float _subHeaderY = DEFAULT_SUB_HEADER_Y;
    bool _keepLowerLayers = false;
    int _totalWindowHeight = 0;
};
