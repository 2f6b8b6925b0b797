/*
 * Sends snakes across the screen on timed paths and lets the player cut them with short straight
 * slashes. A swipe fixes one slash line, which snakePlay tests against the body line of each
 * living snake for a few frames. Snakes leave through delSnake whether they are cut, arrive or are
 * cleared at the end; only a cut raises the score. Path actions merely note an arrival in
 * _arrived, and pollOnce does the removal at the start of the next updateEvent.
 */
#include "battle/minigame/BattledefActionSnakeScene.h"

#include <algorithm>
#include <cmath>

#include "battle/minigame/MinigameAnime.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "rules/GameUtils.h"
#include "ui/CalculateUtils.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr int kRepeat = 0, kOnce = 1;
constexpr int kSnakeZ = 10, kSlashZ = 20;
// Added beyond each edge, so that paths begin and end out of sight.
constexpr int kOut = 210;  // how far outside the screen the snakes come and go
// The share of an edge a region covers is larger for targets than for starts, so the ends of the
// paths spread wider than their beginnings.
constexpr float kStartF = 0.5f, kTargetF = 0.7f;
constexpr float kSlashScaleX = 0.5f;
constexpr double kRadians = 3.14159265358979323846 / 180.0;

// The bounds of the entry regions, each a term of the screen's edges.
enum Term { L, T, R, B, OUT, RF, BF, R_RF, B_BF };
// A region is a rectangle from which a point is drawn; a pair with equal bounds fixes that
// coordinate to one line beyond an edge.
struct Region {
    Term x0, x1, y0, y1;
};
// Regions 1 to 8; index 0 is the corner taken for any other number.
const Region kRegions[9] = {
    {L, OUT, T, OUT},  {L, RF, T, OUT},   {L, OUT, T, BF},    {R_RF, R, T, OUT}, {R, R, T, BF},
    {L, OUT, B_BF, B}, {L, RF, B, B},     {R, R, B_BF, B},    {R_RF, R, B, B},
};

// Each of the eight regions appears once, which brings two snakes from every corner.
const int kFirstWave[BattledefActionSnakeScene::FIRST_WAVE] = {1, 3, 6, 8, 2, 4, 5, 7};

}  // namespace

// Regions pair up by corner: 1 and 2 top left, 3 and 4 top right, 5 and 6 bottom left, 7 and 8
// bottom right. Each start maps to the pair diagonally opposite, and the coin picks one of the
// two: start 3 gives 5 for coin 0 and 6 otherwise. An unknown start yields 0 or -1, which
// getSnakeEntryPoint turns into the corner at index 0.
int BattledefActionSnakeScene::targetRegion(int start, int coin) {
    int target = 0;
    switch (start) {
        case 1: case 2: target = 8; break;
        case 3: case 4: target = 6; break;
        case 5: case 6: target = 4; break;
        case 7: case 8: target = 2; break;
        default: target = 0; break;
    }
    return coin == 0 ? target - 1 : target;
}

void BattledefActionSnakeScene::hitLine(const Vec2& p, float rotation, Vec2& a, Vec2& b) {
    // Rotation 0 means a body standing upright, hence the quarter turn. Rotation 90 gives e = 0,
    // so the line runs level from p.x + 160 to p.x - 160.
    const int e = static_cast<int>(rotation + 270) % 360;
    const double r1 = e * kRadians, r2 = (e + 180) * kRadians;
    a = Vec2(p.x + float(HIT_HALF * std::cos(r1)), p.y + float(HIT_HALF * std::sin(r1)));
    b = Vec2(p.x + float(HIT_HALF * std::cos(r2)), p.y + float(HIT_HALF * std::sin(r2)));
}

BattledefActionSnakeScene::BattledefActionSnakeScene() { setMySceneID(SCENE_ID); }

BattledefActionSnakeScene::~BattledefActionSnakeScene() {
    // Their paths call back into this scene: they stop with it.
    for (RefPtr<SSAnime>& snake : _snakes) snake->stopAllActions();
}

void BattledefActionSnakeScene::initialize() {
    BattledefActionBaseScene::initialize();
    _swipeStart = Vec2();
    _slashFrames = 0;
    _slashAllowed = true;
    _spawned = 0;
    _cut = 0;
}

// ---------------------------------------------------------------- paths

