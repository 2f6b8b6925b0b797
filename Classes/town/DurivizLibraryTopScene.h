/*
 * Declares the library menu scene together with the state its layout pass leaves behind for later
 * queries. The tap handlers are public and take no arguments, so a button press and a direct call
 * follow the same path. Buttons and labels sit in parallel arrays filled by the same index, while
 * the getters count from 1 to match the handler names.
 */
#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class GameSprite;
class NaviCharaMst;
class SpriteButton;

// The library top (30400): the librarian with a balloon over her background,
// and four large buttons to the script list, the story list (with a new icon
// while a released story is unread), the sound room and the dictionary top.
class DurivizLibraryTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30400;
    static constexpr int BACK_SCENE_ID = 30000;
    static constexpr int SCRIPT_LIST_SCENE_ID = 30410;
    static constexpr int STORY_LIST_SCENE_ID = 30430;
    static constexpr int SOUND_ROOM_SCENE_ID = 7900;
    static constexpr int DICTIONARY_TOP_SCENE_ID = 30420;
    static constexpr int TOP_LAYER = 71;
    static constexpr int UI_LAYER = 2;
    static constexpr int LABEL_Z = 5;
    static constexpr float LABEL_DX = 132;
    static constexpr float LABEL_DY = 56;
    static constexpr float NEW_ICON_DX = 5;
    static constexpr float NEW_ICON_DY = -5;
    // Sizes the button table as well as both arrays below. Raising it also calls for another table
    // row and another case in the tap switch, where the default now stands for the last button.
    static constexpr int BUTTON_COUNT = 4;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizEachTop.csv";

    DurivizLibraryTopScene();
    ~DurivizLibraryTopScene() override;

    void touchButton1();
    void touchButton2();
    void touchButton3();
    void touchButton4();

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void setLayoutControl(LayoutControl* control) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    NaviCharaMst* getNavi() const { return _navi.get(); }
    // Counts from 1: n = 1 reads _buttons[0] and n = 4 reads _buttons[3], while 0 or 5 gives null
    // instead of reading past the array.
    SpriteButton* getButton(int n) const { return n >= 1 && n <= BUTTON_COUNT ? _buttons[n - 1].get() : nullptr; }
    GameSprite* getButtonLabel(int n) const { return n >= 1 && n <= BUTTON_COUNT ? _labels[n - 1] : nullptr; }
    SSAnime* getStoryNewIcon() const { return _storyIcon; }
    bool hasStoryNewIcon() const { return _storyNew; }
    const MenuNaviParts::NaviPictures& getNaviPictures() const { return _pictures; }
    bool hasBalloon() const { return _balloon; }
    bool hasBackground() const { return _background; }
    const std::string& getPlayedBgm() const { return _playedBgm; }

private:
    // Held by reference because the layout callbacks use the record after initialize has looked it
    // up.
    engine::RefPtr<NaviCharaMst> _navi;
    engine::RefPtr<SpriteButton> _buttons[BUTTON_COUNT];
    // Plain pointers, unlike the buttons above: the scene holds no reference to the labels, so
    // they are valid while the layer keeps them.
    GameSprite* _labels[BUTTON_COUNT] = {nullptr, nullptr, nullptr, nullptr};
    SSAnime* _storyIcon = nullptr;
    bool _storyNew = false;
    MenuNaviParts::NaviPictures _pictures;
    bool _balloon = false;
    bool _background = false;
    // Stays empty when this screen started no music itself.
    std::string _playedBgm;
    NewIconList _newIcons;
};
