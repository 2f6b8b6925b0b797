#pragma once
#include <string>

#include "scene/GameScene.h"

// The full-screen download screen (scene id 17), pushed over the
// initialisation (masters, param 2) or the login (resources, param 1) while
// the archive installer runs: it shows the progress, retries a stalled or
// failed install three times a second apart (a timer on the frame time: no
// frame waits), then reports "CONNECT_ERROR" with notice -10000, and pops 20
// frames after the install first reports finished.
// Least form: no background, logo, title line, gauge, notice lines or tips
// yet (the percentage is kept as its text), and the notice is the hook
// openConnectErrorNotice (logged) until the scene framework's notices land.
class InitialDownloadScene : public GameScene {
public:
    static constexpr int SCENE_ID = 17;
    static constexpr int LAYER = 2;
    static constexpr int CLOSE_FRAMES = 20;
    static constexpr int RETRY_MAX = 3;
    static constexpr float RETRY_DELAY = 1.0f;  // seconds of frame time
    static constexpr float STALL_LIMIT = 5.0f;  // seconds without progress
    static constexpr int NOTICE_CONNECT_ERROR = -10000;

    static InitialDownloadScene* create();
    InitialDownloadScene();
    ~InitialDownloadScene() override;

    // 1: resources (from the login), 2: masters (from the initialisation).
    void setParam(int param) { _param = param; }
    int getParam() const { return _param; }

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void onInitializeParams(InitializeParams& params) const override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void initResourcesCpk() { _showProgress = true; }

    int getRetryCount() const { return _retryCount; }
    bool isClosing() const { return _closing; }
    const std::string& getPercentText() const { return _percentText; }
    // The notice of the fourth failure in a row.
    virtual void openConnectErrorNotice();

private:
    void checkRetry(float dt);

    bool _closing = false;
    int _closeCountdown = CLOSE_FRAMES;
    bool _showProgress = false;
    bool _finishedOnce = false;
    int _param = 0;
    float _stallTime = 0;
    int _retryCount = 0;
    float _retryWait = -1;  // counting down to the next retry; below 0: none due
    std::string _percentText;
    bool _popped = false;
};
