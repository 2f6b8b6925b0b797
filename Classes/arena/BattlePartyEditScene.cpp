#include "arena/BattlePartyEditScene.h"

#include "battle/BattleState.h"

namespace {

constexpr float kSubHeaderX = 57;
constexpr float kSubHeaderY = 45;

}  // namespace

BattlePartyEditScene::BattlePartyEditScene(BattleManager* manager)
    : _manager(manager ? manager : BattleState::shared()->getBattleManager()) {
    setName("BattlePartyEditScene");
    setMySceneID(SCENE_ID);
}

void BattlePartyEditScene::loadFiles() {
    setLoadingFilesFlg(false);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

void BattlePartyEditScene::initSubHeader() {
    setSubHeader(kSubHeaderX, kSubHeaderY, getText("BATTLE_PARTY_EDIT_TITLE"), true, false, false);
}

// A unit half-way through a move would be left between two places.
bool BattlePartyEditScene::touchBackPressed() {
    if (_moving || _closed) return false;
    playCancelSe();
    _closed = true;
    popScene();
    return true;
}
