/*
 * Keeps a changing list of figures that appear, hover and leave, and scores the touches on them.
 * Each frame first polls the list for animations and timers that have ended, then lets the base
 * run its steps, which start the hovering and add new figures. Engine callbacks never add or
 * remove a figure: they note a serial or set a flag, and the next poll acts on it. Serials are
 * used because erasing one figure shifts the others. Touches and time-outs share one leaving
 * routine, which counts a touch at once, and the score is worked out from those counts.
 */
#include "battle/minigame/BattledefActionFairyScene.h"

#include <algorithm>
#include <cmath>

#include "battle/minigame/MinigameAnime.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "rules/GameUtils.h"
#include "ui/CalculateUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr int kRepeat = 0, kOnce = 1;
constexpr int kFigureZ = 10, kTouchZ = 20, kAreaZ = 100;
constexpr int kBaseInterval = 50;
constexpr int kFirstFairies = 4, kFirstDecoys = 2;
constexpr float kFirstMaxDelay = 300, kLaterMaxDelay = 50;
constexpr float kHoverMin = 2.5f, kHoverMax = 3.5f;
constexpr float kMinScale = 0.8f, kMaxScale = 1.2f;
constexpr int kTilt = 20;
constexpr float kTurnedDegrees = 180;

// The rows follow the order of LeaveKind, since leaveWay() takes one off the kind to get the
// index. A new kind needs its row in the same place and a wider clamp there.
const BattledefActionFairyScene::LeaveWay kLeaveWays[] = {
    {BattledefActionFairyScene::EFFECT_LEAVE, false, false, false},         // timed out
    {BattledefActionFairyScene::EFFECT_FAIRY_TOUCHED, true, true, false},   // touched fairy
    {0, false, false, true},                                                // touched decoy
};

// The point is the corner of the square, not its centre. Both squares of a comparison are built
// this way, so only the distance between the two places matters.
engine::Rect placeRect(float x, float y) {
    return engine::Rect(x, y, BattledefActionFairyScene::PLACE_SIZE, BattledefActionFairyScene::PLACE_SIZE);
}

// Centred on the figure, 65 to each side, to match the touch area made in addFairyAt().
engine::Rect touchRect(const DefActionFairyInfo& f) {
    const float half = BattledefActionFairyScene::AREA_SIZE / 2;
    return engine::Rect(f.x - half, f.y - half, BattledefActionFairyScene::AREA_SIZE,
                        BattledefActionFairyScene::AREA_SIZE);
}

}  // namespace

// Serial 0 belongs to no figure in the list, as the numbering starts at 1.
void DefActionFairyInfo::crear() {
    state = APPEARING;
    fairy = false;
    angle = 0;
    x = y = 0;
    scale = 1.0f;
    picture.reset();
    touchArea.reset();
    serial = 0;
    leaveEnded = false;
}

// A value outside the enum is pulled to the nearest kind: 0 counts as timed out, 9 as a touched
// decoy.
const BattledefActionFairyScene::LeaveWay& BattledefActionFairyScene::leaveWay(LeaveKind kind) {
    const int i = std::clamp(static_cast<int>(kind), 1, 3) - 1;
    return kLeaveWays[i];
}

// Each percent takes half a frame off and the cast drops the fraction: 20 gives 40, 25 gives 37. A
// negative parameter lengthens the interval, -20 giving 60, and from 99 up the result is held at
// 1.
int BattledefActionFairyScene::intervalFor(int param) {
    if (param == 0) return kBaseInterval;
    return std::max(1, static_cast<int>(kBaseInterval - kBaseInterval / 100.0 * param));
}

BattledefActionFairyScene::BattledefActionFairyScene() = default;

BattledefActionFairyScene::~BattledefActionFairyScene() {
    // Their timers and shrinking call back into this scene: they stop with it.
    for (DefActionFairyInfo& f : _figures) {
        if (f.picture) f.picture->stopAllActions();
        if (f.touchArea) f.touchArea->stopAllActions();
    }
}

void BattledefActionFairyScene::initialize() {
    BattledefActionBaseScene::initialize();
    // Read once here, so the parameters must be set before; changing them later does not touch the
    // running game.
    _interval = intervalFor(getParam(0));
    _frameCounter = 0;
    _nextTouchTag = FIRST_TOUCH_TAG;
    _fairiesAppeared = _decoysAppeared = 0;
    _fairiesTouched = _decoysTouched = 0;
}

