#include "ResultChainDemo.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "ViewTap.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "master/SkillMst.h"
#include "master/SystemMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "mission/MissionResultExpScene.h"
#include "mission/MissionResultRewardScene.h"
#include "mission/MissionResultScenes.h"
#include "mission/MissionResultStartScene.h"
#include "player/ReinforcementInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/ConnectScene.h"
#include "scene/RankupScene.h"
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
constexpr int kCleared = 2;
constexpr int kDeckNo = 0;
constexpr int kUnit = 10011;
constexpr int kUnitMaxLv = 20;
constexpr int kExpPattern = 7;
constexpr int kQbSkill = 301;
constexpr int kSqbSkill = 302;
// Frames the reward step shows its counted rows before the host taps on.
constexpr int kRewardShownFrames = 20;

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

// The party step until its own screen is registered: it only passes on.
class ResultChainDemoPartyStep : public MissionResultBaseScene {
public:
    ResultChainDemoPartyStep() : MissionResultBaseScene(mission_result::STEP_PARTY) {}
    void updateEvent() override {
        if (_passed) return;
        _passed = true;
        changeNextScenes(mission_result::STEP_PARTY);
    }

private:
    bool _passed = false;
};

// Team levels 1 to 8, each needing 100 x its level; no friend slots, so no
// helper is offered a friend request.
void addTeamLevels() {
    for (int lv = 1; lv <= 8; ++lv) {
        auto* row = new TeamLvMst();
        row->setLv(lv);
        row->setExp(lv == 1 ? 0 : 100 * lv);
        row->setActionPoint(20 + 2 * lv);
        TeamLvMstList::shared()->addObject(lv, row);
    }
}

// The party's unit: level n needs 100 x n exp, each QB and SQB level 20, so
// the mission end's 500 exp and its QB exp "901:30,902:15" give the level-ups
// and the QB 10 into SQB 1 its reply records.
void addUnitGrowth() {
    auto* unit = new UnitMst();
    unit->setUnitID(kUnit);
    unit->setUnitName("Rina");
    unit->setMaxLv(kUnitMaxLv);
    unit->setExpPatternID(std::to_string(kExpPattern));
    unit->setSkillInfo(std::to_string(kQbSkill) + "," + std::to_string(kSqbSkill));
    UnitMstList::shared()->addObject(unit);
    for (int lv = 2; lv <= kUnitMaxLv; ++lv) {
        auto* row = new UnitExpMst();
        row->setExpPatternID(kExpPattern);
        row->setLv(lv);
        row->setNeedExp(100 * lv);
        UnitExpMstList::shared()->addObject(row);
    }
    const std::pair<int, const char*> skills[] = {{kQbSkill, "Northern Edge"}, {kSqbSkill, "Northern Gale"}};
    for (const auto& [id, name] : skills) {
        auto* skill = new SkillMst();
        skill->setSkillID(id);
        skill->setSkillName(name);
        skill->setExpPatternID(id);
        SkillMstList::shared()->addObject(id, skill);
        for (int lv = 1; lv <= 10; ++lv) {
            auto* row = new SkillExpMst();
            row->setExpPatternID(id);
            row->setLv(lv);
            row->setNeedExp(20);
            SkillExpMstList::shared()->addObject(row);
        }
    }
}

void addUnit(const std::string& id, int level, int exp, int qbLevel, int qbExp) {
    auto* unit = new UserUnitInfo();
    unit->setUserUnitID(id);
    unit->setUnitID(kUnit);
    unit->setUnitLv(level);
    unit->setExp(exp);
    unit->setQbSkillLv(qbLevel);
    unit->setQbExp(qbExp);
    UserUnitInfoList::shared()->addObject(unit);
}

// The team, the Zod and the party of two before the mission end's reply
// moves them on (demo/replies/mission_end.src.json).
void leaveTeamAndParty() {
    UserTeamInfo::shared()->setLv(4);
    UserTeamInfo::shared()->setExp(400);
    auto* zod = new UserPointInfo();
    zod->setCommonType(UserPointInfoList::ZOD);
    zod->setValue(1000);
    UserPointInfoList::shared()->addObject(zod);
    addUnit("901", 3, 0, 9, 10);
    addUnit("902", 4, 100, 3, 0);
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(UserPartyDeckList::kTemporaryKind);
    deck->setDeckNo(kDeckNo);
    engine::RefVector<UserPartyInfo> members;
    UserPartyInfo::MakePartyInfoListFromMemberText("0:0:901,1:1:902", members);
    for (UserPartyInfo* member : members) deck->appendObject(member);
    UserPartyDeckList::shared()->addObject(deck, 1);
    UserMissionInfo::shared()->setDeckKind(UserPartyDeckList::kTemporaryKind);
    UserMissionInfo::shared()->setDeckNo(kDeckNo, 1);
}

