#pragma once
#include "scene/EventReturnCode.h"
#include "scene/GameScene.h"

// The dungeon map of an area (scene 15200), reached from the world and area
// select screens.
// Least form: plays the area's pending story and remembers the screen to go back to; does not yet draw the dungeon map.
class DungeonSelectScene : public GameScene, public CEventReturnCode {
public:
    static constexpr int SCENE_ID = 15200;

    // A back id of 0 keeps the one remembered from the last entry.
    static DungeonSelectScene* Create(int areaId, int backSceneId);
    static int getRememberedBackSceneID() { return rememberedBackSceneID(); }

    int getAreaID() const { return _areaID; }

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }

    // The story check of the last area; true when a story started instead.
    bool eventCheck();
    bool isEventStarted() const { return _eventStarted; }

private:
    DungeonSelectScene() = default;
    static int& rememberedBackSceneID();

    int _areaID = 0;
    bool _eventStarted = false;
};
