/*
 * Shows the repetition settings slots and moves settings between a working copy, the shared store
 * and the local save. Saving writes the copy to the store and then saves the group; loading runs
 * the other way. Both pass through a confirm dialog whose id carries the slot number. Names take a
 * separate path: the rename dialog writes them to the store and the local save, and the list reads
 * them again when it becomes visible.
 */
#include "mission/MissionRepeatOptionSaveLoadScene.h"

#include "common/ParamList.h"
#include "mission/MissionRepeatOptionScene.h"
#include "player/LocalSaveData.h"
#include "player/MissionRepeatConfigInfo.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/TagString.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
constexpr int kAlignMiddleLeft = 4;
// Above the plate at 0 and the pen mark at 1.
constexpr int kNameZ = 3;

// A layout entry that is absent gives an empty rectangle, so callers need no null check.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }
std::string slotName(int slot) { return "slot_name" + std::to_string(slot); }

// Every field but the on/off switch, which a slot never carries over.
void keepSwitch(MissionRepeatOption& option, bool autoRepeat) { option.autoRepeat = autoRepeat; }

}  // namespace

MissionRepeatOptionSaveLoadScene::MissionRepeatOptionSaveLoadScene() : GameScene(TOP_LAYER) {
    setName("MissionRepeatOptionSaveLoadScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(MissionRepeatOptionScene::SCENE_ID);
    // Gives the copy defined values until setParam() replaces them.
    _option.reset();
}

void MissionRepeatOptionSaveLoadScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("QUEST_REPEAT_SAVE_LOAD_SUBHEADER"));
}

void MissionRepeatOptionSaveLoadScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void MissionRepeatOptionSaveLoadScene::initialize() {
    clearWorkLayer();
    loadLayout(LAYOUT);
    // The names must be loaded before the list is drawn, since drawName() skips a slot that has no
    // name.
    loadSetting();
    drawSettingList();
    _initialized = true;
}

void MissionRepeatOptionSaveLoadScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Also runs on the return from the rename dialog, so a new name is picked up here.
    loadSetting();
    showHeader(0, false);
    // Before initialize() has drawn the list there are no labels to replace.
    if (_initialized) updateSettingList();
}

// Afterwards _names has at least SLOT_COUNT entries, which touchSave() and touchLoad() rely on
// when they index it with at(). With three stored names, slots 3 and 4 get the default name
// followed by 4 and 5. The result is written back only when something was added.
void MissionRepeatOptionSaveLoadScene::loadSetting() {
    LocalSaveData::shared()->loadMissionRepeatNames();
    _names = MissionRepeatConfigInfo::shared()->getRepeatSettingName();
    if (_names.size() >= SLOT_COUNT) return;
    for (int slot = static_cast<int>(_names.size()); slot < SLOT_COUNT; ++slot)
        _names.push_back(getText("QUEST_REPEAT_SAVE_DATA_DEFAULT_NAME") + std::to_string(slot + 1));
    saveSetting();
}

void MissionRepeatOptionSaveLoadScene::saveSetting() {
    MissionRepeatConfigInfo::shared()->setRepeatSettingName(_names);
    LocalSaveData::shared()->saveMissionRepeatNames();
}

void MissionRepeatOptionSaveLoadScene::drawName(int slot) {
    const LayoutCache* rect = getCacheLayout("setting_name");
    if (!rect || slot >= static_cast<int>(_names.size())) return;
    // Names are the player's: shown as typed, never read as markup.
    StringLabelList* label = GraphicUtils::drawString(LIST_LAYER, TagString::escapeText(_names[slot]), rect, 0,
                                                      SLOT_STEP * static_cast<float>(slot), kWhite, kAlignMiddleLeft,
                                                      0, false, false);
    if (!label) return;
    label->setZOrder(kNameZ);
    // Cached under the slot's own name so that updateSettingList() can find this label and replace
    // it.
    setCacheStringLabelList(SLOT_KEY, slotName(slot), label);
}

