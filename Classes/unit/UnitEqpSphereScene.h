#pragma once
#include "scene/UnitListBaseScene.h"

// The unit list (scene id 2500) from which the player picks the unit whose
// spheres to edit: a tap pushes the sphere choice, the list is redrawn once
// on the way back from it, and back always goes through the step scene so
// that the queued sphere requests are sent before the next screen.
class UnitEqpSphereScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 2500;
    static constexpr int LIST_KIND = 1;
    // The choice uses layers 7 to 10, over this list's 2 to 6.
    static constexpr int CHOICE_LAYER_BASE = 6;

    static UnitEqpSphereScene* create() { return new UnitEqpSphereScene(); }
    UnitEqpSphereScene();

    void initialize() override;
    void initSubHeader() override;
    void touchUnitThum(int index) override;
    bool touchBackPressed() override;
    void onSceneVisible() override;
    bool isReturningFromChoice() const { return _returningFromChoice; }

private:
    bool _returningFromChoice = false;
};
