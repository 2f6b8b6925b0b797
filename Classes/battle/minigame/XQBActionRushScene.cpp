/*
 * Runs a tapping game in which taps raise an energy value while a periodic drain pulls it down.
 * Set-up builds a hidden gauge with its clipped animations and reads the parameters; the game
 * starts once the guide has ended. touchGame adds energy, and gameMain counts its own calls as
 * time, drains, and calls endPlay when the energy is full or the time is up. endPlay fixes the
 * grade from the energy, and the closing steps only turn that grade into effects. The energy also
 * sets the size of the gauge, so code that changes it calls xqbGaugeUpdate afterwards.
 */
#include "battle/minigame/XQBActionRushScene.h"

#include <algorithm>
#include <cmath>

#include "battle/minigame/MinigameAnime.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "common/TextNumbers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/cri/SoundRequestList.h"
#include "master/XQBMst.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

// From the top: the lowest energy of each grade, and whether it counts itself.
struct GradeStep {
    float energy;
    // False makes the bound strict: energy of exactly 370 is not yet great and drops to the next
    // step.
    bool inclusive;
    int grade;
};
// Highest first, because gradeOfEnergy returns the first step reached. The last bound is strict,
// so energy that never rose above its start is a miss.
constexpr GradeStep kGradeSteps[] = {
    {XQBActionRushScene::ENERGY_FULL, true, XQBActionBaseScene::GRADE_FANTASTIC},
    {370.0f, false, XQBActionBaseScene::GRADE_GREAT},
    {XQBActionRushScene::ENERGY_START, false, XQBActionBaseScene::GRADE_HIT},
};

constexpr const char* kButtons[3] = {"battle_xqb_btn1.png", "battle_xqb_btn2.png", "battle_xqb_btn3.png"};
constexpr int kCirclePoints = 50;
constexpr float kCircleRadius = 50;
constexpr float kFlashSeconds = 0.03f;
constexpr float kBackSeconds = 0.3f;
constexpr float kBackGrowth = 5.0f;
constexpr float kWarnSeconds = 0.4f;
constexpr float kWarnPause = 0.1f;

float canvasW() { return GameScene::getGameCanvasWidth(); }
float canvasH() { return GameScene::getGameCanvasHeight(); }

// Gives null when the sprite cannot be made, so callers check the result before using it.
GameSprite* centred(const char* frame) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (sprite) sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    return sprite;
}

}  // namespace

// The text "30,10,60:5" gives 30 taps, 10 seconds, and a drain of 5 on each 60th step. With fewer
// than three items nothing is read and the defaults stay; with an incomplete drain pair the taps
// and seconds are kept and only the drain stays at its defaults.
XQBActionRushScene::Params XQBActionRushScene::readParams(const std::string& text) {
    Params params;
    const std::vector<std::string> items = CommonUtils::split(text, ",");
    if (items.size() < 3) return params;
    params.taps = float(text_numbers::readInt(items[0]));
    params.seconds = float(text_numbers::readInt(items[1]));
    const std::vector<std::string> drain = CommonUtils::split(items[2], ":");
    if (drain.size() < 2) return params;
    params.interval = text_numbers::readInt(drain[0]);
    params.amount = text_numbers::readInt(drain[1]);
    return params;
}

int XQBActionRushScene::gradeOfEnergy(float energy) {
    for (const GradeStep& step : kGradeSteps)
        if (step.inclusive ? energy >= step.energy : energy > step.energy) return step.grade;
    return GRADE_MISS;
}

// The interval is tested first, so 0 or less means no drain and does not reach the division. An
// interval of 30 drains on counts 30, 60, 90 and so on.
bool XQBActionRushScene::drainsOn(int counter, int interval) { return interval > 0 && counter % interval == 0; }

float XQBActionRushScene::getCircleScale() const { return _circle ? _circle->getScale() : 0; }
float XQBActionRushScene::getGlowScale() const { return _glow ? _glow->getScale() : 0; }

Vec2 XQBActionRushScene::gaugeCentre() const {
    const engine::Rect rect = layoutRect("xqb_trigger_base");
    return Vec2(rect.getMidX(), rect.getMidY());
}

