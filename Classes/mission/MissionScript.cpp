#include "mission/MissionScript.h"

#include <string>

#include "base/Log.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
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

bool CMissionScript::requestEvent(int position, BattleUnit* unit, int waitFrames) {
    if (position < 0) return false;
    _script.setPendingTrigger(position);
    if (unit) _script.setEventUnit(unit);
    _event = Event::Waiting;
    _waitFrames = waitFrames;
    return true;
}

void CMissionScript::startEvent() {
    const int position = _script.getPendingTrigger();
    _script.setPendingTrigger(-1);
    if (position >= 0) _script.armTrigger(position);
    if (_manager) _manager->pause();
    _event = Event::Running;
}

void CMissionScript::endEvent() {
    _event = Event::None;
    if (_manager) {
        _manager->resume();
        _manager->scriptEventExit();
    }
    askDefenceEnds();
}

std::vector<CMissionScript::DefenceEnd> CMissionScript::readDefenceEnds(const std::string& text) {
    std::vector<DefenceEnd> items;
    for (const std::string& item : string_split(text, "&")) {
        const std::vector<std::string> pieces = string_split(item, "$");
        DefenceEnd end;
        end.threshold = scriptInt(pieces.empty() ? std::string() : pieces[0]);
        end.regularlyID = scriptInt(pieces.size() > 1 ? pieces[1] : std::string());
        items.push_back(end);
    }
    return items;
}

bool CMissionScript::askDefenceEnds() {
    EnemyPartyList* enemies = _manager ? _manager->getEnemyPartyList() : nullptr;
    if (!enemies) return false;
    for (BattleUnit* unit : enemies->getBattleUnitList()) {
        const std::string info = unit->getDefActionEndInfo();
        if (info.empty()) continue;
        unit->setDefActionEndInfo(std::string());
        for (const DefenceEnd& item : readDefenceEnds(info)) {
            if (item.threshold > unit->getDefActionResult()) continue;
            const int position = _script.GetBtlRegularlyEvent(item.regularlyID);
            if (position >= 0 && unit->getHp() > 0) return requestEvent(position, unit, 0);
        }
    }
    return false;
}

void CMissionScript::update(float dt) {
    if (_event == Event::Waiting) {
        if (DamageList::shared()->getCount() > 0 && _waitFrames > 0) {
            --_waitFrames;
            return;
        }
        startEvent();
    }
    if (_event == Event::Running) {
        _script.ExcCmd(dt);
        _script.MessTap();
        // A block that started a scene change keeps the battle paused while the screen leaves.
        if (_script.isTriggerIdle() && !_script.isSceneChangeLatched()) endEvent();
        return;
    }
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
