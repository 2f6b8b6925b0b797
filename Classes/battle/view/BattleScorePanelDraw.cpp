/*
 * Builds the score panel on two layers, one for the window and one for the rows, counts its total
 * up and slides both layers in and out. Scores go from BattleScoreInfoList through setScore into
 * fields, and createMiddleScorePanel draws from those fields, so setScore has to come first.
 * update then raises the total label step by step and, in one battle mode, passes the running sum
 * on to BattlePlusDraw. The row offset has to be set back by clearPanel or init before the panel
 * is built again.
 */
#include "battle/view/BattleScorePanelDraw.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PetUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/SummonerUnit.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "core/ActionInterval.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

using engine::Vec2;

namespace {

constexpr float kLeftX = 94;
constexpr float kNumberX = 542;
constexpr float kFirstRowY = 270;
constexpr float kRowScale = 1.2f;
constexpr float kTotalScale = 1.3f;
constexpr float kTitleY = 206;
constexpr int kTitleFontSize = 26;
constexpr float kWindowX = 50;
constexpr float kWindowY = 170;
constexpr float kWindowWidth = 540;
constexpr float kBlocksBelowRows = 382;
constexpr float kLineX = 99;
constexpr float kLineScaleX = 0.72f;
constexpr float kElementWidth = 46;
constexpr float kElementHeight = 42;
constexpr float kThumGap = 18;
constexpr float kThumScale = 0.708f;
constexpr float kSlideWait = 1.0f;
constexpr float kSlideMove = 0.2f;
constexpr int kScoreHuntMode = 11;
const Vec2 kLeftMiddle(0, 0.5f);
const Vec2 kRightMiddle(1, 0.5f);

// Each row's score of a wave, in the same order.
int (BattleScoreInfoList::*const kRowScores[BattleScorePanelDraw::ROWS])(int) const = {
    &BattleScoreInfoList::getSparkScore,      &BattleScoreInfoList::getOverKillScore,
    &BattleScoreInfoList::getMultiKillScore,  &BattleScoreInfoList::getQbKillScore,
    &BattleScoreInfoList::getWeakAtkScore,    &BattleScoreInfoList::getTotalDmgScore,
    &BattleScoreInfoList::getTotalPhDmgScore, &BattleScoreInfoList::getTotalMaDmgScore,
    &BattleScoreInfoList::getTurnWinScore,    &BattleScoreInfoList::getItemBonusScore,
};

GameSprite* drawPicture(const std::string& name, int layer, float x, float y, const Vec2& anchor, float scale) {
    GameSprite* sprite = GraphicUtils::drawGameImage(name, layer, false, x, y, 0);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPositionUI(x, y);
    sprite->setScale(scale);
    return sprite;
}

BitmapLabelEx* drawNumber(int value, int layer, float x, float y, float scale) {
    return BitmapLabelUtil::createBitmapLabelExV3(BattleScorePanelDraw::NUMBER_FONT, layer, 0, x, y,
                                                  std::to_string(value), kRightMiddle, scale);
}

GameLayer* layerOf(int id) { return LayerManager::getInstance()->get(id); }

// Both layers, or none while either is missing: they only move together.
std::vector<GameLayer*> panelLayers() {
    GameLayer* window = layerOf(BattleScorePanelDraw::WINDOW_LAYER);
    GameLayer* rows = layerOf(BattleScorePanelDraw::ROW_LAYER);
    if (!window || !rows) return {};
    return {window, rows};
}

}  // namespace

BattleScorePanelDraw* BattleScorePanelDraw::shared() {
    static BattleScorePanelDraw* instance = new BattleScorePanelDraw();
    return instance;
}

void BattleScorePanelDraw::init() {
    _battleScene = nullptr;
    _battleManager = nullptr;
    _shownScore = 0;
    _rowY = 0;
    _totalLabel.reset();
    std::fill(std::begin(_rowScores), std::end(_rowScores), 0);
    _totalScore = 0;
    _animEvent = false;
    _countStep = 1;
    _maxDmg = 0;
    _maxDmgUnitID.clear();
}

