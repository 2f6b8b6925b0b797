// The battle's footer (item, target, guard-all and menu buttons), the turn
// counter, the auto-battle switch and its option panel, the auto-repeat
// stop, the support-party switch and the item panel: their state kept in
// step with the battle every frame, their touches, and an item spent on a
// unit.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/BattleCommandSkill.h"
#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleScorePanelDraw.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/ItemMst.h"
#include "master/SkillMst.h"
#include "player/BattleEquipItemInfo.h"
#include "player/LocalSaveData.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserConfigInfo.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayoutCheck.h"
#include "ui/SpriteButton.h"
#include "ui/TouchObject.h"

namespace {

// Offset in UI units, counted downwards, that puts the option panel's layer out of view; 0 is its
// shown place. updateAutoPanel also compares _autoPanelOffsetY with it to tell a closed panel from
// an open one, so both uses have to stay in step.
constexpr int kAutoPanelHidden = 140;
constexpr int kTurnCntCap = 1000;
// Ids that come back to confirmAnswerYes and confirmAnswerNo with the player's answer; they tell
// the two questions apart.
constexpr int kConfirmTurnReset = 3000;
constexpr int kConfirmGuardAll = 3001;
// Process ids that isEnableItem and useItem treat differently from the rest: the two gauge fills
// depend on the party's state, and reviving picks its units from another list.
constexpr int kProcessXqbFill = 61;
constexpr int kProcessUniqueFill = 62;
constexpr int kProcessRevive = 13;
constexpr int kRangeParty = 2;
constexpr int kTargetOther = 1;
// Three options with two buttons each, an icon and a shadow. Tags run from TAG_AUTO_OPTION_BASE as
// icon, shadow, icon, shadow, so even offsets are icons and odd ones shadows.
constexpr int kOptionCount = 6;
constexpr int kButtonZ = 4100;
// Above kButtonZ, because the count is drawn on the same layer as its button and would otherwise
// be covered by it.
constexpr int kTurnLabelZ = 4110;
constexpr int kTurnLabelFont = 4;
constexpr int kItemPlateZ = 5;
constexpr const char* kFooterNormal = "battle_footer_btn_1.png";
constexpr const char* kFooterPressed = "battle_footer_btn_2.png";
// The auto option panel: its plate, caption, the options' icons (QB, SQB,
// treasure) and the shadow over an option that is off.
constexpr const char* kAutoPlate = "battle_item_plate.png";
constexpr const char* kAutoCaption = "c_label_orange24_autoconf.png";
constexpr const char* kAutoIcons[3] = {"battle_btn_qb.png", "battle_btn_sqb.png", "battle_btn_tb.png"};
constexpr const char* kAutoShadow = "battle_btn_shadow.png";
constexpr int kAutoPlateZ = 0;
constexpr int kAutoIconZ = 10;
// One above the icon, so the shadow covers it; the caption's 12 keeps its text over both.
constexpr int kAutoShadowZ = 11;
constexpr int kAutoCaptionZ = 12;
constexpr float kAutoCaptionLeft = 205;
constexpr float kAutoCaptionDown = 5;
constexpr int kAutoPairSpacing = 187;
constexpr float kAutoPanelSlideSeconds = 0.1f;

// A footer button: its tag, layout box and icon.
struct FooterRow {
    int tag;
    const char* box;
    const char* icon;
};
// Creation, visibility and box lookup all run over this table. The enabling rules do not:
// updateFooterBtn and updateAutoBattleBtn name their tags one by one, so a new row also needs a
// place there.
const FooterRow kFooterRows[] = {
    {BattleManager::TAG_ITEM_BTN, "btn_pos1", "battle_footer_item.png"},
    {BattleManager::TAG_TARGET_BTN, "btn_pos2", "battle_footer_target.png"},
    {BattleManager::TAG_GUARD_BTN, "btn_pos4", "battle_footer_guard.png"},
    {BattleManager::TAG_MENU_BTN, "btn_pos5", "battle_footer_menu.png"},
};

}  // namespace

// --- button state

const BattleManager::ButtonState* BattleManager::findButton(int tag) const {
    // Tags inside the table's range are found by index without a search; the rest live in the map.
    // A slot exists for each tag of the range, so its exists flag tells whether the button was
    // added.
    if (tag >= kButtonTableFirst && tag < kButtonTableFirst + kButtonTableSize) {
        const ButtonState& state = _buttonTable[static_cast<size_t>(tag - kButtonTableFirst)];
        return state.exists ? &state : nullptr;
    }
    // A null result means the button was never added. The setters rely on it to ignore such tags,
    // which lets callers update buttons that this battle does not have.
    auto it = _buttons.find(tag);
    return it == _buttons.end() ? nullptr : &it->second;
}

// Adds the button as enabled and visible. Adding a tag again resets it to that state, so whoever
// calls this has to apply the enabling rules afterwards.
void BattleManager::addButton(int tag) {
    // The revision tells updateAutoBattleBtn that some button changed since its last run; without
    // the step it could skip its work and leave the new button as added.
    ++_buttonRevision;
    if (tag >= kButtonTableFirst && tag < kButtonTableFirst + kButtonTableSize)
        _buttonTable[static_cast<size_t>(tag - kButtonTableFirst)] = ButtonState{true, true, true};
    else
        _buttons[tag] = ButtonState{true, true, true};
}

// Hands out a copy; a tag that was not added reads as not existing, disabled and hidden.
BattleManager::ButtonState BattleManager::getButtonState(int tag) const {
    const ButtonState* state = findButton(tag);
    return state ? *state : ButtonState{false, false, false};
}

