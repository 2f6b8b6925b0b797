#pragma once
#include "scene/GameScene.h"


#include <string>

// The mission start screen.
// Least form: the scene made for a script's or the tutorial's mission start
// keeps its mode, value, mission and option, and the tutorial's temporary
// deck is made; not yet the screen and the suspend clean-up.
class MissionStartScene : public GameScene {
public:
    static constexpr int MODE_FROM_SCRIPT = 101;
    static constexpr int TEMPORARY_DECK_KIND = 101;
    MissionStartScene() : MissionStartScene(0, 0, 0, false) {}
    MissionStartScene(int mode, int value, int missionID, bool option)
        : _mode(mode), _value(value), _missionID(missionID), _option(option) {}

    // The deck kind the start uses (101: the temporary decks), a value and the option.
    void setParam(int mode, int value, bool option) {
        _mode = mode;
        _value = value;
        _option = option;
    }
    // The mission's fixed party (its deck rows, party 1) becomes temporary
    // deck 0 of party 1, named deckName; a deck of that number is replaced.
    static void makeTemporaryPartyDeckFromMissionID(int missionID, const std::string& deckName);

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
