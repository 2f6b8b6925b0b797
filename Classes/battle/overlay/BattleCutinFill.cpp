/*
 * Makes a black rectangle the size of the screen with opacity 0 and darkens or clears it with
 * timed actions. The caller keeps the sprite, can wait on isMoving between the fades, and calls
 * remove at the end.
 */
#include "battle/overlay/BattleCutinFill.h"

#include "core/ActionInterval.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

namespace cutinfill {

GameSprite* create() {
    return GraphicUtils::fillRect(LAYER, GameScene::getScreenStartX(), GameScene::getScreenStartY(),
                                  GameScene::getScreenWidth(), GameScene::getScreenHeight(), engine::Color3B::BLACK,
                                  0, 0);
}

void fadeOut(GameSprite* fill) {
    if (!fill) return;
    fill->runAction(engine::Sequence::create(engine::DelayTime::create(FADE_OUT_DELAY),
                                             engine::FadeTo::create(FADE_SECONDS, DARK_OPACITY)));
}

void fadeIn(GameSprite* fill) {
    if (fill) fill->runAction(engine::FadeOut::create(FADE_SECONDS));
}

// After fadeOut this stays true for the delay as well, about 1.2 seconds in all.
bool isMoving(GameSprite* fill) { return fill && fill->getNumberOfRunningActions() > 0; }

void remove(GameSprite* fill) {
    if (!fill) return;
    fill->stopAllActions();
    fill->removeFromParent();
}

}  // namespace cutinfill
