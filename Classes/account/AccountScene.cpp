#include "account/AccountScene.h"

#include "account/DravoAccountTransferScenes.h"
#include "account/ModelChangeIDTransferScenes.h"
#include "base/Log.h"
#include "common/Talvessa2JNI.h"
#include "master/SystemMst.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr const char* kTag = "AccountScene";
// Below its offset, a button sits on the row of the one before, 2 units higher.
constexpr float kSameRow = -16;

struct ButtonImages {
    const char* normal;
    const char* label;
    const char* pressed;
    const char* pressedLabel;
};
constexpr ButtonImages kDravoDetail{"btn_short_aqua1.png", "btn_square_sub_label_detail.png", "btn_short_aqua1.png", ""};
constexpr ButtonImages kRegistration{"btn_middle1.png", "btn_middle_label_registration.png", "btn_middle2.png", ""};
constexpr ButtonImages kDravoTransfer{"btn_middle_red1.png", "btn_middle_label_lnheriting.png", "btn_middle2.png",
                                      "btn_middle_label_lnheriting.png"};
constexpr ButtonImages kLink{"btn_middle1.png", "btn_middle_label_cooperation.png", "btn_middle2.png",
                             "btn_middle_label_cooperation.png"};
constexpr ButtonImages kTransferDetail{"btn_short_aqua1.png", "btn_square_sub_label_detail.png",
                                       "btn_short_aqua1.png", "btn_square_sub_label_detail.png"};
constexpr ButtonImages kIssue{"btn_middle1.png", "btn_middle_label_lssue.png", "btn_middle2.png",
                              "btn_middle_label_lssue.png"};
constexpr ButtonImages kCodeTransfer = kDravoTransfer;

SpriteButton* makeButton(OptionWindow* window, const ButtonImages& images) {
    return SpriteButton::createWithSpriteFrameName(window->getLayer(), 0, 0, window->getNextTag(), images.normal,
                                                   images.label, images.pressed, images.pressedLabel);
}

float heightOf(const SpriteButton* button) {
    return button && button->getNormalSprite() ? button->getNormalSprite()->getScaledHeight() : 0;
}
}  // namespace

AccountScene::AccountScene() {
    setName("AccountScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(MENU_SCENE_ID);
}

void AccountScene::initialize() {
    setParam(BASE_LAYER);
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT, 0, 0);
    OptionBaseScene::initialize();
    const Vec2 remembered = UserState::shared()->getScrollPosition(SCENE_ID);
    for (int n = getWindowsLayer(); n <= getWindowsLayer() + 2; ++n) {
        if (GameLayer* layer = getLayer(n)) layer->setScrollPosition(remembered);
    }
    UserState::shared()->removeScrollPosition(SCENE_ID);
}

void AccountScene::onSceneVisible() {
    GameScene::onSceneVisible();
    changeFooterLayerActive(true);
    setWorkLayerSlideFlg(_slide);
    setSubHeaderSlideFlg(_slide);
}

bool AccountScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void AccountScene::onTouchMoved(Touch* touch, Event* event) { GameScene::onTouchMoved(touch, event); }

void AccountScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!GameUtils::isTouchRect(touch, getCacheLayout("scroll_area"))) return;
    // Held here: a button's action may clear the window layer.
    RefPtr<OptionWindow> dravo = _dravoWindow;
    RefPtr<OptionWindow> inheriting = _inheritingWindow;
    if (dravo) dravo->onTouchEnded(touch);
    if (inheriting && !isChangePending()) inheriting->onTouchEnded(touch);
}

bool AccountScene::touchBackPressed() {
    playCancelSe();
    changeScene(MENU_SCENE_ID);
    return true;
}

