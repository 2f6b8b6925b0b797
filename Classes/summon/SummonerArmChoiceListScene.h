#pragma once
#include "summon/SummonerArmListBaseScene.h"

class UserArmsInfo;

// An arms list on which a tap picks the arms a later screen works on (the
// evolution and the fusion): greyed arms cannot be picked, the pick becomes
// UserState's selected user arms, and the list's scroll offset is kept
// under the screen's id while the player is away.
class SummonerArmChoiceListScene : public SummonerArmListBaseScene {
public:
    // okOnGreyed: a tap on a greyed arms still plays the OK sound.
    SummonerArmChoiceListScene(int sceneId, bool okOnGreyed);

    // Whether the arms can be picked; the others are greyed.
    virtual bool isChoosable(UserArmsInfo* arms) = 0;
    // The next screen for the picked arms.
    virtual void onChooseArms(UserArmsInfo* arms) = 0;

    bool getMaskVisibleFlg(UserArmsInfo* arms) override { return !arms || !isChoosable(arms); }
    void touchSummonerArm(int index) override;
    void touchSummonerTab(int) override {}
    void initialize() override;
    void onSceneInvisible() override;

private:
    bool _okOnGreyed;
};
