#include "summon/SummonerTameNameInputScene.h"

#include "common/CommonUtils.h"
#include "player/MessageState.h"
#include "player/UserPetInfoList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/ArmsItemRequests.h"
#include "ui/CEditBox.h"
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

SummonerTameNameInputScene::~SummonerTameNameInputScene() {
    if (_nameBox) _nameBox->clean();
}

void SummonerTameNameInputScene::setParam(bool isFirstTime, int layerBase) {
    _firstTime = isFirstTime;
    _layerBase = layerBase;
}

std::string SummonerTameNameInputScene::checkName(const std::string& name) {
    return TextInputUtils::checkNameSpaceFree(name, "SUMMONER_TAMA_NAME_INPUT_BLANK");
}

void SummonerTameNameInputScene::setInputArea() {
    _nameBox = std::make_unique<CEditBox>();
    const float x = (kDesignWidth - kBoxWidth) / 2.0f;
    _nameBox->init(24, MAX_LENGTH, Size(kBoxWidth, kBoxHeight), Vec2(x, 724), getLayer(_layerBase + 4),
                   std::string(), false, std::string(), kInputModeSingleLine, kBlack);
    _nameBox->setAlignment(kCentre);
    _nameBox->setText(UserPetInfoList::shared()->getNickname());
    _nameBox->onTextChanged = [this](ui::EditBox*, const std::string& text) { onNameChanged(text); };
}

void SummonerTameNameInputScene::onNameChanged(const std::string& text) {
    if (!_nameBox || _nameBox->getTextLength(text) < TRIM_LENGTH + 1) return;
    _nameBox->trimString(text, TRIM_LENGTH);
    changeNoticeScene(CommonUtils::getNameTrimingNoticeMessage(getText("OVER_INPUT_WORD_COUNT"), TRIM_LENGTH));
}

void SummonerTameNameInputScene::enterEntry() {
    if (_nameBox) _nameBox->setActive(true);
    _step = ENTRY;
}

void SummonerTameNameInputScene::decide() {
    if (_step != ENTRY) return;
    playOkSe();
    if (_nameBox) _nameBox->setActive(false);
    _step = CHECK;
}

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
        changeNoticeScene(NOTICE_REFUSED, _message, true, std::string());
        _step = REFUSED_WAIT;
        break;
    case SEND:
        accessPhp(new PetNameRequest(_nameBox ? _nameBox->getText() : std::string()));
        _step = SENT;
        break;
    case SENT:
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
    if (id == NOTICE_REFUSED) {
        enterEntry();
        return;
    }
    if (id == MessageState::NOTICE_BACK) {
        // A server message: the input starts again from the current nickname.
        _step = RESET;
        return;
    }
    GameScene::noticeOK(id);
}

void SummonerTameNameInputScene::onSceneInvisible() { clearWorkLayer(); }

void SummonerTameNameInputScene::leave() {
    _step = LEFT;
    if (!_popOnLeave) {
        changeScene(getBackSceneID());
        return;
    }
    playCancelSe();
    popScene();
}
