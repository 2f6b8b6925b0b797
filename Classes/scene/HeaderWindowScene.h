#pragma once
#include "scene/GameScene.h"

// The player's counters in a window pushed from a tap on the header.
// Least form: keeps its back scene id and pops on the back action; not yet
// the window and its counters.
class HeaderWindowScene : public GameScene {
public:
    static constexpr int SCENE_ID = 190;

    explicit HeaderWindowScene(int backSceneId) {
        setName("HeaderWindowScene");
        setMySceneID(SCENE_ID);
        setBackSceneID(backSceneId);
    }

    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    bool touchBackPressed() override {
        playCancelSe();
        popScene();
        return true;
    }
};
