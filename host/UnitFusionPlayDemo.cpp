#include "UnitFusionPlayDemo.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "Android/host/HostStores.h"
#include "FusionDemoMasters.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "lib/anime/AnimeSetup.h"
#include "master/MstFiles.h"
#include "master/MstText.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/GameResponseParser.h"
#include "protocol/request/UnitRequests.h"
#include "scene/SceneUtils.h"
#include "unit/UnitMixPlayScene.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "unit-fusion-play";
// The demo's own unit (its pictures are in the demo data), its skills and
// the status pattern that grants bonus points at level 11.
constexpr int kUnit = 10011;
constexpr int kQbSkill = 9001;
constexpr int kSqbSkill = 9002;
constexpr int kExpPattern = 1;
constexpr int kStatusPattern = 7;
constexpr int kGrowType = 2;
constexpr int kLevelBefore = 10;
constexpr int kLevelAfter = 12;

// Where the result goes: the base choice's id, nothing of its own.
class FusionPlayDemoBase : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

void addMasters() {
    if (UnitMstList::shared()->getObject(kUnit)) return;
    UnitMst* unit = addDemoFusionUnit(kUnit, kExpPattern, std::to_string(kQbSkill) + "," + std::to_string(kSqbSkill));
    unit->setStatusPatternInfo(std::to_string(kStatusPattern) + ",0");
    unit->setGrowType(kGrowType);
    unit->setHpMin(800);
    unit->setHpMax(4000);
    unit->setAtkMin(300);
    unit->setAtkMax(1500);
    unit->setDefMin(200);
    unit->setDefMax(1000);
    unit->setMdefMin(150);
    unit->setMdefMax(900);
    UnitMstList::shared()->addObject(unit);
    for (auto [lv, rate] : {std::pair{1, 0}, {kLevelBefore, 10}, {11, 12}, {kLevelAfter, 14}, {80, 100}}) {
        auto* g = new UnitGrowMst();
        g->setMaxLv(80);
        g->setGrowType(kGrowType);
        g->setLv(lv);
        g->setGrowRate(rate);
        UnitGrowMstList::shared()->addObjectWithKey(g);
    }
    addDemoUnitExpRows(kExpPattern);
    for (auto [lv, points] : {std::pair{11, 3}, {kLevelAfter, 0}}) {
        auto* row = new UnitLvStatusPointMst();
        row->setStatusPatternID(kStatusPattern);
        row->setLv(lv);
        row->setStatusPoint(points);
        UnitLvStatusPointMstList::shared()->addObject(row);
    }
    // QB 9 to its last level (10) needs 20; the SQB opens at level 1.
    addDemoSkill(kQbSkill, kQbSkill, 10, 20);
    addDemoSkill(kSqbSkill, kSqbSkill, 5, 40);
}

// The unit's explanation row, as the demo's master file has it: the
// result's comment.
void addExplanation(const std::string& demoDir) {
    UnitExplainMstList* list = UnitExplainMstList::shared();
    if (list->getObject(kUnit)) return;
    // The demo's file is at version 1.
    const std::string path =
        demoDir + "/resource/mst/" + mst_files::makeVersionedMstFileName(list->getMstFileName(), 1);
    std::string text;
    RefPtr<BaseResponse> reader = adoptRef(list->createParser());
    if (!device::readWholeFile(path, &text) || !mst_text::feedRecords(*reader, text, list->getMstFileKey()) ||
        !list->getObject(kUnit)) {
        ENGINE_LOGE(kTag, "the unit explanations %s cannot be loaded", path.c_str());
    }
}

