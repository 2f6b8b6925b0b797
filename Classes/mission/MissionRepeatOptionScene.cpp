/*
 * Runs a settings screen of four tabs that edits one in-memory MissionRepeatOption and saves it
 * when the player leaves. drawOptionInfo() builds the buttons, the tab pictures and two row
 * windows; changeTab() then fills the main window with rows holding pointers into _option, so
 * touches passed to the window change the settings directly. The second window shows the sale
 * filters over a mask, and _conditionOpen steers touches to one window or the other. Closing it
 * and leaving the scene are only flagged by the handlers and carried out in updateEvent().
 */
#include "mission/MissionRepeatOptionScene.h"

#include <string>
#include <vector>

#include "mission/MissionRepeatOptionSaveLoadScene.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserSwitchInfo.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

// Static, so the id outlives the scene object and a new one opened without a back id can still use
// it.
int MissionRepeatOptionScene::s_checkSceneId = MissionRepeatOptionScene::DEFAULT_CHECK_SCENE_ID;
MissionRepeatOptionScene::BoundsSource MissionRepeatOptionScene::s_bounds;

namespace {

constexpr int kButtonLayer = 4;
constexpr int kWindowNodeLayer = 2;
constexpr int kLabelZ = 10;
constexpr float kLabelShift = 15;
constexpr int kMaskAlpha = 180;
constexpr const char* kConditionMask = "repeat_option_condition_mask";
const Vec2 kResetButton(548, 170), kSlotButton(464, 170);
// Offsets from the window's current row. The -100 lifts the all-select button against the step the
// decision button has just added: a decision button 72 high moves the row on by 72 + 28 = 100, so
// both would start at the same height.
const Vec2 kConditionButtonOffset(246, -4), kDecisionOffset(217, 0), kAllSelectOffset(46, -100);
constexpr const char* kSubHeaderKey = "QUEST_REPEAT_OPTION";
constexpr const char* kTownClosedKey = "QUEST_REPEAT_DONT_OPEN_DURIVIZ";
constexpr const char* kTabImage = "name_tab";
constexpr const char* kTabOn = "name_tab_on";
constexpr const char* kTabOff = "name_tab_off";

// The four tabs: layout entry, cache key, lit and unlit labels, window.
struct TabEntry {
    const char* entry;
    const char* cacheKey;
    const char* onLabel;
    const char* offLabel;
    void (MissionRepeatOptionScene::*show)();
};
// Indexed by the TAB values, so the rows must stay in the order basic, dia, stop, sell.
const TabEntry kTabs[MissionRepeatOptionScene::TAB_COUNT] = {
    {"tab_1", "cache_key_basic_tab", "tab_four_label_basis_conf2.png", "tab_four_label_basis_conf1.png",
     &MissionRepeatOptionScene::showBasicTabWindow},
    {"tab_2", "cache_key_dia_tab", "tab_four_label_diamond_conf2.png", "tab_four_label_diamond_conf1.png",
     &MissionRepeatOptionScene::showDiaTabWindow},
    {"tab_3", "cache_key_stop_tab", "tab_four_label_stop_conf2.png", "tab_four_label_stop_conf1.png",
     &MissionRepeatOptionScene::showStopTabWindow},
    {"tab_4", "cache_key_sell_tab", "tab_four_label_sale_conf2.png", "tab_four_label_sale_conf1.png",
     &MissionRepeatOptionScene::showSellTabWindow},
};

// The filter rows of the two condition windows.
struct FilterEntry {
    // True for the unit sale window, false for the item one; showConditionWindow() takes the rows
    // that match.
    bool units;
    // Keys into the option's filter map. The rows of one window share one map, so an id may appear
    // once per window: units use 1 to 7, 8 to 12 and 13 to 16, items 8 to 12 and 1, 2, 3, 5. The
    // repeated 8 to 12 do not clash, as units and items have a map each.
    std::vector<int> ids;
    MissionRepeatOptionWindow::FilterSize size;
    const char* label;
    // Matched to ids by position; addFilter() draws a plain white square for an id without an icon
    // name.
    std::vector<std::string> icons;
    float scale;
};
// Built on the first call and kept, so the reference stays valid afterwards. Rows appear in a
// window in the order given here.
const std::vector<FilterEntry>& filterRows() {
    using Size = MissionRepeatOptionWindow::FilterSize;
    static const std::vector<FilterEntry> rows = {
        {true, {1, 2, 3, 4, 5, 6, 7}, Size::SMALL, "filter_label_attribute.png",
         {"attribute_mark_1.png", "attribute_mark_2.png", "attribute_mark_3.png", "attribute_mark_4.png",
          "attribute_mark_5.png", "attribute_mark_6.png", "attribute_mark_7.png"},
         0.68f},
        {true, {8, 9, 10, 11, 12}, Size::MIDDLE, "filter_label_rarity.png",
         {"sort_star_1.png", "sort_star_2.png", "sort_star_3.png", "sort_star_4.png", "sort_star_5.png"}, 1},
        {true, {13, 14, 15, 16}, Size::LARGE, "filter_label_unit_type.png",
         {"sort_btn_large_label_common.png", "sort_btn_large_label_evo.png", "sort_btn_large_label_powerup.png",
          "sort_btn_large_label_sale.png"},
         1},
        {false, {8, 9, 10, 11, 12}, Size::MIDDLE, "filter_label_rarity.png",
         {"sort_star_1.png", "sort_star_2.png", "sort_star_3.png", "sort_star_4.png", "sort_star_5.png"}, 1},
        {false, {1, 2, 3, 5}, Size::LARGE, "filter_label_itemtype.png",
         {"sort_btn_large_label_consumption.png", "sort_btn_large_label_material.png",
          "sort_btn_large_label_boost.png", "sort_btn_large_label_powerup.png"},
         1},
    };
    return rows;
}

// An empty map counts as nothing set.
bool anyFlag(const std::map<int, bool>& flags) {
    for (const auto& entry : flags)
        if (entry.second) return true;
    return false;
}

bool townOpen() { return UserSwitchInfoList::shared()->isOpenDuriviz(); }

}  // namespace

