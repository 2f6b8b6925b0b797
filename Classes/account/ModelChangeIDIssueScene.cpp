/*
 * Runs two dialogs in turn: one takes a password chosen by the player, the next requests a
 * transfer code and shows both. submit() checks the typed text, puts it in the shared
 * UserAccountInfo and changes to scene 101, which gets no arguments and reads code and password
 * from that same object. In both scenes initialize() sets the mask and loads the layout, and
 * setLayoutControl() draws the control it is given by name. A _leaving flag in each scene stops a
 * second exit once a scene change has begun.
 */
#include "account/ModelChangeIDIssueScene.h"

#include "account/AccountDialogParts.h"
#include "account/AccountScene.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "player/UserAccountInfo.h"
#include "player/UserFontSetting.h"
#include "protocol/request/TransferRequests.h"
#include "ui/CEditBox.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/TextInputUtils.h"

using namespace engine;
using namespace account_dialog;

namespace {
const char* kTag = "ModelChangeIDIssue";
constexpr int kAlignTopCentre = 2;
constexpr int kInputModeSingleLine = 6;
// Any value other than these two makes takeScreenshot() ask for the permission.
constexpr int kPermissionGranted = 1;
constexpr int kPermissionRefused = 2;

// A text in the word font, switched back right after.
void drawInWordFont(int layer, const LayoutControl& control, const std::string& text, int align, int sizeChange = 0) {
    // The font name is set on a shared object, so without the reset below, text drawn later by
    // other code would take BOX_FONT too.
    UserFontSetting::shared()->setFontName(BOX_FONT);
    // sizeChange is added to the control's own size: the notice passes -2, so a control of size 24
    // is drawn at 22.
    GraphicUtils::drawString(layer, text, control.rect.origin.x, control.rect.origin.y, control.rect.size.width,
                             control.rect.size.height, Color3B(255, 255, 255), align, fontSize(control) + sizeChange,
                             0, true, true, 0);
    UserFontSetting::shared()->resetFont();
}
}  // namespace

// Gives a text key, not the text; submit() looks it up with getText(). Both limits are inclusive:
// with characters that checkPassword() accepts, a count of 3 gives the NUM key, 4 and 12 give "",
// and 13 gives the NUM key again.
std::string ModelChangeIDIssueScene::getPasswordErrorKey(const std::string& password) {
    // The limits apply to what TextInputUtils::count() reports, not to password.size(), which
    // counts bytes.
    const int length = TextInputUtils::count(password);
    if (password.empty()) return "TRANSFER_CODE_ISSUE_ERROR_EMPTY";
    if (!TextInputUtils::checkPassword(password)) return "TRANSFER_CODE_ISSUE_ERROR_TYPE";
    if (length < MIN_LENGTH || length > MAX_LENGTH) return "TRANSFER_CODE_ISSUE_ERROR_NUM";
    return "";
}

// ---------------------------------------------------------------- the password form

ModelChangeIDIssueScene::ModelChangeIDIssueScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("ModelChangeIDIssueScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(AccountScene::SCENE_ID);
}

ModelChangeIDIssueScene::~ModelChangeIDIssueScene() {
    // The box is made in setLayoutControl() and is null if the layout never got that far. It is
    // cleaned before the layers, its own among them, are cleared.
    if (_passwordBox) _passwordBox->clean();
    clearLayers(MASK_LAYER, BOX_LAYER);
}

void ModelChangeIDIssueScene::initSubHeader() { setLayerActive(LayerManager::LAYER_SUB_HEADER, false); }

void ModelChangeIDIssueScene::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setMask(MASK_LAYER, MASK_OPACITY);
    loadLayout(LAYOUT, 0, 0);
}

void ModelChangeIDIssueScene::onSceneVisible() {
    GameScene::onSceneVisible();
    changeFooterLayerActive(false);
    lockScroll();
}

// Undoes onSceneVisible() and the mask from initialize(); whatever is switched off or locked there
// has to be restored here, or the next scene inherits it.
void ModelChangeIDIssueScene::onSceneInvisible() {
    removeMask(MASK_LAYER);
    changeFooterLayerActive(true);
    unlockScroll();
}

