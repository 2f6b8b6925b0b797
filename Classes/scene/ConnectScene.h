#pragma once
#include <map>

#include "scene/GameScene.h"

// Waits over a screen for its synchronous server request (scene id 3): the
// screen below stays visible and gets no touches, its layers switched off
// while this shows and put back as they were when it goes.
//
// A failed request (no reply, or a status of 400 and more) becomes the
// retry notice -10000 ("CONNECT_ERROR", after more than two retries
// "CONNECT_ERROR2"), unless the parent handles failures itself, or
// automatic mission repetition retries silently (at most twice). A reply
// the parser rejected waits up to 60 frames for its server message: commands
// 1 and 11 send the request again, anything else pops and leaves the message
// to the parent. A good reply pops, after the connecting animation when the
// parent asked to wait for it. With nothing held at all it pops at once.
class ConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 3;
    static constexpr int RETRY_NOTICE_ID = -10000;
    // Frames a rejected reply waits for its server message.
    static constexpr int MESSAGE_WAIT_FRAMES = 60;

    ConnectScene();

    void setParentScene(BaseScene* parent, bool skipAnimationWait);
    BaseScene* getParentScene() const { return _parentScene.get(); }
    bool isSkipAnimationWait() const { return _skipAnimationWait; }
    void setHeaderFooterLockFlg(bool lock) { _headerFooterLock = lock; }
    bool getHeaderFooterLockFlg() const { return _headerFooterLock; }
    const std::map<int, bool>& getSavedLayerStates() const { return _savedLayerStates; }

    void createConnectAnime();
    void stopConnectAnime();
    void popConnectScene();

    // Starts the connecting animation.
    void initialize() override;
    void updateEvent() override;
    void noticeOK(int id) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isConnectScene() const override { return true; }
    bool isConnectEffectUse() const override { return true; }
    bool isConnectEffectVisible() const override { return true; }
    bool isCheckConnectResult() const override { return false; }
    // Every touch stops here.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

private:
    // The failure of a request that got no usable reply.
    void onRequestFailed();

    // Not held (the parent holds this scene until it is pushed), but the
    // parent may be replaced while its request still runs: a parent gone
    // leaves the failure to this scene's own notice.
    engine::WeakRef<BaseScene> _parentScene;
    std::map<int, bool> _savedLayerStates;
    bool _skipAnimationWait = true;
    int _messageWaitFrames = 0;
    bool _headerFooterLock = false;
    bool _popped = false;
};
