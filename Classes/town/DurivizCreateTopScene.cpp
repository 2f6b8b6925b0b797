/*
 * Sets up a menu screen with a navigator and three buttons, and changes scene when a button is
 * tapped. initialize picks the navigator record, then the layout's controls arrive in
 * setLayoutControl, which matches them by name and builds the picture, the balloon or a button
 * from the row table. The row index ties together a table row, its slot in the button arrays and
 * its tap handler.
 */
#include "town/DurivizCreateTopScene.h"

#include "lib/cri/FileManager.h"
#include "master/LibraryMst.h"
#include "master/SoundMst.h"
#include "player/TownNewCounts.h"
#include "player/UserState.h"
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
    int targetType;
};
// Row order matters: index i picks the slot in _buttons and _buttonIcons and also the branch of
// the tap handler. Swapping the first two rows would put the sphere label on the button that opens
// the item scene.
constexpr ButtonRow kButtons[] = {
    {"btn_1", "btn_large_label_item_creating.png", "factory_icon_item.png", 20},
    {"btn_2", "btn_large_label_sphere_creating.png", "factory_icon_sphere.png", 21},
    {"btn_3", "btn_large_label_weapon_creating.png", "factory_icon_weapon.png", 11},
};

}  // namespace

DurivizCreateTopScene::DurivizCreateTopScene() {
    setName("DurivizCreateTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizCreateTopScene::~DurivizCreateTopScene() = default;

void DurivizCreateTopScene::touchButton1() {
    playOkSe();
    changeScene(ITEM_CREATE_SCENE_ID);
}

void DurivizCreateTopScene::touchButton2() {
    playOkSe();
    changeScene(SPHERE_CREATE_SCENE_ID);
}

void DurivizCreateTopScene::touchButton3() {
    playOkSe();
    changeScene(ARMS_CREATE_SCENE_ID);
}

void DurivizCreateTopScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"event", "area", "effectSS"}) GameUtils::groupBindCpk(group);
    GameUtils::groupBindWait();
    FileManager::shared()->loadSpriteFrames("menu.plist", "menu.png");
    FileManager::shared()->loadSpriteFrames("factory.plist", "factory.png");
    const bool heroine = UserState::shared()->isHomeTypeHeroine();
    // Fetched before loadLayout, because setLayoutControl draws the picture and the balloon from
    // _navi and would otherwise pass on a null record.
    _navi = NaviCharaMstList::shared()->getMstBySceneAndParam(SCENE_ID, heroine ? "2" : "1");
    loadLayout(LAYOUT, 0, 0);
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BG_LAYER, _navi.get());
    // A BGM ID of 0 means no music: nothing is started here and _playedBgm stays empty.
    if (_navi && _navi->getBgmID() != 0) {
        _playedBgm = SoundMstList::shared()->getSoundFile(_navi->getBgmID());
        playBgm(_playedBgm, true);
    }
}

void DurivizCreateTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // Going through int drops the fraction, so 12.7 becomes 12.
    const float x = static_cast<float>(static_cast<int>(control->rect.origin.x));
    const float y = static_cast<float>(static_cast<int>(control->rect.origin.y));
    const std::string& name = control->name;
    if (name == "navi_image") {
        _pictures = MenuNaviParts::drawNaviImage(_navi.get(), x, y, true);
        return;
    }
    if (name == "balloon") {
        _balloon = MenuNaviParts::drawBalloon(_navi.get());
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const ButtonRow& row = kButtons[i];
        if (name != row.control) continue;
        // The handler copies i, so each button keeps its own row number after the loop has ended.
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            UI_LAYER, x, y, "btn_large1.png", row.label, "btn_large2.png", row.label, 0, [this, i] {
                if (i == 0) touchButton1();
                else if (i == 1) touchButton2();
                else touchButton3();
            });
        if (button) button->addDecoratSprite(row.decoration);
        _buttons[i] = button;
        // With the offsets of 5 and -5, a button at (100, 200) gets its icon at (105, 195).
        if (TownNewCounts::unseenRecipes(row.targetType) != 0)
            _buttonIcons[i] = _newIcons.add(x + NEW_ICON_DX, y + NEW_ICON_DY);
        return;
    }
}

void DurivizCreateTopScene::initSubHeader() {
    setSubHeaderShort(getText(UserState::shared()->isHomeTypeHeroine() ? "ITEM_CREATE_TITLE" : "DURIVIZ_FACTORY_TITLE"));
}

void DurivizCreateTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool DurivizCreateTopScene::touchBackPressed() {
    playCancelSe();
    changeSceneWithFadeBlack(BACK_SCENE_ID);
    return true;
}
