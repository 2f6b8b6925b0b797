/*
 * Runs a three-track timing game on the state steps of the base scene. Set-up builds hidden notes,
 * the frame and the parameters, and the mini-game steps then launch the notes by counting calls of
 * gameMain. A touch or the end of a note's path grades its track, and a track grade of 0 means
 * "not judged yet" throughout. Once no track is at 0, afterGrade raises a flag that gameMain turns
 * into the change of state. The end step then waits for the judge animations and turns the sum of
 * the track grades into the shown grade.
 */
#include "battle/minigame/XQBActionRhythmScene.h"

#include <algorithm>
#include <cmath>

#include "battle/minigame/MinigameAnime.h"
#include "common/CommonUtils.h"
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

// From the nearest: the farthest distance of each track grade, and whether
// the distance itself still counts.
struct DistanceStep {
    float distance;
    // Decides the exact boundary: 15 still earns grade 3, while exactly 60 falls through to
    // kFarthest.
    bool inclusive;
    int grade;
    const char* anime;
    int sound;
    // Opacity that a touch of this grade adds to the frame's glow sprites; three of the best add 3
    // * 85 = 255, the full range of a byte.
    int light;
};
// Nearest first, because stepOf takes the first step that matches; in another order a distance of
// 10 could end up with grade 2.
constexpr DistanceStep kDistanceSteps[] = {
    {15, true, 3, "x_chain_judge_1/anime", 133, 85},
    {60, false, 2, "x_chain_judge_2/anime", 134, 60},
};
// Reached only as the fallback of the two lookups, so its distance and inclusive flag are not
// compared with anything.
constexpr DistanceStep kFarthest = {0, true, 1, "x_chain_judge_3/anime", 135, 35};

const DistanceStep& stepOf(float distance) {
    for (const DistanceStep& step : kDistanceSteps)
        if (step.inclusive ? distance <= step.distance : distance < step.distance) return step;
    return kFarthest;
}
// A grade that is not in the table, such as the 0 of an unjudged track, also gets the farthest
// step.
const DistanceStep& stepOfGrade(int grade) {
    for (const DistanceStep& step : kDistanceSteps)
        if (step.grade == grade) return step;
    return kFarthest;
}

// From the top: the lowest sum of each shown grade.
struct SumStep {
    int sum;
    int grade;
};
// Three judged tracks give sums from 3 to 9: only 3+3+3 reaches 9, sums 6 to 8 are great, 4 and 5
// a hit, and 3 matches no step and is a miss.
constexpr SumStep kSumSteps[] = {{9, XQBActionBaseScene::GRADE_FANTASTIC},
                                 {6, XQBActionBaseScene::GRADE_GREAT},
                                 {4, XQBActionBaseScene::GRADE_HIT}};

constexpr float kFadeSeconds = 0.3f;
constexpr float kBackSeconds = 0.3f;
constexpr float kBackGrowth = 5.0f;
// The particle step and scale that judge() computes for grade 1, 1/3 + 1.5 and 1/3 + 1; keep them
// in line with its formulas.
constexpr float kMissSpeed = 1.8333334f;
constexpr float kMissScale = 1.3333334f;
constexpr const char* kButtons[3] = {"battle_xqb_btn1.png", "battle_xqb_btn2.png", "battle_xqb_btn3.png"};
constexpr float kButtonOffsets[3] = {-190, 0, 190};

float canvasW() { return GameScene::getGameCanvasWidth(); }
float canvasH() { return GameScene::getGameCanvasHeight(); }

// Layout names count tracks from 1 and the arrays from 0, so track 0 reads the entry ending in
// "1".
std::string numbered(const char* name, int track) { return name + std::to_string(track + 1); }

// Keeps the low byte instead of clamping, so 510 becomes 254; shadeOf relies on this wrap.
uint8_t low8(int value) { return uint8_t(value & 0xff); }

}  // namespace