// The layout is loaded before the first position is asked for. The gauge is the parent of the
// buttons, clips, shine, rim and flash, so without it none of them is built and later steps check
// each one for null. The closing xqbGaugeUpdate gives the circle and the glow their starting size.
void XQBActionRushScene::initialize() {
    loadSpriteFrame("result.plist", "result.png");
    XQBActionBaseScene::initialize();
    changeNextState();
    loadLayout(LAYOUT);
    LayerManager* layers = LayerManager::getInstance();
    const Vec2 centre = gaugeCentre();
    _gauge = centred("battle_xqb_rush1.png");
    if (_gauge) {
        _gauge->setPositionUI(centre);
        // Makes the parts inside fade together with the gauge when stateBackUpdate fades it out.
        _gauge->setCascadeOpacityEnabled(true);
        _gauge->setVisible(false);
        layers->addChild(getUseLayer(3), 20, _gauge.get());
    }
    const engine::Rect bar = layoutRect("time_bar");
    _timeBar = ProgressBar::create(bar.origin.x, bar.origin.y, 37, 9, getUseLayer(4), 100, 100, false,
                                   GameSprite::createWithSpriteFrameName("battle_timegauge_xqb1.png"),
                                   GameSprite::createWithSpriteFrameName("battle_timegauge_xqb2.png"));
    // A half-transparent copy of the time bar's frame laid over the bar; it stays hidden until
    // gameMain finds the time running short.
    _warning = centred("battle_timegauge_xqb1.png");
    if (_warning) {
        _warning->setPositionUI(bar.getMidX(), bar.getMidY());
        _warning->setOpacity(128);
        _warning->setVisible(false);
        layers->addChild(getUseLayer(4), 100, _warning.get());
    }
    if (_gauge) {
        const Vec2 mid(_gauge->getContentSize().width / 2, _gauge->getContentSize().height / 2);
        for (int i = 0; i < 3; ++i) {
            _buttons[i] = centred(kButtons[i]);
            if (!_buttons[i]) continue;
            _buttons[i]->setPosition(mid);
            // Only the topmost of the three stacked buttons carries the tag.
            if (i == 2) _buttons[i]->setTag(1);
            _buttons[i]->setVisible(false);
            _gauge->addChild(_buttons[i].get(), 29 + i);
        }
        // The energy shows only inside a circle that grows with it.
        _circle = engine::DrawNode::create();
        std::vector<Vec2> points;
        for (int i = 0; i < kCirclePoints; ++i) {
            // Fifty points are 7.2 degrees apart: the first lies at (50, 0) and the last at 352.8
            // degrees, so the start is not repeated.
            const float angle = float(i) / kCirclePoints * 2 * float(M_PI);
            points.emplace_back(kCircleRadius * std::cos(angle), kCircleRadius * std::sin(angle));
        }
        if (_circle) _circle->drawSolidPoly(points.data(), points.size(), engine::Color4F(1, 1, 1, 1));
        _circleClip = GameClippingNode::create();
        if (_circleClip && _circle) {
            // The circle is not drawn itself but cuts out what the clip shows; scaling it uncovers
            // more or less of the energy animation.
            _circleClip->setStencil(_circle.get());
            _circleClip->setPosition(mid);
            _circleClip->setVisible(false);
            _gauge->addChild(_circleClip.get(), 21);
            _energyInside = playAnime(PACKAGE, "x_rush_gauge_energy/anime", 0, 0, getUseLayer(3), 21, 0, 0.84f);
            if (_energyInside) {
                // playAnime has already placed the animation on a layer, so it is taken off there
                // before the clip can adopt it; a node has one parent at a time. The member keeps
                // it alive in between.
                _energyInside->removeFromParent();
                _energyInside->setPosition(Vec2::ZERO);
                _circleClip->addChild(_energyInside.get());
            }
        }
        _shine = centred("battle_xqb_rush3.png");
        if (_shine) {
            _shine->setPosition(mid);
            // The starting value of the brightness formula in touchGame; a change here needs the
            // same change there.
            _shine->setOpacity(102);
            _shine->setVisible(false);
            _gauge->addChild(_shine.get(), 22);
        }
        // The border glow only inside the gauge's own shape.
        _glowClip = GameClippingNode::create();
        if (_glowClip) {
            _glowClip->setStencil(centred("battle_xqb_rush1.png"));
            // Without a threshold the sprite's whole rectangle would serve as the stencil; with
            // it, nearly transparent pixels are left out and the glow follows the drawn shape.
            _glowClip->setAlphaThreshold(0.01f);
            _glowClip->setPosition(mid);
            _glowClip->setVisible(false);
            _gauge->addChild(_glowClip.get(), 23);
            _glow = playAnime(PACKAGE, "x_rush_border_glow/anime", 0, 0, getUseLayer(3), 23, 0);
            if (_glow) {
                _glow->removeFromParent();
                _glow->setPosition(Vec2::ZERO);
                _glowClip->addChild(_glow.get());
            }
        }
        _rim = centred("battle_xqb_rush4.png");
        _flash = centred("battle_xqb_rush5.png");
        if (_rim) _gauge->addChild(_rim.get(), 24);
        if (_flash) {
            // The flash is made visible with the other parts but cannot be seen until a tap fades
            // it in.
            _flash->setOpacity(0);
            _gauge->addChild(_flash.get(), 25);
        }
        for (GameSprite* part : {_rim.get(), _flash.get()})
            if (part) {
                part->setPosition(mid);
                part->setVisible(false);
            }
    }
    const XQBMst* combo = XQBMstList::shared()->getObject(getXqbId());
    _params = readParams(combo ? combo->getXqbText() : "");
    xqbGaugeUpdate();
}

