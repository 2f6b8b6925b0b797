/*
 * Shows five buttons that open five book scenes, with a tag as the link between layout, table and
 * touch. setLayoutControl creates each button under its tag, and onTouchBegan tests the tags in
 * turn and turns a hit into a scene through sceneIdForTag. The buttons get no tap handler of their
 * own here.
 */
#include "town/DurivizDictionaryTopScene.h"

#include <string>

#include "master/BattleGroupMst.h"
#include "master/LibraryMst.h"
#include "scene/DictionaryPages.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

struct ButtonRow {
    const char* control;
    const char* label;
    int scene;
};
// A button's tag is its row index plus one. The array length comes from BUTTON_COUNT, so raising
// that without adding a row leaves a null control name, which setLayoutControl would then compare
// with a string.
constexpr ButtonRow kButtons[DurivizDictionaryTopScene::BUTTON_COUNT] = {
    {"btn_1", "btn_large_label_itembook.png", 7400},   {"btn_2", "btn_large_label_spherebook.png", 7420},
    {"btn_3", "btn_large_label_unitbook.png", 7300},   {"btn_4", "btn_large_label_weaponbook.png", 30700},
    {"btn_5", "btn_large_label_xqbbook.png", 30600},
};

}  // namespace

// Tag 3 reads index 2 and gives 7300; tags 0 and 6 are out of range and give 0.
int DurivizDictionaryTopScene::sceneIdForTag(int tag) {
    return tag >= 1 && tag <= BUTTON_COUNT ? kButtons[tag - 1].scene : 0;
}

DurivizDictionaryTopScene::DurivizDictionaryTopScene() : GameScene(TOP_LAYER) {
    setName("DurivizDictionaryTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizDictionaryTopScene::~DurivizDictionaryTopScene() = default;

void DurivizDictionaryTopScene::initialize() {
    clearWorkLayer();
    loadLayout(LAYOUT, 0, 0);
    if (NaviCharaMst* navi = NaviCharaMstList::shared()->getMstByScene(NAVI_SCENE_ID)) {
        // The navigator record supplies the background here; without a background record the
        // texture is asked for with an empty name.
        BgMst* bg = BgMstList::shared()->getObject(navi->getBgID());
        GameSprite* sprite = GameSprite::init(getTextureForCpk(bg ? bg->getBgImg() : std::string()));
        setBaseLayer(sprite);
        _background = sprite != nullptr;
    }
    DictionaryPages::reset();
}

void DurivizDictionaryTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const float x = static_cast<float>(static_cast<int>(control->rect.origin.x));
    const float y = static_cast<float>(static_cast<int>(control->rect.origin.y));
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        if (control->name != kButtons[i].control) continue;
        _buttons[i] = SpriteButton::createWithSpriteFrameName(UI_LAYER, x, y, i + 1, "btn_large1.png",
                                                              kButtons[i].label, "btn_large2.png", "", 0);
        return;
    }
}

bool DurivizDictionaryTopScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    for (int tag = 1; tag <= BUTTON_COUNT; ++tag) {
        // A slot stays null when the layout had no control of that name, so it is passed over.
        if (!_buttons[tag - 1] || !isTouchTag(touch, UI_LAYER, tag)) continue;
        playOkSe();
        changeScene(sceneIdForTag(tag));
        break;
    }
    return true;
}

void DurivizDictionaryTopScene::initSubHeader() { setSubHeader(TITLE); }

void DurivizDictionaryTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}
