/*
 * Runs the partner naming screen as a step machine: updateEvent() takes at most one step per call,
 * while touches, the name box and notices move it between calls. SETUP draws the input and opens
 * ENTRY; decide() locks the input and hands over to CHECK, which leads to SEND or to a refusal
 * message. SENT waits for the connector, then leaves or waits for the notice that restarts the
 * input through RESET. A caller wanting other than the default layer base and first-time flag has
 * to use setParam() before initialize(), as both are read from there on.
 */
#include "summon/SummonerTameNameInputScene.h"

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "master/PetMst.h"
#include "player/MessageState.h"
#include "player/UserFontSetting.h"
#include "player/UserPetInfoList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/ArmsItemRequests.h"
#include "rules/GameUtils.h"
#include "rules/PetIllustView.h"
#include "scene/ConnectEffectManager.h"
#include "ui/BgView.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/TextInputUtils.h"

using namespace engine;

namespace {
constexpr int kBoxWidth = 264;
constexpr int kBoxHeight = 48;
constexpr int kDesignWidth = 640;
constexpr int kInputModeSingleLine = 6;
constexpr int kCentre = 1;
const Color3B kBlack(0, 0, 0);
}  // namespace

SummonerTameNameInputScene::SummonerTameNameInputScene() : GameScene(TOP_LAYER) {
    setName("SummonerTameNameInputScene");
    setBackSceneID(-1);
}

// The callbacks of the name box and of the decide button both capture this scene, so both are shut
// down here while it still exists.
SummonerTameNameInputScene::~SummonerTameNameInputScene() {
    if (_nameBox) _nameBox->clean();
    _buttons.clear();
}

void SummonerTameNameInputScene::initialize() {
    for (const char* group : {"unit", "partner", "event", "dungeon", "effectMW", "effectSS"}) {
        GameUtils::groupBindCpk(group);
    }
    loadSpriteFrame("partner.plist", "partner.png");
    ConnectEffectManager* connect = ConnectEffectManager::shared();
    // Read before the next line forces the overlay on; in the other order onSceneInvisible() would
    // always put back true.
    _connectVisibleAtEntry = connect->isVisible();
    connect->setVisible(true);
    setSubHeaderSlideFlg(false);
    if (_firstTime) fadeIn(LayerManager::LAYER_SCENE_TRANSITION, 0.3f, COLOR_BLACK);
}

void SummonerTameNameInputScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Back from a screen pushed over it: the framework's part only.
    if (_visibleOnce) return;
    _visibleOnce = true;
    clearLayer(_layerBase + 1, _layerBase + 7);
    // onSceneInvisible() sets this same range active again. The two ranges have to stay equal, or
    // a layer below would remain inactive after the screen is gone.
    setLayerActive(2, _layerBase + 1, false);
    if (!_firstTime) setSubHeader(getText("PLAYER_INFO_CHANGE_PARTNER_NAME"));
    if (!_firstTime) setSubHeaderSlideFlg(true);
}

void SummonerTameNameInputScene::setParam(bool isFirstTime, int layerBase) {
    _firstTime = isFirstTime;
    _layerBase = layerBase;
}

std::string SummonerTameNameInputScene::checkName(const std::string& name) {
    return TextInputUtils::checkNameSpaceFree(name, "SUMMONER_TAMA_NAME_INPUT_BLANK");
}

