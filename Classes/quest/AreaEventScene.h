#pragma once
#include "script/BaseEventScene.h"

// The story scene of a map event (scene id 310): a story scene of its own id
// and nothing else.
class AreaEventScene : public BaseEventScene {
public:
    static constexpr int SCENE_ID = 310;

    // The scene for a copy of the whole block, its scene list retained; a
    // story started here is no library replay, so that flag is cleared.
    static GameScene* create(BaseEventScene::CParam& param);
    ~AreaEventScene() override = default;

private:
    explicit AreaEventScene(const CParam& param);
};
