#pragma once
#include "scene/GameScene.h"

// Builds a screen that shows one level of a tree (the library's lists and
// its story page) for a level id; the scene factory builds the same screens
// by id alone at the top level (id 0). The screen's constructor takes the
// level id; the new scene carries the asked scene id and is not yet entered.
template <class Scene>
class GameSceneFactory {
public:
    static Scene* Create(int& sceneId, int& levelId) {
        auto* scene = new Scene(levelId);
        scene->setMySceneID(sceneId);
        return scene;
    }
};
