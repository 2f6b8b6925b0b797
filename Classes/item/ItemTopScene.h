#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class GameSprite;
class NaviCharaMst;
class SpriteButton;

// The storage top (8000): four large buttons to the item list, the battle
// item decks, the sphere list and the important items, under the town's
// navigator. Back goes to the screen that sent the player here, once, or to
// the town top.
class ItemTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 8000;
    static constexpr int BACK_SCENE_ID = 30000;
    static constexpr int UI_LAYER = 2;
    static constexpr int BG_LAYER = 1;
    static constexpr float LABEL_DX = 132;
    static constexpr float LABEL_DY = 56;
    static constexpr int LABEL_Z = 5;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizEachTop.csv";

    struct ButtonRow {
        const char* control;
        int sceneId;
        const char* icon;
        const char* label;
    };
    static const ButtonRow BUTTONS[4];

    ItemTopScene();
    ~ItemTopScene() override;

    void touchButton1();
    void touchButton2();
    void touchButton3();
    void touchButton4();

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void initSubHeader() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    NaviCharaMst* getNavi() const { return _navi.get(); }
    SpriteButton* getButton(int n) const { return n >= 1 && n <= 4 ? _buttons[n - 1].get() : nullptr; }
    GameSprite* getButtonLabel(int n) const { return n >= 1 && n <= 4 ? _labels[n - 1].get() : nullptr; }
    const MenuNaviParts::NaviPictures& getNaviPictures() const { return _pictures; }
    bool hasBalloon() const { return _balloon; }
    int getBackgroundId() const { return _backgroundId; }
    const std::string& getPlayedBgm() const { return _playedBgm; }

private:
    void open(int n);

    engine::RefPtr<NaviCharaMst> _navi;
    engine::RefPtr<SpriteButton> _buttons[4];
    engine::RefPtr<GameSprite> _labels[4];
    MenuNaviParts::NaviPictures _pictures;
    bool _balloon = false;
    int _backgroundId = 0;
    std::string _playedBgm;
};
