/*
 * Runs the single steps of a combo script by looking up the command id and the script's kind in a
 * table of init and loop functions. On its first step a command takes its target from its script
 * and runs the init. Unless that ended it, the loop function then runs in the same step and in
 * each later one until it returns true. The functions keep what they need between steps in the
 * command's own fields, and the end flag is the one signal that a command is done.
 */
#include "battle/view/BattleXqbScriptCmd.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/BattleXqbScript.h"
#include "battle/view/BattleXqbScriptEngine.h"
#include "battle/view/XqbText.h"
#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "lib/anime/EdgeAnime.h"

namespace {

using Cmd = BattleXqbScriptCmd;
// An init sets the command up (and may end it); a loop is one step, true
// when the command has ended.
using CmdInit = void (*)(Cmd&);
using CmdLoop = bool (*)(Cmd&);

// A cell without a loop must have an init that sets the end flag, since process() sets it only
// after a loop returned true. A cell without an init goes straight to its loop.
struct CmdCell {
    bool supported = false;
    CmdInit init = nullptr;
    CmdLoop loop = nullptr;
};

constexpr CmdCell kNone{};
constexpr int kFullOpacity = 255;
// Master rows are outside data: places and durations are held where the
// unit's moves and the mirroring stay within int and float.
constexpr float kMaxCoordinate = 100000.0f;
constexpr float kMaxSeconds = 600.0f;

// NaN is tested first because std::clamp compares with < and would hand NaN back unchanged.
float coordinate(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -kMaxCoordinate, kMaxCoordinate); }
int coordinate(int v) {
    return std::clamp(v, -static_cast<int>(kMaxCoordinate), static_cast<int>(kMaxCoordinate));
}

// --- shared by every kind

BattleAnime* unitAnime(Cmd& c) { return c.getTargetUnit() ? c.getTargetUnit()->getAnime() : nullptr; }
// The animation the command works on: the unit's for a unit script.
BattleAnime* workAnime(Cmd& c) {
    // The cast gives both branches one pointer type. An effect command has no animation set, so it
    // gets null here.
    return c.getKind() == Cmd::KIND_UNIT ? unitAnime(c) : static_cast<BattleAnime*>(c.getTargetAnime());
}

void initWaitFrame(Cmd& c) { c.frames = c.getCmdParamInt(0); }
// Counted down in each step, the first included: N frames, 1 for N <= 0.
bool loopWaitFrame(Cmd& c) {
    // With 3 in the param the first step leaves 2, the second leaves 1 and the third ends, which
    // makes three steps.
    if (c.frames <= 1) return true;
    --c.frames;
    return false;
}

// Field 0 is the target name of a script and field 1 the order of a command in it, so "101:3"
// waits for command 3 of script "101".
void initWaitCmd(Cmd& c) {
    c.awaitedName = c.getCmdParam(0);
    c.awaitedOrder = c.getCmdParamInt(1);
}
// A name or order no command of the engine answers to would wait for ever,
// and the battle with it: such a wait ends at once.
bool loopWaitCmd(Cmd& c) {
    // The command is looked up again in each step, so no pointer to another script's command is
    // kept between frames.
    BattleXqbScriptEngine* engine = c.getEngine();
    BattleXqbScriptCmd* awaited = engine ? engine->findCmd(c.awaitedName, c.awaitedOrder) : nullptr;
    return !awaited || awaited->isEnd();
}

// The place is kept on the command so that initAnimeSetPosition can mirror x before using it.
void readPosition(Cmd& c) {
    c.x = coordinate(c.getCmdParamInt(0));
    c.y = coordinate(c.getCmdParamInt(1));
}
// Negative seconds become 0 and 900 becomes 600, so a fade can't hold up the battle for longer
// than the limit.
void readDuration(Cmd& c) {
    const float seconds = c.getCmdParamFloat(0);
    c.duration = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, kMaxSeconds);
}

bool endNow(Cmd&) { return true; }
// A missing animation counts as ended, otherwise the wait would never finish.
bool loopAnimeEnd(Cmd& c) {
    BattleAnime* anime = workAnime(c);
    return !anime || anime->isEnd();
}
// A fade has ended once the animation runs no action; it then stands at
// the fade's last opacity.
bool fadeEnded(Cmd& c, int opacity) {
    BattleAnime* anime = workAnime(c);
    // This asks about every action on the animation, so one started elsewhere also delays the end
    // of the fade.
    if (anime && anime->isRunnningActions()) return false;
    if (anime) anime->setOpacity(opacity);
    return true;
}
bool loopFadeIn(Cmd& c) { return fadeEnded(c, kFullOpacity); }

