#pragma once
#include "player/UnitStatusInfo.h"
#include "unit/UnitEqpSphereScene.h"

// The arena's sphere equipment list (50020): only the units of the arena
// decks, and their arena spheres. The user state reads the arena equipment
// (function type 3) while this list shows, and the normal one (1) while a
// pushed screen is over it or once the player left by the footer.
class ArenaUnitEqpSphereScene : public UnitEqpSphereScene {
public:
    static constexpr int SCENE_ID = 50020;
    static constexpr int ARENA_FUNCTION_TYPE = 3;
    static constexpr int NORMAL_FUNCTION_TYPE = 1;
    static constexpr int ORB_ACTION_POINT = 41;

    static ArenaUnitEqpSphereScene* create() { return new ArenaUnitEqpSphereScene(); }
    ArenaUnitEqpSphereScene();

    using UnitEqpSphereScene::pushScene;
    void pushScene(GameScene* scene, bool fade) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    // The party units are the whole list.
    StatusList getNotPartyStatusInfoList() override { return {}; }
};
