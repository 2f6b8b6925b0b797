#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class NaviCharaMst;
class SpriteButton;

// The factory menu (30500): the navigator with a balloon over its
// background, and three large buttons to the item, sphere and arms crafting
// lists, each with a new icon while a recipe of its kind is unseen.
class DurivizCreateTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30500;
    static constexpr int BACK_SCENE_ID = 30000;
    static constexpr int ITEM_CREATE_SCENE_ID = 8400;
    static constexpr int SPHERE_CREATE_SCENE_ID = 8630;
    static constexpr int ARMS_CREATE_SCENE_ID = 8650;
    static constexpr int UI_LAYER = 2;
    static constexpr int BG_LAYER = 1;
    static constexpr float NEW_ICON_DX = 5;
    static constexpr float NEW_ICON_DY = -5;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizEachTop.csv";

    DurivizCreateTopScene();
    ~DurivizCreateTopScene() override;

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
    SSAnime* getButtonNewIcon(int n) const { return n >= 1 && n <= 3 ? _buttonIcons[n - 1] : nullptr; }
    const MenuNaviParts::NaviPictures& getNaviPictures() const { return _pictures; }
    bool hasBalloon() const { return _balloon; }
    const std::string& getPlayedBgm() const { return _playedBgm; }

private:
    engine::RefPtr<NaviCharaMst> _navi;
    engine::RefPtr<SpriteButton> _buttons[3];
    SSAnime* _buttonIcons[3] = {nullptr, nullptr, nullptr};
    MenuNaviParts::NaviPictures _pictures;
    bool _balloon = false;
    std::string _playedBgm;
    NewIconList _newIcons;
};
