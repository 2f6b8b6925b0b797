/*
 * Runs a flick game in which a bar swings between two layout positions and the player stops it
 * near a target with a flick that starts on the touch area. The touch handlers record the bar's
 * place in _stopX and raise _playStopped; the next stateMiniGameUpdate turns the distance into a
 * grade and closes the touches. The steps here replace those of the base course, so the base's
 * guide text and _touchOpen play no part and _touchAllowed gates the input instead. All positions
 * come from the layout, which has to be loaded before stateSetUpInit.
 */
#include "battle/minigame/XQBActionFlicScene.h"

#include <cmath>

#include "battle/minigame/MinigameAnime.h"
#include "common/Coord.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "ui/LayerManager.h"

using engine::Vec2;

namespace {

const engine::Color3B kDecisionColour(40, 160, 255);
const engine::Color3B kBarColour(255, 200, 40);
const engine::Color3B kAreaColour(90, 90, 90);
const engine::Color3B kHighlightColour(255, 255, 255);

struct StopStep {
    float distance;
    int grade;
};
// Ordered from the narrowest distance up, because the first step that fits wins; with 20 in front,
// a FANTASTIC could not be reached.
constexpr StopStep kStopSteps[] = {{3, XQBActionBaseScene::GRADE_FANTASTIC}, {20, XQBActionBaseScene::GRADE_GREAT}};

float canvasW() { return GameScene::getGameCanvasWidth(); }
float canvasH() { return GameScene::getGameCanvasHeight(); }

}  // namespace

// Limits are inclusive: 3 gives FANTASTIC, 3.5 and 20 give GREAT, and 21 gives GRADE_NONE.
int XQBActionFlicScene::gradeOfStop(float distance) {
    for (const StopStep& step : kStopSteps)
        if (distance <= step.distance) return step.grade;
    return GRADE_NONE;
}

// Both directions must fit. The sideways limit is inclusive and the upward one strict, so a rise
// of exactly FLICK_UP is not enough.
bool XQBActionFlicScene::isStopFlick(const Vec2& start, const Vec2& end) {
    return end.x - start.x >= FLICK_RIGHT && start.y - end.y > FLICK_UP;
}

float XQBActionFlicScene::getBarX() const { return _bar ? _bar->getPositionUI().x : 0; }

GameSprite* XQBActionFlicScene::rectangle(const std::string& control, const engine::Color3B& color, int opacity) {
    const engine::Rect rect = layoutRect(control);
    // A control the layout lacks has an empty rectangle; the lower bound of 1 still asks for a 1
    // by 1 fill instead of one without size.
    GameSprite* sprite = GameSprite::createFill(std::max(1.0f, rect.size.width), std::max(1.0f, rect.size.height), color);
    if (!sprite) return nullptr;
    // The centred anchor makes the sprite's position the middle of its rectangle, so getBarX can
    // be compared with _targetX, which is a middle too.
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPositionUI(rect.getMidX(), rect.getMidY());
    sprite->setOpacity(uint8_t(opacity));
    LayerManager::getInstance()->addChild(getUseLayer(3), 0, sprite);
    return sprite;
}

void XQBActionFlicScene::initialize() {
    XQBActionBaseScene::initialize();
    // Leaves STATE_ENTER, in which updateEvent does nothing, so the set-up can start with the next
    // update.
    changeNextState();
    loadLayout(LAYOUT);
}

void XQBActionFlicScene::stateSetUpInit() {
    _decision = rectangle("decision_bar", kDecisionColour, 255);
    // The highlights start fully transparent; stateMiniGameUpdate brings them up as the bar nears
    // the target.
    _decisionHighlight = rectangle("decision_bar", kHighlightColour, 0);
    _bar = rectangle("nots_bar_start", kBarColour, 255);
    _barHighlight = rectangle("nots_bar_start", kHighlightColour, 0);
    _area = rectangle("touch_began_pos", kAreaColour, 255);
    if (_area) _area->setTag(TOUCH_AREA_TAG);
    _targetX = layoutRect("decision_bar").getMidX();
    _startX = layoutRect("nots_bar_start").getMidX();
    _caption = GameSprite::createWithSpriteFrameName("battle_xqb_upper_txt2.png");
    if (_caption) {
        const engine::Rect at = layoutRect("start_telop");
        _caption->setPositionUI(at.origin.x, at.origin.y);
        _caption->setOpacity(0);
        LayerManager::getInstance()->addChild(getUseLayer(4), 20, _caption.get());
    }
    // Set-up update and its end wait have nothing to wait for.
    changeState(STATE_GAME_INIT);
}

