#pragma once
#include <string>
#include <vector>

#include "scene/GameScene.h"

// The editors' top: six rows opening the effect, effect group, unit,
// monster and party-combo lists, and the way home.
class EditorTopScene : public GameScene {
public:
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int ROW_LAYER = 2;
    static constexpr float ROW_TOP = 50;
    static constexpr float ROW_HEIGHT = 100;

    enum Row { EFFECT = 1, EFFECT_GROUP, UNIT, MONSTER, XQB, BACK_HOME };
    static const std::vector<std::string>& rowLabels();

    EditorTopScene() : GameScene(TOP_WORK_LAYER) {}

    void initialize() override;
    void initConnect() override {}
    void loadFiles() override { setLoadingFilesFlg(false); }
    void onSceneVisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void initSubHeader() override {}

    // The row a touch opened last (0: none).
    int getLastRow() const { return _lastRow; }
    // Opens a row's screen.
    void openRow(int row);

private:
    int _lastRow = 0;
};
