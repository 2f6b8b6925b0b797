/*
 * Runs a settings page whose rows are described by two tables. Values travel from UserConfigInfo
 * into the _ints and _switches arrays, the option windows change them there through pointers, and
 * saveOption carries them back and stores them. The volumes take a shorter way as well, going to
 * the configuration and the sound player during a touch. The order matters when the page opens:
 * values are loaded, then windows are made and filled, and the scroll comes last because it
 * depends on their summed height. Touches are passed on to the windows, which decide for
 * themselves which row was hit.
 */
#include "scene/OptionBaseScene.h"

#include "base/Log.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "player/LocalSaveData.h"
#include "player/UserConfigInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

const char* const kTag = "OptionBaseScene";

enum class RowKind { CAPTION, DESCRIPTION, SLIDER, TRIPLE, SWITCH, LABELLED_SWITCH };

using Getter = int (UserConfigInfo::*)() const;
using Setter = void (UserConfigInfo::*)(int);

// One row of a window: its text, its kind and, for a bound row, the value
// slot and the UserConfigInfo pair behind it. An inverted switch is on when
// the stored value is 0 (the effect quality: on is normal, stored 0).
struct OptionRow {
    const char* textKey;
    RowKind kind;
    // Index into _ints or _switches, depending on the kind: the same number means different
    // values, as slot 0 is BGM_VOL for a slider and QB_DETAIL for a switch. A slot from the wrong
    // enum would silently bind the row to another option.
    int slot;
    Getter get;
    // Null for a row that writeRows must pass over; its value is still read when the page opens.
    Setter set;
    bool inverted;
    // Read just for TRIPLE (three names) and LABELLED_SWITCH (on, then off). Other kinds leave
    // them null, so a row changed to one of these kinds needs its names too, since a null cannot
    // become a std::string.
    const char* labels[3];
};

constexpr int kNone = -1;
constexpr int kSliderMin = 0;
constexpr int kSliderMax = 10;

const OptionRow kSoundRows[] = {
    {"MENU_OPTION_SOUND_TITLE", RowKind::CAPTION, kNone, nullptr, nullptr, false, {}},
    {"MENU_OPTION_SOUND_TEXT", RowKind::DESCRIPTION, kNone, nullptr, nullptr, false, {}},
    {"MENU_OPTION_SOUND_BGM", RowKind::SLIDER, OptionBaseScene::BGM_VOL, &UserConfigInfo::getBgmVol,
     &UserConfigInfo::setBgmVol, false, {}},
    {"MENU_OPTION_SOUND_SE", RowKind::SLIDER, OptionBaseScene::SE_VOL, &UserConfigInfo::getSeVol,
     &UserConfigInfo::setSeVol, false, {}},
};

