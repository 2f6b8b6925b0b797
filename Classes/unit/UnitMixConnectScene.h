#pragma once
#include "scene/GameScene.h"

// Sends the fusion of the selected unit with the chosen materials (scene id
// 2340) behind a solid screen; goes on to the result after the reply, back
// to the base choice when a notice about it is closed.
class UnitMixConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2340;
    static constexpr int RESULT_SCENE_ID = 2330;
    static constexpr int BASE_SCENE_ID = 2310;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int FILL_LAYER = 88;

    static UnitMixConnectScene* create() { return new UnitMixConnectScene(); }
    UnitMixConnectScene();
    ~UnitMixConnectScene() override;

    void initConnect() override;
    void initialize() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void noticeOK(int id) override;

    bool isReplied() const { return _replied; }

private:
    bool _replied = false;
    bool _left = false;
};
