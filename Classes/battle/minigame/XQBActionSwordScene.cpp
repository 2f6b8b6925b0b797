/*
 * Runs the stop-the-gauge game as a chain of state steps, most of which end in changeNextState or
 * in the base class's version of the step. The setup steps build the gauge hidden, show it after
 * the transformation and add guide and arrows; then gameMain moves the fill once per call through
 * stepMotion until touchGame freezes it and grades it. The gauge itself stores the fill, while
 * _speed carries the direction from frame to frame. Creation of a picture or animation may fail,
 * so later steps test the pointers before use.
 */
#include "battle/minigame/XQBActionSwordScene.h"

#include "battle/minigame/MinigameAnime.h"
#include "battle/view/XqbGauge.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "common/TextNumbers.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/SoundRequestList.h"
#include "master/XQBMst.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

// From the top: the lowest fill of each grade, and whether the fill itself
// already counts.
struct GradeStep {
    float fill;
    bool inclusive;
    int grade;
};
// Scanned from the top and the first match wins, so the fills must stay in descending order. The
// outer two lie 5 inside the ends of the range: 94.10113 - 5 and 42.83708 + 5. A fill of exactly
// 70 is GREAT, but exactly 47.83708 is still a MISS because that step is exclusive.
constexpr GradeStep kGradeSteps[] = {
    {89.10113f, true, XQBActionBaseScene::GRADE_FANTASTIC},
    {70.0f, true, XQBActionBaseScene::GRADE_GREAT},
    {47.83708f, false, XQBActionBaseScene::GRADE_HIT},
};

constexpr const char* kGaugePictures[3] = {"battle_xqb_gauge1.png", "battle_xqb_gauge3.png", "battle_xqb_gauge4.png"};
constexpr const char* kButtonPictures[3] = {"battle_xqb_btn1.png", "battle_xqb_btn2.png", "battle_xqb_btn3.png"};
constexpr int kGaugeZ = 21;
// Divisible by the effect interval of 3, so the wait shows tap effects on frames 3, 6 and 9 and
// moves on with the last.
constexpr int kEndWaitFrames = 9;
constexpr float kTapScale = 3.0f;
constexpr float kBackSeconds = 0.3f;
constexpr float kBackGrowth = 5.0f;

float canvasW() { return GameScene::getGameCanvasWidth(); }
float canvasH() { return GameScene::getGameCanvasHeight(); }

}  // namespace

// "1.5,60:0.2" gives base speed 1.5, threshold 60 and acceleration 0.2. "1.5,60" keeps the base
// speed alone, and "1.5" leaves even that at 0, since the item count is checked before anything is
// read.
XQBActionSwordScene::Motion XQBActionSwordScene::readMotion(const std::string& text) {
    Motion motion;
    const std::vector<std::string> items = CommonUtils::split(text, ",");
    if (items.size() < 2) return motion;
    motion.baseSpeed = text_numbers::readFloat(items[0]);
    const std::vector<std::string> parts = CommonUtils::split(items[1], ":");
    if (parts.size() < 2) return motion;
    motion.threshold = text_numbers::readInt(parts[0]);
    motion.acceleration = text_numbers::readFloat(parts[1]);
    return motion;
}

// With a threshold of 60 the upper part begins at 42.83708 + 60 * 0.5126405, about 73.6. There the
// acceleration is added with its sign: a positive one quickens the rise and slows the fall. Below
// it the speed returns to the base value and keeps its direction.
void XQBActionSwordScene::stepMotion(const Motion& motion, float& fill, float& speed) {
    if (motion.threshold * FILL_PERCENT <= fill - FILL_BOTTOM) speed += motion.acceleration;
    else speed = speed >= 0 ? motion.baseSpeed : -motion.baseSpeed;
    // The ends are tested before the move, so a fill can overshoot by one step and is pulled back
    // on the next call: 94 at speed 2 becomes 96, then is set to 94.10113 and turns.
    if (fill >= FILL_TOP) {
        fill = FILL_TOP;
        speed = -speed;
    } else if (fill < FILL_BOTTOM) {
        // The test for this end is strict because the play starts at exactly FILL_BOTTOM; counting
        // that as a turn would send the first move downwards.
        fill = FILL_BOTTOM;
        speed = -speed;
    }
    fill += speed;
}

