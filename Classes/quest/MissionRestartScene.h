#pragma once
#include "scene/GameScene.h"

// Resumes a mission battle that was cut off (12011): tells the server,
// binds the battle's archives and waits for them, marks the run as a
// restart and hands over to the battle host (10000), which restores the
// suspended battle instead of starting a new one.
class MissionRestartScene : public GameScene {
public:
    static constexpr int SCENE_ID = 12011;
    static constexpr int TOP_LAYER = 71;
    static constexpr int BATTLE_SCENE_ID = 10000;

    // The archive groups the battle host reads, bound before it starts.
    static const char* const kBattleGroups[6];

    MissionRestartScene();

    // Whether a suspended mission is there to restart.
    virtual bool isRestart() const;

    // --- stages and frames
    void initConnect() override;
    void downloadFiles() override;
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override {}
    void updateEvent() override;
    void onSceneVisible() override;
    bool isCheckConnectResult() const override { return true; }
    void noticeOK(int id) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    bool isBattleAsked() const { return _battleAsked; }
    bool isArchivesBound() const { return _archivesBound; }

private:
    bool _battleAsked = false;
    bool _archivesBound = false;
};
