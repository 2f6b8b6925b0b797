#pragma once
#include <functional>

#include "script/BaseEventScene.h"

// The story scene a script continues in when it leaves a mission: with the
// report flag it reports the mission's end on its connect stage, deletes
// the suspended battle and lets go of the battle manager still held.
class MissionExitEventScene : public BaseEventScene {
public:
    // Lets go of the battle manager a finished mission still holds;
    // installed by the launch, since the battle stands above the scripts.
    using BattleRelease = std::function<void()>;
    static void setBattleRelease(BattleRelease release);

    MissionExitEventScene(const CParam& param, bool missionEndReport)
        : BaseEventScene(param), _missionEndReport(missionEndReport) {}
    bool isMissionEndReport() const { return _missionEndReport; }

    void onSceneVisible() override;
    void initConnect() override;
    void initialize() override;
    void updateEvent() override;
    void finishScriptEvent() override {}

private:
    bool _missionEndReport = false;
    bool _visibleOnce = false;
};

// The step a script leaves a mission through: once the queued requests are
// sent it goes to the scene its callback builds (the home screen without one).
class MissionExitStepScene : public BaseEventScene {
public:
    using NextScene = std::function<GameScene*()>;
    MissionExitStepScene(const CParam& param, NextScene next) : BaseEventScene(param), _next(std::move(next)) {}
    // The scene to go to: the callback's, else the home screen's (may be null).
    GameScene* createNextScene() const;
    void initialize() override;
    void updateEvent() override {}
private:
    NextScene _next;
};
