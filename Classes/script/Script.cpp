/*
 * Runs a script: text is parsed into command records, and each step runs them from _pc until one
 * holds. makeCmdList() fills the list and the label and trigger tables; ExcCmd() moves the clock
 * and the waits through preCmd(), then lets CmdLoop() call the handlers through a table. A handler
 * that returns 1 is called again later, so longer commands keep their stage in the record's flags
 * and progress. init() must come before the list is made, since it calls term(), which empties the
 * list. Scene changes are recorded in _sceneChange, and queued server requests help to decide the
 * route.
 */
#include "script/Script.h"

#include <cstring>

#include "base/Log.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/ActionManager.h"
#include "core/Node.h"
#include "core/Scheduler.h"
#include "player/GimmickResultList.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserMissionInfo.h"
#include "master/ScenarioMstList.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "lib/cri/SoundUtils.h"
#include "script/GmHCHR.h"
#include "script/LayoutMng.h"
#include "script/MissionExitEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "rules/TutorialManager.h"

namespace {

const char* const kTag = "CScript";

// The name is kept with its comma, so a prefix match cannot take a short name for a longer one
// that begins with it. For STOP the text is "STOP," and the length 5, the terminator left out.
struct CommandName { const char* name; size_t length; };

#define TV2_SCRIPT_NAME(no, name) {#name ",", sizeof(#name ",") - 1},
const CommandName kCommandNames[kScriptCommandCount] = {TV2_SCRIPT_COMMANDS(TV2_SCRIPT_NAME)};
#undef TV2_SCRIPT_NAME

#define TV2_SCRIPT_FUNC(no, name) &CScript::ScriptCMD_##name,
// Both tables unfold from one command list, so a record's type indexes name and handler alike. A
// command added to the list needs its ScriptCMD_ method, or this does not compile.
const CScript::CmdFunc kCommandFuncs[kScriptCommandCount] = {TV2_SCRIPT_COMMANDS(TV2_SCRIPT_FUNC)};
#undef TV2_SCRIPT_FUNC

// The trigger heads, EVT_BTL_STARTBTL to EVT_BTL_PREBTL, stand in one run of numbers.
bool isTriggerHead(int no) { return no >= SCMD_EVT_BTL_STARTBTL && no <= SCMD_EVT_BTL_PREBTL; }

// The scene-leaving commands GAM_STARTBTL, GAM_CHGSCENE and GAM_CHGSCRIPT likewise.
bool isSceneChange(int no) { return no >= SCMD_GAM_STARTBTL && no <= SCMD_GAM_CHGSCRIPT; }

bool startsWith(const std::string& text, const char* prefix, size_t length) {
    return text.size() >= length && std::memcmp(text.data(), prefix, length) == 0;
}

// Values of one parameter field: ":"-separated, empty ones dropped, "$"
// names replaced by their non-empty layout parameter.
std::vector<std::string> fieldValues(const std::string& field) {
    // "A::B" gives A and B: dropped empties shift later values down, so a skipped value has to be
    // written as 0 to keep the others in place. A $ name without a parameter stays as written.
    std::vector<std::string> values;
    for (std::string& value : string_split(field, ":")) {
        if (value.empty()) continue;
        if (value[0] == '$') {
            std::string looked = CLayoutMng::shared()->getParam(value);
            if (!looked.empty()) value = looked;
        }
        values.push_back(value);
    }
    return values;
}

CScript::SwitchQuery& switchQuery() {
    static CScript::SwitchQuery query;
    return query;
}

std::map<std::string, CScript::MapSceneCreator>& mapScenes() {
    static std::map<std::string, CScript::MapSceneCreator> creators;
    return creators;
}

CScript::MissionStartMaker& missionStartMaker() {
    static CScript::MissionStartMaker maker;
    return maker;
}

GameScene* makeMissionStart(GameScene* scene, int value, int missionID, bool viaStepScene, bool option) {
    // Without a maker the answer is null, and goToRecordedScene() then stays in the present scene.
    if (!missionStartMaker()) {
        ENGINE_LOGE(kTag, "GAM_STARTBTL: no mission start screen (registerQuestScenes() installs it)");
        return nullptr;
    }
    return missionStartMaker()(scene, value, missionID, viaStepScene, option);
}

const char* const kScriptFont = "HiraKakuProN-W6";
const int kExitMaskLayer = LayerManager::LAYER_WORK_LAST;

bool switchValid(int id) {
    if (switchQuery()) return switchQuery()(id);
    return UserSwitchInfoList::shared()->isSwitchValid(id);
}

}  // namespace

bool CScript::s_bAutofeed = false;

// --- message events --------------------------------------------------------

void CScript::CMsgEvt::setEventData(const std::string& text) {
    std::vector<std::string> pieces = string_split(text, ",");
    // The whole text is stored with the key still in front, so callEvent() finds the name at piece
    // 1 and the field at piece 2.
    std::string key = pieces.empty() ? std::string() : pieces[0];
    _events.emplace(key, text);  // the first definition of a key stays
}

int CScript::CMsgEvt::callEvent(const std::string& key) {
    // "K1,MESBGM,param=12:0.5" under the key K1 starts music 12 and passes 0.5 to its fade-in. An
    // unknown key gives 0; a known one gives 1, even where its name plays nothing.
    auto it = _events.find(key);
    if (it == _events.end()) return 0;
    std::vector<std::string> pieces = string_split(it->second, ",");
    std::string name = pieces.size() > 1 ? pieces[1] : std::string();
    // The third piece is a parameter field that begins with "param=": take
    // the marker out wherever it stands, so the first value is the number.
    std::string field = pieces.size() > 2 ? CommonUtils::strReplace(pieces[2], "param=", "") : std::string();
    std::vector<std::string> values = fieldValues(field);
    if (name.compare(0, 6, "MESBGM") == 0) {
        int id = scriptInt(paramAt(values, 0));
        SoundUtils::playBgm(id);
        SoundUtils::fadeInBgm(id, scriptFloat(paramAt(values, 1)));
    } else if (name.compare(0, 5, "MESSE") == 0) {
        // read and nothing else
    }
    (void)_owner;
    return 1;
}

// --- parsing ------------------------------------------------------------------

int CScript::GetCmdNo(const std::string& text) {
    // The text needs the comma after the name; a bare name at the end of the text is not found and
    // gives 0.
    for (int no = 0; no < kScriptCommandCount; ++no)
        if (startsWith(text, kCommandNames[no].name, kCommandNames[no].length)) return no;
    return 0;
}

const char* CScript::GetCmdName(int number) {
    if (number < 0 || number >= kScriptCommandCount) return "";
    return kCommandNames[number].name;
}

std::vector<std::string> CScript::getParams(const std::string& text) {
    // "GOTO_0000,param=L1:2,rest" gives L1 and 2: the field runs from behind the marker to the
    // next comma. Text without the marker is read from its sixth character to the end, and text
    // too short for that gives no values.
    size_t at = text.find("param=");
    size_t start = 5;
    size_t end = text.size();
    if (at != std::string::npos) {
        start = at == 0 ? 0 : at + 6;
        size_t comma = text.find(',', at);
        if (comma != std::string::npos) end = comma;
    }
    if (start >= end) return {};
    return fieldValues(text.substr(start, end - start));
}