// The text "2:1:3,0:30:60,5:6:7" gives order {2,1,3}, start {0,30,60} and speed {5,6,7}. Groups or
// values past the third are ignored.
XQBActionRhythmScene::Params XQBActionRhythmScene::readParams(const std::string& text) {
    Params params;
    const std::vector<std::string> groups = CommonUtils::split(text, ",");
    // The pointers stand in the order of the text's groups, so group g fills fields[g].
    int* fields[3] = {params.order, params.start, params.speed};
    for (size_t g = 0; g < 3 && g < groups.size(); ++g) {
        const std::vector<std::string> values = CommonUtils::split(groups[g], ":");
        for (size_t t = 0; t < size_t(TRACKS) && t < values.size(); ++t) fields[g][t] = text_numbers::readInt(values[t]);
    }
    // A speed of 0 or less would divide the travel time by nothing.
    for (int& speed : params.speed)
        if (speed <= 0) speed = 1;
    return params;
}

// Order numbers {2,1,2} give {1,0,2}: track 1 goes first, and the stable sort keeps tracks 0 and 2
// in track order.
std::vector<int> XQBActionRhythmScene::launchOrder(const Params& params) {
    std::vector<int> order = {0, 1, 2};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return params.order[a] < params.order[b]; });
    return order;
}

int XQBActionRhythmScene::trackGradeOf(float distance) { return stepOf(distance).grade; }
int XQBActionRhythmScene::trackSound(int trackGrade) { return stepOfGrade(trackGrade).sound; }

int XQBActionRhythmScene::gradeOfSum(int sum) {
    for (const SumStep& step : kSumSteps)
        if (sum >= step.sum) return step.grade;
    return GRADE_MISS;
}

// Dividing as double matters: a sum of 7 gives 2.33 and rounds up to 3, where whole-number
// division would already have cut it to 2.
int XQBActionRhythmScene::valueOfSum(int sum) { return int(std::ceil(double(sum) / 3.0)); }

// A track still unjudged adds 0, so the sum is final only after afterGrade has found no grade of
// 0.
int XQBActionRhythmScene::getTrackSum() const {
    int sum = 0;
    for (const Track& track : _tracks) sum += track.grade;
    return sum;
}

engine::Rect XQBActionRhythmScene::getTouchRect(int track) const { return layoutRect(numbered("chain_touch_rect_", track)); }

float XQBActionRhythmScene::getNoteY(int track) const {
    const SSAnime* note = _tracks[track].note.get();
    return note ? note->getPositionUI().y : 0;
}

// Speed is in UI units per frame at 60 frames a second: a judge line at 700 and a speed of 10 give
// (700 + 200) / 600 = 1.5 seconds. The note's real path does not enter, so moving its start or end
// in the layout changes its pace on screen, not its travel time.
float XQBActionRhythmScene::getMoveSeconds(int track) const {
    return (_judgeY + NOTE_RUN_IN) / (float(_params.speed[track]) * 60);
}

Vec2 XQBActionRhythmScene::origin(int track) const {
    const engine::Rect rect = layoutRect(numbered("xqb_origin_button_base_", track));
    return Vec2(rect.getMidX(), rect.getMidY());
}