// Starts from reset settings; the ones to edit arrive later, from setParam() or, in initialize(),
// from the store.
MissionRepeatOptionScene::MissionRepeatOptionScene() : GameScene(TOP_LAYER) {
    setName("MissionRepeatOptionScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(s_checkSceneId);
    _option.reset();
}

// Has to run before initialize(), which would otherwise read the store over this copy and lose
// edits not yet saved.
void MissionRepeatOptionScene::setParam(const MissionRepeatOption& option) {
    _option = option;
    _loadFromStore = false;
}

void MissionRepeatOptionScene::loadFiles() {
    loadSpriteFrame("sort.plist", "sort.png");
    loadSpriteFrame("tablabel.plist", "tablabel.png");
}

void MissionRepeatOptionScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void MissionRepeatOptionScene::initialize() {
    // Opened again from the save slots with no back id: the remembered one.
    if (getBackSceneID() == -1) setBackSceneID(s_checkSceneId);
    else s_checkSceneId = getBackSceneID();
    clearWorkLayer();
    loadLayout(LAYOUT_MAIN);
    loadLayout(LAYOUT_OBJECT);
    if (_loadFromStore) loadRepeatOption();
    // Drawing comes last: it looks up the tabs' places in the layout cache and gives the rows
    // their starting values, so both layouts and settings must be there.
    drawOptionInfo();
}

void MissionRepeatOptionScene::showSubHeaderText(const std::string& key) {
    // The text key is kept, not the translated text, so getSubHeaderText() answers with the key.
    _subHeaderText = key;
    setSubHeaderShort(getText(key));
}

void MissionRepeatOptionScene::initSubHeader() {
    GameScene::initSubHeader();
    showSubHeaderText(kSubHeaderKey);
}

void MissionRepeatOptionScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(-1, false);
}

void MissionRepeatOptionScene::loadRepeatOption() { _option.load(*MissionRepeatConfigInfo::shared(), repeatBounds()); }

void MissionRepeatOptionScene::saveRepeatOption() const { _option.save(*MissionRepeatConfigInfo::shared()); }

// ---------------------------------------------------------------- drawing

