#include "mission/MissionGameOverScene.h"

#include <utility>

MissionGameOverScene::MissionGameOverScene(bool continueBan, GiveUp giveUp)
    : _continueBan(continueBan), _giveUp(std::move(giveUp)) {}

void MissionGameOverScene::initConnect() { setUseConnectScene(false); }
void MissionGameOverScene::downloadFiles() { setDownloadFilesFlg(false); }
void MissionGameOverScene::loadFiles() { setLoadingFilesFlg(false); }

void MissionGameOverScene::initialize() { giveUp(); }

void MissionGameOverScene::giveUp() {
    if (_givenUp) return;
    _givenUp = true;
    if (_giveUp) _giveUp();
    popScene();
}
