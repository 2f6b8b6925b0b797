#pragma once
#include "scene/GameScene.h"

// Waits over a screen for its synchronous server request (scene id 3): the
// screen below stays visible and gets no touches. This form pops itself as
// soon as the connector is no longer waiting: the reply was handled, the
// request failed, or nothing is held. The error notice with its retry, the
// server-message commands and the connecting animation come later.
class ConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 3;

    ConnectScene();

    void setParentScene(BaseScene* parent, bool skipAnimationWait);
    BaseScene* getParentScene() const { return _parentScene; }
    bool isSkipAnimationWait() const { return _skipAnimationWait; }
    void setHeaderFooterLockFlg(bool lock) { _headerFooterLock = lock; }

    void initialize() override {}
    void updateEvent() override;
    bool isConnectScene() const override { return true; }
    bool isCheckConnectResult() const override { return false; }
    // Every touch stops here.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

private:
    BaseScene* _parentScene = nullptr;  // not owned
    bool _skipAnimationWait = true;
    bool _headerFooterLock = false;
    bool _popped = false;
};
