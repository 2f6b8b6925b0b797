/*
 * Builds a yes/no dialog whose window height follows its message. initialize() fills the shared
 * parameters, joins the message texts, draws them to learn their height and lays out the window
 * and buttons from it. A touch or the back key leads to answerYes() or answerNo(), and both end in
 * close(), which calls the opener's callback and pops the scene. The _closed flag lets a single
 * answer through per instance.
 */
#include "mission/MissionRepeatCancelCheckScene.h"

#include "common/ParamList.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserFontSetting.h"
#include "ui/GraphicUtils.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kMessageFont = "HiraKakuProN-W6";
constexpr float kWindowX = 50;
constexpr float kWindowWidth = 540;
constexpr float kMessageWidth = 492;
// The sum is 24 above the message, 24 between message and buttons, 84 for a button and 24 below
// it. A change to kMessageInset or kButtonHeight has to be carried into this number by hand.
constexpr float kWindowExtra = 156;  // padding, the buttons and their margins
constexpr float kMessageInset = 24;
constexpr float kButtonHeight = 84;
constexpr float kYesX = 98;
constexpr float kNoX = 338;
constexpr int kAlignTopLeft = 1;
constexpr int kMaskAlpha = 128;

}  // namespace

MissionRepeatCancelCheckScene::MissionRepeatCancelCheckScene() {
    setName("MissionRepeatCancelCheckScene");
    setMySceneID(SCENE_ID);
}

// Works from the height alone, without drawing. A message 100 high gives a window 256 high at y
// (1136 - 256) / 2 = 440, the label at 464 and the buttons at 440 + 256 - 24 - 84 = 588, which is
// 24 below the end of the message at 564.
MissionRepeatCancelCheckScene::Geometry MissionRepeatCancelCheckScene::layoutFor(float messageHeight) {
    Geometry g{};
    g.windowX = kWindowX;
    g.windowWidth = kWindowWidth;
    g.windowHeight = messageHeight + kWindowExtra;
    g.windowY = (DESIGN_HEIGHT - g.windowHeight) / 2;
    g.labelX = kWindowX + kMessageInset;
    g.labelY = g.windowY + kMessageInset;
    g.yesX = kYesX;
    g.noX = kNoX;
    g.buttonY = g.windowY + g.windowHeight - kMessageInset - kButtonHeight;
    return g;
}

// Gives three keys, or four when automatic restart is on; createDialog() joins the texts in this
// order with nothing between them.
std::vector<std::string> MissionRepeatCancelCheckScene::messageKeys() {
    const MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    std::vector<std::string> keys = {"QUEST_REPEAT_CANCEL", "QUEST_REPEAT_CANCEL_APPEND_REPEAT_COUNT"};
    if (repeat->getAutoRestartFlg()) keys.emplace_back("QUEST_REPEAT_CANCEL_APPEND_CLEAR_COUNT");
    keys.emplace_back(repeat->getUseDiaFlg() ? "QUEST_REPEAT_CANCEL_APPEND_USE_DIA_COUNT"
                                             : "QUEST_REPEAT_CANCEL_APPEND_NO_USE_DIA");
    return keys;
}

void MissionRepeatCancelCheckScene::setTextParams(bool resultFlg) {
    const MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    ParamList* params = ParamList::shared();
    // The run in progress counts as one: with 10 repeats set and 8 left, this gives 10 - 8 + 1 =
    // 3.
    params->setValue("nowRepeatCount", repeat->getRepeatCount() - repeat->getRestRepeatCount() + 1);
    params->setValue("maxRepeatCount", repeat->getRepeatCount());
    // On a result step the run just ended already counts as a clear.
    params->setValue("clearCount", repeat->getQuestClearCount() + (resultFlg ? 1 : 0));
    // What has been spent so far: a maximum of 5 with 3 left gives 2.
    params->setValue("nowUseDia", repeat->getMaxUseDiaCount() - repeat->getRestUseDiaCount());
    params->setValue("maxUseDia", repeat->getMaxUseDiaCount());
}