void BattleManager::setButton(int tag, bool enabled, bool visible) {
    ButtonState* state = findButton(tag);
    if (!state) return;
    // Counts real changes alone. The frame updates write the same values over and over, and
    // counting those would defeat the early return in updateAutoBattleBtn.
    if (state->enabled != enabled || state->visible != visible) ++_buttonRevision;
    state->enabled = enabled;
    state->visible = visible;
    showButtonState(tag);
}

// Leaves visibility as it is, so a disabled footer button stays on screen.
void BattleManager::setButtonEnabled(int tag, bool enabled) {
    ButtonState* state = findButton(tag);
    if (!state) return;
    if (state->enabled != enabled) ++_buttonRevision;
    state->enabled = enabled;
    showButtonState(tag);
}

// Null when the button has state but no drawn node, as in a battle without a scene.
SpriteButton* BattleManager::getButtonNode(int tag) const {
    auto it = _buttonNodes.find(tag);
    return it == _buttonNodes.end() ? nullptr : it->second.get();
}

const char* BattleManager::footerButtonBox(int tag) {
    for (const FooterRow& row : kFooterRows)
        if (row.tag == tag) return row.box;
    // Reached for a tag that is not in the footer; the caller gets null rather than a default box.
    return nullptr;
}

// Draws the button over its layout box and ties it to the state kept under the same tag. Call
// addButton first: the last step copies the state to the node, and a tag without state would come
// out disabled and hidden.
void BattleManager::drawButton(int tag, int layer, const char* box, const std::string& normal,
                               const std::string& label, const std::string& pressed, const std::string& pressedLabel) {
    // A headless battle (no scene, no layers) keeps the state alone.
    const LayoutCache* at = _battleScene ? _battleScene->getCacheLayout(box) : nullptr;
    if (!at || !LayerManager::getInstance()->get(layer)) return;
    // Drawing a tag again replaces its node; without this the old one would stay on the layer
    // under the new.
    if (SpriteButton* old = getButtonNode(tag)) old->removeFromParent();
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(layer, at->rect.origin.x, at->rect.origin.y, tag,
                                                                   normal, label, pressed, pressedLabel, kButtonZ);
    if (!button) return;
    _buttonNodes[tag] = button;
    ++_buttonRevision;
    // Stored before keepTouchOnBox runs, which looks the box up by tag and does nothing if it is
    // absent.
    _buttonBoxes[tag] = at->rect;
    keepTouchOnBox(tag);
    showButtonState(tag);
}

void BattleManager::showButtonState(int tag) {
    // Asked for every frame: a battle without drawn buttons has nothing to show.
    if (_buttonNodes.empty()) return;
    SpriteButton* button = getButtonNode(tag);
    if (!button) return;
    const ButtonState state = getButtonState(tag);
    // The node's enable switch is touched on a change alone. keepTouchOnBox passes over disabled
    // buttons, so a button drawn while disabled gets its touch box here, once it is enabled.
    if (button->getIsEnable() != state.enabled) {
        button->setIsEnable(state.enabled);
        keepTouchOnBox(tag);
    }
    button->setIsVisible(state.visible);
}

// A picture that could not be loaded (a run without drawing) leaves the
// button no size: it still takes touches over its box.
void BattleManager::keepTouchOnBox(int tag) {
    SpriteButton* button = getButtonNode(tag);
    auto box = _buttonBoxes.find(tag);
    // A disabled button must not be given a touch box; showButtonState calls again when it is
    // enabled.
    if (!button || box == _buttonBoxes.end() || !button->getIsEnable()) return;
    const engine::Size size = button->getNormalSprite()->getContentSize();
    // With a real picture the button keeps the touch area it already has. One side of zero is
    // enough to fall back to the layout box.
    if (size.width > 0 && size.height > 0) return;
    const engine::Rect& r = box->second;
    button->setTouchRect(r.origin.x, r.origin.y, r.size.width, r.size.height);
}

void BattleManager::showItemPanel() {
    // The slots lie where the footer is: they show only while the panel is open.
    if (GameLayer* panel = LayerManager::getInstance()->get(LayerManager::LAYER_BATTLE_ITEMS))
        if (_battleScene) panel->setVisible(_itemPanelOpenFlg);
}

// --- construction

void BattleManager::initializeUI() {
    // The drawing helpers get this manager, and the field layout is read, before the buttons are
    // made. The auto flag is cleared ahead of createAutoBtn and createAutoPanel, as the update
    // that picks the visible switch reads it.
    BattlePlusDraw::shared()->setParam(this);
    readFieldLayout();
    BattleScorePanelDraw::shared()->setParam(_battleScene, this);
    setItemUseEnable(true);
    BattleState::shared()->setAutoBattleFlg(false);
    createAutoBtn();
    createAutoPanel();
    updateAutoBattleBtn();
    // Without auto-repeat createAutoBtn adds no stop button, and this call then changes nothing.
    updateAutoRepeatStopBtn();
    createTurnCntBtn();
    setModeBattle();
    setSpecialBattle();
    BattlePlusDraw::shared()->createSparkTrun();
    BattlePlusDraw::shared()->createCriticalTrun();
}