void XQBActionFlicScene::stateMiniGameInit() {
    if (_caption && _caption->getNumberOfRunningActions() > 0) return;
    if (_caption) {
        const float y = _caption->getPositionUI().y;
        const float middle = canvasW() / 2 - _caption->getContentSize().width / 2;
        // One second in, one of rest and one out make three seconds. The bar already swings
        // meanwhile, and stateMiniGameEndWait waits for whatever is left of them.
        _caption->runAction(engine::Sequence::create(engine::MoveTo::create(1, Coord::UItoCCS(Vec2(middle, y))),
                                                     engine::DelayTime::create(1),
                                                     engine::MoveTo::create(1, Coord::UItoCCS(Vec2(2 * canvasW(), y)))));
    }
    const float endX = layoutRect("nots_bar_end").getMidX();
    for (GameSprite* bar : {_bar.get(), _barHighlight.get()}) {
        if (!bar) continue;
        // The distance between the two layout middles is added to the node's own place, leaving y
        // alone: a start of 100 and an end of 540 give a shift of 440.
        const Vec2 there = bar->getPosition() + Vec2(endX - _startX, 0);
        const Vec2 back = bar->getPosition();
        // Both ends are absolute places, so the repeats do not drift. Bar and highlight get the
        // same times and stay together; a full swing takes twice LEG_SECONDS.
        bar->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(LEG_SECONDS, there), engine::MoveTo::create(LEG_SECONDS, back))));
    }
    _touchAllowed = true;
    _gameStarted = true;
    changeNextState();
}

void XQBActionFlicScene::stateMiniGameUpdate() {
    const float span = std::fabs(_targetX - _startX);
    // With the start on the target there is no span to divide by, and the highlights keep their
    // opacity.
    if (span > 0) {
        const float lit = 255 - 255 / span * std::fabs(_targetX - getBarX());
        // Farther from the target than the start was, the value turns negative and must be clamped
        // before the cast. With a span of 200, a distance of 200 gives 0, 50 gives 191 and 0 gives
        // 255.
        const uint8_t opacity = uint8_t(std::max(0.0f, std::min(255.0f, lit)));
        for (GameSprite* highlight : {_decisionHighlight.get(), _barHighlight.get()})
            if (highlight) highlight->setOpacity(opacity);
    }
    if (!_playStopped) return;
    // GRADE_NONE is 0, so a stop beyond the last step leaves the scene's grade as it was.
    if (const int grade = gradeOfStop(std::fabs(_targetX - _stopX))) setGrade(grade);
    _touchAllowed = false;
    changeNextState();
}

bool XQBActionFlicScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool accepted = XQBActionBaseScene::onTouchBegan(touch, event);
    if (!_touchAllowed || !touch) return accepted;
    const Vec2 at = touch->getLocationInView();
    const bool onArea = _area && layoutRect("touch_began_pos").containsPoint(at);
    // The flags describe the latest touch to go down, and one outside the area clears them.
    _touchOnArea = onArea;
    _moved = false;
    if (onArea) _touchStart = at;
    if (_area) _area->setColor(onArea ? kHighlightColour : kAreaColour);
    return accepted;
}

void XQBActionFlicScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    XQBActionBaseScene::onTouchMoved(touch, event);
    // A touch released without any move in between cannot count as a flick.
    if (_touchAllowed && _touchOnArea) _moved = true;
}

void XQBActionFlicScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    XQBActionBaseScene::onTouchEnded(touch, event);
    if (!_touchAllowed || !_touchOnArea || !touch) return;
    // The flick is read before the touch is forgotten, so its stop counts.
    if (_moved && isStopFlick(_touchStart, touch->getLocationInView())) {
        // The place is read and the actions are stopped in the same call, so the bar rests where
        // it is graded.
        _stopX = getBarX();
        for (GameSprite* node : {_bar.get(), _barHighlight.get(), _decisionHighlight.get()})
            if (node) node->stopAllActions();
    }
    forgetTouch();
    // Any release of a touch that began on the area ends the round, flick or not.
    _playStopped = true;
}

void XQBActionFlicScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    XQBActionBaseScene::onTouchEnded2(touch, event);
    // The first stage has read the flick and forgotten the touch already.
}

// _touchStart may keep its old value, since it is read only while _touchOnArea is set, and that is
// set together with a new start.
void XQBActionFlicScene::forgetTouch() {
    _touchOnArea = false;
    _moved = false;
    if (_area) _area->setColor(kAreaColour);
}

void XQBActionFlicScene::stateMiniGameEndWait() {
    if (_caption && _caption->getNumberOfRunningActions() > 0) return;
    // Without a grade no word is played and _words stays null, which stateBackInit takes as
    // already over.
    if (const char* anime = gradeAnime(getGrade()))
        _words = playAnime(JUDGE_PACKAGE, anime, canvasW() / 2, canvasH() / 2, getUseLayer(3), 100, 1);
    changeNextState();
}

void XQBActionFlicScene::stateBackInit() {
    if (!isOncePlayEnded(_words.get())) return;
    changeNextState();
}

void XQBActionFlicScene::stateBackUpdate() {
    if (_words) stopSsbpAnime(_words.get());
    // Drops this scene's own reference; the base's list holds the player until stopAllAnime.
    _words.reset();
    changeNextState();
}

void XQBActionFlicScene::stateBackEndWait() {
    // Leaves on the first frame without a pending pop; the base's leave count and its wait for a
    // touch do not apply here.
    if (isPopPending()) return;
    stopAllAnime();
    popScene();
}
