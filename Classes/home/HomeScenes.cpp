#include "home/HomeScenes.h"

#include "home/BattleOptionScene.h"
#include "home/HomeScene.h"
#include "home/MailDetailScene.h"
#include "home/MailListScene.h"
#include "scene/SceneUtils.h"

void registerHomeScenes() {
    SceneUtils::registerGameScene(HomeScene::SCENE_ID, [](int) -> GameScene* { return HomeScene::create(); });
    SceneUtils::registerGameScene(BattleOptionScene::SCENE_ID, [](int) -> GameScene* { return new BattleOptionScene(); });
    SceneUtils::registerGameScene(MailListScene::SCENE_ID, [](int) -> GameScene* { return MailListScene::create(); });
    SceneUtils::registerGameScene(MailDetailScene::SCENE_ID, [](int) -> GameScene* { return new MailDetailScene(); });
}