Vec2 BattledefActionSnakeScene::getSnakeEntryPoint(int region, float f) const {
    const int sx = getScreenStartX(), sy = getScreenStartY();
    const int sw = getScreenWidth(), sh = getScreenHeight();
    const int l = sx - kOut, t = sy - kOut, r = sw + kOut, b = sh + kOut;
    // Turns a symbolic bound into a coordinate. With a screen 640 wide starting at 0, r is 850, so
    // for f = 0.5 RF is 425 and R_RF is 850 - 425 = 425: regions 1 and 3 meet in the middle of the
    // top edge.
    auto value = [&](Term term) {
        switch (term) {
            case L: return l;
            case T: return t;
            case R: return r;
            case B: return b;
            case OUT: return -kOut;
            case RF: return static_cast<int>(r * f);
            case BF: return static_cast<int>(b * f);
            case R_RF: return r - static_cast<int>(r * f);
            case B_BF: return b - static_cast<int>(b * f);
        }
        return 0;
    };
    const Region& row = kRegions[region >= 1 && region <= 8 ? region : 0];
    const int x = GameUtils::getBattleRandom(value(row.x0), value(row.x1));
    const int y = GameUtils::getBattleRandom(value(row.y0), value(row.y1));
    return Vec2(float(x), float(y));
}

void BattledefActionSnakeScene::setSnakeEntryPoint(int region, Vec2& start, Vec2& target) const {
    start = getSnakeEntryPoint(region, kStartF);
    const int to = targetRegion(region, GameUtils::getBattleRandom(0, 1));
    target = getSnakeEntryPoint(to, kTargetF);
}

SSAnime* BattledefActionSnakeScene::addSnake(int region, float minDelay, float maxDelay) {
    const float duration = GameUtils::getBattleRandomForFloat(3, 4.5f);
    const float delay = GameUtils::getBattleRandomForFloat(minDelay, maxDelay);
    Vec2 start, target;
    setSnakeEntryPoint(region, start, target);
    SSAnime* snake = GameUtils::createEffectSpriteStudioID(EFFECT_SNAKE, start.x, start.y, LAYER_GAME, kSnakeZ,
                                                           kRepeat, 0, 1.0f, "");
    if (!snake) return nullptr;
    // The quarter turn matches the one hitLine takes back, so the hit line lies along the path.
    const int angle = static_cast<int>(CommonUtils::getAngleBetweenTwoPoint(start, target) + 90) % 360;
    snake->setRotation(float(angle));
    // Only a snake whose picture exists is listed and counted, so a failed creation does not lower
    // the score.
    _snakes.emplace_back(snake);
    ++_spawned;
    // The target is in UI coordinates and has to be converted for the engine's move. The callback
    // only records the pointer, as removing the snake here would destroy it inside its own running
    // action.
    snake->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::MoveTo::create(duration, CommonUtils::convertPosition(target)),
        engine::CallFunc::create([this, snake] { _arrived.push_back(snake); })));
    return snake;
}

void BattledefActionSnakeScene::snakeEntry() {
    // With a delay of up to 3 and a move of up to 4.5, the last snake of this wave arrives after
    // 7.5 at the latest.
    for (int region : kFirstWave) addSnake(region, 0, 3);
    const int extra = getParam(0);
    // The extra snakes wait at least 2, so they come in behind the start of the first wave; a
    // parameter of zero or less adds none.
    for (int i = 0; i < extra; ++i) addSnake(GameUtils::getBattleRandom(1, 8), 2, 4);
}

void BattledefActionSnakeScene::backDraw() {
    _background = GameUtils::createEffectSpriteStudioID(EFFECT_BACKGROUND, getGameCanvasWidth() / 2.0f,
                                                        getGameCanvasHeight() / 2.0f, LAYER_BACK, 0, kRepeat, 0,
                                                        1.0f, "");
}

// ---------------------------------------------------------------- swipes

bool BattledefActionSnakeScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool taken = BattledefActionBaseScene::onTouchBegan(touch, event);
    if (touch) swipeBegan(touch->getLocationInView());
    return taken;
}

void BattledefActionSnakeScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    BattledefActionBaseScene::onTouchMoved(touch, event);
    if (touch) swipeMoved(touch->getLocationInView());
}

void BattledefActionSnakeScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    BattledefActionBaseScene::onTouchEnded2(touch, event);
    swipeEnded();
}

void BattledefActionSnakeScene::swipeBegan(const Vec2& ui) {
    // A second finger while one is tracked: no swipe at all.
    if (_swipeStart != Vec2()) {
        _swipeStart = Vec2();
        return;
    }
    // A new touch allows a slash again; a zero _swipeStart stands for no swipe being tracked.
    _slashAllowed = true;
    _swipeStart = Vec2(ui.x + getScreenStartX(), ui.y);
}

