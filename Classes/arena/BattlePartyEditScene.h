#pragma once
#include "scene/GameScene.h"

class BattleManager;

// The in-battle party arrangement (10050), pushed over the battle menu; the
// back key closes it unless a move is running.
// Least form: its title and closing; the finger guides, the selection frame
// and the swaps and moves of units are not made yet.
class BattlePartyEditScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10050;

    explicit BattlePartyEditScene(BattleManager* manager = nullptr);

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initialize() override {}
    void initSubHeader() override;
    void updateEvent() override {}
    void setLayoutControl(LayoutControl*) override {}
    bool touchBackPressed() override;

    BattleManager* getBattleManager() const { return _manager; }
    bool isMoving() const { return _moving; }
    bool isClosed() const { return _closed; }

private:
    BattleManager* _manager;  // not owned
    bool _moving = false;
    bool _closed = false;
};
