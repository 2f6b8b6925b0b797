/*
 * Runs the small step a character takes when it talks, and keeps the characters that can take it.
 * setEdgeActMess starts a step node, whose update moves the front animation out, waits for the
 * message to close and moves it back. The step holds a plain pointer to its owner while the owner
 * holds the step by reference, so term must cut that pointer before the owner goes. The started
 * flag lets one step run at a time; the step's last phase clears it.
 */
#include "script/ScriptUnitMng.h"

#include <algorithm>

#include "lib/anime/BattleAnime.h"
#include "script/Script.h"
#include "ui/LayerManager.h"

// --- the talk step -------------------------------------------------------------------

CEvtEdgeTalkStep::CEvtEdgeTalkStep(CScriptEvtEdgeAnimeInf* owner, CScript* script, const engine::Vec2& start,
                                   const engine::Vec2& end)
    : _owner(owner), _script(script), _start(start), _end(end) {
    init();
}

void CEvtEdgeTalkStep::update(float dt) {
    BattleAnime* anime = _owner ? _owner->getAnime() : nullptr;
    if (!anime) {
        // The character went: the step ends itself, on a reference handed to
        // the pool so it outlives this call.
        engine::RefPtr<CEvtEdgeTalkStep>(this).detach()->autorelease();
        unscheduleUpdate();
        if (getParent()) removeFromParentAndCleanup(true);
        if (_owner) _owner->removeStep(this);
        return;
    }
    switch (_phase) {
        case 0:
        case 2: {
            _elapsed += dt;
            float progress = 1.0f;
            if (_elapsed < kMoveTime) {
                progress = _elapsed * (1.0f / kMoveTime);
            } else {
                _elapsed = 0;
                ++_phase;
            }
            // The phase has already gone up on the frame a move ends, so phase 1 must still count
            // as the way out and phase 3 as the way back. With progress at 1 that frame lands
            // exactly on the target.
            const engine::Vec2 from = _phase <= 1 ? _start : _end;
            const engine::Vec2 to = _phase <= 1 ? _end : _start;
            anime->setPositionUI(from + (to - from) * progress);
            break;
        }
        case 1:
            _elapsed += dt;
            // The message is looked at once per kCheckTime, not every frame: one that closes 1.2 s
            // into the hold is noticed at about 2 s.
            if (_elapsed >= kCheckTime) {
                _elapsed = 0;
                if (!_script || _script->isMessageShown() == false) _phase = 2;
            }
            break;
        default:
            _owner->setStarted(false);
            unscheduleUpdate();
            break;
    }
}

// --- event characters ------------------------------------------------------------------

void CScriptEvtEdgeAnimeInf::term() {
    std::vector<engine::RefPtr<engine::Node>> steps;
    // The list is emptied before any step is touched, so a removeStep that comes in during the
    // loop finds nothing to erase. The local copy keeps each step alive until the loop is done.
    steps.swap(_steps);
    for (auto& step : steps) {
        step->unscheduleUpdate();
        if (auto* talk = dynamic_cast<CEvtEdgeTalkStep*>(step.get())) talk->forgetOwner();
        if (step->getParent()) step->removeFromParentAndCleanup(true);
    }
    steps.clear();
    _animes.clear();
}

void CScriptEvtEdgeAnimeInf::addAnime(BattleAnime* anime) {
    if (anime) _animes.emplace_back(anime);
}

void CScriptEvtEdgeAnimeInf::removeStep(engine::Node* step) {
    auto it = std::find_if(_steps.begin(), _steps.end(), [step](const auto& held) { return held.get() == step; });
    if (it != _steps.end()) _steps.erase(it);
}

void CScriptEvtEdgeAnimeInf::setEdgeActMess(CScript* script) {
    if (_started) return;
    BattleAnime* anime = getAnime();
    if (!anime) return;
    const engine::Vec2 start = anime->getPositionUI();
    // A direction of (1, 0) from (100, 200) gives an end point of (150, 200).
    const engine::Vec2 end = start + _direction * CEvtEdgeTalkStep::kDistance;
    engine::RefPtr<CEvtEdgeTalkStep> step = engine::adoptRef(new CEvtEdgeTalkStep(this, script, start, end));
    if (script) script->setScheduler(step.get(), true);
    else step->scheduleUpdate();
    if (engine::Node* layer = LayerManager::getInstance()->get(anime->getLayerID())) layer->addChild(step.get(), 0);
    _steps.emplace_back(step.get());
    _started = true;
}

// --- the store -----------------------------------------------------------------------------

void CScriptUnitMng::clear() {
    // Entries are shared pointers, so another holder could keep one alive past the map; term
    // empties it all the same.
    for (auto& entry : _players) entry.second->term();
    for (auto& entry : _others) entry.second->term();
    _players.clear();
    _others.clear();
}
