/*
 * Runs the login as a state machine that checkState steps on each update. Server replies move it
 * on through checkConnectResult, the installer and the loading animations are polled, and enter
 * records each change. The way leads from the user data and notices over the master tables and
 * resource files to changeNextScene, which picks the next screen. State 19 is not left by a state
 * change: stateExit repeats until _moved is set, so a resume dialog can stay open and its answer
 * can either move on or let the routing run again.
 */
#include "startup/LoginScene.h"

#include "base/Log.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/AreaMst.h"
#include "master/DataMstManager.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/ScenarioMstList.h"
#include "player/DimentionInfo.h"
#include "player/FriendInfo.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/SuspendManager.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UpdateInfo.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/request/MailNoticeRequests.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "common/GCHandler.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "startup/InitialDownloadScene.h"
#include "rules/TutorialManager.h"
#include "scene/ConnectEffectManager.h"

namespace {
const char* kTag = "LoginScene";
}

// Scenes autorelease themselves when built.
LoginScene* LoginScene::create() { return new LoginScene(); }

LoginScene::LoginScene() : StartupSceneBase(LayerManager::LAYER_SUB_HEADER) {
    setName("LoginScene");
    setMySceneID(SCENE_ID);
    // Paired with the destructor, which turns sleep on again, so the setting lasts as long as the
    // scene object.
    CommonUtils::setSleepEnable(false);
    setProcessingScene(true);
}

LoginScene::~LoginScene() { CommonUtils::setSleepEnable(true); }

// Every change of _state goes through here, which keeps the history and the log in step with it.
// An existing player with no resource file to fetch leaves the history 0, 1, 2, 4, 5, 6, 7, 8, 12,
// 16, 17, 19; a new player skips 1, 4 and 5. The order of states is not checked here, it rests
// with the callers.
void LoginScene::enter(State state) {
    _state = state;
    _history.push_back(static_cast<int>(state));
    ENGINE_LOGI(kTag, "login state %d", static_cast<int>(state));
}

void LoginScene::initConnect() {
    setUseConnectScene(true);
    // The account saved on the device is the player's until the server says more.
    UserInfo* user = UserInfo::shared();
    // The saved ID fills in only where UserInfo has no user yet, and it must do so before the test
    // below, which decides between asking the server and treating the player as new.
    if (!user->existUser() && !LocalSaveData::shared()->getUserID().empty())
        user->setUserID(LocalSaveData::shared()->getUserID());
    if (user->existUser()) {
        accessPhp(new GetUserInfoRequest());
        enter(State::UserInfoRequested);
    } else {
        // A new player: nothing to ask the server yet.
        setProcessingScene(false);
        enter(State::LoginReplied);
    }
}

bool LoginScene::checkConnectResult() {
    // A version-up or a server message takes over the login.
    if (!GameScene::checkConnectResult()) return false;
    // Only the two requests of the login itself move the state. A reply in another state, such as
    // the one to the mission end sent from state 19, is accepted and leaves the state as it is.
    if (_state == State::UserInfoRequested) {
        enter(State::LoginReplied);
    } else if (_state == State::NoticeRequested) {
        enter(State::NoticeReplied);
    }
    return true;
}

void LoginScene::initialize() {
    // While the user data is still being asked for, the friend ID and the friend counts below
    // would be copied before the reply, and the login attempt would be counted too early.
    if (_state == State::UserInfoRequested) return;
    LocalSaveData* save = LocalSaveData::shared();
    save->loadHomeCustomize();
    DefineMstList::shared();  // the constants table exists from here on (made on first use)
    save->setPause(false);
    // One more login attempt; the counter goes back to 0 when the login
    // leaves, so a count left at the next start means it never got there.
    save->incLoginError();
    save->saveFriendID(UserInfo::shared()->getFriendID());
    UserTeamInfo::shared()->setFriendNum(FriendInfoList::shared()->getCountFriend());
    UserTeamInfo::shared()->setFollowNum(FriendInfoList::shared()->getCountFollow());
}

void LoginScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->removeAllGameLayer();
    LayerManager::getInstance()->setVisible(_animeLayer, true);
}

