#pragma once
#include "scene/GameScene.h"

// The mission start screen.
// Least form: the scene made for a script's mission start keeps its mode,
// value, mission and option; not yet the screen, the suspend clean-up and
// the temporary deck.
class MissionStartScene : public GameScene {
public:
    static constexpr int MODE_FROM_SCRIPT = 101;
    MissionStartScene(int mode, int value, int missionID, bool option)
        : _mode(mode), _value(value), _missionID(missionID), _option(option) {}

    // The start screen for a script's mission (autoreleased), its id kept as
    // the last mission; the caller changes to it (through the step scene
    // when viaStepScene).
    static MissionStartScene* changeMissionStartSceneFromScript(GameScene* scene, int value, int missionID,
                                                                bool viaStepScene, bool option);
    static int getLastMissionID() { return lastMission(); }

    int getMode() const { return _mode; }
    int getValue() const { return _value; }
    int getMissionID() const { return _missionID; }
    bool getOption() const { return _option; }

private:
    static int& lastMission() { static int id = 0; return id; }
    int _mode, _value, _missionID;
    bool _option;
};
