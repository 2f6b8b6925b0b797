/*
 * Drops lightning bolts at intervals while the player drags an object out of their way, counting
 * how often it is struck. Each bolt is an animated picture whose action sequence calls arm when it
 * becomes dangerous and spend when it is over, finding its record by serial number. hitCheck tests
 * the armed copies in _hits against the object's place, and a running damage effect blocks further
 * hits. Finished pictures wait in _spent until pollOnce removes them at the start of the next
 * updateEvent.
 */
#include "battle/minigame/BattledefActionThunderScene.h"

#include <algorithm>
#include <cmath>

#include "battle/minigame/MinigameAnime.h"
#include "common/CommonUtils.h"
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
constexpr int kBackZ = 0, kObjectZ = 10, kDamageZ = 20, kBoltZ = 30;
constexpr int kBaseInterval = 50;
constexpr float kBackX = 440, kBackY = 240;  // in the engine's bottom-left space
constexpr float kBackLeftDegrees = 348, kBackRightDegrees = 12;
// Starts are drawn from a narrower span than targets, so most bolts fall at a slant and can reach
// nearer the sides than where they begin.
constexpr int kStartMin = 80, kStartMax = 560, kTargetMin = 20, kTargetMax = 620;
constexpr float kMinF = 0.8f, kMaxF = 1.0f;
constexpr float kGrown = 0.8f, kLong = 1.8f;

// The object may be dragged from the first wave to the end of the play.
bool dragState(int state) { return state >= 5 && state <= BattledefActionBaseScene::STATE_END_WAIT; }

}  // namespace

// Brings a record back to an unarmed, empty state. startY stays 0 for every bolt thunderAdd makes,
// which is the top edge in UI coordinates.
void DefActionThunderHit::crear() {
    armed = false;
    startX = startY = endX = endY = 0;
    picture.reset();
    serial = 0;
}

int BattledefActionThunderScene::intervalFor(int param) {
    if (param == 0) return kBaseInterval;
    // The parameter shortens the wait by that many percent: 50 gives 50 - 0.5 * 50 = 25. The floor
    // of 1 holds for 100 and above.
    return std::max(1, static_cast<int>(kBaseInterval - kBaseInterval / 100.0 * param));
}

int BattledefActionThunderScene::boltRotation(float startX, float targetX) {
    // The angle is taken over the full height of the screen, matching the start and end that
    // thunderAdd stores for the hit test.
    const float a = CommonUtils::getAngleBetweenTwoPoint(Vec2(startX, 0), Vec2(targetX, float(getScreenHeight())));
    return static_cast<int>(a + 270) % 360;
}

Vec2 BattledefActionThunderScene::dragPlace(const Vec2& ui) {
    const float sh = float(getScreenHeight());
    // The vertical limits are heights above the bottom edge, turned into UI coordinates that grow
    // downwards. std::clamp needs ordered bounds, so MIN_X must not exceed MAX_X, nor BAND_BOTTOM
    // exceed BAND_TOP.
    return Vec2(std::clamp(ui.x + float(getScreenStartX()), MIN_X, MAX_X),
                std::clamp(ui.y, sh - BAND_TOP, sh - BAND_BOTTOM));
}

BattledefActionThunderScene::BattledefActionThunderScene() = default;

BattledefActionThunderScene::~BattledefActionThunderScene() {
    // The bolts' phases call back into this scene: they stop with it.
    for (DefActionThunderHit& bolt : _bolts)
        if (bolt.picture) bolt.picture->stopAllActions();
}

void BattledefActionThunderScene::initialize() {
    BattledefActionBaseScene::initialize();
    _interval = intervalFor(getParam(0));
    _frameCounter = 0;
    _hitCount = 0;
    _held = false;
    _damageRunning = false;
    _objectAt = Vec2(getGameCanvasWidth() / 2.0f, OBJECT_START_Y);
}

// ---------------------------------------------------------------- set-up

void BattledefActionThunderScene::backDraw() {
    const float w = float(getGameCanvasWidth());
    _backLeft = GameUtils::createEffectSpriteStudioID(EFFECT_BACKGROUND, 0, 0, LAYER_BACK, kBackZ, kRepeat, 0, 1.0f,
                                                      "left");
    if (_backLeft) {
        _backLeft->setPosition(Vec2(kBackX, kBackY));
        _backLeft->setRotation(kBackLeftDegrees);
    }
    _backRight = GameUtils::createEffectSpriteStudioID(EFFECT_BACKGROUND, 0, 0, LAYER_BACK, kBackZ, kRepeat, 0, 1.0f,
                                                       "right");
    if (_backRight) {
        // The right half mirrors the left: same distance from its own edge, opposite tilt (12 is
        // 360 - 348) and a negated horizontal scale.
        _backRight->setPosition(Vec2(w - kBackX, kBackY));
        _backRight->setRotation(kBackRightDegrees);
        _backRight->setScaleX(-_backRight->getScaleX());
    }
}

