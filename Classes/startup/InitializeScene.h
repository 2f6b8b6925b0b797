#pragma once
#include "scene/StartupSceneBase.h"

// The initialisation (scene id 15): sends InitializeRequest, queues every
// master file whose versioned local copy is missing, shows the download
// screen (17) when there is anything to fetch, then goes on to the login
// (scene 20) once the installer has finished. Meanwhile the connecting
// overlay shows and the quest-top music plays.
class InitializeScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 15;
    static constexpr int NEXT_SCENE_ID = 20;

    static InitializeScene* create();
    InitializeScene();

    void initConnect() override;
    void downloadFiles() override;
    void initialize() override;
    bool isCheckConnectResult() const override { return true; }
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void noticeOK(int id) override;

    bool isNothingToDownload() const { return _nothingToDownload; }
    // The own-download stage's queue, on its own: every target of the version
    // list with a non-zero version, not yet queued, whose versioned file is
    // missing locally (names the path check refuses are skipped). The count.
    static int queueMissingMasters();

private:
    bool _nothingToDownload = false;
    bool _moved = false;
};
