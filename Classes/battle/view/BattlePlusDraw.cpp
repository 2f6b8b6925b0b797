/*
 * Stacks the time, turn and score rows from a running offset and fades a pair of banners in and
 * out at the turn's end. The order is init, setParam, the create calls, then update each frame,
 * since creation does nothing without a manager and init clears it. update polls the battle
 * manager for times and turns and rewrites a label when the value differs from the one last shown.
 * Scores are instead pushed in as targets through updateNowScore and updateMaxScore, and update
 * moves the display towards them.
 */
#include "battle/view/BattlePlusDraw.h"

#include <algorithm>
#include <cstdio>

#include "battle/BattleLog.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/PlayerPartyList.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/UiUtils.h"

namespace {

constexpr int kRowFont = 4;
constexpr int kBannerFont = 3;
const engine::Color3B kOrange(255, 165, 0);
constexpr float kEntranceSeconds = 0.25f;
constexpr float kLabelEntranceDelay = 0.3f;
constexpr float kBannerFadeSeconds = 0.4f;
constexpr float kBannerHoldSeconds = 0.8f;
constexpr float kEndFadeSeconds = 0.8f;

// Indexed by RowId in describe, so the order has to follow the enum. A row added there without a
// name here leaves a null pointer, which std::string can't be built from.
const char* const kRowNames[BattlePlusDraw::ROW_COUNT] = {"rest_time", "rest_turn", "progress_time", "score",
                                                         "max_score", "spark",     "critical"};

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Whole seconds are cut, not rounded: 61999 ms reads 01:01. The time left is therefore rounded up
// by its caller, while the time elapsed is passed as it is.
std::string minutesSeconds(int ms) { return twoDigits(ms / 60000) + ":" + twoDigits((ms / 1000) % 60); }

bool isOrange(const engine::Color3B& c) { return c.r == kOrange.r && c.g == kOrange.g && c.b == kOrange.b; }

bool layerOpen(int layer) { return LayerManager::getInstance()->get(layer) != nullptr; }

float widthOf(const GameSprite* sprite) { return sprite ? sprite->getContentSize().width : 0.0f; }

float labelWidth(const BattlePlusDraw::Row& row) {
    return row.label ? row.label->getContentSize().width * BattlePlusDraw::LABEL_SCALE : 0.0f;
}

// Takes 0.4 + 0.8 + 0.4 = 1.6 s. Earlier actions are stopped first, or a banner shown again midway
// would have two sequences setting its opacity against each other.
void fadeInHoldOut(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::Sequence::create(engine::FadeTo::create(kBannerFadeSeconds, 255),
                                             engine::DelayTime::create(kBannerHoldSeconds),
                                             engine::FadeTo::create(kBannerFadeSeconds, 0)));
}

}  // namespace

// A fresh Row lets go of the sprite and label references. The manager is cleared too, so setParam
// has to come after this and before the create calls.
void BattlePlusDraw::init() {
    _battleManager = nullptr;
    for (Row& row : _rows) row = Row();
    _rowOffsetY = _labelX = _maxScoreY = 0;
    _shownRestTime = _shownRestTurn = 0;
    // Differs from 0 so that an elapsed time of 0 counts as a change and the first update turns
    // the initial text 0 into 00:00.
    _shownProgressTime = 1;
    _shownScore = _shownMaxScore = _targetScore = _targetMaxScore = 0;
    _scoreStepFrames = 1;
    _nowScorePos = engine::Vec2();
    _animEvent = false;
    _scoreStep = 0;
    _startAnimFlg = true;
    _turnEndDrawnFlg = false;
}

void BattlePlusDraw::release() {
    LayerManager* layers = LayerManager::getInstance();
    for (RowId id : {REST_TIME, REST_TURN}) {
        Row& row = _rows[id];
        if (row.sprite) layers->removeChild(row.sprite.get(), true);
        if (row.label) layers->removeChild(row.label.get(), true);
    }
    // Comes last because it clears the pointers that the removal above needs.
    init();
}

// --- rows

