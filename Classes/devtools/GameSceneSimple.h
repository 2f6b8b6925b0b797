#pragma once
#include "scene/GameScene.h"

// The base of the developer script lists: no first request and no master or
// resource loading; each showing reaches onVisible, again when the scene
// comes back from a scene pushed over it.
class GameSceneSimple : public GameScene {
public:
    using GameScene::GameScene;

    void initialize() override {}
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void initConnect() override { setUseConnectScene(false); }
    void downloadMstFiles() override {}
    void loadMstFiles() override {}
    void downloadResFiles() override {}
    void loadResFiles() override {}
    bool checkConnectResult() override { return !checkResponseMessage(); }
    void updateEvent() override {}

protected:
    virtual void onInitializeParams() {}
    virtual void onVisible(bool /*again*/) {}

private:
    bool _shown = false;
};
