/*
 * Builds the story menu's buttons and pages and turns each press into a change of page, by
 * switching which button group answers. The scene hands over layers, record and text with set,
 * then has the parts made, and calls initButon last, because it gives actions only to buttons that
 * exist by then. The menu button leads from the stage to the main menu, from there the backlog and
 * the summary take over and hand back, and the close item returns to the stage. _open stays 1
 * along that whole path. Skip and beginning only ask the scene for a confirm dialog.
 */
#include "script/ScriptMenuMng.h"

#include "core/Node.h"
#include "scene/GameScene.h"
#include "script/LogMsg.h"
#include "script/ScriptResMng.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/TextManager.h"

namespace {

constexpr int kBgOrder = 10;
constexpr int kMenuButtonOrder = 20;
constexpr int kMenuButtonPriority = 10;
const engine::Color3B kItemOn(255, 255, 255);
const engine::Color3B kItemOff(128, 128, 128);

struct ToggleRow {
    float x, y;
    const char* label;
};
// Its right end is at 476 + 132 = 608, which leaves 32 to the edge at 640.
const ToggleRow kFastForwardToggle = {476, 1076, "sort_btn_long_label_fastforward.png"};
const ToggleRow kAutoFeedToggle = {32, 1076, "sort_btn_long_label_autoplay.png"};

// The toggles stand at both ends of the row, 32 from each edge of the
// 640-wide view: each has the 132 the fast-forward toggle leaves at the
// right. The shared short button picture may be wider; the toggle is drawn
// (and touched) at that width, the picture scaled down evenly.
constexpr float kToggleWidth = 132;

CButtonMng::Button makeToggle(int layer, const ToggleRow& row, CButtonMng::Callback on, CButtonMng::Callback off) {
    CButtonMng::Button button = CButtonMng::createSpriteLongTgStButton(layer, engine::Vec2(row.x, row.y), row.label,
                                                                       std::move(on), std::move(off), false);
    engine::Node* base = button ? button->getBaseNode() : nullptr;
    // Zero without a base node, so the scaling below is never reached with a null pointer.
    const float width = base ? base->getContentSize().width : 0;
    // A picture 220 wide gets 132 / 220 = 0.6 on both axes; one of 132 or less keeps its size.
    if (width > kToggleWidth) base->setScale(kToggleWidth / width);
    return button;
}

void colourItem(const CButtonMng::Button& item, bool on) {
    // Only the tint changes: the item keeps its flags, group and action. An item whose picture was
    // not made is passed over.
    if (engine::Node* base = item ? item->getBaseNode() : nullptr) base->setColor(on ? kItemOn : kItemOff);
}

}  // namespace

// --- toggles ---------------------------------------------------------------------------

void CFastForward::setup(int layer) {
    // Both callbacks hold this object's address, so it has to stay where it is for as long as the
    // button can be pressed. The factor goes between 4 and 1, read through getSpeed.
    _button = makeToggle(
        layer, kFastForwardToggle, [this](CButtonMng*, const CButtonMng::Button&) { _speed = kOnSpeed; },
        [this](CButtonMng*, const CButtonMng::Button&) { _speed = 1.0f; });
}

void CAutoFeed::setup(int layer) {
    _button = makeToggle(
        layer, kAutoFeedToggle, [this](CButtonMng*, const CButtonMng::Button&) { _on = true; },
        [this](CButtonMng*, const CButtonMng::Button&) { _on = false; });
}

void CScriptMenuMng::ButtonState::set(bool on) {
    enabled = on;
    shown = on;
    // The wish is recorded even when the button was not made, so enabled and shown can be asked
    // either way.
    if (!button) return;
    if (on) button->flags &= ~CButtonMng::kFlagDisabled;
    else button->flags |= CButtonMng::kFlagDisabled;
    // Hiding goes with the disabled flag above: a hidden button without the flag would still be
    // registered as one that answers.
    button->setVisibleBaseNode(on);
}