int XQBActionSwordScene::gradeOfFill(float fill) {
    for (const GradeStep& step : kGradeSteps)
        if (step.inclusive ? fill >= step.fill : fill > step.fill) return step.grade;
    return GRADE_MISS;
}

// The 0 given without a gauge lies below the lowest step, so a touch then grades as MISS.
float XQBActionSwordScene::getFill() const { return _gauge ? _gauge->getValue() : 0; }

engine::Node* XQBActionSwordScene::getFrameNode() const { return _gauge.get(); }

void XQBActionSwordScene::initialize() {
    XQBActionBaseScene::initialize();
    // Comes before the gauge is built, so the state advances even when creation fails and the
    // function returns early.
    changeNextState();
    loadLayout(LAYOUT);
    const engine::Rect rect = layoutRect("xqb_trigger_base");
    _gauge = MiniGameXQBGauge::create(rect.getMidX(), rect.getMidY(), getUseLayer(3), kGaugeZ, 1.0f);
    if (!_gauge) return;
    _gauge->setVisible(false);
    // Lets the fade in stateBackUpdate, which runs on the gauge alone, reach the child pictures
    // too.
    _gauge->setCascadeOpacityEnabled(true);
    _gauge->setValue(FILL_BOTTOM);
    _gauge->updateSprite();
    for (int i = 0; i < 6; ++i) {
        // Slots 0 to 2 are the gauge pictures at z 9 to 11, turned by -90 degrees; slots 3 to 5
        // are the buttons at z 29 to 31, left upright.
        const bool button = i >= 3;
        GameSprite* picture = GameSprite::createWithSpriteFrameName(button ? kButtonPictures[i - 3] : kGaugePictures[i]);
        if (!picture) continue;
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (!button) picture->setRotation(-90);
        if (i == 5) picture->setTag(1);
        picture->setVisible(false);
        _gauge->addChild(picture, button ? 29 + (i - 3) : 9 + i);
        _pictures[i] = picture;
    }
}

void XQBActionSwordScene::stateSetUpInit() {
    _transformation = playAnime(PACKAGE, "transformation_1/anime", canvasW() / 2, canvasH() / 2, getUseLayer(3), 50, 1);
    const Vec2 scrollAt[2] = {Vec2(150, 0), Vec2(50 + 1.5f * canvasW(), 0)};
    const float turn[2] = {175, -175};
    for (int i = 0; i < 2; ++i) {
        _scrolls[i] = playAnime(PACKAGE, "fx_scroll/anime", scrollAt[i].x, scrollAt[i].y, getUseLayer(3), 0, 0);
        if (!_scrolls[i]) continue;
        _scrolls[i]->setRotation(turn[i]);
        _scrolls[i]->setStep(2);
    }
    SoundRequestList::shared()->playSeAllocNowBattle(SOUND_START, false, false);
    changeNextState();
}

void XQBActionSwordScene::stateSetUpUpdate() {
    // Called again until the transformation has ended; the gauge and its pictures stay hidden
    // until then.
    if (!isOncePlayEnded(_transformation.get())) return;
    if (_gauge) _gauge->setVisible(true);
    for (RefPtr<GameSprite>& picture : _pictures)
        if (picture) picture->setVisible(true);
    _particle = playAnime(PACKAGE, "fx_particle/anime", canvasW() / 2, canvasH() / 2 + 250, getUseLayer(3), 0, 0, 1.3f);
    if (_particle) _particle->setCascadeOpacityEnabled(true);
    changeNextState();
}

void XQBActionSwordScene::stateSetUpEndWait() {
    _guide = playAnime(PACKAGE, "x_sword_guide/anime", canvasW() / 2, canvasH() / 2, getUseLayer(3), 100, 3);
    if (_guide) _guide->setStep(0.75f);
    const char* names[2] = {"arrow_left", "arrow_right"};
    RefPtr<GameSprite>* arrows[2] = {&_arrowLeft, &_arrowRight};
    for (int i = 0; i < 2; ++i) {
        GameSprite* arrow = GameSprite::createWithSpriteFrameName("battle_xqb_arrow.png");
        if (!arrow) continue;
        arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The anchor is the centre, so half the width is added to put the arrow's left edge on the
        // left edge of its layout rectangle. The y of 0 below is provisional: placeArrows sets the
        // real height.
        const float x = layoutRect(names[i]).origin.x + arrow->getContentSize().width / 2;
        arrow->setPositionUI(x, 0);
        if (i == 0) arrow->setFlippedX(true);
        LayerManager::getInstance()->addChild(getUseLayer(4), 20, arrow);
        *arrows[i] = arrow;
    }
    placeArrows();
    changeNextState();
}

