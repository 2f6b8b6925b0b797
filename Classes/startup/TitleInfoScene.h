#pragma once
#include "scene/GameScene.h"

// The title menu (scene id 31) in its information or restoration mode, with
// the full re-download of the restoration mode: after confirm 306 (Yes) one
// update shows the wait, the next resets the saved versions to 0, deletes
// the downloaded data and returns to the title.
// Least form: no layout, buttons, banner, wait message or notice 307 yet
// (the re-download returns to the title at once); the back key returns to
// the title through startup_route.
class TitleInfoScene : public GameScene {
public:
    static constexpr int SCENE_ID = 31;
    static constexpr int CONFIRM_REDOWNLOAD = 306;
    static constexpr int NOTICE_REDOWNLOADED = 307;

    static TitleInfoScene* create();
    TitleInfoScene();

    // false: information; true: restoration.
    void setParam(bool restoration) { _restoration = restoration; }
    bool isRestorationMode() const { return _restoration; }

    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void noticeOK(int id) override;
    void onTouchAndroidBackKey() override;

    bool isRedownloadPending() const { return _redownloadPending; }

private:
    void redownload();

    bool _restoration = false;
    bool _redownloadPending = false;
    bool _redownloadConfirmed = false;
    bool _moved = false;
};
