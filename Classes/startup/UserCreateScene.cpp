/*
 * Takes the new player's name through a small state machine, then creates the user with it.
 * updateEvent runs one step of _state per update: the input area is built, ENTRY waits for decide,
 * and CHECK leads either to the error notice or on to STORE and LEAVE. Notice 101 leads back to
 * ENTRY through noticeOK. The second scene posts the creating request, saves the account and
 * queues the follow-up requests once before the step scene. The name passes through UserInfo,
 * written in STORE and read back into the box when the input area is built.
 */
#include "startup/UserCreateScene.h"

#include "lib/cri/FileManager.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/UpdateInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/request/MailNoticeRequests.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabelList.h"
#include "ui/TextInputUtils.h"

using namespace engine;

namespace {
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
constexpr const char* kFont = "HiraKakuProN-W6";
constexpr const char* kBackground = "image/ui/common/background_name.jpg";
constexpr int kAlignTopCentre = 2;
constexpr int kAlignTopLeft = 1;
constexpr int kBoxWidth = 264;
constexpr int kBoxHeight = 48;
constexpr int kDesignWidth = 640;
constexpr int kInputModeSingleLine = 6;
constexpr int kCentre = 1;
}  // namespace

UserCreateScene::UserCreateScene() {
    setName("UserCreateScene");
    setMySceneID(SCENE_ID);
}

UserCreateScene::~UserCreateScene() {
    // The box's text callback and the button's tap handler both hold a bare this, so the two are
    // taken down while the scene still exists.
    if (_nameBox) _nameBox->clean();
    _buttons.clear();
}

std::string UserCreateScene::checkName(const std::string& name) {
    return TextInputUtils::checkNameSpaceFree(name, "EMPTY_USER_NAME");
}

void UserCreateScene::initialize() {
    // The unit lists of a new player start from their default orders.
    LocalSaveData::shared()->resetSortFilters();
}

void UserCreateScene::buildInputArea() {
    const float cw = static_cast<float>(getGameCanvasWidth());
    if (GameSprite* background = FileManager::shared()->createSpriteFromCpk(kBackground)) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPosition(Vec2(cw / 2, static_cast<float>(getGameCanvasHeight()) / 2));
        LayerManager::getInstance()->addChild(BACKGROUND_LAYER, 0, background);
    }
    UserFontSetting* fonts = UserFontSetting::shared();
    // The font is a shared setting: it is set for the three texts and reset after them, or later
    // labels elsewhere would take it on too.
    fonts->setFontName(kFont);
    GraphicUtils::drawString(TEXT_LAYER, getText("PLAYER_NAME_INPUT"), cw / 2, 660, kWhite, kAlignTopCentre, 32, 4,
                             true);
    GraphicUtils::drawString(TEXT_LAYER, getText("PLAYER_NAME_INPUT_DESC1"), 140, 782, kWhite, kAlignTopLeft, 24, 4,
                             true);
    GraphicUtils::drawString(TEXT_LAYER, getText("PLAYER_NAME_INPUT_DESC2"), 140, 814, kWhite, kAlignTopLeft, 24, 4,
                             true);
    fonts->resetFont();
    _buttons.clear();
    _decide = CButtonMng::createSpriteMidButton(TEXT_LAYER, Vec2(cw / 2 - 101, 880), "btn_middle_label_decicion.png",
                                                [this](CButtonMng*, const CButtonMng::Button&) { decide(); });
    if (_decide) _buttons.set(_decide);

    _nameBox = std::make_unique<CEditBox>();
    // (640 - 264) / 2 puts the box at x 188, centred in the design width; the pen below then lands
    // at 264 + 188 - 16 = 436.
    const float x = (kDesignWidth - kBoxWidth) / 2.0f;
    // The box is given a limit of 10, above TRIM_LENGTH, which leaves room for the ninth character
    // that onNameChanged looks for.
    _nameBox->init(24, MAX_LENGTH, Size(kBoxWidth, kBoxHeight), Vec2(x, 724), getLayer(BOX_LAYER), std::string(),
                   false, std::string(), kInputModeSingleLine, kBlack);
    _nameBox->setAlignment(kCentre);
    // Set before the callback is attached, so filling in the stored name does not go through
    // onNameChanged.
    _nameBox->setText(UserInfo::shared()->getHandleName());
    _nameBox->onTextChanged = [this](ui::EditBox*, const std::string& text) { onNameChanged(text); };
    if (GameSprite* pen = GameSprite::createWithSpriteFrameName("feather_pen.png")) {
        pen->setAnchorPoint(Vec2(0, 1));
        pen->setPosition(Coord::UItoCCS(Vec2(kBoxWidth + x - 16, 708)));
        LayerManager::getInstance()->addChild(BOX_LAYER, 0, pen);
    }
}