GameSprite* MissionRepeatOptionScene::labelledButton(const char* base, const char* label, GameSprite** labelOut) {
    // The button is in no layer yet; the caller adds it. A missing base picture gives null, while
    // a missing label gives a bare button and leaves *labelOut untouched.
    GameSprite* button = GameSprite::createWithSpriteFrameName(base);
    if (!button) return nullptr;
    // The anchor is the top left corner, so the offsets given to addButton() place that corner.
    button->setAnchorPoint(Vec2(0, 1));
    if (GameSprite* text = GameSprite::createWithSpriteFrameName(label)) {
        text->setPosition(Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        button->addChild(text, 1);
        if (labelOut) *labelOut = text;
    }
    return button;
}

// Draws the whole screen from nothing and ends on the first tab. It runs on entry and again after
// a reset, which has to take the old sprites and windows away first or they would be there twice.
void MissionRepeatOptionScene::drawOptionInfo() {
    SpriteButton::createWithSpriteFrameName(kButtonLayer, kResetButton.x, kResetButton.y, "btn_square_sub1.png",
                         "btn_square_sub_label_reset.png", "btn_square_sub2.png", "btn_square_sub_label_reset.png",
                         [this] {
                             playOkSe();
                             changeConfirmScene(RESET_DIALOG, getText("QUEST_REPEAT_OPTION_RESET_TEXT"));
                         });
    SpriteButton::createWithSpriteFrameName(kButtonLayer, kSlotButton.x, kSlotButton.y, "btn_square_sub1.png",
                         "btnbtn_square_sub_label_conf_storage.png", "btn_square_sub2.png",
                         "btnbtn_square_sub_label_conf_storage.png", [this] { touchSaveSlots(); });
    LayerManager* layers = LayerManager::getInstance();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const TabEntry& entry = kTabs[tab];
        const LayoutCache* place = getCacheLayout(entry.entry);
        // A tab without a layout entry gets no pictures and no touch area; the others are still
        // drawn.
        if (!place) continue;
        const float x = place->rect.origin.x, y = place->rect.origin.y;
        GameSprite* image = GameSprite::createWithSpriteFrameName("tab_four1.png");
        if (image) {
            layers->addSprite(kButtonLayer, image, x, y, 0);
            setCacheSprite(entry.cacheKey, kTabImage, image);
            ccsutil::node::addTouchComponent(image, [this, tab] {
                // Tabs are turned off while a condition window is open. A touch on the tab already
                // shown is ignored without a sound, so its rows are not rebuilt.
                if (!_tabsEnabled || tab == _tab) return;
                playOkSe();
                changeTab(tab);
            });
        }
        // Both labels are made on the same spot with one hidden, so changeTab() only has to switch
        // their visibility.
        for (const auto& [name, frame] : {std::pair<const char*, const char*>{kTabOn, entry.onLabel}, {kTabOff, entry.offLabel}}) {
            GameSprite* label = GameSprite::createWithSpriteFrameName(frame);
            if (!label) continue;
            layers->addSprite(kButtonLayer, label, x + kLabelShift, y, kLabelZ);
            // Compares pointers, not text: name is a copy of the kTabOn or kTabOff pointer itself,
            // so this is true for the unlit label alone. Each tab therefore starts unlit.
            label->setVisible(name == kTabOff);
            setCacheSprite(entry.cacheKey, name, label);
        }
    }
    // Both windows are made before changeTab() below, since the tab methods return without adding
    // rows when _window is null. The main one uses layers 5 to 7 and the condition one 8 to 10, so
    // clearing one leaves the other's rows alone.
    _window = MissionRepeatOptionWindow::create();
    _window->initialize(this, MAIN_WINDOW_LAYER);
    layers->addChild(kWindowNodeLayer, _window.get());
    _conditionWindow = MissionRepeatOptionWindow::create();
    _conditionWindow->initialize(this, CONDITION_WINDOW_LAYER);
    layers->addChild(kWindowNodeLayer, _conditionWindow.get());
    // One highlight picture serves all the tabs; it is made at (0, 0) and changeTab() moves it to
    // the chosen one.
    if (GameSprite* selected = GameSprite::createWithSpriteFrameName("tab_four2.png")) {
        layers->addSprite(kButtonLayer, selected, 0, 0, 0);
        setCacheSprite(CACHE_KEY_SELECT_TAB, kTabImage, selected);
    }
    // -1 means no tab is lit yet, so changeTab() skips putting one out. After a reset this also
    // forgets the tab the player was on.
    _tab = -1;
    changeTab(getFirstTab());
}

