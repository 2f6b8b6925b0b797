#pragma once
#include "summon/SummonerArmChoiceListScene.h"

class ArmsMst;

// The arms list of the fusion (scene id 21310): arms that cannot grow any
// more are greyed and ignore taps; a tap on another makes it the fusion's
// base and opens the material choice (21320).
class SummonerArmMixBaseSelectScene : public SummonerArmChoiceListScene {
public:
    static constexpr int SCENE_ID = 21310;
    static constexpr int MATERIAL_SCENE_ID = 21320;

    static SummonerArmMixBaseSelectScene* create() { return new SummonerArmMixBaseSelectScene(); }
    SummonerArmMixBaseSelectScene();

    // Whether the arms can still grow: below its maximum level, else while
    // its SQB skill (or, without one, its QB skill) is below its cap. An
    // arms whose master names no skills at all stays a valid base.
    static bool selectCheck(const UserArmsInfo* arms);
    bool isChoosable(UserArmsInfo* arms) override { return selectCheck(arms); }
    void onChooseArms(UserArmsInfo* arms) override;
    void initSubHeader() override;
};
