/*
 * Moves an account onto this device in three dialogs reached from the title menu: code and
 * password, the name found, the end. The scenes change by id and share data through common
 * objects: submit() fills UserAccountInfo, the confirmation shows NewUserInfo, and confirm()
 * copies that into UserInfo before the end request is sent. The stored account is replaced in the
 * last scene's initialize(), and the button there closes the app. Drawing happens in
 * setLayoutControl(), with vertical positions reduced by SHIFT.
 */
#include "account/TitleTransferCodeScenes.h"

#include "base/Log.h"
#include "core/Touch.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/UserAccountInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "common/CommonUtils.h"
#include "protocol/request/TransferRequests.h"
#include "scene/SceneUtils.h"
#include "ui/CEditBox.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {
const char* kTag = "TitleTransferCode";
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
constexpr const char* kFont = "HiraKakuProN-W6";
constexpr int kAlignTopLeft = 1;
constexpr int kAlignMiddleLeft = 4;
constexpr int kAlignCentre = 5;
constexpr int kInputModeNumber = 2;
constexpr int kInputModeSingleLine = 6;
constexpr int kMaskOpacity = 180;
constexpr int kRestoration = 1;

// The layout's id field doubles as the font size: 28 gives 28, while 0 or a negative id falls back
// to 24.
int fontSize(const LayoutControl& control) { return control.id > 0 ? control.id : 24; }

void largeButton(const LayoutControl& control, int tag, const char* label) {
    SpriteButton::createLargeBtnWithSpriteFrameName(TitleTransferCodeSceneBase::LAYER, control.rect.origin.x,
                                                    control.rect.origin.y - TitleTransferCodeSceneBase::SHIFT, tag,
                                                    label, label, 0);
}

// The scenes pass true for the dialog's outer window and false for the panel around the data name.
void systemWindow(const LayoutControl& control, bool flag) {
    GraphicUtils::drawSystemWindow(TitleTransferCodeSceneBase::LAYER, control.rect.origin.x,
                                   control.rect.origin.y - TitleTransferCodeSceneBase::SHIFT, control.rect.size.width,
                                   control.rect.size.height, flag);
}

// Uses the same SHIFT as the drawn parts; without it the box would sit apart from its caption and
// window. The caller owns the box, while its place on screen is in the given layer.
std::unique_ptr<CEditBox> makeBox(const LayoutControl& control, GameLayer* layer, int maxLength, int mode) {
    auto box = std::make_unique<CEditBox>();
    box->init(30, maxLength, Size(control.rect.size.width, control.rect.size.height),
              Vec2(control.rect.origin.x, control.rect.origin.y - TitleTransferCodeSceneBase::SHIFT), layer,
              std::string(), false, std::string(), mode, kBlack);
    box->setAlignment(1);
    return box;
}
}  // namespace

float TitleTransferCodeSceneBase::top(const LayoutControl& control) { return control.rect.origin.y - SHIFT; }

// sizeAdd comes on top of the size from the layout: the input captions pass 2, so a control
// without an id is drawn at 24 + 2 = 26.
void TitleTransferCodeSceneBase::drawText(const LayoutControl& control, const std::string& text, int align,
                                          int sizeAdd) {
    GraphicUtils::drawString(LAYER, text, control.rect.origin.x, top(control), control.rect.size.width,
                             control.rect.size.height, kWhite, align, fontSize(control) + sizeAdd, 0, true, true, 0);
}

// Common start of the three scenes. The slides are turned off before the layout is loaded.
void TitleTransferCodeSceneBase::setUp(const char* layout) {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    loadLayout(layout);
}

void TitleTransferCodeSceneBase::onSceneVisible() {
    GameScene::onSceneVisible();
    // Skipped once the scene is initialized, so showing it again does not wipe what the layout has
    // drawn.
    if (!isInitialized()) clearLayer(4, 20);
}

// --- input

TitleTransferCodeInputScene::TitleTransferCodeInputScene() {
    setName("TitleTransferCodeInputScene");
    setMySceneID(SCENE_ID);
}

// The boxes are cleaned first, while their layer still has its contents, and only then are the
// layers cleared. Either box is null if its control never came, and the layer manager itself is
// tested too.
TitleTransferCodeInputScene::~TitleTransferCodeInputScene() {
    if (_codeBox) _codeBox->clean();
    if (_passwordBox) _passwordBox->clean();
    if (LayerManager* layers = LayerManager::getInstance()) {
        for (int n : {LAYER, LAYER + 1, BOX_LAYER}) layers->clear(n, true);
    }
}

void TitleTransferCodeInputScene::initialize() { setUp(LAYOUT_PATH); }