std::string CScript::paramAt(const std::vector<std::string>& params, size_t index) {
    // A missing value reads as "0", which is why handlers compare with "0" to tell whether an
    // optional value was given; one written as 0 counts as missing too.
    return index < params.size() ? params[index] : std::string("0");
}

CScript::CmdFunc CScript::GetCmdFunc(const CScriptCmd& cmd) const {
    if (cmd.type < 0 || cmd.type >= kScriptCommandCount) return nullptr;
    return kCommandFuncs[cmd.type];
}

int CScript::makeCmdList(const std::string& source, CmdList& list) {
    ++_listGeneration;
    std::string text = CScriptResMng::Replace(source);
    // These two lists describe the latest source alone, while triggers, message events and labels
    // gather until term().
    _chgSceneList.clear();
    _loadScrList.clear();
    int count = 0;
    CScriptResMng::forEachEntry(text, [&](const std::string& entry) {
        if (startsWith(entry, "LOAD_0", 6)) return;
        if (startsWith(entry, "MESTRG", 6)) {
            _msgEvt.setEventData(entry.size() > 7 ? entry.substr(7) : std::string());
            return;
        }
        int no = GetCmdNo(entry);
        // Counted before the test for an unknown name, so the result can exceed the records added:
        // one known and one unknown entry give 2 but append one. LOAD_0 and MESTRG entries are not
        // counted.
        ++count;
        if (no == SCMD_NULL) {
            ENGINE_LOGW(kTag, "Not found Script : %s", entry.c_str());
            return;
        }
        engine::RefPtr<CScriptCmd> made = TARef<CScriptCmd>::create();
        CScriptCmd* cmd = made.get();
        cmd->type = no;
        cmd->text = entry;
        // The position the record is about to take. _labels, _returnPos and _pc use the same
        // numbering, so records must not be inserted or removed in the middle afterwards.
        cmd->index = static_cast<int>(list.size());
        list.push_back(std::move(made));  // the list holds it now
        // The earliest of duplicate labels wins.
        if (no == SCMD_LABEL_0000 && &list == &_cmdList) _labels.emplace(paramAt(getParams(entry), 0), cmd->index);
        if (isTriggerHead(no)) _trgList.emplace_back(cmd);
        if (isSceneChange(no)) {
            _chgSceneList.emplace_back(cmd);
        } else if (no == SCMD_LOADSCR_0000) {
            _loadScrList.emplace_back(cmd);
        } else if (no == SCMD_SWOPEN_0000) {
            // A switch not marked RUNTIME is collected because the script holds the line, whether
            // or not it is reached; cmdSwOpen() collects the RUNTIME ones when they run.
            std::vector<std::string> params = getParams(entry);
            if (paramAt(params, 0) != "0" && paramAt(params, 1) != "RUNTIME") _openSwitch.push_back(paramAt(params, 0));
        }
    });
    return count;
}

// --- life -----------------------------------------------------------------------

CScript::CScript() : _msgEvt(this) {
    s_bAutofeed = false;
    // The script has a clock of its own, fed by preCmd(), so its actions speed up with _speed and
    // stand still while the script is not stepped.
    _scheduler = engine::adoptRef(new engine::Scheduler());
    _actionManager = engine::adoptRef(new engine::ActionManager());
    engine::ActionManager* actions = _actionManager.get();
    _scheduler->scheduleUpdate(actions, engine::Scheduler::PRIORITY_SYSTEM, false,
                               [actions](float dt) { actions->update(dt); });
    _heroMale = Extern_CScript::isPlayerHero();
    for (auto& mng : _msgMng) mng.setEvtMng(&_msgEvt);
    setScheduler(_stage.getControl(), false);
    initCFeedArrow();
}

CScript::~CScript() {
    _lifeToken.reset();
    // The script's clock ends with it: nodes running its actions or shakes
    // hold its manager and scheduler, which would otherwise hold them back.
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _scheduler->unscheduleAllForTarget(_actionManager.get());
    // The script's objects leave the stage before what holds them goes.
    _unitMng.clear();
    _resMng.term();
    endMovie();
    clearContainers();
    _feedArrow.term();
}

void CScript::setScheduler(engine::Node* node, bool scheduleUpdate) {
    if (!node) return;
    // A node needs both, the scheduler for its timers and the manager for its actions; with one
    // left out, part of it would run on another clock.
    node->setScheduler(_scheduler.get());
    node->setActionManager(_actionManager.get());
    if (scheduleUpdate) node->scheduleUpdate();
}

int CScript::getLayerID(int) { return _stage.getLayerNumber() >= 0 ? _stage.getLayerNumber() : _layerBase; }

void CScript::bindScriptGroups() {
    for (const char* group : {"unit", "event", "area", "dungeon", "effectMW", "effectSS"}) GameUtils::groupBindCpk(group);
}

void CScript::Autofeed(bool on) { s_bAutofeed = on; }

void CScript::setSwitchQuery(SwitchQuery query) { switchQuery() = std::move(query); }

void CScript::init(int layerBase, GameScene* scene) {
    _scene = scene;
    _systemUI = 0xFFFFFFFFu;
    _trgEval = false;
    // Switches put away by StorScriptOpenSwitch() live in _storedSwitch and outlast this, so a
    // script that follows another does not lose them.
    _openSwitch.clear();
    _missionEnd = false;
    _choiceOpen = false;
    term();
    _layerBase = layerBase;
    _stage.set(layerBase);
    // -1 stands for no mini-game played; createCHGSCENE() enters a result of its own when it is
    // given a negative id.
    _miniGameID = -1;
    _pc = 0;
    _waitTimer = 0.0f;
    // Empty, finished, a default rectangle where there is none, and the
    // text parameters (32, 0.05, 8).
    for (auto& mng : _msgMng) mng.init();
    if (!_resMng.isGroupsBound()) {
        // Once an interpreter: a story scene or battle reads the tables anew.
        _resMng.setGroupsBound(true);
        bindScriptGroups();
        CLayoutMng::ClearLayout();
        CLayoutMng::LoadLayout();
        CLayoutMng::LoadSpriteFrame();
    }
    _resMng.initMesRect();
    _resMng.initBgView();
    initCFeedArrow();
}

void CScript::term() {
    ++_listGeneration;
    _unitMng.clear();
    _resMng.term();
    _moviePlaying = false;
    endMovie();
    clearContainers();
    _sepia = false;
    _sepiaColor = defaultSepiaColor();
    clearScriptLoadRequest();
    _workers.clear();
    for (auto& mng : _msgMng) mng.Release(-1);
    _cmdList.clear();
    _labels.clear();
    _returnPos = 0;
    _blockEntered = false;
    _trgList.clear();
    _chgSceneList.clear();
    _loadScrList.clear();
    _msgEvt.clear();
}

