#include "mission/MissionScript.h"

#include <string>

#include "base/Log.h"
#include "lib/cri/FileManager.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "player/UserState.h"
#include "script/ScriptResMng.h"

namespace {
const char* const kTag = "CMissionScript";
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

std::string CMissionScript::missionScriptName() {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID());
    if (!mission) return std::string();
    const std::string key = std::to_string(scriptInt(mission->getExtraText4()));
    ScenarioMstList* scenarios = ScenarioMstList::shared();
    const int id = scenarios->getScenarioID(kScenarioType, key, kTiming, 0);
    return id >= 0 ? scenarios->getScriptFileName(id) : std::string();
}

void CMissionScript::setup(int layer, MissionBattleManager* manager, GameScene* scene) {
    _layer = layer;
    _script.init(layer);
    _manager = manager;
    _scene = scene;
    _script.setBattleManager(manager);
    _script.setHostScene(scene);
    loadScript(missionScriptName());
    _script.setMissionEndCallback([this](int kind, int flag) {
        const bool queued = kind == 2 && setSwitchOpenReq();
        if (_resultChange) _resultChange(kind, flag, queued);
        else ENGINE_LOGW(kTag, "mission end %d with no result change installed", kind);
    });
}

void CMissionScript::loadScript(const std::string& name) {
    if (name.empty()) return;
    const std::string text = FileManager::shared()->loadStringFromCpk(name);
    // The groups and layout tables were bound by init.
    _script.clearWaits();
    _script.makeCmdList(text);
    // A battle script with no trigger has nothing the battle can ask for.
    if (_script.getTriggerList().empty()) _script.init(_script.getLayerBase(), nullptr);
    _script.ExcCmd(kFrame);
}

void CMissionScript::update(float dt) {
    if (_script.isScriptLoadRequested()) {
        const std::string name = _script.getLoadScriptFile();
        _script.clearScriptLoadRequest();
        _script.init(_layer);
        loadScript(name);
        return;
    }
    _script.ExcCmd(dt);
    _script.MessTap();
}
