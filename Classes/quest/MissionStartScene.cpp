/*
 * Starts a fresh mission battle: brings the master data up to date, sends the start request and
 * hands over to the battle scene after a clean answer. checkConnectResult stores the verdict that
 * exitSceneConnect reads, so it has to run first. The mission id is taken from UserState
 * throughout, so it must be set before this scene runs. A script can enter through
 * changeMissionStartSceneFromScript, which prepares a temporary deck and returns a configured
 * scene.
 */
#include "quest/MissionStartScene.h"

#include "base/Log.h"
#include "battle/BattleState.h"
#include "master/DownloadMstFile.h"
#include "master/MissionMst.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/SuspendManager.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPartyInfoList.h"
#include "player/UserState.h"
#include "protocol/request/MissionRequests.h"
#include "scene/SceneUtils.h"

namespace {
constexpr const char* kTag = "MissionStart";
}  // namespace

MissionStartScene::MissionStartScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("MissionStartScene");
    setMySceneID(SCENE_ID);
    UserState* state = UserState::shared();
    // Both types start from the user's current function type; a caller that needs another deck,
    // such as the script entry, changes them through setParam.
    _deckFunctionType = state->getFunctionType();
    _itemFunctionType = state->getFunctionType();
    state->setRestartFlg(false);
}

int MissionStartScene::getLastMissionID() { return UserState::shared()->getLastMissionID(); }

int MissionStartScene::getMissionID() const { return getLastMissionID(); }

void MissionStartScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

// ---------------------------------------------------------------- stages

void MissionStartScene::initConnect() {
    setUseConnectScene(true);
    checkAppVersionup();
}

void MissionStartScene::dropSuspendedBattleIfCurrent() {
    // A suspended battle is only dropped once the masters it would be
    // resumed with are the ones on the device.
    if (!DownloadMstFileList::shared()->needLoadMsts()) SuspendManager::shared()->deleteMissionBattleData();
}

void MissionStartScene::downloadMstFiles() {
    requestMstFiles(true);
    dropSuspendedBattleIfCurrent();
}

void MissionStartScene::loadMstFiles() {
    DownloadMstFileList* list = DownloadMstFileList::shared();
    // With the masters already current there is nothing to load, and downloadMstFiles has made the
    // suspended-battle check. After a load that check is repeated, because the earlier one left
    // the battle data in place while masters were outstanding.
    if (!list->needLoadMsts()) return;
    list->loadMsts();
    list->saveVersion();
    setLoadingMstFlg(true);
    dropSuspendedBattleIfCurrent();
}

void MissionStartScene::initialize() {
    // With the request skipped there is no answer to wait for, so the battle is asked for directly
    // instead of from exitSceneConnect.
    if (_skipRequest) {
        changeToBattle();
        return;
    }
    MissionStartRequest* request = StartRequestMissionStartProcess(this, _deckFunctionType, _itemFunctionType);
    // A scenario id of 0 or less counts as none, and the request then carries no extra value.
    if (_scenarioId > 0) request->setExtraValue(_scenarioId);
    accessPhp(request, true);
}

// ---------------------------------------------------------------- the answer

bool MissionStartScene::checkConnectResult() {
    _connectGood = GameScene::checkConnectResult();
    return _connectGood;
}

void MissionStartScene::exitSceneConnect() {
    // A server message leaves its notice up; only a clean answer starts the battle.
    if (!_connectGood) {
        ENGINE_LOGW(kTag, "mission %d: the start was answered with a message; no battle", getMissionID());
        return;
    }
    changeToBattle();
}

void MissionStartScene::updateEvent() {}

void MissionStartScene::changeToBattle() {
    if (_battleAsked) return;
    // Set before the lookup, so a missing battle scene is logged once and not tried again by a
    // later call.
    _battleAsked = true;
    clearWorkLayer();
    GameScene* battle = SceneUtils::getGameScene(BATTLE_SCENE_ID);
    if (!battle) {
        ENGINE_LOGE(kTag, "no battle host for scene id %d", BATTLE_SCENE_ID);
        return;
    }
    if (_fade) changeSceneWithFadeBlack(battle);
    else changeScene(battle);
}

void MissionStartScene::noticeOK(int id) {
    if (id == MessageState::NOTICE_BACK) {
        changeScene(HOME_SCENE_ID);
        return;
    }
    GameScene::noticeOK(id);
}

// ---------------------------------------------------------------- helpers

MissionStartRequest* MissionStartScene::StartRequestMissionStartProcess(GameScene*, int deckFunctionType,
                                                                        int itemFunctionType) {
    UserState* state = UserState::shared();
    const int missionId = state->getLastMissionID();
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionId);
    UserMissionInfo* run = UserMissionInfo::shared();
    // Clears the helper ids for this mission kind before the request is created, so a helper
    // picked for an earlier mission is not left in the shared run data.
    if (mission && mission->getMissionType() == NO_HELPER_MISSION_KIND) {
        run->setReinUserID("");
        run->setReinUserUnitID("");
    }
    MissionStartRequest* request = MissionStartRequest::create(deckFunctionType, itemFunctionType);
    if (MissionRepeatConfigInfo::shared()->getAutoRepeatFlg()) state->repeatDeckFunctionType = deckFunctionType;
    BattleState::shared()->setMissionId(missionId);
    LocalSaveData::shared()->setDataRecovery(true);
    return request;
}

// Builds the deck from the mission's own party data and registers it under the temporary kind. An
// existing temporary deck is removed first, so the new one does not stand beside it.
void MissionStartScene::makeTemporaryPartyDeckFromMissionID(int missionID, const std::string& deckName) {
    const int functionType = UserState::shared()->getFunctionType();
    UserPartyInfoList::PartyInfosMap parties;
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(parties, functionType, functionType, missionID, 1);
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    if (decks->getObject(TEMPORARY_DECK_KIND, 0, 1)) decks->RemovePartyInfoListOfFunctionTypeTemporary();
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(TEMPORARY_DECK_KIND);
    deck->setDeckNo(0);
    deck->setDeckName(deckName);
    decks->addObject(deck, 1);
    auto members = parties.find(0);
    // Without a party under key 0 the deck stays registered but has no members.
    if (members == parties.end()) return;
    for (UserPartyInfo* member : members->second) deck->appendObject(member);
}

MissionStartScene* MissionStartScene::changeMissionStartSceneFromScript(GameScene*, int scenarioId, int missionID,
                                                                        bool, bool fade) {
    // The script starts a new battle, so suspended battle data is deleted here without the
    // master-data check used in dropSuspendedBattleIfCurrent.
    SuspendManager::shared()->deleteMissionBattleData();
    UserState* state = UserState::shared();
    state->setLastMissionID(missionID);
    makeTemporaryPartyDeckFromMissionID(missionID, SCRIPT_DECK_NAME);
    UserMissionInfo* run = UserMissionInfo::shared();
    run->setDeckKind(TEMPORARY_DECK_KIND);
    run->setDeckNo(0, 1);
    auto* start = new MissionStartScene();
    // The deck comes from the temporary kind, while items keep the user's current function type.
    start->setParam(TEMPORARY_DECK_KIND, state->getFunctionType(), false);
    start->setScenarioID(scenarioId);
    start->setFade(fade);
    return start;
}