void CScript::CFeedArrow::term() {
    if (!_arrows.empty() && _arrows.front()->getParent()) _arrows.front()->removeFromParentAndCleanup(true);
    _arrows.clear();
}

void CScript::CFeedArrow::set(CUIFeedArrow2* arrow) {
    term();
    if (arrow) _arrows.emplace_back(arrow);
}

void CScript::initCFeedArrow() {
    CUIFeedArrow2* arrow = CUIFeedArrow2::create();
    _feedArrow.set(arrow);
    if (arrow) {
        // Starts out hidden twice over; checkSync() shows it while a tap is awaited, once
        // _arrowHidden is off and _arrowDelay has run out.
        arrow->setVisible(false);
        arrow->setOpacity(0);
        setScheduler(arrow, true);
    }
    _arrowHidden = true;
    _arrowDelay = 0.0f;
}

// --- frame step -------------------------------------------------------------------

bool CScript::allMessagesComplete() const { return _msgMng.isFinishDisp(); }

void CScript::SetTouch() {
    // Recorded here and consumed by the next preCmd(), so several touches between two steps count
    // as one.
    _touch = true;
    for (auto& mng : _msgMng) mng.setAdvance();
}

void CScript::ExcCmd(float dt) {
    _lastDt = dt;
    _stage.attachControl();
    // Workers run one after another: the front one is stepped with the unscaled time and leaves
    // when it returns nonzero, and the next one starts a step later. They go on even when no
    // commands are loaded.
    if (!_workers.empty() && _workers.front()->update(dt) != 0) _workers.erase(_workers.begin());
    if (_cmdList.empty()) return;
    // Script text is set in the script's own face for the step; the
    // player's choice comes back after.
    UserFontSetting::CSetting font(kScriptFont);
    // At speed 2 a step of 0.25 counts as 0.5 for timers, actions and text. Commands run when
    // preCmd() finds neither a timed wait nor a message waiting for its tap.
    if (preCmd(dt * _speed) == 0) CmdLoop(0.0f, false);
}

int CScript::preCmd(float d) {
    _clock += d;
    // Actions move the control node first and mirror() copies it after, so the layer shows this
    // frame's shake or zoom and not the last one's.
    _scheduler->update(d);
    _stage.mirror();
    bool tap = _touch;
    _touch = false;
    if (tap) _waitBits &= ~static_cast<uint32_t>(kWaitTap);
    for (auto& mng : _msgMng) mng.update(d);
    bool passed = tap;
    if (tap && !allMessagesComplete()) {
        // A tap while text types shows it all and clears no wait.
        for (auto& mng : _msgMng) mng.disp(1);
        passed = false;
    } else {
        for (auto& mng : _msgMng) mng.disp(0);
    }
    // Counts down to 0 and no lower. It is separate from _waitTimer: it holds back STOP but not
    // the command loop.
    _minWait = _minWait - d > 0.0f ? _minWait - d : 0.0f;
    if (_waitTimer == 0.0f) {
        checkSync(d, passed);
        // A message tap blocks the whole loop. The other wait bits do not: cmdWaitBit() returns 1
        // itself while its bit stands.
        return static_cast<int>(_waitBits & kWaitMessageTap);
    }
    // The frame in which the timer reaches 0 still returns 1, so commands resume in the one after.
    // checkSync() is not called while the timer runs.
    _waitTimer = _waitTimer - d > 0.0f ? _waitTimer - d : 0.0f;
    return 1;
}

void CScript::checkSync(float d, bool tap) {
    bool complete = allMessagesComplete();
    if (complete) _waitBits &= ~static_cast<uint32_t>(kWaitMessageDisplay);
    bool autofeed = _speed >= 2.0f || s_bAutofeed;
    auto feed = [&](uint32_t bit) {
        if (autofeed) {
            // 0 means not started. With steps of 0.25 the first call sets 0.5, the second leaves
            // 0.25 and the third reaches 0, clears the bit and leaves the timer ready for the next
            // wait.
            if (_autofeedTimer == 0.0f) _autofeedTimer = 0.5f;
            else _autofeedTimer -= d;
            if (_autofeedTimer <= 0.0f) {
                _autofeedTimer = 0.0f;
                _waitBits &= ~bit;
            }
        }
        if (tap) _waitBits &= ~bit;
    };
    // A message wait is fed once the text is fully shown, so the half second starts at its end; a
    // plain tap wait does not look at the text.
    if ((_waitBits & kWaitMessageTap) && complete) feed(kWaitMessageTap);
    if (_waitBits & kWaitTap) feed(kWaitTap);
    if ((_waitBits & (kWaitMessageTap | kWaitTap)) && !autofeed && complete) {
        CUIFeedArrow2* arrow = _feedArrow.get();
        if (_arrowHidden) {
            if (arrow) arrow->setVisible(false);
        } else if (_arrowDelay == 0.0f) {
            if (arrow) {
                arrow->setVisible(true);
                arrow->setOpacity(255);
            }
        } else {
            // The delay counts down in waiting frames; the arrow appears in the frame after it
            // reaches 0.
            _arrowDelay = _arrowDelay - d > 0.0f ? _arrowDelay - d : 0.0f;
        }
    }
    _waitBits &= ~static_cast<uint32_t>(kWaitFileLoad);
    if (_waitBits & kWaitFade) {
        COpeNodeIf* fade = _resMng.getCOpeNodeIf("fade");
        engine::Node* node = fade ? fade->getNode() : nullptr;
        // The wait lasts as long as the cover's action runs. Then the cover is deleted along with
        // the bit; with no cover the wait ends at once.
        if (node && node->getNumberOfRunningActions() > 0) return;
        _resMng.delGSprite("fade");
        _waitBits &= ~static_cast<uint32_t>(kWaitFade);
    }
}

// Gives -1 for no list, 1 when a command holds or the budget is spent, 2 when a timed wait stands
// and 0 when the end is reached. For a command with a handler _pc is not moved here: the handler
// must do it, or the same command runs again.
int CScript::CmdLoop(float, bool) {
    if (_cmdList.empty()) return -1;
    const int size = static_cast<int>(_cmdList.size());
    // A jump back with no wait between (a label and a GOTO_0000 to it) would
    // never end the frame: after twice the list (and a margin) the frame
    // ends and the loop goes on in the next one.
    const int limit = commandsPerFrame();
    int budget = limit;
    while (_pc < size) {
        if (--budget < 0) {
            ENGINE_LOGW(kTag, "script runs %d commands without waiting at %d", limit, _pc);
            return 1;
        }
        if (_pc < 0) _pc = 0;
        // A counted reference keeps the record alive through its handler even if the list lets go
        // of it.
        engine::RefPtr<CScriptCmd> cmd = _cmdList[static_cast<size_t>(_pc)];
        CmdFunc func = GetCmdFunc(*cmd);
        if (!func) {
            ENGINE_LOGW(kTag, "Not found Script function - %d: %s", cmd->type, cmd->text.c_str());
            ++_pc;
            continue;
        }
        CMD_RESULT result;
        int r = (this->*func)(cmd.get(), &result);
        if (r == 1) return 1;
        // The low four flag bits are reset once the command lets the script go on, so they do not
        // carry over when a jump reaches it again. _keepRecordFlags leaves them standing.
        if (!_keepRecordFlags) cmd->flags &= ~0xFu;
        if (_waitTimer != 0.0f) return 2;
    }
    return 0;
}