// --- the manager -----------------------------------------------------------------------

CScriptMenuMng::~CScriptMenuMng() {
    // The layer holds the dim as a child as well, so dropping _dim alone would leave it on the
    // screen after the menu is gone.
    if (_dim && _dim->getParent()) _dim->removeFromParentAndCleanup(true);
    // The registered buttons carry callbacks that point back to this manager, so they are let go
    // before the members are destroyed.
    _buttons.clear();
}

// Has to run before the mk methods, which read the layers, and before mkBackLog, which passes on
// the record. Until then every layer is -1. Scene and record are kept as plain pointers and are
// not owned here.
void CScriptMenuMng::set(GameScene* scene, const int layers[5], CLogMsg* record, const std::string& summary) {
    _scene = scene;
    for (int i = 0; i < 5; ++i) _layers[i] = layers[i];
    _record = record;
    _summaryPage.setText(summary);
    _enabled = true;
    _open = 0;
    _buttons.setActiveGroup(kGroupStage);
}

void CScriptMenuMng::setSummary(const std::string& text) {
    _summaryPage.setText(text);
    if (_summaryPage.isBuilt()) _summaryPage.setForm();
}

void CScriptMenuMng::mkBG() {
    // When called again, the earlier dim comes off the layer before _dim is overwritten; otherwise
    // it would stay there out of reach.
    if (_dim && _dim->getParent()) _dim->removeFromParentAndCleanup(true);
    _dim = addMenuDim(getMenuLayer(), kBgOrder, CScriptMainMenu::kDimOpacity);
    if (_dim) _dim->setVisible(false);
}

void CScriptMenuMng::setupToggles() {
    _fastForward.setup(getMenuLayer());
    _autoFeed.setup(getMenuLayer());
    for (ButtonState* state : {&_fastForwardButton, &_autoFeedButton}) {
        const CButtonMng::Button& button = state == &_fastForwardButton ? _fastForward.getButton() : _autoFeed.getButton();
        if (!button) continue;
        // In the stage group, so the toggles stop answering as soon as a menu page takes over.
        button->group = kGroupStage;
        state->button = button;
        _buttons.set(button);
    }
}

CButtonMng::Button CScriptMenuMng::mkMenuBtn() {
    GameSprite* sprite = CScriptResMng::MakeGameSpriteFromCache("mypage_icon_menu1.png");
    LayerManager* layers = LayerManager::getInstance();
    // Checked before anything is changed: a missing picture or menu layer leaves _mainButton
    // without a button, which the other methods allow for.
    if (!sprite || !layers->get(getMenuLayer())) return nullptr;
    // Anchored at the top left, so (540, 35) is the place of that corner, 100 from the right edge
    // of the 640-wide view.
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    layers->addChild(getMenuLayer(), kMenuButtonOrder, sprite);
    sprite->setPositionUI(kMenuButtonX, kMenuButtonY);
    auto button = std::make_shared<CButtonMng::CButtonInfo>();
    button->setBaseNode(sprite);
    button->priority = kMenuButtonPriority;
    button->size = sprite->getContentSize();
    _mainButton.button = button;
    _buttons.set(button);
    return button;
}

void CScriptMenuMng::mkMainMenu() { _mainMenu.initMenu(getMenuLayer(), _buttons); }

void CScriptMenuMng::mkSummary() { _summaryPage.initSummary(getMenuLayer(), _layers[3], _layers[4], _buttons); }

void CScriptMenuMng::mkBackLog(CButtonMng& buttons) { _backLog.set(_record, getMenuLayer(), _layers[1], _layers[2], buttons); }

void CScriptMenuMng::openPage(bool open) {
    // Opening needs to know which page, so true does nothing here; openBackLog and openSummary do
    // that. Group, main menu and _open are left alone.
    if (open) return;
    _backLog.Open(false);
    _summaryPage.Open(false);
}

