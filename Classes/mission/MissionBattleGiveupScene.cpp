/*
 * Asks whether to abandon the battle and turns the answer into a flag on the battle manager.
 * Controls are drawn on LAYER as the layout hands them over, and a touch on that layer or the back
 * key leads to answerYes or answerNo. No result is passed back to the menu underneath, which polls
 * the same flag in its updateEvent. Both answers end in close, and _closed keeps the scene from
 * being popped twice.
 */
#include "mission/MissionBattleGiveupScene.h"

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserFontSetting.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr const char* kTextFont = "HiraKakuProN-W6";
constexpr int kAlignCentre = 5;
constexpr int kTextZ = 4;
constexpr float kSubHeaderX = 57;
constexpr float kSubHeaderY = 45;

}  // namespace

// Without a manager the shared battle state is asked for one. That may give null too, so the
// answers test _manager before they use it.
MissionBattleGiveupScene::MissionBattleGiveupScene(BattleManager* manager)
    : _manager(manager ? manager : BattleState::shared()->getMissionBattleManager()) {
    setName("MissionBattleGiveupScene");
    setMySceneID(SCENE_ID);
}

const char* MissionBattleGiveupScene::confirmTextKey() const {
    return _arena ? "ARENA_GIVEUP_CONFIRM_TEXT" : "GIVEUP_CONFIRM_TEXT";
}

void MissionBattleGiveupScene::initialize() { loadLayout(LAYOUT); }

void MissionBattleGiveupScene::initSubHeader() {
    setSubHeader(kSubHeaderX, kSubHeaderY, getText("GIVEUP"), true, false, false);
}

// The controls are drawn as they arrive.
void MissionBattleGiveupScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const Rect& r = control->rect;
    if (control->name == "confirm_window") {
        GraphicUtils::drawSystemWindow(LAYER, r.origin.x, r.origin.y, r.size.width, r.size.height, false);
    } else if (control->name == "confirm_text") {
        // The font setting is shared, so it is switched for this one drawString and reset right
        // after. Without the reset, later text would be drawn in kTextFont too.
        UserFontSetting* fonts = UserFontSetting::shared();
        fonts->setFontName(kTextFont);
        GraphicUtils::drawString(LAYER, getText(confirmTextKey()), r.origin.x, r.origin.y, r.size.width,
                                 r.size.height, Color3B(255, 255, 255), kAlignCentre, control->id, 0, true, false,
                                 kTextZ);
        fonts->resetFont();
    } else if (control->name == "yes_btn") {
        SpriteButton::createWithSpriteFrameName(LAYER, r.origin.x, r.origin.y, TAG_YES, "btn_middle_red1.png",
                                                "btn_middle_label_yes.png", "btn_middle2.png",
                                                "btn_middle_label_yes.png");
    } else if (control->name == "no_btn") {
        SpriteButton::createLargeBtnWithSpriteFrameName(LAYER, r.origin.x, r.origin.y, TAG_NO,
                                                        "btn_middle_label_no.png", "btn_middle_label_no.png", 0);
    }
}

void MissionBattleGiveupScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->pauseNodeActionList();
    removeMask();
    setMask(LAYER, MASK_ALPHA);
}

void MissionBattleGiveupScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    removeMask();
    clearLayer(LAYER);
}

void MissionBattleGiveupScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, LAYER, TAG_YES)) answerYes();
    else if (isTouchTag(touch, LAYER, TAG_NO)) answerNo();
}

void MissionBattleGiveupScene::answerYes() {
    // Repetition ends even when the battle has already given up.
    MissionRepeatConfigInfo::shared()->init();
    if (_closed || (_manager && _manager->getGiveupFlg())) return;
    playOkSe();
    // Set before the pop, so the flag is in place by the time the menu's updateEvent runs again.
    // Without a manager the scene just closes.
    if (_manager) _manager->setGiveupFlg(true);
    close();
}

void MissionBattleGiveupScene::answerNo() {
    if (_closed) return;
    playCancelSe();
    close();
}

bool MissionBattleGiveupScene::touchBackPressed() {
    // The back key counts as no. The result is true even when the scene has already closed and
    // answerNo does nothing.
    answerNo();
    return true;
}

void MissionBattleGiveupScene::close() {
    // Comes before popScene, so a further tap or back press finds the scene closed and pops
    // nothing more.
    _closed = true;
    popScene();
}
