#pragma once
#include "scene/GameScene.h"

// The friend box extension (3320), reached from a friend limit's offer.
// Least form: it sells nothing yet and goes back to the screen that opened
// it (its back scene id), at once or by the back key.
class ShopBuyFriendExtScene : public GameScene {
public:
    static constexpr int SCENE_ID = 3320;

    ShopBuyFriendExtScene();

    void initialize() override { clearWorkLayer(); }
    void updateEvent() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool isCheckConnectResult() const override { return false; }
    void setLayoutControl(LayoutControl*) override {}
    bool isLeft() const { return _left; }

private:
    bool _left = false;
};