// Gives null for a tab out of range, -1 included; callers test the result before use.
GameSprite* MissionRepeatOptionScene::getTabSprite(int tab, const char* name) const {
    if (tab < 0 || tab >= TAB_COUNT) return nullptr;
    return getCacheSprite(kTabs[tab].cacheKey, name);
}

// Moves the highlight and refills the main window. A bad index or a closed town is turned away
// before anything changes, so the old tab stays lit and keeps its rows.
void MissionRepeatOptionScene::changeTab(int tab) {
    if (tab < 0 || tab >= TAB_COUNT) return;
    if (tab == TAB_SELL && !townOpen()) {
        changeNoticeScene(getText(kTownClosedKey));
        return;
    }
    // A selected tab hides its own image, as the shared highlight picture takes its place, and
    // swaps the unlit label for the lit one.
    const auto show = [this](int which, bool selected) {
        if (GameSprite* image = getTabSprite(which, kTabImage)) image->setVisible(!selected);
        if (GameSprite* on = getTabSprite(which, kTabOn)) on->setVisible(selected);
        if (GameSprite* off = getTabSprite(which, kTabOff)) off->setVisible(!selected);
    };
    if (_tab >= 0) show(_tab, false);
    show(tab, true);
    GameSprite* selected = getCacheSprite(CACHE_KEY_SELECT_TAB, kTabImage);
    if (const LayoutCache* place = getCacheLayout(kTabs[tab].entry); selected && place)
        selected->setPositionUI(place->rect.origin.x, place->rect.origin.y);
    _tab = tab;
    (this->*kTabs[tab].show)();
}

// clear() goes first because it zeroes the width and puts the tag counter back to 1, which would
// undo anything set earlier. The width must be known before rows are added, as separators and
// filter columns are measured from it.
void MissionRepeatOptionScene::placeWindow(MissionRepeatOptionWindow* window, int firstTag) {
    window->clear();
    if (const LayoutCache* area = getCacheLayout("clip_area")) {
        window->setPosition(area->rect.origin);
        window->setContentSize(area->rect.size);
        window->setWidth(area->rect.size.width);
    }
    // Main rows count from 100 and condition rows from 200, so the two windows share no tag. The
    // unit condition window, for example, uses 200 to 215 for its 16 filters and 216 and 217 for
    // its buttons.
    window->setTagIndex(firstTag);
}

// The rows get the addresses of fields in _option, so an edit lands in the working copy at once
// and is still there when the tab is built again.
void MissionRepeatOptionScene::showBasicTabWindow() {
    if (!_window) return;
    const MissionRepeatOption::Bounds bounds = repeatBounds();
    placeWindow(_window.get(), MAIN_FIRST_TAG);
    _window->addCaption("c_label_orange24_delivery_circumference_configuration.png");
    _window->addSwitchButton(&_option.autoRepeat);
    _window->addSeparateLine();
    _window->addCaption("c_label_orange24_delivery_circumference_number.png");
    // repeatCount goes in twice: by address, for writing changes back, and by value, as the
    // slider's starting position.
    _window->addSlider(&_option.repeatCount, "", bounds.minRepeatCount, bounds.maxRepeatCount, _option.repeatCount,
                       getText("QUEST_REPEAT_OPTION_COUNT_UNIT"));
    _window->addSeparateLine();
    _window->addCaption("c_label_orange24_delivery_helper_configuration.png");
    _window->addRadioButton(&_option.selectingReinforcement,
                            {getText("QUEST_REPEAT_OPTION_RADIO_REIN_1"), getText("QUEST_REPEAT_OPTION_RADIO_REIN_2"),
                             getText("QUEST_REPEAT_OPTION_RADIO_REIN_3")},
                            false);
    _window->show();
}

