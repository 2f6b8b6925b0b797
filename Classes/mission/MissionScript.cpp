/*
 * Loads a mission's script, finds the trigger that answers a battle moment and runs its block
 * while the battle is paused. setup() loads the script and gives it a first step, and step() then
 * advances it. ask() and regularEventFor() return a command position, negative for nothing to run.
 * That position is stored as the pending trigger, armed by beginEvent(), polled through
 * isEventBlockFinished() and closed by endEvent(). update() drives the same sequence by moving
 * _event from Waiting to Running to None. All of them share the one interpreter in _script.
 */
#include "mission/MissionScript.h"

#include <string>

#include "base/Log.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterUnit.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/cri/FileManager.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "script/ScriptResMng.h"

namespace {

const char* const kTag = "CMissionScript";
// The step used right after a load, where no frame time is passed in.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWait = CMissionScript::kEventWaitFrames;

// Gives null for a null unit as well as for one that is not a monster, so the queries below can
// receive null.
MonsterUnit* monsterOf(BattleUnit* unit) { return dynamic_cast<MonsterUnit*>(unit); }

}  // namespace

// --- the moments

const std::vector<CMissionScript::MomentRow>& CMissionScript::moments() {
    using A = const MomentArgs&;
    // Each row reads: moment, trigger command, return phase, longest wait, query. ChangeTurn, for
    // example, waits up to 120 frames and returns to phase 6, while PreBattle does not wait and
    // returns to phase 2. The lambdas must capture nothing, since MomentRow stores a plain
    // function pointer. The table is static, so references from momentRow() stay valid.
    static const std::vector<MomentRow> rows = {
        {Moment::PreBattle, "EVT_BTL_PREBTL", 2, 0, [](CBtlScript& s, A a) { return s.GetPreBtlEvent(a.wave); }},
        {Moment::BattleOpen, "EVT_BTL_STARTBTL", 6, kWait,
         [](CBtlScript& s, A a) { return s.GetBattleOpenEvent(a.wave); }},
        {Moment::ChangeTurn, "EVT_TURN", 6, kWait,
         [](CBtlScript& s, A a) { return s.GetChangeTurnEvent(a.wave, a.turn, a.side); }},
        {Moment::EnemyHp, "EVT_ENEMY_HP", 6, kWait,
         [](CBtlScript& s, A a) { return s.GetEnemyHpEvent(a.wave, monsterOf(a.unit)); }},
        {Moment::EnemyAI, "EVT_AIFLAG", 6, kWait,
         [](CBtlScript& s, A a) { return s.GetEnemyAIEvent(a.wave, monsterOf(a.unit)); }},
        {Moment::EnemyDeath, "EVT_ENEMY_DEAD", 6, kWait,
         [](CBtlScript& s, A a) { return s.GetEnemyDeathEvent(a.wave, monsterOf(a.unit)); }},
        {Moment::Regularly, "EVT_BTL_REGULARLY", 6, 0,
         [](CBtlScript& s, A a) { return s.GetBtlRegularlyEvent(a.number); }},
        {Moment::BattleEnd, "EVT_BTL_ENDBTL", 7, kWait, [](CBtlScript& s, A a) { return s.GetBattleEndEvent(a.wave); }},
        {Moment::GameOver, "EVT_GAMEOVER", 6, kWait, [](CBtlScript& s, A) { return s.GetGameOverEvent(); }},
        {Moment::MissionEnd1, "EVT_BTL_ENDMISSION1", 24, kWait, [](CBtlScript& s, A) { return s.GetMissionEnd1Event(); }},
        {Moment::MissionEnd2, "EVT_BTL_ENDMISSION2", 26, kWait, [](CBtlScript& s, A) { return s.GetMissionEnd2Event(); }},
    };
    return rows;
}

// Rows are matched by their moment field, not by index, so their order need not follow the enum.
const CMissionScript::MomentRow& CMissionScript::momentRow(Moment moment) {
    for (const MomentRow& row : moments())
        if (row.moment == moment) return row;
    // Every moment has its row; the first stands in rather than nothing.
    return moments().front();
}

int CMissionScript::ask(Moment moment, const MomentArgs& args) { return momentRow(moment).query(_script, args); }

// --- loading