// The layout has to be loaded before the first layoutRect call, and the parameters read before
// launchOrder sorts by them.
void XQBActionRhythmScene::initialize() {
    XQBActionBaseScene::initialize();
    changeNextState();
    loadLayout(LAYOUT);
    for (int t = 0; t < TRACKS; ++t) {
        const engine::Rect end = layoutRect(numbered("notes_end_pos_", t));
        _tracks[t].end = Vec2(end.origin.x, end.getMidY());
    }
    const engine::Rect base = layoutRect("xqb_trigger_base");
    _frame = GameSprite::createWithSpriteFrameName("battle_xqb_chain1.png");
    if (_frame) {
        _frame->setAnchorPoint(Vec2(0.5f, 0.5f));
        _frame->setPositionUI(base.getMidX(), base.getMidY());
        // Lets the parts added below fade along with the frame when stateBackUpdate fades it out.
        _frame->setCascadeOpacityEnabled(true);
        _frame->setVisible(false);
        LayerManager::getInstance()->addChild(getUseLayer(3), 20, _frame.get());
        const Vec2 mid(_frame->getContentSize().width / 2, _frame->getContentSize().height / 2);
        // Adds a hidden sprite to the frame and keeps it in _frameParts, which stateSetUpUpdate
        // walks to show the parts. The result is null when the sprite cannot be made, so callers
        // check it.
        auto part = [&](const char* name, int z, int opacity, Vec2 at) {
            GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
            if (!sprite) return sprite;
            sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
            sprite->setPosition(at);
            sprite->setOpacity(uint8_t(opacity));
            sprite->setVisible(false);
            _frame->addChild(sprite, z);
            _frameParts.emplace_back(sprite);
            return sprite;
        };
        // The glow sprites start at opacity 0, 102 and 0; judge() raises them with each touch it
        // grades.
        _chain2 = part("battle_xqb_chain2.png", 21, 0, mid);
        _chain3 = part("battle_xqb_chain3.png", 22, 102, mid);
        part("battle_xqb_chain4.png", 23, 255, mid);
        _chain5 = part("battle_xqb_chain5.png", 24, 0, mid);
        const Vec2 gauge = mid + Vec2(-3, 6);
        part("battle_xqb_gauge1.png", 9, 255, gauge);
        part("battle_xqb_gauge3.png", 10, 255, gauge);
        part("battle_xqb_gauge4.png", 11, 255, gauge);
        // Three button sprites lie on top of each other at each track's offset, at depths 29 to
        // 31; only the lowest carries a tag, the track number from 1.
        for (int t = 0; t < TRACKS; ++t)
            for (int b = 0; b < 3; ++b) {
                GameSprite* button = part(kButtons[b], 29 + b, 255, mid + Vec2(kButtonOffsets[t], 0));
                if (!button) continue;
                button->setScale(0.8f);
                if (b == 0) button->setTag(t + 1);
            }
    }
    // The base of the first track's button sets the judge line for all three tracks.
    _judgeY = layoutRect("xqb_origin_button_base_1").getMidY();
    const XQBMst* combo = XQBMstList::shared()->getObject(getXqbId());
    _params = readParams(combo ? combo->getXqbText() : "");
    _order = launchOrder(_params);
    _nextLaunch = 0;
}

void XQBActionRhythmScene::stateSetUpInit() {
    for (int t = 0; t < TRACKS; ++t) {
        const engine::Rect start = layoutRect(numbered("notes_start_pos_", t));
        SSAnime* note = playAnime(PACKAGE, "x_chain_point/anime", start.getMidX(), start.getMidY(), getUseLayer(3), 40, 0);
        if (!note) continue;
        note->setCascadeOpacityEnabled(true);
        note->setVisible(false);
        _tracks[t].note = note;
    }
    _transformation = playAnime(PACKAGE, "transformation_3/anime", canvasW() / 2, canvasH() / 2, getUseLayer(3), 0, 1);
    SoundRequestList::shared()->playSeAllocNowBattle(SOUND_START, false, false);
    changeNextState();
}

void XQBActionRhythmScene::stateSetUpUpdate() {
    // This step does nothing until the opening animation has ended, so the frame and its parts
    // appear only after it.
    if (!isOncePlayEnded(_transformation.get())) return;
    if (_frame) _frame->setVisible(true);
    for (RefPtr<GameSprite>& part : _frameParts) part->setVisible(true);
    for (int t = 0; t < TRACKS; ++t) {
        const engine::Rect bar = layoutRect(numbered("notes_bar_", t));
        // UI y grows downwards, so subtracting 200 places the line above the middle of its bar.
        _tracks[t].line = playAnime(PACKAGE, "x_chain_energyline/anime", bar.getMidX(), bar.getMidY() - 200,
                                    getUseLayer(3), 22, 0);
        _tracks[t].particle =
            playAnime(PACKAGE, "fx_particle/anime", bar.getMidX(), canvasH() / 2 + 250, getUseLayer(3), 0, 0, 1.3f);
    }
    changeNextState();
}

void XQBActionRhythmScene::stateSetUpEndWait() {
    _guide = playAnime(PACKAGE, "x_chain_guide/anime", canvasW() / 2, canvasH() / 2, getUseLayer(3), 100, 1);
    if (_guide) _guide->setStep(0.75f);
    changeNextState();
}

// Touches open and the counter starts only once the guide has ended, so the start frames in the
// parameters count from that moment.
void XQBActionRhythmScene::stateMiniGameInit() {
    if (!isOncePlayEnded(_guide.get())) return;
    _counter = 0;
    _touchAllowed = true;
    XQBActionBaseScene::stateMiniGameInit();
}