void MissionRepeatCancelCheckScene::initialize() { createDialog(); }

void MissionRepeatCancelCheckScene::createDialog() {
    // Has to come before the texts are fetched and drawn, because their tags read these
    // parameters.
    setTextParams(_resultFlg);
    std::string message;
    for (const std::string& key : messageKeys()) message += getText(key);

    UserFontSetting* fonts = UserFontSetting::shared();
    fonts->setFontName(kMessageFont);
    // Drawn at 0, 0 for now: the window position depends on the text height, which is known only
    // once the label exists. It is moved into place below.
    StringLabelList* label = GraphicUtils::drawString(DIALOG_LAYER, message, 0, 0, kMessageWidth, -1,
                                                      Color3B(255, 255, 255), kAlignTopLeft, 26, 8, true, true, 10);
    // The font setting is shared, so it is put back before anything else draws text.
    fonts->resetFont();
    // Without a label the height is 0, and the window still stands, 156 high, with both buttons.
    _geometry = layoutFor(label ? static_cast<float>(label->getStringHeight()) : 0);
    GraphicUtils::drawSystemWindow(DIALOG_LAYER, _geometry.windowX, _geometry.windowY, _geometry.windowWidth,
                                   _geometry.windowHeight, false);
    if (label) label->setBasePosition(_geometry.labelX, _geometry.labelY);

    SpriteButton::createWithSpriteFrameName(DIALOG_LAYER, _geometry.yesX, _geometry.buttonY, YES_TAG,
                                            SpriteButton::LARGE_NORMAL_FRAME, "btn_middle_label_yes.png",
                                            SpriteButton::LARGE_PRESSED_FRAME, "btn_middle_label_yes.png");
    SpriteButton::createWithSpriteFrameName(DIALOG_LAYER, _geometry.noX, _geometry.buttonY, NO_TAG,
                                            SpriteButton::LARGE_NORMAL_FRAME, "btn_middle_label_no.png",
                                            SpriteButton::LARGE_PRESSED_FRAME, "btn_middle_label_no.png");
}

void MissionRepeatCancelCheckScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The scene can become visible more than once, so an earlier mask is taken away before a new
    // one is set.
    removeMask();
    setMask("repeat_cancel_mask", MASK_LAYER, kMaskAlpha);
    setLayerVisible(MASK_LAYER + 1, true);
}

void MissionRepeatCancelCheckScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    clearLayer(MASK_LAYER);
    clearLayer(MASK_LAYER + 1);
    clearLayer(DIALOG_LAYER);
}

void MissionRepeatCancelCheckScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, DIALOG_LAYER, YES_TAG)) answerYes();
    else if (isTouchTag(touch, DIALOG_LAYER, NO_TAG)) answerNo();
}

void MissionRepeatCancelCheckScene::answerYes() {
    // Further touches after the first answer do nothing, so the settings are not reset twice.
    if (_closed) return;
    playOkSe();
    // Resets the repeat settings before close(), so the callback already sees them in their
    // initial state.
    MissionRepeatConfigInfo::shared()->init();
    close(true);
}

void MissionRepeatCancelCheckScene::answerNo() {
    if (_closed) return;
    playCancelSe();
    close(false);
}

void MissionRepeatCancelCheckScene::close(bool stopped) {
    // Set before the callback runs, so an answer triggered from inside it is ignored. The callback
    // comes before popScene(), while this scene has not yet been popped.
    _closed = true;
    if (answerCallback) answerCallback(stopped);
    popScene();
}

// The back key is the same as no: the repetition goes on.
bool MissionRepeatCancelCheckScene::touchBackPressed() {
    // Goes through the same guard as the button; the key counts as handled even when an answer was
    // already given.
    answerNo();
    return true;
}