// --- commands -----------------------------------------------------------------------

int CScript::runCommandNow(CScriptCmd* cmd) {
    if (!cmd) return 0;
    CmdFunc func = GetCmdFunc(*cmd);
    if (!func) return 0;
    // Handlers move _pc as they would in sequence; putting it back leaves the script's place
    // untouched. Waits the handler starts do stay.
    const int saved = _pc;
    CMD_RESULT result;
    const int r = (this->*func)(cmd, &result);
    _pc = saved;
    return r;
}

int CScript::stepOver(CScriptCmd* cmd) {
    cmd->flags |= kCmdDone;
    ++_pc;
    return 0;
}

int CScript::endScript(CScriptCmd* cmd) {
    cmd->flags |= kCmdDone;
    _pc = static_cast<int>(_cmdList.size());
    return 0;
}

int CScript::cmdWaitBit(CScriptCmd* cmd, uint32_t bit) {
    // The bit is set on the first call alone; the flag keeps later calls from setting it again
    // after checkSync() or a tap cleared it, which would hold the script for good.
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        _waitBits |= bit;
    }
    if (_waitBits & bit) return 1;
    return stepOver(cmd);
}

int CScript::hasTrgEvent(const TriggerPredicate& predicate) const {
    // -1 answers both for no predicate and for no match; otherwise the result is the head's
    // position in the command list. Fired and armed heads are passed over.
    if (!predicate) return -1;
    for (const auto& head : _trgList) {
        if (head->flags & (kCmdFired | kCmdArmed)) continue;
        if (predicate(*head)) return head->index;
    }
    return -1;
}

int CScript::LabelSearch(const std::string& label) const {
    const auto it = _labels.find(label);
    return it == _labels.end() ? -1 : it->second;
}

int CScript::cmdGoto(CScriptCmd* cmd) {
    int target = LabelSearch(paramAt(getParams(cmd->text), 0));
    // An unknown label does not stop the script; it goes on below the GOTO.
    if (target < 0) return stepOver(cmd);
    cmd->flags |= kCmdDone;
    _pc = target;
    return 0;
}

int CScript::cmdSwJump(CScriptCmd* cmd) {
    std::vector<std::string> params = getParams(cmd->text);
    std::string mode = paramAt(params, 0);
    std::string sw = paramAt(params, 1);
    std::vector<std::string> pieces = string_split(sw, "$");
    // "SW$12" becomes 12, a bare 12 stays, and another prefix such as "X$12" becomes 0.
    if (pieces.size() >= 2) sw = pieces[0] == "SW" ? pieces[1] : std::string("0");
    bool valid = switchValid(scriptInt(sw));
    int target = LabelSearch(paramAt(params, 2));
    // With param=ONJUMP:SW$12:L1 the jump to L1 needs switch 12 on; OFFJUMP needs it off. Another
    // mode or a missing label goes on to the next command.
    bool jump = (valid && mode == "ONJUMP") || (!valid && mode == "OFFJUMP");
    if (!jump || target < 0) return stepOver(cmd);
    cmd->flags |= kCmdDone;
    _pc = target;
    return 0;
}

int CScript::cmdSwOpen(CScriptCmd* cmd) {
    std::vector<std::string> params = getParams(cmd->text);
    if (paramAt(params, 1) == "RUNTIME" && paramAt(params, 0) != "0") _openSwitch.push_back(paramAt(params, 0));
    return stepOver(cmd);
}

void CScript::StorScriptOpenSwitch() {
    _storedSwitch.insert(_storedSwitch.end(), _openSwitch.begin(), _openSwitch.end());
    _openSwitch.clear();
}

CScript::COpenSwitch CScript::takeOpenSwitches() {
    COpenSwitch all = std::move(_storedSwitch);
    all.insert(all.end(), _openSwitch.begin(), _openSwitch.end());
    // What a container holds after a move is unspecified, so it is emptied explicitly.
    _storedSwitch.clear();
    _openSwitch.clear();
    return all;
}

bool CScript::queueOpenSwitches() {
    bool queued = false;
    ConnectRequestList* requests = ConnectRequestList::shared();
    for (const COpenSwitch* list : {&_storedSwitch, &_openSwitch}) {
        for (const std::string& sw : *list) {
            OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(sw);
            requests->addObject(new UpdateSwitchInfoRequest(), false);
            queued = true;
        }
    }
    _storedSwitch.clear();
    _openSwitch.clear();
    return queued;
}

bool CScript::setSendReq(bool withMissionEnd) {
    if (!_bgmContinue) SoundUtils::fadeOutBgm(2.0f);
    if (_exitCallback) {
        // Moved out before the call, so a callback that comes back here finds none and is not run
        // twice; one that installs a successor keeps it.
        auto callback = std::move(_exitCallback);
        _exitCallback = nullptr;
        callback();
    }
    bool queued = queueOpenSwitches();
    ConnectRequestList* requests = ConnectRequestList::shared();
    // With false a pending mission end is dropped without a request. Either way the mark is gone
    // afterwards, so one mark is reported once at most.
    if (!withMissionEnd) _missionEnd = false;
    if (_missionEnd) {
        requests->addObject(new MissionEndRequest(), true);
        queued = true;
    }
    _missionEnd = false;
    // Requests queued elsewhere count too: callers use the answer to choose the step scene that
    // sends them.
    return requests->getCount() > 0 || queued;
}

int CScript::cmdMiniGame(CScriptCmd* cmd) {
    std::vector<std::string> params = getParams(cmd->text);
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        // The low three bits go off while the game is up and come back on whichever way the
        // command goes on.
        _systemUI &= ~0x7u;
        // Reset before the game gets its address, so the result of an earlier game cannot be taken
        // for this one's.
        _miniGameResult = MiniGameBaseScene::CResult();
        _miniGameID = scriptInt(paramAt(params, 0));
        if (!MiniGameBaseScene::createMiniGame(_miniGameID, _layerBase + 10, &_miniGameResult)) {
            // No game to wait for: the untouched holder takes its branch (a
            // -1 line) at once rather than holding the script, and without
            // one the script goes on after the result lines, never into the
            // first branch below them.
            ENGINE_LOGW(kTag, "CALL_MGAME00: no mini-game %d", _miniGameID);
            _systemUI |= 0x7u;
            size_t after = static_cast<size_t>(_pc) + 1;
            while (after < _cmdList.size() && _cmdList[after]->type == SCMD_RESULT_0000) ++after;
            if (branchOnMiniGameResult(cmd)) return 0;
            cmd->flags |= kCmdDone;
            _pc = static_cast<int>(after);
            return 0;
        }
        // The game stands over the stage, which shows through around its
        // board: the talk before it would stay open under the board and the
        // game's buttons. The next talk opens its balloon again.
        _resMng.forEachCOpeNodeIf([this](const std::string& name, COpeNodeIf*) {
            if (CGmHCHR* character = getCharacter(name)) character->CloseFukidasi();
        });
        return 1;
    }
    bindScriptGroups();
    _systemUI |= 0x7u;
    if (branchOnMiniGameResult(cmd)) return 0;
    // With result lines and none matching the game is played again; with
    // none at all there is nothing to retry for.
    const bool lines = static_cast<size_t>(_pc) + 1 < _cmdList.size() &&
                       _cmdList[static_cast<size_t>(_pc) + 1]->type == SCMD_RESULT_0000;
    if (!lines) return stepOver(cmd);
    return 0;
}