void BattledefActionThunderScene::playerDraw() {
    _objectAt = Vec2(getGameCanvasWidth() / 2.0f, OBJECT_START_Y);
    _object = GameUtils::createEffectSpriteStudioID(EFFECT_OBJECT, _objectAt.x, _objectAt.y, LAYER_GAME, kObjectZ,
                                                    kRepeat, 0, 1.0f, "");
    // The rectangle is placed by its corner, so half the size is taken off to centre it on the
    // object.
    _touchArea = GraphicUtils::fillRect(LAYER_GAME, _objectAt.x - AREA_SIZE / 2, _objectAt.y - AREA_SIZE / 2,
                                        AREA_SIZE, AREA_SIZE, engine::Color3B(255, 255, 255), kObjectZ, 0);
    if (_touchArea) _touchArea->setTag(OBJECT_TAG);
}

void BattledefActionThunderScene::placeObject(const Vec2& at) {
    // The shift has to be worked out before _objectAt is overwritten, because the touch area is
    // moved by the difference.
    const Vec2 moved(at.x - _objectAt.x, at.y - _objectAt.y);
    _objectAt = at;
    if (_object) _object->setPositionUI(at);
    if (_damage) _damage->setPositionUI(at);
    // The area is a sprite whose corner was placed: it moves by as much.
    if (_touchArea) {
        const Vec2 p = _touchArea->getPosition();
        // UI y grows downwards and the sprite's y upwards, hence the minus: going from 700 to 690
        // raises the area by 10.
        _touchArea->setPosition(Vec2(p.x + moved.x, p.y - moved.y));
    }
}

// ---------------------------------------------------------------- dragging

bool BattledefActionThunderScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool taken = BattledefActionBaseScene::onTouchBegan(touch, event);
    if (touch) dragBegan(touch->getLocationInView());
    return taken;
}

void BattledefActionThunderScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    BattledefActionBaseScene::onTouchMoved(touch, event);
    if (touch) dragMoved(touch->getLocationInView());
}

void BattledefActionThunderScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    BattledefActionBaseScene::onTouchEnded2(touch, event);
    dragEnded();
}

void BattledefActionThunderScene::dragBegan(const Vec2& ui) {
    if (!dragState(getSceneState())) return;
    const Vec2 at(ui.x + getScreenStartX(), ui.y);
    // Built from _objectAt on each touch, so it follows the object wherever it was dragged.
    const engine::Rect area(_objectAt.x - AREA_SIZE / 2, _objectAt.y - AREA_SIZE / 2, AREA_SIZE, AREA_SIZE);
    // The invisible area is what is touched, with or without the picture.
    _held = (_touchArea || _object) && area.containsPoint(at);
}

void BattledefActionThunderScene::dragMoved(const Vec2& ui) {
    if (!_held || !dragState(getSceneState())) return;
    // The object's centre goes to the finger itself, within the limits of dragPlace, without
    // keeping the offset at which it was grabbed.
    placeObject(dragPlace(ui));
}

void BattledefActionThunderScene::dragEnded() { _held = false; }

// ---------------------------------------------------------------- bolts

SSAnime* BattledefActionThunderScene::thunderAdd(float startX, float targetX, float f) {
    SSAnime* picture =
        GameUtils::createEffectSpriteStudioID(EFFECT_BOLT, startX, 0, LAYER_GAME, kBoltZ, kRepeat, 0, 1.0f, "");
    // Without a picture there is no action to arm or end the bolt, so no record is made.
    if (!picture) return nullptr;
    DefActionThunderHit bolt;
    bolt.crear();
    bolt.serial = _nextSerial++;
    bolt.startX = startX;
    bolt.endX = targetX;
    bolt.endY = float(getScreenHeight());
    bolt.picture = picture;
    // Zero height hides the bolt at first, and the sequence below stretches it from there.
    picture->setScale(1, 0);
    picture->setRotation(float(boltRotation(startX, targetX)));
    _bolts.push_back(bolt);
    // The callbacks carry the serial and not a pointer, since records in _bolts move when the
    // vector grows or an earlier one is erased.
    const int serial = bolt.serial;
    // The bolt grows to 0.8, is armed, stretches to 1.8, then narrows to nothing. The steps add up
    // to 1.5 * f, and it can hit during the last f of them: with f = 0.8 it lasts 1.2 and is armed
    // from 0.4.
    picture->runAction(engine::Sequence::create(
        engine::ScaleTo::create(f * 0.5f, 1, kGrown), engine::CallFunc::create([this, serial] { arm(serial); }),
        engine::ScaleTo::create(f * 0.5f, 1, kLong), engine::ScaleTo::create(f * 0.25f, 0.5f, kLong),
        engine::ScaleTo::create(f * 0.25f, 0, kLong), engine::CallFunc::create([this, serial] { spend(serial); })));
    return picture;
}

void BattledefActionThunderScene::arm(int serial) {
    for (DefActionThunderHit& bolt : _bolts) {
        if (bolt.serial != serial) continue;
        bolt.armed = true;
        // The copy shares the picture with the record in _bolts, so isHit reads the scale as it is
        // at that moment.
        _hits.push_back(bolt);
        return;
    }
}