// What the battle leaves behind when the player clears the mission.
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
        addTeamLevels();
        addUnitGrowth();
    }
    leaveTeamAndParty();
    UserState::shared()->setLastMissionID(kMission);
    UserMissionInfo* run = UserMissionInfo::shared();
    run->setMissionResultKind(kCleared);
    auto helper = adoptRef(new ReinforcementInfo());
    helper->setUserID("demo-helper");
    helper->setFriendID("D3MO7");
    helper->setUserUnitID("501");
    helper->setFriendType(0);
    // As the mission start keeps it: the comma text beside the run's helper ids.
    run->setReinUserID("demo-helper");
    run->setReinUserUnitID("501");
    run->setReinforcementText(helper->getCsv());
}

}  // namespace

GameScene* ResultChainDemoApplication::makeScene() {
    // The chain's own mission end (a team of level 4 and units 901 and 902)
    // answers instead of the result road's, unless the settings name others.
    DemoServers::preferReplies("result-chain");
    if (!_servers.start(Settings::shared().get("host.demo_dir")))
        ENGINE_LOGW(kTag, "no demo game server: the chain's requests go unanswered");
    registerMissionResultScenes();
    SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* {
        auto* home = new ResultChainDemoHome();
        home->setName("ResultChainDemoHome");
        home->setMySceneID(GameScene::HOME_SCENE_ID);
        return home;
    });
    if (!SceneUtils::isRegistered(mission_result::STEP_PARTY))
        SceneUtils::registerGameScene(mission_result::STEP_PARTY,
                                      [](int) -> GameScene* { return new ResultChainDemoPartyStep(); });
    leaveFinishedMission();
    ENGINE_LOGI(kTag, "mission %d of area %d (kind %d) cleared, one helper of friend type 0", kMission, kArea,
                kAreaKind);
    return new MissionResultStartScene(MissionResultStartScene::MODE_PREPARE);
}

bool ResultChainDemoApplication::afterFrame(int frame, GLView* view, GLContext* context) {
    auto* game = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    const int id = game ? game->getMySceneID() : -1;
    if (auto* reward = dynamic_cast<MissionResultRewardScene*>(game)) tapWhenCounted(frame, view, context, reward);
    if (auto* units = dynamic_cast<MissionResultExpScene*>(game)) tapWhenLevelled(frame, view, context, units);
    // The rank-up the reward step owes shows over the next screen until a touch.
    if (dynamic_cast<RankupScene*>(game) && ++_rankupShown == kRewardShownFrames) {
        ENGINE_LOGI(kTag, "frame %d: the rank-up notice; tap", frame);
        tapUiAt(view, 320, 700);
    }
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

void ResultChainDemoApplication::shoot(int id, int frame, GLContext* context) {
    if (shotDir().empty() || !context) return;
    char name[64];
    std::snprintf(name, sizeof name, "%02d_result_%d.png", ++_shotsTaken, id);
    _shots.take((std::filesystem::path(shotDir()) / name).string(), context);
    ENGINE_LOGI(kTag, "frame %d: shot %s", frame, name);
}

void ResultChainDemoApplication::tapWhenCounted(int frame, GLView* view, GLContext* context,
                                                MissionResultRewardScene* reward) {
    if (reward->getState() != MissionResultRewardScene::SLIDE_OUT_INIT || !view) return;
    if (++_rewardShown != kRewardShownFrames) return;
    shoot(MissionResultRewardScene::SCENE_ID, frame, context);
    ENGINE_LOGI(kTag, "frame %d: 11010 counted Zod %s, rank exp %s to level %d, rest %s; tap", frame,
                reward->getShownText("get_zod_num").c_str(), reward->getShownText("get_rank_exp_num").c_str(),
                UserTeamInfo::shared()->getLv(), reward->getShownText("rankup_rest_exp_num").c_str());
    tapUiAt(view, 320, 700);
}

void ResultChainDemoApplication::tapWhenLevelled(int frame, GLView* view, GLContext* context,
                                                 MissionResultExpScene* units) {
    if (units->getState() != MissionResultExpScene::BONUS_END || !view) return;
    if (++_unitsShown != kRewardShownFrames) return;
    shoot(MissionResultExpScene::SCENE_ID, frame, context);
    std::string levels;
    for (int i = 0; i < units->getRowCount(); ++i)
        levels += (i ? ", " : "") + units->getRow(i).userUnitID + " level " + std::to_string(units->getRow(i).level);
    ENGINE_LOGI(kTag, "frame %d: 11100 levelled %s; tap", frame, levels.c_str());
    tapUiAt(view, 320, 700);
}

}  // namespace host