std::string CMissionScript::scriptPathOf(const std::string& name) {
    // A name comes from master data or from a script's own reload command:
    // it may only name a file inside the archives.
    const size_t colon = name.find(':');
    // A colon counts as a scheme only when no slash comes before it. "ab:cd/e" has the colon at 2
    // and the slash at 5 and is refused; "ab/c:d" passes this test. Without a slash, find() gives
    // npos, which is greater than any colon position.
    const bool scheme = colon != std::string::npos && name.find('/') > colon;
    if (name.empty() || scheme || !CommonUtils::isSafePath(name)) {
        ENGINE_LOGW(kTag, kRefusedNameLog, name.c_str());
        return std::string();
    }
    return name;
}

std::string CMissionScript::missionScriptName() {
    const int missionID = UserState::shared()->getLastMissionID();
    if (!MissionMstList::shared()->getObjectWithMissionID(missionID)) return std::string();
    ScenarioMstList* scenarios = ScenarioMstList::shared();
    const int id = scenarios->getScenarioID(kScenarioType, std::to_string(missionID), kTiming, 0);
    // A negative id means no scenario matches; the empty name then makes loadScript() return
    // without touching the interpreter.
    return id >= 0 ? scenarios->getScriptFileName(id) : std::string();
}

void CMissionScript::setup(int scriptType, MissionBattleManager* manager, GameScene* scene) {
    _type = scriptType;
    _script.init(scriptType);
    _manager = manager;
    _scene = scene;
    _script.setBattleManager(manager);
    _script.setHostScene(scene);
    // The callback captures this, so the object must stay in place for as long as the interpreter
    // can call it.
    _script.setMissionEndCallback([this](int kind, int flag) {
        // Only a clear opens switches. The texts are gathered from the whole
        // script (blocks never run among them); the command's own send after
        // this hook would otherwise open them for a retire too.
        if (kind != 2 && !_script.takeOpenSwitches().empty())
            ENGINE_LOGI(kTag, "mission end %d: the gathered switch openings are dropped", kind);
        // Evaluated before the result change, which is told whether a request was queued. For any
        // kind but 2 the short circuit keeps setSwitchOpenReq() from running.
        const bool queued = kind == 2 && setSwitchOpenReq();
        if (_resultChange) _resultChange(kind, flag, queued);
        else ENGINE_LOGW(kTag, "mission end %d with no result change installed", kind);
    });
    // Comes last because loading already executes commands, and these may need the manager, the
    // scene and the callback set above.
    loadScript(missionScriptName());
}

void CMissionScript::loadScript(const std::string& name) {
    if (name.empty()) return;
    const std::string path = scriptPathOf(name);
    if (path.empty()) return;
    const std::string text = FileManager::shared()->loadStringFromCpk(path);
    if (!_resourcesLoaded) {
        // Once a holder: a reload finds the groups and layouts in place.
        _resourcesLoaded = true;
        _script.bindResources();
    }
    // Waits left by the previous script must not hold up the commands of the new one.
    _script.clearWaits();
    _script.makeCmdList(text);
    // The interpreter starts at the first command: a script without
    // triggers simply runs, one with them runs its main body to its check.
    _script.ExcCmd(kFrame);
}

void CMissionScript::step(float dt) {
    if (_script.isScriptLoadRequested()) {
        // Copied before the request is cleared and the interpreter initialised again.
        const std::string name = _script.getLoadScriptFile();
        // Cleared before loading, so a refused name is not tried again every frame, and a request
        // made by the new script's first step survives until the next call.
        _script.clearScriptLoadRequest();
        _script.init(_type);
        loadScript(name);
        // loadScript() has already run one step, so dt is not applied on top of it.
        return;
    }
    _script.ExcCmd(dt);
    _script.MessTap();
}

// --- running a block

void CMissionScript::beginEvent() {
    const int position = _script.getPendingTrigger();
    // Consumed here, so a later call cannot arm the same trigger again.
    _script.setPendingTrigger(-1);
    if (position >= 0) {
        // Drops the finished mark of an earlier block before the new one is armed.
        _script.clearBlockFinished();
        _script.armTrigger(position);
    }
    // The battle pauses even when no trigger was pending, so each call needs its endEvent().
    if (_manager) _manager->pause();
}

bool CMissionScript::isEventBlockFinished() const {
    if (!_script.isTriggerIdle() || _script.isSceneChangeLatched()) return false;
    // Only the message tap bit is tested; other wait bits do not keep the block open.
    return (_script.getWaitBits() & CScript::kWaitMessageTap) == 0;
}