void BattleManager::createCommonSprite() {
    // The mark's state is set whether or not a sprite can be made, so a battle without a scene can
    // still follow the lock.
    _lockMarkExists = true;
    _lockMarkVisible = false;
    // The mark over the locked enemy: hidden until a lock, turning about its centre.
    if (_battleScene && LayerManager::getInstance()->get(LAYER_LOCK_MARK)) {
        if (GameSprite* mark = GameSprite::createWithSpriteFrameName(LOCK_MARK_FRAME)) {
            mark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            mark->setVisible(false);
            LayerManager::getInstance()->addChild(LAYER_LOCK_MARK, LOCK_MARK_Z, mark);
            setLockMark(mark);
        }
    }
    for (const FooterRow& row : kFooterRows) {
        // State first, node second: drawButton ends by showing the state held under the tag.
        addButton(row.tag);
        drawButton(row.tag, LAYER_FOOTER, row.box, kFooterNormal, row.icon, kFooterPressed, row.icon);
    }
    // The item panel's plate under its slots, top centre on its frame's top.
    const LayoutCache* frame = _battleScene ? _battleScene->getCacheLayout("item_frame") : nullptr;
    // Made once and then kept, unlike the buttons, which drawButton replaces on each call.
    if (frame && !_itemPanelPlate && LayerManager::getInstance()->get(LAYER_ITEM_PANEL)) {
        _itemPanelPlate = GameSprite::createWithSpriteFrameName("battle_item_plate.png");
        if (_itemPanelPlate) {
            _itemPanelPlate->setAnchorPoint(engine::Vec2(0.5f, 1));
            // The anchor is the plate's top centre, so the point given is the middle of the
            // frame's top edge: a frame at x 20 and 600 wide gives x 320.
            _itemPanelPlate->setPositionUI(engine::Vec2(frame->rect.origin.x + frame->rect.size.width / 2,
                                                        frame->rect.origin.y));
            LayerManager::getInstance()->addChild(LAYER_ITEM_PANEL, kItemPlateZ, _itemPanelPlate.get());
        }
    }
    // The item panel's way back, where its layout has one.
    if (_battleScene && _battleScene->getCacheLayout("item_back_btn")) {
        addButton(TAG_ITEM_BACK_BTN);
        drawButton(TAG_ITEM_BACK_BTN, LAYER_ITEM_PANEL, "item_back_btn", "btn_back1.png", "btn_back_label.png",
                   "btn_back2.png", "btn_back_label.png");
    }
    showItemPanel();
    // The new buttons all start enabled; this applies the footer's rules at once instead of
    // leaving them touchable until the next update.
    updateFooterBtn();
}

void BattleManager::createTurnCntBtn() {
    addButton(TAG_TURN_CNT_BTN);
    drawButton(TAG_TURN_CNT_BTN, LAYER_TOP_BUTTONS, "turn_btn", "battle_turn_button1.png", "",
               "battle_turn_button1.png", "");
    createTurnCntLabel();
}

void BattleManager::createTurnCntLabel() {
    // The text is kept apart from the label, so the count is there even when the label cannot be
    // drawn.
    _turnCntText = "1";
    const LayoutCache* at = _battleScene ? _battleScene->getCacheLayout("turn_cnt_label") : nullptr;
    if (!at || !LayerManager::getInstance()->get(LAYER_TOP_BUTTONS)) return;
    if (_turnCntLabel) _turnCntLabel->removeFromParent();
    const engine::Rect& r = at->rect;
    // Placed at the middle of its box with a centred anchor, so the number stays centred as it
    // grows from one digit to more.
    _turnCntLabel = BitmapLabelUtil::createBitmapLabelExV3(kTurnLabelFont, LAYER_TOP_BUTTONS, kTurnLabelZ,
                                                          r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2,
                                                          _turnCntText, engine::Vec2(0.5f, 0.5f), 1);
}

void BattleManager::createAutoBtn() {
    // Without auto battle neither switch is added, and later setButton calls for their tags fall
    // through.
    if (!isEnableAutoBattle()) return;
    addButton(TAG_AUTO_ON);
    addButton(TAG_AUTO_OFF);
    // The touch areas are registered here from the layout, apart from the drawn buttons, and both
    // switches take the same box. autoTouchEnd decides which of the two tags counts.
    placeButtonTouch("auto_btn", TAG_AUTO_ON);
    placeButtonTouch("auto_btn", TAG_AUTO_OFF);
    drawButton(TAG_AUTO_ON, LAYER_TOP_BUTTONS, "auto_btn", "battle_auto_1.png", "", "battle_auto_1.png", "");
    drawButton(TAG_AUTO_OFF, LAYER_TOP_BUTTONS, "auto_btn", "battle_auto_2.png", "", "battle_auto_2.png", "");
    // The stop button exists only if auto-repeat is on at this moment. updateAutoRepeatStopBtn can
    // show or hide it later but does not create it.
    if (MissionRepeatConfigInfo::shared()->getAutoRepeatFlg()) {
        addButton(TAG_REPEAT_STOP);
        placeButtonTouch("repeat_off_btn", TAG_REPEAT_STOP);
        drawButton(TAG_REPEAT_STOP, LAYER_TOP_BUTTONS, "repeat_off_btn", "btn_short1.png",
                   "btn_short_label_circling_end.png", "btn_short2.png", "btn_short_label_circling_end.png");
    }
}

void BattleManager::placeButtonTouch(const char* box, int tag) {
    const LayoutCacheList* boxes = _battleScene ? _battleScene->getLayoutCacheList() : nullptr;
    const LayoutCache* at = boxes ? boxes->getObject(box) : nullptr;
    if (!at) return;
    // Two switches may share a box: a touch is read against the tag the state shows.
    TouchObject::setTouchPoint(LAYER_TOP_BUTTONS, at->rect.origin.x, at->rect.origin.y, at->rect.size.width,
                               at->rect.size.height, tag);
}

void BattleManager::createAutoPanel() {
    _autoPanelExists = true;
    // Has to be set before drawAutoPanel, which places the layer by this offset.
    _autoPanelOffsetY = kAutoPanelHidden;
    // Added before drawing so that each option button finds its state. All six start visible, and
    // the updateAutoBattleBtn call below then hides the shadows of options that are on, provided
    // the options are in use.
    for (int i = 0; i < kOptionCount; ++i) addButton(TAG_AUTO_OPTION_BASE + i);
    drawAutoPanel();
    updateAutoBattleBtn();
}

