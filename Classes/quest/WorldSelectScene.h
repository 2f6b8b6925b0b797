#pragma once
#include "scene/EventReturnCode.h"
#include "scene/GameScene.h"

class WorldSelectGateUI;

// The first step of the quest map (scene 15000): the warp gate with a plate
// per world the player may enter. The warp leads to the chosen world's area
// map, or straight to the dungeon map of a world with one area. The world
// last chosen is remembered across screens.
class WorldSelectScene : public GameScene, public CEventReturnCode {
public:
    static constexpr int SCENE_ID = 15000;
    static constexpr int BACK_SCENE_ID = 1000;
    static constexpr int AREA_SELECT_SCENE_ID = 15100;
    static constexpr const char* LAYOUT = "layout/mission/WorldSelect.csv";
    static constexpr const char* GATE_LAYOUT = "layout/mission/WorldSelectGateUI.csv";
    static constexpr const char* BACKGROUND = "bg_area_select.jpg";
    static constexpr const char* SUB_HEADER_KEY = "WORLD_SELECT_SUB_HEADER_TITLE";
    static constexpr int BACKGROUND_LAYER = 2;
    static constexpr int SHADE_OPACITY = 153;
    static constexpr int FIRST_WORLD_ID = 1;  // its music plays here

    // forgetFlag drops the remembered world; then a worldId of 0 or more
    // becomes it.
    static WorldSelectScene* Create(int worldId, bool forgetFlag);
    // -1 when none is remembered.
    static int getSelectedWorldAreaID() { return selectedWorld(); }
    static void setSelectedWorldAreaID(int id) { selectedWorld() = id; }

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }

    // The story check; true when a story started instead of the screen.
    bool eventCheck();
    // To the chosen world's area map, or its one area's dungeon map.
    void ChangeNextScene();

    bool isEventStarted() const { return _eventStarted; }
    WorldSelectGateUI* getGate() const { return _gate; }

private:
    WorldSelectScene() = default;
    static int& selectedWorld();

    bool _eventStarted = false;
    bool _leaving = false;
    WorldSelectGateUI* _gate = nullptr;  // owned by its layer
};
