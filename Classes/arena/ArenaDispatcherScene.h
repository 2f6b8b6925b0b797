#pragma once
#include "scene/GameScene.h"

class UserArenaBattleInfoList;

// The arena run's router (50500): reads the run's records and goes on where
// the run stands, at once for a fresh run, otherwise behind a notice that
// says what is resumed. Back scene: home.
class ArenaDispatcherScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50500;
    static constexpr int ARENA_TOP_SCENE_ID = 50000;
    static constexpr int SUGGEST_SCENE_ID = 50230;
    static constexpr int BATTLE_SCENE_ID = 50210;
    static constexpr int JUDGE_SCENE_ID = 50300;
    static constexpr int GIVEUP_SCENE_ID = 50221;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int ARENA_ORB_KIND = 41;
    static constexpr int BGM_ID = 5;

    enum eState {
        STATE_FRESH = 0,  // no opponent drawn yet
        STATE_TOP = 1,
        STATE_SUGGEST = 2,
        STATE_BATTLE = 3,
        STATE_BATTLE_END = 4,
        STATE_GIVEUP = 5,
        STATE_ARENA_END = 6,
    };

    ArenaDispatcherScene();

    // Where the run goes on. A first unsettled record of a status the run
    // does not know goes back to the arena top.
    static eState findState(const UserArenaBattleInfoList& run);
    // The notice text of a state; null for the states that change at once.
    static const char* noticeTextOf(eState state);
    // The scene the notice's closing leads to, and whether through black; -1
    // for a state without one.
    static int transitionTargetOf(eState state, bool* throughBlack = nullptr);

    bool isCheckConnectResult() const override { return false; }
    void initConnect() override { setUseConnectScene(false); }
    void loadFiles() override;
    void initialize() override;
    void onSceneVisible() override;
    void noticeOK(int id) override;
    void setLayoutControl(LayoutControl*) override {}

    eState getState() const { return _state; }

private:
    void updateState(eState state);

    eState _state = STATE_TOP;
    bool _left = false;
};
