/*
 * Carries a gacha draw from the choice of a count to the gate animation. The top scene builds its
 * panel from the gacha's master records, takes the count from the panel's event and asks for
 * confirmation; after Yes its updateEvent fills the shared GachaExeInfo and opens the draw scene.
 * That scene sends the request and, once visible and updated, reads the drawn units to choose
 * between the gate and a return to the top. The result list scene only waits for a touch.
 * GachaExeInfo must be filled before the draw scene connects.
 */
#include "summon/SummonsGachaScenes.h"

#include <algorithm>

#include "common/TextNumbers.h"
#include "core/Event.h"
#include "lib/cri/FileManager.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/GachaInfo.h"
#include "player/UnitOpeResults.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "summon/GachaSliderView.h"
#include "summon/SummonsGachaAnimeScene.h"
#include "summon/SummonsUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

// ---------------------------------------------------------------- the gacha top

SummonsGachaTopScene::SummonsGachaTopScene() : GameScene(TOP_LAYER) {
    setName("SummonsGachaTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

SummonsGachaTopScene::~SummonsGachaTopScene() = default;

void SummonsGachaTopScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.footerMode = 1;
}

void SummonsGachaTopScene::initConnect() {
    setUseConnectScene(false);
    auto* request = new GachaListRequest();
    _listRequest = request;
    accessPhp(request);
}

void SummonsGachaTopScene::initialize() {
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    _confirmed = false;
    // The id in UserState replaces whatever setParams gave, so the content below is built for the
    // gacha selected there.
    _gachaId = UserState::shared()->getGachaID();
    loadLayout(LAYOUT);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    createContent();
    addCustomEventListener(GachaSliderView::VIEW_MSG_SUMMON_GACHA, [this](EventCustom* event) {
        // The event carries its count as a pointer to a string, such as "10", which readInt turns
        // into the number; an event without data is ignored.
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (value) onSummonGacha(text_numbers::readInt(*value));
    });
}

void SummonsGachaTopScene::createContent() {
    _gacha = GachaMstList::shared()->getObject(_gachaId);
    if (!_gacha) return;
    _detail = GachaDetailMstList::shared()->getShownObject(_gachaId);
    // The panel draws with the detail's id and limit: without one there is nothing to draw.
    if (!_detail) return;
    _ratesButton = SpriteButton::createWithSpriteFrameName(CONTENT_LAYER, 548, 170, "btn_square_sub1.png",
                                                           "btn_square_sub_label_appearance.png",
                                                           "btn_square_sub2.png", "btn_square_sub_label_appearance.png",
                                                           [this] { touchRates(); });
    if (_ratesButton) _ratesButton->setTag(RATES_TAG);
    const std::string image = _gacha->getImg();
    // The gacha's own image is used only when it is named and present in the package; otherwise
    // the default background stands in.
    const bool own = !image.empty() && FileManager::shared()->existsInCpk(image);
    GameSprite* background = GameSprite::init(getTextureForCpk(own ? image : DEFAULT_BACKGROUND));
    if (background) {
        background->setTag(BACKGROUND_TAG);
        background->setAnchorPoint(Vec2(0.5f, 1.0f));
        background->setPositionUI(350, 80);
        if (GameLayer* layer = getLayer(BACKGROUND_LAYER)) layer->addChild(background);
    }
    // The panel sits on the footer, which keeps to the screen's bottom: on
    // the short design it comes up with it.
    const float lift = std::min(0.0f, static_cast<float>(getScreenHeight()) - TALL_HEIGHT);
    // On a screen 960 high, lift is 960 - 1136 = -176 and the panel starts at 676 - 176 = 500. At
    // 1136 or more lift is 0 and the panel stays at 676.
    _slider = GachaSliderView::create(CONTENT_LAYER, Rect(0, PANEL_Y + lift, 640, PANEL_HEIGHT), _gacha.get(),
                                      _detail.get());
    if (_slider) addChild(_slider.get());
}

void SummonsGachaTopScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONS_GACHA_BONDS_TITLE"));
}

void SummonsGachaTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setBackBtnOn();
    _webOpen = false;
    if (_firstVisible) {
        _firstVisible = false;
        clearWorkLayer();
        setBaseLayer();
        if (_slider || _ratesButton) {
            // The work layers were cleared before the content was placed on them again.
            _slider.reset();
            // This is a raw pointer to a button on a layer just cleared, so it is dropped before
            // createContent, which can return early without assigning a new one.
            _ratesButton = nullptr;
            createContent();
        }
    }
}

void SummonsGachaTopScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    clearWorkLayer();
}

void SummonsGachaTopScene::touchRates() {
    playOkSe();
    setBackBtnOff();
    // While this is set the header and footer refuse touches; onSceneVisible clears it when the
    // scene shows again.
    _webOpen = true;
    if (!_detail) return;
    CommonUtils::LinkGachaIds ids;
    ids.gachaId = _gachaId;
    ids.gachaDetailId = _detail->getGachaDetailID();
    openUrlMst(UrlMstList::shared()->getGachaList(), &ids);
}

void SummonsGachaTopScene::onSummonGacha(int count) {
    playOkSe();
    // The confirm answer does not bring the count back, so it is kept here until updateEvent
    // writes it out.
    _count = count;
    changeConfirmScene(0, getText("SUMMONS_CONF"));
}

void SummonsGachaTopScene::confirmAnswerYes(int) {
    // Yes only raises the flag; the draw data and the scene change are left to updateEvent.
    _confirmed = true;
    playSe(CONFIRM_SE, true);
}

void SummonsGachaTopScene::confirmAnswerNo(int) {}

void SummonsGachaTopScene::updateEvent() {
    if (!_confirmed) return;
    // Lowered before the scene change, so one Yes starts one draw even if updateEvent runs again.
    _confirmed = false;
    UserState::shared()->setGachaID(_gachaId);
    GachaExeInfo* info = GachaExeInfo::shared();
    info->setGachaID(_gachaId);
    info->setGachaParam(_detail ? _detail->getGachaDetailID() : 0);
    info->setExeCount(_count);
    changeScene(ACTION_SCENE_ID);
}

// ---------------------------------------------------------------- the draw

SummonsGachaActionScene::SummonsGachaActionScene() : GameScene(TOP_LAYER) {
    setName("SummonsGachaActionScene");
    setMySceneID(SCENE_ID);
    setWorkLayerSlideFlg(true);
}

void SummonsGachaActionScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new GachaExeRequest());
}

void SummonsGachaActionScene::onSceneVisible() {
    GameScene::onSceneVisible();
    clearWorkLayer();
}

void SummonsGachaActionScene::updateEvent() {
    // A true result from checkAppVersionup leaves _changed false, so the test is made again on the
    // next update.
    if (_changed || checkAppVersionup()) return;
    _changed = true;
    const engine::RefVector<GetUnitInfo> units = SummonsUtils::getGachaResultList();
    if (units.empty()) {
        // Nothing drawn: back to the gacha without a gate to open.
        changeScene(SummonsGachaTopScene::SCENE_ID);
        return;
    }
    // Only the first unit sets the gate's colour: a draw of rarities 3, 5, 4 gives 3. A unit
    // without a master record counts as 1.
    const UnitMst* unit = UnitMstList::shared()->getObject(units.at(0)->getUnitID());
    SummonsGachaAnimeScene* anime = SummonsGachaAnimeScene::create();
    anime->setParams(unit ? unit->getRare() : 1);
    changeScene(anime);
}

void SummonsGachaActionScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // Other notices end with the base class's handling; only this id leaves for the summon top.
    if (id != RETURN_NOTICE_ID) return;
    auto* request = new GachaListRequest();
    request->setAsync(false);
    ConnectRequestList::shared()->addObject(request);
    // Keeps updateEvent from starting a second scene change, to the gate or the gacha top, after
    // this one.
    _changed = true;
    changeStepScene(4000, false, 0);
}

// ---------------------------------------------------------------- the result list

SummonsGachaResultListScene::SummonsGachaResultListScene() : GameScene(TOP_LAYER) {
    setName("SummonsGachaResultListScene");
    setMySceneID(SCENE_ID);
}

bool SummonsGachaResultListScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    changeScene(4000);
    return true;
}