void BattleScorePanelDraw::setScore(int order) {
    const BattleScoreInfoList* scores = BattleScoreInfoList::shared();
    // A range walk: GCC's bounds check misreads an indexed walk of member
    // pointers.
    int* row = _rowScores;
    for (const auto getter : kRowScores) *row++ = (scores->*getter)(order);
    _totalScore = scores->getOrderTotalScore(order, false);
    // Integer division: a total below COUNT_FRAMES gives a step of 0, which makes update show it
    // at once. clearPanel puts the step back to 1, so calling it after this would make the total
    // climb by 1 a frame.
    _countStep = _totalScore / COUNT_FRAMES;
    if (const BattleScoreInfo* best = scores->getaMaxDmgScoreInfo()) {
        _maxDmg = best->getMaxDmg();
        _maxDmgUnitID = best->getMaxDmgUserUnitID();
    }
}

// --- building

void BattleScorePanelDraw::createMiddleScorePanel() {
    if (!_battleScene || !_battleManager) return;
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(WINDOW_LAYER, false);
    layers->clear(ROW_LAYER, false);
    GraphicUtils::drawString(WINDOW_LAYER, GameScene::getText("SCORE_PANEL_TITLE"),
                             static_cast<float>(CommonUtils::getGameCanvasWidth() / 2), kTitleY, COLOR_WHITE, 5,
                             kTitleFontSize, 0, true);
    for (int i = 0; i < ROWS; ++i) {
        // A row without a score takes no room, as _rowY moves on only for drawn ones: with scores
        // in rows 0 and 3 alone, row 3 stands directly below row 0.
        if (_rowScores[i] <= 0) continue;
        const float y = static_cast<float>(_rowY) + kFirstRowY;
        drawPicture(ROW_PICTURES[i], ROW_LAYER, kLeftX, y, kLeftMiddle, kRowScale);
        drawNumber(_rowScores[i], ROW_LAYER, kNumberX, y, kRowScale);
        _rowY += ROW_HEIGHT;
    }
    // Drawn after the rows because the frame's height depends on how far _rowY got.
    GraphicUtils::drawSystemWindow(WINDOW_LAYER, kWindowX, kWindowY, kWindowWidth,
                                   static_cast<float>(_rowY + FRAME_EXTRA_HEIGHT), false);
    // Both blocks hang from this y, and their offsets put the total above the biggest hit though
    // it is drawn second. With _rowY at 0, y is 382: the total's line is at 260 and its row at
    // 291, the hit's at 320 and 351.
    const float y = static_cast<float>(_rowY) + kBlocksBelowRows;
    createMaxDam(y);
    createTotalScore(y);
}

void BattleScorePanelDraw::createMaxDam(float y) {
    createLine(y - 62);
    drawPicture("c_label_yellow17_maximum_substance_damage.png", ROW_LAYER, kLeftX, y - 31, kLeftMiddle, kRowScale);
    BitmapLabelEx* label = drawNumber(_maxDmg, ROW_LAYER, kNumberX, y - 31, kRowScale);
    BattleUnit* unit = findMaxDmgUnit();
    if (!unit || !label) return;
    // The number is right-aligned at 542, so the picture goes left of it by the label's width, its
    // own 46 and a gap of 18: a width of 100 gives x 378.
    createThum(unit, kNumberX - (label->getWidth() + kElementWidth + kThumGap), y - 31);
}

// Null makes the panel show the hit without a thumbnail. A dynamic_cast of null gives null, so a
// failed search falls through to the last return.
BattleUnit* BattleScorePanelDraw::findMaxDmgUnit() const {
    if (_maxDmgUnitID.empty() || !_battleManager) return nullptr;
    PlayerPartyList* players = _battleManager->getPlayerPartyList();
    BattleUnit* unit = players ? players->getUnitAutoSearchID(_maxDmgUnitID) : nullptr;
    // The pet's hit is its master's on the panel; a pet without one shows none.
    if (const auto* pet = dynamic_cast<const PetUnit*>(unit)) return pet->getMasterUnit();
    return unit;
}

