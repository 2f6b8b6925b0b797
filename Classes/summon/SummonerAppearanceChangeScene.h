#pragma once
#include "scene/GameScene.h"

// The look of summoner 1: one of two sexes and three hairstyles. Deciding
// asks for confirmation; "yes" writes the choice into UserTeamInfo, queues
// SummonerUpdateRequest, sends every queued request in order and leaves
// (to the back scene, or by a pop). In first-time mode the choice starts
// from sex 1 and hairstyle 1 and is free.
// Least form: the choice, the confirmation and the requests; not yet the
// illustration, dot figure and buttons drawn, the whole-body view, nor the
// paid sex change of change mode (10000 is logged and changes nothing).
class SummonerAppearanceChangeScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int CONFIRM_FREE = 10001;
    static constexpr int CONFIRM_SEX_CHANGE = 10000;

    static SummonerAppearanceChangeScene* create() { return new SummonerAppearanceChangeScene(); }
    SummonerAppearanceChangeScene();

    void setParam(bool isFirstTime, int summonerID, int layerBase);
    // When false, leaving changes to the back scene; when true it pops.
    void setPopOnLeave(bool pop) { _popOnLeave = pop; }
    bool isPopOnLeave() const { return _popOnLeave; }
    bool isFirstTime() const { return _firstTime; }
    int getSummonerID() const { return _summonerID; }
    int getLayerBase() const { return _layerBase; }
    int getSelectedSex() const { return _sex; }
    int getSelectedHair() const { return _hair; }

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    bool touchBackPressed() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int) override {}

    // The choice buttons and the decide button.
    void touchSexBtn(int sex);
    void touchHairBtn(int hair);
    void touchDecideBtn();

private:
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
    bool _leave = false;
    bool _left = false;
};
