#pragma once
#include <string>
#include <vector>

#include "scene/GameScene.h"

// The hub of the social screens (5000, back to home): the friend list, the
// follower list from its first page, the player search and, while the game
// enables it, the invitation link. Entering copies the store's friend and
// follow counts into UserTeamInfo and forgets the friend list's scroll.
class FriendTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 5000;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr int FRIEND_LIST_SCENE_ID = 5020;
    static constexpr int FOLLOWER_LIST_SCENE_ID = 5400;
    static constexpr int SEARCH_SCENE_ID = 5100;
    static constexpr int BUTTON_LAYER = 2;
    static constexpr const char* LAYOUT_PATH = "layout/friend/FriendTop.csv";

    enum class Action { FRIENDS, FOLLOWERS, SEARCH, INVITE };
    struct Button {
        const char* control;
        const char* normalPlate;
        const char* pressedPlate;
        const char* label;
        Action action;
    };
    static const std::vector<Button>& buttons();

    FriendTopScene();

    void initConnect() override { setUseConnectScene(false); }
    bool isCheckConnectResult() const override { return false; }
    void initSubHeader() override;
    void initialize() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    void press(Action action);
    // The buttons made from the layout, by control name.
    const std::vector<std::string>& getMadeButtons() const { return _made; }

private:
    std::vector<std::string> _made;
    bool _leaving = false;
};