// The base as the material screen left it; the before list taken from it as
// that screen takes it; then the demo's fusion reply, which moves the base on
// and fills the fusion result.
void addFusion(const std::string& demoDir) {
    auto* base = new UserUnitInfo();
    base->setUserUnitID("101");
    base->setUnitID(kUnit);
    base->setSummonerID(1);
    base->setUnitLv(kLevelBefore);
    base->setQbSkillLv(9);
    base->setSqbSkillLv(0);
    base->setQbExp(10);
    base->setSphereCnt(1);
    UserUnitInfoList::shared()->addObject(base);
    UserState* state = UserState::shared();
    state->setSelectUserUnitID("101");
    state->setBeforeMixStatus(base);
    const std::string path = demoDir + "/replies/unit_mix.reply";
    std::string reply;
    RefPtr<UnitMixRequest> request = adoptRef(new UnitMixRequest());
    if (!device::readWholeFile(path, &reply) || !GameResponseParser::shared()->parse(reply, request->getEncodeKey())) {
        ENGINE_LOGE(kTag, "the fusion reply %s cannot be loaded", path.c_str());
    }
}

// The states that wait for a tap: a level, an opening paused on its stop
// label, the rise panel and the next button.
bool waitsForTap(int state) {
    return state == 18 || state == 22 || state == 28 || state == 36 || state == 51 || state == 57 || state == 60;
}

}  // namespace

GameScene* UnitFusionPlayDemoApplication::makeScene() {
    registerAnimePlayers();
    const std::string demoDir = Settings::shared().get("host.demo_dir");
    addMasters();
    addExplanation(demoDir);
    addFusion(demoDir);
    SceneUtils::registerGameScene(UnitMixPlayScene::BASE_SCENE_ID, [](int) -> GameScene* {
        auto* base = new FusionPlayDemoBase();
        base->setName("FusionPlayDemoBase");
        base->setMySceneID(UnitMixPlayScene::BASE_SCENE_ID);
        return base;
    });
    ENGINE_LOGI(kTag, "base 101 from level %d to %d, QB 9 to SQB 1", kLevelBefore, kLevelAfter);
    return UnitMixPlayScene::create();
}

bool UnitFusionPlayDemoApplication::shoot(const char* what, int frame, GLContext* context) {
    ++_shotsTaken;
    if (shotDir().empty() || !context) {
        ENGINE_LOGI(kTag, "frame %d: %s", frame, what);
        return true;
    }
    char name[64];
    std::snprintf(name, sizeof name, "%02d_fusion_play_%s.png", _shotsTaken, what);
    const bool ok = _shots.take((std::filesystem::path(shotDir()) / name).string(), context);
    ENGINE_LOGI(kTag, "frame %d: %s: shot %s", frame, what, name);
    return ok;
}

bool UnitFusionPlayDemoApplication::afterFrame(int frame, GLView* /*view*/, GLContext* context) {
    Scene* running = Director::getInstance()->getRunningScene();
    auto* play = dynamic_cast<UnitMixPlayScene*>(running);
    if (!play) {
        auto* game = dynamic_cast<GameScene*>(running);
        if (_resultSeen && game && _leftFor == -2) {
            _leftFor = game->getMySceneID();
            ENGINE_LOGI(kTag, "frame %d: the result left for scene %d after %d tap(s)", frame, _leftFor, _taps);
        }
        return true;
    }
    _resultSeen = true;
    const int state = play->getPlayState();
    _stateFrames = state == _state ? _stateFrames + 1 : 0;
    _state = state;
    bool ok = true;
    // The panel halfway in; the first level-up; the SQB opening paused; the end.
    if (state == 12 && _stateFrames == 15) ok = shoot("panel", frame, context);
    if (state == 18 && _stateFrames == READ_FRAMES && play->getShownLevel() == kLevelBefore + 1)
        ok = shoot("levelup", frame, context);
    if (state == 51 && _stateFrames == READ_FRAMES) ok = shoot("sqb_open", frame, context);
    if (state == 60 && _stateFrames == READ_FRAMES) ok = shoot("next", frame, context);
    if (waitsForTap(state) && _stateFrames == READ_FRAMES) {
        ++_taps;
        ENGINE_LOGI(kTag, "frame %d: taps in state %d at level %d", frame, state, play->getShownLevel());
        play->tap(false);
    }
    return ok;
}

}  // namespace host