void LoginScene::onSceneInvisible() {
    // The players leave the animation list before their layer is cleared.
    stopLoadingSsAnime();
    LocalSaveData::shared()->setLoginError(0);
    LayerManager::getInstance()->clear(_animeLayer, false);
}

void LoginScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // A server message on the user-info or notice reply: back to the title.
    if (id == MessageState::NOTICE_BACK) moveTitleScene();
    if (id == NOTICE_ARENA_RETIRE) moveToArena(ARENA_RETIRE_SCENE_ID);
}

// ---------------------------------------------------------------- loading animations

void LoginScene::createLoadingAnime() {
    const float x = float(CommonUtils::getGameCanvasWidth() / 2);
    const float y = float(CommonUtils::getGameCanvasHeight() / 2 - 8);
    const auto make = [&](engine::RefPtr<SSAnime>& anime, const char* name, int z) {
        // A player that already exists is kept, so a second call does not replace it or start it
        // again.
        if (anime) return;
        // Null without the package: then there is nothing to wait for.
        anime = GameUtils::createEffectSpriteStudio(LOADING_FILE, name, x, y, _animeLayer, z, 1, 0, 1.0f);
        if (!anime) {
            ENGINE_LOGW(kTag, "loading animation %s not shown", name);
            return;
        }
        // Holds its last frame once played through.
        anime->setPlayEndCallback([](ss::Player* player) { player->animePause(); });
    };
    make(_emblem, EMBLEM_ANIME, 0);
    make(_loading, LOADING_ANIME, 1);
}

// May be called at any point and more than once: the master load, the download start and the
// leaving of the scene all do so, and an empty reference is skipped. The list is told first, while
// the reference still keeps the player alive for the pointer handed over.
void LoginScene::stopLoadingSsAnime() {
    for (engine::RefPtr<SSAnime>* anime : {&_emblem, &_loading}) {
        if (*anime) SSAnimeList::shared()->removeAnime(anime->get());
        anime->reset(nullptr);
    }
    SSAnimeList::shared()->update(0);
}

// A player counts only if it exists, is valid, is playing and is still in the shared list. When
// neither could be created the answer is false, so a missing animation package does not hold up
// the master load.
bool LoginScene::isLoadingAnimePlaying() const {
    const SSAnimeList* list = SSAnimeList::shared();
    const auto playing = [list](const engine::RefPtr<SSAnime>& anime) {
        if (!anime || !anime->isValid() || !anime->isPlaying()) return false;
        // Only a listed player is stepped; one the list let go never ends.
        for (size_t i = 0; i < list->getSize(); ++i) {
            if (list->getPlayer(i) == anime.get()) return true;
        }
        return false;
    };
    return playing(_emblem) || playing(_loading);
}

// The tests are separate ifs in the order of the route, which lets one call run through several
// states. With the installer finished, state 5 passes 6 and 7 and reaches 8 in the same call.
// Moving a test above the one that leads to it would cost an extra update.
void LoginScene::checkState() {
    // Each handler sees the state the previous one left: several may run in one frame.
    if (_state == State::LoginReplied) stateLoginResponsed();
    if (_state == State::NoticeReplied) enter(State::MasterDownloadWait);
    if (_state == State::MasterDownloadWait && CriFileInstaller::shared()->isFinished())
        enter(State::LoadingAnimeStart);
    if (_state == State::LoadingAnimeStart) stateLoadingAnimeStart();
    if (_state == State::MasterLoad) stateMstLoad();
    if (_state == State::MasterLoadFailed && !_mstFailNoticed) {
        // The notice opens once; its OK returns to the title.
        _mstFailNoticed = true;
        ENGINE_LOGE(kTag, "notice %d: MST_LOAD_FAILED", NOTICE_MST_LOAD_FAILED);
        changeNoticeScene(NOTICE_MST_LOAD_FAILED, getText("MST_LOAD_FAILED"), true, std::string());
    }
    if (_state == State::ResourceCheckStart) stateResourceCheckStart();
    if (_state == State::ResourceDownloadStart) stateResourceDownloadStart();
    if (_state == State::ResourceDownloadWait && CriFileInstaller::shared()->isFinished())
        enter(State::ResourceDownloadEnd);
    // Reached from the finished installer or straight from the check when nothing was queued, so
    // the versions are saved in both cases.
    if (_state == State::ResourceDownloadEnd) {
        LocalSaveData::shared()->saveParentResourceVersion();
        DownloadResourceList::shared()->removeAllObjects();
        // The list has to be emptied once the files are in: queueResourceFiles takes each resource
        // with an entry here as a new version and would queue it again.
        ResourceVersionMstList::shared()->removeAllObjects();
        enter(State::ResourceReady);
    }
    if (_state == State::ResourceReady) enter(State::Exit);
    // Nothing leads out of state 19, so this runs on every update. That is what routes the player
    // again after a suspended mission was given up.
    if (_state == State::Exit) stateExit();
}