void BattlePlusDraw::createRow(RowId id, const char* caption, bool leftAnchored) {
    if (!_battleManager || _rows[id].exists) return;
    Row& row = _rows[id];
    row.exists = true;
    row.text = "0";
    const int y = _rowOffsetY + ROW_BASE_Y;
    float width = 0;
    if (layerOpen(LAYER_ROWS)) {
        const engine::Vec2 anchor = leftAnchored ? engine::Vec2(0, 0.5f) : engine::Vec2(0.5f, 0.5f);
        row.sprite = UiUtils::createSprite(LAYER_ROWS, caption, ROW_LEFT, y, anchor);
        width = widthOf(row.sprite.get());
        // The centred anchor lets the caption shrink about its middle in the entrance, but its
        // left edge still belongs at 21. A caption 100 wide is therefore centred at 71, and its
        // label starts at 21 + 100 + 11 = 132.
        if (row.sprite && !leftAnchored) row.sprite->setPositionUI(ROW_LEFT + width / 2, y);
    }
    const int labelX = ROW_LEFT + static_cast<int>(width) + LABEL_GAP;
    row.labelPos = engine::Vec2(labelX, y);
    if (layerOpen(LAYER_ROWS))
        row.label = BitmapLabelUtil::createBitmapLabelExV3(kRowFont, LAYER_ROWS, 0, labelX, y, row.text,
                                                           engine::Vec2(0, 0.5f), LABEL_SCALE);
    if (!leftAnchored) {
        if (row.sprite) row.sprite->setVisible(false);
        if (row.label) row.label->setVisible(false);
    } else {
        row.visible = true;
        _maxScoreY = y;
    }
    createFinish(labelX);
}

void BattlePlusDraw::createRastTime() { createRow(REST_TIME, "c_label_yellow16_remaining_time.png", false); }
void BattlePlusDraw::createRastTrun() { createRow(REST_TURN, "c_label_yellow16_remaining_turn.png", false); }
void BattlePlusDraw::createProgressTime() { createRow(PROGRESS_TIME, "c_label_yellow16_elapsed_time.png", false); }
void BattlePlusDraw::createNowScore() { createRow(NOW_SCORE, "c_label_yellow16_score.png", true); }

// Shares the score's line, so it neither adds to the row offset nor joins the common label column.
// createNowScore has to run first, since _maxScoreY is 0 until then.
void BattlePlusDraw::createMaxScore() {
    if (!_battleManager || _rows[MAX_SCORE].exists) return;
    Row& row = _rows[MAX_SCORE];
    row.exists = true;
    row.visible = true;
    row.text = "0";
    float width = 0;
    if (layerOpen(LAYER_ROWS)) {
        row.sprite = UiUtils::createSprite(LAYER_ROWS, "c_label_green16_hiscore.png", MAX_SCORE_X, _maxScoreY,
                                           engine::Vec2(0, 0.5f));
        width = widthOf(row.sprite.get());
    }
    row.labelPos = engine::Vec2(MAX_SCORE_X + width + LABEL_GAP, _maxScoreY);
    if (layerOpen(LAYER_ROWS))
        row.label = BitmapLabelUtil::createBitmapLabelExV3(kRowFont, LAYER_ROWS, 0, row.labelPos.x, row.labelPos.y,
                                                           row.text, engine::Vec2(0, 0.5f), LABEL_SCALE);
}

// Moves the next row down by 23 (118, 141, 164 and so on) and widens the label column when this
// caption is the longest so far. The update at the end gives the new row its current value without
// waiting for the next frame.
void BattlePlusDraw::createFinish(int x) {
    _rowOffsetY += ROW_STEP_Y;
    _labelX = std::max(_labelX, x);
    correctionPosX();
    update();
}

// Lines the labels up at the column set by the widest caption, then takes the middle of the score
// label as _nowScorePos: at x 150 and 100 wide before scaling, that is 150 + 80 / 2 = 190. With a
// score row present, this overwrites a position given through setNowScorePos.
void BattlePlusDraw::correctionPosX() {
    for (RowId id : {REST_TIME, REST_TURN, PROGRESS_TIME, NOW_SCORE}) {
        Row& row = _rows[id];
        if (!row.exists) continue;
        row.labelPos.x = static_cast<float>(_labelX);
        if (row.label) row.label->setPositionUI(row.labelPos);
    }
    const Row& score = _rows[NOW_SCORE];
    if (score.exists) _nowScorePos = engine::Vec2(score.labelPos.x + labelWidth(score) / 2, score.labelPos.y);
}

void BattlePlusDraw::setText(RowId id, const std::string& text) {
    Row& row = _rows[id];
    row.text = text;
    if (row.label) row.label->updateStringV3(text);
}

