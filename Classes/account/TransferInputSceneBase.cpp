/*
 * Dims the screen behind an input form and gives it a return button that leaves at most once,
 * however often back is pressed. Going back pops a pushed scene and otherwise changes to the back
 * scene id, which is the account page unless setParam named another.
 */
#include "account/TransferInputSceneBase.h"

#include "ui/SpriteButton.h"

TransferInputSceneBase::TransferInputSceneBase(int sceneId) {
    setMySceneID(sceneId);
    setBackSceneID(ACCOUNT_SCENE_ID);
}

void TransferInputSceneBase::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setMask(MASK_NAME, MASK_LAYER, MASK_OPACITY);
    // Centred below the middle of the screen, where the form's own button row sits.
    const float x = static_cast<float>(getScreenWidth() / 2 - 120);
    const float y = static_cast<float>(getScreenHeight() / 2 + 200);
    _returnButton = SpriteButton::createLargeBtnWithSpriteFrameName(
        DIALOG_LAYER, x, y, RETURN_LABEL, RETURN_LABEL, [this] { touchBackPressed(); }, 0);
}

bool TransferInputSceneBase::touchBackPressed() {
    // Later presses are still reported as handled, so they cannot pop twice.
    if (_leaving) return true;
    _leaving = true;
    playCancelSe();
    removeMask(MASK_NAME);
    if (getPushSceneChangedFlg()) {
        popScene();
    } else {
        changeScene(getBackSceneID());
    }
    return true;
}

void TransferInputSceneBase::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}