void LoginScene::stateLoginResponsed() {
    // A new player skips the version-up check and the notices and goes straight to waiting for the
    // master files.
    if (!UserInfo::shared()->existUser()) {
        enter(State::MasterDownloadWait);
        return;
    }
    if (checkAppVersionup()) {
        // The version-up screen has taken over.
        enter(State::VersionUp);
        return;
    }
    accessPhp(new NoticeUpdateRequest());
    UpdateInfo::shared()->setUpdatetime(0);
    UpdateInfo::shared()->setUpdatetime(1);
    enter(State::NoticeRequested);
}

void LoginScene::stateLoadingAnimeStart() {
    // The connecting overlay stops its animation before the login's own loading animations are put
    // up.
    ConnectEffectManager::shared()->stopAnime();
    createLoadingAnime();
    SSAnimeList::shared()->update(0);
    enter(State::MasterLoad);
}

void LoginScene::stateMstLoad() {
    // The loading animations play through once before the load.
    if (isLoadingAnimePlaying()) return;
    stopLoadingSsAnime();
    // Synchronous: this frame waits for every table.
    DataMstManager* masters = DataMstManager::shared();
    const bool loaded = masters->loadMsts();
    const int registered = static_cast<int>(masters->getRegisteredNames().size());
    if (loaded) {
        ENGINE_LOGI(kTag, "master load: %d tables loaded", masters->getLoadedTableCount());
    } else {
        ENGINE_LOGE(kTag, "master load failed: %d of %d tables loaded", masters->getLoadedTableCount(), registered);
    }
    // A failed load ends the sequence: checkState has no step out of MasterLoadFailed, it only
    // opens the notice there.
    enter(loaded ? State::ResourceCheckStart : State::MasterLoadFailed);
}

namespace {

bool queueResourceRecord(const ResourceMst& record) {
    const std::string& name = record.getFileName();
    // A name from the resource table is checked before anything is written under it.
    if (!CommonUtils::isSafePath(name)) {
        ENGINE_LOGE(kTag, "a resource file name was refused; not downloaded");
        return false;
    }
    std::string checksum;
    int size = 0;
    // Checksum and size come from the version list alone. A file queued only because it is missing
    // locally has no entry there and is handed to the installer without them.
    if (const ResourceVersionMst* update =
            ResourceVersionMstList::shared()->getObjectAtResourceID(record.getResourceId())) {
        checksum = update->getMD5();
        size = update->getFileSize();
    }
    CriFileInstaller::shared()->addLoadFile(
        CommonUtils::getLocalPath(name),
        CommonUtils::getResourceUrl(record.getResourceType(), record.getPath(), name), checksum, size,
        record.getResourceId());
    return true;
}

}  // namespace

// A new version is queued even when the file exists, since the local copy is then out of date.
// With three records, one with a version entry, one missing on disk and one present without an
// entry, the result is 2. A refused name is not counted, so a list of nothing but refused names
// gives 0 and the installer is not started for it.
int LoginScene::queueResourceFiles() {
    ResourceMstList* resources = ResourceMstList::shared();
    int queued = 0;
    for (int i = 0; i < resources->getCount(); ++i) {
        const ResourceMst* record = resources->getObjectAtIndex(i);
        if (!record) continue;
        const bool newVersion = ResourceVersionMstList::shared()->getObjectAtResourceID(record->getResourceId());
        if ((newVersion || !CommonUtils::existsLocalFile(record->getFileName())) && queueResourceRecord(*record))
            ++queued;
    }
    return queued;
}

