#pragma once
#include "quest/PartyEditMainScene.h"

// The arena party editor (50400): the party editor over the arena decks
// (kind 3) under the arena orb gauge, returning to the arena top. The user
// state's function type is the arena's while it shows, and the ordinary one
// under a pushed screen and after leaving by the footer.
class ArenaPartyEditMainScene : public PartyEditMainScene {
public:
    static constexpr int SCENE_ID = 50400;
    static constexpr int ARENA_TOP_SCENE_ID = 50000;
    static constexpr int ARENA_SELECT_SCENE_ID = 50410;
    static constexpr int ARENA_DECK_KIND = 3;
    static constexpr int ARENA_FUNCTION_TYPE = 3;
    static constexpr int NORMAL_FUNCTION_TYPE = 1;
    static constexpr int ORB_GAUGE = 41;

    ArenaPartyEditMainScene();

    void changeBackScene() override;
    void changeEditSelectScene() override;
    void pushScene(GameScene* scene, bool fade) override;
    using GameScene::pushScene;
    void onSceneVisible() override;
    void onSceneInvisible() override;
};
