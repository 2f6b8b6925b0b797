/*
 * Runs the common course of a minigame played over a paused battle: guide, countdown, timed play,
 * finish and return. initialize pauses and dims the battle, and runSteps walks the numbered
 * _state, calling the game's own hooks at each stage. update advances the timer and clears ended
 * effects, which can itself change _state, and returns true only when the game may take a step.
 * eventBaseResult leaves the score on the unit, and eventBaseExit marks the scene to be popped by
 * a later update.
 */
#include "battle/minigame/BattledefActionBaseScene.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/minigame/MinigameAnime.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "common/Talvessa2JNI.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"

using engine::RefPtr;

namespace {

constexpr int kFontNum64 = 9;  // "font/num64_font"
constexpr int kTopZ = 100;
constexpr int kGaugeZ = 10;
constexpr int kCountFrom = 3;
constexpr float kGuideScale = 0.8f;
constexpr float kCountScale = 4.5f;
constexpr float kCountShrunk = 2.0f;
constexpr float kCountShrinkSeconds = 0.2f;
constexpr float kCountFadeSeconds = 0.4f;
constexpr float kGaugeX = 22, kGaugeY = 22, kFillOffsetX = 39, kFillOffsetY = 42;
constexpr float kGaugeInset = 22;
constexpr float kPerfectDrop = 100;
constexpr char kGaugeBase[] = "battle_timegauge1.png";
constexpr char kGaugeFill[] = "battle_timegauge2.png";

// A function-local static is built on first use, so setting the clock does not depend on the order
// in which files are initialised. The constructor passes it to the scene's timer, so set it before
// creating the scene.
TimeData::Clock& timerClock() {
    static TimeData::Clock clock;
    return clock;
}

float centreX() { return GameScene::getGameCanvasWidth() / 2.0f; }
float centreY() { return GameScene::getGameCanvasHeight() / 2.0f; }

SSAnime* playOnce(int effectId, float x, float y, int layer, int delay, float scale) {
    return GameUtils::createEffectSpriteStudioID(effectId, x, y, layer, kTopZ, 1, delay, scale, "");
}

}  // namespace

void BattledefActionBaseScene::setTimerClock(TimeData::Clock clock) { timerClock() = std::move(clock); }

BattledefActionBaseScene::BattledefActionBaseScene()
    : GameScene(LayerManager::LAYER_SUB_HEADER), _timer(timerClock()) {
    // Several fingers play at once in these games.
    setMultipleTouchEnable(true);
}

BattledefActionBaseScene::~BattledefActionBaseScene() {
    // The count's steps call back into this scene: they stop with it.
    BitMapLabelRemoveChild(_countLabel);
    SSAnimeRemoveAnime(_guide);
    SSAnimeRemoveAnime(_countEffect);
    SSAnimeRemoveAnime(_finish);
    SSAnimeRemoveAnime(_perfect);
    setMultipleTouchEnable(false);
}

void BattledefActionBaseScene::loadFiles() { loadSpriteFrame("battle2.plist", "battle2.png"); }

void BattledefActionBaseScene::initialize() {
    _battleManager = BattleState::shared()->getBattleManager();
    if (_battleManager) {
        // Remembers whether the battle was already paused: onSceneInvisible resumes it only if
        // this scene did the pausing.
        _battleWasPaused = _battleManager->isPause();
        if (!_battleWasPaused) _battleManager->pause();
        // Another dimming already running stays its owner's to lift.
        _fadedOut = _battleManager->eventFadeOut(0);
    }
    drawTimeGauge();
    drawTimeGaugeVisible(false);
}

void BattledefActionBaseScene::onSceneInvisible() {
    if (_battleManager && !_battleWasPaused) _battleManager->resume();
}

void BattledefActionBaseScene::setting(BattleUnit* unit, const std::string& params) {
    _eventUnit = unit;
    _params = params;
}

