/*
 * Shows a pause menu over a running puzzle and passes a give-up back to it. setParams has to come
 * before initialize, which uses its layers for the mask and the drawing. The button only opens a
 * question; the answer sets _giveUp, and the next updateEvent writes the game's result holder and
 * pops the scene. Leaving through the back key pops without touching the holder. onSceneInvisible
 * undoes what initialize did to the layers below.
 */
#include "scene/MiniGameMenuScene.h"

#include "master/MissionMst.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "scene/MiniGameBaseScene.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

MiniGameMenuScene::MiniGameMenuScene() : GameScene(LayerManager::LAYER_SUB_HEADER) { setMySceneID(SCENE_ID); }

void MiniGameMenuScene::setParams(int layer, MiniGameBaseScene* game, int gimmickId,
                                  const std::vector<int>& giveUpValues) {
    // For layer 40 the mask lies on 41 and the buttons on 42, so the mask does not cover the
    // menu's own drawing.
    _maskLayer = layer + 1;
    _drawLayer = layer + 2;
    _game = game;
    _gimmickId = gimmickId;
    _giveUpValues = giveUpValues;
}

void MiniGameMenuScene::loadFiles() {
    for (const char* sheet : {"battle", "quest"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void MiniGameMenuScene::initialize() {
    clearLayer(_drawLayer);
    // Layers 2 up to the one below the mask are switched off while the menu shows; with a mask
    // layer of 2 or less that range is empty.
    if (_maskLayer > 2) setLayerActive(2, _maskLayer - 1, false);
    setMask("", _maskLayer, 0, 0, static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()), -1,
            engine::Color3B(0, 0, 0), MASK_ALPHA);
    loadLayout("layout/minigame/MiniGameMenu.csv");
    loadLayout("layout/mission/ChallengeSmallParts.csv");
    drawChallengeSmall();
}

void MiniGameMenuScene::drawChallengeSmall() {
    const LayoutCache* area = getCacheLayout("challenge_area");
    // Without the layout entry the panel falls back to the point (0, 0).
    const float x = area ? area->rect.origin.x : 0;
    const float y = area ? area->rect.origin.y : 0;
    GameUtils::createChallengeSmall(this, _drawLayer, 10, x, y, UserState::shared()->getLastMissionID(), false, 0);
}

void MiniGameMenuScene::initSubHeader() {
    clearLayer(LayerManager::LAYER_SUB_HEADER);
    const MissionMst* mission =
        MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID());
    setSubHeader(57, 45, mission ? mission->getName() : std::string(), true, false, false);
}

void MiniGameMenuScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // Every control is cached, but only this one makes a button.
    if (control->name != "give_up_btn") return;
    SpriteButton::createWithSpriteFrameName(_drawLayer, control->rect.origin.x, control->rect.origin.y,
                                            "btn_middle_red1.png", "btn_middle_label_giveup.png", "btn_middle2.png",
                                            "btn_middle_label_giveup.png", [this] {
                                                playOkSe();
                                                changeConfirmScene(CONFIRM_GIVE_UP, getText("DO_GIVE_UP"));
                                            });
}

void MiniGameMenuScene::confirmAnswerYes(int id) {
    // The scene is not popped here; the flag leaves that to updateEvent.
    if (id == CONFIRM_GIVE_UP) _giveUp = true;
}

void MiniGameMenuScene::updateEvent() {
    if (!_giveUp) return;
    // Cleared before the pop, so a further update cannot give up twice.
    _giveUp = false;
    if (_game) {
        MiniGameBaseScene::CResult* result = _game->getResult();
        // MiniGameBaseScene::menuClosed looks for this 5 to end the game. The first give-up value
        // goes with it, or -1 when the list is empty.
        result->a = 5;
        result->b = MiniGameBaseScene::valueAt(_giveUpValues, 0);
    }
    popScene();
}

bool MiniGameMenuScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}

void MiniGameMenuScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
}

void MiniGameMenuScene::onSceneInvisible() {
    clearLayer(_drawLayer);
    removeMask(_maskLayer);
    // Has to mirror the condition and range in initialize, or the game's layers would stay
    // switched off.
    if (_maskLayer > 2) setLayerActive(2, _maskLayer - 1, true);
    clearLayer(LayerManager::LAYER_SUB_HEADER);
}

bool MiniGameMenuScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MiniGameMenuScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
}