void LoginScene::stateResourceCheckStart() {
    updateLoadingAnime("");
    if (queueResourceFiles() > 0) {
        // The installer starts only after the whole table has been queued, and before the next
        // state asks whether it has finished.
        CriFileInstaller::shared()->start(CriFileInstaller::kBufferMiB, CriFileInstaller::kParallel);
        enter(State::ResourceDownloadStart);
    } else {
        enter(State::ResourceDownloadEnd);
    }
}

void LoginScene::stateResourceDownloadStart() {
    LocalSaveData::shared()->setLoginState(3);
    // checkState comes here in the same call that started the installer. If the installer already
    // reports that it is finished, no download screen is pushed, and the wait state below passes
    // at once.
    if (!CriFileInstaller::shared()->isFinished()) {
        stopLoadingSsAnime();
        InitialDownloadScene* screen = InitialDownloadScene::create();
        screen->setParam(1);
        pushScene(screen, false);
    }
    enter(State::ResourceDownloadWait);
}

// While a resume dialog is open _moved stays false, so the whole body is repeated on each update.
// Anything added here must bear that.
void LoginScene::stateExit() {
    if (_moved) return;
    LocalSaveData* save = LocalSaveData::shared();
    save->setMoviePlay(true);
    save->setLoginState(6);
    save->setDeviceTransfer(0);
    changeNextScene();
    for (const char* group : {"ui", "uiSS", "uiMW"}) GameUtils::lastingGroupBindCpk(group);
}

// The first case that applies wins: no account, unfinished opening, story scenario, suspended
// mission, open arena battle, home. The two resume cases only open a dialog and leave _moved
// false; the others set it.
void LoginScene::changeNextScene() {
    UserInfo* user = UserInfo::shared();
    if (!user->existUser()) {
        moveTo(TERMS_SCENE_ID);
        return;
    }
    // The account is written only if the device holds no user ID yet, so one that is already saved
    // is not overwritten here.
    if (LocalSaveData::shared()->getUserID().empty()) LocalSaveData::shared()->saveAccountToKeyChain();
    const bool suspendedMission = SuspendManager::shared()->isRestartMission();
    TutorialManager* tutorial = TutorialManager::shared();
    tutorial->reset();
    const ScenarioMst* scenario =
        ScenarioMstList::shared()->getMstFromScenarioID(PlayScenarioInfo::shared()->getScenarioID());

    if (!tutorial->isEndOpening()) {
        // The opening comes first; a suspended battle stays for later.
        tutorial->clear();
        moveTo(TUTORIAL_SCENE_ID);
        return;
    }
    if (scenario) {
        const BaseEventScene::CParam block = BaseEventScene::paramOf(*scenario, GameScene::HOME_SCENE_ID);
        _nextSceneId = -1;
        // The story scene is changed to directly and not through moveTo, so the flag that ends the
        // routing has to be set by hand.
        _moved = true;
        ENGINE_LOGI(kTag, "on to the story of scenario %d", scenario->getScenarioID());
        changeScene(new BaseEventScene(block));
        return;
    }
    if (suspendedMission) {
        restartMission();
        return;
    }
    if (!UserArenaBattleInfoList::shared()->getList().empty()) {
        restartArena();
        return;
    }
    GCHandler::loginIfAllowed();
    GCHandler::submitHighScorePlayerExp(UserTeamInfo::shared()->getExp());
    // Reached only when there is no mission to restart and the arena list is empty, so no run the
    // player could still resume is deleted.
    SuspendManager::shared()->deleteAll();
    moveTo(GameScene::HOME_SCENE_ID);
}

// ---------------------------------------------------------------- the mission resume

