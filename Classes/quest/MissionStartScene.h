#pragma once
#include "scene/GameScene.h"

#include <string>

class MissionStartRequest;

// The mission start screen (12010): the connect, download and loading
// stages (a suspended battle is dropped once the masters are current), the
// mission start request, and the battle host (10000) once the server has
// answered without a message. Its static helpers prepare the request for
// the mission check, build a mission's fixed party as the temporary deck
// and make the start screen of a story's battle.
class MissionStartScene : public GameScene {
public:
    static constexpr int SCENE_ID = 12010;
    static constexpr int BATTLE_SCENE_ID = 10000;
    static constexpr int TEMPORARY_DECK_KIND = 101;
    // A mission kind fought without a helper.
    static constexpr int NO_HELPER_MISSION_KIND = 98;
    static constexpr const char* SCRIPT_DECK_NAME = "TempDeck";

    MissionStartScene();

    // The kind the party decks are stored under (101: the temporary decks),
    // the function type of the items and the helper, and whether the
    // request is already answered (the battle follows at once).
    void setParam(int deckFunctionType, int itemFunctionType, bool skipRequest) {
        _deckFunctionType = deckFunctionType;
        _itemFunctionType = itemFunctionType;
        _skipRequest = skipRequest;
    }
    // Sent with the request when above 0.
    void setScenarioID(int id) { _scenarioId = id; }
    // Through black to the battle, else a plain change.
    void setFade(bool on) { _fade = on; }

    // --- stages and frames
    void initConnect() override;
    void downloadMstFiles() override;
    void loadMstFiles() override;
    void initialize() override;
    void updateEvent() override;
    void initSubHeader() override {}
    void onInitializeParams(InitializeParams& params) const override;
    bool isCheckConnectResult() const override { return true; }
    // Good only when the reply carried no server message.
    bool checkConnectResult() override;
    void exitSceneConnect() override;
    void noticeOK(int id) override;

    // The start request of the last mission, unsent (the caller sends it):
    // the helper dropped for a mission fought without one, the deck kind
    // kept for an automatic repetition, the battle told its mission and the
    // data recovery turned on.
    static MissionStartRequest* StartRequestMissionStartProcess(GameScene* scene, int deckFunctionType,
                                                               int itemFunctionType);
    // The mission's fixed party (party 1, the current function type's
    // decks with the mission's members) becomes temporary deck 0 of party 1
    // named deckName; temporary decks from before are dropped first.
    static void makeTemporaryPartyDeckFromMissionID(int missionID, const std::string& deckName);
    // A story's battle: the suspended battle dropped, the mission kept as
    // the last one, its fixed party as deck 101 / 0 of party 1, and the
    // start screen (autoreleased) the story changes to at its end, through
    // the step scene when useStepScene (queued requests go out first).
    static MissionStartScene* changeMissionStartSceneFromScript(GameScene* scene, int scenarioId, int missionID,
                                                                bool useStepScene, bool fade);
    static int getLastMissionID();

    int getDeckFunctionType() const { return _deckFunctionType; }
    int getItemFunctionType() const { return _itemFunctionType; }
    bool isSkipRequest() const { return _skipRequest; }
    bool isFade() const { return _fade; }
    int getScenarioID() const { return _scenarioId; }
    // The mission the screen starts: UserState's last mission.
    int getMissionID() const;
    // The request has been answered well and the battle asked for.
    bool isBattleAsked() const { return _battleAsked; }

private:
    void dropSuspendedBattleIfCurrent();
    void changeToBattle();

    int _deckFunctionType;
    int _itemFunctionType;
    bool _skipRequest = false;
    bool _fade = true;
    int _scenarioId = 0;
    bool _connectGood = false;
    bool _battleAsked = false;
};
