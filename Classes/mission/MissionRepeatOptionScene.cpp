#include "mission/MissionRepeatOptionScene.h"

#include "player/MissionRepeatConfigInfo.h"
#include "player/UserDiamondInfo.h"

int MissionRepeatOptionScene::s_checkSceneId = MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID;
MissionRepeatOptionScene::BoundsSource MissionRepeatOptionScene::s_bounds;

MissionRepeatOptionScene::MissionRepeatOptionScene() : GameScene(TOP_LAYER) {
    setName("MissionRepeatOptionScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(s_checkSceneId);
    _option.reset();
}

void MissionRepeatOptionScene::setParam(const MissionRepeatOption& option) {
    _option = option;
    _loadFromStore = false;
}

void MissionRepeatOptionScene::initialize() {
    clearWorkLayer();
    if (_loadFromStore) loadRepeatOption();
}

void MissionRepeatOptionScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("QUEST_REPEAT_OPTION_TITLE"));
}

void MissionRepeatOptionScene::loadRepeatOption() {
    _option.load(*MissionRepeatConfigInfo::shared(), s_bounds ? s_bounds() : MissionRepeatOption::Bounds{});
}

void MissionRepeatOptionScene::saveRepeatOption() const { _option.save(*MissionRepeatConfigInfo::shared()); }

bool MissionRepeatOptionScene::touchBackPressed() {
    if (_leave) return true;
    playCancelSe();
    if (_option.maxUseDiaCount > UserDiamondInfoList::shared()->getDiaCnt()) {
        changeConfirmScene(DIA_SHORTAGE_DIALOG, getText("QUEST_REPEAT_OPTION_NOTICE_DIA_SHORTAGE"));
        return true;
    }
    _leave = true;
    saveRepeatOption();
    return true;
}

void MissionRepeatOptionScene::updateEvent() {
    if (!_leave) return;
    _leave = false;
    changeScene(getBackSceneID());
}
