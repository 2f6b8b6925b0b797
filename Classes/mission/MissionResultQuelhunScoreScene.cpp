/*
 * Shows a ranking run's result as numbers that count to their targets, driven by the state machine
 * in updateEvent. getResult first copies the shared result into _values, _best and _texts; the
 * label methods then place captions and numbers at cached layout positions. Once the layers have
 * slid in, stateAllRewardUpdate moves one value per update. The skip request links touches to the
 * states: a tap during the count jumps to the final numbers, BATTLE_RESULT_END clears the request,
 * and the next tap lets SLIDE_OUT_INIT go on to the slide-out and the scene change.
 */
#include "mission/MissionResultQuelhunScoreScene.h"

#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/MissionMst.h"
#include "player/MissionRewardInfo.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// Slid in by initialize and watched by layersSliding, so a layer added here also holds back the
// start of the count.
constexpr int kSlideInLayers[] = {16, 6, 7, 8, 9, 10, 5};
constexpr int kSlideOutLayers[] = {3, 5, 6, 7, 8, 9, 10, 16, 19};
constexpr int kClearedLayers[] = {5, 6, 7, 8, 9, 10, 16, 19};
constexpr float kNumberScale = 0.85f;

// Labels are stored and looked up under this key together with the control name, so both sides
// must build it here: "ranking_num" gives "ranking_num_key".
std::string keyOf(const std::string& control) { return control + "_key"; }

// Where each value's caption and number stand, and their layer.
struct Place {
    // Layout control names. The table must keep the order of Value, with the best at index VALUES,
    // because setNumber and pushNextResultButton index it directly.
    const char* caption;
    const char* number;
    int layer;
};
// By Value, then the best.
constexpr Place kPlaces[] = {
    {"ranking_label", "ranking_num", 6},
    {"total_score_label", "total_score_num", 7},
    {"get_hunter_point_label", "get_hunter_point_num", 9},
    {"total_hunter_point_label", "total_hunter_point_num", 10},
    {"best_score_label", "best_score_num", 8},
};

}  // namespace

MissionResultQuelhunScoreScene::MissionResultQuelhunScoreScene() : MissionResultBaseScene(SCENE_ID) {
    setName("MissionResultQuelhunScoreScene");
    setAutoAdvance(false);
}

MissionResultQuelhunScoreScene::~MissionResultQuelhunScoreScene() { removeEffects(); }

// The master list decides the kind; the type kept in the reward info is the fallback when the
// cleared mission has no master entry.
int MissionResultQuelhunScoreScene::missionKind() {
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    if (const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(reward->getClearMissionID()))
        return mission->getMissionType();
    return reward->getClearMissionType();
}

// Order matters: the layouts fill the cache that the label methods read, and getResult has to run
// before them because they use _kind, _best and _texts.
void MissionResultQuelhunScoreScene::initialize() {
    MissionResultBaseScene::initialize();
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadLayout(COMMON_LAYOUT);
    loadLayout(LAYOUT);
    for (int layer : kSlideInLayers) slideInLayer(layer);
    if (SpriteButton* next = getNextResultBg()) {
        next->setVisible(true);
        next->setIsEnable(true);
        next->setTouchEnable(true);
    }
    if (GameLayer* layer = getLayer(NEXT_BUTTON_LAYER))
        layer->startSlide(Vec2(static_cast<float>(getScreenWidth()), 0), Vec2(0, 0), 0.3f, 0.3f, 0, 1.0f);
    getResult();
    switch (_kind) {
        case quelhun::KIND_TIME_ATTACK: setTimeAttackQuelhunLabels(); break;
        case quelhun::KIND_SURVIVAL: setSurvivalQuelhunLabels(); break;
        case quelhun::KIND_DAMAGE: setDamageQuelhunLabels(); break;
        default: setNormalQuelhunLabels(); break;
    }
    setCommonLabels();
    changeState(ALL_REWARD_INIT);
}

void MissionResultQuelhunScoreScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const std::string& name = control->name;
    const Rect& r = control->rect;
    if (name == "window_frame") {
        GraphicUtils::drawSystemWindow(5, r.origin.x, r.origin.y, r.size.width, r.size.height, false);
    } else if (name == "separate_line_1" || name == "separate_line_2") {
        if (GameSprite* line = GameSprite::createWithSpriteFrameName("list_plate_line.png")) {
            const Size size = line->getContentSize();
            // A picture without a size would mean a division by zero. Otherwise it is stretched to
            // the control: 100 wide in a 500 wide rectangle gives a scale of 5.
            if (size.width > 0 && size.height > 0)
                line->setScale(r.size.width / size.width, r.size.height / size.height);
            LayerManager::getInstance()->addSprite(5, line, r.origin.x, r.origin.y, 5);
        }
    }
}