// Picks the part to draw by the control's name and ignores names it does not know. The two box
// areas also create the boxes that onTouchEnded() reads.
void TitleTransferCodeInputScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    if (name == "transfer_code_input_area") {
        systemWindow(*control, true);
    } else if (name == "dialog_title_text") {
        drawText(*control, getText("TRANSFER_DIALOG_TITLE"), kAlignCentre);
    } else if (name == "transfer_code_text") {
        drawText(*control, getText("TRANSFER_CODE_INPUT_CODE"), kAlignTopLeft, 2);
    } else if (name == "transfer_code_area") {
        _codeBox = makeBox(*control, getLayer(BOX_LAYER), CODE_LENGTH, kInputModeNumber);
    } else if (name == "transfer_password_text") {
        drawText(*control, getText("TRANSFER_CODE_INPUT_PASSWORD"), kAlignTopLeft, 2);
    } else if (name == "transfer_password_area") {
        _passwordBox = makeBox(*control, getLayer(BOX_LAYER), PASSWORD_LENGTH, kInputModeSingleLine);
    } else if (name == "ok_btn") {
        largeButton(*control, OK_TAG, "btn_middle_label_transmission.png");
    } else if (name == "back_btn") {
        largeButton(*control, BACK_TAG, "btn_middle_label_return.png");
    }
}

// Opens a message over the form. The two flags and the mask set here are undone together by
// closeMessage(); leaving one of them set would keep submit() blocked or the screen dim.
void TitleTransferCodeInputScene::showMessage(const std::string& key, int tag) {
    GraphicUtils::drawSystemMessage(MESSAGE_LAYER, getText(key), tag);
    _inputBlocked = true;
    setMask(MASK_LAYER, kMaskOpacity);
    _messageOpen = true;
}

// Checks the code before the password, so with both empty only the code message appears. Nothing
// is stored until both are filled in; their correctness is left to the request of the next scene.
void TitleTransferCodeInputScene::submit(const std::string& code, const std::string& password) {
    if (_inputBlocked || _messageOpen || isChangePending()) return;
    playOkSe();
    if (code.empty()) {
        showMessage("TRANSFER_CODE_INPUT_ERROR_EMPTY_CODE", CODE_MESSAGE_TAG);
    } else if (password.empty()) {
        showMessage("TRANSFER_CODE_INPUT_ERROR_EMPTY_PASSWORD", PASSWORD_MESSAGE_TAG);
    } else {
        UserAccountInfo* account = UserAccountInfo::shared();
        // Stored before the change, because the confirmation scene is given nothing but its id.
        account->transferCode = code;
        account->transferPassword = password;
        changeScene(CONFIRM_SCENE_ID);
    }
}

// Does nothing without an open message, so a stray call neither plays the sound nor removes the
// mask.
void TitleTransferCodeInputScene::closeMessage() {
    if (!_messageOpen) return;
    playOkSe();
    clearLayer(MESSAGE_LAYER);
    _inputBlocked = false;
    removeMask();
    _messageOpen = false;
}

void TitleTransferCodeInputScene::back() {
    if (isChangePending()) return;
    playCancelSe();
    // The scene is looked up by id and may be null when nothing is registered for it; the player
    // then stays on the form and only the log tells why.
    GameScene* menu = SceneUtils::getGameScene(TITLE_INFO_SCENE_ID, {kRestoration});
    if (!menu) {
        ENGINE_LOGE(kTag, "no title menu registered: registerStartupScenes() not called");
        return;
    }
    changeScene(menu);
}

void TitleTransferCodeInputScene::onTouchEnded(Touch* touch, Event* event) {
    // While a message is open its own button is the sole one that reacts. The early return also
    // keeps the touch from the base class and from the form's buttons underneath.
    if (_messageOpen) {
        if (isTouchTag(touch, MESSAGE_LAYER, CODE_MESSAGE_TAG) || isTouchTag(touch, MESSAGE_LAYER, PASSWORD_MESSAGE_TAG))
            closeMessage();
        return;
    }
    GameScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, LAYER, BACK_TAG)) {
        back();
    } else if (isTouchTag(touch, LAYER, OK_TAG)) {
        // A box that was never made counts as empty text and so leads to the matching message.
        submit(_codeBox ? _codeBox->getText() : std::string(),
               _passwordBox ? _passwordBox->getText() : std::string());
    }
}

// --- confirmation

TitleTransferCodeConfirmScene::TitleTransferCodeConfirmScene() {
    setName("TitleTransferCodeConfirmScene");
    setMySceneID(SCENE_ID);
}

// The check is sent on entry, and the name drawn below comes from NewUserInfo, so its answer has
// to arrive before the layout is drawn.
void TitleTransferCodeConfirmScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new ModelChangeIDCheckRequest());
}

