/*
 * Carries an account transfer through three screens, a form, a check and an end, whose differences
 * between the two transfers all come from the TransferFlow row they hold. The screens hand each
 * other nothing directly: the form stores the typed texts in shared account objects, the check's
 * result is read from NewUserInfo, and accepting it copies that player into UserInfo for the end
 * request. The account stored on the device changes in the last screen alone. Each screen sets
 * _leaving as it starts a scene change, so a second press cannot start another.
 */
#include "account/TransferScenes.h"

#include "account/AccountDialogParts.h"
#include "account/AccountScene.h"
#include "base/Log.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/UserAccountInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "protocol/request/TransferRequests.h"
#include "scene/SceneUtils.h"
#include "ui/CEditBox.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {
const char* kTag = "TransferScenes";
constexpr int kInputModeDigits = 2;
constexpr int kInputModeSingleLine = 6;
constexpr int kRestoration = 1;
constexpr const char* kSubHeaderKey = "MENU_OPTION_ACCOUNT_TITLE";

// An empty user id means that no player is loaded, as when the flow starts from the title. The sub
// header and the form's way back depend on this.
bool hasPlayer() { return !UserInfo::shared()->getUserID().empty(); }

// The boxes of the maker-account form keep the mail address and the
// password; those of the code form the code and its password.
void storeMakerAccount(const std::string& mail, const std::string& password) {
    UserDravoAccountInfo* account = UserDravoAccountInfo::shared();
    account->setMailAddress(mail);
    account->setPassword(password);
}

void storeTransferCode(const std::string& code, const std::string& password) {
    UserAccountInfo* account = UserAccountInfo::shared();
    account->transferCode = code;
    account->transferPassword = password;
}

// Fills the first box of the maker form each time it opens, so a player coming back from the
// confirmation finds the mail address still there. The password box gets no such text.
std::string keptMailAddress() { return UserDravoAccountInfo::shared()->getMailAddress(); }
std::string nothing() { return std::string(); }
// Empties the password alone; the mail address stays for the next opening of the form.
void forgetMakerPassword() { UserDravoAccountInfo::shared()->setPassword(std::string()); }
// The screens call forgetSecret without a null check, so the code transfer needs a function here
// even with nothing to do.
void forgetNothing() {}
}  // namespace

const TransferFlow& TransferFlow::makerAccount() {
    // Built on the first call and kept until the program ends, which lets the scenes hold a
    // reference to it. The values are positional and must follow the order of the fields in
    // TransferFlow: here 256 is the first box's length and 16 the password's.
    static const TransferFlow flow{
        143, 144, 145, TransferInputSceneBase::DIALOG_LAYER, TransferInputSceneBase::DIALOG_LAYER,
        "DRAVO_ACCOUNT_INPUT_TITLE", "DRAVO_ACCOUNT_TRANSFER_INPUT_TEXT", "DRAVO_ACCOUNT_MAILADDRESS",
        "DRAVO_ACCOUNT_PASSWORD", 256, kInputModeSingleLine, true, 16,
        104, "DRAVO_ACCOUNT_ERROR_EMPTY_MAILADDRESS", 104, "DRAVO_ACCOUNT_ERROR_EMPTY_PASSWORD",
        &keptMailAddress, &storeMakerAccount,
        []() -> BaseRequest* { return new DravoAccountTransferCheckRequest(); },
        []() -> BaseRequest* { return new DravoAccountTransferEndRequest(); },
        &forgetMakerPassword,
    };
    return flow;
}

const TransferFlow& TransferFlow::transferCode() {
    // The first box takes 10 digits and the password 12 characters. Each empty box has its own
    // notice id, 1000 or 1001, where the maker row uses 104 for both. The confirmation and the end
    // also draw on layers of their own, 4 and 5 above the mask.
    static const TransferFlow flow{
        102, 103, 104, TransferInputSceneBase::MASK_LAYER + 4, TransferInputSceneBase::MASK_LAYER + 5,
        "TRANSFER_CODE_INPUT_CODE_TITLE", "TRANSFER_CODE_INPUT_TEXT", "TRANSFER_CODE_INPUT_CODE",
        "TRANSFER_CODE_INPUT_PASSWORD", 10, kInputModeDigits, false, 12,
        1000, "TRANSFER_CODE_INPUT_ERROR_EMPTY_CODE", 1001, "TRANSFER_CODE_INPUT_ERROR_EMPTY_PASSWORD",
        &nothing, &storeTransferCode,
        []() -> BaseRequest* { return new ModelChangeIDCheckRequest(); },
        []() -> BaseRequest* { return new ModelChangeEndRequest(); },
        &forgetNothing,
    };
    return flow;
}