// --- unit scripts

bool loopUnitMove(Cmd& c) { return c.getTargetUnit()->loopXqbMove(); }
// Fields 0 and 1 are the place; field 2 goes to the unit as it is, while the other two move
// commands pass 0 there.
void initUnitMove(Cmd& c) {
    c.getTargetUnit()->initXqbMove(coordinate(c.getCmdParamFloat(0)), coordinate(c.getCmdParamFloat(1)),
                                   c.getCmdParamInt(2));
}
void initUnitMoveTarget(Cmd& c) {
    BattleUnit* unit = c.getTargetUnit();
    BattleUnit* target = c.getEngine() ? c.getEngine()->getTargetUnit() : nullptr;
    // Without an engine or a single target the unit goes to the place meant for several targets.
    const engine::Vec2 to = target ? BattleUtils::getMovePositionWithSingleTarget(unit, target)
                                   : BattleUtils::getMovePositionWithMultiTarget();
    unit->initXqbMove(to.x, to.y, 0);
}
void initUnitMoveBy(Cmd& c) {
    BattleUnit* unit = c.getTargetUnit();
    // The offset is held within limits before the sum and the sum again after it. A unit at x 300
    // with "-50" goes to 250; one at 99990 with "50" stops at 100000.
    unit->initXqbMove(coordinate(unit->getX() + coordinate(c.getCmdParamFloat(0))),
                      coordinate(unit->getY() + coordinate(c.getCmdParamFloat(1))), 0);
}
// The command ends in its init, so process() returns before looking for a loop and the table can
// leave that cell null.
void initUnitChangeAnime(Cmd& c) {
    c.getTargetUnit()->changeAnime(c.getCmdParamInt(0));
    c.setEndFlg();
}
void initUnitAttack(Cmd& c) { c.getTargetUnit()->initXqbAttack(); }
bool loopUnitAttack(Cmd& c) { return c.getTargetUnit()->loopXqbAttack(); }
// The skill itself was set on the unit when the command was created, in precedeProcess(); this
// only starts it.
void initUnitSkill(Cmd& c) { c.getTargetUnit()->initXqbSkill(); }
bool loopUnitSkill(Cmd& c) { return c.getTargetUnit()->loopXqbSkill(); }
void initUnitChangeFlapX(Cmd& c) {
    // The flag is toggled, not set, so a second command of this kind turns the unit back.
    if (BattleAnime* anime = unitAnime(c)) anime->setIsFlipX(!anime->getIsFlipX());
    c.setEndFlg();
}
void initUnitFadeIn(Cmd& c) {
    readDuration(c);
    if (BattleAnime* anime = unitAnime(c)) {
        // Opacity starts at 0 so that the unit isn't drawn at its old opacity before the action's
        // first step.
        anime->setOpacity(0);
        anime->runAnimeAction(engine::FadeIn::create(c.duration));
    }
}
void initUnitFadeOut(Cmd& c) {
    readDuration(c);
    if (BattleAnime* anime = unitAnime(c)) {
        anime->setOpacity(kFullOpacity);
        anime->runAnimeAction(engine::FadeOut::create(c.duration));
    }
}
bool loopUnitFadeOut(Cmd& c) { return fadeEnded(c, 0); }
// Unlike the animation's version this does no mirroring: the place is used as written.
void initUnitSetPosition(Cmd& c) {
    readPosition(c);
    c.getTargetUnit()->setPosition(static_cast<float>(c.x), static_cast<float>(c.y));
    c.setEndFlg();
}
void initUnitFadeInLand(Cmd& c) {
    readDuration(c);
    BattleUnit* unit = c.getTargetUnit();
    BattleAnime* anime = unit->getAnime();
    // Returning here leaves the unit's place untouched, and loopFadeIn ends the command in the
    // same step.
    if (!anime) return;
    anime->setOpacity(0);
    // A unit at y 200 is put at 185, higher on screen, and the action then brings its animation
    // down by 15. The drop takes a quarter of the fade: 0.5 of 2 seconds.
    unit->setPosition(unit->getX(), unit->getY() - Cmd::LAND_LIFT);
    // UI y grows downwards, the action's y upwards.
    anime->runAnimeAction(engine::Spawn::create(engine::FadeIn::create(c.duration),
                                                engine::MoveBy::create(c.duration / 4,
                                                                       engine::Vec2(0, -Cmd::LAND_LIFT))));
}

// --- animation scripts (a move reads nothing it uses)

