#pragma once
#include "scene/OptionBaseScene.h"

// The battle settings dialog (10100), pushed over the battle menu with its
// base layer, sub-header point and embedding (setParam): the sound and game
// windows over the framework's modal mask, the battle's node actions paused
// and its layers below hidden while it shows. Closing it (the back key)
// saves the options and shows the battle's layers again.
class BattleOptionScene : public OptionBaseScene {
public:
    static constexpr int SCENE_ID = 10100;
    static constexpr int CLEARED_LAYER = 46;
    static constexpr int FIRST_SHOW_CLEARED_LAYER = 41;
    static constexpr int HIDDEN_LAYER = 53;
    static constexpr const char* LAYOUT = "layout/battleinfo/option/BattleOption.csv";

    BattleOptionScene();

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initSubHeader() override;
    void drawIndividualOptionInfo() override { drawOptionSetting(); }
    bool touchBackPressed() override;
    bool isClosed() const { return _closed; }

private:
    bool _closed = false;
};