void XQBActionRhythmScene::gameMain() {
    if (!_touchAllowed) return;
    // Raised by afterGrade from a touch or an action callback; the state changes here, on the
    // game's own step, and touches close with it.
    if (_finished) {
        _touchAllowed = false;
        _finished = false;
        changeNextState();
        return;
    }
    // In order-number order, each once its start frame has come and the one
    // before it is out: a note whose turn came late still launches.
    while (_nextLaunch < _order.size() && _counter >= _params.start[_order[_nextLaunch]])
        launch(_order[_nextLaunch++]);
    for (Track& track : _tracks) shadeNote(track);
    // Counted after the launch check, so the first step runs at 0 and a start frame of 0 launches
    // at once.
    ++_counter;
}

void XQBActionRhythmScene::launch(int t) {
    Track& track = _tracks[t];
    track.launched = true;
    _launchedOrder.push_back(t);
    SSAnime* note = track.note.get();
    // A touch can grade a track before its note is launched. Such a track is still recorded as
    // launched, but its note stays hidden and does not move.
    if (!note || track.grade != 0) return;
    note->setVisible(true);
    // Only the height comes from the layout's end point; the note keeps its own x and moves
    // straight along its track.
    const Vec2 to = engine::Vec2(note->getPositionUI().x, track.end.y);
    note->runAction(engine::Sequence::create(engine::MoveTo::create(getMoveSeconds(t), Coord::UItoCCS(to)),
                                             engine::CallFunc::create([this, t] {
                                                 // Reaching the end of the path is a miss only while
                                                 // the track is ungraded and play is open; otherwise
                                                 // a grade already given would be overwritten.
                                                 if (_tracks[t].grade == 0 && _touchAllowed) miss(t);
                                             })));
}

void XQBActionRhythmScene::shadeNote(Track& track) const {
    SSAnime* note = track.note.get();
    if (!note || !track.launched) return;
    const Shade shade = shadeOf(note->getPositionUI().y + note->getContentSize().height, _judgeY, track.end.y);
    if (!shade.applies) return;
    note->setScale(shade.scale);
    note->setOpacity(shade.opacity);
}

// With the judge line at 700 and the end at 900, half is 100. A lower edge at 700 gives 255 * 200
// / 100 = 510, kept as 254, at scale 1. At 750 it gives 382, kept as 126, at scale 1 - 50/900,
// about 0.94. Beyond 800 the opacity is 0.
XQBActionRhythmScene::Shade XQBActionRhythmScene::shadeOf(float lower, float judgeY, float endY) {
    Shade shade;
    // A lower edge on the line is shaded already: that is where the fade starts at 254.
    if (lower < judgeY) return shade;
    shade.applies = true;
    const float distance = lower - judgeY;
    shade.scale = std::min(1.0f, 1 - distance / (judgeY + NOTE_RUN_IN));
    const float half = (endY - judgeY) / 2;
    // The check for 0 avoids a division by zero when the end lies on the judge line; the opacity
    // is then 0.
    const int alpha = half != 0 && lower <= judgeY + half ? int(255 * std::fabs(endY - lower) / half) : 0;
    shade.opacity = low8(alpha);
    return shade;
}

bool XQBActionRhythmScene::touchGame(engine::Touch* touch, engine::Event*) {
    if (!_touchAllowed || !touch) return true;
    const Vec2 at = touch->getLocationInView();
    for (int t = 0; t < TRACKS; ++t) {
        // Graded tracks are passed over, so where touch areas overlap the touch goes to the next
        // ungraded track. One touch grades one track at most.
        if (_tracks[t].grade != 0 || !getTouchRect(t).containsPoint(at)) continue;
        SoundRequestList::shared()->playSeAllocNowBattle(SOUND_TOUCH, false, false);
        // Early and late count alike: 12 units before or after the line both earn grade 3.
        judge(t, std::fabs(_judgeY - getNoteY(t)));
        break;
    }
    return true;
}

