#pragma once
#include <vector>

#include "base/Ref.h"
#include "scene/StartupSceneBase.h"
#include "ui/LayerManager.h"

class SSAnime;

// The login (scene id 20): fetches the player's data and the notices, waits
// for the master download, plays the short loading animations once and then
// loads every master table, downloads the resource files that are missing
// or have a new version behind the download screen (17), and routes the
// player: a new player to the terms (21), an unfinished opening to the
// tutorial (51), a pending story scenario to its story scene, everyone else
// to the home screen (1000) through a fade to black. Each state change is
// logged by its number ("login state N"). A master load failure opens notice -9997, whose
// OK returns to the title; a server message's -9998 returns to the title.
// A suspended mission asks confirm 4 first: Yes resumes it through the
// mission restart (12011), No ends it on the server and routes again.
// An unsettled arena battle asks next: notice 1001 when the battle was left
// (its OK settles it as lost, 50221), else confirm 5 (Yes goes on with the
// arena run, 50500; No to its round result, 50330); each way queues the arena
// information request and goes through the step scene.
class LoginScene : public StartupSceneBase {
public:
    static constexpr int SCENE_ID = 20;
    static constexpr int TERMS_SCENE_ID = 21;
    static constexpr int TUTORIAL_SCENE_ID = 51;
    static constexpr int NOTICE_MST_LOAD_FAILED = -9997;
    static constexpr int CONFIRM_RESUME_MISSION = 4;
    static constexpr int RESTART_SCENE_ID = 12011;
    static constexpr int NOTICE_ARENA_RETIRE = 1001;
    static constexpr int CONFIRM_RESUME_ARENA = 5;
    static constexpr int ARENA_RETIRE_SCENE_ID = 50221;
    static constexpr int ARENA_RESUME_SCENE_ID = 50500;
    static constexpr int ARENA_ROUND_SCENE_ID = 50330;
    // The end state a mission left at the resume dialog is sent with.
    static constexpr int MISSION_ABANDONED = 3;
    static constexpr const char* LOADING_FILE = "spritestudio/common/common_connecting.ssbp";
    static constexpr const char* EMBLEM_ANIME = "common_emblem/anime";
    static constexpr const char* LOADING_ANIME = "common_loading/anime";

    // The login's steps. The numbers are the ones logged and kept in the
    // history; 9, 10, 13 and 18 are not used.
    enum class State : int {
        Start = 0,
        UserInfoRequested = 1,    // an existing player's data asked of the server
        LoginReplied = 2,         // the data is in (or a new player had nothing to ask)
        VersionUp = 3,            // the version-up screen has taken over; the login stops
        NoticeRequested = 4,
        NoticeReplied = 5,
        MasterDownloadWait = 6,   // until the installer has the master files
        LoadingAnimeStart = 7,
        MasterLoad = 8,           // once the loading animations have played through
        MasterLoadFailed = 11,    // the notice back to the title
        ResourceCheckStart = 12,
        ResourceDownloadStart = 14,
        ResourceDownloadWait = 15,
        ResourceDownloadEnd = 16, // the versions saved, the download lists dropped
        ResourceReady = 17,
        Exit = 19,                // the way on to the next screen
    };

    static LoginScene* create();
    LoginScene();
    ~LoginScene() override;

    void initConnect() override;
    bool checkConnectResult() override;
    void initialize() override;
    bool isCheckConnectResult() const override { return true; }
    void updateEvent() override { checkState(); }
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void noticeOK(int id) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void downloadFiles() override {}
    void loadFiles() override {}
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    bool isConnectScene() const override { return false; }
    bool isConnectEffectUse() const override { return true; }

    // The state's number, as logged.
    int getState() const { return static_cast<int>(_state); }
    // The numbers of every state entered, in order (0 first).
    const std::vector<int>& getStateHistory() const { return _history; }
    // Where changeNextScene went (0 before it ran; -1 for a story scene).
    int getNextSceneId() const { return _nextSceneId; }
    SSAnime* getEmblemAnime() const { return _emblem.get(); }
    SSAnime* getLoadingAnime() const { return _loading.get(); }
    // Either loading animation still plays (a player dropped from the
    // animation list, or never started, plays no longer).
    bool isLoadingAnimePlaying() const;
    // The resource check on its own: every record of the resource table with
    // a new version from the server, or without its local file, is queued
    // with the installer (names the path check refuses are skipped). The count.
    static int queueResourceFiles();
    // The resume's way back onto the quest map: the last mission, dungeon,
    // area and world, for a dimension mission the dimension stack (world
    // first, dungeon last), and the heroine's home for her worlds.
    static void setResumeRoute(int missionId);

private:
    void enter(State state);
    void checkState();
    void stateLoginResponsed();
    void stateLoadingAnimeStart();
    void stateMstLoad();
    void stateResourceCheckStart();
    void stateResourceDownloadStart();
    void stateExit();
    void changeNextScene();
    void restartMission();
    void restartArena();
    // Queues the arena information and steps on to the arena scene.
    void moveToArena(int sceneId);
    // Through a fade to black.
    void moveTo(int id);
    void createLoadingAnime();
    void stopLoadingSsAnime();

    State _state = State::Start;
    int _animeLayer = LayerManager::LAYER_LOADING;
    // Held so an animation list emptied under them leaves nothing dangling.
    engine::RefPtr<SSAnime> _emblem;
    engine::RefPtr<SSAnime> _loading;
    std::vector<int> _history{0};
    int _nextSceneId = 0;
    bool _moved = false;
    bool _mstFailNoticed = false;
    bool _resumeAsked = false;  // confirm 4 is up or its No is being sent; or the arena's dialog is up
};
