/*
 * Runs a gauge game in which a steady drain pulls a power value down and taps push it up, with the
 * power left at the end turned into a whole percentage. Both forces pass through powerInc, which
 * keeps the value in range and has updatePower redraw the gauge at once. backDraw creates the
 * pictures, gameMain drains and watches the clock, and eventExit hands over the result before
 * clearing up.
 */
#include "battle/minigame/BattledefActionPowerScene.h"

#include <algorithm>
#include <cmath>

#include "battle/minigame/MinigameAnime.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr int kRepeat = 0, kOnce = 1;
constexpr float kUpperY = 400, kPromptDrop = 265, kFrameY = 595, kLowerY = 590;
constexpr float kIndicatorScale = 1.2f;
constexpr char kFrameImage[] = "battle_compete_gauge.png";

SSAnime* repeating(int id, float x, float y, int layer, int z, float scale = 1.0f) {
    return GameUtils::createEffectSpriteStudioID(id, x, y, layer, z, kRepeat, 0, scale, "");
}

}  // namespace

BattledefActionPowerScene::BattledefActionPowerScene() { setMySceneID(SCENE_ID); }
BattledefActionPowerScene::~BattledefActionPowerScene() = default;

void BattledefActionPowerScene::initialize() {
    BattledefActionBaseScene::initialize();
    _w = getGameCanvasWidth();
    _h = getGameCanvasHeight();
    _power = POWER_START;
    _drainInterval = DRAIN_INTERVAL;
    _drainAmount = DRAIN_AMOUNT;
    const int p = getParam(0);
    // The parameter is a percentage on top of the base drain, cut to a whole number: 50 gives 30 +
    // 0.3 * 50 = 45.
    if (p != 0) _drainAmount = static_cast<int>(DRAIN_AMOUNT + DRAIN_AMOUNT / 100.0 * p);
}

void BattledefActionPowerScene::backDraw() {
    const float cx = _w / 2.0f;
    _background = repeating(EFFECT_BACKGROUND, cx, _h / 2.0f, LAYER_BACK, 0);
    _upper = repeating(EFFECT_UPPER, cx, kUpperY, LAYER_BACK, 10);
    _prompt = repeating(EFFECT_PROMPT, cx, _h / 2.0f + kPromptDrop, LAYER_GAME, 31);
    _frame = GraphicUtils::drawGameImage(kFrameImage, LAYER_GAME, true, cx, kFrameY, 25);
    // Both parts and the indicator are created at 0, 0 because updatePower, called from
    // onBackDrawn, gives them their real places.
    _left = repeating(EFFECT_LEFT, 0, 0, LAYER_GAME, 20);
    _right = repeating(EFFECT_RIGHT, 0, 0, LAYER_GAME, 20);
    for (SSAnime* part : {_left.get(), _right.get()})
        if (part) part->setScaleY(1.0f);
    _lower = repeating(EFFECT_LOWER, cx, kLowerY, LAYER_GAME, 10);
    _indicator = repeating(EFFECT_INDICATOR, 0, 0, LAYER_GAME, 30, kIndicatorScale);
}

void BattledefActionPowerScene::updatePower() {
    // Integer division cuts the share to whole percents, so the gauge moves in steps of a
    // hundredth: 5045 * 100 / 10000 is 50, which gives 0.5.
    const float a = static_cast<float>(static_cast<int>(_power) * 100 / static_cast<int>(POWER_MAX)) / 100.0f;
    const int b = (_w - GAUGE_WIDTH) / 2;
    // The border between the two parts moves left as the power grows. On a canvas 640 wide b is
    // 15, so half power puts it at 15 + 0.5 * 610 = 320.
    const int c = static_cast<int>(b + (1 - a) * GAUGE_WIDTH);
    if (_left) {
        _left->setScaleX(a);
        _left->setPositionUI(c, PART_Y);
    }
    if (_right) {
        _right->setScaleX(1 - a);
        _right->setPositionUI(b, PART_Y);
    }
    // The indicator stands at the gauge frame's height, placed straight in
    // the engine's bottom-left space.
    if (_indicator) _indicator->setPosition(Vec2(c, _h - INDICATOR_Y));
}

void BattledefActionPowerScene::powerInc(float n) {
    // The value is held between 0 and POWER_MAX, so taps on a full gauge are lost and a drain of
    // 30 from 20 stops at 0.
    _power = std::min(_power + n, POWER_MAX);
    if (_power < 0) _power = 0;
    updatePower();
}

void BattledefActionPowerScene::powerPlay() {
    // The counter must exceed the interval, so with an interval of 5 the drain falls on every
    // sixth call.
    if (++_drainCounter > _drainInterval) {
        powerInc(static_cast<float>(-_drainAmount));
        _drainCounter = 0;
    }
}

void BattledefActionPowerScene::gameMain() {
    powerPlay();
    if (isTimeUp()) {
        timeStop();
        sceneStateChange(STATE_END_WAIT);
    }
}

void BattledefActionPowerScene::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    BattledefActionBaseScene::onTouchesEnded(touches, event);
    std::vector<Vec2> points;
    for (engine::Touch* touch : touches)
        if (touch) points.push_back(touch->getLocationInView());
    tapsAt(points);
}

void BattledefActionPowerScene::tapsAt(const std::vector<Vec2>& points) {
    if (getSceneState() != 6) return;
    // An event counts for at most TAPS_PER_EVENT taps: three fingers lifted together still add
    // only 2 * 45 = 90.
    const size_t taken = std::min(points.size(), static_cast<size_t>(TAPS_PER_EVENT));
    for (size_t i = 0; i < taken; ++i) {
        const Vec2 at(points[i].x + getScreenStartX(), points[i].y);
        if (SSAnime* tap = GameUtils::createEffectSpriteStudioID(EFFECT_TAP, at.x, at.y, LAYER_GAME, 50, kOnce, 0, 1.0f,
                                                                 ""))
            holdOnce(tap);
        powerInc(TAP_POWER);
    }
}

int BattledefActionPowerScene::eventResult() const {
    return static_cast<int>(std::trunc(_power * 100.0 / POWER_MAX));
}

void BattledefActionPowerScene::eventExit() {
    eventBaseResult(eventResult());
    // The loop goes over pointers so that each call works on the member itself and not on a copy
    // of the reference.
    for (RefPtr<SSAnime>* anime : {&_background, &_upper, &_indicator, &_left, &_right, &_lower, &_prompt})
        SSAnimeRemoveAnime(*anime);
    removeAllOnce();
    // The frame goes with the layers.
    _frame.reset();
    eventBaseExit();
}

void BattledefActionPowerScene::updateEvent() {
    removeEndedOnce();
    if (update()) runSteps();
}
