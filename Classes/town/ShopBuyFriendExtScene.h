#pragma once
#include "town/ShopBuyExtBaseScene.h"

// The friend box extension (3320), also offered by a full friend list.
class ShopBuyFriendExtScene : public ShopBuyExtBaseScene {
public:
    static constexpr int SCENE_ID = 3320;

    ShopBuyFriendExtScene();
    // The scene the notice of a finished purchase (or the back key) returns to.
    void setParamResult(int sceneId) { setBackSceneID(sceneId); }
};
