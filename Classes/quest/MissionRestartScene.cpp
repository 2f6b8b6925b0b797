/*
 * Carries a cut-off battle back to the battle host in stages: a restart request goes to the
 * server, archives and sprite sheets are prepared, two flags are set for the battle to come, and
 * updateEvent asks for the fade to it. The restart is signalled through the shared UserState and
 * LocalSaveData, not through arguments to the next scene. A back notice leads home instead.
 */
#include "quest/MissionRestartScene.h"

#include "base/Log.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/SuspendManager.h"
#include "player/UserState.h"
#include "protocol/request/MissionRequests.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

namespace {
constexpr const char* kTag = "MissionRestart";
constexpr const char* kSheets[] = {"battle", "unit", "quest"};
}  // namespace

const char* const MissionRestartScene::kBattleGroups[6] = {"unit", "item", "effectMW", "effectSS", "xqb", "dungeon"};

MissionRestartScene::MissionRestartScene() : GameScene(TOP_LAYER) {
    setName("MissionRestartScene");
    setMySceneID(SCENE_ID);
}

bool MissionRestartScene::isRestart() const { return SuspendManager::shared()->isRestartMission(); }

void MissionRestartScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new MissionRestartRequest());
}

void MissionRestartScene::downloadFiles() {
    for (const char* group : kBattleGroups) GameUtils::groupBindCpkAsync(group, false);
    for (const char* sheet : kSheets) loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    // The battle host must find every archive bound: this stage blocks until they are.
    GameUtils::groupBindWait();
    _archivesBound = true;
}

void MissionRestartScene::loadFiles() { setLoadingFilesFlg(false); }

void MissionRestartScene::initialize() {
    // MissionStartScene's constructor sets this same flag to false, so the flag tells a resumed
    // run from a fresh one.
    UserState::shared()->setRestartFlg(true);
    LocalSaveData::shared()->setDataRecovery(true);
    ENGINE_LOGI(kTag, "mission %d resumes", UserState::shared()->getLastMissionID());
}

void MissionRestartScene::updateEvent() {
    // Later calls return here, so the fade is not asked for again while the scene change is under
    // way.
    if (_battleAsked) return;
    _battleAsked = true;
    changeSceneWithFadeBlack(BATTLE_SCENE_ID);
}

void MissionRestartScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (!isInitialized()) clearWorkLayer();
}

void MissionRestartScene::noticeOK(int id) {
    if (id == MessageState::NOTICE_BACK) {
        changeScene(HOME_SCENE_ID);
        return;
    }
    GameScene::noticeOK(id);
}