// An energy of 100 gives a circle scale of 2, a radius of 100, and a glow scale of 1.8. The glow
// stays at nine tenths of the circle's scale, so change both factors together.
void XQBActionRushScene::xqbGaugeUpdate() {
    if (_circle) _circle->setScale(1 + _energy * 0.01f);
    if (_glow) _glow->setScale(0.9f + _energy * 0.009f);
}

void XQBActionRushScene::stateSetUpInit() {
    _transformation = playAnime(PACKAGE, "transformation_2/anime", canvasW() / 2, canvasH() / 2, getUseLayer(3), 0, 1);
    const Vec2 centre = gaugeCentre();
    _ripple = playAnime(PACKAGE, "fx_ripple/anime", centre.x, centre.y, getUseLayer(3), 0, 0);
    SoundRequestList::shared()->playSeAllocNowBattle(SOUND_START, false, false);
    changeNextState();
}

void XQBActionRushScene::stateSetUpUpdate() {
    // Until the opening animation has ended the step returns here and the gauge stays hidden.
    if (!isOncePlayEnded(_transformation.get())) return;
    if (_gauge) _gauge->setVisible(true);
    // The parts are of different classes, and the casts give the list the one type it needs.
    for (engine::Node* part : {static_cast<engine::Node*>(_buttons[0].get()), static_cast<engine::Node*>(_buttons[1].get()),
                               static_cast<engine::Node*>(_buttons[2].get()), static_cast<engine::Node*>(_shine.get()),
                               static_cast<engine::Node*>(_rim.get()), static_cast<engine::Node*>(_flash.get()),
                               static_cast<engine::Node*>(_circleClip.get()),
                               static_cast<engine::Node*>(_glowClip.get())})
        if (part) part->setVisible(true);
    const Vec2 centre = gaugeCentre();
    _particle = playAnime(PACKAGE, "fx_particle/anime", centre.x, centre.y, getUseLayer(3), 0, 0, 1.3f);
    changeNextState();
}

void XQBActionRushScene::stateSetUpEndWait() {
    const Vec2 centre = gaugeCentre();
    _guide = playAnime(PACKAGE, "x_rush_guide/anime", centre.x, centre.y - 30, getUseLayer(3), 100, 2);
    changeNextState();
}

void XQBActionRushScene::stateMiniGameInit() {
    // Taps count only after the guide has ended; gameMain checks the same flag, so the clock does
    // not run before then either.
    if (!isOncePlayEnded(_guide.get())) return;
    _touchAllowed = true;
    XQBActionBaseScene::stateMiniGameInit();
}

bool XQBActionRushScene::touchGame(engine::Touch* touch, engine::Event*) {
    if (!_touchAllowed || !touch || !layoutRect(TOUCH_RECT).containsPoint(touch->getLocationInView())) return true;
    // Without positive taps and seconds there is no play: it ends at once.
    if (!isPlayable()) return true;
    // The taps parameter is how many taps cover ENERGY_RANGE without drain: at 30, one tap adds a
    // thirtieth. There is no cap here; gameMain notices full energy on its next step.
    _energy += ENERGY_RANGE / _params.taps;
    // Energy of half the range gives 102 + 76.5, cut to 178, and the whole range gives 255. The
    // cap keeps higher energy from wrapping round in the byte.
    if (_shine) _shine->setOpacity(uint8_t(std::min(255, int(102 + _energy / ENERGY_RANGE * 153))));
    if (_flash) {
        // Quick taps restart the flash; otherwise the fade-out of an earlier tap would work
        // against the new one. A full flash lasts three times 0.03 seconds.
        _flash->stopAllActions();
        _flash->runAction(engine::Sequence::create(engine::FadeTo::create(kFlashSeconds, 255),
                                                   engine::DelayTime::create(kFlashSeconds),
                                                   engine::FadeTo::create(kFlashSeconds, 0)));
    }
    xqbGaugeUpdate();
    const Vec2 centre = gaugeCentre();
    addTapEffect(GameUtils::createEffectSpriteStudio(PACKAGE, "x_rush_tapfx/anime", centre.x, centre.y, getUseLayer(4),
                                                     0, 1, 0, 3.0f));
    SoundRequestList::shared()->playSeAllocNowBattle(SOUND_TAP, false, false);
    return true;
}

