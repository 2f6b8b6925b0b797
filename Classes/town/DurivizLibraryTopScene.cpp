/*
 * Builds a menu screen whose picture, music and buttons come from a character record and a layout
 * file. The order in initialize matters: resources and _navi come first, then loadLayout, whose
 * controls setLayoutControl turns into the portrait, the balloon and the buttons. One zero-based
 * index ties together kButtons, _buttons, _labels and the tap switch, so a table row's place
 * decides which scene its button opens.
 */
#include "town/DurivizLibraryTopScene.h"

#include "lib/cri/FileManager.h"
#include "master/BattleGroupMst.h"
#include "master/LibraryMst.h"
#include "master/SoundMst.h"
#include "player/TownNewCounts.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// Ties a layout control's name to the icon frame built into its button and to the label frame laid
// over it.
struct ButtonRow {
    const char* control;
    const char* icon;
    const char* label;
};
// Row i leads to touchButton followed by i + 1, so swapping rows without changing the switch in
// setLayoutControl would send taps to the wrong screen.
constexpr ButtonRow kButtons[DurivizLibraryTopScene::BUTTON_COUNT] = {
    {"btn_1", "library_icon_gate.png", "btn_large_label_memory_door.png"},
    {"btn_2", "library_icon_story.png", "btn_large_label_story.png"},
    {"btn_3", "library_icon_music.png", "btn_large_label_music.png"},
    {"btn_4", "library_icon_book.png", "btn_large_label_library.png"},
};
// Zero-based, so this is the btn_2 row.
constexpr int kStoryButton = 1;

}  // namespace

DurivizLibraryTopScene::DurivizLibraryTopScene() : GameScene(TOP_LAYER) {
    setName("DurivizLibraryTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizLibraryTopScene::~DurivizLibraryTopScene() = default;

void DurivizLibraryTopScene::touchButton1() {
    playOkSe();
    changeScene(SCRIPT_LIST_SCENE_ID);
}

void DurivizLibraryTopScene::touchButton2() {
    playOkSe();
    changeScene(STORY_LIST_SCENE_ID);
}

void DurivizLibraryTopScene::touchButton3() {
    playOkSe();
    changeScene(SOUND_ROOM_SCENE_ID);
}

void DurivizLibraryTopScene::touchButton4() {
    playOkSe();
    changeScene(DICTIONARY_TOP_SCENE_ID);
}

void DurivizLibraryTopScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"event", "area"}) GameUtils::groupBindCpk(group);
    // The groups must be bound before the frames and pictures below are loaded.
    GameUtils::groupBindWait();
    FileManager::shared()->loadSpriteFrames("menu.plist", "menu.png");
    FileManager::shared()->loadSpriteFrames("library.plist", "library.png");
    // Fetched ahead of loadLayout because setLayoutControl reads _navi for the portrait and the
    // balloon.
    _navi = NaviCharaMstList::shared()->getMstByScene(SCENE_ID);
    loadLayout(LAYOUT, 0, 0);
    // Without a librarian the screen keeps the current background and music.
    if (!_navi) return;
    BgMst* bg = BgMstList::shared()->getObject(_navi->getBgID());
    GameSprite* sprite = GameSprite::init(getTextureForCpk(bg ? bg->getBgImg() : std::string()));
    setBaseLayer(sprite);
    // Records whether a sprite was really made, not merely whether the character names a
    // background.
    _background = sprite != nullptr;
    // A music id of 0 means no track of her own: the current music plays on and _playedBgm stays
    // empty.
    if (_navi->getBgmID() != 0) {
        _playedBgm = SoundMstList::shared()->getSoundFile(_navi->getBgmID());
        playBgm(_playedBgm, true);
    }
}

void DurivizLibraryTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // The round trip through int drops the fraction, so 12.7 becomes 12 and the sprites sit on
    // whole coordinates.
    const float x = static_cast<float>(static_cast<int>(control->rect.origin.x));
    const float y = static_cast<float>(static_cast<int>(control->rect.origin.y));
    const std::string& name = control->name;
    if (name == "navi_image") {
        if (_navi) _pictures = MenuNaviParts::drawNaviImage(_navi.get(), x, y, true);
        return;
    }
    if (name == "balloon") {
        _balloon = MenuNaviParts::drawBalloon(_navi.get());
        return;
    }
    // The first row whose control name matches builds its button and returns. A control matching
    // no row is left with just its cached layout.
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const ButtonRow& row = kButtons[i];
        if (name != row.control) continue;
        // The handler copies i, since the loop has long ended when the button is tapped. Index 3
        // is handled by the default case.
        _buttons[i] = SpriteButton::createWithSpriteFrameName(UI_LAYER, x, y, "btn_large1.png", row.icon,
                                                              "btn_large2.png", "", [this, i] {
                                                                  switch (i) {
                                                                  case 0: touchButton1(); break;
                                                                  case 1: touchButton2(); break;
                                                                  case 2: touchButton3(); break;
                                                                  default: touchButton4(); break;
                                                                  }
                                                              });
        GameSprite* label = GameSprite::createWithSpriteFrameName(row.label);
        if (label) {
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
            // The offsets run from the control's position to the label's centre: a control at (40,
            // 200) puts the label's middle at (172, 256).
            LayerManager::getInstance()->addSprite(UI_LAYER, label, x + LABEL_DX, y + LABEL_DY, LABEL_Z);
        }
        // Stored even when null, so getButtonLabel reports a label that could not be made as null.
        _labels[i] = label;
        // The unread count is read while the button is being built, so the mark reflects the
        // moment the screen was laid out.
        if (i == kStoryButton && TownNewCounts::unreadStories() != 0) {
            _storyNew = true;
            _storyIcon = _newIcons.add(x + NEW_ICON_DX, y + NEW_ICON_DY);
        }
        return;
    }
}

void DurivizLibraryTopScene::initSubHeader() { setSubHeader(getText("DURIVIZ_LIBRARY_SUB_HEADER")); }

void DurivizLibraryTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool DurivizLibraryTopScene::touchBackPressed() {
    playCancelSe();
    changeSceneWithFadeBlack(BACK_SCENE_ID);
    return true;
}
