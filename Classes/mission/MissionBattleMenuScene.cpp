#include "mission/MissionBattleMenuScene.h"

#include "base/Log.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/MissionBattleManager.h"
#include "master/MissionMst.h"
#include "mission/MissionBattleGiveupScene.h"
#include "mission/MissionBattleSkillLogScene.h"
#include "player/LocalSaveData.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "scene/OptionBaseScene.h"
#include "scene/SceneUtils.h"

namespace {

constexpr int kHelpScene = 14001;
constexpr int kPartyEditScene = 10050;
constexpr int kOptionScene = 10100;
constexpr int kSkillLogScene = 14005;

// Where an embedded page stands over the menu: its base layer and sub-header point.
constexpr int kEmbedLayer = 59;
constexpr float kEmbedX = 57;
constexpr float kEmbedY = 45;

// A tag that pushes a screen: the tag, the screen's id, whether it is placed
// embedded over the menu.
struct PushRow {
    int tag;
    int sceneId;
    bool embedded;
};
const PushRow kPushes[] = {
    {MissionBattleMenuScene::TAG_HELP, kHelpScene, false},
    {MissionBattleMenuScene::TAG_FORMATION, kPartyEditScene, false},
    {MissionBattleMenuScene::TAG_SETTINGS, kOptionScene, true},
    {MissionBattleMenuScene::TAG_SKILL_LOG, kSkillLogScene, true},
};

// An auto option: its plain and shadow tags, its stored flag.
struct AutoRow {
    int plainTag;
    int shadowTag;
    int (UserConfigInfo::*get)() const;
    void (UserConfigInfo::*set)(int);
};
const AutoRow kAutoRows[] = {
    {1, 2, &UserConfigInfo::getAutoQB, &UserConfigInfo::setAutoQB},
    {3, 4, &UserConfigInfo::getAutoSQB, &UserConfigInfo::setAutoSQB},
    {5, 6, &UserConfigInfo::getAutoOpenTreasure, &UserConfigInfo::setAutoOpenTreasure},
};

}  // namespace

MissionBattleMenuScene::MissionBattleMenuScene(BattleManager* manager)
    : _manager(manager ? manager : BattleState::shared()->getBattleManager()) {
    setMySceneID(SCENE_ID);
}

MissionBattleMenuScene::~MissionBattleMenuScene() {
    if (_manager) _manager->resume();
}

void MissionBattleMenuScene::setParam(bool formationLocked, bool arena) {
    _formationLocked = formationLocked;
    _arena = arena;
}

void MissionBattleMenuScene::initConnect() { setUseConnectScene(false); }
void MissionBattleMenuScene::downloadFiles() { setDownloadFilesFlg(false); }
void MissionBattleMenuScene::loadFiles() { setLoadingFilesFlg(false); }

void MissionBattleMenuScene::initialize() {
    if (_arena) {
        _title = getText("ARENA_BATTLE_TITLE");
    } else if (auto* mission = dynamic_cast<MissionBattleManager*>(_manager)) {
        _title = mission->getMissionName();
    }
}

bool MissionBattleMenuScene::isFormationEnabled() const {
    if (_formationLocked) return false;
    const MissionTermsMst* terms = MissionTermsMstList::shared()->getObject(UserState::shared()->getLastMissionID());
    return !(terms && terms->isBattleType(FORMATION_LOCKED_BATTLE_TYPE));
}

bool MissionBattleMenuScene::isShadowShown(int shadowTag) {
    UserConfigInfo* config = UserConfigInfo::shared();
    for (const AutoRow& row : kAutoRows)
        if (row.shadowTag == shadowTag) return (config->*row.get)() == 0;
    return false;
}

void MissionBattleMenuScene::updateEvent() {
    if (_closed) return;
    if (_manager && _manager->getGiveupFlg()) {
        _closed = true;
        popScene();
        return;
    }
    if (_giveUpTapped) {
        _giveUpTapped = false;
        auto* giveUp = new MissionBattleGiveupScene(_manager);
        giveUp->setParam(_arena);
        _lastPushed = MissionBattleGiveupScene::SCENE_ID;
        pushScene(giveUp, false);
    }
}

void MissionBattleMenuScene::pushById(int sceneId, bool embedded) {
    _lastPushed = sceneId;
    GameScene* scene = SceneUtils::getGameScene(sceneId);
    if (!scene) {
        ENGINE_LOGW("MissionBattleMenu", "no screen %d registered", sceneId);
        return;
    }
    if (embedded) {
        if (auto* page = dynamic_cast<OptionBaseScene*>(scene)) page->setParam(kEmbedLayer, kEmbedX, kEmbedY, true);
        if (auto* log = dynamic_cast<MissionBattleSkillLogScene*>(scene)) log->setParam(kEmbedLayer, kEmbedX, kEmbedY, true);
    }
    pushScene(scene, false);
}

void MissionBattleMenuScene::touchTag(int tag) {
    if (_closed || (_manager && _manager->getGiveupFlg())) return;
    UserConfigInfo* config = UserConfigInfo::shared();
    for (const AutoRow& row : kAutoRows) {
        const bool on = (config->*row.get)() != 0;
        if ((tag == row.plainTag && on) || (tag == row.shadowTag && !on)) {
            if (on) playCancelSe();
            else playOkSe();
            (config->*row.set)(on ? 0 : 1);
            LocalSaveData::shared()->saveGameConfig();
            return;
        }
    }
    if (tag == TAG_GIVE_UP) {
        playOkSe();
        _giveUpTapped = true;
        return;
    }
    if (tag == TAG_FORMATION && !isFormationEnabled()) return;
    if (tag == TAG_SKILL_LOG && !isSkillLogEnabled()) return;
    for (const PushRow& row : kPushes)
        if (row.tag == tag) {
            playOkSe();
            pushById(row.sceneId, row.embedded);
            return;
        }
}

bool MissionBattleMenuScene::touchBackPressed() {
    if (_closed) return true;
    playCancelSe();
    _closed = true;
    popScene();
    return true;
}