void CScriptMenuMng::DspMainBtn() {
    _mainMenu.Open(false);
    _buttons.setActiveGroup(kGroupStage);
    // Sets only the visibility, not the enabled state or the disabled flag, which stay with
    // ButtonState::set. The backlog and summary pages are not closed here either; that is
    // openPage(false).
    if (_mainButton.button) _mainButton.button->setVisibleBaseNode(true);
    _mainButton.shown = true;
    _open = 0;
}

void CScriptMenuMng::setSkipItemEnabled(bool on) {
    // Remembered even if the main menu has not been built; the colouring then simply finds no
    // item.
    _skipItem = on;
    colourItem(_mainMenu.getItem(CScriptMainMenu::kSkip), on);
}

void CScriptMenuMng::setRestartItemEnabled(bool on) {
    _restartItem = on;
    colourItem(_mainMenu.getItem(CScriptMainMenu::kBeginning), on);
}

void CScriptMenuMng::initButon() {
    _buttons.setActiveGroup(kGroupStage);
    using Button = CButtonMng::Button;
    // A page of the menu in place of another; the script stays held.
    auto toPage = [this](uint32_t group, bool mainMenu, void (CScriptMenuMng::*page)(bool), bool pageOpen) {
        // For the summary item this makes group 0x8 answer, closes the main menu and opens the
        // summary. The summary's close button runs the same steps back: group 0x2, main menu open,
        // summary closed. _open is 1 both ways, so the script does not move on in between.
        _buttons.setActiveGroup(group);
        _open = 1;
        _mainMenu.Open(mainMenu);
        (this->*page)(pageOpen);
    };
    auto confirm = [this](int id, const char* key) {
        // Only asks the question. The answer arrives later through setReqSkip or setFromBegin, and
        // until then the menu stays as it is.
        if (_scene) _scene->changeConfirmScene(id, TextManager::shared()->getText(key));
    };
    struct Row {
        Button button;
        uint32_t group;
        std::function<void()> action;
    };
    // The buttons are copied as they are now, so a page built after this call needs another
    // initButon before its buttons do anything.
    const Row rows[] = {
        {_mainButton.button, kGroupStage,
         [this] {
             if (_mainButton.button) _mainButton.button->setVisibleBaseNode(false);
             if (_scene) _scene->playOkSe();
             _open = 1;
             _mainMenu.Open(true);
             _buttons.setActiveGroup(kGroupMainMenu);
         }},
        {_mainMenu.getItem(CScriptMainMenu::kSkip), kGroupMainMenu, [confirm] { confirm(kSkipDialog, "SCRIPT_SKIP_YN"); }},
        {_mainMenu.getItem(CScriptMainMenu::kClose), kGroupMainMenu, [this] { DspMainBtn(); }},
        {_mainMenu.getItem(CScriptMainMenu::kSummary), kGroupMainMenu,
         [toPage] { toPage(kGroupSummary, false, &CScriptMenuMng::openSummary, true); }},
        {_mainMenu.getItem(CScriptMainMenu::kBackLog), kGroupMainMenu,
         [toPage] { toPage(kGroupBackLog, false, &CScriptMenuMng::openBackLog, true); }},
        {_mainMenu.getItem(CScriptMainMenu::kBeginning), kGroupMainMenu,
         [confirm] { confirm(kBeginningDialog, "SCRIPT_BEGINNING_YN"); }},
        {_summaryPage.getCloseButton(), kGroupSummary,
         [toPage] { toPage(kGroupMainMenu, true, &CScriptMenuMng::openSummary, false); }},
        {_backLog.getCloseButton(), kGroupBackLog,
         [toPage] { toPage(kGroupMainMenu, true, &CScriptMenuMng::openBackLog, false); }},
    };
    for (const Row& row : rows) {
        if (!row.button) continue;
        row.button->group = row.group;
        // Copied out because rows is local: a callback that referred to the row would outlive it.
        std::function<void()> action = row.action;
        row.button->setCallBackPressed([action](CButtonMng*, const Button&) { action(); });
    }
}
