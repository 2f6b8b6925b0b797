/*
 * Shows the shop's entrance and leads on to the two item shops or the box extensions. initialize()
 * prepares the resources and the navigator, then loads the layout, whose controls are turned into
 * the balloon and the buttons by setLayoutControl(). The button handlers and the back key share
 * _left: the first of them to act sets it, and the rest do nothing until onSceneVisible() clears
 * it.
 */
#include "town/ShopTopScene.h"

#include "base/Log.h"
#include "lib/cri/FileManager.h"
#include "master/LibraryMst.h"
#include "master/SoundMst.h"
#include "player/TownNewCounts.h"
#include "rules/GameUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

struct ButtonRow {
    const char* control;
    const char* label;
    const char* decoration;
    int shopType;  // 0: no new icon
};
// A row's index is also its index in _buttons and _buttonIcons and picks the touchButton handler,
// so moving a row here means changing the tap lambda too.
constexpr ButtonRow kButtons[] = {
    {"btn_1", "btn_large_label_purchase_diamond.png", "shop_icon_diamond.png", ShopTopScene::DIA_SHOP_TYPE},
    {"btn_2", "btn_large_label_purchase_zod.png", "shop_icon_zod.png", ShopTopScene::ZOD_SHOP_TYPE},
    {"btn_3", "btn_large_label_extension.png", "shop_icon_extension.png", 0},
};

}  // namespace

ShopTopScene::ShopTopScene() : GameScene(TOP_LAYER) {
    setName("ShopTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

ShopTopScene::~ShopTopScene() = default;

void ShopTopScene::touchButton1() {
    if (_left) return;
    _left = true;
    playOkSe();
    changeScene(DIA_SHOP_SCENE_ID);
}

void ShopTopScene::touchButton2() {
    if (_left) return;
    _left = true;
    playOkSe();
    changeScene(ZOD_SHOP_SCENE_ID);
}

void ShopTopScene::touchButton3() {
    if (_left) return;
    _left = true;
    playOkSe();
    changeScene(EXT_SCENE_ID);
}

void ShopTopScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"event", "dungeon", "effectSS", "area"}) GameUtils::groupBindCpk(group);
    GameUtils::groupBindWait();
    FileManager::shared()->loadSpriteFrames("menu.plist", "menu.png");
    FileManager::shared()->loadSpriteFrames("shop.plist", "shop.png");
    // The navigator has to be set before loadLayout(), because the balloon control is drawn from
    // _navi.
    _navi = NaviCharaMstList::shared()->getMstByScene(SCENE_ID);
    loadLayout(LAYOUT, 0, 0);
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BG_LAYER, _navi.get());
    // Without a navigator, or with a BGM id of 0, no music is started here and _playedBgm stays
    // empty.
    if (_navi && _navi->getBgmID() != 0) {
        _playedBgm = SoundMstList::shared()->getSoundFile(_navi->getBgmID());
        playBgm(_playedBgm, true);
    }
    ENGINE_LOGI("ShopTop", "navigator %d, balloon %s, new icons on the gem shop %s and the Zod shop %s",
                _navi ? _navi->getNaviId() : 0, _balloon ? "on" : "off", _buttonIcons[0] ? "on" : "off",
                _buttonIcons[1] ? "on" : "off");
}

void ShopTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // Going through int drops the fraction, so a control at 12.7 is placed at 12.
    const float x = static_cast<float>(static_cast<int>(control->rect.origin.x));
    const float y = static_cast<float>(static_cast<int>(control->rect.origin.y));
    const std::string& name = control->name;
    if (name == "balloon") {
        _balloon = MenuNaviParts::drawBalloon(_navi.get());
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const ButtonRow& row = kButtons[i];
        if (name != row.control) continue;
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            UI_LAYER, x, y, "btn_large1.png", row.label, "btn_large2.png", row.label, 0, [this, i] {
                // i is captured by value, as the loop variable is gone by the time of a tap.
                if (i == 0) touchButton1();
                else if (i == 1) touchButton2();
                else touchButton3();
            });
        if (button) button->addDecoratSprite(row.decoration);
        _buttons[i] = button;
        // Goods of both summoners count: the badge tells of the shop, not of
        // the one summoner now playing.
        if (row.shopType != 0 && TownNewCounts::unseenGoods(row.shopType) != 0)
            _buttonIcons[i] = _newIcons.add(x + NEW_ICON_DX, y + NEW_ICON_DY);
        return;
    }
}

void ShopTopScene::initSubHeader() { setSubHeaderShort(getText("SHOP_TITLE")); }

void ShopTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Coming back to this screen makes the buttons and the back key work again.
    _left = false;
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool ShopTopScene::touchBackPressed() {
    // A press while already leaving still reports true, so it counts as handled without a second
    // scene change.
    if (_left) return true;
    _left = true;
    playCancelSe();
    changeSceneWithFadeBlack(BACK_SCENE_ID);
    return true;
}