void TitleTransferCodeConfirmScene::initialize() { setUp(LAYOUT_PATH); }

void TitleTransferCodeConfirmScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    if (name == "transfer_confirm_area") {
        systemWindow(*control, true);
    } else if (name == "dialog_title_text") {
        drawText(*control, getText("TRANSFER_DIALOG_TITLE"), kAlignMiddleLeft);
    } else if (name == "transfer_confirm_text") {
        // Only this text uses the other font; the setting is shared, so it must be reset before
        // the next control is drawn.
        UserFontSetting::shared()->setFontName(kFont);
        drawText(*control, getText("TRANSFER_CODE_INPUT_CONFIRM_TEXT"), kAlignTopLeft);
        UserFontSetting::shared()->resetFont();
    } else if (name == "transfer_data_title") {
        drawText(*control, getText("TRANSFER_CODE_INPUT_CONFIRM_DATA"), kAlignTopLeft);
    } else if (name == "transfer_data_area") {
        systemWindow(*control, false);
    } else if (name == "transfer_data_name") {
        drawText(*control, NewUserInfo::shared()->getHandleName(), kAlignCentre);
    } else if (name == "ok_btn") {
        largeButton(*control, OK_TAG, "btn_middle_label_ok.png");
    } else if (name == "back_btn") {
        largeButton(*control, BACK_TAG, "btn_middle_label_return.png");
    }
}

// Takes over the found account: its four fields replace those of the current user. This has to
// come before changeScene(), since the last scene sends its request on entry and gets no
// arguments.
void TitleTransferCodeConfirmScene::confirm() {
    if (isChangePending()) return;
    playOkSe();
    const NewUserInfo* found = NewUserInfo::shared();
    UserInfo* user = UserInfo::shared();
    user->setUserID(found->getUserID());
    user->setModelChangeCnt(found->getModelChangeCnt());
    user->setHandleName(found->getHandleName());
    user->setContactID(found->getContactID());
    changeScene(TitleTransferCodeRequestScene::SCENE_ID);
}

bool TitleTransferCodeConfirmScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (isTouchTag(touch, LAYER, BACK_TAG)) {
        // A scene change already under way wins, so tapping return right after OK does not send
        // the player back to the form.
        if (isChangePending()) return true;
        playCancelSe();
        changeScene(TitleTransferCodeInputScene::SCENE_ID);
    } else if (isTouchTag(touch, LAYER, OK_TAG)) {
        confirm();
    }
    return true;
}

// Closing a notice with the id NOTICE_BACK returns to the form to type again; other ids get just
// the base class's handling.
void TitleTransferCodeConfirmScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id == MessageState::NOTICE_BACK) changeScene(TitleTransferCodeInputScene::SCENE_ID);
}

// --- the end

TitleTransferCodeRequestScene::TitleTransferCodeRequestScene() {
    setName("TitleTransferCodeRequestScene");
    setMySceneID(SCENE_ID);
}

// Tells the server that the transfer is finished; the device's own data is left alone until
// initialize().
void TitleTransferCodeRequestScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new ModelChangeEndRequest());
}

// The save data is changed before setUp() draws the dialog, so the button that closes the app
// cannot be pressed ahead of these steps.
void TitleTransferCodeRequestScene::initialize() {
    // Only now, with the server done, does the device's account change.
    LocalSaveData* save = LocalSaveData::shared();
    if (!save->replaceAccountKeyChain()) ENGINE_LOGE(kTag, "the new account could not be stored on the device");
    save->setDeviceTransfer(1);
    save->resetSortFilters();
    setUp(LAYOUT_PATH);
}

void TitleTransferCodeRequestScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    if (name == "transfer_done_area") {
        systemWindow(*control, true);
    } else if (name == "dialog_title_text") {
        drawText(*control, getText("TRANSFER_DIALOG_TITLE"), kAlignMiddleLeft);
    } else if (name == "transfer_done_text") {
        UserFontSetting::shared()->setFontName(kFont);
        drawText(*control, getText("TRANSFER_CODE_INPUT_DONE_TEXT"), kAlignTopLeft);
        UserFontSetting::shared()->resetFont();
    } else if (name == "ok_btn") {
        largeButton(*control, OK_TAG, "btn_middle_label_return.png");
    }
}

// Hides the header, footer and sub header, leaving the dialog's button as the way on.
void TitleTransferCodeRequestScene::onSceneVisible() {
    TitleTransferCodeSceneBase::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
    slideOutSubHeader();
}

bool TitleTransferCodeRequestScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // The isInitialized() test matters because this button ends the app: before that point the new
    // account has not been stored.
    if (isInitialized() && isTouchTag(touch, LAYER, OK_TAG)) {
        playOkSe();
        CommonUtils::appExit();
    }
    return true;
}
