#pragma once
#include "scene/GameScene.h"

class ScrollBar;

// The developer log's window (80020, pushed by the developer menu): the
// stored lines as they were on opening, oldest first, scrolling when they
// run past the window. Any tap closes it.
class LogUtilsDrawScene : public GameScene {
public:
    static constexpr int SCENE_ID = 80020;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int WINDOW_LAYER = 96;
    static constexpr int TEXT_LAYER = 97;
    static constexpr int BAR_LAYER = 98;
    static constexpr float WINDOW_Y = 200;
    static constexpr float WINDOW_HEIGHT = 700;
    static constexpr float TEXT_TOP = 230;
    static constexpr float VISIBLE_HEIGHT = 640;
    static constexpr int FONT_SIZE = 24;

    LogUtilsDrawScene() : GameScene(TOP_WORK_LAYER) {}

    void initialize() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override {}

    // --- what was drawn, also for tests
    // Where the text ended (the y below the last line).
    float getTextEnd() const { return _textEnd; }
    float getTextColumn() const { return _column; }
    size_t getLineCount() const { return _lineCount; }
    ScrollBar* getScrollBar() const { return _bar; }

private:
    float _textEnd = TEXT_TOP;
    float _column = 0;
    size_t _lineCount = 0;
    ScrollBar* _bar = nullptr;
};
