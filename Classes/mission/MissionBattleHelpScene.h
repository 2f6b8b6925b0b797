#pragma once
#include <functional>

#include "base/Ref.h"
#include "scene/GameScene.h"

class SpriteButton;

// The battle help pushed over the battle menu (14001): two long buttons at
// the layout's frame, one under the other, that open the element chart and
// the bad-state chart.
class MissionBattleHelpScene : public GameScene {
public:
    static constexpr int SCENE_ID = 14001;
    static constexpr int LAYER_BUTTONS = 65;
    static constexpr int BUTTON_COUNT = 2;
    static constexpr const char* LAYOUT = "layout/battleinfo/BattleHelpTop.csv";

    MissionBattleHelpScene();

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool touchBackPressed() override;

    // Button 1 or 2 as its tap does: the chart of that display item.
    void openChart(int item);
    // Button 1 or 2; null before initialize or without the frame.
    SpriteButton* getButton(int item) const;

private:
    engine::RefPtr<SpriteButton> _buttons[BUTTON_COUNT];
    bool _closed = false;
};
