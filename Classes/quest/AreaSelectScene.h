#pragma once
#include "base/RefVector.h"
#include "scene/EventReturnCode.h"
#include "scene/GameScene.h"

class AreaMst;
class AreaSelectMap;
class UIPartsAreaSelectionPlate;

// The second step of the quest map (scene 15100): the chosen world's
// panorama behind a scrolling list of its area plates. A plate tap dives
// into the area's place on the map and opens its dungeon map. It asks the
// server nothing on entry.
class AreaSelectScene : public GameScene, public CEventReturnCode {
public:
    static constexpr int SCENE_ID = 15100;
    static constexpr int BACK_SCENE_ID = 15000;
    static constexpr const char* SCROLL_LAYOUT = "layout/mission/AreaSelectScroll.csv";
    static constexpr const char* PLATE_LAYOUT = "layout/mission/AreaSelectionPlateParts.csv";
    static constexpr int MAP_LAYER = 1;
    static constexpr int PLATE_LAYER = 3;
    static constexpr int SCROLL_BAR_LAYER = 4;
    enum State { STATE_BROWSING = 0, STATE_DIVING = 1, STATE_DIVE_FINISH = 2 };

    // worldId 0 keeps the last world.
    static AreaSelectScene* Create(int worldId);

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }

    bool eventCheck();
    void onTouchPlate(AreaMst* area);

    int getState() const { return _state; }
    int getWorldID() const { return _worldID; }
    bool isEventStarted() const { return _eventStarted; }
    const engine::RefVector<AreaMst>& getAreas() const { return _areas; }
    AreaSelectMap* getMap() const { return _map; }
    const std::vector<UIPartsAreaSelectionPlate*>& getPlates() const { return _plates; }

private:
    AreaSelectScene() = default;
    bool InitNeedMst();
    void InitSprites();

    int _state = STATE_BROWSING;
    int _worldID = 0;
    engine::RefVector<AreaMst> _areas;
    AreaSelectMap* _map = nullptr;  // owned by its layer
    std::vector<UIPartsAreaSelectionPlate*> _plates;  // owned by their layer
    bool _eventStarted = false;
    bool _leaving = false;
};
