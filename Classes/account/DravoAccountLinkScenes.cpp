#include "account/DravoAccountLinkScenes.h"

#include <algorithm>

#include "account/AccountDialogParts.h"
#include "account/AccountScene.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "master/SystemMst.h"
#include "player/InformationParameter.h"
#include "player/MessageState.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "protocol/request/TransferRequests.h"
#include "texture/Texture2D.h"
#include "ui/CEditBox.h"
#include "ui/GameLayer.h"
#include "ui/GameMoveTo.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {
const char* kTag = "DravoAccountLink";
const Color3B kWhite(255, 255, 255);
constexpr const char* kFont = "HiraKakuProN-W6";
constexpr int kAlignTopLeft = account_dialog::ALIGN_TOP_LEFT;
constexpr int kAlignMiddleLeft = account_dialog::ALIGN_MIDDLE_LEFT;
constexpr int kAlignCentre = account_dialog::ALIGN_CENTRE;
constexpr int kInputModeSingleLine = 6;
constexpr float kMailTextDy = 10;

}  // namespace

// --- shared

DravoAccountSceneBase::DravoAccountSceneBase(int sceneId, int lastLayer)
    : GameScene(LayerManager::LAYER_SUB_HEADER), _lastLayer(lastLayer) {
    setMySceneID(sceneId);
    setBackSceneID(SCENE_ID_NONE);
}

DravoAccountSceneBase::~DravoAccountSceneBase() { account_dialog::clearLayers(MASK_LAYER, _lastLayer); }

void DravoAccountSceneBase::prepareDialog() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setMask(MASK_LAYER, MASK_OPACITY);
}

void DravoAccountSceneBase::openDialog(const char* layout) {
    prepareDialog();
    loadLayout(layout, 0, 0);
}

void DravoAccountSceneBase::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

void DravoAccountSceneBase::clearPassword() { UserDravoAccountInfo::shared()->setPassword(std::string()); }

const UrlMst* DravoAccountSceneBase::webLink() { return UrlMstList::shared()->getAccountTalvessaLink(); }

void DravoAccountSceneBase::toAccountPage() {
    clearPassword();
    changeScene(AccountScene::createWithoutSlide());
}

bool DravoAccountSceneBase::toWebPage(int lastLayer) {
    const UrlMst* link = webLink();
    if (!link) {
        ENGINE_LOGW(kTag, "no link \"WEBVIEW_ACCOUNT_VQ1_LINK\" in the master data: staying");
        return false;
    }
    clearPassword();
    openUrlMst(link, WEB_SCENE_ID);
    clearLayer(MASK_LAYER, lastLayer);
    return true;
}

// --- the form (140)

DravoAccountInputScene::DravoAccountInputScene() : DravoAccountSceneBase(SCENE_ID, BOX_LAYER) {
    setName("DravoAccountInputScene");
}

DravoAccountInputScene::~DravoAccountInputScene() {
    if (_mailBox) _mailBox->clean();
    if (_passwordBox) _passwordBox->clean();
}

void DravoAccountInputScene::initialize() { openDialog(LAYOUT); }

void DravoAccountInputScene::initSubHeader() {
    if (UserInfo::shared()->getUserID().empty() || isFromWebPage()) return;
    setSubHeaderShort(getText("MENU_OPTION_ACCOUNT_TITLE"));
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
}

void DravoAccountInputScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    changeFooterLayerActive(false);
    lockScroll();
}

void DravoAccountInputScene::onSceneInvisible() {
    setLayerActive(LayerManager::LAYER_SUB_HEADER, true);
    changeFooterLayerActive(true);
    unlockScroll();
}

void DravoAccountInputScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    if (name == "mailaddress_input_area") {
        account_dialog::systemWindow(DIALOG_LAYER, *control);
    } else if (name == "dialog_title_text") {
        account_dialog::drawText(DIALOG_LAYER, *control, 0, getText("DRAVO_ACCOUNT_LINKAGE_TITLE"), kAlignCentre);
    } else if (name == "description") {
        account_dialog::drawText(DIALOG_LAYER, *control, 0, getText("DRAVO_ACCOUNT_INPUT_TEXT"), kAlignTopLeft);
    } else if (name == "mailaddress_title") {
        account_dialog::drawText(DIALOG_LAYER, *control, 0, getText("DRAVO_ACCOUNT_MAILADDRESS"), kAlignTopLeft, true);
    } else if (name == "mailaddress_area") {
        _mailBox = account_dialog::makeBox(this, *control, BOX_LAYER, MAIL_LENGTH, kInputModeSingleLine, false, true,
                                           MARQUEE_LAYER);
        _mailBox->setText(UserDravoAccountInfo::shared()->getMailAddress());
    } else if (name == "password_title") {
        account_dialog::drawText(DIALOG_LAYER, *control, 0, getText("DRAVO_ACCOUNT_PASSWORD"), kAlignTopLeft, true);
    } else if (name == "password_area") {
        _passwordBox = account_dialog::makeBox(this, *control, BOX_LAYER, PASSWORD_LENGTH, kInputModeSingleLine, true,
                                               true, MARQUEE_LAYER);
    } else if (name == "ok_btn") {
        account_dialog::largeButton(DIALOG_LAYER, *control, 0, OK_TAG, "btn_middle_label_transmission.png");
    } else if (name == "back_btn") {
        account_dialog::largeButton(DIALOG_LAYER, *control, 0, BACK_TAG, "btn_middle_label_return.png");
    }
}

bool DravoAccountInputScene::isEditing() const {
    return (_mailBox && !_mailBox->isEditingFinished()) || (_passwordBox && !_passwordBox->isEditingFinished());
}

void DravoAccountInputScene::onTouchEnded(Touch* touch, Event* event) {
    if (isEditing()) return;
    GameScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, DIALOG_LAYER, BACK_TAG)) {
        touchBackPressed();
    } else if (isTouchTag(touch, DIALOG_LAYER, OK_TAG)) {
        submit();
    }
}

void DravoAccountInputScene::submit() {
    if (isChangePending()) return;
    playOkSe();
    const std::string mail = _mailBox ? _mailBox->getText() : std::string();
    const std::string password = _passwordBox ? _passwordBox->getText() : std::string();
    if (mail.empty()) {
        changeNoticeScene(NOTICE_ID, getText("DRAVO_ACCOUNT_ERROR_EMPTY_MAILADDRESS"), true, "");
        return;
    }
    if (password.empty()) {
        changeNoticeScene(NOTICE_ID, getText("DRAVO_ACCOUNT_ERROR_EMPTY_PASSWORD"), true, "");
        return;
    }
    // As typed: the server judges them.
    UserDravoAccountInfo* account = UserDravoAccountInfo::shared();
    account->setMailAddress(mail);
    account->setPassword(password);
    DravoAccountConfirmScene* confirm = DravoAccountConfirmScene::create();
    confirm->setParam(getBackSceneID());
    changeScene(confirm);
}

bool DravoAccountInputScene::touchBackPressed() {
    if (isChangePending()) return true;
    playCancelSe();
    removeMask();
    if (!isFromWebPage()) {
        toAccountPage();
        return true;
    }
    if (!webLink()) return false;
    UserDravoAccountInfo::shared()->clearAccountTexts();
    return toWebPage(BOX_LAYER);
}

// --- the confirmation (141)

DravoAccountConfirmScene::DravoAccountConfirmScene() : DravoAccountSceneBase(SCENE_ID, MARQUEE_LAYER) {
    setName("DravoAccountConfirmScene");
}

DravoAccountConfirmScene::ConfirmRow DravoAccountConfirmScene::chooseConfirmRow(const std::string& accountId,
                                                                               const std::string& identityId,
                                                                               const std::string& mail,
                                                                               const std::string& password) {
    const bool typed = !mail.empty() && !password.empty();
    if (accountId.empty() && typed) return {1, "DRAVO_ACCOUNT_CONFIRM_TEXT1", 0, 0};
    if (!identityId.empty() && mail.empty() && password.empty()) return {2, "DRAVO_ACCOUNT_CONFIRM_TEXT2", -14, -104};
    if (!accountId.empty() && typed) return {3, "DRAVO_ACCOUNT_CONFIRM_TEXT3", 0, 0};
    return {0, nullptr, 0, 0};
}

void DravoAccountConfirmScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new DravoAccountCheckRequest());
}

bool DravoAccountConfirmScene::checkConnectResult() {
    if (checkResponseMessage()) {
        _drawFlag = false;
        return false;
    }
    return true;
}