bool CScript::branchOnMiniGameResult(CScriptCmd* cmd) {
    // Result lines directly below count; the first other command ends the search. For a result of
    // 1 and 2 the lines L1:0:0, L2:1:2 and L3:-1 jump to L2. A -1 line matches everything, so
    // lines below it are not reached.
    for (size_t i = static_cast<size_t>(_pc) + 1; i < _cmdList.size() && _cmdList[i]->type == SCMD_RESULT_0000; ++i) {
        std::vector<std::string> r = getParams(_cmdList[i]->text);
        int a = scriptInt(paramAt(r, 1));
        if (a == -1 || (a == _miniGameResult.a && scriptInt(paramAt(r, 2)) == _miniGameResult.b)) {
            int target = LabelSearch(paramAt(r, 0));
            if (target < 0) {
                // A matching line with an unknown label still counts as handled, and the script
                // goes on below the command.
                stepOver(cmd);
                return true;
            }
            cmd->flags |= kCmdDone;
            _pc = target;
            return true;
        }
    }
    return false;
}

int CScript::cmdCheckTrigger(CScriptCmd*) {
    // While this is set, runCommand() makes a head answer as a condition rather than enter its
    // block.
    _trgEval = true;
    for (const auto& head : _trgList) {
        if (head->flags & kCmdFired) continue;
        CmdFunc func = GetCmdFunc(*head);
        CMD_RESULT result;
        // A record the battle armed runs whatever its head answers.
        if ((head->flags & kCmdArmed) || (func && (this->*func)(head.get(), &result) == 2)) {
            // Marked before the block runs, so a head does not fire again while the mark stands.
            // _returnPos is the check itself: BLOCKEND comes back to it and the search for the
            // next trigger goes on.
            head->flags |= kCmdFired;
            _returnPos = _pc;
            _blockEntered = true;
            _pc = head->index + 1;
            _trgEval = false;
            return 1;
        }
    }
    // Nothing fired: _pc stays on this command and the check is made again at the next step.
    return 1;
}

int CScript::cmdMenuCtl(CScriptCmd* cmd) {
    // Values are taken in order, so skip$off:restart$off clears 0x10 and 0x20 in one command and
    // the other bits stay. Unknown words are ignored.
    for (const std::string& p : getParams(cmd->text)) {
        if (p == "skip$off") _systemUI &= ~0x10u;
        else if (p == "skip$on") _systemUI |= 0x10u;
        else if (p == "restart$off") _systemUI &= ~0x20u;
        else if (p == "restart$on") _systemUI |= 0x20u;
    }
    return stepOver(cmd);
}

int CScript::cmdSetEnv(CScriptCmd* cmd) {
    std::vector<std::string> pieces = string_split(paramAt(getParams(cmd->text), 0), "$");
    if (pieces.size() >= 2 && pieces[0] == "SET" && pieces[1] == "EXLAYER") _exLayer = true;
    return stepOver(cmd);
}

void CScript::toTutorialMain() {
    _sceneChange = SceneChange();
    _sceneChange.kind = SceneChange::TutorialMain;
    _sceneChange.viaStepScene = setSendReq(true);
    _sceneChange.next = TutorialManager::shared()->getTutorialMainScene();
    goToRecordedScene();
}

void CScript::goToRecordedScene() {
    GameScene* next = _sceneChange.next.get();
    if (!_scene || !next) return;
    if (_sceneChange.viaStepScene) {
        _scene->changeStepScene(next);  // the step scene sends the queued reports first
    } else if (_sceneChange.kind == SceneChange::StartMission) {
        _scene->changeScene(next);
    } else {
        _scene->changeSceneWithFadeBlack(next);
    }
}

void CScript::registerMapScene(const std::string& name, MapSceneCreator creator) {
    mapScenes()[name] = std::move(creator);
}

void CScript::setMissionStartMaker(MissionStartMaker maker) { missionStartMaker() = std::move(maker); }

GameScene* CScript::createCHGSCENE(const std::vector<std::string>& params, int miniGameID) {
    const std::string hero = paramAt(params, 1);
    UserState* state = UserState::shared();
    // A value other than these two leaves the player's state as it was, which lets GimmickResult
    // use the same place for a number.
    if (hero == "HERO") {
        state->setFunctionType(1);
        state->setHomeType(1);
    } else if (hero == "HEROINE") {
        state->setFunctionType(2);
        state->setHomeType(2);
    }
    PlayScenarioInfo* played = PlayScenarioInfo::shared();
    int sceneID = GameScene::HOME_SCENE_ID;
    GameScene* scene = nullptr;
    // A played scenario overrides the named screen and leads home; the id is used up, so the next
    // choice goes by name again.
    if (played->getScenarioID() > 0) {
        played->setScenarioID(0);
    } else {
        const std::string name = paramAt(params, 0);
        const int n = scriptInt(paramAt(params, 2));
        auto map = [&](const char* kind) -> GameScene* {
            auto it = mapScenes().find(kind);
            if (it == mapScenes().end() || !it->second) {
                ENGINE_LOGW(kTag, "GAM_CHGSCENE: no %s screen", kind);
                return nullptr;
            }
            return it->second(n);
        };
        if (name == "WorldSelect" || name == "AreaSelect" || name == "DungeonSelect") {
            scene = map(name.c_str());
        } else if (name == "MapSelect") {
            // With MapSelect:HERO:7 the number 7 picks the DungeonSelect creator and is passed to
            // it; without a number the fixed scene is taken.
            if (n == 0) sceneID = 15200;
            else scene = map("DungeonSelect");
        } else if (name == "MissionSelect") {
            if (n == 0) sceneID = 15300;
            else scene = map("MissionSelect");
        } else if (name == "MissionSelectDM") {
            sceneID = 16504;
        } else if (name == "GimmickResult" || name == "GimmicResult") {
            // A negative id means no mini-game ran, so a result is entered here; its gimmick id
            // comes from the second value, or is 1 when that is missing.
            if (miniGameID < 0) {
                auto* result = new GimmickResult();
                result->setGimmickID(hero == "0" ? 1 : scriptInt(hero));
                result->setGimmickResult("-1");
                result->setGimmickState("1");
                GimmickResultList::shared()->addObject(result);
                MiniGameResultInfo::shared()->setDoResult(true);
                UserMissionInfo::shared()->setMissionResultKind(2);
            }
            sceneID = 11000;
        }
    }
    // The library flag is looked at last and beats the screen chosen above; clear() takes the
    // scenario id with it.
    if (played->isReturnLibrary()) {
        played->clear();
        return SceneUtils::getGameScene(30410);
    }
    // A creator that is missing or gives null ends in sceneID, which is still the home screen on
    // those paths.
    return scene ? scene : SceneUtils::getGameScene(sceneID);
}