void XQBActionRhythmScene::judge(int t, float distance) {
    Track& track = _tracks[t];
    const DistanceStep& step = stepOf(distance);
    // Set before anything else happens to the track, as afterGrade below reads it to decide
    // whether play is over.
    track.grade = step.grade;
    SoundRequestList::shared()->playSeAllocNowBattle(step.sound, false, false);
    const Vec2 c = origin(t);
    track.judge = playAnime(PACKAGE, step.anime, c.x, c.y + 100, getUseLayer(3), 110, 1);
    track.ball = playAnime(PACKAGE, "x_chain_energyball/anime", c.x, c.y, getUseLayer(3), 29, 1);
    if (track.ball) {
        track.ball->setScale(0);
        // The ball grows from nothing to a scale equal to the grade, so the best hit shows it at
        // three times its size.
        track.ball->runAction(engine::ScaleTo::create(kFadeSeconds, float(step.grade)));
    }
    addTapEffect(GameUtils::createEffectSpriteStudio(PACKAGE, "x_chain_tapfx/anime", c.x, c.y, getUseLayer(3), 30, 1));
    if (track.particle) {
        // Grade 3 gives a step of 2.5 and a scale of 2. The divisor is a float, since whole-number
        // division would turn grades 1 and 2 into 0.
        track.particle->setStep(step.grade / 3.0f + 1.5f);
        track.particle->setScale(step.grade / 3.0f + 1);
    }
    if (_chain5 && _chain2 && _chain3) {
        const uint8_t lit = low8(_chain5->getOpacity() + step.light);
        _chain5->runAction(engine::FadeTo::create(kFadeSeconds, lit));
        _chain2->runAction(engine::FadeTo::create(kFadeSeconds, lit));
        // This sprite starts at 102, so 34 less is added each time: three best hits add 3 * 51 =
        // 153 and end at 255 like the others.
        _chain3->runAction(engine::FadeTo::create(kFadeSeconds, low8(_chain3->getOpacity() + step.light - 34)));
    }
    if (track.note) {
        // Also drops the callback waiting at the end of the note's path, so a graded track does
        // not run into a miss.
        track.note->stopAllActions();
        track.note->setVisible(false);
    }
    afterGrade();
}

// Gives the same grade as the farthest touch, but without the judge sound, the tap effect or any
// light on the frame.
void XQBActionRhythmScene::miss(int t) {
    Track& track = _tracks[t];
    track.grade = kFarthest.grade;
    const Vec2 c = origin(t);
    track.judge = playAnime(PACKAGE, kFarthest.anime, c.x, c.y + 100, getUseLayer(4), 110, 1);
    track.ball = playAnime(PACKAGE, "x_chain_energyball/anime", c.x, c.y, getUseLayer(3), 39, 1);
    if (track.ball) {
        track.ball->setScale(0);
        track.ball->runAction(engine::ScaleTo::create(kFadeSeconds, 1));
    }
    if (track.particle) {
        track.particle->setStep(kMissSpeed);
        track.particle->setScale(kMissScale);
    }
    afterGrade();
}

// Called after each grade and does nothing until the last track has one. It then hides the notes
// that were missed, which miss() leaves in place.
void XQBActionRhythmScene::afterGrade() {
    for (const Track& track : _tracks)
        if (track.grade == 0) return;
    _finished = true;
    for (Track& track : _tracks)
        if (track.note) {
            track.note->stopAllActions();
            track.note->setVisible(false);
        }
}

// Holds the shown grade back until the judge animations of the three tracks have ended, and sets
// it before the base step runs.
void XQBActionRhythmScene::stateMiniGameEndWait() {
    for (const Track& track : _tracks)
        if (!isOncePlayEnded(track.judge.get())) return;
    setGrade(gradeOfSum(getTrackSum()));
    XQBActionBaseScene::stateMiniGameEndWait();
}

void XQBActionRhythmScene::stateBackUpdate() {
    // The flag starts the leaving actions once, while the base step below runs on each call.
    if (!_backStarted) {
        _backStarted = true;
        for (Track& track : _tracks) {
            if (track.line) track.line->runAction(engine::ScaleTo::create(kFadeSeconds, 0, 1));
            if (track.ball) track.ball->runAction(engine::ScaleTo::create(kFadeSeconds, 0));
        }
        // Grows the node to five times its present scale in 0.3 seconds and fades it during the
        // second half of that time.
        auto leave = [](engine::Node* node) {
            node->runAction(engine::Spawn::create(
                {engine::ScaleTo::create(kBackSeconds, node->getScale() * kBackGrowth),
                 engine::Sequence::create(engine::DelayTime::create(kBackSeconds / 2),
                                          engine::FadeOut::create(kBackSeconds / 2))}));
        };
        if (_frame) leave(_frame.get());
        for (Track& track : _tracks)
            if (track.particle) leave(track.particle.get());
        SoundRequestList::shared()->playSeAllocNowBattle(SOUND_BACK, false, false);
    }
    XQBActionBaseScene::stateBackUpdate();
}