// Rows are drawn from top to bottom in table order, so moving an entry moves it on the page; the
// slot, not the position, ties it to its value.
const OptionRow kGameRows[] = {
    {"MENU_OPTION_GAME_TITLE", RowKind::CAPTION, kNone, nullptr, nullptr, false, {}},
    {"MENU_OPTION_GAME_TEXT", RowKind::DESCRIPTION, kNone, nullptr, nullptr, false, {}},
    // Stored at the touch, not by saveOption.
    {"MENU_OPTION_GAME_QB_CUTIN", RowKind::TRIPLE, OptionBaseScene::QB_CUT_IN, &UserConfigInfo::getQBCutIn,
     nullptr, false,
     {"sort_btn_large_label_on.png", "sort_btn_large_label_simplicity.png", "sort_btn_large_label_off.png"}},
    {"MENU_OPTION_GAME_QB_DETAIL", RowKind::SWITCH, OptionBaseScene::QB_DETAIL, &UserConfigInfo::getQBDetail,
     &UserConfigInfo::setQBDetail, false, {}},
    {"MENU_OPTION_GAME_XQB_CUTIN", RowKind::SWITCH, OptionBaseScene::XQB_CUT_IN, &UserConfigInfo::getXQBCutIn,
     &UserConfigInfo::setXQBCutIn, false, {}},
    {"MENU_OPTION_GAME_PLAYER_BATTLE_EFFECT", RowKind::SWITCH, OptionBaseScene::PARTY_BATTLE_EFFECT,
     &UserConfigInfo::getPartyBattleEffect, &UserConfigInfo::setPartyBattleEffect, false, {}},
    {"MENU_OPTION_GAME_ENEMY_BATTLE_EFFECT", RowKind::SWITCH, OptionBaseScene::ENEMY_BATTLE_EFFECT,
     &UserConfigInfo::getEnemyBattleEffect, &UserConfigInfo::setEnemyBattleEffect, false, {}},
    {"MENU_OPTION_BATTLE_EFFECT", RowKind::LABELLED_SWITCH, OptionBaseScene::BATTLE_EFFECT_NORMAL,
     &UserConfigInfo::getMirnWispLowMode, &UserConfigInfo::setMirnWispLowMode, true,
     {"sort_btn_large_label_normal.png", "sort_btn_large_label_simplicity.png"}},
    {"MENU_OPTION_GAME_BG_EFFECT", RowKind::SWITCH, OptionBaseScene::BACKGROUND_EFFECT,
     &UserConfigInfo::getBackGroundEffect, &UserConfigInfo::setBackGroundEffect, false, {}},
    {"MENU_OPTION_GAME_AUTO_BATTLE", RowKind::SWITCH, OptionBaseScene::AUTO_BATTLE, &UserConfigInfo::getAutoBattle,
     &UserConfigInfo::setAutoBattle, false, {}},
    {"MENU_OPTION_GAME_AUTO_BATTLE_MODE", RowKind::SWITCH, OptionBaseScene::AUTO_MODE_BUTTON,
     &UserConfigInfo::getAutoModeButton, &UserConfigInfo::setAutoModeButton, false, {}},
    {"MENU_OPTION_GAME_AUTO_QB", RowKind::SWITCH, OptionBaseScene::AUTO_QB, &UserConfigInfo::getAutoQB,
     &UserConfigInfo::setAutoQB, false, {}},
    {"MENU_OPTION_GAME_AUTO_SQB", RowKind::SWITCH, OptionBaseScene::AUTO_SQB, &UserConfigInfo::getAutoSQB,
     &UserConfigInfo::setAutoSQB, false, {}},
    {"MENU_OPTION_GAME_AUTO_OPEN", RowKind::SWITCH, OptionBaseScene::AUTO_OPEN_TREASURE,
     &UserConfigInfo::getAutoOpenTreasure, &UserConfigInfo::setAutoOpenTreasure, false, {}},
    {"MENU_OPTION_DROP_ITEM_DISP", RowKind::SLIDER, OptionBaseScene::DROP_ITEM_DISP, &UserConfigInfo::getDropItemDisp,
     &UserConfigInfo::setDropItemDisp, false, {}},
    {"MENU_OPTION_DRAW_SPARK_DISP", RowKind::SLIDER, OptionBaseScene::DRAW_SPARK_DISP,
     &UserConfigInfo::getDrawSparkDisp, &UserConfigInfo::setDrawSparkDisp, false, {}},
};

bool isSwitch(RowKind kind) { return kind == RowKind::SWITCH || kind == RowKind::LABELLED_SWITCH; }

// Copies the stored options into the arrays. Captions and descriptions have no slot and are
// skipped.
template <size_t N>
void readRows(const OptionRow (&rows)[N], int* ints, bool* switches) {
    const UserConfigInfo* config = UserConfigInfo::shared();
    for (const OptionRow& row : rows) {
        if (row.slot == kNone || !row.get) continue;
        const int stored = (config->*row.get)();
        if (isSwitch(row.kind)) {
            // For the inverted row, stored 0 becomes on and stored 1 becomes off; for the others
            // any value but 0 is on.
            switches[row.slot] = row.inverted ? stored == 0 : stored != 0;
        } else {
            ints[row.slot] = stored;
        }
    }
}

// The reverse of readRows, for rows that have a setter.
template <size_t N>
void writeRows(const OptionRow (&rows)[N], const int* ints, const bool* switches) {
    UserConfigInfo* config = UserConfigInfo::shared();
    for (const OptionRow& row : rows) {
        if (row.slot == kNone || !row.set) continue;
        // A switch differing from the inverted mark is stored as 1. On with inverted gives 0 and
        // off with inverted gives 1, which readRows turns back into the same switch state.
        if (isSwitch(row.kind)) {
            (config->*row.set)(switches[row.slot] != row.inverted ? 1 : 0);
        } else {
            (config->*row.set)(ints[row.slot]);
        }
    }
}

