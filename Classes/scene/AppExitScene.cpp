/*
 * Schedules one delayed application exit when the scene first becomes visible, ignoring later
 * entries.
 */
#include "scene/AppExitScene.h"

#include "common/CommonUtils.h"

void AppExitScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_quitScheduled) return;
    _quitScheduled = true;
    scheduleOnce([](float) { CommonUtils::appExit(); }, QUIT_DELAY, QUIT_KEY);
}
