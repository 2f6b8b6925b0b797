#pragma once
#include "unit/PartyEditSelectScene.h"

// The arena member choice (50410): the member choice over the arena decks
// (kind 3) under the arena orb gauge, going on to the arena party editor.
// The user state's function type is the arena's while it shows, and the
// ordinary one under a pushed screen and after leaving by the footer.
class ArenaPartyEditSelectScene : public PartyEditSelectScene {
public:
    static constexpr int SCENE_ID = 50410;
    static constexpr int ARENA_PARTY_EDIT_SCENE_ID = 50400;
    static constexpr int ARENA_TOP_SCENE_ID = 50000;
    static constexpr int ARENA_DECK_KIND = 3;
    static constexpr int ARENA_FUNCTION_TYPE = 3;
    static constexpr int NORMAL_FUNCTION_TYPE = 1;
    static constexpr int ORB_GAUGE = 41;

    // params: back scene, next scene, as the member choice's.
    static ArenaPartyEditSelectScene* Create(const std::vector<int>& params);
    ArenaPartyEditSelectScene();

    void requestConnect() override;
    void changeNextScene() override;
    void pushScene(GameScene* scene, bool fade) override;
    using GameScene::pushScene;
    void onSceneVisible() override;
    void onSceneInvisible() override;
};
