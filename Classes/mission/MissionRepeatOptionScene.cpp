#include "mission/MissionRepeatOptionScene.h"

int MissionRepeatOptionScene::s_checkSceneId = MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID;

MissionRepeatOptionScene::MissionRepeatOptionScene() {
    setName("MissionRepeatOptionScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(s_checkSceneId);
}

void MissionRepeatOptionScene::initialize() { clearWorkLayer(); }

void MissionRepeatOptionScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("QUEST_REPEAT_OPTION_TITLE"));
}