void BattlePlusDraw::setColor(RowId id, const engine::Color3B& color) {
    Row& row = _rows[id];
    row.color = color;
    if (row.label) row.label->setColor(color);
}

// --- the frame

void BattlePlusDraw::update() {
    _animEvent = false;
    if (!_battleManager) return;
    bool moved = false;
    if (_rows[REST_TIME].exists) {
        const int t = std::min(_battleManager->getBattleTimeLast(), SHOWN_TIME_MAX);
        if (t != _shownRestTime) {
            _shownRestTime = t;
            // A started second counts as a whole one; the cap still reads 99:59.
            const int s = std::min(t + 999, SHOWN_TIME_MAX);
            setText(REST_TIME, minutesSeconds(s));
            // The colour goes by the rounded-up value: 179001 ms left gives 180000 and turns
            // orange, 179002 gives 180001 and stays white.
            setColor(REST_TIME, s <= ORANGE_TIME_MS ? kOrange : engine::Color3B::WHITE);
            moved = true;
        }
    }
    if (_rows[REST_TURN].exists) {
        const int turns = _battleManager->getSpecialBattleLastTrun();
        if (turns != _shownRestTurn) {
            _shownRestTurn = turns;
            setText(REST_TURN, std::to_string(turns));
            setColor(REST_TURN, turns <= ORANGE_TURNS ? kOrange : engine::Color3B::WHITE);
            moved = true;
        }
    }
    if (_rows[PROGRESS_TIME].exists) {
        const int e = std::min(_battleManager->getServerProTime(), SHOWN_TIME_MAX);
        if (e != _shownProgressTime) {
            _shownProgressTime = e;
            setText(PROGRESS_TIME, minutesSeconds(e));
            moved = true;
        }
    }
    if (_rows[NOW_SCORE].exists && _shownScore != _targetScore) {
        _shownScore += _scoreStep;
        // The clamp keeps the last step from overshooting. A step of 0, from a rise smaller than
        // the frame count, takes the std::max branch and lands on the target at once.
        _shownScore = _scoreStep > 0 ? std::min(_shownScore, _targetScore) : std::max(_shownScore, _targetScore);
        setText(NOW_SCORE, std::to_string(_shownScore));
        _animEvent = true;
    }
    if (_rows[MAX_SCORE].exists) {
        // Comes after the score block, so a running score that passes the best score carries it
        // along in the same frame.
        if (_shownScore > _shownMaxScore) _targetMaxScore = _shownScore;
        if (_shownMaxScore != _targetMaxScore) {
            _shownMaxScore = _targetMaxScore;
            setText(MAX_SCORE, std::to_string(_shownMaxScore));
            _animEvent = true;
        }
    }
    if (moved) correctionPosX();
}

void BattlePlusDraw::updateNowScore(int score, int frames) {
    if (!_rows[NOW_SCORE].exists) return;
    _targetScore = score;
    _scoreStepFrames = frames < 1 ? 1 : frames;
    // Measured from the value on screen, so a new target midway continues from there. From 0 to
    // 100 in 30 frames the step is 3: 33 updates reach 99 and the 34th is clamped to 100. With
    // frames at 0 the step is the whole difference, and the update below applies it immediately.
    _scoreStep = (score - _shownScore) / _scoreStepFrames;
    if (frames == 0) update();
}

void BattlePlusDraw::updateMaxScore(int score) {
    if (!_rows[MAX_SCORE].exists) return;
    _targetMaxScore = score;
    update();
}

// --- banners

void BattlePlusDraw::createBanner(RowId id, const char* caption, int x) {
    if (!_battleManager || _rows[id].exists) return;
    Row& row = _rows[id];
    row.exists = true;
    row.visible = true;
    row.opacity = 0;
    row.text = "0";
    float width = 0;
    if (layerOpen(LAYER_BANNERS)) {
        row.sprite = UiUtils::createSprite(LAYER_BANNERS, caption, x, BANNER_Y, engine::Vec2(0, 0.5f));
        width = widthOf(row.sprite.get());
    }
    row.labelPos = engine::Vec2(x + width + LABEL_GAP, BANNER_Y);
    if (layerOpen(LAYER_BANNERS))
        row.label = BitmapLabelUtil::createBitmapLabelExV3(kBannerFont, LAYER_BANNERS, 0, row.labelPos.x,
                                                           row.labelPos.y, row.text, engine::Vec2(0, 0.5f), 1.0f);
    if (row.sprite) row.sprite->setOpacity(0);
    if (row.label) row.label->setOpacity(0);
}

