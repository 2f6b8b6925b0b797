#include "devtools/DebugXQBActionScene.h"

#include "battle/minigame/XQBActionFlicScene.h"
#include "battle/minigame/XQBActionRhythmScene.h"
#include "battle/minigame/XQBActionRushScene.h"
#include "battle/minigame/XQBActionSwordScene.h"
#include "constants/ColorPalette.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

namespace {

constexpr char kAction[] = "xqb_action.ssbp";
constexpr char kJudge[] = "xqb_judge_words.ssbp";
constexpr int kGames = 4;
// Touch order of the game boxes.
constexpr int kGameOrder[] = {1, 3, 2, 0};

}  // namespace

const std::array<DebugXQBActionScene::Box, DebugXQBActionScene::BOXES>& DebugXQBActionScene::boxes() {
    static const std::array<Box, BOXES> table{{
        {"XQBフリック", nullptr, nullptr, 0},
        {"XQBソード", nullptr, nullptr, 200014},
        {"XQBラッシュ", nullptr, nullptr, 200054},
        {"XQBリズム", nullptr, nullptr, 200034},
        {"ソード変形アニメ", kAction, "transformation_1/anime", 0},
        {"ラッシュ変形アニメ", kAction, "transformation_2/anime", 0},
        {"リズム変形アニメ", kAction, "transformation_3/anime", 0},
        {"ソード旋回アニメ", kAction, "round_fx_1/anime", 0},
        {"ラッシュ旋回アニメ", kAction, "round_fx_2/anime", 0},
        {"リズム旋回アニメ", kAction, "round_fx_3/anime", 0},
        {"評価MISSアニメ", kJudge, "miss/anime", 0},
        {"評価HITアニメ", kJudge, "hit/anime", 0},
        {"評価GREATアニメ", kJudge, "great/anime", 0},
        {"評価FANTASTICアニメ", kJudge, "fantastic/anime", 0},
    }};
    return table;
}

engine::Vec2 DebugXQBActionScene::boxPosition(int i) {
    return engine::Vec2(100.0f + 120.0f * static_cast<float>(i % 4), 220.0f + 120.0f * static_cast<float>(i / 4));
}

DebugXQBActionScene::~DebugXQBActionScene() {
    for (auto& slot : _slots) {
        if (!slot) continue;
        slot->stop();
        slot->setPlayEndCallback(nullptr);
        slot->setVisible(false);
        SSAnimeList::shared()->removeAnime(slot.get());
        slot.reset();
    }
}

void DebugXQBActionScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, true);
    showFooter(0, true);
    setFadeOutLayerFlg(true);
}

void DebugXQBActionScene::onInitialize() {
    GameUtils::groupBindCpk("uiSS");
    clearWorkLayer();
    for (int i = 0; i < BOXES; ++i) {
        const engine::Vec2 at = boxPosition(i);
        GameSprite* box = GraphicUtils::fillRect(WORK_LAYER, at.x, at.y, BOX_SIZE, BOX_SIZE,
                                                 i < kGames ? COLOR_YELLOW : COLOR_WHITE, 0, 255);
        if (box) box->setTag(TAG_FIRST + i);
        GraphicUtils::drawString(WORK_LAYER, boxes()[i].label, at.x, at.y, BOX_SIZE, BOX_SIZE, COLOR_BLACK, 5, 24, 0,
                                 true, true, 0);
    }
}

void DebugXQBActionScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    for (int i : kGameOrder) {
        if (isTouchTag(touch, WORK_LAYER, TAG_FIRST + i)) {
            pushGame(i);
            return;
        }
    }
    for (int i = kGames; i < BOXES; ++i)
        if (isTouchTag(touch, WORK_LAYER, TAG_FIRST + i)) playAnime(i);
}

void DebugXQBActionScene::press(int i) {
    if (i < 0 || i >= BOXES) return;
    if (i < kGames) {
        pushGame(i);
    } else {
        playAnime(i);
    }
}

void DebugXQBActionScene::pushGame(int i) {
    XQBActionBaseScene* game = nullptr;
    switch (i) {
    case 0: game = new XQBActionFlicScene(); break;
    case 1: game = new XQBActionSwordScene(); break;
    case 2: game = new XQBActionRushScene(); break;
    default: game = new XQBActionRhythmScene(); break;
    }
    game->setParame(GAME_BASE_LAYER, true, boxes()[i].xqbId);
    pushScene(game);
}

void DebugXQBActionScene::playAnime(int i) {
    const Box& box = boxes()[i];
    const float x = static_cast<float>(getGameCanvasWidth()) / 2;
    float y = static_cast<float>(getGameCanvasHeight()) / 2;
    if (box.project == std::string(kJudge)) y += JUDGE_DROP;
    SSAnime* player = GameUtils::createEffectSpriteStudio(box.project, box.animation, x, y, WORK_LAYER, ANIME_Z, 1);
    // An older player in the slot plays on untracked; a refused start (the
    // same request not begun yet) leaves the slot as it was.
    if (player) _slots[i - 3] = player;
}

void DebugXQBActionScene::updateEvent() {
    for (int slot = 1; slot <= 10; ++slot) {
        SSAnime* player = _slots[slot].get();
        if (!player || player->isPlaying()) continue;
        player->setVisible(false);
        SSAnimeList::shared()->removeAnime(player);
        _slots[slot].reset();
    }
}
