#pragma once
#include "scene/GameScene.h"

// The arena party editor (50400), opened from an arena deck page.
// Least form: goes straight on to its next scene (the arena top unless set);
// does not yet show or edit the arena decks.
class ArenaPartyEditMainScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50400;
    static constexpr int ARENA_TOP_SCENE_ID = 50000;

    ArenaPartyEditMainScene();

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void updateEvent() override;
    void setNextSceneID(int id) { _nextSceneId = id; }
    int getNextSceneID() const { return _nextSceneId; }

private:
    int _nextSceneId = ARENA_TOP_SCENE_ID;
    bool _left = false;
};
