#pragma once
#include <vector>

#include "scene/StartupSceneBase.h"

// The tutorial's hub (scene id 51): each entry first reports the switch of
// the step just played (when one is pending), then runs the first step not
// yet finished, whose action changes to its screen; with none left it goes
// home. Every step's screen comes back here.
class TutorialMainScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 51;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr int TOP_LAYER = 71;

    static TutorialMainScene* create() { return new TutorialMainScene(); }
    TutorialMainScene();

    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void initConnect() override;
    void initialize() override {}
    void updateEvent() override;

    bool isStepStarted() const { return _stepStarted; }

private:
    bool _stepStarted = false;
};

// A pass-through (scene id 50): the framework's download stages run, then the hub.
class TutorialDownloadWaitScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 50;
    static TutorialDownloadWaitScene* create() { return new TutorialDownloadWaitScene(); }
    TutorialDownloadWaitScene();

    void onSceneVisible() override { GameScene::onSceneVisible(); }
    void onSceneInvisible() override {}
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;

private:
    bool _left = false;
};

// An empty screen (scene ids 52 and 53).
class TutorialUnitSummonScene : public StartupSceneBase {
public:
    static TutorialUnitSummonScene* create(int id) { return new TutorialUnitSummonScene(id); }
    explicit TutorialUnitSummonScene(int id);

    void initialize() override { setUseConnectScene(true); }
    bool isCheckConnectResult() const override { return false; }
};

// Registers scenes 50 to 53, the hub's maker and the steps' actions. Called
// once from the launch.
void registerTutorialScenes();

class UnitExplainMst;

// The choice of the first unit (step 16): one page per candidate of the
// constant "INITIAL_SELECT_UNIT", a decision that asks for confirmation
// (1000004), and on "yes" the screen that asks the server for the unit.
// A candidate lacking its explanation or its unit record gets no page; the
// active page indexes the pages shown, so the unit granted is the one shown.
// Least form: the pages are the candidates and the active one is set by the
// arrows; not yet the carousel, its drawing and its page marks.
class TutorialUnitSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 53;
    static constexpr int CONFIRM_ID = 1000004;
    static constexpr int DEFAULT_NEXT_SCENE_ID = 1000;

    static TutorialUnitSelectScene* create() { return new TutorialUnitSelectScene(); }
    TutorialUnitSelectScene();

    // The candidates with both records, in the constant's order; the others
    // are logged once.
    static std::vector<UnitExplainMst*> getFirstSelectUnitList();

    void setNextSceneID(int id) { _nextSceneID = id; }
    int getNextSceneID() const { return _nextSceneID; }
    const std::vector<UnitExplainMst*>& getCandidates() const { return _candidates; }
    int getActivePageNo() const { return _activePage; }
    // The arrows: one page left or right, going round.
    void movePage(int direction);
    bool isCheckConnectResult() const override { return false; }
    bool touchBackPressed() override { return true; }
    // The decision button.
    void decide();
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int) override {}

private:
    std::vector<UnitExplainMst*> _candidates;
    int _activePage = 0;
    int _nextSceneID = DEFAULT_NEXT_SCENE_ID;
};

// A black screen that asks the server for the chosen unit, then goes on.
// Least form: it goes on to the next scene at once; not yet the summon
// animation and the unit-obtained screen between.
class TutorialUnitSelectActionScene : public GameScene {
public:
    static TutorialUnitSelectActionScene* create() { return new TutorialUnitSelectActionScene(); }
    TutorialUnitSelectActionScene();
    void setParams(int unitID, int nextSceneID) {
        _unitID = unitID;
        _nextSceneID = nextSceneID;
    }
    int getUnitID() const { return _unitID; }
    void initConnect() override;
    void initialize() override;

private:
    int _unitID = 0;
    int _nextSceneID = 0;
};
