#pragma once
#include "base/Ref.h"
#include "scene/BaseScene.h"

// The base of every game screen, on top of the scene base. This form carries
// what the stages and the waiting scenes need: pushing a scene over this one
// and popping back, both through the scene manager on the scene transition
// layer without fades or slides, and the frame update that waits while the
// scene manager switches and then performs a pending push or pop before
// anything else. Requests, notices, header and footer, slides and the
// start-up machine come later.
class GameScene : public BaseScene {
public:
    static constexpr int SCENE_ID_NONE = -1;

    GameScene() = default;

    void onExit() override;
    void update(float dt) override;
    bool isCheckConnectResult() const override { return true; }

    // The scene's own per-frame work, after the shared services.
    virtual void updateEvent() {}
    // The Android back key, delivered only while checkTouchEnable() holds:
    // with no request waiting, the screen's own back action. (The test of
    // the sub-header that later forms add comes with the sub-header.)
    virtual void onTouchAndroidBackKey();

    // While set, touch tests aim at this layer and tag (the back key uses
    // layer 71, tag -2000); cleared: layer 0, tag 0.
    static void forceTouchTagEnable(int layerId, int tagId);
    static void forceTouchTagDisable();
    static bool isForceTouchTag() { return s_forceTouchTag; }
    static int getForceTouchLayerId() { return s_forceTouchLayerId; }
    static int getForceTouchTagId() { return s_forceTouchTagId; }

    // Marks this scene as pushed-from (its exit and next entry then skip the
    // scene's own handling) and pushes the scene over it on a coming update.
    void pushScene(GameScene* scene, bool flag) override;
    // Pops this scene off the stack on a coming update.
    void popScene();
    // A push or pop waits for the update that hands it to the scene manager.
    bool isChangePending() const { return _changeScene || isPopPending(); }
    GameScene* getChangecSceneInstance() const { return _changeScene.get(); }

    int getMySceneID() const { return _mySceneId; }
    void setMySceneID(int id) { _mySceneId = id; }
    int getBackSceneID() const { return _backSceneId; }
    void setBackSceneID(int id) { _backSceneId = id; }

private:
    static bool s_forceTouchTag;
    static int s_forceTouchLayerId;
    static int s_forceTouchTagId;

    // Hands the pending push or pop to the scene manager.
    void stateFadeOut();

    engine::RefPtr<GameScene> _changeScene;
    int _mySceneId = SCENE_ID_NONE;
    int _backSceneId = SCENE_ID_NONE;
};