// Fills the counters from fields whose names say little about their use here: getScore holds the
// ranking, getScoreInfo the score or time, getScoreText1 the best, getPointText the points gained
// and getScoreText2 their total.
void MissionResultQuelhunScoreScene::getResult() {
    const MissionScoreResult* result = MissionScoreResult::shared();
    _kind = missionKind();
    const bool asTime = quelhun::scoreBlockFor(_kind).asTime;
    for (quelhun::Count& c : _values) c = quelhun::Count();
    _values[RANKING].target = quelhun::readInteger(result->getScore());
    _values[RANKING].shown = quelhun::RANKING_START;
    _values[SCORE].target = asTime ? quelhun::readTime(result->getScoreInfo()) : quelhun::readInteger(result->getScoreInfo());
    _best = asTime ? quelhun::readTime(result->getScoreText1()) : quelhun::readInteger(result->getScoreText1());
    _values[GET_POINT].target = quelhun::readInteger(result->getPointText());
    _values[TOTAL_POINT].target = quelhun::readInteger(result->getScoreText2());
    _scoreUpdate = result->isScoreUpdate();
    _rankingUp = result->isRankingUp();
    _bestDone = false;
    // Blank until the score is done and the ranking takes its first step, matching the empty label
    // made in setCommonLabels.
    _texts[RANKING].clear();
    for (int v = SCORE; v < VALUES; ++v) _texts[v] = "0";
    if (asTime) _texts[SCORE] = quelhun::formatTime(0);
}

// BEST equals VALUES, one past the end of _values, so the best must be taken from _best. The cast
// drops the fraction of a value in mid-count: 12.9 shows as 12.
std::string MissionResultQuelhunScoreScene::textOf(int v) const {
    const bool asTime = quelhun::scoreBlockFor(_kind).asTime;
    const double value = v == BEST ? _best : _values[v].shown;
    if (asTime && (v == SCORE || v == BEST)) return quelhun::formatTime(value);
    return std::to_string(static_cast<long long>(value));
}

// The text is kept in _texts even when the label does not exist, so getShownText stays current
// either way.
void MissionResultQuelhunScoreScene::setNumber(int v) {
    _texts[v] = textOf(v);
    const std::string control = kPlaces[v].number;
    if (BitmapLabelEx* label = getCacheBitmapLabelEx(keyOf(control), control)) label->updateStringV3(_texts[v]);
}

namespace {

void placeCaption(MissionResultQuelhunScoreScene* scene, const char* control, const char* picture, int layer) {
    const LayoutCache* at = scene->getCacheLayout(control);
    if (!at) return;
    if (GameSprite* caption = GameSprite::createWithSpriteFrameName(picture)) {
        LayerManager::getInstance()->addSprite(layer, caption, at->rect.origin.x, at->rect.origin.y, 0);
        scene->setCacheSprite(keyOf(control), control, caption);
    }
}

// A negative x stands for the control's right edge. With a horizontal anchor of 1 the text ends
// there and grows leftwards: a control at 100 with a width of 200 puts the last digit at 300.
void placeNumber(MissionResultQuelhunScoreScene* scene, const char* control, int layer, float x, float scale,
                 const Vec2& anchor, const std::string& text) {
    const LayoutCache* at = scene->getCacheLayout(control);
    if (!at) return;
    const std::string font = MissionResultQuelhunScoreScene::NUM_FONT;
    if (BitmapLabelEx* number = BitmapLabelEx::createV3(layer, 1, x < 0 ? at->rect.getMaxX() : x, at->rect.origin.y,
                                                        text, scale, font + ".fnt", font + ".png", anchor, true))
        scene->setCacheBitmapLabelEx(keyOf(control), control, number);
}

}  // namespace

// Depends on getResult: the score label starts from the text prepared there, while the best
// already gets its final value. Setting _bestDone allows stateAllRewardUpdate to end the count.
void MissionResultQuelhunScoreScene::setScoreBlock(int kind) {
    const quelhun::ScoreBlock& block = quelhun::scoreBlockFor(kind);
    placeCaption(this, "total_score_label", block.scoreCaption, 7);
    placeCaption(this, "best_score_label", block.bestCaption, 8);
    placeNumber(this, "total_score_num", 7, -1, kNumberScale, Vec2(1, 1), _texts[SCORE]);
    _texts[BEST] = textOf(BEST);
    placeNumber(this, "best_score_num", 8, -1, kNumberScale, Vec2(1, 1), _texts[BEST]);
    _bestDone = true;
}