void BattleManager::drawAutoPanel() {
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* layer = _battleScene ? layers->get(LAYER_AUTO_PANEL) : nullptr;
    if (!layer) return;
    // Drawn afresh when made again.
    for (const engine::RefPtr<GameSprite>& sprite : _autoPanelSprites) sprite->removeFromParent();
    _autoPanelSprites.clear();
    // The old option nodes leave the map as well as the layer. If the plate cannot be made the
    // method returns early, and showButtonState would otherwise go on driving nodes that are no
    // longer shown.
    for (int i = 0; i < kOptionCount; ++i) {
        auto drawn = _buttonNodes.find(TAG_AUTO_OPTION_BASE + i);
        if (drawn == _buttonNodes.end()) continue;
        drawn->second->removeFromParent();
        _buttonNodes.erase(drawn);
    }
    GameSprite* plate = GameSprite::createWithSpriteFrameName(kAutoPlate);
    if (!plate) return;
    const float centre = static_cast<float>(CommonUtils::getGameCanvasWidth()) / 2;
    // UI heights count downwards, so this rests the plate's lower edge on the canvas's. A canvas
    // 1136 high and a plate 140 high give a top of 996.
    const float top = static_cast<float>(CommonUtils::getGameCanvasHeight()) - plate->getContentSize().height;
    plate->setAnchorPoint(engine::Vec2(0.5f, 1));
    // A drawer over the battle's bottom while auto battle plays: on a short
    // screen it covers the party's lower rows, as the options need the room.
    plate->addLayoutMarks(layout_marks::ON_PURPOSE);
    layers->addSprite(LAYER_AUTO_PANEL, plate, centre, top, kAutoPlateZ);
    _autoPanelSprites.emplace_back(plate);
    // The icons stand in the plate's room below the caption: the caption runs
    // across the left and middle options.
    float roomTop = top;
    if (GameSprite* caption = GameSprite::createWithSpriteFrameName(kAutoCaption)) {
        caption->setAnchorPoint(engine::Vec2(0, 1));
        layers->addSprite(LAYER_AUTO_PANEL, caption, centre - kAutoCaptionLeft, top + kAutoCaptionDown, kAutoCaptionZ);
        _autoPanelSprites.emplace_back(caption);
        // The icons' room starts at the caption's lower edge; without a caption it stays at the
        // plate's top. With top 996 and a caption 30 high it starts at 1031, and the icons are
        // centred between that and the plate's end at 1136, at 1083.5.
        roomTop = top + kAutoCaptionDown + caption->getContentSize().height;
    }
    // Each option's icon, and over it the shadow that shows while the option is off.
    const float middle = (roomTop + top + plate->getContentSize().height) / 2;
    for (int pair = 0; pair < 3; ++pair) {
        // The three pairs stand at 187 to the left, at the centre and 187 to the right: on a
        // canvas 640 wide, at x 133, 320 and 507.
        const float x = centre + static_cast<float>((pair - 1) * kAutoPairSpacing);
        for (int shadow = 0; shadow < 2; ++shadow) {
            const std::string frame = shadow ? kAutoShadow : kAutoIcons[pair];
            GameSprite* normal = GameSprite::createWithSpriteFrameName(frame);
            // A missing picture costs this one button; its state remains and the others are still
            // drawn.
            if (!normal) continue;
            const engine::Size size = normal->getContentSize();
            // Pair 1, for example, gets base + 2 for its icon and base + 3 for its shadow.
            // autoBattleOptionPlay takes the tag apart by the same rule, so the two must change
            // together.
            const int tag = TAG_AUTO_OPTION_BASE + 2 * pair + shadow;
            // The button is placed by its corner, so half the picture's size is taken from the
            // centre. The pressed look gets a sprite of its own from the same frame.
            SpriteButton* button =
                SpriteButton::create(LAYER_AUTO_PANEL, x - size.width / 2, middle - size.height / 2, tag, normal,
                                     nullptr, GameSprite::createWithSpriteFrameName(frame), nullptr,
                                     shadow ? kAutoShadowZ : kAutoIconZ);
            if (!button) continue;
            button->addLayoutMarks(layout_marks::ON_PURPOSE);  // on the drawer, as its plate
            _buttonNodes[tag] = button;
            ++_buttonRevision;
            showButtonState(tag);
        }
    }
    // Below its shown place until auto battle brings it in.
    layer->setPositionUI(engine::Vec2(0, static_cast<float>(_autoPanelOffsetY)));
    layer->setVisible(false);
}

// Moves the layer from wherever it is now to the place _autoPanelOffsetY names, so the caller sets
// the offset first. Starting from the current position lets a panel turned back halfway continue
// without a jump.
void BattleManager::slideAutoPanel() {
    GameLayer* layer = _battleScene && !_autoPanelSprites.empty() ? LayerManager::getInstance()->get(LAYER_AUTO_PANEL)
                                                                   : nullptr;
    if (!layer) return;
    const bool shown = _autoPanelOffsetY == 0;
    const engine::Vec2 to(0, static_cast<float>(_autoPanelOffsetY));
    // Hidden below the screen it would still peek over a tall one's edge.
    if (shown) layer->setVisible(true);
    // When closing, the layer is hidden from the callback; hiding it here would cut off the slide
    // out.
    layer->startSlide(layer->getPositionUI(), to, kAutoPanelSlideSeconds, 0, 0, 1, [layer, shown] {
        if (!shown) layer->setVisible(false);
    });
}

// --- the footer, frame by frame

void BattleManager::updateFooterBtn() {
    // Each of these sets a button by the battle's own rules and does not ask about auto battle for
    // the four buttons. updateAutoBattleBtn writes the same enabled flags, so whichever runs last
    // decides.
    updateItemBtn();
    updateItemArea();
    updateMenuBtn();
    updateGuardBtn();
    updateTargetBtn();
}