// The limit chosen on this tab is the one touchBackPressed() compares with the player's diamonds
// before it lets the screen close.
void MissionRepeatOptionScene::showDiaTabWindow() {
    if (!_window) return;
    const MissionRepeatOption::Bounds bounds = repeatBounds();
    placeWindow(_window.get(), MAIN_FIRST_TAG);
    _window->addCaption("c_label_orange24_consumption_diamond.png");
    _window->addSlider(&_option.maxUseDiaCount, "", bounds.minUseDiaCount, bounds.maxUseDiaCount,
                       _option.maxUseDiaCount, getText("QUEST_REPEAT_OPTION_DIA_UNIT"));
    _window->addSeparateLine();
    _window->addCaption("c_label_orange24_diamond_auto_use.png");
    _window->addCheckBox(&_option.autoRecoverStamina, getText("QUEST_REPEAT_OPTION_AUTO_RECOVER"));
    _window->addCheckBox(&_option.autoContinue, getText("QUEST_REPEAT_OPTION_AUTO_CONTINUE"));
    _window->addCheckBox(&_option.autoRestart, getText("QUEST_REPEAT_OPTION_AUTO_RETRY"));
    _window->show();
}

// The two indented radio groups depend on the lvMaxStop box: they are enabled while it is ticked
// and disabled otherwise.
void MissionRepeatOptionScene::showStopTabWindow() {
    if (!_window) return;
    placeWindow(_window.get(), MAIN_FIRST_TAG);
    _window->addCaption("c_label_orange24_delivery_circumference_stop_configuration.png");
    _window->addCheckBox(&_option.newUnitStop, getText("QUEST_REPEAT_OPTION_STOP_NEW_UNIT"));
    _window->addCheckBox(&_option.lvMaxStop, getText("QUEST_REPEAT_OPTION_STOP_LV_MAX"));
    _window->addRadioButton(&_option.unitLvMaxStop,
                            {getText("QUEST_REPEAT_OPTION_RADIO_UNIT_LV_MAX_1"),
                             getText("QUEST_REPEAT_OPTION_RADIO_UNIT_LV_MAX_2")},
                            true);
    _window->addRadioButton(&_option.qbLvMaxStop,
                            {getText("QUEST_REPEAT_OPTION_RADIO_QB_LV_MAX_1"),
                             getText("QUEST_REPEAT_OPTION_RADIO_QB_LV_MAX_2")},
                            true);
    // Reaches just the groups already added, so it follows both of them. updateEvent() repeats it
    // to keep up with the box.
    _window->setEnableRaioButton(_option.lvMaxStop);
    _window->show();
}

void MissionRepeatOptionScene::showSellTabWindow() {
    if (!_window) return;
    placeWindow(_window.get(), MAIN_FIRST_TAG);
    // The window tests button touches against its content layer, so the buttons made here have to
    // be added to that layer.
    const int buttonLayer = _window->getContentLayer();
    const auto conditionButton = [&](void (MissionRepeatOptionScene::*open)()) {
        GameSprite* button =
            labelledButton(button_images::LONG_TOGGLE_NORMAL, "btn_short_label_conditions_designation.png");
        if (!button) return;
        LayerManager::getInstance()->addChild(buttonLayer, button);
        // This inner lambda runs after the method has returned, so it copies open instead of
        // referring to it.
        _window->addButton([this, open] { (this->*open)(); }, button, kConditionButtonOffset);
    };
    _window->addCaption("c_label_orange24_unit_sale.png");
    _window->addRadioButton(&_option.sellUnit,
                            {getText("QUEST_REPEAT_OPTION_RADIO_SELL_UNIT_1"),
                             getText("QUEST_REPEAT_OPTION_RADIO_SELL_UNIT_2"),
                             getText("QUEST_REPEAT_OPTION_RADIO_SELL_UNIT_3")},
                            false);
    conditionButton(&MissionRepeatOptionScene::showSellUnitConditionWindow);
    _window->addSeparateLine();
    _window->addCaption("c_label_orange24_item_sale.png");
    _window->addRadioButton(&_option.sellItem,
                            {getText("QUEST_REPEAT_OPTION_RADIO_SELL_ITEM_1"),
                             getText("QUEST_REPEAT_OPTION_RADIO_SELL_ITEM_2"),
                             getText("QUEST_REPEAT_OPTION_RADIO_SELL_ITEM_3")},
                            false);
    conditionButton(&MissionRepeatOptionScene::showSellItemConditionWindow);
    _window->show();
}

// ---------------------------------------------------------------- condition windows

