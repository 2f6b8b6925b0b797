#pragma once
#include "base/Ref.h"
#include "scene/OptionBaseScene.h"
#include "scene/OptionWindow.h"

class SpriteButton;

// The settings page of the main menu (scene id 7500): the sound and game
// windows, then the home window with the home screen's four flags and,
// once the hero has met the heroine, the frame colour button. Leaving it
// saves "game_config" and "home_customize".
class OptionScene : public OptionBaseScene {
public:
    static constexpr int SCENE_ID = 7500;
    static constexpr int BACK_SCENE_ID = 7000;
    static constexpr int BASE_LAYER = 2;
    static constexpr int FRAME_COLOR_COUNT = 5;
    static constexpr const char* LAYOUT = "layout/menu/Option.csv";

    enum HomeValue { DISPLAY_PARTY, DISPLAY_BANNER, DISPLAY_BOARD, REEL_ROTATE, HOME_VALUE_COUNT };

    static OptionScene* create() { return new OptionScene(); }
    OptionScene();

    void initialize() override;
    void onSceneVisible() override;
    void initSubHeader() override;
    void drawIndividualOptionInfo() override;
    void saveOption() override;

    void drawHomeSettingWindow();
    // The button's label for the current frame colour.
    void updateFrameColorButton();
    // What the frame colour button does: the next colour, its label, the
    // header and footer redrawn in it and the background again.
    void pressFrameColorButton();
    // The label of a frame colour, null for a colour without one.
    static const char* frameColorLabel(int colour);

    OptionWindow* getHomeWindow() const { return _homeWindow.get(); }
    SpriteButton* getFrameColorButton() const { return _frameColorButton.get(); }
    bool getHomeValue(HomeValue which) const { return _home[which]; }

protected:
    void touchEndedOwnWindows(engine::Touch* touch) override;

private:
    bool _home[HOME_VALUE_COUNT] = {};
    bool _homeLoaded = false;
    engine::RefPtr<OptionWindow> _homeWindow;
    engine::RefPtr<SpriteButton> _frameColorButton;
};