// ---------------------------------------------------------------- figures

Vec2 BattledefActionFairyScene::getFairyRandomPoint() const {
    const int w = getGameCanvasWidth(), h = getGameCanvasHeight();
    for (int i = 0; i < PLACE_TRIES; ++i) {
        const float x = float(GameUtils::getBattleRandom(50, w - 50));
        const float y = float(GameUtils::getBattleRandom(250, h - 50));
        bool free = true;
        for (const DefActionFairyInfo& f : _figures) {
            if (CalculateUtils::RectAndRect(placeRect(x, y), placeRect(f.x, f.y))) {
                free = false;
                break;
            }
        }
        if (free) return Vec2(x, y);
    }
    // This can stand for failure because a drawn x is at least 50.
    return Vec2();
}

bool BattledefActionFairyScene::addFairy(bool fairy, float minDelay, float maxDelay) {
    // Checked before a place is looked for, so a full list uses no random numbers here.
    if (_figures.size() >= static_cast<size_t>(FIGURE_LIMIT)) return false;
    const Vec2 place = getFairyRandomPoint();
    if (place == Vec2()) return false;
    return addFairyAt(fairy, place, minDelay, maxDelay);
}

bool BattledefActionFairyScene::addFairyAt(bool fairy, const Vec2& place, float minDelay, float maxDelay) {
    if (_figures.size() >= static_cast<size_t>(FIGURE_LIMIT)) return false;
    DefActionFairyInfo f;
    f.crear();
    f.serial = _nextSerial++;
    f.fairy = fairy;
    f.x = place.x;
    f.y = place.y;
    f.angle = float(GameUtils::getBattleRandom(-kTilt, kTilt));
    // Brings the tilt into 0 to 360: -15 becomes 345, while 15 stays.
    if (f.angle < 0) f.angle += 360;
    f.scale = GameUtils::getBattleRandomForFloat(kMinScale, kMaxScale);
    const int delay = static_cast<int>(GameUtils::getBattleRandomForFloat(minDelay, maxDelay));
    f.picture = GameUtils::createEffectSpriteStudioID(fairy ? EFFECT_FAIRY_APPEAR : EFFECT_DECOY_APPEAR, f.x, f.y,
                                                      LAYER_GAME, kFigureZ, kOnce, delay, f.scale, "");
    // Counted when added, not when it can first be touched, so a fairy still appearing already
    // weighs on the score.
    if (fairy) ++_fairiesAppeared;
    else ++_decoysAppeared;
    // Without its appearing picture the figure has appeared at once.
    if (!f.picture) f.state = DefActionFairyInfo::APPEARED;
    const float half = AREA_SIZE / 2;
    f.touchArea = GraphicUtils::fillRect(LAYER_GAME, f.x - half, f.y - half, AREA_SIZE, AREA_SIZE,
                                         engine::Color3B(255, 255, 255), kAreaZ, 0);
    if (f.touchArea) f.touchArea->setTag(_nextTouchTag);
    // Stays at LAST_TOUCH_TAG from the hundredth figure on, so tags can repeat; the serial is what
    // tells figures apart.
    if (_nextTouchTag < LAST_TOUCH_TAG) ++_nextTouchTag;
    _figures.push_back(f);
    return true;
}

// Refused figures are not made up for, so the game may start with fewer than six.
void BattledefActionFairyScene::initFairyEntry() {
    for (int i = 0; i < kFirstFairies; ++i) addFairy(true, 0, kFirstMaxDelay);
    for (int i = 0; i < kFirstDecoys; ++i) addFairy(false, 0, kFirstMaxDelay);
}

// The pointer holds only until _figures next gains or loses an element, so it must not be kept
// across frames.
DefActionFairyInfo* BattledefActionFairyScene::find(int serial) {
    for (DefActionFairyInfo& f : _figures)
        if (f.serial == serial) return &f;
    return nullptr;
}