void initAnimeFadeIn(Cmd& c) {
    readDuration(c);
    EdgeAnime* anime = c.getTargetAnime();
    if (!anime) return;
    // Opacity goes to 0 before the animation is shown, because createEdgeAnime left it hidden and
    // it would otherwise appear at its old opacity.
    anime->setOpacity(0);
    anime->setIsVisible(true);
    anime->runAnimeAction(engine::FadeIn::create(c.duration));
    anime->pauseAnime();
}
void initAnimeFadeOut(Cmd& c) {
    readDuration(c);
    EdgeAnime* anime = c.getTargetAnime();
    if (!anime) return;
    anime->setOpacity(kFullOpacity);
    anime->runAnimeAction(engine::FadeOut::create(c.duration));
}
bool loopAnimeFadeOut(Cmd& c) {
    if (!fadeEnded(c, 0)) return false;
    // Hidden only once the fade is over; doing it in the init would cut the fade off.
    if (EdgeAnime* anime = c.getTargetAnime()) anime->setIsVisible(false);
    return true;
}
void initAnimePause(Cmd& c) {
    if (EdgeAnime* anime = c.getTargetAnime()) anime->pauseAnime();
    c.setEndFlg();
}
void initAnimeResume(Cmd& c) {
    if (EdgeAnime* anime = c.getTargetAnime()) anime->resumeAnime();
    c.setEndFlg();
}
void initAnimeSetPosition(Cmd& c) {
    readPosition(c);
    if (EdgeAnime* anime = c.getTargetAnime()) {
        // A flipped animation is placed from the other side: on a canvas 640 wide, x 100 becomes
        // 540. The limit set in readPosition keeps the subtraction within int.
        if (anime->getIsFlipX()) c.x = CommonUtils::getGameCanvasWidth() - c.x;
        anime->setPositionUI(engine::Vec2(static_cast<float>(c.x), static_cast<float>(c.y)));
        anime->pauseAnime();
    }
    c.setEndFlg();
}

// --- effect scripts

// A unit id no taking-part unit has, or a unit without targets, plays nothing.
void initEffectPlay(Cmd& c) {
    // Set first so that the command ends on every path below, including those that play nothing.
    c.setEndFlg();
    BattleXqbScriptEngine* engine = c.getEngine();
    if (!engine) return;
    const int unitID = c.getCmdParamInt(1);
    BattleUnit* player = nullptr;
    // The loop doesn't stop at a match, so among units with the same id the last one plays the
    // effect.
    for (BattleUnit* unit : engine->getXQBUnit())
        if (unit->getUnitID() == unitID) player = unit;
    if (player && !player->getTargetList().empty())
        BattleUtils::playBattleEffect(player, player->getTargetList().at(0), c.getCmdParam(0), 0, 0);
}

// --- the table: a command's cells for unit, animation and effect scripts

struct CmdRow {
    int id;
    // Indexed by Cmd::Kind, so the cells must stay in the order unit, animation, effect.
    CmdCell kinds[3];
};

const CmdRow kCommands[] = {
    {Cmd::CMD_MOVE, {{true, initUnitMove, loopUnitMove}, {true, nullptr, endNow}, kNone}},
    {Cmd::CMD_MOVE_TARGET, {{true, initUnitMoveTarget, loopUnitMove}, kNone, kNone}},
    {Cmd::CMD_WAIT_FRAME,
     {{true, initWaitFrame, loopWaitFrame}, {true, initWaitFrame, loopWaitFrame}, {true, initWaitFrame, loopWaitFrame}}},
    {Cmd::CMD_WAIT_CMD,
     {{true, initWaitCmd, loopWaitCmd}, {true, initWaitCmd, loopWaitCmd}, {true, initWaitCmd, loopWaitCmd}}},
    {Cmd::CMD_CHANGE_ANIME, {{true, initUnitChangeAnime, nullptr}, kNone, kNone}},
    {Cmd::CMD_ATTACK, {{true, initUnitAttack, loopUnitAttack}, kNone, kNone}},
    {Cmd::CMD_SKILL, {{true, initUnitSkill, loopUnitSkill}, kNone, kNone}},
    {Cmd::CMD_CHANGE_FLAP_X, {{true, initUnitChangeFlapX, nullptr}, kNone, kNone}},
    {Cmd::CMD_FADE_IN, {{true, initUnitFadeIn, loopFadeIn}, {true, initAnimeFadeIn, loopFadeIn}, kNone}},
    {Cmd::CMD_FADE_OUT, {{true, initUnitFadeOut, loopUnitFadeOut}, {true, initAnimeFadeOut, loopAnimeFadeOut}, kNone}},
    {Cmd::CMD_PAUSE, {kNone, {true, initAnimePause, nullptr}, kNone}},
    {Cmd::CMD_RESUME, {kNone, {true, initAnimeResume, nullptr}, kNone}},
    {Cmd::CMD_ANIME_END_WAIT, {{true, nullptr, loopAnimeEnd}, {true, nullptr, loopAnimeEnd}, kNone}},
    {Cmd::CMD_EFFECT_PLAY, {kNone, kNone, {true, initEffectPlay, nullptr}}},
    {Cmd::CMD_SET_POSITION, {{true, initUnitSetPosition, nullptr}, {true, initAnimeSetPosition, nullptr}, kNone}},
    {Cmd::CMD_MOVE_BY, {{true, initUnitMoveBy, loopUnitMove}, {true, nullptr, loopAnimeEnd}, kNone}},
    {Cmd::CMD_FADE_IN_LAND_ANIME, {{true, initUnitFadeInLand, loopFadeIn}, kNone, kNone}},
};

