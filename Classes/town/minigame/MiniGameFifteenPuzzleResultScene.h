#pragma once
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/MiniGameResultBaseScene.h"

// A puzzle's clear time and its other clear information, brought in label
// by label; the "next" button shows everything at once, a tap then slides
// the screen away and pops it. Layers + 3 the "next" button, + 4 windows,
// + 5 clear time, + 6 clear information, + 10 slides with them.
class MiniGameFifteenPuzzleResultScene : public MiniGameResultBaseScene {
public:
    static constexpr int NEXT_TAG = 999997;
    static constexpr int WAIT_FRAMES = 20;

    MiniGameFifteenPuzzleResultScene() = default;

    // Stores layer + 1 to layer + 11.
    void setLayer(int layer);
    // n from 1 to 11; 0 outside.
    int getUseLayer(int n) const { return n >= 1 && n <= 11 ? _layers[n - 1] : 0; }
    int getState() const { return _state; }
    const std::string& getClearTimeText() const { return _clearTime; }
    const std::vector<std::pair<std::string, std::string>>& getInfoRows() const { return _rows; }
    // The labels of the clear time and then of the rows, in drawing order.
    const engine::RefVector<engine::Node>& getLabels() const { return _labels; }

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void setLabels();
    void pushNextResultButton() override;

private:
    void showGroup(size_t first, size_t last);
    bool groupBusy(size_t first, size_t last) const;

    int _layers[11] = {};
    int _state = 1;
    int _wait = 0;
    bool _tapped = false;
    bool _popped = false;
    std::string _clearTime;
    std::vector<std::pair<std::string, std::string>> _rows;
    engine::RefVector<engine::Node> _labels;
    std::vector<engine::Vec2> _places;
    size_t _timeCount = 0;
};
