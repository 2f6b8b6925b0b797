#pragma once
#include <string>
#include <vector>

#include "scene/GameScene.h"

class BattleUnit;

// A battle overlay printing each active player unit's attack, defence,
// magic defence and critical percentage over its status panel; any touch
// pops it.
class BattleDebugUnitStatusScene : public GameScene {
public:
    static constexpr int OVERLAY_LAYER = 49;

    // The four lines drawn for a unit, top to bottom.
    static std::vector<std::string> statusLines(BattleUnit& unit);

    void initConnect() override { setUseConnectScene(false); }
    void loadFiles() override {}
    void initialize() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override {}

    int getDrawnUnits() const { return _drawn; }

private:
    int _drawn = 0;
};
