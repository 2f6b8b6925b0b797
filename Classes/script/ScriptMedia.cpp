// The movie, music, sound-effect and battle-story fade commands. Delayed
// music and sounds wait on timer nodes in the registry, so clearing the
// stage cancels them and the story menu holds them.
#include <memory>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "lib/cri/CriMovieSprite.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundRequestList.h"
#include "lib/cri/SoundUtils.h"
#include "rules/GameUtils.h"
#include "script/Script.h"
#include "script/ScriptActions.h"
#include "script/ScriptParams.h"
#include "script/WNode.h"
#include "script/WorkBTLSTORY.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

namespace {

const char* const kTag = "CScript";
constexpr int kMovieLayer = LayerManager::LAYER_WORK_LAST;
constexpr int kFadeOrder = 600;
constexpr float kBattleFadeSeconds = 0.25f;
constexpr float kBattleMaskHeight = 640.0f;
// Comes to 668: half of 1136, which is 568, plus 100. cmdBattleFade uses this height, while the
// START and END fades use the 640 above.
constexpr float kBattleFadeHeight = 100.0f + 1136.0f / 2.0f;
constexpr float kStopFadeSeconds = 3.0f;

using script_params::Params;

// Matches all capitals or all small letters only; a mixed spelling such as SkipFade is taken as an
// ordinary parameter.
bool isSkipWord(const std::string& word) { return word == "SKIPFADE" || word == "skipfade"; }

// Play end, an error, or a stop after the start: nothing more will show.
bool movieOver(CriManaPlayerStatus status) {
    return status == CRIMANAPLAYER_STATUS_PLAYEND || status == CRIMANAPLAYER_STATUS_ERROR ||
           status == CRIMANAPLAYER_STATUS_STOP;
}

}  // namespace

// --- movies ------------------------------------------------------------------------

void CScript::endMovie() {
    // With the callback gone, a PLAYMOVIE command still waiting finds none on its next call and
    // finishes. Without a movie every step here does nothing, so it can be called at any time.
    _movieCallback = nullptr;
    if (_movieSprite && _movieSprite->getParent()) _movieSprite->removeFromParentAndCleanup(true);
    _movieSprite = nullptr;
}

int CScript::cmdPlayMovie(CScriptCmd* cmd) {
    // The command is called again and again until the movie is over. The first call does the
    // loading and starting and leaves _pc alone; later calls go past this block to the poll at the
    // end.
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        // Set before anything can fail. Each early return below leaves it true for one more call,
        // and the poll at the end then clears it.
        _moviePlaying = true;
        // A movie still held from an earlier command is taken off first, which also empties the
        // callback that the failure paths below rely on being empty.
        endMovie();
        GameUtils::groupBindCpk("movie");
        const std::string name = Params(cmd->text)(1);
        // Names come from downloaded scripts; a refused or missing movie
        // leaves no callback, so the command ends on its next call.
        if (!CommonUtils::isSafePath(name)) {
            ENGINE_LOGW(kTag, "PLAYMOVIE_0000: refused a movie name that is empty, absolute or climbs out");
            return 1;
        }
        int64_t size = 0;
        char* data = FileManager::shared()->loadDataFromCpk(name, &size);
        if (!data) {
            ENGINE_LOGW(kTag, "PLAYMOVIE_0000: no movie %s", name.c_str());
            return 1;
        }
        CriMovieSprite* sprite = CriMovieSprite::create();
        if (!sprite) {
            // No sprite has taken the buffer over yet, so it is freed here by hand.
            delete[] data;
            return 1;
        }
        const float w = static_cast<float>(CommonUtils::getScreenWidth());
        const float h = static_cast<float>(CommonUtils::getScreenHeight());
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPosition(engine::Vec2(w / 2.0f, h / 2.0f));
        sprite->setQuadRect(engine::Rect(static_cast<float>(CommonUtils::getScreenStartX()), 0.0f, w, h));
        // The buffer goes over together with the function that frees it, so from here on no path
        // in this method may delete it.
        sprite->setData(data, static_cast<size_t>(size), [data] { delete[] data; });
        sprite->setVolume(1.0f);
        setScheduler(sprite, true);
        sprite->start();
        LayerManager::getInstance()->addChild(kMovieLayer, sprite);
        _movieSprite = sprite;
        // Answers 1 while the movie runs and 0 once it is over. A missing sprite counts as over.
        // It is set only after start(), because a stopped status is read as the end.
        _movieCallback = [this]() -> int {
            auto* movie = static_cast<CriMovieSprite*>(_movieSprite.get());
            if (movie && !movieOver(movie->getStatus())) return 1;
            if (movie && movie->getStatus() != CRIMANAPLAYER_STATUS_PLAYEND)
                ENGINE_LOGW(kTag, "PLAYMOVIE_0000: the movie stopped before its end (status %d)", movie->getStatus());
            if (movie && movie->getParent()) movie->removeFromParentAndCleanup(true);
            // The sprite is dropped here but _movieCallback is left to the caller: emptying it
            // from inside would destroy the function while it is still running.
            _movieSprite = nullptr;
            return 0;
        };
        return 1;
    }
    // An empty callback counts as finished. That covers a refused name, missing data, a sprite
    // that was not made and a call of endMovie from elsewhere.
    if (!_movieCallback || _movieCallback() == 0) {
        _movieCallback = nullptr;
        _moviePlaying = false;
        cmd->flags |= kCmdDone;
        // Unless _keepRecordFlags is set, the low four flag bits are cleared, so whichever state
        // they held does not carry over to another run of the same command.
        if (!_keepRecordFlags) cmd->flags &= ~0xFu;
        ++_pc;
    }
    return 1;
}