// Hovering is the one state in which a figure can be touched or time out.
void BattledefActionFairyScene::startHovering(DefActionFairyInfo& f) {
    f.state = DefActionFairyInfo::HOVERING;
    SSAnimeRemoveAnime(f.picture);
    f.picture = GameUtils::createEffectSpriteStudioID(f.fairy ? EFFECT_FAIRY_HOVER : EFFECT_DECOY_HOVER, f.x, f.y,
                                                      LAYER_GAME, kFigureZ, kRepeat, 0, f.scale, "");
    if (f.picture) f.picture->setRotation(f.angle);
    const float seconds = GameUtils::getBattleRandomForFloat(kHoverMin, kHoverMax);
    // The timer runs on the invisible touch area, which stays with the
    // figure until it is deleted; the leaving itself waits for the frame.
    const int serial = f.serial;
    engine::Node* timer = f.touchArea ? static_cast<engine::Node*>(f.touchArea.get()) : f.picture.get();
    // With no node to run a timer on, the figure times out at the next poll instead of hovering
    // without end.
    if (!timer) {
        _timedOut.push_back(serial);
        return;
    }
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                              engine::CallFunc::create([this, serial] { _timedOut.push_back(serial); })));
}

// Also runs while the finish waits for the game to end, so figures that appear late still hover
// and leave, which empties the list.
void BattledefActionFairyScene::fairyPlay() {
    for (DefActionFairyInfo& f : _figures)
        if (f.state == DefActionFairyInfo::APPEARED) startHovering(f);
    if (getTime() <= NO_NEW_FIGURES_MS) return;
    // The counter has to pass the interval: with 50, the 51st call adds a figure. It starts again
    // even if addFairy() refuses, and the percentage is drawn either way.
    if (++_frameCounter > _interval) {
        _frameCounter = 0;
        addFairy(GameUtils::judgeBattlePercent(FAIRY_PERCENT), 0, kLaterMaxDelay);
    }
}

// Stopping the actions first also stops the hover timer. The touch is counted here, so a figure
// must come in only once; both callers check that it is still hovering.
void BattledefActionFairyScene::delFairyAnim(DefActionFairyInfo& f, LeaveKind kind) {
    if (f.picture) f.picture->stopAllActions();
    if (f.touchArea) f.touchArea->stopAllActions();
    f.state = DefActionFairyInfo::LEAVING;
    const LeaveWay& way = leaveWay(kind);
    if (way.countsFairy) ++_fairiesTouched;
    if (way.countsDecoy) ++_decoysTouched;
    if (way.effect == 0) {
        if (!f.picture) {
            f.leaveEnded = true;
            return;
        }
        const int serial = f.serial;
        f.picture->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::RotateTo::create(DECOY_LEAVE_SECONDS, kTurnedDegrees),
                                  engine::ScaleTo::create(DECOY_LEAVE_SECONDS, 0)),
            engine::CallFunc::create([this, serial] {
                // Looked up again by serial, since the array may have shifted or the figure gone
                // during the shrinking.
                if (DefActionFairyInfo* left = find(serial)) left->leaveEnded = true;
            })));
        return;
    }
    SSAnimeRemoveAnime(f.picture);
    f.picture = GameUtils::createEffectSpriteStudioID(way.effect, f.x, f.y, LAYER_GAME, kFigureZ, kOnce, 0, f.scale, "");
    if (f.picture && way.tilted) f.picture->setRotation(f.angle);
    // With no animation whose end could be polled, the figure is marked as done for the next poll.
    if (!f.picture) f.leaveEnded = true;
}

// An unknown serial is ignored. Erasing makes pointers and iterators into _figures unusable, so
// callers hold serials.
void BattledefActionFairyScene::delFairy(int serial) {
    auto it = std::find_if(_figures.begin(), _figures.end(),
                           [serial](const DefActionFairyInfo& f) { return f.serial == serial; });
    if (it == _figures.end()) return;
    if (it->picture) it->picture->stopAllActions();
    SSAnimeRemoveAnime(it->picture);
    if (it->touchArea) {
        it->touchArea->stopAllActions();
        it->touchArea->removeFromParent();
    }
    _figures.erase(it);
}