void MissionRepeatOptionScene::showSellUnitConditionWindow() { showConditionWindow(true); }
void MissionRepeatOptionScene::showSellItemConditionWindow() { showConditionWindow(false); }

// Opens the filter window for units or items above the main one. Its filters point at a map inside
// _option, so each flip changes the working copy at once; the decision button and the back key
// both just close the window, and neither takes a flip back.
void MissionRepeatOptionScene::showConditionWindow(bool units) {
    if (!_conditionWindow) return;
    // Set first, because conditionFlags() picks the map by it, here and later in touchAllSelect().
    _conditionUnits = units;
    clearSubHeaderLayer();
    showSubHeaderText(units ? "QUEST_REPEAT_OPTION_SELL_UNIT_SUBHEADER" : "QUEST_REPEAT_OPTION_SELL_ITEM_SUBHEADER");
    // Comes before the mask, because the clear() inside empties layer 8, which is the layer the
    // mask is given.
    placeWindow(_conditionWindow.get(), CONDITION_FIRST_TAG);
    // A registered mask: it dims the screen and takes the touches of the
    // tabs, buttons and rows beneath the window.
    setMask(kConditionMask, CONDITION_WINDOW_LAYER, 0, 0, static_cast<float>(getScreenWidth()),
            static_cast<float>(getScreenHeight()), -1, Color3B(0, 0, 0), kMaskAlpha);
    std::map<int, bool>* flags = &conditionFlags();
    // addFilter() inserts each missing id as false, so after this loop the map has an entry for
    // every button shown. touchAllSelect() depends on that, as it changes existing entries and
    // adds none.
    for (const FilterEntry& row : filterRows())
        if (row.units == units) _conditionWindow->addFilter(flags, row.ids, row.size, row.label, row.icons, row.scale);
    const int buttonLayer = _conditionWindow->getContentLayer();
    LayerManager* layers = LayerManager::getInstance();
    if (GameSprite* decision = labelledButton(button_images::MIDDLE_NORMAL, "btn_middle_label_decicion.png")) {
        layers->addChild(buttonLayer, decision);
        _conditionWindow->addButton([this] { touchDecision(false); }, decision, kDecisionOffset);
    }
    // labelledButton() leaves the pointer alone when it fails, so the label of an earlier opening
    // must be forgotten here.
    _allSelectLabel = nullptr;
    if (GameSprite* all = labelledButton("btn_short_red1.png", MissionRepeatOptionWindow::ALL_CHOICE_LABEL,
                                         &_allSelectLabel)) {
        layers->addChild(buttonLayer, all);
        _conditionWindow->addButton([this] { touchAllSelect(); }, all, kAllSelectOffset);
    }
    // Has to follow placeWindow(), whose clear() drops the label, and precede the update that
    // changes its picture.
    _conditionWindow->setAllSelectLabel(_allSelectLabel);
    _conditionWindow->updateAllSelectButtonLabel(anyFlag(*flags));
    // The frame's height comes from the rows added so far, so this call follows the last of them.
    _conditionWindow->showFixSize();
    _conditionOpen = true;
    enableChangeTab(false);
}

// A flag that is true means an unlit filter. With {1: false, 2: true} something is unlit, so every
// flag is cleared and all filters light up; on the next press none is set, so every flag becomes
// true and all go dark.
void MissionRepeatOptionScene::touchAllSelect() {
    if (!_conditionWindow) return;
    std::map<int, bool>& flags = conditionFlags();
    const bool anySet = anyFlag(flags);
    // The window has played the OK sound for its button; clearing is an OK,
    // setting every flag a cancel.
    if (!anySet) playCancelSe();
    for (auto& entry : flags) entry.second = !anySet;
    _conditionWindow->updateAllSelectButtonLabel(!anySet);
    _conditionWindow->updateFilter();
}

// Only sets flags. The decision button gets here from inside the window's loop over its buttons,
// and clearing the window there would destroy the list being walked and the callback being run.
// updateEvent() does the clearing instead.
void MissionRepeatOptionScene::touchDecision(bool byBackKey) {
    // For a button press the window has already played the OK sound, so only the back key needs
    // one.
    if (byBackKey) playCancelSe();
    _closeCondition = true;
    _conditionOpen = false;
    enableChangeTab(true);
}

