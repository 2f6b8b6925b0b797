#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class NaviCharaMst;
class SpriteButton;

// The administration top (30100): the navigator with a balloon over its
// background, and three large buttons to the dedication, the trade and the
// records; the trade button wears a new icon while a trade good is unseen.
class DurivizAdminstrationTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30100;
    static constexpr int BACK_SCENE_ID = 30000;
    static constexpr int DEDICATE_SCENE_ID = 30110;
    static constexpr int TRADE_SCENE_ID = 30120;
    static constexpr int ARCHIVE_SCENE_ID = 30130;
    static constexpr int TRADE_SHOP_TYPE = 33;
    static constexpr int UI_LAYER = 2;
    static constexpr int BG_LAYER = 1;
    static constexpr float NEW_ICON_DX = 5;
    static constexpr float NEW_ICON_DY = -5;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizEachTop.csv";

    DurivizAdminstrationTopScene();
    ~DurivizAdminstrationTopScene() override;

    void touchButton1();
    void touchButton2();
    void touchButton4();

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void setLayoutControl(LayoutControl* control) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests; buttons by their place 0 to 2 (btn_1, btn_2, btn_4)
    NaviCharaMst* getNavi() const { return _navi.get(); }
    SpriteButton* getButton(int place) const { return place >= 0 && place < 3 ? _buttons[place].get() : nullptr; }
    SSAnime* getTradeNewIcon() const { return _tradeIcon; }
    // Whether the trade button asked for its new icon.
    bool isTradeNew() const { return _tradeNew; }
    const MenuNaviParts::NaviPictures& getNaviPictures() const { return _pictures; }
    bool hasBalloon() const { return _balloon; }

private:
    engine::RefPtr<NaviCharaMst> _navi;
    engine::RefPtr<SpriteButton> _buttons[3];
    SSAnime* _tradeIcon = nullptr;
    bool _tradeNew = false;
    MenuNaviParts::NaviPictures _pictures;
    bool _balloon = false;
    NewIconList _newIcons;
};