// Adds one window row for each table entry. The window is given addresses inside the arrays and
// writes to them at each touch, so the arrays must stay in place as long as the window can receive
// touches.
template <size_t N>
void fillRows(OptionWindow* window, const OptionRow (&rows)[N], int* ints, bool* switches) {
    for (const OptionRow& row : rows) {
        const std::string text = GameScene::getText(row.textKey);
        switch (row.kind) {
        case RowKind::CAPTION: window->addCaption(text); break;
        case RowKind::DESCRIPTION: window->addDescription(text); break;
        case RowKind::SLIDER:
            // The current value is passed beside its address because the slider's first position
            // comes from this argument, not from the pointer.
            window->addSlider(&ints[row.slot], text, kSliderMin, kSliderMax, ints[row.slot], "");
            break;
        case RowKind::TRIPLE:
            window->addSwitchTripleButtonWithLabel(&ints[row.slot], text, row.labels[0], row.labels[1],
                                                   row.labels[2]);
            break;
        case RowKind::SWITCH: window->addSwitchButton(&switches[row.slot], text); break;
        case RowKind::LABELLED_SWITCH:
            window->addSwitchButtonWithLabel(&switches[row.slot], text, row.labels[0], row.labels[1]);
            break;
        }
    }
}

}  // namespace

// Has to run before the page is initialized, since windows are put on the layer worked out here
// and are not moved when the numbers change later.
void OptionBaseScene::setParam(int baseLayer, float subHeaderX, float subHeaderY, bool keepLowerLayers) {
    _baseLayer = baseLayer;
    _subHeaderX = subHeaderX;
    _subHeaderY = subHeaderY;
    _keepLowerLayers = keepLowerLayers;
    setLayerID();
}

// A base layer of 20 gives mask 21, windows 22 and scroll 25, all inside the range that
// clearWindow empties.
void OptionBaseScene::setLayerID() {
    _maskLayer = _baseLayer + 1;
    _windowsLayer = _baseLayer + 2;
    _scrollLayer = _baseLayer + 5;
}

void OptionBaseScene::clearWindow() { clearLayer(_baseLayer + 1, _baseLayer + 5); }

void OptionBaseScene::loadOptionValues() {
    readRows(kSoundRows, _ints, _switches);
    readRows(kGameRows, _ints, _switches);
    _valuesLoaded = true;
}

void OptionBaseScene::initialize() {
    loadSpriteFrame(SPRITE_PLIST, SPRITE_PNG);
    // Must precede the drawing: the rows take their first slider positions and switch states from
    // the arrays.
    loadOptionValues();
    drawOptionInfo();
}

// Makes the sound and game windows without rows; they get position and content when
// drawOptionSetting runs. The scroll is added after the page's own windows, when the total height
// is complete.
void OptionBaseScene::drawOptionInfo() {
    _totalWindowHeight = 0;
    _pageScrolled = false;
    GameLayer* layer = getLayer(_windowsLayer);
    _soundWindow = OptionWindow::create();
    _gameWindow = OptionWindow::create();
    for (OptionWindow* window : {_soundWindow.get(), _gameWindow.get()}) {
        if (layer) layer->addChild(window);
        window->initialize(this, _windowsLayer);
    }
    drawIndividualOptionInfo();
    addPageScroll();
}

// Returns a window ready for rows, which the caller adds before passing it to endWindow. Two
// windows made without an endWindow between them would get the same y, because the total would not
// have grown.
OptionWindow* OptionBaseScene::makeWindow(int tagIndex) {
    OptionWindow* window = OptionWindow::create();
    if (GameLayer* layer = getLayer(_windowsLayer)) layer->addChild(window);
    window->initialize(this, _windowsLayer);
    // Comes after initialize, which sets the window's tag counter back to 1.
    window->setTagIndex(tagIndex);
    const LayoutCache* area = getCacheLayout("window_area");
    if (!area) {
        ENGINE_LOGW(kTag, "no \"window_area\" cell: the windows stand at the corner");
        return window;
    }
    // Rows are drawn at absolute positions taken from the window, so position and width have to be
    // set before the first row is added.
    window->setWindowPosition(area->rect.origin.x, area->rect.origin.y + static_cast<float>(_totalWindowHeight));
    window->setWidth(area->rect.size.width);
    return window;
}

// The height is final only when all rows are in, so a row added after this would lie outside the
// drawn frame and be missing from the page total.
void OptionBaseScene::endWindow(OptionWindow* window) {
    window->show();
    _totalWindowHeight += clampToInt(window->getHeight());
}