// Hands over the working copy with its unsaved edits; the settings store is not written here.
void MissionRepeatOptionScene::touchSaveSlots() {
    playOkSe();
    if (!townOpen()) {
        changeNoticeScene(getText(kTownClosedKey));
        return;
    }
    auto* slots = new MissionRepeatOptionSaveLoadScene();
    slots->setParam(_option);
    changeScene(slots);
}

// ---------------------------------------------------------------- frames, keys and answers

void MissionRepeatOptionScene::updateEvent() {
    // Limited to the stop tab, as the radio groups of the other tabs do not depend on lvMaxStop
    // and would be disabled along with it.
    if (_tab == TAB_STOP && _window) _window->setEnableRaioButton(_option.lvMaxStop);
    if (_closeCondition) {
        _closeCondition = false;
        clearSubHeaderLayer();
        showSubHeaderText(kSubHeaderKey);
        // clear() empties the window's layers, but the mask is registered under a name and must be
        // removed by it as well, or it could go on taking touches.
        if (_conditionWindow) _conditionWindow->clear();
        removeMask(kConditionMask);
        _allSelectLabel = nullptr;
    }
    if (!_leave) return;
    // Taken back before the change, so one key press asks for one scene change.
    _leave = false;
    changeScene(getBackSceneID());
}

// Handles the nearest thing first: a leave already under way swallows the key, an open condition
// window is closed, and only then can the screen itself be left.
bool MissionRepeatOptionScene::touchBackPressed() {
    if (_leave) return true;
    if (_conditionOpen) {
        touchDecision(true);
        return true;
    }
    playCancelSe();
    // With a limit of 10 and 7 diamonds the dialog appears and nothing is saved; a limit equal to
    // the diamonds passes.
    if (_option.maxUseDiaCount > UserDiamondInfoList::shared()->getDiaCnt()) {
        changeConfirmScene(DIA_SHORTAGE_DIALOG, getText("QUEST_REPEAT_OPTION_NOTICE_DIA_SHORTAGE"));
        return true;
    }
    // Settings are saved right away, while the scene change waits for updateEvent().
    _leave = true;
    saveRepeatOption();
    return true;
}

// Only the reset question acts on a yes; the diamond shortage dialog changes nothing.
void MissionRepeatOptionScene::confirmAnswerYes(int id) {
    if (id != RESET_DIALOG) return;
    MissionRepeatConfigInfo::shared()->init();
    // Clears the buttons and tab pictures of layer 4, which drawOptionInfo() draws again below.
    LayerManager::getInstance()->removeAllChildren(3, 4);
    _option.reset();
    // The windows are made again with the screen; the old ones leave layer 2.
    for (MissionRepeatOptionWindow* window : {_window.get(), _conditionWindow.get()}) {
        if (!window) continue;
        // The rows live in LayerManager layers, not beneath the window node, so removing the node
        // alone would leave them on screen. The two members still hold the windows during this
        // loop and let go after it.
        window->clear();
        window->removeFromParent();
    }
    _window = nullptr;
    _conditionWindow = nullptr;
    drawOptionInfo();
}

// An open condition window takes the touch alone. The window's own answer is not used.
bool MissionRepeatOptionScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    MissionRepeatOptionWindow* window = _conditionOpen ? _conditionWindow.get() : _window.get();
    if (window) window->onTouchBegan(touch);
    return true;
}

void MissionRepeatOptionScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    MissionRepeatOptionWindow* window = _conditionOpen ? _conditionWindow.get() : _window.get();
    if (window) window->onTouchMoved(touch);
}

bool MissionRepeatOptionScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (_window) _window->onTouchLong(touch);
    return true;
}

// The window is picked before the touch is handled, since a button's callback may change
// _conditionOpen on the way.
void MissionRepeatOptionScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    MissionRepeatOptionWindow* window = _conditionOpen ? _conditionWindow.get() : _window.get();
    if (window) window->onTouchEnded(touch);
}

// The window uses this call to end slider drags, and a condition window has no sliders, so nothing
// is passed on while one is open.
void MissionRepeatOptionScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (!_conditionOpen && _window) _window->onTouchEnded2(touch);
}
