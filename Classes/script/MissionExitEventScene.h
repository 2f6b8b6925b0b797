#pragma once
#include <functional>

#include "script/BaseEventScene.h"

// The story scene a script continues in when it leaves a mission.
// Least form: holds its block and the mission-end report flag; not yet the
// report it sends on its connect stage.
class MissionExitEventScene : public BaseEventScene {
public:
    MissionExitEventScene(const CParam& param, bool missionEndReport)
        : BaseEventScene(param), _missionEndReport(missionEndReport) {}
    bool isMissionEndReport() const { return _missionEndReport; }
private:
    bool _missionEndReport = false;
    bool _visibleOnce = false;
};

// The step a script leaves a mission through: once the queued requests are
// sent it goes to the scene its callback builds (the home screen without one).
// Least form: builds that next scene on asking; not yet its own initialize.
class MissionExitStepScene : public BaseEventScene {
public:
    using NextScene = std::function<GameScene*()>;
    MissionExitStepScene(const CParam& param, NextScene next) : BaseEventScene(param), _next(std::move(next)) {}
    // The scene to go to: the callback's, else the home screen's (may be null).
    GameScene* createNextScene() const;
private:
    NextScene _next;
};
