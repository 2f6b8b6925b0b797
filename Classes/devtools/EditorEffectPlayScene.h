#pragma once
#include "devtools/EditorBasePlayScene.h"

// One effect played at the canvas centre on layer 61, its row asked of
// the server first.
class EditorEffectPlayScene : public EditorBaseEffectPlayScene {
public:
    static constexpr int TARGET_TYPE = 1;
    void initConnect() override { sendRequest(TARGET_TYPE); }
    void playEffect() override;
};

// One effect group played in a 64 x 64 square round the canvas centre.
class EditorEffectGroupPlayScene : public EditorBaseEffectPlayScene {
public:
    static constexpr int TARGET_TYPE = 2;
    static constexpr float HALF_SIZE = 32;
    void initConnect() override { sendRequest(TARGET_TYPE); }
    void playEffect() override;
};