void MissionResultQuelhunScoreScene::setCommonLabels() {
    placeCaption(this, "ranking_label", "c_label_lab_result_rank.png", 6);
    // The ranking is centred on the canvas at full size, unlike the other numbers, and holds no
    // digits until setNumber first writes it.
    placeNumber(this, "ranking_num", 6, getGameCanvasWidth() / 2.0f, 1.0f, Vec2(0.5f, 1), "");
    placeCaption(this, "ranking_place", "c_label_lab_result_place.png", 6);
    placeCaption(this, "get_hunter_point_label", "c_label_green26_acquisition_hunter_p.png", 9);
    placeNumber(this, "get_hunter_point_num", 9, -1, kNumberScale, Vec2(1, 1), "0");
    placeCaption(this, "total_hunter_point_label", "c_label_green26_cumulative_hunter_p.png", 10);
    placeNumber(this, "total_hunter_point_num", 10, -1, kNumberScale, Vec2(1, 1), "0");
}

void MissionResultQuelhunScoreScene::playEffectRankUp(float x, float y) {
    ++_rankUpPlays;
    _rankUpEffect = GameUtils::createEffectSpriteStudio(EFFECT_PROJECT, RANK_UP_ANIME, x, y, EFFECT_LAYER, 0, 1);
}

void MissionResultQuelhunScoreScene::playEffectScoreUpdate(float x, float y) {
    ++_scoreUpdatePlays;
    _scoreUpdateEffect =
        GameUtils::createEffectSpriteStudio(EFFECT_PROJECT, RECORD_UPDATE_ANIME, x, y, EFFECT_LAYER, 0, 1);
}

// Called both when the score count ends and from pushNextResultButton, so the flag keeps a tap
// from starting the animation twice.
void MissionResultQuelhunScoreScene::playScoreUpdateOnce() {
    if (_scoreUpdatePlayed || !_scoreUpdate) return;
    _scoreUpdatePlayed = true;
    const LayoutCache* best = getCacheLayout("best_score_num");
    const LayoutCache* at = getCacheLayout("score_update_label");
    const BitmapLabelEx* label = getCacheBitmapLabelEx(keyOf("best_score_num"), "best_score_num");
    // The effect sits 40 percent of the label's width in from the right edge: an edge at 600 and a
    // label 200 wide give 520. Without a label the edge itself is used.
    const float x = (best ? best->rect.getMaxX() : 0) - 0.4f * (label ? label->getWidth() : 0);
    playEffectScoreUpdate(x, at ? at->rect.origin.y : 0);
}

void MissionResultQuelhunScoreScene::playRankUpOnce() {
    if (_rankUpPlayed || !_rankingUp) return;
    _rankUpPlayed = true;
    const LayoutCache* at = getCacheLayout("ranking_up_label");
    playEffectRankUp(at ? at->rect.origin.x : 0, at ? at->rect.origin.y : 0);
}

void MissionResultQuelhunScoreScene::removeEffects() {
    for (RefPtr<SSAnime>* effect : {&_rankUpEffect, &_scoreUpdateEffect}) {
        if (!*effect) continue;
        // The local reference keeps the animation alive while it is stopped and taken from its
        // parent.
        RefPtr<SSAnime> anime = std::move(*effect);
        stopSsbpAnime(anime.get());
        anime->removeFromParent();
    }
}

bool MissionResultQuelhunScoreScene::layersSliding() const {
    for (int layer : kSlideInLayers)
        if (isSlideLayer(layer)) return true;
    return isSlideLayer(NEXT_BUTTON_LAYER);
}

// Each call moves a single value and returns, which gives the order score, ranking, points gained,
// total. An effect starts in the same update in which its count finishes; the state advances in a
// later call, once nothing is left to move.
void MissionResultQuelhunScoreScene::stateAllRewardUpdate() {
    const bool skip = isSkipRequested();
    if (!_values[SCORE].done) {
        _values[SCORE].stepUp(skip);
        setNumber(SCORE);
        if (_values[SCORE].done) playScoreUpdateOnce();
        return;
    }
    if (!_values[RANKING].done) {
        _values[RANKING].stepDown(skip);
        setNumber(RANKING);
        if (_values[RANKING].done) playRankUpOnce();
        return;
    }
    for (Value v : {GET_POINT, TOTAL_POINT}) {
        if (_values[v].done) continue;
        _values[v].stepUp(skip);
        setNumber(v);
        return;
    }
    if (_bestDone) changeNextState();
}

