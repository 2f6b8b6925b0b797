#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/EventReturnCode.h"
#include "scene/GameScene.h"

class AreaMst;
class DungeonSelectMap;
class DungeonSelectMapFlickController;

// The third step of the quest map (scene 15200): one area's dungeon map,
// reached from the world and area select screens. A chosen dungeon opens
// its mission list; a grid map slides to its neighbours. The dungeons whose
// appear animation was played are kept in the local save, so it plays once.
class DungeonSelectScene : public GameScene, public CEventReturnCode {
public:
    static constexpr int SCENE_ID = 15200;
    static constexpr int TOP_LAYER = 71;
    static constexpr int MAP_LAYER = 2;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr int WORLD_SELECT_SCENE_ID = 15000;
    static constexpr int AREA_SELECT_SCENE_ID = 15100;
    static constexpr int MISSION_LIST_SCENE_ID = 15300;
    static constexpr int AREA_TYPE_GRID = 6;
    static constexpr float CONTROLLER_TOP = 113;
    static constexpr int SLIDE_SE = 4;
    static constexpr size_t LONG_NAME_CHARS = 9;
    static constexpr const char* SCRIPT_EVENT_CHANGE = "change_dungeon_select_scene";
    enum State { STATE_IDLE = 0, STATE_SWITCHING = 1, STATE_CHOSEN = 2 };

    // A back id of 0 keeps the one remembered from the last entry.
    static DungeonSelectScene* Create(int areaId, int backSceneId);
    static int getRememberedBackSceneID() { return rememberedBackSceneID(); }
    // Saves the played-appearance list.
    ~DungeonSelectScene() override;

    int getAreaID() const { return _areaID; }

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void updateEvent() override;
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }
    void scriptEvent(const std::string&, const std::string&) override {}
    bool isFinishedScriptEvent(const std::string& name, const std::string& value) override;

    // The story check of the last area; true when a story started instead.
    bool eventCheck();
    bool isEventStarted() const { return _eventStarted; }

    void onSelectedDungeon(AreaMst* dungeon);
    bool IsAlreadyPlayDungeonAppearAnim(int id) const;
    // Appends when absent.
    void AddAlreadyPlayDungeonAppearAnim(int id);
    // Builds the neighbour's map beside the current one and slides both.
    void onFlickMap(AreaMst* neighbour, const engine::Vec2& offset);

    int getState() const { return _state; }
    AreaMst* getWorld() const { return _world.get(); }
    AreaMst* getArea() const { return _area.get(); }
    DungeonSelectMap* getMap() const { return _map; }
    DungeonSelectMap* getNextMap() const { return _nextMap; }
    DungeonSelectMapFlickController* getFlickController() const { return _flick; }
    const std::vector<int>& getPlayedAppearances() const { return _played; }
    const engine::Rect& getMapRect() const { return _mapRect; }

private:
    DungeonSelectScene();
    static int& rememberedBackSceneID();
    // The world and area; false (and the change made) without a world.
    bool InitMsts(bool returning);
    void finishSwitch();

    int _areaID = 0;
    bool _eventStarted = false;
    bool _leaving = false;
    int _state = STATE_IDLE;
    engine::RefPtr<AreaMst> _world;
    engine::RefPtr<AreaMst> _area;
    DungeonSelectMap* _map = nullptr;  // children of the map layer
    DungeonSelectMap* _nextMap = nullptr;
    DungeonSelectMapFlickController* _flick = nullptr;
    engine::Rect _mapRect;
    std::vector<int> _played;
    bool _playedLoaded = false;
};