void DravoAccountConfirmScene::initialize() {
    prepareDialog();
    const UserDravoAccountInfo* account = UserDravoAccountInfo::shared();
    if (account->getLinkState() == 1) {
        if (isFromWebPage()) {
            if (const UrlMst* link = webLink()) openUrlMst(link, WEB_SCENE_ID);
        } else {
            changeNoticeScene(MessageState::NOTICE_BACK, getText("DRAVOACCOUNT_LINK_ALREADY"), false, "");
        }
        return;
    }
    if (!_drawFlag) return;
    _row = chooseConfirmRow(account->getAccountID(), account->getIdentityID(), account->getMailAddress(),
                            account->getPassword());
    _confirmState = _row.state;
    loadLayout(LAYOUT, 0, 0);
}

void DravoAccountConfirmScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (!isFromWebPage()) setSubHeaderShort(getText("MENU_OPTION_ACCOUNT_TITLE"));
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    lockScroll();
}

void DravoAccountConfirmScene::onSceneInvisible() {
    removeMask(MASK_LAYER);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, true);
    unlockScroll();
}

void DravoAccountConfirmScene::drawMailText(const LayoutControl& control) {
    const std::string& mail = UserDravoAccountInfo::shared()->getMailAddress();
    const float x = control.rect.origin.x;
    const float y = control.rect.origin.y + kMailTextDy;
    CustomLabelTTF* label = CustomLabelTTF::create(MARQUEE_LAYER, mail, UserFontSetting::shared()->getFontName(),
                                                   static_cast<float>(account_dialog::fontSize(control)), Rect(x, y, 0, 0),
                                                   kAlignTopLeft);
    if (!label) return;
    label->setColor(kWhite);
    label->setUIPosition(x, y);
    LayerManager::getInstance()->addChild(MARQUEE_LAYER, label);
    _mailLabel = label;
    const float textWidth = label->getContentSize().width;
    const float cellWidth = control.rect.size.width;
    if (textWidth <= cellWidth) return;
    // Too wide: it runs through the clipped cell from the right, again and again.
    if (GameLayer* layer = getLayer(MARQUEE_LAYER))
        layer->setClipArea(Rect(x, y, cellWidth, control.rect.size.height));
    const Vec2 start(x + cellWidth, y);
    const Vec2 shown(x, y);
    const Vec2 end(x - (textWidth - cellWidth) - 5, y);
    label->setUIPosition(start.x, start.y);
    auto* in = EaseOut::create(GameMoveTo::createWithPositionUI(getSlideTime(start, shown) / 4, shown), 3.5f);
    auto* reset = CallFunc::create([label, start] { label->setUIPosition(start.x, start.y); });
    label->runAction(RepeatForever::create(Sequence::create(
        in, DelayTime::create(0.5f), GameMoveTo::createWithPositionUI((textWidth - cellWidth) * 0.04f, end),
        DelayTime::create(1.0f), reset)));
}

void DravoAccountConfirmScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    const float dy = _row.contentOffsetY;
    const bool mailShown = _confirmState == 1 || _confirmState == 3;
    if (name == "mailaddress_confirm_area") {
        account_dialog::systemWindow(DIALOG_LAYER, *control, _row.windowHeightChange);
    } else if (name == "dialog_title_text") {
        account_dialog::drawText(DIALOG_LAYER, *control, 0, getText("DRAVO_ACCOUNT_CONFIRM_TITLE"), kAlignCentre);
    } else if (name == "mailaddress_area" && mailShown) {
        account_dialog::threePieceFrame(DIALOG_LAYER, *control, 0, "image/ui/window/summon_index_l.png", "image/ui/window/summon_index_r.png",
                            "image/ui/window/summon_index_c.png");
    } else if (name == "mailaddress_title" && mailShown) {
        account_dialog::drawText(DIALOG_LAYER, *control, 0, getText("DRAVO_ACCOUNT_CODE"), kAlignMiddleLeft, true);
    } else if (name == "mailaddress_text" && mailShown) {
        drawMailText(*control);
    } else if (name == "description") {
        if (_row.description) account_dialog::drawText(DIALOG_LAYER, *control, dy, getText(_row.description), kAlignTopLeft);
    } else if (name == "ok_btn") {
        account_dialog::largeButton(DIALOG_LAYER, *control, dy, YES_TAG, "btn_middle_label_yes.png");
    } else if (name == "back_btn") {
        account_dialog::largeButton(DIALOG_LAYER, *control, dy, NO_TAG, "btn_middle_label_no.png");
    } else if (name == "another_btn" && _confirmState == 2) {
        const char* label = "btn_long_label_different_cooperation.png";
        SpriteButton::createWithSpriteFrameName(DIALOG_LAYER, control->rect.origin.x + 20,
                                                control->rect.origin.y + dy + 18, ANOTHER_TAG, label, label, label,
                                                label);
        account_dialog::threePieceFrame(DIALOG_LAYER, *control, dy, "image/ui/window/btn_large_variable1_l.png",
                            "image/ui/window/btn_large_variable1_r.png", "image/ui/window/btn_large_variable1_c.png");
    }
}

