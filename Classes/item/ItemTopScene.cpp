/*
 * Shows the storage menu: a navigator with background and music, and four large buttons that each
 * open another scene. Initialization looks up the navigator and then loads the layout, whose
 * controls arrive one by one in setLayoutControl and become pictures, balloon or buttons. The
 * BUTTONS table ties each control name to its target scene and artwork, and every button tap ends
 * in open.
 */
#include "item/ItemTopScene.h"

#include "lib/cri/FileManager.h"
#include "master/LibraryMst.h"
#include "master/SoundMst.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

const ItemTopScene::ButtonRow ItemTopScene::BUTTONS[4] = {
    {"btn_1", 8220, "itemstorage_icon_itemlist.png", "btn_large_label_itemlist.png"},
    {"btn_2", 8200, "itemstorage_icon_organization.png", "btn_large_label_itemorganization.png"},
    {"btn_3", 8610, "itemstorage_icon_spherelist.png", "btn_large_label_spherelist.png"},
    {"btn_4", 8700, "itemstorage_icon_important.png", "btn_large_label_important.png"},
};

ItemTopScene::ItemTopScene() {
    setName("ItemTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

ItemTopScene::~ItemTopScene() = default;

// n counts from 1 and must lie in 1 to 4, since it indexes the table without a check: open(3)
// reads BUTTONS[2] and goes to scene 8610.
void ItemTopScene::open(int n) {
    playOkSe();
    changeScene(BUTTONS[n - 1].sceneId);
}

void ItemTopScene::touchButton1() { open(1); }
void ItemTopScene::touchButton2() { open(2); }
void ItemTopScene::touchButton3() { open(3); }
void ItemTopScene::touchButton4() { open(4); }

void ItemTopScene::initialize() {
    clearWorkLayer();
    GameUtils::groupBindCpk("event");
    GameUtils::groupBindCpk("area");
    // The archives have to be bound before the sprite sheets below are loaded.
    GameUtils::groupBindWait();
    FileManager::shared()->loadSpriteFrames("menu.plist", "menu.png");
    FileManager::shared()->loadSpriteFrames("itemstorage.plist", "itemstorage.png");
    const bool heroine = UserState::shared()->isHomeTypeHeroine();
    // Looked up before loadLayout, because the navi_image and balloon controls are drawn from
    // _navi.
    _navi = NaviCharaMstList::shared()->getMstBySceneAndParam(SCENE_ID, heroine ? "2" : "1");
    loadLayout(LAYOUT);
    // Without a navigator the buttons still work; only the background and music are left out.
    if (!_navi) return;
    _backgroundId = HomeBgView::SetupBGToLayerWithNaviCharaMst(BG_LAYER, _navi.get());
    if (_navi->getBgmID() != 0) {
        _playedBgm = SoundMstList::shared()->getSoundFile(_navi->getBgmID());
        playBgm(_playedBgm, true);
    }
}

void ItemTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const float x = control->rect.origin.x;
    const float y = control->rect.origin.y;
    const std::string& name = control->name;
    if (name == "navi_image") {
        _pictures = MenuNaviParts::drawNaviImage(_navi.get(), x, y, false);
        return;
    }
    if (name == "balloon") {
        _balloon = MenuNaviParts::drawBalloon(_navi.get());
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const ButtonRow& row = BUTTONS[i];
        if (name != row.control) continue;
        const int n = i + 1;
        // The lambda captures n by value, so each button keeps its own number after the loop has
        // moved on.
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(UI_LAYER, x, y, "btn_large1.png", "btn_large2.png",
                                                                       0, [this, n] { open(n); });
        if (button) button->addDecoratSprite(row.icon);
        _buttons[i] = button;
        GameSprite* label = GameSprite::createWithSpriteFrameName(row.label);
        if (label) {
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
            // The label is centred on a point offset from the control's corner: a control at (20,
            // 300) puts it at (152, 356).
            LayerManager::getInstance()->addSprite(UI_LAYER, label, x + LABEL_DX, y + LABEL_DY, LABEL_Z);
        }
        _labels[i] = label;
        return;
    }
}

void ItemTopScene::initSubHeader() { setSubHeader(getText("ITEM_TOP_TITLE")); }

void ItemTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool ItemTopScene::touchBackPressed() {
    playCancelSe();
    UserState* state = UserState::shared();
    // A return scene set by another screen replaces the default back target once. It is cleared
    // here so that a later visit goes back to BACK_SCENE_ID again.
    if (state->returnSceneID != 0) {
        setBackSceneID(state->returnSceneID);
        state->returnSceneID = 0;
    }
    changeSceneWithFadeBlack(getBackSceneID());
    return true;
}
