#pragma once
#include "scene/GameScene.h"

// Sends the evolution the detail page prepared in UserState (scene id
// 2420) behind the connect screen; goes on to the play after the reply,
// back to the list when a notice about it is closed.
class UnitEvoConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2420;
    static constexpr int PLAY_SCENE_ID = 2430;
    static constexpr int LIST_SCENE_ID = 2400;
    static constexpr int TOP_WORK_LAYER = 71;

    static UnitEvoConnectScene* create() { return new UnitEvoConnectScene(); }
    UnitEvoConnectScene();
    ~UnitEvoConnectScene() override;

    void initConnect() override;
    void initialize() override {}
    void initSubHeader() override {}
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void noticeOK(int id) override;
};
