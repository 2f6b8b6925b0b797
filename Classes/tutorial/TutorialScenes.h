#pragma once
#include <vector>

#include "scene/StartupSceneBase.h"

// The tutorial's hub (scene id 51): each entry first reports the switch of
// the step just played (when one is pending), then runs the first step not
// yet finished, whose action changes to its screen; with none left it goes
// home. Every step's screen comes back here. A refused report shows its
// server message (or, without one, the retry notice); closing it sends the
// report again, and no step runs before the server took it.
class TutorialMainScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 51;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr int TOP_LAYER = 71;

    static TutorialMainScene* create() { return new TutorialMainScene(); }
    TutorialMainScene();

    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void initConnect() override;
    bool checkConnectResult() override;
    void initialize() override {}
    void updateEvent() override;

    bool isStepStarted() const { return _stepStarted; }

private:
    // The pending switch to the server, behind the connect scene.
    void sendReport();

    bool _stepStarted = false;
    // The switch report went out and is not yet taken.
    bool _reporting = false;
    // It was refused: its notice shows, and once it is closed it goes again.
    bool _reportRefused = false;
};

// A pass-through (scene id 50): the framework's download stages run, then the hub.
class TutorialDownloadWaitScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 50;
    static TutorialDownloadWaitScene* create() { return new TutorialDownloadWaitScene(); }
    TutorialDownloadWaitScene();

    void onSceneVisible() override { GameScene::onSceneVisible(); }
    void onSceneInvisible() override {}
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;

private:
    bool _left = false;
};

// An empty screen (scene ids 52 and 53).
class TutorialUnitSummonScene : public StartupSceneBase {
public:
    static TutorialUnitSummonScene* create(int id) { return new TutorialUnitSummonScene(id); }
    explicit TutorialUnitSummonScene(int id);

    void initialize() override { setUseConnectScene(true); }
    bool isCheckConnectResult() const override { return false; }
};

// Registers scenes 50 to 53, the hub's maker and the steps' actions. Called
// once from the launch.
void registerTutorialScenes();