void BattleManager::updateItemBtn() {
    EnemyPartyList* enemies = getEnemyPartyList();
    // Items need the pause in the player's turn that isTurnInterval describes and at least one
    // living enemy. _itemUseEnable is also false in the arena whenever setItemUseEnable wrote it.
    const bool on = !isTutoMission() && !isPortionTuto() && _itemUseEnable && isTurnInterval(true) && enemies &&
                    enemies->getAliveCnt() > 0 && !isArena();
    setButtonEnabled(TAG_ITEM_BTN, on);
}

void BattleManager::updateMenuBtn() {
    bool on = !isTutoMission() && !isPortionTuto();
    // _menuBtnEnable counts in the arena alone; in other battles its value has no effect on the
    // button.
    if (isArena()) on = on && _menuBtnEnable;
    setButtonEnabled(TAG_MENU_BTN, on);
}

void BattleManager::updateGuardBtn() {
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* party = players ? players->getActiveBattleParty() : nullptr;
    // Guarding all is a whole-party command, so it is off once the active party has used its turn.
    const bool on = !isTutoMission() && !isPortionTuto() && players && players->isMyTurn() && party &&
                    !party->isUseTurn() && !isBattleEnd();
    setButtonEnabled(TAG_GUARD_BTN, on);
}

void BattleManager::updateTargetBtn() {
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* party = players ? players->getActiveBattleParty() : nullptr;
    EnemyPartyList* enemies = getEnemyPartyList();
    // Like the guard button, but it also needs a living enemy to aim at and stops as soon as the
    // battle is being left.
    const bool on = !isTutoMission() && !isPortionTuto() && !_exitBattleFlg && players && players->isMyTurn() &&
                    party && !party->isUseTurn() && enemies && enemies->getAliveCnt() > 0;
    setButtonEnabled(TAG_TARGET_BTN, on);
}

// Changes visibility and leaves the enabled flags alone, so the buttons come back as the frame
// updates last set them. The item panel's back button is not in the table and is not affected.
void BattleManager::setFooterBtnVisible(bool visible) {
    for (const FooterRow& row : kFooterRows) {
        ButtonState* state = findButton(row.tag);
        if (!state) continue;
        if (state->visible != visible) ++_buttonRevision;
        state->visible = visible;
        showButtonState(row.tag);
    }
}

void BattleManager::updateItemArea() {
    PlayerPartyList* players = getPlayerPartyList();
    // Stricter than the item button's rule in one point: auto battle masks the area too. The icons
    // are refreshed right after, each with its own mask.
    _itemAreaMasked = !players || !players->isMyTurn() || !_itemUseEnable || BattleState::shared()->isAutoBattle(false) ||
                      !isTurnInterval(true);
    uodateItemIcon();
}

void BattleManager::uodateItemIcon() {
    for (BattleEquipItemInfo* item : *BattleEquipItemInfoList::shared()) {
        item->setItemNumLabel(item->getItemNumLabel());
        // A slot is masked when none of the item is left or when using it now would do nothing,
        // such as a gauge fill for a gauge that is already full.
        item->setThumMaskVisible(item->getItemNum() == 0 || !isEnableItem(item->getItemID()));
    }
}

void BattleManager::setItemUseEnable(bool enable) {
    // The arena carries no items, whatever is asked.
    _itemUseEnable = enable && !isArena();
}

// --- auto battle

bool BattleManager::isEnableAutoBattle() { return !isTutoMission() && !isEventMission(); }

bool BattleManager::isAutoOptionDispFlg() {
    return isEnableAutoBattle() && UserConfigInfo::shared()->getAutoModeButton() != 0;
}

// Enabled and visible go together here, so a shadow that is hidden cannot take a touch either.
void BattleManager::autoPanelBtnEnable(int index, bool enable) {
    if (index < 0 || index >= kOptionCount) return;
    setButton(TAG_AUTO_OPTION_BASE + index, enable, enable);
}

void BattleManager::updateAutoBattleBtn() {
    if (isTutoMission()) return;
    const bool portionTuto = isPortionTuto();
    UserConfigInfo* config = UserConfigInfo::shared();
    const bool allowed = config->getAutoBattle() != 0;
    const bool on = BattleState::shared()->isAutoBattle(false);
    const bool options = isAutoOptionDispFlg();
    const bool qbOff = config->getAutoQB() == 0;
    const bool sqbOff = config->getAutoSQB() == 0;
    const bool treasureOff = config->getAutoOpenTreasure() == 0;
    // Asked every frame: the same inputs over buttons nobody changed since
    // would only write what the buttons already hold.
    const int inputs = (portionTuto ? 1 : 0) | (allowed ? 2 : 0) | (on ? 4 : 0) | (options ? 8 : 0) |
                       (qbOff ? 16 : 0) | (sqbOff ? 32 : 0) | (treasureOff ? 64 : 0);
    // The flags are packed one bit each: allowed 2, on 4, options 8 and SQB off 32 make 46. Equal
    // inputs alone are not enough, as a footer update may have changed a button since; the
    // revision covers that.
    if (inputs == _autoBtnInputs && _buttonRevision == _autoBtnRevision) return;
    if (portionTuto) setButtonEnabled(TAG_AUTO_ON, false);
    // With auto battle not allowed both switches go, and the footer buttons keep what their own
    // rules gave them.
    if (!allowed) {
        setButton(TAG_AUTO_ON, false, false);
        setButton(TAG_AUTO_OFF, false, false);
    } else {
        setButton(TAG_AUTO_ON, !on, !on);
        setButton(TAG_AUTO_OFF, on, on);
        // Auto battle locks the footer. With it off all four are enabled here without asking their
        // own rules, which updateFooterBtn applies when it next runs.
        for (int tag : {TAG_ITEM_BTN, TAG_GUARD_BTN, TAG_TARGET_BTN, TAG_MENU_BTN}) setButtonEnabled(tag, !on);
    }
    if (options) {
        // Each option's shadow covers its icon while the option is off.
        autoPanelBtnEnable(1, qbOff);
        // The odd indexes are the shadows. The icons under them keep the visible state they were
        // added with.
        autoPanelBtnEnable(3, sqbOff);
        autoPanelBtnEnable(5, treasureOff);
    }
    _autoBtnInputs = inputs;
    // Taken at the end, after this method's own changes have moved the revision. Stored earlier,
    // it would differ on the next call and cause a needless second run.
    _autoBtnRevision = _buttonRevision;
}