void BattledefActionFairyScene::pollFigures() {
    std::vector<int> timedOut;
    // Swapping empties the shared list, so each time-out is handled once.
    timedOut.swap(_timedOut);
    for (int serial : timedOut) {
        DefActionFairyInfo* f = find(serial);
        // A touch may have come after the timer fired: the figure is then already leaving, and the
        // touch stands.
        if (f && f->state == DefActionFairyInfo::HOVERING) delFairyAnim(*f, TIMED_OUT);
    }
    // Collected first, because erasing inside the loop would break its iteration.
    std::vector<int> gone;
    for (DefActionFairyInfo& f : _figures) {
        if (f.state == DefActionFairyInfo::APPEARING && isOncePlayEnded(f.picture.get())) {
            SSAnimeRemoveAnime(f.picture);
            f.state = DefActionFairyInfo::APPEARED;
        } else if (f.state == DefActionFairyInfo::LEAVING &&
                   // A decoy's picture repeats: its shrinking says when it is over.
                   (f.leaveEnded || isOncePlayEnded(f.picture.get()))) {
            gone.push_back(f.serial);
        }
    }
    for (int serial : gone) delFairy(serial);
    removeEndedOnce();
}

// ---------------------------------------------------------------- touches

void BattledefActionFairyScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    BattledefActionBaseScene::onTouchEnded(touch, event);
    if (touch) touchAt(touch->getLocationInView());
}

void BattledefActionFairyScene::touchAt(const Vec2& ui) {
    if (getSceneState() != 6) return;
    const Vec2 at(ui.x + getScreenStartX(), ui.y);
    if (SSAnime* effect =
            GameUtils::createEffectSpriteStudioID(EFFECT_TOUCH, at.x, at.y, LAYER_GAME, kTouchZ, kOnce, 0, 1.0f, ""))
        holdOnce(effect);
    // One touch takes one figure, the earliest added. Places can be little more than 100 apart
    // while touch areas are 130 wide: with figures at x 200 and 310 on one height, a touch at x
    // 255 lies in both.
    for (DefActionFairyInfo& f : _figures) {
        if (f.state != DefActionFairyInfo::HOVERING || !touchRect(f).containsPoint(at)) continue;
        delFairyAnim(f, f.fairy ? TOUCHED_FAIRY : TOUCHED_DECOY);
        return;
    }
}

// ---------------------------------------------------------------- play

void BattledefActionFairyScene::backDraw() {
    _background = GameUtils::createEffectSpriteStudioID(EFFECT_BACKGROUND, getGameCanvasWidth() / 2.0f,
                                                        getGameCanvasHeight() / 2.0f, LAYER_BACK, 0, kRepeat, 0,
                                                        1.0f, "");
}

// Only the timer ends play; touching every figure on the screen does not.
void BattledefActionFairyScene::gameMain() {
    if (isTimeUp()) {
        timeStop();
        sceneStateChange(STATE_END_WAIT);
        return;
    }
    fairyPlay();
}

// A fairy that left untouched, or never got to hover before a forced end, spoils the perfect run.
bool BattledefActionFairyScene::perfectCheck() const {
    // Nothing appeared is no perfect run.
    return _fairiesAppeared > 0 && _fairiesTouched == _fairiesAppeared && _decoysTouched == 0;
}

int BattledefActionFairyScene::eventResult() const {
    if (_fairiesAppeared <= 0) return 0;
    // Each touched decoy cancels one touched fairy: with 7 fairies appeared, 5 touched and 1
    // decoy, 4 * 100 / 7 gives 57. More decoys than fairies would go below zero and is held at 0.
    return std::max(0, (_fairiesTouched - _decoysTouched) * 100 / _fairiesAppeared);
}

void BattledefActionFairyScene::eventExit() {
    eventBaseResult(eventResult());
    SSAnimeRemoveAnime(_background);
    // A forced end leaves figures on the screen: they go with the game.
    while (!_figures.empty()) delFairy(_figures.back().serial);
    // Serials left here belong to figures that have just been deleted.
    _timedOut.clear();
    removeAllOnce();
    eventBaseExit();
}

// ---------------------------------------------------------------- frame

void BattledefActionFairyScene::updateEvent() {
    // Polled before update() is asked, so endings are noted even in a frame the game may not run,
    // and the steps see the list up to date.
    pollFigures();
    if (update()) runSteps();
}
