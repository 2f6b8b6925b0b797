// The battle script's commands (defined here, on the floor of the units and
// the battle; the interpreter reaches them through its virtual command table).
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "base/Log.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterParty.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "common/CommonUtils.h"
#include "master/ScenarioMstList.h"
#include "master/SoundMst.h"
#include "player/UserMissionInfo.h"
#include "rules/GameUtils.h"
#include "rules/TutorialManager.h"
#include "script/BtlScript.h"
#include "script/MissionExitEventScene.h"
#include "script/ScriptResMng.h"

namespace {

// Carries out the battle script's commands on units, the battle manager and the shared
// BattleState. A handler splits its command text into parameters, turns words into numbers through
// the tables below and finds its units with GetCmdTargetList or monsterTargets. It returns
// stepOver to go on to the next command, or 1 to stay on this one and be called again. Because a
// command may be called repeatedly, the kCmdStarted flag keeps its opening work to a single pass,
// and what must last between passes is stored in the command itself. Missing targets or a missing
// manager usually mean the command is passed over without effect.
const char* const kTag = "CBtlScript";

// The effect layer and the mission result start scene.
constexpr int kEffectLayer = 23;
constexpr int kMissionResultScene = 11000;

// One row of a word table, pairing a script word with the number the battle code takes. wordValue
// searches these tables.
struct Word {
    const char* word;
    int value;
};

// Command kinds of the effect processor by the script's word.
constexpr Word kSkillWords[] = {{"SKILL", 3}, {"ITEM", 4}, {"BREAK", 5}};
// The numbers begin at 1, which leaves 0 free to mean an unknown word in SETDEFENSE.
constexpr Word kDefenseWords[] = {{"CARD", 1}, {"SNAKE", 2}, {"POWER", 3}, {"FAIRY", 4}, {"THUNDER", 5}};
constexpr Word kEscapeWords[] = {{"RIGHT", 1}, {"LEFT", 2}};
// A word missing here becomes 0 in BTL_EVTUNIT_ANM, and that is still passed on as an animation
// number.
constexpr Word kAnimeWords[] = {{"MOVE", 1},   {"ATTACK", 2},  {"SKILL", 3},   {"WIN_BEFORE", 4},
                                {"WIN", 5},    {"BREAK", 6},   {"DEAD", 7},    {"ADVENT", 8},
                                {"SCRIPT1", 9}, {"SCRIPT2", 10}, {"SCRIPT3", 11}};
// Two spellings share the value 2. ENDMISSION also accepts a plain number in place of these words.
constexpr Word kEndWords[] = {{"CLEAR", 2}, {"RETIRE", 3}, {"$MSNR_CLEAR", 2}};
constexpr Word kCompEndWords[] = {{"GAMEOVER", 1}, {"CLEAR", 2}};
constexpr Word kSideWords[] = {{"BATTLE_UNIT_TYPE_PLAYER", 1}, {"BATTLE_UNIT_TYPE_ENEMY", 2}};

// Returns the value of the first exact match, upper and lower case being distinct, or the caller's
// fallback. The table's length is taken from its type, so rows can be added without touching a
// count. In kEscapeWords, LEFT gives 2 and left gives the fallback.
template <size_t N>
int wordValue(const Word (&table)[N], const std::string& text, int otherwise) {
    for (const Word& w : table)
        if (text == w.word) return w.value;
    return otherwise;
}

// Script numbers are summed wide so a huge value holds at the int's limits
// rather than wrapping round.
int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
// A NaN is the one value that differs from itself, and it becomes 0; it would pass through the
// clamp unchanged, and converting it to int is undefined. A value of 3e9 becomes 2147483647.
int clampToInt(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp<double>(v, INT_MIN, INT_MAX));
}

// Gives the plain pointers that eventActionPlay takes; the vector itself does not own the units.
std::vector<BattleUnit*> unitsOf(const CBtlScript::UnitList& list) {
    return std::vector<BattleUnit*>(list.begin(), list.end());
}

// A lookup that found no unit hands in null, which adds nothing, so the target lists built here
// hold no null entries.
void addUnit(CBtlScript::UnitList& list, BattleUnit* unit) {
    if (unit) list.pushBack(unit);
}

