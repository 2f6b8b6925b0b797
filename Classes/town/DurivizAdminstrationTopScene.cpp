/*
 * Builds a menu screen with a navigator picture, a balloon and three large buttons, each of which
 * plays a sound and changes to its own scene. initialize binds the file groups, loads the sprite
 * sheets and looks up the navigator before it loads the layout, because setLayoutControl draws
 * from that record and those frames. setLayoutControl takes one control at a time, tells them
 * apart by name and remembers what it made. The back button leaves with a fade to black instead of
 * a plain scene change.
 */
#include "town/DurivizAdminstrationTopScene.h"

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
};
// The order matters: setLayoutControl uses the row's index to choose the touch method and the slot
// in _buttons, and gives index 1 the new icon.
constexpr ButtonRow kButtons[] = {
    {"btn_1", "btn_large_label_delivery.png", "admin_icon_delivery.png"},
    {"btn_2", "btn_large_label_exchange.png", "admin_icon_clearing.png"},
    {"btn_4", "btn_large_label_kos.png", "admin_icon_training.png"},
};

}  // namespace

// Scenes autorelease themselves when built.
DurivizAdminstrationTopScene::DurivizAdminstrationTopScene() {
    setName("DurivizAdminstrationTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizAdminstrationTopScene::~DurivizAdminstrationTopScene() = default;

void DurivizAdminstrationTopScene::touchButton1() {
    playOkSe();
    changeScene(DEDICATE_SCENE_ID);
}

void DurivizAdminstrationTopScene::touchButton2() {
    playOkSe();
    changeScene(TRADE_SCENE_ID);
}

void DurivizAdminstrationTopScene::touchButton4() {
    playOkSe();
    changeScene(ARCHIVE_SCENE_ID);
}

void DurivizAdminstrationTopScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"event", "area", "effectSS"}) GameUtils::groupBindCpk(group);
    // One wait serves the three binds started above, so the loads below come after it.
    GameUtils::groupBindWait();
    FileManager::shared()->loadSpriteFrames("menu.plist", "menu.png");
    FileManager::shared()->loadSpriteFrames("admin.plist", "admin.png");
    _navi = NaviCharaMstList::shared()->getMstByScene(SCENE_ID);
    loadLayout(LAYOUT, 0, 0);
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BG_LAYER, _navi.get());
    // Without a navigator record, or with a music id of 0, no music is started here.
    if (_navi && _navi->getBgmID() != 0) playBgm(SoundMstList::shared()->getSoundFile(_navi->getBgmID()), true);
}

void DurivizAdminstrationTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // The casts drop any fraction, so a control at 12.7 is drawn at 12.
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
    // A control that matches no row falls out of the loop with nothing drawn.
    for (int i = 0; i < 3; ++i) {
        const ButtonRow& row = kButtons[i];
        if (name != row.control) continue;
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            UI_LAYER, x, y, "btn_large1.png", row.label, "btn_large2.png", row.label, 0, [this, i] {
                // The index is captured by value, so each button keeps the place it was built with
                // after the loop has ended.
                if (i == 0) touchButton1();
                else if (i == 1) touchButton2();
                else touchButton4();
            });
        if (button) button->addDecoratSprite(row.decoration);
        _buttons[i] = button;
        // Any unseen trade good, whatever its function type, schedule or category.
        if (i == 1 && TownNewCounts::unseenGoods(TRADE_SHOP_TYPE) != 0) {
            // The flag records that the icon was asked for, whatever add returns.
            _tradeNew = true;
            _tradeIcon = _newIcons.add(x + NEW_ICON_DX, y + NEW_ICON_DY);
        }
        return;
    }
}

void DurivizAdminstrationTopScene::initSubHeader() { setSubHeaderShort(getText("DURIVIZ_ADMINISTRATION_TITLE")); }

void DurivizAdminstrationTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool DurivizAdminstrationTopScene::touchBackPressed() {
    playCancelSe();
    changeSceneWithFadeBlack(BACK_SCENE_ID);
    return true;
}