void CScript::fadeIn(engine::Node* sprite, float time, std::function<void()> callback) {
    if (!sprite) return;
    // The start is forced to 0, so a cover made at 255 does not flash before the fade. A null
    // sprite ends the call without running the callback.
    sprite->setOpacity(0);
    engine::FiniteTimeAction* fade = engine::FadeIn::create(time);
    if (callback) sprite->runAction(engine::Sequence::create(fade, engine::CallFunc::create(std::move(callback))));
    else sprite->runAction(fade);
}

void CScript::fadeOut(engine::Node* sprite, float time, std::function<void()> callback) {
    if (!sprite) return;
    engine::FiniteTimeAction* fade = engine::FadeOut::create(time);
    if (callback) sprite->runAction(engine::Sequence::create(fade, engine::CallFunc::create(std::move(callback))));
    else sprite->runAction(fade);
}

void CScript::setExitSceneMask() {
    const float w = static_cast<float>(CommonUtils::getScreenWidth());
    const float h = static_cast<float>(CommonUtils::getScreenHeight());
    // On a screen 768 wide x is -164 and the width 968, so the mask runs from 164 left of the 640
    // wide area to 164 right of it: 100 beyond the screen on both sides.
    GameSprite* mask = GraphicUtils::getFillSprite(-(100.0f + (w - 640.0f) * 0.5f), -(100.0f + (h - 1136.0f) * 0.5f),
                                                   w + 200.0f, h + 200.0f, engine::Color3B(0, 0, 0), 255);
    if (!mask) return;
    if (!_resMng.setGSprite("EXITSCEN_MASK", mask, COpeNodeIf::kKindMask)) return;
    LayerManager* layers = LayerManager::getInstance();
    if (layers->get(kExitMaskLayer)) layers->addChild(kExitMaskLayer, mask);
}

engine::Node* CScript::layCover(const std::string& name, uint32_t kind, int opacity) {
    const float w = static_cast<float>(CommonUtils::getScreenWidth());
    const float h = static_cast<float>(CommonUtils::getScreenHeight());
    GameSprite* cover = GraphicUtils::getFillSprite(-((w - 640.0f) * 0.5f + 250.0f), -((h - 1136.0f) * 0.5f + 100.0f),
                                                    w + 500.0f, h + 200.0f, engine::Color3B(0, 0, 0), opacity);
    if (!cover) return nullptr;
    _resMng.delGSprite(name);
    _resMng.setGSprite(name, cover, kind);
    setScheduler(cover, false);
    // The fourth extra layer does not follow the control node, so covers stay in place while the
    // stage shakes or zooms.
    if (CExLayer* layer = _stage.getExLayers().get(3)) layer->addChild(cover, scriptLayerOrder(200));
    return cover;
}

int CScript::cmdLoadScript(CScriptCmd* cmd) {
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        cmd->progress = 0;
        _resMng.delGSprite("fade");
        // The record is held by count because the callback runs 0.6 seconds later, when the list
        // may have let go of it.
        engine::RefPtr<CScriptCmd> held(cmd);
        fadeIn(layCover("fade", COpeNodeIf::kKindFade, 255), 0.6f, [this, held] {
            // 100 tells the next call that the fade is over. The second cover has a name of its
            // own, so it stays when "fade" is deleted.
            held->progress = 100;
            layCover("LOADSCR_0000", COpeNodeIf::kKindMask, 255);
        });
        return 1;
    }
    if (cmd->progress >= 100) {
        // Moving off 100 makes the request just once; after that the command keeps returning 1 and
        // the script stays here with _loadRequest set.
        cmd->progress = 2;
        std::vector<std::string> params = getParams(cmd->text);
        _loadRequest = true;
        _loadFile = paramAt(params, 0);
        _loadSummary = paramAt(params, 1) == "0" ? std::string() : paramAt(params, 1);
    }
    return 1;
}

int CScript::cmdCallScript(CScriptCmd* cmd) {
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        cmd->progress = 0;
        engine::RefPtr<CScriptCmd> held(cmd);
        fadeIn(layCover("CALLSCR_0000_2", COpeNodeIf::kKindFade, 255), 0.6f, [this, held] {
            held->progress = 100;
            layCover("CALLSCR_0000_1", COpeNodeIf::kKindMask, 255);
        });
        return 1;
    }
    if (cmd->progress == 100 || cmd->progress == 101) {
        std::vector<std::string> params = getParams(cmd->text);
        BaseEventScene::CParam block;
        block.scriptFile = paramAt(params, 0);
        if (paramAt(params, 1) != "0") block.summary = paramAt(params, 1);
        // From a base layer of 3 the called script gets the layers 13 to 18, which leaves the
        // caller's base layer alone.
        for (int i = 0; i < 6; ++i) block.layers[i] = _layerBase + 10 + i;
        block.fadeIn = 1;
        block.nextSceneID = -1;
        block.popAtEnd = true;
        auto* called = new BaseEventScene(block);
        _calledScene = called;
        if (_scene) _scene->pushScene(called, true);
        // -1 marks the scene as pushed, so the next call takes the return path rather than pushing
        // again.
        cmd->progress = -1;
        return 1;
    }
    if (cmd->progress < 0) {
        // The called scene has popped: uncover and go on.
        _calledScene.reset();
        _resMng.delGSprite("CALLSCR_0000_1");
        engine::Node* cover = layCover("CALLSCR_0000_2", COpeNodeIf::kKindFade, 255);
        fadeOut(cover, 0.6f, [this] { _resMng.delGSprite("CALLSCR_0000_2"); });
        // A later STOP waits out the uncovering, while other commands go on during it.
        raiseMinWait(0.6f);
        bindScriptGroups();
        return stepOver(cmd);
    }
    return 1;
}

int CScript::cmdStartBattle(CScriptCmd* cmd) {
    std::vector<std::string> params = getParams(cmd->text);
    // The latch lets one scene change through; a later one just ends the script. Where scene
    // changes are not allowed the command is an end of script and no more.
    if (_sceneChangeAllowed && !_sceneChanged) {
        setExitSceneMask();
        _sceneChanged = true;
        if (!TutorialManager::shared()->isEndOpening()) {
            toTutorialMain();
        } else {
            bool queued = setSendReq(true);
            UserState* state = UserState::shared();
            const std::string hero = paramAt(params, 1);
            if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) {
                state->setFunctionType(1);
                state->setHomeType(3);
            } else if (hero == "HERO" || hero == "HEROINE") {
                int type = hero == "HERO" ? 1 : 2;
                state->setFunctionType(type);
                state->setHomeType(type);
            } else {
                ENGINE_LOGE(kTag, "ERROR[MSTDATA]<br>パラメータにHEROかHEROINEが設定されていない");
            }
            _sceneChange = SceneChange();
            _sceneChange.kind = SceneChange::StartMission;
            _sceneChange.params = params;
            _sceneChange.viaStepScene = queued;
            // The last argument is true unless the third value is OFF, so leaving it out means on.
            _sceneChange.next = makeMissionStart(
                _scene, _sceneValue, scriptInt(paramAt(params, 0)), queued, paramAt(params, 2) != "OFF");
            goToRecordedScene();
        }
    }
    return endScript(cmd);
}