// The value of HP or gauge a ChangeHpQB asks for; false when the kind is neither.
bool askedValue(const std::string& kind, int value, int maximum, long long& out) {
    // The result is the level to reach, not the change: FIX 500 asks for 500, and PER 50 with a
    // maximum of 1200 asks for 600. For any other word out stays untouched and the caller skips
    // the unit.
    if (kind == "FIX") out = value;
    else if (kind == "PER") out = clampToInt(static_cast<double>(CommonUtils::calcPercent(maximum, value)));
    else return false;
    return true;
}

// The player lives in a local static, built at the first call, so it exists whenever
// setEffectPlayer is first used.
CBtlScript::EffectPlayer& effectPlayer() {
    static CBtlScript::EffectPlayer player;
    return player;
}

}  // namespace

// The setting is shared by all script objects. While it is empty, BTL_PLAY_EFFECT goes through
// GameUtils instead.
void CBtlScript::setEffectPlayer(EffectPlayer player) { effectPlayer() = std::move(player); }

// --- targets --------------------------------------------------------------------

CBtlScript::UnitList CBtlScript::GetCmdTargetList(const std::string& selector) const {
    // A selector is a form and a value joined by $, so PINDEX$3 asks for the player unit at
    // position 3. An unknown form, an absent value or party, or a lookup without a match leaves
    // the list empty, and the handlers' loops then do nothing.
    UnitList out;
    const std::vector<std::string> pieces = string_split(selector, "$");
    if (pieces.empty()) return out;
    BattleState* state = BattleState::shared();
    PlayerPartyList* players = state->getPlayerPartyList();
    EnemyPartyList* enemies = state->getEnemyPartyList();
    const std::string& form = pieces[0];
    if (form == "PPTALL" || form == "MPTALL") {
        // The cast gives both branches of the conditional the common base type, without which it
        // would not compile.
        BattlePartyList* side = form == "PPTALL" ? static_cast<BattlePartyList*>(players) : enemies;
        if (side)
            for (BattleUnit* unit : side->getBattleUnitList()) addUnit(out, unit);
        return out;
    }
    // Only the two whole-side forms work without a value, so they must be handled before this
    // test.
    if (pieces.size() < 2) return out;
    const std::string& value = pieces[1];
    // The forms starting with P or GUEST search the player side and those starting with M the
    // enemy side. A guest id stays text, while the other values are read as numbers.
    if (form == "PINDEX" && players) addUnit(out, players->getBattleUnitTotalPosition(scriptInt(value)));
    else if (form == "PBASEINDEX" && players) addUnit(out, players->getBattleUnitTotalBasePosition(scriptInt(value)));
    else if (form == "MID" && enemies) addUnit(out, enemies->getBattleUnitWithMonsterID(scriptInt(value)));
    else if (form == "MINDEX" && enemies) addUnit(out, enemies->getBattleUnitWithMonsterGroupOrder(scriptInt(value)));
    else if (form == "GUESTID" && players) addUnit(out, players->getBattleUnitGuestID(value));
    return out;
}

// Lets a script name a monster by its bare id: 205 matches no form, so the whole selector is then
// read as a monster id, with the same result as MID$205.
CBtlScript::UnitList CBtlScript::monsterTargets(const std::string& selector) const {
    UnitList out = GetCmdTargetList(selector);
    if (out.size() == 0)
        if (EnemyPartyList* enemies = BattleState::shared()->getEnemyPartyList())
            addUnit(out, enemies->getBattleUnitWithMonsterID(scriptInt(selector)));
    return out;
}

// Returns true on the first pass only, setting the started flag and the wait timer as it does so.
// The caller acts and returns 1; on the next pass the flag is found and the command is stepped
// over. Since the call itself changes the command, it stands last in its callers' conditions,
// after the checks that may reject the command.
bool CBtlScript::holdOnce(CScriptCmd* cmd) {
    if (cmd->flags & kCmdStarted) return false;
    cmd->flags |= kCmdStarted;
    _waitTimer = kCommandHold;
    return true;
}

// --- the field: effects, monsters, background and music ------------------------