// An id without a row gets kNone, which init() treats as unsupported. The reference points into
// static data and stays valid.
const CmdCell& cellOf(int id, Cmd::Kind kind) {
    for (const CmdRow& row : kCommands)
        if (row.id == id) return row.kinds[kind];
    return kNone;
}

}  // namespace

std::string BattleXqbScriptCmd::getCmdParam(int i) const {
    // The negative check comes before the cast, which would turn -1 into a huge index. For params
    // "120:340:1", field 1 is "340".
    return i < 0 ? std::string() : xqb_text::field(xqb_text::split(_params, ":"), static_cast<size_t>(i));
}

int BattleXqbScriptCmd::getCmdParamInt(int i) const { return xqb_text::readInt(getCmdParam(i)); }

float BattleXqbScriptCmd::getCmdParamFloat(int i) const { return xqb_text::readFloat(getCmdParam(i)); }

BattleXqbScriptEngine* BattleXqbScriptCmd::getEngine() const { return _script ? _script->getEngine() : nullptr; }

void BattleXqbScriptCmd::precedeProcess() {
    // Needs the script, its unit and its engine set beforehand, as the level and the unique flag
    // come from them.
    if (_cmdID != CMD_SKILL || getKind() != KIND_UNIT) return;
    auto* script = dynamic_cast<BattleXqbScriptUnit*>(_script);
    BattleUnit* unit = script ? script->getProcUnit() : nullptr;
    if (!unit) return;
    BattleXqbScriptEngine* engine = getEngine();
    const bool unique = engine && engine->getEngingType() == BattleXqbScriptEngine::ENGINE_UNIQUE;
    // A unique engine uses level 1. Otherwise the unit's level is read now, so a later
    // setMinigameValue() doesn't change what is passed here.
    unit->setXqbSkill(getCmdParamInt(0), unique ? 1 : unit->getXqbSkillLevel(), unique);
    unit->readyXqbSkill();
}

void BattleXqbScriptCmd::init() {
    // Must come before the target check below, which reads the pointers this sets.
    takeTarget();
    _battleScene = BattleState::shared()->getBattleManager();
    _initFlg = true;
    const CmdCell& cell = cellOf(_cmdID, getKind());
    // A command the script's kind has no use for would never end, and
    // neither would the battle: it ends at once.
    const bool targetMissing = (getKind() == KIND_UNIT && !_unit) || (getKind() == KIND_ANIME && !_anime);
    // This check is what lets the unit functions use getTargetUnit() without testing it for null.
    if (!cell.supported || targetMissing) {
        setEndFlg();
        return;
    }
    if (cell.init) cell.init(*this);
}

void BattleXqbScriptCmd::process() {
    if (!_initFlg) init();
    // Covers commands that ended in their init as well as steps asked for after the end.
    if (_endFlg) return;
    const CmdLoop loop = cellOf(_cmdID, getKind()).loop;
    if (loop && loop(*this)) setEndFlg();
}

void BattleXqbScriptUnitCmd::takeTarget() {
    // A script of another type gives a null unit, and init() then ends the command.
    auto* script = dynamic_cast<BattleXqbScriptUnit*>(getScript());
    _unit = script ? script->getProcUnit() : nullptr;
}

void BattleXqbScriptAnimeCmd::takeTarget() {
    auto* script = dynamic_cast<BattleXqbScriptAnime*>(getScript());
    _anime = script ? script->getProcAnime() : nullptr;
}