// ---------------------------------------------------------------- the form

TransferInputSceneBase::TransferInputSceneBase(int sceneId, const TransferFlow& flow) : _flow(flow) {
    setMySceneID(sceneId);
    setBackSceneID(ACCOUNT_SCENE_ID);
}

TransferInputSceneBase::~TransferInputSceneBase() {
    // This body runs before the unique_ptr members delete the boxes, so they are still valid here.
    // A box is null if its control never came from the layout.
    if (_firstBox) _firstBox->clean();
    if (_passwordBox) _passwordBox->clean();
    account_dialog::clearLayers(MASK_LAYER, BOX_LAYER);
}

void TransferInputSceneBase::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setLayerActive(MASK_LAYER, BOX_LAYER, true);
    setMask(MASK_NAME, MASK_LAYER, MASK_OPACITY);
    loadLayout(LAYOUT, 0, 0);
}

// Without a player the form has no sub header. With one, the title is set but its layer is
// switched off while the form is up.
void TransferInputSceneBase::initSubHeader() {
    if (!hasPlayer()) return;
    setSubHeaderShort(getText(kSubHeaderKey));
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
}

void TransferInputSceneBase::onSceneVisible() {
    ModalDialogBaseScene::onSceneVisible();
    lockScroll();
}

void TransferInputSceneBase::onSceneInvisible() {
    ModalDialogBaseScene::onSceneInvisible();
    // Leaving through OK does not remove the mask in submit, so it goes here, together with the
    // scroll lock taken in onSceneVisible.
    removeMask(MASK_LAYER);
    unlockScroll();
}

// Both transfers share one layout, so the control's name picks the part to build and _flow
// supplies its texts and limits. Names without a branch are ignored. The boxes exist only after
// their controls have come through here, which is why submit tests both pointers.
void TransferInputSceneBase::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    using namespace account_dialog;
    const std::string& name = control->name;
    if (name == "transfer_code_input_area") {
        systemWindow(DIALOG_LAYER, *control);
    } else if (name == "dialog_title_text") {
        drawText(DIALOG_LAYER, *control, 0, getText(_flow.titleKey), ALIGN_CENTRE);
    } else if (name == "description") {
        drawText(DIALOG_LAYER, *control, 0, getText(_flow.descriptionKey), ALIGN_TOP_LEFT);
    } else if (name == "transfer_code_text") {
        drawText(DIALOG_LAYER, *control, 0, getText(_flow.firstTitleKey), ALIGN_TOP_LEFT, true);
    } else if (name == "transfer_code") {
        _firstBox = makeBox(this, *control, BOX_LAYER, _flow.firstMaxLength, _flow.firstInputMode, false,
                            _flow.firstLabelNarrow, EDIT_MASK_LAYER);
        _firstBox->setText(_flow.initialFirst());
    } else if (name == "transfer_password_text") {
        drawText(DIALOG_LAYER, *control, 0, getText(_flow.passwordTitleKey), ALIGN_TOP_LEFT, true);
    } else if (name == "transfer_password") {
        _passwordBox = makeBox(this, *control, BOX_LAYER, _flow.passwordMaxLength, kInputModeSingleLine, true,
                               _flow.firstLabelNarrow, EDIT_MASK_LAYER);
    } else if (name == "ok_btn") {
        largeButton(DIALOG_LAYER, *control, "btn_middle_label_transmission.png", [this] { submit(); });
    } else if (name == "back_btn") {
        largeButton(DIALOG_LAYER, *control, "btn_middle_label_return.png", [this] { touchBackPressed(); });
    }
}

// Sends nothing itself: it stores the texts and changes to the confirmation, whose initConnect
// makes the request. Only emptiness is tested, so a code of "123" goes on to the server. With both
// boxes empty, just the first box's notice appears. A notice leaves _leaving false, so the player
// can fill the box and press OK again.
void TransferInputSceneBase::submit() {
    if (_leaving || isChangePending()) return;
    playOkSe();
    const std::string first = _firstBox ? _firstBox->getText() : std::string();
    const std::string password = _passwordBox ? _passwordBox->getText() : std::string();
    if (first.empty()) {
        changeNoticeScene(_flow.emptyFirstNotice, getText(_flow.emptyFirstKey), true, "");
        return;
    }
    if (password.empty()) {
        changeNoticeScene(_flow.emptyPasswordNotice, getText(_flow.emptyPasswordKey), true, "");
        return;
    }
    // As typed: the server judges them.
    _flow.store(first, password);
    _leaving = true;
    changeScene(_flow.confirmSceneId);
}

