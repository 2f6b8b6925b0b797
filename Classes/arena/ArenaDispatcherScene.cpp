/*
 * Decides where an arena run goes on, by way of two tables. findState turns the first record that
 * is not settled into a state through kStatusRoutes, and updateState looks that state up in
 * kStateRoutes to change scene at once or open a notice. After a notice it is noticeOK that
 * changes the scene, using the _state kept since then. _left marks a change already started, so a
 * later OK does nothing.
 */
#include "arena/ArenaDispatcherScene.h"

#include "base/Log.h"
#include "player/MessageState.h"
#include "player/UserArenaBattleInfo.h"
#include "rules/GameUtils.h"

namespace {

constexpr const char* kTag = "ArenaDispatcher";
constexpr int kSettled = 2;

// Record status to routing state.
struct StatusRoute {
    int status;
    ArenaDispatcherScene::eState state;
};
constexpr StatusRoute kStatusRoutes[] = {
    {0, ArenaDispatcherScene::STATE_SUGGEST},
    {1, ArenaDispatcherScene::STATE_BATTLE},
    {2, ArenaDispatcherScene::STATE_BATTLE_END},
    {10, ArenaDispatcherScene::STATE_GIVEUP},
    {11, ArenaDispatcherScene::STATE_ARENA_END},
};

// What entering a state does: change at once (no text) or show its notice;
// and where the notice's closing leads.
struct StateRoute {
    ArenaDispatcherScene::eState state;
    const char* notice;  // null: change at once to `immediate`
    int immediate;
    int transition;  // -1: none
    bool throughBlack;
};
// STATE_FRESH, for example, changes straight to 50230, while STATE_BATTLE first shows
// ARENA_RESTART_BATTLE and goes to 50210 through black when that closes. A row with a notice
// ignores its immediate scene.
constexpr StateRoute kStateRoutes[] = {
    {ArenaDispatcherScene::STATE_FRESH, nullptr, ArenaDispatcherScene::SUGGEST_SCENE_ID, -1, false},
    {ArenaDispatcherScene::STATE_TOP, nullptr, ArenaDispatcherScene::ARENA_TOP_SCENE_ID,
     ArenaDispatcherScene::ARENA_TOP_SCENE_ID, false},
    {ArenaDispatcherScene::STATE_SUGGEST, "ARENA_RESTART_VS", -1, ArenaDispatcherScene::SUGGEST_SCENE_ID, false},
    {ArenaDispatcherScene::STATE_BATTLE, "ARENA_RESTART_BATTLE", -1, ArenaDispatcherScene::BATTLE_SCENE_ID, true},
    {ArenaDispatcherScene::STATE_BATTLE_END, "ARENA_RESTART_JUDGE", -1, ArenaDispatcherScene::JUDGE_SCENE_ID, true},
    {ArenaDispatcherScene::STATE_GIVEUP, "ARENA_RESTART_GIVEUP", -1, ArenaDispatcherScene::GIVEUP_SCENE_ID, false},
    {ArenaDispatcherScene::STATE_ARENA_END, "ARENA_RESTART_EXIT", -1, ArenaDispatcherScene::JUDGE_SCENE_ID, true},
};

// Null for a state without a row; each caller checks for it.
const StateRoute* routeOf(ArenaDispatcherScene::eState state) {
    for (const StateRoute& route : kStateRoutes)
        if (route.state == state) return &route;
    return nullptr;
}

}  // namespace

ArenaDispatcherScene::ArenaDispatcherScene() : GameScene(SUB_HEADER_LAYER) {
    setName("ArenaDispatcherScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(HOME_SCENE_ID);
    setHeaderActionPointType(ARENA_ORB_KIND);
}

ArenaDispatcherScene::eState ArenaDispatcherScene::findState(const UserArenaBattleInfoList& run) {
    const std::vector<UserArenaBattleInfo>& records = run.getList();
    if (records.empty()) return STATE_FRESH;
    // List order matters, since the first unsettled record decides. Statuses 2, 2, 1 give
    // STATE_BATTLE; 2, 2 alone run through the loop and give STATE_BATTLE_END.
    for (const UserArenaBattleInfo& record : records) {
        if (record.battleState == kSettled) continue;
        for (const StatusRoute& route : kStatusRoutes)
            if (route.status == record.battleState) return route.state;
        // Nothing would continue such a run here; the top lets the player
        // start over instead of leaving the router without a way out.
        ENGINE_LOGW(kTag, "battle %d of the run has status %d, which has no route: back to the arena top",
                    record.battleCnt, record.battleState);
        return STATE_TOP;
    }
    return STATE_BATTLE_END;
}

const char* ArenaDispatcherScene::noticeTextOf(eState state) {
    const StateRoute* route = routeOf(state);
    return route ? route->notice : nullptr;
}

int ArenaDispatcherScene::transitionTargetOf(eState state, bool* throughBlack) {
    const StateRoute* route = routeOf(state);
    // Written even when there is no route, so the caller's flag does not keep an older value.
    if (throughBlack) *throughBlack = route && route->throughBlack;
    return route ? route->transition : -1;
}

void ArenaDispatcherScene::loadFiles() {
    for (const char* group : {"unit", "dungeon", "effectSS"}) GameUtils::groupBindCpkAsync(group, false);
    // The binds above are asynchronous; the sprite sheets load only after this wait returns.
    GameUtils::groupBindWait();
    for (const char* sheet : {"unit", "unit2", "arena", "arena2", "colorlabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void ArenaDispatcherScene::initialize() {
    clearWorkLayer();
    setBaseLayerArena();
    updateState(findState(*UserArenaBattleInfoList::shared()));
    playBgm(BGM_ID);
}

void ArenaDispatcherScene::updateState(eState state) {
    // Kept before anything opens, because noticeOK finds its target from it.
    _state = state;
    const StateRoute* route = routeOf(state);
    if (!route) return;
    if (route->notice) {
        changeNoticeScene(0, getText(route->notice), false, "");
        return;
    }
    if (route->immediate >= 0) {
        _left = true;
        changeScene(route->immediate);
    }
}

void ArenaDispatcherScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
}

void ArenaDispatcherScene::noticeOK(int id) {
    // The framework's own notices (retries, the title) keep their handling.
    if (id < 0) {
        GameScene::noticeOK(id);
        return;
    }
    // A second OK ends here, before it can play the sound or change scene again.
    if (_left) return;
    bool throughBlack = false;
    const int target = transitionTargetOf(_state, &throughBlack);
    // Of the rows, only STATE_FRESH has no target for a notice.
    if (target < 0) return;
    _left = true;
    playOkSe();
    if (throughBlack)
        changeSceneWithFadeBlack(target);
    else
        changeScene(target);
}
