/*
 * Draws a fixed reward list over a mask: a heading with one reward row, then a heading with three
 * achievement rows. setParam chooses the mask and drawing layers, which every later step uses, so
 * it belongs before the scene is shown. The mission supplies only the sub-header's title and does
 * not affect the rows. Both layers are emptied when the scene is hidden.
 */
#include "quest/MissionAchievementListScene.h"

#include "master/MissionMst.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kRowBlue(0, 0, 255);
const Color3B kIconYellow(255, 255, 0);
const Color3B kRewardBlue(35, 211, 255);

// The built-in sample: the achievements in their order.
constexpr const char* kAchievements[] = {
    "一体も戦闘不能にならずにクリア",
    "ノーコンティニュークリア",
    "炎属性ユニットのみでクリア",
};
constexpr const char* kReward = "ダイヤ１個";

}  // namespace

MissionAchievementListScene::MissionAchievementListScene() : GameScene(TOP_LAYER) {
    setName("MissionAchievementListScene");
    setMySceneID(SCENE_ID);
    // Gives usable layers, mask 3 and drawing 4, even if no caller sets its own.
    setParam(nullptr, DEFAULT_BASE_LAYER);
}

MissionAchievementListScene::~MissionAchievementListScene() = default;

void MissionAchievementListScene::setParam(MissionMst* mission, int baseLayer) {
    _mission = mission;
    _maskLayer = baseLayer + 1;
    _drawLayer = baseLayer + 2;
}

void MissionAchievementListScene::fill(int x, int y, int width, int height, const Color3B& colour) {
    if (GameSprite* sprite = GraphicUtils::getFillSprite(static_cast<float>(x), static_cast<float>(y),
                                                         static_cast<float>(width), static_cast<float>(height), colour, 255))
        LayerManager::getInstance()->addChild(_drawLayer, sprite);
}

// A row's blue plate, its yellow and light blue squares, its text and its reward.
void MissionAchievementListScene::drawRow(int y, const char* text) {
    // The plate goes first so that the squares and texts added after it lie on top. It starts 10
    // above y: for y = 310 it spans 300 to 400 and the squares 310 to 390, which leaves 10 on
    // either side.
    fill(20, y - 10, ROW_WIDTH, ROW_HEIGHT, kRowBlue);
    fill(30, y, ICON_SIZE, ICON_SIZE, kIconYellow);
    fill(520, y, ICON_SIZE, ICON_SIZE, kRewardBlue);
    GraphicUtils::drawString(_drawLayer, text, 120, static_cast<float>(y - 10), kWhite, 1, FONT_SIZE, 0, true);
    GraphicUtils::drawString(_drawLayer, kReward, 20, static_cast<float>(y - 10), REWARD_WIDTH, ROW_HEIGHT, kWhite, 9,
                             FONT_SIZE, 0, true, true, 0);
}

void MissionAchievementListScene::initialize() {
    // The screen before leaves its work layers; the sample stands alone,
    // over the mask its first showing put up.
    clearWorkLayer();
    // Clearing the work layers can take the mask with it, so it is set again before the rows are
    // drawn.
    setMask(_maskLayer, MASK_OPACITY);
    GraphicUtils::drawString(_drawLayer, "初回クリア報酬", 20, 280, ROW_WIDTH, ROW_HEIGHT, kWhite, 2, FONT_SIZE, 0, true,
                             true, 0);
    drawRow(310, "クエストをクリア");
    GraphicUtils::drawString(_drawLayer, "達成項目", 20, 430, ROW_WIDTH, ROW_HEIGHT, kWhite, 2, FONT_SIZE, 0, true,
                             true, 0);
    // The rows get y = 460, 570 and 680. A step of 110 with plates 100 high leaves 10 between
    // them. The loop's 3 must match the number of texts in kAchievements.
    for (int i = 0; i < 3; ++i) drawRow(FIRST_ACHIEVEMENT_Y + ACHIEVEMENT_STEP * i, kAchievements[i]);
}

void MissionAchievementListScene::initSubHeader() {
    GameScene::initSubHeader();
    if (_mission) setSubHeader(_mission->getName());
}

void MissionAchievementListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    // Needed on each showing, since onSceneInvisible empties the mask layer.
    setMask(_maskLayer, MASK_OPACITY);
}

void MissionAchievementListScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    clearLayer(_maskLayer);
    clearLayer(_drawLayer);
    setLayerActive(2, _maskLayer, true);
}