// Turning both on changes at least the one that was hidden and disabled, which moves the revision;
// the update that follows is therefore not skipped and disables the wrong one again.
void BattleManager::updateAutoBattleBtnValid(bool valid) {
    setButtonEnabled(TAG_AUTO_ON, valid);
    setButtonEnabled(TAG_AUTO_OFF, valid);
    if (valid) updateAutoBattleBtn();
}

void BattleManager::updatePanelBtn(bool valid) {
    updateTurnCntBtn(valid);
    updateAutoBattleBtnValid(valid);
}

void BattleManager::autoBattlePlay(bool on) {
    // The flag comes first, because both updates below read it to choose the switch and the
    // panel's place.
    BattleState::shared()->setAutoBattleFlg(on);
    updateAutoBattleBtn();
    updateAutoPanel();
}

void BattleManager::updateAutoPanel() {
    if (!_autoPanelExists) return;
    if (BattleState::shared()->isAutoBattle(false)) {
        // The offset records where the panel is heading, not where the slide has got to, so
        // repeated calls do not restart it. The panel opens only if the options are in use, but
        // closing does not ask for that.
        if (_autoPanelOffsetY == kAutoPanelHidden && isAutoOptionDispFlg()) {
            _autoPanelOffsetY = 0;
            slideAutoPanel();
        }
    } else if (_autoPanelOffsetY != kAutoPanelHidden) {
        _autoPanelOffsetY = kAutoPanelHidden;
        slideAutoPanel();
    }
}

void BattleManager::autoTouchEnd(engine::Touch* touch) {
    // Read once before anything flips. The tag then belongs to the switch that was showing when
    // the touch ended, and one touch cannot turn auto battle on and off again.
    const bool on = BattleState::shared()->isAutoBattle(false);
    const int tag = on ? TAG_AUTO_OFF : TAG_AUTO_ON;
    if (isTouchTag(touch, LAYER_TOP_BUTTONS, tag)) {
        request("se ok");
        if (getButtonState(tag).enabled) autoBattlePlay(!on);
    }
    if (!isAutoOptionDispFlg()) return;
    UserConfigInfo* config = UserConfigInfo::shared();
    const bool options[3] = {config->getAutoQB() != 0, config->getAutoSQB() != 0, config->getAutoOpenTreasure() != 0};
    for (int i = 0; i < 3; ++i) {
        // An option that is on is touched through its icon, one that is off through the shadow
        // over it. With SQB off the tag is base + 3, whose odd offset makes autoBattleOptionPlay
        // turn it on.
        const int optionTag = TAG_AUTO_OPTION_BASE + 2 * i + (options[i] ? 0 : 1);
        if (isTouchTag(touch, LAYER_AUTO_PANEL, optionTag)) autoBattleOptionPlay(optionTag);
    }
}

void BattleManager::autoBattleOptionPlay(int tag) {
    UserConfigInfo* config = UserConfigInfo::shared();
    const int index = tag - TAG_AUTO_OPTION_BASE;
    if (index < 0 || index >= kOptionCount) return;
    // Even tags turn their option off, odd ones on.
    const int value = index % 2;
    // Half the index names the option: index 3 gives value 1 and case 1, so SQB is turned on;
    // index 4 gives value 0 and case 2, so the treasure option is turned off.
    switch (index / 2) {
    case 0: config->setAutoQB(value); break;
    case 1: config->setAutoSQB(value); break;
    default: config->setAutoOpenTreasure(value); break;
    }
    request(value ? "se ok" : "se cancel");
    updateAutoBattleBtn();
    // Saved with each touch, so the choice outlives this battle.
    LocalSaveData::shared()->saveGameConfig();
}

// Enabled and visible follow the flag together; the button disappears once auto-repeat has ended.
void BattleManager::updateAutoRepeatStopBtn() {
    const bool on = MissionRepeatConfigInfo::shared()->getAutoRepeatFlg();
    setButton(TAG_REPEAT_STOP, on, on);
}

void BattleManager::updateAutoPtScrollBtn() {
    _autoPtScrollVisible = _itemUseEnable && isTurnInterval(true);
}

// Keeps a set of number pairs in one string, pairs parted by "$" and their numbers by "|". With
// "1|2$3|4" held, adding 3 and 4 returns false and changes nothing; adding 5 and 6 appends "$5|6"
// and returns true.
bool BattleManager::incAutoPartyInfo(int a, int b) {
    const std::string entry = std::to_string(a) + "|" + std::to_string(b);
    for (const std::string& held : CommonUtils::split(_autoPartyInfo, "$")) {
        const std::vector<std::string> pair = CommonUtils::split(held, "|");
        // Compared as numbers, not as text. An entry that does not split into two parts is passed
        // over.
        if (pair.size() == 2 && text_numbers::readInt(pair[0]) == a && text_numbers::readInt(pair[1]) == b) return false;
    }
    if (!_autoPartyInfo.empty()) _autoPartyInfo += "$";
    _autoPartyInfo += entry;
    return true;
}

// --- turn counter, confirmations, item panel, menu

void BattleManager::updateTurnCnt() {
    // Two counts make one displayed turn: 1 and 2 show 1, 3 and 4 show 2.
    _turnCntText = _dispTurnCnt >= kTurnCntCap ? "999+" : std::to_string((_dispTurnCnt + 1) / 2);
    if (_turnCntLabel) _turnCntLabel->updateStringV3(_turnCntText);
}

