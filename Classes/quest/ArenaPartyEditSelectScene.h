#pragma once
#include "scene/GameScene.h"

// The arena member selection (50410) for one frame of an arena deck.
// Least form: goes straight on to its next scene (the arena top unless set);
// does not yet list units or change the frame.
class ArenaPartyEditSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50410;
    static constexpr int ARENA_TOP_SCENE_ID = 50000;

    ArenaPartyEditSelectScene();

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void updateEvent() override;
    void setNextSceneID(int id) { _nextSceneId = id; }
    int getNextSceneID() const { return _nextSceneId; }

private:
    int _nextSceneId = ARENA_TOP_SCENE_ID;
    bool _left = false;
};