// The SETUP step calls this just before enterEntry(), which switches on the button and box made
// here. A background, dim fill, button or pen that cannot be made is skipped and the rest still
// appears.
void SummonerTameNameInputScene::setInputArea() {
    const float canvasW = static_cast<float>(getGameCanvasWidth());
    const float canvasH = static_cast<float>(getGameCanvasHeight());
    if (_firstTime) {
        if ((_bg = BgView::create(_layerBase + 2, FIRST_TIME_BG))) {
            addChild(_bg.get());
            if (GameSprite* image = _bg->getImage()) image->setPositionY(image->getPositionY() - 150);
        }
        _dim = GraphicUtils::getFillSprite(static_cast<float>(getScreenStartX()), 0, static_cast<float>(getScreenWidth()),
                                           canvasH, COLOR_BLACK, DIM_OPACITY);
        if (_dim) LayerManager::getInstance()->addChild(_layerBase + 3, _dim.get());
    }
    const UserPetInfo* pet = UserPetInfoList::shared()->getObjectWithSummonerID(1);
    const PetMst* mst = pet ? PetMstList::shared()->getObject(pet->getPetID()) : nullptr;
    _illust = PetIllustView::create(_layerBase + 3, mst, Vec2(canvasW / 2, canvasH / 2 - 150), nullptr);
    {
        // The braces end the life of the font setting after these three texts, before the button
        // and the name box are made.
        UserFontSetting::CSetting font(TEXT_FONT);
        GraphicUtils::drawString(_layerBase + 5, getText("SUMMONER_TAMA_NAME_INPUT"), canvasW / 2, 660, COLOR_WHITE, 2,
                                 32, 0, true);
        GraphicUtils::drawString(_layerBase + 5, getText("SUMMONER_TAMA_NAME_INPUT_DESC1"), 140, 782, COLOR_WHITE, 1,
                                 24, 0, true);
        GraphicUtils::drawString(_layerBase + 5, getText("SUMMONER_TAMA_NAME_INPUT_DESC2"), 140, 814, COLOR_WHITE, 1,
                                 24, 0, true);
    }
    _decideButton = CButtonMng::createSpriteMidButton(_layerBase + 5, Vec2(canvasW / 2 - 101, 880),
                                                      "btn_middle_label_decicion.png",
                                                      [this](CButtonMng*, const CButtonMng::Button&) { decide(); });
    if (_decideButton) _buttons.set(_decideButton);
    _nameBox = std::make_unique<CEditBox>();
    // Centres the box in the design width: (640 - 264) / 2 = 188.
    const float x = (kDesignWidth - kBoxWidth) / 2.0f;
    _nameBox->init(24, MAX_LENGTH, Size(kBoxWidth, kBoxHeight), Vec2(x, 724), getLayer(_layerBase + 4),
                   std::string(), false, std::string(), kInputModeSingleLine, kBlack);
    _nameBox->setAlignment(kCentre);
    // The current nickname goes in before the callback is attached, so this first fill cannot
    // reach onNameChanged() and raise the length notice.
    _nameBox->setText(UserPetInfoList::shared()->getNickname());
    _nameBox->onTextChanged = [this](ui::EditBox*, const std::string& text) { onNameChanged(text); };
    if ((_pen = GameSprite::createWithSpriteFrameName(PEN_FRAME))) {
        _pen->setAnchorPoint(Vec2(0, 1));
        // 264 + 188 - 16 = 436, which is 16 to the left of the box's right edge at 452.
        _pen->setPositionUI(kBoxWidth + (kDesignWidth - kBoxWidth) * 0.5f - 16, 708);
        LayerManager::getInstance()->addChild(_layerBase + 4, _pen.get());
    }
}

// Changes the disabled bit alone, so other flags on the button keep their values.
void SummonerTameNameInputScene::setDecideEnabled(bool enabled) {
    if (!_decideButton) return;
    if (enabled) _decideButton->flags &= ~CButtonMng::kFlagDisabled;
    else _decideButton->flags |= CButtonMng::kFlagDisabled;
}

bool SummonerTameNameInputScene::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchBegan(touch, event);
    _buttons.onTouchBegan(touch);
    // True whatever the base class answers, so the scene claims the touch and goes on to receive
    // its moves and its end.
    return taken || true;
}

void SummonerTameNameInputScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    _buttons.onTouchMoved(touch);
}

void SummonerTameNameInputScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    _buttons.onTouchEnded(touch);
    // One touch cannot both decide and close: decide() works from ENTRY and leads to CHECK, while
    // this needs REFUSED_WAIT.
    if (_step == REFUSED_WAIT && isTouchTag(touch, _layerBase + 6, NOTICE_REFUSED)) closeMessage();
}

// REFUSED_WAIT is also the step after a failed send, where no mask was made, hence the null check.
// A second call finds ENTRY and does nothing.
void SummonerTameNameInputScene::closeMessage() {
    if (_step != REFUSED_WAIT) return;
    playOkSe();
    if (_mask && _mask->getParent()) _mask->removeFromParent();
    _mask.reset();
    clearLayer(_layerBase + 6);
    enterEntry();
}