// --- music and sound effects ----------------------------------------------------------

void CScript::callAfterDelay(const std::string& command, float seconds, std::function<void()> call) {
    // Runs the call once the delay has passed, by way of a timer node on the stage layer that is
    // registered under its own name.
    engine::Node* base = _stage.getLayer();
    // Written as a negated comparison so that zero, negative and not-a-number delays all run the
    // call at once. Without a stage layer there is nothing to carry the timer, so the call is made
    // at once too.
    if (!(seconds > 0.0f) || !base) {
        if (call) call();
        return;
    }
    const std::string name = CScriptResMng::makeThrowawayName(command);
    WNode* timer = TAutoRelease<WNode, WNode>::create();
    auto delay = ZeroToOne2::create(seconds, [this, name, call](ZeroToOne2* action, float progress) {
        // Copied on every step, so the delay stands still while the menu is open and goes on with
        // the remaining time after it closes.
        action->setFrozen(_menuOpen);
        if (progress < 1.0f) return;
        const std::string entry = name;  // the lambda goes with the entry
        // Has to come before the deletion: removing the entry takes the timer, its action and this
        // captured call with it.
        if (call) call();
        _resMng.delGSprite(entry);
    });
    // Registered before it goes on the stage. When this fails the call is dropped, not made early,
    // and only the log tells of it.
    if (!delay || !_resMng.setWNode(name, timer, COpeNodeIf::kKindFade)) {
        ENGINE_LOGW(kTag, "%s: the delay timer is not made", command.c_str());
        return;
    }
    setScheduler(timer, false);
    base->addChild(timer, 0);
    timer->runAction(delay);
}

// Parameters are the music id, the fade seconds and the delay. They are captured by value because
// the call may run long after this method has returned. The script steps on at once and does not
// wait for the delay.
int CScript::cmdMusicIn(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const int id = scriptInt(p(1));
    const float fade = scriptFloat(p(2));
    callAfterDelay("BGM_0000", scriptFloat(p(3)), [id, fade] { SoundUtils::fadeInBgm(id, fade); });
    return stepOver(cmd);
}

// No id here, so the fade is parameter 1 and the delay parameter 2, each one place earlier than in
// cmdMusicIn.
int CScript::cmdMusicOut(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const float fade = scriptFloat(p(1));
    callAfterDelay("BGM_0001", scriptFloat(p(2)), [fade] { SoundUtils::fadeOutBgm(fade); });
    return stepOver(cmd);
}

// The script gives only the delay; the 3 seconds handed to stopBgm are fixed.
int CScript::cmdMusicStop(CScriptCmd* cmd) {
    callAfterDelay("BGM_0002", scriptFloat(Params(cmd->text)(1)), [] { SoundUtils::stopBgm(kStopFadeSeconds); });
    return stepOver(cmd);
}

int CScript::cmdSoundEffect(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const int id = scriptInt(p(1));
    callAfterDelay("SE_0000", scriptFloat(p(2)),
                   [id] { SoundRequestList::shared()->playSeAlloc(id, 0, false, false); });
    return stepOver(cmd);
}

// --- battle-story fades ------------------------------------------------------------------

