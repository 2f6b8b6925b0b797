// The shake and zoom commands: they move the stage's control node, whose
// transform the stage copies onto its layers every frame.
#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "script/Script.h"
#include "script/ScriptActions.h"
#include "script/ShakeRepeat.h"

namespace {

const char* const kTag = "CScript";

// Counts parameters from 1, while paramAt counts from 0: param(p, 1) is the first one. n must be
// at least 1, because 0 would wrap round to the largest size_t.
std::string param(const std::vector<std::string>& values, size_t n) { return CScript::paramAt(values, n - 1); }

// Each word changes one option and an unknown word changes none, so a parameter that was not given
// leaves ShakeRepeat's own default in force.
ShakeRepeat::COpt shakeOptions(const std::string& pattern, const std::string& noX, const std::string& noY) {
    ShakeRepeat::COpt options;
    if (pattern == "NoRandom") options.pattern = ShakeRepeat::kFixed;
    else if (pattern == "FixRange") options.pattern = ShakeRepeat::kRandomDirection;
    if (noX == "NoMoveX") options.moveX = false;
    if (noY == "NoMoveY") options.moveY = false;
    return options;
}

// The centre a zoom of scale s brings the focus to.
engine::Vec2 zoomCentre(float s, const engine::Vec2& focus, const engine::Vec2& centre) {
    // Above scale 1 the given centre is used as it is. Otherwise the result lies on the line from
    // focus to centre at the fraction a: with a = 0.5, focus x 100 and centre x 300 give 200.
    if (s > 1.0f) return centre;
    const float a = zoomWindowFactor(static_cast<float>(CommonUtils::getScreenWidth()));
    return engine::Vec2(focus.x + (centre.x - focus.x) * a, focus.y + (centre.y - focus.y) * a);
}

// Position and scale run side by side and end together at (0, 0) and scale 1, whatever zoom the
// node had before.
engine::FiniteTimeAction* zoomHome(float seconds) {
    return engine::Spawn::create(MoveTo3fi::create(seconds, engine::Vec2(0, 0)), ScaleTo3fi::create(seconds, 1.0f));
}

}  // namespace

// The strength is the length of the vector (ax, ay), so 3 and 4 give 5. The total time is one
// swing times the count: 0.5 seconds and 4 swings shake for 2 seconds, while the minimum wait is
// raised by one swing only.
int CScript::cmdQuake(CScriptCmd* cmd) {
    const std::vector<std::string> p = getParams(cmd->text);
    const float half = scriptFloat(param(p, 1));
    const int swings = scriptInt(param(p, 2));
    const float ax = scriptFloat(param(p, 3)), ay = scriptFloat(param(p, 4));
    ShakeRepeat* shake = ShakeRepeat::set(_stage.getControl(), std::sqrt(ax * ax + ay * ay), half,
                                          half * static_cast<float>(swings), _scheduler.get(), _actionManager.get(),
                                          shakeOptions(param(p, 5), param(p, 6), param(p, 7)));
    raiseMinWait(half);
    // Registering the shake is what lets cmdQuakeStop end it later. When none was made, the one
    // registered before stays.
    if (shake) _resMng.getShake().Set(shake);
    return stepOver(cmd);
}

// Strength, swing time and total time come straight from the script, and the minimum wait is not
// touched, so the script can run on while the stage shakes.
int CScript::cmdQuakeLasting(CScriptCmd* cmd) {
    const std::vector<std::string> p = getParams(cmd->text);
    ShakeRepeat* shake = ShakeRepeat::set(_stage.getControl(), scriptFloat(param(p, 1)), scriptFloat(param(p, 2)),
                                          scriptFloat(param(p, 3)), _scheduler.get(), _actionManager.get(),
                                          shakeOptions(param(p, 4), param(p, 5), param(p, 6)));
    if (shake) _resMng.getShake().Set(shake);
    ENGINE_LOGI(kTag, "ScriptCMD_QUAK_0001 : %d", _pc + 1);
    return stepOver(cmd);
}

int CScript::cmdQuakeStop(CScriptCmd* cmd) {
    _resMng.getShake().End();
    ENGINE_LOGI(kTag, "ScriptCMD_QUAK_0002 : %d", _pc + 1);
    return stepOver(cmd);
}

int CScript::cmdZoomIn(CScriptCmd* cmd) {
    const std::vector<std::string> p = getParams(cmd->text);
    const float s = scriptFloat(param(p, 1));
    const engine::Vec2 focus(scriptFloat(param(p, 2)), scriptFloat(param(p, 3)));
    const engine::Vec2 centre = zoomCentre(s, focus, engine::Vec2(scriptFloat(param(p, 4)), scriptFloat(param(p, 5))));
    const float seconds = scriptFloat(param(p, 6));
    const std::string name = param(p, 7);
    // A parameter that is not given also reads as "0", so a command without a seventh one zooms
    // the whole stage; any other name picks a container.
    if (name == "0") {
        engine::Node* control = _stage.getControl();
        raiseMinWait(seconds);
        // The anchor is set before the action starts, since the scaling works about it; all three
        // stage zooms use the same top left corner.
        control->setAnchorPoint(engine::Vec2(0, 1));
        control->runAction(ZoomIn(s, focus, centre, seconds));
        return stepOver(cmd);
    }
    engine::Node* container = getContainer(name);
    // A container at scale 0 has no place to zoom from: it is left as it is.
    const float k = container ? container->getScaleX() : 0.0f;
    if (container && k != 0.0f) {
        // Centre and focus are both divided by the present scale k, and the focus is also
        // multiplied by the target scale s. With k = 1, s = 2, focus (100, 200) and centre (320,
        // 568), x is 320 - 200 = 120 and y is 1136 - (568 - 400) = 968.
        const engine::Vec2 to(centre.x / k - focus.x * s / k, 1136.0f - (centre.y / k - focus.y * s / k));
        container->runAction(engine::MoveTo::create(seconds, to));
        container->runAction(engine::ScaleTo::create(seconds, s));
    }
    return stepOver(cmd);
}

int CScript::cmdZoomOut(CScriptCmd* cmd) {
    const std::vector<std::string> p = getParams(cmd->text);
    const float seconds = scriptFloat(param(p, 1));
    engine::Node* control = _stage.getControl();
    control->setAnchorPoint(engine::Vec2(0, 1));
    control->runAction(zoomHome(seconds));
    raiseMinWait(seconds);
    return stepOver(cmd);
}

int CScript::cmdZoomInOut(CScriptCmd* cmd) {
    const std::vector<std::string> p = getParams(cmd->text);
    const float s = scriptFloat(param(p, 1));
    const engine::Vec2 focus(scriptFloat(param(p, 2)), scriptFloat(param(p, 3)));
    const engine::Vec2 centre = zoomCentre(s, focus, engine::Vec2(scriptFloat(param(p, 4)), scriptFloat(param(p, 5))));
    const float t1 = scriptFloat(param(p, 6)), t2 = scriptFloat(param(p, 7)), t3 = scriptFloat(param(p, 8));
    engine::Node* control = _stage.getControl();
    control->setAnchorPoint(engine::Vec2(0, 1));
    // The three parts run one after the other, so the minimum wait is their sum: 0.5 in, 1 held
    // and 0.5 back give 2 seconds.
    control->runAction(engine::Sequence::create(ZoomIn(s, focus, centre, t1), engine::DelayTime::create(t2), zoomHome(t3)));
    raiseMinWait(t1 + t2 + t3);
    return stepOver(cmd);
}
