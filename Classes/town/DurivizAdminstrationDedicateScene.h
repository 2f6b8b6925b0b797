#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class NaviCharaMst;
class SpriteButton;

// The dedication menu (30110): the navigator with a balloon over its
// background, three large buttons to the Zod, unit and sphere dedications,
// and the achievement point readout in the sub-header.
class DurivizAdminstrationDedicateScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30110;
    static constexpr int BACK_SCENE_ID = 30100;
    static constexpr int ZOD_SCENE_ID = 30113;
    static constexpr int UNIT_SCENE_ID = 30111;
    static constexpr int SPHERE_SCENE_ID = 30112;
    static constexpr int UI_LAYER = 2;
    static constexpr int BG_LAYER = 1;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizEachTop.csv";

    DurivizAdminstrationDedicateScene();
    ~DurivizAdminstrationDedicateScene() override;

    void touchButton1();
    void touchButton2();
    void touchButton3();

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void setLayoutControl(LayoutControl* control) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    NaviCharaMst* getNavi() const { return _navi.get(); }
    SpriteButton* getButton(int n) const { return n >= 1 && n <= 3 ? _buttons[n - 1].get() : nullptr; }
    bool hasBalloon() const { return _balloon; }

private:
    engine::RefPtr<NaviCharaMst> _navi;
    engine::RefPtr<SpriteButton> _buttons[3];
    MenuNaviParts::NaviPictures _pictures;
    bool _balloon = false;
};
