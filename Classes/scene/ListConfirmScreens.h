#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "player/UserMaterialInfo.h"
#include "rules/MixReachInfo.h"

class GameScene;

// The shared yes/no dialog before a batch action on chosen materials (a
// sale, a fusion, a delivery). The unit screens install its maker
// (registerUnitScenes), so screens of other directories push it without
// including their floor-mates. The answer reaches the opener's
// confirmAnswerYes / confirmAnswerNo with the confirm id.
class ListConfirmScreens {
public:
    ListConfirmScreens() = delete;

    // What the opener gives the dialog before the push.
    struct Params {
        GameScene* opener = nullptr;
        int confirmId = 0;
        std::string text;
        engine::RefVector<UserMaterialInfo> materials;
        bool mask = true;
        // 0 sale, 1 fusion, 2 delivery; kind 0 unit, 1 arms, 2 item, 3 sphere.
        int actionType = 0;
        int kind = 0;
        int firstValue = 0;
        int secondValue = 0;
        // The fusion's preview: the master id it reaches, while reach is set.
        int mixMasterId = 0;
        engine::RefPtr<MixReachInfo> reach;
        bool mixIsArms = false;
        bool okSoundOnNo = false;
    };

    // The dialog filled from the values (autoreleased).
    using Maker = std::function<GameScene*(const Params& params)>;
    static void setMaker(Maker maker);
    // Null while no maker is installed.
    static GameScene* make(const Params& params);
};
