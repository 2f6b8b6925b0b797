/*
 * Shows the terms in a web view and lets the player go on only after ticking a box. initialize
 * loads the sprite sheets, draws the backdrop and window, loads the layout and then opens the web
 * view inside the measured window; setLayoutControl turns a named layout control into its drawn
 * part. _agreed is the one state behind the tick, the start button and the touch handling, and
 * toggleAgreed keeps them in step.
 */
#include "startup/AgreementScene.h"

#include "core/Touch.h"
#include "lib/cri/FileManager.h"
#include "master/SystemMst.h"
#include "player/UserState.h"
#include "common/Coord.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
const Color3B kDivider(170, 157, 155);
constexpr const char* kWindow = "image/ui/webview/web_window.png";
constexpr int kAlignMiddleLeft = 4;

// Gives null when the frame is not found, so the sheets have to be loaded before the layout is.
// The position is given in UI units and converted here.
GameSprite* placeFrame(const char* frame, float x, float y, float scale) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setScale(scale);
    sprite->setPosition(Coord::UItoCCS(Vec2(x, y)));
    LayerManager::getInstance()->addChild(AgreementScene::LAYER, 0, sprite);
    return sprite;
}
}  // namespace

AgreementScene::AgreementScene() : WebviewBaseScene(LAYER) {
    setName("AgreementScene");
    setMySceneID(SCENE_ID);
    setOS("", "");
    setCaptionString("");
    // The showing flag is raised for the scene's whole lifetime; the destructor lowers it again.
    UserState::shared()->setWebVieInvisible(false);
    UserState::shared()->setIsShowingWebView(true);
}

AgreementScene::~AgreementScene() {
    UserState::shared()->setIsShowingWebView(false);
    if (LayerManager* layers = LayerManager::getInstance()) layers->clear(LAYER, true);
}

void AgreementScene::initialize() {
    loadSpriteFrame("image/ui/common/common.plist", "image/ui/common/common.png");
    loadSpriteFrame("image/ui/label/label.plist", "image/ui/label/label.png");
    setLayerActive(LAYER, true);
    GraphicUtils::fillRect(LAYER, 0, 0, getGameCanvasWidth(), getGameCanvasHeight(), kBlack, 0, 127);
    if (GameSprite* window = FileManager::shared()->createSpriteFromCpk(kWindow)) {
        window->setAnchorPoint(Vec2(0, 1));
        window->setScaleY(1.005f);
        window->setPosition(Coord::UItoCCS(Vec2(3, 45)));
        LayerManager::getInstance()->addChild(LAYER, 0, window);
        // Measured with the scale included, because the web view is fitted to the window as drawn:
        // a picture 800 high counts as 804 and leaves a view 804 - 268 = 536 high.
        _windowWidth = window->getContentSize().width * window->getScaleX();
        _windowHeight = window->getContentSize().height * window->getScaleY();
    }
    loadLayout(LAYOUT_PATH);
    setViewRect(6, 118, _windowWidth - 6, _windowHeight - 268);
    setUrl(UrlMstList::shared()->getTeamObServiceNormal());
    createWebView();
}

// Matches controls by name and ignores a null control or an unknown name. The offsets added to x
// and y are particular to the part being drawn.
void AgreementScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    const std::string& name = control->name;
    const float x = control->rect.origin.x, y = control->rect.origin.y;
    const float w = control->rect.size.width, h = control->rect.size.height;
    if (name == "web_area") {
        GraphicUtils::drawString(LAYER, getText("AGREEMENT_TITLE"), x + 25, y + 70, 300, 25, kWhite,
                                 kAlignMiddleLeft, 44, 0, true, true, 0);
        GraphicUtils::fillRect(LAYER, x + 5, y + h - 4 + 95, w - 10, 2, kDivider, 0, 255);
    } else if (name == "check_box") {
        placeFrame("check_box.png", x + 50, y + 125, 1.5f);
        // Drawn with opacity 0, this area is there only to be touched. It is wider than the box,
        // and onTouchBegan finds it by its tag, so a tap beside the box counts too.
        if (GameSprite* area = GraphicUtils::fillRect(LAYER, x - 50, y + 120, 500, 80, kBlack, 0, 0)) {
            area->setAnchorPoint(Vec2(0, 0.5f));
            area->setTag(CHECK_TAG);
        }
    } else if (name == "check_mark") {
        _tick = placeFrame("check_mark_agree.png", x + 50, y + 125, 1);
        if (_tick) _tick->setVisible(false);
    } else if (name == "agreement_text") {
        // The control's id serves as the font size here: 30 gives 30, while 0 or less falls back
        // to 24.
        const int size = control->id > 0 ? control->id : 24;
        GraphicUtils::drawString(LAYER, getText("AGREEMENT_CONFIRM"), x + 35, y + 100, w, h, kWhite, kAlignMiddleLeft,
                                 size, 0, true, true, 0);
    } else if (name == "agreement_btn") {
        _start = SpriteButton::createWithSpriteFrameName(LAYER, x + 16, y + 95, START_TAG, "btn_middle1.png",
                                                         "btn_middle_label_start.png", "btn_middle2.png",
                                                         "btn_middle_label_start.png");
        // Disabled to match _agreed, which starts false; toggleAgreed enables it.
        if (_start) _start->setIsEnable(false);
    }
}

void AgreementScene::toggleAgreed() {
    playOkSe();
    _agreed = !_agreed;
    if (_tick) _tick->setVisible(_agreed);
    if (_start) _start->setIsEnable(_agreed);
}

void AgreementScene::start() {
    // Tests _agreed itself, as it is public and can be called without a touch. The pending test
    // keeps a second tap from asking for another scene change.
    if (!_agreed || isChangePending()) return;
    playOkSe();
    changeScene(NAME_SCENE_ID);
}

bool AgreementScene::onTouchBegan(Touch* touch, Event* event) {
    WebviewBaseScene::onTouchBegan(touch, event);
    // The box is tested first, and a touch does one thing at most: the tap that ticks the box
    // cannot also start.
    if (isTouchTag(touch, LAYER, CHECK_TAG)) {
        toggleAgreed();
    } else if (_agreed && isTouchTag(touch, LAYER, START_TAG)) {
        start();
    }
    return true;
}

bool AgreementScene::touchBackPressed() {
    // During a connection or a scene change the key is still reported as handled, but does
    // nothing.
    if (isConnect() || isChangePending()) return true;
    playCancelSe();
    changeScene(TITLE_SCENE_ID);
    return true;
}

void AgreementScene::onSceneInvisible() {
    closeWebview();
    clearLayer(LAYER);
}
