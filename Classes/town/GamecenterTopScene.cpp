/*
 * Builds a menu screen from a navigator record and a layout, and leads from it to the card arena
 * or back. initialize binds the resource groups and waits for them, fetches the navigator, then
 * loads the layout, whose controls setLayoutControl turns into the navigator's picture, the
 * balloon and the buttons. The same navigator record picks the background, so without one the base
 * layer is left unset. Button callbacks are stored as functions that hold this scene's pointer and
 * change the scene when they run.
 */
#include "town/GamecenterTopScene.h"

#include "master/BattleGroupMst.h"
#include "master/LibraryMst.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// This table, the labels and _buttons share one index. Index 1 is therefore control btn_2, the
// second label and getButton(2), which counts from 1.
constexpr const char* kButtonControls[GamecenterTopScene::BUTTON_COUNT] = {"btn_1", "btn_2", "btn_3", "btn_4"};
constexpr const char* kButtonLabels[GamecenterTopScene::BUTTON_COUNT] = {"コルヴシューター", "カードアリーナ",
                                                                         "スマッシュヒット", "スピードラッシュ"};
constexpr int kCardArenaButton = 1;

}  // namespace

GamecenterTopScene::GamecenterTopScene() {
    setName("GamecenterTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

GamecenterTopScene::~GamecenterTopScene() = default;

std::function<void()> GamecenterTopScene::onDidTouchBtnCardArena() {
    return [this] {
        playOkSe();
        changeScene(CARD_ARENA_SCENE_ID);
    };
}

void GamecenterTopScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"event", "area"}) GameUtils::groupBindCpk(group);
    GameUtils::groupBindWait();
    loadSpriteFrame("menu.plist", "menu.png");
    // Must be set before the layout is loaded, because setLayoutControl hands _navi to the code
    // that draws the navigator and the balloon.
    _navi = NaviCharaMstList::shared()->getMstByScene(SCENE_ID);
    loadLayout(LAYOUT, 0, 0);
    if (!_navi) return;
    engine::Sprite* sprite = createBackground(_navi.get());
    setBaseLayer(sprite);
    // Stays false both without a navigator and when no sprite could be made.
    _background = sprite != nullptr;
}

engine::Sprite* GamecenterTopScene::createBackground(const NaviCharaMst* navi) {
    if (!navi) return nullptr;
    BgMst* bg = BgMstList::shared()->getObject(navi->getBgID());
    const std::string picture = bg ? bg->getBgImg() : std::string();
    return GameSprite::init(getTextureForCpk(picture));
}

void GamecenterTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const Rect& r = control->rect;
    // The picture and the button use whole coordinates while the label keeps the exact ones: an x
    // of 10.7 places the button at 10 and the label at 10.7.
    const float x = static_cast<float>(static_cast<int>(r.origin.x));
    const float y = static_cast<float>(static_cast<int>(r.origin.y));
    const std::string& name = control->name;
    if (name == "navi_image") {
        if (_navi) _pictures = MenuNaviParts::drawNaviImage(_navi.get(), x, y, true);
        return;
    }
    if (name == "balloon") {
        _balloon = MenuNaviParts::drawBalloon(_navi.get());
        return;
    }
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        if (name != kButtonControls[i]) continue;
        // Only the card arena is built; the other games' buttons stay inert.
        std::function<void()> action = i == kCardArenaButton ? onDidTouchBtnCardArena() : [] {};
        _buttons[i] = SpriteButton::createWithSpriteFrameName(UI_LAYER, x, y, "btn_large1.png", "", "btn_large2.png",
                                                              "", 2, action);
        StringLabelList* label = GraphicUtils::drawString(UI_LAYER, kButtonLabels[i], r.origin.x, r.origin.y,
                                                          r.size.width, r.size.height, Color3B(255, 255, 255), 5, 24,
                                                          0, true, true, 0);
        if (label) label->setLocalZOrder(2);
        return;
    }
}

void GamecenterTopScene::initSubHeader() { setSubHeader(getText("DURIVIZ_GAMECENTER_SUB_HEADER_TITLE")); }

void GamecenterTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool GamecenterTopScene::touchBackPressed() {
    playCancelSe();
    changeSceneWithFadeBlack(BACK_SCENE_ID);
    return true;
}
