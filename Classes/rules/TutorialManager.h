#pragma once
#include <functional>
#include <vector>
#include <string>

class GameScene;

// The opening tutorial: twenty steps, each finished when its progress switch
// (named by a constant of the define table) is on in UserSwitchInfoList.
// The manager is made on first use and then knows the step to run next, or
// -1 once the opening is over (also at once when the end switch
// "SWITCH_ID_TUTORIAL_OP2_END" is already on). A rule over the switch store
// that the login, the scripts and the tutorial screens all read, so it stands
// below them; the hub scene comes through the maker its screens install.
// The steps' actions change to screens of the floors above, which install
// them; so does the hub scene's maker.
class TutorialManager {
public:
    static constexpr int kStepCount = 20;
    // The home visit, which each login lets happen once more.
    static constexpr int kHomeStep = 12;

    struct CTutorialInfo;
    // What a step does, with the scene that runs it; 0.
    using Action = std::function<int(CTutorialInfo* step, GameScene* scene)>;
    struct CTutorialInfo {
        std::string switchID;  // decimal; empty for steps 0, 12 and 19
        Action action;
        bool openOnReturn = true;
        bool skip = false;
    };
    using SceneMaker = std::function<GameScene*()>;

    // Made on first use, when init() reads the player's switches.
    static TutorialManager* shared();
    virtual ~TutorialManager() = default;

    // Fills the steps and finds the one to run; only while currentProc is 0.
    void init();
    // The first step not yet finished (steps marked skip passed over), -1
    // when none is left; 8 when a later one is found while the summoner's
    // appearance is still unset. Logs each step's switch as ON or OFF.
    int GetStartPROC() const;
    bool isEndOpening() const { return _currentProc == -1; }
    int getCurrentProc() const { return _currentProc; }
    const CTutorialInfo& getStep(int index) const { return _steps[index]; }
    // Set by a step's action so the search passes over it (the home visit).
    void setStepSkip(int index, bool skip) { _steps[index].skip = skip; }
    const std::string& getPendingOpenSwitchID() const { return _pendingOpenSwitchID; }
    void setPendingOpenSwitchID(const std::string& id) { _pendingOpenSwitchID = id; }
    // Forgets the switch the hub's next entry would report.
    void clear() { _pendingOpenSwitchID.clear(); }
    // The home visit is played again after each login.
    void reset() { _steps[kHomeStep].skip = false; }

    // The scene the tutorial continues with (autoreleased), or null.
    GameScene* getTutorialMainScene() const { return _mainScene ? _mainScene() : nullptr; }
    void setTutorialMainSceneMaker(SceneMaker maker) { _mainScene = std::move(maker); }
    // The same, at launch: without the fill shared() runs, since the
    // player's switches are not in yet.
    static void installTutorialMainSceneMaker(SceneMaker maker) { instance()->_mainScene = std::move(maker); }

    // The steps' actions by index, taken by init: they change to screens of
    // the floors above, which install them (registerTutorialScenes).
    static void setStepActions(const std::vector<Action>& actions);
    // Runs step index from the scene: the pending switch set by the step's
    // openOnReturn, then its action.
    void runStep(int index, GameScene* scene);
    void setCurrentProc(int proc) { _currentProc = proc; }

    // The first-time screens of the appearance and partner-name steps
    // (autoreleased, going back to backSceneID), made by the summoner
    // screens' registration; null while none is installed.
    enum class FirstTimeScreen { Appearance = 0, PartnerName = 1 };
    using FirstTimeScreenMaker = std::function<GameScene*(int backSceneID)>;
    static void setFirstTimeScreenMaker(FirstTimeScreen which, FirstTimeScreenMaker maker);
    static GameScene* makeFirstTimeScreen(FirstTimeScreen which, int backSceneID);

    // The start screen of a tutorial battle (autoreleased) with the
    // mission's fixed party as the temporary deck named deckName, made by
    // the mission screens' registration; null while none is installed.
    using BattleScreenMaker = std::function<GameScene*(int missionID, const std::string& deckName)>;
    static void setBattleScreenMaker(BattleScreenMaker maker);
    static GameScene* makeBattleScreen(int missionID, const std::string& deckName);

    // The summon animation of the first unit granted (autoreleased), going
    // on to nextSceneID once the unit-obtained screen is closed, made by the
    // summon screens' registration; null while none is installed.
    using FirstUnitAnimeMaker = std::function<GameScene*(int unitID, int nextSceneID)>;
    static void setFirstUnitAnimeMaker(FirstUnitAnimeMaker maker);
    static GameScene* makeFirstUnitAnime(int unitID, int nextSceneID);

    // Told when the tutorial first reaches the home screen (the attribution
    // event the launch installs); nothing while none is installed.
    using HomeArrivalHook = std::function<void()>;
    static void setHomeArrivalHook(HomeArrivalHook hook);
    static void notifyHomeArrival();

    // Fills what a new player still lacks (title, title colour, support
    // setting, profile) and queues one player update when anything changed
    // or the profile was built.
    void atOnece(GameScene* scene);

    // Test hooks: the opening over, or at its first step; and a manager as
    // at start-up, which the next shared() fills again from the switches
    // (the reset itself reads none).
    void setEndOpening(bool ended) { _currentProc = ended ? -1 : 1; }
    static void resetForTests();

private:
    TutorialManager() = default;
    // The one manager, without the fill shared() runs.
    static TutorialManager* instance();

    int _currentProc = 0;
    CTutorialInfo _steps[kStepCount];
    std::string _pendingOpenSwitchID;
    SceneMaker _mainScene;
};
