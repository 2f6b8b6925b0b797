#pragma once
#include "scene/GameScene.h"

// The confirmation that cancels a running automatic repetition, pushed over
// the battle or a result step.
// Least form: it holds whether a result step opened it and pops on the
// back key; its question, buttons and the cancelling are not here yet.
class MissionRepeatCancelCheckScene : public GameScene {
public:
    MissionRepeatCancelCheckScene() = default;

    void setResultFlg(bool on) { _resultFlg = on; }
    bool getResultFlg() const { return _resultFlg; }

    bool touchBackPressed() override;

private:
    bool _resultFlg = false;
};