void MissionResultQuelhunScoreScene::updateEvent() {
    MissionResultBaseScene::updateEvent();
    switch (_state) {
        case ALL_REWARD_INIT:
            if (!layersSliding()) changeNextState();
            break;
        case ALL_REWARD_UPDATE:
            stateAllRewardUpdate();
            break;
        case ALL_REWARD_END:
            for (int v = 0; v < VALUES; ++v) {
                _values[v].finish();
                setNumber(v);
            }
            setNumber(BEST);
            changeNextState();
            break;
        case BATTLE_RESULT_INIT:
        case BATTLE_RESULT_UPDATE:
            changeNextState();
            break;
        case BATTLE_RESULT_END:
            // Drops the request left by the tap that revealed the numbers; otherwise that same tap
            // would also pass SLIDE_OUT_INIT and leave the scene.
            setSkipRequested(false);
            changeNextState();
            break;
        case SLIDE_OUT_INIT:
            if (isSkipRequested()) changeNextState();
            break;
        case SLIDE_OUT_UPDATE:
            for (int layer : kSlideOutLayers) slideOutLayer(layer);
            changeNextState();
            break;
        case SLIDE_OUT_END:
            if (isSlideLayer(NEXT_BUTTON_LAYER) || isChangePending()) return;
            // No case handles state 0, so later updates do not ask for the scene change again.
            changeState(0);
            changeNextScenes(SCENE_ID);
            break;
        default:
            break;
    }
}

// Brings the whole screen to its end state at once. The loop runs to BEST, one more than the
// counters, hence the check of v against VALUES before finish.
void MissionResultQuelhunScoreScene::pushNextResultButton() {
    for (int v = 0; v <= BEST; ++v) {
        const Place& place = kPlaces[v];
        if (GameSprite* caption = getCacheSprite(keyOf(place.caption), place.caption)) {
            // An action still running could move the caption away again after it is placed.
            caption->stopAllActions();
            if (const LayoutCache* at = getCacheLayout(place.caption))
                caption->setPositionUI(at->rect.origin.x, at->rect.origin.y);
            caption->setVisible(true);
        }
        if (BitmapLabelEx* number = getCacheBitmapLabelEx(keyOf(place.number), place.number)) {
            number->stopAllActions();
            // The ranking keeps its place in the middle.
            if (const LayoutCache* at = getCacheLayout(place.number); at && v != RANKING)
                number->setPositionUI(Vec2(at->rect.getMaxX(), at->rect.origin.y));
            number->setVisible(true);
        }
        if (v < VALUES) _values[v].finish();
        setNumber(v);
    }
    _bestDone = true;
    playScoreUpdateOnce();
    playRankUpOnce();
    // Goes to BATTLE_RESULT_END rather than past it, because that state clears the request the
    // touch handlers set right after this call.
    changeState(BATTLE_RESULT_END);
}

bool MissionResultQuelhunScoreScene::onTouchBegan(Touch* touch, Event* event) {
    // Touches that begin while the button layer slides are refused, in the slide-in as well as in
    // the slide-out.
    if (isSlideLayer(NEXT_BUTTON_LAYER)) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MissionResultQuelhunScoreScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (!touch) return;
    // Before a request is set, a tap anywhere counts; with one pending, only the next button is
    // heard.
    if (!isTouchTag(touch, NEXT_BUTTON_LAYER, NEXT_BUTTON_TAG) && isSkipRequested()) return;
    playOkSe();
    if (_state <= BATTLE_RESULT_UPDATE) pushNextResultButton();
    setSkipRequested(true);
}

bool MissionResultQuelhunScoreScene::touchBackPressed() {
    // Reports the key as handled while a request is pending, without acting on it.
    if (isSkipRequested()) return true;
    playOkSe();
    if (_state <= BATTLE_RESULT_UPDATE) pushNextResultButton();
    setSkipRequested(true);
    return true;
}

void MissionResultQuelhunScoreScene::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

void MissionResultQuelhunScoreScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    if (!isInitialized())
        for (int layer : kClearedLayers) clearLayer(layer);
}

void MissionResultQuelhunScoreScene::onSceneInvisible() {
    MissionResultBaseScene::onSceneInvisible();
    for (int layer : kClearedLayers) clearLayer(layer);
}