// Matches the control by its name from the layout. A name not listed here is passed over without a
// message, so renaming a control in the csv makes its part vanish from the dialog.
void ModelChangeIDIssueScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    if (name == "transfer_password_input_area") {
        systemWindow(DIALOG_LAYER, *control);
    } else if (name == "dialog_title_text") {
        drawText(DIALOG_LAYER, *control, 0, getText("TRANSFER_CODE_ISSUE_TITLE"), ALIGN_CENTRE);
    } else if (name == "transfer_password_input_text") {
        drawInWordFont(DIALOG_LAYER, *control, getText("TRANSFER_CODE_ISSUE_TEXT"), kAlignTopCentre);
    } else if (name == "transfer_password_notice_text") {
        drawInWordFont(DIALOG_LAYER, *control, getText("TRANSFER_CODE_ISSUE_NOTICE"), kAlignTopCentre, -2);
    } else if (name == "transfer_password_area") {
        // Shown as typed: the player is choosing it.
        _passwordBox = makeBox(this, *control, BOX_LAYER, MAX_LENGTH, kInputModeSingleLine, false, false,
                               EDIT_MASK_LAYER);
    } else if (name == "ok_btn") {
        largeButton(DIALOG_LAYER, *control, 0, OK_TAG, "btn_middle_label_lssue.png");
    } else if (name == "back_btn") {
        largeButton(DIALOG_LAYER, *control, 0, BACK_TAG, "btn_middle_label_return.png");
    }
}

// Both buttons act when the finger goes down, not when it is lifted.
bool ModelChangeIDIssueScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (isTouchTag(touch, DIALOG_LAYER, BACK_TAG)) {
        touchBackPressed();
    } else if (isTouchTag(touch, DIALOG_LAYER, OK_TAG)) {
        submit();
    }
    return true;
}

void ModelChangeIDIssueScene::submit() {
    // A second tap while the scene change is under way would otherwise store the password and
    // change scene again.
    if (_leaving || isChangePending()) return;
    playOkSe();
    // Without a box the password counts as empty, so the player gets the EMPTY notice.
    const std::string password = _passwordBox ? _passwordBox->getText() : std::string();
    const std::string error = getPasswordErrorKey(password);
    if (!error.empty()) {
        // _leaving stays false on this path, so the player can correct the password and submit
        // again.
        changeNoticeScene(NOTICE_ID, getText(error), true, "");
        return;
    }
    // Must be stored before the change: the result scene is reached by its id alone and draws the
    // password from here.
    UserAccountInfo::shared()->transferPassword = password;
    _leaving = true;
    changeScene(RESULT_SCENE_ID);
}

// Leaves with popScene(), since the form lies on top of the page that pushed it. Repeated calls do
// nothing but still report the press as handled.
bool ModelChangeIDIssueScene::touchBackPressed() {
    if (_leaving) return true;
    _leaving = true;
    playCancelSe();
    removeMask();
    popScene();
    return true;
}

// The key is ignored while a connection is running, so the form is not popped under a request.
void ModelChangeIDIssueScene::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

// ---------------------------------------------------------------- the result

ModelChangeIDIssueRequestScene::ModelChangeIDIssueRequestScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("ModelChangeIDIssueRequestScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(AccountScene::SCENE_ID);
}

ModelChangeIDIssueRequestScene::~ModelChangeIDIssueRequestScene() {
    // Clears only as far as the dialog layer; unlike the form, this scene makes no edit box.
    clearLayers(ModelChangeIDIssueScene::MASK_LAYER, ModelChangeIDIssueScene::DIALOG_LAYER);
}

void ModelChangeIDIssueRequestScene::initSubHeader() {
    setSubHeaderShort(getText("MENU_OPTION_ACCOUNT_TITLE"));
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
}

// Sends the request for the code on entry. The answer has to be in UserAccountInfo before the
// layout is drawn, because the code label is written once and not refreshed.
void ModelChangeIDIssueRequestScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new ModelChangeIDIssueRequest());
}

void ModelChangeIDIssueRequestScene::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setMask(ModelChangeIDIssueScene::MASK_LAYER, MASK_OPACITY);
    loadLayout(LAYOUT, 0, 0);
}

void ModelChangeIDIssueRequestScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The form before this one turned the footer off; here it stays on, which is why
    // onSceneInvisible() has no footer call.
    setLayerActive(ModelChangeIDIssueScene::DIALOG_LAYER, true);
    changeFooterLayerActive(true);
    lockScroll();
}

void ModelChangeIDIssueRequestScene::onSceneInvisible() {
    removeMask(ModelChangeIDIssueScene::MASK_LAYER);
    unlockScroll();
}

void ModelChangeIDIssueRequestScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    constexpr int layer = ModelChangeIDIssueScene::DIALOG_LAYER;
    const UserAccountInfo* account = UserAccountInfo::shared();
    const std::string& name = control->name;
    // drawIDFrame() may give null; then the code or password is drawn without a frame.
    auto idFrame = [&] {
        if (Node* frame = GraphicUtils::drawIDFrame(control->rect.origin.x, control->rect.origin.y,
                                                    control->rect.size.width, control->rect.size.height))
            LayerManager::getInstance()->addChild(layer, frame);
    };
    // Builds a button from four sprites, with a picture and a label for each of the two states. If
    // one of them is missing, the button is left out with a warning and the rest of the dialog is
    // still drawn.
    auto button = [&](const char* label, int tag) {
        GameSprite* normal = GameSprite::createWithSpriteFrameName("btn_middle1.png");
        GameSprite* pressed = GameSprite::createWithSpriteFrameName("btn_middle2.png");
        GameSprite* normalLabel = GameSprite::createWithSpriteFrameName(label);
        GameSprite* pressedLabel = GameSprite::createWithSpriteFrameName(label);
        if (!normal || !pressed || !normalLabel || !pressedLabel) {
            ENGINE_LOGW(kTag, "a picture of the button \"%s\" is missing", control->name.c_str());
            return;
        }
        SpriteButton::create(layer, control->rect.origin.x, control->rect.origin.y, tag, normal, normalLabel, pressed,
                             pressedLabel);
    };
    if (name == "transfer_code_confirm_area") {
        systemWindow(layer, *control);
    } else if (name == "dialog_title_text") {
        drawText(layer, *control, 0, getText("TRANSFER_CODE_ISSUE_DONE_TITLE"), ALIGN_CENTRE);
    } else if (name == "transfer_code_confirm_text") {
        drawInWordFont(layer, *control, getText("TRANSFER_CODE_ISSUE_DONE_TEXT"), kAlignTopCentre);
    } else if (name == "transfer_code_text") {
        drawText(layer, *control, 0, getText("TRANSFER_CODE_ISSUE_DONE_CODE"), ALIGN_TOP_LEFT);
    } else if (name == "transfer_code_area" || name == "password_area") {
        idFrame();
    } else if (name == "transfer_code") {
        drawText(layer, *control, 0, account->transferCode, ALIGN_CENTRE);
    } else if (name == "password_text") {
        drawText(layer, *control, 0, getText("TRANSFER_CODE_ISSUE_DONE_PASSWORD"), ALIGN_TOP_LEFT);
    } else if (name == "password") {
        drawText(layer, *control, 0, account->transferPassword, ALIGN_CENTRE);
    } else if (name == "screenshot_btn") {
        button("btn_middle_label_screenshot.png", SCREENSHOT_TAG);
    } else if (name == "mail_btn") {
        button("btn_middle_label_mailsending.png", MAIL_TAG);
    } else if (name == "ok_btn") {
        button("btn_middle_label_ok.png", OK_TAG);
    }
}

bool ModelChangeIDIssueRequestScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // Until the scene is initialized its buttons do nothing, though the base class still receives
    // the touch.
    if (!isInitialized()) return true;
    constexpr int layer = ModelChangeIDIssueScene::DIALOG_LAYER;
    if (isTouchTag(touch, layer, OK_TAG)) {
        finish();
    } else if (isTouchTag(touch, layer, SCREENSHOT_TAG)) {
        takeScreenshot();
    } else if (isTouchTag(touch, layer, MAIL_TAG)) {
        sendMail();
    }
    return true;
}

// Goes to a newly made account page instead of popping back to an older one.
void ModelChangeIDIssueRequestScene::finish() {
    if (_leaving || isChangePending()) return;
    playOkSe();
    _leaving = true;
    changeScene(AccountScene::createWithoutSlide());
}

// Three outcomes by permission: 2 shows the refusal notice, 1 saves the picture, anything else
// opens the system's question and ends here without saving.
void ModelChangeIDIssueRequestScene::takeScreenshot() {
    playOkSe();
    const int permission = callCheckPermissionWriteExternalStorage();
    if (permission == kPermissionRefused) {
        changeNoticeScene(REFUSED_NOTICE_ID, getText("NO_ACCESS_AUTHORITY_ANDROID"), true, "");
        return;
    }
    if (permission != kPermissionGranted) {
        // Asked now; the player taps again once answered.
        callRequestPermissionAccessToGallery();
        return;
    }
    // The notice waits for the copy; this screen may be gone by then.
    RefPtr<ModelChangeIDIssueRequestScene> self(this);
    CommonUtils::saveScreenshot([self](bool saved) {
        if (!saved) {
            ENGINE_LOGW(kTag, "the screenshot was not saved: no notice");
            return;
        }
        // The captured RefPtr keeps this object alive until the callback has run, but alive is not
        // the same as on screen: the notice is dropped if another scene is running or the player
        // has already pressed OK.
        if (Director::getInstance()->getRunningScene() != self.get() || self->_leaving) return;
        self->changeNoticeScene(SAVED_NOTICE_ID, getText("SCREENSHOT_SAVED"), true, "");
    });
}

// For the code 12345 the result is the code caption followed by 12345, a line break, and the
// password caption with nothing after it, leaving the player to fill that in.
std::string ModelChangeIDIssueRequestScene::mailBody() {
    return getText("MAIL_TEXT_TRANSFER_CODE") + UserAccountInfo::shared()->transferCode + "\n" +
           getText("MAIL_TEXT_TRANSFER_PASSWORD");
}

void ModelChangeIDIssueRequestScene::sendMail() {
    playOkSe();
    callSendNativeMail(getText("MAIL_SUBJECT_TRANSFER_CODE"), mailBody());
}