void BattlePlusDraw::createSparkTrun() { createBanner(SPARK, "c_label_green18_spark.png", SPARK_X); }
void BattlePlusDraw::createCriticalTrun() { createBanner(CRITICAL, "c_label_orange18_critical.png", CRITICAL_X); }

void BattlePlusDraw::showBanner(RowId id, int count) {
    setText(id, std::to_string(std::min(count, BANNER_COUNT_MAX)));
    Row& row = _rows[id];
    // The banner ends transparent again; what it showed stays readable.
    row.opacity = 0;
    fadeInHoldOut(row.sprite.get());
    fadeInHoldOut(row.label.get());
}

void BattlePlusDraw::drawAnimSparkTrun() { showBanner(SPARK, BattleLog::shared()->getTurnSparkCnt()); }

void BattlePlusDraw::drawAnimCriticalTrun() {
    PlayerPartyList* players = _battleManager ? _battleManager->getPlayerPartyList() : nullptr;
    showBanner(CRITICAL, players ? players->getTurnCriticalStock() : 0);
}

void BattlePlusDraw::drawAnimTrunEnd() {
    if (_turnEndDrawnFlg) return;
    if (_battleManager && !BattleState::shared()->isScriptPT() && !_battleManager->isTutoMission() &&
        !_battleManager->isEventMission()) {
        drawAnimSparkTrun();
        drawAnimCriticalTrun();
    }
    // Set even when the checks above held the banners back, so the turn counts as done until
    // drawAnimTrunFlgReset clears the flag.
    _turnEndDrawnFlg = true;
}

// --- visibility and entrance

void BattlePlusDraw::setScreenTopVisible(bool visible) {
    for (RowId id : {REST_TIME, REST_TURN, PROGRESS_TIME, NOW_SCORE, MAX_SCORE}) {
        Row& row = _rows[id];
        if (!row.exists) continue;
        row.visible = visible;
        if (row.sprite) row.sprite->setVisible(visible);
        if (row.label) row.label->setVisible(visible);
    }
}

void BattlePlusDraw::startAnimLabelAndCount() {
    // The entrance plays once after init; later calls return here. The overload for a single row
    // doesn't look at the flag.
    if (!_startAnimFlg) return;
    for (RowId id : {REST_TIME, REST_TURN, PROGRESS_TIME}) startAnimLabelAndCount(id);
    startAnimLabelFlagOff();
}

void BattlePlusDraw::startAnimLabelAndCount(RowId id) {
    Row& row = _rows[id];
    if (!row.exists) return;
    row.visible = true;
    if (row.sprite) {
        row.sprite->setVisible(true);
        row.sprite->setScale(ENTRANCE_SCALE);
        row.sprite->runAction(engine::ScaleTo::create(kEntranceSeconds, 1.0f));
    }
    if (row.label) {
        // Hidden during the wait, or the label would stand at seven times its size over the
        // caption's entrance. Show brings it back just before it shrinks to 0.8.
        row.label->setVisible(false);
        row.label->setScale(ENTRANCE_SCALE);
        row.label->runAction(engine::Sequence::create(engine::DelayTime::create(kLabelEntranceDelay),
                                                      engine::Show::create(),
                                                      engine::ScaleTo::create(kEntranceSeconds, LABEL_SCALE)));
    }
}

void BattlePlusDraw::endAnimLabelAndCount() { endAnimLabelAndCount(PROGRESS_TIME); }

void BattlePlusDraw::endAnimLabelAndCount(RowId id) {
    Row& row = _rows[id];
    if (!row.exists) return;
    row.opacity = 0;
    for (engine::Node* node : {static_cast<engine::Node*>(row.sprite.get()), static_cast<engine::Node*>(row.label.get())}) {
        if (!node) continue;
        node->setVisible(true);
        node->runAction(engine::FadeOut::create(kEndFadeSeconds));
    }
}

// Gives for instance rest_time=01:30(orange) score=1200. Hidden or faded rows are listed as well,
// since existence is the test.
std::string BattlePlusDraw::describe() const {
    std::string out;
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (!_rows[i].exists) continue;
        if (!out.empty()) out += " ";
        out += std::string(kRowNames[i]) + "=" + _rows[i].text;
        if (isOrange(_rows[i].color)) out += "(orange)";
    }
    return out;
}