bool DravoAccountConfirmScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (!isInitialized() || isChangePending()) return true;
    if (isTouchTag(touch, DIALOG_LAYER, NO_TAG)) {
        touchBackPressed();
    } else if (isTouchTag(touch, DIALOG_LAYER, YES_TAG)) {
        playOkSe();
        DravoAccountRequestScene* request = DravoAccountRequestScene::create();
        request->setParam(getBackSceneID());
        changeScene(request);
    } else if (_confirmState == 2 && isTouchTag(touch, DIALOG_LAYER, ANOTHER_TAG)) {
        playOkSe();
        changeScene(INPUT_SCENE_ID);
    }
    return true;
}

bool DravoAccountConfirmScene::touchBackPressed() {
    if (isChangePending()) return true;
    playCancelSe();
    if (_confirmState == 2) {
        // Pushed by the account page: back to it.
        clearPassword();
        popScene();
        return true;
    }
    DravoAccountInputScene* form = DravoAccountInputScene::create();
    form->setParam(getBackSceneID());
    changeScene(form);
    return true;
}

void DravoAccountConfirmScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id != MessageState::NOTICE_BACK) return;
    if (UserDravoAccountInfo::shared()->getMailAddress().empty()) {
        toAccountPage();
        return;
    }
    DravoAccountInputScene* form = DravoAccountInputScene::create();
    form->setParam(getBackSceneID());
    changeScene(form);
}

// --- the link (142)

DravoAccountRequestScene::DravoAccountRequestScene() : DravoAccountSceneBase(SCENE_ID, DIALOG_LAYER) {
    setName("DravoAccountRequestScene");
    setBackSceneID(ACCOUNT_SCENE_ID);
}

void DravoAccountRequestScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new DravoAccountLinkageRequest());
}

bool DravoAccountRequestScene::checkConnectResult() {
    // Answered, linked or not: the password has done its work (the reply
    // may have sent it back).
    clearPassword();
    return !checkResponseMessage();
}

void DravoAccountRequestScene::initialize() { openDialog(LAYOUT); }

void DravoAccountRequestScene::initSubHeader() {
    if (!isFromWebPage()) setSubHeaderShort(getText("MENU_OPTION_ACCOUNT_TITLE"));
}

void DravoAccountRequestScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
}

void DravoAccountRequestScene::onSceneInvisible() {
    removeMask(MASK_LAYER);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, true);
}

void DravoAccountRequestScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    if (name == "account_done_area") {
        account_dialog::systemWindow(DIALOG_LAYER, *control);
    } else if (name == "dialog_title_text") {
        account_dialog::drawText(DIALOG_LAYER, *control, 0, getText("DRAVO_ACCOUNT_DONE_TITLE"), kAlignCentre);
    } else if (name == "account_done_text") {
        UserFontSetting::shared()->setFontName(kFont);
        account_dialog::drawText(DIALOG_LAYER, *control, 0, getText("DRAVO_ACCOUNT_DONE_TEXT"), kAlignTopLeft);
        UserFontSetting::shared()->resetFont();
    } else if (name == "ok_btn") {
        account_dialog::largeButton(DIALOG_LAYER, *control, 0, OK_TAG, "btn_middle_label_ok.png");
    }
}

bool DravoAccountRequestScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (isInitialized() && isTouchTag(touch, DIALOG_LAYER, OK_TAG)) touchBackPressed();
    return true;
}

bool DravoAccountRequestScene::touchBackPressed() {
    if (isChangePending()) return true;
    playOkSe();
    if (isFromWebPage()) return toWebPage(DIALOG_LAYER);
    toAccountPage();
    return true;
}

void DravoAccountRequestScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id != MessageState::NOTICE_BACK) return;
    if (isFromWebPage()) {
        InformationParameter::shared()->setMode(0);
        changeScene(WEB_SCENE_ID);
    } else {
        changeScene(INPUT_SCENE_ID);
    }
}