void BattledefActionThunderScene::spend(int serial) {
    // Out of the arrays at once, so it can hit no more; its picture goes
    // on the next frame, outside its own action.
    auto same = [serial](const DefActionThunderHit& b) { return b.serial == serial; };
    _hits.erase(std::remove_if(_hits.begin(), _hits.end(), same), _hits.end());
    auto it = std::find_if(_bolts.begin(), _bolts.end(), same);
    if (it == _bolts.end()) return;
    if (it->picture) _spent.push_back(it->picture);
    _bolts.erase(it);
}

bool BattledefActionThunderScene::isHit(const DefActionThunderHit& bolt) const {
    if (!bolt.armed || !bolt.picture) return false;
    const Vec2 start(bolt.startX, bolt.startY);
    // The stored line spans the whole screen, so the picture's current scale limits how far down
    // the bolt counts. An object farther from the start than this has not been reached yet.
    const int reach = static_cast<int>(bolt.picture->getScaleY() * REACH_PER_SCALE);
    if (!(CalculateUtils::sqrt(_objectAt, start) < float(reach))) return false;
    return CalculateUtils::RectAndLine(_objectAt, HIT_SIZE, HIT_SIZE, start, Vec2(bolt.endX, bolt.endY));
}

void BattledefActionThunderScene::hitCheck() {
    // The object cannot be struck again until the damage effect is over. A bolt that has hit stays
    // in _hits and may count once more if it is still armed by then.
    if (_damageRunning) return;
    for (const DefActionThunderHit& bolt : _hits) {
        if (!isHit(bolt)) continue;
        ++_hitCount;
        MyDamegeDraw();
        return;  // the damage now running lets no other bolt hit
    }
}

void BattledefActionThunderScene::MyDamegeDraw() {
    if (_damage) return;
    // Set before the picture is created, and taken back below if that fails, so a missing effect
    // cannot block later hits for good.
    _damageRunning = true;
    _damage = GameUtils::createEffectSpriteStudioID(EFFECT_DAMAGE, _objectAt.x, _objectAt.y, LAYER_GAME, kDamageZ,
                                                    kOnce, 0, 1.0f, "");
    // Without its picture the damage is over with the frame.
    if (!_damage) _damageRunning = false;
}

void BattledefActionThunderScene::thunderPlay() {
    // The counter has to pass the interval, so the unshortened 50 gives a bolt on every 51st call.
    if (++_frameCounter > _interval) {
        _frameCounter = 0;
        float startX = float(GameUtils::getBattleRandom(kStartMin, kStartMax));
        float targetX = float(GameUtils::getBattleRandom(kTargetMin, kTargetMax));
        // An aimed bolt replaces both positions with the object's, so it falls straight down on
        // where the object is now. The two draws above happen either way.
        if (GameUtils::judgeBattlePercent(AIMED_PERCENT)) startX = targetX = _objectAt.x;
        thunderAdd(startX, targetX, GameUtils::getBattleRandomForFloat(kMinF, kMaxF));
    }
    // Hits are tested before the clock, so one in the last frame still counts.
    hitCheck();
    if (isTimeUp()) {
        timeStop();
        sceneStateChange(STATE_END_WAIT);
    }
}

void BattledefActionThunderScene::gameMain() { thunderPlay(); }

void BattledefActionThunderScene::eventExit() {
    eventBaseResult(eventResult());
    SSAnimeRemoveAnime(_backLeft);
    SSAnimeRemoveAnime(_backRight);
    SSAnimeRemoveAnime(_object);
    SSAnimeRemoveAnime(_damage);
    _damageRunning = false;
    if (_touchArea) _touchArea->removeFromParent();
    _touchArea.reset();
    for (DefActionThunderHit& bolt : _bolts) {
        // The actions are stopped before the lists are cleared, so no arm or spend call arrives
        // for a bolt that is gone.
        if (bolt.picture) bolt.picture->stopAllActions();
        SSAnimeRemoveAnime(bolt.picture);
    }
    _bolts.clear();
    // These copies hold references to the same pictures, which are let go only here.
    _hits.clear();
    for (RefPtr<SSAnime>& picture : _spent) SSAnimeRemoveAnime(picture);
    _spent.clear();
    removeAllOnce();
    eventBaseExit();
}

// ---------------------------------------------------------------- frame

void BattledefActionThunderScene::pollOnce() {
    std::vector<RefPtr<SSAnime>> spent;
    // The member is emptied first, so pictures spent from now on wait for the next call.
    spent.swap(_spent);
    for (RefPtr<SSAnime>& picture : spent) SSAnimeRemoveAnime(picture);
    if (_damage && isOncePlayEnded(_damage.get())) SSAnimeRemoveAnime(_damage);
    // Runs before the frame's steps, so the object can be struck again in the very frame its
    // damage effect is removed.
    if (!_damage) _damageRunning = false;
    removeEndedOnce();
}

void BattledefActionThunderScene::updateEvent() {
    pollOnce();
    if (update()) runSteps();
}