void BattleManager::updateTurnCntBtn(bool enable) {
    setButtonEnabled(TAG_TURN_CNT_BTN, enable);
    _turnCntMasked = !enable;
    // The number is a node of its own over the button, so it has to be dimmed separately.
    if (_turnCntLabel) _turnCntLabel->setColor(enable ? GameSprite::DEFAULT_COLOR : GameSprite::MASKMODE_COLOR);
}

void BattleManager::confirmAnswerYes(int id) {
    if (id == kConfirmGuardAll) {
        actionUnitAllGuard(0);
        // The battle goes on after either answer to this question; a No resumes without the guard.
        resume();
    } else if (id == kConfirmTurnReset) {
        resetDispTurnCnt();
        // The text is built from the count, so it is made again after the reset.
        updateTurnCnt();
    }
}

void BattleManager::confirmAnswerNo(int id) {
    if (id == kConfirmGuardAll) resume();
}

void BattleManager::openItemPanel() {
    // Refused without a sound while items are off. Closing has no such check, so an open panel can
    // still be shut after item use is turned off.
    if (!_itemUseEnable) return;
    request("se ok");
    _itemPanelOpenFlg = true;
    showItemPanel();
}

void BattleManager::closeItemPanel() {
    request("se cancel");
    _itemPanelOpenFlg = false;
    showItemPanel();
}

void BattleManager::showBattleMenu() {
    request("se ok");
    pause();
    // The scene gets two numbers: the first is 0 in a turn interval and 1 otherwise, the second is
    // 1 in the arena. Outside the arena, with units already acting, the request ends in "1 0".
    request(std::string("scene MissionBattleMenuScene ") + (isTurnInterval(true) ? "0" : "1") + " " +
            (isArena() ? "1" : "0"));
}

// Offers each queued request to the host once, in order. A true answer takes it off the queue; a
// refused one waits for the next call.
void BattleManager::takeHostRequests(const std::function<bool(const std::string&)>& take) {
    if (!take) return;
    // Copied first: an answer may queue new requests.
    std::vector<std::string> queued;
    queued.swap(_hostRequests);
    std::vector<std::string> kept;
    for (const std::string& r : queued)
        if (!take(r)) kept.push_back(r);
    // Refused requests go ahead of those queued during the calls, which keeps the order. With A
    // and B queued, B refused and C added meanwhile, the queue becomes B, C.
    kept.insert(kept.end(), _hostRequests.begin(), _hostRequests.end());
    _hostRequests.swap(kept);
}

bool BattleManager::isMenuBtnEnable() {
    PlayerPartyList* players = getPlayerPartyList();
    EnemyPartyList* enemies = getEnemyPartyList();
    if (!players || players->getAliveCnt() == 0) return false;
    if (!enemies || enemies->getAliveCnt() == 0) return false;
    if (BattleState::shared()->isAutoBattle(false)) return false;
    // In the enemies' turn the menu is open whatever the units do, and in the player's turn while
    // some unit can still act.
    if (!players->isMyTurn() || isActionEnable()) return true;
    // By now no unit can act or the battle is being left. In the first case the interval test
    // finds no unit to object and gives true, so the answer is false only while leaving.
    return isTurnInterval(true);
}

// --- unit queries

bool BattleManager::isTurnInterval(bool withUnique) {
    PlayerPartyList* players = getPlayerPartyList();
    if (_exitBattleFlg || !players || !players->isMyTurn()) return false;
    for (BattleUnit* u : players->getBattleUnitList()) {
        // Units that cannot act are left out, so they do not hold back the interval. Among the
        // rest, a single one that has started or ended its action is enough to end it.
        if (!u->isActionEnable()) continue;
        if (u->isStartAction() || u->isEndAction()) return false;
    }
    // The unique skills' use in the turn comes with them.
    (void)withUnique;
    return true;
}

// True while at least one unit can act. It does not look at started or ended actions, which is
// where it differs from isTurnInterval.
bool BattleManager::isActionEnable() {
    PlayerPartyList* players = getPlayerPartyList();
    if (_exitBattleFlg || !players || !players->isMyTurn()) return false;
    for (BattleUnit* u : players->getBattleUnitList()) {
        if (u->isActionEnable()) return true;
    }
    return false;
}

bool BattleManager::isWaitActionCheck() {
    PlayerPartyList* players = getPlayerPartyList();
    if (!players || !players->isMyTurn()) return false;
    for (BattleUnit* u : players->getBattleUnitList()) {
        // Each unit able to act must have ended its action or be waiting with it. If no unit can
        // act the answer is true.
        if (u->isActionEnable() && !u->isEndAction() && !u->isWaitAction()) return false;
    }
    return true;
}

bool BattleManager::isPlayerErase() {
    PlayerPartyList* players = getPlayerPartyList();
    if (!players) return false;
    for (BattleUnit* u : players->getBattleUnitList()) {
        // Catches the time between a unit's HP running out and its being marked dead.
        if (u->getHp() <= 0 && !u->isDead()) return true;
    }
    return false;
}

int BattleManager::friendUnitCount() {
    PlayerPartyList* players = getPlayerPartyList();
    int n = 0;
    if (!players) return n;
    for (BattleUnit* u : players->getBattleUnitList()) {
        // The list holds plain battle units, and the friend flag belongs to PlayerUnit; a unit of
        // another class is not counted.
        auto* player = dynamic_cast<PlayerUnit*>(u);
        if (player && player->isFriend()) ++n;
    }
    return n;
}

void BattleManager::buffDrawUpdate(bool on) {
    // The casts to the common base let both lists share one loop. A list that does not exist yet
    // is skipped.
    for (BattlePartyList* list : {static_cast<BattlePartyList*>(getPlayerPartyList()),
                                  static_cast<BattlePartyList*>(getEnemyPartyList())}) {
        if (!list) continue;
        for (BattleUnit* u : list->getBattleUnitList()) u->updateBuffTargetMark(on);
    }
}

