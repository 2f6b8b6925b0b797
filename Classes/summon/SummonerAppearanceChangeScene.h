#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class CommonDotCircleView;
class CommonDotView;
class ConfirmScene;
class GameSprite;
class SpriteButton;
class SummonerIllustView;

// The look of summoner 1: one of two sexes and three hairstyles, its
// illustration and dot figure redrawn at each choice. Deciding asks for
// confirmation; "yes" writes the choice into UserTeamInfo, queues
// SummonerUpdateRequest (and, for a sex change of change mode, the paid
// ShopUseRequest after it, once the diamonds suffice), sends every queued
// request in order and leaves (to the back scene, or by a pop). A request
// that fails puts the starting look back in the store and on screen; one
// that got no usable reply also offers to send the change again. In
// first-time mode the choice starts from sex 1 and hairstyle 1 and is free.
// The whole-body view pans and pinches the illustration within the screen.
class SummonerAppearanceChangeScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    // The lowest edge of the choice boxes and buttons on the tall design.
    static constexpr float CONTROLS_BOTTOM = 1080;
    static constexpr int CONFIRM_FREE = 10001;
    static constexpr int CONFIRM_SEX_CHANGE = 10000;
    // The connection error's confirm: OK sends the failed change again.
    static constexpr int CONFIRM_RETRY = 10002;
    static constexpr int SEX_CHANGE_USE_KIND = 8;
    static constexpr float MIN_SCALE = 0.5f;
    static constexpr float MAX_SCALE = 3.0f;
    static constexpr float ILLUST_X = 95;
    static constexpr float CENTRE_X = 320;
    static constexpr float CENTRE_Y = 568;

    static SummonerAppearanceChangeScene* create() { return new SummonerAppearanceChangeScene(); }
    SummonerAppearanceChangeScene();
    ~SummonerAppearanceChangeScene() override;

    void setParam(bool isFirstTime, int summonerID, int layerBase);
    // When false, leaving changes to the back scene; when true it pops.
    void setPopOnLeave(bool pop) { _popOnLeave = pop; }
    bool isPopOnLeave() const { return _popOnLeave; }
    bool isFirstTime() const { return _firstTime; }
    int getSummonerID() const { return _summonerID; }
    int getLayerBase() const { return _layerBase; }
    int getSelectedSex() const { return _sex; }
    int getSelectedHair() const { return _hair; }
    int getIllustLayer() const { return _layerBase + 2; }
    int getDotLayer() const { return _layerBase + 3; }
    int getControlsLayer() const { return _layerBase + 4; }
    int getResetLayer() const { return _layerBase + 5; }

    // --- the whole-body view's rules
    static float clampScale(float scale);
    // The pan offset kept so the picture (rect, in UI space at scale 1) stays
    // on the screen at the layer scales.
    static engine::Vec2 clampPan(const engine::Vec2& offset, const engine::Rect& picture, float scaleX, float scaleY);

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    bool checkConnectResult() override;
    void updateEvent() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override {
        onTouchesEnded(touches, event);
    }

    // The choice buttons, the decide, whole-body and reset buttons.
    void touchSexBtn(int sex);
    void touchHairBtn(int hair);
    void touchDecideBtn();
    void touchWholeBodyBtn();
    void touchResetBtn();
    void endWholeBody();

    // --- whole-body gestures in UI space (the touch handlers feed them)
    void beginTouch(int id, const engine::Vec2& at);
    void moveTouch(int id, const engine::Vec2& at);
    void endTouch(int id);

    bool isWholeBody() const { return _wholeBody; }
    bool isRunnerOn() const { return _runnerStep != 0; }
    const engine::Vec2& getPanOffset() const { return _pan; }
    SummonerIllustView* getIllustView() const { return _illust.get(); }
    CommonDotView* getDotView() const { return _dot.get(); }
    // The sex buttons, then the hairstyle buttons, each (plate, label).
    const std::vector<std::pair<SpriteButton*, GameSprite*>>& getChoiceButtons() const { return _choices; }

private:
    void drawChoice();
    void drawIllust();
    void drawDot();
    void drawButtonStates();
    void queueLook();
    void startRunner();
    void restoreStartingLook();
    // Runner off, queue emptied, mask down, the old look back; askRetry
    // offers the connection error's retry and way back.
    void failRunner(bool askRetry);
    void showMaskIfQueued();
    std::function<void(ConfirmScene*)> maskAfterAnswer();
    void leave();

    bool _firstTime = false;
    int _summonerID = 1;
    int _layerBase = 2;
    bool _popOnLeave = true;
    int _startSex = 1, _startHair = 1;
    int _sex = 1, _hair = 1;
    // The request runner: 0 off, 1 send next, 2 wait.
    int _runnerStep = 0;
    int _runnerIndex = 0;
    bool _requestFailed = false;
    bool _leave = false;
    bool _left = false;
    bool _diaShort = false;
    bool _queuedByAnswer = false;
    // What the failed request was to store, for its retry.
    int _failedAnswer = CONFIRM_FREE;
    int _failedSex = 1, _failedHair = 1;

    engine::RefPtr<SummonerIllustView> _illust;
    engine::RefPtr<CommonDotView> _dot;
    engine::RefPtr<CommonDotCircleView> _circle;
    std::vector<std::pair<SpriteButton*, GameSprite*>> _choices;  // held by the controls layer

    bool _wholeBody = false;
    std::vector<std::pair<int, engine::Vec2>> _fingers;  // id, last point
    bool _pinch = false;
    bool _moved = false;
    float _pinchDistance = 0;
    engine::Vec2 _start;
    engine::Vec2 _pan;
};