void OptionBaseScene::drawOptionSetting() {
    const LayoutCache* area = getCacheLayout("window_area");
    const float x = area ? area->rect.origin.x : 0;
    const float y = area ? area->rect.origin.y : 0;
    const float width = area ? area->rect.size.width : 0;
    // The stack starts again from the top here, so a page has to call this before it makes windows
    // of its own; called later, it would lay these two over them.
    _totalWindowHeight = 0;
    struct Placed {
        OptionWindow* window;
        int tagIndex;
    };
    for (const Placed& placed : {Placed{_soundWindow.get(), SOUND_TAG_INDEX}, Placed{_gameWindow.get(), GAME_TAG_INDEX}}) {
        if (!placed.window) continue;
        // The gap is counted before the game window is placed. With the cell at y 100 and a sound
        // window 300 high, the game window stands at 100 + 300 + 16 = 416.
        if (placed.window == _gameWindow.get()) _totalWindowHeight += WINDOW_GAP;
        placed.window->setWindowPosition(x, y + static_cast<float>(_totalWindowHeight));
        placed.window->setWidth(width);
        placed.window->setTagIndex(placed.tagIndex);
        if (placed.window == _soundWindow.get()) {
            fillRows(placed.window, kSoundRows, _ints, _switches);
        } else {
            fillRows(placed.window, kGameRows, _ints, _switches);
        }
        endWindow(placed.window);
    }
}

void OptionBaseScene::addPageScroll() {
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!scroll || !bar || !clip) return;
    // A page exactly as high as the area still fits and gets no scroll. If one of the three cells
    // is missing the page stays fixed as well.
    if (static_cast<float>(_totalWindowHeight) <= scroll->rect.size.height) return;
    // The scroll widens the clip to the whole screen width itself.
    LayerScrollCreater::CreateScroll(getLayer(_windowsLayer), getLayer(_scrollLayer), scroll->rect, bar->rect,
                                     clip->rect, _totalWindowHeight);
    _pageScrolled = true;
}

void OptionBaseScene::saveOption() {
    // A page that never opened holds no values of the player's.
    if (!_valuesLoaded) return;
    writeRows(kSoundRows, _ints, _switches);
    writeRows(kGameRows, _ints, _switches);
    // The setters above change the configuration in memory; this call stores it, so it comes after
    // both tables.
    LocalSaveData::shared()->saveGameConfig();
}

// ---------------------------------------------------------------- touches

bool OptionBaseScene::isInsideScrollArea(Touch* touch) {
    return GameUtils::isTouchRect(touch, getCacheLayout("scroll_area"));
}

// The setters come first because the player's volumes are read back from the configuration through
// the Per getters, not from the arrays. Nothing is saved to the file here; that is left to
// saveOption.
void OptionBaseScene::applyVolumes() {
    UserConfigInfo* config = UserConfigInfo::shared();
    config->setBgmVol(_ints[BGM_VOL]);
    config->setSeVol(_ints[SE_VOL]);
    AdxSoundPlayer::shared()->setBgmVolume(config->getBgmVolPer());
    AdxSoundPlayer::shared()->setSeVolume(config->getSeVolPer());
}

bool OptionBaseScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // Before the values are loaded the arrays hold zeros, and applyVolumes would write those over
    // the player's volumes. The area check keeps rows that are scrolled out of view from being
    // pressed.
    if (!_valuesLoaded || !isInsideScrollArea(touch)) return true;
    for (OptionWindow* window : {_soundWindow.get(), _gameWindow.get()})
        if (window) window->onTouchBegan(touch);
    applyVolumes();
    return true;
}

void OptionBaseScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    // There is no area check here: a slider that is already held keeps following the finger when
    // it leaves the scroll area.
    if (!_valuesLoaded) return;
    bool held = false;
    for (OptionWindow* window : {_soundWindow.get(), _gameWindow.get()}) {
        if (!window || !window->isHoldingSlider()) continue;
        window->onTouchMoved(touch);
        held = true;
    }
    if (held) applyVolumes();
}

// Both windows can be told, as a window holding no slider ignores the call.
bool OptionBaseScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    for (OptionWindow* window : {_soundWindow.get(), _gameWindow.get()})
        if (window) window->onTouchLong(touch);
    return true;
}

void OptionBaseScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!isInsideScrollArea(touch)) return;
    // Held here: an action may clear the windows layer.
    RefPtr<OptionWindow> sound = _soundWindow;
    // With both windows held, the second is still valid when an action in the first has dropped
    // the page's references.
    RefPtr<OptionWindow> game = _gameWindow;
    for (OptionWindow* window : {sound.get(), game.get()})
        if (window) window->onTouchEnded(touch);
    touchEndedOwnWindows(touch);
}

// Releases the slider wherever the touch ends, inside the scroll area or not. unlockScroll runs in
// every case and undoes the lock that OptionWindow takes when a slider is grabbed.
void OptionBaseScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // After a drag only this step runs: the held slider lets go here.
    bool held = false;
    for (OptionWindow* window : {_soundWindow.get(), _gameWindow.get()}) {
        if (!window || !window->isHoldingSlider()) continue;
        window->releaseSlider(touch);
        held = true;
    }
    if (held) applyVolumes();
    unlockScroll();
}