void XQBActionSwordScene::stateMiniGameInit() {
    if (!isOncePlayEnded(_guide.get())) return;
    const XQBMst* combo = XQBMstList::shared()->getObject(getXqbId());
    _motion = readMotion(combo ? combo->getXqbText() : "");
    // stepMotion sets the base speed only below the threshold. With a threshold of 0 the first
    // call already takes the accelerating branch, so the base speed has to be in place here.
    _speed = _motion.baseSpeed;
    if (_gauge) {
        _gauge->setValue(FILL_BOTTOM);
        _gauge->updateSprite();
    }
    placeArrows();
    _touchAllowed = true;
    XQBActionBaseScene::stateMiniGameInit();
}

void XQBActionSwordScene::gameMain() {
    if (_stopped || !_gauge) return;
    float fill = _gauge->getValue();
    stepMotion(_motion, fill, _speed);
    _gauge->setValue(fill);
    _gauge->updateSprite();
    placeArrows();
}

bool XQBActionSwordScene::touchGame(engine::Touch* touch, engine::Event*) {
    if (!_touchAllowed || !touch) return true;
    // A touch outside the rectangle changes nothing, so the player can still stop the gauge with a
    // later one.
    if (!layoutRect(TOUCH_RECT).containsPoint(touch->getLocationInView())) return true;
    _stopped = true;
    // Closes the input with the first accepted touch; a second one would grade and change the
    // state again.
    _touchAllowed = false;
    SoundRequestList::shared()->playSeAllocNowBattle(SOUND_STOP, false, false);
    setGrade(gradeOfFill(getFill()));
    changeNextState();
    return true;
}

void XQBActionSwordScene::stateMiniGameEndWait() {
    ++_endFrames;
    if (_endFrames % 3 == 0)
        addTapEffect(GameUtils::createEffectSpriteStudio(PACKAGE, "x_rush_tapfx/anime", canvasW() / 2, canvasH() / 2 + 250,
                                                         getUseLayer(4), 39, 1, 0, kTapScale));
    if (_endFrames < kEndWaitFrames) return;
    const int grade = getGrade();
    for (RefPtr<SSAnime>& scroll : _scrolls)
        if (scroll) scroll->setStep(float(grade));
    if (_particle) {
        // The grade's number scales the effect: a value of 2 gives step 2 * 0.25 + 1.5 = 2 and
        // scale 1.5.
        _particle->setStep(grade * 0.25f + 1.5f);
        _particle->setScale(grade * 0.25f + 1);
    }
    for (GameSprite* arrow : {_arrowLeft.get(), _arrowRight.get()})
        if (arrow) arrow->setVisible(false);
    XQBActionBaseScene::stateMiniGameEndWait();
}

void XQBActionSwordScene::stateBackUpdate() {
    // This step can run on many frames, so the flag starts the exit motion and its sound once,
    // while the base step is called each time. The fade waits 0.15 seconds and takes 0.15, ending
    // together with the 0.3 second growth and move.
    if (!_backStarted && _gauge) {
        _backStarted = true;
        const float scale = _gauge->getScale() * kBackGrowth;
        _gauge->runAction(engine::Spawn::create(
            {engine::ScaleTo::create(kBackSeconds, scale),
             engine::Sequence::create(engine::DelayTime::create(kBackSeconds / 2), engine::FadeOut::create(kBackSeconds / 2)),
             engine::MoveBy::create(kBackSeconds, Vec2(0, -300))}));
        SoundRequestList::shared()->playSeAllocNowBattle(SOUND_BACK, false, false);
    }
    XQBActionBaseScene::stateBackUpdate();
}

void XQBActionSwordScene::placeArrows() {
    if (!_gauge) return;
    // Cut to a whole number, 123.7 to 123, so the arrows move in full units; their x stays as it
    // was set.
    const float y = float(int(_gauge->getGlowLine()));
    for (GameSprite* arrow : {_arrowLeft.get(), _arrowRight.get()})
        if (arrow) arrow->setPositionUI(arrow->getPositionUI().x, y);
}