void LoginScene::restartMission() {
    // state 19 runs every frame until something moves; the dialog opens once.
    if (_resumeAsked) return;
    // The flag is shared with restartArena. Only the No to the mission clears it again, which lets
    // the arena ask its own question on a later update.
    _resumeAsked = true;
    LayerManager::getInstance()->clear(LayerManager::LAYER_LOADING, false);
    ENGINE_LOGI(kTag, "confirm %d: a suspended mission", CONFIRM_RESUME_MISSION);
    changeConfirmScene(CONFIRM_RESUME_MISSION, getText("BATTLE_CONFIRM_SUSPEND_TITLE"),
                       getText("BATTLE_CONFIRM_SUSPEND_TEXT"), true);
}

// ---------------------------------------------------------------- the arena resume

void LoginScene::restartArena() {
    // state 19 runs every frame until something moves; the dialog opens once.
    if (_resumeAsked) return;
    _resumeAsked = true;
    LayerManager::getInstance()->clear(LayerManager::LAYER_LOADING, false);
    // A battle that was left gets a notice with no choice; otherwise the player is asked. In both
    // cases the move waits for the answer in noticeOK, confirmAnswerYes or confirmAnswerNo.
    if (LocalSaveData::shared()->isArenaRetire()) {
        ENGINE_LOGI(kTag, "notice %d: an arena battle was left", NOTICE_ARENA_RETIRE);
        changeNoticeScene(NOTICE_ARENA_RETIRE, getText("ARENA_BATTLE_TASK_KILL"), true, std::string());
        return;
    }
    ENGINE_LOGI(kTag, "confirm %d: an unsettled arena battle", CONFIRM_RESUME_ARENA);
    changeConfirmScene(CONFIRM_RESUME_ARENA, getText("ARENA_CONFIRM_SUSPEND_TITLE"),
                       getText("ARENA_CONFIRM_SUSPEND_TEXT"), true);
}

void LoginScene::moveToArena(int sceneId) {
    // The request is put on the list before the step scene is asked for. Unlike the accessPhp
    // calls in this class, no state here waits for its reply.
    ConnectRequestList::shared()->addObject(new ArenaInfoRequest());
    _nextSceneId = sceneId;
    _moved = true;
    ENGINE_LOGI(kTag, "on to arena scene %d", sceneId);
    changeStepScene(sceneId, true, 0);
}

void LoginScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_RESUME_ARENA) {
        moveToArena(ARENA_RESUME_SCENE_ID);
        return;
    }
    if (id != CONFIRM_RESUME_MISSION) return;
    // The route is stored before the scene change, so the next scene finds the last mission and
    // areas already set.
    setResumeRoute(UserMissionInfo::shared()->getMissionID());
    _nextSceneId = RESTART_SCENE_ID;
    _moved = true;
    ENGINE_LOGI(kTag, "on to scene %d", RESTART_SCENE_ID);
    changeScene(RESTART_SCENE_ID);
}

void LoginScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_RESUME_ARENA) {
        moveToArena(ARENA_ROUND_SCENE_ID);
        return;
    }
    if (id != CONFIRM_RESUME_MISSION) return;
    UserMissionInfo* run = UserMissionInfo::shared();
    // The result kind is set before the mission end request is created below, so that the run is
    // already marked as abandoned at that point.
    run->setMissionResultKind(MISSION_ABANDONED);
    UserState::shared()->setLastMissionID(run->getMissionID());
    SuspendManager::shared()->deleteAll();
    ENGINE_LOGI(kTag, "mission %d abandoned", run->getMissionID());
    // Once the end is answered, state 19 routes again without the suspended run.
    accessPhp(new MissionEndRequest());
    _resumeAsked = false;
}

namespace {

// Area levels a dungeon lies in.
bool isAreaLevel(int type) { return type == 3 || type == 4 || type == 6 || type == 7; }
constexpr int kWorldType = 2;
// The dimension worlds by display type (a dimension type each).
int dimensionTypeOfWorld(const AreaMst* world) {
    // The rows are tried in order and either column is enough. Display type 5 gives 3, and area
    // 202 with an unlisted display type gives 2. A world with display type 5 and area 201 gives 1,
    // because the first row already matches by area. No match gives 0.
    static const struct {
        int displayType;
        int fallbackArea;
        int type;
    } kRows[] = {{3, 201, 1}, {2, 202, 2}, {5, 203, 3}};
    if (!world) return 0;
    for (const auto& row : kRows)
        if (world->getDispType() == row.displayType || world->getAreaID() == row.fallbackArea) return row.type;
    return 0;
}

// The next area up; null at the top, at a missing link or at an area seen
// before (parent chains come from downloaded rows).
AreaMst* parentOf(const AreaMst* area, std::vector<int>& seen) {
    // The caller's list of visited IDs is what ends a circular chain. Starting at 10 with 10 in
    // the list, parent 20 is added and returned; if its parent is 10 again, the result is null and
    // the climb stops.
    if (!area || area->getParentAreaID() == 0) return nullptr;
    const int id = area->getParentAreaID();
    for (int s : seen)
        if (s == id) return nullptr;
    seen.push_back(id);
    return AreaMstList::shared()->getObject(id);
}

}  // namespace