// --- items

bool BattleManager::isEnableItem(int itemId) {
    const ItemMst* item = ItemMstList::shared()->getObject(itemId);
    // An unknown item counts as unusable, so its slot is masked.
    if (!item) return false;
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* party = players ? players->getActiveBattleParty() : nullptr;
    for (const std::vector<std::string>& process :
         SkillLevelMstList::shared()->getProcessParamList(item->getBattleSkillID(), 1)) {
        const int id = process.empty() ? 0 : text_numbers::readInt(process[0]);
        // One useful process is enough. Anything but the two gauge fills counts as useful without
        // a look at the party; an item whose sole process is 61 is refused when the Xqb gauge is
        // full. An empty process reads as id 0 and so counts as useful.
        if (id != kProcessXqbFill && id != kProcessUniqueFill) return true;
        if (id == kProcessXqbFill && party && party->isEnableXqb() && !party->isFullXqbGauge()) return true;
        if (id == kProcessUniqueFill && party && party->isEnableUnique()) return true;
    }
    return false;
}

// Spends one of the item on the unit at the position and returns how many are left. 0 is also the
// answer when nothing was spent, so it does not tell a refusal from the last one used.
int BattleManager::useItem(int position, int itemId) {
    // The item target choice and a resumed battle may name an item that is
    // not equipped: then nothing is spent.
    BattleEquipItemInfo* equipped = BattleEquipItemInfoList::shared()->getObjectWithItemID(itemId);
    if (!equipped || equipped->getItemNum() == 0) return 0;
    const ItemMst* item = ItemMstList::shared()->getObject(itemId);
    // Checked before anything is changed: without its skill the item would be used up with no
    // process to run.
    if (!item || !SkillMstList::shared()->getObject(item->getBattleSkillID())) return 0;
    PlayerPartyList* players = getPlayerPartyList();
    EnemyPartyList* enemies = getEnemyPartyList();
    BattleParty* own = players ? players->getActiveBattleParty() : nullptr;
    BattleUnit* filler = own ? own->getBattleUnitWithPosition(position) : nullptr;
    // This unit serves to fill in the skill's data, not as the target, so the first of the list
    // will do when the position is empty.
    if (!filler && players && !players->getBattleUnitList().empty()) filler = players->getBattleUnitList().front();
    if (!filler) return 0;
    // adoptRef takes over the reference the object is created with, so the skill is released when
    // the method ends. Each command below lives for one pass of the loop in the same way.
    engine::RefPtr<BattleUnitSkill> skill = engine::adoptRef(new BattleUnitSkill());
    filler->setItemSkill(skill.get(), item->getBattleSkillID(), 1);
    for (int i = 0; i < skill->getProcessIDCnt(); ++i) {
        engine::RefPtr<BattleCommandSkill> command = engine::adoptRef(new BattleCommandSkill());
        command->setSkillID(skill->getSkillID());
        command->setProcessID(skill->getProcessID(i));
        command->setProcessParam(skill->getParams(i));
        command->setStartFrame(skill->getStartFrame(i));
        command->setDamageFrame(skill->getDamageFrame(i));
        command->setEffectFrame(skill->getEffectFrame(i));
        command->setRangeType(skill->getRangeType(i));
        command->setTarget(skill->getTargetType(i));
        command->setSkillCategory(BattleUnitSkill::CATEGORY_ITEM);
        const int targetType = skill->getTargetType(i);
        // Target type 1 means the enemies' active party; the other types stay with the player's
        // own.
        BattleParty* party = targetType == kTargetOther ? (enemies ? enemies->getActiveBattleParty() : nullptr) : own;
        BattleUnit* atPosition = party ? party->getBattleUnitWithPosition(position) : nullptr;
        // Party-wide processes need a unit at the position too, since procItem is called on it.
        if (!atPosition) continue;
        if (skill->getRangeType(i) == kRangeParty) {
            // Reviving goes over the party's whole unit list; the other processes take the list
            // the party offers as targets.
            const std::vector<BattleUnit*> units =
                skill->getProcessID(i) == kProcessRevive ? party->getBattleUnitList() : party->getTargetUnitList();
            for (BattleUnit* u : units) command->addTarget(u);
        } else {
            // Types 2 and 3 want a unit of this manager's own type, type 1 one of another type.
            const bool sameSide = atPosition->getType() == getType();
            if (((targetType == 2 || targetType == 3) && sameSide) || (targetType == kTargetOther && !sameSide))
                command->addTarget(atPosition);
            // If the chosen unit did not fit, an active unit of the same party is drawn at random;
            // if there is none, the command goes out without a target.
            if (command->getTargetCnt() == 0) {
                if (BattleUnit* any = party->getActiveUnitForRandom()) command->addTarget(any);
            }
        }
        atPosition->procItem(command.get(), atPosition);
    }
    // Taken once per use, however many processes the skill has. The icons are refreshed
    // afterwards, so a slot that has just run out is masked at once.
    equipped->decItemNum(1);
    uodateItemIcon();
    BattleUseItemLogList::shared()->add(itemId);
    BattleScoreInfoList::shared()->incItemUseCnt(BattleState::shared()->getBattleOrder(), 1);
    updatePlayerPartyStatus();
    return equipped->getItemNum();
}

// Refreshes HP and skill gauge for the whole active party, as an item may have changed more units
// than the one at the chosen position.
void BattleManager::updatePlayerPartyStatus() {
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* party = players ? players->getActiveBattleParty() : nullptr;
    if (!party) return;
    for (BattleUnit* u : party->getBattleUnitList()) {
        u->updateHp();
        u->updateSkillGage();
    }
}