void BattleScorePanelDraw::createThum(BattleUnit* unit, float x, float y) {
    GameSprite* element = GraphicUtils::drawGameImage("battle_attribute_" + std::to_string(unit->getElement()) + ".png",
                                                      ROW_LAYER, false, x, y - kElementHeight / 2, kElementWidth,
                                                      kElementHeight, 0);
    const auto* player = dynamic_cast<const PlayerUnit*>(unit);
    if (!element || !player) return;
    engine::Texture2D* texture = CommonUtils::getTextureForCpk(player->getUnitBattleThumName());
    GameSprite* image = texture ? GameSprite::init(texture) : nullptr;
    if (image) BattleUtils::createBattleUnitThum(ROW_LAYER, 1, x + kElementWidth / 2, y, kThumScale, element, image);
}

void BattleScorePanelDraw::createTotalScore(float y) {
    createLine(y - 122);
    drawPicture("c_label_green20_acquisition_score.png", ROW_LAYER, kLeftX, y - 91, kLeftMiddle, kTotalScale);
    // Kept in a field because update rewrites it frame by frame; until it exists, update does
    // nothing.
    _totalLabel = BitmapLabelUtil::createBitmapLabelExV3(NUMBER_FONT, ROW_LAYER, 0, kNumberX, y - 91, "0",
                                                         kRightMiddle, kTotalScale);
}

void BattleScorePanelDraw::createLine(float y) {
    GraphicUtils::drawWindowSmallLine(ROW_LAYER, kLineX, y, 0, kLineScaleX);
}

// --- count-up

void BattleScorePanelDraw::update() {
    // Becomes true again in each update that moves the total, the last step included. With a total
    // of 1000 and a step of 33, 30 updates show 990 and the 31st is clamped to 1000.
    _animEvent = false;
    if (!_battleManager || !_totalLabel || _shownScore == _totalScore) return;
    // Below one step a frame the total shows at once.
    _shownScore = _countStep >= 1 ? std::min(_shownScore + _countStep, _totalScore) : std::max(_shownScore, _totalScore);
    _totalLabel->updateStringV3(std::to_string(_shownScore));
    BattleState* state = BattleState::shared();
    if (state->getBattleMode() == kScoreHuntMode) {
        const int crystals = BattleScoreInfoList::shared()->getScoreCrystalScore(state->getBattleOrder());
        // The 0 frames make the score row follow at once, so both displays climb together. With
        // 5000 from getQHMiddleScore, 200 for crystals and 990 counted so far, the row reads 6190.
        BattlePlusDraw::shared()->updateNowScore(state->getQHMiddleScore() + crystals + _shownScore, 0);
    }
    _animEvent = true;
}

// --- slides

void BattleScorePanelDraw::middleScorePanelSlideIn() {
    std::vector<GameLayer*> layers = panelLayers();
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    for (GameLayer* layer : layers) {
        // Home is wherever the layer stands at the call, so it has to be read before the layer is
        // put at the screen's right edge.
        const Vec2 home = layer->getPosition();
        layer->setPosition(Vec2(width, home.y));
        // The trailing second moves nothing; it keeps an action running, so isPanelSlide stays
        // true for 2.2 s in all and the panel can be read.
        layer->runAction(engine::Sequence::create(engine::DelayTime::create(kSlideWait),
                                                  engine::MoveTo::create(kSlideMove, home),
                                                  engine::DelayTime::create(kSlideWait)));
    }
}

void BattleScorePanelDraw::middleScorePanelSlideOut() {
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    for (GameLayer* layer : panelLayers()) {
        layer->runAction(engine::MoveTo::create(kSlideMove, Vec2(-width, layer->getPosition().y)));
    }
}

bool BattleScorePanelDraw::isPanelSlide() const {
    GameLayer* window = layerOf(WINDOW_LAYER);
    // The window speaks for both layers, as the slides give them the same actions together.
    return window && window->getNumberOfRunningActions() > 0;
}

// Ends the count but keeps the scores read by setScore. Dropping the label makes update idle, and
// the zero offset lets the next build start at the top.
void BattleScorePanelDraw::clearPanel() {
    _animEvent = false;
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(WINDOW_LAYER, false);
    layers->clear(ROW_LAYER, false);
    _shownScore = 0;
    _rowY = 0;
    _countStep = 1;
    _totalLabel.reset();
}