bool TransferInputSceneBase::touchBackPressed() {
    if (_leaving) return true;
    playCancelSe();
    removeMask(MASK_NAME);
    // Dropped before the ways part, so neither the account page nor the title is reached with the
    // password still in memory.
    _flow.forgetSecret();
    if (hasPlayer()) {
        _leaving = true;
        changeScene(AccountScene::createWithoutSlide());
        return true;
    }
    // _leaving is set only once the title scene is in hand. If none is registered the form stays,
    // and a later press can try again.
    GameScene* title = SceneUtils::getGameScene(TITLE_INFO_SCENE_ID, {kRestoration});
    if (!title) {
        ENGINE_LOGE(kTag, "no title information screen registered: registerStartupScenes() not called");
        return true;
    }
    _leaving = true;
    changeScene(title);
    return true;
}

void TransferInputSceneBase::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

// ---------------------------------------------------------------- the confirmation

TransferConfirmSceneBase::TransferConfirmSceneBase(int sceneId, const TransferFlow& flow) : _flow(flow) {
    setMySceneID(sceneId);
    // Back from the confirmation means the form of the same transfer, 143 or 102.
    setBackSceneID(flow.inputSceneId);
}

TransferConfirmSceneBase::~TransferConfirmSceneBase() {
    // The upper bound must be the flow's own layer, matching the range that initialize switched
    // on.
    account_dialog::clearLayers(TransferInputSceneBase::MASK_LAYER, _flow.confirmLayer);
}

void TransferConfirmSceneBase::initConnect() {
    setUseConnectScene(true);
    // Emptied before the check so that initialize can tell whether an account was found. An id
    // left from an earlier check would otherwise pass for a new result.
    NewUserInfo::shared()->setUserID(std::string());
    accessPhp(_flow.newCheckRequest());
}

void TransferConfirmSceneBase::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setLayerActive(TransferInputSceneBase::MASK_LAYER, _flow.confirmLayer, true);
    setMask(TransferInputSceneBase::MASK_LAYER, TransferInputSceneBase::MASK_OPACITY);
    if (NewUserInfo::shared()->getUserID().empty()) {
        // No game data behind what was typed: back to the form, once.
        if (!_leaving) {
            _leaving = true;
            changeScene(_flow.inputSceneId);
        }
        // The layout is not loaded on this path, so there is no OK button with which a player
        // without an id could be adopted.
        return;
    }
    loadLayout(LAYOUT, 0, 0);
}

void TransferConfirmSceneBase::onSceneVisible() {
    ModalDialogBaseScene::onSceneVisible();
    if (hasPlayer()) {
        setSubHeaderShort(getText(kSubHeaderKey));
        setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    }
    lockScroll();
}

void TransferConfirmSceneBase::onSceneInvisible() {
    ModalDialogBaseScene::onSceneInvisible();
    removeMask(TransferInputSceneBase::MASK_LAYER);
    unlockScroll();
}

// Name and rank come from NewUserInfo, and initialize loads the layout only when that holds an id.
// A level of 25 is shown as "RANK.25".
void TransferConfirmSceneBase::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    using namespace account_dialog;
    const int layer = _flow.confirmLayer;
    const NewUserInfo* found = NewUserInfo::shared();
    const std::string& name = control->name;
    if (name == "transfer_confirm_area") {
        systemWindow(layer, *control);
    } else if (name == "dialog_title_text") {
        drawText(layer, *control, 0, getText("TRANSFER_CODE_INPUT_CONFIRM_TITLE"), ALIGN_CENTRE);
    } else if (name == "transfer_confirm_text") {
        // The font setting is shared, so it is reset right after this one text; otherwise later
        // texts would be drawn in the box font too.
        UserFontSetting::shared()->setFontName(BOX_FONT);
        drawText(layer, *control, 0, getText("TRANSFER_CODE_INPUT_CONFIRM_TEXT"), ALIGN_TOP_LEFT);
        UserFontSetting::shared()->resetFont();
    } else if (name == "transfer_data_title") {
        drawText(layer, *control, 0, getText("TRANSFER_CODE_INPUT_CONFIRM_DATA"), ALIGN_TOP_LEFT);
    } else if (name == "transfer_data_area") {
        threePieceFrame(layer, *control, 0, "image/ui/window/summon_index_l.png",
                        "image/ui/window/summon_index_r.png", "image/ui/window/summon_index_c.png");
    } else if (name == "transfer_data_name") {
        drawText(layer, *control, 0, found->getHandleName(), ALIGN_CENTRE);
    } else if (name == "transfer_data_level") {
        drawText(layer, *control, 0, "RANK." + std::to_string(found->getLv()), ALIGN_CENTRE);
    } else if (name == "ok_btn") {
        largeButton(layer, *control, "btn_middle_label_ok.png", [this] { adopt(); });
    } else if (name == "back_btn") {
        largeButton(layer, *control, "btn_middle_label_return.png", [this] { touchBackPressed(); });
    }
}

