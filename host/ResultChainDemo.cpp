#include "ResultChainDemo.h"

#include <string>

#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "mission/MissionResultScenes.h"
#include "mission/MissionResultStartScene.h"
#include "player/ReinforcementInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "scene/ConnectScene.h"
#include "scene/SceneUtils.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "result-chain";
// The dimension root (area 2), the demo's area under it and its mission.
constexpr int kDimensionRoot = 2;
constexpr int kArea = 201;
constexpr int kAreaKind = 3;
constexpr int kMission = 20101;
constexpr int kGiveUp = 1;

// Home: the chain's last stop, nothing of its own.
class ResultChainDemoHome : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

void addArea(int id, int kind, int parent) {
    auto* area = new AreaMst();
    area->setAreaID(id);
    area->setAreaType(kind);
    area->setParentAreaID(parent);
    AreaMstList::shared()->addObject(area);
}

// What the battle leaves behind when the player gives the mission up.
void leaveFinishedMission() {
    if (!AreaMstList::shared()->getObject(kArea)) {
        addArea(kDimensionRoot, 0, 0);
        addArea(kArea, kAreaKind, kDimensionRoot);
        auto* mission = new MissionMst();
        mission->setMissionID(kMission);
        mission->setAreaID(kArea);
        mission->setMissionType(1);
        mission->setName("The Rift Below");
        MissionMstList::shared()->addObject(mission);
    }
    UserState::shared()->setLastMissionID(kMission);
    UserMissionInfo* run = UserMissionInfo::shared();
    run->setMissionResultKind(kGiveUp);
    auto helper = adoptRef(new ReinforcementInfo());
    helper->setUserID("demo-helper");
    helper->setFriendID("D3MO7");
    helper->setUserUnitID("501");
    helper->setFriendType(0);
    run->setReinforcementText(helper->getJson());
}

}  // namespace

GameScene* ResultChainDemoApplication::makeScene() {
    if (!_servers.start(Settings::shared().get("host.demo_dir")))
        ENGINE_LOGW(kTag, "no demo game server: the chain's requests go unanswered");
    registerMissionResultScenes();
    SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* {
        auto* home = new ResultChainDemoHome();
        home->setName("ResultChainDemoHome");
        home->setMySceneID(GameScene::HOME_SCENE_ID);
        return home;
    });
    leaveFinishedMission();
    ENGINE_LOGI(kTag, "mission %d of area %d (kind %d) given up, one helper of friend type 0", kMission, kArea,
                kAreaKind);
    return new MissionResultStartScene(MissionResultStartScene::MODE_PREPARE);
}

bool ResultChainDemoApplication::afterFrame(int frame, GLView*, GLContext*) {
    auto* game = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    const int id = game ? game->getMySceneID() : -1;
    // The connect screen and its effect's wait (no id of its own) show over
    // the chain's screens while a request is out.
    if (!game || id < 0 || id == ConnectScene::SCENE_ID || (!_road.empty() && _road.back() == id)) return true;
    _road.push_back(id);
    ENGINE_LOGI(kTag, "frame %d: scene id %d", frame, id);
    if (id != GameScene::HOME_SCENE_ID) return true;
    _home = true;
    std::string road;
    for (int step : _road) road += (road.empty() ? "" : " ") + std::to_string(step);
    ENGINE_LOGI(kTag, "the chain went %s", road.c_str());
    return true;
}

}  // namespace host
