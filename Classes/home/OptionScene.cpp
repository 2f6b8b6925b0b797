/*
 * Adds the home screen's settings to the common options page. The four switches work on the _home
 * copy, which initialize fills from HomeCustomizeInfo and saveOption writes back. The frame colour
 * bypasses that copy: a press changes HomeCustomizeInfo at once and has the header and footer
 * built again to show it.
 */
#include "home/OptionScene.h"

#include "player/HomeCustomizeInfo.h"
#include "player/LocalSaveData.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "ui/GameLayer.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// Indexed by the frame colour number, so the order must follow those numbers, and a new colour
// needs both an entry here and a higher FRAME_COLOR_COUNT.
const char* const kFrameLabels[OptionScene::FRAME_COLOR_COUNT] = {
    "btn_middle_label_blue.png", "btn_middle_label_heroine.png", "btn_middle_label_silver.png",
    "btn_middle_label_ironl.png", "btn_middle_label_dual.png"};

}  // namespace

OptionScene::OptionScene() {
    setName("OptionScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

const char* OptionScene::frameColorLabel(int colour) {
    // Valid colours run from 0 to FRAME_COLOR_COUNT - 1; -1 or FRAME_COLOR_COUNT itself gives
    // null, which callers must handle.
    return colour >= 0 && colour < FRAME_COLOR_COUNT ? kFrameLabels[colour] : nullptr;
}

void OptionScene::initialize() {
    const HomeCustomizeInfo* home = HomeCustomizeInfo::shared();
    _home[DISPLAY_PARTY] = home->getDisplayParty();
    _home[DISPLAY_BANNER] = home->getDisplayBanner();
    _home[DISPLAY_BOARD] = home->getDisplayBoard();
    _home[REEL_ROTATE] = home->getReelRotate();
    // Allows saveOption to write _home back; set only once all four flags hold the player's
    // values.
    _homeLoaded = true;
    setParam(BASE_LAYER);
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT, 0, 0);
    OptionBaseScene::initialize();
    const Vec2 remembered = UserState::shared()->getScrollPosition(SCENE_ID);
    // Gives the remembered position to three neighbouring layers, so a windows layer of 5 would
    // mean 5, 6 and 7. They need the same offset to stay aligned.
    for (int n = getWindowsLayer(); n <= getWindowsLayer() + 2; ++n) {
        if (GameLayer* layer = getLayer(n)) layer->setScrollPosition(remembered);
    }
    // The position is used for one entry only and forgotten after it has been applied.
    UserState::shared()->removeScrollPosition(SCENE_ID);
}

void OptionScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setLayerActive(LayerManager::LAYER_HEADER, true);
    changeFooterLayerActive(true);
}

void OptionScene::initSubHeader() { setSubHeader(getText("MENU_OPTION_TITLE")); }

void OptionScene::drawIndividualOptionInfo() {
    drawOptionSetting();
    drawHomeSettingWindow();
}

void OptionScene::drawHomeSettingWindow() {
    addTotalWindowHeight(WINDOW_GAP);
    OptionWindow* window = makeWindow(HOME_TAG_INDEX);
    _homeWindow = window;
    // Dropped before the window is filled again: if the button is not made this time,
    // updateFrameColorButton finds null and not the button of an earlier drawing.
    _frameColorButton.reset();
    window->addCaption(getText("HOME_SETTING_TOP"));
    window->addDescription(getText("HOME_SETTING_DESC"));
    // The switches get the addresses of the _home flags, so the array must stay in place while the
    // window uses them.
    window->addSwitchButton(&_home[DISPLAY_PARTY], getText("HOME_SETTING_PARTY"));
    window->addSwitchButton(&_home[DISPLAY_BANNER], getText("HOME_SETTING_BANNER"));
    window->addSwitchButton(&_home[DISPLAY_BOARD], getText("HOME_SETTING_INFO"));
    window->addSwitchButtonWithLabel(&_home[REEL_ROTATE], getText("HOME_SETTING_REEL_MENU"),
                                     "sort_btn_large_label_rotation.png", "sort_btn_large_label_fixed.png");
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) {
        window->addItemCaption(getText("HOME_SETTING_FRAME_SELECT"));
        const LayoutCache* single = getCacheLayout("single_button");
        const LayoutCache* area = getCacheLayout("window_area");
        // Offset of the button from the window's left edge: a button at x 40 in an area starting
        // at 10 gives 30. If either layout entry is missing it is 0.
        const float dx = single && area ? single->rect.origin.x - area->rect.origin.x : 0;
        const char* label = frameColorLabel(HomeCustomizeInfo::shared()->getFrameColor());
        // A colour outside the table falls back to the first label, so the button never gets a
        // null frame name.
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            window->getLayer(), 0, 0, window->getNextTag(), "btn_middle1.png", label ? label : kFrameLabels[0],
            "btn_middle2.png", label ? label : kFrameLabels[0]);
        _frameColorButton = button;
        window->addButton([this] { pressFrameColorButton(); }, button, Vec2(dx, 0));
    }
    endWindow(window);
}

void OptionScene::updateFrameColorButton() {
    const char* label = frameColorLabel(HomeCustomizeInfo::shared()->getFrameColor());
    // Does nothing without a button, and an unknown colour leaves the current label in place.
    if (_frameColorButton && label) _frameColorButton->changeLabelSprite(label, label);
}

void OptionScene::pressFrameColorButton() {
    // The colour must move on first, because the label and the rebuilt header and footer all
    // depend on the new one.
    HomeCustomizeInfo::shared()->nextFrameColor();
    updateFrameColorButton();
    clearLayer(LayerManager::LAYER_HEADER);
    clearLayer(LayerManager::LAYER_FOOTER);
    // The header and footer draw their frames in the colour when built again.
    if (getHeader()) {
        showHeader(-1, false);
        showHeader(0, false);
    }
    if (getFooter()) {
        showFooter(-1, false);
        showFooter(0, false);
    }
    setBaseLayer();
}

void OptionScene::touchEndedOwnWindows(Touch* touch) {
    // The local reference keeps the window alive until its handler returns, even if the touch
    // leads to _homeWindow being replaced.
    RefPtr<OptionWindow> home = _homeWindow;
    if (home) home->onTouchEnded(touch);
}

void OptionScene::saveOption() {
    // The common options are saved first, even when the home flags were never loaded and the
    // function returns early.
    OptionBaseScene::saveOption();
    // A page that never opened holds no flags of the player's.
    if (!_homeLoaded) return;
    HomeCustomizeInfo* home = HomeCustomizeInfo::shared();
    home->setDisplayParty(_home[DISPLAY_PARTY]);
    home->setDisplayBanner(_home[DISPLAY_BANNER]);
    home->setDisplayBoard(_home[DISPLAY_BOARD]);
    home->setReelRotate(_home[REEL_ROTATE]);
    // Comes after the four setters, so the save runs with the new flags in place.
    LocalSaveData::shared()->saveHomeCustomize();
}
