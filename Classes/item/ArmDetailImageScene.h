#pragma once
#include "base/Ref.h"
#include "item/UnitDetailImageScene.h"

class ArmsMst;
class SummonerIllustView;

// The full illustration of the player's summoner holding an arms (scene id
// 21001): the unit illustration page with the summoner's picture, the back
// button at (5, 40), the background from the screen's top and no comments:
// a tap on the picture shows or hides the overlay.
class ArmDetailImageScene : public UnitDetailImageScene {
public:
    static constexpr int SCENE_ID = 21001;

    ArmDetailImageScene();
    ~ArmDetailImageScene() override;
    void setParam(ArmsMst* arms, bool flag, int layer);
    ArmsMst* getArms() const { return _arms.get(); }
    void tapPicture() override;

protected:
    void setUnitInfo() override;
    float backButtonY() const override { return 40; }
    bool fromScreenTop() const override { return false; }

private:
    engine::RefPtr<ArmsMst> _arms;
    engine::RefPtr<SummonerIllustView> _summoner;
};
