#pragma once
#include <vector>

#include "startup/StartupSceneBase.h"

// The login (scene id 20): fetches the player's data and the notices, waits
// for the master download, loads every master table, downloads the resource
// files that are missing or have a new version behind the download screen
// (17), and routes the player: a new player to the terms (21), an unfinished
// opening to the tutorial (51), everyone else to the home screen (1000).
// Each state change is logged ("login state N").
// Least form: requests through startup_route::accessPhp with no
// server-message check (the result check always passes), no version-up test,
// no loading animations (state 7 goes straight on), notices only logged;
// the story, mission and arena routes, the game-services sign-in and the
// archive group binds of the exit are not yet built; changes through
// startup_route (no fade to black yet).
class LoginScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 20;
    static constexpr int ANIME_LAYER = 88;
    static constexpr int TERMS_SCENE_ID = 21;
    static constexpr int TUTORIAL_SCENE_ID = 51;
    static constexpr int NOTICE_MST_LOAD_FAILED = -9997;

    static LoginScene* create();
    LoginScene();
    ~LoginScene() override;

    void initConnect() override;
    bool checkConnectResult() override;
    void initialize() override;
    bool isCheckConnectResult() const override { return true; }
    void updateEvent() override { checkState(); }
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void downloadFiles() override {}
    void loadFiles() override {}
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    bool isConnectScene() const override { return false; }

    int getState() const { return _state; }
    // Every state entered, in order (0 first).
    const std::vector<int>& getStateHistory() const { return _history; }
    // Where changeNextScene went (0 before it ran).
    int getNextSceneId() const { return _nextSceneId; }
    // The resource check on its own: every record of the resource table with
    // a new version from the server, or without its local file, is queued
    // with the installer (names the path check refuses are skipped). The count.
    static int queueResourceFiles();

private:
    void enter(int state);
    void checkState();
    void stateLoginResponsed();
    void stateMstLoad();
    void stateResourceCheckStart();
    void stateExit();
    void changeNextScene();

    int _state = 0;
    std::vector<int> _history{0};
    int _nextSceneId = 0;
    bool _moved = false;
    bool _mstFailNoticed = false;
};
