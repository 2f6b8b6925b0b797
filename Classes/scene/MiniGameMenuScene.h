#pragma once
#include <vector>

#include "scene/GameScene.h"

class MiniGameBaseScene;

// The pause menu of the story puzzles: the game below dimmed, the last
// mission's challenges, and one action, giving up. Its back key returns to
// the game, which goes on.
class MiniGameMenuScene : public GameScene {
public:
    static constexpr int SCENE_ID = 40020;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int CONFIRM_GIVE_UP = 1;

    MiniGameMenuScene();

    // The mask on layer + 1, the drawing on layer + 2; the game is not owned
    // (the menu never outlives it).
    void setParams(int layer, MiniGameBaseScene* game, int gimmickId, const std::vector<int>& giveUpValues);
    int getMaskLayer() const { return _maskLayer; }
    int getDrawLayer() const { return _drawLayer; }
    bool isGiveUp() const { return _giveUp; }

    void initConnect() override {}
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int) override {}
    bool touchBackPressed() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void drawChallengeSmall();

private:
    int _maskLayer = 0;
    int _drawLayer = 0;
    MiniGameBaseScene* _game = nullptr;
    int _gimmickId = 0;
    std::vector<int> _giveUpValues;
    bool _giveUp = false;
};