GameSprite* CScript::makeBattleStoryMask(float height) {
    const float w = static_cast<float>(CommonUtils::getScreenWidth());
    GameSprite* mask = GraphicUtils::getFillSprite(0, 0, w, height, engine::Color3B(0, 0, 0), 255);
    if (!mask) return nullptr;
    setScheduler(mask, false);
    // Hung by the middle of its top edge at x 320, so it covers both sides of the 640-wide canvas
    // evenly. On a screen 800 wide it runs from -80 to 720. The caller registers the mask and puts
    // it on a layer.
    mask->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    mask->setPosition(Coord::UItoCCS(engine::Vec2(320.0f, 0.0f)));
    return mask;
}

void CWorkBTLSTORY_Fade::layMask(bool fadeIn) {
    CScriptResMng& registry = _script->getResMng();
    // Frees the name for the new mask. On the second call this is also what takes away the black
    // mask of the first half.
    registry.delGSprite(kEntryName);
    GameSprite* mask = _script->makeBattleStoryMask(kBattleMaskHeight);
    // Without a mask the worker's timer still runs through both halves and the operation is still
    // made, only unseen.
    if (!mask || !registry.setGSprite(kEntryName, mask, COpeNodeIf::kKindFade)) return;
    LayerManager::getInstance()->addChild(_script->getLayerID(0), kFadeOrder, mask);
    if (fadeIn) {
        _script->fadeIn(mask, kHalf, nullptr);
    } else {
        mask->setOpacity(255);
        _script->fadeOut(mask, kHalf, nullptr);
    }
}

// Runs in two halves of kHalf seconds: black comes in, the operation is made, black goes out.
// Answers 0 while it runs and 1 when the command may step on. The call that starts it takes no
// time off the timer.
int CWorkBTLSTORY_Fade::update(float dt) {
    switch (_state) {
    case 0:
        _timer = kHalf;
        _state = 1;
        layMask(true);
        return 0;
    case 1:
        _timer -= dt;
        if (_timer <= 0.0f) {
            _state = 2;
            _timer = kHalf;
            // Made between the halves, when the first fade has had its full time, so the units
            // change behind the black. It is empty when the command is neither START nor END, and
            // the fade then runs on its own.
            if (_operation) _operation();
            layMask(false);
        }
        return 0;
    default:
        _timer -= dt;
        if (_timer > 0.0f) return 0;
        _script->getResMng().delGSprite(kEntryName);
        return 1;
    }
}

int CScript::cmdBattleStory(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const std::string what = p(1);
    // Rebuilt on each call, but only the first call uses it: the worker keeps its own from then
    // on.
    std::function<void()> operation;
    if (what == "START") {
        const std::string players = p(2), enemies = p(3);
        operation = [this, players, enemies] { CScriptUnitENTRY(players, enemies); };
    } else if (what == "END") {
        operation = [this] { CScriptUnitDELETE(); };
    }
    if (!(cmd->flags & kCmdStarted)) {
        cmd->flags |= kCmdStarted;
        // The skip word is parameter 4 after START, behind players and enemies, and parameter 2
        // after END. Both places are looked at for either form.
        if (isSkipWord(p(4)) || isSkipWord(p(2))) {
            if (operation) operation();
            return stepOver(cmd);
        }
        auto worker = std::make_shared<CWorkBTLSTORY_Fade>(this);
        worker->setOperation(std::move(operation));
        cmd->worker = worker;
    }
    auto* worker = static_cast<CWorkBTLSTORY_Fade*>(cmd->worker.get());
    // The worker gets its first update in the same call that makes it, so the mask is laid without
    // losing a frame. Returning 1 without stepOver keeps the script on this command.
    if (worker && worker->update(_lastDt) == 0) return 1;
    cmd->worker.reset();
    return stepOver(cmd);
}

int CScript::cmdBattleFade(CScriptCmd* cmd, bool toBlack) {
    GameSprite* mask = makeBattleStoryMask(kBattleFadeHeight);
    engine::Node* base = _stage.getLayer();
    // The name is shared with cmdScreenFade, so a new fade of either command replaces the one
    // before. The old one goes even when no new mask can be shown.
    _resMng.delGSprite("fade");
    if (mask && base && _resMng.setGSprite("fade", mask, COpeNodeIf::kKindFade)) {
        base->addChild(mask, kFadeOrder);
        if (toBlack) {
            fadeIn(mask, kBattleFadeSeconds, nullptr);
        } else {
            mask->setOpacity(255);
            fadeOut(mask, kBattleFadeSeconds, nullptr);
        }
    }
    // Raised outside the block above, so the script keeps the same timing when there is no mask.
    raiseMinWait(kBattleFadeSeconds);
    _waitBits |= kWaitFade;
    return stepOver(cmd);
}