int CScript::cmdChangeScene(CScriptCmd* cmd) {
    std::vector<std::string> params = getParams(cmd->text);
    // Set ahead of the latch, so the home type follows the command even when an earlier one
    // already changed the scene.
    if (_sceneChangeAllowed) {
        const std::string hero = paramAt(params, 1);
        if (hero == "HERO") UserState::shared()->setHomeType(1);
        else if (hero == "HEROINE") UserState::shared()->setHomeType(2);
    }
    if (_sceneChangeAllowed && !_sceneChanged) {
        setExitSceneMask();
        if (!TutorialManager::shared()->isEndOpening()) {
            toTutorialMain();
        } else {
            _sceneChanged = true;
            _sceneChange = SceneChange();
            _sceneChange.params = params;
            if (paramAt(params, 0) == "PopScene") {
                _sceneChange.kind = SceneChange::PopScene;
                if (_scene) _scene->popScene();
            } else if (_missionExitMode == 1) {
                const std::string kind = paramAt(params, 3);
                UserMissionInfo::shared()->setMissionResultKind(kind == "0" ? 2 : scriptInt(kind));
                // False keeps the script from queueing its own mission end on this route.
                setSendReq(false);
                const int miniGame = _miniGameID;
                // The values are captured by copy and createCHGSCENE() needs no interpreter, so
                // the step can build the next scene after this one is gone.
                auto* step = new MissionExitStepScene(BaseEventScene::CParam(), [params, miniGame] {
                    return createCHGSCENE(params, miniGame);
                });
                _sceneChange.kind = SceneChange::MissionExit;
                _sceneChange.viaStepScene = true;
                _sceneChange.next = step;
            } else {
                _sceneChange.kind = SceneChange::ChangeScene;
                GameScene* next = createCHGSCENE(params);
                _sceneChange.next = next ? next : SceneUtils::getGameScene(GameScene::HOME_SCENE_ID);
                _sceneChange.viaStepScene = setSendReq(true);
            }
            if (_sceneChange.kind != SceneChange::PopScene) goToRecordedScene();
        }
    }
    return endScript(cmd);
}

int CScript::cmdChangeScript(CScriptCmd* cmd) {
    std::vector<std::string> params = getParams(cmd->text);
    if (_sceneChangeAllowed && !_sceneChanged) {
        if (!TutorialManager::shared()->isEndOpening()) {
            _sceneChanged = true;
            toTutorialMain();
        } else {
            // The values are type, key, timing and scenario id: 2:K1:0:45 looks up scenario 45.
            int scenario = scriptInt(paramAt(params, 3));
            const ScenarioMst* record = ScenarioMstList::shared()->getMstFromScenarioID(scenario);
            if (record) {
                _sceneChanged = true;
                BaseEventScene::CParam block;
                block.scenarioID = scenario;
                block.scenarioType = scriptInt(paramAt(params, 0));
                block.scenarioKey = paramAt(params, 1);
                block.timing = scriptInt(paramAt(params, 2));
                block.scriptFile = record->getScriptFileName();
                // The new scene gets no report flag, as setSendReq(true) below queues a pending
                // mission end itself.
                auto* next = new MissionExitEventScene(block, false);
                _sceneChange = SceneChange();
                _sceneChange.kind = SceneChange::ChangeScript;
                _sceneChange.params = params;
                _sceneChange.scenarioID = scenario;
                _sceneChange.scriptFile = record->getScriptFileName();
                _sceneChange.next = next;
                _sceneChange.viaStepScene = setSendReq(true);
                goToRecordedScene();
            } else {
                // No scene change follows: the latch stays clear so the
                // host's own end of script takes the player on.
                ENGINE_LOGW(kTag, "ScriptCMD_GAM_CHGSCRIPT");
            }
        }
    }
    return endScript(cmd);
}