void XQBActionRushScene::gameMain() {
    if (!_touchAllowed) return;
    // Taps or seconds of 0 or less give no play to judge.
    if (!isPlayable()) {
        endPlay();
        return;
    }
    // Time is counted in steps of this method, 60 to the second: 10 seconds are 600 steps, and at
    // step 150 the bar stands at 75.
    const float frames = _params.seconds * 60;
    ++_counter;
    if (_timeBar) _timeBar->setPercent(100 - _counter / frames * 100);
    // The flag lets this start once; the action repeats forever, and without the flag another
    // would be added on each later step.
    if (_counter >= frames * WARNING_SHARE && !_warningOn && _warning) {
        _warningOn = true;
        _warning->setVisible(true);
        _warning->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Spawn::create({engine::TintTo::create(kWarnSeconds, 255, 10, 10),
                                   engine::ScaleTo::create(kWarnSeconds, 1.1f, 1.5f)}),
            engine::DelayTime::create(kWarnPause),
            engine::Spawn::create({engine::TintTo::create(kWarnSeconds, 255, 255, 255),
                                   engine::ScaleTo::create(kWarnSeconds, 1.0f, 1.0f)}),
            engine::DelayTime::create(kWarnPause))));
    }
    // Play goes on only while both hold, so full energy ends it early and the last step ends it
    // whatever the energy.
    if (_energy < ENERGY_FULL && _counter < frames) {
        if (drainsOn(_counter, _params.interval)) {
            // The drain stops at the starting energy: with 3 left above it and an amount of 5, the
            // energy lands on the start and not 2 below.
            if (_energy > ENERGY_START) _energy -= _params.amount;
            if (_energy <= ENERGY_START) _energy = ENERGY_START;
            xqbGaugeUpdate();
        }
        return;
    }
    endPlay();
}

void XQBActionRushScene::endPlay() {
    // Closed first, so that a later touch cannot change the energy once it has been graded.
    _touchAllowed = false;
    setGrade(isPlayable() ? gradeOfEnergy(_energy) : GRADE_MISS);
    if (getGrade() == GRADE_FANTASTIC) {
        // Added after the grade is set, so it only enlarges the circle and the glow and has no
        // effect on the result.
        _energy += FULL_BONUS;
        xqbGaugeUpdate();
    }
    SoundRequestList::shared()->playSeAllocNowBattle(SOUND_END, false, false);
    if (_warning) {
        _warning->stopAllActions();
        _warning->setVisible(false);
    }
    changeNextState();
}

// Relies on the grade that endPlay has set and scales the effects by it: grade 2 gives the
// particles a step of 2 and a scale of 1.5.
void XQBActionRushScene::stateMiniGameEndWait() {
    const int grade = getGrade();
    if (_ripple) _ripple->setStep(float(grade));
    if (_flash) {
        // A flash left over from the last tap would otherwise go on fading and replace the opacity
        // set next.
        _flash->stopAllActions();
        // Grade 4 reaches 255 exactly, and the cap holds any higher grade there.
        _flash->setOpacity(uint8_t(std::min(255.0f, grade * 63.75f)));
    }
    if (_particle) {
        _particle->setStep(grade * 0.25f + 1.5f);
        _particle->setScale(grade * 0.25f + 1);
    }
    XQBActionBaseScene::stateMiniGameEndWait();
}

void XQBActionRushScene::stateBackInit() {
    const int before = getState();
    XQBActionBaseScene::stateBackInit();
    // The base step may leave the state as it was, so the sound plays only on the call that really
    // moved it on.
    if (getState() != before) SoundRequestList::shared()->playSeAllocNowBattle(SOUND_BACK, false, false);
}

void XQBActionRushScene::stateBackUpdate() {
    // Starts the leaving actions once and only if there is a gauge; the base step below runs in
    // either case.
    if (!_backStarted && _gauge) {
        _backStarted = true;
        // The target is five times the present scale, reached in 0.3 seconds, with the fade
        // confined to the second half.
        const float scale = _gauge->getScale() * kBackGrowth;
        _gauge->runAction(engine::Spawn::create(
            {engine::ScaleTo::create(kBackSeconds, scale),
             engine::Sequence::create(engine::DelayTime::create(kBackSeconds / 2), engine::FadeOut::create(kBackSeconds / 2)),
             engine::MoveBy::create(kBackSeconds, Vec2(0, -100))}));
        if (_particle)
            _particle->runAction(engine::Spawn::create(
                {engine::ScaleTo::create(kBackSeconds, _particle->getScale() * kBackGrowth),
                 engine::Sequence::create(engine::DelayTime::create(kBackSeconds / 2),
                                          engine::FadeOut::create(kBackSeconds / 2))}));
    }
    XQBActionBaseScene::stateBackUpdate();
}