void CMissionScript::endEvent() {
    if (!_manager) return;
    _manager->resume();
    _manager->scriptEventExit();
}

// Number 0 stands for no event. A null unit gives -1 even when the script has a trigger for the
// number.
int CMissionScript::regularEventFor(int number, BattleUnit* unit, bool allowDead) {
    if (number == 0) return -1;
    const int position = _script.GetBtlRegularlyEvent(number);
    if (position < 0 || !unit) return -1;
    if (!allowDead && unit->getHp() <= 0) return -1;
    return unit->isMonsterUnit() ? position : -1;
}

// "50$3&20$7" gives {50, 3} and then {20, 7}. A clause "50" has one piece and is skipped, and
// pieces after the second are ignored.
std::vector<CMissionScript::DefenceEnd> CMissionScript::readDefenceEnds(const std::string& text) {
    std::vector<DefenceEnd> items;
    for (const std::string& clause : string_split(text, "&")) {
        const std::vector<std::string> pieces = string_split(clause, "$");
        if (pieces.size() < 2) continue;
        DefenceEnd end;
        end.threshold = scriptInt(pieces[0]);
        end.regularlyID = scriptInt(pieces[1]);
        items.push_back(end);
    }
    return items;
}

bool CMissionScript::forEachDefenceEnd(const std::function<bool(int number, BattleUnit* unit)>& start) {
    EnemyPartyList* enemies = _manager ? _manager->getEnemyPartyList() : nullptr;
    if (!enemies || !start) return false;
    for (BattleUnit* unit : enemies->getBattleUnitList()) {
        const int result = unit->getDefActionResult();
        const std::string text = unit->getDefActionEndInfo();
        if (text.empty()) continue;
        // Cleared first: a game's result asks once, whatever it starts.
        unit->setDefActionEndInfo(std::string());
        // With "50$3&20$7", a result of 30 misses 50 and tries event 7; a result of 60 tries 3
        // first, and 7 only if start refuses 3. Once one is taken, the units after this one keep
        // their texts for a later call.
        for (const DefenceEnd& clause : readDefenceEnds(text))
            if (result >= clause.threshold && start(clause.regularlyID, unit)) return true;
    }
    return false;
}

// --- the host without phases

bool CMissionScript::requestEvent(int position, BattleUnit* unit, int waitFrames) {
    if (position < 0) return false;
    _script.setPendingTrigger(position);
    if (unit) _script.setEventUnit(unit);
    _event = Event::Waiting;
    _waitFrames = waitFrames;
    return true;
}

void CMissionScript::update(float dt) {
    if (_event == Event::Waiting) {
        // The return below also skips step(), so the script stands still during the wait. With a
        // wait of 0 the block begins in this same call and gets its first step.
        if (DamageList::shared()->getCount() > 0 && _waitFrames > 0) {
            --_waitFrames;
            return;
        }
        beginEvent();
        _event = Event::Running;
    }
    step(dt);
    if (_event != Event::Running || !isEventBlockFinished()) return;
    // Reset before the defence ends are read: requestEvent() may set Waiting there, and a later
    // reset would lose that event.
    _event = Event::None;
    endEvent();
    forEachDefenceEnd([this](int number, BattleUnit* unit) {
        // A refused event arrives as -1, so requestEvent() returns false and the next clause is
        // tried. An accepted one begins on the next update().
        return requestEvent(regularEventFor(number, unit, false), unit, 0);
    });
}

// --- the mission's end

bool CMissionScript::setSwitchOpenReq() {
    const CScript::COpenSwitch texts = _script.takeOpenSwitches();
    bool added = false;
    for (const std::string& text : texts) {
        // For "12,x,7" the ids 12 and 7 are added and x is logged and skipped, so one bad piece
        // does not discard the others.
        for (const std::string& piece : string_split(text, ",")) {
            // A piece that is not a whole number names no switch: read by its
            // leading digits it would open one nobody named.
            int id = 0;
            if (!text_numbers::readWholeInt(piece, &id)) {
                ENGINE_LOGW(kTag, "switch opening ignored: %s", piece.c_str());
                continue;
            }
            OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(std::to_string(id));
            added = true;
        }
    }
    // Without a valid id no request is sent, and the result screens hear that nothing was queued.
    if (!added) return false;
    ConnectRequestList::shared()->addObject(new UpdateSwitchInfoRequest(), false);
    return true;
}