void MissionRepeatOptionSaveLoadScene::drawSettingList() {
    LayerManager* layers = LayerManager::getInstance();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Each row is the same layout moved down: slot 2 sits 2 * 122 = 244 below slot 0.
        const float dy = SLOT_STEP * static_cast<float>(slot);
        const Vec2 down(0, dy);
        if (const LayoutCache* plate = getCacheLayout("plate"))
            layers->addSprite(LIST_LAYER, GameSprite::createWithSpriteFrameName("list_plate1.png"),
                              plate->rect.origin.x, plate->rect.origin.y + dy, 0);
        drawName(slot);
        // The slot is captured by value, so each button keeps its own number after the loop has
        // moved on.
        UiUtils::createButton(this, LIST_LAYER, "btn_edit_name", kBlack, 0, dy, [this, slot] { touchEditName(slot); });
        if (const LayoutCache* pen = getCacheLayout("input_mark"))
            layers->addSprite(LIST_LAYER, GameSprite::createWithSpriteFrameName("feather_pen.png"),
                              pen->rect.origin.x, pen->rect.origin.y + dy, 1);
        UiUtils::createButton(this, LIST_LAYER, "save_btn", "btn_square_sub1.png", "btn_square_sub2.png",
                              "btn_short_label_conditions_save.png", "btn_short_label_conditions_save.png", down,
                              [this, slot] { touchSave(slot); });
        UiUtils::createButton(this, LIST_LAYER, "load_btn", "btn_square_sub1.png", "btn_square_sub2.png",
                              "btn_short_label_conditions_load.png", "btn_short_label_conditions_load.png", down,
                              [this, slot] { touchLoad(slot); });
    }
    const LayoutCache* margin = getCacheLayout("margin");
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
    // The content height comes from the "margin" layout entry, while the rows are spaced by
    // SLOT_STEP; a change to one usually needs the other. A margin height of 122 gives 5 * 122 =
    // 610, and without the entry the height is 0.
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER),
                                          rectOf(getCacheLayout("scroll_area")), rectOf(getCacheLayout("scroll_bar")),
                                          rectOf(getCacheLayout("clip_area")),
                                          SLOT_COUNT * static_cast<int>(margin ? margin->rect.size.height : 0), type);
}

// Replaces only the name labels; plates and buttons do not depend on the names and stay.
void MissionRepeatOptionSaveLoadScene::updateSettingList() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (StringLabelList* old = getCacheStringLabelList(SLOT_KEY, slotName(slot))) {
            // Dropped from the cache as well as from the layer, so that the cache does not go on
            // naming a removed label.
            removeCacheStringLabelList(SLOT_KEY, slotName(slot));
            old->removeFromParent();
        }
        drawName(slot);
    }
}

void MissionRepeatOptionSaveLoadScene::touchSave(int slot) {
    playOkSe();
    // The confirm texts are read as markup; the name stays plain.
    ParamList::shared()->setValue("name", TagString::escapeText(_names.at(slot)));
    // The id brings the slot back to confirmAnswerYes(): saving slot 2 asks with 202, loading it
    // with 207. Save ids run from 200 to 204 and load ids from 205 to 209 with no gap, so a larger
    // SLOT_COUNT needs LOAD_DIALOG moved too.
    changeConfirmScene(SAVE_DIALOG + slot, getText("QUEST_REPEAT_SAVE_CONFIRM"));
}

void MissionRepeatOptionSaveLoadScene::touchLoad(int slot) {
    playOkSe();
    ParamList::shared()->setValue("name", TagString::escapeText(_names.at(slot)));
    changeConfirmScene(LOAD_DIALOG + slot, getText("QUEST_REPEAT_LOAD_CONFIRM"));
}

void MissionRepeatOptionSaveLoadScene::touchEditName(int slot) {
    playOkSe();
    auto* edit = new MissionRepeatOptionNameEditScene();
    edit->setLayer(NAME_EDIT_LAYER);
    // Set before the dialog is pushed, because its default text is looked up by slot.
    edit->setSlotNo(slot);
    pushScene(edit);
}

