#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

class MissionMst;

// A fixed sample of a mission's reward and achievement list (13200): the
// first-clear reward row and three achievement rows of its own built-in
// texts, each worth one diamond, over a mask. It reads no master data and
// sends nothing.
class MissionAchievementListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 13200;
    static constexpr int TOP_LAYER = 71;
    static constexpr int DEFAULT_BASE_LAYER = 2;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int FONT_SIZE = 20;
    static constexpr int ROW_WIDTH = 600, ROW_HEIGHT = 100;
    static constexpr int ICON_SIZE = 80;
    static constexpr int REWARD_WIDTH = 500;
    static constexpr int FIRST_ACHIEVEMENT_Y = 460, ACHIEVEMENT_STEP = 110;

    MissionAchievementListScene();
    ~MissionAchievementListScene() override;

    // The mission names the sub-header (null: none); the base layer b gives
    // the mask layer b + 1 and the drawing layer b + 2.
    void setParam(MissionMst* mission, int baseLayer);
    int getMaskLayer() const { return _maskLayer; }
    int getDrawLayer() const { return _drawLayer; }

    void initConnect() override { setUseConnectScene(true); }
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }

private:
    void drawRow(int y, const char* text);
    void fill(int x, int y, int width, int height, const engine::Color3B& colour);

    engine::RefPtr<MissionMst> _mission;
    int _maskLayer = 3;
    int _drawLayer = 4;
};
