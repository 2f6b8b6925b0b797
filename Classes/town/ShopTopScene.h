#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class NaviCharaMst;
class SpriteButton;

// The shop (3000): the navigator's background and balloon, and three large
// buttons to the premium-currency shop, the Zod shop and the box extensions.
// A shop's button carries a new icon while any of its goods, for either
// summoner, is unseen.
class ShopTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 3000;
    static constexpr int BACK_SCENE_ID = 30000;
    static constexpr int DIA_SHOP_SCENE_ID = 3400;
    static constexpr int ZOD_SHOP_SCENE_ID = 3410;
    static constexpr int EXT_SCENE_ID = 3001;
    static constexpr int DIA_SHOP_TYPE = 90;
    static constexpr int ZOD_SHOP_TYPE = 30;
    static constexpr int TOP_LAYER = 71;
    static constexpr int UI_LAYER = 2;
    static constexpr int BG_LAYER = 1;
    static constexpr float NEW_ICON_DX = 5;
    static constexpr float NEW_ICON_DY = -5;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizEachTop.csv";

    ShopTopScene();
    ~ShopTopScene() override;

    void touchButton1();
    void touchButton2();
    void touchButton3();

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    NaviCharaMst* getNavi() const { return _navi.get(); }
    SpriteButton* getButton(int n) const { return n >= 1 && n <= 3 ? _buttons[n - 1].get() : nullptr; }
    SSAnime* getButtonNewIcon(int n) const { return n >= 1 && n <= 3 ? _buttonIcons[n - 1] : nullptr; }
    bool hasBalloon() const { return _balloon; }
    const std::string& getPlayedBgm() const { return _playedBgm; }

private:
    engine::RefPtr<NaviCharaMst> _navi;
    engine::RefPtr<SpriteButton> _buttons[3];
    SSAnime* _buttonIcons[3] = {nullptr, nullptr, nullptr};
    bool _balloon = false;
    bool _left = false;
    std::string _playedBgm;
    NewIconList _newIcons;
};