// Subtracting the base id gives the slot back, so 207 - 205 is slot 2. Ids outside both ranges are
// ignored.
void MissionRepeatOptionSaveLoadScene::confirmAnswerYes(int id) {
    MissionRepeatConfigInfo* store = MissionRepeatConfigInfo::shared();
    if (id >= SAVE_DIALOG && id < SAVE_DIALOG + SLOT_COUNT) {
        // A separate copy takes the store's current on/off switch, so saving a slot does not
        // change whether repetition is on, and _option keeps its own value.
        MissionRepeatOption saved = _option;
        keepSwitch(saved, store->getAutoRepeatFlg());
        saved.save(*store);
        // Receives only the slot number, so the settings have to be in the store before this call.
        LocalSaveData::shared()->saveMissionRepeatGroup(id - SAVE_DIALOG);
    } else if (id >= LOAD_DIALOG && id < LOAD_DIALOG + SLOT_COUNT) {
        // Has to come first: _option.load() reads the store, and it bounds the counts by today's
        // limits, which may differ from those at the time of saving.
        LocalSaveData::shared()->loadMissionRepeatGroup(id - LOAD_DIALOG);
        _option.load(*store, MissionRepeatOptionScene::repeatBounds());
        // Loaded settings always arrive switched off in the working copy.
        keepSwitch(_option, false);
    }
}

bool MissionRepeatOptionSaveLoadScene::touchBackPressed() {
    // Only a return to the options screen needs the working copy handed over; any other target
    // takes the usual way back.
    if (getBackSceneID() != MissionRepeatOptionScene::SCENE_ID) return GameScene::touchBackPressed();
    playCancelSe();
    auto* options = new MissionRepeatOptionScene();
    // Opened with no back id: it goes back to the one it remembers.
    options->setBackSceneID(-1);
    // The options screen is created anew, so without this the edited or loaded settings would not
    // reach it.
    options->setParam(_option);
    changeScene(options);
    return true;
}

// ---------------------------------------------------------------- the name dialog

MissionRepeatOptionNameEditScene::MissionRepeatOptionNameEditScene() {
    setName("MissionRepeatOptionNameEditScene");
}

// "a,b" becomes "ab", and a text of commas alone becomes empty. A comma left in would split one
// name into two when the names are read back.
std::string MissionRepeatOptionNameEditScene::acceptedName(const std::string& text) {
    // The local save keeps the names in one text split at ",".
    std::string out;
    for (char c : text)
        if (c != ',') out += c;
    return out;
}

std::string MissionRepeatOptionNameEditScene::getDefaultText() {
    const std::vector<std::string>& names = MissionRepeatConfigInfo::shared()->getRepeatSettingName();
    // A slot outside the list gives an empty text.
    return _slot >= 0 && _slot < static_cast<int>(names.size()) ? names[_slot] : std::string();
}

void MissionRepeatOptionNameEditScene::setLayoutControl(LayoutControl* control) {
    // The base class goes first, since the text field is asked for right after it.
    PartyNameEditBaseScene::setLayoutControl(control);
    CEditBox* field = getTextField();
    // A handler already in place is kept, so a repeated call does not install a second one.
    if (!field || field->onTextChanged) return;
    // A "," typed is taken out at once.
    field->onTextChanged = [field](ui::EditBox*, const std::string& text) {
        // Text is set only when a comma was found. Should setText() trigger this handler again,
        // the new text has none and the chain ends.
        if (text.find(',') != std::string::npos) field->setText(acceptedName(text));
    };
}

void MissionRepeatOptionNameEditScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("QUEST_REPEAT_SAVE_LOAD_EDIT_NAME_SUBHEADER"));
}

void MissionRepeatOptionNameEditScene::onTouchedOkButton(const std::string& text) {
    // A second tap while a scene change is under way would otherwise save and pop again.
    if (isChangePending()) return;
    MissionRepeatConfigInfo* store = MissionRepeatConfigInfo::shared();
    std::vector<std::string> names = store->getRepeatSettingName();
    // Filtered once more here, so the stored name is free of commas even if the field's handler
    // did not run.
    if (_slot >= 0 && _slot < static_cast<int>(names.size())) names[_slot] = acceptedName(text);
    store->setRepeatSettingName(names);
    // Must precede popScene(): the list reloads the names from the local save when it becomes
    // visible again.
    LocalSaveData::shared()->saveMissionRepeatNames();
    popScene();
}

void MissionRepeatOptionNameEditScene::onTouchedCancelButton(const std::string&) {
    // Leaves without storing anything, and guards against a second pop in the same way.
    if (isChangePending()) return;
    popScene();
}
