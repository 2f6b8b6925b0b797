#include "mission/MissionRepeatCancelCheckScene.h"

bool MissionRepeatCancelCheckScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}