void BattledefActionSnakeScene::swipeMoved(const Vec2& ui) {
    // One swipe gives one slash, and a new one has to wait until the previous line has run out its
    // frames.
    if (getSceneState() != 6 || _swipeStart == Vec2() || !_slashAllowed || _slashFrames > 0) return;
    const Vec2 at(ui.x + getScreenStartX(), ui.y);
    const float dx = at.x - _swipeStart.x, dy = at.y - _swipeStart.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The length is cut to a whole number first, so 10.9 is still too short and 11 is enough. It
    // also means the divisions below never meet a zero length.
    if (static_cast<int>(length) <= SWIPE_MIN) return;
    _slashStart = _swipeStart;
    // The slash keeps the direction of the swipe but has a fixed length: a move of 12, 16 has
    // length 20 and ends 204, 272 from the start.
    _slashEnd = Vec2(_swipeStart.x + dx / length * SLASH_LENGTH, _swipeStart.y + dy / length * SLASH_LENGTH);
    slashingAnime(_slashStart, _slashEnd);
    _slashAllowed = false;
    _slashFrames = SLASH_FRAMES;
}

void BattledefActionSnakeScene::swipeEnded() {
    _slashAllowed = true;
    _swipeStart = Vec2();
}

void BattledefActionSnakeScene::slashingAnime(const Vec2& p1, const Vec2& p2) {
    // The picture is placed by its centre, so it sits halfway along the line used for the hit
    // test.
    const Vec2 mid((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    SSAnime* slash =
        GameUtils::createEffectSpriteStudioID(EFFECT_SLASH, mid.x, mid.y, LAYER_GAME, kSlashZ, kOnce, 0, 1.0f, "");
    if (!slash) return;
    slash->setScaleX(slash->getScaleX() * kSlashScaleX);
    slash->setRotation(CommonUtils::getAngleBetweenTwoPoint(p1, p2) + 180);
    holdOnce(slash);
}

// ---------------------------------------------------------------- play

void BattledefActionSnakeScene::getSnakeHitLine(SSAnime* snake, Vec2& a, Vec2& b) const {
    hitLine(snake->getPositionUI(), snake->getRotation(), a, b);
}

void BattledefActionSnakeScene::delSnake(SSAnime* snake, bool cut) {
    auto it = std::find_if(_snakes.begin(), _snakes.end(), [snake](const RefPtr<SSAnime>& s) { return s.get() == snake; });
    // A snake already removed is simply not found, so asking twice does no harm to the list or the
    // count.
    if (it == _snakes.end()) return;
    // This reference keeps the snake alive after the erase, since its place and rotation are still
    // needed for the cut effect.
    RefPtr<SSAnime> held = *it;
    _snakes.erase(it);
    held->stopAllActions();
    const Vec2 at = held->getPositionUI();
    const float rotation = held->getRotation();
    SSAnimeRemoveAnime(held);
    if (!cut) return;
    if (SSAnime* effect =
            GameUtils::createEffectSpriteStudioID(EFFECT_CUT, at.x, at.y, LAYER_GAME, kSnakeZ, kOnce, 0, 1.0f, "")) {
        effect->setRotation(rotation);
        holdOnce(effect);
    }
}

void BattledefActionSnakeScene::snakePlay() {
    if (_slashFrames <= 0) return;
    // Hits are collected first because delSnake erases from _snakes, which would invalidate the
    // loop over it.
    std::vector<SSAnime*> hit;
    for (const RefPtr<SSAnime>& snake : _snakes) {
        Vec2 a, b;
        getSnakeHitLine(snake.get(), a, b);
        if (CalculateUtils::LineAndLine(a, b, _slashStart, _slashEnd)) hit.push_back(snake.get());
    }
    for (SSAnime* snake : hit) {
        ++_cut;
        delSnake(snake, true);
    }
    // The line stays in place for SLASH_FRAMES calls, so a snake that moves into it on the fifth
    // call is still cut.
    if (--_slashFrames <= 0) {
        _slashFrames = 0;
        _slashStart = _slashEnd = Vec2();
    }
}

void BattledefActionSnakeScene::gameMain() {
    // The cut comes before the clock check, so a slash in the last frame still counts.
    snakePlay();
    if (isTimeUp()) {
        timeStop();
        sceneStateChange(STATE_END_WAIT);
    }
}

void BattledefActionSnakeScene::eventExit() {
    eventBaseResult(eventResult());
    SSAnimeRemoveAnime(_background);
    // A forced end leaves snakes on their way: they go with the game.
    while (!_snakes.empty()) delSnake(_snakes.back().get(), false);
    removeAllOnce();
    eventBaseExit();
}

// ---------------------------------------------------------------- frame

void BattledefActionSnakeScene::pollOnce() {
    std::vector<SSAnime*> arrived;
    // Swapping empties the member before any removal, so each arrival is handled once.
    arrived.swap(_arrived);
    for (SSAnime* snake : arrived) delSnake(snake, false);
    removeEndedOnce();
}

void BattledefActionSnakeScene::updateEvent() {
    pollOnce();
    if (update()) runSteps();
}
