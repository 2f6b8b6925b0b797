#pragma once
#include "scene/StartupSceneBase.h"

// The new player's data, once, at the tutorial's first step: the summoners'
// initial arms, ten decks of each kind with their active entries, the battle
// item decks; one step per frame, each request awaited before the next
// step, then the tutorial's hub. Failed requests are the framework's notices
// while the connect scene shows. A refused reply stops the flow: its server
// message (or, without one, the retry notice) shows, and once it is closed
// the step sends its request again; the next step comes only after a save
// the server took.
class InitialDataCreateScene : public StartupSceneBase {
public:
    static constexpr int LAST_STEP = 6;
    static constexpr int DECK_COUNT = 10;

    static InitialDataCreateScene* create() { return new InitialDataCreateScene(); }
    InitialDataCreateScene();

    void initialize() override { setUseConnectScene(true); }
    bool isCheckConnectResult() const override { return false; }
    bool checkConnectResult() override;
    void updateEvent() override;

    int getStep() const { return _step; }
    bool isWaiting() const { return _waiting; }

    // The ten unit decks of kind 1 or 2 filled in (each with the summoner's
    // member when empty) and the kind's active entry; true when the server
    // must hear of it.
    static bool addMissingUnitDecks(int kind);

private:
    // again: the step's save was refused, so its request goes out even when
    // the stores have nothing more to add.
    void runStep(int step, bool again);

    int _step = 0;
    bool _waiting = false;
    // The current step's reply was refused: it runs again once the notice
    // is closed.
    bool _refused = false;
};