void SummonerTameNameInputScene::onNameChanged(const std::string& text) {
    // With a limit of 8, a length of 8 is below 9 and passes; a length of 9 is cut back to 8 and
    // the notice opens.
    if (!_nameBox || _nameBox->getTextLength(text) < TRIM_LENGTH + 1) return;
    _nameBox->trimString(text, TRIM_LENGTH);
    changeNoticeScene(CommonUtils::getNameTrimingNoticeMessage(getText("OVER_INPUT_WORD_COUNT"), TRIM_LENGTH));
}

// SETUP, RESET and closeMessage() all return to typing through here. Both the box and the button
// must be switched on, since decide() switched both off.
void SummonerTameNameInputScene::set_STATE_NAME_ENTRY_LOOP() {
    if (_nameBox) _nameBox->setActive(true);
    setDecideEnabled(true);
    _step = ENTRY;
}

// Accepted in ENTRY alone, so a second tap while the name is checked or sent cannot start another
// request.
void SummonerTameNameInputScene::decide() {
    if (_step != ENTRY) return;
    playOkSe();
    setDecideEnabled(false);
    if (_nameBox) _nameBox->setActive(false);
    _step = CHECK;
}

// An empty key means the name is valid. Otherwise the text is kept in _message, which the REFUSED
// step draws on a later update, and any refusal but the forbidden word leaves the typed name in
// the box.
bool SummonerTameNameInputScene::checkInputName() {
    const std::string key = checkName(_nameBox ? _nameBox->getText() : std::string());
    if (key.empty()) return true;
    // A forbidden word is not left in the box.
    if (key == "NG_WORD_NOTICE" && _nameBox) _nameBox->setText(UserPetInfoList::shared()->getNickname());
    _message = getText(key);
    return false;
}

void SummonerTameNameInputScene::updateEvent() {
    switch (_step) {
    case SETUP:
        setInputArea();
        enterEntry();
        break;
    case RESET:
        if (_nameBox) _nameBox->setText(UserPetInfoList::shared()->getNickname());
        enterEntry();
        break;
    case CHECK:
        _step = checkInputName() ? WAIT1 : REFUSED;
        break;
    case WAIT1:
        _step = WAIT2;
        break;
    case WAIT2:
        _step = SEND;
        break;
    case REFUSED:
        // The box stands on its own layer over the input: no notice screen.
        _mask = GraphicUtils::getFillSprite(static_cast<float>(getScreenStartX()), 0,
                                            static_cast<float>(getScreenWidth()),
                                            static_cast<float>(getGameCanvasHeight()), COLOR_BLACK, MASK_OPACITY);
        // Added before the message on the same layer, so the message is drawn over the mask.
        if (_mask) LayerManager::getInstance()->addChild(_layerBase + 6, _mask.get());
        GraphicUtils::drawSystemMessage(_layerBase + 6, _message, NOTICE_REFUSED);
        _step = REFUSED_WAIT;
        break;
    case SEND:
        // The box has been inactive since decide(), so the text read here is the one that CHECK
        // accepted.
        accessPhp(new PetNameRequest(_nameBox ? _nameBox->getText() : std::string()));
        _step = SENT;
        break;
    case SENT:
        // The step stays SENT, and the result is not looked at, until the connector has finished.
        if (!HttpConnector::shared()->isFinished()) break;
        // A server message shows its notice; its closing decides what follows.
        _step = checkConnectResult() ? LEAVE : REFUSED_WAIT;
        break;
    case LEAVE:
        leave();
        break;
    default:
        break;
    }
}

void SummonerTameNameInputScene::noticeOK(int id) {
    if (id == MessageState::NOTICE_BACK) {
        // A server message: the input starts again from the current nickname.
        _step = RESET;
        return;
    }
    GameScene::noticeOK(id);
}

void SummonerTameNameInputScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    _buttons.clear();
    if (_illust) _illust->removeView();
    clearLayer(_layerBase + 1, _layerBase + 7);
    setLayerActive(2, _layerBase + 1, true);
    ConnectEffectManager::shared()->setVisible(_connectVisibleAtEntry);
}

void SummonerTameNameInputScene::leave() {
    // Set before the scene change, so a further updateEvent() finds no LEAVE step and cannot leave
    // twice.
    _step = LEFT;
    if (!_popOnLeave) {
        changeScene(getBackSceneID());
        return;
    }
    playCancelSe();
    popScene();
}