void AccountScene::updateEvent() {
    if (!isInitialized()) return;
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void AccountScene::initSubHeader() { setSubHeaderShort(getText("MENU_OPTION_ACCOUNT_TITLE")); }

void AccountScene::drawIndividualOptionInfo() {
    drawDravoAccountWindow();
    drawInheritingWindow();
}

OptionWindow* AccountScene::beginWindow(int tagIndex) {
    const LayoutCache* area = getCacheLayout("window_area");
    OptionWindow* window = OptionWindow::create();
    if (GameLayer* layer = getLayer(getWindowsLayer())) layer->addChild(window);
    window->initialize(this, getWindowsLayer());
    if (area) {
        window->setWindowPosition(area->rect.origin.x, area->rect.origin.y + static_cast<float>(getTotalWindowHeight()));
        window->setWidth(area->rect.size.width);
    } else {
        ENGINE_LOGW(kTag, "no \"window_area\" cell in %s: the windows stand at the corner", LAYOUT);
    }
    window->setTagIndex(tagIndex);
    return window;
}

void AccountScene::endWindow(OptionWindow* window) {
    window->show();
    addTotalWindowHeight(clampToInt(window->getHeight()));
}

void AccountScene::drawDravoAccountWindow() {
    OptionWindow* window = beginWindow(DRAVO_TAG_INDEX);
    _dravoWindow = window;
    window->addCaption(getText("DRAVO_ACCOUNT"));
    window->addDescription(getText("MENU_OPTION_DRAVO_ACCOUNT_TEXT"));
    window->addButton([this] { openUrlMst(UrlMstList::shared()->getAccountExplanation()); },
                      makeButton(window, kDravoDetail), Vec2(450, -100));
    window->addButton(
        [] {
            const UrlMst* entry = UrlMstList::shared()->getAccountEntry();
            if (!entry) {
                ENGINE_LOGW(kTag, "no link \"BROWSER_ACCOUNT_ENTRY\" in the master data: nothing opened");
                return;
            }
            BrowserLauncher::launchUrl(entry->getUrl().c_str());
        },
        makeButton(window, kRegistration), Vec2(200, 0));
    window->addButton(
        [this] {
            saveScrollPosition();
            UserDravoAccountInfo::shared()->clearAccountTexts();
            DravoAccountTransferInputScene* form = DravoAccountTransferInputScene::create();
            form->setParam(getMySceneID());
            pushFlow(form);
        },
        makeButton(window, kDravoTransfer), Vec2(339, 0));
    SpriteButton* link = makeButton(window, kLink);
    window->addButton(
        [this] {
            saveScrollPosition();
            UserDravoAccountInfo* account = UserDravoAccountInfo::shared();
            account->clearAccountTexts();
            pushFlowById(account->getIdentityID().empty() ? LINK_INPUT_SCENE_ID : LINK_CONFIRM_SCENE_ID);
        },
        link, Vec2(59, kSameRow - heightOf(link)));
    endWindow(window);
}

void AccountScene::drawInheritingWindow() {
    addTotalWindowHeight(WINDOW_GAP);
    OptionWindow* window = beginWindow(TRANSFER_TAG_INDEX);
    _inheritingWindow = window;
    window->addCaption(getText("TRANSFER_CODE_ISSUE_DONE_CODE"));
    window->addDescription(getText("MENU_OPTION_TRANSFER_TEXT") + "<br>" + getText("TRANSFER_CODE_INFO_TEXT"));
    window->addButton([this] { openUrlMst(UrlMstList::shared()->getTransferInfo()); },
                      makeButton(window, kTransferDetail), Vec2(450, -148));
    window->addButton(
        [this] {
            saveScrollPosition();
            pushFlowById(ISSUE_SCENE_ID);
        },
        makeButton(window, kIssue), Vec2(59, 85));
    SpriteButton* byCode = makeButton(window, kCodeTransfer);
    window->addButton(
        [this] {
            saveScrollPosition();
            ModelChangeIDTransferInputScene* form = ModelChangeIDTransferInputScene::create();
            form->setParam(getMySceneID());
            pushFlow(form);
        },
        byCode, Vec2(339, kSameRow - heightOf(byCode)));
    endWindow(window);
}

void AccountScene::saveScrollPosition() {
    if (GameLayer* layer = getLayer(getWindowsLayer())) UserState::shared()->setScrollPosition(SCENE_ID, layer->getRealPosition());
}

void AccountScene::pushFlow(GameScene* scene) {
    if (scene) pushScene(scene, false);
}

// The screens of the flows that have no class here yet come from the factory.
void AccountScene::pushFlowById(int id) {
    GameScene* scene = SceneUtils::getGameScene(id);
    if (!scene) {
        ENGINE_LOGE(kTag, "no screen for scene id %d: the account flow does not start", id);
        return;
    }
    // Pushed by the page, it has no way back of its own.
    scene->setBackSceneID(SCENE_ID_NONE);
    pushScene(scene, false);
}