int CBtlScript::ScriptCMD_BTL_PLAY_EFFECT(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    const int w = scriptInt(param(p, 3));
    const int h = scriptInt(param(p, 4));
    engine::Rect rect(scriptInt(param(p, 1)), scriptInt(param(p, 2)), w, h);
    // With neither a width nor a height the effect covers the event unit, and the given x and y
    // are ignored. A unit at 100, 200 with a size of 40 by 60 gives a rectangle at 80, 140 of that
    // size: centred across, with its lower edge at the unit's y.
    if (_eventUnit && w <= 0 && h <= 0) {
        const engine::Size size = _eventUnit->getAnimeSize();
        rect = engine::Rect(static_cast<int>(_eventUnit->getX() - size.width * 0.5f),
                            static_cast<int>(_eventUnit->getY() - size.height), static_cast<int>(size.width),
                            static_cast<int>(size.height));
    }
    const int group = scriptInt(param(p, 0));
    if (effectPlayer()) effectPlayer()(kEffectLayer, group, rect);
    else GameUtils::playEffectWithGroupID(kEffectLayer, group, rect, 0, 0);
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_CHANGE_MONSTER(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    EnemyPartyList* enemies = _battleManager ? _battleManager->getEnemyPartyList() : nullptr;
    if (!_eventUnit || !enemies) return stepOver(cmd);
    BattleUnit* unit = _eventUnit;
    // Runs before changeMonster, while the unit is still the old monster.
    unit->BodyDeadPartsDead(1.0f);
    // Either cast gives null when the object is of another type. The monster then stays as it is,
    // but the move and the refreshes below still take place.
    auto* party = dynamic_cast<MonsterParty*>(enemies->getMyParty(unit));
    auto* monster = dynamic_cast<MonsterUnit*>(unit);
    // The word TAKE_OVER passes false here and any other word passes true.
    if (party && monster) party->changeMonster(monster, scriptInt(param(p, 0)), param(p, 3) != "TAKE_OVER");
    const int x = scriptInt(param(p, 1));
    const int y = scriptInt(param(p, 2));
    // Two zeros mean that the unit stays where it is. One non-zero number is enough to set both:
    // 120 and 0 put it at x 120, y 0.
    if (x != 0 || y != 0) {
        unit->setDefaultX(static_cast<float>(x));
        unit->setDefaultY(static_cast<float>(y));
        unit->setDefaultPosition();
    }
    _battleManager->updateEnemyStatus();
    unit->updateTargetTouchRect();
    // Locks on again to the same target, after the enemy status and the touch rectangle have been
    // renewed for the changed monster.
    if (BattleUnit* focus = _battleManager->getFocusTarget()) _battleManager->lockOn(focus);
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_INSENSITIVE_MONSTER(CScriptCmd* cmd, CMD_RESULT*) {
    // A selector can name player units too, so each unit is checked to be a monster.
    for (BattleUnit* unit : monsterTargets(param(getParams(cmd->text), 0)))
        if (unit->isMonsterUnit()) unit->setInsensitiveFlg(true);
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_CHANGE_BG(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (!_battleManager) return stepOver(cmd);
    const int id = scriptInt(param(p, 0));
    // Only the number 1 switches the image or the effect on; other numbers count as off.
    const bool image = scriptInt(param(p, 1)) == 1;
    const bool effect = scriptInt(param(p, 2)) == 1;
    _battleManager->setBackGround(id, image, effect);
    // Remembered for the suspended battle.
    if (image) BattleState::shared()->setChangeBgImg(id);
    if (effect) BattleState::shared()->setChangeBgEffect(id);
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_CHANGE_BG_EFFECT(CScriptCmd* cmd, CMD_RESULT*) {
    const int id = scriptInt(param(getParams(cmd->text), 0));
    if (!_battleManager) return stepOver(cmd);
    // Works like BTL_CHANGE_BG with the image off and the effect on, so a remembered image change
    // is left alone.
    _battleManager->setBackGround(id, false, true);
    BattleState::shared()->setChangeBgEffect(id);
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_CHANGE_BGM(CScriptCmd* cmd, CMD_RESULT*) {
    const int id = scriptInt(param(getParams(cmd->text), 0));
    if (!_battleManager) return stepOver(cmd);
    const std::string file = SoundMstList::shared()->getSoundFile(id);
    _battleManager->setBGM(file, true);
    // Both records take the file name rather than the id, so they match what setBGM was given.
    BattleState::shared()->setBaseBgm(file);
    BattleState::shared()->setChangeBgm(file);
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_MONSTER_DEATH(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    const bool noAnime = scriptInt(param(p, 1)) == 1;
    for (BattleUnit* unit : monsterTargets(param(p, 0))) {
        if (!unit->isMonsterUnit()) continue;
        // HP is set directly and not through decHp, so that method's floor of 1 for an insensitive
        // enemy does not apply, nor do its shake and hop.
        unit->setHp(0);
        // The setting lasts beyond this command; reviveWithHp clears it when called with true.
        if (noAnime) unit->setDeathAnimeOff(true);
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_COMPEND(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    const int end = wordValue(kCompEndWords, param(p, 0), 0);
    // An unknown word gives 0 and ends nothing, and in that case the animation word after it is
    // not looked at either.
    if (_battleManager && end != 0) {
        _battleManager->setBattleCompEnd(end);
        if (param(p, 1) == "ON") _battleManager->setBattleCompEndAnim(true);
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_MONSTER_ESCAPE(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    // A word other than RIGHT or LEFT gives 0, and the monster is still told to escape, with that
    // as its direction.
    const int direction = wordValue(kEscapeWords, param(p, 1), 0);
    for (BattleUnit* unit : monsterTargets(param(p, 0)))
        if (unit->isMonsterUnit() && !unit->isDead()) unit->enemyEscape(direction);
    return stepOver(cmd);
}

// --- switches and the mission's end ----------------------------------------------

int CBtlScript::ScriptCMD_BTL_CMD(CScriptCmd* cmd, CMD_RESULT*) {
    // The first parameter picks a subcommand and the rest belong to it. An unknown one falls
    // through to stepOver.
    const std::vector<std::string> p = getParams(cmd->text);
    const std::string& what = param(p, 0);
    if (what == "log") {
        ENGINE_LOGI(kTag, "%s", param(p, 1).c_str());
    } else if (what == "xqb" || what == "XQB") {
        PlayerPartyList* players = _battleManager ? _battleManager->getPlayerPartyList() : nullptr;
        if (BattleParty* party = players ? players->getActivePlayerParty() : nullptr) party->incXqbGauge(100000, true);
    } else if (what == "guest_change") {
        if (!_battleManager) return stepOver(cmd);
        // Takes two passes: the first lets a paused battle run and starts the change, the second
        // restores the pause.
        if (!(cmd->flags & kCmdStarted)) {
            cmd->flags |= kCmdStarted;
            // Kept in the command because a local variable would be gone by the second pass.
            cmd->pausedBefore = _battleManager->isPause();
            if (cmd->pausedBefore) _battleManager->resume();
            for (BattleUnit* unit : GetCmdTargetList(param(p, 1)))
                unit->changeGuestUnit(scriptInt(param(p, 2)), param(p, 3));
            return 1;
        }
        // A battle that was running before the change is left running.
        if (cmd->pausedBefore) _battleManager->pause();
    } else if (what == "unit_panel") {
        // The panel is shown for any word but OFF.
        if (_battleManager)
            for (BattleUnit* unit : GetCmdTargetList(param(p, 1)))
                _battleManager->setEventVisiblePanel(unit, param(p, 2) != "OFF");
    } else if (what == "last_bgm_on") {
        if (_battleManager) _battleManager->setLastEnemyBgmOutOff(true);
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_ENDMISSION(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    const bool openingOver = TutorialManager::shared()->isEndOpening();
    if (cmd->flags == 0) {
        cmd->flags |= kCmdStarted;
        // Known words are tried first and the text is read as a number otherwise, so RETIRE gives
        // 3 and 5 gives 5.
        const int kind = wordValue(kEndWords, param(p, 0), scriptInt(param(p, 0)));
        if (_missionEndCallback) _missionEndCallback(kind, 1);
        // The callback has run by now even during the opening tutorial; only the change of scene
        // is left out there.
        if (openingOver && _scene) {
            // The answer of setSendReq picks the route: true goes through a step scene, false
            // fades to black directly. Both lead to the mission result.
            if (setSendReq(false)) _scene->changeStepScene(kMissionResultScene, true, 0);
            else _scene->changeSceneWithFadeBlack(kMissionResultScene);
        }
    }
    // The screen is leaving; during the opening tutorial the script goes on.
    if (openingOver) return 1;
    return stepOver(cmd);
}

// --- breaks, skills, damage and defence --------------------------------------------

int CBtlScript::ScriptCMD_BTL_STARTBREAK(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (!_battleManager || !holdOnce(cmd)) return stepOver(cmd);
    // A unit without HP or already in a break is left as it is, so a repeated start cannot reset a
    // running break. The command still holds for its one pass.
    if (_eventUnit && _eventUnit->getHp() > 0 && !_eventUnit->getIsBreak()) {
        _eventUnit->setIsBreak(true);
        _eventUnit->setBreakTurn(static_cast<float>(scriptInt(param(p, 0))));
        _eventUnit->setReserveBreak(scriptInt(param(p, 1)));
        _eventUnit->setBreakEndScript(scriptInt(param(p, 2)));
        // Requested last, after the turns, the reserve and the end script have been stored on the
        // unit.
        _battleManager->breakRequestPlay();
    }
    return 1;
}

int CBtlScript::ScriptCMD_BTL_ENDBREAK(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (!_battleManager || !holdOnce(cmd)) return stepOver(cmd);
    // There is no HP check here, unlike at the start, so a unit at 0 HP can leave its break as
    // well.
    if (_eventUnit) {
        _eventUnit->setIsBreak(false);
        _eventUnit->setReserveClearBreak(scriptInt(param(p, 0)));
        _battleManager->breakRequestPlay();
    }
    return 1;
}

int CBtlScript::ScriptCMD_BTL_SETSKILL(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    // The four parameters are the acting side, the targets, the kind of action and the action
    // itself. With fewer, p[3] below would read past the end.
    if (p.size() < 4) return stepOver(cmd);
    BattleState* state = BattleState::shared();
    BattlePartyList* side = nullptr;
    if (p[0] == "PLAYER") side = state->getPlayerPartyList();
    else if (p[0] == "MONSTER") side = state->getEnemyPartyList();
    // The side's top unit acts, whichever units are the targets.
    BattleUnit* user = side ? side->getBattleUnitTop() : nullptr;
    if (!user) return stepOver(cmd);
    const int kind = wordValue(kSkillWords, p[2], 0);
    // The action is an id and its parameters joined by $: 1200$3 passes 1200 as a number and 3 as
    // text. Without the second piece the command does nothing.
    const std::vector<std::string> pieces = string_split(p[3], "$");
    if (kind == 0 || pieces.size() < 2) return stepOver(cmd);
    for (BattleUnit* target : GetCmdTargetList(p[1]))
        user->procCommandScript(kind, scriptInt(pieces[0]), pieces[1], user, target);
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_SETDAMAGE(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    const bool survive = scriptInt(param(p, 2)) == 1;
    for (BattleUnit* unit : GetCmdTargetList(param(p, 0))) {
        // A negative number hurts and a positive one heals. The wider type keeps the negation
        // below in range even for the lowest int.
        long long change = scriptInt(param(p, 1));
        const long long hp = unit->getHp();
        // With 100 HP, a change of -150 would be fatal, so it becomes 1 - 100 = -99 and 1 HP
        // remains. A change of exactly -100 is caught too.
        if (survive && -change >= hp) change = 1 - hp;
        unit->incHp(clampToInt(change));
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_SETDEFENSE(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    const int kind = wordValue(kDefenseWords, param(p, 0), 0);
    // holdOnce comes last on purpose: an unknown word or an absent manager steps over at once,
    // with no flag set and no wait started.
    if (kind == 0 || !_battleManager || !holdOnce(cmd)) return stepOver(cmd);
    if (_eventUnit) {
        _eventUnit->setReserveDefAction(kind);
        _eventUnit->setDefActionParams(param(p, 1));
        _eventUnit->setDefActionEndInfo(param(p, 2));
        // The kind, its parameters and the end information are on the unit before the request goes
        // out.
        _battleManager->defActionRequestPlay();
    }
    return 1;
}

int CBtlScript::ScriptCMD_BTL_REINFORCEMENT(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    const int side = wordValue(kSideWords, param(p, 0), 0);
    // An unknown side word gives 0 and brings in no party.
    if (_battleManager && side != 0) _battleManager->createAutoParty(side, scriptInt(param(p, 1)));
    return stepOver(cmd);
}

// --- units, fades and parties ----------------------------------------------------

int CBtlScript::ScriptCMD_BTL_BTLUNIT_ADD(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    // The unit is added on the first pass only; later passes just ask whether the fade has
    // finished.
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        cmd->pausedBefore = _battleManager && _battleManager->isPause();
        // A paused battle runs on while the command waits for the fade, and pausedBefore remembers
        // to pause it again.
        if (cmd->pausedBefore) _battleManager->resume();
        const std::string& panelOption = param(p, 4);
        // HIDEPANEL still counts as wanting a panel: it is asked for here and made invisible once
        // the unit exists. NOPANEL asks for none.
        const bool panel = panelOption != "NOPANEL" && panelOption != "noPanel";
        BattleUnit* unit = PlayerPartyList::addNpcUnit(scriptInt(param(p, 0)), scriptInt(param(p, 1)),
                                                       scriptInt(param(p, 2)), scriptInt(param(p, 3)), panel);
        // The call may give no unit, in which case the fade and panel options are skipped.
        if (unit) {
            if (param(p, 5) == "FADE") unit->fadeInAnim(0.0f);
            else if (param(p, 5) == "HIDE") unit->setAnimOpacity(0);
            if (_battleManager && panelOption == "HIDEPANEL") _battleManager->setVisibleUnitPanel(unit, false);
        }
    }
    if (_battleManager) {
        if (_battleManager->isUnitFadeAnim()) return 1;
        // Reached only when no fade is running any more, so the pause does not return while the
        // unit is still appearing.
        if (cmd->pausedBefore) _battleManager->pause();
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_EVTUNIT(CScriptCmd* cmd, CMD_RESULT*) {
    // Kept as a copy, because the parameter vector is a temporary that is gone after this
    // statement and a reference into it would dangle.
    const std::string what = param(getParams(cmd->text), 0);
    if (what == "make") CScriptUnitENTRY("", "");
    else if (what == "delete") CScriptUnitDELETE();
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_EVTUNIT_ANM(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    // A reference is enough here, since p lives until the handler returns.
    const std::string& anime = param(p, 1);
    for (BattleUnit* unit : GetCmdTargetList(param(p, 0))) {
        // The third parameter matters only for the two fades; other words go through the animation
        // table.
        if (anime == "FADEIN") unit->fadeInAnim(scriptFloat(param(p, 2)));
        else if (anime == "FADEOUT") unit->fadeOutAnim(scriptFloat(param(p, 2)));
        else unit->changeAnime(wordValue(kAnimeWords, anime, 0));
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_FADE(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (!_battleManager) return stepOver(cmd);
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        if (param(p, 0) == "OUT") _battleManager->eventFadeOut(scriptInt(param(p, 1)));
        else if (param(p, 0) == "IN") _battleManager->eventFadeIn();
    }
    // Asked on the first pass as well, so a command that started no fade moves on at once if none
    // is running.
    if (_battleManager->isEventFadeAnim()) return 1;
    return stepOver(cmd);
}

// Brings HP or gauge to a level, but only in the direction named: UP never lowers and DOWN never
// raises. With 300 of 1000 HP, UP PER 50 gives 500, while DOWN PER 50 leaves 300, because 500 is
// not below it.
int CBtlScript::ScriptCMD_BTL_ChangeHpQB(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    // The flag makes a repeated call step over, so the change is applied once.
    if (!_battleManager || (cmd->flags & kCmdStarted)) return stepOver(cmd);
    cmd->flags |= kCmdStarted;
    const std::string& what = param(p, 1);
    const bool up = param(p, 2) == "UP";
    const bool down = param(p, 2) == "DOWN";
    const int value = scriptInt(param(p, 4));
    for (BattleUnit* unit : GetCmdTargetList(param(p, 0))) {
        long long target = 0;
        if (what == "HP") {
            const int current = unit->getHp();
            const int maximum = unit->getTotalMaxHp();
            if (!askedValue(param(p, 3), value, maximum, target)) continue;
            if (up && target > current) {
                // Held to the maximum: FIX 5000 with a maximum of 1000 gives 1000.
                const int hp = static_cast<int>(std::min<long long>(maximum, target));
                // A dead unit needs the whole revival, since setHp alone would leave the flags,
                // icons and animation of its death in place. Passing false leaves the death
                // animation setting alone.
                if (unit->isDead()) unit->reviveWithHp(hp, false);
                else unit->setHp(hp);
            } else if (down && target < current) {
                // HP never goes below nothing.
                const int hp = static_cast<int>(std::max<long long>(target, 0));
                unit->setHp(hp);
                // HP was set directly, so the unit is told to react when that took it to 0.
                if (hp == 0) unit->reAction();
            }
        } else if (what == "QB") {
            const int current = unit->getTotalNowSkillGauge();
            const int maximum = unit->getRecoverSkillCost();
            if (!askedValue(param(p, 3), value, maximum, target)) continue;
            // Marks that no change is wanted. Zero cannot serve for this, since DOWN may properly
            // ask for an empty gauge.
            long long gauge = -1;
            if (up && target > current) gauge = std::min<long long>(maximum, target);
            else if (down && target < current) gauge = std::max<long long>(target, 0);
            if (gauge < 0) continue;
            // incSkillGage adds to the gauge, so it is emptied first to end at the level asked
            // for. With 8 of 20, UP FIX 12 clears the 8 and then adds 12.
            unit->clearSkillGage();
            unit->incSkillGage(static_cast<int>(gauge), true);
        }
    }
    return stepOver(cmd);
}

// Accepts the command and changes nothing, so a script that holds it simply goes on.
int CBtlScript::ScriptCMD_BTL_SetTarget(CScriptCmd* cmd, CMD_RESULT*) { return stepOver(cmd); }

int CBtlScript::ScriptCMD_BTL_ReqAction(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (_battleManager && !(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        // The targets are looked up once, before any actor starts, so all actors get the same
        // list.
        const std::vector<BattleUnit*> targets = unitsOf(GetCmdTargetList(param(p, 1)));
        // An actor already busy with an action is passed over, not queued for later.
        for (BattleUnit* actor : GetCmdTargetList(param(p, 0)))
            if (!actor->isAction()) actor->eventActionPlay(param(p, 2), param(p, 3), scriptInt(param(p, 4)), targets);
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_WaitAction(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (!_battleManager) return stepOver(cmd);
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        // The number of passes to wait once the event actions are over; it counts down in the
        // command from pass to pass.
        cmd->frameCount = scriptInt(param(p, 0));
        cmd->pausedBefore = _battleManager->isPause();
        if (cmd->pausedBefore) _battleManager->resume();
    }
    // The actions are moved on first, and the count starts only when they report the end. With a
    // count of 3, three more passes return 1 and the fourth steps over.
    if (_battleManager->updateEventAction()) return 1;
    if (cmd->frameCount > 0) {
        --cmd->frameCount;
        return 1;
    }
    // The pause comes back only after both the actions and the extra wait are done.
    if (cmd->pausedBefore) _battleManager->pause();
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_SetMissionEndType(CScriptCmd* cmd, CMD_RESULT*) { return stepOver(cmd); }

int CBtlScript::ScriptCMD_BTL_SetMissionFlag(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    const int flag = scriptInt(param(p, 0));
    // A word other than ON or OFF leaves the flag as it is.
    if (param(p, 1) == "ON") BattleState::shared()->onMissionFlg(flag);
    else if (param(p, 1) == "OFF") BattleState::shared()->offMissionFlg(flag);
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_SetUnitVisible(CScriptCmd* cmd, CMD_RESULT*) {
    const std::string on = param(getParams(cmd->text), 0);
    // Only ON shows the units; any other word hides them.
    if (_battleManager) _battleManager->setBattleUnitVisible(on == "ON");
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_ChangeParty(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (!_battleManager) return stepOver(cmd);
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        // ON lets the battle run before the parties change, and OFF pauses it before changing them
        // back. Any other word skips the change but still reaches the fade-in below.
        if (param(p, 0) == "ON") {
            _battleManager->resume();
            _battleManager->scriptEventPtChange(true, param(p, 1), param(p, 2));
        } else if (param(p, 0) == "OFF") {
            _battleManager->pause();
            _battleManager->scriptEventPtChange(false, param(p, 1), param(p, 2));
        }
        _battleManager->unitFadeInAnim(param(p, 3) == "PLFADE", param(p, 4) == "MOFADE");
    }
    // Called by hand on each pass, because after OFF the battle is paused and the fade this
    // command waits for must still move on.
    _battleManager->update();
    if (_battleManager->isUnitFadeAnim()) return 1;
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_PanelMask(CScriptCmd* cmd, CMD_RESULT*) {
    const std::string on = param(getParams(cmd->text), 0);
    if (_battleManager) {
        // Any word but ON or on takes the mask away.
        if (on == "ON" || on == "on") _battleManager->setPlayerPanelMask();
        else _battleManager->removePlayerPanelMask();
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_BTL_TUTORIAL_0000(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    if (_battleManager) _battleManager->setTutoModeInit(scriptInt(param(p, 0)), scriptInt(param(p, 1)));
    return stepOver(cmd);
}

// --- leaving the battle for a story, and talk ------------------------------------

int CBtlScript::ScriptCMD_GAM_CHGSCRIPT(CScriptCmd* cmd, CMD_RESULT*) {
    const std::vector<std::string> p = getParams(cmd->text);
    // One change of scene per script object: after the first has succeeded, later commands of this
    // kind are passed over.
    if (_sceneChanged) return stepOver(cmd);
    BaseEventScene::CParam block;
    block.scenarioType = scriptInt(param(p, 0));
    block.scenarioKey = param(p, 1);
    block.timing = scriptInt(param(p, 2));
    block.fourthValue = 0;
    ScenarioMstList* scenarios = ScenarioMstList::shared();
    // A fourth parameter of 0 finds the script file by type, key and timing. Any other value is
    // read as a scenario id, and the file comes from that scenario's record.
    if (param(p, 3) == "0") {
        block.scenarioID = 0;
        block.scriptFile = scenarios->getScriptFile(block.scenarioType, block.scenarioKey, block.timing, 0, 0);
    } else {
        block.scenarioID = scriptInt(param(p, 3));
        const ScenarioMst* record = scenarios->getMstFromScenarioID(block.scenarioID);
        if (!record) {
            // Nothing to go to: the latch stays clear so the battle's
            // trigger handshake can hand the battle back.
            ENGINE_LOGW(kTag, "GAM_CHGSCRIPT: no scenario %d", block.scenarioID);
            return stepOver(cmd);
        }
        block.scriptFile = record->getScriptFileName();
    }
    // Set only now that the destination is known, as the failed lookup above returns earlier.
    _sceneChanged = true;
    UserMissionInfo::shared()->setMissionResultKind(2);
    auto* next = new MissionExitEventScene(block, true);
    // Started afresh so that no field of an earlier change stays behind. It is filled before
    // _scene is asked, and so also holds the details when there is no scene to change.
    _sceneChange = SceneChange();
    _sceneChange.kind = SceneChange::ChangeScript;
    _sceneChange.params = p;
    _sceneChange.scenarioID = block.scenarioID;
    _sceneChange.scriptFile = block.scriptFile;
    _sceneChange.next = next;
    // Asked once and kept, so the record and the route taken below agree.
    _sceneChange.viaStepScene = setSendReq(false);
    if (_scene) {
        if (_sceneChange.viaStepScene) _scene->changeStepScene(next);
        else _scene->changeSceneWithFadeBlack(next, false, true);
    }
    return stepOver(cmd);
}

int CBtlScript::ScriptCMD_HCHR_TK_BASE(CScriptCmd* cmd, const std::vector<std::string>& params) {
    // The base handler gets its own copy, which stays the same even if what params refers to
    // changes during the call.
    const std::vector<std::string> copy = params;
    const int result = CScript::ScriptCMD_HCHR_TK_BASE(cmd, copy);
    // Lines in the script's own log after the base handler has run are passed to the battle's log
    // with an empty rectangle. The source is then cleared, or the next call would pass them on
    // again; this happens without a manager too.
    CLogMsg& backlog = _resMng.getLogMsg();
    if (_battleManager)
        for (const auto& entry : backlog.getEntries())
            _battleManager->setCMsgLog(entry->name, entry->text, entry->thumbName, engine::Rect(0, 0, 0, 0));
    backlog.clear();
    backlog.setWidth(0);
    // The base handler's answer is kept, so it still decides whether the talk holds the script or
    // lets it go on.
    return result;
}
