#pragma once
#include "summon/SummonerArmListBaseScene.h"

// The arms list on which the player picks the arms other players see with
// the summoner when the player helps them: the one helper arms (keys 1 to
// 3 of the helper setting, "0" for the others) is set at once, the profile
// update queued, and the player information shown again.
class SummonerArmReinSelectScene : public SummonerArmListBaseScene {
public:
    static constexpr int SCENE_ID = 21300;
    static constexpr int PLAYER_INFO_SCENE_ID = 7100;
    static constexpr int FIRST_ARMS_KEY = 1;
    static constexpr int LAST_ARMS_KEY = 3;

    static SummonerArmReinSelectScene* create() { return new SummonerArmReinSelectScene(); }
    SummonerArmReinSelectScene();

    // The helper entry the player touched (1 or 2); the list shows the
    // summoner panel's first summoner all the same.
    void setParam(int summonerId) { _paramSummonerId = summonerId; }
    int getParam() const { return _paramSummonerId; }

    void initialize() override;
    void initSubHeader() override;
    void touchSummonerArm(int index) override;

private:
    int _paramSummonerId = 1;
};