// Splits the list anew on each call and counts from 0: with "10$-3$x", index 1 gives -3, while
// index 2 (not a number) and index 3 (past the end) both give 0. A caller can't tell a missing
// entry from a real 0.
int BattledefActionBaseScene::getParam(int index) const {
    if (index < 0) return 0;
    const std::vector<std::string> items = CommonUtils::split(_params, "$");
    if (static_cast<size_t>(index) >= items.size()) return 0;
    const std::string& item = items[static_cast<size_t>(index)];
    // Downloaded script text: anything but a plain decimal integer in
    // range reads 0 (no spaces, no trailing letters).
    const size_t first = !item.empty() && (item[0] == '-' || item[0] == '+') ? 1 : 0;
    if (first >= item.size() || item.find_first_not_of("0123456789", first) != std::string::npos) return 0;
    const long long value = text_numbers::readInt64(item);
    if (value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

// Entering the end wait, even from itself, sets _endForce back to END_FORCE_FRAMES; other states
// leave it untouched.
void BattledefActionBaseScene::sceneStateChange(int state) {
    _state = state;
    if (state == STATE_END_WAIT) _endForce = END_FORCE_FRAMES;
}

// ---------------------------------------------------------------- guide and count

void BattledefActionBaseScene::guideDraw(int effectId, int z, int yOffset, int delay, int nextState) {
    SSAnimeRemoveAnime(_guide);
    _stateAfterGuide = nextState;
    _guide = GameUtils::createEffectSpriteStudioID(effectId, centreX(), centreY() + yOffset, LAYER_GAME, z, 1, delay,
                                                   kGuideScale, "");
    // Without a guide nothing would ever end the wait, with the battle
    // paused: its state follows at once, and again should the game enter
    // the guide wait after this call.
    _guideMissing = !_guide;
    if (_guideMissing) sceneStateChange(nextState);
}

void BattledefActionBaseScene::startCountSet() {
    if (!_countLabel) {
        _countLabel = BitmapLabelUtil::createBitmapLabelExV3(kFontNum64, LAYER_FRONT, kTopZ, centreX(), centreY(), "0",
                                                             engine::Vec2(0.5f, 0.5f), 1.0f);
        if (!_countLabel) return;
        _countLabel->setVisible(false);
    }
    showCount(kCountFrom);
}

// Repeats through the last action of its own sequence: each number shrinks from 4.5 to 2 in 0.2 s,
// then fades in 0.4 s, so 3, 2, 1 take about 1.8 s before n reaches 0 and the start effect plays.
// The callback holds a bare this, so the label's actions must be stopped before the scene goes.
void BattledefActionBaseScene::showCount(int n) {
    if (!_countLabel) return;
    if (n > 0) {
        _countLabel->stopAllActions();
        _countLabel->setScale(kCountScale);
        _countLabel->setOpacity(255);
        _countLabel->updateStringV3(std::to_string(n));
        _countLabel->setVisible(true);
        _countLabel->runAction(engine::Sequence::create(engine::ScaleTo::create(kCountShrinkSeconds, kCountShrunk),
                                                        engine::FadeOut::create(kCountFadeSeconds),
                                                        engine::CallFunc::create([this, n] { showCount(n - 1); })));
        return;
    }
    _countLabel->setVisible(false);
    _countEffect = playOnce(EFFECT_START, centreX(), centreY(), LAYER_FRONT, 0, 1.0f);
    // pollAnimations drops the label when the start effect ends; with no effect that moment never
    // comes, so it goes here.
    if (!_countEffect) BitMapLabelRemoveChild(_countLabel);
}

// ---------------------------------------------------------------- time

void BattledefActionBaseScene::drawTimeGauge() {
    GameSprite* base = GameSprite::createWithSpriteFrameName(kGaugeBase);
    GameSprite* fill = GameSprite::createWithSpriteFrameName(kGaugeFill);
    _timeGauge = ProgressBar::create(kGaugeX, kGaugeY, kFillOffsetX, kFillOffsetY, LAYER_FRONT, kGaugeZ, 100, false,
                                     base, fill);
    _gaugeWidth = fill ? static_cast<int>(fill->getContentSize().width - kGaugeInset) : 0;
}

void BattledefActionBaseScene::drawTimeGaugeVisible(bool visible) {
    if (_timeGauge) _timeGauge->setIsVisible(visible);
}

void BattledefActionBaseScene::startTimeSet(int ms) {
    _timer.timeInit();
    _timer.startTime(ms);
}

void BattledefActionBaseScene::updateTime() {
    if (!_timer.isStartTime()) return;
    _timer.upDateTime();
    if (_timeGauge) _timeGauge->setPercent(_timer.getLastTimePer());
}

int BattledefActionBaseScene::getTime() const { return _timer.getLastTime(); }

// A remaining time of 0 counts only once the timer has started, so a game asking before play
// begins is not told that time is up.
bool BattledefActionBaseScene::isTimeUp() const { return _timer.isStartTime() && _timer.getLastTime() == 0; }

void BattledefActionBaseScene::timeStop() { _timer.stop(); }

// ---------------------------------------------------------------- finish

void BattledefActionBaseScene::drawFinish(bool perfect) {
    if (_finish) return;
    _finish = playOnce(EFFECT_FINISH, centreX(), centreY(), LAYER_FRONT, 0, 1.0f);
    if (perfect) {
        SSAnimeRemoveAnime(_perfect);
        _perfect = playOnce(EFFECT_PERFECT, centreX(), centreY() + kPerfectDrop, LAYER_FRONT, PERFECT_DELAY_FRAMES,
                            1.0f);
    }
}

// ---------------------------------------------------------------- frame

void BattledefActionBaseScene::pollAnimations() {
    // The flag lasts until the next poll, which catches a game that set STATE_GUIDE_WAIT right
    // after guideDraw. It is then cleared so that it can't cut a later guide short.
    if (_guideMissing && _state == STATE_GUIDE_WAIT) sceneStateChange(_stateAfterGuide);
    _guideMissing = false;
    if (_guide && isOncePlayEnded(_guide.get())) {
        SSAnimeRemoveAnime(_guide);
        sceneStateChange(_stateAfterGuide);
    }
    if (_countEffect && isOncePlayEnded(_countEffect.get())) {
        SSAnimeRemoveAnime(_countEffect);
        BitMapLabelRemoveChild(_countLabel);
    }
    if (_finish && isOncePlayEnded(_finish.get())) SSAnimeRemoveAnime(_finish);
    // The perfect effect has no end test of its own: it goes as soon as no finish effect is held,
    // even if it is still playing.
    if (!_finish && _perfect) SSAnimeRemoveAnime(_perfect);
}

// True means the game may take its step this frame. The timer is advanced before the tests, so a
// wait or a fade holds back the game but not its clock.
bool BattledefActionBaseScene::update() {
    updateTime();
    waitUpdate();
    endForceUpdate();
    pollAnimations();
    if (isWait()) return false;
    if (_battleManager && _battleManager->isEventFadeAnim()) return false;
    if (_exit) {
        // This comes after the fade test, so the scene stays until the battle's fade has finished.
        // isPopPending keeps a second pop from being asked for.
        if (!isPopPending()) popScene();
        return false;
    }
    return true;
}

void BattledefActionBaseScene::eventBaseResult(int score) {
    if (_eventUnit) _eventUnit->setDefActionResult(std::max(score, 0));
}

void BattledefActionBaseScene::eventBaseExit() {
    if (_timeGauge) {
        _timeGauge->setIsVisible(false);
        _timeGauge.reset();
    }
    BitMapLabelRemoveChild(_countLabel);
    // Only a dimming this scene started is lifted, and clearing the flag keeps a second call from
    // lifting it again.
    if (_fadedOut && _battleManager) _battleManager->eventFadeIn();
    _fadedOut = false;
    clearLayer(LAYER_FIRST, LAYER_FRONT);
    _exit = true;
}

// Takes the caller's pointer by reference so that it ends up null, which the rest of the scene
// reads as no effect held. The reset comes last because this reference keeps the animation alive
// while the list and the parent let go of it.
void BattledefActionBaseScene::SSAnimeRemoveAnime(RefPtr<SSAnime>& anime) {
    if (!anime) return;
    SSAnimeList::shared()->removeAnime(anime.get());
    anime->removeFromParent();
    anime.reset();
}

void BattledefActionBaseScene::BitMapLabelRemoveChild(RefPtr<BitmapLabelEx>& label) {
    if (!label) return;
    label->stopAllActions();
    label->removeFromParent();
    label.reset();
}

void BattledefActionBaseScene::holdOnce(SSAnime* effect) {
    if (effect) _once.emplace_back(effect);
}

void BattledefActionBaseScene::removeEndedOnce() {
    for (auto it = _once.begin(); it != _once.end();) {
        if (isOncePlayEnded(it->get())) {
            SSAnimeRemoveAnime(*it);
            it = _once.erase(it);
        } else {
            ++it;
        }
    }
}

void BattledefActionBaseScene::removeAllOnce() {
    for (engine::RefPtr<SSAnime>& effect : _once) SSAnimeRemoveAnime(effect);
    _once.clear();
}

// Takes one step per call. The guide wait has no case of its own: the run rests there until
// pollAnimations moves it on to 3.
void BattledefActionBaseScene::runSteps() {
    switch (_state) {
        case 0:
            backDraw();
            onBackDrawn();
            waitSet(STEP_WAIT_FRAMES);
            sceneStateChange(1);
            break;
        case 1:
            if (!isGuideReady()) break;
            guideDraw(getGuideEffect(), GUIDE_Z, 0, getGuideDelay(), 3);
            // Without a guide, guideDraw has already moved the state to 3, and setting the wait
            // regardless would step back from it.
            if (_state == 1) sceneStateChange(STATE_GUIDE_WAIT);
            break;
        case 3:
            onCountStart();
            startCountSet();
            sceneStateChange(4);
            break;
        case 4:
            if (!isStartCount()) sceneStateChange(5);
            break;
        case 5:
            onPlayStart();
            drawTimeGaugeVisible(true);
            startTimeSet(PLAY_TIME_MS);
            sceneStateChange(6);
            break;
        case 6:
            // Nothing in this switch leaves step 6, so the game's own code has to enter
            // STATE_END_WAIT, for instance when isTimeUp turns true.
            gameMain();
            break;
        case STATE_END_WAIT:
            onEndWaiting();
            if (!isGameEndCheck()) break;
            drawFinish(perfectCheck());
            sceneStateChange(8);
            break;
        case 8:
            if (isDrawFinish()) break;
            waitSet(STEP_WAIT_FRAMES);
            sceneStateChange(9);
            break;
        case 9:
            eventExit();
            sceneStateChange(STATE_IDLE);
            break;
        default:
            break;
    }
}