// Climbs the area tree twice, from the dungeon to the nearest area level and from there to the
// world. For a mission in area 900 of type 5, with parent 30 of type 4 and then parent 2 of type
// 2, the last dungeon is 900, the area 30 and the world 2. For a dimension mission the IDs are
// collected as 900, 30, 2 and pushed as 2, 30, 900. Without a mission row only the last mission is
// set.
void LoginScene::setResumeRoute(int missionId) {
    UserState* state = UserState::shared();
    state->setLastMissionID(missionId);
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionId);
    if (!mission) return;
    const int dungeonId = mission->getAreaID();
    state->setLastDungeonID(dungeonId);
    const bool dimension = GameUtils::isDimentionMission(missionId);
    AreaMstList* areas = AreaMstList::shared();
    AreaMst* dungeon = areas->getObject(dungeonId);
    std::vector<int> collected;
    if (dimension) collected.push_back(dungeonId);

    std::vector<int> seen{dungeonId};
    AreaMst* level = nullptr;
    // The climb begins with the dungeon itself, so a dungeon that has an area type serves as its
    // own area level.
    for (AreaMst* a = dungeon; a; a = parentOf(a, seen)) {
        if (isAreaLevel(a->getAreaType())) {
            level = a;
            break;
        }
    }
    if (level) {
        state->setLastAreaID(level->getAreaID());
        if (dimension) collected.push_back(level->getAreaID());
    } else {
        // Without an area level the last area keeps its old value and the search for the world
        // starts at the dungeon.
        level = dungeon;
    }
    AreaMst* world = nullptr;
    // The list must start afresh. If the first climb found no area level it has already noted all
    // the parents, and the second climb would stop at its first step.
    seen.assign(1, level ? level->getAreaID() : 0);
    for (AreaMst* a = level; a; a = parentOf(a, seen)) {
        if (a->getAreaType() == kWorldType) {
            world = a;
            break;
        }
    }
    if (world) {
        state->setLastWorldID(world->getAreaID());
        if (dimension) collected.push_back(world->getAreaID());
        const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
        // Home type 3 needs only the one switch. Home type 2 needs the other switch and a matching
        // extension row for this world. In the remaining cases the home type is left as it was.
        if (!switches->isOpenHeroMeetHeroine() && switches->isOpenHeroine()) {
            const QuestExtMst* hook = QuestExtMstList::shared()->getObjectWithAreaID(world->getAreaID());
            if (hook && hook->getInfoType() == 1 && text_numbers::readInt(hook->getInfoParam()) == 2) {
                state->setHomeType(2);
                state->setFunctionType(2);
            }
        } else if (switches->isOpenHeroMeetHeroine()) {
            state->setHomeType(3);
        }
    }
    if (dimension) {
        DimentionInfo* info = DimentionInfo::shared();
        // With no world found the type is set to 0, and the levels that are missing are simply
        // absent from the stack.
        info->SetLastSelectDimentionType(dimensionTypeOfWorld(world));
        for (auto it = collected.rbegin(); it != collected.rend(); ++it) info->PushBackSelectAreaID(*it);
    }
}

// The target and the flag are recorded before the change, so stateExit returns at once on later
// updates and the fade is not started again.
void LoginScene::moveTo(int id) {
    _nextSceneId = id;
    _moved = true;
    ENGINE_LOGI(kTag, "on to scene %d", id);
    changeSceneWithFadeBlack(id);
}