void TransferConfirmSceneBase::adopt() {
    if (_leaving || isChangePending()) return;
    playOkSe();
    // The end request sends the found player; the stored account is
    // replaced only once the server has completed the transfer.
    const NewUserInfo* found = NewUserInfo::shared();
    UserInfo* user = UserInfo::shared();
    // From here on hasPlayer() is true even if the flow began at the title, because it looks at
    // this id.
    user->setUserID(found->getUserID());
    user->setModelChangeCnt(found->getModelChangeCnt());
    user->setHandleName(found->getHandleName());
    user->setContactID(found->getContactID());
    _leaving = true;
    changeScene(_flow.requestSceneId);
}

// One step back, to the form and not out of the flow, so the typed password is kept. The form's
// own back or the answered end request drops it.
bool TransferConfirmSceneBase::touchBackPressed() {
    if (_leaving) return true;
    playCancelSe();
    _leaving = true;
    changeScene(_flow.inputSceneId);
    return true;
}

void TransferConfirmSceneBase::noticeOK(int id) {
    GameScene::noticeOK(id);
    // Only the notice that asks for a way back returns to the form; other ids get the base
    // handling alone. The _leaving test matters because initialize may already have started the
    // same change.
    if (id == MessageState::NOTICE_BACK && !_leaving) {
        _leaving = true;
        changeScene(_flow.inputSceneId);
    }
}

// ---------------------------------------------------------------- the end

TransferRequestSceneBase::TransferRequestSceneBase(int sceneId, const TransferFlow& flow) : _flow(flow) {
    // No back scene is set, since touchBackPressed here leads to the app's exit.
    setMySceneID(sceneId);
}

void TransferRequestSceneBase::initConnect() {
    setUseConnectScene(true);
    accessPhp(_flow.newEndRequest());
}

// The result decides whether the screen goes on to initialize, which replaces the stored account
// without asking again. It must therefore stay false whenever checkResponseMessage reports a
// message.
bool TransferRequestSceneBase::checkConnectResult() {
    // Answered, done or not: a typed secret has served its purpose.
    _flow.forgetSecret();
    return !checkResponseMessage();
}

void TransferRequestSceneBase::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setLayerActive(TransferInputSceneBase::MASK_LAYER, _flow.requestLayer, true);
    setMask(TransferInputSceneBase::MASK_LAYER, TransferInputSceneBase::MASK_OPACITY);
    // Only now, with the server done, does the device's account change.
    LocalSaveData* save = LocalSaveData::shared();
    if (!save->replaceAccountKeyChain()) ENGINE_LOGE(kTag, "the new account could not be stored on the device");
    save->setDeviceTransfer(1);
    save->resetSortFilters();
    loadLayout(LAYOUT, 0, 0);
}

// Header, footer and sub header are taken away, which leaves OK and back as this screen's ways on.
void TransferRequestSceneBase::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
    slideOutSubHeader();
}

void TransferRequestSceneBase::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    using namespace account_dialog;
    const int layer = _flow.requestLayer;
    const std::string& name = control->name;
    if (name == "transfer_done_area") {
        systemWindow(layer, *control);
    } else if (name == "dialog_title_text") {
        drawText(layer, *control, 0, getText("TRANSFER_CODE_INPUT_DONE_TITLE"), ALIGN_CENTRE);
    } else if (name == "transfer_done_text") {
        UserFontSetting::shared()->setFontName(BOX_FONT);
        drawText(layer, *control, 0, getText("TRANSFER_CODE_INPUT_DONE_TEXT"), ALIGN_TOP_LEFT);
        UserFontSetting::shared()->resetFont();
    } else if (name == "ok_btn") {
        largeButton(layer, *control, "btn_middle_label_ok.png", [this] { touchBackPressed(); });
    }
}

// The OK button and back share this path, hence the OK sound on both. It fades to the exit scene,
// 22, and never returns to the form or the account page.
bool TransferRequestSceneBase::touchBackPressed() {
    if (_leaving) return true;
    playOkSe();
    _leaving = true;
    changeSceneWithFadeBlack(APP_EXIT_SCENE_ID);
    return true;
}
