#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

class BaseRequest;

// Stands between two screens (scene id 4). It first sends the requests the
// screen before queued in ConnectRequestList, one at a time in queue order,
// each behind the connect scene, the screen covered in black meanwhile; then
// it goes on: to the next scene object or id (through a black fade when
// asked), or it pops when it was pushed.
//
// A request leaves the queue once its reply has finished, so a retry (notice
// -10000) starts a new step scene at the first request not yet answered;
// any other notice goes back (pop when pushed, else the back scene id, 0
// meaning home) and empties the queue. Otherwise the queue outlives the
// scene: unsent writes are never dropped on the way.
//
// A request with no usable reply (no answer, an error status, a reply that
// cannot be read) asks whether to try again (a new step scene) or go back;
// going back gives the queue up, each request putting back what its screen
// changed ahead of the reply.
class StepScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4;
    static constexpr int RETRY_NOTICE_ID = -10000;
    static constexpr int COVER_Z_ORDER = 10000;
    enum SendState { SEND_READY = 0, SEND_WAITING = 1, SEND_DONE = 2, SEND_LEFT = 3, SEND_FAILED = 4 };

    StepScene();

    void setNextSceneID(int id) { _nextSceneId = id; }
    int getNextSceneID() const { return _nextSceneId; }
    // Retained until the step goes on.
    void setNextScene(GameScene* scene) { _nextScene = scene; }
    GameScene* getNextScene() const { return _nextScene.get(); }
    void setNextFadeBlack(bool on) { _fadeBlack = on; }
    bool isNextFadeBlack() const { return _fadeBlack; }
    // The step scene was pushed: it ends by popping. (Not the scene base's
    // pushed-from flag, which this hides.)
    void setPushFlg(bool pushed) { _pushStep = pushed; }
    bool isPushStep() const { return _pushStep; }
    int getSendState() const { return _sendState; }
    engine::Node* getCover() const { return _cover.get(); }

    // Every request is waited for behind the connect scene.
    void initConnect() override { setUseConnectScene(true); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initialize() override;
    void updateEvent() override;
    bool checkConnectResult() override { return !checkResponseMessage(); }
    void noticeOK(int id) override;
    void onConnectError() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void onSceneVisible() override { GameScene::onSceneVisible(); }
    void onSceneInvisible() override;
    bool isStepScene() const override { return true; }
    bool isCheckConnectResult() const override { return false; }
    // Every touch stops here.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void setLayoutControl(LayoutControl*) override {}
    void initSubHeader() override {}

    void changeNextScene();
    void changeBackScene();
    void retryScene();

private:
    int _sendState = SEND_READY;
    // Answered requests leave the queue, so the next one is always first.
    int _nextIndex = 0;
    engine::RefPtr<GameScene> _nextScene;
    int _nextSceneId = SCENE_ID_NONE;
    engine::RefPtr<engine::Node> _cover;  // on the background layer while drawn
    bool _fadeBlack = false;
    bool _pushStep = false;
    BaseRequest* _sending = nullptr;  // held by the queue while it waits
};