// The result steers CmdLoop(): 1 holds the script, other numbers let it go on from whatever _pc
// the handler left. cmdCheckTrigger() reads 2 from a head as a condition that holds.
int CScript::runCommand(ScriptCommand command, CScriptCmd* cmd, CMD_RESULT* result) {
    switch (command) {
    case SCMD_NULL: return 0;
    case SCMD_MSGWAIT:
        // Unlike cmdWaitBit() this steps on first: commands after it still run in this frame until
        // one holds, and from the next preCmd() on the loop is blocked until the message wait is
        // cleared.
        cmd->flags = kCmdStarted | kCmdDone;
        ++_pc;
        _waitBits |= kWaitMessageTap;
        return 0;
    case SCMD_STOP:
        // Holds until no wait bit stands and the minimum wait has run out, so it gathers up the
        // waits started by earlier commands.
        if (_waitBits != 0 || _minWait > 0.0f) return 1;
        return stepOver(cmd);
    case SCMD_WAIT_0000:
        // A time above 0 ends this frame's loop with 2; 0 or less goes on at once.
        _waitTimer = scriptFloat(paramAt(getParams(cmd->text), 0));
        if (_waitTimer < 0.0f) _waitTimer = 0.0f;
        return stepOver(cmd);
    case SCMD_HCHR_TK_PYisMAN: case SCMD_HCHR_TK10_PYisMAN:  // hero-only talk
        if (_heroMale)
            return command == SCMD_HCHR_TK_PYisMAN ? ScriptCMD_HCHR_TK00(cmd, result) : ScriptCMD_HCHR_TK10(cmd, result);
        return stepOver(cmd);
    case SCMD_HCHR_TK_PYisWOMAN: case SCMD_HCHR_TK10_PYisWOMAN:  // heroine-only talk
        if (!_heroMale)
            return command == SCMD_HCHR_TK_PYisWOMAN ? ScriptCMD_HCHR_TK00(cmd, result) : ScriptCMD_HCHR_TK10(cmd, result);
        return stepOver(cmd);
    case SCMD_FMSG_0001: return ScriptCMD_HCHR_TK01(cmd, result);
    case SCMD_HCHR_TK00: return cmdTalk(cmd);
    case SCMD_SELE_0000: return cmdChoice(cmd);
    case SCMD_HCHR_TK01: return cmdTalkEnd(cmd);
    case SCMD_FMSG_0000: return cmdTalkFree(cmd);
    case SCMD_HCHR_TK10: case SCMD_FMSG_1000: return cmdTalkShort(cmd);
    case SCMD_MSYN_0000: return cmdWaitBit(cmd, kWaitMessageTap);
    case SCMD_CSYN_0000: return cmdWaitBit(cmd, kWaitTap);
    case SCMD_CSYN_0001: return cmdWaitBit(cmd, kWaitMessageDisplay);
    case SCMD_CSYN_0002: return ScriptCMD_MSYN_0000(cmd, result);
    case SCMD_GOTO_0000: return cmdGoto(cmd);
    case SCMD_SWJUMP_0000: return cmdSwJump(cmd);
    case SCMD_SWOPEN_0000: return cmdSwOpen(cmd);
    case SCMD_CALL_MGAME00: return cmdMiniGame(cmd);
    case SCMD_MENUCTL_0000: return cmdMenuCtl(cmd);
    case SCMD_EVT_CHKTRG: return cmdCheckTrigger(cmd);
    case SCMD_EVT_BLOCKEND:
        // Back to the trigger check that entered the block; a block reached
        // in sequence goes on (jumping to the unset return would rerun the
        // script from its top within the same frame, for ever).
        if (!_blockEntered) {
            ++_pc;
            return 3;
        }
        _blockEntered = false;
        _pc = _returnPos;
        return 3;
    case SCMD_GAM_STARTBTL: return cmdStartBattle(cmd);
    case SCMD_GAM_CHGSCENE: return cmdChangeScene(cmd);
    case SCMD_GAM_CHGSCRIPT: return cmdChangeScript(cmd);
    case SCMD_ENDSCR_0000: return endScript(cmd);
    case SCMD_LOADSCR_0000: return cmdLoadScript(cmd);
    case SCMD_CALLSCR_0000: return cmdCallScript(cmd);
    case SCMD_SEND_MISSIONEND:
        // This marks the end and sends nothing; setSendReq() queues the request when the script
        // leaves.
        _missionEnd = true;
        UserMissionInfo::shared()->setMissionResultKind(2);
        return stepOver(cmd);
    case SCMD_SETENV_0000: return cmdSetEnv(cmd);
    case SCMD_SYSTEM_UI_DISP:
        // Anything but ON, a missing value included, turns all the bits off, those of MENUCTL as
        // well.
        _systemUI = paramAt(getParams(cmd->text), 0) == "ON" ? 0xFFFFFFFFu : 0u;
        return stepOver(cmd);
    case SCMD_BGM_CONTINUE:
        _bgmContinue = true;
        return stepOver(cmd);
    case SCMD_FADEIN_000: return cmdScreenFade(cmd, false);
    case SCMD_FADEOUT_000: return cmdScreenFade(cmd, true);
    case SCMD_PICT_0000: return cmdPicture(cmd);
    case SCMD_PICT_0001: return cmdPictureShowOrMove(cmd, false);
    case SCMD_PICT_0002: return cmdPictureShowOrMove(cmd, true);
    case SCMD_PICT_0003: return cmdPictureFade(cmd);
    case SCMD_PICT_0004: return cmdPictureDelete(cmd);
    case SCMD_MSKS_0000: return cmdStageMask(cmd);
    case SCMD_MSKS_0001: return cmdRectMask(cmd);
    case SCMD_MSKS_0002: return cmdMaskRemove(cmd);
    case SCMD_MSFO_0000: return cmdOutline(cmd);
    case SCMD_MSFM_0000: return cmdHoleMask(cmd);
    case SCMD_CLSCR_0000: case SCMD_CLSNE_0000: return cmdClearStage(cmd);
    case SCMD_SEPIA_0000: return cmdSepia(cmd);
    case SCMD_QUAK_0000: return cmdQuake(cmd);
    case SCMD_QUAK_0001: return cmdQuakeLasting(cmd);
    case SCMD_QUAK_0002: return cmdQuakeStop(cmd);
    case SCMD_ZIN_0000: return cmdZoomIn(cmd);
    case SCMD_ZOT_0000: return cmdZoomOut(cmd);
    case SCMD_ZIO_0000: return cmdZoomInOut(cmd);
    case SCMD_PTCL_0000: return cmdParticle(cmd);
    case SCMD_PTCL_0001: return cmdParticleMove(cmd);
    case SCMD_PTCL_0002: case SCMD_SS5_0001: case SCMD_EDGE_0005: return cmdDeleteEntry(cmd);
    case SCMD_SS5_0000: return cmdSpriteAnime(cmd);
    case SCMD_SS5_0002: return cmdSpriteAnimeWait(cmd);
    case SCMD_SS5_0003: return cmdSpriteAnimePause(cmd);
    case SCMD_SS5_0004: return cmdSpriteAnimeSwitch(cmd);
    case SCMD_EDGE_0000: return cmdEdgeCreate(cmd);
    case SCMD_EDGE_0001: return cmdEdgeShow(cmd, true);
    case SCMD_EDGE_0002: return cmdEdgeShow(cmd, false);
    case SCMD_EDGE_0003: return cmdEdgeMove(cmd, false);
    case SCMD_EDGE_0006: return cmdEdgeMove(cmd, true);
    case SCMD_EDGE_0004: return cmdEdgeHide(cmd);
    case SCMD_HCHR_ENT00: return cmdCharEnter(cmd);
    case SCMD_HCHR_ENT01: return cmdDeleteEntry(cmd);
    case SCMD_HCHR_GRP00: return cmdCharParts(cmd);
    case SCMD_HCHR_POS00: return cmdCharMove(cmd);
    case SCMD_HCHR_FDM00: return cmdCharDim(cmd);
    case SCMD_HCHR_EFC00: return cmdCharEffect(cmd);
    case SCMD_HCHR_PRM00: return cmdCharParam(cmd);
    case SCMD_HCHR_SHK00: return cmdCharShake(cmd, false);
    case SCMD_HCHR_SHK01: return cmdCharShake(cmd, true);
    case SCMD_PLAYMOVIE_0000: return cmdPlayMovie(cmd);
    case SCMD_BGM_0000: return cmdMusicIn(cmd);
    case SCMD_BGM_0001: return cmdMusicOut(cmd);
    case SCMD_BGM_0002: return cmdMusicStop(cmd);
    case SCMD_SE_0000: return cmdSoundEffect(cmd);
    case SCMD_BTL_STORY: return cmdBattleStory(cmd);
    case SCMD_BTL_FADEIN: return cmdBattleFade(cmd, false);
    case SCMD_BTL_FADEOUT: return cmdBattleFade(cmd, true);
    case SCMD_SPKG_0000: return cmdEffectPackage(cmd);
    case SCMD_SPKG_0001: return cmdEffectPackageKick(cmd);
    case SCMD_SPKG_0002: return cmdDeleteEntry(cmd);
    case SCMD_EFFECT_GP: return cmdEffectGroup(cmd);
    case SCMD_EFFECT_MSTID_00: return cmdMasterEffect(cmd);
    case SCMD_EFFECT_MSTID_01: return cmdMasterEffectClear(cmd);
    case SCMD_EFF_CONNECT: return cmdConnectEffect(cmd);
    default:
        break;
    }
    if (isTriggerHead(command)) {
        // A trigger head never holds in a story script; in sequence it opens
        // its block.
        if (_trgEval) return 0;
        ++_pc;
        return 3;
    }
    // A command with no case here is passed over, so it cannot hold up the script.
    return stepOver(cmd);
}
