#pragma once

#include <functional>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class NaviCharaMst;
class SpriteButton;

// The game-center menu (32000): a background, the navigator with a balloon,
// and four large game buttons. Only the card arena's button opens a screen;
// the other three buttons have an action that does nothing.
class GamecenterTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 32000;
    static constexpr int BACK_SCENE_ID = 30000;
    static constexpr int CARD_ARENA_SCENE_ID = 32001;
    static constexpr int UI_LAYER = 2;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizEachTop.csv";
    static constexpr int BUTTON_COUNT = 4;

    GamecenterTopScene();
    ~GamecenterTopScene() override;

    // The card arena button's action: the OK sound and the card arena top.
    std::function<void()> onDidTouchBtnCardArena();

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override {}
    bool touchBackPressed() override;

    // The game center's background: the picture of the navigator's background
    // record (an empty name when there is none); none without a navigator.
    static engine::Sprite* createBackground(const NaviCharaMst* navi);
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    NaviCharaMst* getNavi() const { return _navi.get(); }
    SpriteButton* getButton(int n) const { return n >= 1 && n <= BUTTON_COUNT ? _buttons[n - 1].get() : nullptr; }
    const MenuNaviParts::NaviPictures& getNaviPictures() const { return _pictures; }
    bool hasBalloon() const { return _balloon; }
    bool hasBackground() const { return _background; }

private:
    engine::RefPtr<NaviCharaMst> _navi;
    engine::RefPtr<SpriteButton> _buttons[BUTTON_COUNT];
    MenuNaviParts::NaviPictures _pictures;
    bool _balloon = false;
    bool _background = false;
};