void UserCreateScene::onNameChanged(const std::string& text) {
    // A length of 8 is below 9 and passes; at 9 the text is cut back and the notice opens.
    if (!_nameBox || _nameBox->getTextLength(text) < TRIM_LENGTH + 1) return;
    _nameBox->trimString(text, TRIM_LENGTH);
    changeNoticeScene(CommonUtils::getNameTrimingNoticeMessage(getText("OVER_INPUT_WORD_COUNT"), TRIM_LENGTH));
}

void UserCreateScene::enterEntry() {
    if (_nameBox) _nameBox->setActive(true);
    setDecideEnabled(true);
    _state = ENTRY;
}

void UserCreateScene::decide() {
    // Outside ENTRY a tap must not start the check again, for instance while the name is being
    // stored.
    if (_state != ENTRY) return;
    playOkSe();
    setDecideEnabled(false);
    if (_nameBox) _nameBox->setActive(false);
    _state = CHECK;
}

void UserCreateScene::setDecideEnabled(bool enabled) {
    if (!_decide) return;
    // Only the disabled bit changes, so the button's other flags stay as they are. The manager
    // holds the same button and sees the change.
    if (enabled) _decide->flags &= ~CButtonMng::kFlagDisabled;
    else _decide->flags |= CButtonMng::kFlagDisabled;
}

bool UserCreateScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    _buttons.onTouchBegan(touch);
    // Claiming the touch is what brings its moves and its end to this scene, and the buttons need
    // those as well.
    return true;
}

void UserCreateScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    _buttons.onTouchMoved(touch);
}

void UserCreateScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    _buttons.onTouchEnded(touch);
}

void UserCreateScene::updateEvent() {
    switch (_state) {
    case SETUP:
        buildInputArea();
        enterEntry();
        break;
    case CHECK:
        // checkName yields a text key; the readable text replaces it before the next state is
        // chosen, since ERROR shows _errorText as it is.
        _errorText = checkName(_nameBox ? _nameBox->getText() : std::string());
        if (!_errorText.empty()) _errorText = getText(_errorText);
        _state = _errorText.empty() ? ACCEPT : ERROR;
        break;
    case ACCEPT:
        _state = STORE;
        break;
    case STORE:
        // The name must be in UserInfo before the scene changes, because the connect scene has no
        // access to this box.
        UserInfo::shared()->setHandleName(_nameBox ? _nameBox->getText() : std::string());
        _state = LEAVE;
        break;
    case ERROR:
        changeNoticeScene(NOTICE_NAME_ERROR, _errorText, true, std::string());
        // Without this step the notice would be opened anew at each update; noticeOK ends the
        // wait.
        _state = ERROR_WAIT;
        break;
    case LEAVE:
        changeScene(CONNECT_SCENE_ID);
        // -1 matches no case, so later updates land in default and changeScene is called once.
        _state = -1;
        break;
    default:
        break;
    }
}

void UserCreateScene::noticeOK(int id) {
    if (id == NOTICE_NAME_ERROR) {
        enterEntry();
        return;
    }
    GameScene::noticeOK(id);
}

void UserCreateScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (!isInitialized()) {
        for (int n = 0; n < LayerManager::LAYER_COUNT; ++n) clearLayer(n);
    }
}

void UserCreateScene::onSceneInvisible() {
    _buttons.clear();
    _decide.reset();
    clearWorkLayer();
}

UserCreateConnectScene::UserCreateConnectScene() {
    setName("UserCreateConnectScene");
    setMySceneID(SCENE_ID);
    setProcessingScene(true);
}

void UserCreateConnectScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new CreateUserRequest());
}

void UserCreateConnectScene::initialize() { LocalSaveData::shared()->saveAccountToKeyChain(); }

void UserCreateConnectScene::updateEvent() {
    // A further update before the scene is replaced would otherwise queue both requests a second
    // time.
    if (_left) return;
    _left = true;
    ConnectRequestList* queue = ConnectRequestList::shared();
    queue->addObject(new GetUserInfoRequest());
    auto* notices = new NoticeUpdateRequest();
    notices->setKindId(NOTICE_KIND);
    queue->addObject(notices);
    UpdateInfo::shared()->setUpdatetime(UpdateInfo::HOME_STATE);
    UpdateInfo::shared()->setUpdatetime(UpdateInfo::HOME_NOTICE);
    changeStepScene(LOGIN_SCENE_ID, true, 0);
}

void UserCreateConnectScene::noticeOK(int id) {
    if (id == MessageState::NOTICE_BACK) {
        changeScene(UserCreateScene::SCENE_ID);
        return;
    }
    GameScene::noticeOK(id);
}
